#pragma once
// Financial statements: the balance sheet and the profit and loss statement of
// a range of periods, computed from the statement rows UC10 and the account
// links of the chart HC01. Each account's closing totals are added into its
// linked rows by the link's rule, the rows are rolled up into their sum rows in
// five ordered steps, the net column is derived and every value is also given
// in whole thousands. The balance sheet's thousands are sums of rounded rows, so
// a rounding difference of assets and liabilities can be moved onto one row.
// No widget, no message: the texts to show are handed back to the caller.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }
struct KontextU053;

namespace vykazy {

// One statement row (a UC10 row with its computed values).
struct Radek {
    int radek = 0;
    QString txt1, txt2, txt3, zk, vyp3, uroven;
    std::array<int, 5> krok{};           // target row of each sum step, 0 none
    std::array<QString, 5> zn;           // "-" subtracts in that step
    std::array<Currency, 4> ck{};        // crowns
    std::array<Currency, 4> ct{};        // whole thousands
    Currency mr1, mr2, mt1, mt2;         // prior years
    QString ucty1, ucty2;                // accounts added into columns 1 and 2, each followed by a comma
    int nap = 0;                         // 1: received a sum in a sum step
    int radekEpo = 0, radekTisk1 = 0, radekTisk2 = 0;
};

// The closing totals of one account (per account and centre for organisation types above "1").
struct UcetSoucty {
    QString ucet, stred;
    Currency psmd, psdal, obratMD, obratDAL, obratObdMD, obratObdDAL;
    Currency ksmd, ksdal, zustMD, zustDAL;
    int hospCinnost = 0;
};

// The links of one account in the chart.
struct Vazby {
    int roak = 0, ropak = 0, ros = 0, ropa = 0, roppa = 0, vy = 0, vyp = 0, vys = 0, typ = 0;
};

// A code-list error of an account: "1" missing in the chart, "2" no balance-sheet
// link, "3" no profit-and-loss link.
struct ChybaCis {
    QString ucet, kod, text;
};

// What an account added into a row: link 1 or 2 of the balance sheet, 3 of the profit and loss.
struct NaplnRadku {
    int vykaz = 0, radek = 0;
    QString ucet;
    Currency ck1, ck2;
};

struct Souhrn {
    Currency aktiva, pasiva, aktivaT, pasivaT, hvRozvaha, hvVysledovka, hvRozvahaT, hvVysledovkaT;
};

// The firm settings the computation depends on.
struct Nastaveni {
    QString typOrg = QStringLiteral("1");
    int rok = 0;                 // the accounting year
    QString vykUcty;             // synthetic accounts (three digits) whose analytics are folded
    int korekceRadek = 0;        // balance-sheet row taking the automatic thousands correction
};

// Statement types of an organisation type: balance sheet, profit and loss.
std::pair<int, int> TypyVykazu(const QString& typOrg);

// The value a rule adds, and the second value (the last period's turnover) for column 4.
std::pair<Currency, Currency> HodnotaPravidla(int pravidlo, const UcetSoucty& u);

// Whole thousands, halves away from zero.
Currency Tisice(Currency kc);

// The dates of a period range: first day of the first period, last day of the
// month of the last one (closing periods 13 and above count as December). Empty
// when a period is not a valid yyyymm.
std::optional<std::pair<QDate, QDate>> DatumyObdobi(int obdobi1, int obdobi2);

// Text of a code-list error code.
QString TextChyby(const QString& kod);

// Folds the turnovers (one per account or account and centre) into closing totals.
// Analytics of the synthetic accounts listed in `vykUcty` go to "xxx000".
std::vector<UcetSoucty> SoucetObratu(const std::vector<UcetSoucty>& obraty, const Nastaveni& n);

struct Vykaz {
    int typ = 0;
    std::vector<Radek> radky;    // in row-number order
    Radek* najdi(int radek);
};

struct Vysledek {
    Vykaz rozvaha, vysledovka;
    Souhrn souhrn;
    std::vector<ChybaCis> chyby;         // one per account and code
    std::vector<NaplnRadku> naplne;
    QStringList prubeh;                  // the course of the computation
    bool chybaVykazu = false;            // a link or step named a row the statement lacks
    int korekce = 0;                     // the automatic correction in thousands (0 none)
    Currency vynosy;                     // revenue: credit minus debit turnover of the accounts of class 6, whole crowns
    QString zprava;                      // the message to show at the end, empty when none
    bool spocteno = false;               // false: nothing computed (the message says why)
    std::vector<UcetSoucty> soucty;      // the account totals the rows were computed from
    std::vector<UcetSoucty> obraty;      // the account turnovers of the range
};

// Input of one computation.
struct Vstup {
    Nastaveni nastaveni;
    std::vector<Radek> radkyRozvahy, radkyVysledovky;   // UC10 rows of both types
    std::vector<UcetSoucty> soucty;                     // from SoucetObratu
    // For the profit and loss, when the firm has economic-activity centres: per account and centre.
    std::optional<std::vector<UcetSoucty>> souctyVysledovky;
    // Links of the accounts present in the chart; an account absent here is missing.
    std::map<QString, Vazby> vazby;
};

Vysledek Spocti(const Vstup& v);

// The assets total minus the liabilities total in thousands, with the two total rows.
struct RozdilAP { Currency rozdil; int aktivaRadek = 0, pasivaRadek = 0; };
RozdilAP RozdilAktivPasiv(Vykaz& rozvaha, const Nastaveni& n);

// Repeats the sum steps of the thousands only (after a manual correction) and the totals.
void NapocetTisicu(Vykaz& rozvaha, const Nastaveni& n, Souhrn& s, Vysledek* v = nullptr);

// The whole computation of a period range (or of two dates, when both are
// valid) of the open year from the firm database: turnovers, links, rows.
struct Zadani {
    int obdobi1 = 0, obdobi2 = 0;
    QDate datum1, datum2;
};
Vysledek VypocetVykazu(db::Transaction& t, const Nastaveni& n, const Zadani& z, const KontextU053& k);
// The same with the turnovers read from another database (`obraty`: last
// year's, for the prior-year columns) and the rows and links from `t`.
Vysledek VypocetVykazu(db::Transaction& t, db::Transaction& obraty, const Nastaveni& n, const Zadani& z,
                       const KontextU053& k);
// The whole previous year (periods 1 to 90) from its database `archiv`, with
// the rows and links of the open year; the abridged filter does not apply.
Vysledek VypocetMinulehoRoku(db::Transaction& t, db::Transaction& archiv, const Nastaveni& n, const KontextU053& kMinuly);

// A manual correction of the thousands onto one balance-sheet row: what to
// tell the user (`zprava`, nothing to do) or to ask (`otazka`), and the amount
// the row's column 1 in thousands receives when the user agrees.
struct KorekceRadku {
    QString zprava, otazka;
    Currency castka;
};
KorekceRadku PripravKorekci(Vykaz& rozvaha, const Nastaveni& n, int radek);
// Adds the amount to column 1 in thousands of the row and sums the thousands again.
void ProvedKorekci(Vykaz& rozvaha, const Nastaveni& n, Souhrn& s, int radek, Currency castka);

// The five sum steps, the net column, the thousands and the totals of one
// statement (a code-list fault of a step goes into `v`).
void NapoctyVykazu(Vykaz& vykaz, const Nastaveni& n, Souhrn& s, Vysledek& v);

// Reading the rows and links from the firm database.
std::vector<Radek> NactiRadky(db::Transaction& t, int typ);
std::map<QString, Vazby> NactiVazby(db::Transaction& t);

// Messages the caller shows.
inline const char* const ZpravaPrazdnaOsnova = "Je prázdná účtová osnova !";
inline const char* const ZpravaChybyCis = "Při výpočtu výkazu nalezeny chyby číselníků !";
inline const char* const ZpravaChyby = "Při výpočtu výkazu nalezeny chyby !";
inline const char* const ZpravaZadneUdaje = "Podle zadaných parametrů nebyly nalezeny žádné údaje !";
inline const char* const ZpravaObdobi = "Chybně zadané období !";

}  // namespace vykazy

#pragma once
// The open items of the accounts kept by pairing symbol (table H054), without
// widgets: the balance of every account and pairing symbol up to a period,
// its comparison with the unpaid invoices of the issued or received invoice
// book, the journal lines that clear marked balances, the ageing of the open
// balances, and the two maintenance works that fill H054 anew (from the
// journal, and the initial open items from the invoice books). Other modules
// ask this service instead of touching H054.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; class Transaction; }

namespace saldokonto {

// The filter of the open-items page: accounts, last period, one pairing symbol (empty: all).
struct Filtr {
    QString ucet1, ucet2;
    int obdobi = 0;
    QString faktura;
};

// One account and pairing symbol of the list.
struct Radek {
    int id = 0;
    QString ucet, su, nazevUctu, nazevFirmy;
    int64_t faktura = 0;
    Currency md, dal, zust, zustMD, zustDAL;
    int pocet = 0;
    Currency kcCelk, kcZapl, kcNezapl, kcRozdil;
    bool sparovano() const { return zust.isZero(); }
};

// What is wrong with the filter, in the words the user is shown; empty when it is right.
// `rok` is the accounting year.
QString ChybaFiltru(const Filtr& f, int rok);

// The grouping statement of the list (parameters UCET1, UCET2, OBDOBI and,
// with a symbol, FAKTURA).
QString SqlVypoctu(bool sFakturou);
// The list, in the order the grouping returns it; an empty last account is the first.
std::vector<Radek> Vypocti(db::Transaction& t, Filtr f);

// The H054 rows of one account and pairing symbol up to a period.
struct Polozka {
    QString zdroj;
    int64_t doklad = 0;
    int radek = 0, obdobi = 0;
    QDate datSplat;
    Currency md, dal;
};
std::vector<Polozka> Polozky(db::Transaction& t, const QString& ucet, int64_t faktura, int obdobi);

// The comparison of a 311 or 321 list with the unpaid invoices of its book up
// to the last day of the filter's period. Rows are matched by account group
// and pairing symbol; an unpaid invoice without a row is appended on the
// first account. False when the first account is of neither group.
bool PorovnejFaktury(db::Transaction& t, const Filtr& f, std::vector<Radek>& radky);

// The settings the clearing lines take their rounding account and analytic keys from.
struct NastaveniZauctovani {
    QString fvUcet = QStringLiteral("648000"), fpUcet = QStringLiteral("548000");
    QString fvStred, fvAnal, fvVykon, fpStred, fpAnal, fpVykon;
    int64_t fvZak = 0, fpZak = 0;
    int obdobiParametru = 0;   // the first open period
};

struct RadekZauctovani {
    QString ucetM, dp, poznamka, stredM, analM, vykonM;
    int64_t fakturaM = 0, zakazkaM = 0;
    Currency kcMD, kcDAL;
};

struct DokladZauctovani {
    int obdobi = 0;
    QDate datum;
    QString poznamka = QStringLiteral("Zaúčtování rozdílů saldokonta");
    std::vector<RadekZauctovani> radky;   // the balancing line last, when the sides differ
};

// The clearing document of the marked rows among `zobrazene` (the rows the
// list shows, in its order): a line per marked row, and a balancing line.
DokladZauctovani Zauctovani(const std::vector<const Radek*>& zobrazene, const std::set<int>& oznacene,
                            const Filtr& f, const NastaveniZauctovani& n);
// The balancing line over the lines the entry took (a line its checks refused
// counts not), on the issued invoices' rounding account when the debits are
// the greater; none when both sides agree.
std::optional<RadekZauctovani> Vyrovnani(const std::vector<RadekZauctovani>& prijate, const NastaveniZauctovani& n);

// ---- maintenance (each one piece of work through the runner)

// The user may rebuild the open items (the right "FX" of table H054).
bool PravoObnovy();

// Deletes the open year's rows and takes them again from the journal; rows of
// earlier years stay. The work's transaction reserves H052 and H054: no
// other workstation posts meanwhile (its write waits or is refused).
TVysledekUkonu ObnovSaldo(db::Database& d, int rok);

// The initial open items of group "321" (received invoices) or "311" (issued):
// the rows of earlier years of that group replaced by the invoices not settled
// on 1 January of the open year. `obdobiData` maps a date to its accounting period.
TVysledekUkonu PocatecniStav(db::Database& d, const QString& su, int rok, const QDate& datum0101,
                             const std::function<int(const QDate&)>& obdobiData);

// ---- ageing

struct RadekRozboru {
    QString su, ucet, nazevUctu, nazev, nazev1, nazev2, ulice, misto, psc, ico, dic, varSym;
    int64_t faktura = 0;
    QDate datVyst, datSplat;
    Currency kcCelk, kcZapl, kcNezapl;
    int dnyPo = 0;
    Currency kcDo, kcDo30, kcDo60, kcDo90, kcDoNad;
    Currency kcPo, kcPo30, kcPo60, kcPo90, kcPo180, kcPo365, kcPo730, kcPoNad;
    Currency md, dal, zust, zustMD, zustDAL;
};

// Payables when the first account's group is one of the payables groups.
bool RozborZavazku(const QString& ucet1);
// The last day of the period's month.
QDate KonecObdobi(int obdobi);
// The amount into its bucket by the due date and the reference date.
void Zarad(RadekRozboru& r, const QDate& datSplat, const QDate& k, int varianta);
// The ageing of the open balances of the filter, sorted as report `nazev` wants.
std::vector<RadekRozboru> Rozbor(db::Transaction& t, const Filtr& f, const QString& nazev);

// ---- account inventory ("TSALDO2…")

struct ZadaniInventury {
    int obdobi = 0;
    QDate datum;
    QString ucet1, ucet2, faktura1, faktura2, nazevDO;
    int druh = 0;    // "Podle faktur", "Podle firem", "Jedna firma"
    int tisk = 0;    // "Inventura účtu", "Dopis" (one firm only)
};
struct RadekInventury {
    QString su, ucet, nazevDO, nazev1, nazev2, ulice, misto, psc, ico, dic, varSym, mena, nazevUctu;
    int64_t faktura = 0;
    QDate datVyst, datSplat;
    Currency faktCelk, kcCelk, kcZapl, kcNezapl, md, dal, zust, zustMD, zustDAL;
};
// The report of the inventory: "TSALDO21" by invoices, "22" by firms, "23"/"24" one firm's inventory or letter.
QString SestavaInventury(const ZadaniInventury& z);
// What is wrong with the input; empty when it is right.
QString ChybaInventury(const ZadaniInventury& z);
// The open balances of the accounts up to the period by account and pairing
// symbol with the firm of their invoice; a lower symbol bound alone is that
// one symbol.
std::vector<RadekInventury> Inventura(db::Transaction& t, const ZadaniInventury& z);
// The fifteen address columns of the firm of the address book that the
// letter prints, empty texts when there is no such firm.
QStringList AdresaFirmy(db::Transaction& t, const QString& nazev);

}  // namespace saldokonto

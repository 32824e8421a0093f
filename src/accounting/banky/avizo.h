#pragma once
// Splitting one bank statement line into advice lines (H045), without
// widgets: the advice lines are a typed list that the window's grid shows and
// edits; this unit keeps the running remainder, takes picked invoices into
// lines, checks before the write, reads the invoice lists of the advice mode
// and writes the advice lines of one statement line.
//
// The window keeps a TAvizo for the line being split and calls:
//   Zacni                on "Avízo (F8)" (with the stored lines, NactiAvizoRadku)
//   NovyRadek/Pridej     for a new advice line ("+" on the last line, Enter past the end)
//   Uloz                 when an edited line is posted (an empty FAKTURA drops it)
//   Smaz                 before a line is deleted
//   PrevezmiFakturu      Enter or "+" on the invoice list, or a lookup with one hit
//   ZbyvaCM              the head's ZBYVACM field
//   KontrolaPredZap      from the book's check before writing
//   ZapisAvizo           from the book's write, in the runner's transactions
// Nothing here shows a message: questions go through TDotazyUkonu.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }
struct TTransakceKnihy;
struct TUkonKnihy;
class TDotazyUkonu;
class MemTable;

namespace avizo {

// What the advice needs of the statement head and of the line being split.
struct RadekVypisu {
    int kniha = 0;
    int64_t vypis = 0;
    int radek = 0;                 // H044.RADEK
    QDate datum;
    Currency obrat;                // CZK, signed
    Currency obratCM;              // currency amount, signed; 0 on a home-currency line
    Currency kurz;                 // the line's rate (0 or 1 for the home currency)
    QString mena;                  // the line's currency
    QString nazevPuctu;
    std::optional<int64_t> varsym;
    std::optional<int64_t> faktura;
    // From the head: the account's currency (HC03.MENA) and the statement's rate.
    QString menaHlavy;
    Currency kurzHlavy;
};

// One advice line: the columns of H045 that the advice editing uses.
struct RadekAviza {
    int por = 0;                   // given at the write: 1..n in list order
    QString typFakt;               // "FV", "FP" or "AA"
    std::optional<int64_t> faktura;
    std::optional<int64_t> varsym;
    Currency obratCM;
    Currency obrat;
    Currency uhrada;
    Currency kurzRozdil;
    Currency poplatekCM;
    Currency poplatek;
    std::optional<Currency> cmPlatby;
    QString menaPlatby;
    QDate datumPlatby;             // null: the statement line's date counts
    QString ucet;                  // empty is written as "000000"
};

// One row of the advice mode's invoice list.
struct FakturaAviza {
    int64_t faktura = 0;
    int64_t varsym = 0;
    QString nazev;
    Currency faktCelk;
    QString mena;
    Currency kurz;
    Currency cmZapl;
    Currency cmNezapl;             // FAKTCELK - CMZAPL
    QDate datVyst;
    QDate datSplat;
    Currency kcNezapl;             // KCCELC + KRCM - KCZAPL
    QString ucetUc;
};

// The signed amount of an advice line within its statement line: on a
// received payment (line OBRATCM above 0) "FP" and "AA" lines count negative,
// on any other line "FV" lines do; all others positive.
Currency ZnamenkovanaCastka(const RadekAviza& r, Currency obratCMRadku);

// The advice of one statement line being edited.
class TAvizo {
public:
    // Where the grid's cursor goes after an invoice was taken.
    enum class Dalsi { ObratCM, NovyRadek };

    // Starts the advice of line `r` with its stored advice lines. The kind of
    // new lines follows the line's sign ("FV" a receipt, "FP" a payment); a
    // line in the home rate takes the head's foreign rate for the computations.
    void Zacni(const RadekVypisu& r, std::vector<RadekAviza> ulozene);

    const RadekVypisu& radekVypisu() const { return radek_; }
    const std::vector<RadekAviza>& radky() const { return radky_; }
    QString typFa() const { return typFa_; }
    Currency kurzRadku() const;            // the rate of the computations (1 for 0)
    Currency sumCM() const { return sumCM_; }
    // |line's OBRATCM| - the signed sum of the advice lines.
    Currency ZbyvaCM() const;

    // An empty new line of the current kind (not in the list yet).
    RadekAviza NovyRadek() const;
    // Posts a new line at the end (or at `pozice`); returns its index, or -1
    // when it was dropped (no invoice number).
    int Pridej(RadekAviza r, int pozice = -1);
    // Posts the edited line `i`: a line without an invoice number is dropped
    // (returns false), a line without CMPLATBY takes its OBRATCM and the
    // statement line's currency.
    bool Uloz(int i, RadekAviza r);
    void Smaz(int i);

    // Takes invoice `f` into line `i` (-1: a new line at the end): invoice,
    // variable symbol, open amounts, OBRATCM/OBRAT/UHRADA/KURZROZDIL by the
    // rates and currencies of the statement and the invoice, the posting
    // account. `index` gets the line's index.
    Dalsi PrevezmiFakturu(int i, const FakturaAviza& f, int* index = nullptr);

    // The check before the write: an unsplit remainder of a currency line asks
    // "POZOR !! Chybně rozúčtované avízo !" / "Opravdu chcete avízo zapsat ?"
    // (default No); false = do not write.
    bool KontrolaPredZap(TDotazyUkonu& dotazy) const;

private:
    void prepocti();
    RadekVypisu radek_;
    std::vector<RadekAviza> radky_;
    QString typFa_ = QStringLiteral("FV");
    Currency sumCM_;
};

// The warning of an unsplit remainder, as the user reads it.
QString TextChybnehoAviza();

// ---- the invoice lists of the advice mode (all values bound)

// The table an advice kind looks invoices up in: "H021" for "FP", else "H023".
QString TabulkaFaktur(const QString& typFakt);
// Invoices of kind `typFakt` whose number (mode 1) or variable symbol (mode 2)
// equals `hodnota`, in `razeni` order (a checked column list; empty: FAKTURA
// or VARSYM by mode).
enum class Hledani { Cislo = 1, VarSym = 2 };
std::vector<FakturaAviza> HledejFakturu(db::Transaction& tr, const QString& typFakt, Hledani rezim, int64_t hodnota,
                                        const QString& razeni = {});
// The open invoices of kind `typFakt` (received for "FP", issued otherwise),
// only foreign-currency ones when `jenCizi` (a currency line), ordered by
// `razeni` (default "NAZEV,FAKTURA").
std::vector<FakturaAviza> OtevreneFaktury(db::Transaction& tr, const QString& typFakt, bool jenCizi,
                                          const QString& razeni = {});
// The list for statement line `r`: open invoices of the kind its sign gives.
std::vector<FakturaAviza> FakturyProRadek(db::Transaction& tr, const RadekVypisu& r, const QString& razeni = {});
// Where the list is positioned after a lookup: the invoice numbered `hledane`,
// else the first whose NAZEV is not below `nazevPuctu` in the list's order
// (the last when none); -1 on an empty list.
int PoziceVSeznamu(const std::vector<FakturaAviza>& seznam, int64_t hledane, const QString& nazevPuctu);
// The order after a click on column `sloupec` of the list (Shift adds it);
// only columns of the list are taken, anything else keeps `razeni`.
QString RazeniPoKliku(const QString& razeni, const QString& tabulka, const QString& sloupec, bool shift);

// ---- stored advice lines

// Statement line `radek` with its head's currency (the account's) and rate;
// nullopt when there is no such line.
std::optional<RadekVypisu> NactiRadekVypisu(db::Transaction& tr, int kniha, int64_t vypis, int radek);

// The stored advice lines of one statement line, by POR.
std::vector<RadekAviza> NactiAvizoRadku(db::Transaction& tr, int kniha, int64_t vypis, int radek);
// Replaces the stored advice lines of one statement line: delete, then one
// insert per line with POR 1..n and an empty UCET as "000000". Runs in the
// caller's transactions; nothing here commits.
void ZapisAvizo(TTransakceKnihy& t, int kniha, int64_t vypis, int radek, const std::vector<RadekAviza>& radky);

// The write of the advice of `a` as one piece of work for the book's write
// routine (PripravZapis): ZapisAvizo for the line being split, the failure
// reported as "Nelze zapsat změny !" by "TFormU15.btnZapsatClick". `a` must
// outlive the work.
TUkonKnihy UkonZapisuAviza(const TAvizo& a);

// The window's in-memory H045 (fields named as the table's columns) to and
// from the typed lines.
void DoMemTable(const std::vector<RadekAviza>& radky, MemTable& m);
std::vector<RadekAviza> ZMemTable(MemTable& m);

} // namespace avizo

#pragma once
// The prior-year columns of the statement rows UC10: zeroing last year, moving
// it to the year before, deriving the thousands, and filling last year from the
// statements computed over the previous year's database. Each is one piece of
// work: a row that cannot be written stops it and nothing of it stays.
// Also the work of the statement menus on the computed rows in memory: the
// row chosen for the correction in thousands, the correction of both lines,
// the sums computed again and the accounts behind a row.
#include <QString>
#include <optional>
#include <vector>
#include "accounting/vykazy.h"
#include "books/provadecukonu.h"

namespace vykazy {

inline const char* const ZpravaBezPrava = "Nemáte oprávnění pro opravy !";

// The rows an operation touches: one statement type, only the abridged rows
// when the abridged form is shown.
struct RadkyMinulych {
    int typ = 0;
    bool jenZkracene = false;
};

// Each needs the user's correction right on UC10 (`pravo`); without it the work
// is refused with ZpravaBezPrava and nothing is written.
TVysledekUkonu VynulujMinulyRok(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r);
TVysledekUkonu PresunDoPredminulehoRoku(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r);
// MT1 and MT2 from MR1 and MR2 in whole thousands, halves away from zero.
TVysledekUkonu NaplnTisice(TProvadecUkonu& p, bool pravo, const RadkyMinulych& r);
// Last year from the statements computed over last year's database: MR1/MT1
// the net column where the row derives it, else column 1; MR2/MT2 what MR1/MT1
// held. Rows the open year lacks are skipped.
TVysledekUkonu NaplnPodleArchivu(TProvadecUkonu& p, bool pravo, const Vysledek& minulyRok);

// A value typed into a cell of the statements: a number with at most two
// decimals ("1 234,50", "-7"), an empty cell 0. Letters, a third decimal or an
// amount beyond the columns' range give the message to show instead.
struct ZadanaHodnota {
    std::optional<Currency> hodnota;
    QString zprava;
};
ZadanaHodnota PrectiHodnotu(const QString& text);
inline const char* const ZpravaChybnaHodnota = "Chybně zadaná hodnota !";
inline const char* const ZpravaMimoRozsah = "Hodnota je mimo povolený rozsah !";

// The prior-year values of one row as the user typed them.
struct HodnotyMinulych {
    int radek = 0;
    Currency mr1, mr2, mt1, mt2;
};
// Writes the typed prior-year values of rows of statement type `typ`; the
// correction right is needed as above. A row the statement no longer has
// stops the work (someone changed the rows meanwhile).
TVysledekUkonu ZapisMinulyRok(TProvadecUkonu& p, bool pravo, int typ, const std::vector<HodnotyMinulych>& radky);

// The row below which a balance-sheet row counts as an asset row when chosen
// for the correction: 67 up to 2015 and 78 from 2016, 86 for the organisation
// types "2" and "3".
int HraniceKorekce(const Nastaveni& n);
// Choosing a balance-sheet row for the correction in thousands: a sum row is
// refused (`zprava`), another goes to the assets or the liabilities line.
struct VolbaKorekce {
    QString zprava;
    bool zvoleno = false;
    bool aktiva = false;
};
VolbaKorekce VyberRadekKorekce(Vykaz& rozvaha, const Nastaveni& n, int radek);

// The correction typed for both lines: each line whose row is above 0 and
// whose amount is not 0 adds the amount to column 1 in thousands of that row;
// then the thousands are summed again.
struct KorekceAP {
    int aktivaRadek = 0, pasivaRadek = 0;
    Currency aktivaKorekce, pasivaKorekce;
};
void ProvedKorekciAP(Vykaz& rozvaha, const Nastaveni& n, Souhrn& s, const KorekceAP& k);

// The sums of a statement computed again from its leaf rows (after values were
// typed into the rows): every sum row starts from zero.
void NapocetSouctu(Vykaz& v, const Nastaveni& n, Souhrn& s);

// The account totals of the accounts a row lists ("221000,311000,").
std::vector<UcetSoucty> UctyRadku(const std::vector<UcetSoucty>& soucty, const QString& seznam);

}  // namespace vykazy

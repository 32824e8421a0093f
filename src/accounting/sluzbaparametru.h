#pragma once
#include <optional>
// The data work of the accounting parameter window, without widgets: the
// table of its edits (on which tab and in which group each stands, the row it
// edits — U001 of the firm or U002 of this workstation — and the kind of value
// it takes), the reading of a typed text into its column with the checks that
// keep a wrong value out, the completion of account numbers, the save of both
// rows as one piece of work, the EET settings taken over from the main
// workstation, the next numbers of the general-document series and the
// default correspondence texts.
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <span>
#include "books/provadecukonu.h"
#include "shared/records/paramrow.h"
#include "shared/records/polenastaveni.h"

namespace db { class Database; }

namespace parametryu {

using ::DruhPole;
// The edits are the settings windows' kind; the tabulka of each is '1' for
// U001 (the firm) and '2' for U002 (this workstation).
using PoleParametru = ::PoleNastaveni;

// The accounting table's own behaviour of an edit, beside what every settings window gives.
enum PriznakParametru : uint16_t {
    Reality = PrvniPriznakTabulky,   // shown only with the real-estate database
    Heslo = Reality << 1,            // masked; kept in the secrets store, never in the row
    Ucet = Reality << 2,             // an account number completed to six characters when left
    Procento = Reality << 3,         // a percentage: 0 to 100
    Cislice = Reality << 4,          // a code of digits only (the tax office, the house number)
};

// The tabs in their order.
std::span<const char* const> Zalozky();
// Every edit in tab, group and screen order.
std::span<const PoleParametru> Pole();
// The edit of a column of U001 ('1') or U002 ('2'); nullptr when none.
const PoleParametru* NajdiPole(char tabulka, const QString& sloupec);
// The tab whose groups are inner tabs of their own.
bool VnitrniZalozky(const QString& zalozka);

using ::TextHodnoty;
// An account number as it is left: not a non-negative number → "000000";
// shorter than six characters → padded with "0" on the right; longer stays.
QString UcetPoOpusteni(const QString& text);

// Why the text of a code edit of digits only (the flag Cislice) is refused;
// empty when it is all digits or empty.
QString ChybaCislic(const PoleParametru& p, const QString& text);

// One edit's typed text that differs from what was loaded.
struct Zmena {
    const PoleParametru* pole = nullptr;
    QString text;
};
// Puts the typed texts into copies of the rows. The first text that does not
// fit its column (not a number, out of range, not a date, too long) gives its
// message and the edit it belongs to; the rows are then as given.
struct ChybaHodnoty {
    QString zprava;
    const PoleParametru* pole = nullptr;
    explicit operator bool() const { return !zprava.isEmpty(); }
};
ChybaHodnoty PrevezmiZmeny(const QList<Zmena>& zmeny, ParamRow& u001, ParamRow& u002);

// Writes the firm's row (found by the month it was loaded with) and this
// workstation's row in one piece of work; an EET password given goes to the
// secrets store after the commit and never into the row (`hesloEET` null: the
// password stays as it is; empty: it is removed).
TVysledekUkonu UlozRadky(TProvadecUkonu& provadec, const QVariant& mesNacteny, const ParamRow& u001, int cu,
                         const ParamRow& u002, const QString* hesloEET = nullptr);

// "Načíst z PC1": this workstation's EET settings from the row of
// workstation 1 (a missing row gives nulls), in one piece of work; the
// password follows in the secrets store.
TVysledekUkonu NactiEETzPC1(TProvadecUkonu& provadec, int cu);

// The next number of the general-document series ("U1", "U2", "U3") of a
// book, read without reserving it; 0 when the book has no series.
int64_t DalsiCisloSerie(db::Database& data, const QString& typ, int kniha);

// The list of tax offices the code of the VAT return is picked from (HS11,
// key KODFU, the region NAZEV2).
QString DotazFinancnichUradu();
// The territorial offices (HS13, key KODUZP, town NAZEVUZP) with their tax
// office's region, only those of tax office `kodFU` when it is above 0.
QString DotazUzemnichPracovist(int kodFU);

// The default correspondence texts of set `typ` (1 reminders, 2 debt
// acknowledgement, 3 commission contract) from the files of `slozka` into the
// row; the files missing leave their columns. The number of files taken.
int NactiTextUpom(int typ, const QString& slozka, ParamRow& u001);
// The text of one correspondence file of `slozka` (UTF-8 or Windows-1250);
// nothing when it cannot be read.
std::optional<QString> TextKorespondence(const QString& slozka, const QString& soubor);
// The sets whose first text is empty (UPOMINKA1, UZNANITEXT1, KOMISETEXT1)
// taken from the files of `slozka` and the firm's row written when a file was
// taken; `nacteno` the number of files taken (nothing written when none).
TVysledekUkonu DoplnTextyKorespondence(TProvadecUkonu& provadec, const QVariant& mesNacteny, ParamRow u001,
                                       const QString& slozka, int& nacteno);

} // namespace parametryu

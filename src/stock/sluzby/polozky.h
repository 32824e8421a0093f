#pragma once
// Small services of the stock service form that the item and trade windows
// call while an item is entered: the next free item number, the EAN-13 check
// digit, the URL key of an item, the tyre-size typing help, the configured
// advance-payment items, the mark tables, the count of unprocessed negative
// issues and the one-stop-shop VAT rates of a partner's country.
#include <QString>
#include "books/provadecukonu.h"

class MemField;
class QLineEdit;
struct TS003Rec;

namespace stock {

// The longest item number S010 holds: a longer typed number has no proposal.
constexpr int DelkaCislaPolozky = 15;

// The proposed number of a new item from the number typed so far (by the
// numbering settings of TS001), empty when there is none. Database errors pass
// to the caller.
QString NoveCislo(const QString& cislo);

// The item's statistical group 1 marks a tyre (the tyre groups of the
// tyre trade: summer, winter and all-season car, van, 4x4 and truck tyres).
bool JeSkupinaPneu(const QString& stat1);

// Completes an EAN-13 code: a code of 12 characters or more is cut to 12 and
// gets its check digit; a shorter one is left alone.
void KontrolaEAN13(QString& ck);

// The URL key of an item from its name and description: upper-case letters and
// digits, everything else a "-".
QString NazevPopisURL(const QString& naz1, const QString& pop1);

// The tyre-size typing help ("205" -> "205/", "205/55" -> "205/55 R") on a
// text as it stands after a keystroke. `kurzor` gets the cursor position the
// change asks for (unchanged when none); `upravNazev` becomes false when the
// text cannot be a tyre size, and the caller then stops formatting it.
QString UpravTextNazvu(const QString& text, bool& upravNazev, int& kurzor);
// The same applied to an edit (its text and cursor) and to a field (its value).
void UpravNazevPol(QLineEdit* editN, bool& upravNazev);
void UpravNazevDBG(const MemField& ff, bool& upravNazev);
// The book search's hook: formats a typed name unless its first three
// characters already showed it is no tyre size.
QString UpravNazevHledani(const QString& text);

// The configured item of an advance (0 without VAT, 1 tax document of a
// received payment at the basic rate, 2 at the first reduced, 3 at the second
// reduced rate); another `typ` leaves `pol1` as it is.
void PripravPolZal(int typ, QString& pol1);

// The names of the mark tables: kind 1 holds document numbers (DOKLAD), kind 2
// texts of up to 40 characters (CISLO). They are temporary tables of the
// connection, so each program sees only its own marks.
QString TabulkaZnacek(int typZ);
// Empties the mark table of kind `typZ` (1 or 2) and gives its name in `tabZ`.
// A failure is recorded (change-log row, log line) and its message comes back
// in the outcome for the caller to show.
TVysledekUkonu PripravZnacky(int typZ, QString& tabZ);

// The unprocessed rows of the negative-issue queue S005.
int PocetS005N();

// The one-stop-shop VAT rates of the partner's country (HS09) into DPH1..DPH3;
// 0 for a country that is not listed.
void NastavRezimOSS(TS003Rec& S003);

} // namespace stock

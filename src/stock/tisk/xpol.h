#pragma once
// The printed line table of the trade-document printouts (`CdsXpol`): the
// lines of one or more stock documents with the rows a printed document shows
// besides the goods (order headers, customer catalogue numbers, line notes,
// serial numbers), each row's print code, excise and package counts, texts in
// the print language; or, for the receipt printer, text rows of 40
// characters. On the way it collects what the VAT recapitulation and the
// printout read afterwards (advance deductions, cheque and advance payments,
// the excise total, the HTML list of the goods, the receipt note) and the
// head totals (`DatP1`), recomputed per rate for cash sales ("SP").
//
// It works on what the printout hands it: the head row it stands on, a read
// transaction of the firm database, the report's parameter list and the
// tables it fills. It keeps nothing between calls.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <cstdint>
#include <functional>
#include "documents/obchod/odpocty.h"
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;
namespace db {
class Query;
class Transaction;
}

namespace stock {

// The head row of the first (or only) printed document, by column name
// (upper case). A column the printout's head dataset lacks is simply absent:
// several rules ask whether the head has a column at all (TiskDodL, MENA, DPH2).
class HlavaXpol {
public:
    HlavaXpol() = default;
    // The current row of an open query or in-memory table.
    static HlavaXpol zDotazu(const db::Query& q);
    static HlavaXpol zTabulky(const MemTable& t);
    // The document's S021 row with the movement type's DANDOKL (SC02);
    // empty (no columns) when there is no such document.
    static HlavaXpol nacti(db::Transaction& tr, int64_t doklad);

    bool ma(const QString& pole) const { return hodnoty_.contains(pole.toUpper()); }
    QVariant hodnota(const QString& pole) const { return hodnoty_.value(pole.toUpper()); }
    QString text(const QString& pole) const;       // trimmed; "" when absent or null
    Currency castka(const QString& pole) const;    // 0 when absent, null or no number
    void nastav(const QString& pole, const QVariant& v) { hodnoty_.insert(pole.toUpper(), v); }
    bool prazdna() const { return hodnoty_.isEmpty(); }

private:
    QVariantMap hodnoty_;
};

// What the call is asked for.
struct ZadaniXpol {
    // A document number range (cis1 to cis2), or a comma list of numbers in cis1.
    QString cis1, cis2;
    bool paragon = false;      // text rows for the receipt printer
    bool archiv = false;       // lines of the archive table instead of S022
    QString jazykTisk;         // print language; empty = Czech
    // Display formats of quantities, cost and selling prices (the stock
    // service form's formatMnoz, formatCena, formatPCena).
    QString formatMnoz = QStringLiteral("#,##0.00");
    QString formatCena = QStringLiteral("#,##0.00");
    QString formatPCena = QStringLiteral("#,##0.00");
};

// The fields the call leaves for the VAT recapitulation and the printout.
// Amounts of the rate bands are indexed by band (1 reduced, 2 basic, 3 second
// reduced; 0 and 4 to 8 are reset for the recapitulation but not filled here).
struct PoleXpol {
    int16_t tiskBezCen = 0;    // 1 = the document prints without prices
    // Advance deductions (without VAT, and base and VAT by band), the cheque
    // payments and bands 4 to 8, as the VAT recapitulation reads them.
    OdpoctyFaktury odpocty;
    Currency uhrada_zaloh;     // advance payments received
    Currency sumKcSD;          // excise total
    QString seznamZbozi;       // HTML list of the goods for the document's e-mail
    QString ppText;            // a note for the receipt printer
};

// Asks the user for a text (title, prompt, the text to edit); false when
// cancelled. The partial print of a document (by job order and serial number)
// asks through it; unset, it says that the choice is not available yet and
// prints the whole document. The dialog's module sets it at start-up (an
// empty function unsets it).
using DotazTextuXpol = std::function<bool(const QString& titulek, const QString& vyzva, QString& text)>;
void NastavVyberCastiDokladu(DotazTextuXpol dotaz);

// Fills `CdsXpol` (redefined: full or receipt layout) and `DatP1` (one row of
// the head totals) from the lines of the documents, and `pole`. `parametry`
// is the report's parameter list: line 0 the template name; line 18 becomes
// "X" when the document prints without prices (the list is lengthened to 19
// lines for that), and one line is appended (the partial-print note, usually
// empty). The tables are left open on their first rows. Database errors go to
// the caller. False, after a message, when the document numbers are no
// numbers or the archive lines cannot be read; the tables are then empty.
// The question and the messages go to `dotazy`.
bool NaplnXpol(db::Transaction& tr, const HlavaXpol& hlava, const ZadaniXpol& zadani, QStringList& parametry,
               MemTable& CdsXpol, MemTable& DatP1, PoleXpol& pole, TDotazyUkonu& dotazy);

// The statement that reads the lines (for the printout and for comparisons):
// built from the head's rates, the sort setting and the documents' numbers,
// all values bound. `chyba` receives why it cannot be built (empty: it can).
struct DotazRadkuXpol {
    QString sql;
    QVariantMap parametry;   // name -> value
    QString podminkaDokladu; // the documents' condition on alias A (for their serial numbers)
    QString chyba;
};
DotazRadkuXpol SestavDotazRadku(const HlavaXpol& hlava, const ZadaniXpol& zadani, int zakazka = -1,
                                const QString& vyrobniCislo = {});

} // namespace stock

#pragma once
// The VAT recapitulation of a printed trade document: one text row per tax
// regime and VAT rate the document uses, with its base, VAT and total, plus
// the rows of deducted advances, cheque and advance payments, rounding, the
// amount due and, for a foreign-currency document, the same amounts in CZK.
// The stock printouts and the accounting invoice print fill it; the VAT
// sub-report of their templates prints it under the document's lines.
#include <QString>
#include <variant>
#include "documents/obchod/odpocty.h"
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Query; }

namespace stock {

// The head row of the printed document: the current row of an in-memory table
// (the stock printouts' data) or of a query (a head read straight from the
// database). Reading a column the row does not have throws the dataset's
// field error, which ends the printout.
class HlavaSDPH {
public:
    HlavaSDPH(const MemTable& radek) : zdroj_(&radek) {}
    HlavaSDPH(const db::Query& radek) : zdroj_(&radek) {}

    bool ma(const QString& pole) const;
    Currency castka(const QString& pole) const;
    QString text(const QString& pole) const;
    // The head has every column the recapitulation always reads.
    bool maSloupceRekapitulace() const;

private:
    std::variant<const MemTable*, const db::Query*> zdroj_;
};

// What the printout hands over besides the head: the advance deductions and
// the sums of former rates (filled by the printed line table of a stock
// document or from an invoice's lines), the cheque and advance payments, the
// print without prices, and the CZK conversion question of this print run.
struct PoleSDPH {
    OdpoctyFaktury odpocty;
    Currency uhrada_zaloh;
    bool tiskBezCen = false;
    // The question was answered in this print run; its answer: print CZK rows.
    bool dotazPrepKc = false;
    bool prepocetKc = true;
    // Who answers the question; none: the user's message boxes.
    TDotazyUkonu* dotazy = nullptr;
    // A print run starts: the question is asked again at its first foreign-currency document.
    void NovyTisk()
    {
        dotazPrepKc = false;
        prepocetKc = true;
    }
};

// The recapitulation table's fields (TEXT, BD, DPH, CELK, MENA, STYL) for a
// table without fields; a table with fields keeps them.
void DefinujSDPH(MemTable& dsDph);

// Empties dsDph (defined, opened and given the shared display formats) and
// fills it for the head row ds1 in the print language jazykTisk ("EN", "DE",
// "PL", "SK"; anything else prints Czech). A print without prices leaves it
// empty. The first foreign-currency document of a run whose stock parameters
// say so asks "Tisknout přepočet na Kč ?" (Yes/No); its answer serves the
// run's further documents.
void NaplnSDPH(MemTable& dsDph, const HlavaSDPH& ds1, const QString& jazykTisk, PoleSDPH& pole);

// The recapitulations of a list of invoices, each row keyed by its invoice:
// for every row of `faktury` (the invoice heads, key field `klic`) the
// recapitulation of its lines' advance deductions (the rows of `radky` with
// the same key), appended to `vysledek` with the key in a field of the same
// name. The heads' cursor ends on their first row; a head table without the
// recapitulation's columns gives an empty table.
void NaplnSDPHFaktur(MemTable& vysledek, MemTable& faktury, MemTable& radky, const QString& klic,
                     const QString& jazykTisk, PoleSDPH& pole);

// The accounting invoice print's recapitulations: the invoices of `faktury` and their lines
// in `radky`, keyed by FAKTURA, as one print run (the CZK conversion asked at most once).
void NaplnUDPH(MemTable& udph, MemTable& faktury, MemTable& radky, const QString& jazykTisk);

} // namespace stock

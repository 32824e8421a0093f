#pragma once
// The VAT records a payer keeps ("Záznamní povinnost"), without widgets: one
// row per VAT-relevant document (or document line) of the received and issued
// invoices, the cash documents and the general VAT documents of a range of
// VAT periods, each amount in the column of its rate band or exempt
// category, in CZK or in one chosen currency, the self-assessed purchases
// copied to the sales, every row flagged when its VAT does not fit the
// period's rate. Purchases go to one table, sales to the other; nothing is
// written to the database.
#include <QString>
#include <functional>
#include "accounting/dph/radkydph.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace dph {

// The records' columns (both tables alike).
void DefinujZaznamy(MemTable& t);

struct VolbyZaznamu {
    int obdobi1 = 0, obdobi2 = 0;   // the VAT periods, both included
    bool ciziMena = false;          // "Záznamní povinnost v cizí měně": in `mena`, its documents only
    QString mena;                   // the currency, normalised ("EUR")
    bool slovensko = false;         // "Doklady pro SK v EUR"
    bool stredZHlavy = false;       // the invoices' cost centre, analytic and job from the head (FPStred "1")
    SazbyObdobi sazby;              // the period's reduced, basic and second reduced rates
    // The layout of the VAT years up to 2008: one period, no currency and no
    // Slovak variant, the bands by the lists of that law, no flags.
    bool stary = false;
};

// What a run found wrong before it read anything: the currency mode without
// a currency. Empty when it may run.
QString KontrolaVolebZaznamu(const VolbyZaznamu& v);

// The records of the periods into `nakupy` and `prodeje` (defined and
// emptied here), the sources in their order, each announced through `stav`.
// A database error goes on to the caller; the rows appended before it stay.
void VypocetZaznamu(db::Transaction& tr, const VolbyZaznamu& v, MemTable& nakupy, MemTable& prodeje,
                    const std::function<void(const QString&)>& stav = {});

// The statements the records read, with :O1 and :O2 the periods (and :MENA
// the currency in the currency mode): the received invoices' VAT lines with
// their heads, the issued invoices grouped by invoice (and line type for an
// export), the cash lines grouped by document and type, the general lines.
QString DotazZaznamuPrijatych(const VolbyZaznamu& v);
QString DotazZaznamuVydanych(const VolbyZaznamu& v);
QString DotazZaznamuPokladny(const VolbyZaznamu& v);
QString DotazZaznamuObecnych();

// The document sums of a records table into `soucty` (its fields copied from
// the records): one row per source, book and document in the records' order,
// its texts those of the document's first record, its amounts summed; the
// total of a general VAT document is the sum of its lines', any other
// document's is its own total once.
void SectiZaznamy(MemTable& zaznamy, MemTable& soucty);

// The range of the search by VAT type: "from" read as a number (not a number
// counts as 0), "to" the same and "from" when it is 0. The message of a range
// whose "from" is 0, empty when it can be searched.
struct RozsahTypu {
    int od = 0, do_ = 0;
};
QString CtiRozsahTypu(const QString& od, const QString& do_, RozsahTypu& r);
// The records of purchases, then of sales, under their filters, whose type or
// second type lies in the range, copied into `vysledek` (its fields those of
// the records). How many were found.
int HledejPodleTypu(MemTable& nakupy, MemTable& prodeje, const RozsahTypu& r, MemTable& vysledek);
QString TextNenalezeno();

} // namespace dph

#pragma once
// What the prints of the book of stock documents decide before a printout
// runs: the entry of the print list a document preselects, the receipt
// printer and the copies of a point-of-sale template, the language a tax
// document may print in, the kind of a document, the carrier's tracking
// number of a parcel, and the datasets of the route sheet. No widgets: the
// book asks the questions and calls the printouts.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include "platform/currency.h"
#include "stock/sluzby/jazyktisku.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::tiskknihy {

// The output modes of the print dialog this book tells apart.
constexpr int kNahled = 21;
constexpr int kTiskarna = 22;
constexpr int kParagon = 31;

// The point-of-sale switch, the output mode and the copies of a tax-document
// or delivery-note template: a "TSKLPAR" template goes to the receipt printer
// when the workstation has one (its kind above 10) and the user printed, and
// the receipt printer prints one copy.
struct RezimTisku {
    bool pp = false;
    int zpus = 0;
    int kopie = 1;
};
RezimTisku RezimTiskuDokladu(const QString& rname, int zpus, int typProdPP, int kopie);

using stock::NabidkaJazyka;
using stock::NabidkaJazykaPartnera;
// The languages offered for stock document `doklad`, from its head and its partner.
NabidkaJazyka NabidkaJazykaDokladu(db::Transaction& tr, int64_t doklad);
NabidkaJazyka NabidkaJazykaDokladu(int64_t doklad);
using stock::JazykZVolby;

// What the prints need of one document: its movement class and tax-document
// kind (SC02 of its type), its invoice number and total.
struct DruhDokladu {
    bool nalezen = false;
    QString typ;        // "PR", "PV", "PP", …
    QString danDokl;    // "0" delivery note, "1" invoice, "2" cash sale, "4" issue list
    int64_t faktura = 0;
    Currency faktCelk;
};
DruhDokladu NactiDruhDokladu(db::Transaction& tr, int64_t doklad);
DruhDokladu NactiDruhDokladu(int64_t doklad);

// The cash document of a sale as the cash-document printout takes it: the
// document's tax-document number, and -1 (a refund) for a negative total or
// 0 (the payment of the invoice); none for a document without one.
struct PokladniDokladProdeje {
    int64_t faktura = 0;
    int64_t druh = 0;
};
std::optional<PokladniDokladProdeje> PokladniDokladTisku(const DruhDokladu& d);

// The entry of the book's print list preselected for a document of that
// class and kind; on the discounts page the discount report.
int PredvolenaSestava(const QString& typ, const QString& danDokl, int tiskPrevDL, bool strankaSlev);

// The carrier's tracking number of parcel `cKod` sent by `zpusDopr`, for the
// parcel-state look-up; `dodNazev1` the document's delivery place.
QString CisloSledovani(const QString& cKod, const QString& zpusDopr, const QString& dodNazev1);

// The document numbers of a comma list (marks or one number); empty when any
// item is no whole number, so that nothing but numbers reaches a printout.
QList<int64_t> CislaDokladu(const QString& seznam);
QString SeznamCisel(const QList<int64_t>& cisla);

// The route sheet of route `rozvoz` into `data`: with `doklady` the list of
// its documents, else the loading summary of its items; only documents that
// are not cancelled. False when the route has nothing to print.
bool NactiTiskRozvozu(db::Transaction& tr, int64_t rozvoz, bool doklady, MemTable& data);
bool NactiTiskRozvozu(int64_t rozvoz, bool doklady, MemTable& data);

} // namespace stock::tiskknihy

#pragma once
// The storno of an issued invoice without widgets. An invoice is never
// deleted: its head keeps number, customer key and lines, its name gets the
// prefix "*STORNO* ", its dates, VAT bands and amounts are emptied and it
// counts as posted. The delivery notes invoiced into it become invoiceable
// again; the journal document of its posting is cancelled with it when the
// user asks so. The work runs in the transactions of the book's write routine
// and mirrors the head and its history into the next year's database.
#include <QString>
#include <QStringList>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
struct TTransakceKnihy;
namespace db { class Database; }

namespace fv {

// The cancelled name: the first 40 characters of "*STORNO* " + the name.
QString NazevStorna(const QString& nazev);

// The loaded head of an invoice already cancelled (its issue date is empty).
bool JeVystornovana(const MemTable& u223);

// What is said about the loaded invoice before the question, in order.
// `podvojne`: the firm keeps double-entry books.
QStringList InformaceStorna(const MemTable& u223, bool podvojne);

// The journal document "FV" of an invoice's posting.
struct DokladFV {
    bool existuje = false;
    int32_t obdobi = 0;   // its accounting period
};
DokladFV NajdiDokladFV(db::Database& d, int64_t faktura);

struct ZadaniStorna {
    int64_t faktura = 0;
    QString nazev;              // the name as the list shows it
    int cu = 0;                 // the user, for the history row
    QString faktDLDP;           // the movement kind of invoiced delivery notes
    // The journal document "FV" is cancelled with the invoice: its period and
    // the amount its history row names.
    bool stornoDeniku = false;
    int32_t obdobiDeniku = 0;
    Currency kcDeniku;
};

struct VysledekStorna {
    QStringList dodaciListy;    // the delivery notes released, as DodList names them
};

// Cancels the invoice. Throws TChybaKnihy when it is cancelled already or not
// there, any error on a database failure; commits nothing.
VysledekStorna StornujFakturu(TTransakceKnihy& t, const ZadaniStorna& z);

} // namespace fv

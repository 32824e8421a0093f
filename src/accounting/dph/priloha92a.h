#pragma once
// The domestic reverse charge ("Příloha §92a"), without widgets: the lines
// of the VAT periods' received invoices and cash expenditures the firm owes
// the tax on (the recipient's rows), and of its issued invoices and cash
// receipts (the supplier's rows), each with the code of the subject of
// supply, the quantity and its unit and the base in CZK; the rows merged per
// document and code; the statements DPHEVD of either side. Nothing is
// written to the database.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include "accounting/dph/pisemnost.h"
#include "accounting/dph/priznanixml.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace dph {

// The rows of either side (U076 the recipient's, U077 the supplier's).
void DefinujPrilohu92a(MemTable& t);

// The code of the subject of supply and the quantity a line's description
// gives when the line has no code: "5-120.4-Scrap copper" is code 5 and
// quantity 120.4 (the quantity only when `sMnozstvim` and the code is not 4).
struct KodPlneni92a {
    int kod = 0;
    std::optional<Currency> mnoz;
};
KodPlneni92a KodZPopisu(int kodPP, const QString& popis, bool sMnozstvim);
// The unit of a code's quantity ("gram", "ks", "Kč", "kilogram", "tuna").
QString JednotkaKodu(int kod);

struct VolbyPrilohy92a {
    int obdobi1 = 0, obdobi2 = 0;
    Currency snizena, zakladni;   // the firm's reduced and basic rates
};
// Both sides into their tables (defined and emptied here), the sources in
// their order, each announced through `stav`. A database error goes on to
// the caller; the rows appended before it stay.
void VypocetPrilohy92a(db::Transaction& tr, const VolbyPrilohy92a& v, MemTable& prijemce, MemTable& poskytovatel,
                       const std::function<void(const QString&)>& stav = {});

// The rows of one document, code and rate merged into one, their base,
// tax and quantity summed; then the bases and quantities rounded to whole
// units. A second merge changes nothing.
void SumarizujPrilohu(MemTable& t);
void ZaokrouhliPrilohu(MemTable& t);

// Why the rows cannot be filed: a row without the partner's VAT number or
// without a code of the subject of supply. Empty when they can.
QString KontrolaPrilohy(MemTable& t);

// The statement of the recipient ("O") or the supplier ("D"), its rows
// merged first.
struct ZdrojPrilohy {
    const MemTable* u004 = nullptr;
    MemTable* radky = nullptr;
    UdajeFirmy firma;
    QChar druh = u'O';
    bool ctvrtletne = false;
    QDate dnes;
};
pisemnost::Obalka ObalkaEVD();
pisemnost::Pisemnost ZapisDPHEVD(const ZdrojPrilohy& z);
// "DPHEVD_ODB_202612.XML" or "DPHEVD_DOD_202612.XML".
QString NazevSouboruEVD(QChar druh, int obdobi);

} // namespace dph

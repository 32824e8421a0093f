#pragma once
// The EU summary report ("Souhrnné hlášení EU"), without widgets: the issued
// invoices of a date range (or of VAT periods up to 2009) with supplies of
// goods, services and triangular trade to other member states, summed per
// buyer VAT number and kind of supply into the report's rows, numbered in
// pages of 20; the check of the rows before a filing and the filing DPHSHV
// itself. Nothing is written to the database.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>
#include "accounting/dph/pisemnost.h"
#include "accounting/dph/priznanixml.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace dph {

// The report's rows (U074) and the invoices behind one row (DatHlas).
void DefinujU074(MemTable& t);
void DefinujDatHlas(MemTable& t);

// The rows of a page.
inline constexpr int RadkuNaStrane = 20;

// The kind of supply of a reported VAT type ("410" goods "0", "415" services
// "3", "815" triangular trade "2"); empty for any other type.
QString KodPlneni(const QString& typDPH);

// The reported value in whole crowns: every started crown counts for a
// positive value (100.01 gives 101, 100.00 gives 100).
Currency HodnotaHlaseni(Currency kc);

// What the report reads: from 2010 by the VAT date, earlier by the VAT period.
struct ObdobiHlaseni {
    bool podleData = true;
    QDate od, do_;            // podleData
    int obdobi1 = 0, obdobi2 = 0;
};

// One invoice and reported VAT type: the sum of its lines' bases and the
// head's total, rate, rate unit and the buyer's VAT number.
struct PlneniHlaseni {
    int64_t faktura = 0;
    QString typDPH;
    Currency kcbd, faktCelk, kurz, koefKurzu;
    QString dic;
    int typuFaktury = 1;   // how many reported types the invoice has
};

// The statement of the pairs (:D1, :D2 dates or :O1, :O2 periods).
QString DotazHlaseni(bool podleData);
// The pairs of the range, in the order of the invoices.
std::vector<PlneniHlaseni> NactiPlneni(db::Transaction& tr, const ObdobiHlaseni& o);

// The amount of a pair in its currency: the invoice's total, unless it
// differs from the bases of the pair by a crown or more, or the invoice has
// more than one reported type (its total would then count in each); then
// the bases. Converted at the rate by its unit, to hellers.
Currency HodnotaPlneni(const PlneniHlaseni& p);

// The rows from the pairs into `u074` (defined and emptied here): summed per
// country, number and kind, numbered by them in pages of 20, the last page
// filled with empty rows, at least two pages. The number of pages.
int SestavHlaseni(const std::vector<PlneniHlaseni>& plneni, MemTable& u074);
// Two empty pages for a report typed by hand.
int PrazdneHlaseni(MemTable& u074);
// The sum of the reported values.
Currency SoucetHlaseni(MemTable& u074);

// Whether a member state's VAT number (without its country code) has the
// form that state gives its numbers.
bool PlatneDICEU(const QString& kodZeme, const QString& cislo);

// Why the rows cannot be filed: a row of supplies without a buyer VAT number
// (named by its first invoice), with a VAT number that is no member state's,
// without a kind of supply or with another, with a value that is no whole
// amount. Empty when they can.
QString KontrolaHlaseni(MemTable& u074);

// Why the VAT dates cannot be the report's: no month and no calendar
// quarter. Empty when they can.
QString KontrolaObdobiSHV(const QDate& od, const QDate& do_);

// The filing: the return record's taxpayer fields and VAT dates, the rows
// of supplies in the table's order.
struct ZdrojHlaseni {
    const MemTable* u004 = nullptr;
    MemTable* u074 = nullptr;
    UdajeFirmy firma;
    bool nasledne = false;   // "Následné souhrnné hlášení"
    QDate dnes;
};
pisemnost::Obalka ObalkaSHV();
pisemnost::Pisemnost ZapisDPHSHV(const ZdrojHlaseni& z);
// The file name proposed: "DPHSHV_" yyyymm "-" yyyymm ".XML".
QString NazevSouboruSHV(const QDate& od, const QDate& do_);

// The invoices behind a row: one line per invoice of the range whose head
// names the VAT number `dic1`, into `datHlas` (defined and emptied here).
void NactiFakturyRadku(db::Transaction& tr, const ObdobiHlaseni& o, const QString& dic1, MemTable& datHlas);

} // namespace dph

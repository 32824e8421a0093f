#pragma once
// The partners' files of the sales overview, without widgets: the
// manufacturer's point-of-sale rows (its English column names, written
// through the print-data CSV export), the order statistics (one line per
// invoiced sale line with its order's transport share and margin) and the
// customers' quarters (one line per company ID with the sales of one item
// name by quarter). They only read.
#include <QByteArray>
#include <QDate>
#include <QString>

class MemTable;
namespace db { class Transaction; }

namespace stock::exportyprodeje {

// The inputs of the overview's dialog that the exports read.
struct VyberExportu {
    QDate datum1, datum2;
    int sklad1 = 0, sklad2 = 0;   // 0: not given
    QString dp1, dp2;
    QString nazev;                // the item name, whole (any case); empty: every item
    bool bezFakturacnich = true;  // leave out the invoice-only lines
};

// The export's column choice is remembered under this name.
QString NazevExportuVyrobci();

// The manufacturer's rows: the sale lines of goods (kinds 1 and 2) of the
// period, warehouses and movement types given. A bound given alone selects
// its value (an empty upper bound matches what the lower names, not
// nothing). The fields are the manufacturer's, in its order and spelling;
// "Kč" becomes "CZK", a country the code list lacks "CZ".
void NactiProdejVyrobci(db::Transaction& tr, const VyberExportu& v, const QString& ucetDistributora, MemTable& cil);

// The order statistics: each invoiced sale line of the period (pallets
// aside) with its purchase cost, its share of the order's transport (by its
// part of the order's sales; the whole transport when they are 0) and its
// margin.
void NactiStatistikuZakazek(db::Transaction& tr, const VyberExportu& v, MemTable& cil);

// The customers' quarters: per company ID (those without one share a row)
// the sales of the period in crowns by quarter and in total, in the order
// the customers come.
void NactiProdejOdberatelu(db::Transaction& tr, const VyberExportu& v, MemTable& cil);

// The file of a table: the column names, then each row; every field followed
// by ";", numbers with the decimal comma and no thousands, dates d.M.yyyy,
// empty values as nothing; Windows-1250, CR LF.
QByteArray SouborExportu(const MemTable& t);

// The names the file is remembered under, per export.
inline constexpr const char* kParamStatistiky = "EXPRODSTA1";
inline constexpr const char* kParamOdberatelu = "EXPRODGEN1";

} // namespace stock::exportyprodeje

#pragma once
// The monthly file of sales and stock per item for the market-research
// agency GfK, without widgets: the summary per item (its stock at the
// period's end, bought, sold and the average price with VAT) or each sale
// line in detail; Windows-1250, CR LF, texts in double quotes.
#include <QByteArray>
#include <QDate>
#include <QString>

namespace db { class Transaction; }

namespace stock::gfk {

struct VyberGfK {
    QDate datum1, datum2;
    int sklad1 = 1, sklad2 = 999;
    bool detail = false;   // "Prodej detailně"
    QString misto;         // the firm's own town (the detail's place)
};

// The period proposed on `dnes`: the whole previous month.
VyberGfK VychoziVyber(const QDate& dnes);
// "gfk_" + the year and month of the period's end + ".csv".
QString NazevSouboru(const QDate& datum2);

struct VystupGfK {
    QByteArray data;   // the file's bytes
    int vet = 0;       // the rows read (also those left out as all zero)
};
// The file of the selection, read in `tr` (nothing is written).
VystupGfK SestavGfK(db::Transaction& tr, const VyberGfK& v);

} // namespace stock::gfk

#pragma once
// The material issued for products: the lines of stock documents whose order
// symbol names a product sold (a sale line of the accounting group "20") in
// the product-date range, each with the invoice and date of that sale. No
// widgets; the read runs in the transaction given.
#include <QDate>
#include <QString>
#include <QStringList>

class MemTable;
namespace db { class Transaction; }

namespace stock {

struct ZadaniVydejeNaVyrobu {
    QDate datDPH1, datDPH2;     // "Dat. prod. výrobku"
    QDate datum1, datum2;       // "Datum výdeje"
    int sklad1 = 0, sklad2 = 0; // 0: not given
    QString cislo1, cislo2, nazev;
    bool oznacene = false;
    QStringList znacky;         // the marked items
    bool podleMaterialu = false;   // "Třídit podle": "Materiálu", else "Výrobků"
};

// The defaults: products of the stock year, issues from 30 days before it to its end.
ZadaniVydejeNaVyrobu VychoziVydejNaVyrobu(const QDate& den0101, const QDate& den3112);
// Empty, or why the entries select nothing sensible.
QString KontrolaVydejeNaVyrobu(const ZadaniVydejeNaVyrobu& z);
// VARSYMOBJ, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA, KC, FAKTURA, DATUM: by
// product then material, or by material then product.
void NactiVydejNaVyrobu(db::Transaction& tr, const ZadaniVydejeNaVyrobu& z, MemTable& radky);
// The report parameters after the template name and the firm's name.
QStringList ParametryVydejeNaVyrobu(const ZadaniVydejeNaVyrobu& z);

} // namespace stock

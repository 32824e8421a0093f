#pragma once
// A document filled from a product list for invoicing, without widgets: a
// ";"-separated text file whose first line holds the column titles, one of
// them "KORVAN" with the item number of each row (the last such column when
// several). Each product becomes one line of quantity 1; the rows are rebuilt
// with the document's invoice number and dates for the file saved beside the
// invoice.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::pohyb {

struct SeznamVyrobku {
    QString titulek;          // the first line cut before ";KORVAN"
    int korvan = -1;          // the position (from 0) of the column "KORVAN"
    QList<QStringList> radky; // the rows' values
};

// False with `chyba` for a file that cannot be read, is larger than a list
// can be, or has no column "KORVAN".
bool NactiSeznamVyrobku(const QString& soubor, SeznamVyrobku& s, QString& chyba);

// The item number of a row: one beginning with "P" loses all its blanks.
QString CisloVyrobku(const QString& hodnota);
// The order's variable symbol in a production order's description: the word
// after "VEVO", else the one after "BS"; empty without either.
QString VarSymZPopisuVyroby(const QString& popisVyr);
// The line's description by the kind of product: "K" a dwelling container,
// "P" its accessories; empty for another.
QString PopisVyrobku(const QString& cislo);
// The rebuilt row: fields 0 … k-1, with 1, 3 and 13 the document's invoice,
// date and due date, every "," a ".", joined by ";".
QString PrestavenyRadek(const QStringList& pole, int korvan, const QString& faktura, const QDate& datum,
                        const QDate& datSplat);

// Every row of the list rebuilt so (the title line first).
QStringList PrestavenySeznam(const SeznamVyrobku& s, const QString& faktura, const QDate& datum, const QDate& datSplat);
// The rebuilt list of a written document into the folder of the product
// lists (made when missing) as "SV_" + the document's number + ".csv", lines
// ending with CR LF in UTF-8. False with `chyba`; the path written in `soubor`.
bool UlozSeznamVyrobku(const QString& slozka, const QString& cislo, const QStringList& radky, QString& soubor,
                       QString& chyba);

// A product with its card in warehouse `sklad` and the production order made
// for it: ZUST (0 without a card), ZAKAZKA, POPISVYR; `nalezen` false for an
// item number S010 lacks.
struct Vyrobek {
    bool nalezen = false;
    bool karta = false;
    Currency zust;
    QVariant zakazka;
    QString popisVyr;
};
Vyrobek NactiVyrobek(db::Transaction& tr, int sklad, const QString& cislo);

} // namespace stock::pohyb

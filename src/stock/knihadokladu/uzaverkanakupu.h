#pragma once
// The purchase closing of the stock document book, without widgets: the new
// receipts (heads of kind NA with BF '9') revalue the stock cards of every
// group of items they touch to one average unit value of the group; the
// differences go into one price-difference document, and the receipts are
// marked processed. One piece of work for the runner; its question goes
// through the caller's TDotazyUkonu.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::uzaverkanakupu {

// What the closing takes from the settings and the login.
struct NastaveniUzaverky {
    QString skupina;          // the item column that groups the items (checked by ChybaSkupiny)
    Currency minimum;         // the smallest card difference that is booked
    QString dp;               // the movement type of the price-difference document
    int kniha = 0;            // the book of the document number series "SD"
    QDate datum;              // the entry date
    int cu = 0, uzel = 0;
    Currency dph1, dph2, dph3;
    QString stred, anal, vykon;   // the cost centre, analytics and performance of the lines
    qint64 zakazka = 0;
};

// Why the group column cannot be used (empty when it can): none given, or
// not a column of the item table (a name from the settings never reaches a
// statement unchecked).
QString ChybaSkupiny(db::Transaction& tr, const QString& skupina);

// The outcome: the receipts marked, the document written (0 none) and its lines.
struct VysledekUzaverky {
    int prijemek = 0;
    qint64 doklad = 0;
    int radku = 0;
};

// The closing as one piece of work. Refused without a new receipt, or when
// the user does not confirm "Opravdu provést přepočet průměrných cen ?".
TUkonKnihy UkonUzaverkyNakupu(const NastaveniUzaverky& n, TDotazyUkonu& dotazy, VysledekUzaverky& vysledek);

// The user's message after the closing.
QString TextUzaverky(const VysledekUzaverky& v);

// The closing by item average prices: every item of the new receipts gets
// the average acquisition price of its stock over all warehouses
// (S010.PrumCena1; a tyre bought from a consignment supplier with its
// recycling fee), the receipt lines whose price is off it by more than 20 %
// are listed, and each step goes into the log.
struct NastaveniPrumCen {
    int zpusRecPri = 0;         // 21: the tyres carry the recycling fee per kilogram
    Currency sazbaRPneuKg;
};

// The lines of the receipts whose price is off the average by more than 20 %
// (Sklad, Cislo, Nazev, Popis, MJ, Cena, PrumCena, Proc, Doklad, DP, Datum, Faktura).
void PripravRozdily(MemTable& t);

struct VysledekPrumCen {
    QStringList protokol;       // the log's lines, each with its time stamp
    qint64 prvniPrijemka = 0;   // the receipt of the first line read (0: none read)
    int radku = 0;              // the receipt lines read
    QStringList polozky;        // the items whose price was written, in that order
    std::shared_ptr<MemTable> rozdily;
};

// One time-stamped line of the log ("dd.MM.yyyy hh:mm:ss:zzz - text").
void ZapisProtokol(const QString& text, QStringList& protokol);
// The log file of the run: "uzav_nakupu_" + the first receipt's number + ".txt" in `slozka`.
QString SouborProtokolu(const QString& slozka, qint64 prvniPrijemka);

// The closing as one piece of work. Refused when the user does not confirm
// "Opravdu provést přepočet průměrných cen ?", and, when no price was
// written, with the result text (nothing stays written: the receipts keep waiting).
TUkonKnihy UkonUzaverkyPrumCen(const NastaveniPrumCen& n, TDotazyUkonu& dotazy, VysledekPrumCen& vysledek);

// The result text after a closing that wrote prices.
QString TextUzaverkyPrumCen(const VysledekPrumCen& v);

} // namespace stock::uzaverkanakupu

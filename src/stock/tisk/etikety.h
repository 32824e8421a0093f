#pragma once
// Shelf labels of one item for a label printer, in the two printer languages
// the shops use: EPL (older Eltron/Zebra desktop printers) and ZPL. The
// service builds the label's lines from the item, its suppliers' type marks
// and its location; the print layer sends them as one raw job to the label
// queue and says why nothing was printed when it was not.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

class MemTable;
namespace db { class Transaction; }

namespace stock {

// What one shelf label shows.
struct UdajeEtikety {
    QString cislo;                 // the item's number (also the Code 39 barcode)
    QString popis;                 // the item's description
    std::array<QString, 4> znacky; // the type marks of the suppliers B, W, E, P
    QString poloha;                // the location in warehouse 1
    QString cena, cenaD;           // prices without and with VAT, formatted
    QString text;                  // the installation's fixed line
};

// The most labels one job prints; a larger count prints this many.
inline constexpr int MaxEtiket = 100;
// The most labels a document line asks for by its quantity; a larger whole
// quantity (a line of 50 000 screws) asks for one.
inline constexpr int MaxEtiketRadku = 9999;

// The four supplier numbers of the marks B, W, E, P from the installation's
// setting (numbers separated by commas, semicolons or blanks; missing ones 0).
std::array<int, 4> DodavateleEtiket(const QString& nastaveni);

// The label data of an item; an unknown item gives empty texts.
UdajeEtikety NactiUdajeEtikety(db::Transaction& tr, const QString& cislo, const std::array<int, 4>& dodavatele,
                               const QString& text);

// The 19 EPL lines and the 20 ZPL lines of `pocet` labels (at most MaxEtiket).
QStringList RadkyEPL(const UdajeEtikety& u, int pocet);
QStringList RadkyZPL(const UdajeEtikety& u, int pocet);
// The EPL job: every line ends with CR LF. The ZPL job: the lines joined with
// CR LF. Both in Windows-1250.
QByteArray DataEPL(const QStringList& radky);
QByteArray DataZPL(const QStringList& radky);

// The label queue of a port setting: 2 and 3 the queues LPT2 and LPT3, any
// other value below 70 LPT1, above 70 the Zebra printer's name; exactly 70
// names no queue (empty).
QString FrontaEtiket(int portTiskCK, const QString& zebra);

// The count typed by the user: a whole number 0 to 10^6 (above MaxEtiket it is
// cut later); -1 for anything else.
int PocetEtiket(const QString& text);

// The label rows of stock document `doklad` (TiskEtiketDok): one row a line
// of a stock item (kind below "5"), in line order, with the line's and the
// item's fields and POCET, the labels of the row: for pieces, pairs and
// packages the quantity when it is whole (else 1), for other units 1, and 1
// for every row when `jedenNaPolozku`. `sazby` are the VAT rates of the types
// "1", "2" and "8". `radky` is redefined; rows it refuses are left out.
void NaplnEtiketyDokladu(db::Transaction& tr, qint64 doklad, bool jedenNaPolozku, const std::array<double, 3>& sazby,
                         MemTable& radky);

// Prints `pocet` labels of item `cis` in EPL (TiskEtiket1) or ZPL
// (TiskEtiket2) into the workstation's label queue. A count below 1 prints
// nothing. Empty when the job was handed over, else the reason in Czech.
QString TiskEtiket1(const QString& cis, int pocet);
QString TiskEtiket2(const QString& cis, int pocet);

} // namespace stock

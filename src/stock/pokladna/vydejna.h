#pragma once
// The issue notes of a dispensary (a canteen's or a works' issue desk) read
// from its CSV file into the desk's stock: each issue note a cash sale of
// movement type "56" with its lines and its row of takings in the open cash
// statement. Nothing here shows or commits anything.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>
#include "platform/currency.h"

class MemTable;
struct TTransakceKnihy;

namespace stock::vydejna {

// One line of the file that names an item.
struct RadekVydejny {
    int radekSouboru = 0;   // the line of the file, the column names being line 1
    QString vydejka, cislo;
    QDateTime datum;
    Currency mnozstvi, cenaMJ, cena;   // the prices with VAT
};

// The lines of the file as NactiSouborCSV read it (the columns Vydejka,
// Cislo, Datum, Mnozstvi, CenaMJ and Cena by name in any letter case; a line
// without an item number is skipped). Every value is checked before anything
// is written: false with `chyba` naming the line and the value that is no
// date, quantity or price, or that is beyond any real sale.
bool RadkyVydejny(MemTable& t, std::vector<RadekVydejny>& radky, QString& chyba);

// The dispensary's file into `t`: line 1 the column names, each further line
// a row of texts of at most 300 characters (delimited as VezmiPoleCSV reads
// them; Windows-1250, or UTF-8 with its byte-order mark). False when the
// file cannot be read; a file of names only gives an empty table.
bool NactiSouborVydejny(const QString& soubor, MemTable& t);

// Where the dispensary's goods are issued from and booked to.
struct NastaveniVydejny {
    int sklad = 201;
    QString stred = QStringLiteral("17");
    // The firm's rates of the VAT kinds 1, 2 and 8 of an item (TH002.DPH1 … DPH3).
    Currency dph1, dph2, dph3;
};

struct VysledekVydejny {
    int64_t vypis = 0;   // the open statement the takings went to
    int doklady = 0;
};

// The piece of work: consecutive lines of one Vydejka become one document
// numbered from "SD" (reserved) with a cash receipt number from "PH"
// (reserved), its lines priced from the price with VAT by the document rules
// and its takings in the open statement ("PD", not reserved). An item number
// that is no item refuses the whole file (TOdmitnutiUkonu naming it and its line).
void ZapisVydejky(TTransakceKnihy& t, const std::vector<RadekVydejny>& radky, const NastaveniVydejny& n,
                  VysledekVydejny& v);

// The file's name once read, so that it is not read twice: the extension
// ".csv" (any case) becomes ".txt", the folder and the name stay as they are;
// a name without it gets ".txt" appended.
QString NazevPoNacteni(const QString& soubor);

} // namespace stock::vydejna

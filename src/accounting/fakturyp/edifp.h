#pragma once
// Received invoices from EDI invoice files (fixed-position records SYS, HDR,
// HDD, LIN, SUM, the layout the issued-invoice EDI export writes), without
// widgets: the files read and checked whole before anything is written, then
// each invoice written through the book's own invoice write in the runner's
// transaction, with the history "Import faktury z EDI".
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>
#include "accounting/fakturyp/sluzbafp.h"
#include "platform/currency.h"

class MemTable;
struct TTransakceKnihy;

namespace fp {

struct RadekEDI {
    QString cislo, popis;
    Currency kcbd, sazba;
};

struct FakturaEDI {
    QString soubor;              // the file it came from, for the messages
    int radekSouboru = 0;        // its HDR's line in the file
    QDate datVyst, datDPH, datSplat;
    QString formaUhr;            // "H" cash, else "P"
    QString cisloObj, ico, dic, cisloUctu, smer, ksym, mena;
    int64_t varSym = 0, specSym = 0;
    QString nazev, nazev2, ulice, misto, psc;
    std::vector<RadekEDI> radky;
    Currency kcbd0, kcbd1, kcbd2, kcdph1, kcdph2, sazba1, sazba2, kcnd, celkem;
};

// What one file holds: its invoices (each complete, with its SUM), the lines
// read after the last SUM left out.
struct SouborEDI {
    std::vector<FakturaEDI> faktury;
    bool neuplna = false;        // records of an invoice without its SUM at the end
    int radekNeuplne = 0;        // the line of that invoice's HDR
};

// Reads the lines of one file named `soubor`. A record cut short, a date that
// is no date, an amount or rate that is no number or beyond any invoice's
// amount refuse the file: nothing, with `chyba` the message naming the line.
// A SYS record of another message type ends the reading of the file.
std::optional<SouborEDI> PrectiEDI(const QStringList& radky, const QString& soubor, QString& chyba);

// The firm's values the write takes.
struct ParametryEDI {
    int kniha = 1;
    Currency dph1, dph2;         // the first reduced and the standard rate: "315" and "310"
    int cu = 0;
    bool platceDPH = true;
    TridySazeb tridy;            // the rate classes of the VAT types
};

// The VAT type of an imported line by its rate.
QString TypDPHRadkuEDI(Currency sazba, const ParametryEDI& p);

// Writes the invoices, in the order given, each under the next number of the
// book's series; the numbers written. Refused (nothing written) when an
// invoice is in the book already or twice in the files (the same supplier's
// IČO, variable symbol and total), when the series has no number left, or
// when a foreign currency has no rate on or before the VAT date.
std::vector<int64_t> ZapisFakturyEDI(TTransakceKnihy& t, const std::vector<FakturaEDI>& faktury, const ParametryEDI& p);

inline const QString textEDIZadna = QStringLiteral("Při importu z EDI nebyly zapsány žádné faktury !");
inline const QString textEDISelhal = QStringLiteral("Načtené faktury EDI se nepodařilo zapsat !");
inline const QString textEDIHistorie = QStringLiteral("Import faktury z EDI");

} // namespace fp

namespace fp {

// The lines of an EDI file: in the encoding its byte-order mark names, else
// in Windows-1250. False, with `chyba` the message, when it cannot be read
// or is larger than any EDI file of invoices.
bool NactiSouborEDI(const QString& cesta, QStringList& radky, QString& chyba);
// The name the file takes once its invoices are written: its extension
// replaced by ".bak"; empty for a file whose extension is ".bak" already.
QString JmenoZalohyEDI(const QString& cesta);

} // namespace fp

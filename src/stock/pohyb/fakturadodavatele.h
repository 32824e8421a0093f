#pragma once
// A supplier's invoice file read for a receipt: the definition's field map
// (S126), the invoices of a delimited text or XML file with their lines, the
// supplier's items matched to our own by barcode or short code, and the
// price of a line taken over at the document's rate. Nothing here writes:
// the receipt takes the lines and is written as any other.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Database; }
namespace stock::ceniky { struct TDefiniceCeniku; }

namespace stock::pohyb {

// One row of a definition's field map as S126 keeps it.
struct RadekMapyFaktury {
    QString udajC, udajD, uzelN, klic;
};

// What the map says of one keyword: the name of the value in the file (a
// column title, an element or attribute), the element it must stand under
// (empty: any), its column in a delimited file (1-based, 0 none), its option.
struct PoleFaktury {
    QString nazev, uzel, volba;
    int sloupec = 0;
};

struct MapaFaktury {
    QMap<QString, PoleFaktury> pole;              // by keyword ("FAKTURA", "MNOZ" ...)
    QString maskaData = QStringLiteral("DD.MM.YYYY");
    QString textPol1;                             // TEXTPOL's option, upper case (the head's CisPol1)
    bool ma(const QString& klic) const { return pole.contains(klic); }
    PoleFaktury vezmi(const QString& klic) const { return pole.value(klic); }
};

// The map of the rows in their order: names upper-cased, a keyword given
// twice takes its last row. "FAKTURA" without a parent names the element
// that both starts an invoice and holds its number.
MapaFaktury MapaFakturyZRadku(const QList<RadekMapyFaktury>& radky);
// The supplier's active definitions of received invoices (S125 of type 3),
// with their maps, in the order stored.
std::vector<stock::ceniky::TDefiniceCeniku> DefiniceFakturDodavatele(db::Database& d, const QString& dodavatel);
// The map a definition holds.
MapaFaktury MapaDefinice(const stock::ceniky::TDefiniceCeniku& d);
// The map of definition `cisDef` read from S126.
MapaFaktury NactiMapuFaktury(db::Database& d, qint64 cisDef);

struct HlavaFaktury {
    QString varSym, puvDoklad, dodList, objednavka, mena;
    QDate datVyst, datSplat, datSplat2;
    Currency faktCelk, faktCelk2, kcBD, kcDPH, skonProc, kcCelk;
};

struct RadekFaktury {
    QString varSym;
    int radek = 0;
    QString cislo = QStringLiteral("###"), nazev, popis, mj = QStringLiteral("ks"), sk = QStringLiteral("30"),
            druh = QStringLiteral("1"), typD = QStringLiteral("2");
    Currency mnoz, cena, cenaPHE;
    QString poznamka2;
    int znacka = 1;   // 1 no own item matched, 0 matched
    QString carKod, carKod1;
    int evidX = 0;    // -1 when the line names the buyer's order
    QString varSymObj;
};

struct NactenaFaktura {
    HlavaFaktury hlava;
    QList<RadekFaktury> radky;
};

// An own item found for a line.
struct KandidatFaktury {
    QString cislo, nazev, popis, mj, sk, druh, typD, carKod, jk;
};
// The own items of a barcode (`jk` false) or of a short code, in the order found.
using HledaniPolozekFaktury = std::function<QList<KandidatFaktury>(const QString& kod, bool jk)>;
// The look-ups in the item master, the barcodes in S112 when `carKodyS112`.
HledaniPolozekFaktury HledaniVDatabazi(db::Database& d, bool carKodyS112);

// What a file gave: the invoices in the order met, or the faults found (each
// naming its line); with any fault the file gives no invoice.
struct VysledekFaktury {
    QList<NactenaFaktura> faktury;
    QStringList chyby;
};

// The lines of a delimited file: `csvHead` the line of the column titles (0
// or beyond the file: none), `csvData` the first line of data.
VysledekFaktury CtiFakturyCSV(const QStringList& radky, const MapaFaktury& mapa, int csvHead, int csvData,
                              const HledaniPolozekFaktury& hledej);
// An XML file's text; `utf16` reads text without a byte-order mark as UTF-16.
VysledekFaktury CtiFakturyXML(const QByteArray& data, const MapaFaktury& mapa, bool utf16,
                              const HledaniPolozekFaktury& hledej);
// A file by its extension: "CSV" or "XML" (any other reads nothing). A file
// too large or not text is a fault.
VysledekFaktury NactiSouborFaktury(const QString& soubor, const MapaFaktury& mapa, int csvHead, int csvData,
                                   const HledaniPolozekFaktury& hledej);
// The largest file read (16 MiB).
inline constexpr qint64 kMaxSouborFaktury = qint64(16) * 1024 * 1024;

// A line's price in a foreign currency taken over: the price in the currency
// stays, the price in crowns at `kurz` rounded to `pocDm` decimals.
struct CenaVKurzu {
    Currency cena, cenaCM;
};
CenaVKurzu PrevedCenuKurzem(Currency cenaCM, Currency kurz, int pocDm);

// The date of a file's text by the mask; nothing when the text gives no date.
std::optional<QDate> DatumZFaktury(const QString& text, const QString& maska);

} // namespace stock::pohyb

#pragma once
// The writer of every payroll filing sent to an authority as XML: one element
// a line at the layout's indent, every text escaped, amounts with a decimal
// point, the file in the code page its layout declares (no byte-order mark)
// and written whole or not at all. Which layout, namespace and version a
// filing takes follows from a dated table by the month it reports on, so a
// summary of an older month keeps the layout of its time. No widgets.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>
#include "platform/currency.h"

namespace podani {

// One layout of a filing, valid for the months from `od` to `po` (yyyymm).
struct Rozvrzeni {
    QString druh;           // "PVPOJ", "JMHZ"
    int od = 0, po = 0;
    int rocnik = 0;         // the year that names the layout (2013, 2015, 2016, 2020, 2021, 2023, 2025, 2026)
    QString jmennyProstor;  // the root element's namespace
    QString verze;          // the version the document states
    QByteArray kodovaStranka = "CP1250";
    QString kodovani = QStringLiteral("windows-1250");   // as the declaration names it
};

// The known layouts of all filings, oldest first within a kind.
const std::vector<Rozvrzeni>& ZnameRozvrzeni();
// The layout of `druh` for the month; none before the first one and after the
// newest known one (a month the program does not know the layout of yet).
std::optional<Rozvrzeni> RozvrzeniProObdobi(const QString& druh, int obdobi);
// The message for a month no known layout covers.
QString ZpravaNeznameRozvrzeni(const QString& druh, int obdobi);

// An amount as authorities read it: a decimal point, no separators, no
// trailing zeros, no point for whole amounts.
QString Castka(Currency c);
// Text for an element's content or an attribute: the XML specials and
// control characters escaped.
QString Unik(const QString& text);

using Atributy = std::vector<std::pair<QString, QString>>;

class XmlZapisovac {
public:
    explicit XmlZapisovac(Rozvrzeni rozvrzeni);

    // "<nazev a="…">" on its own line; attribute values are escaped.
    void zacni(const QString& nazev, int odsazeni, const Atributy& atributy = {});
    void konec(const QString& nazev, int odsazeni);
    // "<nazev>text</nazev>": the text escaped.
    void text(const QString& nazev, int odsazeni, const QString& hodnota);
    void castka(const QString& nazev, int odsazeni, Currency c) { text(nazev, odsazeni, Castka(c)); }
    void cislo(const QString& nazev, int odsazeni, qint64 n) { text(nazev, odsazeni, QString::number(n)); }
    // "<nazev a="…" />"
    void prazdny(const QString& nazev, int odsazeni, const Atributy& atributy = {});

    const Rozvrzeni& rozvrzeni() const { return r_; }
    const QStringList& radky() const { return radky_; }
    // Characters the layout's code page cannot hold, each as "element: character";
    // they are written as character references, so nothing is lost.
    const QStringList& mimoKodovouStranku() const { return mimo_; }
    // The file's bytes: lines ended by CR LF, in the layout's code page.
    QByteArray bajty() const;
    // Writes the file beside a temporary name and renames it over `cesta` when
    // whole; false and why when it cannot: an old file of that name stays.
    bool zapis(const QString& cesta, QString* chyba = nullptr) const;

private:
    QString hodnota(const QString& kde, const QString& text);
    Rozvrzeni r_;
    QStringList radky_;
    QStringList mimo_;
};

// Writes bytes through a temporary name beside `cesta`, renamed when whole.
bool ZapisCely(const QByteArray& bajty, const QString& cesta, QString* chyba = nullptr);

}   // namespace podani

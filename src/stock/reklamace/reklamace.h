#pragma once
// The customer complaints of the complaints book (S025 head, S026 claimed
// goods): reading a complaint, the item picker's statement for a line's
// cell, the checks before a pre-sale complaint's goods move into the
// complaints warehouse, the search by goods, the age colours of the list and
// the writes (a complaint, its hand-over). No widgets, no commits: every
// write is a piece of work for the runner, in the caller's transactions.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::reklamace {

// The kinds of the kind choice, by index: "Z" warranty, "P" pre-sale, "S" service.
inline constexpr const char kTypy[] = "ZPS";

struct RadekReklamace {
    int sklad = 0;
    QString cislo, nazev, popis, mj, evCislo;
    QDate datZar;
    Currency mnoz = Currency::fromInt(1), cena, kc, porizNak, pcenaD;
};

struct HlavaReklamace {
    int64_t doklad = 0;
    QDateTime datum;
    QString typ = QStringLiteral("Z");
    QString nazev, nazev1, nazev2, ulice, misto, psc, telefon, mobil, email;
    QDate datProd;
    QString dokladProd, cisloRekl, nazevServ, telServis, zpusVyr, text, poznamka, zpusVyrText;
    int64_t dokladS = 0, dokladN = 0;
    QDateTime datPred;
    int uzel = 0, cu = 0;
    // unsettled while no hand-over is stamped (a date before 1900 counts as none)
    bool vyrizena() const { return datPred.isValid() && datPred.date() >= QDate(1900, 1, 1); }
};

struct Reklamace {
    HlavaReklamace hlava;
    std::vector<RadekReklamace> radky;
};

// The complaint and its lines as stored; an empty head (doklad 0) when it is not there.
Reklamace NactiReklamaci(db::Transaction& tr, int64_t doklad);
// The number a new complaint shows (series "RE" of the user's complaint book, not reserved).
int64_t NavrhCislaReklamace(db::Transaction& tr);

// The settlement methods of the choice: the setting split at commas.
QStringList ZpusobyVyrizeni(const QString& nastaveni);

// The item picker over the stock cards for a line's cell: only the columns
// CISLO, NAZEV and POPIS pick (anything else gives nothing). The typed text,
// upper-cased, is searched as its start, or containing the rest after an
// asterisk; the description always containing. The text is bound as :HLEDANY,
// the line's warehouse as :SKLAD (when it has one); the local warehouses are
// taken only as whole numbers.
struct DotazVyberu {
    QString dotaz;
    QVariantMap parametry;
    QString hledany;      // the text bound
    bool obsahuje = false;
};
std::optional<DotazVyberu> DotazPolozky(const QString& sloupec, const QString& text, int sklad, const QString& mistniSklady);
// A line filled from a chosen stock card: warehouse, item, name, description,
// unit, quantity 1 and the card's sales price; serial number and warranty kept.
void NaplnRadek(RadekReklamace& r, const QVariantMap& karta);

// The age of an unsettled complaint on the list: the received date drawn
// yellow once today is more than 19 days after it, red more than 24.
enum class Stari { Bezne, Zlute, Cervene };
Stari StariReklamace(const QDateTime& datum, const QDateTime& datPred, const QDate& dnes);

// Why the goods of a pre-sale complaint cannot move into the complaints
// warehouse `skladRekl`: none set, no line, or the first line's goods lie
// there already. Empty when they can.
QString KontrolaPrevodu(const Reklamace& r, int skladRekl);

// The complaint numbers whose goods' name or description contains `nazev` (upper-cased).
QStringList NajdiPodleZbozi(db::Transaction& tr, const QString& nazev);

// The checks before a write: a date received, texts that fit their columns,
// quantities and prices in range. Empty when it may be written.
QString KontrolaReklamace(const Reklamace& r);

// A new complaint or a correction: the number of series "RE" reserved for a
// new one, the head rewritten, the lines with a description renumbered 1, 2 …
struct ZapisReklamace {
    Reklamace reklamace;
    bool nova = true;
    int kniha = 1;
    int cu = 0;
    int uzel = 0;
};
TUkonKnihy UkonZapisu(std::shared_ptr<ZapisReklamace> z);

// The hand-over of an unsettled complaint stamped at `kdy`; a complaint
// settled meanwhile elsewhere refuses with its date.
TUkonKnihy UkonPredani(int64_t doklad, const QDateTime& kdy);
QString ZpravaVyrizene(const HlavaReklamace& h);

// The overview of complaints as asked: the received dates (both needed), the
// hand-over dates (for "Všechny vybrané"), the numbers, the customer and the
// service firm containing the texts, the warranty days. Each line of a
// complaint's goods is a row, with its complaint's head.
struct ZadaniPrehledu {
    enum Druh { Nevyrizene, NevyrizeneZaruky, VsechnyVybrane };
    enum Trideni { PodleCisla, PodleData, PodleZakaznika, PodleServisu, PodleZbozi };
    int druh = Nevyrizene;
    int trideni = PodleCisla;
    QDate datum1, datum2, predano1, predano2;
    int64_t doklad1 = 0, doklad2 = 0;
    QString zakaznik, servis;
    int dny = 7;
    QDate dnes;
};
// The report's title by the kind asked.
QString NadpisPrehledu(const ZadaniPrehledu& z);
// The statement of the overview, every value bound.
struct DotazPrehledu {
    QString dotaz;
    QVariantMap parametry;
};
DotazPrehledu SestavPrehled(const ZadaniPrehledu& z);
// The rows of the overview as texts, as the report prints them.
void NactiPrehled(db::Transaction& tr, const ZadaniPrehledu& z, MemTable& tab);

// The text of a date and of a moment as the book shows them.
QString TextData(const QDate& d);
QString TextCasu(const QDateTime& d);
// A date as typed ("d.M.yyyy", "d.M." of the current year); empty text an
// invalid date with `ok`; nothing for anything else.
std::optional<QDate> CtiDatumReklamace(const QString& text);

} // namespace stock::reklamace

#pragma once
// The daily production report without widgets: one production day's lines
// read from V038 and written back as one piece of work. A day's write
// replaces the lines entered for that day (numbered 1..n in their order) and
// keeps what stock documents recorded in them; the rows the stock documents
// wrote for their own lines (kit sales) are not the day's and stay as they are.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace dennivyroba {

struct RadekDne {
    int64_t id = 0;          // the row it was read from, 0 a new line
    int sklad = 1;
    QString cislo, nazev, popis, mj;
    Currency mnoz, mnozPrev, prumCS;
    int64_t zakazka = 0;
    int64_t dokladMat = 0, dokladVyr = 0;
    int zpusobSM = 1;
    QString evCislo, vyrPostup;
    int radek = 0;           // the order the line was entered in (RADEK once written)
    int64_t objem1 = 0;      // the item's volume in thousandths, 0 when it has a finer fraction
};

struct Den {
    QDate datum;
    std::vector<RadekDne> radky;
    int64_t dokladMat = 0;   // the material issue of the day, when one took it
};

// The lines entered for the day `datum`, in their order.
Den NactiDen(db::Transaction& tr, const QDate& datum);

// The item's texts and price for a line typed by its number: none when no item has it.
std::optional<RadekDne> Polozka(db::Transaction& tr, const QString& cislo);

// The item lookup of a line by the text typed into its number, name or
// description (`sloupec` "CISLO", "NAZEV", "POPIS"): the picker's select
// (:S the upper-cased text) and its search text. A leading "*" searches
// inside the column, as the description always does.
struct HledaniPolozky {
    QString dotaz, text;
};
HledaniPolozky DotazPolozky(const QString& sloupec, const QString& text);

// The routings the item's bill of materials names (distinct, not empty).
QStringList PostupyPolozky(db::Transaction& tr, const QString& cislo);

// The volume of an item (S010.OBJEM) as the volume sort compares it.
int64_t Objem1(Currency objem);
// The lines in the volume sort (by name, volume and the order they were
// entered in), or back in the order they were entered in.
void SeradRadky(std::vector<RadekDne>& radky, bool podleObjemu);

// A quantity typed into a line: the message, empty when it is a number the
// table holds (below 10^12 either way).
QString KontrolaMnozstvi(const QString& text, Currency& mnoz);

// The fill of a new day from open order lines: the orders `klice` of the
// received orders (S041, S042) or of the issued ones (S043, S044).
struct PlneniDne {
    bool prijate = true;
    QStringList klice;
    int sklMat = 1;          // the store of material
    int skladKusov = 0;      // 1 or more: a component's own store counts
};
// A line the available material cut down, or one of its components.
struct Redukce {
    int poradi = 0, radek = 0;   // the day's line (from 1) and 1 the line, 2.. its components
    QString cislo, nazev, popis, mj;
    Currency mnoz, zustSkut;     // asked for; what the stock has (for the line: what it allows)
    int sklad = 0;               // the store it was checked in
    int64_t zakazka = 0;         // the order of the day's line
};
// Adds to the day the open quantities of the orders' lines not yet reported
// for them on any day, then cuts every line of the day to what the first
// level of its bill of materials allows from the stock (a component needed
// by two lines is shared: the second sees what the first left), drops the
// lines left with nothing, sorts them by name and description and numbers
// them. Gives the cut lines and components.
std::vector<Redukce> NaplnZObjednavek(db::Transaction& tr, const PlneniDne& p, Den& den);
// The reduction list as the text of its title, and as the rows of the
// not-in-stock list (the fields of S099 and DOKLAD, RADEK: the day's line
// and 1 the line, 2.. its components).
QString TextRedukci(const std::vector<Redukce>& r, const QStringList& klice);
QString TitulekRedukci(const QStringList& klice);
void SeznamRedukci(const std::vector<Redukce>& r, MemTable& tab);

// The choice of the overview of daily production ("Přehled denní výroby"):
// the period, the ranges (a range whose first value is empty is no
// condition; without its second value it is that one value), the start of
// the item's name, by days or by items, sorted by numbers or by names.
struct PrehledDne {
    QDate datum1, datum2;
    QString zakazka1, zakazka2, sklad1, sklad2, cislo1, cislo2, nazev;
    bool poPolozkach = false;
    bool podleNazvu = false;
};
// What a range or the period of the overview lacks: the message, empty when it can be read.
QString KontrolaPrehledu(const PrehledDne& p);
// The rows of a print: 1 the day `den`, 2 every day's rows not yet taken into
// stock, 3 the overview `p`.
void NactiTisk(db::Transaction& tr, int druh, const QDate& den, const PrehledDne& p, MemTable& tab);
// The material of the day's products from their bills of materials (one
// level, or all when the material is written off in full), by name.
void NactiMaterialDne(db::Transaction& tr, const QDate& den, bool cely, MemTable& tab);

struct ZapisDne {
    Den den;
    bool zObjednavekPrijatych = false;   // the order lines learn what was reported of them
    bool zakazky = false;    // jobs are entered: a line without one writes 0
    bool dalsiRok = false;
};

// The write of the day as one piece of work.
TUkonKnihy UkonZapisuDne(std::shared_ptr<const ZapisDne> z);

} // namespace dennivyroba

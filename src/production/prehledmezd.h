#pragma once
// "Přehled mezd" of the production orders without widgets: the wages of the
// chosen orders by the items of a wage-item set (VC09), per order one
// quantity and one amount column for each of the set's first 30 items and the
// total over all its items; the record of the outputs (V048) that keeps the
// wages from being paid twice; the workbook of the overview.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace prehledmezd {

// The item columns an overview shows.
inline constexpr int SloupcuPolozek = 30;

struct Sestava {
    int cislo = 0;
    QString popis;
    QStringList polozky;   // VC05 numbers, in the set's order
};
// The sets by number.
std::vector<Sestava> Sestavy(db::Transaction& tr);
// The sets as the code-list picker offers them: number and description.
QString DotazSestav();
// A set's list of items: separated by commas or blanks.
QStringList PolozkySeznamu(const QString& seznam);

struct RadekPrehledu {
    QString cisloVP;
    int64_t zakazka = 0;
    Currency kcelk;
    std::vector<Currency> mnoz, kc;   // per set item up to the 30th
};
struct Prehled {
    Sestava sestava;
    QStringList popisy;   // the VC05 descriptions of the shown items
    std::vector<RadekPrehledu> radky;
};
// The overview of `prikazy` under set `sestava`: each line's quantity taken
// to hundredths and its amount (quantity × the wage item's price) rounded to
// hellers before summing; lines of items outside the set or not in VC05
// count nothing. Nothing when the set is not there or lists no item: an
// overview without a set is refused.
std::optional<Prehled> PrehledPoPrikazech(db::Transaction& tr, const QStringList& prikazy, int sestava);

// The wages of `prikazy` summed per wage item, by order (`souhrn` 1), by job
// (2) or in total (3, one "*"): every wage line (group "9") of an item in
// VC05, the set chosen restricting nothing; each line's amount rounded to
// hellers before the sum. Ordered by order or job, then item (numbers by value).
struct RadekPolozky {
    QString polozka;   // the order, the job or "*"
    QString cislo, nazev, popis;
    Currency mnoz, kc;
};
std::vector<RadekPolozky> MzdyPolozek(db::Transaction& tr, const QStringList& prikazy, int souhrn);
// The title of the first column of the sums of kind `souhrn`.
QString TitulekSouhrnu(int souhrn);
// The workbook of the sums: row 1 the grid's titles in red italic over
// columns as wide as the grid's, one row per sum from row 2 in blue, the
// quantity (with its decimals: hours are seldom whole) and the amount as
// numbers. Written whole or not at all.
bool UlozSesitPolozek(const std::vector<RadekPolozky>& radky, int souhrn, const QString& soubor, QString* chyba);

// The earlier outputs of kind `druh` ("V" shown, "E" workbook, "T" printed)
// of the orders under the set: order, date and user, one text each.
QStringList DrivejsiVystupy(db::Transaction& tr, const QStringList& prikazy, int sestava, const QString& druh);
// One record per order of an output of kind `druh`.
TVysledekUkonu ZapisV048(TProvadecUkonu& provadec, const QStringList& prikazy, int sestava, const QString& druh, int cu);

// A file name of a set's description: the characters a file name cannot hold left out.
QString JmenoSouboru(const QString& popis);
// The overview's workbook: A1 "Výrobní", A2 "číslo", B1 "Zakázka", C1
// "Celkem Kč", the items' descriptions over their "Množství" and "Kč"
// columns, one row per order from row 3. Written whole or not at all.
bool UlozSesit(const Prehled& p, const QString& soubor, QString* chyba);

} // namespace prehledmezd

#pragma once
// The analysis pages of the bill-of-materials book without widgets: the
// production data of an item (its bill exploded into materials through every
// level or into its direct components), compared with the explosion of a
// second item, written with the material issued for it into the per-user
// work rows P072 and read back summed by item; the list of materials or
// semi-products used in the bills or production orders of chosen groups,
// and the item column the page maintains (InfoA).
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "production/kusovnik.h"

namespace db { class Transaction; }
class MemTable;

namespace vyrobnipodklad {

// A row of the production data: the explosion's row with the compared
// quantity (`maMnoz2` once a comparison set it) and the issued amount.
struct RadekPodkladu {
    RadekRozpisu r;
    Currency mnoz2, kcVyd;
};

// The levels of "Rozpis na materiály" and of "Rozpis na polotovary".
inline constexpr int UrovniMaterialu = 10, UrovniPolotovaru = 1;

// `cislo` in quantity `mnoz` exploded through `urovni` levels without losses,
// sorted by TYP_PN, SKUP, PORADI, CISLO. Nothing is changed on a failure.
VysledekRozpisu Rozpis(TDataVyroby& data, const QString& cislo, Currency mnoz, int urovni,
                       std::vector<RadekPodkladu>& radky);
// The stock item of a number typed (its own spelling first, then in capitals); nothing when there is none.
std::optional<QString> CisloPolozky(db::Transaction& tr, const QString& cislo);
// The rows of a second explosion merged by (PORADI, CISLO), case-insensitive:
// a found row adds the compared quantity, a missing one is appended with
// quantity 0 and the compared quantity.
void Porovnej(std::vector<RadekPodkladu>& radky, const std::vector<RadekRozpisu>& druhe);
// A row the comparison draws in red.
inline bool Rozdil(const RadekPodkladu& r) { return r.r.Mnoz != r.mnoz2; }

// The item rows (those a comparison alone added left out) written into the user's P072 rows (those of before deleted),
// then what the stock's consumption documents issued on production order
// `cisloVP` since 1.1.2018 (the exploded item's number is its order's).
TVysledekUkonu ZapisDoP072(TProvadecUkonu& provadec, const std::vector<RadekPodkladu>& radky, const QString& cisloVP);
// The production order's material lines (every group but the wages, the
// line's quantity per product times the order's quantity, at the item's
// price, else its store-1 card price, else the card's last average) written
// into the user's P072 rows, then what was issued on the order.
TVysledekUkonu ZapisPrikazuDoP072(TProvadecUkonu& provadec, const QString& cisloVP);
// The user's P072 rows summed by item (planned and issued quantity and
// amount and their differences), items with something in any sum only.
void NactiPorovnani(db::Transaction& tr, MemTable& t);
// The production data as the prints read them.
void NaplnTisk(const std::vector<RadekPodkladu>& radky, MemTable& t);

// ---- the page "Materiál na výrobu"
// The groups of the selection ("A,B", "AB", empty: "1,3,A,B,C,D,E,F,G,H");
// nothing, with the message naming the character, when one is no group.
std::optional<QStringList> SkupinyVyberu(const QString& text, QString* zprava);
struct VyberMaterialu {
    QStringList skupiny;
    bool polotovary = false;         // "Polotovary" (S010 TYP1 "2"), else "Materiál" (TYP1 "1")
    bool podlePrikazu = false;       // the groups of the production orders' lines, else of the bills' lines
    QString cislo, nazev, popis;     // starting, starting, containing (any case)
};
// The items used in the chosen groups, by number: TYP1, CISLO, NAZEV, POPIS,
// MJ, CENA, STAT2, INFOA and the item's highest group among them (SKUP).
void NactiMaterial(db::Transaction& tr, const VyberMaterialu& v, MemTable& t);
// The one column the page maintains: the item's InfoA.
TVysledekUkonu ZapisInfoA(TProvadecUkonu& provadec, const QString& cislo, const QString& infoA);

} // namespace vyrobnipodklad

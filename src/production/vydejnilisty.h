#pragma once
// The issue lists and material summaries of the production orders without
// widgets: the lines of one material group of the chosen orders (one list per
// order or their sum "SOUHRN"), the orders that still have open lines of the
// group as a text, an earlier print of a list and its record (V049), and the
// summary of the orders' material by group and item.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace vydejnilisty {

// The group letters of the list in the order of the choice: "A" to "I", then "K" (no "J").
QChar PismenoSkupiny(int poradi);
// The record text of a printed list of a group.
QString TextTisku(QChar pismeno);

// The numbers joined by ", ", a line break before every eighth one after the first eight (the 9th, 17th …).
QString TextPrikazu(const QStringList& cisla);

// The orders of `prikazy` that still have open lines of group `skup`, by number.
QStringList PrikazySOtevrenymi(db::Transaction& tr, const QStringList& prikazy, QChar skup);

// An earlier print of the list: when and by whom (the first record found).
struct PredchoziTisk {
    QDateTime kdy;
    int cu = 0;
};
std::optional<PredchoziTisk> NajdiTisk(db::Transaction& tr, const QString& cisloVP, QChar pismeno);

struct RadekListu {
    QString cisloVP, cislo, nazev, popis, mj, skup;
    int64_t zakazka = 0;
    Currency mnoz, mnozVyd, zbyva;
};
// The lines of group `skup` of the orders, per order and item, or per item with CISLOVP "SOUHRN".
std::vector<RadekListu> RadkyListu(db::Transaction& tr, const QStringList& prikazy, QChar skup, bool souhrn);
// The material of the orders by group and item, issued or not, of the groups `skupiny`, without empty items.
std::vector<RadekListu> SouhrnMaterialu(db::Transaction& tr, const QStringList& prikazy, const QString& skupiny);
// The groups of a summary print by the eighth character of its name: "1" with the group 3, else without.
QString SkupinySouhrnu(const QString& sestava);

// The record of a printed list: one V049 row per order, in one piece of work.
TUkonKnihy UkonZaznamuTisku(const QStringList& prikazy, QChar pismeno, int cu);

} // namespace vydejnilisty

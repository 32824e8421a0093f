#pragma once
// The printouts of received orders (S041/S042) on the stock service form's
// frame: the order itself (one or a comma list, in a print language), its
// confirmation, its state, the lines the stock can or cannot cover and the
// picking list summed per item. They read and write nothing else; what cannot
// be printed is told through the frame's answerer.
//
// Parameter lines from 12 on: 12 "TextFa" (the confirmation: the firm's
// confirmation text; the picking list of several orders: the list), 13-15 the
// name, phone and e-mail of the order's user (phone and e-mail the firm's when
// the user has none), 16 "FUHR", 17 the commercial register entry, 18 the
// premises, 19 "1" (the order's page number while it prints).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace stock {

class RamecTisku;

// The order numbers of `cis` (one number or a comma list): what is no whole
// positive number is left out, each number once, in the order given.
std::vector<int64_t> CislaObjednavek(const QString& cis);

// The print language of an order: "?" leaves it to the order — under the
// installation option of the language by country "PL" for Poland, "SK" for
// Slovakia, "CZ" for any other, else none; any other code as given.
QString JazykTiskuObjednavky(const QString& jazykTisk, const QString& zeme, bool dleZeme);

// The template key of the order print: TPROBJ01, the stock parameter of the
// printed prices appended (2: TPROBJ012), then "#" and the language.
QString SablonaObjednavky(int tiskCen, const QString& jazyk);

// "Přijatá objednávka" of `cis` (a number or a comma list), in `jazykTisk`.
void TiskObjP(RamecTisku& r, const QString& cis, int zpus, int pocet, const QString& jazykTisk);
// "Potvrzení objednávky" of order `cis` by template `rname`.
void TiskObjP2(RamecTisku& r, const QString& cis, int zpus, int pocet, const QString& rname, const QString& jazykTisk);
// "Stav objednávky" TPROBJ03: the lines with the balance of their cards.
void TiskObjP3(RamecTisku& r, const QString& cis, int zpus, int pocet);
// "Co je možno dodat" TPROBJ21: the open lines of dated, unsettled orders
// (of `cis` when given, of customer `odb` when given) that the balance of
// their card covers, each line compared alone with the whole balance.
// `sablona` another template of the same data (the address book's per customer).
void TiskObjP4(RamecTisku& r, const QString& cis, const QString& odb, int zpus, int pocet, const QString& sablona = {});
// "Co je nutno objednat" TPROBJ32: the open lines the balance does not cover.
void TiskObjP5(RamecTisku& r, const QString& cis, const QString& odb, int zpus, int pocet, const QString& sablona = {});
// "Výdejní list - souhrn objednávky" TPROBJ11: one row per item over the
// orders of `cis`, the ordered quantities summed, the earliest reservation.
void TiskObjPVL(RamecTisku& r, const QString& cis, int zpus, int pocet);

} // namespace stock

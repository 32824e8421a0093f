#pragma once
// The data work of the stock-card book: the warehouse lists that limit the
// card lists, the rows of the price, limit and location grids, the writes of
// what was typed into them (prices passed on to the item and its other cards
// by the stock setting), the deletion of empty cards, the display currency and
// the condition of the item-tree filter. No widgets; the book runs each write
// in the transaction its write routine gives.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <vector>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock {

// ---- warehouse lists

// Reads a list of warehouse numbers as the settings and the user write it:
// numbers and ranges ("1-3", "5..7") separated by commas or blanks. Anything
// else makes the whole list invalid: false, with the message for the user.
bool RozeberSeznamSkladu(const QString& text, QList<int>& sklady, QString& chyba);

// The condition limiting card rows to the warehouses by the stock setting of
// local warehouses (`mistni` 1: the setting's own list, 2: the workstation's
// list, other values: no limit). The numbers are bound as :SKL_n parameters.
// False (and the message) when the list is invalid; the condition then lets
// no card through, so that nothing of a warehouse the setting did not mean is shown.
bool PodminkaSkladuKaret(int mistni, const QString& mistniSklady, const QString& seznamSkladu2, QString& podminka,
                         QVariantMap& parametry, QString& chyba);

// ---- the grids of the pages

enum class StrankaKaret { Ceny, Limity, Poloha };

// The columns a page's grid reads from the cards.
QString SloupceStranky(StrankaKaret s);
// The columns the user may type into on the page, in their tab order.
QStringList SloupceOprav(StrankaKaret s);
// The change-log description of an edit on the page.
QString PopisOprav(StrankaKaret s);

// The statement of the page's rows: its columns of the cards, the conditions
// (joined by " where " and "   and "; empty ones and user conditions switched
// off with "#" left out) and the list's order where it names columns the page
// reads (the key otherwise).
QString DotazStranky(StrankaKaret s, const QStringList& podminky, const QString& poradi);

// What was typed into one card's row: the columns (upper case) and their new values.
struct OpravaKarty {
    int sklad = 0;
    QString cislo;
    QHash<QString, QVariant> hodnoty;
};

// The longest location a card keeps.
constexpr int MaxDelkaPolohy = 20;
// The message for the first location that a card cannot keep; empty when all fit.
QString KontrolaOprav(StrankaKaret s, const std::vector<OpravaKarty>& opravy);

// Writes the corrections of the page (bound values, only the page's columns).
// Prices are passed on by `sync`: above 1 also to the item, at 3 also to the
// item's cards in the other warehouses; the transaction carries the note of a
// price correction for the database's own logic while it writes.
void ZapisOpravyKaret(db::Transaction& tr, StrankaKaret s, const std::vector<OpravaKarty>& opravy, int sync, int cu);

// ---- deleting

// A card's key as the marks keep it: warehouse, "++", item number.
QString KlicKarty(int sklad, const QString& cislo);
bool RozlozKlicKarty(const QString& klic, int& sklad, QString& cislo);

// Deletes each of the cards that holds no opening state, turnover or pending
// movement; returns the keys of the cards deleted, in the order given.
QStringList ZrusPrazdneKarty(db::Transaction& tr, const QStringList& klice);

// ---- display currency

struct KurzMeny {
    QString kod;
    Currency kurz;
};
// The currencies with a rate other than 0, CZK left out, by code.
std::vector<KurzMeny> NactiKurzyMen(db::Transaction& tr);
// The entry of the currency list: the code, a blank and the rate in nine
// characters with four decimals and thousands grouping.
QString PolozkaMeny(const KurzMeny& k);
// The code and rate an entry of the list stands for; a rate that cannot be read is 1.
KurzMeny VolbaMeny(const QString& polozka);
// A price in CZK shown in the currency: divided by a positive rate other than
// 1 and rounded to hundredths; otherwise the price itself.
Currency CenaVMene(Currency cena, Currency kurz);

// ---- price with and without VAT

// The other selling price of a card from the one typed (`sloupec` PCENA or
// PCENAD); nothing when no amount holds it.
std::optional<Currency> DruhaCena(const QString& sloupec, Currency hodnota, const QString& typD);

// ---- the item-tree filter

// A node of the selected path, the selected node first, then its ancestors up to the root.
struct UzelCesty {
    int uroven = 0;
    QString text;
};

// The condition of the list by the tree mode of the stock settings: 1 the
// cards of the items in the listed nodes; 2 the item columns named per tree
// level equal to the node texts of the path; 3 the items linked to the listed
// nodes of the tree. Values are bound as :UZ_… parameters; column names must
// be plain identifiers. Empty when there is nothing to filter by.
// The texts are compared in the item's columns, each of which must be in `sloupcePolozek`;
// `sloupecCisla` is the list's item number the condition ties to.
QString PodminkaStromu(int zpusob, const QList<int>& uzly, const std::vector<UzelCesty>& cesta, const QStringList& klicV,
                       int stromID, const QSet<QString>& sloupcePolozek, QVariantMap& parametry,
                       const QString& sloupecCisla = QStringLiteral("A.Cislo"));
// The columns of the items' table.
QSet<QString> SloupcePolozek(db::Transaction& tr);
// The item trees, each as the tree list offers it: its number, a blank and its name, by number.
QStringList NactiStromyPolozek(db::Transaction& tr);

// ---- what the pages show beside the grids

// The limit history of the card `cislo` in warehouse `sklad`, newest first.
void NactiHistoriiLimitu(db::Transaction& tr, int sklad, const QString& cislo, MemTable& cil);
// The VAT type of the item, trimmed; empty when there is no such item.
QString NactiTypDPolozky(db::Transaction& tr, const QString& cislo);

}   // namespace stock

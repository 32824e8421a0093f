#pragma once
// The item search trees of the items book as data work: the key columns of
// the tree levels, a tree built from the items' key columns, the items of a
// node by their memberships (S053) or their key columns, and the memberships
// moved from a tree of key columns. No widgets, no messages: a question the
// work must ask goes through the caller's callback, the outcome says the rest.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include "books/provadecukonu.h"

namespace db { class Transaction; }

namespace stock::polozky {

// The item columns of the tree levels (top level first) from the stock
// setting: "," read as ";", each entry trimmed and cut to 40 characters, ten
// entries at most, empty ones kept in their place.
QStringList KlicoveUdaje(const QString& text);
// The index of the last non-empty entry (0 when none).
int PosledniKlic(const QStringList& klicV);

// The names language (2 characters) and the price code (3) of tree `strom`
// that the item editor shows while the tree is open; empty when none.
QPair<QString, QString> KodyStromu(db::Transaction& tr, int strom);

// A node of a path, from the top level down.
struct UzelStromu {
    int uzel = 0;
    int uroven = 0;
    QString nazev;
};

// The tree `strom` built anew from the distinct values of the key columns of
// all items, a node per non-empty trimmed value, numbered from strom × 1000 + 1,
// the order numbers of nodes of an unchanged level and name kept. Trees
// numbered 10 and above are refused (their numbers would reach 10000), and
// so are key columns that are no columns of the items. `pocet` gets the
// number of nodes.
TUkonKnihy UkonVytvorStrom(int strom, const QStringList& klicV, std::shared_ptr<int> pocet);

// The answer to "already in another node": this item only, or this and all that follow.
enum class Odpoved { Ano, Ne, AnoVsem, NeVsem };

struct PridaniKUzlu {
    int strom = 0;
    int zpusob = 3;                 // 2 the key columns of the items, 3 the memberships
    QList<UzelStromu> cesta;         // the selected node's path, top level first, the node last
    QStringList polozky;            // the item numbers (marks)
    QStringList klicV;              // mode 2: the key columns of the levels
    // Mode 3: asked with the question's text for an item that sits in another
    // node already; unset, every such item keeps its other memberships.
    std::function<Odpoved(const QString&)> zeptej;
};
// Adds the items to the node: mode 2 writes the path's names into the key
// columns Info1 … InfoA (in their column order) and the node into UzelV;
// mode 3 writes one membership row per node of the path with the item's next
// order number. An item added twice stays once; a first membership in the
// top-level node "NEZA" goes when the item is added outside it.
TUkonKnihy UkonPridejKUzlu(PridaniKUzlu p);
// Mode 3: removes the items' whole membership that holds node `uzel`.
TUkonKnihy UkonOdeberZUzlu(int strom, int uzel, const QStringList& polozky);
// Mode 3: item `cislo` becomes an index item of node `uzel` (order number 0).
TUkonKnihy UkonIndexPolozky(int strom, int uzel, int uroven, const QString& cislo);
// Every node of a tree of key columns (each with its path, in display order)
// turned into first memberships of the items whose key columns match the
// path; the tree's earlier memberships go.
TUkonKnihy UkonPrevodNaClenstvi(int strom, const QStringList& klicV, const QList<QList<UzelStromu>>& uzly,
                               std::shared_ptr<int> pocet);

} // namespace stock::polozky

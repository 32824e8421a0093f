#pragma once
// Item search trees: named hierarchies of nodes (SC14 the trees, a node table
// such as SC15 their nodes) read and written as a list of nodes in tree order
// (a node before its children, siblings in their order).
#include <QList>
#include <QString>
#include "books/provadecukonu.h"

namespace db { class Transaction; class Database; }
struct TTransakceKnihy;

namespace stock::stromy {

struct Uzel {
    int uroven = 0;     // 0 on the top level
    int uzelNad = 0;    // the parent's number, 0 on the top level
    int uzel = 0;       // the node's number (1 to 9999)
    QString nazev;
    int poradi = 0;     // the order among its siblings, as written
};

// The nodes of tree `strom` of node table `tab` in tree order: on each level
// the children of the parent ordered by Poradi, then Uzel. Throws for a table
// name that is no table name and for database errors.
QList<Uzel> NactiUzly(db::Transaction& tr, const QString& tab, int strom);

// A new node number from the node table's generator (taken at once, also when
// the tree is never written).
int NoveCisloUzlu(db::Transaction& tr, const QString& tab);

// The order numbers the nodes are written with: with `zPor` 1 a node keeps the
// stored number of a stored node of the same level and the same name (letter
// case aside); the others count on by 10 from 100, or from the highest stored
// number when that is above 100.
void CislujPoradi(QList<Uzel>& uzly, const QList<Uzel>& ulozene, int zPor);

// Replaces tree `strom` of `tab` by `uzly` (tree order) in the work's transaction.
void ZapisUzly(TTransakceKnihy& t, const QString& tab, int strom, QList<Uzel> uzly, int zPor);
// The same as one piece of work through the runner; a failure is recorded
// ("Při zápisu stromu došlo k chybě !") and the stored tree stays as it was.
TVysledekUkonu ZapisStrom(db::Database& data, const QString& tab, int strom, const QList<Uzel>& uzly, int zPor);

} // namespace stock::stromy

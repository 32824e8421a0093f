#pragma once
// The item trees of the stock module (search trees kept in a node table such
// as SC15) as the code-list window and the books show them beside a list. The
// routines belong to the stock module, which registers them at start-up; while
// nobody has, a tree panel stays empty and its buttons disabled.
#include <QString>

class QTreeWidget;

class SluzbyStromu {
public:
    virtual ~SluzbyStromu() = default;
    // Clears the view and fills it with tree `strom` of node table `tab`, the top node selected.
    virtual void NactiStrom(const QString& tab, QTreeWidget* tv, int strom) = 0;
    // Stores the view as tree `strom` in its own transaction; `zPor` 1 keeps the
    // order numbers of nodes that still exist. A failure is reported by the
    // routine itself and gives false, the stored tree unchanged.
    virtual bool ZapisStrom(const QString& tab, QTreeWidget* tv, int strom, int zPor) = 0;
    // Asks a name and adds a node beside the selected one.
    virtual void NovyUzel(const QString& tab, QTreeWidget* tv) = 0;
    // Asks a name and adds a node under the selected one.
    virtual void NovaPolU(const QString& tab, QTreeWidget* tv) = 0;
    // Deletes the selected node with its subtree after a question.
    virtual void ZrusPolU(QTreeWidget* tv) = 0;
};

// The stock module's routines (not owned); null takes them away again.
void NastavSluzbyStromu(SluzbyStromu* sluzby);
// The registered routines, or null.
SluzbyStromu* VratSluzbyStromu();

#pragma once
// The item search trees in a tree view: each node carries its own number
// (UzelRole) and its parent's number (UzelNadRole) as two integers, so a
// number is not bound to four digits.
#include <QString>
#include <Qt>
#include "books/stromy.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace stock {

inline constexpr int UzelRole = Qt::UserRole;
inline constexpr int UzelNadRole = Qt::UserRole + 1;

class SluzbyStromuSkladu : public SluzbyStromu {
public:
    void NactiStrom(const QString& tab, QTreeWidget* tv, int strom) override;
    bool ZapisStrom(const QString& tab, QTreeWidget* tv, int strom, int zPor) override;
    void NovyUzel(const QString& tab, QTreeWidget* tv) override;
    void NovaPolU(const QString& tab, QTreeWidget* tv) override;
    void ZrusPolU(QTreeWidget* tv) override;
};

// The numbers of the selected node and of every node below it, a node before
// its children, joined by ","; empty with nothing selected.
QString SeznamUzlu(QTreeWidget* tv);

// Registers the routines for the books' tree panels.
void RegistrujSluzbyStromu();

} // namespace stock

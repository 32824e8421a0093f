/*
 * Fills a tree widget from the stored nodes and writes it back as a whole. Between the two the
 * widget is the only working copy: adding or deleting a node changes nothing in the node table
 * until ZapisStrom runs. On saving, level and parent are derived from where an item hangs, and
 * only its own number and text are taken from the item. Exceptions from loading and from numbering
 * a new node are caught and logged here, so they do not reach the window.
 */
#include "stock/sluzby/stromyokno.h"
#include <QInputDialog>
#include <QTreeWidget>
#include <functional>
#include "books/dotazyoknem.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "stock/sluzby/stromy.h"

namespace stock {

namespace {

QTreeWidgetItem* novaPolozka(const QString& nazev, int uzel, int uzelNad)
{
    auto* i = new QTreeWidgetItem(QStringList{nazev});
    i->setData(0, UzelRole, uzel);
    i->setData(0, UzelNadRole, uzelNad);
    return i;
}

// Counts the ancestors: a top item gives 0, its grandchild 2.
int uroven(const QTreeWidgetItem* i)
{
    int u = 0;
    for (const QTreeWidgetItem* p = i->parent(); p; p = p->parent()) ++u;
    return u;
}

// Visits the item before its children, the order in which the nodes are saved and listed. The
// callback must not delete the item, whose children are read afterwards.
void projdi(QTreeWidgetItem* i, const std::function<void(QTreeWidgetItem*)>& f)
{
    f(i);
    for (int c = 0; c < i->childCount(); ++c) projdi(i->child(c), f);
}

// The name of a new node, asked; empty when the user cancels.
bool zeptejNazev(QTreeWidget* tv, const QString& titulek, QString& nazev)
{
    QInputDialog d(tv);
    d.setObjectName(QStringLiteral("NazevUzlu"));
    d.setWindowTitle(titulek);
    d.setLabelText(QStringLiteral("Zadej název"));
    d.setInputMode(QInputDialog::TextInput);
    if (SpustDialog(d) != QDialog::Accepted) return false;
    // Trimmed before the length is checked, so spaces around the name do not count towards the 40.
    nazev = d.textValue().trimmed();
    // The node table keeps 40 characters: a longer name is refused, not cut unseen.
    if (nazev.size() > 40) {
        TDotazyOknem().Oznameni(QStringLiteral("Název uzlu může mít nejvýše 40 znaků !"));
        return false;
    }
    return true;
}

// The number is taken when the node is made, not when the tree is saved, so that children can
// already refer to it.
int noveCislo(const QString& tab)
{
    return VCteniFirmy([&](db::Transaction& tr) { return stromy::NoveCisloUzlu(tr, tab); });
}

void pridej(const QString& tab, QTreeWidget* tv, bool podrizeny)
{
    // Null when nothing is selected; either kind of new node then lands on the top level.
    QTreeWidgetItem* vybrany = tv->currentItem();
    QString nazev;
    const bool ok = zeptejNazev(tv, podrizeny ? QStringLiteral("Nová položka uzlu") : QStringLiteral("Nový uzel"), nazev);
    if (ok) {
        // The item is created only once its number is there, so a failure leaves the tree as it
        // was.
        try {
            const int cislo = noveCislo(tab);
            // A child hangs under the selected node, a sibling under the selected node's parent.
            QTreeWidgetItem* rodic = podrizeny ? vybrany : (vybrany ? vybrany->parent() : nullptr);
            // A new top node carries its own number as its parent's: node 57 gets 57, and a child
            // 58 added under it also gets 57. Saving does not use this value.
            const int nad = rodic ? rodic->data(0, UzelRole).toInt() : cislo;
            QTreeWidgetItem* i = novaPolozka(nazev, cislo, nad);
            if (rodic) rodic->addChild(i);
            else tv->addTopLevelItem(i);
            tv->setCurrentItem(i);
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("Nový uzel stromu: ") + QString::fromUtf8(e.what()));
            TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
        }
    }
    tv->setFocus();
}

} // namespace

void SluzbyStromuSkladu::NactiStrom(const QString& tab, QTreeWidget* tv, int strom)
{
    tv->setUpdatesEnabled(false);
    tv->clear();
    QList<stromy::Uzel> uzly;
    // After a failure the list stays empty and the code runs on to the end, where updating of the
    // widget is switched on again.
    try {
        uzly = VCteniFirmy([&](db::Transaction& tr) { return stromy::NactiUzly(tr, tab, strom); });
    } catch (const std::exception& e) {
        // A list that keeps no tree (no tree columns) shows an empty panel; the log says why.
        ZapisLog(QStringLiteral("Strom ") + QString::number(strom) + QStringLiteral(" tabulky ") + tab
                 + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    // The nodes come in tree order: the last node of each level is the parent of the next level.
    QList<QTreeWidgetItem*> posledni;
    // The list holds the path to the node added last, one entry per level. With levels 0, 1, 2, 1
    // the fourth node drops the entries of levels 2 and 1 and hangs under the node of level 0.
    for (const stromy::Uzel& u : uzly) {
        QTreeWidgetItem* i = novaPolozka(u.nazev, u.uzel, u.uzelNad);
        while (posledni.size() > u.uroven) posledni.removeLast();
        if (posledni.isEmpty()) tv->addTopLevelItem(i);
        else posledni.last()->addChild(i);
        posledni.append(i);
    }
    tv->expandAll();
    tv->setUpdatesEnabled(true);
    if (tv->topLevelItemCount() > 0) tv->setCurrentItem(tv->topLevelItem(0));
}

// The order is passed as 0 because the numbering on writing sets it from the position in the list.
// When the write fails, the widget keeps its edits and the user can try again.
bool SluzbyStromuSkladu::ZapisStrom(const QString& tab, QTreeWidget* tv, int strom, int zPor)
{
    QList<stromy::Uzel> uzly;
    for (int t = 0; t < tv->topLevelItemCount(); ++t)
        projdi(tv->topLevelItem(t), [&](QTreeWidgetItem* i) {
            const QTreeWidgetItem* p = i->parent();
            uzly.append({uroven(i), p ? p->data(0, UzelRole).toInt() : 0, i->data(0, UzelRole).toInt(), i->text(0), 0});
        });
    const TVysledekUkonu v = stromy::ZapisStrom(DataModule1->pFIBDBData, tab, strom, uzly, zPor);
    if (!v) TDotazyOknem().Oznameni(v.zprava);
    return v.hotovo();
}

void SluzbyStromuSkladu::NovyUzel(const QString& tab, QTreeWidget* tv) { pridej(tab, tv, false); }

void SluzbyStromuSkladu::NovaPolU(const QString& tab, QTreeWidget* tv) { pridej(tab, tv, true); }

void SluzbyStromuSkladu::ZrusPolU(QTreeWidget* tv)
{
    QTreeWidgetItem* i = tv->currentItem();
    if (!i) return;
    if (!TDotazyOknem().Otazka(QStringLiteral("Opravdu vymazat položku \"") + i->text(0) + QStringLiteral("\" ?"), true))
        return;
    // Deleting the item takes it out of the widget together with everything below it.
    delete i;
}

// For node 12 with children 15 and 18 the result is "12,15,18".
QString SeznamUzlu(QTreeWidget* tv)
{
    QTreeWidgetItem* i = tv ? tv->currentItem() : nullptr;
    if (!i) return {};
    QStringList s;
    projdi(i, [&](QTreeWidgetItem* x) { s << QString::number(x->data(0, UzelRole).toInt()); });
    return s.join(QLatin1Char(','));
}

void RegistrujSluzbyStromu()
{
    // Registration passes a pointer, so the object is static and outlives this call; a repeated
    // call passes the same one.
    static SluzbyStromuSkladu sluzby;
    NastavSluzbyStromu(&sluzby);
}

} // namespace stock

// The pop-up menu of the entry's line grid: the selected cell copied to the
// clipboard or pasted from it, multiple selection and sorting by a title
// click switched on and off, and the lines' order as sorted fixed.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTableView>
#include <memory>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/journal/log.h"
#include "stock/objednavky/schrankaradku.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"

namespace {

struct NastrojeNR {
    QMenu* menu = nullptr;
    QAction *kopirovat = nullptr, *vlozit = nullptr, *vice = nullptr, *trideni = nullptr, *fixovat = nullptr;
    int sloupec = -1;   // the column under the pointer of an empty grid
};

void vlozNR(TFormS32& k, NastrojeNR& n)
{
    stock::objednavky::VlozSchrankuDoRadku(*k.FrameSF5->DBGridA2, k.pamet.S244, n.sloupec, QStringLiteral("TFormS32.mnuS244_VlozitClick"));
}

// The lines numbered as they are shown now, kept in that order from here on.
void zafixujNR(TFormS32& k)
{
    MemTable& t = k.pamet.S244;
    if (!t.isActive()) return;
    k.UkonciUpravuBunky();
    if (t.state() != MemTable::State::Browse && !t.Post()) t.Cancel();
    t.DisableControls();
    int n = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        t.FieldByName(QStringLiteral("POR2")).setAsInteger(++n);
        t.Post();
    }
    t.setIndexFieldNames(QStringLiteral("POR2"));
    t.First();
    t.EnableControls();
    // an editor opened on a line before the lines moved edits no line now
    k.FrameSF5->DBGridA2->reset();
    k.FrameSF5->tridPol = false;
}

} // namespace

void PridejNastrojeRadkuS32(TFormS32& k)
{
    TFrameSF5* f = k.FrameSF5;
    if (!f || !f->DBGridA2) return;
    QTableView* g = f->DBGridA2;
    auto n = std::make_shared<NastrojeNR>();
    n->menu = new QMenu(g);
    n->menu->setObjectName(QStringLiteral("PopupMenuS244"));
    auto akce = [&](const char* jmeno, const char* text) {
        QAction* a = n->menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(jmeno));
        return a;
    };
    n->kopirovat = akce("mnuS244_Kopirovat", "Kopírovat");
    n->vlozit = akce("mnuS244_Vlozit", "Vložit");
    n->menu->addSeparator();
    n->vice = akce("mnuS244_1", "Povolit označení více řádků");
    n->trideni = akce("mnuS244_Trideni", "Povolit třídění");
    n->fixovat = akce("mnuS244_Fixovat", "Zafixovat třídění položek");
    QObject::connect(n->kopirovat, &QAction::triggered, &k, [&k, n] {
        QTableView* gr = k.FrameSF5->DBGridA2;
        n->sloupec = -1;
        if (!k.pamet.S244.isActive() || !gr->currentIndex().isValid() || !gr->model()) return;
        // the text as the cell is edited: pasted back, it reads as the same value
        QApplication::clipboard()->setText(gr->model()->data(gr->currentIndex(), Qt::EditRole).toString());
    });
    QObject::connect(n->vlozit, &QAction::triggered, &k, [&k, n] { vlozNR(k, *n); });
    QObject::connect(n->vice, &QAction::triggered, &k, [g] {
        g->setSelectionMode(g->selectionMode() == QAbstractItemView::ExtendedSelection ? QAbstractItemView::SingleSelection
                                                                                        : QAbstractItemView::ExtendedSelection);
    });
    QObject::connect(n->trideni, &QAction::triggered, &k, [f] { f->tridPol = !f->tridPol; });
    QObject::connect(n->fixovat, &QAction::triggered, &k, [&k] { zafixujNR(k); });
    QObject::connect(n->menu, &QMenu::aboutToShow, &k, [&k, n, g, f] {
        n->vice->setText(g->selectionMode() == QAbstractItemView::ExtendedSelection ? QStringLiteral("Zakázat označení více řádků")
                                                                                     : QStringLiteral("Povolit označení více řádků"));
        n->trideni->setText(f->tridPol ? QStringLiteral("Zakázat třídění") : QStringLiteral("Povolit třídění"));
        const bool otevrene = k.pamet.S244.isActive();
        const bool zapis = otevrene && (k.bF2 || k.bF9);
        n->kopirovat->setEnabled(otevrene);
        n->vlozit->setEnabled(zapis);
        n->fixovat->setEnabled(zapis);
    });
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(g, &QWidget::customContextMenuRequested, &k, [n, g](const QPoint& kde) {
        const QModelIndex i = g->indexAt(kde);
        if (i.isValid()) g->setCurrentIndex(i);
        n->sloupec = i.isValid() ? i.column() : g->columnAt(kde.x());
        n->menu->popup(g->viewport()->mapToGlobal(kde));
    });
}

// The tools of an order's lines grid: its pop-up (the selected cell copied
// to the clipboard or pasted from it, multiple selection and sorting by a
// title click switched on and off) and the price recalculation in the
// order's own currency.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include "documents/obchod/framesf5.h"
#include "documents/ts003.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/journal/log.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/schrankaradku.h"

namespace {

QString txtN(const char* t) { return QString::fromUtf8(t); }

} // namespace

void TFormS31::postavNastrojeRadku()
{
    TFrameSF5* f = FrameSF5;
    QTableView* g = f->DBGridA2;
    PopupMenuS242 = new QMenu(g);
    PopupMenuS242->setObjectName(QStringLiteral("PopupMenuS242"));
    auto akce = [this](QAction*& a, const char* jmeno, const char* text, void (TFormS31::*klik)()) {
        a = PopupMenuS242->addAction(txtN(text));
        a->setObjectName(QLatin1String(jmeno));
        connect(a, &QAction::triggered, this, [this, klik] { (this->*klik)(); });
    };
    akce(mnuS242_Kopirovat, "mnuS242_Kopirovat", "Kopírovat", &TFormS31::mnuS242_KopirovatClick);
    akce(mnuS242_Vlozit, "mnuS242_Vlozit", "Vložit", &TFormS31::mnuS242_VlozitClick);
    PopupMenuS242->addSeparator();
    akce(mnuS242_1, "mnuS242_1", "Povolit označení více řádků", &TFormS31::mnuS242_1Click);
    akce(mnuS242_Trideni, "mnuS242_Trideni", "Povolit třídění", &TFormS31::mnuS242_TrideniClick);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in the viewport's coordinates, as the grid's cells.
    connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& kde) {
        const QModelIndex i = g->indexAt(kde);
        if (i.isValid()) g->setCurrentIndex(i);
        // An empty grid has no cell: the column under the pointer is the one meant.
        sloupecNabidky_ = i.isValid() ? i.column() : g->columnAt(kde.x());
        PopupMenuS242Popup();
        PopupMenuS242->popup(g->viewport()->mapToGlobal(kde));
    });
    // The order's currency goes into the recalculation and comes back from it.
    f->btnB4->disconnect();
    connect(f->btnB4, &QPushButton::clicked, this, [this] { FrameSF5btnB4Click(); });
}

void TFormS31::PopupMenuS242Popup()
{
    QTableView* g = FrameSF5->DBGridA2;
    mnuS242_1->setText(g->selectionMode() == QAbstractItemView::ExtendedSelection ? txtN("Zakázat označení více řádků")
                                                                                   : txtN("Povolit označení více řádků"));
    mnuS242_Trideni->setText(FrameSF5->tridPol ? txtN("Zakázat třídění") : txtN("Povolit třídění"));
    const bool otevrene = pamet.S242.isActive();
    mnuS242_Kopirovat->setEnabled(otevrene);
    mnuS242_Vlozit->setEnabled(otevrene);
}

void TFormS31::mnuS242_KopirovatClick()
{
    QTableView* g = FrameSF5->DBGridA2;
    MemTable& t = pamet.S242;
    const QModelIndex i = g->currentIndex();
    if (!t.isActive() || !i.isValid() || !g->model()) return;
    sloupecNabidky_ = -1;
    // The text as the cell is edited: pasted back, it reads as the same value.
    QApplication::clipboard()->setText(g->model()->data(i, Qt::EditRole).toString());
}

void TFormS31::mnuS242_VlozitClick()
{
    stock::objednavky::VlozSchrankuDoRadku(*FrameSF5->DBGridA2, pamet.S242, sloupecNabidky_, QStringLiteral("TFormS31.mnuS242_VlozitClick"));
}

void TFormS31::mnuS242_1Click()
{
    QTableView* g = FrameSF5->DBGridA2;
    g->setSelectionMode(g->selectionMode() == QAbstractItemView::ExtendedSelection ? QAbstractItemView::SingleSelection
                                                                                    : QAbstractItemView::ExtendedSelection);
}

void TFormS31::mnuS242_TrideniClick() { FrameSF5->tridPol = !FrameSF5->tridPol; }

void TFormS31::FrameSF5btnB4Click()
{
    MemTable& h = pamet.S241;
    TS003Rec& s = stav.S003;
    if (h.isActive() && !h.IsEmpty() && h.hasField(QStringLiteral("MENA")))
        s.Mena = h.FieldByName(QStringLiteral("MENA")).AsString().trimmed().left(3);
    FrameSF5->btnB4Click();
    if (!h.isActive() || h.IsEmpty() || !h.hasField(QStringLiteral("MENA"))) return;
    const QString mena = s.Mena.str().trimmed();
    if (h.FieldByName(QStringLiteral("MENA")).AsString().trimmed() == mena) return;
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QStringLiteral("MENA")).setAsString(mena);
    h.Post();
    FrameSF5->ObnovEditHlavicky();
}

// The tree panel of a book: showing and hiding it, the three search options,
// the view of rows placed in no node, renaming and moving nodes, and the
// switch between browsing the tree and editing it. The descendant fills the
// tree, reacts to the chosen node and saves the tree.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "books/formh90.h"
#include "books/pravidlatabulek.h"

namespace {

// The two heights also serve as the switch between the modes: tlacitkaStromu shows the node
// buttons when the height it gets is greater than this one, so 68 hides them and 192 shows them.
constexpr int vyskaVolebStromu = 68;    // the button panel with the three options only
constexpr int vyskaUpravStromu = 192;   // ... with the node buttons

// The tree widget of a book: keys released and drops are handed to the book.
class StromKnihy : public QTreeWidget {
public:
    StromKnihy(TFormH90* kniha, QWidget* parent) : QTreeWidget(parent), kniha_(kniha) {}

protected:
    // The book acts on the node that is current at the release, after the view has already handled
    // the press of the same key.
    void keyReleaseEvent(QKeyEvent* e) override
    {
        kniha_->TreeView1KeyUp(e->key(), e->modifiers());
        QTreeWidget::keyReleaseEvent(e);
    }
    void startDrag(Qt::DropActions akce) override
    {
        // The dragged node is noted before the base call, because that call runs the whole drag
        // and returns when it is over; the drag-over and drop handlers read startNode in the
        // meantime.
        kniha_->startNode = currentItem();
        QTreeWidget::startDrag(akce);
    }
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        // The base handler is not called, so the book's test alone decides whether the pointer
        // shows an allowed drop.
        if (kniha_->TreeView1DragOver(itemAt(e->position().toPoint()))) e->acceptProposedAction();
        else e->ignore();
    }
    void dropEvent(QDropEvent* e) override
    {
        QTreeWidgetItem* cil = itemAt(e->position().toPoint());
        // The target is tested again at the release. A drop on the empty area below the nodes
        // gives a null target and is refused here.
        if (!kniha_->TreeView1DragOver(cil)) {
            e->ignore();
            return;
        }
        kniha_->TreeView1DragDrop(cil);
        // The book has already moved the node itself, so the drop reports no move. With a move
        // action the view would remove the dragged rows when the drag ends, and the node would be
        // lost.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
    }

private:
    TFormH90* kniha_;
};

}   // namespace

// Builds the panel at the first need and does nothing on later calls, so the methods below call it
// before they touch a widget of the panel. SkryjStrom comes second because it returns early while
// TreeView1 is null.
void TFormH90::PripravStrom()
{
    if (TreeView1) return;
    postavStrom();
    SkryjStrom();
}

// Runs once, behind the TreeView1 test in PripravStrom; a second run would put another panel and
// another set of connections beside the first.
void TFormH90::postavStrom()
{
    // The tree goes left of the list, beside it in the list's row.
    PanelH32 = new QFrame(PanelH31);
    PanelH32->setObjectName(QStringLiteral("PanelH32"));
    PanelH32->setFixedWidth(250);
    auto* l = new QVBoxLayout(PanelH32);
    l->setContentsMargins(2, 2, 2, 2);
    ComboBoxStrom = new QComboBox(PanelH32);
    ComboBoxStrom->setObjectName(QStringLiteral("ComboBoxStrom"));
    l->addWidget(ComboBoxStrom);
    TreeView1 = new StromKnihy(this, PanelH32);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setStyleSheet(QStringLiteral("QTreeWidget { color: blue; }"));
    TreeView1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    TreeView1->setExpandsOnDoubleClick(false);
    // Browsing allows no dragging. OpravyStromu turns it on and ZrusOpravyStromu turns it off
    // again.
    TreeView1->setDragDropMode(QAbstractItemView::NoDragDrop);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(TreeView1, 1);
    PanelH33 = new QFrame(PanelH32);
    PanelH33->setObjectName(QStringLiteral("PanelH33"));
    auto* l3 = new QVBoxLayout(PanelH33);
    l3->setContentsMargins(0, 0, 0, 0);
    // The options, and the buttons made further down, stand in the panel in the order of these
    // calls.
    auto volba = [&](const QString& text, const char* jmeno) {
        auto* c = new QCheckBox(text, PanelH33);
        c->setObjectName(QLatin1String(jmeno));
        l3->addWidget(c);
        return c;
    };
    CheckBoxVyhledavat = volba(QStringLiteral("Vyhledávat položky"), "CheckBoxVyhledavat");
    CheckBoxVyhledUzel = volba(QStringLiteral("Vyhledávat uzel"), "CheckBoxVyhledUzel");
    CheckBoxNezarazene = volba(QStringLiteral("Zobrazit nezařazené"), "CheckBoxNezarazene");
    auto tlac = [&](const QString& text, const char* jmeno) {
        auto* b = new QPushButton(text, PanelH33);
        b->setObjectName(QLatin1String(jmeno));
        l3->addWidget(b);
        return b;
    };
    btnNovyUzel = tlac(QStringLiteral("Nový uzel"), "btnNovyUzel");
    btnNovaPolU = tlac(QStringLiteral("Nová položka"), "btnNovaPolU");
    btnZrusPolU = tlac(QStringLiteral("Vymazat položku"), "btnZrusPolU");
    btnUlozStrom = tlac(QStringLiteral("Uložit změny"), "btnUlozStrom");
    l->addWidget(PanelH33);
    mnuTV1 = new QMenu(this);
    QAction* a1 = mnuTV1->addAction(QStringLiteral("Opravy stromu (Shift-F9)"));
    a1->setObjectName(QStringLiteral("mnuTV1_1"));
    QAction* a2 = mnuTV1->addAction(QStringLiteral("Vytvořit strom podle nastavení"));
    a2->setObjectName(QStringLiteral("mnuTV1_2"));
    QAction* a3 = mnuTV1->addAction(QStringLiteral("Ukončit opravy bez uložení změn"));
    a3->setObjectName(QStringLiteral("mnuTV_3"));
    connect(a1, &QAction::triggered, this, [this] { OpravyStromu(); });
    connect(a3, &QAction::triggered, this, [this] { ZrusOpravyStromu(); });
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mnuTV1->popup(TreeView1->viewport()->mapToGlobal(p)); });
    if (auto* radek = qobject_cast<QHBoxLayout*>(PanelH31->layout())) radek->insertWidget(0, PanelH32);

    // Each change of the current node restarts this timer, so a quick run through the tree ends in
    // one call of TreeView1Change. With changes at 0, 60 and 120 ms the call comes at about 220
    // ms, for the node current then, which is null when the tree has been emptied.
    casovacStromu_ = new QTimer(this);
    casovacStromu_->setSingleShot(true);
    casovacStromu_->setInterval(100);
    connect(casovacStromu_, &QTimer::timeout, this, [this] {
        if (TreeView1Change) TreeView1Change(TreeView1->currentItem());
    });
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { casovacStromu_->start(); });
    // This signal also comes when code changes a node, for instance its flags in OpravyStromu. The
    // editingTV test lets a change count as a rename just after an editor was opened by the double
    // click below.
    connect(TreeView1, &QTreeWidget::itemChanged, this, [this] {
        // A caption was renamed.
        if (editingTV) {
            editingTV = false;
            btnUlozStrom->setEnabled(true);
        }
    });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        if (i && (i->flags() & Qt::ItemIsEditable)) editingTV = true;
    });
    // The options use clicked, which setChecked does not send. The handlers can therefore uncheck
    // each other without running one another, and code that wants the effect of a click has to
    // call the handler itself.
    connect(CheckBoxVyhledavat, &QCheckBox::clicked, this, [this] { CheckBoxVyhledavatClick(); });
    connect(CheckBoxVyhledUzel, &QCheckBox::clicked, this, [this] { CheckBoxVyhledUzelClick(); });
    connect(CheckBoxNezarazene, &QCheckBox::clicked, this, [this] { CheckBoxNezarazeneClick(); });
    // This signal also comes when code fills the box or changes its choice, so stromID follows
    // then as well.
    connect(ComboBoxStrom, &QComboBox::currentIndexChanged, this, [this] { ComboBoxStromChange(); });
}

// The two arguments are independent: zapnout enables the three node buttons, vyska decides whether
// they are seen. The save button is just shown or hidden here; whether it is enabled depends on
// unsaved changes and is set where those arise or are dropped.
void TFormH90::tlacitkaStromu(bool zapnout, int vyska)
{
    for (QPushButton* b : {btnNovyUzel, btnNovaPolU, btnZrusPolU}) {
        b->setEnabled(zapnout);
        b->setVisible(vyska > vyskaVolebStromu);
    }
    btnUlozStrom->setVisible(vyska > vyskaVolebStromu);
    PanelH33->setFixedHeight(vyska);
}

void TFormH90::SkryjStrom()
{
    editingTV = false;
    if (!TreeView1) return;   // not made yet: nothing shown
    PanelH32->hide();
    TreeView1->clear();
    tlacitkaStromu(false, vyskaVolebStromu);
    btnUlozStrom->setEnabled(false);
    CheckBoxVyhledavat->setChecked(false);
    // Unchecking from code runs no click handler, so f5editW3 and the open list stay as they are.
    CheckBoxVyhledUzel->setChecked(false);
    editingTV = false;
}

// Shows the panel in its browsing state. No nodes are filled in here, although SkryjStrom has
// emptied the tree, so the filling is a separate step.
void TFormH90::UkazStrom()
{
    PripravStrom();
    PanelH32->show();
    tlacitkaStromu(false, vyskaVolebStromu);
    CheckBoxVyhledavat->setChecked(false);
    CheckBoxVyhledUzel->setChecked(false);
}

void TFormH90::OpravyStromu()
{
    PripravStrom();
    CheckBoxVyhledavat->setChecked(false);
    CheckBoxVyhledUzel->setChecked(false);
    tlacitkaStromu(true, vyskaUpravStromu);
    TreeView1->setDragDropMode(QAbstractItemView::InternalMove);
    // The flag is added to the nodes present now, beside the flags they already have; a node added
    // later has to get it on its own.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) (*it)->setFlags((*it)->flags() | Qt::ItemIsEditable);
}

// Leaves the editing mode without reading the tree again: nodes moved or renamed meanwhile stay so
// in the widget, and just the save button is disabled.
void TFormH90::ZrusOpravyStromu()
{
    PripravStrom();
    tlacitkaStromu(false, vyskaVolebStromu);
    btnUlozStrom->setEnabled(false);
    TreeView1->setDragDropMode(QAbstractItemView::NoDragDrop);
    TreeView1->setFocus();
    // An empty tree has nothing to search by, so the option goes off and is disabled. With nodes
    // it is checked, and its handler is called by hand because setChecked sends no click.
    const bool uzly = TreeView1->topLevelItemCount() > 0;
    CheckBoxVyhledavat->setEnabled(uzly);
    CheckBoxVyhledavat->setChecked(uzly);
    if (uzly) CheckBoxVyhledavatClick();
}

// Checked, the option leaves the work to TreeView1Change for the current node. Unchecked, it drops
// the tree's condition f5editW3 and reopens the list without it.
void TFormH90::CheckBoxVyhledavatClick()
{
    PripravStrom();
    if (CheckBoxVyhledavat->isChecked()) {
        tlacitkaStromu(false, vyskaVolebStromu);
        CheckBoxVyhledUzel->setChecked(false);
        CheckBoxNezarazene->setChecked(false);
        if (TreeView1Change) TreeView1Change(TreeView1->currentItem());
    } else {
        f5editW3.clear();
        OpenDS1();
    }
    // Focus goes to the tree only while it can be seen and the list page, index 0, is in front.
    if (PanelH32->isVisible() && PageControl1->currentIndex() == 0) TreeView1->setFocus();
}

void TFormH90::CheckBoxVyhledUzelClick()
{
    PripravStrom();
    // Unlike the other two options, unchecking this one neither clears f5editW3 nor reopens the
    // list.
    if (!CheckBoxVyhledUzel->isChecked()) return;
    tlacitkaStromu(false, vyskaVolebStromu);
    CheckBoxVyhledavat->setChecked(false);
    CheckBoxNezarazene->setChecked(false);
    if (TreeView1Change) TreeView1Change(TreeView1->currentItem());
    if (PanelH32->isVisible() && PageControl1->currentIndex() == 0) TreeView1->setFocus();
}

void TFormH90::CheckBoxNezarazeneClick()
{
    PripravStrom();
    if (CheckBoxNezarazene->isChecked()) {
        tlacitkaStromu(false, vyskaVolebStromu);
        CheckBoxVyhledavat->setChecked(false);
        CheckBoxVyhledUzel->setChecked(false);
        // The node handler runs before the rule's condition is stored, so whatever it leaves in
        // f5editW3 is replaced when the table has such a rule. Without a rule the list is not
        // reopened here.
        if (TreeView1Change) TreeView1Change(TreeView1->currentItem());
        // The rows in no node of the tree, by the rule of the book's table.
        if (const auto& mimo = PravidlaTabulky(Tabulka.str()).mimoStrom) {
            f5editW3 = mimo(stromID);
            OpenDS1();
        }
    } else {
        f5editW3.clear();
        OpenDS1();
    }
}

void TFormH90::ComboBoxStromChange()
{
    PripravStrom();
    const QString t = ComboBoxStrom->currentText();
    bool ok = false;
    // The number of the tree is the text before the first space: an entry "12 Sklad" gives 12. An
    // empty choice or one with no leading number gives 0.
    const int id = t.section(QLatin1Char(' '), 0, 0).toInt(&ok);
    stromID = ok ? id : 0;
}

void TFormH90::TreeView1KeyUp(int klavesa, Qt::KeyboardModifiers modifikatory)
{
    if (editingTV || modifikatory != Qt::NoModifier || !TreeView1) return;
    QTreeWidgetItem* u = TreeView1->currentItem();
    if (!u) return;
    if (klavesa == Qt::Key_Right) {
        u->setExpanded(true);
    } else if (klavesa == Qt::Key_Left) {
        // Left closes an open node. On a leaf or a closed node it closes the parent instead, and
        // on such a node at the top level it does nothing.
        if (u->childCount() > 0 && u->isExpanded()) u->setExpanded(false);
        else if (u->parent()) u->parent()->setExpanded(false);
    }
}

bool TFormH90::TreeView1DragOver(QTreeWidgetItem* cil) const
{
    if (!cil || !startNode || cil == startNode) return false;
    auto poradi = [](QTreeWidgetItem* i) {
        return i->parent() ? i->parent()->indexOfChild(i) : i->treeWidget()->indexOfTopLevelItem(i);
    };
    return poradi(cil) != poradi(startNode);
}

void TFormH90::TreeView1DragDrop(QTreeWidgetItem* cil)
{
    if (!TreeView1DragOver(cil)) return;
    PripravStrom();
    // The node and its subtree move in front of the target, as its sibling.
    for (QTreeWidgetItem* p = cil; p; p = p->parent())
        if (p == startNode) return;   // not into its own subtree
    QTreeWidgetItem* uzel = startNode;
    // The node is taken out first and the target's index is read afterwards, so the removal cannot
    // shift it. In A, B, C, D, dropping A on C leaves B, C, D with C at 1, and the insertion at 1
    // gives B, A, C, D. Taking a node out does not delete it or its children.
    if (QTreeWidgetItem* rodic = uzel->parent()) rodic->removeChild(uzel);
    else TreeView1->takeTopLevelItem(TreeView1->indexOfTopLevelItem(uzel));
    if (QTreeWidgetItem* rodic = cil->parent()) rodic->insertChild(rodic->indexOfChild(cil), uzel);
    else TreeView1->insertTopLevelItem(TreeView1->indexOfTopLevelItem(cil), uzel);
    btnUlozStrom->setEnabled(true);
    // The drag is used up: TreeView1DragOver refuses while startNode is null.
    startNode = nullptr;
}

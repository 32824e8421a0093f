// The widgets of a book window, their signals, and the menu of sort orders.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include "platform/stranazalozky.h"
#include "platform/ui.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"

namespace {

// How long after the last drag of a column border the widths are stored.
constexpr int prodlevaUlozeniSirek = 2000;

// Keeps the action button of a book in step with its action menu: disabled,
// saying why, while the menu shows no item.
class StavAkci : public QObject {
public:
    // The menu is the parent, so the filter lives exactly as long as the menu it watches.
    StavAkci(QMenu* menu, QPushButton* tlacitko) : QObject(menu), tlacitko_(tlacitko) {}
    static void nastav(QMenu* menu, QPushButton* tlacitko)
    {
        if (!tlacitko) return;
        // isEmpty looks at visible actions, so a menu whose items are all hidden counts as empty
        // too.
        const bool ma = !menu->isEmpty();
        tlacitko->setEnabled(ma);
        tlacitko->setToolTip(ma ? QString() : QStringLiteral("Kniha nemá žádné akce"));
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // ActionChanged is needed beside adding and removing, because hiding or showing an item
        // changes the answer while the number of actions stays the same.
        if (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved || e->type() == QEvent::ActionChanged)
            if (auto* m = qobject_cast<QMenu*>(o)) nastav(m, tlacitko_);
        // The event goes on to the menu, which needs it for its own layout.
        return false;
    }

private:
    // The button belongs to a panel, not to the menu, and may be destroyed first. The pointer then
    // turns null and nastav returns without touching it.
    QPointer<QPushButton> tlacitko_;
};

}   // namespace

// Makes the widgets, the dataset and the model, and sets their starting state. It has to run
// before propojOkno, which connects these objects and needs the grid's selection model.
void TFormH90::postavOkno()
{
    setWindowTitle(QStringLiteral("Kniha"));
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    hlavni->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(25);
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(2, 0, 2, 0);
    btnPrvni = ui::Tlacitko(Panel1, p1, QStringLiteral("btnPrvni"), QStringLiteral("|<"));
    btnPredchozi = ui::Tlacitko(Panel1, p1, QStringLiteral("btnPredchozi"), QStringLiteral("<"));
    btnDalsi = ui::Tlacitko(Panel1, p1, QStringLiteral("btnDalsi"), QStringLiteral(">"));
    btnPosledni = ui::Tlacitko(Panel1, p1, QStringLiteral("btnPosledni"), QStringLiteral(">|"));
    btnNova = ui::Tlacitko(Panel1, p1, QStringLiteral("btnNova"), QStringLiteral("Nová    (F2)"));
    btnOpravit = ui::Tlacitko(Panel1, p1, QStringLiteral("btnOpravit"), QStringLiteral("Opravit  (F9)"));
    btnZapsat = ui::Tlacitko(Panel1, p1, QStringLiteral("btnZapsat"), QStringLiteral("Zapsat"));
    btnZrusit = ui::Tlacitko(Panel1, p1, QStringLiteral("btnZrusit"), QStringLiteral("Zrušit položku"));
    btnObnovit = ui::Tlacitko(Panel1, p1, QStringLiteral("btnObnovit"), QStringLiteral("Obnovit data"));
    btnZavrit = ui::Tlacitko(Panel1, p1, QStringLiteral("btnZavrit"), QStringLiteral("Zavřít knihu"));
    // The stretch keeps the buttons at the left and pushes the date and the tree button to the
    // right edge.
    p1->addStretch();
    DateTimePicker1 = new QDateEdit(Panel1);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    p1->addWidget(DateTimePicker1);
    // Shows or hides the tree panel (made when first shown).
    btnUkazStrom = new QPushButton(QStringLiteral("Strom"), Panel1);
    btnUkazStrom->setObjectName(QStringLiteral("btnUkazStrom"));
    // A click on this button leaves the keyboard focus where it was, in the list or in a field.
    btnUkazStrom->setFocusPolicy(Qt::NoFocus);
    btnUkazStrom->hide();
    p1->addWidget(btnUkazStrom);
    hlavni->addWidget(Panel1);

    auto* stred = new QHBoxLayout;
    stred->setSpacing(0);
    hlavni->addLayout(stred, 1);
    PageControl1 = new ZalozkyStran(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabList1 = new StranaZalozky;
    TabList1->setObjectName(QStringLiteral("TabList1"));
    TabList2 = new StranaZalozky;
    TabList2->setObjectName(QStringLiteral("TabList2"));
    // The order of the pages is relied on elsewhere: index 0 is the list, and the tree's options
    // test for it before they take the focus.
    PageControl1->addTab(TabList1, QStringLiteral("Seznam"));
    PageControl1->addTab(TabList2, QStringLiteral("Detail"));
    auto* l1 = new QVBoxLayout(TabList1);
    l1->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new QTableView(TabList1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // This height also decides how many rows are fetched: radkuNaObrazovce divides by it, so a
    // list 360 pixels high asks for 360 / 18 + 1 = 21 rows.
    DBGrid1->verticalHeader()->setDefaultSectionSize(18);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->installEventFilter(this);
    l1->addWidget(DBGrid1);
    stred->addWidget(PageControl1, 1);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedWidth(112);
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(2, 2, 2, 2);
    btnF3 = ui::Tlacitko(Panel2, p2, QStringLiteral("btnF3"), QStringLiteral("Hledej  (F3)"));
    btnF4 = ui::Tlacitko(Panel2, p2, QStringLiteral("btnF4"), QStringLiteral("Třídit     (F4)"));
    btnF5 = ui::Tlacitko(Panel2, p2, QStringLiteral("btnF5"), QStringLiteral("Filtr        (F5)"));
    CheckBoxF5zak = new QCheckBox(QStringLiteral("Základní ..."), Panel2);
    CheckBoxF5zak->setObjectName(QStringLiteral("CheckBoxF5zak"));
    p2->addWidget(CheckBoxF5zak);
    btnF6 = ui::Tlacitko(Panel2, p2, QStringLiteral("btnF6"), QStringLiteral("Tisk        (F6)"));
    btnCF8 = ui::Tlacitko(Panel2, p2, QStringLiteral("btnCF8"), QStringLiteral("Akce  (Ctrl-F8)"));
    btnSF3 = ui::Tlacitko(Panel2, p2, QStringLiteral("btnSF3"), QStringLiteral("Najdi další"));
    btnCF10 = ui::Tlacitko(Panel2, p2, QStringLiteral("btnCF10"), QStringLiteral("Nastavení"));
    // The book settings dialog comes later; until then the button says so and stays off.
    p2->addStretch();
    auto* zobrazit = new QLabel(QStringLiteral("Zobrazit"), Panel2);
    p2->addWidget(zobrazit);
    // The two radio buttons exclude each other because they share the parent Panel2. Neither is
    // checked here.
    rbVsechny = new QRadioButton(QStringLiteral("Všechny"), Panel2);
    rbOznacene = new QRadioButton(QStringLiteral("Označené"), Panel2);
    p2->addWidget(rbVsechny);
    p2->addWidget(rbOznacene);
    stred->addWidget(Panel2);

    // The "Moment" panel over the list is made when a search first shows it.
    MenuF4 = new QMenu(this);
    MenuF8 = new QMenu(this);
    // A book without actions offers no action button that does nothing: it is
    // enabled while the menu holds a shown item.
    MenuF8->installEventFilter(new StavAkci(MenuF8, btnCF8));
    // The filter hears only later changes, so the state for the still empty menu is set once by
    // hand.
    StavAkci::nastav(MenuF8, btnCF8);
    // The button opens this menu by itself, which is why propojOkno connects no click for it.
    btnF4->setMenu(MenuF4);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { if (!MenuF8->isEmpty()) MenuF8->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    // The order is fixed by dependence: the model reads the dataset and the grid shows the model.
    pFIBDataSet1 = new TSeznamKnihy(this);
    DataSource1 = new TSeznamKnihyModel(pFIBDataSet1, this);
    // With nothing marked the empty f5key answers at once, and no key has to be put together for
    // the row.
    DataSource1->oznacena = [this](int row) { return !f5key.isEmpty() && JeOznacena(klicRadku(row)); };
    // Setting the model gives the grid the selection model that propojOkno connects to. Another
    // model set later would bring a new selection model without that connection.
    DBGrid1->setModel(DataSource1);

    // sirkaZmenena restarts this timer at each change of a width by the user, so a drag of many
    // small steps is stored once, two seconds after the last step.
    casovacSirek_ = new QTimer(this);
    casovacSirek_->setObjectName(QStringLiteral("casovacSirek"));
    casovacSirek_->setSingleShot(true);
    casovacSirek_->setInterval(prodlevaUlozeniSirek);
}

// Runs once, after postavOkno. A second run would connect each lambda again, and one click would
// then act twice.
void TFormH90::propojOkno()
{
    connect(btnNova, &QPushButton::clicked, this, [this] { btnNovaClick(btnNova); });
    connect(btnOpravit, &QPushButton::clicked, this, [this] { btnOpravitClick(btnOpravit); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] {
        UkonciUpravuBunky();
        btnZapsatClick(btnZapsat);
    });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { btnZrusitClick(btnZrusit); });
    connect(btnObnovit, &QPushButton::clicked, this, [this] { btnObnovitClick(btnObnovit); });
    connect(btnZavrit, &QPushButton::clicked, this, [this] { btnZavritClick(btnZavrit); });
    connect(btnF3, &QPushButton::clicked, this, [this] { btnF3Click(btnF3); });
    connect(btnF6, &QPushButton::clicked, this, [this] { btnF6Click(btnF6); });
    connect(btnCF10, &QPushButton::clicked, this, [this] { btnCF10Click(btnCF10); });
    // The four movement buttons move the dataset and not the grid; the grid follows through
    // currentChanged, connected below.
    connect(btnPrvni, &QPushButton::clicked, this, [this] { pFIBDataSet1->First(); });
    connect(btnPredchozi, &QPushButton::clicked, this, [this] { pFIBDataSet1->Prior(); });
    connect(btnDalsi, &QPushButton::clicked, this, [this] { pFIBDataSet1->Next(); });
    connect(btnPosledni, &QPushButton::clicked, this, [this] {
        // The list is fetched in parts as it scrolls, so the rest is fetched before the last row
        // is worked out from the count. An empty list gives -1.
        pFIBDataSet1->FetchAll();
        pFIBDataSet1->setCurrent(pFIBDataSet1->RecordCount() - 1);
    });
    connect(CheckBoxF5zak, &QCheckBox::toggled, this, [this](bool on) {
        // toggled also comes when code sets the box. Nothing is reopened while the window is still
        // being made or when f5zak already has this value.
        if (!vytvoreno_ || f5zak == on) return;
        f5zak = on;
        // UlozKlice has to come before OpenDS1, which closes the dataset, and NastKlice after it,
        // once the new rows are there. Sorting by a column title keeps the same order.
        UlozKlice();
        OpenDS1();
        NastKlice();
    });
    // The signal comes after the page has changed, so a refusal has to switch back. Going from 0
    // to 1 and being refused sets page 0 again; that sends the signal once more, and
    // vracimStranku_ keeps the question from being asked a second time.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (vracimStranku_) return;
        if (!PageControl1Changing(i)) {
            vracimStranku_ = true;
            PageControl1->setCurrentIndex(predchoziStranka_);
            vracimStranku_ = false;
            return;
        }
        // Stored before PageControl1Change runs: if that switches the page again, the nested
        // signal stores the newer page, and this line does not overwrite it.
        predchoziStranka_ = i;
        PageControl1Change(i);
    });
    // With the order NAZEV, a plain click on the title of KOD sorts by KOD alone, while Shift
    // gives NAZEV,KOD.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        DBGrid1TitleClick(c, QApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
    // This comes for widths set by code as well; sirkaZmenena takes those over but starts no
    // storing while nastavujiSirky_ is up.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int c, int, int w) { sirkaZmenena(c, w); });
    connect(casovacSirek_, &QTimer::timeout, this, [this] {
        if (sirkyZmeneny_) UlozSirky();
    });
    // The dataset and the grid follow each other through this connection and the next one. Moving
    // to row 5 selects row 5 in the grid, which hands 5 back to the dataset; the circle ends
    // because vyberRadekVGridu leaves a grid alone that already stands on the row.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int row) {
        vyberRadekVGridu(row);
        UkazPozici1();
    });
    // Without a current row, as after a reset of the model, the index is invalid and the dataset
    // keeps its position.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { if (i.isValid()) pFIBDataSet1->setCurrent(i.row()); });
}

// Makes the label at the first call and returns the same one afterwards, so InfoPanel may be null
// until then. It is in no layout and starts hidden: the caller places and shows it.
QLabel* TFormH90::infoPanel()
{
    if (!InfoPanel) {
        InfoPanel = new QLabel(QStringLiteral("INFO"), this);
        InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
        InfoPanel->setStyleSheet(QStringLiteral("background:#87CEEB;color:red;padding:8px;"));
        InfoPanel->hide();
    }
    return InfoPanel;
}

// Can be called again when the orders change: clear drops the old items, and the menu is filled
// anew from what nactiPoradi has just read.
void TFormH90::NactiPoradiF4()
{
    nactiPoradi();
    MenuF4->clear();
    // The orders count from 1, so three of them use f4param[1] to f4param[3] and make mnuF4_1 to
    // mnuF4_3. With f4pocet at 0 the menu stays empty.
    for (int i = 1; i <= f4pocet; ++i) {
        QAction* a = MenuF4->addAction(f4param[i].Popis);
        a->setObjectName(QStringLiteral("mnuF4_%1").arg(i));
        // The number is captured by value, so each item keeps its own after the loop has moved on.
        connect(a, &QAction::triggered, this, [this, i] { mnuF4_Click(i); });
    }
}

QWidget* TFormH90::StrankaPozdeji(const QString& text)
{
    // The page has no parent yet. The caller takes it over, for example by adding it to a tab
    // widget, and has to delete it otherwise.
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* t = new QLabel(text, w);
    t->setObjectName(QStringLiteral("LabelPozdeji"));
    l->addWidget(t);
    l->addStretch();
    return w;
}

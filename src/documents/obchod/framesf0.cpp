#include "documents/obchod/framesf0.h"
#include "platform/ui.h"
#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/records/ts001.h"

// The frame's widgets as the designer laid them out: the head panel on top,
// the lines and the item picker in the middle, the status bar below and the
// command column on the right. Descendants place their head edits on PanelA1
// by position, as the designed form did.
namespace {

const QColor kSvetleZluta(255, 255, 225);
const QColor kPenezniZelena(192, 220, 192);

QLineEdit* edit(QWidget* parent, const QString& jmeno, int sirka)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(jmeno);
    e->setFixedWidth(sirka);
    return e;
}

void barvaPodkladu(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

} // namespace

TFrameSF0::TFrameSF0(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameSF0"));
    auto* hlavni = new QHBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    hlavni->setSpacing(2);
    PanelB1 = new QFrame(this);
    PanelB1->setObjectName(QStringLiteral("PanelB1"));
    PanelB2 = new QFrame(this);
    PanelB2->setObjectName(QStringLiteral("PanelB2"));
    PanelB2->setFixedWidth(190);
    hlavni->addWidget(PanelB1, 1);
    hlavni->addWidget(PanelB2);
    auto* b1 = new QVBoxLayout(PanelB1);
    b1->setContentsMargins(0, 0, 0, 0);
    b1->setSpacing(0);
    vytvorHlavicku();
    b1->addWidget(PanelA1);
    vytvorPolozky();
    b1->addWidget(PageControlA1, 1);
    StatusBarA1 = new QStatusBar(PanelB1);
    StatusBarA1->setObjectName(QStringLiteral("StatusBarA1"));
    StatusBarA1->setSizeGripEnabled(false);
    const int sirky[6] = {100, 130, 130, 180, 75, 120};
    for (int i = 0; i < 6; ++i) {
        statusPanely_[i] = new QLabel(StatusBarA1);
        statusPanely_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        statusPanely_[i]->setFixedWidth(sirky[i]);
        StatusBarA1->addWidget(statusPanely_[i]);
    }
    statusPanely_[4]->setText(QStringLiteral("Celkem Kč:"));
    b1->addWidget(StatusBarA1);
    vytvorPrikazy();
    TimerSF0 = new QTimer(this);
    TimerSF0->setObjectName(QStringLiteral("TimerSF0"));
    TimerSF0->setInterval(1500);
    TimerSF0->setSingleShot(true);
    pripojUdalosti();
}

TFrameSF0::~TFrameSF0()
{
    // The models watch the owner's buffers, which may go before the frame.
    if (DBGridA2) DBGridA2->setModel(nullptr);
    delete DataSourceA2;
    delete DataSourceP244;
}

void TFrameSF0::vytvorHlavicku()
{
    PanelA1 = new QFrame(PanelB1);
    PanelA1->setObjectName(QStringLiteral("PanelA1"));
    PanelA1->setFrameShape(QFrame::StyledPanel);
    PanelA1->setFixedHeight(40);
    LabelA01 = new QLabel(QStringLiteral("Kniha / číslo"), PanelA1);
    LabelA01->setObjectName(QStringLiteral("LabelA01"));
    LabelA01->setGeometry(8, 10, 90, 20);
    DBEditA01 = edit(PanelA1, QStringLiteral("DBEditA01"), 40);
    DBEditA01->move(100, 8);
    DBEditA01B = edit(PanelA1, QStringLiteral("DBEditA01B"), 100);
    DBEditA01B->move(144, 8);
    DBEditA01B->setReadOnly(true);
    DBEditA01B->setFocusPolicy(Qt::NoFocus);
    barvaPodkladu(DBEditA01B, kSvetleZluta);
}

void TFrameSF0::vytvorPolozky()
{
    PageControlA1 = new QTabWidget(PanelB1);
    PageControlA1->setObjectName(QStringLiteral("PageControlA1"));
    TabSheetA11 = new QWidget;
    TabSheetA11->setObjectName(QStringLiteral("TabSheetA11"));
    TabSheetA21 = new QWidget;
    TabSheetA21->setObjectName(QStringLiteral("TabSheetA21"));
    new QVBoxLayout(TabSheetA21);
    PageControlA1->addTab(TabSheetA11, QStringLiteral("Položky"));
    PageControlA1->addTab(TabSheetA21, QStringLiteral("Text"));
    auto* l = new QVBoxLayout(TabSheetA11);
    l->setContentsMargins(0, 0, 0, 0);
    PanelA2 = new QFrame(TabSheetA11);
    PanelA2->setObjectName(QStringLiteral("PanelA2"));
    l->addWidget(PanelA2);
    auto* a2 = new QVBoxLayout(PanelA2);
    a2->setContentsMargins(0, 0, 0, 0);
    a2->setSpacing(0);
    SplitterA1 = new QSplitter(Qt::Vertical, PanelA2);
    SplitterA1->setObjectName(QStringLiteral("SplitterA1"));
    SplitterA1->setChildrenCollapsible(false);
    a2->addWidget(SplitterA1);
    DBGridA2 = new QTableView(SplitterA1);
    DBGridA2->setObjectName(QStringLiteral("DBGridA2"));
    DBGridA2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridA2->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::DoubleClicked);
    DBGridA2->verticalHeader()->setDefaultSectionSize(20);
    DBGridA2->setMinimumHeight(60);
    SplitterA1->addWidget(DBGridA2);
    vytvorVyber();
    SplitterA1->addWidget(PanelA22);
    SplitterA1->setStretchFactor(0, 1);
}

void TFrameSF0::vytvorVyber()
{
    PanelA22 = new QFrame(SplitterA1);
    PanelA22->setObjectName(QStringLiteral("PanelA22"));
    auto* l = new QVBoxLayout(PanelA22);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    PanelA211A = new QFrame(PanelA22);
    PanelA211A->setObjectName(QStringLiteral("PanelA211A"));
    PanelA211A->setVisible(false);
    l->addWidget(PanelA211A);
    Panel7 = new QFrame(PanelA22);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto* p7 = new QHBoxLayout(Panel7);
    p7->setContentsMargins(2, 2, 2, 2);
    auto* f3 = new QLabel(QStringLiteral("F3:"), Panel7);
    f3->setObjectName(QStringLiteral("Label27"));
    p7->addWidget(f3);
    LabelF4 = new QLabel(QStringLiteral("Podle čísla"), Panel7);
    LabelF4->setObjectName(QStringLiteral("LabelF4"));
    LabelF4->setFixedWidth(90);
    p7->addWidget(LabelF4);
    EditSklad = edit(Panel7, QStringLiteral("EditSklad"), 40);
    EditCislo = edit(Panel7, QStringLiteral("EditCislo"), 120);
    EditNazev = edit(Panel7, QStringLiteral("EditNazev"), 120);
    EditPopis = edit(Panel7, QStringLiteral("EditPopis"), 200);
    EditCena = edit(Panel7, QStringLiteral("EditCena"), 80);
    barvaPodkladu(EditCena, kPenezniZelena);
    for (QLineEdit* e : {EditSklad, EditCislo, EditNazev, EditPopis, EditCena}) p7->addWidget(e);
    btnF11 = new QPushButton(QStringLiteral("F11 Všechny"), Panel7);
    btnF11->setObjectName(QStringLiteral("btnF11"));
    btnF11->setFocusPolicy(Qt::NoFocus);
    p7->addWidget(btnF11);
    p7->addStretch(1);
    l->addWidget(Panel7);
    DBGridA3 = new QTableView(PanelA22);
    DBGridA3->setObjectName(QStringLiteral("DBGridA3"));
    DBGridA3->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridA3->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridA3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridA3->verticalHeader()->setDefaultSectionSize(20);
    DBGridA3->setMinimumHeight(100);
    DBGridA3->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(DBGridA3, 1);
    auto* menu = new QMenu(DBGridA3);
    menu->setObjectName(QStringLiteral("PopupMenuA3"));
    QTableView* g = DBGridA3;
    menu->addAction(QStringLiteral("Vypnout RowSelect"), g, [g] { g->setSelectionBehavior(QAbstractItemView::SelectItems); });
    menu->addAction(QStringLiteral("Zapnout RowSelect"), g, [g] { g->setSelectionBehavior(QAbstractItemView::SelectRows); });
    menu->addAction(QStringLiteral("Vypnout OwnerDraw"), g, [g] { g->setAlternatingRowColors(false); });
    menu->addAction(QStringLiteral("Zapnout OwnerDraw"), g, [g] { g->setAlternatingRowColors(true); });
    connect(DBGridA3, &QWidget::customContextMenuRequested, menu,
            [menu, g](const QPoint& p) { menu->popup(g->viewport()->mapToGlobal(p)); });
}

void TFrameSF0::vytvorPrikazy()
{
    auto* l = new QVBoxLayout(PanelB2);
    l->setContentsMargins(2, 2, 2, 2);
    auto* skupina = new QGroupBox(QStringLiteral("Výběr položek (F5)"), PanelB2);
    skupina->setObjectName(QStringLiteral("RadioGroupA"));
    RadioGroupABox = skupina;
    RadioGroupA = new QButtonGroup(this);
    auto* rl = new QVBoxLayout(skupina);
    const QString druhy[4] = {QStringLiteral("Skladové karty"), QStringLiteral("Sklad. položky"),
                              QStringLiteral("Faktur. položky"), QStringLiteral("Textové položky")};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(druhy[i], skupina);
        r->setFocusPolicy(Qt::NoFocus);
        RadioGroupA->addButton(r, i);
        rl->addWidget(r);
    }
    RadioGroupA->button(0)->setChecked(true);
    l->addWidget(skupina);
    btnAF3 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnAF3"), QStringLiteral("Hledej               (F3)"));
    btnAF4 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnAF4"), QStringLiteral("Třídit          (Ctrl-F4)"));
    btnAF2 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnAF2"), QStringLiteral("Nová položka (SF2)"));
    btnB1 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB1"), QString());
    btnB2 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB2"), QString());
    btnB3 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB3"), QString());
    btnB4 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB4"), QStringLiteral("Přepočet cen"));
    btnB5 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB5"), QStringLiteral("Vyst.objedn.  (SF7)"));
    btnB6 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB6"), QStringLiteral("Rezervace    (SF8)"));
    btnB7 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB7"), QStringLiteral("Firma - INFO      (F7)"));
    btnB7->setEnabled(false);
    btnB7->setToolTip(QStringLiteral("Informační karta firmy přijde s dalším vydáním"));
    btnB8 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB8"), QStringLiteral("Skladová karta (F8)"));
    btnB9 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB9"), QStringLiteral("Položka           (SF9)"));
    btnB10 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB10"), QStringLiteral("Zaokrouhlit   (SF10)"));
    btnB11 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB11"), QStringLiteral("Dostupnost (Alt-F7)"));
    btnB21 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB21"), QStringLiteral("Načíst šablonu"));
    btnB22 = ui::Tlacitko(PanelB2, l, QStringLiteral("btnB22"), QStringLiteral("Uložit šablonu"));
    for (QPushButton* b : {btnB1, btnB2, btnB3, btnB5, btnB10, btnB11, btnB21, btnB22}) b->setVisible(false);
    btnB5->setEnabled(false);
    l->addStretch(1);
}

void TFrameSF0::NastavZdroje()
{
    if (DSA2 && (!DataSourceA2 || DataSourceA2->table() != DSA2)) {
        DBGridA2->setModel(nullptr);
        delete DataSourceA2;
        DataSourceA2 = new MemTableModel(DSA2);
        DBGridA2->setModel(DataSourceA2);
    }
    if (DSA3 && (!DataSourceP244 || DataSourceP244->table() != DSA3)) {
        delete DataSourceP244;
        DataSourceP244 = new MemTableModel(DSA3);
    }
}

QLabel* TFrameSF0::StatusPanel(int i) const
{
    return i >= 0 && i < 6 ? statusPanely_[i] : nullptr;
}

// The picker panel's height follows the document table: a short picker under
// an invoice's lines, half of the room for orders; received invoices keep the
// designed height.
void TFrameSF0::NastavVyskuPanelu()
{
    int vyska = -1;
    if (tabA2 == QLatin1String("H024"))
        vyska = PanelA2->height() - 320;
    else if (tabA2 != QLatin1String("H022"))
        vyska = (PanelA2->height() - 20) / 2;
    if (vyska < 0) return;
    vyska = std::max(vyska, PanelA22->minimumSizeHint().height());
    const int zbytek = std::max(0, PanelA2->height() - SplitterA1->handleWidth() - vyska);
    // Asked again at every head edit entered.
    NastavDelicRadku({zbytek, vyska});
}

void TFrameSF0::NastavDelicRadku(const QList<int>& velikosti)
{
    if (!SplitterA1) return;
    if (!delicSledovan_) {
        // A handle dragged changes what the splitter keeps for its parts
        // even where their sizes come out as before.
        connect(SplitterA1, &QSplitter::splitterMoved, this, [this] { delicPlatny_ = false; });
        delicSledovan_ = true;
    }
    if (delicPlatny_ && velikosti == delicZadano_ && SplitterA1->height() == delicVyska_ && SplitterA1->sizes() == delicDal_)
        return;
    SplitterA1->setSizes(velikosti);
    delicZadano_ = velikosti;
    delicDal_ = SplitterA1->sizes();
    delicVyska_ = SplitterA1->height();
    delicPlatny_ = true;
}

/*
 * Builds and runs the page of financial statements: the balance sheet, the profit and loss
 * statement, the values of past years and the control lists. TabSheet9Show has the widgets created
 * once and fills the range and options from stored parameters. btnVypocetVykClick turns those
 * fields into a task, computes it in a read-only transaction and keeps the outcome in vysledek_.
 * ukaz then draws the grids from that member, so a changed option redraws without a new
 * computation. While opravaMinulych_ is set, the tab handlers hold the user on the page and
 * statement being edited.
 */
#include "accounting/formu11_vykazy.h"
#include "accounting/zmenauctu.h"
#include "shared/journal/log.h"
#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "accounting/formu11_vykazy_p.h"
#include "accounting/hlavnikniha.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"

using namespace vykazyokno;

namespace {

// The grid is made without a parent; the layout or tab widget the caller adds it to takes
// ownership. It starts read-only, so typing into cells needs its edit triggers changed first.
QTableWidget* mrizka(const QStringList& hlavicka, const QString& jmeno)
{
    auto* g = new QTableWidget;
    g->setObjectName(jmeno);
    g->setColumnCount(int(hlavicka.size()));
    g->setHorizontalHeaderLabels(hlavicka);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    return g;
}

}  // namespace

// Only the name is set here. The child widgets come from postav on the first show, so their
// pointers must not be used before that.
TStrankaVykazu::TStrankaVykazu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet9"));
}

// Returns true only for the call that really built the page. The order inside matters, because the
// later builders connect to widgets made by the earlier ones.
bool TStrankaVykazu::postav()
{
    // PageControlA91 doubles as the mark that the page is built. A second pass would create every
    // widget again and connect a second set of handlers.
    if (PageControlA91) return false;
    auto* l = new QVBoxLayout(this);
    l->addLayout(postavHorniVykazu());

    PageControlA91 = new QTabWidget(this);
    PageControlA91->setObjectName(QStringLiteral("PageControlA91"));
    const QStringList sloupce{QStringLiteral("Řádek"), QStringLiteral("Označení"), QStringLiteral("Text"),
                              QStringLiteral("Sloupec 1"), QStringLiteral("Sloupec 2"), QStringLiteral("Sloupec 3"),
                              QStringLiteral("Sloupec 4"), QStringLiteral("Minulý rok"), QStringLiteral("Účty 1"),
                              QStringLiteral("Účty 2")};
    // Both statement grids must exist before postavRozvahu runs, since its filter and summary
    // lines connect to the header and scroll bar of CRDBGridA91.
    CRDBGridA91 = mrizka(sloupce, QStringLiteral("CRDBGridA91"));
    CRDBGridA92 = mrizka(sloupce, QStringLiteral("CRDBGridA92"));
    QWidget* rozvaha = postavRozvahu(sloupce);
    PageControlA91->addTab(rozvaha, QStringLiteral("Rozvaha"));
    PageControlA91->addTab(CRDBGridA92, QStringLiteral("Výkaz zisku a ztráty"));
    QWidget* minule = postavMinuleRoky();
    PageControlA91->addTab(minule, QStringLiteral("Minulé roky"));
    // The handlers are connected only after the tabs and buttons of the page exist; adding the
    // first tab to a tab bar already emits currentChanged, which would load data during
    // construction.
    spojMinuleRoky();
    PageControlA92 = new QTabWidget(this);
    PageControlA92->setObjectName(QStringLiteral("PageControlA92"));
    MemoA941 = new QPlainTextEdit(this);
    MemoA941->setObjectName(QStringLiteral("MemoA941"));
    MemoA941->setReadOnly(true);
    GridA94 = mrizka({QStringLiteral("Účet"), QStringLiteral("Kód"), QStringLiteral("Text")}, QStringLiteral("GridA94"));
    GridA95 = mrizka({QStringLiteral("Výkaz"), QStringLiteral("Řádek"), QStringLiteral("Účet"), QStringLiteral("Sloupec 1"),
                      QStringLiteral("Sloupec 2")},
                     QStringLiteral("GridA95"));
    PageControlA92->addTab(MemoA941, QStringLiteral("Průběh výpočtu"));
    PageControlA92->addTab(GridA94, QStringLiteral("Chyby číselníků"));
    PageControlA92->addTab(GridA95, QStringLiteral("Náplň řádků výkazu"));
    PageControlA91->addTab(PageControlA92, QStringLiteral("Kontrolní sestavy"));
    l->addWidget(PageControlA91, 1);
    // Connected after all pages are added, because inserting the first tab emits currentChanged.
    // stranka_ holds the last accepted page, which is where a refused switch returns.
    connect(PageControlA91, &QTabWidget::currentChanged, this, [this](int i) {
        if (opravaMinulych_ && i != stranka_) {
            // The blocker keeps setCurrentIndex from entering this handler again. With an edit
            // open on page 2, a click on page 0 arrives as i = 0, the index goes back to 2, and
            // only then is the message shown.
            const QSignalBlocker b(PageControlA91);
            PageControlA91->setCurrentIndex(stranka_);
            ui::ShowMessage(QStringLiteral("Dokončete opravy zadání minulých let !"));
            return;
        }
        stranka_ = i;
    });

    // Goes last, as it connects widgets from every builder above: both statement grids, the
    // account check boxes, GridA95 and the range edits.
    postavNabidkyVykazu();
    return true;
}

// The period and dates, the commands, the options and the totals above the pages.
QLayout* TStrankaVykazu::postavHorniVykazu()
{
    auto* horni = new QGridLayout;
    // Each range edit shows a whole period or date also when the window is
    // narrow: a squeezed edit showed three of a period's six digits, and what
    // was typed over them could not be seen.
    const auto edit = [&](const QString& jmeno, const QString& vzor) {
        auto* e = new QLineEdit(this);
        e->setObjectName(jmeno);
        // The style needs the widget's state and frame width to turn a text size into an edit
        // size, so the option is filled before sizeFromContents is asked. The sample text only
        // supplies the width to reserve.
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
        const QSize text(e->fontMetrics().horizontalAdvance(vzor) + 8, e->fontMetrics().height());
        const int sirka = e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, text, e).width();
        e->setMinimumWidth(sirka);
        // The maximum may not fall below the minimum. A computed width of 62 gives the range 62 to
        // 90, while 104 fixes the edit at 104, so a large font is not cut off by the limit of 90.
        e->setMaximumWidth(std::max(90, sirka));
        return e;
    };
    DBEditA91 = edit(QStringLiteral("DBEditA91"), QStringLiteral("000000"));
    DBEditA92 = edit(QStringLiteral("DBEditA92"), QStringLiteral("000000"));
    DBEditA93 = edit(QStringLiteral("DBEditA93"), QStringLiteral("00.00.0000"));
    DBEditA94 = edit(QStringLiteral("DBEditA94"), QStringLiteral("00.00.0000"));
    horni->addWidget(new QLabel(QStringLiteral("Období od-do"), this), 0, 0);
    horni->addWidget(DBEditA91, 0, 1);
    horni->addWidget(DBEditA92, 0, 2);
    horni->addWidget(new QLabel(QStringLiteral("Datum od-do"), this), 1, 0);
    horni->addWidget(DBEditA93, 1, 1);
    horni->addWidget(DBEditA94, 1, 2);
    btnVypocetVyk = new QPushButton(QStringLiteral("Výpočet"), this);
    btnVypocetVyk->setObjectName(QStringLiteral("btnVypocetVyk"));
    horni->addWidget(btnVypocetVyk, 0, 3);
    CheckBoxA91 = new QCheckBox(QStringLiteral("Zaokrouhlit na tisíce"), this);
    CheckBoxA91->setObjectName(QStringLiteral("CheckBoxA91"));
    CheckBoxA92 = new QCheckBox(QStringLiteral("Zkrácená forma"), this);
    CheckBoxA92->setObjectName(QStringLiteral("CheckBoxA92"));
    CheckBoxA93 = new QCheckBox(QStringLiteral("Bez nulových řádků"), this);
    CheckBoxA93->setObjectName(QStringLiteral("CheckBoxA93"));
    horni->addWidget(CheckBoxA91, 0, 4);
    horni->addWidget(CheckBoxA92, 1, 4);
    horni->addWidget(CheckBoxA93, 2, 4);
    btnVystupDat = new QPushButton(QStringLiteral("Výstup dat EPO - DP PO"), this);
    btnVystupDat->setObjectName(QStringLiteral("btnVystupDat"));
    btnKorVyp = new QPushButton(QStringLiteral("Korekce výpočtu v tis."), this);
    btnKorVyp->setObjectName(QStringLiteral("btnKorVyp"));
    horni->addWidget(btnVystupDat, 0, 5);
    horni->addWidget(btnKorVyp, 1, 5);
    // Puts a label in column s and its edit in column s + 1, so a caller must leave two columns
    // free: starting at 6 and 8 fills 6 to 9. The edits take no focus, which keeps them out of the
    // tab order.
    const auto soucet = [&](const QString& popis, const QString& jmeno, int r, int s) {
        auto* e = new QLineEdit(this);
        e->setObjectName(jmeno);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        horni->addWidget(new QLabel(popis, this), r, s);
        horni->addWidget(e, r, s + 1);
        return e;
    };
    EditAktiva = soucet(QStringLiteral("Aktiva"), QStringLiteral("EditAktiva"), 0, 6);
    EditPasiva = soucet(QStringLiteral("Pasiva"), QStringLiteral("EditPasiva"), 1, 6);
    EditHVRozvaha = soucet(QStringLiteral("HV rozvaha"), QStringLiteral("EditHVRozvaha"), 0, 8);
    EditHVVysledovka = soucet(QStringLiteral("HV výsledovka"), QStringLiteral("EditHVVysledovka"), 1, 8);
    return horni;
}

// The balance sheet's page: its grid between the filter and the summary
// lines, and the accounts of the current row below.
QWidget* TStrankaVykazu::postavRozvahu(const QStringList& sloupce)
{
    auto* rozvaha = new QWidget(this);
    auto* lr = new QVBoxLayout(rozvaha);
    lr->setContentsMargins(0, 0, 0, 0);
    // The filter line and the summary line keep the grid's columns.
    const auto radekMrizky = [&](const QString& jmeno) {
        // A table of a single row stands in for the line. Its own headers and scroll bars are off,
        // so its column widths and scroll position have to come from the main grid.
        auto* r = new QTableWidget(1, int(sloupce.size()), rozvaha);
        r->setObjectName(jmeno);
        r->horizontalHeader()->setVisible(false);
        r->verticalHeader()->setVisible(false);
        r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        r->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        r->setEditTriggers(QAbstractItemView::NoEditTriggers);
        r->setFocusPolicy(Qt::NoFocus);
        // One row plus the frame above and below: a row of 30 with a frame of 1 gives 32. A
        // missing frame allowance would clip the row.
        r->setFixedHeight(r->verticalHeader()->defaultSectionSize() + 2 * r->frameWidth());
        // Widths and scrolling go one way, from the main grid to this line. Using r as the context
        // object ends the connection when the line is destroyed.
        connect(CRDBGridA91->horizontalHeader(), &QHeaderView::sectionResized, r,
                [r](int c, int, int sirka) { r->setColumnWidth(c, sirka); });
        connect(CRDBGridA91->horizontalScrollBar(), &QScrollBar::valueChanged, r->horizontalScrollBar(), &QScrollBar::setValue);
        return r;
    };
    CRDBGridA91Filtr = radekMrizky(QStringLiteral("CRDBGridA91Filtr"));
    // One filter edit per column, named by its index, FiltrA91_0 to FiltrA91_9 for the ten
    // columns. The index is captured by value because the loop variable is gone when the handler
    // runs.
    for (int c = 0; c < int(sloupce.size()); ++c) {
        auto* e = new QLineEdit(CRDBGridA91Filtr);
        e->setObjectName(QStringLiteral("FiltrA91_%1").arg(c));
        e->setPlaceholderText(sloupce[c]);
        e->setFrame(false);
        CRDBGridA91Filtr->setCellWidget(0, c, e);
        connect(e, &QLineEdit::textChanged, this, [this, e, c](const QString& text) {
            QPalette p = e->palette();
            // Text columns take any filter. A numeric column accepts an empty text or one that
            // ciselnyFiltr can read; otherwise the text turns red, and it returns to the page's
            // normal colour once it is valid again.
            const bool platny = !ciselnySloupec(c) || text.trimmed().isEmpty() || ciselnyFiltr(text.trimmed());
            p.setColor(QPalette::Text, platny ? palette().color(QPalette::Text) : QColor(Qt::red));
            e->setPalette(p);
            // The statement is redrawn from the kept result on each keystroke. The accounts come
            // second, because the redraw can change which row is current.
            ukazVykaz(CRDBGridA91, vysledek_.rozvaha);
            FiltrUctuRadku();
        });
    }
    CRDBGridA91Soucet = radekMrizky(QStringLiteral("CRDBGridA91Soucet"));
    lr->addWidget(CRDBGridA91Filtr);
    // The stretch of 3 here against 1 for the accounts grid shares the spare height three to one;
    // the filter and summary lines keep their fixed height.
    lr->addWidget(CRDBGridA91, 3);
    lr->addWidget(CRDBGridA91Soucet);
    auto* filtr = new QHBoxLayout;
    CheckBoxA911 = new QCheckBox(QStringLiteral("Účty - brutto"), rozvaha);
    CheckBoxA911->setObjectName(QStringLiteral("CheckBoxA911"));
    CheckBoxA912 = new QCheckBox(QStringLiteral("Účty - korekce"), rozvaha);
    CheckBoxA912->setObjectName(QStringLiteral("CheckBoxA912"));
    filtr->addWidget(CheckBoxA911);
    filtr->addWidget(CheckBoxA912);
    filtr->addStretch();
    lr->addLayout(filtr);
    CRDBGridA91A = mrizka({QStringLiteral("Účet"), QStringLiteral("Středisko"), QStringLiteral("PS MD"), QStringLiteral("PS DAL"),
                           QStringLiteral("Obrat MD"), QStringLiteral("Obrat DAL"), QStringLiteral("KS MD"),
                           QStringLiteral("KS DAL"), QStringLiteral("Zůstatek MD"), QStringLiteral("Zůstatek DAL")},
                          QStringLiteral("CRDBGridA91A"));
    lr->addWidget(CRDBGridA91A, 1);
    return rozvaha;
}

// The page of the past years' values and its buttons.
QWidget* TStrankaVykazu::postavMinuleRoky()
{
    auto* minule = new QWidget(this);
    auto* lm = new QVBoxLayout(minule);
    // This is a bare tab bar without pages. Both statements share the single grid below it, which
    // nactiMinule refills when the tab changes.
    TabControlA93 = new QTabBar(minule);
    TabControlA93->setObjectName(QStringLiteral("TabControlA93"));
    TabControlA93->addTab(QStringLiteral("Rozvaha"));
    TabControlA93->addTab(QStringLiteral("Výkaz zisku a ztráty"));
    lm->addWidget(TabControlA93);
    CRDBGridA93 = mrizka({QStringLiteral("Řádek"), QStringLiteral("Označení"), QStringLiteral("Text"), QStringLiteral("MR1"),
                          QStringLiteral("MR2"), QStringLiteral("MT1"), QStringLiteral("MT2")},
                         QStringLiteral("CRDBGridA93"));
    lm->addWidget(CRDBGridA93, 1);
    auto* tl = new QHBoxLayout;
    // Each call appends its button to the row at once, so the order of the calls is the order on
    // screen. The stretch added between them pushes the write and cancel buttons to the right
    // edge.
    const auto tlacitko = [&](const QString& text, const QString& jmeno) {
        auto* b = new QPushButton(text, minule);
        b->setObjectName(jmeno);
        tl->addWidget(b);
        return b;
    };
    btnVypocetMR = tlacitko(QStringLiteral("Naplnit podle archivu"), QStringLiteral("btnVypocetMR"));
    btnNulujMR1 = tlacitko(QStringLiteral("Vynulovat údaje minulého roku"), QStringLiteral("btnNulujMR1"));
    btnPresunMR2 = tlacitko(QStringLiteral("Přesun do předminulého roku"), QStringLiteral("btnPresunMR2"));
    btnNaplnTisiceMR = tlacitko(QStringLiteral("Naplnit hodnoty v tisících"), QStringLiteral("btnNaplnTisiceMR"));
    tl->addStretch();
    btnZapsatMR = tlacitko(QStringLiteral("Zapsat"), QStringLiteral("btnZapsatMR"));
    btnZrusitMR = tlacitko(QStringLiteral("Zrušit opravu"), QStringLiteral("btnZrusitMR"));
    // The page starts with no edit open, so the buttons that finish one are hidden.
    btnZapsatMR->setVisible(false);
    btnZrusitMR->setVisible(false);
    lm->addLayout(tl);
    return minule;
}

// The past years' handlers: its tabs, the edits of its grid and its buttons.
void TStrankaVykazu::spojMinuleRoky()
{
    connect(TabControlA93, &QTabBar::currentChanged, this, [this](int i) {
        // An F9 edit is finished (written or cancelled) before the other statement is shown.
        if (opravaMinulych_ && i != zalozkaMinulych_) {
            // Blocked so that the return to the edited statement does not run this handler again.
            // The refusal leaves zalozkaMinulych_ and the grid's rows as they were.
            const QSignalBlocker b(TabControlA93);
            TabControlA93->setCurrentIndex(zalozkaMinulych_);
            ui::ShowMessage(QStringLiteral("Dokončete opravy zadání minulých let !"));
            return;
        }
        zalozkaMinulych_ = i;
        nactiMinule();
    });
    connect(btnZapsatMR, &QPushButton::clicked, this, [this] { ZapsatMinule(); });
    connect(btnZrusitMR, &QPushButton::clicked, this, [this] { ZrusitMinule(); });
    // itemChanged is also emitted when code writes into a cell, not only when the user types, so
    // filling this grid reaches zmenaMinule unless its signals are blocked.
    connect(CRDBGridA93, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { zmenaMinule(i); });
    CRDBGridA93->installEventFilter(this);
    // Enter in a cell editor takes the value and moves to the next row.
    connect(CRDBGridA93->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint h) {
                // The default delegate sends SubmitModelCache for Enter; Tab and Escape carry
                // other hints and do not move the row here. A set odmitnuto_ keeps the cursor on
                // the row, and it is cleared on each close so that it affects one edit only.
                if (h == QAbstractItemDelegate::SubmitModelCache && !odmitnuto_) dalsiRadek(CRDBGridA93);
                odmitnuto_ = false;
            });
    connect(btnNulujMR1, &QPushButton::clicked, this, [this] { btnNulujMR1Click(); });
    connect(btnPresunMR2, &QPushButton::clicked, this, [this] { btnPresunMR2Click(); });
    connect(btnNaplnTisiceMR, &QPushButton::clicked, this, [this] { btnNaplnTisiceMRClick(); });
    connect(btnVypocetMR, &QPushButton::clicked, this, [this] { btnVypocetMRClick(); });
}

// The statement grids: their menu, the order chosen by a column heading,
// typing into the rows while editing is allowed.
void TStrankaVykazu::postavNabidkyVykazu()
{
    PopupMenuVyk = new QMenu(this);
    PopupMenuVyk->setObjectName(QStringLiteral("PopupMenuVyk"));
    mnuVykEdit = PopupMenuVyk->addAction(QStringLiteral("Povolit zadání změn"), this, [this] { mnuVykEditClick(); });
    mnuVykEdit->setObjectName(QStringLiteral("mnuVykEdit"));
    mnuVykSum = PopupMenuVyk->addAction(QStringLiteral("Provést nápočet součtů"), this, [this] { mnuVykSumClick(); });
    mnuVykSum->setObjectName(QStringLiteral("mnuVykSum"));
    mnuVykRadekKor = PopupMenuVyk->addAction(QStringLiteral("Vybrat řádek pro korekci"), this, [this] { mnuVykRadKorClick(); });
    mnuVykRadekKor->setObjectName(QStringLiteral("mnuVykRadekKor"));
    // The menu is prepared just before each opening, so its items can follow the state at that
    // moment.
    connect(PopupMenuVyk, &QMenu::aboutToShow, this, [this] { PopupMenuVykPopup(); });
    for (QTableWidget* g : {CRDBGridA91, CRDBGridA92}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // A table reports the click position in the coordinates of its viewport, not of the whole
        // widget. Mapping from the grid itself would shift the menu by the size of the header.
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& p) { PopupMenuVyk->popup(g->viewport()->mapToGlobal(p)); });
        g->horizontalHeader()->setSectionsClickable(true);
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g](int c) { razeni(g, c); });
        // Cells written by code emit this signal as well as typed ones, so redrawing a statement
        // can reach zmenaVykazu unless signals are blocked.
        connect(g, &QTableWidget::itemChanged, this, [this, g](QTableWidgetItem* i) { zmenaVykazu(g, i); });
    }
    connect(CRDBGridA91, &QTableWidget::currentCellChanged, this, [this] { FiltrUctuRadku(); });
    // Makes a pair of boxes of which at most one is ticked, though both may be off. It covers one
    // direction only, hence the two calls below.
    const auto vylucne = [this](QCheckBox* tento, QCheckBox* druhy) {
        connect(tento, &QCheckBox::toggled, this, [this, druhy](bool zapnuto) {
            if (zapnuto && druhy->isChecked()) {
                // Without the blocker, clearing the other box would run its own handler and filter
                // the accounts twice. Ticking CheckBoxA912 while CheckBoxA911 is on clears the
                // latter silently and filters once, with both boxes in their final state.
                const QSignalBlocker b(druhy);
                druhy->setChecked(false);
            }
            FiltrUctuRadku();
        });
    };
    vylucne(CheckBoxA911, CheckBoxA912);
    vylucne(CheckBoxA912, CheckBoxA911);

    PopupMenuA95 = new QMenu(this);
    PopupMenuA95->setObjectName(QStringLiteral("PopupMenuA95"));
    // The list pairs the address of each action member with a table name, so one loop fills all
    // members. The name serves as the caption, as the argument of ukazTabulku and, prefixed, as
    // the object name: DatA91 gives mnu_DatA91.
    for (auto [akce, tabulka] : std::initializer_list<std::pair<QAction**, const char*>>{
             {&mnu_DatA91, "DatA91"}, {&mnu_DatA92, "DatA92"}, {&mnu_DatA93, "DatA93"}, {&mnu_DatA94, "DatA94"},
             {&mnu_DatA95, "DatA95"}, {&mnu_U151, "U151"}, {&mnu_U180, "U180"}, {&mnu_HC01, "HC01"}}) {
        const QString t = QString::fromLatin1(tabulka);
        *akce = PopupMenuA95->addAction(t, this, [this, t] { ukazTabulku(t); });
        (*akce)->setObjectName(QStringLiteral("mnu_") + t);
    }
    // The contributions of a sum step live only while that step runs.
    mnu_U151->setEnabled(false);
    GridA95->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GridA95, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenuA95->popup(GridA95->viewport()->mapToGlobal(p)); });

    // The range edits share the page's event filter with the grid of past years, so eventFilter
    // has to tell them apart by the watched object.
    for (QLineEdit* e : {DBEditA91, DBEditA92, DBEditA93, DBEditA94}) e->installEventFilter(this);
    connect(btnVystupDat, &QPushButton::clicked, this, [this] { btnVystupDatClick(); });
    connect(btnKorVyp, &QPushButton::clicked, this, [this] { btnKorVypClick(); });
    connect(btnVypocetVyk, &QPushButton::clicked, this, [this] { btnVypocetVykClick(); });
    // Changing the rounding only redraws the kept result. The correction button applies to
    // thousands, so it is visible just while this box is ticked.
    connect(CheckBoxA91, &QCheckBox::toggled, this, [this] {
        btnKorVyp->setVisible(CheckBoxA91->isChecked());
        ukaz();
    });
    connect(CheckBoxA92, &QCheckBox::toggled, this, [this] { CheckBoxA92Click(); });
    connect(CheckBoxA93, &QCheckBox::toggled, this, [this] { CheckBoxA92Click(); });
}

// May be called repeatedly. The stored range and options are loaded on the first pass only, so
// later calls leave what the user has typed or ticked.
void TStrankaVykazu::TabSheet9Show()
{
    postav();
    if (pripraveno_) return;
    pripraveno_ = true;
    const QString rok = TH002.Rok.str().trimmed();
    // The year is part of the key, as in VY2024OB1, so each year remembers its own range.
    const QString o1 = VratParam(TH002.CU, QStringLiteral("VY") + rok + QStringLiteral("OB1"));
    const QString o2 = VratParam(TH002.CU, QStringLiteral("VY") + rok + QStringLiteral("OB2"));
    // A stored value counts only if cisloObdobi finds a positive period in it. Otherwise, for
    // 2024, the start is 2024 * 100 + 1 = 202401, and the end is the current period, or 202412
    // when that is zero.
    DBEditA91->setText(cisloObdobi(o1) > 0 ? o1.trimmed() : QString::number(TU001.Rok * 100 + 1));
    DBEditA92->setText(cisloObdobi(o2) > 0 ? o2.trimmed() : QString::number(TU001.Obdobi > 0 ? TU001.Obdobi : TU001.Rok * 100 + 12));
    // Setting the boxes must not start their redraw handlers while the page is still being
    // prepared. The blockers last to the end of the method, which is why the visibility of
    // btnKorVyp is set by hand below.
    const QSignalBlocker b1(CheckBoxA91), b2(CheckBoxA92), b3(CheckBoxA93);
    CheckBoxA91->setChecked(VratParam(TH002.CU, QStringLiteral("VYKAZ_ZAOK")).trimmed() == QLatin1String("A"));
    const QString typOrg = TH002.TypOrg.str().trimmed();
    // The abridged form comes from the settings and not from a saved choice. Types 2 and 3 start
    // with the full form whatever the setting says.
    CheckBoxA92->setChecked(typOrg != QLatin1String("2") && typOrg != QLatin1String("3") &&
                            TU001.UcVykRozsah.str().trimmed() == QLatin1String("A"));
    CheckBoxA93->setChecked(VratParam(TH002.CU, QStringLiteral("VYKAZ_NULR")).trimmed() == QLatin1String("A"));
    // The tax return and the manual correction in thousands wait for a computation
    // and are built separately; until then they stay disabled.
    btnVystupDat->setEnabled(false);
    btnKorVyp->setEnabled(false);
    btnKorVyp->setVisible(CheckBoxA91->isChecked());
    PageControlA91->setCurrentIndex(0);
    nactiMinule();
    DBEditA91->setFocus();
}

// Reads the form, checks the chart where needed, computes, and only then replaces the kept result,
// saves the choices and picks the page to show.
void TStrankaVykazu::btnVypocetVykClick()
{
    // Makes sure the widgets and default ranges exist before they are read; once the page is
    // prepared, this changes nothing in the fields.
    TabSheet9Show();
    vykazy::Zadani z;
    z.obdobi1 = cisloObdobi(DBEditA91->text());
    z.obdobi2 = cisloObdobi(DBEditA92->text());
    // An empty or unreadable date becomes an invalid QDate and is passed on as such; no message is
    // given here.
    z.datum1 = QDate::fromString(DBEditA93->text().trimmed(), QStringLiteral("d.M.yyyy"));
    z.datum2 = QDate::fromString(DBEditA94->text().trimmed(), QStringLiteral("d.M.yyyy"));
    vykazy::Nastaveni n;
    n.typOrg = TH002.TypOrg.str().trimmed();
    n.rok = TU001.Rok;
    n.vykUcty = TU001.UcVykUcty.str();
    n.korekceRadek = TU001.UcVykKorRoz;
    // the statements of 2016 on want the chart renumbered for their layout first
    if (n.typOrg != QLatin1String("2") && n.typOrg != QLatin1String("3") && n.rok >= 2016) {
        // Starts as true, so if the check throws, the error is logged and the computation goes on
        // without the question. Only a check that returns false asks the user.
        bool hotovo = true;
        try {
            // The transaction lives inside the try block and has ended before the question
            // appears, so none is held open while the user decides.
            db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            hotovo = zmenauctu::KontrolaVyk2016(t);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        if (!hotovo && !ui::QuestionDefaultNo(QStringLiteral("Dosud nebyla provedena úprava účtů a výkazů 2016 !\r"
                                                             "Proveďte úpravu před výpočtem výkazů !!!\r"
                                                             "Pokračovat ve výpočtu výkazů ?")))
            return;
    }
    MemoA941->clear();
    MemoA941->appendPlainText(QStringLiteral("Výpočet obratů ..."));
    vykazy::Vysledek v;
    {
        // The inner block closes the read transaction before any message box or parameter write
        // that follows.
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        v = vykazy::VypocetVykazu(t, n, z, KontextHK());
    }
    // A computation that did not finish leaves the previous result, its grids and the stored
    // parameters in place; only the progress text has been replaced.
    if (!v.spocteno) {
        ui::ShowMessage(v.zprava);
        return;
    }
    // v is moved from here on, so everything below must read vysledek_.
    vysledek_ = std::move(v);
    const QString rok = TH002.Rok.str().trimmed();
    // The range and two of the options are saved only after a finished computation, for the next
    // opening of the page. The abridged form is not among them.
    ZapisParam(TH002.CU, QStringLiteral("VY") + rok + QStringLiteral("OB1"), QString::number(z.obdobi1));
    ZapisParam(TH002.CU, QStringLiteral("VY") + rok + QStringLiteral("OB2"), QString::number(z.obdobi2));
    ZapisParam(TH002.CU, QStringLiteral("VYKAZ_ZAOK"), CheckBoxA91->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    ZapisParam(TH002.CU, QStringLiteral("VYKAZ_NULR"), CheckBoxA93->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    for (const QString& r : vysledek_.prubeh) MemoA941->appendPlainText(r);
    btnVystupDat->setEnabled(true);
    btnKorVyp->setEnabled(true);
    // Drawn before a page is chosen, so the grid that receives the focus already shows the new
    // rows.
    ukaz();
    // Tested first, so an error of the statement itself leads to the progress text even if the
    // list of errors has entries too. With no errors the balance sheet opens; with listed errors
    // alone, GridA94 does.
    if (vysledek_.chybaVykazu) {
        PageControlA91->setCurrentWidget(PageControlA92);
        PageControlA92->setCurrentIndex(0);
        ui::ShowMessage(vysledek_.zprava);
    } else if (vysledek_.chyby.empty()) {
        PageControlA91->setCurrentIndex(0);
        CRDBGridA91->setFocus();
    } else {
        PageControlA91->setCurrentWidget(PageControlA92);
        PageControlA92->setCurrentIndex(1);
        GridA94->setFocus();
        ui::ShowMessage(vysledek_.zprava);
    }
}

// Serves both the abridged form and the hiding of zero rows.
void TStrankaVykazu::CheckBoxA92Click()
{
    ukaz();
    // The prior-year rows follow the abridged form too: the operations there
    // work on the rows shown.
    if (pripraveno_ && !opravaMinulych_) nactiMinule();
}

// Redraws every view from vysledek_ without touching the database for a new computation, so it can
// be called after any change of the options.
void TStrankaVykazu::ukaz()
{
    ukazVykaz(CRDBGridA91, vysledek_.rozvaha);
    ukazVykaz(CRDBGridA92, vysledek_.vysledovka);
    // The row count is set before the cells are filled and also drops leftovers: going from five
    // errors to two removes the last three rows, and an empty list clears the grid.
    GridA94->setRowCount(int(vysledek_.chyby.size()));
    for (int i = 0; i < int(vysledek_.chyby.size()); ++i) {
        const auto& c = vysledek_.chyby[size_t(i)];
        bunka(GridA94, i, 0, c.ucet);
        bunka(GridA94, i, 1, c.kod);
        bunka(GridA94, i, 2, c.text);
    }
    // Shows again the table last chosen from the menu, now with the values of the new result.
    ukazTabulku(tabulkaA95_);
    // Must follow the redraw of the balance sheet, since the accounts listed depend on its current
    // row.
    FiltrUctuRadku();
    ZobrazSoucty();
}

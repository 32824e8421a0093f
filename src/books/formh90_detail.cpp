// The detail variants of a book: tabs under the list, each showing for the
// list's current row the rows of a related table (lines, payments, postings,
// documents) or a long text; defined per book table in HCQ2.
#include "books/pravidlaknih.h"
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include "books/formh90.h"
#include "books/pravidlatabulek.h"
#include "books/dokumenty.h"
#include "books/seznamknihy.h"
#include "books/pametdefinic.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/dialogs/statusbar.h"

namespace {

// How long the list's row must stay before the variant follows it.
constexpr int prodlevaVarianty = 150;
// The area's height with only the tabs shown.
constexpr int vyskaBezVarianty = 50;

}   // namespace

// Builds the frame of the variant area: splitter, tab bar, timer, and the second data set with its
// model. DBGrid1 and pFIBDataSet1 must exist already, since the grid is moved out of the page's
// layout into PanelH31 and the data set's signal is connected here. DBGrid2 and DBMemo2 stay
// unmade until postavMrizkuVarianty(), so code that runs earlier has to test DBGrid2 for null.
void TFormH90::postavDetail()
{
    // The list and the variant area share the list page through a splitter.
    auto* lay = qobject_cast<QVBoxLayout*>(TabList1->layout());
    PanelH31 = new QWidget(TabList1);
    PanelH31->setObjectName(QStringLiteral("PanelH31"));
    auto* l31 = new QHBoxLayout(PanelH31);
    l31->setContentsMargins(0, 0, 0, 0);
    l31->setSpacing(2);
    // The list's row: the list (and the tree left of it once the tree is made).
    if (lay) lay->removeWidget(DBGrid1);
    l31->addWidget(DBGrid1, 1);
    PanelH1 = new QWidget(TabList1);
    PanelH1->setObjectName(QStringLiteral("PanelH1"));
    auto* l1 = new QVBoxLayout(PanelH1);
    l1->setContentsMargins(0, 0, 0, 0);
    l1->setSpacing(0);
    TabControlH1 = new QTabBar(PanelH1);
    TabControlH1->setObjectName(QStringLiteral("TabControlH1"));
    TabControlH1->setExpanding(false);
    l1->addWidget(TabControlH1);
    auto* delic = new QSplitter(Qt::Vertical, TabList1);
    delic->setObjectName(QStringLiteral("SplitterH1"));
    delic->setChildrenCollapsible(false);
    delic->addWidget(PanelH31);
    delic->addWidget(PanelH1);
    // Only the list has a stretch factor, so a taller window gives the extra height to the list
    // and the variant area keeps its own.
    delic->setStretchFactor(0, 1);
    if (lay) lay->insertWidget(0, delic, 1);

    pFIBDataSet2 = new TSeznamKnihy(this);
    DataSource2 = new TSeznamKnihyModel(pFIBDataSet2, this);

    // start() on a running single-shot timer begins the wait anew, so quick moves through the list
    // cost one query. With row changes at 0, 100 and 200 ms the variant opens once, at 350 ms.
    casovacVarianty_ = new QTimer(this);
    casovacVarianty_->setSingleShot(true);
    casovacVarianty_->setInterval(prodlevaVarianty);
    connect(casovacVarianty_, &QTimer::timeout, this, [this] { OtevriVariantu(); });
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        if (vybranaVarianta_ > 0) casovacVarianty_->start();
    });
    connect(TabControlH1, &QTabBar::currentChanged, this, [this](int n) { TabControlH1Change(n); });
    // setSizes() does not emit splitterMoved, so the heights set by TabControlH1Change() never get
    // into vyskaH1. Tab 0 is left out, otherwise the height of the bare tabs would replace the one
    // the user chose.
    connect(delic, &QSplitter::splitterMoved, this, [this] {
        // The height the user dragged is kept for the next variant shown.
        if (TabControlH1->currentIndex() > 0) vyskaH1 = PanelH1->height();
    });
    // Adding the first tab to an empty bar makes it current and emits currentChanged(0), so
    // TabControlH1Change(0) runs right here. The timer, pFIBDataSet2 and DataSource2 therefore
    // have to be made above this line.
    TabControlH1->addTab(QStringLiteral("-x-"));
    // Titles can be clicked to sort: the hand pointer over them.
    DBGrid1->horizontalHeader()->setCursor(Qt::PointingHandCursor);
}

// The variant's grid and text under the tabs, unless they are made already.
void TFormH90::postavMrizkuVarianty()
{
    // OtevriVariantu() calls this at each opening; without the guard the widgets and their
    // connections would be made again.
    if (DBGrid2) return;
    auto* zasobnik = new QStackedWidget(PanelH1);
    DBGrid2 = new QTableView(zasobnik);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->verticalHeader()->setDefaultSectionSize(18);
    DBGrid2->verticalHeader()->hide();
    // Key events arrive at the view itself, mouse events at its viewport, so the filter has to be
    // installed on both.
    DBGrid2->installEventFilter(this);
    DBGrid2->viewport()->installEventFilter(this);
    DBMemo2 = new QPlainTextEdit(zasobnik);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->setReadOnly(true);
    zasobnik->addWidget(DBGrid2);
    zasobnik->addWidget(DBMemo2);
    if (auto* l1 = qobject_cast<QVBoxLayout*>(PanelH1->layout())) l1->addWidget(zasobnik, 1);

    // The model is set before selectionModel() is used below, because setModel() gives the view a
    // new selection model and a connection made to the former one would no longer follow the grid.
    DBGrid2->setModel(DataSource2);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid2, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (!mnuTab2) {
            mnuTab2 = new QMenu(this);
            QAction* a = mnuTab2->addAction(QStringLiteral("Nastavit kód dokumentu"));
            a->setObjectName(QStringLiteral("mnuTab2_Kod"));
            connect(a, &QAction::triggered, this, [this] { NastavKodDok(); });
        }
        // The code action is found by its position, so it has to remain the first in the menu. It
        // is shown or hidden at each opening of the menu, as the current tab may have changed
        // since.
        QAction* kod = mnuTab2->actions().constFirst();
        const int n = TabControlH1->currentIndex();
        const QString kody = TabulkaKoduDokumentu();
        // The range test comes before TableQ2[n] is read: tab 0 has no definition behind it.
        kod->setVisible(n >= 1 && n <= PocTbl2 && !kody.isEmpty()
                        && TableQ2[n].TableName.compare(kody, Qt::CaseInsensitive) == 0);
        mnuTab2->popup(DBGrid2->viewport()->mapToGlobal(p));
    });
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        DBGrid2TitleClick(c, QApplication::keyboardModifiers() & Qt::ShiftModifier);
    });
    connect(DBGrid2, &QTableView::doubleClicked, this, [this] { DBGrid2DblClick(); });
    // Keeps the data set's current row in step with the grid. Double click, document removal and
    // code setting read pFIBDataSet2->current(), not the grid's selection. An invalid index
    // carries no row to pass on.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (!i.isValid()) return;
        pFIBDataSet2->setCurrent(i.row());
        UkazPoziciDetailu(pFIBDataSet2->RecNo(), dat2recordCount);
    });
    DBGrid2->horizontalHeader()->setCursor(Qt::PointingHandCursor);
}

// Reads the variant definitions for Tabulka and rebuilds the tabs together with TableQ2, so that
// tab n and TableQ2[n] describe the same variant. It ends by selecting the first variant, or by
// hiding the area if there is none.
void TFormH90::NactiVarianty()
{
    // Removing and adding tabs would emit currentChanged and run TabControlH1Change() on
    // half-filled definitions. With the signals blocked, the change has to be called by hand at
    // the end.
    const QSignalBlocker b(TabControlH1);
    while (TabControlH1->count() > 0) TabControlH1->removeTab(0);
    TabControlH1->addTab(QStringLiteral("-x-"));
    PocTbl2 = 0;
    try {
        const auto r = CtiDefinice(DataModule1->pFIBDBSys,
                                   QStringLiteral("SELECT * FROM HCQ2 WHERE (TABULKA=:TABULKA AND PORADI>0) ORDER BY PORADI"),
                                   {{QStringLiteral("TABULKA"), Tabulka.str()}});
        const int popis = r->sloupec(QStringLiteral("POPIS")), nazev = r->sloupec(QStringLiteral("TABLENAME")),
                  varianta = r->sloupec(QStringLiteral("VARIANTA")), dotaz = r->sloupec(QStringLiteral("DOTAZ")),
                  trideni = r->sloupec(QStringLiteral("TRIDENI"));
        // The book has room for 20 variants; further rows are left out.
        for (int i = 0; i < r->radku() && PocTbl2 < 20; ++i) {
            // The counter is raised before use, so slots start at 1: row 0 goes to TableQ2[1]
            // beside tab 1, and row 19 to TableQ2[20]. Slot 0 stays unused, matching the "-x-"
            // tab.
            TTblQ2& v = TableQ2[++PocTbl2];
            TabControlH1->addTab(r->text(i, popis).trimmed());
            v.TableName = r->text(i, nazev).trimmed().left(10);
            v.Varianta = r->text(i, varianta).trimmed().left(1);
            v.Dotaz = r->text(i, dotaz).trimmed();
            v.Trideni = r->text(i, trideni).trimmed();
        }
    } catch (const std::exception& e) {
        // A failed read is only logged. PocTbl2 then holds the variants taken over so far, and the
        // code below works with that number, possibly 0.
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (PocTbl2 == 0) {
        PanelH1->hide();
        // With 0 here, row changes no longer start the timer, and a timer already running finds
        // nothing to open.
        vybranaVarianta_ = 0;
    } else {
        PanelH1->show();
        TabControlH1->setCurrentIndex(1);
        TabControlH1Change(1);
    }
}

// Switches the area to variant n, or to the bare tabs for tab 0 and for -1, which the bar reports
// when it has no tab. It sets the height, the order and the columns; the rows themselves are read
// by OtevriVariantu().
void TFormH90::TabControlH1Change(int n)
{
    // A wait still running would open the newly chosen variant a second time.
    casovacVarianty_->stop();
    pFIBDataSet2->Close();
    auto* delic = qobject_cast<QSplitter*>(PanelH1->parentWidget());
    if (n <= 0 || n > PocTbl2) {
        vybranaVarianta_ = 0;
        DataSource2->setSloupce({});
        if (DBGrid2) {
            DBGrid2->hide();
            DBMemo2->hide();
        }
        // With a splitter 600 high this gives 550 to the list and 50 to the tabs. The list's share
        // is never asked for below 100; if the sum does not fit, QSplitter scales both shares.
        if (delic) delic->setSizes({qMax(100, delic->height() - vyskaBezVarianty), vyskaBezVarianty});
        return;
    }
    vybranaVarianta_ = n;
    if (delic) delic->setSizes({qMax(100, delic->height() - vyskaH1), vyskaH1});
    const TTblQ2& v = TableQ2[n];
    // Q2order is a working copy. Title clicks change it, TableQ2 keeps the defined order, and
    // choosing a tab returns to that.
    Q2order = v.Trideni;
    // Variants with a letter from T to Z show a long text and need no columns. An empty Varianta
    // counts as a grid, and is tested first because at(0) needs at least one character.
    if (v.Varianta.isEmpty() || !QStringLiteral("TUVWXYZ").contains(v.Varianta.at(0).toUpper())) {
        TSloupce s;
        ColumnsInit(s, Tabulka, v.TableName, v.Varianta, 2, Q2order);
        SirkaPodlePisma(s, 10, fontSize2);
        DataSource2->setSloupce(s);
    }
    // While the book is made the list is not open yet: the variant opens with
    // it, for its first row.
    if (vytvoreno_) OtevriVariantu();
    else postavMrizkuVarianty();
}

// Opens the chosen variant for the list's current row. It is reached from the timer, a tab change,
// a title click and the document actions, so it closes the data set and puts the statement
// together from the start each time.
void TFormH90::OtevriVariantu()
{
    const int n = vybranaVarianta_;
    if (n <= 0 || n > PocTbl2) return;
    const TTblQ2& v = TableQ2[n];
    postavMrizkuVarianty();
    try {
        pFIBDataSet2->Close();
        // The parts are joined in a fixed order: the defined statement, the added conditions, then
        // ORDER BY. A condition placed after ORDER BY would not be valid SQL, so new parts belong
        // before the order.
        QStringList sql{v.Dotaz};
        const QString velky = v.Dotaz.toUpper();
        // The variant's table may add a condition of its own (its module's rules).
        if (!jenDotazVarianty_)
            if (const TPravidlaKnihy* pk = PravidlaKnihy(v.TableName.toUpper()); pk && pk->podminkaVarianty)
                if (const QString c = pk->podminkaVarianty(velky); !c.isEmpty()) sql << c;
        // This condition belongs to the first variant only; the others run without it.
        if (!jenDotazVarianty_ && n == 1 && !podminka_TableQ2.isEmpty()) sql << podminka_TableQ2;
        if (!Q2order.isEmpty()) sql << QStringLiteral("  ORDER BY ") + Q2order;
        // The parameters come from the list's current row, by field name.
        QVariantMap p;
        // Field names go in as upper case, so a list field Cislo is offered under the name CISLO.
        for (int f = 0; f < pFIBDataSet1->fieldCount(); ++f)
            p.insert(pFIBDataSet1->fieldName(f).toUpper(), pFIBDataSet1->value(pFIBDataSet1->current(), f));
        if (pFIBDataSet2->database() != &DataModule1->pFIBDBData) pFIBDataSet2->setDatabase(&DataModule1->pFIBDBData);
        pFIBDataSet2->Params = p;
        pFIBDataSet2->SelectSQL = sql;
        pFIBDataSet2->Open(1000);
        pFIBDataSet2->FetchAll();
        // The count is kept because the grid's row-change handler shows it again beside each new
        // position.
        dat2recordCount = pFIBDataSet2->RecordCount();
        UkazPoziciDetailu(pFIBDataSet2->RecNo(), dat2recordCount);
        const bool text = !v.Varianta.isEmpty() && QStringLiteral("TUVWXYZ").contains(v.Varianta.at(0).toUpper());
        // Both widgets were hidden if the "-x-" tab was chosen before. Making one the stack's
        // current widget does not show it again when it was current already, so visibility is set
        // explicitly.
        DBGrid2->setVisible(!text);
        DBMemo2->setVisible(text);
        if (auto* z = qobject_cast<QStackedWidget*>(DBGrid2->parentWidget())) z->setCurrentWidget(text ? static_cast<QWidget*>(DBMemo2) : DBGrid2);
        if (text) {
            // A text variant shows the first column of its first row; with no row or no column the
            // text is emptied, so the former row's text does not stay.
            DBMemo2->setPlainText(pFIBDataSet2->fieldCount() > 0 && pFIBDataSet2->RecordCount() > 0 ? pFIBDataSet2->text(0, 0) : QString());
        } else {
            DataSource2->obarviTitulkyPodlePoradi(Q2order);
            const auto& s = DataSource2->sloupce();
            // A column without a positive width keeps the width the grid has for it.
            for (int i = 0; i < int(s.size()); ++i)
                if (s[size_t(i)].width > 0) DBGrid2->setColumnWidth(i, s[size_t(i)].width);
        }
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Nelze otevřít tabulku ") + v.TableName;
        DataModule1->ZapisDenik1(Tabulka, klic123(), QStringLiteral("TFormH90.TabControlH1Change"), msgText, errText);
        ZapisLog(errText);
        ui::ShowMessage(msgText);
    }
}

// Changes the order by the clicked column and reads the variant again. With Q2order "DATUM", Shift
// and a click on CISLO give "DATUM,CISLO"; a plain click gives "CISLO". Shift on a column already
// listed makes it the only one.
void TFormH90::DBGrid2TitleClick(int column, bool shift)
{
    const int n = vybranaVarianta_;
    if (n <= 0) return;
    const int f = DataSource2->fieldAt(column);
    if (f < 0) return;
    const QString pole = pFIBDataSet2->fieldName(f).toUpper();
    // The name becomes part of the ORDER BY text, so anything but an identifier is refused.
    if (!JeIdentifikator(pole)) return;
    if (shift && !Q2order.toUpper().split(QLatin1Char(',')).contains(pole))
        Q2order = Q2order.isEmpty() ? pole : Q2order + QLatin1Char(',') + pole;
    else Q2order = pole;
    // Sorting shows the variant's own statement only (without the extra conditions).
    jenDotazVarianty_ = true;
    // The flag holds for this one opening. OtevriVariantu() handles standard exceptions itself, so
    // the reset below is reached after a failed query too.
    OtevriVariantu();
    jenDotazVarianty_ = false;
}

void TFormH90::DBGrid2DblClick()
{
    const int n = vybranaVarianta_;
    if (n <= 0 || !pFIBDataSet2->Active() || pFIBDataSet2->current() < 0) return;
    // A CestaDok column in the result is what marks a variant of documents; its rows open as
    // files, not as a book.
    if (pFIBDataSet2->fieldIndex(QStringLiteral("CestaDok")) >= 0) {
        OtevriDokumentVarianty();
        return;
    }
    // The book of the variant's table, on the variant's row, through the window list.
    if (OtevriKnihuVarianty) OtevriKnihuVarianty(TableQ2[n].TableName, *pFIBDataSet2);
}

// Looks up in H011 the user whose CU the variant's row carries and shows the name. Variants
// without a CU column do nothing.
void TFormH90::DBGrid2MouseUp()
{
    if (!pFIBDataSet2->Active() || pFIBDataSet2->current() < 0) return;
    const int f = pFIBDataSet2->fieldIndex(QStringLiteral("CU"));
    if (f < 0) return;
    QString jmeno;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select UZIVATEL from H011 where CU = :CU"));
        q.ParamByName(QStringLiteral("CU")).setValue(pFIBDataSet2->value(pFIBDataSet2->current(), f));
        q.ExecQuery();
        if (!q.Eof()) jmeno = q.field(0).AsString().trimmed();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // The name stays empty when the lookup finds no row or fails, and the message is shown all the
    // same.
    ui::ShowMessage(QStringLiteral("Zapsal: ") + jmeno);
}

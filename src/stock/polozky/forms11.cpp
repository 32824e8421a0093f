/*
 * Runs the window of the item book: the list, the pages around it for detail, prices, weights,
 * alternatives, type designations, barcodes, tread patterns and parameters, and the commands and
 * prints over them. The constructor makes empty pages, and postavObsahStranky fills a page when it
 * is first shown or corrected. StartPorizeni turns the current page to correction and
 * StartProhlizeni brings the window back to browsing, with bF2 and bF9 telling the mode in
 * between. The flag detailOtevren_ says that the editor already holds the list's current item, so
 * it has to be cleared when that row changes. The marked items in f5key are the input of labels,
 * price dialogs and several prints, and PripravDataTisk decides whether a print is made here or
 * over the list.
 */
#include "stock/polozky/forms11.h"
#include "stock/polozky/opravypolozky.h"
#include "stock/ceniky/formse3.h"
#include "stock/ceniky/formsdi.h"
#include "stock/ceniky/formseq.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/formsdb.h"
#include "stock/sluzby/chyba.h"
#include <QComboBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts002.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/polozky/framesf1.h"
#include "stock/sluzby/rezervace.h"
#include "stock/polozky/sluzbaokenpolozek.h"
#include "stock/tisk/etiketyokno.h"
#include "stock/tisk/formsds.h"
#include "stock/tisk/tiskpolozek.h"
#include "stock/tisk/tiskdokl.h"
#include "stock/tisk/cenikpolozek.h"
#include "stock/tisk/formsdy.h"
#include "stock/tisk/formsel.h"
#include "stock/karty/opiskarty_okno.h"
#include "stock/tisk/altpolozky.h"
#include "shared/context/cteni.h"
#include "shared/printing/tisk.h"
#include "reports/udalostitisku.h"
#include "stock/karty/sluzbas12.h"
#include "shared/journal/log.h"
#include "platform/memtable/memtable.h"

// Gives a read-only grid in which one whole row is selected at a time. The parent owns the grid,
// so the caller does not delete it.
QTableView* stock::MrizkaProhlizeni(QWidget* rodic, const char* jmeno)
{
    auto* g = new QTableView(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

namespace {

// One of the book's own prints: its rows read in a read of the firm's data
// (a failed read logged under `popis` and said), an empty print refused when
// `prazdnaNe`, then printed under `nazev` with `parametry`.
void TiskniRadky(MemTable& radky, const std::function<void(db::Transaction&)>& cteni, const QString& popis,
                 bool prazdnaNe, const QString& nazev, const QStringList& parametry, int zpus)
{
    try {
        VCteniFirmy([&](db::Transaction& tr) { cteni(tr); });
    } catch (const std::exception& e) {
        ZapisLog(popis + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // The list of shared barcodes passes true here and gets a message instead of an empty sheet;
    // the other callers pass false and print even without rows.
    if (prazdnaNe && radky.RecordCount() == 0) {
        ui::ShowMessage(QStringLiteral("Sestava je prázdná !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = nazev;
    uloha.parametry = parametry;
    // The job keeps only a pointer, so the table must live until SpustSestavu returns; the callers
    // hold it as a local variable around the call.
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

} // namespace

void OtevriPolozky(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormS11>(aText, aKlic1, aKlic2, aKlic3);
}

// Ties the window's class to its table and menu command and supplies OtevriPolozky as the function
// that opens it. The command name here must agree with the one the menu uses.
void stock::RegistrujKnihuPolozek()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS11"),
        .tabulka = QStringLiteral("S010"),
        .prikaz = QStringLiteral("mnuSklPol"),
        .titulek = QStringLiteral("Položky"),
        .otevri = OtevriPolozky,
    });
}

namespace stock {
void NeniKDispozici(const QString& titulek)
{
    ui::ShowMessage(titulek + QStringLiteral(" zatím není k dispozici."));
}
}   // namespace stock

// ============================================================================ creation

TFormS11::TFormS11(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS11"));
    setWindowTitle(QStringLiteral("Položky"));
    Tabulka = "S010";
    // Kept as replaceable functions: btnOpravitClick tests each for being set and says that the
    // command is not available when it is empty.
    OpravyS013 = [this](const QString& c, const QString& n, const QString& p) { stock::polozky::OpravyS013(*this, c, n, p); };
    OpravyS029 = [this](const QString& c, const QStringList& oznacene) {
        // The editing function gets a list of its own, so the marks passed in are not touched. The
        // name and description come from the list's current row, so c has to be the number of that
        // same row.
        QStringList seznam = oznacene;
        stock::polozky::OpravyS029(*this, c, pFIBDataSet1->FieldText(QStringLiteral("NAZEV")),
                                   pFIBDataSet1->FieldText(QStringLiteral("POPIS")), seznam);
    };
    editPCenaX = false;
    postavStranky();
    postavPrikazy();
    postavStromPolozek();
    kresleniSeznamu();
    // The two filters overlap on purpose of their lists: a row with Stat1 '4L' passes only the
    // first, '4Z' only the second, and '4U' or an empty Stat1 passes both. A row with a negative
    // or null KoefMJ passes neither.
    if (Volby.ObchodPneu) {
        // The tyre trade's summer and winter tyres as the filter's first two user buttons.
        f5UzivBtn[1] = {QStringLiteral("Letní PNEU"),
                        QStringLiteral("(((Stat1 in ('4L','4S','4U','AS','CL','CU','DI','DU','M','NN','NV','NZ','NVZ','OL','OU'))"
                                       " or (Stat1 is null)) and (KoefMJ >= 0))"),
                        {}};
        f5UzivBtn[2] = {QStringLiteral("Zimní PNEU"),
                        QStringLiteral("(((Stat1 in ('4Z','4U','CZ','CU','DI','DU','NN','NV','NZ','NVZ','OZ','OU'))"
                                       " or (Stat1 is null)) and (KoefMJ >= 0))"),
                        {}};
    }
}

// FormS01 outlives this window, so a correction mode left in SklPolZpusob would still be set after
// closing. The pointer is tested because that form may not exist.
TFormS11::~TFormS11()
{
    if (FormS01) FormS01->SklPolZpusob = 0;
}

void TFormS11::postavStranky()
{
    // The pages of prices, weights, alternative items and type designations
    // get their content when they are first shown: the list's first screen
    // does not wait for their grids. So do the pages of later work, with
    // their text (the window's layout would measure it on every page).
    const auto stranka = [this] {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        PageControl1->addTab(w, QString());
    };
    // A page is addressed by its Str constant as the tab index, so the pages must be added in the
    // order of the constants, behind the list and detail pages that are there already.
    for (int s = StrCeny; s <= StrParametry; ++s) stranka();
    // The captions come once all pages are in: the tab bar measures every
    // caption again with each page added, but not with a caption set while
    // it is hidden.
    const QString titulky[] = {QStringLiteral("Prodejní ceny"), QStringLiteral("Váha, objem"),
                               QStringLiteral("Alternativní položky"), QStringLiteral("Typové označení"),
                               QStringLiteral("Čárové kódy"), QStringLiteral("Dezény"), QStringLiteral("Parametry")};
    // The captions are picked by s - StrCeny, so the first one belongs to StrCeny. A page added to
    // the range needs its caption at the matching place, or the index runs past the array.
    for (int s = StrCeny; s <= StrParametry; ++s) PageControl1->setTabText(s, titulky[s - StrCeny]);
    // The tread patterns belong to the tyre trade only.
    PageControl1->setTabVisible(StrDezeny, Volby.ObchodPneu);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        // Must come first: the grids used in the branches below do not exist until their page has
        // been built.
        postavObsahStranky(s);
        if (s == StrCeny) rozvrhniMrizku(DBGridPCeny, QStringLiteral("C"));
        else if (s == StrVahy) rozvrhniMrizku(DBGridVahy, QStringLiteral("V"));
        else if (s == StrAltPol) altStrankaUkazana();
        else if (s == StrParametry) parametryUkazany();
        else if (s == StrCarKody) carKodyUkazany();
        else if (s == StrDezeny) dezenyUkazany();
        // Showing the list closes the editor's row.
        if (s == StrSeznam && FrameSF1 && !FrameSF1->Upravy()) detailOtevren_ = false;
    });
    // The detail follows the list's row while it is browsed.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        // The editor is made late, so it may still be null. During an entry the list must not
        // drive it, or the typed values would be replaced by another item.
        if (!FrameSF1 || FrameSF1->Upravy()) return;
        // While another page is shown the flag is only cleared, so walking through the list reads
        // no item details; the reading waits for otevriDetail.
        detailOtevren_ = false;
        if (PageControl1->currentIndex() == StrDetail) otevriDetail();
    });
}

// Called again on each page change, on setting focus and on starting a correction, so a builder
// must do nothing once its page is made, as postavTypOzn does by testing its grid. The list and
// detail pages have no branch here; the detail's editor comes from pripravEditor.
void TFormS11::postavObsahStranky(int s)
{
    if (s == StrCeny || s == StrVahy) postavMrizkyOprav();
    else if (s == StrAltPol) postavAltPol();
    else if (s == StrTypOzn) postavTypOzn();
    else if (s == StrParametry) postavParametry();
    else if (s == StrCarKody) postavCarKody();
    else if (s == StrDezeny) postavDezeny();
}

// The layout hands the content over to the page, which then owns it. The page must have come from
// postavStranky, since its layout is used without a test.
void TFormS11::vlozDoStranky(int s, QWidget* obsah)
{
    QWidget* stranka = PageControl1->widget(s);
    stranka->layout()->addWidget(obsah);
    // Made while its page shows: shown now, so that the focus can go to it at once.
    if (stranka->isVisible()) obsah->show();
}

// The item editor on the detail page, made when the page is first needed: the
// list's first screen does not wait for it.
void TFormS11::pripravEditor()
{
    // Makes repeated calls harmless, so otevriDetail can call this each time. A second pass would
    // add another layout and editor to the page.
    if (FrameSF1) return;
    auto* dl = new QVBoxLayout(TabList2);
    dl->setContentsMargins(0, 0, 0, 0);
    FrameSF1 = new TFrameSF1(TabList2);
    FrameSF1->setObjectName(QStringLiteral("FrameSF1"));
    // The editor's own writes are pieces of work of the book.
    FrameSF1->ProvedUkon = [this](const TUkonKnihy& u) { return ProvedUkon(u); };
    dl->addWidget(FrameSF1);
    FrameSF1->TextInfoInit();
    FrameSF1->S010Init();
    FrameSF1->CenyInit();
    FrameSF1->ComboBox9Init();
    // The editor offers its keys here and learns through zpracovano whether the window used them.
    // The special cases come before KlavesaKnihy because they would otherwise be treated as
    // ordinary keys of the book.
    connect(FrameSF1, &TFrameSF1::klavesa, this, [this](QKeyEvent* e, bool& zpracovano) {
        // Esc while the item is browsed returns to the list; the book's keys work in the editor.
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !bF2 && !bF9) {
            PageControl1->setCurrentIndex(StrSeznam);
            zpracovano = true;
            return;
        }
        // Ctrl+F9 during a correction opens the number for a renumbering.
        if (e->key() == Qt::Key_F9 && e->modifiers() == Qt::ControlModifier && bF9) {
            // The number is read-only during an ordinary correction; it gets the application's
            // palette back so that it also looks editable. The key counts as used even if the
            // field is not found.
            if (QLineEdit* c = FrameSF1->pole(QStringLiteral("CISLO"))) {
                c->setReadOnly(false);
                c->setPalette(QApplication::palette());
                c->setFocus();
            }
            zpracovano = true;
            return;
        }
        if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::ShiftModifier) {
            btnSF8->click();
            zpracovano = true;
            return;
        }
        // All remaining keys go to the book, and its answer decides whether the editor still
        // handles them. Esc during an entry comes this way too, because the test above wants both
        // bF2 and bF9 off.
        zpracovano = KlavesaKnihy(e->key(), e->modifiers());
    });

    if (TabList2->isVisible()) FrameSF1->show();
}

void TFormS11::postavTypOzn()
{
    if (DBGridTypOzn) return;
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    DBGridTypOzn = new QTableView(w);
    DBGridTypOzn->setObjectName(QStringLiteral("DBGridTypOzn"));
    DBGridTypOzn->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridTypOzn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Needed for Enter in this grid: eventFilter turns it into a jump to the item on the list
    // page.
    DBGridTypOzn->installEventFilter(this);
    l->addWidget(DBGridTypOzn);
    vlozDoStranky(StrTypOzn, w);
    // The model is attached only later by nactiTypOzn, so a click on the header before that finds
    // none and is ignored.
    connect(DBGridTypOzn->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        auto* m = qobject_cast<MemTableModel*>(DBGridTypOzn->model());
        if (!m) return;
        // Sorted in memory by the column clicked; its title coloured as the key.
        typOzn_.setIndexFieldNames(m->fieldName(c));
        typOzn_.First();
        ObarviTitulky(*m, m->fieldName(c));
    });
    connect(DBGridTypOzn, &QTableView::doubleClicked, this, [this](const QModelIndex&) {
        // A double click is passed on as an Enter key, so the mouse and the keyboard share one way
        // to the item in eventFilter.
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        eventFilter(DBGridTypOzn, &k);
    });
}

// Reads the designations once for the life of the window. The flag is set before the read, so a
// read that fails is logged and not repeated on the next visit to the page, and the grid still
// gets its model and columns.
void TFormS11::nactiTypOzn()
{
    if (typOznNacteno_) return;
    typOznNacteno_ = true;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::NactiTypyOznaceni(tr, typOzn_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    auto* m = new MemTableModel(&typOzn_, DBGridTypOzn);
    m->setReadOnly(true);
    TSloupce s;
    // The grid's columns and titles come from the column settings of S013, not from the order of
    // fields in the table. If the settings give no column, the model keeps its own set.
    ColumnsInit(s, Tabulka, QStringLiteral("S013"), QStringLiteral("B"), 2, QString());
    QStringList pole;
    for (const auto& c : s) pole << c.field;
    if (!pole.isEmpty()) m->setColumns(pole);
    for (const auto& c : s) {
        const int f = typOzn_.fieldIndex(c.field);
        // The title is stored in the table's field definition, from where the model can show it. A
        // configured field missing from the rows gives a negative index and is passed over.
        if (f >= 0 && !c.title.isEmpty()) typOzn_.fieldDef(f).displayLabel = c.title;
    }
    ObarviTitulky(*m, QStringLiteral("TYPOZN;CISLO"));
    // Attached last, when the columns, titles and key colours are ready, so the grid does not have
    // to show a half-prepared model.
    DBGridTypOzn->setModel(m);
}

// ============================================================================ the commands

void TFormS11::prikazPozdeji(const QString& titulek)
{
    stock::NeniKDispozici(titulek);
    SetFocus1();
}

void TFormS11::postavPrikazy()
{
    auto* panel = new QWidget(TabList1);
    panel->setObjectName(QStringLiteral("PanelS11"));
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(2, 2, 2, 2);
    const auto tlacitko = [&](const char* jmeno, const QString& text) {
        return ui::Tlacitko(panel, h, QLatin1String(jmeno), text);
    };
    btnSF8 = tlacitko("btnSF8", QStringLiteral("Rezerv. (SF8)"));
    btnDodC = tlacitko("btnDodC", QStringLiteral("Dodav. ceny"));
    btnStavPol = tlacitko("btnStavPol", QStringLiteral("Stav položky"));
    btnExpWeb = tlacitko("btnExpWeb", Volby.WebExportXML ? QStringLiteral("Export XML") : QStringLiteral("Export CSV"));
    btnTiskEtiket = tlacitko("btnTiskEtiket", QStringLiteral("Tisk etiket"));
    btnNazvyFoto = tlacitko("btnNazvyFoto", Volby.CenikyZahranici ? QStringLiteral("Vytvoř foto 2") : QStringLiteral("Názvy foto"));
    // With TH002.Kod 0 either option shows the button; with Kod 1 only CenikyZahranici does; from
    // 2 up it stays hidden.
    btnNazvyFoto->setVisible((Volby.ObchodPneu && TH002.Kod == 0) || (Volby.CenikyZahranici && TH002.Kod < 2));
    connect(btnNazvyFoto, &QPushButton::clicked, this, [this] {
        NastavNazvyFoto();
        SetFocus1();
    });
    h->addStretch();
    if (auto* l = qobject_cast<QVBoxLayout*>(TabList1->layout())) l->addWidget(panel);

    connect(btnSF8, &QPushButton::clicked, this, [this] {
        // The list can be closed or have no current row, which current() reports as a negative
        // number. The fields read below need a row.
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        int eb = 11;
        TS003Rec s003{};
        TDotazyOknem dotazy;
        stock::RezervaceZbozi(eb, TS001.SkladNP, pFIBDataSet1->FieldText(QStringLiteral("CISLO")),
                              pFIBDataSet1->FieldText(QStringLiteral("NAZEV")),
                              pFIBDataSet1->FieldText(QStringLiteral("POPIS")),
                              pFIBDataSet1->FieldText(QStringLiteral("MJ")), QString(), s003, dotazy);
        SetFocus1();
    });
    connect(btnStavPol, &QPushButton::clicked, this, [this] { StavPolozky(); });
    connect(btnDodC, &QPushButton::clicked, this, [this] { DodavatelskeCeny(); });
    // Labels: of the current item on the label printer (No there, or no
    // label printer: of the marked items on sheets) or in the second layout.
    connect(btnTiskEtiket, &QPushButton::clicked, this, [this] {
        const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
        const QString cislo = radek ? pFIBDataSet1->FieldText(QStringLiteral("CISLO")) : QString();
        if (stock::EtiketyNaTiskarnuEtiket()) {
            // Without a current item, or after a finished label, the command ends here. A false
            // answer leaves the block and goes on to the sheets for the marked items below.
            if (!radek || stock::TiskEtiketPolozky(this, cislo)) {
                SetFocus1();
                return;
            }
        } else if (Volby.EtiketyPrikazy) {
            if (radek) stock::TiskStitkuPolozky(this, cislo);
            SetFocus1();
            return;
        }
        stock::TiskEtiketOznacenych(this, f5key);
        SetFocus1();
    });
    // Without the XML web export the button writes the items of the current item's name as CSV.
    if (Volby.WebExportXML) {
        btnExpWeb->setEnabled(false);
        btnExpWeb->setToolTip(QStringLiteral("Export položek pro internetový obchod ve formátu XML přijde s dalším vydáním"));
    } else {
        connect(btnExpWeb, &QPushButton::clicked, this, [this] { ExportCSVS010(); });
    }

    // The action menu: the delete here, the commands of later work disabled.
    MenuS11 = new QMenu(QStringLiteral("Akce"), this);
    MenuS11->setObjectName(QStringLiteral("MenuS11"));
    QAction* zrusit = MenuS11->addAction(QStringLiteral("&Zrušit položku"));
    connect(zrusit, &QAction::triggered, this, [this] { btnZrusitClick(nullptr); });
    postavAkce(MenuS11);
    // A command that works ends its branch with continue; a text without a branch falls through to
    // the end of the loop and is disabled. The branches compare the whole text, so a caption
    // changed in this list must be changed in its branch as well.
    for (const char* t : {"Tvorba cen", "Ceny položek - varianty", "Import ceníku", "Tisk ceníku", "Stromy položek", "Fotografie položek", "Parametry položek"}) {
        QAction* a = MenuS11->addAction(QString::fromUtf8(t));
        // "Import ceníku": the price-list import window.
        if (QString::fromUtf8(t) == QStringLiteral("Import ceníku")) {
            a->setObjectName(QStringLiteral("mnuImpCenik"));
            connect(a, &QAction::triggered, this, [this] { btnImpCenikClick(); });
            continue;
        }
        // "Tvorba cen": the price levels of the marked items or of all of them.
        if (QString::fromUtf8(t) == QStringLiteral("Tvorba cen")) {
            a->setObjectName(QStringLiteral("mnuTvorbaCen"));
            connect(a, &QAction::triggered, this, [this] { TvorbaCen(); });
            continue;
        }
        // "Ceny položek - varianty": the prices of the marked items per price code.
        if (QString::fromUtf8(t) == QStringLiteral("Ceny položek - varianty")) {
            a->setObjectName(QStringLiteral("mnuCenyVariant"));
            connect(a, &QAction::triggered, this, [this] { CenyVariant(); });
            continue;
        }
        a->setEnabled(false);
        a->setToolTip(QStringLiteral("Bude doplněno v další verzi programu."));
    }
    postavDataPolozek(MenuS11);
    // Done last so that the actions added by postavAkce and postavDataPolozek are included. Both
    // menus share the same action objects, so enabling or disabling one shows in both, but an
    // action added to MenuS11 later would not appear in MenuF8.
    if (MenuF8) {
        MenuF8->addSeparator();
        MenuF8->addActions(MenuS11->actions());
    }
}

// ============================================================================ the book's operations

void TFormS11::otevriDetail()
{
    // The editor may not exist yet, and everything below uses it without a test.
    pripravEditor();
    FrameSF1->ComboBox9Init();
    // The list's current item, unless the editor holds an entry already.
    if (!detailOtevren_ && !FrameSF1->Upravy()) {
        // Without a current row the number is empty, and the editor is still opened with it, so it
        // does not go on showing the item from before.
        const QString cislo = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0
                                  ? pFIBDataSet1->FieldText(QStringLiteral("CISLO"))
                                  : QString();
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            FrameSF1->Otevri(tr, cislo);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
        // Set even when the read failed, so the same row is not read again on each visit; a move
        // in the list clears the flag and the next item is tried.
        detailOtevren_ = true;
    }
    FrameSF1->DetailInit(bF2, bF9);
    FrameSF1->zobrazeno = true;
}

void TFormS11::DetailSetFocus()
{
    // Makes the page's widgets before the switch gives one of them the focus. The page can be
    // reached here before its content was built.
    postavObsahStranky(PageControl1->currentIndex());
    switch (PageControl1->currentIndex()) {
    case StrSeznam: DBGrid1->setFocus(); break;
    case StrDetail: otevriDetail(); break;
    case StrCeny:
        NastavSloupceCen();
        DBGridPCeny->setFocus();
        break;
    case StrVahy: DBGridVahy->setFocus(); break;
    case StrAltPol:
        // The alternatives are read again only while browsing; during an entry a new read would
        // replace the rows being edited.
        if (!altUpravy) NactiS012();
        (altUpravy ? DBGridS012 : DBGridAltSeznam)->setFocus();
        break;
    case StrTypOzn:
        nactiTypOzn();
        DBGridTypOzn->setFocus();
        break;
    case StrDezeny:
        dezenyUkazany();
        // During an entry the focus belongs to the pattern's first field, otherwise to the grid in
        // which patterns are chosen.
        if (bF2 || bF9) EditDezen->setFocus();
        else DBGridS111->setFocus();
        break;
    case StrCarKody:
        carKodyUkazany();
        (PageControlCK->currentIndex() == 1 ? DBGridS015 : DBGridCK)->setFocus();
        break;
    case StrParametry:
        parametryUkazany();
        (iParam == 2 ? DBGridA92 : DBGridA91)->setFocus();
        break;
    default: break;
    }
}

// Brings all pages back to browsing, whichever of them was being corrected. Pages not yet made
// must be passed over, hence the tests of pointers and loaded flags along the way.
void TFormS11::StartProhlizeni()
{
    zrusOpravy();
    editPCenaX = false;
    if (LabelTabelator) LabelTabelator->hide();
    if (FormS01) FormS01->SklPolZpusob = 0;
    // The entry has to be cancelled before the detail is opened again: otevriDetail reads no item
    // while the editor reports an entry in progress, and the old values would stay on the screen.
    if (FrameSF1 && FrameSF1->Upravy()) FrameSF1->ZrusUpravy();
    detailOtevren_ = false;
    if (PageControl1->currentIndex() == StrDetail) otevriDetail();
    // A page whose data were never loaded has nothing to switch back, and its widgets may not
    // exist.
    if (parametryNacteny_) parametryUpravy(false);
    if (carKodyNacteny_) carKodyUpravy(false);
    if (dezenyNacteny_) {
        // Cleared so that the next correction on this page is not taken by StartPorizeni for
        // another new pattern, which would empty the fields.
        novyDezen_ = false;
        PovolOpravyDezenu(false);
        nactiDezeny(puvDezen_);
    }
}

// Opens only the page that is current. Each branch prepares its own widgets, and most also set
// popisZmeny, the words that describe the change, so a new editable page needs a branch here and
// its counterpart in StartProhlizeni.
void TFormS11::StartPorizeni()
{
    if (FormS01) FormS01->SklPolZpusob = 2;
    opravy_.clear();
    postavObsahStranky(PageControl1->currentIndex());
    switch (PageControl1->currentIndex()) {
    case StrDetail:
        // The number is kept from before the correction, because Ctrl+F9 lets the user change it
        // in the editor. After that the field no longer tells which item was opened.
        puvCisPol = pFIBDataSet1->current() >= 0 ? pFIBDataSet1->FieldText(QStringLiteral("CISLO")) : QString();
        otevriDetail();   // makes the editor when it is not made yet
        FrameSF1->Oprava();
        // Called once more after Oprava, now with the correction mode given outright, since
        // otevriDetail set up the detail before the editor had entered the correction.
        FrameSF1->DetailInit(false, true);
        FrameSF1->KontrolaS112();
        break;
    case StrCeny:
        LabelTabelator->show();
        NastavSloupceCen();
        popisZmeny = QStringLiteral("prodejní ceny");
        rozvrhniMrizku(DBGridPCeny, QStringLiteral("C"));
        break;
    case StrVahy:
        tabelator = QStringList{QStringLiteral("VAHA"), QStringLiteral("OBJEM")};
        popisZmeny = QStringLiteral("váha, objem");
        rozvrhniMrizku(DBGridVahy, QStringLiteral("V"));
        break;
    case StrDezeny:
        popisZmeny = novyDezen_ ? QStringLiteral("nový dezén") : QStringLiteral("oprava dezénu");
        PovolOpravyDezenu(true);
        if (novyDezen_) {
            // The fields still hold the pattern that was browsed last, so a new one starts from
            // empty fields, with the year from TS001.Rok filled in. A correction skips this and
            // keeps the values shown.
            for (QLineEdit* e : {EditDezen, EditNazevD1, EditNazevD2, EditPopisD, EditNazevFoto, EditRok, EditMes}) e->clear();
            EditRok->setText(QString::number(TS001.Rok));
            hodnotaDezenu_.clear();
        }
        break;
    case StrCarKody:
        popisZmeny = QStringLiteral("čárové kódy");
        carKodyUpravy(true);
        break;
    case StrParametry:
        popisZmeny = iParam == 2 ? QStringLiteral("hodnoty parametru") : QStringLiteral("parametry položek");
        parametryUpravy(true);
        break;
    default: break;
    }
}

void TFormS11::btnNovaClick(QObject* sender)
{
    // A new pattern is entered on its own page, as a correction of the page is.
    if (PageControl1->currentIndex() == StrDezeny) {
        // The right is tested only when FormH02 exists; without that form the entry goes on.
        if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
            ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
            return;
        }
        // Set before the correction starts, because StartPorizeni reads the flag to choose between
        // a new pattern and a correction. The base method is called directly, past this class's
        // own btnOpravitClick.
        novyDezen_ = true;
        TFormH90::btnOpravitClick(sender);
        return;
    }
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F2"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro zápis !"));
        return;
    }
    if (!FormS01) return;
    // The position is remembered before the dialog, since reopening the list afterwards loses it.
    const int predchozi = pFIBDataSet1->current();
    const QString cislo = pFIBDataSet1->Active() && predchozi >= 0 ? pFIBDataSet1->FieldText(QStringLiteral("CISLO"))
                                                                   : QString();
    // Only the answer 1 reloads the list. After any other answer the rows and the cursor stay as
    // they were, and just the mode and the focus are put back.
    const quint8 v = FormS01->ZapisSklPol(1, cislo, QString(), TS001.SkladNP, 0, QString(), QString());
    if (v == 1) {
        ++PocetVet1;
        OpenDS1();
        // The whole list is fetched so that the new item can be found wherever it sorts, and so
        // that RecordCount below counts all rows.
        pFIBDataSet1->FetchAll();
        // The new item can be absent from the reopened list, for example when a filter leaves it
        // out. The cursor then returns to its old position, cut to the last row: from position 40
        // in a list that now has 30 rows it goes to 29.
        if (!pFIBDataSet1->Locate(QStringLiteral("CISLO"), {FormS01->SklPolCislo}) && predchozi >= 0)
            pFIBDataSet1->setCurrent(qMin(predchozi, pFIBDataSet1->RecordCount() - 1));
        UlozKlice();
        // The cursor may now stand on another item, so the detail must be read again, at once if
        // its page is showing.
        detailOtevren_ = false;
        if (PageControl1->currentIndex() == StrDetail) otevriDetail();
    }
    FormS01->SklPolZpusob = 0;
    SetFocus1();
}

void TFormS11::btnOpravitClick(QObject* sender)
{
    // A correction asked for on the list page may be meant for the grid under it. Two of its
    // tables have editors of their own; anything else, including a list without a current row,
    // goes on to the base correction at the end.
    if (PageControl1->currentIndex() == StrSeznam && vybranaVarianta() > 0) {
        const QString tab = TableQ2[vybranaVarianta()].TableName.toUpper();
        const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
        if (tab == QLatin1String("S13A") && radek) {
            const QString c = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
            if (OpravyS013) {
                OpravyS013(c, pFIBDataSet1->FieldText(QStringLiteral("NAZEV")), pFIBDataSet1->FieldText(QStringLiteral("POPIS")));
                // The lower grid is opened again because the editor may have changed the rows it
                // shows.
                OtevriVariantu();
            } else {
                stock::NeniKDispozici(QStringLiteral("Oprava dodavatelských údajů"));
            }
            if (DBGrid2) DBGrid2->setFocus();
            return;
        }
        if (tab == QLatin1String("S029") && radek) {
            const QString c = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
            if (OpravyS029) {
                // The marked items are edited together; without marks the list holds just the
                // current item.
                OpravyS029(c, f5key.isEmpty() ? QStringList{c} : f5key);
                OtevriVariantu();
            } else {
                stock::NeniKDispozici(QStringLiteral("Oprava obsahu balení"));
            }
            if (DBGrid2) DBGrid2->setFocus();
            return;
        }
    }
    TFormH90::btnOpravitClick(sender);
}

// Gives the number of the table chosen under the list, usable as an index to TableQ2, or 0 for
// none. Tab 0 stands for no table, and a hidden panel counts as none even if a tab is still
// selected in it. With PocTbl2 equal to 3, tab 2 gives 2 and tab 4 gives 0.
int TFormS11::vybranaVarianta() const
{
    if (!TabControlH1 || !PanelH1 || !PanelH1->isVisibleTo(const_cast<TFormS11*>(this))) return 0;
    const int n = TabControlH1->currentIndex();
    return n > 0 && n <= PocTbl2 ? n : 0;
}

void TFormS11::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    // True tells the caller that the print has been dealt with. It is set first, so the early
    // returns, after a refusal or a cancelled dialog as well, do not lead to a second print over
    // the list; only the end of the method sets it to false.
    konecTisk = true;
    const QString r = rname.trimmed().toUpper();
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    const auto t = [this](const char* n) { return pFIBDataSet1->FieldText(QLatin1String(n)); };
    // The transcripts of the item's cards over all warehouses.
    if (r.startsWith(QLatin1String("TSKARSK"))) {
        if (radek) stock::OpisSklKarty(this, zpus, true, 0, t("CISLO"), t("NAZEV"), t("POPIS"), t("MJ"));
        return;
    }
    if (r.startsWith(QLatin1String("TSKARK1"))) {
        if (radek) stock::OpisSklKarty1(this, zpus, true, 0, t("CISLO"), f5key);
        return;
    }
    // The alternatives of the marked items, or of the current one.
    if (r == QLatin1String("TPOLALTP")) {
        // on the alternatives' page the current item; elsewhere without marks, on Yes, every item with alternatives
        const bool stranka = PageControl1->currentIndex() == StrAltPol;
        if (!stranka && f5key.isEmpty()
            && TDotazyOknem().Otazka(QStringLiteral("Tisknout rozpis všech položek ?"), true)) {
            try {
                // Marking the items found is what gets them printed: the choice below takes its
                // numbers from f5key. The marks stay after the print.
                OznacKlice(VCteniFirmy([](db::Transaction& tr) { return stock::PolozkySAlternativami(tr); }));
            } catch (const std::exception& e) {
                ZapisLog(QStringLiteral("Rozpis alternativních položek: ") + QString::fromUtf8(e.what()));
                ui::ShowMessage(QString::fromUtf8(e.what()));
                return;
            }
        }
        // With A and B marked and the cursor on C, the list page prints A and B, while the page of
        // alternatives prints only C.
        const QStringList cisla = !stranka && !f5key.isEmpty() ? f5key : radek ? QStringList{t("CISLO")} : QStringList{};
        if (!cisla.isEmpty()) tiskAlternativ(zpus, cisla);
        return;
    }
    // The material issued for the products sold in a range.
    if (r == QLatin1String("TPOLVYR1")) {
        TFormSEL d(this);
        d.NastavZadani(stock::VychoziVydejNaVyrobu(TS001.Datum0101, TS001.Datum3112), !f5key.isEmpty());
        stock::ZadaniVydejeNaVyrobu z;
        for (;;) {
            if (SpustDialog(d) != QDialog::Accepted) return;
            const QString chyba = d.Zadani(z);
            if (chyba.isEmpty()) break;
            // said, and the dialog again with what was typed
            ui::ShowMessage(chyba);
        }
        // The marks are added after the dialog's answer has been accepted, so they are not lost
        // when the dialog fills z again after a mistake.
        z.znacky = f5key;
        MemTable radky(QStringLiteral("VYDEJVYROBA"));
        TiskniRadky(radky, [&](db::Transaction& tr) { stock::NactiVydejNaVyrobu(tr, z, radky); },
                    QStringLiteral("Přehled výdeje materiálu na výrobu"), false, r,
                    QStringList{r, TH002.Nazev.str()} + stock::ParametryVydejeNaVyrobu(z), zpus);
        return;
    }
    // The items sharing one barcode.
    if (r == QLatin1String("TPOLCK01")) {
        MemTable radky(QStringLiteral("CARKODY"));
        TiskniRadky(radky, [&](db::Transaction& tr) { stock::NactiSdileneCarKody(tr, radky); },
                    QStringLiteral("Položky se shodným čárovým kódem"), true, r, {r, TH002.Nazev.str()}, zpus);
        return;
    }
    // The stock document of the movement under the cursor of the lower grid,
    // of the year or of the archive by the grid's table.
    if (r == QLatin1String("TPOLDOKL")) {
        if (!FormS01) return;
        const int v = vybranaVarianta();
        const QString tab = v > 0 ? TableQ2[v].TableName.trimmed().toUpper() : QString();
        // a grid of another kind gives a row without a document number, an
        // empty grid of movements no row: the print says which
        MemTable doklad(QStringLiteral("DatDokladu"));
        const bool pohyby = v > 0 && pFIBDataSet2 && pFIBDataSet2->Active()
                            && pFIBDataSet2->fieldIndex(QStringLiteral("DOKLAD")) >= 0;
        doklad.addField(pohyby ? QStringLiteral("DOKLAD") : QStringLiteral("CISLO"), pohyby ? MemFieldType::LargeInt : MemFieldType::String, 15);
        doklad.Open();
        // Three cases reach the print: a movement under the cursor gives a row with its number, an
        // empty grid of movements gives no row, and a grid of another kind gives one row with an
        // empty CISLO.
        if (!pohyby || pFIBDataSet2->current() >= 0) {
            doklad.Append();
            if (pohyby) doklad.FieldByName(QStringLiteral("DOKLAD")).setAsString(pFIBDataSet2->FieldText(QStringLiteral("DOKLAD")).trimmed());
            doklad.Post();
        }
        TPoleTisku pole{};
        int pocet = 0;
        stock::TiskDokl2(FormS01->Ramec(), pole, pocet, &doklad, this, tab == QLatin1String("SA22"));
        return;
    }
    // The price list of the items in the range typed, of the kind chosen.
    if (r.startsWith(QLatin1String("TPOLCEN")) && r != QLatin1String("TPOLCEN9")) {
        // TPOLCEN9 is excepted from the prefix, matches none of the later tests and so prints over
        // the list.
        tiskCeniku(zpus);
        return;
    }
    // The tyre list with retail prices: the marked items, else the current one.
    if (r.startsWith(QLatin1String("TPOLZQ"))) {
        // Without marks and without a current row there is nothing to print, and the method ends
        // without a message.
        const QStringList cisla = !f5key.isEmpty() ? f5key : radek ? QStringList{t("CISLO")} : QStringList{};
        if (cisla.isEmpty()) return;
        MemTable radky(QStringLiteral("PNEUMATIKY"));
        // The template name goes to the reader as well as to the print, so the reader knows which
        // of the TPOLZQ templates the rows are for.
        TiskniRadky(radky, [&](db::Transaction& tr) { stock::NactiPneumatikyMO(tr, cisla, r, radky); },
                    QStringLiteral("Seznam pneumatik s cenami MO"), false, r,
                    {r, TH002.Nazev.str(), QStringLiteral("MO_cena")}, zpus);
        return;
    }
    // Any other template prints over the list of items as shown.
    konecTisk = false;
}

void TFormS11::tiskCeniku(int zpus)
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F6"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro tisk !"));
        return;
    }
    QList<QPair<QString, QString>> druhy;
    try {
        // The kinds of price list are read from the system database, unlike the prices and items,
        // which are read with VCteniFirmy.
        db::Transaction tr(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
        druhy = stock::DruhyCeniku(tr);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Ceník položek: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TFormSDY d(this);
    d.NastavDruhy(druhy, !f5key.isEmpty());
    stock::ZadaniCeniku z;
    for (;;) {
        if (SpustDialog(d) != QDialog::Accepted) return;
        QString chyba = d.Zadani(z);
        // The price code is looked up only when the rest of the entry is in order and a code was
        // typed. An unknown code becomes an error text, and the loop shows the same dialog again.
        if (chyba.isEmpty() && !z.kodCen.isEmpty()) {
            // the price code checked against the price codes, its currency shown
            const auto mena = VCteniFirmy([&](db::Transaction& tr) { return stock::MenaCeniku(tr, z.kodCen); });
            if (mena) {
                z.mena = *mena;
                d.EditMena->setText(z.mena);
            } else {
                chyba = QStringLiteral("Kód ceníku ") + z.kodCen + QStringLiteral(" neexistuje !");
            }
        }
        if (chyba.isEmpty()) break;
        ui::ShowMessage(chyba);
    }
    z.znacky = f5key;
    // the node order: the open tree, else the first of the items' trees
    if (stock::ChcePoradiUzlu(z)) {
        // An open tree wins. Only when stromID is not positive are the item trees read and the
        // first one taken; if that gives no number either, the print is refused.
        z.strom = stromID;
        if (z.strom <= 0) {
            QStringList stromy;
            try {
                stromy = VCteniFirmy([](db::Transaction& tr) { return stock::NactiStromyPolozek(tr); });
            } catch (const std::exception& e) {
                // The failure is only logged here: the list of trees stays empty, and the test
                // below ends the print with its own message.
                ZapisLog(QStringLiteral("Ceník položek: ") + QString::fromUtf8(e.what()));
            }
            // The number is the part of the entry before the first space, so "12 Pneu" gives 12.
            // Text that does not start with a number gives 0 and is refused below.
            if (!stromy.isEmpty()) z.strom = stromy.first().section(QLatin1Char(' '), 0, 0).toInt();
        }
        if (z.strom <= 0) {
            ui::ShowMessage(QStringLiteral("Pro položky není definován žádný strom !"));
            return;
        }
        z.stromZpusob = TS001.StromZpusob;
    }
    // the names language of the workstation, or of the price code typed
    z.jazyk = z.kodCen.isEmpty() ? TS002.KodNaz.str().trimmed() : z.kodCen.left(2);
    // Must follow the choice of language above, which depends on whether a code was typed: "DE01"
    // gives the language "DE", while an empty field takes TS002.KodNaz. Filled in earlier, the
    // workstation's code would pass for a typed one.
    if (z.kodCen.isEmpty()) z.kodCen = TS002.KodCen.str().trimmed().toUpper();
    z.slozkaFoto = TS001.SlozkaFoto;
    z.zahranicni = Volby.CenikyZahranici;
    z.predponaFoto = Volby.PredponaFoto;
    z.exportDat = zpus == 24;
    const QString sablona = d.Sablona();
    MemTable radky(QStringLiteral("DatC1"));
    try {
        VCteniFirmy([&](db::Transaction& tr) { stock::NactiCenik(tr, z, radky); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Ceník položek: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (radky.RecordCount() == 0) {
        ui::ShowMessage(QStringLiteral("Sestava je prázdná !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = sablona;
    uloha.parametry = QStringList{sablona, TH002.Nazev.str()} + stock::ParametryCeniku(z);
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    UdalostiUlohy udalosti;
    // the technical description once a group
    udalosti.TiskPrvku = [&radky](const QString& id, bool& tisk) {
        // Asked while the sheet is printed, so TISKTP is read from the row that is current in the
        // table at that moment. Other elements keep the setting they came with.
        if (id.trimmed().toUpper() == QLatin1String("TECHPOPIS")) tisk = radky.FieldByName(QStringLiteral("TISKTP")).AsInteger() == 1;
    };
    // the foreign price lists with sets: the body as high as the row needs
    if (Volby.CenikyZahranici && stock::SablonaSVyskouDetailu(sablona))
        udalosti.TiskOddilu = [&radky](OddilTisku& o) {
            // Only these three sections affect the height; for the others the template's own
            // layout stands.
            if (o.sekce != 2 && o.sekce != 7 && o.sekce != 8) return;
            if (!o.nastavVyskuOddilu) return;
            // The height is set for section 2 in each case. When section 2 itself is being
            // printed, it is computed from the row's two texts; at sections 7 and 8 it goes back
            // to the fixed VyskaDetailu1, so a tall row does not pass its height on.
            o.nastavVyskuOddilu(2, o.sekce == 2 ? stock::VyskaDetailuCeniku(radky.TextPole(QStringLiteral("POLSADYH1")),
                                                                            radky.TextPole(QStringLiteral("POZNAMKA2")))
                                                  : stock::VyskaDetailu1);
        };
    // Held in a named variable so that the handlers stay registered until SpustSestavu has
    // returned. They refer to radky, which is declared earlier and therefore outlives them.
    const RegistraceUdalosti registrace(uloha, std::move(udalosti));
    SpustSestavu(uloha, zpus);
}

void TFormS11::tiskAlternativ(int zpus, const QStringList& cisla)
{
    MemTable radky(QStringLiteral("ALTPOL"));
    QString chybi;
    try {
        // Returns the number of an item that was not found, or an empty text when all were. One
        // missing item stops the whole print, even if the others could be printed.
        chybi = VCteniFirmy([&](db::Transaction& tr) { return stock::NactiAlternativniPolozky(tr, cisla, radky); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Rozpis alternativních položek: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (!chybi.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Položka ") + chybi + QStringLiteral(" nenalezena !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TPOLALTP");
    uloha.parametry = {QStringLiteral("TPOLALTP"), TH002.Nazev.str()};
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Sorts keys by the grid they came from; a handler that uses the key ends the event here, and the
// rest goes on to the base window. Grids of pages not yet made are null pointers, so several tests
// also ask that o is not null, or the two would compare equal.
bool TFormS11::eventFilter(QObject* o, QEvent* e)
{
    if (o && (o == DBGridA91 || o == DBGridA92)) {
        // Remembers which of the two parameter grids was entered last. StartPorizeni uses it to
        // name the change and DetailSetFocus to give the focus back. The focus event itself is not
        // consumed.
        if (e->type() == QEvent::FocusIn) iParam = o == DBGridA92 ? 2 : 1;
        if (e->type() == QEvent::KeyPress && klavesaParametru(o, static_cast<QKeyEvent*>(e))) return true;
    }
    if (o && DBGridS111 && (o == DBGridS111 || o->parent() == DBGridS111->parentWidget()) && e->type() == QEvent::KeyPress
        && klavesaDezenu(o, static_cast<QKeyEvent*>(e)))
        return true;
    if (o && (o == DBGridCK || o == DBGridS015) && e->type() == QEvent::KeyPress
        && klavesaCarKodu(o, static_cast<QKeyEvent*>(e)))
        return true;
    if ((o == DBGridAltSeznam || o == DBGridS012) && e->type() == QEvent::KeyPress) {
        bool zpracovano = false;
        if (o == DBGridAltSeznam) altKlavesaSeznamu(static_cast<QKeyEvent*>(e), zpracovano);
        else altKlavesaRadku(static_cast<QKeyEvent*>(e), zpracovano);
        // A key that the alternatives' handlers did not use goes on through the tests below to the
        // base class.
        if (zpracovano) return true;
    }
    // Shift+F8 in the list: the item's reservations.
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F8 && k->modifiers() == Qt::ShiftModifier) {
            btnSF8->click();
            return true;
        }
    }
    if (o == DBGridTypOzn && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The type designation's item shown on the list page.
            auto* m = qobject_cast<MemTableModel*>(DBGridTypOzn->model());
            const QModelIndex i = DBGridTypOzn->currentIndex();
            if (m && i.isValid()) {
                // The number is read from the clicked row before the page changes. The column is
                // found by its field name, since the column settings decide where it stands.
                const QString cislo = m->index(i.row(), m->columnOf(QStringLiteral("CISLO"))).data().toString();
                PageControl1->setCurrentIndex(StrSeznam);
                if (!cislo.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("CISLO"), {cislo});
                DBGrid1->setFocus();
            }
            // Enter is used up even when no row is selected, so it does not reach the base window
            // from this grid.
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

void TFormS11::DodavatelskeCeny()
{
    // Works on marked items only; unlike CenyVariant, it does not fall back to the current one.
    if (f5key.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Nejsou vybrány žádné položky !"));
        SetFocus1();
        return;
    }
    {
        TFormSDB d(this);
        d.cisla = f5key;
        // The change-log rows of the prices name the suppliers' data.
        d.ProvedUkon = [](const TUkonKnihy& u) {
            // Runs the dialog's write and shows the reason when it fails. The returned value tells
            // the dialog whether the data were written, so it must stay false after a failure.
            const TVysledekUkonu v = stock::ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S013"), u.klice);
            if (!v) ui::ShowMessage(v.zprava);
            return v.hotovo();
        };
        SpustDialog(d);
    }
    // The suppliers' rows under the list show what was written.
    if (vybranaVarianta() > 0) OtevriVariantu();
    SetFocus1();
}

void TFormS11::TvorbaCen()
{
    bool zapsano = false;
    {
        TFormSDI d(f5key, this);
        zapsano = SpustDialog(d) == QDialog::Accepted;
    }
    // The list is opened again only after an accepted dialog, so a cancelled one leaves the rows
    // and the cursor alone.
    if (zapsano) OpenDS1();
    SetFocus1();
}

void TFormS11::CenyVariant()
{
    // A copy of the marks, so adding the current item below does not mark it in the list.
    QStringList polozky = f5key;
    if (polozky.isEmpty() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
        polozky << pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed();
    {
        // The price codes are counted right after construction, so the constructor has to have
        // filled the box; with no code the dialog is never shown.
        TFormSEQ d(polozky, this);
        // Without a price code there is nothing to keep prices under.
        if (d.ComboKodC->count() == 0) {
            ui::ShowMessage(QStringLiteral("Není zadán žádný kód cen položek (číselník \"Ceny položek\") !"));
            SetFocus1();
            return;
        }
        SpustDialog(d);
    }
    SetFocus1();
}

void TFormS11::btnImpCenikClick()
{
    {
        TFormSE3 d(this);
        // Switches the import window to items before it is shown; the dialog has left its scope by
        // the time the list is opened again.
        d.NastavPolozky();
        SpustDialog(d);
    }
    // The import may have changed the items, whatever it answered.
    OpenDS1();
}

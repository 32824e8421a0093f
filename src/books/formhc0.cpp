// The code-list base window: layout, switching the list, loading it, the modes
// and saving.
#include "books/formhc0.h"
#include <algorithm>
#include "shared/context/th002.h"
#include "shared/dialogs/tprintbutton.h"
#include "shared/printing/tisk.h"
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "books/pravidlaciselniku.h"
#include "books/stromy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/context/modulforma.h"
#include "shared/dialogs/statusbar.h"
#include "shared/codelists/vzoryciselniku.h"
#include "platform/programtime.h"

// ---- the grid's model

int ModelCiselniku::radekZaznamu() const
{
    const MemTable& t = *table();
    if (t.state() == MemTable::State::Insert) return t.RecordCount();
    if (t.state() == MemTable::State::Edit) return t.RecNo() - 1;
    return -1;
}

int ModelCiselniku::rowCount(const QModelIndex& parent) const
{
    return MemTableModel::rowCount(parent);   // the base counts the record being entered
}

QVariant ModelCiselniku::data(const QModelIndex& index, int role) const
{
    const QString pole = fieldName(index.column());
    if (role == Qt::BackgroundRole && zeleneSkupiny && index.isValid()) {
        const int f = table()->fieldIndex(QStringLiteral("SKUP"));
        if (f < 0) return {};
        const QVariant skup = index.row() == radekZaznamu() ? table()->field(f).AsVariant()
                              : index.row() < MemTableModel::rowCount() ? table()->valueAt(index.row(), f)
                                                                        : QVariant();
        return skup.isValid() && skup.toInt() == 1 ? QVariant(QColor(185, 255, 185)) : QVariant();
    }
    if (index.isValid() && index.row() == radekZaznamu() && !pole.isEmpty()
        && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const MemField f = table()->FieldByName(pole);
        if (role == Qt::DisplayRole) return f.DisplayText();
        return f.isNull() ? QString() : memtable::toText(f.AsVariant(), f.type(), f.def().editFormat);
    }
    if (index.isValid() && index.row() >= MemTableModel::rowCount()) return {};
    if (role == Qt::EditRole && index.isValid() && !pole.isEmpty()) {
        const int f = table()->fieldIndex(pole);
        const QVariant v = table()->valueAt(index.row(), f);
        return v.isValid() && !v.isNull() ? memtable::toText(v, table()->fieldDef(f).type, table()->fieldDef(f).editFormat)
                                          : QString();
    }
    return MemTableModel::data(index, role);
}

// A typed cell puts its row into editing and stays there, unposted, until the
// user leaves the row: the Enter checks may still put back the value the row
// had, and the required fields are checked once, on leaving.
bool ModelCiselniku::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QString pole = fieldName(index.column());
    if (!index.isValid() || role != Qt::EditRole || isReadOnly() || pole.isEmpty()) return false;
    MemTable& t = *table();
    const int f = t.fieldIndex(pole);
    if (t.fieldDef(f).readOnly) return false;
    bool zacato = false;
    try {
        if (index.row() != radekZaznamu()) {
            if (index.row() >= MemTableModel::rowCount()) return false;
            t.setRecNo(index.row() + 1);   // posts a row being edited elsewhere
            zacato = t.state() == MemTable::State::Browse;
            t.Edit();
        }
        t.field(f).setValue(value);
    } catch (const MemTableError&) {   // a text that is no value of the field, or a refused post
        if (zacato) {
            try {
                t.Cancel();
            } catch (const MemTableError&) {
            }
        }
        return false;
    }
    const int r = radekZaznamu();
    if (r >= 0) emit dataChanged(this->index(r, 0), this->index(r, qMax(0, columnCount() - 1)));
    return true;
}

void ModelCiselniku::obnov()
{
    beginResetModel();
    endResetModel();
}

TFormHC0::TFormHC0(QWidget* parent) : TFormHC0(0, parent)
{
    setObjectName(QStringLiteral("FormHC0"));
}

TFormHC0::TFormHC0(int formX_, QWidget* parent) : OknoModulu(parent), formX(formX_)
{
    setWindowTitle(QStringLiteral("Číselníky - základní formulář"));
    vytvor();
}

QPushButton* TFormHC0::tlacitkoSeznamu(int& poradi, const QString& jmeno, const QString& text, std::function<void()> klik)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(jmeno);
    b->setFocusPolicy(Qt::NoFocus);
    panelSeznamu->insertWidget(poradi++, b);
    connect(b, &QPushButton::clicked, this, std::move(klik));
    return b;
}

TFormHC0::~TFormHC0()
{
    FrmClosing = true;
    // A failure here has been reported; the window goes in any case.
    try {
        if (DatCis.isActive()) UlozitZmeny();
    } catch (const std::exception&) {
    }
    // The list's reading transaction lives as long as the window; what it
    // still holds is dropped with it.
    if (pFIBTransR1) pFIBTransR1->rollbackQuietly();
    delete model;
    model = nullptr;
}

namespace {

// The list's print button: the list goes to the preview, from which it is
// printed, unless the user turns the button (to editing, as the administrator).
tPrintButton* tlacitkoTisku(QWidget* okno)
{
    auto* b = new tPrintButton(okno);
    b->setObjectName(QStringLiteral("btnTisk"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setUserCaptions({QStringLiteral("&Tisk (F6)"), QStringLiteral("&Předtisk (F6)"), QStringLiteral("&Editace (F6)")});
    b->setCaptionType(ctUser);
    b->setState(bsPreview);
    b->setEditEnabled(TFormH02::JeSpravce());
    return b;
}

} // namespace

void TFormHC0::vytvor()
{
    pFIBTransR1 = std::make_unique<db::Transaction>(DataModule1->pFIBDBData);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    auto* horni = new QHBoxLayout;
    auto tlacitko = [this](QHBoxLayout* l, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setFocusPolicy(Qt::NoFocus);
        l->addWidget(b);
        return b;
    };
    btnOpravy = tlacitko(horni, QStringLiteral("Opravy  (F9)"));
    btnUloz = tlacitko(horni, QStringLiteral("Uložit změny"));
    btnZrus = tlacitko(horni, QStringLiteral("Zrušit změny"));
    btnImport = tlacitko(horni, QStringLiteral("Import (SF9)"));
    horni->addWidget(btnTisk = tlacitkoTisku(this));
    btnZavrit = tlacitko(horni, QStringLiteral("Zavřít knihu"));
    horni->addStretch();
    hlavni->addLayout(horni);

    auto* stred = new QHBoxLayout;
    // Left of the grid the item-tree panel behind a splitter, hidden but for a list
    // whose rules ask for it.
    SplitterStrom = new QSplitter(Qt::Horizontal, this);
    PanelStrom = new QWidget(SplitterStrom);
    PanelStrom->setObjectName(QStringLiteral("PanelStrom"));
    auto* strom = new QVBoxLayout(PanelStrom);
    strom->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new QTreeWidget(PanelStrom);
    TreeView1->setHeaderHidden(true);
    strom->addWidget(TreeView1, 1);
    btnNovyUzel = new QPushButton(QStringLiteral("Nový uzel"), PanelStrom);
    btnNovaPolU = new QPushButton(QStringLiteral("Nová položka"), PanelStrom);
    btnZrusPolU = new QPushButton(QStringLiteral("Vymazat položku"), PanelStrom);
    for (QPushButton* b : {btnNovyUzel, btnNovaPolU, btnZrusPolU}) {
        b->setEnabled(false);
        strom->addWidget(b);
    }
    PanelStrom->hide();
    auto* levyPanel = new QWidget(SplitterStrom);
    auto* levy = new QVBoxLayout(levyPanel);
    levy->setContentsMargins(0, 0, 0, 0);
    TabControl1 = new QTabBar(levyPanel);
    TabControl1->hide();
    CRDBGrid1 = new QTableView(levyPanel);
    CRDBGrid1->setObjectName(QStringLiteral("CRDBGrid1"));
    levy->addWidget(TabControl1);
    levy->addWidget(CRDBGrid1, 1);
    SplitterStrom->setStretchFactor(1, 1);
    stred->addWidget(SplitterStrom, 1);
    panelSeznamu = new QVBoxLayout;
    btn11 = new QPushButton(this);
    btn11->setObjectName(QStringLiteral("btn11"));
    panelSeznamu->addWidget(btn11);
    btnKopirovat = new QPushButton(QStringLiteral("Kopírovat"), this);
    btnNacist = new QPushButton(QStringLiteral("Načíst"), this);
    btnVymazat = new QPushButton(QStringLiteral("Vymazat"), this);
    for (QPushButton* b : {btnKopirovat, btnNacist, btnVymazat}) {
        panelSeznamu->addWidget(b);
        b->hide();
    }
    panelSeznamu->addStretch();
    stred->addLayout(panelSeznamu);
    hlavni->addLayout(stred, 1);

    PopupMenu1 = new QMenu(this);
    // Filling a list from the chart of accounts is the accounting code-list
    // window's command: it connects the item and enables it; here it stays off.
    mnuNaplnit = PopupMenu1->addAction(QStringLiteral("Naplnit podle osnovy"));
    mnuNaplnit->setEnabled(false);
    mnuExport = PopupMenu1->addAction(QStringLiteral("Export do CSV"));
    CRDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CRDBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // a descendant's own items count as well
        const QList<QAction*> polozky = PopupMenu1->actions();
        if (std::any_of(polozky.begin(), polozky.end(), [](QAction* a) { return a->isVisible(); }))
            PopupMenu1->popup(CRDBGrid1->viewport()->mapToGlobal(p));
    });
    connect(mnuExport, &QAction::triggered, this, [this] { ExportDoCSV(); });
    nastavNabidku();

    model = new ModelCiselniku(&DatCis);
    model->setReadOnly(true);
    CRDBGrid1->setModel(model);
    CRDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGrid1->installEventFilter(this);
    nastavEditor();
    synchronizujMrizku();

    connect(btnOpravy, &QPushButton::clicked, this, [this] { btnOpravyClick(); });
    connect(btnUloz, &QPushButton::clicked, this, [this] { btnUlozClick(); });
    connect(btnZrus, &QPushButton::clicked, this, [this] { btnZrusClick(); });
    connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
    connect(btnTisk, &QPushButton::clicked, this, [this] { tPrintButton1Click(); });
    connect(btnZavrit, &QPushButton::clicked, this, [this] { deleteLater(); });
    connect(btn11, &QPushButton::clicked, this, [this] { btn11Click(); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int i) { zalozkaZmenena(i); });
    // The tree's buttons edit the view only; "Uložit změny" stores it.
    auto upravStrom = [this](auto uprava) {
        return [this, uprava] {
            if (SluzbyStromu* s = VratSluzbyStromu()) {
                uprava(*s);
                zmenaTV = true;
            }
        };
    };
    connect(btnNovyUzel, &QPushButton::clicked, this,
            upravStrom([this](SluzbyStromu& s) { s.NovyUzel(Tabulka, TreeView1); }));
    connect(btnNovaPolU, &QPushButton::clicked, this,
            upravStrom([this](SluzbyStromu& s) { s.NovaPolU(Tabulka, TreeView1); }));
    connect(btnZrusPolU, &QPushButton::clicked, this, upravStrom([this](SluzbyStromu& s) { s.ZrusPolU(TreeView1); }));

    Tabulka.clear();
    TypVykazu = 0;
    FrmCreated = true;
    FrmClosing = false;
    rezimProhlizeni();
}

// The grid's current row follows the table's cursor and the other way round.
void TFormHC0::synchronizujMrizku()
{
    connect(model, &MemTableModel::currentRowChanged, this, [this](int row) {
        if (nastavujiMrizku_ || row < 0) return;
        const int col = qMax(0, CRDBGrid1->currentIndex().column());
        nastavujiMrizku_ = true;
        CRDBGrid1->setCurrentIndex(model->index(row, col));
        nastavujiMrizku_ = false;
    });
    connect(CRDBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur, const QModelIndex&) {
                if (nastavujiMrizku_ || !cur.isValid() || !DatCis.isActive()) return;
                if (DatCis.RecNo() == cur.row() + 1 || cur.row() == model->radekZaznamu()) return;
                nastavujiMrizku_ = true;
                try {
                    DatCis.setRecNo(cur.row() + 1);
                } catch (const MemTableError&) {
                    // a refused post keeps the row being edited current
                }
                nastavujiMrizku_ = false;
                ukazPozici();
            });
}

void TFormHC0::FormActivate(QObject*)
{
    if (FrmCreated) {
        FrmCreated = false;
        btn11Click();
    }
    ukazPozici();
    UkazInfoStav(NazevTabulky);
}

void TFormHC0::btn11Click()
{
    if (FrmClosing) return;
    btn11->setText(QStringLiteral("Účtová osnova"));
    PrepniCis(QStringLiteral("HC01"), QStringLiteral("Účtová osnova"), QStringLiteral("UCET"));
}

void TFormHC0::NastavDetail(const QString&) {}

bool TFormHC0::PredUlozenimRadku(MemTable&) { return true; }

void TFormHC0::PredPotvrzenim(db::Transaction&) {}
void TFormHC0::DatCisBeforePost(MemTable&, bool) {}

void TFormHC0::tPrintButton1Click()
{
    // The list's report is named "TCIS" + table code (+ tab number with tabs).
    const QString zalozka = TabControl1->count() > 1 ? QString::number(TabControl1->currentIndex() + 1) : QString();
    SablonaTisku = QStringLiteral("TCIS") + Tabulka + zalozka;
    // Printed with today's entry date and the time of the print; the list as
    // it is shown goes the way the print button shows: the preview (from which
    // it is printed), the printer, or the template designer.
    TH002.DatumTisku = QDateTime(TH002.DatumZapis, programtime::timeOfDay());
    TiskovaUloha u;
    u.nazev = SablonaTisku;
    u.parametry = {SablonaTisku, TH002.Nazev};
    u.radky = &DatCis;
    const tPrintButtonState stav = btnTisk ? btnTisk->State() : bsPreview;
    SpustSestavu(u, stav == bsPrint ? TiskTiskarna : (stav == bsEdit ? TiskPredloha : TiskNahled));
}

void TFormHC0::PrepniCis(const QString& tab, const QString& nazevTab, const QString& trid)
{
    if (tab != Tabulka) zmenaTV = false;
    if (DatCis.isActive()) UlozitZmeny();
    // The window's reading transaction outlives each routine; another list is
    // read in a fresh one.
    pFIBTransR1->rollbackQuietly();
    if (PravidlaCiselniku(tab).stromPolozek) UkazStrom(tab);
    else SkryjStrom();
    const bool jinyNazev = nazevTab.left(30) != NazevTabulky;
    Tabulka = tab.left(20);
    NazevTabulky = nazevTab.left(30);
    Trideni = trid.left(100);
    DatCis.clearFilter();
    if (jinyNazev) nastavZalozky();
    pripravZalozku();
    NastavDetail(Tabulka);
    otevriData();
    NastavDBGrid();
    btnImport->setEnabled(true);
    rezimProhlizeni();
    nastavNabidku();
    if (model->rowCount() > 0) CRDBGrid1->setCurrentIndex(model->index(DatCis.RecNo() - 1, 0));
    CRDBGrid1->setFocus();
    UkazInfoStav(NazevTabulky);
}

QStringList TFormHC0::klicePole() const
{
    QStringList r;
    for (const QString& k : Trideni.split(u';', Qt::SkipEmptyParts)) r << k.trimmed().toUpper();
    return r;
}

// Reads the whole table in key order into DatCis; the rows are numbered in the
// hidden field so that the save finds each row's key as it was loaded.
void TFormHC0::otevriData()
{
    zavriData();
    if (!PlatnyNazevTabulky(Tabulka)) throw db::DbError(QStringLiteral("Neplatný název tabulky: ") + Tabulka, -104);
    QStringList klice = klicePole();
    for (const QString& k : klice)
        if (!PlatnyNazevTabulky(k)) throw db::DbError(QStringLiteral("Neplatný klíč číselníku: ") + k, -104);
    klicZapisu_ = najdiKlicZapisu();
    QString sql = QStringLiteral("select * from ") + Tabulka;
    if (!klice.isEmpty()) sql += QStringLiteral(" order by ") + klice.join(u',');
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(tr, sql);
    q.ExecQuery();
    KopirujFieldDefs(DatCis, q);
    const int n = DatCis.fieldCount();
    DatCis.addField(kPoleId, MemFieldType::Integer);
    DatCis.fieldDef(n).visible = false;
    DatCis.Open();
    DatCis.DisableControls();
    for (; !q.Eof(); q.Next()) {
        DatCis.Append();
        for (int i = 0; i < n; ++i) DatCis.field(i).setValue(q.field(i).AsVariant());
        DatCis.field(n).setAsInteger(pristiId_);
        QVariantList k;
        for (const QString& kl : klicZapisu_) k << q.FieldByName(kl).AsVariant();
        puvodniKlice_.push_back(k);
        ++pristiId_;
        DatCis.Post();
    }
    DatCis.First();
    DatCis.EnableControls();
    NastavFormatyPoli(DatCis);
    model->setColumns({});
    model->zeleneSkupiny = Tabulka == QLatin1String("HC01");
    KopirujFieldDefs(DatCisF4, DatCis);
    DatCisF4.Open();
    nastavUdalosti();
    PocetVet1 = DatCis.RecordCount();
    nazevNacteny_ = NazevTabulky;
    PoOtevreniSeznamu();
    ukazPozici();
}

void TFormHC0::zavriData()
{
    for (MemTable::Event* u : {&DatCis.OnNewRecord, &DatCis.BeforeEdit, &DatCis.BeforePost, &DatCis.AfterPost,
                               &DatCis.BeforeDelete, &DatCis.AfterScroll})
        *u = nullptr;
    DatCis.clearFields();
    DatCisF4.clearFields();
    puvodniKlice_.clear();
    pristiId_ = 0;
    zahodZmeny();
}

void TFormHC0::zahodZmeny()
{
    zmenene_.clear();
    nove_.clear();
    smazane_.clear();
}

void TFormHC0::ukazPozici()
{
    UkazPozici(DatCis.RecNo(), DatCis.RecordCount(), DatCis.RecordCount());
}

void TFormHC0::rezimProhlizeni()
{
    opravy_ = false;
    model->setReadOnly(true);
    CRDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    btnOpravy->setEnabled(true);
    btnUloz->setEnabled(false);
    btnZrus->setEnabled(false);
    for (QPushButton* b : {btnKopirovat, btnNacist, btnVymazat}) b->hide();
    nastavTlacitkaStromu();
}

void TFormHC0::btnOpravyClick()
{
    if (!DatCis.isActive()) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    opravy_ = true;
    model->setReadOnly(false);
    CRDBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    CRDBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    btnOpravy->setEnabled(false);
    btnUloz->setEnabled(true);
    btnZrus->setEnabled(true);
    nastavTlacitkaStromu();
    if (DatCis.IsEmpty()) {
        DatCis.Append();
        model->obnov();
        CRDBGrid1->setCurrentIndex(model->index(0, 0));
    }
    CRDBGrid1->setFocus();
}

// The new row is entered at the end of the grid; the list comes back in key
// order when it is reopened. F4 in it takes the values of the row above the
// one the cursor stood on, as if the row had been inserted there.
void TFormHC0::VlozRadek()
{
    if (!opravy_) return;
    // An untouched new row is not doubled; a row being entered is posted first.
    if (DatCis.state() == MemTable::State::Insert && !DatCis.modified()) return;
    if (!DatCis.Post()) return;
    KopirujPredchozi(DatCis, DatCisF4);
    DatCis.Append();
    model->obnov();
    CRDBGrid1->setCurrentIndex(model->index(model->radekZaznamu(), 0));
}

bool TFormHC0::MaZmeny() const
{
    if (!DatCis.isActive()) return false;
    if (DatCis.state() != MemTable::State::Browse && DatCis.modified()) return true;
    return !zmenene_.empty() || !smazane_.empty();
}

void TFormHC0::presunNa(const QString& pole, const QVariant& hodnota)
{
    if (pole.isEmpty() || !hodnota.isValid()) return;
    DatCis.Locate(pole, hodnota);
    if (model->rowCount() > 0) CRDBGrid1->setCurrentIndex(model->index(DatCis.RecNo() - 1, 0));
}

void TFormHC0::btnUlozClick()
{
    // The row being edited; a refused row keeps the window in edit mode.
    if (!dokonciRadek()) return;
    const QString pole = model->columnCount() > 0 ? model->fieldName(0) : QString();
    const QVariant hodnota = DatCis.IsEmpty() || pole.isEmpty() ? QVariant() : DatCis.FieldByName(pole).AsVariant();
    // The grid's changes are written also when the tree changed: saving the
    // tree alone would silently drop what was typed into the list.
    ulozDoDatabaze(QStringLiteral("TFormHC0.btnUlozClick"));
    if (!PanelStrom->isHidden() && zmenaTV) {
        if (SluzbyStromu* s = VratSluzbyStromu(); s && s->ZapisStrom(Tabulka, TreeView1, stromID, 0)) zmenaTV = false;
    }
    zahodZmeny();
    otevriData();
    NastavDBGrid();
    rezimProhlizeni();
    presunNa(pole, hodnota);
    CRDBGrid1->setFocus();
    obnovCiselnikyUcetnictvi();
}

void TFormHC0::btnZrusClick()
{
    const QString pole = model->columnCount() > 0 ? model->fieldName(0) : QString();
    QVariant hodnota;
    if (!DatCis.IsEmpty() && !pole.isEmpty()) {
        if (DatCis.state() != MemTable::State::Browse) DatCis.Cancel();
        if (!DatCis.IsEmpty()) hodnota = DatCis.FieldByName(pole).AsVariant();
    }
    // Cancelling drops what the window's long-lived transaction read; the list is read anew.
    pFIBTransR1->rollbackQuietly();
    otevriData();
    NastavDBGrid();
    rezimProhlizeni();
    presunNa(pole, hodnota);
    CRDBGrid1->setFocus();
}

// The accounting module keeps copies of the code lists in memory; they are
// read again after the lists were written.
void TFormHC0::obnovCiselnikyUcetnictvi()
{
    if (TModulForma* u = VlastnikCis(QStringLiteral("HC01"))) u->NactiCiselniky(true);
}

// Writes the list's edits in one transaction: all of them stand, or none.
void TFormHC0::ulozDoDatabaze(const QString& rutina)
{
    try {
        db::TransactionGuard zapis(*pFIBTransR1, db::TransactionGuard::Fresh);
        zapisZmeny(*pFIBTransR1);
        PredPotvrzenim(*pFIBTransR1);
        zapis.commit();
        ObnovCis(Tabulka);
    } catch (const std::exception& e) {
        chybaUlozeni(e, rutina);
    }
}

// Posts the row being edited; a new row nothing was typed into is dropped.
bool TFormHC0::dokonciRadek()
{
    if (DatCis.state() == MemTable::State::Insert && !DatCis.modified()) {
        DatCis.Cancel();
        model->obnov();
        return true;
    }
    return DatCis.state() == MemTable::State::Browse || DatCis.Post();
}

void TFormHC0::UlozitZmeny()
{
    if (DatCis.state() != MemTable::State::Browse && DatCis.modified()) DatCis.Post();
    if (MaZmeny()
        && ui::Question(QStringLiteral("Uložit změny v tabulce ") + NazevTabulky + QStringLiteral(" ?"))) {
        ulozDoDatabaze(QStringLiteral("TFormHC0.UlozitZmeny"));
    }
    if (DatCis.state() != MemTable::State::Browse) DatCis.Cancel();
    zahodZmeny();
    // The window's long-lived reading transaction ends with the edits it served.
    pFIBTransR1->rollbackQuietly();
    if (!FrmClosing) CRDBGrid1->setFocus();
}

void TFormHC0::chybaUlozeni(const std::exception& e, const QString& rutina)
{
    errText = QString::fromStdString(e.what());
    msgText = QStringLiteral("Nelze uložit změny");
    // The write's guard has rolled it back already: a failed write never stays pending.
    HlasChybu(Tabulka, QString(), rutina, msgText, errText);
}

void TFormHC0::btnImportClick()
{
    if (Tabulka.isEmpty()) return;
    if (FormH02 && !FormH02->PravoTab(Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    if (!ui::Question(QStringLiteral("Obsah číselníku bude smazán\ra bude naplněn dle vzoru"))) return;
    // The import replaces the list: what the window's long-lived transaction read is dropped.
    pFIBTransR1->rollbackQuietly();
    zahodZmeny();
    if (DatCis.state() != MemTable::State::Browse) DatCis.Cancel();
    if (Tabulka == QLatin1String("HC01")) ImportHC01();
    else if (Tabulka == QLatin1String("HC06")) ImportHC06();
    else if (MaVzorCiselniku(Tabulka)) ImportVzoru(Tabulka);
    else {
        // A plain copy of the system database's table of the same name.
        db::Transaction sys(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
        db::Query zdroj(sys, QStringLiteral("SELECT * FROM ") + Tabulka);
        zdroj.ExecQuery();
        QStringList sloupce, parametry;
        for (int i = 0; i < zdroj.fieldCount(); ++i) {
            sloupce << zdroj.fieldName(i);
            parametry << QLatin1Char(':') + zdroj.fieldName(i);
        }
        db::TransactionGuard kopie(*pFIBTransR1, db::TransactionGuard::Fresh);
        {
            db::Query smaz(*pFIBTransR1, QStringLiteral("DELETE FROM ") + Tabulka);
            smaz.ExecQuery();
            db::Query vloz(*pFIBTransR1, QStringLiteral("INSERT INTO ") + Tabulka + QStringLiteral(" (")
                                             + sloupce.join(u',') + QStringLiteral(")  VALUES (")
                                             + parametry.join(u',') + QStringLiteral(")"));
            for (; !zdroj.Eof(); zdroj.Next()) {
                for (int i = 0; i < zdroj.fieldCount(); ++i)
                    vloz.ParamByName(zdroj.fieldName(i)).setValue(zdroj.field(i).AsVariant());
                vloz.ExecQuery();
            }
        }
        kopie.commit();
    }
    PrepniCis(Tabulka, NazevTabulky, Trideni);
    ObnovCis(Tabulka);
    obnovCiselnikyUcetnictvi();
    CRDBGrid1->setFocus();
}

bool TFormHC0::Hledej(const QString& hodnota)
{
    if (!DatCis.isActive() || trid1.isEmpty() || !DatCis.hasField(trid1)) return false;
    const QString h = hodnota.toUpper();
    const int start = DatCis.RecNo();
    DatCis.DisableControls();
    bool nalezeno = false;
    for (DatCis.First(); !DatCis.Eof(); DatCis.Next())
        if (DatCis.FieldByName(trid1).AsString().toUpper().contains(h)) {
            nalezeno = true;
            break;
        }
    if (!nalezeno) DatCis.setRecNo(start);
    DatCis.EnableControls();
    if (model->rowCount() > 0) CRDBGrid1->setCurrentIndex(model->index(DatCis.RecNo() - 1, 0));
    return nalezeno;
}

void TFormHC0::Filtruj(const QString& hodnota)
{
    if (!DatCis.isActive()) return;
    if (hodnota.isEmpty() || trid1.isEmpty() || !DatCis.hasField(trid1)) {
        DatCis.clearFilter();
    } else {
        const QString h = hodnota.toUpper();
        const QString pole = trid1;
        DatCis.setFilter([h, pole](const MemTable& t) { return t.FieldByName(pole).AsString().toUpper().startsWith(h); });
    }
    PocetVet1 = DatCis.RecordCount();
    ukazPozici();
}

void TFormHC0::HledejFiltruj(bool filtr)
{
    if (!DatCis.isActive() || trid1.isEmpty()) return;
    QInputDialog d(this);
    d.setWindowTitle((filtr ? QStringLiteral("Filtr podle \"") : QStringLiteral("Vyhledávání podle \"")) + trid1
                     + QLatin1Char('"'));
    d.setLabelText(QStringLiteral("Zadej ") + trid1);
    const bool ok = SpustDialog(d) == QDialog::Accepted;
    if (filtr) {
        Filtruj(ok ? d.textValue() : QString());
        return;
    }
    if (!ok || !dokonciRadek()) return;
    Hledej(d.textValue());
}

// The window of the invoice import: the file, the raw grid, the choices of
// the preparation and the review of what is to be written.
#include "accounting/importfa/formuda.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/importfa/ctenifa.h"
#include "accounting/importfa/sluzbauda.h"
#include "books/sloupce.h"
#include "books/sluzbaknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

using importfa::Cislovani;

namespace {

// Puts the label in column 0 and the edit in column 1 of the given row, so callers keep those two
// columns free. The object name is read as Latin-1 and must stay plain ASCII, while the caption is
// UTF-8 because it holds Czech letters.
QLineEdit* Pole(QWidget* rodic, QGridLayout* g, int radek, const char* jmeno, const char* popisek)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    auto* l = new QLabel(QString::fromUtf8(popisek), rodic);
    l->setBuddy(e);
    g->addWidget(l, radek, 0);
    g->addWidget(e, radek, 1);
    return e;
}

// The box gets a parent but no place in a layout; the caller has to add it to one.
QCheckBox* Volba(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* c = new QCheckBox(QString::fromUtf8(text), rodic);
    c->setObjectName(QLatin1String(jmeno));
    return c;
}

// The heads as the list shows them when the system database has no layout of
// the book's heads.
const QStringList& StandardniSloupce()
{
    // Built on the first call and shared afterwards. Rozvrhni appends these names without asking
    // the table for them, so each should be a field of the heads.
    static const QStringList s{QStringLiteral("FAKTURA"), QStringLiteral("NAZEV"),    QStringLiteral("DATVYST"),
                               QStringLiteral("DATDPH"),  QStringLiteral("DATSPLAT"), QStringLiteral("FAKTCELK"),
                               QStringLiteral("MENA")};
    return s;
}

// The grid over `t` in the stored layout of the book's heads (kind 1) or of
// its lines (`tabulka2`, variant "A", kind 2), else in `nahradni`; before it
// the columns of `pred`, after it those of `dalsi` it lacks (the import's
// own, which no layout knows).
void Rozvrhni(QTableView* grid, MemTableModel* model, MemTable& t, const QString& tabulka2, const QStringList& nahradni,
              const QStringList& pred, const QStringList& dalsi)
{
    // An empty `tabulka2` stands for the heads throughout this function: it selects kind 1, an
    // empty variant and, at the end, the width of VARSYM.
    TSloupce sloupce;
    try {
        ColumnsInit(sloupce, QStringLiteral("H023"), tabulka2, tabulka2.isEmpty() ? QString() : QStringLiteral("A"),
                    tabulka2.isEmpty() ? 1 : 2, QStringLiteral("FAKTURA"));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // A failed read may leave some columns behind. Clearing them makes the failure look like a
        // missing layout, so the fallback below takes over and the window still opens.
        sloupce.clear();
    }
    QStringList pole = pred;
    for (const auto& c : sloupce) {
        // Names from the layout are trimmed and put in upper case because the list comparisons
        // here are case-sensitive and the fixed names are all in capitals.
        const QString f = c.field.trimmed().toUpper();
        // A field the table lacks is dropped, and one already listed, by `pred` or by an earlier
        // layout row, keeps its first position. A skipped column does not change the field's title
        // either.
        if (!t.hasField(f) || pole.contains(f)) continue;
        pole << f;
        if (!c.title.isEmpty()) t.fieldDef(t.fieldIndex(f)).displayLabel = c.title;
    }
    // An unchanged size means the layout gave no usable column. For the heads `pred` is empty, so
    // the seven standard names come in and then the import's own. For the lines there are two
    // leading names and no fallback, so the size stays 2 and the list is emptied, which shows
    // every field.
    if (pole.size() == pred.size()) pole += nahradni;
    if (pole.size() == pred.size()) pole.clear();
    // without a layout or a fallback every field shows, the import's own among them
    if (!pole.isEmpty())
        for (const QString& f : dalsi)
            if (t.hasField(f) && !pole.contains(f)) pole << f;
    model->setColumns(pole);
    grid->setModel(model);
    // Widths can be set only now, since the grid has no columns to size before it gets its model.
    // The lookup goes by name because positions in the layout and in the grid differ once fields
    // were skipped or put in front. A width of zero or less leaves the grid's default.
    for (const auto& c : sloupce) {
        const int i = model->columnOf(c.field.trimmed().toUpper());
        if (i >= 0 && c.width > 0) grid->setColumnWidth(i, c.width);
    }
    // Comes after the stored widths, so for the heads 80 wins over whatever the layout says.
    const int vs = model->columnOf(QStringLiteral("VARSYM"));
    if (vs >= 0 && tabulka2.isEmpty()) grid->setColumnWidth(vs, 80);
}

// Fields the table does not have are passed over, so this also works when the definition of the
// tables failed and left them incomplete.
void Popisky(MemTable& t, std::initializer_list<std::pair<const char*, const char*>> p)
{
    for (const auto& [pole, text] : p) {
        const int i = t.fieldIndex(QLatin1String(pole));
        if (i >= 0) t.fieldDef(i).displayLabel = QString::fromUtf8(text);
    }
}

} // namespace

TFormUDA::TFormUDA(int typFa_, std::function<bool(const TUkonKnihy&)> proved, QWidget* parent)
    : QDialog(parent), typFa(typFa_), proved_(std::move(proved))
{
    setObjectName(QStringLiteral("FormUDA"));
    setWindowTitle(QStringLiteral("Import faktur"));
    auto* v = new QVBoxLayout(this);
    v->addLayout(postavHorni());
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* str1 = new QWidget(PageControl1);
    auto* l1 = new QVBoxLayout(str1);
    CRDBGrid1 = new QTableView(str1);
    CRDBGrid1->setObjectName(QStringLiteral("CRDBGrid1"));
    CRDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l1->addWidget(CRDBGrid1);
    PageControl1->addTab(str1, QStringLiteral("Vstupní soubor"));
    auto* str2 = new QWidget(PageControl1);
    postavImport(str2);
    PageControl1->addTab(str2, QStringLiteral("Import faktur"));
    v->addWidget(PageControl1);
    auto* stav = new QHBoxLayout;
    // The middle label has stretch 2 against 1 for its neighbours, so it gets the larger share of
    // the free width.
    for (int i = 0; i < 3; ++i) {
        StatusBar1[i] = new QLabel(this);
        StatusBar1[i]->setObjectName(QStringLiteral("StatusBar1_%1").arg(i));
        stav->addWidget(StatusBar1[i], i == 1 ? 2 : 1);
    }
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    stav->addWidget(ProgressBar1);
    v->addLayout(stav);

    try {
        // Has to run before the titles are set and the grid is laid out, as both look fields up in
        // these tables. On failure the user sees the message and the window is still built.
        importfa::DefinujTabulky(DataModule1->pFIBDBData, DatA2, DatA4);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // the import's own columns; the book's take their titles from its stored layouts
    Popisky(DatA2, {{"VARSYM", "Var.symbol"}, {"DRUHZAPISU", "Nová 1 / oprava 2"}, {"VADA", "Chyba"}});
    Popisky(DatA4, {{"FAKTURA", "Číslo faktury"}, {"RADEK", "Řádek"}, {"VADA", "Chyba"}});
    model1_ = new MemTableModel(&DatA1, this);
    model1_->setReadOnly(true);
    CRDBGrid1->setModel(model1_);
    model2_ = new MemTableModel(&DatA2, this);
    model2_->setReadOnly(true);
    model4_ = new MemTableModel(&DatA4, this);
    model4_->setReadOnly(true);
    // Needs both the widgets from postavImport and the models created just above, so it cannot
    // move further up.
    zobrazMrizku();
    // Opening the second tab, index 1, triggers the guess of the format, by which time a file may
    // have been loaded on the first.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) hadejFormat();
    });
}

TFormUDA::~TFormUDA() = default;

QHBoxLayout* TFormUDA::postavHorni()
{
    auto* h = new QHBoxLayout;
    auto* l = new QLabel(QStringLiteral("Soubor faktur:"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    l->setBuddy(Edit1);
    h->addWidget(l);
    h->addWidget(Edit1, 1);
    btnImport = ui::Tlacitko(this, h, QStringLiteral("btnImport"), QStringLiteral("Načíst soubor"));
    CheckBox1 = Volba(this, "CheckBox1", "MRP CSV data (bez záhlaví)");
    CheckBoxUTF8 = Volba(this, "CheckBoxUTF8", "Kódování češtiny - UTF8");
    h->addWidget(CheckBox1);
    h->addWidget(CheckBoxUTF8);
    btnKonec = ui::Tlacitko(this, h, QStringLiteral("btnKonec"), QStringLiteral("Konec"));
    connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    return h;
}

void TFormUDA::postavImport(QWidget* strana)
{
    auto* v = new QVBoxLayout(strana);
    auto* g = new QGridLayout;
    DBEdit21 = Pole(strana, g, 0, "DBEdit21", "Kniha:");
    auto* lt = new QLabel(QStringLiteral("Typ souboru:"), strana);
    ComboBox21 = new QComboBox(strana);
    ComboBox21->setObjectName(QStringLiteral("ComboBox21"));
    lt->setBuddy(ComboBox21);
    g->addWidget(lt, 1, 0);
    g->addWidget(ComboBox21, 1, 1);
    DBEdit1 = Pole(strana, g, 2, "DBEdit1", "Středisko:");
    DBEdit2 = Pole(strana, g, 3, "DBEdit2", "Měna:");
    DBEdit1->setMaxLength(4);
    DBEdit2->setMaxLength(3);
    // textEdited reports typing and not setText, so writing the capitals back does not call this
    // handler again.
    connect(DBEdit2, &QLineEdit::textEdited, this, [this](const QString& t) { DBEdit2->setText(t.toUpper()); });
    // the book of issued invoices of the accounting parameters, also for received ones
    DBEdit21->setText(QString::number(TU001.FVKniha > 0 ? TU001.FVKniha : 1));
    // every format is listed; those whose reading comes later cannot be chosen
    auto* m = new QStandardItemModel(ComboBox21);
    // Rows follow the order of FormatyImportu, and formatZmenen uses the row number as an index
    // into that same list. Sorting or filtering the items here would break the match.
    for (const importfa::FormatImportu& f : importfa::FormatyImportu()) {
        auto* it = new QStandardItem(f.text);
        if (!f.hotovo) {
            it->setFlags(it->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            it->setToolTip(QStringLiteral("Import formátu ") + f.text + QStringLiteral(" přijde s dalším vydáním"));
        }
        m->appendRow(it);
    }
    ComboBox21->setModel(m);
    ComboBox21->setCurrentIndex(0);
    // Connected after the first index is set, because formatZmenen touches btnPriprav, which is
    // created only by postavVolby below.
    connect(ComboBox21, &QComboBox::currentIndexChanged, this, [this] { formatZmenen(); });
    postavVolby(g);
    v->addLayout(g);
    CRDBGrid2 = new QTableView(strana);
    CRDBGrid2->setObjectName(QStringLiteral("CRDBGrid2"));
    CRDBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(CRDBGrid2, 1);
}

// Expects ComboBox21 to exist already, since the page is taken from its parent. The grid `g` has
// columns 0 and 1 filled in rows 0 to 3; the two groups go beside them in columns 2 and 3.
void TFormUDA::postavVolby(QGridLayout* g)
{
    QWidget* strana = ComboBox21->parentWidget();
    RadioGroup21 = new QGroupBox(QStringLiteral("Číslování faktur"), strana);
    RadioGroup21->setObjectName(QStringLiteral("RadioGroup21"));
    auto* r1 = new QVBoxLayout(RadioGroup21);
    // The position of a caption is its value in Cislovani: cislovani() casts the button's index
    // straight to the enum, and hadejFormat picks buttons 1 and 2 by number. Reorder all of them
    // together.
    const char* cislovani[] = {"Číslo faktury", "Var. symbol", "Podle knihy", "Párovací symbol"};
    for (int i = 0; i < 4; ++i) {
        RadioCislovani[i] = new QRadioButton(QString::fromUtf8(cislovani[i]), RadioGroup21);
        RadioCislovani[i]->setObjectName(QStringLiteral("RadioGroup21_%1").arg(i));
        r1->addWidget(RadioCislovani[i]);
    }
    RadioCislovani[0]->setChecked(true);
    RadioGroup22 = new QGroupBox(QStringLiteral("Zobrazit faktury"), strana);
    RadioGroup22->setObjectName(QStringLiteral("RadioGroup22"));
    auto* r2 = new QVBoxLayout(RadioGroup22);
    for (int i = 0; i < 3; ++i) {
        RadioZobrazit[i] = new QRadioButton(RadioGroup22);
        RadioZobrazit[i]->setObjectName(QStringLiteral("RadioGroup22_%1").arg(i));
        r2->addWidget(RadioZobrazit[i]);
        // Changing the choice toggles two buttons, one off and one on; reacting to the one
        // switched on applies the filter once.
        connect(RadioZobrazit[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) zobrazFiltr();
        });
    }
    popiskyFiltru(-1, -1);
    // This already fires zobrazFiltr, while CRDBGrid2 has not been created yet.
    RadioZobrazit[0]->setChecked(true);
    g->addWidget(RadioGroup21, 0, 2, 4, 1);
    g->addWidget(RadioGroup22, 0, 3, 4, 1);
    auto* tl = new QHBoxLayout;
    btnPriprav = ui::Tlacitko(strana, tl, QStringLiteral("btnPriprav"), QStringLiteral("Připrav data"));
    btnZapis = ui::Tlacitko(strana, tl, QStringLiteral("btnZapis"), QStringLiteral("Zapsat faktury"));
    connect(btnPriprav, &QPushButton::clicked, this, [this] { btnPripravClick(); });
    connect(btnZapis, &QPushButton::clicked, this, [this] { btnZapisClick(); });
    g->addLayout(tl, 4, 0, 1, 2);
    CheckBox21 = Volba(strana, "CheckBox21", "Všechny údaje");
    CheckBoxPol = Volba(strana, "CheckBoxPol", "Položky");
    CheckBoxObj = Volba(strana, "CheckBoxObj", "Objednávka jako variabilní symbol");
    CheckBoxParSym = Volba(strana, "CheckBoxParSym", "Párovací symbol jako variabilní symbol");
    CheckBox415 = Volba(strana, "CheckBox415", "Dodání služeb v JČS u osvob. plnění");
    CheckBoxVydejky = Volba(strana, "CheckBoxVydejky", "Provést výdej ze skladu");
    CheckBoxKarta = Volba(strana, "CheckBoxKarta", "Úrhrady kartou - odečíst zálohu");
    // Starting at 5 puts the first box at row 5, column 3; the rest go in pairs, 6 and 7 to row 6,
    // columns 2 and 3, and so on to 11 at row 8, column 3.
    int r = 5;
    for (QCheckBox* c : {CheckBox21, CheckBoxPol, CheckBoxObj, CheckBoxParSym, CheckBox415, CheckBoxVydejky, CheckBoxKarta}) {
        g->addWidget(c, r / 2 + 3, 2 + r % 2);
        ++r;
    }
    connect(CheckBox21, &QCheckBox::toggled, this, [this] { zobrazMrizku(); });
    connect(CheckBoxPol, &QCheckBox::toggled, this, [this] { zobrazMrizku(); });
}

Cislovani TFormUDA::cislovani() const
{
    for (int i = 0; i < 4; ++i)
        if (RadioCislovani[i]->isChecked()) return Cislovani(i);
    return Cislovani::CisloFaktury;
}

// A negative `nove` gives the captions without counts, for the time before anything is counted.
// With 12 new and 3 repairs the captions show 15, 12 and 3.
void TFormUDA::popiskyFiltru(int nove, int opravy)
{
    if (nove < 0) {
        RadioZobrazit[0]->setText(QStringLiteral("Všechny"));
        RadioZobrazit[1]->setText(QStringLiteral("Nové"));
        RadioZobrazit[2]->setText(QStringLiteral("Opravy"));
        return;
    }
    RadioZobrazit[0]->setText(QStringLiteral("Všechny (") + QString::number(nove + opravy) + QLatin1Char(')'));
    RadioZobrazit[1]->setText(QStringLiteral("Nové    (") + QString::number(nove) + QLatin1Char(')'));
    RadioZobrazit[2]->setText(QStringLiteral("Opravy  (") + QString::number(opravy) + QLatin1Char(')'));
}

void TFormUDA::zobrazFiltr()
{
    // The button's index doubles as the value of DRUHZAPISU: 1 for new, 2 for a repair. 0 means no
    // filter.
    int druh = 0;
    for (int i = 1; i < 3; ++i)
        if (RadioZobrazit[i]->isChecked()) druh = i;
    if (druh == 0 || !DatA2.isActive()) {
        DatA2.clearFilter();
    } else {
        const int pole = DatA2.fieldIndex(QStringLiteral("DRUHZAPISU"));
        // The filter is kept by the table and runs after this function has returned, so both
        // numbers are captured by value.
        DatA2.setFilter([pole, druh](const MemTable& t) { return t.field(pole).AsInteger() == druh; });
    }
    // The test covers the call made while postavVolby is still building the page, before the grid
    // exists; it relies on the pointer being null until then.
    if (CRDBGrid2) CRDBGrid2->setFocus();
}

// CheckBoxPol takes precedence: with it on, CheckBox21 has no effect. The filter of zobrazFiltr is
// set on DatA2 alone, so it does not narrow the lines shown from DatA4.
void TFormUDA::zobrazMrizku()
{
    if (CheckBoxPol->isChecked()) {
        // the lines of every invoice at once: each says whose it is
        Rozvrhni(CRDBGrid2, model4_, DatA4, QStringLiteral("H024"), {}, {QStringLiteral("FAKTURA"), QStringLiteral("RADEK")},
                 {QStringLiteral("VADA")});
    } else if (CheckBox21->isChecked()) {
        // An empty list of columns makes the model show every field.
        model2_->setColumns({});
        CRDBGrid2->setModel(model2_);
    } else {
        Rozvrhni(CRDBGrid2, model2_, DatA2, {}, StandardniSloupce(), {},
                 {QStringLiteral("VARSYM"), QStringLiteral("DRUHZAPISU"), QStringLiteral("VADA")});
    }
    CRDBGrid2->setFocus();
}

void TFormUDA::formatZmenen()
{
    const std::vector<importfa::FormatImportu> f = importfa::FormatyImportu();
    const int i = ComboBox21->currentIndex();
    // Checked here as well as in the list, because setCurrentIndex from code can select an item
    // that is disabled for the user.
    const bool hotovo = i >= 0 && i < int(f.size()) && f[size_t(i)].hotovo;
    btnPriprav->setEnabled(hotovo);
    btnPriprav->setToolTip(hotovo ? QString() : QStringLiteral("Import formátu ") + f[size_t(i)].text + QStringLiteral(" přijde s dalším vydáním"));
}

void TFormUDA::hadejFormat()
{
    // before a preparation only: the user may change what was guessed
    if (DatA2.isActive() && !DatA2.IsEmpty()) return;
    ComboBox21->setCurrentIndex(importfa::HadejFormat(DatA1, CheckBox1->isChecked()));
    // Called directly because the combo box sends no signal when the guessed index equals the
    // current one.
    formatZmenen();
    if (ComboBox21->currentIndex() == importfa::FormatPohodaCSV) RadioCislovani[1]->setChecked(true);
    // Comes last on purpose: for `typFa` 1 numbering by the book replaces the variable symbol
    // chosen a line above for the Pohoda CSV format.
    if (typFa == 1) RadioCislovani[2]->setChecked(true);
}

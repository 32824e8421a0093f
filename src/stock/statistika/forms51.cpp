/*
 * Keeps the window where definitions of stock statistics are listed, entered, corrected and
 * deleted. nactiDefinice reads them into definice_, ukazDefinici copies the current one into
 * upravovana_ and shows it, and prectiDefinici gathers the boxes again for btnUlozClick, which
 * writes the definition and reloads the list. The flags bF2 (new) and bF9 (correction) mark an
 * entry in progress; while one is set, moving through the list is locked. Button and box states
 * follow from these flags and aktualni_, so stavTlacitek has to run after either changes.
 */
#include "stock/statistika/forms51.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/statistika/grafstatistiky.h"

using namespace stock::statistika;

namespace {

// The captions hold Czech letters, so the literals are decoded as UTF-8 explicitly.
QString tx(const char* s) { return QString::fromUtf8(s); }

// The rows of the three boxes: caption, the S061 columns of the row, the code of its boxes.
using Radek = std::tuple<QString, QStringList, QString>;

// A row has at most two columns, because skupina puts the label in grid column 0, the edits from
// column 1 and the tick boxes in 3 and 4. The code must have exactly three characters, as
// boxKliknut cuts that many from the object name. These codes are also what the summing and
// sorting lists of a definition store.
std::vector<Radek> radkyDokladu()
{
    return {{tx("Období (dat.vystavení)"), {"OBDOBI1", "OBDOBI2"}, "101"}, {tx("Datum vystavení"), {"DATUM1", "DATUM2"}, "102"},
            {tx("Druh pohybu"), {"DP1", "DP2"}, "103"},                   {tx("Typ pohybu"), {"TYPDP"}, "104"},
            {tx("Doklad (příjemka-výdejka)"), {"DOKLAD1", "DOKLAD2"}, "105"}, {tx("Faktura"), {"FAKTURA1", "FAKTURA2"}, "106"},
            {tx("Dodací list"), {"DODLIST1", "DODLIST2"}, "107"},          {tx("Objednávka"), {"CISOBJ1", "CISOBJ2"}, "108"},
            {tx("Forma úhrady"), {"FORMAUHR"}, "109"},                     {tx("Zapsal (kódy uživatele)"), {"SEZNAMCU"}, "110"}};
}
// The column names share one map with the other two boxes, so a name must not occur twice among
// the three tables of rows.
std::vector<Radek> radkyPolozky()
{
    return {{tx("Sklad (od - do)"), {"SKLAD1", "SKLAD2"}, "201"}, {tx("Číslo položky (od - do)"), {"CISLO1", "CISLO2"}, "202"},
            {tx("Název položky"), {"NAZEV"}, "203"},               {tx("Popis položky"), {"POPIS"}, "204"},
            {tx("Měrná jednotka  (MJ)"), {"MJ"}, "205"},           {tx("Statistická skupina 1"), {"STAT1"}, "206"},
            {tx("Statistická skupina 2"), {"STAT2"}, "207"},       {tx("Statistická skupina 3"), {"STAT3"}, "208"},
            {tx("Účetní skupina"), {"SK1", "SK2"}, "209"},         {tx("Množství položky"), {"MNOZ1", "MNOZ2"}, "210"},
            {tx("Prodejní cena / MJ"), {"PCENA1", "PCENA2"}, "211"}, {tx("Cena pořízení / MJ"), {"CENA1", "CENA2"}, "212"},
            {tx("Poslední dodavatel"), {"NAZDOD"}, "213"}};
}
std::vector<Radek> radkyFirmy()
{
    return {{tx("Název firmy"), {"NAZEVDO"}, "301"},      {tx("Místo - sídlo firmy"), {"MISTO"}, "302"},
            {tx("Země - sídlo firmy"), {"ZEME"}, "303"},  {tx("Kód obchodního zástupce"), {"KODOZ1", "KODOZ2"}, "304"},
            {tx("Vztah"), {"VZTAH"}, "305"},              {tx("Stav"), {"STAV"}, "306"},
            {tx("Zkratka"), {"ZKRATKA"}, "307"}};
}

// Cells cannot be edited in the grid and a whole row is selected at a time, so the current row
// alone identifies a record.
QTableWidget* mrizka(QWidget* rodic, const char* jmeno)
{
    auto* g = new QTableWidget(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setVisible(false);
    return g;
}

}   // namespace

TFormS51::TFormS51(QWidget* parent) : OknoModulu(parent)
{
    setObjectName(QStringLiteral("FormS51"));
    setWindowTitle(tx("Statistika skladu"));
    dat1_ = std::make_unique<MemTable>(QStringLiteral("Dat1"));
    dat2_ = std::make_unique<MemTable>(QStringLiteral("Dat2"));
    dat3_ = std::make_unique<MemTable>(QStringLiteral("Dat3"));
    // The layout has to be installed before vytvorHorniPanel, which adds its panel through
    // layout().
    auto* hl = new QVBoxLayout(this);
    vytvorHorniPanel();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    DBGrid3 = mrizka(this, "DBGrid3");
    DBGrid3->setColumnCount(3);
    DBGrid3->setHorizontalHeaderLabels({tx("Pořadí"), tx("Zadání"), tx("Zapsal")});
    DBGrid3->horizontalHeader()->setStretchLastSection(true);
    PageControl1->addTab(DBGrid3, tx("Seznam zadání"));
    PageControl1->addTab(vytvorDetail(), tx("Detail zadání"));
    PageControl1->addTab(vytvorVysledky(), tx("Výsledky"));
    PageControl1->addTab(vytvorGrafy(), tx("Grafy"));
    hl->addWidget(PageControl1, 1);
    // Moving in the grid changes the current definition only outside an entry. Otherwise
    // ukazDefinici would overwrite upravovana_ and the boxes with another row and the typed values
    // would be lost. The row is -1 when the grid has no current cell.
    connect(DBGrid3, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (r >= 0 && r < int(definice_.size()) && !bF2 && !bF9) {
            aktualni_ = r;
            ukazDefinici();
        }
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        // Leaving the definition while it is entered asks whether to keep it.
        if (i != 1 && (bF2 || bF9)) {
            // Answering no is harmless to the stored row: during an entry btnZrusitClick only
            // drops the edits and returns before its delete branch.
            if (ui::Question(tx("Uložit zadání ?"))) btnUlozClick();
            else btnZrusitClick();
        }
        // The graph is drawn on the first visit to its page and not again while it has columns.
        if (i == 3 && Graf1->pocetSloupcu() == 0 && btnVytvorGraf->isEnabled()) btnVytvorGrafClick();
    });
    // A failure here is shown and the window still opens. Without FormS01 the list of payments
    // stays empty; empty parts are dropped, so "1,,2" gives two entries.
    try {
        QStringList platby;
        if (FormS01) platby = FormS01->SeznamSkPlateb().split(QLatin1Char(','), Qt::SkipEmptyParts);
        zaklad_ = SestavZaklad(platby, Volby.StatistikaBezPrirazky);
        TiskInit(QStringLiteral("S061"), tisky_, pocetTisku_);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromStdString(e.what()));
    }
    // Zero asks for no particular definition, so the first row becomes current. The buttons are
    // set afterwards because they depend on aktualni_.
    nactiDefinice(0);
    stavTlacitek();
}

// Defined where memtable.h is included, so that the owned tables are destroyed as a complete type.
TFormS51::~TFormS51() = default;

void TFormS51::vytvorHorniPanel()
{
    auto* panel = new QWidget(this);
    auto* r = new QHBoxLayout(panel);
    r->setContentsMargins(0, 0, 0, 0);
    btnPrvni = ui::Tlacitko(panel, r, QStringLiteral("btnPrvni"), QStringLiteral("|<"));
    btnPredchozi = ui::Tlacitko(panel, r, QStringLiteral("btnPredchozi"), QStringLiteral("<"));
    btnDalsi = ui::Tlacitko(panel, r, QStringLiteral("btnDalsi"), QStringLiteral(">"));
    btnPosledni = ui::Tlacitko(panel, r, QStringLiteral("btnPosledni"), QStringLiteral(">|"));
    btnNove = ui::Tlacitko(panel, r, QStringLiteral("btnNove"), tx("Nové  (F2)"));
    btnOprav = ui::Tlacitko(panel, r, QStringLiteral("btnOprav"), tx("Opravit  (F9)"));
    btnUloz = ui::Tlacitko(panel, r, QStringLiteral("btnUloz"), tx("Zapsat"));
    btnZrusit = ui::Tlacitko(panel, r, QStringLiteral("btnZrusit"), tx("Zrušit"));
    btnVypocet = ui::Tlacitko(panel, r, QStringLiteral("btnVypocet"), tx("Výpočet  (F8)"));
    btnVysl = ui::Tlacitko(panel, r, QStringLiteral("btnVysl"), tx("Uložit výsledek"));
    r->addStretch(1);
    btnZavrit = ui::Tlacitko(panel, r, QStringLiteral("btnZavrit"), tx("Zavřít"));
    layout()->addWidget(panel);
    // `kam` is 0 first, 1 previous, 2 next, 3 last. The clamp keeps the step inside the list: with
    // 5 rows and row 4 current, next gives 5 and is cut back to 4. aktualni_ is not set here;
    // setCurrentCell raises currentCellChanged, whose handler does it.
    auto jdi = [this](int kam) {
        if (definice_.empty() || bF2 || bF9) return;
        const int n = int(definice_.size());
        const int r = kam == 0 ? 0 : kam == 3 ? n - 1 : std::clamp(aktualni_ + (kam == 1 ? -1 : 1), 0, n - 1);
        DBGrid3->setCurrentCell(r, 0);
    };
    connect(btnPrvni, &QPushButton::clicked, this, [jdi] { jdi(0); });
    connect(btnPredchozi, &QPushButton::clicked, this, [jdi] { jdi(1); });
    connect(btnDalsi, &QPushButton::clicked, this, [jdi] { jdi(2); });
    connect(btnPosledni, &QPushButton::clicked, this, [jdi] { jdi(3); });
    connect(btnNove, &QPushButton::clicked, this, &TFormS51::btnNoveClick);
    connect(btnOprav, &QPushButton::clicked, this, &TFormS51::btnOpravClick);
    connect(btnUloz, &QPushButton::clicked, this, &TFormS51::btnUlozClick);
    connect(btnZrusit, &QPushButton::clicked, this, &TFormS51::btnZrusitClick);
    connect(btnVypocet, &QPushButton::clicked, this, &TFormS51::btnVypocetClick);
    connect(btnVysl, &QPushButton::clicked, this, &TFormS51::btnVyslClick);
    // The button belongs to the window being closed and its signal is still running, so deletion
    // waits for the event loop.
    connect(btnZavrit, &QPushButton::clicked, this, [this] { deleteLater(); });
}

// Builds one box of the detail page and registers its widgets: edits in `pole` under their column
// name, tick boxes in `sum` and `sort` under the row's code. The other methods reach the widgets
// only through these maps, so a new row in the tables above is loaded, read and locked without
// further code.
QWidget* TFormS51::skupina(const QString& titulek, const std::vector<Radek>& radky)
{
    auto* box = new QGroupBox(titulek);
    auto* g = new QGridLayout(box);
    int r = 0;
    for (const auto& [popis, sloupce, kod] : radky) {
        g->addWidget(new QLabel(popis), r, 0);
        for (int i = 0; i < int(sloupce.size()); ++i) {
            auto* e = new QLineEdit(box);
            e->setObjectName(sloupce[i]);
            e->installEventFilter(this);
            pole.insert(sloupce[i], e);
            g->addWidget(e, r, 1 + i);
        }
        auto* s = new QCheckBox(box);
        // boxKliknut gets the code back by cutting the prefix, 3 characters for "Sum" and 4 for
        // "Sort", so the prefixes and the cut must change together.
        s->setObjectName(QStringLiteral("Sum") + kod);
        auto* t = new QCheckBox(box);
        t->setObjectName(QStringLiteral("Sort") + kod);
        // narrow, so that a click anywhere on the box ticks it
        for (QCheckBox* b : {s, t}) b->setFixedWidth(40);
        sum.insert(kod, s);
        sort.insert(kod, t);
        // The signal is `clicked`, not `toggled`: ukazSeznamy ticks and clears boxes by program,
        // and that must not change the lists.
        connect(s, &QCheckBox::clicked, this, [this, s] { boxKliknut(s, true); });
        connect(t, &QCheckBox::clicked, this, [this, t] { boxKliknut(t, false); });
        g->addWidget(s, r, 3);
        g->addWidget(t, r, 4);
        ++r;
    }
    return box;
}

QWidget* TFormS51::vytvorDetail()
{
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* hlava = new QHBoxLayout;
    hlava->addWidget(new QLabel(tx("Zadání")));
    EditPoradi = new QLineEdit(w);
    EditPoradi->setObjectName(QStringLiteral("PORADI"));
    EditPoradi->setMaximumWidth(70);
    EditZadani = new QLineEdit(w);
    EditZadani->setObjectName(QStringLiteral("ZADANI"));
    EditZadani->setMaxLength(60);
    for (QLineEdit* e : {EditPoradi, EditZadani}) e->installEventFilter(this);
    hlava->addWidget(EditPoradi);
    hlava->addWidget(EditZadani, 1);
    hlava->addWidget(new QLabel(tx("Sumarizace:")));
    hlava->addWidget(new QLabel(tx("Třídit položky:")));
    v->addLayout(hlava);
    auto* obsah = new QWidget;
    auto* g = new QGridLayout(obsah);
    // The group is made before the switches because they take it as parent and are placed into its
    // layout.
    QWidget* doklad = skupina(tx("Doklad"), radkyDokladu());
    auto* prepinace = new QVBoxLayout;
    auto box = [&](QCheckBox*& b, const char* jmeno, const char* text) {
        b = new QCheckBox(tx(text), doklad);
        b->setObjectName(QLatin1String(jmeno));
        prepinace->addWidget(b);
    };
    box(CheckBoxArchiv, "CheckBoxArchiv", "Hledat v archivu");
    box(CheckBoxBezFP, "CheckBoxBezFP", "Vynechat fakturační položky");
    box(CheckBoxBezVO, "CheckBoxBezVO", "Vynechat vratné obaly");
    box(CheckBoxRokCel, "CheckBoxRokCel", "Porovnat roky celkem");
    box(CheckBoxRokMes, "CheckBoxRokMes", "Porovnat roky po měsících");
    box(CheckBoxUkazVahu, "CheckBoxUkazVahu", "Zobrazit váhu");
    prepinace->addStretch(1);
    // The cast relies on skupina giving its box a QGridLayout. The switches stand in column 5,
    // right of the tick boxes, across the ten rows of radkyDokladu.
    static_cast<QGridLayout*>(doklad->layout())->addLayout(prepinace, 0, 5, 10, 1);
    // The two year comparisons exclude each other, yet both may be off, which is why they are not
    // radio buttons. Clearing the other box by program raises no `clicked`, so the handlers do not
    // call each other.
    connect(CheckBoxRokCel, &QCheckBox::clicked, this, [this](bool b) { if (b) CheckBoxRokMes->setChecked(false); });
    connect(CheckBoxRokMes, &QCheckBox::clicked, this, [this](bool b) { if (b) CheckBoxRokCel->setChecked(false); });
    g->addWidget(doklad, 0, 0);
    g->addWidget(skupina(tx("Položka"), radkyPolozky()), 1, 0);
    g->addWidget(skupina(tx("Odběratel - dodavatel"), radkyFirmy()), 2, 0);
    auto* sc = new QScrollArea(w);
    sc->setWidget(obsah);
    sc->setWidgetResizable(true);
    v->addWidget(sc, 1);
    return w;
}

// Reloads the list and makes the definition with id `vybrat` current, or the first row when none
// has it. A failed read is shown and leaves an empty list, so that rows and definice_ still agree.
void TFormS51::nactiDefinice(qint64 vybrat)
{
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        definice_ = NactiDefinice(t);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromStdString(e.what()));
        definice_.clear();
    }
    // With signals blocked, filling the grid and setting its current cell do not run the row
    // handler on a half-filled table. The definition is therefore shown by the explicit call at
    // the end.
    const QSignalBlocker b(DBGrid3);
    DBGrid3->setRowCount(int(definice_.size()));
    aktualni_ = definice_.empty() ? -1 : 0;
    for (int r = 0; r < int(definice_.size()); ++r) {
        const Definice& d = definice_[size_t(r)];
        const QStringList t{d.text(QStringLiteral("PORADI")), d.text(QStringLiteral("ZADANI")), d.text(QStringLiteral("CU"))};
        for (int c = 0; c < 3; ++c) DBGrid3->setItem(r, c, new QTableWidgetItem(t[c]));
        if (d.id == vybrat) aktualni_ = r;
    }
    if (aktualni_ >= 0) DBGrid3->setCurrentCell(aktualni_, 0);
    ukazDefinici();
}

void TFormS51::ukazDefinici()
{
    ukaz_ = false;
    // The boxes work on a copy, so an abandoned entry can be restored from definice_ without
    // reading the database. With no current row an empty definition is used, which blanks the
    // fields.
    upravovana_ = aktualni_ >= 0 ? definice_[size_t(aktualni_)] : Definice{};
    const Definice& d = upravovana_;
    EditPoradi->setText(d.text(QStringLiteral("PORADI")));
    EditZadani->setText(d.text(QStringLiteral("ZADANI")));
    for (auto it = pole.begin(); it != pole.end(); ++it) it.value()->setText(d.text(it.key()));
    CheckBoxArchiv->setChecked(d.archiv);
    CheckBoxBezFP->setChecked(d.bezFP);
    CheckBoxBezVO->setChecked(d.bezVO);
    CheckBoxRokCel->setChecked(d.rokCel);
    CheckBoxRokMes->setChecked(d.rokMes);
    CheckBoxUkazVahu->setChecked(d.ukazVahu);
    ukazSeznamy();
    ukaz_ = true;
}

// Each box of a list shows its place in the list, and is ticked while it is in it.
void TFormS51::ukazSeznamy()
{
    // All boxes are blanked first, as a code removed from a list leaves an old number behind. With
    // the list 103, 201 box 103 shows 1 and box 201 shows 2. A code that has no box is skipped but
    // still takes up its number.
    for (auto [boxy, seznam] : {std::pair{&sum, &upravovana_.sumarizace}, std::pair{&sort, &upravovana_.trideni}}) {
        for (QCheckBox* b : *boxy) {
            b->setText(QString());
            b->setChecked(false);
        }
        for (int i = 0; i < int(seznam->size()); ++i)
            if (QCheckBox* b = boxy->value(seznam->at(i))) {
                b->setText(QString::number(i + 1));
                b->setChecked(true);
            }
    }
}

// Adds the clicked code at the end of its list or takes it out, so the order of clicking is the
// order of summing or sorting. Qt has already switched the box when this runs, so isChecked gives
// the new state.
void TFormS51::boxKliknut(QCheckBox* b, bool souhrnny)
{
    QStringList& seznam = souhrnny ? upravovana_.sumarizace : upravovana_.trideni;
    const QString kod = b->objectName().mid(souhrnny ? 3 : 4, 3);
    if (b->isChecked()) {
        if (!seznam.contains(kod)) seznam << kod;
    } else {
        // The number on the box is its position, counted from 1. With 103, 201, 301 in the list,
        // clearing the box that shows 2 removes index 1, and the refresh then renumbers 301 from 3
        // to 2. A box without a number gives 0 and removes nothing.
        const int i = b->text().toInt();
        if (i >= 1 && i <= seznam.size()) seznam.removeAt(i - 1);
    }
    if (ukaz_) ukazSeznamy();
}

void TFormS51::stavTlacitek()
{
    // btnZrusit is not switched here because it serves both states: it cancels an entry and
    // otherwise deletes the row. The edits are made read-only, not disabled, and eventFilter uses
    // that property to tell whether a field can be typed into.
    const bool zadani = bF2 || bF9;
    btnNove->setEnabled(!zadani);
    btnOprav->setEnabled(!zadani && aktualni_ >= 0);
    btnUloz->setEnabled(zadani);
    btnVypocet->setEnabled(!zadani && aktualni_ >= 0);
    for (QCheckBox* b : sum) b->setEnabled(zadani);
    for (QCheckBox* b : sort) b->setEnabled(zadani);
    for (QLineEdit* e : pole) e->setReadOnly(!zadani);
    for (QCheckBox* b : {CheckBoxArchiv, CheckBoxBezFP, CheckBoxBezVO, CheckBoxRokCel, CheckBoxRokMes, CheckBoxUkazVahu})
        b->setEnabled(zadani);
    EditPoradi->setReadOnly(!zadani);
    EditZadani->setReadOnly(!zadani);
}

void TFormS51::btnNoveClick()
{
    if (bF2 || bF9) return;
    PageControl1->setCurrentIndex(1);
    ukaz_ = false;
    // The year comes from TH002.Rok when that reads as a positive number, otherwise from the
    // program date.
    upravovana_ = NovaDefinice(TH002.Rok.str().toInt() > 0 ? TH002.Rok.str().toInt() : programtime::today().year());
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // If no order number can be proposed, the message is shown and the entry goes on, leaving
        // the number to the user.
        upravovana_.pole.insert(QStringLiteral("PORADI"), QString::number(NavrhPoradi(t)));
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromStdString(e.what()));
    }
    const Definice nova = upravovana_;
    bF2 = true;
    stavTlacitek();
    EditPoradi->setText(nova.text(QStringLiteral("PORADI")));
    EditZadani->clear();
    for (auto it = pole.begin(); it != pole.end(); ++it) it.value()->setText(nova.text(it.key()));
    // The switches start from these fixed values, not from what NovaDefinice set. Saving reads the
    // boxes, so what is shown here is what gets stored.
    CheckBoxArchiv->setChecked(false);
    CheckBoxBezFP->setChecked(true);
    CheckBoxBezVO->setChecked(true);
    CheckBoxRokCel->setChecked(false);
    CheckBoxRokMes->setChecked(false);
    CheckBoxUkazVahu->setChecked(false);
    ukazSeznamy();
    ukaz_ = true;
    // The focus comes last: eventFilter highlights a field and remembers its text only when it is
    // no longer read-only, and the remembered text should be the proposed number.
    EditPoradi->setFocus();
}

void TFormS51::btnOpravClick()
{
    // F9 calls this directly, past the disabled button, so the conditions are tested again. The
    // definition to correct is already in upravovana_ and in the boxes.
    if (bF2 || bF9 || aktualni_ < 0) return;
    PageControl1->setCurrentIndex(1);
    bF9 = true;
    stavTlacitek();
    pole.value(QStringLiteral("OBDOBI1"))->setFocus();
}

// The definition as the boxes show it; false with the message when a value is no value.
bool TFormS51::prectiDefinici(Definice& d)
{
    // Values are put into `d` before they are checked, so after a false result it is partly
    // overwritten; the caller passes a copy.
    d.pole.insert(QStringLiteral("PORADI"), EditPoradi->text().trimmed());
    d.pole.insert(QStringLiteral("ZADANI"), EditZadani->text().trimmed());
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        const QString t = it.value()->text().trimmed();
        // Date columns are stored as dates. Text that is no date becomes an invalid QDate instead
        // of being kept as text, while an empty box stays empty text.
        if (DruhSloupce(it.key()) == 'D' && !t.isEmpty()) {
            const auto dt = format::strToDate(t);
            d.pole.insert(it.key(), dt ? QVariant(*dt) : QVariant(QDate()));
        } else {
            d.pole.insert(it.key(), t);
        }
    }
    d.archiv = CheckBoxArchiv->isChecked();
    d.bezFP = CheckBoxBezFP->isChecked();
    d.bezVO = CheckBoxBezVO->isChecked();
    d.rokCel = CheckBoxRokCel->isChecked();
    d.rokMes = CheckBoxRokMes->isChecked();
    d.ukazVahu = CheckBoxUkazVahu->isChecked();
    // The order number may be left empty; otherwise it must be a whole number from 0 up. "12"
    // passes, "-1" and "1a" end with the message.
    bool ok = false;
    const int por = d.text(QStringLiteral("PORADI")).toInt(&ok);
    if (!d.text(QStringLiteral("PORADI")).isEmpty() && (!ok || por < 0)) {
        ui::ShowMessage(tx("Chybně zadané pořadí : %1 !").arg(d.text(QStringLiteral("PORADI"))));
        return false;
    }
    const QString chyba = ChybaDefinice(d);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return false;
    }
    return true;
}

void TFormS51::btnUlozClick()
{
    if (!bF2 && !bF9) return;
    // Starting from upravovana_ brings along the id and the summing and sorting lists, which
    // prectiDefinici does not read from the boxes. When the check fails, the entry stays open with
    // upravovana_ untouched.
    Definice d = upravovana_;
    if (!prectiDefinici(d)) return;
    TUkonKnihy u;
    u.zmena = bF2 ? tx("Nové zadání statistiky") : tx("Oprava zadání statistiky");
    u.popis = u.zmena + QLatin1Char(' ') + d.text(QStringLiteral("ZADANI"));
    u.rutina = QStringLiteral("TFormS51.btnUlozClick");
    u.tabulkaChyby = QStringLiteral("S061");
    u.zprava = tx("Při zápisu zadání došlo k chybě !");
    // The definition is shared with the work function so that its id can still be read after the
    // write, to select the saved row in the reloaded list.
    auto zapsana = std::make_shared<Definice>(d);
    u.prace = [zapsana](TTransakceKnihy& t) { ZapisDefinici(t.rok, *zapsana, TH002.CU); };
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("S061"));
    // After a failed write the flags stay set and the boxes keep their contents, so the user can
    // correct them and save again.
    if (!v) {
        ui::ShowMessage(v.zprava);
        return;
    }
    bF2 = bF9 = false;
    nactiDefinice(zapsana->id);
    stavTlacitek();
}

void TFormS51::btnZrusitClick()
{
    // During an entry the button only discards it: the flags are cleared, the stored copy is shown
    // again and the database is not touched.
    if (bF2 || bF9) {
        bF2 = bF9 = false;
        ukazDefinici();
        stavTlacitek();
        return;
    }
    if (aktualni_ < 0 || !ui::Question(tx("Opravdu chcete zrušit řádek ?"))) return;
    // The id is taken by value, so the work function does not depend on definice_ or on the
    // current row.
    const qint64 id = definice_[size_t(aktualni_)].id;
    TUkonKnihy u;
    u.zmena = tx("Zrušení zadání statistiky");
    u.popis = u.zmena + QLatin1Char(' ') + definice_[size_t(aktualni_)].text(QStringLiteral("ZADANI"));
    u.rutina = QStringLiteral("TFormS51.btnZrusitClick");
    u.tabulkaChyby = QStringLiteral("S061");
    u.zprava = tx("Při výmazu řádku došlo k chybě !");
    u.prace = [id](TTransakceKnihy& t) { SmazDefinici(t.rok, id); };
    db::Transaction zapis(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(zapis);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("S061"));
    if (!v) ui::ShowMessage(v.zprava);
    // The list is read again after a failure too, so that it shows what the table really holds.
    nactiDefinice(0);
    stavTlacitek();
}

void TFormS51::poleOpustil(QLineEdit* e)
{
    // A field entered while it was read-only has no remembered text, for example when F9 is
    // pressed with the cursor already in it; it then counts as changed.
    const bool zmena = !zapamatovana_.contains(e) || zapamatovana_.value(e) != e->text();
    zapamatovana_.remove(e);
    e->setStyleSheet(QString());
    if (!zmena || !(bF2 || bF9) || e->objectName() != QLatin1String("OBDOBI1")) return;
    // A period before the stock's current month lies in an earlier year's
    // lines: the archive is searched, and the dates start with the period.
    const QString t = e->text().trimmed();
    const int obd = t.toInt();
    // Only a period of the form year and month goes on. With the current period 202501, "202403"
    // ticks the archive and sets DATUM1 to 01.03.2024. For "202413" no valid date results and
    // DATUM1 stays as it was. The archive box is only ever ticked here; a later period does not
    // clear it.
    if (t.size() != 6 || obd <= 0) return;
    if (obd < int(TS001.Obdobi)) CheckBoxArchiv->setChecked(true);
    const QDate d(obd / 100, obd % 100, 1);
    if (d.isValid()) pole.value(QStringLiteral("DATUM1"))->setText(d.toString(QStringLiteral("dd.MM.yyyy")));
}

bool TFormS51::eventFilter(QObject* o, QEvent* e)
{
    auto* ed = qobject_cast<QLineEdit*>(o);
    // The text is remembered on entry so that poleOpustil can tell a real change from merely
    // passing through. Focus events are still handed on to the base class.
    if (ed && e->type() == QEvent::FocusIn && !ed->isReadOnly()) {
        ed->setStyleSheet(QStringLiteral("background-color: #A6CAF0;"));
        zapamatovana_.insert(ed, ed->text());
    } else if (ed && e->type() == QEvent::FocusOut) {
        poleOpustil(ed);
    } else if (ed && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter moves to the next field like Tab. Returning true consumes the key, so the edit
        // does not get it as well.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return OknoModulu::eventFilter(o, e);
}

void TFormS51::keyReleaseEvent(QKeyEvent* e)
{
    // Combinations with Shift, Ctrl or Alt are left to the base window; only the bare keys act
    // here.
    if (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return OknoModulu::keyReleaseEvent(e);
    switch (e->key()) {
    case Qt::Key_F2: btnNoveClick(); break;
    case Qt::Key_F6: btnTiskClick(); break;
    // F8 relies on the button's state, which is off during an entry and without a definition. F2
    // and F9 need no such test, as their handlers check the flags themselves.
    case Qt::Key_F8: if (btnVypocet->isEnabled()) btnVypocetClick(); break;
    case Qt::Key_F9: btnOpravClick(); break;
    default: return OknoModulu::keyReleaseEvent(e);
    }
}

void TFormS51::FormActivate(QObject* sender)
{
    OknoModulu::FormActivate(sender);
    // With the list in front the grid takes the focus, so the arrow keys move through the
    // definitions at once. On the other pages the focus is left where it was.
    if (PageControl1->currentIndex() == 0) DBGrid3->setFocus();
}

void RegistrujStatistikuSkladu()
{
    // Ties the window to its command. The class is named twice, as text and as the template
    // argument that opens it, so a rename has to change both.
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS51"),
        .tabulka = QString(),
        .prikaz = QStringLiteral("mnuStatSkl"),
        .titulek = tx("Statistika skladu"),
        .otevri = OtevreniOknaTridy<TFormS51>(),
    });
}

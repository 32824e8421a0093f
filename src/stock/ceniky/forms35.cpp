/*
 * Builds the price-lists window: it prepares the in-memory tables, lays out the pages over them
 * and connects the signals that keep fields, grids and tables in step. Each grid gets a model over
 * one table from mrizka, and each single-row field is tied to a table column by navazPole;
 * ukazPole then carries values from table to field, the typing handler carries them back, and
 * prevezmiPole posts what typing left open. The flags bF2 and bF9 mark entry: while either is set,
 * list selections reload nothing, and only then does typing reach a row. The constructor's order
 * matters, since tables need their columns before grids are titled, and widgets must exist before
 * they are connected.
 */
#include "stock/ceniky/forms35.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <map>
#include <vector>
#include "books/dotazyoknem.h"
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/secrets.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "platform/sftp.h"
#include "shared/context/globaly.h"
#include "stock/ceniky/behyceniku.h"
#include "stock/ceniky/definiceceniku.h"
#include "stock/ceniky/formse3.h"
#include "stock/ceniky/sluzbaceniku.h"
#include "stock/ceniky/forms35_spolecne.h"

namespace cen = stock::ceniky;

// The window's files: the creation and the pages' layout here, the pages and
// the entry in forms35_stranky.cpp, the writes in forms35_zapis.cpp, the runs
// of a definition in forms35_behy.cpp.

db::Database& s35::databaze() { return DataModule1->pFIBDBData; }

// Reads a column of the current row without demanding that there is one: a closed table, an empty
// table and a column the table lacks all give an empty text. The tests stand in that order because
// a field may be asked for only when there is a row to take it from.
QString s35::text(const MemTable& t, const char* pole)
{
    return t.isActive() && !t.IsEmpty() && t.hasField(QLatin1String(pole)) ? t.FieldByName(QLatin1String(pole)).AsString() : QString();
}

// The counterpart of text() for numbers, with 0 where no value can be read. A caller that must
// tell a stored 0 from a missing row has to test the table itself.
int s35::cislo(const MemTable& t, const char* pole)
{
    return t.isActive() && !t.IsEmpty() && t.hasField(QLatin1String(pole)) ? t.FieldByName(QLatin1String(pole)).AsInteger() : 0;
}

// Gives a grid its titles and its column order. The titles are looked up by the table's own name,
// and the order of the pairs becomes the order of the columns, so moving a pair moves the column.
// It needs the table to have its columns already, and it can be called again after a load.
void s35::popisMrizky(MemTableModel& m, MemTable& t)
{
    using Titulky = std::vector<std::pair<const char*, const char*>>;
    // Built once, at the first call, and shared by later ones. The key must equal tableName to the
    // letter, case included. The list of definitions has its own entry, S125L, while S125 has none
    // because its row is shown in single fields and not in a grid.
    static const std::map<QString, Titulky> tabulky = {
        {QStringLiteral("S122"),
         {{"RADEK", "Řádek"}, {"KOD", "Kód dodavatele"}, {"TEXT1", "Text"}, {"TEXT2", "Text 2"}, {"CENA1", "Ceníková cena"},
          {"CENA2", "Upravená cena"}, {"CENA", "Cena"}, {"SAZBADPH", "Sazba DPH"}, {"PCENA", "Prodejní cena"},
          {"PCENAD", "Prodejní cena s DPH"}, {"CISLO", "Číslo položky"}, {"NAZEV", "Název položky"},
          {"POPIS", "Popis položky"}, {"MJ", "MJ"}, {"CARKOD", "EAN kód"}, {"JK", "Krátký kód"}, {"ZAPIS", "Zapsat"}}},
        {QStringLiteral("S123"),
         {{"CISLO", "Číslo položky"}, {"NAZEV", "Název položky"}, {"POPIS", "Popis položky"}, {"MJ", "MJ"},
          {"NAZEVDO", "Dodavatel"}, {"EAN", "EAN kód"}, {"STAV", "Stav dodavatele"}, {"DATSTAV", "Datum stavu"},
          {"CENA", "Nákupní cena"}, {"CENANAB", "Nabídková cena"}, {"PCENA", "Prodejní cena"}, {"DATUM", "Datum"},
          {"EVIDCIS", "Ceník"}, {"POZNAMKA", "Poznámka"}}},
        {QStringLiteral("S125L"),
         {{"NAZEVDO", "Dodavatel"}, {"NAZEVCENIKU", "Název ceníku"}, {"CISDEF", "Číslo"}, {"TYP", "Typ ceníku"},
          {"ZDROJ", "Zdroj"}, {"ZPUS", "Stav"}, {"NAZEVS", "Název souboru"}, {"PRIP", "Typ souboru"}, {"MENA", "Měna"},
          {"ZPRACSOUBOR", "Zprac. soubor"}, {"ZPRACDATUM", "Datum stavu"}, {"DATZAPIS", "Zpracováno"}}},
        {QStringLiteral("S126"),
         {{"RADEK", "Řádek"}, {"UDAJC", "Údaj"}, {"UDAJD", "Sloupec nebo název v souboru"}, {"KLIC", "Klíč"},
          {"UZELN", "Uzel / počítadlo"}}},
        {QStringLiteral("S127"),
         {{"DATZAPIS", "Zpracováno"}, {"NAZEVCENIKU", "Název ceníku"}, {"NAZEVTYP", "Typ"}, {"NAZEVZDROJ", "Zdroj"},
          {"NAZEVZPUS", "Způsob"}, {"POCETCEL", "Řádků"}, {"POCETZPR", "Zpracováno řádků"}, {"POCETNEZ", "Nezpracováno"},
          {"ZPRACSOUBOR", "Soubor"}, {"CISPROT", "Číslo běhu"}}},
        {QStringLiteral("S128"),
         {{"RADEK", "Řádek"}, {"EAN", "EAN kód"}, {"JK", "Krátký kód"}, {"VYROBCE", "Výrobce"}, {"TEXTPOL", "Text"},
          {"STAV", "Stav"}, {"CENA", "Cena"}, {"PCENA", "Prodejní cena"}, {"CISLO", "Číslo položky"},
          {"ZPUSOB", "Způsob párování"}, {"POCPOL", "Počet položek"}, {"POZNAMKA", "Poznámka"}}},
        {QStringLiteral("S129"), {{"RADEK", "Řádek"}, {"AKCE", "Krok"}, {"PARAMETR", "Parametr"}, {"POZNAMKA", "Poznámka"}}},
    };
    const auto it = tabulky.find(t.tableName);
    // A table without an entry or without columns leaves the model as it was, which lets callers
    // run this before or after a load without asking first.
    if (it == tabulky.end() || t.fieldCount() == 0) return;
    QStringList pole;
    for (const auto& [jmeno, titulek] : it->second) {
        // A title whose column the table lacks is skipped, so one list can serve a table that
        // carries only some of these columns.
        const int i = t.fieldIndex(QLatin1String(jmeno));
        if (i < 0) continue;
        t.fieldDef(i).displayLabel = QString::fromUtf8(titulek);
        // Lines are numbered by the program (a new line, the write): the
        // number is read, never typed.
        if (t.fieldDef(i).name.compare(QLatin1String("RADEK"), Qt::CaseInsensitive) == 0) t.fieldDef(i).readOnly = true;
        // The name is taken from the table's own definition and not from the list above, so the
        // model gets the spelling the table uses.
        pole << t.fieldDef(i).name;
    }
    // With no match at all the model keeps its present columns instead of being handed an empty
    // list.
    if (!pole.isEmpty()) m.setColumns(pole);
}

namespace {

QLabel* popisek(QWidget* rodic, const QString& t)
{
    auto* l = new QLabel(t, rodic);
    return l;
}

// The parent widget owns the field. A field made read-only gives no textEdited signal while it
// stays so, which means that its navazPole link then works in one direction, from table to field.
QLineEdit* edit(QWidget* rodic, const char* jmeno, bool jenCteni = false)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(jenCteni);
    return e;
}

// The captions go in unsorted, so the index of the chosen item is the index in the list passed.
// For the lists of cen:: that index is the stored code, and sorting or filtering the items here
// would break it.
QComboBox* seznam(QWidget* rodic, const char* jmeno, const QStringList& polozky)
{
    auto* c = new QComboBox(rodic);
    c->setObjectName(QLatin1String(jmeno));
    c->addItems(polozky);
    return c;
}

} // namespace

// ============================================================================ creation

TFormS35::TFormS35(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    // Construction runs in a fixed order: columns for the tables, then the pages with their grids
    // and links, then the titles, the remembered check boxes and the window-wide signals, and
    // browsing last. Moving the titles ahead of the pages would use models that do not exist yet.
    setObjectName(QStringLiteral("FormS35"));
    setWindowTitle(QStringLiteral("Ceníky"));
    Tabulka = "S121";
    textZap = QStringLiteral("ceník");
    // The write replaces the document's rows: nothing of the list row is kept
    // to compare with.
    hlidejRadekOpravy = false;
    // A failed preparation is logged and the window is still built. The later steps allow for
    // this: popisMrizky leaves a table without columns alone, and text() and cislo() answer with
    // empty values.
    try {
        db::Transaction tr(s35::databaze());
        db::TransactionGuard g(tr);
        cen::PripravTabulkyCeniku(tr, S121, S122);
        cen::PripravTabulkyDefinice(tr, S125, S126, S129);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS35: ") + QString::fromUtf8(e.what()));
    }
    // These four calls also set the order of the pages, because three of them append a tab to
    // PageControl1. Pages are recognised by their index, as in the test against StrankaCenik
    // below, so changing the order changes which page a number means.
    postavCenik();
    postavStav();
    postavNastaveni();
    postavHistorii();
    // Only the tables prepared above are titled here. S128 gets its titles after each load of a
    // run's protocol.
    s35::popisMrizky(*modelS122_, S122);
    s35::popisMrizky(*modelS126_, S126);
    s35::popisMrizky(*modelS129_, S129);
    // Only a stored "A" ticks the box; any other value, or none, leaves it off. The toggled
    // signals are already connected, so a box that changes from off to on here also runs
    // filtrujDefinice.
    CheckBoxAktivni->setChecked(VratParam(TH002.CU, QStringLiteral("S125CBA421")) == QLatin1String("A"));
    CheckBoxEmail->setChecked(VratParam(TH002.CU, QStringLiteral("S125CBA422")) == QLatin1String("A"));
    // The detail follows the list only while the price-list page is in front and nothing is being
    // entered; a reload during entry would replace the rows being typed.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (PageControl1->currentIndex() == StrankaCenik && !bF2 && !bF9) ukazCenik();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { NastavTlacitka(); });
    // Browsing starts last, when the widgets and the connections above are all in place to receive
    // what it sets off.
    StartProhlizeni();
}

// The check boxes can still be read here because Qt deletes child widgets only in the base class
// destructor, after this body has run. An unticked box is stored as "N" and not left out, so
// turning a filter off overwrites an earlier "A".
TFormS35::~TFormS35()
{
    ZapisParam(TH002.CU, QStringLiteral("S125CBA421"), CheckBoxAktivni->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    ZapisParam(TH002.CU, QStringLiteral("S125CBA422"), CheckBoxEmail->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    // The list covers the nine tables that the grids and linked fields of this window use; a table
    // added to the window belongs here as well.
    for (MemTable* t : {&S121, &S122, &S123, &S125, &S126, &S129, &S125L, &S127, &S128}) t->ZrusUdalosti();
}

// Makes a grid with its own model and hands the model back through the last parameter. The grid is
// the model's parent, so both go together. The table must outlive them, since the model keeps a
// pointer to it.
QTableView* TFormS35::mrizka(QWidget* rodic, const char* jmeno, MemTable& t, MemTableModel*& model)
{
    auto* g = new QTableView(rodic);
    g->setObjectName(QLatin1String(jmeno));
    // The table is opened before the model is put over it, so that the model starts on an active
    // table, even one that is still without rows.
    if (!t.isActive()) t.Open();
    model = new MemTableModel(&t, g);
    model->setReadOnly(true);
    // Setting the model also gives the view its selection model, so callers may connect to
    // selectionModel() only after this method returns. Setting another model later would leave
    // those connections on the old selection.
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    // Events of the grid pass through this form's eventFilter before the grid handles them.
    g->installEventFilter(this);
    return g;
}

// Ties one field to one column in both directions: the entry in vazby_ is what ukazPole walks to
// fill the field, and the handler below writes typing back. The table is kept by address, so it
// must live as long as the link; the column name is copied.
void TFormS35::navazPole(QLineEdit* e, MemTable& t, const char* pole)
{
    vazby_.push_back({e, &t, QString::fromLatin1(pole)});
    // A field typed during entry goes into its row at once.
    connect(e, &QLineEdit::textEdited, this, [this, e, &t, p = QString::fromLatin1(pole)](const QString& s) {
        // textEdited comes only from the user's typing and not from setText, and nacitam_ guards
        // the time of filling as well. Outside entry, or with no row to write to, the typing
        // changes nothing in the table.
        if (nacitam_ || !(bF2 || bF9) || !t.isActive() || t.IsEmpty() || !t.hasField(p)) return;
        try {
            // The first keystroke switches the row to editing and the following ones find it open.
            // Nothing is posted here; the row stays open until prevezmiPole or another Post.
            if (t.state() == MemTable::State::Browse) t.Edit();
            // Blank text clears the column instead of being converted, so emptying a number field
            // gives no value and not 0. Text of spaces only counts as blank too.
            if (s.trimmed().isEmpty()) t.FieldByName(p).Clear();
            else t.FieldByName(p).setAsString(s);
        } catch (const std::exception&) {
            // a text that is no value of the field (letters in a number) is left out
        }
        (void)e;
    });
}

// Refills every linked field from the current row of its table. A field whose table is closed,
// empty or lacks the column is emptied, so nothing of a previous record stays on the screen.
void TFormS35::ukazPole()
{
    nacitam_ = true;
    for (const Vazba& v : vazby_) {
        QString s = s35::text(*v.tabulka, v.pole.toLatin1().constData());
        if (v.tabulka->isActive() && !v.tabulka->IsEmpty() && v.tabulka->hasField(v.pole)) {
            const MemField f = v.tabulka->FieldByName(v.pole);
            // Date columns get a fixed day.month.year form in place of the table's own text. A
            // date with time shows hours and minutes only, so 14:07:35 reads 14:07; a null keeps
            // the text already read.
            if (f.type() == MemFieldType::DateTime && !f.isNull()) s = f.AsDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
            else if (f.type() == MemFieldType::Date && !f.isNull()) s = f.AsDate().toString(QStringLiteral("dd.MM.yyyy"));
        }
        v.edit->setText(s);
    }
    nacitam_ = false;
}

// Typing leaves rows in editing, so this has to run before anything relies on the posted rows. It
// takes the header tables and the tables behind the editable grids, and skips those already in
// Browse. A Post that fails is logged and the remaining tables still get their turn.
void TFormS35::prevezmiPole()
{
    for (MemTable* t : {&S121, &S125, &S122, &S126, &S129}) {
        if (t->isActive() && t->state() != MemTable::State::Browse) {
            try {
                t->Post();
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
        }
    }
}

// Fills TabList2, which already exists when this runs, so no tab is added here as the other page
// methods do.
void TFormS35::postavCenik()
{
    auto* l = new QVBoxLayout(TabList2);
    auto* hlava = new QWidget(TabList2);
    auto* g = new QGridLayout(hlava);
    DBEditEvidCis = edit(hlava, "DBEditEvidCis", true);
    DBEditDatum = edit(hlava, "DBEditDatum");
    DBEditNazevDO = edit(hlava, "DBEditNazevDO");
    ComboBoxTyp = seznam(hlava, "ComboBoxTyp", cen::TypyCeniku());
    ComboBoxZdroj = seznam(hlava, "ComboBoxZdroj", cen::ZdrojeCeniku());
    DBEditNazevS = edit(hlava, "DBEditNazevS");
    DBEditMena = edit(hlava, "DBEditMena", true);
    DBEditUzivatel = edit(hlava, "DBEditUzivatel", true);
    DBEditDatZapis = edit(hlava, "DBEditDatZapis", true);
    btnImpCenik = new QPushButton(QStringLiteral("Import ceníku"), hlava);
    btnImpCenik->setObjectName(QStringLiteral("btnImpCenik"));
    CheckBoxUlozit = new QCheckBox(QStringLiteral("Uložit ceník"), hlava);
    CheckBoxUlozit->setObjectName(QStringLiteral("CheckBoxUlozit"));
    DBMemoPoznamka = new QPlainTextEdit(hlava);
    DBMemoPoznamka->setObjectName(QStringLiteral("DBMemoPoznamka"));
    DBMemoPoznamka->setMaximumHeight(50);
    // The row number moves on at the last widget of each row, where r++ stands: the registration
    // number and the date share row 0, and the supplier's label then starts row 1. A widget added
    // to a row must come before that r++.
    int r = 0;
    g->addWidget(popisek(hlava, QStringLiteral("Evidenční číslo")), r, 0);
    g->addWidget(DBEditEvidCis, r, 1);
    g->addWidget(popisek(hlava, QStringLiteral("Datum ceníku")), r, 2);
    g->addWidget(DBEditDatum, r++, 3);
    g->addWidget(popisek(hlava, QStringLiteral("Dodavatel")), r, 0);
    g->addWidget(DBEditNazevDO, r, 1);
    g->addWidget(popisek(hlava, QStringLiteral("Měna ceníku")), r, 2);
    g->addWidget(DBEditMena, r++, 3);
    g->addWidget(popisek(hlava, QStringLiteral("Typ ceníku")), r, 0);
    g->addWidget(ComboBoxTyp, r, 1);
    g->addWidget(popisek(hlava, QStringLiteral("Zdroj ceníku")), r, 2);
    g->addWidget(ComboBoxZdroj, r++, 3);
    g->addWidget(popisek(hlava, QStringLiteral("Název souboru")), r, 0);
    g->addWidget(DBEditNazevS, r, 1);
    g->addWidget(btnImpCenik, r, 2);
    g->addWidget(CheckBoxUlozit, r++, 3);
    g->addWidget(popisek(hlava, QStringLiteral("Zpracoval")), r, 0);
    g->addWidget(DBEditUzivatel, r, 1);
    g->addWidget(DBEditDatZapis, r++, 2);
    g->addWidget(popisek(hlava, QStringLiteral("Poznámka")), r, 0);
    g->addWidget(DBMemoPoznamka, r++, 1, 1, 3);
    l->addWidget(hlava);
    auto* pol = new QTabWidget(TabList2);
    pol->setObjectName(QStringLiteral("PageControlCenik"));
    DBGridS122 = mrizka(pol, "DBGridS122", S122, modelS122_);
    pol->addTab(DBGridS122, QStringLiteral("Položky"));
    l->addWidget(pol, 1);

    // Only line edits are linked. The two drop-down lists and the note have no entry in vazby_, so
    // neither ukazPole nor the typing handler touches them.
    navazPole(DBEditEvidCis, S121, "EVIDCIS");
    navazPole(DBEditDatum, S121, "DATUM");
    navazPole(DBEditNazevDO, S121, "NAZEVDO");
    navazPole(DBEditNazevS, S121, "NAZEVS");
    navazPole(DBEditMena, S121, "MENA");
    navazPole(DBEditUzivatel, S121, "UZIVATEL");
    navazPole(DBEditDatZapis, S121, "DATZAPIS");
    // Looked up when the field is finished, by Enter or by leaving it, and not at each letter. The
    // settings page has its own supplier field over S125, so the page is tested to keep this one
    // to S121.
    connect(DBEditNazevDO, &QLineEdit::editingFinished, this, [this] {
        if ((bF2 || bF9) && !naNastaveni()) dodavatelZAdresare(S121, DBEditNazevDO);
    });
    connect(btnImpCenik, &QPushButton::clicked, this, [this] { btnImpCenikClick(); });
    for (QLineEdit* e : {DBEditEvidCis, DBEditDatum, DBEditNazevDO, DBEditNazevS})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

void TFormS35::postavStav()
{
    auto* w = new QWidget(PageControl1);
    auto* l = new QVBoxLayout(w);
    DBGridS123 = mrizka(w, "DBGridS123", S123, modelS123_);
    l->addWidget(DBGridS123);
    PageControl1->addTab(w, QStringLiteral("Aktuální stav"));
}

// The list of definitions stands on the left over S125L, and the selected definition on the right
// over S125, S126 and S129. They are separate tables, so filtering or sorting the list does not
// disturb the definition shown.
void TFormS35::postavNastaveni()
{
    auto* w = new QWidget(PageControl1);
    auto* hl = new QHBoxLayout(w);
    auto* vlevo = new QWidget(w);
    auto* lv = new QVBoxLayout(vlevo);
    CheckBoxEmail = new QCheckBox(QStringLiteral("Ceníky s e-mail zdrojem "), vlevo);
    CheckBoxEmail->setObjectName(QStringLiteral("CheckBoxEmail"));
    CheckBoxAktivni = new QCheckBox(QStringLiteral("Jen aktivní ceníky"), vlevo);
    CheckBoxAktivni->setObjectName(QStringLiteral("CheckBoxAktivni"));
    lv->addWidget(CheckBoxEmail);
    lv->addWidget(CheckBoxAktivni);
    DBGridS125 = mrizka(vlevo, "DBGridS125", S125L, modelS125L_);
    lv->addWidget(DBGridS125, 1);
    hl->addWidget(vlevo, 1);

    auto* vpravo = new QWidget(w);
    postavDefinici(vpravo);
    hl->addWidget(vpravo, 2);
    PageControl1->addTab(w, QStringLiteral("Nastavení"));
    // Has to come last: it connects the check boxes, the grid's selection model and the fields and
    // buttons that postavDefinici creates, and all of them must exist by then.
    navazNastaveni();
}

// The selected definition's fields, its pages and its buttons.
void TFormS35::postavDefinici(QWidget* vpravo)
{
    auto* g = new QGridLayout(vpravo);
    DBEditDodavatel = edit(vpravo, "DBEditDodavatel");
    DBEditNazevCeniku = edit(vpravo, "DBEditNazevCeniku");
    DBEditZpus = edit(vpravo, "DBEditZpus");
    ComboBoxTypDef = seznam(vpravo, "ComboBoxTypDef", cen::TypyCeniku());
    ComboBoxZdrojDef = seznam(vpravo, "ComboBoxZdrojDef", cen::ZdrojeCeniku());
    DBEditSoubor = edit(vpravo, "DBEditSoubor");
    DBEditPrip = edit(vpravo, "DBEditPrip");
    DBEditSlozka = edit(vpravo, "DBEditSlozka");
    DBEditMenaDef = edit(vpravo, "DBEditMenaDef");
    DBEditCSVHead = edit(vpravo, "DBEditCSVHead");
    DBEditCSVData = edit(vpravo, "DBEditCSVData");
    DBEditFTPHost = edit(vpravo, "DBEditFTPHost");
    DBEditFTPDir = edit(vpravo, "DBEditFTPDir");
    DBEditFTPUser = edit(vpravo, "DBEditFTPUser");
    // The password is typed masked and never shown back: a stored one shows
    // as a mark only, and leaving the box untouched keeps it.
    EditFTPPass = edit(vpravo, "EditFTPPass");
    EditFTPPass->setEchoMode(QLineEdit::Password);
    DBEditPartyID = edit(vpravo, "DBEditPartyID");
    DBEditHTTPUrl = edit(vpravo, "DBEditHTTPUrl");
    DBEditZpracSoubor = edit(vpravo, "DBEditZpracSoubor", true);
    DBEditZpracDatum = edit(vpravo, "DBEditZpracDatum", true);
    DBEditDatZapisDef = edit(vpravo, "DBEditDatZapisDef", true);
    ComboBoxProtZapis = seznam(vpravo, "ComboBoxProtZapis", cen::HistorieZprac());
    ComboBoxProtZpus = seznam(vpravo, "ComboBoxProtZpus", cen::ProtokolZprac());
    int r = 0;
    // Puts the label in column 0 and the widgets in the columns after it. The currency row is the
    // widest: five widgets fill columns 1 to 5, six columns with the label, and that is the width
    // the pages and the buttons below span.
    auto radek = [&](const QString& t, std::initializer_list<QWidget*> w2) {
        g->addWidget(popisek(vpravo, t), r, 0);
        int c = 1;
        for (QWidget* x : w2) g->addWidget(x, r, c++);
        ++r;
    };
    radek(QStringLiteral("Dodavatel"), {DBEditDodavatel});
    radek(QStringLiteral("Název ceníku"), {DBEditNazevCeniku, popisek(vpravo, QStringLiteral("Stav")), DBEditZpus});
    radek(QStringLiteral("Typ ceníku"), {ComboBoxTypDef, popisek(vpravo, QStringLiteral("Zdroj ceníku")), ComboBoxZdrojDef});
    radek(QStringLiteral("Název souboru"), {DBEditSoubor, popisek(vpravo, QStringLiteral("Typ")), DBEditPrip});
    radek(QStringLiteral("Složka umístění"), {DBEditSlozka});
    radek(QStringLiteral("Měna ceníku"), {DBEditMenaDef, popisek(vpravo, QStringLiteral("Řádek záhlaví")), DBEditCSVHead,
                                           popisek(vpravo, QStringLiteral("1. řádek dat")), DBEditCSVData});
    radek(QStringLiteral("FTP host / dir"), {DBEditFTPHost, DBEditFTPDir});
    radek(QStringLiteral("Login/heslo/ID"), {DBEditFTPUser, EditFTPPass, DBEditPartyID});
    radek(QStringLiteral("URL pro http-get"), {DBEditHTTPUrl});
    radek(QStringLiteral("Zprac. soubor"), {DBEditZpracSoubor});
    radek(QStringLiteral("Dat.stavu/zprac."), {DBEditZpracDatum, DBEditDatZapisDef});
    radek(QStringLiteral("Historie zprac."), {ComboBoxProtZapis, popisek(vpravo, QStringLiteral("Protokol zprac.")), ComboBoxProtZpus});
    PageControlDef = new QTabWidget(vpravo);
    PageControlDef->setObjectName(QStringLiteral("PageControlDef"));
    DBGridS126 = mrizka(PageControlDef, "DBGridS126", S126, modelS126_);
    PageControlDef->addTab(DBGridS126, QStringLiteral("Mapování údajů"));
    DBMemoReqHead = new QPlainTextEdit(PageControlDef);
    DBMemoReqHead->setObjectName(QStringLiteral("DBMemoReqHead"));
    PageControlDef->addTab(DBMemoReqHead, QStringLiteral("Záhlaví dotazu"));
    DBMemoReqLine = new QPlainTextEdit(PageControlDef);
    DBMemoReqLine->setObjectName(QStringLiteral("DBMemoReqLine"));
    PageControlDef->addTab(DBMemoReqLine, QStringLiteral("Položka dotazu"));
    DBGridS129 = mrizka(PageControlDef, "DBGridS129", S129, modelS129_);
    PageControlDef->addTab(DBGridS129, QStringLiteral("Plán zpracování"));
    g->addWidget(PageControlDef, r++, 0, 1, 6);
    auto* tl = new QHBoxLayout();
    // The button is stored through the reference into the form's own member, which navazNastaveni
    // later connects; a button made without it could not be reached there.
    auto tlacitko = [&](QPushButton*& b, const char* jmeno, const QString& t) {
        b = new QPushButton(t, vpravo);
        b->setObjectName(QLatin1String(jmeno));
        tl->addWidget(b);
    };
    tlacitko(btnNactiCenik, "btnNactiCenik", QStringLiteral("Načti ceník"));
    tlacitko(btnNactiNabidku, "btnNactiNabidku", QStringLiteral("Načti nabídku"));
    tlacitko(btnNactiStavy, "btnNactiStavy", QStringLiteral("Načti stavy"));
    tlacitko(btnVymazCen, "btnVymazCen", QStringLiteral("Vymaž ceník"));
    tlacitko(btnVymazNab, "btnVymazNab", QStringLiteral("Vymaž nabídku"));
    g->addLayout(tl, r++, 0, 1, 6);
}

// The definition's fields bound to S125, and what the list and buttons do.
void TFormS35::navazNastaveni()
{
    // The password box is left out of these links on purpose of the rule that S125 holds no
    // password in memory; its changes are followed by a flag instead.
    navazPole(DBEditDodavatel, S125, "NAZEVDO");
    navazPole(DBEditNazevCeniku, S125, "NAZEVCENIKU");
    navazPole(DBEditZpus, S125, "ZPUS");
    navazPole(DBEditSoubor, S125, "NAZEVS");
    navazPole(DBEditPrip, S125, "PRIP");
    navazPole(DBEditSlozka, S125, "SLOZKA");
    navazPole(DBEditMenaDef, S125, "MENA");
    navazPole(DBEditCSVHead, S125, "CSV_HEAD");
    navazPole(DBEditCSVData, S125, "CSV_DATA");
    navazPole(DBEditFTPHost, S125, "FTP_HOST");
    navazPole(DBEditFTPDir, S125, "FTP_DDIR");
    navazPole(DBEditFTPUser, S125, "FTP_USER");
    navazPole(DBEditPartyID, S125, "PARTYID");
    navazPole(DBEditHTTPUrl, S125, "HTTP_URL");
    navazPole(DBEditZpracSoubor, S125, "ZPRACSOUBOR");
    navazPole(DBEditZpracDatum, S125, "ZPRACDATUM");
    navazPole(DBEditDatZapisDef, S125, "DATZAPIS");
    // Only typing during entry sets the flag; a mark put into the box by setText does not.
    // Deleting the whole text counts as a change too, which matters because an empty password in
    // TZapisDefinice removes the stored one, while nullopt keeps it.
    connect(EditFTPPass, &QLineEdit::textEdited, this, [this](const QString&) {
        if (bF2 || bF9) hesloZmeneno_ = true;
    });
    connect(DBEditDodavatel, &QLineEdit::editingFinished, this, [this] {
        if ((bF2 || bF9) && naNastaveni()) dodavatelZAdresare(S125, DBEditDodavatel);
    });
    connect(CheckBoxEmail, &QCheckBox::toggled, this, [this](bool) { filtrujDefinice(); });
    connect(CheckBoxAktivni, &QCheckBox::toggled, this, [this](bool) { filtrujDefinice(); });
    // Follows moves made in the table itself, while the next connection follows the user's
    // selection in the grid. Both stand still during entry, so the definition being edited is not
    // replaced.
    connect(modelS125L_, &MemTableModel::currentRowChanged, this, [this](int) {
        if (!bF2 && !bF9 && naNastaveni()) ukazDefinici();
    });
    connect(DBGridS125->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i, const QModelIndex&) {
                if (bF2 || bF9 || !i.isValid()) return;
                // Rows of the view count from 0 and records from 1, so view row 0 is record 1. The
                // record is moved first because the buttons and the definition shown next depend
                // on the current row.
                S125L.setRecNo(i.row() + 1);
                NastavTlacitka();
                ukazDefinici();
            });
    // A click on a title sorts the list by that column (Ctrl: descending;
    // Shift: added to the order), the titles of the order coloured.
    DBGridS125->horizontalHeader()->setSectionsClickable(true);
    connect(DBGridS125->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sloupec) {
        const QString pole = modelS125L_->fieldName(sloupec);
        if (pole.isEmpty() || bF2 || bF9) return;
        const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
        PridejTrideni(pole, m & Qt::ShiftModifier, (m & Qt::ControlModifier) ? 1 : 0, smeryDefinic_, trideniDefinic_);
        QStringList klice;
        // Builds the sort text, one key per column: MENA and NAZEVDO with directions 0 and 1 give
        // "MENA;NAZEVDO DESC". A column without a stored direction counts as ascending.
        for (int i = 0; i < trideniDefinic_.size(); ++i)
            klice << trideniDefinic_[i] + (smeryDefinic_.value(i) == 1 ? QStringLiteral(" DESC") : QString());
        // The selected definition is remembered by its number, because its row position changes
        // with the sort, and found again afterwards. With nothing selected there is no positive
        // number and no search.
        const int puvodni = vybranaDefinice();
        S125L.setIndexFieldNames(klice.join(QLatin1Char(';')));
        ObarviTitulky(*modelS125L_, trideniDefinic_.join(QLatin1Char(';')));
        if (puvodni > 0) S125L.Locate(QStringLiteral("CISDEF"), puvodni);
    });
    connect(btnVymazCen, &QPushButton::clicked, this, [this] { btnVymazCenClick(); });
    // All three run the selected definition by its own purpose.
    for (QPushButton* b : {btnNactiCenik, btnNactiNabidku, btnNactiStavy})
        connect(b, &QPushButton::clicked, this, [this] { btnNactiClick(); });
    connect(btnVymazNab, &QPushButton::clicked, this, [this] { btnVymazNabClick(); });
}

void TFormS35::postavHistorii()
{
    auto* w = new QWidget(PageControl1);
    auto* l = new QVBoxLayout(w);
    ComboBoxHistorie = new QComboBox(w);
    ComboBoxHistorie->setObjectName(QStringLiteral("ComboBoxHistorie"));
    l->addWidget(ComboBoxHistorie);
    auto* s = new QSplitter(Qt::Vertical, w);
    DBGridS127 = mrizka(s, "DBGridS127", S127, modelS127_);
    DBGridS128 = mrizka(s, "DBGridS128", S128, modelS128_);
    // addWidget fixes the order in the splitter: the runs above, the protocol of the selected run
    // below.
    s->addWidget(DBGridS127);
    s->addWidget(DBGridS128);
    l->addWidget(s, 1);
    PageControl1->addTab(w, QStringLiteral("Historie"));
    // Filling an empty combo box changes its index from -1 to 0 and so gives this signal. The flag
    // keeps the history from being opened until the choices are complete.
    connect(ComboBoxHistorie, &QComboBox::currentIndexChanged, this, [this](int) {
        if (historieNaplnena_) otevriHistorii();
    });
    connect(DBGridS127->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i, const QModelIndex&) {
                if (!i.isValid()) return;
                // Selecting a run moves S127 to it first, since the run number for the protocol is
                // read from the current row: view row 2 is record 3.
                S127.setRecNo(i.row() + 1);
                try {
                    db::Transaction tr(s35::databaze());
                    db::TransactionGuard g(tr);
                    cen::NactiProtokol(tr, s35::cislo(S127, "CISPROT"), S128);
                } catch (const std::exception& e) {
                    ZapisLog(QString::fromUtf8(e.what()));
                }
                // Titles are set after each load because popisMrizky needs the columns to be
                // there. This also runs after a failed load, when S128 may have none and the model
                // is then left as it is.
                s35::popisMrizky(*modelS128_, S128);
            });
}

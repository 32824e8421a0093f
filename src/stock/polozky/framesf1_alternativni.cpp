// The alternative, component and accompanying items of the shown item (S012)
// on the editor's third page: browsed, corrected in the grid and written by
// the page's own buttons.
#include <QHBoxLayout>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/sloupce.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "stock/polozky/framesf1_p.h"
#include "stock/polozky/sluzbaeditoru.h"

namespace {

// Lets the user browse the items linked to the shown one, correct them in a grid and write them as
// one piece of work. P012 holds the rows in memory, and bF9AP tells whether they are being
// corrected: opravyAP sets it, zapsatAP and zrusitAP clear it. Corrections stay in P012 until
// zapsatAP hands the table to the service, while zrusitAP reads the stored rows again. A cell
// typed into leads through a queued call to opustSloupecAP, which fills the row from the item
// chosen. pridejAlternativni must run first, since it creates the columns, grid and buttons.
const MemFieldSpec kP012SF1[] = {
    {"ID", MemFieldType::LargeInt, 0},     {"CISLO", MemFieldType::String, 30},   {"POLOZKA", MemFieldType::String, 30},
    {"NAZEV", MemFieldType::String, 30},   {"POPIS", MemFieldType::String, 100},  {"MJ", MemFieldType::String, 3},
    {"TYP", MemFieldType::String, 1},      {"KOEF", MemFieldType::Currency, 0},   {"SKLAD", MemFieldType::SmallInt, 0},
    {"PCENA", MemFieldType::Currency, 0},  {"PCENAD", MemFieldType::Currency, 0}, {"ZPUSZAOK", MemFieldType::SmallInt, 0},
    {"NASOBEK", MemFieldType::SmallInt, 0}, {"CISPOLS", MemFieldType::String, 30},
};
// The columns shown until ukazAlternativni finds a stored layout. ID, CISLO, NASOBEK and CISPOLS
// are left out, so the rows carry them without the user seeing them.
const QStringList kSloupceAPSF1 = {"POLOZKA", "NAZEV", "POPIS", "MJ", "TYP", "KOEF", "SKLAD", "ZPUSZAOK", "PCENA", "PCENAD"};
const char kLegendaSF1[] =
    "Typ: 1 - automaticky množství × koef., 2 - automaticky množství / koef., 3 - po dotazu × koef., "
    "4 - po dotazu / koef., 5 - náhradní položka, 6 - další doklad × koef., 7 - další doklad / koef., "
    "8 - automatický výdej × koef., 9 - automatický výdej / koef., P - převod položky × koef.";

}   // namespace

void TFrameSF1::pridejAlternativni()
{
    // The columns must exist before the formats and titles are set, because the titles are placed
    // by looking up each field's index.
    P012.addFields(kP012SF1);
    NastavFormatyPoli(P012);
    const std::pair<const char*, const char*> titulky[] = {
        {"POLOZKA", "Položka"}, {"NAZEV", "Název"},   {"POPIS", "Popis"},     {"MJ", "MJ"},           {"TYP", "Typ"},
        {"KOEF", "Koeficient"}, {"SKLAD", "Sklad"},   {"ZPUSZAOK", "Zaokr."}, {"PCENA", "Prod.cena"}, {"PCENAD", "Cena s DPH"}};
    for (const auto& [n, t] : titulky) P012.fieldDef(P012.fieldIndex(QLatin1String(n))).displayLabel = QString::fromUtf8(t);
    // A new row belongs to the item in cisloPol at the moment it is appended. Type 1 with
    // coefficient 1 takes the quantity over unchanged: 5 of the item give 5 of the linked one.
    P012.OnNewRecord = [this](MemTable& t) {
        t.FieldByName(QStringLiteral("CISLO")).setAsString(cisloPol);
        t.FieldByName(QStringLiteral("TYP")).setAsString(QStringLiteral("1"));
        t.FieldByName(QStringLiteral("KOEF")).setAsInteger(1);
        t.FieldByName(QStringLiteral("SKLAD")).setAsInteger(0);
    };
    auto* stranka = new QWidget;
    auto* v = new QVBoxLayout(stranka);
    CRDBGrid31 = new QTableView(stranka);
    CRDBGrid31->setObjectName(QStringLiteral("CRDBGrid31"));
    d->modelAP = new MemTableModel(&P012, CRDBGrid31);
    d->modelAP->setColumns(kSloupceAPSF1);
    // The edit triggers below stay set while browsing, so this flag is what keeps the cells closed
    // until opravyAP lifts it.
    d->modelAP->setReadOnly(true);
    CRDBGrid31->setModel(d->modelAP);
    CRDBGrid31->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGrid31->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::DoubleClicked);
    // The frame's eventFilter sees the grid's keys before the grid does, so Enter can be given its
    // own meaning.
    CRDBGrid31->installEventFilter(this);
    v->addWidget(CRDBGrid31, 1);
    auto* tlacitka = new QHBoxLayout;
    btnOpravyAP = new QPushButton(QStringLiteral("Opravy"), stranka);
    btnZapsatAP = new QPushButton(QStringLiteral("Zapsat změny"), stranka);
    btnZrusitAP = new QPushButton(QStringLiteral("Zrušit změny"), stranka);
    btnOpravyAP->setObjectName(QStringLiteral("btnOpravyAP"));
    btnZapsatAP->setObjectName(QStringLiteral("btnZapsatAP"));
    btnZrusitAP->setObjectName(QStringLiteral("btnZrusitAP"));
    for (QPushButton* b : {btnOpravyAP, btnZapsatAP, btnZrusitAP}) tlacitka->addWidget(b);
    tlacitka->addStretch();
    v->addLayout(tlacitka);
    auto* legenda = new QLabel(QString::fromUtf8(kLegendaSF1), stranka);
    legenda->setWordWrap(true);
    v->addWidget(legenda);
    PageControlSF1->addTab(stranka, QStringLiteral("Alternativní položky"));
    connect(btnOpravyAP, &QPushButton::clicked, this, [this] { opravyAP(); });
    connect(btnZapsatAP, &QPushButton::clicked, this, [this] { zapsatAP(); });
    connect(btnZrusitAP, &QPushButton::clicked, this, [this] { zrusitAP(); });
    // A typed item, name or description is looked up once the cell is left.
    // A cell the user typed into and left: its item is looked up (queued, so
    // that the grid has closed its editor first).
    connect(CRDBGrid31->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this](QWidget* editor) {
        // Nothing is looked up while browsing, nor while a lookup is already running, which
        // hledamAP marks.
        if (!bF9AP || d->hledamAP || !editor) return;
        // the cell of the editor: Enter may have moved the current cell on already
        const QModelIndex i = CRDBGrid31->indexAt(editor->geometry().center());
        const QString n = d->modelAP->fieldName(i.column());
        if (n == QLatin1String("POLOZKA") || n == QLatin1String("NAZEV") || n == QLatin1String("POPIS"))
            QTimer::singleShot(0, this, [this, n] { opustSloupecAP(n); });
    });
}

void TFrameSF1::ukazAlternativni()
{
    // Done at the first visit of the page and not repeated. The entry mode at that moment decides
    // whether the write and cancel buttons are shown.
    if (!d->p012Pripraveno) {
        d->p012Pripraveno = true;
        btnOpravyAP->setEnabled(true);
        btnZapsatAP->setEnabled(false);
        btnZrusitAP->setEnabled(false);
        const bool dialog = zpusob == 1 || zpusob == 2 || zpusob == 4;
        btnZapsatAP->setVisible(!dialog);
        btnZrusitAP->setVisible(!dialog);
        d->modelAP->setReadOnly(true);
        CRDBGrid31->setSelectionBehavior(QAbstractItemView::SelectRows);
        bF9AP = false;
        // The columns of the grid's layout where the system database keeps one.
        TSloupce sloupce;
        ColumnsInit(sloupce, QStringLiteral("S010"), QStringLiteral("S012"), QStringLiteral("A"), 2, QString());
        QStringList pole;
        for (const auto& c : sloupce)
            if (P012.hasField(c.field)) pole << c.field.toUpper();
        // Columns that P012 does not have were dropped above. When none is left, the built-in set
        // stays instead of an empty grid.
        if (!pole.isEmpty()) {
            d->modelAP->setColumns(pole);
            for (const auto& c : sloupce) {
                const int i = d->modelAP->columnOf(c.field.toUpper());
                if (i < 0) continue;
                if (!c.title.isEmpty()) P012.fieldDef(P012.fieldIndex(c.field)).displayLabel = c.title;
                if (c.width > 0) CRDBGrid31->setColumnWidth(i, c.width);
            }
        }
    }
    NactiP012();
    // In these entry modes an empty list goes straight into correction, where opravyAP gives it a
    // first row to type into.
    if ((zpusob == 1 || zpusob == 2 || zpusob == 4) && P012.IsEmpty()) opravyAP();
    CRDBGrid31->setFocus();
}

// Replaces the rows in memory by the stored ones. An unfinished row is cancelled first, and a
// database error is logged without a message to the user.
void TFrameSF1::NactiP012()
{
    if (!P012.isActive()) P012.Open();
    if (P012.state() != MemTable::State::Browse) P012.Cancel();
    // The controls are held off while the rows are exchanged. Database errors are caught below, so
    // that EnableControls still follows after a failed read.
    P012.DisableControls();
    P012.EmptyTable();
    // The number in the item row comes first; cisloPol steps in when the table is closed or empty.
    const QString cislo = S010.isActive() && !S010.IsEmpty() ? S010.FieldByName(QStringLiteral("CISLO")).AsString() : cisloPol;
    if (!cislo.isEmpty()) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            stock::NactiAlternativniEditoru(tr, cislo, P012);
        } catch (const db::DbError& e) {
            ZapisLog(e.text());
        }
    }
    P012.First();
    P012.EnableControls();
}

void TFrameSF1::opravyAP()
{
    btnOpravyAP->setEnabled(false);
    btnZapsatAP->setEnabled(true);
    btnZrusitAP->setEnabled(true);
    d->modelAP->setReadOnly(false);
    // Single cells are selected while correcting, since Enter then moves from cell to cell;
    // browsing selects whole rows.
    CRDBGrid31->setSelectionBehavior(QAbstractItemView::SelectItems);
    bF9AP = true;
    if (!P012.isActive()) P012.Open();
    // An empty list gets a row at once, so there is a cell to type into. The state test keeps a
    // second row from being started over an unfinished one.
    if (P012.IsEmpty() && P012.state() == MemTable::State::Browse) P012.Append();
    // Without a current row the index may be negative; the first row is used then.
    CRDBGrid31->setCurrentIndex(d->modelAP->index(std::max(0, P012.shownCurrentRow()), 0));
    CRDBGrid31->setFocus();
}

// Leaves the correction by reading the rows again, which also drops those already posted to P012
// but not yet written.
void TFrameSF1::zrusitAP()
{
    btnOpravyAP->setEnabled(true);
    btnZapsatAP->setEnabled(false);
    btnZrusitAP->setEnabled(false);
    d->modelAP->setReadOnly(true);
    CRDBGrid31->setSelectionBehavior(QAbstractItemView::SelectRows);
    bF9AP = false;
    NactiP012();
}

void TFrameSF1::zapsatAP()
{
    btnOpravyAP->setEnabled(true);
    btnZapsatAP->setEnabled(false);
    btnZrusitAP->setEnabled(false);
    d->modelAP->setReadOnly(true);
    CRDBGrid31->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cleared before the last row is posted: a lookup still waiting in the event queue finds the
    // flag false and returns without touching the row.
    bF9AP = false;
    try {
        // The row being typed is taken in when the table accepts it. A refusal, as a false result
        // or as an exception, cancels that row alone, and the rows posted earlier are still
        // written.
        if (P012.state() != MemTable::State::Browse && !P012.Post()) P012.Cancel();
    } catch (const MemTableError&) {
        P012.Cancel();
    }
    const QString cislo = cisloPol;
    TUkonKnihy u;
    // The whole table is handed over under the item's number; the work runs inside provedUkon, in
    // the transaction given to it.
    u.prace = [this, cislo](TTransakceKnihy& t) { stock::ZapisAlternativni(t.rok, cislo, P012); };
    u.rutina = QStringLiteral("TFormSF1.btnZapsatAPClick");
    u.tabulkaChyby = QStringLiteral("S012");
    u.kliceChyby = [cislo] { return cislo; };
    u.zprava = QStringLiteral("Změnu alternativních položek se nepodařilo zapsat !");
    provedUkon(u);
    P012.First();
}

// A typed item number, name or description finds its item in S010: the
// number from its start, a text with a leading "*" or a description anywhere.
void TFrameSF1::opustSloupecAP(const QString& sloupec)
{
    // The call was queued, so the correction may have ended or the row may be gone by now.
    if (!bF9AP || !P012.isActive() || (P012.IsEmpty() && P012.state() != MemTable::State::Insert)) return;
    QString text = P012.FieldByName(sloupec).AsString().trimmed().toUpper();
    if (text.isEmpty()) return;
    // The linked item's number is POLOZKA in this table but CISLO in S010; name and description
    // are called the same in both.
    const QString sl = sloupec == QLatin1String("POLOZKA") ? QStringLiteral("CISLO") : sloupec;
    QString op = QStringLiteral("STARTING");
    // In the name column "kab" finds names starting with KAB and "*kab" those containing it. A
    // description is searched anywhere even without the star, and a star typed there is still
    // removed.
    if (text.startsWith(QLatin1Char('*')) || sl == QLatin1String("POPIS")) {
        op = QStringLiteral("CONTAINING");
        if (text.startsWith(QLatin1Char('*'))) text.remove(0, 1);
    }
    const QString dotaz = stock::DotazHledaniAlternativni(sl, op);
    d->hledamAP = true;
    // Its destructor clears hledamAP on each way out, the early returns and exceptions included; a
    // flag left set would block further lookups.
    struct Konec {
        bool& b;
        ~Konec() { b = false; }
    } konec{d->hledamAP};
    // The row must be open for changes before the chosen item's values are set. A row being
    // inserted is so already.
    if (P012.state() == MemTable::State::Browse) P012.Edit();
    // The starting value 9 counts as no choice in the test after the call, so the row changes only
    // when the selection sets a value below 2.
    uint8_t stav = 9;
    try {
        VyberZCiselniku(P012, sloupec, sl, QStringLiteral("S010"), dotaz, false, stav,
                        {{QStringLiteral("HLEDANY"), text}});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return;
    }
    MemTable& c = FormC01().pFIBDataSetC;
    if (stav >= 2 || c.IsEmpty() || !c.hasField(QStringLiteral("CISLO"))) return;
    P012.FieldByName(QStringLiteral("POLOZKA")).setAsString(c.FieldByName(QStringLiteral("CISLO")).AsString());
    for (const char* n : {"NAZEV", "POPIS", "MJ", "PCENA", "PCENAD"})
        P012.FieldByName(QLatin1String(n)).setValue(c.FieldByName(QLatin1String(n)).AsVariant());
    // The item is known now, so the cursor goes to the type, the next thing to decide.
    const int sloupecTyp = d->modelAP->columnOf(QStringLiteral("TYP"));
    CRDBGrid31->setCurrentIndex(d->modelAP->index(std::max(0, P012.shownCurrentRow()), sloupecTyp));
}

// Enter moves along the row while the items are corrected (from the last
// column to the next row, a new one at the end), else to the next row.
bool TFrameSF1::klavesaAP(QKeyEvent* k)
{
    // The keypad's Enter counts as well. With Ctrl, Shift or Alt the key is not used here and
    // false is returned.
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->modifiers() & ~Qt::KeypadModifier) return false;
    // An open cell editor is a child of the grid that holds the focus; the grid itself having it
    // means no cell is being edited.
    auto editorOtevren = [this] {
        QWidget* f = QApplication::focusWidget();
        return f && f != CRDBGrid31 && CRDBGrid31->isAncestorOf(f);
    };
    if (editorOtevren()) {
        // Enter left a cell's editor: the editor commits first, then the move.
        QTimer::singleShot(0, this, [this, editorOtevren] {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // If the editor is still open, for instance because it kept the focus, the move is
            // dropped; repeating it would queue this call again and again.
            if (!editorOtevren()) klavesaAP(&enter);
        });
        return true;
    }
    const QModelIndex i = CRDBGrid31->currentIndex();
    const int radky = d->modelAP->rowCount();
    if (!bF9AP) {
        // With no current cell the row is -1, so the first Enter goes to row 0, column 0. On the
        // last row the cursor stays.
        if (i.row() + 1 < radky) CRDBGrid31->setCurrentIndex(d->modelAP->index(i.row() + 1, std::max(0, i.column())));
        return true;
    }
    // With ten columns, Enter in column 8 goes to 9; in column 9 it falls through to the next row.
    if (i.column() + 1 < d->modelAP->columnCount()) {
        CRDBGrid31->setCurrentIndex(d->modelAP->index(std::max(0, i.row()), i.column() + 1));
        return true;
    }
    if (i.row() + 1 >= radky) {
        try {
            // The last row must be accepted before another is appended. When it is refused the
            // cursor stays in it, and the key still counts as used.
            if (P012.state() != MemTable::State::Browse && !P012.Post()) return true;
            P012.Append();
        } catch (const MemTableError&) {
            return true;
        }
    }
    // From row 2 of three rows the append makes a fourth and the cursor goes to row 3, column 0.
    // The upper bound keeps it on an existing row should the count not have grown.
    CRDBGrid31->setCurrentIndex(d->modelAP->index(std::min(i.row() + 1, d->modelAP->rowCount() - 1), 0));
    return true;
}

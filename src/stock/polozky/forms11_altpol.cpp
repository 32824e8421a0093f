// The page "Alternativní položky" of the items book: the rows of S012 of the
// current item (components, substitutes, items issued with it), browsed as
// the list moves, corrected with their items looked up by number, name or
// description, copied and pasted into another item or into all marked items.
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/sluzbapolozek_hromadne.h"
#include "stock/polozky/sluzbaokenpolozek.h"

namespace {

// TabS012 and the clipboard S012K are both defined from this one list, so rows go from one to the
// other field by field. CISLO is the item the row belongs to, POLOZKA the item it refers to.
const MemFieldSpec kAltS012[] = {
    {"ID", MemFieldType::LargeInt, 0},     {"CISLO", MemFieldType::String, 15},   {"POLOZKA", MemFieldType::String, 15},
    {"TYP", MemFieldType::String, 1},      {"KOEF", MemFieldType::Currency, 0},   {"SKLAD", MemFieldType::SmallInt, 0},
    {"ZPUSZAOK", MemFieldType::SmallInt, 0}, {"NASOBEK", MemFieldType::SmallInt, 0}, {"CISPOLS", MemFieldType::String, 30},
    {"NAZEV", MemFieldType::String, 30},   {"POPIS", MemFieldType::String, 100},  {"MJ", MemFieldType::String, 3},
};
// Both grids show these columns in this order, and Enter walks the cells of a row the same way. ID
// and CISLO are left out: the user does not type them, and CISLO is filled in by the code.
const char* const kAltSloupce[] = {"POLOZKA", "NAZEV", "POPIS", "MJ", "TYP", "KOEF", "SKLAD", "ZPUSZAOK", "NASOBEK", "CISPOLS"};
const char* const kAltLegenda[] = {"1 - autom. Množ * Koef",         "2 - autom. Množ / Koef",
                                   "3 - vydá po dotazu Množ * Koef", "4 - vydá po dotazu Množ / Koef",
                                   "5 - záměna položky",             "6 - další doklad Množ * Koef",
                                   "7 - další doklad Množ / Koef",   "8 - autom.výdej Množ * Koef",
                                   "9 - autom.výdej Množ / Koef",    "P - položkový převod Množ * Koef",
                                   "Zaokr. 0-ne 1-dolů na celé, 2-nahoru"};

// Gives a table its fields and opens it. It may be called again at any time: a table that already
// has fields is left as it is, with its rows.
void altDefinuj(MemTable& t)
{
    if (t.fieldCount() > 0) return;
    t.addFields(kAltS012);
    NastavFormatyPoli(t);
    // Set after NastavFormatyPoli, so that these four decimals stand whatever format that call
    // gave the field.
    t.fieldDef(t.fieldIndex(QStringLiteral("KOEF"))).displayFormat = QStringLiteral("#,##0.0000");
    t.Open();
}

// The rows worth keeping: a row without its item is dropped.
void altDokonciRadek(MemTable& t)
{
    // Nothing is open in these states, so there is nothing to store or drop.
    if (t.state() == MemTable::State::Browse || t.state() == MemTable::State::Inactive) return;
    try {
        // A blank POLOZKA ends the test before Post is tried. A refused Post and a thrown error
        // both lead to Cancel as well, so a row that cannot be stored is given up, not left open.
        if (t.FieldByName(QStringLiteral("POLOZKA")).AsString().trimmed().isEmpty() || !t.Post()) t.Cancel();
    } catch (const MemTableError&) {
        t.Cancel();
    }
}

}   // namespace

// Builds the page on first need. Both altStrankaUkazana and NactiS012 call it, and the existing
// left grid is the sign that the work is done.
void TFormS11::postavAltPol()
{
    if (DBGridAltSeznam) return;
    altDefinuj(TabS012);
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    LabelAltPolozka = new QLabel(w);
    LabelAltPolozka->setObjectName(QStringLiteral("LabelAltPolozka"));
    l->addWidget(LabelAltPolozka);
    auto* h = new QHBoxLayout;
    DBGridAltSeznam = stock::MrizkaProhlizeni(w, "DBGridAltSeznam");
    // Through the filter the form sees the grid's keys before the grid does.
    DBGridAltSeznam->installEventFilter(this);
    DBGridS012 = new QTableView(w);
    DBGridS012->setObjectName(QStringLiteral("DBGridS012"));
    modelS012_ = new MemTableModel(&TabS012, DBGridS012);
    QStringList sloupce;
    for (const char* c : kAltSloupce) sloupce << QLatin1String(c);
    modelS012_->setColumns(sloupce);
    // The rows start as read-only; zacniAltUpravy and konecAltUprav turn this flag. The edit
    // triggers below stay the same in both modes.
    modelS012_->setReadOnly(true);
    DBGridS012->setModel(modelS012_);
    DBGridS012->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridS012->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::DoubleClicked);
    DBGridS012->installEventFilter(this);
    h->addWidget(DBGridAltSeznam, 2);
    h->addWidget(DBGridS012, 3);
    l->addLayout(h, 1);

    auto* tl = new QHBoxLayout;
    const auto tlacitko = [&](const char* jmeno, const QString& text) {
        return ui::Tlacitko(w, tl, QLatin1String(jmeno), text);
    };
    btn5opravit = tlacitko("btn5opravit", QStringLiteral("Opravit"));
    btn5zapsat = tlacitko("btn5zapsat", QStringLiteral("Zapsat"));
    btn5zrusit = tlacitko("btn5zrusit", QStringLiteral("Zrušit"));
    btn5kopi = tlacitko("btn5kopi", QStringLiteral("Kopírovat"));
    btn5vloz = tlacitko("btn5vloz", QStringLiteral("Vložit"));
    btn5EditKopie = tlacitko("btn5EditKopie", QStringLiteral("Edit. kopie"));
    tl->addWidget(new QLabel(QStringLiteral("Vkládat typ:"), w));
    EditVkladatTyp = new QLineEdit(w);
    EditVkladatTyp->setObjectName(QStringLiteral("EditVkladatTyp"));
    EditVkladatTyp->setMaximumWidth(90);
    tl->addWidget(EditVkladatTyp);
    tl->addStretch();
    l->addLayout(tl);
    auto* legenda = new QGridLayout;
    int i = 0;
    // The texts run down in columns of four: the sixth (i = 5) goes to row 1, column 1, and eleven
    // texts make columns of 4, 4 and 3.
    for (const char* t : kAltLegenda) {
        legenda->addWidget(new QLabel(QString::fromUtf8(t), w), i % 4, i / 4);
        ++i;
    }
    l->addLayout(legenda);
    // Nothing is being corrected yet, so there is nothing to write or cancel. The two buttons of
    // the copy wait for the first btn5kopiClick.
    btn5zapsat->setEnabled(false);
    btn5zrusit->setEnabled(false);
    btn5vloz->setEnabled(false);
    btn5EditKopie->setEnabled(false);
    vlozDoStranky(StrAltPol, w);

    connect(btn5opravit, &QPushButton::clicked, this, [this] { btn5opravitClick(); });
    connect(btn5zapsat, &QPushButton::clicked, this, [this] { btn5zapsatClick(); });
    connect(btn5zrusit, &QPushButton::clicked, this, [this] { btn5zrusitClick(); });
    connect(btn5kopi, &QPushButton::clicked, this, [this] { btn5kopiClick(); });
    connect(btn5vloz, &QPushButton::clicked, this, [this] { btn5vlozClick(); });
    connect(btn5EditKopie, &QPushButton::clicked, this, [this] { editKopie(); });

    // The rows follow the list 300 ms after it stopped moving; not while they are corrected.
    altCasovac_ = new QTimer(this);
    // Starting a running timer begins its interval again, so passing quickly over twenty items
    // leads to one reading, for the last of them.
    altCasovac_->setSingleShot(true);
    altCasovac_->setInterval(300);
    connect(altCasovac_, &QTimer::timeout, this, [this] {
        // Both conditions are tested again here, since the page or the mode may have changed while
        // the timer ran.
        if (!altUpravy && PageControl1->currentIndex() == StrAltPol) NactiS012();
    });
    // Keeps the left grid on the book's current row. The grid may just then show found items,
    // whose row numbers mean something else, so its model is checked first. A row already current
    // is not set again, which also stops the two lists from driving each other in a circle.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this] {
        if (altUpravy || PageControl1->currentIndex() != StrAltPol) return;
        const int r = pFIBDataSet1->current();
        if (DBGridAltSeznam->model() == DataSource1 && r >= 0 && DBGridAltSeznam->currentIndex().row() != r)
            DBGridAltSeznam->setCurrentIndex(DataSource1->index(r, std::max(0, DBGridAltSeznam->currentIndex().column())));
        altCasovac_->start();
    });
    // Entering a cell remembers its value; a typed item, name or description
    // is looked up once its cell was left changed.
    connect(DBGridS012->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { altHodnotaBunky_ = i.isValid() ? i.data(Qt::EditRole) : QVariant(); });
    // The view connected its own slot to this signal earlier, so the model already holds the typed
    // text when this one runs. The connection belongs to the present delegate: a grid given
    // another delegate would need it made again.
    connect(DBGridS012->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this](QWidget* editor) {
        if (!altUpravy || !editor) return;
        // The editor lies over its cell, so the cell is found from the editor's centre.
        const QModelIndex i = DBGridS012->indexAt(editor->geometry().center());
        const QString n = modelS012_->fieldName(i.column());
        if (n != QLatin1String("POLOZKA") && n != QLatin1String("NAZEV") && n != QLatin1String("POPIS")) return;
        const QString text = i.data(Qt::EditRole).toString().trimmed();
        // A cell left empty or unchanged starts no search, so walking through the cells does not
        // replace the left list.
        if (text.isEmpty() || text == altHodnotaBunky_.toString().trimmed()) return;
        // The editor is still closing at this moment and the search moves the focus, so it waits
        // for the event loop. The column and the text are captured by value because they must
        // outlive this slot.
        QTimer::singleShot(0, this, [this, n, text] { hledejPolozky(n, text); });
    });
}

// Runs when the page is shown. Once the left grid has the book's list, later showings change
// nothing, so kinds typed meanwhile stay in EditVkladatTyp. While rows are corrected the grid may
// hold found items and must keep them.
void TFormS11::altStrankaUkazana()
{
    postavAltPol();
    if (DBGridAltSeznam->model() == DataSource1 || altUpravy) return;
    DBGridAltSeznam->setModel(DataSource1);
    DBGridAltSeznam->setItemDelegate(DBGrid1->itemDelegate());
    // The kinds this user pasted last, read when the page is first shown
    // (not while the book opens); without them the page works all the same.
    try {
        EditVkladatTyp->setText(VratParam(TH002.CU, QStringLiteral("ALTPOLTYPK")));
    } catch (const std::exception&) {
    }
}

// Reads the rows of the current item anew and throws away what TabS012 held, posted or not. The
// timer, writing, cancelling and pasting into marked items all end here. With no current item the
// label and the table are left empty.
void TFormS11::NactiS012()
{
    postavAltPol();
    const bool radek = pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0;
    const QString cislo = radek ? pFIBDataSet1->FieldText(QStringLiteral("CISLO")) : QString();
    LabelAltPolozka->setText(radek ? cislo + QStringLiteral("  ") + pFIBDataSet1->FieldText(QStringLiteral("NAZEV"))
                                         + QStringLiteral("  ") + pFIBDataSet1->FieldText(QStringLiteral("POPIS"))
                                         + QStringLiteral("  ") + pFIBDataSet1->FieldText(QStringLiteral("MJ"))
                                   : QString());
    // After a search the grid may have another model. The book's list is put back first, because
    // the row set below is a row of that list.
    if (DBGridAltSeznam->model() != DataSource1) {
        DBGridAltSeznam->setModel(DataSource1);
        DBGridAltSeznam->setItemDelegate(DBGrid1->itemDelegate());
    }
    if (radek && DBGridAltSeznam->currentIndex().row() != pFIBDataSet1->current())
        DBGridAltSeznam->setCurrentIndex(DataSource1->index(pFIBDataSet1->current(), 0));
    // An open record is dropped before the table is emptied under it.
    if (TabS012.state() != MemTable::State::Browse) TabS012.Cancel();
    TabS012.DisableControls();
    // Emptied before the reading, so that after a failed one the previous item's rows do not stand
    // under the new item's label.
    TabS012.EmptyTable();
    if (!cislo.isEmpty()) {
        try {
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            stock::NactiAlternativniPolozky(tr, cislo, TabS012);
        } catch (const std::exception& e) {
            // The error goes to the log and not further, so EnableControls below is still reached
            // and the grid comes alive again.
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    TabS012.First();
    TabS012.EnableControls();
}

// ============================================================================ correcting the rows

void TFormS11::zacniAltUpravy()
{
    // A second call must do nothing: btn5vlozClick also comes here when the rows are already being
    // corrected.
    if (altUpravy) return;
    altCasovac_->stop();
    altUpravy = true;
    // These would lead away from the item. btn5zapsatClick takes the number from the book's
    // current record only when writing, so that record must stay the same until then.
    for (QWidget* b : std::initializer_list<QWidget*>{btnF3, btnPrvni, btnPredchozi, btnDalsi, btnPosledni, btnNova, btnOpravit,
                                                      PageControl1->tabBar(), btn5opravit})
        if (b) b->setEnabled(false);
    btn5zapsat->setEnabled(true);
    btn5zrusit->setEnabled(true);
    modelS012_->setReadOnly(false);
    DBGridS012->setSelectionBehavior(QAbstractItemView::SelectItems);
    // An item without rows gets an empty one, so there is a cell to type into. If it stays without
    // its item, altDokonciRadek drops it at the write.
    if (TabS012.IsEmpty()) TabS012.Append();
    DBGridS012->setCurrentIndex(modelS012_->index(std::max(0, TabS012.shownCurrentRow()), 0));
    DBGridS012->setFocus();
}

// Undoes what zacniAltUpravy set, but does not touch the rows: the caller has to finish or cancel
// the open record first and call NactiS012 afterwards.
void TFormS11::konecAltUprav()
{
    altUpravy = false;
    for (QWidget* b : std::initializer_list<QWidget*>{btnF3, btnPrvni, btnPredchozi, btnDalsi, btnPosledni, btnNova, btnOpravit,
                                                      PageControl1->tabBar(), btn5opravit})
        if (b) b->setEnabled(true);
    btn5zapsat->setEnabled(false);
    btn5zrusit->setEnabled(false);
    // An open cell editor gives up the focus while the model still takes writes, that is before it
    // becomes read-only below.
    if (QWidget* f = QApplication::focusWidget(); f && f != DBGridS012 && DBGridS012->isAncestorOf(f)) DBGridS012->setFocus();
    modelS012_->setReadOnly(true);
    DBGridS012->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The found items, if any are shown, give way to the book's list.
    DBGridAltSeznam->setModel(DataSource1);
    DBGridAltSeznam->setItemDelegate(DBGrid1->itemDelegate());
}

void TFormS11::btn5opravitClick()
{
    // Without a current item there is no number to write the rows under.
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    zacniAltUpravy();
}

void TFormS11::btn5zapsatClick()
{
    if (!altUpravy) return;
    // Taking the focus from an open editor makes it hand its text to the row. This has to come
    // before altDokonciRadek posts that row, or the last typed cell would be lost.
    if (QWidget* f = QApplication::focusWidget(); f && DBGridS012->isAncestorOf(f)) DBGridS012->setFocus();
    altDokonciRadek(TabS012);
    const QString cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
    konecAltUprav();
    // The whole set of rows is written in place of the stored one, hence true. The reading that
    // follows shows what the database then holds.
    zapisS012(TabS012, {cislo}, true);
    NactiS012();
    DBGridAltSeznam->setFocus();
}

void TFormS11::btn5zrusitClick()
{
    if (!altUpravy) return;
    // Rows posted during the correcting are only in memory, so cancelling the open one and reading
    // the table again takes back all the changes.
    if (TabS012.state() != MemTable::State::Browse) TabS012.Cancel();
    konecAltUprav();
    NactiS012();
    DBGridAltSeznam->setFocus();
}

// Writes the rows to all the items in cisla as one operation of the book. smazat carries the
// choice between replacing the items' rows and adding to them.
bool TFormS11::zapisS012(MemTable& radky, const QStringList& cisla, bool smazat)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("Alternativní položky");
    // One item is named by its number; three are named "označené položky (3)", with their numbers
    // one per line in seznam.
    u.klice = cisla.size() == 1 ? cisla.first() : QStringLiteral("označené položky (") + QString::number(cisla.size()) + QLatin1Char(')');
    u.seznam = cisla.join(QLatin1Char('\n'));
    u.rutina = QStringLiteral("TFormS11.ZapisS012");
    u.tabulkaChyby = QStringLiteral("S012");
    u.zprava = QStringLiteral("Změnu alternativních položek se nepodařilo zapsat !");
    // The work holds references to the arguments, so it must be run before this method returns, as
    // it is in the next statement.
    u.prace = [&](TTransakceKnihy& t) { stock::ZapisS012(t.rok, radky, cisla, smazat); };
    return ProvedUkon(u);
}

// ============================================================================ looking items up

void TFormS11::hledejPolozky(const QString& sloupec, const QString& text)
{
    // The search comes through the event loop, so the correcting may have ended meanwhile, for
    // instance when the write itself closed the cell. The left grid then keeps the book's list.
    if (!altUpravy) return;
    // The column is one of ours; the text goes in as a value.
    const QString s = sloupec == QLatin1String("POLOZKA") ? QStringLiteral("CISLO") : sloupec;
    // The row's POLOZKA is looked up as the item's CISLO; NAZEV and POPIS have the same name in
    // both. Any other column ends the search here.
    if (s != QLatin1String("CISLO") && s != QLatin1String("NAZEV") && s != QLatin1String("POPIS")) return;
    // The order matters: the grid lets go of the model, the model is deleted, and only then does
    // the table under it lose its fields.
    if (modelHledane_) DBGridAltSeznam->setModel(nullptr);
    delete modelHledane_;
    modelHledane_ = nullptr;
    hledane_.clearFields();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::HledejPolozky(tr, s, text, hledane_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // No model of found items exists after a failure, so prevezmiHledanou has nothing to take.
        return;
    }
    modelHledane_ = new MemTableModel(&hledane_, this);
    modelHledane_->setReadOnly(true);
    DBGridAltSeznam->setModel(modelHledane_);
    DBGridAltSeznam->setItemDelegate(new QStyledItemDelegate(DBGridAltSeznam));
    // The first found item is made current, so that one Enter is enough to take it.
    if (modelHledane_->rowCount() > 0) DBGridAltSeznam->setCurrentIndex(modelHledane_->index(0, 0));
    DBGridAltSeznam->setFocus();
}

// Puts the found item under the cursor into the corrected row, posts it and returns the focus to
// the rows.
void TFormS11::prevezmiHledanou()
{
    const QModelIndex i = DBGridAltSeznam->currentIndex();
    if (!modelHledane_ || !i.isValid()) return;
    hledane_.moveToShownRow(i.row());
    const int radek = std::max(0, DBGridS012->currentIndex().row());
    // A row already open is simply filled. Otherwise the grid's current row is opened for editing,
    // or a first row is added to an empty table.
    if (TabS012.state() == MemTable::State::Browse) {
        if (TabS012.IsEmpty()) TabS012.Append();
        else {
            TabS012.moveToShownRow(radek);
            TabS012.Edit();
        }
    }
    // Remembered now, because Post ends the Insert state.
    const bool nova = TabS012.state() == MemTable::State::Insert;
    TabS012.FieldByName(QStringLiteral("CISLO")).setAsString(pFIBDataSet1->FieldText(QStringLiteral("CISLO")));
    TabS012.FieldByName(QStringLiteral("POLOZKA")).setAsString(hledane_.FieldByName(QStringLiteral("CISLO")).AsString());
    for (const char* n : {"NAZEV", "POPIS", "MJ"})
        TabS012.FieldByName(QLatin1String(n)).setAsString(hledane_.FieldByName(QLatin1String(n)).AsString());
    // Only blank values are filled. A new row gets kind 1 and coefficient 1, while a row with kind
    // 5 and coefficient 2 keeps both when its item is exchanged.
    if (TabS012.FieldByName(QStringLiteral("TYP")).AsString().trimmed().isEmpty())
        TabS012.FieldByName(QStringLiteral("TYP")).setAsString(QStringLiteral("1"));
    if (TabS012.FieldByName(QStringLiteral("KOEF")).isNull())
        TabS012.FieldByName(QStringLiteral("KOEF")).setAsCurrency(Currency::fromInt(1));
    try {
        if (!TabS012.Post()) return;
        // Taken before Append, which moves the current row to the new one.
        const int zapsany = TabS012.shownCurrentRow();
        // After a new row another empty one is prepared, so items can be entered one after
        // another. With the first row just written, the cursor stays on it (row 0) in TYP, and the
        // empty row waits as row 1.
        if (nova) TabS012.Append();
        DBGridS012->setCurrentIndex(modelS012_->index(std::max(0, zapsany), modelS012_->columnOf(QStringLiteral("TYP"))));
    } catch (const MemTableError& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    DBGridS012->setFocus();
}

// Handles the keys of the left grid; zpracovano tells the caller whether the key was used up here
// or should go on to the grid.
void TFormS11::altKlavesaSeznamu(QKeyEvent* k, bool& zpracovano)
{
    zpracovano = false;
    if (altUpravy) {
        // Any character (Enter too) takes the found item into the row.
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Arrow keys carry no text, so they still move through the found items.
        if (modelHledane_ && DBGridAltSeznam->model() == modelHledane_ && (enter || !k->text().isEmpty())) {
            prevezmiHledanou();
            zpracovano = true;
        }
        // While rows are corrected the cursor of the left grid does not move the book's list; the
        // code for that is further down and is not reached.
        return;
    }
    // Browsing: the left list is the book's list; Space and Insert mark.
    if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Insert)) {
        const QModelIndex i = DBGridAltSeznam->currentIndex();
        // OznacVetu works on the book's record, so the row under the grid's cursor is made current
        // before it is marked.
        if (i.isValid() && i.row() != pFIBDataSet1->current()) pFIBDataSet1->setCurrent(i.row());
        OznacVetu();
        DBGridAltSeznam->setCurrentIndex(DataSource1->index(pFIBDataSet1->current(), std::max(0, i.column())));
        DBGridAltSeznam->viewport()->update();
        zpracovano = true;
        return;
    }
    // The list's cursor follows the left grid.
    QTimer::singleShot(0, this, [this] {
        // By now the grid has handled the key itself, so this is the row it moved to. The mode and
        // the model are checked again, as they may have changed in between.
        const QModelIndex i = DBGridAltSeznam->currentIndex();
        if (!altUpravy && i.isValid() && DBGridAltSeznam->model() == DataSource1 && i.row() != pFIBDataSet1->current())
            pFIBDataSet1->setCurrent(i.row());
    });
}

void TFormS11::altKlavesaRadku(QKeyEvent* k, bool& zpracovano)
{
    zpracovano = false;
    // Down on the last row while correcting starts a new row.
    if (altUpravy && k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier
        && DBGridS012->currentIndex().row() + 1 >= modelS012_->rowCount()) {
        // The row being left is stored, or dropped when it has no item, before another one is
        // added.
        altDokonciRadek(TabS012);
        if (TabS012.state() == MemTable::State::Browse) TabS012.Append();
        DBGridS012->setCurrentIndex(modelS012_->index(modelS012_->rowCount() - 1, std::max(0, DBGridS012->currentIndex().column())));
        zpracovano = true;
        return;
    }
    // Enter on the numeric keypad carries KeypadModifier, which is therefore let through. With any
    // other modifier the key is left to the grid.
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier)) return;
    zpracovano = true;
    const QModelIndex i = DBGridS012->currentIndex();
    // An open editor shows itself by the focus being on a widget inside the grid, not on the grid
    // itself.
    const auto editorOtevren = [this] {
        QWidget* f = QApplication::focusWidget();
        return f && f != DBGridS012 && DBGridS012->isAncestorOf(f);
    };
    if (editorOtevren()) {
        // Enter ends the cell's typing first, then moves on.
        QTimer::singleShot(0, this, [this, editorOtevren] {
            // The move is done by a second Enter once the editor has closed. If the editor is
            // still open or the focus has gone elsewhere, the cursor stays where it is.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            bool z = false;
            if (!editorOtevren() && QApplication::focusWidget() == DBGridS012) altKlavesaRadku(&enter, z);
        });
        // Left unhandled, so that the editor gets this Enter and commits its text.
        zpracovano = false;
        return;
    }
    const int radky = modelS012_->rowCount();
    // When browsing, Enter goes down a row in the same column and stops on the last one.
    if (!altUpravy) {
        if (i.row() + 1 < radky) DBGridS012->setCurrentIndex(modelS012_->index(i.row() + 1, std::max(0, i.column())));
        return;
    }
    // When correcting, Enter goes to the next cell, and from the last column (index 9 of 10) to
    // the start of the next row. On the last cell of the last row it stays; a new row is started
    // by Down.
    if (i.column() + 1 < modelS012_->columnCount())
        DBGridS012->setCurrentIndex(modelS012_->index(std::max(0, i.row()), i.column() + 1));
    else if (i.row() + 1 < radky)
        DBGridS012->setCurrentIndex(modelS012_->index(i.row() + 1, 0));
}

// ============================================================================ copy and paste

void TFormS11::btn5kopiClick()
{
    // The first copy defines and opens the clipboard; each copy replaces the one before it.
    altDefinuj(S012K);
    S012K.EmptyTable();
    // Record numbers begin at 1. The clipboard is a table of its own, so reading another item's
    // rows into TabS012 leaves the copy alone.
    for (int r = 1; r <= TabS012.RecordCount(); ++r) {
        TabS012.setRecNo(r);
        S012K.Append();
        KopirujVetu(S012K, TabS012);
        S012K.Post();
    }
    UkazInfoStav(QStringLiteral("Alternativní položky byly zkopírovány"));
    QApplication::beep();
    btn5vloz->setEnabled(true);
    btn5EditKopie->setEnabled(true);
}

// Pastes the copy in one of two ways: straight to the database for the marked items, or into the
// current item's rows in memory, where it waits for btn5zapsatClick.
void TFormS11::btn5vlozClick()
{
    if (!S012K.isActive()) return;
    // Not offered while rows are corrected, since this way ends by reading the rows again.
    // Answering no goes on to the current item.
    if (!f5key.isEmpty() && !altUpravy
        && ui::Question(QStringLiteral("Zapsat alt.položky označeným (") + QString::number(f5key.size()) + QStringLiteral(") položkám ?"))) {
        // This answer becomes smazat of zapisS012. The kinds in EditVkladatTyp are not used for
        // marked items.
        const bool prepsat = ui::Question(QStringLiteral("Přepsat rozpis položek ?\r(NE -> doplní položky do rozpisu)"));
        if (zapisS012(S012K, f5key, prepsat))
            ui::ShowMessage(QStringLiteral("Kopie alternativních položek byla zapsána označeným položkám !"));
        NactiS012();
        return;
    }
    // Into the current item: the kinds given, all when none.
    const QString typy = EditVkladatTyp->text().trimmed();
    // Kept for the user, and read back by altStrankaUkazana.
    ZapisParam(TH002.CU, QStringLiteral("ALTPOLTYPK"), typy);
    bool prepsat = false;
    // Asked before zacniAltUpravy, which adds an empty row to an empty table; after it the table
    // would no longer count as empty.
    if (!TabS012.IsEmpty()) prepsat = ui::Question(QStringLiteral("Přepsat rozpis položek ?"));
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    zacniAltUpravy();
    // Drops the empty row just added, or a row left open by earlier correcting.
    if (TabS012.state() != MemTable::State::Browse) TabS012.Cancel();
    if (prepsat) TabS012.EmptyTable();
    const QString cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO"));
    for (int r = 1; r <= S012K.RecordCount(); ++r) {
        S012K.setRecNo(r);
        const QString typ = S012K.FieldByName(QStringLiteral("TYP")).AsString().trimmed();
        // TYP holds one character, so this asks whether it is among those typed: "135" or "1,3,5"
        // lets kinds 1, 3 and 5 through. When kinds are given, a row without a kind is left out.
        if (!typy.isEmpty() && (typ.isEmpty() || !typy.contains(typ))) continue;
        TabS012.Append();
        KopirujVetu(TabS012, S012K);
        // The copied row still carries the number of the item it came from.
        TabS012.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        TabS012.Post();
    }
    // Rows with nothing in them (the empty row of an empty page) are dropped.
    for (int r = TabS012.RecordCount(); r >= 1; --r) {
        // Going from the end, a deletion does not shift the rows still to be visited.
        TabS012.setRecNo(r);
        if (TabS012.FieldByName(QStringLiteral("POLOZKA")).AsString().trimmed().isEmpty()) TabS012.Delete();
    }
    TabS012.First();
    DBGridS012->setFocus();
}

// The clipboard's rows in an editable grid of their own window.
void TFormS11::editKopie()
{
    if (!S012K.isActive()) return;
    QDialog d(this);
    d.setObjectName(QStringLiteral("FormKopieS012"));
    d.setWindowTitle(QStringLiteral("Kopie alternativních položek"));
    auto* l = new QVBoxLayout(&d);
    auto* g = new QTableView(&d);
    g->setObjectName(QStringLiteral("DBGridKopie"));
    // The grid works directly on S012K, so every change is at once a change of the copy; closing
    // the window has nothing to write back.
    auto* m = new MemTableModel(&S012K, g);
    QStringList sloupce;
    for (const char* c : kAltSloupce) sloupce << QLatin1String(c);
    m->setColumns(sloupce);
    g->setModel(m);
    l->addWidget(g);
    auto* konec = new QPushButton(QStringLiteral("Konec"), &d);
    konec->setObjectName(QStringLiteral("btnKonec"));
    connect(konec, &QPushButton::clicked, &d, &QDialog::accept);
    l->addWidget(konec);
    d.resize(820, 360);
    SpustDialog(d);
    // A row left open in the window is stored or dropped, so the next paste meets finished rows
    // only.
    altDokonciRadek(S012K);
    S012K.First();
}

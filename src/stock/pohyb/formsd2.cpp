/*
 * Shows a modal dialog with open orders above and the lines of the current order below, both read
 * in one read-only transaction into memory tables. The caller constructs it, then loads the orders
 * through Nacti, and may put the cursor on a given order with Nastav before the dialog is shown.
 * Moving the cursor or changing the filter reads the lines again. Marks are kept as order keys in
 * a string list, apart from the tables, and the dialog's result code says how the choice was
 * ended.
 */
#include "stock/pohyb/formsd2.h"
#include <QAbstractItemView>
#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/gridcursor.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"

using namespace stock::pohyb;

namespace {

QString t8(const char* t) { return QString::fromUtf8(t); }

// The model is created as a child of the grid, so deleting the grid deletes it too. The table is
// only pointed to and has to outlive both.
QTableView* mrizka(const char* jmeno, MemTable& t, MemTableModel*& model)
{
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(jmeno));
    model = new MemTableModel(&t, g);
    model->setReadOnly(true);
    g->setModel(model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    memtable::bindGridCursor(g, model);
    return g;
}

} // namespace

TFormSD2::TFormSD2(const TabulkyObjednavek& tab, QStringList& seznObj, int objPTridPol, bool pokladna, QWidget* parent)
    : QDialog(parent), tabulky(tab), seznObj_(seznObj), objPTridPol_(objPTridPol), pokladna_(pokladna)
{
    setObjectName(QStringLiteral("FormSD2"));
    setWindowTitle(t8("Výběr objednávek"));
    setModal(true);
    resize(900, 560);
    // DataModule1 is dereferenced unchecked, so it must exist before the dialog is built. The
    // orders and all their lines are read through this one transaction.
    tr_ = std::make_unique<db::Transaction>(DataModule1->pFIBDBData, db::Transaction::ReadOnly);

    auto* v = new QVBoxLayout(this);
    auto* nahore = new QHBoxLayout;
    LabelPartner = new QLabel(tab.dodavatelske ? t8("Dodavatel") : t8("Odběratel"));
    LabelPartner->setObjectName(QStringLiteral("LabelPartner"));
    EditFiltr = new QLineEdit;
    EditFiltr->setObjectName(QStringLiteral("EditFiltr"));
    nahore->addWidget(LabelPartner);
    nahore->addWidget(EditFiltr, 1);
    v->addLayout(nahore);

    auto* stred = new QHBoxLayout;
    DBGrid1 = mrizka("DBGrid1", Objednavky, ModelObj);
    DBGrid1->installEventFilter(this);
    stred->addWidget(DBGrid1, 3);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setMaximumWidth(160);
    stred->addWidget(Memo1, 1);
    v->addLayout(stred, 3);
    DBGrid2 = mrizka("DBGrid2", Radky, ModelRadky);
    v->addWidget(DBGrid2, 2);

    auto* tl = new QHBoxLayout;
    btnOznacitVse = new QPushButton(t8("Označit všechny"));
    btnOznacitVse->setObjectName(QStringLiteral("btnOznacitVse"));
    btnZrusitOznaceni = new QPushButton(t8("Zrušit označení"));
    btnZrusitOznaceni->setObjectName(QStringLiteral("btnZrusitOznaceni"));
    btnVybrat = new QPushButton(t8("Vybrat objednávku    (F8)"));
    btnVybrat->setObjectName(QStringLiteral("btnVybrat"));
    btnVybratOznacene = new QPushButton(t8("Vybrat označené     (F9)"));
    btnVybratOznacene->setObjectName(QStringLiteral("btnVybratOznacene"));
    btnBezVyberu = new QPushButton(t8("Bez výběru     (Esc)"));
    btnBezVyberu->setObjectName(QStringLiteral("btnBezVyberu"));
    // Auto-default is off so that Enter in the filter field does not press a button. Without focus
    // of their own, the buttons leave the keyboard with the grid, whose event filter handles the
    // keys.
    for (QPushButton* b : {btnOznacitVse, btnZrusitOznaceni, btnVybrat, btnVybratOznacene, btnBezVyberu}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        tl->addWidget(b);
    }
    v->addLayout(tl);

    connect(btnOznacitVse, &QPushButton::clicked, this, [this] {
        // Marking works by toggling, so the list is emptied first; otherwise orders already marked
        // would lose their mark in the walk.
        seznObj_.clear();
        for (Objednavky.First(); !Objednavky.Eof(); Objednavky.Next())
            PrepniOznaceniObjednavky(seznObj_, Objednavky.FieldByName(QStringLiteral("EVIDCIS")).AsInt64());
        // The walk ends past the last order, where aktualni() gives 0 and F8 would do nothing, so
        // the cursor goes back to a real row.
        Objednavky.First();
        ukazOznacene();
    });
    connect(btnZrusitOznaceni, &QPushButton::clicked, this, [this] {
        seznObj_.clear();
        ukazOznacene();
    });
    connect(btnVybrat, &QPushButton::clicked, this, [this] {
        if (aktualni() <= 0) return;
        // Earlier marks are replaced, not added to: with 5 and 7 marked and the cursor on 9, the
        // list holds only the key of 9.
        seznObj_ = QStringList{KlicObjednavky(aktualni())};
        ukazOznacene();
        done(VybranaJedna);
    });
    // Closes whatever the number of marks, so the list can be empty with this result.
    connect(btnVybratOznacene, &QPushButton::clicked, this, [this] { done(VybraneOznacene); });
    connect(btnBezVyberu, &QPushButton::clicked, this, [this] { done(BezVyberu); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { PrepniOznaceni(); });
    connect(ModelObj, &MemTableModel::currentRowChanged, this, [this] { ukazRadky(); });
    connect(EditFiltr, &QLineEdit::textChanged, this, [this] { filtruj(); });
    // marked orders in red
    ModelObj->setCellStyle([this](int row, const QString&, int role) -> QVariant {
        // The view asks for several roles per cell; an empty answer leaves the usual look.
        if (role != Qt::ForegroundRole) return {};
        const int i = Objednavky.fieldIndex(QStringLiteral("EVIDCIS"));
        if (i < 0) return {};
        const QVariant c = Objednavky.shownValueAt(row, i);
        return seznObj_.contains(KlicObjednavky(c.toLongLong())) ? QVariant(QBrush(Qt::red)) : QVariant();
    });
    // Keys the caller's list came in with are dropped: a new dialog starts with nothing marked.
    seznObj_.clear();
    Memo1->clear();
    EditFiltr->clear();
}

// Left to Qt, the child grids would be deleted in the base class destructor, after the member
// tables are already gone.
TFormSD2::~TFormSD2()
{
    // the grids go before the tables they show; the read transaction ends with the dialog
    delete DBGrid1;
    delete DBGrid2;
}

// Returns false when there is no open order; the lines are then not read.
bool TFormSD2::Nacti(const QString& nazevDO)
{
    NactiOtevreneObjednavky(*tr_, tabulky, nazevDO, Objednavky);
    NastavFormatyPoli(Objednavky);
    // The columns and their titles as the order book lays them out; without
    // that layout (no system database) the columns that tell the orders apart.
    if (RozvrhniMrizku(DBGrid1, ModelObj, Objednavky, tabulky.hlava, QString(), QString(), 1).isEmpty())
        ModelObj->setColumns({QStringLiteral("EVIDCIS"), QStringLiteral("DATUM"), QStringLiteral("NAZEVDO"),
                              QStringLiteral("CISLOOBJ"), QStringLiteral("DODMISTO"), QStringLiteral("TERMIN")});
    if (Objednavky.IsEmpty()) return false;
    Objednavky.First();
    ukazRadky();
    return true;
}

// With orders 10, 20 and 30, asking for 20 stops the walk there; asking for 99 runs past the end
// and falls back to 10.
void TFormSD2::Nastav(int64_t evidcis)
{
    bool nalezena = false;
    for (Objednavky.First(); !Objednavky.Eof(); Objednavky.Next())
        if (Objednavky.FieldByName(QStringLiteral("EVIDCIS")).AsInt64() == evidcis) {
            nalezena = true;
            break;
        }
    if (!nalezena) Objednavky.First();
    // the lines of the order the list stands on: the walk past its end emptied them
    ukazRadky();
}

void TFormSD2::NactiRadky(int64_t evidcis, MemTable& radky)
{
    NactiRadkyObjednavky(*tr_, tabulky, evidcis, objPTridPol_, radky);
}

// Zero stands for "no current order", also when the cursor is past the end; the callers here test
// for <= 0 before using the number.
int64_t TFormSD2::aktualni() const
{
    if (!Objednavky.isActive() || Objednavky.IsEmpty() || Objednavky.Eof()) return 0;
    return Objednavky.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
}

void TFormSD2::ukazRadky()
{
    const int64_t c = aktualni();
    if (c <= 0) {
        if (Radky.isActive()) Radky.EmptyTable();
        return;
    }
    NactiRadky(c, Radky);
    NastavFormatyPoli(Radky);
    // Set after the general formats so that these columns keep two decimals. A column the table
    // lacks gives a negative index and is skipped.
    for (const char* f : {"MNOZOBJ", "MNOZDOD", "MNOZREZ", "PCENA", "PCENAD", "CENA"}) {
        const int i = Radky.fieldIndex(QLatin1String(f));
        if (i >= 0) Radky.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
    }
    for (const char* f : {"ID", "TYPALTPOL", "INFO1"}) {
        const int i = Radky.fieldIndex(QLatin1String(f));
        if (i >= 0) Radky.fieldDef(i).visible = false;
    }
    // The lines as the order book's line tab lays them out (the lines are read
    // anew for every order, their titles with them).
    if (RozvrhniMrizku(DBGrid2, ModelRadky, Radky, tabulky.hlava, tabulky.radky, QStringLiteral("A")).isEmpty())
        ModelRadky->setColumns({});
}

void TFormSD2::ukazOznacene()
{
    Memo1->setPlainText(seznObj_.join(QLatin1Char('\n')));
    // Marks are not table data, so the model reports no change; without this repaint the red
    // colour would lag behind the list.
    DBGrid1->viewport()->update();
}

void TFormSD2::PrepniOznaceni()
{
    if (aktualni() <= 0) return;
    PrepniOznaceniObjednavky(seznObj_, aktualni());
    ukazOznacene();
}

void TFormSD2::filtruj()
{
    const QString f = EditFiltr->text();
    if (f.trimmed().isEmpty()) {
        Objednavky.setFiltered(false);
    } else {
        // The filter text is captured by value because the table keeps the function after this
        // method returns.
        Objednavky.setFilter([f](const MemTable& t) {
            return ProjdeFiltremObjednavek(t.FieldByName(QStringLiteral("NAZEVDO")).AsString(), f);
        });
    }
    // The order the cursor stood on may now be filtered out. If none passes, aktualni() gives 0
    // and ukazRadky() empties the lower grid.
    Objednavky.First();
    ukazRadky();
}

void TFormSD2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DBGrid1->setFocus();
    // A negative current row, such as -1, is raised to row 0.
    if (Objednavky.isActive() && !Objednavky.IsEmpty())
        DBGrid1->setCurrentIndex(ModelObj->index(std::max(0, Objednavky.shownCurrentRow()), 0));
}

void TFormSD2::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F8: btnVybrat->click(); return;
    case Qt::Key_F9: btnVybratOznacene->click(); return;
    // Handled here so that Esc ends with BezVyberu and not with QDialog's own reject.
    case Qt::Key_Escape: btnBezVyberu->click(); return;
    default: QDialog::keyPressEvent(e);
    }
}

// Takes keys before the grid does, so the user can type a filter while the focus stays on the
// orders.
bool TFormSD2::eventFilter(QObject* o, QEvent* e)
{
    if (o != DBGrid1 || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
    case Qt::Key_F8:
    case Qt::Key_F9:
    case Qt::Key_Escape:
        keyPressEvent(k);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PrepniOznaceni();
        // At the cash desk Enter also picks the order. The toggle just before does no harm: if it
        // unmarked order 7, btnVybrat puts 7 back as the sole entry.
        if (pokladna_) btnVybrat->click();
        return true;
    case Qt::Key_Space:
        PrepniOznaceni();
        // Moving on lets repeated Space mark consecutive orders.
        Objednavky.Next();
        return true;
    case Qt::Key_Backspace:
        EditFiltr->setText(EditFiltr->text().chopped(EditFiltr->text().isEmpty() ? 0 : 1));
        return true;
    default:
        break;
    }
    const QString t = k->text();
    // Only a single character above the space goes to the filter; Ctrl and Alt combinations stay
    // with the grid.
    if (t.size() == 1 && t.at(0) > QLatin1Char(' ') && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        EditFiltr->setText(EditFiltr->text() + t);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

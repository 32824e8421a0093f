/*
 * Lists the order lines that a receipt line could cover and lets the user pick one by button,
 * double click or Enter. The constructor sets up the table, its model and the grid; NaplnP044 then
 * loads the rows for the item and supplier the caller has set. The pick is not copied anywhere:
 * the current record of P044 is the answer, tied to the grid's cursor, and it stays readable after
 * the dialog has closed. The three ways to accept go through Vybrano, so with an empty list they
 * do nothing.
 */
#include "stock/objednavkyv/formse6.h"
#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/sloupce.h"
#include "platform/memtable/gridcursor.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/records/fields.h"
#include "stock/objednavkyv/parovaniv.h"

namespace objv = stock::objednavkyv;

TFormSE6::TFormSE6(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSE6"));
    setWindowTitle(QStringLiteral("Ruční spárování položky příjemky s objednávkou"));
    setModal(true);
    resize(720, 360);
    // The fields must exist before anything below: the titles and the hidden ID are looked up by
    // field name.
    objv::DefinujP044(P044);
    struct Titulek { const char* pole; const char* text; };
    for (const Titulek& t : {Titulek{"EVIDCIS", "Objednávka"}, Titulek{"RADEK", "Řádek"},
                             Titulek{"NAZEVDO", "Dodavatel"}, Titulek{"DATUM", "Datum"},
                             Titulek{"SKLAD", "Sklad"}, Titulek{"CISLO", "Číslo položky"},
                             Titulek{"MNOZOBJ", "Objednáno"}, Titulek{"MNOZDOD", "Dodáno"}}) {
        // The name found is used without a check, so a title may be listed only for a field that
        // DefinujP044 creates.
        MemFieldDef& d = P044.fieldDef(P044.fieldIndex(QLatin1String(t.pole)));
        d.displayLabel = QString::fromUtf8(t.text);
    }
    // Hidden in the grid but still in the record, where the caller reads it after the choice.
    P044.fieldDef(P044.fieldIndex(QStringLiteral("ID"))).visible = false;
    NastavFormatyPoli(P044);

    auto* v = new QVBoxLayout(this);
    PanelHlavicka = new QLabel;
    PanelHlavicka->setObjectName(QStringLiteral("PanelHlavicka"));
    QFont pismo = PanelHlavicka->font();
    pismo.setBold(true);
    PanelHlavicka->setFont(pismo);
    PanelHlavicka->setStyleSheet(QStringLiteral("color: blue;"));
    v->addWidget(PanelHlavicka);

    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model keeps a pointer to P044 and is a child of the grid, so it is deleted together with
    // the grid.
    ModelP044 = new MemTableModel(&P044, DBGrid1);
    ModelP044->setReadOnly(true);
    DBGrid1->setModel(ModelP044);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->installEventFilter(this);
    v->addWidget(DBGrid1, 1);
    // Comes after setModel, which gives the view a new selection model; a cursor bound earlier
    // would follow the old one.
    memtable::bindGridCursor(DBGrid1, ModelP044);
    // The layout of the system database, when the installation keeps one.
    RozvrhniMrizku(DBGrid1, ModelP044, P044, QStringLiteral("S010"), QStringLiteral("S44A"), QStringLiteral("A"), 2,
                   QStringLiteral("Datum"));

    auto* tl = new QHBoxLayout;
    btnPokryt = new QPushButton(QStringLiteral("Pokrýt objednávku"));
    btnPokryt->setObjectName(QStringLiteral("btnPokryt"));
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {btnPokryt, btnKonec}) {
        // Push buttons in a QDialog are auto-default, and Enter could then press one of them.
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    tl->addStretch();
    v->addLayout(tl);
    connect(btnPokryt, &QPushButton::clicked, this, [this] { if (Vybrano()) accept(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { if (Vybrano()) accept(); });
}

// The grid goes first, and its model with it, while P044 still exists. Left to the QDialog base,
// it would be deleted after the members, with the model pointing at a destroyed table. Deleting a
// child takes it off its parent's list, so it is not deleted twice.
TFormSE6::~TFormSE6() { delete DBGrid1; }

void TFormSE6::NaplnP044()
{
    PanelHlavicka->setText(objv::TextHlavickyParovani(cislo, nazev, popis, mj));
    DBGrid1->setUpdatesEnabled(false);
    // The destructor turns repainting on again also when the loading below throws; otherwise the
    // grid would stay frozen.
    struct Znovu {
        QTableView* g;
        ~Znovu() { g->setUpdatesEnabled(true); }
    } znovu{DBGrid1};
    objv::NaplnP044(P044, nazevDO, cislo);
    // The grid is set to the row of the table's current record, so that the two agree from the
    // start.
    if (!P044.IsEmpty()) DBGrid1->setCurrentIndex(ModelP044->index(P044.shownCurrentRow(), 0));
}

// A table not yet opened counts as nothing chosen, so it is tested before the rows are.
bool TFormSE6::Vybrano() const { return P044.isActive() && !P044.IsEmpty(); }

void TFormSE6::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DBGrid1->setFocus();
}

bool TFormSE6::eventFilter(QObject* o, QEvent* e)
{
    // Enter in the list covers the chosen order line, as a double click does.
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (Vybrano()) accept();
            // Enter is consumed even when the list is empty, so neither the grid nor the dialog
            // acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

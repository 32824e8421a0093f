// The sellers' receipts dialog of the sales desk.
#include "stock/pohyb/formsef.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/sloupce.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/prodavajici.h"

// Shows the sellers' table in a grid and lets the user pick one row, by Enter or the button, or
// leave with Esc. The dialog works directly on the caller's table through a reference and a model,
// so the table must outlive it, and column titles set here stay in the table's field definitions.
// NastavAktivni turns the table's current record into the grid's row before the choice, and
// vybranyCU turns the grid's row back into a record after it. TFormSEFHeslo is a separate small
// dialog that only collects a password.
TFormSEF::TFormSEF(MemTable& s094, QWidget* parent) : QDialog(parent), s094_(s094)
{
    setObjectName(QStringLiteral("FormSEF"));
    setWindowTitle(QString::fromUtf8("Účtenky"));
    auto* v = new QVBoxLayout(this);
    CRDBGrid1 = new QTableView(this);
    CRDBGrid1->setObjectName(QStringLiteral("CRDBGrid1"));
    CRDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    CRDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new MemTableModel(&s094_, this);
    CRDBGrid1->setModel(model_);
    // The installation's layout of the list when it has one, else these columns.
    if (RozvrhniMrizku(CRDBGrid1, model_, s094_, QStringLiteral("S094"), QString(), QString()).isEmpty()) {
        model_->setColumns({QStringLiteral("AKTIVNI"), QStringLiteral("JMENO"), QStringLiteral("POCET"), QStringLiteral("CASTKA")});
        const char* const titulky[] = {" ", "Prodávající", "Položek", "Částka"};
        // The titles follow the order of the columns set above; a column the table does not have
        // is skipped.
        for (int i = 0; i < 4; ++i) {
            const int f = s094_.fieldIndex(model_->fieldName(i));
            if (f >= 0) s094_.fieldDef(f).displayLabel = QString::fromUtf8(titulky[i]);
        }
        CRDBGrid1->setColumnWidth(0, 20);
        CRDBGrid1->setColumnWidth(1, 220);
    }
    CRDBGrid1->verticalHeader()->hide();
    CRDBGrid1->installEventFilter(this);
    v->addWidget(CRDBGrid1);
    auto* h = new QHBoxLayout;
    btnOtevrit = new QPushButton(QString::fromUtf8("Otevřít účtenku (Enter)"), this);
    btnOtevrit->setObjectName(QStringLiteral("btnOtevrit"));
    btnKonec = new QPushButton(QStringLiteral("Konec  (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    // The buttons take no focus, so the arrow keys and Enter keep working in the grid even after a
    // click on a button.
    for (QPushButton* b : {btnOtevrit, btnKonec}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(b);
    }
    connect(btnOtevrit, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    v->addLayout(h);
    resize(420, 300);
}

// Records count from 1 and model rows from 0, so record 3 is row 2. An empty table has no row to
// select.
void TFormSEF::NastavAktivni(int cu)
{
    stock::pohyb::OznacAktivniho(s094_, cu);
    if (s094_.IsEmpty()) return;
    const QModelIndex i = model_->index(s094_.RecNo() - 1, 0);
    CRDBGrid1->setCurrentIndex(i);
    CRDBGrid1->selectRow(i.row());
}

// The table is moved to the chosen row before CU is read, hence the const_cast: the call changes
// the table's current record. Row 2 gives record 3. Without a valid grid index the record the
// table already stands on is used.
int TFormSEF::vybranyCU() const
{
    const QModelIndex i = CRDBGrid1->currentIndex();
    if (s094_.IsEmpty()) return -1;
    if (i.isValid()) const_cast<MemTable&>(s094_).setRecNo(i.row() + 1);
    return s094_.FieldByName(QStringLiteral("CU")).AsInteger();
}

// Enter is caught here because the grid has the focus and neither button is an auto default; both
// the main and the keypad key count. Other keys go on, so Esc still reaches QDialog and rejects.
bool TFormSEF::eventFilter(QObject* o, QEvent* e)
{
    if (o == CRDBGrid1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormSEF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CRDBGrid1->setFocus();
}

// Enter accepts whatever is typed, an empty text included; the caller reads EditHeslo afterwards.
TFormSEFHeslo::TFormSEFHeslo(const QString& prodavajici, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEFHeslo"));
    setWindowTitle(QString::fromUtf8("Heslo prodávajícího"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QString::fromUtf8("Prodávající: ") + prodavajici, this));
    EditHeslo = new QLineEdit(this);
    EditHeslo->setObjectName(QStringLiteral("EditHeslo"));
    EditHeslo->setEchoMode(QLineEdit::Password);
    v->addWidget(EditHeslo);
    connect(EditHeslo, &QLineEdit::returnPressed, this, &QDialog::accept);
}

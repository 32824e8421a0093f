/*
 * Lists the import runs in a grid and shows the log of the current one below it. The grid is
 * filled once from the table, and a grid row number equals the record's position there, which
 * ukazProtokol uses to find the log and the caller to find the run to print. The dialog keeps a
 * reference to the table and moves its cursor, so the table must outlive it and keep its order
 * while it is open.
 */
#include "production/formvd5.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/memtable/memtable.h"

namespace {
QString txt5(const char* t) { return QString::fromUtf8(t); }
// Field name and caption of each column, in grid order. The constructor counts on five entries and
// on DRUH being at index 1.
const char* const kSloupceVD5[][2] = {{"DATZAPIS", "Datum zpracování"}, {"DRUH", "Druh"}, {"POCETZAK", "Počet zakázek"},
                                   {"POCETPOL", "Počet položek"}, {"UZIVATEL", "Uživatel"}};
} // namespace

TFormVD5::TFormVD5(MemTable& protokoly, QWidget* parent) : QDialog(parent), t_(protokoly)
{
    setObjectName(QStringLiteral("FormVD5"));
    setWindowTitle(txt5("Protokoly zpracování dat z přípravy výroby"));
    auto* l = new QVBoxLayout(this);
    Grid = new QTableWidget(t_.RecordCount(), 5, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    QStringList titulky;
    for (const auto& s : kSloupceVD5) titulky << txt5(s[1]);
    Grid->setHorizontalHeaderLabels(titulky);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->horizontalHeader()->setStretchLastSection(true);
    int r = 0;
    for (t_.First(); !t_.Eof(); t_.Next(), ++r)
        for (int c = 0; c < 5; ++c) {
            QString v = t_.FieldByName(QLatin1String(kSloupceVD5[c][0])).AsString();
            // Only "1" is shown as products; whatever else the field holds, even an empty value,
            // is shown as changes.
            if (c == 1) v = v == u"1" ? txt5("1 - výrobky (V801)") : txt5("2 - změny (V802)");
            Grid->setItem(r, c, new QTableWidgetItem(v));
        }
    Grid->installEventFilter(this);
    l->addWidget(Grid, 2);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    l->addWidget(Memo, 3);
    auto* b = new QHBoxLayout;
    l->addLayout(b);
    btnKonec = new QPushButton(txt5("Konec  (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    btnTisk = new QPushButton(txt5("Tisk protokolu"), this);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    b->addWidget(btnKonec);
    b->addWidget(btnTisk);
    b->addStretch();
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTisk, &QPushButton::clicked, this, [this] {
        // The row is stored before accept, so TiskRadku is valid once the dialog returns. With no
        // current row it is -1 and the dialog stays open.
        tisk_ = Grid->currentRow();
        if (tisk_ >= 0) accept();
    });
    btnTisk->setEnabled(t_.RecordCount() > 0);
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) { ukazProtokol(r); });
    // Comes after the connect above, so that selecting the first row already shows its log.
    if (t_.RecordCount() > 0) Grid->setCurrentCell(0, 0);
}

void TFormVD5::ukazProtokol(int r)
{
    Memo->clear();
    // The row is -1 when the grid has no current cell; the memo then stays empty.
    if (r < 0 || r >= t_.RecordCount()) return;
    t_.First();
    // The record is reached by stepping from the first: row 2 takes two steps and lands on the
    // third record.
    for (int i = 0; i < r; ++i) t_.Next();
    Memo->setPlainText(t_.FieldByName(QStringLiteral("PROTOKOL")).AsString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

bool TFormVD5::eventFilter(QObject* o, QEvent* e)
{
    // Enter in the list goes to the log
    if (o == Grid && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Memo->setFocus();
            // Stops the key here; passed on, it could reach QDialog, which presses its default
            // button on Enter.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

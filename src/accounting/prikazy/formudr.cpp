/*
 * Runs a dialog that lists firms, narrows them by the typed text and shows the bank accounts of
 * the current firm. Otevri loads H031 and has to run before the lists hold anything; after that a
 * change of the text or of the current row ends in ukazUcty, which refills ucty_ and the lower
 * grid together. VybranyUcet relies on that pair, so row r of the grid must stay entry r of ucty_.
 * Filtering only hides grid rows, so a grid row number is also a record number in H031.
 */
#include "accounting/prikazy/formudr.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"

namespace {
QString txtUDR(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFormUDR::TFormUDR(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUDR"));
    setWindowTitle(txtUDR("Výběr účtu z adresáře firem"));
    auto* l = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    l->addLayout(horni);
    horni->addWidget(new QLabel(txtUDR("Název"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Lets eventFilter see the arrow keys while the focus stays in the search field.
    Edit1->installEventFilter(this);
    horni->addWidget(Edit1, 1);
    btnPrevzit = new QPushButton(txtUDR("Převzít účet"), this);
    btnPrevzit->setObjectName(QStringLiteral("btnPrevzit"));
    btnKonec = new QPushButton(txtUDR("Konec (Esc)"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    horni->addWidget(btnPrevzit);
    horni->addWidget(btnKonec);
    connect(btnPrevzit, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    DBGridFirmy = new QTableView(this);
    DBGridFirmy->setObjectName(QStringLiteral("DBGridFirmy"));
    DBGridUcty = new QTableView(this);
    DBGridUcty->setObjectName(QStringLiteral("DBGridUcty"));
    for (QTableView* g : {DBGridFirmy, DBGridUcty}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->hide();
    }
    l->addWidget(DBGridFirmy, 3);
    l->addWidget(DBGridUcty, 1);
    modelFirem_ = new MemTableModel(&H031, this);
    modelFirem_->setReadOnly(true);
    // A view gets a new selection model from setModel, so the connection below must come after it.
    DBGridFirmy->setModel(modelFirem_);
    // The accounts follow the firm the grid stands on.
    connect(DBGridFirmy->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ukazUcty(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
}

// Members are destroyed before QDialog deletes its children, so modelFirem_ outlives the H031 it
// points to; this call is made while both still exist.
TFormUDR::~TFormUDR() { H031.ZrusUdalosti(); }

void TFormUDR::Otevri()
{
    try {
        prikazy::NactiFirmy(DataModule1->pFIBDBData, H031);
    } catch (const std::exception& e) {
        // A failed read is only logged; the columns and the filter are still applied to whatever
        // H031 holds.
        ZapisLog(QString::fromUtf8(e.what()));
    }
    modelFirem_->setColumns({QStringLiteral("NAZEV"), QStringLiteral("NAZEV1"), QStringLiteral("ICO"), QStringLiteral("MISTO")});
    Edit1Change();
}

void TFormUDR::Edit1Change()
{
    int prvni = -1;
    for (int r = 0; r < H031.RecordCount(); ++r) {
        const bool ukazat = prikazy::FirmaOdpovida(Edit1->text(), H031.shownValueAt(r, H031.fieldIndex(QStringLiteral("NAZEV"))).toString(),
                                                   H031.shownValueAt(r, H031.fieldIndex(QStringLiteral("ICO"))).toString());
        DBGridFirmy->setRowHidden(r, !ukazat);
        if (ukazat && prvni < 0) prvni = r;
    }
    // With no match the current row stays where it was, though hidden, and ukazUcty then shows no
    // accounts.
    if (prvni >= 0) DBGridFirmy->setCurrentIndex(modelFirem_->index(prvni, 0));
    // Called directly as well, because no signal comes when the current row stays the same.
    ukazUcty();
}

void TFormUDR::ukazUcty()
{
    // Cleared first, so a failed query leaves an empty list instead of the previous firm's
    // accounts.
    ucty_.clear();
    const QModelIndex i = DBGridFirmy->currentIndex();
    if (i.isValid() && !DBGridFirmy->isRowHidden(i.row())) {
        const int cislo = H031.shownValueAt(i.row(), H031.fieldIndex(QStringLiteral("CISLO"))).toInt();
        try {
            ucty_ = prikazy::UctyFirmy(DataModule1->pFIBDBData, cislo);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    auto* m = new QStandardItemModel(int(ucty_.size()), 4, DBGridUcty);
    m->setHorizontalHeaderLabels({txtUDR("Číslo účtu"), txtUDR("Banka"), txtUDR("IBAN"), txtUDR("BIC")});
    for (int r = 0; r < int(ucty_.size()); ++r) {
        const prikazy::UcetFirmy& u = ucty_[size_t(r)];
        const QString sloupce[] = {u.cisloUctu, u.smer, u.iban, u.bic};
        for (int c = 0; c < 4; ++c) m->setItem(r, c, new QStandardItem(sloupce[c]));
    }
    QAbstractItemModel* stary = DBGridUcty->model();
    DBGridUcty->setModel(m);
    // setModel does not delete the model it replaces. On the first call there is none, and delete
    // accepts null.
    delete stary;
    if (!ucty_.empty()) DBGridUcty->setCurrentIndex(m->index(0, 0));
}

std::optional<prikazy::UcetFirmy> TFormUDR::VybranyUcet() const
{
    if (ucty_.empty()) return std::nullopt;
    const QModelIndex i = DBGridUcty->currentIndex();
    // Without a current row the first account is taken.
    const int r = i.isValid() ? i.row() : 0;
    return ucty_[size_t(std::clamp(r, 0, int(ucty_.size()) - 1))];
}

bool TFormUDR::eventFilter(QObject* o, QEvent* e)
{
    if (o == Edit1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
            const int krok = k->key() == Qt::Key_Down ? 1 : -1;
            int r = DBGridFirmy->currentIndex().row();
            // Hidden rows are stepped over: from row 2 with 3 and 4 hidden, Down goes to 5. With
            // no current row r is -1, so Down starts at row 0.
            for (int n = r + krok; n >= 0 && n < H031.RecordCount(); n += krok)
                if (!DBGridFirmy->isRowHidden(n)) {
                    DBGridFirmy->setCurrentIndex(modelFirem_->index(n, 0));
                    break;
                }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The stock-movement window: the keys of the acquisition-cost grid on the
// page "Pořizovací náklady". Enter in the number checks it against the cost
// items and takes the chosen one's description, price and VAT type; Enter
// elsewhere moves on; Esc goes to the page of sale prices.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/nakladydokladu.h"

namespace {

// Enter in a cell's editor goes on as Enter in the grid does, once the value is in the row.
class NakladyS21 : public QStyledItemDelegate {
public:
    explicit NakladyS21(TFormS21* okno) : QStyledItemDelegate(okno), okno_(okno) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (qobject_cast<QLineEdit*>(o) && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) enter_ = true;
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const bool enter = enter_;
        enter_ = false;
        QStyledItemDelegate::setModelData(editor, model, index);
        if (!enter) return;
        QPointer<TFormS21> okno(okno_);
        QMetaObject::invokeMethod(okno_, [okno] {
            if (okno) okno->DBGridNakladyPotvrzeni();
        }, Qt::QueuedConnection);
    }

private:
    TFormS21* okno_;
    mutable bool enter_ = false;
};

} // namespace

void TFormS21::PostavNaklady()
{
    if (!DBGridNaklady) return;
    DBGridNaklady->setItemDelegate(new NakladyS21(this));
    DBGridNaklady->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                   | QAbstractItemView::EditKeyPressed);
    DBGridNaklady->installEventFilter(this);
}

void TFormS21::DBGridNakladyPotvrzeni()
{
    MemTable& n = pamet.S093;
    if (!n.isActive() || !DBGridNaklady) return;
    const int sloupcu = ModelS093->columnCount();
    const QModelIndex i = DBGridNaklady->currentIndex();
    const int sloupec = i.isValid() ? i.column() : 0;
    const int radek = [&n] { return std::max(0, n.shownCurrentRow()); }();
    if (ModelS093->fieldName(sloupec).toUpper() == QLatin1String("CISLO") && n.state() != MemTable::State::Browse) {
        uint8_t st = 9;
        VyberZCiselniku(n, QStringLiteral("CISLO"), QStringLiteral("CISLO"),
                        QLatin1String(stock::pohyb::kSeznamPolozekNakladu), stock::pohyb::DotazPolozekNakladu(), false, st);
        if (st <= 1 && n.state() != MemTable::State::Browse) {
            stock::pohyb::NaplnRadekNakladu(n, FormC01().pFIBDataSetC);
            const int c = ModelS093->columnOf(QStringLiteral("CENA"));
            DBGridNaklady->setFocus();
            DBGridNaklady->setCurrentIndex(ModelS093->index(std::max(0, n.shownCurrentRow()), c >= 0 ? c : sloupec));
            return;
        }
        if (st == 2 || st == 3) {
            // Left without a cost item: the number stays for the user to correct.
            DBGridNaklady->setFocus();
            return;
        }
    }
    if (sloupec < sloupcu - 1) {
        DBGridNaklady->setCurrentIndex(ModelS093->index(radek, sloupec + 1));
        return;
    }
    // From the last column to the next line, a new one at the end.
    try {
        if (n.state() != MemTable::State::Browse) n.Post();
    } catch (const MemTableError&) {
    }
    if (n.state() != MemTable::State::Browse) return;
    if (n.RecNo() >= n.RecordCount()) n.Append();
    else n.Next();
    DBGridNaklady->setCurrentIndex(ModelS093->index(std::max(0, n.shownCurrentRow()), 0));
}

bool TFormS21::KlavesyNakladu(QObject* o, QEvent* e)
{
    if (o != DBGridNaklady || !DBGridNaklady || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0) return false;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter the cell's editor let through: its commit goes on from there.
    if (QApplication::focusWidget() != DBGridNaklady) return enter;
    MemTable& n = pamet.S093;
    // The first key typed into a document without costs starts its first cost line.
    if (n.isActive() && n.IsEmpty() && n.state() == MemTable::State::Browse && k->text().size() == 1
        && k->text().at(0).isPrint()) {
        n.Append();
        const int c = ModelS093->columnOf(QStringLiteral("CISLO"));
        DBGridNaklady->setCurrentIndex(ModelS093->index(0, c >= 0 ? c : 0));
        return false;
    }
    if (enter) {
        DBGridNakladyPotvrzeni();
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        try {
            if (pamet.S093.state() != MemTable::State::Browse) pamet.S093.Post();
        } catch (const MemTableError&) {
        }
        PageControl1->setCurrentIndex(2);
        DBGridCeny->setFocus();
        if (ModelCeny) {
            const int c = ModelCeny->columnOf(QStringLiteral("PROC"));
            const QModelIndex i = DBGridCeny->currentIndex();
            if (c >= 0) DBGridCeny->setCurrentIndex(ModelCeny->index(i.isValid() ? i.row() : 0, c));
        }
        return true;
    }
    return false;
}

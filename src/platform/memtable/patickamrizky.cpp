/*
 * Keeps a one-row item model of column totals beside a grid. Signals from the table model lead to
 * prepocitej, which builds the row again from the table's shown rows and ends in srovnejSloupce;
 * signals from the grid's header lead to srovnejSloupce alone, as the sums stay valid when columns
 * only move or change width. soucet reads the finished cells and counts nothing itself.
 */
#include "platform/memtable/patickamrizky.h"
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/memtable/memtablemodel.h"

PatickaMrizky::PatickaMrizky(QTableView* grid, MemTableModel* model, std::function<bool(const QString&)> secist,
                             QWidget* parent)
    : QTableView(parent), grid_(grid), model_(model), radek_(new QStandardItemModel(this)), secist_(std::move(secist))
{
    // radek_ is a child of this view and goes with it; grid_ and model_ are only pointed to and
    // are not deleted here.
    setModel(radek_);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setFixedHeight(verticalHeader()->defaultSectionSize() + 2 * frameWidth());
    // One lambda without parameters fits all these signals, whatever arguments they carry. Each
    // one causes a full recount, with no sums adjusted in place.
    const auto znovu = [this] { prepocitej(); };
    connect(model_, &QAbstractItemModel::modelReset, this, znovu);
    connect(model_, &QAbstractItemModel::rowsInserted, this, znovu);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, znovu);
    connect(model_, &QAbstractItemModel::dataChanged, this, znovu);
    connect(model_, &QAbstractItemModel::layoutChanged, this, znovu);
    connect(model_, &QAbstractItemModel::columnsInserted, this, znovu);
    connect(model_, &QAbstractItemModel::columnsRemoved, this, znovu);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { srovnejSloupce(); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { srovnejSloupce(); });
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);
    prepocitej();
}

void PatickaMrizky::prepocitej()
{
    MemTable* t = model_->table();
    const int sloupcu = model_->columnCount();
    // clear() drops the columns along with the cells, so widths, hiding and order have to be
    // applied again at the end.
    radek_->clear();
    radek_->setRowCount(1);
    radek_->setColumnCount(sloupcu);
    const int radku = t && t->isActive() ? t->shownRowCount() : 0;
    for (int c = 0; c < sloupcu; ++c) {
        const QString pole = model_->fieldName(c).toUpper();
        auto* bunka = new QStandardItem;
        bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (t && t->isActive() && secist_ && secist_(pole)) {
            // The table's field index may differ from the grid column c, so it is looked up by
            // name. A negative index skips the loop and leaves a formatted zero.
            const int i = t->fieldIndex(pole);
            Currency s;
            for (int r = 0; i >= 0 && r < radku; ++r) {
                const QVariant v = t->shownValueAt(r, i);
                if (v.metaType() == QMetaType::fromType<Currency>()) s += v.value<Currency>();
                else if (v.isValid() && !v.isNull()) s += Currency::fromDouble(v.toDouble());
            }
            bunka->setText(format::formatCurrency(QStringLiteral("#,##0.00"), s));
            // Only summed cells carry the field name, which soucet searches for.
            bunka->setData(pole, Qt::UserRole);
        }
        radek_->setItem(0, c, bunka);
    }
    srovnejSloupce();
}

void PatickaMrizky::srovnejSloupce()
{
    QHeaderView* h = grid_->horizontalHeader();
    for (int c = 0; c < radek_->columnCount(); ++c) {
        setColumnWidth(c, h->sectionSize(c));
        setColumnHidden(c, h->isSectionHidden(c));
    }
    // A moved column moves its sum with it.
    for (int v = 0; v < radek_->columnCount() && v < h->count(); ++v) {
        const int logicky = h->logicalIndex(v);
        const int tady = horizontalHeader()->visualIndex(logicky);
        if (tady != v && tady >= 0) horizontalHeader()->moveSection(tady, v);
    }
    horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->value());
}

// Compares in upper case, as prepocitej stores the names. An empty name can match a cell that is
// not summed, whose text is empty too, so the answer is the same as for no match.
QString PatickaMrizky::soucet(const QString& pole) const
{
    const QString p = pole.toUpper();
    for (int c = 0; c < radek_->columnCount(); ++c)
        if (QStandardItem* b = radek_->item(0, c); b && b->data(Qt::UserRole).toString() == p) return b->text();
    return QString();
}

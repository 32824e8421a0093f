/*
 * Shows a grid of warehouses above a row of buttons, each of which closes the dialog with its own
 * result number. The constructor does nearly all the work: it builds the widgets, reads the
 * warehouses into sc04_ and lays a read-only model over that table. The result only says which
 * items were chosen; the warehouse has to be asked from Sklad(), which reads the grid's current
 * row.
 */
#include "stock/polozky/formsd1.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "stock/polozky/sluzbapolozek_hromadne.h"
#include "stock/polozky/sluzbaokenpolozek.h"

TFormSD1::TFormSD1(const QString& cisloPolozky, bool jsouOznacene, const QList<int>& sklady, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSD1"));
    setWindowTitle(QStringLiteral("Tvorba skladový karet"));
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(DBGrid1);
    auto* h = new QHBoxLayout;
    // vysledek is captured by value in the click handler, as the click comes long after this
    // helper has returned.
    const auto tlacitko = [&](const char* jmeno, const QString& text, int vysledek) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        h->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, vysledek] { done(vysledek); });
        return b;
    };
    btnPolozku = tlacitko("btnPolozku", QStringLiteral("Položku ") + cisloPolozky, 21);
    btnOznacene = tlacitko("btnOznacene", QStringLiteral("Označené položky"), 22);
    btnVsechny = tlacitko("btnVsechny", QStringLiteral("Všechny položky"), 23);
    btnZrusit = tlacitko("btnZrusit", QStringLiteral("Zrušit akci"), 2);
    btnOznacene->setEnabled(jsouOznacene);
    btnPolozku->setEnabled(!cisloPolozky.isEmpty());
    l->addLayout(h);

    // The warehouses, those of the item's group only when it names some.
    try {
        // A failed read is only logged and the dialog still opens; with no row to stand on,
        // Sklad() gives 0.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        stock::NactiSkladyKVyberu(tr, sklady, sc04_);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    auto* m = new MemTableModel(&sc04_, DBGrid1);
    m->setReadOnly(true);
    DBGrid1->setModel(m);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The first row is made current so that Sklad() has an answer even when the user goes straight
    // to a button.
    if (m->rowCount() > 0) DBGrid1->setCurrentIndex(m->index(0, 0));
    resize(560, 360);
    DBGrid1->setFocus();
}

int TFormSD1::Sklad() const
{
    const QModelIndex i = DBGrid1->currentIndex();
    if (!i.isValid()) return 0;
    auto* m = static_cast<MemTableModel*>(DBGrid1->model());
    // Looked up by name, so the column's place in the grid does not matter; a table without SKLAD
    // gives 0 too.
    const int c = m->columnOf(QStringLiteral("SKLAD"));
    return c < 0 ? 0 : m->index(i.row(), c).data(Qt::EditRole).toInt();
}

// The dialog of the dispatch labels of one order.
#include "stock/objednavky/formsdn.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/format.h"

namespace obj = stock::objednavky;

// Shows the lines of an order in a table and gives them back with the label counts typed there.
// Table row i stands for element i of the kept copy, so the constructor and Radky() work only as
// long as rows are neither sorted nor removed. Both buttons just close the dialog; the printing is
// left to whoever opened it.
TFormSDN::TFormSDN(const QList<obj::RadekPruvodky>& radky, QWidget* parent) : QDialog(parent), radky_(radky)
{
    setObjectName(QStringLiteral("FormSDN"));
    setWindowTitle(QStringLiteral("Tisk expediční průvodky"));
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableWidget(int(radky.size()), 5, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Číslo položky"), QStringLiteral("Název"), QStringLiteral("Požadavek"),
                                        QStringLiteral("Znak"), QStringLiteral("Počet průvodek")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < radky.size(); ++i) {
        const obj::RadekPruvodky& r = radky[i];
        const QStringList texty{r.cislo, r.popis, format::formatCurrency(QStringLiteral("#,##0.00"), r.mnoz), r.znak,
                                QString::number(r.pocet)};
        for (int s = 0; s < texty.size(); ++s) {
            auto* b = new QTableWidgetItem(texty[s]);
            // Only the count is the user's to change.
            if (s < 4) b->setFlags(b->flags() & ~Qt::ItemIsEditable);
            DBGrid1->setItem(i, s, b);
        }
    }
    l->addWidget(DBGrid1, 1);
    auto* tlacitka = new QHBoxLayout;
    btnTisk = new QPushButton(QStringLiteral("Tisk"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    // Buttons in a QDialog are auto-default, so Enter pressed while filling in counts could
    // otherwise set off one of them.
    btnTisk->setAutoDefault(false);
    btnKonec->setAutoDefault(false);
    tlacitka->addWidget(btnTisk);
    tlacitka->addWidget(btnKonec);
    l->addLayout(tlacitka);
    connect(btnTisk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    if (!radky.isEmpty()) DBGrid1->setCurrentCell(0, 4);
}

QList<obj::RadekPruvodky> TFormSDN::Radky() const
{
    // Starting from the kept lines means that the formatted quantity is never parsed back; only
    // the count comes from the table.
    QList<obj::RadekPruvodky> r = radky_;
    for (int i = 0; i < r.size(); ++i) {
        const QTableWidgetItem* b = DBGrid1->item(i, 4);
        bool ok = false;
        // " 3 " gives 3, while "", "2,5" or a missing cell leaves `ok` false and gives 1. A typed
        // 0 is a whole number and stays 0.
        const int n = b ? b->text().trimmed().toInt(&ok) : 1;
        r[i].pocet = ok ? n : 1;
    }
    return r;
}

/*
 * Shows the costs and the sale price of one line as read-only fields, with the costs above the
 * price in red, and ends as accepted only through the confirming button.
 */
#include "stock/ceniky/formsge.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/format.h"

TFormSGE::TFormSGE(const stock::VstupNizkeCeny& v, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSGE"));
    setWindowTitle(QStringLiteral("Upozornění - nízká prodejní cena !"));
    auto* g = new QGridLayout;
    // The comparison is strict: at a sale price of 100 a cost of 100 stays plain and 100.01 turns
    // red. The first and last rows are never marked.
    const struct {
        const char* jmeno;
        const char* titulek;
        Currency hodnota;
        bool nad;
    } radky[] = {
        {"PN", "Průměrné pořizovací náklady (PN):", v.pn, false},
        {"C1", "Poslední nákupní cena + PN:", v.c1, v.c1 > v.pc},
        {"C2", "Poslední průměrná cena + PN:", v.c2, v.c2 > v.pc},
        {"C3", "Průměrná skladová cena:", v.c3, v.c3 > v.pc},
        {"PC", "Prodejní cena bez DPH:", v.pc, false},
    };
    int r = 0;
    for (const auto& x : radky) {
        auto* e = new QLineEdit(format::formatCurrency(QStringLiteral("#,##0.00"), x.hodnota), this);
        e->setObjectName(QStringLiteral("DBEdit") + QLatin1String(x.jmeno));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        // The cost prices above the sale price in red.
        if (x.nad) e->setStyleSheet(QStringLiteral("color: red;"));
        // showEvent looks up PC here and uses the pointer unchecked, so that key must stay among
        // the rows.
        pole.insert(QLatin1String(x.jmeno), e);
        g->addWidget(new QLabel(QString::fromUtf8(x.titulek), this), r, 0);
        g->addWidget(e, r++, 1);
    }
    btnPotvrdit = new QPushButton(QStringLiteral("Potvrzuji nízkou prodejní cenu"), this);
    btnPotvrdit->setObjectName(QStringLiteral("btnPotvrdit"));
    // Keeps Enter in a field from confirming the low price by accident.
    btnPotvrdit->setAutoDefault(false);
    connect(btnPotvrdit, &QPushButton::clicked, this, [this] { accept(); });
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(btnPotvrdit);
}

void TFormSGE::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    pole.value(QStringLiteral("PC"))->setFocus();
}

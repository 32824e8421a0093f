// "Tisk pokladní knihy" (see formud7.h).
#include "accounting/pokladny/formud7.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormUD7::TFormUD7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUD7"));
    setWindowTitle(QString::fromUtf8("Tisk pokladní knihy"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    l->addLayout(f);
    const auto edit = [this](QLineEdit*& e, const char* jmeno) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
    };
    edit(DBEdit1, "DBEdit1");
    edit(DBEdit2, "DBEdit2");
    edit(DBEdit3, "DBEdit3");
    edit(DBEdit4, "DBEdit4");
    edit(DBEdit5, "DBEdit5");
    edit(DBEdit6, "DBEdit6");
    DBEdit4->setMaxLength(1);
    auto* datum = new QHBoxLayout;
    datum->addWidget(DBEdit1);
    datum->addWidget(DBEdit2);
    f->addRow(QString::fromUtf8("Datum"), datum);
    f->addRow(QString::fromUtf8("Pokladní kniha"), DBEdit3);
    f->addRow(QString::fromUtf8("Znak (P, V)"), DBEdit4);
    auto* cisla = new QHBoxLayout;
    cisla->addWidget(DBEdit5);
    cisla->addWidget(DBEdit6);
    f->addRow(QString::fromUtf8("Doklad číslo"), cisla);
    auto* g1 = new QGroupBox(this);
    auto* v1 = new QVBoxLayout(g1);
    rbKniha = new QRadioButton(QString::fromUtf8("Pokladní kniha"), g1);
    rbPrehled = new QRadioButton(QString::fromUtf8("Přehled dokladů"), g1);
    rbPrehledDPH = new QRadioButton(QString::fromUtf8("Přehled - rozlišení DPH"), g1);
    for (QRadioButton* b : {rbKniha, rbPrehled, rbPrehledDPH}) v1->addWidget(b);
    rbKniha->setChecked(true);
    l->addWidget(g1);
    auto* g2 = new QGroupBox(this);
    auto* v2 = new QHBoxLayout(g2);
    rbDatum = new QRadioButton(QString::fromUtf8("Data vystavení"), g2);
    rbCislo = new QRadioButton(QString::fromUtf8("Čísel dokladu"), g2);
    v2->addWidget(rbDatum);
    v2->addWidget(rbCislo);
    rbDatum->setChecked(true);
    l->addWidget(g2);
    // The VAT overview goes by numbers, the other kinds by dates.
    connect(rbPrehledDPH, &QRadioButton::toggled, this, [this](bool c) { (c ? rbCislo : rbDatum)->setChecked(true); });
    CheckBox1 = new QCheckBox(QString::fromUtf8("Tisknout průběžné zůstatky"), this);
    CheckBoxOzn = new QCheckBox(QString::fromUtf8("Tisknout označené doklady"), this);
    CheckBoxOzn->setObjectName(QStringLiteral("CheckBoxOzn"));
    l->addWidget(CheckBox1);
    l->addWidget(CheckBoxOzn);
    auto* t = new QHBoxLayout;
    btnTisk = new QPushButton(QString::fromUtf8("Tisk podle zadání"), this);
    btnKonec = new QPushButton(QString::fromUtf8("Konec"), this);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    t->addWidget(btnTisk);
    t->addWidget(btnKonec);
    l->addLayout(t);
    connect(btnTisk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

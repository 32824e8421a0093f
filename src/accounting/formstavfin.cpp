/*
 * Builds the dialog that asks for the mode, date and bank account code of a print, and hands the
 * answers to its caller. The constructor creates the widgets and ties the two buttons to accept
 * and reject; the three getters read the widgets directly, without checking the input.
 */
#include "accounting/formstavfin.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "shared/dialogs/formhd0.h"
#include "platform/programtime.h"

TFormStavFin::TFormStavFin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormStavFin"));
    setWindowTitle(QStringLiteral("Zadání pro tisk"));
    auto* hlavni = new QVBoxLayout(this);
    RadioGroup1 = new TRadioGroup(QString(), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The position of an item is the number rezim returns, from 0 for today's state to 3 for the
    // state with items, so reordering them changes the meaning for callers.
    RadioGroup1->setItems({QStringLiteral("Stav k dnešnímu dni"), QStringLiteral("Stav k datu součet"),
                           QStringLiteral("Stav k datu součty po výpisech"), QStringLiteral("Stav k datu včetně položek")});
    RadioGroup1->setItemIndex(0);
    hlavni->addWidget(RadioGroup1);
    auto* radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("Datum / kód účtu"), this));
    DBEditDatum1 = new QLineEdit(programtime::today().toString(QStringLiteral("dd.MM.yyyy")), this);
    DBEditDatum1->setObjectName(QStringLiteral("DBEditDatum1"));
    DBEditSklad1 = new QLineEdit(this);
    DBEditSklad1->setObjectName(QStringLiteral("DBEditSklad1"));
    DBEditSklad1->setMaxLength(5);
    radek->addWidget(DBEditDatum1);
    radek->addWidget(DBEditSklad1);
    hlavni->addLayout(radek);
    auto* spodni = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("Pokračovat ..."), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnKonec = new QPushButton(QStringLiteral("Konec ( Esc )"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {btnOK, btnKonec}) {
        // Otherwise Enter in an edit would press a button and close the dialog.
        b->setAutoDefault(false);
        spodni->addWidget(b);
    }
    hlavni->addLayout(spodni);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormStavFin::rezim() const { return RadioGroup1->itemIndex(); }
// Invalid when the text is not a date, so the caller must check it.
QDate TFormStavFin::datum() const { return QDate::fromString(DBEditDatum1->text().trimmed(), QStringLiteral("d.M.yyyy")); }
QString TFormStavFin::kodUctu() const { return DBEditSklad1->text(); }

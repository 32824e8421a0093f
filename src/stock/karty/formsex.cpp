/*
 * Sets up the input dialog of the limits printout on the panel and radio groups of its base class
 * and hands the choices to the caller. The constructor hides the date controls, names the print
 * and order choices, adds the range rows and the checkbox, and calls FormCreate once they exist.
 * While the dialog is open only the upper-casing of typed codes is at work; volby reads the
 * widgets afterwards without checking them.
 */
#include "stock/karty/formsex.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TFormSEX::TFormSEX(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSEX"));
    setWindowTitle(QStringLiteral("Tisk limitů"));
    // No dates here: the turnover counts the page's days.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, DBEdit1, DBEdit2}) w->hide();
    RadioGroup1->setItems({QStringLiteral("Podlimitní stavy"), QStringLiteral("Nadlimitní stavy"),
                           QStringLiteral("Stanovené limity")});
    RadioGroup2->setItems({QStringLiteral("Čísel položek"), QStringLiteral("Názvu a popisu"), QStringLiteral("Popisu položky")});
    int radek = 3;
    EditSklad1 = PridejRozsah(radek, QStringLiteral("Sklad"), QStringLiteral("Sklad1"), &EditSklad2, QStringLiteral("Sklad2"));
    EditCislo1 = PridejRozsah(radek, QStringLiteral("Číslo položky"), QStringLiteral("Cislo1"), &EditCislo2,
                              QStringLiteral("Cislo2"));
    EditNazev = PridejRozsah(radek, QStringLiteral("Název položky"), QStringLiteral("Nazev"));
    EditPopis = PridejRozsah(radek, QStringLiteral("Popis položky"), QStringLiteral("Popis"));
    EditStat1 = PridejRozsah(radek, QStringLiteral("Stat. skupina 1"), QStringLiteral("Stat1"));
    EditStat2 = PridejRozsah(radek, QStringLiteral("Stat. skupina 2"), QStringLiteral("Stat2"));
    EditStat3 = PridejRozsah(radek, QStringLiteral("Stat. skupina 3"), QStringLiteral("Stat3"));
    for (QLineEdit* e : {EditCislo1, EditCislo2, EditNazev}) e->setMaxLength(15);
    EditPopis->setMaxLength(40);
    for (QLineEdit* e : {EditStat1, EditStat2, EditStat3}) e->setMaxLength(100);
    for (QLineEdit* e : {EditSklad1, EditSklad2}) e->setMaxLength(5);
    for (QLineEdit* e : {EditCislo1, EditCislo2, EditStat1, EditStat2, EditStat3})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            // typed upper-case, the cursor where it was
            const int k = e->cursorPosition();
            // setText puts the cursor at the end, so it is set back to k, or typing in the middle
            // of a code would jump. setText does not emit textEdited, so the handler does not call
            // itself.
            e->setText(t.toUpper());
            e->setCursorPosition(k);
        });
    CheckBoxBezPohybu = new QCheckBox(QStringLiteral("Vynechat položky bez pohybu"), Panel1);
    CheckBoxBezPohybu->setObjectName(QStringLiteral("CheckBoxBezPohybu"));
    // The checkbox goes to the row radek holds after the range rows, so a new row belongs above
    // this line.
    qobject_cast<QGridLayout*>(Panel1->layout())->addWidget(CheckBoxBezPohybu, radek, 0, 1, 3);
    FormCreate();
    // Comes after FormCreate, so the box starts unticked whatever that call did.
    CheckBoxBezPohybu->setChecked(false);
}

void TFormSEX::volby(stock::VolbyTiskuLimitu& v) const
{
    // itemIndex is raised to 0 when negative, so with nothing chosen the first entry counts.
    v.tisk = qMax(0, RadioGroup1->itemIndex());
    v.trideni = qMax(0, RadioGroup2->itemIndex());
    v.sklad1 = EditSklad1->text().trimmed();
    v.sklad2 = EditSklad2->text().trimmed();
    // Upper-cased again because the handler in the constructor sees typed text only, not text set
    // by code: " ab1 " gives "AB1".
    v.cislo1 = EditCislo1->text().trimmed().toUpper();
    v.cislo2 = EditCislo2->text().trimmed().toUpper();
    v.nazev = EditNazev->text().trimmed();
    v.popis = EditPopis->text().trimmed();
    v.stat1 = EditStat1->text().trimmed().toUpper();
    v.stat2 = EditStat2->text().trimmed().toUpper();
    v.stat3 = EditStat3->text().trimmed().toUpper();
    v.bezPohybu = CheckBoxBezPohybu->isChecked();
}

void TFormSEX::showEvent(QShowEvent* e)
{
    TFormHD0::showEvent(e);
    EditSklad1->setFocus();
}

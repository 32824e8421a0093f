/*
 * Sets up TFormHD0 as the dialog for listing price changes and copies its entries into one
 * structure. The constructor adds the ranges but presets no dates: Predvolby() writes those into
 * HD01 and refreshes the edits, and volby() later reads the edits, so it sees what the user typed
 * over them. Dates that cannot be read are passed on as invalid, without a message.
 */
#include "stock/karty/formsdt.h"
#include <QLabel>
#include <QLineEdit>
#include "platform/format.h"
#include "platform/memtable/memtable.h"

TFormSDT::TFormSDT(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormSDT"));
    setWindowTitle(QStringLiteral("Tisk přehledu změn prodejních cen"));
    Label1->setText(QStringLiteral("Datum změny"));
    RadioGroup1->setTitle(QStringLiteral("Tisknout"));
    RadioGroup1->setItems({QStringLiteral("Změny prodejních cen"), QStringLiteral("Změny nákupních cen"),
                           QStringLiteral("Změny nákup.cen v CM")});
    RadioGroup2->setTitle(QStringLiteral("Třídit podle"));
    RadioGroup2->setItems({QStringLiteral("Datumu změny"), QStringLiteral("Čísla položky"), QStringLiteral("Dokladu")});
    int radek = 3;
    EditSklad1 = PridejRozsah(radek, QStringLiteral("Sklad"), QStringLiteral("Sklad1"), &EditSklad2, QStringLiteral("Sklad2"));
    EditCislo1 = PridejRozsah(radek, QStringLiteral("Číslo položky"), QStringLiteral("Cislo1"), &EditCislo2,
                              QStringLiteral("Cislo2"));
    EditNazev = PridejRozsah(radek, QStringLiteral("Název položky"), QStringLiteral("Nazev"));
    for (QLineEdit* e : {EditCislo1, EditCislo2, EditNazev}) e->setMaxLength(15);
    for (QLineEdit* e : {EditSklad1, EditSklad2}) e->setMaxLength(5);
    FormCreate();
}

void TFormSDT::Predvolby(const QDate& od, const QDate& dnes)
{
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Datum1")).setAsDate(od);
    HD01->FieldByName(QStringLiteral("Datum2")).setAsDate(dnes);
    HD01->Post();
    ObnovEdity();
}

void TFormSDT::volby(stock::VolbyZmenCen& v) const
{
    // itemIndex() is -1 when nothing is selected; that counts as the first choice, here and for
    // the order.
    v.tisk = qMax(0, RadioGroup1->itemIndex());
    v.trideni = qMax(0, RadioGroup2->itemIndex());
    v.datum1 = format::strToDate(DBEdit1->text().trimmed()).value_or(QDate());
    v.datum2 = format::strToDate(DBEdit2->text().trimmed()).value_or(QDate());
    // The warehouses go on as untrimmed text; whether they are numbers is not checked here.
    v.sklad1Text = EditSklad1->text();
    v.sklad2Text = EditSklad2->text();
    v.cislo1 = EditCislo1->text().trimmed().toUpper();
    v.cislo2 = EditCislo2->text().trimmed().toUpper();
    // Unlike the two item numbers, the name keeps its case as typed.
    v.nazev = EditNazev->text().trimmed();
}

void TFormSDT::showEvent(QShowEvent* e)
{
    TFormHD0::showEvent(e);
    DBEdit1->setFocus();
}

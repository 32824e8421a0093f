#include "accounting/fakturyp/formudh.h"
#include <QLabel>
#include <QLineEdit>
#include "platform/memtable/memtable.h"

TFormUDH::TFormUDH(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormUDH"));
    setWindowTitle(QStringLiteral("Zadání přehledu dodavatelů"));
    HD01->addField(QStringLiteral("TypyDPH"), MemFieldType::String, 100);
    if (Label1) Label1->setText(QStringLiteral("Datum DPH"));
    int radek = 3;
    EditTypyDPH = PridejRozsah(radek, QStringLiteral("Typ DPH (seznam)"), QStringLiteral("TypyDPH"));
    RadioGroup1->setTitle(QStringLiteral("Třídit podle"));
    RadioGroup1->setItems({QStringLiteral("Faktur"), QStringLiteral("Dodavatelů")});
    RadioGroup2->setItems({});
    FormCreate();
}

void TFormUDH::NavrhniMinulyMesic(const QDate& dnes)
{
    const QDate prvni = QDate(dnes.year(), dnes.month(), 1).addMonths(-1);
    HD01->Edit();
    HD01->FieldByName(QStringLiteral("Datum1")).setAsDate(prvni);
    HD01->FieldByName(QStringLiteral("Datum2")).setAsDate(prvni.addMonths(1).addDays(-1));
    HD01->Post();
    ObnovEdity();
}

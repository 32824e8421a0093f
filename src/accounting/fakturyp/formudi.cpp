#include "accounting/fakturyp/formudi.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include "platform/memtable/memtable.h"

TFormUDI::TFormUDI(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormUDI"));
    setWindowTitle(QStringLiteral("Zadání rozsahu přehledu"));
    // The overview's own entries beside the base's fields.
    for (const char* p : {"KodOZ1", "KodOZ2"}) HD01->addField(QLatin1String(p), MemFieldType::Integer);
    for (const char* p : {"Ucet1", "Ucet2"}) HD01->addField(QLatin1String(p), MemFieldType::String, 6);
    if (Label1) Label1->setText(QStringLiteral("Datum vystavení"));
    auto* g = static_cast<QGridLayout*>(Panel1->layout());
    int radek = 3;
    EditKniha1 = PridejRozsah(radek, QStringLiteral("Kniha"), QStringLiteral("Kniha1"), &EditKniha2, QStringLiteral("Kniha2"));
    EditFaktura1 = PridejRozsah(radek, QStringLiteral("Číslo faktury"), QStringLiteral("Faktura1"), &EditFaktura2,
                                QStringLiteral("Faktura2"));
    EditDatDPH1 = PridejRozsah(radek, QStringLiteral("Datum DPH"), QStringLiteral("DatDPH1"), &EditDatDPH2, QStringLiteral("DatDPH2"));
    EditDatSplat1 = PridejRozsah(radek, QStringLiteral("Datum splatnosti"), QStringLiteral("DatSplat1"), &EditDatSplat2,
                                 QStringLiteral("DatSplat2"));
    EditNazevDO = PridejRozsah(radek, QStringLiteral("Název dodavatele"), QStringLiteral("NazevDO"));
    EditKodOZ1 = PridejRozsah(radek, QStringLiteral("Kód obch.zástupce"), QStringLiteral("KodOZ1"), &EditKodOZ2,
                              QStringLiteral("KodOZ2"));
    EditUcet1 = PridejRozsah(radek, QStringLiteral("Účet (zaúčtování fa)"), QStringLiteral("Ucet1"), &EditUcet2,
                             QStringLiteral("Ucet2"));
    RadioGroup1->setTitle(QStringLiteral("Způsob vyhodnocení"));
    RadioGroup1->setItems({QStringLiteral("Podle období - měsíců"), QStringLiteral("Podle roků")});
    RadioGroup2->setTitle(QString());
    RadioGroup2->setItems({QStringLiteral("Názvů firem"), QStringLiteral("Období")});
    CheckBoxOznFa = new QCheckBox(QStringLiteral("Jen označené faktury"), Panel1);
    CheckBoxOznFa->setObjectName(QStringLiteral("CheckBoxOznFa"));
    CheckBoxOznFirmy = new QCheckBox(QStringLiteral("Jen označené firmy"), Panel1);
    CheckBoxOznFirmy->setObjectName(QStringLiteral("CheckBoxOznFirmy"));
    g->addWidget(CheckBoxOznFa, radek++, 0, 1, 3);
    g->addWidget(CheckBoxOznFirmy, radek++, 0, 1, 3);
    connect(CheckBoxOznFa, &QCheckBox::toggled, this, [this] { CheckBoxOznFaClick(); });
    connect(CheckBoxOznFirmy, &QCheckBox::toggled, this, [this] { CheckBoxOznFirmyClick(); });
    FormCreate();
}

void TFormUDI::CheckBoxOznFaClick()
{
    if (CheckBoxOznFa->isChecked()) CheckBoxOznFirmy->setChecked(false);
}

void TFormUDI::CheckBoxOznFirmyClick()
{
    if (CheckBoxOznFirmy->isChecked()) CheckBoxOznFa->setChecked(false);
}

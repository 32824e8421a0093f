/*
 * Builds the entry window for printing the log book and turns what was typed into a ZadaniTiskuKJ.
 * The constructor adds fields to the HD01 record, ties edits to them by name and rearranges the
 * option groups of the base window. Zadani later reads the entries back by the same names, so a
 * field name has to match in both places.
 */
#include "admin/formkd1.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include "platform/memtable/memtable.h"

namespace {

QString txtKD1(const char* t) { return QString::fromUtf8(t); }

// Blank text, letters, zero and negative numbers all give 0, while " 12 " gives 12.
qint64 cisloKD1(const QString& t)
{
    bool ok = false;
    const qint64 n = t.trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

TFormKD1::TFormKD1(QWidget* parent) : TFormHD0(parent)
{
    setObjectName(QStringLiteral("FormKD1"));
    setWindowTitle(txtKD1("Tisk knihy jízd"));
    HD01->addField(QStringLiteral("Vozidlo1"), MemFieldType::String, 10);
    HD01->addField(QStringLiteral("Vozidlo2"), MemFieldType::String, 10);
    HD01->addField(QStringLiteral("Ridic1"), MemFieldType::String, 10);
    HD01->addField(QStringLiteral("Ridic2"), MemFieldType::String, 10);
    HD01->addField(QStringLiteral("Kam"), MemFieldType::String, 40);
    HD01->addField(QStringLiteral("Ucel"), MemFieldType::String, 40);
    HD01->addField(QStringLiteral("DruhJizdy"), MemFieldType::String, 1);
    int radek = 1;   // the dates are the base's first row
    EditVozidlo1 = PridejRozsah(radek, txtKD1("Vozidlo"), QStringLiteral("Vozidlo1"), &EditVozidlo2, QStringLiteral("Vozidlo2"));
    EditRidic1 = PridejRozsah(radek, txtKD1("Číslo řidiče"), QStringLiteral("Ridic1"), &EditRidic2, QStringLiteral("Ridic2"));
    EditDoklad1 = PridejRozsah(radek, txtKD1("Doklad"), QStringLiteral("Doklad1"), &EditDoklad2, QStringLiteral("Doklad2"));
    EditKam = PridejRozsah(radek, txtKD1("Cíl jízdy"), QStringLiteral("Kam"));
    EditUcel = PridejRozsah(radek, txtKD1("Účel jízdy"), QStringLiteral("Ucel"));
    EditDruh = PridejRozsah(radek, txtKD1("Druh jízdy"), QStringLiteral("DruhJizdy"));
    EditDruh->setMaxLength(1);
    // The cast is unchecked: Panel1 must have a grid layout by the time the base constructor ends.
    auto* g = static_cast<QGridLayout*>(Panel1->layout());
    g->removeWidget(RadioGroup1);
    g->removeWidget(RadioGroup2);
    // Leaving the layout does not hide a widget, so the unused group is hidden explicitly.
    // RadioGroup2 is put back below the edits instead.
    RadioGroup1->setVisible(false);
    g->addWidget(RadioGroup2, radek++, 0, 1, 3);
    RadioGroup2->setTitle(txtKD1("Třídit podle"));
    // The position in this list is the value passed on as poradi, so reordering the items changes
    // what a choice means.
    RadioGroup2->setItems({txtKD1("Datumu"), txtKD1("Vozidla"), txtKD1("Řidiče"), txtKD1("Dokladu"), txtKD1("Cíle jízdy"),
                           txtKD1("Účelu jízdy"), txtKD1("Druhu jízdy")});
    RadioGroup2->setItemIndex(0);
    CheckSoukrome = new QCheckBox(txtKD1("Výpočet soukromých jízd"), Panel1);
    CheckSoukrome->setObjectName(QStringLiteral("CheckSoukrome"));
    g->addWidget(CheckSoukrome, radek++, 0, 1, 3);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnNacti->setObjectName(QStringLiteral("btnNacti"));
    // Called last, when the fields, edits and options are in place.
    FormCreate();
}

ZadaniTiskuKJ TFormKD1::Zadani() const
{
    ZadaniTiskuKJ z;
    z.od = DatumZadani("Datum1");
    z.do_ = DatumZadani("Datum2");
    z.vozidlo1 = cisloKD1(TextZadani("Vozidlo1"));
    z.vozidlo2 = cisloKD1(TextZadani("Vozidlo2"));
    z.ridic1 = cisloKD1(TextZadani("Ridic1"));
    z.ridic2 = cisloKD1(TextZadani("Ridic2"));
    z.doklad1 = cisloKD1(TextZadani("Doklad1"));
    z.doklad2 = cisloKD1(TextZadani("Doklad2"));
    z.kam = TextZadani("Kam");
    z.ucel = TextZadani("Ucel");
    z.druh = TextZadani("DruhJizdy");
    // With nothing selected the index is -1, which becomes 0, the order by date.
    z.poradi = std::max(0, RadioGroup2->itemIndex());
    return z;
}

bool TFormKD1::Soukrome() const { return CheckSoukrome->isChecked(); }

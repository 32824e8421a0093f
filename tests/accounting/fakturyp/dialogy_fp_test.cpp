// The two input dialogs of the received-invoice book's overviews: at most one
// of "Jen označené faktury" and "Jen označené firmy" stays ticked, the
// choices they offer, the previous month proposed, and a cancel.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "accounting/fakturyp/formudh.h"
#include "accounting/fakturyp/formudi.h"
#include "fakturyptest.h"
#include "platform/memtable/memtable.h"

namespace dialogyfp {

using namespace fakturyptest;

class DialogyFPTest : public FakturyPTest {};

QStringList polozky(const TRadioGroup* r)
{
    QStringList l;
    for (const QRadioButton* b : r->findChildren<QRadioButton*>()) l << b->text();
    return l;
}

TEST_F(DialogyFPTest, OnlyTheLastTickedMarkBoxStaysTicked)
{
    TFormUDI d;
    EXPECT_EQ(polozky(d.RadioGroup1), (QStringList{u("Podle období - měsíců"), u("Podle roků")}));
    EXPECT_EQ(polozky(d.RadioGroup2), (QStringList{u("Názvů firem"), u("Období")}));
    struct Krok { QCheckBox* klik; bool fa, firmy; };
    const Krok kroky[] = {{d.CheckBoxOznFa, true, false},
                          {d.CheckBoxOznFirmy, false, true},
                          {d.CheckBoxOznFa, true, false},
                          {d.CheckBoxOznFa, false, false}};
    for (const Krok& k : kroky) {
        k.klik->click();
        EXPECT_EQ(d.CheckBoxOznFa->isChecked(), k.fa);
        EXPECT_EQ(d.CheckBoxOznFirmy->isChecked(), k.firmy);
    }
    // the ranges are fields of the entry record
    for (const char* p : {"Kniha1", "Faktura2", "DatDPH1", "DatSplat2", "NazevDO", "KodOZ1", "Ucet2"})
        EXPECT_TRUE(d.HD01->hasField(QLatin1String(p))) << p;
}

TEST_F(DialogyFPTest, TheSuppliersOverviewProposesThePreviousMonthAndACancelPrintsNothing)
{
    TFormUDH d;
    EXPECT_EQ(d.RadioGroup1->title(), u("Třídit podle"));
    EXPECT_EQ(polozky(d.RadioGroup1), (QStringList{u("Faktur"), u("Dodavatelů")}));
    d.NavrhniMinulyMesic(QDate(2026, 1, 15));
    EXPECT_EQ(d.HD01->FieldByName(u("Datum1")).AsDate(), QDate(2025, 12, 1));
    EXPECT_EQ(d.HD01->FieldByName(u("Datum2")).AsDate(), QDate(2025, 12, 31));
    EXPECT_EQ(d.DBEdit1->text(), u("01.12.2025"));
    d.show();
    d.btnKonec->click();
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
}

} // namespace dialogyfp

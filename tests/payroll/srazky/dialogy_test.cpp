// The distraint and meal-voucher dialogs over a wage record being entered, as
// the wage calculation book opens them: the real dialogs, keys and clicks into
// their widgets, the messages answered as a user does, then the record's
// deduction slots.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "books/dotazyoknem.h"
#include "payroll/formmd8.h"
#include "payroll/formmdd.h"
#include "payroll/srazkymzdy.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "shared/firmatest.h"
#include "payroll/srazky/srazkytest.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::prepis;

using srazkytest::Kc;
using srazkytest::T;

namespace {


struct Srazky : firmatest::FirmaTest {
    TDotazyOknem okno;   // its notices and questions are the message boxes odpovedi answers

    void SetUp() override
    {
        FirmaTest::SetUp();
        TM001 = TM001Rec{};
        proved(QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, STAV, DETIDAN) values (1, :P, 'Jana', :S, 1)"),
               [](db::Query& q) {
                   q.ParamByName(QStringLiteral("P")).setString(T("Nováková"));
                   q.ParamByName(QStringLiteral("S")).setString(QStringLiteral("1"));
               });
    }

    // A record of 2023 whose net wage with the sickness compensation is 20 000.
    static ZaznamMzdy zaznam(int obdobi = 202301)
    {
        ZaznamMzdy z;
        z.CPracov = 1;
        z.Obdobi = obdobi;
        z.Prijmeni = T("Nováková");
        z.Jmeno = QStringLiteral("Jana");
        z.DrPracPom = 101;
        z.CiMzda = Kc(19000);
        z.NahrNemKc = Kc(1000);
        z.OdpracDny = Kc("20.25");
        return z;
    }
    static TFormMD8* md8(QWidget* w)
    {
        auto* d = qobject_cast<TFormMD8*>(w);
        EXPECT_NE(d, nullptr);
        return d;
    }
    static TFormMDD* mdd(QWidget* w)
    {
        auto* d = qobject_cast<TFormMDD*>(w);
        EXPECT_NE(d, nullptr);
        return d;
    }
    static void klik(QPushButton* b) { testsupport::UzivatelskyProgram::klikni(b); }
    void stravenkyNastaveny()
    {
        TM001.SazStrav = Kc(55);
        TM001.SazStravPausal = Kc("107.5");
        TM001.KodStrav = QStringLiteral("31");
    }
};

} // namespace

// The net wage with the sickness compensation, one child and no spouse give
// the 2023 figures; the kind of claim changes them at once; the total goes
// into the slot of the distraint the employee has, keeping its kind.
TEST_F(Srazky, TheDistraintTotalGoesIntoTheDistraintSlot)
{
    ZaznamMzdy z = zaznam();
    z.DruhSraz1 = QStringLiteral("11");
    z.Srazka1 = Kc(500);
    z.DruhSraz3 = QStringLiteral("21");
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormMD8* d = md8(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), T("Výpočet exekuce"));
        EXPECT_EQ(d->DBEditCPracov->text(), QStringLiteral("1"));
        EXPECT_EQ(d->DBEditJmenPrac->text(), T("Nováková Jana"));
        EXPECT_EQ(d->DBEditCiMzda->text(), QStringLiteral("20000,00"));
        EXPECT_EQ(d->DBEditPocetOsob->text(), QStringLiteral("1"));
        EXPECT_EQ(d->DBEditPorSrazky->text(), QStringLiteral("3"));
        EXPECT_FALSE(d->CheckBoxManzel->isChecked());
        EXPECT_TRUE(d->CheckBoxBydleni->isEnabled());
        EXPECT_FALSE(d->btnTisk->isEnabled());
        EXPECT_TRUE(d->btnPrevzit->isEnabled());
        EXPECT_EQ(d->DBEditNezabCastka->text(), QStringLiteral("18032,00"));
        EXPECT_EQ(d->DBEditPrednPohl->text(), QStringLiteral("1968,00"));
        EXPECT_EQ(d->DBEditCelkem->text(), QStringLiteral("1968,00"));

        QTest::keyClick(d->ComboBoxDruh, Qt::Key_Down);
        EXPECT_EQ(d->ComboBoxDruh->currentIndex(), 1);
        EXPECT_EQ(d->DBEditNezabCastka->text(), QStringLiteral("19016,00"));
        EXPECT_EQ(d->DBEditPrednPohl->text(), QStringLiteral("0,00"));
        EXPECT_EQ(d->DBEditNeprednPohl->text(), QStringLiteral("984,00"));
        EXPECT_EQ(d->DBEditCelkem->text(), QStringLiteral("984,00"));
        EXPECT_EQ(d->DruhPohledavky, T("Nepřednostní"));
        klik(d->btnPrevzit);
    });
    ASSERT_TRUE(VypocetExekuce(nullptr, z, okno));
    EXPECT_EQ(z.DruhSraz3, QStringLiteral("21"));
    EXPECT_EQ(z.SrNazev[2], QStringLiteral("Exekuce"));
    EXPECT_EQ(z.Srazka3, Kc(984));
    EXPECT_EQ(z.Srazka1, Kc(500));
    EXPECT_EQ(z.DruhSraz1, QStringLiteral("11"));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
}

// Without a distraint slot nothing can be taken until a slot is typed; the
// married employee's spouse is counted; the typed net wage counts.
TEST_F(Srazky, WithoutADistraintSlotTheClerkTypesOne)
{
    proved(QStringLiteral("update M020 set STAV = '2' where CPRACOV = 1"));
    ZaznamMzdy z = zaznam();
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormMD8* d = md8(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->CheckBoxManzel->isChecked());
        EXPECT_EQ(d->DBEditPorSrazky->text(), QString());
        EXPECT_FALSE(d->btnPrevzit->isEnabled());
        // 2 × 3 409.50 + 13 638 = 20 457: nothing to seize of 20 000
        EXPECT_EQ(d->DBEditCelkem->text(), QStringLiteral("0,00"));
        prepis(d->DBEditCiMzda, QStringLiteral("30000"));
        QTest::keyClick(d->DBEditCiMzda, Qt::Key_Return);
        // J = 20 457, a third of 9 543 is 3 181
        EXPECT_EQ(d->DBEditNezabCastka->text(), QStringLiteral("23638,00"));
        EXPECT_EQ(d->DBEditPrednPohl->text(), QStringLiteral("6362,00"));
        prepis(d->DBEditPorSrazky, QStringLiteral("11"));
        QTest::keyClick(d->DBEditPorSrazky, Qt::Key_Return);
        EXPECT_FALSE(d->btnPrevzit->isEnabled());
        prepis(d->DBEditPorSrazky, QStringLiteral("4"));
        QTest::keyClick(d->DBEditPorSrazky, Qt::Key_Return);
        EXPECT_TRUE(d->btnPrevzit->isEnabled());
        klik(d->btnPrevzit);
    });
    ASSERT_TRUE(VypocetExekuce(nullptr, z, okno));
    EXPECT_EQ(z.DruhSraz4, QStringLiteral("20"));
    EXPECT_EQ(z.SrNazev[3], QStringLiteral("Exekuce"));
    EXPECT_EQ(z.Srazka4, Kc(6362));
}

// A tax bonus is seized only when the clerk says so; with it the net wage
// keeps its sickness compensation. Closing the dialog changes nothing.
TEST_F(Srazky, TheTaxBonusIsAskedForAndClosingChangesNothing)
{
    ZaznamMzdy z = zaznam();
    z.Bonus = Kc(500);
    z.DruhSraz2 = QStringLiteral("21");
    const ZaznamMzdy pred = z;
    odpovedi.answer(ui::Yes);
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormMD8* d = md8(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->DBEditCiMzda->text(), QStringLiteral("20500,00"));
        klik(d->btnKonec);
    });
    EXPECT_FALSE(VypocetExekuce(nullptr, z, okno));
    EXPECT_TRUE(odpovedi.saw(T("Pozor, zaměstnanec má daňový bonus ve výši: 500 Kč !\r"
                               "Srazit daňový bonus na základě exekučního příkazu k provedení exekuce "
                               "přikázáním jiné peněžité pohledávky?")))
        << zpravy().join('|').toStdString();
    EXPECT_TRUE(z.stejneSloupce(pred));

    odpovedi.answer(ui::No);
    skript.pak([&](QWidget* w) {
        TFormMD8* d = md8(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->DBEditCiMzda->text(), QStringLiteral("20000,00"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(VypocetExekuce(nullptr, z, okno));
    EXPECT_TRUE(z.stejneSloupce(pred));
}

// A period whose amounts the table lacks is refused before the dialog opens;
// before 2022 the court's choice is not offered.
TEST_F(Srazky, APeriodWithoutAmountsIsRefused)
{
    ZaznamMzdy z = zaznam(201401);
    z.DruhSraz1 = QStringLiteral("21");
    ModalniSkript skript;
    EXPECT_FALSE(VypocetExekuce(nullptr, z, okno));
    ASSERT_EQ(zpravy().size(), 1);
    EXPECT_TRUE(zpravy().first().contains(QStringLiteral("NezabCastkaZakl"))) << zpravy().first().toStdString();
    EXPECT_EQ(z.Srazka1, Currency());

    z.Obdobi = 202112;
    skript.pak([&](QWidget* w) {
        TFormMD8* d = md8(w);
        ASSERT_TRUE(d);
        EXPECT_FALSE(d->CheckBoxBydleni->isEnabled());
        klik(d->btnKonec);
    });
    EXPECT_FALSE(VypocetExekuce(nullptr, z, okno));
}

// 20.25 days worked make 21 vouchers at 55: 1 155 into the first free slot.
TEST_F(Srazky, TheVouchersGoIntoTheFirstFreeSlot)
{
    stravenkyNastaveny();
    ZaznamMzdy z = zaznam();
    z.DruhSraz1 = QStringLiteral("21");
    z.Srazka1 = Kc(900);
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormMDD* d = mdd(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), T("Výpočet srážky za odebrané stravenky a stravenkového paušálu"));
        EXPECT_EQ(d->DBEditJmenPrac->text(), T("Nováková Jana"));
        EXPECT_EQ(d->DBEditOdpracDny->text(), QStringLiteral("20,25"));
        EXPECT_EQ(d->DBEditPocStrav->text(), QStringLiteral("21"));
        EXPECT_EQ(d->DBEditCelkStrav->text(), QStringLiteral("1155,00"));
        EXPECT_EQ(d->DBEditCelkStravPausal->text(), QStringLiteral("2258,00"));
        klik(d->btnPrevzit);
    });
    ASSERT_TRUE(VypocetStravenek(nullptr, z, okno));
    EXPECT_EQ(z.DruhSraz2, QStringLiteral("31"));
    EXPECT_EQ(z.SrNazev[1], QStringLiteral("Stravenky (21 ks)"));
    EXPECT_EQ(z.Srazka2, Kc(1155));
    EXPECT_EQ(z.Srazka1, Kc(900));
    EXPECT_EQ(z.StrPausal, Currency());

    // the deduction is there: a second one is refused
    EXPECT_FALSE(VypocetStravenek(nullptr, z, okno));
    EXPECT_EQ(zpravy(), QStringList{T("Srážka na stravenky je již zadána !")});
}

// A rate typed and the deduction taken at once counts the typed rate; the
// allowance of the vouchers typed goes into the allowance fields.
TEST_F(Srazky, WhatIsTypedCountsForTheDeductionAndTheAllowance)
{
    stravenkyNastaveny();
    ZaznamMzdy z = zaznam();
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormMDD* d = mdd(w);
        ASSERT_TRUE(d);
        prepis(d->DBEditSazStrav, QStringLiteral("60"));
        klik(d->btnPrevzit);
    });
    ASSERT_TRUE(VypocetStravenek(nullptr, z, okno));
    EXPECT_EQ(z.Srazka1, Kc(1260));

    ZaznamMzdy p = zaznam();
    skript.pak([&](QWidget* w) {
        TFormMDD* d = mdd(w);
        ASSERT_TRUE(d);
        prepis(d->DBEditPocStrav, QStringLiteral("19"));
        QTest::keyClick(d->DBEditPocStrav, Qt::Key_Return);
        // 19 × 107.50 = 2 042.50
        EXPECT_EQ(d->DBEditCelkStravPausal->text(), QStringLiteral("2043,00"));
        EXPECT_EQ(d->DBEditCelkStrav->text(), QStringLiteral("1045,00"));
        klik(d->btnPausal);
    });
    ASSERT_TRUE(VypocetStravenek(nullptr, p, okno));
    EXPECT_EQ(p.StrPausal, Kc(2043));
    EXPECT_EQ(p.StrPausalDny, Kc(19));
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(mzdy::Srazka(p, n), Currency()) << n;
    EXPECT_EQ(p.DruhSraz1, QString());
}

TEST_F(Srazky, AllSlotsUsedNothingSetOrAnAgreementNotConfirmed)
{
    stravenkyNastaveny();
    ZaznamMzdy z = zaznam();
    for (int n = 1; n <= 10; ++n) mzdy::Srazka(z, n) = Kc(n);
    const ZaznamMzdy pred = z;
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormMDD* d = mdd(w);
        ASSERT_TRUE(d);
        klik(d->btnPrevzit);
    });
    EXPECT_FALSE(VypocetStravenek(nullptr, z, okno));
    EXPECT_EQ(zpravy(), QStringList{T("Všechny srážky jsou již využity !")});
    EXPECT_TRUE(z.stejneSloupce(pred));

    odpovedi.clear();
    ZaznamMzdy dohoda = zaznam();
    dohoda.DrPracPom = 708;
    odpovedi.answer(ui::No);
    EXPECT_FALSE(VypocetStravenek(nullptr, dohoda, okno));
    EXPECT_EQ(zpravy(), QStringList{T("Pracovník má dohodu (708) !\rPokračovat ve výpočtu ?")});
    EXPECT_EQ(dohoda.Srazka1, Currency());

    odpovedi.clear();
    TM001.SazStrav = Currency();
    TM001.SazStravPausal = Currency();
    EXPECT_FALSE(VypocetStravenek(nullptr, dohoda, okno));
    EXPECT_EQ(zpravy(), QStringList{T("Není nastavena sazba za stravenku nebo kód srážky !\r"
                                      "Doplňte nastavení parametrů srážek !")});
}

// The distraint and meal-voucher dialogs on a fresh installation: the
// employee written through "Mzdy → Personalistika", the voucher rates typed in
// "Mzdy → Nastavení parametrů", then the dialogs over the employee's wage
// record of the first payroll month as the wage calculation book hands it,
// keys and clicks into them, and the record's deduction slots.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include "books/dotazyoknem.h"
#include "payroll/formm01_parametry.h"
#include "payroll/formm11.h"
#include "payroll/formmd8.h"
#include "payroll/formmdd.h"
#include "payroll/srazkymzdy.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "payroll/srazky/srazkytest.h"
#include "payroll/pracovnicitest.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

QStringList radkySrazek(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

// The employee of the firm, written as a user writes him in "Mzdy → Personalistika".
void zalozPracovnikaSrazek(UzivatelskyProgram& program)
{
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, {}));
    ASSERT_EQ(radkySrazek(QStringLiteral("select CPRACOV, PRIJMENI from M020")),
              QStringList{srazkytest::T("1|Nováková")});
    program.odpovedi().clear();
}

// The record the wage calculation book holds while the month is entered.
ZaznamMzdy zaznamSrazek()
{
    ZaznamMzdy z;
    z.CPracov = 1;
    z.Obdobi = TM001.ObdobiMzdy;
    z.Prijmeni = srazkytest::T("Nováková");
    z.Jmeno = QStringLiteral("Jana");
    z.DrPracPom = 101;
    z.OdpracDny = srazkytest::Kc("20.25");
    z.CiMzda = srazkytest::Kc(20000);
    return z;
}

} // namespace

// A fresh firm has no voucher rates: the dialog is refused until they are set
// in the parameters; then 21 vouchers at the typed rate go into slot 1. The
// distraint of the first month takes the template's amounts of the year.
TEST(SrazkyUzivatel, VouchersAfterTheRatesAreSetAndADistraintOfTheFirstMonth)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    zalozPracovnikaSrazek(program);
    ASSERT_EQ(TM001.ObdobiMzdy, TM001.Rok * 100 + 1);
    TDotazyOknem okno;

    ZaznamMzdy z = zaznamSrazek();
    {
        ModalniSkript zadnyDialog;
        EXPECT_FALSE(VypocetStravenek(nullptr, z, okno));
    }
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{srazkytest::T("Není nastavena sazba za stravenku nebo kód srážky !\r"
                                        "Doplňte nastavení parametrů srážek !")});

    program.odpovedi().clear();
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniMezd*>(w);
        ASSERT_TRUE(d);
        testsupport::zalozka(d->PageControl1, QStringLiteral("Výpočet mezd"));
        testsupport::prepis(d->editSloupce('1', QStringLiteral("SAZSTRAV")), QStringLiteral("55"));
        testsupport::prepis(d->editSloupce('1', QStringLiteral("KODSTRAV")), QStringLiteral("31"));
        testsupport::prepis(d->editSloupce('1', QStringLiteral("SAZSTRAVPAUSAL")), QStringLiteral("107,5"));
        UzivatelskyProgram::klikni(d->btnUlozit);
        UzivatelskyProgram::klikni(d->btnZavrit);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Nastavení parametrů")}));
    EXPECT_EQ(radkySrazek(QStringLiteral("select cast(SAZSTRAV as integer), KODSTRAV, SAZSTRAVPAUSAL from M001")),
              QStringList{QStringLiteral("55|31|107.5")});

    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormMDD*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(UzivatelskyProgram::fokus(), d->DBEditPocStrav);
        EXPECT_EQ(d->DBEditPocStrav->text(), QStringLiteral("21"));
        EXPECT_EQ(d->DBEditCelkStrav->text(), QStringLiteral("1155,00"));
        EXPECT_EQ(d->DBEditCelkStravPausal->text(), QStringLiteral("2258,00"));
        UzivatelskyProgram::klikni(d->btnPrevzit);
    });
    ASSERT_TRUE(VypocetStravenek(nullptr, z, okno));
    EXPECT_EQ(z.DruhSraz1, QStringLiteral("31"));
    EXPECT_EQ(z.SrNazev[0], QStringLiteral("Stravenky (21 ks)"));
    EXPECT_EQ(z.Srazka1, srazkytest::Kc(1155));

    // no spouse, no child: 13 638 stays, of the rest 6 362 a third is 2 121
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormMD8*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(UzivatelskyProgram::fokus(), d->DBEditCiMzda);
        EXPECT_EQ(d->DBEditPocetOsob->text(), QStringLiteral("0"));
        EXPECT_EQ(d->DBEditNezabCastka->text(), QStringLiteral("15759,00"));
        EXPECT_EQ(d->DBEditPrednPohl->text(), QStringLiteral("4242,00"));
        EXPECT_FALSE(d->btnPrevzit->isEnabled());
        UzivatelskyProgram::klikni(d->DBEditPorSrazky);
        UzivatelskyProgram::pis(QStringLiteral("2"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_TRUE(d->btnPrevzit->isEnabled());
        UzivatelskyProgram::klikni(d->btnPrevzit);
    });
    ASSERT_TRUE(VypocetExekuce(nullptr, z, okno));
    EXPECT_EQ(z.DruhSraz2, QStringLiteral("20"));
    EXPECT_EQ(z.SrNazev[1], QStringLiteral("Exekuce"));
    EXPECT_EQ(z.Srazka2, srazkytest::Kc(4242));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    // the dialogs write nothing: the record waits for the book's write
    EXPECT_EQ(radkySrazek(QStringLiteral("select count(*) from M030")), QStringList{QStringLiteral("0")});
}

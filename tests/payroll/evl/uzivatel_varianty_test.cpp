// The payslip variants of "Mzdy → Výpočet mezd", F6 "Výplatní lístky" on a
// fresh installation: with the cash voucher, and in German once the payroll
// parameters ("Mzdy → Nastavení parametrů") set the payslip type 5.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm01_parametry.h"
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tv(const char* t) { return QString::fromUtf8(t); }

// F6, the payslips, the German and the voucher boxes as asked (the German one
// must be offered exactly when `nemeckyNabidnut`), the preview saved; its text.
QString listek(TFormM12* f, const QString& slozka, const QString& jmeno, bool nemeckyNabidnut, bool nemecky, bool doklad)
{
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZVYPL1")));
    s.pak([=](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_TRUE(d->CheckBoxBezDohod->isVisibleTo(d));
        EXPECT_EQ(d->CheckBoxBezDohod->text(), Tv("Výplatní lístek s výdajovým dokladem"));
        EXPECT_FALSE(d->CheckBoxBezDohod->isChecked());
        ASSERT_EQ(d->CheckBoxStred->isVisibleTo(d), nemeckyNabidnut);
        if (nemeckyNabidnut) EXPECT_EQ(d->CheckBoxStred->text(), Tv("Tisknout výplatní lístek v němčině"));
        d->CheckBox1->setChecked(true);
        if (doklad) QTest::mouseClick(d->CheckBoxBezDohod, Qt::LeftButton);
        if (nemecky) QTest::mouseClick(d->CheckBoxStred, Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    s.pak(cesta::ulozNahled(slozka, jmeno));
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    return testsupport::textPdf(slozka + QLatin1Char('/') + jmeno + QStringLiteral(".pdf")).replace(QChar(0xA0), QLatin1Char(' '));
}

}   // namespace

TEST(UzivatelVariantyListku, TheVoucherAndTheGermanPayslipAreChosenInTheDialog)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    pracovnicitest::Pracovnik p;
    p.dalsi = {{"DANPROH", QStringLiteral("A")}};
    p.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tv("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    f->DBGrid1->setFocus();
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select cast(DOPLATEK as integer) from M030")),
              QStringList{QStringLiteral("24590")});
    program.odpovedi().clear();

    QTemporaryDir vystup;
    const QString sDokladem = listek(f, vystup.path(), QStringLiteral("doklad"), false, false, true);
    EXPECT_TRUE(sDokladem.contains(Tv("Výplatní lístek"))) << sDokladem.toStdString();
    EXPECT_TRUE(sDokladem.contains(Tv("Výdajový pokladní doklad"))) << sDokladem.toStdString();
    EXPECT_TRUE(sDokladem.contains(Tv("výplata mzdy"))) << sDokladem.toStdString();
    EXPECT_EQ(sDokladem.count(QStringLiteral("24 590,00")), 3) << sDokladem.toStdString();   // net, payout, voucher
    EXPECT_EQ(sDokladem.count(Tv("=dvacetčtyřitisíce=pětsetdevadesát=")), 2) << sDokladem.toStdString();

    // the payslip type 5 in the payroll parameters offers the German payslip
    testsupport::ModalniSkript parametry;
    parametry.pak([](QWidget* w) {
        auto* d = qobject_cast<TNastaveniMezd*>(w);
        ASSERT_TRUE(d);
        testsupport::zalozka(d->PageControl1, Tv("Základní"));
        auto* e = qobject_cast<QLineEdit*>(d->editSloupce('1', QStringLiteral("VYPLLIST")));
        ASSERT_TRUE(e);
        testsupport::prepis(e, QStringLiteral("5"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tv("Nastavení parametrů")}));
    ASSERT_EQ(TM001.VyplList.trimmed(), QStringLiteral("5"));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tv("Výpočet mezd")}));

    const QString nemecky = listek(f, vystup.path(), QStringLiteral("de"), true, true, false);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(nemecky.contains(QStringLiteral("Lohnabrechnung"))) << nemecky.toStdString();
    EXPECT_TRUE(nemecky.contains(QStringLiteral("Nettolohn"))) << nemecky.toStdString();
    EXPECT_FALSE(nemecky.contains(Tv("Čistá mzda"))) << nemecky.toStdString();
    EXPECT_FALSE(nemecky.contains(QStringLiteral("Auszahlungsbeleg"))) << nemecky.toStdString();
    const QString oboji = listek(f, vystup.path(), QStringLiteral("dev"), true, true, true);
    EXPECT_TRUE(oboji.contains(QStringLiteral("Lohnabrechnung"))) << oboji.toStdString();
    EXPECT_TRUE(oboji.contains(QStringLiteral("Auszahlungsbeleg"))) << oboji.toStdString();
    // without the boxes: the Czech payslip
    const QString cesky = listek(f, vystup.path(), QStringLiteral("cz"), true, false, false);
    EXPECT_TRUE(cesky.contains(Tv("Čistá mzda"))) << cesky.toStdString();
    EXPECT_FALSE(cesky.contains(Tv("Výdajový pokladní doklad"))) << cesky.toStdString();
}

// The payslip type 2 of the payroll parameters lists the month's wage entries
// by wage type under each payslip (the entries written as the wage entry book
// writes them).
TEST(UzivatelVariantyListku, ThePayslipTypeTwoListsTheWageEntries)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tv("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, f, 0));
    // the month's wage entries as the wage entry book writes them (its own tests type them)
    for (const auto& [druh, kc] : {std::pair{"100", 10000}, std::pair{"110", 20000}, std::pair{"110", 590}})
        testsupport::vloz(DataModule1->pFIBDBData, "M140",
                          {{"OBDOBI", 202601}, {"CPRACOV", 1}, {"DRUHMZD", QLatin1String(druh)}, {"KCMZDY", kc}});
    const QStringList nazvy = testsupport::radky(DataModule1->pFIBDBData, QStringLiteral(
        "select NAZDRMZ from MC04 where DRUHMZD in ('100', '110') order by DRUHMZD"));
    ASSERT_EQ(nazvy.size(), 2);

    testsupport::ModalniSkript parametry;
    parametry.pak([](QWidget* w) {
        auto* d = qobject_cast<TNastaveniMezd*>(w);
        ASSERT_TRUE(d);
        testsupport::zalozka(d->PageControl1, Tv("Základní"));
        auto* e = qobject_cast<QLineEdit*>(d->editSloupce('1', QStringLiteral("VYPLLIST")));
        ASSERT_TRUE(e);
        testsupport::prepis(e, QStringLiteral("2"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tv("Nastavení parametrů")}));
    ASSERT_EQ(TM001.VyplList.trimmed(), QStringLiteral("2"));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tv("Výpočet mezd")}));

    QTemporaryDir vystup;
    const QString text = listek(f, vystup.path(), QStringLiteral("polozky"), false, false, false);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // each type once, its entries summed
    for (const QString& n : nazvy) EXPECT_EQ(text.count(n.trimmed()), 1) << n.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("10 000,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("20 590,00"))) << text.toStdString();
    EXPECT_LT(text.indexOf(nazvy[0].trimmed()), text.indexOf(nazvy[1].trimmed())) << text.toStdString();
}

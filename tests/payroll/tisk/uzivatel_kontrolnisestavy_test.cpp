// "Mzdy → Výpočet mezd", F6 "Kontrolní sestavy" as a user works it on a fresh
// installation: two employees written through "Mzdy → Personalistika", the
// wage of the first computed; the one still without a wage listed; then the
// second wage, lower, computed too; the high salaries from the limit typed,
// the health bases below the minimum wage (none: the calculation raised the
// lower one) and the day counts read back from the PDF.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tks(const char* t) { return QString::fromUtf8(t); }

// F6, the control reports chosen in the print list, the report `volba` with
// the dialog set by `nastav`, the preview saved as `jmeno`.pdf; its text.
QString kontrolniSestava(TFormM12* f, const QString& slozka, const QString& jmeno, int volba, std::function<void(TFormMD2*)> nastav = {})
{
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZKONT1")));
    s.pak([volba, nastav](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), Tks("Kontrolní sestavy"));
        EXPECT_EQ(d->Mes1->text(), QStringLiteral("1"));
        EXPECT_EQ(d->Rok->text(), QStringLiteral("2026"));
        EXPECT_TRUE(d->Castka->isVisible());
        EXPECT_FALSE(d->CPracov1->isVisible());
        // on the button's mark: a short caption leaves the middle of a wide button empty
        auto* b = d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(volba));
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        ASSERT_TRUE(b->isChecked());
        if (nastav) nastav(d);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    s.pak(cesta::ulozNahled(slozka, jmeno));
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    return testsupport::textPdf(slozka + QLatin1Char('/') + jmeno + QStringLiteral(".pdf")).replace(QChar(0xA0), QLatin1Char(' '));
}

}   // namespace

TEST(UzivatelKontrolniSestavy, TheChecksOfTheMonthListWhatTheClerkMustLookAt)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    auto [p1, p2] = pracovnicitest::dvaPracovnici();
    p2.mzda = {{"MESMZDA", QStringLiteral("20000")}, {"ZSD", QStringLiteral("A")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tks("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, f, 0));
    const QStringList spocten = testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select CPRACOV from M030"));
    ASSERT_EQ(spocten.size(), 1);
    const bool prvniNovakova = spocten.front() == QLatin1String("1");

    QTemporaryDir vystup;
    const QString bezMzdy = kontrolniSestava(f, vystup.path(), QStringLiteral("bezmzdy"), 0);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(bezMzdy.contains(Tks("Aktivní pracovníci bez mzdy"))) << bezMzdy.toStdString();
    EXPECT_EQ(bezMzdy.contains(Tks("Dvořák Petr")), prvniNovakova) << bezMzdy.toStdString();
    EXPECT_EQ(bezMzdy.contains(Tks("Nováková Jana")), !prvniNovakova) << bezMzdy.toStdString();

    f->activateWindow();
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, f, 1));
    ASSERT_EQ(testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select CPRACOV, cast(HRMZDA as integer) from M030 order by CPRACOV")),
              (QStringList{QStringLiteral("1|30000"), QStringLiteral("2|20000")}));

    // the limit typed: 30 000 itself is a high salary, 20 000 is not
    const QString vysoke = kontrolniSestava(f, vystup.path(), QStringLiteral("vysoke"), 2, [](TFormMD2* d) {
        EXPECT_EQ(d->Castka->text(), QStringLiteral("20000"));
        d->Castka->selectAll();
        QTest::keyClicks(d->Castka, QStringLiteral("30000"));
    });
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(vysoke.contains(Tks("Kontrola vysokých platů"))) << vysoke.toStdString();
    EXPECT_TRUE(vysoke.contains(Tks("Nováková Jana"))) << vysoke.toStdString();
    EXPECT_FALSE(vysoke.contains(Tks("Dvořák Petr"))) << vysoke.toStdString();
    EXPECT_TRUE(vysoke.contains(QStringLiteral("30 000,00"))) << vysoke.toStdString();

    // January 2026: 22 400 over 31 days is 722.58 a day; the calculation raised
    // the lower wage's health base to the minimum, so no one is below it
    ASSERT_EQ(testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select CPRACOV, cast(ZPZ as integer) from M030 order by CPRACOV")),
              (QStringList{QStringLiteral("1|30000"), QStringLiteral("2|22400")}));
    const QString minimum = kontrolniSestava(f, vystup.path(), QStringLiteral("minimum"), 3);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(minimum.contains(Tks("Kontrola minimální mzdy pro ZP"))) << minimum.toStdString();
    EXPECT_FALSE(minimum.contains(Tks("Dvořák Petr"))) << minimum.toStdString();
    EXPECT_FALSE(minimum.contains(Tks("Nováková Jana"))) << minimum.toStdString();

    // the day counts list both wages with their days
    const QString dny = kontrolniSestava(f, vystup.path(), QStringLiteral("dny"), 4);
    EXPECT_TRUE(dny.contains(Tks("Kontrola počtu dní"))) << dny.toStdString();
    EXPECT_TRUE(dny.contains(Tks("Dvořák Petr")) && dny.contains(Tks("Nováková Jana"))) << dny.toStdString();
}

// "Tabulkový rozbor mezd" of the wage book: the gross wage line over the
// months for each employee, the ledger rebuilt first; the hour check of the
// agreements lists no employment contract.
TEST(UzivatelKontrolniSestavy, TheTabularAnalysisShowsALedgerLineOverTheMonths)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    QTemporaryDir vystup;
    auto rozbor = [&](const QString& jmeno, int volba, const QString& radek) {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZTABR1")));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), Tks("Tabulkový rozbor mezd"));
            EXPECT_EQ(d->Mes1->text(), QStringLiteral("1"));
            EXPECT_EQ(d->Mes2->text(), QStringLiteral("1"));
            EXPECT_EQ(d->Castka->text(), QStringLiteral("59"));
            auto* b = d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(volba));
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            d->Castka->selectAll();
            QTest::keyClicks(d->Castka, radek);
            d->CheckBox1->setChecked(true);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), jmeno));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
        return testsupport::textPdf(vystup.filePath(jmeno + QStringLiteral(".pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    };
    const QString hruba = rozbor(QStringLiteral("hruba"), 0, QStringLiteral("59"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    for (const char* t : {"Tabulkový rozbor mezd", "Nováková Jana", "Dvořák Petr", "60 000,00"})
        EXPECT_TRUE(hruba.contains(Tks(t))) << t << "\n" << hruba.toStdString();
    EXPECT_GE(hruba.count(QStringLiteral("30 000,00")), 4) << hruba.toStdString();   // each one's January and year

    f->activateWindow();
    UzivatelskyProgram::zpracujUdalosti();
    const QString dpp = rozbor(QStringLiteral("dpp"), 1, QStringLiteral("59"));
    EXPECT_TRUE(dpp.contains(Tks("Kontrola hodin DPP"))) << dpp.toStdString();
    EXPECT_FALSE(dpp.contains(Tks("Nováková Jana"))) << dpp.toStdString();
}

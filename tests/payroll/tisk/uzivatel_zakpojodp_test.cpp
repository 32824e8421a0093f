// "Mzdy → Výpočet mezd", F6 "Zákonné pojištění odpovědnosti" as a user works
// it on a fresh installation: two employees written and their January wages
// computed, the rate of the insurance typed into the payroll parameters, the
// last quarter of the year before offered in January, the first quarter typed
// over it, and the overview with the employees read back from the PDF; a
// month of letters refused with a message and nothing printed.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString zpT(const char* t) { return QString::fromUtf8(t); }

// The dialog: the quarter it offers checked, the months typed, "Tisk včetně pracovníků" ticked when asked, OK.
testsupport::ModalniSkript::Krok zpDialog(const QString& mes1, const QString& mes2, const QString& rok, bool pracovnici)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), zpT("Zákonné pojištění odpovědnosti"));
        // January: October to December of the year before
        EXPECT_EQ(d->Mes1->text(), QStringLiteral("10"));
        EXPECT_EQ(d->Mes2->text(), QStringLiteral("12"));
        EXPECT_EQ(d->Rok->text(), QString::number(TM001.Rok - 1));
        EXPECT_EQ(d->RadioGroup1->title(), zpT("Zákonné pojištění odpovědnosti"));
        EXPECT_EQ(d->volba(), 0);
        EXPECT_TRUE(d->CheckBoxBezDohod->isVisible());
        EXPECT_EQ(d->CheckBoxBezDohod->text(), zpT("Tisk včetně pracovníků"));
        EXPECT_FALSE(d->CheckBoxBezDohod->isChecked());
        for (QLineEdit* e : {d->Mes1, d->Mes2, d->Rok}) e->selectAll(), QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(d->Mes1, mes1);
        QTest::keyClicks(d->Mes2, mes2);
        QTest::keyClicks(d->Rok, rok);
        if (pracovnici) QTest::mouseClick(d->CheckBoxBezDohod, Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    };
}

}   // namespace

TEST(UzivatelZakPojOdp, TheQuartersBasesArePrintedWithTheEmployees)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    const int rok = TM001.Rok;
    ASSERT_EQ(TM001.Mes, 1);
    QTemporaryDir slozka;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZZPOJ1")));
        s.pak(zpDialog(QStringLiteral("1"), QStringLiteral("3"), QString::number(rok), true));
        s.pak(cesta::ulozNahled(slozka.path(), QStringLiteral("pojisteni")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString pdf = testsupport::textPdf(slozka.filePath(QStringLiteral("pojisteni.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Zákonné pojištění odpovědnosti organizace", "Nováková", "Dvořák", "30000", "60 000,00", "Jana", "Petr", "Čtvrtletí"})
        EXPECT_TRUE(pdf.contains(zpT(t))) << t << "\n" << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QRegularExpression(QStringLiteral("Čtvrtletí\\s+1\\b")))) << pdf.toStdString();

    // a year of letters: a message, no preview
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZZPOJ1")));
        s.pak(zpDialog(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("abcd"), false));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(), QStringList{zpT("Chybně zadaný rok !")});
}

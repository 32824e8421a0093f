// "Přehled slev na dani" as the payroll clerk prints it on a fresh
// installation: two employees (one an invalid of the third degree) written in
// "Mzdy → Personalistika", F6, the overview of every credit of the payroll
// month read back from its PDF; the child benefit of employees without
// children says so and prints nothing.
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm11.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tps(const char* t) { return QString::fromUtf8(t); }

void tiskni(TFormM11* f, int volba, const QString& slozka, const QString& pdf)
{
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZPSLE1")));
    s.pak([volba](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), Tps("Přehled slev na dani"));
        EXPECT_TRUE(d->Mes1->isReadOnly());
        const QList<QRadioButton*> volby = d->RadioGroup1->findChildren<QRadioButton*>();
        ASSERT_EQ(volby.size(), 2);
        QTest::mouseClick(volby[volba], Qt::LeftButton, {}, QPoint(6, volby[volba]->height() / 2));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    if (!pdf.isEmpty()) s.pak(cesta::ulozNahled(slozka, pdf));
    QTest::mouseClick(f->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace

TEST(UzivatelPrehledSlev, TheCreditsOfThePayrollMonthArePrinted)
{
    UzivatelskyProgram p;
    auto [nova, dvorak] = pracovnicitest::dvaPracovnici();
    dvorak.mzda << pracovnicitest::Pole{"INVALIDITA", QStringLiteral("2")};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, nova));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, dvorak));
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = p.okno<TFormM11>();
    ASSERT_TRUE(f);
    QTemporaryDir vystup;
    ASSERT_NO_FATAL_FAILURE(tiskni(f, 0, vystup.path(), QStringLiteral("slevy")));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("slevy.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Přehled slev na dani", "Nováková Jana", "Dvořák Petr", "2 570,00", "420,00", "3.st", "5 140,00"})
        EXPECT_TRUE(text.contains(Tps(t))) << t << "\n" << text.toStdString();

    // nobody claims children: a message, no print
    ASSERT_NO_FATAL_FAILURE(tiskni(f, 1, vystup.path(), QString()));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{Tps("Žádný ze zvolených pracovníků neuplatňuje daňové zvýhodnění na děti !")});
}

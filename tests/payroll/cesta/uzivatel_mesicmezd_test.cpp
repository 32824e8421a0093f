// The payroll road: a new employee's first month as the firm's bookkeeper
// walks it on a fresh installation. The firm's bank account, the employee
// written in "Mzdy → Personalistika" (30 000 a month, 20 days of leave a
// year, insured with the VZP), two days of leave in January paid at the
// probable earnings (there is no average of a quarter yet), and the payslip
// that shows the leave and the tax credits.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/prikazy/formu17.h"
#include "payroll/cislamezd.h"
#include "payroll/formm12.h"
#include "payroll/formmc1.h"
#include "payroll/formmd2.h"
#include "payroll/formmd3.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;
using cesta::u;

namespace {

QStringList radkyCm(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }
QString zpravyCm(UzivatelskyProgram& p) { return p.odpovedi().texts().join(QLatin1Char('|')); }

}   // namespace

TEST(CestaMezd, ANewEmployeesLeaveIsPaidAtProbableEarnings)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);
    // ---- the firm's bank account, the one the payroll pays from
    ASSERT_NO_FATAL_FAILURE(cesta::novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                        {"SMER", QStringLiteral("0800")},
                                                        {"MENA", QStringLiteral("CZK")}}));
    ASSERT_EQ(radkyCm(QStringLiteral("select KOD, CISLOUCTU from HC03")), QStringList{QStringLiteral("1|2000145399")});

    // ---- the new employee: started on 1 January, 20 days of leave a year
    pracovnicitest::Pracovnik novy;
    novy.dalsi = {{"DANPROH", QStringLiteral("A")}, {"DATNAST", QStringLiteral("01.01.2026")}};
    novy.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"DOVNAROK", QStringLiteral("20")}, {"ZSD", QStringLiteral("A")},
                 {"ZDRAVPOJ", QStringLiteral("111")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, novy));
    // the law counts leave in hours: the card's 20 days are 160 hours of 8 a day
    EXPECT_EQ(radkyCm(QStringLiteral("select CPRACOV, cast(coalesce(PRUMPP, 0) as integer), cast(DOVNAROK as integer), cast(DOVNAROKHOD as integer),"
                                     " ZDRAVPOJ, DATNAST from M020")),
              QStringList{QStringLiteral("1|0|20|160|111|01.01.2026")});
    p.odpovedi().clear();

    // ---- January: two days of leave typed into the new wage
    ASSERT_TRUE(p.menu({QStringLiteral("Mzdy"), u("Výpočet mezd")}));
    TFormM12* f = p.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(p, f, 0, [&](TFormM12* m) {
        testsupport::zalozka(m->PageControlMzda, u("Hrubá mzda"));
        pracovnicitest::napis(m->Pole(QStringLiteral("DOVOLDNY")), QStringLiteral("2"));
        const ZaznamMzdy& z = m->Zaznam();
        // 21 working days and a public holiday: 22 × 8 hours pay 30 000,
        // 170,45 an hour is what the employee would probably have earned
        EXPECT_EQ(z.OdpracDny, Currency::fromInt(19));
        EXPECT_EQ(z.DovolHod, Currency::fromInt(16));
        EXPECT_EQ(z.DovolKc, Currency::fromInt(2728));
        EXPECT_EQ(z.OdpracKc, Currency::fromInt(27273));
        EXPECT_EQ(z.DnyCelkem, Currency::fromInt(31));
        EXPECT_EQ(m->Pole(QStringLiteral("DOVOLKC"))->text(), TextCastkyMezd(Currency::fromInt(2728), 2));
        EXPECT_EQ(m->Pole(QStringLiteral("DNYCELKEM"))->text(), TextCastkyMezd(Currency::fromInt(31), 2));
        EXPECT_EQ(m->LabelPrumer->text(),
                  u("Náhrady z pravděpodobného výdělku 170,45 Kč/hod (pracovník zatím nemá průměrný výdělek)"));
        EXPECT_EQ(m->LabelDovolena->text(), u("Dovolená 2026 - Zbývá: 144,00 hod (18,00 dnů)"));
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravyCm(p).toStdString();
    }));
    EXPECT_EQ(radkyCm(QStringLiteral("select cast(ODPRACDNY as integer), cast(DOVOLDNY as integer), cast(DOVOLHOD as integer),"
                                     " cast(DOVOLKC as integer), cast(ODPRACKC as integer), cast(HRMZDA as integer),"
                                     " cast(PRUMPPHOD * 100 as integer), cast(ZND as integer) from M030")),
              QStringList{QStringLiteral("19|2|16|2728|27273|30001|17045|2570")});

    // ---- the payslip shows the leave and the tax credits
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZVYPL1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("listek")));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString listek = testsupport::textPdf(vystup.path() + QStringLiteral("/listek.pdf")).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Náhrada za dovolenou", "2 728,00", "Slevy na dani", "2 570,00", "27 273,00", "30 001,00"})
        EXPECT_TRUE(listek.contains(u(t))) << t << "\n" << listek.toStdString();
    p.odpovedi().clear();
}

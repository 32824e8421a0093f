// Which routine a report name of the wage book reaches, and that a report
// whose routine is still to come is left out of the book's print list.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include "payroll/formm12.h"
#include "payroll/tiskmezd.h"
#include "payroll/tm001.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;
using TiskMezd::Rutina;

TEST(TiskyMezd, EachPrefixOfTheWageBookReachesItsRoutine)
{
    const struct { const char* nazev; Rutina rutina; bool hotovo; } pripady[] = {
        {"TMZVYPL1", Rutina::VypListek, true},    {"TMZVYPL1V", Rutina::VypListek, true},
        {"TMZZALI1", Rutina::ZalohListina, true},  {"TMZVYLI1", Rutina::VypListina, true},
        {"TMZZDR01", Rutina::Zdravotni, true},     {"TMZSOC01", Rutina::Socialni, true},
        {"TMZDUCH1", Rutina::DuchSpor, true},      {"TMZCEP01", Rutina::Rozbory, true}, 
        {"TMZOPP61", Rutina::OperPrehl, true},     {"TMZTABR1", Rutina::TabRozbor, true},
        {"TMZSRA03", Rutina::Srazky, true},        {"TMZZPOJ1", Rutina::ZakPojOdp, true},
        {"TMZKONT1", Rutina::KontSest, true},     {"TMZDAN01", Rutina::DanZPrijmu, true},
        {"TMZVYP", Rutina::Zadna, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(TiskMezd::RutinaSestavy(QLatin1String(p.nazev)), p.rutina);
        EXPECT_EQ(TiskMezd::SestavaHotova(QLatin1String(p.nazev)), p.hotovo);
    }
}

// A fresh installation's wage book offers every report of its print list,
// the wage analyses and the operative overviews last; a report whose routine
// were still to come would be left out.
TEST(TiskyMezd, TheWageBookOffersItsBuiltReports)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QString::fromUtf8("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    QStringList nabidka;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (int i = 0; i < d->ListBox1->count(); ++i) nabidka << d->f6param[size_t(i)].NAZEV.str().trimmed();
            d->reject();
        });
        UzivatelskyProgram::klikni(f->btnF6);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(nabidka, (QStringList{QStringLiteral("TMZVYPL1"), QStringLiteral("TMZZALI1"), QStringLiteral("TMZVYLI1"),
                                    QStringLiteral("TMZZDR01"), QStringLiteral("TMZVYUC1"), QStringLiteral("TMZDAN01"),
                                    QStringLiteral("TMZSRA01"), QStringLiteral("TMZDUCH1"),
                                    QStringLiteral("TMZSOC01"), QStringLiteral("TMZKONT1"), QStringLiteral("TMZTABR1"),
                                    QStringLiteral("TMZZPOJ1"), QStringLiteral("TMZCEP01"), QStringLiteral("TMZOPP11")}));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
}

// The personnel book reaches the payslips through the same routine as the
// wage book, and its ledger card, 13th-salary list and confirmation of
// employment; its other payroll
// reports are still to come.
TEST(TiskyMezd, EachPrefixOfThePersonnelBookReachesItsRoutine)
{
    const struct { const char* nazev; Rutina rutina; bool hotovo; } pripady[] = {
        {"TMZVYPL1", Rutina::VypListek, true},         {"TMZZALI1", Rutina::ZalohListina, true}, 
        {"TMZVYLI1", Rutina::VypListina, true},        {"TMZLIST1", Rutina::MzdList, true},
        {"TMZPZDP1", Rutina::PotvrzeniZP, true},      {"TMZPZAM1", Rutina::PotvrzeniZam, true},
        {"TMZPSLE1", Rutina::PrehledSlev, true},       {"TMZSEVL1", Rutina::SouhlasEVL, true},
        {"TMZ13PL1", Rutina::Vypocet13platu, true},    {"TMZMVYM1", Rutina::MzdoveVymery, true},
        // the wage book's own reports lead nowhere here
        {"TMZSOC01", Rutina::Zadna, true},             {"TMZSRA01", Rutina::Zadna, true},
        {"TMZPRAC1", Rutina::SeznamPracovniku, true},
    };
    const auto& personalistika = TiskMezd::PrefixyPersonalistiky();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(TiskMezd::RutinaSestavy(personalistika, QLatin1String(p.nazev)), p.rutina);
        EXPECT_EQ(TiskMezd::SestavaHotova(personalistika, QLatin1String(p.nazev)), p.hotovo);
    }
}

// The social-insurance overview needs the payroll parameter TYP to be a digit:
// otherwise the wage book's print hook refuses it with a message.
TEST(TiskyMezd, TheSocialInsuranceOverviewNeedsItsParameter)
{
    const QString zprava = QString::fromUtf8("Nejsou nastaveny parametry sociálního zabezpečení !");
    const struct { const char* typ; bool odmitnuto; } pripady[] = {
        {"X", true}, {"", true}, {" ", true}, {"-", true}, {"0", false}, {"3", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.typ);
        EXPECT_EQ(TiskMezd::KontrolaParametruSocialnihoPojisteni(QLatin1String(p.typ)), p.odmitnuto ? zprava : QString());
    }

    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QString::fromUtf8("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    const QString predtim = TM001.TYP;
    for (const char* typ : {"X", "1"}) {
        SCOPED_TRACE(typ);
        program.odpovedi().clear();
        TM001.TYP = QLatin1String(typ);
        bool konec = false;
        f->PripravDataTisk(21, QStringLiteral("TMZSOC01"), konec);
        EXPECT_TRUE(konec);
        EXPECT_EQ(program.odpovedi().texts(), QString::fromLatin1(typ) == QLatin1String("X") ? QStringList{zprava} : QStringList{});
    }
    TM001.TYP = predtim;
}

// Which routine a report name of the wage book reaches, and that a report
// whose routine is still to come is left out of the book's print list.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include "payroll/formm12.h"
#include "payroll/tiskmezd.h"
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
        {"TMZZALI1", Rutina::ZalohListina, false}, {"TMZVYLI1", Rutina::VypListina, false},
        {"TMZZDR01", Rutina::Zdravotni, false},    {"TMZSOC01", Rutina::Socialni, false},
        {"TMZDUCH1", Rutina::DuchSpor, true},      {"TMZCEP01", Rutina::Rozbory, false},
        {"TMZOPP61", Rutina::OperPrehl, false},    {"TMZTABR1", Rutina::TabRozbor, false},
        {"TMZSRA03", Rutina::Srazky, true},        {"TMZZPOJ1", Rutina::ZakPojOdp, false},
        {"TMZKONT1", Rutina::KontSest, false},     {"TMZDAN01", Rutina::Zadna, true},
        {"TMZVYP", Rutina::Zadna, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(TiskMezd::RutinaSestavy(QLatin1String(p.nazev)), p.rutina);
        EXPECT_EQ(TiskMezd::SestavaHotova(QLatin1String(p.nazev)), p.hotovo);
    }
}

// An installation whose print list names the advance list (its routine still
// to come) is offered only the reports that are built.
TEST(TiskyMezd, AReportStillToComeIsNotOfferedInThePrintList)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    testsupport::proved(DataModule1->pFIBDBSys,
                        QStringLiteral("insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('M030', 2, 'TMZZALI1', 'Zálohová listina')"));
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
    EXPECT_EQ(nabidka, (QStringList{QStringLiteral("TMZVYPL1"), QStringLiteral("TMZSRA01"), QStringLiteral("TMZDUCH1")}));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
}

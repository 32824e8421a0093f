// A user's correction password on a fresh installation: stored by its salted hash,
// taken whole into the login context at the next login, and the correction
// dialog lets the right typed password pass and refuses a wrong one.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhdy.h"
#include "shared/startup/hesla.h"
#include "shared/text/sluzby.h"
#include "shell/formhd1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

TEST(UzivatelHesloOprav, TheStoredDigestReachesTheLoginAndOnlyTheRightPasswordPasses)
{
    testsupport::UzivatelskyProgram program;
    db::Database& sys = program.instalace().dm().pFIBDBSys;
    UlozHesloOprav(sys, 0, QStringLiteral("Oprava-12"));
    const QString ulozene = testsupport::hodnota(sys, QStringLiteral("select HESLOF9 from H011 where CU = 0"));
    EXPECT_TRUE(JeSoleneHeslo(ulozene)) << ulozene.toStdString();
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("oprava-12"), ulozene));
    {
        testsupport::ModalniSkript prihlaseni;
        prihlaseni.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormHD1*>(w);
            ASSERT_TRUE(d);
            testsupport::napisAOdesli(d->EditHeslo, QStringLiteral("pelmik"));
        });
        ASSERT_TRUE(program.menu({QStringLiteral("Správce"), QStringLiteral("Změna uživatele")}));
    }
    ASSERT_EQ(TH002.CU, 0);
    EXPECT_EQ(TH002.HesloF9.str(), ulozene) << "the whole hash, not cut short";

    struct Pripad {
        const char* napsano;
        int vysledek;
    } pripady[] = {{"oprava-12", 21}, {"oprava-1", 1}, {"Oprava-12x", 1}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.napsano);
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHDY*>(w);
            ASSERT_TRUE(d);
            testsupport::napisAOdesli(d->EditHeslo, QString::fromUtf8(p.napsano));
        });
        EXPECT_EQ(KontrolaHeslaOpravy(TH002.HesloF9), p.vysledek);
    }
}

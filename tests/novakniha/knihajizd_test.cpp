// A book added in its own folder: registered before the start-up, it gets its
// menu item, opens from it on a fresh installation, is held as the open window
// of its class, comes back to the front when asked again, and goes when closed.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include "knihajizd.h"
#include "books/popisknihy.h"
#include "books/pravidlaknih.h"
#include "books/seznamknihy.h"
#include "shared/context/seznamoken.h"
#include "shared/startup/formh02.h"
#include "shared/startup/formh02_knihy.h"
#include "shell/formh01.h"
#include "support/pripojeni.h"

namespace {

using testsupport::proved;
using zkousky::TFormKJ01;

struct NovaKniha : testsupport::PripojenaInstalace {
    // Before the fixture's program starts and builds its menu.
    static void SetUpTestSuite() { zkousky::RegistrujKnihuJizd(); }

    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        proved(datDb(), "create table KJ01 (CISLO integer not null primary key, CIL varchar(40))");
        for (int i = 1; i <= 9; ++i)
            proved(datDb(), QStringLiteral("insert into KJ01 values (%1, 'Cíl %1')").arg(i));
        proved(sysDb(), "insert into HCQ1 (TABULKA, KODNAZ, DOTAZ, PODMINKA, TRIDENI, KLIC1A, POPIS, PORADI)"
                        " values ('KJ01', '', 'select * from KJ01', '', 'CISLO', 'CISLO', 'Kniha jízd', 1)");
        for (const char* kod : {"F2", "F9", "FX", "F6"})
            proved(sysDb(), QStringLiteral("insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, 'KJ01', '%1', 'A')")
                                .arg(QLatin1String(kod)));
        inst.h02().NactiVzorPrav();
        inst.h02().NactiPravaUziv();
    }
    void TearDown() override
    {
        delete OtevreneOkno<TFormKJ01>();
        PripojenaInstalace::TearDown();
    }
    TFormH01& h01() { return inst.h01(); }
    QStringList polozkyOkna()
    {
        QStringList r;
        for (QAction* a : h01().mnuOkno()->actions())
            if (!a->isSeparator()) r << a->text();
        return r;
    }
};

} // namespace

TEST_F(NovaKniha, ItsDescriptorGivesTheMenuItemTheOpenerAndTheRules)
{
    const TPopisKnihy* p = PopisKnihy("TFormKJ01");
    ASSERT_TRUE(p);
    EXPECT_EQ(PopisKnihyPrikazu("mnuKalendar"), p);
    EXPECT_EQ(p->tabulka, "KJ01");
    EXPECT_TRUE(PrikazyKnih().contains("mnuKalendar"));
    EXPECT_TRUE(JeKnihaRegistrovana("TFormKJ01"));
    ASSERT_TRUE(PravidlaKnihy("KJ01"));
    EXPECT_EQ(PravidlaKnihy("KJ01")->obnov, "SELECT * FROM KJ01 WHERE (CISLO = :OLD_CISLO)");
    EXPECT_GE(zkousky::dalsichPravidel, 1);
    // The shell's item of the book runs it; the items of books nobody describes stay disabled.
    EXPECT_TRUE(h01().polozkaMenu("mnuKalendar")->isEnabled());
    EXPECT_FALSE(h01().polozkaMenu("mnuUkoly")->isEnabled());
}

TEST_F(NovaKniha, OpensFromTheMenuOnceComesToTheFrontAgainAndGoesWhenClosed)
{
    const int predtim = PocetOken;
    ASSERT_TRUE(h01().SpustPolozku("mnuKalendar"));
    QPointer<TFormKJ01> k = OtevreneOkno<TFormKJ01>();
    ASSERT_TRUE(k);
    EXPECT_EQ(PocetOken, predtim + 1);
    const int pozice = PoziceOkna("FormKJ01");
    ASSERT_GT(pozice, 0);
    EXPECT_EQ(SeznamOken[pozice].Titulek, "Kniha jízd");
    EXPECT_EQ(SeznamOken[pozice].Poradi, 1);
    EXPECT_TRUE(polozkyOkna().join('|').contains("Kniha jízd"));
    EXPECT_EQ(h01().plocha()->currentWidget(), k.data());
    // The base made it with the rules its descriptor registered.
    EXPECT_EQ(k->Q1obnov, "SELECT * FROM KJ01 WHERE (CISLO = :OLD_CISLO)");

    // Another window in front; the menu item brings the same book back, made once.
    QPointer<OknoModulu> jine = new OknoModulu(PlochaOken());
    jine->setObjectName("FormJine");
    RegistrujOkno(jine, "Jiné okno");
    EXPECT_EQ(SeznamOken[PoziceOkna("FormKJ01")].Poradi, 2);
    ASSERT_TRUE(h01().SpustPolozku("mnuKalendar"));
    EXPECT_EQ(OtevreneOkno<TFormKJ01>(), k.data());
    EXPECT_EQ(PocetOken, predtim + 2);
    EXPECT_EQ(SeznamOken[PoziceOkna("FormKJ01")].Poradi, 1);
    EXPECT_EQ(h01().plocha()->currentWidget(), k.data());

    // Opened by its class on a key (as a jump from a row does): the same book, on that row.
    ASSERT_TRUE(OtevriKnihuTridy("TFormKJ01", "Kniha jízd", "7"));
    EXPECT_EQ(OtevreneOkno<TFormKJ01>(), k.data());
    EXPECT_EQ(k->klic1v(), "7");

    // Closed: out of the list and of the open windows; the item makes a new one.
    k->btnZavritClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(k);
    EXPECT_FALSE(OtevreneOkno<TFormKJ01>());
    EXPECT_EQ(PoziceOkna("FormKJ01"), 0);
    EXPECT_FALSE(polozkyOkna().join('|').contains("Kniha jízd"));
    EXPECT_EQ(SeznamOken[PoziceOkna("FormJine")].Poradi, 1);
    ASSERT_TRUE(h01().SpustPolozku("mnuKalendar"));
    ASSERT_TRUE(OtevreneOkno<TFormKJ01>());
    EXPECT_EQ(SeznamOken[PoziceOkna("FormKJ01")].Poradi, 1);
    delete jine.data();
    EXPECT_EQ(PoziceOkna("FormJine"), 0);
}

// A descriptor registered again replaces the earlier one in its place; taken
// away, its class opens nothing any more while its table keeps its rules.
TEST(PopisyKnih, RegisteringAgainReplacesInPlaceAndTakingAwayEndsTheOpener)
{
    QStringList otevreno;
    const auto popis = [&otevreno](const char* titulek, const char* obnov) {
        return TPopisKnihy{.trida = "TFormXY01",
                           .tabulka = "XY01",
                           .prikaz = "mnuUkoly",
                           .titulek = QString::fromUtf8(titulek),
                           .otevri = [&otevreno](const QString& t, const QString& k1, const QString&,
                                                 const QString&) { otevreno << t + "/" + k1; },
                           .pravidla = {{"XY01", {.obnov = QString::fromLatin1(obnov)}}}};
    };
    RegistrujPopisKnihy(popis("Cesty", "A"));
    const int poradi = int(PrikazyKnih().indexOf("mnuUkoly"));
    RegistrujPopisKnihy(popis("Pracovní cesty", "B"));
    EXPECT_EQ(int(PrikazyKnih().indexOf("mnuUkoly")), poradi);
    EXPECT_EQ(PrikazyKnih().count("mnuUkoly"), 1);
    EXPECT_EQ(PravidlaKnihy("XY01")->obnov, "B");

    EXPECT_TRUE(SpustPrikazKnihy("mnuUkoly"));
    EXPECT_TRUE(OtevriKnihuTridy("TFormXY01", "Z řádku", "5"));
    EXPECT_EQ(otevreno, QStringList({"Pracovní cesty/", "Z řádku/5"}));

    OdeberPopisKnihy("TFormXY01");
    EXPECT_FALSE(PopisKnihy("TFormXY01"));
    EXPECT_FALSE(PrikazyKnih().contains("mnuUkoly"));
    EXPECT_FALSE(SpustPrikazKnihy("mnuUkoly"));
    EXPECT_FALSE(OtevriKnihuTridy("TFormXY01", "Z řádku", "5"));
    EXPECT_EQ(otevreno.size(), 2);
    ASSERT_TRUE(PravidlaKnihy("XY01"));
    ZrusKnihu("XY01");
}

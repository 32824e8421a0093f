// Requisitions of production departments invoiced as received orders: the
// movement type of the requisition and of its lines, the warehouses of the
// issue, the quantities a picking list leaves to issue, and the fill of a
// requisition in the correction window.
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"
#include "stock/pohyb/zadanky.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace zadanky_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace stock::pohyb;

Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }

TEST(Zadanky, TheRequisitionsPurposeOrItsLinesGiveTheMovementType)
{
    struct Pripad {
        const char *zkratka, *firDp, *popisVP;
        int64_t zakazka;
        bool vydejniMisto, jedna;
        const char* dp;
    };
    for (const Pripad& c : {Pripad{"D", "", "", 0, false, true, "71"}, Pripad{"I", "", "", 0, false, true, "70"},
                            Pripad{"R", "60", "", 0, false, true, "64"}, Pripad{"R", "64", "", 0, false, true, ""},
                            Pripad{"N", "", "", 0, false, true, "66"}, Pripad{"P", "", "", 0, false, true, "65"},
                            Pripad{"D", "", "", 0, true, true, "81"}, Pripad{"V", "", "pbm 12", 0, false, true, "58"},
                            Pripad{"V", "", "", 150, false, true, "63"}, Pripad{"V", "", "", 150, false, false, ""},
                            Pripad{"V", "", "", 200, false, true, ""}, Pripad{"V", "", "", 140, false, true, ""}}) {
        HlavaZadanky h;
        h.zkratka = QLatin1String(c.zkratka);
        h.firDp = QLatin1String(c.firDp);
        h.popisVP = QLatin1String(c.popisVP);
        h.zakazka = c.zakazka;
        h.vydejniMisto = c.vydejniMisto;
        h.jednaObjednavka = c.jedna;
        EXPECT_EQ(DpZadanky(h), QLatin1String(c.dp)) << c.zkratka << c.firDp << c.popisVP << c.zakazka;
    }
    struct Radek {
        const char *katSlev, *firDp, *popisVP;
        bool proZakazku;
        const char* dp;
    };
    for (const Radek& c : {Radek{"", "", "", false, "60"}, Radek{"65", "", "", false, "65"}, Radek{"65", "", "", true, "60"},
                           Radek{"60", "64", "", false, "64"}, Radek{"66", "64", "", false, "66"},
                           Radek{"65", "", "EQB-1", true, "58"}, Radek{"65", "", "etbu", false, "58"}})
        EXPECT_EQ(DpRadkuZadanky(QLatin1String(c.katSlev), QLatin1String(c.firDp), QLatin1String(c.popisVP), c.proZakazku),
                  QLatin1String(c.dp))
            << c.katSlev << c.firDp << c.popisVP;
}

TEST(Zadanky, TheWarehousesFollowTheTypeTheReturnAndTheItemKind)
{
    struct Pripad {
        const char* dp;
        int firSklad;
        bool navratka;
        const char* typ1;
        int sklad, pSkl, firSkladPo;
        int64_t zakazka;
    };
    for (const Pripad& c : {Pripad{"60", 5, false, "1", 1, 0, 5, 901}, Pripad{"81", 0, true, "3", 10, 7, 10, 0},
                            Pripad{"81", 0, true, "1", 4, 1, 4, 0}, Pripad{"81", 6, false, "3", 7, 10, 6, 0},
                            Pripad{"81", 6, false, "1", 1, 6, 6, 0}, Pripad{"81", 0, false, "1", 1, 4, 4, 0}}) {
        const SkladyZadanky s = SkladyProZadanku(QLatin1String(c.dp), c.firSklad, c.navratka, QLatin1String(c.typ1));
        EXPECT_EQ(s.sklad, c.sklad) << c.dp << c.firSklad << c.navratka << c.typ1;
        EXPECT_EQ(s.pSkl, c.pSkl) << c.dp << c.firSklad << c.navratka << c.typ1;
        EXPECT_EQ(s.firSklad, c.firSkladPo) << c.dp << c.firSklad << c.navratka << c.typ1;
        EXPECT_EQ(s.zakazka, c.zakazka) << c.dp;
    }
}

// A picking list cut from 10 to 6 gives two lines of 5 the quantities 5 and
// 1 on a requisition for a job; a general requisition (or an item covered by
// any delivery) takes the cut quantity as it stands; a line of nothing
// ordered takes what the user entered; a return is negative.
TEST(Zadanky, ThePickingListCutsTheLinesToWhatIsLeftToIssue)
{
    PolozkaVydeje v{kc("10"), kc("6"), Currency()};
    EXPECT_EQ(MnozstviZadanky(kc("5"), v, false, false), kc("5"));
    EXPECT_EQ(MnozstviZadanky(kc("5"), v, false, false), kc("1"));
    EXPECT_EQ(MnozstviZadanky(kc("5"), v, false, false), Currency());
    EXPECT_EQ(v.mnoz, kc("6"));
    PolozkaVydeje obecna{kc("10"), kc("6"), Currency()};
    EXPECT_EQ(MnozstviZadanky(kc("10"), obecna, true, false), kc("6"));
    PolozkaVydeje pokryta{kc("10"), kc("7"), Currency()};
    EXPECT_EQ(MnozstviZadanky(kc("10"), pokryta, false, true), kc("7"));
    PolozkaVydeje nezmenena{kc("10"), kc("10"), Currency()};
    EXPECT_EQ(MnozstviZadanky(kc("4"), nezmenena, true, false), kc("4")) << "an uncut list limits only";
    PolozkaVydeje nula{Currency(), kc("3"), Currency()};
    EXPECT_EQ(MnozstviZadanky(Currency(), nula, false, true), kc("3"));
    EXPECT_EQ(MnozstviNavratky(kc("5")), kc("-5"));
    EXPECT_EQ(MnozstviNavratky(kc("-5")), kc("-5"));
    EXPECT_FALSE(VyrobniVydejZapnut());
}

void zadanka(int cislo, const char* zkratka, const char* znak1)
{
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, ZKRATKA, ZNAK1) values (%1, 1, '2026-03-01', 'Lakovna', 'Lakovna', '%2', '%3')")
               .arg(cislo)
               .arg(QLatin1String(zkratka), QLatin1String(znak1)));
}

// Invoiced in the correction window: a requisition of purpose "D" issues on
// 71; a general one whose lines are of types 60 and 65 issues on 60, tells
// the user of the second issue and takes only the lines of 60.
void zadanky()
{
    for (const auto& [cislo, kat] : {std::pair{"MAT60", ""}, std::pair{"MAT65", "65"}})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, KATSLEV)"
                 " values ('%1', 'Materiál', 'ks', '1', '30', '1', '2', 10, 10, 12.1, '%2')")
                   .arg(QLatin1String(cislo), QLatin1String(kat)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) select 1, CISLO, NAZEV, MJ, 100, 1000, 10 from S010"));
    zadanka(301, "D", "");
    zadanka(302, "V", "");
    for (const auto& [obj, radek, cislo] : {std::tuple{301, 1, "MAT60"}, std::tuple{302, 1, "MAT60"}, std::tuple{302, 2, "MAT65"}})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD)"
                 " values (%1, %2, 1, '%3', 'Materiál', 'ks', 2, 0, 10, 12.1)")
                   .arg(obj)
                   .arg(radek)
                   .arg(QLatin1String(cislo)));
}

TEST(Zadanky, ARequisitionFillsTheIssueOfItsType)
{
    struct Pripad {
        int64_t obj;
        const char* dp;
        QStringList radky;
        bool zprava;
    };
    for (const Pripad& c : {Pripad{301, "71", {u("MAT60")}, false}, Pripad{302, "60", {u("MAT60")}, true}}) {
        UzivatelskyProgram p;
        TS001.ObjPVnitro = 9;
        zadanky();
        p.odpovedi().fallback = ui::Yes;
        TFormS21* o = OtevriFakturaciObjednavky(c.obj, 0, {});
        ASSERT_TRUE(o) << zpravy(p).toStdString();
        EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("DP")).trimmed(), QLatin1String(c.dp)) << c.obj;
        EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("SKLAD")).trimmed(), u("1"));
        EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("ZAKAZKA")).trimmed(), u("901"));
        QStringList s;
        for (o->pamet.S092.First(); !o->pamet.S092.Eof(); o->pamet.S092.Next())
            s << o->pamet.S092.TextPole(QStringLiteral("CISLO")).trimmed();
        EXPECT_EQ(s, c.radky) << c.obj << zpravy(p).toStdString();
        EXPECT_EQ(p.odpovedi().saw(u("Žádanka obsahuje materiál pro výdejku i převodku !\rBude proveden výdej materiálu na výdejku,\r"
                                     "Následně proveďte výdej na převodku !")),
                  c.zprava)
            << zpravy(p).toStdString();
        TS001.ObjPVnitro = 0;
    }
}

} // namespace zadanky_test

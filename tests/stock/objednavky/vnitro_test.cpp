// Internal orders between sites: the supplier orders addressed to a
// warehouse of this node become received orders, each in the warehouse it
// names, priced by the item's list at the rate of the item's VAT kind on the
// order's date, the supplier order stamped with the received order's number;
// the orders of another node, settled, undated or taken over are left; a
// second run finds nothing; a refused run takes nothing over.
#include <gtest/gtest.h>
#include "platform/ui.h"
#include "stock/objednavky/vnitroobjednavky.h"
#include "zapis_fixture.h"

namespace vnitro_test {

using namespace stock::objednavky;

QString u(const char* t) { return QString::fromUtf8(t); }

class VnitroTest : public zapis_test::ZapisObjednavkyTest {
protected:
    void SetUp() override
    {
        ZapisObjednavkyTest::SetUp();
        proved("update S010 set PCENA = 100, PCENAD = 121, TYPD = '2' where CISLO = 'A1'");
        proved("update S010 set PCENA = 50, PCENAD = 0, TYPD = '1' where CISLO = 'B2'");
        proved("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD) values ('C3', 'Kolík', 'ks', '0', 0, 20)");
        for (const char* s : {"(5, 'Sklad Brno', 3)", "(6, 'Sklad Praha', 3)", "(9, 'Sklad Ostrava', 4)"})
            proved(u("insert into SC04 (SKLAD, NAZEV, UZEL) values %1").arg(QLatin1String(s)));
        // 1 and 2 wait for this node; 3 is another node's; 4 taken over; 5 settled; 6 undated
        objednavka(1, "sklad BRNO", "'15.12.2026'", "null", "null");
        objednavka(2, "Sklad Praha", "'10.06.2023'", "null", "''");
        objednavka(3, "Sklad Ostrava", "'15.12.2026'", "null", "null");
        objednavka(4, "Sklad Brno", "'15.12.2026'", "null", "'260099'");
        objednavka(5, "Sklad Brno", "'15.12.2026'", "'14.12.2026'", "null");
        objednavka(6, "Sklad Brno", "null", "null", "null");
        radek(1, 1, "A1", "3");
        radek(1, 2, "B2", "2");
        radek(1, 3, "C3", "1");
        radek(1, 4, "ZZ", "1");
        radek(2, 1, "B2", "4");
    }
    void objednavka(int cislo, const char* komu, const char* datum, const char* vyrizeno, const char* cisloObj)
    {
        proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DODNAZEV1, DODULICE, DODMISTO, DODPSC, ZPUSPLATBY, "
                 "POZNAMKA, POZNAMKAI, DATVYRIZ, CISLOOBJ, MENA) values (%1, 2, %2, '%3', 'Pobočka Zlín', 'Tovární 4', "
                 "'Zlín', '76001', 'převodem', 'Do pátku', 'interní', %4, %5, 'EUR')")
                   .arg(cislo + 9100)
                   .arg(QLatin1String(datum), u(komu), QLatin1String(vyrizeno), QLatin1String(cisloObj)));
    }
    void radek(int cislo, int r, const char* polozka, const char* mnoz)
    {
        proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, POZNAMKA2, TERMINB) "
                 "values (%1, %2, 9, '%3', 'N-%3', 'P-%3', 'ks', %4, 'pozn %2', '22.12.2026')")
                   .arg(cislo + 9100)
                   .arg(r)
                   .arg(QLatin1String(polozka), QLatin1String(mnoz)));
    }
    int beh(bool hotovo = true)
    {
        auto v = std::make_shared<VysledekVnitro>();
        db::Transaction tr(dm.pFIBDBData);
        const TVysledekUkonu r = TProvadecUkonu(tr).Proved(UkonVnitroObjednavek(3, 4, 1, v), QStringLiteral("S041"));
        EXPECT_EQ(r.hotovo(), hotovo) << r.zprava.toStdString();
        return v->pocet;
    }
    int cekajici()
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        return PocetVnitroObjednavek(tr, 3);
    }
};

TEST_F(VnitroTest, TheOrdersForThisNodeBecomeReceivedOrdersOnce)
{
    EXPECT_EQ(cekajici(), 2);
    EXPECT_EQ(beh(), 2);
    EXPECT_EQ(radky("select h.CISLOOBJ, h.KNIHA, h.NAZEVDO, h.NAZEV1, h.ULICE, h.MISTO, h.PSC, h.DATUM, h.UZEL, h.CU, h.BP, "
                    "h.ZMENAPOL, h.TISKEXP, h.ZPUSPLATBY, h.POZNAMKA, coalesce(h.POZNAMKAI, '-'), h.MENA, "
                    "iif(o.CISLOOBJ = cast(h.EVIDCIS as varchar(20)), 'ano', 'ne') "
                    "from S041 h join S043 o on cast(o.EVIDCIS as varchar(20)) = h.CISLOOBJ order by h.CISLOOBJ"),
              (QStringList{u("9101|1|Sklad Ostrava|Pobočka Zlín|Tovární 4|Zlín|76001|15.12.2026|3|4|N|N|N|převodem|Do pátku|-|CZK|"
                             "ano"),
                           u("9102|1|Sklad Ostrava|Pobočka Zlín|Tovární 4|Zlín|76001|10.06.2023|3|4|N|N|N|převodem|Do pátku|-|CZK|"
                             "ano")}));
    // each order in the warehouse it names; the rates of the kinds on the order's date
    EXPECT_EQ(radky("select h.CISLOOBJ, r.RADEK, r.SKLAD, r.CISLO, r.NAZEV, r.POPIS, r.MNOZOBJ, r.MNOZDOD, r.PCENA, r.PCENAD, "
                    "r.SAZBADPH, r.POZNAMKA2, r.TERMINB from S042 r join S041 h on h.EVIDCIS = r.EVIDCIS "
                    "order by h.CISLOOBJ, r.RADEK"),
              (QStringList{u("9101|1|5|A1|N-A1|P-A1|3|0|100|121|21|pozn 1|22.12.2026"),
                           u("9101|2|5|B2|N-B2|P-B2|2|0|50|56|12|pozn 2|22.12.2026"),
                           u("9101|3|5|C3|N-C3|P-C3|1|0|20|20|0|pozn 3|22.12.2026"),
                           u("9101|4|5|ZZ|N-ZZ|P-ZZ|1|0|0|0|0|pozn 4|22.12.2026"),
                           u("9102|1|6|B2|N-B2|P-B2|4|0|50|57.5|15|pozn 1|22.12.2026")}));
    EXPECT_EQ(radky("select EVIDCIS, coalesce(CISLOOBJ, '-') from S043 where EVIDCIS > 9102 order by EVIDCIS"),
              (QStringList{u("9103|-"), u("9104|260099"), u("9105|-"), u("9106|-")}));
    EXPECT_EQ(hodnota("select count(*) from H016 where TYP = 'OP'"), "2");

    EXPECT_EQ(cekajici(), 0);
    EXPECT_EQ(beh(), 0);
    EXPECT_EQ(hodnota("select count(*) from S041"), "2");
    EXPECT_EQ(ZpravaVnitroObjednavek(0), u("Nebyly nalezeny žádné nové vnitropodnikové objednávky !"));
    EXPECT_EQ(ZpravaVnitroObjednavek(2), u("Byly zpracovány vnitropodnikové objednávky (2) !"));
}

// The series gives a number for the first order only: the run is refused
// whole, no supplier order stamped.
TEST_F(VnitroTest, ARefusedRunTakesNothingOver)
{
    proved(u("update H015 set MAXCISLO = coalesce(AKTCISLO, MINCISLO, 1) where TYPKNIHY = 'OP' and KOD = 1"));
    ui::Responder odpovedi;
    EXPECT_EQ(beh(false), 0);
    EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(hodnota("select count(*) from S043 where coalesce(CISLOOBJ, '') <> ''"), "1");
    EXPECT_EQ(cekajici(), 2);
}

// Another site's run takes an order over at the same time: while its
// stamp is not committed the run collides on it, once committed (here
// between this run's read and its stamp) the run sees it taken; either way
// nothing is taken over and the other run's number stands.
TEST_F(VnitroTest, ARunMeetingAnotherOnTheSameOrderTakesNothing)
{
    ui::Responder odpovedi;
    {
        db::Transaction jiny(dm.pFIBDBData);
        jiny.start();
        db::Query q(jiny, QStringLiteral("update S043 set CISLOOBJ = 'JINDE' where EVIDCIS = 9102"));
        q.ExecQuery();
        EXPECT_EQ(beh(false), 0);
        EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
        jiny.rollback();
    }
    proved("create trigger TEST_JINDE for S041 active after insert position 50 as begin "
           "update S043 set CISLOOBJ = 'JINDE' where cast(EVIDCIS as varchar(20)) = new.CISLOOBJ; end");
    EXPECT_EQ(beh(false), 0);
    EXPECT_EQ(nicZapsano(), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(hodnota("select count(*) from S043 where CISLOOBJ is not null and CISLOOBJ <> ''"), "1");
}

} // namespace vnitro_test

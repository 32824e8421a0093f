// Delivery routes: a new route takes its route code from the first taken-over
// document that has one; its write reserves the number of the "RB" series,
// inserts the route without ever replacing one, and puts the documents on it
// except those a correction holds; a failed write leaves nothing.
#include <gtest/gtest.h>
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/doklady/sestavovac.h"
#include "stock/karty/kontext.h"
#include "stock/knihadokladu/rozvozy.h"
#include "stock/knihadokladu/tiskknihy.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace rozvozy_test {

using namespace stock::doklady;
namespace rz = stock::rozvozy;

using knihadokladutest::K;

struct Rozvozy : knihadokladutest::FirmaDokladu {
    void SetUp() override
    {
        FirmaDokladu::SetUp();
        proved("delete from SC02");
        proved("insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('51', 'Prodej', 'PR', '0')");
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)");
        proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('A100', 'Šroub', 'ks', '1', '10')");
        proved("insert into HC11 (TRASA, NAZEV) values (5, 'Brno - jih')");
        // The series a fresh firm gets from the system's book types.
        proved("update or insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('RB', 1, 'Rozvoz', 20240001, 20249999, 20240001) matching (TYPKNIHY, KOD)");
    }

    // A sale of one line on route code `trasa`, written as the movement window writes it.
    void prodej(int64_t doklad, int64_t trasa)
    {
        TS003Rec s003;
        s003.Typ = "PR";
        s003.DanDokl = "0";
        db::Transaction tr(dm.pFIBDBData);
        PametDokladu p;
        DefinujPametDokladu(tr, p);
        stock::obejdiKarty(tr, true);
        p.S091.Append();
        p.S091.FieldByName("DOKLAD").setAsInteger(doklad);
        p.S091.FieldByName("DP").setAsString("51");
        p.S091.FieldByName("DATUM").setAsDate(QDate(2024, 3, 15));
        p.S091.FieldByName("NAZEVDO").setAsString(QStringLiteral("Železářství Novák"));
        p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
        p.S091.FieldByName("MENA").setAsString("CZK");
        p.S091.FieldByName("SKLAD").setAsInteger(1);
        p.S091.FieldByName("TRASA").setAsInteger(trasa);
        p.S091.Post();
        p.S092.Append();
        p.S092.FieldByName("SKLAD").setAsInteger(1);
        p.S092.FieldByName("CISLO").setAsString("A100");
        p.S092.FieldByName("NAZEV").setAsString(QStringLiteral("Šroub"));
        p.S092.FieldByName("MJ").setAsString("ks");
        p.S092.FieldByName("DRUH").setAsString("1");
        p.S092.FieldByName("MNOZ").setAsCurrency(K("2"));
        p.S092.FieldByName("CENA").setAsCurrency(K("50"));
        p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
        p.S092.Post();
        SestavovacDokladu(tr, p, s003, OknoDokladu{}).Zapis();
        tr.commit();
    }

    rz::ZapisRozvozu zapis(const rz::Rozvoz& r, const QList<int64_t>& doklady)
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        const rz::ZapisRozvozu v = rz::ZapisRozvoz(tr, r, doklady);
        tr.commit();
        return v;
    }

    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
};

// Two marked documents of route codes 0 and 5 make route code 5 whichever
// comes first; the number shown is a peek, the number written is reserved,
// and both documents carry it.
TEST_F(Rozvozy, TwoMarkedDocumentsMakeARouteOfTheCodeOneOfThemHas)
{
    prodej(1001, 0);
    prodej(1002, 5);
    prodej(1003, 7);
    rz::Rozvoz r = rz::NovyRozvoz();
    EXPECT_EQ(r.rozvoz, 20240001);
    EXPECT_EQ(r.kniha, 1);
    EXPECT_EQ(r.cu, 5);
    EXPECT_EQ(r.datum, programtime::today());
    EXPECT_EQ(rz::NovyRozvoz().rozvoz, 20240001) << "a peek reserves nothing";
    MemTable prevzate;
    rz::PrevezmiDoklady({1001, 1002, 1003}, r, prevzate);
    EXPECT_EQ(prevzate.RecordCount(), 3);
    EXPECT_EQ(r.trasa, 5) << "the first code found, a later one does not replace it";
    EXPECT_EQ(r.nazevTrasy, QStringLiteral("Brno - jih"));

    r.cisD = 3;
    r.jmeno = QStringLiteral("Jan Dvořák");
    r.spz = QStringLiteral("1B2 3456");
    r.poznamka = QStringLiteral("Ráno 'brzy' \"hned\"");
    const rz::ZapisRozvozu v = zapis(r, {1001, 1002});
    EXPECT_EQ(v.rozvoz, 20240001);
    EXPECT_EQ(v.zapsane, (QList<int64_t>{1001, 1002}));
    EXPECT_TRUE(v.vynechane.isEmpty());
    EXPECT_EQ(radky("select KNIHA, ROZVOZ, TRASA, CISD, JMENO, SPZ, POZNAMKA, CU from S052"),
              QStringList{QStringLiteral("1|20240001|5|3|Jan Dvořák|1B2 3456|Ráno 'brzy' \"hned\"|5")});
    EXPECT_EQ(radky("select DOKLAD, ROZVOZ, BH from S021 order by DOKLAD"),
              (QStringList{"1001|20240001|A", "1002|20240001|A", "1003||N"}));
    EXPECT_EQ(radky("select count(*) from H016 where TYP = 'RB' and CISDOK = 20240001"), QStringList{"1"});
    EXPECT_EQ(rz::NovyRozvoz().rozvoz, 20240002);

    // The route reads back with its names.
    const rz::Rozvoz zpet = rz::NactiRozvoz(20240001);
    EXPECT_EQ(zpet.trasa, 5);
    EXPECT_EQ(zpet.nazevTrasy, QStringLiteral("Brno - jih"));
    MemTable doklady;
    rz::NactiDokladyRozvozu(20240001, doklady);
    EXPECT_EQ(doklady.RecordCount(), 2);

    // The route sheet lists its documents; the loading summary sums their items.
    MemTable list;
    ASSERT_TRUE(stock::tiskknihy::NactiTiskRozvozu(20240001, true, list));
    EXPECT_EQ(list.RecordCount(), 2);
    MemTable nakladka;
    ASSERT_TRUE(stock::tiskknihy::NactiTiskRozvozu(20240001, false, nakladka));
    ASSERT_EQ(nakladka.RecordCount(), 1);
    EXPECT_EQ(nakladka.FieldByName(QStringLiteral("CISLO")).AsString().trimmed(), QStringLiteral("A100"));
    EXPECT_EQ(nakladka.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), K("4"));
    MemTable prazdny;
    EXPECT_FALSE(stock::tiskknihy::NactiTiskRozvozu(20249999, true, prazdny));
}

// Without documents only the route is written.
TEST_F(Rozvozy, ARouteWithoutDocumentsWritesOnlyItsRow)
{
    prodej(1001, 0);
    rz::Rozvoz r = rz::NovyRozvoz();
    MemTable prevzate;
    rz::PrevezmiDoklady({}, r, prevzate);
    EXPECT_EQ(prevzate.RecordCount(), 0);
    EXPECT_EQ(r.trasa, 0);
    const rz::ZapisRozvozu v = zapis(r, {});
    EXPECT_EQ(radky("select ROZVOZ, TRASA from S052"), QStringList{"20240001|0"});
    EXPECT_EQ(radky("select ROZVOZ, BH from S021"), QStringList{"|N"});
    EXPECT_TRUE(v.zapsane.isEmpty());
}

// A route already holding the series' next number stays as it is and the new
// route takes the following one; a document a correction holds (its route
// is the correcting user's block) stays out of the route; a document on an
// earlier route moves to the new one. Book 2 numbers in its own series.
TEST_F(Rozvozy, TheWriteNeverReplacesARouteNorTakesADocumentACorrectionHolds)
{
    prodej(1001, 0);
    prodej(1002, 0);
    prodej(1003, 0);
    prodej(1004, 0);
    proved("insert into S052 (KNIHA, ROZVOZ, JMENO) values (1, 20240001, 'Starý')");
    proved("insert into S021Z (DOKLAD, CU, UZEL) values (1004, 8, 1)");   // user 8 has just taken it
    proved("update S021 set ROZVOZ = 1007 where DOKLAD = 1002");   // user 7 corrects it
    proved("update S021 set ROZVOZ = 20240001 where DOKLAD = 1003");
    rz::Rozvoz r = rz::NovyRozvoz();
    const rz::ZapisRozvozu v = zapis(r, {1001, 1002, 1003, 1004});
    EXPECT_EQ(v.rozvoz, 20240002);
    EXPECT_EQ(v.zapsane, (QList<int64_t>{1001, 1003}));
    EXPECT_EQ(v.vynechane, (QList<int64_t>{1002, 1004}));
    EXPECT_EQ(radky("select ROZVOZ, JMENO from S052 order by ROZVOZ"), (QStringList{"20240001|Starý", "20240002|"}));
    EXPECT_EQ(radky("select DOKLAD, ROZVOZ from S021 order by DOKLAD"),
              (QStringList{"1001|20240002", "1002|1007", "1003|20240002", "1004|"}));

    proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
           " values ('RB', 2, 'Rozvoz 2', 20245001, 20245999, 20245001)");
    rz::Rozvoz r2 = rz::NovyRozvoz();
    r2.kniha = 2;
    EXPECT_EQ(zapis(r2, {}).rozvoz, 20245001);
    EXPECT_EQ(radky("select KNIHA from S052 where ROZVOZ = 20245001"), QStringList{"2"});
}

// A series that gives no number refuses the write; a failing statement
// leaves neither the route nor a document changed once rolled back.
TEST_F(Rozvozy, AFailedWriteLeavesNothing)
{
    prodej(1001, 0);
    rz::Rozvoz r = rz::NovyRozvoz();
    r.kniha = 9;   // no such series
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        EXPECT_ANY_THROW(rz::ZapisRozvoz(tr, r, {1001}));
        tr.rollback();
    }
    proved("create exception S052_TEST 'route refused'");
    proved("create trigger S021_ROZVOZ_T for S021 before update as begin "
           "if (NEW.ROZVOZ is distinct from OLD.ROZVOZ) then exception S052_TEST; end");
    r.kniha = 1;
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        EXPECT_THROW(rz::ZapisRozvoz(tr, r, {1001}), db::DbError);
        tr.rollback();
    }
    EXPECT_EQ(radky("select count(*) from S052"), QStringList{"0"});
    EXPECT_EQ(radky("select ROZVOZ, BH from S021"), QStringList{"|N"});
}

} // namespace rozvozy_test

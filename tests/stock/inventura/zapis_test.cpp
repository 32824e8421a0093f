// The inventory's reads and write against a firm database: the list from the
// cards (marked cards read in bound batches), one open full inventory per
// warehouse held by the count and by the database's key when two
// workstations write at once, and the fill from inventory documents.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "stock/inventura/inventura.h"
#include "stock/inventura/uzaverkainventury.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace inv = stock::inventura;

namespace zapis_test {

QString T(const char* t) { return QString::fromUtf8(t); }
db::Database& firma() { return DataModule1->pFIBDBData; }
QStringList radky(const QString& sql) { return testsupport::radky(firma(), sql); }

void karta(db::Transaction& tr, const QString& cislo, int zustSkut)
{
    db::Query p(tr, QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, SK, DRUH, TYPD) values (:C, :C, 'ks', '01', '1', '2')"));
    p.ParamByName(QStringLiteral("C")).setString(cislo);
    p.ExecQuery();
    db::Query k(tr, QStringLiteral("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, :C, :C, 'ks', :Z)"));
    k.ParamByName(QStringLiteral("C")).setString(cislo);
    k.ParamByName(QStringLiteral("Z")).setInteger(zustSkut);
    k.ExecQuery();
}

inv::HlavaInventury hlava(bool oznacene = false)
{
    inv::HlavaInventury h;
    h.Sklad = 1;
    h.NazevSkladu = T("Hlavní sklad");
    h.Datum = programtime::today();
    h.OznKarty = oznacene;
    if (oznacene) h.SeznamKaret = {QStringLiteral("1++A")};
    return h;
}

TEST(ZapisInventury, MarkedCardsAreReadInBatchesOfAThousandBoundNumbers)
{
    testsupport::UzivatelskyProgram p;
    QStringList oznacene;
    {
        db::Transaction tr(firma());
        tr.start();
        for (int i = 0; i < 2600; ++i) {
            const QString c = QStringLiteral("K'%1").arg(i, 4, 10, QLatin1Char('0'));
            karta(tr, c, i % 7);
            if (i < 2500) oznacene << QStringLiteral("1++") + c;
        }
        tr.commit();
    }
    db::Transaction tr(firma(), db::Transaction::ReadOnly);
    tr.start();
    std::vector<inv::RadekInventury> v;
    const inv::VysledekSeznamu s = inv::NaplnSeznam(tr, 1, oznacene, true, {}, v);
    EXPECT_EQ(s.dotazu, 3);
    ASSERT_EQ(v.size(), 2500u);
    EXPECT_EQ(v.front().Cislo, QStringLiteral("K'0000"));
    EXPECT_EQ(v[13].Stav, Currency::fromInt(6));   // preset from the actual balance
    // a refresh keeps what was counted and presets only lines never counted
    v[13].Stav = Currency::fromInt(100);
    v[13].DatumZmeny = programtime::now();
    v[14].Stav = Currency::fromInt(100);
    inv::NaplnSeznam(tr, 1, oznacene, true, {}, v);
    EXPECT_EQ(v.size(), 2500u);
    EXPECT_EQ(v[13].Stav, Currency::fromInt(100));
    EXPECT_EQ(v[14].Stav, Currency::fromInt(0));
    tr.rollback();
}

TEST(ZapisInventury, TwoWorkstationsAtOnceLeaveOneOpenInventory)
{
    testsupport::UzivatelskyProgram p;
    std::vector<inv::RadekInventury> v(1);
    v[0].Sklad = 1;
    v[0].Cislo = QStringLiteral("A");
    db::Database druha;
    druha.connect({}, firma().path(), testsupport::dbUser(), testsupport::dbPassword());
    NastavCekaniNaCislo(300);

    db::Transaction tr1(firma());
    tr1.start();
    TTransakceKnihy t1{tr1};
    inv::HlavaInventury h1 = hlava();
    inv::ZapisInventury(t1, h1, v, true, 1, programtime::now());
    EXPECT_GT(h1.CisloInv, 0);
    // the second workstation writes while the first has not committed: refused
    {
        db::Transaction tr2(druha);
        tr2.start();
        TTransakceKnihy t2{tr2};
        inv::HlavaInventury h2 = hlava();
        EXPECT_ANY_THROW(inv::ZapisInventury(t2, h2, v, true, 1, programtime::now()));
        tr2.rollback();
    }
    tr1.commit();
    // after the first committed: refused by the count with the user's message
    {
        db::Transaction tr2(druha);
        tr2.start();
        TTransakceKnihy t2{tr2};
        inv::HlavaInventury h2 = hlava();
        try {
            inv::ZapisInventury(t2, h2, v, true, 1, programtime::now());
            ADD_FAILURE() << "written";
        } catch (const TOdmitnutiUkonu& e) {
            EXPECT_EQ(e.zprava, T("Na skladě 1 již je inventurní seznam otevřený !"));
        }
        // a writer that skips the count meets the database's key
        db::Query q(tr2, QStringLiteral("insert into S371 (CISLOINV, SKLAD, OZNKARTY) values (999, 1, 'N')"));
        EXPECT_THROW(q.ExecQuery(), db::DbError);
        // an inventory of marked cards never blocks
        inv::HlavaInventury h3 = hlava(true);
        EXPECT_NO_THROW(inv::ZapisInventury(t2, h3, v, true, 1, programtime::now()));
        tr2.commit();
    }
    NastavCekaniNaCislo(10000);
    druha.disconnect();
    EXPECT_EQ(radky(QStringLiteral("select OZNKARTY, count(*) from S371 where DATUMUZAV is null group by OZNKARTY")),
              (QStringList{QStringLiteral("A|1"), QStringLiteral("N|1")}));
    // a cancelled inventory frees the warehouse
    {
        db::Transaction tr(firma());
        tr.start();
        TTransakceKnihy t{tr};
        inv::StornoInventury(t, h1.CisloInv);
        EXPECT_THROW(inv::StornoInventury(t, h1.CisloInv), TOdmitnutiUkonu);
        inv::HlavaInventury h4 = hlava();
        EXPECT_NO_THROW(inv::ZapisInventury(t, h4, v, true, 1, programtime::now()));
        tr.commit();
    }
    EXPECT_EQ(radky(QStringLiteral("select NAZEVSKLADU from S371 where CISLOINV = %1").arg(h1.CisloInv)),
              QStringList{T("*STORNO* Hlavní sklad")});
}

// An item received into warehouse 1 through a receipt line (the card follows it).
void prijem(db::Transaction& tr, int64_t doklad, const QString& cislo, int mnoz, int cena)
{
    karta(tr, cislo, 0);
    db::Query h(tr, QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM) values (:D, '11', 'NA', CURRENT_DATE)"));
    h.ParamByName(QStringLiteral("D")).setInteger(doklad);
    h.ExecQuery();
    db::Query r(tr, QStringLiteral("insert into S022 (DOKLAD, RADEK, DP, TYPDP, DRUHDP, DATUM, SKLAD, CISLO, MJ, SK, MNOZ, CENA,"
                                   " KC, BS, BZ, DRUH) values (:D, 1, '11', 'NA', 1, CURRENT_DATE, 1, :C, 'ks', '01', :M, :K,"
                                   " :M * :K, 'N', 'A', '1')"));
    r.ParamByName(QStringLiteral("D")).setInteger(doklad);
    r.ParamByName(QStringLiteral("C")).setString(cislo);
    r.ParamByName(QStringLiteral("M")).setInteger(mnoz);
    r.ParamByName(QStringLiteral("K")).setInteger(cena);
    r.ExecQuery();
}

// Without a surplus type every difference goes into one document of the
// shortage type, an issue: shortages as positive quantities, surpluses as
// negative ones; its number in DOKLAD71, DOKLAD31 0.
TEST(UzaverkaInventury, WithoutASurplusTypeOneShortageDocumentTakesEveryDifference)
{
    testsupport::UzivatelskyProgram p;
    db::Transaction tr(firma());
    tr.start();
    prijem(tr, 900001, QStringLiteral("A100"), 10, 100);
    prijem(tr, 900002, QStringLiteral("B200"), 5, 20);
    std::vector<inv::RadekInventury> v;
    inv::NaplnSeznam(tr, 1, {}, false, {}, v);
    ASSERT_EQ(v.size(), 2u);
    v[0].Stav = Currency::fromInt(8);
    v[1].Stav = Currency::fromInt(6);
    for (auto& r : v) r.DatumZmeny = programtime::now();
    inv::HlavaInventury h = hlava();
    inv::VypocetRozdilu(v, h.soucty, false, QDateTime(QDate(programtime::today().year(), 1, 1), QTime()));
    TTransakceKnihy t{tr};
    inv::ZapisInventury(t, h, v, true, 1, programtime::now());
    inv::ZadaniUzaverky z;
    z.datum = programtime::today();
    z.dp71 = QStringLiteral("71");
    z.cu = 1;
    const inv::VysledekUzaverky u = inv::UzavritInventuru(t, h, v, z);
    EXPECT_EQ(u.doklad31, 0);
    EXPECT_GT(u.doklad71, 0);
    // a closed inventory is not closed twice
    EXPECT_THROW(inv::UzavritInventuru(t, h, v, z), TOdmitnutiUkonu);
    tr.commit();
    EXPECT_EQ(radky(QStringLiteral("select B.CISLO, B.DRUHDP, B.MNOZ, B.KC from S022 B where B.DOKLAD = %1 order by B.RADEK")
                        .arg(u.doklad71)),
              (QStringList{QStringLiteral("A100|2|2|200"), QStringLiteral("B200|2|-1|-20")}));
    EXPECT_EQ(radky(QStringLiteral("select DOKLAD31, DOKLAD71 - %1, DP71 from S371").arg(u.doklad71)),
              QStringList{QStringLiteral("0|0|71")});
    EXPECT_EQ(radky(QStringLiteral("select CISLO, ZUST, KZUST from S011 order by CISLO")),
              (QStringList{QStringLiteral("A100|8|800"), QStringLiteral("B200|6|120")}));
}


// Two workstations close the same inventory at once: the second, reaching
// the inventory while the first holds it uncommitted, and again after the
// first committed, is told it was closed meanwhile and writes nothing; the
// cards take the differences once.
TEST(UzaverkaInventury, TwoWorkstationsClosingAtOnceCloseItOnce)
{
    testsupport::UzivatelskyProgram p;
    std::vector<inv::RadekInventury> v;
    inv::HlavaInventury h = hlava();
    {
        db::Transaction tr(firma());
        tr.start();
        prijem(tr, 900001, QStringLiteral("A100"), 10, 100);
        inv::NaplnSeznam(tr, 1, {}, false, {}, v);
        ASSERT_EQ(v.size(), 1u);
        v[0].Stav = Currency::fromInt(12);
        v[0].DatumZmeny = programtime::now();
        inv::VypocetRozdilu(v, h.soucty, false, QDateTime(QDate(programtime::today().year(), 1, 1), QTime()));
        TTransakceKnihy t{tr};
        inv::ZapisInventury(t, h, v, true, 1, programtime::now());
        tr.commit();
    }
    inv::ZadaniUzaverky z;
    z.datum = programtime::today();
    z.dp31 = QStringLiteral("31");
    z.dp71 = QStringLiteral("71");
    z.cu = 1;
    db::Database druha;
    druha.connect({}, firma().path(), testsupport::dbUser(), testsupport::dbPassword());
    const QString zprava = inv::ZpravaUzavrenoJinde(h.CisloInv);
    const auto druhaUzavira = [&] {
        db::Transaction t2(druha);
        t2.start();
        TTransakceKnihy b{t2};
        try {
            inv::UzavritInventuru(b, h, v, z);
            ADD_FAILURE() << "closed a second time";
        } catch (const TOdmitnutiUkonu& e) {
            EXPECT_EQ(e.zprava, zprava);
        }
        t2.rollback();
    };
    db::Transaction t1(firma());
    t1.start();
    TTransakceKnihy a{t1};
    const inv::VysledekUzaverky u = inv::UzavritInventuru(a, h, v, z);
    EXPECT_GT(u.doklad31, 0);
    druhaUzavira();
    t1.commit();
    druhaUzavira();
    EXPECT_EQ(radky(QStringLiteral("select count(*) from S021 where OBJEDNAVKA starting with 'Inv.'")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(radky(QStringLiteral("select ZUST from S011 where CISLO = 'A100'")), QStringList{QStringLiteral("12")});
}

}   // namespace zapis_test

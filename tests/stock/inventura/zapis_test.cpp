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
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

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
    h.Datum = QDate::currentDate();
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
    v[13].DatumZmeny = QDateTime::currentDateTime();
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
    inv::ZapisInventury(t1, h1, v, true, 1, QDateTime::currentDateTime());
    EXPECT_GT(h1.CisloInv, 0);
    // the second workstation writes while the first has not committed: refused
    {
        db::Transaction tr2(druha);
        tr2.start();
        TTransakceKnihy t2{tr2};
        inv::HlavaInventury h2 = hlava();
        EXPECT_ANY_THROW(inv::ZapisInventury(t2, h2, v, true, 1, QDateTime::currentDateTime()));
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
            inv::ZapisInventury(t2, h2, v, true, 1, QDateTime::currentDateTime());
            ADD_FAILURE() << "written";
        } catch (const TOdmitnutiUkonu& e) {
            EXPECT_EQ(e.zprava, T("Na skladě 1 již je inventurní seznam otevřený !"));
        }
        // a writer that skips the count meets the database's key
        db::Query q(tr2, QStringLiteral("insert into S371 (CISLOINV, SKLAD, OZNKARTY) values (999, 1, 'N')"));
        EXPECT_THROW(q.ExecQuery(), db::DbError);
        // an inventory of marked cards never blocks
        inv::HlavaInventury h3 = hlava(true);
        EXPECT_NO_THROW(inv::ZapisInventury(t2, h3, v, true, 1, QDateTime::currentDateTime()));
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
        EXPECT_NO_THROW(inv::ZapisInventury(t, h4, v, true, 1, QDateTime::currentDateTime()));
        tr.commit();
    }
    EXPECT_EQ(radky(QStringLiteral("select NAZEVSKLADU from S371 where CISLOINV = %1").arg(h1.CisloInv)),
              QStringList{T("*STORNO* Hlavní sklad")});
}

}   // namespace zapis_test

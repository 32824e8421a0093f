// "Přenos označených faktur" and "Přenos úhrad označených faktur" from the
// action menu of "Účetnictví → Faktury vystavené": without marked invoices
// the user is told so; the marked invoices get their transfer flag and are
// queued for the firm's other sites by their triggers, and every payment of
// them is queued once; invoices not marked stay as they were.
#include <QAction>
#include <QMenu>
#include "accounting/faktury/formu13.h"
#include "platform/db/query.h"
#include "support/fakturytest.h"
#include "support/prostredi.h"

namespace uzivatel_prenos_test {

class Prenos : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        for (qint64 f : {501, 502, 503}) vlozFakturu({f, {{"BP", "A"}, {"FAKTCELK", 100}, {"KCCELC", 100}}});
        db::Transaction t(data());
        t.start();
        // a site sends the issued invoices and their payments
        for (const char* sql : {"insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', 2, '2')",
                                "insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H073', 2, '2')",
                                "insert into H073 (FAKTURA, ZDROJ, DATUM, KC, MENA) values (501, 'BV', current_date, 40, 'CZK')",
                                "insert into H073 (FAKTURA, ZDROJ, DATUM, KC, MENA) values (501, 'BV', current_date, 60, 'CZK')",
                                "insert into H073 (FAKTURA, ZDROJ, DATUM, KC, MENA) values (503, 'BV', current_date, 10, 'CZK')",
                                "delete from HP01"}) {
            db::Query q(t, QLatin1String(sql));
            q.ExecQuery();
        }
        t.commit();
    }
    void spust(const char* jmeno)
    {
        QAction* a = nullptr;
        for (QAction* x : kniha()->MenuF8->actions())
            if (x->objectName() == QLatin1String(jmeno)) a = x;
        ASSERT_TRUE(a && a->isEnabled()) << jmeno;
        program->odpovedi().clear();
        a->trigger();
        zpracuj();
    }
    QStringList radky(const char* sql) { return testsupport::orezaneRadky(data(), QLatin1String(sql)); }
};

TEST_F(Prenos, TheMarkedInvoicesAndTheirPaymentsAreQueuedForTheOtherSites)
{
    ASSERT_TRUE(otevriKnihu());
    spust("mnuF8_31");
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Nejsou označeny žádné faktury !")});
    EXPECT_EQ(radky("select count(*) from HP01"), QStringList{QStringLiteral("0")});

    kniha()->OznacKlice({QStringLiteral("501"), QStringLiteral("502")});
    spust("mnuF8_31");
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Označené faktury (2) byly přeneseny (označeny pro přenos).")});
    EXPECT_EQ(radky("select FAKTURA, BP from H023 order by FAKTURA"),
              (QStringList{QStringLiteral("501|N"), QStringLiteral("502|N"), QStringLiteral("503|A")}));
    EXPECT_EQ(radky("select DRUH, TABULKA, HODNOTA1 from HP01 where TABULKA = 'H023' order by HODNOTA1"),
              (QStringList{QStringLiteral("U|H023|501"), QStringLiteral("U|H023|502")}));

    spust("mnuF8_32");
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Úhrady označených faktur (2) byly přeneseny (označeny pro přenos).")});
    EXPECT_EQ(radky("select count(*) from HP01 where TABULKA = 'H073' and DRUH = 'U'"), QStringList{QStringLiteral("2")});
    EXPECT_EQ(radky("select FAKTURA, KC from H073 order by FAKTURA, KC"),
              (QStringList{QStringLiteral("501|40"), QStringLiteral("501|60"), QStringLiteral("503|10")}));
}

} // namespace uzivatel_prenos_test

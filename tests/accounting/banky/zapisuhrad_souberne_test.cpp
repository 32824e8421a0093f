// "Zápis úhrad" of one statement from two workstations through a Firebird
// server, and a program killed in the middle of it: the statement is paid
// whole or not at all, and only once.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include "accounting/banky/zapisuhrad.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/serverfb.h"

using testsupport::orezaneRadky;
using testsupport::pocet;

namespace zapisuhrad_souberne_test {

TVysledekUkonu zapis(db::Database& db, std::function<void(TTransakceKnihy&)> poPraci = {})
{
    db::Transaction rok(db);
    TProvadecUkonu provadec(rok);
    provadec.poPraci = std::move(poPraci);
    uhrady::ParametryUhrad p;
    p.cu = 1;
    return uhrady::ZapisUhradyZVypisu(provadec, 1, 5, p, false);
}

// The workstation the tests below start as a program of its own: writes the
// payments of statement 1-5 in the database KORVAN_TEST_BV_DATA on the server
// KORVAN_TEST_BV_SERVER and stops inside the write, before the commit.
TEST(ZapisUhradSoubezny, WriterProgramOfThePaymentTests)
{
    if (qEnvironmentVariableIsEmpty("KORVAN_TEST_BV_DATA")) GTEST_SKIP() << "started only by the tests below";
    db::Database db;
    db.connect(qEnvironmentVariable("KORVAN_TEST_BV_SERVER"), qEnvironmentVariable("KORVAN_TEST_BV_DATA"),
               testsupport::dbUser(), testsupport::dbPassword());
    const TVysledekUkonu v = zapis(db, [](TTransakceKnihy&) {
        printf("PRED_POTVRZENIM\n");
        fflush(stdout);
        for (;;) QThread::sleep(1);   // the test ends this program now
    });
    printf("KONEC=%s\n", v.zprava.toUtf8().constData());
}

class ZapisUhradServerTest : public ::testing::Test {
protected:
    testsupport::ServerFirebirdu server;
    testsupport::TempDatabase data{"DATA.FDB"};
    db::Database db;

    void SetUp() override
    {
        ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
        db.connect(server.adresa, data.path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::vloz(db, "H043", {{"KNIHA", 1}, {"VYPIS", 5}, {"DATUM", QDate(2024, 3, 15)}, {"DOKLADUC", 10005}});
        for (int i = 1; i <= 3; ++i) {
            testsupport::vloz(db, "H023", {{"FAKTURA", 2024000 + i}, {"KNIHA", 1}, {"KCCELC", 500}, {"FAKTCELK", 500}});
            testsupport::vloz(db, "H044", {{"KNIHA", 1}, {"VYPIS", 5}, {"RADEK", i}, {"DATUM", QDate(2024, 3, 15)},
                                           {"OBRAT", 500}, {"FAKTURA", 2024000 + i}, {"MENA", "CZK"}});
        }
    }
    void TearDown() override { db.disconnect(); }

    // The statement paid exactly once: three payments, three histories, the mark.
    void zaplacenoJednou()
    {
        EXPECT_EQ(orezaneRadky(db, "select FAKTURA, KC from H073 order by FAKTURA"),
                  QStringList({"2024001|500", "2024002|500", "2024003|500"}));
        EXPECT_EQ(pocet(db, "select count(*) from H074"), 3);
        EXPECT_EQ(pocet(db, "select count(*) from H023 where KCZAPL = 500"), 3);
        EXPECT_EQ(pocet(db, "select count(*) from H043 where DATUMUHR is not null"), 1);
    }
};

// A second workstation starting while the first is writing fails on the
// statement's mark and pays nothing; after the first committed it is refused.
TEST_F(ZapisUhradServerTest, TwoWorkstationsPayAStatementOnce)
{
    db::Database druha;
    druha.connect(server.adresa, data.path(), testsupport::dbUser(), testsupport::dbPassword());
    TVysledekUkonu vb;
    const TVysledekUkonu va = zapis(db, [&](TTransakceKnihy&) { vb = zapis(druha); });
    EXPECT_TRUE(va.hotovo()) << va.chyba.toStdString();
    EXPECT_EQ(vb.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(vb.zprava, QStringLiteral("Během zápisu úhrad došlo k chybě !"));
    const TVysledekUkonu znovu = zapis(druha);
    EXPECT_EQ(znovu.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(znovu.zprava, QStringLiteral("Z aktuálního výpisu již byl zápis úhrad proveden !"));
    zaplacenoJednou();
    druha.disconnect();
}

TEST_F(ZapisUhradServerTest, AProgramKilledInTheMiddleLeavesNothingAndTheRerunPaysOnce)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("KORVAN_TEST_BV_SERVER", server.adresa);
    e.insert("KORVAN_TEST_BV_DATA", data.path());
    p.setProcessEnvironment(e);
    p.start(QCoreApplication::applicationFilePath(),
            {"--gtest_filter=ZapisUhradSoubezny.WriterProgramOfThePaymentTests", "--gtest_brief=1"});
    ASSERT_TRUE(p.waitForStarted(30000));
    QByteArray vystup;
    while (!vystup.contains("PRED_POTVRZENIM") && p.state() == QProcess::Running)
        if (p.waitForReadyRead(300000)) vystup += p.readAllStandardOutput();
        else break;
    ASSERT_TRUE(vystup.contains("PRED_POTVRZENIM")) << p.readAllStandardError().right(2000).toStdString();
    // The payments, histories and the mark are written, not committed.
    p.kill();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(pocet(db, "select count(*) from H073"), 0);
    EXPECT_EQ(pocet(db, "select count(*) from H043 where DATUMUHR is not null"), 0);
    // The server ends the dead workstation's transaction once it sees the
    // connection gone; until then the statement's row is still locked.
    TVysledekUkonu v;
    for (int pokus = 0; pokus < 100; ++pokus) {
        v = zapis(db);
        if (v.hotovo()) break;
        QThread::msleep(100);
    }
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_EQ(zapis(db).stav, TVysledekUkonu::Stav::Odmitnuto);
    zaplacenoJednou();
}

} // namespace zapisuhrad_souberne_test

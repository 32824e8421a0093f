// Two workstations writing cash documents of one book through a Firebird
// server, and a program killed in the middle of a write: every number is given
// once, a write that loses the race for the book's counter is reported failed,
// and a document is in the database whole or not at all.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <cstdio>
#include <memory>
#include "accounting/pokladny/zapispokladny.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "documents/pokladni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/serverfb.h"
#include "platform/programtime.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;

namespace zapis_souberne_test {

// A receipt of book 1 of three lines.
std::unique_ptr<doklad::TPokladniDoklad> prijem()
{
    auto d = std::make_unique<doklad::TPokladniDoklad>();
    doklad::HlavaPokladny h;
    h.kniha = 1;
    h.znak = QLatin1Char('P');
    h.datum = programtime::today();
    h.obdobi = h.datum.year() * 100 + h.datum.month();
    h.popis = QStringLiteral("Tržba");
    d->Nacti(h, {});
    for (int i = 1; i <= 3; ++i) {
        doklad::RadekPokladny r;
        r.popis = QStringLiteral("Položka %1").arg(i);
        r.typDPH = QStringLiteral("009");
        r.kcbd = Currency::fromInt(10 * i);
        d->UlozRadek(d->pocetRadku(), r);
    }
    return d;
}

// One new receipt written through the runner in attachment `db`; `poPraci`
// runs after the work, before the commit.
TVysledekUkonu zapis(db::Database& db, doklad::TPokladniDoklad& d, int64_t& cislo,
                     std::function<void(TTransakceKnihy&)> poPraci = {})
{
    db::Transaction rok(db);
    TProvadecUkonu provadec(rok);
    provadec.poPraci = std::move(poPraci);
    pokl::VysledekZapisu v;
    const TVysledekUkonu r = pokl::ProvedZapis(provadec, d, {}, {}, false, &v);
    cislo = v.doklad;
    return r;
}

// The workstation the tests below start as a program of its own: writes
// KORVAN_TEST_POKL_POCET receipts into the database KORVAN_TEST_POKL_DATA on
// the server KORVAN_TEST_POKL_SERVER, printing each number or failure; with
// KORVAN_TEST_POKL_ZABIJ it stops inside its first write, before the commit.
TEST(ZapisSoubezny, WriterProgramOfTheCashTests)
{
    if (qEnvironmentVariableIsEmpty("KORVAN_TEST_POKL_DATA")) GTEST_SKIP() << "started only by the tests below";
    db::Database db;
    db.connect(qEnvironmentVariable("KORVAN_TEST_POKL_SERVER"), qEnvironmentVariable("KORVAN_TEST_POKL_DATA"),
               testsupport::dbUser(), testsupport::dbPassword());
    const int pocet = qEnvironmentVariableIntValue("KORVAN_TEST_POKL_POCET");
    std::function<void(TTransakceKnihy&)> zastav;
    if (qEnvironmentVariableIsSet("KORVAN_TEST_POKL_ZABIJ"))
        zastav = [](TTransakceKnihy&) {
            printf("PRED_POTVRZENIM\n");
            fflush(stdout);
            for (;;) QThread::sleep(1);   // the test ends this program now
        };
    for (int i = 0; i < pocet; ++i) {
        auto d = prijem();
        int64_t cislo = 0;
        const TVysledekUkonu v = zapis(db, *d, cislo, zastav);
        if (v.hotovo()) printf("ZAPSANO=%lld\n", static_cast<long long>(cislo));
        else printf("CHYBA=%s\n", v.zprava.toUtf8().constData());
        fflush(stdout);
    }
}

class ZapisServerTest : public ::testing::Test {
protected:
    testsupport::ServerFirebirdu server;
    testsupport::TempDatabase data{"DATA.FDB"};
    db::Database db;

    void SetUp() override
    {
        ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
        db.connect(server.adresa, data.path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(db, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, CISPD, CISVD) values ('PP', 1, 'Pokladna', 1, 0)");
    }
    void TearDown() override { db.disconnect(); }

    std::unique_ptr<QProcess> spustZapisovace(int pocet, bool zabij)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KORVAN_TEST_POKL_SERVER", server.adresa);
        e.insert("KORVAN_TEST_POKL_DATA", data.path());
        e.insert("KORVAN_TEST_POKL_POCET", QString::number(pocet));
        if (zabij) e.insert("KORVAN_TEST_POKL_ZABIJ", "1");
        p->setProcessEnvironment(e);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=ZapisSoubezny.WriterProgramOfTheCashTests", "--gtest_brief=1"});
        return p;
    }
    // Every document written has its three lines and its history row.
    void celeDoklady(int pocet)
    {
        EXPECT_EQ(testsupport::pocet(db, "select count(*) from H025"), pocet);
        EXPECT_EQ(testsupport::pocet(db, "select count(*) from H026"), 3 * pocet);
        EXPECT_EQ(testsupport::pocet(db, "select count(*) from H080"), pocet);
        EXPECT_EQ(testsupport::pocet(db, "select count(*) from H025 A where (select count(*) from H026 B where B.KNIHA = "
                                         "A.KNIHA and B.ZNAK = A.ZNAK and B.DOKLAD = A.DOKLAD) <> 3"),
                  0);
        // The counter stands right after the numbers given.
        EXPECT_EQ(hodnota(db, "select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), QString::number(pocet + 1));
    }
};

// A write that holds the book's counter longer than another workstation
// waits for it makes that write fail (reported, its error row written) rather
// than take its number.
TEST_F(ZapisServerTest, AWriteThatMeetsAnotherOnTheCounterFailsAndTakesNoNumber)
{
    db::Database druha;
    druha.connect(server.adresa, data.path(), testsupport::dbUser(), testsupport::dbPassword());
    auto a = prijem();
    auto b = prijem();
    int64_t cisloA = 0, cisloB = 0;
    TVysledekUkonu vb;
    const TVysledekUkonu va = zapis(db, *a, cisloA, [&](TTransakceKnihy&) { vb = zapis(druha, *b, cisloB); });
    EXPECT_TRUE(va.hotovo()) << va.chyba.toStdString();
    EXPECT_EQ(vb.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(vb.zprava, QStringLiteral("Při zápisu došlo k chybě !"));
    EXPECT_EQ(cisloA, 1);
    EXPECT_EQ(b->hlava().doklad, 0);
    // Written again once the first is committed, it takes the next number.
    const TVysledekUkonu znovu = zapis(druha, *b, cisloB);
    EXPECT_TRUE(znovu.hotovo()) << znovu.chyba.toStdString();
    EXPECT_EQ(cisloB, 2);
    celeDoklady(2);
    druha.disconnect();
}

TEST_F(ZapisServerTest, TwoWorkstationsWritingAtOnceNeverShareANumber)
{
    const int pocet = 15;
    auto a = spustZapisovace(pocet, false);
    auto b = spustZapisovace(pocet, false);
    QStringList cisla, chyby;
    for (QProcess* p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(300000)) << "a workstation did not finish";
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().right(2000).toStdString();
        for (const QString& l : QString::fromUtf8(p->readAllStandardOutput()).split('\n')) {
            if (l.startsWith("ZAPSANO=")) cisla << l.mid(8);
            if (l.startsWith("CHYBA=")) chyby << l.mid(6);
        }
    }
    // A write that lost the race is reported failed, never written twice.
    EXPECT_EQ(cisla.size() + chyby.size(), 2 * pocet);
    for (const QString& c : chyby) EXPECT_EQ(c, QStringLiteral("Při zápisu došlo k chybě !"));
    EXPECT_EQ(QSet<QString>(cisla.begin(), cisla.end()).size(), cisla.size()) << cisla.join(",").toStdString();
    EXPECT_FALSE(cisla.isEmpty());
    celeDoklady(int(cisla.size()));
    EXPECT_EQ(testsupport::pocet(db, "select count(distinct DOKLAD) from H025"), cisla.size());
    // A write of a moment waits for the other's counter rather than fail.
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join("; ").toStdString();
}

TEST_F(ZapisServerTest, AProgramKilledInTheMiddleOfAWriteLeavesNoPartAndItsNumberFree)
{
    auto p = spustZapisovace(1, true);
    ASSERT_TRUE(p->waitForStarted(30000));
    QByteArray vystup;
    while (!vystup.contains("PRED_POTVRZENIM") && p->state() == QProcess::Running)
        if (p->waitForReadyRead(300000)) vystup += p->readAllStandardOutput();
        else break;
    ASSERT_TRUE(vystup.contains("PRED_POTVRZENIM")) << p->readAllStandardError().right(2000).toStdString();
    // The counter, the head, the lines, the history and the change-log row are written, not committed.
    p->kill();
    ASSERT_TRUE(p->waitForFinished(60000));
    // The server ends the dead workstation's transaction once it sees the
    // connection gone; until then the counter's row is still locked.
    auto d = prijem();
    int64_t cislo = 0;
    TVysledekUkonu v;
    for (int pokus = 0; pokus < 100; ++pokus) {
        v = zapis(db, *d, cislo);
        if (v.hotovo()) break;
        QThread::msleep(100);
    }
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_EQ(cislo, 1);
    celeDoklady(1);
    EXPECT_EQ(testsupport::pocet(db, "select count(*) from H005 where ZMENA = 'Nová položka'"), 1);
}

} // namespace zapis_souberne_test

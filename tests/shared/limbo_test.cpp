// A writer killed between the two phases of its commit into two years' firm
// databases leaves transactions in limbo; the next start finishes them
// consistently with each other.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>
#include <unistd.h>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include "shared/journal/log.h"
#include "shared/startup/limbo.h"
#include "support/instalace.h"
#include "support/prostredi.h"

namespace {

testsupport::VolbyInstalace dvaRoky()
{
    testsupport::VolbyInstalace v;
    v.dataSoubor = QStringLiteral("data2024.fdb");
    v.druhaFirmaSoubor = QStringLiteral("data2025.fdb");
    return v;
}

struct Limbo : testsupport::ZkusebniInstalaceTest {
    Limbo() : ZkusebniInstalaceTest(dvaRoky()) {}
};

// Counts the rows as a reader of another program would; a record of a
// transaction in limbo stops the reading.
int radku(const QString& cesta)
{
    db::Database d;
    d.connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
    return testsupport::pocet(d, QStringLiteral("select count(*) from LIMBO_T"));
}

// The writer: one row into each year, committed in two phases, the process
// ending at the given step as if killed there.
void zapisovatel(const QStringList& a)
{
    db::Database d1, d2;
    d1.connect({}, a[1], testsupport::dbUser(), testsupport::dbPassword());
    d2.connect({}, a[2], testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t1(d1), t2(d2);
    t1.start();
    t2.start();
    for (db::Transaction* t : {&t1, &t2}) {
        db::Query q(*t, QStringLiteral("insert into LIMBO_T (NAZEV) values ('zápis')"));
        q.ExecQuery();
    }
    const auto krok = a[0] == QLatin1String("prepare") ? db::TwoPhaseStep::BothPrepared : db::TwoPhaseStep::FirstCommitted;
    db::setTwoPhaseTestHook([krok](db::TwoPhaseStep s) {
        if (s == krok) ::_exit(0);
    });
    db::commitTwoPhase(t1, t2);
    ::_exit(3);   // the hook was not reached
}

} // namespace

TEST_F(Limbo, AWriterKilledBetweenThePhasesIsFinishedConsistentlyAtTheNextStart)
{
    if (qEnvironmentVariableIsSet("KORVAN_TEST_LIMBO")) {
        zapisovatel(qEnvironmentVariable("KORVAN_TEST_LIMBO").split('|'));
        return;
    }
    struct Pripad {
        const char* krok;
        int radkuPo;        // rows in each year after the start
        int potvrzeno, vraceno;
        const char* radekLogu;
    };
    const Pripad pripady[] = {
        {"prepare", 0, 0, 2, "Nedokončený zápis do dvou databází vrácen"},
        {"commit", 1, 1, 0, "Nedokončený zápis do dvou databází potvrzen"},
    };
    const QString rok1 = data.path(), rok2 = druhaFirma->path();
    for (const QString& c : {rok1, rok2}) {
        db::Database d;
        d.connect({}, c, testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(d, QStringLiteral("create table LIMBO_T (NAZEV varchar(30))"));
    }
    int ocekavanych = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.krok);
        QProcess zapis;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KORVAN_TEST_LIMBO", QString::fromLatin1(p.krok) + "|" + rok1 + "|" + rok2);
        zapis.setProcessEnvironment(e);
        zapis.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=Limbo.AWriterKilledBetweenThePhasesIsFinishedConsistentlyAtTheNextStart"});
        ASSERT_TRUE(zapis.waitForFinished(120000));
        ASSERT_EQ(zapis.exitCode(), 0) << zapis.readAllStandardOutput().toStdString();

        // The side left in limbo cannot be read.
        EXPECT_THROW(radku(rok2), db::DbError);

        const qsizetype odRadku = LogRadky().size();
        const VysledekLimba v = DokonciTransakceVLimbu(datDb(), testsupport::dbUser(), testsupport::dbPassword());
        EXPECT_EQ(v.potvrzeno, p.potvrzeno);
        EXPECT_EQ(v.vraceno, p.vraceno);
        EXPECT_EQ(v.ponechano, 0);
        ocekavanych += p.radkuPo;
        EXPECT_EQ(radku(rok1), ocekavanych);
        EXPECT_EQ(radku(rok2), ocekavanych);
        const QStringList log = LogRadky().mid(odRadku);
        ASSERT_EQ(log.size(), 1) << log.join('\n').toStdString();
        EXPECT_TRUE(log[0].contains(QString::fromUtf8(p.radekLogu))) << log[0].toStdString();
        EXPECT_TRUE(log[0].contains(rok2)) << log[0].toStdString();
        EXPECT_EQ(testsupport::pocet(datDb(), QStringLiteral("select count(*) from H005 where ZMENA = 'DokonciTransakceVLimbu' "
                                                             "and POPISZMENY = :P1"),
                                     {QString::fromUtf8(p.radekLogu)}),
                  1);

        // Nothing is left for the next start.
        const VysledekLimba znovu = DokonciTransakceVLimbu(datDb(), testsupport::dbUser(), testsupport::dbPassword());
        EXPECT_EQ(znovu.potvrzeno + znovu.vraceno + znovu.ponechano, 0);
    }
}

TEST(TwoPhaseDescription, NamesBothDatabasesAndIsReadBack)
{
    const std::vector<db::TwoPhasePart> casti = {{"/data/d0001/data2024.fdb", 17}, {"server:/d/data2025.fdb", 5000000000LL}};
    EXPECT_EQ(db::readTwoPhaseDescription(db::describeTwoPhase(casti)), casti);
    const QByteArray popis = db::describeTwoPhase(casti);
    for (const QByteArray& vadny : {QByteArray(), QByteArray("x"), popis.left(popis.size() - 1), popis + "\x02"})
        EXPECT_TRUE(db::readTwoPhaseDescription(vadny).empty()) << vadny.toHex().toStdString();
}

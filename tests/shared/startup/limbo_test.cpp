// A writer killed between the two phases of its commit into two years' firm
// databases leaves transactions in limbo; the next start finishes them
// consistently with each other.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>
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

// A test whose process is killed mid-commit can in principle leave the engine
// waiting for a lock forever; if that ever happens, the watch tells which step
// of which round it was and the stacks of the test and its writer, instead of
// the run ending silently at its time limit.
class Hlidac {
public:
    explicit Hlidac(int sekund)
        : vlakno_([this, sekund] {
              std::unique_lock z(m_);
              if (cv_.wait_for(z, std::chrono::seconds(sekund), [this] { return konec_; })) return;
              std::fprintf(stderr, "Test limba stojí %d s, krok: %s\n", sekund, krok_.c_str());
              std::fflush(stderr);
              const std::string prikaz = "for p in " + std::to_string(::getpid()) + " $(pgrep -P " + std::to_string(::getpid())
                                         + "); do gdb -p $p -batch -ex 'thread apply all bt' 1>&2; done";
              if (std::system(prikaz.c_str()) != 0) std::fprintf(stderr, "Zásobníky nelze vypsat\n");
          })
    {
    }
    ~Hlidac()
    {
        {
            std::lock_guard z(m_);
            konec_ = true;
        }
        cv_.notify_all();
        vlakno_.join();
    }
    void krok(const QString& k)
    {
        std::lock_guard z(m_);
        krok_ = k.toStdString();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool konec_ = false;
    std::string krok_ = "začátek";
    std::thread vlakno_;
};

struct Limbo : testsupport::ZkusebniInstalaceTest {
    Limbo() : ZkusebniInstalaceTest(dvaRoky()) {}
    Hlidac hlidac{240};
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

// The rows of one piece of work written into each year.
constexpr int kRadkuPrace = 5;

// The writer of the kill loop: one piece of work of several rows into each
// year, committed in two phases; `zpozdeni` microseconds after the first
// commit the process is killed, wherever the second commit then is. It prints
// how long the second commit took when it got through before the kill.
void zapisovatelZabity(const QStringList& a)
{
    const long zpozdeni = a[0].toLong();
    db::Database d1, d2;
    d1.connect({}, a[1], testsupport::dbUser(), testsupport::dbPassword());
    d2.connect({}, a[2], testsupport::dbUser(), testsupport::dbPassword());
    db::Transaction t1(d1), t2(d2);
    t1.start();
    t2.start();
    for (db::Transaction* t : {&t1, &t2})
        for (int i = 0; i < kRadkuPrace; ++i) {
            db::Query q(*t, QStringLiteral("insert into LIMBO_T (NAZEV) values ('faktura')"));
            q.ExecQuery();
        }
    QElapsedTimer hodiny;
    db::setTwoPhaseTestHook([&hodiny, zpozdeni](db::TwoPhaseStep s) {
        if (s != db::TwoPhaseStep::FirstCommitted) return;
        hodiny.start();
        std::thread([zpozdeni] {
            std::this_thread::sleep_for(std::chrono::microseconds(zpozdeni));
            ::kill(::getpid(), SIGKILL);
        }).detach();
    });
    db::commitTwoPhase(t1, t2);
    const qint64 trvani = hodiny.nsecsElapsed() / 1000;
    printf("DRUHY_COMMIT_US=%lld\n", static_cast<long long>(trvani));
    fflush(stdout);
    for (;;) ::pause();   // the kill comes
}

// The writer of a commit whose second database shows no description: the
// first is prepared with the description of both, the second without one;
// "limbo" ends the process with both prepared, "prvni" after the first commit.
void zapisovatelBezPopisu(const QStringList& a)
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
    db::prepareTwoPhase(t1, db::describeTwoPhase({{d1.databaseName(), t1.id()}, {d2.databaseName(), t2.id()}}));
    db::prepareTwoPhase(t2, {});
    if (a[0] == QLatin1String("prvni")) t1.commit();
    ::_exit(0);
}

} // namespace

// A transaction in limbo whose own database shows no description of the commit
// it belongs to is finished by its other side: by the description the other
// year's database keeps of it and that side's state, and, where the other side
// committed and took its description with it, by the commit its own missing
// description proves had begun. Before, the start did not see it at all and
// its records stayed unreadable.
TEST_F(Limbo, ATransactionWithoutItsDescriptionIsFinishedByItsOtherSide)
{
    if (qEnvironmentVariableIsSet("KORVAN_TEST_LIMBO_BEZ_POPISU")) {
        zapisovatelBezPopisu(qEnvironmentVariable("KORVAN_TEST_LIMBO_BEZ_POPISU").split('|'));
        return;
    }
    struct Pripad {
        const char* stav;
        bool prvniRucne;      // the first side committed by hand afterwards (as `gfix -commit` does)
        int radkuPo;          // rows in each year after the start
        int potvrzeno, vraceno;
        const char* radekLogu;
    };
    const Pripad pripady[] = {
        {"limbo", false, 0, 0, 2, "Nedokončený zápis do dvou databází vrácen: Transakce %3 databáze %1 a databáze %2"},
        {"limbo", true, 1, 1, 0, "Nedokončený zápis do dvou databází potvrzen: Transakce %3 databáze %2 a databáze %1"},
        {"prvni", false, 1, 1, 0, "Nedokončený zápis do dvou databází potvrzen: Transakce %3 databáze %2: její popis "
                                  "odstranilo její vlastní potvrzení, druhá strana v databázích %1 už je potvrzena"},
    };
    const QString rok1 = data.path(), rok2 = druhaFirma->path();
    for (const QString& c : {rok1, rok2}) {
        db::Database d;
        d.connect({}, c, testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(d, QStringLiteral("create table LIMBO_T (NAZEV varchar(30))"));
    }
    int ocekavanych = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.stav) + (p.prvniRucne ? " + ruční potvrzení" : ""));
        QProcess zapis;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KORVAN_TEST_LIMBO_BEZ_POPISU", QString::fromLatin1(p.stav) + "|" + rok1 + "|" + rok2);
        zapis.setProcessEnvironment(e);
        hlidac.krok(QStringLiteral("zapisovatel"));
        zapis.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=Limbo.ATransactionWithoutItsDescriptionIsFinishedByItsOtherSide"});
        ASSERT_TRUE(zapis.waitForFinished(120000));
        ASSERT_EQ(zapis.exitCode(), 0) << zapis.readAllStandardOutput().toStdString();
        if (p.prvniRucne) {
            db::Database d1;
            d1.connect({}, rok1, testsupport::dbUser(), testsupport::dbPassword());
            const auto vLimbu = db::limboTransactions(d1);
            ASSERT_EQ(vLimbu.size(), 1u);
            db::finishLimbo(d1, vLimbu[0].transaction, true);
        }
        hlidac.krok(QStringLiteral("čtení"));
        EXPECT_THROW(radku(rok2), db::DbError);
        const qsizetype odRadku = LogRadky().size();
        hlidac.krok(QStringLiteral("start"));
        const VysledekLimba v = DokonciTransakceVLimbu(datDb(), testsupport::dbUser(), testsupport::dbPassword());
        const QStringList log = LogRadky().mid(odRadku);
        EXPECT_EQ(v.potvrzeno, p.potvrzeno) << log.join('\n').toStdString();
        EXPECT_EQ(v.vraceno, p.vraceno) << log.join('\n').toStdString();
        EXPECT_EQ(v.ponechano, 0) << log.join('\n').toStdString();
        ocekavanych += p.radkuPo;
        hlidac.krok(QStringLiteral("čtení"));
        EXPECT_NO_THROW(EXPECT_EQ(radku(rok1), ocekavanych));
        EXPECT_NO_THROW(EXPECT_EQ(radku(rok2), ocekavanych));
        ASSERT_EQ(log.size(), 1) << log.join('\n').toStdString();
        const QStringList kolemCisla = QString::fromUtf8(p.radekLogu).arg(rok1, rok2, QStringLiteral("@")).split('@');
        const QRegularExpression radek(QRegularExpression::escape(kolemCisla[0]) + QStringLiteral("\\d+")
                                       + QRegularExpression::escape(kolemCisla[1]));
        EXPECT_TRUE(radek.match(log[0]).hasMatch()) << log[0].toStdString();
    }
}

// A writer killed at any moment after its first commit, also inside the second
// commit, leaves nothing the next start cannot finish: after each start both
// years are readable and the piece of work is whole in both or in neither.
TEST_F(Limbo, AWriterKilledDuringTheSecondCommitLeavesBothYearsReadableAfterTheStart)
{
    if (qEnvironmentVariableIsSet("KORVAN_TEST_LIMBO_ZABIJ")) {
        zapisovatelZabity(qEnvironmentVariable("KORVAN_TEST_LIMBO_ZABIJ").split('|'));
        return;
    }
    const QString rok1 = data.path(), rok2 = druhaFirma->path();
    for (const QString& c : {rok1, rok2}) {
        db::Database d;
        d.connect({}, c, testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(d, QStringLiteral("create table LIMBO_T (NAZEV varchar(30))"));
    }
    // The delays sweep the first milliseconds after the first commit, where
    // the second commit runs, in steps finer than the commit takes.
    const int kol = qEnvironmentVariableIsSet("KORVAN_TEST_LIMBO_KOL") ? qEnvironmentVariableIntValue("KORVAN_TEST_LIMBO_KOL") : 20;
    const int krok = qEnvironmentVariableIsSet("KORVAN_TEST_LIMBO_KROK_US") ? qEnvironmentVariableIntValue("KORVAN_TEST_LIMBO_KROK_US") : 200;
    QStringList prubeh;
    for (int kolo = 0; kolo < kol; ++kolo) {
        const long zpozdeni = long(kolo) * krok;
        SCOPED_TRACE(QStringLiteral("kolo %1, zabit %2 us po prvním potvrzení").arg(kolo).arg(zpozdeni).toStdString());
        QProcess zapis;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KORVAN_TEST_LIMBO_ZABIJ", QString::number(zpozdeni) + "|" + rok1 + "|" + rok2);
        zapis.setProcessEnvironment(e);
        hlidac.krok(QStringLiteral("zapisovatel"));
        zapis.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=Limbo.AWriterKilledDuringTheSecondCommitLeavesBothYearsReadableAfterTheStart"});
        ASSERT_TRUE(zapis.waitForFinished(120000));
        ASSERT_EQ(zapis.exitStatus(), QProcess::CrashExit) << zapis.readAllStandardOutput().toStdString();
        const QString vystup = QString::fromUtf8(zapis.readAllStandardOutput());
        const qsizetype u = vystup.indexOf(QLatin1String("DRUHY_COMMIT_US="));
        prubeh << QStringLiteral("%1us:%2").arg(zpozdeni).arg(u < 0 ? QStringLiteral("zabit v commitu") : vystup.mid(u + 16).section('\n', 0, 0).trimmed());

        // The start as the program runs it, on the first year's database.
        hlidac.krok(QStringLiteral("start, kolo %1").arg(kolo));
        DokonciTransakceVLimbu(datDb(), testsupport::dbUser(), testsupport::dbPassword());
        int v1 = -1, v2 = -1;
        try {
            hlidac.krok(QStringLiteral("čtení"));
            v1 = radku(rok1);
            v2 = radku(rok2);
        } catch (const db::DbError& chyba) {
            ADD_FAILURE() << "po startu nelze číst: " << chyba.text().toStdString() << "\n" << prubeh.join(' ').toStdString();
            return;
        }
        ASSERT_EQ(v1, v2) << prubeh.join(' ').toStdString();
        ASSERT_EQ(v1 % kRadkuPrace, 0);
    }
    std::printf("%s\n", prubeh.join(' ').toUtf8().constData());
}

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
        hlidac.krok(QStringLiteral("zapisovatel"));
        zapis.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=Limbo.AWriterKilledBetweenThePhasesIsFinishedConsistentlyAtTheNextStart"});
        ASSERT_TRUE(zapis.waitForFinished(120000));
        ASSERT_EQ(zapis.exitCode(), 0) << zapis.readAllStandardOutput().toStdString();

        // The side left in limbo cannot be read.
        hlidac.krok(QStringLiteral("čtení"));
        EXPECT_THROW(radku(rok2), db::DbError);

        const qsizetype odRadku = LogRadky().size();
        hlidac.krok(QStringLiteral("start"));
        const VysledekLimba v = DokonciTransakceVLimbu(datDb(), testsupport::dbUser(), testsupport::dbPassword());
        EXPECT_EQ(v.potvrzeno, p.potvrzeno);
        EXPECT_EQ(v.vraceno, p.vraceno);
        EXPECT_EQ(v.ponechano, 0);
        ocekavanych += p.radkuPo;
        hlidac.krok(QStringLiteral("čtení"));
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
        hlidac.krok(QStringLiteral("start"));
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

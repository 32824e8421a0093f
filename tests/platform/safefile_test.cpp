#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "platform/safefile.h"
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray obsah(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void zapis(const QString& cesta, const QByteArray& data)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

} // namespace

// A database template is copied whole under its new name, readable by its
// owner only, with no half-made file left beside it; a file already there
// is never overwritten.
TEST(SafeFile, ACopyIsWholeOwnedAndNeverOverwrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Larger than one pass of a buffer, and not a multiple of a page.
    QByteArray data(3 * 1024 * 1024 + 4321, Qt::Uninitialized);
    for (char& c : data) c = char(QRandomGenerator::global()->bounded(256));
    const QString vzor = dir.filePath("SYST.FDB"), cil = dir.filePath("sys/syst.fdb");
    zapis(vzor, data);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("sys")));

    QString chyba;
    ASSERT_TRUE(safefile::copyNoReplace(vzor, cil, &chyba)) << chyba.toStdString();
    EXPECT_EQ(obsah(cil), data);
    EXPECT_EQ(QFile::permissions(cil) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(QDir(dir.filePath("sys")).entryList(QDir::Files | QDir::Hidden), QStringList{"syst.fdb"});

    // A second copy onto the first leaves it as it is.
    zapis(vzor, "jiny vzor");
    EXPECT_FALSE(safefile::copyNoReplace(vzor, cil, &chyba));
    EXPECT_TRUE(chyba.contains("již existuje")) << chyba.toStdString();
    EXPECT_EQ(obsah(cil), data);

    // A missing template is told and makes nothing.
    EXPECT_FALSE(safefile::copyNoReplace(dir.filePath("NIC.FDB"), dir.filePath("sys/nic.fdb"), &chyba));
    EXPECT_TRUE(chyba.startsWith("Nelze číst")) << chyba.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("sys/nic.fdb")));
}

// A file whose size the system does not tell (as those under /proc) is
// copied with what it reads, not as an empty file.
TEST(SafeFile, AFileOfUnknownSizeIsCopiedWithItsContent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cil = dir.filePath("status.txt");
    QString chyba;
    ASSERT_TRUE(safefile::copyNoReplace("/proc/self/status", cil, &chyba)) << chyba.toStdString();
    EXPECT_TRUE(obsah(cil).startsWith("Name:")) << obsah(cil).left(80).toStdString();
}

// The temporary copies of a process that ended go; those of a running
// process, of a process that cannot be told, copies locked by another program
// and files that merely look alike stay.
TEST(SafeFile, OnlyTheTemporaryCopiesOfEndedProcessesAreRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A process that certainly ended: a child waited for.
    const pid_t konec = ::fork();
    ASSERT_GE(konec, 0);
    if (konec == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(konec, nullptr, 0), konec);
    const QString mrtvy = QString::number(konec), zivy = QString::number(::getpid());
    const struct { QString jmeno; bool zustane; } pripady[] = {
        {".data2026.fdb." + mrtvy + "-1iq8d2k.tmp", false},
        {".data2026.fdb." + mrtvy + ".tmp", false},
        {".syst.fdb." + mrtvy + "-a.tmp", false},
        {".data2026.fdb." + zivy + "-1iq8d2k.tmp", true},
        {".data2026.fdb." + zivy + ".tmp", true},
        {".data2026.fdb.1.tmp", true},                       // init, always running
        {"data2026.fdb." + mrtvy + ".tmp", true},           // not hidden: not a name handed out
        {".data2026.fdb." + mrtvy + "-x.tmp.fdb", true},
        {".data2026.fdb.tmp", true},
        {".data2026.fdb.99999999999999999999.tmp", true},   // no process number at all
        {".data2026.fdb.-" + mrtvy + ".tmp", true},
        {".data2026.fdb." + mrtvy + "-ZZ.tmp", true},
    };
    for (const auto& p : pripady) zapis(dir.filePath(p.jmeno), "x");
    // A copy whose number ended but which a database engine still holds locked.
    const QString zamcena = dir.filePath(".real.fdb." + mrtvy + "-z.tmp");
    zapis(zamcena, "x");
    const int fd = ::open(QFile::encodeName(zamcena).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // A lock of another open file description of this process conflicts as another process's does.
    const QStringList odstranene = safefile::removeAbandonedTemps(dir.path());
    ::close(fd);
    EXPECT_EQ(odstranene.size(), 3) << odstranene.join(' ').toStdString();
    for (const auto& p : pripady)
        EXPECT_EQ(QFile::exists(dir.filePath(p.jmeno)), p.zustane) << p.jmeno.toStdString();
    EXPECT_TRUE(QFile::exists(zamcena));
    // A folder that is not there removes nothing.
    EXPECT_TRUE(safefile::removeAbandonedTemps(dir.filePath("chybi")).isEmpty());
}

namespace {

// The names in `dir` other than `jmeno` (hidden ones too).
QStringList ostatni(const QString& dir, const QString& jmeno)
{
    QStringList s = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    s.removeAll(jmeno);
    return s;
}

} // namespace

// A file rewritten through its spare holds each write whole, a shorter one
// too; two writers of one file, each with its spare, never put back what the
// other replaced; the spare goes with its writer, and one a killed program
// left is removed when the next writer makes its own.
TEST(SafeFile, ASwappedFileHoldsTheLastWriteAndItsSpareGoesWithTheWriter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cil = dir.filePath("U052A.DAT");
    const pid_t konec = ::fork();
    ASSERT_GE(konec, 0);
    if (konec == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(konec, nullptr, 0), konec);
    const QString opustena = dir.filePath(".U052A.DAT." + QString::number(konec) + "-q1.tmp");
    zapis(opustena, "stare");
    {
        safefile::SwapWriter a(cil), b(cil);
        const QByteArray zapisy[] = {"prvni dlouhy obsah", "druhy", "treti o neco delsi", "4"};
        for (const QByteArray& z : zapisy) {
            QString chyba;
            ASSERT_TRUE(a.write(z, &chyba)) << chyba.toStdString();
            EXPECT_EQ(obsah(cil), z);
        }
        EXPECT_FALSE(QFile::exists(opustena));
        EXPECT_EQ(ostatni(dir.path(), "U052A.DAT").size(), 1);
        ASSERT_TRUE(b.write("od b"));
        EXPECT_EQ(obsah(cil), "od b");
        ASSERT_TRUE(a.write("zase a"));
        EXPECT_EQ(obsah(cil), "zase a");
        ASSERT_TRUE(b.write("b naposled, delsi nez vsechno"));
        ASSERT_TRUE(a.write("a"));
        EXPECT_EQ(obsah(cil), "a");
        EXPECT_EQ(ostatni(dir.path(), "U052A.DAT").size(), 2);
    }
    EXPECT_TRUE(ostatni(dir.path(), "U052A.DAT").isEmpty());
    EXPECT_EQ(obsah(cil), "a");
}

// A program killed at any moment of its writes leaves the file whole: one of
// the contents it wrote, never a mixture, a cut one or none.
TEST(SafeFile, ASwappedFileIsWholeWhenItsWriterIsKilled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cil = dir.filePath("kopie.dat");
    auto verze = [](int i) { return QByteArray(100 + (i * 7919) % 9000, char('a' + i % 26)); };
    for (int pokus = 0; pokus < 12; ++pokus) {
        // The writer tells when its first copy is whole, so that a loaded
        // machine that starts it late still kills it in the middle of writing.
        int spojeni[2];
        ASSERT_EQ(::pipe(spojeni), 0);
        const pid_t dite = ::fork();
        ASSERT_GE(dite, 0);
        if (dite == 0) {
            ::close(spojeni[0]);
            safefile::SwapWriter w(cil);
            for (int i = 0;; ++i) {
                if (!w.write(verze(i))) ::_exit(2);
                if (i == 0 && (::write(spojeni[1], "1", 1) != 1 || ::close(spojeni[1]) != 0)) ::_exit(3);
            }
        }
        ::close(spojeni[1]);
        char prvni = 0;
        ASSERT_EQ(::read(spojeni[0], &prvni, 1), 1);
        ::close(spojeni[0]);
        ::usleep(2000 + QRandomGenerator::global()->bounded(8000));
        ::kill(dite, SIGKILL);
        int stav = 0;
        ASSERT_EQ(::waitpid(dite, &stav, 0), dite);
        ASSERT_TRUE(WIFSIGNALED(stav)) << "the writer stopped by itself: " << WEXITSTATUS(stav);
        const QByteArray b = obsah(cil);
        ASSERT_FALSE(b.isEmpty());
        EXPECT_EQ(b, QByteArray(b.size(), b.at(0))) << "a mixture of two writes";
        bool znama = false;
        for (int i = 0; i < 26 * 9000 && !znama; ++i) znama = 100 + (i * 7919) % 9000 == b.size() && char('a' + i % 26) == b.at(0);
        EXPECT_TRUE(znama) << "a length no write had: " << b.size();
    }
}

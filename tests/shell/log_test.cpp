#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/wait.h>
#include <unistd.h>
#include "shared/journal/log.h"

#include "support/soubory.h"

using testsupport::readLines;

TEST(AppLog, SavesOnThe201stLineAndAtTheEnd)
{
    QTemporaryDir dir;
    OtevriLog(dir.path());
    const QString file = QDir(dir.path()).filePath("log.txt");
    for (int i = 1; i <= 200; ++i) ZapisLog(QString("radek %1").arg(i));
    EXPECT_FALSE(QFile::exists(file));
    ZapisLog("radek 201");
    EXPECT_EQ(readLines(file).size(), 201);
    ZapisLog("radek 202");
    EXPECT_EQ(readLines(file).size(), 201);
    UzavriLog();
    const QStringList lines = readLines(file);
    ASSERT_EQ(lines.size(), 203);
    EXPECT_TRUE(lines.last().endsWith(" Konec aplikace"));
    EXPECT_FALSE(LogOtevren());
    ZapisLog("po konci");   // ignored, no crash
}

TEST(AppLog, PreviousLogIsKeptAsZalAndAtTheHead)
{
    QTemporaryDir dir;
    {
        QFile f(QDir(dir.path()).filePath("log.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&f);
        for (int i = 0; i < 1000; ++i) out << "stary " << i << '\n';
    }
    OtevriLog(dir.path());
    EXPECT_EQ(readLines(QDir(dir.path()).filePath("log.zal")).size(), 1000);
    ZapisLog(" Start aplikace");
    UzavriLog();
    const QStringList lines = readLines(QDir(dir.path()).filePath("log.txt"));
    ASSERT_EQ(lines.size(), 1002);
    EXPECT_EQ(lines.first(), "stary 0");
    EXPECT_EQ(lines[1000], " Start aplikace");
}

TEST(AppLog, TimeFormat)
{
    EXPECT_EQ(CasLogu(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31))), "05.03.2024 14:07:31");
    EXPECT_EQ(CasLogu(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05.03.2024");
}

// Two programs on one work folder: each keeps its log in memory, and the one
// that closes last must not write over the lines the other added meanwhile.
TEST(AppLog, TwoProgramsOnOneFolderKeepEachOthersLines)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("log.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write("dřívější\n");
    }
    // The second program starts beside the first: it waits until the first has
    // opened the log and written a line, then writes a full batch (saved at the
    // 201st line) and closes while the first is still running.
    int kanal[2];
    ASSERT_EQ(::pipe(kanal), 0);
    const pid_t druhy = ::fork();
    ASSERT_GE(druhy, 0);
    if (druhy == 0) {
        ::close(kanal[1]);
        char c = 0;
        int kod = ::read(kanal[0], &c, 1) == 1 ? 0 : 2;
        try {
            OtevriLog(dir.path());
            for (int i = 1; i <= 201; ++i) ZapisLog(QString("druhý program %1").arg(i));
            ZapisLog("druhý program 202");
            UzavriLog();
        } catch (...) {
            kod = 1;
        }
        ::_exit(kod);
    }
    ::close(kanal[0]);
    OtevriLog(dir.path());
    ZapisLog("první program 1");
    ASSERT_EQ(::write(kanal[1], "x", 1), 1);
    ::close(kanal[1]);
    int stav = 0;
    ASSERT_EQ(::waitpid(druhy, &stav, 0), druhy);
    ASSERT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0);
    for (int i = 2; i <= 201; ++i) ZapisLog(QString("první program %1").arg(i));   // saves its batch
    ZapisLog("první program 202");
    UzavriLog();

    const QStringList lines = readLines(file);
    EXPECT_EQ(lines.first(), QStringLiteral("dřívější"));
    for (const char* kdo : {"první", "druhý"}) {
        const QString k = QString::fromUtf8(kdo);
        EXPECT_EQ(lines.filter(k + " program ").size(), 202) << kdo;
        for (int i = 1; i <= 202; ++i)
            EXPECT_EQ(lines.count(k + QString(" program %1").arg(i)), 1) << kdo << " " << i;
    }
    EXPECT_EQ(lines.filter(" Konec aplikace").size(), 2);
}

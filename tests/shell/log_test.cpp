#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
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
    EXPECT_EQ(CasLogu(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31))), "5.3.2024 14:07:31");
    EXPECT_EQ(CasLogu(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "5.3.2024");
}

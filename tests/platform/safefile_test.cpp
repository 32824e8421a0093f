#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "platform/safefile.h"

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

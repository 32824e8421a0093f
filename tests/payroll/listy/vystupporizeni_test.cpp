// The export of the entered wage items of a period from a real firm database
// made from the template, against the golden file; the file's name, codes
// without their leading zeros, numbers with "." and no thousands separator,
// and a file written whole or not at all.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "payroll/vystupporizeni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"

namespace {

QString vzorVystupu(const char* jmeno) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QString::fromLatin1(jmeno)); }

QByteArray obsahVystupu(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct VystupFirmy : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved(QStringLiteral(
            "insert into M140 (ID, Doklad, Obdobi, Datum, CPracov, StredA, AnalA, StredB, AnalB, Zakazka, Vykon, DruhMzd, SazbaMzd,"
            " DnyVP, HodVP, MnozPR, KcVnitropod, KcMzdy, PHM, Prace, Zuct)"
            " values (1, 1, 202412, '2024-12-05', 3, ' 0012', '0000', '', '007', '4711', '', '101', 150.50, 1, 8, 0, 0, 1234.50, 0, '', 'A')"));
        proved(QStringLiteral(
            "insert into M140 (ID, Doklad, Obdobi, Datum, CPracov, StredA, AnalA, StredB, AnalB, Zakazka, Vykon, DruhMzd, SazbaMzd,"
            " DnyVP, HodVP, MnozPR, KcVnitropod, KcMzdy, PHM, Prace, Zuct)"
            " values (2, 1, 202412, '2024-12-31', 3, '0000', '01', '20', '', '', '088', '230', 0, 0, 0, 12.25, 1500, -200, 48.75, '005', 'N')"));
        // another period stays out
        proved(QStringLiteral("insert into M140 (ID, Doklad, Obdobi, CPracov, DruhMzd, KcMzdy) values (3, 2, 202411, 3, '101', 99)"));
    }
};

}   // namespace

TEST(VystupPorizeni, NamesCodesAndNumbers)
{
    EXPECT_EQ(VystupPorizeni::NazevSouboru(202412), QStringLiteral("M1402412.TXT"));
    EXPECT_EQ(VystupPorizeni::NazevSouboru(202603), QStringLiteral("M1402603.TXT"));
    EXPECT_EQ(VystupPorizeni::BezNul(QStringLiteral("0012")), QStringLiteral("12"));
    EXPECT_EQ(VystupPorizeni::BezNul(QStringLiteral("0000")), QString());
    EXPECT_EQ(VystupPorizeni::BezNul(QStringLiteral(" 102 ")), QStringLiteral("102"));
    EXPECT_EQ(VystupPorizeni::Cislo(Currency::fromRaw(12345000)), QStringLiteral("1234.5"));
    EXPECT_EQ(VystupPorizeni::Cislo(Currency::fromInt(1500)), QStringLiteral("1500"));
    EXPECT_EQ(VystupPorizeni::Cislo(Currency()), QStringLiteral("0"));
    EXPECT_EQ(VystupPorizeni::Cislo(-Currency::fromRaw(5)), QStringLiteral("-0.0005"));
}

TEST_F(VystupFirmy, ThePeriodsItemsAgainstTheGoldenFile)
{
    int pocet = 0;
    QByteArray obsah;
    {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        obsah = VystupPorizeni::Obsah(t, 202412, pocet);
    }
    EXPECT_EQ(pocet, 2);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(VystupPorizeni::NazevSouboru(202412));
    QString chyba;
    ASSERT_TRUE(VystupPorizeni::Zapis(obsah, cesta, chyba)) << chyba.toStdString();
    EXPECT_EQ(obsahVystupu(cesta), obsahVystupu(vzorVystupu("M1402412.TXT")));
    // an empty period has nothing to write
    db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
    EXPECT_TRUE(VystupPorizeni::Obsah(t, 202410, pocet).isEmpty());
    EXPECT_EQ(pocet, 0);
}

TEST_F(VystupFirmy, AFileThatCannotBeWrittenLeavesTheOldOneWhole)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("M1402412.TXT"));
    QString chyba;
    ASSERT_TRUE(VystupPorizeni::Zapis("stary\r\n", cesta, chyba));
    // a folder that is not there: refused with its reason, nothing half written
    EXPECT_FALSE(VystupPorizeni::Zapis("novy\r\n", dir.filePath(QStringLiteral("neni/M1402412.TXT")), chyba));
    EXPECT_FALSE(chyba.isEmpty());
    // a read-only folder keeps the old file as it was
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool zapsano = VystupPorizeni::Zapis("novy\r\n", cesta, chyba);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!zapsano) EXPECT_EQ(obsahVystupu(cesta), QByteArray("stary\r\n"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).size() == 1) << QDir(dir.path()).entryList(QDir::Files).join(QLatin1Char(',')).toStdString();
}

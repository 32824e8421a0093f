// The customer order write against what goes wrong: texts with apostrophes
// and texts far longer than their columns, and a program killed between the
// whole write and its commit.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "stock/objednavky/zapis_fixture.h"
#include "support/prostredi.h"

namespace odolnost_test {

using namespace stock::objednavky;
using testsupport::kc;
using zapis_test::Objednavka;
using zapis_test::Radek;

class OdolnostObjednavkyTest : public zapis_test::ZapisObjednavkyTest {};

TEST_F(OdolnostObjednavkyTest, BadTextsAreWrittenAsTypedOrCutToTheirColumnNeverAnSqlError)
{
    const QString dlouhy = QString(300, QLatin1Char('X'));
    Objednavka o;
    nova(o, "O'NEIL");
    o.hlava("NAZEV1", QStringLiteral("x'); delete from S041; --"));
    o.hlava("POZNAMKA", dlouhy);
    o.hlava("CISLOOBJ", QStringLiteral("12345678901234567890123456789012345"));
    radek(o, {"A1", "1"});
    o.p.S242.Edit();
    o.p.S242.FieldByName("NAZEV").setAsString(dlouhy);
    o.p.S242.FieldByName("POZNAMKA2").setAsString(QStringLiteral("'; drop table S042 --"));
    o.p.S242.Post();
    const int64_t cislo = zapis(o);
    ASSERT_GT(cislo, 0) << o.dotazy.texty.join(" | ").toStdString();
    EXPECT_TRUE(o.dotazy.texty.isEmpty()) << o.dotazy.texty.join(" | ").toStdString();
    EXPECT_EQ(radky("select NAZEVDO, NAZEV1, POZNAMKA, CISLOOBJ from S041"),
              QStringList{"O'NEIL|x'); delete from S041; --|" + dlouhy.left(250) + "|123456789012345678901234567890"});
    EXPECT_EQ(radky("select NAZEV, POZNAMKA2 from S042"), QStringList{dlouhy.left(15) + "|'; drop table S042 --"});
}

// ------------------------------------------------------------------ a program killed mid-write

// The writer program the test below starts: this test program on the test's
// firm database (KORVAN_TEST_OP_DATA) writes KORVAN_TEST_OP_POCET orders of
// two lines, printing "ZAPSANO=<number>" for each, and stops in the last one
// between its whole write and its commit, printing "PRED_POTVRZENIM" and
// waiting there to be ended. Skipped when run on its own.
TEST_F(OdolnostObjednavkyTest, WriterProgramOfTheKilledWrite)
{
    const QString cizi = qEnvironmentVariable("KORVAN_TEST_OP_DATA");
    if (cizi.isEmpty()) GTEST_SKIP() << "started only by the test below";
    db::Database& d = DataModule1->pFIBDBData;
    d.disconnect();
    d.connect({}, cizi, testsupport::dbUser(), testsupport::dbPassword());
    const int pocet = qEnvironmentVariableIntValue("KORVAN_TEST_OP_POCET");
    for (int i = 1; i <= pocet; ++i) {
        if (i == pocet)
            PredPotvrzenimZapisu() = [] {
                printf("PRED_POTVRZENIM\n");
                fflush(stdout);
                for (;;) QThread::sleep(1);   // the test ends this program now
            };
        Objednavka o;
        nova(o);
        o.hlava("DATREZER", QDateTime(QDate(2024, 3, 13), QTime(10, 0)));
        radek(o, {"A1", "1"});
        radek(o, {"B2", "2"});
        const int64_t cislo = zapis(o);
        printf("ZAPSANO=%lld\n", static_cast<long long>(cislo));
        fflush(stdout);
    }
    PredPotvrzenimZapisu() = nullptr;
}

TEST_F(OdolnostObjednavkyTest, AProgramKilledInTheMiddleOfAWriteLeavesTheOrderWholeOrAbsentAndNoNumberTwice)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("KORVAN_TEST_OP_DATA", data.path());
    e.insert("KORVAN_TEST_OP_POCET", "3");
    p.setProcessEnvironment(e);
    p.start(QCoreApplication::applicationFilePath(),
            {"--gtest_filter=OdolnostObjednavkyTest.WriterProgramOfTheKilledWrite", "--gtest_brief=1"});
    ASSERT_TRUE(p.waitForStarted(30000));
    QByteArray vystup;
    while (!vystup.contains("PRED_POTVRZENIM") && p.state() == QProcess::Running && p.waitForReadyRead(300000))
        vystup += p.readAllStandardOutput();
    ASSERT_TRUE(vystup.contains("PRED_POTVRZENIM")) << vystup.constData() << p.readAllStandardError().right(3000).constData();
    p.kill();
    ASSERT_TRUE(p.waitForFinished(60000));
    vystup += p.readAllStandardOutput();
    QStringList zapsane;
    for (const QString& l : QString::fromUtf8(vystup).split('\n'))
        if (l.startsWith("ZAPSANO=")) zapsane << l.mid(8).trimmed();
    ASSERT_EQ(zapsane.size(), 2) << vystup.constData();

    // The two written are whole; nothing of the third stays, its card reservation neither.
    EXPECT_EQ(radky("select EVIDCIS from S041 order by EVIDCIS"), zapsane);
    for (const QString& c : zapsane) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_EQ(hodnota("select count(*) from S042 where EVIDCIS = " + c), "2");
        EXPECT_EQ(hodnota("select count(*) from S072 where EVIDCIS = " + c), "1");
        EXPECT_EQ(hodnota("select count(*) from H016 where TYP = 'OP' and CISDOK = " + c), "1");
    }
    EXPECT_EQ(hodnota("select count(*) from H016 where TYP = 'OP'"), "2");
    EXPECT_EQ(radky("select CISLO, MNOZREZ from S011 order by CISLO"), (QStringList{"A1|2", "B2|4"}));

    // The next order here takes a number no written order has.
    Objednavka o;
    nova(o);
    radek(o, {"A1", "1"});
    const int64_t dalsi = zapis(o);
    ASSERT_GT(dalsi, 0) << o.dotazy.texty.join(" | ").toStdString();
    EXPECT_FALSE(zapsane.contains(QString::number(dalsi)));
    EXPECT_EQ(hodnota("select count(distinct CISDOK) from H016 where TYP = 'OP'"), "3");
    EXPECT_EQ(hodnota("select count(*) from S041"), "3");
}

} // namespace odolnost_test

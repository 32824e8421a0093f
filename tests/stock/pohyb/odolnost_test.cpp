// The cash sale's write against a program killed while writing: a sale is in
// the database whole (head, line, cash row, its numbers) or not at all, and
// no number of the stock documents is handed out twice.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/kontrolazapisu.h"
#include "stock/pohyb/zapispokusy.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace odolnost_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace stock::pohyb;

// The writer program the test below starts: this test program, on a firm of
// its own, writes cash sales of one line through the checks and the attempts
// as the desk does, printing "DATA=<firm database>" first and
// "ZAPSANO=<number>" after each sale, until it is ended. Skipped when run on
// its own.
TEST(OdolnostPokladny, WriterProgramOfTheKilledWrite)
{
    if (qEnvironmentVariable("KORVAN_TEST_PP_ZAPIS").isEmpty()) GTEST_SKIP() << "started only by the test below";
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 41.322, 50)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB M6', 'ks', 100000, 700000, 7, 41.322, 50)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    printf("DATA=%s\n", DataModule1->pFIBDBData.path().toUtf8().constData());
    fflush(stdout);
    for (int i = 0; i < 100000; ++i) {
        napis(o->EditCislo, u("sroub"));
        ASSERT_EQ(o->vyber.RecordCount(), 1);
        o->DBGrid2->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        UzivatelskyProgram::pis(QStringLiteral("2"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
        if (o->pamet.S092.state() != MemTable::State::Browse) o->pamet.S092.Post();

        TDotazyBezObsluhy d;
        VstupKontroly v;
        v.vypocetSouctu = [o](int rezim) { o->VypocetSouctu(rezim); };
        v.zadaniProd = [](int&, QString&) {};
        v.kontrolaDic = [](const QString&) { return false; };
        KontrolaZapisu kontrola(o->pamet, o->stav, d);
        ASSERT_TRUE(kontrola.Kontroluj(v).pokracovat) << d.texty.join(u(" / ")).toStdString();
        ZapisPokusy z(o->pamet, o->stav, d);
        const VysledekPokusu r = z.Zapis();
        ASSERT_EQ(r.stav, VysledekPokusu::Stav::Zapsano) << r.chyba.toStdString() << r.zprava.toStdString();
        printf("ZAPSANO=%lld\n", static_cast<long long>(o->stav.zapisDokladu.doklad));
        fflush(stdout);
        // The next sale starts as after the desk's own write.
        o->VyprazdniDoklad();
        o->StartPorizeni(false);
        zpracuj();
    }
}

// The rows of a query on the killed program's firm, each trimmed, columns joined by "|".
QStringList radkyZ(db::Database& d, const char* sql) { return testsupport::orezaneRadky(d, QString::fromLatin1(sql)); }

TEST(OdolnostPokladny, AProgramKilledWhileWritingSalesLeavesEachWholeOrAbsentAndNoNumberTwice)
{
    // The writer's temporary folders (its installation and firm) go into one
    // folder of this test, removed with it although the writer never ends.
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("KORVAN_TEST_PP_ZAPIS"), QStringLiteral("1"));
    e.insert(QStringLiteral("TMPDIR"), slozka.path());
    p.setProcessEnvironment(e);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=OdolnostPokladny.WriterProgramOfTheKilledWrite"), QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(p.waitForStarted(30000));
    QByteArray vystup;
    // Killed at whatever point of the sale after the third that it has reached.
    while (vystup.count("ZAPSANO=") < 3 && p.state() == QProcess::Running && p.waitForReadyRead(300000))
        vystup += p.readAllStandardOutput();
    const bool bezel = p.state() != QProcess::NotRunning;
    if (bezel) {
        p.kill();
        ASSERT_TRUE(p.waitForFinished(60000));
    }
    vystup += p.readAllStandardOutput();
    ASSERT_TRUE(bezel) << "the writer ended on its own: " << vystup.constData()
                       << p.readAllStandardError().right(3000).constData();
    QString data;
    QStringList zapsane;
    for (const QString& l : QString::fromUtf8(vystup).split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1String("DATA="))) data = l.mid(5).trimmed();
        if (l.startsWith(QLatin1String("ZAPSANO="))) zapsane << l.mid(8).trimmed();
    }
    ASSERT_FALSE(data.isEmpty()) << vystup.constData() << p.readAllStandardError().right(3000).constData();
    ASSERT_GE(zapsane.size(), 3) << vystup.constData() << p.readAllStandardError().right(3000).constData();

    db::Database d;
    d.connect({}, data, testsupport::dbUser(), testsupport::dbPassword());
    // Every sale told written is there; one more may be, the one killed after its commit.
    const QStringList doklady = radkyZ(d, "select DOKLAD from S021 order by DOKLAD");
    for (const QString& c : zapsane) EXPECT_TRUE(doklady.contains(c)) << c.toStdString();
    EXPECT_LE(doklady.size(), zapsane.size() + 1);
    // Each is whole: its line, its one cash row, the numbers it carries.
    EXPECT_EQ(radkyZ(d, "select DOKLAD from S021 a where a.POL <> (select count(*) from S022 b where b.DOKLAD = a.DOKLAD)"),
              QStringList());
    EXPECT_EQ(radkyZ(d, "select count(*) from S022 where MNOZ <> 2 or PCENAD <> 50"), QStringList{u("0")});
    EXPECT_EQ(radkyZ(d, "select DOKLAD from S017 where TYP = 'PR' order by DOKLAD"), doklady);
    EXPECT_EQ(radkyZ(d, "select count(*) from S017 where TYP = 'PR' and TRZBY <> 100"), QStringList{u("0")});
    // The series handed out each number once and only the numbers written:
    // its highest is the highest sale, and the next sale follows it.
    EXPECT_EQ(radkyZ(d, "select CISDOK from H016 where TYP = 'SD' order by CISDOK"), doklady);
    EXPECT_EQ(radkyZ(d, "select count(*) from (select CISDOK from H016 where TYP in ('SD', 'PH') group by TYP, KOD, CISDOK"
                        " having count(*) > 1)"),
              QStringList{u("0")});
    EXPECT_EQ(radkyZ(d, "select max(CISDOK) from H016 where TYP = 'SD'"), QStringList{doklady.last()});
    EXPECT_EQ(radkyZ(d, "select count(*) from H016 where TYP = 'PH'"), QStringList{QString::number(doklady.size())});
    EXPECT_EQ(radkyZ(d, "select count(distinct FAKTURA) from S017 where TYP = 'PR'"), QStringList{QString::number(doklady.size())});
    d.disconnect();
}

} // namespace odolnost_test

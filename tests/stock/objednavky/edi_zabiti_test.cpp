// The EDI import of a workstation killed in the middle of its run, through a
// Firebird server: killed before the commit, nothing of it is written and its
// message waits in the folder for the next run, which writes it once; killed
// after the commit and before the move, the next run writes nothing again and
// moves the message the definition's stamp names.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "stock/objednavky/importobjednavek_edi.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/serverfb.h"

namespace edi_zabiti_test {

using namespace stock::objednavky;

struct Beh {
    TVysledekUkonu r;
    VysledekEDI v;
};

// One run as the window makes it, in attachment `db`; `poPraci` runs after
// the work, before the commit.
Beh beh(db::Database& db, std::function<void(TTransakceKnihy&)> poPraci = {})
{
    QList<DefiniceEDI> def;
    {
        db::Transaction tr(db, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        def = NactiDefiniceEDI(tr);
    }
    NastaveniImportu n = NastaveniZdroje(ZdrojImportu::Edi, 1);
    n.dph2 = Currency::fromInt(21);
    n.uzel = 1;
    n.cu = 1;
    n.dnes = programtime::today();
    QList<SouborEDI> s;
    for (int i = 0; i < def.size(); ++i)
        for (const QString& c : SouboryEDI(def.at(i))) s << NactiSouborEDI(c, i, n, def.at(i));
    auto v = std::make_shared<VysledekEDI>();
    db::Transaction tr(db);
    TProvadecUkonu provadec(tr);
    provadec.poPraci = std::move(poPraci);
    Beh b;
    b.r = provadec.Proved(UkonImportuEDI(def, s, n, v), QStringLiteral("S041"));
    b.v = *v;
    return b;
}

[[noreturn]] void cekejNaKonec(const char* kde)
{
    printf("%s\n", kde);
    fflush(stdout);
    for (;;) QThread::sleep(1);   // the test ends this program now
}

// The workstation the tests below start as a program of its own: one run on
// the server KORVAN_TEST_EDI_SERVER and database KORVAN_TEST_EDI_DATA that
// stops before its commit (KORVAN_TEST_EDI_STOP "pred") or after it, before
// the files move ("po").
TEST(EdiZabiti, ImportProgramOfTheKillTests)
{
    if (qEnvironmentVariableIsEmpty("KORVAN_TEST_EDI_DATA")) GTEST_SKIP() << "started only by the tests below";
    db::Database db;
    db.connect(qEnvironmentVariable("KORVAN_TEST_EDI_SERVER"), qEnvironmentVariable("KORVAN_TEST_EDI_DATA"),
               testsupport::dbUser(), testsupport::dbPassword());
    const bool pred = qEnvironmentVariable("KORVAN_TEST_EDI_STOP") == u"pred";
    std::function<void(TTransakceKnihy&)> zastav;
    if (pred) zastav = [](TTransakceKnihy&) { cekejNaKonec("PRED_POTVRZENIM"); };
    const Beh b = beh(db, zastav);
    if (b.r.hotovo()) cekejNaKonec("PO_POTVRZENI");
    printf("CHYBA=%s\n", b.r.zprava.toUtf8().constData());
    fflush(stdout);
}

class EdiZabitiTest : public ::testing::Test {
protected:
    testsupport::ServerFirebirdu server;
    testsupport::TempDatabase data{"DATA.FDB"};
    db::Database db;
    QTemporaryDir slozka;

    void SetUp() override
    {
        ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
        db.connect(server.adresa, data.path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(db, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO) "
                                "values ('OP', 1, 'Objednávky', 260001, 269999, 260001)");
        testsupport::proved(db, "insert into H031 (NAZEV, NAZEV1, EANODBERATEL) values ('Jih', 'Jih a.s.', '8594000000013')");
        db::Transaction tr(db);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("insert into S125 (CISDEF, NAZEVDO, TYP, ZDROJ, ZPUS, PRIP, SLOZKA) "
                                       "values (1, 'Jih', 10, 2, 1, 'xml', :S)"));
        q.ParamByName(QStringLiteral("S")).setString(slozka.path());
        q.ExecQuery();
        g.commit();
        QFile f(slozka.filePath(QStringLiteral("o1.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<ORDERS><DOC_HEADER><DOC_TYPE>220</DOC_TYPE><DOC_NUMBER>Z-1</DOC_NUMBER>"
                "<PARTY><PARTY_QUALIFIER>BY</PARTY_QUALIFIER><PARTY_EAN>8594000000013</PARTY_EAN></PARTY></DOC_HEADER>"
                "<LINE_ITEMS><ITEM><ITEM_NUMBER>1</ITEM_NUMBER><ARTICLE_ID_SUPPLIER>A</ARTICLE_ID_SUPPLIER>"
                "<QUANTITY>2</QUANTITY><NET_PRICE>10</NET_PRICE></ITEM></LINE_ITEMS></ORDERS>");
    }
    void TearDown() override { db.disconnect(); }

    // The workstation started and killed where it stops.
    void zabij(const char* stop, const char* kde)
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KORVAN_TEST_EDI_SERVER", server.adresa);
        e.insert("KORVAN_TEST_EDI_DATA", data.path());
        e.insert("KORVAN_TEST_EDI_STOP", QLatin1String(stop));
        p.setProcessEnvironment(e);
        p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=EdiZabiti.ImportProgramOfTheKillTests", "--gtest_brief=1"});
        ASSERT_TRUE(p.waitForStarted(30000));
        QByteArray vystup;
        while (!vystup.contains(kde) && p.state() == QProcess::Running)
            if (p.waitForReadyRead(300000)) vystup += p.readAllStandardOutput();
            else break;
        ASSERT_TRUE(vystup.contains(kde)) << vystup.toStdString() << p.readAllStandardError().right(2000).toStdString();
        p.kill();
        ASSERT_TRUE(p.waitForFinished(60000));
    }
    int pocet(const char* sql) { return testsupport::pocet(db, QString::fromUtf8(sql)); }
    QStringList cekajici() const { return QDir(slozka.path()).entryList(QDir::Files, QDir::Name); }
    QStringList zpracovane() const { return QDir(slozka.filePath(QStringLiteral("zprac"))).entryList(QDir::Files, QDir::Name); }
};

TEST_F(EdiZabitiTest, KilledBeforeTheCommitItWritesNothingAndTheNextRunWritesItOnce)
{
    ASSERT_NO_FATAL_FAILURE(zabij("pred", "PRED_POTVRZENIM"));
    EXPECT_EQ(pocet("select count(*) from S041"), 0);
    EXPECT_EQ(cekajici(), QStringList{QStringLiteral("o1.xml")});
    // the server ends the dead workstation's transaction once it sees it gone
    Beh b;
    for (int pokus = 0; pokus < 100; ++pokus) {
        b = beh(db);
        if (b.r.hotovo()) break;
        QThread::msleep(100);
    }
    ASSERT_TRUE(b.r.hotovo()) << b.r.zprava.toStdString();
    EXPECT_TRUE(PresunDoZprac(b.v.presunout).isEmpty());
    EXPECT_EQ(pocet("select count(*) from S041 where CISLOOBJ = 'Z-1'"), 1);
    EXPECT_EQ(pocet("select count(*) from S042"), 1);
    EXPECT_EQ(zpracovane(), QStringList{QStringLiteral("o1.xml")});
    EXPECT_EQ(cekajici(), QStringList{});
}

TEST_F(EdiZabitiTest, KilledAfterTheCommitTheNextRunOnlyMovesTheFile)
{
    ASSERT_NO_FATAL_FAILURE(zabij("po", "PO_POTVRZENI"));
    EXPECT_EQ(pocet("select count(*) from S041 where CISLOOBJ = 'Z-1'"), 1);
    EXPECT_EQ(cekajici(), QStringList{QStringLiteral("o1.xml")});
    const Beh b = beh(db);
    EXPECT_FALSE(b.r.hotovo());
    EXPECT_TRUE(PresunDoZprac(b.v.dokoncit).isEmpty());
    EXPECT_EQ(pocet("select count(*) from S041"), 1);
    EXPECT_EQ(pocet("select count(*) from S042"), 1);
    EXPECT_EQ(zpracovane(), QStringList{QStringLiteral("o1.xml")});
    EXPECT_EQ(cekajici(), QStringList{});
}

} // namespace edi_zabiti_test

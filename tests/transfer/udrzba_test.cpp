// The site's number blocks, the intermediate database's maintenance and the
// settings file of the online transfer program.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include "platform/programtime.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "transfer/nastaveniqx.h"
#include "transfer/prenosonline.h"
#include "transfer/uzly.h"
#include "books/provadecukonu.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;
using testsupport::pocet;
using testsupport::proved;

namespace udrzba_test {

// Every generator <table>_ID of the firm database starts the site's block;
// a database that is no site starts at 1 000 000; a site beyond 214 is refused.
TEST(UzlyPrenosu, TheGeneratorsOfASiteStartItsBlockOfTenMillion)
{
    testsupport::TempDatabase data(QStringLiteral("DATA.FDB"));
    auto d = data.connect();
    EXPECT_EQ(pocet(*d, QStringLiteral("select count(*) from H014")), 0) << "a fresh firm is no site of a network";
    // The rows build on each other: the delete leaves H014 empty, the insert makes the database
    // site 2, and the update turns that same row into site 1, so their order matters. The expected
    // start is site * 10 000 000 + 1 000 000, which gives 21 000 000 for site 2, 11 000 000 for
    // site 1 and 1 000 000 for no site.
    const struct { int uzel; const char* h014; qint64 hodnota; } pripady[] = {
        {0, "delete from H014", 1000000}, {2, "insert into H014 (UZEL, MISTNI) values (2, 'A')", 21000000}, {1, "update H014 set UZEL = 1", 11000000}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.uzel);
        // The site row is changed before this round's transaction object is made, so MistniUzelDB
        // reads the new state.
        proved(*d, QString::fromLatin1(c.h014));
        db::Transaction tr(*d);
        db::TransactionGuard g(tr);
        EXPECT_EQ(MistniUzelDB(tr), c.uzel);
        EXPECT_GT(NastavGeneratoryUzlu(tr, MistniUzelDB(tr)), 10);
        g.commit();
        // A step of 0 reads a generator without moving it, so the check does not disturb the value
        // it compares.
        EXPECT_EQ(hodnota(*d, QStringLiteral("select gen_id(H031_ID, 0) from rdb$database")).toLongLong(), c.hodnota);
        EXPECT_EQ(hodnota(*d, QStringLiteral("select gen_id(HP01_ID, 0) from rdb$database")).toLongLong(), c.hodnota);
    }
    db::Transaction tr(*d);
    db::TransactionGuard g(tr);
    EXPECT_THROW(NastavGeneratoryUzlu(tr, 40000), std::runtime_error);
    // The first refused number: 215 would start at 2 151 000 000, above the signed 32-bit maximum
    // of 2 147 483 647, while 214 starts at 2 141 000 000 and still fits.
    EXPECT_THROW(NastavGeneratoryUzlu(tr, 215), std::runtime_error);
}

// The setting as the firm-network window will run it: one piece of work of the runner.
TEST(UzlyPrenosu, TheGeneratorsAreSetAsOnePieceOfWork)
{
    testsupport::TempDatabase data(QStringLiteral("DATA.FDB"));
    auto d = data.connect();
    proved(*d, QStringLiteral("insert into H014 (UZEL, MISTNI) values (2, 'A')"));
    // Unlike the test above, no guard is put round tr. The runner has to finish the transaction
    // itself, which the check for an inactive tr confirms, and the new value is then read outside
    // it.
    db::Transaction tr(*d);
    TProvadecUkonu provadec(tr);
    const TVysledekUkonu v = provadec.Proved(UkonGeneratoruUzlu(), QStringLiteral("H014"));
    EXPECT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_FALSE(tr.active());
    EXPECT_EQ(hodnota(*d, QStringLiteral("select gen_id(S072_ID, 0) from rdb$database")).toLongLong(), 21000000);
}

// The series of the stock control states, made once for the site.
TEST(UzlyPrenosu, TheControlStateSeriesIsMadeOnceForTheSite)
{
    testsupport::TempDatabase data(QStringLiteral("DATA.FDB"));
    auto d = data.connect();
    // The second round runs after the first has committed, so it meets the existing series and
    // must return false without adding another.
    for (bool nova : {true, false}) {
        db::Transaction tr(*d);
        db::TransactionGuard g(tr);
        EXPECT_EQ(ZalozRaduKontrolnihoStavu(tr, 3), nova);
        g.commit();
    }
    // Site 3 gets the numbers from 3 * 1 000 000 + 1 to 3 * 1 000 000 + 999 999, and the current
    // number starts at the lower end. Comparing with a list of one row also proves that the second
    // call made no duplicate.
    EXPECT_EQ(orezaneRadky(*d, QStringLiteral("select NAZEVKNIHY, UCET, MINCISLO, MAXCISLO, AKTCISLO, UZEL from H015 "
                                              "where TYPKNIHY = 'XD' and KOD = 91")),
              QStringList{QStringLiteral("Přenos kontr.stavu skladu|395000|3000001|3999999|3000001|3")});
}

// Closed batches older than 60 days go only once more than 30 000 have gathered.
TEST(UdrzbaPrenosu, OldClosedBatchesGoOnlyBeyondThirtyThousand)
{
    // Both sides of the limit: exactly 30 000 old batches stay, one more and they go.
    for (int pocetStarych : {30000, 30001}) {
        SCOPED_TRACE(pocetStarych);
        QTemporaryDir slozka;
        testsupport::TempDatabase mezi(QStringLiteral("PRENOS.FDB"));
        auto qx = mezi.connect();
        // the block's body runs on the server's clock: the program's now goes in
        proved(*qx, QStringLiteral("execute block (T timestamp = :P1) as declare i integer = 0; begin "
                                   "while (i < %1) do begin "
                                   "insert into QX01 (DAVKA, PROUZEL, ROK, DATZPRAC) values (:i, 2, 2026, :T - 61); "
                                   "i = i + 1; end end").arg(pocetStarych), QVariantList{programtime::now()});
        // A recent batch with no year. Its number -1 lies outside the range 0 to pocetStarych - 1
        // used by the old ones, so it can be picked out later, and at 10 days of age it must
        // survive the deletion.
        proved(*qx, QStringLiteral("insert into QX01 (DAVKA, PROUZEL, ROK, DATZPRAC) values (-1, 2, null, current_timestamp - 10)"));
        // Batch 5 is one of the 61-day-old ones, so this detail row has to disappear together with
        // it.
        proved(*qx, QStringLiteral("insert into QX02 (DAVKA, DRUH, TABULKA) values (5, 'D', 'S021')"));
        TPrenosOnLine p(slozka.path());
        QStringList log;
        p.log = [&](const QString& t) { log << t; };
        p.nastaveni.VystIPaddr = QString();
        p.nastaveni.VystDBname = mezi.path();
        p.nastaveni.VystDBuser = QStringLiteral("PRENOS");
        p.nastaveni.odvod();
        // Connecting is what triggers the maintenance: no other call on p stands between this one
        // and the checks.
        ASSERT_TRUE(p.PripojVystupDB()) << log.join('\n').toStdString();
        const bool smazano = pocetStarych > 30000;
        // After a deletion just batch -1 is left. In the other round the table holds 30 001 rows
        // in total and still nothing goes, so the limit applies to the old batches and not to the
        // size of the table.
        EXPECT_EQ(pocet(*qx, QStringLiteral("select count(*) from QX01")), smazano ? 1 : pocetStarych + 1);
        // The missing year is filled with 2009 in both rounds, whether or not old batches were
        // deleted.
        EXPECT_EQ(hodnota(*qx, QStringLiteral("select ROK from QX01 where DAVKA = -1")), QStringLiteral("2009"));
        EXPECT_EQ(pocet(*qx, QStringLiteral("select count(*) from QX02")), smazano ? 0 : 1) << "a batch's rows go with it";
        // Comparing with smazano works both ways: the line must be logged after a deletion and
        // must be absent without one.
        EXPECT_EQ(log.contains(QStringLiteral("Provedena redukce databáze (30001 záznamů starších 60 dnů)")), smazano)
            << log.join('\n').toStdString();
        // The connections are closed while the temporary database still exists.
        p.OdpojVse();
    }
}

// The settings read back as written; the values nothing can run with are refused.
TEST(NastaveniQx, WrittenSettingsReadBackAndBadValuesAreRefused)
{
    QTemporaryDir slozka;
    const QString ini = slozka.filePath(QStringLiteral("QxOnLine.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file exists before the first save and holds values the test does not set in n. They
        // have to survive the save, which the checks of BlokPrevod, CUprijem, SMTP_host and the
        // title confirm below.
        f.write("FIRMA=Pekárna Novák\r\n[AKTUALIZACE]\r\nBlokPrevod=2\r\nCUprijem=7\r\n[SMTP]\r\nSMTP_host=mail.firma.test\r\n");
    }
    TNastaveniQx n = TNastaveniQx::bezSouboru();
    n.VanqIPaddr = QStringLiteral("192.168.1.10");
    n.VanqDBname = QStringLiteral("/data/korvan/d01/data2026.fdb");
    n.VanqDBpass = QStringLiteral("tajne heslo");
    n.VystDBname = QStringLiteral("/korvan/prenosy/sever.fdb");
    n.MistniUzel = 7;
    // Day and month in one number: 2001 reads as day 20, month 01, which comes back below as
    // denSoubehu 20 and mesicSoubehu 1.
    n.SoubehRoku = 2001;
    n.KlicUzlu = {{1, QStringLiteral("klic-centraly-0123456789")}, {7, QStringLiteral("klic-uzlu-sedm-0123456789")}};
    ASSERT_TRUE(UlozNastaveniQx(ini, n));
    EXPECT_FALSE(testsupport::obsahSouboru(ini).contains("tajne heslo")) << "a password is written sealed";
    // Both keys begin with "klic-", so one search covers them.
    EXPECT_FALSE(testsupport::obsahSouboru(ini).contains("klic-")) << "the sites' keys are written sealed";
    EXPECT_TRUE(testsupport::obsahSouboru(ini).contains("[KLICE]"));
    TNastaveniQx z;
    ASSERT_TRUE(NactiNastaveniQx(ini, z, QDate(2026, 1, 10)));
    EXPECT_TRUE(z.platne()) << z.chyby.join('\n').toStdString();
    EXPECT_EQ(z.VanqIPaddr, n.VanqIPaddr);
    EXPECT_EQ(z.VanqDBpass, QStringLiteral("tajne heslo"));
    EXPECT_EQ(z.MistniUzel, 7);
    EXPECT_EQ(z.SoubehRoku, 2001);
    EXPECT_EQ(z.denSoubehu, 20);
    EXPECT_EQ(z.mesicSoubehu, 1);
    EXPECT_EQ(z.rokSouboru, 2026);
    // The short name is the file name of VystDBname without its folder and extension.
    EXPECT_EQ(z.kratkeJmeno, QStringLiteral("sever"));
    EXPECT_EQ(z.BlokPrevod, 2) << "the values kept by hand stay";
    EXPECT_EQ(z.CUprijem, 7);
    EXPECT_EQ(z.SMTP_host, QStringLiteral("mail.firma.test"));
    EXPECT_EQ(z.KlicUzlu, n.KlicUzlu);
    EXPECT_FALSE(z.kliceVeZnemi);
    // Another year's database is found by changing the year in the file name, data2026.fdb to
    // data2025.fdb, and keeping the folder.
    EXPECT_EQ(z.jmenoMistniDB(2025), QStringLiteral("/data/korvan/d01/data2025.fdb"));
    EXPECT_EQ(TitulekQx(ini), QStringLiteral("Korvantis - přenos dat on line - Pekárna Novák"));

    // Each change is made to a new copy of the good settings n, so a refusal can come from that
    // one value alone. The path is 1 + 499 = 500 characters long, and 3113 would be day 31 of
    // month 13.
    const struct { const char* nazev; std::function<void(TNastaveniQx&)> zmena; } spatne[] = {
        {"a 500-character path", [](TNastaveniQx& s) { s.VanqDBname = QStringLiteral("/") + QString(499, QLatin1Char('a')); }},
        {"node 40 000", [](TNastaveniQx& s) { s.MistniUzel = 40000; }},
        {"node 0", [](TNastaveniQx& s) { s.MistniUzel = 0; }},
        {"an overlap of no date", [](TNastaveniQx& s) { s.SoubehRoku = 3113; }},
        {"no interval", [](TNastaveniQx& s) { s.Interval = 0; }},
        {"a key of 8 characters", [](TNastaveniQx& s) { s.KlicUzlu.insert(3, QStringLiteral("kratky-1")); }},
    };
    for (const auto& c : spatne) {
        SCOPED_TRACE(c.nazev);
        TNastaveniQx s = n;
        c.zmena(s);
        // Saving does not refuse bad values, and reading them back returns true as well. The
        // refusal shows in platne(), so a caller has to ask for it after a successful read.
        ASSERT_TRUE(UlozNastaveniQx(ini, s));
        TNastaveniQx r;
        ASSERT_TRUE(NactiNastaveniQx(ini, r));
        EXPECT_FALSE(r.platne());
    }
    // a key typed into the file in clear is read, and known to be in clear
    {
        // The text goes after the settings saved by the last round, which already wrote keys, so
        // the reader has to accept a second [KLICE] section. That round also left its short key
        // for site 3 in the file, so platne() is not asked here.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[KLICE]\r\nUzel9=rucne-psany-klic-0123\r\n");
    }
    TNastaveniQx r;
    ASSERT_TRUE(NactiNastaveniQx(ini, r));
    EXPECT_EQ(r.KlicUzlu.value(9), QStringLiteral("rucne-psany-klic-0123"));
    EXPECT_TRUE(r.kliceVeZnemi);
}

} // namespace udrzba_test

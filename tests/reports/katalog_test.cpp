// Templates kept in the report catalogue HS07 of the system database.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "reports/katalogpredloh.h"
#include "reports/tsestava.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prostredi.h"

namespace {

// Exercises the catalogue that keeps report templates as rows of HS07, found by report name and
// variant. The fixture empties the table and hooks the catalogue to one TSestava, so a test starts
// without rows and brings its own, through row() or as files through shipped(). Each step then
// sets the parameters, loads or saves, and compares the template, the element count of section 2,
// the stored rows and the messages caught by the responder. The answer of hs07::NactiPredlohu()
// tells whether a row was found, not whether a template could be read.
testsupport::VolbyInstalace instalaceKatalogu()
{
    testsupport::VolbyInstalace v;
    v.ini = QStringList{QStringLiteral("ServerName="), QStringLiteral("DBpathName=/x/")};
    v.dataSoubor = QStringLiteral("data2024.fdb");
    return v;
}

// Both databases attached and the log open; nobody logged in.
struct Katalog : testsupport::ZkusebniInstalaceTest {
    Katalog() : ZkusebniInstalaceTest(instalaceKatalogu()) {}
    ui::Responder r;
    TSestava s;

    testsupport::Pripojeni pripojeni() const override
    {
        testsupport::Pripojeni p;
        p.nastaveni = false;
        p.dotazy = false;
        p.uzivatel = -1;
        return p;
    }
    // The base SetUp goes first, because exec() reaches the database through inst, which belongs
    // to the base fixture. Emptying HS07 makes the row counts in the tests absolute numbers.
    void SetUp() override
    {
        ZkusebniInstalaceTest::SetUp();
        exec("delete from HS07");
        hs07::pripojKatalog(s);
    }
    // Without d the statement goes to the system database, where HS07 lives; a test that needs
    // H005 passes the data database.
    void exec(const QString& sql, const QVariantList& values = {}, db::Database* d = nullptr)
    {
        testsupport::proved(d ? *d : inst.dm().pFIBDBSys, sql, values);
    }
    QStringList rows(const QString& sql, db::Database* d = nullptr)
    {
        return testsupport::radky(d ? *d : inst.dm().pFIBDBSys, sql);
    }
    // The variant and the number of copies are QVariant so that a test can store NULL, with
    // QVariant(), as well as an empty string.
    void row(const QString& nazev, const QVariant& varianta, const QString& predloha, const QVariant& pocet,
             const QString& popis)
    {
        exec("insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA, POCET, POPISSESTAVY) values (:P1, :P2, :P3, :P4, :P5)",
             {nazev, varianta, predloha, pocet, popis});
    }
    // The name is joined to the folder as it stands, so "../x" lands one level above tisksest. A
    // failed ASSERT_TRUE leaves just this helper and the test goes on. The file is closed, and so
    // complete, when f goes out of scope.
    void shipped(const QString& name, const QByteArray& text)
    {
        QDir(inst.programDir()).mkpath("tisksest");
        QFile f(inst.programDir() + "tisksest/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

} // namespace

TEST_F(Katalog, NameAndVariantPickTheirRow)
{
    // A NULL variant here and an empty one in the TDOD row below: a parameter without '#' has to
    // find both.
    row("TFAKT", QVariant(), "I,0,\"Faktura\"\r\nT,1,0,0,0,10,10\r\n", 2, "Faktura základní");
    row("TFAKT", "EN", "I,0,\"Invoice\"\r\nT,1,0,0,0,10,10\r\nT,1,0,0,0,10,10\r\n", 3, "Faktura anglicky");
    row("TDOD", "", "I,0,\"Prázdná varianta\"\r\n", QVariant(), "Dodací list");

    struct Pripad {
        const char* parametr;
        const char* popis;
        int prvku;
    };
    // The order matters for the check after the loop: TFAKT comes last, so FNumCopies ends at the
    // 2 of its row and not at the 3 of the EN row.
    for (const Pripad p : {Pripad{"TFAKT#EN", "Faktura anglicky", 2}, Pripad{"TDOD", "Dodací list", 0},
                           Pripad{"TFAKT", "Faktura základní", 1}}) {
        SCOPED_TRACE(p.parametr);
        s.setParametry({p.parametr, "IDsestavy="});
        s.FNumCopies = 0;
        EXPECT_EQ(s.NactiPredlohuSestavy(false), seOK);
        EXPECT_EQ(s.Popis(), p.popis);
        EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), p.prvku);
        EXPECT_EQ(s.ReportName(), QString(p.parametr).section('#', 0, 0) + ".pts");
    }
    EXPECT_EQ(s.FNumCopies, 2) << "copies from the row when the report had none";
    s.setParametry({"TFAKT#EN"});
    // The EN row holds 3 copies, but a count that is not zero before loading wins.
    s.FNumCopies = 1;
    EXPECT_TRUE(hs07::NactiPredlohu(s));
    EXPECT_EQ(s.FNumCopies, 1) << "a report's own copies stay";
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(Katalog, MissingRowTakesTheShippedFileAndStoresIt)
{
    shipped("TFAKT.pts", "I,0,\"Ze souboru\"\r\nT,1,0,0,0,10,10\r\n");
    s.setParametry({"TFAKT"});
    // False although a template is loaded: it came from the file, no row was there.
    EXPECT_FALSE(hs07::NactiPredlohu(s));
    EXPECT_EQ(s.Predloha(), (QStringList{"I,0,\"Ze souboru\"", "T,1,0,0,0,10,10"}));
    EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), 1);
    // coalesce() would show a NULL variant as "-", so the empty middle field proves an empty
    // string was stored. The line end after the last line is not kept.
    EXPECT_EQ(rows("select NAZEVSESTAVY, coalesce(VARIANTA, '-'), PREDLOHA from HS07"),
              QStringList{"TFAKT||I,0,\"Ze souboru\"\r\nT,1,0,0,0,10,10"});
    // from now on the row is found
    EXPECT_TRUE(hs07::NactiPredlohu(s));
    EXPECT_EQ(s.Popis(), "Ze souboru") << "the new row has no description: the template's title stays";

    // a variant without a row: the file of the name, stored under the variant
    s.setParametry({"TFAKT#DE"});
    EXPECT_FALSE(hs07::NactiPredlohu(s));
    EXPECT_EQ(rows("select VARIANTA from HS07 order by ID"), (QStringList{"", "DE"}));

    // a shipped file named in another letter case is found too
    shipped("tdodl.pts", "I,0,\"Dodací list\"\r\nT,1,0,0,0,10,10\r\n");
    s.setParametry({"TDODL"});
    EXPECT_FALSE(hs07::NactiPredlohu(s));
    EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), 1);

    // no row and no file: an empty template
    s.setParametry({"NIC"});
    // The template of the step before must be gone too, not left in place.
    EXPECT_FALSE(hs07::NactiPredlohu(s));
    EXPECT_TRUE(s.Predloha().isEmpty());
    EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), 0);
    // a name that would lead out of the folder finds no file
    shipped("../tajne.pts", "T,1,0,0,0,10,10\r\n");
    s.setParametry({"../tajne"});
    // The file does exist one folder up, so joining folder and name without a check would have
    // loaded it.
    EXPECT_FALSE(hs07::NactiPredlohu(s));
    EXPECT_TRUE(s.Predloha().isEmpty());
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(Katalog, SavingUpdatesOrInserts)
{
    row("TFAKT", "EN", "staré", 1, "x");
    s.setParametry({"TFAKT#EN"});
    s.setPredloha({"I,0,\"Nové\""});
    EXPECT_EQ(s.UlozPredlohuSestavy(), seOK);
    EXPECT_EQ(rows("select NAZEVSESTAVY, VARIANTA, PREDLOHA, POCET from HS07"),
              QStringList{"TFAKT|EN|I,0,\"Nové\"|1"});
    EXPECT_EQ(rows("select count(*) from HS07 where DATUMZMENY is not null"), QStringList{"1"});
    // The EN row does not count as a match for the name without a variant, so a second row is
    // inserted.
    s.setParametry({"TFAKT"});
    EXPECT_EQ(s.UlozPredlohuSestavy(), seOK);
    EXPECT_EQ(rows("select count(*) from HS07"), QStringList{"2"});

    // a database error: rolled back, logged, written to the change log and shown
    const QString dlouhy = QString(50, 'N');
    s.setParametry({dlouhy});
    EXPECT_FALSE(hs07::UlozPredlohu(s)) << "not stored: the caller keeps its template unsaved";
    EXPECT_EQ(r.texts(), QStringList{"Nelze uložit předlohu " + dlouhy});
    EXPECT_EQ(rows("select count(*) from HS07"), QStringList{"2"});
    EXPECT_EQ(rows("select TABULKA, ZMENA, POPISZMENY from H005 where ZMENA = 'H02.UlozPredlohu'", &inst.dm().pFIBDBData),
              QStringList{"HS07|H02.UlozPredlohu|Nelze uložit předlohu " + dlouhy});
    EXPECT_FALSE(LogRadky().isEmpty());
}

TEST_F(Katalog, DamagedTemplatesAreNamedAndNotRead)
{
    row("TFAKT", QVariant(), "I,0,\"x\"\r\nT,1,0,0,0,10,10\r\nT,99,0\r\n", 1, "Poškozená");
    s.setParametry({"TFAKT"});
    // True, since the row exists. The good second line is dropped together with the bad third one,
    // hence no elements below.
    EXPECT_TRUE(hs07::NactiPredlohu(s));
    EXPECT_EQ(r.texts(), QStringList{"Chybná předloha tiskové sestavy \"TFAKT\", řádek 3: neznámý typ prvku 99 !"});
    EXPECT_EQ(s.Oddily.Oddil(2)->PocetPrvku(), 0);

    r.clear();
    // The length is given because the plain constructor would stop at the first zero byte: 9 + 17
    // bytes of text and one zero make 27.
    shipped("TPOSK.pts", QByteArray("I,0,\"x\"\r\nT,1,0,0,0,10,10\r\n\0\0\0", 27));
    s.setParametry({"TPOSK"});
    EXPECT_FALSE(hs07::NactiPredlohu(s));
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts()[0].contains("není tisková předloha")) << r.texts()[0].toStdString();
    EXPECT_EQ(rows("select count(*) from HS07 where NAZEVSESTAVY = 'TPOSK'"), QStringList{"0"}) << "not stored";

    // a shipped file with a damaged line: named, and no catalogue row made of it
    r.clear();
    shipped("TVADA.pts", "I,0,\"x\"\r\nT,99,0\r\n");
    s.setParametry({"TVADA"});
    EXPECT_FALSE(hs07::NactiPredlohu(s));
    EXPECT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(s.Predloha().isEmpty());
    EXPECT_EQ(rows("select count(*) from HS07 where NAZEVSESTAVY = 'TVADA'"), QStringList{"0"}) << "not stored";

    // without a database: a message and an empty template, nothing raised
    r.clear();
    // Last in the test, as rows() needs this connection.
    inst.dm().pFIBDBSys.disconnect();
    s.setParametry({"TFAKT"});
    EXPECT_FALSE(hs07::NactiPredlohu(s));
    EXPECT_EQ(r.texts(), QStringList{"Nelze načíst předlohu TFAKT !"});
    EXPECT_TRUE(s.Predloha().isEmpty());
}

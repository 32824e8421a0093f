// The input and output cycles on the embedded engine against what a peer or
// a broken queue may hand them: packets that do not read, columns of another
// type, values too long, a batch read twice, a change that keeps failing.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/fixtures.h"
#include "support/procestestu.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "transfer/paket.h"
#include "transfer/podpisdavky.h"
#include "transfer/prenosonline.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;
using testsupport::pocet;
using testsupport::proved;

namespace prijem_test {

// Drives the receiving and sending cycles of one site, number 2, on copies of two template
// databases in a temporary folder. A test plays the other site by writing signed batches straight
// into the intermediate database, runs PrijemDat or VystupDat itself, and then reads the result
// from three places: the two databases over the test's own connections, the collected log, and the
// protocol file. The cycles run only when a test calls them, so the number of calls is the number
// of tries a batch or a queued change has had. A held batch stays open after the first try and is
// set aside on the second, which many checks below count on.
class PrijemUzlu : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: members go in reverse order, and the folder
    // with the database files must outlive the connections and the program that use them.
    QTemporaryDir slozka;
    QString cesta, cestaQX;
    // The test's own connections, under another account than the program's, so a check sees only
    // what the program has committed.
    db::Database d, qx;
    QStringList log;
    std::unique_ptr<TPrenosOnLine> p;

    // Site 2 is the local one and site 1 the only known peer. A failed ASSERT here ends the set-up
    // and the test body is not run.
    void SetUp() override
    {
        cesta = slozka.filePath(QStringLiteral("data2026.fdb"));
        cestaQX = slozka.filePath(QStringLiteral("prenx.fdb"));
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("DATA.FDB")), cesta));
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("PRENOS.FDB")), cestaQX));
        // QFile::copy carries the template's permissions over, so a read-only template would give
        // a database that cannot be written.
        QFile::setPermissions(cesta, QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(cestaQX, QFile::ReadOwner | QFile::WriteOwner);
        d.connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
        qx.connect({}, cestaQX, testsupport::dbUser(), testsupport::dbPassword());
        proved(d, QStringLiteral("insert into H014 (UZEL, NAZEV, MISTNI) values (2, 'Pobočka', 'A')"));
        proved(d, QStringLiteral("insert into H014 (UZEL, NAZEV, MISTNI) values (1, 'Centrála', 'N')"));
        // Only S021 and X998 have rules for site 2. H023 has none, so a test that receives
        // invoices must add its rule first, and X998 is a rule for a table the database does not
        // have.
        proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('S021', 2, '2')"));
        proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('X998', 2, '2')"));
        p = std::make_unique<TPrenosOnLine>(slozka.path());
        TNastaveniQx& n = p->nastaveni;
        n.VanqIPaddr = n.VystIPaddr = n.PrijIPaddr = QString();
        n.VanqDBname = cesta;
        n.VystDBname = n.PrijDBname = cestaQX;
        n.VanqDBuser = n.VystDBuser = n.PrijDBuser = QStringLiteral("PRENOS");
        n.MistniUzel = 2;
        // Site 7 has a key here but no row in H014. That lets a test send a correctly signed batch
        // that can be refused only because the site is not in the network.
        n.KlicUzlu = {{1, kKlic1}, {2, QStringLiteral("klic-pobocky-0123456789")}, {7, QStringLiteral("klic-cizince-0123456789")}};
        // With zero the year comes from the file name, data2026.fdb, and the batches built below
        // carry the same year, 2026.
        n.SoubehRoku = 0;
        n.odvod();
        p->log = [this](const QString& t) { log << t; };
    }
    // The program goes first, because its log callback writes into this object and its connections
    // use files in the folder.
    void TearDown() override
    {
        p.reset();
        d.disconnect();
        qx.disconnect();
    }

    // Shared by the fixture's settings, the default of davka and the program started in the kill
    // test; all three have to agree for a batch of site 1 to be accepted.
    inline static const QString kKlic1 = QStringLiteral("klic-centraly-0123456789");
    // Raised before use, so the first batch of a test carries change 501 and the next 502. Each
    // batch needs a number of its own, or it would be taken for one already written.
    qint64 dalsiZmena = 500;

    // A batch for site 2, as site `od` writes it: its rows, then its row in
    // QX01 with the sender, its change number and its signature under `klic`.
    qint64 davka(const std::vector<TRadekPodpisu>& radky, int od = 1, const QString& klic = kKlic1, qint64 zmena = 0)
    {
        // This local p hides the fixture's p: inside this method it is the record to be signed,
        // not the program.
        TDavkaPodpisu p;
        // The generator moves on with each call, so two batches never share a number, even when
        // they repeat the same change.
        p.davka = hodnota(qx, QStringLiteral("select gen_id(QX01_DAVKA, 1) from rdb$database")).toLongLong();
        p.odUzel = od;
        p.proUzel = 2;
        p.rok = 2026;
        // Zero means "take the next number"; a test that sends the same change twice passes the
        // number itself, such as 9001.
        p.zmena = zmena ? zmena : ++dalsiZmena;
        p.radky = radky;
        // The rows go in before the QX01 row that announces them. PROTOKOL is not stored, so
        // callers leave the last field of a row empty; otherwise the signed record and the stored
        // row would differ.
        for (const TRadekPodpisu& r : radky)
            proved(qx, QStringLiteral("insert into QX02 (DAVKA, DRUH, TABULKA, KLICE, DATA) values (:P1, :P2, :P3, :P4, :P5)"),
                   {p.davka, r.druh, r.tabulka, r.klice, r.data});
        // Signed last, when the batch number, both sites, the year, the change and the rows are
        // all filled in. The key is independent of `od`, which lets a test sign in the name of one
        // site with the key of another.
        proved(qx, QStringLiteral("insert into QX01 (DAVKA, PROUZEL, ROK, ODUZEL, ZMENA, PODPIS) values (:P1, 2, 2026, :P2, :P3, :P4)"),
               {p.davka, od, p.zmena, QString::fromLatin1(PodpisDavky(klic, p))});
        return p.davka;
    }
    // A batch of one row.
    qint64 davka(const QString& druh, const QString& tabulka, const QString& klice, const QByteArray& data)
    {
        // The defaults make it a batch of site 1, signed with its key and given the next change
        // number.
        return davka(std::vector<TRadekPodpisu>{{druh, tabulka, klice, data, std::nullopt}});
    }
    // Values travel as text whatever the column's type: invoice 700 is the bytes "700" in a BigInt
    // column. The name is passed on as the bytes of the source literal.
    static TPaketDat faktura(int cislo, const char* nazev)
    {
        TPaketDat f;
        f.sloupce = {{QStringLiteral("FAKTURA"), db::Query::Type::BigInt, 0, 0}, {QStringLiteral("NAZEV"), db::Query::Type::VarChar, 40, 0}};
        f.radky = {{QByteArray::number(cislo), QByteArray(nazev)}};
        return f;
    }
    // The row is applied only if the test has added the HP02 rule for H023.
    static TRadekPodpisu radekFaktury(int cislo, const char* nazev)
    {
        return {QStringLiteral("I"), QStringLiteral("H023"), QStringLiteral("FAKTURA"), faktura(cislo, nazev).zapis(), std::nullopt};
    }
    // Tests spoil this packet by position: column 0 is the key DOKLAD, column 1 the name. BH is
    // "A", the state in which a header travels without its lines, so one row makes a complete
    // batch.
    static TPaketDat hlavicka(qint64 doklad)
    {
        TPaketDat p;
        p.sloupce = {{QStringLiteral("DOKLAD"), db::Query::Type::BigInt, 0, 0},
                     {QStringLiteral("NAZEVDO"), db::Query::Type::VarChar, 60, 0},
                     {QStringLiteral("BH"), db::Query::Type::Char, 1, 0}};
        p.radky = {{QByteArray::number(doklad), QByteArray("Dodavatel"), QByteArray("A")}};
        return p;
    }
};

// Whatever of a received row does not fit is logged and protocolled, and
// nothing of it is written.
TEST_F(PrijemUzlu, ABadRowIsLoggedAndProtocolledAndNothingOfItApplied)
{
    // The type and the value are changed together, so the packet itself is consistent and only its
    // disagreement with the table's key column is left to be found.
    TPaketDat jinyTyp = hlavicka(201);
    jinyTyp.sloupce[0].typ = db::Query::Type::Date;
    jinyTyp.radky[0][0] = QByteArray("2026-01-01");
    TPaketDat dlouhy = hlavicka(202);
    // The whole column is replaced, not just its value, so the packet no longer declares a width
    // of 60 for the 10,485,760 bytes that follow.
    dlouhy.sloupce[1] = {QStringLiteral("POZNAMKA"), db::Query::Type::TextBlob, 0, 0};
    dlouhy.radky[0][1] = QByteArray(10 * 1024 * 1024, 'x');
    TPaketDat bezKlice = hlavicka(203);
    // Only the packet's column is renamed; the batch still names DOKLAD as its key, and that key
    // is then missing from the data.
    bezKlice.sloupce[0].jmeno = QStringLiteral("DOKLADX");
    TPaketDat cizi = hlavicka(204);
    cizi.sloupce[1].jmeno = QStringLiteral("NEZNAMY");   // a column the table lacks is left out, the rest applied
    // `chyba` is a piece of the protocol's third line. It is not read where `zapsano` is true,
    // since the loop leaves such a case earlier.
    const struct {
        const char* nazev;
        QString druh, tabulka, klice;
        QByteArray data;
        bool zapsano;
        const char* chyba;
    } pripady[] = {
        {"a packet that does not parse", "I", "S021", "DOKLAD", QByteArray("<?xml version=\"1.0\"?><DATAPACKET/>"), false, "Chybný paket dat"},
        {"a packet cut short", "I", "S021", "DOKLAD", hlavicka(205).zapis().left(30), false, "Chybný paket dat"},
        {"a key of another type", "I", "S021", "DOKLAD", jinyTyp.zapis(), false, "typ DATE"},
        {"a 10 MB value", "I", "S021", "DOKLAD", dlouhy.zapis(), false, "bajtů"},
        {"a key the packet lacks", "I", "S021", "DOKLAD", bezKlice.zapis(), false, "klíčový sloupec DOKLAD"},
        {"a table name with a statement in it", "I", "S\"21", "DOKLAD", hlavicka(206).zapis(), false, "kód tabulky"},
        {"a key name with a statement in it", "I", "S021", "DOKLAD = 1 OR 1", hlavicka(207).zapis(), false, "jméno klíče"},
        {"a kind of change of no meaning", "X", "S021", "DOKLAD", hlavicka(208).zapis(), false, "druh změny"},
        {"a table of the rules this site lacks", "I", "X998", "DOKLAD", hlavicka(209).zapis(), false, "X998"},
        {"a table outside this site's rules", "I", "H011", "CU", hlavicka(210).zapis(), false, "není v pravidlech přenosu uzlu 2"},
        {"a column this site lacks", "I", "S021", "DOKLAD", cizi.zapis(), true, ""},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        log.clear();
        // Entries are added to the end of the protocol, so without this the lines checked by index
        // below would belong to the first failed case.
        QFile::remove(p->souborProtokolu());
        const int predtim = pocet(d, QStringLiteral("select count(*) from S021"));
        const qint64 cislo = davka(c.druh, c.tabulka, c.klice, c.data);
        p->PrijemDat();
        EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from S021")), predtim + (c.zapsano ? 1 : 0));
        // An applied row must leave no protocol at all. The manual close at the end of the loop is
        // skipped because the program closes such a batch itself.
        if (c.zapsano) {
            EXPECT_FALSE(QFile::exists(p->souborProtokolu()));
            continue;
        }
        const QString protokol = codepage::decode(testsupport::obsahSouboru(p->souborProtokolu()), "CP1250");
        const QStringList radky = protokol.split(QStringLiteral("\r\n"));
        // An entry is the heading, the context, the error and an empty line. The check has to be
        // fatal, as the lines are indexed up to 3 right after it.
        ASSERT_GE(radky.size(), 4) << protokol.toStdString();
        EXPECT_TRUE(radky[0].contains(QStringLiteral(" - QX01.ID = "))) << radky[0].toStdString();
        EXPECT_TRUE(radky[1].startsWith(QStringLiteral("Nepovedl se příjem dat"))) << radky[1].toStdString();
        EXPECT_TRUE(radky[1].endsWith(QStringLiteral("(dávka %1)").arg(cislo))) << radky[1].toStdString();
        EXPECT_TRUE(radky[2].contains(QString::fromUtf8(c.chyba))) << radky[2].toStdString();
        EXPECT_TRUE(radky[3].isEmpty());
        EXPECT_TRUE(log.contains(radky[1])) << log.join('\n').toStdString();
        EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 1) << "kept for the next try";
        // the next case on its own
        proved(qx, QStringLiteral("update QX01 set DATZPRAC = current_timestamp"));
    }
}

// A batch read again (its close did not reach the intermediate database)
// is not applied a second time.
TEST_F(PrijemUzlu, ABatchReadAgainIsNotAppliedTwice)
{
    proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', 2, '1')"));
    // The apostrophe and the ampersand are there on purpose: one would end a string pasted into a
    // statement, the other has a meaning in the packet's XML.
    davka({radekFaktury(700, "O'Brien & syn")});
    p->PrijemDat();
    ASSERT_EQ(orezaneRadky(d, QStringLiteral("select FAKTURA, NAZEV from H023")), QStringList{QStringLiteral("700|O'Brien & syn")});
    // Reopening the batch puts back the state after a lost close: the data are written, yet the
    // intermediate database still offers the batch under the same number.
    proved(qx, QStringLiteral("update QX01 set DATZPRAC = null"));
    p->PrijemDat();
    // The invoice would look the same after a second write, so the history notes are counted
    // instead: applying the batch twice could leave two.
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from H074 where FAKTURA = 700")), 1);
    EXPECT_FALSE(QFile::exists(p->souborProtokolu()));
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 0);
}

// A batch whose middle row is damaged is applied whole or not at all: the
// first and the last row stay out too, the batch waits for one more try and
// is then set aside with the damaged row's data.
TEST_F(PrijemUzlu, ABatchWithADamagedMiddleRowIsNotAppliedInPart)
{
    proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', 2, '1')"));
    TRadekPodpisu poskozeny = radekFaktury(702, "Druhá");
    // The packet loses its last five bytes before the batch is signed, so the signature fits and
    // the damage shows only when the row is read.
    poskozeny.data = poskozeny.data.left(poskozeny.data.size() - 5);
    const qint64 cislo = davka({radekFaktury(701, "První"), poskozeny, radekFaktury(703, "Třetí")});
    p->PrijemDat();
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from H023")), 0) << log.join('\n').toStdString();
    // HP08 records the changes already written. An entry left by a failed try would make the next
    // one pass the batch over as done.
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from HP08")), 0);
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 1) << "kept for the next try";
    EXPECT_TRUE(log.contains(QStringLiteral("Nepovedl se příjem dat I-H023 (dávka %1)").arg(cislo))) << log.join('\n').toStdString();
    p->PrijemDat();
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from H023")), 0);
    EXPECT_EQ(orezaneRadky(d, QStringLiteral("select STAV, POKUSY, iif(DATA is null, 'bez dat', 'data') from HP07")),
              QStringList{QStringLiteral("K|2|data")});
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 0) << "set aside, closed";
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("dávka odložena do karantény"))) << log.join('\n').toStdString();
}

// A batch applied once is not applied again when it comes under a new batch
// number: re-sent by its site (signed anew), it leaves a local change alone;
// copied by anyone else under a new number, its signature does not fit.
TEST_F(PrijemUzlu, ABatchSentAgainUnderANewNumberDoesNotOverwriteALocalChange)
{
    proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', 2, '1')"));
    // The change number is fixed so that the second sending can repeat it under another batch
    // number.
    davka({radekFaktury(710, "Odběratel")}, 1, kKlic1, 9001);
    p->PrijemDat();
    ASSERT_EQ(orezaneRadky(d, QStringLiteral("select NAZEV from H023 where FAKTURA = 710")), QStringList{QStringLiteral("Odběratel")})
        << log.join('\n').toStdString();
    // The local edit makes a second write visible; without it the received name would simply
    // replace an equal one.
    proved(d, QStringLiteral("update H023 set NAZEV = 'Místní oprava' where FAKTURA = 710"));

    log.clear();
    const qint64 znovu = davka({radekFaktury(710, "Odběratel")}, 1, kKlic1, 9001);
    p->PrijemDat();
    EXPECT_EQ(orezaneRadky(d, QStringLiteral("select NAZEV from H023 where FAKTURA = 710")), QStringList{QStringLiteral("Místní oprava")});
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("Dávka %1 (změna 9001 uzlu 1) už byla zapsána").arg(znovu))) << log.join('\n').toStdString();
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 0) << "closed as done";
    EXPECT_FALSE(QFile::exists(p->souborProtokolu()));
    // Two batches have been closed but there is one record, because it is kept by sender, year and
    // change, not by batch number.
    EXPECT_EQ(orezaneRadky(d, QStringLiteral("select ODUZEL, ROK, ZMENA, char_length(OTISK) from HP08")),
              QStringList{QStringLiteral("1|2026|9001|64")});

    // The applied batch's rows and signature copied under a new number.
    const qint64 kopie = hodnota(qx, QStringLiteral("select gen_id(QX01_DAVKA, 1) from rdb$database")).toLongLong();
    proved(qx, QStringLiteral("insert into QX02 (DAVKA, DRUH, TABULKA, KLICE, DATA) select :P1, DRUH, TABULKA, KLICE, DATA "
                              "from QX02 where DAVKA = :P2"), {kopie, znovu});
    // Change 9002 has not been seen before, so the check for changes already written cannot be
    // what stops the copy; that is left to the signature, made for another batch number.
    proved(qx, QStringLiteral("insert into QX01 (DAVKA, PROUZEL, ROK, ODUZEL, ZMENA, PODPIS) select :P1, PROUZEL, ROK, ODUZEL, 9002, PODPIS "
                              "from QX01 where DAVKA = :P2"), {kopie, znovu});
    log.clear();
    p->PrijemDat();
    EXPECT_EQ(orezaneRadky(d, QStringLiteral("select NAZEV from H023 where FAKTURA = 710")), QStringList{QStringLiteral("Místní oprava")});
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("Podpis dávky %1 od uzlu 1 nesouhlasí").arg(kopie))) << log.join('\n').toStdString();
}

// Only a site of the firm's network that proves its batch gets it applied:
// a site missing from H014, a batch without a sender, one that claims to be
// this site's, one signed with another key, one altered after its signing.
TEST_F(PrijemUzlu, ABatchOfAForeignSiteOrWithABadSignatureIsNotApplied)
{
    proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', 2, '1')"));
    struct Pripad {
        const char* nazev;
        // A function, not a number, so each batch is created in its own turn of the loop. Created
        // together, they would all be read by the first case's cycle.
        std::function<qint64()> davka;
        const char* chyba;
    };
    const std::vector<Pripad> pripady{
        {"a site not in H014", [&] { return davka({radekFaktury(720, "Cizí")}, 7, QStringLiteral("klic-cizince-0123456789")); },
         "Uzel 7, od něhož je dávka %1, není v síti firmy (H014)"},
        {"no sender", [&] {
             const qint64 c = davka({radekFaktury(721, "Bez odesílatele")});
             proved(qx, QStringLiteral("update QX01 set ODUZEL = null, PODPIS = null where DAVKA = :P1"), {c});
             return c;
         }, "Dávka %1 neuvádí uzel, který ji poslal"},
        {"this site's own name", [&] { return davka({radekFaktury(722, "Já")}, 2, QStringLiteral("klic-pobocky-0123456789")); },
         "Dávka %1 se vydává za dávku tohoto uzlu 2"},
        {"another key", [&] { return davka({radekFaktury(723, "Jiný klíč")}, 1, QStringLiteral("uhodnuty-klic-0123456789")); },
         "Podpis dávky %1 od uzlu 1 nesouhlasí"},
        {"a row changed after signing", [&] {
             const qint64 c = davka({radekFaktury(724, "Podepsáno")});
             // The replacement is a well-formed packet for the same invoice, so nothing but the
             // signature can tell that the row has changed.
             proved(qx, QStringLiteral("update QX02 set DATA = :P1 where DAVKA = :P2"), {faktura(724, "Změněno").zapis(), c});
             return c;
         }, "Podpis dávky %1 od uzlu 1 nesouhlasí"},
        {"a row added after signing", [&] {
             const qint64 c = davka({radekFaktury(725, "Podepsáno")});
             proved(qx, QStringLiteral("insert into QX02 (DAVKA, DRUH, TABULKA, KLICE, DATA) values (:P1, 'I', 'H023', 'FAKTURA', :P2)"),
                    {c, faktura(726, "Přidáno").zapis()});
             return c;
         }, "Podpis dávky %1 od uzlu 1 nesouhlasí"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        log.clear();
        const qint64 cislo = c.davka();
        // Two cycles, because the first only holds the batch back; the second sets it aside with
        // STAV "K" and closes it, which leaves the queue empty for the next case.
        p->PrijemDat();
        p->PrijemDat();
        EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from H023")), 0);
        EXPECT_TRUE(log.join('\n').contains(QString::fromUtf8(c.chyba).arg(cislo))) << log.join('\n').toStdString();
        EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from HP07 where DAVKA = :P1 and STAV = 'K'"), {cislo}), 1) << "set aside";
        EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 0);
    }
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from HP08")), 0);
}

// A program killed while it applies a batch leaves nothing of it: the next
// cycle applies the whole batch, once. The killed program is this test run
// alone on the databases the test gives it, stopped after the batch's first
// row inside its transaction.
TEST_F(PrijemUzlu, AProgramKilledMidBatchLeavesNothingAndTheNextCycleAppliesItWhole)
{
    // This branch runs only in the started process. Its own set-up has already made a separate
    // folder and databases, so the program is built anew on the two paths handed over: the data
    // database first, the intermediate one second.
    if (qEnvironmentVariableIsSet("KORVAN_TEST_PRIJEM_ZABIJ")) {
        const QStringList a = qEnvironmentVariable("KORVAN_TEST_PRIJEM_ZABIJ").split('|');
        p.reset();
        p = std::make_unique<TPrenosOnLine>(slozka.path());
        TNastaveniQx& n = p->nastaveni;
        n.VanqIPaddr = n.VystIPaddr = n.PrijIPaddr = QString();
        n.VanqDBname = a[0];
        n.VystDBname = n.PrijDBname = a[1];
        n.VanqDBuser = n.VystDBuser = n.PrijDBuser = QStringLiteral("PRENOS");
        n.MistniUzel = 2;
        n.KlicUzlu = {{1, kKlic1}};
        n.SoubehRoku = 0;
        n.odvod();
        // Called after a row is written, while the transaction is open. The flush matters because
        // output to a pipe is buffered and the parent waits for this text; the endless sleep then
        // holds the process at row 1 until it is killed.
        p->poRadkuDavky = [](int radek) {
            printf("RADEK_%d\n", radek);
            fflush(stdout);
            for (;;) QThread::sleep(60);
        };
        p->PrijemDat();
        return;
    }
    proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', 2, '1')"));
    davka({radekFaktury(731, "První"), radekFaktury(732, "Druhá"), radekFaktury(733, "Třetí")});
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("KORVAN_TEST_PRIJEM_ZABIJ"), cesta + QLatin1Char('|') + cestaQX);
        // The name must be that of this very test. If the test is renamed and this string is not,
        // the branch above does not run and RADEK_1 never comes.
        testsupport::ProcesTestu zabity(QStringLiteral("PrijemUzlu.AProgramKilledMidBatchLeavesNothingAndTheNextCycleAppliesItWhole"), e);
        ASSERT_TRUE(zabity.cekej("RADEK_1")) << zabity.vystup.constData();
        // A kill gives the program no chance to roll back, so the engine has to discard the
        // unfinished transaction. The wait makes sure the process is gone before the databases are
        // checked.
        zabity.p.kill();
        ASSERT_TRUE(zabity.p.waitForFinished(60000));
    }
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from H023")), 0) << "nothing of the killed batch";
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from HP08")), 0);
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 1);
    p->PrijemDat();
    EXPECT_EQ(orezaneRadky(d, QStringLiteral("select FAKTURA, NAZEV from H023 order by FAKTURA")),
              (QStringList{QStringLiteral("731|První"), QStringLiteral("732|Druhá"), QStringLiteral("733|Třetí")}))
        << log.join('\n').toStdString();
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from HP08")), 1);
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01 where DATZPRAC is null")), 0);
    // One more cycle must find nothing to do: the invoices stay at three.
    p->PrijemDat();
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from H023")), 3);
}

// A site without its key sends nothing (its changes wait, open); an
// intermediate database made before batches were signed is refused by name.
TEST_F(PrijemUzlu, NoKeyNoOutputAndAnIntermediateDatabaseWithoutSignaturesIsRefused)
{
    proved(d, QStringLiteral("insert into HP01 (DRUH, TABULKA, KLICE, HODNOTA1) values ('U', 'S021', 'DOKLAD', '5')"));
    // The site's own key signs what it sends. Site 1's key stays, so receiving is not affected.
    p->nastaveni.KlicUzlu.remove(2);
    p->VystupDat();
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from HP01 where DATZPRAC is null")), 1);
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01")), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Uzel 2 nemá klíč pro podpis dávek (nastavení, sekce [KLICE]) - výstup dat čeká !")))
        << log.join('\n').toStdString();

    // Both the program and the test let go of the intermediate database first, since Firebird can
    // refuse to alter a table in use.
    p->OdpojVse();
    qx.disconnect();
    {
        // The block ends this connection before the test's own one is opened again on the changed
        // table.
        db::Database stara;
        stara.connect({}, cestaQX, testsupport::dbUser(), testsupport::dbPassword());
        proved(stara, QStringLiteral("alter table QX01 drop PODPIS"));
    }
    qx.connect({}, cestaQX, testsupport::dbUser(), testsupport::dbPassword());
    log.clear();
    p->PrijemDat();
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("je starší verze bez podpisů dávek - založte ji znovu ze šablony PRENOS.FDB !")))
        << log.join('\n').toStdString();
}

// A queued change that fails stops the cycle once, unsent and open; the
// second time it is closed, marked as set aside, and protocolled again.
TEST_F(PrijemUzlu, AChangeThatFailsTwiceIsSetAsideNotClosedAsSent)
{
    // The rule for site 3 gives the X999 change a target, so it cannot be closed merely because no
    // site takes it.
    proved(d, QStringLiteral("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('X999', 3, '2')"));
    proved(d, QStringLiteral("insert into HP01 (DRUH, TABULKA, KLICE, HODNOTA1) values ('I', 'X999', 'ID', '1')"));
    // Queued second to show the effect of the failure before it. Its only rule is for site 2, the
    // local one, so when its turn comes it is closed without a batch.
    proved(d, QStringLiteral("insert into HP01 (DRUH, TABULKA, KLICE, HODNOTA1) values ('U', 'S021', 'DOKLAD', '5')"));
    p->VystupDat();
    // Both are open: the cycle stopped at X999 and did not reach the S021 change.
    EXPECT_EQ(pocet(d, QStringLiteral("select count(*) from HP01 where DATZPRAC is null")), 2) << "nothing closed in that cycle";
    EXPECT_EQ(pocet(qx, QStringLiteral("select count(*) from QX01")), 0);
    EXPECT_TRUE(QFile::exists(p->souborProtokolu()));
    p->VystupDat();
    // On the second try the failing change no longer blocks the queue. KARANTENA tells the two
    // closed rows apart: "A" for the one set aside, empty for the one handled normally.
    EXPECT_EQ(orezaneRadky(d, QStringLiteral("select TABULKA, iif(DATZPRAC is null, 'čeká', 'zavřená'), coalesce(KARANTENA, '-') "
                                             "from HP01 order by ID")),
              (QStringList{QStringLiteral("X999|zavřená|A"), QStringLiteral("S021|zavřená|-")}));
    const QString protokol = codepage::decode(testsupport::obsahSouboru(p->souborProtokolu()), "CP1250");
    // One entry for each cycle. The file still holds the first because no mail is set up here, and
    // a protocol is deleted once it is sent.
    EXPECT_EQ(protokol.count(QStringLiteral(" - HP01.ID = ")), 2) << protokol.toStdString();
    EXPECT_TRUE(protokol.contains(QStringLiteral("odložena do karantény"))) << protokol.toStdString();
}

} // namespace prijem_test

// Two nodes of one firm on the tests' Firebird server and the folder between
// them: a batch written at node 1 by the transfer window's output, read and
// applied at node 2 by its input; the queued batches of the online rules; the
// comparisons with the control copies and with a second attachment; the
// batches a node must refuse.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "admin/prenos/porovnani.h"
#include "admin/prenos/prijemdat.h"
#include "admin/prenos/sluzbah11.h"
#include "admin/prenos/vystupdat.h"
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "shared/text/tajemstvi.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/serverfb.h"
#include "transfer/uzly.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;
using testsupport::proved;

namespace davky_test {

QString u(const char* t) { return QString::fromUtf8(t); }

// Fixture with two copies of the template database and one shared batch folder. d1 is node 1, the
// sender, and d2 is node 2, the receiver; the tests call the output and input services on them
// directly.
class DavkyUzlu : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the attachments close first, then the folder with
    // the database files goes, and the server last. Declaring the server later would take it away
    // from under open attachments.
    testsupport::ServerFirebirdu server;
    QTemporaryDir slozka;
    QString cesta1, cesta2, davky;
    db::Database d1, d2;

    // Copies the template to the given path and returns that path. QFile::copy creates no folders,
    // hence the mkpath, and it carries the permissions over, so a read-only template would give a
    // read-only database without the last step.
    static QString kopie(const QString& cil)
    {
        QDir().mkpath(QFileInfo(cil).absolutePath());
        QFile::copy(testsupport::templatePath(QStringLiteral("DATA.FDB")), cil);
        QFile::setPermissions(cil, QFile::ReadOwner | QFile::WriteOwner);
        return cil;
    }

    void SetUp() override
    {
        ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
        cesta1 = kopie(slozka.filePath(QStringLiteral("uzel1/data.fdb")));
        cesta2 = kopie(slozka.filePath(QStringLiteral("uzel2/data.fdb")));
        davky = slozka.filePath(QStringLiteral("davky"));
        QDir().mkpath(davky);
        d1.connect(server.adresa, cesta1, testsupport::dbUser(), testsupport::dbPassword());
        d2.connect(server.adresa, cesta2, testsupport::dbUser(), testsupport::dbPassword());
        for (db::Database* d : {&d1, &d2}) {
            // Both databases know both nodes, but each marks a different one as local: in d1 node
            // 1 has 'A' and node 2 'N', in d2 the other way round. Both nodes point to the same
            // folder.
            const int mistni = d == &d1 ? 1 : 2;
            for (int n = 1; n <= 2; ++n)
                proved(*d, u("insert into H014 (UZEL, NAZEV, MISTNI, ADRES_OUT) values (:P1, :P2, :P3, :P4)"),
                       {n, n == 1 ? u("Centrála") : u("Pobočka"), n == mistni ? u("A") : u("N"), davky});
            // The two series start at different numbers, so a batch number tells which one it came
            // from: 100 for stock documents, 500 for invoices.
            proved(*d, u("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO) "
                         "values ('XD', 1, 'Přenos - sklad', 100, 999, 100)"));
            proved(*d, u("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO) "
                         "values ('XF', 1, 'Přenos - faktury', 500, 999, 500)"));
        }
        // Only the sender has transfer rules, all aimed at node 2. In the tests below S021 with
        // '3' goes out as files, while H023 and SK11 with '1' are queued in HP01.
        proved(d1, u("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('S021', 2, '3')"));
        proved(d1, u("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('H023', 2, '1')"));
        proved(d1, u("insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values ('SK11', 2, '1')"));
    }

    // Everything except the node is fixed, so the tests can compare the period 202612 and the time
    // 10.05 in the written protocol literally.
    static TKontextPrenosu kontext(int uzel)
    {
        return {u("Truhlářství Dub s.r.o."), 1, uzel, 1, u("Správce"), 202612, QDateTime(QDate(2026, 12, 15), QTime(10, 5))};
    }

    // Runs one piece of work through the runner in a transaction of its own and returns the
    // result, so a test can check the message of a refusal. Nothing uncommitted carries over to
    // the next call.
    static TVysledekUkonu ukon(db::Database& d, const TUkonKnihy& prace)
    {
        db::Transaction t(d);
        TProvadecUkonu r(t);
        return r.Proved(prace, QStringLiteral("H081"));
    }

    // A receipt of node 1 with its lines, items and partner.
    void prijemka(qint64 doklad, std::initializer_list<const char*> polozky, int odberatel = 7)
    {
        // Matching on the number lets several receipts share a partner without a duplicate key;
        // the same is done for items below. Number 7 is Pila Javor, any other number Pila Buk.
        proved(d1, u("update or insert into H031 (CISLO, NAZEV) values (:P1, :P2) matching (CISLO)"),
               {odberatel, odberatel == 7 ? u("Pila Javor") : u("Pila Buk")});
        // BP 'N' marks the document as not yet sent; the output turns it to 'A'.
        proved(d1, u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI, NAZEVDO, CISODB, FAKTCELK, BP) "
                     "values (:P1, '10', '10', '2026-12-14', 202612, 'Pila Javor', :P2, 1250, 'N')"),
               {doklad, odberatel});
        // Lines are numbered from 1 in the order of the given items.
        int r = 0;
        for (const char* c : polozky) {
            proved(d1, u("update or insert into S010 (CISLO, NAZEV, MJ) values (:P1, :P1, 'ks') matching (CISLO)"), {u(c)});
            proved(d1, u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BS, SKLAD, CISLO, NAZEV, DRUH, MNOZ, CENA, KC) "
                         "values (:P1, :P2, '2026-12-14', '10', '10', 1, 'A', 1, :P3, :P3, '5', 2, 312.5, 625)"),
                   {doklad, ++r, u(c)});
        }
    }

    // Sends a batch from node 1 to node 2 in three stages: the selection, the database write, and
    // the files' final step. If `chyba` is given, it receives the result's message, whether the
    // write succeeded or not.
    TZapsanaDavka vystup(const QString& druh, QString* chyba = nullptr)
    {
        db::Transaction tr(d1, db::Transaction::ReadOnly);
        tr.start();
        const TVyberDavky v = TVystupDat::Vyber(tr, druh, 2, 1);
        // The selection is finished and its read-only transaction closed before the write opens
        // its own.
        tr.commit();
        TZapsanaDavka z;
        const TVysledekUkonu vys = ukon(d1, TVystupDat::Zapis(v, TVystupDat::RadekVyberu(kontext(1), int(v.radky.size())), kontext(1), z));
        if (chyba) *chyba = vys.zprava;
        // The order matters: the files get their final names only once the database write has
        // succeeded, and otherwise they are thrown away. A reader of the folder therefore never
        // meets a batch that the sender's journal does not know.
        if (vys) TVystupDat::DokonciSoubory(z);
        else TVystupDat::ZahodSoubory(z);
        return z;
    }

    // Lists the files sorted by name, temporary ones included, so a leftover shows up in any
    // comparison of the whole folder.
    QStringList soubory() const { return QDir(davky).entryList(QDir::Files, QDir::Name); }
};

TEST_F(DavkyUzlu, AStockDocumentBatchGoesAsFilesAndNode2TakesItWithItsLinesItemsAndPartner)
{
    // Three receipts share two items and two partners, so the batch has to carry each item and
    // partner along with the documents that use it.
    prijemka(41, {"PRKNO", "LAK"});
    prijemka(42, {"PRKNO"});
    prijemka(43, {"LAK"}, 8);
    const TZapsanaDavka z = vystup(QStringLiteral("SD"));
    ASSERT_EQ(z.davka, 100);
    // One data file per table, plus the protocol and the accompanying list. S023 gets its file
    // although the test inserts no row into that table.
    EXPECT_EQ(soubory(), (QStringList{u("SD100_H031.DAT"), u("SD100_PROT.TXT"), u("SD100_PRUV.DAT"), u("SD100_S010.DAT"),
                                      u("SD100_S021.DAT"), u("SD100_S022.DAT"), u("SD100_S023.DAT")}));
    QFile prot(QDir(davky).filePath(u("SD100_PROT.TXT")));
    ASSERT_TRUE(prot.open(QIODevice::ReadOnly));
    // The protocol is in the Windows code page with CRLF line ends. value() gives an empty text
    // for a line that is not there, so a short protocol fails the checks instead of crashing the
    // test.
    const QStringList radky = codepage::decode(prot.readAll(), codepage::CP1250).split(u("\r\n"));
    EXPECT_EQ(radky.value(3), u("15.12.2026 10.05 - Vybráno 3 záznamů pro přenos !"));
    EXPECT_EQ(radky.value(5).left(10), u("        41"));
    EXPECT_TRUE(radky.value(9).endsWith(QLatin1String("3"))) << radky.value(9).toStdString();
    // The marks of the three receipts joined into one text: every 'N' has become 'A'.
    EXPECT_EQ(orezaneRadky(d1, u("select list(BP, '') from S021")), QStringList{u("AAA")});
    EXPECT_EQ(orezaneRadky(d1, u("select DRUH || '|' || DAVKA || '|' || PROUZEL || '|' || OBDOBI from H081")),
              QStringList{u("SD|100|2|202612")});
    // A batch sent as files leaves nothing in the queue table.
    EXPECT_EQ(hodnota(d1, u("select count(*) from HP01 where DAVKA = 100")), u("0"));

    // At node 2: an item and a partner it has already keep their own values.
    proved(d2, u("insert into S010 (CISLO, NAZEV, MJ) values ('LAK', 'Lak domácí', 'l')"));
    // Node 2 now knows the item LAK and partner 8 but not PRKNO and partner 7, so the input has to
    // tell known rows from new ones in both tables.
    proved(d2, u("insert into H031 (CISLO, NAZEV) values (8, 'Pila domácí')"));
    const std::vector<TPruvodka> l = TPrijemDat::NactiPruvodky(davky + QLatin1Char('/'), QStringLiteral("SD"));
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].proUzel, 2);
    QString zprava;
    const TVysledekUkonu v = ukon(d2, TPrijemDat::Prijem(l[0], davky + QLatin1Char('/'), u("protokol"), kontext(2), zprava));
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << v.chyba.toStdString();
    EXPECT_EQ(zprava, u("Dávka SD-100 byla zpracována !"));
    // The documents arrive already marked 'A', so at node 2 they do not look like documents still
    // to be sent.
    EXPECT_EQ(orezaneRadky(d2, u("select DOKLAD || '|' || BP from S021 order by DOKLAD")),
              (QStringList{u("41|A"), u("42|A"), u("43|A")}));
    EXPECT_EQ(orezaneRadky(d2, u("select DOKLAD || '|' || RADEK || '|' || CISLO from S022 order by DOKLAD, RADEK")),
              (QStringList{u("41|1|PRKNO"), u("41|2|LAK"), u("42|1|PRKNO"), u("43|1|LAK")}));
    EXPECT_EQ(orezaneRadky(d2, u("select CISLO || '|' || NAZEV from S010 order by CISLO")),
              (QStringList{u("LAK|Lak domácí"), u("PRKNO|PRKNO")}));
    EXPECT_EQ(orezaneRadky(d2, u("select CISLO || '|' || NAZEV from H031 order by CISLO")),
              (QStringList{u("7|Pila Javor"), u("8|Pila domácí")}));
    // The receiver writes its own journal row; the text handed to Prijem ends up as its note.
    EXPECT_EQ(orezaneRadky(d2, u("select DRUH || '|' || DAVKA || '|' || PROUZEL || '|' || POZNAMKA from H081")),
              QStringList{u("SD|100|2|protokol")});

    // The same batch again is refused, and so is a batch for another node.
    const TVysledekUkonu znovu = ukon(d2, TPrijemDat::Prijem(l[0], davky + QLatin1Char('/'), u("x"), kontext(2), zprava));
    // The batch is the same and the database unchanged since the first input, so only the record
    // of that input can cause the refusal.
    EXPECT_EQ(znovu.zprava, u("Dávka SD-100 již byla zpracována !"));
    // Run on node 1's database with node 1's context, while the accompanying list names node 2.
    const TVysledekUkonu cizi = ukon(d1, TPrijemDat::Prijem(l[0], davky + QLatin1Char('/'), u("x"), kontext(1), zprava));
    EXPECT_EQ(cizi.zprava, u("Dávka SD-100 je určena pro uzel 2, ne pro místní uzel 1 - nelze ji zpracovat !"));
    EXPECT_EQ(hodnota(d2, u("select count(*) from H081")), u("1"));
}

TEST_F(DavkyUzlu, AReplacedDocumentLosesTheLinesRemovedAtTheSenderAndAFailingBatchLeavesNothing)
{
    prijemka(41, {"PRKNO", "LAK"});
    ASSERT_EQ(vystup(QStringLiteral("SD")).davka, 100);
    // node 2 holds an older copy of document 41 with a line the sender no longer has
    proved(d2, u("insert into S021 (DOKLAD, DP, DATUM, NAZEVDO, BP) values (41, '10', '2026-12-01', 'Stará', 'N')"));
    proved(d2, u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BS, SKLAD, CISLO, NAZEV, DRUH, MNOZ, CENA, KC) "
                 "values (41, 9, '2026-12-01', '10', '10', 1, 'A', 1, 'STARA', 'STARA', '5', 1, 1, 1)"));
    const QString s = davky + QLatin1Char('/');
    std::vector<TPruvodka> l = TPrijemDat::NactiPruvodky(s, QStringLiteral("SD"));
    ASSERT_EQ(l.size(), 1u);
    QString zprava;
    // a constraint that breaks at the partners: everything goes back
    proved(d2, u("alter table H031 add constraint H031_TEST check (NAZEV <> 'Pila Javor')"));
    const TVysledekUkonu v = ukon(d2, TPrijemDat::Prijem(l[0], s, u("p"), kontext(2), zprava));
    EXPECT_EQ(v.zprava, u("Dávku se nepodařilo zpracovat !"));
    // The old line is still there, and neither a journal row nor an item has appeared, so the
    // input's changes to all tables go back together.
    EXPECT_EQ(orezaneRadky(d2, u("select list(CISLO, ',') from S022 where DOKLAD = 41")), QStringList{u("STARA")});
    EXPECT_EQ(hodnota(d2, u("select count(*) from H081")), u("0"));
    EXPECT_EQ(hodnota(d2, u("select count(*) from S010")), u("0"));
    proved(d2, u("alter table H031 drop constraint H031_TEST"));
    // The same batch is accepted once the cause is gone: a failed input leaves no journal row and
    // so does not count as processed.
    ASSERT_TRUE(ukon(d2, TPrijemDat::Prijem(l[0], s, u("p"), kontext(2), zprava)).hotovo());
    EXPECT_EQ(orezaneRadky(d2, u("select CISLO from S022 where DOKLAD = 41 order by RADEK")), (QStringList{u("PRKNO"), u("LAK")}));
    // The header is replaced along with the lines: 'Stará' gives way to the sender's name.
    EXPECT_EQ(hodnota(d2, u("select NAZEVDO from S021 where DOKLAD = 41")), u("Pila Javor"));
}

TEST_F(DavkyUzlu, ABatchFileCutShortChangedOrNamingAForeignTableIsRefusedWithNothingWritten)
{
    prijemka(41, {"PRKNO"});
    ASSERT_EQ(vystup(QStringLiteral("SD")).davka, 100);
    const QString s = davky + QLatin1Char('/');
    const QString radky = QDir(davky).filePath(u("SD100_S022.DAT"));
    QFile f(radky);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Kept whole, so each case damages the original and not what the previous case left.
    const QByteArray cele = f.readAll();
    f.close();
    // The second case keeps the length and changes only one byte, so checking the size would not
    // catch it. An empty content stands for a file that does not exist, not for an empty one.
    const struct { const char* jak; QByteArray obsah; } pripady[] = {
        {"cut short", cele.left(cele.size() / 2)},
        {"one byte changed", QByteArray(cele).replace(cele.size() - 3, 1, "Z")},
        {"missing", QByteArray()},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jak);
        QFile::remove(radky);
        if (!p.obsah.isEmpty()) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.obsah);
            f.close();
        }
        std::vector<TPruvodka> l = TPrijemDat::NactiPruvodky(s, QStringLiteral("SD"));
        // The batch is still offered, because its accompanying list is intact; the damaged data
        // file is found only when the batch is taken in.
        ASSERT_EQ(l.size(), 1u);
        QString zprava;
        const TVysledekUkonu v = ukon(d2, TPrijemDat::Prijem(l[0], s, u("p"), kontext(2), zprava));
        EXPECT_FALSE(v.hotovo());
        EXPECT_TRUE(v.zprava.contains(u("SD100_S022.DAT"))) << v.zprava.toStdString();
        // One query adds up the documents and the journal rows; RDB$DATABASE has a single row, so
        // the sum comes back once.
        EXPECT_EQ(hodnota(d2, u("select (select count(*) from S021) + (select count(*) from H081) from RDB$DATABASE")), u("0"));
    }
    // an accompanying list that names a table no batch carries is not listed
    TPruvodka cizi;
    // Everything else in this list is in order, including one fingerprint for its one table, so
    // the table's name is what gets it left out.
    cizi.druhDat = u("SD");
    cizi.davka = 7;
    cizi.proUzel = 2;
    cizi.tabulky = QStringList{u("H011")};
    cizi.otisky = QStringList{OtiskDat("x")};
    QFile pr(QDir(davky).filePath(u("SD7_PRUV.DAT")));
    ASSERT_TRUE(pr.open(QIODevice::WriteOnly));
    pr.write(ZapisPruvodky(cizi));
    pr.close();
    QStringList vynechane;
    // Only the batch written above is listed. The other one is not dropped silently: its reason,
    // with the table's name, goes to the list of those left out.
    EXPECT_EQ(TPrijemDat::NactiPruvodky(s, QStringLiteral("SD"), &vynechane).size(), 1u);
    EXPECT_EQ(vynechane.size(), 1);
    EXPECT_TRUE(vynechane.value(0).contains(u("H011"))) << vynechane.value(0).toStdString();
    // a folder that is not there
    EXPECT_THROW(TPrijemDat::NactiPruvodky(slozka.filePath(u("nic/")), QStringLiteral("SD")), TChybaKnihy);
}

TEST_F(DavkyUzlu, AWriteThatFailsLeavesNoFileNoMarkAndNoNumberAndAKillLeftoverIsFinishedFromTheJournal)
{
    prijemka(41, {"PRKNO"});
    // the node's folder is gone: nothing of the batch stays
    proved(d1, u("update H014 set ADRES_OUT = :P1 where UZEL = 2"), {slozka.filePath(u("neni"))});
    QString chyba;
    const TZapsanaDavka z = vystup(QStringLiteral("SD"), &chyba);
    EXPECT_EQ(chyba, u("Dávku se nepodařilo zapsat !"));
    // The mark, the journal and the folder are checked apart, since a failed write must leave no
    // trace in any of them.
    EXPECT_EQ(hodnota(d1, u("select BP from S021 where DOKLAD = 41")), u("N"));
    EXPECT_EQ(hodnota(d1, u("select count(*) from H081")), u("0"));
    EXPECT_TRUE(soubory().isEmpty());
    // the folder back: the batch takes the number the failed write gave back
    proved(d1, u("update H014 set ADRES_OUT = :P1 where UZEL = 2"), {davky});
    EXPECT_EQ(vystup(QStringLiteral("SD")).davka, 100);
    EXPECT_EQ(soubory().size(), 7);
    // Empties the folder, so that the later checks see only what comes after.
    for (const QString& f : soubory()) QFile::remove(QDir(davky).filePath(f));
    // a kind without its series is refused rather than written as batch 0
    proved(d1, u("update S021 set BP = 'N'"));
    proved(d1, u("delete from H015 where TYPKNIHY = 'XD' and KOD = 1"));
    // The successful batch had marked receipt 41 as sent. The reset of BP above makes it
    // selectable again, so the missing series is the only obstacle left.
    vystup(QStringLiteral("SD"), &chyba);
    EXPECT_EQ(chyba, u("Není nastavena číselná řada dávek XD / 1 - dávku nelze zapsat !"));
    EXPECT_TRUE(soubory().isEmpty());
    // a kill after the commit, before the files took their names: the journal
    // finishes them; a kill before the commit leaves files it removes; what
    // another node is writing into the shared folder meanwhile stays
    proved(d1, u("insert into H081 (DRUH, DAVKA, PROUZEL) values ('SD', 55, 2)"));
    // A temporary name is the final one with the node and a .tmp ending added. Batch 55 has a
    // journal row and loses the ending, 56 has none and is removed, and 57 carries node 2's mark
    // and stays. The files are empty, as only their names are checked.
    for (const char* n : {"SD55_PROT.TXT.u1s0.tmp", "SD55_PRUV.DAT.u1s0.tmp", "SD56_PRUV.DAT.u1s0.tmp", "SD57_PRUV.DAT.u2s0.tmp"}) {
        QFile t(QDir(davky).filePath(QLatin1String(n)));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    }
    // Read-only is enough here: the clean-up consults the journal and changes nothing but the
    // folder.
    db::Transaction tr(d1, db::Transaction::ReadOnly);
    tr.start();
    EXPECT_EQ(TVystupDat::UklidSlozky(tr, davky, kontext(1)), 2);
    EXPECT_EQ(soubory(), (QStringList{u("SD55_PROT.TXT"), u("SD55_PRUV.DAT"), u("SD57_PRUV.DAT.u2s0.tmp")}));
}

TEST_F(DavkyUzlu, QueuedBatchesOfInvoicesAndStockStatesAndANodeOutsideTheNetwork)
{
    for (int f : {101, 102})
        proved(d1, u("insert into H023 (FAKTURA, DATVYST, NAZEV, FAKTCELK, BP) values (:P1, '2026-12-10', 'Pila Javor', 100, 'N')"), {f});
    const TZapsanaDavka z = vystup(QStringLiteral("FV"));
    EXPECT_EQ(z.davka, 500);
    // The line breaks in HODNOTY are turned into slashes for the comparison. Both invoices travel
    // in one queue row, with each number closed by '#': 101#/102#.
    EXPECT_EQ(orezaneRadky(d1, u("select DRUH || '|' || TABULKA || '|' || KLICE || '|' || PROUZEL || '|' || DAVKA || '|' || "
                                 "replace(HODNOTY, ascii_char(13) || ascii_char(10), '/') || '|' || TEXT from HP01 where DAVKA is not null")),
              QStringList{u("I|H023|FAKTURA|2|500|101#/102#|Dávka vystavených faktur")});
    EXPECT_TRUE(soubory().isEmpty());
    EXPECT_EQ(hodnota(d1, u("select list(BP, '') from H023")), u("AA"));

    // the stock control state of three local warehouses, queued: three "D" rows and one "I"
    for (int s : {2, 3}) proved(d1, u("insert into SC04 (SKLAD, NAZEV) values (:P1, 'Sklad')"), {s});
    // Every warehouse is assigned to node 1, including the one the test did not insert, so all
    // three count as local.
    proved(d1, u("update SC04 set UZEL = 1"));
    for (int s : {1, 2, 3}) proved(d1, u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (:P1, 'A1', 'A1', 'ks', 1)"), {s});
    // Fills SK11 from the cards in S011: one card in each of three warehouses gives three rows.
    ASSERT_TRUE(ukon(d1, TVystupDat::UkonKontrolnihoStavu(1)).hotovo());
    EXPECT_EQ(hodnota(d1, u("select count(*) from SK11")), u("3"));
    vystup(QStringLiteral("KS"));
    // Sorted by ID, so the order of queueing is checked too: a "D" row for each warehouse,
    // carrying its number, and the "I" row after them. Each row has a batch number of its own.
    EXPECT_EQ(orezaneRadky(d1, u("select DRUH || '|' || DAVKA || '|' || coalesce(HODNOTA1, '-') from HP01 where TABULKA = 'SK11' and DAVKA is not null order by ID")),
              (QStringList{u("D|1000001|1"), u("D|1000002|2"), u("D|1000003|3"), u("I|1000004|-")}));
    // Of the four numbers, the journal keeps the last one, that of the "I" row.
    EXPECT_EQ(hodnota(d1, u("select DAVKA from H081 where DRUH = 'KS'")), u("1000004"));

    // a node the network does not have, and one beyond any block
    db::Transaction tr(d1, db::Transaction::ReadOnly);
    tr.start();
    // The kind SD is valid, so the node is what gets refused; in the next check the node is valid
    // and the kind is not.
    for (int uzel : {3, 40000, 0}) EXPECT_THROW(TVystupDat::Vyber(tr, QStringLiteral("SD"), uzel, 1), TChybaKnihy) << uzel;
    EXPECT_THROW(TVystupDat::Vyber(tr, QStringLiteral("XX"), 2, 1), TChybaKnihy);
}

TEST_F(DavkyUzlu, ComparisonsWithTheControlCopiesAndWithTheOtherNodesDatabase)
{
    // Three situations in one comparison: A1 on both sides with sale prices 20 and 25, A2 only in
    // the node's items, and B9 only in the control copy.
    proved(d1, u("insert into S010 (CISLO, NAZEV, MJ, CENA, PCENA) values ('A1', 'A1', 'ks', 10, 20)"));
    proved(d1, u("insert into S010 (CISLO, NAZEV, MJ, CENA, PCENA) values ('A2', 'A2', 'ks', 5, 6)"));
    proved(d1, u("insert into SK10 (CISLO, NAZEV, MJ, CENA, PCENA) values ('A1', 'A1', 'ks', 10, 25)"));
    proved(d1, u("insert into SK10 (CISLO, NAZEV, MJ) values ('B9', 'B9', 'ks')"));
    // t1 stays open while further rows are inserted below, and the later comparisons through it
    // expect to see them, so it has to read what others commit after its start.
    db::Transaction t1(d1, db::Transaction::ReadOnly);
    t1.start();
    // Without a second transaction the comparison runs against the control copies in the same
    // database, here SK10; with one, it reads the other node's own tables.
    TVysledekPorovnani v = TPorovnaniUzlu::Porovnej(TDruhPorovnani::Polozky, t1, nullptr, 0);
    ASSERT_EQ(v.radky.size(), 3u);
    // A1: the sale price differs; A2 only here (its prices against nothing); B9 only there, with no prices
    EXPECT_EQ(v.radky[0].cislo, u("A1"));
    EXPECT_EQ(v.radky[0].xx, 1);
    EXPECT_TRUE(v.radky[0].x[HPCena]);
    EXPECT_EQ(v.radky[1].xx, 2);
    EXPECT_EQ(v.radky[2].cislo, u("B9"));
    EXPECT_EQ(v.radky[2].xx, 31);
    EXPECT_EQ(v.rozdilnych, 2);
    // The filter's number is read together with the kind of comparison: 2 hides A1 here, while in
    // the warehouse comparison below 2 shows its row.
    EXPECT_TRUE(TPorovnaniUzlu::Zobrazit(v.druh, 0, v.radky[0]));
    EXPECT_FALSE(TPorovnaniUzlu::Zobrazit(v.druh, 2, v.radky[0]));
    // against the other node's own items through a second attachment
    proved(d2, u("insert into S010 (CISLO, NAZEV, MJ, CENA, PCENA) values ('A1', 'A1', 'ks', 11, 20)"));
    db::Transaction t2(d2, db::Transaction::ReadOnly);
    t2.start();
    v = TPorovnaniUzlu::Porovnej(TDruhPorovnani::Polozky, t1, &t2, 0);
    // B9 is gone, since SK10 plays no part this time. A1 now differs in CENA, 10 against 11, while
    // PCENA is 20 on both sides.
    ASSERT_EQ(v.radky.size(), 2u);
    EXPECT_TRUE(v.radky[0].x[HCena]);
    EXPECT_FALSE(v.radky[0].x[HPCena]);
    // the documents of a month: only the lines of that month and warehouse
    proved(d1, u("insert into SK22 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, MNOZ, KC) values (5, 1, '2026-12-03', 1, 'A1', 2, 20)"));
    // The last day of November, just outside the month, so it must not appear in the December
    // comparison.
    proved(d1, u("insert into SK22 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, MNOZ, KC) values (6, 1, '2026-11-30', 1, 'A1', 2, 20)"));
    const auto mesic = TPorovnaniUzlu::Mesic(u("202612"));
    ASSERT_TRUE(mesic);
    v = TPorovnaniUzlu::Porovnej(TDruhPorovnani::Doklady, t1, nullptr, 1, mesic->first, mesic->second);
    ASSERT_EQ(v.radky.size(), 1u);
    // The key joins the document and the line: 5 and 1 give 51.
    EXPECT_EQ(v.radky[0].id1, u("51"));
    EXPECT_TRUE(v.radky[0].x[HZust]);
    // Differences are the node's own value minus the other side's: no own line against 20 gives
    // -20.00.
    EXPECT_EQ(v.celkem[HKZust].toString(2), u("-20.00"));
    // Not a number, month 13 and an empty text: each gives no value instead of a wrong range.
    for (const char* spatne : {"ab", "202613", ""}) EXPECT_FALSE(TPorovnaniUzlu::Mesic(QLatin1String(spatne))) << spatne;
    // the cards of a warehouse against its control state: a balance and a reservation apart
    proved(d1, u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MNOZREZ) values (1, 'A1', 'A1', 'ks', 5, 2)"));
    proved(d1, u("insert into SK11 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'A1', 'A1', 'ks', 4)"));
    v = TPorovnaniUzlu::Porovnej(TDruhPorovnani::Sklad, t1, nullptr, 1);
    ASSERT_EQ(v.radky.size(), 1u);
    EXPECT_TRUE(v.radky[0].x[HZust]);
    EXPECT_TRUE(v.radky[0].x[HMnozRez]);
    EXPECT_EQ(v.radky[0].xx, 2);
    // The same direction as above: a balance of 5 against 4 gives 1.00. The reservation of 2 has
    // no counterpart in the control row and counts as the second difference.
    EXPECT_EQ(v.celkem[HZust].toString(2), u("1.00"));
    EXPECT_TRUE(TPorovnaniUzlu::Zobrazit(v.druh, 0, v.radky[0]));
    EXPECT_TRUE(TPorovnaniUzlu::Zobrazit(v.druh, 2, v.radky[0]));
    EXPECT_FALSE(TPorovnaniUzlu::Zobrazit(v.druh, 3, v.radky[0]));
    // The reading transaction ends before the correction opens its own.
    t1.commit();
    // the differing items queued for every node
    ASSERT_TRUE(ukon(d1, TPorovnaniUzlu::OpravaRozdilu({u("A1"), u("A2")})).hotovo());
    // The expected text is U, S010, CISLO, the item and -1 run together. The -1 stands in for a
    // target node that is not filled in.
    EXPECT_EQ(orezaneRadky(d1, u("select DRUH || TABULKA || KLICE || HODNOTA1 || coalesce(PROUZEL, -1) from HP01 order by ID")),
              (QStringList{u("US010CISLOA1-1"), u("US010CISLOA2-1")}));
}

TEST_F(DavkyUzlu, TheGeneratorsOfNode2StartAtItsBlock)
{
    // The work is given no node number; it has to learn it from d2, where H014 marks node 2 as the
    // local one.
    ASSERT_TRUE(ukon(d2, UkonGeneratoruUzlu()).hotovo());
    // A step of 0 reads the generator without moving it.
    EXPECT_EQ(hodnota(d2, u("select gen_id(H081_ID, 0) from RDB$DATABASE")), u("21000000"));
    EXPECT_EQ(hodnota(d2, u("select gen_id(HP01_ID, 0) from RDB$DATABASE")), u("21000000"));
}

// The transfer account through the server's services (no password on any
// command line), only by the administrator; a missing grant script is said.
TEST_F(DavkyUzlu, TheTransferAccountIsAddedOnlyByTheAdministratorThroughTheServersServices)
{
    const db::ServiceLogin login{server.adresa, QStringLiteral("SYSDBA"), server.sysdbaHeslo};
    EXPECT_EQ(TSluzbaH11::PridejUcetPrenosu(login, false, {}), QStringList{u("Uživatele PRENOS může přidat jen správce !")});
    // Shows that the refusal came before the account was created, not just that a message was
    // returned.
    EXPECT_EQ(db::countUsers(login, UcetPrenosu()), 0);
    // The script's folder does not exist, so the account is added first and the step with the
    // rights then fails, which gives the two messages in that order.
    const QString skript = slozka.filePath(u("neni/prenos_grant.sql"));
    for (int kolo = 0; kolo < 2; ++kolo)   // a second time the account is there already
        EXPECT_EQ(TSluzbaH11::PridejUcetPrenosu(login, true, skript),
                  (QStringList{u("Byl přidán uživatel PRENOS !"), u("Během nastavení práv uživatele PRENOS došlo k chybě !")}))
            << kolo;
    // Still one account after two rounds: the repeat adds no second one, and the failed rights do
    // not take the first one away.
    EXPECT_EQ(db::countUsers(login, UcetPrenosu()), 1);
}

} // namespace davky_test

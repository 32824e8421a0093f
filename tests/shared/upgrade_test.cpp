/*
 * Runs the firm and system database upgrades against real databases and checks what they leave
 * behind: the version in HVER, the log, the messages and the database catalogue. A test usually
 * puts a database into an older state, copies change scripts to the installation's updatedb
 * folder, sets HVER back and calls UpgradeDatDB or UpgradeSysDB; the scripts then run one version
 * at a time, dN.isq or sN.isq lifting N to N + 1. For the larger upgrades the expected result is
 * read from a fresh template rather than written out, so a changed template changes the
 * expectation with it. HVER must be set back before a repeated run, because a current database is
 * not upgraded. The opening of the system database, which ends in the same upgrade, is tested as
 * well.
 */
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/startup/hesla.h"
#include "shared/text/sluzby.h"
#include "shared/journal/log.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "sysdb_support.h"
#include "platform/programtime.h"

using namespace sysdbtest;

namespace {

// The Responder collects the program's messages for the whole test, so a test that runs several
// upgrades clears it in between. The helpers fill the updatedb folder and set the version from
// which the next run starts.
struct Upgrade : ::testing::Test {
    Instalace ins;
    ui::Responder r;
    void verzeDat(int v) { proved(ins.datDb(), {"update HVER set VERZE = " + QString::number(v)}); }
    void verzeSys(int v) { proved(ins.sysDb(), {"update HVER set VERZE = " + QString::number(v)}); }
    void skript(const QString& name, const QString& text) { zapisSoubor(ins.updatedb() + name, text); }
    // QFile::copy does not replace a file that is already there and returns false, so each script
    // can be copied once; a test that wants another one under the same name has to remove the
    // first.
    void ukazkovy(const QString& name)
    {
        QDir().mkpath(ins.updatedb());
        ASSERT_TRUE(QFile::copy(ukazkovySkript(name), ins.updatedb() + name));
    }
    // A script the program ships (build/bin/updatedb).
    void dodany(const QString& name)
    {
        QDir().mkpath(ins.updatedb());
        ASSERT_TRUE(QFile::copy(testsupport::templatePath("updatedb/" + name), ins.updatedb() + name));
    }
    // Every shipped firm script from version `od` up to the current one.
    void dodaneFiremni(int od)
    {
        // The last script is the one below VerzeDatDB, since script N leads to version N + 1;
        // there is no script for the current version itself.
        for (int v = od; v < VerzeDatDB; ++v) dodany("d" + QString::number(v) + ".isq");
    }
    // The log lines of successful firm upgrades from version `od` to `az` (exclusive).
    static QStringList upgradyDat(int od, int az)
    {
        // For 530 and 532, for example, this gives two lines, one for 530 and one for 531.
        QStringList out;
        for (int v = od; v < az; ++v) out << " - proveden upgrade DatDB verze " + QString::number(v);
        return out;
    }
    // Log lines of the upgrade runs, the date and time cut off.
    QStringList behy() const
    {
        QStringList out;
        for (const QString& l : LogRadky()) {
            // The first " - " in a line is taken as the end of the date and time, and the rest is
            // kept with the separator: what remains is, for example, " - proveden upgrade DatDB
            // verze 530". Log lines that do not mention an upgrade are passed over.
            const int i = l.indexOf(" - ");
            if (i > 0 && l.contains("upgrade ")) out << l.mid(i);
        }
        return out;
    }
    const QString doporuceni = "Doporučujeme doplnit chybějící soubor\rpřed dalším použitím programu !";
};

} // namespace

TEST_F(Upgrade, FirmDatabaseFrom530ReachesTheCurrentVersionScriptByScript)
{
    // The sample scripts cover 530 and 531 and the shipped ones the rest, so the chain has no gap
    // up to VerzeDatDB.
    ukazkovy("d530.isq");
    ukazkovy("d531.isq");
    dodaneFiremni(532);
    verzeDat(530);
    // Two seconds of slack, so a small difference between the program's clock and the stored time
    // does not fail the comparison below.
    const QDateTime pred = programtime::now().addSecs(-2);
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(ins.inst.h02().verzeDat, VerzeDatDB);
    EXPECT_EQ(behy(), upgradyDat(530, VerzeDatDB));
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(hodnota(ins.datDb(), "select VERZE from HVER"), QString::number(VerzeDatDB));
    // The time is read as a typed value, because it is compared as a date and time and not as
    // text.
    db::Transaction t(ins.datDb());
    db::Query q(t, "select DATZMENY from HVER");
    q.ExecQuery();
    EXPECT_GE(q.field(0).AsDateTime(), pred);
    // what the scripts made belongs to the program's account
    EXPECT_EQ(radky(ins.datDb(), "select ID, NAZEV, POZN from TESTUPG1"), QStringList{"1|první; řádek|ok"});
    EXPECT_EQ(hodnota(ins.datDb(), "select N from TESTUPG_POCET"), "1");

    // a current database is only read
    const qsizetype od = LogRadky().size();
    ins.inst.h02().UpgradeDatDB();
    // An unchanged number of log lines shows that no script was started.
    EXPECT_EQ(LogRadky().size(), od);
}

TEST_F(Upgrade, PasswordColumnsOfOlderDatabasesGrowForTheSealedFormKeepingTheirValues)
{
    struct Sloupec {
        bool firemni;
        const char* tabulka;
        const char* sloupec;
        int puvodni;   // the width before the upgrade
    };
    // HP06.HESLO is in both databases, so a column is identified by its database as well as by its
    // table and name.
    const Sloupec sloupce[] = {
        {true, "K001", "SMTP_PASW", 40}, {true, "H031", "HESLOPDF", 30}, {true, "HP06", "HESLO", 30},
        {true, "U002", "EET_HESLO", 50}, {false, "H002", "SMTP_PASW", 20}, {false, "H002", "FTP1_PASW", 30},
        {false, "HP06", "HESLO", 30},
    };
    // Gives the length, character set and collation as one text joined by bars. The first part can
    // be cut out to check the width alone, and the whole text compares all three at once.
    const auto popis = [](db::Database& d, const Sloupec& c) {
        return hodnota(d, QStringLiteral("select f.RDB$CHARACTER_LENGTH || '|' || f.RDB$CHARACTER_SET_ID || '|' || "
                                         "r.RDB$COLLATION_ID from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
                                         "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = '%1' and "
                                         "r.RDB$FIELD_NAME = '%2'")
                              .arg(QLatin1String(c.tabulka), QLatin1String(c.sloupec)));
    };
    // the columns as the previous versions had them, clear values in two of them
    QStringList ocekavane;
    // The template's column is described before it is dropped, because that description is the
    // expected result. The ASSERT makes sure that the narrow column is really in place; otherwise
    // the upgrade could pass without having anything to widen.
    for (const Sloupec& c : sloupce) {
        db::Database& d = c.firemni ? ins.datDb() : ins.sysDb();
        const QString sablona = popis(d, c);   // the template's column: character set and collation to keep
        ocekavane << sablona;
        const QString t = QLatin1String(c.tabulka), n = QLatin1String(c.sloupec);
        proved(d, {"alter table " + t + " drop " + n});
        proved(d, {"alter table " + t + " add " + n + " varchar(" + QString::number(c.puvodni) + ") collate PXW_CSY"});
        ASSERT_EQ(popis(d, c).section('|', 0, 0), QString::number(c.puvodni));
    }
    // The values go in after the columns were made anew, since dropping a column takes its content
    // with it. The upgrade has to carry them over to the wider columns.
    proved(ins.datDb(), {"insert into K001 (SMTP_PASW) values ('Stare-heslo-z-K001')"});
    proved(ins.sysDb(), {"insert into H002 (CU, SMTP_PASW, FTP1_PASW) values (7, 'Stare-SMTP', 'Stare-FTP')"});
    // The digest is made from the password in capitals, while the check at the end of the test
    // passes it in small letters; the older digest must answer to that as well.
    const QString staryOtisk = VratSHA1(QStringLiteral("STARE-HESLO"));
    proved(ins.sysDb(), {"insert into H011 (CU, UZIVATEL, HESLO) values (77, 'Stary', '" + staryOtisk + "')"});
    dodaneFiremni(532);
    for (const QString& s : testsupport::skriptyOd('s', 564)) dodany(s);
    verzeDat(532);
    verzeSys(564);
    ins.inst.h02().UpgradeDatDB();
    ins.inst.h02().UpgradeSysDB();
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(ins.inst.h02().verzeDat, VerzeDatDB);
    EXPECT_EQ(ins.inst.h02().verzeSys, VerzeSysDB);
    // The index ties each column to its description, as ocekavane was filled in the order of
    // sloupce.
    for (qsizetype i = 0; i < qsizetype(std::size(sloupce)); ++i) {
        const Sloupec& c = sloupce[i];
        SCOPED_TRACE(std::string(c.tabulka) + "." + c.sloupec);
        // The upgraded column must match the template in all three parts. The width of 200 is
        // checked as well, so a template that had itself stayed narrow would not pass.
        EXPECT_EQ(popis(c.firemni ? ins.datDb() : ins.sysDb(), c), ocekavane.at(i));
        EXPECT_EQ(ocekavane.at(i).section('|', 0, 0), "200");
    }
    // the clear values are still there to be read until they are written anew
    EXPECT_EQ(hodnota(ins.datDb(), "select SMTP_PASW from K001"), "Stare-heslo-z-K001");
    EXPECT_EQ(radky(ins.sysDb(), "select SMTP_PASW, FTP1_PASW from H002 where CU = 7"),
              QStringList{"Stare-SMTP|Stare-FTP"});
    // a user's older digest still answers to his password
    EXPECT_TRUE(HesloSouhlasi(QStringLiteral("stare-heslo"), hodnota(ins.sysDb(), "select HESLO from H011 where CU = 77")));
}

TEST_F(Upgrade, MissingScriptStopsWithItsPathAndTheRecommendation)
{
    // With d530.isq alone the run gets from 530 to 531 and then finds no d531.isq. What was done
    // so far is kept, and the version names the script that is missing.
    ukazkovy("d530.isq");
    verzeDat(530);
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(ins.inst.h02().verzeDat, 531);
    EXPECT_EQ(hodnota(ins.datDb(), "select VERZE from HVER"), "531");
    EXPECT_EQ(behy(), (QStringList{" - proveden upgrade DatDB verze 530", " - nenalezen upgrade DatDB verze 531"}));
    // Two messages in this order: first the path of the script, then the recommendation.
    EXPECT_EQ(r.texts(), (QStringList{"Nenalezen změnový skript " + ins.updatedb() + "d531.isq", doporuceni}));
}

TEST_F(Upgrade, FailingScriptLeavesNothingAndIsTriedAgainNextTime)
{
    ukazkovy("d530.isq");
    // The first statement is valid, as d530.isq made TESTUPG1, and the second writes to a table
    // that does not exist. The failure thus comes after a change that has to be taken back.
    skript("d531.isq",
           "ALTER TABLE TESTUPG1 ADD POZN VARCHAR(20);\n"
           "-- the author forgot that a new table needs creating first\n"
           "INSERT INTO TESTUPG2 (ID) VALUES (1);\n");
    // The later scripts are all there, so the run stops at 531 because of the failure and not
    // because a file is missing.
    dodaneFiremni(532);
    verzeDat(530);
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(ins.inst.h02().verzeDat, 531);
    EXPECT_EQ(hodnota(ins.datDb(), "select VERZE from HVER"), "531") << "the version stays at the last whole script";
    // Table changes belong to the transaction in Firebird, so the column added by the first
    // statement goes when the script is rolled back. Had it stayed, the next attempt would fail on
    // a column that already exists.
    EXPECT_EQ(pocet(ins.datDb(), "select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'TESTUPG1' "
                                 "and RDB$FIELD_NAME = 'POZN'"),
              0)
        << "nothing of the failed script stays";
    EXPECT_EQ(behy(), (QStringList{" - proveden upgrade DatDB verze 530", " - chyba při provádění upgrade DatDB verze 531"}));
    // The comment in the script counts as a line but not as a statement: the INSERT is the second
    // statement and stands on the third line.
    EXPECT_TRUE(LogRadky().contains("Příkaz číslo: 2,  řádek číslo: 3"));
    EXPECT_TRUE(LogRadky().contains("Příkaz: INSERT INTO TESTUPG2 (ID) VALUES (1)"));
    EXPECT_EQ(r.texts(), (QStringList{"Chyba při zpracování skriptu", doporuceni}));

    // mended script, next start
    QFile::remove(ins.updatedb() + "d531.isq");
    // The failing d531.isq had to be removed first, as the copy would not replace it.
    ukazkovy("d531.isq");
    r.clear();
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(ins.inst.h02().verzeDat, VerzeDatDB);
    EXPECT_EQ(hodnota(ins.datDb(), "select VERZE from HVER"), QString::number(VerzeDatDB));
    // The log holds both runs. The second wrote one line for each script from 531 up, so its part
    // is the last VerzeDatDB - 531 lines.
    EXPECT_EQ(behy().mid(behy().size() - (VerzeDatDB - 531)), upgradyDat(531, VerzeDatDB));
    EXPECT_TRUE(r.messages().empty());
}

TEST_F(Upgrade, VersionsAtOrAboveTheTargetAndAnEmptyVersionTable)
{
    struct Pripad {
        const char* nazev;
        bool firemni;
        int verze;   // 0: no HVER row
        int ocekavana;
        QStringList zpravy;
    };
    // An empty version table counts as version 1, so the first script looked for is s1.isq.
    const QString s1 = "Nenalezen změnový skript " + ins.updatedb() + "s1.isq";
    // The first two cases start exactly at the target and the third 50 versions above it; neither
    // may run a script, write a version or show a message. The last one has no row in HVER at all.
    const std::vector<Pripad> pripady = {
        {"newer firm database untouched", true, VerzeDatDB, VerzeDatDB, {}},
        {"current system database", false, VerzeSysDB, VerzeSysDB, {}},
        {"newer system database untouched", false, VerzeSysDB + 50, VerzeSysDB + 50, {}},
        {"empty version table counts as 1", false, 0, 1, {s1, doporuceni}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The Responder is shared by all the cases, so the messages of the one before must go
        // first.
        r.clear();
        db::Database& d = p.firemni ? ins.datDb() : ins.sysDb();
        // The row is deleted and written again, which leaves exactly one whatever was there
        // before.
        if (p.verze) proved(d, {"delete from HVER", "insert into HVER (VERZE) values (" + QString::number(p.verze) + ")"});
        else proved(d, {"delete from HVER"});
        if (p.firemni) ins.inst.h02().UpgradeDatDB();
        else ins.inst.h02().UpgradeSysDB();
        EXPECT_EQ(p.firemni ? ins.inst.h02().verzeDat : ins.inst.h02().verzeSys, p.ocekavana);
        // For the empty table this also shows that the run writes a row of its own, with version
        // 1, although no script was found.
        EXPECT_EQ(radky(d, "select VERZE from HVER"), QStringList{QString::number(p.ocekavana)});
        EXPECT_EQ(r.texts(), p.zpravy);
    }
}

TEST_F(Upgrade, SystemDatabaseRunsWhatItHasAndNamesWhatIsMissing)
{
    ukazkovy("s562.isq");
    verzeSys(562);
    ins.inst.h02().UpgradeSysDB();
    EXPECT_EQ(ins.inst.h02().verzeSys, 563);
    EXPECT_EQ(hodnota(ins.sysDb(), "select VERZE from HVER"), "563");
    // The table TESTSYS1 comes from the script. That the query succeeds proves it was made; a
    // missing table would raise an error instead of giving 0.
    EXPECT_EQ(pocet(ins.sysDb(), "select count(*) from TESTSYS1"), 0);
    EXPECT_EQ(behy(), (QStringList{" - proveden upgrade SysDB verze 562", " - nenalezen upgrade SysDB verze 563"}));
    EXPECT_EQ(r.texts(), (QStringList{"Nenalezen změnový skript " + ins.updatedb() + "s563.isq", doporuceni}));
}

// ---------------------------------------------------------------- objects the templates gained

namespace {

// Rows of a catalogue query about one object, its name bound; columns joined by '|'.
QStringList katalog(db::Database& d, const QString& sql, const QString& nazev)
{
    // An object the database does not have gives an empty list and no error, so a missing table
    // shows up later as a difference between two descriptions.
    db::Transaction t(d);
    db::Query q(t, sql);
    q.ParamByName("N").setString(nazev);
    QStringList out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QStringList cols;
        // Firebird pads the names in its catalogue with blanks to a fixed length, so the values
        // are trimmed before they are joined.
        for (int i = 0; i < q.fieldCount(); ++i) cols << q.field(i).AsString().trimmed();
        out << cols.join('|');
    }
    return out;
}

// What the catalogue holds about the tables and generators: the table's kind
// and owner; every column with its domain, type, length, scale, character set,
// collation, NOT NULL and default; the indexes with their columns in order; the
// constraints; the triggers with their source; the rights. Names the database
// makes up itself (a column's own domain RDB$n, a NOT NULL constraint INTEG_n)
// are left out, the NOT NULL constraint named by its column instead.
QStringList popisObjektu(db::Database& d, const QStringList& tabulky, const QStringList& generatory)
{
    QStringList out;
    // Each row is prefixed with its object and kind, as in "H052 column: 0|...". The tests pick
    // out lines by these prefixes, so a change here has to be made in their patterns too.
    const auto pridej = [&out](const QString& co, const QStringList& radky) {
        for (const QString& r : radky) out << co + ": " + r;
    };
    for (const QString& t : tabulky) {
        pridej(t, katalog(d, "select RDB$RELATION_TYPE, RDB$OWNER_NAME from RDB$RELATIONS where RDB$RELATION_NAME = :N", t));
        pridej(t + " column",
               katalog(d,
                       "select r.RDB$FIELD_POSITION, r.RDB$FIELD_NAME, "
                       "iif(r.RDB$FIELD_SOURCE starting with 'RDB$', '', r.RDB$FIELD_SOURCE), f.RDB$FIELD_TYPE, "
                       "f.RDB$FIELD_SUB_TYPE, f.RDB$FIELD_LENGTH, f.RDB$FIELD_SCALE, f.RDB$FIELD_PRECISION, "
                       "f.RDB$CHARACTER_LENGTH, f.RDB$CHARACTER_SET_ID, coalesce(r.RDB$COLLATION_ID, f.RDB$COLLATION_ID), "
                       "coalesce(r.RDB$NULL_FLAG, 0), cast(r.RDB$DEFAULT_SOURCE as varchar(200)), "
                       "cast(f.RDB$DEFAULT_SOURCE as varchar(200)) "
                       "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                       "where r.RDB$RELATION_NAME = :N order by r.RDB$FIELD_POSITION",
                       t));
        // One line for each column of an index, in the order of the columns. The flag after the
        // index name tells unique from plain: "H031_NAZEV|1|" is unique.
        pridej(t + " index",
               katalog(d,
                       "select i.RDB$INDEX_NAME, coalesce(i.RDB$UNIQUE_FLAG, 0), coalesce(i.RDB$INDEX_TYPE, 0), "
                       "coalesce(i.RDB$INDEX_INACTIVE, 0), i.RDB$FOREIGN_KEY, s.RDB$FIELD_POSITION, s.RDB$FIELD_NAME "
                       "from RDB$INDICES i join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                       "where i.RDB$RELATION_NAME = :N order by 1, s.RDB$FIELD_POSITION",
                       t));
        // For a NOT NULL constraint Firebird keeps the column's name in RDB$TRIGGER_NAME of
        // RDB$CHECK_CONSTRAINTS. Taking it instead of the generated name makes two databases
        // comparable even if their constraints were numbered differently.
        QStringList omezeni =
            katalog(d,
                    "select c.RDB$CONSTRAINT_TYPE, iif(c.RDB$CONSTRAINT_TYPE = 'NOT NULL', k.RDB$TRIGGER_NAME, "
                    "c.RDB$CONSTRAINT_NAME), c.RDB$INDEX_NAME from RDB$RELATION_CONSTRAINTS c left join "
                    "RDB$CHECK_CONSTRAINTS k on k.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME "
                    "where c.RDB$RELATION_NAME = :N",
                    t);
        // The query has no order of its own, so the rows are sorted here; otherwise the same
        // constraints could come out in a different order in two databases.
        omezeni.sort();
        pridej(t + " constraint", omezeni);
        // System triggers are left out. The source is compared as text, so a script whose trigger
        // differs from the template's by as much as a blank inside it shows up as a difference.
        pridej(t + " trigger",
               katalog(d,
                       "select RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, coalesce(RDB$TRIGGER_INACTIVE, 0), "
                       "cast(RDB$TRIGGER_SOURCE as varchar(4000)) from RDB$TRIGGERS where RDB$RELATION_NAME = :N "
                       "and coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1",
                       t));
    }
    // The start value and the increment are compared, not the current value. The tests insert rows
    // and thereby move the generators on, and the description must still match the template after
    // the second run.
    for (const QString& g : generatory)
        pridej(g, katalog(d, "select RDB$INITIAL_VALUE, RDB$GENERATOR_INCREMENT, RDB$OWNER_NAME from RDB$GENERATORS "
                             "where RDB$GENERATOR_NAME = :N",
                          g));
    for (const QString& o : tabulky + generatory) {
        // Rights are read for tables and generators by the same query, and sorted because the
        // order in which they were granted does not matter.
        QStringList prava = katalog(d,
                                    "select RDB$USER, RDB$PRIVILEGE, RDB$GRANT_OPTION, RDB$FIELD_NAME, RDB$OBJECT_TYPE "
                                    "from RDB$USER_PRIVILEGES where RDB$RELATION_NAME = :N",
                                    o);
        prava.sort();
        pridej(o + " right", prava);
    }
    return out;
}

// The rows the templates bring with their new objects: the posting kinds of a
// firm database; the address book's definition as a book and its named right in
// the system database.
QStringList radkyVzoru(db::Database& d, bool firemni)
{
    const QStringList dotazy =
        firemni ? QStringList{"select DP, NAZEVDP, PU, UCET from UC21 order by DP"}
                : QStringList{"select TABULKA, KODNAZ, cast(DOTAZ as varchar(1000)), PODMINKA, TRIDENI, KLIC1A, KLIC1B, "
                              "KLIC1C, POPIS, PORADI from HCQ1 where TABULKA = 'H031'",
                              "select 'HCF3', PORADI, NAZEV, POPIS from HCF3 where TABULKA = 'H031' order by PORADI",
                              "select 'HCF4', PORADI, NAZEV, POPIS from HCF4 where TABULKA = 'H031' order by PORADI",
                              "select 'HCF5', PORADI, TYP, NAZEV, POPIS from HCF5 where TABULKA = 'H031' order by PORADI",
                              "select CU, TABULKA, KOD, PRAVO from H012 where TABULKA = 'H031' and KOD = 'OZ'"};
    QStringList out;
    for (const QString& q : dotazy) {
        // After the drops of a test case the table of a query may not exist. The error becomes a
        // line of the result, so the state before the upgrade can still be compared with the
        // template instead of ending the test.
        try {
            out << radky(d, q);
        } catch (const db::DbError&) {
            out << "no table: " + q;   // a database that lacks the table
        }
    }
    return out;
}

// The firm template's tables and generators that a database of the previous
// version lacks or that changed since: the journal and its posting kinds, the
// invoice history texts and payment records, the address book, the sent-mail
// log and the marked keys.
const QStringList datTabulky = {"H052", "H079", "UC21", "H072", "H074", "H071", "H073", "K031", "K032", "ZNACKY",
                                "H031", "H032", "H033", "H034", "H039", "H037", "H131", "H076", "H042", "H026", "H080"};
// H034 has two generators: a row inserted without ID and ID2 is expected to get a number in each.
const QStringList datGeneratory = {"H052_ID", "H079_ID", "H072_ID", "H074_ID", "K031_ID", "H034_ID", "H034_ID2", "H042_ID", "H080_ID"};

// What a database of the previous version holds instead of the address book's
// unique index on the firms' names.
const QStringList obycejnyNazev = {"DROP INDEX H031_NAZEV", "CREATE INDEX H031_NAZEV ON H031 (NAZEV)"};

} // namespace

// A database made at the previous version lacks what the template gained since;
// the shipped script makes every missing object as the template has it and
// leaves alone what is there, also when run a second time.
TEST(UpgradeNoveObjekty, DatabasesOfThePreviousVersionGetEveryObjectOfTheTemplate)
{
    const QStringList sysTabulky = {"HX01", "HX02", "HX03"};
    // The fresh templates to compare with.
    testsupport::TempDatabase datVzor("DATA.FDB"), sysVzor("SYST.FDB");
    // vzorDat cannot be constant: the firm cases change its first line while they run and put it
    // back afterwards.
    QStringList ocekDat, ocekSys, vzorDat, vzorSys;
    {
        // The connections end with the block; from here on the templates are used just as the
        // lists read from them.
        const auto d = datVzor.connect();
        ocekDat = popisObjektu(*d, datTabulky, datGeneratory);
        vzorDat = radkyVzoru(*d, true);
        const auto s = sysVzor.connect();
        ocekSys = popisObjektu(*s, sysTabulky, {});
        vzorSys = radkyVzoru(*s, false);
    }
    // The checks up to the list of cases guard the comparison itself. A misspelt table or an empty
    // template would give the same empty description on both sides, and every case would pass
    // without testing anything.
    EXPECT_EQ(vzorDat.size(), 4) << "four posting kinds";
    // One query, four fields, five orders, three filters and one right make 14.
    EXPECT_EQ(vzorSys.size(), 14) << "the book's query, four search fields, five orders, three filters, one right";
    EXPECT_EQ(ocekDat.filter(QRegularExpression("^H031 index: H031_NAZEV\\|1\\|")).size(), 1) << "unique firm names";
    // The name is closed by the bar that follows it, so a trigger whose name is merely longer does
    // not match.
    for (const char* t : {"H052_AIUD1", "H071_AIUD1", "H073_AIUD1", "H072_BI", "H074_BI", "H034_BI", "H042_BI", "H042_AIUD1", "H026_AIUD1", "H080_BI"})
        EXPECT_EQ(ocekDat.filter(QRegularExpression(QString(" trigger: ") + t + "\\|")).size(), 1) << t;
    // every table has its columns, and the tables their keys and triggers, in the template
    for (const QString& t : datTabulky + sysTabulky)
        EXPECT_TRUE((ocekDat + ocekSys).filter(QRegularExpression("^" + t + " column: 0\\|")).size() == 1) << t.toStdString();
    // Both tables must have the trigger named after them, so two lines are expected.
    EXPECT_EQ(ocekDat.filter(QRegularExpression("^H0(52|79) trigger: H0(52|79)_BI\\|")).size(), 2);
    EXPECT_EQ(ocekDat.filter(QRegularExpression("^ZNACKY: 4\\|")).size(), 1) << "a temporary table keeping its rows";

    struct Pripad {
        const char* nazev;
        bool firemni;
        QStringList odstranit;   // what the database lacks
    };
    const QStringList indexy = {"H052_OBDOBI", "H052_RADEK",  "H052_DATUM",    "H052_UCETM", "H052_UCETD",  "H052_FAKTURAM",
                                "H052_FAKTURAD", "H052_GUID", "H079_DOKLAD", "K031_DATUM", "ZNACKY_KLIC1",
                                "H072_FAKTURA", "H074_FAKTURA", "H032_UCET", "H034_CISLO", "H034_ID2", "H034_DATUM",
                                "H039_ID2", "H039_CISLO", "H037_CISLO", "H131_CISLO", "H076_CISLO",
                                "H042_OBDOBI", "H042_DATUM", "H042_FAKTURA", "H042_GUID", "H080_DOKLAD"};
    // The tables stay, while the triggers, the indexes and the posting kinds go. The script must
    // add what is missing to a table that exists and not skip the table as done.
    QStringList bezIndexu = {"DROP TRIGGER H052_AIUD1", "DROP TRIGGER H071_AIUD1", "DROP TRIGGER H073_AIUD1",
                             "DROP TRIGGER H052_BI",    "DROP TRIGGER H079_BI",    "DROP TRIGGER H072_BI",
                             "DROP TRIGGER H074_BI",    "DROP TRIGGER H034_BI",    "DROP TRIGGER H042_BI",
                             "DROP TRIGGER H042_AIUD1", "DROP TRIGGER H026_AIUD1", "DROP TRIGGER H080_BI",
                             "DELETE FROM UC21"};
    for (const QString& i : indexy) bezIndexu << "DROP INDEX " + i;
    // The index on the firms' names is not dropped like the others but replaced by the plain one,
    // so the script has to turn it into a unique one.
    bezIndexu << obycejnyNazev;
    const QStringList bezKnihy = {"DELETE FROM HCQ1 WHERE TABULKA = 'H031'", "DELETE FROM HCF3 WHERE TABULKA = 'H031'",
                                  "DELETE FROM HCF4 WHERE TABULKA = 'H031'", "DELETE FROM HCF5 WHERE TABULKA = 'H031'",
                                  "DELETE FROM H012 WHERE TABULKA = 'H031' AND KOD = 'OZ'"};
    // Tables and triggers are dropped before their generators, because Firebird refuses to drop a
    // generator that a trigger still refers to. The cases with an empty list start from a database
    // that has everything, where the scripts must change nothing.
    const std::vector<Pripad> pripady = {
        {"firm database of the previous version",
         true,
         QStringList{"DROP TABLE H052", "DROP TABLE H079", "DROP TABLE UC21", "DROP TABLE H072", "DROP TABLE H074",
                     "DROP TRIGGER H071_AIUD1", "DROP TRIGGER H073_AIUD1", "DROP TABLE K032", "DROP TABLE K031",
                     "DROP TABLE ZNACKY", "DROP TABLE H032", "DROP TABLE H033", "DROP TABLE H034", "DROP TABLE H039",
                     "DROP TABLE H037", "DROP TABLE H131", "DROP TABLE H076", "DROP GENERATOR H052_ID",
                     "DROP GENERATOR H079_ID", "DROP GENERATOR H072_ID", "DROP GENERATOR H074_ID",
                     "DROP GENERATOR K031_ID", "DROP GENERATOR H034_ID", "DROP GENERATOR H034_ID2",
                     "DROP TABLE H042", "DROP GENERATOR H042_ID", "DROP TRIGGER H026_AIUD1", "DROP TABLE H080",
                     "DROP GENERATOR H080_ID"}
             + obycejnyNazev},
        {"firm database whose upgrade stopped after the tables", true, bezIndexu},
        {"firm database with some of the objects",
         true,
         {"DROP TABLE H079", "DROP GENERATOR H079_ID", "DROP TABLE K032", "DROP INDEX H052_GUID", "DROP INDEX ZNACKY_KLIC1",
          "DROP TABLE H074", "DROP TRIGGER H073_AIUD1", "DROP TABLE H131", "DROP TRIGGER H034_BI", "DROP GENERATOR H034_ID2",
          "DROP INDEX H034_DATUM", "DELETE FROM UC21 WHERE DP IN ('02', '04')", "DROP TRIGGER H026_AIUD1"}},
        {"current firm database", true, {}},
        {"system database of the previous version", false,
         QStringList{"DROP TABLE HX03", "DROP TABLE HX02", "DROP TABLE HX01"} + bezKnihy},
        {"system database whose upgrade stopped after the tables", false, QStringList{"DROP INDEX HX01_TABULKA1"} + bezKnihy},
        {"system database with some of the book's rows", false,
         {"DELETE FROM HCF4 WHERE TABULKA = 'H031' AND PORADI = 5", "DELETE FROM HCQ1 WHERE TABULKA = 'H031'",
          "DELETE FROM H012 WHERE TABULKA = 'H031' AND KOD = 'OZ'"}},
        {"current system database", false, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A fresh installation for each case, as the drops and the inserted rows would otherwise
        // carry over to the next one.
        Instalace ins;
        ui::Responder r;
        db::Database& d = p.firemni ? ins.datDb() : ins.sysDb();
        const QStringList& tabulky = p.firemni ? datTabulky : sysTabulky;
        // A copy and not a reference like its neighbours: one side of the choice is a temporary
        // list.
        const QStringList generatory = p.firemni ? datGeneratory : QStringList{};
        const QStringList& ocekavane = p.firemni ? ocekDat : ocekSys;
        // This refers to vzorDat or vzorSys itself and is no copy. When the firm part below
        // changes vzorDat, the second call of upgrade therefore expects the changed row.
        const QStringList& vzor = p.firemni ? vzorDat : vzorSys;
        // Both start checks must hold before anything is removed; otherwise a difference found
        // after the upgrade could have been there from the beginning.
        ASSERT_EQ(popisObjektu(d, tabulky, generatory), ocekavane);
        ASSERT_EQ(radkyVzoru(d, p.firemni), vzor);
        proved(d, p.odstranit);
        // Makes sure that the removal had an effect. A case that removes nothing is left out,
        // since its database still equals the template.
        if (!p.odstranit.isEmpty()) {
            ASSERT_NE(popisObjektu(d, tabulky, generatory) + radkyVzoru(d, p.firemni), ocekavane + vzor);
        }
        QDir().mkpath(ins.updatedb());
        ASSERT_TRUE(testsupport::kopirujSkriptyOd(ins.updatedb(), p.firemni ? 'd' : 's', p.firemni ? 532 : 564));
        // Used for both runs. Setting HVER back to 532 or 564 is what makes the scripts run again,
        // since a database at the current version would be left alone.
        const auto upgrade = [&] {
            proved(d, {QString("update HVER set VERZE = ") + (p.firemni ? "532" : "564")});
            if (p.firemni) ins.inst.h02().UpgradeDatDB();
            else ins.inst.h02().UpgradeSysDB();
            EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
            EXPECT_EQ(hodnota(d, "select VERZE from HVER"), QString::number(p.firemni ? VerzeDatDB : VerzeSysDB));
            EXPECT_EQ(popisObjektu(d, tabulky, generatory), ocekavane);
            EXPECT_EQ(radkyVzoru(d, p.firemni), vzor);
        };
        upgrade();

        // the tables work as the template's: keys from the generators, the time of writing
        if (p.firemni) {
            // No ID is given for H052 and H079, so the 1 read back comes from the generators
            // through the triggers. Likewise the time in DATZAPIS must be there although the
            // insert leaves it out.
            proved(d, {"insert into H052 (ZDROJ, DOKLAD, RADEK, KC) values ('U1', 5, 1, 100)",
                       "insert into H079 (ZDROJ, DOKLAD, TEXT) values ('U1', 5, 'zapsán')",
                       "insert into K031 (ID, PREDMET) values (1, 'Faktura')",
                       "insert into K032 (ID, PORADI, NAZEV) values (1, 1, 'faktura.pdf')"});
            EXPECT_EQ(radky(d, "select ID, ZDROJ, DOKLAD, RADEK, cast(KC as integer) from H052"), QStringList{"1|U1|5|1|100"});
            EXPECT_EQ(radky(d, "select ID, TEXT, iif(DATZAPIS is null, 'bez času', 's časem') from H079"),
                      QStringList{"1|zapsán|s časem"});
            // Same source, document and line as the row above, so the unique key must refuse it.
            // This also tells a remade key from one that exists in name alone.
            EXPECT_THROW(proved(d, {"insert into H052 (ZDROJ, DOKLAD, RADEK) values ('U1', 5, 1)"}), db::DbError)
                << "a document row twice";
            // The same pair of checks for the cash journal: the first row gets ID 1, and the
            // second with equal TYP, KOD, DOKLAD and RADEK is refused.
            proved(d, {"insert into H042 (TYP, KOD, DOKLAD, RADEK, CASTKA) values ('B', 1, 3, 1, 250)"});
            EXPECT_EQ(radky(d, "select ID, TYP, KOD, DOKLAD, RADEK, cast(CASTKA as integer) from H042"),
                      QStringList{"1|B|1|3|1|250"});
            EXPECT_THROW(proved(d, {"insert into H042 (TYP, KOD, DOKLAD, RADEK) values ('B', 1, 3, 1)"}), db::DbError)
                << "a cash journal line twice";
            // the cash document's history and the payment its line makes
            proved(d, {"insert into H080 (KNIHA, ZNAK, DOKLAD, TEXT) values (1, 'P', 4, 'zápis dokladu')",
                       "insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, CU) values (1, 'P', 4, '2024-03-05', 2)",
                       "insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPFAKT, FAKTURA, KCBD, GUID) "
                       "values (1, 'P', 4, 1, 'FV', 2024001, 121, 'G1')"});
            EXPECT_EQ(radky(d, "select ID, TEXT, iif(DATZAPIS is null, 'bez času', 's časem') from H080"),
                      QStringList{"1|zápis dokladu|s časem"});
            // The payment was not inserted by the test but made from the H026 line. Book 1 and
            // document 4 come out as 1000004, the amount 121 is taken from KCBD, and CU 2 comes
            // from the H025 row, as the line itself has none.
            EXPECT_EQ(radky(d, "select FAKTURA, ZDROJ, DOKLAD, RADEK, cast(KC as integer), GUID, CU from H073"),
                      QStringList{"2024001|PP|1000004|1|121|G1|2"});
            proved(d, {"insert into H072 (FAKTURA, TEXT) values (7, 'zaúčtována')",
                       "insert into H031 (CISLO, NAZEV) values (1, 'Alfa s.r.o.')",
                       "insert into H034 (CISLO, TEXT) values (1, 'schůzka')"});
            // FAKTURA 7 was given by the insert and ID 1 by the generator.
            EXPECT_EQ(radky(d, "select ID, FAKTURA from H072"), QStringList{"1|7"});
            EXPECT_EQ(radky(d, "select ID, ID2, CISLO from H034"), QStringList{"1|1|1"});
            EXPECT_THROW(proved(d, {"insert into H031 (CISLO, NAZEV) values (2, 'Alfa s.r.o.')"}), db::DbError)
                << "a second firm of the same name";
            // a posting kind the users changed stays as they left it
            proved(d, {"update UC21 set UCET = '321100' where DP = '01'"});
            // The expectation follows the user's change: the line of the kind '01' is now to end
            // in 321100. The next call of upgrade sees it through vzor and fails if the script
            // writes the template's account back.
            vzorDat[0].replace("|321000", "|321100");
        } else {
            // The three rows share CISLOXML 1, so the join after the second run finds them as a
            // single row.
            proved(d, {"insert into HX01 (CISLOXML, NAZEVXML, TABULKA1) values (1, 'Adresy', 'H031')",
                       "insert into HX02 (CISLOXML, PORADIT2, TABULKA2) values (1, 1, 'H032')",
                       "insert into HX03 (CISLOXML, PORADIT2, PORADI, ATRIBUT) values (1, 1, 1, 'kod')"});
        }

        // a second run leaves the objects and their rows as they are
        r.clear();
        upgrade();
        if (p.firemni) {
            // One row with its old number: the second run has neither made the table anew nor
            // repeated anything in it.
            EXPECT_EQ(radky(d, "select ID, ZDROJ, DOKLAD, RADEK, cast(KC as integer) from H052"), QStringList{"1|U1|5|1|100"});
            EXPECT_EQ(pocet(d, "select count(*) from H079"), 1);
            EXPECT_EQ(radky(d, "select ID, FAKTURA from H072"), QStringList{"1|7"});
            EXPECT_EQ(pocet(d, "select count(*) from H080"), 1);
            // Putting the trigger in place again must not make the payment a second time.
            EXPECT_EQ(pocet(d, "select count(*) from H073"), 1);
            EXPECT_EQ(radky(d, "select CISLO, NAZEV from H031"), QStringList{"1|Alfa s.r.o."});
            // Puts the template's account back, because the remaining firm cases compare with the
            // same list.
            vzorDat[0].replace("|321100", "|321000");
            // The mail and its attachment are still joined by their ID, so both tables kept their
            // rows.
            EXPECT_EQ(radky(d, "select K031.PREDMET, K032.NAZEV from K031 join K032 on K032.ID = K031.ID"),
                      QStringList{"Faktura|faktura.pdf"});
        } else {
            EXPECT_EQ(radky(d, "select HX01.NAZEVXML, HX02.TABULKA2, HX03.ATRIBUT from HX01 join HX02 on "
                               "HX02.CISLOXML = HX01.CISLOXML join HX03 on HX03.CISLOXML = HX02.CISLOXML "
                               "where HX01.CISLOXML = 1"),
                      QStringList{"Adresy|H032|kod"});
            // the export the template brings is there once, beside the user's own
            EXPECT_EQ(radky(d, "select CISLOXML, TABULKA1 from HX01 order by CISLOXML"), (QStringList{"1|H031", "41|S041"}));
        }
    }
}

// The firms' names become unique only where no two firms share one: a database
// holding two firms of the same name keeps both as they are and its plain index
// on the names (renaming a firm would cut it off from its documents); the rest
// of the upgrade goes through, and once the names differ a later run makes the
// index unique.
TEST(UpgradeNoveObjekty, FirmsOfTheSameNameKeepTheirNamesAndThePlainIndex)
{
    // the description without the index on the names
    const auto bezNazvu = [](QStringList popis) {
        // The list is passed by value and may be cut. Where two firms share a name the index stays
        // plain and its line differs from the template; with it removed from both sides everything
        // else can still be compared.
        popis.removeIf([](const QString& r) { return r.startsWith("H031 index: H031_NAZEV|"); });
        return popis;
    };
    // An empty name is stored as null and not as an empty text, which is what the case of firms
    // without a name needs. The commit is required, as the upgrade reads the table in a
    // transaction of its own.
    const auto vlozFirmu = [](db::Database& d, int cislo, const QString& nazev) {
        db::Transaction t(d);
        db::Query q(t, "insert into H031 (CISLO, NAZEV) values (:C, :N)");
        q.ParamByName("C").setInteger(cislo);
        if (nazev.isEmpty()) q.ParamByName("N").setNull();
        else q.ParamByName("N").setString(nazev);
        q.ExecQuery();
        t.commit();
    };
    testsupport::TempDatabase datVzor("DATA.FDB");
    QStringList ocekavane;
    {
        const auto d = datVzor.connect();
        ocekavane = popisObjektu(*d, datTabulky, datGeneratory);
    }
    // The flag may be null for a plain index, so coalesce gives "0" for it and "1" for a unique
    // one.
    const QString indexNazvu = "select coalesce(RDB$UNIQUE_FLAG, 0) from RDB$INDICES where RDB$INDEX_NAME = 'H031_NAZEV'";

    struct Pripad {
        const char* nazev;
        QStringList firmy;       // names of the firms in the database, in CISLO order
        const char* unikatni;    // the index afterwards: "1" unique, "0" plain
    };
    // Firebird ignores trailing blanks when it compares texts, so the two names in the second case
    // count as equal and the index has to stay plain. A null name does not stand in the way of a
    // unique index, and names that differ in the size of a letter are different names.
    const std::vector<Pripad> pripady = {
        {"two firms of one name", {"Alfa s.r.o.", "Beta a.s.", "Alfa s.r.o."}, "0"},
        {"one name differing only by trailing spaces", {"Alfa s.r.o.", "Alfa s.r.o.  "}, "0"},
        {"firms without a name besides named ones", {"", "Alfa s.r.o.", "Beta a.s."}, "1"},
        {"every name once", {"Alfa s.r.o.", "Beta a.s.", "alfa s.r.o."}, "1"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Instalace ins;
        ui::Responder r;
        db::Database& d = ins.datDb();
        // The template's unique index has to give way before the firms are inserted; it would
        // refuse the second "Alfa s.r.o.".
        proved(d, obycejnyNazev);
        QStringList firmy;
        for (int i = 0; i < p.firmy.size(); ++i) {
            vlozFirmu(d, i + 1, p.firmy[i]);
            // The expected lines have the form "1|Alfa s.r.o."; a null name reads as an empty
            // text, giving "1|". Trailing blanks are part of the comparison, so even a trimmed
            // name would be noticed.
            firmy << QString::number(i + 1) + "|" + p.firmy[i];
        }
        QDir().mkpath(ins.updatedb());
        ASSERT_TRUE(testsupport::kopirujSkriptyOd(ins.updatedb(), 'd', 532));
        proved(d, {"update HVER set VERZE = 532"});
        ins.inst.h02().UpgradeDatDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(hodnota(d, "select VERZE from HVER"), QString::number(VerzeDatDB));
        EXPECT_EQ(radky(d, "select CISLO, NAZEV from H031 order by CISLO"), firmy);
        EXPECT_EQ(hodnota(d, indexNazvu), p.unikatni);
        // Checked for both outcomes: names that collide may hold back this one index but no other
        // part of the upgrade.
        EXPECT_EQ(bezNazvu(popisObjektu(d, datTabulky, datGeneratory)), bezNazvu(ocekavane));
        // With a unique index nothing is left to except, so the full description must match, and
        // the second run below is not needed.
        if (QString(p.unikatni) == "1") {
            EXPECT_EQ(popisObjektu(d, datTabulky, datGeneratory), ocekavane);
            continue;
        }
        // the users tell the firms apart; the next run makes the index unique
        proved(d, {"update H031 set NAZEV = NAZEV || ' (' || CISLO || ')' where CISLO > 1"});
        // After the renaming the third firm of the first case is "Alfa s.r.o. (3)", so no two
        // names are equal any more. The version is set back because otherwise the scripts, and
        // with them the new attempt at the index, would not run.
        proved(d, {"update HVER set VERZE = 532"});
        ins.inst.h02().UpgradeDatDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(hodnota(d, indexNazvu), "1");
        EXPECT_EQ(popisObjektu(d, datTabulky, datGeneratory), ocekavane);
    }
}

// ---------------------------------------------------------------- book definitions the system template gained

// The previous version lacks the journal's book definition and the shared grid
// layouts: the script writes each group the installation has none of, leaves an
// administrator's groups alone (a shared layout, a workstation's), writes nothing twice.
TEST(UpgradeDefiniceKnih, ThePreviousVersionGetsTheBooksDefinitionsAndKeepsItsOwn)
{
    // The rows of five tables are put into one sorted list, each starting with its table's name.
    // The layouts in HCD1 and HCD2 are read whole and not just for H052, as the script brings the
    // layouts of other books too.
    const auto definice = [](db::Database& d) {   // every row of the book definitions, sorted
        QStringList out = radky(d, "select 'HCQ1', TABULKA, KODNAZ, cast(DOTAZ as varchar(1000)), PODMINKA, TRIDENI, "
                                   "KLIC1A, KLIC1B, KLIC1C, POPIS, PORADI from HCQ1 where TABULKA = 'H052'");
        for (const char* t : {"HCF3", "HCF4", "HCF5"})
            out << radky(d, QString("select '%1', A.* from %1 A where TABULKA = 'H052'").arg(t));
        out << radky(d, "select 'HCD1', CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD1")
            << radky(d, "select 'HCD2', CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD2");
        out.sort();
        return out;
    };
    QStringList predchozi = {"DELETE FROM HCD1", "DELETE FROM HCD2"};
    for (const char* t : {"HCQ1", "HCF3", "HCF4", "HCF5"}) predchozi << QString("DELETE FROM %1 WHERE TABULKA = 'H052'").arg(t);
    // The same two rows as in the statements below, in the form in which definice returns them;
    // the two lists have to be changed together. The first is a shared layout (CISLOPC 0), the
    // second belongs to workstation 3.
    const QStringList vlastni = {"HCD1|0|H052|10|DOKLAD|Můj doklad|70", "HCD2|3|HC01|HC01|A|10|UCET|Účet|90"};
    const QStringList vlastniSql = {
        "INSERT INTO HCD1 (CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH) "
        "VALUES (0, 'H052', 10, 'DOKLAD', 'Můj doklad', 70)",
        "INSERT INTO HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH) "
        "VALUES (3, 'HC01', 'HC01', 'A', 10, 'UCET', 'Účet', 90)"};
    for (const bool sVlastnimi : {false, true}) {
        SCOPED_TRACE(sVlastnimi ? "with layouts of its own" : "as the previous version made it");
        Instalace ins;
        ui::Responder r;
        db::Database& d = ins.sysDb();
        const QStringList vzor = definice(d);
        // Four rows that the template must contain. They make sure that the expected list is not
        // empty or short before the upgrade is measured against it.
        for (const char* radek : {"HCF4|H052|5|UCETM,ZDROJ,DOKLAD,RADEK|Podle účtu MD", "HCD1|0|H051|60|POCETRAD|Počet řádků|75",
                                  "HCD2|0|HC01|HC01|A|20|NAZEVUCTU|Název účtu|250", "HCD2|0|U052|H052|2|20|UCETD|Účet DAL|60"})
            EXPECT_TRUE(vzor.contains(QString::fromUtf8(radek))) << radek;
        // The administrator's shared layout for H052 takes the place of the template's, so the
        // pattern leaves out the template's rows of that group. The layout of workstation 3 is a
        // group of its own: the shared HC01 rows of the template are expected beside it.
        QStringList ocekavane = sVlastnimi ? vzor.filter(QRegularExpression("^(?!HCD1\\|0\\|H052\\|)")) + vlastni : vzor;
        ocekavane.sort();
        // The administrator's rows go in after the deletes, which empty both layout tables.
        proved(d, sVlastnimi ? predchozi + vlastniSql : predchozi);
        QDir().mkpath(ins.updatedb());
        ASSERT_TRUE(testsupport::kopirujSkriptyOd(ins.updatedb(), 's', 565));
        for (int beh = 1; beh <= 2; ++beh) {   // a second run changes nothing
            proved(d, {"update HVER set VERZE = 565"});
            ins.inst.h02().UpgradeSysDB();
            EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
            EXPECT_EQ(hodnota(d, "select VERZE from HVER"), QString::number(VerzeSysDB));
            const QStringList ted = definice(d);
            // Collecting the extra and the missing rows makes a failure name them, where comparing
            // two long lists would leave them to be searched for.
            QStringList navic, chybi;
            for (const QString& x : ted) if (!ocekavane.contains(x)) navic << x;
            for (const QString& x : ocekavane) if (!ted.contains(x)) chybi << x;
            EXPECT_TRUE(navic.isEmpty() && chybi.isEmpty()) << beh << " extra: " << navic.join(" / ").toStdString()
                                                            << " missing: " << chybi.join(" / ").toStdString();
        }
    }
}

// ---------------------------------------------------------------- system database opening

TEST(OtevreniSys, EmptyDatabaseFolderGetsTheTemplateAndItsUpgrade)
{
    // The database is not opened beforehand, because the opening itself is under test.
    testsupport::ZkusebniInstalace inst{{.ini = {"ServerName=", "DBpathName=/x/"}}};
    QTemporaryDir logDir;
    OtevriLog(logDir.path());
    ui::Responder r;
    // The program folder's template, one version behind, with the script to catch up.
    {
        db::Database d;
        d.connect({}, inst.programDir() + "SYST.FDB", testsupport::dbUser(), testsupport::dbPassword());
        proved(d, {"update HVER set VERZE = 563"});
    }
    // Version 563 gets a script with a table of its own and the shipped scripts follow from 564,
    // so the chain to VerzeSysDB is complete.
    zapisSoubor(inst.programDir() + "updatedb/s563.isq", "CREATE TABLE TESTSYS2 (A INTEGER);\n");
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(inst.programDir() + "updatedb/", 's', 564));
    const QString dbDir = inst.programDir() + "db/";
    TH002.ServerName = QString();
    TH002.ServerPath = dbDir;
    TH002.DBpathName = dbDir;
    // Neither the database nor its sys folder exists yet, so the opening has to create both.
    TH002.Sys_DBName = dbDir + "sys/syst.fdb";

    inst.h02().H02_OpenSys();

    EXPECT_FALSE(AplikaceKonci());
    EXPECT_TRUE(QFileInfo(dbDir + "sys").isDir());
    EXPECT_TRUE(QFileInfo::exists(dbDir + "sys/syst.fdb"));
    ASSERT_TRUE(inst.dm().pFIBDBSys.connected());
    EXPECT_EQ(inst.dm().pFIBDBSys.path(), dbDir + "sys/syst.fdb");
    EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB);
    // The table comes from s563.isq. Finding it in the opened database shows that the upgrade ran
    // on the copy that was just made.
    EXPECT_EQ(pocet(inst.dm().pFIBDBSys, "select count(*) from TESTSYS2"), 0);
    const QString memo = inst.h02().panel()->findChild<QPlainTextEdit*>()->toPlainText();
    EXPECT_TRUE(memo.contains("Založení SYS databáze - kopie vzoru SYST.FDB"));
    EXPECT_TRUE(memo.contains("Provádím změnový skript " + inst.programDir() + "updatedb/s563.isq"));
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();

    // a second opening (after a restore) finds everything in place
    inst.h02().H02_OpenSys();
    EXPECT_TRUE(inst.dm().pFIBDBSys.connected());
    EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB);
    // The panel keeps the text of both openings. A single mention of the founding shows that the
    // second one used the database it found and did not copy the template over it.
    EXPECT_EQ(inst.h02().panel()->findChild<QPlainTextEdit*>()->toPlainText().count("Založení SYS databáze"), 1);
    UzavriLog();
}

TEST(OtevreniSys, UnusableFolderOrDatabaseEndsTheApplicationWithItsMessage)
{
    // The message names the database and why it could not be made.
    const QString kontrola = "Nelze otevřít systémovou databázi !\r\rDatabázi ";
    struct Pripad {
        const char* nazev;
        QString serverPath;   // relative to the program folder; "-" none
        QString zprava;
    };
    QTemporaryDir jinde;
    // No folder can be made below a path that is a plain file, so creating "sys" under it fails
    // whatever rights the test runs with.
    const QString blokovano = jinde.path() + "/soubor";   // a file where the folder should be
    zapisSoubor(blokovano, "x");
    // The expected texts are just the beginnings of the messages. For a database that cannot be
    // made the beginning is the same for any cause, so the path and the reason are checked
    // separately below.
    const std::vector<Pripad> pripady = {
        {"folder cannot be created", blokovano + "/", "Nelze založit adresář:\r" + blokovano + "/sys"},
        {"no local folder, nothing on the server to restore from", "-", kontrola},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::ZkusebniInstalace inst{{.ini = {"ServerName=", "DBpathName=/x/"}}};
        ui::Responder r;
        const QString dbDir = inst.programDir() + "db/";
        TH002.ServerName = QString();
        // "-" becomes an empty path, which stands for having no local folder; the program then
        // turns to DBpathName, where there is nothing to restore from.
        TH002.ServerPath = p.serverPath == "-" ? QString() : p.serverPath;
        TH002.DBpathName = dbDir;   // holds no template backup
        TH002.Sys_DBName = dbDir + "sys/syst.fdb";
        // The checks below look at this installation's data module, so the global pointer must
        // name the same one and not that of an earlier pass.
        ASSERT_EQ(DataModule1, &inst.dm());
        inst.h02().H02_OpenSys();
        EXPECT_TRUE(AplikaceKonci());
        EXPECT_FALSE(inst.dm().pFIBDBSys.connected());
        // the message, then why the database could not be made
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts()[0].startsWith(p.zprava)) << r.texts()[0].toStdString();
        if (p.zprava == kontrola) EXPECT_TRUE(r.texts()[0].contains(dbDir + "sys/syst.fdb nelze vytvořit ze vzoru"));
        // The failed opening must not leave a file behind, since the next start would take it for
        // the system database.
        EXPECT_FALSE(QFileInfo::exists(dbDir + "sys/syst.fdb"));
    }
}

// ---------------------------------------------------------------- the number series as a book, the tax offices

// A system database of the previous version lacks the definitions of the
// number series as a book and their grid columns, and both databases the list
// of tax offices: the scripts bring them as the templates have them, leave a
// list of tax offices the installation keeps itself, and change nothing when
// run again.
TEST(UpgradeCiselneRady, TheSeriesDefinitionsAndTheTaxOfficesComeAsTheTemplatesHaveThem)
{
    // The grid columns have to stay last: the test takes them by last() and compares the queries
    // before them with the template.
    const QStringList definiceRad = {
        "select TABULKA, KODNAZ, cast(DOTAZ as varchar(1000)), TRIDENI, KLIC1A, KLIC1B, POPIS from HCQ1 where TABULKA = 'H015'",
        "select 'HCF3', PORADI, NAZEV, POPIS from HCF3 where TABULKA = 'H015' order by PORADI",
        "select 'HCF4', PORADI, NAZEV, POPIS from HCF4 where TABULKA = 'H015' order by PORADI",
        "select 'HCF5', PORADI, TYP, NAZEV, POPIS from HCF5 where TABULKA = 'H015' order by PORADI",
        "select 'HCD1', CISLOPC, PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD1 where TABULKA = 'H015' order by CISLOPC, PORADI"};
    const QString urady = "select KODFU, NAZEV, NAZEV2 from HS11 order by KODFU";
    // A firm database has just the tax offices, so the definitions are read from a system database
    // alone.
    const auto obsah = [&](db::Database& d, bool firemni) {
        QStringList out;
        for (const QString& q : firemni ? QStringList{urady} : definiceRad + QStringList{urady}) out << radky(d, q);
        return out;
    };
    struct Pripad {
        const char* nazev;
        bool firemni;
        QStringList odstranit;   // what the older database lacks
        QStringList vlastni;     // what the installation keeps of its own
    };
    const QStringList bezDefinic = {"DELETE FROM HCQ1 WHERE TABULKA = 'H015'", "DELETE FROM HCF3 WHERE TABULKA = 'H015'",
                                    "DELETE FROM HCF4 WHERE TABULKA = 'H015'", "DELETE FROM HCF5 WHERE TABULKA = 'H015'",
                                    "DELETE FROM HCD1 WHERE TABULKA = 'H015'"};
    // The two cases with rows of their own give the table one row where the template has a whole
    // list. A group that is not empty must be left alone, so the script may not fill up the rest
    // of it.
    const std::vector<Pripad> pripady = {
        {"system database of the previous version", false, bezDefinic + QStringList{"DELETE FROM HS11"}, {}},
        {"system database with a layout of its own", false,
         QStringList{"DELETE FROM HCQ1 WHERE TABULKA = 'H015'", "DELETE FROM HCD1 WHERE TABULKA = 'H015'", "DELETE FROM HS11"},
         {"INSERT INTO HCD1 (CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH) VALUES (0, 'H015', 10, 'KOD', 'Č.', 30)",
          "INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (13, 'Specializovaný finanční úřad', 'Vlastní')"}},
        {"firm database of the previous version", true, {"DELETE FROM HS11"}, {}},
        {"firm database with its own tax offices", true, {"DELETE FROM HS11"},
         {"INSERT INTO HS11 (KODFU, NAZEV, NAZEV2) VALUES (13, 'Specializovaný finanční úřad', 'Vlastní')"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Instalace ins;
        ui::Responder r;
        db::Database& d = p.firemni ? ins.datDb() : ins.sysDb();
        const QStringList vzor = obsah(d, p.firemni);
        // Kept query by query, because in the case with its own layout all the definitions except
        // the last must equal the template.
        QList<QStringList> vzorDefinic;   // the template's rows, query by query
        if (!p.firemni)
            for (const QString& q : definiceRad) vzorDefinic << radky(d, q);
        // An empty list in the template would let the comparison after the upgrade pass without
        // the script having brought anything.
        ASSERT_FALSE(radky(d, urady).isEmpty()) << "the template brings the tax offices";
        if (!p.firemni) ASSERT_FALSE(radky(d, definiceRad.last()).isEmpty()) << "and the series' grid columns";
        // The deletes come first, so the installation's own rows are the single ones left in their
        // tables.
        proved(d, p.odstranit + p.vlastni);
        const QStringList pred = obsah(d, p.firemni);
        // Without a difference at the start the upgrade would have nothing to prove.
        ASSERT_NE(pred, vzor);
        QDir().mkpath(ins.updatedb());
        ASSERT_TRUE(testsupport::kopirujSkriptyOd(ins.updatedb(), p.firemni ? 'd' : 's', p.firemni ? 544 : 573));
        // The second pass sets the version back and runs the same scripts over the result of the
        // first; the expectations are the same, so rows written twice would be found.
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            proved(d, {QString("update HVER set VERZE = ") + (p.firemni ? "544" : "573")});
            if (p.firemni) ins.inst.h02().UpgradeDatDB();
            else ins.inst.h02().UpgradeSysDB();
            EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
            EXPECT_EQ(hodnota(d, "select VERZE from HVER"), QString::number(p.firemni ? VerzeDatDB : VerzeSysDB));
            // With nothing of its own the database must equal the template in every query.
            if (p.vlastni.isEmpty()) {
                EXPECT_EQ(obsah(d, p.firemni), vzor);
                continue;
            }
            // what the installation keeps stays as it is; the rest comes from the template
            EXPECT_EQ(radky(d, urady), QStringList{"13|Specializovaný finanční úřad|Vlastní"});
            // The grid columns are still the one row the installation had. The loop ends before
            // the last query, as i + 1 < size leaves out exactly that one, and compares the rest
            // with the template.
            if (!p.firemni) {
                EXPECT_EQ(radky(d, definiceRad.last()), QStringList{"HCD1|0|10|KOD|Č.|30"});
                for (qsizetype i = 0; i + 1 < definiceRad.size(); ++i)
                    EXPECT_EQ(radky(d, definiceRad.at(i)), vzorDefinic.at(i)) << definiceRad.at(i).toStdString();
            }
        }
    }
}

// A table an upgrade brings is the transfer account's as the template's are:
// the account reads what the script made, and a database whose program lacks
// the rights script keeps its upgrade.
TEST_F(Upgrade, TheTransferAccountGetsTheTablesAnUpgradeBrings)
{
    // Starting one version below the target makes the run consist of a single script, which the
    // test writes itself.
    const int v = VerzeDatDB - 1;
    // The COMMIT in the middle is needed: Firebird does not let a transaction write to a table
    // that it has created but not yet committed.
    skript("d" + QString::number(v) + ".isq",
           "CREATE TABLE TESTPRENOS (ID INTEGER NOT NULL PRIMARY KEY);\nCOMMIT;\nINSERT INTO TESTPRENOS (ID) VALUES (7);\n");
    dodany("prenos_grant.sql");
    verzeDat(v);
    const QString cesta = ins.datDb().path();
    // Reads the table over a separate connection under the account PRENOS, so the answer depends
    // on that account's rights and not on those of the test's own connection. A missing right
    // surfaces as a DbError.
    const auto ctePrenos = [&] {
        db::Database d;
        d.connect({}, cesta, "PRENOS", "x");
        db::Transaction t(d, db::Transaction::ReadOnly);
        db::Query q(t, "select ID from TESTPRENOS");
        q.ExecQuery();
        return q.field(0).AsString();
    };
    ins.inst.h02().UpgradeDatDB();
    ASSERT_EQ(ins.inst.h02().verzeDat, VerzeDatDB);
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(ctePrenos(), "7");
    // the users' table stays out of its reach
    EXPECT_EQ(pocet(ins.datDb(), "select count(*) from RDB$USER_PRIVILEGES where RDB$USER = 'PRENOS' and "
                                 "RDB$RELATION_NAME = 'H011' and RDB$PRIVILEGE <> 'S'"),
              0);

    // without the rights script the upgrade is whole and the log says what is missing
    proved(ins.datDb(), {"drop table TESTPRENOS"});
    // The rights on TESTPRENOS went with the dropped table. The script makes the table again, and
    // without prenos_grant.sql nobody grants them anew.
    QFile::remove(ins.updatedb() + "prenos_grant.sql");
    verzeDat(v);
    ins.inst.h02().UpgradeDatDB();
    EXPECT_EQ(ins.inst.h02().verzeDat, VerzeDatDB);
    // One log line with the full path is expected; the missing rights script does not keep the
    // version from reaching VerzeDatDB.
    EXPECT_TRUE(LogRadky().filter(" - práva účtu přenosu nedána, chybí " + ins.updatedb() + "prenos_grant.sql").size() == 1);
    // The counterpart of the read that succeeded above: the table exists, but the account may not
    // read it.
    EXPECT_THROW(ctePrenos(), db::DbError);
}

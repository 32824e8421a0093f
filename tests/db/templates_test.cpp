// Checks of the template databases as the program finds them: versions, seed
// rows, the program's account working on every table, Czech texts, the keys and
// defaults that the program's statements rely on.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>
#include <QDateTime>
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "schema.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "platform/programtime.h"

using db::Query;
using db::Transaction;
using namespace schematest;
using testsupport::TempDatabase;

namespace {

// The databases that the table-by-table tests walk through. The version test has its own list,
// without REAL.FDB.
const char* const kTemplates[] = {"SYST.FDB", "DATA.FDB", "REAL.FDB"};

} // namespace

// Compares the version stored in each template with the constant compiled into the program, so
// raising one without the other fails here.
TEST(SchemaTemplates, VersionRowOfEachDatabase)
{
    const struct { const char* tpl; int version; } cases[] = {{"SYST.FDB", VerzeSysDB}, {"DATA.FDB", VerzeDatDB}};
    for (const auto& c : cases) {
        TempDatabase tmp{QString::fromLatin1(c.tpl)};
        auto d = tmp.connect();
        Transaction t(*d);
        // the statement the schema upgrade reads the version with
        Query q(t, "SELECT MAX(VERZE) AS VERZE, COUNT(*) AS POCET FROM HVER");
        q.ExecQuery();
        // MAX would hide a second row, so the count is checked as well.
        EXPECT_EQ(q.FieldByName("POCET").AsInteger(), 1) << c.tpl;
        EXPECT_EQ(q.FieldByName("VERZE").AsInteger(), c.version) << c.tpl;
        // There is no WHERE, so one affected row again shows that HVER holds a single row. The
        // version written is the one already expected.
        Query u(t, "UPDATE HVER SET VERZE = :VERZE, DATZMENY = CURRENT_TIMESTAMP");
        u.ParamByName("VERZE").setInteger(c.version);
        u.ExecQuery();
        EXPECT_EQ(u.RowsAffected(), 1) << c.tpl;
    }
}

// The program's account inserts, reads, updates and deletes a row in every table,
// every text written to the full width of its column in Czech letters.
TEST(SchemaTemplates, ProgramAccountWorksOnEveryTable)
{
    for (const char* tpl : kTemplates) {
        TempDatabase tmp{QString::fromLatin1(tpl)};
        auto d = tmp.connect();
        // Computed columns are already left out, so every column listed here can be named in an
        // insert.
        const Schema schema = readSchema(*d);
        // With an empty schema the loop below would pass without checking a thing.
        ASSERT_FALSE(schema.empty()) << tpl;
        for (const auto& [table, columns] : schema) {
            SCOPED_TRACE((QString::fromLatin1(tpl) + " " + table).toStdString());
            // Each table gets its own transaction, so the row written for one table is gone before
            // the next is tried.
            Transaction t(*d);
            db::TransactionGuard guard(t);   // rolled back: the template copy stays as it was
            QStringList names, params;
            std::vector<QVariant> values;
            // Parameters are numbered by position instead of named after columns: columns A and B
            // give "(A,B) values (:C0,:C1)". The same index later ties each value to its parameter
            // and its field.
            for (size_t i = 0; i < columns.size(); ++i) {
                names << columns[i].name;
                params << QStringLiteral(":C%1").arg(i);
                values.push_back(sampleValue(columns[i]));
                // Fails for a column type that sampleValue does not know. ASSERT leaves the whole
                // test, so the tables after this one are not tried.
                ASSERT_TRUE(values.back().isValid()) << columns[i].name.toStdString() << " type " << columns[i].type;
            }
            Query ins(t, QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(','), params.join(',')));
            for (size_t i = 0; i < columns.size(); ++i) bind(ins.ParamByName(QStringLiteral("C%1").arg(i)), values[i]);
            // Firebird raises an error for a text that is too long instead of cutting it, so a
            // column narrower than described shows up here. Everything below needs the row, hence
            // ASSERT.
            ASSERT_NO_THROW(ins.ExecQuery());
            EXPECT_EQ(ins.RowsAffected(), 1);

            // The row is found again by its first column that is not a blob. The search has no
            // upper bound and relies on every table having such a column.
            size_t probe = 0;
            while (columns[probe].isBlob()) ++probe;
            const QString where = QStringLiteral(" where %1 = :P").arg(columns[probe].name);

            Query sel(t, "select * from " + table + where);
            bind(sel.ParamByName("P"), values[probe]);
            sel.ExecQuery();
            ASSERT_FALSE(sel.Eof());
            // Fields are looked up by name because select * also returns computed columns, which
            // are missing from the list, so positions could differ.
            for (size_t i = 0; i < columns.size(); ++i)
                EXPECT_EQ(readBack(sel.FieldByName(columns[i].name), values[i]), values[i]) << columns[i].name.toStdString();
            // A second row would mean that a seed row holds the same probe value; the update and
            // delete counts below would then be wrong too.
            sel.Next();
            EXPECT_TRUE(sel.Eof());
            sel.Close();

            // The column is set to itself, so the row keeps its probe value and the delete below
            // still finds it.
            Query upd(t, QStringLiteral("update %1 set %2 = %2").arg(table, columns[probe].name) + where);
            bind(upd.ParamByName("P"), values[probe]);
            upd.ExecQuery();
            EXPECT_EQ(upd.RowsAffected(), 1);

            Query del(t, "delete from " + table + where);
            bind(del.ParamByName("P"), values[probe]);
            del.ExecQuery();
            EXPECT_EQ(del.RowsAffected(), 1);
        }
    }
}

// Every text column is WIN1250 with the Czech collation; tables that live in two
// databases have one definition.
TEST(SchemaTemplates, TextColumnsAreCzechAndSharedTablesAgree)
{
    // All three schemas are read before anything is compared; they are plain copies, so they
    // outlive the temporary databases of the loop.
    std::map<QString, Schema> schemas;
    for (const char* tpl : kTemplates) {
        TempDatabase tmp{QString::fromLatin1(tpl)};
        auto d = tmp.connect();
        schemas[QString::fromLatin1(tpl)] = readSchema(*d);
    }
    for (const auto& [tpl, schema] : schemas)
        for (const auto& [table, columns] : schema)
            for (const Column& c : columns) {
                // Text blobs, sub-type 1, are checked for their character set but not for a
                // collation; numbers, dates and binary blobs are skipped.
                if (!c.isText() && !(c.isBlob() && c.subType == 1)) continue;
                EXPECT_EQ(c.charSet.toStdString(), "WIN1250") << tpl.toStdString() << " " << table.toStdString() << "." << c.name.toStdString();
                if (c.isText()) {
                    EXPECT_EQ(c.collation.toStdString(), "PXW_CSY") << tpl.toStdString() << " " << table.toStdString() << "." << c.name.toStdString();
                }
            }

    // These names must match kTemplates: the map would create an empty schema for an unknown name.
    const Schema& syst = schemas["SYST.FDB"];
    const Schema& data = schemas["DATA.FDB"];
    const Schema& real = schemas["REAL.FDB"];
    std::set<QString> shared;
    for (const auto& [table, columns] : syst)
        if (data.count(table)) shared.insert(table);
    // Three tables that must be in both databases, so that the comparison below cannot pass on an
    // empty set.
    for (const char* t : {"HVER", "H011", "H012"}) EXPECT_TRUE(shared.count(t)) << t;
    // Comparing the vectors covers the number and order of the columns as well as each definition.
    for (const QString& table : shared) EXPECT_TRUE(syst.at(table) == data.at(table)) << table.toStdString();
    // tables the real-estate database shares with the firm database agree
    for (const auto& [table, columns] : real)
        if (data.count(table)) { EXPECT_TRUE(columns == data.at(table)) << table.toStdString(); }
    // the program's own tables of each database
    for (const char* t : {"H002", "H003", "H006", "H008", "H013", "HC15", "HS07", "HS12", "HS17", "HCQ1", "HCQ2",
                          "HCD1", "HCD2", "HCF3", "HCF4", "HCF5", "HCF6", "HCT1"})
        EXPECT_TRUE(syst.count(t) && !data.count(t)) << t;
    // The reverse of the list above: these must be in the firm database and absent from the system
    // one.
    for (const char* t : {"H005", "H007", "H009", "H010", "H015", "H016", "H017", "H019", "H081", "HP01"})
        EXPECT_TRUE(data.count(t) && !syst.count(t)) << t;
    // H005 is in the firm database too, so the comparison of the real-estate tables had at least
    // one table to work on.
    EXPECT_TRUE(real.count("H005"));
}

// Checks two things the collation must do: sort by Czech rules, and raise accented letters to
// upper case.
TEST(SchemaTemplates, CzechTextsSortAndCompareInCzech)
{
    TempDatabase tmp{QStringLiteral("SYST.FDB")};
    auto d = tmp.connect();
    Transaction t(*d);
    // Chosen to tell Czech order from byte order: Č, Ř and Ž are letters of their own after C, R
    // and Z, "ch" follows H, and lower case must not move "chata" to the end.
    const QStringList names = {"Žába", "chata", "Řeka", "Čáp", "Zámek", "Hora", "Cukr", "Ryba", "Dům"};
    Query ins(t, "insert into H003 (CisloFirmy, Nazev) values (:CisloFirmy, :Nazev)");
    for (int i = 0; i < names.size(); ++i) {
        ins.ParamByName("CisloFirmy").setInteger(i + 1);
        ins.ParamByName("Nazev").setString(names[i]);
        ins.ExecQuery();
    }
    // the firm list ordered by name
    Query q(t, "select CisloFirmy,Nazev,Rok,ICO,BarvaPanelu from H003 order by Nazev");
    QStringList sorted;
    for (q.ExecQuery(); !q.Eof(); q.Next()) sorted << q.FieldByName("Nazev").AsString();
    // The full list is compared, so the template must have no firms of its own in H003.
    EXPECT_EQ(sorted, (QStringList{"Cukr", "Čáp", "Dům", "Hora", "chata", "Ryba", "Řeka", "Zámek", "Žába"}));

    // the duplicate-name check of the user management: upper case in the Czech collation
    Query u(t, "insert into H011 (CU, UZIVATEL) values (1, :U)");
    u.ParamByName("U").setString(QStringLiteral("Šťastný Řehoř"));
    u.ExecQuery();
    // Only the column side is raised to upper case, so the parameter must arrive in capitals.
    // "Šťastný Řehoř" matches only if Š, ť, ý, Ř and ř are all converted.
    Query c(t, "SELECT COUNT(*) AS POCET FROM H011 WHERE UPPER(UZIVATEL COLLATE PXW_CSY) = :UZIVATEL");
    c.ParamByName("UZIVATEL").setString(QStringLiteral("ŠŤASTNÝ ŘEHOŘ"));
    c.ExecQuery();
    EXPECT_EQ(c.FieldByName("POCET").AsInteger(), 1);
}

// The counts in this test are exact, so adding or removing a seed row in the templates means
// changing the number here.
TEST(SchemaTemplates, SeedRowsOfTheSystemDatabase)
{
    TempDatabase tmp{QStringLiteral("SYST.FDB")};
    auto d = tmp.connect();
    Transaction t(*d);
    // catalogue of rights: a user refusal counts only for listed pairs
    const struct { const char* tab; const char* kod; bool listed; } rights[] = {
        {"S021", "F2", true}, {"H023", "FX", true}, {"K015", "F6", true}, {"SOUB", "11", true},
        {"SOUB", "43", true}, {"CISL", "47", true}, {"KANC", "91", true}, {"CISL", "48", false}, {"S021", "F3", false},
    };
    for (const auto& r : rights) {
        Query q(t, "select count(*) from H012 where CU = 0 and TABULKA = :T and KOD = :K and PRAVO = 'A'");
        q.ParamByName("T").setString(r.tab);
        q.ParamByName("K").setString(r.kod);
        q.ExecQuery();
        // Expecting exactly one row also catches a pair listed twice.
        EXPECT_EQ(q.field(0).AsInteger(), r.listed ? 1 : 0) << r.tab << " " << r.kod;
    }
    // The template holds rights rows under CU 0 only, none for another CU.
    EXPECT_EQ(scalar(t, "select count(*) from H012 where CU <> 0"), 0);
    // menu codes sort below "99", book action codes above it
    EXPECT_EQ(scalar(t, "select count(*) from H012 where TABULKA in ('SOUB','CISL','UCTO','SKLA','VYRO','MZDY','MAJE','KANC') and KOD > '99'"), 0);
    // KOD is compared as text, where digits come before letters: "47" is below "99" and "F2" above
    // it.
    EXPECT_EQ(scalar(t, "select count(*) from H012 where KOD starting 'F' and KOD < '99'"), 0);

    // book types: the common documents get series in new firm databases; the cash
    // book is made there on its own, so it must not be among them
    Query b(t, "select TYPKNIHY, NAZEVKNIHY from HC15 where (DRUH = '1')");
    // A set is enough, since only the presence of a type matters here, not how many rows have it.
    std::set<QString> auto1;
    for (b.ExecQuery(); !b.Eof(); b.Next()) auto1.insert(b.FieldByName("TYPKNIHY").AsString());
    for (const char* ty : {"FP", "FV", "SD", "OP", "OV", "PD", "PH"}) EXPECT_TRUE(auto1.count(ty)) << ty;
    EXPECT_FALSE(auto1.count("PP"));
    EXPECT_EQ(scalar(t, "select count(*) from HC15 where DRUH = '3' and TYPKNIHY starting 'X'"), 6);
    EXPECT_EQ(scalar(t, "select count(*) from HP03 where VYSTUP = 'A'"), 7);

    TempDatabase data{QStringLiteral("DATA.FDB")};
    auto dd = data.connect();
    Transaction td(*dd);
    // H012 exists in both databases with one definition, but only the system template brings rows
    // for it.
    EXPECT_EQ(scalar(td, "select count(*) from H012"), 0);
    EXPECT_EQ(scalar(td, "select count(*) from H015"), 0);
}

// Keys, defaults and triggers that the program's own statements depend on.
TEST(SchemaTemplates, KeysAndDefaultsTheStatementsRelyOn)
{
    TempDatabase data{QStringLiteral("DATA.FDB")};
    auto d = data.connect();
    // The firm database checks below share this transaction, so each sees the rows of those before
    // it.
    Transaction t(*d);

    // change-log row exactly as written, texts at the lengths the writers cut to
    const QDateTime before = programtime::now().addSecs(-60);
    // Dat_Zapis is not among the columns, so the time read back below must be filled in by the
    // database.
    Query log(t, "insert into H005 (TABULKA,KLICE,ZMENA,POPISZMENY,SEZNAMZMEN,CU,LANCISLO,VerProg,VerDatDB,VerSysDB)\n"
                 "  values (:TABULKA,:KLICE,:ZMENA,:POPISZMENY,:SEZNAMZMEN,:CU,:LANCISLO,:VerProg,:VerDatDB,:VerSysDB)");
    log.ParamByName("TABULKA").setString("999-PREHV_DATUM1");
    log.ParamByName("KLICE").setString(czechText(50));
    log.ParamByName("ZMENA").setString(czechText(40));
    log.ParamByName("POPISZMENY").setString(czechText(80));
    // Far longer than the other texts; it is read back whole below to show that nothing is cut.
    log.ParamByName("SEZNAMZMEN").setString(czechText(20000));
    log.ParamByName("CU").setInteger(3);
    log.ParamByName("LANCISLO").setInteger(12);
    log.ParamByName("VerProg").setString("2.1.60.9");
    log.ParamByName("VerDatDB").setInteger(532);
    log.ParamByName("VerSysDB").setInteger(564);
    ASSERT_NO_THROW(log.ExecQuery());
    Query rd(t, "select KLICE, SEZNAMZMEN, Dat_Zapis from H005");
    rd.ExecQuery();
    EXPECT_EQ(rd.FieldByName("KLICE").AsString(), czechText(50));
    EXPECT_EQ(rd.FieldByName("SEZNAMZMEN").AsString(), czechText(20000));
    // The lower bound lies a minute back, so a clock difference of less than that between program
    // and database does no harm.
    ASSERT_FALSE(rd.FieldByName("Dat_Zapis").isNull());
    EXPECT_GE(rd.FieldByName("Dat_Zapis").AsDateTime(), before);
    rd.Close();

    // a number of a series is taken once only
    Query res(t, "INSERT INTO H016 (TYP,KOD,CISDOK,CU) VALUES (:TYP,:KOD,:CISDOK,:CU)");
    res.ParamByName("TYP").setString("FV");
    res.ParamByName("KOD").setInteger(1);
    // 2024000000001 does not fit into 32 bits, so the number has to be bound as a 64-bit one.
    res.ParamByName("CISDOK").setInt64(2024000000001LL);
    res.ParamByName("CU").setInteger(1);
    res.ExecQuery();
    // The parameters keep their values, so this repeats the same row and must hit the key.
    // Firebird undoes only the failed statement, and the transaction stays usable for the checks
    // that follow.
    EXPECT_THROW(res.ExecQuery(), db::DbError);
    // and a series exists once per book type and number
    Query ser(t, "insert into H015 (TYPKNIHY,KOD,NAZEVKNIHY,UCET,MINCISLO,MAXCISLO,AKTCISLO,UZEL)"
                 "  values ('FV',1,'Vystavené faktury','311000',202410001,202419999,202410001,1)");
    ser.ExecQuery();
    // The same literal row again; the second try must be refused.
    EXPECT_THROW(ser.ExecQuery(), db::DbError);

    // document store: the key comes from generator H017_ID and is found again as the writer does
    Query doc(t, "insert into H017 (NazevDok,PopisDok,CestaDok,DatZapis,Poznamka,CU)"
                 "  values (:NazevDok,'Smlouva','/tmp/smlouva.pdf',current_timestamp,'',1)");
    doc.ParamByName("NazevDok").setString("smlouva.pdf");
    doc.ExecQuery();
    // Run twice on purpose: two rows with the same name show that the lookup returns the newer
    // one.
    doc.ExecQuery();
    // A step of 0 reads the generator without advancing it, so asking for the current value uses
    // up no number.
    Query id(t, "select max(ID) as MaxID from H017 where ID <= (select gen_ID(H017_ID,0) from RDB$DATABASE)"
                "   and NazevDok = :NazevDok");
    id.ParamByName("NazevDok").setString("smlouva.pdf");
    id.ExecQuery();
    EXPECT_EQ(id.FieldByName("MaxID").AsInt64(), scalar(t, "select gen_id(H017_ID, 0) from RDB$DATABASE"));
    // NULL is not counted by count(distinct), so 2 also proves that both rows received a key.
    EXPECT_EQ(scalar(t, "select count(distinct ID) from H017"), 2);

    // transfer queue: keys ascend in insertion order
    Query hp(t, "insert into HP01 (DRUH, TABULKA, KLICE, HODNOTA1) values ('U','S010','CISLO',:Cislo)");
    for (const char* c : {"A1", "B2"}) {
        hp.ParamByName("Cislo").setString(c);
        hp.ExecQuery();
    }
    // The insert leaves out DATZPRAC and ID: the first has to stay null for the rows to be picked,
    // the second must be filled in ascending order. A waiting row in the template would also
    // appear in the list.
    Query order(t, "SELECT * FROM HP01 WHERE DATZPRAC IS NULL ORDER BY ID");
    QStringList sent;
    for (order.ExecQuery(); !order.Eof(); order.Next()) sent << order.FieldByName("HODNOTA1").AsString();
    EXPECT_EQ(sent, (QStringList{"A1", "B2"}));

    // system database: the layout copy for a workstation and the attachment order
    TempDatabase syst{QStringLiteral("SYST.FDB")};
    auto s = syst.connect();
    Transaction ts(*s);
    // "ZZ11" serves as a table name of the test's own, so the counts below cover just these rows
    // and their copies.
    Query lay(ts, "insert into HCD1 (CISLOPC,TABULKA,PORADI,FIELDNAME,TITLECAPTION,WIDTH) values (0,'ZZ11',:P,:F,'Číslo',80)");
    for (int i = 1; i <= 3; ++i) {
        lay.ParamByName("P").setInteger(i * 10);
        lay.ParamByName("F").setString(QStringLiteral("POLE%1").arg(i));
        lay.ExecQuery();
    }
    // Reads from the table it writes to, but takes only rows with CisloPC 0 while the copies get
    // 5, so they are not copied again. ID is left out of both lists, because each copy needs a new
    // one.
    Query copy(ts, "insert into HCD1 (CISLOPC,TABULKA,PORADI,FIELDNAME,TITLECAPTION,WIDTH,DFORMAT,TITLEFONTSIZE,COLOR,FONTCOLOR,FONTSIZE)\n"
                   "select :CISLOPC,TABULKA,PORADI,FIELDNAME,TITLECAPTION,WIDTH,DFORMAT,TITLEFONTSIZE,COLOR,FONTCOLOR,FONTSIZE\n"
                   "  from HCD1\n where (CisloPC = 0) and (TABULKA = :TABULKA)");
    copy.ParamByName("CISLOPC").setInteger(5);
    copy.ParamByName("TABULKA").setString("ZZ11");
    copy.ExecQuery();
    EXPECT_EQ(copy.RowsAffected(), 3);
    EXPECT_EQ(scalar(ts, "select count(distinct ID) from HCD1 where TABULKA = 'ZZ11'"), 6);

    // The subquery gives NULL when no row matches: for the first attachment of a variant, and
    // whenever Varianta is NULL, since NULL equals nothing in SQL. The number expected in those
    // cases must therefore come from the table itself, not from this statement.
    Query att(ts, "insert into HS17 (NazevSestavy,Varianta,Por,Nazev,Priloha)\n"
                  "  values (:NazevSestavy,:Varianta,(select max(Por) from HS17 where NazevSestavy = :NazevSestavy"
                  " and Varianta = :Varianta) + 1,:Nazev,:Priloha)");
    // The last case returns to the NULL variant after two "EN" rows and expects 3, so the variants
    // are numbered independently.
    const struct { const char* variant; int por; } atts[] = {{nullptr, 1}, {nullptr, 2}, {"EN", 1}, {"EN", 2}, {nullptr, 3}};
    for (const auto& a : atts) {
        att.ParamByName("NazevSestavy").setString("FAKTURA");
        if (a.variant) att.ParamByName("Varianta").setString(a.variant);
        else att.ParamByName("Varianta").setNull();
        att.ParamByName("Nazev").setString(QStringLiteral("Obchodní podmínky"));
        att.ParamByName("Priloha").setString("podminky.pdf");
        att.ExecQuery();
        // The current generator value is the ID of the row just inserted, which spares a search by
        // name and variant.
        EXPECT_EQ(scalar(ts, "select POR from HS17 where ID = gen_id(HS17_ID, 0)"), a.por) << (a.variant ? a.variant : "-");
    }

    // the field-definition cache is written without a column list
    Query fd(ts, "insert into HCT1\n values (:Tabulka,:FieldDefs)");
    // Without a column list the values go by position, so a column added to HCT1 or moved in it
    // breaks this statement.
    fd.ParamByName("Tabulka").setString("H023");
    fd.ParamByName("FieldDefs").setBytes(QByteArray("\x01\x02\x03", 3));
    EXPECT_NO_THROW(fd.ExecQuery());
}

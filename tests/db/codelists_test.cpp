// Checks of the shared code lists and of the module tables that the firm opening
// reads, as the templates deliver them: where each table lives, one definition
// where a table lives in both databases, the program's account working on every
// table, the statements of the firm opening, the domains, keys from generators,
// the cash statement balance and the payment transfer queue.
#include <gtest/gtest.h>
#include <map>
#include <vector>
#include <QDateTime>
#include <QStringList>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "schema.h"
#include "support/fixtures.h"

using db::Query;
using db::Transaction;
using namespace schematest;
using testsupport::TempDatabase;

namespace {

// The tables of this schema and where they live.
struct Placement { const char* table; bool data; bool syst; };
const Placement kTables[] = {
    {"HC01", true, true}, {"HC04", true, true}, {"HC05", true, true}, {"HC06", true, true},
    {"HC07", true, true}, {"HC09", true, true}, {"HC11", true, true}, {"HC12", true, true},
    {"HC14", true, true}, {"HS01", true, true}, {"HS02", true, true}, {"HS04", true, true},
    {"HS05", true, true}, {"HS06", true, true}, {"HS08", true, true}, {"HS09", true, true},
    {"HS11", true, true}, {"HS13", true, true}, {"HS31", true, true}, {"HS32", true, true},
    {"HP05", true, true}, {"HP06", true, true},
    {"HC03", true, false}, {"HC10", true, false},
    {"UC10", true, false}, {"H071", true, false}, {"H073", true, false}, {"MC02", true, false},
    {"MS01", true, false}, {"IC01", true, false}, {"H031", true, false}, {"S017", true, false},
};

QString fieldSource(Transaction& t, const QString& table, const QString& column)
{
    // the firm opening's own statement
    Query q(t, "select RDB$FIELD_SOURCE\n  from RDB$RELATION_FIELDS\n where RDB$RELATION_NAME = :Tabulka\n"
               "   and RDB$FIELD_NAME = :Atribut");
    q.ParamByName("Tabulka").setString(table);
    q.ParamByName("Atribut").setString(column);
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

} // namespace

TEST(CodeListTemplates, TablesStandInTheirDatabasesWithOneDefinition)
{
    TempDatabase data{QStringLiteral("DATA.FDB")}, syst{QStringLiteral("SYST.FDB")};
    auto dd = data.connect();
    auto ds = syst.connect();
    for (const Placement& p : kTables) {
        SCOPED_TRACE(p.table);
        const auto inData = columnsOf(*dd, p.table);
        const auto inSyst = columnsOf(*ds, p.table);
        EXPECT_EQ(!inData.empty(), p.data);
        EXPECT_EQ(!inSyst.empty(), p.syst);
        if (p.data && p.syst) {
            EXPECT_TRUE(inData == inSyst);
        }
        for (const Column& c : inData)
            if (c.isText()) {
                EXPECT_EQ(c.charSet.toStdString(), "WIN1250") << c.name.toStdString();
                EXPECT_EQ(c.collation.toStdString(), "PXW_CSY") << c.name.toStdString();
            }
    }
}

// Two rows with every column filled (texts in Czech at the full width of the
// column) go in, read back unchanged, are updated and deleted, in every database
// the table lives in.
TEST(CodeListTemplates, ProgramAccountWritesEveryTable)
{
    TempDatabase data{QStringLiteral("DATA.FDB")}, syst{QStringLiteral("SYST.FDB")};
    std::map<bool, std::unique_ptr<db::Database>> dbs;
    dbs[true] = data.connect();
    dbs[false] = syst.connect();
    for (const Placement& p : kTables)
        for (bool isData : {true, false}) {
            if (!(isData ? p.data : p.syst)) continue;
            db::Database& d = *dbs[isData];
            SCOPED_TRACE(std::string(p.table) + (isData ? " DATA" : " SYST"));
            const auto cols = columnsOf(d, p.table);
            ASSERT_FALSE(cols.empty());
            Transaction t(d);
            db::TransactionGuard guard(t);
            QStringList names, params;
            for (const Column& c : cols) {
                names << c.name;
                params << ":" + c.name;
            }
            // the rows a template already brings (the usual units) stay beside the two
            const int predtim = scalar(t, QStringLiteral("select count(*) from %1").arg(p.table));
            Query ins(t, QStringLiteral("insert into %1 (%2) values (%3)").arg(p.table, names.join(','), params.join(',')));
            for (int row = 0; row < 2; ++row) {
                for (const Column& c : cols) bind(ins.ParamByName(c.name), sampleValue(c, row));
                ASSERT_NO_THROW(ins.ExecQuery());
            }
            // the first column tells the two rows apart in every table
            const QString where = QStringLiteral(" where %1 = :K").arg(cols[0].name);
            Query sel(t, QStringLiteral("select * from %1").arg(p.table) + where);
            bind(sel.ParamByName("K"), sampleValue(cols[0], 1));
            sel.ExecQuery();
            ASSERT_FALSE(sel.Eof());
            for (const Column& c : cols)
                EXPECT_EQ(readBack(sel.FieldByName(c.name), sampleValue(c, 1)), sampleValue(c, 1)) << c.name.toStdString();
            sel.Close();
            Query upd(t, QStringLiteral("update %1 set %2 = %2").arg(p.table, cols.back().name) + where);
            bind(upd.ParamByName("K"), sampleValue(cols[0], 1));
            upd.ExecQuery();
            EXPECT_EQ(upd.RowsAffected(), 1);
            Query del(t, QStringLiteral("delete from %1").arg(p.table) + where);
            bind(del.ParamByName("K"), sampleValue(cols[0], 1));
            del.ExecQuery();
            EXPECT_EQ(del.RowsAffected(), 1);
            EXPECT_EQ(scalar(t, QStringLiteral("select count(*) from %1").arg(p.table)), predtim + 1);
        }
}

// The statements of the firm opening's checks and repairs run on a new firm
// database: the code lists are empty (the asset kinds excepted), the generator of the address book stands
// at 0, and the structure is already the current one.
TEST(CodeListTemplates, FirmOpeningChecksFindTheCurrentStructure)
{
    TempDatabase data{QStringLiteral("DATA.FDB")};
    auto d = data.connect();
    Transaction t(*d);
    for (const char* sql : {"select count(*) as Pocet from HC06 where (TypDPH = '219')",
                            "select count(*) as Pocet from HC01 where (Ucet = '343015')",
                            "select count(*) as Pocet\n  from MC02\n where (Datum >= '01.01.2015')"})
        EXPECT_EQ(scalar(t, sql), 0) << sql;
    Query epo(t, "select RadekEPO\n  from UC10\n where (Typ = 1) and (Radek = 78)");
    epo.ExecQuery();
    EXPECT_TRUE(epo.Eof());
    epo.Close();
    Query ms(t, "select count(*) as Pocet\n  from MS01\n where Rok = :Rok");
    ms.ParamByName("Rok").setString("2024");
    ms.ExecQuery();
    EXPECT_EQ(ms.FieldByName("Pocet").AsInteger(), 0);
    ms.Close();
    // the asset kinds come with the template: kind 21 (buildings) is depreciated as tangible
    Query ic(t, "select Odp\n  from IC01\n where (Druh = '21')");
    ic.ExecQuery();
    ASSERT_FALSE(ic.Eof());
    EXPECT_EQ(ic.field(0).AsString(), QStringLiteral("H"));
    ic.Close();

    // the address-book generator of an archive year, corrected to the site's highest number
    EXPECT_EQ(scalar(t, "select gen_ID(H031_ID,0) as ID from RDB$DATABASE"), 0);
    Query firm(t, "insert into H031 (Cislo, Nazev) values (:Cislo, :Nazev)");
    for (int c : {21000005, 21000017, 31000002}) {
        firm.ParamByName("Cislo").setInteger(c);
        firm.ParamByName("Nazev").setString(QStringLiteral("Firma %1").arg(c));
        firm.ExecQuery();
    }
    Query mx(t, "select max(Cislo) as maxID from H031\n where Cislo >= :Cislo1 and Cislo <= :Cislo2");
    mx.ParamByName("Cislo1").setInteger(21000000);
    mx.ParamByName("Cislo2").setInteger(29999999);
    mx.ExecQuery();
    const int64_t top = mx.FieldByName("maxID").AsInt64();
    EXPECT_EQ(top, 21000017);
    mx.Close();
    Query gen(t, QStringLiteral("set generator H031_ID to %1").arg(top));
    gen.ExecQuery();
    t.commit();
    firm.ParamByName("Cislo").setNull();
    firm.ParamByName("Nazev").setString(QStringLiteral("Nová firma"));
    firm.ExecQuery();
    Query byName(t, "select Cislo from H031 where Nazev = :Nazev");
    byName.ParamByName("Nazev").setString(QStringLiteral("Nová firma"));
    byName.ExecQuery();
    EXPECT_EQ(byName.field(0).AsInt64(), 21000018);
    byName.Close();

    // structure repairs: nothing to repair in a database made from the template
    EXPECT_EQ(fieldSource(t, "H071", "TEXT"), "TEXT_80");
    EXPECT_EQ(fieldSource(t, "H073", "TEXT"), "TEXT_80");
    EXPECT_EQ(fieldSource(t, "S017", "OSTKARTOU"), "CASTKA_1");
    EXPECT_EQ(fieldSource(t, "S017", "NEEXISTUJE"), "");
}

// The domains have the types their names promise, a payment text holds 80 Czech
// characters, and the work tables that the program creates from the domains can
// be made.
TEST(CodeListTemplates, DomainsServeTheColumnsAndTheWorkTables)
{
    TempDatabase data{QStringLiteral("DATA.FDB")};
    auto d = data.connect();
    const struct { const char* domain; int type; int scale; int length; } domains[] = {
        {"TEXT_40", 37, 0, 40}, {"TEXT_80", 37, 0, 80}, {"CASTKA_1", 16, -4, 0},
        {"ID_0", 16, 0, 0}, {"UCET_1", 37, 0, 6}, {"DOKLAD_1", 16, 0, 0},
    };
    {
        Transaction t(*d);
        for (const auto& x : domains) {
            Query q(t, "select RDB$FIELD_TYPE, coalesce(RDB$FIELD_SCALE,0), coalesce(RDB$CHARACTER_LENGTH,0)"
                       "  from RDB$FIELDS where RDB$FIELD_NAME = :N");
            q.ParamByName("N").setString(x.domain);
            q.ExecQuery();
            ASSERT_FALSE(q.Eof()) << x.domain;
            EXPECT_EQ(q.field(0).AsInteger(), x.type) << x.domain;
            EXPECT_EQ(q.field(1).AsInteger(), x.scale) << x.domain;
            EXPECT_EQ(q.field(2).AsInteger(), x.length) << x.domain;
        }
        for (const char* tab : {"H071", "H073"}) {
            Query ins(t, QStringLiteral("insert into %1 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC,CM,MENA,KURZ,KOEFKURZU,TEXT,CU)"
                                        "  values (:FAKTURA,:ZDROJ,:DOKLAD,:RADEK,:DATUM,:KC,:CM,:MENA,:KURZ,:KOEFKURZU,:TEXT,:CU)").arg(tab));
            ins.ParamByName("FAKTURA").setInt64(2024000123LL);
            ins.ParamByName("ZDROJ").setString("RZ");
            ins.ParamByName("DOKLAD").setInt64(2024000123LL);
            ins.ParamByName("RADEK").setInteger(1);
            ins.ParamByName("DATUM").setDate(QDate(2024, 3, 1));
            ins.ParamByName("KC").setCurrency(Currency::fromRaw(12100000));
            ins.ParamByName("CM").setCurrency(Currency::fromRaw(0));
            ins.ParamByName("MENA").setString("CZK");
            ins.ParamByName("KURZ").setCurrency(Currency::fromRaw(10000));
            ins.ParamByName("KOEFKURZU").setCurrency(Currency::fromRaw(10000));
            ins.ParamByName("TEXT").setString(czechText(80));
            ins.ParamByName("CU").setInteger(1);
            ASSERT_NO_THROW(ins.ExecQuery()) << tab;
            Query rd(t, QStringLiteral("select TEXT, KCDPHPD from %1 where FAKTURA = 2024000123").arg(tab));
            rd.ExecQuery();
            EXPECT_EQ(rd.field(0).AsString(), czechText(80)) << tab;
            EXPECT_EQ(rd.field(1).AsCurrency(), Currency::fromRaw(0)) << tab;   // not named by the writer
        }
        t.commit();
    }
    // a mark table of kind 1 and 2 on workstation 5, and the archive's balance table
    const char* ddl[] = {
        "create table H1005 (\n  Doklad ID_0 not null\n)", "create index H1005_Doklad on H1005 (Doklad)",
        "create table H2005 (\n  Cislo TEXT_40\n)", "create index H2005_Cislo on H2005 (Cislo)",
        "recreate table U54S (\n  UCET    UCET_1    NOT NULL,\n  FAKTURA DOKLAD_1  NOT NULL,\n"
        "  KC      CASTKA_1,\n primary key (UCET,FAKTURA) )",
    };
    for (const char* sql : ddl) {
        Transaction t(*d);
        Query q(t, sql);
        ASSERT_NO_THROW(q.ExecQuery()) << sql;
        t.commit();
    }
    Transaction t(*d);
    Query m(t, "insert into H2005 (Cislo) values (:Cislo)");
    m.ParamByName("Cislo").setString(czechText(40));
    EXPECT_NO_THROW(m.ExecQuery());
}

// Keys that the writers leave to the database come from the table's generator,
// in both databases where the table lives in both.
TEST(CodeListTemplates, KeysComeFromTheGenerators)
{
    TempDatabase data{QStringLiteral("DATA.FDB")}, syst{QStringLiteral("SYST.FDB")};
    const struct { const char* tpl; const char* insert; const char* table; const char* key; } cases[] = {
        {"DATA.FDB", "insert into H031 (Nazev, NazevASCII, DatumZap, UcetDod, UcetOdb) values ('Žabka ' || gen_id(H031_ID, 0), 'ZABKA', current_timestamp, '000000', '000000')", "H031", "CISLO"},
        {"DATA.FDB", "insert into H071 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC) values (1,'BV',10005,1,current_date,10)", "H071", "ID"},
        {"DATA.FDB", "insert into H073 (FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC) values (1,'SK',7,1,current_date,10)", "H073", "ID"},
        {"DATA.FDB", "insert into S017 (VYPIS,TYP,DATUM,POZNAMKA) values (1,'PH',current_timestamp,'Počáteční hotovost')", "S017", "ID"},
        {"DATA.FDB", "insert into HC04 (DRUH,KOD,NAZEV) values ('VZTAH','ODB','Odběratel')", "HC04", "ID"},
        {"SYST.FDB", "insert into HC04 (DRUH,KOD,NAZEV) values ('STAV','DOD','Dodavatel')", "HC04", "ID"},
        {"DATA.FDB", "insert into HP05 (NAZEVDO,TYPKNIHY,VYSTUPZPUSOB) values ('Partner','FV',1)", "HP05", "ID"},
        {"SYST.FDB", "insert into HP05 (NAZEVDO,TYPKNIHY,PRIJEMZPUSOB) values ('Partner','SD',1)", "HP05", "ID"},
        {"DATA.FDB", "insert into HP06 (NAZEVDO,URL) values ('Dodavatel','https://example.invalid')", "HP06", "ID"},
        {"SYST.FDB", "insert into HP06 (NAZEVDO,URL) values ('Dodavatel','https://example.invalid')", "HP06", "ID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tpl) + " " + c.table);
        auto d = (QString::fromLatin1(c.tpl) == "DATA.FDB" ? data : syst).connect();
        Transaction t(*d);
        for (int i = 0; i < 2; ++i) {
            Query q(t, c.insert);
            ASSERT_NO_THROW(q.ExecQuery());
        }
        const QString gen = QStringLiteral("select gen_id(%1_ID, 0) from RDB$DATABASE").arg(c.table);
        EXPECT_EQ(scalar(t, QStringLiteral("select max(%1) from %2").arg(c.key, c.table)), scalar(t, gen));
        EXPECT_EQ(scalar(t, QStringLiteral("select count(distinct %1) from %2").arg(c.key, c.table)), 2);
    }
}

// Every writer of the cash journal names only the columns of its row type; the
// statement's balance, as the book and the closing sum it, still counts every row.
// Likewise the bank accounts' running totals grow from a row that named none.
TEST(CodeListTemplates, RunningTotalsCountRowsThatNamedOnlyTheirOwnColumns)
{
    TempDatabase data{QStringLiteral("DATA.FDB")};
    auto d = data.connect();
    Transaction t(*d);
    const char* rows[] = {
        "INSERT INTO S017 (VYPIS, TYP, DATUM, POZNAMKA, FAKTURA, POCSTAV, Kniha, UZEL, CU)"
        "  VALUES (7, 'PS', current_timestamp, 'Převod zůstatku po uzávěrce', 1, 500, 1, 1, 1)",
        "INSERT INTO S017 ( VYPIS, TYP, DATUM, DOKLAD, FAKTURA, POZNAMKA, TRZBY, TrzbyK, KomisNakup, BazarNakup, Kniha, UZEL, CU)"
        "  VALUES (7, 'PR', current_timestamp, 11, 2, 'Zákazník', 1210, 0, 0, 0, 1, 1, 1)",
        "INSERT INTO S017 (VYPIS,TYP,DATUM,DOKLAD,FAKTURA,POZNAMKA,OSTPRIJMY,OstKartou,CastkaCM,Prijato,Mena,Kurz,KoefKurzu,Kniha,UZEL,CU)"
        "  VALUES (7, 'OK', current_timestamp, 2024000001, 3, 'Úhrada FV 2024000001', 0, 300, 0, 300, 'CZK', 1, 1, 1, 1, 1)",
        "insert into S017 ( VYPIS, TYP, DATUM, DATUMUZ, POZNAMKA, FAKTURA, ODVODTRZEB, ID_S018, Kniha, UZEL, CU)"
        "  values (7, 'OT', current_timestamp, current_timestamp, 'Odvod tržby', 4, 1000, 0, 1, 1, 1)",
    };
    for (const char* sql : rows) {
        Query q(t, sql);
        ASSERT_NO_THROW(q.ExecQuery()) << sql;
    }
    Query st(t, "select sum(POCSTAV+TRZBY+OSTPRIJMY-OSTVYDAJE-ODVODTRZEB) AS ZUSTATEK,\n"
                "       sum(Trzby) as Trzby, sum(TrzbyK) as TrzbyK, max(DATUMUZ) as DATUMUZ, sum(PocStav) as PocStav,\n"
                "       sum(case when Typ = 'PS' then 0 else 1 end) as Pocet\n  from S017\n where (VYPIS = :VYPIS)");
    st.ParamByName("VYPIS").setInteger(7);
    st.ExecQuery();
    EXPECT_EQ(st.FieldByName("ZUSTATEK").AsCurrency(), Currency::fromRaw(7100000));   // 500 + 1210 - 1000
    EXPECT_EQ(st.FieldByName("TrzbyK").AsCurrency(), Currency::fromRaw(0));
    EXPECT_EQ(st.FieldByName("Pocet").AsInteger(), 3);
    EXPECT_FALSE(st.FieldByName("DATUMUZ").isNull());
    st.Close();
    Query view(t, "select ZUSTATEK, ODVODTRZEB from S16A where VYPIS = 7");
    view.ExecQuery();
    EXPECT_EQ(view.field(0).AsCurrency(), Currency::fromRaw(7100000));
    EXPECT_EQ(view.field(1).AsCurrency(), Currency::fromRaw(10000000));
    view.Close();
    // card takings are reported apart from the cash
    EXPECT_EQ(money(t, "select sum(coalesce(OstKartou,0)) from S017 where VYPIS = 7"), Currency::fromRaw(3000000));

    Query acc(t, "insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, UCET) values (1, 'Běžný účet', '123456789', '0100', 'CZK', '221000')");
    acc.ExecQuery();
    Query turn(t, "UPDATE HC03 SET\n  CR = CR + :CR,\n  DB = DB + :DB\n WHERE KOD = :KOD");
    turn.ParamByName("CR").setCurrency(Currency::fromRaw(5000000));
    turn.ParamByName("DB").setCurrency(Currency::fromRaw(2000000));
    turn.ParamByName("KOD").setInteger(1);
    turn.ExecQuery();
    EXPECT_EQ(money(t, "select POCSTAV + CR - DB from HC03 where KOD = 1"), Currency::fromRaw(3000000));
    EXPECT_EQ(scalar(t, "select VYPIS * 10 + PRIKAZ from HC03 where KOD = 1"), 11);   // both counters start at 1
}

// A payment change is queued for the other sites only when some site takes the
// table online, and never when the transfer account itself wrote it.
TEST(CodeListTemplates, PaymentChangesAreQueuedForOnlineSites)
{
    TempDatabase data{QStringLiteral("DATA.FDB")};
    auto d = data.connect();
    Transaction t(*d);
    auto queued = [&](const char* tab) {
        Query q(t, "select DRUH, KLICE, HODNOTA1 from HP01 where TABULKA = :T order by ID");
        q.ParamByName("T").setString(tab);
        QStringList out;
        for (q.ExecQuery(); !q.Eof(); q.Next())
            out << q.field(0).AsString() + "/" + q.field(1).AsString() + "/" + q.field(2).AsString();
        return out;
    };
    auto work = [&](const char* tab, int id) {
        const QString sqls[] = {
            QStringLiteral("insert into %1 (ID,FAKTURA,ZDROJ,DOKLAD,RADEK,DATUM,KC) values (%2,5,'BV',10001,1,current_date,100)"),
            QStringLiteral("update %1 set CU = CU + 0 where ID = %2"),
            QStringLiteral("delete from %1 where ID = %2"),
        };
        for (const QString& s : sqls) {
            Query q(t, s.arg(tab).arg(id));
            q.ExecQuery();
        }
    };
    // no network, or a site that takes the payments only as batch files
    work("H071", 11);
    Query rule(t, "insert into HP02 (TABULKA, PROUZEL, ZPUSOB) values (:T, :U, :Z)");
    rule.ParamByName("T").setString("H073");
    rule.ParamByName("U").setInteger(2);
    rule.ParamByName("Z").setString("3");
    rule.ExecQuery();
    work("H073", 12);
    EXPECT_TRUE(queued("H071").isEmpty());
    EXPECT_TRUE(queued("H073").isEmpty());

    // a site that takes issued-invoice payments online
    rule.ParamByName("U").setInteger(3);
    rule.ParamByName("Z").setString("2");
    rule.ExecQuery();
    work("H073", 13);
    work("H071", 14);
    EXPECT_EQ(queued("H073"), (QStringList{"I/ID/13", "U/ID/13", "D/ID/13"}));
    EXPECT_TRUE(queued("H071").isEmpty());
    Query open(t, "select count(*) from HP01 where PROUZEL is null and DATZPRAC is null");
    open.ExecQuery();
    EXPECT_EQ(open.field(0).AsInteger(), 3);
}

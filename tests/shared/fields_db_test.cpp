#include <gtest/gtest.h>
#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"
#include "shared/startup/skripty.h"
#include "shared/text/sqlbuild.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

using testsupport::TempDatabase;

namespace {

struct FieldsDb : ::testing::Test {
    TempDatabase tmp{QStringLiteral("DATA.FDB")};
    TempDatabase sysTmp{QStringLiteral("SYST.FDB"), QStringLiteral("syst.fdb")};
    std::unique_ptr<db::Database> d = tmp.connect();
    std::unique_ptr<db::Database> sys = sysTmp.connect();   // holds the definition cache HCT1

    void exec(const QString& sql) { testsupport::proved(*d, sql); }

    void SetUp() override
    {
        exec("CREATE TABLE TPOK (ID INTEGER NOT NULL, CISLO BIGINT, NAZEV VARCHAR(30) CHARACTER SET WIN1250 COLLATE PXW_CSY,"
             " KC NUMERIC(18,4), CELE NUMERIC(15,0), D DATE, POZN BLOB SUB_TYPE TEXT CHARACTER SET WIN1250)");
        exec("INSERT INTO TPOK VALUES (1, 9000000000, 'Žluťoučký kůň', 12.3456, 7, '2024-02-29', 'poznámka')");
        exec("INSERT INTO TPOK VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL)");
    }

    QByteArray cached(const QString& table)
    {
        db::Transaction t(*sys);
        db::Query q(t, QStringLiteral("select FieldDefs from HCT1 where Tabulka = :T"));
        q.ParamByName(QStringLiteral("T")).setString(table);
        q.ExecQuery();
        return q.Eof() ? QByteArray() : q.FieldByName(QStringLiteral("FieldDefs")).AsBytes();
    }

    // The data module over the test's firm and system databases; with `reality`
    // the firm database serves as the real-estate database too.
    std::unique_ptr<TDataModule1> dataModul(bool reality)
    {
        auto dm = std::make_unique<TDataModule1>();
        dm->pFIBDBData.connect({}, tmp.path(), testsupport::dbUser(), testsupport::dbPassword());
        dm->pFIBDBSys.connect({}, sysTmp.path(), testsupport::dbUser(), testsupport::dbPassword());
        if (reality) dm->DBReal.connect({}, tmp.path(), testsupport::dbUser(), testsupport::dbPassword());
        return dm;
    }

    // The change-log rows of the firm database: table|change|description, each with its error text.
    QStringList denik()
    {
        db::Transaction t(*d);
        db::Query q(t, QStringLiteral("select TABULKA, ZMENA, POPISZMENY, SEZNAMZMEN from H005 order by DAT_ZAPIS"));
        QStringList radky;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            radky << q.FieldByName(QStringLiteral("TABULKA")).AsString() + QLatin1Char('|')
                         + q.FieldByName(QStringLiteral("ZMENA")).AsString() + QLatin1Char('|')
                         + q.FieldByName(QStringLiteral("POPISZMENY")).AsString();
            EXPECT_FALSE(q.FieldByName(QStringLiteral("SEZNAMZMEN")).AsString().isEmpty());
        }
        return radky;
    }
};

} // namespace

TEST_F(FieldsDb, DefinitionsFromAQueryAndRowsCopiedByName)
{
    db::Transaction tr(*d);
    db::Query q(tr, QStringLiteral("select * from TPOK order by ID"));
    q.ExecQuery();
    MemTable t;
    KopirujFieldDefs(t, q);
    ASSERT_EQ(t.fieldNames(), (QStringList{"ID", "CISLO", "NAZEV", "KC", "CELE", "D", "POZN"}));
    EXPECT_EQ(t.fieldDef(0).type, MemFieldType::Integer);
    EXPECT_EQ(t.fieldDef(1).type, MemFieldType::LargeInt);
    EXPECT_EQ(t.fieldDef(2).type, MemFieldType::String);
    EXPECT_EQ(t.fieldDef(2).size, 30);
    EXPECT_EQ(t.fieldDef(3).type, MemFieldType::Currency);
    EXPECT_EQ(t.fieldDef(4).type, MemFieldType::LargeInt);   // a decimal without a scale
    EXPECT_EQ(t.fieldDef(5).type, MemFieldType::Date);
    EXPECT_EQ(t.fieldDef(6).type, MemFieldType::Memo);
    t.Open();

    PridejVetu(q, t);
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("CISLO")).AsInt64(), 9000000000LL);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("Žluťoučký kůň"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("KC")).AsCurrency(), Currency::fromRaw(123456));
    EXPECT_EQ(t.FieldByName(QStringLiteral("D")).AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(t.FieldByName(QStringLiteral("POZN")).AsString(), QStringLiteral("poznámka"));

    // The second row is all nulls: KopirujVetu clears, KopirujZDotazu leaves the values.
    q.Next();
    t.Edit();
    KopirujZDotazu(t, q);
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("Žluťoučký kůň"));
    KopirujVetu(t, q);
    EXPECT_TRUE(t.FieldByName(QStringLiteral("NAZEV")).isNull());
    EXPECT_TRUE(t.FieldByName(QStringLiteral("KC")).isNull());
    t.Cancel();
}

TEST_F(FieldsDb, ParametersFromRowsAndOtherQueries)
{
    MemTable t;
    {
        db::Transaction tr(*d);
        db::Query q(tr, QStringLiteral("select * from TPOK where ID = 1"));
        q.ExecQuery();
        KopirujFieldDefs(t, q);
        t.Open();
        PridejVetu(q, t);
        t.Post();
    }
    t.Edit();
    t.FieldByName(QStringLiteral("ID")).setAsInteger(10);
    t.FieldByName(QStringLiteral("D")).Clear();
    t.Post();

    QString pole, par, vyn = QStringLiteral(",POZN,");
    VratSeznamPoli(t, pole, par, vyn);
    {
        db::Transaction tr(*d);
        db::Query ins(tr, QStringLiteral("insert into TPOK (%1) values (%2)").arg(pole, par));
        NastavParamDotazu(t, ins);
        ins.ExecQuery();
        tr.commit();
    }
    db::Transaction tr(*d);
    db::Query q(tr, QStringLiteral("select * from TPOK where ID = 10"));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("KC")).AsCurrency(), Currency::fromRaw(123456));   // exact, as currency
    EXPECT_EQ(q.FieldByName(QStringLiteral("CISLO")).AsInt64(), 9000000000LL);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("D")).isNull());
    EXPECT_TRUE(q.FieldByName(QStringLiteral("POZN")).isNull());

    // A row's columns into another statement's parameters, and parameters into parameters.
    db::Query upd(tr, QStringLiteral("update TPOK set NAZEV = :NAZEV, KC = :KC where ID = :ID2"));
    KopirujDoParametru(q, upd);
    upd.ParamByName(QStringLiteral("ID2")).setInteger(2);
    db::Query upd2(tr, QStringLiteral("update TPOK set NAZEV = :NAZEV, KC = :KC where ID = :ID2"));
    KopirujParametry(upd, upd2);
    upd2.ExecQuery();
    db::Query chk(tr, QStringLiteral("select NAZEV, KC from TPOK where ID = 2"));
    chk.ExecQuery();
    EXPECT_EQ(chk.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("Žluťoučký kůň"));
    EXPECT_EQ(chk.FieldByName(QStringLiteral("KC")).AsCurrency(), Currency::fromRaw(123456));
}

// Which field fills which parameter is worked out once per buffer layout and
// statement text: buffers of other layouts filling the same text, and a
// buffer whose fields are renamed, reordered or made again, fill it by the
// names they have at that moment.
TEST_F(FieldsDb, ParametersFollowTheFieldsABufferHasWhenItFillsThem)
{
    const QString sql = QStringLiteral("insert into TPOK (ID, NAZEV, KC, CISLO) values (:ID, :NAZEV, :KC, :CISLO)");
    const auto buffer = [](MemTable& t, const std::vector<std::pair<const char*, MemFieldType>>& pole) {
        t.clearFields();
        for (const auto& [n, typ] : pole) t.addField(QLatin1String(n), typ, typ == MemFieldType::String ? 30 : 0);
        t.Open();
    };
    const auto zapis = [&](MemTable& t) {
        db::Transaction tr(*d);
        db::Query ins(tr, sql);
        ins.clearParams();
        NastavParamDotazu(t, ins);
        ins.ExecQuery();
        tr.commit();
    };
    const auto radek = [&](int id) {
        db::Transaction tr(*d);
        db::Query q(tr, QStringLiteral("select NAZEV, KC, CISLO from TPOK where ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).setInteger(id);
        q.ExecQuery();
        if (q.Eof()) return QStringLiteral("<none>");
        QStringList h;
        for (int i = 0; i < 3; ++i) h << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).AsString());
        return h.join(QLatin1Char('|'));
    };
    const auto vypln = [](MemTable& t, const std::vector<std::pair<const char*, QVariant>>& hodnoty) {
        t.Append();
        for (const auto& [n, v] : hodnoty) t.FieldByName(QLatin1String(n)).setValue(v);
        t.Post();
    };
    MemTable a, b;
    buffer(a, {{"ID", MemFieldType::Integer}, {"NAZEV", MemFieldType::String}, {"KC", MemFieldType::Currency}});
    buffer(b, {{"KC", MemFieldType::Currency}, {"CISLO", MemFieldType::LargeInt}, {"ID", MemFieldType::Integer},
               {"Nazev", MemFieldType::String}});
    vypln(a, {{"ID", 11}, {"NAZEV", QStringLiteral("první")}, {"KC", QVariant::fromValue(Currency::fromInt(5))}});
    vypln(b, {{"ID", 12}, {"Nazev", QStringLiteral("druhý")}, {"KC", QVariant::fromValue(Currency::fromInt(7))},
              {"CISLO", qlonglong(44)}});
    zapis(a);
    zapis(b);
    EXPECT_EQ(radek(11), QStringLiteral("první|5|null"));
    EXPECT_EQ(radek(12), QStringLiteral("druhý|7|44"));

    // A field renamed: its old name no longer fills a parameter, its new one does.
    a.Edit();
    a.FieldByName(QStringLiteral("ID")).setAsInteger(13);
    a.Post();
    a.fieldDef(1).name = QStringLiteral("POPIS");
    zapis(a);
    EXPECT_EQ(radek(13), QStringLiteral("null|5|null"));
    a.fieldDef(1).name = QStringLiteral("CISLO");
    a.Edit();
    a.FieldByName(QStringLiteral("ID")).setAsInteger(14);
    a.Post();
    EXPECT_THROW(zapis(a), db::DbError);   // a text where a number belongs
    a.Edit();
    a.field(1).setAsString(QStringLiteral("99"));
    a.Post();
    zapis(a);
    EXPECT_EQ(radek(14), QStringLiteral("null|5|99"));

    // The fields made again in another order under the same names.
    buffer(a, {{"NAZEV", MemFieldType::String}, {"KC", MemFieldType::Currency}, {"ID", MemFieldType::Integer}});
    vypln(a, {{"ID", 15}, {"NAZEV", QStringLiteral("třetí")}, {"KC", QVariant::fromValue(Currency::fromInt(9))}});
    zapis(a);
    EXPECT_EQ(radek(15), QStringLiteral("třetí|9|null"));
}

// A row copied by name between tables takes each target field from the
// source field of its name as the two tables have their fields at that
// moment: another pair of tables, a field renamed, or fields made again in
// another order copy by their own names, not by the places found before.
TEST_F(FieldsDb, RowsCopiedByNameFollowTheFieldsBothTablesHave)
{
    const auto tabulka = [](MemTable& t, const QStringList& pole) {
        t.clearFields();
        for (const QString& n : pole) t.addField(n, MemFieldType::String, 20);
        t.Open();
    };
    const auto radek = [](const MemTable& t) {
        QStringList h;
        for (int i = 0; i < t.fieldCount(); ++i)
            h << t.fieldDef(i).name + QLatin1Char('=') + (t.field(i).isNull() ? QStringLiteral("null") : t.field(i).AsString());
        return h.join(QLatin1Char(' '));
    };
    MemTable z, c, c2;
    tabulka(z, {"A", "B", "C"});
    z.Append();
    for (const char* n : {"A", "B", "C"}) z.FieldByName(QLatin1String(n)).setAsString(QLatin1String(n) + QStringLiteral("1"));
    z.Post();
    tabulka(c, {"C", "X", "a"});
    tabulka(c2, {"B", "C"});
    PridejVetu(z, c);
    EXPECT_EQ(radek(c), QStringLiteral("C=C1 X=null a=A1"));
    c.Cancel();
    PridejVetu(z, c2);
    EXPECT_EQ(radek(c2), QStringLiteral("B=B1 C=C1"));
    c2.Cancel();
    // A source field renamed.
    z.fieldDef(0).name = QStringLiteral("X");
    PridejVetu(z, c);
    EXPECT_EQ(radek(c), QStringLiteral("C=C1 X=A1 a=null"));
    c.Cancel();
    // The target made again in another order.
    tabulka(c, {"B", "X", "C"});
    PridejVetu(z, c);
    EXPECT_EQ(radek(c), QStringLiteral("B=B1 X=A1 C=C1"));
    c.Cancel();
}

TEST_F(FieldsDb, ColumnListsOfTables)
{
    {
        db::Transaction tr(*d);
        QString pole, par, vyn = QStringLiteral(",id,pozn,");
        VratSeznamPoliTab(tr, QStringLiteral("TPOK"), pole, par, vyn);
        EXPECT_EQ(pole, QStringLiteral("CISLO,NAZEV,KC,CELE,D"));
        EXPECT_EQ(par, QStringLiteral(":CISLO,:NAZEV,:KC,:CELE,:D"));
        EXPECT_THROW(VratSeznamPoliTab(tr, QStringLiteral("TPOK; delete from TPOK"), pole, par, vyn), db::DbError);
    }
    EXPECT_EQ(VratSloupceTab(*d, QStringLiteral("TPOK")), QStringLiteral(",ID,CISLO,NAZEV,KC,CELE,D,POZN,"));
    EXPECT_THROW(VratSloupceTab(*d, QStringLiteral("NENI_TABULKA")), db::DbError);
    auto dm = dataModul(false);
    EXPECT_TRUE(VratSloupceTab(QStringLiteral("V001")).startsWith(QStringLiteral(",ZAK_KNIHA,")));
    EXPECT_THROW(VratSloupceTab(QStringLiteral("R001")), db::DbError);   // no real-estate database
}

// The writes build their INSERT over a table's columns for every document:
// the columns are asked of the server once per attachment, and every way the
// table can change in the meantime shows in the next list.
TEST_F(FieldsDb, ColumnListsAreAskedOncePerAttachmentAndFollowEveryChange)
{
    const auto sloupce = [](db::Database& databaze) {
        db::Transaction tr(databaze);
        QString pole, par, vyn = QStringLiteral(",ID,");
        VratSeznamPoliTab(tr, QStringLiteral("tpok"), pole, par, vyn);
        EXPECT_TRUE(tr.active());   // the caller's next statement finds it running, as before
        return pole;
    };
    const uint64_t pred = db::columnProbeCount();
    EXPECT_EQ(sloupce(*d), QStringLiteral("CISLO,NAZEV,KC,CELE,D,POZN"));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sloupce(*d), QStringLiteral("CISLO,NAZEV,KC,CELE,D,POZN"));
    EXPECT_EQ(db::columnProbeCount() - pred, 1u);

    struct Zmena {
        const char* jak;
        std::function<void()> proved;
        const char* novy;
    };
    auto druha = tmp.connect();
    EXPECT_EQ(sloupce(*druha), QStringLiteral("CISLO,NAZEV,KC,CELE,D,POZN"));   // an attachment of its own asks itself
    const std::vector<Zmena> zmeny = {
        {"DDL through this attachment", [&] { exec("ALTER TABLE TPOK ADD A1 INTEGER"); }, ",A1"},
        {"DDL through another attachment of this process",
         [&] { testsupport::proved(*druha, QStringLiteral("ALTER TABLE TPOK ADD A2 INTEGER")); }, ",A2"},
        {"an upgrade script whose DDL the statement's type does not tell",
         [&] {
             db::Transaction tr(*d);
             const auto prikazy = RozdelSkript(QStringLiteral(
                 "SET TERM ^ ;\nEXECUTE BLOCK AS BEGIN EXECUTE STATEMENT 'ALTER TABLE TPOK ADD A3 INTEGER'; END^\nSET TERM ; ^\n"));
             ASSERT_EQ(ProvedPrikazy(tr, prikazy, RezimSkriptu::Cely, {}), 0);
             tr.commit();
         },
         ",A3"},
    };
    QString ocekavane = QStringLiteral("CISLO,NAZEV,KC,CELE,D,POZN");
    for (const Zmena& z : zmeny) {
        z.proved();
        ocekavane += QLatin1String(z.novy);
        EXPECT_EQ(sloupce(*d), ocekavane) << z.jak;
        EXPECT_EQ(sloupce(*druha), ocekavane) << z.jak;
    }
    // A new attachment asks again.
    druha->disconnect();
    druha->connect({}, tmp.path(), testsupport::dbUser(), testsupport::dbPassword());
    const uint64_t predSpojenim = db::columnProbeCount();
    EXPECT_EQ(sloupce(*druha), ocekavane);
    EXPECT_EQ(sloupce(*druha), ocekavane);
    EXPECT_EQ(db::columnProbeCount() - predSpojenim, 1u);
    // What is left out: whole names between commas of the list, in any case.
    struct Vynechani {
        const char* vynechat;
        const char* pole;
    };
    for (const Vynechani& v : {Vynechani{",id,", "CISLO,NAZEV,KC,CELE,D,POZN,A1,A2,A3"},
                               Vynechani{",CISLO2,XKC,D1,ZNAZEV,A,", "ID,CISLO,NAZEV,KC,CELE,D,POZN,A1,A2,A3"},
                               Vynechani{"ID,KC,", "ID,CISLO,NAZEV,CELE,D,POZN,A1,A2,A3"},
                               Vynechani{",A3", "ID,CISLO,NAZEV,KC,CELE,D,POZN,A1,A2,A3"},
                               Vynechani{",D,CISLO,id,a2,", "NAZEV,KC,CELE,POZN,A1,A3"},
                               Vynechani{"", "ID,CISLO,NAZEV,KC,CELE,D,POZN,A1,A2,A3"}}) {
        db::Transaction tr(*d);
        QString pole, par, vyn = QString::fromLatin1(v.vynechat);
        VratSeznamPoliTab(tr, QStringLiteral("TPOK"), pole, par, vyn);
        EXPECT_EQ(pole, QLatin1String(v.pole)) << v.vynechat;
        EXPECT_EQ(par, QLatin1Char(':') + QString::fromLatin1(v.pole).replace(QLatin1Char(','), QStringLiteral(",:"))) << v.vynechat;
    }
    // Names that are no plain table name are refused before anything is asked.
    db::Transaction tr(*d);
    for (const char* zly : {"TPOK; delete from TPOK", "", "T\"X", "TPOK--"})
        EXPECT_THROW(db::tableColumns(tr, QString::fromUtf8(zly)), db::DbError) << zly;
}

TEST_F(FieldsDb, SelectBuiltBitByBitRunsWithItsParameters)
{
    MemTable f;
    f.addField(QStringLiteral("Id1"), MemFieldType::Integer);
    f.addField(QStringLiteral("Id2"), MemFieldType::Integer);
    f.Open();
    f.Append();
    f.FieldByName(QStringLiteral("Id1")).setAsInteger(1);
    f.FieldByName(QStringLiteral("Id2")).setAsInteger(2);
    f.Post();
    SelectSql ds;
    ds.SQL << QStringLiteral("select count(*) as N, max(ID) as M from TPOK") << QStringLiteral("group by NAZEV");
    QString spojka = QStringLiteral(" where ");
    PridejRozsah(ds, f, spojka, QStringLiteral("ID"), QStringLiteral("Id"));
    // The range lines went to the end; move them before the GROUP BY as a book would.
    SelectSql built;
    built.SQL = QStringList{QStringLiteral("select count(*) as N, max(ID) as M from TPOK group by NAZEV")};
    for (int i = 2; i < ds.SQL.size(); ++i) PridejPodminku(built, ds.SQL[i]);
    for (const QString& n : ds.params().keys()) built.setParam(n, ds.params().value(n));
    db::Transaction tr(*d);
    db::Query q(tr);
    built.apply(q);
    q.ExecQuery();
    int rows = 0, total = 0;
    for (; !q.Eof(); q.Next()) { ++rows; total += q.FieldByName(QStringLiteral("N")).AsInteger(); }
    EXPECT_EQ(rows, 2);    // two names: one null, one text
    EXPECT_EQ(total, 2);
}

TEST_F(FieldsDb, DefinitionsAreCachedUntilTheTableChanges)
{
    MemTable t;
    ASSERT_TRUE(NaplnFieldDefs(t, QStringLiteral("TPOK"), *d, *sys));
    EXPECT_EQ(t.fieldCount(), 7);
    EXPECT_FALSE(t.isActive());
    const QByteArray first = cached(QStringLiteral("TPOK"));
    ASSERT_FALSE(first.isEmpty());

    // The second call takes the cached row: a renamed field in it shows that.
    QByteArray marked = first;
    marked.replace("\"NAZEV\"", "\"NAZEV_Z_CACHE\"");
    {
        db::Transaction tr(*sys);
        db::Query q(tr, QStringLiteral("update HCT1 set FieldDefs = :F where Tabulka = 'TPOK'"));
        q.ParamByName(QStringLiteral("F")).setBytes(marked);
        q.ExecQuery();
        tr.commit();
    }
    MemTable t2;
    ASSERT_TRUE(NaplnFieldDefs(t2, QStringLiteral("tpok"), *d, *sys));
    EXPECT_TRUE(t2.hasField(QStringLiteral("NAZEV_Z_CACHE")));

    // A column added to the table: the count differs, the definition is rebuilt and stored.
    exec(QStringLiteral("ALTER TABLE TPOK ADD NOVY SMALLINT"));
    MemTable t3;
    ASSERT_TRUE(NaplnFieldDefs(t3, QStringLiteral("TPOK"), *d, *sys));
    EXPECT_EQ(t3.fieldCount(), 8);
    EXPECT_TRUE(t3.hasField(QStringLiteral("NOVY")));
    EXPECT_TRUE(t3.hasField(QStringLiteral("NAZEV")));
    EXPECT_TRUE(cached(QStringLiteral("TPOK")).contains("NOVY"));

    // A cached row that cannot be read is rebuilt.
    {
        db::Transaction tr(*sys);
        db::Query q(tr, QStringLiteral("update HCT1 set FieldDefs = :F where Tabulka = 'TPOK'"));
        q.ParamByName(QStringLiteral("F")).setBytes(QByteArray("\x00\x01 nesmysl", 10));
        q.ExecQuery();
        tr.commit();
    }
    MemTable t4;
    ASSERT_TRUE(NaplnFieldDefs(t4, QStringLiteral("TPOK"), *d, *sys));
    EXPECT_EQ(t4.fieldCount(), 8);
    EXPECT_TRUE(cached(QStringLiteral("TPOK")).startsWith("{"));

    // A SELECT of our own: its columns, nothing cached.
    MemTable t5;
    ASSERT_TRUE(NaplnFieldDefs(t5, QStringLiteral("select ID, KC as CASTKA from TPOK"), *d, *sys));
    EXPECT_EQ(t5.fieldNames(), (QStringList{"ID", "CASTKA"}));
    t5.Open();
    EXPECT_TRUE(t5.IsEmpty());
}

TEST_F(FieldsDb, FailuresAreReportedAndRolledBack)
{
    ui::Responder r;
    MemTable t;
    {
        // The data module writes the change-log row into the firm database.
        auto dm = dataModul(false);
        EXPECT_FALSE(NaplnFieldDefs(t, QStringLiteral("NENI"), *d, *sys));
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Nepovedlo se naplnit FieldDefs tabulky NENI !")});
        EXPECT_EQ(denik(), QStringList{QStringLiteral("NENI|NaplnFieldDefs|Nepovedlo se naplnit FieldDefs tabulky NENI !")});
        EXPECT_FALSE(NaplnFieldDefs(t, QStringLiteral("TPOK where 1=1"), *d, *sys));
        EXPECT_TRUE(cached(QStringLiteral("NENI")).isEmpty());
    }

    // Without the data module the short forms fail the same way.
    EXPECT_FALSE(NaplnFieldDefs(t, QStringLiteral("TPOK")));
    EXPECT_FALSE(NaplnFieldDefsR(t, QStringLiteral("R001")));
    auto dm = dataModul(true);
    EXPECT_TRUE(NaplnFieldDefs(t, QStringLiteral("TPOK")));
    EXPECT_TRUE(NaplnFieldDefsR(t, QStringLiteral("TPOK")));
    EXPECT_TRUE(NaplnFieldDefsCDS(t, QStringLiteral("TPOK")));
    EXPECT_EQ(t.fieldCount(), 7);
}

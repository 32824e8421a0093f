// The issued invoices' tables as the templates make them and as the upgrade
// scripts bring older databases to them: the columns every part of the
// program reads or writes, the sending queue, the paid sums kept by the
// payments' trigger, and the invoice book's definitions in the system database.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include "books/definiceknihy.h"
#include "books/dotazf5.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "platform/programtime.h"

using testsupport::hodnota;
using testsupport::proved;
using testsupport::radky;

namespace {

// The installation attached as the program attaches it at the start, before
// anyone logs in: what the upgrade of the databases and the book definitions need.
struct ModelTest : ::testing::Test, testsupport::InstalacePredPrihlasenim {
    ui::Responder r;

    void proved(db::Database& d, const QStringList& sql)
    {
        for (const QString& s : sql) testsupport::proved(d, s);
    }
    void skript(const QString& name)
    {
        QDir().mkpath(programDir() + "updatedb/");
        ASSERT_TRUE(QFile::copy(testsupport::templatePath("updatedb/" + name), programDir() + "updatedb/" + name));
    }
    // The field names a statement of the firm database gives, FAKTURA bound to 0.
    QSet<QString> polaDotazu(const QString& sql)
    {
        db::Transaction t(datDb(), db::Transaction::ReadOnly);
        db::Query q(t, sql);
        for (const QString& p : q.paramNames()) {
            if (p.startsWith("DAT")) q.ParamByName(p).setDate(QDate(2000, 1, 1));
            else q.ParamByName(p).setInteger(0);
        }
        q.ExecQuery();
        QSet<QString> out;
        for (int i = 0; i < q.fieldCount(); ++i) out << q.fieldName(i).toUpper();
        return out;
    }
};

// A column's type in the words of its DDL; computed columns as "COMPUTED".
const char* const typSloupce =
    "select trim(r.RDB$FIELD_NAME) || '|' || case"
    " when f.RDB$COMPUTED_BLR is not null then 'COMPUTED'"
    " when f.RDB$FIELD_TYPE = 7 then 'SMALLINT'"
    " when f.RDB$FIELD_TYPE = 8 then 'INTEGER'"
    " when f.RDB$FIELD_TYPE = 16 and f.RDB$FIELD_SCALE < 0 then"
    "   'NUMERIC(' || f.RDB$FIELD_PRECISION || ',' || (-f.RDB$FIELD_SCALE) || ')'"
    " when f.RDB$FIELD_TYPE = 16 then 'BIGINT'"
    " when f.RDB$FIELD_TYPE = 12 then 'DATE'"
    " when f.RDB$FIELD_TYPE = 35 then 'TIMESTAMP'"
    " when f.RDB$FIELD_TYPE = 14 then 'CHAR(' || f.RDB$CHARACTER_LENGTH || ')'"
    " when f.RDB$FIELD_TYPE = 37 then 'VARCHAR(' || f.RDB$CHARACTER_LENGTH || ')'"
    " when f.RDB$FIELD_TYPE = 261 and f.RDB$FIELD_SUB_TYPE = 1 then 'TEXT'"
    " else 'TYPE ' || f.RDB$FIELD_TYPE end"
    " from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
    " where r.RDB$RELATION_NAME = :P1";

std::map<QString, QString> sloupce(db::Database& d, const QString& tabulka)
{
    std::map<QString, QString> out;
    for (const QString& r : radky(d, typSloupce, {tabulka})) out[r.section('|', 0, 0)] = r.section('|', 1);
    return out;
}

// What the catalogue says of a table: its columns, indexes and triggers with
// their source. The names the database makes up itself are left out.
QStringList popis(db::Database& d, const QString& t)
{
    QStringList out = radky(d,
                            "select r.RDB$FIELD_POSITION, r.RDB$FIELD_NAME, f.RDB$FIELD_TYPE, f.RDB$FIELD_SUB_TYPE, "
                            "f.RDB$FIELD_LENGTH, f.RDB$FIELD_SCALE, f.RDB$CHARACTER_LENGTH, "
                            "coalesce(r.RDB$COLLATION_ID, f.RDB$COLLATION_ID), coalesce(r.RDB$NULL_FLAG, 0), "
                            "cast(r.RDB$DEFAULT_SOURCE as varchar(200)) from RDB$RELATION_FIELDS r join RDB$FIELDS f "
                            "on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = :P1 order by 1",
                            {t});
    out << radky(d,
                 "select i.RDB$INDEX_NAME, coalesce(i.RDB$UNIQUE_FLAG, 0), coalesce(i.RDB$INDEX_TYPE, 0), "
                 "coalesce(i.RDB$INDEX_INACTIVE, 0), s.RDB$FIELD_POSITION, s.RDB$FIELD_NAME from RDB$INDICES i "
                 "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME where i.RDB$RELATION_NAME = :P1 "
                 "order by 1, 5",
                 {t})
        << radky(d,
                 "select RDB$TRIGGER_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, coalesce(RDB$TRIGGER_INACTIVE, 0), "
                 "cast(RDB$TRIGGER_SOURCE as varchar(4000)) from RDB$TRIGGERS where RDB$RELATION_NAME = :P1 "
                 "and coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1",
                 {t})
        << radky(d, "select RDB$GENERATOR_NAME from RDB$GENERATORS where RDB$GENERATOR_NAME = :P1", {t + "_ID"});
    return out;
}

// The invoice book's rows of the system database, sorted.
QStringList definice(db::Database& d)
{
    QStringList out = radky(d, "select 'HCQ1', KODNAZ, cast(DOTAZ as varchar(1000)), PODMINKA, TRIDENI, KLIC1A, "
                               "KLIC1B, KLIC1C, POPIS, PORADI from HCQ1 where TABULKA = 'H023'");
    out << radky(d, "select 'HCQ2', PORADI, POPIS, TABLENAME, VARIANTA, cast(DOTAZ as varchar(1000)), TRIDENI "
                    "from HCQ2 where TABULKA = 'H023'");
    for (const char* t : {"HCF3", "HCF4", "HCF5"})
        out << radky(d, QString("select '%1', A.* from %1 A where TABULKA = 'H023'").arg(t));
    out << radky(d, "select 'HCD1', CISLOPC, PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD1 where TABULKA = 'H023'")
        << radky(d, "select 'HCD2', CISLOPC, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD2 "
                    "where TABULKA = 'H023'");
    out.sort();
    return out;
}

const QString datH083 = "select A.*, F.DatVyst, U.Uzivatel,\n"
                        "case A.Stav when 1 then 'připraveno' when 2 then 'odesláno' when 3 then 'zrušeno' else '-' end "
                        "as StavText\nfrom H083 A left join H023 F on F.Faktura = A.Faktura\n"
                        "left join H011 U on U.CU = A.CU\nwhere A.DatZapis >= :DatZapis\norder by A.DatZapis desc";

} // namespace

// Every column that the invoice window, its writer, the prints, the payments,
// the posting, the stock writer and the exchange read or write, with its type.
TEST_F(ModelTest, TheTemplateHasEveryColumnOfTheInvoiceTables)
{
    const QString money = "NUMERIC(18,4)";
    struct Tabulka {
        const char* nazev;
        std::vector<std::pair<const char*, QString>> sloupce;
    };
    const auto vc = [](int n) { return QString("VARCHAR(%1)").arg(n); };
    const std::vector<Tabulka> ocekavane = {
        {"H023",
         {{"FAKTURA", "BIGINT"}, {"KNIHA", "SMALLINT"}, {"DRUH", vc(1)}, {"PUVOD", vc(1)}, {"DOKLAD", "BIGINT"},
          {"DODLIST", vc(20)}, {"NAZEV", vc(40)}, {"NAZEV1", vc(40)}, {"NAZEV2", vc(40)}, {"ULICE", vc(30)},
          {"MISTO", vc(30)}, {"PSC", vc(10)}, {"ZEME", vc(32)}, {"KODZEME", vc(3)}, {"ICO", vc(10)}, {"DIC", vc(20)},
          {"ADRNAZEV1", vc(40)}, {"ADRNAZEV2", vc(40)}, {"ADRULICE", vc(30)}, {"ADRMISTO", vc(30)}, {"ADRPSC", vc(10)},
          {"ADRZEME", vc(32)}, {"DODNAZEV1", vc(40)}, {"DODNAZEV2", vc(40)}, {"DODULICE", vc(30)},
          {"DODMISTO", vc(30)}, {"DODPSC", vc(10)}, {"DODZEME", vc(32)}, {"ZPUSDOPR", vc(20)}, {"JMENO1", vc(40)},
          {"TEL1", vc(20)}, {"EMAIL", vc(80)}, {"KU1", "SMALLINT"}, {"VARSYM", "BIGINT"}, {"KSYM", vc(4)},
          {"SPECSYM", vc(10)}, {"FORMAUHR", vc(1)}, {"DATSPLAT", "DATE"}, {"BAUCET2", vc(40)}, {"BASMER2", vc(4)},
          {"SKONTO", "CHAR(1)"}, {"SKONPROC", money}, {"SKONFAKT", money}, {"PUVDOKLAD", vc(20)}, {"DRUHDOD", vc(20)},
          {"CISLOOBJ", vc(30)}, {"KODOZ", "INTEGER"}, {"STRED", vc(4)}, {"ANAL", vc(4)}, {"ZAKAZKA", "BIGINT"},
          {"ZNAK", vc(3)}, {"DATDPH", "DATE"}, {"DATVYST", "DATE"}, {"OBDOBIDPH", "INTEGER"}, {"OBDOBIKH", "INTEGER"},
          {"OBDOBI", "INTEGER"}, {"DATZAPIS", "TIMESTAMP"}, {"MENA", vc(3)}, {"KURZ", money}, {"KOEFKURZU", money},
          {"UHRADA_KC", "CHAR(1)"}, {"KCND", money}, {"KCBD10", money}, {"KCBD11", money}, {"KCBD12", money},
          {"KCBD13", money}, {"KCBD14", money}, {"KCBD1", money}, {"KCBD2", money}, {"KCBD3", money},
          {"KCDPH1", money}, {"KCDPH2", money}, {"KCDPH3", money}, {"DPH1", money}, {"DPH2", money}, {"DPH3", money},
          {"VYVOZ_ZV", "CHAR(1)"}, {"VYVOZ_TYP", vc(2)}, {"FAKTCELK", money}, {"KCCELC", money}, {"KRCM", money},
          {"KCZAL", money}, {"KORZAOK", money}, {"DATZAPL", "DATE"}, {"KCZAPL", money}, {"CMZAPL", money},
          {"OPRAVNYDD", "CHAR(1)"}, {"PP", "CHAR(1)"}, {"HLASENIDPH", "CHAR(1)"}, {"KHRADEK", "SMALLINT"},
          {"KHPOMER", "SMALLINT"}, {"UCETUC", vc(6)}, {"ZAUCT", "CHAR(1)"}, {"STAV", vc(2)}, {"TEXT1", vc(2000)},
          {"TEXT2", vc(2000)}, {"BP", "CHAR(1)"}, {"BP2", "CHAR(1)"}, {"TYPCEN", vc(1)}, {"CU", "INTEGER"},
          {"UPOMINKA", vc(2)}, {"VIES_DIC", vc(20)}, {"VIES_DATUM", "TIMESTAMP"}, {"VIES_IDENT", vc(40)},
          {"VIES_NAZEV", vc(100)}, {"HISTORIE", "TEXT"}, {"KCCEL1", "COMPUTED"}, {"KCCEL2", "COMPUTED"},
          {"KCBD", "COMPUTED"}, {"KCDPH", "COMPUTED"}, {"KCDCEL", "COMPUTED"}, {"KCOSVOB", "COMPUTED"},
          {"KCBDCEL", "COMPUTED"}, {"KCCEL", "COMPUTED"}, {"KCZAOK", "COMPUTED"}}},
        {"H024",
         {{"FAKTURA", "BIGINT"}, {"RADEK", "INTEGER"}, {"DRUH", vc(1)}, {"CISLO", vc(15)}, {"NAZEV", vc(15)},
          {"POPIS", vc(300)}, {"MJ", vc(3)}, {"KOEFMJ", money}, {"TYPDPH", vc(3)}, {"SAZBADPH", money},
          {"KODPP", "SMALLINT"}, {"MNOZ", money}, {"PROC", money}, {"PCENA", money}, {"PCENAD", money},
          {"PCENAP", money}, {"PCENAPD", money}, {"KCBD", money}, {"STRED", vc(4)}, {"ANAL", vc(4)},
          {"VYKON", vc(4)}, {"ZAKAZKA", "BIGINT"}, {"UCET", vc(6)}, {"DP", vc(2)}, {"SKONTO", "CHAR(1)"},
          {"POZNAMKA2", vc(50)}, {"TISKPARAM", vc(10)}}},
        {"H074", {{"ID", "INTEGER"}, {"FAKTURA", "BIGINT"}, {"TEXT", vc(120)}, {"CU", "INTEGER"}, {"DATZAPIS", "TIMESTAMP"}}},
        {"H083",
         {{"ID", "INTEGER"}, {"FAKTURA", "BIGINT"}, {"NAZEVDO", vc(40)}, {"DRUH", "SMALLINT"}, {"DATZAPIS", "TIMESTAMP"},
          {"DATZPRAC", "TIMESTAMP"}, {"STAV", "SMALLINT"}, {"EMAIL", vc(80)}, {"FORMATFAKT", vc(10)},
          {"ZPUSDOPR", vc(20)}, {"PRILOHY", "TEXT"}, {"CU", "INTEGER"}}},
    };
    for (const Tabulka& t : ocekavane) {
        SCOPED_TRACE(t.nazev);
        const auto skutecne = sloupce(datDb(), t.nazev);
        for (const auto& [nazev, typ] : t.sloupce) {
            const auto it = skutecne.find(nazev);
            if (it == skutecne.end()) ADD_FAILURE() << "missing " << nazev;
            else EXPECT_EQ(it->second, typ) << nazev;
        }
        EXPECT_EQ(skutecne.size(), t.sloupce.size()) << "no column that nothing reads";
    }

    // The derived totals follow the bands, in the order the window sums them.
    testsupport::proved(datDb(),
                        "insert into H023 (FAKTURA, KCBD1, KCDPH1, KCBD2, KCDPH2, KCBD3, KCDPH3, KCBD10, KCBD14, KCND, "
                        "FAKTCELK) values (1, 100, 12, 1000, 210, 10, 1, 5, 7, 3, 1348)");
    EXPECT_EQ(radky(datDb(), "select KCCEL1, KCCEL2, KCBD, KCDPH, KCDCEL, KCOSVOB, KCBDCEL, KCCEL, KCZAOK from H023")
                  .value(0)
                  .split('|')
                  .replaceInStrings(QRegularExpression("\\.0+$"), ""),
              (QStringList{"112", "1210", "1110", "223", "1333", "12", "1122", "1348", "0"}));
    // A new head takes the defaults the writers leave to the database.
    EXPECT_EQ(radky(datDb(), "select SKONTO, UCETUC, ZAUCT, PP, OPRAVNYDD, HLASENIDPH, BP, BP2, UHRADA_KC, "
                             "cast(KURZ as integer), cast(KOEFKURZU as integer), iif(DATZAPIS is null, '-', 'čas') "
                             "from H023"),
              QStringList{"N|000000|N|N|N|N|N|N|N|1|1|čas"});
}

// The queue rows as the stock writer and the carrier's closing put them in get
// their key and time of writing; the send-log tab's query reads them with the
// invoice's date and the user's name, and its layout names only what it reads.
TEST_F(ModelTest, TheSendingQueueTakesItsWritersRowsAndTheSendLogReadsThem)
{
    proved(datDb(), {"insert into H023 (FAKTURA, NAZEV, DATVYST) values (2024000001, 'Alfa s.r.o.', '2024-03-01')",
                     "update or insert into H011 (CU, UZIVATEL) values (7, 'Novák') matching (CU)",
                     "insert into H083 (Faktura,NazevDO,DatZapis,DatZprac,Stav,Email,FormatFakt,ZpusDopr,CU)"
                     "  values (2024000001,'Alfa s.r.o.',current_timestamp,null,0,'a@alfa.cz','PDF','PPL',7)",
                     "insert into H083 (Faktura,NazevDO,DatZapis,DatZprac,Druh,Stav,Email,ZpusDopr,CU)"
                     "  select Faktura, NazevDO, current_timestamp, null, 2, 1, Email, ZpusDopr, 7 from H083"});
    db::Transaction t(datDb(), db::Transaction::ReadOnly);
    db::Query q(t, datH083);
    q.ParamByName("DatZapis").setDate(programtime::today().addDays(-7));
    QStringList rows;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        rows << QStringList{q.FieldByName("ID").AsString(), q.FieldByName("DRUH").AsString(),
                            q.FieldByName("STAVTEXT").AsString(), q.FieldByName("DATVYST").AsDate().toString("dd.MM.yyyy"),
                            q.FieldByName("UZIVATEL").AsString(), q.FieldByName("FORMATFAKT").AsString()}
                    .join('|');
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"1|1|-|01.03.2024|Novák|PDF", "2|2|připraveno|01.03.2024|Novák|"}));

    TSloupce s;
    ColumnsInit(s, "H023", "H083", "A", 2, QString());
    QStringList pole;
    for (const auto& c : s) pole << c.field;
    EXPECT_EQ(pole, (QStringList{"FAKTURA", "NAZEVDO", "DATZAPIS", "DATZPRAC", "STAVTEXT", "FORMATFAKT", "EMAIL", "UZIVATEL"}));
    const QSet<QString> cteno = polaDotazu(datH083);
    for (const QString& p : pole) EXPECT_TRUE(cteno.contains(p)) << p.toStdString();
}

// The payments keep the paid sums of their invoice: a new payment, a changed
// amount, a payment moved to another invoice and a deleted one.
TEST_F(ModelTest, PaymentsKeepThePaidSumsOfTheirInvoices)
{
    proved(datDb(), {"insert into H023 (FAKTURA, KCCELC, FAKTCELK) values (11, 1000, 40)",
                     "insert into H023 (FAKTURA, KCCELC, FAKTCELK) values (12, 500, 20)"});
    const auto stav = [this] {
        return radky(datDb(), "select FAKTURA, cast(KCZAPL * 100 as integer), cast(CMZAPL * 100 as integer), "
                              "coalesce(cast(DATZAPL as varchar(10)), '-') from H023 order by FAKTURA");
    };
    struct Krok {
        const char* co;
        const char* sql;
        QStringList ocekavane;
    };
    const std::vector<Krok> kroky = {
        {"first payment", "insert into H073 (ID, FAKTURA, DATUM, KC, CM) values (1, 11, '2024-03-01', 300, 12.5)",
         {"11|30000|1250|2024-03-01", "12|0|0|-"}},
        {"second payment", "insert into H073 (ID, FAKTURA, DATUM, KC, CM) values (2, 11, '2024-03-05', 200, 8)",
         {"11|50000|2050|2024-03-05", "12|0|0|-"}},
        {"amount changed", "update H073 set KC = 250.55 where ID = 2", {"11|55055|2050|2024-03-05", "12|0|0|-"}},
        {"moved to another invoice", "update H073 set FAKTURA = 12 where ID = 1",
         {"11|25055|800|2024-03-05", "12|30000|1250|2024-03-01"}},
        {"deleted", "delete from H073 where ID = 2", {"11|0|0|-", "12|30000|1250|2024-03-01"}},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.co);
        testsupport::proved(datDb(), k.sql);
        EXPECT_EQ(stav(), k.ocekavane);
    }
    // the trigger writes the invoice table itself, no longer through a statement built at run time
    EXPECT_FALSE(hodnota(datDb(), "select RDB$TRIGGER_SOURCE from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'H073_AIUD1'")
                     .contains("EXECUTE STATEMENT", Qt::CaseInsensitive));
}

// A firm database of the previous version lacks the sending queue and the
// book's indexes, and its payments' trigger writes through a statement built
// at run time: the shipped scripts make it as the template, also when run again.
TEST_F(ModelTest, TheUpgradeBringsAnOlderFirmDatabaseToTheTemplate)
{
    QStringList ocekavane;
    for (const char* t : {"H023", "H024", "H073", "H083"}) ocekavane << popis(datDb(), t);
    ASSERT_TRUE(ocekavane.filter(QRegularExpression("^H083_BI\\|")).size() == 1);
    // d532 makes the payments' trigger of that version where it is missing
    proved(datDb(), {"DROP TABLE H083", "DROP GENERATOR H083_ID", "DROP INDEX H023_FAKTURA_D", "DROP INDEX H023_DATSPLAT",
                     "DROP TRIGGER H073_AIUD1"});
    for (const QString& s : testsupport::skriptyOd('d', 532)) skript(s);
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(datDb(), "update HVER set VERZE = 532");
        inst.h02().UpgradeDatDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(hodnota(datDb(), "select VERZE from HVER"), QString::number(VerzeDatDB));
        QStringList skutecne;
        for (const char* t : {"H023", "H024", "H073", "H083"}) skutecne << popis(datDb(), t);
        EXPECT_EQ(skutecne, ocekavane);
    }
    proved(datDb(), {"insert into H023 (FAKTURA, KCCELC) values (5, 100)",
                     "insert into H073 (FAKTURA, DATUM, KC, CM) values (5, '2024-05-02', 100, 0)",
                     "insert into H083 (FAKTURA, NAZEVDO) values (5, 'Beta')"});
    EXPECT_EQ(radky(datDb(), "select cast(KCZAPL as integer), DATZAPL from H023").value(0).section('|', 0, 0), "100");
    EXPECT_EQ(radky(datDb(), "select ID, DRUH, iif(DATZAPIS is null, '-', 'čas') from H083"), QStringList{"1|1|čas"});
}

// The system database of the previous version gets the invoice book's
// definitions; layouts an administrator made for it stay as they are.
TEST_F(ModelTest, TheUpgradeBringsTheInvoiceBookDefinitionsAndKeepsOwnLayouts)
{
    const QStringList vzor = definice(sysDb());
    const QStringList smazat = {"DELETE FROM HCQ1 WHERE TABULKA = 'H023'", "DELETE FROM HCQ2 WHERE TABULKA = 'H023'",
                                "DELETE FROM HCF3 WHERE TABULKA = 'H023'", "DELETE FROM HCF4 WHERE TABULKA = 'H023'",
                                "DELETE FROM HCF5 WHERE TABULKA = 'H023'", "DELETE FROM HCD1 WHERE TABULKA = 'H023'",
                                "DELETE FROM HCD2 WHERE TABULKA = 'H023'"};
    proved(sysDb(), smazat);
    proved(sysDb(), {"INSERT INTO HCD1 (CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH) "
                     "VALUES (0, 'H023', 10, 'FAKTURA', 'Moje faktura', 70)"});
    QStringList ocekavane = vzor.filter(QRegularExpression("^(?!HCD1\\|0\\|)"));
    ocekavane << "HCD1|0|10|FAKTURA|Moje faktura|70";
    ocekavane.sort();
    for (const QString& s : testsupport::skriptyOd('s', 565)) skript(s);
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(sysDb(), "update HVER set VERZE = 565");
        inst.h02().UpgradeSysDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(hodnota(sysDb(), "select VERZE from HVER"), QString::number(VerzeSysDB));
        EXPECT_EQ(definice(sysDb()), ocekavane);
    }
}

// The book base reads the definition: the list's query and key, the search
// fields, the sort orders and filters; the list's columns with their Czech
// captions, and the detail variants with their layouts, each naming only
// fields its query gives.
TEST_F(ModelTest, TheInvoiceBookDefinitionsLoad)
{
    TDefiniceKnihy d;
    d.Tabulka = "H023";
    d.NactiDefiniciKnihy();
    d.NactiPoleF3();
    d.nactiPoradi();
    d.NactiPodminkyF5();
    EXPECT_EQ(d.Q1dotaz, "select * from H023");
    EXPECT_EQ(d.TabPohl.str(), "H023");
    EXPECT_EQ(d.TabKeyF, "FAKTURA");
    EXPECT_EQ(d.pklic, 1);
    EXPECT_EQ(d.Q1order, "FAKTURA");
    EXPECT_EQ(d.nazevKnihy2, "Faktury vystavené");
    QStringList poradi;
    for (int i = 1; i <= d.f4pocet; ++i) poradi << d.f4param[i].Popis.str();
    EXPECT_EQ(poradi.mid(0, 4),
              (QStringList{"Podle čísla faktury", "Podle odběratele", "Podle data vystavení", "Podle splatnosti"}));
    EXPECT_EQ(d.f3param[1].Nazev.str(), "FAKTURA");
    EXPECT_GE(d.f3pocet, 5);
    EXPECT_GE(d.f5poc, 10);

    const QSet<QString> seznam = polaDotazu(d.Q1dotaz);
    for (int i = 1; i <= d.f4pocet; ++i)
        for (const QString& p : d.f4param[i].Nazev.str().split(','))
            EXPECT_TRUE(seznam.contains(p)) << "order " << p.toStdString();
    for (int i = 1; i <= d.f5poc; ++i) {
        const QString p = d.f5par[i].Nazev.str();
        if (!p.contains(QLatin1Char('#'))) {
            EXPECT_TRUE(seznam.contains(p)) << "filter " << p.toStdString();
        }
    }

    // every filter condition makes a statement the firm database runs
    for (int i = 1; i <= d.f5poc; ++i) {
        TZadaniF5 z[2] = {{}, d.f5par[i]};
        z[1].Min = z[1].Typ == 5 ? "01.01.2024" : z[1].Typ == 1 ? "Práce" : z[1].Typ == 2 ? "A" : "1";
        TVstupF5 v;
        v.tabulka = "H023";
        v.klice = "FAKTURA";
        v.podminky = z;
        v.pocet = 1;
        const TDotazF5 q = SestavDotazF5(v);
        SCOPED_TRACE(q.sql.toStdString());
        db::Transaction t(datDb(), db::Transaction::ReadOnly);
        db::Query dotaz(t, q.sql);
        for (const auto& [nazev, hodnota] : q.parametry) dotaz.ParamByName(nazev).setString(hodnota);
        EXPECT_NO_THROW(dotaz.ExecQuery());
    }

    TSloupce s;
    ColumnsInit(s, "H023", {}, {}, 1, d.Q1order);
    std::map<QString, QString> titulky;
    for (const auto& c : s) {
        titulky[c.field] = c.title;
        EXPECT_TRUE(seznam.contains(c.field)) << c.field.toStdString();
    }
    const std::map<QString, QString> hlavni = {
        {"FAKTURA", "Číslo faktury"}, {"NAZEV", "Odběratel"}, {"DATVYST", "Datum vystavení"},
        {"DATSPLAT", "Splatnost"}, {"KCCELC", "Celkem"}, {"MENA", "Měna"}, {"FAKTCELK", "Celkem CM"},
        {"KCZAPL", "Uhrazeno"}, {"ZAUCT", "Zaúčtováno"}, {"VARSYM", "Var. symbol"}};
    for (const auto& [pole, titulek] : hlavni) EXPECT_EQ(titulky[pole], titulek) << pole.toStdString();

    // the detail variants over an invoice with a line, a payment and a history text
    proved(datDb(), {"insert into H023 (FAKTURA, NAZEV) values (2024000007, 'Alfa s.r.o.')",
                     "insert into H024 (FAKTURA, RADEK, POPIS, MNOZ, PCENA, KCBD, TYPDPH) "
                     "values (2024000007, 1, 'Práce', 2, 100, 200, '210')",
                     "insert into H073 (FAKTURA, DATUM, KC) values (2024000007, '2024-03-01', 242)",
                     "insert into H074 (FAKTURA, TEXT, CU) values (2024000007, 'Zápis faktury', 7)"});
    const QStringList varianty =
        radky(sysDb(), "select POPIS, TABLENAME, VARIANTA from HCQ2 where TABULKA = 'H023' order by PORADI");
    EXPECT_EQ(varianty, (QStringList{"Položky|H024|A", "Úhrady|H073|A", "Historie|H074|A"}));
    for (const QString& v : varianty) {
        SCOPED_TRACE(v.toStdString());
        QString dotaz = hodnota(sysDb(), "select DOTAZ from HCQ2 where TABULKA = 'H023' and TABLENAME = :P1",
                                      {v.section('|', 1, 1)});
        const QSet<QString> pole = polaDotazu(dotaz);
        EXPECT_EQ(testsupport::pocet(datDb(), "select count(*) from (" + dotaz.replace(":FAKTURA", "2024000007") + ")"), 1);
        TSloupce sv;
        ColumnsInit(sv, "H023", v.section('|', 1, 1), v.section('|', 2, 2), 2, QString());
        EXPECT_FALSE(sv.empty());
        for (const auto& c : sv) EXPECT_TRUE(pole.contains(c.field)) << c.field.toStdString();
    }
    // the frame's lines grid shows the same layouts over the line buffer: "A"
    // while browsing, "B" during entry
    const QStringList buffer = {
        "RADEK", "SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "SK", "CARKOD", "STRED", "ANAL", "VYKON", "ZAKAZKA",
        "ODP", "POZNAMKA2", "POZNAMKA3", "MNOZ", "CENA", "KC", "PCENA", "PCENAD", "DCENA", "PCENAP1", "PUVPCENA",
        "PUVPCENAD", "PORIZNAK", "PORIZNAKC", "PROC", "SAZBADPH", "MNOZREZ", "VAHA", "OBJEM", "DRUH", "TYP1", "TYP2",
        "TYPD", "TYPDPH", "KATSLEV", "BS", "BU", "ZMENA", "VYB", "TEXT", "TERMINB", "KCBD", "UCET", "DP", "PCENAP",
        "PCENAPD", "TISKPARAM", "STAT1", "MPCENA", "MPCENAD", "KODPP", "KCDPH", "VYPKOEF"};
    for (const char* varianta : {"A", "B"}) {
        SCOPED_TRACE(varianta);
        ColumnsInit(s, "H023", "H024", varianta, 2, QString());
        QStringList radkove;
        for (const auto& c : s) {
            radkove << c.title;
            EXPECT_TRUE(buffer.contains(c.field)) << c.field.toStdString();
        }
        EXPECT_EQ(radkove.mid(0, 10), (QStringList{"Číslo", "Název", "Popis", "Množství", "MJ", "Cena", "Sleva %",
                                                   "Základ", "Typ DPH", "Sazba"}));
    }
}

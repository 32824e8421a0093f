// Real-estate parameters (R001) in the real-estate database.
#include "admin/formr01.h"
#include "admin/sluzbar01.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"

namespace {

// Fixture with the real-estate database attached next to the firm's. The global TR001 is put back
// to its initial values before every test, since each load overwrites it.
struct RealityTest : firmatest::FirmaTest {
    RealityTest() : FirmaTest(sRealitami()) {}
    void SetUp() override
    {
        FirmaTest::SetUp();
        TR001 = TR001Rec{};
        pripojReality();
    }
    // Runs the numeric query against the real-estate database instead of the firm's.
    int cisloR(const QString& sql) { return cislo(dm.DBReal, sql); }
};

} // namespace

TEST_F(RealityTest, NewDatabaseGetsTheDefaultRowAndTheNextLoadReadsItBack)
{
    TFormR01 f;
    // Checked before any load: these three initial values come from the record itself, not from
    // the database.
    EXPECT_EQ(TR001.kMetraz, 1);
    EXPECT_EQ(TR001.kZalohy, 1);
    EXPECT_DOUBLE_EQ(TR001.MesKoef, 0.00375);
    ASSERT_TRUE(f.NactiR001(true));
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(cisloR("select count(*) from R001"), 1);
    EXPECT_EQ(TR001.Mes, 1);
    EXPECT_EQ(TR001.Rok, 2024);
    // The period is the year times 100 plus the month: 2024 and 1 give 202401.
    EXPECT_EQ(TR001.Obdobi, 202401);
    EXPECT_EQ(TR001.RokV, 2024);
    EXPECT_EQ(TR001.SipoMes, 1);
    EXPECT_EQ(TR001.SipoRok, 2024);
    EXPECT_EQ(TR001.SipoDavka, 1);
    EXPECT_EQ(TR001.Sazba3, Currency());
    EXPECT_EQ(TR001.PolZalohy, "PZAL1");
    EXPECT_EQ(TR001.PolNajem, "PNAJ1");
    EXPECT_EQ(TR001.PolNajemP, "PNAJ2");
    EXPECT_FALSE(TR001.DatVyst.isValid());

    proved(dm.DBReal, "update R001 set Sazba2 = 45.25, MesKoef = 0.003751, DatVyst = '2024-03-15',"
                      " KodSRez1 = 'ABC', NazevRez1 = 'Úklid společných prostor', SipoDavka = 17,"
                      " TextUredniHod = 'Po a St 8-17'");
    ASSERT_TRUE(f.NactiR001(true));
    EXPECT_EQ(cisloR("select count(*) from R001"), 1);
    EXPECT_EQ(TR001.Sazba2, *Currency::parse("45.25"));
    EXPECT_DOUBLE_EQ(TR001.MesKoef, 0.003751);   // finer than money
    EXPECT_EQ(TR001.DatVyst, QDate(2024, 3, 15));
    EXPECT_EQ(TR001.KodSRez1, "ABC");
    EXPECT_EQ(TR001.NazevRez1, QStringLiteral("Úklid společných prostor"));
    EXPECT_EQ(TR001.SipoDavka, 17);
    // The office hours are checked in the form's own row, under the column's upper-case name.
    EXPECT_EQ(f.DatR001.text("TEXTUREDNIHOD"), "Po a St 8-17");
    // The update did not touch this column, so it keeps the default written with the new row.
    EXPECT_EQ(TR001.kMetraz, 1);
}

TEST_F(RealityTest, RowFollowsTheYearOfTheOpenFirm)
{
    TFormR01 f;
    ASSERT_TRUE(f.NactiR001(true));
    // The years and months are set apart from the firm's year, 2024, so the checks show which of
    // them the load corrects: Rok alone, from 2022 to 2024.
    proved(dm.DBReal, "update R001 set Rok = 2022, RokV = 2021, SipoRok = 2022, SipoMes = 6, Mes = 3");
    ASSERT_TRUE(f.NactiR001(true));
    EXPECT_EQ(TR001.Rok, 2024);
    EXPECT_EQ(TR001.Mes, 3);
    EXPECT_EQ(TR001.RokV, 2021);
    EXPECT_EQ(TR001.SipoRok, 2022);
    EXPECT_EQ(TR001.SipoMes, 6);
    // The corrected year is written to the table as well, not just to the record.
    EXPECT_EQ(cisloR("select Rok from R001"), 2024);

    // a working year that is no number
    TH002.Rok = "x";
    // The row holds 2024 by now, so 2015 shows that the load replaces the year even when the
    // working year cannot be read as a number, and again leaves RokV alone.
    ASSERT_TRUE(f.NactiR001(true));
    EXPECT_EQ(TR001.Rok, 2015);
    EXPECT_EQ(TR001.RokV, 2021);
}

TEST_F(RealityTest, NewRowWithoutAWorkingYear)
{
    // The new row is made with 2016, which SipoRok still shows; Rok is then moved to 2015, as for
    // the working year "x" above.
    TH002.Rok = "";
    TFormR01 f;
    ASSERT_TRUE(f.NactiR001(true));
    EXPECT_EQ(TR001.Rok, 2015);   // the new row's 2016 follows the rule for another year
    EXPECT_EQ(TR001.SipoRok, 2016);
    EXPECT_EQ(TR001.RokV, 2015);
}

TEST(SipoObdobi, ClosingMovesThePeriodAndTheBatch)
{
    struct Pripad {
        parametryr::ObdobiSipo ted;
        bool posun;
        parametryr::ObdobiSipo po;
    };
    // Each period is month, year, batch. December moves to January of the next year and May to
    // June of the same one; without the shift only the batch grows, from 3 to 4.
    for (const Pripad& p : {Pripad{{12, 2024, 7}, true, {1, 2025, 8}}, Pripad{{5, 2024, 1}, true, {6, 2024, 2}},
                            Pripad{{12, 2024, 3}, false, {12, 2024, 4}}}) {
        const parametryr::ObdobiSipo n = parametryr::PoUzaverce(p.ted, p.posun);
        EXPECT_EQ(n.mes, p.po.mes) << p.ted.mes;
        EXPECT_EQ(n.rok, p.po.rok) << p.ted.mes;
        EXPECT_EQ(n.davka, p.po.davka) << p.ted.mes;
    }
}

// A closing that read the row before another workstation closed the period
// is refused and moves nothing a second time.
TEST_F(RealityTest, AClosingOfAPeriodClosedMeanwhileIsRefused)
{
    TFormR01 f;
    ASSERT_TRUE(f.NactiR001(true));
    proved(dm.DBReal, "update R001 set SipoMes = 12, SipoRok = 2024, SipoDavka = 5");
    ASSERT_TRUE(f.NactiR001(true));
    // The row as read before either closing. Both closings below get it, which makes the second
    // one work from an outdated state.
    const ParamRow precteno = f.DatR001;
    {
        // The inner block ends the first closing's runner and transaction before the second
        // closing opens its own.
        db::Transaction t(dm.DBReal);
        TProvadecUkonu p(t);
        ASSERT_TRUE(parametryr::UzaverkaSIPO(p, precteno, true).hotovo());
    }
    // Month, year and batch are packed into one number so that a single query checks all three:
    // 12/2024/5 becomes 1/2025/6, that is 1202506.
    EXPECT_EQ(cisloR("select SipoMes * 1000000 + SipoRok * 100 + SipoDavka from R001"), 1 * 1000000 + 2025 * 100 + 6);
    db::Transaction t(dm.DBReal);
    TProvadecUkonu p(t);
    const TVysledekUkonu v = parametryr::UzaverkaSIPO(p, precteno, true);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    // A second shift would have given 2202507.
    EXPECT_EQ(cisloR("select SipoMes * 1000000 + SipoRok * 100 + SipoDavka from R001"), 1 * 1000000 + 2025 * 100 + 6);
}

namespace {

// Each register table with its columns, types and lengths, as one text per table.
QStringList popisRegistru(db::Database& d)
{
    db::Transaction t(d);
    // The pattern takes R010 to R059 and RC01 to RC04, so the parameter table R001 stays out. The
    // ordering by position makes a moved column count as a difference. System names are padded
    // with blanks, hence the trims.
    db::Query q(t, QStringLiteral(
        "select trim(r.RDB$RELATION_NAME), trim(r.RDB$FIELD_NAME) || ':' || f.RDB$FIELD_TYPE || ':'"
        " || coalesce(f.RDB$FIELD_LENGTH, 0) || ':' || coalesce(f.RDB$FIELD_SCALE, 0) || ':'"
        " || coalesce(r.RDB$NULL_FLAG, 0)"
        " from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
        " where trim(r.RDB$RELATION_NAME) similar to 'R(0[1-5][0-9]|C0[1-4])'"
        " order by r.RDB$RELATION_NAME, r.RDB$FIELD_POSITION"));
    q.ExecQuery();
    QStringList popis;
    QString tabulka;
    for (; !q.Eof(); q.Next()) {
        // Rows arrive sorted by table, so a changed name starts the next table's text. The first
        // row starts one too, which gives last() below an entry to append to.
        if (q.field(0).AsString() != tabulka) {
            tabulka = q.field(0).AsString();
            popis << tabulka;
        }
        popis.last() += QStringLiteral(" ") + q.field(1).AsString();
    }
    return popis;
}

// These names must match what popisRegistru finds in a new database: the test compares the counts,
// and drops exactly these tables to imitate an older database.
const QStringList registry = {"R011", "R013", "R015", "R016", "R017", "R021", "R023", "R031", "R033", "R041",
                              "R042", "R045", "R051", "RC01", "RC02", "RC03", "RC04"};

} // namespace

// A real-estate database made when it held the parameters only gets the
// registers at its next connection, as a new one has them, and a second
// connection leaves them alone; a script that breaks off leaves nothing.
TEST_F(RealityTest, AnOlderDatabaseGetsTheRegistersOfANewOne)
{
    // Taken before anything is dropped; this is the pattern the upgraded database must match.
    const QStringList nova = popisRegistru(dm.DBReal);
    ASSERT_EQ(nova.size(), registry.size());
    const auto odeber = [&] {
        for (const QString& r : registry) proved(dm.DBReal, QStringLiteral("drop table ") + r);
    };
    odeber();
    // Month 4 differs from the default 1, so its survival shows that the upgrade leaves the
    // existing parameters alone.
    proved(dm.DBReal, "insert into R001 (Mes, Rok) values (4, 2024)");
    // The first round creates the registers; the second finds them there and must change nothing
    // and report nothing.
    for (int beh = 1; beh <= 2; ++beh) {
        inst.h02().UpgradeRealDB(dm.DBReal);
        EXPECT_EQ(popisRegistru(dm.DBReal).join(QLatin1Char('\n')).toStdString(), nova.join(QLatin1Char('\n')).toStdString()) << beh;
    }
    EXPECT_EQ(cisloR("select Mes from R001"), 4);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join(QLatin1Char('\n')).toStdString();

    odeber();
    // A table of the same name already there makes the upgrade break off at R045. Only this table
    // may remain afterwards, so registers created before the break have to disappear again.
    proved(dm.DBReal, "create table R045 (ID integer)");
    inst.h02().UpgradeRealDB(dm.DBReal);
    EXPECT_EQ(popisRegistru(dm.DBReal).size(), 1);
    EXPECT_FALSE(zpravy().isEmpty());
}

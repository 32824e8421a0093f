// Stock parameters (S001), the workstation's stock settings (S002) and the
// partner terms of a document.
#include "accounting/formu01.h"
#include "platform/db/query.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"
#include "stock/forms01.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "documents/ts003.h"
#include "support/castky.h"

namespace {

// Loads the stock parameters from a test database into the shared records TS001 and TS002 and
// checks what the load rules make of missing, out-of-range and overriding values. The database
// tests change rows with SQL through proved, call NactiS001 and then NactiS002, and compare the
// records, the tables and the collected messages. The order matters because NactiS002 also changes
// fields of TS001. Both records outlive a single test, so SetUp resets them after the base fixture
// is ready. The last two tests need no database: they expand warehouse lists and copy a partner
// terms record.
struct SkladTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
    }
};

using testsupport::kc;

// Whether the load rules of the stock parameters replace ZaokPC1 of the table's row.
bool nahradiZaokPC1(db::Database& d)
{
    // The row goes into a throwaway record under a read-only transaction, so asking the question
    // changes neither TS001 nor the table.
    db::Transaction t(d, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("SELECT * FROM S001"));
    q.ExecQuery();
    ParamRow radek;
    radek.read(q);
    TS001Rec r;
    return NaplnTS001(radek, r);
}

} // namespace

TEST_F(SkladTest, NewRowAndTheLoadRules)
{
    TFormS01 f;
    ASSERT_TRUE(f.NactiS001(true));
    EXPECT_TRUE(zpravy().isEmpty());
    EXPECT_EQ(cislo("select count(*) from S001"), 1);
    // A reference, so the checks after each later NactiS001 see the reloaded values.
    const TS001Rec& s = TS001;
    EXPECT_EQ(s.Rok, 2024);
    // The period is the year times 100 plus the month: 2024 * 100 + 1 = 202401. MES = 13 below
    // gives 202413, so the month part is not limited to 12.
    EXPECT_EQ(s.Obdobi, 202401);
    EXPECT_EQ(s.Datum0101, QDate(2024, 1, 1));
    EXPECT_EQ(s.Datum3112, QDate(2024, 12, 31));
    EXPECT_EQ(s.Sync, 3);
    EXPECT_EQ(s.ZaokPC0, Currency::fromInt(500));
    EXPECT_EQ(s.ZaokPC1, Currency::fromInt(10));
    EXPECT_EQ(s.ZaokPC2, Currency::fromInt(1));
    EXPECT_EQ(s.ProcPrir, Currency::fromInt(15));
    EXPECT_EQ(s.KomisProc, Currency::fromInt(30));
    EXPECT_EQ(s.ImplMJ.str(), QStringLiteral("ks"));
    EXPECT_EQ(s.TextInfo1.str(), QStringLiteral("INFO1"));
    EXPECT_EQ(s.TextInfoA.str(), QStringLiteral("INFOA"));
    EXPECT_EQ(s.ReklZpusVyr, QStringLiteral("Oprava,Výměna,Vrácení peněz"));
    EXPECT_EQ(s.KoefVOL, Currency::fromInt(1));
    EXPECT_EQ(s.S011_PocDnu, 360);
    EXPECT_EQ(s.TiskPKarPo, 2);
    EXPECT_EQ(s.TiskProdHo1, 1);
    EXPECT_EQ(s.CestaDok, QStringLiteral("/"));
    EXPECT_EQ(s.MinKcPar92, Currency());
    EXPECT_TRUE(s.PolRecPri.isEmpty());
    EXPECT_FALSE(nahradiZaokPC1(dm.pFIBDBData));

    proved("update S001 set ZAOKPC0 = 0, ZAOKPC1 = 0, PROCPRIR = 12, TISKPRODHO = 0, TISKPRODFA = 150,"
           " TRIDSKLAD = 3, KOEFMON = 0, CESTADOK = '/data/dok//', CESTACEN = 'C:\\cen\\',"
           " DATUM0101 = NULL, MINKCPAR92 = 10000.5, KURZCM = 25.5, MES = 13");
    // Has to be asked before the reload: NactiS001 writes the replaced 10 back to the table, and
    // after that there is no zero left to replace.
    EXPECT_TRUE(nahradiZaokPC1(dm.pFIBDBData));
    ASSERT_TRUE(f.NactiS001(true));
    EXPECT_EQ(s.ZaokPC0, Currency::fromInt(500));
    EXPECT_EQ(s.ZaokPC1, Currency::fromInt(10));
    // the replaced rounding of the second price level is stored back, the first is not
    EXPECT_EQ(cislo("select ZAOKPC1 from S001"), 10);
    EXPECT_EQ(cislo("select ZAOKPC0 from S001"), 0);
    EXPECT_EQ(s.ProcPrir, Currency::fromInt(12));
    EXPECT_EQ(s.TiskProdHo, 1);
    // A form number out of range falls back to 1 instead of being clamped to the nearest limit:
    // 150 ends as 1, just as 0 does for TiskProdHo.
    EXPECT_EQ(s.TiskProdFa, 1);
    EXPECT_EQ(s.TridSklad, 1);
    EXPECT_EQ(s.KoefMON, Currency::fromInt(1));
    // A path ends with exactly one forward slash: the doubled one shrinks to one, and in CestaCen
    // the closing backslash is exchanged while the inner one stays.
    EXPECT_EQ(s.CestaDok, QStringLiteral("/data/dok/"));
    EXPECT_EQ(s.CestaCen, QStringLiteral("C:\\cen/"));
    EXPECT_EQ(s.Datum0101, QDate(2024, 1, 1));
    EXPECT_EQ(s.MinKcPar92, kc("10000.5"));
    EXPECT_EQ(s.KurzCM, kc("25.5"));
    EXPECT_EQ(s.Obdobi, 202413);

    proved("update S001 set PROCPRIR = 12.5");
    ASSERT_TRUE(f.NactiS001(true));
    // Scale is the number of raw units in one whole, so a zero remainder means that 12.5 lost its
    // fraction. Whether it became 12 or 13 is left open here.
    EXPECT_EQ(s.ProcPrir.raw() % Currency::Scale, 0);   // whole percent
}

TEST_F(SkladTest, WorkstationRowAndItsOverrides)
{
    // Selects the workstation's row in S002 by its CU column, so it has to be set before
    // NactiS002.
    TH002.LanCisloPC = 2;
    TFormS01 f;
    // This first load makes sure the S001 row exists; on an empty table the update below would
    // change nothing.
    ASSERT_TRUE(f.NactiS001(true));
    proved("update S001 set TISKPRODFA = 5, TISKPRODDL = 7, S011_MISTNI = 2, PPKODPROD = 1, OBJPVNITRO = 0");
    // Both fields are filled before the load so that the checks can tell a field left alone
    // (NazevDO) from one that is cleared (KodZeme).
    TS002.NazevDO = "Odběratel";
    TS002.KodZeme = "CZ";
    ASSERT_TRUE(f.NactiS001(true));
    ASSERT_TRUE(f.NactiS002(true));
    EXPECT_EQ(cislo("select count(*) from S002 where CU = 2"), 1);
    const TS002Rec& s2 = TS002;
    const TS001Rec& s1 = TS001;
    EXPECT_EQ(s2.HledejPolF3, 1);
    EXPECT_FALSE(s2.VydejNul);
    EXPECT_EQ(s2.ProdDp.str(), QStringLiteral("56"));
    EXPECT_EQ(s2.PPBaud, 1200);
    EXPECT_EQ(s2.ParagonName, QStringLiteral("EPSON TM-T70 Receipt"));
    EXPECT_TRUE(s2.PPTEXT1.startsWith(QStringLiteral("     *** Děkujeme za váš nákup ***\r\n")));
    EXPECT_TRUE(s2.PPTEXT1.endsWith(QStringLiteral("\r\n.\r\n")));
    EXPECT_EQ(s2.NazevDO, QStringLiteral("Odběratel"));   // not the load's business
    EXPECT_TRUE(s2.KodZeme.isEmpty());                    // cleared at every load
    // A new workstation prints delivery notes and invoices with form 1 whatever S001 says.
    EXPECT_EQ(s1.TiskProdFa, 1);
    EXPECT_EQ(s1.TiskProdDL, 1);
    EXPECT_EQ(s1.PPKodProd, 1);            // null in S002: the firm's value stays
    EXPECT_EQ(s1.S011_Mistni, 1);          // an empty second warehouse list

    proved("update S002 set VYDEJNUL = 'A', SEZNAMSKLADU = '1,2,,', SEZNAMSKLADU2 = '1-3,7,',"
           " TISKPRODFA = 0, PPKODPROD = 12 where CU = 2");
    // S001 is read again first because the previous NactiS002 left its overrides in TS001. Without
    // this, TiskProdFa would still be 1 and the firm's 5 could not show through the 0 in S002.
    ASSERT_TRUE(f.NactiS001(true));
    ASSERT_TRUE(f.NactiS002(true));
    EXPECT_TRUE(s2.VydejNul);
    // Empty entries at the end are dropped: '1,2,,' becomes "1,2". The second list also has its
    // ranges expanded.
    EXPECT_EQ(s2.SeznamSkladu, QStringLiteral("1,2"));
    EXPECT_EQ(s2.SeznamSkladu2, QStringLiteral("1,2,3,7"));
    EXPECT_EQ(s1.TiskProdFa, 5);           // 0 in S002: the firm's form
    EXPECT_EQ(s1.PPKodProd, 12);
    // S001 has held 2 all along; it takes effect now that the second warehouse list is no longer
    // empty.
    EXPECT_EQ(s1.S011_Mistni, 2);
    EXPECT_TRUE(zpravy().isEmpty());
}

// The start-up reads a module's two parameter rows together: a row that
// cannot be written or read is reported by its own message and ends the
// program, and neither row is written nor taken; once the table is sound again
// both rows are there and loaded.
TEST_F(SkladTest, AModulesRowsLoadTogetherOrNotAtAll)
{
    TFormS01 s;
    TFormU01 u;
    TU001 = TU001Rec{};
    TU002 = TU002Rec{};
    struct Pripad {
        const char* tabulka;      // the table that refuses its new row
        const char* odmitnuti;
        const char* zprava;
        TModulForma* forma;
        const char* tabulky[2];   // the form's two tables
        std::function<int()> hodnota;   // a field of each record, not 0 once loaded
    };
    // Each check constraint refuses the row that the load tries to insert. A new S001 row starts
    // with month 1, for instance, so "MES > 5" rejects it.
    const Pripad pripady[] = {
        {"S001", "MES > 5", "Nelze otevřít tabulku nastavení modulu sklad (S001)", &s, {"S001", "S002"},
         [] { return TS001.Obdobi + int(TS002.HledejPolF3); }},
        {"S002", "CU > 5", "Nelze otevřít tabulku nastavení modulu sklad (S002)", &s, {"S001", "S002"},
         [] { return TS001.Obdobi + int(TS002.HledejPolF3); }},
        {"U001", "MES > 5", "Nelze otevřít tabulku nastavení modulu účetnictví (U001)", &u, {"U001", "U002"},
         [] { return TU001.Obdobi + int(TU002.FVTiskFa); }},
        {"U002", "CU > 5", "Nelze otevřít tabulku nastavení modulu účetnictví (U002)", &u, {"U001", "U002"},
         [] { return TU001.Obdobi + int(TU002.FVTiskFa); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        // Both tables are emptied so that the load has to insert new rows; an existing row would
        // simply be read and the constraint would never come into play.
        for (const char* t : p.tabulky) proved(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TU001 = TU001Rec{};
        TU002 = TU002Rec{};
        proved(QStringLiteral("alter table %1 add constraint %1_TEST check (%2)")
                   .arg(QLatin1String(p.tabulka), QLatin1String(p.odmitnuti)));
        EXPECT_FALSE(p.forma->NactiParametry());
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_TRUE(AplikaceKonci());
        // Covers the partner table too: when S002 refuses its row, the S001 row must not stay
        // behind either.
        for (const char* t : p.tabulky) EXPECT_EQ(cislo(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 0) << t;
        EXPECT_EQ(p.hodnota(), 0);
        proved(QStringLiteral("alter table %1 drop constraint %1_TEST").arg(QLatin1String(p.tabulka)));
        // The end request is withdrawn so that AplikaceKonci in the next case reports that case's
        // own failure and not this one.
        ZrusPozadavekKonce();
        odpovedi.clear();

        EXPECT_TRUE(p.forma->NactiParametry());
        EXPECT_TRUE(zpravy().isEmpty());
        for (const char* t : p.tabulky) EXPECT_EQ(cislo(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), 1) << t;
        EXPECT_GT(p.hodnota(), 0);
    }
}

TEST(Sklad, WarehouseRanges)
{
    struct Case { const char* in; const char* out; };
    // Two dots work like a hyphen, a trailing comma leaves no empty entry, and a range that runs
    // backwards, such as "7-5", yields nothing.
    const Case cases[] = {
        {"1-3,7", "1,2,3,7"}, {"1-3,7,", "1,2,3,7"}, {"5..7", "5,6,7"}, {"12", "12"}, {"", ""}, {"7-5", ""},
        {"0-3", "3"}, {"x-2", "1,2"}, {"2-3,x", "2,3,"},
    };
    for (const Case& k : cases) EXPECT_EQ(RozvinSeznamSkladu(QString::fromLatin1(k.in)), QString::fromLatin1(k.out)) << k.in;
    // A mistyped huge range is cut, not spun.
    EXPECT_EQ(RozvinSeznamSkladu(QStringLiteral("1-999999999")).count(QLatin1Char(',')), 9999);
}

// The name assigned has 50 characters and the field keeps the first 40. Changing Kurz in the copy
// to 24 must leave 25 in the source, so the two records share no state.
TEST(Sklad, PartnerTermsCopyWhole)
{
    TS003Rec a;
    a.NazevDO = QStringLiteral("Odběratel s velmi dlouhým názvem, který se nevejde");
    a.FUhrNazev = QStringLiteral("převodem");
    a.Kurz = Currency::fromInt(25);
    a.DPH1 = 12;
    TS003Rec b = a;
    b.Kurz = Currency::fromInt(24);
    EXPECT_EQ(a.NazevDO.size(), 40);
    EXPECT_EQ(b.NazevDO.str(), a.NazevDO.str());
    EXPECT_EQ(b.FUhrNazev, QStringLiteral("převodem"));
    EXPECT_EQ(a.Kurz, Currency::fromInt(25));
}

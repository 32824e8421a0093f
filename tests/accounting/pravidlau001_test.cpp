// The load rules of the accounting parameters: the year of the firm database,
// the VAT changes of 2012 and 2013, single-entry books and the workstation's
// own settings; the series helpers of the accounting books.
#include "platform/settings.h"
#include "platform/secrets.h"
#include "accounting/formu01.h"
#include "shared/records/tu001.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"

namespace {

// The global records are emptied after the base class has set up the firm database, so each test
// starts with blank records and a value found in one of them was put there by the test itself.
struct PravidlaU001Test : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TU001 = TU001Rec{};
        TU002 = TU002Rec{};
    }
    // Reads the first column of the first row in a transaction of its own, so it shows what is
    // stored in the table and not what the form or the global record holds. It doesn't check for
    // an empty result, so the query must return a row.
    QString text(const QString& sql)
    {
        db::Transaction t(dm.pFIBDBData);
        db::Query q(t, sql);
        q.ExecQuery();
        return q.field(0).AsString();
    }
};

} // namespace

TEST_F(PravidlaU001Test, EmptyTablesGiveTheDefaultRows)
{
    TFormU01 f;
    // The workstation's number must be set before the load, because the row made in U002 is stored
    // under it; the count with CU = 5 below relies on that.
    TH002.LanCisloPC = 5;
    ASSERT_TRUE(f.NactiParametry());
    EXPECT_EQ(cislo("select count(*) from U001"), 1);
    EXPECT_EQ(cislo("select ROK from U001"), 2024);
    EXPECT_EQ(text("select POMUCET from U001"), QStringLiteral("395000"));
    EXPECT_EQ(text("select FPUCET from U001"), QStringLiteral("321000"));
    EXPECT_EQ(text("select FVUCET from U001"), QStringLiteral("311000"));
    // the rate of the income-tax act from 2024
    EXPECT_EQ(cislo("select SAZBADP from U001"), 21);
    EXPECT_EQ(cislo("select count(*) from U002 where CU = 5"), 1);
    // The defaults must reach the global record as well as the row, as the rest of the accounting
    // code can read them from TU001 without another query.
    EXPECT_EQ(TU001.PomUcet.str(), QStringLiteral("395000"));
    EXPECT_EQ(TU001.FPUcet.str(), QStringLiteral("321000"));
    EXPECT_EQ(TU001.FVUcet.str(), QStringLiteral("311000"));
    EXPECT_EQ(TU001.Rok, 2024);
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(PravidlaU001Test, LoadRulesOfTheRow)
{
    // Each case gives the firm's year and the row as it stands before the load, then what the row
    // and the record must hold after it. The 2013 cases change one value at a time: with rates 15
    // and 20 only the 20 becomes 21, and with account 385020 alone only that becomes 385021. In
    // 2012 a reduced rate of 10 becomes 14, but 14 stays.
    const struct {
        const char* co;
        // The firm's year is text, so it can be something other than a number; the case "x" must
        // end with the year 2007.
        const char* rokFirmy;      // TH002.Rok
        int rokRadku;              // U001.ROK before the load
        const char* audph1;
        const char* audph2;
        const char* r1;            // FPUcetDPHR1
        const char* r2;            // FPUcetDPHR2
        // The firm's year wins over the year in the row: "2025" over 2024 gives 2025. The VAT
        // rules then go by the new year, so a 2012 row in a firm of 2013 gets the changes of 2013.
        int rok;                   // ROK after the load
        const char* audph1Po;
        const char* audph2Po;
        const char* r1Po;
        const char* r2Po;
    } pripady[] = {
        {"year rewritten", "2025", 2024, "15", "21", "385015", "385021", 2025, "15", "21", "385015", "385021"},
        {"year not a number", "x", 2024, "15", "21", "385015", "385021", 2007, "15", "21", "385015", "385021"},
        {"2012 reduced rate 10", "2012", 2012, "10", "20", "385014", "385020", 2012, "14", "20", "385014", "385020"},
        {"2013 from 14", "2013", 2013, "14", "20", "385014", "385020", 2013, "15", "21", "385015", "385021"},
        {"2013 only the standard 20", "2013", 2013, "15", "20", "385015", "385021", 2013, "15", "21", "385015", "385021"},
        {"2013 only the account R2", "2013", 2013, "15", "21", "385015", "385020", 2013, "15", "21", "385015", "385021"},
        {"rewritten to 2013 applies 2013", "2013", 2012, "14", "20", "385014", "385020", 2013, "15", "21", "385015", "385021"},
        {"2014 left alone", "2014", 2014, "14", "20", "385014", "385020", 2014, "14", "20", "385014", "385020"},
        {"2012 with 14 left alone", "2012", 2012, "14", "20", "385014", "385020", 2012, "14", "20", "385014", "385020"},
    };
    TFormU01 f;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // With the table empty, the first load makes a fresh default row, so no case inherits what
        // the previous one changed.
        proved("delete from U001");
        TH002.Rok = p.rokFirmy;
        ASSERT_TRUE(f.NactiU001(true));
        // There is no WHERE clause, because the load has just left exactly one row in U001. The
        // update turns it into the starting state of the case.
        proved("update U001 set ROK = :R, AUDPH1 = :A1, AUDPH2 = :A2, FPUCETDPHR1 = :R1, FPUCETDPHR2 = :R2",
               [&](db::Query& q) {
                   q.ParamByName("R").setInteger(p.rokRadku);
                   q.ParamByName("A1").setString(p.audph1);
                   q.ParamByName("A2").setString(p.audph2);
                   q.ParamByName("R1").setString(p.r1);
                   q.ParamByName("R2").setString(p.r2);
               });
        // This second load is the one being tested; the first only made the row.
        ASSERT_TRUE(f.NactiU001(true));
        // Stored in the row and in the record alike.
        EXPECT_EQ(cislo("select ROK from U001"), p.rok);
        EXPECT_EQ(text("select AUDPH1 from U001"), QLatin1String(p.audph1Po));
        EXPECT_EQ(text("select AUDPH2 from U001"), QLatin1String(p.audph2Po));
        EXPECT_EQ(text("select FPUCETDPHR1 from U001"), QLatin1String(p.r1Po));
        EXPECT_EQ(text("select FPUCETDPHR2 from U001"), QLatin1String(p.r2Po));
        EXPECT_EQ(TU001.Rok, p.rok);
        // The period is the year followed by a two-digit month, here the first: 2013 * 100 + 1 =
        // 201301. It must follow the rewritten year and not the one the row had before.
        EXPECT_EQ(TU001.Obdobi, p.rok * 100 + 1);
        EXPECT_EQ(TU001.AUDPH1.str(), QLatin1String(p.audph1Po));
        EXPECT_EQ(TU001.AUDPH2.str(), QLatin1String(p.audph2Po));
        EXPECT_EQ(TU001.FPUcetDPHR1.str(), QLatin1String(p.r1Po));
        EXPECT_EQ(TU001.FPUcetDPHR2.str(), QLatin1String(p.r2Po));
        // Loading an existing row must change it in place and not add a second one.
        EXPECT_EQ(cislo("select count(*) from U001"), 1);
    }
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(PravidlaU001Test, SingleEntryAndWorkstationOverrides)
{
    // Three layers meet here: the firm's row, the changes for single-entry books and the
    // workstation's row on top. In the third case single-entry books set all three posting
    // switches to 0, and the workstation's 2 then replaces the first, giving 2, 0, 0.
    const struct {
        const char* co;
        bool ju;
        // The text goes straight into the SET part of an update of U002. When it is empty the
        // update is skipped and the row stays as the load made it.
        const char* u002;       // the workstation's row
        // For these switches a workstation's 0 is a real value and replaces the firm's 1, as
        // FVUCTPOZAP = 0 shows. For the book numbers below, 0 means "not set" and the firm's book
        // stays.
        int fpUctPoZap, fvUctPoZap, pkUctPoZap;
        const char* pkZapisPol;
        const char* pkTiskPD;
        int fpKniha, fvKniha, pkKniha;
        const char* fvFUhr;
    } pripady[] = {
        {"double-entry, workstation empty", false, "", 1, 1, 1, "0", "3", 1, 1, 1, "F"},
        {"single-entry, row holds 1", true, "", 0, 0, 0, "2", "2", 1, 1, 1, "F"},
        {"single-entry, workstation posts", true, "FPUCTPOZAP = 2", 2, 0, 0, "2", "2", 1, 1, 1, "F"},
        {"workstation books and form", false, "FPKNIHA = 3, FVKNIHA = 4, PKKNIHA = 2, FVFUHR = 'H', FVUCTPOZAP = 0",
         1, 0, 1, "0", "3", 3, 4, 2, "H"},
        {"zero books and a blank form keep the firm's", false, "FPKNIHA = 0, FVKNIHA = 0, PKKNIHA = 0, FVFUHR = ' '",
         1, 1, 1, "0", "3", 1, 1, 1, "F"},
    };
    TFormU01 f;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        proved("delete from U001");
        proved("delete from U002");
        TH002.JU = false;   // the stored row is that of a double-entry firm
        ASSERT_TRUE(f.NactiU001(true));
        // The stored value is set to 3 so that the 2 expected for single-entry books can come only
        // from the load rule.
        proved("update U001 set PKTISKPD = '3'");
        ASSERT_TRUE(f.NactiU002(true));
        if (*p.u002) proved(QStringLiteral("update U002 set ") + QLatin1String(p.u002));
        // The kind of books changes only after both rows exist, so the loads below meet a row
        // written for double-entry books.
        TH002.JU = p.ju;
        // The firm's row is loaded first and the workstation's second, since both end up in TU001
        // and the workstation's values have to lie on top.
        ASSERT_TRUE(f.NactiU001(true));
        ASSERT_TRUE(f.NactiU002(true));
        EXPECT_EQ(TU001.FPUctPoZap, p.fpUctPoZap);
        EXPECT_EQ(TU001.FVUctPoZap, p.fvUctPoZap);
        EXPECT_EQ(TU001.PKUctPoZap, p.pkUctPoZap);
        EXPECT_EQ(TU001.PKZapisPol.str(), QLatin1String(p.pkZapisPol));
        EXPECT_EQ(TU001.PKTiskPD.str(), QLatin1String(p.pkTiskPD));
        EXPECT_EQ(TU001.FPKniha, p.fpKniha);
        EXPECT_EQ(TU001.FVKniha, p.fvKniha);
        EXPECT_EQ(TU001.PKKniha, p.pkKniha);
        EXPECT_EQ(TU001.FVFUhr.str(), QLatin1String(p.fvFUhr));
        // The row itself keeps the firm's values.
        EXPECT_EQ(cislo("select FPUCTPOZAP from U001"), 1);
    }
}

TEST_F(PravidlaU001Test, SeriesOfABookTheProgramMakes)
{
    TFormU01 f;
    // The starting value 7 is none of the results expected below, so the check proves that the
    // call has set it.
    uint8_t eb = 7;
    f.NastavCisRadu(QStringLiteral("UP"), QStringLiteral("Kniha upomínek"), 1, eb);
    // The result comes back in eb: 1 when the series was made, 0 when it was already there, 9 when
    // the call failed.
    EXPECT_EQ(eb, 1);
    db::Transaction t(dm.pFIBDBData);
    {
        // The inner block ends the query before its transaction is committed.
        db::Query q(t, QStringLiteral("select NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO, UCET, UZEL from H015 "
                                      "where TYPKNIHY = 'UP' and KOD = 1"));
        q.ExecQuery();
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.field(0).AsString(), QStringLiteral("Kniha upomínek"));
        // The range is built from the firm's year and four digits: 2024 gives 20240001 to
        // 20249999, and the current number starts at the lower end.
        EXPECT_EQ(q.field(1).AsInt64(), 20240001);
        EXPECT_EQ(q.field(2).AsInt64(), 20249999);
        EXPECT_EQ(q.field(3).AsInt64(), 20240001);
        EXPECT_EQ(q.field(4).AsString(), QStringLiteral("395000"));
        EXPECT_EQ(q.field(5).AsInteger(), 1);
    }
    t.commit();
    // An existing series stays as it is.
    proved("update H015 set AKTCISLO = 20240017 where TYPKNIHY = 'UP' and KOD = 1");
    // The new name must not replace the old series. If the current number fell back from 20240017
    // to 20240001, numbers already used would be given out again.
    f.NastavCisRadu(QStringLiteral("UP"), QStringLiteral("Jiný název"), 1, eb);
    EXPECT_EQ(eb, 0);
    EXPECT_EQ(cislo("select AKTCISLO from H015 where TYPKNIHY = 'UP' and KOD = 1"), 20240017);
    // A year that is no number: 1 to 9999.
    TH002.Rok = "xx";
    f.NastavCisRadu(QStringLiteral("UP"), QStringLiteral("Kniha upomínek"), 2, eb);
    EXPECT_EQ(eb, 1);
    EXPECT_EQ(cislo("select MINCISLO from H015 where TYPKNIHY = 'UP' and KOD = 2"), 1);
    EXPECT_EQ(cislo("select MAXCISLO from H015 where TYPKNIHY = 'UP' and KOD = 2"), 9999);
    // A failure is logged, not shown.
    f.NastavCisRadu(QStringLiteral("UPX-TOO-LONG-TYPE"), QStringLiteral("x"), 1, eb);
    EXPECT_EQ(eb, 9);
    EXPECT_EQ(cislo("select count(*) from H005 where ZMENA = 'TFormU01.NastavCisRadu'"), 1);
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(PravidlaU001Test, CashDocumentNumbers)
{
    // A CISVD of 0 marks a book without an expense series of its own, while the second book counts
    // receipts from 500 and expenses from 900.
    proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, CISPD, CISVD) values ('PP', 1, 'Pokladna', '211000', 100, 0)");
    proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, UCET, CISPD, CISVD) values ('PP', 2, 'Pokladna EUR', '211100', 500, 900)");
    TFormU01 f;
    db::Transaction t(dm.pFIBDBData);
    // Every call works through this one query and so in the test's own transaction; each call sees
    // the moves made before it, and one rollback undoes them all.
    db::Query q(t);
    QString ucet;
    // Without moving on, the same number every time.
    EXPECT_EQ(f.CisloPVdok(1, QStringLiteral("V"), ucet, false, q), 100);
    EXPECT_EQ(f.CisloPVdok(1, QStringLiteral("V"), ucet, false, q), 100);
    EXPECT_EQ(ucet, QStringLiteral("211000"));
    // A book without an expense series numbers expenses from the receipts and moves them on.
    EXPECT_EQ(f.CisloPVdok(1, QStringLiteral("V"), ucet, true, q), 100);
    // The expense above took 100 and moved the shared counter to 101, which this receipt now gets;
    // the next look therefore finds 102.
    EXPECT_EQ(f.CisloPVdok(1, QStringLiteral("P"), ucet, true, q), 101);
    EXPECT_EQ(f.CisloPVdok(1, QStringLiteral("P"), ucet, false, q), 102);
    // Separate series.
    EXPECT_EQ(f.CisloPVdok(2, QStringLiteral("V"), ucet, true, q), 900);
    // The expense just taken moved only its own counter to 901, so receipts still begin at 500.
    EXPECT_EQ(f.CisloPVdok(2, QStringLiteral("P"), ucet, true, q), 500);
    EXPECT_EQ(f.CisloPVdok(2, QStringLiteral("V"), ucet, false, q), 901);
    EXPECT_EQ(ucet, QStringLiteral("211100"));
    // Nothing is committed: the caller's rollback undoes the moves.
    t.rollback();
    // The counter reads 100 again although the calls had moved it to 102.
    EXPECT_EQ(cislo("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1"), 100);
}

TEST_F(PravidlaU001Test, EetPasswordLivesInTheSecretsStoreOnly)
{
    TFormU01 f;
    // Both numbers are part of the name the password is stored under, here EET_Heslo_F7_PC2, so
    // they are set before anything is loaded.
    TH002.LanCisloPC = 2;
    TH002.CisloFirmy = 7;
    ASSERT_TRUE(f.NactiU002(true));
    proved("update U002 set EET_HESLO = 'tajne-heslo' where CU = 2");
    // A password found in the row is moved to the secrets store by the load, and the column is set
    // to null.
    ASSERT_TRUE(f.NactiU002(true));
    EXPECT_EQ(cislo("select count(*) from U002 where EET_HESLO is not null"), 0);
    EXPECT_EQ(VratHesloEET(2), QStringLiteral("tajne-heslo"));
    // The store keeps it sealed, not in clear.
    const QString ulozeno = settings::read(QStringLiteral("\\Software\\Korvantis\\Secrets"), QStringLiteral("EET_Heslo_F7_PC2")).toString();
    EXPECT_FALSE(ulozeno.isEmpty());
    EXPECT_FALSE(ulozeno.contains(QStringLiteral("tajne-heslo")));
    EXPECT_TRUE(secrets::isSealed(ulozeno));
    // Another workstation or firm does not see it.
    EXPECT_TRUE(VratHesloEET(3).isEmpty());
    TH002.CisloFirmy = 8;
    EXPECT_TRUE(VratHesloEET(2).isEmpty());
    TH002.CisloFirmy = 7;
    UlozHesloEET(2, QString());
    EXPECT_TRUE(VratHesloEET(2).isEmpty());
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(PravidlaU001Test, EditedRowsAreWrittenAndRefusedWritesReported)
{
    TFormU01 f;
    ASSERT_TRUE(f.NactiParametry());
    f.DatU001().set(QStringLiteral("POMUCET"), QStringLiteral("395100"));
    // The amount is given in its raw units, so it can be compared exactly and no rounding comes
    // into it.
    f.DatU001().set(QStringLiteral("BAPOHPREPL"), Currency::fromRaw(12345));
    f.DatU001().set(QStringLiteral("FVTEXT"), QStringLiteral("Děkujeme za nákup."));
    // The edits wait in the form's row until this call, which writes them and also brings TU001 up
    // to date.
    ASSERT_TRUE(f.ZapisU001());
    EXPECT_EQ(TU001.PomUcet.str(), QStringLiteral("395100"));
    EXPECT_EQ(TU001.BaPohPrepl, Currency::fromRaw(12345));
    EXPECT_EQ(TU001.FVText, QStringLiteral("Děkujeme za nákup."));
    EXPECT_EQ(cislo("select count(*) from U001 where POMUCET = '395100'"), 1);

    f.DatU002().set(QStringLiteral("FVKNIHA"), 3);
    f.DatU002().set(QStringLiteral("EET_HESLO"), QStringLiteral("heslo-certifikatu"));
    // Saving the workstation's row does the same as loading it: the book number goes over the
    // firm's in TU001, and the password leaves the row for the secrets store.
    ASSERT_TRUE(f.ZapisU002());
    EXPECT_EQ(TU001.FVKniha, 3);
    EXPECT_EQ(cislo("select count(*) from U002 where EET_HESLO is not null"), 0);
    EXPECT_EQ(VratHesloEET(TH002.LanCisloPC), QStringLiteral("heslo-certifikatu"));
    UlozHesloEET(TH002.LanCisloPC, QString());

    // The database refuses the value: a message, the change log, and the record as the database holds it.
    proved("alter table U001 add constraint U001_TEST check (POMUCET <> '999999')");
    f.DatU001().set(QStringLiteral("POMUCET"), QStringLiteral("999999"));
    EXPECT_FALSE(f.ZapisU001());
    ASSERT_EQ(zpravy().size(), 1);
    EXPECT_EQ(zpravy()[0], QStringLiteral("Nastavení modulu účetnictví (U001) se nepodařilo uložit !"));
    EXPECT_EQ(cislo("select count(*) from H005 where ZMENA = 'TFormU01.ZapisU001'"), 1);
    // After a refused write both the record and the form's row return to the last stored value,
    // 395100, so the refused 999999 is not left on either side.
    EXPECT_EQ(TU001.PomUcet.str(), QStringLiteral("395100"));
    EXPECT_EQ(f.DatU001().text(QStringLiteral("POMUCET")), QStringLiteral("395100"));
    // With the constraint gone, the next refusal can come only from the row that is no longer
    // found.
    proved("alter table U001 drop constraint U001_TEST");

    // The row's month moved on meanwhile (another workstation's monthly closing): the
    // save finds no row to write and says so instead of reporting success.
    proved("update U001 set MES = MES + 1");
    f.DatU001().set(QStringLiteral("POMUCET"), QStringLiteral("395200"));
    EXPECT_FALSE(f.ZapisU001());
    // The list keeps the messages of the whole test, so the second refusal is at index 1.
    ASSERT_EQ(zpravy().size(), 2);
    EXPECT_EQ(zpravy()[1], QStringLiteral("Nastavení modulu účetnictví (U001) se nepodařilo uložit !"));
    EXPECT_EQ(cislo("select count(*) from U001 where POMUCET = '395200'"), 0);
}

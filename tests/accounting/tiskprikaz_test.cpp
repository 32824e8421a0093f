// Payment orders, a customer's unpaid invoices and the parcel dispatch list:
// the rows chosen by bound values, the template's lines, the not-found
// messages. The invoice table comes with its book; the test makes the
// columns these prints read. The payment orders are the template's.
#include "accounting/formu01.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

namespace {

// Stands in for the report runner: it copies what the form hands over instead of printing. Both
// lists grow by one entry per call, so their sizes count the prints and the same index means the
// same run.
struct Zaznam2 : SpoustecSestav {
    QList<QStringList> parametry;
    QList<QStringList> radky;   // the first column's values per run
    void TiskSestavy(TiskovaUloha& u, int) override
    {
        parametry << u.parametry;
        // The rows become strings during the call, since the form's print transaction is expected
        // to be over once the print returns.
        QStringList r;
        for (u.radky->First(); !u.radky->Eof(); u.radky->Next())
            r << u.radky->field(0).AsString() + QLatin1Char('/') + u.radky->FieldByName(QStringLiteral("CISLO")).AsString();
        radky << r;
    }
};

struct Zaznam3 : SpoustecSestav {
    QList<QStringList> parametry;
    QList<QStringList> faktury;
    void TiskSestavy(TiskovaUloha& u, int) override
    {
        parametry << u.parametry;
        QStringList r;
        for (u.radky->First(); !u.radky->Eof(); u.radky->Next()) r << u.radky->FieldByName(QStringLiteral("FAKTURA")).AsString();
        faktury << r;
    }
};

struct TiskDokladuTest : firmatest::FirmaTest {
    // Set in the constructor, so it already holds when SetUp calls the base SetUp.
    TiskDokladuTest() { sSystemem = true; }
    void SetUp() override
    {
        FirmaTest::SetUp();
        // Each string supplies two values at once: "1, 25" becomes (1, 25, 'CZK') in H055 and (1,
        // 25, 1, 100) in H056, so an order has one line and gives one printed row.
        for (const char* r : {"1, 25", "12, 1234", "1, 26"}) {
            proved(QStringLiteral("insert into H055 (KOD, CISLO, MENA) values (%1, 'CZK')").arg(QLatin1String(r)));
            proved(QStringLiteral("insert into H056 (KOD, CISLO, RADEK, CASTKA) values (%1, 1, 100)").arg(QLatin1String(r)));
        }
        // the narrow invoice table of this test in place of the template's
        proved("drop trigger H073_AIUD1");   // the payments' trigger writes into the template's H023
        proved("drop table H023");
        // The column order is binding: the invoices below are inserted without a column list, so
        // their 23 values land by position.
        proved("create table H023 (FAKTURA bigint, NAZEV varchar(40), NAZEV1 varchar(40), NAZEV2 varchar(40),"
               " ULICE varchar(40), MISTO varchar(40), PSC varchar(6), ZEME varchar(3), TEL1 varchar(20), ZPUSDOPR varchar(4),"
               " KU1 smallint, DATVYST date, DATSPLAT date, DATDPH date, FORMAUHR char(1), ZNAK char(1),"
               " FAKTCELK numeric(18,4), MENA varchar(3), KCCELC numeric(18,4), KRCM numeric(18,4), KCZAPL numeric(18,4),"
               " DATZAPL date, CMZAPL numeric(18,4))");
        // 202 is paid in full (50 of 50), 203 in part (10 of 70), 204 has the payment form H, and
        // 201 falls due last.
        const char* faktury[] = {
            "(201, 'Alfa', '', '', '', '', '', '', '', '', 1, '2024-02-01', '2024-03-01', '2024-02-01', 'P', '', 100, 'CZK', 100, 0, 0, null, 0)",
            "(202, 'Alfa', '', '', '', '', '', '', '', '', 1, '2024-01-05', '2024-02-05', '2024-01-05', 'P', '', 50, 'CZK', 50, 0, 50, null, 0)",
            "(203, 'Alfa', '', '', '', '', '', '', '', '', 1, '2024-01-07', '2024-01-20', '2024-01-07', 'P', '', 70, 'CZK', 70, 0, 10, null, 0)",
            "(204, 'Gama', '', '', '', '', '', '', '', '', 1, '2024-01-07', '2024-01-20', '2024-01-07', 'H', '', 70, 'CZK', 70, 0, 0, null, 0)",
            "(205, 'Alfa', '', '', '', '', '', '', '777 111 222', 'PPL', 1, '2024-01-07', '2024-01-20', '2024-01-07', 'P', '', 70, 'CZK', 70, 0, 0, null, 0)",
        };
        for (const char* f : faktury) proved(QStringLiteral("insert into H023 values ") + QLatin1String(f));
        proved("insert into H031 (CISLO, NAZEV, TELEFON1) values (1, 'Alfa', '555 000 111')");
        // The account number is stored with a blank at each end; the dispatch list must show it
        // without them.
        proved("insert into HC03 (KOD, CISLOUCTU, SMER) values (1, ' 19-2000145399 ', '0800')");
    }
};

} // namespace

TEST_F(TiskDokladuTest, PaymentOrdersByBookAndNumber)
{
    TFormU01 f;
    Zaznam2 z;
    f.NastavStrojSestav(&z);
    // With an empty list the book and number arguments choose the order, here 1/26 and not its
    // neighbour 1/25.
    f.TiskPrikaz(QStringLiteral("TPRIKAZ1"), 1, 26, 21, {});
    // With a list its entries choose instead, each written as book++number; orders of two books
    // share one run.
    f.TiskPrikaz(QStringLiteral("TPRIKAZ1"), 1, 0, 21, {QStringLiteral("1++25"), QStringLiteral("12++1234")});
    ASSERT_EQ(z.radky.size(), 2);
    EXPECT_EQ(z.radky[0].size(), 1);
    EXPECT_EQ(z.radky[1].size(), 2);
    EXPECT_EQ(z.parametry[0].value(0), QStringLiteral("TPRIKAZ1"));
    EXPECT_EQ(z.parametry[0].value(5), TH002.ICO.str());
    EXPECT_TRUE(zpravy().isEmpty());
    // Neither list leads to an order: the empty one falls back to 1/99, which does not exist, and
    // the other entry is no plain book++number pair. The message names the arguments in both
    // cases.
    for (const QStringList& sezn : {QStringList{}, QStringList{QStringLiteral("1++25') or (1=1")}}) {
        odpovedi.clear();
        f.TiskPrikaz(QStringLiteral("TPRIKAZ1"), 1, 99, 21, sezn);
        EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Příkaz číslo 1-99 nenalezen !")});
    }
    // Still the two runs from above: a print without an order does not reach the runner, and its
    // transaction is closed as well.
    EXPECT_EQ(z.radky.size(), 2);
    EXPECT_FALSE(f.TransTisk->active());
}

TEST_F(TiskDokladuTest, UnpaidInvoicesOfACustomer)
{
    TFormU01 f;
    Zaznam3 z;
    f.NastavStrojSestav(&z);
    // Of Alfa's four invoices 202 drops out. 203 and 205 are both due on 20 January, 201 on 1
    // March.
    f.TiskSaldo1(QStringLiteral("Alfa"), QStringLiteral("CZK"), 21);
    ASSERT_EQ(z.faktury.size(), 1);
    // Unpaid only, by due date.
    EXPECT_EQ(z.faktury[0], QStringList({"203", "205", "201"}));
    EXPECT_EQ(z.parametry[0].value(0), QStringLiteral("TKNPOH11"));
    EXPECT_EQ(z.parametry[0].value(2), QStringLiteral("Neuhrazené faktury"));
    // All invoices here are in CZK, yet asking for EUR still makes a run, with another template.
    f.TiskSaldo1(QStringLiteral("Alfa"), QStringLiteral("EUR"), 21);
    EXPECT_EQ(z.parametry[1].value(0), QStringLiteral("TKNPOH13"));
    // Cash invoices do not count.
    f.TiskSaldo1(QStringLiteral("Gama"), QString(), 21);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Zákazník nemá neuhrazené faktury !")});
    EXPECT_EQ(z.faktury.size(), 2);
}

TEST_F(TiskDokladuTest, DispatchListOfParcels)
{
    TFormU01 f;
    Zaznam3 z;
    f.NastavStrojSestav(&z);
    // Passed as 205, 201, the numbers come back ascending. 201 has an empty ZPUSDOPR and is listed
    // all the same.
    f.TiskPruvSeznamZ({QStringLiteral("205"), QStringLiteral("201")}, 21);
    ASSERT_EQ(z.faktury.size(), 1);
    EXPECT_EQ(z.faktury[0], QStringList({"201", "205"}));
    EXPECT_EQ(z.parametry[0].value(0), QStringLiteral("TSKPPL11"));
    EXPECT_EQ(z.parametry[0].value(7), QStringLiteral("19-2000145399/0800"));
    EXPECT_EQ(z.parametry[0].value(8), QStringLiteral("Průvodní seznam balíků"));
    // An empty list or a list that is not numbers prints nothing.
    for (const QStringList& s : {QStringList{}, QStringList{QStringLiteral("201 or 1=1")}}) {
        odpovedi.clear();
        f.TiskPruvSeznamZ(s, 21);
        EXPECT_EQ(zpravy().size(), 1);
    }
    EXPECT_EQ(z.faktury.size(), 1);
}

TEST_F(TiskDokladuTest, BankStatement)
{
    // the statement tables are the template's
    proved("insert into H043 (KNIHA, VYPIS, CU) values (1, 7, 0)");
    // Statement 7 gets two lines; the line of statement 8 in the same book must stay out of the
    // count.
    proved("insert into H044 (KNIHA, VYPIS, RADEK, OBRAT) values (1, 7, 1, 100)");
    proved("insert into H044 (KNIHA, VYPIS, RADEK, OBRAT) values (1, 7, 2, -40)");
    proved("insert into H044 (KNIHA, VYPIS, RADEK, OBRAT) values (1, 8, 1, 5)");
    TFormU01 f;
    struct Pocet : SpoustecSestav {
        QList<int> radku;
        QStringList sablony;
        void TiskSestavy(TiskovaUloha& u, int) override
        {
            radku << u.radky->RecordCount();
            sablony << u.parametry.value(0);
        }
    } p;
    f.NastavStrojSestav(&p);
    f.TiskVypis(1, 7, 21);
    EXPECT_EQ(p.radku, QList<int>({2}));
    EXPECT_EQ(p.sablony, QStringList({"TBANKA01"}));
    f.TiskVypis(1, 9, 21);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Výpis 1-9 nenalezen !")});
    EXPECT_FALSE(f.TransTisk->active());
}

TEST(NastavStrZakTest, ColumnsOfTheInvoiceLineGrids)
{
    // No fixture resets these global records, so the test starts from defaults and restores them
    // at the end; EXPECT lets the body reach that reset even when a check fails.
    TU001 = TU001Rec{};
    TH002 = TH002Rec{};
    TU001.FPStred = QStringLiteral("2");
    TU001.FVStred = QStringLiteral("1");
    TU001.FVZapisSlevy = 1;
    TU001.FVZapisDP = 1;
    TH002.PlatceDPH = QStringLiteral("A");
    // Without cached centre lists (no firm database) the analytic columns stay hidden.
    EXPECT_FALSE(TFormU01::NastavStrZak(12, QStringLiteral("STRED")));
    EXPECT_FALSE(TFormU01::NastavStrZak(13, QStringLiteral("zakazka")));
    EXPECT_FALSE(TFormU01::NastavStrZak(13, QStringLiteral("DP")));
    TH002.JU = true;
    // FVZapisDP alone did not show DP; with JU set too it appears for 13, but not for 12.
    EXPECT_TRUE(TFormU01::NastavStrZak(13, QStringLiteral("DP")));
    EXPECT_FALSE(TFormU01::NastavStrZak(12, QStringLiteral("DP")));
    EXPECT_TRUE(TFormU01::NastavStrZak(13, QStringLiteral("PROC")));
    EXPECT_FALSE(TFormU01::NastavStrZak(12, QStringLiteral("DCENA")));
    EXPECT_TRUE(TFormU01::NastavStrZak(13, QStringLiteral("KCDPH")));
    TH002.PlatceDPH = QStringLiteral("N");
    EXPECT_FALSE(TFormU01::NastavStrZak(12, QStringLiteral("TYPDPH")));
    EXPECT_TRUE(TFormU01::NastavStrZak(13, QStringLiteral("TEXT")));
    TU001 = TU001Rec{};
    TH002 = TH002Rec{};
}

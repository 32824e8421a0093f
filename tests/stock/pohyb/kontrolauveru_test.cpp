// The customer's credit limit: the warning text by the limit, the unpaid
// invoices and the delivery notes, in CZK and in the document's currency;
// and the write's refusal, which reads the limit and the debts from the
// firm database as they stand, not as the document's terms remember them.
#include <gtest/gtest.h>
#include "documents/ts003.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/kontrolauveru.h"
#include "stock/pohyb/tlacitkapohybu.h"
#include "support/castky.h"

namespace kontrolauveru_test {

using namespace stock::pohyb;
using testsupport::kc;

// Decodes the literal as UTF-8, so the Czech accents in expected texts and SQL survive. The plain
// codes elsewhere contain ASCII alone and go through fromLatin1 or QStringLiteral.
QString u8(const char* t) { return QString::fromUtf8(t); }

// The comparison is strict: a debt plus delivery notes equal to the limit passes, one haléř more
// does not. A limit of zero or less switches the check off instead of refusing everything.
TEST(KontrolaUveru, WarnsOnlyWhenTheLimitIsBelowTheDebtAndTheDeliveryNotes)
{
    struct Pripad {
        const char* limit;
        const char* dluh;
        const char* listy;
        bool varuje;
    };
    const Pripad pripady[] = {
        {"10000", "8000", "2500", true},     // 10 000 < 10 500
        {"10000", "8000", "2000", false},    // exactly at the limit
        {"0", "8000", "2500", false},        // no limit set
        {"-1", "8000", "2500", false},       // nonsense limit: none
        {"10000", "0", "10000.01", true},    // delivery notes alone
        {"999999999", "-5", "0", false},     // a credit note leaves a negative debt
    };
    for (const Pripad& p : pripady) {
        // The fourth amount stays zero in every row, so the outcome rests on the limit, the debt
        // and the delivery notes alone.
        const UverPartnera u{QStringLiteral("CZK"), kc(p.limit), kc(p.dluh), Currency(), kc(p.listy)};
        EXPECT_EQ(PrekrocenUver(u), p.varuje) << p.limit << " " << p.dluh << " " << p.listy;
        // The predicate and the text must agree: the message is empty exactly where PrekrocenUver
        // returns false, so a caller can use the empty string as "no warning".
        EXPECT_EQ(!ZpravaUveru(u, true).isEmpty(), p.varuje) << p.limit << " " << p.dluh << " " << p.listy;
    }
}

TEST(KontrolaUveru, TheMessageNamesTheCurrencyAndTheAmountsAndSaysWhenTheSaleIsNotPossible)
{
    const UverPartnera u{QStringLiteral("CZK"), kc("10000"), kc("8000"), kc("1500"), kc("2500")};
    const QString z = ZpravaUveru(u, true);
    // The message separates its lines with a bare carriage return, not a line feed. The size is
    // asserted before the lines are indexed, because reading past the end of the list would stop
    // the whole run.
    const QStringList radky = z.split(QLatin1Char('\r'));
    ASSERT_EQ(radky.size(), 6) << z.toStdString();
    EXPECT_EQ(radky[0], u8("POZOR ! Překročen odběratelský úvěr CZK !"));
    EXPECT_TRUE(radky[1].startsWith(u8("Stanovena max výše úvěru: ")));
    // The caption is 26 characters long with its trailing space, so mid(26) leaves the amount
    // column, which has a fixed width of 15. A reworded caption shifts this offset.
    EXPECT_EQ(radky[1].mid(26).size(), 15);
    // Both the no-break and the ordinary space are removed, so the check holds whichever of them
    // groups the thousands or pads the column.
    EXPECT_EQ(radky[1].mid(26).trimmed().remove(QChar(0xA0)).remove(QLatin1Char(' ')), QStringLiteral("10000,00"));
    EXPECT_TRUE(radky[2].startsWith(u8("Skutečný současný stav dluhu je : ")));
    EXPECT_TRUE(radky[3].startsWith(u8("Celkový stav dluhu po splatnosti: ")));
    EXPECT_TRUE(radky[4].startsWith(u8("Odebrané zboží na dodací listy  : ")));
    EXPECT_EQ(radky[5], u8("Překročen odběratelský úvěr !"));
    // The second argument says whether the sale may go on. With true the last line ends after the
    // warning, with false the sentence refusing the sale is appended to that same line.
    EXPECT_TRUE(ZpravaUveru(u, false).endsWith(u8("Překročen odběratelský úvěr ! Není možný prodej !")));
}

TEST(KontrolaUveru, AForeignCurrencyDocumentIsCheckedOnItsCurrencyLimitFirstThenOnTheCzkOne)
{
    // The terms hold two independent sets of limit, debt and delivery notes, the Kc fields and the
    // CM fields. In CZK the sum is 10 500 against 10 000, so the CZK limit stays exceeded through
    // the whole table and only the currency side varies.
    TS003Rec s;
    s.ZalohaKc = kc("10000");
    s.KcNezapl = kc("8000");
    s.KcDodListy = kc("2500");
    s.ZalohaCM = kc("400");
    s.CMNezapl = kc("300");
    s.CMDodListy = kc("50");
    struct Pripad {
        const char* mena;
        const char* cmListy;
        const char* ocekavanaMena;   // empty: silent
    };
    const Pripad pripady[] = {
        {"EUR", "150", "EUR"},   // 400 < 450: the currency's limit
        {"EUR", "50", "CZK"},    // currency within its limit: the CZK limit still applies
        {"CZK", "150", "CZK"},   // a CZK document never looks at the currency limit
        {"", "150", ""},         // no currency on the document: CZK limit, currency rows named by it
    };
    for (const Pripad& p : pripady) {
        // Replaces the 50 set above for each row. With 150 the currency sum is 300 + 150 = 450
        // against 400; with 50 it is 350 and the choice falls through to CZK.
        s.CMDodListy = kc(p.cmListy);
        const UverPartnera u = UverDokladu(s, QString::fromLatin1(p.mena));
        const QString z = KontrolaUveruPodminek(s, QString::fromLatin1(p.mena), true);
        if (*p.ocekavanaMena) {
            // The currency picked by UverDokladu and the one named in the warning are checked
            // separately, since the two calls take the same terms and have to reach the same
            // choice.
            EXPECT_EQ(u.mena, QString::fromLatin1(p.ocekavanaMena)) << p.mena << " " << p.cmListy;
            EXPECT_TRUE(z.startsWith(u8("POZOR ! Překročen odběratelský úvěr ") + QString::fromLatin1(p.ocekavanaMena)))
                << z.toStdString();
        }
    }
    // Without the CZK overrun nothing is said in CZK.
    s.KcDodListy = kc("1000");
    // Both sides are now within their limits: 8 000 + 1 000 against 10 000 in CZK, and 300 + 50
    // against 400 in the currency.
    s.CMDodListy = kc("50");
    EXPECT_TRUE(KontrolaUveruPodminek(s, QStringLiteral("EUR"), true).isEmpty());
    EXPECT_TRUE(KontrolaUveruPodminek(s, QStringLiteral("CZK"), true).isEmpty());
}

// Codes 60 and 63 are exempt only while the first argument, the cash sale, is true. The same 63
// outside a cash sale is still checked, and so is 56 within one.
TEST(KontrolaUveru, TheIssueDeskOfTheCashSaleIsLeftOut)
{
    EXPECT_TRUE(KontrolaUveruPlati(false, QStringLiteral("63")));
    EXPECT_TRUE(KontrolaUveruPlati(true, QStringLiteral("56")));
    EXPECT_FALSE(KontrolaUveruPlati(true, QStringLiteral("60")));
    EXPECT_FALSE(KontrolaUveruPlati(true, QStringLiteral("63")));
}

// Gives each test a partner whose stored debts exceed the limit by 500: 8 000 unpaid plus 2 500 on
// delivery notes against 10 000. Tests change one condition at a time from that state.
class OdmitnutiUveruTest : public firmatest::FirmaTest {
protected:
    StavPohybu s;

    void SetUp() override
    {
        FirmaTest::SetUp();
        // TS001 and TS002 live outside the fixture, so they are reset here; otherwise a setting
        // such as KontrUver or ProdDp would carry over into the next test.
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        // The document finds this row by NAZEV, which has to equal NazevDO below. ZALOHACM is 0,
        // which means no limit in a foreign currency.
        proved(u8("insert into H031 (CISLO, NAZEV, NAZEV1, ZALOHAKC, ZALOHACM) values (1, 'Odběratel', 'Odběratel s.r.o.', 10000, 0)"));
        // An invoice of 8 000 unpaid, one paid, one paid in cash (never counted).
        proved(u8("insert into H023 (FAKTURA, NAZEV, FORMAUHR, DATVYST, DATSPLAT, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL)"
                  " values (1, 'Odběratel', 'P', '2024-01-10', '2024-01-24', 1, 8000, 8000, 0, 0)"));
        proved(u8("insert into H023 (FAKTURA, NAZEV, FORMAUHR, DATVYST, DATSPLAT, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL)"
                  " values (2, 'Odběratel', 'P', '2024-01-10', '2024-01-24', 1, 5000, 5000, 0, 5000)"));
        proved(u8("insert into H023 (FAKTURA, NAZEV, FORMAUHR, DATVYST, DATSPLAT, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL)"
                  " values (3, 'Odběratel', 'H', '2024-01-10', '2024-01-24', 1, 9000, 9000, 0, 0)"));
        // BF '1' makes the note count towards the limit, '0' takes it out. Were the second note
        // counted as well, the sum would be 3 200 and not the 2 500 the tests expect.
        dodaciList(101, "2500", "1");
        dodaciList(102, "700", "0");   // invoiced already
        s.S003.Typ = "PR";
        s.S003.NazevDO = u8("Odběratel");
        // Stale values the document remembers from the partner's entry.
        s.S003.ZalohaKc = kc("99999999");
        // Judged by these remembered values the sale would pass, with no debt against 99 999 999.
        // A refusal can therefore only come from the values read from the database.
        s.S003.KcNezapl = Currency();
    }

    // Adds a sales delivery note at rate 1, so the same amount serves as both FAKTCELK and KCCELC;
    // the named parameter K stands twice in the statement and is bound once.
    void dodaciList(int doklad, const char* castka, const char* bf)
    {
        proved(u8("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, KURZ, FAKTCELK, KCCELC, BS, BF)"
                  " values (:D, '52', 'PR', '2024-02-01', 'Odběratel', 1, :K, :K, 'N', :BF)"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("D")).setInteger(doklad);
                   q.ParamByName(QStringLiteral("K")).setCurrency(kc(castka));
                   q.ParamByName(QStringLiteral("BF")).setString(QString::fromLatin1(bf));
               });
    }
};

TEST_F(OdmitnutiUveruTest, TheWriteRefusesASaleOverTheLimitReadAfreshWhenTheFirmAllowsNone)
{
    TS001.KontrUver = 0;
    const QString z = OdmitnutiUveru(s, QStringLiteral("CZK"));
    EXPECT_TRUE(z.startsWith(u8("POZOR ! Překročen odběratelský úvěr CZK !"))) << z.toStdString();
    EXPECT_TRUE(z.endsWith(u8(" Není možný prodej !")));
    // The call also writes what it read back into the document's terms, replacing the stale
    // figures. The invoice is past its due date, so the whole 8 000 appears as overdue too.
    EXPECT_EQ(s.S003.ZalohaKc, kc("10000"));
    EXPECT_EQ(s.S003.KcNezapl, kc("8000"));
    EXPECT_EQ(s.S003.KcDodListy, kc("2500"));
    EXPECT_EQ(s.S003.KcPoSplat, kc("8000"));

    // The delivery note invoiced meanwhile: 8 000 + 0 is within the limit.
    proved(QStringLiteral("update S021 set BF = '0' where DOKLAD = 101"));
    // The same document is passed again with the terms refreshed by the first call. An empty
    // answer shows that the delivery notes are read anew on each call.
    EXPECT_TRUE(OdmitnutiUveru(s, QStringLiteral("CZK")).isEmpty());
}

// The partner stays over the limit throughout, so each empty answer is owed to the one condition
// just changed. Each setting is put back before the next is tried, or it would hide the result of
// the following step.
TEST_F(OdmitnutiUveruTest, NothingIsRefusedWhereTheFirmAllowsItOrForOtherDocumentsAndPartners)
{
    TS001.KontrUver = 1;
    EXPECT_TRUE(OdmitnutiUveru(s, QStringLiteral("CZK")).isEmpty());
    TS001.KontrUver = 0;
    s.S003.Typ = "NA";   // a purchase from the same firm
    EXPECT_TRUE(OdmitnutiUveru(s, QStringLiteral("CZK")).isEmpty());
    s.S003.Typ = "PR";
    s.pprodej = true;
    TS002.ProdDp = "63";   // the issue desk
    EXPECT_TRUE(OdmitnutiUveru(s, QStringLiteral("CZK")).isEmpty());
    s.pprodej = false;
    s.S003.NazevDO = u8("Neznámá firma");   // no limit in the address book
    EXPECT_TRUE(OdmitnutiUveru(s, QStringLiteral("CZK")).isEmpty());
    // A name made to break a spliced statement is only a name.
    s.S003.NazevDO = QStringLiteral("x' or '1'='1");
    // If the quote ended the SQL literal, the condition would hold for every row, including the
    // partner over the limit, and the answer would no longer have to be empty.
    EXPECT_TRUE(OdmitnutiUveru(s, QStringLiteral("CZK")).isEmpty());

    // Texts longer than their columns name nothing and reach no statement.
    TS003Rec dlouhy;
    dlouhy.NazevDO = QString(200, QLatin1Char('O'));
    // A nonzero debt is put in beforehand, so the zero expected afterwards proves that the call
    // clears old terms even when the name cannot be looked up.
    dlouhy.KcNezapl = kc("5");
    EXPECT_NO_THROW(NactiUverPartnera(dlouhy));
    EXPECT_EQ(dlouhy.KcNezapl, Currency());
    EXPECT_EQ(PocetPobocek(QString(200, QLatin1Char('O'))), 0);
    EXPECT_FALSE(PostovniAdresaFirmy(QString(200, QLatin1Char('O'))).has_value());
    MemTable s099(QStringLiteral("S099"));
    s099.addField(QStringLiteral("CISLO"), MemFieldType::String, 30);
    s099.Open();
    EXPECT_EQ(NaplnPrijemkyPolozky(s099, QString(200, QLatin1Char('9')), QStringLiteral("NA")), 0);
}

TEST_F(OdmitnutiUveruTest, TheReceiptsOfAnItemAreListedNewestFirstWithTheirCurrencyPrice)
{
    proved(u8("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, MENA, KURZ, FAKTURA, DODLIST, BS, BF)"
              " values (201, '01', 'NA', '2024-03-01', 'Dodavatel A', 'EUR', 25, 77, 'DL7', 'N', '0')"));
    proved(u8("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, MENA, KURZ, BS, BF)"
              " values (202, '01', 'NA', '2024-04-01', 'Dodavatel B', 'CZK', 1, 'N', '0')"));
    // The line template is filled by chained arg calls, each replacing the lowest remaining
    // placeholder: document, date, BS and price in that order.
    const char* radek = "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, BS, CISLO, NAZEV, MNOZ, CENA)"
                        " values (%1, 1, '%2', '01', 'NA', '%3', 'SROUB', 'Šroub', 10, %4)";
    proved(u8(radek).arg(201).arg(QStringLiteral("2024-03-01")).arg(QStringLiteral("N")).arg(100));
    proved(u8(radek).arg(202).arg(QStringLiteral("2024-04-01")).arg(QStringLiteral("N")).arg(90));
    // This line belongs to the same item and receipt but has BS 'A'. It must be left out, which is
    // why the count below is 2 and not 3.
    proved(u8("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, BS, CISLO, NAZEV, MNOZ, CENA)"
              " values (202, 2, '2024-04-01', '01', 'NA', 'A', 'SROUB', 'Šroub', 1, 1)"));
    MemTable s099(QStringLiteral("S099"));
    for (const char* f : {"CISLO", "NAZEVDO", "MENA", "DODLIST"}) s099.addField(QLatin1String(f), MemFieldType::String, 40);
    for (const char* f : {"CENA", "CENACM", "KURZ", "MNOZ"}) s099.addField(QLatin1String(f), MemFieldType::Currency, 0);
    s099.addField(QStringLiteral("DOKLAD"), MemFieldType::LargeInt, 0);
    s099.Open();
    // The price comes from the line, while supplier, currency, rate and delivery note come from
    // the header. The count is asserted because the steps below read two records.
    ASSERT_EQ(NaplnPrijemkyPolozky(s099, QStringLiteral("SROUB"), QStringLiteral("NA")), 2);
    s099.First();
    EXPECT_EQ(s099.FieldByName(QStringLiteral("NAZEVDO")).AsString(), QStringLiteral("Dodavatel B"));
    // Receipt 202 is in CZK, so it has no currency price and the field reads zero.
    EXPECT_EQ(s099.FieldByName(QStringLiteral("CENACM")).AsCurrency(), Currency());
    s099.Next();
    EXPECT_EQ(s099.FieldByName(QStringLiteral("DODLIST")).AsString(), QStringLiteral("DL7"));
    // The line price is in CZK and is divided by the header's rate: 100 / 25 = 4 EUR.
    EXPECT_EQ(s099.FieldByName(QStringLiteral("CENACM")).AsCurrency(), kc("4"));
    // Filling replaces the previous content, so an item without receipts leaves the table empty
    // and not with the two rows of the last call.
    EXPECT_EQ(NaplnPrijemkyPolozky(s099, QStringLiteral("NIC"), QStringLiteral("NA")), 0);
    EXPECT_EQ(s099.RecordCount(), 0);
}

} // namespace kontrolauveru_test

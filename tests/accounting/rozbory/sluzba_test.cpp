// The journal's analyses without a window: month turnovers from the opening
// balances, the open items kept by the journal's trigger, their comparison
// with the invoice books, the clearing lines, the rebuild and the initial
// state, the ageing buckets, budgets and the payments' share without VAT.
#include <gtest/gtest.h>
#include "accounting/obraty.h"
#include "accounting/saldokonto.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/rezervace.h"
#include "support/castky.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::hodnota;
using testsupport::pocet;
using testsupport::proved;

namespace {

// The parse result is dereferenced unchecked, so the text passed must be a well-formed amount such
// as "334.56" or "-200". Going through text keeps the expected figures free of binary rounding.
Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// Sets just the two account bounds; the filter's other fields keep their defaults. An empty second
// argument leaves the upper bound empty, as in the first turnovers test.
obraty::Filtr ucty(const char* u1, const char* u2)
{
    obraty::Filtr f;
    f.ucet1 = QString::fromLatin1(u1), f.ucet2 = QString::fromLatin1(u2);
    return f;
}

// Fixture shared by the tests that need a database: SetUp replaces the chart of accounts, radek()
// posts journal rows and saldo() reads the open items back. Journal rows go in by plain SQL, so
// what appears in H054 comes from the database's trigger or from the function under test.
struct Rozbory : testsupport::PripojenaInstalace {
    db::Database& d() { return datDb(); }
    static constexpr int kRok = 2024;

    void SetUp() override
    {
        // The base class goes first, because the statements after it already run on the connected
        // database that d() returns.
        PripojenaInstalace::SetUp();
        // The chart is emptied so that it holds exactly the eight accounts below. Tests rely on
        // this when they expect an account such as 999999 to be refused.
        proved(d(), "delete from HC01");
        // Three accounts, 311000, 321000 and 395000, carry SALDO '1'; for the others nullif turns
        // the empty text into null. The flag decides which sides of a journal row give open-item
        // rows, so changing it here changes the H054 counts expected below.
        for (auto [u, s] : {std::pair{"311000", "1"}, std::pair{"321000", "1"}, std::pair{"221000", ""}, std::pair{"602000", ""},
                            std::pair{"501000", ""}, std::pair{"518000", ""}, std::pair{"648000", ""}, std::pair{"395000", "1"}})
            proved(d(), "insert into HC01 (UCET, NAZEVUCTU, TYP, SALDO) values (:P1, :P1, '5', nullif(:P2, ''))", {u, s});
    }
    // One journal row.
    void radek(const char* zdroj, int doklad, int radek, int obdobi, const char* md, const char* dal, const char* kc,
               qint64 faM = 0, qint64 faD = 0, const char* guid = nullptr)
    {
        // DATUM is derived from the period: 202403 gives 1 March 2024, and a period month above 12
        // is cut to December, so that 202413 still yields a valid date. Without an explicit GUID
        // the row gets document and line, such as "2-1"; rows of different sources with the same
        // two numbers would therefore share one.
        proved(d(), "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC, FAKTURAM, FAKTURAD, GUID)"
                    " values (:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8, :P9, :P10, :P11)",
               {zdroj, doklad, radek, QDate(obdobi / 100, std::min(12, obdobi % 100), 1), obdobi, md, dal, QString::fromLatin1(kc),
                faM, faD, guid ? QVariant(QString::fromLatin1(guid)) : QVariant(QString::number(doklad) + QLatin1Char('-') + QString::number(radek))});
    }
    // Computes the open items from one lower account bound with the upper bound and the symbol
    // left empty. By default the period is 202412, so the whole calendar year counts.
    std::vector<saldokonto::Radek> saldo(const char* u1, int obdobi = kRok * 100 + 12)
    {
        // Each call reads in its own transaction, which ends on return, so a later call sees rows
        // changed in between.
        db::Transaction t(d(), db::Transaction::ReadOnly);
        return saldokonto::Vypocti(t, {QString::fromLatin1(u1), {}, obdobi, {}});
    }
};

// Checks how balances are carried: 1000 debit and 300 credit open January, which closes at 700 on
// the debit side, and February then opens with the net 700 and 0, not with the two original sides.
TEST_F(Rozbory, TheOpeningBalanceOpensTheFirstMonthAndEachMonthOpensWithTheClosingBefore)
{
    proved(d(), "insert into H053 (UCET, PSMD, PSDAL) values ('311000', 1000, 300)");
    // The 50 would raise the closing balance of 311000 from 700 to 750 if this period were
    // included in a month.
    proved(d(), "insert into H052 (ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, KC) values ('U1', 1, 1, 202495, '311000', '602000', 50)");
    db::Transaction t(d(), db::Transaction::ReadOnly);
    auto m = obraty::Vypocti(t, ucty("311", ""), kRok, kRok);
    ASSERT_EQ(m.size(), 12u);   // period 95 never counts
    EXPECT_EQ(m[0].psMD, K("1000"));
    EXPECT_EQ(m[0].psDAL, K("300"));
    EXPECT_EQ(m[0].zustMD, K("700"));
    EXPECT_EQ(m[0].zustDAL, Currency());
    EXPECT_EQ(m[1].psMD, K("700"));
    EXPECT_EQ(m[1].psDAL, Currency());
    // The read transaction is ended before the next insert, so that the second computation through
    // the same object reads in a new one and finds the added row.
    t.rollback();
    // A posting in period 13 adds a thirteenth row after the twelve months. The 700 carried
    // through the empty months less 900 gives -200, which is reported as a positive 200 in
    // zustDAL.
    proved(d(), "insert into H052 (ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, KC) values ('U1', 2, 1, 202413, '602000', '311000', 900)");
    m = obraty::Vypocti(t, ucty("311000", "311000"), kRok, kRok);
    ASSERT_EQ(m.size(), 13u);
    EXPECT_EQ(m[12].obratDAL, K("900"));
    EXPECT_EQ(m[12].zustDAL, K("200"));   // a negative balance on the credit side
}

// Covers insert, delete and update of journal rows. ObnovSaldo is not called anywhere here, so
// each change in H054 has to come from the trigger.
TEST_F(Rozbory, TheOpenItemsFollowTheJournalWithoutARebuild)
{
    // An issued invoice 1 000 and its payment on one symbol.
    radek("FV", 1, 1, 202403, "311000", "602000", "1000", 77, 0);
    // The symbol goes with the side that holds the open-item account: the invoice debits 311000
    // and uses FAKTURAM, the payment credits it and uses FAKTURAD.
    radek("BV", 2, 1, 202404, "221000", "311000", "1000", 0, 77);
    // One open-item row for each journal row, since 602000 and 221000 do not carry the flag.
    EXPECT_EQ(pocet(d(), "select count(*) from H054 where FAKTURA = 77"), 2);
    auto s = saldo("311000");
    // The two H054 rows share account and symbol, so they are summed into one result row; it
    // counts as paired because 1000 debit equals 1000 credit.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(s[0].sparovano());
    EXPECT_EQ(s[0].md, K("1000"));
    EXPECT_EQ(s[0].dal, K("1000"));
    // A cancelled payment takes its open-item row with it; a changed row follows.
    proved(d(), "delete from H052 where ZDROJ = 'BV'");
    EXPECT_EQ(pocet(d(), "select count(*) from H054"), 1);
    proved(d(), "update H052 set KC = 400 where ZDROJ = 'FV'");
    // The cast drops the decimals, so the amount can be compared as plain text. The table holds
    // one row at this point, which makes the single value unambiguous.
    EXPECT_EQ(hodnota(d(), "select cast(MD as integer) from H054"), QStringLiteral("400"));
    // Both sides on open-item accounts: two rows of one GUID.
    radek("U3", 3, 1, 202405, "395000", "311000", "10", 5, 5, "G-1");
    // Debit and credit account are both flagged, so the GUID alone does not identify an open-item
    // row; a row's side has to be considered too.
    EXPECT_EQ(pocet(d(), "select count(*) from H054 where GUID = 'G-1'"), 2);
}

// The ledger holds 800 for invoice 500 while the invoice book says 1000 and no payment is
// recorded. The comparison must fill in the unpaid 1000 and a difference of 800 - 1000 = -200, on
// the payable row alone.
TEST_F(Rozbory, TheComparisonFindsTheDifferenceOfAnUnpaidReceivedInvoiceByGroupAndSymbol)
{
    proved(d(), "insert into H021 (FAKTURA, NAZEV, DATVYST, KCCELC, KRCM) values (500, 'Dodavatel', '2024-02-01', 1000, 0)");
    radek("FP", 500, 1, 202402, "518000", "321000", "800", 0, 500);
    // The same symbol on a receivable account is no balance of the received book.
    radek("FV", 9, 1, 202402, "311000", "602000", "30", 500, 0);
    auto s = saldo("311000");
    s = saldo("321000");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].nazevFirmy, QStringLiteral("Dodavatel"));
    db::Transaction t(d(), db::Transaction::ReadOnly);
    // The receivable row is put first and the payable one appended, so v[0] further down is the
    // row of 311000 that carries the same symbol 500.
    std::vector<saldokonto::Radek> v = saldo("311000");
    v.insert(v.end(), s.begin(), s.end());
    // The rows are completed in place. The return value tells whether the account asked for has an
    // invoice book to compare with: true for 321000, false for 395000 below.
    ASSERT_TRUE(saldokonto::PorovnejFaktury(t, {QStringLiteral("321000"), {}, 202412, {}}, v));
    // The row is looked up by its account group, so the check does not depend on the order
    // PorovnejFaktury leaves the rows in.
    const auto it = std::find_if(v.begin(), v.end(), [](const auto& r) { return r.su == QLatin1String("321"); });
    ASSERT_NE(it, v.end());
    EXPECT_EQ(it->kcNezapl, K("1000"));
    // The sign is ledger less book: negative means that less was posted than the invoice book
    // holds.
    EXPECT_EQ(it->kcRozdil, K("-200"));
    EXPECT_EQ(v[0].kcCelk, Currency());   // the receivable row untouched
    EXPECT_FALSE(saldokonto::PorovnejFaktury(t, {QStringLiteral("395000"), {}, 202412, {}}, v));
}

// Works on a row built in memory, without any journal data: Zauctovani turns marked rows into
// clearing lines and Vyrovnani adds the one line that balances them.
TEST_F(Rozbory, AMarkedRowIsClearedOnItsAccountAndBalancedOnTheRoundingAccount)
{
    saldokonto::Radek r;
    // The id is what the set of marked rows refers to; {1} in the call below selects this row and
    // an empty set selects nothing.
    r.id = 1, r.ucet = QStringLiteral("311000"), r.su = QStringLiteral("311"), r.faktura = 42;
    r.dal = K("50"), r.zust = K("-50"), r.zustDAL = K("50");
    // No account is set here, yet the balancing line is expected on 648000, so that account comes
    // with the settings' defaults.
    saldokonto::NastaveniZauctovani n;
    n.obdobiParametru = 202401;
    const auto dok = saldokonto::Zauctovani({&r}, {1}, {QStringLiteral("311000"), {}, 202403, {}}, n);
    ASSERT_EQ(dok.radky.size(), 1u);
    // The row is cleared on the side it stands on with the sign turned: 50 on the credit side plus
    // -50 leaves zero.
    EXPECT_EQ(dok.radky[0].kcDAL, K("-50"));
    EXPECT_EQ(dok.radky[0].dp, QStringLiteral("02"));
    // The document is dated by the last day of the filter's period, 202403, and not by the period
    // of the parameters, 202401.
    EXPECT_EQ(dok.datum, QDate(2024, 3, 31));
    // The clearing line holds -50 on the credit side, so the balancing line must hold +50 there
    // for the entry to add up to zero.
    const auto v = saldokonto::Vyrovnani(dok.radky, n);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ucetM, QStringLiteral("648000"));
    EXPECT_EQ(v->kcDAL, K("50"));
    // Only the lines the entry took are balanced: none taken, none balanced.
    EXPECT_FALSE(saldokonto::Vyrovnani({}, n));
    // Unmarked rows are not posted.
    EXPECT_TRUE(saldokonto::Zauctovani({&r}, {}, {QStringLiteral("311000"), {}, 202403, {}}, n).radky.empty());
}

// Three kinds of open-item rows meet the rebuild: those the journal can give again, one of an
// earlier year, and one of the rebuilt year that has no journal row behind it.
TEST_F(Rozbory, TheRebuildTakesTheYearFromTheJournalAndKeepsEarlierYears)
{
    radek("U3", 1, 1, 202402, "395000", "311000", "10", 5, 5, "G-9");
    // The rows the trigger has just made are removed, so that G-9 can be found afterwards only if
    // the rebuild has derived it from the journal.
    proved(d(), "delete from H054");
    proved(d(), "insert into H054 (UCET, FAKTURA, ROK, OBDOBI, MD, DAL, GUID) values ('311000', 1, 2023, 202312, 99, 0, 'OLD')");
    proved(d(), "insert into H054 (UCET, FAKTURA, ROK, OBDOBI, MD, DAL, GUID) values ('311000', 2, 2024, 202401, 7, 0, 'STALE')");
    // The rebuild replaces the rows of 2024 and leaves those with another ROK. That is why OLD
    // survives while STALE disappears.
    const TVysledekUkonu v = saldokonto::ObnovSaldo(d(), kRok);
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_EQ(pocet(d(), "select count(*) from H054 where GUID = 'G-9'"), 2);
    EXPECT_EQ(pocet(d(), "select count(*) from H054 where GUID = 'OLD'"), 1);
    EXPECT_EQ(pocet(d(), "select count(*) from H054 where GUID = 'STALE'"), 0);
}

TEST_F(Rozbory, ARebuildFailingMidwayLeavesTheOpenItemsAsTheyWere)
{
    radek("U3", 1, 1, 202402, "395000", "311000", "10", 5, 5, "G-9");
    // Posted before the failing trigger exists. In the other order the journal's own trigger would
    // already fail on this GUID while the row is being prepared.
    radek("U3", 2, 1, 202402, "311000", "602000", "13", 666, 0, "BAD");
    // A damaged database: the rebuild's inserts break at the second row.
    proved(d(), "create exception E_TEST 'poskozeno'");
    // The trigger sits on H054 and rejects one GUID, so the row G-9 can still go in and the
    // failure can come after part of the work is done.
    proved(d(), "create trigger H054_TEST for H054 before insert position 9 as begin"
                " if (new.GUID = 'BAD') then exception E_TEST; end");
    // Three rows: two for G-9, whose accounts are both flagged, and one for BAD, where 602000 is
    // not.
    const int pred = pocet(d(), "select count(*) from H054");
    const TVysledekUkonu v = saldokonto::ObnovSaldo(d(), kRok);
    EXPECT_FALSE(v.hotovo());
    // The fixed sentence for the user is kept in zprava, apart from the error text in chyba that
    // other tests print when they fail.
    EXPECT_EQ(v.zprava, QStringLiteral("Při obnově saldokonta došlo k chybě !"));
    // An unchanged count means that the removal of the year's rows was undone together with the
    // inserts that had already succeeded.
    EXPECT_EQ(pocet(d(), "select count(*) from H054"), pred);
}

// Four invoices cover the cases at the turn of the year: partly paid, fully paid, without an
// account of its own, and issued in the new year with a VAT date in the old one.
TEST_F(Rozbory, TheInitialStateTakesTheInvoicesNotSettledOnTheFirstOfJanuary)
{
    // An empty account is stored as null through nullif, which is how invoice 3 comes to have no
    // account. The due date is the same for all four.
    const auto faktura = [&](qint64 fa, const char* vyst, const char* dph, const char* celk, const char* ucet) {
        proved(d(), "insert into H021 (FAKTURA, DATVYST, DATDPH, DATSPLAT, KCCELC, KRCM, UCETUC) values (:P1, :P2, :P3, :P4, :P5, 0, nullif(:P6, ''))",
               {fa, QDate::fromString(QLatin1String(vyst), Qt::ISODate), QDate::fromString(QLatin1String(dph), Qt::ISODate),
                QDate(2024, 2, 28), QString::fromLatin1(celk), ucet});
    };
    // The invoice number is bound twice, as the invoice paid and as the document number, so two
    // payments of one invoice would need another way to be told apart.
    const auto platba = [&](qint64 fa, const char* datum, const char* kc) {
        proved(d(), "insert into H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) values (:P1, 'BV', :P1, 1, :P2, :P3)",
               {fa, QDate::fromString(QLatin1String(datum), Qt::ISODate), QString::fromLatin1(kc)});
    };
    // 1210 less the 1000 paid in December leaves 210 open. The state keeps both sides as separate
    // rows instead of the net amount.
    faktura(1, "2023-11-10", "2023-11-10", "1210", "321001");
    platba(1, "2023-12-20", "1000");
    // Paid in full before the first of January, so it must leave no row at all.
    faktura(2, "2023-11-10", "2023-11-10", "500", "321001");
    platba(2, "2023-12-20", "500");
    faktura(3, "2023-12-10", "2023-12-10", "300", "");
    faktura(4, "2024-01-05", "2023-12-30", "100", "321001");   // issued this year, VAT of last year
    // This row belongs to 311000, outside the group 321 that is being set up, and has to survive
    // the operation.
    proved(d(), "insert into H054 (UCET, FAKTURA, ROK, OBDOBI, MD, DAL, GUID) values ('311000', 8, 2023, 202312, 5, 0, 'KEEP')");
    // The last argument maps a date to a period, so 10 November 2023 becomes 202311. The account
    // is given as the group 321 and takes in 321001 as well as 321000.
    const TVysledekUkonu v = saldokonto::PocatecniStav(d(), QStringLiteral("321"), kRok, QDate(2024, 1, 1),
                                                       [](const QDate& x) { return x.year() * 100 + x.month(); });
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    // The inner select orders the rows so that the joined text is stable. Each part reads
    // line:debit/credit:source; the payment's row has the source FP too, although the payment was
    // recorded under BV.
    EXPECT_EQ(hodnota(d(), "select list(RADEK || ':' || cast(MD as integer) || '/' || cast(DAL as integer) || ':' || ZDROJ, ' ')"
                           " from (select * from H054 where FAKTURA = 1 order by RADEK)"),
              QStringLiteral("1:0/1210:FP 2:1000/0:FP"));
    EXPECT_EQ(pocet(d(), "select count(*) from H054 where FAKTURA = 2"), 0);
    // An invoice without an account falls back to 321000.
    EXPECT_EQ(hodnota(d(), "select UCET from H054 where FAKTURA = 3"), QStringLiteral("321000"));
    EXPECT_EQ(pocet(d(), "select count(*) from H054 where GUID = 'KEEP'"), 1);
    // The invoice with last year's VAT date belongs to last year, and a rebuild keeps it.
    EXPECT_EQ(hodnota(d(), "select ROK from H054 where FAKTURA = 4"), QStringLiteral("2023"));
    // A rebuild of 2024 takes its rows from the journal, which holds nothing for invoice 4. The
    // row stays because its ROK is 2023.
    ASSERT_TRUE(saldokonto::ObnovSaldo(d(), kRok).hotovo());
    EXPECT_EQ(pocet(d(), "select count(*) from H054 where FAKTURA = 4"), 1);
}

// A table of due dates against one reference day. It needs no database, because Zarad works on the
// row it is given alone.
TEST(RozborySplatnosti, EachOpenAmountFallsIntoOneBucketByItsDaysAndVariant)
{
    struct Pripad {
        QDate splat;
        int varianta;
        int dnyPo;
        Currency saldokonto::RadekRozboru::*pasmo;
    };
    const QDate k(2025, 3, 31);
    using R = saldokonto::RadekRozboru;
    // The same age lands in different buckets by variant: 182 days go into kcPoNad under variant 1
    // and kcPo365 under variant 2, 45 days into kcPo90 under variant 1 and kcPo60 under variant 4.
    // Negative days are still to come, and the due day itself, 0, counts as not overdue.
    const Pripad pripady[] = {
        {QDate(2025, 5, 15), 3, -45, &R::kcDo60},
        {QDate(2024, 9, 30), 1, 182, &R::kcPoNad},
        {QDate(2024, 9, 30), 2, 182, &R::kcPo365},
        {QDate(2025, 2, 14), 4, 45, &R::kcPo60},
        {QDate(2025, 2, 14), 1, 45, &R::kcPo90},
        {QDate(2024, 9, 12), 2, 200, &R::kcPo365},
        {k, 1, 0, &R::kcDo},
    };
    for (const Pripad& p : pripady) {
        R r;
        r.kcCelk = K("1000");
        saldokonto::Zarad(r, p.splat, k, p.varianta);
        EXPECT_EQ(r.dnyPo, p.dnyPo) << p.splat.toString().toStdString();
        // The pointer to member picks the bucket expected for the case, and the whole 1000 must be
        // in it.
        EXPECT_EQ(r.*(p.pasmo), K("1000")) << p.splat.toString().toStdString() << " v" << p.varianta;
        // Counts the filled buckets to catch an amount entered twice. kcDo is not in the list, so
        // the case of the due day may count 0; hence at most one and not exactly one.
        int plnych = 0;
        for (auto m : {&R::kcDo30, &R::kcDo60, &R::kcDo90, &R::kcDoNad, &R::kcPo30, &R::kcPo60, &R::kcPo90, &R::kcPo180,
                       &R::kcPo365, &R::kcPo730, &R::kcPoNad})
            plnych += !(r.*m).isZero();
        EXPECT_LE(plnych, 1);
    }
}

// The invoice of 1210 is paid by 210 in the journal alone, with no payment row in H071. An unpaid
// rest of 1000 can therefore come only from the ledger.
TEST_F(Rozbory, AgeingOfPayablesReadsTheUnpaidRestFromTheLedger)
{
    proved(d(), "insert into H021 (FAKTURA, NAZEV, DATVYST, DATSPLAT, KCCELC, KRCM) values (700, 'Dodavatel', '2024-01-10', '2024-02-15', 1210, 0)");
    radek("FP", 700, 1, 202401, "518000", "321000", "1210", 0, 700);
    radek("BV", 701, 1, 202402, "321000", "221000", "210", 700, 0);
    db::Transaction t(d(), db::Transaction::ReadOnly);
    // The variant follows from the report's name. Ages are counted to the end of period 202403:
    // from 15 February, 14 days to the 29th and 31 in March make 45.
    const auto v = saldokonto::Rozbor(t, {QStringLiteral("321000"), {}, 202403, {}}, QStringLiteral("TSALDO31"));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].kcNezapl, K("1000"));
    EXPECT_EQ(v[0].dnyPo, 45);
    EXPECT_EQ(v[0].kcPo90, K("1000"));   // variant 1 puts 45 days into the 90 bucket
    EXPECT_EQ(v[0].kcPo60, Currency());
    EXPECT_TRUE(saldokonto::RozborZavazku(QStringLiteral("321000")));
    EXPECT_FALSE(saldokonto::RozborZavazku(QStringLiteral("311000")));
}

// The first half checks the numbering, year times 1000 plus an order within the year; the second
// half makes budget lines from the previous year's postings.
TEST_F(Rozbory, ABudgetIsNumberedByItsYearAndMadeFromTheCostsTimesTheCoefficient)
{
    int cis = 0;
    ASSERT_TRUE(obraty::NovyRozpocet(d(), kRok, QStringLiteral("Náklady"), cis).hotovo());
    EXPECT_EQ(cis, 2024001);
    int druhy = 0;
    ASSERT_TRUE(obraty::NovyRozpocet(d(), kRok, QStringLiteral("Další"), druhy).hotovo());
    EXPECT_EQ(druhy, 2024002);
    // 1000.00 + 334.56 - 100.00 = 1234.56, and times 1.1 it is 1358.016, which the cast in the
    // final query shows as 1358.
    radek("U1", 1, 1, 202302, "501000", "221000", "1000.00");
    radek("U1", 1, 2, 202303, "501000", "221000", "334.56");
    radek("U1", 1, 3, 202304, "221000", "501000", "100.00");   // a cost's credit lowers it
    radek("U1", 1, 4, 202304, "598999", "221000", "999");      // above the cost accounts
    double koef = 0;
    obraty::ZadaniTvorby z{cis, 202301, 202312, QStringLiteral("1,1")};
    // ChybaTvorby does two things: it returns the message, empty when all is well, and it converts
    // the coefficient's text into koef. It has to run before VytvorRozpocet, which takes the
    // number.
    ASSERT_TRUE(obraty::ChybaTvorby(z, koef).isEmpty());
    ASSERT_TRUE(obraty::VytvorRozpocet(d(), d(), z, koef).hotovo());
    EXPECT_EQ(hodnota(d(), "select list(UCET || '=' || cast(ROZPOCETS as integer) || '/' || cast(ROZPOCETU as integer)) from U172 where CISR = 2024001"),
              QStringLiteral("501000=1358/0"));
}

// The input checks return a message for the user or an empty text when the input is accepted. None
// of them needs a database here.
TEST(RozboryVstupy, BadInputIsToldAndNothingIsTaken)
{
    double koef = 0;
    // Period 13 is refused as a bound for making a budget, while the open items' filter at the end
    // of this test accepts it.
    EXPECT_FALSE(obraty::ChybaTvorby({2024001, 202601, 202613, QStringLiteral("1")}, koef).isEmpty());
    EXPECT_FALSE(obraty::ChybaTvorby({2024001, 202601, 202612, QStringLiteral("abc")}, koef).isEmpty());
    // The decimal comma is accepted in the coefficient.
    EXPECT_TRUE(obraty::ChybaTvorby({2024001, 202601, 202612, QStringLiteral("0,5")}, koef).isEmpty());
    EXPECT_FALSE(obraty::ChybaUctu(QStringLiteral("ABC"), {}).isEmpty());
    // The bounds may differ in length: a three-digit group together with a full account number is
    // fine.
    EXPECT_TRUE(obraty::ChybaUctu(QStringLiteral("311"), QStringLiteral("311999")).isEmpty());
    // The filter's period must lie in this year, so 202503 is refused although it is a valid
    // month.
    const int rok = 2026;
    EXPECT_FALSE(saldokonto::ChybaFiltru({QStringLiteral("ABC"), {}, 202603, {}}, rok).isEmpty());
    EXPECT_FALSE(saldokonto::ChybaFiltru({QStringLiteral("311000"), {}, 202691, {}}, rok).isEmpty());
    EXPECT_FALSE(saldokonto::ChybaFiltru({QStringLiteral("311000"), {}, 202503, {}}, rok).isEmpty());
    // Twenty digits are more than a 64-bit integer can hold, so the symbol is refused before it is
    // converted.
    EXPECT_FALSE(saldokonto::ChybaFiltru({QStringLiteral("311000"), {}, 202603, QStringLiteral("12345678901234567890")}, rok).isEmpty());
    EXPECT_TRUE(saldokonto::ChybaFiltru({QStringLiteral("311000"), {}, 202613, {}}, rok).isEmpty());
}

// Runs refused and accepted writes against a table that already holds one row, so that a refusal
// which had touched the table would show.
TEST_F(Rozbory, AnOpeningBalanceWithAnAccountOfLettersIsNotWritten)
{
    proved(d(), "insert into H053 (UCET, PSMD, PSDAL) values ('311000', 5, 0)");
    const TVysledekUkonu v = obraty::ZapisPocatecniStav(d(), {{QStringLiteral("ABC"), {}, {}, {}, 0, K("1"), {}}});
    EXPECT_FALSE(v.hotovo());
    EXPECT_FALSE(v.zprava.isEmpty());
    EXPECT_EQ(pocet(d(), "select count(*) from H053"), 1);
    // Codes are checked against their lists, a centre's analytics with the centre bound as a value.
    proved(d(), "insert into HC51 (STRED, NAZEV) values ('S1', 'Dílna')");
    proved(d(), "insert into HC52 (STRED, ANAL, NAZEV) values ('S1', 'A1', 'Opravy')");
    struct Pripad { const char* ucet; const char* stred; const char* anal; bool zapsano; };
    // Each refused case has one code its list does not hold: the account, the centre, or the
    // analytics under that centre. A centre text containing quotes is compared as a whole and
    // matches nothing. The accepted case stands last, so the query after the loop sees its result.
    for (const Pripad& p : {Pripad{"999999", "", "", false}, Pripad{"311000", "S9", "", false},
                            Pripad{"311000", "S1", "A2", false}, Pripad{"311000", "S1' or '1'='1", "A1", false},
                            Pripad{"311000", "S1", "A1", true}}) {
        const TVysledekUkonu w = obraty::ZapisPocatecniStav(
            d(), {{QString::fromLatin1(p.ucet), QString::fromLatin1(p.stred), QString::fromLatin1(p.anal), {}, 0, K("1"), {}}});
        EXPECT_EQ(w.hotovo(), p.zapsano) << p.ucet << " " << p.stred << " " << p.anal;
    }
    EXPECT_EQ(hodnota(d(), "select UCET || STRED || ANAL from H053"), QStringLiteral("311000S1A1"));
}

// The payment is cut by the share of the invoice without VAT: 6050 * (12100 - 2100) / 12100 =
// 5000. With no VAT it stays whole, and with an invoice total of zero it is returned as it is
// instead of being divided.
TEST(RozboryPlatby, APaymentCountsWithoutTheInvoicesShareOfVat)
{
    EXPECT_EQ(obraty::KcBezDph(K("6050"), K("12100"), K("2100")), K("5000"));
    EXPECT_EQ(obraty::KcBezDph(K("6050"), K("12100"), Currency()), K("6050"));
    EXPECT_EQ(obraty::KcBezDph(K("100"), Currency(), Currency()), K("100"));
}

// One bank document has two lines, one paying invoice 900 and one on 261000 without a symbol. The
// three calls narrow and widen the selection over the same data.
TEST_F(Rozbory, PaymentsAreFoundByTheInvoiceTheyPay)
{
    proved(d(), "insert into H021 (FAKTURA, NAZEV, DATVYST, KCCELC, KRCM, KCDPH1, KCDPH2, KCDPH3) values (900, 'Dodavatel', '2024-02-01', 12100, 0, 2100, 0, 0)");
    radek("BV", 10001, 1, 202403, "321000", "221000", "6050", 900, 0);
    radek("BV", 10001, 2, 202403, "261000", "221000", "10", 0, 0);
    obraty::ZadaniPlateb z;
    z.datum1 = QDate(2024, 1, 1), z.datum2 = QDate(2024, 12, 31);
    z.faktura1 = 900;   // the invoice a payment pays is its debit side's symbol
    db::Transaction t(d(), db::Transaction::ReadOnly);
    auto v = obraty::Platby(t, z);
    ASSERT_EQ(v.size(), 1u);
    // The payment of 6050 enters without its share of the invoice's VAT, 2100 of 12100.
    EXPECT_EQ(v[0].kcBD, K("5000"));
    EXPECT_EQ(v[0].nazevDO, QStringLiteral("Dodavatel"));
    // Zero means no limit by invoice. The result still has one row, because bezPenezNaCeste is on
    // unless it is switched off, as happens below.
    z.faktura1 = 0;
    EXPECT_EQ(obraty::Platby(t, z).size(), 1u);   // money in transit left out
    z.bezPenezNaCeste = false;
    EXPECT_EQ(obraty::Platby(t, z).size(), 2u);
}

// The account is debited 1000 and credited 200, so 800 is drawn. Of the budgeted 2000 that is 40
// percent.
TEST_F(Rozbory, TheDrawdownCountsACostsCreditAgainstIt)
{
    int cis = 0;
    ASSERT_TRUE(obraty::NovyRozpocet(d(), kRok, QStringLiteral("Náklady"), cis).hotovo());
    proved(d(), "insert into U172 (CISR, UCET, ROZPOCETS, ROZPOCETU) values (:P1, '501000', 2000, 0)", {cis});
    radek("U1", 1, 1, 202402, "501000", "221000", "1000");
    radek("U1", 1, 2, 202403, "221000", "501000", "200");
    obraty::ZadaniCerpani z;
    z.cisR = cis, z.obdobi1 = 202401, z.obdobi2 = 202412, z.ucet1 = QStringLiteral("500000"), z.ucet2 = QStringLiteral("599999");
    z.c = 1;
    db::Transaction t(d(), db::Transaction::ReadOnly);
    const auto v = obraty::Cerpani(t, z);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].cerpaniKc, K("800"));
    EXPECT_EQ(v[0].rozpocetS, K("2000"));
    EXPECT_EQ(v[0].cerpProcS, K("40"));
    // ROZPOCETU is zero, so this percentage is given as zero and no division takes place.
    EXPECT_EQ(v[0].cerpProcU, Currency());
    z.c = 0;
    const auto opis = obraty::Cerpani(t, z);
    ASSERT_EQ(opis.size(), 1u);
    EXPECT_EQ(opis[0].cerpaniKc, Currency());
}

// Goes through the ways the symbol bounds combine: lower bound alone, both bounds, and none.
TEST_F(Rozbory, TheInventoryWithALowerSymbolAloneListsThatSymbol)
{
    radek("FV", 1, 1, 202403, "311000", "602000", "100", 11, 0);
    radek("FV", 2, 1, 202403, "311000", "602000", "200", 12, 0);
    saldokonto::ZadaniInventury z;
    z.obdobi = 202412, z.ucet1 = QStringLiteral("311000"), z.ucet2 = QStringLiteral("311999");
    // With the upper bound empty the lower one means exactly this symbol. An open range would give
    // the same single row here, since 12 is the highest symbol posted.
    z.faktura1 = QStringLiteral("12");
    db::Transaction t(d(), db::Transaction::ReadOnly);
    auto v = saldokonto::Inventura(t, z);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].faktura, 12);
    z.faktura2 = QStringLiteral("99");
    EXPECT_EQ(saldokonto::Inventura(t, z).size(), 1u);   // 12 to 99
    z.faktura1.clear(), z.faktura2.clear();
    EXPECT_EQ(saldokonto::Inventura(t, z).size(), 2u);
    // This kind of inventory is made for one firm, so the check asks for a name first; the kind
    // also decides the report's name at the end.
    z.druh = 2;
    EXPECT_EQ(saldokonto::ChybaInventury(z), QStringLiteral("Není zadán název firmy - není možné vytvořit tiskovou sestavu !"));
    z.nazevDO = QStringLiteral("Nikdo");
    EXPECT_TRUE(saldokonto::Inventura(t, z).empty());   // a receivable without an issued invoice has no firm
    EXPECT_EQ(saldokonto::SestavaInventury(z), QStringLiteral("TSALDO23"));
}

// Tests both directions of the exclusion: a reservation of H052 stops a posting, and an
// uncommitted change of H052 stops the rebuild.
TEST_F(Rozbory, NoPostingReachesTheJournalWhileTheRebuildHoldsIt)
{
    {
        // The reservation lasts as long as this object. The inner block ends it, which is why the
        // same posting succeeds right after.
        db::RezervaceTabulek r(d(), {QStringLiteral("H052")});
        EXPECT_THROW(radek("U1", 1, 1, 202402, "311000", "602000", "5"), std::exception);
    }
    radek("U1", 1, 1, 202402, "311000", "602000", "5");
    // A posting not yet committed elsewhere: the rebuild is refused and changes nothing.
    db::Transaction jinde(d());
    jinde.start();
    // The transaction stays open with this change pending, which is what the rebuild has to run
    // into.
    db::Query q(jinde, QStringLiteral("update H052 set KC = 6"));
    q.ExecQuery();
    const TVysledekUkonu v = saldokonto::ObnovSaldo(d(), kRok);
    // Refused is a state of its own, so the caller can tell a journal in use from a rebuild that
    // broke down.
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_FALSE(v.zprava.isEmpty());
    jinde.rollback();
    // A single row, because only 311000 of the two accounts is flagged; the refused rebuild has
    // neither removed nor doubled it.
    EXPECT_EQ(pocet(d(), "select count(*) from H054"), 1);
    EXPECT_TRUE(saldokonto::ObnovSaldo(d(), kRok).hotovo());
}

}  // namespace

// A budget head as typed: a new one numbered by its year with its lines in
// one piece of work, a correction keeping its number; a head that is wrong
// anywhere writes nothing, neither head nor lines.
TEST_F(Rozbory, ABudgetHeadIsWrittenWithItsLinesOrNotAtAll)
{
    // A new head comes with the range 500000 to 598999 already filled in; the stored text checked
    // below shows it although the test does not set it.
    obraty::HlavickaRozpoctu h = obraty::NovaHlavickaRozpoctu(2024);
    h.nazev = QStringLiteral("Režie");
    const std::vector<obraty::RadekRozpoctu> radky = {{QStringLiteral("501000"), {}, {}, {}, 0, K("100"), {}}};
    // The head is passed by reference and receives its number from the write. Calling again with
    // the same head is then a correction, and the number stays 2024001.
    ASSERT_TRUE(obraty::ZapisRozpocet(d(), h, radky).hotovo());
    EXPECT_EQ(h.cisR, 2024001);
    h.zakazka1 = QStringLiteral("100");
    h.stred1 = QStringLiteral("S1");
    ASSERT_TRUE(obraty::ZapisRozpocet(d(), h, radky).hotovo());
    EXPECT_EQ(hodnota(d(), "select CISR || '/' || ROK || '/' || NAZEV || '/' || UCET1 || '-' || UCET2 || '/' || STRED1 || '/' || ZAKAZKA1 from U171"),
              QStringLiteral("2024001/2024/Režie/500000-598999/S1/100"));
    // A case can spoil the head through zmena, or leave it valid and bring bad lines instead, so
    // both halves of the write are tried.
    struct Pripad {
        const char* popis;
        std::function<void(obraty::HlavickaRozpoctu&)> zmena;
        std::vector<obraty::RadekRozpoctu> radky;
    };
    const Pripad pripady[] = {
        {"a year of letters", [](auto& x) { x.rok = QStringLiteral("20x4"); }, radky},
        {"an absurd year", [](auto& x) { x.rok = QStringLiteral("99999"); }, radky},
        {"an account of seven digits", [](auto& x) { x.ucet2 = QStringLiteral("5989990"); }, radky},
        {"an order of letters", [](auto& x) { x.zakazka2 = QStringLiteral("12a"); }, radky},
        {"an order of twenty digits", [](auto& x) { x.zakazka1 = QStringLiteral("12345678901234567890"); }, radky},
        {"a line of letters", [](auto&) {}, {{QStringLiteral("ABC"), {}, {}, {}, 0, K("5"), {}}}},
    };
    for (const Pripad& c : pripady) {
        // Each case starts from a copy of the valid stored head. The new name is what would give
        // away a head written despite the error.
        obraty::HlavickaRozpoctu x = h;
        x.nazev = QStringLiteral("Jiný");
        c.zmena(x);
        const TVysledekUkonu v = obraty::ZapisRozpocet(d(), x, c.radky);
        EXPECT_FALSE(v.hotovo()) << c.popis;
        EXPECT_FALSE(v.zprava.isEmpty()) << c.popis;
        EXPECT_EQ(hodnota(d(), "select NAZEV from U171"), QStringLiteral("Režie")) << c.popis;
        // The stored line must survive too: the old lines may not be gone when the new ones are
        // refused.
        EXPECT_EQ(hodnota(d(), "select list(UCET || '=' || cast(ROZPOCETS as integer)) from U172"), QStringLiteral("501000=100")) << c.popis;
    }
    // The next budget of the year takes the next number.
    obraty::HlavickaRozpoctu dalsi = obraty::NovaHlavickaRozpoctu(2024);
    // An empty set of lines is accepted; a budget may start as a head alone.
    ASSERT_TRUE(obraty::ZapisRozpocet(d(), dalsi, {}).hotovo());
    EXPECT_EQ(dalsi.cisR, 2024002);
}

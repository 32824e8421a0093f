// The statement of the receivables lists over a real firm database: the
// revaluations up to the status date, payments counted up to days after due,
// non-taxable amounts as payments, marks as an IN list or chosen after
// reading, ranges and sorts; and every option, with and without a status
// date, makes a statement the database runs. What a user types that is no
// number or no date is refused with a message, never by the database.
#include <gtest/gtest.h>
#include <QDate>
#include <algorithm>
#include <functional>
#include <iterator>
#include "support/fakturytest.h"
#include "accounting/faktury/pohledavky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

using pohledavky::Kniha;
using pohledavky::Zadani;

namespace {

// Each test here goes the same way: it puts rows into the firm database, fills a Zadani (what the
// user chose) and perhaps a Kniha (what the book adds), and lets cti build the statement and read
// it into a MemTable. Every helper call builds and reads anew, so a test may change the request or
// the data between two calls and sees the new result.
class PohledavkyDotazTest : public fakturytest::FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
    }

    // The rows of the statement; a refused input or a database error fails the test.
    void cti(const Zadani& z, const Kniha& k, MemTable& cil)
    {
        // A refused input comes back as text in chyba, not as an exception. The assertion leaves
        // only cti, so the calling test goes on with a table that was not filled.
        const pohledavky::Dotaz d = pohledavky::SestavDotaz(z, k);
        ASSERT_TRUE(d.chyba.isEmpty()) << d.chyba.toStdString();
        db::Transaction t(data(), db::Transaction::ReadOnly);
        t.start();
        try {
            pohledavky::NactiPohledavky(t, d, cil);
        } catch (const std::exception& e) {
            // ADD_FAILURE does not leave the method, so the rollback below still ends the
            // transaction; the statement's text is printed with the database's message.
            ADD_FAILURE() << e.what() << "\n" << d.sql.toStdString();
        }
        t.rollback();
    }
    QList<qint64> faktury(const Zadani& z, const Kniha& k = {})
    {
        MemTable m;
        cti(z, k, m);
        QList<qint64> r;
        // Row order is kept, so comparing the returned list checks the sort as well as the choice
        // of rows.
        for (m.First(); !m.Eof(); m.Next()) r << m.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        return r;
    }
    // One column of the invoice's row, as text.
    QString sloupec(const Zadani& z, qint64 faktura, const char* pole, const Kniha& k = {})
    {
        MemTable m;
        cti(z, k, m);
        if (!m.Locate(QStringLiteral("FAKTURA"), faktura)) return QStringLiteral("<no row>");
        return m.FieldByName(QLatin1String(pole)).AsString();
    }
    void platba(int id, qint64 faktura, const QDate& datum, int kc)
    {
        // The id serves as both ID and DOKLAD, so payments with different ids stay separate
        // documents. KC and CM are equal because the payment is in CZK.
        testsupport::vloz(data(), "H073", {{"ID", id}, {"FAKTURA", faktura}, {"ZDROJ", "BV"}, {"DOKLAD", id},
                                           {"RADEK", 1}, {"DATUM", datum}, {"KC", kc}, {"CM", kc}, {"MENA", "CZK"}});
    }
};

double castka(const QString& t) { return t.toDouble(); }

} // namespace

TEST_F(PohledavkyDotazTest, TheStatusDateAddsTheRevaluationsOfTheYearsBeforeIt)
{
    vlozFakturu({1, {{"DATVYST", QDate(2022, 6, 1)}, {"DATDPH", QDate(2022, 6, 1)}, {"KCCELC", 1000}, {"FAKTCELK", 1000}}});
    for (const auto& [rok, kc] : {std::pair{2022, -10}, {2023, -20}, {2024, -40}})
        testsupport::proved(data(), QStringLiteral("insert into H078 (ROK, FAKTURA, MENA, KCROZDIL) values (:P1, 1, 'EUR', :P2)"), {rok, kc});
    // A year's revaluation counts from the last day of that year. 31.12.2023 takes 2022 and 2023,
    // -10 - 20 = -30; one day earlier only the -10 of 2022 counts. The -40 of 2024 lies after all
    // four dates and must never appear.
    const struct {
        const char* den;
        double krcm;
    } pripady[] = {{"31.12.2023", -30}, {"30.12.2023", -10}, {"31.12.2022", -10}, {"01.01.2023", -10}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.den);
        Zadani z;
        z.datUhrad = QLatin1String(p.den);
        EXPECT_DOUBLE_EQ(castka(sloupec(z, 1, "KRCM")), p.krcm);
        // The revaluation is added to the total with its sign: for 31.12.2023 it is 1000 - 30 =
        // 970.
        EXPECT_DOUBLE_EQ(castka(sloupec(z, 1, "KCCELK")), 1000 + p.krcm);
        EXPECT_EQ(sloupec(z, 1, "DATUHRAD"), QDate::fromString(QLatin1String(p.den), QStringLiteral("d.M.yyyy")).toString(QStringLiteral("dd.MM.yyyy")));
    }
}

TEST_F(PohledavkyDotazTest, DaysAfterDueCountOnlyThePaymentsMadeWithinThem)
{
    // Due on 1 March with 15 days allowed, payments count up to 16 March: the one of 10 March
    // falls inside, the one of 20 March outside.
    const QDate splat(2024, 3, 1);
    for (qint64 f : {11, 12})
        vlozFakturu({f, {{"DATVYST", QDate(2024, 2, 1)}, {"DATSPLAT", splat}, {"KCCELC", 1000}, {"FAKTCELK", 1000}}});
    platba(1, 11, QDate(2024, 3, 10), 1000);
    platba(2, 12, QDate(2024, 3, 20), 1000);
    Zadani z;
    z.dnyPoSplat = QStringLiteral("15");
    // Paid on the 9th day after due counts as paid; on the 19th it does not: the invoice is listed, unpaid then.
    EXPECT_EQ(faktury(z), QList<qint64>{12});
    EXPECT_DOUBLE_EQ(castka(sloupec(z, 12, "KCZAPL")), 0);
    // No status date was entered, so the row carries today's date.
    EXPECT_EQ(sloupec(z, 12, "DATUHRAD"), programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    // Without the days both are paid in full and listed as they are.
    EXPECT_EQ(faktury(Zadani{}), (QList<qint64>{11, 12}));
}

TEST_F(PohledavkyDotazTest, NonTaxableAmountsCountAsPaidWhenAsked)
{
    // The amount is negative, so taking it out raises the total: 1000 - (-200) = 1200. The same
    // 200 appears as paid, and what remains owed is still 1200 - 200 = 1000.
    vlozFakturu({21, {{"FAKTCELK", 1000}, {"KCCELC", 1000}, {"KCND", -200}}});
    // The figures must be the same with and without a status date.
    for (const bool stav : {false, true}) {
        SCOPED_TRACE(stav);
        Zadani z;
        z.ndJakoUhrady = true;
        if (stav) z.datUhrad = programtime::today().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
        EXPECT_DOUBLE_EQ(castka(sloupec(z, 21, "FAKTCELK")), 1200);
        EXPECT_DOUBLE_EQ(castka(sloupec(z, 21, "KCND")), 0);
        EXPECT_DOUBLE_EQ(castka(sloupec(z, 21, "KCZAPL")), 200);
        // Only the option is turned off; the status date of this pass stays, so the plain figures
        // are checked in both forms too.
        z.ndJakoUhrady = false;
        EXPECT_DOUBLE_EQ(castka(sloupec(z, 21, "FAKTCELK")), 1000);
        EXPECT_DOUBLE_EQ(castka(sloupec(z, 21, "KCZAPL")), 0);
    }
}

TEST_F(PohledavkyDotazTest, MarkedInvoicesAreTheSameRowsByListOrChosenAfterReading)
{
    {
        db::Transaction t(data());
        t.start();
        db::Query q(t, QStringLiteral("insert into H023 (FAKTURA, KNIHA, NAZEV, DATVYST, DATSPLAT, KCCELC, FAKTCELK) "
                                      "values (:F, 1, 'ALFA', current_date, current_date, 100, 100)"));
        for (int i = 1; i <= 1600; ++i) {
            q.ParamByName(QStringLiteral("F")).setInteger(i);
            q.ExecQuery();
        }
        // The helpers read in a transaction of their own, which sees these rows only once they are
        // committed.
        t.commit();
    }
    Zadani z;
    z.jenOznacene = true;
    Kniha k;
    // Invoice 1 and invoices 1501 to 1600 stay unmarked, so a filter that lets too much through
    // shows at either end.
    for (int i = 2; i <= 1500; ++i) k.oznacene << QString::number(i);
    ASSERT_EQ(k.oznacene.size(), 1499);
    const QList<qint64> seznamem = faktury(z, k);
    EXPECT_FALSE(pohledavky::SestavDotaz(z, k).filtrKlientem);
    // One mark more that names no invoice: the rows are chosen after reading, and they are the same.
    k.oznacene << QStringLiteral("999999");
    // The switch lies between these two sizes: 1499 marks still go into the statement, 1500 are
    // applied to the rows read.
    EXPECT_TRUE(pohledavky::SestavDotaz(z, k).filtrKlientem);
    EXPECT_EQ(faktury(z, k), seznamem);
    EXPECT_EQ(seznamem.size(), 1499);
    EXPECT_EQ(seznamem.first(), 2);
    EXPECT_EQ(seznamem.last(), 1500);
    // 20 000 marks, most of them naming nothing, some of them no number at all.
    Kniha mnoho;
    // Marks are multiples of three, but each seventh is text: i = 6 gives "18", i = 7 gives "x7",
    // i = 8 gives "24". Invoice 21 is thus not marked, and a mark that is no number must be passed
    // over without an error.
    for (int i = 1; i <= 20000; ++i) mnoho.oznacene << (i % 7 == 0 ? QStringLiteral("x") + QString::number(i) : QString::number(i * 3));
    const QList<qint64> r = faktury(z, mnoho);
    QList<qint64> ocekavano;
    // The same rule seen from the invoice: 18 / 3 = 6 is kept, 21 / 3 = 7 is left out. Marks above
    // 1600 name no invoice.
    for (qint64 i = 3; i <= 1600; i += 3)
        if ((i / 3) % 7 != 0) ocekavano << i;
    EXPECT_EQ(r, ocekavano);
}

TEST_F(PohledavkyDotazTest, RangesAndSortsChooseAndOrderTheRows)
{
    const QDate d(2024, 5, 10);
    // KCCELC and FAKTCELK rank the four invoices differently (33, 34, 32, 31 against 34, 31, 32,
    // 33), so sorting by the wrong amount cannot pass unnoticed.
    vlozFakturu({31, {{"KNIHA", 3}, {"NAZEV", "O'BRIEN \"X\""}, {"KCCELC", 500}, {"FAKTCELK", 50}, {"DATVYST", d}}});
    vlozFakturu({32, {{"KNIHA", 4}, {"NAZEV", "BETA"}, {"KCCELC", 300}, {"FAKTCELK", 70}, {"DATVYST", d.addDays(1)}}});
    vlozFakturu({33, {{"KNIHA", 5}, {"NAZEV", "ALFA"}, {"KCCELC", 100}, {"FAKTCELK", 90}, {"DATVYST", d.addDays(2)}, {"DATSPLAT", d.addDays(30)}}});
    vlozFakturu({34, {{"KNIHA", 6}, {"NAZEV", "ALFA"}, {"KCCELC", 200}, {"FAKTCELK", 10}, {"DATVYST", d.addDays(3)}, {"DATSPLAT", d.addDays(40)}}});
    // A lone lower bound for the book means that book only, not everything from it upwards, and a
    // lone nazevDO likewise finds just that name, though ALFA and BETA sort before it. Letter case
    // in the name does not matter. Both ends of a range belong to it: 11 to 12 May gives 32 and
    // 33. Sort 4 takes its amount column from the template, KCCELC for TKNPOH11 and FAKTCELK for
    // TKNPOH13. Leaving out a mark must keep invoices entered without one, as these four are.
    const struct {
        const char* nazev;
        std::function<void(Zadani&)> zadej;
        const char* sablona;
        QList<qint64> radky;
    } pripady[] = {
        {"book 3 alone", [](Zadani& z) { z.kniha1 = "3"; }, "TKNPOH11", {31}},
        {"books 3 to 5", [](Zadani& z) { z.kniha1 = "3"; z.kniha2 = "5"; }, "TKNPOH11", {31, 32, 33}},
        {"invoices", [](Zadani& z) { z.faktura1 = "32"; z.faktura2 = "33"; }, "TKNPOH11", {32, 33}},
        {"issue dates", [](Zadani& z) { z.datVyst1 = "11.05.2024"; z.datVyst2 = "12.05.2024"; }, "TKNPOH11", {32, 33}},
        {"a name with quotes", [](Zadani& z) { z.nazevDO = "o'brien \"x\""; }, "TKNPOH11", {31}},
        {"amount in CZK", [](Zadani& z) { z.trideni = 4; }, "TKNPOH11", {33, 34, 32, 31}},
        {"amount in currency", [](Zadani& z) { z.trideni = 4; }, "TKNPOH13", {34, 31, 32, 33}},
        {"firm names", [](Zadani& z) { z.trideni = 1; }, "TKNPOH11", {33, 34, 32, 31}},
        {"issue date", [](Zadani& z) { z.trideni = 2; }, "TKNPOH11", {31, 32, 33, 34}},
        {"mark left out", [](Zadani& z) { z.vynechatZnak = true; z.znakV1 = "ab'"; }, "TKNPOH11", {31, 32, 33, 34}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Zadani z;
        p.zadej(z);
        Kniha k;
        k.sablona = QLatin1String(p.sablona);
        EXPECT_EQ(faktury(z, k), p.radky);
    }
}

TEST_F(PohledavkyDotazTest, TheBooksOwnConditionIsBoundAndSeesPaymentsAtTheStatusDate)
{
    vlozFakturu({41, {{"KCCELC", 1000}, {"FAKTCELK", 1000}, {"DATVYST", QDate(2024, 1, 5)}}});
    vlozFakturu({42, {{"KCCELC", 1000}, {"FAKTCELK", 1000}, {"DATVYST", QDate(2024, 1, 5)}}});
    platba(1, 41, QDate(2024, 2, 1), 1000);
    Kniha k;
    // The parameter is written MEZ here and mez in the list below; the two must meet regardless of
    // case.
    k.podminkaKnihy = QStringLiteral("(KcZapl < :MEZ)");
    k.parametryKnihy = {{QStringLiteral("mez"), 1}};
    EXPECT_EQ(faktury(Zadani{}, k), QList<qint64>{42});
    // On 31 January neither was paid yet.
    Zadani z;
    z.datUhrad = QStringLiteral("31.01.2024");
    // The payment of 1 February is not counted at that date, so KcZapl is 0 for both invoices. The
    // condition has to be tested on the sum at the status date, not on today's.
    EXPECT_EQ(faktury(z, k), (QList<qint64>{41, 42}));
    // With marks the book's condition is left out.
    k.oznacene = {QStringLiteral("41")};
    // Only 41 is marked, yet both come: without jenOznacene the marks lift the book's condition
    // but choose no rows themselves.
    EXPECT_EQ(faktury(Zadani{}, k), (QList<qint64>{41, 42}));
}

TEST_F(PohledavkyDotazTest, WhatIsNoNumberOrNoDateIsRefusedWithAMessage)
{
    // Not only malformed text is refused: 99999 is a number and still not accepted as a code, and
    // the last case is a pair of options that exclude each other. Each expected text is only a
    // part of the message.
    const struct {
        std::function<void(Zadani&)> zadej;
        const char* zprava;
    } pripady[] = {
        {[](Zadani& z) { z.kniha1 = "ab"; }, "kniha od: ab"},
        {[](Zadani& z) { z.faktura2 = "12x"; }, "číslo faktury do: 12x"},
        {[](Zadani& z) { z.datSplat1 = "31.2."; }, "datum splatnosti od: 31.2."},
        {[](Zadani& z) { z.datUhrad = "31.02.2024"; }, "stav úhrad ke dni: 31.02.2024"},
        {[](Zadani& z) { z.dnyPoSplat = "1; drop"; }, "dny po splatnosti"},
        {[](Zadani& z) { z.kodOZ1 = "99999"; }, "kód obch.zástupce od"},
        {[](Zadani& z) { z.kontrola = true; z.soucty = true; }, "Kontrolu zaúčtování"},
    };
    for (const auto& p : pripady) {
        Zadani z;
        p.zadej(z);
        const pohledavky::Dotaz d = pohledavky::SestavDotaz(z, Kniha{});
        EXPECT_TRUE(d.chyba.contains(QString::fromUtf8(p.zprava))) << d.chyba.toStdString();
        // A refused request yields no statement at all, so there is nothing a caller could run.
        EXPECT_TRUE(d.sql.isEmpty());
    }
}

TEST_F(PohledavkyDotazTest, EveryOptionMakesAStatementTheDatabaseRuns)
{
    vlozFakturu({51, {{"KCCELC", 1000}, {"FAKTCELK", 1000}, {"ZNAK", "X"}}});
    // Pointers to members let the loop switch on one option at a time. A new option is tried only
    // if it is added here.
    bool Zadani::*volby[] = {&Zadani::ndJakoUhrady, &Zadani::poSplatnosti, &Zadani::castecne, &Zadani::preplacene,
                             &Zadani::jenOznacene, &Zadani::neuhrazene, &Zadani::soucty, &Zadani::rozbor,
                             &Zadani::zohlednitDPH, &Zadani::kontrola, &Zadani::excel, &Zadani::vynechatZnak,
                             &Zadani::bezJinych, &Zadani::vynechatPreplacene, &Zadani::mesicne};
    // 2 x 2 x 6 sorts x 15 options make 360 statements, each of them read from the database.
    for (const bool stav : {false, true})
        for (const bool dny : {false, true})
            for (int trideni = 0; trideni <= 5; ++trideni)
                for (size_t i = 0; i < std::size(volby); ++i) {
                    bool Zadani::*v = volby[i];
                    Zadani z;
                    z.*v = true;
                    // This option is tried together with preplacene, not alone.
                    if (v == &Zadani::bezJinych) z.preplacene = true;
                    if (stav) z.datUhrad = QStringLiteral("31.12.2024");
                    if (dny) z.dnyPoSplat = QStringLiteral("10");
                    z.trideni = trideni;
                    // The ranges are filled in on every pass, so each option's statement also has
                    // to hold together with these conditions and their parameters.
                    z.kniha1 = "1";
                    z.faktura1 = "1";
                    z.datVyst1 = "01.01.2000";
                    z.datDPH2 = "31.12.2099";
                    z.datSplat1 = "01.01.2000";
                    z.nazevDO = "alfa";
                    z.kodOZ1 = "0";
                    z.kodOZ2 = "9";
                    z.ucet1 = "311000";
                    Kniha k;
                    k.oznacene = {QStringLiteral("51")};
                    k.podminkaUzivatele = QStringLiteral("(KNIHA > 0)");
                    // The last number is the option's index in volby; it tells which combination
                    // failed.
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(stav).arg(dny).arg(trideni).arg(i).toStdString());
                    MemTable m;
                    // No rows are compared: the pass succeeds if the request is accepted and the
                    // database runs the statement.
                    cti(z, k, m);
                }
    // The statement binds what the user typed: none of it is in its text.
    Zadani z;
    // The quote and the dashes would end a literal and start a comment if the name were pasted
    // into the SQL.
    z.nazevDO = QStringLiteral("ZZTOP'--");
    z.dnyPoSplat = QStringLiteral("17");
    z.znakV1 = QStringLiteral("QQ");
    z.vynechatZnak = true;
    z.jenOznacene = true;
    Kniha k;
    k.oznacene = {QStringLiteral("987654")};
    const QString sql = pohledavky::SestavDotaz(z, k).sql;
    // The search covers the whole text, so 17 must not occur in a parameter name or a constant
    // either.
    for (const char* co : {"ZZTOP", "17", "QQ", "987654"}) EXPECT_FALSE(sql.contains(QLatin1String(co))) << co;
}

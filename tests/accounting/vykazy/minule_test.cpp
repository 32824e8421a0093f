// The prior-year columns of the statement rows written as one piece of work.
#include <gtest/gtest.h>
#include "accounting/vykazyminule.h"
#include "platform/db/database.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::proved;
using namespace vykazy;

// Runs four operations on the prior-year columns of UC10 against a real database: thousands from
// crowns, zeroing, moving a year back and filling from last year's statements. Each goes through
// ukon, which gives it a transaction of its own; radky then reads the whole table back, so a
// change outside the intended rows shows up too.
static Currency kc(int64_t n) { return Currency::fromInt(n); }

namespace {

struct Minule : testsupport::PripojenaInstalace {
    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        proved(datDb(), "delete from UC10");
        // Balance sheet rows 1 (abridged) and 2, one profit and loss row.
        proved(datDb(), "insert into UC10 (TYP, RADEK, ZK, VYP3, MR1, MR2) values (1, 1, 'A', 'A', 1500, -1500)");
        // ZK is NULL: this row counts in the full form but not in the abridged one.
        proved(datDb(), "insert into UC10 (TYP, RADEK, ZK, MR1, MR2) values (1, 2, NULL, -1500, 2400)");
        proved(datDb(), "insert into UC10 (TYP, RADEK, ZK, MR1, MR2, MT1) values (2, 5, 'A', 700, 0, 1)");
    }
    QStringList radky()
    {
        // The casts drop the decimal places so that rows compare as short text; the amounts used
        // here are whole.
        return testsupport::orezaneRadky(datDb(), "select TYP, RADEK, cast(MR1 as integer), cast(MR2 as integer),"
                                                  " cast(MT1 as integer), cast(MT2 as integer) from UC10 order by TYP, RADEK");
    }
    TVysledekUkonu ukon(const std::function<TVysledekUkonu(TProvadecUkonu&)>& f)
    {
        db::Transaction rok(datDb());
        TProvadecUkonu p(rok);
        return f(p);
    }
};

}  // namespace

TEST_F(Minule, ThousandsOfThePriorYearsRoundHalvesAwayFromZero)
{
    EXPECT_TRUE(ukon([](TProvadecUkonu& p) { return NaplnTisice(p, true, {1, false}); }));
    // 1500 gives 2, -1500 gives -2 and 2400 gives 2. The profit and loss row keeps its 1, because
    // statement 1 was asked for.
    EXPECT_EQ(radky(), (QStringList{"1|1|1500|-1500|2|-2", "1|2|-1500|2400|-2|2", "2|5|700|0|1|0"}));
}

TEST_F(Minule, WithoutTheCorrectionRightNothingIsWritten)
{
    const QStringList pred = radky();
    using Ukon = std::function<TVysledekUkonu(TProvadecUkonu&)>;
    for (const Ukon& u : {Ukon([](TProvadecUkonu& p) { return NaplnTisice(p, false, {1, false}); }),
                          Ukon([](TProvadecUkonu& p) { return VynulujMinulyRok(p, false, {1, false}); }),
                          Ukon([](TProvadecUkonu& p) { return PresunDoPredminulehoRoku(p, false, {1, false}); })}) {
        const TVysledekUkonu v = ukon(u);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(v.zprava, QString::fromUtf8(ZpravaBezPrava));
    }
    EXPECT_EQ(radky(), pred);
}

TEST_F(Minule, ZeroAndMoveTouchTheShownStatementOnly)
{
    EXPECT_TRUE(ukon([](TProvadecUkonu& p) { return PresunDoPredminulehoRoku(p, true, {1, false}); }));
    EXPECT_TRUE(ukon([](TProvadecUkonu& p) { return VynulujMinulyRok(p, true, {1, true}); }));
    // The move copied MR1 into MR2 in both balance sheet rows without clearing MR1. The zeroing,
    // asked for the abridged form, then emptied MR1 of row 1 alone and left its MR2 at 1500.
    EXPECT_EQ(radky(), (QStringList{"1|1|0|1500|0|0", "1|2|-1500|-1500|0|0", "2|5|700|0|1|0"}));
}

TEST_F(Minule, FillFromLastYearMovesTheOldValuesAndStopsWholeOnAFailedRow)
{
    Vysledek minuly;
    minuly.rozvaha.typ = 1;
    // With vyp3 A the net column is taken, 8000 and 8, not the gross 9000; r2 has no such mark and
    // gives column 0.
    Radek r1; r1.radek = 1; r1.vyp3 = "A"; r1.ck = {kc(9000), kc(1000), kc(8000), {}}; r1.ct = {kc(9), kc(1), kc(8), {}};
    Radek r2; r2.radek = 2; r2.ck = {kc(2600), {}, {}, {}}; r2.ct = {kc(3), {}, {}, {}};
    Radek chybi; chybi.radek = 77;   // the open year lacks it
    minuly.rozvaha.radky = {r1, r2, chybi};
    minuly.vysledovka.typ = 2;
    Radek r5; r5.radek = 5; r5.ck = {kc(400), {}, {}, {}};
    minuly.vysledovka.radky = {r5};
    EXPECT_TRUE(ukon([&](TProvadecUkonu& p) { return NaplnPodleArchivu(p, true, minuly); }));
    // Old MR1 and MT1 end up in MR2 and MT2. r5 carries no thousands, so its MT1 becomes 0 and the
    // old 1 is found in MT2.
    EXPECT_EQ(radky(), (QStringList{"1|1|8000|1500|8|0", "1|2|2600|-1500|3|0", "2|5|400|700|0|1"}));

    // The last row's write fails (another workstation's trigger refuses it):
    // the rows before it go back too.
    proved(datDb(), "create exception E_UC10_ZAMCENO 'zamceno'");
    // Refuses rows of statement 2 only, so the balance sheet rows can be written before the
    // failure.
    proved(datDb(), "create trigger UC10_ZAMCENO for UC10 before update as begin if (new.TYP = 2) then exception E_UC10_ZAMCENO; end");
    const QStringList pred = radky();
    minuly.rozvaha.radky[0].ck[2] = kc(1);
    const TVysledekUkonu v = ukon([&](TProvadecUkonu& p) { return NaplnPodleArchivu(p, true, minuly); });
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(v.zprava, QStringLiteral("Nepodařilo se převést údaje do předminulého roku !"));
    EXPECT_EQ(radky(), pred);
}

// The rows of the advance and payout lists of a month, read from a real firm
// database made from the template, and the counting of a cash payout in notes
// and coins.
#include <QStringList>
#include "payroll/tisklistiny.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"

using TiskListiny::Vyplaty;
using TiskListiny::Zalohy;

namespace {

// Names with Czech letters go through here because QLatin1String would turn each byte of a
// multi-byte UTF-8 letter into a character of its own; the plain ASCII codes of centre, place and
// account flag can use QLatin1String.
QString Tl(const char* t) { return QString::fromUtf8(t); }

// One January 2026 data set serves the list tests below. Its four employees differ in place,
// centre, kind of advance and way of payout, so each variant, range and order gives its own set of
// rows. The two helpers turn a loaded table into one text per row, in table order, so comparing
// the lists checks the sort order as well as the content. Changing an employee or an amount here
// changes the expected rows of both tests.
struct Listiny : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        // employee: number, name, centre, payout place
        const struct { int c; const char* p; const char* j; const char* stred; const char* misto; } lide[] = {
            {1, "Nováková", "Jana", "10", "B"}, {2, "Dvořák", "Petr", "20", "A"},
            {3, "Adamec", "Jan", "30", "A"},    {4, "Beneš", "Eva", "20", "A"}};
        // The employees go in first because the wage records further down are copied from these
        // rows.
        for (const auto& l : lide)
            proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, Stred, VyplMisto, DrPracPom) values (:C, :P, :J, :S, :M, '101')"),
                   [&](db::Query& q) {
                       q.ParamByName(QStringLiteral("C")).setInteger(l.c);
                       q.ParamByName(QStringLiteral("P")).setString(Tl(l.p));
                       q.ParamByName(QStringLiteral("J")).setString(Tl(l.j));
                       q.ParamByName(QStringLiteral("S")).setString(QLatin1String(l.stred));
                       q.ParamByName(QStringLiteral("M")).setString(QLatin1String(l.misto));
                   });
        // standing advances of January
        for (const auto& [c, kc] : {std::pair{1, 3000}, std::pair{3, 2000}})
            proved(QStringLiteral("insert into M052 (Obdobi, CPracov, StZal) values (202601, :C, :K)"), [&](db::Query& q) {
                q.ParamByName(QStringLiteral("C")).setInteger(c);
                // Standing advances are whole crowns here, while the payouts below are raw
                // currency values.
                q.ParamByName(QStringLiteral("K")).setInteger(kc);
            });
        // the wage records of January: advance, extraordinary advance, payout (ten-thousandths), cash or account
        const struct { int c, zaloha, mimo; int64_t doplatek; const char* spor; } mzdy[] = {
            {1, 3000, 0, 215900000, "N"}, {2, 0, 1500, 88880000, "N"}, {3, 2000, 0, 0, "N"}, {4, 0, 0, 12005000, "A"}};
        // Name, centre and payout place are taken from M020 by insert ... select, so the wage
        // record agrees with the employee. A number with no M020 row would insert nothing and
        // raise no SQL error.
        for (const auto& m : mzdy)
            proved(QStringLiteral("insert into M030 (CPracov, Obdobi, DrPracPom, Prijmeni, Jmeno, Stred, VyplMisto, Zaloha, ZalohaMim,"
                                  " Doplatek, DoplSpor, DoplBaCislo, DoplBaSmer)"
                                  " select CPracov, 202601, 101, Prijmeni, Jmeno, Stred, VyplMisto, :Z, :M, :D, :S, '123456789', '0100'"
                                  "   from M020 where CPracov = :C"),
                   [&](db::Query& q) {
                       q.ParamByName(QStringLiteral("C")).setInteger(m.c);
                       q.ParamByName(QStringLiteral("Z")).setInteger(m.zaloha);
                       q.ParamByName(QStringLiteral("M")).setInteger(m.mimo);
                       // The raw value counts ten-thousandths of a crown: 12005000 is 1200.50, the
                       // one payout with a fraction, which lets the payout list show its rounding.
                       q.ParamByName(QStringLiteral("D")).setCurrency(Currency::fromRaw(m.doplatek));
                       q.ParamByName(QStringLiteral("S")).setString(QLatin1String(m.spor));
                   });
    }

    // Two fixed decimals keep a fraction visible, so "1201.00" proves that the amount in the table
    // is already rounded and not merely printed so.
    static QString castka(MemTable& t, const char* pole)
    {
        return QString::number(t.FieldByName(QLatin1String(pole)).AsCurrency().toDouble(), 'f', 2);
    }

    // A standing advance gives "3|2000.00"; the other variants give regular, extraordinary and
    // total, as in "2|0.00+1500.00=1500.00". The columns read depend on the variant, so a new
    // variant must fit one of these two shapes.
    QStringList zalohy(int obdobi, Zalohy druh, TiskListiny::Strediska s = {}, bool podleJmena = false)
    {
        MemTable t;
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        TiskListiny::NactiZalohy(tr, obdobi, druh, s, podleJmena, t);
        QStringList out;
        for (t.First(); !t.Eof(); t.Next())
            out << t.FieldByName(QStringLiteral("CPRACOV")).AsString() + QLatin1Char('|') +
                       (druh == Zalohy::Stale ? castka(t, "STZAL")
                                              : castka(t, "ZALOHA") + QLatin1Char('+') + castka(t, "ZALOHAMIM") +
                                                    QLatin1Char('=') + castka(t, "ZALOHYCELK"));
        return out;
    }

    // Each row: number, name, payout in whole crowns, then the counts of the denominations.
    QStringList vyplaty(Vyplaty druh, TiskMezd::VyberPracovniku v = {}, TiskListiny::Strediska s = {}, bool podleJmena = false)
    {
        MemTable t;
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        TiskListiny::NactiVyplaty(tr, 202601, druh, v, s, podleJmena, t);
        QStringList out;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList kusy;
            // Column names come from the same denomination list that sets the order of the counts,
            // so the twelve numbers run from 5000 down to 1.
            for (int p : TiskListiny::Platidla) kusy << t.FieldByName(TiskListiny::SloupecPlatidla(p)).AsString();
            out << QStringList{t.FieldByName(QStringLiteral("CPRACOV")).AsString(), t.FieldByName(QStringLiteral("JMENPRAC")).AsString(),
                               castka(t, "VYPLATA"), kusy.join(QLatin1Char(' '))}
                       .join(QLatin1Char('|'));
        }
        return out;
    }
};

}   // namespace

// A payout counted in notes and coins: rounded to whole crowns, halves away
// from zero, the largest denomination first; nothing to count below a crown.
TEST(Platidla, APayoutIsCountedInNotesAndCoinsLargestFirst)
{
    // The first amount is 24590 = 4x5000 + 2x2000 + 500 + 50 + 2x20, and 8888 needs each
    // denomination exactly once. Raw 14900 is 1.49 and goes down to 1, raw 15000 is 1.50 and goes
    // up to 2. A negative payout gives the amount zero, not a negative one.
    const struct { int64_t doplatek; int64_t castka; std::array<int, 12> kusy; } pripady[] = {
        // 5000 2000 1000 500 200 100 50 20 10 5 2 1
        {245900000, 24590, {4, 2, 0, 1, 0, 0, 1, 2, 0, 0, 0, 0}},
        {88880000, 8888, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {14900, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {15000, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {4999, 0, {}},
        {0, 0, {}},
        {-1000000, 0, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.doplatek);
        const TiskListiny::Vycetka v = TiskListiny::RozpocitejPlatidla(Currency::fromRaw(p.doplatek));
        EXPECT_EQ(v.castka, Currency::fromInt(p.castka));
        // An empty initialiser in the table stands for twelve zeros, so those cases demand that no
        // piece is counted.
        EXPECT_EQ(v.kusy, p.kusy);
    }
}

// The advance list: standing advances ordered by payout place, the
// extraordinary ones alone or with the regular ones, the centre range bound.
TEST_F(Listiny, TheAdvanceListTakesItsVariantAndCentreRange)
{
    // By payout place, employee 3 (place A) comes before 1 (place B); the combined list runs by
    // number unless names are asked for. A first centre alone selects just that centre, and a
    // second one alone restricts nothing. Employee 4 has no advance, so centre 20 yields only
    // employee 2.
    const struct { const char* pripad; int obdobi; Zalohy druh; TiskListiny::Strediska s; bool podleJmena; QStringList radky; } pripady[] = {
        {"standing, by payout place", 202601, Zalohy::Stale, {}, false, {"3|2000.00", "1|3000.00"}},
        {"standing, a month without any", 202602, Zalohy::Stale, {}, false, {}},
        {"standing, one centre", 202601, Zalohy::Stale, {QStringLiteral("10"), {}}, false, {"1|3000.00"}},
        {"standing, second centre alone", 202601, Zalohy::Stale, {{}, QStringLiteral("10")}, false, {"3|2000.00", "1|3000.00"}},
        {"standing, a range", 202601, Zalohy::Stale, {QStringLiteral("20"), QStringLiteral("30")}, false, {"3|2000.00"}},
        {"extraordinary only", 202601, Zalohy::Mimoradne, {}, false, {"2|0.00+1500.00=1500.00"}},
        {"both", 202601, Zalohy::Prehled, {}, false,
         {"1|3000.00+0.00=3000.00", "2|0.00+1500.00=1500.00", "3|2000.00+0.00=2000.00"}},
        {"both by name", 202601, Zalohy::Prehled, {}, true,
         {"3|2000.00+0.00=2000.00", "2|0.00+1500.00=1500.00", "1|3000.00+0.00=3000.00"}},
        {"both, the wage record's centre", 202601, Zalohy::Prehled, {QStringLiteral("20"), {}}, false, {"2|0.00+1500.00=1500.00"}},
        {"a centre text is a value, not SQL", 202601, Zalohy::Prehled, {QStringLiteral("' or 1=1"), {}}, false, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        EXPECT_EQ(zalohy(p.obdobi, p.druh, p.s, p.podleJmena), p.radky);
    }
    EXPECT_EQ(TiskListiny::SestavaZaloh(Zalohy::Prehled), QStringLiteral("TMZZALI3"));
}

// The payout list: cash or account payouts or all of them, the selection of
// employees (marked ones and a range bound as numbers) and the centre range.
TEST_F(Listiny, ThePayoutListTakesItsVariantSelectionAndCentreRange)
{
    // 21590 is 4x5000 + 1000 + 500 + 50 + 2x20.
    const QString novakova = Tl("1|Nováková Jana|21590.00|4 0 1 1 0 0 1 2 0 0 0 0");
    const QString dvorak = Tl("2|Dvořák Petr|8888.00|1 1 1 1 1 1 1 1 1 1 1 1");
    // A zero payout still has its row, with all counts zero.
    const QString adamec = Tl("3|Adamec Jan|0.00|0 0 0 0 0 0 0 0 0 0 0 0");
    // 1200.50 is rounded up to 1201 before counting, which gives 1000 + 200 + 1.
    const QString benes = Tl("4|Beneš Eva|1201.00|0 0 1 0 1 0 0 0 0 0 0 1");
    using V = TiskMezd::VyberPracovniku;
    // Marked employees win over the range: marks 4 and 1 with the range 2 to 3 give 1 and 4, in
    // number order and not in the order of marking. A range whose end is 0 means its first number
    // alone. The flag for all overrides the range 1 to 1, yet the variant still filters, leaving
    // employee 4 as the one paid to an account. Within a payout place the cash list runs by
    // number, or by name when asked.
    const struct { const char* pripad; Vyplaty druh; V v; TiskListiny::Strediska s; bool podleJmena; QStringList radky; } pripady[] = {
        {"cash, by payout place", Vyplaty::Hotove, {}, {}, false, {dvorak, adamec, novakova}},
        {"cash with the notes, by place and name", Vyplaty::HotoveSVycetkou, {}, {}, true, {adamec, dvorak, novakova}},
        {"to accounts", Vyplaty::NaUcet, {}, {}, false, {benes}},
        {"every payout, a zero one too", Vyplaty::PrehledSMincovkou, {}, {}, false, {novakova, dvorak, adamec, benes}},
        {"marked 4 and 1", Vyplaty::PrehledSMincovkou, {false, {4, 1}, 2, 3}, {}, false, {novakova, benes}},
        {"a range", Vyplaty::PrehledSMincovkou, {false, {}, 2, 3}, {}, false, {dvorak, adamec}},
        {"a range of one", Vyplaty::PrehledSMincovkou, {false, {}, 4, 0}, {}, false, {benes}},
        {"all wins over the range", Vyplaty::NaUcet, {true, {}, 1, 1}, {}, false, {benes}},
        {"one centre", Vyplaty::PrehledSMincovkou, {}, {QStringLiteral("20"), {}}, false, {dvorak, benes}},
        {"a centre range", Vyplaty::Hotove, {}, {QStringLiteral("10"), QStringLiteral("20")}, false, {dvorak, novakova}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        EXPECT_EQ(vyplaty(p.druh, p.v, p.s, p.podleJmena), p.radky);
    }
    // thousands of marked employees are still one selection
    V mnoho{false, {}, 0, 0};
    // This marks 10,000 numbers, in descending order, of which only 4 belongs to an employee, so
    // exactly one row must come back.
    for (int c = 10003; c >= 4; --c) mnoho.oznaceni.push_back(c);
    EXPECT_EQ(vyplaty(Vyplaty::PrehledSMincovkou, mnoho), QStringList{benes});
    // The report name depends on the variant alone, so no data is needed for these two checks.
    EXPECT_EQ(TiskListiny::SestavaVyplat(Vyplaty::NaUcet), QStringLiteral("TMZSRA03"));
    EXPECT_EQ(TiskListiny::SestavaVyplat(Vyplaty::PrehledSMincovkou), QStringLiteral("TMZVYLI4"));
}

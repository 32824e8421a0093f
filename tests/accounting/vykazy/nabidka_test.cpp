// The work of the statement menus on the rows in memory and the typed
// prior-year values written to the statement rows.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QTableWidget>
#include <QtTest/QTest>
#include "accounting/formu11_vykazy.h"
#include "accounting/vykazyminule.h"
#include "platform/db/database.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::proved;
using namespace vykazy;

namespace {

// Checks the statement work in two halves. The first runs functions on a Vykaz in memory: reading
// typed amounts, choosing a correction row, correcting, summing and finding the accounts of a row;
// its rows are built by hand and need no installation. The second writes typed prior-year values
// to UC10 and drives the page that lists them, with fixtures that clear the table and insert a few
// rows before each test.
Currency penize(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// krok1 is the number of the row this one adds into, 0 for none. Amounts stay at zero until the
// caller sets them.
Radek radekVykazu(int cislo, int krok1 = 0, const char* vyp3 = "")
{
    Radek r;
    r.radek = cislo;
    r.krok[0] = krok1;
    r.vyp3 = QString::fromLatin1(vyp3);
    return r;
}

Nastaveni nastaveniFirmy(const char* typOrg, int rok)
{
    Nastaveni n;
    n.typOrg = QString::fromLatin1(typOrg);
    n.rok = rok;
    return n;
}

// A balance sheet of organisation type "1" from 2016: the assets total row 1
// (net column), the asset row 15, the liabilities total row 78 and its row 80,
// in thousands 10 against 12.
Vykaz rozvahaKorekce()
{
    Vykaz v;
    v.typ = 1;
    // Row 15 adds into 1 and row 80 into 78. The lines below address rows by position, so the
    // order here matters.
    v.radky = {radekVykazu(1, 0, "A"), radekVykazu(15, 1), radekVykazu(78), radekVykazu(80, 78)};
    v.radky[1].ct[0] = penize("10");
    v.radky[3].ct[0] = penize("12");
    v.radky[0].nap = v.radky[2].nap = 1;
    return v;
}

}  // namespace

TEST(VykazyNabidka, TypedValuesAreNumbersWithinTheColumnsRange)
{
    struct Pripad { const char* text; const char* hodnota; const char* zprava; };
    // Each case has either hodnota or zprava. A space between thousands and a decimal comma are
    // taken, blank text means zero, and a third decimal place is refused, not rounded. Size has a
    // message of its own: 999999999999.99 still fits, 1000000000000 does not.
    const Pripad pripady[] = {
        {"1 234,50", "1234.50", nullptr},
        {"-7", "-7", nullptr},
        {"  ", "0", nullptr},
        {"999999999999.99", "999999999999.99", nullptr},
        {"abc", nullptr, ZpravaChybnaHodnota},
        {"12x", nullptr, ZpravaChybnaHodnota},
        {"1.005", nullptr, ZpravaChybnaHodnota},
        {"1000000000000", nullptr, ZpravaMimoRozsah},
        {"-5000000000000", nullptr, ZpravaMimoRozsah},
    };
    for (const Pripad& p : pripady) {
        const ZadanaHodnota z = PrectiHodnotu(QString::fromUtf8(p.text));
        if (p.hodnota) {
            ASSERT_TRUE(z.hodnota) << p.text;
            EXPECT_EQ(*z.hodnota, penize(p.hodnota)) << p.text;
            EXPECT_TRUE(z.zprava.isEmpty()) << p.text;
        } else {
            EXPECT_FALSE(z.hodnota) << p.text;
            EXPECT_EQ(z.zprava, QString::fromUtf8(p.zprava)) << p.text;
        }
    }
}

TEST(VykazyNabidka, TheRowChosenForTheCorrectionGoesToItsLine)
{
    Vykaz v = rozvahaKorekce();
    // Rows are kept in row-number order.
    v.radky.insert(v.radky.begin() + 2, radekVykazu(70));
    v.radky.push_back(radekVykazu(85));
    v.radky.push_back(radekVykazu(86));
    struct Pripad { const char* typOrg; int rok; int radek; bool zvoleno; bool aktiva; };
    // The border between assets and liabilities depends on the organisation type as well as the
    // year: row 85 goes to assets for type 2, while 86 goes to liabilities for type 3. A refused
    // row has aktiva false too, so zvoleno must be read first.
    const Pripad pripady[] = {
        {"1", 2021, 15, true, true},
        {"1", 2021, 70, true, true},     // below 78 from 2016
        {"1", 2015, 70, true, false},    // 67 up to 2015
        {"1", 2021, 80, true, false},
        {"2", 2021, 85, true, true},
        {"3", 2021, 86, true, false},
        {"1", 2021, 1, false, false},    // a sum row
        {"1", 2021, 999, false, false},  // not in the statement
    };
    for (const Pripad& p : pripady) {
        const VolbaKorekce k = VyberRadekKorekce(v, nastaveniFirmy(p.typOrg, p.rok), p.radek);
        EXPECT_EQ(k.zvoleno, p.zvoleno) << p.typOrg << " " << p.rok << " " << p.radek;
        EXPECT_EQ(k.aktiva, p.aktiva) << p.typOrg << " " << p.rok << " " << p.radek;
    }
    EXPECT_EQ(VyberRadekKorekce(v, nastaveniFirmy("1", 2021), 1).zprava,
              QStringLiteral("Řádek 1 je nápočtový !\rPro korekci vyberte jiný řádek !"));
}

TEST(VykazyNabidka, TheDialogsCorrectionMovesTheThousandsAndTheTotalsAgree)
{
    const Nastaveni n = nastaveniFirmy("1", 2021);
    Vykaz v = rozvahaKorekce();
    Souhrn s;
    // Gives the totals the correction starts from: 10 from row 15 on the assets side, 12 from row
    // 80 on the other.
    NapocetTisicu(v, n, s);
    ASSERT_EQ(s.aktivaT, penize("10"));
    ASSERT_EQ(s.pasivaT, penize("12"));
    // Remembered because the correction may move only the thousands, here from 10 to 12, and must
    // leave the crowns alone.
    const Currency korunyPred = v.najdi(15)->ck[0];
    // The liabilities line names a row but no amount: it is left alone.
    ProvedKorekciAP(v, n, s, {15, 80, penize("2"), Currency()});
    EXPECT_EQ(v.najdi(15)->ct[0], penize("12"));
    EXPECT_EQ(v.najdi(80)->ct[0], penize("12"));
    // ProvedKorekciAP has renewed the totals itself; NapocetTisicu is not called again here.
    EXPECT_EQ(s.aktivaT, penize("12"));
    EXPECT_EQ(s.pasivaT, penize("12"));
    EXPECT_EQ(v.najdi(15)->ck[0], korunyPred);
    // A line without a row changes nothing.
    ProvedKorekciAP(v, n, s, {0, 0, penize("5"), penize("5")});
    EXPECT_EQ(s.aktivaT, penize("12"));
    EXPECT_EQ(s.pasivaT, penize("12"));
}

TEST(VykazyNabidka, SumsComputedAgainStartFromZero)
{
    // Three leaf rows of 400 summed into row 1; then 500 typed into row 2.
    Vykaz v;
    v.typ = 2;
    v.radky = {radekVykazu(1), radekVykazu(2, 1), radekVykazu(3, 1), radekVykazu(4, 1)};
    for (size_t i = 1; i < 4; ++i) v.radky[i].ck[0] = penize("400");
    Souhrn s;
    NapocetSouctu(v, nastaveniFirmy("1", 2024), s);
    EXPECT_EQ(v.najdi(1)->ck[0], penize("1200"));
    // The thousands of a sum come from its crowns: 1200 gives 1, whereas adding the leaves, each
    // 400 rounded to 0, would give 0.
    EXPECT_EQ(v.najdi(1)->ct[0], penize("1"));
    v.najdi(2)->ck[0] = penize("500");
    NapocetSouctu(v, nastaveniFirmy("1", 2024), s);
    // 500 + 400 + 400; adding onto the earlier 1200 would give 2500.
    EXPECT_EQ(v.najdi(1)->ck[0], penize("1300"));
    EXPECT_EQ(v.najdi(1)->ct[0], penize("1"));
    EXPECT_EQ(v.najdi(2)->ck[0], penize("500"));
}

TEST(VykazyNabidka, AccountsOfARowList)
{
    std::vector<UcetSoucty> soucty(3);
    soucty[0].ucet = QStringLiteral("221000");
    soucty[1].ucet = QStringLiteral("311000");
    soucty[2].ucet = QStringLiteral("221001");
    QStringList ucty;
    // The list is separated by commas and may end with one. Whole account numbers are compared, so
    // 221001 stays out although it shares five digits with 221000.
    for (const UcetSoucty& u : UctyRadku(soucty, QStringLiteral("221000,311000,"))) ucty << u.ucet;
    EXPECT_EQ(ucty, (QStringList{"221000", "311000"}));
    EXPECT_TRUE(UctyRadku(soucty, QString()).empty());
}

namespace {

struct ZapisMinulych : testsupport::PripojenaInstalace {
    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        proved(datDb(), "delete from UC10");
        proved(datDb(), "insert into UC10 (TYP, RADEK, MR1, MR2) values (1, 1, 100, 200)");
        proved(datDb(), "insert into UC10 (TYP, RADEK, MR1, MR2) values (1, 2, 300, 400)");
        // Row number 1 occurs in both statements, so a write that went by RADEK alone would show
        // up here.
        proved(datDb(), "insert into UC10 (TYP, RADEK, MR1, MR2) values (2, 1, 500, 600)");
    }
    QStringList radky()
    {
        return testsupport::orezaneRadky(datDb(), "select TYP, RADEK, MR1, MR2, MT1, MT2 from UC10 order by TYP, RADEK");
    }
    // The shown statement is fixed at 1. The transaction lasts for this one call, so it has ended
    // before radky reads the table.
    TVysledekUkonu zapis(bool pravo, const std::vector<HodnotyMinulych>& h)
    {
        db::Transaction rok(datDb());
        TProvadecUkonu p(rok);
        return ZapisMinulyRok(p, pravo, 1, h);
    }
};

}  // namespace

TEST_F(ZapisMinulych, TypedValuesGoToTheirRowsOfTheShownStatement)
{
    // The braces give the row number, then MR1, MR2, MT1 and MT2.
    ASSERT_TRUE(zapis(true, {{2, penize("1500.50"), penize("-7"), penize("2"), Currency()}}));
    EXPECT_EQ(radky(), (QStringList{"1|1|100|200|0|0", "1|2|1500.5|-7|2|0", "2|1|500|600|0|0"}));
}

TEST_F(ZapisMinulych, WithoutTheRightOrWithAVanishedRowNothingIsWritten)
{
    const QStringList pred = radky();
    TVysledekUkonu v = zapis(false, {{1, penize("9"), penize("9"), penize("9"), penize("9")}});
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(v.zprava, QString::fromUtf8(ZpravaBezPrava));
    EXPECT_EQ(radky(), pred);
    // Row 1 is written first, row 5 is gone: row 1 is not kept either.
    v = zapis(true, {{1, penize("9"), penize("9"), penize("9"), penize("9")}, {5, penize("9"), penize("9"), penize("9"), penize("9")}});
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, QStringLiteral("Řádek 5 výkazu již neexistuje !"));
    EXPECT_EQ(radky(), pred);
}

namespace {

struct StrankaMinulych : testsupport::PripojenaInstalace {
    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        proved(datDb(), "delete from UC10");
        proved(datDb(), "insert into UC10 (TYP, RADEK, ZK, MR1) values (1, 1, 'A', 100)");
        // ZK is NULL, so this row must disappear from the grid in the abridged form.
        proved(datDb(), "insert into UC10 (TYP, RADEK, ZK, MR1) values (1, 2, NULL, 200)");
    }
};

}  // namespace

TEST_F(StrankaMinulych, TheAbridgedFormFiltersTheRowsTheOperationsWorkOn)
{
    TStrankaVykazu s;
    s.TabSheet9Show();
    // The box may come up ticked or not; this brings it to unticked, so that the row counts below
    // have a known start.
    if (s.CheckBoxA92->isChecked()) QTest::mouseClick(s.CheckBoxA92, Qt::LeftButton);
    EXPECT_EQ(s.CRDBGridA93->rowCount(), 2);
    QTest::mouseClick(s.CheckBoxA92, Qt::LeftButton);
    // ASSERT, because item(0, 0) of an empty grid is null and the next line dereferences it.
    ASSERT_EQ(s.CRDBGridA93->rowCount(), 1);
    EXPECT_EQ(s.CRDBGridA93->item(0, 0)->text(), QStringLiteral("1"));
    QTest::mouseClick(s.CheckBoxA92, Qt::LeftButton);
    EXPECT_EQ(s.CRDBGridA93->rowCount(), 2);
}

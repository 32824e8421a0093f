// Valuation of pending stock movements and the price-difference document, on
// a firm database from the template with the real card triggers: which lines
// are valued and at what price, which queue rows are processed, which cards
// get a difference line, the number series, and the archive year whose
// document goes into the next year's database with one two-phase commit.
#include <stdexcept>
#include "books/dotazyoknem.h"
#include "platform/db/query.h"
#include "platform/db/twophase.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/modulforma.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/forms01.h"
#include "stock/sluzby/oceneni.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace {

// One stock document line as the test writes it; the cards follow through the triggers.
struct OcenRadek {
    int64_t doklad;
    int radek;
    QDate datum;
    const char* typdp;
    int druhdp;
    const char* bz;
    int sklad;
    const char* cislo;
    const char* mnoz;
    const char* cena;
    const char* kc;
    const char* bs = "N";
};

struct OceneniTest : firmatest::FirmaTest {
    std::unique_ptr<TFormS01> s01;
    stock::OceneniSkladu oceneni;
    // The window's answers: what the service tells the user reaches the scripted message boxes.
    TDotazyOknem oknem;
    std::vector<int64_t> nahledy;

    // No card is queued for the carry-over into the next year (its trigger goes first).
    bool bezFrontyPrenosu = false;

    OceneniTest() { sSystemem = true; }

    void SetUp() override
    {
        FirmaTest::SetUp();
        if (bezFrontyPrenosu) proved("drop trigger S011_AIUD20");
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TS002.KnihaSDok = 1;
        TU001 = TU001Rec{};
        TU001.Rok = 2024;
        TH002.CisloFirmy = 1;
        TH002.CU = 3;
        TH002.Uzel = 1;
        TH002.DPH1 = 12;
        TH002.DPH2 = 21;
        s01 = std::make_unique<TFormS01>();
        RegistrujModulovouFormu(s01.get());
        ASSERT_TRUE(s01->NactiS001(true));
        TS001.Mes = 2;
        TS001.CenRozStred = "S1";
        proved("delete from SC02");   // the test's own movement types only
        proved("insert into SC02 (DP, NAZEV, TYP) values ('61', 'Cenové rozdíly', 'CR')");
        proved("update or insert into SC04 (SKLAD, NAZEV, UZEL) values (1, 'Hlavní', 1) matching (SKLAD)");
        proved("insert into SC04 (SKLAD, NAZEV, UZEL) values (2, 'Pobočka', 2)");
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('SD', 1, 'Skladové doklady', 2024100001, 2024199999, 2024100001)");
        s01->NactiCiselniky(true);
        stock::NastavNahledDokladu([this](int64_t d) { nahledy.push_back(d); });
    }
    void TearDown() override
    {
        stock::NastavNahledDokladu({});
        db::setTwoPhaseTestHook({});
        s01.reset();
        FirmaTest::TearDown();
    }

    // An item and its card in a warehouse with the given opening state.
    void karta(int sklad, const char* cislo, const char* mnoz, const char* kmnoz, const char* pnmnoz = "0",
               const char* cena = "0", const char* cenaPolozky = "0")
    {
        proved("update or insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, KATSLEV, CENA)"
               " values (:P1, :P1, 'ks', '1', '10', '2', 'A', :P2) matching (CISLO)",
               [&](db::Query& q) {
                   q.ParamByName("P1").setString(cislo);
                   q.ParamByName("P2").setValue(QString::fromLatin1(cenaPolozky));
               });
        testsupport::proved(dm.pFIBDBData,
                            "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, PNMNOZ, CENA, PCENA, PCENAD)"
                            " values (:P1, :P2, :P2, 'ks', :P3, :P4, :P5, :P6, 50, 60.5)",
                            {sklad, cislo, mnoz, kmnoz, pnmnoz, cena});
    }
    void radek(const OcenRadek& r)
    {
        testsupport::proved(
            dm.pFIBDBData,
            "insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC)"
            " values (:P1, :P2, :P3, '01', :P4, :P5, :P6, :P7, :P8, :P9, '1', :P10, :P11, :P12)",
            {QVariant::fromValue<qlonglong>(r.doklad), r.radek, r.datum, r.typdp, r.druhdp, r.bz, r.bs, r.sklad,
             r.cislo, r.mnoz, r.cena, r.kc});
    }
    QStringList data(const QString& sql, db::Database* d = nullptr)
    {
        return testsupport::orezaneRadky(d ? *d : dm.pFIBDBData, sql);
    }
    void cenoveRozdily(bool ukazVysl = true)
    {
        oceneni.ZauctujCenRoz(QDate(2024, 6, 30), 0, QString(), ukazVysl, nullptr, nullptr, oknem);
    }
};

const char* const kRadkyDokladu =
    "select RADEK, SKLAD, CISLO, DP, TYPDP, DRUHDP, BZ, cast(CENA as varchar(20)), cast(KC as varchar(20)),"
    " cast(PORIZNAK as varchar(20)), cast(SAZBADPH as varchar(20)), STRED from S022 where DOKLAD = 2024100001 order by RADEK";

} // namespace

// Each card's balance as of the date, from its opening state and the valued
// movements up to that date; a line for a value without quantity and for a
// value of the wrong sign; a rerun finds nothing and takes no number.
TEST_F(OceneniTest, PriceDifferencesTakeTheValueOffCardsWithoutQuantityAndFixTheWrongSign)
{
    TS001.CenRozDp1 = "6X";   // not a movement type: the price differences' own type stands in
    karta(1, "A", "0", "150");                  // value without quantity
    karta(1, "B", "0", "0", "12");              // acquisition cost without quantity
    karta(1, "C", "10", "0");                   // no value: not of the wrong sign
    karta(1, "D", "10", "-20", "0", "3");       // wrong sign, the card's price
    karta(1, "E", "10", "-20");                 // wrong sign, no price at all
    karta(2, "F", "-5", "20", "0", "0", "4");   // wrong sign, the item's price
    karta(1, "G", "0", "0");                    // a receipt after the date does not count
    karta(1, "H", "2", "100");                  // an issue before the date leaves value without quantity
    radek({500, 1, QDate(2024, 7, 2), "PR", 1, "A", 1, "G", "1", "100", "100"});
    radek({501, 1, QDate(2024, 3, 1), "VY", 2, "A", 1, "H", "2", "30", "60"});
    radek({502, 1, QDate(2024, 3, 2), "VY", 2, "A", 1, "H", "1", "30", "30", "A"});   // cancelled
    radek({503, 1, QDate(2024, 3, 3), "PR", 1, "N", 1, "H", "5", "10", "50"});        // pending

    cenoveRozdily();
    EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8("Byl zapsán doklad 2024100001 zaúčtování cenových rozdílů !")});
    EXPECT_EQ(nahledy, std::vector<int64_t>{2024100001});
    EXPECT_EQ(data(kRadkyDokladu),
              (QStringList{"1|1|A|61|CR|3|A|0.0000|150.0000|0.0000|21.0000|S1",
                           "2|1|B|61|CR|3|A|0.0000|0.0000|12.0000|21.0000|S1",
                           "3|1|D|61|CR|3|A|3.0000|-50.0000|0.0000|21.0000|S1",
                           "4|1|H|61|CR|3|A|0.0000|40.0000|0.0000|21.0000|S1",
                           "5|2|F|61|CR|3|A|4.0000|40.0000|0.0000|21.0000|S1"}));
    EXPECT_EQ(data("select DP, TYPDP, NAZEVDO, cast(FAKTCELK as varchar(20)), POL, MENA, KNIHA, CU, OBDOBI, DATUM"
                   " from S021 where DOKLAD = 2024100001"),
              QStringList{QString::fromUtf8("61|CR|zaúčtování cenových rozdílů|180.0000|5|CZK|1|3|202406|30.06.2024")});
    EXPECT_EQ(data("select TEXT, NAZEVDO, cast(FAKTCELK as varchar(20)), CU from S071 where DOKLAD = 2024100001"),
              QStringList{QString::fromUtf8("Zápis dokladu vypočtených cenových rozdílů|zaúčtování cenových rozdílů|180.0000|3")});
    // The cards hold the value their quantity says.
    EXPECT_EQ(data("select CISLO, cast(KZUST as varchar(20)), cast(PNZUST as varchar(20)) from S011"
                   " where CISLO in ('A', 'B', 'D', 'F') order by CISLO"),
              (QStringList{"A|0.0000|0.0000", "B|0.0000|0.0000", "D|30.0000|0.0000", "F|-20.0000|0.0000"}));
    EXPECT_EQ(cislo("select count(*) from H016 where TYP = 'SD'"), 1);

    // Nothing left to align: no document, and the number stays free.
    odpovedi.clear();
    cenoveRozdily();
    EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8("Nebyly nalezeny žádné cenové rozdíly !")});
    cenoveRozdily(false);
    EXPECT_EQ(zpravy().size(), 1);
    EXPECT_EQ(cislo("select count(*) from S021"), 1);
    EXPECT_EQ(cislo("select count(*) from H016 where TYP = 'SD'"), 1);
    EXPECT_EQ(nahledy.size(), 1u);
    EXPECT_FALSE(dm.TransDalsiRok.active());
}

// Without a number of the series nothing is written.
TEST_F(OceneniTest, PriceDifferencesWithoutANumberOfTheSeriesWriteNothing)
{
    struct Pripad {
        const char* nazev;
        const char* rada;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"series used up", "update H015 set MAXCISLO = 2024100000 where TYPKNIHY = 'SD'",
         "POZOR ! Překročen rozsah nastavení číselné řady !\rProveďte nastavení nové číselné řady SD-1"},
        {"no series", "delete from H015 where TYPKNIHY = 'SD'", "Není nastavena číselná řada - zkontrolujte nastavení"},
    };
    karta(1, "A", "0", "150");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        odpovedi.clear();
        proved(QString::fromLatin1(p.rada));
        cenoveRozdily();
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_EQ(cislo("select count(*) from S022 where DRUHDP = 3"), 0);
        EXPECT_EQ(cislo("select count(*) from S021"), 0);
        EXPECT_EQ(cislo("select count(*) from H016"), 0);
        EXPECT_TRUE(nahledy.empty());
    }
}

// Pending issues are valued only while the card's balance covers them, the
// current stock month first; only their queue rows are processed.
TEST_F(OceneniTest, PendingIssuesAreValuedWhileTheBalanceCoversThem)
{
    karta(1, "A", "5", "50");
    karta(2, "B", "0", "0");
    radek({601, 1, QDate(2024, 3, 5), "VY", 2, "N", 1, "A", "3", "10", "30"});
    radek({602, 1, QDate(2024, 2, 20), "VY", 2, "N", 1, "A", "4", "10", "40"});
    radek({603, 1, QDate(2024, 4, 1), "VY", 2, "N", 1, "A", "2", "10", "20"});
    radek({604, 1, QDate(2024, 2, 1), "VY", 2, "N", 2, "B", "1", "10", "10"});
    ASSERT_EQ(cislo("select count(*) from S005 where DATZPRAC is null"), 4);

    oceneni.DouctNVydej(0);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    // February's issue of 4 first; then the balance of 1 covers neither later issue.
    EXPECT_EQ(data("select DOKLAD, BZ from S022 order by DOKLAD"), (QStringList{"601|N", "602|A", "603|N", "604|N"}));
    EXPECT_EQ(data("select cast(ZUST as varchar(20)), cast(NVYDEJ as varchar(20)) from S011 where CISLO = 'A'"),
              QStringList{"1.0000|5.0000"});
    EXPECT_EQ(data("select DOKLAD from S005 where DATZPRAC is not null"), QStringList{"602"});
    EXPECT_EQ(data("select DOKLAD from S005 where DATZPRAC is null order by DOKLAD"), (QStringList{"601", "603", "604"}));

    // A receipt covers the rest; the warehouse of another node is taken when named.
    radek({605, 1, QDate(2024, 5, 1), "PR", 1, "A", 1, "A", "10", "10", "100"});
    radek({606, 1, QDate(2024, 5, 1), "PR", 1, "A", 2, "B", "1", "10", "10"});
    oceneni.DouctNVydej(2);
    EXPECT_EQ(data("select DOKLAD, BZ from S022 where DRUHDP = 2 order by DOKLAD"),
              (QStringList{"601|A", "602|A", "603|A", "604|A"}));
    EXPECT_EQ(cislo("select count(*) from S005 where DATZPRAC is null"), 0);
}

// The last day of the stock month splits the pending issues; a month past
// December lies in the following year.
TEST(OceneniMesic, TheStockMonthEndsOnItsLastDay)
{
    EXPECT_EQ(stock::OceneniSkladu::KonecSkladovehoMesice(2024, 2), QDate(2024, 2, 29));
    EXPECT_EQ(stock::OceneniSkladu::KonecSkladovehoMesice(2024, 12), QDate(2024, 12, 31));
    EXPECT_EQ(stock::OceneniSkladu::KonecSkladovehoMesice(2024, 13), QDate(2025, 1, 31));
}

// Pending issues at the card's price, and the transfer issue behind a pending
// transfer receipt at the receiving card's price.
TEST_F(OceneniTest, PendingIssuesAndTransfersAreValuedAtTheCardsPrice)
{
    karta(1, "A", "10", "25");            // average 2.50
    karta(1, "B", "0", "0", "0", "0");
    karta(2, "B", "0", "0", "0", "6");    // the receiving card's price
    radek({701, 1, QDate(2024, 3, 1), "VY", 2, "N", 1, "A", "4", "0", "0"});
    radek({702, 1, QDate(2024, 3, 1), "PV", 2, "N", 1, "B", "3", "0", "0"});
    radek({703, 1, QDate(2024, 3, 1), "PP", 1, "N", 2, "B", "3", "0", "0"});
    proved("insert into S021 (DOKLAD, DP, TYPDP, DATUM, DODLIST) values (703, '02', 'PP', '2024-03-01', ' 702 ')");
    proved("update S011 set NVYDEJ = 7 where SKLAD = 2 and CISLO = 'B'");   // a pending quantity without lines

    oceneni.ZauctujDokPM(0, QString());
    EXPECT_EQ(data("select DOKLAD, BZ, DRUHDP, cast(CENA as varchar(20)), cast(KC as varchar(20)) from S022"
                   " where DOKLAD = 702"),
              QStringList{"702|A|3|6.0000|18.0000"});
    oceneni.ZauctujDokVM(0, QString());
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_EQ(data("select DOKLAD, BZ, DRUHDP, cast(CENA as varchar(20)), cast(KC as varchar(20)) from S022"
                   " where DOKLAD = 701"),
              QStringList{"701|A|3|2.5000|10.0000"});
    EXPECT_EQ(data("select SKLAD, CISLO, cast(NVYDEJ as varchar(20)) from S011 order by SKLAD, CISLO"),
              (QStringList{"1|A|0.0000", "1|B|0.0000", "2|B|0.0000"}));
    // Only the card whose quantity was cleared by hand is logged.
    EXPECT_EQ(data("select TABULKA, KLICE, ZMENA, POPISZMENY from H005 where ZMENA = 'oprava NVydej'"),
              QStringList{"S011|2-B|oprava NVydej|7"});
}

namespace {

// 2024 is an archive year: the firm's current year is 2025, whose database is
// attached as the next year's.
struct OceneniDalsiRokTest : OceneniTest {
    testsupport::TempDatabase dalsi{"DATA.FDB", "dalsi.fdb"};
    db::Database& d2() { return dm.DBDalsiRok; }

    // The carry-over of the queued cards into the next year has tests of its
    // own; here no card is queued, so the run writes only its document there.
    OceneniDalsiRokTest() { bezFrontyPrenosu = true; }

    void SetUp() override
    {
        OceneniTest::SetUp();
        d2().connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
        proved(d2(), "insert into S001 (DATUM0101, DATUM3112) values ('2025-01-01', '2025-12-31')");
        proved(dm.pFIBDBSys, "update or insert into H003 (CISLOFIRMY, NAZEV, ROK) values (1, 'Firma', '2025') matching (CISLOFIRMY)");
    }
    void TearDown() override
    {
        d2().disconnect();
        OceneniTest::TearDown();
    }
    // The rows of the price-difference document in a year's database.
    QStringList dokladVRoce(db::Database& d)
    {
        return testsupport::orezaneRadky(
            d, "select 'S021', DOKLAD, cast(FAKTCELK as varchar(20)) from S021 union all"
               " select 'S022', DOKLAD, cast(KC as varchar(20)) from S022 where DRUHDP = 3 union all"
               " select 'S071', DOKLAD, TEXT from S071");
    }
};

} // namespace

// A failure between the two phases of the commit leaves neither year with the
// document; the next run writes it into both.
TEST_F(OceneniDalsiRokTest, PriceDifferencesReachTheNextYearWithOneTwoPhaseCommit)
{
    karta(1, "A", "0", "150");
    ASSERT_EQ(cislo("select count(*) from S081 where ZPRAC = 0"), 0);

    db::setTwoPhaseTestHook([](db::TwoPhaseStep s) {
        if (s == db::TwoPhaseStep::BothPrepared) throw std::runtime_error("spojení s databází dalšího roku přerušeno");
    });
    cenoveRozdily();
    db::setTwoPhaseTestHook({});
    EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8("Při doúčtování cenových rozdílů došlo k chybě !")});
    EXPECT_TRUE(dokladVRoce(dm.pFIBDBData).isEmpty());
    EXPECT_TRUE(dokladVRoce(d2()).isEmpty());
    EXPECT_EQ(cislo("select count(*) from H016"), 0);
    EXPECT_EQ(data("select cast(KZUST as varchar(20)) from S011"), QStringList{"150.0000"});
    EXPECT_EQ(data("select ZMENA, POPISZMENY, SEZNAMZMEN from H005 where ZMENA starting with 'TFormS01.'"),
              QStringList{QString::fromUtf8("TFormS01.ZauctujCenRoz|Při doúčtování cenových rozdílů došlo k chybě !|"
                                            "spojení s databází dalšího roku přerušeno")});
    EXPECT_TRUE(nahledy.empty());
    EXPECT_FALSE(dm.TransDalsiRok.active());

    odpovedi.clear();
    cenoveRozdily();
    EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8("Byl zapsán doklad 2024100001 zaúčtování cenových rozdílů !")});
    const QStringList doklad{"S021|2024100001|150.0000", "S022|2024100001|150.0000",
                             QString::fromUtf8("S071|2024100001|Zápis dokladu vypočtených cenových rozdílů")};
    EXPECT_EQ(dokladVRoce(dm.pFIBDBData), doklad);
    EXPECT_EQ(dokladVRoce(d2()), doklad);
    // The number is the current year's; the next year's series is left alone.
    EXPECT_EQ(cislo("select count(*) from H016"), 1);
    EXPECT_EQ(testsupport::pocet(d2(), "select count(*) from H016"), 0);
    EXPECT_FALSE(dm.TransDalsiRok.active());
}

// Item numbers that name no card (an apostrophe, 40 characters) give a plain
// result, never a database error; a card of another item is left alone.
TEST_F(OceneniTest, ItemNumbersThatNameNoCardFindNothing)
{
    karta(1, "A", "0", "150");
    for (const QString& polozka : {QStringLiteral("KOLO'S"), QString(40, QLatin1Char('K'))}) {
        SCOPED_TRACE(polozka.toStdString());
        odpovedi.clear();
        oceneni.ZauctujDokPM(0, polozka);
        oceneni.ZauctujDokVM(0, polozka);
        oceneni.ZauctujCenRoz(QDate(2024, 6, 30), 1, polozka, true, nullptr, nullptr, oknem);
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8("Nebyly nalezeny žádné cenové rozdíly !")});
        EXPECT_EQ(cislo("select count(*) from S021") + cislo("select count(*) from H016"), 0);
    }
}

// The wage entry's items: the rate from the wage type or the employee, the
// amount by the way of computation, and the write of an entry document in a
// real firm database (its items replaced, the history row, nothing else).
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/porizenisluzba.h"
#include "shared/firmatest.h"

namespace {

Currency KcP(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// An item of the wage type `druh` with its amount.
TPolozkaMzdy polozkaP(const char* druh, const char* kc)
{
    TPolozkaMzdy i;
    i.DruhMzd = QString::fromLatin1(druh);
    i.KcMzdy = KcP(kc);
    return i;
}

THlavickaPorizeni mesicP(int pracDnu, int svatku, const char* uvazek)
{
    THlavickaPorizeni h;
    h.CPracov = 1;
    h.Prijmeni = QString::fromUtf8("Nováková");
    h.Jmeno = QStringLiteral("Jana");
    h.Uvazek = KcP(uvazek);
    h.MesMzda = KcP("30000");
    h.PracDnu = pracDnu;
    h.Svatku = svatku;
    h.Dnu = 31;
    h.Volnych = 31 - pracDnu - svatku;
    h.Obdobi = 201907;
    h.Datum = QDate(2019, 7, 31);
    return h;
}

TEST(PorizeniPolozka, RateAndAmountOfAnItem)
{
    struct Pripad {
        const char* nazev;
        const char *zpusVyp, *prizPrebSaz, *sazbaDruhu, *koef, *uvazek;
        int pracDnu, svatku;
        const char *dny, *hod, *sazba, *castka;
    };
    const Pripad pripady[] = {
        {"monthly rate spread over the working days", "4", "1", "0", "100", "8", 21, 1, "10", "0", "30000", "13636.36"},
        {"hourly rate from the monthly wage", "1", "10", "0", "100", "8", 20, 1, "0", "10", "178.5714", "1785.71"},
        {"no hours a day: a fund of 160 hours", "1", "10", "0", "100", "0", 20, 1, "0", "10", "187.5", "1875"},
        {"the wage type's own rate wins", "3", "10", "250", "100", "8", 20, 1, "2", "0", "250", "500"},
        {"a coefficient on the employee's rate", "3", "1", "0", "150", "8", 20, 1, "2", "0", "45000", "90000"},
        // leave at the average earnings per hour: a new employee has none yet, so
        // the probable ones, 30 000 over the 22 × 8 hours of the month
        {"leave of a new employee at the probable earnings", "1", "7", "0", "100", "8", 21, 1, "0", "16", "170.45", "2727.2"},
        {"a day of leave of a new employee at the probable earnings", "3", "6", "0", "100", "8", 21, 1, "2", "0", "1363.6",
         "2727.2"},
    };
    for (const Pripad& p : pripady) {
        TPolozkaMzdy i;
        i.ZpusVyp = QLatin1String(p.zpusVyp);
        i.PrizPrebSaz = QLatin1String(p.prizPrebSaz);
        i.Sazba = KcP(p.sazbaDruhu);
        i.Koef = KcP(p.koef);
        i.DnyVP = KcP(p.dny);
        i.HodVP = KcP(p.hod);
        const THlavickaPorizeni h = mesicP(p.pracDnu, p.svatku, p.uvazek);
        PorizeniSluzba::NastavSazbu(i, h);
        EXPECT_TRUE(PorizeniSluzba::Castka(i, h).isEmpty()) << p.nazev;
        EXPECT_EQ(i.SazbaMzd, KcP(p.sazba)) << p.nazev;
        EXPECT_EQ(i.KcMzdy, KcP(p.castka)) << p.nazev;
    }
    // a month whose calendar has no working days gets a message, not a division by zero
    TPolozkaMzdy i;
    i.ZpusVyp = QStringLiteral("4");
    i.SazbaMzd = KcP("30000");
    i.DnyVP = KcP("10");
    i.KcMzdy = KcP("5");
    THlavickaPorizeni prazdny = mesicP(0, 0, "8");
    prazdny.Volnych = prazdny.Dnu;
    EXPECT_FALSE(PorizeniSluzba::Castka(i, prazdny).isEmpty());
    EXPECT_EQ(i.KcMzdy, KcP("5"));

    EXPECT_EQ(PorizeniSluzba::KontrolaOpravy(201906, 201907),
              QString::fromUtf8("Je povoleno opravovat doklady pouze z aktuálního období !"));
    EXPECT_TRUE(PorizeniSluzba::KontrolaOpravy(201907, 201907).isEmpty());
}

struct PorizeniZapis : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved(QStringLiteral("delete from H015 where TYPKNIHY = 'MD'"));
        proved(QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO, UZEL)"
                              " values ('MD', 1, 'Doklady', 20190001, 20199999, 20190001, 1)"));
    }
    qint64 zapis(const THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& p, bool novy)
    {
        db::Transaction tr(dm.pFIBDBData);
        TTransakceKnihy t{tr};
        const qint64 d = PorizeniSluzba::Zapis(t, h, p, novy, 7);
        tr.commit();
        return d;
    }
};

TEST_F(PorizeniZapis, ACorrectionReplacesTheDocumentsItems)
{
    // the documents' series; a number a document already holds is passed over
    proved(QStringLiteral("insert into M140 (DOKLAD, OBDOBI, CPRACOV, DRUHMZD, KCMZDY) values (20190001, 201907, 2, '100', 1000)"));
    THlavickaPorizeni h = mesicP(21, 1, "8");
    TPolozkaMzdy a = polozkaP("100", "13636.36"), b = polozkaP("300", "2000");
    h.Doklad = zapis(h, {a, b}, true);
    EXPECT_EQ(h.Doklad, 20190002);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M140 where DOKLAD = 20190002 and ZUCT = 'N' and CPRACOV = 1")), 2);
    EXPECT_EQ(cislo(QStringLiteral("select max(CISDOK) from H016 where TYP = 'MD' and KOD = 1")), 20190002);

    b.KcMzdy = KcP("2500");
    zapis(h, {b}, false);
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select DOKLAD, DRUHMZD, KCMZDY from M140 order by DOKLAD")),
              (QStringList{QStringLiteral("20190001|100|1000"), QStringLiteral("20190002|300|2500")}));
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select TEXT from M071 order by DATUM")),
              (QStringList{QString::fromUtf8("Zápis pořízení mzdy pracovníka Nováková Jana za období 7/2019"),
                           QString::fromUtf8("Oprava pořízení mzdy pracovníka Nováková Jana za období 7/2019")}));

    // an item without its wage type is refused and the stored items stay
    TPolozkaMzdy bezDruhu;
    EXPECT_THROW(zapis(h, {b, bezDruhu}, false), TOdmitnutiUkonu);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M140")), 2);

    // without its series a new document gets no number and nothing is written
    proved(QStringLiteral("delete from H015 where TYPKNIHY = 'MD'"));
    proved(QStringLiteral("delete from H016 where TYP = 'MD'"));
    EXPECT_THROW(zapis(h, {a}, true), TOdmitnutiUkonu);
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M140")), 2);
}

// The checks of a wage type that asks for days, hours or a quantity warn and
// keep the value; hours follow days by the hours a day.
TEST(PorizeniPolozka, TheWageTypesChecksAndHoursFromDays)
{
    const THlavickaPorizeni h = mesicP(22, 1, "7.5");
    TPolozkaMzdy p;
    p.KontrDny = p.KontrHod = p.KontrMnoz = QStringLiteral("1");
    struct {
        const char* sloupec;
        const char* zprava;
    } pripady[] = {{"DNYVP", "Musíte zadat počet dnů !"},
                   {"HODVP", "Musíte zadat počet hodin !"},
                   {"MNOZPR", "Musíte zadat množství práce !"},
                   {"SAZBAMZD", ""}};
    for (const auto& c : pripady)
        EXPECT_EQ(PorizeniSluzba::Varovani(p, QLatin1String(c.sloupec)), QString::fromUtf8(c.zprava)) << c.sloupec;
    p.DnyVP = KcP("3");
    PorizeniSluzba::HodinyZeDnu(p, h);
    EXPECT_EQ(p.HodVP, KcP("22.5"));
    EXPECT_TRUE(PorizeniSluzba::Varovani(p, QStringLiteral("DNYVP")).isEmpty());
    // a type that does not ask for hours keeps the typed ones
    p.KontrHod = QStringLiteral("0");
    p.HodVP = KcP("4");
    PorizeniSluzba::HodinyZeDnu(p, h);
    EXPECT_EQ(p.HodVP, KcP("4"));
}

// The fund of the payroll month: a start or leaving inside it takes the days
// before or after away, the working days among them by the calendar.
TEST(PorizeniPolozka, TheFundOfAMonthWithAStartOrLeaving)
{
    // January 2024: 31 days, 22 working days, the 1st a holiday
    const auto pracovni = [](const QDate& d) { return d.dayOfWeek() <= 5 && d != QDate(2024, 1, 1); };
    struct {
        const char* nazev;
        QDate nastup, ukonceni;
        int dnu, pracDnu;
        const char *textNastup, *textUkonceni;
    } pripady[] = {
        {"whole month", QDate(2020, 3, 1), {}, 31, 22, "", ""},
        {"started on the 15th", QDate(2024, 1, 15), {}, 17, 13, "Nástup    :15.01.2024", ""},
        {"left on the 10th", QDate(2020, 3, 1), QDate(2024, 1, 10), 10, 7, "", "Ukončení:10.01.2024"},
        {"both", QDate(2024, 1, 8), QDate(2024, 1, 19), 12, 10, "Nástup    :08.01.2024", "Ukončení:19.01.2024"},
        {"left in February", QDate(2020, 3, 1), QDate(2024, 2, 10), 31, 22, "", ""},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const TFondMesice f = PorizeniSluzba::Fond(202401, 31, 22, c.nastup, c.ukonceni, pracovni);
        EXPECT_EQ(f.Dnu, c.dnu);
        EXPECT_EQ(f.PracDnu, c.pracDnu);
        EXPECT_EQ(f.Nastup, QString::fromUtf8(c.textNastup));
        EXPECT_EQ(f.Ukonceni, QString::fromUtf8(c.textUkonceni));
    }
}

// Two workstations began a new entry of one employee's month: the first
// written stands, the second is refused and the stored lines stay whole.
TEST_F(PorizeniZapis, TheSecondWorkstationsNewDocumentOfTheSameMonthIsRefused)
{
    THlavickaPorizeni h = mesicP(21, 1, "8");
    TPolozkaMzdy a = polozkaP("100", "13636.36"), b = polozkaP("300", "2000");
    const qint64 prvni = zapis(h, {a, b}, true);
    ASSERT_GT(prvni, 0);
    try {
        zapis(h, {b}, true);
        ADD_FAILURE() << "written twice";
    } catch (const TOdmitnutiUkonu& e) {
        EXPECT_TRUE(e.zprava.contains(QString::fromUtf8("již pořízené"))) << e.zprava.toStdString();
    }
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select DOKLAD, DRUHMZD, KCMZDY from M140 order by ID")),
              (QStringList{QString::number(prvni) + QStringLiteral("|100|13636.36"), QString::number(prvni) + QStringLiteral("|300|2000")}));
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from M071")), 1);
    // another month of the employee is a document of its own
    h.Obdobi = 201908;
    EXPECT_NE(zapis(h, {b}, true), prvni);
}

// The entry month of a workstation moves in its own settings row only.
TEST_F(PorizeniZapis, TheEntryMonthMovesInTheWorkstationsRow)
{
    proved(QStringLiteral("delete from M002"));
    proved(QStringLiteral("insert into M002 (CU, MESP, ROKP) values (1, 7, 2019)"));
    proved(QStringLiteral("insert into M002 (CU, MESP, ROKP) values (2, 7, 2019)"));
    db::Transaction tr(dm.pFIBDBData);
    TTransakceKnihy t{tr};
    PorizeniSluzba::ZmenObdobi(t, 2, 8);
    tr.commit();
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select CU, MESP, ROKP from M002 order by CU")),
              (QStringList{QStringLiteral("1|7|2019"), QStringLiteral("2|8|2019")}));
}

// The centre's analytics and performances are looked up with the typed
// codes bound: a quote in a code is a code like any other.
TEST_F(PorizeniZapis, TheCentresAnalyticsAndPerformancesAreLookedUpWithTheirCodesBound)
{
    proved(QStringLiteral("insert into HC52 (STRED, ANAL, NAZEV) values ('S''1', 'A''1', 'Dílna')"));
    proved(QStringLiteral("insert into HC53 (VYKON, NAZEV) values ('V''1', 'Montáž')"));
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    EXPECT_TRUE(PorizeniSluzba::AnalytikaStrediska(tr, QStringLiteral("S'1"), QStringLiteral("A'1")));
    EXPECT_FALSE(PorizeniSluzba::AnalytikaStrediska(tr, QStringLiteral("S'1"), QStringLiteral("A'2")));
    // a code longer than any is simply not found
    EXPECT_FALSE(PorizeniSluzba::AnalytikaStrediska(tr, QStringLiteral("S'1"), QStringLiteral("A' or '1'='1")));
    // without the centres' performances the list of performances decides
    EXPECT_EQ(PorizeniSluzba::VykonStrediska(tr, QStringLiteral("S'1"), QStringLiteral("V'1")), 0);
    EXPECT_EQ(PorizeniSluzba::VykonStrediska(tr, QStringLiteral("S'1"), QStringLiteral("V'2")), 2);
    tr.commit();
    proved(QStringLiteral("insert into HC54 (STRED, VYKON) values ('S''1', 'V''1')"));
    db::Transaction tr2(dm.pFIBDBData, db::Transaction::ReadOnly);
    EXPECT_EQ(PorizeniSluzba::VykonStrediska(tr2, QStringLiteral("S'1"), QStringLiteral("V'1")), 0);
    EXPECT_EQ(PorizeniSluzba::VykonStrediska(tr2, QStringLiteral("S'2"), QStringLiteral("V'1")), 1);
    EXPECT_EQ(PorizeniSluzba::VykonStrediska(tr2, QStringLiteral("S'1"), QStringLiteral("V'1xxxxx")), 1);
    // the picker's queries name the centre as a parameter, never its text
    EXPECT_TRUE(PorizeniSluzba::DotazAnalytik().contains(QStringLiteral(":STRED")));
    EXPECT_TRUE(PorizeniSluzba::DotazVykonu(QStringLiteral("S'1")).contains(QStringLiteral(":STRED")));
    EXPECT_FALSE(PorizeniSluzba::DotazVykonu(QStringLiteral("S'1")).contains(QStringLiteral("S'1")));
}

// The document's typed date: a date that is none is refused and the date kept.
TEST(PorizeniPolozka, TheDocumentsTypedDate)
{
    struct {
        const char* text;
        QDate ocekavane;
        bool chyba;
    } pripady[] = {
        {"31.07.2019", QDate(2019, 7, 31), false},
        {"01.07.2019", QDate(2019, 7, 1), false},
        {"31.04.2019", QDate(2019, 7, 15), true},
        {"30.02.2019", QDate(2019, 7, 15), true},
        {"abc", QDate(2019, 7, 15), true},
        {"", QDate(2019, 7, 15), true},
    };
    for (const auto& c : pripady) {
        QDate d(2019, 7, 15);
        const QString z = PorizeniSluzba::CtiDatum(QString::fromLatin1(c.text), d);
        EXPECT_EQ(z.isEmpty(), !c.chyba) << c.text;
        if (c.chyba) EXPECT_EQ(z, QString::fromUtf8("Chybně zadané datum !")) << c.text;
        EXPECT_EQ(d, c.ocekavane) << c.text;
    }
}

}   // namespace

// A wage type whose rate is the monthly wage spread over the month's hours
// keeps its two-digit source in the list, and an item of it gets that rate.
TEST_F(PorizeniZapis, AWageTypeTakesATwoDigitRateSource)
{
    proved(QStringLiteral("insert into MC04 (DRUHMZD, NAZDRMZ, ZPUSVYP, PRIZPREBSAZ, KOEF) values ('901', 'Hodinová z měsíční', '1', '10', 100)"));
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    TPolozkaMzdy p;
    p.DruhMzd = QStringLiteral("901");
    ASSERT_TRUE(PorizeniSluzba::DruhMzdy(tr, p));
    EXPECT_EQ(p.PrizPrebSaz, QStringLiteral("10"));
    EXPECT_EQ(p.NazevDruhMzd, QString::fromUtf8("Hodinová z měsíční"));
    PorizeniSluzba::NastavSazbu(p, mesicP(20, 1, "8"));
    EXPECT_EQ(p.SazbaMzd, KcP("178.5714"));
    // a rate from the monthly wage spread over hours: an item without days
    // gets the month's working days, one with days keeps them
    struct Pripad {
        const char *priz, *dny, *vysledek;
    };
    for (const Pripad& c : {Pripad{"10", "0", "20"}, Pripad{"11", "0", "20"}, Pripad{"10", "3", "3"}, Pripad{"7", "0", "0"},
                            Pripad{"", "0", "0"}}) {
        TPolozkaMzdy i;
        i.PrizPrebSaz = QLatin1String(c.priz);
        i.DnyVP = KcP(c.dny);
        PorizeniSluzba::VychoziDny(i, mesicP(20, 1, "8"));
        EXPECT_EQ(i.DnyVP, KcP(c.vysledek)) << c.priz << "/" << c.dny;
    }
}

// The number a new document shows while entered is not reserved: the write
// reserves its own.
TEST_F(PorizeniZapis, TheNumberShownForANewDocumentIsNotReserved)
{
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        EXPECT_EQ(PorizeniSluzba::NahledCisla(tr), 20190001);
        EXPECT_EQ(PorizeniSluzba::NahledCisla(tr), 20190001);
    }
    EXPECT_EQ(cislo(QStringLiteral("select count(*) from H016 where TYP = 'MD'")), 0);
    EXPECT_EQ(zapis(mesicP(21, 1, "8"), {polozkaP("100", "1000")}, true), 20190001);
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    EXPECT_EQ(PorizeniSluzba::NahledCisla(tr), 20190002);
    tr.commit();
    // without the series nothing is shown
    proved(QStringLiteral("delete from H015 where TYPKNIHY = 'MD'"));
    proved(QStringLiteral("delete from H016 where TYP = 'MD'"));
    db::Transaction tr2(dm.pFIBDBData, db::Transaction::ReadOnly);
    EXPECT_EQ(PorizeniSluzba::NahledCisla(tr2), 0);
}

// The holiday of the month: items of content codes 5 and 10 draw it, the
// balance left by the other items warns when an item asks for more, by days
// up to the payroll year 2020 and by hours from 2021; the value stays.
TEST(PorizeniPolozka, TheHolidayDrawnInTheMonthAndItsBalanceWarning)
{
    THlavickaPorizeni h = mesicP(21, 1, "8");
    h.DovNarok = KcP("20");
    h.DovZustMR = KcP("2");
    h.DovCerp = KcP("15");   // the record counts this document's 3 days already
    h.DovNarokHod = KcP("160");
    h.DovZustMRHod = KcP("16");
    h.DovCerpHod = KcP("120");
    auto polozka = [](const char* nap, const char* dny, const char* hod) {
        TPolozkaMzdy p;
        p.DruhMzd = QStringLiteral("140");
        p.Nap = QLatin1String(nap);
        p.DnyVP = KcP(dny);
        p.HodVP = KcP(hod);
        return p;
    };
    std::vector<TPolozkaMzdy> v{polozka("01", "18", "144"), polozka("05", "2", "16"), polozka("10", "1", "8")};
    PorizeniSluzba::DovolenaPoNacteni(h, v);
    EXPECT_EQ(h.DovCerp, KcP("12"));
    EXPECT_EQ(h.DovCerpHod, KcP("96"));
    EXPECT_EQ(h.DovCerpMes, KcP("3"));
    EXPECT_EQ(h.DovCerpMesHod, KcP("24"));
    EXPECT_EQ(h.DovZust, KcP("7"));      // 20 + 2 - 12 - 3
    EXPECT_EQ(h.DovZustHod, KcP("56"));  // 160 + 16 - 96 - 24

    struct Pripad {
        const char* nazev;
        const char *nap, *dny, *hod, *sloupec;
        int rok;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"days within the balance", "05", "9", "72", "DNYVP", 2020, ""},
        {"days over the balance, 2020", "05", "10", "72", "DNYVP", 2020, "POZOR ! Zůstatek dovolené je menší než zadané dny !"},
        {"days over the balance, 2021: hours decide", "05", "10", "72", "DNYVP", 2021, ""},
        {"hours over the balance, 2021", "10", "9", "73", "HODVP", 2021, "POZOR ! Zůstatek dovolené je menší než zadané hodiny !"},
        {"hours over the balance, 2020: days decide", "10", "9", "73", "HODVP", 2020, ""},
        {"no holiday item", "01", "30", "240", "DNYVP", 2020, ""},
    };
    for (const Pripad& p : pripady) {
        // the item after a working item and one holiday day, which leave 9 days, 72 hours
        std::vector<TPolozkaMzdy> w{v[0], v[2], polozka(p.nap, p.dny, p.hod)};
        EXPECT_EQ(PorizeniSluzba::VarovaniDovolene(h, w, 2, QLatin1String(p.sloupec), p.rok), QString::fromUtf8(p.zprava))
            << p.nazev;
        EXPECT_EQ(w[2].DnyVP, KcP(p.dny)) << p.nazev;
    }
    EXPECT_TRUE(PorizeniSluzba::VarovaniDovolene(h, v, 7, QStringLiteral("DNYVP"), 2020).isEmpty());

    // the list's period choice: the entry month, its year, everything
    EXPECT_EQ(PorizeniSluzba::PodminkaObdobi(0, 201907), QStringLiteral("(Obdobi = 201907)"));
    EXPECT_EQ(PorizeniSluzba::PodminkaObdobi(1, 201907), QStringLiteral("(Obdobi >= 201901)"));
    EXPECT_TRUE(PorizeniSluzba::PodminkaObdobi(2, 201907).isEmpty());
}

// The absences begun in the month with their whole lengths; one begun the
// month before is not among them, one running into the next month counts whole.
TEST_F(PorizeniZapis, TheAbsencesBegunInTheMonth)
{
    proved(QStringLiteral("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO, DNUKAL) values (1, 201906, 'E', '2019-06-28', '2019-06-30', 3)"));
    proved(QStringLiteral("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO, DNUKAL) values (1, 201907, 'E', '2019-07-01', '2019-07-03', 3)"));
    proved(QStringLiteral("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO, DNUKAL) values (1, 201907, 'C', '2019-07-28', '2019-08-05', 9)"));
    proved(QStringLiteral("insert into M061 (CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO, DNUKAL) values (2, 201907, 'E', '2019-07-10', '2019-07-11', 2)"));
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    const std::vector<TAbsenceMesice> a = PorizeniSluzba::AbsenceMesice(tr, 1, 201907);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].NemocOd, QDate(2019, 7, 1));
    EXPECT_EQ(a[1].Druh, QStringLiteral("C"));
    EXPECT_EQ(a[1].NemocDo, QDate(2019, 8, 5));
    EXPECT_EQ(PorizeniSluzba::DnyNemoci(a), 3 + 9);
    EXPECT_TRUE(PorizeniSluzba::AbsenceMesice(tr, 1, 201913).empty());   // no month
    EXPECT_TRUE(PorizeniSluzba::AbsenceMesice(tr, 3, 201907).empty());
}

// The earnings survey of a quarter from the wage records of a real firm
// database: the quarter offered by the payroll month, the persons and the
// full-time equivalent of the summary, the employment records, and the fixed
// layout of the two files read back field by field.
#include <QDir>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "payroll/statistikaispv.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"
#include "support/soubory.h"

using namespace StatistikaIspv;

namespace {

// The literals hold Czech letters in UTF-8; read as Latin-1, as the plain ASCII ones are below,
// each such letter would become two characters.
QString Tst(const char* t) { return QString::fromUtf8(t); }

TEST(StatistikaIspvObdobi, TheQuarterOfferedFollowsThePayrollMonthAndABadOneIsRefused)
{
    // A quarter is offered from its own last month on: March to May give the first, while January
    // and February still give the fourth of the year before. Month 13 stays with December in the
    // same year.
    const struct { int mes, ctvrtleti, rok; } pripady[] = {
        {1, 4, 2023}, {2, 4, 2023}, {3, 1, 2024}, {5, 1, 2024}, {6, 2, 2024}, {8, 2, 2024},
        {9, 3, 2024}, {11, 3, 2024}, {12, 4, 2024}, {13, 4, 2024},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.mes);
        const Obdobi o = VychoziObdobi(p.mes, 2024);
        EXPECT_EQ(o.ctvrtleti, p.ctvrtleti);
        EXPECT_EQ(o.rok, p.rok);
    }
    // The message repeats the text as typed, so an empty quarter shows as (). A year must have its
    // full form, 24 is refused like letters. An empty message means the entry was accepted.
    const struct { const char* c; const char* rok; const char* zprava; } zadani[] = {
        {"1", "2024", ""},
        {"5", "2024", "Chybně zadané čtvrtletí (5) - zadejte 1 až 4 !"},
        {"", "2024", "Chybně zadané čtvrtletí () - zadejte 1 až 4 !"},
        {"2", "abcd", "Chybně zadaný rok (abcd) !"},
        {"2", "24", "Chybně zadaný rok (24) !"},
    };
    for (const auto& z : zadani) {
        Obdobi o;
        EXPECT_EQ(PrectiObdobi(QLatin1String(z.c), QLatin1String(z.rok), o), Tst(z.zprava)) << z.c << z.rok;
    }
    // Periods are year × 100 + month. The quarter of the leap year 2024 has 31 + 29 + 31 = 91
    // days, the last one of 2023 has 31 + 30 + 31 = 92.
    const Rozsah r = RozsahCtvrtleti({1, 2024});
    EXPECT_EQ(r.obdobi1, 202401);
    EXPECT_EQ(r.obdobi2, 202403);
    EXPECT_EQ(r.datum2, QDate(2024, 3, 31));
    EXPECT_EQ(r.pocetDnu, 91);
    EXPECT_EQ(RozsahCtvrtleti({4, 2023}).datum1, QDate(2023, 10, 1));
    EXPECT_EQ(RozsahCtvrtleti({4, 2023}).pocetDnu, 92);
}

TEST(StatistikaIspvZaznamy, CodesSexAndTheCorrectionsOfAbsence)
{
    // Two codes are replaced by others, and one without a replacement passes through unchanged.
    EXPECT_EQ(KodZamestnani(QStringLiteral("34332")), QStringLiteral("33132"));
    EXPECT_EQ(KodZamestnani(QStringLiteral("91521")), QStringLiteral("54141"));
    EXPECT_EQ(KodZamestnani(QStringLiteral("24111")), QStringLiteral("24111"));
    // Sex is read from the month in the birth number, which is raised by 50 for women: 55 is May
    // of a woman, 05 of a man. A month that cannot be read falls back to M.
    EXPECT_EQ(Pohlavi(QStringLiteral("8555101234")), QStringLiteral("Z"));
    EXPECT_EQ(Pohlavi(QStringLiteral("8505101234")), QStringLiteral("M"));
    EXPECT_EQ(Pohlavi(QStringLiteral("85xx10")), QStringLiteral("M"));
    // sickness and paid absence kept within the whole absence
    Sumy s;
    // Absence goes in as days and comes out as hours of the 8-hour day. All absence is 80 hours,
    // but sickness 64 and paid absence 40 make 104, so sickness is cut to 80 − 40 = 40. The 72
    // hours of absNemZ are then cut to those 40, as they must stay within sickness.
    s.cPracov = 1, s.datNast = QDate(2020, 1, 1), s.uvazek = Currency::fromInt(8), s.drPracPom = QStringLiteral("100");
    s.odpracD = Currency::fromInt(400), s.absCelk = Currency::fromInt(10), s.absNemoc = Currency::fromInt(8);
    s.absPlac = Currency::fromInt(5), s.absNemZ = Currency::fromInt(9), s.nahrNemZ = Currency::fromInt(1000);
    const Radek r = SpoctiRadek(s, QDate(2024, 1, 1), QDate(2024, 3, 31));
    EXPECT_LE(r.absNemoc + r.absPlac, r.absCelk);
    EXPECT_LE(r.absNemZ, r.absNemoc);
    EXPECT_LE(r.odpracD - r.prescas + r.absCelk, r.fondSta);
    // the 65 weekdays of 8 hours cut to the hours worked and absent
    EXPECT_EQ(r.fondSta, Currency::fromInt(480));
    EXPECT_EQ(r.fondSje, Currency::fromInt(480));
    EXPECT_EQ(r.absNemoc, Currency::fromInt(40));
    EXPECT_EQ(r.absNemZ, Currency::fromInt(40));
    // an agreement on work performance: its pay and hours only; 709 is an employment
    s.drPracPom = QStringLiteral("708"), s.mzda = Currency::fromInt(9000), s.odpracHod10 = Currency::fromInt(60);
    const Radek d = SpoctiRadek(s, QDate(2024, 1, 1), QDate(2024, 3, 31));
    EXPECT_EQ(d.oon, Currency::fromInt(9000));
    EXPECT_EQ(d.odmDPP, Currency::fromInt(9000));
    EXPECT_EQ(d.hodDPP, Currency::fromInt(60));
    EXPECT_EQ(d.mzda, Currency());
    EXPECT_EQ(d.fondUvazku, Currency());
    s.drPracPom = QStringLiteral("709");
    EXPECT_EQ(SpoctiRadek(s, QDate(2024, 1, 1), QDate(2024, 3, 31)).odmDPP, Currency());
}

TEST(StatistikaIspvSoubory, AWiderNumberIsRefusedAndAnUnwritableFolderLeavesNoFile)
{
    SouhrnMI s;
    // Twelve digits against a field of eleven. The line is refused whole rather than cut or
    // widened, since either would falsify the value or shift the fields after it.
    s.hrMzdyQ = Currency::fromInt(123456789012LL);
    QString chyba;
    EXPECT_EQ(RadekMI(s, &chyba), QString());
    EXPECT_EQ(chyba, Tst("Hodnota 123456789012 (HRMZDYQ) se nevejde do pole souboru MI - soubor nelze vytvořit !"));
    ZaznamMP z;
    // The field has three places, enough for the days of a quarter, so 1000 is the smallest whole
    // number that no longer fits.
    z.evidDny = Currency::fromInt(1000);
    EXPECT_EQ(RadekMP(z, &chyba), QString());
    EXPECT_TRUE(chyba.contains(QLatin1String("EvidDny"))) << chyba.toStdString();
    QTemporaryDir d;
    // The folder chybi is never created, so the file cannot be opened. The message has to name the
    // path.
    const QString cesta = d.filePath(QStringLiteral("chybi/MI.TXT"));
    EXPECT_FALSE(ZapisSoubor({QStringLiteral("x")}, cesta, &chyba));
    EXPECT_TRUE(chyba.startsWith(Tst("Soubor ") + cesta + Tst(" nelze zapsat"))) << chyba.toStdString();
    EXPECT_FALSE(QFileInfo::exists(cesta));
}

// Writes employees and monthly wages straight into the firm database and runs the calculation over
// them, so each test row states only what matters to the result.
struct StatistikaIspvZDatabaze : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    // An empty ukon is stored as null, an employment without an end. The birth date is the same
    // for all, whatever the birth number says, so sex follows rodCis while the birth year in the
    // file is 1985. Education goes in as a small k and is expected back as K.
    void pracovnik(int c, const char* nast, const char* ukon, int uvazek, const char* druh, const char* rodCis, int zamest)
    {
        testsupport::vloz(data(), "M020", {{"CPRACOV", c}, {"PRIJMENI", QStringLiteral("Zkouška%1").arg(c)}, {"JMENO", "Jan"},
                                           {"DATNAST", QDate::fromString(QLatin1String(nast), Qt::ISODate)},
                                           {"DATUKON", *ukon ? QVariant(QDate::fromString(QLatin1String(ukon), Qt::ISODate)) : QVariant()},
                                           {"UVAZEK", uvazek}, {"DRPRACPOM", QLatin1String(druh)}, {"RODCIS", QLatin1String(rodCis)},
                                           {"DATNAR", QDate(1985, 5, 10)}, {"STAT", "CZ"}, {"VZDELANI", "k"}, {"ZAMEST", zamest},
                                           {"VEDOUCI", "N"}, {"PROFESE", Tst("Účetní")}});
    }
    // a month's wage: the days worked and the rest of the month free, 8 hours a day worked
    void mzda(int c, int obdobi, int druh, int odprac, int volne, int hodiny, int kc)
    {
        // One amount fills both ODPRACKC and HRMZDA, so the tests cannot tell which of the two a
        // sum was taken from.
        testsupport::vloz(data(), "M030", {{"CPRACOV", c}, {"OBDOBI", obdobi}, {"DRPRACPOM", druh}, {"ODPRACDNY", odprac},
                                           {"VOLNEDNY", volne}, {"ODPRAC_HOD", hodiny}, {"ODPRACKC", kc}, {"HRMZDA", kc}});
    }
    // Always the first quarter of 2024, stored under the key 7 by which M219 is read below. The
    // postcode is given with a space on purpose: the result has to hold it without one.
    TVysledekUkonu spocti(Vysledek& v)
    {
        return Vypocet(data(), {1, 2024}, 7, {QStringLiteral("12345678"), Tst("Pila Šumava s.r.o."), Tst("Lesní 5"), Tst("Kašperské Hory"),
                                              QStringLiteral("341 92"), QStringLiteral("16100")},
                       {}, v);
    }
};

TEST_F(StatistikaIspvZDatabaze, TheQuartersPersonsAndFullTimeEquivalentComeFromTheLedger)
{
    pracovnik(1, "2020-01-01", "", 8, "100", "8505101234", 34332);
    // started in the middle of February: registered 45 days of the quarter's 91
    pracovnik(2, "2024-02-16", "", 8, "100", "8555101234", 24111);
    // Has a wage in January all the same, which must bring him neither into the persons nor into
    // the sums.
    pracovnik(3, "2023-01-01", "2023-12-31", 8, "100", "8001010006", 24111);   // left before the quarter
    pracovnik(4, "2024-01-01", "", 0, "708", "7001010006", 0);
    // Days worked and free fill the whole month: 23 + 8, 21 + 8 and 21 + 10. At 8 hours the 65
    // days worked make 520 hours, the full fund of the quarter.
    for (const auto& [m, odprac, volne] : {std::tuple{1, 23, 8}, {2, 21, 8}, {3, 21, 10}}) mzda(1, 202400 + m, 100, odprac, volne, odprac * 8, 40000);
    // From the 16th February has 14 days left, 10 worked and 4 free. With March that is 45 days
    // and 31 × 8 = 248 hours.
    mzda(2, 202402, 100, 10, 4, 80, 15000);
    mzda(2, 202403, 100, 21, 10, 168, 30000);
    mzda(3, 202401, 100, 0, 0, 0, 5000);   // paid after leaving
    mzda(4, 202402, 708, 0, 0, 30, 6000);
    Vysledek v;
    const TVysledekUkonu u = spocti(v);
    ASSERT_TRUE(u) << u.zprava.toStdString() << u.chyba.toStdString();
    // Raw values have four decimal places, so 14900 is 1.49: the averages are rounded to
    // hundredths, 136 / 91 = 1.4945 and 96 / 65 = 1.4769.
    EXPECT_EQ(v.mi.pocFyzQ, Currency::fromRaw(14900));    // 136 / 91 days
    EXPECT_EQ(v.mi.pocPrepQ, Currency::fromRaw(14800));   // (65 + 31 weekdays) / 65
    // 3 × 40 000 + 15 000 + 30 000. The 5 000 paid after leaving and the 6 000 of the agreement
    // are not in it; the latter appears in the two amounts below.
    EXPECT_EQ(v.mi.hrMzdyQ, Currency::fromInt(165000));
    EXPECT_EQ(v.mi.oonQ, Currency::fromInt(6000));
    EXPECT_EQ(v.mi.odmDppQ, Currency::fromInt(6000));
    EXPECT_EQ(v.mi.hodDppQ, Currency::fromInt(30));
    EXPECT_EQ(v.mi.psc, QStringLiteral("34192"));
    EXPECT_EQ(v.protokol, (QStringList{Tst("Výpočet průměrů"), Tst("Nápočet do tabulky MI"), Tst("Výpočet prac.poměrů od počátku roku"),
                                       Tst("Nápočet do tabulky MP")}));
    // the agreement counts in the summary, yet it is no employment relationship of the records
    ASSERT_EQ(v.mp.size(), 2u);
    EXPECT_EQ(v.mp[0].czisco, QStringLiteral("33132"));
    EXPECT_EQ(v.mp[0].pohlavi, QStringLiteral("M"));
    EXPECT_EQ(v.mp[1].pohlavi, QStringLiteral("Z"));
    EXPECT_EQ(v.mp[0].vzdelani, QStringLiteral("K"));
    // Two rows only: neither the employee who left nor the one with the agreement is stored. The
    // casts drop the decimals, so the text compares simply.
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select CPRACOV, cast(EVIDDNY as integer), cast(FONDSJE as integer) from M219 where CU = 7 order by 1")),
              (QStringList{QStringLiteral("1|91|520"), QStringLiteral("2|45|248")}));

    // the same quarter with the second employee half-time all of it
    testsupport::proved(data(), QStringLiteral("update M020 set DATNAST = '2024-01-01', UVAZEK = 4 where CPRACOV = 2"));
    // February was entered for 14 days. With the start moved to 1 January it has to cover all 29,
    // 21 worked and 8 free.
    testsupport::proved(data(), QStringLiteral("update M030 set VOLNEDNY = 8, ODPRACDNY = 21 where CPRACOV = 2 and OBDOBI = 202402"));
    mzda(2, 202401, 100, 22, 9, 88, 15000);
    // Runs into the same result and under the same key as before. The values must replace the
    // first ones and not add to them: two persons for the whole quarter give 2.00, and 1 + 4 / 8
    // gives 1.50.
    ASSERT_TRUE(spocti(v));
    EXPECT_EQ(v.mi.pocFyzQ, Currency::fromRaw(20000));
    EXPECT_EQ(v.mi.pocPrepQ, Currency::fromRaw(15000));

    // the files read back field by field
    QString chyba;
    const QString mi = RadekMI(v.mi, &chyba);
    // The width is settled first, because a line one character short or long would make the slices
    // after that place fail without showing why.
    ASSERT_EQ(mi.size(), SirkaMI) << chyba.toStdString();
    EXPECT_EQ(mi.mid(0, 8), QStringLiteral("12345678"));
    EXPECT_EQ(mi.mid(8, 45), Tst("Pila Šumava s.r.o.").leftJustified(45));
    EXPECT_EQ(mi.mid(53, 37), Tst("Lesní 5").leftJustified(37));
    EXPECT_EQ(mi.mid(90, 30), Tst("Kašperské Hory").leftJustified(30));
    EXPECT_EQ(mi.mid(120, 5), QStringLiteral("34192"));
    EXPECT_EQ(mi.mid(125, 6), QStringLiteral("16100 "));
    // Texts are filled up with spaces from the right, numbers from the left. The sum is now 165
    // 000 + 15 000, the January wage added for the second employee.
    EXPECT_EQ(mi.mid(131, 11), QStringLiteral("     180000"));
    // The start is written as a sum to step over two stretches this test does not read, 11 and 32
    // characters wide.
    EXPECT_EQ(mi.mid(142 + 11 + 32, 9), QStringLiteral("     2.00"));
    EXPECT_EQ(mi.mid(194, 9), QStringLiteral("     1.50"));
    EXPECT_EQ(mi.mid(203, 11), QStringLiteral("       6000"));
    EXPECT_EQ(mi.mid(214 + 11 + 8, 11), QStringLiteral("       6000"));
    EXPECT_EQ(mi.mid(244, 8), QStringLiteral("      30"));
    // The line of employee 1, whose amounts the second calculation has left as they were.
    const QString mp = RadekMP(v.mp[0], &chyba);
    ASSERT_EQ(mp.size(), SirkaMP) << chyba.toStdString();
    EXPECT_EQ(mp.mid(8, 10), QStringLiteral("1         "));
    EXPECT_EQ(mp.mid(18, 4), QStringLiteral("1985"));
    EXPECT_EQ(mp.mid(22, 1), QStringLiteral("M"));
    EXPECT_EQ(mp.mid(23, 2), QStringLiteral("CZ"));
    EXPECT_EQ(mp.mid(25, 1), QStringLiteral("K"));
    EXPECT_EQ(mp.mid(56, 1), QStringLiteral("Z"));
    EXPECT_EQ(mp.mid(57, 6), QStringLiteral("16100 "));
    EXPECT_EQ(mp.mid(63, 4), QStringLiteral("1111"));
    EXPECT_EQ(mp.mid(67, 5), QStringLiteral("33132"));
    EXPECT_EQ(mp.mid(72, 254), Tst("Účetní").leftJustified(254));
    EXPECT_EQ(mp.mid(326, 2), QStringLiteral("NN"));
    // Both end days count: four years from 2020 with one leap day are 1461 days, and the quarter
    // adds 91.
    EXPECT_EQ(mp.mid(328, 5), QStringLiteral(" 4.25"));   // 1552 days to the quarter's end / 365
    EXPECT_EQ(mp.mid(333, 3), QStringLiteral(" 91"));
    EXPECT_EQ(mp.mid(336, 8), QStringLiteral("       0"));
    EXPECT_EQ(mp.mid(344, 7), QStringLiteral(" 520.00"));
    EXPECT_EQ(mp.mid(407, 8), QStringLiteral("  120000"));
    EXPECT_EQ(mp.mid(471, 8), QStringLiteral("  230.77"));   // 120 000 / 520 hours

    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("MP.TXT"));
    ASSERT_TRUE(ZapisSoubor({mp, RadekMP(v.mp[1], &chyba)}, cesta, &chyba)) << chyba.toStdString();
    const QByteArray b = testsupport::obsahSouboru(cesta);
    // Each line ends with CR LF, the last one too. One byte per character is what makes the file's
    // size follow from the width: in UTF-8 the six letters of Účetní would take nine bytes.
    EXPECT_EQ(b.size(), 2 * (SirkaMP + 2));
    EXPECT_EQ(b.mid(SirkaMP, 2), QByteArray("\r\n"));
    // Decoding the first line gives back the very text that was written, so no letter was lost in
    // CP1250.
    EXPECT_EQ(codepage::decode(b.left(SirkaMP), codepage::CP1250), mp);
    EXPECT_TRUE(b.contains(codepage::encode(Tst("Účetní"), codepage::CP1250)));
}

}   // namespace

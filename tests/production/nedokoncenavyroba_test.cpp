// The valuation of the production in progress over the firm database of a
// fresh installation: which orders are under way on a day, the material
// issued to them, the wages of the days reached, the journal's coefficients;
// the adjusted valuation by a schedule of eight days before the deadline.
#include "production/nedokoncenavyroba.h"
#include "shared/firmatest.h"

namespace {

Currency mnN(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }
QString dN(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

struct OceneniTest : firmatest::FirmaTest {
    void prikaz(const char* cislo, const QDate& termin, const QDate& zarazeno = {}, const QDate& ukonceno = {})
    {
        proved("insert into V046 (CISLOVP, NAZEV, ZAKAZKA, MNOZSTVI, TERMIN, DATZARDOV, DATUMUKON) values (:C, :C, 1001, 1, :T, :Z, :U)",
               [&](db::Query& q) {
                   q.ParamByName("C").setString(QString::fromLatin1(cislo));
                   if (termin.isValid()) q.ParamByName("T").setDate(termin);
                   else q.ParamByName("T").setNull();
                   if (zarazeno.isValid()) q.ParamByName("Z").setDate(zarazeno);
                   else q.ParamByName("Z").setNull();
                   if (ukonceno.isValid()) q.ParamByName("U").setDate(ukonceno);
                   else q.ParamByName("U").setNull();
               });
    }
    void radek(const char* vp, const char* skup, const char* cislo, const char* mnoz, const char* vyd, const QDate& datum = {})
    {
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ, MNOZVYD, DATUM) values (:V, :S, :C, :C, 'ks', :M, :D, :DA)",
               [&](db::Query& q) {
                   q.ParamByName("V").setString(QString::fromLatin1(vp));
                   q.ParamByName("S").setString(QString::fromLatin1(skup));
                   q.ParamByName("C").setString(QString::fromLatin1(cislo));
                   q.ParamByName("M").setCurrency(mnN(mnoz));
                   q.ParamByName("D").setCurrency(mnN(vyd));
                   if (datum.isValid()) q.ParamByName("DA").setDate(datum);
                   else q.ParamByName("DA").setNull();
               });
    }
    // An issue line of `kc` (and `naklady` of acquisition) for the order on a day.
    void vydej(int64_t doklad, const char* vp, const QDate& den, const char* kc, const char* naklady = "0")
    {
        proved("update or insert into S021 (DOKLAD, DP, TYPDP, DATUM) values (:D, '61', 'SP', :DA) matching (DOKLAD)",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("DA").setDate(den);
               });
        proved("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, BS, SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA, KC, PORIZNAK, VARSYMOBJ)"
               " values (:D, (select count(*) + 1 from S022 where DOKLAD = :D), :DA, '61', 'SP', 'N', 2, 'M', 'M', 'ks', 1, :K, :K,"
               " :N, :V)",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("DA").setDate(den);
                   q.ParamByName("K").setCurrency(mnN(kc));
                   q.ParamByName("N").setCurrency(mnN(naklady));
                   q.ParamByName("V").setString(QString::fromLatin1(vp));
               });
    }
    void mzda(const char* cislo, const char* cena, int poradi)
    {
        proved("insert into VC05 (CISLO, NAZEV, CENA, PORADI) values (:C, :C, :K, :P)", [&](db::Query& q) {
            q.ParamByName("C").setString(QString::fromLatin1(cislo));
            q.ParamByName("K").setCurrency(mnN(cena));
            q.ParamByName("P").setInteger(poradi);
        });
    }
    void denik(int radek, int obdobi, const char* ucet, const char* stred, const char* kc)
    {
        proved("insert into H052 (ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, STREDM, KC) values ('SD', 1, :R, :O, :U, '112000', :S, :K)",
               [&](db::Query& q) {
                   q.ParamByName("R").setInteger(radek);
                   q.ParamByName("O").setInteger(obdobi);
                   q.ParamByName("U").setString(QString::fromLatin1(ucet));
                   q.ParamByName("S").setString(QString::fromLatin1(stred));
                   q.ParamByName("K").setCurrency(mnN(kc));
               });
    }
    nedokoncena::Oceneni standardni(const QDate& den, bool mzdy, bool koef)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return nedokoncena::Standardni(tr, den, mzdy, koef, nedokoncena::VychoziUcty());
    }
    nedokoncena::Oceneni upravene(const QDate& den, bool mzdy)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return nedokoncena::Upravene(tr, den, mzdy);
    }
    static QStringList radky(const nedokoncena::Oceneni& o)
    {
        QStringList v;
        for (const auto& r : o.radky)
            v << QStringList{r.cisloVP, r.kc.toString(2), dN(r.datum1), r.kcMzdy ? r.kcMzdy->toString(2) : "-",
                             r.kcMzd1 ? r.kcMzd1->toString(2) : "-", r.kcRez1 ? r.kcRez1->toString(2) : "-"}
                     .join('|');
        return v;
    }
};

const QDate kPondeli(2026, 11, 2), kPatek(2026, 11, 6);

} // namespace

TEST(NedokoncenaVyroba, TheDaysOfWagesAndOfTheSchedule)
{
    const struct { QDate start, den; int dny; } mzdy[] = {
        {kPondeli, kPatek, 5},                   // Monday to Friday of one week
        {kPondeli, kPondeli, 1},
        {kPondeli, kPondeli.addDays(13), 10},
        {kPatek.addDays(1), kPondeli.addDays(7), 1},   // Saturday to Monday: the Monday
        {kPatek, kPondeli, 1},                   // a start after the day
        {kPatek.addDays(-100), kPatek, 1},       // a hundred days back
        {kPatek.addDays(-99), kPatek, 72},
        {{}, kPatek, 1},
    };
    for (const auto& m : mzdy) EXPECT_EQ(nedokoncena::DnyMezd(m.start, m.den), m.dny) << dN(m.start).toStdString();

    const QDate ctvrtek = kPondeli.addDays(3);
    const struct { QDate termin, den; int p; QDate start; } rozvrh[] = {
        {ctvrtek, kPondeli, 4, kPondeli.addDays(-6)},     // the Tuesday of the week before
        {ctvrtek, kPatek, 8, QDate(2026, 10, 27)},        // after the deadline: seven days back from Friday
        {ctvrtek.addDays(14), kPondeli, 0, kPondeli},     // far from the deadline
        {kPatek.addDays(2), kPatek, 8, QDate(2026, 10, 27)},   // Friday to Sunday never count
        {ctvrtek, ctvrtek, 7, kPondeli.addDays(-6)},
    };
    for (const auto& r : rozvrh) {
        const int p = nedokoncena::DenRozvrhu(r.termin, r.den);
        EXPECT_EQ(p, r.p) << dN(r.termin).toStdString() << " " << dN(r.den).toStdString();
        EXPECT_EQ(dN(nedokoncena::ZacatekRozvrhu(r.den, p)), dN(r.start)) << dN(r.termin).toStdString();
    }
}

// Orders under way on Friday: VP1 put into production on Monday with 300 issued (and 20 of acquisition)
// reaches wage day 5; the journal's period of 1 000 material, 200 wages and 100 overheads on the
// production's centres gives 0,2 and 0,1. An order completed before the day, one without a deadline,
// one issued only after the day are not valued; one completed after the day is.
TEST_F(OceneniTest, TheStandardValuationTakesTheIssuesWagesAndCoefficients)
{
    prikaz("VP1", kPatek.addDays(10), kPondeli);
    radek("VP1", "A", "M", "2", "2", kPondeli);
    radek("VP1", "9", "W1", "2", "0");
    radek("VP1", "9", "W6", "1", "0");
    vydej(1, "VP1", kPondeli, "300", "20");
    prikaz("VP2", kPatek.addDays(10), {}, kPatek.addDays(-1));      // completed on Thursday
    radek("VP2", "1", "M", "1", "1", kPondeli);
    vydej(2, "VP2", kPondeli, "50");
    prikaz("VP3", {}, kPondeli);                                     // no deadline
    radek("VP3", "1", "M", "1", "1", kPondeli);
    vydej(3, "VP3", kPondeli, "70");
    prikaz("VP4", kPatek.addDays(10), kPondeli);                     // issued after Friday
    radek("VP4", "1", "M", "1", "1", kPatek.addDays(3));
    vydej(4, "VP4", kPatek.addDays(3), "80");
    prikaz("VP5", kPatek.addDays(10), kPondeli, kPatek.addDays(2));  // completed after the day
    radek("VP5", "B", "M", "1", "1", kPondeli.addDays(1));
    vydej(5, "VP5", kPondeli.addDays(1), "40");
    mzda("W1", "12.345", 5);
    mzda("W6", "99", 6);
    denik(1, 202611, "501000", "20", "1000");
    denik(2, 202611, "521000", "22", "200");
    denik(3, 202611, "502100", "40", "100");
    denik(4, 202611, "521000", "99", "5000");   // not a production centre
    denik(5, 202610, "501000", "20", "7000");   // another period
    const QString generator = testsupport::radky(dm.pFIBDBData, "select gen_id(H052_ID, 0) from RDB$DATABASE").join("");

    const nedokoncena::Oceneni o = standardni(kPatek, true, true);
    EXPECT_EQ(o.sablona, "TVPRIK61MMR");
    EXPECT_EQ(o.koefMzdy, mnN("0.2"));
    EXPECT_EQ(o.koefRezie, mnN("0.1"));
    // VP1: 320 of material; the wage W1 of day 5 (2 × 12,345 = 24,69), W6 of day 6 not yet
    EXPECT_EQ(radky(o), (QStringList{"VP1|320.00|" + dN(kPondeli) + "|24.69|64.00|32.00",
                                     "VP5|40.00|" + dN(kPondeli.addDays(1)) + "|-|8.00|4.00"}));
    // the plain valuation: no wages, no coefficients
    const nedokoncena::Oceneni prosta = standardni(kPatek, false, false);
    EXPECT_EQ(prosta.sablona, "TVPRIK61");
    EXPECT_EQ(radky(prosta), (QStringList{"VP1|320.00|" + dN(kPondeli) + "|-|-|-", "VP5|40.00|" + dN(kPondeli.addDays(1)) + "|-|-|-"}));
    // a period without material costs: coefficients 0 and no suffix
    const nedokoncena::Oceneni prosinec = standardni(QDate(2026, 12, 4), false, true);
    EXPECT_EQ(prosinec.sablona, "TVPRIK61");
    EXPECT_EQ(prosinec.koefMzdy, Currency());
    // another connection sees no scratch rows, and no journal number was taken
    db::Database jina;
    jina.connect({}, dm.pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    EXPECT_EQ(testsupport::radky(jina, "select count(*) from P022"), QStringList{"0"});
    EXPECT_EQ(testsupport::radky(jina, "select count(*) from H007"), QStringList{"0"});
    jina.disconnect();
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select gen_id(H052_ID, 0) from RDB$DATABASE").join(""), generator);
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, "select count(*) from P022"), QStringList{"0"});
}

// The adjusted valuation values the issued quantity of the items whose production day is reached at
// their highest stock price, or their last average price; a start of production from the schedule.
TEST_F(OceneniTest, TheAdjustedValuationFollowsTheSchedule)
{
    const QDate ctvrtek = kPondeli.addDays(3);
    for (const auto& [c, info] : {std::pair{"M1", "1"}, {"M4", " 4 "}, {"M5", "5"}, {"MX", "x"}, {"MP", "2"}})
        proved("insert into S010 (CISLO, NAZEV, MJ, INFOA) values (:C, :C, 'ks', :I)", [&](db::Query& q) {
            q.ParamByName("C").setString(QString::fromLatin1(c));
            q.ParamByName("I").setString(QString::fromLatin1(info));
        });
    proved("insert into S011 (SKLAD, CISLO, MJ, CENA, POSLPRUMC) values (1, 'M1', 'ks', 10, 0)");
    proved("insert into S011 (SKLAD, CISLO, MJ, CENA, POSLPRUMC) values (2, 'M1', 'ks', 12, 0)");
    proved("insert into S011 (SKLAD, CISLO, MJ, CENA, POSLPRUMC) values (1, 'M4', 'ks', 3, 0)");
    proved("insert into S011 (SKLAD, CISLO, MJ, CENA, POSLPRUMC) values (1, 'M5', 'ks', 100, 0)");
    proved("insert into S011 (SKLAD, CISLO, MJ, CENA, POSLPRUMC) values (1, 'MX', 'ks', 100, 0)");
    proved("insert into S011 (SKLAD, CISLO, MJ, CENA, POSLPRUMC) values (1, 'MP', 'ks', 0, 7.5)");
    prikaz("VP1", ctvrtek);
    radek("VP1", "A", "M1", "2", "2");
    radek("VP1", "A", "M4", "1", "1");
    radek("VP1", "A", "M5", "1", "1");   // day 5 not reached on the Monday
    radek("VP1", "A", "MX", "1", "1");   // no production day
    radek("VP1", "A", "MP", "2", "2");   // at its last average price
    radek("VP1", "9", "W1", "1", "0");
    mzda("W1", "50", 4);
    const nedokoncena::Oceneni o = upravene(kPondeli, true);
    EXPECT_EQ(o.sablona, "TVPRIK61M");
    EXPECT_EQ(radky(o), QStringList{"VP1|42.00|" + dN(kPondeli.addDays(-6)) + "|50.00|-|-"});
    // after the deadline every day counts
    const nedokoncena::Oceneni po = upravene(kPatek, false);
    EXPECT_EQ(radky(po), QStringList{"VP1|142.00|27.10.2026|-|-|-"});
}

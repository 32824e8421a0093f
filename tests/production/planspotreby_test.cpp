// The consumption plan over the firm database of a fresh installation: the
// horizon of working days, the open order lines, the production preparation's
// products exploded, the stock, the supplier orders and the recent
// consumption set against each other, the orders per day and family.
#include "production/planspotreby.h"
#include "shared/firmatest.h"

namespace {

Currency mnS(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }
const QDate kDnes(2026, 12, 15);

struct PlanSpotrebyTest : firmatest::FirmaTest {
    void prikaz(const char* cislo, const QDate& termin, const QDate& ukonceno = {}, const QDate& zarazeno = {},
                const char* nazev = nullptr)
    {
        proved("insert into V046 (CISLOVP, NAZEV, MNOZSTVI, TERMIN, DATZARDOV, DATUMUKON) values (:C, :N, 1, :T, :Z, :U)",
               [&](db::Query& q) {
                   q.ParamByName("C").setString(QString::fromLatin1(cislo));
                   q.ParamByName("N").setString(QString::fromUtf8(nazev ? nazev : cislo));
                   q.ParamByName("T").setDate(termin);
                   if (zarazeno.isValid()) q.ParamByName("Z").setDate(zarazeno);
                   else q.ParamByName("Z").setNull();
                   if (ukonceno.isValid()) q.ParamByName("U").setDate(ukonceno);
                   else q.ParamByName("U").setNull();
               });
    }
    void radek(const char* vp, const char* skup, const char* cislo, const char* mnoz, const char* vyd = "0")
    {
        proved("insert into V047 (CISLOVP, SKUP, CISLO, NAZEV, MJ, MNOZ, MNOZVYD) values (:V, :S, :C, :C, 'ks', :M, :D)",
               [&](db::Query& q) {
                   q.ParamByName("V").setString(QString::fromLatin1(vp));
                   q.ParamByName("S").setString(QString::fromLatin1(skup));
                   q.ParamByName("C").setString(QString::fromLatin1(cislo));
                   q.ParamByName("M").setCurrency(mnS(mnoz));
                   q.ParamByName("D").setCurrency(mnS(vyd));
               });
    }
    void kusovnik(const char* vys, const char* niz, const char* mnoz)
    {
        proved("insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, ZTRATY, KOEF, SKUP) values (:V, '1', :N, 'ks', :M, 0, 1, 'A')",
               [&](db::Query& q) {
                   q.ParamByName("V").setString(QString::fromLatin1(vys));
                   q.ParamByName("N").setString(QString::fromLatin1(niz));
                   q.ParamByName("M").setCurrency(mnS(mnoz));
               });
    }
    void polozka(const char* cislo, const char* typ1 = "1")
    {
        proved("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYP1) values (:C, :C, :P, 'ks', :T)", [&](db::Query& q) {
            q.ParamByName("C").setString(QString::fromLatin1(cislo));
            q.ParamByName("T").setString(QString::fromLatin1(typ1));
            q.ParamByName("P").setString(QStringLiteral("Popis ") + QLatin1String(cislo));
        });
    }
    void pripravy(const char* cislo, const char* mnoz, const QDate& den)
    {
        proved("insert into V804 (CISLOPOL, MNOZSTVI, DATVYROBY) values (:C, :M, :D)", [&](db::Query& q) {
            q.ParamByName("C").setString(QString::fromLatin1(cislo));
            q.ParamByName("M").setCurrency(mnS(mnoz));
            q.ParamByName("D").setDate(den);
        });
    }
    void spotreba(int64_t doklad, const QDate& den, const char* cislo, const char* mnoz, int64_t zakazka)
    {
        proved("update or insert into S021 (DOKLAD, DP, TYPDP, DATUM) values (:D, '61', 'SP', :DA) matching (DOKLAD)",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("DA").setDate(den);
               });
        proved("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, BS, SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA, KC, ZAKAZKA)"
               " values (:D, (select count(*) + 1 from S022 where DOKLAD = :D), :DA, '61', 'SP', 'N', 2, :C, :C, 'ks', :M, 0, 0, :Z)",
               [&](db::Query& q) {
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("DA").setDate(den);
                   q.ParamByName("C").setString(QString::fromLatin1(cislo));
                   q.ParamByName("M").setCurrency(mnS(mnoz));
                   q.ParamByName("Z").setInt64(zakazka);
               });
    }
    planspotreby::VysledekPlanu plan(int horizont, int64_t zakazka = 900, QStringList rodiny = {})
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        planspotreby::ZadaniPlanu z;
        z.dnes = kDnes;
        z.horizont = horizont;
        z.zakazkaSpotreby = zakazka;
        z.rodiny = std::move(rodiny);
        return planspotreby::VypoctiPlan(tr, z);
    }
    static const planspotreby::RadekPlanu* najdi(const planspotreby::VysledekPlanu& v, const char* cislo)
    {
        for (const auto& r : v.plan)
            if (r.cislo == QLatin1String(cislo)) return &r;
        return nullptr;
    }
};

} // namespace

TEST(PlanSpotreby, TheHorizonCountsWorkingDays)
{
    const struct { QDate dnes; int dny, horizont; } pripady[] = {
        {{2026, 3, 2}, 10, 12},  // a Monday: to the Friday of the next week
        {{2026, 3, 7}, 1, 3},    // a Saturday: the Monday
        {{2026, 3, 2}, 0, 0},
        {{2026, 3, 6}, 1, 1},    // a Friday counts itself
        {{2026, 3, 6}, 2, 4},
        {{2026, 3, 8}, 5, 6},    // a Sunday: Monday to Friday
    };
    for (const auto& p : pripady)
        EXPECT_EQ(planspotreby::Horizont(p.dnes, p.dny), p.horizont) << p.dnes.toString("dd.MM.yyyy").toStdString() << " " << p.dny;
}

TEST(PlanSpotreby, DaysAreDigitsUpToTheLimit)
{
    const struct { const char* text; int dny; } pripady[] = {
        {"abc", -1}, {"100000", -1}, {"1000", -1}, {"-1", -1}, {"1 0", -1}, {"\xd9\xa3", -1},
        {"0", 0}, {"12", 12}, {" 999 ", 999},
    };
    for (const auto& p : pripady) {
        const std::optional<int> d = planspotreby::CtiDny(QString::fromUtf8(p.text));
        EXPECT_EQ(d.value_or(-1), p.dny) << p.text;
    }
}

// An open line of 10 with 4 issued needs 6; a preparation's product of 2 whose bill holds 3 of A needs
// 6 more; a stock of 5 and 1 on order leave 6 to procure. An order completed 30 days ago no longer
// counts, one completed 29 days ago does; an order due beyond the horizon does not; a group 3 or 9
// line is no material; consumption counts only on the production's jobs.
TEST_F(PlanSpotrebyTest, NeedIsSetAgainstStockOrdersAndConsumption)
{
    for (const char* c : {"A", "B", "C", "P"}) polozka(c);
    prikaz("VP1", kDnes.addDays(5), {}, kDnes.addDays(-2));
    radek("VP1", "A", "A", "10", "4");
    radek("VP1", "3", "X", "4");
    radek("VP1", "9", "MZDA", "1");
    prikaz("VP2", kDnes.addDays(-40), kDnes.addDays(-30));
    radek("VP2", "1", "B", "7");
    prikaz("VP3", kDnes.addDays(-40), kDnes.addDays(-29));
    radek("VP3", "1", "C", "2");
    prikaz("VP4", kDnes.addDays(14));   // the horizon of ten working days ends with the 13th day
    radek("VP4", "1", "A", "100");
    kusovnik("P", "A", "3");
    pripravy("P", "2", kDnes.addDays(3));
    pripravy("P", "50", kDnes.addDays(30));
    proved("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, CENA) values (1, 'A', 'Áčko', 'Materiál A', 'kg', 5, 12.5)");
    proved("insert into S043 (EVIDCIS, DATUM) values (1, '2026-12-01')");
    proved("insert into S044 (EVIDCIS, RADEK, CISLO, MNOZOBJ, MNOZDOD) values (1, 1, 'A', 3, 2)");
    proved("insert into S043 (EVIDCIS, DATUM, DATVYRIZ) values (2, '2026-12-01', '2026-12-02')");
    proved("insert into S044 (EVIDCIS, RADEK, CISLO, MNOZOBJ, MNOZDOD) values (2, 1, 'A', 30, 0)");
    spotreba(1, kDnes.addDays(-1), "A", "2", 900);
    spotreba(1, kDnes.addDays(-1), "A", "5", 899);
    spotreba(2, kDnes.addDays(-3), "C", "1", 950);

    const planspotreby::VysledekPlanu v = plan(planspotreby::Horizont(kDnes, 10));
    EXPECT_TRUE(v.nezarazene.isEmpty()) << v.nezarazene.join('|').toStdString();
    ASSERT_EQ(v.plan.size(), 2u);
    EXPECT_EQ(v.plan[0].cislo, "A");
    EXPECT_EQ(v.plan[1].cislo, "C");
    const auto* a = najdi(v, "A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->planV, mnS("6"));
    EXPECT_EQ(a->planTPV, mnS("6"));
    EXPECT_EQ(a->stavSkladu, mnS("5"));
    EXPECT_EQ(a->objednano, mnS("1"));
    EXPECT_EQ(a->rozdil, mnS("6"));
    EXPECT_EQ(a->spotreba, mnS("2"));
    EXPECT_EQ(a->nazev, QString::fromUtf8("Áčko"));
    EXPECT_EQ(a->mj, "kg");
    EXPECT_EQ(a->cena, mnS("12.5"));
    EXPECT_EQ(a->skup, "A");
    const auto* c = najdi(v, "C");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->planV, mnS("2"));
    EXPECT_EQ(c->spotreba, mnS("1"));
    EXPECT_EQ(c->rozdil, mnS("2"));
    EXPECT_EQ(v.spotrebaOd, kDnes.addDays(-3));
    EXPECT_EQ(v.spotrebaDo, kDnes.addDays(-1));

    // a higher job threshold in the settings: the consumption of job 900 no longer counts
    const planspotreby::VysledekPlanu vyssi = plan(planspotreby::Horizont(kDnes, 10), 1000);
    EXPECT_EQ(najdi(vyssi, "A")->spotreba, Currency());
    // a horizon of 0: only orders due before today; the preparation's product of the third day not
    const planspotreby::VysledekPlanu nula = plan(0);
    EXPECT_FALSE(najdi(nula, "A") && najdi(nula, "A")->planV != Currency());
    ASSERT_TRUE(najdi(nula, "C"));

    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const auto prikazy = planspotreby::PrikazyPolozky(tr, "A", kDnes, planspotreby::Horizont(kDnes, 10));
    ASSERT_EQ(prikazy.size(), 1u);
    EXPECT_EQ(prikazy[0].cisloVP, "VP1");
    EXPECT_EQ(prikazy[0].pozadavek, mnS("6"));
    // the completed order is still listed for its general material
    EXPECT_EQ(planspotreby::PrikazyPolozky(tr, "B", kDnes, 12).size(), 1u);
}

// The orders per day: the day put into production, else a week before the deadline; a name equal to a
// family's code but for blanks counts in that family, a part of a code under the others.
TEST_F(PlanSpotrebyTest, OrdersPerDayAndFamily)
{
    prikaz("VP1", kDnes.addDays(3), {}, kDnes.addDays(-2), "AB C");
    prikaz("VP2", kDnes.addDays(6), {}, {}, "AB");
    prikaz("VP3", kDnes.addDays(6), {}, {}, "XYZW");
    prikaz("VP4", kDnes.addDays(11), {}, {}, "ABC");                        // beyond ten days
    prikaz("VP5", kDnes.addDays(-10), kDnes.addDays(-5), {}, "ABC");       // completed, no open material
    const planspotreby::VysledekPlanu v = plan(12, 900, {"ABC", "XYZW"});
    ASSERT_EQ(v.vyroba.size(), 2u);
    EXPECT_EQ(v.vyroba[0].datum, kDnes.addDays(-2));
    EXPECT_EQ(v.vyroba[0].celk, 1);
    EXPECT_EQ(v.vyroba[0].rodiny, (std::vector<int>{1, 0}));
    EXPECT_EQ(v.vyroba[1].datum, kDnes.addDays(-1));
    EXPECT_EQ(v.vyroba[1].celk, 2);
    EXPECT_EQ(v.vyroba[1].rodiny, (std::vector<int>{0, 1}));
    EXPECT_EQ(v.vyroba[1].osta, 1);
}

// A preparation's product whose bill contains itself cannot be exploded: it is reported, the rest computed.
TEST_F(PlanSpotrebyTest, AProductThatCannotBeExplodedIsReported)
{
    polozka("Q", "2");
    polozka("R", "2");
    for (const char* c : {"S", "M"}) polozka(c);
    kusovnik("Q", "R", "1");
    kusovnik("R", "Q", "1");
    kusovnik("S", "M", "2");
    pripravy("Q", "1", kDnes);
    pripravy("S", "1", kDnes);
    const planspotreby::VysledekPlanu v = plan(3);
    ASSERT_EQ(v.nezarazene.size(), 1);
    EXPECT_TRUE(v.nezarazene[0].contains("Q")) << v.nezarazene[0].toStdString();
    ASSERT_TRUE(najdi(v, "M"));
    EXPECT_EQ(najdi(v, "M")->planTPV, mnS("2"));
}

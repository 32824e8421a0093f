// The stock limits without their window: the limits a card's sales give
// (ceiling for the minimum, floor for the maximum), the settings as stored
// and as typed, the sales of the period as the database sums them, and the
// cards the limits printout takes.
#include <gtest/gtest.h>
#include <QSet>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/karty/limity.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace limity_test {

QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }
Currency c(const char* t) { return *Currency::parse(QString::fromUtf8(t)); }

TEST(LimityKaret, TheMinimumIsTheCeilingAndTheMaximumTheFloorOfTheSales)
{
    struct Pripad {
        const char* prodano;
        int dny, dmin, dmax;
        std::optional<int> min, max;
    };
    const Pripad pripady[] = {
        {"31", 30, 10, 20, 11, 20},        // 10.33 -> 11, 20.67 -> 20
        {"3", 30, 10, 20, 1, 2},           // exactly 1 stays 1
        {"4", 30, 10, 20, 2, 2},           // 1.33 -> 2, 2.67 -> 2
        {"10.004", 30, 30, 30, 11, 10},    // the old +0.49 gave 10: a part of a piece is a piece more
        {"30", 30, 10, 20, 10, 20},        // whole numbers stay
        {"0.5", 30, 10, 20, 1, 0},         // a little sale: a minimum of one piece, no maximum
        {"31", 30, 0, 20, std::nullopt, 20},   // no minimum days: the minimum stays
        {"0", 30, 10, 20, std::nullopt, std::nullopt},    // nothing sold: both stay
        {"-4", 30, 10, 20, std::nullopt, std::nullopt},   // only returns: both stay
        {"31", 0, 10, 20, std::nullopt, std::nullopt},
    };
    for (const Pripad& p : pripady) {
        const auto mn = stock::MinimumLimitu(c(p.prodano), p.dny, p.dmin);
        const auto mx = stock::MaximumLimitu(c(p.prodano), p.dny, p.dmax);
        EXPECT_EQ(mn.has_value(), p.min.has_value()) << p.prodano;
        EXPECT_EQ(mx.has_value(), p.max.has_value()) << p.prodano;
        if (mn && p.min) EXPECT_EQ(*mn, Currency::fromInt(*p.min)) << p.prodano;
        if (mx && p.max) EXPECT_EQ(*mx, Currency::fromInt(*p.max)) << p.prodano;
    }
    // A limit no card could keep is not computed: the card keeps its own.
    EXPECT_FALSE(stock::MinimumLimitu(Currency::fromInt(900000000000000LL), 1, 9999).has_value());
    EXPECT_FALSE(stock::MaximumLimitu(Currency::fromInt(900000000000000LL), 1, 9999).has_value());
    EXPECT_EQ(stock::MaximumLimitu(c("99999999999999"), 9999, 9999), Currency::fromInt(99999999999999LL));
}

TEST(LimityKaret, TheSettingsAsStoredAndAsTyped)
{
    // Nothing stored, or no number: the defaults; the box only for "A".
    stock::NastaveniLimitu n = stock::NastaveniZTextu({});
    EXPECT_EQ(n.pocetDnu, 30);
    EXPECT_EQ(n.minZasDny, 10);
    EXPECT_EQ(n.maxZasDny, 20);
    EXPECT_EQ(n.sklad, 0);
    EXPECT_FALSE(n.prevodky);
    n = stock::NastaveniZTextu({u("x"), u("5"), u(""), u("3"), u("A")});
    EXPECT_EQ(n.pocetDnu, 30);
    EXPECT_EQ(n.minZasDny, 5);
    EXPECT_EQ(n.maxZasDny, 20);
    EXPECT_EQ(n.sklad, 3);
    EXPECT_TRUE(n.prevodky);
    EXPECT_EQ(stock::TextyNastaveni(n), (QStringList{u("30"), u("5"), u("20"), u("3"), u("A")}));

    // Typed: letters, negative or absurd numbers are refused and change nothing.
    struct Pripad {
        const char *dny, *dmin, *dmax, *sklad;
        bool platny;
    };
    const Pripad pripady[] = {
        {"30", "10", "20", "0", true}, {"", "", "", "", true},       {"abc", "10", "20", "0", false},
        {"30", "1x", "20", "0", false}, {"30", "10", "-5", "0", false}, {"30", "10", "20", "1000", false},
        {"99999999999", "10", "20", "0", false}, {"30", "10", "20", "'; drop", false},
    };
    for (const Pripad& p : pripady) {
        stock::NastaveniLimitu m;
        m.pocetDnu = 7;
        const QString chyba = stock::CtiNastaveniLimitu(u(p.dny), u(p.dmin), u(p.dmax), u(p.sklad), m);
        EXPECT_EQ(chyba.isEmpty(), p.platny) << p.dny << " " << p.dmin << " " << p.dmax << " " << p.sklad;
        if (!p.platny) EXPECT_EQ(m.pocetDnu, 7);
    }
    // Settings that compute nothing.
    stock::NastaveniLimitu m;
    m.pocetDnu = 0;
    EXPECT_EQ(stock::KontrolaNastaveniLimitu(m), u("Musí být zadán platný počet dnů pro vyhodnocení obratu !"));
    m.pocetDnu = 30;
    m.minZasDny = 0;
    m.maxZasDny = 0;
    EXPECT_EQ(stock::KontrolaNastaveniLimitu(m), u("Musí být zadán počet dnů minimální nebo maximální zásoby !"));
    m.maxZasDny = 1;
    EXPECT_TRUE(stock::KontrolaNastaveniLimitu(m).isEmpty());
}

// A card of item `cislo` in warehouse `sklad` with a balance and its limits.
void karta(int sklad, const char* cislo, const char* mnoz, const char* min, const char* max, const char* skryta = "N",
           const char* stat1 = "")
{
    proved(u("update or insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, STAT1) values ('%1', 'ZBOZI %1', 'Popis %1', 'ks', '01', '1', '2', '%2')"
             " matching (CISLO)")
               .arg(u(cislo), u(stat1)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, MIN_1, MAX_1, SKRYTA) values (%1, '%2', 'ZBOZI %2', 'Popis %2', 'ks', %3, %4, %5, '%6')")
               .arg(sklad)
               .arg(u(cislo), u(mnoz), u(min), u(max), u(skryta)));
}

int64_t g_doklad = 700000;
void pohyb(int sklad, const char* cislo, int predDny, const char* typdp, int druhdp, const char* mnoz, const char* bs = "N")
{
    proved(u("insert into S022 (DOKLAD, RADEK, DP, TYPDP, DRUHDP, DATUM, SKLAD, CISLO, NAZEV, MNOZ, CENA, KC, BS)"
             " values (%1, 1, '51', '%2', %3, CURRENT_DATE - %4, %5, '%6', 'ZBOZI', %7, 0, 0, '%8')")
               .arg(++g_doklad)
               .arg(u(typdp))
               .arg(druhdp)
               .arg(predDny)
               .arg(sklad)
               .arg(u(cislo), u(mnoz), u(bs)));
}

TEST(LimityKaret, TheSalesOfThePeriodAreSummedPerCard)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "A", "10", "0", "0");
    karta(2, "A", "10", "0", "0");
    pohyb(1, "A", 1, "PR", 2, "20");
    pohyb(1, "A", 29, "SP", 3, "11");
    pohyb(1, "A", 30, "PR", 2, "100");   // on the first day outside the period
    pohyb(1, "A", 2, "PR", 2, "500", "A");   // not a stock movement
    pohyb(1, "A", 3, "NA", 1, "700");    // a receipt
    pohyb(1, "A", 3, "PV", 3, "4");      // a transfer out
    pohyb(2, "A", 3, "PR", 2, "6");
    const auto prodeje = [](const stock::NastaveniLimitu& n) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        QStringList r;
        for (const stock::ProdejKarty& k : stock::ProdejeKaret(tr, n))
            r << QString::number(k.sklad) + u(" ") + k.cislo.trimmed() + u(" ") + QString::number(k.obrat.toDouble());
        r.sort();
        return r;
    };
    stock::NastaveniLimitu n;
    EXPECT_EQ(prodeje(n), (QStringList{u("1 A 31"), u("2 A 6")}));
    n.prevodky = true;
    n.sklad = 1;
    EXPECT_EQ(prodeje(n), (QStringList{u("1 A 35")}));
}

TEST(LimityKaret, ThePrintoutTakesTheCardsOfTheChoice)
{
    testsupport::UzivatelskyProgram p;
    karta(1, "POD", "4.999", "5", "0");
    karta(1, "ROVNO", "5", "5", "0");
    karta(1, "NAD", "30", "0", "20", "N", "A");
    karta(1, "BEZMAX", "30", "0", "0", "N", "B");
    karta(1, "SKRYTA", "30", "0", "20", "A");
    karta(2, "NAD", "30", "1", "20", "N", "A");
    pohyb(1, "NAD", 1, "PR", 2, "3");
    pohyb(1, "POD", 30, "PR", 2, "3");   // on the day the turnover starts: not counted
    const auto tisk = [](const stock::VolbyTiskuLimitu& v, const QSet<QString>& oznacene = {}) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        MemTable t(u("T"));
        stock::NactiTiskLimitu(tr, v, oznacene, t);
        QStringList r;
        for (t.First(); !t.Eof(); t.Next())
            r << t.FieldByName(u("SKLAD")).AsString() + u(" ") + t.FieldByName(u("CISLO")).AsString().trimmed() + u(" ")
                     + (t.FieldByName(u("OBRAT")).isNull() ? u("-") : QString::number(t.FieldByName(u("OBRAT")).AsCurrency().toDouble()));
        return r;
    };
    stock::VolbyTiskuLimitu v;
    v.dnes = programtime::today();
    // Below the minimum: 4.999 of 5, not 5 of 5; a sale on the first day of the turnover is not in it.
    EXPECT_EQ(tisk(v), (QStringList{u("1 POD -")}));
    EXPECT_EQ(stock::SablonaLimitu(v), u("TSKLIM01"));
    // Above the maximum: neither a card without one nor a hidden card, unless "max = 0" is ticked.
    v.tisk = 1;
    EXPECT_EQ(tisk(v), (QStringList{u("1 NAD 3"), u("2 NAD -")}));
    v.max0 = true;
    EXPECT_EQ(tisk(v), (QStringList{u("1 BEZMAX -"), u("1 NAD 3"), u("1 POD -"), u("1 ROVNO -"), u("1 SKRYTA -"), u("2 NAD -")}));
    v.max0 = false;
    // One group is equal, a list is a list; one item number is that item, not a prefix.
    v.stat1 = u("a");
    EXPECT_EQ(tisk(v), (QStringList{u("1 NAD 3"), u("2 NAD -")}));
    v.stat1 = u("B,A");
    v.max0 = true;
    EXPECT_EQ(tisk(v), (QStringList{u("1 BEZMAX -"), u("1 NAD 3"), u("2 NAD -")}));
    v.stat1 = u("A') or ('1'='1");
    EXPECT_TRUE(tisk(v).isEmpty());
    v.stat1.clear();
    v.popis = QString(100, QLatin1Char('x'));
    EXPECT_TRUE(tisk(v).isEmpty());
    v.popis.clear();
    v.cislo1 = u("NA");
    EXPECT_TRUE(tisk(v).isEmpty());
    v.cislo1 = u("NAD");
    v.sklad1 = u("2");
    EXPECT_EQ(tisk(v), (QStringList{u("2 NAD -")}));
    // The set limits, the cards without movement left out, the marked ones only.
    v = {};
    v.dnes = programtime::today();
    v.tisk = 2;
    EXPECT_EQ(tisk(v).size(), 5);
    v.bezPohybu = true;
    EXPECT_EQ(tisk(v), (QStringList{u("1 NAD 3")}));
    v.bezPohybu = false;
    EXPECT_EQ(tisk(v, {u("2++NAD"), u("1++POD")}), (QStringList{u("1 POD -"), u("2 NAD -")}));
    EXPECT_EQ(stock::SablonaLimitu(v), u("TSKLIM03"));
}

TEST(LimityKaret, ChoicesOfThePrintoutThatAreNoneAreRefused)
{
    struct Pripad {
        const char *s1, *s2, *c1, *c2;
        bool platny;
    };
    const Pripad pripady[] = {
        {"1", "3", "", "", true},   {"999", "1", "", "", false}, {"x", "", "", "", false},
        {"1", "1000", "", "", false}, {"", "", "B", "A", false}, {"", "", "A", "B", true},
    };
    stock::VolbyTiskuLimitu dlouhy;
    dlouhy.popis = QString(101, QLatin1Char('x'));
    EXPECT_FALSE(stock::KontrolaTiskuLimitu(dlouhy).isEmpty());
    for (const Pripad& p : pripady) {
        stock::VolbyTiskuLimitu v;
        v.sklad1 = u(p.s1);
        v.sklad2 = u(p.s2);
        v.cislo1 = u(p.c1);
        v.cislo2 = u(p.c2);
        EXPECT_EQ(stock::KontrolaTiskuLimitu(v).isEmpty(), p.platny) << p.s1 << "-" << p.s2 << " " << p.c1 << "-" << p.c2;
    }
}

}   // namespace limity_test

// The one writer of stock lines on a fresh firm database: the lines it
// writes and the cards their triggers keep. An issue is valued at the card's
// average whatever price its caller brought; a transfer's receipt leg takes
// its issue leg's value; the return of a known sale comes back at the cost
// the sale took out; an issue the card does not cover waits, or is refused
// where the stock may not go below zero; a line of an absurd price, of a
// quantity of five decimals or an issue without a value is refused naming
// the line, with nothing written; a second writer of the same card waits for
// the first and values from what it left.
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include "documents/sklad/vkladradku.h"
#include "documents/sklad/zapisradku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/castky.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace zapisradku_test {

using namespace doklad;
using testsupport::kc;

QString u(const char* t) { return QString::fromUtf8(t); }

// One line as a document gives it: its kind, item, quantity and the price it brought.
struct Radek {
    int64_t doklad;
    int radek;
    const char* typDp;
    int druhDp;
    const char* cislo;
    QVariant mnoz;
    QVariant cena;
    int sklad = 1;
};

struct ZapisRadku : ::testing::Test {
    testsupport::TempDatabase data{QStringLiteral("DATA.FDB")};
    std::unique_ptr<db::Database> d = data.connect();

    void SetUp() override
    {
        proved("insert into S001 (DATUM0101, DATUM3112) values ('2026-01-01', '2026-12-31')");
        for (const char* c : {"A", "B", "M", "V"})
            proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, CENA) values ('%1', 'Zboží %1', 'ks', '1', 0)").arg(QLatin1String(c)));
    }
    void proved(const QString& sql) { testsupport::proved(*d, sql); }
    void proved(const char* sql) { proved(u(sql)); }
    QStringList radky(const char* sql) { return testsupport::radky(*d, u(sql)); }
    QString karta(const char* cislo, int sklad = 1)
    {
        const QStringList r = testsupport::radky(*d, u("select ZUST, KZUST, NVYDEJ from S011 where SKLAD = %1 and CISLO = '%2'")
                                                         .arg(sklad)
                                                         .arg(QLatin1String(cislo)));
        return r.isEmpty() ? QString() : r.first();
    }

    static void pripravRadek(TZapisRadkuSkladu& z, const Radek& r)
    {
        z.nastav(u("DOKLAD"), qlonglong(r.doklad));
        z.nastav(u("RADEK"), r.radek);
        z.nastav(u("DATUM"), QDate(2026, 3, 2));
        z.nastav(u("DP"), QLatin1String(r.druhDp == 1 ? "10" : "52"));
        z.nastav(u("TYPDP"), QLatin1String(r.typDp));
        z.nastav(u("DRUHDP"), r.druhDp);
        z.nastav(u("BZ"), u("A"));
        z.nastav(u("BS"), u("N"));
        z.nastav(u("DRUH"), u("1"));
        z.nastav(u("SKLAD"), r.sklad);
        z.nastav(u("CISLO"), QLatin1String(r.cislo));
        z.nastav(u("MNOZ"), r.mnoz);
        z.nastav(u("CENA"), r.cena);
        // the value the document brought: the writer decides an issue's own
        const Currency m = castkaZ(r.mnoz), c = castkaZ(r.cena);
        z.nastav(u("KC"), QVariant::fromValue(Currency::mulDiv(c, m.raw(), Currency::Scale, rounding::Hellers)));
    }
    static Currency castkaZ(const QVariant& v)
    {
        return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>() : Currency::fromDouble(v.toDouble());
    }
    ZapsanyRadek zapis(const Radek& r, const PravidlaZapisuRadku& p = {},
                       const std::function<void(TZapisRadkuSkladu&)>& navic = {})
    {
        db::Transaction tr(*d);
        db::TransactionGuard g(tr);
        TZapisRadkuSkladu z(tr, p);
        pripravRadek(z, r);
        if (navic) navic(z);
        const ZapsanyRadek w = z.proved();
        g.commit();
        return w;
    }
};

QVariant k(const char* c) { return QVariant::fromValue(kc(c)); }

// Card A: receipts of 40 at 312,50 and 20 at 330,00; a delivery note of 25
// that brought the last price (25 × 330,00 = 8 250,00) takes 7 958,33; the
// return of 5 of it comes back at the cost it took out; a transfer of 10
// leaves at the average and its receipt leg comes in at the same value; the
// sale cancelled gives the card back what it took.
TEST_F(ZapisRadku, IssuesAreValuedAtTheCardsAverageWhateverPriceTheyBrought)
{
    zapis({1, 1, "NA", 1, "A", k("40"), k("312.5")});
    zapis({1, 2, "NA", 1, "A", k("20"), k("330")});
    EXPECT_EQ(karta("A"), u("60|19100|0"));
    const ZapsanyRadek prodej = zapis({2, 1, "PR", 2, "A", k("25"), k("330")});
    EXPECT_EQ(prodej.kc, kc("7958.33"));
    EXPECT_EQ(radky("select KC, CENA, BZ from S022 where DOKLAD = 2"), QStringList{u("7958.33|318.333|A")});
    EXPECT_EQ(karta("A"), u("35|11141.67|0"));

    const ZapsanyRadek vratka = zapis({3, 1, "PR", 2, "A", k("-5"), k("330")}, {}, [](TZapisRadkuSkladu& z) {
        z.nastav(u("ZMENA"), u("V"));
        z.nastav(u("CISLOOBJ"), 2);
        z.nastav(u("RADEKOBJ"), 1);
        const std::optional<NakladVratky> n = z.NakladProdeje(2, 1, kc("5"));
        ASSERT_TRUE(n.has_value());
        z.dejHodnotu(-n->kc, -n->porizNak);
    });
    EXPECT_EQ(vratka.kc, kc("-1591.67"));
    EXPECT_EQ(karta("A"), u("40|12733.34|0"));

    db::Transaction tr(*d);
    db::TransactionGuard g(tr);
    TZapisRadkuSkladu z(tr);
    pripravRadek(z, {4, 1, "PV", 2, "A", k("10"), k("330")});
    const ZapsanyRadek vydej = z.proved();
    pripravRadek(z, {5, 1, "PP", 1, "A", k("10"), k("330"), 2});
    z.dejHodnotu(vydej.kc, vydej.porizNak);
    const ZapsanyRadek prijem = z.proved();
    g.commit();
    EXPECT_EQ(vydej.kc, kc("3183.34"));
    EXPECT_EQ(prijem.kc, kc("3183.34"));
    EXPECT_EQ(karta("A"), u("30|9550|0"));
    EXPECT_EQ(karta("A", 2), u("10|3183.34|0"));

    proved("update S022 set DRUHDP = 9, BS = 'A' where DOKLAD = 2");
    EXPECT_EQ(karta("A"), u("55|17508.33|0"));
}

// Card B holds 2 at 300,00: an issue of 5 waits for its value where the stock
// may go below zero, and is refused naming its line where it may not.
TEST_F(ZapisRadku, AnIssueTheCardDoesNotCoverWaitsOrIsRefused)
{
    zapis({1, 1, "NA", 1, "B", k("2"), k("300")});
    const ZapsanyRadek ceka = zapis({2, 1, "PR", 2, "B", k("5"), k("300")});
    EXPECT_TRUE(ceka.ceka);
    EXPECT_EQ(radky("select KC, BZ from S022 where DOKLAD = 2"), QStringList{u("0|N")});
    EXPECT_EQ(karta("B"), u("2|600|5"));

    PravidlaZapisuRadku bezMinusu;
    bezMinusu.doMinusu = false;
    try {
        zapis({3, 4, "PR", 2, "B", k("3"), k("300")}, bezMinusu);
        ADD_FAILURE() << "refused";
    } catch (const TOdmitnutyRadekSkladu& e) {
        EXPECT_EQ(e.zprava, u("Řádek 4 dokladu 3 (položka B): výdej 3 je víc, než skladová karta 1/B má na skladě (2);"
                              " výdej do mínusu není povolen !"));
    }
    EXPECT_TRUE(radky("select * from S022 where DOKLAD = 3").isEmpty());
    EXPECT_EQ(karta("B"), u("2|600|5"));
    // What the card covers goes out as it would anywhere.
    EXPECT_EQ(zapis({3, 1, "PR", 2, "B", k("2"), k("999")}, bezMinusu).kc, kc("600"));
}

// A line of an absurd price or value, of a quantity with five decimals, an
// issue of no quantity carrying a value nobody decided: refused naming the
// line, nothing written; the insert of the tables' own kind refuses the lines.
TEST_F(ZapisRadku, ALineItCannotValueIsRefusedNamingTheLine)
{
    zapis({1, 1, "NA", 1, "M", k("10"), k("50")});
    struct Pripad {
        Radek r;
        const char* zprava;
        const char* kc = nullptr;
    };
    const Pripad pripady[] = {
        {{2, 3, "NA", 1, "M", k("1"), QVariant::fromValue(Currency::fromInt(10000000000000LL))},
         "Řádek 3 dokladu 2 (položka M): cena 10000000000000 je příliš velká nebo není číslo !"},
        {{2, 1, "PR", 2, "M", QVariant(1.23456), k("50")}, "Řádek 1 dokladu 2 (položka M): množství 1.23456 má víc než 4 desetinná místa !"},
        {{2, 2, "PR", 2, "M", QVariant(u("0,12345")), k("50")},
         "Řádek 2 dokladu 2 (položka M): množství 0,12345 má víc než 4 desetinná místa !"},
        {{2, 5, "PR", 3, "M", k("0"), k("50")},
         "Řádek 5 dokladu 2 (položka M): výdej bez množství nemá hodnotu, kterou by určilo ocenění skladu !", "120"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zprava);
        try {
            zapis(p.r, {}, [&p](TZapisRadkuSkladu& z) {
                if (p.kc) z.nastav(u("KC"), k(p.kc));
            });
            ADD_FAILURE() << "refused";
        } catch (const TOdmitnutyRadekSkladu& e) {
            EXPECT_EQ(e.zprava, u(p.zprava));
        }
    }
    EXPECT_TRUE(radky("select * from S022 where DOKLAD = 2").isEmpty());
    EXPECT_EQ(karta("M"), u("10|500|0"));
    // A price difference is an issue of no quantity whose writer gives its value.
    zapis({3, 1, "SP", 3, "M", k("0"), k("50")}, {}, [](TZapisRadkuSkladu& z) { z.dejHodnotu(kc("20")); });
    EXPECT_EQ(karta("M"), u("10|480|0"));

    // The insert of the stock tables takes any of them but the lines.
    db::Transaction tr(*d);
    tr.start();
    EXPECT_THROW(VkladRadku(tr, u("S022")), std::logic_error);
    tr.rollback();
}

// Two writers issue from one card at once: the second waits for the first,
// which holds the card, and values its issue from the card the first left.
TEST_F(ZapisRadku, ASecondWriterOfTheSameCardValuesFromWhatTheFirstLeft)
{
    zapis({1, 1, "NA", 1, "V", k("10"), k("10")});
    zapis({1, 2, "NA", 1, "V", k("10"), k("20")});
    std::unique_ptr<db::Database> druha = data.connect();
    std::atomic<bool> drzi{false};
    ZapsanyRadek prvni, druhy;
    QString chyba;
    std::thread t([&] {
        try {
            db::Transaction tr(*d);
            db::TransactionGuard g(tr);
            TZapisRadkuSkladu z(tr);
            pripravRadek(z, {2, 1, "PR", 2, "V", k("5"), k("20")});
            prvni = z.proved();
            // a receipt at a higher price in the same transaction, after the issue
            pripravRadek(z, {2, 2, "NA", 1, "V", k("5"), k("40")});
            z.proved();
            drzi = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            g.commit();
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
            drzi = true;
        }
    });
    while (!drzi) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    {
        db::Transaction tr(*druha);
        db::TransactionGuard g(tr);
        TZapisRadkuSkladu z(tr);
        pripravRadek(z, {3, 1, "PR", 2, "V", k("5"), k("20")});
        druhy = z.proved();
        g.commit();
    }
    t.join();
    ASSERT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_EQ(prvni.kc, kc("75"));
    // 20 at 300 less 5 at 75 plus 5 at 200: 20 worth 425, 5 of them 106,25.
    EXPECT_EQ(druhy.kc, kc("106.25"));
    EXPECT_EQ(karta("V"), u("15|318.75|0"));
}

} // namespace zapisradku_test

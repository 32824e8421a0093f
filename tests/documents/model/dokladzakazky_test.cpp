// A job's lines as a document: the price pair completed from the price typed
// at the VAT kind's rate, the values and sums, and what it refuses.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "documents/dokladzakazky.h"
#include "support/castky.h"

namespace dokladzakazky_test {

using namespace doklad;
using testsupport::kc;

NastaveniZakazky nastaveni(bool sDph) { return {sDph, kc("12"), kc("21")}; }

RadekZakazky radek(const char* mnoz, const char* typD)
{
    RadekZakazky r;
    r.Nazev = QStringLiteral("Práce");
    r.Mnoz = kc(mnoz);
    r.TypD = QString::fromLatin1(typD);
    return r;
}

TEST(DokladZakazky, ATypedPriceCompletesItsPairAtTheRateOfItsKind)
{
    struct Pripad {
        bool sDph;
        const char *mnoz, *cena, *typD;
        const char *pcena, *pcenad, *bezDane, *dph, *sDani;
    };
    const Pripad pripady[] = {
        {true, "1", "121", "2", "100", "121", "100", "21", "121"},
        {true, "3", "112", "1", "100", "112", "300", "36", "336"},
        {false, "2", "100", "1", "100", "112", "200", "24", "224"},
        {false, "1.5", "10.01", "2", "10.01", "12.11", "15.015", "3.15", "18.165"},
        {true, "1", "99", "9", "99", "99", "99", "0", "99"},       // a kind without VAT
        {false, "0", "500", "2", "500", "605", "0", "0", "0"},     // no quantity: no value
    };
    for (const Pripad& p : pripady) {
        TDokladZakazky d(nastaveni(p.sDph));
        QString zprava;
        ASSERT_TRUE(d.UlozRadek(0, radek(p.mnoz, p.typD), zprava)) << zprava.toStdString();
        ASSERT_TRUE(d.ZadejCislo(0, PoleZakazky::CENA, QString::fromLatin1(p.cena).replace('.', ','), zprava))
            << zprava.toStdString();
        EXPECT_EQ(d.radek(0).PCena, kc(p.pcena)) << p.cena;
        EXPECT_EQ(d.radek(0).PCenaD, kc(p.pcenad)) << p.cena;
        const SouctyZakazky s = d.Soucty();
        EXPECT_EQ(s.bezDane, kc(p.bezDane)) << p.cena;
        EXPECT_EQ(s.dph, kc(p.dph)) << p.cena;
        EXPECT_EQ(s.sDani, kc(p.sDani)) << p.cena;
    }
}

// The price typed stays the line's price in the firm's kind; a VAT kind changed
// afterwards gives the other price of the pair again.
TEST(DokladZakazky, AChangedVatKindConvertsTheTypedPriceAgain)
{
    TDokladZakazky d(nastaveni(true));
    QSignalSpy zmeny(&d, &TDokladZakazky::zmenen);
    QString zprava;
    ASSERT_TRUE(d.UlozRadek(0, radek("1", "9"), zprava));
    ASSERT_TRUE(d.ZadejCislo(0, PoleZakazky::CENA, QStringLiteral("121,00"), zprava));
    EXPECT_EQ(d.radek(0).PCena, kc("121"));
    RadekZakazky r = d.radek(0);
    r.TypD = QStringLiteral("2");
    ASSERT_TRUE(d.UlozRadek(0, r, zprava));
    EXPECT_EQ(d.radek(0).PCenaD, kc("121"));
    EXPECT_EQ(d.radek(0).PCena, kc("100"));
    r = d.radek(0);
    r.TypD = QStringLiteral("1");
    ASSERT_TRUE(d.UlozRadek(0, r, zprava));
    EXPECT_EQ(d.radek(0).PCena, kc("108.04"));
    EXPECT_EQ(zmeny.count(), 4);
}

// Letters, too many decimals, a number or a product too large, sums beyond an
// amount: said, and the lines stay as they were.
TEST(DokladZakazky, BadNumbersAndValuesTooLargeAreRefusedAndChangeNothing)
{
    struct Pripad {
        PoleZakazky pole;
        const char* text;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {PoleZakazky::MNOZ, "abc", "není platné číslo"},
        {PoleZakazky::CENA, "12,34567", "víc než 4 desetinná místa"},
        {PoleZakazky::CENA, "99999999999", "příliš velká"},
        {PoleZakazky::MNOZ, "-1e5", "není platné číslo"},
        {PoleZakazky::MNOZ, "999999999", "Množství krát cena je příliš velká částka"},
    };
    for (const Pripad& p : pripady) {
        TDokladZakazky d(nastaveni(false));
        QString zprava;
        RadekZakazky r = radek("2", "2");
        r.PCena = kc("999999999");
        ASSERT_TRUE(d.UlozRadek(0, r, zprava));
        const RadekZakazky pred = d.radek(0);
        QSignalSpy zmeny(&d, &TDokladZakazky::zmenen);
        EXPECT_FALSE(d.ZadejCislo(0, p.pole, QString::fromLatin1(p.text), zprava)) << p.text;
        EXPECT_TRUE(zprava.contains(QString::fromUtf8(p.zprava))) << p.text << " → " << zprava.toStdString();
        EXPECT_EQ(d.radek(0).Mnoz, pred.Mnoz) << p.text;
        EXPECT_EQ(d.radek(0).PCena, pred.PCena) << p.text;
        EXPECT_EQ(zmeny.count(), 0) << p.text;
    }
    // each line fits, their sum does not
    TDokladZakazky d(nastaveni(false));
    QString zprava;
    RadekZakazky velky = radek("100000", "9");
    velky.PCena = kc("600000000");   // 6 × 10^13
    ASSERT_TRUE(d.UlozRadek(0, velky, zprava)) << zprava.toStdString();
    EXPECT_FALSE(d.UlozRadek(1, velky, zprava));
    EXPECT_EQ(zprava, textVelkySoucetZakazky);
    EXPECT_EQ(d.pocetRadku(), 1);
}

// The sums of a part of the lines (the tab shown), and the check of a write: the
// line that cannot be is named.
TEST(DokladZakazky, SumsOfTheLinesShownAndTheCheckBeforeAWrite)
{
    TDokladZakazky d(nastaveni(true));
    RadekZakazky sluzba = radek("1", "2");
    sluzba.PCenaD = kc("121");
    RadekZakazky material = radek("2", "2");
    material.TypPol = QStringLiteral("1");
    material.PCenaD = kc("60.50");
    QString zprava;
    ASSERT_TRUE(d.UlozRadek(0, sluzba, zprava));
    ASSERT_TRUE(d.UlozRadek(1, material, zprava));
    EXPECT_EQ(d.Soucty().sDani, kc("242"));
    const SouctyZakazky s = d.Soucty([](const RadekZakazky& r) { return r.TypPol == u"9"; });
    EXPECT_EQ(s.bezDane, kc("100"));
    EXPECT_EQ(s.dph, kc("21"));
    EXPECT_TRUE(d.KontrolaZapisu(zprava)) << zprava.toStdString();

    // lines read as stored, one of them beyond an amount: taken, shown without a value, not written
    RadekZakazky mimo = radek("999999999", "9");
    mimo.PCena = mimo.PCenaD = kc("999999999");
    d.Nacti({sluzba, mimo});
    EXPECT_EQ(d.pocetRadku(), 2);
    EXPECT_FALSE(HodnotaRadku(d.radek(1)));
    EXPECT_FALSE(d.KontrolaZapisu(zprava));
    EXPECT_TRUE(zprava.startsWith(QStringLiteral("Řádek 2: "))) << zprava.toStdString();
    d.SmazRadek(1);
    EXPECT_TRUE(d.KontrolaZapisu(zprava));
}

} // namespace dokladzakazky_test

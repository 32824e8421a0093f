// Returns of sold goods: the upper text of the corrective document listing
// the returned documents once each, the text "Opravný daň.doklad" prepares,
// the returned line's values and the return price proposed.
#include <gtest/gtest.h>
#include "stock/pohyb/vratky.h"

namespace stock_pohyb_vratky_test {

using namespace stock::pohyb;

QString u(const char* t) { return QString::fromUtf8(t); }
Currency kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

const QString kDuvod = u("Důvod vystavení opravného daňového dokladu: Vrácení zboží");

TEST(VratkyText, EachReturnedDocumentIsListedOnceOnTheLastListLine)
{
    QString t = TextSVratkou(QString(), 2025001, QString());
    EXPECT_EQ(t, u("Seznam dokladů vráceného zboží: DD-2025001,\n") + kDuvod);
    // a second line of the same invoice adds nothing
    EXPECT_EQ(TextSVratkou(t, 2025001, QString()), t);
    // a sale without invoice by its delivery note, on the same line
    t = TextSVratkou(t, 0, u("DL77"));
    EXPECT_EQ(t, u("Seznam dokladů vráceného zboží: DD-2025001, DL-DL77,\n") + kDuvod);
    // "DD-20250011," is another document than "DD-2025001,"
    EXPECT_EQ(TextSVratkou(u("Seznam dokladů vráceného zboží: DD-20250011,"), 2025001, QString()),
              u("Seznam dokladů vráceného zboží: DD-20250011, DD-2025001,\n") + kDuvod);
    // a text of the user's own stays above; a reason already written is kept
    EXPECT_EQ(TextSVratkou(u("Zboží vráceno osobně\r\nDůvod vystavení opravného daňového dokladu: reklamace"), 5, QString()),
              u("Zboží vráceno osobně\nDůvod vystavení opravného daňového dokladu: reklamace\n"
                "Seznam dokladů vráceného zboží: DD-5,"));
}

TEST(VratkyText, TheCorrectiveTextIsPreparedOnlyWhereNoneStands)
{
    EXPECT_EQ(TextOpravnehoDokladu(QString(), 0), u("Původní daňový doklad: \nDůvod vystavení opravného daňového dokladu: "));
    EXPECT_EQ(TextOpravnehoDokladu(u("poznámka"), 2025001),
              u("Původní daňový doklad: 2025001\nDůvod vystavení opravného daňového dokladu: "));
    EXPECT_TRUE(TextOpravnehoDokladu(u("Seznam dokladů vráceného zboží: DD-1,"), 1).isEmpty());
    EXPECT_TRUE(TextOpravnehoDokladu(u("Původní daňový doklad: 7"), 1).isEmpty());
}

TEST(VratkyRadek, TheRestOfTheSoldLineReturnsAtItsPrice)
{
    ProdanyRadek p;
    p.doklad = 41;
    p.radek = 3;
    p.mnoz = kc("5");
    p.mnozRez = kc("2");
    p.pcena = kc("100");
    p.pcenaD = kc("121");
    const RadekVratky bez = RadekZProdeje(p, false);
    EXPECT_EQ(bez.mnoz, kc("-3"));
    EXPECT_EQ(bez.mnozRez, kc("3"));
    EXPECT_EQ(bez.pcena, kc("100"));
    EXPECT_EQ(bez.cisloObj, u("41"));
    EXPECT_EQ(bez.radekObj, 3);
    EXPECT_EQ(RadekZProdeje(p, true).pcena, kc("121"));
    EXPECT_EQ(HledanyOdberatel(u(" ab ")), u("$AB"));
    EXPECT_EQ(HledanyOdberatel(u("novák")), u("#NOVÁK"));
    EXPECT_EQ(HledanyOdberatel(u("+nov")), u("+NOV"));
}

TEST(VratkyCena, TheProposalIsTheFirstPriceAboveZero)
{
    CenyVratky c;
    c.typ1 = u("1");
    EXPECT_EQ(NavrhCenyVratky(c, kc("9"), false), kc("9"));
    c.prumCena = kc("55.5");
    EXPECT_EQ(NavrhCenyVratky(c, kc("9"), false), kc("55.5"));   // card and item at zero
    c.cenaS010 = kc("60");
    EXPECT_EQ(NavrhCenyVratky(c, kc("9"), false), kc("60"));
    c.cenaS011 = kc("58");
    EXPECT_EQ(NavrhCenyVratky(c, kc("9"), false), kc("58"));
    EXPECT_EQ(NavrhCenyVratky(c, kc("9"), true), kc("9"));       // a correction keeps the line's
    EXPECT_FALSE(CenaVratkyBezDotazu(c, kc("58"), false));
    c.typ1 = u("3");
    EXPECT_TRUE(CenaVratkyBezDotazu(c, kc("58"), false));
    EXPECT_FALSE(CenaVratkyBezDotazu(c, kc("58"), true));          // Shift held asks
    EXPECT_FALSE(CenaVratkyBezDotazu(c, Currency(), false));
    EXPECT_EQ(TiskParamCenyVratky(u("0000100000")), u("0000100100"));
    EXPECT_EQ(TiskParamCenyVratky(u("00")), u("0000000100"));
}

} // namespace stock_pohyb_vratky_test

// The companion items a posted line brings: their quantities by type,
// coefficient, rounding and multiple, and the print marks of the master
// line and the companions.
#include <gtest/gtest.h>
#include "stock/pohyb/altpolozky.h"
#include "support/castky.h"

namespace altpolozky_test {

using namespace stock::pohyb;
using testsupport::kc;

// The item is fixed to B, so cases differ in type, coefficient, rounding rule and multiple alone;
// a rule or multiple left out is 0.
DoprovodnaPolozka doprovodna(const char* typ, const char* koef, int zpusZaok = 0, int nasobek = 0)
{
    DoprovodnaPolozka d;
    d.polozka = QStringLiteral("B");
    d.typ = QLatin1String(typ);
    d.koef = kc(koef);
    d.zpusZaok = zpusZaok;
    d.nasobek = nasobek;
    return d;
}

TEST(DoprovodnePolozky, TheQuantityFollowsTheMasterByTypeCoefficientRoundingAndMultiple)
{
    // Types 1 and 8 multiply the master's quantity by the coefficient, types 2, 4 and 9 divide by
    // it, and a coefficient of 0 counts as 1. Rounding 2 goes up and 1 down, before the multiple
    // applies: 10 / 3 = 3.3333, up to 4, times 2 is 8, where multiplying first would give 7.
    const struct {
        DoprovodnaPolozka d;
        const char* predloha;
        const char* mnoz;   // nullptr: no line
    } pripady[] = {
        {doprovodna("2", "3", 2), "10", "4"},      {doprovodna("2", "3", 1), "10", "3"},
        {doprovodna("2", "3", 2, 2), "10", "8"},   {doprovodna("1", "0"), "10", "10"},
        {doprovodna("2", "0"), "7", "7"},          {doprovodna("1", "2.5"), "4", "10"},
        {doprovodna("8", "3"), "2", "6"},          {doprovodna("9", "4"), "2", "0.5"},
        {doprovodna("6", "1", 0, 3), "2", "6"},    {doprovodna("4", "2", 2), "3", "2"},
        {doprovodna("5", "1"), "10", nullptr},     {doprovodna("P", "1"), "10", nullptr},
    };
    for (const auto& p : pripady) {
        const auto q = MnozstviDoprovodne(p.d, kc(p.predloha));
        // No quantity at all, as for types 5 and P, is a different result from a quantity of zero.
        ASSERT_EQ(bool(q), p.mnoz != nullptr) << p.d.typ.toStdString();
        if (q) EXPECT_EQ(ZaokrouhleneMnozstvi(p.d, *q), kc(p.mnoz)) << p.d.typ.toStdString() << " " << p.predloha;
    }
    // Rule 3 keeps the fraction unless the user chose a whole number.
    const DoprovodnaPolozka zeptat = doprovodna("2", "3", 3);
    EXPECT_EQ(ZaokrouhleneMnozstvi(zeptat, kc("3.3333")), kc("3.3333"));
    EXPECT_EQ(ZaokrouhleneMnozstvi(zeptat, kc("3.3333"), NahoruNaCele(kc("3.3333"))), kc("4"));
    EXPECT_EQ(DoluNaCele(kc("4.5")), kc("4"));
    EXPECT_EQ(NahoruNaCele(kc("4.5")), kc("5"));
    EXPECT_EQ(NahoruNaCele(kc("4")), kc("4"));
}

TEST(DoprovodnePolozky, TheMarksSayWhichLineBroughtWhichAndOnlyOnce)
{
    // The ninth character carries the mark: 1 on a master that has brought its companions, 9 on a
    // companion.
    EXPECT_FALSE(DoprovodneUzPridany(QStringLiteral("0000000000")));
    const QString predloha = TiskParamPredlohy(QStringLiteral("0000000000"), 0);
    EXPECT_EQ(predloha, QStringLiteral("0000000010"));
    EXPECT_TRUE(DoprovodneUzPridany(predloha));
    // An empty parameter is filled out with zeros to ten characters, and the 3 lands in the first.
    EXPECT_EQ(TiskParamPredlohy(QString(), 3), QStringLiteral("3000000010"));
    EXPECT_EQ(TiskParamDoprovodne(QStringLiteral("1000000000"), QStringLiteral("1"), 0), QStringLiteral("1000000090"));
    // Type 2 clears the first character and puts the 4 in the second, while type 8 below leaves
    // the first alone and ignores the 4.
    EXPECT_EQ(TiskParamDoprovodne(QStringLiteral("1000000000"), QStringLiteral("2"), 4), QStringLiteral("0400000090"));
    EXPECT_EQ(TiskParamDoprovodne(QStringLiteral("1000000000"), QStringLiteral("8"), 4), QStringLiteral("1000000090"));
    EXPECT_EQ(TypyDoprovodnych(QStringLiteral("'1','2','3','4'")), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(TypyDoprovodnych(QStringLiteral("'6', '7'")), (QStringList{"6", "7"}));
}

} // namespace altpolozky_test

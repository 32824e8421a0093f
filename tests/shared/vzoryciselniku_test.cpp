#include <gtest/gtest.h>
#include "shared/context/th002.h"
#include "shared/codelists/vzoryciselniku.h"

namespace {

struct Nazev {
    const char* seznam;
    int rok;
    const char* typOrg;
    const char* soubor;
};

} // namespace

// Which template file a list takes for a year and organisation type.
TEST(SouborVzoru, ByListYearAndOrganisationType)
{
    const Nazev pripady[] = {
        {"HC01", 2024, "1", "HC012016_vzor1.sql"},
        {"HC01", 2016, "2", "HC012016_vzor2.sql"},
        {"HC01", 2015, "1", "HC012015_vzor1.sql"},
        {"HC01", 2014, "1", "HC012015_vzor1.sql"},   // before 2016 the 2015 templates
        {"HC01", 2014, "2", "HC012015_vzor2.sql"},
        {"HC01", 2010, "3", "HC012016_vzor3.sql"},   // type 3 has one template for every year
        {"HC01", 2030, "3", "HC012016_vzor3.sql"},
        {"HC01", 2024, "4", "HC01_vzor4.sql"},       // other types: no year in the name
        {"HC01", 2014, "9", "HC01_vzor9.sql"},
        {"UC10", 2014, "1", "UC102015_vzor1.sql"},
        {"UC10", 2024, "2", "UC102016_vzor2.sql"},
        {"UC10", 2024, "3", "UC102016_vzor3.sql"},
        {"UC10", 2024, "4", "UC10_vzor4.sql"},
        {"HC06", 2030, "", "HC062015.sql"},
        {"HC06", 2015, "", "HC062015.sql"},
        {"HC06", 2014, "", "HC062013.sql"},
        {"HC06", 2013, "", "HC062013.sql"},
        {"HC06", 2012, "", "HC062012.sql"},
        {"HC06", 2011, "", "HC062010.sql"},
        {"HC06", 2010, "", "HC062010.sql"},
        {"HC06", 2009, "", "HC062009.sql"},
        {"HC06", 1999, "", "HC062009.sql"},
        {"MC13", 2030, "", "MC132023.sql"},
        {"MC13", 2023, "", "MC132023.sql"},
        {"MC13", 2022, "", "MC132022.sql"},
        {"MC13", 2015, "", "MC132015.sql"},
        {"MC13", 2014, "", "MC132014.sql"},
        {"MC13", 2010, "", "MC132014.sql"},
        {"MC03", 2024, "", "MC03.sql"},
        {"MC03", 2010, "", "MC03.sql"},
        {"MC01", 2024, "", "MC012024.sql"},
        {"MC01", 2010, "", "MC012010.sql"},
        {"HC99", 2024, "1", ""},                     // a list without templates
    };
    for (const Nazev& p : pripady)
        EXPECT_EQ(SouborVzoru(p.seznam, p.rok, p.typOrg), QString::fromUtf8(p.soubor))
            << p.seznam << " " << p.rok << " type " << p.typOrg;
}

TEST(RokVzorHC01, TakesTheOpenFirmsType)
{
    TH002 = TH002Rec();
    TH002.TypOrg = QStringLiteral("2");
    EXPECT_EQ(RokVzorHC01(2014), "2015");
    EXPECT_EQ(RokVzorHC01(2016), "2016");
    TH002.TypOrg = QStringLiteral("4");
    EXPECT_EQ(RokVzorHC01(2024), "");
    TH002 = TH002Rec();
}

TEST(RokFirmyNebo, AYearThatIsNoNumberTakesTheFallback)
{
    TH002 = TH002Rec();
    TH002.Rok = QStringLiteral("2014");
    EXPECT_EQ(RokFirmyNebo(2016), 2014);
    TH002.Rok = QStringLiteral("20x4");
    EXPECT_EQ(RokFirmyNebo(2016), 2016);
    TH002.Rok = QString();
    EXPECT_EQ(RokFirmyNebo(2031), 2031);
    TH002 = TH002Rec();
}

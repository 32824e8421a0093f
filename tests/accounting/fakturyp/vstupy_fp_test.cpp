// What the received-invoice book does with input it cannot take: letters and
// too large amounts in the lines and the head, a rate that is no number, a
// quoted name and a text longer than its column; nothing of it is written.
#include "fakturyptest.h"
#include "platform/ui.h"

namespace vstupyfp {

using namespace fakturyptest;

class VstupyFPTest : public FakturyPTest {
protected:
    void SetUp() override
    {
        FakturyPTest::SetUp();
        TU001.FPUctPoZap = 0;
    }
};

TEST_F(VstupyFPTest, BadAmountsAreRefusedWithAMessageAndLeaveTheSumsAlone)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Lambda"));
    napis("VARSYM", u("1001"));
    struct Pripad { const char *zaklad, *zprava; };
    const Pripad pripady[] = {{"abc", "Hodnota \"abc\" ve sloupci Základ není platné číslo !"},
                              {"1e308", "Hodnota \"1e308\" ve sloupci Základ není platné číslo !"},
                              {"99999999999999999999", "Hodnota ve sloupci Základ je příliš velká !"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zaklad);
        program->odpovedi().clear();
        radek(u("310"), QString::fromLatin1(p.zaklad), u("Text"));
        EXPECT_EQ(zpravy(), QStringList{u(p.zprava)});
        EXPECT_EQ(naObrazovce("KCBD2"), u("0,00"));
    }
    for (const auto& [pole, text, zprava] : {std::tuple{"KURZ", "x", "'x' není platné číslo !"},
                                             {"KURZ", "1e308", "'1e308' není platné číslo !"},
                                             {"KCND", "abc", "'abc' není platné číslo !"}}) {
        SCOPED_TRACE(pole);
        program->odpovedi().clear();
        napis(pole, u(text));
        EXPECT_TRUE(zpravy().contains(u(zprava))) << vse();
        EXPECT_EQ(kniha->U221.CastkaPole(QLatin1String(pole)), std::string(pole) == "KURZ" ? Currency::fromInt(1) : Currency());
        // the refused text is typed over
        napis(pole, std::string(pole) == "KURZ" ? u("1") : u("0"));
    }
    zapsat();
    EXPECT_EQ(radky(u("select KURZ, KCND, KCBD2, FAKTCELK from H021")), QStringList{u("1|0|0|0")}) << vse();
    EXPECT_EQ(hodnota(u("select count(*) from H022 where KCBD <> 0")), u("0"));
}

TEST_F(VstupyFPTest, AQuotedNameIsWrittenAsTypedAndALongTextStopsAtItsColumn)
{
    ASSERT_TRUE(zacni()) << vse();
    const QString nazev = u("O'Brien \"a\" syn; --");
    napis("NAZEV", nazev);
    napis("VARSYM", u("1001"));
    napis("NAZEV1", QString(200, QLatin1Char('x')));
    EXPECT_EQ(naObrazovce("NAZEV1"), QString(50, QLatin1Char('x')));
    radek(u("310"), u("100"), QString(200, QLatin1Char('y')));
    program->odpovedi().answer(ui::Yes);   // "Dodavatel nenalezen v adresáři ! … ?"
    zapsat();
    EXPECT_EQ(radky(u("select NAZEV, NAZEV1 from H021")), QStringList{nazev + u("|") + QString(50, QLatin1Char('x'))}) << vse();
    EXPECT_EQ(hodnota(u("select char_length(POPIS) from H022")), u("200"));
    EXPECT_EQ(radky(u("select NAZEV from H031")), QStringList{nazev});
}

} // namespace vstupyfp

// Closing "Sklady → Pohyb zásob" and its correction window with lines not
// yet written: the user is asked whether to end and whether to save the
// document, and "No" to the first keeps the document; a window with nothing
// typed closes without a word.
#include <gtest/gtest.h>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"
#include "stock/pohyb/stavpohybu.h"
#include "shell/formh01.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_zavreni_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void zbozi()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 41.322, 50)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB M6', 'ks', 10, 70, 7, 41.322, 50)"));
}

QString otazka()
{
    return u("Opravdu ukončit pohyb zásob ?");
}

QString otazkaUlozit()
{
    return u("Uložit rozpracovaný doklad ?");
}

TEST(UzivatelZavreniPohybu, UnwrittenLinesAreDroppedOnlyWhenTheUserAgrees)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("60"));
    radkypohybu::vezmiPolozku(o, u("sroub"), u("2"));

    // "Zavřít knihu", and the window's own close: "No" keeps the window and its line.
    const std::function<void()> zavreni[] = {[o] { klikni(o->btnZavrit); }, [o] { o->close(); }};
    for (const auto& zavri : zavreni) {
        p.odpovedi().clear();
        p.odpovedi().answer(ui::No);
        zavri();
        zpracuj();
        EXPECT_EQ(p.odpovedi().texts(), QStringList{otazka()});
        ASSERT_EQ(p.okno<TFormS21>(), o);
        EXPECT_FALSE(o->uvolneno());
        // The line typed, posted or still being typed (a new line begun after it holds no item).
        const MemTable& t = o->pamet.S092;
        const bool rozepsany = t.state() == MemTable::State::Insert && !t.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty();
        EXPECT_EQ(t.RecordCount() + (rozepsany ? 1 : 0), 1);
    }

    // "Yes", then "No" to the save drops the document and closes the window; nothing was written.
    QPointer<TFormS21> zavrene(o);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    klikni(o->btnZavrit);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{otazka(), otazkaUlozit()}));
    EXPECT_EQ(radky(u("select count(*) from S022")), QStringList{u("0")});
    EXPECT_TRUE(!zavrene || zavrene->uvolneno());

    // A new window with nothing typed closes without asking.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    QPointer<TFormS21> prazdne = p.okno<TFormS21>();
    ASSERT_TRUE(prazdne);
    p.odpovedi().clear();
    klikni(prazdne->btnZavrit);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_TRUE(!prazdne || prazdne->uvolneno());
}

TEST(UzivatelZavreniPohybu, TheCorrectionWindowAsksUnderItsOwnName)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("60"));
    radkypohybu::vezmiPolozku(o, u("sroub"), u("2"));
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    const QStringList doklad = radky(u("select DOKLAD from S021"));
    ASSERT_EQ(doklad.size(), 1) << zpravy(p).toStdString();

    // The correction the stock document book opens on the written document.
    QPointer<TFormS21> oprava = stock::pohyb::OtevriDoklad(stock::pohyb::RezimOprava, doklad[0].toLongLong());
    ASSERT_TRUE(oprava);
    zpracuj();
    ASSERT_GE(oprava->pamet.S092.RecordCount(), 1);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(oprava->btnZavrit);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{otazka()});
    EXPECT_FALSE(oprava->uvolneno());
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    klikni(oprava->btnZavrit);
    zpracuj();
    EXPECT_TRUE(!oprava || oprava->uvolneno());
    // The written document stays as it was.
    EXPECT_EQ(radky(u("select MNOZ from S022")), QStringList{u("2")});
}

// Ending the program from its main window asks about the lines too: "No"
// keeps the program and the document, "Yes" and not saving go on to the
// program's own question.
TEST(UzivatelZavreniPohybu, EndingTheProgramAsksAboutUnwrittenLines)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("60"));
    radkypohybu::vezmiPolozku(o, u("sroub"), u("2"));

    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    EXPECT_FALSE(p.h01().FormCloseQuery());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{otazka()});
    ASSERT_EQ(p.okno<TFormS21>(), o);
    EXPECT_FALSE(o->uvolneno());

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);   // "Uložit rozpracovaný doklad ?"
    p.odpovedi().answer(ui::No);   // "Opravdu ukončit program ?"
    EXPECT_FALSE(p.h01().FormCloseQuery());
    ASSERT_EQ(p.odpovedi().texts().size(), 3) << zpravy(p).toStdString();
    EXPECT_EQ(p.odpovedi().texts().first(), otazka());
    EXPECT_EQ(p.odpovedi().texts().last(), u("Opravdu ukončit program ?"));
}

} // namespace pohyb_zavreni_uzivatel_test

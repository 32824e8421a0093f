// The production date typed into the head of an empty production receipt in
// "Sklady → Pohyb zásob", from a fresh start: the day's production rows
// (written by the daily production) that no receipt has taken over yet
// become the lines, each with what it still lacks; the write takes them over,
// and production another workstation received meanwhile refuses the write.
#include <gtest/gtest.h>
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/materialvyroby.h"
#include "support/castky.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_vyrobadne_test {

using testsupport::UzivatelskyProgram;
using testsupport::kc;
using namespace cesta;

// Only STUL gets a stock card in S011; ZIDLE and LAVICE exist just as items in S010. LAVICE has
// CENA 0, so its line can only be priced from PCENA.
void vyrobky()
{
    for (const char* sql : {
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD) values ('STUL', 'Stůl', 'Dub', 'ks', '1', '30', '2', 900, 1500, 1815)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD) values ('ZIDLE', 'Židle', 'Dub', 'ks', '1', '30', '2', 300, 500, 605)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD) values ('LAVICE', 'Lavice', '', 'ks', '1', '30', '2', 0, 800, 968)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'STUL', 'Stůl', 'ks', 2, 1800, 900, 1500, 1815)"})
        proved(u(sql));
}

// The quantities, the warehouse and the document number go into the SQL unquoted, so the default
// text "null" becomes a real NULL. The date is quoted and has to be in ISO form, unlike the
// dd.MM.yyyy typed into the window.
void vyroba(const char* den, const char* cislo, const char* mnoz, const char* prevzato, const char* sklad = "null",
            const char* doklad = "null")
{
    proved(QStringLiteral("insert into V038 (DATUM, CISLO, MNOZ, MNOZPREV, SKLAD, DOKLAD) values ('%1', '%2', %3, %4, %5, %6)")
               .arg(QLatin1String(den), QLatin1String(cislo), QLatin1String(mnoz), QLatin1String(prevzato),
                    QLatin1String(sklad), QLatin1String(doklad)));
}

// Gives each line as "SKLAD|CISLO|MNOZ|CENA" in table order. It moves the cursor of the window's
// own S092 and leaves it at the end.
QStringList radkyDokladu(TFormS21* o)
{
    QStringList v;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList b;
        for (const char* pole : {"SKLAD", "CISLO", "MNOZ", "CENA"}) b << r.TextPole(QLatin1String(pole)).trimmed();
        v << b.join(QLatin1Char('|'));
    }
    return v;
}

// Returns null when the window did not open, so callers assert the result first. The messages are
// cleared after the movement type is typed, so whatever is collected afterwards comes from the
// date entry alone.
TFormS21* prijemVyroby(UzivatelskyProgram& p, const QString& den)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), u("20"));
    p.odpovedi().clear();
    napisDoPole(o, "DBEdit3A", den);
    return o;
}

void zapis(UzivatelskyProgram& p, TFormS21* o)
{
    p.odpovedi().clear();
    // Answers are queued before the key is sent and are used in the order the questions come.
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    p.odpovedi().answer(ui::No);    // no print
    // The key goes to whichever widget has the focus, so the grid takes it before Ctrl+Enter.
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
}

TEST(UzivatelPohybVyrobaDne, TheProductionDateFillsWhatTheDaysRowsStillLackAndTheWriteTakesItOver)
{
    UzivatelskyProgram p;
    vyrobky();
    vyroba("2026-03-02", "STUL", "10", "4");               // 6 still to receive
    vyroba("2026-03-02", "ZIDLE", "-5", "-5");             // taken back whole: none
    vyroba("2026-03-02", "LAVICE", "3", "0", "1");         // no card, no cost: its sale price
    vyroba("2026-03-02", "ZIDLE", "4", "0", "2");          // another warehouse's
    vyroba("2026-03-02", "ZIDLE", "7", "0", "null", "55"); // a sale's kit row, no production
    vyroba("2026-03-03", "ZIDLE", "9", "0");               // another day
    TFormS21* o = prijemVyroby(p, u("02.03.2026"));
    ASSERT_TRUE(o);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("1|STUL|6|900"), u("1|LAVICE|3|800")})) << zpravy(p).toStdString();

    // A second date entry adds nothing to the lines there are.
    napisDoPole(o, "DBEdit3A", u("02.03.2026"));
    // Still the lines STUL and LAVICE; filling again would have made four.
    EXPECT_EQ(o->pamet.S092.RecordCount(), 2);

    zapis(p, o);
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    // The number is given by the write, so it is read back and then compared with DOKLADVYR.
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_EQ(radky(u("select CISLO, MNOZ from S022 order by CISLO")), (QStringList{u("LAVICE|3"), u("STUL|6")}));
    // The conditions leave out the rows the receipt must not touch: the negative one, warehouse 2
    // and the kit row. MNOZPREV rises to the full quantity, STUL from 4 by 6 to 10 and LAVICE from
    // 0 by 3 to 3.
    EXPECT_EQ(radky(u("select CISLO, MNOZPREV, DOKLADVYR from V038 where DATUM = '2026-03-02' and DOKLAD is null"
                      " and MNOZ > 0 and (SKLAD = 1 or SKLAD is null) order by CISLO")),
              (QStringList{u("LAVICE|3|") + doklad, u("STUL|10|") + doklad}));

    // Taken over: the date again fills nothing.
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(o->pole.value(QStringLiteral("DP")));
    napis(o->pole.value(QStringLiteral("DP")), u("20"));
    // Without a production type in the head, the zero lines below would prove nothing.
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("VY"));
    p.odpovedi().clear();
    napisDoPole(o, "DBEdit3A", u("02.03.2026"));
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
}

TEST(UzivatelPohybVyrobaDne, ProductionAnotherWorkstationReceivedMeanwhileRefusesTheWholeWrite)
{
    UzivatelskyProgram p;
    vyrobky();
    vyroba("2026-03-02", "STUL", "10", "4");
    vyroba("2026-03-02", "LAVICE", "3", "0");
    TFormS21* o = prijemVyroby(p, u("02.03.2026"));
    ASSERT_TRUE(o);
    ASSERT_EQ(o->pamet.S092.RecordCount(), 2) << zpravy(p).toStdString();
    // Runs after the lines were filled, so the window still holds STUL with 6 while the database
    // has nothing left of it.
    proved(u("update V038 set MNOZPREV = MNOZ, DOKLADVYR = 999 where CISLO = 'STUL'"));
    zapis(p, o);
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_TRUE(zpravy(p).contains(u("Výrobu položky STUL ze dne 02.03.2026 už převzal jiný doklad !"))) << zpravy(p).toStdString();
    // LAVICE stays at 0 although nobody else took it, so one refused line stops the others too.
    // The 10 of STUL comes from the update above.
    EXPECT_EQ(radky(u("select CISLO, MNOZPREV from V038 order by CISLO")), (QStringList{u("LAVICE|0"), u("STUL|10")}));
}

// The remainder keeps the sign of the produced quantity and never crosses zero: -5 with -2 taken
// leaves -3, while 10 with 12 taken gives 0, not -2, and -5 with -7 gives 0, not 2.
TEST(UzivatelPohybVyrobaDne, WhatARowStillLacks)
{
    struct Pripad {
        const char *mnoz, *prevzato, *zbyva;
    };
    for (const Pripad& c : {Pripad{"10", "4", "6"}, Pripad{"-5", "-5", "0"}, Pripad{"-5", "-2", "-3"}, Pripad{"10", "10", "0"},
                            Pripad{"10", "12", "0"}, Pripad{"0", "0", "0"}, Pripad{"-5", "-7", "0"}})
        EXPECT_EQ(stock::pohyb::ZbyvaVyroby(kc(c.mnoz), kc(c.prevzato)), kc(c.zbyva)) << c.mnoz << " " << c.prevzato;
}

} // namespace pohyb_vyrobadne_test

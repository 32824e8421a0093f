// The payroll lists' own rules, without the code-list window.
#include <gtest/gtest.h>
#include "books/pravidlaciselniku.h"
#include "payroll/pravidla.h"
#include "platform/memtable/memtable.h"

// The calendar month's check gives the message of days that do not add up and
// nothing for a month that does or a row without its total of days; it shows
// nothing itself (the window does).
TEST(PravidlaMezd, TheCalendarMonthsCheckReturnsItsMessage)
{
    RegistrujPravidlaMezd();
    const TPravidlaCiselniku& p = PravidlaCiselniku(QStringLiteral("MC01"));
    ASSERT_TRUE(p.kontrolaRadku);
    struct Pripad {
        bool sDny;
        int dny, prac, svatky, volne;
        QString zprava;
    };
    const Pripad pripady[] = {
        {true, 30, 21, 1, 7, QStringLiteral("Pozor ! Součet dnů (29) je různý od celkového počtu dnů !")},
        {true, 30, 20, 2, 8, {}},
        {true, 31, 23, 0, 9, QStringLiteral("Pozor ! Součet dnů (32) je různý od celkového počtu dnů !")},
        {false, 0, 21, 1, 7, {}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.prac + c.svatky + c.volne);
        MemTable t(QStringLiteral("MC01"));
        if (c.sDny) t.addField(QStringLiteral("POCETDNU"), MemFieldType::Integer);
        for (const char* n : {"POCETPRACDNU", "POCETSVATKU", "POCETVOLNYCHDNU"})
            t.addField(QLatin1String(n), MemFieldType::Integer);
        t.Open();
        t.Append();
        if (c.sDny) t.FieldByName(QStringLiteral("POCETDNU")).setAsInteger(c.dny);
        t.FieldByName(QStringLiteral("POCETPRACDNU")).setAsInteger(c.prac);
        t.FieldByName(QStringLiteral("POCETSVATKU")).setAsInteger(c.svatky);
        t.FieldByName(QStringLiteral("POCETVOLNYCHDNU")).setAsInteger(c.volne);
        EXPECT_EQ(p.kontrolaRadku(t), c.zprava);
    }
}

// The rules of a material order's term and its parts.
#include <gtest/gtest.h>
#include "production/objednavkamaterialu.h"

namespace {

// Expected messages carry Czech diacritics, so the literals are decoded as UTF-8 before they are
// compared.
QString tObj(const char* s) { return QString::fromUtf8(s); }

} // namespace

// The order dialog's term at a given moment: each refusal with its corrected date or time.
TEST(ObjednavkaMaterialu, TheTermIsCorrectedByTheDialogsRules)
{
    // A Thursday, the Friday after it and the Monday after the weekend: the rules count working
    // days, so the weekend has to lie between two of them.
    const QDate ctvrtek(2026, 12, 17), patek(2026, 12, 18), pondeli(2026, 12, 21);
    // One entry in the dialog: the day and time typed, the moment of typing, and the answer
    // expected. The raise to a multiple of five is strict: at 09:00 the half hour ends at 09:30
    // exactly, yet 09:35 is offered, and 23:40 gives 00:10 and so 00:15. The 6:30 rule looks at
    // the next working day only: on Thursday at 17:00 a term of Monday 06:00 stands, because
    // Friday comes between.
    struct Pripad {
        QDate datum;
        const char* cas;
        QDateTime ted;
        const char* zprava;   // its start; empty: the term stands
        const char* novyCas;
    } pripady[] = {
        {{}, "10:00", {ctvrtek, QTime(9, 0)}, "Musíte zadat termín výdeje !", "10:00"},
        {ctvrtek, "", {ctvrtek, QTime(9, 0)}, "Musíte zadat termín - čas výdeje !", ""},
        {ctvrtek, "ab:cd", {ctvrtek, QTime(9, 0)}, "Musíte zadat termín - čas výdeje !", "ab:cd"},
        {ctvrtek, "25:00", {ctvrtek, QTime(9, 0)}, "Musíte zadat termín - čas výdeje !", "25:00"},
        {ctvrtek.addDays(-1), "10:00", {ctvrtek, QTime(9, 0)}, "Den výdeje nesmí být před dnešním dnem !", "10:00"},
        // ten minutes on: now + 30 minutes, the minute raised to the next multiple of five above it
        {ctvrtek, "09:12", {ctvrtek, QTime(9, 2)}, "Čas výdeje nesmí být dřív než za půl hodiny !", "09:35"},
        {ctvrtek, "09:12", {ctvrtek, QTime(9, 0)}, "Čas výdeje nesmí být dřív než za půl hodiny !", "09:35"},
        {ctvrtek, "09:40", {ctvrtek, QTime(9, 27)}, "Čas výdeje nesmí být dřív než za půl hodiny !", "10:00"},
        {ctvrtek, "23:50", {ctvrtek, QTime(23, 40)}, "Čas výdeje nesmí být dřív než za půl hodiny !", "00:15"},
        {ctvrtek, "09:31", {ctvrtek, QTime(9, 0)}, "", "09:31"},
        // the next working day after four o'clock: not before 6:30
        {patek, "06:00", {ctvrtek, QTime(16, 0)}, "Čas výdeje v dalším dni nesmí být dřív než v 6:30 !", "06:30"},
        {pondeli, "06:00", {patek, QTime(17, 0)}, "Čas výdeje v dalším dni nesmí být dřív než v 6:30 !", "06:30"},
        {patek, "06:00", {ctvrtek, QTime(15, 59)}, "", "06:00"},
        {pondeli, "06:00", {ctvrtek, QTime(17, 0)}, "", "06:00"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.cas) + " " + p.ted.toString().toStdString());
        const objmat::KontrolaTerminu k = objmat::ZkontrolujTermin(p.datum, tObj(p.cas), p.ted);
        // Any string starts with an empty one, so a term that stands needs its own check that no
        // message came back.
        EXPECT_TRUE(*p.zprava ? k.zprava.startsWith(tObj(p.zprava)) : k.zprava.isEmpty()) << k.zprava.toStdString();
        // A time that cannot be read comes back as typed, "25:00" included; only the half-hour and
        // 6:30 refusals replace it.
        EXPECT_EQ(k.cas, tObj(p.novyCas));
        // An invalid QDate sorts before every valid one, so without the validity check the row
        // with no date would be held to this rule too.
        if (p.datum.isValid() && p.datum < p.ted.date()) EXPECT_EQ(k.datum, p.ted.date());
    }
}

// The parts of group A split and not split, of group B, and of the others; which lines a part takes.
TEST(ObjednavkaMaterialu, ThePartsHaveTheirTermsAndTheirLines)
{
    const QDate pondeli(2026, 12, 21), patek(2026, 12, 18);
    // Writes each part as its number, an "s" if it is split, and its term; the lists are compared
    // in order, so the sequence of the parts is tested as well.
    auto casti = [](QChar v, const QDateTime& d, bool r) {
        QStringList l;
        for (const auto& c : objmat::CastiObjednavky(v, d, r))
            l << QString::number(c.cast) + QLatin1String(c.rozdelit ? "s " : " ") + c.termin.toString(QStringLiteral("ddd d.M. hh:mm"));
        return l;
    };
    // Parts 3 to 5 follow a morning term at 13:15 of the same day, and part 6 lies one working day
    // before them, here across the weekend on Friday.
    EXPECT_EQ(casti(u'A', {pondeli, QTime(8, 0)}, true),
              (QStringList{tObj("1s Mon 21.12. 08:00"), tObj("2s Mon 21.12. 08:00"), tObj("3s Mon 21.12. 13:15"), tObj("4s Mon 21.12. 13:15"),
                           tObj("5s Mon 21.12. 13:15"), tObj("6s Fri 18.12. 13:15")}));
    // An afternoon term moves parts 3 to 5 to 06:15 of the next working day, Monday; part 6 is
    // again a working day earlier.
    EXPECT_EQ(casti(u'A', {patek, QTime(14, 0)}, true),
              (QStringList{tObj("1s Fri 18.12. 14:00"), tObj("2s Fri 18.12. 14:00"), tObj("3s Mon 21.12. 06:15"), tObj("4s Mon 21.12. 06:15"),
                           tObj("5s Mon 21.12. 06:15"), tObj("6s Fri 18.12. 06:15")}));
    // Unsplit, the group has three parts, and the last keeps the hour but goes back one working
    // day.
    EXPECT_EQ(casti(u'A', {pondeli, QTime(10, 0)}, false),
              (QStringList{tObj("1 Mon 21.12. 10:00"), tObj("2 Mon 21.12. 10:00"), tObj("3 Fri 18.12. 10:00")}));
    EXPECT_EQ(casti(u'B', {pondeli, QTime(10, 0)}, true),
              (QStringList{tObj("1s Mon 21.12. 10:00"), tObj("2s Mon 21.12. 10:00"), tObj("3s Mon 21.12. 10:00")}));
    EXPECT_EQ(casti(u'B', {pondeli, QTime(10, 0)}, false), QStringList{tObj("0 Mon 21.12. 10:00")});
    // For this group the request to split changes nothing: one part, numbered 0 and not marked as
    // split.
    EXPECT_EQ(casti(u'V', {pondeli, QTime(10, 0)}, true), QStringList{tObj("0 Mon 21.12. 10:00")});

    // A line's part depends on the split too: with info6 of "6" it belongs to part 6 of a split
    // group A, but to part 1 of an unsplit one.
    struct Radek {
        char skup;
        bool rozdelit;
        int cast;
        const char *info6, *info9;
        bool bere;
    } radky[] = {
        {'A', true, 1, "", "2", true},   {'A', true, 1, "7", "", false},  {'A', true, 6, "6", "", true},
        {'A', true, 2, "3", "", false},  {'A', false, 1, "6", "", true},  {'A', false, 3, "", "3", true},
        {'A', false, 1, "", "x", true},  {'B', true, 1, "4", "", true},   {'B', true, 1, "2", "", false},
        {'B', true, 3, "3", "", true},   {'B', false, 0, "2", "", true},  {'C', false, 0, "2", "2", true},
    };
    for (const Radek& r : radky) {
        SCOPED_TRACE(std::string(1, r.skup) + std::to_string(r.cast) + r.info6 + "/" + r.info9);
        EXPECT_EQ(objmat::RadekDoCasti(QLatin1Char(r.skup), r.rozdelit, r.cast, tObj(r.info6), tObj(r.info9)), r.bere);
    }
}

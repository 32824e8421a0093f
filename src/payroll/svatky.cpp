/*
 * Works out the Czech public holidays of a year and sorts days and months by them. The Easter date
 * feeds the year's list, the list feeds the test of a single day, and the counts over a range or a
 * month put that test to one day after another. No result is kept between calls, so the year's
 * list is built afresh for each valid day tested.
 */
#include "payroll/svatky.h"
#include <algorithm>
#include <utility>
#include "shared/text/dates.h"

namespace SvatkyMezd {

namespace {
QString Tsv(const char* t) { return QString::fromUtf8(t); }

struct PevnySvatek {
    int mesic, den;
    const char* nazev;
};
const PevnySvatek kPevneSvatky[] = {
    {1, 1, "Den obnovy samostatného státu"},
    {5, 1, "Svátek práce"},
    {5, 8, "Den vítězství"},
    {7, 5, "Cyril a Metoděj"},
    {7, 6, "Den upálení mistra Jana Husa"},
    {9, 28, "Den české státnosti"},
    {10, 28, "Den vzniku Československa"},
    {11, 17, "Den boje za svobodu a demokracii"},
    {12, 24, "Štědrý den"},
    {12, 25, "1. svátek vánoční"},
    {12, 26, "2. svátek vánoční"},
};
}   // namespace

QDate VelikonocniNedele(int rok)
{
    if (rok < 1583) return {};
    // the Gregorian computus (Meeus, Jones, Butcher)
    const int a = rok % 19, b = rok / 100, c = rok % 100, d = b / 4, e = b % 4;
    // For 2024: a = 10, b = 20, c = 24, d = 5, e = 0, so g = 6, h = 4, l = 5 and m = 0; the sum
    // 123 gives month 3 and day 30 + 1, the 31st of March.
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int mesic = (h + l - 7 * m + 114) / 31, den = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(rok, mesic, den);
}

std::vector<Svatek> StatniSvatky(int rok)
{
    std::vector<Svatek> s;
    if (rok < 2000 || rok > 9999) return s;
    for (const PevnySvatek& p : kPevneSvatky) s.push_back({QDate(rok, p.mesic, p.den), Tsv(p.nazev)});
    const QDate nedele = VelikonocniNedele(rok);
    if (rok >= 2016) s.push_back({nedele.addDays(-2), Tsv("Velký pátek")});
    s.push_back({nedele.addDays(1), Tsv("Velikonoční pondělí")});
    std::sort(s.begin(), s.end(), [](const Svatek& x, const Svatek& y) { return x.datum < y.datum; });
    return s;
}

bool JeSvatek(const QDate& d)
{
    if (!d.isValid()) return false;
    // A holiday by law counts on a Saturday or Sunday too; the firm's list is asked only about
    // Monday to Friday.
    for (const Svatek& s : StatniSvatky(d.year()))
        if (s.datum == d) return true;
    // a day the firm's list adds (the list is a cache that may not be loaded yet)
    return d.dayOfWeek() <= 5 && SpoctiDny(3, d, d) == 1;
}

bool PracovniDen(const QDate& d) { return d.isValid() && d.dayOfWeek() <= 5 && !JeSvatek(d); }

int SvatkuVPracovnichDnech(const QDate& d1, const QDate& d2)
{
    if (!d1.isValid() || !d2.isValid()) return 0;
    QDate od = d1, po = d2;
    if (po < od) std::swap(od, po);
    int n = 0;
    for (QDate d = od; d <= po; d = d.addDays(1))
        if (d.dayOfWeek() <= 5 && JeSvatek(d)) ++n;
    return n;
}

Mesic KalendarMesice(int rok, int mesic)
{
    Mesic m;
    const QDate prvni(rok, mesic, 1);
    if (!prvni.isValid()) return m;
    m.dnu = prvni.daysInMonth();
    for (QDate d = prvni; d.month() == mesic && d.year() == rok; d = d.addDays(1)) {
        // Weekends are tested first, so a holiday on a Saturday counts as a free day only and the
        // three counters add up to dnu. December 2022 by the legal holidays alone: 9 weekend days,
        // 1 holiday (the 26th), 21 working days, 31 in all.
        if (d.dayOfWeek() > 5) ++m.volnych;
        else if (JeSvatek(d)) ++m.svatku;
        else ++m.pracDnu;
    }
    return m;
}

}   // namespace SvatkyMezd

#pragma once
// The Czech public holidays by year, as the law names them: the fixed dates
// and the Easter Friday and Monday, computed for any year, so the payroll's
// working days do not hang on a list someone has to load or keep. No widgets,
// no database.
#include <QDate>
#include <QString>
#include <vector>

namespace SvatkyMezd {

struct Svatek {
    QDate datum;
    QString nazev;
};

// Easter Sunday of the Gregorian calendar; invalid before 1583.
QDate VelikonocniNedele(int rok);
// The public holidays of the year in date order (Good Friday from 2016, when
// it became one; none for a year before 2000, which the payroll never keeps).
std::vector<Svatek> StatniSvatky(int rok);
// A public holiday by the law or by the firm's holiday list, when loaded.
bool JeSvatek(const QDate& d);
// Monday to Friday and no public holiday.
bool PracovniDen(const QDate& d);
// The public holidays on Monday to Friday between two dates, both included, in either order.
int SvatkuVPracovnichDnech(const QDate& d1, const QDate& d2);

// A month of the calendar: its days, the working days without the holidays,
// the holidays on Monday to Friday and the Saturdays and Sundays.
struct Mesic {
    int dnu = 0, pracDnu = 0, svatku = 0, volnych = 0;
};
Mesic KalendarMesice(int rok, int mesic);

}   // namespace SvatkyMezd

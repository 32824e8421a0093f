#pragma once
// The personnel book's tools over all employees: the employees a piece of
// data is missing for (to be marked in the list), and the one-off change of
// the holiday entitlements from days to hours. No widgets here.
#include <QString>
#include <vector>

namespace db { class Database; class Transaction; }
class TDotazyUkonu;
struct TVysledekUkonu;

namespace NastrojePracovniku {

// What the marking commands look for.
enum class Chybi { Vzdelani, KodZamestnani, Email, SouhlasEVL };
inline constexpr Chybi kVsechnyChybi[] = {Chybi::Vzdelani, Chybi::KodZamestnani, Chybi::Email, Chybi::SouhlasEVL};

// The command's caption in the action menu.
QString NazevPrikazu(Chybi c);
// The active employees (not gone before the year's start, or for the e-mail
// and the consent the payroll month's start) without the data; for the
// consent only those with a wage in the payroll month. By number.
std::vector<int> BezUdaje(db::Transaction& t, Chybi c, int rok, int mes);
// "Byli nalezeni pracovníci (3) bez …", or the message that nobody lacks it.
QString Vysledek(Chybi c, int pocet);

// The holiday change is offered in the first payroll month of 2021 only.
bool NabidnoutPrevodDovolene(int obdobiMzdy);
// Hours of an entitlement in days: days × hours a day, any hundredth of an hour up to a whole hour.
double HodinyDovolene(double dny, double uvazek);
// The entitlements, the extra days and the rest of last year of every
// employee with days and no hours written in hours, the day entitlements then
// cleared, as one piece of work. Refused when any employee has
// hours already; asks through `dotazy` first. `zprava`: the text to show
// (empty when the user stopped).
bool PrevedDovolene(db::Database& data, TDotazyUkonu& dotazy, QString& zprava);

}   // namespace NastrojePracovniku

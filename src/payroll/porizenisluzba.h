#pragma once
// The data work of the wage entry, without widgets: the rate of an item from
// its wage type and the employee, its amount by the wage type's way of
// computation, the checks before a write, and the write of an employee's
// entry document (its items replaced, one history row) in the transaction the
// runner gives. A refusal comes back as text or is raised as TOdmitnutiUkonu.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>
#include "platform/currency.h"

struct TTransakceKnihy;
namespace db { class Transaction; }

// The employee and the month of an entry document.
struct THlavickaPorizeni {
    int CPracov = 0;
    QString Prijmeni, Jmeno, StredA, AnalA;
    Currency Uvazek, MesMzda, HodSazba, HodSazbPres, Priplatky, Odmeny, PrumPP, Osobni;
    Currency Osobni1;   // the standing personal evaluation, part of the probable earnings
    int PracDnu = 0, Svatku = 0, Volnych = 0, Dnu = 0;   // the entry month's calendar
    int PracDnuTP() const { return Dnu - Volnych; }        // working days with the holidays on weekdays
    qint64 Doklad = 0;
    int Obdobi = 0;
    QDate Datum, DatNast, DatUkon;
    // Holidays in days and hours: the year's entitlement, the balance carried
    // over, drawn before this month (the employee's record less this
    // document's), drawn in this month by the items, and what remains.
    Currency DovNarok, DovNarokHod, DovZustMR, DovZustMRHod, DovCerp, DovCerpHod;
    Currency DovCerpMes, DovCerpMesHod, DovZust, DovZustHod;
    int DnyNemoc = 0;   // the days of the absences begun in the month
};

// An absence begun in the entry month, as the window lists it.
struct TAbsenceMesice {
    QString Druh;
    QDate NemocOd, NemocDo;
    int DnuKal = 0;
    Currency Sazba, Hod, KcNahrDPN;
};

// One wage item with the attributes of its wage type.
struct TPolozkaMzdy {
    QString DruhMzd, StredB, AnalB, Zakazka, Vykon, Prace, Zuct;
    Currency SazbaMzd, DnyVP, HodVP, MnozPR, KcVnitropod, KcMzdy, PHM;
    // the wage type's
    QString NazevDruhMzd, ZpusVyp, PrizPrebSaz, Nap, KontrDny, KontrHod, KontrMnoz, KontrVyk;
    Currency Sazba, Koef = Currency::fromInt(100);
};

// The fund of the payroll month for one employee: its days and working days,
// less those before the start or after the leaving when either falls in it.
struct TFondMesice {
    int Dnu = 0, PracDnu = 0;
    QString Nastup, Ukonceni;   // the label texts, empty when the month is whole
};

namespace PorizeniSluzba {

// The hourly rate of the compensations (leave, obstacles): the average
// earnings, or while the employee has none the probable earnings of the
// entry month.
Currency PrumerNahrad(const THlavickaPorizeni& h);
// The item's rate after its wage type is chosen: the type's own rate, else
// the employee's by the type's source of the rate; a coefficient other than
// 100 applies in per cent.
void NastavSazbu(TPolozkaMzdy& p, const THlavickaPorizeni& h);
// The item's amount by the way of computation, to hundredths; the message
// when the month gives no working days to spread a monthly rate over, or
// textVelkaCastkaPolozky (the amount left as it was) when the product leaves
// the range of an amount.
QString Castka(TPolozkaMzdy& p, const THlavickaPorizeni& h);
inline const QString textVelkaCastkaPolozky = QStringLiteral("Množství krát sazba je příliš velká částka !");
// The items' amounts summed as the document's total: textVelkySoucetMezd when
// the sum leaves the range of an amount, else empty.
QString KontrolaSouctu(const std::vector<TPolozkaMzdy>& polozky);
inline const QString textVelkySoucetMezd = QStringLiteral("Součet položek mezd je příliš velká částka !");
// A correction outside the entry period is refused: the message or empty.
QString KontrolaOpravy(int obdobiRadku, int obdobiP);
// A wage calculated from the entry only when the entry period is the payroll
// month: the message naming both months, or empty.
QString KontrolaObdobiVypoctu(int obdobiP, int mesP, int obdobiMzdy, int mes);
// The first item without a wage type, or the item that takes the total
// beyond the range: its index and the message, or -1.
int Kontrola(const std::vector<TPolozkaMzdy>& polozky, QString& zprava);
// Writes the document: its items replace those of its number (a new document
// gets the next number of its series, reserved in the write), one history row. Returns the document number.
qint64 Zapis(TTransakceKnihy& t, const THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& polozky, bool novy, int cu);
// The entry month's calendar from the header's period by the weekdays alone
// and the document's date, the period's last day unless it has one; the window then puts the
// firm's calendar with its holidays over the counts.
void Kalendar(THlavickaPorizeni& h);
// Hours from days for a wage type that asks for hours: days x hours a day.
void HodinyZeDnu(TPolozkaMzdy& p, const THlavickaPorizeni& h);
// The wage type's warning after the column `sloupec` (DNYVP, HODVP, MNOZPR)
// was typed: the days, hours or quantity it asks for are missing. Empty when
// none; the value stays as typed.
QString Varovani(const TPolozkaMzdy& p, const QString& sloupec);
// The month `obdobi` (yyyymm) with `dnu` days and `pracDnu` working days; a
// start or leaving inside it leaves the days from the start to the leaving,
// the working days among them by `pracovni` (neither weekend nor holiday).
TFondMesice Fond(int obdobi, int dnu, int pracDnu, const QDate& nastup, const QDate& ukonceni,
                 const std::function<bool(const QDate&)>& pracovni);
// Whether the centre `stred` has the analytic `anal` (HC52).
bool AnalytikaStrediska(db::Transaction& tr, const QString& stred, const QString& anal);
// The performance `vykon` of the centre `stred`: the centre's performances
// (HC54) when the firm keeps any, else the list of performances (HC53).
// 0 found, 1 not found among the centre's, 2 not found in the list.
int VykonStrediska(db::Transaction& tr, const QString& stred, const QString& vykon);
// The picker's queries of the centre's analytics and performances; the centre
// is bound as :STRED (every centre's performances when it is empty).
QString DotazAnalytik();
QString DotazVykonu(const QString& stred);
// The document's typed date ("31.7.2019", a short one completed from today):
// the date, or the message when it is no date; `d` is then left as it was.
QString CtiDatum(const QString& text, QDate& d);
// The employee's document of the period: its number, 0 when there is none.
qint64 DokladPracovnika(db::Transaction& tr, int cpracov, int obdobi);
// Moves this workstation's entry month to `mesP` (1 to 12) in the caller's
// transaction; `cu` is the workstation number.
void ZmenObdobi(TTransakceKnihy& t, int cu, int mesP);
// The employee's name and rates into the header; false when there is no such employee.
bool Pracovnik(db::Transaction& tr, int cpracov, THlavickaPorizeni& h);
// The wage type's way of computation, source of the rate, rate and
// coefficient into the item; false when the type is unknown.
bool DruhMzdy(db::Transaction& tr, TPolozkaMzdy& p);
// A written document: its header and its items in their order.
void NactiDoklad(db::Transaction& tr, qint64 doklad, THlavickaPorizeni& h, std::vector<TPolozkaMzdy>& polozky);

// The holiday the items draw in the month (content codes 5 and 10, days and
// hours) and the balance that remains.
void Dovolena(THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& polozky);
// The record's holiday drawn less what the loaded document draws in its
// month, so that the month is not counted twice; then Dovolena.
void DovolenaPoNacteni(THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& polozky);
// The warning when the holiday item `index` asks for more than the balance
// left by the other items: by days up to the payroll year 2020 (column
// DNYVP), by hours from 2021 (column HODVP). Empty when none.
QString VarovaniDovolene(const THlavickaPorizeni& h, const std::vector<TPolozkaMzdy>& polozky, int index,
                         const QString& sloupec, int rokMezd);
// The employee's absences begun in the month `obdobi`, by their first day.
std::vector<TAbsenceMesice> AbsenceMesice(db::Transaction& tr, int cpracov, int obdobi);
// Their whole lengths in calendar days, also of the part in the next month.
int DnyNemoci(const std::vector<TAbsenceMesice>& absence);
// A wage type whose rate comes from a monthly figure spread over hours
// (source of the rate 10 and above) gives an item without days the entry
// month's working days.
void VychoziDny(TPolozkaMzdy& p, const THlavickaPorizeni& h);
// The number a new document would get now, shown while it is entered; the
// write reserves its own, which may differ. 0 when the series gives none.
qint64 NahledCisla(db::Transaction& tr);
// The list's condition for the period choice: 0 the entry month, 1 its year
// from January, 2 every period (no condition).
QString PodminkaObdobi(int volba, int obdobiP);

}   // namespace PorizeniSluzba

/*
 * Works out how much of a net wage a distraint may take and puts the total into a deduction slot
 * of the wage record. NactiPodkladyExekuce reads the employee's state and the period's amounts,
 * SrazkaExekuce turns them and the user's choices into shares without touching the database, and
 * VlozExekuci stores the total. The accessors reach the ten slots by a number counted from 1, and
 * SlotExekuce finds the one already in use.
 */
#include "payroll/vypocet/exekuce.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "payroll/zakonnehodnoty.h"
#include "platform/db/query.h"

namespace mzdy {

namespace {

// What the amounts lose when the court leaves out the housing-cost increase.
constexpr Currency BezBydleniZakladni = Currency::fromInt(840);
constexpr Currency BezBydleniOsoba = Currency::fromInt(280);
constexpr Currency BezBydleniHranice = Currency::fromInt(2240);

// Entry n - 1 belongs to slot n here and in castkySrazek alike, so both tables must keep the same
// order; otherwise a kind would be paired with another slot's amount.
constexpr QString ZaznamMzdy::* druhySrazek[PocetSrazek] = {
    &ZaznamMzdy::DruhSraz1, &ZaznamMzdy::DruhSraz2, &ZaznamMzdy::DruhSraz3, &ZaznamMzdy::DruhSraz4,
    &ZaznamMzdy::DruhSraz5, &ZaznamMzdy::DruhSraz6, &ZaznamMzdy::DruhSraz7, &ZaznamMzdy::DruhSraz8,
    &ZaznamMzdy::DruhSraz9, &ZaznamMzdy::DruhSraz10,
};
constexpr Currency ZaznamMzdy::* castkySrazek[PocetSrazek] = {
    &ZaznamMzdy::Srazka1, &ZaznamMzdy::Srazka2, &ZaznamMzdy::Srazka3, &ZaznamMzdy::Srazka4,
    &ZaznamMzdy::Srazka5, &ZaznamMzdy::Srazka6, &ZaznamMzdy::Srazka7, &ZaznamMzdy::Srazka8,
    &ZaznamMzdy::Srazka9, &ZaznamMzdy::Srazka10,
};

} // namespace

QString TextDruhuPohledavky(DruhPohledavky d)
{
    switch (d) {
    case DruhPohledavky::Prednostni: return QStringLiteral("Přednostní");
    case DruhPohledavky::Neprednostni: return QStringLiteral("Nepřednostní");
    case DruhPohledavky::Obe: break;
    }
    return QStringLiteral("Přednostní i nepřednostní");
}

VysledekExekuce SrazkaExekuce(const ZadaniExekuce& zadani, const HodnotyExekuce& hodnoty)
{
    Currency zakl = hodnoty.zakladni, osoba = hodnoty.naOsobu, hranice = hodnoty.hranice;
    // The year is not tested here; lzeBezBydleni() tells a caller whether the choice exists for
    // the period.
    if (zadani.bezBydleni) {
        zakl -= BezBydleniZakladni;
        osoba -= BezBydleniOsoba;
        hranice -= BezBydleniHranice;
    }
    // A negative count of dependants is taken as none, so it can't lower the protected amount.
    Currency nezab = osoba * int64_t(zadani.pocetOsob < 0 ? 0 : zadani.pocetOsob);
    if (!zadani.bezZakladni) nezab += zakl;
    if (zadani.manzel) nezab += osoba;
    const Currency j = NahoruOdSetiny(nezab);

    // With a net wage of 45 000, a protected 15 000 and a limit of 21 000, the rest of 30 000 is
    // cut to 21 000 and a third is 7 000. A priority claim gets 14 000, the employee keeps 22 000,
    // and 9 000 lies above the limit.
    Currency zbytek = zadani.ciMzda - j;
    if (zbytek < Currency()) zbytek = Currency();
    if (zbytek > hranice) zbytek = hranice;
    const Currency tretina = NahoruOdSetiny(Podil(zbytek, 1, 3));

    VysledekExekuce v;
    switch (zadani.druh) {
    case DruhPohledavky::Prednostni:
        v.NezabCastka = j + tretina;
        v.PrednPohl = tretina * 2;
        break;
    case DruhPohledavky::Neprednostni:
        v.NezabCastka = j + tretina * 2;
        v.NeprednPohl = tretina;
        break;
    case DruhPohledavky::Obe:
        v.NezabCastka = j + tretina;
        v.PrednPohl = tretina;
        v.NeprednPohl = tretina;
        break;
    }
    // Taken as a remainder, so the thirds and the unrestricted part draw on the same wage. When
    // the wage is below the protected amount the remainder is negative and becomes zero.
    v.BezOmezeni = zadani.ciMzda - v.NezabCastka - v.PrednPohl - v.NeprednPohl;
    if (v.BezOmezeni < Currency()) v.BezOmezeni = Currency();
    v.Celkem = v.PrednPohl + v.NeprednPohl + v.BezOmezeni;
    return v;
}

PodkladyExekuce NactiPodkladyExekuce(db::Transaction& tr, int cPracov, int obdobi)
{
    PodkladyExekuce p;
    {
        db::Query q(tr, QStringLiteral("select Stav, DetiDan from M020 where CPracov = :CPracov"));
        q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
        q.ExecQuery();
        if (!q.Eof()) {
            p.nalezen = true;
            p.manzel = q.FieldByName(QStringLiteral("STAV")).AsString().trimmed() == QLatin1String("2");
            p.detiDan = q.FieldByName(QStringLiteral("DETIDAN")).AsInteger();
        }
        q.Close();
    }
    TM001Rec h;
    const QStringList chybi = NaplnZakonneHodnoty(tr, obdobi, h);
    QStringList potrebne;
    // Only the three distraint amounts matter here; other values missing for the period raise no
    // message.
    for (const char* n : {"NezabCastkaZakl", "NezabCastkaOsoba", "HraniceSrazek"})
        if (chybi.contains(QLatin1String(n))) potrebne << QLatin1String(n);
    if (!potrebne.isEmpty()) p.chybiHodnoty = ZpravaChybejicichHodnot(obdobi, potrebne);
    p.hodnoty.zakladni = h.NezabCastkaZakl;
    p.hodnoty.naOsobu = h.NezabCastkaOsoba;
    p.hodnoty.hranice = h.HraniceSrazek;
    p.hodnoty.rok = obdobi / 100;
    return p;
}

// The accessors don't check n: it must be 1 to 10 before the call, as VlozExekuci makes sure.
QString& DruhSrazky(ZaznamMzdy& z, int n) { return z.*druhySrazek[n - 1]; }
const QString& DruhSrazky(const ZaznamMzdy& z, int n) { return z.*druhySrazek[n - 1]; }
Currency& Srazka(ZaznamMzdy& z, int n) { return z.*castkySrazek[n - 1]; }
Currency Srazka(const ZaznamMzdy& z, int n) { return z.*castkySrazek[n - 1]; }
QString& NazevSrazky(ZaznamMzdy& z, int n) { return z.SrNazev[n - 1]; }

int SlotExekuce(const ZaznamMzdy& z)
{
    for (int n = 1; n <= PocetSrazek; ++n)
        if (DruhSrazky(z, n).trimmed().startsWith(QLatin1Char('2'))) return n;
    return 0;
}

bool VlozExekuci(ZaznamMzdy& z, int n, Currency celkem)
{
    if (n < 1 || n > PocetSrazek) return false;
    // A kind or name already filled in is kept, while the amount is overwritten on each call, so a
    // repeated call replaces the deduction and doesn't add to it.
    if (DruhSrazky(z, n).trimmed().isEmpty()) DruhSrazky(z, n) = QStringLiteral("20");
    if (NazevSrazky(z, n).trimmed().isEmpty()) NazevSrazky(z, n) = QStringLiteral("Exekuce");
    Srazka(z, n) = celkem;
    return true;
}

} // namespace mzdy

/*
 * Proposes meal vouchers from the days worked and books them into the wage record.
 * OdmitnutiStravenek and OtazkaStravenek are the checks for the caller to make first, as the
 * booking functions do not repeat them. NavrhStravenek fills a Stravenky, PrepocetStravenek renews
 * its totals after a change of count or rate, and VlozStravenky and VlozPausal store the deduction
 * and the allowance.
 */
#include "payroll/vypocet/stravenky.h"
#include "payroll/vypocet/exekuce.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/vypocet/zaznammzdy.h"

namespace mzdy {

QString OdmitnutiStravenek(const NastaveniStravenek& n, const ZaznamMzdy& z)
{
    const QString kod = n.kod.trimmed();
    if (n.sazbaPausal == Currency() && (n.sazba == Currency() || kod.isEmpty()))
        return QStringLiteral("Není nastavena sazba za stravenku nebo kód srážky !\rDoplňte nastavení parametrů srážek !");
    // A blank kind must skip this search, since it would match any unused slot.
    if (!kod.isEmpty())
        for (int i = 1; i <= PocetSrazek; ++i)
            if (DruhSrazky(z, i).trimmed() == kod) return QStringLiteral("Srážka na stravenky je již zadána !");
    return {};
}

QString OtazkaStravenek(const ZaznamMzdy& z)
{
    if (z.DrPracPom != 708) return {};
    return QStringLiteral("Pracovník má dohodu (%1) !\rPokračovat ve výpočtu ?").arg(z.DrPracPom);
}

Stravenky NavrhStravenek(const NastaveniStravenek& n, const ZaznamMzdy& z)
{
    Stravenky s;
    s.OdpracDny = z.OdpracDny;
    // every day begun makes a voucher, from a hundredth of a day on
    const Currency dny = NahoruOdSetiny(z.OdpracDny);
    // The value is already whole, so the division loses nothing: 20.5 days became 21. Negative
    // days give 0 vouchers.
    s.PocStrav = dny > Currency() ? int(dny.raw() / Currency::Scale) : 0;
    s.SazStrav = n.sazba;
    s.SazStravPausal = n.sazbaPausal;
    PrepocetStravenek(s);
    return s;
}

void PrepocetStravenek(Stravenky& s)
{
    s.CelkStrav = s.SazStrav * int64_t(s.PocStrav);
    // Only the allowance is rounded: 21 × 82.40 = 1 730.40 becomes 1 731, while the deduction
    // keeps its fraction.
    s.CelkStravPausal = NahoruOdSetiny(s.SazStravPausal * int64_t(s.PocStrav));
}

int VolnaSrazka(const ZaznamMzdy& z)
{
    for (int i = 1; i <= PocetSrazek; ++i)
        if (Srazka(z, i) == Currency() && DruhSrazky(z, i).trimmed().isEmpty()) return i;
    return 0;
}

bool VlozStravenky(ZaznamMzdy& z, const QString& kod, const Stravenky& s)
{
    const int i = VolnaSrazka(z);
    if (i == 0) return false;
    DruhSrazky(z, i) = kod.trimmed();
    if (NazevSrazky(z, i).trimmed().isEmpty()) NazevSrazky(z, i) = QStringLiteral("Stravenky (%1 ks)").arg(s.PocStrav);
    Srazka(z, i) = s.CelkStrav;
    return true;
}

void VlozPausal(ZaznamMzdy& z, const Stravenky& s)
{
    // Rounding again leaves whole crowns as they are and covers a total the caller has set by
    // hand.
    z.StrPausal = NahoruOdSetiny(s.CelkStravPausal);
    z.StrPausalDny = Currency::fromInt(s.PocStrav);
}

} // namespace mzdy

/*
 * Decides whether a sale pushes a customer over the credit limit and words the warning. The
 * figures pass from the partner record through the choice of currency to the limit test, and an
 * empty text means no objection. Only the refusal at write time reloads the record first; the
 * other functions judge the figures they are given.
 */
#include "stock/pohyb/kontrolauveru.h"
#include "documents/ts003.h"
#include "platform/format.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/tlacitkapohybu.h"

namespace stock::pohyb {

namespace {

QString castkaUveru(Currency c) { return format::formatN(c, 15, 2); }

} // namespace

bool PrekrocenUver(const UverPartnera& u)
{
    // Reaching the limit exactly is still allowed: with limit 1000 and unpaid 700, delivery notes
    // of 300 pass and 301 exceed it.
    return u.limit > Currency() && u.limit < u.nezaplaceno + u.dodaciListy;
}

QString ZpravaUveru(const UverPartnera& u, bool prodejMozny)
{
    if (!PrekrocenUver(u)) return {};
    const QChar r(QLatin1Char('\r'));
    return QStringLiteral("POZOR ! Překročen odběratelský úvěr ") + u.mena + QStringLiteral(" !") + r
           + QStringLiteral("Stanovena max výše úvěru: ") + castkaUveru(u.limit) + r
           + QStringLiteral("Skutečný současný stav dluhu je : ") + castkaUveru(u.nezaplaceno) + r
           + QStringLiteral("Celkový stav dluhu po splatnosti: ") + castkaUveru(u.poSplatnosti) + r
           + QStringLiteral("Odebrané zboží na dodací listy  : ") + castkaUveru(u.dodaciListy) + r
           + QStringLiteral("Překročen odběratelský úvěr !")
           + (prodejMozny ? QString() : QStringLiteral(" Není možný prodej !"));
}

UverPartnera UverDokladu(const TS003Rec& s, const QString& menaDokladu)
{
    const QString mena = menaDokladu.trimmed();
    if (mena != QLatin1String("CZK")) {
        // A foreign limit that is unset or not exceeded doesn't end the check, as the CZK figures
        // are then judged instead.
        UverPartnera cizi{mena, s.ZalohaCM, s.CMNezapl, s.CMPoSplat, s.CMDodListy};
        if (PrekrocenUver(cizi)) return cizi;
    }
    return UverPartnera{QStringLiteral("CZK"), s.ZalohaKc, s.KcNezapl, s.KcPoSplat, s.KcDodListy};
}

QString KontrolaUveruPodminek(const TS003Rec& s, const QString& menaDokladu, bool prodejMozny)
{
    return ZpravaUveru(UverDokladu(s, menaDokladu), prodejMozny);
}

bool KontrolaUveruPlati(bool pprodej, const QString& prodDp)
{
    // Compared as text: at the cash desk "59" is still checked, "60" is not.
    return !pprodej || prodDp < QLatin1String("60");
}

QString OdmitnutiUveru(StavPohybu& s, const QString& mena)
{
    // Only a sale to a named customer, and only where the firm refuses sales over the limit.
    if (TS001.KontrUver != 0) return {};
    if (QString(s.S003.Typ).trimmed() != QLatin1String("PR")) return {};
    if (!KontrolaUveruPlati(s.pprodej, TS002.ProdDp.str())) return {};
    if (QString(s.S003.NazevDO).trimmed().isEmpty()) return {};
    // Must precede the check, which reads its figures from this same record.
    NactiUverPartnera(s.S003);
    return KontrolaUveruPodminek(s.S003, mena, false);
}

} // namespace stock::pohyb

/*
 * Computes the balances of a cash journal document, the CZK amounts and exchange differences of
 * its lines, and the texts left on paid invoices. The functions work only on the values passed in.
 * PrepoctiZMeny prepares a line's amount and kept difference, which KurzovyRozdil and
 * RadekKurzovehoRozdilu then read.
 */
#include "documents/penezni.h"
#include "platform/format.h"
#include "shared/text/rounding.h"

namespace penez {

namespace {

// The largest amount a line takes: the document's sums of many lines and the
// account's turnovers must still fit the columns they are added to.
constexpr Currency MaxCastka = Currency::fromInt(99999999999);

} // namespace

Soucty SpoctiSoucty(const Hlava& h, const std::vector<Radek>& radky)
{
    Soucty s;
    for (const Radek& r : radky) {
        // Any sign other than ZnakPrijem counts as an expense.
        if (r.znak == ZnakPrijem) {
            s.cr += r.castka;
            s.crCM += r.cm;
        } else {
            s.db += r.castka;
            s.dbCM += r.cm;
        }
    }
    // An opening balance of 1000 with receipts of 500 and expenses of 200 closes at 1300; a
    // control balance of 1310 then leaves a difference of 10.
    s.ks = h.ps + s.cr - s.db;
    s.rozdil = h.kontrStav - s.ks;
    s.ksCM = h.psCM + s.crCM - s.dbCM;
    s.rozdilCM = h.kontrStavCM - s.ksCM;
    return s;
}

QString KodMeny(const QString& mena)
{
    const QString m = mena.trimmed().toUpper();
    return m.isEmpty() ? QStringLiteral("CZK") : m;
}

Currency CastkaZMeny(Currency cm, Currency kurz) { return Zaokrouhli(-2, cm * kurz); }

void PrepoctiZMeny(Radek& r, bool vynutit)
{
    if (KodMeny(r.mena) == QLatin1String("CZK")) return;
    // With 100 units at 25.10 against an open amount of 2500, the difference is 10. At rate 1 or
    // without an open amount the earlier difference is kept.
    if (r.kurz != Currency::fromInt(1) && !r.kcNezapl.isZero()) r.kRozdil = CastkaZMeny(r.cm, r.kurz) - r.kcNezapl;
    // Once `prepocet` is set, a nonzero amount survives later calls, so a CZK amount corrected by
    // hand is not overwritten unless forced.
    if (r.castka.isZero() || !r.prepocet || vynutit) {
        r.castka = CastkaZMeny(r.cm, r.kurz);
        r.prepocet = true;
    }
}

Currency KurzovyRozdil(const Radek& r)
{
    if (r.platiFakturu() && !r.kcNezapl.isZero() && r.castka != r.kcNezapl) return r.castka - r.kcNezapl;
    return r.kRozdil;
}

std::optional<Radek> RadekKurzovehoRozdilu(const Radek& r)
{
    const Currency d = KurzovyRozdil(r);
    if (d.isZero()) return std::nullopt;
    // The new line carries no invoice, only its number in the text, so it yields no exchange
    // difference of its own.
    Radek n;
    n.datum = r.datum;
    n.znak = r.znak;
    n.dp = r.dp;
    n.stred = r.stred;
    n.anal = r.anal;
    n.vykon = r.vykon;
    n.zakazka = r.zakazka;
    n.poznamka = QString::number(r.faktura.value_or(0)) + QStringLiteral(" - kurzový rozdíl");
    n.castka = d;
    n.mena = QStringLiteral("CZK");
    return n;
}

std::optional<Currency> CastkaZTextu(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    const std::optional<Currency> c = Currency::parse(t);
    // An amount that rounding to hundredths would change is refused, not rounded: 1.005 gives
    // nothing.
    if (!c || Zaokrouhli(-2, *c) != *c) return std::nullopt;
    if (*c > MaxCastka || *c < -MaxCastka) return std::nullopt;
    return c;
}

QString TextZapisuUhrady(bool oprava, int64_t vypis, int radek, Currency castka)
{
    return (oprava ? QStringLiteral("oprava") : QStringLiteral("zápis")) + QStringLiteral(" úhrady - bankovní výpis ")
           + QString::number(vypis) + QLatin1Char('/') + QString::number(radek) + QStringLiteral(" částka ")
           + format::formatN(castka, 12);
}

QString TextVymazuUhrady(int64_t vypis, int radek, Currency castka)
{
    return QStringLiteral("výmaz úhrady z bankovního výpisu ") + QString::number(vypis) + QLatin1Char('/')
           + QString::number(radek) + QStringLiteral(" částka ") + format::formatN(castka, 12);
}

QString PoznamkaKZapisu(const QString& poznamka) { return poznamka.left(40); }

} // namespace penez

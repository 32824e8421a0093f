#include "stock/doklady/odvozeni.h"
#include "documents/pravidladph.h"
#include "shared/text/rounding.h"

namespace stock::doklady {

int DruhDp(const QString& typ, const QString& danDokl)
{
    if (typ == u"PS") return 0;
    if (typ == u"NA" || typ == u"VY" || typ == u"PP") return 1;
    if (typ == u"IN") return 5;
    if (danDokl == u"4") return 4;
    return 2;
}

int DruhDpRadku(int druhDokladu, const QString& tiskParam)
{
    if (druhDokladu == 2 && tiskParam.size() >= 8 && tiskParam.at(7) == QLatin1Char('1')) return 3;
    return druhDokladu;
}

int DruhDpPrijmu(bool potvrzeniVyvozu, int uzel, int cilovySklad)
{
    return potvrzeniVyvozu && uzel == 2 && cilovySklad == 4 ? 7 : 1;
}

QString VyvozTyp(const QString& typDph, bool faktPar92, Currency kcZboz1, Currency kcZboz2, Currency kcZboz3)
{
    if (QString::compare(typDph, QStringLiteral("900")) > 0) return QStringLiteral("91");
    if (typDph == u"710") return QStringLiteral("71");
    if (typDph == u"415") return QStringLiteral("05");
    if (typDph == u"440") return QStringLiteral("04");
    if (typDph == u"420") return QStringLiteral("02");
    if (faktPar92) return QStringLiteral("02");
    if (!kcZboz1.isZero()) return QStringLiteral("21");
    if (!kcZboz2.isZero()) return QStringLiteral("22");
    if (!kcZboz3.isZero()) return QStringLiteral("23");
    return QStringLiteral("00");
}

Currency KcRadku(Currency cena, Currency mnoz, const QString& mj)
{
    // The line base of the document model; only the exact unit "%" counts here.
    const QString jednotka = mj == u"%" ? mj : QString();
    if (const std::optional<Currency> kc = doklad::ZakladRadku(mnoz, cena, jednotka)) return *kc;
    Currency kc = cena * mnoz;
    if (mj == u"%") kc = kc / Currency::fromInt(100);
    return Zaokrouhli(-2, kc);
}

QString BzRadku(const QString& typ, int zapisPohybu, const QString& typCenyP)
{
    const bool oceneny = zapisPohybu == 0 || (zapisPohybu == 1 && typ == u"NA") || typ == u"PS";
    if (!oceneny || (typ == u"NA" && typCenyP == u"9")) return QStringLiteral("N");
    return QStringLiteral("A");
}

Currency KcCelC(Currency faktCelk, Currency kurz, bool uhradaKc, const QString& typ, int zaFaCelKC)
{
    if (uhradaKc) {
        // Paid in CZK: total × rate rounded once to the decimals the firm keeps
        // such totals in.
        if (kurz.isZero()) return {};
        if (zaFaCelKC >= 0 && zaFaCelKC <= 4)
            if (const std::optional<Currency> kc = doklad::CastkaVKc(faktCelk, kurz, Currency::fromInt(1), zaFaCelKC))
                return *kc;
        return Zaokrouhli(int8_t(-zaFaCelKC), faktCelk * kurz);
    }
    if (typ == u"PR" && kurz != Currency::fromInt(1)) {
        // Total × rate rounded once to hellers, as the document model's CZK total.
        if (kurz.isZero()) return {};
        return doklad::CelkemKc(faktCelk, kurz, Currency::fromInt(1)).value_or(Zaokrouhli(-2, faktCelk * kurz));
    }
    return faktCelk;
}

int CuDokladu(int kodProd, int kodVydal, int ppKodProd, const QString& typ, int cuUzivatele)
{
    if (kodProd >= 1 && (ppKodProd == 1 || ppKodProd == 3)) return kodProd;
    if (ppKodProd == 11 && (typ == u"SP" || typ == u"PV")) return kodVydal != 0 ? kodVydal : cuUzivatele;
    return cuUzivatele;
}

QString BfDokladu(const QString& typ, const QString& danDokl, bool balik, const QString& cenRozDp2, bool potvrzeniVyvozu)
{
    QString bf = typ == u"PR" && danDokl == u"0" ? QStringLiteral("1") : QStringLiteral("0");
    if (balik) bf = QStringLiteral("3");
    if (typ == u"NA" && (!cenRozDp2.trimmed().isEmpty() || potvrzeniVyvozu)) bf = QStringLiteral("9");
    return bf;
}

QString DpPrijmu(const QString& dp)
{
    bool ok = false;
    const int n = dp.trimmed().toInt(&ok);
    return ok ? QString::number(n - 40) : QStringLiteral("81");
}

QVariant UdajRadku(const QString& nastaveni, bool ctyriJeRadek, const QVariant& hlava, const QVariant& radek,
                   const QVariant& sklad)
{
    bool ok = false;
    int n = nastaveni.trimmed().toInt(&ok);
    if (!ok) n = 1;
    switch (n) {
    case 1: return hlava;
    case 2: return radek;
    case 3: return sklad;
    case 4: return ctyriJeRadek ? radek : QVariant();
    default: return {};
    }
}

std::pair<Currency, Currency> PCenaP(const CenyPred& c, int zobrSlevaDC, const QString& dealer)
{
    if (zobrSlevaDC == 1 && dealer.size() == 1 && QStringLiteral("12345").contains(dealer)) return {c.pcena, c.pcenad};
    if (c.mpcena > Currency()) return {c.mpcena, c.mpcenad};
    if (c.pcenap > Currency()) return {c.pcenap, c.pcenapd};
    return {c.pcena, c.pcenad};
}

QString ZmenaRadku(const QString& typ, const QString& cislo, const QString& novePol, Currency mpcenad,
                   Currency pcenad, Currency mzust, const QString& zmenaRadku)
{
    if (typ != u"PS" && typ != u"NA" && typ != u"VY" && typ != u"PP") return zmenaRadku;
    if (novePol.contains(QLatin1Char(',') + cislo + QLatin1Char(','))) return QStringLiteral("N");
    if (mpcenad == pcenad) return {};
    return mzust.isZero() ? QStringLiteral("*") : QStringLiteral("!");
}

Currency SazbaPodleTypD(const QString& typD, Currency dph1, Currency dph2, Currency dph3)
{
    if (typD == u"1") return dph1;
    if (typD == u"2") return dph2;
    if (typD == u"8") return dph3;
    return {};
}

std::optional<CenyPoplatku> SpoctiCenyPoplatku(Currency mnoz, Currency poplatek, const QString& typD, Currency dph1,
                                               Currency dph2, Currency dph3)
{
    CenyPoplatku c;
    c.sazba = SazbaPodleTypD(typD.trimmed(), dph1, dph2, dph3);
    const std::optional<Currency> sDani = doklad::CenaSDani(poplatek, c.sazba);
    const std::optional<Currency> kc = doklad::ZakladRadku(mnoz, poplatek, QString());
    if (!sDani || !kc) return std::nullopt;
    c.sDani = *sDani;
    c.kc = *kc;
    return c;
}

} // namespace stock::doklady

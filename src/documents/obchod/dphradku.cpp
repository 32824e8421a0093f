#include "documents/obchod/dphradku.h"
#include <cmath>
#include <cstdint>
#include "shared/codelists/ciselniky.h"
#include "shared/text/rounding.h"

namespace obchod {

namespace {

Currency sazba(float s) { return Currency::fromDouble(double(s)); }

// An amount rounded to hellers with halves to even, on the exact ten-thousandths
// (the rounding of computed numbers the VAT of a line has always had).
Currency naHaleruSudo(Currency c)
{
    const int64_t r = c.raw();
    int64_t q = r / 100, z = r % 100;
    if (z < 0) { z += 100; q -= 1; }   // floor division
    if (z > 50 || (z == 50 && (q % 2) != 0)) q += 1;
    return Currency::fromRaw(q * 100);
}

bool jeden(const QString& typ, std::initializer_list<const char*> seznam)
{
    for (const char* s : seznam)
        if (typ == QLatin1String(s)) return true;
    return false;
}

} // namespace

Currency SazbaTridyDPH(int trida, const TS003Rec& s003)
{
    switch (trida) {
    case 1: return sazba(s003.DPH1);
    case 2: return sazba(s003.DPH2);
    case 3: return sazba(s003.DPH3);
    case 4: return Currency::fromInt(19);
    case 5: return Currency::fromInt(9);
    case 6: return Currency::fromInt(10);
    case 7: return Currency::fromInt(14);
    case 8: return Currency::fromInt(20);
    default: return Currency();
    }
}

Currency SazbaTypuDPH(const QString& typDPH, const QString& trida, const TS003Rec& s003)
{
    bool cislo = false;
    const int t = trida.trimmed().toInt(&cislo);
    Currency s = SazbaTridyDPH(cislo ? t : 0, s003);
    const QString typ = typDPH.trimmed();
    if (jeden(typ, {"910", "420"})) s = sazba(s003.DPH2);
    else if (jeden(typ, {"915", "425"})) s = sazba(s003.DPH1);
    else if (jeden(typ, {"710", "720"})) s = Currency::fromInt(20);
    else if (jeden(typ, {"715", "725"})) s = Currency::fromInt(10);
    return s;
}

QString TridaTypuDPH(const QString& typDPH)
{
    const QString typ = typDPH.trimmed();
    if (typ.isEmpty()) return {};
    uint8_t stav = 0;
    QString hodnota;
    VratHodnotuCis(QStringLiteral("HC06"), typ, {}, QStringLiteral("S_1"), stav, hodnota);
    return stav == 0 ? hodnota.trimmed() : QString();
}

Currency DPHZakladu(Currency zaklad, Currency sazba)
{
    return naHaleruSudo(zaklad * sazba / Currency::fromInt(100));
}

bool DPHSeLisi(Currency zadaneDPH, Currency zaklad, Currency sazba)
{
    Currency rozdil = zadaneDPH - DPHZakladu(zaklad, sazba);
    if (rozdil < Currency()) rozdil = -rozdil;
    return rozdil > Currency::fromRaw(1000);
}

std::optional<Currency> ZakladRadku(Currency mnoz, Currency cena, const QString& mj)
{
    // Amounts hold up to about 9.2e14; a product beyond 1e14 is refused
    // before it could wrap around.
    if (std::fabs(mnoz.toDouble() * cena.toDouble()) >= 1e14) return std::nullopt;
    Currency z = mnoz * cena;
    if (mj.trimmed() == QLatin1String("%")) z = z / Currency::fromInt(100);
    return Zaokrouhli(-2, z);
}

Currency CenaZeZakladu(Currency zaklad, Currency mnoz, int desetinna)
{
    if (mnoz.isZero()) return zaklad;
    return Zaokrouhli(int8_t(-desetinna), zaklad / mnoz);
}

bool TypPrenesenePovinnosti(const QString& typDPH)
{
    const QString typ = typDPH.trimmed();
    return (typ >= QLatin1String("360") && typ < QLatin1String("370")) || jeden(typ, {"420", "425", "790"});
}

bool TypSKodemPP(const QString& typDPH)
{
    return jeden(typDPH.trimmed(), {"420", "425"});
}

bool TypProSeznamKoduPP(const QString& typDPH)
{
    return jeden(typDPH.trimmed(),
                 {"420", "425", "360", "361", "362", "365", "366", "367", "368", "369", "260", "265"});
}

QString TypDPHVystupuPodleTridy(int trida)
{
    switch (trida) {
    case 1: return QStringLiteral("215");
    case 2: return QStringLiteral("210");
    case 3: return QStringLiteral("530");
    case 4: return QStringLiteral("410");
    case 5: return QStringLiteral("430");
    case 8: return QStringLiteral("218");
    default: return QStringLiteral("009");
    }
}

int TridaVstupuPodleTypu(const QString& typDPH, int trida)
{
    const QString typ = typDPH.trimmed();
    if (typ >= QLatin1String("320") && typ <= QLatin1String("400")) return 0;
    if (jeden(typ, {"310", "311"})) return 2;
    if (jeden(typ, {"315", "316"})) return 1;
    if (jeden(typ, {"318", "319"})) return 8;
    return trida;
}

} // namespace obchod

#include "documents/obchod/dphradku.h"
#include <cstdint>
#include "documents/pravidladph.h"
#include "shared/codelists/ciselniky.h"

namespace obchod {

namespace {

Currency sazba(float s) { return Currency::fromDouble(double(s)); }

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
    return doklad::DPHZakladu(zaklad, sazba);
}

bool DPHSeLisi(Currency zadaneDPH, Currency zaklad, Currency sazba)
{
    Currency rozdil = zadaneDPH - DPHZakladu(zaklad, sazba);
    if (rozdil < Currency()) rozdil = -rozdil;
    return rozdil > Currency::fromRaw(1000);
}

std::optional<Currency> ZakladRadku(Currency mnoz, Currency cena, const QString& mj)
{
    return doklad::ZakladRadku(mnoz, cena, mj);
}

Currency CenaZeZakladu(Currency zaklad, Currency mnoz, int desetinna)
{
    return doklad::CenaZeZakladu(zaklad, mnoz, desetinna);
}

bool TypPrenesenePovinnosti(const QString& typDPH)
{
    const QString typ = typDPH.trimmed();
    return (typ >= QLatin1String("360") && typ < QLatin1String("370")) || jeden(typ, {"420", "425", "790"});
}

bool TypSKodemPP(const QString& typDPH)
{
    // A received reverse charge (360 to 369) keeps its code as well: the
    // control statement's B.1 names the supply by it.
    const QString typ = typDPH.trimmed();
    return jeden(typ, {"420", "425"}) || (typ >= QLatin1String("360") && typ < QLatin1String("370"));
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

/*
 * Builds the texts of a document head and chooses its due days, all from the arguments alone. The
 * partner card goes through one function slot shared by the whole program: another module assigns
 * it through the reference, and until then the call returns no value.
 */
#include "documents/obchod/hlavickadokladu.h"
#include "platform/format.h"
#include "documents/ts003.h"

namespace obchod {

QString HledanyTextFirmy(const QString& pole, const QString& hodnota, bool vnitroDodavatel)
{
    const QString p = pole.toUpper();
    if (p == QLatin1String("NAZEVDO") && vnitroDodavatel) return QStringLiteral("$^");
    QString t = hodnota.trimmed().toUpper();
    if (p == QLatin1String("ICO")) return QStringLiteral("+") + t;
    if (t.startsWith(QLatin1Char('+'))) return t;
    return (t.size() <= 2 ? QStringLiteral("$") : QStringLiteral("#")) + t;
}

int DnySplatnosti(int splatnostFormy, int firSplat)
{
    // With 14 days on the form, partner days of 30 give 30 and partner days of 0 give 14; a form
    // of 3 days stays at 3.
    return splatnostFormy > 3 && firSplat > 0 ? firSplat : splatnostFormy;
}

QString OtazkaSplatnosti(const QDate& ted, const QDate& nove, bool podleFormyUhrady)
{
    return QStringLiteral("Opravit datum splatnosti ") + format::dateToStr(ted) + QStringLiteral("\r")
           + (podleFormyUhrady ? QStringLiteral("podle formy úhrady na ")
                               : QStringLiteral("podle datumu vystavení a formy úhrady na "))
           + format::dateToStr(nove) + QStringLiteral(" ?");
}

InfoFirmyFn& InfoFirmyDokladu()
{
    static InfoFirmyFn f;
    return f;
}

std::optional<int> UkazInfoFirmyDokladu(TS003Rec& s003, int rezim)
{
    if (InfoFirmyDokladu()) return InfoFirmyDokladu()(s003, rezim);
    return std::nullopt;
}

} // namespace obchod

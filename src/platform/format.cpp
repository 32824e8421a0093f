// The regional settings that every number and date formatter reads.
#include "platform/format.h"

namespace format {

Settings::Settings()
    : decimalSeparator(QLatin1Char(','))
    , thousandSeparator(QChar(0x00A0))
    , currencyString(QStringLiteral("Kč"))
    , currencyFormat(3)
    , negCurrFormat(8)
    , dateSeparator(QLatin1Char('.'))
    , timeSeparator(QLatin1Char(':'))
    , shortDateFormat(QStringLiteral("dd.MM.yyyy"))
    , longDateFormat(QStringLiteral("d. mmmm yyyy"))
    , shortTimeFormat(QStringLiteral("h:mm"))
    , longTimeFormat(QStringLiteral("h:mm:ss"))
    , timeAMString(QStringLiteral("dop."))
    , timePMString(QStringLiteral("odp."))
    , shortMonthNames({QStringLiteral("led"), QStringLiteral("úno"), QStringLiteral("bře"), QStringLiteral("dub"),
                       QStringLiteral("kvě"), QStringLiteral("čvn"), QStringLiteral("čvc"), QStringLiteral("srp"),
                       QStringLiteral("zář"), QStringLiteral("říj"), QStringLiteral("lis"), QStringLiteral("pro")})
    , longMonthNames({QStringLiteral("leden"), QStringLiteral("únor"), QStringLiteral("březen"), QStringLiteral("duben"),
                      QStringLiteral("květen"), QStringLiteral("červen"), QStringLiteral("červenec"),
                      QStringLiteral("srpen"), QStringLiteral("září"), QStringLiteral("říjen"),
                      QStringLiteral("listopad"), QStringLiteral("prosinec")})
    , shortDayNames({QStringLiteral("ne"), QStringLiteral("po"), QStringLiteral("út"), QStringLiteral("st"),
                     QStringLiteral("čt"), QStringLiteral("pá"), QStringLiteral("so")})
    , longDayNames({QStringLiteral("neděle"), QStringLiteral("pondělí"), QStringLiteral("úterý"),
                    QStringLiteral("středa"), QStringLiteral("čtvrtek"), QStringLiteral("pátek"),
                    QStringLiteral("sobota")})
    , twoDigitYearCenturyWindow(50)
{
}

namespace {
Settings& current()
{
    static Settings s;
    return s;
}
} // namespace

const Settings& settings() { return current(); }
void setSettings(const Settings& s) { current() = s; }

} // namespace format

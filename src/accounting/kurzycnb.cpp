/*
 * Builds the address of the daily rate text and turns the fetched text into a dated list of rates.
 * The address with a date is built on the plain one, so a configured address serves both.
 * PrectiKurzy takes the text whole or not at all: the first line that does not fit ends the
 * reading with nullopt.
 */
#include "accounting/kurzycnb.h"
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include "platform/settings.h"

namespace kurzy {

namespace {

const char* const vychoziAdresa =
    "https://www.cnb.cz/cs/financni_trhy/devizovy_trh/kurzy_devizoveho_trhu/denni_kurz.txt";

} // namespace

QString AdresaKurzu()
{
    const QString a = settings::read(QStringLiteral("\\Software\\Korvantis\\Ucetnictvi"), QStringLiteral("KurzyCNB"))
                          .toString()
                          .trimmed();
    return a.isEmpty() ? QString::fromLatin1(vychoziAdresa) : a;
}

QString AdresaKurzu(const QDate& datum)
{
    QUrl url(AdresaKurzu());
    QUrlQuery dotaz(url);
    // An address from the settings may already carry a date; removing it first keeps the query
    // from holding two. Its other parameters stay.
    dotaz.removeAllQueryItems(QStringLiteral("date"));
    dotaz.addQueryItem(QStringLiteral("date"), datum.toString(QStringLiteral("dd.MM.yyyy")));
    url.setQuery(dotaz);
    return url.toString(QUrl::FullyEncoded);
}

std::optional<DenniKurzy> PrectiKurzy(const QByteArray& text, QString* chyba)
{
    const auto odmitni = [chyba](const QString& proc) -> std::optional<DenniKurzy> {
        if (chyba) *chyba = proc;
        return std::nullopt;
    };
    QStringList radky = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString& r : radky)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    while (!radky.isEmpty() && radky.last().trimmed().isEmpty()) radky.removeLast();
    // The least is a date, the heads and one rate. The test also makes the indexes 0 and 1 used
    // below valid.
    if (radky.size() < 3) return odmitni(QStringLiteral("Kurzovní lístek nemá řádky kurzů."));
    DenniKurzy vysledek;
    vysledek.datum = QDate::fromString(radky[0].left(10), QStringLiteral("dd.MM.yyyy"));
    if (!vysledek.datum.isValid())
        return odmitni(QStringLiteral("Kurzovní lístek nezačíná datem: ") + radky[0].left(40));
    const QStringList hlavicka = radky[1].split(QLatin1Char('|'));
    if (hlavicka.size() != 5 || hlavicka[3].trimmed() != QStringLiteral("kód") || hlavicka[4].trimmed() != QStringLiteral("kurz"))
        return odmitni(QStringLiteral("Kurzovní lístek má neznámou hlavičku: ") + radky[1].left(60));
    for (int i = 2; i < radky.size(); ++i) {
        const QStringList pole = radky[i].split(QLatin1Char('|'));
        if (pole.size() != 5)
            return odmitni(QStringLiteral("Kurzovní lístek má chybný řádek %1: %2").arg(i + 1).arg(radky[i].left(60)));
        Kurz k;
        k.kod = pole[3].trimmed();
        const std::optional<Currency> c = Currency::parse(pole[4].trimmed());
        // An unreadable rate does not refuse the text: kurz becomes zero, and platny tells it from
        // a rate that really is zero.
        k.platny = c.has_value();
        k.kurz = c.value_or(Currency{});
        vysledek.kurzy.append(k);
    }
    return vysledek;
}

// For 30 rates the height is (30 + 1) * 20 + 3 = 623.
int VyskaPaneluKurzu(int radku) { return (radku + 1) * 20 + 3; }

} // namespace kurzy

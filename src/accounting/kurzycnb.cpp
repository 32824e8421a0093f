#include "accounting/kurzycnb.h"
#include <curl/curl.h>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include "platform/settings.h"

namespace kurzy {

namespace {

const char* const vychoziAdresa =
    "https://www.cnb.cz/cs/financni_trhy/devizovy_trh/kurzy_devizoveho_trhu/denni_kurz.txt";

size_t pripoj(char* data, size_t velikost, size_t pocet, void* cil)
{
    auto* text = static_cast<QByteArray*>(cil);
    // The daily text is a few kilobytes; anything far larger is no rate text.
    if (text->size() > 1024 * 1024) return 0;
    text->append(data, qsizetype(velikost * pocet));
    return velikost * pocet;
}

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
    dotaz.removeAllQueryItems(QStringLiteral("date"));
    dotaz.addQueryItem(QStringLiteral("date"), datum.toString(QStringLiteral("dd.MM.yyyy")));
    url.setQuery(dotaz);
    return url.toString(QUrl::FullyEncoded);
}

std::optional<QByteArray> StahniText(const QString& url, QString* chyba)
{
    static const bool pripraveno = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)pripraveno;
    CURL* c = curl_easy_init();
    if (!c) {
        if (chyba) *chyba = QStringLiteral("libcurl: curl_easy_init");
        return std::nullopt;
    }
    QByteArray text;
    const QByteArray adresa = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, adresa.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, pripoj);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &text);
    const CURLcode rc = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(c);
    if (rc != CURLE_OK) {
        if (chyba) *chyba = QStringLiteral("%1: %2").arg(url, QString::fromUtf8(curl_easy_strerror(rc)));
        return std::nullopt;
    }
    if (status < 200 || status > 299) {
        if (chyba) *chyba = QStringLiteral("%1: HTTP %2").arg(url).arg(status);
        return std::nullopt;
    }
    return text;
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
        k.platny = c.has_value();
        k.kurz = c.value_or(Currency{});
        vysledek.kurzy.append(k);
    }
    return vysledek;
}

} // namespace kurzy

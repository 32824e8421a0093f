#include "documents/obchod/qrplatba.h"
#include <zint.h>
#include <QHash>
#include <QRegularExpression>
#include "shared/text/texts.h"

namespace {

// The length of an IBAN by its country (the registry of the IBAN standard); 0 for a
// country that has no IBAN.
int delkaIban(const QString& zeme)
{
    static const QHash<QString, int> delky = [] {
        const struct { const char* z; int n; } t[] = {
            {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22},
            {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24},
            {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18},
            {"FK", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27},
            {"GT", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26}, {"IT", 27},
            {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20}, {"LU", 20},
            {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MN", 20}, {"MR", 27},
            {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15}, {"OM", 23}, {"PK", 24}, {"PL", 28},
            {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"RU", 33}, {"SA", 24}, {"SC", 31},
            {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"SO", 23}, {"ST", 25}, {"SV", 28},
            {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24}, {"XK", 20}, {"YE", 30},
        };
        QHash<QString, int> h;
        for (const auto& x : t) h.insert(QLatin1String(x.z), x.n);
        return h;
    }();
    return delky.value(zeme, 0);
}

// The check of an IBAN: the first four characters moved to the end, letters as 10 to 35,
// the number modulo 97 is 1.
bool kontrolaIban(const QString& iban)
{
    const QString p = iban.mid(4) + iban.left(4);
    int zbytek = 0;
    for (const QChar c : p) {
        const int v = c.isDigit() ? c.unicode() - '0' : c.unicode() - 'A' + 10;
        zbytek = v >= 10 ? (zbytek * 100 + v) % 97 : (zbytek * 10 + v) % 97;
    }
    return zbytek == 1;
}

} // namespace

std::optional<QString> QrPaymentString(const UdajeQrPlatby& u, QString* chyba)
{
    const auto odmitni = [chyba](const QString& proc) -> std::optional<QString> {
        if (chyba) *chyba = proc;
        return std::nullopt;
    };
    if (u.faktCelk <= Currency{}) return odmitni(QStringLiteral("Částka faktury není kladná."));

    QString iban = u.iban;
    iban.remove(QRegularExpression(QStringLiteral("\\s")));
    iban = iban.toUpper();
    static const QRegularExpression ibanTvar(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{1,30}$"));
    // a bank app refuses an IBAN of a wrong length for its country or with wrong check digits
    if (!ibanTvar.match(iban).hasMatch() || iban.size() != delkaIban(iban.left(2)) || !kontrolaIban(iban))
        return odmitni(QStringLiteral("IBAN účtu není platný: ") + u.iban);
    QString ucet = iban;
    const QString bic = u.bic.trimmed().toUpper();
    if (!bic.isEmpty()) {
        static const QRegularExpression bicTvar(QStringLiteral("^[A-Z0-9]{8}([A-Z0-9]{3})?$"));
        if (!bicTvar.match(bic).hasMatch()) return odmitni(QStringLiteral("BIC banky není platný: ") + u.bic);
        ucet += QLatin1Char('+') + bic;
    }

    // Two decimals with a dot, no grouping; the format carries at most ten characters.
    const QString castka = u.faktCelk.toString(2, QLatin1Char('.'));
    if (castka.size() > 10) return odmitni(QStringLiteral("Částka faktury je pro QR platbu příliš velká: ") + castka);

    const QString mena = UpravMenu(u.mena);
    static const QRegularExpression menaTvar(QStringLiteral("^[A-Z]{3}$"));
    if (!menaTvar.match(mena).hasMatch()) return odmitni(QStringLiteral("Měna faktury není kód ISO 4217: ") + u.mena);

    const QString vs = u.varSym.trimmed().isEmpty() ? u.faktura.trimmed() : u.varSym.trimmed();
    static const QRegularExpression vsTvar(QStringLiteral("^[0-9]{1,10}$"));
    if (!vsTvar.match(vs).hasMatch())
        return odmitni(QStringLiteral("Variabilní symbol musí mít 1 až 10 číslic: ") + vs);

    return QStringLiteral("SPD*1.0*ACC:") + ucet + QStringLiteral("*AM:") + castka + QStringLiteral("*CC:") + mena +
           QStringLiteral("*X-VS:") + vs;
}

QImage QrObrazek(const QString& text, int modul)
{
    zint_symbol* s = ZBarcode_Create();
    if (!s) return {};
    s->symbology = BARCODE_QRCODE;
    s->input_mode = DATA_MODE;
    s->option_1 = 2;                 // error correction M
    s->whitespace_width = 4;         // the quiet zone a reader needs
    s->whitespace_height = 4;
    s->scale = float(modul) / 2.0f;  // the raster output draws two pixels a module at scale 1
    const QByteArray data = text.toUtf8();
    QImage obraz;
    if (ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()), 0) <
            ZINT_ERROR &&
        s->bitmap) {
        obraz = QImage(s->bitmap_width, s->bitmap_height, QImage::Format_RGB888);
        for (int y = 0; y < s->bitmap_height; ++y)
            memcpy(obraz.scanLine(y), s->bitmap + size_t(y) * size_t(s->bitmap_width) * 3, size_t(s->bitmap_width) * 3);
    }
    ZBarcode_Delete(s);
    return obraz;
}

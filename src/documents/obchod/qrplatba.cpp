#include "documents/obchod/qrplatba.h"
#include <zint.h>
#include <QRegularExpression>
#include "shared/banka/ucet.h"
#include "shared/text/texts.h"

std::optional<QString> QrPaymentString(const UdajeQrPlatby& u, QString* chyba)
{
    const auto odmitni = [chyba](const QString& proc) -> std::optional<QString> {
        if (chyba) *chyba = proc;
        return std::nullopt;
    };
    if (u.faktCelk <= Currency{}) return odmitni(QStringLiteral("Částka faktury není kladná."));

    // A bank app refuses an IBAN of a wrong length for its country, with check digits that
    // cannot exist or do not match, or a Czech one whose account fails the national check.
    const QString iban = NormalizujIban(u.iban);
    // No account, or one without an IBAN: nothing of an IBAN to judge (a
    // text without a digit, such as a column's name, is no IBAN either).
    if (!iban.contains(QRegularExpression(QStringLiteral("[0-9]")))) return odmitni(textBezIbanu);
    if (!KontrolaIban(iban)) return odmitni(QStringLiteral("IBAN účtu není platný: ") + u.iban);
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

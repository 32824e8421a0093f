// Mail body templates.
#include "stock/tisk/zprava.h"
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <stdexcept>
#include "platform/codepage.h"
#include "shared/context/th002.h"

namespace stock {

void NaplnZpravu(QString& zprava, const QString& fname)
{
    zprava.clear();
    if (fname.isEmpty() || !QFileInfo::exists(fname)) return;
    QFile f(fname);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error((QStringLiteral("Soubor ") + fname + QStringLiteral(" nelze číst: ") + f.errorString()).toStdString());
    const QByteArray data = f.readAll();
    // Any other character set, or none, is the ANSI code page of the templates.
    const bool utf8 = TH002.SMTP_charset.str().trimmed().toUpper() == QLatin1String("UTF-8");
    QString text = utf8 ? QStringDecoder(QStringDecoder::Utf8).decode(data) : codepage::decode(data, "CP1250");
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // lines end in CR LF, LF or CR; each comes back with CR LF
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList radky = text.split(QLatin1Char('\n'));
    if (!radky.isEmpty() && radky.last().isEmpty()) radky.removeLast();
    for (const QString& r : radky) zprava += r + QStringLiteral("\r\n");
}

} // namespace stock

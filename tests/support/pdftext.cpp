#include "support/pdftext.h"
#include <QProcess>
#include <QStringList>

namespace testsupport {

QString textPdf(const QString& soubor, bool rozvrzeni, const QString& heslo)
{
    QStringList arg;
    if (rozvrzeni) arg << QStringLiteral("-layout");
    if (!heslo.isEmpty()) arg << QStringLiteral("-upw") << heslo;
    arg << soubor << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arg);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString carovyKodPdf(const QString& soubor, const QString& obrazek)
{
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), soubor, obrazek});
    if (!ppm.waitForFinished(60000)) return {};
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), obrazek + QStringLiteral(".png")});
    if (!zbar.waitForFinished(60000)) return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

} // namespace testsupport

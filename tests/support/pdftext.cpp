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

} // namespace testsupport

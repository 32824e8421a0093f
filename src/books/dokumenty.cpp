#include "books/dokumenty.h"
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QUrl>

namespace {

// Types of documents, by the file's extension.
const QSet<QString>& typyDokumentu()
{
    static const QSet<QString> t{
        QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("odt"),
        QStringLiteral("ods"), QStringLiteral("odp"), QStringLiteral("xls"), QStringLiteral("xlsx"),
        QStringLiteral("ppt"), QStringLiteral("pptx"), QStringLiteral("rtf"), QStringLiteral("txt"),
        QStringLiteral("csv"), QStringLiteral("xml"), QStringLiteral("isdoc"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("bmp"),
        QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("webp"), QStringLiteral("eml"),
        QStringLiteral("msg"), QStringLiteral("zip"),
    };
    return t;
}

// Content types that run something when opened.
bool spustitelny(const QMimeType& m)
{
    for (const char* typ : {"application/x-executable", "application/x-sharedlib", "application/x-pie-executable",
                            "application/x-shellscript", "application/x-msdownload", "application/x-ms-dos-executable",
                            "application/x-desktop", "application/x-perl", "application/x-python", "text/x-python",
                            "application/javascript", "application/x-ms-shortcut", "application/x-msi"})
        if (m.inherits(QLatin1String(typ))) return true;
    return false;
}

}   // namespace

bool SpustDokum(const QString& soubor, QString* chyba)
{
    const QFileInfo fi(soubor);
    if (!fi.exists() || !fi.isFile()) {
        if (chyba) *chyba = QStringLiteral("Soubor dokumentu nebyl nalezen: ") + soubor;
        return false;
    }
    const QMimeType obsah = QMimeDatabase().mimeTypeForFile(fi, QMimeDatabase::MatchContent);
    if (!typyDokumentu().contains(fi.suffix().toLower()) || spustitelny(obsah) ||
        (fi.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther))) {
        if (chyba) *chyba = QStringLiteral("Soubor není dokument a nebude otevřen: ") + soubor;
        return false;
    }
    const bool ok = OtevriSouborPlochou ? OtevriSouborPlochou(fi.absoluteFilePath())
                                        : QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
    if (!ok && chyba) *chyba = QStringLiteral("Dokument nelze otevřít: ") + soubor;
    return ok;
}

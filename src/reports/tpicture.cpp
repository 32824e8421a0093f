#include "reports/tpicture.h"
#include <QFileInfo>
#include <QImageReader>

void TPicture::clear()
{
    Bitmap = QImage();
    Metafile = QPicture();
    JeMetafile = false;
}

bool isImageFile(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo fi(path);
    // Devices, pipes and folders are never pictures; a file far beyond any
    // logo or background is refused before it is read.
    if (!fi.exists() || !fi.isFile() || fi.size() <= 0 || fi.size() > maxImageFileBytes) return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.canRead();
}

bool TPicture::LoadFromFile(const QString& path)
{
    clear();
    if (!isImageFile(path)) return false;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image;
    if (!reader.read(&image) || image.isNull()) return false;
    Bitmap = image;
    return true;
}

QString imageFileMasks()
{
    QStringList masks;
    for (const QByteArray& f : QImageReader::supportedImageFormats()) {
        const QString m = QStringLiteral("*.") + QString::fromLatin1(f).toLower();
        if (!masks.contains(m)) masks << m;
    }
    return masks.join(QLatin1Char(';'));
}

/*
 * Finds, decodes and stores the pictures of items. Reading prefers bytes already stored, and
 * otherwise CestaFoto builds a path or web address from the name and the item number, whose ZAK_
 * prefix selects another folder. Taking in a new file decodes it first to prove it is a picture,
 * then either returns its bytes in a chosen format or copies it to the folder. Files and downloads
 * above kNejvetsiFoto are not decoded.
 */
#include "stock/polozky/fotopolozky.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QUrl>
#include "platform/net.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"

namespace stock::foto {

namespace {

bool jeWebova(const QString& cesta)
{
    // Eight characters are enough, as that is the length of the longer prefix.
    const QString s = cesta.trimmed().left(8).toLower();
    return s.startsWith(QLatin1String("http://")) || s.startsWith(QLatin1String("https://"));
}

// Spaces around the number and letter case do not matter: " zak_12" counts too.
bool jeZakazka(const QString& cislo) { return cislo.trimmed().toUpper().startsWith(QLatin1String("ZAK_")); }

QString slozkaFoto(const QString& cislo) { return jeZakazka(cislo) ? TV001.Zak_SlozkaFoto : TS001.SlozkaFoto; }

// The picture of bytes, of any format Qt reads; null for what is none.
QImage zBajtu(const QByteArray& data)
{
    QBuffer b;
    b.setData(data);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    // Applies the orientation stored in the picture, so photos taken with a turned camera come out
    // upright.
    r.setAutoTransform(true);
    return r.read();
}

// Returns an empty array when Qt cannot write the format; NactiFotoSoubor tests for that.
QByteArray doFormatu(const QImage& obraz, const char* format)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    if (!obraz.save(&b, format)) return {};
    return out;
}

} // namespace

QString CestaFoto(const QString& cislo, const QString& nazevFoto)
{
    const QString nazev = nazevFoto.trimmed();
    if (nazev.isEmpty()) return {};
    // a bare name stays in its folder: one that climbs out of it names nothing
    if (nazev.contains(QLatin1String(".."))) return {};
    // A web address, drive path, network path or absolute path is complete and is returned without
    // the folder.
    if (nazev.contains(QLatin1String("//")) || nazev.contains(QLatin1String(":\\")) || nazev.contains(QLatin1String("\\\\"))
        || QDir::isAbsolutePath(nazev))
        return nazev;
    QString slozka = slozkaFoto(cislo).trimmed();
    if (slozka.isEmpty()) return nazev;
    if (!slozka.contains(QLatin1Char('/'))) {
        while (slozka.endsWith(QLatin1Char('\\'))) slozka.chop(1);
        return slozka + QLatin1Char('\\') + nazev;
    }
    while (slozka.endsWith(QLatin1Char('/'))) slozka.chop(1);
    return slozka + QLatin1Char('/') + nazev;
}

bool JeObrazek(const QString& cesta)
{
    QString jmeno = cesta.trimmed();
    // Only the path of an address counts, so a query such as ?v=2 after a.png does not hide the
    // suffix.
    if (jeWebova(jmeno)) jmeno = QUrl(jmeno).path();
    const QString pripona = QFileInfo(jmeno).suffix().toLower();
    static const QStringList obrazky{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                     QStringLiteral("bmp"), QStringLiteral("gif")};
    return obrazky.contains(pripona);
}

QImage ObrazekPolozky(const QByteArray& ulozeny, const QString& cislo, const QString& nazevFoto)
{
    // Stored bytes decide alone: if they do not decode, the result is null and the file is not
    // tried.
    if (!ulozeny.isEmpty()) return zBajtu(ulozeny);
    const QString cesta = CestaFoto(cislo, nazevFoto);
    if (cesta.isEmpty() || !JeObrazek(cesta)) return {};
    if (jeWebova(cesta)) {
        net::HttpRequest q;
        q.url = cesta;
        q.connectTimeoutMs = 3000;
        q.transferTimeoutMs = 8000;
        const net::HttpResponse a = net::http(q);
        // A failed request is logged, an oversized answer is not; both give a null picture.
        if (!a.ok || a.body.size() > kNejvetsiFoto) {
            if (!a.ok) ZapisLog(QStringLiteral("Foto položky ") + cislo.trimmed() + QStringLiteral(": ") + a.error);
            return {};
        }
        return zBajtu(a.body);
    }
    QString soubor = cesta;
    // Qt takes forward slashes on every platform, while a backslash is a separator only on
    // Windows.
    soubor.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kNejvetsiFoto) return {};
    return zBajtu(f.readAll());
}

NactenaFoto NactiFotoSoubor(const QString& soubor, const QString& cislo, int zpusob)
{
    NactenaFoto v;
    const QFileInfo zdroj(soubor);
    if (!zdroj.isFile()) {
        v.zprava = QStringLiteral("Soubor ") + soubor + QStringLiteral(" nenalezen !");
        return v;
    }
    QFile f(soubor);
    // The size is tested before reading. A file too large or impossible to open leaves data empty,
    // which ends in the null picture refused below.
    const QByteArray data = f.size() <= kNejvetsiFoto && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const QImage obraz = JeObrazek(soubor) ? zBajtu(data) : QImage();
    if (obraz.isNull()) {
        v.zprava = QStringLiteral("Při načítání obrázku došlo k chybě !");
        return v;
    }
    v.nazev = zdroj.fileName().left(80);
    const QString pripona = zdroj.suffix().toUpper();
    if (zpusob == 1) {
        // A file whose suffix already names the wanted format keeps its own bytes, which for JPG
        // avoids a second lossy compression.
        v.obrazek = pripona == QLatin1String("BMP") ? data : doFormatu(obraz, "BMP");
    } else if (zpusob == 2) {
        v.obrazek = pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG") ? data : doFormatu(obraz, "JPG");
    } else if (zpusob == 3) {
        // Here the number becomes part of the name: ZAK_5 with a.jpg gives ZAK_5_a.jpg, again cut
        // to 80 characters.
        if (jeZakazka(cislo)) v.nazev = (cislo.trimmed() + QLatin1Char('_') + zdroj.fileName()).left(80);
        QString slozka = slozkaFoto(cislo).trimmed();
        slozka.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // mkpath creates missing folders and also succeeds when the folder is already there.
        if (slozka.isEmpty() || !QDir().mkpath(slozka)) {
            v.zprava = QStringLiteral("Složka fotografií ") + slozka + QStringLiteral(" není dostupná !");
            return v;
        }
        const QString cil = QDir(slozka).filePath(v.nazev);
        // A file chosen from the photo folder itself is already in place, so it is not copied onto
        // itself.
        if (QFileInfo(cil).absoluteFilePath().compare(zdroj.absoluteFilePath(), Qt::CaseInsensitive) != 0) {
            // written whole or not at all: a copy cut short never takes the name
            QSaveFile kopie(cil);
            if (!kopie.open(QIODevice::WriteOnly) || kopie.write(data) != data.size() || !kopie.commit()) {
                v.zprava = QStringLiteral("Soubor ") + cil + QStringLiteral(" se nepodařilo zapsat !");
                return v;
            }
        }
    } else {
        v.zprava = QStringLiteral("Není nastaven způsob ukládání obrázků !");
        return v;
    }
    // Way 3 leaves obrazek empty on purpose, as the picture lives in the folder; for the others
    // empty means the conversion failed.
    if (zpusob != 3 && v.obrazek.isEmpty()) {
        v.zprava = QStringLiteral("Při načítání obrázku došlo k chybě !");
        return v;
    }
    v.hotovo = true;
    return v;
}

} // namespace stock::foto

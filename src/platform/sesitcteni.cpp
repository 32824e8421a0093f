// The first sheet of a workbook read from its zip parts.
#include "platform/sesitcteni.h"
#include <zip.h>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <memory>
#include <optional>

namespace sesit {

namespace {

std::optional<QByteArray> cast(zip_t* z, const char* nazev)
{
    zip_stat_t st;
    if (zip_stat(z, nazev, 0, &st) != 0) return std::nullopt;
    if (st.size > 64u * 1024 * 1024) return std::nullopt;
    zip_file_t* f = zip_fopen(z, nazev, 0);
    if (!f) return std::nullopt;
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    if (n != zip_int64_t(st.size)) return std::nullopt;
    return data;
}

// "B12" → column 2 and row 12.
bool adresa(const QString& r, int& sloupec, int& radek)
{
    sloupec = 0;
    int i = 0;
    while (i < r.size() && r[i].isLetter() && sloupec < 100000) sloupec = sloupec * 26 + (r[i++].toUpper().unicode() - 'A' + 1);
    bool ok = false;
    radek = r.mid(i).toInt(&ok);
    return ok && sloupec > 0 && radek > 0;
}

bool sdileneTexty(zip_t* z, QStringList& texty, QString& chyba)
{
    const std::optional<QByteArray> ss = cast(z, "xl/sharedStrings.xml");
    if (!ss) return true;
    QXmlStreamReader r(*ss);
    QString t;
    bool vSi = false;
    while (!r.atEnd()) {
        const auto tok = r.readNext();
        if (tok == QXmlStreamReader::StartElement && r.name() == QLatin1String("si")) {
            vSi = true;
            t.clear();
        } else if (tok == QXmlStreamReader::StartElement && r.name() == QLatin1String("t") && vSi) {
            t += r.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (tok == QXmlStreamReader::EndElement && r.name() == QLatin1String("si")) {
            texty << t;
            vSi = false;
        }
    }
    if (r.hasError()) chyba = QStringLiteral("poškozené texty sešitu: ") + r.errorString();
    return !r.hasError();
}

} // namespace

bool NactiPrvniList(const QString& soubor, int maxRadek, int maxSloupec, Bunky& bunky, QString& chyba)
{
    bunky.clear();
    int zrc = 0;
    std::unique_ptr<zip_t, void (*)(zip_t*)> z(zip_open(QFile::encodeName(soubor).constData(), ZIP_RDONLY, &zrc),
                                               [](zip_t* p) { if (p) zip_discard(p); });
    if (!z) {
        chyba = QStringLiteral("soubor není sešit .xlsx");
        return false;
    }
    QStringList texty;
    if (!sdileneTexty(z.get(), texty, chyba)) return false;
    const std::optional<QByteArray> list = cast(z.get(), "xl/worksheets/sheet1.xml");
    if (!list) {
        chyba = QStringLiteral("sešit nemá první list");
        return false;
    }
    QXmlStreamReader r(*list);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("c")) continue;
        const QString ref = r.attributes().value(QLatin1String("r")).toString();
        const QString typ = r.attributes().value(QLatin1String("t")).toString();
        int sloupec = 0, radek = 0;
        if (!adresa(ref, sloupec, radek)) {
            r.raiseError(QStringLiteral("chybná adresa buňky \"%1\"").arg(ref.left(20)));
            break;
        }
        QString hodnota;
        while (!(r.readNext() == QXmlStreamReader::EndElement && r.name() == QLatin1String("c")) && !r.atEnd()) {
            if (r.tokenType() == QXmlStreamReader::StartElement && (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")))
                hodnota += r.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        if (typ == QLatin1String("s")) {
            bool ok = false;
            const int i = hodnota.toInt(&ok);
            if (!ok || i < 0 || i >= texty.size()) {
                r.raiseError(QStringLiteral("buňka %1 odkazuje na neexistující text").arg(ref));
                break;
            }
            hodnota = texty[i];
        }
        if (radek <= maxRadek && sloupec <= maxSloupec) bunky[radek][sloupec] = hodnota;
    }
    if (r.hasError()) {
        chyba = QStringLiteral("poškozený list sešitu: ") + r.errorString();
        bunky.clear();
        return false;
    }
    return true;
}

} // namespace sesit

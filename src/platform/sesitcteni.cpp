/*
 * Reads the cell texts and formulas of one worksheet out of an .xlsx workbook, which is a ZIP
 * archive of XML entries. PrvniList opens the archive and loads the shared text table first,
 * because cells of type "s" hold only an index into it. It then streams the sheet's XML cell by
 * cell, placing each by its decoded address. A failure at any stage gives nullopt instead of a
 * partly filled sheet.
 */
#include "platform/sesitcteni.h"
#include <zip.h>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <memory>

namespace sesit {

namespace {

// Nullopt covers a missing entry, one declared larger than 64 MiB and a short read alike; the
// caller decides whether absence matters. The size is checked before the buffer is allocated.
std::optional<QByteArray> polozka(zip_t* z, const char* nazev)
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

// Appends one text per "si", even an empty one, since cells refer to texts by position. Formatted
// text split into several "t" runs is joined.
bool sdileneTexty(const QByteArray& xml, QStringList& texty)
{
    QXmlStreamReader r(xml);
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
    return !r.hasError();
}

} // namespace

// Letters count in base 26 with A as 1: "BC12" gives column 2 * 26 + 3 = 55, row 12. A fourth
// letter stays in the row part, so its conversion fails.
bool AdresaBunky(const QString& adresa, int& sloupec, int& radek)
{
    sloupec = 0;
    int i = 0;
    while (i < adresa.size() && i < 3 && adresa[i].isLetter())
        sloupec = sloupec * 26 + (adresa[i++].toUpper().unicode() - 'A' + 1);
    bool ok = false;
    radek = adresa.mid(i).toInt(&ok);
    return ok && sloupec > 0 && radek > 0;
}

std::optional<ListSesitu> PrvniList(const QString& soubor, QString* chyba, int maxRadek, int maxSloupec)
{
    auto chybne = [&](const QString& proc) -> std::optional<ListSesitu> {
        if (chyba) *chyba = proc;
        return std::nullopt;
    };
    if (!QFile::exists(soubor)) return chybne(QStringLiteral("Soubor %1 neexistuje !").arg(soubor));
    int zrc = 0;
    // Discarding closes the archive without writing, on every return path.
    std::unique_ptr<zip_t, void (*)(zip_t*)> z(zip_open(QFile::encodeName(soubor).constData(), ZIP_RDONLY, &zrc),
                                               [](zip_t* p) { if (p) zip_discard(p); });
    if (!z) return chybne(QStringLiteral("Soubor %1 není sešit .xlsx !").arg(soubor));
    QStringList texty;
    // A workbook without shared texts is accepted; only a malformed table is an error.
    if (const std::optional<QByteArray> ss = polozka(z.get(), "xl/sharedStrings.xml"); ss && !sdileneTexty(*ss, texty))
        return chybne(QStringLiteral("Poškozené texty sešitu %1 !").arg(soubor));
    const std::optional<QByteArray> list = polozka(z.get(), "xl/worksheets/sheet1.xml");
    if (!list) return chybne(QStringLiteral("Sešit %1 nemá první list !").arg(soubor));
    ListSesitu l;
    QXmlStreamReader r(*list);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("c")) continue;
        const QString ref = r.attributes().value(QLatin1String("r")).toString();
        const QString typ = r.attributes().value(QLatin1String("t")).toString();
        int sloupec = 0, radek = 0;
        if (!AdresaBunky(ref, sloupec, radek)) {
            // The break only leaves the loop; the raised error is what makes the final hasError
            // check reject the sheet.
            r.raiseError(QStringLiteral("chybná adresa buňky"));
            break;
        }
        QString hodnota, vzorec;
        // Inline texts sit in a nested "t", other values in "v". On truncated XML atEnd ends the
        // loop.
        while (!(r.readNext() == QXmlStreamReader::EndElement && r.name() == QLatin1String("c")) && !r.atEnd()) {
            if (r.tokenType() == QXmlStreamReader::StartElement &&
                (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")))
                hodnota += r.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (r.tokenType() == QXmlStreamReader::StartElement && r.name() == QLatin1String("f"))
                vzorec = r.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        // Cells beyond the limits are still parsed and checked, just not stored.
        if (!vzorec.isEmpty() && radek <= maxRadek && sloupec <= maxSloupec) l.vzorce[radek][sloupec] = vzorec;
        if (typ == QLatin1String("s")) {
            bool ok = false;
            const int i = hodnota.toInt(&ok);
            // Indexes start at zero: with three texts, 2 is the last valid one.
            if (!ok || i < 0 || i >= texty.size()) {
                r.raiseError(QStringLiteral("odkaz na neexistující text"));
                break;
            }
            hodnota = texty[i];
        }
        if (radek <= maxRadek && sloupec <= maxSloupec) l.bunky[radek][sloupec] = hodnota;
    }
    if (r.hasError()) return chybne(QStringLiteral("Poškozený list sešitu %1 !").arg(soubor));
    return l;
}

} // namespace sesit

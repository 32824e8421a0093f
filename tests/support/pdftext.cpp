/*
 * Reads PDF files through command-line tools and builds a small PDF form in memory. The readers
 * share no state: each starts its tools as separate processes, waits, and takes the result from
 * standard output. A tool that cannot be started gives an empty result, not a test failure.
 */
#include "support/pdftext.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

namespace testsupport {

QString textPdf(const QString& soubor, bool rozvrzeni, const QString& heslo)
{
    QStringList arg;
    if (rozvrzeni) arg << QStringLiteral("-layout");
    if (!heslo.isEmpty()) arg << QStringLiteral("-upw") << heslo;
    // The final "-" sends the text to standard output, where it is read below.
    arg << soubor << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arg);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString carovyKodPdf(const QString& soubor, const QString& obrazek)
{
    QProcess ppm;
    // With -singlefile the output name gets no page number, so zbarimg can be given obrazek +
    // ".png".
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), soubor, obrazek});
    if (!ppm.waitForFinished(60000)) return {};
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), obrazek + QStringLiteral(".png")});
    if (!zbar.waitForFinished(60000)) return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QByteArray formularPdf(const QStringList& pole)
{
    const int n = int(pole.size());
    QByteArray odkazy;
    // Objects 1 to 3 are catalog, page tree and page; fields start at 4 and the font follows them.
    // Two fields give "4 0 R 5 0 R" and font 6, so the order of appending below must match.
    for (int i = 0; i < n; ++i) odkazy += (i ? " " : "") + QByteArray::number(4 + i) + " 0 R";
    QList<QByteArray> objekty = {
        "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [" + odkazy + "] /DA (/Helv 0 Tf 0 g)"
        " /DR << /Font << /Helv " + QByteArray::number(4 + n) + " 0 R >> >> >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 " + QByteArray::number(40 + 40 * n) + "] /Annots [" + odkazy + "] >>",
    };
    for (int i = 0; i < n; ++i) {
        const QStringList p = pole[i].split(QLatin1Char('='));
        // Fields stack upwards in steps of 40: two fill heights 10-30 and 50-70 on a page 120
        // high.
        const int y = 10 + 40 * i;
        QByteArray o = "<< /Type /Annot /Subtype /Widget /FT /Tx /T (" + p[0].toLatin1() + ") /Rect [10 " + QByteArray::number(y) +
                       " 290 " + QByteArray::number(y + 20) + "] /P 3 0 R /DA (/Helv 10 Tf 0 g)";
        // A plain "name" gets no /V entry, while "name=" gets an empty one.
        if (p.size() > 1) o += " /V (" + p[1].toLatin1() + ")";
        objekty << o + " >>";
    }
    objekty << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> mista;
    for (int i = 0; i < objekty.size(); ++i) {
        // The offset is taken before the object is appended; the first is 9, the length of the
        // header line.
        mista << int(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objekty[i] + "\nendobj\n";
    }
    const int xref = int(pdf.size());
    pdf += "xref\n0 " + QByteArray::number(objekty.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, hence the zero padding and the space before the
    // newline.
    for (int m : mista) pdf += QByteArray::number(m).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objekty.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QMap<QString, QString> hodnotyPoliPdf(const QString& soubor)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=acroform"), soubor});
    if (!p.waitForFinished(30000)) return {};
    // Output that is not JSON becomes an empty object, so the map stays empty.
    const QJsonObject json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    QMap<QString, QString> h;
    for (const QJsonValue& f : json.value(QStringLiteral("acroform")).toObject().value(QStringLiteral("fields")).toArray()) {
        const QJsonObject o = f.toObject();
        QString v = o.value(QStringLiteral("value")).toString();
        // qpdf can mark text with "u:"; "u:abc" is stored as "abc".
        if (v.startsWith(QLatin1String("u:"))) v = v.mid(2);
        h.insert(o.value(QStringLiteral("fullname")).toString(), v);
    }
    return h;
}

} // namespace testsupport

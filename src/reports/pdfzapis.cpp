/*
 * Writes the finished pages of a report as a PDF 1.3 document containing their text.
 * PdfWriter::run gathers the fonts, then writes the objects in a fixed order, because references
 * to later objects are computed before those are written; the cross-reference table and trailer
 * close the file. elementLine turns one element into text operators, using the sorted font list
 * and the margins in the global NastaveniStrany. Failures travel as std::runtime_error, not as
 * return values.
 */
#include "reports/pdfzapis.h"
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <stdexcept>
#include "reports/nastavenistrany.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tsireportelement.h"
#include "platform/programtime.h"

namespace {

const QByteArray CRLF("\r\n");

QByteArray fmt(const char* f, int v) { return QByteArray(f).replace("%d", QByteArray::number(v)); }

// One write: the object counter, the cross-reference entries and the output stream.
class PdfWriter {
public:
    PdfWriter(const TSestVystup& v, QIODevice& s) : vystup(v), stream(s) {}

    void write(const QByteArray& b)
    {
        if (stream.write(b) != b.size()) throw std::runtime_error("PDF: zápis do souboru selhal");
    }
    void line(const QByteArray& b) { write(b + CRLF); }

    // Records the object's cross-reference entry and writes "n 0 obj".
    void begin()
    {
        // Ten digits, " 00000 n" and the CR LF make the 20 bytes that PDF demands of an entry. The
        // offset is the stream's own position, so the device has to be seekable and start at 0.
        QByteArray pos = QByteArray::number(stream.pos()).rightJustified(10, '0');
        xref.append(pos + " 00000 n");
        line(QByteArray::number(counter) + " 0 obj");
    }
    void end()
    {
        line("endobj");
        // Raised only here, so begin and end have to alternate; the entry's index in xref is then
        // the object's number.
        ++counter;
    }
    void dictionary(const QList<QByteArray>& lines)
    {
        begin();
        line("<<");
        for (const QByteArray& l : lines) line(l);
        line(">>");
        end();
    }

    QByteArray elementLine(const TVystPrvek& p, double paperHeight) const;
    void run();

    const TSestVystup& vystup;
    QIODevice& stream;
    int counter = 1;
    // Entry 0 heads the list of free objects, which is why the counter starts at 1.
    QList<QByteArray> xref{"0000000000 65535 f"};
    QStringList fonts;
};

bool isTextElement(const TVystPrvek& p)
{
    int t = p.Typ();
    return t == 1 || (t >= 3 && t <= 6) || (t == 2 && !p.Picture() && !p.JeGraphic());
}

// The text of an element: one text object per fragment of each of its lines, all
// starting at the element's left edge; each line sits one line lower than the one
// above it (its baseline at the bottom of its own height).
QByteArray PdfWriter::elementLine(const TVystPrvek& p, double paperHeight) const
{
    QByteArray out;
    const TRadky* radky = p.Radky();
    if (!isTextElement(p) || !radky || radky->Count() == 0) return out;
    const double x = p.FLeft + NastaveniStrany.OkrajLevy;
    double offset = 0;   // of the line's top below the element's top, 1/100 inch
    // Only the element's own range of lines is printed, limited to those that exist. The offset
    // starts at 0 with the first of them, so a later part of a text also begins at the element's
    // top.
    for (int r = std::max(0, p.OdRa()); r <= p.DoRa() && r < radky->Count(); ++r) {
        const TRadek& radek = radky->Radek(r);
        // Converts the line height to 1/100 inch: 1440 gives 20, which PdfCislo writes as 14.4
        // points.
        const double height = radek.Vyska / 72.0;
        // PDF measures upwards from the bottom edge of the page, hence the subtraction from the
        // paper height.
        const double y = paperHeight - (p.FTop + NastaveniStrany.OkrajHorni + offset + height);
        for (const TFragment& f : radek.Fragments()) {
            // The position in the sorted list is the number in the resource name /F0, /F1 and so
            // on; a font not found falls back to /F0.
            int index = std::max(0, int(fonts.indexOf(PdfBaseFont(f.PopisFontu()))));
            QByteArray s = "BT /F" + QByteArray::number(index) + ' ' + QByteArray::number(f.FontSize) + " Tf ";
            s = s + ' ' + PdfCislo(x) + ' ' + PdfCislo(y) + " Td ";
            s = s + ' ' + "[(" + PdfKodujText(f.Characters) + ")] TJ ET";
            out += s;
        }
        offset += height;
    }
    return out;
}

void PdfWriter::run()
{
    // The base fonts of every element's lines, sorted, each once.
    for (int s = 0; s < vystup.PocetStran(); ++s) {
        const TStranaPrvku* strana = vystup.GetStrana(s);
        for (int i = 0; i < strana->PocetPrvku(); ++i) {
            const TVystPrvek* p = strana->GetPrvek(i);
            if (!p->Radky()) continue;
            QStringList popisy;
            p->Radky()->GetFonts(popisy);
            for (const QString& d : popisy) {
                QString name = PdfBaseFont(d);
                if (!fonts.contains(name)) fonts.append(name);
            }
        }
    }
    // Sorted before anything is written, since elementLine and the resources both number fonts by
    // position.
    fonts.sort();
    const int F = int(fonts.size());
    // Object 1 is the information, 2 the resources, and the fonts start at 3. With 2 fonts they
    // are 3 and 4, the catalogue is 5, the page tree 6, the first page 7 with its contents 8, the
    // second 9 and 10. Adding or moving an object means changing these sums.
    const int C = 3 + F;
    const int pages = vystup.PocetStran();
    const double paperWidth = VratSirkuPapiru();
    const double paperHeight = VratVyskuPapiru();

    line("%PDF-1.3");
    dictionary({"/Producer (VELOR ReportGenerator version 15.62.0)",
                "/CreationDate (D:" + programtime::now().toString("yyyyMMddhhmmss").toLatin1() + ")",
                "/Title ()"});
    QList<QByteArray> resources{"/Font <<"};
    for (int i = 0; i < F; ++i) resources.append("/F" + QByteArray::number(i) + ' ' + QByteArray::number(3 + i) + " 0 R");
    resources.append(">>");
    resources.append("/ProcSet [/PDF /Text /ImageC]");
    dictionary(resources);
    for (int i = 0; i < F; ++i)
        dictionary({"/Type /Font", "/Subtype /Type1", fmt("/Name /F%d", i), "/BaseFont /" + fonts[i].toLatin1(),
                    "/Encoding /StandardEncoding"});
    dictionary({"/Type /Catalog", fmt("/Pages %d 0 R", C + 1)});
    QByteArray kids;
    for (int k = 0; k < pages; ++k) kids += QByteArray::number(C + 2 + 2 * k) + " 0 R ";
    // The paper size and resources stand here once, and the pages inherit them.
    dictionary({"/Type /Pages", fmt("/Count %d", pages),
                "/MediaBox [0 0 " + PdfCislo(paperWidth) + ' ' + PdfCislo(paperHeight) + "]", "/Kids [" + kids + "]",
                "/Resources 2 0 R"});
    for (int k = 0; k < pages; ++k) {
        dictionary({"/Type /Page", fmt("/Parent %d 0 R", C + 1), fmt("/Contents %d 0 R", C + 3 + 2 * k)});
        QList<QByteArray> lines;
        int length = 0;
        const TStranaPrvku* strana = vystup.GetStrana(k);
        for (int i = 0; i < strana->PocetPrvku(); ++i) {
            lines.append(elementLine(*strana->GetPrvek(i), paperHeight));
            // The 2 is the CR LF that line() adds. An element without text still writes an empty
            // line and counts 2.
            length += int(lines.back().size()) + 2;
            // Aborted: the page keeps the element just written and stops there.
            if (vystup.bAbort) break;
        }
        // Written by hand, as the stream has to lie between the dictionary and endobj.
        begin();
        line(fmt("<< /Length %d >>", length));
        line("stream");
        for (const QByteArray& l : lines) line(l);
        line("endstream");
        end();
    }
    // Taken before the word xref is written, because startxref has to point at it.
    const qint64 start = stream.pos();
    line("xref");
    line("0 " + QByteArray::number(xref.size()));
    for (const QByteArray& e : xref) line(e);
    line("trailer");
    line("<<");
    line(fmt("/Root %d 0 R", C));
    line("/Info 1 0 R");
    line(fmt("/Size %d", int(xref.size())));
    line(">>");
    line("startxref");
    line(QByteArray::number(start));
    write("%%EOF");
}

} // namespace

// From 1/100 inch to points, 72 to the inch: 100 gives "72.0" and 827 gives "595.4".
QByteArray PdfCislo(double A) { return QByteArray::number(A * 0.72, 'f', 1); }

QString PdfBaseFont(const QString& APopis)
{
    QString d = APopis.toLower();
    int space = d.indexOf(QLatin1Char(' '));
    QString flags = space >= 0 ? d.mid(space + 1) : QString();
    // The flags follow the first space: "Arial 10001" has '1' at positions 0 and 4, so it is bold
    // and italic and gives Helvetica-BoldOblique.
    const bool bold = flags.size() > 0 && flags[0] == QLatin1Char('1');
    const bool italic = flags.size() > 4 && flags[4] == QLatin1Char('1');
    auto pick = [&](const char* base, const char* bi, const char* b, const char* i, const char* none) {
        return QString::fromLatin1(base) + QString::fromLatin1(bold && italic ? bi : bold ? b : italic ? i : none);
    };
    if (d.contains(QLatin1String("courier"))) return pick("Courier", "-BoldOblique", "-Bold", "-Oblique", "");
    if (d.contains(QLatin1String("times"))) return pick("Times", "-BoldItalic", "-Bold", "-Italic", "-Roman");
    if (d.contains(QLatin1String("symbol"))) return QStringLiteral("Symbol");
    return pick("Helvetica", "-BoldOblique", "-Bold", "-Oblique", "");
}

// The result fits only inside the "[( )] TJ" of elementLine, since an accented letter closes the
// string and opens another. Backslash and parentheses are escaped so that they do not end it.
// Characters outside the branches below add nothing.
QByteArray PdfKodujText(const QString& AText)
{
    QByteArray out;
    for (QChar c : AText) {
        const ushort u = c.unicode();
        if (u >= 0x20 && u <= 0x7F) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('(') || c == QLatin1Char(')')) out += '\\';
            out += char(u);
        } else if (u == 0x00C1) {
            // TJ numbers are thousandths of the font size and move left when positive: the pen
            // goes back 417, draws the accent (octal 302) over the letter and goes on 84. For an
            // accent 333 wide, as in Helvetica, -417 + 333 + 84 = 0, so the next letter is not
            // shifted.
            out += "A)417(\\302)-84(";
        } else if (u == 0x00E1) {
            out += "a)417(\\302)-84(";
        } else if (u == 0x0158) {
            out += "R)417(\\317)-84(";
        } else if (u == 0x0159) {
            out += "r)417(\\317)-84(";
        }
    }
    return out;
}

// The result is false even after a complete write; a failed write leaves by exception.
bool WritePdfPages(const TSestVystup& AVystup, QIODevice& AStream)
{
    PdfWriter w(AVystup, AStream);
    w.run();
    return false;
}

bool WritePdf(const TSestVystup& AVystup, const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("PDF: soubor nelze vytvořit: " + FileName).toStdString());
    bool r = WritePdfPages(AVystup, f);
    // Closing flushes the buffered data, so the error is tested only afterwards.
    f.close();
    if (f.error() != QFileDevice::NoError) throw std::runtime_error(("PDF: zápis selhal: " + FileName).toStdString());
    return r;
}

// The HTML writer of rendered pages and the page pictures.
#include "reports/htmlvystup.h"
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include "platform/codepage.h"
#include "reports/generatorutils.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tsireportelement.h"

namespace {

bool zapis(QIODevice& s, const QString& text)
{
    const QByteArray b = codepage::encode(text, codepage::CP1250);
    return s.write(b) == b.size();
}

QString barva(uint32_t c)
{
    return QString::asprintf("#%2.2x%2.2x%2.2x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QString stylCary(int s)
{
    switch (s) {
    case 1:
    case 3: return QStringLiteral("dashed");
    case 2:
    case 4: return QStringLiteral("dotted");
    default: return QStringLiteral("solid");
    }
}

QString escape(const QString& t) { return t.toHtmlEscaped(); }

QString box(int top, int left, int width, int height)
{
    return QStringLiteral(" position: absolute; top: %1px; left: %2px; width: %3px; height: %4px;")
        .arg(top)
        .arg(left)
        .arg(width)
        .arg(height);
}

// The frame sides set on the element, each with the given description.
QString okraje(const TSiReportElement& e, const QString& popis)
{
    QString s;
    if (e.Horni()) s += QStringLiteral(" border-top") + popis;
    if (e.Prava()) s += QStringLiteral(" border-right") + popis;
    if (e.Spodni()) s += QStringLiteral(" border-bottom") + popis;
    if (e.Leva()) s += QStringLiteral(" border-Left") + popis;
    return s;
}

QString caraPopis(const TSiReportElement& e)
{
    return QStringLiteral(": %1px %2 %3;").arg(e.SirkaCary()).arg(stylCary(e.StylCary()), barva(e.FBarvaCary));
}

bool textovyTyp(const TVystPrvek& o)
{
    const int t = o.Typ();
    return (t >= 1 && t <= 6) && !(t == 2 && o.JeGraphic());
}

QString textBloku(const TVystPrvek& o, const ReportFont& f, int top, int height, const QString& text, bool sOkraji)
{
    const TSiReportElement& e = *o.FPrv;
    QString s = QStringLiteral("<DIV STYLE=\"") + box(top, o.FLeft, o.FWidth, height).mid(1);
    if (sOkraji) s += okraje(e, QStringLiteral(": 1px solid #000000;"));
    if (e.ORoztecPisma > 0)
        s += QStringLiteral(" letter-spacing: %1px;").arg(e.ORoztecPisma - (f.font.pointSize() * 11) / 16);
    QString zarovnani;
    if (e.FAlignment == 1) zarovnani = QStringLiteral("<p align=\"right\">");
    else if (e.FAlignment == 2) zarovnani = QStringLiteral("<p align=\"center\">");
    s += QStringLiteral(" font: %1pt %2; color: %3\">%4")
             .arg(f.font.pointSize())
             .arg(escape(f.font.family()), barva(f.color), zarovnani);
    QString otevri, zavri;
    if (f.font.bold()) otevri += "<b>";
    if (f.font.underline()) otevri += "<u>";
    if (f.font.italic()) otevri += "<i>";
    if (f.font.strikeOut()) otevri += "<strike>";
    if (f.font.strikeOut()) zavri += "</strike>";
    if (f.font.italic()) zavri += "</i>";
    if (f.font.underline()) zavri += "</u>";
    if (f.font.bold()) zavri += "</b>";
    return s + otevri + text + zavri + QStringLiteral("</DIV>\n");
}

// The element drawn alone into a bitmap of its size (drawn at `scale` device units
// per 1/100 inch and reduced), saved as a Windows bitmap.
bool ulozBitmapu(const TVystPrvek& o, const QString& path, int scale)
{
    const int w = std::max(1, o.FWidth), h = std::max(1, o.FHeight);
    QImage img(w * scale, h * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        int svla = 0;
        o.VykresliPrevPrvek(p, -o.FLeft, -o.FTop, float(scale), float(scale), float(scale), 0, 0, svla);
    }
    if (scale != 1) img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, "BMP")) return false;
    return f.commit();
}

} // namespace

bool WriteHtmlBegin(QIODevice& s)
{
    return zapis(s, QStringLiteral("<HTML> <HEAD> <TITLE> </TITLE>\n"
                                   "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">\n"
                                   "<META NAME=\"Creator\" CONTENT=\"VelorReportGenerator\">\n"
                                   "</HEAD> <BODY BGCOLOR = \"#FFFFFF\"><PRE>\n"));
}

bool WriteHtmlEnd(QIODevice& s) { return zapis(s, QStringLiteral("</PRE></BODY> </HTML>\n")); }

QString PrevPrvekAsHtml(const TVystPrvek& o, int, int, const QString& ADir, const QString& AFile, bool* ok)
{
    if (ok) *ok = true;
    if (!o.FPrv) return {};
    const TSiReportElement& e = *o.FPrv;
    const int t = o.Typ();
    QString dir = ADir;
    if (!dir.isEmpty() && !dir.endsWith('/') && !dir.endsWith('\\')) dir += '/';

    if (textovyTyp(o)) {
        ReportFont f = e.OFnt;
        NahradRomanPismo(f);
        const TRadky* r = o.Radky();
        if (!r || r->Count() < 2) {
            // one line, cut from its end until it fits the element
            const QString text = OrizniTextNaSirku(codepage::decode(o.AnsiText(), codepage::CP1250), f.font, o.FWidth);
            return textBloku(o, f, o.FTop, o.FHeight, escape(text), true);
        }
        QString s;
        long long nad = 0;
        for (int i = 0; i < r->Count(); ++i) {
            const TRadek& radek = r->Radek(i);
            if (i >= o.OdRa() && i <= o.DoRa()) {
                QString text = escape(radek.Text());
                // the first blank stays, every later one is a fixed space
                const int prvni = int(text.indexOf(' '));
                if (prvni >= 0) text = text.left(prvni + 1) + text.mid(prvni + 1).replace(' ', "&nbsp;");
                s += textBloku(o, f, o.FTop + int(nad / 72), int(radek.Vyska / 72), text, false);
            }
            nad += radek.Vyska;
        }
        if (e.Horni() || e.Prava() || e.Spodni() || e.Leva())
            s += QStringLiteral("<DIV STYLE=\"") + box(o.FTop, o.FLeft, o.FWidth, o.FHeight).mid(1) +
                 okraje(e, QStringLiteral(": 1px solid #000000;")) + QStringLiteral(" font: 0pt\"></DIV>\n");
        return s;
    }
    if (t == 7) {
        return QStringLiteral("<DIV STYLE=\"font: 0pt;") + box(o.FTop, o.FLeft, o.FWidth, o.FHeight) +
               okraje(e, caraPopis(e)) + QStringLiteral("\"></DIV>\n");
    }
    if (t >= 8 && t <= 10) {
        QString s = QStringLiteral("<DIV STYLE=\"font: 0pt; background-color: %1;").arg(barva(e.FBarvaVypl)) +
                    box(o.FTop, o.FLeft, o.FWidth, o.FHeight);
        if (e.SirkaCary() > 0) {
            const QString c = caraPopis(e);
            s += " border-top" + c + " border-right" + c + " border-bottom" + c + " border-Left" + c;
        }
        return s + QStringLiteral("\"></DIV>\n");
    }
    const bool obraz = (t == 2 && o.JeGraphic()) || t == 11 || t == 13;
    if (obraz || t == 12) {
        if (obraz && !o.Picture() && !(!o.ObrazFile().isEmpty() && e.Picture())) return {};
        const bool ulozeno = ulozBitmapu(o, dir + AFile, t == 12 ? 6 : 1);
        if (ok) *ok = ulozeno;
        QString s = QStringLiteral("<DIV STYLE=\"font: 0pt;") + box(o.FTop, o.FLeft, o.FWidth, o.FHeight);
        if (t == 2) s += okraje(e, caraPopis(e));
        return s + QStringLiteral("\"><IMG SRC=\"%1\" ALT=\"\"></DIV>\n").arg(escape(AFile));
    }
    return {};
}

bool WriteHtmlPage(TSestVystup& V, QIODevice& s, const QString& ADir, const QString& AImagesName, int Page)
{
    if (V.IsSpl() || Page < 0 || Page >= V.PocetStran()) return true;
    const TStranaPrvku* strana = V.GetStrana(Page);
    const QString zaklad = QFileInfo(AImagesName).completeBaseName();
    const QString cesta = QFileInfo(AImagesName).path();
    for (int k = 1; k <= strana->PocetPrvku(); ++k) {
        QString soubor = zaklad + QString::number(k) + QStringLiteral(".bmp");
        if (cesta != QLatin1String(".") && !cesta.isEmpty()) soubor = cesta + '/' + soubor;
        bool ok = true;
        const QString html = PrevPrvekAsHtml(*strana->GetPrvek(k - 1), 0, 0, ADir, soubor, &ok);
        if (!ok || (!html.isEmpty() && !zapis(s, html))) return false;
        if (V.bAbort) break;
    }
    return true;
}

bool WriteEmfPage(TSestVystup& V, QIODevice& s, int Page, bool AEnhanced)
{
    return WriteEmfPage(V, s, Page, AEnhanced, V.PrintBackground(), false);
}

bool WriteEmfPage(TSestVystup& V, QIODevice& s, int Page, bool AEnhanced, bool AWithBackground)
{
    return WriteEmfPage(V, s, Page, AEnhanced, AWithBackground, false);
}

bool WriteEmfPage(TSestVystup& V, QIODevice& s, int Page, bool, bool AWithBackground, bool AWithBorder)
{
    if (Page < 0 || Page >= V.PocetStran()) return true;
    const bool okraje = V.WithBorder();
    V.setWithBorder(AWithBorder);
    V.PripravVykreslovani(Page, AWithBackground);
    // a loaded page is as large as it was saved: the whole sheet
    const QSize vel = V.IsSpl() ? V.PageMetafile().boundingRect().size() / 6 : V.VelikostStrany();
    V.setWithBorder(okraje);
    const qint64 pred = s.pos();
    {
        QPdfWriter pdf(&s);
        pdf.setResolution(600);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(QSizeF(vel.width() / 100.0, vel.height() / 100.0), QPageSize::Inch));
        pdf.setCreator(QStringLiteral("VelorReportGenerator"));
        QPainter p;
        if (!p.begin(&pdf)) return false;
        V.VykresliVystup(p, QRect(0, 0, vel.width() * 6 - 1, vel.height() * 6 - 1));
        if (!p.end()) return false;
    }
    return s.pos() > pred || s.size() > pred;
}

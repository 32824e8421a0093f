#include "reports/rtfvystup.h"
#include <QFile>
#include <QIODevice>
#include <stdexcept>
#include "platform/codepage.h"
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tsireportelement.h"

namespace {

int twipy(int a) { return a * 1440 / 100; }

QByteArray n(int v) { return QByteArray::number(v); }
QByteArray n(uint32_t v) { return QByteArray::number(v); }

bool jeText(const TVystPrvek& p)
{
    const int t = p.Typ();
    return t == 1 || (t >= 3 && t <= 6) || (t == 2 && !p.Picture() && !p.JeGraphic());
}

// "charset b u i name" without the three flags: "charset name".
QString fontEntry(const QString& popis)
{
    const QStringList parts = popis.split(QLatin1Char(' '));
    if (parts.size() < 5) return QStringLiteral("\\fnil\\fcharset") + popis + QLatin1Char(';');
    return QStringLiteral("\\fnil\\fcharset") + parts[0] + QLatin1Char(' ') + parts.mid(4).join(QLatin1Char(' ')) +
           QLatin1Char(';');
}

QString colourEntry(uint32_t c)
{
    return QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

QByteArray encodeText(const QString& text)
{
    QByteArray out;
    for (unsigned char b : codepage::encode(text, codepage::CP1250)) {
        if (b >= 128) {
            out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        } else if (b >= 32) {
            if (b == '\\' || b == '{' || b == '}') out += '\\';
            out += char(b);
        }
    }
    return out;
}

void addUnique(QStringList& list, const QString& s)
{
    if (!list.contains(s)) list.append(s);
}

} // namespace

QByteArray PrevPrvekAsRtf(const TVystPrvek& p, const QStringList& AFT, const QStringList& ACT, int OfsX, int OfsY)
{
    QByteArray out;
    const TSiReportElement& e = *p.FPrv;
    const int typ = p.Typ();
    const int L = twipy(p.FLeft + OfsX), T = twipy(p.FTop + OfsY);
    const int R = L + twipy(p.FWidth), B = T + twipy(p.FHeight);
    auto box = [&](int l, int t, int r, int b) {
        return "\\shpleft" + n(l) + "\\shptop" + n(t) + "\\shpright" + n(r) + "\\shpbottom" + n(b);
    };
    if (jeText(p)) {
        const TRadky* radky = p.Radky();
        if (!radky || radky->Count() == 0) return out;
        static const char* zarovnani[] = {"\\ql", "\\qr", "\\qc", "\\qj"};
        const int a = e.FAlignment;
        const QByteArray zarovn = a >= 0 && a <= 3 ? QByteArray(zarovnani[a]) : QByteArray();
        for (int r = std::max(0, p.OdRa()); r <= p.DoRa() && r < radky->Count(); ++r) {
            out += "\\par\\pard";
            if (e.Horni()) out += "\\brdrt\\brdrs\\brdrw20 ";
            if (e.Leva()) out += "\\brdrl\\brdrs\\brdrw20 ";
            if (e.Spodni()) out += "\\brdrb\\brdrs\\brdrw20 ";
            if (e.Prava()) out += "\\brdrr\\brdrs\\brdrw20 ";
            out += "\\pvpg\\phpg\\absw" + n(twipy(p.FWidth)) + "\\absh" + n(-twipy(p.FHeight)) + "\\posy" + n(T) +
                   "\\posx" + n(L);
            for (const TFragment& f : radky->Radek(r).Fragments()) {
                const int fi = std::max<int>(0, AFT.indexOf(fontEntry(f.PopisFontu())));
                const int ci = std::max<int>(0, ACT.indexOf(colourEntry(f.FontColor)));
                QByteArray open, close;
                if (f.FontStyleB) open += "\\b";
                if (f.FontStyleU) open += "\\ul";
                if (f.FontStyleI) open += "\\i";
                open += zarovn;
                if (f.FontStyleI) close += "\\i0";
                if (f.FontStyleU) close += "\\ul0";
                if (f.FontStyleB) close += "\\b0";
                out += "\\f" + n(fi) + "\\cf" + n(ci) + "\\fs" + n(2 * f.FontSize) + ' ';
                out += open + ' ' + encodeText(f.Characters) + close;
            }
        }
    } else if (typ == 7) {
        const int w = e.SirkaCary() * 9144;
        const uint32_t c = VratBarvu(int(e.FBarvaCary));
        const int styl = e.StylCary();
        const QByteArray dash = styl >= 1 && styl <= 4 ? "{\\sp{\\sn lineDashing}{\\sv " + n(styl) + "}}" : QByteArray();
        auto line = [&](int l, int t, int r, int b) {
            out += "{\\shp{\\*\\shpinst\\shpbxpage\\shpbypage" + box(l, t, r, b) + "{\\sp{\\sn shapeType}{\\sv 20}}" +
                   dash + "{\\sp{\\sn lineColor}{\\sv " + n(c) + "}}{\\sp{\\sn lineWidth}{\\sv " + n(w) + "}}}}";
        };
        if (e.Horni()) line(L, T, R, T);
        if (e.Leva()) line(L, T, L, B);
        if (e.Spodni()) line(L, B, R, B);
        if (e.Prava()) line(R, T, R, B);
        if (e.LsPh()) line(L, B, R, T);
        if (e.LhPs()) line(L, T, R, B);
        if (e.Kruznice())
            out += "{\\shp{\\*\\shpinst\\shpbxpage\\shpbypage" + box(L, T, R, B) + "{\\sp{\\sn shapeType}{\\sv 3}}" +
                   dash + "{\\sp{\\sn fillOpacity}{\\sv 0}}}}";
    } else if (typ >= 8 && typ <= 10) {
        const int shape = typ - 7;
        out += "{\\shp{\\*\\shpinst\\shpbxpage\\shpbypage" + box(L, T, R, B) + "\\shpwr3" + "{\\sp{\\sn shapeType}{\\sv " +
               n(shape) + "}}{\\sp{\\sn fillColor}{\\sv " + n(VratBarvu(int(e.FBarvaVypl))) + "}}";
        if (e.SirkaCary() > 0)
            out += "{\\sp{\\sn lineColor}{\\sv " + n(VratBarvu(int(e.FBarvaCary))) + "}}{\\sp{\\sn lineWidth}{\\sv " +
                   n(e.SirkaCary() * 9144) + "}}";
        else
            out += "{\\sp{\\sn fLine}{\\sv 0}}";
        out += "{\\sp{\\sn fBehindDocument}{\\sv 1}}}}";
    }
    return out;
}

bool WriteRtfPages(TSestVystup& AVystup, QIODevice& AStream)
{
    auto write = [&](const QByteArray& b) {
        if (AStream.write(b) != b.size()) throw std::runtime_error("RTF: zápis do souboru selhal");
    };
    QStringList fonts, colours;
    for (int s = 0; s < AVystup.PocetStran(); ++s) {
        const TStranaPrvku* strana = AVystup.GetStrana(s);
        for (int i = 0; i < strana->PocetPrvku(); ++i) {
            const TVystPrvek* p = strana->GetPrvek(i);
            const int typ = p->Typ();
            if (p->Radky() && (jeText(*p) || typ == 11 || typ == 13 || typ == 2)) {
                for (int r = 0; r < p->Radky()->Count(); ++r)
                    for (const TFragment& f : p->Radky()->Radek(r).Fragments()) {
                        addUnique(fonts, fontEntry(f.PopisFontu()));
                        addUnique(colours, colourEntry(f.FontColor));
                    }
            } else if (typ >= 7 && typ <= 10 && p->FPrv) {
                addUnique(colours, colourEntry(VratBarvu(int(p->FPrv->FBarvaCary))));
            }
        }
    }
    fonts.sort();
    colours.sort();
    write("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deftab720{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i) write("{\\f" + n(i) + codepage::encode(fonts[i], codepage::CP1250) + "}");
    write("}{\\colortbl");
    for (const QString& c : colours) write(c.toLatin1());
    write("}{\\info{\\doccomm Produced by: VELOR Report Generator (korvantis.cz)}}");
    const bool landscape = NastaveniStrany.Orientace > 0;
    write("\\viewkind1\\paperw" + n(twipy(VratSirkuPapiru())) + "\\paperh" + n(twipy(VratVyskuPapiru())) + "\\margl" +
          n(twipy(NastaveniStrany.OkrajLevy)) + "\\margr" + n(twipy(NastaveniStrany.OkrajPravy)) + "\\margt" +
          n(twipy(NastaveniStrany.OkrajHorni * 80 / 100)) + "\\margb" + n(twipy(NastaveniStrany.OkrajDolni * 80 / 100)) +
          (landscape ? "\\lndscpsxn" : "") + "\\headery0\\footery0\r\n");
    const int pages = AVystup.PocetStran();
    for (int s = 0; s < pages; ++s) {
        write("{");
        bool aborted = false;
        try {
            const TStranaPrvku* strana = AVystup.GetStrana(s);
            for (int i = 0; i < strana->PocetPrvku(); ++i) {
                const QByteArray r = PrevPrvekAsRtf(*strana->GetPrvek(i), fonts, colours, NastaveniStrany.OkrajLevy,
                                                    NastaveniStrany.OkrajHorni);
                if (!r.isEmpty()) write(r);
                if (AVystup.bAbort) {
                    aborted = true;
                    break;
                }
            }
        } catch (const std::exception&) {
            write("\\par}");
            continue;
        }
        if (aborted) break;
        write(s < pages - 1 ? "\\par\\page}" : "\\par}");
    }
    write("}");
    return false;
}

bool WriteRtf(TSestVystup& AVystup, const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("RTF: soubor nelze vytvořit: " + FileName).toStdString());
    WriteRtfPages(AVystup, f);
    f.close();
    if (f.error() != QFileDevice::NoError) throw std::runtime_error(("RTF: zápis selhal: " + FileName).toStdString());
    return false;
}

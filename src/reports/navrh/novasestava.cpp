/*
 * Builds a new report template as a list of comma-separated lines. VytvorSestavu reduces the
 * chosen items to those the report knows, then lets one of two layouts place them. The layout
 * writes its elements through a shared Psani into a list of their own and returns the five section
 * lines, because the section heights are known only once the last element is placed. The finished
 * template puts unit and grid first, then the sections, then the elements.
 */
#include "reports/navrh/novasestava.h"
#include "reports/generatorutils.h"
#include "reports/navrh/konfigurace.h"
#include "reports/tsestavatyp.h"

namespace navrh_novasestava {

// Holds references to the output list and the settings, so it must not outlive either;
// VytvorSestavu keeps all three as locals or parameters of one call.
struct Psani {
    QStringList& out;
    const TKonfigurace& k;
    int W;
    QString F() const { return k.ImplFNa; }
    int S() const { return k.ImplSkr; }
    // Quotes let a text contain commas without splitting the line. Callers append the result after
    // their last arg(), so a "%1" inside a label is not taken for a placeholder.
    static QString text(const QString& t) { return QLatin1Char('"') + ZdvojUvozovky(t) + QLatin1Char('"'); }

    // Title across the width, date at the right edge. With W = 700 the date starts at 628 and its
    // label at 572, 56 wide, so the two meet.
    void hlavicka()
    {
        out << QStringLiteral("Z,1,0,0,40,%1,40,%2,24,0,1,2,0,%3,").arg(W).arg(F()).arg(S()) + text(QStringLiteral("Nadpis sestavy"));
        out << QStringLiteral("Z,5,0,%1,0,72,20,%2,10,0,2,0,0,%3").arg(W - 72).arg(F()).arg(S());
        out << QStringLiteral("Z,1,0,%1,0,56,20,%2,10,0,2,0,0,%3,").arg(W - 128).arg(F()).arg(S()) + text(QStringLiteral("Datum:"));
    }
    void strana()
    {
        out << QStringLiteral("P,1,0,%1,8,96,20,%2,10,0,2,1,0,%3,").arg(W - 144).arg(F()).arg(S())
                   + text(QStringLiteral("Stránka číslo:"));
        out << QStringLiteral("P,5,3,%1,8,32,20,%2,10,0,2,1,0,%3").arg(W - 48).arg(F()).arg(S());
    }
    void cara(QChar oddil, int y) { out << QStringLiteral("%1,7,0,0,%2,%3,3,,1,0,0,8,15,0").arg(oddil).arg(y).arg(W); }
    // Fields from x on of a text-like element: x, y, width, height, font, size, colour, style, alignment, 0, charset.
    QString pole(int x, int y, int e, int a) const
    {
        return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,0,").arg(x).arg(y).arg(e).arg(k.ImplH).arg(F()).arg(k.ImplFH).arg(k.ImplFBa).arg(k.ImplFS).arg(a)
               + QString::number(S());
    }
};

struct PolozkaNove {
    QString ref;   // number or name
    QString label;
    int d = 0;     // display width in characters
    int a = 0;     // alignment
};

QList<PolozkaNove> vybranePolozky(TSestavaTyp& s, const VolbyNoveSestavy& v)
{
    QList<PolozkaNove> r;
    for (const QString& nazev : v.polozky) {
        const int n = s.IndexPolozky(nazev);
        if (n < 0) continue;
        PolozkaNove p;
        p.ref = v.podleNazvu ? s.NazevPolozky(n) : QString::number(n);
        p.label = s.LabelPolozky(n);
        p.d = s.DisplayWidthPolozky(n);
        // Only the low seven bits go into the template: 130 would be written as 2.
        p.a = int(s.AlignmentPolozky(n)) & 127;
        r << p;
    }
    return r;
}

// The position in both arrays is the section number: report start, page head, body, report end,
// page foot.
QStringList radkyOddilu(const int (&viditelne)[5], const int (&vysky)[5])
{
    QStringList r;
    for (int i = 0; i < 5; ++i) r << QStringLiteral("I,3,%1,%2,%3").arg(i).arg(viditelne[i]).arg(vysky[i]);
    return r;
}

// One row of values per record; the labels in the page head (a detail's in its report start).
QStringList rozvrhSloupcu(Psani& w, const QList<PolozkaNove>& pol, const VolbyNoveSestavy& v, bool detail)
{
    // A character is taken as three quarters of the font size, in whole numbers: size 10 gives 30
    // / 4 = 7.
    const int V = w.k.ImplFH, R = w.k.ImplH, c = (3 * V) / 4;
    const QChar hlava = detail ? QLatin1Char('Z') : QLatin1Char('H');
    if (!detail) w.hlavicka();
    int x = 0, y = 0;
    for (const PolozkaNove& p : pol) {
        // Ten characters at size 10 take 10 * 7 + 20 = 90. The cap at W lets an overlong item fill
        // one row by itself instead of wrapping for ever.
        const int e = std::min(p.d * c + 2 * V, w.W);
        if (x + e > w.W) {
            y += R;
            x = 0;
        }
        if (v.popisy) {
            if (v.popisyTextem) w.out << QStringLiteral("%1,1,0,").arg(hlava) + w.pole(x, y, e, p.a) + QLatin1Char(',') + Psani::text(p.label);
            else w.out << QStringLiteral("%1,3,%2,").arg(hlava).arg(p.ref) + w.pole(x, y, e, p.a);
        }
        w.out << QStringLiteral("T,2,%1,").arg(p.ref) + w.pole(x, y, e, p.a);
        x += e;
    }
    // Closes the last, partly filled row; without items y stays 0.
    if (x > 0) y += R;
    // Only records of several rows get a line below them. Two rows of 20 put it at 40 and make the
    // body 48 high.
    if (y > R) {
        w.cara(QLatin1Char('T'), y);
        y += 8;
    }
    w.cara(hlava, y);
    if (!detail) {
        w.strana();
        return radkyOddilu({1, 1, 1, 0, 1}, {96, y + 8, y, 16, 32});
    }
    return radkyOddilu({1, 0, 1, 0, 0}, {y + 8, 16, y, 16, 16});
}

// One label and value per line, as long as the lines fit the page.
QStringList rozvrhRadku(Psani& w, const QList<PolozkaNove>& pol, const VolbyNoveSestavy& v, bool detail, int H)
{
    const int V = w.k.ImplFH, R = w.k.ImplH, c = (3 * V) / 4;
    if (!detail) w.hlavicka();
    w.cara(detail ? QLatin1Char('Z') : QLatin1Char('H'), 5);
    // Labels get twelve characters; at size 10 they are 84 wide and the values start at 92.
    const int x = 12 * c + 8;
    int y = 0;
    for (const PolozkaNove& p : pol) {
        const int e = std::min(p.d * c + 2 * V, w.W - x);
        // Everything after x is the same for a fixed text and for an item label, so it is built
        // once. The alignment is 1, right, which sets the label against its value.
        const QString popis = QStringLiteral("%1,%2,%3,%4,%5,%6,%7,1,0,%8").arg(y).arg(12 * c).arg(R).arg(w.F()).arg(V).arg(w.k.ImplFBa).arg(w.k.ImplFS).arg(w.S());
        if (v.popisy) {
            if (v.popisyTextem) w.out << QStringLiteral("T,1,0,0,") + popis + QLatin1Char(',') + Psani::text(p.label);
            else w.out << QStringLiteral("T,3,%1,0,").arg(p.ref) + popis;
        }
        w.out << QStringLiteral("T,2,%1,").arg(p.ref) + w.pole(x, y, e, p.a);
        y += R;
        // Tested after the element is written, so the first item gets its line even on a very low
        // page. With H = 1000 and lines of 20, the loop ends at y = 840, after 42 items.
        if (y + R > H - 144) break;
    }
    y += 8;
    w.cara(QLatin1Char('T'), y);
    if (!detail) {
        w.strana();
        return radkyOddilu({1, 1, 1, 0, 1}, {96, 16, y + 8, 16, 32});
    }
    return radkyOddilu({1, 0, 1, 0, 0}, {16, 16, y + 8, 16, 16});
}

} // namespace navrh_novasestava

using namespace navrh_novasestava;

void VytvorSestavu(QStringList& Vari, TSestavaTyp& ASestava, int W, int H, const VolbyNoveSestavy& volby,
                   const TKonfigurace& konf)
{
    Vari.clear();
    QStringList prvky;
    Psani w{prvky, konf, W};
    const QList<PolozkaNove> pol = vybranePolozky(ASestava, volby);
    const bool detail = ASestava.JeDetail();
    const QStringList oddilu = volby.sloupce ? rozvrhSloupcu(w, pol, volby, detail) : rozvrhRadku(w, pol, volby, detail, H);
    Vari << QStringLiteral("I,5,") + QString::number(konf.UseUnits);
    Vari << QStringLiteral("I,6,0,%1,%2").arg(konf.RastrX).arg(konf.RastrY);
    Vari << oddilu << prvky;
}

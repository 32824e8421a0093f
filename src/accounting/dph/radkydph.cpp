/*
 * Keeps the rules of the VAT return's lines: which fields exist, which are filled from document
 * sums, typed by hand or derived, and how the derived totals follow from the rest. The sums are
 * stored by ZapisRadkyPriznani, and one of two recalculations, for years from 2009 or up to 2008,
 * then overwrites the derived lines. The rest works with period codes, the year times 100 plus the
 * month or quarter, and tidies typed amounts, streets and phone numbers.
 */
#include "accounting/dph/radkydph.h"
#include <QRegularExpression>
#include "documents/pravidladph.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"

namespace dph {

namespace {

// Pairs each number with each suffix, the number changing slowest: 210 and 215 with "Z" and "D"
// give R210Z, R210D, R215Z, R215D.
QStringList dvojice(std::initializer_list<int> cisla, std::initializer_list<const char*> sloupce)
{
    QStringList l;
    for (int c : cisla)
        for (const char* s : sloupce) l << QStringLiteral("R%1%2").arg(c).arg(QLatin1String(s));
    return l;
}

const QStringList& vystupni()
{
    static const QStringList l = dvojice({210, 215, 220, 225, 230, 235, 240, 245, 250, 255, 260, 265, 270, 275}, {"Z", "D"});
    return l;
}

const QStringList& odpocty()
{
    static const QStringList l = dvojice({310, 315, 320, 325, 330, 335, 340, 345, 350, 355, 360, 365}, {"Z", "D", "DK"});
    return l;
}

Currency soucet(const Radky& u, const QStringList& pole)
{
    Currency s;
    // A line missing from the map adds zero, so a mistyped field name in a caller's list would go
    // unnoticed and merely lower the total.
    for (const QString& p : pole) s += u.value(p);
    return s;
}

// A part of an amount by a coefficient: amount × coefficient / divisor to
// whole crowns, halves away from zero. No part for a coefficient of 0 (the
// conversion rule reads a 0 as 1) or a product out of range.
Currency dilKoeficientu(Currency castka, Currency koef, int64_t delitel)
{
    // For example 12345 with coefficient 95 and divisor 100 gives 11727.75, that is 11728.
    if (koef.isZero()) return Currency();
    return doklad::CastkaVKc(castka, koef, Currency::fromInt(delitel), 0).value_or(Currency());
}

}   // namespace

const QStringList& PoleRadku()
{
    // VytvorU004 makes one amount field from each name, so a name must not appear twice. R550K and
    // R560K are coefficients, not amounts, but are kept among the lines.
    static const QStringList l = [] {
        QStringList r = vystupni() + odpocty();
        r << QStringLiteral("R370D") << QStringLiteral("R370DK") << QStringLiteral("R380DK") << QStringLiteral("R390D");
        r += dvojice({410, 415, 420, 425, 430, 435, 440, 510, 520, 530, 540}, {"Z"});
        r << QStringLiteral("R550K") << QStringLiteral("R550D") << QStringLiteral("R560K") << QStringLiteral("R560D");
        r += dvojice({570, 580, 600, 710, 730, 750, 753, 754, 780}, {"D"});
        r += dvojice({810, 815, 820, 830, 840}, {"Z"});
        r << QStringLiteral("R47D") << QStringLiteral("R47DK") << QStringLiteral("R52D");
        r += dvojice({63, 64, 65, 66}, {"D"});
        return r;
    }();
    return l;
}

const QStringList& PocitaneRadky()
{
    // One list for all years: it also holds lines that are typed by hand in some of them, such as
    // R360Z after 2008. ZapisRadkyPriznani skips those through RucniRadek.
    static const QStringList l = [] {
        QStringList r = vystupni() + odpocty();
        r << QStringLiteral("R370D") << QStringLiteral("R370DK");
        r += dvojice({410, 415, 420, 425, 430, 435, 440, 510, 520, 530, 540}, {"Z"});
        r += dvojice({560, 570, 580, 600, 710}, {"D"});
        r += dvojice({810, 815, 820, 830, 840}, {"Z"});
        return r;
    }();
    return l;
}

bool RucniRadek(const QString& pole, int rok)
{
    static const QStringList vzdy{"R370D", "R370DK", "R520Z", "R540Z", "R560D", "R570D", "R580D"};
    if (vzdy.contains(pole)) return true;
    // The year moves lines between the groups: R360 is typed by hand only from 2009, while R710D
    // is typed up to 2008 and derived afterwards.
    if (rok > 2008) return pole == QLatin1String("R360Z") || pole == QLatin1String("R360D") || pole == QLatin1String("R360DK");
    return pole == QLatin1String("R710D");
}

bool OdvozenyRadek(const QString& pole, int rok)
{
    // Each set has to match the fields assigned by its recalculation, PrepocetPriznani2009 or
    // PrepocetPriznani, which overwrites whatever stood in them.
    static const QStringList od2009{"R47D", "R47DK", "R52D", "R63D", "R64D", "R65D", "R66D", "R710D"};
    static const QStringList do2008{"R380DK", "R390D", "R510Z", "R550D", "R730D", "R750D", "R753D", "R754D", "R780D"};
    return rok > 2008 ? od2009.contains(pole) : do2008.contains(pole);
}

std::optional<Currency> CastkaRadku(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0));
    // An emptied field means zero, not a mistake; nullopt is kept for text that is no amount or is
    // out of range.
    if (t.isEmpty()) return Currency();
    if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    // Up to four decimals after a point or a comma. A separator with nothing behind it, as in
    // "12,", passes too and is cut off below before parsing.
    static const QRegularExpression tvar(QStringLiteral("^-?\\d{1,13}([.,]\\d{0,4})?$"));
    if (!tvar.match(t).hasMatch()) return std::nullopt;
    if (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char(','))) t.chop(1);
    auto c = Currency::parse(t);
    // The limit itself is already refused, on either side of zero.
    if (!c || *c >= Currency::fromInt(MezRadku) || *c <= Currency::fromInt(-MezRadku)) return std::nullopt;
    return c;
}

void ZapisRadkyPriznani(const Radky& soucty, Radky& u004, int rok)
{
    for (const QString& p : PocitaneRadky()) {
        // Lines typed by hand keep their value. Every other line is overwritten, with zero when
        // the sums lack it, so no amount of an earlier calculation survives. Derived lines such as
        // R510Z are written here too, hence the recalculation has to follow.
        if (RucniRadek(p, rok)) continue;
        u004[p] = Zaokrouhli(0, soucty.value(p));
    }
}

void PrepocetPriznani2009(Radky& u, bool dodatecne)
{
    u[QStringLiteral("R47D")] = soucet(u, {"R310D", "R315D", "R320D", "R325D", "R330D", "R335D", "R370D"});
    u[QStringLiteral("R47DK")] = soucet(u, {"R310DK", "R315DK", "R320DK", "R325DK", "R330DK", "R335DK", "R370DK"});
    // The coefficient is in percent: R47DK of 1000 and R550K of 80 give 800. R47DK must be stored
    // before this line, and R52D before the sum of R64D.
    u[QStringLiteral("R52D")] = dilKoeficientu(u.value(QStringLiteral("R47DK")), u.value(QStringLiteral("R550K")), 100);
    const Currency r63 = soucet(u, {"R210D", "R215D", "R220D", "R225D", "R230D", "R235D", "R240D", "R245D", "R250D",
                                    "R260D", "R265D", "R270D", "R275D"}) -
                         u.value(QStringLiteral("R600D"));
    const Currency r64 = soucet(u, {"R47D", "R52D", "R560D", "R570D", "R580D"});
    u[QStringLiteral("R63D")] = r63;
    u[QStringLiteral("R64D")] = r64;
    // A regular return shows the difference without a sign, in R65D when tax is due and in R66D
    // when the deduction is higher; the supplementary one puts it with its sign into R710D and
    // zeroes both. With 5000 against 7000, R66D is 2000, or R710D is -2000.
    const Currency rozdil = r63 - r64;
    u[QStringLiteral("R65D")] = (!dodatecne && rozdil > Currency()) ? rozdil : Currency();
    u[QStringLiteral("R66D")] = (!dodatecne && -rozdil > Currency()) ? -rozdil : Currency();
    u[QStringLiteral("R710D")] = dodatecne ? rozdil : Currency();
}

void PrepocetPriznani(Radky& u, bool dodatecne)
{
    static const QList<int> odpoctoveRadky{310, 315, 320, 325, 330, 335, 340, 345, 350, 355, 360, 365, 370};
    Currency dk, d;
    for (int r : odpoctoveRadky) {
        dk += u.value(QStringLiteral("R%1DK").arg(r));
        d += u.value(QStringLiteral("R%1D").arg(r));
    }
    u[QStringLiteral("R380DK")] = dk;
    u[QStringLiteral("R390D")] = d;
    u[QStringLiteral("R510Z")] = soucet(u, {"R210Z", "R215Z", "R410Z", "R415Z", "R420Z", "R425Z", "R430Z", "R435Z", "R440Z"});
    // Here the coefficient is a fraction, not a percentage, hence the divisor 1: 1000 at 0.80
    // gives 800. The result has to be stored before R750D adds it.
    u[QStringLiteral("R550D")] = dilKoeficientu(dk, u.value(QStringLiteral("R550K")), 1);
    Currency vystup;
    for (int r = 210; r <= 275; r += 5) vystup += u.value(QStringLiteral("R%1D").arg(r));
    // R710D is an input in these years, unlike in the recalculation from 2009, which computes it.
    const Currency r730 = vystup - u.value(QStringLiteral("R600D")) + u.value(QStringLiteral("R710D"));
    const Currency r750 = d + soucet(u, {"R550D", "R560D", "R570D", "R580D"});
    u[QStringLiteral("R730D")] = r730;
    u[QStringLiteral("R750D")] = r750;
    u[QStringLiteral("R753D")] = r730 > r750 ? r730 - r750 : Currency();
    u[QStringLiteral("R754D")] = r750 > r730 ? r750 - r730 : Currency();
    // The signed difference comes in addition to R753D or R754D, which are filled for a
    // supplementary return as well.
    u[QStringLiteral("R780D")] = dodatecne ? r730 - r750 : Currency();
}

QString KodA6(int obdobiDPH, QChar platce, QString& kodZdObd)
{
    // An empty code is replaced by the payer's letter in the caller's own variable, even when the
    // period is not the last one and the result is empty.
    if (kodZdObd.trimmed().isEmpty()) kodZdObd = QString(platce);
    const int m = obdobiDPH % 100;
    // Only December of a monthly payer or the fourth quarter of a quarterly one returns the code:
    // 202612 with M does, 202604 with M does not.
    const bool posledni = (m == 12 && platce == u'M') || (m == 4 && platce == u'Q');
    return posledni ? kodZdObd : QString();
}

VychoziObdobi VychoziObdobiDPH(const QDate& dnes, int rokDPH, QChar platce)
{
    int m = dnes.month();
    int y = dnes.year();
    // The period offered is the month before today, kept within the accounting year: a later today
    // gives its December, an earlier one its January. In January of the same year the month stays
    // January, as the previous one belongs to another year.
    if (y > rokDPH) {
        m = 12;
        y = rokDPH;
    } else {
        if (m > 1) --m;
        if (y < rokDPH) {
            m = 1;
            y = rokDPH;
        }
    }
    VychoziObdobi v;
    v.datDPH1 = QDate(y, m, 1);
    v.datDPH2 = v.datDPH1.addMonths(1).addDays(-1);
    // Months 4 to 6 become quarter 2, so April 2026 gives 202604 for a monthly payer and 202602
    // for a quarterly one.
    if (platce == u'Q') m = (m + 2) / 3;
    v.obdobiDPH = y * 100 + m;
    return v;
}

std::optional<int> PlatneObdobi(const QString& text, QChar platce)
{
    const QString t = text.trimmed();
    static const QRegularExpression sest(QStringLiteral("^\\d{6}$"));
    if (!sest.match(t).hasMatch()) return std::nullopt;
    const int kod = t.toInt();
    const int rok = kod / 100, cast = kod % 100;
    if (rok < 1993 || rok > 2099) return std::nullopt;
    // The same digits may suit one payer only: 202605 is May for a monthly payer and is refused
    // for a quarterly one.
    if (cast < 1 || cast > (platce == u'Q' ? 4 : 12)) return std::nullopt;
    return kod;
}

QDate PrvniDenObdobi(int obdobiDPH, QChar platce)
{
    int m = obdobiDPH % 100;
    // Quarter 3 starts in month 7, so 202603 means 1 July 2026 for a quarterly payer and 1 March
    // for a monthly one. The code is expected to have passed PlatneObdobi.
    if (platce == u'Q') m = (m - 1) * 3 + 1;
    return QDate(obdobiDPH / 100, m, 1);
}

QList<int> ObdobiKHPriznani(int obdobiDPH, QChar platce, QChar druhKH)
{
    const int rok = obdobiDPH / 100, m = obdobiDPH % 100;
    const bool ctvrtletni = platce == u'Q', khCtvrtletni = druhKH == u'Q';
    // A quarterly return with monthly statements covers three of them: 202602 gives 202604, 202605
    // and 202606. The other way round, the month 202605 belongs to the quarterly statement 202602.
    if (ctvrtletni && !khCtvrtletni) return {rok * 100 + (m - 1) * 3 + 1, rok * 100 + (m - 1) * 3 + 2, rok * 100 + m * 3};
    if (!ctvrtletni && khCtvrtletni) return {rok * 100 + (m - 1) / 3 + 1};
    return {obdobiDPH};
}

Ulice RozdelUlici(const QString& ulice)
{
    // The number must follow a blank and end the text, and the greedy first part leaves it the
    // last one: "Nova 12/3a" gives "Nova", "12" and "3a". Text without such an ending is returned
    // whole as the street.
    static const QRegularExpression re(QStringLiteral("^(.*\\S)\\s+(\\d{1,6})(?:/(\\d{1,3}[A-Za-z]?))?$"));
    static const QRegularExpression lomitko(QStringLiteral("\\s*/\\s*"));
    // Blanks around the slash are dropped first, so "12 / 3" is read like "12/3".
    const QString t = ulice.simplified().replace(lomitko, QStringLiteral("/"));
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch()) return {t, {}, {}};
    return {m.captured(1), m.captured(2), m.captured(3)};
}

SazbyObdobi SazbyProObdobi(int obdobiDPH, QChar platce)
{
    // The rates valid on the first day hold for the whole period.
    const QDate d = PrvniDenObdobi(obdobiDPH, platce);
    // The shared routines name the basic rate first; the return keeps the
    // reduced rate as the first class.
    return {Currency::fromDouble(VratSazbuDPH2(d)), Currency::fromDouble(VratSazbuDPH1(d)),
            Currency::fromDouble(VratSazbuDPH3(d))};
}

QString CistyTelefon(const QString& telefon)
{
    QString t = telefon;
    // Blanks go first, so the prefix is recognised even when written with gaps; other country
    // prefixes stay.
    t.remove(QLatin1Char(' '));
    if (t.startsWith(QLatin1String("+420"))) t.remove(0, 4);
    return t;
}

} // namespace dph

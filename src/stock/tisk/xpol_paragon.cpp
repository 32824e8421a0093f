// Excise of a line and the text rows of the receipt printer.
#include "stock/tisk/xpol_p.h"
#include "documents/pravidladph.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"

namespace stock::xpol {

// Works out one line's excise and turns one line into the text rows of a receipt, keeping no state
// between calls. The group code picks the excise formula: the quantity is rounded first, and the
// amount is computed from that rounded quantity and rounded last. The receipt text starts with the
// main rows in the configured layout, then gains rows for tyre labels, fees, discount and product
// marking as the settings ask. Rates, decimal places and switches come from the global TS001 and
// Volby records.
SpotrebniDan spotrebniDan(const QString& stat2, Currency mnoz, Currency objem, Currency vaha, Currency koefSD,
                          Currency koefMJ)
{
    const QString s = stat2.trimmed().toUpper();
    SpotrebniDan d;
    d.skupina = true;
    if (s == QLatin1String("BEN")) {
        d.mnSD = Zaokrouhli(-3, mnoz * objem);
        d.kcSD = d.mnSD * koefSD;
    } else if (s == QLatin1String("PIV")) {
        // The product is divided by a hundred before it is rounded: 50 pieces of volume 0.5 give
        // 25, so mnSD is 0.25.
        d.mnSD = Zaokrouhli(-3, mnoz * objem / Currency::fromInt(100));
        d.kcSD = d.mnSD * koefSD;
    } else if (s == QLatin1String("CIG")) {
        // Per piece: the percentage of the pack price plus the fixed part, at
        // least the minimum; a pack without its piece count holds twenty.
        d.mnSD = Zaokrouhli(-4, mnoz * objem);
        const Currency kusu = koefMJ.isZero() ? Currency::fromInt(20) : koefMJ;
        // With koefSD 120, SazbaSDC2 30 and 20 pieces the first part is 120 * 30 / 2000 = 1.8.
        Currency t = koefSD * TS001.SazbaSDC2 / (kusu * Currency::fromInt(100)) + TS001.SazbaSDC1;
        if (TS001.SazbaSDC3 > t) t = TS001.SazbaSDC3;
        d.kcSD = d.mnSD * t;
    } else if (s == QLatin1String("DOU")) {
        d.mnSD = Zaokrouhli(-4, mnoz * objem);
        d.kcSD = d.mnSD * TS001.SazbaSDD;
    } else if (s == QLatin1String("TAB")) {
        d.mnSD = Zaokrouhli(-4, mnoz * vaha);
        d.kcSD = d.mnSD * koefSD;
    } else if (s == QLatin1String("LIH")) {
        // In this group and the next koefSD is not a rate: it converts the quantity, and the rate
        // comes from TS001.
        d.mnSD = Zaokrouhli(-3, mnoz * koefSD);
        d.kcSD = d.mnSD * TS001.SazbaSDL;
    } else if (s == QLatin1String("VIN")) {
        d.mnSD = Zaokrouhli(-3, mnoz * koefSD);
        d.kcSD = d.mnSD * TS001.SazbaSDV;
    } else {
        // A fresh result is returned instead of d, whose skupina is already true.
        return {};
    }
    d.kcSD = Zaokrouhli(-2, d.kcSD);
    return d;
}

QString vlevo(const QString& text, int n) { return text.leftJustified(n, QLatin1Char(' '), true); }

// Pads on the left but does not cut, so a number longer than its column widens the row and shifts
// what follows.
QString cislem(Currency c, int sirka, int desetin)
{
    return c.toString(desetin).rightJustified(sirka, QLatin1Char(' '));
}

QString strucne(Currency c)
{
    QString t = c.toString(4);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    // The decimal point ends the loop above, so zeros of the whole part survive: 100.0000 becomes
    // "100." and then "100", while 2.5000 becomes "2,5".
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

// The line's own rows in the layout TiskPolPar chooses.
QStringList hlavniRadky(const RadekParagonu& r)
{
    const int dm = TS001.PocDmMnoz, dc = TS001.PocDmPCena;
    const Currency castka = doklad::ZakladRadku(r.mnoz, r.pcenaD, QString()).value_or(Currency());
    switch (TS001.TiskPolPar) {
    case 3:   // narrow paper
        // The second row's widths 6 + 7 + 8 + 8 + 3 add up to the same 32 characters as the first.
        return {vlevo(r.nazev + QLatin1Char(' ') + r.popis, 32),
                QStringLiteral("      ") + cislem(r.mnoz, 7, dm) + cislem(r.pcenaD, 8, dc) + cislem(castka, 8, 2) +
                    cislem(r.sazba, 3, 0)};
    case 2:   // three rows
        return {vlevo(r.cislo, 15) + QLatin1Char(' ') + vlevo(r.nazev, 15), vlevo(r.popis, 40),
                cislem(r.mnoz, 10, dm) + QLatin1Char(' ') + vlevo(r.mj, 3) + cislem(r.pcenaD, 10, dc) +
                    cislem(castka, 10, 2) + cislem(r.sazba, 5, 0) + QLatin1Char('%')};
    default:
        // The number column stays twelve wide even when blank, so 12 + 7 + 9 + 9 + 3 still makes
        // 40.
        return {vlevo(r.nazev + QLatin1Char(' ') + r.popis, 40),
                vlevo(Volby.ParagonBezCislaASlevy ? QString() : r.cislo, 12) + cislem(r.mnoz, 7, dm) +
                    cislem(r.pcenaD, 9, dc) + cislem(castka, 9, 2) + cislem(r.sazba, 3, 0)};
    }
}

} // namespace

QStringList textyParagonu(const RadekParagonu& r)
{
    QStringList out = hlavniRadky(r);
    // The first class also tells whether there are any: Plnic::radek fills all four or none.
    if (Volby.StitekPneuZInfo8 && !r.tridy[0].isEmpty()) {
        out << QStringLiteral("Tř.úspory paliva: ") + r.tridy[0] + QStringLiteral("  Tř.přilnavosti: ") + r.tridy[1];
        out << QStringLiteral("Úroveň hluku: ") + r.tridy[2] + QStringLiteral("  ") + r.tridy[3] + QStringLiteral("dB");
    }
    if (r.pneuRecyklace)
        out << QStringLiteral("Recyklační příspěvek 3,15 Kč/kg: ") +
                   strucne(Zaokrouhli(-2, r.vaha * r.mnoz * TS001.SazbaRPneuKg)).replace(QLatin1Char(','), QLatin1Char('.'));
    if (r.proc > Currency() && !Volby.ParagonBezCislaASlevy)
        out << QStringLiteral("sleva") + cislem(r.proc, 3, 0) + QStringLiteral("% puv.cena:") + cislem(r.pcenaPD, 9, 2) +
                   QStringLiteral(" ***");
    if (TS001.ZpusRecPri == 3 || TS001.ZpusRecPri == 4) {
        if (r.recPri > Currency())
            out << QStringLiteral("-- Rec.přísp. Kč/ks bez DPH: ") + cislem(r.recPri, 8, 2) + QStringLiteral(" --");
        if (r.autPri > Currency())
            out << QStringLiteral("-- Aut.přísp. Kč/ks bez DPH: ") + cislem(r.autPri, 8, 2) + QStringLiteral(" --");
    }
    if (TS001.TiskOznaceni == 11) {
        out << QStringLiteral("Identifikační kód výrobku: ") + r.oznaceni;
        for (const QString& n : r.nazevStat)
            if (!n.isEmpty()) out << QStringLiteral("    ") + n;
    }
    return out;
}

} // namespace stock::xpol

/*
 * Turns the trial balance and the chart of accounts into the year's result, the income tax and the
 * rows of the closing vouchers. VypocetVysledku nets the expense and revenue accounts and gathers
 * them by account in u274. SectiZakladDane and then VypoctiDan carry the tax record on, in that
 * order, because the second starts from the base the first writes. VypocetZaverky runs
 * VypocetVysledku itself and builds its steps one on another, so u282 to u285 must be filled in
 * sequence.
 */
#include "accounting/uzaverky/vysledek.h"
#include <algorithm>

namespace uzaverky {

namespace {

// Whole thousands, the rest cut off toward zero (1 234 999,99 → 1 234 000; −1 500 → −1 000).
constexpr Rounding kNaTisice{Rounding::Mode::Cut, Currency::Scale * 1000};

Currency nulaKdyzZaporna(Currency c) { return c > Currency() ? c : Currency(); }

// One pair of turnovers netted to the side that is larger.
void vysledekDvojice(Currency md, Currency dal, Currency& vyslMD, Currency& vyslDAL)
{
    // Equal sides leave both results at zero. A negative turnover crosses over: md −50 against dal
    // 0 gives vyslDAL 50, so an expense account with a credit surplus counts as a profit.
    vyslMD = dal < md ? md - dal : Currency();
    vyslDAL = md < dal ? dal - md : Currency();
}

// The tax of a rounded base: none for a base not above zero (a loss pays no tax).
Currency danZeZakladu(Currency zaklad, Currency sazba)
{
    if (zaklad <= Currency()) return {};
    // The rate is a percentage held in Currency's scaled raw units, so the divisor removes both
    // the hundred and the scale: 1 234 000 at 21 gives 259 140.
    const std::optional<Currency> d = Currency::checkedMulDiv(zaklad, sazba.raw(), 100 * Currency::Scale, rounding::Crowns);
    return d ? *d : Currency();
}

bool jeNula(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // Empty text and text that is no number count as zero too, so ParametryPodle keeps its default
    // for them.
    return !ok || n == 0;
}

// The netted results of r go into the turnover columns of cil; the result columns of cil are left
// untouched and need VypoctiVysledekRadku if they are wanted.
void pricti(RadekVysledku& cil, const RadekVysledku& r)
{
    cil.obratProvMD += r.vyslProvMD;
    cil.obratProvDAL += r.vyslProvDAL;
    cil.obratFinMD += r.vyslFinMD;
    cil.obratFinDAL += r.vyslFinDAL;
    cil.obratMimMD += r.vyslMimMD;
    cil.obratMimDAL += r.vyslMimDAL;
    cil.obratDPMD += r.vyslDPMD;
    cil.obratMD += r.vyslMD;
    cil.obratDAL += r.vyslDAL;
}

} // namespace

int TypVysledku(int ztyp, int rok)
{
    if (rok > 2015) {
        if (ztyp == 3 || ztyp == 5) return 1;
        if (ztyp == 4 || ztyp == 6) return 2;
    }
    return ztyp;
}

void VypoctiVysledekRadku(RadekVysledku& r)
{
    vysledekDvojice(r.obratProvMD, r.obratProvDAL, r.vyslProvMD, r.vyslProvDAL);
    vysledekDvojice(r.obratFinMD, r.obratFinDAL, r.vyslFinMD, r.vyslFinDAL);
    vysledekDvojice(r.obratMimMD, r.obratMimDAL, r.vyslMimMD, r.vyslMimDAL);
    r.vyslDPMD = r.obratDPMD;
    // The tax counts among the debits: operating DAL 500, financial MD 120 and tax 80 give vyslDAL
    // 300 and vyslMD 0.
    const Currency d = r.vyslProvDAL + r.vyslFinDAL + r.vyslMimDAL;
    const Currency m = r.vyslProvMD + r.vyslFinMD + r.vyslMimMD + r.vyslDPMD;
    r.vyslDAL = d > m ? d - m : Currency();
    r.vyslMD = m > d ? m - d : Currency();
}

Currency VychoziSazbaDane(Currency sazbaFirmy, int rok)
{
    if (!sazbaFirmy.isZero()) return sazbaFirmy;
    return Currency::fromInt(rok >= 2024 ? 21 : 19);
}

std::optional<Currency> CtiSazbu(const QString& text)
{
    const std::optional<Currency> s = Currency::parse(text);
    if (!s || *s < Currency() || *s > Currency::fromInt(100)) return std::nullopt;
    return s;
}

std::optional<Currency> CtiCastku(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return Currency();
    const std::optional<Currency> c = Currency::parse(t);
    if (!c || *c > Currency::fromInt(kMaxUpravy) || *c < Currency::fromInt(-kMaxUpravy)) return std::nullopt;
    return c;
}

ParametryVysledku ParametryPodle(int rok, const QString& tridaN, const QString& tridaV, const QString& ucetZZ)
{
    ParametryVysledku p;
    p.rok = rok;
    if (!jeNula(tridaN)) p.tridaN = tridaN.trimmed();
    if (!jeNula(tridaV)) p.tridaV = tridaV.trimmed();
    if (!jeNula(ucetZZ)) p.ucetZZ = ucetZZ.trimmed();
    return p;
}

Vysledek VypocetVysledku(const std::vector<RadekPredvahy>& u053, const Osnova& osnova, const ParametryVysledku& p)
{
    Vysledek v;
    for (const RadekPredvahy& r : u053)
        if (r.typ < 6) v.u271.push_back(r);
    for (const RadekPredvahy& r : v.u271) {
        if (r.trida != p.tridaN && r.trida != p.tridaV) continue;
        // An account absent from the chart yields a default UcetOsnovy: type 0, which below counts
        // as an operating expense, and no tax effect.
        const UcetOsnovy u = osnova.value(r.ucet);
        const int t = TypVysledku(u.ztyp, p.rok);
        // Expenses are taken as debit less credit, revenues the other way round;
        // VypoctiVysledekRadku moves a negative amount to the other side. A type 4 account in 2020
        // with DAL 900 and MD 100 is read as type 2 and gives vyslProvDAL 800.
        const Currency d = r.obratMD - r.obratDAL, c = r.obratDAL - r.obratMD;
        RadekVysledku x;
        x.ucetR = p.ucetZZ;
        x.ucet = r.ucet;
        x.nazev = r.nazev;
        x.dan = u.dan;
        if (t < 2) x.obratProvMD = d;
        if (t == 2) x.obratProvDAL = c;
        if (t == 3) x.obratFinMD = d;
        if (t == 4) x.obratFinDAL = c;
        if (t == 5) x.obratMimMD = d;
        if (t == 6) x.obratMimDAL = c;
        if (t == 7) x.obratDPMD = d;
        VypoctiVysledekRadku(x);
        v.u272.push_back(x);
    }
    v.u273.ucetR = p.ucetZZ;
    for (const RadekVysledku& r : v.u272) {
        pricti(v.u273, r);
        v.vyslCelk += r.vyslDAL - r.vyslMD;
        auto it = std::find_if(v.u274.begin(), v.u274.end(), [&](const RadekDane& d) { return d.ucet == r.ucet; });
        if (it == v.u274.end()) {
            RadekDane n;
            n.ucet = r.ucet;
            n.nazev = osnova.value(r.ucet).nazev;
            v.u274.push_back(n);
            // Adding to the vector can invalidate the iterator, so it is taken again.
            it = v.u274.end() - 1;
        }
        // A row has at most one turnover column filled, so its extraordinary part is either the
        // whole result or nothing, and the difference is what belongs to ordinary activity.
        const Currency bcMD = r.vyslMD - r.vyslMimMD, bcDAL = r.vyslDAL - r.vyslMimDAL;
        it->uctBCMD += bcMD;
        it->uctBCDAL += bcDAL;
        it->uctMCMD += r.vyslMimMD;
        it->uctMCDAL += r.vyslMimDAL;
        if (r.dan) {
            it->danBCMD += bcMD;
            it->danBCDAL += bcDAL;
            it->danMCMD += r.vyslMimMD;
            it->danMCDAL += r.vyslMimDAL;
        }
    }
    return v;
}

void SectiZakladDane(const std::vector<RadekDane>& u274, VypocetDane& d)
{
    // Cleared first, so that a repeated call after a tax-effective amount has changed does not add
    // to the old base.
    d.vypZDBC = {};
    d.vypZDMC = {};
    for (const RadekDane& r : u274) {
        d.vypZDBC += r.danBCDAL - r.danBCMD;
        d.vypZDMC += r.danMCDAL - r.danMCMD;
    }
}

void VypoctiDan(VypocetDane& d, int rok)
{
    d.uprZDCelkBC = d.vypZDBC;
    for (const Currency& u : d.upravaKBC) d.uprZDCelkBC += u;
    d.uprZDBC = d.uprZDCelkBC.rounded(kNaTisice);
    if (rok < 2016) {
        d.uprZDCelkMC = d.vypZDMC;
        for (const Currency& u : d.upravaKMC) d.uprZDCelkMC += u;
    } else {
        d.uprZDCelkMC = {};
    }
    d.uprZDMC = d.uprZDCelkMC.rounded(kNaTisice);
    d.danZPrijmuBC = danZeZakladu(d.uprZDBC, d.sazbaDP);
    d.danZPrijmuMC = danZeZakladu(d.uprZDMC, d.sazbaDP);
    d.danZaPrijmuBC = (d.danZPrijmuBC - d.upravaDanBC).rounded(rounding::Crowns);
    // From 2016 the extraordinary credit has to be ignored along with the base, or it would turn
    // the zero tax into a negative amount.
    d.danZaPrijmuMC = rok < 2016 ? (d.danZPrijmuMC - d.upravaDanMC).rounded(rounding::Crowns) : Currency();
    d.danZaPrijmu = d.danZaPrijmuBC + d.danZaPrijmuMC;
}

Zaverka VypocetZaverky(const std::vector<RadekPredvahy>& u053, const Osnova& osnova, const ParametryZaverky& p)
{
    Zaverka z;
    z.vysledek = VypocetVysledku(u053, osnova, p.vysledek);
    const Vysledek& v = z.vysledek;
    const QString& ucetZZ = p.vysledek.ucetZZ;
    const int rok = p.vysledek.rok;
    const Currency zisk = v.vyslCelk;

    // step 2: every account closed against the profit-and-loss account, the result onto the closing account
    z.u282 = v.u272;
    for (const RadekVysledku& r : v.u272) pricti(z.souhrn, r);
    RadekVysledku hv;
    hv.ucetR = ucetZZ;
    hv.ucet = p.ucetKR;
    hv.nazev = osnova.value(p.ucetKR).nazev;
    hv.obratFinMD = zisk > Currency() ? zisk : Currency();
    hv.obratFinDAL = zisk > Currency() ? Currency() : -zisk;
    hv.obratDPMD = z.souhrn.obratDPMD;
    VypoctiVysledekRadku(hv);
    z.u282.push_back(hv);
    int radek = 0;
    // ucetR stands in ucetM for expenses and revenues alike, so a revenue posts a negative amount
    // instead of swapping the accounts. For 2024 the lines go to voucher 20249001 in period
    // 202491.
    for (const RadekVysledku& r : z.u282)
        z.u061.push_back({DokladUzaverky(rok, 1), ++radek, ObdobiUzaverky(rok, 1), r.ucetR, r.ucet,
                          QStringLiteral("Převod HV na účet 702"), r.vyslMD - r.vyslDAL});

    // step 3: the balance-sheet accounts closed against the closing account
    for (const RadekPredvahy& r : v.u271) {
        if (r.trida == p.vysledek.tridaN || r.trida == p.vysledek.tridaV) continue;
        // The closing balance with credit positive: opening MD 500 with turnovers MD 200 and DAL
        // 300 gives −400, which is written as md 400.
        const Currency b = (r.psDAL - r.psMD) + r.obratDAL - r.obratMD;
        if (b.isZero()) continue;
        z.u283.push_back({p.ucetKR, r.ucet, r.nazev, b > Currency() ? Currency() : -b, nulaKdyzZaporna(b)});
    }
    // Added even for a zero result. The loops below recognise this row by its account ucetZZ, one
    // to leave it out, the other to move it to ucetHVVR.
    z.u283.push_back({p.ucetKR, ucetZZ, osnova.value(ucetZZ).nazev, zisk > Currency() ? Currency() : -zisk,
                      nulaKdyzZaporna(zisk)});
    // The result's row stays in the step (it opens the next year on the account
    // awaiting approval) but is not posted again: voucher 9001 already carried
    // it from the profit-and-loss account onto the closing account, and a
    // second line would leave both with the result after the books are closed.
    radek = 0;
    for (const RadekZustatku& r : z.u283)
        if (r.ucet != ucetZZ)
            z.u061.push_back({DokladUzaverky(rok, 2), ++radek, ObdobiUzaverky(rok, 2), r.ucetR, r.ucet,
                              QStringLiteral("Uzavření účetních knih"), r.md - r.dal});

    // step 4: the next year opened against the opening account, the result awaiting approval
    for (const RadekZustatku& r : z.u283)
        z.u284.push_back({r.ucet == ucetZZ ? p.ucetHVVR : r.ucet, p.ucetPR, r.nazev, r.md, r.dal});
    radek = 0;
    for (const RadekZustatku& r : z.u284) {
        // Rows of accounts beginning with 431 swap the two sides and negate the amount, which
        // posts the same thing with the sign turned: a profit of 300 reads as 300 with ucetPR in
        // ucetM, not as −300. The prefix is fixed and does not follow ucetHVVR.
        const bool vysledkovy = r.ucetR.left(3) == QLatin1String("431");
        z.u061.push_back({DokladUzaverky(rok, 3), ++radek, ObdobiUzaverky(rok, 3), vysledkovy ? r.ucet : r.ucetR,
                          vysledkovy ? r.ucetR : r.ucet, QStringLiteral("Otevření účetních knih"),
                          vysledkovy ? r.dal - r.md : r.md - r.dal});
    }

    // step 5: one opening balance per account of the next year
    for (const RadekZustatku& r : z.u284) z.u285.push_back({QString(), r.ucetR, r.nazev, r.md, r.dal});
    return z;
}

} // namespace uzaverky

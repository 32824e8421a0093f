/*
 * Turns the ledger sums of one employee into a row of hours and amounts, and finished records into
 * the fixed-width lines of the two survey files. SpoctiRadek sorts the sums by kind of employment,
 * converts absence days to hours and lets opravy reconcile them with the funds; MaZaznam then
 * decides whether a row is worth a record. RadekMI and RadekMP build their lines through
 * Sestavovac, which keeps the first number that does not fit as the error. ZapisSoubor encodes the
 * lines and writes them. The functions share no changing state; the database side calls them with
 * data it has read.
 */
#include "payroll/statistikaispv.h"
#include <QRegularExpression>
#include <algorithm>
#include "platform/codepage.h"
#include "platform/safefile.h"
#include "shared/text/dates.h"

namespace StatistikaIspv {

namespace {

QString Tsi(const char* t) { return QString::fromUtf8(t); }

const Currency kNula;

Currency kMin(Currency a, Currency b) { return a < b ? a : b; }
Currency kMax(Currency a, Currency b) { return a > b ? a : b; }

// The survey's code list of occupations replaced some codes of the older list
// the personnel records may still carry.
const std::pair<const char*, const char*> kNoveKody[] = {
    {"12105", "11201"}, {"12224", "13212"}, {"31151", "31223"}, {"31159", "31154"}, {"34332", "33132"},
    {"34333", "33133"}, {"34351", "33138"}, {"41159", "41200"}, {"41312", "43210"}, {"71221", "71121"},
    {"72122", "72121"}, {"72141", "72140"}, {"72351", "72335"}, {"72465", "74131"}, {"74228", "75220"},
    {"81621", "81822"}, {"82237", "81221"}, {"82819", "82110"}, {"83243", "83321"}, {"83333", "83431"},
    {"83341", "83441"}, {"91329", "91129"}, {"91521", "54141"},
};

// The employment kinds that are no employment: the members of statutory
// bodies, the agreements on work performance and on work activity.
enum class Druh { Pomer, Statutar, Dpp, Dpc };
// The comparison is of text, so "612" lies between "600" and "700" and is an agreement on work
// activity. An empty or unlisted code counts as an ordinary employment.
Druh druhPomeru(const QString& dr)
{
    const QString d = dr.trimmed();
    if (d == QLatin1String("905")) return Druh::Statutar;
    if (d == QLatin1String("708")) return Druh::Dpp;
    if (d >= QLatin1String("600") && d < QLatin1String("700")) return Druh::Dpc;
    return Druh::Pomer;
}

// The corrections that keep the parts of the fund and of the absence within
// their wholes (T: the hours worked without overtime with the absence).
void opravy(Radek& r)
{
    // Without sick hours there can be no sickness compensation.
    if (r.absNemoc == kNula) r.nahrNemZ = kNula;
    // An absence longer than the agreed fund is cut to what the worked hours leave of it: fund
    // 160, worked 40, absence 200 gives 120. It never drops below zero.
    for (Currency* a : {&r.absCelk, &r.absNemoc, &r.absNemZ})
        if (*a > r.fondSje) *a = kMax(kNula, r.fondSje - r.odpracD);
    // Captures the row by reference and is evaluated anew at each call, because the steps below
    // change the absence between calls. For the agreements it yields 0, so both of their funds end
    // at 0.
    auto T = [&r] { return r.odpracD - r.prescas + r.absCelk; };
    r.fondSje = kMin(r.fondSje, T());
    r.fondSta = kMax(r.fondSta, T());
    r.fondSta = kMin(r.fondSta, r.fondSje);
    // The excess is taken from the absence first: fund 160, worked 100 and absence 70 make 170, so
    // the absence becomes 60. When the worked hours alone exceed the fund, say 168 with no
    // absence, there is nothing to cut and the fund rises to 168.
    if (T() > r.fondSta) {
        r.absCelk = kMax(kNula, r.absCelk - (T() - r.fondSta));
        if (T() > r.fondSta) r.fondSta = T();
    }
    r.absNemZ = kMin(r.absNemZ, r.absNemoc);
    // the sickness is what of the whole absence the paid absence leaves
    if (r.absNemoc + r.absPlac > r.absCelk) r.absNemoc = kMax(kNula, r.absCelk - r.absPlac);
    // Repeated because the line above may have lowered the sickness: whole absence 60, paid 20,
    // sickness 50 leaves 40, and a part of 45 must follow down to 40.
    r.absNemZ = kMin(r.absNemZ, r.absNemoc);
}

// A number right-aligned in `sirka` characters with `des` decimals; empty
// when it does not fit.
QString cislo(Currency c, int sirka, int des)
{
    // The empty result is an unmistakable overflow signal, since a number that fits is padded to
    // the full width. Cutting digits instead would pass on a wrong amount.
    const QString t = c.toString(des);
    return t.size() > sirka ? QString() : t.rightJustified(sirka, QLatin1Char(' '));
}
// Unlike a number, a text that is too long is cut without an error; the result has exactly `sirka`
// characters either way, which keeps the following fields in their columns.
QString text(const QString& t, int sirka) { return t.left(sirka).leftJustified(sirka, QLatin1Char(' ')); }

// Collects one line field by field. After an overflow `radek` is too short, but vysledek then
// hands out an empty line, so the misaligned one never leaves.
struct Sestavovac {
    QString radek, chyba, soubor;
    void t(const QString& s, int sirka) { radek += text(s, sirka); }
    void c(Currency h, int sirka, int des, const char* pole)
    {
        const QString s = cislo(h, sirka, des);
        // Only the first misfit is kept; later ones do not overwrite it.
        if (s.isEmpty() && chyba.isEmpty())
            chyba = Tsi("Hodnota %1 (%2) se nevejde do pole souboru %3 - soubor nelze vytvořit !")
                        .arg(h.toString(des), QLatin1String(pole), soubor);
        radek += s;
    }
    QString vysledek(QString* ch)
    {
        // Written on success too, so an old message in the caller's variable is cleared. A null
        // pointer is accepted.
        if (ch) *ch = chyba;
        return chyba.isEmpty() ? radek : QString();
    }
};

}   // namespace

Obdobi VychoziObdobi(int mes, int rok)
{
    // A quarter is offered from its last month on: March to May give the first, January and
    // February the fourth of the year before.
    if (mes <= 2) return {4, rok - 1};
    if (mes <= 5) return {1, rok};
    if (mes <= 8) return {2, rok};
    if (mes <= 11) return {3, rok};
    return {4, rok};
}

// Returns the reason for a refusal, empty on success. `obdobi` is set only when both texts pass,
// so a refused entry leaves the former quarter in place. Years before 1993 are refused as well.
QString PrectiObdobi(const QString& ctvrtleti, const QString& rok, Obdobi& obdobi)
{
    static const QRegularExpression kCtvrt(QStringLiteral("^[1-4]$")), kRok(QStringLiteral("^[0-9]{4}$"));
    if (!kCtvrt.match(ctvrtleti.trimmed()).hasMatch()) return Tsi("Chybně zadané čtvrtletí (%1) - zadejte 1 až 4 !").arg(ctvrtleti.trimmed());
    if (!kRok.match(rok.trimmed()).hasMatch() || rok.trimmed().toInt() < 1993)
        return Tsi("Chybně zadaný rok (%1) !").arg(rok.trimmed());
    obdobi = {ctvrtleti.trimmed().toInt(), rok.trimmed().toInt()};
    return {};
}

Rozsah RozsahCtvrtleti(const Obdobi& o)
{
    Rozsah r;
    // The second quarter of 2024 gives month 4, periods 202404 to 202406 and 91 days.
    const int m1 = (o.ctvrtleti - 1) * 3 + 1;
    r.obdobi1 = o.rok * 100 + m1;
    r.obdobi2 = o.rok * 100 + m1 + 2;
    r.datum1 = QDate(o.rok, m1, 1);
    // Going three months on and one day back finds the last day whatever the month's length, and
    // also across the year's end: October 1 leads to January 1 and so to December 31.
    r.datum2 = r.datum1.addMonths(3).addDays(-1);
    r.pocetDnu = int(r.datum1.daysTo(r.datum2)) + 1;
    r.dnyFondu = SpoctiDny(4, r.datum1, r.datum2);
    return r;
}

Radek SpoctiRadek(const Sumy& s, const QDate& datum1, const QDate& datum2)
{
    Radek r;
    r.cPracov = s.cPracov;
    // The end date is stored as the number yyyymmdd, March 15, 2024 as 20240315; it stays 0 when
    // there is no end date.
    if (s.datUkon.isValid()) r.konecEP = Currency::fromInt(s.datUkon.year() * 10000 + s.datUkon.month() * 100 + s.datUkon.day());
    // The employment is clipped to the range, so someone who joined or left within it gets a fund
    // only for the days employed. When the two do not meet, `od` lies after `doDne` and the days
    // are 0.
    const QDate od = s.datNast.isValid() && s.datNast > datum1 ? s.datNast : datum1;
    const QDate doDne = s.datUkon.isValid() && s.datUkon < datum2 ? s.datUkon : datum2;
    const int dny = od <= doDne ? SpoctiDny(4, od, doDne) : 0;
    // Standard fund at 8 hours a day, agreed fund at the employee's own daily hours: 65 days give
    // 520 and, at 4 hours, 260.
    r.fondSta = Currency::fromInt(8 * dny);
    r.fondSje = s.uvazek * int64_t(dny);
    switch (druhPomeru(s.drPracPom)) {
    // For the three kinds that are no employment the whole wage goes to the other personnel costs
    // and to the kind's own column; hours, absences and `fondUvazku` stay 0.
    case Druh::Statutar: r.oon = r.odmStat = s.mzda; break;
    case Druh::Dpp: r.oon = r.odmDPP = s.mzda, r.hodDPP = s.odpracHod10; break;
    case Druh::Dpc: r.oon = r.odmDPC = s.mzda, r.hodDPC = s.odpracHod10; break;
    case Druh::Pomer: {
        // Must be kept before opravy, which may lower `fondSje`.
        r.fondUvazku = r.fondSje;
        // Length of employment in years of 365 days, both end days counted, to two decimals: 730
        // days give 2.00.
        if (s.datNast.isValid())
            r.dobaZam = Currency::mulDiv(Currency::fromInt(s.datNast.daysTo(datum2) + 1), 1, 365, rounding::Hellers);
        // The hourly average stays 0 without worked hours, which also avoids a division by zero.
        if (s.odpracD > kNula) r.prumVyd = s.hrMzda / s.odpracD;
        r.evidDny = s.evidDny, r.odpracD = s.odpracD, r.prescas = s.prescas;
        // The ledger holds absences in days; times the daily hours they become hours, comparable
        // with the funds: 3 days at 8 hours are 24.
        r.absCelk = s.absCelk * s.uvazek, r.absNemoc = s.absNemoc * s.uvazek, r.absNemZ = s.absNemZ * s.uvazek;
        r.absPlac = s.absPlac * s.uvazek, r.absDovol = s.absDovol * s.uvazek;
        // The compensations have a column of their own and are taken out here; nactiSouhrn adds
        // them back for the gross wages.
        r.mzda = s.mzda - s.nahrady;
        r.pOprav = s.pOprav, r.pripPcas = s.pripPcas, r.nahrady = s.nahrady, r.nahrNemZ = s.nahrNemZ;
        const Currency p = s.priplat - s.pripPcas;
        r.priplat = p < kNula ? -p : p;
        break;
    }
    }
    // Runs last, as it needs the funds and the absences already in hours.
    opravy(r);
    return r;
}

bool MaZaznam(const Radek& r)
{
    // The agreements and statutory bodies fill none of these four values, so they never get a
    // record of their own.
    return r.odpracD > kNula || r.mzda > kNula || r.evidDny > kNula || r.absCelk > kNula;
}

QString KodZamestnani(const QString& zamest)
{
    // A listed old code is replaced, "12105" by "11201"; any other comes back trimmed but
    // otherwise unchanged.
    const QString k = zamest.trimmed();
    for (const auto& [stary, novy] : kNoveKody)
        if (k == QLatin1String(stary)) return QLatin1String(novy);
    return k;
}

QString Pohlavi(const QString& rodCis)
{
    bool ok = false;
    // Digits three and four hold the month, raised by 50 for women: "855512" has 55 and gives "Z".
    // A number too short or not numeric gives "M".
    const int m = rodCis.trimmed().mid(2, 2).toInt(&ok);
    return !ok || m <= 50 ? QStringLiteral("M") : QStringLiteral("Z");
}

bool Vyhovuje(const ZaznamMP& z, int filtr)
{
    // The trimming matters: nactiZaznamy stores a missing education as one blank, not as an empty
    // text.
    if (filtr == 1) return z.vzdelani.trimmed().isEmpty();
    if (filtr == 2) return z.czisco.trimmed().isEmpty() || z.czisco.trimmed() == QLatin1String("0");
    return true;
}

QString RadekMI(const SouhrnMI& s, QString* chyba)
{
    // The order of the calls is the layout of the line, and the widths add up to SirkaMI (274). A
    // field added, moved or resized shifts all that follow it.
    Sestavovac r;
    r.soubor = QStringLiteral("MI");
    r.t(s.ico, 8), r.t(s.nazev, 45), r.t(s.uliceCp, 37), r.t(s.misto, 30), r.t(s.psc, 5), r.t(s.lau1, 6);
    r.c(s.hrMzdyQ, 11, 0, "HRMZDYQ"), r.c(s.poneQ, 11, 0, "PONEQ"), r.c(s.odpracDQ, 8, 0, "ODPRACDQ");
    r.c(s.prescasQ, 8, 0, "PRESCASQ"), r.c(s.absCelkQ, 8, 0, "ABSCELKQ"), r.c(s.absPlacQ, 8, 0, "ABSPLACQ");
    r.c(s.pocFyzQ, 9, 2, "POCFYZQ"), r.c(s.pocPrepQ, 9, 2, "POCPREPQ"), r.c(s.oonQ, 11, 0, "OONQ");
    r.c(s.odmDpcQ, 11, 0, "ODMDPCQ"), r.c(s.hodDpcQ, 8, 0, "HODDPCQ"), r.c(s.odmDppQ, 11, 0, "ODMDPPQ");
    r.c(s.hodDppQ, 8, 0, "HODDPPQ"), r.c(s.odmStatQ, 11, 0, "ODMSTATQ"), r.c(s.odstupQ, 11, 0, "ODSTUPQ");
    return r.vysledek(chyba);
}

QString RadekMP(const ZaznamMP& z, QString* chyba)
{
    // As in RadekMI the calls are the layout; the widths add up to SirkaMP (479).
    Sestavovac r;
    r.soubor = QStringLiteral("MP");
    r.t(z.ico, 8), r.t(z.idZam, 10), r.t(z.rokNar, 4), r.t(z.pohlavi, 1), r.t(z.stObc, 2), r.t(z.vzdelani, 1);
    r.t(z.oborVzd, 30), r.t(z.invalD, 1), r.t(z.mistoVP, 6), r.t(z.czicse, 4), r.t(z.czisco, 5), r.t(z.nazPoz, 254);
    r.t(z.vedouci, 1), r.t(z.kontoPD, 1);
    r.c(z.dobaZam, 5, 2, "DobaZam"), r.c(z.evidDny, 3, 0, "EvidDny"), r.c(z.konecEP, 8, 0, "KonecEP");
    // The order of the entries is the order of the columns, hours with two decimals here and
    // amounts in whole crowns in the table below. The names serve only the error message.
    const std::pair<Currency, const char*> hodiny[] = {{z.fondSta, "FondSta"},   {z.fondSje, "FondSje"}, {z.odpracD, "OdpracD"},
                                                       {z.prescas, "Prescas"},   {z.absCelk, "AbsCelk"}, {z.absPlac, "AbsPlac"},
                                                       {z.absDovol, "AbsDovol"}, {z.absNemoc, "AbsNemoc"}, {z.absNemZ, "AbsNemZ"}};
    for (const auto& [h, n] : hodiny) r.c(h, 7, 2, n);
    const std::pair<Currency, const char*> kc[] = {{z.mzda, "Mzda"},         {z.poprav, "Poprav"},   {z.poneprav, "Poneprav"},
                                                   {z.pripPcas, "PripPcas"}, {z.priplat, "Priplat"}, {z.nahrady, "Nahrady"},
                                                   {z.nahrNemZ, "NahrNemZ"}, {z.pohotov, "Pohotov"}};
    for (const auto& [h, n] : kc) r.c(h, 8, 0, n);
    r.c(z.prumVyd, 8, 2, "PrumVyd");
    return r.vysledek(chyba);
}

bool ZapisSoubor(const QStringList& radky, const QString& cesta, QString* chyba)
{
    QString t;
    // The last line gets its CR LF too. Windows-1250 has one byte per character, so the widths
    // counted in characters hold in the file as well.
    for (const QString& r : radky) t += r + QStringLiteral("\r\n");
    QString e;
    // On success `chyba` is left as it was; on failure it may be null.
    if (safefile::writeReplace(codepage::encode(t, codepage::CP1250), cesta, &e)) return true;
    if (chyba) *chyba = Tsi("Soubor ") + cesta + Tsi(" nelze zapsat: ") + e;
    return false;
}

}   // namespace StatistikaIspv

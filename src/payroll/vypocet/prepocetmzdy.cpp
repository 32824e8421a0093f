/*
 * Computes one month's wage record from data read beforehand. Spocti checks the input, then works
 * on a copy: the rules of the column just left adjust dependent fields, and after them come the
 * panels, the gross wage, the insurance, the tax and the net wage, in this order because each
 * stage reads what the earlier ones wrote. Interim results travel in Pruchod, while labels, the
 * context and the year's earlier bases are members that live from one pass to the next. The record
 * is replaced only when the whole pass succeeds. A pass with an empty column name must come first,
 * since it alone loads those earlier bases.
 */
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/popisymezd.h"
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include "books/provadecukonu.h"
#include "payroll/vypocet/danmzdy.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/zakonnehodnoty.h"
#include "shared/journal/log.h"
#include "platform/programtime.h"

using mzdy::NahoruNaKoruny;
using mzdy::NahoruOdSetiny;
using mzdy::NahoruProcento;

namespace {

const Currency Nula;
Currency K(int64_t kc) { return Currency::fromInt(kc); }

// No single wage item of a month comes near a billion crowns: beyond it the
// figure is a typing error, and the products of such amounts could leave an
// amount's range.
const Currency MezCastkyMzdy = Currency::fromInt(1000000000);

// From 2025 the limit of an agreement to perform work is the decisive income
// of the sickness insurance act: the month is insured when its earnings reach
// it and taxed by withholding while they stay below it. Until 2024 it was the
// fixed 10 000, insured above it and withheld up to it.
constexpr int ObdobiRozhodnehoPrijmuDPP = 202501;

// For the same income and limit this and dohodaSrazkou are exact opposites. With a limit of 10
// 000, an income of exactly 10 000 is not insured in 202412 but is insured in 202501.
bool dohodaPojistena(int obdobi, Currency prijem, Currency limit)
{
    return obdobi >= ObdobiRozhodnehoPrijmuDPP ? prijem >= limit : prijem > limit;
}

bool dohodaSrazkou(int obdobi, Currency prijem, Currency limit)
{
    return obdobi >= ObdobiRozhodnehoPrijmuDPP ? prijem < limit : prijem <= limit;
}

// Ceiling to whole crowns of (a × pa + b × pb) / 100, exactly.
Currency nahoruDvaProcenta(Currency a, Currency pa, Currency b, Currency pb)
{
    // Both products are added before the single rounding. Rounded apart, 0.40 and 0.40 would make
    // 2 crowns; together they make 1.
    return Currency::mulAddDiv(a, pa.raw(), b, pb.raw(), Currency::Scale * 100, rounding::UpToCrowns);
}

// a × b / c to four decimals, halves away from zero; 0 for c = 0.
Currency nasobDel(Currency a, Currency b, Currency c)
{
    if (c.isZero()) return {};
    // The product is divided in one step, so no digits are lost between the multiplication and the
    // division; the scales of b and c cancel out.
    return Currency::mulDiv(a, b.raw(), c.raw());
}

// The minimum wage for `dny` days of a month of `dnu` days, exactly, less
// `castka`: rounded up to whole crowns.
Currency nahoruMinimumBez(Currency minMzda, Currency dny, int dnu, Currency castka)
{
    // Without days in the month there is no minimum, and the result is just the negated amount. In
    // general the result is negative when `castka` exceeds the minimum, so callers floor it or
    // test it. For 18 900, 10 days of 30 and 5 000 it is 6 300 - 5 000 = 1 300.
    if (dnu <= 0) return Nula - castka;
    return Currency::mulAddDiv(minMzda, dny.raw(), castka, -Currency::Scale * dnu, int64_t(dnu) * Currency::Scale,
                               rounding::UpToCrowns);
}

Currency maxNula(Currency c) { return c < Nula ? Nula : c; }

int cisloKodu(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The conversion to double serves display only; no computed amount passes through it.
QString n2(Currency c)
{
    return QLocale(QLocale::Czech).toString(double(c.raw()) / Currency::Scale, 'f', 2);
}
// Integer division drops the fraction: 12 345.67 is shown as 12345.
QString kc0(Currency c) { return QString::number(c.raw() / Currency::Scale); }

// The hours fields of the record: none may be negative.
struct PoleHodin {
    // The column name, from which the message gets the label the clerk knows.
    const char* jmeno;
    Currency ZaznamMzdy::*pole;
};
const PoleHodin poleHodin[] = {
    {"ODPRAC_HOD", &ZaznamMzdy::Odprac_Hod}, {"PRESC_HOD", &ZaznamMzdy::Presc_Hod},
    {"DOVOLHOD", &ZaznamMzdy::DovolHod},     {"DOVOLHODP", &ZaznamMzdy::DovolHodP},
    {"PREKHOD", &ZaznamMzdy::PrekHod},       {"NAHRHOD0", &ZaznamMzdy::NahrHod0},
    {"NAHRHOD1", &ZaznamMzdy::NahrHod1},     {"PRIPL1HOD", &ZaznamMzdy::Pripl1Hod},
    {"PRIPL2HOD", &ZaznamMzdy::Pripl2Hod},   {"PRIPL3HOD", &ZaznamMzdy::Pripl3Hod},
    {"PRIPL4HOD", &ZaznamMzdy::Pripl4Hod},   {"PRIPL5HOD", &ZaznamMzdy::Pripl5Hod},
    {"PRIPL6HOD", &ZaznamMzdy::Pripl6Hod},
};

} // namespace

// The state of a single pass. z is the working copy, d the data read beforehand. The sums are
// filled by hrubaMzda and the insurance codes by pojisteni, so a stage moved ahead of these would
// read the initial values.
struct VypocetMzdy::Pruchod {
    Pruchod(ZaznamMzdy& zaznam, const PodkladyMzdy& podklady) : z(zaznam), d(podklady) {}
    ZaznamMzdy& z;
    const PodkladyMzdy& d;
    int obdobi = 0, rok = 0, mes = 0;
    Currency podil;                       // worked share
    Currency souhrn, hruba, ostatni;      // wage sum, gross wage, other income
    int ZdrPod = 1, DuchPod = 1, ZdrUp = 0, DuchUp = 0;
    QDate datUkon;
    int duvodVyp = 0;
};

VypocetMzdy::VypocetMzdy(const TM001Rec& parametry, TDotazyUkonu& dotazy)
    : par_(parametry), h_(parametry), dotazy_(dotazy)
{
}

// Returns the message for the first bad input, or an empty string when the wage can be computed.
// Hours are tested before amounts.
QString VypocetMzdy::chybaVstupu() const
{
    for (const PoleHodin& p : poleHodin)
        if (zaznam.*p.pole < Nula)
            return QStringLiteral("Záporné hodiny v poli „%1“ (%2) nelze počítat - mzda zůstává beze změny !")
                .arg(PopisPoleMzdy(QLatin1String(p.jmeno)), n2(zaznam.*p.pole));
    QString chyba;
    auto castka = [&](const Currency& c, const char* s) {
        // The test for an empty text keeps the first message when several columns are out of
        // range. Both signs are limited, since corrections may be negative.
        if (chyba.isEmpty() && (c > MezCastkyMzdy || c < Nula - MezCastkyMzdy))
            chyba = QStringLiteral("Částka %1 v poli „%2“ je mimo rozsah mezd - mzda zůstává beze změny !")
                        .arg(n2(c), PopisPoleMzdy(QLatin1String(s)));
    };
#define M030_C(n, s) castka(zaznam.n, s);
#define M030_X(n, s)
    // The column list of M030 calls the check for each column of its first sort and expands to
    // nothing for the other two, so an amount column added to the list is checked too.
    M030_SLOUPCE(M030_C, M030_X, M030_X)
#undef M030_C
#undef M030_X
    auto kontextu = [&](const Currency& c, const char* s) { castka(c, s); };
    kontextu(kontext.mesMzda, "MesMzda");
    kontextu(kontext.HodSazba, "HodSazba");
    kontextu(kontext.HodSazbPres, "HodSazbPres");
    kontextu(kontext.PrumHodSazba, "PrumPP");
    kontextu(kontext.DetiSl, "DetiSleva");
    // Zero hours a day are allowed: divisions by them go through nasobDel, which gives 0.
    if (chyba.isEmpty() && (kontext.uvazek < Nula || kontext.uvazek > K(24)))
        chyba = QStringLiteral("Denní úvazek %1 hod nelze počítat - mzda zůstává beze změny !").arg(n2(kontext.uvazek));
    return chyba;
}

// Returns false, with a message shown and the record unchanged, when a needed value is missing or
// an input can't be computed.
bool VypocetMzdy::Spocti(const PodkladyMzdy& d, const QString& pole0)
{
    // The rules are looked up by upper-case column names, so the name is normalised first.
    const QString pole = pole0.trimmed().toUpper();
    const int obdobi = zaznam.Obdobi;

    // The statutory values of the record's own period, never another's.
    // Only the values a pass uses decide: the distraint amounts of an older
    // period may be missing without stopping its wages.
    static const QStringList potrebne = {"MinMzda", "MaxSoc", "MaxZdr", "VZStatPoj", "LimitNemPoj", "LimitDPP",
                                         "MaxHodDPP", "LimitSrazDane", "SazbaSrazDane", "HraniceSolDan",
                                         "MaxBonus", "SazbaRizPrace", "SZN1", "SZN2"};
    TM001Rec h = d.hodnoty;
    QStringList chybi = d.chybiHodnoty;
    chybi.removeIf([](const QString& n) { return !potrebne.contains(n); });
    if (!chybi.isEmpty()) {
        dotazy_.Oznameni(ZpravaChybejicichHodnot(obdobi, chybi));
        return false;
    }
    // A ceiling of zero would cut the social insurance base of each wage to nothing, so the pass
    // stops and logs the record.
    if (h.MaxSoc <= Nula) {
        ZapisLog(programtime::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                 + QStringLiteral(" zjištěno chybné nastavení M001.MaxSoc = ") + n2(h.MaxSoc) + QLatin1Char(' ')
                 + QString::number(zaznam.CPracov) + QLatin1Char(' ') + QString::number(obdobi));
        dotazy_.Oznameni(ZpravaChybejicichHodnot(obdobi, {QStringLiteral("MaxSoc")}));
        return false;
    }
    h.SazbaSocZam = h.SZN1 + h.SZD1 + h.SZZ1;
    h.SazbaSocFir = h.SZN2 + h.SZD2 + h.SZZ2;
    h.SZD1A = h.SZD1 - K(3);

    if (upravuje) {
        const QString chyba = chybaVstupu();
        if (!chyba.isEmpty()) {
            dotazy_.Oznameni(chyba);
            return false;
        }
    }

    // 1. the bases of the earlier months of the year
    if (pole.isEmpty()) {
        // Refreshed only when no column is named. The passes that follow the clerk's typing reuse
        // these sums, so they must follow a full pass of the same record.
        zpzN = zpsN = Nula;
        if (obdobi % 100 >= 2) {
            zpzN = d.drive.ZPZ;
            zpsN = d.drive.ZPS;
        }
    }
    h_ = h;
    // 3. a browsed record stays as it is
    if (!upravuje) return true;

    // The pass works on a copy: a database error half-way leaves the record whole.
    ZaznamMzdy z = zaznam;
    // The rules write to the context and the labels directly, not to copies. These four are saved
    // so that the catch can put them back beside the untouched record.
    const KontextMzdy k0 = kontext;
    const int oznameni0 = Oznameni;
    const QString varovani0 = varovaniZP;
    const PopiskyMzdy popisky0 = popisky;
    Pruchod p(z, d);
    p.obdobi = obdobi;
    p.rok = obdobi / 100;
    p.mes = obdobi % 100;
    try {
        // 4. fields summed from the wage entry are read-only
        popisky.jenProCteni.clear();
        // With "A" these columns come from the wage entry, and the rules marked "bez výkazu" are
        // skipped as well.
        if (h_.VypVyk == QLatin1String("A"))
            popisky.jenProCteni = QStringList{
                "ODPRACDNY", "ODPRAC_HOD", "ODPRACKC", "PRESCDNY", "PRESC_HOD", "PRESCKC", "VOLNEDNY", "NEPLACVOLNO",
                "ACKO", "NEDANPRIJMY", "DOVOLDNY", "DOVOLDNYP", "DOVOLKC", "SVATKYDNY", "SVATKYKC", "PREKDNY",
                "PREKHOD", "PREKKC", "NAHRDNY", "NAHRKC", "OSOBNI", "ODMENYKC", "ODMENYPR", "ODMENYMIM", "ODSTUPKC",
                "OSTP1", "OSTP2", "PRIPL1HOD", "PRIPL2HOD", "PRIPL3HOD", "PRIPL4HOD", "PRIPL5HOD", "PRIPL6HOD",
                "PRIPL7SAZ", "PRIPL7MN", "PRIPL8SAZ", "PRIPL8MN", "PRIPLSAZ", "PRIPL1KC", "PRIPL2KC", "PRIPL3KC",
                "PRIPL4KC", "PRIPL5KC", "PRIPL6KC", "PRIPL7KC", "PRIPL8KC", "PRIPLCKC", "PRIPL9KC"};
        // 5. the worked share
        p.podil = nasobDel(HodinyMesicniMzdy(z, kontext), K(1), kontext.uvazek * kontext.pocetDnuMM);
        // 6.–11.
        pravidlaPoli(p, pole);
        // The panels need just the fields the rules have set, so they can run before the gross
        // wage is known.
        panely(p);
        hrubaMzda(p);
        pojisteni(p);
        dan(p, pole);
        cistaMzda(p);
    } catch (...) {
        kontext = k0;
        Oznameni = oznameni0;
        varovaniZP = varovani0;
        popisky = popisky0;
        throw;
    }
    // The only place where the pass changes the record.
    zaznam = z;
    return true;
}

// The hourly rate used for compensations while no average exists. A monthly wage of 40 000 with 2
// 000 of personal evaluation and 168 hours gives 250; without a monthly wage it is the hourly
// rate, and the evaluation is not added.
Currency PravdepodobnyVydelek(Currency mesMzda, Currency osobni, Currency hodSazba, Currency fondHodin)
{
    if (mesMzda.isZero()) return hodSazba > Nula ? hodSazba : Nula;
    if (fondHodin <= Nula) return Nula;
    return mzdy::Zaokrouhli(nasobDel(mesMzda + osobni, K(1), fondHodin), 2);
}

// Under a monthly wage a holiday counts as worked: 152 hours and one holiday of 8 hours make 160.
// Both the worked share and the wage for the time worked rest on this.
Currency HodinyMesicniMzdy(const ZaznamMzdy& z, const KontextMzdy& k)
{
    return k.mesMzda.isZero() ? z.Odprac_Hod : z.Odprac_Hod + z.SvatkyDny * k.uvazek;
}

namespace {

// The personal evaluation of class "2" prorated by the days the monthly wage
// pays of `dny`.
void osobniZeDnu(ZaznamMzdy& z, int dny, const PodkladyMzdy& d)
{
    if (dny <= 0) return;
    // Only class "2" is prorated here. With an evaluation of 3 000, 20 days in the month, 17
    // worked and one holiday, the result is 18 / 20 of it, 2 700.
    if (!d.kmenNalezen || d.TridaISP != QLatin1String("2")) return;
    // the holidays are days the monthly wage pays, as the worked ones
    z.Osobni = mzdy::Zaokrouhli(nasobDel(z.OdpracDny + z.SvatkyDny, d.Osobni1, K(dny)), 0);
}

// What a rule of the field left works with.
struct PoleMzdy {
    const QString& pole;
    ZaznamMzdy& z;
    // The live members of the wage object, not copies: what a rule remembers here is seen by the
    // next pass.
    KontextMzdy& k;
    PopiskyMzdy& popisky;
    const TM001Rec& h;
    const PodkladyMzdy& d;
    TDotazyUkonu& dotazy;
    int rok, obdobi;
    Currency podil;
    bool zVykazu;
    Currency fondHodin() const { return k.uvazek * k.pocetDnuMM; }
    // For a wage of 42 000, 160 paid hours and a fund of 168 this is 40 000. A fund of zero gives
    // 0.
    Currency mesicniZaOdpracovane() const { return NahoruOdSetiny(nasobDel(HodinyMesicniMzdy(z, k), k.mesMzda, fondHodin())); }
    // rewards as hourly rates of the master row
    void odmenyZHodin(Currency hodiny)
    {
        // Class "2" has its evaluation prorated by days in osobniZeDnu, so hourly rates must not
        // overwrite it.
        if (d.TridaISP == QLatin1String("2")) return;
        if (d.Odmeny > Nula) z.OdmenyKc = NahoruOdSetiny(d.Odmeny * hodiny);
        if (d.Osobni1 > Nula && h.VypDochazky != 3) z.Osobni = NahoruOdSetiny(d.Osobni1 * hodiny);
    }
};

void odmenyZProcent(PoleMzdy& f)
{
    // Without a percentage, a reward typed as an amount stays. Otherwise 10 percent of a wage of
    // 30 000 gives 3 000.
    if (f.z.OdmenyPr.isZero()) return;
    f.z.OdmenyKc = NahoruOdSetiny(mzdy::Procento(f.z.OdpracKc, f.z.OdmenyPr));
    f.popisky.panel5Cerveny = true;
}

void odpracovaneDny(PoleMzdy& f)
{
    ZaznamMzdy& z = f.z;
    KontextMzdy& k = f.k;
    if (!k.mesMzda.isZero()) {
        // Hours and wage are derived again only when the days differ from those remembered.
        // Leaving the field unchanged therefore keeps hours the clerk has corrected by hand.
        if (z.OdpracDny != k.pocetOdpracDnu) {
            z.Odprac_Hod = z.OdpracDny * k.uvazek;
            z.OdpracKc = f.mesicniZaOdpracovane();
            k.pocetOdpracDnu = z.OdpracDny;
            k.pocetOdpracHod = z.Odprac_Hod;
            f.popisky.panel4Cerveny = true;
        }
        if (k.druhaSazba) osobniZeDnu(z, k.pocetDnuMM, f.d);
    }
    // Reached with a difference only by wages without a monthly amount, because the branch above
    // has just made both counts equal.
    if (!z.OdpracDny.isZero() && z.OdpracDny != k.pocetOdpracDnu) {
        z.Odprac_Hod = z.OdpracDny * k.uvazek;
        // An amount already present stays; the hourly rate fills only an empty one.
        if (z.OdpracKc.isZero()) z.OdpracKc = NahoruOdSetiny(z.Odprac_Hod * k.HodSazba);
        k.pocetOdpracDnu = z.OdpracDny;
        k.pocetOdpracHod = z.Odprac_Hod;
        f.popisky.panel4Cerveny = true;
    }
}

void odpracovaneHodiny(PoleMzdy& f)
{
    ZaznamMzdy& z = f.z;
    KontextMzdy& k = f.k;
    if (!k.mesMzda.isZero() || !k.HodSazba.isZero()) {
        z.OdpracKc = !k.mesMzda.isZero() ? f.mesicniZaOdpracovane() : NahoruOdSetiny(z.Odprac_Hod * k.HodSazba);
        odmenyZProcent(f);
        // The mark shows that the hours differ from those the last pass remembered, so it must be
        // set before the new count is stored.
        f.popisky.panel4Cerveny = z.Odprac_Hod != k.pocetOdpracHod;
        k.pocetOdpracHod = z.Odprac_Hod;
    }
    // The year's earlier hours count too: with a limit of 300, 290 before and 12 now bring up the
    // message. It only informs, and the computation goes on.
    if (k.DPP && f.d.drive.Odprac_Hod + z.Odprac_Hod > f.h.MaxHodDPP)
        f.dotazy.Oznameni(QStringLiteral("DOHODA O PROVEDENÍ PRÁCE přesáhla limit ") + kc0(f.h.MaxHodDPP)
                          + QStringLiteral(" hod\rod počátku roku !\r"
                                           "V tomto případě musíte zvolit jiný typ pracovního poměru !"));
    const PodkladyMzdy& m = f.d;
    // The worked share was computed before the rules from the hours as typed, so these supplements
    // already follow the new hours.
    if (cisloKodu(k.TypOrg) >= 2) {
        z.PriplZvlastni = m.MimPripl * f.podil;
        z.PriplOsobni = m.Osobni * f.podil;
        z.PriplVedeni = m.Vedeni * f.podil;
    }
    const QString prep = f.h.OdmPrep.trimmed();
    // "1" takes the monthly amounts of the master row by the worked share, "2" takes them as rates
    // per hour; any other value leaves the rewards as they are.
    if (prep == QLatin1String("1")) {
        if (m.Odmeny > Nula) z.OdmenyKc = m.Odmeny * f.podil;
        if (m.Osobni1 > Nula) z.Osobni = m.Osobni1 * f.podil;
    } else if (prep == QLatin1String("2")) {
        f.odmenyZHodin(z.Odprac_Hod);
    }
}

void prescasoveDny(PoleMzdy& f)
{
    // Hours are derived from the days only when none were entered, so typed hours win.
    if (f.z.Presc_Hod.isZero()) f.z.Presc_Hod = mzdy::Zaokrouhli(f.z.PrescDny * f.k.uvazek, 0);
    f.z.PrescKc = mzdy::Zaokrouhli(f.z.Presc_Hod * f.k.HodSazbPres, 0);
}

void prescasoveHodiny(PoleMzdy& f)
{
    f.z.PrescKc = mzdy::Zaokrouhli(f.z.Presc_Hod * f.k.HodSazbPres, 0);
    // Overtime earns the hourly rewards as well, so both kinds of hours go in.
    if (f.h.OdmPrep.trimmed() == QLatin1String("2")) f.odmenyZHodin(f.z.Odprac_Hod + f.z.Presc_Hod);
}

// A typed amount to the decimals of the parameter.
void zaokrouhliZadane(PoleMzdy& f)
{
    const int des = f.h.Zaok == 1 ? 1 : f.h.Zaok == 2 ? 2 : 0;
    ZaznamMzdy& z = f.z;
// The expansion compares each amount column with the name of the field left, so just that one is
// rounded.
#define M030_C(n, s) if (f.pole == QLatin1String(s)) z.n = mzdy::Zaokrouhli(z.n, des);
#define M030_X(n, s)
    M030_SLOUPCE(M030_C, M030_X, M030_X)
#undef M030_C
#undef M030_X
}

// A wage typed by hand is no longer a derived figure, so the mark goes out.
void odpracovaneKc(PoleMzdy& f) { f.popisky.panel4Cerveny = false; }

// Holidays: by days until 2020, by hours from 2021.
void dovolena(PoleMzdy& f)
{
    ZaznamMzdy& z = f.z;
    const Currency prum = f.k.PrumHodSazba;
    const bool dny = f.pole == QLatin1String("DOVOLDNY") || f.pole == QLatin1String("DOVOLDNYP");
    if (f.rok < 2021) {
        // In these years leave typed in hours changes nothing; only the day columns recompute the
        // pay.
        if (dny) z.DovolKc = NahoruOdSetiny((z.DovolDny + z.DovolDnyP) * prum * f.k.uvazek);
        return;
    }
    // Days set the hours, but typed hours are left alone and only priced. Two days of 8 hours at
    // 250 give 16 hours and 4 000.
    if (f.pole == QLatin1String("DOVOLDNY")) z.DovolHod = mzdy::Zaokrouhli(z.DovolDny * f.k.uvazek, 2);
    if (f.pole == QLatin1String("DOVOLDNYP")) z.DovolHodP = mzdy::Zaokrouhli(z.DovolDnyP * f.k.uvazek, 2);
    z.DovolKc = NahoruOdSetiny((z.DovolHod + z.DovolHodP) * prum);
}

// A day of leave taken is a day not worked: the worked days (and with them
// the wage for the time worked) give way to the leave typed, so that the
// month's days add up to its fund and the leave is not paid on top of a whole
// month's wage. Leave paid out instead of taken (DOVOLDNYP) is no day of the
// month. The wage entry sums its own days.
void dnyDovolene(PoleMzdy& f)
{
    ZaznamMzdy& z = f.z;
    KontextMzdy& k = f.k;
    // Only the change since the last pass moves the worked days. With 20 worked, typing 3 days of
    // leave gives 17; correcting the 3 to 1 returns two days and gives 19.
    const Currency zmena = z.DovolDny - k.pocetDovolDnu;
    // Stored before the early return, so that the difference is not applied again on the next
    // pass.
    k.pocetDovolDnu = z.DovolDny;
    if (k.DPP || zmena.isZero()) return;
    z.OdpracDny = maxNula(z.OdpracDny - zmena);
    z.Odprac_Hod = z.OdpracDny * k.uvazek;
    if (!k.mesMzda.isZero()) z.OdpracKc = f.mesicniZaOdpracovane();
    else if (!k.HodSazba.isZero()) z.OdpracKc = NahoruOdSetiny(z.Odprac_Hod * k.HodSazba);
    // The new days are remembered as already handled, otherwise odpracovaneDny would take them for
    // a change typed by the clerk.
    k.pocetOdpracDnu = z.OdpracDny;
    k.pocetOdpracHod = z.Odprac_Hod;
    odmenyZProcent(f);
    f.popisky.panel4Cerveny = true;
}

void svatky(PoleMzdy& f)
{
    if (!f.zVykazu && !f.k.mesMzda.isZero()) {
        // the monthly wage is not cut for a holiday: it pays the holiday's hours itself
        f.z.SvatkyKc = {};
        // The paid hours include the holiday, so the wage is computed anew and a separate
        // compensation would pay the day twice.
        f.z.OdpracKc = f.mesicniZaOdpracovane();
    } else {
        f.z.SvatkyKc = NahoruOdSetiny(f.z.SvatkyDny * f.k.PrumHodSazba * f.k.uvazek);
    }
}

void prekazkyDny(PoleMzdy& f)
{
    if (f.z.PrekHod.isZero()) f.z.PrekHod = mzdy::Zaokrouhli(f.z.PrekDny * f.k.uvazek, 0);
    f.z.PrekKc = NahoruOdSetiny(f.z.PrekHod * f.k.PrumHodSazba);
}

void prekazkyHodiny(PoleMzdy& f) { f.z.PrekKc = NahoruOdSetiny(f.z.PrekHod * f.k.PrumHodSazba); }

void nahrady(PoleMzdy& f)
{
    // The percentage is multiplied in first and divided by 100 at the end, with a single rounding.
    // For 60 percent, 5 days, 250 an hour and 8 hours the product is 600 000 and the result 6 000.
    f.z.NahrKc = NahoruOdSetiny(mzdy::Procento(K(f.z.NahrProc) * f.z.NahrDny * f.k.PrumHodSazba * f.k.uvazek, K(1)));
}

void priplatekHodin(PoleMzdy& f)
{
    struct Priplatek {
        const char* pole;
        Currency ZaznamMzdy::*hod;
        Currency ZaznamMzdy::*kc;
        int TM001Rec::*proc;
    };
    static const Priplatek priplatky[] = {
        {"PRIPL1HOD", &ZaznamMzdy::Pripl1Hod, &ZaznamMzdy::Pripl1Kc, &TM001Rec::Pripl1Proc},
        {"PRIPL2HOD", &ZaznamMzdy::Pripl2Hod, &ZaznamMzdy::Pripl2Kc, &TM001Rec::Pripl2Proc},
        {"PRIPL3HOD", &ZaznamMzdy::Pripl3Hod, &ZaznamMzdy::Pripl3Kc, &TM001Rec::Pripl3Proc},
        {"PRIPL4HOD", &ZaznamMzdy::Pripl4Hod, &ZaznamMzdy::Pripl4Kc, &TM001Rec::Pripl4Proc},
        {"PRIPL5HOD", &ZaznamMzdy::Pripl5Hod, &ZaznamMzdy::Pripl5Kc, &TM001Rec::Pripl5Proc},
        {"PRIPL6HOD", &ZaznamMzdy::Pripl6Hod, &ZaznamMzdy::Pripl6Kc, &TM001Rec::Pripl6Proc},
    };
    // The common rate times the hours of this supplement, then its own percentage: 200 for 10
    // hours at 10 percent gives 200.
    for (const Priplatek& pr : priplatky)
        if (f.pole == QLatin1String(pr.pole)) f.z.*pr.kc = mzdy::Procento(f.z.PriplSaz * (f.z.*pr.hod), K(f.h.*pr.proc));
}

void priplatek7(PoleMzdy& f) { f.z.Pripl7Kc = f.z.Pripl7Saz * f.z.Pripl7Mn; }
void priplatek8(PoleMzdy& f) { f.z.Pripl8Kc = f.z.Pripl8Saz * f.z.Pripl8Mn; }

// before 2015 the unpaid days raised the health base as soon as they were typed
void neplaceneVolno(PoleMzdy& f)
{
    // This rule writes labels only; zakladZdravotniho raises the base itself later in the same
    // pass.
    if (f.rok >= 2015) return;
    const ZaznamMzdy& z = f.z;
    const Currency dny = f.pole == QLatin1String("ACKO") ? z.Acko : z.NeplacVolno;
    if (dny.isZero() || f.k.dnuCelkem <= 0) return;
    // Code 6 means the state pays the insurance, so unpaid days raise nothing.
    if (f.k.VymZZP == 6) {
        f.popisky.zdravotni1 = QStringLiteral("Plátcem ZP je stát: ZP se nezvýší");
        return;
    }
    const Currency obe = nahoruMinimumBez(f.h.MinMzda, z.Acko + z.NeplacVolno, f.k.dnuCelkem, Nula);
    f.popisky.zdravotni1 = QStringLiteral("Navýšení základu ZP: ") + kc0(nahoruMinimumBez(f.h.MinMzda, dny, f.k.dnuCelkem, Nula))
                           + QStringLiteral(" Kč");
    f.popisky.zdravotni2 = QStringLiteral("Navýšení základu ZP: ") + kc0(obe) + QStringLiteral(" Kč - neplac.volno/Áčko");
}

// The rules of the field left: column → its rules in the order they run.
// Those "bez výkazu" run only when the wages are not summed from the wage entry.
struct PravidloMzdy {
    bool jenBezVykazu;
    void (*pravidlo)(PoleMzdy&);
};

// Built once, on first use. A column listed in several calls gets its rules in the order of those
// calls, so the order below matters: ODPRACKC is rounded before the percentage reward is taken
// from it, and DOVOLDNY moves the worked days before the leave is priced.
const QHash<QString, std::vector<PravidloMzdy>>& pravidlaMzdy()
{
    static const QHash<QString, std::vector<PravidloMzdy>> tabulka = [] {
        QHash<QString, std::vector<PravidloMzdy>> t;
        const auto pridej = [&t](std::initializer_list<const char*> sloupce, bool jenBezVykazu, void (*p)(PoleMzdy&)) {
            for (const char* s : sloupce) t[QLatin1String(s)].push_back({jenBezVykazu, p});
        };
        pridej({"ODPRACDNY"}, true, odpracovaneDny);
        pridej({"ODPRAC_HOD"}, true, odpracovaneHodiny);
        pridej({"PRESCDNY"}, true, prescasoveDny);
        pridej({"PRESC_HOD"}, true, prescasoveHodiny);
        pridej({"ODPRACKC", "PRESCKC", "DOVOLKC", "SVATKYKC", "PREKKC", "NAHRKC", "NEDANPRIJMY", "OSOBNI", "ODMENYKC",
                "ODMENYMIM", "ODMENYMIM1", "ODSTUPKC", "OSTP1", "OSTP2", "UZ1", "UZ2", "UZ3", "UZ4", "UZ5", "UZ6", "UZ7",
                "UZ8", "UZ9", "UZ10"},
               true, zaokrouhliZadane);
        pridej({"ODPRACKC"}, false, odpracovaneKc);
        // compensations, whatever the wage entry
        pridej({"DOVOLDNY"}, true, dnyDovolene);
        pridej({"DOVOLDNY", "DOVOLDNYP", "DOVOLHOD", "DOVOLHODP"}, false, dovolena);
        pridej({"SVATKYDNY"}, false, svatky);
        pridej({"PREKDNY"}, false, prekazkyDny);
        pridej({"PREKHOD"}, false, prekazkyHodiny);
        pridej({"NAHRDNY", "NAHRPROC"}, false, nahrady);
        pridej({"ODMENYPR", "ODPRACKC"}, false, odmenyZProcent);
        pridej({"PRIPL1HOD", "PRIPL2HOD", "PRIPL3HOD", "PRIPL4HOD", "PRIPL5HOD", "PRIPL6HOD"}, false, priplatekHodin);
        pridej({"PRIPL7SAZ"}, false, priplatek7);
        pridej({"PRIPL8SAZ"}, false, priplatek8);
        pridej({"NEPLACVOLNO", "ACKO"}, false, neplaceneVolno);
        return t;
    }();
    return tabulka;
}

} // namespace

void VypocetMzdy::osobniZDnu(ZaznamMzdy& z, int dny, const PodkladyMzdy& d) { osobniZeDnu(z, dny, d); }

// Writes to the record itself, not to a copy, and changes just the personal evaluation; the gross
// wage follows only with the next pass.
void VypocetMzdy::PrepocetOsobniho(int dny, const PodkladyMzdy& d)
{
    if (upravuje) osobniZDnu(zaznam, dny, d);
}

void VypocetMzdy::pravidlaPoli(Pruchod& p, const QString& pole)
{
    const bool zVykazu = h_.VypVyk == QLatin1String("A");
    // Filled by position, so the order must match the fields of PoleMzdy.
    PoleMzdy f{pole, p.z, kontext, popisky, h_, p.d, dotazy_, p.rok, p.obdobi, p.podil, zVykazu};
    // A column without rules, or an empty name, is no error: the fields below and the later stages
    // are computed anyway.
    const auto pravidla = pravidlaMzdy().constFind(pole);
    if (pravidla != pravidlaMzdy().constEnd())
        for (const PravidloMzdy& r : *pravidla)
            if (!r.jenBezVykazu || !zVykazu) r.pravidlo(f);

    // every pass
    ZaznamMzdy& z = p.z;
    z.PrumPPHod = kontext.PrumHodSazba;
    z.NahrDnyCelkem = z.NahrDny0 + z.NahrDny1;
    z.NahrHodCelkem = z.NahrHod0 + z.NahrHod1;
}

// Fills the labels beside the record and changes no field of it.
void VypocetMzdy::panely(Pruchod& p)
{
    ZaznamMzdy& z = p.z;
    // hours
    if (kontext.DPP) {
        // The figure covers the year up to and including this month, the same sum the limit is
        // tested against.
        const Currency hod = p.d.drive.Odprac_Hod + z.Odprac_Hod;
        popisky.hodinyPopisek = QStringLiteral("Hod.DPP %1:").arg(p.rok);
        popisky.hodinyHodnota = n2(hod);
        popisky.hodinyCervene = hod > h_.MaxHodDPP;
        popisky.kcPopisek.clear();
        popisky.kcHodnota.clear();
    } else {
        popisky.hodinyPopisek = QStringLiteral("Hodiny celkem:");
        popisky.hodinyHodnota = n2(z.Odprac_Hod + z.Presc_Hod);
        popisky.hodinyCervene = false;
        popisky.kcPopisek = QStringLiteral("       Kč celkem:");
        popisky.kcHodnota = n2(z.OdpracKc + z.PrescKc);
    }
    // holidays
    popisky.dovolenaRok.clear();
    popisky.dovolenaPopisek.clear();
    popisky.dovolenaHodnota.clear();
    popisky.dovolenaDny.clear();
    // Agreements to perform work show no leave balance; the labels were cleared above, so nothing
    // stays from another record.
    if (z.DovolKc >= Nula && !kontext.DPP) {
        const PodkladyMzdy& m = p.d;
        Currency zbyva;
        if (p.rok < 2021) {
            zbyva = m.DovNarok + m.DovDodat + m.DovZustMR - m.DovKrac - m.drive.DovolDny - m.drive.DovolDnyP - z.DovolDny
                    - z.DovolDnyP;
        } else {
            // a card that holds its leave in days only (written before its hours
            // were kept) counts them as hours of its daily hours
            const bool jenDny = (m.DovNarokHod + m.DovDodatHod + m.DovZustMRHod + m.DovKrac_Hod).isZero();
            // With 8 hours a day, 20 days on such a card count as 160 hours. The choice is made
            // once for the whole card, so days and hours are not mixed within one balance.
            const auto hod = [&](Currency hodiny, Currency dny) { return jenDny ? NahoruOdSetiny(dny * kontext.uvazek) : hodiny; };
            zbyva = hod(m.DovNarokHod, m.DovNarok) + hod(m.DovDodatHod, m.DovDodat) + hod(m.DovZustMRHod, m.DovZustMR)
                    - hod(m.DovKrac_Hod, m.DovKrac) - m.drive.DovolHod - m.drive.DovolHodP - z.DovolHod - z.DovolHodP;
            // The hours left turned back into days; with zero daily hours it shows 0.
            popisky.dovolenaDny = n2(nasobDel(zbyva, K(1), kontext.uvazek));
        }
        popisky.dovolenaRok = QString::number(p.rok);
        popisky.dovolenaPopisek = QStringLiteral("Zbývá");
        popisky.dovolenaHodnota = n2(zbyva);
        popisky.dovolenaCervena = zbyva < Nula;
    }
    // what the compensations are paid at, when it is not the average
    const bool nahrady = !(z.DovolDny + z.DovolDnyP + z.DovolHod + z.DovolHodP + z.PrekDny + z.PrekHod + z.NahrDny).isZero();
    popisky.prumerCerveny = false;
    if (kontext.pravdepodobnyVydelek) {
        popisky.prumer = QStringLiteral("Náhrady z pravděpodobného výdělku %1 Kč/hod (pracovník zatím nemá průměrný výdělek)")
                             .arg(n2(kontext.PrumHodSazba));
    } else if (kontext.PrumHodSazba.isZero() && nahrady) {
        popisky.prumer = QStringLiteral("Pracovník nemá průměrný ani pravděpodobný výdělek: náhrady mzdy jsou nulové !");
        popisky.prumerCerveny = true;
    } else {
        popisky.prumer.clear();
    }
}

void VypocetMzdy::hrubaMzda(Pruchod& p)
{
    ZaznamMzdy& z = p.z;
    z.PriplCKc = NahoruOdSetiny(z.Pripl1Kc + z.Pripl2Kc + z.Pripl3Kc + z.Pripl4Kc + z.Pripl5Kc + z.Pripl6Kc + z.Pripl7Kc
                                + z.Pripl8Kc + z.Pripl9Kc + z.PriplVedeni + z.PriplOsobni + z.PriplZvlastni);
    z.UzKc = z.Uz1 + z.Uz2 + z.Uz3 + z.Uz4 + z.Uz5 + z.Uz6 + z.Uz7 + z.Uz8 + z.Uz9 + z.Uz10;
    // Severance pay is left out of this sum and added only to the gross wage. The insurance starts
    // from this sum and the tax from the gross wage, so 30 000 with 60 000 of severance is insured
    // from 30 000 and taxed from 90 000.
    p.souhrn = z.OdpracKc + z.PrescKc + z.DovolKc + z.SvatkyKc + z.PrekKc + z.NahrKc + z.Osobni + z.OdmenyKc
               + z.OdmenyMim + z.OdmenyMim1 + z.PriplCKc + z.UzKc;
    p.hruba = p.souhrn + z.OdstupKc;
    // Other income enters the insurance and tax bases but not the gross wage, so it raises the
    // deductions without being paid out here.
    p.ostatni = z.OstP1 + z.OstP2;
    z.DnyCelkem = z.OdpracDny + z.VolneDny + z.NeplacVolno + z.Acko + z.DovolDny + z.SvatkyDny + z.PrekDny + z.NahrDny
                  + z.NahrDnyCelkem + z.NemPojSocDny;
    z.HodCelkem = z.Odprac_Hod + z.Presc_Hod + z.PrekHod;
    z.KcCelkem = p.hruba;
    // An agreement has no monthly fund of days, so the difference is neither computed nor shown.
    if (kontext.DPP) {
        popisky.fondSkryty = true;
        popisky.rozdil.clear();
        popisky.rozdilZvyrazneny = false;
    } else {
        popisky.fondSkryty = false;
        z.Fond = kontext.MesFondDni;
        z.FondDny = kontext.MesFondDni;
        // Positive when the month holds more days than its fund, negative when some are missing.
        z.Rozdil = z.DnyCelkem - z.Fond;
        popisky.rozdilZvyrazneny = !z.Rozdil.isZero();
        popisky.rozdil = z.Rozdil.isZero() ? QString() : QStringLiteral("Rozdíl:");
    }
}

void VypocetMzdy::pojisteni(Pruchod& p)
{
    // the insurance of the employment kind
    if (p.d.kmenNalezen) {
        p.ZdrPod = p.d.ZdrPod;
        p.DuchPod = p.d.DuchPod;
        p.ZdrUp = p.d.ZdrUp;
        p.DuchUp = p.d.DuchUp;
        p.datUkon = p.d.DatUkon;
        p.duvodVyp = p.d.DuvodVyp;
        popisky.druhPomeru = p.d.nazevPomeru;
    } else {
        // Without a master row the kind is unknown, and code 0 means no insurance in both the
        // health and the social part.
        p.ZdrPod = p.DuchPod = 0;
    }
    const ZakladZP b = zakladZdravotniho(p);
    zdravotniPojistne(p, b);
    socialniPojisteni(p);
}

// The month's health insurance base with the minimum base's top-ups.
VypocetMzdy::ZakladZP VypocetMzdy::zakladZdravotniho(Pruchod& p)
{
    ZaznamMzdy& z = p.z;
    const KontextMzdy& k = kontext;
    const int zdrPod = p.ZdrPod;
    // Kinds with a rule of their own in the switch below; the employer's top-up is not for them.
    const bool plnyZaklad = !(zdrPod == 0 || zdrPod == 4 || zdrPod == 5 || zdrPod == 7 || zdrPod == 9);
    // The days for which the minimum base must be reached; compensated and uninsured days lower
    // it.
    const Currency dny = z.DnyCelkem - z.NahrDnyCelkem - z.NemPojSocDny;
    const int dnu = k.dnuCelkem;
    const Currency absenceDny = z.Acko + z.NeplacVolno;
    const Currency vlastni = NahoruNaKoruny(z.KorZP + p.souhrn + p.ostatni);

    // ---- health insurance base
    const Currency chybi = maxNula(nahoruMinimumBez(h_.MinMzda, dny, dnu, vlastni));
    // The part of the gap that unpaid days account for. With a minimum of 18 000, 20 days, 2 of
    // them unpaid, and own income of 15 000, the gap is 3 000 and this part 1 800. With 17 000 the
    // gap is 1 000 and the part is cut to it.
    Currency navyseni = absenceDny.isZero() || dnu <= 0 ? Nula : nahoruMinimumBez(h_.MinMzda, absenceDny, dnu, Nula);
    if (navyseni > chybi) navyseni = chybi;
    Currency zapocteno;
    // Until 2014 the unpaid days count in full even when the income reaches the minimum. From 2015
    // they count only while something is missing and the state doesn't pay.
    if (p.obdobi <= 201412) zapocteno = dnu > 0 ? nasobDel(absenceDny, h_.MinMzda, K(dnu)) : Nula;
    else zapocteno = chybi > Nula && k.VymZZP != 6 ? navyseni : Nula;
    if (!navyseni.isZero())
        popisky.zdravotni1 = k.VymZZP == 6 ? QStringLiteral("Plátcem ZP je stát: ZP se nezvýší")
                                           : QStringLiteral("Navýšení základu ZP: ") + kc0(navyseni) + QStringLiteral(" Kč");
    else
        popisky.zdravotni1.clear();
    // the employee tops the base up himself
    Currency doplatek;
    // What remains after the unpaid days, 1 200 in the case of 3 000 and 1 800. This and the
    // employer's top-up exclude each other by the codes they accept, so the gap is never filled
    // twice.
    if ((k.VymZZP == 5 || k.VymZZP == 7) && !k.DPP && chybi - zapocteno > Nula) doplatek = chybi - zapocteno;
    // an ordinary employee below the minimum base: the employer pays the
    // premium of the difference (the law's exceptions keep their own rules)
    Currency doplatekFirmy;
    if (plnyZaklad && !(k.VymZZP >= 4 && k.VymZZP <= 7) && !k.DPP && chybi - zapocteno > Nula)
        doplatekFirmy = chybi - zapocteno;

    // Holds neither the correction nor other income; the limits below are tested against it.
    z.ZaklPoj = NahoruNaKoruny(p.souhrn);
    const Currency plny = NahoruNaKoruny(z.KorZP + p.souhrn + zapocteno + p.ostatni + doplatek + doplatekFirmy);
    // a kind without health insurance this month has no minimum base either
    bool zdravotnePojisten = true;
    switch (zdrPod) {
    case 0:
        z.ZPZ = z.KorZP;
        zdravotnePojisten = false;
        break;
    case 4:
    case 5:
        // Reaching the limit exactly is enough. Below it only the correction remains as the base.
        zdravotnePojisten = z.ZaklPoj >= h_.LimitNemPoj;
        z.ZPZ = zdravotnePojisten ? plny : z.KorZP;
        break;
    case 7:
        if (!dohodaPojistena(p.obdobi, z.ZaklPoj, h_.LimitDPP)) {
            zdravotnePojisten = false;
            z.ZPZ = Nula;
            // Cleared together with the health base, so the yearly ceiling below sees no income
            // either.
            z.ZaklPoj = Nula;
        } else {
            z.ZPZ = NahoruNaKoruny(z.KorZP + p.souhrn + zapocteno + p.ostatni);
        }
        break;
    // The part paid by the state comes off the base; a lower income gives zero, not a negative
    // base.
    case 9: z.ZPZ = maxNula(NahoruNaKoruny(plny - h_.VZStatPoj)); break;
    default: z.ZPZ = plny; break;
    }
    // When the kind's own rule gave another base, the top-up is not contained in it. It must then
    // be zero, because the contributions subtract it from the base again.
    if (z.ZPZ != plny) doplatekFirmy = Nula;
    if (z.ZaklPoj + zpzN > h_.MaxZdr) {
        // Only what is left of the year's ceiling is insured: with 2 000 000 and 1 980 000 already
        // used, the base is 20 000.
        z.ZPZ = maxNula(h_.MaxZdr - zpzN);
        doplatekFirmy = Nula;
    }
    return {dnu, dny, absenceDny, navyseni, zapocteno, doplatek, doplatekFirmy, zdravotnePojisten};
}

void VypocetMzdy::zdravotniPojistne(Pruchod& p, const ZakladZP& b)
{
    ZaznamMzdy& z = p.z;
    const KontextMzdy& k = kontext;
    const int zdrPod = p.ZdrPod;
    const int dnu = b.dnu;
    const Currency dny = b.dny, absenceDny = b.absenceDny, navyseni = b.navyseni, zapocteno = b.zapocteno;
    const Currency doplatek = b.doplatek, doplatekFirmy = b.doplatekFirmy;
    const bool zdravotnePojisten = b.pojisten;
    // ---- health insurance contributions
    popisky.zpRucne = false;
    // Set when the contributions come by another way, which skips both the usual split and the
    // check of the minimum base.
    bool rucne = false;
    if (p.ZdrUp == 9) {
        popisky.zdravotniVarovani = QStringLiteral("Výpočet ZP podle SK !!");
        z.PojZdrPrac = NahoruProcento(z.ZPZ, h_.ZP1SK);
        z.PojZdrFirma = NahoruProcento(z.ZPZ, h_.ZP2SK);
        rucne = true;
    } else if (k.VymZZP == 4) {
        // The contributions typed by the clerk stay as they are.
        popisky.zpRucne = true;
        popisky.zdravotniVarovani = QStringLiteral("Výpočet ZP ručně !!");
        rucne = true;
    }
    if (!rucne) {
        // The total is fixed first and the employer gets what the employee doesn't pay, so both
        // parts always add up to it. At 4.5 and 9 percent a base of 30 000 gives 4 050, of which 1
        // 350 and 2 700.
        const Currency celkem = NahoruProcento(z.ZPZ, h_.ZP1 + h_.ZP2);
        Currency zamestnanec;
        if (k.VymZZP >= 5) {
            // Code 7 charges the employee from his own income only, leaving the top-up to the
            // employer. The others pay the employer's rate on the topped-up part as well: 20 000
            // with 2 000 of it topped up gives 900 + 180 = 1 080.
            zamestnanec = k.VymZZP == 7 ? NahoruProcento(z.ZPZ - doplatek, h_.ZP1)
                                        : nahoruDvaProcenta(z.ZPZ, h_.ZP1, doplatek + zapocteno, h_.ZP2);
            popisky.zdravotni2.clear();
        } else {
            Currency cast;
            if (!absenceDny.isZero()) {
                cast = dnu > 0 ? nahoruMinimumBez(h_.MinMzda, absenceDny, dnu, Nula) : Nula;
                // The same cut as in the base, so the employee doesn't pay the employer's rate on
                // more than was added for the absence.
                if (cast > navyseni) cast = navyseni;
            }
            popisky.zdravotni2 = cast.isZero() ? QString()
                                               : QStringLiteral("9% ZP absence: ") + kc0(NahoruProcento(cast, h_.ZP2))
                                                     + QStringLiteral(" Kč");
            // Until 2014 the employee bears the employer's rate only for the days in Acko, from
            // 2015 for the days in NeplacVolno too.
            const Currency zapoctenaCast = p.obdobi >= 201501 ? cast
                                           : (dnu > 0 ? nahoruMinimumBez(h_.MinMzda, z.Acko, dnu, Nula) : Nula);
            // The employer's top-up is taken out before the employee's rate is applied; as the
            // remainder of the total, its whole premium falls on the employer.
            zamestnanec = nahoruDvaProcenta(z.ZPZ - doplatekFirmy, h_.ZP1, zapoctenaCast, h_.ZP2);
        }
        if ((zdrPod == 4 || zdrPod == 5) && z.ZaklPoj < h_.LimitNemPoj) zamestnanec = Nula;
        z.PojZdrPrac = zamestnanec;
        z.PojZdrFirma = celkem - zamestnanec;
    }
    if (zdrPod == 7) {
        if (!dohodaPojistena(p.obdobi, p.hruba, h_.LimitDPP)) {
            // Below the limit the flag is reset, so crossing it again brings the message back.
            // While the wage stays above, the flag keeps each further pass from repeating it.
            Oznameni = 0;
        } else if (Oznameni != 1) {
            Oznameni = 1;
            dotazy_.Oznameni(QStringLiteral("DOHODA O PROVEDENÍ PRÁCE přesáhla limitní hranici ") + kc0(h_.LimitDPP)
                             + QStringLiteral(" Kč\rTato mzda podléhá odvodu pojistného (sociální i zdravotní) !\r"
                                              "- Přihlaště pracovníka pro tento měsíc k pojištění !\r"
                                              "- Tento měsíc je pracovník účasten nemocenského pojištění.\r"
                                              "- Doplňte tento měsíc odpracované dny (může být i So+Ne)"));
        }
    }
    z.ChybiZP = Nula;
    if (!rucne) {
        // Measured without the employer's top-up, which would otherwise hide the gap from the
        // clerk.
        const Currency zakladBezFirmy = z.ZPZ - doplatekFirmy;
        const Currency chybiZ = nahoruMinimumBez(h_.MinMzda, dny, dnu, zakladBezFirmy);
        if (k.VymZZP == 0 && !k.DPP && zdravotnePojisten && chybiZ > Nula) {
            z.ChybiZP = chybiZ;
            varovaniZP = QStringLiteral("Pozor, min.mzda pro ZP! Chybí ") + kc0(chybiZ) + QStringLiteral(" Kč");
            popisky.zdravotniVarovani = varovaniZP;
        } else {
            popisky.zdravotniVarovani.clear();
        }
    }
}

void VypocetMzdy::socialniPojisteni(Pruchod& p)
{
    ZaznamMzdy& z = p.z;
    const KontextMzdy& k = kontext;
    // ---- social insurance base
    z.ZPS = NahoruNaKoruny(z.KorSP + p.souhrn + p.ostatni);
    // Under each of these limits the whole base drops to zero, not just the part below the limit.
    if (p.DuchPod == 0) z.ZPS = Nula;
    else if ((p.DuchPod == 4 || p.DuchPod == 5) && z.ZPS < h_.LimitNemPoj) z.ZPS = Nula;
    else if (p.DuchPod == 7 && !dohodaPojistena(p.obdobi, z.ZPS, h_.LimitDPP)) z.ZPS = Nula;
    if (z.ZPS + zpsN > h_.MaxSoc) {
        // The year's ceiling counts the earlier months, so a month that crosses it is insured only
        // by the remainder and later ones by nothing.
        z.ZPS = maxNula(h_.MaxSoc - zpsN);
        popisky.socialniVarovani = QStringLiteral("Strop sociálního pojištění !");
    }
    // the 2020 waiver of the employer's contribution
    z.SlevaSpAc = Nula;
    if (p.obdobi >= 202006 && p.obdobi <= 202008 && h_.AntivirusC == QLatin1String("A")) {
        z.SlevaSpAc = z.ZPS > K(52253) ? K(52253) : z.ZPS;
        const QDate konec = QDate(p.rok, p.mes, 1).addMonths(1).addDays(-1);
        // No waiver when the employment ends before the last day of the month, for the reasons 4
        // to 6, or for kinds above 599. An end on the last day itself keeps it.
        if ((p.datUkon.isValid() && p.datUkon < konec) || (p.duvodVyp >= 4 && p.duvodVyp <= 6) || k.DrPracPom > 599)
            z.SlevaSpAc = Nula;
    }
    // copies and the part-time discount
    z.HZS = k.Zachranar;
    z.SlevaSP = k.SlevaSP;
    z.SlevaSPDuvod = k.SlevaSPDuvod;
    // The record holds weekly hours, the context daily ones: 8 becomes 40.
    z.Uvazek = k.uvazek * 5;
    // The monthly bound is 1.5 times a 48th of the yearly ceiling: 75 000 for a ceiling of 2 400
    // 000.
    const bool nadStrop = z.ZPS > nasobDel(h_.MaxSoc, Currency::fromRaw(15000), K(48));
    // The same idea per hour: for 2 400 000 the bound is 575 for each hour worked. Without hours
    // no rate can be formed, and the discount is refused.
    const bool hodinyNad = z.Odprac_Hod.isZero()
                           || nasobDel(z.ZPS, K(1), z.Odprac_Hod) > nasobDel(h_.MaxSoc, Currency::fromRaw(11500), K(4800));
    if (nadStrop || hodinyNad || (z.Odprac_Hod > K(138) && z.SlevaSPDuvod != QLatin1String("G"))) {
        // Overrides the discount copied from the context a few lines above, so this test must
        // follow the copying.
        z.SlevaSP = QStringLiteral("N");
        z.SlevaSPDuvod.clear();
    }
    // ---- social insurance contributions
    const Currency priplatek = z.HZS == QLatin1String("A") ? h_.SazbaRizPrace : Nula;
    if (p.DuchUp == 9) {
        z.PojSoc = NahoruProcento(z.ZPS, h_.SZ1SK);
        z.PojSocFirma = NahoruProcento(z.ZPS, h_.SZ2SK);
    } else {
        z.PojSoc = NahoruProcento(z.ZPS, h_.SZN1 + h_.SZD1 + h_.SZZ1);
        // The waiver lowers the base of the employer only; the employee's contribution is taken
        // from the full one.
        z.PojSocFirma = mzdy::Procento(z.ZPS - z.SlevaSpAc, h_.SZN2 + h_.SZD2 + h_.SZZ2 + priplatek);
    }
    z.SrDuchSpor = Nula;
    if (z.DuchSpor >= 1) {
        z.PojSoc = NahoruProcento(z.ZPS, h_.SZN1 + h_.SZD1 - K(3) + h_.SZZ1);
        // Adding 0.99 before the cut rounds up from the first hundredth: 5 percent of 20 001 is 1
        // 000.05, which becomes 1 001.04 and then 1 001, while an even 1 000.00 stays 1 000.
        z.SrDuchSpor = mzdy::CelaCast(mzdy::Procento(z.ZPS, K(5)) + Currency::fromRaw(9900));
        popisky.socialniVarovani = QStringLiteral("Účastník 2.pilíře");
    }
}

void VypocetMzdy::dan(Pruchod& p, const QString& pole)
{
    ZaznamMzdy& z = p.z;
    const KontextMzdy& k = kontext;

    // the annual settlement and the signs the clerk types it with
    if (p.d.rocniZuctovani) PrevezmiRocniZuctovani(*p.d.rocniZuctovani, z);
    if (pole == QLatin1String("VYRDAN") || pole == QLatin1String("VYRDANBO")) {
        // The sign is only pointed out, not changed, and only when the clerk has just left one of
        // these two fields.
        if (z.VyrDan > Nula)
            dotazy_.Oznameni(QStringLiteral(" Upozornění - vyrovnání daně se zadáva se znaménkem \"-\" "));
        if (z.VyrDanBo < Nula)
            dotazy_.Oznameni(QStringLiteral(" Upozornění - Bonus se zadáva se znaménkem \"+\" "));
        // The bonus is part of the returned sum: -3 000 with a bonus of 1 000 leaves an
        // overpayment of 2 000.
        if (z.VyrDan < Nula) z.VyrDanPrepl = (Nula - z.VyrDan) - z.VyrDanBo;
    }

    // ---- the tax base
    if (z.CPracovX == 0 && z.CPracovXX == 0) z.DanX = QStringLiteral("N");
    Currency zdrNavyseni, socNavyseni;
    // Until 2020 the tax base is raised by the employer's insurance; from 2021 both parts stay
    // zero.
    if (p.rok < 2021) {
        if (p.ZdrUp == 9) {
            zdrNavyseni = z.PojZdrFirma;
            socNavyseni = z.PojSocFirma;
        } else {
            zdrNavyseni = mzdy::Procento(k.DrPracPom >= 900 || p.ZdrPod == 9 ? z.ZPZ : z.ZPS, h_.ZP2);
            socNavyseni = mzdy::Procento(z.ZPS, h_.SZN2 + h_.SZD2 + h_.SZZ2);
        }
    }
    const Currency navyseni = zdrNavyseni + socNavyseni;
    z.ZaklSlDan = z.ZSD1 + z.ZSD2 + z.ZSD3;
    z.ZakladDane = NahoruNaKoruny(p.hruba + p.ostatni + navyseni);
    Currency vlastni = z.ZakladDane;
    // The income without the employer's insurance, which the limits further down are compared
    // with.
    Currency bezNavyseni = vlastni - navyseni;
    // With another employment entered and "N", this record gets no tax base of its own.
    if ((z.CPracovX != 0 || z.CPracovXX != 0) && z.DanX == QLatin1String("N")) {
        vlastni = bezNavyseni = z.ZaklSlDan = z.ZakladDane = Nula;
    }
    if (z.DanX == QLatin1String("A")) {
        Currency dalsi;
        for (int jiny : {z.CPracovX, z.CPracovXX}) {
            if (jiny == 0) continue;
            const auto jp = p.d.jinePomery.find(jiny);
            // An employment without a record in this month adds nothing.
            if (jp == p.d.jinePomery.end()) continue;
            const Currency hm = jp->second.HrMzda;
            const int druh = jp->second.DrPracPom;
            // Before 2021 the other wage is raised by the employer's insurance too, except for two
            // kinds that stay uninsured up to their limits.
            const bool bezPojistneho = p.rok >= 2021 || (druh == 708 && hm <= h_.LimitSrazDane)
                                       || (druh == 612 && hm <= h_.LimitNemPoj);
            dalsi += bezPojistneho ? hm : hm + mzdy::Procento(hm, h_.SZN2 + h_.SZD2 + h_.SZZ2 + h_.ZP2);
        }
        z.ZakladDane = NahoruNaKoruny(p.hruba + p.ostatni + navyseni + dalsi);
        vlastni = z.ZakladDane;
    }
    Currency upr;
    // From 100 crowns up the base is rounded up to whole hundreds, 25 310 to 25 400; a smaller one
    // only to crowns, so 85 stays 85.
    if (vlastni >= K(100)) upr = mzdy::NahoruPodil(vlastni, 1, 100) * 100;
    else upr = NahoruNaKoruny(vlastni);
    z.UprZaklDane = maxNula(upr);

    // ---- the tax
    z.ZalohaDan = z.SrazDan = z.SolDan = Nula;
    // The extra 7 percent applies to the part above the limit only, with nothing due at the limit
    // itself.
    if (p.rok >= 2013 && p.rok <= 2020 && bezNavyseni > h_.HraniceSolDan)
        z.SolDan = NahoruProcento(bezNavyseni - h_.HraniceSolDan, K(7));
    Currency limitDohod;
    if (p.obdobi >= 201901 && p.obdobi <= 201903) limitDohod = K(2500);
    else if (p.rok >= 2018) limitDohod = h_.LimitNemPoj;
    // Withholding is open only to those who neither claim tax reliefs in this record nor signed
    // the declaration.
    const bool bezProhlaseni = z.ZaklSlDan.isZero() && k.DanProh != QLatin1String("A");
    bool srazkova = k.DPP && dohodaSrazkou(p.obdobi, vlastni, h_.LimitSrazDane) && bezProhlaseni;
    // from 2025 the earnings that reach the small-extent limit are insured,
    // so they are taxed by the advance
    const bool podLimitem = p.obdobi >= ObdobiRozhodnehoPrijmuDPP ? bezNavyseni < limitDohod : bezNavyseni <= limitDohod;
    if (p.rok >= 2018 && k.DrPracPom >= 600 && k.DrPracPom <= 999 && podLimitem && bezProhlaseni)
        srazkova = true;
    // These two kinds are taxed by withholding whatever their income or declaration.
    if (k.DrPracPom == 910 || k.DrPracPom == 911) srazkova = true;
    if (srazkova) {
        // Taken from the base before its rounding to hundreds, with the fraction of a crown cut
        // off.
        z.SrazDan = mzdy::CelaCast(mzdy::Procento(vlastni, h_.SazbaSrazDane));
        z.ZalohaDan = Nula;
        z.SlevaDan = Nula;
    } else {
        z.ZalohaDan = ZalohaDaneKc(p.d.pasmaDane, z.UprZaklDane);
        // Keeps the advance as it was before the reliefs are taken off.
        z.DanPSV = z.ZalohaDan;
        // Reliefs can bring the advance to zero but not below, and ZND records how much was really
        // used. An advance of 3 000 with reliefs of 2 570 leaves 430; one of 2 000 leaves 0 and
        // uses 2 000.
        if (z.ZalohaDan - z.ZaklSlDan >= Nula) {
            z.ZalohaDan = z.ZalohaDan - z.ZaklSlDan;
            z.ZND = z.ZaklSlDan;
        } else {
            z.ZND = z.ZalohaDan;
            z.ZalohaDan = Nula;
        }
    }
    if (k.DrPracPom >= 500 && k.DrPracPom <= 599) z.ZalohaDan = z.SrazDan = z.SolDan = Nula;

    // ---- the child benefit
    popisky.deti.clear();
    if (k.DetiSl > Nula) {
        z.SlevaDanUpl = k.DetiSl;
        // The benefit is cut so that the bonus doesn't exceed its maximum: an advance of 1 000, a
        // claim of 7 000 and a maximum of 5 000 give 6 000.
        z.SlevaDan = z.ZalohaDan - k.DetiSl <= Nula - h_.MaxBonus ? z.ZalohaDan + h_.MaxBonus : k.DetiSl;
        // Below half the minimum wage the benefit only cancels the advance and no bonus arises.
        if (p.hruba < mzdy::Procento(h_.MinMzda, K(50))) {
            z.SlevaDan = z.ZalohaDan;
            popisky.deti = QStringLiteral("(Mzda < 1/2 min.mzdy !)");
        }
        // a bonus under 50 Kč is not paid
        const Currency rozdil = z.ZalohaDan - z.SlevaDan;
        // A difference of exactly 50 is still paid; a smaller one is dropped by lowering the
        // benefit to the advance.
        if (rozdil < Nula && rozdil > K(-50)) z.SlevaDan = z.ZalohaDan;
        const Currency poSleve = z.ZalohaDan + z.SrazDan - z.SlevaDan + z.VyrDan + z.KorDP + z.SolDan;
        // The yearly settlement and the corrections are taken out again, so that a refund is not
        // mistaken for a child bonus.
        const Currency bezVyrovnani = poSleve - z.VyrDan - z.KorDP;
        z.Bonus = bezVyrovnani >= Nula ? Nula : Nula - bezVyrovnani;
    }
    z.DanCelkem = z.ZalohaDan + z.SrazDan - z.SlevaDan + z.VyrDan + z.KorDP + z.SolDan;
}

void VypocetMzdy::cistaMzda(Pruchod& p)
{
    ZaznamMzdy& z = p.z;
    z.HrMzda = p.hruba;
    // A bonus makes the total tax negative and would raise the net wage; subtracting it here keeps
    // it out. With a tax of -500 and a bonus of 500 the net wage is unchanged, and the payment
    // below adds the 500.
    z.CiMzda = z.HrMzda - z.PojZdrPrac - z.PojSoc - z.DanCelkem - z.Bonus - z.VyrDanBo;
    // Only type 1 derives the dues from the net wage; for other types the amount in the record
    // stays.
    if (kontext.OdboryTyp == 1) z.Odbory = NahoruOdSetiny(mzdy::Procento(z.CiMzda + z.NahrNemKc + z.OprNahr, K(h_.ProcOdb)));
    // All ten slots count whatever their kind, so a distraint stored in one of them lowers the
    // payment like any other deduction.
    const Currency srazky = z.Srazka1 + z.Srazka2 + z.Srazka3 + z.Srazka4 + z.Srazka5 + z.Srazka6 + z.Srazka7 + z.Srazka8
                            + z.Srazka9 + z.Srazka10;
    // The sum paid out at the end. The bonuses left out of the net wage return here, beside items
    // that never entered the gross wage, such as untaxed income and compensations.
    z.Doplatek = NahoruOdSetiny(z.CiMzda - z.Zaloha - z.ZalohaMim - srazky - z.Odbory - z.SrDuchSpor + z.NedanPrijmy
                                + z.NahrNemKc + z.OprNahr + z.Bonus + z.VyrDanBo + z.StrPausal);
}

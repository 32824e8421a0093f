#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/popisymezd.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include "books/provadecukonu.h"
#include "payroll/vypocet/danmzdy.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/zakonnehodnoty.h"
#include "platform/db/query.h"
#include "shared/journal/log.h"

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
    return Currency::mulAddDiv(a, pa.raw(), b, pb.raw(), Currency::Scale * 100, rounding::UpToCrowns);
}

// a × b / c to four decimals, halves away from zero; 0 for c = 0.
Currency nasobDel(Currency a, Currency b, Currency c)
{
    if (c.isZero()) return {};
    return Currency::mulDiv(a, b.raw(), c.raw());
}

// The minimum wage for `dny` days of a month of `dnu` days, exactly, less
// `castka`: rounded up to whole crowns.
Currency nahoruMinimumBez(Currency minMzda, Currency dny, int dnu, Currency castka)
{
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

QString n2(Currency c)
{
    return QLocale(QLocale::Czech).toString(double(c.raw()) / Currency::Scale, 'f', 2);
}
QString kc0(Currency c) { return QString::number(c.raw() / Currency::Scale); }

// The hours fields of the record: none may be negative.
struct PoleHodin {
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

struct VypocetMzdy::Pruchod {
    explicit Pruchod(ZaznamMzdy& zaznam) : z(zaznam) {}
    ZaznamMzdy& z;
    int obdobi = 0, rok = 0, mes = 0;
    Currency podil;                       // worked share
    Currency souhrn, hruba, ostatni;      // wage sum, gross wage, other income
    int ZdrPod = 1, DuchPod = 1, ZdrUp = 0, DuchUp = 0;
    QDate datUkon;
    int duvodVyp = 0;
};

VypocetMzdy::VypocetMzdy(db::Transaction& tr, const TM001Rec& parametry, TDotazyUkonu& dotazy,
                         std::shared_ptr<TabulkaZakonnychHodnot> zakonne)
    : tr_(tr), par_(parametry), h_(parametry), dotazy_(dotazy),
      zakonne_(zakonne ? std::move(zakonne) : std::make_shared<TabulkaZakonnychHodnot>(tr))
{
}

QString VypocetMzdy::chybaVstupu() const
{
    for (const PoleHodin& p : poleHodin)
        if (zaznam.*p.pole < Nula)
            return QStringLiteral("Záporné hodiny v poli „%1“ (%2) nelze počítat - mzda zůstává beze změny !")
                .arg(PopisPoleMzdy(QLatin1String(p.jmeno)), n2(zaznam.*p.pole));
    QString chyba;
    auto castka = [&](const Currency& c, const char* s) {
        if (chyba.isEmpty() && (c > MezCastkyMzdy || c < Nula - MezCastkyMzdy))
            chyba = QStringLiteral("Částka %1 v poli „%2“ je mimo rozsah mezd - mzda zůstává beze změny !")
                        .arg(n2(c), PopisPoleMzdy(QLatin1String(s)));
    };
#define M030_C(n, s) castka(zaznam.n, s);
#define M030_X(n, s)
    M030_SLOUPCE(M030_C, M030_X, M030_X)
#undef M030_C
#undef M030_X
    auto kontextu = [&](const Currency& c, const char* s) { castka(c, s); };
    kontextu(kontext.mesMzda, "MesMzda");
    kontextu(kontext.HodSazba, "HodSazba");
    kontextu(kontext.HodSazbPres, "HodSazbPres");
    kontextu(kontext.PrumHodSazba, "PrumPP");
    kontextu(kontext.DetiSl, "DetiSleva");
    if (chyba.isEmpty() && (kontext.uvazek < Nula || kontext.uvazek > K(24)))
        chyba = QStringLiteral("Denní úvazek %1 hod nelze počítat - mzda zůstává beze změny !").arg(n2(kontext.uvazek));
    return chyba;
}

bool VypocetMzdy::PrepocetMzdy(const QString& pole0)
{
    const QString pole = pole0.trimmed().toUpper();
    const int obdobi = zaznam.Obdobi;

    // The statutory values of the record's own period, never another's.
    // Only the values a pass uses decide: the distraint amounts of an older
    // period may be missing without stopping its wages.
    static const QStringList potrebne = {"MinMzda", "MaxSoc", "MaxZdr", "VZStatPoj", "LimitNemPoj", "LimitDPP",
                                         "MaxHodDPP", "LimitSrazDane", "SazbaSrazDane", "HraniceSolDan",
                                         "MaxBonus", "SazbaRizPrace", "SZN1", "SZN2"};
    TM001Rec h = par_;
    QStringList chybi = zakonne_->Napln(obdobi, h);
    chybi.removeIf([](const QString& n) { return !potrebne.contains(n); });
    if (!chybi.isEmpty()) {
        dotazy_.Oznameni(ZpravaChybejicichHodnot(obdobi, chybi));
        return false;
    }
    if (h.MaxSoc <= Nula) {
        ZapisLog(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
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
        zpzN = zpsN = Nula;
        if (obdobi % 100 >= 2) {
            db::Query q(tr_, QStringLiteral("select sum(Odprac_Hod) as Odprac_Hod, sum(ZPZ) as ZPZ, sum(ZPS) as ZPS\n"
                                            "  from M030\n where CPracov = :CPracov\n"
                                            "   and Obdobi >= :Obdobi1 and Obdobi <= :Obdobi2"));
            q.ParamByName(QStringLiteral("CPracov")).setInteger(zaznam.CPracov);
            q.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi / 100 * 100 + 1);
            q.ParamByName(QStringLiteral("Obdobi2")).setInteger(obdobi - 1);
            q.ExecQuery();
            if (!q.Eof()) {
                zpzN = q.FieldByName(QStringLiteral("ZPZ")).AsCurrency();
                zpsN = q.FieldByName(QStringLiteral("ZPS")).AsCurrency();
            }
        }
    }
    h_ = h;
    // 3. a browsed record stays as it is
    if (!upravuje) return true;

    // The pass works on a copy: a database error half-way leaves the record whole.
    ZaznamMzdy z = zaznam;
    const KontextMzdy k0 = kontext;
    const int oznameni0 = Oznameni;
    const QString varovani0 = varovaniZP;
    const PopiskyMzdy popisky0 = popisky;
    Pruchod p(z);
    p.obdobi = obdobi;
    p.rok = obdobi / 100;
    p.mes = obdobi % 100;
    try {
        // 4. fields summed from the wage entry are read-only
        popisky.jenProCteni.clear();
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
    zaznam = z;
    return true;
}

Currency HodinyMesicniMzdy(const ZaznamMzdy& z, const KontextMzdy& k)
{
    return k.mesMzda.isZero() ? z.Odprac_Hod : z.Odprac_Hod + z.SvatkyDny * k.uvazek;
}

void VypocetMzdy::osobniZDnu(ZaznamMzdy& z, int dny)
{
    if (dny <= 0) return;
    db::Query q(tr_, QStringLiteral("select TridaISP, Osobni1\n  from M020\n where CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
    q.ExecQuery();
    if (q.Eof() || q.FieldByName(QStringLiteral("TRIDAISP")).AsString().trimmed() != QLatin1String("2")) return;
    // the holidays are days the monthly wage pays, as the worked ones
    z.Osobni = mzdy::Zaokrouhli(nasobDel(z.OdpracDny + z.SvatkyDny, q.FieldByName(QStringLiteral("OSOBNI1")).AsCurrency(), K(dny)), 0);
}

void VypocetMzdy::PrepocetOsobniho(int dny)
{
    if (upravuje) osobniZDnu(zaznam, dny);
}

void VypocetMzdy::pravidlaPoli(Pruchod& p, const QString& pole)
{
    ZaznamMzdy& z = p.z;
    KontextMzdy& k = kontext;
    const bool zVykazu = h_.VypVyk == QLatin1String("A");
    const Currency fondHodin = k.uvazek * k.pocetDnuMM;

    // the employee's master row, where a rule asks for it
    struct Kmen {
        Currency MimPripl, Osobni, Vedeni, Osobni1, Odmeny;
        QString TridaISP;
    };
    auto nactiKmen = [&]() {
        Kmen m;
        db::Query q(tr_, QStringLiteral("select CPracov,Prijmeni,Jmeno,Titul,Uvazek,MesMzda,HodSazbPres,HodSazba,PrumPP,"
                                        "MimPripl,Osobni,Vedeni,Osobni1,Odmeny,OdmenyProc,Priplatky,TridaISP,HZS\n"
                                        "  from M020\n where CPracov = :CPracov"));
        q.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
        q.ExecQuery();
        if (!q.Eof()) {
            m.MimPripl = q.FieldByName(QStringLiteral("MIMPRIPL")).AsCurrency();
            m.Osobni = q.FieldByName(QStringLiteral("OSOBNI")).AsCurrency();
            m.Vedeni = q.FieldByName(QStringLiteral("VEDENI")).AsCurrency();
            m.Osobni1 = q.FieldByName(QStringLiteral("OSOBNI1")).AsCurrency();
            m.Odmeny = q.FieldByName(QStringLiteral("ODMENY")).AsCurrency();
            m.TridaISP = q.FieldByName(QStringLiteral("TRIDAISP")).AsString().trimmed();
        }
        return m;
    };
    // rewards as hourly rates of the master row
    auto odmenyZHodin = [&](const Kmen& m, Currency hodiny) {
        if (m.TridaISP == QLatin1String("2")) return;
        if (m.Odmeny > Nula) z.OdmenyKc = NahoruOdSetiny(m.Odmeny * hodiny);
        if (m.Osobni1 > Nula && h_.VypDochazky != 3) z.Osobni = NahoruOdSetiny(m.Osobni1 * hodiny);
    };
    auto odmenyZProcent = [&]() {
        if (!z.OdmenyPr.isZero()) {
            z.OdmenyKc = NahoruOdSetiny(mzdy::Procento(z.OdpracKc, z.OdmenyPr));
            popisky.panel5Cerveny = true;
        }
    };

    if (!zVykazu) {
        if (pole == QLatin1String("ODPRACDNY") && !k.mesMzda.isZero()) {
            if (z.OdpracDny != k.pocetOdpracDnu) {
                z.Odprac_Hod = z.OdpracDny * k.uvazek;
                z.OdpracKc = NahoruOdSetiny(nasobDel(HodinyMesicniMzdy(z, k), k.mesMzda, fondHodin));
                k.pocetOdpracDnu = z.OdpracDny;
                k.pocetOdpracHod = z.Odprac_Hod;
                popisky.panel4Cerveny = true;
            }
            if (k.druhaSazba) osobniZDnu(z, k.pocetDnuMM);
        }
        if (pole == QLatin1String("ODPRAC_HOD") && (!k.mesMzda.isZero() || !k.HodSazba.isZero())) {
            z.OdpracKc = !k.mesMzda.isZero() ? NahoruOdSetiny(nasobDel(HodinyMesicniMzdy(z, k), k.mesMzda, fondHodin))
                                             : NahoruOdSetiny(z.Odprac_Hod * k.HodSazba);
            odmenyZProcent();
            if (z.Odprac_Hod != k.pocetOdpracHod) {
                popisky.panel4Cerveny = true;
                k.pocetOdpracHod = z.Odprac_Hod;
            } else {
                popisky.panel4Cerveny = false;
            }
        }
        if (pole == QLatin1String("ODPRACDNY") && !z.OdpracDny.isZero() && z.OdpracDny != k.pocetOdpracDnu) {
            z.Odprac_Hod = z.OdpracDny * k.uvazek;
            if (z.OdpracKc.isZero()) z.OdpracKc = NahoruOdSetiny(z.Odprac_Hod * k.HodSazba);
            k.pocetOdpracDnu = z.OdpracDny;
            k.pocetOdpracHod = z.Odprac_Hod;
            popisky.panel4Cerveny = true;
        }
        if (pole == QLatin1String("PRESCDNY")) {
            if (z.Presc_Hod.isZero()) z.Presc_Hod = mzdy::Zaokrouhli(z.PrescDny * k.uvazek, 0);
            z.PrescKc = mzdy::Zaokrouhli(z.Presc_Hod * k.HodSazbPres, 0);
        }
        if (pole == QLatin1String("PRESC_HOD")) {
            z.PrescKc = mzdy::Zaokrouhli(z.Presc_Hod * k.HodSazbPres, 0);
            if (h_.OdmPrep.trimmed() == QLatin1String("2")) odmenyZHodin(nactiKmen(), z.Odprac_Hod + z.Presc_Hod);
        }

        // typed amounts to the decimals of the parameter
        static const QStringList typovane = {"ODPRACKC", "PRESCKC", "DOVOLKC", "SVATKYKC", "PREKKC", "NAHRKC",
                                             "NEDANPRIJMY", "OSOBNI", "ODMENYKC", "ODMENYMIM", "ODMENYMIM1",
                                             "ODSTUPKC", "OSTP1", "OSTP2", "UZ1", "UZ2", "UZ3", "UZ4", "UZ5",
                                             "UZ6", "UZ7", "UZ8", "UZ9", "UZ10"};
        if (typovane.contains(pole)) {
            const int des = h_.Zaok == 1 ? 1 : h_.Zaok == 2 ? 2 : 0;
#define M030_C(n, s) if (pole == QLatin1String(s)) z.n = mzdy::Zaokrouhli(z.n, des);
#define M030_X(n, s)
            M030_SLOUPCE(M030_C, M030_X, M030_X)
#undef M030_C
#undef M030_X
        }

        if (pole == QLatin1String("ODPRAC_HOD")) {
            if (k.DPP) {
                db::Query q(tr_, QStringLiteral("select sum(Odprac_Hod) as Odprac_Hod\n  from M030\n"
                                                " where CPracov = :CPracov\n"
                                                "   and Obdobi >= :Obdobi1 and Obdobi <= :Obdobi2"));
                q.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
                q.ParamByName(QStringLiteral("Obdobi1")).setInteger(p.rok * 100 + 1);
                q.ParamByName(QStringLiteral("Obdobi2")).setInteger(p.obdobi - 1);
                q.ExecQuery();
                const Currency drive = q.Eof() ? Nula : q.FieldByName(QStringLiteral("ODPRAC_HOD")).AsCurrency();
                if (drive + z.Odprac_Hod > h_.MaxHodDPP)
                    dotazy_.Oznameni(QStringLiteral("DOHODA O PROVEDENÍ PRÁCE přesáhla limit ") + kc0(h_.MaxHodDPP)
                                     + QStringLiteral(" hod\rod počátku roku !\r"
                                                      "V tomto případě musíte zvolit jiný typ pracovního poměru !"));
            }
            const Kmen m = nactiKmen();
            if (cisloKodu(k.TypOrg) >= 2) {
                z.PriplZvlastni = m.MimPripl * p.podil;
                z.PriplOsobni = m.Osobni * p.podil;
                z.PriplVedeni = m.Vedeni * p.podil;
            }
            const QString prep = h_.OdmPrep.trimmed();
            if (prep == QLatin1String("1")) {
                if (m.Odmeny > Nula) z.OdmenyKc = m.Odmeny * p.podil;
                if (m.Osobni1 > Nula) z.Osobni = m.Osobni1 * p.podil;
            } else if (prep == QLatin1String("2")) {
                odmenyZHodin(m, z.Odprac_Hod);
            }
        }
    }
    if (pole == QLatin1String("ODPRACKC")) popisky.panel4Cerveny = false;

    // compensations, whatever the wage entry
    const bool od2021 = p.rok >= 2021;
    const Currency prum = k.PrumHodSazba;
    if ((pole == QLatin1String("DOVOLDNY") || pole == QLatin1String("DOVOLDNYP")) && !od2021)
        z.DovolKc = NahoruOdSetiny((z.DovolDny + z.DovolDnyP) * prum * k.uvazek);
    if (od2021) {
        if (pole == QLatin1String("DOVOLDNY")) z.DovolHod = mzdy::Zaokrouhli(z.DovolDny * k.uvazek, 2);
        if (pole == QLatin1String("DOVOLDNYP")) z.DovolHodP = mzdy::Zaokrouhli(z.DovolDnyP * k.uvazek, 2);
        if (pole == QLatin1String("DOVOLDNY") || pole == QLatin1String("DOVOLDNYP") || pole == QLatin1String("DOVOLHOD")
            || pole == QLatin1String("DOVOLHODP"))
            z.DovolKc = NahoruOdSetiny((z.DovolHod + z.DovolHodP) * prum);
    }
    if (pole == QLatin1String("SVATKYDNY")) {
        if (!zVykazu && !k.mesMzda.isZero()) {
            // the monthly wage is not cut for a holiday: it pays the holiday's hours itself
            z.SvatkyKc = {};
            z.OdpracKc = NahoruOdSetiny(nasobDel(HodinyMesicniMzdy(z, k), k.mesMzda, fondHodin));
        } else {
            z.SvatkyKc = NahoruOdSetiny(z.SvatkyDny * prum * k.uvazek);
        }
    }
    if (pole == QLatin1String("PREKDNY")) {
        if (z.PrekHod.isZero()) z.PrekHod = mzdy::Zaokrouhli(z.PrekDny * k.uvazek, 0);
        z.PrekKc = NahoruOdSetiny(z.PrekHod * prum);
    }
    if (pole == QLatin1String("PREKHOD")) z.PrekKc = NahoruOdSetiny(z.PrekHod * prum);
    if (pole == QLatin1String("NAHRDNY") || pole == QLatin1String("NAHRPROC"))
        z.NahrKc = NahoruOdSetiny(mzdy::Procento(K(z.NahrProc) * z.NahrDny * prum * k.uvazek, K(1)));
    if (pole == QLatin1String("ODMENYPR") || pole == QLatin1String("ODPRACKC")) odmenyZProcent();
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
    for (const Priplatek& pr : priplatky)
        if (pole == QLatin1String(pr.pole)) z.*pr.kc = mzdy::Procento(z.PriplSaz * (z.*pr.hod), K(h_.*pr.proc));
    if (pole == QLatin1String("PRIPL7SAZ")) z.Pripl7Kc = z.Pripl7Saz * z.Pripl7Mn;
    if (pole == QLatin1String("PRIPL8SAZ")) z.Pripl8Kc = z.Pripl8Saz * z.Pripl8Mn;

    // before 2015 the unpaid days raised the health base as soon as they were typed
    if (p.rok < 2015 && (pole == QLatin1String("NEPLACVOLNO") || pole == QLatin1String("ACKO"))) {
        const Currency dny = pole == QLatin1String("ACKO") ? z.Acko : z.NeplacVolno;
        if (!dny.isZero() && k.dnuCelkem > 0) {
            if (k.VymZZP == 6) {
                popisky.zdravotni1 = QStringLiteral("Plátcem ZP je stát: ZP se nezvýší");
            } else {
                const Currency obe = nahoruMinimumBez(h_.MinMzda, z.Acko + z.NeplacVolno, k.dnuCelkem, Nula);
                popisky.zdravotni1 = QStringLiteral("Navýšení základu ZP: ") + kc0(nahoruMinimumBez(h_.MinMzda, dny, k.dnuCelkem, Nula))
                                     + QStringLiteral(" Kč");
                popisky.zdravotni2 = QStringLiteral("Navýšení základu ZP: ") + kc0(obe) + QStringLiteral(" Kč - neplac.volno/Áčko");
            }
        }
    }

    // every pass
    z.PrumPPHod = k.PrumHodSazba;
    z.NahrDnyCelkem = z.NahrDny0 + z.NahrDny1;
    z.NahrHodCelkem = z.NahrHod0 + z.NahrHod1;
}

void VypocetMzdy::panely(Pruchod& p)
{
    ZaznamMzdy& z = p.z;
    auto sumaRoku = [&](const QString& sloupce) {
        db::Query q(tr_, QStringLiteral("select %1\n  from M030\n where CPracov = :CPracov\n"
                                        "   and Obdobi >= :Obdobi1 and Obdobi <= :Obdobi2").arg(sloupce));
        q.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
        q.ParamByName(QStringLiteral("Obdobi1")).setInteger(p.rok * 100 + 1);
        q.ParamByName(QStringLiteral("Obdobi2")).setInteger(p.obdobi - 1);
        q.ExecQuery();
        std::vector<Currency> out;
        for (int i = 0; i < q.fieldCount(); ++i) out.push_back(q.Eof() ? Nula : q.field(i).AsCurrency());
        return out;
    };
    // hours
    if (kontext.DPP) {
        const Currency hod = sumaRoku(QStringLiteral("sum(Odprac_Hod) as Odprac_Hod"))[0] + z.Odprac_Hod;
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
    if (z.DovolKc >= Nula && !kontext.DPP) {
        const std::vector<Currency> s = sumaRoku(QStringLiteral(
            "sum(DovolDny) as DovolDny, sum(DovolDnyP) as DovolDnyP, sum(DovolHod) as DovolHod, sum(DovolHodP) as DovolHodP"));
        db::Query q(tr_, QStringLiteral("select DovNarok,DovDodat,DovZustMR,DovKrac,DovNarokHod,DovDodatHod,DovZustMRHod,"
                                        "DovKrac_Hod\n  from M020\n where CPracov = :CPracov"));
        q.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
        q.ExecQuery();
        auto m = [&](const char* c) { return q.Eof() ? Nula : q.FieldByName(QLatin1String(c)).AsCurrency(); };
        Currency zbyva;
        if (p.rok < 2021) {
            zbyva = m("DOVNAROK") + m("DOVDODAT") + m("DOVZUSTMR") - m("DOVKRAC") - s[0] - s[1] - z.DovolDny - z.DovolDnyP;
        } else {
            zbyva = m("DOVNAROKHOD") + m("DOVDODATHOD") + m("DOVZUSTMRHOD") - m("DOVKRAC_HOD") - s[2] - s[3]
                    - z.DovolHod - z.DovolHodP;
            popisky.dovolenaDny = n2(nasobDel(zbyva, K(1), kontext.uvazek));
        }
        popisky.dovolenaRok = QString::number(p.rok);
        popisky.dovolenaPopisek = QStringLiteral("Zbývá");
        popisky.dovolenaHodnota = n2(zbyva);
        popisky.dovolenaCervena = zbyva < Nula;
    }
}

void VypocetMzdy::hrubaMzda(Pruchod& p)
{
    ZaznamMzdy& z = p.z;
    z.PriplCKc = NahoruOdSetiny(z.Pripl1Kc + z.Pripl2Kc + z.Pripl3Kc + z.Pripl4Kc + z.Pripl5Kc + z.Pripl6Kc + z.Pripl7Kc
                                + z.Pripl8Kc + z.Pripl9Kc + z.PriplVedeni + z.PriplOsobni + z.PriplZvlastni);
    z.UzKc = z.Uz1 + z.Uz2 + z.Uz3 + z.Uz4 + z.Uz5 + z.Uz6 + z.Uz7 + z.Uz8 + z.Uz9 + z.Uz10;
    p.souhrn = z.OdpracKc + z.PrescKc + z.DovolKc + z.SvatkyKc + z.PrekKc + z.NahrKc + z.Osobni + z.OdmenyKc
               + z.OdmenyMim + z.OdmenyMim1 + z.PriplCKc + z.UzKc;
    p.hruba = p.souhrn + z.OdstupKc;
    p.ostatni = z.OstP1 + z.OstP2;
    z.DnyCelkem = z.OdpracDny + z.VolneDny + z.NeplacVolno + z.Acko + z.DovolDny + z.SvatkyDny + z.PrekDny + z.NahrDny
                  + z.NahrDnyCelkem + z.NemPojSocDny;
    z.HodCelkem = z.Odprac_Hod + z.Presc_Hod + z.PrekHod;
    z.KcCelkem = p.hruba;
    if (kontext.DPP) {
        popisky.fondSkryty = true;
        popisky.rozdil.clear();
        popisky.rozdilZvyrazneny = false;
    } else {
        popisky.fondSkryty = false;
        z.Fond = kontext.MesFondDni;
        z.FondDny = kontext.MesFondDni;
        z.Rozdil = z.DnyCelkem - z.Fond;
        popisky.rozdilZvyrazneny = !z.Rozdil.isZero();
        popisky.rozdil = z.Rozdil.isZero() ? QString() : QStringLiteral("Rozdíl:");
    }
}

void VypocetMzdy::pojisteni(Pruchod& p)
{
    ZaznamMzdy& z = p.z;
    const KontextMzdy& k = kontext;
    {
        db::Query q(tr_, QStringLiteral("select C.ZdrPod,C.DuchPod,C.PPVDRT, C.ZdrUp, C.DuchUp, A.DatNast, A.DatUkon, A.DuvodVyp\n"
                                        "  from M020 A left join MC06 C on C.PPVDR = A.DrPracPom\n"
                                        " where A.CPracov = :CPracov"));
        q.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
        q.ExecQuery();
        if (!q.Eof()) {
            p.ZdrPod = cisloKodu(q.FieldByName(QStringLiteral("ZDRPOD")).AsString());
            p.DuchPod = cisloKodu(q.FieldByName(QStringLiteral("DUCHPOD")).AsString());
            p.ZdrUp = cisloKodu(q.FieldByName(QStringLiteral("ZDRUP")).AsString());
            p.DuchUp = cisloKodu(q.FieldByName(QStringLiteral("DUCHUP")).AsString());
            p.datUkon = q.FieldByName(QStringLiteral("DATUKON")).AsDate();
            p.duvodVyp = cisloKodu(q.FieldByName(QStringLiteral("DUVODVYP")).AsString());
            popisky.druhPomeru = q.FieldByName(QStringLiteral("PPVDRT")).AsString();
        } else {
            p.ZdrPod = p.DuchPod = 0;
        }
    }
    const int zdrPod = p.ZdrPod;
    const bool plnyZaklad = !(zdrPod == 0 || zdrPod == 4 || zdrPod == 5 || zdrPod == 7 || zdrPod == 9);
    const Currency dny = z.DnyCelkem - z.NahrDnyCelkem - z.NemPojSocDny;
    const int dnu = k.dnuCelkem;
    const Currency absenceDny = z.Acko + z.NeplacVolno;
    const Currency vlastni = NahoruNaKoruny(z.KorZP + p.souhrn + p.ostatni);

    // ---- health insurance base
    const Currency chybi = maxNula(nahoruMinimumBez(h_.MinMzda, dny, dnu, vlastni));
    Currency navyseni = absenceDny.isZero() || dnu <= 0 ? Nula : nahoruMinimumBez(h_.MinMzda, absenceDny, dnu, Nula);
    if (navyseni > chybi) navyseni = chybi;
    Currency zapocteno;
    if (p.obdobi <= 201412) zapocteno = dnu > 0 ? nasobDel(absenceDny, h_.MinMzda, K(dnu)) : Nula;
    else zapocteno = chybi > Nula && k.VymZZP != 6 ? navyseni : Nula;
    if (!navyseni.isZero())
        popisky.zdravotni1 = k.VymZZP == 6 ? QStringLiteral("Plátcem ZP je stát: ZP se nezvýší")
                                           : QStringLiteral("Navýšení základu ZP: ") + kc0(navyseni) + QStringLiteral(" Kč");
    else
        popisky.zdravotni1.clear();
    // the employee tops the base up himself
    Currency doplatek;
    if ((k.VymZZP == 5 || k.VymZZP == 7) && !k.DPP && chybi - zapocteno > Nula) doplatek = chybi - zapocteno;
    // an ordinary employee below the minimum base: the employer pays the
    // premium of the difference (the law's exceptions keep their own rules)
    Currency doplatekFirmy;
    if (plnyZaklad && !(k.VymZZP >= 4 && k.VymZZP <= 7) && !k.DPP && chybi - zapocteno > Nula)
        doplatekFirmy = chybi - zapocteno;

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
        zdravotnePojisten = z.ZaklPoj >= h_.LimitNemPoj;
        z.ZPZ = zdravotnePojisten ? plny : z.KorZP;
        break;
    case 7:
        if (!dohodaPojistena(p.obdobi, z.ZaklPoj, h_.LimitDPP)) {
            zdravotnePojisten = false;
            z.ZPZ = Nula;
            z.ZaklPoj = Nula;
        } else {
            z.ZPZ = NahoruNaKoruny(z.KorZP + p.souhrn + zapocteno + p.ostatni);
        }
        break;
    case 9: z.ZPZ = maxNula(NahoruNaKoruny(plny - h_.VZStatPoj)); break;
    default: z.ZPZ = plny; break;
    }
    if (z.ZPZ != plny) doplatekFirmy = Nula;
    if (z.ZaklPoj + zpzN > h_.MaxZdr) {
        z.ZPZ = maxNula(h_.MaxZdr - zpzN);
        doplatekFirmy = Nula;
    }

    // ---- health insurance contributions
    popisky.zpRucne = false;
    bool rucne = false;
    if (p.ZdrUp == 9) {
        popisky.zdravotniVarovani = QStringLiteral("Výpočet ZP podle SK !!");
        z.PojZdrPrac = NahoruProcento(z.ZPZ, h_.ZP1SK);
        z.PojZdrFirma = NahoruProcento(z.ZPZ, h_.ZP2SK);
        rucne = true;
    } else if (k.VymZZP == 4) {
        popisky.zpRucne = true;
        popisky.zdravotniVarovani = QStringLiteral("Výpočet ZP ručně !!");
        rucne = true;
    }
    if (!rucne) {
        const Currency celkem = NahoruProcento(z.ZPZ, h_.ZP1 + h_.ZP2);
        Currency zamestnanec;
        if (k.VymZZP >= 5) {
            zamestnanec = k.VymZZP == 7 ? NahoruProcento(z.ZPZ - doplatek, h_.ZP1)
                                        : nahoruDvaProcenta(z.ZPZ, h_.ZP1, doplatek + zapocteno, h_.ZP2);
            popisky.zdravotni2.clear();
        } else {
            Currency cast;
            if (!absenceDny.isZero()) {
                cast = dnu > 0 ? nahoruMinimumBez(h_.MinMzda, absenceDny, dnu, Nula) : Nula;
                if (cast > navyseni) cast = navyseni;
            }
            popisky.zdravotni2 = cast.isZero() ? QString()
                                               : QStringLiteral("9% ZP absence: ") + kc0(NahoruProcento(cast, h_.ZP2))
                                                     + QStringLiteral(" Kč");
            const Currency zapoctenaCast = p.obdobi >= 201501 ? cast
                                           : (dnu > 0 ? nahoruMinimumBez(h_.MinMzda, z.Acko, dnu, Nula) : Nula);
            zamestnanec = nahoruDvaProcenta(z.ZPZ - doplatekFirmy, h_.ZP1, zapoctenaCast, h_.ZP2);
        }
        if ((zdrPod == 4 || zdrPod == 5) && z.ZaklPoj < h_.LimitNemPoj) zamestnanec = Nula;
        z.PojZdrPrac = zamestnanec;
        z.PojZdrFirma = celkem - zamestnanec;
    }
    if (zdrPod == 7) {
        if (!dohodaPojistena(p.obdobi, p.hruba, h_.LimitDPP)) {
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

    // ---- social insurance base
    z.ZPS = NahoruNaKoruny(z.KorSP + p.souhrn + p.ostatni);
    if (p.DuchPod == 0) z.ZPS = Nula;
    else if ((p.DuchPod == 4 || p.DuchPod == 5) && z.ZPS < h_.LimitNemPoj) z.ZPS = Nula;
    else if (p.DuchPod == 7 && !dohodaPojistena(p.obdobi, z.ZPS, h_.LimitDPP)) z.ZPS = Nula;
    if (z.ZPS + zpsN > h_.MaxSoc) {
        z.ZPS = maxNula(h_.MaxSoc - zpsN);
        popisky.socialniVarovani = QStringLiteral("Strop sociálního pojištění !");
    }
    // the 2020 waiver of the employer's contribution
    z.SlevaSpAc = Nula;
    if (p.obdobi >= 202006 && p.obdobi <= 202008 && h_.AntivirusC == QLatin1String("A")) {
        z.SlevaSpAc = z.ZPS > K(52253) ? K(52253) : z.ZPS;
        const QDate konec = QDate(p.rok, p.mes, 1).addMonths(1).addDays(-1);
        if ((p.datUkon.isValid() && p.datUkon < konec) || (p.duvodVyp >= 4 && p.duvodVyp <= 6) || k.DrPracPom > 599)
            z.SlevaSpAc = Nula;
    }
    // copies and the part-time discount
    z.HZS = k.Zachranar;
    z.SlevaSP = k.SlevaSP;
    z.SlevaSPDuvod = k.SlevaSPDuvod;
    z.Uvazek = k.uvazek * 5;
    const bool nadStrop = z.ZPS > nasobDel(h_.MaxSoc, Currency::fromRaw(15000), K(48));
    const bool hodinyNad = z.Odprac_Hod.isZero()
                           || nasobDel(z.ZPS, K(1), z.Odprac_Hod) > nasobDel(h_.MaxSoc, Currency::fromRaw(11500), K(4800));
    if (nadStrop || hodinyNad || (z.Odprac_Hod > K(138) && z.SlevaSPDuvod != QLatin1String("G"))) {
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
        z.PojSocFirma = mzdy::Procento(z.ZPS - z.SlevaSpAc, h_.SZN2 + h_.SZD2 + h_.SZZ2 + priplatek);
    }
    z.SrDuchSpor = Nula;
    if (z.DuchSpor >= 1) {
        z.PojSoc = NahoruProcento(z.ZPS, h_.SZN1 + h_.SZD1 - K(3) + h_.SZZ1);
        z.SrDuchSpor = mzdy::CelaCast(mzdy::Procento(z.ZPS, K(5)) + Currency::fromRaw(9900));
        popisky.socialniVarovani = QStringLiteral("Účastník 2.pilíře");
    }
}

void VypocetMzdy::dan(Pruchod& p, const QString& pole)
{
    ZaznamMzdy& z = p.z;
    const KontextMzdy& k = kontext;

    // the annual settlement and the signs the clerk types it with
    NactiRocniZuctovani(tr_, z.CPracov, h_.MesRV, z);
    if (pole == QLatin1String("VYRDAN") || pole == QLatin1String("VYRDANBO")) {
        if (z.VyrDan > Nula)
            dotazy_.Oznameni(QStringLiteral(" Upozornění - vyrovnání daně se zadáva se znaménkem \"-\" "));
        if (z.VyrDanBo < Nula)
            dotazy_.Oznameni(QStringLiteral(" Upozornění - Bonus se zadáva se znaménkem \"+\" "));
        if (z.VyrDan < Nula) z.VyrDanPrepl = (Nula - z.VyrDan) - z.VyrDanBo;
    }

    // ---- the tax base
    if (z.CPracovX == 0 && z.CPracovXX == 0) z.DanX = QStringLiteral("N");
    Currency zdrNavyseni, socNavyseni;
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
    Currency bezNavyseni = vlastni - navyseni;
    if ((z.CPracovX != 0 || z.CPracovXX != 0) && z.DanX == QLatin1String("N")) {
        vlastni = bezNavyseni = z.ZaklSlDan = z.ZakladDane = Nula;
    }
    if (z.DanX == QLatin1String("A")) {
        Currency dalsi;
        for (int jiny : {z.CPracovX, z.CPracovXX}) {
            if (jiny == 0) continue;
            db::Query q(tr_, QStringLiteral("select HrMzda,DrPracPom\n  from M030\n where CPracov = :CPracov\n"
                                            "   and Obdobi  = :Obdobi1"));
            q.ParamByName(QStringLiteral("CPracov")).setInteger(jiny);
            q.ParamByName(QStringLiteral("Obdobi1")).setInteger(p.obdobi);
            q.ExecQuery();
            if (q.Eof()) continue;
            const Currency hm = q.FieldByName(QStringLiteral("HRMZDA")).AsCurrency();
            const int druh = q.FieldByName(QStringLiteral("DRPRACPOM")).AsInteger();
            const bool bezPojistneho = p.rok >= 2021 || (druh == 708 && hm <= h_.LimitSrazDane)
                                       || (druh == 612 && hm <= h_.LimitNemPoj);
            dalsi += bezPojistneho ? hm : hm + mzdy::Procento(hm, h_.SZN2 + h_.SZD2 + h_.SZZ2 + h_.ZP2);
        }
        z.ZakladDane = NahoruNaKoruny(p.hruba + p.ostatni + navyseni + dalsi);
        vlastni = z.ZakladDane;
    }
    Currency upr;
    if (vlastni >= K(100)) upr = mzdy::NahoruPodil(vlastni, 1, 100) * 100;
    else upr = NahoruNaKoruny(vlastni);
    z.UprZaklDane = maxNula(upr);

    // ---- the tax
    z.ZalohaDan = z.SrazDan = z.SolDan = Nula;
    if (p.rok >= 2013 && p.rok <= 2020 && bezNavyseni > h_.HraniceSolDan)
        z.SolDan = NahoruProcento(bezNavyseni - h_.HraniceSolDan, K(7));
    Currency limitDohod;
    if (p.obdobi >= 201901 && p.obdobi <= 201903) limitDohod = K(2500);
    else if (p.rok >= 2018) limitDohod = h_.LimitNemPoj;
    const bool bezProhlaseni = z.ZaklSlDan.isZero() && k.DanProh != QLatin1String("A");
    bool srazkova = k.DPP && dohodaSrazkou(p.obdobi, vlastni, h_.LimitSrazDane) && bezProhlaseni;
    // from 2025 the earnings that reach the small-extent limit are insured,
    // so they are taxed by the advance
    const bool podLimitem = p.obdobi >= ObdobiRozhodnehoPrijmuDPP ? bezNavyseni < limitDohod : bezNavyseni <= limitDohod;
    if (p.rok >= 2018 && k.DrPracPom >= 600 && k.DrPracPom <= 999 && podLimitem && bezProhlaseni)
        srazkova = true;
    if (k.DrPracPom == 910 || k.DrPracPom == 911) srazkova = true;
    if (srazkova) {
        z.SrazDan = mzdy::CelaCast(mzdy::Procento(vlastni, h_.SazbaSrazDane));
        z.ZalohaDan = Nula;
        z.SlevaDan = Nula;
    } else {
        z.ZalohaDan = ZalohaDaneKc(PasmaDaneObdobi(tr_, p.obdobi, h_), z.UprZaklDane);
        z.DanPSV = z.ZalohaDan;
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
        z.SlevaDan = z.ZalohaDan - k.DetiSl <= Nula - h_.MaxBonus ? z.ZalohaDan + h_.MaxBonus : k.DetiSl;
        if (p.hruba < mzdy::Procento(h_.MinMzda, K(50))) {
            z.SlevaDan = z.ZalohaDan;
            popisky.deti = QStringLiteral("(Mzda < 1/2 min.mzdy !)");
        }
        // a bonus under 50 Kč is not paid
        const Currency rozdil = z.ZalohaDan - z.SlevaDan;
        if (rozdil < Nula && rozdil > K(-50)) z.SlevaDan = z.ZalohaDan;
        const Currency poSleve = z.ZalohaDan + z.SrazDan - z.SlevaDan + z.VyrDan + z.KorDP + z.SolDan;
        const Currency bezVyrovnani = poSleve - z.VyrDan - z.KorDP;
        z.Bonus = bezVyrovnani >= Nula ? Nula : Nula - bezVyrovnani;
    }
    z.DanCelkem = z.ZalohaDan + z.SrazDan - z.SlevaDan + z.VyrDan + z.KorDP + z.SolDan;
}

void VypocetMzdy::cistaMzda(Pruchod& p)
{
    ZaznamMzdy& z = p.z;
    z.HrMzda = p.hruba;
    z.CiMzda = z.HrMzda - z.PojZdrPrac - z.PojSoc - z.DanCelkem - z.Bonus - z.VyrDanBo;
    if (kontext.OdboryTyp == 1) z.Odbory = NahoruOdSetiny(mzdy::Procento(z.CiMzda + z.NahrNemKc + z.OprNahr, K(h_.ProcOdb)));
    const Currency srazky = z.Srazka1 + z.Srazka2 + z.Srazka3 + z.Srazka4 + z.Srazka5 + z.Srazka6 + z.Srazka7 + z.Srazka8
                            + z.Srazka9 + z.Srazka10;
    z.Doplatek = NahoruOdSetiny(z.CiMzda - z.Zaloha - z.ZalohaMim - srazky - z.Odbory - z.SrDuchSpor + z.NedanPrijmy
                                + z.NahrNemKc + z.OprNahr + z.Bonus + z.VyrDanBo + z.StrPausal);
}

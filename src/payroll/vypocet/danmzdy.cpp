/*
 * Computes income tax from brackets, derives the day counts and compensation of an absence row,
 * and moves an annual settlement into the wage record. Brackets come from MS01 or, from 2021, from
 * the payroll parameters; the monthly functions take them ready made, while VypZalDanR loads its
 * own from MS01. Both paths share danPasma, which scales the bracket by 1 or 12. Tax functions
 * return 0 when there are no brackets, so a missing year raises no error.
 */
#include "payroll/vypocet/danmzdy.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/zaokrouhleni.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "platform/db/query.h"

namespace {

// Relies on brackets in ascending order. A base equal to kcDo stays in the lower bracket, and one
// above every limit gets the last. The pointer is valid only as long as `pasma`.
const PasmoDane* pasmoZakladu(const std::vector<PasmoDane>& pasma, Currency zaklD)
{
    if (pasma.empty()) return nullptr;
    for (const PasmoDane& p : pasma)
        if (p.kcDo >= zaklD) return &p;
    return &pasma.back();
}

// dan + (zaklD − kcOd) × procento / 100 exactly (4 decimals suffice for the
// bases the tax is taken of: whole crowns or hundreds).
Currency danPasma(const PasmoDane& p, Currency zaklD, int64_t nasobek)
{
    // A yearly base needs the fixed tax and the lower limit multiplied by 12, but not the
    // percentage.
    return p.dan * nasobek + mzdy::Procento(zaklD - p.kcOd * nasobek, p.procento);
}

} // namespace

// The order by KcOd is what pasmoZakladu depends on. A year without rows gives an empty vector.
std::vector<PasmoDane> NactiPasmaDane(db::Transaction& tr, int rok)
{
    std::vector<PasmoDane> out;
    db::Query q(tr, QStringLiteral("select * from MS01\n where Rok = :Rok\n order by KcOd"));
    q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        out.push_back({q.FieldByName(QStringLiteral("KCOD")).AsCurrency(), q.FieldByName(QStringLiteral("KCDO")).AsCurrency(),
                       q.FieldByName(QStringLiteral("DAN")).AsCurrency(), q.FieldByName(QStringLiteral("PROCENTO")).AsCurrency()});
    return out;
}

std::vector<PasmoDane> PasmaDaneObdobi(db::Transaction& tr, int obdobi, const TM001Rec& hodnoty)
{
    if (obdobi / 100 < 2021) return NactiPasmaDane(tr, obdobi / 100);
    return PasmaDaneOd2021(hodnoty);
}

std::vector<PasmoDane> PasmaDaneOd2021(const TM001Rec& hodnoty)
{
    // The upper bracket starts with the tax of the full lower one, so the tax does not jump at the
    // threshold. With a threshold of 100000, a base of 120000 gives 15000 + 20000 × 23 % = 19600.
    const Currency hranice = hodnoty.HraniceSolDan;
    const Currency nizsi = Currency::fromInt(15);
    return {{Currency(), hranice, Currency(), nizsi},
            {hranice, Currency::fromInt(999999999), mzdy::Procento(hranice, nizsi), Currency::fromInt(23)}};
}

Currency VypZalDan(const std::vector<PasmoDane>& pasma, Currency zaklD)
{
    if (zaklD <= Currency()) return {};
    const PasmoDane* p = pasmoZakladu(pasma, zaklD);
    return p ? mzdy::Zaokrouhli(danPasma(*p, zaklD, 1), 2) : Currency();
}

// Differs from VypZalDan only in rounding: a base of 10001 at 15 % from zero gives 1501 here and
// 1500.15 there.
Currency ZalohaDaneKc(const std::vector<PasmoDane>& pasma, Currency zaklD)
{
    if (zaklD <= Currency()) return {};
    const PasmoDane* p = pasmoZakladu(pasma, zaklD);
    return p ? mzdy::NahoruNaKoruny(danPasma(*p, zaklD, 1)) : Currency();
}

Currency VypZalDanR(db::Transaction& tr, Currency zaklD, int zdanObd)
{
    if (zaklD <= Currency()) return {};
    const std::vector<PasmoDane> pasma = NactiPasmaDane(tr, zdanObd);
    if (pasma.empty()) return {};
    // The last bracket is the fallback when no yearly limit reaches the base. A monthly kcDo of
    // 100000 covers yearly bases up to 1200000.
    const PasmoDane* p = &pasma.back();
    for (const PasmoDane& x : pasma)
        if (x.kcDo * 12 >= zaklD) { p = &x; break; }
    return mzdy::Zaokrouhli(danPasma(*p, zaklD, 12), 2);
}

void VypUdajeM061(AbsenceM061& a, Currency uvazek, int obdobi, const TM001Rec& h)
{
    const QDate od = a.NemocOd;
    const QDate doDne = a.NemocDo.isValid() ? a.NemocDo : a.NemocOd;
    // Both end days count: Friday to Monday gives 4 calendar days, 2 weekdays and 2 weekend days.
    // Without a start date the counts are 0.
    const int64_t kal = od.isValid() ? od.daysTo(doDne) + 1 : 0;
    int64_t vsedni = 0;
    for (QDate d = od; d.isValid() && d <= doDne; d = d.addDays(1))
        if (d.dayOfWeek() <= 5) ++vsedni;
    a.DnuKal = Currency::fromInt(kal);
    a.DnuNemoc = Currency::fromInt(vsedni);
    a.DnuVol = Currency::fromInt(kal - vsedni);

    // the reduction bands of the sick-pay base: 90 %, 60 %, 30 %, nothing
    const Currency vz = a.VymZakl, rh1 = h.RedHranice1, rh2 = h.RedHranice2, rh3 = h.RedHranice3;
    const Currency p90 = Currency::fromInt(90), p60 = Currency::fromInt(60), p30 = Currency::fromInt(30);
    Currency red;
    // With limits 100, 150 and 300, earnings of 200 give 90 + 30 + 15 = 135; from 300 up the
    // result stays at 165.
    if (vz < rh1) red = mzdy::Procento(vz, p90);
    else if (vz < rh2) red = mzdy::Procento(rh1, p90) + mzdy::Procento(vz - rh1, p60);
    else if (vz <= rh3) red = mzdy::Procento(rh1, p90) + mzdy::Procento(rh2 - rh1, p60) + mzdy::Procento(vz - rh2, p30);
    else red = mzdy::Procento(rh1, p90) + mzdy::Procento(rh2 - rh1, p60) + mzdy::Procento(rh3 - rh2, p30);
    // any fraction of a heller makes the next heller
    a.RedZakl = mzdy::Zaokrouhli(red + Currency::fromRaw(49), 2);

    const Currency uv = uvazek == Currency::fromInt(-1) ? a.Uvazek : uvazek;
    // Kept unrounded for the amount below, so rounding is not multiplied by the hours; only
    // HodSazba gets the rounded rate.
    const Currency hodinova = mzdy::Procento(a.RedZakl, a.Sazba) * a.Koef;
    a.HodSazba = mzdy::Zaokrouhli(hodinova, 2);
    if (a.Druh != QLatin1String("X")) a.KcNahrDPN = mzdy::NahoruOdSetiny(hodinova * a.Hod);

    // The quarantine allowance of 2021/03 to 2022/12: 370 Kč a calendar day on
    // top of the compensation, but no more than 90 % of the average earnings.
    if (a.Druh == QLatin1String("L") && obdobi >= 202103 && obdobi <= 202212 && uv < Currency::fromInt(1000)) {
        // The field ends up holding the allowance alone, less what exceeds the ceiling. For 4
        // calendar days, 2 weekdays, 200 an hour, 8 hours a day and compensation of 1600, the
        // ceiling is 2880, the excess 1480 + 1600 - 2880 = 200 and the result 1280.
        const Currency n = a.KcNahrDPN;
        const Currency l = mzdy::Procento(a.DnuNemoc * a.VymZakl * uv, p90);
        const Currency pri = Currency::fromInt(370 * kal);
        Currency e = pri + n - l;
        if (e < Currency()) e = {};
        a.KcNahrDPN = mzdy::NahoruOdSetiny(pri - e);
    }
}

std::optional<RocniZuctovani> NactiRocniZuctovani(db::Transaction& tr, int cPracov, int rok)
{
    db::Query q(tr, QStringLiteral("select * from M051\n where CPracov = :CPracov\n   and ZdanObd = :Rok"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
    q.ExecQuery();
    // An empty result tells a missing settlement from one whose amounts are zero.
    if (q.Eof()) return std::nullopt;
    return RocniZuctovani{q.FieldByName(QStringLiteral("DOPLZUCT")).AsCurrency(),
                          q.FieldByName(QStringLiteral("PREPLATEK")).AsCurrency(),
                          q.FieldByName(QStringLiteral("DOPLBONUSU")).AsCurrency(),
                          q.FieldByName(QStringLiteral("PREPNADANI")).AsCurrency()};
}

void PrevezmiRocniZuctovani(const RocniZuctovani& r, ZaznamMzdy& z)
{
    // DoplZuct takes precedence when both amounts are positive, and Preplatek is then ignored.
    if (r.DoplZuct > Currency()) {
        z.VyrDan = -r.DoplZuct;
        z.VyrDanBo = r.DoplBonusu;
        z.VyrDanPrepl = r.PrepNaDani;
    } else if (r.Preplatek > Currency()) {
        z.VyrDan = -r.Preplatek;
    }
}

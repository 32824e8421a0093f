/*
 * Builds and runs one query per kind of payroll check and loads its rows into a memory table for
 * printing. Nacti drives it: it clears both tables, takes the statement from dotazKs, appends the
 * employee selection and the order, then binds the parameters that kind uses. The child benefit
 * goes another way, to PrehledSlev, which fills both tables itself. Sestava and Parametry give the
 * report name and the header lines for the same kind number.
 */
#include "payroll/kontrolnisestavy.h"
#include <QDate>
#include "payroll/prehledslev.h"
#include "payroll/tm001.h"
#include "payroll/zakonnehodnoty.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace KontrolniSestavy {

namespace {

QString Tks(const char* t) { return QString::fromUtf8(t); }

// The left joins keep a wage record whose employee or employment kind is not found. The select
// lists rely on these aliases: A the wage record, B the employee, C the employment kind.
const char* const kZMezd = "  from M030 A left join M020 B on B.CPracov = A.CPracov left join MC06 C on C.PPVDR = A.DRPRACPOM\n";
// the days a health-insurance base must cover the minimum wage for
// (a day count the calculation left empty counts as none)
const char* const kDnyMinima =
    "(coalesce(A.OdpracDny, 0) + coalesce(A.VolneDny, 0) + coalesce(A.NeplacVolno, 0) + coalesce(A.Acko, 0)"
    " + coalesce(A.DovolDny, 0) + coalesce(A.SvatkyDny, 0) + coalesce(A.PrekDny, 0))";

// Each statement ends inside its where clause, so that Nacti can append further conditions and
// then the order. Each also has CPracov, Prijmeni and Jmeno under alias A, which the appended
// order names; in BezMzdy A is the employee M020, in the others the wage record M030.
QString dotazKs(int druh)
{
    const QString z = QLatin1String(kZMezd);
    switch (druh) {
    case BezMzdy:
        return QStringLiteral(
            "select A.CPracov, A.Jmeno, A.Prijmeni, A.Titul, A.RodCis, A.DatNast, A.DatUkon, A.DrPracPom, A.Stred, A.Anal,\n"
            "       A.Ulice, A.CP, A.Mesto, A.PSC, A.Stat, A.Profese, A.ZdravPoj, B.ZKRATKA,\n"
            "       (A.Prijmeni || ' ' || coalesce(A.Jmeno, '')) as JmenPrac\n"
            "  from M020 A left join MC06 B on B.PPVDR = A.DRPRACPOM\n"
            " where ((A.DatUkon is null) or (A.DatUkon >= :s1))\n"
            "   and not exists (select 1 from M030 W where W.CPracov = A.CPracov and W.Obdobi = :Obd1)\n");
    // Every deduction is coalesced before adding, since a single null would make the whole sum
    // Srazky null.
    case VypocetMezd:
        return QStringLiteral(
                   "select A.Obdobi, A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, A.HrMzda, A.Stred, A.Anal, A.DrPracPom, B.DatNar, B.VyplMisto,\n"
                   "       C.ZKRATKA, A.Doplatek, A.CiMzda, A.Zaloha, A.ZalohaMim, A.Srazka1, A.Srazka2, A.Srazka3, A.Srazka4, A.Srazka5,\n"
                   "       A.Srazka6, A.Srazka7, A.Srazka8, A.Srazka9, A.Srazka10, A.Odbory, A.SrDuchSpor, A.NedanPrijmy, A.NahrNemKc,\n"
                   "       A.OprNahr, A.Bonus, (A.Prijmeni || ' ' || coalesce(A.Jmeno, '')) as JmenPrac,\n"
                   "       (coalesce(A.Srazka1, 0) + coalesce(A.Srazka2, 0) + coalesce(A.Srazka3, 0) + coalesce(A.Srazka4, 0)\n"
                   "        + coalesce(A.Srazka5, 0) + coalesce(A.Srazka6, 0) + coalesce(A.Srazka7, 0) + coalesce(A.Srazka8, 0)\n"
                   "        + coalesce(A.Srazka9, 0) + coalesce(A.Srazka10, 0)) as Srazky\n")
               + z + QStringLiteral(" where A.Obdobi = :Obd1\n");
    case VysokePlaty:
        return QStringLiteral(
                   "select A.Obdobi, A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, A.HrMzda, A.Stred, A.Anal, A.DrPracPom, B.DatNar, B.VyplMisto,\n"
                   "       C.ZKRATKA, (A.Prijmeni || ' ' || coalesce(A.Jmeno, '')) as JmenPrac\n")
               + z + QStringLiteral(" where A.Obdobi = :Obd1 and A.HrMzda >= :HrMzda\n");
    // One arg call replaces every %1 of its text, so the day count shown and the one compared come
    // from the same expression. With a daily minimum of 609.68 and 10 counted days MinZPZ is
    // 6096.80, and a base of 6000 is listed. NahrDny and NemPojSocDny enter DnyCelkem but not the
    // minimum.
    case MinimalniMzda:
        return QStringLiteral(
                   "select A.Obdobi, A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, A.HrMzda, A.Stred, A.Anal, A.DrPracPom, A.FondDny,\n"
                   "       A.ZPZ, A.OdpracDny, A.VolneDny, A.NeplacVolno, A.Acko, A.DovolDny, A.SvatkyDny, A.PrekDny, B.DatNar,\n"
                   "       B.VyplMisto, B.DatNast, B.DatUkon, B.Duchod, C.ZKRATKA, (A.Prijmeni || ' ' || coalesce(A.Jmeno, '')) as JmenPrac,\n"
                   "       cast(:MinMzda as numeric(15,0)) as MinMzda, cast(:Dnu as numeric(15,0)) as Dnu,\n"
                   "       cast(:MinDen as numeric(15,2)) * %1 as MinZPZ,\n"
                   "       %1 + coalesce(A.NahrDny, 0) + coalesce(A.NemPojSocDny, 0) as DnyCelkem\n")
                   .arg(QLatin1String(kDnyMinima))
               + z
               + QStringLiteral(" where A.Obdobi = :Obd1 and coalesce(C.Zkratka, '') <> 'DPP'\n"
                                "   and coalesce(A.ZPZ, 0) < (cast(:MinDen as numeric(15,2)) * %1)\n")
                     .arg(QLatin1String(kDnyMinima));
    // Takes PocetDni; DetiNaDani does not get here, as Nacti returns before. A wage record with no
    // employment kind passes the DPP test, because its null is read as an empty string.
    default:
        return QStringLiteral(
                   "select A.Obdobi, A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, A.HrMzda, A.Stred, A.Anal, A.DrPracPom, A.FondDny,\n"
                   "       A.ZPZ, B.DatNar, B.VyplMisto, C.ZKRATKA, (A.Prijmeni || ' ' || coalesce(A.Jmeno, '')) as JmenPrac,\n"
                   "       %1 + coalesce(A.NahrDny, 0) + coalesce(A.NemPojSocDny, 0) + coalesce(A.NahrDny0, 0)\n"
                   "         + coalesce(A.NahrDny1, 0) as DnyCelkem,\n"
                   "       B.DatNast, B.DatUkon\n")
                   .arg(QLatin1String(kDnyMinima))
               + z + QStringLiteral(" where A.Obdobi = :Obd1 and coalesce(C.Zkratka, '') <> 'DPP'\n");
    }
}

// 202403 gives 1 March 2024; a month outside 1 to 12 gives an invalid date.
QDate prvniDenKs(int obdobi) { return QDate(obdobi / 100, obdobi % 100, 1); }

}   // namespace

// The order follows the values of Druh, so a position in this list is the kind number the other
// functions take.
QStringList Volby()
{
    return {Tks("Aktivní pracovníci bez mzdy"), Tks("Kontrola správnosti výpočtu mezd"), Tks("Kontrola vysokých platů"),
            Tks("Kontrola minimální mzdy pro ZP"), Tks("Kontrola počtu dní"), Tks("Přehled slev na dani - daňové zvýhodnění (děti)")};
}

// The names count from one and the kinds from zero: BezMzdy (0) prints TMZKONT1, PocetDni (4)
// TMZKONT5.
QString Sestava(int druh)
{
    if (druh == DetiNaDani) return PrehledSlev::Sestava(1);
    return QStringLiteral("TMZKONT%1").arg(druh + 1);
}

Currency MinimumDne(Currency minMzda, int dnuMesice)
{
    // Without this a month of no days would divide by zero.
    if (dnuMesice <= 0) return Currency();
    return Currency::mulDiv(minMzda, 1, dnuMesice, rounding::Hellers);
}

QString Nacti(db::Transaction& tr, int druh, const Zadani& z, MemTable& radky, MemTable& deti)
{
    // Both tables are closed first, so a return with a message leaves no rows of an earlier
    // report, and `deti` stays closed for the kinds that have no children.
    deti.Close();
    radky.Close();
    const QDate mesic = prvniDenKs(z.obdobi);
    if (druh == DetiNaDani) {
        PrehledSlev::Nacti(tr, 1, z.obdobi, z.vyber, z.podleJmena, radky, deti);
        return {};
    }
    TM001Rec hodnoty;
    if (druh == MinimalniMzda) {
        const QStringList chybi = NaplnZakonneHodnoty(tr, z.obdobi, hodnoty);
        // A minimum wage of zero would put the limit at zero and the report would come out empty
        // as if all were well, so the reading stops with a message instead.
        if (chybi.contains(QStringLiteral("MinMzda")) || hodnoty.MinMzda <= Currency())
            return ZpravaChybejicichHodnot(z.obdobi, {QStringLiteral("MinMzda")});
    }
    QString sql = dotazKs(druh);
    // The selection's condition must go in before the order by, and VazVyber below must get the
    // same selection to bind its parameters.
    sql += TiskMezd::PodminkaVyberu(z.vyber);
    sql += z.podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Obd1")).setInteger(z.obdobi);
    // Who is still employed is judged by the processing period when one is given: with 202403
    // checked and 202404 processed, an employee who left in March is not listed.
    if (druh == BezMzdy) q.ParamByName(QStringLiteral("s1")).setDate(prvniDenKs(z.obdobiMzdy > 0 ? z.obdobiMzdy : z.obdobi));
    if (druh == VysokePlaty) q.ParamByName(QStringLiteral("HrMzda")).setCurrency(z.limit);
    // These parameters exist only in the statement of this kind, hence the test.
    if (druh == MinimalniMzda) {
        q.ParamByName(QStringLiteral("MinMzda")).setCurrency(hodnoty.MinMzda);
        q.ParamByName(QStringLiteral("Dnu")).setInteger(mesic.daysInMonth());
        q.ParamByName(QStringLiteral("MinDen")).setCurrency(MinimumDne(hodnoty.MinMzda, mesic.daysInMonth()));
    }
    TiskMezd::VazVyber(q, z.vyber);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
    return {};
}

// The lines are read by position, so their order must hold: report, firm name, month, year, then
// the rest of the firm and the limit. The month has no leading zero (202403 gives "3"), and an
// item absent from `firma` becomes an empty line rather than shifting those after it.
QStringList Parametry(int druh, const Zadani& z, const QStringList& firma)
{
    // firma: name, kind, street, post code, town, number
    QStringList p{Sestava(druh), firma.value(0), QString::number(z.obdobi % 100), QString::number(z.obdobi / 100)};
    p << firma.value(1) << firma.value(2) << firma.value(3) << firma.value(4) << firma.value(5);
    p << z.limit.toString(0);
    return p;
}

}   // namespace KontrolniSestavy

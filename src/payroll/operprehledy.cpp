/*
 * Builds and runs the SQL behind the payroll's period reports and delivers the rows in a MemTable.
 * Dotaz joins a column list chosen by variant with the filters and a grouping; Nacti binds the
 * parameters under the same conditions, fills the table and, for the averages, corrects the day
 * counts. The order clauses name columns by position, so the column lists and seskupeni must
 * change together. A condition with a parameter added to Dotaz likewise needs its binding in
 * Nacti. PrepocetStavu works on rows that Nacti has already loaded.
 */
#include "payroll/operprehledy.h"
#include <QDate>
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"

namespace OperPrehledy {

namespace {

QString Top(const char* t) { return QString::fromUtf8(t); }
// Puts the number into the statement as a literal of a fixed type: 24.8 becomes cast(24.80 as
// numeric(15,2)).
QString cisloSql(Currency c) { return QStringLiteral("cast(%1 as numeric(15,2))").arg(c.toString(2)); }

// One row per employee over the range: CPracov is the group key, so each other column is an
// aggregate, and max merely picks one of the values found in the months. The left joins keep wage
// rows that have no M020 record.
QString seznamPrijmu(bool hodiny)
{
    // VyrDanBo is turned so that no row adds a positive amount: 500 counts as -500 and -500 stays.
    // VyrDan simply changes its sign.
    QString s = QStringLiteral(
        "select A.CPracov, max(A.Prijmeni) as Prijmeni, max(A.Jmeno) as Jmeno, max(A.Prijmeni || ' ' || A.Jmeno) as JmenPrac,\n"
        "       max(A.DrPracPom) as DrPracPom, max(B.DatNar) as DatNar, max(B.Stred) as Stred, max(B.Anal) as Anal,\n"
        "       count(1) as PocetMes, sum(A.CiMzda) as CiMzda, sum(-A.VyrDan) as VyrDan,\n"
        "       sum(case when A.VyrDanBo < 0 then A.VyrDanBo else -A.VyrDanBo end) as VyrDanBo,\n"
        "       sum(A.NahrNemKc + A.NeschopKc + A.OpravaNem + A.NahrKc + A.OprNahr) as NahradKc,\n"
        "       sum(A.OCRKc + A.OstP1 + A.OstP2) as OstDavPri, sum(A.HrMzda) as HrMzda,\n");
    // The extra columns come after the eighth, so positions 1 to 8 used for sorting hold with or
    // without them.
    if (hodiny)
        s += QStringLiteral("       sum(A.OdpracDny) as OdpracDny, sum(A.Odprac_Hod) as Odprac_Hod, sum(A.Presc_Hod) as Presc_Hod,\n"
                            "       sum(A.DovolDny) as DovolDny, sum(A.SvatkyDny) as SvatkyDny, sum(A.PrekDny) as PrekDny, sum(A.NahrDny) as NahrDny,\n"
                            "       sum(A.OdpracDny + A.DovolDny + A.SvatkyDny + A.PrekDny + A.NahrDny) as DnyHMCelkem,\n");
    return s + QStringLiteral("       max(C.Nazev) as NazevStred, max(D.Nazev) as NazevAnal\n"
                              "  from M030 A left join M020 B on B.CPracov = A.CPracov\n"
                              "              left join HC51 C on C.Stred = B.Stred\n"
                              "              left join HC52 D on D.Stred = B.Stred and D.Anal = B.Anal\n");
}

// Lists M030 records one by one, without aggregation. The leading columns are common and the
// switch adds the variant's own; zdroje is kept apart because the default case adds further joins
// to it.
QString seznamMesicu(int varianta, const Sazby& s)
{
    QString t = QStringLiteral("select A.CPracov, A.Obdobi, A.Prijmeni, A.Jmeno, (A.Prijmeni || ' ' || A.Jmeno) as JmenPrac,\n");
    t += varianta == Nahrady ? QStringLiteral("       B.RodCis, B.DatNar, B.Stred, mod(A.Obdobi, 100) as Mesic,\n")
                             : QStringLiteral("       A.DrPracPom, B.DatNar, B.Stred, mod(A.Obdobi, 100) as Mesic,\n");
    QString zdroje = QStringLiteral("  from M030 A left join M020 B on B.CPracov = A.CPracov\n");
    switch (varianta) {
    case Priplatky:
        t += QStringLiteral("       A.PriplSaz, A.Pripl1Hod, A.Pripl1Kc, A.Pripl2Hod, A.Pripl2Kc, A.Pripl3Hod, A.Pripl3Kc, A.Pripl4Hod, A.Pripl4Kc,\n"
                            "       A.Pripl5Hod, A.Pripl5Kc, A.Pripl6Hod, A.Pripl6Kc, A.Pripl7Saz, A.Pripl7Mn, A.Pripl7Kc,\n"
                            "       A.Pripl8Saz, A.Pripl8Mn, A.Pripl8Kc, A.Pripl9Kc, A.PriplCKc\n");
        break;
    case Prescasy: t += QStringLiteral("       A.Odprac_Hod, A.OdpracDny, A.OdpracKc, A.Presc_Hod, A.PrescDny, A.PrescKc\n"); break;
    case Dohody: t += QStringLiteral("       A.Odprac_Hod, A.HrMzda, A.ZalohaDan, A.SrazDan, A.PojZdrPrac, A.PojSoc\n"); break;
    case Nahrady:
        t += QStringLiteral("       %1 as ProcZP, %2 as ProcSZ, A.NahrDny, A.NahrProc, A.NahrKc\n")
                 .arg(cisloSql(s.zp2), cisloSql(SazbaSocFirmy(0)));
        break;
    default: {   // P1-04: the statistics' columns by the employment kind's group and the classification
        // Skupina is compared as text, and both tests fail when MC06 has no match, which leaves
        // the columns that use them at 0.
        const QString zam = QStringLiteral("D.Skupina < '05'"), ost = QStringLiteral("D.Skupina > '04'");
        const QString nah = QStringLiteral("(A.DovolKc + A.PrekKc + A.SvatkyKc)");
        // PriplCKc less three supplements: 5000 with 1000, 500 and 300 taken off leaves 3200.
        // PriplVedeni and PriplOsobni come off because R0113 and R0111 already carry them.
        const QString pripl = QStringLiteral("(A.PriplCKc - A.PriplVedeni - A.PriplOsobni - A.PriplZvlastni)");
        // Builds one conditional column and ends it with a comma, so it cannot produce the last
        // column; R0333 is written out by hand for that reason.
        auto k = [](const QString& kdy, const QString& co, const char* jako) {
            return QStringLiteral("       case when %1 then %2 else 0 end as %3,\n").arg(kdy, co, QLatin1String(jako));
        };
        // With the nine columns before these, B.TridaISP lands at position 11, by which seskupeni
        // sorts the P1-04 rows.
        t += QStringLiteral("       B.Trida, B.TridaISP, B.DrPracPom as DrPracPomZ, C.Text,\n");
        t += k(zam, QStringLiteral("A.HrMzda"), "VMA") + k(ost, QStringLiteral("A.HrMzda"), "VMB") + QStringLiteral("       %1 as R0110,\n").arg(nah);
        t += k(zam, QStringLiteral("A.OdpracKc"), "R0109") + k(zam, QStringLiteral("(A.Osobni + A.PriplOsobni)"), "R0111");
        t += k(zam, QStringLiteral("A.PriplVedeni"), "R0113") + k(zam, QStringLiteral("A.OdmenyKc"), "R0112") + k(zam, pripl, "R0117");
        t += k(ost + QStringLiteral(" and A.Stred >= '3'"), QStringLiteral("A.HrMzda"), "R0128");
        t += k(ost + QStringLiteral(" and A.Stred between '1' and '2'"), QStringLiteral("A.HrMzda"), "R0123");
        const QString t1 = QStringLiteral("B.TridaISP = '1' and ") + zam, t2 = QStringLiteral("B.TridaISP = '2' and ") + zam;
        t += k(t1, QStringLiteral("A.HrMzda"), "R0303") + k(t1, QStringLiteral("A.OdpracKc"), "R0304") + k(t1, nah, "R0305");
        t += k(t1, QStringLiteral("(A.Osobni + A.PriplOsobni)"), "R0306") + k(t1, QStringLiteral("A.PriplVedeni"), "R0308");
        t += k(t1, QStringLiteral("(A.OdmenyKc + A.OdmenyMim)"), "R0307") + k(t1, pripl, "R0312");
        t += k(t2, QStringLiteral("A.HrMzda"), "R0320") + k(t2, QStringLiteral("A.OdpracKc"), "R0321") + k(t2, nah, "R0322");
        t += k(t2, QStringLiteral("(A.Osobni + A.PriplOsobni)"), "R0323") + k(t2, QStringLiteral("A.PriplVedeni"), "R0325");
        t += k(t2, QStringLiteral("A.OdmenyKc"), "R0324") + k(t2, pripl, "R0329");
        t += k(QStringLiteral("B.TridaISP = '1'"), QStringLiteral("A.OdpracKc"), "R0341");
        t += k(QStringLiteral("B.TridaISP = '4' and A.Stred between '1' and '2'"), QStringLiteral("A.HrMzda"), "R0360");
        t += k(QStringLiteral("B.TridaISP = '5' and A.Stred between '1' and '2'"), QStringLiteral("A.HrMzda"), "R0361");
        t += QStringLiteral("       case when B.TridaISP = '2' then A.HrMzda else 0 end as R0333\n");
        // The casts let keys of different types be compared as text. These joins supply C.Text and
        // the D.Skupina that zam and ost test.
        zdroje += QStringLiteral("              left join MC12 C on cast(C.Cislo as varchar(4)) = B.TridaISP\n"
                                 "              left join MC06 D on D.PPVDR = cast(A.DrPracPom as varchar(3))\n");
    }
    }
    return t + zdroje;
}

// Here A is the employee table M020, not M030, so no grouping is needed. Each part of a balance is
// coalesced, since a single null would make the whole sum null: 5 carried over, 20 granted and 12
// drawn give 13 even when the other three are null.
QString seznamDovolene()
{
    QString s = QStringLiteral(
        "select A.CPracov, A.Prijmeni, A.Jmeno, A.Prijmeni || ' ' || A.Jmeno as JmenPrac,\n"
        "       A.DrPracPom, A.DatNar, A.Stred, A.Anal, A.Uvazek,\n"
        "       A.DovZustMR, A.DovNarok, A.DovDodat, A.DovCerp, A.DovPropl, A.DovKrac,\n"
        "       A.DovZustMRHod, A.DovNarokHod, A.DovDodatHod, A.DovCerpHod, A.DovProplHod, A.DovKrac_Hod,\n"
        "       (coalesce(A.DovZustMR,0) + coalesce(A.DovNarok,0) + coalesce(A.DovDodat,0) - coalesce(A.DovCerp,0) - coalesce(A.DovPropl,0)"
        " - coalesce(A.DovKrac,0)) as DovZust,\n"
        "       (coalesce(A.DovZustMRHod,0) + coalesce(A.DovNarokHod,0) + coalesce(A.DovDodatHod,0) - coalesce(A.DovCerpHod,0)"
        " - coalesce(A.DovProplHod,0) - coalesce(A.DovKrac_Hod,0)) as DovZustHod,\n");
    for (const char* sloupec : {"DovolDny", "DovolHod"}) {
        const QString c = QLatin1String(sloupec);
        // The yearly total reuses the January and December parameters, so it covers the full year
        // whatever months were chosen.
        s += QStringLiteral("       coalesce((select sum(%1) from M030 where CPracov = A.CPracov and Obdobi >= :Obdobi1 and Obdobi <= :Obdobi12),0) as %1,\n").arg(c);
        // For month 3 the aliases are Dov03 for days and Dov03h for hours; a month without wage
        // rows gives 0.
        for (int m = 1; m <= 12; ++m)
            s += QStringLiteral("       coalesce((select sum(%1) from M030 where CPracov = A.CPracov and Obdobi = :Obdobi%2),0) as Dov%3%4,\n")
                     .arg(c).arg(m).arg(m, 2, 10, QLatin1Char('0')).arg(c == QLatin1String("DovolHod") ? QStringLiteral("h") : QString());
    }
    return s + QStringLiteral("       C.Nazev as NazevStred, D.Nazev as NazevAnal\n"
                              "  from M020 A left join HC51 C on C.Stred = A.Stred\n"
                              "              left join HC52 D on D.Stred = A.Stred and D.Anal = A.Anal\n");
}

QString seznamPrumeru(const Zadani& z)
{
    const QDate d1(z.rok, z.mes1, 1), d2 = QDate(z.rok, z.mes2, 1).addMonths(1).addDays(-1);
    // An Uvazek below 7 is grouped as 8, so 6 becomes 8 while 7.5 stays; UvazekSkut keeps the real
    // figure. Invalid dates put 0 into FondDny, and PrepocetStavu skips such rows.
    return QStringLiteral(
               "select case when B.Uvazek < 7 then 8 else B.Uvazek end as Uvazek,\n"
               "       A.CPracov, max(A.Prijmeni) as Prijmeni, max(A.Jmeno) as Jmeno, max(A.Titul) as Titul,\n"
               "       max(A.DrPracPom) as DrPracPom, max(B.DatNar) as DatNar, max(B.Stred) as Stred,\n"
               "       sum(A.Odprac_Hod) as Odprac_Hod, sum(A.OdpracDny) as OdpracDny, sum(A.Presc_Hod) as Presc_Hod,\n"
               "       sum(A.DovolDny) as DovolDny, sum(A.PrekDny) as PrekDny, sum(A.NahrDny) as NahrDny,\n"
               "       sum(coalesce(A.NahrDny0,0) + coalesce(A.NahrDny1,0)) as PNahrDnyCelkem, sum(coalesce(A.NemPojSocDny,0)) as PNemPojSocDny,\n"
               "       (%1) as FondDny, max(B.Uvazek) as UvazekSkut\n"
               "  from M030 A left join M020 B on B.CPracov = A.CPracov\n")
        .arg(d1.isValid() && d2.isValid() ? SpoctiDny(0, d1, d2) : 0);
}

QString seznamSocialniho(bool bezPracovniku, const Sazby& s)
{
    // The totals form has one row per period and does not contain :Typ, which is why Nacti binds
    // that parameter for the employee form alone.
    if (bezPracovniku)
        return QStringLiteral("select A.Obdobi,\n"
                              "       sum(A.ZPZ) as ZPZ, sum(A.ZPS) as ZPS, sum(A.KorSP) as KorSP, sum(A.PojSoc) as PojSoc,"
                              " sum(A.PojSocFirma) as PojSocFirma,\n"
                              "       case when A.Obdobi >= 201907 then 24.8 else 25.0 end as SZ2\n"
                              "  from M030 A\n");
    // SZ2 follows each row's period, so a range across July 2019 shows both rates. Amounts go to
    // the _A or _B columns by DuchSpor, null counting as _A. Ukonceno compares the leaving month
    // with the start of the range: leaving on 31 May 2021 gives 202105, which is below 202106 and
    // sets 1. NeUkonceno is the opposite, and is 1 without a leaving date.
    return QStringLiteral(
               "select A.Obdobi, A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, A.ZdravPoj, A.DrPracPom,\n"
               "       A.ZPZ, A.KorZP, A.PojZdrPrac, A.PojZdrFirma, A.ZPS, A.KorSP, A.PojSoc, A.PojSocFirma, A.DuchSpor, A.NahrNemKc,\n"
               "       B.Nazev, C.RodCis, C.DatUkon, %1 as SZ1,\n"
               "       case when A.Obdobi >= 201907 then 24.8 else 25.0 end as SZ2, %2 as SZD2, %3 as Typ,\n"
               "       case when :Typ = 2 then A.NahrNemKc else 0 end as NahrNem,\n"
               "       case when coalesce(A.DuchSpor,0) <> 1 then A.ZPS else 0 end as ZPS_A,\n"
               "       case when coalesce(A.DuchSpor,0) <> 1 then A.PojSoc else 0 end as PojSoc_A,\n"
               "       case when A.DuchSpor = 1 then A.ZPS else 0 end as ZPS_B,\n"
               "       case when A.DuchSpor = 1 then A.PojSoc else 0 end as PojSoc_B,\n"
               "       case when C.DatUkon is not null and extract(year from C.DatUkon) * 100 + extract(month from C.DatUkon) < :Obd1"
               " then 1 else 0 end as Ukonceno,\n"
               "       case when C.DatUkon is not null and extract(year from C.DatUkon) * 100 + extract(month from C.DatUkon) < :Obd1"
               " then 0 else 1 end as NeUkonceno\n"
               "  from M030 A left join MC03 B on B.ZdravPoj = A.ZdravPoj\n"
               "              left join M020 C on C.CPracov = A.CPracov\n")
        .arg(cisloSql(s.socZam), cisloSql(s.szd2))
        .arg(s.typ);
}

// A range of text codes: both ends, or the first alone.
QString rozsahKodu(const QString& sloupec, const QString& od, const QString& doK, const QString& param)
{
    // An empty first code drops the condition even if the second is filled, and Nacti skips the
    // binding by the same test. Codes compare as text, so '9' sorts after '10'.
    if (od.trimmed().isEmpty()) return {};
    if (doK.trimmed().isEmpty()) return QStringLiteral("   and ") + sloupec + QStringLiteral(" = :") + param + QStringLiteral("1\n");
    return QStringLiteral("   and ") + sloupec + QStringLiteral(" >= :") + param + QStringLiteral("1 and ") + sloupec + QStringLiteral(" <= :") +
           param + QStringLiteral("2\n");
}

QString seskupeni(const Zadani& z)
{
    const bool j = z.podleJmena, st = z.tiskStrediska;
    switch (z.varianta) {
    case Prijmy: case HrubeCiste: case Dovolena: {
        // The holiday list already has one row per employee; the two income lists need the group
        // on CPracov.
        const QString g = z.varianta == Dovolena ? QString() : QStringLiteral(" group by 1");
        if (st) return g + (j ? QStringLiteral(" order by 7,8,2,3,1") : QStringLiteral(" order by 7,8,1"));
        return g + (j ? QStringLiteral(" order by 2,3,1") : QStringLiteral(" order by 1"));
    }
    case Priplatky: case Prescasy: return j ? QStringLiteral(" order by 3,4,1,2") : QStringLiteral(" order by 1,2");
    case Dohody: case Nahrady: return j ? QStringLiteral(" order by 2,3,4,1") : QStringLiteral(" order by 2,1");
    case Prumery: return QStringLiteral(" group by 1,2") + (j ? QStringLiteral(" order by 1,3,4,2") : QStringLiteral(" order by 1,2"));
    case Socialni:
        if (z.bezPracovniku) return QStringLiteral(" group by 1");
        return j ? QStringLiteral(" order by 1,7,3,4,2") : QStringLiteral(" order by 1,7,2");
    default: return j ? QStringLiteral(" order by 11,2,3,4,1") : QStringLiteral(" order by 11,2,1");
    }
}

// The days the absences lying wholly in the range leave off work: the
// weekends and holidays among them, off the sickness days (kinds A to D) or
// off the compensated days.
void bezVolnychDnu(db::Transaction& t, const Zadani& z, MemTable& radky)
{
    const QDate d1(z.rok, z.mes1, 1), d2 = QDate(z.rok, z.mes2, 1).addMonths(1).addDays(-1);
    db::Query q(t, QStringLiteral("select NemocOd, NemocDo, Druh from M061\n"
                                  " where CPracov = :CPracov and NemocOd >= :Datum1 and NemocDo <= :Datum2"));
    for (radky.First(); !radky.Eof(); radky.Next()) {
        q.ParamByName(QStringLiteral("CPracov")).setInteger(radky.FieldByName(QStringLiteral("CPRACOV")).AsInteger());
        q.ParamByName(QStringLiteral("Datum1")).setDate(d1);
        q.ParamByName(QStringLiteral("Datum2")).setDate(d2);
        q.ExecQuery();
        Currency nem, nahr;
        for (; !q.Eof(); q.Next()) {
            const int n = SpoctiDny(6, q.FieldByName(QStringLiteral("NEMOCOD")).AsDate(), q.FieldByName(QStringLiteral("NEMOCDO")).AsDate());
            // The test for an empty kind is needed because contains finds an empty string in any
            // text, which would count a missing kind as sickness. Kinds outside A to D go to nahr.
            const QString druh = q.FieldByName(QStringLiteral("DRUH")).AsString().trimmed();
            if (n <= 0) continue;
            (!druh.isEmpty() && QStringLiteral("ABCD").contains(druh) ? nem : nahr) += Currency::fromInt(n);
        }
        q.Close();
        if (nem == Currency() && nahr == Currency()) continue;
        radky.Edit();
        // With 14 in PNEMPOJSOCDNY and a kind A absence that includes 4 days off, 10 remain.
        for (const auto& [pole, o] : {std::pair{"PNEMPOJSOCDNY", nem}, std::pair{"PNAHRDNYCELKEM", nahr}})
            radky.FieldByName(QLatin1String(pole)).setAsCurrency(radky.FieldByName(QLatin1String(pole)).AsCurrency() - o);
        radky.Post();
    }
    radky.First();
}

}   // namespace

QStringList Volby(const QString& typOrg)
{
    QStringList v{Top("Přehled příjmů"), Top("Přehled příplatků"), Top("Přehled přesčasů"), Top("Přehled mezd - jen dohody"),
                  Top("Přehled čerpání dovolené"), Top("Podklad pro výpočet průměrné mzdy"), Top("Přehled hrubých a čistých příjmů"),
                  Top("Přehled sociálního pojištění po měsících"), Top("Přehled náhrad s odvody")};
    // P1-04 goes last, so the other choices keep their positions. The type is compared as text:
    // '3' passes, '10' and an empty one do not.
    if (typOrg.trimmed() >= QLatin1String("2")) v << Top("Podklady pro P1-04");
    return v;
}

// Gives the message of the first check that fails, or an empty string. The year is tested before
// the months, so a wrong year hides wrong months.
QString ProcNeniObdobi(const QString& mes1, const QString& mes2, const QString& rok)
{
    static const QRegularExpression kCislo(QStringLiteral("^[0-9]{1,2}$")), kRok(QStringLiteral("^[0-9]{4}$"));
    if (!kRok.match(rok.trimmed()).hasMatch()) return Top("Chybně zadaný rok !");
    const int m1 = mes1.trimmed().toInt(), m2 = mes2.trimmed().toInt();
    if (!kCislo.match(mes1.trimmed()).hasMatch() || !kCislo.match(mes2.trimmed()).hasMatch() || m1 < 1 || m2 > 12 || m2 < 1)
        return Top("Chybně zadané měsíce !");
    return {};
}

Currency SazbaSocFirmy(int obdobi1)
{
    // Raw units are ten-thousandths: 250000 is 25 and 248000 is 24.8. Period 201906 gives 25 and
    // 201907 gives 24.8, as does 0. The SZ2 expressions in seznamSocialniho carry the same limit
    // and must change with it.
    return obdobi1 > 0 && obdobi1 < 201907 ? Currency::fromRaw(250000) : Currency::fromRaw(248000);
}

QString NazevSestavy(const Zadani& z)
{
    QString pripona = QStringLiteral("1");
    // From 2021 the holiday report has separate layouts, 3 for days and 2 for hours; up to 2020 it
    // stays at 1.
    if (z.varianta == Dovolena && z.rok > 2020) pripona = z.veDnech ? QStringLiteral("3") : QStringLiteral("2");
    if (z.varianta == HrubeCiste && z.tiskStrediska) pripona = QStringLiteral("2");
    if (z.varianta == Socialni && z.bezPracovniku) pripona = QStringLiteral("2");
    // The variant's value is raised by one: 4 with suffix 2 gives TMZOPP52.
    return QStringLiteral("TMZOPP") + QString::number(z.varianta + 1) + pripona;
}

QStringList DalsiSestavy(const Zadani& z)
{
    if (z.varianta != P104) return {};
    return {QStringLiteral("TMZOPP102"), QStringLiteral("TMZOPP103"), QStringLiteral("TMZOPP104")};
}

QString Dotaz(const Zadani& z, const Sazby& s)
{
    QString sql;
    switch (z.varianta) {
    case Prijmy: case HrubeCiste: sql = seznamPrijmu(z.varianta == HrubeCiste); break;
    case Dovolena: sql = seznamDovolene(); break;
    case Prumery: sql = seznamPrumeru(z); break;
    case Socialni: sql = seznamSocialniho(z.bezPracovniku, s); break;
    default: sql = seznamMesicu(z.varianta, s);
    }
    // The holiday list starts from M020, so it filters on the leaving date instead of Obdobi.
    // Either branch opens the WHERE clause, and the conditions appended later can therefore begin
    // with "and".
    if (z.varianta == Dovolena)
        sql += QStringLiteral(" where ((A.DatUkon is null) or (A.DatUkon >= :Datum2))\n   and (A.DrPracPom < '700')\n");
    else
        sql += QStringLiteral(" where A.Obdobi >= :Obd1 and A.Obdobi <= :Obd2\n");
    // A wage row without an M020 record fails this test, because comparing null with '700' is not
    // true.
    if (z.varianta == Prumery) sql += QStringLiteral("   and (B.DrPracPom < '700')\n");
    // The parameters of this condition are bound by VazVyber in Nacti, so both calls must get the
    // same z.vyber.
    sql += TiskMezd::PodminkaVyberu(z.vyber);
    sql += rozsahKodu(QStringLiteral("A.Stred"), z.stred1, z.stred2, QStringLiteral("Stred"));
    sql += rozsahKodu(QStringLiteral("A.Anal"), z.anal1, z.anal2, QStringLiteral("Anal"));
    if (z.varianta == Dohody) sql += QStringLiteral("   and (A.DrPracPom >= 708) and (A.DrPracPom <= 710)\n");
    if (z.varianta == Prumery) sql += QStringLiteral("   and (A.DrPracPom <= 500)\n");
    if (z.varianta == Nahrady) sql += QStringLiteral("   and (A.NahrKc <> 0)\n");
    return sql + seskupeni(z);
}

void Nacti(db::Transaction& t, const Zadani& z, const Sazby& s, MemTable& radky)
{
    db::Query q(t, Dotaz(z, s));
    if (z.varianta == Dovolena) {
        // The limit is the first day of the last month: for June 2021, an employee who left on 31
        // May is out and one leaving on 1 June is in.
        q.ParamByName(QStringLiteral("Datum2")).setDate(QDate(z.rok, z.mes2, 1));
        for (int m = 1; m <= 12; ++m) q.ParamByName(QStringLiteral("Obdobi%1").arg(m)).setInteger(z.rok * 100 + m);
    } else {
        q.ParamByName(QStringLiteral("Obd1")).setInteger(z.rok * 100 + z.mes1);
        q.ParamByName(QStringLiteral("Obd2")).setInteger(z.rok * 100 + z.mes2);
    }
    if (z.varianta == Socialni && !z.bezPracovniku) q.ParamByName(QStringLiteral("Typ")).setInteger(s.typ);
    const std::pair<const char*, std::pair<QString, QString>> rozsahy[] = {{"Stred", {z.stred1, z.stred2}}, {"Anal", {z.anal1, z.anal2}}};
    // Follows the tests in rozsahKodu, so a parameter is bound exactly when the statement contains
    // it.
    for (const auto& [n, r] : rozsahy) {
        if (r.first.trimmed().isEmpty()) continue;
        q.ParamByName(QLatin1String(n) + QLatin1Char('1')).setString(r.first.trimmed());
        if (!r.second.trimmed().isEmpty()) q.ParamByName(QLatin1String(n) + QLatin1Char('2')).setString(r.second.trimmed());
    }
    TiskMezd::VazVyber(q, z.vyber);
    q.ExecQuery();
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    q.Close();
    // The correction edits PNEMPOJSOCDNY and PNAHRDNYCELKEM, which only the averages query
    // selects.
    if (z.varianta == Prumery) bezVolnychDnu(t, z, radky);
    radky.First();
}

QString PrepocetStavu(MemTable& radky)
{
    // FondDny comes only from the averages query; for rows of another variant the result is an
    // empty string.
    if (!radky.hasField(QStringLiteral("FONDDNY"))) return {};
    Currency stav;
    auto k = [&radky](const char* n) { return radky.FieldByName(QLatin1String(n)).AsCurrency(); };
    for (radky.First(); !radky.Eof(); radky.Next()) {
        const int64_t fond = radky.FieldByName(QStringLiteral("FONDDNY")).AsInteger();
        if (fond <= 0) continue;
        const Currency dny = k("ODPRACDNY") + k("DOVOLDNY") + k("PREKDNY") + k("NAHRDNY");
        // The check above keeps a zero fund out of this division. Each row adds its share of the
        // fund: 126 of 252 days adds 0.50 and 252 of 252 adds 1.00, returned as 1,50 padded on the
        // left to 15 characters.
        stav += Currency::mulDiv(dny, 1, fond, rounding::Hellers);
    }
    radky.First();
    return stav.toString(2, QLatin1Char(',')).rightJustified(15);
}

}   // namespace OperPrehledy

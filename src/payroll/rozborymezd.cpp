/*
 * Builds one select over the monthly wage records for a chosen variant of the wage analysis and
 * loads its rows into a MemTable. Dotaz picks one of three column lists (a row per wage record,
 * sums, or a year spread into months), then adds the common joins, the filters, the grouping and
 * the order. Nacti prepares that text, binds the values and runs it. Text and binding are both
 * derived from the same Zadani, so a condition added to one needs its parameter in the other.
 * Neither of them checks the months; ProcNeniObdobi does that on the typed text beforehand.
 */
#include "payroll/rozborymezd.h"
#include <QRegularExpression>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace RozboryMezd {

namespace {

// The literals hold Czech letters in UTF-8, so they are decoded explicitly.
QString Trm(const char* t) { return QString::fromUtf8(t); }

// The sources of every variant. The wage record keeps no class and no job
// order of its own: the employee's are read; the class code list holds a
// class once per group, its first group names it.
const char* const kZdroje =
    "  from M030 A left join M020 B on B.CPracov = A.CPracov\n"
    "              left join MC13 C on C.Trida = B.Trida and C.Skupina = (select min(K.Skupina) from MC13 K where K.Trida = B.Trida)\n"
    "              left join MC06 D on D.PPVDR = cast(A.DrPracPom as varchar(3))\n"
    "              left join HC51 E on E.Stred = A.Stred\n"
    "              left join V021 F on cast(F.Zakazka as varchar(20)) = trim(B.Zakazka)\n"
    "              left join HC52 G on G.Stred = B.Stred and G.Anal = B.Anal\n";

// Columns of the yearly variant: one row per employee, each month turned into its own amount,
// hours and rate. With bezOdmen the amount is put together from worked pay, Presc pay and Osobni
// instead of the whole HrMzda, and the hours leave out PrekHod, so that the rate divides matching
// figures.
QString seznamZaRok(bool bezOdmen)
{
    const QString kc = bezOdmen ? QStringLiteral("(A.OdpracKc + A.PrescKc + A.Osobni)") : QStringLiteral("A.HrMzda");
    const QString hod = bezOdmen ? QStringLiteral("(A.Odprac_Hod + A.Presc_Hod)") : QStringLiteral("(A.Odprac_Hod + A.Presc_Hod + A.PrekHod)");
    // The rate guards against division by zero: 32000 over 160 hours gives 200.00, and a record
    // with 0 hours gives 0 instead of failing the whole statement.
    const QString sazba = QStringLiteral("case when %1 = 0 then 0 else cast(%2 / %1 as numeric(10,2)) end").arg(hod, kc);
    QString s = QStringLiteral(
        "select A.CPracov, max(B.Prijmeni) as Prijmeni, max(B.Jmeno) as Jmeno, max(B.Trida) as Trida, max(B.Stred) as Stred, max(B.Anal) as Anal,\n"
        "       max(B.Prijmeni) || ' ' || max(B.Jmeno) as JmenoPrac, max(E.Nazev) as NazevStred, coalesce(max(G.Nazev), max(E.Nazev)) as NazevAnal,\n");
    for (int m = 1; m <= 12; ++m) {
        // The suffix has two digits, so March fills HM03, HOD03 and SAZBA03. A month outside the
        // chosen period still has its columns, holding 0, and the column set stays the same for
        // every range.
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        const QString kdy = QStringLiteral("sum(case when mod(A.Obdobi, 100) = %1 then ").arg(m);
        // All five texts go in by one arg call. Chained calls would search the already inserted
        // SQL for place markers again.
        s += QStringLiteral("       %1%2 else 0 end) as HM%3, %1%4 else 0 end) as HOD%3, %1%5 else 0 end) as SAZBA%3,\n").arg(kdy, kc, mm, hod, sazba);
    }
    s += QStringLiteral("       sum(%1) as HMCelkem, sum(%2) as HodCelkem, sum(A.OdpracDny) as OdpracDny, sum(A.Odprac_Hod) as Odprac_Hod,\n"
                        "       sum(A.Presc_Hod) as Presc_Hod, count(*) as PocetMes, max(B.Stred || B.Anal) as Stredisko\n").arg(kc, hod);
    return s;
}

// Columns of the summed variants. With jedenRadek the first column is the constant 1 instead of
// the employee number; as Dotaz groups by column 1, the whole selection collapses into one row.
// The names, centre and codes in that row are then just the highest values found, and PocetMes
// counts wage records, not months.
QString seznamSouctu(bool jedenRadek, const QStringList& procenta)
{
    QString s = QStringLiteral("select ") + (jedenRadek ? QStringLiteral("(1) as CPracov") : QStringLiteral("A.CPracov")) +
                QStringLiteral(", max(B.Prijmeni) as Prijmeni, max(B.Jmeno) as Jmeno, max(B.Trida) as Trida, max(A.Stred) as Stred,"
                               " max(A.Anal) as Anal, max(B.Zakazka) as Zakazka,\n"
                               "       max(A.Titul) as Titul, max(A.DrPracPom) as DrPracPom, max(B.DatNar) as DatNar, max(A.Obdobi) as Obdobi,"
                               " max(mod(A.Obdobi, 100)) as Mes,\n"
                               "       sum(coalesce(A.NahrDny0,0) + coalesce(A.NahrDny1,0) + coalesce(A.NemPojSocDny,0) + coalesce(A.DnuMD,0)"
                               " + coalesce(A.DnuNS,0) + coalesce(A.DnuVS,0) + coalesce(A.OCRDny,0)) as DnyAbs,\n"
                               "       sum(coalesce(A.DovolDny,0) + coalesce(A.DovolDnyP,0)) as DovolDnyCelk, sum(A.PrekDny + A.NahrDny) as PrekDny,"
                               " sum(A.SvatkyDny) as SvatkyDny, sum(A.OdpracDny) as OdpracDny, sum(A.Odprac_Hod) as Odprac_Hod,\n"
                               "       sum(A.OdpracKc + coalesce(A.UzKc,0)) as OdpracKc1, sum(A.DovolKc + A.SvatkyKc) as DovSvatKc,"
                               " sum(A.PrekKc + A.NahrKc) as PrekKc, sum(A.OdmenyKc + A.Osobni + A.OdmenyMim) as OdmenyCelk,\n"
                               "       sum(A.PriplCKc) as PriplCKc, sum(A.PrescKc) as PrescKc, sum(A.Presc_Hod) as Presc_Hod, sum(A.HrMzda) as HrMzda,"
                               " sum(A.ZPZ) as ZPZ, sum(A.ZPS) as ZPS, sum(A.KorZP) as KorZP, sum(A.KorSP) as KorSP,\n"
                               "       sum(A.PojSoc) as PojSoc, sum(A.PojZdrPrac) as PojZdrPrac, sum(A.PojSocFirma) as PojSocFirma,"
                               " sum(A.PojZdrFirma) as PojZdrFirma, sum(A.ZakladDane) as ZakladDane, sum(A.ZaklSlDan) as ZaklSlDan,\n"
                               "       sum(A.ZalohaDan) as ZalohaDan, sum(A.SrazDan) as SrazDan, sum(A.SolDan) as SolDan, sum(A.VyrDan) as VyrDan,"
                               " sum(A.SlevaDan) as SlevaDan, sum(A.ZalohaDan - A.SlevaDan + A.SolDan) as DanCelk,\n"
                               "       sum(A.NedanPrijmy) as NedanPrijmy, sum(A.CiMzda) as CiMzda, sum(A.Zaloha + A.ZalohaMim) as ZalohaCelk,"
                               " sum(A.NahrNemKc + A.OprNahr) as NahrNemKc,\n"
                               "       sum(A.Srazka1 + A.Srazka2 + A.Srazka3 + A.Srazka4 + A.Srazka5 + A.Srazka6 + A.Srazka7 + A.Srazka8"
                               " + A.Srazka9 + A.Srazka10 + A.Odbory) as SrazkyCelk, sum(A.Doplatek) as Doplatek,\n"
                               "       sum(coalesce(A.Uz1,0) + coalesce(A.Uz2,0) + coalesce(A.Uz3,0) + coalesce(A.Uz4,0) + coalesce(A.Uz5,0)"
                               " + coalesce(A.Uz6,0) + coalesce(A.Uz7,0) + coalesce(A.Uz8,0) + coalesce(A.Uz9,0) + coalesce(A.Uz10,0)) as UzCelkem,\n");
    for (int i = 1; i <= 9; ++i) s += QStringLiteral("       sum(coalesce(A.Pripl%1Kc,0)) as Pripl%1Kc,\n").arg(i);
    // The percentages are written into the text as constants, which a grouped select accepts
    // without an aggregate. Going through toInt lets nothing but a whole number into the SQL: "25"
    // in first place gives Pripl1Proc = 25, while a missing entry or one that is not a whole
    // number gives 0.
    for (int i = 0; i < 6; ++i)
        s += QStringLiteral("       cast(%1 as numeric(15,0)) as Pripl%2Proc,\n").arg(procenta.value(i, QStringLiteral("0")).toInt()).arg(i + 1);
    // Days are turned into hours and rounded in each record before they are summed. At 7.5 hours a
    // day, two records with one day each give 8 + 8 = 16, not 15.
    s += QStringLiteral("       max(C.Text) as Text, max(D.Skupina) as Skupina, max(D.PPVDRT) as TextPPV, max(E.Nazev) as NazevStred,"
                        " max(F.NazevZak) as NazevZak,\n"
                        "       sum(cast((A.DovolDny + A.DovolDnyP) * B.Uvazek as numeric(10,0))) as DovolHod,"
                        " sum(cast(A.SvatkyDny * B.Uvazek as numeric(10,0))) as SvatkyHod, count(*) as PocetMes\n");
    return s;
}

// Columns of the detailed variants, one row for each wage record, with nothing aggregated. The
// names are not quite those of seznamSouctu: the employment kind's text is PPVDRT here and TextPPV
// there, and the user items come singly instead of as UzCelkem.
QString seznamRadku()
{
    QString s = QStringLiteral(
        "select A.CPracov, A.Prijmeni, A.Jmeno, B.Trida, A.Stred, A.Anal, B.Zakazka, A.Titul, A.DrPracPom, B.DatNar, A.Obdobi,"
        " mod(A.Obdobi, 100) as Mes,\n"
        "       (coalesce(A.NahrDny0,0) + coalesce(A.NahrDny1,0) + coalesce(A.NemPojSocDny,0) + coalesce(A.DnuMD,0) + coalesce(A.DnuNS,0)"
        " + coalesce(A.DnuVS,0) + coalesce(A.OCRDny,0)) as DnyAbs,\n"
        "       (coalesce(A.DovolDny,0) + coalesce(A.DovolDnyP,0)) as DovolDnyCelk, (A.PrekDny + A.NahrDny) as PrekDny, A.SvatkyDny,"
        " A.OdpracDny, A.Odprac_Hod,\n"
        "       (A.OdpracKc + coalesce(A.UzKc,0)) as OdpracKc1, (A.DovolKc + A.SvatkyKc) as DovSvatKc, (A.PrekKc + A.NahrKc) as PrekKc,"
        " (A.OdmenyKc + A.Osobni + A.OdmenyMim) as OdmenyCelk,\n"
        "       A.PriplCKc, A.PrescKc, A.Presc_Hod, A.HrMzda, A.ZPZ, A.ZPS, A.KorZP, A.KorSP, A.PojSoc, A.PojZdrPrac, A.PojSocFirma, A.PojZdrFirma,\n"
        "       A.Pripl1Hod, A.Pripl6Hod, A.OdmenyKc, A.Osobni, A.OdmenyMim,\n"
        "       A.ZakladDane, A.ZaklSlDan, A.ZalohaDan, A.SrazDan, A.SolDan, A.VyrDan, A.SlevaDan,\n"
        "       (A.ZalohaDan - A.SlevaDan + A.SolDan) as DanCelk, A.NedanPrijmy, A.CiMzda, (A.Zaloha + A.ZalohaMim) as ZalohaCelk,"
        " (A.NahrNemKc + A.OprNahr) as NahrNemKc,\n"
        "       (A.Srazka1 + A.Srazka2 + A.Srazka3 + A.Srazka4 + A.Srazka5 + A.Srazka6 + A.Srazka7 + A.Srazka8 + A.Srazka9 + A.Srazka10"
        " + A.Odbory) as SrazkyCelk,\n");
    s += QStringLiteral("       A.Doplatek, C.Text, D.Skupina, D.PPVDRT, E.Nazev as NazevStred, F.NazevZak,\n"
                        "       cast((A.DovolDny + A.DovolDnyP) * B.Uvazek as numeric(10,0)) as DovolHod,"
                        " cast(A.SvatkyDny * B.Uvazek as numeric(10,0)) as SvatkyHod,\n"
                        "       A.Pripl1Kc, A.Pripl2Kc, A.Pripl3Kc, A.Pripl4Kc, A.Pripl5Kc, A.Pripl6Kc, A.Pripl7Kc, A.Pripl8Kc,\n"
                        "       A.Uz1, A.Uz2, A.Uz3, A.Uz4, A.Uz5, A.Uz6, A.Uz7, A.Uz8, A.Uz9, A.Uz10, A.UzKc\n");
    return s;
}

// A range of text codes: both ends, or the first alone.
QString rozsah(const QString& sloupec, const QString& od, const QString& doK, const QString& param)
{
    // An empty start drops the condition even when an end is typed. Nacti has to follow the same
    // rule when binding. The codes are compared as text, so "20" sorts after "100".
    if (od.trimmed().isEmpty()) return {};
    if (doK.trimmed().isEmpty()) return QStringLiteral("   and ") + sloupec + QStringLiteral(" = :") + param + QStringLiteral("1\n");
    return QStringLiteral("   and ") + sloupec + QStringLiteral(" >= :") + param + QStringLiteral("1 and ") + sloupec + QStringLiteral(" <= :") + param +
           QStringLiteral("2\n");
}

// The overall total is summed whatever the box says. The yearly variant is not covered here,
// although it is grouped too, so Dotaz tests for it separately.
bool soucty(const Zadani& z) { return z.jenSouctyPrac || z.varianta == CelkovyPrehled; }

// The numbers are positions in the select list, not column names: 1 is the employee number, 2 the
// surname, 3 the first name and 5 the centre in both grouped lists. Inserting a column near the
// front of seznamSouctu or seznamZaRok therefore changes the sorting without any error. Sorting by
// name ends with the number, which keeps the order of namesakes stable.
QString razeniSouctu(const Zadani& z)
{
    const bool j = z.podleJmena;
    switch (z.varianta) {
    case 0: case 1: case 2: return j ? QStringLiteral(" order by 2, 3, 1") : QStringLiteral(" order by 1");
    case 4: case 7: case 8: return j ? QStringLiteral(" order by 5, 2, 3, 1") : QStringLiteral(" order by 5, 1");
    case 5: return j ? QStringLiteral(" order by 6, 2, 3, 1") : QStringLiteral(" order by 6, 1");
    case 6: return j ? QStringLiteral(" order by 8, 2, 3, 1") : QStringLiteral(" order by 8, 1");
    case ZaRok:
        if (z.jenSouctyStred) return j ? QStringLiteral(" order by 5, 2, 3, 1") : QStringLiteral(" order by 5, 1");
        return j ? QStringLiteral(" order by 5, 6, 2, 3, 1") : QStringLiteral(" order by 5, 6, 1");
    // The overall total ends here, being a single row with nothing to sort.
    default: return {};
    }
}

QString razeniRadku(const Zadani& z)
{
    // The number follows the names so that the months of two namesakes do not mix, and the period
    // comes last so that each employee's months run in order.
    const QString konec = z.podleJmena ? QStringLiteral("A.Prijmeni, A.Jmeno, A.CPracov, A.Obdobi") : QStringLiteral("A.CPracov, A.Obdobi");
    switch (z.varianta) {
    case 3: return QStringLiteral(" order by B.Trida, ") + konec;
    case 4: return QStringLiteral(" order by A.Stred, B.Trida, ") + konec;
    case 5: return QStringLiteral(" order by B.Zakazka, B.Trida, ") + konec;
    case 6: return QStringLiteral(" order by A.DrPracPom, ") + konec;
    case 7: case 8: return QStringLiteral(" order by A.Stred, A.Anal, ") + konec;
    default: return QStringLiteral(" order by ") + konec;
    }
}

}   // namespace

// The position in this list is the value of varianta. The constants 9 to 11, the switches over the
// variant and the number in the report's name all count on it, so an entry put in the middle would
// shift every one after it.
QStringList Volby()
{
    return {Trm("Zúčtovací listina 1"), Trm("Zúčtovací listina 2"), Trm("Zúčtovací listina 3"), Trm("Podklad pro statistický výkaz"),
            Trm("Zúčtovací listina střediska"), Trm("Zúčtovací listina zakázky"), Trm("Zúčtovací listina druh PPV"),
            Trm("Přehled hrubých mezd střediska"), Trm("Přehled hrubých mezd střediska 2"), Trm("Celkový přehled mezd"),
            Trm("Přehled Uživatelský výpočet"), Trm("Přehled hrubých mezd za rok")};
}

QString ProcNeniObdobi(const QString& mes1, const QString& mes2, const QString& rok)
{
    // The patterns are tested beside toInt because toInt alone would also take a sign, such as
    // "+3".
    static const QRegularExpression kCislo(QStringLiteral("^[0-9]{1,2}$")), kRok(QStringLiteral("^[0-9]{4}$"));
    if (!kRok.match(rok.trimmed()).hasMatch()) return Trm("Chybně zadaný rok !");
    const int m1 = mes1.trimmed().toInt(), m2 = mes2.trimmed().toInt();
    // Three comparisons bound both months, since 1 <= m1 <= m2 <= 12 follows from them. Months 3
    // to 5 pass; 11 to 2 fails, as a range lies within one year.
    if (!kCislo.match(mes1.trimmed()).hasMatch() || !kCislo.match(mes2.trimmed()).hasMatch() || m1 < 1 || m2 > 12 || m2 < m1)
        return Trm("Chybně zadané měsíce !");
    return {};
}

QString NazevSestavy(const Zadani& z)
{
    const bool vice = z.mes2 > z.mes1;
    const bool jen = soucty(z);
    // The general digit is set first and the two exceptions then overwrite it. Variant 0 over
    // months 1 to 3 without totals gives TMZCEP11. Variant 11 over months 1 to 12 with the centre
    // totals gives TMZCEP112S: the digit 1, then 12, then S.
    QChar x = vice && !jen ? QLatin1Char('1') : QLatin1Char('0');
    if (z.varianta == 3) x = QLatin1Char('0');
    if (z.varianta == 8) x = vice && jen ? QLatin1Char('1') : QLatin1Char('0');
    return QStringLiteral("TMZCEP") + x + QString::number(z.varianta + 1) + (z.jenSouctyStred ? QStringLiteral("S") : QString());
}

QString Dotaz(const Zadani& z, const QStringList& procentaPriplatku)
{
    const bool rok = z.varianta == ZaRok;
    // the variant's own box counts only where the dialog shows it
    const bool box = z.bezDohod && (z.varianta == Uzivatelsky || rok);
    // The yearly variant is tested first, so the box for employee totals does not change its
    // columns.
    QString sql = rok ? seznamZaRok(box) : soucty(z) ? seznamSouctu(z.varianta == CelkovyPrehled, procentaPriplatku) : seznamRadku();
    // The joins are outer ones, so a wage record without a matching employee or code still
    // appears, with nulls in those columns. A filter on a column of B removes such a record after
    // all.
    sql += QLatin1String(kZdroje);
    sql += QStringLiteral(" where (A.Obdobi >= :Obd1 and A.Obdobi <= :Obd2)\n");
    // The yearly variant filters by the employee's own centre, the one it also prints. Someone who
    // moved during the year thus keeps every month of the period in the row; the other variants go
    // by the centre stored in each wage record.
    const QString t = rok ? QStringLiteral("B") : QStringLiteral("A");
    sql += rozsah(t + QStringLiteral(".Stred"), z.stred1, z.stred2, QStringLiteral("Stred"));
    sql += rozsah(t + QStringLiteral(".Anal"), z.anal1, z.anal2, QStringLiteral("Anal"));
    sql += rozsah(QStringLiteral("B.TridaISP"), z.druh1, z.druh2, QStringLiteral("Druh"));
    // A comparison with null is not true, so a record with no value in the tested column is
    // dropped as well.
    if (box) sql += z.varianta == Uzivatelsky ? QStringLiteral("   and (A.UzKc <> 0)\n") : QStringLiteral("   and (A.DrPracPom <> 708)\n");
    // The employees' selection still belongs to the where clause, so it has to come before the
    // grouping and the order. Nacti binds its values from the same z.vyber.
    sql += TiskMezd::PodminkaVyberu(z.vyber);
    // Because of the grouping by the first column, any other column in the two summed lists has to
    // be an aggregate or a constant. A selection without records gives no row at all, not a row of
    // zeros.
    if (soucty(z) || rok) sql += QStringLiteral(" group by 1\n") + razeniSouctu(z);
    else if (z.varianta != CelkovyPrehled) sql += razeniRadku(z);
    return sql;
}

void Nacti(db::Transaction& t, const Zadani& z, const QStringList& procentaPriplatku, MemTable& radky)
{
    db::Query q(t, Dotaz(z, procentaPriplatku));
    // A period is the year times 100 plus the month: March 2024 is 202403. Within one year the two
    // bounds enclose exactly the chosen months.
    q.ParamByName(QStringLiteral("Obd1")).setInteger(z.rok * 100 + z.mes1);
    q.ParamByName(QStringLiteral("Obd2")).setInteger(z.rok * 100 + z.mes2);
    const std::pair<const char*, std::pair<QString, QString>> rozsahy[] = {
        {"Stred", {z.stred1, z.stred2}}, {"Anal", {z.anal1, z.anal2}}, {"Druh", {z.druh1, z.druh2}}};
    for (const auto& [n, r] : rozsahy) {
        // Skips the same cases as rozsah does in the text, where the parameter was not written.
        // Loosening the test in one place alone would leave a parameter unbound or bind one the
        // statement lacks.
        if (r.first.trimmed().isEmpty()) continue;
        q.ParamByName(QLatin1String(n) + QLatin1Char('1')).setString(r.first.trimmed());
        if (!r.second.trimmed().isEmpty()) q.ParamByName(QLatin1String(n) + QLatin1Char('2')).setString(r.second.trimmed());
    }
    TiskMezd::VazVyber(q, z.vyber);
    q.ExecQuery();
    // The previous content is closed once the query has run, and then the new rows are read in.
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

}   // namespace RozboryMezd

/*
 * Turns the absences stored in M061 into totals on the wage record. PrevedAbsenceM080 reads them
 * and sorts the days, hours and money of each into fields by its kind letter and rate;
 * SectiAbsence works out the month from the record's period, clears the totals and adds the rows
 * up. Compensation goes to the record, while free days and holidays go to the calculation context.
 * Nothing is written to the database here.
 */
#include "payroll/vypocet/souctyabsenci.h"
#include "payroll/svatky.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "platform/db/query.h"
#include "shared/text/dates.h"

namespace {

bool mezi(QChar c, char od, char doZn) { return c >= QLatin1Char(od) && c <= QLatin1Char(doZn); }

}   // namespace

const QStringList& DefinujM080()
{
    static const QStringList s = {
        QStringLiteral("CPRACOV"),  QStringLiteral("DNUNEMOC1"), QStringLiteral("DNUNEMOC2"),    QStringLiteral("DNUMD"),
        QStringLiteral("DNURP"),    QStringLiteral("KCMD"),      QStringLiteral("KC1"),          QStringLiteral("KC2"),
        QStringLiteral("DNUOCR"),   QStringLiteral("DNUOCRP"),   QStringLiteral("OCRKC"),        QStringLiteral("DNUDOVOL"),
        QStringLiteral("DNUDOVOLP"), QStringLiteral("HODDOVOL"), QStringLiteral("KCDOVOL"),      QStringLiteral("NEMPOJSOCTYPA"),
        QStringLiteral("NAHRDNY0"), QStringLiteral("NAHRDNY1"),  QStringLiteral("NAHRDNYX"),     QStringLiteral("NAHRHOD0"),
        QStringLiteral("NAHRHOD1"), QStringLiteral("NAHRKC"),    QStringLiteral("NEMPOJSOCDNY"), QStringLiteral("OPRNAHR"),
        QStringLiteral("VOLNEDNY"), QStringLiteral("SVATKYDNY")};
    return s;
}

// The later date comes first in the parameters; both are QDate, so swapped arguments would compile
// and select the wrong range.
std::vector<RadekM080> PrevedAbsenceM080(db::Transaction& tr, int cPracov, const QDate& datum2, const QDate& datum1)
{
    QString sql = QStringLiteral("select A.*, B.Uvazek"
                                 "  from M061 A left join M020 B on B.CPracov = A.CPracov"
                                 " where A.NemocOd >= :Datum1"
                                 "   and A.NemocDo <= :Datum2");
    if (cPracov > 0) sql += QStringLiteral("   and A.CPracov = :CPracov");
    sql += QStringLiteral(" order by CPracov, NemocOd");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Datum1")).setDate(datum1);
    q.ParamByName(QStringLiteral("Datum2")).setDate(datum2);
    // Bound under the same condition that put the parameter into the statement; the two tests must
    // change together.
    if (cPracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    std::vector<RadekM080> v;
    for (; !q.Eof(); q.Next()) {
        const QString druh = q.FieldByName(QStringLiteral("DRUH")).AsString().trimmed();
        // A kind that is not exactly one character becomes a blank. It falls in none of the letter
        // ranges, but the row still gets its free days and, at rate 0, its hours.
        const QChar d = druh.size() == 1 ? druh.at(0) : QLatin1Char(' ');
        const Currency dnuVol = q.FieldByName(QStringLiteral("DNUVOL")).AsCurrency();
        const Currency dnuNemoc = q.FieldByName(QStringLiteral("DNUNEMOC")).AsCurrency();
        const Currency dnuKal = q.FieldByName(QStringLiteral("DNUKAL")).AsCurrency();
        const Currency hod = q.FieldByName(QStringLiteral("HOD")).AsCurrency();
        const Currency sazba = q.FieldByName(QStringLiteral("SAZBA")).AsCurrency();
        const Currency kc = q.FieldByName(QStringLiteral("KCNAHRDPN")).AsCurrency();
        const QDate od = q.FieldByName(QStringLiteral("NEMOCOD")).AsDate();
        const QDate doDne = q.FieldByName(QStringLiteral("NEMOCDO")).AsDate();
        const bool eazk = mezi(d, 'E', 'K');
        RadekM080 r;
        r.CPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        r.NemPojSocTypA = QString(d);
        if (eazk) {
            r.NahrDny0 = dnuVol;
            r.NahrDny1 = dnuNemoc;
        }
        // Kind H lies within E to K too, so its days stand in both NahrDny1 and NahrDnyX;
        // SectiAbsence adds up only the former.
        if (d == QLatin1Char('H')) r.NahrDnyX = dnuNemoc;
        // Rate 0 puts the hours here whatever the kind, while rate 60 counts only for E to K.
        // Hours at other rates go to neither field.
        if (sazba == Currency()) r.NahrHod0 = hod;
        if (sazba == Currency::fromInt(60) && eazk) r.NahrHod1 = hod;
        if (mezi(d, 'E', 'L')) r.NahrKc = kc;
        // The amount of kind L is also in NahrKc, so it reaches both NahrNemKc and Izol.
        if (d == QLatin1Char('L')) r.Kc1 = kc;
        if (mezi(d, 'A', 'D') || mezi(d, 'O', 'P')) r.NemPojSocDny = dnuKal;
        if (d == QLatin1Char('X')) r.OprNahr = kc;
        // a quarantine keeps the free days of the month the employee's own
        if (d != QLatin1Char('L')) r.VolneDny = Currency::fromInt(SpoctiDny(5, od, doDne));
        // the holidays inside the absences taken off the days worked: not worked, not paid as holidays
        if (eazk || mezi(d, 'A', 'D') || mezi(d, 'O', 'P'))
            r.SvatkyDny = Currency::fromInt(SvatkyMezd::SvatkuVPracovnichDnech(od, doDne));
        v.push_back(r);
    }
    return v;
}

void SectiAbsence(db::Transaction& tr, ZaznamMzdy& z, KontextMzdy& k)
{
    // The period is year times 100 plus month: 202403 gives 1 March 2024, and the range then ends
    // on 31 March. A period such as 0 gives an invalid date and no rows.
    const QDate prvni(z.Obdobi / 100, z.Obdobi % 100, 1);
    // The test for a positive CPracov is needed because 0 would make PrevedAbsenceM080 read every
    // employee into this one record.
    const std::vector<RadekM080> radky =
        z.CPracov > 0 && prvni.isValid() ? PrevedAbsenceM080(tr, z.CPracov, prvni.addMonths(1).addDays(-1), prvni)
                                         : std::vector<RadekM080>{};
    // Cleared after the read and before the loop: a repeated run does not add twice, and a failed
    // query leaves the old totals in place.
    z.NahrDny0 = z.NahrDny1 = z.NahrHod0 = z.NahrHod1 = z.NahrNemKc = z.NemPojSocDny = z.OprNahr = z.Izol = {};
    k.volneDnyDPN = k.svatkyDnyDPN = {};
    for (const RadekM080& r : radky) {
        z.NahrDny0 += r.NahrDny0;
        z.NahrDny1 += r.NahrDny1;
        z.NahrHod0 += r.NahrHod0;
        z.NahrHod1 += r.NahrHod1;
        z.NemPojSocDny += r.NemPojSocDny;
        z.OprNahr += r.OprNahr;
        z.NahrNemKc += r.NahrKc;
        z.Izol += r.Kc1;
        k.volneDnyDPN += r.VolneDny;
        k.svatkyDnyDPN += r.SvatkyDny;
    }
}

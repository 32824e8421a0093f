/*
 * Reads one ledger line per employee, month by month, with a single grouped query into a memory
 * table. The query text grows by optional conditions, and the values are bound only once it is
 * complete; each optional condition and its binding hang on the same test, so that the parameters
 * in the text and those set agree.
 */
#include "payroll/tabulkovyrozbor.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace TabulkovyRozbor {

QStringList Volby()
{
    return {QString::fromUtf8("Tabulkový rozbor mezd"), QString::fromUtf8("Kontrola hodin Dohody o provedení práce")};
}

int RadekRozboru(int volba, int zadany) { return volba == HodinyDpp ? 10 : zadany; }

QString NazevRadku(db::Transaction& tr, int radek)
{
    db::Query q(tr, QStringLiteral("select Nazev, MJ from MS02 where Radek = :Radek"));
    q.ParamByName(QStringLiteral("Radek")).setInteger(radek);
    q.ExecQuery();
    if (q.Eof()) return {};
    return q.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed() + QStringLiteral("  [") +
           q.FieldByName(QStringLiteral("MJ")).AsString().trimmed() + QLatin1Char(']');
}

void Nacti(db::Transaction& tr, int cu, const Zadani& z, MemTable& radky)
{
    // The twelve month columns are generated: for i = 3 the list gets "sum(A.M3) as M3" and the
    // yearly total M0 gets the term A.M3.
    QStringList mesice, soucet;
    for (int i = 1; i <= 12; ++i) {
        mesice << QStringLiteral("sum(A.M%1) as M%1").arg(i);
        soucet << QStringLiteral("A.M%1").arg(i);
    }
    // Names, unit and centre stand inside max() because the rows are grouped by employee and line
    // only. The ledger must keep the alias A, which the employee condition appended below refers
    // to.
    QString sql = QStringLiteral("select A.CPracov, A.Radek, ") + mesice.join(QStringLiteral(", ")) + QStringLiteral(", sum(") +
                  soucet.join(QLatin1Char('+')) +
                  QStringLiteral(") as M0,\n"
                                 "  max(C.Nazev) as NazevRadku, max(C.MJ) as Jednotka, max(B.Prijmeni) as Pr, max(B.Jmeno) as Jm,"
                                 " max(B.Titul) as Ti, max(B.Stred) as Stred,\n"
                                 "  max(trim(B.Prijmeni) || ' ' || trim(coalesce(B.Jmeno, ''))) as JmenPrac\n"
                                 "  from M078 A left join M020 B on B.CPracov = A.CPracov\n"
                                 "              left join MS02 C on C.Radek = A.Radek\n"
                                 " where A.CU = :CU and A.Radek = :Radek\n");
    // A condition on B also drops ledger rows with no employee record, which the left join alone
    // would keep.
    if (z.volba == HodinyDpp) sql += QStringLiteral("   and B.DrPracPom >= '708' and B.DrPracPom <= '710'\n");
    const bool strediska = !z.stred1.trimmed().isEmpty();
    if (strediska) sql += QStringLiteral("   and B.Stred >= :Stred1 and B.Stred <= :Stred2\n");
    const TiskMezd::VyberPracovniku& v = z.vyber;
    sql += TiskMezd::PodminkaVyberu(v);
    sql += QStringLiteral(" group by A.CPracov, A.Radek\n");
    // The numbers are column positions: 1 is CPracov, 2 Radek, 3 to 14 the months, 15 M0, 18 the
    // surname and 19 the first name. A column added before those shifts the order.
    sql += z.podleJmena ? QStringLiteral(" order by 18, 19, 1") : QStringLiteral(" order by 1");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ParamByName(QStringLiteral("Radek")).setInteger(RadekRozboru(z.volba, z.radek));
    if (strediska) {
        q.ParamByName(QStringLiteral("Stred1")).setString(z.stred1.trimmed());
        // With only the first centre given, both bounds are the same and the range narrows to that
        // centre.
        q.ParamByName(QStringLiteral("Stred2")).setString(z.stred2.trimmed().isEmpty() ? z.stred1.trimmed() : z.stred2.trimmed());
    }
    TiskMezd::VazVyber(q, v);
    q.ExecQuery();
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

}   // namespace TabulkovyRozbor

/*
 * Compares, loads and stores a whole wage record of table M030. The column list M030_SLOUPCE
 * drives all three: each function passes it small macros for money, whole numbers and text, so
 * they cover the same columns. A record is found by employee and period.
 */
#include "payroll/vypocet/zaznammzdy.h"
#include <QStringList>
#include "platform/db/query.h"

bool ZaznamMzdy::stejneSloupce(const ZaznamMzdy& o) const
{
#define M030_EQ(n, s) if (!(n == o.n)) return false;
    M030_SLOUPCE(M030_EQ, M030_EQ, M030_EQ)
#undef M030_EQ
    return true;
}

// The target is assigned only after every column is read; when no row exists it stays unchanged
// and the result is false.
bool NactiZaznamMzdy(db::Transaction& tr, int cPracov, int obdobi, ZaznamMzdy& cil)
{
    db::Query q(tr, QStringLiteral("select * from M030\n where CPracov = :CPracov\n   and Obdobi = :Obdobi"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    if (q.Eof()) return false;
    ZaznamMzdy z;
#define M030_C(n, s) z.n = q.FieldByName(QStringLiteral(s)).AsCurrency();
#define M030_I(n, s) z.n = q.FieldByName(QStringLiteral(s)).AsInteger();
#define M030_T(n, s) z.n = q.FieldByName(QStringLiteral(s)).AsString();
    M030_SLOUPCE(M030_C, M030_I, M030_T)
#undef M030_C
#undef M030_I
#undef M030_T
    q.Close();
    cil = z;
    return true;
}

// Replaces the row by delete and insert in the caller's transaction, with no commit here, so both
// must stand or fall together. A column missing from M030_SLOUPCE would not be carried into the
// new row.
void ZapisZaznamMzdy(db::Transaction& tr, const ZaznamMzdy& z)
{
    db::Query d(tr, QStringLiteral("delete from M030\n where CPracov = :CPracov\n   and Obdobi = :Obdobi"));
    d.ParamByName(QStringLiteral("CPracov")).setInteger(z.CPracov);
    d.ParamByName(QStringLiteral("Obdobi")).setInteger(z.Obdobi);
    d.ExecQuery();
    QStringList sloupce;
#define M030_JMENO(n, s) sloupce << QStringLiteral(s);
    M030_SLOUPCE(M030_JMENO, M030_JMENO, M030_JMENO)
#undef M030_JMENO
    QStringList parametry;
    // Parameters bear the column names, which lets the macros below bind them from the same list.
    for (const QString& s : sloupce) parametry << QLatin1Char(':') + s;
    db::Query q(tr, QStringLiteral("insert into M030 (%1)\n  values (%2)")
                        .arg(sloupce.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
#define M030_C(n, s) q.ParamByName(QStringLiteral(s)).setCurrency(z.n);
#define M030_I(n, s) q.ParamByName(QStringLiteral(s)).setInteger(z.n);
    // an empty flag or text stays without a value, as in a new row
#define M030_T(n, s) if (z.n.isEmpty()) q.ParamByName(QStringLiteral(s)).setNull(); \
                     else q.ParamByName(QStringLiteral(s)).setString(z.n);
    M030_SLOUPCE(M030_C, M030_I, M030_T)
#undef M030_C
#undef M030_I
#undef M030_T
    q.ExecQuery();
}

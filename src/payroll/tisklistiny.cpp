/*
 * Builds the rows of the advance and payout lists and names the report that prints each variant. A
 * loader puts its query together from the variant, the centre range and the order, binds the
 * values, copies the result into the caller's memory table and leaves it on the first row. The
 * payout loader then goes through the table once more and fills in the rounded payout and its
 * breakdown into notes and coins.
 */
#include "payroll/tisklistiny.h"
#include <QStringList>
#include "payroll/vypocet/zaokrouhleni.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace TiskListiny {

namespace {

QString Ttl(const char* t) { return QString::fromUtf8(t); }

// The centre condition on column `sloupec`, its values bound later.
QString podminkaStredisek(const Strediska& s, const char* sloupec)
{
    // The text and vazStrediska make the same tests: :Stred1 exists when the first centre is
    // given, :Stred2 only when both are. Change one and the other must follow. The text begins
    // with "and", so the query must already have its where clause.
    if (s.od.trimmed().isEmpty()) return {};
    const QString c = QLatin1String(sloupec);
    if (s.po.trimmed().isEmpty()) return QStringLiteral("   and %1 = :Stred1\n").arg(c);
    return QStringLiteral("   and %1 >= :Stred1 and %1 <= :Stred2\n").arg(c);
}

void vazStrediska(db::Query& q, const Strediska& s)
{
    if (s.od.trimmed().isEmpty()) return;
    q.ParamByName(QStringLiteral("Stred1")).setString(s.od.trimmed());
    if (!s.po.trimmed().isEmpty()) q.ParamByName(QStringLiteral("Stred2")).setString(s.po.trimmed());
}

}   // namespace

QStringList VolbyZaloh()
{
    return {Ttl("Stálé zálohy"), Ttl("Mimořádné zálohy"), Ttl("Přehled záloh (stálé + mimořádné)")};
}

QStringList VolbyVyplat()
{
    return {Ttl("Výplata hotově"), Ttl("Výplata hotově s výčetkou platidel"), Ttl("Výplata na účet"),
            Ttl("Přehled doplatků s mincovkou")};
}

QString SestavaZaloh(Zalohy z)
{
    switch (z) {
    case Zalohy::Stale: return QStringLiteral("TMZZALI1");
    case Zalohy::Mimoradne: return QStringLiteral("TMZZALI2");
    case Zalohy::Prehled: return QStringLiteral("TMZZALI3");
    }
    return {};
}

QString SestavaVyplat(Vyplaty v)
{
    switch (v) {
    case Vyplaty::Hotove: return QStringLiteral("TMZVYLI1");
    case Vyplaty::HotoveSVycetkou: return QStringLiteral("TMZVYLI2");
    case Vyplaty::NaUcet: return QStringLiteral("TMZSRA03");   // the deductions' "payouts to accounts"
    case Vyplaty::PrehledSMincovkou: return QStringLiteral("TMZVYLI4");
    }
    return {};
}

QString SloupecPlatidla(int hodnota)
{
    // The name serves both as the column alias in the payout query and as the field written
    // afterwards: 5000 gives KS5000.
    return QStringLiteral("KS%1").arg(hodnota);
}

Vycetka RozpocitejPlatidla(Currency doplatek)
{
    Vycetka v;
    // Rounding comes before the test, so a payout that rounds to zero gives an empty breakdown as
    // well.
    const Currency k = mzdy::Zaokrouhli(doplatek, 0);
    if (k <= Currency()) return v;
    v.castka = k;
    // The raw value counts fractions of a crown, Scale of them to one; after the rounding the
    // division leaves no remainder.
    int64_t zbyva = k.raw() / Currency::Scale;
    // Takes as many of the largest piece as fit and carries the rest on, which needs Platidla in
    // descending order. 12 346 gives 2 x 5000, 1 x 2000, 1 x 200, 1 x 100, 2 x 20, 1 x 5 and 1 x
    // 1. The final 1 brings the rest to zero.
    for (size_t i = 0; i < Platidla.size(); ++i) {
        v.kusy[i] = int(zbyva / Platidla[i]);
        zbyva %= Platidla[i];
    }
    return v;
}

void NactiZalohy(db::Transaction& t, int obdobi, Zalohy druh, const Strediska& s, bool podleJmena, MemTable& radky)
{
    QString sql;
    if (druh == Zalohy::Stale) {
        sql = QStringLiteral(
            "select A.Obdobi, A.CPracov, A.StZal, B.Prijmeni, B.Jmeno, B.Titul, B.DatNar, B.VyplMisto, B.Stred,\n"
            "  (B.Prijmeni || ' ' || B.Jmeno) as JmenPrac\n"
            "  from M052 A left join M020 B on B.CPracov = A.CPracov\n"
            " where A.Obdobi = :Obd1\n");
        // Standing advances are filtered by the centre in the employee record; the other two
        // variants use the centre stored in the wage record.
        sql += podminkaStredisek(s, "B.Stred");
        // the advances are handed out by payout place
        sql += podleJmena ? QStringLiteral(" order by B.VyplMisto, B.Prijmeni, B.Jmeno, A.CPracov")
                          : QStringLiteral(" order by B.VyplMisto, A.CPracov");
    } else {
        // A null advance would make the whole sum null, hence the coalesce on both parts.
        sql = QStringLiteral(
            "select A.Obdobi, A.CPracov, A.Zaloha, A.ZalohaMim, (coalesce(A.Zaloha, 0) + coalesce(A.ZalohaMim, 0)) as ZalohyCelk,\n"
            "  B.Prijmeni, B.Jmeno, B.Titul, B.DatNar, B.VyplMisto, A.Stred,\n"
            "  (B.Prijmeni || ' ' || B.Jmeno) as JmenPrac\n"
            "  from M030 A left join M020 B on B.CPracov = A.CPracov\n");
        // Comparing null with 0 is not true in SQL, so a record without an advance drops out just
        // like one with zero. The overview keeps a record when either of the two advances is
        // there.
        sql += druh == Zalohy::Mimoradne ? QStringLiteral(" where A.Obdobi = :Obd1 and A.ZalohaMim <> 0\n")
                                         : QStringLiteral(" where A.Obdobi = :Obd1 and (A.ZalohaMim <> 0 or A.Zaloha <> 0)\n");
        sql += podminkaStredisek(s, "A.Stred");
        sql += podleJmena ? QStringLiteral(" order by B.Prijmeni, B.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov");
    }
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    vazStrediska(q, s);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

void NactiVyplaty(db::Transaction& t, int obdobi, Vyplaty druh, const TiskMezd::VyberPracovniku& vyber,
                  const Strediska& s, bool podleJmena, MemTable& radky)
{
    // VYPLATA and the KS columns are selected as typed zeros to give the memory table fields that
    // the loop at the end can fill. The name printed and sorted by is the one in the wage record.
    QString sql = QStringLiteral(
        "select A.Obdobi, A.CPracov, A.Doplatek, A.DoplBaCislo, A.DoplBaSmer, A.DoplVarSym, A.DoplKS, A.DoplSpecS,\n"
        "  B.Prijmeni, B.Jmeno, B.Titul, B.DatNar, A.VyplMisto, A.Stred,\n"
        "  (A.Prijmeni || ' ' || A.Jmeno) as JmenPrac, cast(0 as numeric(18,4)) as Vyplata");
    for (int p : Platidla) sql += QStringLiteral(", cast(0 as integer) as %1").arg(SloupecPlatidla(p));
    sql += QStringLiteral("\n  from M030 A left join M020 B on B.CPracov = A.CPracov\n where A.Obdobi = :Obd1\n");
    // The overview adds no condition on DoplSpor and so takes both cash and account payouts.
    if (druh == Vyplaty::NaUcet) sql += QStringLiteral("   and A.DoplSpor = 'A'\n");
    else if (druh != Vyplaty::PrehledSMincovkou) sql += QStringLiteral("   and A.DoplSpor = 'N'\n");
    sql += TiskMezd::PodminkaVyberu(vyber);
    sql += podminkaStredisek(s, "A.Stred");
    // cash is handed out by payout place
    const QString misto = druh == Vyplaty::Hotove || druh == Vyplaty::HotoveSVycetkou ? QStringLiteral("A.VyplMisto, ") : QString();
    sql += QStringLiteral(" order by ") + misto +
           (podleJmena ? QStringLiteral("A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral("A.CPracov"));
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    // The selection binds CPracov or P names and the centres Stred names, so the two sets of
    // parameters do not collide in one query.
    TiskMezd::VazVyber(q, vyber);
    vazStrediska(q, s);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    // Each row is broken down by itself, so the KS columns added up give the pieces needed to pay
    // everyone separately, not the fewest pieces for the total. The breakdown is filled in for
    // account payouts too.
    for (radky.First(); !radky.Eof(); radky.Next()) {
        const Vycetka v = RozpocitejPlatidla(radky.FieldByName(QStringLiteral("DOPLATEK")).AsCurrency());
        radky.Edit();
        radky.FieldByName(QStringLiteral("VYPLATA")).setAsCurrency(v.castka);
        for (size_t i = 0; i < Platidla.size(); ++i)
            radky.FieldByName(SloupecPlatidla(Platidla[i])).setAsInteger(v.kusy[i]);
        radky.Post();
    }
    radky.First();
}

}   // namespace TiskListiny

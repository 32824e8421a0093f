/*
 * Reads the income-tax figures from the wage records M030, either one row per record of a month or
 * summed by month. The monthly sums come from one shared query, so the printed overview in a
 * MemTable and the statements' MesicDane list cannot drift apart. The queries run in the caller's
 * transaction, and the caller is expected to have put the period through KontrolaObdobi first. The
 * payer's identity comes from the global records TU001 and TH002, not from the database.
 */
#include "payroll/danzprijmu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"

namespace DanZPrijmu {

namespace {

QString Tdzp(const char* t) { return QString::fromUtf8(t); }

// The month sums both the overviews and the statements read.
QString sqlMesicu()
{
    // The two counters split the records by kind of tax: one with a positive SrazDan adds to
    // PocetSrDan, one with a nonzero ZakladDane and no SrazDan adds to PocetZalDan, and one with
    // neither adds to none. coalesce makes a null count as 0; without it the comparison would be
    // unknown and the record would fall to the else branch.
    return QStringLiteral(
        "select A.Obdobi, sum(A.ZakladDane) as ZakladDane, sum(A.ZSD1) as ZSD1, sum(A.ZSD2) as ZSD2, sum(A.ZSD3) as ZSD3,\n"
        "  sum(A.ZaklSlDan) as ZaklSlDan, sum(A.SolDan) as SolDan, sum(A.SrazDan) as SrazDan, sum(A.ZalohaDan) as ZalohaDan,\n"
        "  sum(A.SlevaDan) as SlevaDan, sum(A.VyrDan) as VyrDan, sum(A.VyrDanBo) as VyrDanBo, sum(A.KorDP) as KorDP,\n"
        "  sum(A.Bonus) as Bonus, sum(A.HrMzda) as HrMzda,\n"
        "  sum(case when coalesce(A.SrazDan, 0) > 0 then 1 else 0 end) as PocetSrDan,\n"
        "  sum(case when ((coalesce(A.ZakladDane, 0) <> 0) and (coalesce(A.SrazDan, 0) = 0)) then 1 else 0 end) as PocetZalDan\n"
        "  from M030 A\n"
        " where A.Obdobi >= :Obd1 and A.Obdobi <= :Obd2\n"
        " group by 1\n"
        " order by 1");
}

}   // namespace

QStringList Volby()
{
    // The position in this list is the value of the enum Volba, so the two must be reordered
    // together.
    return {Tdzp("Daň z příjmu"), Tdzp("Přehled daně z příjmu"), Tdzp("Podklad Vyúčtování daně z příjmu"),
            Tdzp("Vyúčtování daně z příjmů ze závislé činnosti"), Tdzp("Vyúčtování daně vybírané srážkou")};
}

QString Sestava(int volba)
{
    // volba counts from 0 and the report names from 1: Prehled, which is 1, gives TMZDAN02.
    return QStringLiteral("TMZDAN0%1").arg(volba + 1);
}

QString KontrolaObdobi(int rok, int mes1, int mes2)
{
    // The ranges are tested before the order of the months, so a month 13 gets the message about a
    // wrong period and not the one about the order.
    if (rok < 1993 || rok > 9999 || mes1 < 1 || mes1 > 12 || mes2 < 1 || mes2 > 12)
        return Tdzp("Chybně zadané období !");
    // Equal months pass: a range of a single month is allowed.
    if (mes2 < mes1) return Tdzp("Měsíc do je před měsícem od !");
    return {};
}

void NactiZamestnance(db::Transaction& t, int obdobi, bool podleJmena, MemTable& radky)
{
    // The left join keeps a wage record whose employee is no longer in M020; its DatNar is then
    // null. The names shown are those stored in the wage record, while the order by name follows
    // M020, with CPracov separating employees of the same name.
    db::Query q(t, QStringLiteral(
        "select A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, (A.Prijmeni || ' ' || A.Jmeno) as JmenPrac, B.DatNar,\n"
        "  A.DrPracPom, A.ZakladDane, A.ZSD1, A.ZSD2, A.ZSD3, A.ZaklSlDan, A.SolDan, A.SrazDan, A.ZalohaDan,\n"
        "  A.SlevaDan, A.VyrDan, A.KorDP, A.Bonus, A.HrMzda,\n"
        "  (case when coalesce(A.SrazDan, 0) > 0 then 1 else 0 end) as PocetSrDan,\n"
        "  (case when ((coalesce(A.ZakladDane, 0) <> 0) and (coalesce(A.SrazDan, 0) = 0)) then 1 else 0 end) as PocetZalDan\n"
        "  from M030 A left join M020 B on B.CPracov = A.CPracov\n"
        " where A.Obdobi = :Obd1\n")
        + (podleJmena ? QStringLiteral(" order by B.Prijmeni, B.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov")));
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

void NactiMesice(db::Transaction& t, int obd1, int obd2, MemTable& radky)
{
    db::Query q(t, sqlMesicu());
    // Both bounds belong to the range.
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obd1);
    q.ParamByName(QStringLiteral("Obd2")).setInteger(obd2);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

std::vector<podani::MesicDane> MesiceVyuctovani(db::Transaction& t, int obd1, int obd2)
{
    db::Query q(t, sqlMesicu());
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obd1);
    q.ParamByName(QStringLiteral("Obd2")).setInteger(obd2);
    q.ExecQuery();
    std::vector<podani::MesicDane> m;
    // A month without any wage record yields no element, so the list may be shorter than the
    // range; find a month by obdobi, not by its position.
    for (; !q.Eof(); q.Next()) {
        podani::MesicDane d;
        auto c = [&q](const char* pole) { return q.FieldByName(QLatin1String(pole)).AsCurrency(); };
        d.obdobi = q.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
        d.zalohaDan = c("ZALOHADAN");
        d.solDan = c("SOLDAN");
        d.korDP = c("KORDP");
        d.slevaDan = c("SLEVADAN");
        d.bonus = c("BONUS");
        d.vyrDan = c("VYRDAN");
        d.vyrDanBo = c("VYRDANBO");
        d.srazDan = c("SRAZDAN");
        d.pocetZalDan = q.FieldByName(QStringLiteral("POCETZALDAN")).AsInteger();
        m.push_back(d);
    }
    return m;
}

podani::PlatceDane Platce()
{
    // TU001 and TH002 must be filled before the call, as nothing is loaded here. Each text is
    // trimmed, so padding never reaches a statement.
    podani::PlatceDane p;
    p.kodFU = TU001.KodFU.str().trimmed();
    p.kodUzPrac = TU001.KodUzPrac.str().trimmed();
    p.nazevPO = TU001.NazevPO1.str().trimmed();
    p.jmenoFO = TU001.JmenoFO.str().trimmed();
    p.prijmeniFO = TU001.PrijmFO.str().trimmed();
    p.ulice = TU001.Ulice.str().trimmed();
    p.cisloPopisne = TU001.CPop.str().trimmed();
    p.cisloOrientacni = TU001.COri.str().trimmed();
    p.jmenoOpravnene = TU001.JmenoPO.str().trimmed();
    p.prijmeniOpravnene = TU001.PrijmPO.str().trimmed();
    p.postaveni = TU001.Postaveni.str().trimmed();
    p.dic = TH002.DIC.str().trimmed();
    p.obec = TH002.Misto.str().trimmed();
    p.psc = TH002.PSC.str().trimmed();
    return p;
}

}   // namespace DanZPrijmu

/*
 * Links report names to print routines and loads the rows of the payslips. Routing looks a name up
 * in the prefix table of the wage or the personnel book. Loading turns an employee selection into
 * a condition with named parameters, binds them in a second step and fills memory tables; the
 * condition builders and the binders are pairs that must branch alike and number their parameters
 * alike. The optional detail rows are read after the payslips, because they are limited to the
 * employees found there.
 */
#include "payroll/tiskmezd.h"
#include "payroll/cislamezd.h"
#include <QStringList>
#include <algorithm>
#include <set>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/texts.h"

namespace TiskMezd {

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. The first matching prefix wins: a short prefix added here must stand after longer ones
// that begin with it.
const std::vector<PrefixTisku>& PrefixyKnihyMezd()
{
    static const std::vector<PrefixTisku> p = {
        {"TMZZALI1", Rutina::ZalohListina, true}, {"TMZVYLI1", Rutina::VypListina, true},
        {"TMZZDR01", Rutina::Zdravotni, true},     {"TMZSOC01", Rutina::Socialni, true},
        {"TMZDUCH1", Rutina::DuchSpor, true},      {"TMZVYPL1", Rutina::VypListek, true},
        {"TMZCEP01", Rutina::Rozbory, true},       {"TMZOPP", Rutina::OperPrehl, true}, 
        {"TMZTABR1", Rutina::TabRozbor, true},    {"TMZSRA", Rutina::Srazky, true},
        {"TMZZPOJ1", Rutina::ZakPojOdp, true},    {"TMZKONT1", Rutina::KontSest, true},
        {"TMZDAN01", Rutina::DanZPrijmu, true},
    };
    return p;
}

Rutina RutinaSestavy(const QString& rname)
{
    return RutinaSestavy(PrefixyKnihyMezd(), rname);
}

bool SestavaHotova(const QString& rname)
{
    return SestavaHotova(PrefixyKnihyMezd(), rname);
}

const std::vector<PrefixTisku>& PrefixyPersonalistiky()
{
    static const std::vector<PrefixTisku> p = {
        {"TMZZALI1", Rutina::ZalohListina, true},  {"TMZVYLI1", Rutina::VypListina, true},
        {"TMZVYPL1", Rutina::VypListek, true},     {"TMZLIST", Rutina::MzdList, true},
        {"TMZPZDP", Rutina::PotvrzeniZP, true},   {"TMZPZAM", Rutina::PotvrzeniZam, true},
        {"TMZPSLE", Rutina::PrehledSlev, true},   {"TMZSEVL", Rutina::SouhlasEVL, true},
        {"TMZ13PL", Rutina::Vypocet13platu, true}, {"TMZMVYM", Rutina::MzdoveVymery, true},
        {"TMZPRAC", Rutina::SeznamPracovniku, true},
    };
    return p;
}

Rutina RutinaSestavy(const std::vector<PrefixTisku>& prefixy, const QString& rname)
{
    // The comparison is case-sensitive. TMZSRA03 matches the prefix TMZSRA and reaches Srazky,
    // while TMZVYLI2 does not match TMZVYLI1 and gives Zadna.
    for (const PrefixTisku& p : prefixy)
        if (rname.startsWith(QLatin1String(p.prefix))) return p.rutina;
    return Rutina::Zadna;
}

bool SestavaHotova(const std::vector<PrefixTisku>& prefixy, const QString& rname)
{
    for (const PrefixTisku& p : prefixy)
        if (rname.startsWith(QLatin1String(p.prefix))) return p.hotovo;
    // not a hub prefix: the book's own list report
    return true;
}

QString KontrolaParametruSocialnihoPojisteni(const QString& typ)
{
    const QString t = typ.trimmed();
    // isDigit also accepts digits of other scripts; the limit of 128 leaves only 0 to 9.
    if (t.size() == 1 && t.at(0).isDigit() && t.at(0).unicode() < 128) return {};
    return QString::fromUtf8("Nejsou nastaveny parametry sociálního zabezpečení !");
}

void NechejHotoveSestavy(const std::vector<PrefixTisku>& prefixy, TPoleTisku& pole, int& pocet)
{
    int n = 0;
    // Kept entries move forward within the same array. n does not overtake i, so no entry is
    // overwritten before it is read. Of three entries with the second dropped, the third moves to
    // index 1 and pocet becomes 2; what lies beyond pocet is left as it was.
    for (int i = 0; i < pocet; ++i)
        if (SestavaHotova(prefixy, pole[size_t(i)].NAZEV.str().trimmed())) pole[size_t(n++)] = pole[size_t(i)];
    pocet = n;
}

std::vector<int> CislaPracovniku(const QStringList& klice)
{
    std::vector<int> c;
    for (const QString& k : klice) {
        const QString t = k.trimmed();
        // Blank keys are skipped, but the first bad one ends the whole conversion, so no partial
        // selection comes back.
        if (t.isEmpty()) continue;
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok || n <= 0) throw std::runtime_error(QStringLiteral("Chybné číslo pracovníka: %1").arg(t).toStdString());
        c.push_back(n);
    }
    return c;
}

QString PodminkaOznacenych(const std::vector<int>& oznaceni, const QString& sloupec)
{
    constexpr size_t naSeznam = 1000;
    QStringList seznamy;
    // 2500 employees give three lists of 1000, 1000 and 500 joined by "or", the parameters running
    // on from :P0 to :P2499. The outer brackets keep the "or" from breaking out of the rest of the
    // where clause. At least one employee is required, since an empty list would leave "and ()".
    for (size_t od = 0; od < oznaceni.size(); od += naSeznam) {
        QStringList par;
        for (size_t i = od; i < std::min(oznaceni.size(), od + naSeznam); ++i) par << QStringLiteral(":P%1").arg(i);
        seznamy << QStringLiteral("%1 in (%2)").arg(sloupec, par.join(QLatin1Char(',')));
    }
    return QStringLiteral("   and (%1)\n").arg(seznamy.join(QStringLiteral(" or ")));
}

void VazOznacene(db::Query& q, const std::vector<int>& oznaceni)
{
    for (size_t i = 0; i < oznaceni.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i)).setInteger(oznaceni[i]);
}

// The order of the tests sets the precedence: all employees, then the marked ones, then the range.
// An upper bound without a lower one does not filter. The query must alias its employee table as A
// and already have a where clause.
QString PodminkaVyberu(const VyberPracovniku& v)
{
    if (v.vsichni) return {};
    if (!v.oznaceni.empty()) return PodminkaOznacenych(v.oznaceni, QStringLiteral("A.CPracov"));
    if (v.cPracov1 > 0) return QStringLiteral("   and A.CPracov >= :CPracov1 and A.CPracov <= :CPracov2\n");
    return {};
}

void VazVyber(db::Query& q, const VyberPracovniku& v)
{
    if (v.vsichni) return;
    if (!v.oznaceni.empty()) {
        VazOznacene(q, v.oznaceni);
    } else if (v.cPracov1 > 0) {
        // The condition names both bounds, so both are set even when only the lower one was given:
        // 15 and 0 select employee 15 alone.
        q.ParamByName(QStringLiteral("CPracov1")).setInteger(v.cPracov1);
        q.ParamByName(QStringLiteral("CPracov2")).setInteger(v.cPracov2 > 0 ? v.cPracov2 : v.cPracov1);
    }
}

bool VyplatniListekSPolozkami(const QString& vyplList)
{
    return vyplList.trimmed() == QLatin1String("2");
}

namespace {

// The wage entries of the month of the payslips' employees, summed by wage type.
void polozkyListku(db::Transaction& t, int obdobi, MemTable& listky, MemTable& polozky)
{
    // Collects the employees from the finished payslips, which leaves that table at its end; the
    // caller moves it back to the first row.
    std::set<int> zamestnanci;
    for (listky.First(); !listky.Eof(); listky.Next()) zamestnanci.insert(listky.FieldByName(QStringLiteral("CPRACOV")).AsInteger());
    // Only the amount depends on Nap: an entry with '14', or with no matching wage type, still
    // yields its row, with 0 added to the sum.
    db::Query q(t, QStringLiteral(
        "select A.CPracov, A.DruhMzd, B.NazDrMz, sum(case when B.Nap <> '14' then A.KcMzdy else 0 end) as Kc\n"
        "  from M140 A left join MC04 B on B.DruhMzd = A.DruhMzd\n"
        " where A.Obdobi = :Obd1\n"
        " group by A.CPracov, A.DruhMzd, B.NazDrMz\n"
        " order by A.CPracov, A.DruhMzd"));
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    q.ExecQuery();
    NaplnZDotazu(polozky, q);
    NastavFormatyPoli(polozky);
    // only the employees whose payslips print
    for (polozky.First(); !polozky.Eof();) {
        // The loop steps only over rows it keeps. After a Delete the following row is expected to
        // be current, and a Next there would skip it.
        if (zamestnanci.count(polozky.FieldByName(QStringLiteral("CPRACOV")).AsInteger())) polozky.Next();
        else polozky.Delete();
    }
    polozky.First();
}

}   // namespace

void NactiVyplatniListky(db::Transaction& t, int obdobi, const VyberPracovniku& vyber, bool podleJmena, MemTable& radky,
                         MemTable* polozky)
{
    // Slovy is selected as an empty text of 250 characters to give the table a field for the
    // payout in words, which is written row by row below.
    QString sql = QStringLiteral(
        "select A.Obdobi, A.CPracov, A.Prijmeni, A.Jmeno, A.Titul, (A.Prijmeni || ' ' || A.Jmeno) as JmenPrac,\n"
        "  A.OdpracDny, A.Odprac_Hod, A.OdpracKc, A.Osobni, A.OdmenyKc, A.DovolDny, A.DovolHod, A.DovolKc, A.HrMzda,\n"
        "  A.PojSoc, A.PojZdrPrac, A.ZND, A.SlevaDan, A.DanCelkem, (A.PojSoc + A.PojZdrPrac + A.DanCelkem) as Srazky,\n"
        "  A.CiMzda, A.Zaloha, A.Doplatek, cast('' as varchar(250)) as Slovy\n"
        "  from M030 A left join M020 B on B.CPracov = A.CPracov\n"
        " where A.Obdobi = :Obd1\n");
    sql += PodminkaVyberu(vyber);
    sql += podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Obd1")).setInteger(obdobi);
    VazVyber(q, vyber);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    // the payout in words (its whole crowns)
    for (radky.First(); !radky.Eof(); radky.Next()) {
        const Currency d = radky.FieldByName(QStringLiteral("DOPLATEK")).AsCurrency();
        radky.Edit();
        radky.FieldByName(QStringLiteral("SLOVY")).setAsString(PrevedNaSlova(d));
        radky.Post();
    }
    // Must follow the filling of radky, whose employees it reads, and come before First, because
    // it runs that table to its end.
    if (polozky) polozkyListku(t, obdobi, radky, *polozky);
    radky.First();
}

}   // namespace TiskMezd

/*
 * Builds the rows and parameter lines of the deduction prints by SQL over the wage records.
 * NactiSrazky unfolds the ten deduction slots of each record into the work table M075, sums them
 * per employee and type when the range has more than one month, and reads them back sorted.
 * NactiPrehled picks one statement for the choice, NactiDuchSpor runs a fixed one; all three fill
 * the caller's table within his transaction and leave it on the first row. The SQL text and the
 * values of an employee filter must go into the same query.
 */
#include "payroll/tisksrazky.h"
#include <QMap>
#include <stdexcept>
#include <utility>
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace TiskSrazek {

namespace {

QString Tsrz(const char* t) { return QString::fromUtf8(t); }

struct PopisPolozkySrz {
    const char* popis;
    const char* sestava;
};

// The index is the Polozka value, so a new choice needs its row at the same place here as in the
// enum. The empty report name marks the choice that has no report.
const PopisPolozkySrz kPolozkySrz[PocetPolozek] = {
    {"Přehled podle druhu srážky", "TMZSRA01"},
    {"Přehled podle pracovníků", "TMZSRA02"},
    {"Doplatky na účet", "TMZSRA03"},
    {"Penzijní připojištění - přehled", "TMZSRA04"},
    {"Penzijní připojištění - hlášení", "TMZSRA05"},
    {"Životní pojištění", "TMZSRA06"},
    {"Odborové příspěvky", "TMZSRA07"},
    {"Stravenkový paušál", "TMZSRA08"},
    {"Export dat PP pro ČSOB", ""},
};

// The employee filter of a print on the wage records `a` and its values.
struct FiltrPracovnikuSrz {
    // Either empty, which restricts nothing, or a condition opening with "and", so it can only
    // follow a where clause.
    QString sql;
    std::vector<std::pair<QString, int>> hodnoty;
};

// The choices are tried in order: everyone, then the marked employees, then the number range. `a`
// is the alias of the wage table in the caller's statement, B in NactiSrazky and A in
// NactiPrehled. Marked numbers 7 and 12 give "and B.CPracov in (:P0,:P1)" with P0 = 7 and P1 = 12.
FiltrPracovnikuSrz filtrSrz(const TiskMezd::VyberPracovniku& v, const QString& a)
{
    FiltrPracovnikuSrz f;
    if (v.vsichni) return f;
    if (!v.oznaceni.empty()) {
        QStringList p;
        for (size_t i = 0; i < v.oznaceni.size(); ++i) {
            p << QStringLiteral(":P%1").arg(i);
            f.hodnoty.push_back({QStringLiteral("P%1").arg(i), v.oznaceni[i]});
        }
        f.sql = QStringLiteral("   and %1.CPracov in (%2)\n").arg(a, p.join(QLatin1Char(',')));
    } else if (v.cPracov1 > 0) {
        f.sql = QStringLiteral("   and %1.CPracov >= :CPracov1 and %1.CPracov <= :CPracov2\n").arg(a);
        f.hodnoty.push_back({QStringLiteral("CPracov1"), v.cPracov1});
        // Without an upper end the range is the one employee: 15 and 0 bind 15 and 15.
        f.hodnoty.push_back({QStringLiteral("CPracov2"), v.cPracov2 > 0 ? v.cPracov2 : v.cPracov1});
    }
    return f;
}

// The query must contain the text of the same filter, or the names bound here have no parameter to
// go to.
void navazSrz(db::Query& q, const FiltrPracovnikuSrz& f)
{
    for (const auto& [jmeno, hodnota] : f.hodnoty) q.ParamByName(jmeno).setInteger(hodnota);
}

// The employee's own deduction from the slot his record names.
QString castkaZeSlotuSrz(const char* slot)
{
    // B.SrazkaPrisp = 3 yields A.Srazka3. A number outside 1 to 10, or a null where the left join
    // found no employee, falls to the else branch and yields 0. The text ends with a comma, so
    // further columns must follow it.
    return QStringLiteral(
               "       case B.%1 when 1 then A.Srazka1 when 2 then A.Srazka2 when 3 then A.Srazka3\n"
               "       when 4 then A.Srazka4 when 5 then A.Srazka5 when 6 then A.Srazka6 when 7 then A.Srazka7\n"
               "       when 8 then A.Srazka8 when 9 then A.Srazka9 when 10 then A.Srazka10 else 0 end as SrazkaKc,\n")
        .arg(QLatin1String(slot));
}

// Whether a slot's type is taken: a positive number within the type range.
bool druhVRozsahuSrz(const QString& druh, const QString& od, const QString& po)
{
    bool ok = false;
    // An empty slot or a text that is no number converts to 0 and is refused before the range is
    // looked at.
    if (druh.toInt(&ok) <= 0 || !ok) return false;
    if (od.isEmpty()) return true;
    const QString horni = po.isEmpty() ? od : po;
    // In text order "100" lies between "10" and "20". A lower end alone selects that one type.
    return QString::compare(druh, od) >= 0 && QString::compare(druh, horni) <= 0;
}

} // namespace

QString Popis(int polozka)
{
    return polozka >= 0 && polozka < PocetPolozek ? Tsrz(kPolozkySrz[polozka].popis) : QString();
}

QString Sestava(int polozka, bool sUcty)
{
    if (polozka < 0 || polozka >= PocetPolozek) return QString();
    QString s = QLatin1String(kPolozkySrz[polozka].sestava);
    if (sUcty && RozsahMesicu(polozka)) s += QLatin1Char('U');
    return s;
}

bool RozsahMesicu(int polozka) { return polozka == PodleDruhu || polozka == PodlePracovniku; }

void NactiSrazky(db::Transaction& t, const Zadani& z, MemTable& radky)
{
    const FiltrPracovnikuSrz f = filtrSrz(z.vyber, QStringLiteral("B"));
    QString sql = QStringLiteral("select B.CPracov, B.Obdobi, A.Prijmeni, A.Jmeno, B.Prijmeni as PrijmeniM, B.Jmeno as JmenoM");
    for (int i = 1; i <= 10; ++i)
        sql += QStringLiteral(", B.DruhSraz%1, B.Srazka%1, B.Sr%1BaCislo, B.Sr%1BaSmer, B.Sr%1VarSym, B.Sr%1SpecS, B.Sr%1KS").arg(i);
    // The order by month decides which record creates the summed row of a range, as the first one
    // met is inserted and the later ones only add to it.
    sql += QStringLiteral("\n  from M030 B left join M020 A on A.CPracov = B.CPracov\n"
                          " where B.Obdobi >= :Obd1 and B.Obdobi <= :Obd2\n") +
           f.sql + QStringLiteral(" order by B.Obdobi, B.CPracov");
    db::Query m1(t, sql);
    m1.ParamByName(QStringLiteral("Obd1")).setInteger(z.obd1);
    m1.ParamByName(QStringLiteral("Obd2")).setInteger(z.obd2);
    navazSrz(m1, f);

    // the work table is the transaction's own: empty when it starts
    db::Query vymaz(t, QStringLiteral("delete from M075"));
    // A second load in the same transaction would otherwise find the rows of the first, and a
    // range would add to their amounts.
    vymaz.ExecQuery();
    db::Query nazev(t, QStringLiteral("select Nazev from MC07 where Typ = :Typ"));
    db::Query pridej(t, QStringLiteral(
        "insert into M075 (CPracov, JmenPrac, Obdobi, DS, Kc, NazevSr, BaCislo, BaSmer, VarSym, SpecSym, KSym)\n"
        " values (:CPracov, :JmenPrac, :Obdobi, :DS, :Kc, :NazevSr, :BaCislo, :BaSmer, :VarSym, :SpecSym, :KSym)"));
    db::Query pricti(t, QStringLiteral("update M075 set Kc = Kc + :Kc where CPracov = :CPracov and DS = :DS"));
    const bool jedenMesic = z.obd1 == z.obd2;
    // Names already looked up, kept by type; a type unknown to MC07 is kept with an empty name and
    // not asked for again.
    QMap<QString, QString> nazvy;
    for (m1.ExecQuery(); !m1.Eof(); m1.Next()) {
        const int cPracov = m1.FieldByName(QStringLiteral("CPracov")).AsInteger();
        QString prijmeni = m1.FieldByName(QStringLiteral("Prijmeni")).AsString().trimmed();
        QString jmeno = m1.FieldByName(QStringLiteral("Jmeno")).AsString().trimmed();
        if (m1.FieldByName(QStringLiteral("Prijmeni")).isNull()) {
            // an employee no longer in the list: the names his wage record keeps
            prijmeni = m1.FieldByName(QStringLiteral("PrijmeniM")).AsString().trimmed();
            jmeno = m1.FieldByName(QStringLiteral("JmenoM")).AsString().trimmed();
        }
        const QString jmenPrac = (prijmeni + QLatin1Char(' ') + jmeno).left(40);
        for (int i = 1; i <= 10; ++i) {
            const QString druh = m1.FieldByName(QStringLiteral("DruhSraz%1").arg(i)).AsString().trimmed();
            if (!druhVRozsahuSrz(druh, z.druh1.trimmed(), z.druh2.trimmed())) continue;
            const Currency kc = m1.FieldByName(QStringLiteral("Srazka%1").arg(i)).AsCurrency();
            // In a range the update is tried first and the insert follows only when it touched no
            // row. With 500 in January and 700 in February, January inserts 500 and February
            // raises it to 1200. Two slots of the same type in one month are joined the same way.
            // The row keeps the month and the bank data of the slot that created it.
            if (!jedenMesic) {
                pricti.ParamByName(QStringLiteral("Kc")).setCurrency(kc);
                pricti.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
                pricti.ParamByName(QStringLiteral("DS")).setString(druh);
                pricti.ExecQuery();
                if (pricti.RowsAffected() > 0) continue;
            }
            if (!nazvy.contains(druh)) {
                nazev.ParamByName(QStringLiteral("Typ")).setString(druh);
                nazev.ExecQuery();
                nazvy.insert(druh, nazev.Eof() ? QString() : nazev.FieldByName(QStringLiteral("Nazev")).AsString().trimmed().left(40));
                nazev.Close();
            }
            auto sloupec = [&](const char* s) { return m1.FieldByName(QStringLiteral("Sr%1%2").arg(i).arg(QLatin1String(s))).AsString().trimmed(); };
            pridej.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
            pridej.ParamByName(QStringLiteral("JmenPrac")).setString(jmenPrac);
            pridej.ParamByName(QStringLiteral("Obdobi")).setInteger(m1.FieldByName(QStringLiteral("Obdobi")).AsInteger());
            pridej.ParamByName(QStringLiteral("DS")).setString(druh);
            pridej.ParamByName(QStringLiteral("Kc")).setCurrency(kc);
            pridej.ParamByName(QStringLiteral("NazevSr")).setString(nazvy.value(druh));
            pridej.ParamByName(QStringLiteral("BaCislo")).setString(sloupec("BaCislo"));
            pridej.ParamByName(QStringLiteral("BaSmer")).setString(sloupec("BaSmer"));
            pridej.ParamByName(QStringLiteral("VarSym")).setString(sloupec("VarSym"));
            pridej.ParamByName(QStringLiteral("SpecSym")).setString(sloupec("SpecS"));
            pridej.ParamByName(QStringLiteral("KSym")).setString(sloupec("KS"));
            pridej.ExecQuery();
        }
    }
    // CPracov after the name keeps the rows of two employees with the same name from mixing.
    QString poradi;
    if (z.polozka == PodleDruhu)
        poradi = z.podleJmena ? QStringLiteral("DS, JmenPrac, CPracov") : QStringLiteral("DS, CPracov");
    else
        poradi = z.podleJmena ? QStringLiteral("JmenPrac, CPracov, DS") : QStringLiteral("CPracov, DS");
    db::Query cti(t, QStringLiteral("select CPracov, JmenPrac, Obdobi, DS, NazevSr, Kc, BaCislo, BaSmer, VarSym, SpecSym, KSym\n"
                                    "  from M075 order by ") + poradi);
    cti.ExecQuery();
    NaplnZDotazu(radky, cti);
    NastavFormatyPoli(radky);
    radky.First();
}

void NactiPrehled(db::Transaction& t, const Zadani& z, MemTable& radky)
{
    // The aliases are the reverse of NactiSrazky: A is the wage record and B the employee. The
    // left join keeps a wage record whose employee is missing from M020.
    const QString z030 = QStringLiteral("  from M030 A left join M020 B on B.CPracov = A.CPracov\n");
    const QString srazky = QStringLiteral(
        "A.Srazka1, A.Srazka2, A.Srazka3, A.Srazka4, A.Srazka5, A.Srazka6, A.Srazka7, A.Srazka8, A.Srazka9, A.Srazka10,\n");
    const QString pojistovna = QStringLiteral(
        "C.Nazev, C.UliceCP, C.PSC as PSCPoj, C.Mesto as MestoPoj, C.BankSpojeni, C.Smer, C.VarSym, C.KSym\n");
    QString sql, poradi;
    const QString podleJmena = QStringLiteral("B.Prijmeni, B.Jmeno, B.CPracov");
    // Each case must leave `sql` ending inside its where clause, because the employee filter is
    // appended with "and".
    switch (z.polozka) {
    case DoplatkyNaUcet:
        sql = QStringLiteral("select A.Obdobi, A.CPracov, A.Doplatek, A.DoplSpor, A.DoplBaCislo, A.DoplBaSmer, A.DoplVarSym,\n"
                             "       A.DoplKS, A.DoplSpecS, B.Prijmeni, B.Jmeno, B.Titul, B.DatNar, B.VyplMisto\n") +
              z030 + QStringLiteral(" where A.Obdobi = :Obd1 and (A.DoplSpor = 'A')\n");
        poradi = z.podleJmena ? podleJmena : QStringLiteral("A.CPracov");
        break;
    // Both pension choices read the same rows and differ only in the report that Sestava names. A
    // row needs a nonzero A.PrispZam; the employee's own deduction alone does not bring it in.
    case PenzijniPrehled:
    case PenzijniHlaseni:
        sql = QStringLiteral("select A.Obdobi, A.CPracov, A.PrispZam, ") + srazky + castkaZeSlotuSrz("SrazkaPrisp") +
              QStringLiteral("       B.Prijmeni, B.Jmeno, B.Titul, B.RodCis, B.Ulice, B.CP, B.PSC, B.Mesto, B.PrispPoj,\n"
                             "       B.SrazkaPrisp as S, ") +
              pojistovna + z030 + QStringLiteral("  left join MC03 C on C.ZdravPoj = B.PrispPoj\n"
                                                 " where A.Obdobi = :Obd1 and (A.PrispZam <> 0)\n");
        poradi = QStringLiteral("B.PrispPoj, ") + (z.podleJmena ? podleJmena : QStringLiteral("B.CPracov"));
        break;
    case ZivotniPojisteni:
        sql = QStringLiteral("select A.Obdobi, A.CPracov, A.ZivZam, ") + srazky + castkaZeSlotuSrz("SrazkaZiv") +
              QStringLiteral("       B.Prijmeni, B.Jmeno, B.Titul, B.DatNar, B.ZivPoj, B.SrazkaZiv as S, ") + pojistovna +
              z030 + QStringLiteral("  left join MC03 C on C.ZdravPoj = B.ZivPoj\n"
                                    " where A.Obdobi = :Obd1 and (A.ZivZam <> 0)\n");
        poradi = QStringLiteral("B.ZivPoj, ") + (z.podleJmena ? podleJmena : QStringLiteral("B.CPracov"));
        break;
    case OdborovePrispevky:
        sql = QStringLiteral("select A.Obdobi, A.CPracov, A.Odbory, B.Prijmeni, B.Jmeno, B.Titul, B.DatNar\n") + z030 +
              QStringLiteral(" where A.Obdobi = :Obd1 and (A.Odbory <> 0)\n");
        poradi = z.podleJmena ? podleJmena : QStringLiteral("A.CPracov");
        break;
    case StravenkovyPausal:
        sql = QStringLiteral("select A.Obdobi, A.CPracov, A.StrPausal, A.StrPausalDny, B.Prijmeni, B.Jmeno, B.Titul, B.DatNar\n") +
              z030 + QStringLiteral(" where A.Obdobi = :Obd1 and (A.StrPausal <> 0)\n");
        poradi = z.podleJmena ? podleJmena : QStringLiteral("A.CPracov");
        break;
    default:
        // The overviews by type and by employee belong to NactiSrazky and the contribution file
        // has no report, so they end here before any query runs.
        throw std::invalid_argument("NactiPrehled: the choice has no overview of the month");
    }
    const FiltrPracovnikuSrz f = filtrSrz(z.vyber, QStringLiteral("A"));
    // The order of the pieces matters: the filter continues the where clause and the sort must
    // come last.
    db::Query q(t, sql + f.sql + QStringLiteral(" order by ") + poradi);
    q.ParamByName(QStringLiteral("Obd1")).setInteger(z.obd1);
    navazSrz(q, f);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

void NactiDuchSpor(db::Transaction& t, int obdobi, bool podleJmena, MemTable& radky)
{
    // DuchSpor on the wage record decides who is listed, so it is the state of that month; the row
    // in M020 only adds the name and RodCis.
    db::Query q(t, QStringLiteral("select A.CPracov, B.Prijmeni, B.Jmeno, B.RodCis, A.ZPS, A.SrDuchSpor\n"
                                  "  from M030 A left join M020 B on B.CPracov = A.CPracov\n"
                                  " where A.Obdobi = :Obdobi\n"
                                  "   and A.DuchSpor = 1\n") +
                       (podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov")));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

QStringList PenzijniSpolecnosti(db::Transaction& t, int obdobi)
{
    // An inner join is enough, since a wage record without an employee row has no company code to
    // give. Null and empty codes are left out.
    db::Query q(t, QStringLiteral("select distinct B.PrispPoj\n"
                                  "  from M030 A join M020 B on B.CPracov = A.CPracov\n"
                                  " where A.Obdobi = :Obdobi and B.PrispPoj is not null and B.PrispPoj <> ''\n"
                                  " order by 1"));
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
    QStringList s;
    for (q.ExecQuery(); !q.Eof(); q.Next()) s << q.field(0).AsString().trimmed();
    return s;
}

QStringList Parametry(const QString& sestava, const Firma& f, const Zadani& z, const Stravne& s)
{
    const int mes1 = z.obd1 % 100, mes2 = z.obd2 % 100;
    // Only the months are compared and the year below comes from `obd1` alone, which holds because
    // a range stays within one year. 202603 splits into 202603 % 100 = 3 and 202603 / 100 = 2026.
    const QString mesic = RozsahMesicu(z.polozka) && mes2 != mes1 ? QStringLiteral("%1-%2").arg(mes1).arg(mes2)
                                                                   : QString::number(mes1);
    return {sestava, f.nazev, f.ulice, f.psc, f.misto, f.ico, mesic, QString::number(z.obd1 / 100), s.kod, s.sazba, s.pausal};
}

}   // namespace TiskSrazek

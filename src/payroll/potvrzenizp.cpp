/*
 * Works out the figures of one employee's yearly income certificate from the ledger rows, the
 * course of the year passed in by the caller and the table of claimed children. Spocti loads the
 * ledger lines once into a map, decides month by month which of them belong to the chosen variant,
 * fills the form lines and ends in Dopocti, which adds up the totals. Dopocti can run again once
 * single lines have been corrected. The functions share no state apart from the caller's
 * transaction. Proposing and checking the period needs no database.
 */
#include "payroll/potvrzenizp.h"
#include <QMap>
#include "payroll/podani/zapisovac.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace PotvrzeniZP {

namespace {

QString Tzp(const char* t) { return QString::fromUtf8(t); }

// One ledger line of the employee's numbers: the months 1 to 12 (index 0 the year).
using Mesice = std::array<Currency, 13>;

// The rows of both employee numbers are summed per ledger line, so the map has one entry for each
// line found. A line without rows has no key, which Spocti uses to tell a missing line from one
// that sums to zero.
QMap<int, Mesice> radkyListu(db::Transaction& tr, int cu, int cPracov, int cPracovX)
{
    // The aliases M1 to M12 are needed because the sums are read back by these names below.
    QStringList m;
    for (int i = 1; i <= 12; ++i) m << QStringLiteral("sum(A.M%1) as M%1").arg(i);
    db::Query q(tr, QStringLiteral("select A.Radek, ") + m.join(QStringLiteral(", ")) +
                        QStringLiteral("\n  from M078 A\n where A.CU = :CU and ((A.CPracov = :CPracov1) or (A.CPracov = :CPracovX))\n"
                                       "   and A.Radek in (26, 27, 28, 29, 51, 56, 59, 73)\n group by 1"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ParamByName(QStringLiteral("CPracov1")).setInteger(cPracov);
    // Without a linked number the second parameter repeats the first, so the condition matches the
    // same rows and counts none of them twice.
    q.ParamByName(QStringLiteral("CPracovX")).setInteger(cPracovX > 0 ? cPracovX : cPracov);
    q.ExecQuery();
    QMap<int, Mesice> r;
    for (; !q.Eof(); q.Next()) {
        // A new key starts with a zeroed array, which the running year total in index 0 relies on.
        Mesice& x = r[q.FieldByName(QStringLiteral("RADEK")).AsInteger()];
        for (int i = 1; i <= 12; ++i) {
            x[size_t(i)] = q.FieldByName(QStringLiteral("M%1").arg(i)).AsCurrency();
            x[0] += x[size_t(i)];
        }
    }
    return r;
}

// True at 1, 2 and 5 with a comma gives "1,2,5"; no month gives an empty string. Index 0 is not
// looked at.
QString seznamMesicu(const std::array<bool, 13>& m, QChar oddelovac)
{
    QStringList l;
    for (int i = 1; i <= 12; ++i)
        if (m[size_t(i)]) l << QString::number(i);
    return l.join(oddelovac);
}

// An invalid date means no limit, so the other date wins; two invalid dates give an invalid one.
QDate pozdejsi(const QDate& a, const QDate& b) { return !a.isValid() ? b : (!b.isValid() || a > b ? a : b); }
QDate drivejsi(const QDate& a, const QDate& b) { return !a.isValid() ? b : (!b.isValid() || a < b ? a : b); }

// A row belongs to the year when its claim overlaps d1 to d2, a null end being open. The left join
// keeps children whose employee has no M020 row.
std::vector<Dite> detiRoku(db::Transaction& tr, int cPracov, const QDate& d1, const QDate& d2)
{
    db::Query q(tr, QStringLiteral(
                        "select A.Jmeno, A.RC, A.Poradi, A.ZTP, A.UplatnujeOd, A.UplatnujeDo, B.DatNast, B.DatUkon\n"
                        "  from M021 A left join M020 B on B.CPracov = A.CPracov\n"
                        " where A.CPracov = :CPracov and (A.UplatnujeOd is null or A.UplatnujeOd <= :Datum2)\n"
                        "   and (A.UplatnujeDo is null or A.UplatnujeDo >= :Datum1)\n"
                        " order by A.Poradi"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ParamByName(QStringLiteral("Datum1")).setDate(d1);
    q.ParamByName(QStringLiteral("Datum2")).setDate(d2);
    q.ExecQuery();
    std::vector<Dite> deti;
    for (; !q.Eof(); q.Next()) {
        const QString rc = q.FieldByName(QStringLiteral("RC")).AsString().trimmed();
        // Rows with the same birth number are periods of one child. Rows without a number are
        // never merged, each becomes a child of its own.
        auto it = std::find_if(deti.begin(), deti.end(), [&](const Dite& d) { return !rc.isEmpty() && d.rc == rc; });
        if (it == deti.end()) {
            deti.push_back({q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed(), rc, {}, {}, {}, {}});
            // The insertion may move the vector's storage, so the iterator is taken anew.
            it = deti.end() - 1;
        }
        // the claim within the year and the employment
        const QDate od = pozdejsi(pozdejsi(q.FieldByName(QStringLiteral("UPLATNUJEOD")).AsDate(), d1),
                                  q.FieldByName(QStringLiteral("DATNAST")).AsDate());
        // With no end of the claim, d2 of 31 December and a DATUKON of 30 June, the period ends on
        // 30 June.
        const QDate doDne = drivejsi(drivejsi(q.FieldByName(QStringLiteral("UPLATNUJEDO")).AsDate(), d2),
                                     q.FieldByName(QStringLiteral("DATUKON")).AsDate());
        // Keeps the index inside the arrays of three: order 5 goes to index 2, order 0 to index 0.
        const int poradi = std::clamp(q.FieldByName(QStringLiteral("PORADI")).AsInteger(), 1, 3) - 1;
        it->od[poradi] = od;
        it->doDne[poradi] = doDne;
        if (q.FieldByName(QStringLiteral("ZTP")).AsString().trimmed() == QLatin1String("A")) {
            it->ztpOd = od;
            it->ztpDo = doDne;
        }
    }
    return deti;
}

}   // namespace

QStringList Varianty() { return {Tzp("Zálohová daň"), Tzp("Srážková daň")}; }

// Both ends of the range count. The 0 that DruhPomeru gives for an unknown employee falls to
// Zalohova.
int NavrhVarianty(int drPracPom) { return drPracPom >= 701 && drPracPom <= 798 ? Srazkova : Zalohova; }

int DruhPomeru(db::Transaction& tr, int cPracov)
{
    if (cPracov < 1) return 0;
    db::Query q(tr, QStringLiteral("select DRPRACPOM from M020 where CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    // The column is read as text; a value that is not a number also gives 0.
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("DRPRACPOM")).AsString().trimmed().toInt();
}

Obdobi NavrhObdobi(int rok, int mes)
{
    // Month 2 of 2024 proposes 1 to 12 of 2023, month 4 of 2024 proposes 1 to 4 of 2024.
    if (mes < 4) return {1, 12, rok - 1};
    return {1, mes, rok};
}

QString KontrolaObdobi(const Obdobi& o)
{
    // A single month (mes1 equal to mes2) passes. The three month tests together also keep mes2 at
    // 1 or more.
    if (o.mes1 < 1 || o.mes2 > 12 || o.mes1 > o.mes2 || o.rok < 2009 || o.rok > 9999)
        return Tzp("Zadejte měsíce od - do v rozsahu 1 až 12 a rok od 2009 !");
    return {};
}

Potvrzeni Spocti(db::Transaction& tr, int cu, int cPracov, int cPracovX, const Obdobi& o, int varianta,
                 const MzdoveListy::PrubehRoku& prubeh)
{
    Potvrzeni p;
    p.cPracov = cPracov;
    p.rok = o.rok;
    p.varianta = varianta;
    p.datum1 = QDate(o.rok, 1, 1);
    p.datum2 = QDate(o.rok, 12, 31);
    const QMap<int, Mesice> r = radkyListu(tr, cu, cPracov, cPracovX);
    // Stands in for a ledger line that is missing. The lambda returns references, so it has to
    // live as long as they are used.
    const Mesice nic{};
    auto radek = [&](int n) -> const Mesice& { return r.contains(n) ? *r.find(n) : nic; };
    // The presence of the line decides, not its amount.
    p.zalohy = r.contains(27);
    p.srazkova = r.contains(51);
    // the months of the variant: withholding where the month's withholding tax is not nothing in whole crowns
    std::array<bool, 13> mesice{};
    Currency t26, t59, t73;
    for (int m = 1; m <= 12; ++m) {
        const bool srazena = radek(51)[size_t(m)].rounded(rounding::Crowns) != Currency();
        mesice[size_t(m)] = (varianta == Srazkova) == srazena;
        if (!mesice[size_t(m)]) continue;
        t26 += radek(26)[size_t(m)];
        t59 += radek(59)[size_t(m)];
        t73 += radek(73)[size_t(m)];
    }
    // Index 0 is the year total, so these lines do not depend on the months selected above.
    p.r9 = radek(27)[0];
    p.r6a = radek(28)[0];
    p.r13 = radek(29)[0];
    p.r3 = radek(51)[0];
    p.r53 = radek(56)[0];
    p.r1 = p.r2 = t59 + t73;
    p.r1a = t73;
    p.r6 = t26 - (t59 + t73);
    std::array<bool, 13> prijem{}, sol{}, srazkaM{};
    for (int m = 1; m <= 12; ++m) {
        prijem[size_t(m)] = prubeh.celkDny[size_t(m)] != Currency() || prubeh.kcD[size_t(m)] != Currency();
        sol[size_t(m)] = prubeh.solDan[size_t(m)] != Currency();
        srazkaM[size_t(m)] = prubeh.kc[size_t(m)] != Currency();
    }
    p.prubeh1 = seznamMesicu(prijem, QLatin1Char(' '));
    p.prubeh2 = seznamMesicu(sol, QLatin1Char(' '));
    // without any withholding tax the withholding form lists the months counted
    p.prubeh4 = p.srazkova ? seznamMesicu(srazkaM, QLatin1Char(',')) : seznamMesicu(mesice, QLatin1Char(','));
    // Pole writes children on the advance form only, so the other variant skips the query.
    if (varianta == Zalohova) p.deti = detiRoku(tr, cPracov, p.datum1, p.datum2);
    // r10 and r11 are not filled above, so r12 equals r9 until someone corrects them.
    Dopocti(p, false);
    return p;
}

void Dopocti(Potvrzeni& p, bool r12Zadano)
{
    // The withholding certificate has no such totals and is left as it is.
    if (p.varianta != Zalohova) return;
    p.r8 = p.r2 + p.r4 + p.r5 + p.r6 + p.r7;
    if (!r12Zadano) p.r12 = p.r9 + p.r10 + p.r11;
}

Zamestnanec NactiZamestnance(db::Transaction& tr, int cPracov, int obdobi2, int obdobiMzdy, int* cPracovX)
{
    bool archiv = false;
    // The archive is asked only for a period older than the payroll period, and used only when it
    // holds the employee; otherwise the current record serves.
    if (obdobi2 < obdobiMzdy) {
        db::Query a(tr, QStringLiteral("select count(*) as POCET from MA20 where ObdobiA = :ObdobiA and CPracov = :CPracov"));
        a.ParamByName(QStringLiteral("ObdobiA")).setInteger(obdobi2);
        a.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
        a.ExecQuery();
        archiv = !a.Eof() && a.FieldByName(QStringLiteral("POCET")).AsInteger() > 0;
    }
    db::Query q(tr, archiv ? QStringLiteral("select * from MA20 where ObdobiA = :ObdobiA and CPracov = :CPracov")
                           : QStringLiteral("select * from M020 where CPracov = :CPracov"));
    // The parameter exists only in the archive's statement.
    if (archiv) q.ParamByName(QStringLiteral("ObdobiA")).setInteger(obdobi2);
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    Zamestnanec z;
    if (q.Eof()) throw std::runtime_error(Tzp("Pracovník číslo %1 není v personalistice !").arg(cPracov).toStdString());
    // Both tables are read by the same column names, so a column added here must exist in MA20 as
    // well as in M020.
    auto t = [&](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
    z.prijmeni = t("PRIJMENI");
    z.jmeno = t("JMENO");
    z.titul = t("TITUL");
    z.rodCis = t("RODCIS");
    z.ulice = t("ULICE");
    z.cp = t("CP");
    z.mesto = t("MESTO");
    z.psc = t("PSC");
    z.invalidita = t("INVALIDITA");
    z.studentD = t("STUDENTD");
    z.datNast = q.FieldByName(QStringLiteral("DATNAST")).AsDate();
    z.datUkon = q.FieldByName(QStringLiteral("DATUKON")).AsDate();
    if (cPracovX) *cPracovX = q.FieldByName(QStringLiteral("CPRACOVX")).AsInteger();
    return z;
}

}   // namespace PotvrzeniZP

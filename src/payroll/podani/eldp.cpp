// The record sheets' lines: the ledger's days and bases of the year per
// employee, the whole months of sickness with a base moved out of the
// excluded periods, and the employee's and employer's data of the sheet.
#include <algorithm>
#include <map>
#include "payroll/mzdovelisty.h"
#include "payroll/podani/eldp.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace eldp {

namespace {

// These rows are also counted as days by jsouDny. Row 65 is a day row but not an excluded one, and
// the move in PresunPlneMesice rests on that difference.
bool jeVylouceny(int radek) { return radek == 5 || radek == 6 || radek == 40 || radek == 43; }
bool jsouDny(int radek) { return (radek >= 1 && radek <= 9) || radek == 40 || radek == 43 || radek == 65; }

// A column the table lacks is skipped without error, and an empty text is stored as null.
void nastav(MemTable& t, const char* pole, const QString& hodnota)
{
    if (!t.hasField(QLatin1String(pole))) return;
    if (hodnota.isEmpty()) t.FieldByName(QLatin1String(pole)).Clear();
    else t.FieldByName(QLatin1String(pole)).setAsString(hodnota);
}
void nastavDatum(MemTable& t, const char* pole, const QDate& d)
{
    if (!t.hasField(QLatin1String(pole))) return;
    if (d.isValid()) t.FieldByName(QLatin1String(pole)).setAsDate(d);
    else t.FieldByName(QLatin1String(pole)).Clear();
}
// Rounds to whole crowns; day counts pass through here as well as amounts.
void nastavCislo(MemTable& t, const char* pole, Currency c)
{
    if (t.hasField(QLatin1String(pole))) t.FieldByName(QLatin1String(pole)).setAsCurrency(c.rounded(rounding::Crowns));
}

QString orez(const db::Query& q, const char* s) { return q.FieldByName(QLatin1String(s)).AsString().trimmed(); }
QDate datum(const db::Query& q, const char* s)
{
    const db::Field f = q.FieldByName(QLatin1String(s));
    return f.isNull() ? QDate() : f.AsDate();
}

// Index 0 holds the year's total and 1 to 12 the months. The rows are copied into a vector so that
// months can be moved between them without touching the ledger's table.
std::vector<RadekListu> nactiSouhrn(db::Transaction& tr, int cu)
{
    MemTable t(QStringLiteral("M078"));
    MzdoveListy::Souhrn(tr, cu, t);
    std::vector<RadekListu> v;
    for (t.First(); !t.Eof(); t.Next()) {
        RadekListu r;
        r.cpracov = t.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        r.radek = t.FieldByName(QStringLiteral("RADEK")).AsInteger();
        for (int m = 0; m <= 12; ++m) r.m[m] = t.FieldByName(QStringLiteral("M%1").arg(m)).AsCurrency();
        v.push_back(r);
    }
    return v;
}

// Finds employees by their 'B' records in the range, whether or not the ledger has rows for them;
// SoucetPracovniku merges the two. An employee number of 0 means no restriction, and the condition
// and its parameter must be added together.
QList<int> nemocniBezRadku(db::Transaction& tr, const Zadani& z)
{
    QString sql = QStringLiteral("select distinct A.CPracov from M061 A\n"
                                 " where A.Obdobi >= :Obdobi1 and A.Obdobi <= :Obdobi2\n   and (A.Druh = 'B')");
    if (z.cpracov > 0) sql += QStringLiteral("\n   and (A.CPracov = :CPracov)");
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(z.obdobi1);
    q.ParamByName(QStringLiteral("Obdobi2")).setInteger(z.obdobi2);
    if (z.cpracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(z.cpracov);
    QList<int> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) v << q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
    return v;
}

// The sheet's code: "3+" for group "06", else "1+"; "S" for a partner; a
// pensioner's second character "D".
QString kodCinnosti(const QString& skupina, const QString& spol, const QString& duchod)
{
    QString kod = skupina == QLatin1String("06") ? QStringLiteral("3+") : QStringLiteral("1+");
    kod += spol == QLatin1String("A") ? QStringLiteral("S") : QStringLiteral("+");
    // Replaces the second character and keeps the third: group "06", a partner and pension "1" go
    // from "3+S" to "3DS". With none of these the code is "1++".
    if (!duchod.isEmpty() && (duchod.at(0) == QLatin1Char('1') || duchod.at(0) == QLatin1Char('A')))
        kod = kod.left(1) + QLatin1Char('D') + kod.mid(2, 1);
    return kod;
}

// Fills the current row, which must be in append or edit state, and does not post it.
void naplnPracovnika(MemTable& t, db::Transaction& tr, int cpracov, int rok, int rokDo)
{
    db::Query q(tr, QStringLiteral("select A.*, B.Skupina, B.ZaMR\n  from M020 A left join MC06 B on B.PPVDR = A.DrPracPom\n"
                                   " where A.CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    q.ExecQuery();
    // Without a row in M020 the readers below return empty values and never touch the query, so
    // the sheet still gets its defaults: type "01", country "CZ", code "1++" and the whole year.
    const bool je = !q.Eof();
    const auto s = [&](const char* c) { return je ? orez(q, c) : QString(); };
    const auto d = [&](const char* c) { return je ? datum(q, c) : QDate(); };
    const QDate ukon = d("DATUKON"), nastup = d("DATNAST");
    // Type "02" needs an end of employment in the year of the range's last period; an end in
    // another year leaves "01".
    nastav(t, "TYP", ukon.isValid() && ukon.year() == rokDo ? QStringLiteral("02") : QStringLiteral("01"));
    nastav(t, "CNT", s("STAT").isEmpty() ? QStringLiteral("CZ") : s("STAT").left(2));
    nastav(t, "BNO", s("RODCIS").isEmpty() ? s("EVIDSOC") : s("RODCIS"));
    nastav(t, "SUR", s("PRIJMENI"));
    nastav(t, "FIR", s("JMENO"));
    nastav(t, "TIT", s("TITUL"));
    nastav(t, "CIT", s("MESTO"));
    nastav(t, "STR", s("ULICE"));
    nastav(t, "NUM", s("CP"));
    nastav(t, "POS", s("MESTO").left(5));
    nastav(t, "PNU", s("PSC"));
    nastavDatum(t, "DAT", d("DATNAR"));
    nastav(t, "NAM", s("RODNEJMENO"));
    nastav(t, "CIT1", s("MISTONAR"));
    nastav(t, "CODA", kodCinnosti(s("SKUPINA"), s("SPOL"), s("DUCHOD")));
    nastav(t, "MRA", s("ZAMR"));
    // The start is held within the sheet's year: for 2024 a start in 2019 gives 1 January 2024,
    // one on 15 March 2024 stays. FRO1 below keeps the real date.
    nastavDatum(t, "FROA", !nastup.isValid() || nastup.year() < rok ? QDate(rok, 1, 1) : nastup);
    nastavDatum(t, "TOA", ukon.isValid() && ukon.year() == rok ? ukon : QDate(rok, 12, 31));
    nastavDatum(t, "FRO1", nastup);
}

void naplnZamestnavatele(MemTable& t, const Zamestnavatel& f, const QDate& dnes)
{
    nastav(t, "DEP", f.dep);
    nastav(t, "NAM1", f.nazev);
    nastav(t, "ID", f.ico);
    // Leading zeros are taken off a copy: "0012340" becomes "12340", while zeros inside or at the
    // end stay.
    QString vs = f.vs.trimmed();
    while (vs.startsWith(QLatin1Char('0'))) vs.remove(0, 1);
    nastav(t, "VARSYM", vs);
    nastavDatum(t, "CRE", dnes);
    nastav(t, "CIT2", f.obec);
    nastav(t, "STR2", f.ulice);
    nastav(t, "NUM2", f.cislo);
    nastav(t, "PNU2", f.psc);
}

} // namespace

// February is 28 in every year. The caller tests for at least this many days, so both 28 and 29
// days count as a whole February.
int DnuVMesici(int mesic)
{
    if (mesic == 2) return 28;
    return mesic == 4 || mesic == 6 || mesic == 9 || mesic == 11 ? 30 : 31;
}

// Changes the rows in place and returns the moved months as new rows 65, which the caller must
// add. With 31 days in March on row 5 and a positive March base on row 23, the 31 days go to row
// 65: the employee's days stay the same and the excluded ones fall by 31.
std::vector<RadekListu> PresunPlneMesice(std::vector<RadekListu>& souhrn)
{
    // The pointers lead into souhrn itself, so it must not grow here; that is why the new rows are
    // gathered in a separate vector.
    std::map<int, const RadekListu*> zaklady;
    for (const RadekListu& r : souhrn)
        if (r.radek == 23) zaklady[r.cpracov] = &r;
    std::vector<RadekListu> kopie;
    for (RadekListu& r : souhrn) {
        const auto z = zaklady.find(r.cpracov);
        if (!jeVylouceny(r.radek) || z == zaklady.end()) continue;
        RadekListu k{r.cpracov, 65, {}};
        bool presun = false;
        for (int m = 1; m <= 12; ++m) {
            // Each row is judged alone: 20 days on row 5 and 11 on row 6 do not make a whole
            // March. A month without a positive base stays excluded.
            if (r.m[m] < Currency::fromInt(DnuVMesici(m)) || z->second->m[m] <= Currency()) continue;
            k.m[m] = r.m[m];
            r.m[m] = Currency();
            presun = true;
        }
        // A row with nothing moved keeps the year's total it was read with; only changed rows are
        // summed again.
        if (!presun) continue;
        // SoucetPracovniku reads only the totals in index 0, so both rows need theirs rebuilt from
        // the months, starting from zero.
        r.m[0] = k.m[0] = Currency();
        for (int m = 1; m <= 12; ++m) r.m[0] += r.m[m], k.m[0] += k.m[m];
        kopie.push_back(k);
    }
    return kopie;
}

// Adds up the yearly totals per employee. One row can count twice: 31 days on row 5 go into both
// the days and the excluded periods, on row 65 into the days alone. The map returns the employees
// in ascending order of number.
std::vector<Soucty> SoucetPracovniku(const std::vector<RadekListu>& souhrn, const QList<int>& bezRadku)
{
    std::map<int, Soucty> s;
    for (const RadekListu& r : souhrn) {
        Soucty& p = s[r.cpracov];
        p.cpracov = r.cpracov;
        if (jsouDny(r.radek)) p.dny += r.m[0];
        if (jeVylouceny(r.radek)) p.vylDoby += r.m[0];
        if (r.radek == 23) p.vymZakl += r.m[0];
    }
    // Creates an entry of zeros for an employee without ledger rows; one already summed keeps its
    // sums.
    for (int c : bezRadku) s[c].cpracov = c;
    std::vector<Soucty> v;
    for (const auto& [c, p] : s) v.push_back(p);
    return v;
}

// Moves the whole months first and sums afterwards, since the sums depend on the rebuilt totals.
// Rows are appended to m024, and those already there stay.
VysledekVypoctu Vypocet(db::Transaction& tr, const Zadani& z, const Zamestnavatel& firma, int cu, const QDate& dnes,
                        MemTable& m024)
{
    std::vector<RadekListu> souhrn = nactiSouhrn(tr, cu);
    const std::vector<RadekListu> kopie = PresunPlneMesice(souhrn);
    // Added only after the move has finished, so the copies are not themselves examined.
    souhrn.insert(souhrn.end(), kopie.begin(), kopie.end());
    const int rok = z.obdobi1 / 100;
    VysledekVypoctu v;
    for (const Soucty& p : SoucetPracovniku(souhrn, nemocniBezRadku(tr, z))) {
        if (z.oznaceni && !z.oznaceniPracovnici.contains(p.cpracov)) continue;
        m024.Append();
        m024.FieldByName(QStringLiteral("CPRACOV")).setAsInteger(p.cpracov);
        m024.FieldByName(QStringLiteral("YER")).setAsInteger(rok);
        // The whole year goes into line A, so its amounts and the sheet's sums are equal and the
        // line count is 1. UpravPredZapisem recomputes these sums once lines B and C may be
        // filled.
        nastavCislo(m024, "DEXA", p.vylDoby);
        nastavCislo(m024, "INCA", p.vymZakl);
        nastavCislo(m024, "DINA", p.dny);
        nastavCislo(m024, "DARA", Currency());
        nastavCislo(m024, "SDEX", p.vylDoby);
        nastavCislo(m024, "SINC", p.vymZakl);
        nastavCislo(m024, "SDAR", Currency());
        m024.FieldByName(QStringLiteral("ROWA")).setAsInteger(1);
        m024.FieldByName(QStringLiteral("COUN")).setAsInteger(1);
        nastav(m024, "ZPRACOVAT", QStringLiteral("A"));
        naplnZamestnavatele(m024, firma, dnes);
        naplnPracovnika(m024, tr, p.cpracov, rok, z.obdobi2 / 100);
        // A row the table refuses is dropped and counted, and the next employee follows. Only the
        // post is covered: an error while reading the employee's data ends the whole computation.
        try {
            m024.Post();
            ++v.pridano;
        } catch (...) {
            m024.Cancel();
            ++v.odmitnuto;
        }
    }
    return v;
}

void UpravPredZapisem(MemTable& t)
{
    // A missing column or a null counts as zero, so tables without some of the lines go through
    // the same loop.
    const auto cislo = [&](const QString& pole) {
        return t.hasField(pole) && !t.FieldByName(pole).isNull() ? t.FieldByName(pole).AsCurrency() : Currency();
    };
    const auto text = [&](const QString& pole) {
        return t.hasField(pole) && !t.FieldByName(pole).isNull() ? t.FieldByName(pole).AsString().trimmed() : QString();
    };
    // An unfinished edit is posted first, so that its values are in the table before the walk
    // begins.
    if (t.state() != MemTable::State::Browse) t.Post();
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        int pocet = 1;
        Currency dex, inc, dar;
        for (const char* r : {"A", "B", "C"}) {
            const QString k = QLatin1String(r);
            // Comes before the count, which reads the value set here: a filled CODB with an empty
            // ROWB gets 1 and so makes the count 2.
            if (k != QLatin1String("A") && !text(QStringLiteral("COD") + k).isEmpty() && cislo(QStringLiteral("ROW") + k) <= Currency())
                t.FieldByName(QStringLiteral("ROW") + k).setAsInteger(1);
            // The last line in use decides: with line C used the count is 3 even when B is empty.
            if (k != QLatin1String("A") && cislo(QStringLiteral("ROW") + k) > Currency()) pocet = k == QLatin1String("B") ? 2 : 3;
            dex += cislo(QStringLiteral("DEX") + k);
            inc += cislo(QStringLiteral("INC") + k);
            dar += cislo(QStringLiteral("DAR") + k);
        }
        nastavCislo(t, "SDEX", dex);
        nastavCislo(t, "SINC", inc);
        nastavCislo(t, "SDAR", dar);
        if (t.hasField(QStringLiteral("COUN"))) t.FieldByName(QStringLiteral("COUN")).setAsInteger(pocet);
        t.Post();
    }
    t.First();
}

// A number below 200 is answered from the code alone, "114" giving "PSSZ (114)". Otherwise the
// name is looked up, under 0 for a text that is no number; with no row found only the prefix
// remains.
QString NazevUradu(db::Transaction& tr, const QString& dep)
{
    bool ok = false;
    const int okres = dep.trimmed().toInt(&ok);
    if (ok && okres < 200) return QStringLiteral("PSSZ (") + dep.trimmed() + QLatin1Char(')');
    db::Query q(tr, QStringLiteral("select NazevO from MS13\n where Okres = :Okres"));
    q.ParamByName(QStringLiteral("Okres")).setInteger(ok ? okres : 0);
    q.ExecQuery();
    return QStringLiteral("OSSZ ") + (q.Eof() ? QString() : orez(q, "NAZEVO"));
}

// Pocet counts lines, not distinct employees. A document without lines still returns one row with
// a count of 0 and null bounds, so the bounds have a meaning only when the count is above 0.
Rozsah RozsahDokladu(db::Transaction& tr, qint64 doklad)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet, min(CPracov) as CPracovMin, max(CPracov) as CPracovMax\n"
                                   "  from M024\n where Doklad = :Doklad"));
    q.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
    q.ExecQuery();
    Rozsah r;
    r.pocet = q.FieldByName(QStringLiteral("POCET")).AsInteger();
    r.od = q.FieldByName(QStringLiteral("CPRACOVMIN")).AsInteger();
    r.po = q.FieldByName(QStringLiteral("CPRACOVMAX")).AsInteger();
    return r;
}

} // namespace eldp

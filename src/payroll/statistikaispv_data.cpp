// The reads and writes of the earnings survey: the ledger sums, the work
// table M219 of the workstation, the summary and the records made of it.
#include <QStringList>
#include "books/provadecukonu.h"
#include "payroll/statistikaispv.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace StatistikaIspv {

namespace {

QString Tsd(const char* t) { return QString::fromUtf8(t); }

// The ledger lines each sum is made of.
const struct { const char* jmeno; const char* radky; Currency Sumy::*pole; } kSoucty[] = {
    {"HrMzda", "61", &Sumy::hrMzda},
    {"OdpracD", "10, 11", &Sumy::odpracD},
    {"EvidDny", "1, 2, 3, 4, 5, 6, 7, 8, 9, 40, 43", &Sumy::evidDny},
    {"Prescas", "11", &Sumy::prescas},
    {"AbsCelkHod", "2, 3, 5, 6, 7, 8, 9, 40, 43", &Sumy::absCelk},
    {"AbsNemocHod", "5, 6, 40, 43", &Sumy::absNemoc},
    {"AbsNemZHod", "40", &Sumy::absNemZ},
    {"AbsPlacHod", "2, 7, 8, 9", &Sumy::absPlac},
    {"AbsDovolHod", "2", &Sumy::absDovol},
    {"Mzda", "59", &Sumy::mzda},
    {"POPrav", "15", &Sumy::pOprav},
    {"PripPcas", "13", &Sumy::pripPcas},
    {"Priplat", "14", &Sumy::priplat},
    {"Nahrady", "16, 17, 18, 19", &Sumy::nahrady},
    {"NahrNemZ", "42", &Sumy::nahrNemZ},
    {"Odprac_Hod10", "10", &Sumy::odpracHod10},
};

// The columns of M219 and the row's values, in the insert's order.
const struct { const char* sloupec; Currency Radek::*pole; } kSloupce[] = {
    {"EVIDDNY", &Radek::evidDny},   {"KONECEP", &Radek::konecEP},   {"FONDSTA", &Radek::fondSta},
    {"FONDSJE", &Radek::fondSje},   {"DOBAZAM", &Radek::dobaZam},   {"ODPRACD", &Radek::odpracD},
    {"PRESCAS", &Radek::prescas},   {"ABSCELK", &Radek::absCelk},   {"ABSNEMOC", &Radek::absNemoc},
    {"ABSNEMZ", &Radek::absNemZ},   {"ABSPLAC", &Radek::absPlac},   {"ABSDOVOL", &Radek::absDovol},
    {"MZDA", &Radek::mzda},         {"POPRAV", &Radek::pOprav},     {"PRIPPCAS", &Radek::pripPcas},
    {"PRIPLAT", &Radek::priplat},   {"NAHRADY", &Radek::nahrady},   {"NAHRNEMZ", &Radek::nahrNemZ},
    {"PRUMVYD", &Radek::prumVyd},   {"OON", &Radek::oon},           {"ODMDPC", &Radek::odmDPC},
    {"HODDPC", &Radek::hodDPC},     {"ODMDPP", &Radek::odmDPP},     {"HODDPP", &Radek::hodDPP},
    {"ODMSTAT", &Radek::odmStat},   {"ODSTUP", &Radek::odstup},
};

// One row per employee, with each sum of `kSoucty` as a column of the select. HrMzda, for example,
// adds L.M1 to L.M12 of the ledger lines numbered 61 and takes 0 from the others.
std::vector<Sumy> nactiSumy(db::Transaction& t, int cu, const QDate& datum1)
{
    QString mesice;
    // All twelve months are added and the query has no month filter: which months count is decided
    // by the PostavListy call in pruchod that precedes it.
    for (int i = 1; i <= 12; ++i) mesice += (i > 1 ? QStringLiteral("+") : QString()) + QStringLiteral("L.M%1").arg(i);
    // The personnel columns stand in max() because the query groups by the employee number alone.
    QString sql = QStringLiteral("select L.CPracov, max(A.DatNast) as DatNast, max(A.DatUkon) as DatUkon, max(A.Uvazek) as Uvazek,"
                                 " max(A.DrPracPom) as DrPracPom");
    for (const auto& s : kSoucty)
        sql += QStringLiteral(",\n  sum(case when L.Radek in (%1) then %2 else 0 end) as %3").arg(QLatin1String(s.radky), mesice, QLatin1String(s.jmeno));
    // Leaves out those whose employment ended before the range; an empty end date means it still
    // lasts.
    sql += QStringLiteral("\n  from M078 L join M020 A on A.CPracov = L.CPracov\n"
                          " where L.CU = :CU and (A.DatUkon is null or A.DatUkon >= :Datum1)\n"
                          " group by L.CPracov\n order by L.CPracov");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ParamByName(QStringLiteral("Datum1")).setDate(datum1);
    q.ExecQuery();
    std::vector<Sumy> v;
    for (; !q.Eof(); q.Next()) {
        Sumy s;
        s.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        s.datNast = q.FieldByName(QStringLiteral("DATNAST")).AsDate();
        s.datUkon = q.FieldByName(QStringLiteral("DATUKON")).AsDate();
        s.uvazek = q.FieldByName(QStringLiteral("UVAZEK")).AsCurrency();
        s.drPracPom = q.FieldByName(QStringLiteral("DRPRACPOM")).AsString();
        // The name in `kSoucty` serves both as the column alias and, in capitals, as the name it
        // is read by, so a new sum needs only a table entry and a field in Sumy.
        for (const auto& c : kSoucty) s.*c.pole = q.FieldByName(QString::fromLatin1(c.jmeno).toUpper()).AsCurrency();
        v.push_back(s);
    }
    return v;
}

// The workstation's rows of M219 replaced by `radky`, as one piece of work.
TVysledekUkonu zapisM219(db::Database& data, int cu, const std::vector<Radek>& radky)
{
    // Describes the write for the shared runner. The work captures `cu` and `radky` by reference,
    // which holds because Proved is called before this function returns.
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormMDA.VypocetM219");
    u.tabulkaChyby = QStringLiteral("M219");
    u.kliceChyby = [cu] { return QString::number(cu); };
    u.zprava = Tsd("Statistiku mezd se nepodařilo spočítat !");
    u.prace = [&](TTransakceKnihy& t) {
        // The old rows go first, in the same transaction as the inserts. Both passes use the same
        // table and workstation number, so leftovers would be counted into the summary or come out
        // as extra records.
        db::Query d(t.rok, QStringLiteral("delete from M219 where CU = :CU"));
        d.ParamByName(QStringLiteral("CU")).setInteger(cu);
        d.ExecQuery();
        // Column names and parameters grow from the same table in the same loop, so the two lists
        // cannot get out of step. POneprav and Pohotov are not among the columns and get no value
        // here.
        QStringList sloupce{QStringLiteral("CPRACOV")}, hodnoty{QStringLiteral(":CPRACOV")};
        for (const auto& s : kSloupce) sloupce << QLatin1String(s.sloupec), hodnoty << QLatin1Char(':') + QLatin1String(s.sloupec);
        // Built once and executed for each row with new parameter values; an empty `radky` leaves
        // the workstation with no rows.
        db::Query q(t.rok, QStringLiteral("insert into M219 (%1, CU) values (%2, :CU)").arg(sloupce.join(QLatin1Char(',')), hodnoty.join(QLatin1Char(','))));
        for (const Radek& r : radky) {
            q.ParamByName(QStringLiteral("CPRACOV")).setInteger(r.cPracov);
            for (const auto& s : kSloupce) q.ParamByName(QLatin1String(s.sloupec)).setCurrency(r.*s.pole);
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ExecQuery();
        }
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("M219"));
}

// Sums the rows of pass 1, so it has to run before pass 2 replaces them in M219. `fondUvazku`
// comes from the caller because the agreed fund is not stored in the table.
SouhrnMI nactiSouhrn(db::Transaction& t, int cu, const Firma& f, const Rozsah& r, Currency fondUvazku)
{
    // Gross wages are put together again from the wage, the compensations and the standby pay. The
    // coalesce calls keep one missing part from making an employee's whole sum null.
    db::Query q(t, QStringLiteral(
        "select sum(coalesce(Mzda,0) + coalesce(Nahrady,0) + coalesce(Pohotov,0)) as HrMzdyQ, sum(coalesce(POneprav,0)) as PoneQ,"
        " sum(OdpracD) as OdpracDQ, sum(Prescas) as PrescasQ, sum(AbsCelk) as AbsCelkQ, sum(AbsPlac) as AbsPlacQ,"
        " sum(EvidDny) as EvidDny, sum(OON) as OonQ, sum(OdmDPC) as OdmDpcQ, sum(HodDPC) as HodDpcQ, sum(OdmDPP) as OdmDppQ,"
        " sum(HodDPP) as HodDppQ, sum(OdmStat) as OdmStatQ, sum(Odstup) as OdstupQ\n"
        "  from M219 where CU = :CU"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    auto k = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
    // The values are matched to the fields of SouhrnMI by position, so both orders must stay the
    // same; the two empty ones are the head counts filled in below. The blank is removed from the
    // postal code because its field has 5 characters: "110 00" would otherwise be cut to "110 0".
    SouhrnMI s{f.ico, f.nazev, f.ulice, f.misto, QString(f.psc).remove(QLatin1Char(' ')), f.okec,
               k("HRMZDYQ"), k("PONEQ"), k("ODPRACDQ"), k("PRESCASQ"), k("ABSCELKQ"), k("ABSPLACQ"), {}, {},
               k("OONQ"), k("ODMDPCQ"), k("HODDPCQ"), k("ODMDPPQ"), k("HODDPPQ"), k("ODMSTATQ"), k("ODSTUPQ")};
    // the persons: the registered days over the quarter's; the full-time
    // equivalent: the agreed funds over the standard fund of the quarter
    if (r.pocetDnu > 0) s.pocFyzQ = Currency::mulDiv(k("EVIDDNY"), 1, r.pocetDnu, rounding::Hellers);
    // With 65 fund days the standard fund is 520 hours, so agreed funds of 520 and 260 make 1.50
    // full-time persons. Likewise 182 registered days in a quarter of 91 make 2.00 persons above.
    // A range without days leaves the count at 0 instead of dividing by zero.
    if (r.dnyFondu > 0) s.pocPrepQ = Currency::mulDiv(fondUvazku, 1, 8 * int64_t(r.dnyFondu), rounding::Hellers);
    return s;
}

// Anything but "1" and "2", an empty value included, becomes "Z".
QString invalidita(const QString& i)
{
    if (i.trimmed() == QLatin1String("1")) return QStringLiteral("C");
    if (i.trimmed() == QLatin1String("2")) return QStringLiteral("P");
    return QStringLiteral("Z");
}

std::vector<ZaznamMP> nactiZaznamy(db::Transaction& t, int cu, const Firma& f)
{
    // The work table supplies the figures and M020 the personal data. As an inner join it returns
    // only employees present in both.
    db::Query q(t, QStringLiteral("select B.*, A.DatNar, A.RodCis, A.Stat, A.Vzdelani, A.Kvalifikace, A.Invalidita, A.Profese,"
                                  " A.Vedouci, A.Zamest\n"
                                  "  from M219 B join M020 A on A.CPracov = B.CPracov\n"
                                  " where B.CU = :CU\n order by B.CPracov"));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    std::vector<ZaznamMP> v;
    for (; !q.Eof(); q.Next()) {
        auto s = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString().trimmed(); };
        auto k = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsCurrency(); };
        ZaznamMP z;
        z.ico = f.ico, z.idZam = s("CPRACOV");
        const QDate nar = q.FieldByName(QStringLiteral("DATNAR")).AsDate();
        // Without a birth date the year stays empty, and RadekMP fills its four characters with
        // blanks.
        z.rokNar = nar.isValid() ? QString::number(nar.year()) : QString();
        z.pohlavi = Pohlavi(s("RODCIS")), z.stObc = s("STAT"), z.vzdelani = s("VZDELANI").toUpper();
        // One blank stands for a missing education; Vyhovuje trims it when looking for such
        // records.
        if (z.vzdelani.isEmpty()) z.vzdelani = QStringLiteral(" ");
        z.oborVzd = s("KVALIFIKACE"), z.invalD = invalidita(s("INVALIDITA")), z.nazPoz = s("PROFESE"), z.vedouci = s("VEDOUCI");
        // The workplace is the firm's code, and the other two values are the same for every
        // record.
        z.mistoVP = f.okec, z.czicse = QStringLiteral("1111"), z.kontoPD = QStringLiteral("N");
        // Translated already here, so the grid's filter and the file both work with the new code.
        z.czisco = KodZamestnani(s("ZAMEST"));
        z.dobaZam = k("DOBAZAM"), z.evidDny = k("EVIDDNY"), z.konecEP = k("KONECEP"), z.fondSta = k("FONDSTA"), z.fondSje = k("FONDSJE");
        z.odpracD = k("ODPRACD"), z.prescas = k("PRESCAS"), z.absCelk = k("ABSCELK"), z.absPlac = k("ABSPLAC"), z.absDovol = k("ABSDOVOL");
        z.absNemoc = k("ABSNEMOC"), z.absNemZ = k("ABSNEMZ"), z.mzda = k("MZDA"), z.poprav = k("POPRAV"), z.poneprav = k("PONEPRAV");
        z.pripPcas = k("PRIPPCAS"), z.priplat = k("PRIPLAT"), z.nahrady = k("NAHRADY"), z.nahrNemZ = k("NAHRNEMZ");
        z.pohotov = k("POHOTOV"), z.prumVyd = k("PRUMVYD");
        v.push_back(z);
    }
    return v;
}

// One pass: the ledger of the months rebuilt, the rows computed and stored.
TVysledekUkonu pruchod(db::Database& data, int obdobi1, int obdobi2, const QDate& datum1, const QDate& datum2, int cu,
                       const MzdoveListy::Sazby& sazby, bool jenSDaty, Currency& fondUvazku)
{
    // The ledger has to be rebuilt for exactly these months before nactiSumy reads it; after a
    // failure nothing is read and M219 stays untouched.
    TVysledekUkonu v = MzdoveListy::PostavListy(data, obdobi1, obdobi2, 0, cu, sazby);
    if (!v) return v;
    std::vector<Radek> radky;
    {
        // The inner block ends the read-only transaction before zapisM219 opens its own for
        // writing.
        db::Transaction t(data, db::Transaction::ReadOnly);
        for (const Sumy& s : nactiSumy(t, cu, datum1)) {
            const Radek r = SpoctiRadek(s, datum1, datum2);
            // A dropped row is skipped before the fund is added, so it counts neither in the table
            // nor in `fondUvazku`.
            if (jenSDaty && !MaZaznam(r)) continue;
            // Added to, not set: the caller must pass in a zero amount.
            fondUvazku += r.fondUvazku;
            radky.push_back(r);
        }
    }
    return zapisM219(data, cu, radky);
}

}   // namespace

TVysledekUkonu Vypocet(db::Database& data, const Obdobi& o, int cu, const Firma& f, const MzdoveListy::Sazby& s, Vysledek& v)
{
    const Rozsah r = RozsahCtvrtleti(o);
    // Cleared first, so after a failure `v` holds only what this run has filled, never parts of an
    // earlier one.
    v = {};
    v.protokol << Tsd("Výpočet průměrů") << Tsd("Nápočet do tabulky MI");
    Currency fond;
    // Pass 1 covers the quarter alone and keeps all rows. The filter of pass 2 would drop the
    // agreements and statutory bodies, whose amounts the summary needs.
    TVysledekUkonu u = pruchod(data, r.obdobi1, r.obdobi2, r.datum1, r.datum2, cu, s, false, fond);
    if (!u) return u;
    {
        // Read between the passes, while M219 still holds the quarter; the block closes the
        // transaction before the next pass writes.
        db::Transaction t(data, db::Transaction::ReadOnly);
        v.mi = nactiSouhrn(t, cu, f, r, fond);
    }
    v.protokol << Tsd("Výpočet prac.poměrů od počátku roku") << Tsd("Nápočet do tabulky MP");
    // Only fills the parameter; the full-time equivalent belongs to the summary, made from `fond`
    // of pass 1.
    Currency zbytek;
    // Pass 2 runs from January to the quarter's end, for the second quarter of 2024 from 202401 to
    // 202406, and keeps only rows that pass MaZaznam. If it fails, the summary in `v` remains.
    u = pruchod(data, o.rok * 100 + 1, r.obdobi2, QDate(o.rok, 1, 1), r.datum2, cu, s, true, zbytek);
    if (!u) return u;
    // Opened only now, after the rows of pass 2 have been written, so that the records are made
    // from them.
    db::Transaction t(data, db::Transaction::ReadOnly);
    v.mp = nactiZaznamy(t, cu, f);
    return u;
}

}   // namespace StatistikaIspv

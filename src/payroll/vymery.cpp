/*
 * Prepares, splits, checks, stores, deletes and lists the wage assessments kept in M161. NovyVymer
 * fills a Vymer from the employee's M020 row, Rozdel completes a rate after one amount is typed,
 * and Zapis runs Kontrola itself before it touches a table. Zapis and Smaz open their own
 * transaction and put the M161 change and its M071 history line into one piece of work; the
 * reading functions use the caller's transaction. For the overview, KontrolaPrehledu has to pass
 * before NactiPrehled, which ignores whether its entries can be read.
 */
#include "payroll/vymery.h"
#include <QStringList>
#include <algorithm>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"

namespace Vymery {

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

const Currency kSto = Currency::fromInt(100);

// Returns the refusing message, or an empty string for a usable split. The basic part must be
// above 0 because Rozdel divides by it; the variable part may be 0, so 100/0 passes while 0/100
// and 80/30 do not.
QString kontrolaProcent(const Vymer& v)
{
    if (v.procTar1 <= Currency() || v.procTar2 < Currency() || v.procTar1 + v.procTar2 != kSto)
        return Tx("Hodnota v % základní a pohyblivé složky musí dát dohromady 100 % (základní složka nad 0) !");
    return {};
}

// The history's form of an amount: the decimal comma, no thousands separator.
QString cislo(Currency c)
{
    QString s = c.toString(2, QLatin1Char(','));
    // Whole amounts lose their decimals, others keep both: 1250 gives "1250", 1250.5 gives
    // "1250,50".
    if (s.endsWith(QLatin1String(",00"))) s.chop(3);
    return s;
}

// Adds one history line in the caller's transaction, so it stands or falls with the change it
// describes. Obdobi is the payroll month in which the change was made, not the period of the
// assessment, which the callers put into the text. The text is cut to 200 characters.
void historie(db::Transaction& t, int cPracov, int obdobiMzdy, int cu, const QString& text)
{
    db::Query q(t, QStringLiteral("insert into M071 (CPracov,Obdobi,Text,CU)\n  values (:CPracov,:Obdobi,:Text,:CU)"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobiMzdy);
    q.ParamByName(QStringLiteral("Text")).setString(text.left(200));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
}

// Column names of the amounts, in the same order as the pointers in castka. Nacti and Zapis pair
// the two by index, so a column added or moved here must be added or moved there too, or amounts
// land in the wrong columns.
const char* const kCastky[] = {"ProcTar1", "ProcTar2", "HodTarif1", "HodTarif2", "HodTarif", "MesTarif1", "MesTarif2", "MesTarif", "Uvazek"};

// Points into `v` itself, so the result can be read or assigned and is valid only while `v` lives;
// `i` must be an index of kCastky.
Currency* castka(Vymer& v, int i)
{
    Currency* c[] = {&v.procTar1, &v.procTar2, &v.hodTarif1, &v.hodTarif2, &v.hodTarif, &v.mesTarif1, &v.mesTarif2, &v.mesTarif, &v.uvazek};
    return c[i];
}

}   // namespace

// Only reads: nothing is stored until Zapis is called. The rates stay at zero for the user to fill
// in, and the percentages set here already satisfy kontrolaProcent.
Vymer NovyVymer(db::Transaction& t, int cPracov, int obdobiMzdy, const QDate& dnes)
{
    db::Query q(t, QStringLiteral("select CPracov, Prijmeni, Jmeno, Stred, Anal, Uvazek, TridaISP, CisOsoby\n  from M020\n where CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    if (q.Eof()) throw TOdmitnutiUkonu(Tx("Pracovník %1 není v evidenci !").arg(cPracov), false);
    Vymer v;
    v.cPracov = cPracov;
    v.prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString();
    v.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString();
    v.stred = q.FieldByName(QStringLiteral("STRED")).AsString();
    v.anal = q.FieldByName(QStringLiteral("ANAL")).AsString();
    v.uvazek = q.FieldByName(QStringLiteral("UVAZEK")).AsCurrency();
    v.tridaISP = q.FieldByName(QStringLiteral("TRIDAISP")).AsString();
    v.cisOsoby = q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
    v.obdobi = obdobiMzdy;
    v.datVyst = dnes;
    // mesicni() looks at tridaISP, so the classification must have been copied before this point.
    v.procTar1 = Currency::fromInt(v.mesicni() ? 80 : 70);
    v.procTar2 = Currency::fromInt(v.mesicni() ? 20 : 30);
    return v;
}

// Works on either the hourly or the monthly trio of amounts, as `pole` says, and leaves the other
// trio alone. The split is checked first, which also keeps the division by p1 below from meeting a
// zero.
QString Rozdel(Vymer& v, Pole pole)
{
    if (const QString chyba = kontrolaProcent(v); !chyba.isEmpty()) return chyba;
    const int64_t p1 = v.procTar1.raw(), p2 = v.procTar2.raw();
    auto zaklad = [&](Currency& c1, Currency& c2, Currency& c) {
        // The raw percentages share one scale, so it cancels out: with 80/20, a basic part of
        // 20000 gives 20000 × 20 / 80 = 5000 and a total of 25000.
        c2 = Currency::mulDiv(c1, p2, p1, rounding::Crowns);
        c = c1 + c2;
    };
    auto celek = [&](Currency& c1, Currency& c2, Currency& c) {
        // Only the basic part is rounded and the variable part is the remainder, so the two always
        // add up to the typed total: 101 split 70/30 gives 70.7, rounded to 71, and 30.
        c1 = Currency::mulDiv(c, p1, kSto.raw(), rounding::Crowns);
        c2 = c - c1;
    };
    switch (pole) {
    case Pole::HodTarif1: zaklad(v.hodTarif1, v.hodTarif2, v.hodTarif); break;
    case Pole::HodTarif: celek(v.hodTarif1, v.hodTarif2, v.hodTarif); break;
    case Pole::MesTarif1: zaklad(v.mesTarif1, v.mesTarif2, v.mesTarif); break;
    case Pole::MesTarif: celek(v.mesTarif1, v.mesTarif2, v.mesTarif); break;
    }
    return {};
}

QString Kontrola(const Vymer& v)
{
    // The period is year * 100 + month, so 202413 and 202400 are both refused by the month part.
    if (v.obdobi / 100 < 1900 || v.obdobi % 100 < 1 || v.obdobi % 100 > 12)
        return Tx("Chybně zadané období platnosti výměru: ") + QString::number(v.obdobi) + QStringLiteral(" !");
    if (!v.datVyst.isValid()) return Tx("Chybně zadané datum vystavení !");
    if (const QString chyba = kontrolaProcent(v); !chyba.isEmpty()) return chyba;
    for (const Currency c : {v.hodTarif1, v.hodTarif2, v.hodTarif, v.mesTarif1, v.mesTarif2, v.mesTarif})
        if (c < Currency()) return Tx("Sazba ani mzda výměru nesmí být záporná !");
    return {};
}

// Name, centre and classification come from the M161 row, not from M020, so an older assessment
// shows the data stored with it. An employee without assessments gives an empty vector.
std::vector<Vymer> Nacti(db::Transaction& t, int cPracov)
{
    QStringList sloupce;
    for (const char* c : kCastky) sloupce << QStringLiteral("A.") + QLatin1String(c);
    db::Query q(t, QStringLiteral("select A.CPracov, A.Obdobi, A.Prijmeni, A.Jmeno, A.Stred, A.Anal, A.TridaISP, A.CisOsoby, A.DatVyst,"
                                  " A.Poznamka2, ") + sloupce.join(QStringLiteral(", ")) +
                       QStringLiteral("\n  from M161 A left join M020 B on B.CPracov = A.CPracov\n where A.CPracov = :CPracov\n order by A.Obdobi"));
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    std::vector<Vymer> out;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Vymer v;
        v.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        v.obdobi = q.FieldByName(QStringLiteral("OBDOBI")).AsInteger();
        v.prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString();
        v.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString();
        v.stred = q.FieldByName(QStringLiteral("STRED")).AsString();
        v.anal = q.FieldByName(QStringLiteral("ANAL")).AsString();
        v.tridaISP = q.FieldByName(QStringLiteral("TRIDAISP")).AsString();
        v.cisOsoby = q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
        v.datVyst = q.FieldByName(QStringLiteral("DATVYST")).AsDate();
        v.poznamka2 = q.FieldByName(QStringLiteral("POZNAMKA2")).AsString();
        for (int i = 0; i < int(std::size(kCastky)); ++i) *castka(v, i) = q.FieldByName(QLatin1String(kCastky[i])).AsCurrency();
        out.push_back(v);
    }
    return out;
}

QStringList DruhyPrehledu()
{
    return {Tx("Opis mzdového výměru"), Tx("Přehled za pracovníka"), Tx("Přehled za období")};
}

namespace {

// Accepts exactly six characters after trimming, so "20241" fails. `o` is written even when the
// result is false; use it only after true.
bool obdobi(const QString& t, int& o)
{
    bool ok = false;
    o = t.trimmed().toInt(&ok);
    return ok && t.trimmed().size() == 6 && o % 100 >= 1 && o % 100 <= 12 && o / 100 >= 1900;
}

// An empty entry is valid and gives 0, which NactiPrehled takes as no limit; letters and negative
// numbers are refused.
bool cisloPrac(const QString& t, int& c)
{
    c = 0;
    if (t.trimmed().isEmpty()) return true;
    bool ok = false;
    c = t.trimmed().toInt(&ok);
    return ok && c >= 0;
}

}   // namespace

QString KontrolaPrehledu(const ZadaniPrehledu& z)
{
    int o1 = 0, o2 = 0, c1 = 0, c2 = 0;
    if (!obdobi(z.obdobi1, o1) || !obdobi(z.obdobi2, o2))
        return Tx("Chybně zadané období (rrrrmm): ") + z.obdobi1.trimmed() + QStringLiteral(" - ") + z.obdobi2.trimmed() + QStringLiteral(" !");
    if (o2 < o1) return Tx("Konec období je před jeho začátkem !");
    if (!cisloPrac(z.cPracov1, c1) || !cisloPrac(z.cPracov2, c2)) return Tx("Číslo pracovníka musí být číslo !");
    return {};
}

// A kind outside 0 to 2 is pulled to the nearest one: 5 gives "TMZMVYM3", -1 gives "TMZMVYM1".
QString SestavaPrehledu(const ZadaniPrehledu& z)
{
    return QStringLiteral("TMZMVYM%1").arg(std::clamp(z.druh, 0, 2) + 1);
}

// Builds the SQL from the entries that are filled in, then sets just the parameters that the text
// contains. The results of the parsing helpers are ignored here.
void NactiPrehled(db::Transaction& t, const ZadaniPrehledu& z, MemTable& radky)
{
    int o1 = 0, o2 = 0, c1 = 0, c2 = 0;
    obdobi(z.obdobi1, o1);
    obdobi(z.obdobi2, o2);
    cisloPrac(z.cPracov1, c1);
    cisloPrac(z.cPracov2, c2);
    // The left join keeps assessments whose employee has no M020 row; their birth, start and
    // employment columns are then null. The coalesce is needed because joining a null first name
    // would make the whole JmenPrac null.
    QString sql = QStringLiteral(
        "select A.*, (A.Prijmeni || ' ' || coalesce(A.Jmeno, '')) as JmenPrac, B.DatNar, B.DatNast, B.DrPracPom\n"
        "  from M161 A left join M020 B on B.CPracov = A.CPracov\n"
        " where A.Obdobi >= :Obdobi1 and A.Obdobi <= :Obdobi2\n");
    // Both numbers select a range, the first alone selects one employee, and without the first
    // there is no employee condition, even if the second is filled. The centres below follow the
    // same pattern.
    if (c1 > 0) sql += c2 != 0 ? QStringLiteral("   and A.CPracov >= :CPracov1 and A.CPracov <= :CPracov2\n")
                               : QStringLiteral("   and A.CPracov = :CPracov1\n");
    const QString s1 = z.stred1.trimmed(), s2 = z.stred2.trimmed();
    if (!s1.isEmpty()) sql += !s2.isEmpty() ? QStringLiteral("   and A.Stred >= :Stred1 and A.Stred <= :Stred2\n")
                                            : QStringLiteral("   and A.Stred = :Stred1\n");
    sql += z.podleJmena ? QStringLiteral(" order by A.Obdobi, A.Prijmeni, A.Jmeno") : QStringLiteral(" order by A.Obdobi, A.CPracov");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Obdobi1")).setInteger(o1);
    q.ParamByName(QStringLiteral("Obdobi2")).setInteger(o2);
    // These conditions must mirror those that built the SQL, so that each parameter set has its
    // place in the text.
    if (c1 > 0) {
        q.ParamByName(QStringLiteral("CPracov1")).setInteger(c1);
        if (c2 != 0) q.ParamByName(QStringLiteral("CPracov2")).setInteger(c2);
    }
    if (!s1.isEmpty()) {
        q.ParamByName(QStringLiteral("Stred1")).setString(s1);
        if (!s2.isEmpty()) q.ParamByName(QStringLiteral("Stred2")).setString(s2);
    }
    q.ExecQuery();
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

// The work is described in `u` and runs inside Proved, before this function returns, which is why
// the lambda may capture the arguments by reference. `oprava` changes only the word in the history
// line; a new assessment and a correction are stored the same way.
TVysledekUkonu Zapis(db::Database& data, const Vymer& vymer, bool oprava, int obdobiMzdy, int cu)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormMDF.ZapisM161");
    u.tabulkaChyby = QStringLiteral("M161");
    const QString klic = QString::number(vymer.cPracov);
    u.kliceChyby = [klic] { return klic; };
    u.zprava = Tx("Zápis výměru se nepovedl !");
    u.prace = [&](TTransakceKnihy& t) {
        // Checked before the delete, so a refused assessment costs no existing row.
        if (const QString chyba = Kontrola(vymer); !chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        // A copy is needed because castka takes a Vymer that is not const.
        Vymer v = vymer;
        // Removing the row of this employee and period first makes the insert a replacement and
        // keeps one assessment per period; on a first write it deletes nothing.
        db::Query d(t.rok, QStringLiteral("delete from M161\n where CPracov = :CPracov\n   and Obdobi = :Obdobi"));
        d.ParamByName(QStringLiteral("CPracov")).setInteger(v.cPracov);
        d.ParamByName(QStringLiteral("Obdobi")).setInteger(v.obdobi);
        d.ExecQuery();
        QStringList sloupce{QStringLiteral("CPracov"), QStringLiteral("Obdobi"), QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"),
                            QStringLiteral("Stred"), QStringLiteral("Anal"), QStringLiteral("TridaISP"), QStringLiteral("CisOsoby"),
                            QStringLiteral("DatVyst"), QStringLiteral("Poznamka2")};
        for (const char* c : kCastky) sloupce << QLatin1String(c);
        // One list serves as both column names and parameters: the ":" before %2 and the ",:"
        // separator give ":CPracov,:Obdobi" and so on.
        db::Query q(t.rok, QStringLiteral("insert into M161 (%1)\n  values (:%2)").arg(sloupce.join(QLatin1Char(',')), sloupce.join(QStringLiteral(",:"))));
        q.ParamByName(QStringLiteral("CPracov")).setInteger(v.cPracov);
        q.ParamByName(QStringLiteral("Obdobi")).setInteger(v.obdobi);
        q.ParamByName(QStringLiteral("Prijmeni")).setString(v.prijmeni);
        q.ParamByName(QStringLiteral("Jmeno")).setString(v.jmeno);
        q.ParamByName(QStringLiteral("Stred")).setString(v.stred);
        q.ParamByName(QStringLiteral("Anal")).setString(v.anal);
        q.ParamByName(QStringLiteral("TridaISP")).setString(v.tridaISP);
        q.ParamByName(QStringLiteral("CisOsoby")).setInteger(v.cisOsoby);
        q.ParamByName(QStringLiteral("DatVyst")).setDate(v.datVyst);
        q.ParamByName(QStringLiteral("Poznamka2")).setString(v.poznamka2);
        for (int i = 0; i < int(std::size(kCastky)); ++i) q.ParamByName(QLatin1String(kCastky[i])).setCurrency(*castka(v, i));
        q.ExecQuery();
        // M161 keeps the amounts as given; the rounded ones go to M020 and into the history line.
        const Currency t1 = Zaokrouhli(0, v.mesicni() ? v.mesTarif1 : v.hodTarif1);
        const Currency t2 = Zaokrouhli(0, v.mesicni() ? v.mesTarif2 : v.hodTarif2);
        // An assessment for another month leaves the employee's wage alone: with payroll month
        // 202404, one for 202405 is only stored in M161.
        const bool mzda = v.obdobi == obdobiMzdy;
        if (mzda) {
            // The classification decides whether MesMzda or HodSazba is set, and the other keeps
            // its value; Osobni1 takes the variable part in both cases.
            db::Query z(t.rok, v.mesicni() ? QStringLiteral("update M020 set\n  MesMzda = :Tarif1,\n  Osobni1 = :Tarif2\n where CPracov = :CPracov")
                                           : QStringLiteral("update M020 set\n  HodSazba = :Tarif1,\n  Osobni1 = :Tarif2\n where CPracov = :CPracov"));
            z.ParamByName(QStringLiteral("Tarif1")).setCurrency(t1);
            z.ParamByName(QStringLiteral("Tarif2")).setCurrency(t2);
            z.ParamByName(QStringLiteral("CPracov")).setInteger(v.cPracov);
            z.ExecQuery();
        }
        historie(t.rok, v.cPracov, obdobiMzdy, cu,
                 (oprava ? Tx("Oprava") : Tx("Zápis")) + Tx(" výměru na období ") + QString::number(v.obdobi) + Tx(" - základ: ") + cislo(t1) +
                     Tx(", osobní: ") + cislo(t2) + (mzda ? Tx(", aktualizace mzdy pracovníka") : QString()));
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("M161"), klic);
}

// Built like Zapis, with the same key for the error record, but it never touches M020.
TVysledekUkonu Smaz(db::Database& data, int cPracov, int obdobi, int obdobiMzdy, int cu)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormMDF.VymazM161");
    u.tabulkaChyby = QStringLiteral("M161");
    const QString klic = QString::number(cPracov);
    u.kliceChyby = [klic] { return klic; };
    u.zprava = Tx("Výmaz výměru se nepovedl !");
    u.prace = [&](TTransakceKnihy& t) {
        db::Query d(t.rok, QStringLiteral("delete\n  from M161\n where CPracov = :CPracov\n   and Obdobi = :Obdobi"));
        d.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
        d.ParamByName(QStringLiteral("Obdobi")).setInteger(obdobi);
        d.ExecQuery();
        // No row deleted means the assessment is already gone, for example removed at another
        // workstation. The throw comes before the history line, so no deletion is recorded that
        // did not happen.
        if (d.RowsAffected() == 0) throw TOdmitnutiUkonu(Tx("Výměr na období %1 již neexistuje !").arg(obdobi), false);
        historie(t.rok, cPracov, obdobiMzdy, cu, Tx("Výmaz výměru na období ") + QString::number(obdobi));
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("M161"), klic);
}

}   // namespace Vymery

/*
 * Stores documents as one header row in M027 plus line rows in a table picked by the document's
 * kind, and reads them back, lists them and deletes them. Reading and listing run at once in the
 * caller's transaction and fill a memory table. Writing and deleting only build a TUkonKnihy,
 * whose SQL runs later, when its prace is called with a transaction. In a write the checks come
 * first, then the header, then the lines, because the number settled with the header is stamped on
 * each line.
 */
#include "payroll/podani/dokladycssz.h"
#include "books/provadecukonu.h"
#include "platform/db/dberror.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace dokladycssz {

namespace {

QString tc(const char* s) { return QString::fromUtf8(s); }

// A period is year * 100 + month: 202412 passes, 202413 and 202400 fail on the month, and 189912
// fails on the year.
bool obdobiMesice(int obdobi) { return obdobi % 100 >= 1 && obdobi % 100 <= 12 && obdobi / 100 >= 1900; }

// A database error is left to propagate: the write of a new document catches it to try another
// number.
void zapisHlavu(db::Transaction& tr, const Doklad& d)
{
    db::Query q(tr, QStringLiteral("insert into M027 (DOKLAD, DRUH, OBDOBI1, OBDOBI2, DATUM1, DATUM2, DATZAPIS)\n"
                                   "  values (:DOKLAD, :DRUH, :OBDOBI1, :OBDOBI2, :DATUM1, :DATUM2, :DATZAPIS)"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInteger(d.doklad);
    q.ParamByName(QStringLiteral("DRUH")).setString(d.druh);
    q.ParamByName(QStringLiteral("OBDOBI1")).setInteger(d.obdobi1);
    q.ParamByName(QStringLiteral("OBDOBI2")).setInteger(d.obdobi2);
    // An invalid date is stored as null, and Nacti turns the null back into an invalid date.
    for (const auto& [p, v] : {std::pair{"DATUM1", d.datum1}, std::pair{"DATUM2", d.datum2}}) {
        if (v.isValid()) q.ParamByName(QLatin1String(p)).setDate(v);
        else q.ParamByName(QLatin1String(p)).setNull();
    }
    q.ParamByName(QStringLiteral("DATZAPIS")).setDateTime(d.datZapis);
    q.ExecQuery();
}

// Every line of the edit table into the kind's table, the key column the database's.
void zapisRadky(db::Transaction& tr, const Doklad& d, const MemTable& radky)
{
    const QString tab = TabulkaRadku(d.druh);
    // ID0 is named as a column to leave out, with a comma on both sides, so the insert carries no
    // value for the key.
    QString pole, parametry, vynechat = QStringLiteral(",ID0,");
    VratSeznamPoliTab(tr, tab, pole, parametry, vynechat);
    db::Query q(tr, QStringLiteral("insert into ") + tab + QStringLiteral(" (") + pole + QStringLiteral(")\n  values (") +
                        parametry + QLatin1Char(')'));
    // Walking the rows moves the cursor, which a const table does not allow. No copy is made: it
    // is the caller's own table that is walked and left on its first row.
    MemTable& t = const_cast<MemTable&>(radky);
    for (t.First(); !t.Eof(); t.Next()) {
        NastavParamDotazu(t, q);
        // Set after the row's own values so that the document's number and period win. The rows of
        // a new document were computed before its number existed.
        q.ParamByName(QStringLiteral("DOKLAD")).setInteger(d.doklad);
        if (d.druh != kDruhHOZ) q.ParamByName(QStringLiteral("OBDOBI")).setInteger(d.obdobi1);
        q.ExecQuery();
    }
    t.First();
}

} // namespace

QString DotazPracovniku() { return QStringLiteral("select CPracov,Prijmeni,Jmeno,DatNar from M020"); }

// Every kind other than the two tested, an empty one included, falls through to M026. The
// comparison is exact, so callers pass the kind trimmed.
QString TabulkaRadku(const QString& druh)
{
    if (druh == kDruhELDP) return QStringLiteral("M024");
    if (druh == kDruhHOZ) return QStringLiteral("M059");
    return QStringLiteral("M026");
}

// For 2024 the range is 20240001 to 20249999. With 20240007 as the highest number the result is
// 20240008; gaps left below the highest by deletions are not filled.
qint64 DalsiCislo(db::Transaction& tr, int rok)
{
    db::Query q(tr, QStringLiteral("select max(DOKLAD), count(*) from M027 where DOKLAD >= :OD and DOKLAD <= :DO"));
    q.ParamByName(QStringLiteral("OD")).setInteger(qint64(rok) * 10000 + 1);
    q.ParamByName(QStringLiteral("DO")).setInteger(qint64(rok) * 10000 + 9999);
    q.ExecQuery();
    // An aggregate query returns a row even when nothing matches, so the count, not Eof, tells an
    // empty year, where max is null.
    if (q.field(1).AsInteger() == 0) return qint64(rok) * 10000 + 1;
    const qint64 dalsi = q.field(0).AsInt64() + 1;
    // After 20249999 the sum would be 20250000, outside the year's range, so 0 reports that the
    // year is full.
    return dalsi > qint64(rok) * 10000 + 9999 ? 0 : dalsi;
}

// For 2024 and month 2 this gives the periods 202401 to 202402 and the dates 1 to 29 February: a
// month is added to the first day and one day taken off, which handles leap years. The number
// stays 0 until the write.
Doklad NovyDoklad(int rok, int mesic, const QDateTime& ted)
{
    Doklad d;
    d.obdobi1 = rok * 100 + 1;
    d.obdobi2 = rok * 100 + mesic;
    d.datum1 = QDate(rok, mesic, 1);
    d.datum2 = d.datum1.addMonths(1).addDays(-1);
    d.datZapis = ted;
    return d;
}

// The first failed test decides the message. Both periods are proved to be months before they are
// compared; equal periods or equal dates are accepted.
QString Odmitnuti(const Doklad& d)
{
    if (!obdobiMesice(d.obdobi1) || !obdobiMesice(d.obdobi2)) return tc("Chybně zadané období !");
    if (d.obdobi2 < d.obdobi1) return tc("Období do je před obdobím od !");
    if (!d.datum1.isValid() || !d.datum2.isValid()) return tc("Zadejte datum od-do !");
    if (d.datum2 < d.datum1) return tc("Datum do je před datem od !");
    return {};
}

bool Nacti(db::Transaction& tr, qint64 doklad, Doklad& d, MemTable& radky)
{
    db::Query q(tr, QStringLiteral("select * from M027 where DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
    q.ExecQuery();
    // Leaves before d and radky are touched, so the caller keeps what it had when the document is
    // not found.
    if (q.Eof()) return false;
    d = {};
    d.doklad = doklad;
    // Trimmed because TabulkaRadku compares exactly; trailing blanks would send an ELDP document
    // to the wrong line table.
    d.druh = q.FieldByName(QStringLiteral("DRUH")).AsString().trimmed();
    d.obdobi1 = q.FieldByName(QStringLiteral("OBDOBI1")).AsInteger();
    d.obdobi2 = q.FieldByName(QStringLiteral("OBDOBI2")).AsInteger();
    if (!q.FieldByName(QStringLiteral("DATUM1")).isNull()) d.datum1 = q.FieldByName(QStringLiteral("DATUM1")).AsDate();
    if (!q.FieldByName(QStringLiteral("DATUM2")).isNull()) d.datum2 = q.FieldByName(QStringLiteral("DATUM2")).AsDate();
    d.datZapis = q.FieldByName(QStringLiteral("DATZAPIS")).AsDateTime();
    q.Close();
    // Emptying removes the rows but keeps the columns, which the caller must have defined
    // beforehand for the kind's table.
    if (!radky.isActive()) radky.Open();
    radky.EmptyTable();
    db::Query r(tr, QStringLiteral("select * from ") + TabulkaRadku(d.druh) +
                        QStringLiteral(" where DOKLAD = :DOKLAD order by CPRACOV, ID0"));
    r.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
    for (r.ExecQuery(); !r.Eof(); r.Next()) {
        radky.Append();
        KopirujVetu(radky, r);
        radky.Post();
    }
    radky.First();
    return true;
}

// The left joins keep a line whose employee is not in M020; its personal columns are then null. An
// employee with several lines appears once for each.
void SeznamPracovniku(db::Transaction& tr, qint64 doklad, const QString& druh, bool podleJmena, MemTable& radky)
{
    db::Query q(tr, QStringLiteral("select B.CPracov, C.Prijmeni, C.Jmeno, (C.Prijmeni || ' ' || C.Jmeno) as JmenPrac,\n"
                                   "       C.DatNar, C.RodCis, C.DatNast, C.DatUkon, C.DrPracPom, C.ZdravPoj, C.Stred, C.Anal,\n"
                                   "       A.Druh, A.Datum1, A.Datum2, A.Obdobi1, A.Obdobi2, A.DatZapis\n"
                                   "  from ") +
                        TabulkaRadku(druh) +
                        QStringLiteral(" B left join M027 A on A.Doklad = B.Doklad\n"
                                       "       left join M020 C on C.CPracov = B.CPracov\n"
                                       " where B.Doklad = :Doklad\n") +
                        (podleJmena ? QStringLiteral(" order by C.Prijmeni, C.Jmeno, B.CPracov") : QStringLiteral(" order by B.CPracov, B.ID0")));
    q.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
    q.ExecQuery();
    // The columns come from the query here, so the table is closed, given the new definitions and
    // only then opened.
    radky.Close();
    KopirujFieldDefs(radky, q);
    radky.Open();
    for (; !q.Eof(); q.Next()) {
        radky.Append();
        KopirujVetu(radky, q);
        radky.Post();
    }
    radky.First();
}

QStringList ParametrySeznamu(const QString& sestava, const Doklad& d)
{
    // An invalid date becomes an empty text rather than being dropped, so the later parameters
    // keep their positions.
    const auto datum = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    QStringList p{sestava, tc("Seznam pracovníků hlášení ") + d.druh, datum(d.datZapis.date())};
    if (d.druh == kDruhELDP) p << QString::number(d.obdobi1) << QString::number(d.obdobi2);
    else p << datum(d.datum1) << datum(d.datum2);
    return p;
}

// Nothing is written here. The lambdas hold shared pointers, so the document, its lines and the
// number outlive the caller until the work runs.
TUkonKnihy UkonZapisu(std::shared_ptr<const Doklad> d, std::shared_ptr<const MemTable> radky, bool novy, int rok,
                      std::shared_ptr<qint64> zapsano)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM21.ZapisData");
    u.tabulkaChyby = QStringLiteral("M027");
    u.zprava = tc("Při zápisu ") + d->druh + tc(" došlo k chybě !");
    *zapsano = 0;
    // Evaluated when called, not now: it gives the number written once that is known, before that
    // the document's own.
    u.kliceChyby = [d, zapsano] { return QString::number(*zapsano > 0 ? *zapsano : d->doklad); };
    u.prace = [d, radky, novy, rok, zapsano](TTransakceKnihy& t) {
        if (const QString o = Odmitnuti(*d); !o.isEmpty()) throw TOdmitnutiUkonu(o, false);
        if (radky->IsEmpty()) throw TOdmitnutiUkonu(tc("Nebyl proveden výpočet - nejsou data pro zápis !"), false);
        // The shared document is const, so the number found goes into a copy, which both the
        // header and the lines use.
        Doklad h = *d;
        if (novy) {
            // the number another workstation wrote meanwhile is skipped: its
            // insert into the unique column fails alone and the next one is tried
            h.doklad = DalsiCislo(t.rok, rok);
            // Any database error moves on to the next number, so a failure with another cause
            // would repeat; the 21st failed insert passes its error on and ends the loop.
            for (int pokus = 0;; ++pokus) {
                // Tested at the top of each round, so a full year found by DalsiCislo and one
                // reached by counting up end in the same refusal.
                if (h.doklad <= 0) throw TOdmitnutiUkonu(tc("V roce %1 je již zapsáno 9999 dokladů !").arg(rok), false);
                try {
                    zapisHlavu(t.rok, h);
                    break;
                } catch (const db::DbError&) {
                    if (pokus >= 20) throw;
                    h.doklad = h.doklad % 10000 == 9999 ? 0 : h.doklad + 1;
                }
            }
        } else {
            // A correction keeps its number: the old header and lines are deleted and written
            // anew, so lines removed in the edit table disappear too.
            for (const QString& tab : {QStringLiteral("M027"), TabulkaRadku(h.druh)}) {
                db::Query q(t.rok, QStringLiteral("delete from ") + tab + QStringLiteral(" where DOKLAD = :DOKLAD"));
                q.ParamByName(QStringLiteral("DOKLAD")).setInteger(h.doklad);
                q.ExecQuery();
            }
            zapisHlavu(t.rok, h);
        }
        zapisRadky(t.rok, h, *radky);
        *zapsano = h.doklad;
    };
    return u;
}

TUkonKnihy UkonVymazu(qint64 doklad)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM21.TestZrusit");
    u.tabulkaChyby = QStringLiteral("M027");
    u.zmena = tc("Výmaz dokladu");
    u.popis = u.zmena + QLatin1Char(' ') + QString::number(doklad);
    u.klice = QString::number(doklad);
    u.zprava = tc("Při výmazu dokladu ") + QString::number(doklad) + tc(" došlo k chybě !");
    u.prace = [doklad](TTransakceKnihy& t) {
        // Only the number is known here, not the kind, so each line table is cleared; where the
        // document has no lines the delete affects no row.
        for (const char* tab : {"M024", "M026", "M027", "M059"}) {
            db::Query q(t.rok, QStringLiteral("delete from ") + QLatin1String(tab) + QStringLiteral(" where DOKLAD = :DOKLAD"));
            q.ParamByName(QStringLiteral("DOKLAD")).setInteger(doklad);
            q.ExecQuery();
        }
    };
    return u;
}

} // namespace dokladycssz

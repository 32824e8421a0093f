/*
 * Loads a tree with one query per parent node and stores it by deleting the rows of the tree and
 * inserting the whole list again. The table name goes into the SQL as text, so the routines that
 * build SQL for callers check it first. ZapisStrom hands ZapisUzly to the runner, and ZapisUzly
 * lets CislujPoradi settle the order numbers before the old rows go.
 */
#include "stock/sluzby/stromy.h"
#include <QHash>
#include <stdexcept>
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/records/fields.h"
#include "stock/sluzby/chyba.h"

namespace stock::stromy {

namespace {

QString P(const char* s) { return QString::fromUtf8(s); }

// A table name cannot be a bound parameter, so it is checked here and throws before any statement
// is put together.
void overTabulku(const QString& tab)
{
    if (!PlatnyNazevTabulky(tab)) throw std::invalid_argument("Chybný název tabulky uzlů stromu");
}

// Appends each node and then goes down into its children before the next sibling, which is what
// gives the list its tree order.
void nactiUroven(db::Query& q, int strom, int uroven, int uzelNad, QList<Uzel>& out, const QString& tab)
{
    QString sql = P("select UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI from ") + tab
                  + P(" where (UROVEN = :UROVEN) and (STROM = :STROM)");
    // The top level is found by its level alone, whatever parent number its rows hold.
    if (uroven > 0) sql += P(" and (UZELNAD = :UZELNAD)");
    sql += P(" order by PORADI, UZEL");
    // The level is read out whole and its query ends with the block, so no cursor stays open while
    // the recursion runs.
    QList<Uzel> uroven_;
    {
        db::Query u(q.transaction(), sql);
        u.ParamByName(P("UROVEN")).setInteger(uroven);
        u.ParamByName(P("STROM")).setInteger(strom);
        if (uroven > 0) u.ParamByName(P("UZELNAD")).setInteger(uzelNad);
        u.ExecQuery();
        for (; !u.Eof(); u.Next())
            uroven_.append({uroven, u.FieldByName(P("UZELNAD")).AsInteger(), u.FieldByName(P("UZEL")).AsInteger(),
                            u.FieldByName(P("NAZEVUZLU")).AsString(), u.FieldByName(P("PORADI")).AsInteger()});
    }
    for (const Uzel& x : uroven_) {
        out.append(x);
        // A node that names itself its parent would load without end.
        if (x.uzel == uzelNad && uroven > 0) continue;
        // Level 50 is the deepest one loaded: its nodes are appended, their children are not asked
        // for.
        if (uroven >= 50) continue;
        nactiUroven(q, strom, uroven + 1, x.uzel, out, tab);
    }
}

} // namespace

QList<Uzel> NactiUzly(db::Transaction& tr, const QString& tab, int strom)
{
    overTabulku(tab);
    db::Query q(tr);
    QList<Uzel> out;
    nactiUroven(q, strom, 0, 0, out, tab);
    return out;
}

int NoveCisloUzlu(db::Transaction& tr, const QString& tab)
{
    overTabulku(tab);
    // RDB$DATABASE has exactly one row, so the generator steps once. For table SC15 it is
    // SC15_ID2.
    db::Query q(tr, P("select gen_id(") + tab + P("_ID2, 1) as ID from RDB$DATABASE"));
    q.ExecQuery();
    return q.FieldByName(P("ID")).AsInteger();
}

// Stored nodes are matched by level and name, not by parent; of several with the same key the last
// one read gives the number. With 100 and 250 stored, the first new node gets 260 and the next
// 270; with nothing stored they get 110 and 120.
void CislujPoradi(QList<Uzel>& uzly, const QList<Uzel>& ulozene, int zPor)
{
    int citac = 100;
    QHash<QString, int> stare;
    if (zPor == 1) {
        for (const Uzel& u : ulozene) {
            stare.insert(QString::number(u.uroven) + QLatin1Char('|') + u.nazev.trimmed().toUpper(), u.poradi);
            citac = qMax(citac, u.poradi);
        }
    }
    for (Uzel& u : uzly) {
        const auto i = stare.constFind(QString::number(u.uroven) + QLatin1Char('|') + u.nazev.trimmed().toUpper());
        if (zPor == 1 && i != stare.constEnd()) u.poradi = *i;
        else u.poradi = citac += 10;
    }
}

// The list is taken by value because the numbering changes its nodes.
void ZapisUzly(TTransakceKnihy& t, const QString& tab, int strom, QList<Uzel> uzly, int zPor)
{
    overTabulku(tab);
    QList<Uzel> ulozene;
    // The old numbers must be read before the delete below, which removes their only source.
    if (zPor == 1) {
        db::Query q(t.rok, P("select UROVEN, NAZEVUZLU, PORADI from ") + tab + P(" where STROM = :STROM"));
        q.ParamByName(P("STROM")).setInteger(strom);
        q.ExecQuery();
        for (; !q.Eof(); q.Next())
            ulozene.append({q.FieldByName(P("UROVEN")).AsInteger(), 0, 0, q.FieldByName(P("NAZEVUZLU")).AsString(),
                            q.FieldByName(P("PORADI")).AsInteger()});
    }
    CislujPoradi(uzly, ulozene, zPor);
    db::Query d(t.rok, P("delete from ") + tab + P(" where STROM = :STROM"));
    d.ParamByName(P("STROM")).setInteger(strom);
    d.ExecQuery();
    db::Query i(t.rok, P("insert into ") + tab + P(" (STROM, UROVEN, UZELNAD, UZEL, NAZEVUZLU, PORADI)"
                                                  " values (:STROM, :UROVEN, :UZELNAD, :UZEL, :NAZEVUZLU, :PORADI)"));
    for (const Uzel& u : uzly) {
        i.ParamByName(P("STROM")).setInteger(strom);
        i.ParamByName(P("UROVEN")).setInteger(u.uroven);
        // A top node is written with parent 0 even when the list carries another number for it.
        i.ParamByName(P("UZELNAD")).setInteger(u.uroven > 0 ? u.uzelNad : 0);
        i.ParamByName(P("UZEL")).setInteger(u.uzel);
        i.ParamByName(P("NAZEVUZLU")).setString(u.nazev.left(40));
        i.ParamByName(P("PORADI")).setInteger(u.poradi);
        i.ExecQuery();
    }
}

TVysledekUkonu ZapisStrom(db::Database& data, const QString& tab, int strom, const QList<Uzel>& uzly, int zPor)
{
    TUkonKnihy u;
    // The lambda holds references to the arguments, so the work has to run before this function
    // returns.
    u.prace = [&](TTransakceKnihy& t) { ZapisUzly(t, tab, strom, uzly, zPor); };
    u.rutina = P("TFormS01.ZapisStrom");
    u.tabulkaChyby = tab;
    u.zprava = P("Při zápisu stromu došlo k chybě !");
    return ProvedUkonSluzby(data, u, tab, QString::number(strom));
}

} // namespace stock::stromy

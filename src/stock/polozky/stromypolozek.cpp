/*
 * Turns the values in the items' key columns into a tree of numbered nodes, and keeps the rows of
 * S053 that tie items to nodes. The Ukon functions do no work themselves: they fill a TUkonKnihy
 * with its texts and a lambda, and the database is touched when that lambda is run with a
 * transaction. A tree is built by walking the key columns level by level, each level narrowed by
 * the values above it. Rows of S053 that share item, tree and PORADI form one membership, with
 * PORADI 0 set apart for index items; adding, removing and converting all rely on that.
 */
#include "stock/polozky/stromypolozek.h"
#include <QSet>
#include <algorithm>
#include <optional>
#include "books/sloupce.h"
#include "platform/db/query.h"
#include "stock/karty/sluzbas12.h"
#include "stock/sluzby/stromy.h"

namespace stock::polozky {

namespace {

QString Pt(const char* s) { return QString::fromUtf8(s); }

// The key column of level `uroven`, checked to be a column of the items
// (its name goes into the statement, the values never do).
QString sloupecUrovne(const QStringList& klicV, int uroven, const QSet<QString>& sloupce)
{
    // A level past the end of the list reads as an empty string, so it is refused just like a
    // blank entry. The name is upper-cased before the lookup, so `sloupce` has to hold upper-case
    // names.
    const QString s = klicV.value(uroven).trimmed().toUpper();
    if (s.isEmpty()) throw TOdmitnutiUkonu(Pt("Není nastaven klíčový údaj pro úroveň ") + QString::number(uroven) + Pt(" stromu !"), false);
    if (!JeIdentifikator(s) || !sloupce.contains(s))
        throw TOdmitnutiUkonu(Pt("Klíčový údaj \"") + s + Pt("\" není údajem položek !"), false);
    return s;
}

// "upper(COL collate PXW_CSY) = :V0 and …" for the levels 0 … n-1 of `hodnoty`.
QString podminkaCesty(const QStringList& klicV, const QStringList& hodnoty, const QSet<QString>& sloupce, const QString& alias = {})
{
    // Two values over INFO1 and INFO2 give "(upper(INFO1 collate PXW_CSY) = :V0) and (upper(INFO2
    // collate PXW_CSY) = :V1)". No values give an empty text, so a caller must not put "where" in
    // front of it then.
    QStringList c;
    for (int i = 0; i < hodnoty.size(); ++i)
        c << Pt("(upper(") + alias + sloupecUrovne(klicV, i, sloupce) + Pt(" collate PXW_CSY) = :V") + QString::number(i) + Pt(")");
    return c.join(Pt(" and "));
}

// Fills the parameters V0, V1 … that podminkaCesty wrote, so both must get the same `hodnoty`. The
// values are upper-cased here because the statement compares them with upper() of the column. With
// no values it does nothing, which suits the top level.
void vazCestu(db::Query& q, const QStringList& hodnoty)
{
    for (int i = 0; i < hodnoty.size(); ++i) q.ParamByName(Pt("V") + QString::number(i)).setString(hodnoty[i].toUpper());
}

// The state of one tree build, shared by all levels of the recursion. It holds references only, so
// what it is given must outlive the call. The nodes land in `uzly` depth first, a parent ahead of
// its children.
struct Stavba {
    db::Transaction& tr;
    const QStringList& klicV;
    const QSet<QString>& sloupce;
    int posledni;
    QList<stromy::Uzel>& uzly;

    // Takes the next number from the generator. Firebird generators stand outside transactions, so
    // numbers drawn by a build that is rolled back are not returned.
    int noveCislo()
    {
        db::Query g(tr, Pt("select gen_id(SC15_ID2, 1) as ID from RDB$DATABASE"));
        g.ExecQuery();
        return g.FieldByName(Pt("ID")).AsInteger();
    }

    // Adds the nodes of level `u` below `uzelNad` and goes down from each of them. On entry
    // `hodnoty` must hold the values of levels 0 … u-1, since podminkaCesty numbers its columns by
    // position; it is the same again on return.
    void uroven(int u, int uzelNad, QStringList& hodnoty)
    {
        const QString sloupec = sloupecUrovne(klicV, u, sloupce);
        QString sql = Pt("select distinct ") + sloupec + Pt(" as HODNOTA from S010");
        if (u > 0) sql += Pt(" where ") + podminkaCesty(klicV, hodnoty, sloupce);
        sql += Pt(" order by 1");
        // The values are collected first and the query ends with its block, so no cursor stays
        // open while the recursion runs its own statements.
        QStringList nalezene;
        {
            db::Query q(tr, sql);
            vazCestu(q, hodnoty);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                const QString h = q.FieldByName(Pt("HODNOTA")).AsString().trimmed();
                // Trimming can make two distinct values equal, hence the second test for
                // duplicates. An item with a blank value gets no node here, and its deeper values
                // are not reached through this level either.
                if (!h.isEmpty() && !nalezene.contains(h)) nalezene << h;
            }
        }
        for (const QString& h : nalezene) {
            const int cislo = noveCislo();
            // Only the name stored in the node is cut to 40 characters; the full value goes into
            // `hodnoty`, so the deeper levels are still selected by what the column holds.
            // Top-level nodes have parent 0.
            uzly.append({u, u > 0 ? uzelNad : 0, cislo, h.left(40), 0});
            if (u < posledni) {
                hodnoty.append(h);
                uroven(u + 1, cislo, hodnoty);
                hodnoty.removeLast();
            }
        }
    }
};

} // namespace

// "INFO1, INFO2;;INFO3,," becomes INFO1, INFO2, an empty entry and INFO3. The position of an entry
// is its tree level, so a gap in the middle stays and only empty entries at the end are dropped.
// An empty text gives an empty list.
QStringList KlicoveUdaje(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char(';'));
    QStringList k = t.split(QLatin1Char(';'));
    for (QString& s : k) s = s.trimmed().left(40);
    while (k.size() > 10) k.removeLast();
    while (!k.isEmpty() && k.last().isEmpty()) k.removeLast();
    return k;
}

// The result 0 stands both for "only the first entry is set" and for "nothing is set", so a caller
// must test the first entry itself, as UkonVytvorStrom does. A gap is not noticed here: INFO1,
// empty, INFO3 gives 2, and sloupecUrovne then refuses level 1.
int PosledniKlic(const QStringList& klicV)
{
    for (int i = int(klicV.size()) - 1; i >= 0; --i)
        if (!klicV[i].trimmed().isEmpty()) return i;
    return 0;
}

QPair<QString, QString> KodyStromu(db::Transaction& tr, int strom)
{
    db::Query q(tr, Pt("select KODNAZ, KODCEN from SC14 where STROM = :STROM"));
    q.ParamByName(Pt("STROM")).setInteger(strom);
    q.ExecQuery();
    if (q.Eof()) return {};
    return {q.FieldByName(Pt("KODNAZ")).AsString().trimmed().left(2), q.FieldByName(Pt("KODCEN")).AsString().trimmed().left(3)};
}

// The lambda outlives this call, so it captures the list by value and the counter as a shared
// pointer. `pocet` may be null; it is set after the nodes are written, so a refused build leaves
// it as it was.
TUkonKnihy UkonVytvorStrom(int strom, const QStringList& klicV, std::shared_ptr<int> pocet)
{
    TUkonKnihy u;
    u.rutina = Pt("TFormS11.mnuTV1_2Click");
    u.tabulkaChyby = Pt("SC15");
    u.zmena = Pt("Vytvoření stromu podle nastavení");
    u.klice = QString::number(strom);
    u.zprava = Pt("Při zápisu stromu došlo k chybě !");
    u.prace = [strom, klicV, pocet](TTransakceKnihy& t) {
        // The node numbers of tree n start at n × 1000 + 1; from tree 10 on they would pass 9999.
        if (strom < 1 || strom > 9)
            throw TOdmitnutiUkonu(Pt("Strom číslo ") + QString::number(strom)
                                      + Pt(" nelze vytvořit podle nastavení !\rPodle nastavení lze vytvořit jen stromy číslo 1 až 9."),
                                  false);
        if (klicV.isEmpty() || klicV.value(0).trimmed().isEmpty())
            throw TOdmitnutiUkonu(Pt("Nejsou nastaveny klíčové údaje pro vyhledávání \rProveďte nastavení parametrů !\r"
                                    "Sklady - Nastavení parametrů - položky ..."),
                                  false);
        const QSet<QString> sloupce = SloupcePolozek(t.rok);
        const int posledni = PosledniKlic(klicV);
        // Checks all levels before the generator is moved, because a rollback would not move it
        // back. Without this a wrong deeper column would show up only once the recursion got to
        // that level, and not at all with no items.
        for (int i = 0; i <= posledni; ++i) sloupecUrovne(klicV, i, sloupce);
        {
            // A step of 0 reads the generator without changing it. The second statement moves it
            // by the difference to strom × 1000: for tree 3 and a present value of 5120 the step
            // is -2120, the generator stands at 3000 and the first node gets 3001.
            db::Query g(t.rok, Pt("select gen_id(SC15_ID2, 0) as ID from RDB$DATABASE"));
            g.ExecQuery();
            const qint64 ted = g.FieldByName(Pt("ID")).AsInt64();
            g.Close();
            // Numbers computed here, not outside values.
            db::Query n(t.rok, Pt("select gen_id(SC15_ID2, ") + QString::number(qint64(strom) * 1000 - ted)
                                   + Pt(") as ID from RDB$DATABASE"));
            n.ExecQuery();
        }
        QList<stromy::Uzel> uzly;
        QStringList hodnoty;
        Stavba{t.rok, klicV, sloupce, posledni, uzly}.uroven(0, 0, hodnoty);
        stromy::ZapisUzly(t, Pt("SC15"), strom, uzly, 1);
        if (pocet) *pocet = int(uzly.size());
    };
    return u;
}

TUkonKnihy UkonPridejKUzlu(PridaniKUzlu p)
{
    TUkonKnihy u;
    u.rutina = Pt("TFormS11.mnuF8A01Click");
    u.tabulkaChyby = Pt("S010");
    u.zmena = Pt("Přidání položek k uzlu stromu");
    // This runs before the work checks the path, so an empty path must be handled here too; last()
    // on an empty list is not allowed.
    u.klice = QString::number(p.strom) + Pt("++") + (p.cesta.isEmpty() ? QString() : QString::number(p.cesta.last().uzel));
    u.zprava = Pt("Chyba při zápisu uzlu do položek !");
    u.prace = [p](TTransakceKnihy& t) {
        if (p.cesta.isEmpty()) throw TOdmitnutiUkonu(Pt("Není vybrán uzel stromu !"), false);
        QStringList polozky = p.polozky;
        // Blank marks would match no item. Sorting sets the order in which the items are worked
        // through, and so the order of the questions in mode 3.
        polozky.removeAll(QString());
        std::sort(polozky.begin(), polozky.end());
        polozky.removeDuplicates();
        const int uzel = p.cesta.last().uzel;
        if (p.zpusob == 2) {
            // The key columns among Info1 … InfoA in their own order take the path's names, top level first.
            QSet<QString> klice;
            // Key columns outside the fixed list below are passed over without a message. If none
            // is left, the update sets UZELV alone.
            for (const QString& k : p.klicV) klice.insert(k.trimmed().toUpper());
            QStringList sloupce;
            for (const char* s : {"INFO1", "INFO2", "INFO3", "INFO4", "INFO5", "INFO6", "INFO7", "INFO8", "INFO9", "INFOA"})
                if (klice.contains(Pt(s))) sloupce << Pt(s);
            QString sql = Pt("update S010 set UZELV = :UZELV");
            for (int i = 0; i < sloupce.size(); ++i) sql += Pt(", ") + sloupce[i] + Pt(" = :H") + QString::number(i);
            sql += Pt(" where CISLO = :CISLO");
            db::Query q(t.rok, sql);
            for (const QString& c : polozky) {
                q.ParamByName(Pt("UZELV")).setInteger(uzel);
                // Columns beyond the depth of the path get an empty string, which clears an older,
                // deeper classification. With keys INFO2 and INFO5 and a path of one node named
                // "A", INFO2 becomes "A" and INFO5 is emptied.
                for (int i = 0; i < sloupce.size(); ++i)
                    q.ParamByName(Pt("H") + QString::number(i)).setString(i < p.cesta.size() ? p.cesta[i].nazev : QString());
                q.ParamByName(Pt("CISLO")).setString(c);
                q.ExecQuery();
            }
            return;
        }
        if (p.zpusob != 3) throw TOdmitnutiUkonu(Pt("Položky se k uzlu přidávají jen ve způsobu vyhledávání 2 nebo 3 !"), false);
        // The node of unclassified items: the highest top-level "NEZA", unless the path runs through it.
        int neza = 0;
        {
            db::Query q(t.rok, Pt("select max(UZEL) as UZEL from SC15 where STROM = :STROM and UROVEN = 0"
                                 " and upper(NAZEVUZLU) = 'NEZA'"));
            q.ParamByName(Pt("STROM")).setInteger(p.strom);
            q.ExecQuery();
            // From here on 0 means that there is no such node to look after, and the test of first
            // memberships is skipped for all items.
            neza = q.FieldByName(Pt("UZEL")).AsInteger();
            for (const UzelStromu& c : p.cesta)
                if (c.uzel == neza) neza = 0;
        }
        QStringList uzlyCesty;
        for (const UzelStromu& c : p.cesta) uzlyCesty << QString::number(c.uzel);   // integers of the tree
        // Rows of the path's own nodes go first, so adding an item to the same path again does not
        // double them. The list in brackets cannot be empty, because an empty path was refused at
        // the start.
        db::Query smazCestu(t.rok, Pt("delete from S053 where CISLO = :CISLO and STROM = :STROM and UZEL in (")
                                       + uzlyCesty.join(QLatin1Char(',')) + Pt(")"));
        db::Query vNeza(t.rok, Pt("select count(*) as POCET from S053 where CISLO = :CISLO and STROM = :STROM and UZEL = :UZEL"
                                 " and PORADI = 1"));
        db::Query smazPoradi(t.rok, Pt("delete from S053 where CISLO = :CISLO and STROM = :STROM and PORADI between :OD and :DO"));
        db::Query nejvyssi(t.rok, Pt("select count(*) as POCET, max(PORADI) as PORADI from S053 where CISLO = :CISLO and STROM = :STROM"));
        db::Query vloz(t.rok, Pt("insert into S053 (CISLO, STROM, UZEL, UROVEN, PORADI) values (:CISLO, :STROM, :UZEL, :UROVEN, :PORADI)"));
        // Holds the answer "for all" once it has been given; while unset, the next item in
        // question is asked about again. It lives for one run of the work.
        std::optional<bool> vsem;
        for (const QString& c : polozky) {
            smazCestu.ParamByName(Pt("CISLO")).setString(c);
            smazCestu.ParamByName(Pt("STROM")).setInteger(p.strom);
            smazCestu.ExecQuery();
            if (neza > 0) {
                vNeza.ParamByName(Pt("CISLO")).setString(c);
                vNeza.ParamByName(Pt("STROM")).setInteger(p.strom);
                vNeza.ParamByName(Pt("UZEL")).setInteger(neza);
                vNeza.ExecQuery();
                const bool je = vNeza.FieldByName(Pt("POCET")).AsInteger() > 0;
                vNeza.Close();
                if (je) {
                    // Deletes by order number and not by node, so the whole first membership goes,
                    // with any rows it has on other nodes.
                    smazPoradi.ParamByName(Pt("CISLO")).setString(c);
                    smazPoradi.ParamByName(Pt("STROM")).setInteger(p.strom);
                    smazPoradi.ParamByName(Pt("OD")).setInteger(1);
                    smazPoradi.ParamByName(Pt("DO")).setInteger(1);
                    smazPoradi.ExecQuery();
                }
            }
            nejvyssi.ParamByName(Pt("CISLO")).setString(c);
            nejvyssi.ParamByName(Pt("STROM")).setInteger(p.strom);
            nejvyssi.ExecQuery();
            // Index rows have order 0 and count here as well: an item with only such a row gets 0
            // + 1 = 1, the same as an item with none. Orders 0, 1 and 2 give 3.
            const int poradi = nejvyssi.FieldByName(Pt("POCET")).AsInteger() == 0 ? 1 : nejvyssi.FieldByName(Pt("PORADI")).AsInteger() + 1;
            nejvyssi.Close();
            // A number above 1 means that a real membership is left after the deletions above. An
            // item that is only an index item therefore raises no question.
            if (poradi > 1) {
                bool zrusit = false;
                if (vsem) {
                    zrusit = *vsem;
                } else if (p.zeptej) {
                    // The question is asked inside the running work, so its transaction stays open
                    // until the callback answers. Ano and Ne hold for this item alone and leave
                    // `vsem` unset.
                    switch (p.zeptej(Pt("Položka ") + c + Pt(" již je zařazena v jiném uzlu !\rZrušit původní zařazení položky ?"))) {
                    case Odpoved::Ano: zrusit = true; break;
                    case Odpoved::Ne: break;
                    case Odpoved::AnoVsem: zrusit = true; vsem = true; break;
                    case Odpoved::NeVsem: vsem = false; break;
                    }
                }
                if (zrusit) {
                    smazPoradi.ParamByName(Pt("CISLO")).setString(c);
                    smazPoradi.ParamByName(Pt("STROM")).setInteger(p.strom);
                    // Starting at 1 spares the index rows with order 0. `poradi` is not computed
                    // again: if orders 1 and 2 are deleted here, the new membership still gets 3.
                    smazPoradi.ParamByName(Pt("OD")).setInteger(1);
                    smazPoradi.ParamByName(Pt("DO")).setInteger(9999);
                    smazPoradi.ExecQuery();
                }
            }
            // All nodes of the path get the same PORADI. This is what lets UkonOdeberZUzlu find
            // the whole membership from any one of its nodes.
            for (const UzelStromu& u : p.cesta) {
                vloz.ParamByName(Pt("CISLO")).setString(c);
                vloz.ParamByName(Pt("STROM")).setInteger(p.strom);
                vloz.ParamByName(Pt("UZEL")).setInteger(u.uzel);
                vloz.ParamByName(Pt("UROVEN")).setInteger(u.uroven);
                vloz.ParamByName(Pt("PORADI")).setInteger(poradi);
                vloz.ExecQuery();
            }
        }
    };
    return u;
}

// Looks up the order number the item has at the node, then deletes the item's rows with that
// number across the tree, so the nodes above go along with the chosen one.
TUkonKnihy UkonOdeberZUzlu(int strom, int uzel, const QStringList& polozky)
{
    TUkonKnihy u;
    u.rutina = Pt("TFormS11.mnuF8A02Click");
    u.tabulkaChyby = Pt("S010");
    u.zmena = Pt("Odebrání položek z uzlu stromu");
    u.klice = QString::number(strom) + Pt("++") + QString::number(uzel);
    u.zprava = Pt("Chyba při odebrání položek z uzlu !");
    u.prace = [strom, uzel, polozky](TTransakceKnihy& t) {
        db::Query q(t.rok, Pt("select PORADI from S053 where CISLO = :CISLO and STROM = :STROM and UZEL = :UZEL"));
        db::Query d(t.rok, Pt("delete from S053 where CISLO = :CISLO and STROM = :STROM and PORADI = :PORADI"));
        for (const QString& c : polozky) {
            q.ParamByName(Pt("CISLO")).setString(c);
            q.ParamByName(Pt("STROM")).setInteger(strom);
            q.ParamByName(Pt("UZEL")).setInteger(uzel);
            q.ExecQuery();
            // A flag of its own is needed, because 0 is a valid order number (an index item) and
            // cannot stand for "not found". The number is read before the query is closed. Items
            // not in the node are skipped.
            const bool je = !q.Eof();
            const int poradi = je ? q.FieldByName(Pt("PORADI")).AsInteger() : 0;
            q.Close();
            if (!je) continue;
            d.ParamByName(Pt("CISLO")).setString(c);
            d.ParamByName(Pt("STROM")).setInteger(strom);
            d.ParamByName(Pt("PORADI")).setInteger(poradi);
            d.ExecQuery();
        }
    };
    return u;
}

TUkonKnihy UkonIndexPolozky(int strom, int uzel, int uroven, const QString& cislo)
{
    TUkonKnihy u;
    u.rutina = Pt("TFormS11.mnuF8A03Click");
    u.tabulkaChyby = Pt("S010");
    u.zmena = Pt("Index položka uzlu stromu");
    u.klice = cislo;
    u.zprava = Pt("Chyba při nastavení index položky uzlu !");
    u.prace = [strom, uzel, uroven, cislo](TTransakceKnihy& t) {
        // Clears the item's row at this node first, so that the index row replaces a membership
        // row instead of standing beside it. Rows of the same membership at other nodes stay.
        db::Query d(t.rok, Pt("delete from S053 where CISLO = :CISLO and STROM = :STROM and UZEL = :UZEL"));
        d.ParamByName(Pt("CISLO")).setString(cislo);
        d.ParamByName(Pt("STROM")).setInteger(strom);
        d.ParamByName(Pt("UZEL")).setInteger(uzel);
        d.ExecQuery();
        db::Query i(t.rok, Pt("insert into S053 (CISLO, STROM, UZEL, UROVEN, PORADI) values (:CISLO, :STROM, :UZEL, :UROVEN, 0)"));
        i.ParamByName(Pt("CISLO")).setString(cislo);
        i.ParamByName(Pt("STROM")).setInteger(strom);
        i.ParamByName(Pt("UZEL")).setInteger(uzel);
        i.ParamByName(Pt("UROVEN")).setInteger(uroven);
        i.ExecQuery();
    };
    return u;
}

TUkonKnihy UkonPrevodNaClenstvi(int strom, const QStringList& klicV, const QList<QList<UzelStromu>>& uzly,
                               std::shared_ptr<int> pocet)
{
    TUkonKnihy u;
    u.rutina = Pt("TFormS11.mnuTV1_23Click");
    u.tabulkaChyby = Pt("S010");
    u.zmena = Pt("Převod stromu pro způsob 3");
    u.klice = QString::number(strom);
    u.zprava = Pt("Převod uložení položek ve stromu se nepovedl zapsat !");
    u.prace = [strom, klicV, uzly, pocet](TTransakceKnihy& t) {
        const QSet<QString> sloupce = SloupcePolozek(t.rok);
        // Takes all rows of the tree, index rows with order 0 included.
        db::Query d(t.rok, Pt("delete from S053 where STROM = :STROM"));
        d.ParamByName(Pt("STROM")).setInteger(strom);
        d.ExecQuery();
        db::Query v(t.rok, Pt("insert into S053 (CISLO, STROM, UZEL, UROVEN, PORADI) values (:CISLO, :STROM, :UZEL, :UROVEN, 1)"));
        int n = 0;
        for (const QList<UzelStromu>& cesta : uzly) {
            // An empty path would leave the statement below with nothing after "where".
            if (cesta.isEmpty()) continue;
            QStringList hodnoty;
            for (const UzelStromu& c : cesta) hodnoty << c.nazev;
            // The item numbers are read to the end before the inserts start, so the select is
            // finished by then.
            QStringList cisla;
            {
                db::Query q(t.rok, Pt("select CISLO from S010 where ") + podminkaCesty(klicV, hodnoty, sloupce));
                vazCestu(q, hodnoty);
                for (q.ExecQuery(); !q.Eof(); q.Next()) cisla << q.FieldByName(Pt("CISLO")).AsString();
            }
            for (const QString& c : cisla) {
                v.ParamByName(Pt("CISLO")).setString(c);
                v.ParamByName(Pt("STROM")).setInteger(strom);
                // Only the last node of the path is written, as the nodes above have paths of
                // their own in `uzly`. With the paths A and A/B, an item matching both gets one
                // row for each node, both with order 1, which together make one membership.
                v.ParamByName(Pt("UZEL")).setInteger(cesta.last().uzel);
                v.ParamByName(Pt("UROVEN")).setInteger(cesta.last().uroven);
                v.ExecQuery();
                // Counts the rows written, not the items: an item placed on three levels adds 3.
                ++n;
            }
        }
        if (pocet) *pocet = n;
    };
    return u;
}

} // namespace stock::polozky

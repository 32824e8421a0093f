/*
 * Loads a definition table as rows of text and writes back those that were added or changed. A
 * loaded list holds each row twice, in radky for editing and in puvodni as it was read, and
 * zmeneno and Zapis compare the two by position, so their indexes must stay aligned. An empty
 * entry in puvodni, or none, marks a new row; KopiePracoviste relies on this to turn loaded rows
 * into inserts. The table names all have to be in dotazyHD3. SqlSkript works from the list alone,
 * without the database.
 */
#include "admin/sluzbahd3.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {

// Columns of other types, decimals and dates included, are treated as text when written.
bool celociselny(db::Query::Type t)
{
    using T = db::Query::Type;
    return t == T::SmallInt || t == T::Integer || t == T::BigInt;
}

// The condition and order of each list; its parameters are the selection's.
struct DotazSeznamu {
    const char* tabulka;
    // Empty for a list that is read whole. A new parameter name used here must also be filled in
    // parametryHD3.
    const char* podminka;
    const char* poradi;
};
constexpr DotazSeznamu dotazyHD3[] = {
    {"HCQ1", "", "PORADI"},
    {"HCD1", "(TABULKA = :KNIHA) and (CISLOPC = :PC)", "TABULKA, PORADI"},
    {"HCQ2", "(TABULKA = :KNIHA)", "TABULKA, PORADI"},
    {"HCD2", "(TABULKA = :KNIHA) and (TABULKA2 = :TAB2) and (VARIANTA = :VAR) and (CISLOPC = :PC)",
     "TABULKA, TABULKA2, VARIANTA, PORADI"},
    {"HCF3", "(TABULKA = :KNIHA)", "TABULKA, PORADI"},
    {"HCF4", "(TABULKA = :KNIHA)", "TABULKA, PORADI"},
    {"HCF5", "(TABULKA = :KNIHA)", "TABULKA, PORADI"},
    {"HCF6", "(TABULKA = :KNIHA)", "TABULKA, PORADI"},
};

// The match is exact, including case, and an unknown name throws instead of returning a default.
// The reference points into the constant array and stays valid.
const DotazSeznamu& dotazHD3(const QString& tabulka)
{
    for (const DotazSeznamu& d : dotazyHD3)
        if (tabulka == QLatin1String(d.tabulka)) return d;
    throw std::invalid_argument("no definition list " + tabulka.toStdString());
}

// Each condition uses only some of the parameters, so each is looked for first: HCQ1 has none,
// HCF3 only KNIHA, HCD2 all four.
void parametryHD3(db::Query& q, const TVyberDefinic& v)
{
    if (q.hasParam(QStringLiteral("KNIHA"))) q.ParamByName(QStringLiteral("KNIHA")).setString(v.kniha);
    if (q.hasParam(QStringLiteral("PC"))) q.ParamByName(QStringLiteral("PC")).setInteger(v.cisloPC);
    if (q.hasParam(QStringLiteral("TAB2"))) q.ParamByName(QStringLiteral("TAB2")).setString(v.tabulka2);
    if (q.hasParam(QStringLiteral("VAR"))) q.ParamByName(QStringLiteral("VAR")).setString(v.varianta);
}

TSeznamDefinic nactiHD3(db::Database& sys, const QString& tabulka, const TVyberDefinic& v)
{
    // Looked up first, so an unknown table throws before a transaction is opened.
    const DotazSeznamu& d = dotazHD3(tabulka);
    QString sql = QStringLiteral("select * from ") + QLatin1String(d.tabulka);
    if (*d.podminka) sql += QStringLiteral(" where ") + QLatin1String(d.podminka);
    sql += QStringLiteral(" order by ") + QLatin1String(d.poradi);
    db::Transaction tr(sys, db::Transaction::ReadOnly);
    db::Query q(tr, sql);
    parametryHD3(q, v);
    q.ExecQuery();
    TSeznamDefinic s;
    s.tabulka = tabulka;
    for (int i = 0; i < q.fieldCount(); ++i) {
        // The columns come from the result itself, so sloupce, cisla and the cells of every row
        // share one index. Upper case is needed because Zapis and the key columns are matched by
        // upper-case names.
        s.sloupce << q.fieldName(i).trimmed().toUpper();
        s.cisla << celociselny(q.fieldType(i));
    }
    for (; !q.Eof(); q.Next()) {
        QVariantList r;
        // A null stays an invalid QVariant, apart from an empty text; Zapis and SqlSkript write
        // the two differently.
        for (int i = 0; i < q.fieldCount(); ++i)
            r << (q.field(i).isNull() ? QVariant() : QVariant(q.field(i).AsString()));
        s.radky << r;
        s.puvodni << r;
    }
    return s;
}

} // namespace

bool TSeznamDefinic::zmeneno() const
{
    // The same tests decide in Zapis which rows are written, so both have to follow one rule.
    for (int i = 0; i < radky.size(); ++i)
        if (i >= puvodni.size() || puvodni[i].isEmpty() || puvodni[i] != radky[i]) return true;
    return false;
}

const QStringList& TSluzbaDefinic::Tabulky()
{
    // Each name here needs its entry in dotazyHD3, otherwise Nacti throws for it.
    static const QStringList t{"HCQ1", "HCD1", "HCQ2", "HCD2", "HCF3", "HCF4", "HCF5", "HCF6"};
    return t;
}

QStringList TSluzbaDefinic::Klic(const QString& tabulka)
{
    // Several books may share one order number: a book is its table's name and its order.
    if (tabulka == QLatin1String("HCQ1")) return {QStringLiteral("TABULKA"), QStringLiteral("PORADI")};
    // These lists are kept for each workstation, and a copy repeats the book and order of its
    // source, so only ID tells the rows apart.
    if (tabulka == QLatin1String("HCD1") || tabulka == QLatin1String("HCD2")) return {QStringLiteral("ID")};
    return {QStringLiteral("TABULKA"), QStringLiteral("PORADI")};
}

TSeznamDefinic TSluzbaDefinic::Nacti(const QString& tabulka, const TVyberDefinic& v) const
{
    return nactiHD3(sys_, tabulka, v);
}

// Takes the rows of workstation 0 as the pattern and only prepares the copy; nothing is stored
// until the list goes to Zapis. For workstation 5 a row with ID 17 and CISLOPC 0 comes back with a
// null ID and CISLOPC "5".
TSeznamDefinic TSluzbaDefinic::KopiePracoviste(const QString& tabulka, const TVyberDefinic& v) const
{
    TVyberDefinic nula = v;
    nula.cisloPC = 0;
    TSeznamDefinic s = nactiHD3(sys_, tabulka, nula);
    const int id = s.sloupec(QStringLiteral("ID")), pc = s.sloupec(QStringLiteral("CISLOPC"));
    for (QVariantList& r : s.radky) {
        if (id >= 0) r[id] = QVariant();   // the table's trigger numbers the copy
        if (pc >= 0) r[pc] = QString::number(v.cisloPC);
    }
    // Clearing the originals marks every row as new, so Zapis inserts them and leaves the pattern
    // rows alone.
    for (QVariantList& p : s.puvodni) p.clear();
    return s;
}

TVysledekUkonu TSluzbaDefinic::Zapis(const TSeznamDefinic& s, bool spravce) const
{
    db::Transaction tr(sys_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy u;
    // The change log lives in the firm databases: the runner records only a failure.
    u.rutina = QStringLiteral("TFormHD3.btnZapsatClick");
    u.zprava = QStringLiteral("Nepodařilo se zapsat změny !");
    u.tabulkaChyby = QStringLiteral(" ");
    u.prace = [&](TTransakceKnihy& t) {
        if (!spravce) throw TOdmitnutiUkonu(QStringLiteral("Definice knih může měnit jen správce !"), false);
        // Called only for its exception: the table's name is joined into the SQL text below as it
        // stands.
        dotazHD3(s.tabulka);   // only the editor's own tables
        const QStringList klic = Klic(s.tabulka);
        // Binds one cell by its column's kind. In a whole-number column a blank text becomes null,
        // " 12 " becomes 12, and "1.5" refuses the work with the row number counted from 1. In a
        // text column an empty text stays empty and is not turned into null.
        const auto nastav = [&](db::Param& p, int c, const QVariant& v, int radek) {
            const QString text = v.toString();
            if (v.isNull() || (s.cisla[c] && text.trimmed().isEmpty())) {
                p.setNull();
                return;
            }
            if (s.cisla[c]) {
                bool ok = false;
                const qlonglong n = text.trimmed().toLongLong(&ok);
                if (!ok)
                    throw TOdmitnutiUkonu(QStringLiteral("Řádek ") + QString::number(radek + 1) + QStringLiteral(": údaj ")
                                              + s.sloupce[c] + QStringLiteral(" \"") + text.trimmed().left(40)
                                              + QStringLiteral("\" není celé číslo !"),
                                          false);
                p.setInteger(n);
            } else {
                p.setString(text);
            }
        };
        for (int i = 0; i < s.radky.size(); ++i) {
            const QVariantList& r = s.radky[i];
            const bool nova = i >= s.puvodni.size() || s.puvodni[i].isEmpty();
            // An unchanged row is not sent at all, so its key is not checked either.
            if (!nova && s.puvodni[i] == r) continue;
            QStringList sloupce, hodnoty;
            QList<int> pouzite;
            for (int c = 0; c < s.sloupce.size(); ++c) {
                // A null ID is left out of the insert so that the table can number the row itself;
                // an ID that is filled in is written as given.
                if (nova && s.sloupce[c] == QLatin1String("ID") && r[c].isNull()) continue;
                pouzite << c;
            }
            QString sql;
            if (nova) {
                for (int c : pouzite) {
                    sloupce << s.sloupce[c];
                    // The parameter bears the column's index, not its place in the statement, so a
                    // column left out does not shift the others.
                    hodnoty << QStringLiteral(":P") + QString::number(c);
                }
                sql = QStringLiteral("insert into ") + s.tabulka + QStringLiteral(" (") + sloupce.join(QLatin1Char(','))
                      + QStringLiteral(") values (") + hodnoty.join(QLatin1Char(',')) + QLatin1Char(')');
            } else {
                QStringList nastaveni, podminky;
                for (int c : pouzite) nastaveni << s.sloupce[c] + QStringLiteral(" = :P") + QString::number(c);
                // The key is looked up by its original values, which lets a key column itself be
                // edited. When an order changes from 3 to 5, the :P parameter of PORADI holds 5
                // and its :K parameter holds 3. A null key needs "is null", because a comparison
                // with null matches no row; it then has no :K parameter, and the binding below
                // skips it.
                for (const QString& k : klic) {
                    const int c = s.sloupec(k);
                    podminky << (s.puvodni[i][c].isNull() ? QStringLiteral("(") + k + QStringLiteral(" is null)")
                                                           : QStringLiteral("(") + k + QStringLiteral(" = :K") + QString::number(c)
                                                                 + QLatin1Char(')'));
                }
                sql = QStringLiteral("update ") + s.tabulka + QStringLiteral(" set ") + nastaveni.join(QStringLiteral(", "))
                      + QStringLiteral(" where ") + podminky.join(QStringLiteral(" and "));
            }
            db::Query q(t.rok, sql);
            for (int c : pouzite) nastav(q.ParamByName(QStringLiteral("P") + QString::number(c)), c, r[c], i);
            if (!nova)
                for (const QString& k : klic) {
                    const int c = s.sloupec(k);
                    if (!s.puvodni[i][c].isNull()) nastav(q.ParamByName(QStringLiteral("K") + QString::number(c)), c, s.puvodni[i][c], i);
                }
            q.ExecQuery();
            // No row matches when the key has been deleted or changed since the list was loaded.
            // The exception leaves the loop, so no further row is sent.
            if (!nova && q.RowsAffected() == 0)
                throw TOdmitnutiUkonu(QStringLiteral("Řádek ") + QString::number(i + 1) + QStringLiteral(" tabulky ") + s.tabulka
                                      + QStringLiteral(" již v seznamu není !"));
            // A row its key does not tell apart from others would change them all.
            if (!nova && q.RowsAffected() > 1)
                throw TOdmitnutiUkonu(QStringLiteral("Řádek ") + QString::number(i + 1) + QStringLiteral(" tabulky ") + s.tabulka
                                      + QStringLiteral(" nelze jednoznačně určit - změna nebyla zapsána !"));
        }
    };
    return provadec.Proved(u, s.tabulka);
}

// Writes the rows as they stand in radky, edits not yet stored included, one statement for each
// row.
QStringList TSluzbaDefinic::SqlSkript(const TSeznamDefinic& s)
{
    QStringList l;
    const QString hlava = QStringLiteral("INSERT INTO ") + s.tabulka + QStringLiteral(" (") + s.sloupce.join(QLatin1Char(','))
                          + QStringLiteral(") VALUES (");
    for (const QVariantList& r : s.radky) {
        QStringList h;
        for (const QVariant& v : r) {
            if (v.isNull()) h << QStringLiteral("NULL");
            else {
                // Whole numbers are quoted too and left for the server to convert. A quote inside
                // a text is doubled: d'or becomes 'd''or'.
                QString t = v.toString();
                t.replace(QLatin1Char('\''), QStringLiteral("''"));
                h << QLatin1Char('\'') + t + QLatin1Char('\'');
            }
        }
        l << hlava + h.join(QLatin1Char(',')) + QStringLiteral(");");
    }
    return l;
}

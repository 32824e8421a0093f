// The maintenance's definitions and the reading and correcting of the rows
// of the tables it lists.
#include <QRegularExpression>
#include "admin/udrzbadb.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {

QString txtDotazy(const char* t) { return QString::fromUtf8(t); }

// Splits a comma list of columns and drops the blank parts: " id1, ,text " gives ID1 and TEXT.
// Upper case matters, since Nacti and Zapis compare these names with column names letter by
// letter.
QStringList rozdelKlice(const QString& s)
{
    QStringList k;
    for (const QString& c : s.split(u',', Qt::SkipEmptyParts))
        if (!c.trimmed().isEmpty()) k << c.trimmed().toUpper();
    return k;
}

// A table or column name as the catalogue spells it: letters, digits, "_" and "$".
bool jeJmeno(const QString& s)
{
    // One letter and up to 62 more characters, 63 in all. Zapis puts the table name into its
    // statement without quotes, so a name of another shape has to be stopped here.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(s).hasMatch();
}

// Runs one select over the maintenance definitions and calls `radek` for each row, with the query
// standing on that row. Without a `sys` database the callback is not called at all, so the methods
// below return empty lists instead of failing. The callback must not move the query, because the
// loop here does that.
template <class F>
void ctiDefinice(db::Database* sys, const QString& sql, const QVariantMap& hodnoty, F radek)
{
    if (!sys) return;
    db::Transaction t(*sys, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(t);
    db::Query q(t, sql);
    for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it) q.ParamByName(it.key()).setValue(it.value());
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) radek(q);
    q.Close();
}

} // namespace

QStringList TSluzbaUdrzby::Skupiny() const
{
    QStringList s;
    ctiDefinice(sys_, QStringLiteral("select TEXT1 from HCU1 order by ID1"), {},
                [&](db::Query& q) { s << q.field(0).AsString().trimmed(); });
    return s;
}

QList<TTabulkaUdrzby> TSluzbaUdrzby::Tabulky(int skupina, bool jednoducheUcetnictvi) const
{
    QList<TTabulkaUdrzby> s;
    // A group number that has no rows gives an empty list.
    ctiDefinice(sys_, QStringLiteral("select TABULKA, KLICE, TEXT2 from HCU2 where ID1 = :ID1 order by ID2"),
                {{QStringLiteral("ID1"), skupina}}, [&](db::Query& q) {
                    const QString t = q.field(0).AsString().trimmed().toUpper();
                    // One of two tables is left out according to the bookkeeping: with
                    // `jednoducheUcetnictvi` true H052 is skipped and H042 stays, with false it is
                    // the other way round. The name is already trimmed and in upper case, which
                    // the comparison relies on.
                    if (t == QLatin1String(jednoducheUcetnictvi ? "H052" : "H042")) return;
                    s.append({t, rozdelKlice(q.field(1).AsString()), q.field(2).AsString().trimmed()});
                });
    return s;
}

QList<TTabulkaUdrzby> TSluzbaUdrzby::Souvisejici(const QString& tabulka) const
{
    QList<TTabulkaUdrzby> s;
    ctiDefinice(sys_, QStringLiteral("select TABULKA2, TEXT2 from HCU3 where TABULKA = :T order by TABULKA2"),
                {{QStringLiteral("T"), tabulka.trimmed().toUpper()}}, [&](db::Query& q) {
                    const QString t = q.field(0).AsString().trimmed().toUpper();
                    // Klice opens its own transaction and query on `sys` for each row while the
                    // outer query is still being read. A related table missing from HCU2 gets no
                    // keys and can only be looked at.
                    s.append({t, Klice(t), q.field(1).AsString().trimmed()});
                });
    return s;
}

QStringList TSluzbaUdrzby::Vazby(const QString& tabulka, const QString& tabulka2) const
{
    QStringList k;
    // At most the first three columns of the list are kept. A pair of tables without a definition
    // gives an empty list, and Dotaz then writes no condition.
    ctiDefinice(sys_, QStringLiteral("select KLICE21 from HCU3 where TABULKA = :T and TABULKA2 = :T2"),
                {{QStringLiteral("T"), tabulka.trimmed().toUpper()}, {QStringLiteral("T2"), tabulka2.trimmed().toUpper()}},
                [&](db::Query& q) { k = rozdelKlice(q.field(0).AsString()).mid(0, 3); });
    return k;
}

QStringList TSluzbaUdrzby::Klice(const QString& tabulka) const
{
    QStringList k;
    // One row is enough even when the table is listed in more than one group. With no row `k`
    // stays empty, which the callers take as read only.
    ctiDefinice(sys_, QStringLiteral("select first 1 KLICE from HCU2 where TABULKA = :T"),
                {{QStringLiteral("T"), tabulka.trimmed().toUpper()}},
                [&](db::Query& q) { k = rozdelKlice(q.field(0).AsString()); });
    return k;
}

QStringList TSluzbaUdrzby::Sloupce(const QString& tabulka) const
{
    db::Transaction t(data_, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(t);
    db::Query q(t, QStringLiteral("select RDB$FIELD_NAME from RDB$RELATION_FIELDS\n"
                                  " where RDB$RELATION_NAME = :T order by RDB$FIELD_POSITION"));
    // The catalogue is searched by the upper-case name, so a table created under a quoted
    // lower-case name is not found and the result is empty.
    q.ParamByName(QStringLiteral("T")).setString(tabulka.trimmed().toUpper());
    q.ExecQuery();
    QStringList s;
    for (; !q.Eof(); q.Next()) s << q.field(0).AsString().trimmed();
    q.Close();
    return s;
}

// Builds the text that Nacti can run. Each link column is also the name of its parameter, so the
// values for Nacti are keyed by column: table T, columns A and B and link C give "select A,B",
// "from T" and "where C = :C" on three lines. No columns means "*". The names go in as they come,
// without quotes.
QString TSluzbaUdrzby::Dotaz(const QString& tabulka, const QStringList& sloupce, const QStringList& vazby)
{
    QString s = QStringLiteral("select ") + (sloupce.isEmpty() ? QStringLiteral("*") : sloupce.join(u',')) +
                QStringLiteral("\n  from ") + tabulka;
    for (int i = 0; i < vazby.size(); ++i)
        s += (i == 0 ? QStringLiteral("\n where ") : QStringLiteral("\n   and ")) + vazby[i] + QStringLiteral(" = :") + vazby[i];
    return s;
}

QString TSluzbaUdrzby::TabulkaDotazu(const QString& sql)
{
    const int od = sql.indexOf(QStringLiteral("from "), 0, Qt::CaseInsensitive);
    if (od < 0) return {};
    static const QRegularExpression slovo(QStringLiteral("^\\s*([^\\s;,()]+)"));
    // The search goes on after the five characters of "from ". "select * from t1 where" gives T1
    // and "from a, b" gives A, as the word ends at a comma. A bracket right after "from " matches
    // nothing, so a query over a subselect has no table and its rows are read only.
    const auto m = slovo.match(sql.mid(od + 5));
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

TDataUdrzby TSluzbaUdrzby::Nacti(const QString& sql, const QVariantMap& hodnoty) const
{
    const QString text = sql.trimmed();
    // White space must follow the word select, so a text starting with "with" is refused. A
    // semicolon is refused anywhere, even at the end or inside a quoted text.
    static const QRegularExpression select(QStringLiteral("^select\\s"), QRegularExpression::CaseInsensitiveOption);
    // one select: the typed text only reads, and the transaction cannot write either
    if (!select.match(text).hasMatch() || text.contains(u';'))
        throw TChybaKnihy(txtDotazy("Dotaz smí být jen jeden příkaz select !"), text);
    TDataUdrzby d;
    d.tabulka = TabulkaDotazu(text);
    // Failures of preparing, binding and reading all come out as one TChybaKnihy, with the
    // database's own message as its detail. The refusal above is thrown outside this block and so
    // keeps its own text.
    try {
        db::Transaction t(data_, db::Transaction::ReadOnly);
        db::TransactionGuard cteni(t);
        db::Query q(t, text);
        // Values without a matching parameter are passed over, so the caller may hand over more
        // than the query uses.
        for (auto it = hodnoty.cbegin(); it != hodnoty.cend(); ++it)
            if (q.hasParam(it.key())) q.ParamByName(it.key()).setValue(it.value());
        q.ExecQuery();
        for (int i = 0; i < q.fieldCount(); ++i) d.sloupce << q.fieldName(i).trimmed().toUpper();
        for (; !q.Eof(); q.Next()) {
            QVariantList r;
            // A null becomes an invalid QVariant, which keeps it apart from an empty text or a
            // zero.
            for (int i = 0; i < q.fieldCount(); ++i) r << (q.field(i).isNull() ? QVariant() : q.field(i).AsVariant());
            d.radky << r;
        }
        q.Close();
    } catch (const std::exception& e) {
        throw TChybaKnihy(txtDotazy("Nepodařilo se otevřít tabulku !"), QString::fromUtf8(e.what()));
    }
    // corrected only by all its keys among the columns read, and as the table itself
    const QStringList klice = jeJmeno(d.tabulka) ? Klice(d.tabulka) : QStringList();
    // One missing key makes the whole result read only: with keys A and B and the columns A and C
    // read, `d.klice` stays empty. A where clause on A alone could hit several rows.
    bool vse = !klice.isEmpty();
    for (const QString& k : klice) vse = vse && d.sloupce.contains(k);
    if (vse) d.klice = klice;
    return d;
}

TVysledekUkonu TSluzbaUdrzby::Zapis(const TDataUdrzby& data, const QList<TOpravaUdrzby>& opravy) const
{
    db::Transaction tr(data_);
    TProvadecUkonu provadec(tr);
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormH14.btnUlozClick");
    ukon.zmena = txtDotazy("Oprava v údržbě databáze");
    ukon.popis = data.tabulka;
    ukon.zprava = txtDotazy("Nepodařilo se zapsat změny !");
    ukon.kliceChyby = [&data] { return data.tabulka; };
    // The checks run inside the work, so a refusal leaves as an exception through the same path as
    // a database error. Corrections are taken in order, and a refusal at the third comes after the
    // updates of the first two have run in this transaction.
    ukon.prace = [&](TTransakceKnihy& t) {
        if (!data.zapisovatelne() || !jeJmeno(data.tabulka))
            throw TOdmitnutiUkonu(txtDotazy("Tabulku %1 lze jen prohlížet !").arg(data.tabulka), false);
        // The column names become part of the statement text, so they are compared with the
        // table's real columns as the catalogue has them now. The comparison is case sensitive.
        const QStringList sloupce = Sloupce(data.tabulka);
        for (const TOpravaUdrzby& o : opravy) {
            QStringList nastav, kde;
            for (auto it = o.zmeny.cbegin(); it != o.zmeny.cend(); ++it) {
                if (data.klice.contains(it.key()))
                    throw TOdmitnutiUkonu(txtDotazy("Klíčový údaj %1 nelze opravit !").arg(it.key()), false);
                if (!sloupce.contains(it.key()))
                    throw TOdmitnutiUkonu(txtDotazy("Tabulka %1 nemá údaj %2 !").arg(data.tabulka, it.key()), false);
                // The prefixes keep new values and key values apart. Key ID = 5 with TEXT changed
                // gives "set TEXT = :N_TEXT where ID = :K_ID".
                nastav << it.key() + QStringLiteral(" = :N_") + it.key();
            }
            // Without a changed column the set clause would be empty and the statement invalid.
            if (nastav.isEmpty()) continue;
            for (const QString& k : data.klice) kde << k + QStringLiteral(" = :K_") + k;
            db::Query q(t.rok, QStringLiteral("update %1\n   set %2\n where %3")
                                   .arg(data.tabulka, nastav.join(QStringLiteral(", ")), kde.join(QStringLiteral(" and "))));
            for (auto it = o.zmeny.cbegin(); it != o.zmeny.cend(); ++it)
                q.ParamByName(QStringLiteral("N_") + it.key()).setValue(it.value());
            for (const QString& k : data.klice) q.ParamByName(QStringLiteral("K_") + k).setValue(o.klic.value(k));
            q.ExecQuery();
            // The keys must hit exactly one row. None means that the row was deleted or its key
            // changed since it was read, and more than one is refused as well.
            if (q.RowsAffected() != 1)
                throw TOdmitnutiUkonu(txtDotazy("Řádek tabulky %1 mezitím zmizel - změny nebyly zapsány !").arg(data.tabulka));
        }
    };
    return provadec.Proved(ukon, data.tabulka, data.tabulka);
}

// Writing the code list's changes: the columns that identify a row, and the
// deletes, updates and inserts of an edit in the window's transaction.
#include "books/formhc0.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"

// Tries three sources and takes the first that yields a column: the primary key in its declared
// order, then ID, then the sort keys. The result can still be empty, a case zapisZmeny checks for
// itself.
QStringList TFormHC0::najdiKlicZapisu() const
{
    QStringList klic;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::Query q(tr, QStringLiteral("select s.RDB$FIELD_NAME from RDB$RELATION_CONSTRAINTS c"
                                   " join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME"
                                   " where c.RDB$RELATION_NAME = :TABULKA and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                                   " order by s.RDB$FIELD_POSITION"));
    // Firebird keeps unquoted names in upper case in its system tables, so a name in lower case
    // would match no row.
    q.ParamByName(QStringLiteral("TABULKA")).setString(Tabulka.toUpper());
    q.ExecQuery();
    // System names can come padded with blanks; untrimmed they would not equal the field names
    // used elsewhere.
    for (; !q.Eof(); q.Next()) klic << q.field(0).AsString().trimmed().toUpper();
    if (!klic.isEmpty()) return klic;
    // Lists numbered by a generator, whose sort keys may repeat.
    if (CteSePodleId(Tabulka)) return {QStringLiteral("ID")};
    return klicePole();
}

// Deletes, then updates by each row's key as loaded, then inserts, all in `tr`.
void TFormHC0::zapisZmeny(db::Transaction& tr)
{
    const QStringList& klice = klicZapisu_;
    // Same fields in the same order as the value lists AfterPost stores in zmenene_, without
    // kPoleId. Value n belongs to column n and parameter :Pn, so both loops must skip alike.
    QStringList sloupce;
    for (int i = 0; i < DatCis.fieldCount(); ++i)
        if (DatCis.fieldDef(i).name != kPoleId) sloupce << DatCis.fieldDef(i).name;
    QStringList podminka;
    // A key of KOD and ROK gives "KOD = :K0 and ROK = :K1".
    for (int k = 0; k < klice.size(); ++k) podminka << klice[k] + QStringLiteral(" = :K") + QString::number(k);
    const QString kde = QStringLiteral(" where ") + podminka.join(QStringLiteral(" and "));
    // The row's internal id is its index in puvodniKlice_, whose values must follow the column
    // order of klicZapisu_.
    auto vazKlic = [&](db::Query& q, int id) {
        const QVariantList& k = puvodniKlice_.at(size_t(id));
        for (int i = 0; i < k.size(); ++i) q.ParamByName(QStringLiteral("K") + QString::number(i)).setValue(k[i]);
    };
    auto vazHodnoty = [&](db::Query& q, const QVariantList& h) {
        for (int i = 0; i < h.size(); ++i) q.ParamByName(QStringLiteral("P") + QString::number(i)).setValue(h[i]);
    };
    // Without a key only inserts can be written, as the condition would be empty. zmenene_ also
    // holds the new rows: 3 changed with 2 new means one update, so the write is refused.
    if (klice.isEmpty() && (!smazane_.empty() || zmenene_.size() > nove_.size()))
        throw db::DbError(QStringLiteral("Číselník ") + Tabulka + QStringLiteral(" nemá klíč"), -104);
    // Deletes go first so that a changed or new row can take over the key value of a deleted one.
    for (int id : smazane_) {
        db::Query q(tr, QStringLiteral("delete from ") + Tabulka + kde);
        vazKlic(q, id);
        q.ExecQuery();
    }
    QStringList prirazeni, parametry;
    for (int i = 0; i < sloupce.size(); ++i) {
        prirazeni << sloupce[i] + QStringLiteral(" = :P") + QString::number(i);
        parametry << QStringLiteral(":P") + QString::number(i);
    }
    // The key columns are among those set, so the row is found by its loaded key: KOD changed from
    // A to B runs as KOD = B where KOD = A.
    for (const auto& [id, hodnoty] : zmenene_) {
        if (nove_.count(id)) continue;
        db::Query q(tr, QStringLiteral("update ") + Tabulka + QStringLiteral(" set ") + prirazeni.join(u',') + kde);
        vazKlic(q, id);
        vazHodnoty(q, hodnoty);
        q.ExecQuery();
    }
    // Nothing is committed here; an exception from any statement leaves the outcome to the owner
    // of the transaction.
    for (const auto& [id, hodnoty] : zmenene_) {
        if (!nove_.count(id)) continue;
        db::Query q(tr, QStringLiteral("insert into ") + Tabulka + QStringLiteral(" (") + sloupce.join(u',')
                            + QStringLiteral(") values (") + parametry.join(u',') + QStringLiteral(")"));
        vazHodnoty(q, hodnoty);
        q.ExecQuery();
    }
}


/*
 * Rebuilds the indexes of the firm database one by one and reports the progress through a
 * callback. The list of names is read whole in a read-only transaction that ends before the first
 * index is altered. Each index then goes through two transactions of its own, and the first
 * failing step ends the run.
 */
#include "admin/udrzbadb.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/startup/formh02.h"

namespace {

// Quotes keep the exact spelling and case of a name, and a quote inside it is doubled: a"b becomes
// "a""b".
QString txtUdrzba(const char* t) { return QString::fromUtf8(t); }

// A name from the catalogue as the statement takes it.
QString jmenoIndexu(const QString& n) { return u'"' + QString(n).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

} // namespace

QStringList TSluzbaUdrzby::IndexyKReindexu() const
{
    db::Transaction t(data_, db::Transaction::ReadOnly);
    db::TransactionGuard cteni(t);
    // an index of a primary, unique or foreign key cannot be switched off
    db::Query q(t, QStringLiteral("select i.RDB$INDEX_NAME\n  from RDB$INDICES i\n"
                                  " where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0\n"
                                  "   and i.RDB$RELATION_NAME not starting with 'RDB$'\n"
                                  "   and not exists (select 1 from RDB$RELATION_CONSTRAINTS c\n"
                                  "                    where c.RDB$INDEX_NAME = i.RDB$INDEX_NAME)\n"
                                  " order by i.RDB$INDEX_NAME"));
    // A null system flag counts as 0 here, so such an index is taken too. Inactive indexes are not
    // filtered out, which lets a later run switch on one that was left off.
    q.ExecQuery();
    QStringList s;
    for (; !q.Eof(); q.Next()) s << q.field(0).AsString().trimmed();
    q.Close();
    return s;
}

TVysledekUkonu TSluzbaUdrzby::Reindex(const std::function<void(const QString&)>& protokol) const
{
    // The right is checked before the first call of the callback, so a refused run leaves no line
    // in the protocol.
    if (!TFormH02::JeSpravce()) {
        TVysledekUkonu v;
        v.stav = TVysledekUkonu::Stav::Odmitnuto;
        v.zprava = txtUdrzba("Přeindexování databáze smí provést jen správce !");
        return v;
    }
    const QString cara(78, u'-');
    protokol(cara);
    TVysledekUkonu v;
    for (const QString& index : IndexyKReindexu()) {
        protokol(index);
        // off and on, each committed: the second step builds the index anew
        for (const char* stav : {"inactive", "active"}) {
            db::Transaction tr(data_);
            TProvadecUkonu provadec(tr);
            TUkonKnihy ukon;
            ukon.rutina = QStringLiteral("TFormH14.Reindex");
            ukon.tabulkaChyby = QStringLiteral("RDB$INDICES");
            ukon.kliceChyby = [index] { return index; };
            ukon.zmena = txtUdrzba("Přeindexování");
            ukon.popis = index;
            ukon.zprava = txtUdrzba("Index %1 se nepodařilo přestavět !").arg(index);
            ukon.prace = [&](TTransakceKnihy& t) {
                db::Query q(t.rok, QStringLiteral("alter index %1 %2").arg(jmenoIndexu(index), QLatin1String(stav)));
                q.ExecQuery();
            };
            // If the switching on fails, the index stays off, because the switching off was a
            // separate transaction. The message is then the last line of the protocol and the
            // closing dashes are not written.
            v = provadec.Proved(ukon, QStringLiteral("RDB$INDICES"), index);
            if (!v) {
                protokol(v.zprava);
                return v;
            }
        }
    }
    protokol(cara);
    return v;
}

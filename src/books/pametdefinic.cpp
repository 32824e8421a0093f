#include "books/pametdefinic.h"
#include <QHash>
#include <QMutex>
#include <atomic>
#include <optional>
#include "books/sdilenecteni.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

namespace {

// What one attachment's definition reads left.
struct KeptRead {
    qint64 changes = -1;   // the change count read before the rows were
    std::shared_ptr<const RadkyDefinice> rows;
};
struct KeptDatabase {
    const db::Database* database = nullptr;
    unsigned generation = 0;
    qint64 connection = -1;   // the engine's number of the attachment
    bool withoutCount = false;   // the database has no change count: nothing is kept
    QHash<QString, KeptRead> reads;
};

// A book reads a few dozen statements; far more texts mean something builds
// them from values, and then nothing is kept beyond this many.
constexpr int kMostReads = 2000;

QMutex g_lock;
QHash<QString, KeptDatabase> g_databases;   // by the database's path
std::atomic<quint64> g_fromMemory{0}, g_fromDatabase{0};

const QString kCountSql = QStringLiteral(
    "select (select count(*) from ZMENYDEFINIC), current_connection from RDB$DATABASE");

// The record of `db`'s attachment, a fresh one when the attachment is another
// than the one whose reads are kept. Called under the lock.
KeptDatabase& keptFor(const db::Database& db)
{
    KeptDatabase& k = g_databases[db.path()];
    if (k.database != &db || k.generation != db.generation()) {
        k = KeptDatabase{};
        k.database = &db;
        k.generation = db.generation();
    }
    return k;
}

// The change count and the attachment's number as `t` sees them now; a
// count of -1 when the database keeps none.
ZnackaDefinic readCount(db::Transaction& t)
{
    ZnackaDefinic z;
    try {
        db::Query q(t, kCountSql);
        q.ExecQuery();
        z.zmen = q.field(0).AsInt64();
        z.spojeni = q.field(1).AsInt64();
        q.Close();
    } catch (const db::DbError&) {
        z.zmen = -1;
    }
    return z;
}

bool numeric(db::Query::Type t)
{
    using T = db::Query::Type;
    return t == T::SmallInt || t == T::Integer || t == T::BigInt || t == T::Numeric || t == T::Float
           || t == T::Double || t == T::Boolean;
}

QString keyOf(const QString& sql, const std::vector<std::pair<QString, QVariant>>& parametry)
{
    // Made at every read, a kept one too: in one piece, without the
    // temporaries of joining the parts one by one.
    qsizetype delka = sql.size();
    for (const auto& [nazev, hodnota] : parametry) delka += nazev.size() + 32;
    QString k;
    k.reserve(delka);
    k.append(sql);
    for (const auto& [nazev, hodnota] : parametry) {
        k.append(QChar(0x1F)).append(nazev).append(QChar(0x1E));
        const int typ = hodnota.typeId();
        k.append(QString::number(typ)).append(QChar(0x1E));
        if (!hodnota.isNull()) k.append(hodnota.toString());
    }
    return k;
}

}   // namespace

int RadkyDefinice::sloupec(const QString& nazev) const
{
    for (size_t i = 0; i < nazvy_.size(); ++i)
        if (nazvy_[i].compare(nazev, Qt::CaseInsensitive) == 0) return int(i);
    throw db::DbError(QStringLiteral("Field %1 not found").arg(nazev), -206, 0, sql_);
}

std::shared_ptr<const RadkyDefinice> CtiDefinice(db::Database& db, const QString& sql,
                                                 const std::vector<std::pair<QString, QVariant>>& parametry)
{
    std::optional<db::Transaction> vlastni;
    db::Transaction& t = SdileneCteni::pro(db, vlastni);
    const QString key = keyOf(sql, parametry);

    // The count comes first: what is read after it is at least as new.
    bool withoutCount = false;
    {
        QMutexLocker l(&g_lock);
        withoutCount = keptFor(db).withoutCount;
    }
    ZnackaDefinic znacka;
    if (!withoutCount) {
        std::optional<ZnackaDefinic>* sdilena = SdileneCteni::znacka(db);
        if (sdilena && *sdilena) {
            znacka = **sdilena;
        } else {
            znacka = readCount(t);
            if (sdilena) *sdilena = znacka;
        }
        QMutexLocker l(&g_lock);
        KeptDatabase& k = keptFor(db);
        if (znacka.zmen < 0) {
            k.withoutCount = true;
        } else {
            if (k.connection != znacka.spojeni) {
                k.reads.clear();
                k.connection = znacka.spojeni;
            }
            const auto it = k.reads.constFind(key);
            if (it != k.reads.cend() && it->changes == znacka.zmen) {
                ++g_fromMemory;
                return it->rows;
            }
        }
    }

    auto r = std::make_shared<RadkyDefinice>();
    r->sql_ = sql;
    db::Query q(t, sql);
    for (const auto& [nazev, hodnota] : parametry) q.ParamByName(nazev).setValue(hodnota);
    q.ExecQuery();
    const int n = q.fieldCount();
    std::vector<bool> cisla(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        r->nazvy_.push_back(q.fieldName(i));
        cisla[size_t(i)] = numeric(q.fieldType(i));
    }
    for (; !q.Eof(); q.Next())
        for (int i = 0; i < n; ++i) {
            const db::Field f = q.field(i);
            RadkyDefinice::Bunka b;
            b.text = f.AsString();
            if (cisla[size_t(i)]) b.cislo = f.AsInteger();
            r->bunky_.push_back(std::move(b));
        }
    q.Close();
    ++g_fromDatabase;

    if (znacka.zmen >= 0) {
        QMutexLocker l(&g_lock);
        KeptDatabase& k = keptFor(db);
        if (k.connection == znacka.spojeni) {
            if (k.reads.size() >= kMostReads) k.reads.clear();
            k.reads.insert(key, KeptRead{znacka.zmen, r});
        }
    }
    return r;
}

StatistikaDefinic StatistikaPametiDefinic()
{
    return {g_fromMemory.load(), g_fromDatabase.load()};
}

#pragma once
// Private to the database layer: what a query keeps of Firebird's statement
// (handles, the described columns, the message buffers) and the small helpers
// shared by the files that prepare and run it (query.cpp), bind its parameters
// (params.cpp), decode its fields (fields.cpp) and move its blobs (blobs.cpp).
#include <QHash>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "platform/db/fbapi.h"
#include "platform/db/query.h"
#include <ibase.h>

namespace db {

namespace detail {

// One parameter or column as the server describes it.
struct Column {
    QString name;
    unsigned type = 0;      // SQL_* without the nullable bit
    unsigned offset = 0, nullOffset = 0, length = 0;
    int scale = 0, subType = 0;
    unsigned charSet = 0;
};

constexpr int64_t pow10i(int n)
{
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Rescales an integer of scale `from` (negative = decimals) to scale `to`,
// rounding half away from zero when decimals are dropped.
inline int64_t rescale(int64_t v, int from, int to)
{
    if (from == to) return v;
    if (to < from) return v * pow10i(from - to);
    int64_t p = pow10i(to - from);
    int64_t q = v / p, r = v % p;
    if (2 * std::llabs(r) >= p) q += v < 0 ? -1 : 1;
    return q;
}

inline QDate parseDateText(const QString& s)
{
    QString t = s.trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid()) d = QDateTime::fromString(t, QStringLiteral("d.M.yyyy h:mm:ss")).date();
    return d;
}

// Firebird counts days from 17 November 1858 (Julian day 2400001) in the
// proleptic Gregorian calendar, as QDate counts Julian days. Over the years
// 1..9999, all the engine stores, plain arithmetic gives the very day IUtil's
// encodeDate and decodeDate give, without a call per value; anything outside
// goes through IUtil as before.
inline constexpr qint64 kIscDateEpoch = 2400001;
inline constexpr ISC_DATE kIscFirstDate = -678575;   // 1 January 1
inline constexpr ISC_DATE kIscLastDate = 2973483;    // 31 December 9999

// Remembers, for each parameter or column, the spelling a caller last used to
// find it, and expects the one after the last found next: the usual loop asks
// for the same names in the same order each row, and then each lookup is one
// string comparison instead of upper-casing and hashing the name.
struct NameMemo {
    std::vector<QString> asked;
    size_t next = 0;

    void reset(size_t n)
    {
        asked.assign(n, QString());
        next = 0;
    }
    int hit(const QString& name)
    {
        if (next >= asked.size() || name.isEmpty()) return -1;
        const QString& a = asked[next];
        // The same literal each time shares its characters: no need to compare them.
        if (a.size() != name.size() || (a.constData() != name.constData() && a != name)) return -1;
        const int i = int(next);
        advance(i);
        return i;
    }
    void remember(const QString& name, int i)
    {
        asked[size_t(i)] = name;
        advance(i);
    }
    void advance(int i) { next = size_t(i) + 1 == asked.size() ? 0 : size_t(i) + 1; }
};

// Writes a blob and puts its id where `id` points; text goes in as UTF-8 and
// the server turns it into the column's character set.
void putBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, ISC_QUAD* id, const QByteArray& data,
             bool text, unsigned charSet);
// Reads a whole blob.
QByteArray getBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, ISC_QUAD id);

} // namespace detail

struct Query::Impl {
    using Column = detail::Column;

    fb::Status st;                        // one status object for every call of this query
    Firebird::IStatement* stmt = nullptr;
    Firebird::IResultSet* rs = nullptr;
    Firebird::IMessageMetadata* inMeta = nullptr;
    Firebird::IMessageMetadata* outMeta = nullptr;
    unsigned generation = 0;
    unsigned stmtType = 0;
    QByteArray text;
    QStringList posNames;                 // parameter name of each '?'
    std::vector<int> posParam;            // index into params for each '?'
    std::vector<Param> params;            // one per distinct name
    QHash<QString, int> paramIndex;
    std::vector<Column> in, out;
    QHash<QString, int> outIndex;
    std::vector<unsigned char> inBuf, outBuf;
    bool parsed = false;
    detail::NameMemo paramMemo, fieldMemo;
    // The last execution's count of rows is still to be asked of the statement,
    // prepared in the attachment of that generation.
    bool countPending = false;
    unsigned countGeneration = 0;

    void releaseHandles();
    static std::vector<Column> describe(Firebird::IMessageMetadata* meta, fb::Status& st);
    // Converts each parameter's value to the type the server describes for its
    // place and writes it into the input message; blobs are written in `tr`.
    // `sql` names the statement in the errors.
    void bindParams(Transaction& tr, const QString& sql);
};

} // namespace db

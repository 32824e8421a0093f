#pragma once
// Private to the database layer: what a query keeps of Firebird's statement
// (handles, the described columns, the message buffers) and the small helpers
// shared by the files that prepare and run it (query.cpp), bind its parameters
// (params.cpp), decode its fields (fields.cpp) and move its blobs (blobs.cpp).
#include <QHash>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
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
    // Made on the first name remembered: a query mostly reads its columns
    // by their places, and a statement filled by places asks no names.
    std::vector<QString> asked;
    size_t count = 0;
    size_t next = 0;

    void reset(size_t n)
    {
        asked.clear();
        count = n;
        next = 0;
    }
    // The one expected next, if it is this name; the expectation stays.
    int peek(const QString& name) const
    {
        if (next >= asked.size() || name.isEmpty()) return -1;
        const QString& a = asked[next];
        // The same literal each time shares its characters: no need to compare them.
        if (a.size() != name.size() || (a.constData() != name.constData() && a != name)) return -1;
        return int(next);
    }
    int hit(const QString& name)
    {
        const int i = peek(name);
        if (i >= 0) advance(i);
        return i;
    }
    void remember(const QString& name, int i)
    {
        if (asked.empty()) asked.resize(count);
        asked[size_t(i)] = name;
        advance(i);
    }
    void advance(int i) { next = size_t(i) + 1 == count ? 0 : size_t(i) + 1; }
};

// Writes a blob and puts its id where `id` points; text goes in as UTF-8 and
// the server turns it into the column's character set.
void putBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, ISC_QUAD* id, const QByteArray& data,
             bool text, unsigned charSet);
// Reads a whole blob.
QByteArray getBlob(Firebird::IAttachment* att, Firebird::ITransaction* tra, ISC_QUAD id);

// What setSql derives from a text: the text the server gets, the name of each
// '?' and each name's place among the distinct parameters. The same text gives
// the same shape, so it is worked out once per text in the process and shared
// (see shapeOf): the queries written again for every document skip the scan.
struct SqlShape {
    QByteArray text;
    size_t textHash = 0;                  // of `text`, as the statement cache files it
    bool executeBlock = false;            // the text begins "EXECUTE" (a block or a procedure)
    QStringList names;                    // parameter name of each '?'
    std::vector<int> posParam;            // index of the distinct name of each '?'
    QHash<QString, int> paramIndex;       // distinct name -> its index
    // The parameters that stand for the server's "now" (index, clockParamKind),
    // set from the program's clock at every run.
    std::vector<std::pair<int, int>> clockParams;

    // The places of the parameters of a list of names (Query::paramPlaces),
    // by the list they were worked out for: the same list (held here, so it
    // is never another list at the same address) gives the same places.
    using Names = std::vector<std::pair<QString, int>>;
    struct Places {
        std::shared_ptr<const Names> names;
        std::shared_ptr<const std::vector<int>> places;
    };
    mutable std::mutex placesMx;
    mutable std::vector<Places> places;
};
std::shared_ptr<const SqlShape> shapeOf(const QString& sql);

// A statement as the server prepared it, with what a query needs to know of
// it; owned by one query while it runs, otherwise idle in its attachment's cache.
struct Prepared {
    Firebird::IStatement* stmt = nullptr;
    Firebird::IMessageMetadata* inMeta = nullptr;
    Firebird::IMessageMetadata* outMeta = nullptr;
    unsigned stmtType = 0;
    std::vector<Column> in, out;
    QHash<QString, int> outIndex;
    unsigned inLength = 0, outLength = 0;
    // The message buffers go with the statement: the next query of the text
    // writes every parameter before each run and reads rows only once fetched.
    std::vector<unsigned char> inBuf, outBuf;

    Prepared() = default;
    Prepared(Prepared&& o) noexcept { *this = std::move(o); }
    Prepared& operator=(Prepared&& o) noexcept
    {
        stmt = std::exchange(o.stmt, nullptr);
        inMeta = std::exchange(o.inMeta, nullptr);
        outMeta = std::exchange(o.outMeta, nullptr);
        stmtType = o.stmtType;
        in = std::move(o.in);
        out = std::move(o.out);
        outIndex = std::move(o.outIndex);
        inLength = o.inLength;
        outLength = o.outLength;
        inBuf = std::move(o.inBuf);
        outBuf = std::move(o.outBuf);
        return *this;
    }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    // Frees the statement on the server (quietly: a dead attachment just drops it).
    void free() noexcept;
};

// Prepares `text` (as the server gets it) in `att` under `tra` and describes
// its parameters and columns, as a query keeps it; counted and written down
// with `database` as every statement the program prepares (preparedlog.h).
// Throws what the server says; nothing is left over then.
Prepared prepareText(Firebird::IAttachment* att, Firebird::ITransaction* tra, const QByteArray& text,
                     const QString& database, fb::Status& st);

// The statements of one attachment kept by their text, so that a text is
// prepared once per connection however many query objects run it. A statement
// is taken out while a query uses it (an open cursor belongs to one query) and
// given back when the query is done with it. Idle statements hold metadata
// locks on what they read: they are all freed before any statement changes
// metadata (in any attachment of this process), before a disconnect, and on
// request (a restore). Thread-safe: the background list loader shares the
// attachment.
class StatementCache {
public:
    explicit StatementCache(size_t limit = 256);
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // An idle statement of the text prepared in the attachment of generation
    // `generation`; false when there is none. `hash` is the text's (SqlShape).
    bool take(const QByteArray& text, size_t hash, unsigned generation, Prepared& out);
    // Keeps the statement for the next query of its text, or frees it when it
    // belongs to another attachment or the cache is full.
    void give(const QByteArray& text, size_t hash, unsigned generation, Prepared&& p);
    // The hash a text is filed under.
    static size_t hashOf(const QByteArray& text);
    // Frees every idle statement; later ones belong to `generation`.
    void clear(unsigned generation) noexcept;
    void clear() noexcept;
    size_t idle() const;
    // Frees the idle statements of every attachment of this process.
    static void clearAll() noexcept;

    // The columns of a table kept for the attachment of `generation` (see
    // db::tableColumns); they go with every clear of the statements.
    bool columns(const QString& table, unsigned generation, QStringList& out) const;
    void keepColumns(const QString& table, unsigned generation, const QStringList& columns);

private:
    // A text with its hash, worked out once per text (SqlShape) and not for
    // every query: the statements' texts run to kilobytes.
    struct Text {
        QByteArray text;
        size_t hash;
        // The same characters (a text's shape gives every query of it the
        // same copy) are the same text without comparing them.
        bool operator==(const Text& o) const
        {
            return hash == o.hash && text.size() == o.text.size()
                   && (text.constData() == o.text.constData() || text == o.text);
        }
    };
    struct TextHash {
        size_t operator()(const Text& t) const noexcept { return t.hash; }
    };
    using Idle = std::unordered_map<Text, std::vector<Prepared>, TextHash>;
    mutable std::mutex mx_;
    // A text's entry stays when its last statement is taken out: the query
    // gives it back a moment later.
    Idle idle_;
    QHash<QString, QStringList> columns_;
    size_t count_ = 0, limit_;
    unsigned generation_ = 0;
};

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
    // Of the text: the name of each '?', the distinct name each '?' takes
    // its value from, and the place of each distinct name (an empty shape
    // before the first text). Read where the shape holds them, not copied.
    std::shared_ptr<const detail::SqlShape> shape;
    std::vector<Param> params;            // one per distinct name
    std::vector<Column> in, out;
    QHash<QString, int> outIndex;
    std::vector<unsigned char> inBuf, outBuf;
    // The row buffer came with a kept statement and holds what an earlier
    // query of the text fetched: a field read before this query's first row
    // finds it zeroed, as from a statement prepared afresh.
    bool outStale = false;
    bool parsed = false;
    detail::NameMemo paramMemo, fieldMemo;
    // The last execution's count of rows is still to be asked of the statement,
    // prepared in the attachment of that generation.
    bool countPending = false;
    unsigned countGeneration = 0;
    // The attachment's cache the statement came from and goes back to.
    std::weak_ptr<detail::StatementCache> cache;
    bool kept = true;                     // goes back to the cache when done

    void releaseHandles();
    // Gives the statement's handles to `p` (and forgets them here), or takes them.
    detail::Prepared handOver();
    void takeOver(detail::Prepared&& p);
    static std::vector<Column> describe(Firebird::IMessageMetadata* meta, fb::Status& st);
    // Converts each parameter's value to the type the server describes for its
    // place and writes it into the input message; blobs are written in `tr`.
    // `sql` names the statement in the errors.
    void bindParams(Transaction& tr, const QString& sql);
    // One parameter into its place `v` of the message, by the place's type.
    static void bindText(const Column& c, const Param& p, unsigned char* v, const QString& sql);
    static void bindWhole(const Column& c, const Param& p, unsigned char* v, const QString& sql);
    static void bindFloat(const Column& c, const Param& p, unsigned char* v, const QString& sql);
    static void bindDateTime(const Column& c, const Param& p, unsigned char* v, const QString& sql);
};

} // namespace db

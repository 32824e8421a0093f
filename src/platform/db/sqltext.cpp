// The :NAME parameters of a statement's text: found outside literals, quoted
// names and comments, and replaced by '?' for the server.
#include "platform/db/query_p.h"
#include <atomic>
#include "platform/programtime.h"

namespace db {

namespace {

bool identChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

QString firstWords(const QString& sql, int n)
{
    QStringList w = sql.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return w.mid(0, n).join(QLatin1Char(' ')).toUpper();
}

// The server's own "now" of a statement (CURRENT_DATE, CURRENT_TIMESTAMP …)
// is asked of the program's clock instead: what the program takes for today is
// the same in its code and in its statements, on a workstation and a server
// alike. Each becomes a parameter of the query's own, which the query sets at
// every run (clockParamKind).
struct CasServeru {
    const char* slovo;
    const char* nahrada;
    const char* jmeno;
};
constexpr CasServeru kCasyServeru[] = {
    {"CURRENT_DATE", "CAST(? AS DATE)", "$DNES"},
    {"CURRENT_TIMESTAMP", "CAST(? AS TIMESTAMP)", "$TED"},
    {"LOCALTIMESTAMP", "CAST(? AS TIMESTAMP)", "$TED"},
    {"CURRENT_TIME", "CAST(? AS TIME)", "$CAS"},
    {"LOCALTIME", "CAST(? AS TIME)", "$CAS"},
};

// The word starting at `i` when it is one of the server's "now"; `konec` is
// set past it (and past a precision "(3)" that may follow).
const CasServeru* casServeru(const QString& sql, int i, int* konec)
{
    const int n = sql.size();
    int j = i;
    while (j < n && identChar(sql[j])) ++j;
    const QString slovo = sql.mid(i, j - i).toUpper();
    for (const CasServeru& c : kCasyServeru) {
        if (slovo != QLatin1String(c.slovo)) continue;
        int k = j;
        while (k < n && sql[k].isSpace()) ++k;
        if (k < n && sql[k] == QLatin1Char('(')) {
            int m = k + 1;
            while (m < n && (sql[m].isDigit() || sql[m].isSpace())) ++m;
            if (m < n && sql[m] == QLatin1Char(')')) j = m + 1;
        }
        *konec = j;
        return &c;
    }
    *konec = j;
    return nullptr;
}

// The body of EXECUTE BLOCK runs on the server and takes no parameters: its
// "now" reads the program's clock through the offset the session keeps
// (USER_SESSION KORVAN_POSUN_MS, see Database), as the stamping triggers do.
QString blockBody(const QString& sql, int from)
{
    static const QString posun = QStringLiteral(
        "DATEADD(COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'KORVAN_POSUN_MS') AS BIGINT), 0) MILLISECOND TO "
        "CURRENT_TIMESTAMP)");
    QString res;
    const int n = sql.size();
    for (int i = from; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = sql.indexOf(c, i + 1);
            while (j >= 0 && j + 1 < n && sql[j + 1] == c) j = sql.indexOf(c, j + 2);
            if (j < 0) j = n - 1;
            res += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c.isLetter() && (i == 0 || (!identChar(sql[i - 1]) && sql[i - 1] != QLatin1Char(':')))) {
            int j = i;
            if (const CasServeru* cs = casServeru(sql, i, &j)) {
                const QString druh = QLatin1String(cs->nahrada).mid(10).chopped(1);   // "CAST(? AS " cut off: DATE, TIMESTAMP, TIME
                res += QStringLiteral("CAST(") + posun + QStringLiteral(" AS ") + druh + QLatin1Char(')');
            } else {
                res += sql.mid(i, j - i);
            }
            i = j - 1;
            continue;
        }
        res += c;
    }
    return res;
}

} // namespace

int clockParamKind(const QString& name)
{
    if (name == QLatin1String("$DNES")) return 1;
    if (name == QLatin1String("$TED")) return 2;
    if (name == QLatin1String("$CAS")) return 3;
    return 0;
}

ParsedSql parseParams(const QString& sql)
{
    ParsedSql out;
    const QString head = firstWords(sql, 2);
    const bool ddl = head.startsWith(QLatin1String("CREATE")) || head.startsWith(QLatin1String("ALTER"))
                     || head.startsWith(QLatin1String("RECREATE")) || head.startsWith(QLatin1String("DROP"))
                     || head.startsWith(QLatin1String("SET TERM"));
    const bool block = head == QLatin1String("EXECUTE BLOCK");
    if (ddl) {
        out.text = sql.toUtf8();
        return out;
    }
    QString res;
    res.reserve(sql.size());
    const int n = sql.size();
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            res += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n - 1;
            res += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n - 1 : j + 1;
            res += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('(')) ++depth;
        if (c == QLatin1Char(')')) --depth;
        // In EXECUTE BLOCK only the input list before the top-level AS holds
        // parameters; the body's :variables are the block's own.
        if (block && depth == 0 && (c == QLatin1Char('A') || c == QLatin1Char('a')) && i + 1 < n
            && (sql[i + 1] == QLatin1Char('S') || sql[i + 1] == QLatin1Char('s'))
            && (i == 0 || !identChar(sql[i - 1])) && (i + 2 >= n || !identChar(sql[i + 2]))) {
            res += blockBody(sql, i);
            break;
        }
        if (c == QLatin1Char(':') && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))
            && (i == 0 || !identChar(sql[i - 1]))) {
            int j = i + 1;
            while (j < n && identChar(sql[j])) ++j;
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            res += QLatin1Char('?');
            i = j - 1;
            continue;
        }
        if (c.isLetter() && (i == 0 || (!identChar(sql[i - 1]) && sql[i - 1] != QLatin1Char(':')))) {
            int j = i;
            if (const CasServeru* cs = casServeru(sql, i, &j)) {
                out.names << QLatin1String(cs->jmeno);
                res += QLatin1String(cs->nahrada);
            } else {
                res += sql.mid(i, j - i);
            }
            i = j - 1;
            continue;
        }
        res += c;
    }
    out.text = res.toUtf8();
    return out;
}

namespace detail {

namespace {

struct ShapeMemo {
    std::mutex mx;
    QHash<QString, std::shared_ptr<const SqlShape>> shapes;
    // The shape last given for a text by where its characters lie: a query
    // made again and again from the same text (a literal, a constant) finds
    // it without hashing kilobytes of it. The text is held, so its
    // characters stay where they are and stay what they were.
    struct Posledni {
        QString text;
        std::shared_ptr<const SqlShape> shape;
    };
    static constexpr size_t kMist = 64;
    Posledni posledni[kMist];
    static size_t misto(const QString& sql)
    {
        return size_t((quintptr(sql.constData()) >> 4) * 0x9E3779B97F4A7C15ull >> 58) & (kMist - 1);
    }
};

ShapeMemo& shapeMemo()
{
    static ShapeMemo m;
    return m;
}

std::atomic<uint64_t> g_rozebrano{0};

std::shared_ptr<const SqlShape> makeShape(const QString& sql)
{
    g_rozebrano.fetch_add(1, std::memory_order_relaxed);
    auto s = std::make_shared<SqlShape>();
    ParsedSql p = parseParams(sql);
    s->text = std::move(p.text);
    s->textHash = StatementCache::hashOf(s->text);
    s->executeBlock = s->text.trimmed().left(7).compare("EXECUTE", Qt::CaseInsensitive) == 0;
    s->names = std::move(p.names);
    s->posParam.reserve(size_t(s->names.size()));
    for (const QString& nm : s->names) {
        auto it = s->paramIndex.find(nm);
        if (it == s->paramIndex.end()) {
            it = s->paramIndex.insert(nm, int(s->paramIndex.size()));
            if (const int druh = clockParamKind(nm)) s->clockParams.push_back({*it, druh});
        }
        s->posParam.push_back(*it);
    }
    return s;
}

} // namespace

std::shared_ptr<const SqlShape> shapeOf(const QString& sql)
{
    // Texts made for one occasion (a long block of values) are not kept, and a
    // full memo starts again: the texts in use come back at once.
    constexpr qsizetype kNejdelsi = 8192;
    constexpr qsizetype kNejvic = 1024;
    if (sql.size() > kNejdelsi) return makeShape(sql);
    ShapeMemo& m = shapeMemo();
    ShapeMemo::Posledni& p = m.posledni[ShapeMemo::misto(sql)];
    {
        std::lock_guard<std::mutex> l(m.mx);
        if (p.shape && p.text.constData() == sql.constData() && p.text.size() == sql.size()) return p.shape;
        if (auto it = m.shapes.constFind(sql); it != m.shapes.cend()) {
            p = {sql, *it};
            return *it;
        }
    }
    std::shared_ptr<const SqlShape> s = makeShape(sql);
    std::lock_guard<std::mutex> l(m.mx);
    if (m.shapes.size() >= kNejvic) m.shapes.clear();
    m.shapes.insert(sql, s);
    p = {sql, s};
    return s;
}

} // namespace detail

uint64_t parsedSqlCount() { return detail::g_rozebrano.load(std::memory_order_relaxed); }

} // namespace db

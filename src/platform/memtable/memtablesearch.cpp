// The in-memory table's index and filter, which decide the visible rows and
// their order, and Locate/Lookup over those rows.
#include "platform/memtable/memtable_p.h"
#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

// ---------------------------------------------------------------- index, filter

void MemTable::setIndexFieldNames(const QString& fields)
{
    // An open record is settled first: posted if changed, cancelled if not. A refused post throws
    // here, while the old index still stands. A closed table passes by, so its index can be set
    // before it opens.
    if (state_ == State::Edit || state_ == State::Insert) checkBrowseMode();
    // Gathered aside, so an unknown field throws with index_ and the rows' order untouched.
    std::vector<IndexKey> keys;
    for (const QString& part : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Each part is a field name and its options: "Mesto DESC CIS" gives the words Mesto, DESC
        // and CIS. Options come in either order and case, and other words are ignored.
        const QStringList w = part.simplified().split(QLatin1Char(' '));
        const int f = fieldIndex(w.value(0));
        if (f < 0) throw MemTableError(QStringLiteral("%1: Field '%2' not found").arg(tableName, w.value(0)));
        IndexKey k{f, false, false};
        for (int i = 1; i < w.size(); ++i) {
            const QString o = w[i].toUpper();
            if (o == QLatin1String("DESC")) k.desc = true;
            else if (o == QLatin1String("CIS")) k.ci = true;
        }
        keys.push_back(k);
    }
    index_ = std::move(keys);
    indexText_ = fields;
    // The row is remembered by address, since its position changes with the sort. rows_ owns the
    // rows and is not touched by the rebuild, so the address stays good.
    Row* current = cur_ >= 0 && cur_ < int(view_.size()) ? view_[size_t(cur_)] : nullptr;
    rebuildView();
    auto it = std::find(view_.begin(), view_.end(), current);
    // The cursor follows its row: a row that moves from 2 to 7 takes cur_ to 7. With no row to
    // follow it goes to the first one, or to -1 in an empty view.
    cur_ = it == view_.end() ? (view_.empty() ? -1 : 0) : int(it - view_.begin());
    eof_ = bof_ = view_.empty();
    notifyReset();
    scrolled();
}

// The open record is posted under the old filter, then all the rows are tested with the new one.
// Setting a predicate also switches filtering on, even after setFiltered(false).
void MemTable::setFilter(std::function<bool(const MemTable&)> predicate)
{
    if (state_ == State::Edit || state_ == State::Insert) checkBrowseMode();
    filter_ = std::move(predicate);
    filterOn_ = true;
    refilter();
}

// With no predicate passes() takes every row. Like any new filter this leaves filterOn_ true and
// the cursor on the first row.
void MemTable::clearFilter() { setFilter(nullptr); }

void MemTable::setFiltered(bool on)
{
    // Left before the open record is settled, so repeating the current setting neither posts it
    // nor moves the cursor.
    if (on == filterOn_) return;
    if (state_ == State::Edit || state_ == State::Insert) checkBrowseMode();
    filterOn_ = on;
    // Without a predicate the view is the same either way, and only the flag is kept for later.
    if (filter_) refilter();
}

// Unlike a change of index, this does not look for the former current row: the cursor starts again
// at the top.
void MemTable::refilter()
{
    if (state_ == State::Edit || state_ == State::Insert) checkBrowseMode();
    rebuildView();
    cur_ = view_.empty() ? -1 : 0;
    eof_ = bof_ = view_.empty();
    // Set after the line above, so bof_ holds on the first row as after First(), while eof_ is
    // true only for an empty view.
    bof_ = true;
    notifyReset();
    scrolled();
}

bool MemTable::passes(const Row& r) const
{
    if (!filter_ || !filterOn_) return true;
    // The predicate is given the table, not a row, so the row under test is handed over in probe_.
    // The former value is put back even when the predicate throws, which also lets one test run
    // inside another.
    const Row* saved = probe_;
    probe_ = &r;
    bool ok = false;
    try {
        ok = filter_(*this);
    } catch (...) {
        probe_ = saved;
        throw;
    }
    probe_ = saved;
    return ok;
}

// Returns a negative number, 0 or a positive one. A null equals a null and comes before any value,
// so null against 5 gives -1.
int MemTable::compareValues(const QVariant& a, const QVariant& b, MemFieldType t, bool ci) const
{
    const bool na = memtable::detail::isNull(a), nb = memtable::detail::isNull(b);
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    switch (t) {
    case MemFieldType::String:
    case MemFieldType::Memo: {
        // Made at the first comparison of texts and kept, as a sort asks for it many times over.
        // Texts follow Czech collation, not character codes.
        if (!collator_) collator_ = std::make_unique<QCollator>(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        if (ci) return collator_->compare(a.toString().toUpper(), b.toString().toUpper());
        return collator_->compare(a.toString(), b.toString());
    }
    case MemFieldType::SmallInt: case MemFieldType::Integer: case MemFieldType::LargeInt: case MemFieldType::Boolean: {
        // Booleans compare as 0 and 1, false first. Comparing instead of subtracting cannot
        // overflow: 3 and 5 give -1, 5 and 5 give 0, 7 and 5 give 1.
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : x > y;
    }
    case MemFieldType::Float: { const double x = a.toDouble(), y = b.toDouble(); return x < y ? -1 : x > y; }
    case MemFieldType::Currency: { const Currency x = a.value<Currency>(), y = b.value<Currency>(); return x < y ? -1 : x > y; }
    case MemFieldType::Date: { const QDate x = a.toDate(), y = b.toDate(); return x < y ? -1 : x > y; }
    case MemFieldType::Time: { const QTime x = a.toTime(), y = b.toTime(); return x < y ? -1 : x > y; }
    case MemFieldType::DateTime: { const QDateTime x = a.toDateTime(), y = b.toDateTime(); return x < y ? -1 : x > y; }
    case MemFieldType::Blob: { const QByteArray x = a.toByteArray(), y = b.toByteArray(); return x < y ? -1 : x > y; }
    }
    return 0;
}

// The first key that differs decides. Rows equal in all keys are not less either way round, as the
// sort and placeInView()'s upper_bound require.
bool MemTable::less(const Row* a, const Row* b) const
{
    for (const IndexKey& k : index_) {
        int c = compareValues((*a)[size_t(k.field)], (*b)[size_t(k.field)], defs_[size_t(k.field)].type, k.ci);
        // Turning the sign also turns the nulls, which come last under DESC.
        if (k.desc) c = -c;
        if (c != 0) return c < 0;
    }
    return false;
}

// Fills view_ from rows_ but leaves cur_ as it was, so the caller must set the cursor and notify
// the observers afterwards.
void MemTable::rebuildView()
{
    // A change held back is told while the rows are still where it found them.
    tellHeldRow();
    view_.clear();
    view_.reserve(rows_.size());
    for (const auto& r : rows_)
        if (passes(*r)) view_.push_back(r.get());
    // Stable, so rows with equal keys keep their order in rows_; without an index that order is
    // the view's own.
    if (!index_.empty())
        std::stable_sort(view_.begin(), view_.end(), [this](const Row* a, const Row* b) { return less(a, b); });
}

// ---------------------------------------------------------------- search

std::vector<int> MemTable::resolveFields(const QString& fields) const
{
    std::vector<int> out;
    for (const QString& f : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int i = fieldIndex(f.trimmed());
        if (i < 0) throw MemTableError(QStringLiteral("%1: Field '%2' not found").arg(tableName, f.trimmed()));
        out.push_back(i);
    }
    // Callers may count on at least one field: locateFrom() reads f[0] unchecked.
    if (out.empty()) throw MemTableError(QStringLiteral("%1: No field to search").arg(tableName));
    return out;
}

namespace {

// Lets a search for one field pass a bare value: 5 becomes a list of one. A null becomes a list of
// one null, which searches for an empty field.
QVariantList valueList(const QVariant& values)
{
    if (values.typeId() == QMetaType::QVariantList) return values.toList();
    if (values.typeId() == QMetaType::QStringList) {
        QVariantList l;
        for (const QString& s : values.toStringList()) l << s;
        return l;
    }
    return QVariantList{values};
}

// A LIKE pattern as a regular expression: % is any run of characters, _ is exactly one, the rest
// is escaped to stand for itself. So "a.b%" needs a real point after the a.
QRegularExpression likePattern(const QString& pattern, bool ci)
{
    QString rx;
    for (QChar c : pattern) {
        if (c == QLatin1Char('%')) rx += QLatin1String(".*");
        else if (c == QLatin1Char('_')) rx += QLatin1Char('.');
        else rx += QRegularExpression::escape(QString(c));
    }
    // Lets % and _ match line breaks too, as in a memo of several lines.
    QRegularExpression::PatternOptions o = QRegularExpression::DotMatchesEverythingOption;
    if (ci) o |= QRegularExpression::CaseInsensitiveOption;
    // Anchored at both ends: "Nov%" finds "Novy" but not "Stary Novy".
    return QRegularExpression(QRegularExpression::anchoredPattern(rx), o);
}

} // namespace

// All the fields must match. The list v must be as long as f, which both callers check beforehand.
bool MemTable::matches(const Row& r, const std::vector<int>& f, const QVariantList& v, unsigned options) const
{
    const bool ci = options & CaseInsensitive;
    for (size_t i = 0; i < f.size(); ++i) {
        const QVariant& have = r[size_t(f[i])];
        const QVariant& want = v[qsizetype(i)];
        // A null looks for an empty field, and an empty field matches nothing else, not even the
        // wildcard "%".
        if (memtable::detail::isNull(want)) {
            if (!memtable::detail::isNull(have)) return false;
            continue;
        }
        if (memtable::detail::isNull(have)) return false;
        const MemFieldType t = defs_[size_t(f[i])].type;
        const bool textual = t == MemFieldType::String || t == MemFieldType::Memo;
        // A partial key or wildcard makes a text search of any type: the partial key "12" finds
        // the integer 125.
        if (textual || (options & (PartialKey | Wildcards))) {
            const QString h = memtable::toText(have, t);
            const QString w = want.toString();
            const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
            // With both options set, the wildcards win.
            if (options & Wildcards) {
                if (!likePattern(w, ci).match(h).hasMatch()) return false;
            } else if (options & PartialKey) {
                if (!h.startsWith(w, cs)) return false;
            } else if (h.compare(w, cs) != 0) {
                return false;
            }
        } else {
            // Other types compare as values, so "12,50" finds a Float of 12.5. A value that cannot
            // be converted means no match, not an error.
            QVariant typed;
            try {
                typed = memtable::convert(want, t);
            } catch (const MemTableError&) {
                return false;
            }
            if (compareValues(have, typed, t, false) != 0) return false;
        }
    }
    return true;
}

bool MemTable::locateFrom(int start, const QString& fields, const QVariant& values, unsigned options)
{
    checkBrowseMode();
    const std::vector<int> f = resolveFields(fields);
    QVariantList v = valueList(values);
    if (v.size() != qsizetype(f.size()))
        throw MemTableError(QStringLiteral("%1: %2 fields searched with %3 values").arg(tableName).arg(f.size()).arg(v.size()));
    for (int i = qMax(start, 0); i < int(view_.size()); ++i) {
        if (matches(*view_[size_t(i)], f, v, options)) {
            setCursor(i);
            eof_ = bof_ = false;
            scrolled();
            return true;
        }
    }
    // No match: the cursor still moves, though the result stays false. It goes to the first row
    // whose first field's text is not below the wanted one, else to the last. Among Brno, Kolin
    // and Praha, "Jihlava" stops at Kolin and "Zlin" at Praha.
    if ((options & Nearest) && !view_.empty()) {
        const MemFieldType t = defs_[size_t(f[0])].type;
        const QString w = v[0].toString();
        const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        int at = int(view_.size()) - 1;
        for (int i = qMax(start, 0); i < int(view_.size()); ++i) {
            if (memtable::toText((*view_[size_t(i)])[size_t(f[0])], t).compare(w, cs) >= 0) { at = i; break; }
        }
        setCursor(at);
        eof_ = bof_ = false;
        scrolled();
    }
    return false;
}

bool MemTable::Locate(const QString& fields, const QVariant& values, unsigned options)
{
    return locateFrom(0, fields, values, options);
}

bool MemTable::LocateNext(const QString& fields, const QVariant& values, unsigned options)
{
    // Starts behind the current row, so a repeated call does not find the same row again.
    return locateFrom(cur_ + 1, fields, values, options);
}

// Moves no cursor and leaves an open record alone. It reads the stored visible rows, so values
// typed but not posted are not found.
QVariant MemTable::Lookup(const QString& fields, const QVariant& values, const QString& resultField) const
{
    const std::vector<int> f = resolveFields(fields);
    const QVariantList v = valueList(values);
    const int res = fieldIndex(resultField);
    if (res < 0) throw MemTableError(QStringLiteral("%1: Field '%2' not found").arg(tableName, resultField));
    // A wrong count of values gives an empty result here, where locateFrom() throws.
    if (v.size() != qsizetype(f.size())) return {};
    for (const Row* r : view_)
        if (matches(*r, f, v, 0)) return (*r)[size_t(res)];
    return {};
}

// The in-memory table's rows and cursor: the active record, moving between
// rows, Append/Insert/Edit/Post/Cancel/Delete, and the events they raise.
#include "platform/memtable/memtable_p.h"
#include <algorithm>
#include <optional>
#include <utility>

const QVariant& MemTable::noValue()
{
    static const QVariant null;
    return null;
}

void MemTable::setValue(int field, const QVariant& v)
{
    if (state_ != State::Edit && state_ != State::Insert)
        throw MemTableError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(tableName));
    QVariant& slot = buf_.at(size_t(field));
    const MemFieldDef& d = defs_.at(size_t(field));
    bool zmena = true;
    if (d.OnValidate) {
        // The handler reads the new value through the field; a refusal puts the old one back.
        QVariant old = std::exchange(slot, v);
        try {
            const auto validate = d.OnValidate;
            validate(MemField(this, field));
        } catch (...) {
            buf_.at(size_t(field)) = std::move(old);
            throw;
        }
    } else {
        // The same value again changes nothing the views show.
        using namespace memtable::detail;
        zmena = typeIdOf(slot) != typeIdOf(v) || isNull(slot) != isNull(v) || !sameValue(slot, v);
        if (zmena) slot = v;
    }
    modified_ = true;
    if (zmena) notifyRow(shownEditRow());
    if (d.OnChange) {
        const auto change = d.OnChange;
        change(MemField(this, field));
    }
}

void MemTable::setFieldValue(int field, const QVariant& v)
{
    using namespace memtable::detail;
    const MemFieldDef& d = defs_.at(size_t(field));
    if ((state_ == State::Edit || state_ == State::Insert) && !d.OnValidate && !d.OnChange && size_t(field) < buf_.size()) {
        // What keepsValue() and setValue() do, each test made once: a null
        // or a value of the field's own type goes in as it is.
        QVariant& slot = buf_[size_t(field)];
        if (holdsValue(slot, v)) {
            modified_ = true;
            return;
        }
        const bool prazdna = isNull(v);
        if (prazdna || ofFieldType(v, d.type, d.size)) {
            // Not the value the field holds: a change the views show.
            if (prazdna) slot = QVariant();
            else slot = v;
            modified_ = true;
            notifyRow(shownEditRow());
            return;
        }
    }
    // Outside an edit, or for a field with handlers (which hear every value):
    // a value of the type the field keeps converts to itself, a null clears it.
    if (ofFieldType(v, d.type, d.size)) setValue(field, v);
    else if (isNull(v)) setValue(field, QVariant());
    else setValue(field, memtable::convert(v, d.type, d.size));
}

bool MemTable::keepsValue(int field, const QVariant& v) const
{
    if ((state_ != State::Edit && state_ != State::Insert) || field < 0 || size_t(field) >= buf_.size()) return false;
    const MemFieldDef& d = defs_[size_t(field)];
    if (d.OnValidate || d.OnChange) return false;
    return holdsValue(buf_[size_t(field)], v);
}

bool MemTable::holdsValue(const QVariant& held, const QVariant& v)
{
    // An empty field holds no value at all (QVariant()), as every setter leaves it.
    using namespace memtable::detail;
    if (isNull(v)) return !hasType(held);
    return typeOf(held) == typeOf(v) && !isNull(held) && sameValue(held, v);
}

void MemTable::fire(const Event& e)
{
    if (!e) return;
    const Event handler = e;   // the handler may reassign the member while it runs
    handler(*this);
}

void MemTable::checkBrowseMode()
{
    if (state_ == State::Inactive) throw MemTableError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(tableName));
    if (state_ == State::Edit || state_ == State::Insert) {
        if (modified_) {
            if (!Post()) throw MemTableAbort();
        } else {
            Cancel();
        }
    }
}

void MemTable::setCursor(int c)
{
    cur_ = view_.empty() ? -1 : std::clamp(c, 0, int(view_.size()) - 1);
    if (disabled_ == 0) {
        // A change of another row is told before the cursor leaves for this one.
        if (heldRow_ >= 0 && heldRow_ != cur_) tellHeldRow();
        for (Observer* o : observers_) o->memTableCurrentChanged(cur_);
    }
}

void MemTable::setRecNo(int recNo)
{
    checkBrowseMode();
    setCursor(recNo - 1);
    eof_ = bof_ = view_.empty();
    scrolled();
}

void MemTable::First()
{
    checkBrowseMode();
    setCursor(0);
    bof_ = true;
    eof_ = view_.empty();
    scrolled();
}

void MemTable::Last()
{
    checkBrowseMode();
    setCursor(int(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
    scrolled();
}

void MemTable::Next()
{
    checkBrowseMode();
    if (cur_ + 1 < int(view_.size())) {
        setCursor(cur_ + 1);
        eof_ = bof_ = false;
        scrolled();
    } else {
        eof_ = true;
    }
}

void MemTable::Prior()
{
    checkBrowseMode();
    if (cur_ > 0) {
        setCursor(cur_ - 1);
        eof_ = bof_ = false;
        scrolled();
    } else {
        bof_ = true;
    }
}

void MemTable::MoveBy(int n)
{
    for (; n > 0 && !eof_; --n) Next();
    for (; n < 0 && !bof_; ++n) Prior();
}

void MemTable::startInsert(bool append)
{
    checkBrowseMode();
    fire(BeforeInsert);
    // A change held back is told while the rows are still numbered as it found them.
    tellHeldRow();
    // A new buffer of empty values: what the last edit left in the old one
    // goes with it instead of being assigned over value by value.
    {
        Row prazdny(defs_.size());
        buf_.swap(prazdny);
    }
    state_ = State::Insert;
    appending_ = append;
    insertAt_ = append ? int(view_.size()) : qMax(cur_, 0);
    eof_ = bof_ = false;
    notifyInserted(insertAt_);
    try {
        fire(OnNewRecord);
    } catch (...) {
        state_ = State::Browse;
        buf_.clear();
        eof_ = bof_ = view_.empty();
        notifyRemoved(insertAt_);
        throw;
    }
    // Defaults alone do not make the record worth keeping.
    modified_ = false;
    fire(AfterInsert);
}

void MemTable::Append() { startInsert(true); }

void MemTable::Insert() { startInsert(false); }

void MemTable::Edit()
{
    if (state_ == State::Edit || state_ == State::Insert) return;
    if (state_ == State::Inactive) throw MemTableError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(tableName));
    if (view_.empty()) { Append(); return; }
    fire(BeforeEdit);
    editRow_ = view_[size_t(cur_)];
    // Made afresh: copying the row's values is cheaper than assigning them
    // over the ones the buffer kept from the last edit.
    Row kopie(*editRow_);
    buf_.swap(kopie);
    state_ = State::Edit;
    modified_ = false;
    fire(AfterEdit);
}

int MemTable::placeInView(Row* r, int preferred, bool newRow)
{
    // A new row is in no list yet: looking for it would make loading a table
    // row by row cost the square of its rows.
    if (!newRow) {
        auto it = std::find(view_.begin(), view_.end(), r);
        if (it != view_.end()) view_.erase(it);
    }
    if (!passes(*r)) return -1;
    size_t pos;
    if (!index_.empty()) {
        pos = size_t(std::upper_bound(view_.begin(), view_.end(), r, [this](const Row* a, const Row* b) { return less(a, b); })
                     - view_.begin());
    } else {
        pos = size_t(std::clamp(preferred, 0, int(view_.size())));
    }
    view_.insert(view_.begin() + ptrdiff_t(pos), r);
    return int(pos);
}

bool MemTable::Post()
{
    if (state_ != State::Edit && state_ != State::Insert) return true;
    // The BeforePost handlers complete the record field by field: the row is
    // told once, where a post tells it, before the AfterPost handlers run.
    std::optional<HeldRowNotices> held(std::in_place, *this);
    try {
        fire(BeforePost);
    } catch (const MemTableAbort&) {
        return false;
    }
    if (state_ == State::Edit) {
        // The stored row takes the record's values; what the buffer keeps
        // instead is written over by the next edit.
        std::swap(*editRow_, buf_);
        Row* r = editRow_;
        editRow_ = nullptr;
        state_ = State::Browse;
        modified_ = false;
        const int old = cur_;
        int pos = old;
        if (!index_.empty() || filter_) {
            tellHeldRow();
            pos = placeInView(r, old);
        }
        setCursor(pos >= 0 ? pos : old);
        eof_ = bof_ = view_.empty();
        if (pos == old) notifyRow(pos);
        else notifyReset();
    } else if (state_ == State::Insert) {
        auto up = std::make_unique<Row>(std::move(buf_));
        Row* r = up.get();
        if (appending_ || insertAt_ >= int(view_.size())) {
            rows_.push_back(std::move(up));
        } else {
            Row* before = view_[size_t(insertAt_)];
            auto it = std::find_if(rows_.begin(), rows_.end(), [&](const std::unique_ptr<Row>& x) { return x.get() == before; });
            rows_.insert(it, std::move(up));
        }
        state_ = State::Browse;
        modified_ = false;
        buf_.clear();
        const int shownAt = std::clamp(insertAt_, 0, int(view_.size()));
        if (!index_.empty() || filter_) tellHeldRow();
        const int pos = placeInView(r, appending_ ? int(view_.size()) : insertAt_, true);
        setCursor(pos >= 0 ? pos : insertAt_);
        eof_ = bof_ = view_.empty();
        // Stored where it was shown, the row stays in place for a grid (its
        // current cell with it); moved by the index or hidden by the filter, the
        // grid starts afresh.
        if (pos == shownAt) notifyRow(pos);
        else notifyReset();
    } else {
        return true;   // a BeforePost handler already ended the edit
    }
    held.reset();
    fire(AfterPost);
    return true;
}

void MemTable::Cancel()
{
    if (state_ != State::Edit && state_ != State::Insert) return;
    fire(BeforeCancel);
    tellHeldRow();
    const bool inserting = state_ == State::Insert;
    const int shown = shownEditRow();
    state_ = State::Browse;
    editRow_ = nullptr;
    buf_.clear();
    modified_ = false;
    eof_ = bof_ = view_.empty();
    if (inserting) notifyRemoved(shown);
    else notifyRow(cur_);
    fire(AfterCancel);
}

bool MemTable::Delete()
{
    if (state_ == State::Insert) { Cancel(); return true; }
    if (state_ == State::Edit) Cancel();
    if (state_ == State::Inactive) throw MemTableError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(tableName));
    if (view_.empty()) throw MemTableError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(tableName));
    try {
        fire(BeforeDelete);
    } catch (const MemTableAbort&) {
        return false;
    }
    if (view_.empty()) return false;   // the handler emptied the table itself
    tellHeldRow();
    Row* r = view_[size_t(cur_)];
    view_.erase(view_.begin() + cur_);
    rows_.erase(std::find_if(rows_.begin(), rows_.end(), [&](const std::unique_ptr<Row>& x) { return x.get() == r; }));
    setCursor(cur_);
    eof_ = bof_ = view_.empty();
    notifyReset();
    fire(AfterDelete);
    scrolled();
    return true;
}

void MemTable::EmptyTable()
{
    if (state_ == State::Edit || state_ == State::Insert) Cancel();
    tellHeldRow();
    rows_.clear();
    view_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    notifyReset();
}

bool MemTable::copyRecordFrom(const MemTable& source)
{
    if (&source == this) return true;
    if (source.defs_.size() != defs_.size()) return false;
    for (size_t i = 0; i < defs_.size(); ++i) {
        const MemFieldDef &a = defs_[i], &b = source.defs_[i];
        if (a.type != b.type || a.size != b.size || a.name != b.name) return false;
    }
    // A value of the field's own type converts to itself.
    for (int i = 0; i < int(defs_.size()); ++i) {
        const QVariant& v = source.value(i);
        if (keepsValue(i, v)) modified_ = true;
        else setValue(i, v.isValid() && !v.isNull() ? v : QVariant());
    }
    return true;
}

QVariant MemTable::valueAt(int row, int field) const
{
    if (row < 0 || row >= int(view_.size()) || field < 0 || field >= fieldCount()) return {};
    return (*view_[size_t(row)])[size_t(field)];
}

std::vector<QVariant> MemTable::rowValues(int row) const
{
    const Row* r = row < 0 ? activeRow() : row < int(view_.size()) ? view_[size_t(row)] : nullptr;
    std::vector<QVariant> v = r ? *r : Row();
    v.resize(defs_.size());
    return v;
}

// ---------------------------------------------------------------- the rows as shown

const MemTable::Row* MemTable::shownRow(int row) const
{
    if (row < 0) return nullptr;
    if (state_ == State::Insert) {
        const int at = std::clamp(insertAt_, 0, int(view_.size()));
        if (row == at) return &buf_;
        if (row > at) --row;
    } else if (state_ == State::Edit && row == cur_) {
        return &buf_;
    }
    return row < int(view_.size()) ? view_[size_t(row)] : nullptr;
}

int MemTable::shownRowCount() const
{
    if (!isActive()) return 0;
    return int(view_.size()) + (state_ == State::Insert ? 1 : 0);
}

int MemTable::shownEditRow() const
{
    if (state_ == State::Insert) return std::clamp(insertAt_, 0, int(view_.size()));
    if (state_ == State::Edit) return cur_;
    return -1;
}

int MemTable::shownCurrentRow() const
{
    const int e = shownEditRow();
    return e >= 0 ? e : cur_;
}

QVariant MemTable::shownValueAt(int row, int field) const
{
    const Row* r = shownRow(row);
    if (!r || field < 0 || field >= int(r->size())) return {};
    return (*r)[size_t(field)];
}

void MemTable::moveToShownRow(int row)
{
    if (row == shownEditRow()) return;
    const Row* target = shownRow(row);
    if (!target) return;
    checkBrowseMode();
    const auto it = std::find(view_.begin(), view_.end(), target);
    if (it == view_.end()) return;
    setCursor(int(it - view_.begin()));
    eof_ = bof_ = view_.empty();
    scrolled();
}

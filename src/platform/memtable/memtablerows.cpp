// The in-memory table's rows and cursor: the active record, moving between
// rows, and Append/Insert/Edit/Post/Cancel/Delete.
#include "platform/memtable/memtable.h"
#include <algorithm>

const MemTable::Row* MemTable::activeRow() const
{
    if (probe_) return probe_;
    if (state_ == State::Edit || state_ == State::Insert) return &buf_;
    if (cur_ >= 0 && cur_ < int(view_.size())) return view_[size_t(cur_)];
    return nullptr;
}

const QVariant& MemTable::value(int field) const
{
    static const QVariant null;
    const Row* r = activeRow();
    if (!r || field < 0 || field >= int(r->size())) return null;
    return (*r)[size_t(field)];
}

void MemTable::setValue(int field, const QVariant& v)
{
    if (state_ != State::Edit && state_ != State::Insert)
        throw MemTableError(QStringLiteral("%1: Dataset not in edit or insert mode").arg(tableName));
    buf_.at(size_t(field)) = v;
    modified_ = true;
}

void MemTable::checkBrowseMode()
{
    if (state_ == State::Inactive) throw MemTableError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(tableName));
    if (state_ == State::Edit || state_ == State::Insert) {
        if (modified_) Post();
        else Cancel();
    }
}

void MemTable::setCursor(int c)
{
    cur_ = view_.empty() ? -1 : std::clamp(c, 0, int(view_.size()) - 1);
    if (disabled_ == 0)
        for (Observer* o : observers_) o->memTableCurrentChanged(cur_);
}

void MemTable::setRecNo(int recNo)
{
    checkBrowseMode();
    setCursor(recNo - 1);
    eof_ = bof_ = view_.empty();
}

void MemTable::First()
{
    checkBrowseMode();
    setCursor(0);
    bof_ = true;
    eof_ = view_.empty();
}

void MemTable::Last()
{
    checkBrowseMode();
    setCursor(int(view_.size()) - 1);
    eof_ = true;
    bof_ = view_.empty();
}

void MemTable::Next()
{
    checkBrowseMode();
    if (cur_ + 1 < int(view_.size())) {
        setCursor(cur_ + 1);
        eof_ = bof_ = false;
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
    } else {
        bof_ = true;
    }
}

void MemTable::MoveBy(int n)
{
    for (; n > 0 && !eof_; --n) Next();
    for (; n < 0 && !bof_; ++n) Prior();
}

void MemTable::Append()
{
    checkBrowseMode();
    buf_.assign(defs_.size(), QVariant());
    state_ = State::Insert;
    appending_ = true;
    insertAt_ = int(view_.size());
    modified_ = false;
    eof_ = bof_ = false;
}

void MemTable::Insert()
{
    checkBrowseMode();
    buf_.assign(defs_.size(), QVariant());
    state_ = State::Insert;
    appending_ = false;
    insertAt_ = qMax(cur_, 0);
    modified_ = false;
    eof_ = bof_ = false;
}

void MemTable::Edit()
{
    if (state_ == State::Edit || state_ == State::Insert) return;
    if (state_ == State::Inactive) throw MemTableError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(tableName));
    if (view_.empty()) { Append(); return; }
    editRow_ = view_[size_t(cur_)];
    buf_ = *editRow_;
    state_ = State::Edit;
    modified_ = false;
}

int MemTable::placeInView(Row* r, int preferred)
{
    auto it = std::find(view_.begin(), view_.end(), r);
    if (it != view_.end()) view_.erase(it);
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

void MemTable::Post()
{
    if (state_ == State::Edit) {
        *editRow_ = buf_;
        Row* r = editRow_;
        editRow_ = nullptr;
        state_ = State::Browse;
        modified_ = false;
        const int old = cur_;
        int pos = old;
        if (!index_.empty() || filter_) pos = placeInView(r, old);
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
        const int pos = placeInView(r, appending_ ? int(view_.size()) : insertAt_);
        setCursor(pos >= 0 ? pos : insertAt_);
        eof_ = bof_ = view_.empty();
        notifyReset();
    }
}

void MemTable::Cancel()
{
    if (state_ != State::Edit && state_ != State::Insert) return;
    state_ = State::Browse;
    editRow_ = nullptr;
    buf_.clear();
    modified_ = false;
    eof_ = bof_ = view_.empty();
    notifyRow(cur_);
}

void MemTable::Delete()
{
    if (state_ == State::Insert) { Cancel(); return; }
    if (state_ == State::Edit) Cancel();
    if (state_ == State::Inactive) throw MemTableError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(tableName));
    if (view_.empty()) throw MemTableError(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(tableName));
    Row* r = view_[size_t(cur_)];
    view_.erase(view_.begin() + cur_);
    rows_.erase(std::find_if(rows_.begin(), rows_.end(), [&](const std::unique_ptr<Row>& x) { return x.get() == r; }));
    setCursor(cur_);
    eof_ = bof_ = view_.empty();
    notifyReset();
}

void MemTable::EmptyTable()
{
    if (state_ == State::Edit || state_ == State::Insert) Cancel();
    rows_.clear();
    view_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    notifyReset();
}

QVariant MemTable::valueAt(int row, int field) const
{
    if (row < 0 || row >= int(view_.size()) || field < 0 || field >= fieldCount()) return {};
    return (*view_[size_t(row)])[size_t(field)];
}

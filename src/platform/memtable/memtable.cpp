// The in-memory table's fields, opening and closing, and its observers.
#include "platform/memtable/memtable.h"
#include <QCollator>
#include <algorithm>
#include <exception>
#include <utility>

MemTable::MemTable(const QString& name) : tableName(name) {}
MemTable::~MemTable()
{
    // An observer may remove itself while told; tell a copy of the list.
    const std::vector<Observer*> pozorovatele = observers_;
    for (Observer* o : pozorovatele) o->memTableDestroyed();
}

void MemTable::clearFields()
{
    tellHeldRow();
    Close();
    defs_.clear();
    visibleCount_ = -1;
    names_.clear();
    absent_.clear();
    absentFrom_.clear();
    upperNames_.reset();
    upperNamesFrom_.clear();
    index_.clear();
    indexText_.clear();
    collator_.reset();
    filter_ = nullptr;
    filterOn_ = true;
    notifyReset();
}

int MemTable::addField(const QString& name, MemFieldType type, int size)
{
    if (isActive()) throw MemTableError(QStringLiteral("Cannot add field %1 to an open table").arg(name));
    if (name.trimmed().isEmpty()) throw MemTableError(QStringLiteral("A field needs a name"));
    // Names are unique whatever their case; a name of another length is
    // another name (case folds one character into one). The check goes past
    // the look-up, which would note the new name as absent and copy every
    // name so far only for this field to drop that note again.
    for (const MemFieldDef& f : defs_)
        if (f.name.size() == name.size() && f.name.compare(name, Qt::CaseInsensitive) == 0)
            throw MemTableError(QStringLiteral("Duplicate field name %1").arg(name));
    MemFieldDef d;
    d.name = name;
    d.type = type;
    d.size = type == MemFieldType::String ? qMax(size, 0) : 0;
    defs_.push_back(d);
    visibleCount_ = -1;
    names_.insert(name, int(defs_.size()) - 1);
    absent_.clear();
    absentFrom_.clear();
    return int(defs_.size()) - 1;
}

const std::vector<std::pair<QString, int>>& MemTable::fieldsByUpperName() const
{
    // A name not renamed is still the very text it was built from: the check
    // compares the texts' data, not their letters, unless one was replaced.
    bool platne = upperNamesFrom_.size() == defs_.size();
    for (size_t i = 0; platne && i < defs_.size(); ++i) {
        const QString& a = defs_[i].name;
        const QString& b = upperNamesFrom_[i];
        platne = (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }
    if (!platne || !upperNames_) {
        // A new list: whoever holds the old one keeps it as it was.
        auto jmena = std::make_shared<std::vector<std::pair<QString, int>>>();
        upperNamesFrom_.clear();
        jmena->reserve(defs_.size());
        upperNamesFrom_.reserve(defs_.size());
        for (size_t i = 0; i < defs_.size(); ++i) {
            jmena->emplace_back(defs_[i].name.toUpper(), int(i));
            upperNamesFrom_.push_back(defs_[i].name);
        }
        std::sort(jmena->begin(), jmena->end());
        upperNames_ = std::move(jmena);
    }
    return *upperNames_;
}

std::shared_ptr<const std::vector<std::pair<QString, int>>> MemTable::sharedFieldsByUpperName() const
{
    fieldsByUpperName();
    return upperNames_;
}

int MemTable::hintedField(const void* text, QStringView name) const
{
    if (!nameHints_) return -1;
    const NameHint& h = nameHints_[nameHintSlot(text)];
    if (h.text != text || h.field < 0 || size_t(h.field) >= defs_.size()) return -1;
    const QString& d = defs_[size_t(h.field)].name;
    if (d.size() != name.size()) return -1;
    // Names are unique whatever their case: a field of this name is the one.
    if (d.constData() == name.data() || QStringView(d) == name || QStringView(d).compare(name, Qt::CaseInsensitive) == 0)
        return h.field;
    return -1;
}

int MemTable::hintedField(const void* text, QLatin1String name) const
{
    if (!nameHints_) return -1;
    const NameHint& h = nameHints_[nameHintSlot(text)];
    if (h.text != text || h.field < 0 || size_t(h.field) >= defs_.size()) return -1;
    const QString& d = defs_[size_t(h.field)].name;
    if (d.size() != name.size()) return -1;
    // Spelt as the field is, letter by letter (the usual case, and short
    // names: no general comparison of texts), else in another case.
    const QChar* a = d.constData();
    const char* b = name.data();
    qsizetype k = 0;
    while (k < name.size() && a[k].unicode() == uchar(b[k])) ++k;
    if (k == name.size()) return h.field;
    return d.compare(name, Qt::CaseInsensitive) == 0 ? h.field : -1;
}

void MemTable::keepHint(const void* text, int field) const
{
    if (!text) return;
    if (!nameHints_) nameHints_ = std::make_unique<NameHint[]>(kNameHints);
    NameHint& h = nameHints_[nameHintSlot(text)];
    h.text = text;
    h.field = field;
}

int MemTable::fieldIndex(QLatin1String name) const
{
    const int i = hintedField(name.data(), name);
    if (i >= 0) {
        fieldHint_ = size_t(i);
        return i;
    }
    const int f = fieldIndex(QString(name));
    if (f >= 0) keepHint(name.data(), f);
    return f;
}

int MemTable::fieldIndex(const QString& name) const
{
    // Names are unique whatever their case. Callers mostly ask in the fields'
    // order (a record copied field by field, a row written): the field after
    // the last one found is tried first, then the field last found under the
    // same text, then every spelling met so far (each field's own, and any
    // other case a caller used once).
    const size_t n = defs_.size();
    if (n == 0) return -1;
    const size_t dalsi = fieldHint_ + 1 < n ? fieldHint_ + 1 : 0;
    if (defs_[dalsi].name == name) {
        fieldHint_ = dalsi;
        return int(dalsi);
    }
    if (const int i = hintedField(name.constData(), QStringView(name)); i >= 0) {
        fieldHint_ = size_t(i);
        return i;
    }
    // A field renamed in place (fieldDef()) leaves its old spelling behind:
    // a spelling is taken only while it still names its field.
    const auto it = names_.constFind(name);
    if (it != names_.cend()) {
        if (size_t(*it) < n) {
            const QString& d = defs_[size_t(*it)].name;
            if (d == name || d.compare(name, Qt::CaseInsensitive) == 0) {
                fieldHint_ = size_t(*it);
                keepHint(name.constData(), *it);
                return *it;
            }
        }
        names_.erase(it);
    } else if (!absent_.isEmpty() && absent_.contains(name)) {
        if (namesAsWhenAbsent()) return -1;
        absent_.clear();
        absentFrom_.clear();
    }
    for (size_t i = 0; i < n; ++i)
        if (defs_[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            fieldHint_ = i;
            names_.insert(name, int(i));
            keepHint(name.constData(), int(i));
            return int(i);
        }
    if (absent_.isEmpty() || !namesAsWhenAbsent()) {
        absent_.clear();
        absentFrom_.clear();
        absentFrom_.reserve(n);
        for (const MemFieldDef& d : defs_) absentFrom_.push_back(d.name);
    }
    absent_.insert(name);
    return -1;
}

bool MemTable::namesAsWhenAbsent() const
{
    // The copies share the names' text: a name replaced or changed in place
    // (which detaches it) no longer does.
    if (absentFrom_.size() != defs_.size()) return false;
    for (size_t i = 0; i < defs_.size(); ++i) {
        const QString& a = defs_[i].name;
        const QString& b = absentFrom_[i];
        if (a.constData() != b.constData() || a.size() != b.size()) return false;
    }
    return true;
}

int MemTable::visibleFieldCount() const
{
    if (visibleCount_ < 0) {
        int n = 0;
        for (const MemFieldDef& d : defs_) n += d.visible;
        visibleCount_ = n;
    }
    return visibleCount_;
}

QStringList MemTable::fieldNames() const
{
    QStringList l;
    for (const MemFieldDef& d : defs_) l << d.name;
    return l;
}

MemField MemTable::field(int i) const
{
    if (i < 0 || i >= fieldCount()) throw MemTableError(QStringLiteral("Field index %1 out of range").arg(i));
    return MemField(const_cast<MemTable*>(this), i);
}

MemField MemTable::FieldByName(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0) throw MemTableError(QStringLiteral("%1: Field '%2' not found").arg(tableName, name));
    return MemField(const_cast<MemTable*>(this), i);
}

void MemTable::Open()
{
    if (isActive()) return;
    state_ = State::Browse;
    rebuildView();
    cur_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
    notifyReset();
    scrolled();
}

void MemTable::Close()
{
    if (!isActive() && rows_.empty()) return;
    tellHeldRow();
    state_ = State::Inactive;
    editRow_ = nullptr;
    buf_.clear();
    modified_ = false;
    rows_.clear();
    view_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
    notifyReset();
}

// ---------------------------------------------------------------- observers

void MemTable::DisableControls()
{
    // A row change held back was told before the controls went off.
    if (disabled_ == 0) tellHeldRow();
    ++disabled_;
}

void MemTable::EnableControls()
{
    if (disabled_ > 0 && --disabled_ == 0 && pending_) {
        pending_ = false;
        for (Observer* o : observers_) o->memTableReset();
    }
}

void MemTable::addObserver(Observer* o)
{
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void MemTable::removeObserver(Observer* o) { observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end()); }

MemTable::HeldRowNotices::~HeldRowNotices()
{
    if (--t_.held_ > 0) return;
    // Told while an exception passes too; an observer's own failure then
    // would end the program, so it is left unheard.
    if (std::uncaught_exceptions() == 0) {
        t_.tellHeldRow();
        return;
    }
    try {
        t_.tellHeldRow();
    } catch (...) {
    }
}

void MemTable::tellHeldRow()
{
    const int row = std::exchange(heldRow_, -1);
    if (row < 0) return;
    if (disabled_ > 0) { pending_ = true; return; }
    for (Observer* o : observers_) o->memTableRowChanged(row);
}

void MemTable::notifyReset()
{
    tellHeldRow();
    if (disabled_ > 0) { pending_ = true; return; }
    for (Observer* o : observers_) o->memTableReset();
}

void MemTable::notifyRow(int row)
{
    if (disabled_ > 0) { pending_ = true; return; }
    if (row < 0) return;
    if (held_ > 0) {
        if (heldRow_ != row) {
            tellHeldRow();
            heldRow_ = row;
        }
        return;
    }
    for (Observer* o : observers_) o->memTableRowChanged(row);
}

void MemTable::notifyInserted(int row)
{
    tellHeldRow();
    if (disabled_ > 0) { pending_ = true; return; }
    for (Observer* o : observers_) o->memTableRowInserted(row);
}

void MemTable::notifyRemoved(int row)
{
    tellHeldRow();
    if (disabled_ > 0) { pending_ = true; return; }
    for (Observer* o : observers_) o->memTableRowRemoved(row);
}

void MemTable::addFields(std::span<const MemFieldSpec> fields)
{
    for (const MemFieldSpec& f : fields) addField(QString::fromLatin1(f.name), f.type, f.size);
}

void MemTable::ZrusUdalosti()
{
    for (Event* e : {&BeforeInsert, &AfterInsert, &OnNewRecord, &BeforeEdit, &AfterEdit, &BeforePost, &AfterPost,
                     &BeforeCancel, &AfterCancel, &BeforeDelete, &AfterDelete, &AfterScroll})
        *e = nullptr;
}

Currency MemTable::CastkaPole(const QString& name) const
{
    const int i = fieldIndex(name);
    return i < 0 ? Currency() : field(i).AsCurrency();
}

QString MemTable::TextPole(const QString& name) const
{
    const int i = fieldIndex(name);
    return i < 0 ? QString() : field(i).AsString();
}

void MemTable::NastavPole(const QString& name, const QVariant& hodnota)
{
    const int i = fieldIndex(name);
    if (i < 0) return;
    if (hodnota.isNull()) field(i).Clear();
    else field(i).setValue(hodnota);
}

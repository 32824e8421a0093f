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
    nameSlots_.clear();
    nameSlotsFrom_.clear();
    defsHandedOut_ = false;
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
    // Slots made for the fields so far take the new one while they have room.
    if (!nameSlots_.empty() && nameSlotsFrom_.size() + 1 == defs_.size() && defs_.size() * 2 <= nameSlots_.size()) {
        putNameSlot(int(defs_.size()) - 1);
        nameSlotsFrom_.push_back(defs_.back().name);
    }
    return int(defs_.size()) - 1;
}

namespace {

// The very text (shared, not copied letter by letter): a name the table's
// lists were made from that was neither replaced nor changed in place.
inline bool sameText(const QString& a, const QString& b)
{
    return a.data_ptr().data() == b.data_ptr().data() && a.size() == b.size();
}

// Names are unique whatever their case, and case folds one character into
// one: a field's name of another length is another name.
bool sameName(const QString& d, QStringView name)
{
    if (d.size() != name.size()) return false;
    return d.constData() == name.data() || QStringView(d) == name || QStringView(d).compare(name, Qt::CaseInsensitive) == 0;
}

bool sameName(const QString& d, QLatin1String name)
{
    if (d.size() != name.size()) return false;
    // Spelt as the field is, letter by letter (the usual case, and short
    // names: no general comparison of texts), else in another case.
    const QChar* a = d.constData();
    const char* b = name.data();
    qsizetype k = 0;
    while (k < name.size() && a[k].unicode() == uchar(b[k])) ++k;
    return k == name.size() || d.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

const std::vector<std::pair<QString, int>>& MemTable::fieldsByUpperName() const
{
    // A name not renamed is still the very text it was built from: the check
    // compares the texts' data, not their letters, unless one was replaced.
    bool platne = upperNamesFrom_.size() == defs_.size();
    if (platne && defsHandedOut_) {
        const MemFieldDef* d = defs_.data();
        const QString* z = upperNamesFrom_.data();
        for (size_t i = 0, n = defs_.size(); platne && i < n; ++i) platne = sameText(d[i].name, z[i]) || d[i].name == z[i];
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

inline const MemTable::NameHint* MemTable::findHint(const void* text) const
{
    if (!nameHints_) return nullptr;
    const size_t s = nameHintSlot(text);
    if (nameHints_[s].text == text) return &nameHints_[s];
    if (nameHints_[s ^ 1].text == text) return &nameHints_[s ^ 1];
    return nullptr;
}

template <class Name>
int MemTable::hintedField(const void* text, Name name) const
{
    const NameHint* h = findHint(text);
    return h && h->field >= 0 && size_t(h->field) < defs_.size() && sameName(defs_[size_t(h->field)].name, name) ? h->field : -1;
}

void MemTable::keepHint(const void* text, int field) const
{
    if (!text) return;
    if (!nameHints_) nameHints_ = std::make_unique<NameHint[]>(kNameHints);
    // Two places for each text: a text whose place another took keeps the
    // other one, the newest first.
    const size_t s = nameHintSlot(text);
    NameHint& a = nameHints_[s];
    NameHint& b = nameHints_[s ^ 1];
    if (a.text != text && a.text != nullptr) {
        if (b.text == text || b.text == nullptr) {
            b.field = field;
            b.text = text;
            return;
        }
        b = a;
    }
    a.text = text;
    a.field = field;
}


namespace {

// A letter of a name as a comparison without regard to case takes it
// (Unicode's case folding); the halves of a surrogate pair, which fold as a
// pair, count as nothing in the hash.
inline char16_t foldedLetter(char16_t u)
{
    if (u < 0x80) return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    if (QChar::isSurrogate(u)) return 0;
    return QChar(u).toCaseFolded().unicode();
}

// Names equal without regard to case hash alike, asked in any case, as a
// text or a name given in Latin-1.
template <class Letters>
size_t foldedHash(qsizetype n, Letters letter)
{
    quint64 h = 0xcbf29ce484222325ull;
    for (qsizetype k = 0; k < n; ++k) h = (h ^ foldedLetter(letter(k))) * 0x100000001b3ull;
    return size_t(h ^ (h >> 29));
}

size_t nameHash(QStringView name)
{
    const char16_t* p = name.utf16();
    return foldedHash(name.size(), [p](qsizetype k) { return p[k]; });
}

size_t nameHash(QLatin1String name)
{
    const char* p = name.data();
    return foldedHash(name.size(), [p](qsizetype k) { return char16_t(uchar(p[k])); });
}

} // namespace

void MemTable::putNameSlot(int field) const
{
    const size_t mask = nameSlots_.size() - 1;
    size_t s = nameHash(QStringView(defs_[size_t(field)].name)) & mask;
    while (nameSlots_[s] != 0) s = (s + 1) & mask;
    nameSlots_[s] = field + 1;
}

void MemTable::makeNameSlots() const
{
    size_t n = 8;
    while (n < defs_.size() * 2) n *= 2;
    nameSlots_.assign(n, 0);
    nameSlotsFrom_.clear();
    nameSlotsFrom_.reserve(defs_.size());
    // In the fields' order: of two fields renamed to one name, the first is found.
    for (size_t i = 0; i < defs_.size(); ++i) {
        putNameSlot(int(i));
        nameSlotsFrom_.push_back(defs_[i].name);
    }
}

bool MemTable::namesAsInSlots() const
{
    // The copies share the names' text: a name replaced or changed in place
    // (which detaches it) no longer does.
    if (nameSlotsFrom_.size() != defs_.size()) return false;
    for (size_t i = 0; defsHandedOut_ && i < defs_.size(); ++i)
        if (!sameText(defs_[i].name, nameSlotsFrom_[i])) return false;
    return true;
}

template <class Name>
int MemTable::findName(Name name) const
{
    if (defs_.empty()) return -1;
    const size_t h = nameHash(name);
    for (int kolo = 0; kolo < 2; ++kolo) {
        if (nameSlots_.empty() || nameSlotsFrom_.size() != defs_.size()) makeNameSlots();
        const size_t mask = nameSlots_.size() - 1;
        for (size_t s = h & mask; nameSlots_[s] != 0; s = (s + 1) & mask) {
            const int f = nameSlots_[s] - 1;
            if (sameName(defs_[size_t(f)].name, name)) return f;
        }
        // Not under the names the slots were made from: a field renamed
        // since may have it.
        if (namesAsInSlots()) return -1;
        nameSlots_.clear();
    }
    return -1;
}

int MemTable::fieldIndex(QLatin1String name) const
{
    int i = hintedField(name.data(), name);
    if (i < 0) {
        i = findName(name);
        if (i < 0) return -1;
        keepHint(name.data(), i);
    }
    fieldHint_ = size_t(i);
    return i;
}

int MemTable::fieldIndex(const QString& name) const
{
    // Names are unique whatever their case. Callers mostly ask in the fields'
    // order (a record copied field by field, a row written): the field after
    // the last one found is tried first, then the field last found under the
    // same text, then the hash of the names.
    const size_t n = defs_.size();
    if (n == 0) return -1;
    const size_t dalsi = fieldHint_ + 1 < n ? fieldHint_ + 1 : 0;
    if (defs_[dalsi].name == name) {
        fieldHint_ = dalsi;
        return int(dalsi);
    }
    int i = hintedField(name.constData(), QStringView(name));
    if (i < 0) {
        i = findName(QStringView(name));
        if (i < 0) return -1;
        keepHint(name.constData(), i);
    }
    fieldHint_ = size_t(i);
    return i;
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

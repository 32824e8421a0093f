#pragma once
// An in-memory table: field definitions (often taken from a database table),
// rows, a cursor, Append/Insert/Edit/Post/Cancel/Delete, Locate and Lookup, an
// index by fields, a filter, and the same FieldByName(..).AsString/AsInteger/
// AsCurrency/AsDate accessors as db::Query. Windows keep document lines, code
// lists and print data in it; MemTableModel shows it in a grid.
//
// Behaviour follows the datasets the program was written for: fields are read
// from the record being edited, or else from the current row; navigating away
// from an edited record posts it (an untouched new record is dropped); setting
// a field outside Edit or Insert throws.
//
// Events are assignable handlers (empty = none), called as the dataset's events
// are: BeforeX before the change, AfterX once it is done. A Before handler stops
// its operation by calling MemTable::Abort(), which throws MemTableAbort: Post()
// and Delete() catch it and return false, leaving the record in Edit or Insert
// (Post) or the row in place (Delete); every other operation lets MemTableAbort
// through to its caller with the table as it was, also the moves and searches
// that post an edited record on the way.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <span>
#include <vector>
#include "platform/currency.h"

class MemTable;
class QCollator;

class MemTableError : public std::runtime_error {
public:
    explicit MemTableError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Thrown by MemTable::Abort() from a Before handler to stop the operation quietly.
class MemTableAbort : public MemTableError {
public:
    MemTableAbort() : MemTableError(QStringLiteral("Operation aborted")) {}
};

class MemField;

enum class MemFieldType { String, SmallInt, Integer, LargeInt, Float, Currency, Boolean, Date, Time, DateTime, Memo, Blob };

struct MemFieldDef {
    QString name;
    MemFieldType type = MemFieldType::String;
    int size = 0;              // characters of a String field; 0 = any length
    QString displayLabel;      // grid title; the name when empty
    QString displayFormat;     // "#,##0.00", "dd.mm.yyyy hh:nn" ...
    QString editFormat;
    bool readOnly = false;
    bool visible = true;
    // Called when a value is set, with the new value already in the record; a
    // handler that throws refuses it and the field keeps its previous value.
    std::function<void(const MemField&)> OnValidate;
    // Called after a value was set and accepted.
    std::function<void(const MemField&)> OnChange;
};

// One field of the table's active record.
class MemField {
public:
    MemField(MemTable* table, int index) : t_(table), i_(index) {}

    bool isNull() const;
    QString AsString() const;      // numbers plainly ("12.5"), dates "dd.MM.yyyy"
    int AsInteger() const;
    int64_t AsInt64() const;
    Currency AsCurrency() const;
    double AsDouble() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;
    QTime AsTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    QVariant AsVariant() const;    // null = an invalid QVariant; Currency as Currency
    // The value written with the field's display format.
    QString DisplayText() const;

    // Values are converted to the field's type; a text that is no value of that type
    // throws MemTableError. Texts longer than a String field's size are cut.
    void setAsString(const QString& v) const;
    void setAsInteger(int64_t v) const;
    void setAsCurrency(Currency v) const;
    void setAsDouble(double v) const;
    void setAsDate(const QDate& v) const;
    void setAsDateTime(const QDateTime& v) const;
    void setAsTime(const QTime& v) const;
    void setAsBoolean(bool v) const;
    void setAsBytes(const QByteArray& v) const;
    void setValue(const QVariant& v) const;
    void Clear() const;

    QString name() const;
    MemFieldType type() const;
    const MemFieldDef& def() const;
    int index() const { return i_; }

private:
    MemTable* t_;
    int i_;
};

// One field of a definition table: name, type and size (characters of a text).
struct MemFieldSpec {
    const char* name;
    MemFieldType type;
    int size;
};

class MemTable {
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum LocateOption : unsigned {
        CaseInsensitive = 1,   // letters compared in upper case
        PartialKey = 2,        // a text value matches the start of the field
        Wildcards = 4,         // "%" any run of characters, "_" one character
        Nearest = 8,           // when nothing matches, stop at the first row not below the value
    };

    // Told about changes, for grids. Calls are held back between DisableControls and
    // EnableControls, which then reports one reset.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void memTableReset() = 0;
        virtual void memTableRowChanged(int row) = 0;
        virtual void memTableCurrentChanged(int row) { (void)row; }
        // A shown row came or went (a record being inserted, a row deleted); rows
        // are numbered as shownRowCount() counts them. A grid that does not
        // follow single rows takes a reset.
        virtual void memTableRowInserted(int row) { (void)row; memTableReset(); }
        virtual void memTableRowRemoved(int row) { (void)row; memTableReset(); }
        // The table is being destroyed: forget it. Members of one window are
        // destroyed before the window's child grids, whose models still watch them.
        virtual void memTableDestroyed() {}
    };

    using Event = std::function<void(MemTable&)>;

    explicit MemTable(const QString& tableName = {});
    ~MemTable();
    MemTable(const MemTable&) = delete;
    MemTable& operator=(const MemTable&) = delete;

    QString tableName;

    // ---- events
    Event BeforeInsert, AfterInsert;   // Append and Insert
    Event OnNewRecord;                 // defaults of a new record; they do not count as a change
    Event BeforeEdit, AfterEdit;
    Event BeforePost, AfterPost;       // AfterPost reads the stored row, current after the post
    Event BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete;
    // The cursor was placed: First, Last, Next and Prior that moved, MoveBy, setRecNo,
    // a Locate that moved, Open, Delete, loading rows and a change of filter or index.
    Event AfterScroll;
    // Drops every handler above: a window whose buffers outlive it for a
    // moment (its grids still committing an open cell) calls nothing of it then.
    void ZrusUdalosti();
    // Stops the running Before handler's operation (throws MemTableAbort).
    [[noreturn]] static void Abort() { throw MemTableAbort(); }

    // ---- fields
    // Closes the table and drops its rows, fields, filter and index.
    void clearFields();
    // Adds a field to a closed table; throws when the name is taken or the table is open.
    int addField(const QString& name, MemFieldType type, int size = 0);
    // Adds the fields of a table of definitions, in its order.
    void addFields(std::span<const MemFieldSpec> fields);
    int fieldCount() const { return int(defs_.size()); }
    const MemFieldDef& fieldDef(int i) const { return defs_.at(size_t(i)); }
    // The caller may rename the field: fieldsByUpperName() sees it by the names it was built from.
    // It may show or hide it too: the count of visible fields is made afresh after this.
    MemFieldDef& fieldDef(int i)
    {
        visibleCount_ = -1;
        defsHandedOut_ = true;
        return defs_.at(size_t(i));
    }
    // How many fields are visible (what a grid of every visible field shows).
    int visibleFieldCount() const;
    int fieldIndex(const QString& name) const;   // without regard to case; -1 when absent
    // The same for a name given in Latin-1 (a column named in the code).
    int fieldIndex(QLatin1String name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    bool hasField(QLatin1String name) const { return fieldIndex(name) >= 0; }
    // A field's value by name, 0 or an empty text when the table has no field
    // of that name (a null reads as 0 or empty, as the field itself does): for
    // code shared by buffers whose columns differ.
    Currency CastkaPole(const QString& name) const;
    QString TextPole(const QString& name) const;
    // A field set by name (a null value clears it); nothing when the table has no such field.
    void NastavPole(const QString& name, const QVariant& hodnota);
    QStringList fieldNames() const;
    // Each field's index under its name in upper case, ordered by that name.
    const std::vector<std::pair<QString, int>>& fieldsByUpperName() const;
    // The same list, shared: it stays as it is while held, and a list the
    // table gives again is the very same one until its fields change.
    std::shared_ptr<const std::vector<std::pair<QString, int>>> sharedFieldsByUpperName() const;
    MemField field(int i) const;
    MemField FieldByName(const QString& name) const;   // throws when absent

    // The field definitions without data, and back. A text that is no definition
    // leaves the table without fields and gives false.
    QByteArray saveDefinition() const;
    bool loadDefinition(const QByteArray& data);

    // The definition with every stored row (in order of entry; not a record being
    // edited), and back. Values come back exactly: texts, Currency, dates, times,
    // nulls. Loading replaces the rows and leaves the table open on its first row.
    // When the table's fields have the saved names, types and sizes, they stay as
    // they are (display settings, handlers, index, filter); otherwise the table takes
    // the saved fields without index and filter. Data that is no saved table leaves
    // the table as it was and gives false.
    QByteArray saveData() const;
    bool loadData(const QByteArray& data);
    bool saveToFile(const QString& path) const;   // false when the file cannot be written
    bool loadFromFile(const QString& path);

    // ---- state
    void Open();
    void Close();            // drops the rows
    bool isActive() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool modified() const { return modified_; }

    // ---- rows and cursor (over the rows the filter lets through, in index order)
    int RecordCount() const { return int(view_.size()); }
    bool IsEmpty() const { return view_.empty(); }
    int RecNo() const { return cur_ + 1; }   // 0 when empty
    void setRecNo(int recNo);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    void First();
    void Last();
    void Next();
    void Prior();
    void MoveBy(int n);

    void Append();
    void Insert();
    void Edit();
    // False when a BeforePost handler aborted: the record stays in Edit or Insert.
    bool Post();
    void Cancel();
    // False when a BeforeDelete handler aborted: the row stays.
    bool Delete();
    void EmptyTable();
    // Every field of `source`'s active record into this table's record being
    // edited or inserted, as setting each field by name from it does (a null
    // clears the field; handlers run field by field, in the fields' order):
    // for a table of the same fields (names, types and sizes), by index,
    // without looking names up or converting values. False, nothing set, for
    // a table of other fields.
    bool copyRecordFrom(const MemTable& source);
    // Whether a field holding `held` holds `v` as the table tells it: both
    // empty, or values of one type equal as themselves (a value of the
    // field's own type converts to itself).
    static bool holdsValue(const QVariant& held, const QVariant& v);

    // ---- search
    // `fields` are one to three names separated by ";"; `values` a single value or a
    // QVariantList of one per field. Moves to the first matching row (true) or, with
    // Nearest, to the nearest row (false); otherwise leaves the cursor alone.
    bool Locate(const QString& fields, const QVariant& values, unsigned options = 0);
    // The same, searching after the current row.
    bool LocateNext(const QString& fields, const QVariant& values, unsigned options = 0);
    // The result field of the first row with exactly these values; the cursor stays.
    QVariant Lookup(const QString& fields, const QVariant& values, const QString& resultField) const;

    // ---- index and filter
    // "CISLO;DATUM DESC;NAZEV CIS" (CIS: text without regard to case); empty = order of entry.
    void setIndexFieldNames(const QString& fields);
    const QString& indexFieldNames() const { return indexText_; }
    // Rows for which the predicate is false are hidden. While it runs, the table's
    // fields read the row being tested. Setting a predicate turns filtering on.
    void setFilter(std::function<bool(const MemTable&)> predicate);
    void clearFilter();
    // Filtering on or off, keeping the predicate; on without a predicate shows every row.
    void setFiltered(bool on);
    bool filtered() const { return filterOn_ && bool(filter_); }
    void refilter();   // after the filter's own inputs changed

    // ---- without the cursor
    QVariant valueAt(int row, int field) const;   // a visible row
    // Every field's value, by index: of the record the fields read (`row` < 0)
    // or of a visible row; nulls where there is none.
    std::vector<QVariant> rowValues(int row = -1) const;

    // ---- the rows as a grid shows them: the visible rows, with the record being
    // inserted in its place among them and the record being edited with its new
    // values. A user enters a line where they see it, before it is posted.
    int shownRowCount() const;
    int shownEditRow() const;   // the record in Edit or Insert; -1 while browsing
    int shownCurrentRow() const;   // the record being entered, else the cursor's row
    QVariant shownValueAt(int row, int field) const;
    // Moves the cursor to a shown row as navigating does (a record being edited
    // elsewhere is posted or, untouched, dropped first); the record being edited
    // itself stays as it is. Lets MemTableAbort through when its post was refused.
    void moveToShownRow(int row);

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disabled_ > 0; }
    // While one lives, notices of a changed row are held and told once: a
    // row changed again is not told again, and the notice goes out when the
    // last one ends or before any other notice (a row inserted or removed, a
    // reset, another row changed, the cursor moved to another row), so the
    // observers hear everything in its order and the row as it ends. Post()
    // holds them while its BeforePost handlers run and it stores the record
    // (the AfterPost handlers find them told); a write of many fields (a
    // document's line or head put into its buffer) holds them around it.
    class HeldRowNotices {
    public:
        explicit HeldRowNotices(MemTable& t) : t_(t) { ++t_.held_; }
        ~HeldRowNotices();
        HeldRowNotices(const HeldRowNotices&) = delete;
        HeldRowNotices& operator=(const HeldRowNotices&) = delete;

    private:
        MemTable& t_;
    };
    void addObserver(Observer* o);
    void removeObserver(Observer* o);

private:
    friend class MemField;
    using Row = std::vector<QVariant>;
    struct IndexKey { int field; bool desc; bool ci; };

    // Read at every field's every value: kept where the compiler sees it.
    const QVariant& value(int field) const
    {
        const Row* r = activeRow();
        if (!r || field < 0 || size_t(field) >= r->size()) return noValue();
        return (*r)[size_t(field)];
    }
    static const QVariant& noValue();
    void setValue(int field, const QVariant& v);
    // MemField::setValue(): the value converted to the field's type, or kept
    // (a change of the record, not of what it holds) when the field holds it.
    void setFieldValue(int field, const QVariant& v);
    // Whether setting `v` would leave the record being edited as it is: the
    // field has no handlers and holds that very value already (a value of
    // the field's own type converts to itself), or both are empty.
    bool keepsValue(int field, const QVariant& v) const;
    const Row* activeRow() const
    {
        if (probe_) return probe_;
        if (state_ == State::Edit || state_ == State::Insert) return &buf_;
        if (cur_ >= 0 && size_t(cur_) < view_.size()) return view_[size_t(cur_)];
        return nullptr;
    }
    void checkBrowseMode();
    void rebuildView();
    bool passes(const Row& r) const;
    bool less(const Row* a, const Row* b) const;
    int compareValues(const QVariant& a, const QVariant& b, MemFieldType t, bool ci) const;
    // Shows `r` where the index or `preferred` puts it (a row that is not new
    // leaves its old place first); -1 when the filter hides it.
    int placeInView(Row* r, int preferred, bool newRow = false);
    bool locateFrom(int start, const QString& fields, const QVariant& values, unsigned options);
    std::vector<int> resolveFields(const QString& fields) const;
    bool matches(const Row& r, const std::vector<int>& f, const QVariantList& v, unsigned options) const;
    void setCursor(int c);
    void notifyReset();
    void notifyRow(int row);
    void notifyInserted(int row);
    void notifyRemoved(int row);
    const Row* shownRow(int row) const;
    void fire(const Event& e);
    void scrolled() { fire(AfterScroll); }
    void startInsert(bool append);

    std::vector<MemFieldDef> defs_;
    // Counted when first asked after the fields last changed or were handed out (fieldDef()).
    mutable int visibleCount_ = -1;
    // A changeable definition was handed out (fieldDef()) since the fields
    // were last made anew: only then can a name have changed in place, and
    // the lists kept by the names look at the names again.
    bool defsHandedOut_ = false;
    // The field fieldIndex() found last (see there).
    mutable size_t fieldHint_ = 0;
    // The field last found under a name's text, by where the text lies: the
    // names a caller spells in its code stay where they are, so asking again
    // costs one comparison of the names (a hint that no longer names its
    // field is asked for afresh).
    struct NameHint {
        const void* text = nullptr;
        int field = -1;
    };
    static constexpr size_t kNameHints = 256;
    mutable std::unique_ptr<NameHint[]> nameHints_;   // made when the first name is found
    // Every byte of the address counts: short names the compiler packs side
    // by side ("BS", "BU") lie within a few bytes of each other.
    static size_t nameHintSlot(const void* text)
    {
        return size_t(quintptr(text) * 0x9E3779B97F4A7C15ull >> 56) & (kNameHints - 1);
    }
    template <class Name>
    int hintedField(const void* text, Name name) const;
    void keepHint(const void* text, int field) const;
    const NameHint* findHint(const void* text) const;
    // The fields under a hash of their names without regard to case, worked
    // out letter by letter from the name asked for (no copy of it, no upper
    // case): an open table of slots holding a field's index + 1 (0: empty),
    // at least twice as many as the fields. Made when first needed after the
    // fields were made anew; a field added goes in; the names it was made
    // from tell a field renamed since (fieldDef()), which makes it be made
    // again when a name is not found. A name no field has (code shared by
    // buffers whose columns differ asks for them at every row) costs its hash
    // and a look at the names.
    mutable std::vector<int> nameSlots_;
    mutable std::vector<QString> nameSlotsFrom_;
    void makeNameSlots() const;
    void putNameSlot(int field) const;
    bool namesAsInSlots() const;
    template <class Name>
    int findName(Name name) const;
    mutable std::shared_ptr<const std::vector<std::pair<QString, int>>> upperNames_;   // see fieldsByUpperName(), built when first asked
    // The fields' names upperNames_ was built from, in the fields' order: a
    // field renamed since (fieldDef()) makes it be built again.
    mutable std::vector<QString> upperNamesFrom_;
    // The last saved definition and the names, types and sizes it was made
    // from: a table saved again and again with the same fields (a working copy
    // after every document) builds the text once.
    struct SavedField {
        QString name;
        MemFieldType type;
        int size;
    };
    mutable std::vector<SavedField> savedFields_;
    mutable QByteArray savedDefinition_;
    std::vector<std::unique_ptr<Row>> rows_;
    std::vector<Row*> view_;
    int cur_ = -1;
    bool eof_ = true, bof_ = true;
    State state_ = State::Inactive;
    Row buf_;
    Row* editRow_ = nullptr;
    int insertAt_ = -1;         // view position of a record being inserted
    bool appending_ = false;
    bool modified_ = false;
    QString indexText_;
    std::vector<IndexKey> index_;
    mutable std::unique_ptr<QCollator> collator_;   // Czech order of texts
    std::function<bool(const MemTable&)> filter_;
    bool filterOn_ = true;
    mutable const Row* probe_ = nullptr;   // the row a filter is testing
    int disabled_ = 0;
    bool pending_ = false;
    int held_ = 0;          // HeldRowNotices living
    int heldRow_ = -1;      // the changed row not told yet
    void tellHeldRow();
    std::vector<Observer*> observers_;
};

// Value conversions shared with the grid model.
namespace memtable {
// The value in the field's type; throws MemTableError when it cannot be one.
QVariant convert(const QVariant& v, MemFieldType type, int size = 0);
// A value as text: plainly, or with a display format ("#,##0.00", "dd.mm.yyyy hh:nn").
QString toText(const QVariant& v, MemFieldType type, const QString& format = {});
bool isNumeric(MemFieldType t);
// A field as a head edit of a document shows it: amounts with two decimals
// and a decimal comma, dates as "dd.MM.yyyy", empty for null.
QString editText(const MemField& f);
// Takes what the user typed into such an edit: an empty text clears the field
// (an amount becomes 0); an amount, date or number that cannot be read leaves
// the field as it was.
void setFromEditText(const MemField& f, const QString& text);
}

/*
 * Exercises an in-memory table through its public calls and checks what handlers, callers, saved
 * data and a grid model observe. The fixture builds a small open table whose handlers are plain
 * assignable functions; a test fills rows first and attaches handlers afterwards, so the filling
 * is not counted. An operation runs its Before handler, then the change, then its After handler,
 * and an abort from a Before handler stops it while the record stays as it was. Later tests cover
 * index and filter placement, saving and loading rows, and a model that reads the table by pointer
 * and reports its changes. Row numbers of the cursor start at 1, those of valueAt and of the model
 * at 0.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"

namespace {

// The parse result is dereferenced without a check, so the text must be a valid amount with a
// decimal point, such as "10.5".
Currency amount(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// A document's lines: number, text, amount, date; the events write what they see into `log`.
struct Lines {
    MemTable t{QStringLiteral("D010")};
    QStringList log;
    // The order of the fields matters: the tests also address them by position, TEXT as column 1
    // in valueAt and CASTKA as fieldDef(2). Inserting a field before these would shift both.
    Lines()
    {
        t.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
        t.addField(QStringLiteral("TEXT"), MemFieldType::String, 30);
        t.addField(QStringLiteral("CASTKA"), MemFieldType::Currency);
        t.addField(QStringLiteral("DATUM"), MemFieldType::Date);
        t.Open();
    }
    // Returns a handle by value, yet setting through it writes to the table's current record, so
    // the table must be in Edit or Insert before a value is set.
    MemField f(const char* name) const { return t.FieldByName(QString::fromLatin1(name)); }
    // Goes through the ordinary Append and Post, so handlers, index and filter already set on the
    // table apply to the added row too.
    void add(int cislo, const QString& text, const char* castka = "0")
    {
        t.Append();
        f("CISLO").setAsInteger(cislo);
        f("TEXT").setAsString(text);
        f("CASTKA").setAsCurrency(amount(castka));
        // A fatal assertion in a void helper returns from the helper only; the calling test is
        // marked failed but runs on.
        ASSERT_TRUE(t.Post());
    }
    // Walks the view, so the result follows the current index order and leaves out filtered rows.
    // It reads stored values: text typed into a record still in Edit does not appear here.
    QStringList texts() const
    {
        QStringList out;
        for (int r = 0; r < t.RecordCount(); ++r) out << t.valueAt(r, 1).toString();
        return out;
    }
    // Every event appends its name to the log.
    void logEvents()
    {
        // The outer lambda makes one handler per name. Each handler keeps `this`, so the fixture
        // must stay at its address while the handlers are attached.
        const auto note = [this](const char* n) { return [this, n](MemTable&) { log << QString::fromLatin1(n); }; };
        t.BeforeInsert = note("BeforeInsert");
        t.OnNewRecord = note("OnNewRecord");
        t.AfterInsert = note("AfterInsert");
        t.BeforeEdit = note("BeforeEdit");
        t.AfterEdit = note("AfterEdit");
        t.BeforePost = note("BeforePost");
        t.AfterPost = note("AfterPost");
        t.BeforeCancel = note("BeforeCancel");
        t.AfterCancel = note("AfterCancel");
        t.BeforeDelete = note("BeforeDelete");
        t.AfterDelete = note("AfterDelete");
        t.AfterScroll = note("AfterScroll");
    }
};

} // namespace

TEST(MemTableEvents, EachOperationRaisesItsEventsInOrder)
{
    struct Case {
        const char* what;
        std::function<void(Lines&)> run;
        QStringList events;
    };
    // Each case starts with two rows and the cursor on the second. In "moves", First goes 2 to 1,
    // Prior stays, Next goes 1 to 2, the second Next stays and setRecNo(1) goes back, which makes
    // three scrolls. In "locate that moves", number 1 is found on the other row and 7 is not
    // found, which makes one.
    const std::vector<Case> cases = {
        {"append and post", [](Lines& l) { l.t.Append(); l.f("CISLO").setAsInteger(9); l.t.Post(); },
         {"BeforeInsert", "OnNewRecord", "AfterInsert", "BeforePost", "AfterPost"}},
        {"edit and post", [](Lines& l) { l.t.Edit(); l.f("CISLO").setAsInteger(9); l.t.Post(); },
         {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"}},
        {"edit and cancel", [](Lines& l) { l.t.Edit(); l.t.Cancel(); }, {"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"}},
        {"delete", [](Lines& l) { l.t.Delete(); }, {"BeforeDelete", "AfterDelete", "AfterScroll"}},
        {"delete of a new record cancels it", [](Lines& l) { l.t.Insert(); l.log.clear(); l.t.Delete(); },
         {"BeforeCancel", "AfterCancel"}},
        {"changed record posted by a move", [](Lines& l) { l.t.Edit(); l.f("CISLO").setAsInteger(9); l.t.First(); },
         {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "AfterScroll"}},
        {"untouched new record cancelled by a move", [](Lines& l) { l.t.Append(); l.t.Last(); },
         {"BeforeInsert", "OnNewRecord", "AfterInsert", "BeforeCancel", "AfterCancel", "AfterScroll"}},
        {"moves", [](Lines& l) { l.t.First(); l.t.Prior(); l.t.Next(); l.t.Next(); l.t.setRecNo(1); },
         {"AfterScroll", "AfterScroll", "AfterScroll"}},   // Prior on the first and Next on the last stay
        {"locate that moves", [](Lines& l) { l.t.Locate(QStringLiteral("CISLO"), 1); l.t.Locate(QStringLiteral("CISLO"), 7); },
         {"AfterScroll"}},
    };
    // A fresh table for each case keeps one case's edits out of the next, and the non-fatal check
    // lets the remaining cases run after a mismatch.
    for (const Case& c : cases) {
        Lines l;
        l.add(1, QStringLiteral("a"));
        l.add(2, QStringLiteral("b"));
        l.logEvents();
        c.run(l);
        EXPECT_EQ(l.log, c.events) << c.what;
    }
}

// The same refusal reaches the caller in two ways: Post turns the abort into a false result, while
// a move that has to post first lets MemTableAbort through, because it has no other way to say
// that it did not happen.
TEST(MemTableEvents, BeforePostAbortKeepsTheRecordInEditAndTheDataUnchanged)
{
    Lines l;
    l.add(1, QStringLiteral("Šroub"), "10.5");
    // A line without an amount is refused.
    l.t.BeforePost = [](MemTable& t) { if (t.FieldByName(QStringLiteral("CASTKA")).AsCurrency().isZero()) MemTable::Abort(); };

    l.t.Edit();
    // A default Currency is zero, which is what the handler refuses; the text is changed as well
    // to show that the whole edit survives the refusal.
    l.f("CASTKA").setAsCurrency(Currency());
    l.f("TEXT").setAsString(QStringLiteral("Matice"));
    EXPECT_FALSE(l.t.Post());
    EXPECT_EQ(l.t.state(), MemTable::State::Edit);
    EXPECT_EQ(l.t.valueAt(0, 1).toString(), QStringLiteral("Šroub"));          // the stored row as it was
    EXPECT_EQ(l.t.valueAt(0, 2).value<Currency>(), amount("10.5"));
    EXPECT_EQ(l.f("TEXT").AsString(), QStringLiteral("Matice"));                // the edit is still there
    EXPECT_THROW(l.t.Next(), MemTableAbort);                                   // a move that would post it is stopped
    EXPECT_EQ(l.t.state(), MemTable::State::Edit);
    // Only the amount is corrected. The text typed before the refusal is stored with it, so the
    // row reads "Matice" afterwards.
    l.f("CASTKA").setAsString(QStringLiteral("3"));
    EXPECT_TRUE(l.t.Post());
    EXPECT_EQ(l.texts(), QStringList{QStringLiteral("Matice")});

    // A new record refused stays in Insert and is not stored.
    l.t.Append();
    // No amount is set on the new record, and an unset amount reads as zero, so the same handler
    // refuses it.
    l.f("TEXT").setAsString(QStringLiteral("Podložka"));
    EXPECT_FALSE(l.t.Post());
    EXPECT_EQ(l.t.state(), MemTable::State::Insert);
    EXPECT_EQ(l.t.RecordCount(), 1);
    l.t.Cancel();
    EXPECT_EQ(l.t.RecordCount(), 1);
    EXPECT_EQ(l.t.state(), MemTable::State::Browse);
}

TEST(MemTableEvents, AfterPostSeesThePostedValuesOnTheStoredRow)
{
    Lines l;
    // With the index on, a posted row may land elsewhere than where it was entered, so the
    // handler's RecNo shows whether the cursor has already followed it.
    l.t.setIndexFieldNames(QStringLiteral("CISLO"));
    l.add(10, QStringLiteral("x"));
    l.add(30, QStringLiteral("z"));
    QStringList seen;
    l.t.AfterPost = [&seen](MemTable& t) {
        EXPECT_EQ(t.state(), MemTable::State::Browse);
        // The first arg call fills the three texts at once and the second puts the row number into
        // %4.
        seen << QStringLiteral("%1 %2 %3 @%4").arg(t.FieldByName(QStringLiteral("CISLO")).AsString(),
                                                  t.FieldByName(QStringLiteral("TEXT")).AsString(),
                                                  t.FieldByName(QStringLiteral("CASTKA")).AsString())
                    .arg(t.RecNo());
    };
    // BeforePost may complete the record; AfterPost sees the result.
    l.t.BeforePost = [](MemTable& t) { t.FieldByName(QStringLiteral("TEXT")).setAsString(t.FieldByName(QStringLiteral("TEXT")).AsString().toUpper()); };
    l.add(20, QStringLiteral("y"), "1.25");
    l.t.First();
    l.t.Edit();
    l.f("CISLO").setAsInteger(40);
    l.t.Post();
    // Number 20 lands between 10 and 30, so it is row 2. Then the row with 10 becomes 40 and moves
    // behind 20 and 30 to row 3; its text was stored as "x" before the handler existed and turns
    // to "X" only with this post.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("20 Y 1.25 @2"), QStringLiteral("40 X 0 @3")}));
}

TEST(MemTableEvents, BeforeDeleteAbortKeepsTheRow)
{
    Lines l;
    l.add(1, QStringLiteral("a"));
    l.add(2, QStringLiteral("zamčeno"));
    l.add(3, QStringLiteral("c"));
    int deleted = 0;
    // The handler reads the current record, which is the row about to be deleted, so it can decide
    // by that row's values.
    l.t.BeforeDelete = [](MemTable& t) { if (t.FieldByName(QStringLiteral("TEXT")).AsString() == QStringLiteral("zamčeno")) MemTable::Abort(); };
    l.t.AfterDelete = [&deleted](MemTable&) { ++deleted; };

    l.t.setRecNo(2);
    EXPECT_FALSE(l.t.Delete());
    EXPECT_EQ(l.texts(), (QStringList{"a", QStringLiteral("zamčeno"), "c"}));
    EXPECT_EQ(l.t.RecNo(), 2);
    // A refused delete must not reach AfterDelete; the counter rises only with the delete of row 3
    // below.
    EXPECT_EQ(deleted, 0);
    l.t.setRecNo(3);
    EXPECT_TRUE(l.t.Delete());
    EXPECT_EQ(l.texts(), (QStringList{"a", QStringLiteral("zamčeno")}));
    EXPECT_EQ(deleted, 1);
}

TEST(MemTableEvents, NewRecordDefaultsAndOtherAborts)
{
    Lines l;
    l.t.OnNewRecord = [](MemTable& t) {
        t.FieldByName(QStringLiteral("DATUM")).setAsDate(QDate(2026, 1, 31));
        // The record being created is not yet in RecordCount: the first Append sees 0 and gets
        // number 1, the second sees one stored row and gets 2.
        t.FieldByName(QStringLiteral("CISLO")).setAsInteger(t.RecordCount() + 1);
    };
    l.t.Append();
    EXPECT_EQ(l.f("DATUM").AsDate(), QDate(2026, 1, 31));
    EXPECT_FALSE(l.t.modified());   // defaults alone are not a change
    // An explicit Post stores a record holding nothing but defaults, unlike the move further down,
    // which drops such a record.
    l.t.Post();
    l.t.Append();
    EXPECT_EQ(l.f("CISLO").AsInteger(), 2);
    l.t.First();                    // an untouched new record with defaults is dropped
    EXPECT_EQ(l.t.RecordCount(), 1);

    // An abort in the other Before handlers reaches the caller with the table as it was.
    l.t.BeforeInsert = [](MemTable&) { MemTable::Abort(); };
    l.t.BeforeEdit = [](MemTable&) { MemTable::Abort(); };
    // Append and Edit report a refusal by the exception, not by a result as Post and Delete do, so
    // callers have to catch it.
    EXPECT_THROW(l.t.Append(), MemTableAbort);
    EXPECT_THROW(l.t.Edit(), MemTableAbort);
    EXPECT_EQ(l.t.state(), MemTable::State::Browse);
    // An empty function detaches the handler, which lets this Edit through; the edit is needed to
    // have something for Cancel to refuse.
    l.t.BeforeEdit = nullptr;
    l.t.Edit();
    l.f("CISLO").setAsInteger(5);
    l.t.BeforeCancel = [](MemTable&) { MemTable::Abort(); };
    EXPECT_THROW(l.t.Cancel(), MemTableAbort);
    // The refused Cancel leaves the typed 5 in the record instead of restoring the stored number.
    EXPECT_EQ(l.f("CISLO").AsInteger(), 5);
}

TEST(MemTableEvents, FieldValidateRefusesAndChangeFollows)
{
    Lines l;
    QStringList changes;
    // The validator already sees the new value through the field it is given. Its exception passes
    // out of the setter, and the previous value is back in the field afterwards.
    l.t.fieldDef(2).OnValidate = [](const MemField& f) {
        if (f.AsCurrency() < Currency()) throw MemTableError(QStringLiteral("Částka nesmí být záporná"));
    };
    l.t.fieldDef(2).OnChange = [&changes](const MemField& f) { changes << f.AsString(); };
    l.t.Append();
    l.f("CASTKA").setAsString(QStringLiteral("12,5"));
    EXPECT_THROW(l.f("CASTKA").setAsString(QStringLiteral("-1")), MemTableError);
    EXPECT_EQ(l.f("CASTKA").AsCurrency(), amount("12.5"));   // the refused value is not kept
    l.f("CASTKA").Clear();
    // The refused -1 never reaches OnChange, so two entries remain: "12,5" typed with a comma and
    // read back with a point, and the empty text left by Clear.
    EXPECT_EQ(changes, (QStringList{"12.5", ""}));
}

TEST(MemTableEvents, IndexPlacesEditedRowsAndTheCursorFollows)
{
    Lines l;
    l.t.setIndexFieldNames(QStringLiteral("CISLO;TEXT"));
    for (int n : {50, 10, 40, 20, 30}) l.add(n, QStringLiteral("r%1").arg(n));
    EXPECT_EQ(l.texts(), (QStringList{"r10", "r20", "r30", "r40", "r50"}));
    struct Case { const char* from; int to; QStringList order; int recNo; };
    // The cases build on each other, each starting from the order the previous one left. After r10
    // becomes 45 the numbers run 20, 30, 40, 45, 50, so it is row 4. In the last case r40 shares
    // number 20 with r20 and its text sorts after it, which gives row 3, before r30.
    const std::vector<Case> cases = {
        {"r10", 45, {"r20", "r30", "r40", "r10", "r50"}, 4},
        {"r50", 1, {"r50", "r20", "r30", "r40", "r10"}, 1},
        {"r30", 30, {"r50", "r20", "r30", "r40", "r10"}, 3},   // unchanged key: stays
        {"r40", 20, {"r50", "r20", "r40", "r30", "r10"}, 3},   // equal number: the second key decides
    };
    for (const Case& c : cases) {
        // Rows are found by text because the number is the value being changed; the text therefore
        // names the same row through all cases.
        ASSERT_TRUE(l.t.Locate(QStringLiteral("TEXT"), QString::fromLatin1(c.from))) << c.from;
        l.t.Edit();
        l.f("CISLO").setAsInteger(c.to);
        ASSERT_TRUE(l.t.Post());
        EXPECT_EQ(l.texts(), c.order) << c.from;
        EXPECT_EQ(l.t.RecNo(), c.recNo) << c.from;
        EXPECT_EQ(l.f("TEXT").AsString(), QString::fromLatin1(c.from)) << c.from;
    }
    // A row inserted in the middle of the grid still goes to its place.
    l.t.setRecNo(1);
    l.t.Insert();
    l.f("CISLO").setAsInteger(100);
    l.f("TEXT").setAsString(QStringLiteral("konec"));
    l.t.Post();
    // The new row was opened at the top, but 100 is the largest of the six numbers, so posting
    // puts it last and takes the cursor along.
    EXPECT_EQ(l.t.RecNo(), 6);
    EXPECT_EQ(l.texts().last(), QStringLiteral("konec"));
}

TEST(MemTableEvents, FilterPredicateSwitchesOnAndOff)
{
    Lines l;
    // Rows 3 and 6 get 100 and the others 1, so exactly two rows pass the limit used by the
    // filter. Setting the filter also switches it on.
    for (int i = 1; i <= 6; ++i) l.add(i, QStringLiteral("r%1").arg(i), i % 3 == 0 ? "100" : "1");
    l.t.setFilter([](const MemTable& t) { return t.FieldByName(QStringLiteral("CASTKA")).AsCurrency() >= Currency::fromInt(100); });
    EXPECT_TRUE(l.t.filtered());
    EXPECT_EQ(l.texts(), (QStringList{"r3", "r6"}));
    l.t.setFiltered(false);
    EXPECT_FALSE(l.t.filtered());
    EXPECT_EQ(l.t.RecordCount(), 6);
    l.t.setFiltered(true);
    EXPECT_EQ(l.texts(), (QStringList{"r3", "r6"}));

    // An edited row that no longer passes leaves the view; one that starts to pass joins it.
    l.t.First();
    l.t.Edit();
    l.f("CASTKA").setAsInteger(5);
    l.t.Post();
    EXPECT_EQ(l.texts(), QStringList{"r6"});
    // The filter has to be off for r1 to be found, since its amount of 1 hides it. Switching off
    // keeps the predicate, and switching on tests the rows afresh: r1 now has 500, while r3 stays
    // out with 5.
    l.t.setFiltered(false);
    ASSERT_TRUE(l.t.Locate(QStringLiteral("TEXT"), QStringLiteral("r1")));
    l.t.Edit();
    l.f("CASTKA").setAsInteger(500);
    l.t.Post();
    l.t.setFiltered(true);
    EXPECT_EQ(l.texts(), (QStringList{"r1", "r6"}));
    l.t.clearFilter();
    EXPECT_FALSE(l.t.filtered());
    EXPECT_EQ(l.t.RecordCount(), 6);
}

TEST(MemTableData, RowsSaveAndLoadExactly)
{
    MemTable t(QStringLiteral("S020"));
    t.addField(QStringLiteral("S"), MemFieldType::String, 40);
    t.addField(QStringLiteral("I"), MemFieldType::Integer);
    t.addField(QStringLiteral("L"), MemFieldType::LargeInt);
    t.addField(QStringLiteral("F"), MemFieldType::Float);
    t.addField(QStringLiteral("C"), MemFieldType::Currency);
    t.addField(QStringLiteral("B"), MemFieldType::Boolean);
    t.addField(QStringLiteral("D"), MemFieldType::Date);
    t.addField(QStringLiteral("T"), MemFieldType::Time);
    t.addField(QStringLiteral("DT"), MemFieldType::DateTime);
    t.addField(QStringLiteral("M"), MemFieldType::Memo);
    t.addField(QStringLiteral("X"), MemFieldType::Blob);
    t.Open();
    // One row of extremes, one of nulls and one of empty or zero values, which must stay distinct
    // after loading. The integer is written as -2147483647 - 1 because 2147483648 does not fit an
    // int literal. The raw amount comes to -9223372036854775807, one above the smallest 64-bit
    // value. The blob is given its length because it begins with a zero byte.
    const std::vector<QVariantList> rows = {
        {QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"), -2147483647 - 1, 9000000000123LL, 0.1,
         QVariant::fromValue(Currency::fromRaw(-922337203685477LL * 10000 - 5807)), false, QDate(1899, 12, 30),
         QTime(23, 59, 59, 999), QDateTime(QDate(2026, 3, 29), QTime(14, 30, 0, 1)), QStringLiteral("Ř\r\nŠ\t\u00A0"),
         QByteArray("\x00\xff\x01", 3)},
        {QString(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant()},
        {QStringLiteral(""), 0, 0LL, -1e300, QVariant::fromValue(amount("0.0001")), true, QDate(9999, 12, 31), QTime(0, 0),
         QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QStringLiteral(""), QByteArray()},
    };
    for (const QVariantList& r : rows) {
        t.Append();
        for (int f = 0; f < t.fieldCount(); ++f) t.field(f).setValue(r[f]);
        t.Post();
    }
    t.setIndexFieldNames(QStringLiteral("C"));   // the view's order; the saved order is that of entry
    t.Last();
    t.Edit();
    t.field(0).setAsString(QStringLiteral("rozepsáno"));   // a record being edited is not saved

    // Both saves are made while the last row of the view is still in Edit, so the typed text must
    // be missing from the bytes and from the file alike.
    const QByteArray data = t.saveData();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radky.kmt"));
    ASSERT_TRUE(t.saveToFile(path));

    for (const bool fromFile : {false, true}) {
        MemTable copy;
        // The copy has no fields of its own, so the definitions must come from the saved data
        // along with the rows.
        ASSERT_TRUE(fromFile ? copy.loadFromFile(path) : copy.loadData(data));
        ASSERT_EQ(copy.fieldCount(), t.fieldCount());
        ASSERT_EQ(copy.RecordCount(), int(rows.size()));
        EXPECT_EQ(copy.state(), MemTable::State::Browse);
        for (int r = 0; r < int(rows.size()); ++r)
            for (int f = 0; f < copy.fieldCount(); ++f) {
                // The expected value goes through the same conversion to the field's type and size
                // as a stored one, since the literals above are not all of the stored type.
                const QVariant want = memtable::convert(rows[size_t(r)][f], t.fieldDef(f).type, t.fieldDef(f).size);
                const QVariant got = copy.valueAt(r, f);
                // Validity is compared separately so that a null that came back as an empty text
                // or a zero is reported as such.
                EXPECT_EQ(got.isValid(), want.isValid()) << r << " " << f;
                EXPECT_EQ(got.typeId(), want.typeId()) << r << " " << f;
                if (want.metaType() == QMetaType::fromType<Currency>()) EXPECT_EQ(got.value<Currency>(), want.value<Currency>()) << r;
                else EXPECT_EQ(got, want) << r << " " << f;
            }
        EXPECT_EQ(copy.saveData(), data);   // saved again, byte for byte the same
    }
}

TEST(MemTableData, LoadingKeepsMatchingFieldsAndRefusesDamage)
{
    Lines l;
    l.add(2, QStringLiteral("dva"));
    l.add(1, QStringLiteral("jedna"));
    const QByteArray data = l.t.saveData();

    // The same fields: display settings, index and filter stay.
    Lines same;
    same.t.fieldDef(2).displayFormat = QStringLiteral("#,##0.00");
    same.t.setIndexFieldNames(QStringLiteral("CISLO"));
    // This row is not in the saved data and must be gone after loading, which shows that loading
    // replaces rows instead of adding to them.
    same.add(7, QStringLiteral("zmizí"));
    ASSERT_TRUE(same.t.loadData(data));
    // The data holds "dva" with number 2 first; the kept index on CISLO turns the order round.
    EXPECT_EQ(same.texts(), (QStringList{"jedna", "dva"}));
    EXPECT_EQ(same.t.fieldDef(2).displayFormat, QStringLiteral("#,##0.00"));
    EXPECT_EQ(same.t.RecNo(), 1);

    // Other fields: the saved ones replace them.
    MemTable other;
    other.addField(QStringLiteral("JINE"), MemFieldType::Date);
    other.Open();
    ASSERT_TRUE(other.loadData(data));
    EXPECT_EQ(other.fieldNames(), (QStringList{"CISLO", "TEXT", "CASTKA", "DATUM"}));
    EXPECT_EQ(other.RecordCount(), 2);

    // Damaged data leaves the table as it was.
    const std::vector<QByteArray> bad = {QByteArray(), QByteArray("nesmysl"), data.left(data.size() - 1), data + QByteArray(1, '\0'),
                                         QByteArray(data).replace(0, 1, "X")};
    for (const QByteArray& b : bad) {
        EXPECT_FALSE(same.t.loadData(b)) << b.size();
        EXPECT_EQ(same.texts(), (QStringList{"jedna", "dva"})) << b.size();
    }
    EXPECT_FALSE(same.t.loadFromFile(QStringLiteral("/neexistuje/soubor.kmt")));
}

TEST(MemTableModel, FollowsPostsDeletesAndFilters)
{
    Lines l;
    // The model keeps a pointer to the table. Declared after the fixture, it is destroyed before
    // it.
    MemTableModel m(&l.t);
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);
    const auto shown = [&m]() {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r) out << m.data(m.index(r, 1)).toString();
        return out;
    };
    for (int i = 1; i <= 4; ++i) l.add(i, QStringLiteral("ř%1").arg(i));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("ř1"), QStringLiteral("ř2"), QStringLiteral("ř3"), QStringLiteral("ř4")}));

    l.t.setRecNo(2);
    l.t.Edit();
    l.f("TEXT").setAsString(QStringLiteral("změna"));
    // Unlike valueAt, which gives the stored row, the model gives the values of the open edit for
    // the row being edited.
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), QStringLiteral("změna"));   // shown as typed, before the post
    const int before = int(changes.count());
    l.t.Post();
    EXPECT_GT(changes.count(), before);
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), QStringLiteral("změna"));

    // The cursor is still on row 2 after the post, so this deletes the row just renamed. Three
    // rows remain, numbered 1, 3 and 4.
    l.t.Delete();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("ř1"), QStringLiteral("ř3"), QStringLiteral("ř4")}));

    l.t.setFilter([](const MemTable& t) { return t.FieldByName(QStringLiteral("CISLO")).AsInteger() != 3; });
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("ř1"), QStringLiteral("ř4")}));
    l.t.setFiltered(false);
    EXPECT_EQ(m.rowCount(), 3);

    // An edit through the grid that BeforePost refuses is not kept.
    l.t.BeforePost = [](MemTable&) { MemTable::Abort(); };
    // An edit that setData itself began is cancelled when its post is refused: the table returns
    // to Browse and the cell shows the stored text again.
    EXPECT_FALSE(m.setData(m.index(0, 1), QStringLiteral("nic")));
    EXPECT_EQ(l.t.state(), MemTable::State::Browse);
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("ř1"));
    EXPECT_GT(resets.count(), 0);

    // The program's own edit, whose post is refused, is not lost to an edit in another row.
    l.t.setRecNo(3);
    l.t.Edit();
    l.f("TEXT").setAsString(QStringLiteral("rozepsáno"));
    // Writing to the first row would first have to post the open third row, which BeforePost still
    // refuses. The model then gives up its own change and leaves the cursor and the open record
    // where they were.
    EXPECT_FALSE(m.setData(m.index(0, 1), QStringLiteral("jinde")));
    EXPECT_EQ(l.t.state(), MemTable::State::Edit);
    EXPECT_EQ(l.t.RecNo(), 3);
    EXPECT_EQ(l.f("TEXT").AsString(), QStringLiteral("rozepsáno"));
}

/*
 * Drives an in-memory table through its public calls and checks what a caller would see: field
 * conversions, cursor moves, editing, index order, filters, searches, saved definitions and an
 * item model laid over the table. The earlier tests share one small four-column table and put rows
 * in through the same append, set and post sequence that callers use. Many later tests walk a list
 * of steps over a single table, where each step leaves its change for the next, so the expected
 * values hold only in the order written. Those steps aim at answers remembered from an earlier
 * look-up or save, which must not outlive a change of the fields. The model tests watch Qt signals
 * to see how much of a table change a grid is told.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <array>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"

namespace {

// The parse result is dereferenced without a check, so the text has to be a valid amount with a
// decimal point, such as "1234.5678".
Currency c(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// A table of items: number, name, price, date.
struct Items {
    MemTable t{QStringLiteral("S010")};
    // The order of the columns is part of the contract with the tests: names() reads column 1, and
    // the model and definition tests count on 0 to 3. Open comes last because an open table
    // refuses new fields.
    Items()
    {
        t.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
        t.addField(QStringLiteral("NAZEV"), MemFieldType::String, 20);
        t.addField(QStringLiteral("CENA"), MemFieldType::Currency);
        t.addField(QStringLiteral("DATUM"), MemFieldType::Date);
        t.Open();
    }
    // DATUM is left unset, so a row made here has a null date unless a test fills it in; the null
    // search and the record copy below rely on that. After Post the cursor is on the new row,
    // wherever an index has placed it.
    void add(int cislo, const QString& nazev, const char* cena = "0")
    {
        t.Append();
        t.FieldByName(QStringLiteral("CISLO")).setAsInteger(cislo);
        t.FieldByName(QStringLiteral("NAZEV")).setAsString(nazev);
        t.FieldByName(QStringLiteral("CENA")).setAsCurrency(c(cena));
        t.Post();
    }
    // Reads the stored rows by position and leaves the cursor alone, so it can be called in the
    // middle of an edit without posting it. The rows come in the order shown, with the index and
    // the filter applied.
    QStringList names()
    {
        QStringList out;
        for (int r = 0; r < t.RecordCount(); ++r) out << t.valueAt(r, 1).toString();
        return out;
    }
    // Goes through the cursor, so during an edit it gives the text being edited, while names()
    // still gives the stored one.
    QString current() { return t.FieldByName(QStringLiteral("NAZEV")).AsString(); }
};

} // namespace

// Sets the fields mostly from text, as a user would type it, then reads each back in its own type.
// The second half checks that a refused value does no harm.
TEST(MemTable, FieldsConvertValuesToTheirTypes)
{
    MemTable t;
    t.addField(QStringLiteral("S"), MemFieldType::String, 5);
    t.addField(QStringLiteral("I"), MemFieldType::SmallInt);
    t.addField(QStringLiteral("L"), MemFieldType::LargeInt);
    t.addField(QStringLiteral("F"), MemFieldType::Float);
    t.addField(QStringLiteral("C"), MemFieldType::Currency);
    t.addField(QStringLiteral("B"), MemFieldType::Boolean);
    t.addField(QStringLiteral("D"), MemFieldType::Date);
    t.addField(QStringLiteral("T"), MemFieldType::DateTime);
    t.addField(QStringLiteral("M"), MemFieldType::Memo);
    // Field names are compared without regard to case, so "s" collides with the "S" added first.
    EXPECT_THROW(t.addField(QStringLiteral("s"), MemFieldType::Integer), MemTableError);
    t.Open();
    // The set of fields is fixed while the table is open.
    EXPECT_THROW(t.addField(QStringLiteral("X"), MemFieldType::Integer), MemTableError);

    t.Append();
    t.FieldByName(QStringLiteral("s")).setAsString(QStringLiteral("Žluťoučký"));
    // Blanks around a number are ignored.
    t.FieldByName(QStringLiteral("I")).setAsString(QStringLiteral(" 42 "));
    t.FieldByName(QStringLiteral("L")).setAsString(QStringLiteral("9000000000"));
    // Text input takes the Czech decimal comma, and in the next line also a space between
    // thousands.
    t.FieldByName(QStringLiteral("F")).setAsString(QStringLiteral("2,5"));
    t.FieldByName(QStringLiteral("C")).setAsString(QStringLiteral("1 234,5678"));
    // "A" is read as true; a later test does the same with "ano".
    t.FieldByName(QStringLiteral("B")).setAsString(QStringLiteral("A"));
    t.FieldByName(QStringLiteral("D")).setAsString(QStringLiteral("29.02.2024"));
    // A plain date put into a date-and-time field becomes midnight of that day.
    t.FieldByName(QStringLiteral("T")).setAsDate(QDate(2024, 3, 1));
    t.FieldByName(QStringLiteral("M")).setAsString(QStringLiteral("řádek 1\nřádek 2"));
    t.Post();

    // The size counts characters and not bytes: five letters stay, though they take seven bytes in
    // UTF-8.
    EXPECT_EQ(t.FieldByName(QStringLiteral("S")).AsString(), QStringLiteral("Žluťo"));   // cut to the size
    EXPECT_EQ(t.FieldByName(QStringLiteral("I")).AsInteger(), 42);
    EXPECT_EQ(t.FieldByName(QStringLiteral("L")).AsInt64(), 9000000000LL);
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("F")).AsDouble(), 2.5);
    EXPECT_EQ(t.FieldByName(QStringLiteral("C")).AsCurrency(), c("1234.5678"));
    // The text given back has a decimal point and no grouping, so it differs from the "1 234,5678"
    // that was typed. Formatting for display is a separate matter, tested with the model.
    EXPECT_EQ(t.FieldByName(QStringLiteral("C")).AsString(), QStringLiteral("1234.5678"));
    // Rounded, not cut: 1234.5678 gives 1235.
    EXPECT_EQ(t.FieldByName(QStringLiteral("C")).AsInteger(), 1235);
    EXPECT_TRUE(t.FieldByName(QStringLiteral("B")).AsBoolean());
    EXPECT_EQ(t.FieldByName(QStringLiteral("D")).AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(t.FieldByName(QStringLiteral("D")).AsString(), QStringLiteral("29.02.2024"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("T")).AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(t.FieldByName(QStringLiteral("M")).AsString(), QStringLiteral("řádek 1\nřádek 2"));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("C")).AsVariant().canConvert<Currency>());

    // Bad values throw and leave the record as it was; an empty text clears a number.
    t.Edit();
    EXPECT_THROW(t.FieldByName(QStringLiteral("I")).setAsString(QStringLiteral("abc")), MemTableError);
    // 70000 does not fit a SmallInt, whose largest value is 32767. It has to be refused and not
    // wrapped to some other number.
    EXPECT_THROW(t.FieldByName(QStringLiteral("I")).setAsInteger(70000), MemTableError);
    EXPECT_THROW(t.FieldByName(QStringLiteral("D")).setAsString(QStringLiteral("30.02.2024")), MemTableError);
    EXPECT_THROW(t.FieldByName(QStringLiteral("C")).setAsDouble(1e300), MemTableError);
    // Still 42 after two refusals, so the conversion is checked before anything is written.
    EXPECT_EQ(t.FieldByName(QStringLiteral("I")).AsInteger(), 42);
    t.FieldByName(QStringLiteral("I")).setAsString(QString());
    EXPECT_TRUE(t.FieldByName(QStringLiteral("I")).isNull());
    t.FieldByName(QStringLiteral("C")).Clear();
    t.Post();
    EXPECT_TRUE(t.FieldByName(QStringLiteral("C")).isNull());
    // A null amount reads as a default Currency. A caller that must tell an empty amount from a
    // real one has to ask isNull.
    EXPECT_EQ(t.FieldByName(QStringLiteral("C")).AsCurrency(), Currency());

    // FieldByName throws for an unknown name, while fieldIndex answers -1 and hasField false; the
    // tests below use those two to probe for absent names.
    EXPECT_THROW(t.FieldByName(QStringLiteral("NENI")), MemTableError);
    EXPECT_THROW(t.FieldByName(QStringLiteral("S")).setAsString(QStringLiteral("x")), MemTableError);   // not editing
}

// The Czech letters matter here: folding only A to Z would take "ČÍSLO" and "číslo" for two
// different fields.
TEST(MemTable, AFieldIsRefusedUnderANameInAnotherCaseAndFoundUnderANameAskedForBeforeItWasAdded)
{
    MemTable t;
    t.addField(QStringLiteral("ČÍSLO"), MemFieldType::Integer);
    EXPECT_THROW(t.addField(QStringLiteral("číslo"), MemFieldType::Integer), MemTableError);
    // Asked for while absent, then added: found under either case.
    EXPECT_FALSE(t.hasField(QStringLiteral("nazev")));
    t.addField(QStringLiteral("NAZEV"), MemFieldType::String, 10);
    // The answer "absent" given just above must not have been remembered for this name.
    EXPECT_EQ(t.fieldIndex(QStringLiteral("nazev")), 1);
    EXPECT_THROW(t.addField(QStringLiteral("Nazev"), MemFieldType::String, 10), MemTableError);
    // Longer or shorter names that start alike are other fields.
    t.addField(QStringLiteral("NAZEV2"), MemFieldType::String, 10);
    t.addField(QStringLiteral("NAZE"), MemFieldType::String, 10);
    // ČÍSLO, NAZEV, NAZEV2 and NAZE. The refused fields took no place, which is why NAZE has index
    // 3.
    EXPECT_EQ(t.fieldCount(), 4);
    EXPECT_EQ(t.fieldIndex(QStringLiteral("naze")), 3);
}

TEST(MemTable, CursorMovesLikeADataset)
{
    Items it;
    // An empty table is at both ends at once. Record numbers start from 1, so 0 means there is no
    // current row.
    EXPECT_TRUE(it.t.Eof());
    EXPECT_TRUE(it.t.Bof());
    EXPECT_EQ(it.t.RecNo(), 0);
    EXPECT_TRUE(it.t.FieldByName(QStringLiteral("NAZEV")).isNull());   // no row: null
    it.add(1, QStringLiteral("A"));
    it.add(2, QStringLiteral("B"));
    it.add(3, QStringLiteral("C"));
    EXPECT_EQ(it.t.RecNo(), 3);   // the appended row is current

    QStringList seen;
    // The usual walk over a table works because Eof becomes true only when Next is tried past the
    // last row. If it were true on reaching that row, the loop would stop before seeing C.
    for (it.t.First(); !it.t.Eof(); it.t.Next()) seen << it.current();
    EXPECT_EQ(seen, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(it.current(), QStringLiteral("C"));   // Next past the end stays on the last row

    seen.clear();
    // The mirror image: Bof turns true only when Prior is tried on the first row, so A is still
    // visited.
    for (it.t.Last(); !it.t.Bof(); it.t.Prior()) seen << it.current();
    EXPECT_EQ(seen, (QStringList{"C", "B", "A"}));

    it.t.setRecNo(2);
    EXPECT_EQ(it.current(), QStringLiteral("B"));
    // From row 2 of 3 a move by 5 is cut short at row 3, and since it ran over the end, Eof is set
    // as well.
    it.t.MoveBy(5);
    EXPECT_EQ(it.current(), QStringLiteral("C"));
    EXPECT_TRUE(it.t.Eof());
}

// Follows one record through its states: the edited copy is separate from the stored row until
// Post, and what happens on leaving it depends on whether anything was changed.
TEST(MemTable, EditingPostingAndCancelling)
{
    Items it;
    it.t.Edit();   // on an empty table Edit appends
    EXPECT_EQ(it.t.state(), MemTable::State::Insert);
    it.t.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("A"));
    it.t.Post();
    it.add(2, QStringLiteral("B"));

    it.t.First();
    it.t.Edit();
    it.t.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("A2"));
    EXPECT_EQ(it.current(), QStringLiteral("A2"));                 // the edited record is read
    EXPECT_EQ(it.t.valueAt(0, 1).toString(), QStringLiteral("A"));  // the stored row not yet
    it.t.Cancel();
    EXPECT_EQ(it.current(), QStringLiteral("A"));

    // Cancel has ended the first edit, so a new one must be opened before a field can be set
    // again.
    it.t.Edit();
    it.t.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("A3"));
    it.t.Next();   // moving away posts a changed record
    // The stored row has the new text although Post was not called by the test.
    EXPECT_EQ(it.names(), (QStringList{"A3", "B"}));

    it.t.Append();   // an untouched new record is dropped when the cursor moves
    it.t.First();
    EXPECT_EQ(it.t.RecordCount(), 2);

    it.t.Append();
    it.t.Post();     // an explicit Post keeps it, even empty
    EXPECT_EQ(it.t.RecordCount(), 3);
    EXPECT_TRUE(it.t.FieldByName(QStringLiteral("NAZEV")).isNull());
}

// Checks which row is current after each change of the row count, since callers that delete in a
// loop depend on it.
TEST(MemTable, InsertDeleteAndEmpty)
{
    Items it;
    it.add(1, QStringLiteral("A"));
    it.add(3, QStringLiteral("C"));
    it.t.setRecNo(2);
    // Insert puts the new record before the current row. With the cursor on C in place 2, B takes
    // place 2 and C moves to 3.
    it.t.Insert();
    it.t.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("B"));
    it.t.Post();
    EXPECT_EQ(it.names(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(it.t.RecNo(), 2);

    it.t.Delete();
    EXPECT_EQ(it.names(), (QStringList{"A", "C"}));
    // The row that followed the deleted one moves up into its place and becomes current.
    EXPECT_EQ(it.current(), QStringLiteral("C"));
    it.t.Delete();
    EXPECT_EQ(it.current(), QStringLiteral("A"));   // the last row deleted: the one before becomes current
    // With A as the only row, the count must still be 1 after this pair: Delete gives up the new
    // record and leaves the stored one alone.
    it.t.Insert();
    it.t.Delete();                                   // deleting a record being inserted cancels it
    EXPECT_EQ(it.t.RecordCount(), 1);
    it.t.EmptyTable();
    EXPECT_TRUE(it.t.IsEmpty());
    // Deleting with no row at all is an error and not a silent no-op.
    EXPECT_THROW(it.t.Delete(), MemTableError);
    it.t.Close();
    EXPECT_FALSE(it.t.isActive());
    // After Close the table is not active, and a new record is refused.
    EXPECT_THROW(it.t.Append(), MemTableError);
}

TEST(MemTable, IndexKeepsRowsInCzechOrder)
{
    Items it;
    // The names hold letters outside Latin-1, so they are read as UTF-8. The number is 0 in every
    // row, which leaves the order to NAZEV alone.
    for (const char* n : {"Hrad", "chata", "Cihla", "Čáp", "adam"}) it.add(0, QString::fromUtf8(n));
    // A word after the field name sets how that key is compared. By plain character codes the
    // order would be Cihla, Hrad, adam, chata, Čáp; here case does not split the list, Č comes
    // after C, and "ch" counts as a letter of its own.
    it.t.setIndexFieldNames(QStringLiteral("NAZEV CIS"));
    EXPECT_EQ(it.names(), (QStringList{"adam", "Cihla", "Čáp", "Hrad", "chata"}));   // ch follows h
    // The same field downwards: chata, last in the order above, now comes first.
    it.t.setIndexFieldNames(QStringLiteral("NAZEV DESC"));
    EXPECT_EQ(it.names().first(), QStringLiteral("chata"));

    // New and edited rows take their place, the cursor goes with them.
    it.t.setIndexFieldNames(QStringLiteral("CISLO;NAZEV"));
    // All numbers are still 0, so the second key decides and adam is the first row.
    it.t.First();
    it.t.Edit();
    it.t.FieldByName(QStringLiteral("CISLO")).setAsInteger(9);
    it.t.Post();
    // With 9 against four zeros, adam goes to the end, place 5, and the cursor follows the row and
    // does not stay at place 1.
    EXPECT_EQ(it.t.RecNo(), 5);
    // 5 lies between the zeros and adam's 9, so Bod takes place 5 and pushes adam to 6.
    it.add(5, QStringLiteral("Bod"));
    EXPECT_EQ(it.t.RecNo(), 5);
    EXPECT_EQ(it.current(), QStringLiteral("Bod"));
    EXPECT_EQ(it.names().last(), QStringLiteral("adam"));
    EXPECT_THROW(it.t.setIndexFieldNames(QStringLiteral("NENI")), MemTableError);
    it.t.setIndexFieldNames(QString());
    // The table keeps the order of entry beneath the index: adam was edited and moved while
    // sorted, yet returns to its fifth place.
    EXPECT_EQ(it.names(), (QStringList{"Hrad", "chata", "Cihla", "Čáp", "adam", "Bod"}));   // order of entry again
}

// The filter works on what is shown and not on what is stored: hidden rows stay in the table and
// come back when it is cleared.
TEST(MemTable, FilterHidesRows)
{
    Items it;
    for (int i = 1; i <= 6; ++i) it.add(i, QStringLiteral("R%1").arg(i));
    // The filter is handed the table itself and reads the row being tested through FieldByName, as
    // if it were current.
    it.t.setFilter([](const MemTable& t) { return t.FieldByName(QStringLiteral("CISLO")).AsInteger() % 2 == 0; });
    EXPECT_EQ(it.names(), (QStringList{"R2", "R4", "R6"}));
    // The cursor was on R6, which passes the filter too, yet setting a filter takes it to the
    // first row shown.
    EXPECT_EQ(it.current(), QStringLiteral("R2"));
    it.add(7, QStringLiteral("R7"));   // does not pass: posted but not shown
    // RecordCount counts the visible rows only: R2, R4 and R6.
    EXPECT_EQ(it.t.RecordCount(), 3);
    it.add(8, QStringLiteral("R8"));
    EXPECT_EQ(it.names(), (QStringList{"R2", "R4", "R6", "R8"}));
    it.t.clearFilter();
    // Eight rows, R7 among them: it was stored although it did not appear.
    EXPECT_EQ(it.t.RecordCount(), 8);
}

// The search options are tried one by one and then together. Rows 1 and 3 differ in the case of
// their first letter, which separates an exact search from one without regard to case.
TEST(MemTable, LocateAndLookup)
{
    Items it;
    it.add(10, QStringLiteral("Šroub M6"), "1.5");
    it.add(20, QStringLiteral("Matice M6"), "0.5");
    it.add(30, QStringLiteral("šroub M8"), "2");
    it.add(40, QStringLiteral("Podložka"), "0.1");
    const QString n = QStringLiteral("NAZEV");
    using MT = MemTable;

    EXPECT_TRUE(it.t.Locate(n, QStringLiteral("Matice M6")));
    EXPECT_EQ(it.t.RecNo(), 2);
    // Without options the comparison is exact, case included.
    EXPECT_FALSE(it.t.Locate(n, QStringLiteral("matice m6")));
    EXPECT_EQ(it.t.RecNo(), 2);   // not found: the cursor stays
    EXPECT_TRUE(it.t.Locate(n, QStringLiteral("ŠROUB M8"), MT::CaseInsensitive));
    EXPECT_EQ(it.t.RecNo(), 3);
    // A partial key matches the beginning of the text. Locate searches from the first row wherever
    // the cursor is: it stands on row 3 here and still lands on row 1.
    EXPECT_TRUE(it.t.Locate(n, QStringLiteral("šrou"), MT::CaseInsensitive | MT::PartialKey));
    EXPECT_EQ(it.t.RecNo(), 1);
    // LocateNext starts behind the current row, so repeating it steps through the matches: row 3
    // now, and nothing after that.
    EXPECT_TRUE(it.t.LocateNext(n, QStringLiteral("šrou"), MT::CaseInsensitive | MT::PartialKey));
    EXPECT_EQ(it.t.RecNo(), 3);
    EXPECT_FALSE(it.t.LocateNext(n, QStringLiteral("šrou"), MT::CaseInsensitive | MT::PartialKey));
    // The percent sign stands for any run of characters, also an empty one. Rows 1 and 2 both
    // match, and the first wins.
    EXPECT_TRUE(it.t.Locate(n, QStringLiteral("%M6%"), MT::CaseInsensitive | MT::Wildcards));
    EXPECT_EQ(it.t.RecNo(), 1);
    // The underscore stands for exactly one character, here the M of Matice.
    EXPECT_TRUE(it.t.Locate(n, QStringLiteral("_atice%"), MT::Wildcards));
    EXPECT_EQ(it.t.RecNo(), 2);
    EXPECT_FALSE(it.t.Locate(n, QStringLiteral("M6"), MT::Wildcards));   // a pattern matches the whole text
    // The point and the unclosed bracket would have a meaning in a regular expression. As part of
    // a pattern here they must end in "not found" and not in an error.
    EXPECT_TRUE(it.t.Locate(n, QStringLiteral("a.b(c"), MT::Wildcards) == false);

    // Numbers compare as numbers; several fields at once.
    EXPECT_TRUE(it.t.Locate(QStringLiteral("CISLO"), QStringLiteral("40")));
    // The text "40" was converted to the type of the field before comparing.
    EXPECT_EQ(it.t.RecNo(), 4);
    EXPECT_TRUE(it.t.Locate(QStringLiteral("CENA"), QVariant::fromValue(c("0.5"))));
    EXPECT_EQ(it.t.RecNo(), 2);
    // A text that is no number just finds nothing. Setting a field to the same text would throw.
    EXPECT_FALSE(it.t.Locate(QStringLiteral("CISLO"), QStringLiteral("abc")));
    // Several fields take a list with one value for each, in the same order. The partial key
    // applies to the text, while the number must be equal: row 1 also begins with "šroub", but its
    // number is 10.
    EXPECT_TRUE(it.t.Locate(QStringLiteral("NAZEV;CISLO"), QVariantList{QStringLiteral("šroub"), 30},
                            MT::CaseInsensitive | MT::PartialKey));
    EXPECT_EQ(it.t.RecNo(), 3);
    EXPECT_TRUE(it.t.Locate(QStringLiteral("DATUM"), QVariant()));   // null matches null
    // One value for two fields is a mistake of the caller and throws, unlike a search that merely
    // fails.
    EXPECT_THROW(it.t.Locate(QStringLiteral("NAZEV;CISLO"), QStringLiteral("x")), MemTableError);

    // Nearest: the first row not below the value, reported as not found.
    it.t.setIndexFieldNames(QStringLiteral("NAZEV CIS"));
    // In Czech order the rows are Matice M6, Podložka, Šroub M6, šroub M8, and "N" falls between
    // the first two. The cursor moves to Podložka even though the answer is false, so with Nearest
    // a false result does not mean the cursor stayed.
    EXPECT_FALSE(it.t.Locate(n, QStringLiteral("N"), MT::CaseInsensitive | MT::PartialKey | MT::Nearest));
    EXPECT_EQ(it.current(), QStringLiteral("Podložka"));

    it.t.setRecNo(1);
    // Lookup answers from another row without moving the cursor, which is confirmed at the end by
    // RecNo still being 1.
    EXPECT_EQ(it.t.Lookup(QStringLiteral("CISLO"), 30, n).toString(), QStringLiteral("šroub M8"));
    // No such row gives an invalid value and not an exception.
    EXPECT_FALSE(it.t.Lookup(QStringLiteral("CISLO"), 31, n).isValid());
    EXPECT_EQ(it.t.RecNo(), 1);
}

// A saved definition carries names, types and sizes, but no rows. Loading one that is broken must
// leave the table without fields.
TEST(MemTable, DefinitionsSaveWithoutData)
{
    Items it;
    it.add(1, QStringLiteral("A"));
    const QByteArray def = it.t.saveDefinition();
    MemTable copy;
    ASSERT_TRUE(copy.loadDefinition(def));
    // Asserted and not merely expected, since the lines below index into the fields.
    ASSERT_EQ(copy.fieldCount(), 4);
    EXPECT_EQ(copy.fieldDef(1).name, QStringLiteral("NAZEV"));
    EXPECT_EQ(copy.fieldDef(1).type, MemFieldType::String);
    EXPECT_EQ(copy.fieldDef(1).size, 20);
    EXPECT_EQ(copy.fieldDef(2).type, MemFieldType::Currency);
    copy.Open();
    EXPECT_TRUE(copy.IsEmpty());

    for (const char* bad : {"", "not json", "{\"fields\": 3}", "{\"fields\":[{\"name\":\"A\",\"type\":\"Nonsense\"}]}",
                            "{\"fields\":[{\"name\":\"A\",\"type\":\"String\"},{\"name\":\"a\",\"type\":\"String\"}]}"}) {
        // A new table for each bad text, so that nothing left by one can hide what the next does.
        MemTable t;
        EXPECT_FALSE(t.loadDefinition(QByteArray(bad))) << bad;
        // The last text is the telling one: its first field is valid and only the second clashes
        // with it by name. The whole load must be undone, not stopped halfway with one field in
        // place.
        EXPECT_EQ(t.fieldCount(), 0) << bad;
    }
}


// A table saved again and again gives its definition as its fields are at
// that moment, whatever changed them since the last save.
TEST(MemTable, ASavedDefinitionFollowsEveryChangeOfTheFields)
{
    // One case: a label for failure messages, the change to make, and then what a table loaded
    // from the saved bytes must show, namely the name, type and size of field 1 and the number of
    // fields.
    struct Zmena {
        const char* co;
        std::function<void(MemTable&)> proved;
        QString jmeno;
        MemFieldType typ;
        int velikost;
        int poli;
    };
    // The retyped field expects size 0 although the definition still held 20, because a Memo comes
    // back without one. Adding a field needs Close first, while clearFields is followed by
    // addField directly. In the last case field 1 looks just as it did at the start, so only the
    // count of 2 would betray an outdated text.
    const std::vector<Zmena> zmeny{
        {"nothing", [](MemTable&) {}, QStringLiteral("NAZEV"), MemFieldType::String, 20, 4},
        {"renamed in place", [](MemTable& t) { t.fieldDef(1).name = QStringLiteral("POPIS"); }, QStringLiteral("POPIS"), MemFieldType::String, 20, 4},
        {"resized in place", [](MemTable& t) { t.fieldDef(1).size = 35; }, QStringLiteral("NAZEV"), MemFieldType::String, 35, 4},
        {"retyped in place", [](MemTable& t) { t.fieldDef(1).type = MemFieldType::Memo; }, QStringLiteral("NAZEV"), MemFieldType::Memo, 0, 4},
        {"a field added", [](MemTable& t) { t.Close(); t.addField(QStringLiteral("DALSI"), MemFieldType::Integer); }, QStringLiteral("NAZEV"), MemFieldType::String, 20, 5},
        {"fields made anew", [](MemTable& t) { t.clearFields(); t.addField(QStringLiteral("X"), MemFieldType::Date); t.addField(QStringLiteral("NAZEV"), MemFieldType::String, 20); }, QStringLiteral("NAZEV"), MemFieldType::String, 20, 2},
    };
    for (const Zmena& z : zmeny) {
        Items it;
        it.add(1, QStringLiteral("A"));
        // These two results are thrown away on purpose. They give the table the chance to keep its
        // saved text, which the change that follows must make invalid.
        it.t.saveDefinition();
        it.t.saveData();
        z.proved(it.t);
        // Both forms are checked, the definition alone and the one with data, since each contains
        // the fields. The case that closes the table shows that saving does not need it open.
        for (const QByteArray& ulozeno : {it.t.saveDefinition(), it.t.saveData()}) {
            MemTable copy;
            // The two forms are told apart by their first byte: a definition is JSON and begins
            // with a brace, anything else goes to loadData.
            const bool nacteno = ulozeno.startsWith('{') ? copy.loadDefinition(ulozeno) : copy.loadData(ulozeno);
            ASSERT_TRUE(nacteno) << z.co;
            ASSERT_EQ(copy.fieldCount(), z.poli) << z.co;
            EXPECT_EQ(copy.fieldDef(1).name, z.jmeno) << z.co;
            EXPECT_EQ(copy.fieldDef(1).type, z.typ) << z.co;
            EXPECT_EQ(copy.fieldDef(1).size, z.velikost) << z.co;
        }
    }
}
TEST(MemTable, FieldsAreFoundByNameInAnyOrderAndCaseWhateverWasAskedBefore)
{
    MemTable t;
    // KC and kcCM begin alike and the names mix their cases, so neither a match of the beginning
    // nor one of exact case would pass.
    for (const char* jmeno : {"ID", "Nazev", "KC", "kcCM", "DATUM"}) t.addField(QLatin1String(jmeno), MemFieldType::String, 10);
    // One table, asked in turn: in order, backwards, again, in other cases, for
    // absent names (asked again after a field renamed or added to that name),
    // after a field renamed in place and after the fields made anew.
    struct Dotaz { const char* jmeno; int index; std::function<void(MemTable&)> predtim = {}; };
    // The order is the test. POPIS is asked for twice while absent, then field 1 is renamed to it
    // and the same question must give 1, while Nazev now gives -1. Once the fields are made anew,
    // DATUM goes from absent to index 1 in the same way. A trailing blank counts as part of a
    // name.
    const std::vector<Dotaz> dotazy{
        {"ID", 0}, {"Nazev", 1}, {"KC", 2}, {"kcCM", 3}, {"DATUM", 4}, {"ID", 0},
        {"DATUM", 4}, {"kcCM", 3}, {"KC", 2}, {"KC", 2}, {"Nazev", 1},
        {"NAZEV", 1}, {"kccm", 3}, {"Kc", 2}, {"datum", 4}, {"id", 0},
        {"KCC", -1}, {"", -1}, {"KC ", -1}, {"Kc", 2}, {"POPIS", -1}, {"popis", -1},
        {"POPIS", 1, [](MemTable& m) { m.fieldDef(1).name = QStringLiteral("POPIS"); }}, {"Nazev", -1}, {"popis", 1},
        {"X", 0, [](MemTable& m) { m.clearFields(); m.addField(QStringLiteral("X"), MemFieldType::Date); }},
        {"DATUM", -1}, {"x", 0}, {"datum", -1},
        {"datum", 1, [](MemTable& m) { m.addField(QStringLiteral("DATUM"), MemFieldType::Date); }}, {"DATUM", 1},
    };
    for (size_t i = 0; i < dotazy.size(); ++i) {
        const Dotaz& d = dotazy[i];
        // Most steps have no change to make, and calling an empty std::function would throw.
        if (d.predtim) d.predtim(t);
        // The position of the step is printed too, since the same name is asked for several times
        // with different answers.
        EXPECT_EQ(t.fieldIndex(QLatin1String(d.jmeno)), d.index) << i << " " << d.jmeno;
        EXPECT_EQ(t.hasField(QLatin1String(d.jmeno)), d.index >= 0) << i << " " << d.jmeno;
    }
}

// A name asked for again in a variable whose characters changed since (in
// place where nothing else shares them) finds the field of the name it holds
// now, never the one it held before.
TEST(MemTable, ANameWhoseTextChangedInPlaceFindsItsNewField)
{
    MemTable t;
    for (const char* jmeno : {"KC", "IC", "DIC", "KCBD1", "KCBD2"}) t.addField(QLatin1String(jmeno), MemFieldType::String, 10);
    QString jmeno = QStringLiteral("KCBD1");
    // Gives the variable a buffer of its own from the start, so the letters changed below are
    // written in place. The address then stays the same while the text differs, which is the very
    // case a look-up remembering addresses would get wrong.
    jmeno.detach();
    struct Krok { const char* co; std::function<void(QString&)> zmena; int index; };
    // The text goes KCBD1, KCBD2, kCBD2, kXBD2, IC, KC, each made from the one before. The step to
    // IC also shortens it, so neither an equal address nor an equal length may be taken for an
    // equal name.
    const std::vector<Krok> kroky{
        {"as given", [](QString&) {}, 3},
        {"again", [](QString&) {}, 3},
        {"last letter changed", [](QString& j) { j[4] = QLatin1Char('2'); }, 4},
        {"lower case", [](QString& j) { j[0] = QLatin1Char('k'); }, 4},
        {"no field", [](QString& j) { j[1] = QLatin1Char('X'); }, -1},
        {"shorter, the same buffer", [](QString& j) { j.truncate(2); j[0] = QLatin1Char('I'); j[1] = QLatin1Char('C'); }, 1},
        {"another field of that length", [](QString& j) { j[0] = QLatin1Char('K'); }, 0},
    };
    for (const Krok& k : kroky) {
        k.zmena(jmeno);
        EXPECT_EQ(t.fieldIndex(jmeno), k.index) << k.co;
        EXPECT_EQ(t.hasField(jmeno), k.index >= 0) << k.co;
    }
    // Names made afresh each time (their buffers come and go) are found too.
    const std::vector<std::pair<const char*, int>> dalsi{{"DIC", 2}, {"dic", 2}, {"KCBD2", 4}, {"KC", 0}, {"kcbd1", 3}, {"ICO", -1}};
    // Each temporary is freed before the next one is made, so a later name may well sit at the
    // address of an earlier one.
    for (const auto& [j, index] : dalsi) EXPECT_EQ(t.fieldIndex(QString::fromLatin1(j)), index) << j;
}

// The fields by upper-case name (what a document's head travels by) follow
// every change of the fields: a look at a definition changes nothing, a
// rename in place, a field added and the fields made anew each show.
TEST(MemTable, FieldsByUpperNameFollowRenamesAndNewFields)
{
    MemTable t;
    for (const char* jmeno : {"ID", "Nazev", "kc"}) t.addField(QLatin1String(jmeno), MemFieldType::String, 10);
    // Works out the expected list from the definitions every time and remembers nothing. It takes
    // the table as const, so it only reads them. ID, Nazev, kc give ID 0, KC 2, NAZEV 1.
    const auto serazene = [](const MemTable& m) {
        std::vector<std::pair<QString, int>> v;
        for (int i = 0; i < m.fieldCount(); ++i) v.emplace_back(m.fieldDef(i).name.toUpper(), i);
        std::sort(v.begin(), v.end());
        return v;
    };
    struct Krok { const char* co; std::function<void(MemTable&)> zmena; };
    // The renames are written through the reference that fieldDef hands out, without any further
    // call on the table. Changing the first letter of ID to Z gives ZD, which has to travel from
    // the middle of the list to its end, so the order must be renewed and not only the text.
    const std::vector<Krok> kroky{
        {"as built", [](MemTable&) {}},
        {"a definition looked at", [](MemTable& m) { (void)m.fieldDef(1).size; }},
        {"renamed in place", [](MemTable& m) { m.fieldDef(1).name = QStringLiteral("ADRESA"); }},
        {"renamed letter by letter", [](MemTable& m) { m.fieldDef(0).name[0] = QLatin1Char('Z'); }},
        {"a field added", [](MemTable& m) { m.addField(QStringLiteral("Bod"), MemFieldType::Integer); }},
        {"made anew", [](MemTable& m) { m.clearFields(); m.addField(QStringLiteral("x"), MemFieldType::Date); }},
    };
    for (const Krok& k : kroky) {
        k.zmena(t);
        EXPECT_EQ(t.fieldsByUpperName(), serazene(t)) << k.co;
    }
}

// The model shows the table's rows by their display formats and writes edits straight back,
// posting each one. The second half counts signals, because a grid loses its current cell on a
// reset.
TEST(MemTableModel, ShowsFormattedRowsAndPostsEdits)
{
    Items it;
    it.t.fieldDef(2).displayFormat = QStringLiteral("#,##0.00");
    it.t.fieldDef(3).displayFormat = QStringLiteral("dd.mm.yyyy");
    // This closes the column to edits made through the model. Code that sets the field directly is
    // not stopped, as the next line shows by giving it 1.
    it.t.fieldDef(0).readOnly = true;
    it.add(1, QStringLiteral("A"), "1234.5");
    it.t.Edit();
    it.t.FieldByName(QStringLiteral("DATUM")).setAsDate(QDate(2024, 3, 5));
    it.t.Post();

    MemTableModel m(&it.t);
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.columnCount(), 4);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NAZEV"));
    // The comma and the point in the format stand for the group and decimal marks, not for those
    // characters: 1234.5 is shown with a no-break space between the thousands and a decimal comma.
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), QStringLiteral("1\u00A0234,50"));
    EXPECT_EQ(m.data(m.index(0, 3)).toString(), QStringLiteral("05.03.2024"));
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);

    // A single setData opens the edit, sets the field and posts it, so the table already holds B
    // here.
    EXPECT_TRUE(m.setData(m.index(0, 1), QStringLiteral("B")));
    EXPECT_EQ(it.current(), QStringLiteral("B"));
    // The model turns a value the field refuses into a false result, where the field itself would
    // throw. The table must also be back in Browse, or a half-open edit would be left behind.
    EXPECT_FALSE(m.setData(m.index(0, 2), QStringLiteral("neni cislo")));
    EXPECT_EQ(it.t.state(), MemTable::State::Browse);
    EXPECT_FALSE(m.setData(m.index(0, 0), 5));

    // A row added is announced as one inserted row (a grid keeps its current
    // cell); rows added with the controls disabled come as one reset.
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    it.add(2, QStringLiteral("C"));
    // Append, three field settings and Post reach the grid as one insertion.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(m.rowCount(), 2);
    it.t.DisableControls();
    for (int i = 0; i < 10; ++i) it.add(10 + i, QStringLiteral("X"));
    EXPECT_EQ(resets.count(), 0);
    // While the controls are disabled the model stays silent; ten rows went in and neither count
    // has moved.
    EXPECT_EQ(inserted.count(), 1);
    it.t.EnableControls();
    EXPECT_EQ(resets.count(), 1);
    // The 2 rows from before plus the 10 added in silence.
    EXPECT_EQ(m.rowCount(), 12);

    // From here a column of the model is no longer the field's index: CENA is column 0 although it
    // is field 2.
    m.setColumns({QStringLiteral("CENA"), QStringLiteral("NAZEV")});
    EXPECT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.columnOf(QStringLiteral("nazev")), 1);
    EXPECT_TRUE(m.setHeaderData(0, Qt::Horizontal, QColor(Qt::cyan), Qt::BackgroundRole));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(Qt::cyan));
}

// A record copied into a table of the same fields comes whole, an empty field
// clearing the target's and the target's handlers hearing of it; a table of
// other fields is refused untouched. The same value set again tells no grid
// but is still a change of the record: leaving it stores it.
TEST(MemTable, ARecordCopiedFromATableOfTheSameFieldsComesWholeAndAnotherIsRefused)
{
    Items zdroj;
    zdroj.add(1, QStringLiteral("Šroub"), "12.5");
    Items cil;
    cil.add(5, QStringLiteral("Matice"), "1");
    QStringList slyseno;
    // Only the NAZEV field of the target has a handler, so the copy must be heard exactly once.
    cil.t.fieldDef(1).OnChange = [&](const MemField& f) { slyseno << f.AsString(); };
    // The target has to be in an edit or a new record first. Without that the copy throws, while a
    // mismatch of fields is answered with false.
    EXPECT_THROW(cil.t.copyRecordFrom(zdroj.t), MemTableError);
    cil.t.Append();
    // Values set before the copy, to show that it overwrites them: the number 2 becomes 1, and the
    // date becomes null because the source row has none.
    cil.t.FieldByName(QStringLiteral("CISLO")).setAsInteger(2);
    cil.t.FieldByName(QStringLiteral("DATUM")).setAsDate(QDate(2020, 1, 1));
    ASSERT_TRUE(cil.t.copyRecordFrom(zdroj.t));
    EXPECT_EQ(cil.t.FieldByName(QStringLiteral("CISLO")).AsInteger(), 1);
    EXPECT_EQ(cil.t.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("Šroub"));
    EXPECT_EQ(cil.t.FieldByName(QStringLiteral("CENA")).AsCurrency(), c("12.5"));
    EXPECT_TRUE(cil.t.FieldByName(QStringLiteral("DATUM")).isNull());
    // The handler runs with the new text already in the field.
    EXPECT_EQ(slyseno, QStringList({"Šroub"}));
    ASSERT_TRUE(cil.t.Post());
    EXPECT_EQ(cil.names(), QStringList({"Matice", "Šroub"}));

    // The same table name and the same fields in the same order; only the size of NAZEV differs,
    // 10 against 20. That is enough to refuse the copy.
    MemTable jina(QStringLiteral("S010"));
    jina.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
    jina.addField(QStringLiteral("NAZEV"), MemFieldType::String, 10);
    jina.addField(QStringLiteral("CENA"), MemFieldType::Currency);
    jina.addField(QStringLiteral("DATUM"), MemFieldType::Date);
    jina.Open();
    jina.Append();
    jina.FieldByName(QStringLiteral("CISLO")).setAsInteger(9);
    EXPECT_FALSE(jina.copyRecordFrom(zdroj.t));
    // The value set before the refused copy is still there, and the next field is still null:
    // nothing was written in part.
    EXPECT_EQ(jina.FieldByName(QStringLiteral("CISLO")).AsInteger(), 9);
    EXPECT_TRUE(jina.FieldByName(QStringLiteral("NAZEV")).isNull());

    MemTableModel m(&cil.t);
    QSignalSpy zmeny(&m, &QAbstractItemModel::dataChanged);
    int ulozeno = 0;
    cil.t.AfterPost = [&](MemTable&) { ++ulozeno; };
    cil.t.First();
    cil.t.Edit();
    // This and the next two lines set what the Matice row already holds: number 5, price 1 and no
    // date.
    cil.t.FieldByName(QStringLiteral("CISLO")).setAsInteger(5);
    cil.t.FieldByName(QStringLiteral("CENA")).setValue(QVariant::fromValue(c("1")));
    cil.t.FieldByName(QStringLiteral("DATUM")).Clear();
    EXPECT_EQ(zmeny.count(), 0);
    EXPECT_TRUE(cil.t.modified());
    cil.t.Next();
    // Leaving the row posts it only if it counts as changed. Were equal values not to mark it,
    // Next would store nothing and AfterPost would not run.
    EXPECT_EQ(ulozeno, 1);
}

// Names are found without regard to case as a comparison of texts finds
// them (Unicode's folding, pairs of surrogates, Latin-1 letters), given as a
// text or in Latin-1, in a table of many fields, and through every change of
// the fields made after a name was found: a field added, renamed in place,
// the fields made anew.
TEST(MemTable, NamesAreFoundInEveryCaseThroughEveryChangeOfTheFieldsAfterTheyWereLookedUp)
{
    MemTable t;
    for (int i = 0; i < 300; ++i) t.addField(QStringLiteral("POLE%1").arg(i), MemFieldType::Integer);
    // These four take indexes 300 to 303. The last name begins with a letter beyond 16 bits, held
    // as two code units, so folding unit by unit would not find its lower case.
    for (const QString& jmeno : {QStringLiteral("ČÍSLO"), QStringLiteral("KC"), QStringLiteral("É"), QString::fromUtf16(u"\U00010400X")})
        t.addField(jmeno, MemFieldType::String, 10);
    // Every field in another case, asked after all the others.
    for (int i = 299; i >= 0; --i) {
        // Asked backwards and in both kinds of text, so that being found does not depend on asking
        // in the order the fields were added.
        const QByteArray mala = "pole" + QByteArray::number(i);
        EXPECT_EQ(t.fieldIndex(QLatin1String(mala)), i) << mala.constData();
        EXPECT_EQ(t.fieldIndex(QString::fromLatin1(mala)), i) << mala.constData();
    }
    struct Dotaz { const char* co; QString jmeno; int index; std::function<void(MemTable&)> predtim = {}; };
    // A rename leaves a field where it is, so POLE300 becomes 304 and the POLE2 added later
    // becomes 305, although the old POLE2 is still there as POLEX. The two surrogate cases differ
    // in the second unit only: one is the lower case of the field's letter, the other belongs to
    // another letter and must not match.
    const std::vector<Dotaz> dotazy{
        {"Czech letters in lower case", QStringLiteral("číslo"), 300},
        {"the Kelvin sign folds to k", QString::fromUtf16(u"\u212Ac"), 301},
        {"a letter of Latin-1", QStringLiteral("é"), 302},
        {"a pair of surrogates in lower case", QString::fromUtf16(u"\U00010428x"), 303},
        {"a pair of surrogates of another letter", QString::fromUtf16(u"\U00010429x"), -1},
        {"a name no field has", QStringLiteral("POLE300"), -1},
        {"the same, added since", QStringLiteral("pole300"), 304, [](MemTable& m) { m.addField(QStringLiteral("POLE300"), MemFieldType::Date); }},
        {"renamed in place", QStringLiteral("nazev"), 1, [](MemTable& m) { m.fieldDef(1).name = QStringLiteral("NAZEV"); }},
        {"the old name", QStringLiteral("POLE1"), -1},
        {"renamed letter by letter", QStringLiteral("polex"), 2, [](MemTable& m) { m.fieldDef(2).name[4] = QLatin1Char('X'); }},
        {"the name it had", QStringLiteral("POLE2"), -1},
        {"a field added after the renames", QStringLiteral("pole2"), 305, [](MemTable& m) { m.addField(QStringLiteral("POLE2"), MemFieldType::Date); }},
        {"made anew", QStringLiteral("pole0"), -1, [](MemTable& m) { m.clearFields(); m.addField(QStringLiteral("X"), MemFieldType::Date); }},
        {"the new field", QStringLiteral("x"), 0},
    };
    for (const Dotaz& d : dotazy) {
        if (d.predtim) d.predtim(t);
        EXPECT_EQ(t.fieldIndex(d.jmeno), d.index) << d.co;
        EXPECT_EQ(t.hasField(d.jmeno), d.index >= 0) << d.co;
        const QByteArray latin = d.jmeno.toLatin1();
        // A name is asked again in Latin-1 only if it survives the conversion there and back. "é"
        // does; "číslo" and the Kelvin sign do not, and would otherwise be searched for under a
        // different text.
        if (QString::fromLatin1(latin) == d.jmeno) EXPECT_EQ(t.fieldIndex(QLatin1String(latin)), d.index) << d.co << " (Latin-1)";
    }
}

// A name spelt in the code and found once is found again at the same spot
// after a field of that name came, went or changed, and a field added after
// the look-ups takes none of their places.
TEST(MemTable, ANameFoundByItsSpotInTheCodeFollowsTheFieldsAddedAndRenamedSince)
{
    MemTable t;
    t.addField(QStringLiteral("ID"), MemFieldType::Integer);
    t.addField(QStringLiteral("KC"), MemFieldType::Currency);
    // Each case holds a literal of its own, so every call with the same number asks from the same
    // place with the same characters in memory. The four cover the exact name, another case of it,
    // a name absent at first, and that name given as a QString.
    const auto najdi = [&t](int kolikaty) {
        switch (kolikaty) {
        case 0: return t.fieldIndex(QLatin1String("KC"));
        case 1: return t.fieldIndex(QLatin1String("kc"));
        case 2: return t.fieldIndex(QLatin1String("DPH"));
        default: return t.fieldIndex(QStringLiteral("dph"));
        }
    };
    // The array holds the expected index for each of the four spots, in the order of the switch.
    struct Krok { const char* co; std::function<void(MemTable&)> zmena; std::array<int, 4> indexy; };
    const std::vector<Krok> kroky{
        {"as built", [](MemTable&) {}, {1, 1, -1, -1}},
        {"again", [](MemTable&) {}, {1, 1, -1, -1}},
        {"a field added", [](MemTable& m) { m.addField(QStringLiteral("DPH"), MemFieldType::Currency); }, {1, 1, 2, 2}},
        {"one added before it by making them anew", [](MemTable& m) {
             m.clearFields();
             // KC moves from index 1 to 2 and DPH from 2 to 0, so an index kept from the step
             // before would point at the wrong field for both.
             for (const char* j : {"DPH", "ID", "KC"}) m.addField(QLatin1String(j), MemFieldType::Currency);
         }, {2, 2, 0, 0}},
        {"renamed to another's old name", [](MemTable& m) { m.fieldDef(2).name = QStringLiteral("CENA"); m.fieldDef(0).name = QStringLiteral("KC"); }, {0, 0, -1, -1}},
    };
    for (const Krok& k : kroky) {
        k.zmena(t);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(najdi(i), k.indexy[size_t(i)]) << k.co << " " << i;
    }
}

// A value set to a field is kept in the field's type, converted as it always
// was whatever type it comes in; one already of that type is kept as given;
// a value equal to the field's tells no grid while it still marks the record
// changed.
TEST(MemTable, ValuesOfEveryTypeAreKeptInTheFieldsTypeAndAnEqualOneChangesNothingShown)
{
    MemTable t;
    t.addField(QStringLiteral("S"), MemFieldType::String, 4);
    t.addField(QStringLiteral("I"), MemFieldType::Integer);
    t.addField(QStringLiteral("M"), MemFieldType::SmallInt);
    t.addField(QStringLiteral("L"), MemFieldType::LargeInt);
    t.addField(QStringLiteral("F"), MemFieldType::Float);
    t.addField(QStringLiteral("C"), MemFieldType::Currency);
    t.addField(QStringLiteral("D"), MemFieldType::Date);
    t.addField(QStringLiteral("B"), MemFieldType::Boolean);
    t.Open();
    // The model is there only to turn field changes into dataChanged signals that can be counted.
    MemTableModel m(&t);
    QSignalSpy zmeny(&m, &QAbstractItemModel::dataChanged);
    // One new record stays open through all the cases and is posted near the end, so each case
    // starts from the value its field got before.
    t.Append();
    // ulozena is the value expected afterwards, type included, and ukazano says whether a grid
    // should hear of the change.
    struct Pripad { const char* co; const char* pole; QVariant hodnota; QVariant ulozena; bool ukazano; };
    // Equality is judged after conversion: "abcdXY" is cut to "abcd", which the field already
    // holds, so nothing is announced. In the same way " 42 " and 42.0 equal a stored 42. A typed
    // null clears a text field just as an untyped one does.
    const std::vector<Pripad> pripady{
        {"a text cut to the size", "S", QStringLiteral("abcdef"), QStringLiteral("abcd"), true},
        {"the same text cut", "S", QStringLiteral("abcdXY"), QStringLiteral("abcd"), false},
        {"the text it holds", "S", QStringLiteral("abcd"), QStringLiteral("abcd"), false},
        {"a number as a text", "S", 12, QStringLiteral("12"), true},
        {"a whole number", "I", qlonglong(42), 42, true},
        {"the same as an int", "I", 42, 42, false},
        {"the same as a text", "I", QStringLiteral(" 42 "), 42, false},
        {"the same as a double", "I", 42.0, 42, false},
        {"another", "I", 43, 43, true},
        {"a small one as an int", "M", 7, 7, true},
        {"a large one as an int", "L", 7, qlonglong(7), true},
        {"the same, large", "L", qlonglong(7), qlonglong(7), false},
        {"a double", "F", 2.5, 2.5, true},
        {"the same as a text", "F", QStringLiteral("2,5"), 2.5, false},
        {"an amount as a double", "C", 1.25, QVariant::fromValue(c("1.25")), true},
        {"the same amount", "C", QVariant::fromValue(c("1.25")), QVariant::fromValue(c("1.25")), false},
        {"a date", "D", QDate(2024, 2, 29), QDate(2024, 2, 29), true},
        {"the same as a text", "D", QStringLiteral("29.02.2024"), QDate(2024, 2, 29), false},
        {"a flag as a text", "B", QStringLiteral("ano"), true, true},
        {"the same flag", "B", true, true, false},
        {"a null of a type clears", "S", QVariant(QMetaType::fromType<QString>()), QVariant(), true},
        {"cleared again", "S", QVariant(), QVariant(), false},
        {"an empty text clears a number", "I", QString(), QVariant(), true},
    };
    for (const Pripad& p : pripady) {
        const int pred = int(zmeny.count());
        t.FieldByName(QLatin1String(p.pole)).setValue(p.hodnota);
        const QVariant v = t.FieldByName(QLatin1String(p.pole)).AsVariant();
        // The type is compared separately, because QVariant treats an int 42 and a 64-bit 42 as
        // equal.
        EXPECT_EQ(v.metaType(), p.ulozena.metaType()) << p.co;
        EXPECT_EQ(v, p.ulozena) << p.co;
        // Asks whether any signal came, not how many.
        EXPECT_EQ(int(zmeny.count()) > pred, p.ukazano) << p.co;
        EXPECT_TRUE(t.modified()) << p.co;
    }
    // Values that are none of the field's type are refused as before and leave it.
    t.FieldByName(QStringLiteral("I")).setAsInteger(5);
    // The last case above cleared the Integer field, and so both fields get a known 5 that the
    // refused values must leave in place.
    t.FieldByName(QStringLiteral("M")).setAsInteger(5);
    // Widened to 64 bits before adding, as INT32_MAX + 1 would overflow an int. The result,
    // 2147483648, is one too many for an Integer but is accepted by the LargeInt below.
    EXPECT_THROW(t.FieldByName(QStringLiteral("I")).setAsInteger(int64_t(INT32_MAX) + 1), MemTableError);
    EXPECT_THROW(t.FieldByName(QStringLiteral("M")).setAsInteger(40000), MemTableError);
    EXPECT_THROW(t.FieldByName(QStringLiteral("M")).setValue(40000), MemTableError);
    // An invalid date is refused, whereas a null value clears the field.
    EXPECT_THROW(t.FieldByName(QStringLiteral("D")).setValue(QDate()), MemTableError);
    EXPECT_EQ(t.FieldByName(QStringLiteral("I")).AsVariant(), QVariant(5));
    EXPECT_EQ(t.FieldByName(QStringLiteral("M")).AsVariant(), QVariant(5));
    EXPECT_EQ(t.FieldByName(QStringLiteral("D")).AsDate(), QDate(2024, 2, 29));
    t.FieldByName(QStringLiteral("L")).setAsInteger(int64_t(INT32_MAX) + 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("L")).AsInt64(), int64_t(INT32_MAX) + 1);
    // A handler hears a value equal to the field's too.
    int slyseno = 0;
    t.fieldDef(1).OnChange = [&](const MemField&) { ++slyseno; };
    t.FieldByName(QStringLiteral("I")).setAsInteger(5);
    t.FieldByName(QStringLiteral("I")).setValue(QStringLiteral("5"));
    // Both equal values are heard, one set as a number and one as a text. Handlers are thus told
    // more than grids are.
    EXPECT_EQ(slyseno, 2);
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(t.FieldByName(QStringLiteral("S")).AsString(), QString());
    EXPECT_EQ(t.FieldByName(QStringLiteral("C")).AsCurrency(), c("1.25"));
}

// A definition taken once and kept (a window holding its fields' settings)
// may rename its field at any later time: the look-ups and the list by
// upper-case name made after it was taken follow each rename, also after
// the fields were made anew, and a field added.
TEST(MemTable, ADefinitionKeptAcrossLookUpsIsFollowedWhenItRenamesItsFieldLater)
{
    MemTable t;
    for (const char* jmeno : {"A", "B", "C"}) t.addField(QLatin1String(jmeno), MemFieldType::String, 10);
    // The pointer is taken once and written through later, between look-ups, when the table gets
    // no call that could tell it of a rename.
    MemFieldDef* d = &t.fieldDef(1);
    // Joins each name with its index, so that "B1" checks the order of the list and the place of
    // the field at once.
    const auto jmena = [&t] {
        QStringList l;
        for (const auto& [jmeno, index] : t.fieldsByUpperName()) l << jmeno + QString::number(index);
        return l;
    };
    struct Krok { const char* co; std::function<void()> zmena; const char* hledane; int index; QStringList seznam; };
    // After each step that makes the fields anew or adds one, the pointer is taken again before it
    // is next written through. Renaming B to X moves it behind C in the list, while its index
    // stays 1.
    const std::vector<Krok> kroky{
        {"as built", [] {}, "b", 1, {"A0", "B1", "C2"}},
        {"renamed", [&] { d->name = QStringLiteral("X"); }, "x", 1, {"A0", "C2", "X1"}},
        {"the old name", [] {}, "B", -1, {"A0", "C2", "X1"}},
        {"renamed letter by letter", [&] { d->name[0] = QLatin1Char('Z'); }, "z", 1, {"A0", "C2", "Z1"}},
        {"made anew", [&] {
             t.clearFields();
             for (const char* jmeno : {"P", "Q"}) t.addField(QLatin1String(jmeno), MemFieldType::String, 10);
         }, "q", 1, {"P0", "Q1"}},
        {"a definition taken again", [&] { d = &t.fieldDef(0); }, "p", 0, {"P0", "Q1"}},
        {"renamed later", [&] { d->name = QStringLiteral("R"); }, "r", 0, {"Q1", "R0"}},
        {"a field added", [&] { t.addField(QStringLiteral("S"), MemFieldType::Date); }, "s", 2, {"Q1", "R0", "S2"}},
        {"taken after that", [&] { d = &t.fieldDef(0); }, "r", 0, {"Q1", "R0", "S2"}},
        {"renamed after the look-ups", [&] { d->name = QStringLiteral("T"); }, "t", 0, {"Q1", "S2", "T0"}},
    };
    for (const Krok& k : kroky) {
        k.zmena();
        EXPECT_EQ(t.fieldIndex(QLatin1String(k.hledane)), k.index) << k.co;
        // The same name as a QString as well, so that both ways of asking are checked against the
        // same rename.
        EXPECT_EQ(t.fieldIndex(QString::fromLatin1(k.hledane)), k.index) << k.co;
        EXPECT_EQ(jmena(), k.seznam) << k.co;
    }
}

// A grid over an in-memory table shows the record being entered where the user
// types it: a new record among the rows before it is posted, an edited record
// with its new values, and the rows stay in place (and the grid's current cell
// with them) when the record is stored.
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTest>
#include <QSignalSpy>
#include <QTableView>
#include <memory>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"

namespace {

// Lines of a document: a number and a text, rows "A" and "B" stored.
struct RadkyDokladu {
    MemTable t{QStringLiteral("U052")};
    RadkyDokladu()
    {
        t.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
        t.addField(QStringLiteral("TEXT"), MemFieldType::String, 20);
        t.Open();
        for (const char* s : {"A", "B"}) {
            t.Append();
            t.FieldByName(QStringLiteral("TEXT")).setAsString(QLatin1String(s));
            t.Post();
        }
    }
};

QStringList textyMrizky(const MemTableModel& m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) out << m.data(m.index(r, 1)).toString();
    return out;
}

} // namespace

TEST(MemTableModelEntry, TheRecordBeingEnteredShowsWhereItIsTypedAndStaysInPlaceWhenStored)
{
    struct Pripad {
        const char* nazev;
        int kurzor;          // the row the cursor is on before the entry (1-based)
        bool pripojit;       // Append, else Insert at the cursor
        bool ulozit;         // Post, else Cancel
        QStringList behem;   // the grid's texts while "N" is typed
        QStringList potom;
        int radek;           // the shown row of the new record
    };
    const Pripad pripady[] = {
        {"appended and stored", 1, true, true, {"A", "B", "N"}, {"A", "B", "N"}, 2},
        {"appended and cancelled", 2, true, false, {"A", "B", "N"}, {"A", "B"}, 2},
        {"inserted before the second row and stored", 2, false, true, {"A", "N", "B"}, {"A", "N", "B"}, 1},
        {"inserted at the top and cancelled", 1, false, false, {"N", "A", "B"}, {"A", "B"}, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        RadkyDokladu r;
        MemTableModel m(&r.t);
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QTableView grid;
        grid.setModel(&m);
        r.t.setRecNo(p.kurzor);
        QSignalSpy vlozeno(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy odebrano(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        QSignalSpy zmeneno(&m, &QAbstractItemModel::dataChanged);
        if (p.pripojit) r.t.Append();
        else r.t.Insert();
        ASSERT_EQ(vlozeno.count(), 1);
        EXPECT_EQ(vlozeno.at(0).at(1).toInt(), p.radek);
        EXPECT_EQ(r.t.shownEditRow(), p.radek);
        EXPECT_EQ(m.rowCount(), 3);
        EXPECT_EQ(m.data(m.index(p.radek, 1)).toString(), QString());
        // The grid can stand on the new row and shows each value as it is set.
        grid.setCurrentIndex(m.index(p.radek, 1));
        EXPECT_EQ(grid.currentIndex().row(), p.radek);
        r.t.FieldByName(QStringLiteral("TEXT")).setAsString(QStringLiteral("N"));
        EXPECT_GE(zmeneno.count(), 1);
        EXPECT_EQ(textyMrizky(m), p.behem);
        if (p.ulozit) {
            ASSERT_TRUE(r.t.Post());
            EXPECT_EQ(reset.count(), 0);
            EXPECT_EQ(grid.currentIndex().row(), p.radek);
            EXPECT_EQ(r.t.RecNo(), p.radek + 1);
        } else {
            r.t.Cancel();
            EXPECT_EQ(odebrano.count(), 1);
        }
        EXPECT_EQ(textyMrizky(m), p.potom);
        EXPECT_EQ(m.rowCount(), r.t.RecordCount());
    }
}

TEST(MemTableModelEntry, AnEditedRowShowsItsNewValuesUntilCancelled)
{
    RadkyDokladu r;
    MemTableModel m(&r.t);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    r.t.setRecNo(2);
    r.t.Edit();
    r.t.FieldByName(QStringLiteral("TEXT")).setAsString(QStringLiteral("B2"));
    EXPECT_EQ(textyMrizky(m), QStringList({"A", "B2"}));
    r.t.Cancel();
    EXPECT_EQ(textyMrizky(m), QStringList({"A", "B"}));
}

TEST(MemTableModelEntry, TypingIntoTheRecordBeingEnteredKeepsItOpenAndAnotherRowStoresItFirst)
{
    RadkyDokladu r;
    MemTableModel m(&r.t);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    r.t.Append();
    // Cells typed into the new record stay in it, unposted, as the user enters the line.
    EXPECT_TRUE(m.setData(m.index(2, 0), QStringLiteral("7")));
    EXPECT_TRUE(m.setData(m.index(2, 1), QStringLiteral("C")));
    EXPECT_EQ(r.t.state(), MemTable::State::Insert);
    EXPECT_EQ(textyMrizky(m), QStringList({"A", "B", "C"}));
    EXPECT_FALSE(m.setData(m.index(2, 0), QStringLiteral("x")));   // no number: the record keeps its value
    EXPECT_EQ(m.data(m.index(2, 0)).toString(), QStringLiteral("7"));
    // A cell of another row stores the new record first, then that row is edited and stored.
    EXPECT_TRUE(m.setData(m.index(0, 1), QStringLiteral("A2")));
    EXPECT_EQ(r.t.state(), MemTable::State::Browse);
    EXPECT_EQ(textyMrizky(m), QStringList({"A2", "B", "C"}));
    EXPECT_EQ(r.t.RecordCount(), 3);
    // A refused post keeps the new record open and the other row untouched.
    r.t.BeforePost = [](MemTable& t) {
        if (t.FieldByName(QStringLiteral("TEXT")).AsString().isEmpty()) MemTable::Abort();
    };
    r.t.Append();
    r.t.FieldByName(QStringLiteral("CISLO")).setAsInteger(9);
    EXPECT_FALSE(m.setData(m.index(1, 1), QStringLiteral("B2")));
    EXPECT_EQ(r.t.state(), MemTable::State::Insert);
    EXPECT_EQ(textyMrizky(m), QStringList({"A2", "B", "C", ""}));
}

TEST(MemTableModelEntry, ARecordThatTheIndexMovesComesAsAResetAndDisabledControlsWait)
{
    RadkyDokladu r;
    r.t.setIndexFieldNames(QStringLiteral("TEXT"));
    MemTableModel m(&r.t);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    r.t.Append();
    EXPECT_EQ(m.rowCount(), 3);
    r.t.FieldByName(QStringLiteral("TEXT")).setAsString(QStringLiteral("0"));
    ASSERT_TRUE(r.t.Post());
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(textyMrizky(m), QStringList({"0", "A", "B"}));
    // Nothing is announced while the controls are disabled; enabling them resets once.
    QSignalSpy vlozeno(&m, &QAbstractItemModel::rowsInserted);
    r.t.DisableControls();
    r.t.Append();
    r.t.FieldByName(QStringLiteral("TEXT")).setAsString(QStringLiteral("C"));
    EXPECT_EQ(vlozeno.count(), 0);
    EXPECT_EQ(m.rowCount(), 3);
    r.t.EnableControls();
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_EQ(textyMrizky(m), QStringList({"0", "A", "B", "C"}));
}

// A window's tables are its members and are destroyed before its child grids:
// a grid outliving its table shows nothing and lets go of it without reading
// the freed table.
TEST(MemTableModelEntry, AGridOutlivingItsTableShowsNothing)
{
    auto radky = std::make_unique<RadkyDokladu>();
    QTableView mrizka;
    auto* model = new MemTableModel(&radky->t, &mrizka);
    mrizka.setModel(model);
    mrizka.show();
    ASSERT_EQ(model->rowCount(), 2);
    radky.reset();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->columnCount(), 0);
    EXPECT_EQ(model->data(model->index(0, 0)), QVariant());
}

// A date cell is edited as text in a plain line edit: the text typed is the
// date stored, a text that is no date changes nothing, an empty one clears it.
TEST(MemTableModelEntry, ADateCellIsEditedAsTextAndStoresTheWholeDate)
{
    MemTable t{QStringLiteral("U052")};
    t.addField(QStringLiteral("DATUM"), MemFieldType::Date);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("DATUM")).setAsDate(QDate(2026, 12, 17));
    t.Post();
    MemTableModel m(&t);
    const QModelIndex i = m.index(0, 0);
    EXPECT_EQ(m.data(i, Qt::EditRole).userType(), QMetaType::QString);
    EXPECT_EQ(m.data(i, Qt::EditRole).toString(), QStringLiteral("17.12.2026"));
    const struct {
        const char* text;
        bool prijato;
        QDate datum;
    } pripady[] = {{"01.01.1990", true, QDate(1990, 1, 1)},
                   {"31.02.2026", false, QDate(1990, 1, 1)},
                   {"leden", false, QDate(1990, 1, 1)},
                   {" 05.03.2024 ", true, QDate(2024, 3, 5)},
                   {"", true, QDate()}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m.setData(i, QString::fromUtf8(c.text), Qt::EditRole), c.prijato);
        EXPECT_EQ(t.FieldByName(QStringLiteral("DATUM")).AsDate(), c.datum);
    }
}

// A price edited with fewer decimals than it has (shown "55,6"): passing the
// cell hands back the shown text, which must not round the stored price; a new text is stored.
TEST(MemTableModelEntry, PassingANumberCellKeepsTheDecimalsItsEditFormatHides)
{
    MemTable t{QStringLiteral("S042")};
    t.addField(QStringLiteral("PCENA"), MemFieldType::Currency);
    t.Open();
    t.fieldDef(0).editFormat = QStringLiteral("0.0");
    t.Append();
    t.FieldByName(QStringLiteral("PCENA")).setAsCurrency(Currency::parse(QStringLiteral("55.55")).value());
    t.Post();
    MemTableModel m(&t);
    const QModelIndex i = m.index(0, 0);
    ASSERT_EQ(m.data(i, Qt::EditRole).toString(), QStringLiteral("55,6"));

    QTableView v;
    v.setModel(&m);
    v.show();
    v.setCurrentIndex(i);
    v.edit(i);
    QWidget* editor = v.indexWidget(i) ? v.indexWidget(i) : QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(t.FieldByName(QStringLiteral("PCENA")).AsCurrency(), Currency::parse(QStringLiteral("55.55")).value());

    const struct {
        const char* text;
        const char* ulozeno;
    } pripady[] = {{"55,6", "55.55"}, {"55,7", "55.7"}, {"55,55", "55.55"}, {"60", "60"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(m.setData(i, QString::fromUtf8(c.text), Qt::EditRole));
        EXPECT_EQ(t.FieldByName(QStringLiteral("PCENA")).AsCurrency(), Currency::parse(QLatin1String(c.ulozeno)).value());
    }
}

// A grid of every visible field counts its columns anew after each change of
// the table's fields: one hidden or shown again, one added, the fields made
// anew or taken from a saved definition or saved data; a change of a row's
// values between them tells the views the whole row of the columns it has now.
TEST(MemTableModelEntry, TheColumnsOfAGridOfEveryVisibleFieldFollowEachChangeOfTheFields)
{
    RadkyDokladu r;
    MemTableModel m(&r.t);
    MemTable ulozena;
    ulozena.addField(QStringLiteral("A"), MemFieldType::Integer);
    ulozena.addField(QStringLiteral("B"), MemFieldType::Integer);
    ulozena.addField(QStringLiteral("C"), MemFieldType::Integer);
    ulozena.Open();
    ulozena.Append();
    ulozena.field(0).setAsInteger(1);
    ulozena.Post();
    const QByteArray definice = ulozena.saveDefinition(), data = ulozena.saveData();
    struct Krok {
        const char* co;
        std::function<void(MemTable&)> zmena;
        int sloupcu;
    };
    const std::vector<Krok> kroky{
        {"as built", [](MemTable&) {}, 2},
        {"the number hidden", [](MemTable& t) { t.fieldDef(0).visible = false; }, 1},
        {"a definition looked at", [](MemTable& t) { (void)t.fieldDef(1).size; }, 1},
        {"the number shown again", [](MemTable& t) { t.fieldDef(0).visible = true; }, 2},
        {"a field added", [](MemTable& t) { t.Close(); t.addField(QStringLiteral("KC"), MemFieldType::Currency); t.Open(); }, 3},
        {"made anew", [](MemTable& t) { t.clearFields(); t.addField(QStringLiteral("X"), MemFieldType::Date); t.Open(); }, 1},
        {"a saved definition", [&definice](MemTable& t) { t.loadDefinition(definice); t.Open(); }, 3},
        {"the middle one hidden", [](MemTable& t) { t.fieldDef(1).visible = false; }, 2},
        {"saved data of other fields", [&data](MemTable& t) { t.clearFields(); t.addField(QStringLiteral("Y"), MemFieldType::Date); t.loadData(data); }, 3},
    };
    for (const Krok& k : kroky) {
        (void)m.columnCount();   // counted before the change
        k.zmena(r.t);
        EXPECT_EQ(m.columnCount(), k.sloupcu) << k.co;
        if (r.t.IsEmpty()) {
            r.t.Append();
            r.t.Post();
        }
        QSignalSpy zmeny(&m, &QAbstractItemModel::dataChanged);
        r.t.First();
        r.t.Edit();
        r.t.field(r.t.fieldCount() - 1).setValue(r.t.fieldDef(r.t.fieldCount() - 1).type == MemFieldType::Date
                                                      ? QVariant(QDate(2024, 3, 1))
                                                      : QVariant(7));
        ASSERT_FALSE(zmeny.isEmpty()) << k.co;
        EXPECT_EQ(zmeny.last().at(1).toModelIndex().column(), k.sloupcu - 1) << k.co;
        r.t.Cancel();
    }
}

namespace {

// What a grid hears of its table, in order, each changed row with what the
// grid shows of it at that moment (a view paints what the model gives then).
struct Posluchac {
    QStringList slysel;
    explicit Posluchac(MemTableModel& m)
    {
        QObject::connect(&m, &QAbstractItemModel::dataChanged, [this, &m](const QModelIndex& a, const QModelIndex& b) {
            EXPECT_EQ(a.row(), b.row());
            EXPECT_LT(a.row(), m.rowCount());
            slysel << QStringLiteral("changed %1 %2|%3")
                          .arg(a.row())
                          .arg(m.data(m.index(a.row(), 1)).toString(), m.data(m.index(a.row(), 0)).toString());
        });
        QObject::connect(&m, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int r, int) { slysel << QStringLiteral("inserted %1").arg(r); });
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int r, int) { slysel << QStringLiteral("removed %1").arg(r); });
        QObject::connect(&m, &QAbstractItemModel::modelReset, [this] { slysel << QStringLiteral("reset"); });
    }
};

// The grid's texts as a view shows them, "TEXT|CISLO" per row.
QStringList radkyMrizky(const QTableView& v)
{
    QStringList out;
    const QAbstractItemModel& m = *v.model();
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.data(m.index(r, 1)).toString() + QLatin1Char('|') + m.data(m.index(r, 0)).toString();
    return out;
}

} // namespace

// A post's handlers complete the record field by field, and a write of many
// fields fills a row: the grid hears of the row once, as it ends, and in its
// order with the rows that come and go, so what it shows is the table. A
// post's own row is told before its AfterPost handlers run, as it always was.
TEST(MemTableModelEntry, ARowCompletedFieldByFieldIsToldOnceAsItEndsInOrderWithRowsComingAndGoing)
{
    struct Pripad {
        const char* nazev;
        bool index;                                  // the rows ordered by TEXT
        std::function<void(MemTable&)> pred;         // BeforePost
        std::function<void(MemTable&)> deje;         // what is done
        QStringList slysi;
        QStringList ukazuje;
    };
    const auto nastav = [](MemTable& t, const char* text, int cislo) {
        t.FieldByName(QStringLiteral("TEXT")).setAsString(QLatin1String(text));
        t.FieldByName(QStringLiteral("CISLO")).setAsInteger(cislo);
    };
    const Pripad pripady[] = {
        {"a new record completed by its post", false, [&](MemTable& t) { nastav(t, "N!", 7); },
         [](MemTable& t) {
             t.Append();
             t.FieldByName(QStringLiteral("TEXT")).setAsString(QStringLiteral("N"));
             EXPECT_TRUE(t.Post());
         },
         {"inserted 2", "changed 2 N|", "changed 2 N!|7", "after post"}, {"A|", "B|", "N!|7"}},
        {"a stored row completed by its post", false, [&](MemTable& t) { nastav(t, "A2", 3); },
         [](MemTable& t) {
             t.First();
             t.Edit();
             t.FieldByName(QStringLiteral("CISLO")).setAsInteger(1);
             EXPECT_TRUE(t.Post());
         },
         {"changed 0 A|1", "changed 0 A2|3", "after post"}, {"A2|3", "B|"}},
        {"a post refused after its handler wrote", false,
         [&](MemTable& t) {
             nastav(t, "X", 9);
             MemTable::Abort();
         },
         [](MemTable& t) {
             t.Append();
             EXPECT_FALSE(t.Post());
             EXPECT_EQ(t.state(), MemTable::State::Insert);
         },
         {"inserted 2", "changed 2 X|9"}, {"A|", "B|", "X|9"}},
        {"a row its post moves by the index", true, [&](MemTable& t) { nastav(t, "C", 5); },
         [](MemTable& t) {
             t.First();
             t.Edit();
             EXPECT_TRUE(t.Post());
         },
         {"changed 0 C|5", "reset", "after post"}, {"B|", "C|5"}},
        {"a row filled and dropped in one write", false, nullptr,
         [&](MemTable& t) {
             const MemTable::HeldRowNotices drzeno(t);
             t.Append();
             nastav(t, "Z", 4);
             t.Cancel();
             t.Last();
             t.Edit();
             nastav(t, "B2", 2);
             t.Post();
         },
         {"inserted 2", "changed 2 Z|4", "removed 2", "after post", "changed 1 B2|2"}, {"A|", "B2|2"}},
        {"one write of two rows", false, nullptr,
         [&](MemTable& t) {
             const MemTable::HeldRowNotices drzeno(t);
             t.First();
             t.Edit();
             nastav(t, "A3", 1);
             t.Next();
             t.Edit();
             nastav(t, "B3", 2);
             t.Post();
         },
         {"after post", "changed 0 A3|1", "after post", "changed 1 B3|2"}, {"A3|1", "B3|2"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        RadkyDokladu r;
        if (p.index) r.t.setIndexFieldNames(QStringLiteral("TEXT"));
        r.t.BeforePost = p.pred;
        MemTableModel m(&r.t);
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QTableView v;
        v.setModel(&m);
        v.show();
        Posluchac posluchac(m);
        r.t.AfterPost = [&posluchac](MemTable&) { posluchac.slysel << QStringLiteral("after post"); };
        p.deje(r.t);
        EXPECT_EQ(posluchac.slysel, p.slysi);
        EXPECT_EQ(radkyMrizky(v), p.ukazuje);
    }
}

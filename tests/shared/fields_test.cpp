/*
 * Builds small in-memory tables, runs the shared record helpers on them and reads the outcome back
 * from the tables, the grid model, string lists or SQL text. Within a test the steps depend on
 * each other: the current row, the edit state and the posted values left by one step are the input
 * of the next, so reordering calls changes what later expectations mean. Rows must be posted
 * before a table counts as browsing, and several helpers behave differently in the two states. The
 * incremental search setting and the published book search live outside the tests, so the tests
 * that set them also put them back or withdraw them before they end.
 */
#include <gtest/gtest.h>
#include <QColor>
#include <QKeyEvent>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/text/sqlbuild.h"

namespace {

// A table with the given fields, all texts of 20 characters unless named otherwise.
void define(MemTable& t, const QStringList& names, MemFieldType type = MemFieldType::String)
{
    // One type serves all the names, so a table of mixed types has to call addField itself, as the
    // format test does.
    for (const QString& n : names) t.addField(n, type, type == MemFieldType::String ? 20 : 0);
}

// The table must be open. Values are matched to fields by position, so their order is that of
// define; a shorter list leaves the remaining fields unset. After Post the table browses on the
// new row, which the tests of the previous line rely on.
void addRow(MemTable& t, const QVariantList& values)
{
    t.Append();
    for (int i = 0; i < values.size(); ++i) t.field(i).setValue(values[i]);
    t.Post();
}

// Reads by row index, counted from 0, while RecNo counts from 1. A null value comes out as an
// empty text, so this cannot tell the two apart.
QStringList column(MemTable& t, int field)
{
    QStringList out;
    for (int r = 0; r < t.RecordCount(); ++r) out << t.valueAt(r, field).toString();
    return out;
}

} // namespace

TEST(FieldFormats, ChosenByNameAndType)
{
    struct Case { const char* name; MemFieldType type; const char* display; const char* edit; };
    // Neither name nor type decides alone: DATZAPIS gets a format with the time as DateTime but
    // none as Date, and KURZ gets four decimals as Currency but none as Integer. The lower-case
    // "kurz" shows that case does not matter. An empty edit text means that the choice offers no
    // edit format.
    const Case cases[] = {
        {"SazbaDPH", MemFieldType::Currency, "#0.", "0."},
        {"MNOZLIH", MemFieldType::Float, "#,##0.000", "0.000"},
        {"kurz", MemFieldType::Currency, "#,##0.0000", "0.0000"},
        {"CENA3", MemFieldType::Float, "#,##0.0000", "0.0000"},
        {"PROCLIHU", MemFieldType::Currency, "#,##0.0", "0.0"},
        {"EET_CASZPRAC", MemFieldType::Float, "#0.000", ""},
        {"KC", MemFieldType::Currency, "#,##0.00", "0.00"},
        {"CAS", MemFieldType::Time, "hh:nn", ""},
        {"DATZAPIS", MemFieldType::DateTime, "dd.mm.yyyy hh:nn", ""},
        {"CASMAX", MemFieldType::DateTime, "hh:nn", ""},
        {"DATUM", MemFieldType::DateTime, "", ""},
        {"DATZAPIS", MemFieldType::Date, "", ""},
        {"KURZ", MemFieldType::Integer, "", ""},
        {"NAZEV", MemFieldType::String, "", ""},
    };
    for (const Case& k : cases) {
        const FormatPole f = VratFormatPole(QString::fromLatin1(k.name), k.type);
        EXPECT_EQ(f.zobrazeni, QString::fromLatin1(k.display)) << k.name;
        EXPECT_EQ(f.editace, QString::fromLatin1(k.edit)) << k.name;
    }

    MemTable t;
    t.addField(QStringLiteral("KURZ"), MemFieldType::Currency);
    t.addField(QStringLiteral("KC"), MemFieldType::Currency);
    t.addField(QStringLiteral("EET_CASZPRAC"), MemFieldType::Float);
    // The choice for this name has an empty edit format, so a format set beforehand must survive
    // the call.
    t.fieldDef(2).editFormat = QStringLiteral("0.0");
    NastavFormatyPoli(t);
    EXPECT_EQ(t.fieldDef(0).displayFormat, QStringLiteral("#,##0.0000"));
    EXPECT_EQ(t.fieldDef(1).editFormat, QStringLiteral("0.00"));
    EXPECT_EQ(t.fieldDef(2).editFormat, QStringLiteral("0.0"));   // unchanged
    // With one display format emptied, AfterOpenKc has to fill it in again while the formats of
    // the other two fields stay as they were.
    t.fieldDef(0).displayFormat.clear();
    AfterOpenKc(t);
    EXPECT_EQ(t.fieldDef(0).displayFormat, QStringLiteral("#,##0.0000"));
    EXPECT_EQ(t.fieldDef(1).displayFormat, QStringLiteral("#,##0.00"));
    EXPECT_TRUE(t.fieldDef(2).displayFormat == QStringLiteral("#0.000"));
}

// The two tables overlap only in part, and the shared names differ in position and in case (NAZEV
// and nazev). JEN_ZDROJ has no target and is passed over; JEN_CIL has no source and keeps what it
// held.
TEST(CopyByName, RecordsBetweenTables)
{
    MemTable src, dst;
    define(src, {QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("JEN_ZDROJ")});
    define(dst, {QStringLiteral("nazev"), QStringLiteral("CISLO"), QStringLiteral("JEN_CIL")});
    src.Open();
    dst.Open();
    addRow(src, {QStringLiteral("1"), QVariant(), QStringLiteral("x")});
    // KopirujVetu writes into the record already open here and does not post it. NAZEV is filled
    // first so that the null from the source has something to clear.
    dst.Append();
    dst.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("bude smazáno"));
    dst.FieldByName(QStringLiteral("JEN_CIL")).setAsString(QStringLiteral("zůstane"));
    KopirujVetu(dst, src);
    dst.Post();
    EXPECT_TRUE(dst.FieldByName(QStringLiteral("NAZEV")).isNull());   // a null source value clears
    EXPECT_EQ(dst.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("1"));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("JEN_CIL")).AsString(), QStringLiteral("zůstane"));

    // A type the target cannot take is the caller's error.
    MemTable num;
    num.addField(QStringLiteral("NAZEV"), MemFieldType::Integer);
    num.Open();
    // The source row held a null NAZEV, which would not show a failed conversion. The text "abc"
    // cannot become an Integer, and the same row is copied to dst further down.
    src.Edit();
    src.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("abc"));
    src.Post();
    num.Append();
    EXPECT_THROW(KopirujVetu(num, src), MemTableError);

    // PridejVetu appends when browsing and copies.
    PridejVetu(src, dst);
    // The new record is left open, so the caller must post it. The source comes first in
    // PridejVetu, whereas KopirujVetu takes the target first.
    EXPECT_EQ(dst.state(), MemTable::State::Insert);
    dst.Post();
    EXPECT_EQ(dst.RecordCount(), 2);
    EXPECT_EQ(dst.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("abc"));
}

TEST(CopyByName, RepeatThePreviousLine)
{
    MemTable lines;
    define(lines, {QStringLiteral("CISLO"), QStringLiteral("NAZEV")});
    lines.Open();
    addRow(lines, {QStringLiteral("1"), QStringLiteral("první")});
    addRow(lines, {QStringLiteral("2"), QStringLiteral("druhý")});
    lines.Append();   // the user is on a new, empty line
    // One table is both source and target here. Row 2 was current when the new line was opened,
    // and the value taken is that of the row before it, "první". The call must not leave a second
    // blank line behind: after Post there are exactly three rows.
    KopirujPredchozi(lines, lines);
    EXPECT_EQ(lines.state(), MemTable::State::Insert);
    EXPECT_EQ(lines.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("první"));
    lines.Post();
    EXPECT_EQ(column(lines, 1), (QStringList{"první", "druhý", "první"}));

    // Separate tables: the source steps back and forward again.
    MemTable src, dst;
    define(src, {QStringLiteral("NAZEV")});
    define(dst, {QStringLiteral("NAZEV")});
    src.Open();
    dst.Open();
    addRow(src, {QStringLiteral("a")});
    addRow(src, {QStringLiteral("b")});
    // dst is only browsing, so the call itself opens the new record. src stands on row 2 after the
    // two addRow calls, gives the value of row 1 and must be back on row 2 afterwards, or the
    // user's place in the source would move.
    KopirujPredchozi(src, dst);
    EXPECT_EQ(dst.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("a"));
    EXPECT_EQ(src.RecNo(), 2);
    dst.Post();
    src.First();
    KopirujPredchozi(src, dst);   // no previous row: nothing
    // With nothing to copy, dst must not be left with an empty record open, which a later Post
    // would store.
    EXPECT_EQ(dst.state(), MemTable::State::Browse);
    EXPECT_EQ(dst.RecordCount(), 1);
}

TEST(CopyByName, TakeOverTheGridColumnsValue)
{
    MemTable cil, zdroj;
    define(cil, {QStringLiteral("CISLO"), QStringLiteral("NAZEV")});
    define(zdroj, {QStringLiteral("CISLO"), QStringLiteral("NAZEV")});
    cil.Open();
    zdroj.Open();
    addRow(cil, {QStringLiteral("1"), QStringLiteral("staré")});
    // The source record stays unposted on purpose: the takeover works while the source is being
    // edited, and the last part of the test posts it to show the opposite.
    zdroj.Append();
    zdroj.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("nové"));

    MemTableModel model(&cil);
    QTableView grid;
    grid.setModel(&model);
    // The grid's current column picks the field to take over; column 1 is NAZEV.
    grid.setCurrentIndex(model.index(0, 1));
    // Counts the Return presses that reach the grid. Returning false lets the grid handle each
    // event as well, so the spy does not alter what is tested.
    struct EnterSpy : QObject {
        int enters = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) ++enters;
            return false;
        }
    } spy;
    grid.installEventFilter(&spy);

    ui::Responder r;
    // The answer has to be waiting before the call that asks. After No neither the value changes
    // nor is a Return sent to the grid.
    r.answer(ui::No);
    PrevezmiHodnotu(cil, zdroj, &grid);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Přepsat hodnotu \"staré\" ?")});
    EXPECT_EQ(cil.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("staré"));
    EXPECT_EQ(spy.enters, 0);

    r.answer(ui::Yes);
    PrevezmiHodnotu(cil, zdroj, &grid);
    // The new value sits in an edit that is not yet posted, which is why Cancel below can bring
    // "staré" back.
    EXPECT_EQ(cil.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("nové"));
    EXPECT_EQ(spy.enters, 1);

    // The source only browsing: nothing.
    zdroj.Post();
    cil.Cancel();
    PrevezmiHodnotu(cil, zdroj, &grid);
    EXPECT_EQ(cil.FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("staré"));
}

TEST(FieldLists, NamesAndParametersWithoutTheExcluded)
{
    MemTable t;
    define(t, {QStringLiteral("ID"), QStringLiteral("Cislo"), QStringLiteral("NAZEV")});
    // The excluded names stand between commas, with one at each end too. The argument is also an
    // output: ",id," comes back as ",ID,", so a caller must not expect its own spelling to be
    // kept. The table is never opened, as the definitions are enough.
    QString pole, par, vyn = QStringLiteral(",id,");
    VratSeznamPoli(t, pole, par, vyn);
    EXPECT_EQ(pole, QStringLiteral("CISLO,NAZEV"));
    EXPECT_EQ(par, QStringLiteral(":CISLO,:NAZEV"));
    EXPECT_EQ(vyn, QStringLiteral(",ID,"));
    vyn.clear();
    VratSeznamPoli(t, pole, par, vyn);
    EXPECT_EQ(pole, QStringLiteral("ID,CISLO,NAZEV"));
    vyn = QStringLiteral(",CIS,");   // a name is matched whole, not as a part
    VratSeznamPoli(t, pole, par, vyn);
    EXPECT_EQ(pole, QStringLiteral("ID,CISLO,NAZEV"));

    EXPECT_TRUE(PlatnyNazevTabulky(QStringLiteral("S021")));
    EXPECT_TRUE(PlatnyNazevTabulky(QStringLiteral("RDB$RELATIONS")));
    // Refused are an empty name, a leading digit, a semicolon, anything after a blank, a dot, and
    // a name of 33 characters. The dollar sign inside RDB$RELATIONS is accepted above.
    for (const char* bad : {"", "1ABC", "S021;", "S021 where 1=1", "a.b", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"})
        EXPECT_FALSE(PlatnyNazevTabulky(QString::fromLatin1(bad))) << bad;
}

TEST(GridTitles, ColoursBySortKeys)
{
    const QColor sky(0xA6, 0xCA, 0xF0), aqua(0x00, 0xFF, 0xFF), money(0xC0, 0xDC, 0xC0), lime(0x00, 0xFF, 0x00);
    // The colour tells the rank of the column among the sort keys: aqua for the first, money for
    // the second, lime for the third, sky for a column that is not a key. The prefix "A." and the
    // case are ignored, and keys may be parted by semicolons or commas.
    EXPECT_EQ(BarvaTitulku(QStringLiteral("nazev"), QStringLiteral("A.NAZEV;A.CISLO;DATUM")), aqua);
    EXPECT_EQ(BarvaTitulku(QStringLiteral("CISLO"), QStringLiteral("A.NAZEV;A.CISLO;DATUM")), money);
    EXPECT_EQ(BarvaTitulku(QStringLiteral("DATUM"), QStringLiteral("nazev,cislo,datum")), lime);
    EXPECT_EQ(BarvaTitulku(QStringLiteral("MJ"), QStringLiteral("NAZEV")), sky);
    EXPECT_EQ(BarvaTitulku(QStringLiteral("MJ"), QString()), sky);

    MemTable t;
    define(t, {QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("MJ")});
    MemTableModel m(&t);
    // Titles are coloured by rank in the sort, not by column order: CISLO is column 0 but the
    // second key, so it gets money.
    ObarviTitulky(m, QStringLiteral("NAZEV;CISLO"));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), money);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), aqua);
    EXPECT_EQ(m.headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), sky);
}

TEST(SortFields, AddOrReplace)
{
    QStringList pole;
    // smery[i] is the direction of pole[i]; the two lists must be passed together and stay equally
    // long.
    QList<uint8_t> smery;
    PridejTrideni(QStringLiteral("NAZEV"), false, 0, smery, pole);
    PridejTrideni(QStringLiteral("CISLO"), true, 1, smery, pole);
    EXPECT_EQ(pole, (QStringList{"NAZEV", "CISLO"}));
    EXPECT_EQ(smery, (QList<uint8_t>{0, 1}));
    // Adding a name already present changes its direction in place, so there are still two
    // entries. Without the add flag, as with MJ below, the whole sort is replaced by the one
    // field.
    PridejTrideni(QStringLiteral("NAZEV"), true, 1, smery, pole);
    EXPECT_EQ(smery, (QList<uint8_t>{1, 1}));
    PridejTrideni(QStringLiteral("MJ"), false, 0, smery, pole);
    EXPECT_EQ(pole, QStringList{QStringLiteral("MJ")});
    EXPECT_EQ(smery, QList<uint8_t>{0});
}

TEST(Searches, IncrementalSearchInASortedList)
{
    MemTable t;
    define(t, {QStringLiteral("CISLO")});
    t.Open();
    // No index is set, so the rows must be added already sorted. They sort as texts: AB12 comes
    // before AB2.
    for (const char* c : {"AA1", "AB10", "AB12", "AB2", "AC"}) addRow(t, {QString::fromLatin1(c)});
    // This setting is shared beyond the test, so it is set before each part and returned to 0 at
    // the end.
    TS001.AutCisPrvni = 0;
    struct Case { const char* text; const char* at; };
    // The prefixes are located without regard to case, the stepping compares character
    // codes: a lower-case text sorts after every upper-case number.
    for (const Case& k : {Case{"AB12", "AB12"}, Case{"ab11", "AC"}, Case{"AB11", "AB12"}, Case{"AB3", "AC"},
                          Case{"ZZ", "AC"}, Case{"A", "AA1"}}) {
        // Each case starts from the first row so that no earlier position passes for a result. For
        // "AB11" the prefix AB1 leads to AB10, and stepping stops at AB12, the first number not
        // below the text. For "AB3" the prefix AB also leads to AB10, and AB12 and AB2 are stepped
        // over up to AC. "ZZ" is beyond all rows and ends on the last.
        t.First();
        NajdiPostupne(t, QStringLiteral("CISLO"), QString::fromLatin1(k.text));
        EXPECT_EQ(t.FieldByName(QStringLiteral("CISLO")).AsString(), QString::fromLatin1(k.at)) << k.text;
    }
    TS001.AutCisPrvni = 3;   // the first prefix is three characters long
    t.Last();
    // The text is itself three characters long, so the first prefix is all of it, and no number
    // starts with it. The table is on AC afterwards, where Last had put it.
    NajdiPostupne(t, QStringLiteral("CISLO"), QStringLiteral("AX9"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("AC"));
    TS001.AutCisPrvni = 0;
}

TEST(Searches, BookSearchBox)
{
    MemTable t;
    define(t, {QStringLiteral("NAZEV"), QStringLiteral("POPIS")});
    t.Open();
    addRow(t, {QStringLiteral("Šroub"), QStringLiteral("M6 pozink")});
    addRow(t, {QStringLiteral("Matice"), QStringLiteral("M8 nerez")});
    addRow(t, {QStringLiteral("Šroub"), QStringLiteral("M8 nerez")});
    addRow(t, {QStringLiteral("Podložka ABC"), QStringLiteral("")});
    // The sorted order is Matice, Podložka ABC, Šroub with M6, Šroub with M8. The expectations of
    // the first match and of the nearest row below rest on it.
    t.setIndexFieldNames(QStringLiteral("NAZEV CIS;POPIS"));
    auto at = [&] { return t.FieldByName(QStringLiteral("NAZEV")).AsString() + QLatin1Char('/') + t.FieldByName(QStringLiteral("POPIS")).AsString(); };

    EXPECT_TRUE(NajdiVKnize(t, QStringLiteral("NAZEV"), QStringLiteral("*abc")));
    EXPECT_EQ(at(), QStringLiteral("Podložka ABC/"));
    // A plus sign parts the values for the successive columns: "šr" must start NAZEV and "m8" must
    // start POPIS, so the Šroub with M6 is passed over. Case does not matter.
    EXPECT_TRUE(NajdiVKnize(t, QStringLiteral("NAZEV;POPIS"), QStringLiteral("šr+m8")));
    EXPECT_EQ(at(), QStringLiteral("Šroub/M8 nerez"));
    EXPECT_TRUE(NajdiVKnize(t, QStringLiteral("NAZEV;POPIS"), QStringLiteral("šr")));   // one value: the first column alone
    EXPECT_EQ(at(), QStringLiteral("Šroub/M6 pozink"));
    // A lone star accepts any NAZEV, so the first row whose POPIS starts with m8 wins. The third
    // column has no value and plays no part.
    EXPECT_TRUE(NajdiVKnize(t, QStringLiteral("NAZEV;POPIS;NAZEV"), QStringLiteral("*+m8*")));
    EXPECT_EQ(at(), QStringLiteral("Matice/M8 nerez"));
    EXPECT_TRUE(NajdiVKnize(t, QStringLiteral("NAZEV"), QStringLiteral("Mati?e")));
    EXPECT_FALSE(NajdiVKnize(t, QStringLiteral("NAZEV"), QStringLiteral("Mat?")));     // a mask covers the whole text
    // Nothing matches the prefix: the nearest row in the sorted list.
    EXPECT_FALSE(NajdiVKnize(t, QStringLiteral("NAZEV"), QStringLiteral("O")));
    // A result of false does not mean that the position stayed: "O" sorts after Matice, so the
    // next row, Podložka ABC, becomes current.
    EXPECT_EQ(at(), QStringLiteral("Podložka ABC/"));
    // The table has no such field, and the answer is false rather than an exception. An empty text
    // finds nothing either.
    EXPECT_FALSE(NajdiVKnize(t, QStringLiteral("VAREAN"), QStringLiteral("859")));
    EXPECT_FALSE(NajdiVKnize(t, QStringLiteral("NAZEV"), QString()));

    // Through the active book's published search columns.
    HledaniKnihy h;
    h.seznam = &t;
    h.sloupce = {QStringLiteral("NAZEV"), QStringLiteral("POPIS")};
    EXPECT_FALSE(NajdiVKnize(1, QStringLiteral("m6")));   // nothing published yet
    // The address of h is published, not a copy, so the change of nactenoVse below takes effect
    // without publishing again. The column number counts from 0: 1 is POPIS and 2 is past the end.
    NastavHledaniKnihy(&h);
    EXPECT_TRUE(NajdiVKnize(1, QStringLiteral("m6")));
    EXPECT_EQ(at(), QStringLiteral("Šroub/M6 pozink"));
    EXPECT_FALSE(NajdiVKnize(2, QStringLiteral("m6")));
    h.nactenoVse = false;   // still loading: no search
    EXPECT_FALSE(NajdiVKnize(0, QStringLiteral("Matice")));
    // h and t are local, so the pointer must be withdrawn before they go, or it would be left
    // pointing at destroyed objects.
    NastavHledaniKnihy(nullptr);
}

TEST(SqlBuilding, ConditionsAndRanges)
{
    QString spojka = QStringLiteral(" where ");
    // Reading the connector also changes it: the first call gives " where " and the next "   and".
    // One variable passed through all the condition builders thus yields a single where, and it
    // must be set anew for each statement.
    EXPECT_EQ(VratSpojku(spojka), QStringLiteral(" where "));
    EXPECT_EQ(VratSpojku(spojka), QStringLiteral("   and"));

    MemTable f;
    define(f, {QStringLiteral("Cislo1"), QStringLiteral("Cislo2"), QStringLiteral("Druh1"), QStringLiteral("Druh2"),
               QStringLiteral("Stred1"), QStringLiteral("Stred2")});
    f.Open();
    addRow(f, {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("A"), QString(), QStringLiteral(" "), QStringLiteral("9")});
    SelectSql ds;
    ds.SQL << QStringLiteral("select * from I011 A");
    spojka = QStringLiteral(" where ");
    // The field names are the given stem with 1 and 2 added. Two filled bounds make a range (10 to
    // 20); a first bound alone, as with Druh, makes an equality. A lone blank counts as empty, so
    // Stred adds nothing although its second bound is 9.
    PridejRozsah(ds, f, spojka, QStringLiteral("A.InvCis"), QStringLiteral("Cislo"));
    PridejRozsah(ds, f, spojka, QStringLiteral("A.Druh"), QStringLiteral("Druh"));
    PridejRozsah(ds, f, spojka, QStringLiteral("A.Stred"), QStringLiteral("Stred"));   // empty first bound: nothing
    EXPECT_EQ(ds.SQL, (QStringList{"select * from I011 A", " where (A.InvCis >= :Cislo1)", "   and(A.InvCis <= :Cislo2)",
                                   "   and(A.Druh = :Druh1)"}));
    EXPECT_EQ(ds.param(QStringLiteral("CISLO1")).toString(), QStringLiteral("10"));
    EXPECT_EQ(ds.param(QStringLiteral("Cislo2")).toString(), QStringLiteral("20"));
    EXPECT_EQ(ds.param(QStringLiteral("Druh1")).toString(), QStringLiteral("A"));
    EXPECT_FALSE(ds.hasParam(QStringLiteral("Druh2")));
    EXPECT_FALSE(ds.hasParam(QStringLiteral("Stred1")));
    // A stem without matching fields is the caller's error and throws, unlike an empty bound.
    EXPECT_THROW(PridejRozsah(ds, f, spojka, QStringLiteral("X"), QStringLiteral("Neni")), MemTableError);

    QStringList sql{QStringLiteral("select A, sum(B)"), QStringLiteral("from T"), QStringLiteral("group by A")};
    // SQL wants where before group by, so the condition goes in front of the grouping line and not
    // at the end.
    PridejPodminku(sql, QStringLiteral(" where A > 0"));
    EXPECT_EQ(sql, (QStringList{"select A, sum(B)", "from T", " where A > 0", "group by A"}));
    // The grouping sits inside a line, in mixed case and with two blanks. The line is cut there:
    // the text before it keeps its trailing blank, and the rest, order by included, follows the
    // condition.
    sql = QStringList{QStringLiteral("select A, sum(B) from T Group  By A order by 1")};
    PridejPodminku(sql, QStringLiteral(" where A > 0"));
    EXPECT_EQ(sql, (QStringList{"select A, sum(B) from T ", " where A > 0", "Group  By A order by 1"}));
    sql = QStringList{QStringLiteral("select * from T")};
    PridejPodminku(sql, QStringLiteral(" where A > 0"));
    EXPECT_EQ(sql, (QStringList{"select * from T", " where A > 0"}));
    sql = QStringList{QStringLiteral("select GROUP_ID from T")};   // a word that only starts alike
    PridejPodminku(sql, QStringLiteral(" where A > 0"));
    EXPECT_EQ(sql.last(), QStringLiteral(" where A > 0"));
}

// The filters of typed characters for number, text, date and time fields, and
// the completion of a date on Enter in a line edit and in a grid cell.
#include <gtest/gtest.h>
#include <QDate>
#include <QLineEdit>
#include <QTableView>
#include <vector>
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/text/filtryklaves.h"
#include "platform/programtime.h"

namespace {

// Names the filter a case runs through, so that one table can drive them all; the traces print it
// as a number.
enum class Filtr { Desetinne, Cele, Ascii, Datum, Cas };

// The filters change the key in place, so the copy taken here carries the result back, 0 for a
// dropped key. The date and time filters get no widget: these cases concern the characters alone,
// and completing a date needs a widget to read from.
QChar filtruj(Filtr f, QChar key)
{
    switch (f) {
    case Filtr::Desetinne: FiltrujDesetinne(key); break;
    case Filtr::Cele: FiltrujCele(key); break;
    case Filtr::Ascii: FiltrujAscii(key); break;
    case Filtr::Datum: FiltrujDatum(nullptr, key); break;
    case Filtr::Cas: FiltrujCas(nullptr, key); break;
    }
    return key;
}

// The program's decimal separator for the time of a test.
class Oddelovac {
public:
    // Keeps the whole settings and changes the separator alone, so the destructor can restore
    // everything, even when a test leaves its scope early.
    explicit Oddelovac(QChar c) : puvodni_(format::settings())
    {
        format::Settings s = puvodni_;
        s.decimalSeparator = c;
        format::setSettings(s);
    }
    ~Oddelovac() { format::setSettings(puvodni_); }

private:
    format::Settings puvodni_;
};

// The separator defaults to a comma, so a case names it only where it matters.
struct FiltrCase {
    Filtr filtr;
    char16_t key;
    char16_t vysledek;   // 0 = dropped
    char16_t oddelovac = u',';
};

TEST(FiltryKlaves, KeysPassChangeOrDrop)
{
    // Codes 8, 9, 13 and 27 are Backspace, Tab, Enter and Escape. Both comma and dot turn into the
    // decimal separator in force in a decimal field, but stay as typed in a whole-number field. A
    // date turns a comma into a dot and drops letters and Escape; a time turns both into a colon
    // and lets letters through.
    const std::vector<FiltrCase> cases = {
        // decimal numbers
        {Filtr::Desetinne, u'7', u'7'}, {Filtr::Desetinne, u'-', u'-'},
        {Filtr::Desetinne, 8, 8}, {Filtr::Desetinne, 9, 9}, {Filtr::Desetinne, 13, 13}, {Filtr::Desetinne, 27, 27},
        {Filtr::Desetinne, u'.', u',', u','}, {Filtr::Desetinne, u',', u',', u','},
        {Filtr::Desetinne, u',', u'.', u'.'}, {Filtr::Desetinne, u'.', u'.', u'.'},
        // a number keeps every character typed: a text that is no number is refused whole
        {Filtr::Desetinne, u'a', u'a'}, {Filtr::Desetinne, u'e', u'e'}, {Filtr::Desetinne, u' ', u' '},
        {Filtr::Desetinne, u'+', u'+'},
        // whole numbers
        {Filtr::Cele, u'0', u'0'}, {Filtr::Cele, u'-', u'-'}, {Filtr::Cele, 8, 8}, {Filtr::Cele, 9, 9},
        {Filtr::Cele, 13, 13}, {Filtr::Cele, 27, 27},
        {Filtr::Cele, u',', u','}, {Filtr::Cele, u'.', u'.'}, {Filtr::Cele, u'x', u'x'},
        // ASCII
        {Filtr::Ascii, u'a', u'a'}, {Filtr::Ascii, 127, 127}, {Filtr::Ascii, u'ž', 0}, {Filtr::Ascii, 128, 0},
        // dates
        {Filtr::Datum, u',', u'.'}, {Filtr::Datum, u'.', u'.'}, {Filtr::Datum, u'/', u'/'}, {Filtr::Datum, u'-', u'-'},
        {Filtr::Datum, u'5', u'5'}, {Filtr::Datum, u':', u':'}, {Filtr::Datum, u' ', u' '}, {Filtr::Datum, 8, 8},
        {Filtr::Datum, u'a', 0}, {Filtr::Datum, 27, 0}, {Filtr::Datum, 9, 9}, {Filtr::Datum, u';', 0},
        // the edit's own commands (Ctrl+A, Ctrl+C, Ctrl+V) pass every filter
        {Filtr::Desetinne, 1, 1}, {Filtr::Cele, 3, 3}, {Filtr::Datum, 1, 1}, {Filtr::Datum, 22, 22},
        // times
        {Filtr::Cas, u',', u':'}, {Filtr::Cas, u'.', u':'}, {Filtr::Cas, u'a', u'a'}, {Filtr::Cas, 27, 27},
    };
    for (const FiltrCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "filter " << int(c.filtr) << ", key " << int(c.key) << ", separator "
                                        << char(c.oddelovac));
        // Lives for one pass of the loop, so each case starts from the original settings.
        Oddelovac oddelovac{QChar(c.oddelovac)};
        EXPECT_EQ(filtruj(c.filtr, QChar(c.key)).unicode(), c.vysledek);
    }
}

// When enterProjde is false, the key must come back as 0.
struct DatumCase {
    const char* nazev;
    QString text;
    QString doplneno;    // the text after Enter
    bool enterProjde;
};

std::vector<DatumCase> datumCases()
{
    const QDate dnes = programtime::today();
    // Month and year stand here without leading zeros, because a refused day keeps this raw
    // completion: in March 2025 "32" becomes "32.3.2025", while "5" becomes "05.03.2025".
    const QString mesicRok = QStringLiteral(".%1.%2").arg(dnes.month()).arg(dnes.year());
    // a whole date is shown as every date is
    const QString paty = QDate(dnes.year(), dnes.month(), 5).toString(QStringLiteral("dd.MM.yyyy"));
    return {
        {"lone day completed", "5", paty, true},
        {"day and dot completed", "5.", paty, true},
        {"full date kept", "07.03.2024", "07.03.2024", true},
        {"empty text passes", "", "", true},
        {"day 32 keeps the focus", "32", "32" + mesicRok, false},
    };
}

TEST(FiltryKlaves, EnterOrTabCompletesTheDateOfALineEdit)
{
    for (const char16_t klavesa : {char16_t(13), char16_t(9)})
        for (const DatumCase& c : datumCases()) {
            SCOPED_TRACE(testing::Message() << c.nazev << ", key " << int(klavesa));
            // Has to exist before the filter runs, to catch the message instead of a dialog. A new
            // one for each case starts with no texts.
            ui::Responder odpovedi;
            QLineEdit edit;
            edit.setText(c.text);
            QChar key(klavesa);
            FiltrujDatum(&edit, key);
            EXPECT_EQ(edit.text(), c.doplneno);
            EXPECT_EQ(key.unicode(), c.enterProjde ? klavesa : 0);
            // A date refused is refused with a word.
            EXPECT_EQ(odpovedi.texts(), c.enterProjde ? QStringList{} : QStringList{QStringLiteral("Chybné zadání datumu !")});
        }
}

// The same cases as for the line edit, but the text is read from and written back to the field of
// the current cell while the record is in edit.
TEST(FiltryKlaves, EnterCompletesTheDateInTheCurrentCellOfAGridBeingEdited)
{
    for (const DatumCase& c : datumCases()) {
        SCOPED_TRACE(c.nazev);
        MemTable t;
        t.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
        t.addField(QStringLiteral("DATUM"), MemFieldType::String, 20);
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("CISLO")).setAsInteger(1);
        t.Post();
        MemTableModel model(&t);
        QTableView grid;
        grid.setModel(&model);
        // The current cell tells the filter which field to complete. DATUM is a text field here,
        // so it can hold an unfinished "5" or an impossible "32".
        grid.setCurrentIndex(model.index(0, model.columnOf(QStringLiteral("DATUM"))));
        // The cell being edited holds the typed text.
        t.Edit();
        t.FieldByName(QStringLiteral("DATUM")).setAsString(c.text);
        ui::Responder odpovedi;
        QChar key(13);
        FiltrujDatum(&grid, key);
        EXPECT_EQ(t.FieldByName(QStringLiteral("DATUM")).AsString(), c.doplneno);
        EXPECT_EQ(key.unicode(), c.enterProjde ? 13 : 0);
    }
}

// The text "32" would be completed and refused if the record were in edit. The record is posted,
// so Enter must pass and the stored text must stay, or merely moving through a grid would alter
// data.
TEST(FiltryKlaves, EnterInAGridNotBeingEditedIsLeftAlone)
{
    MemTable t;
    t.addField(QStringLiteral("DATUM"), MemFieldType::String, 20);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("DATUM")).setAsString(QStringLiteral("32"));
    t.Post();
    MemTableModel model(&t);
    QTableView grid;
    grid.setModel(&model);
    grid.setCurrentIndex(model.index(0, 0));
    QChar key(13);
    FiltrujDatum(&grid, key);
    EXPECT_EQ(key.unicode(), 13);
    EXPECT_EQ(t.FieldByName(QStringLiteral("DATUM")).AsString(), QStringLiteral("32"));
}

// cislo means that the text is accepted, which for a type that is not numeric holds for any text
// in the cases below.
struct CisloCase {
    const char* text;
    MemFieldType typ;
    bool cislo;
};

TEST(FiltryKlaves, ATextIsANumberOfItsTypeOrRefusedWhole)
{
    using T = MemFieldType;
    // An empty text is accepted, as are a leading separator and blanks between digits; exponents
    // are not. Fourteen whole digits pass, and 100000000000000 with fifteen is refused. Whole
    // numbers follow the range of their type: 32768 is one too many for SmallInt, and 2147483648
    // is one too many for Integer but fits LargeInt. The impossible date passes because text and
    // date types are not judged here.
    const std::vector<CisloCase> cases = {
        {"", T::Currency, true},          {"12,50", T::Currency, true},        {"-0", T::Currency, true},
        {"12.345678", T::Currency, true}, {",5", T::Currency, true},           {"1 234,5", T::Currency, true},
        {"99999999999999,99", T::Currency, true},                              {"+7", T::Float, true},
        {"1e308", T::Currency, false},    {"1308e", T::Currency, false},       {"abc", T::Currency, false},
        {"10^15", T::Currency, false},    {"1000000000000000", T::Currency, false},
        {"100000000000000", T::Float, false},                                  {"1,2,3", T::Currency, false},
        {"-", T::Currency, false},        {",", T::Currency, false},           {"--1", T::Currency, false},
        {"12", T::Integer, true},         {"-32768", T::SmallInt, true},       {"32768", T::SmallInt, false},
        {"2147483648", T::Integer, false}, {"2147483648", T::LargeInt, true},  {"1,5", T::Integer, false},
        {"1a", T::LargeInt, false},       {"99999999999999999999", T::LargeInt, false},
        {"abc", T::String, true},         {"31.02.2025", T::Date, true},
    };
    for (const CisloCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " type " << int(c.typ));
        const QString chyba = ChybaCisla(QLatin1String(c.text), c.typ);
        EXPECT_EQ(chyba.isEmpty(), c.cislo) << chyba.toStdString();
        // The message quotes the text exactly as typed.
        if (!c.cislo) EXPECT_EQ(chyba, QStringLiteral("'%1' není platné číslo !").arg(QLatin1String(c.text)));
    }
}

TEST(FiltryKlaves, EnterOrTabInANumberFieldRefusesATextThatIsNoNumber)
{
    struct Case {
        const char* text;
        MemFieldType typ;
        bool projde;
    };
    for (const char16_t klavesa : {char16_t(13), char16_t(9)})
        for (const Case& c : {Case{"1e308", MemFieldType::Currency, false}, Case{"1308", MemFieldType::Currency, true},
                              Case{"x", MemFieldType::Integer, false}, Case{"", MemFieldType::Integer, true}}) {
            SCOPED_TRACE(testing::Message() << c.text << ", key " << int(klavesa));
            ui::Responder odpovedi;
            QLineEdit edit;
            edit.setText(QLatin1String(c.text));
            QChar key(klavesa);
            // The field's type picks the filter, and Enter or Tab is the moment when the whole
            // text is judged, since single characters such as "e" are let through while typing.
            FiltrujPodleTypu(&edit, c.typ, key);
            EXPECT_EQ(key.unicode(), c.projde ? klavesa : 0);
            // Unlike a date, a number is never completed or cleared: a refused text stays for the
            // user to correct.
            EXPECT_EQ(edit.text(), QLatin1String(c.text));
            // The expected message comes from ChybaCisla itself; its wording is checked in the
            // test above.
            EXPECT_EQ(odpovedi.texts(), c.projde ? QStringList{} : QStringList{ChybaCisla(QLatin1String(c.text), c.typ)});
        }
}

} // namespace

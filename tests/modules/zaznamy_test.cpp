// Every field that a parameter record copies has a column of a fitting type
// behind it in the template database; the payroll records cover every column.
#include <map>
#include <set>
#include "admin/formk01.h"
#include "admin/formr01.h"
#include "assets/ti001.h"
#include "modtest.h"
#include "payroll/tm001.h"
#include "platform/db/query.h"

namespace {

// The kinds of C++ field a record can have, as values that can be compared with a column's type at
// run time.
enum class Druh { Cele16, Cele, Cele64, Castka, Realne, Text, Priznak, Datum };

// The overload is chosen by the type of the member pointer alone, so no record object is needed. A
// field type without an overload here does not compile.
template <class R> Druh druhPole(int16_t R::*) { return Druh::Cele16; }
template <class R> Druh druhPole(int R::*) { return Druh::Cele; }
template <class R> Druh druhPole(int64_t R::*) { return Druh::Cele64; }
template <class R> Druh druhPole(Currency R::*) { return Druh::Castka; }
template <class R> Druh druhPole(double R::*) { return Druh::Realne; }
template <class R> Druh druhPole(QString R::*) { return Druh::Text; }
template <class R> Druh druhPole(bool R::*) { return Druh::Priznak; }
template <class R> Druh druhPole(QDate R::*) { return Druh::Datum; }

// A record field freed of its record type, so that the fields of all the records fit into one
// table of cases.
struct Pole {
    QString jmeno;
    Druh druh;
    int sirka;
};

template <class R>
std::vector<Pole> polozky(const std::vector<RecordField<R>>& pole)
{
    std::vector<Pole> v;
    // The target is a variant of member pointers; visiting it picks the matching druhPole for the
    // pointer it holds.
    for (const auto& f : pole)
        v.push_back({QString::fromLatin1(f.column), std::visit([](auto m) { return druhPole(m); }, f.target), f.width});
    return v;
}

struct Sloupec {
    int typ = 0, podtyp = 0, meritko = 0, delka = 0;
};

// Reads the columns of a table from Firebird's system tables, keyed by name. An unknown table
// gives an empty map, not an error.
std::map<QString, Sloupec> sloupce(db::Database& d, const char* tabulka)
{
    db::Transaction t(d, db::Transaction::ReadOnly);
    // The type belongs to the column's domain, hence the join through RDB$FIELD_SOURCE. System
    // names are padded with blanks, so they are trimmed to match the keys looked up later.
    db::Query q(t, "select trim(rf.RDB$FIELD_NAME) as SLOUPEC, f.RDB$FIELD_TYPE as TYP,"
                   "       coalesce(f.RDB$FIELD_SUB_TYPE, 0) as PODTYP, coalesce(f.RDB$FIELD_SCALE, 0) as MERITKO,"
                   "       coalesce(f.RDB$CHARACTER_LENGTH, 0) as DELKA"
                   "  from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE"
                   " where rf.RDB$RELATION_NAME = :T");
    q.ParamByName("T").setString(QString::fromLatin1(tabulka));
    std::map<QString, Sloupec> m;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        m[q.FieldByName("SLOUPEC").AsString()] = {q.FieldByName("TYP").AsInteger(), q.FieldByName("PODTYP").AsInteger(),
                                                  q.FieldByName("MERITKO").AsInteger(), q.FieldByName("DELKA").AsInteger()};
    return m;
}

// Whether a column of that type fills the field without loss.
bool sedi(Druh druh, const Sloupec& s)
{
    // Type codes as Firebird stores them in RDB$FIELD_TYPE. A decimal column appears as an integer
    // type with a negative scale, which is why the cases below look at both.
    constexpr int SMALLINT = 7, INTEGER = 8, BIGINT = 16, DOUBLE = 27, CHAR = 14, VARCHAR = 37, DATE = 12, BLOB = 261;
    switch (druh) {
    case Druh::Cele16: return s.typ == SMALLINT;
    case Druh::Cele: return (s.typ == SMALLINT || s.typ == INTEGER) && s.meritko == 0;
    case Druh::Cele64: return (s.typ == SMALLINT || s.typ == INTEGER || s.typ == BIGINT) && s.meritko == 0;
    // Exactly four decimals: at scale -4 the amount 12.5 is stored as 125000.
    case Druh::Castka: return (s.typ == INTEGER || s.typ == BIGINT) && s.meritko == -4;
    // Scaled integers count as real only beyond four decimals, such as scale -6; a column of scale
    // -4 is left to Castka.
    case Druh::Realne: return s.typ == DOUBLE || ((s.typ == INTEGER || s.typ == BIGINT) && s.meritko < -4);
    // Among blobs only subtype 1 holds text.
    case Druh::Text: return s.typ == CHAR || s.typ == VARCHAR || (s.typ == BLOB && s.podtyp == 1);
    case Druh::Priznak: return s.typ == CHAR && s.delka == 1;
    case Druh::Datum: return s.typ == DATE;
    }
    return false;
}

using ZaznamyTest = modtest::FirmaTest;

} // namespace

// Compares in both directions: each record field needs a column that fits, and for the records
// marked as complete each column needs a field.
TEST_F(ZaznamyTest, EveryRecordFieldHasAFittingColumn)
{
    testsupport::TempDatabase real{QStringLiteral("REAL.FDB")};
    dm.DBReal.connect({}, real.path(), testsupport::dbUser(), testsupport::dbPassword());
    const struct {
        const char* tabulka;
        bool reality;
        std::vector<Pole> pole;
        bool vsechnySloupce;   // the record holds every column of its table
    } zaznamy[] = {
        {"M001", false, polozky(TM001Rec::pole()), true},
        {"M002", false, polozky(TM002Rec::pole()), true},
        {"I001", false, polozky(TI001Rec::pole()), false},
        {"D001", false, polozky(TD001Rec::pole()), false},
        {"K001", false, polozky(TK001Rec::pole()), true},
        {"R001", true, polozky(TR001Rec::pole()), false},
    };
    for (const auto& z : zaznamy) {
        SCOPED_TRACE(z.tabulka);
        const auto cols = sloupce(z.reality ? dm.DBReal : dm.pFIBDBData, z.tabulka);
        // Stops the whole test, since with no columns every field of the record would be reported
        // as missing.
        ASSERT_FALSE(cols.empty());
        std::set<QString> kryte;
        for (const Pole& p : z.pole) {
            // Firebird keeps unquoted names in upper case, so a field written "Mes" has to be
            // looked up as "MES".
            const QString jmeno = p.jmeno.toUpper();
            // The set refuses a second insert of the same name, which reveals a column listed
            // twice; it also serves the reverse check below.
            EXPECT_TRUE(kryte.insert(jmeno).second) << "copied twice: " << jmeno.toStdString();
            auto it = cols.find(jmeno);
            if (it == cols.end()) {
                ADD_FAILURE() << "no column for the field " << p.jmeno.toStdString();
                continue;
            }
            EXPECT_TRUE(sedi(p.druh, it->second)) << p.jmeno.toStdString() << " type " << it->second.typ;
            // a record cuts a text to at most the width of its column
            if (p.sirka > 0 && it->second.delka > 0) {
                EXPECT_LE(p.sirka, it->second.delka) << p.jmeno.toStdString();
            }
        }
        if (!z.vsechnySloupce) continue;
        // Together with the loop above, this makes the names of the fields and of the columns the
        // same set.
        for (const auto& [jmeno, s] : cols) {
            EXPECT_TRUE(kryte.count(jmeno)) << "no field for the column " << jmeno.toStdString();
        }
    }
}

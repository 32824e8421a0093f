// A parameter record declared by its column list: the members, the field table
// and the new row all come from the one line per column.
#include <gtest/gtest.h>
#include "shared/firmatest.h"
#include "shared/records/paramrow.h"

// Every kind of line a column list holds.
#define ZKUSEBNI_SLOUPCE(F, C)                                                   \
    F(int16_t, Mes, "MES", 1, Plain)                                             \
    F(int16_t, Rok, "Rok", firmYear(2007), Plain)                                \
    F(Currency, Proc, "PROC", 15, WholeNumber)                                   \
    F(Currency, Kurz, "KURZ", Currency::fromRaw(12345), Plain)                   \
    F(QString, Text, "TEXT", "Žluťoučký kůň", Plain)                             \
    F(QString, Kratky, "KRATKY", "abcdef", Cut(3))                               \
    F(FixedText<2>, Pevny, "PEVNY", "xyz", Plain)                                \
    F(int64_t, Zakazka, "ZAKAZKA", "1000", NumberText)                           \
    F(QDate, Den, "DEN", QDate(2024, 2, 29), Plain)                              \
    F(QString, DenTextem, "DENTEXTEM", None, DateText)                           \
    F(bool, Priznak, "PRIZNAK", "A", Plain)                                      \
    F(QString, Cesta, "CESTA", Path("/data/"), Plain)                            \
    F(QString, DlouhaCesta, "DLOUHACESTA", Path("/data/fotografie/"), Plain)     \
    C("NAVIC", 7)

struct ZkusebniRec {
    int32_t Obdobi = 0;
    ZKUSEBNI_SLOUPCE(PARAM_MEMBER, PARAM_NOTHING)
    PARAM_RECORD_FUNCTIONS(ZkusebniRec)
};

PARAM_RECORD(ZkusebniRec, ZKUSEBNI_SLOUPCE)

namespace {

struct ZaznamZeSeznamuTest : firmatest::FirmaTest {};

// The row of a table with the list's columns and one more; texts 15 wide.
ParamRow prazdnyRadek()
{
    ParamRow r;
    for (const char* c : {"MES", "ROK", "PROC", "KURZ", "ZAKAZKA", "DEN", "NAVIC", "JINY"}) r.addColumn(c, QVariant());
    for (const char* c : {"TEXT", "KRATKY", "PEVNY", "DENTEXTEM", "PRIZNAK", "CESTA", "DLOUHACESTA"})
        r.addColumn(c, QString(), 15);
    return r;
}

} // namespace

TEST_F(ZaznamZeSeznamuTest, TheListGivesTheNewRowTheFieldsAndTheirLoadRules)
{
    // The new row: each default as its column takes it.
    ParamRow r = prazdnyRadek();
    ZkusebniRec::defaultRow(r);
    const struct {
        const char* sloupec;
        QVariant hodnota;   // invalid: the list leaves the column to the table
    } novy[] = {
        {"MES", 1},
        {"ROK", 2024},
        {"PROC", QVariant::fromValue(Currency::fromInt(15))},   // a whole number for an amount is crowns
        {"KURZ", QVariant::fromValue(Currency::fromRaw(12345))},
        {"TEXT", QStringLiteral("Žluťoučký kůň")},
        {"KRATKY", QStringLiteral("abcdef")},
        {"PEVNY", QStringLiteral("xyz")},
        {"ZAKAZKA", QStringLiteral("1000")},
        {"DEN", QDate(2024, 2, 29)},
        {"DENTEXTEM", QVariant()},
        {"PRIZNAK", QStringLiteral("A")},
        {"CESTA", QStringLiteral("/data/")},
        {"DLOUHACESTA", QString()},                              // a folder too long for its column is left empty
        {"NAVIC", 7},
        {"JINY", QVariant()},
    };
    for (const auto& c : novy) {
        SCOPED_TRACE(c.sloupec);
        EXPECT_EQ(r.isNamed(c.sloupec), c.hodnota.isValid());
        if (!c.hodnota.isValid()) continue;
        EXPECT_EQ(r.value(c.sloupec).metaType(), c.hodnota.metaType());
        if (c.hodnota.metaType() == QMetaType::fromType<Currency>())
            EXPECT_EQ(r.money(c.sloupec), c.hodnota.value<Currency>());
        else
            EXPECT_EQ(r.value(c.sloupec), c.hodnota);
    }
    EXPECT_TRUE(LogRadky().join('\n').contains(QStringLiteral("Výchozí cesta DLOUHACESTA")));

    // The fields in the list's order, each with its column and load rule.
    const struct {
        const char* sloupec;
        FieldKind druh;
        Conversion prevod;
        int sirka;
    } pole[] = {
        {"MES", FieldKind::SmallInt, Conversion::Plain, 0},
        {"ROK", FieldKind::SmallInt, Conversion::Plain, 0},
        {"PROC", FieldKind::Money, Conversion::WholeNumber, 0},
        {"KURZ", FieldKind::Money, Conversion::Plain, 0},
        {"TEXT", FieldKind::Text, Conversion::Plain, 0},
        {"KRATKY", FieldKind::Text, Conversion::Plain, 3},
        {"PEVNY", FieldKind::Text, Conversion::Plain, 2},
        {"ZAKAZKA", FieldKind::BigInt, Conversion::NumberText, 0},
        {"DEN", FieldKind::Date, Conversion::Plain, 0},
        {"DENTEXTEM", FieldKind::Text, Conversion::DateText, 0},
        {"PRIZNAK", FieldKind::Flag, Conversion::Plain, 0},
        {"CESTA", FieldKind::Text, Conversion::Plain, 0},
        {"DLOUHACESTA", FieldKind::Text, Conversion::Plain, 0},
    };
    ASSERT_EQ(ZkusebniRec::pole().size(), std::size(pole));
    for (size_t i = 0; i < std::size(pole); ++i) {
        const RecordField<ZkusebniRec>& f = ZkusebniRec::pole()[i];
        SCOPED_TRACE(pole[i].sloupec);
        EXPECT_EQ(f.column, QLatin1String(pole[i].sloupec));
        EXPECT_EQ(f.kind, pole[i].druh);
        EXPECT_EQ(f.conversion, pole[i].prevod);
        EXPECT_EQ(f.width, pole[i].sirka);
    }

    // A record starts empty and takes the new row back through its load rules.
    ZkusebniRec z;
    EXPECT_EQ(z.Mes, 0);
    EXPECT_TRUE(z.Proc.isZero());
    EXPECT_FALSE(z.Priznak);
    z.Obdobi = 7;
    copyRow(r, ZkusebniRec::pole(), z);
    EXPECT_EQ(z.Mes, 1);
    EXPECT_EQ(z.Rok, 2024);
    EXPECT_EQ(z.Proc, Currency::fromInt(15));
    EXPECT_EQ(z.Kurz, Currency::fromRaw(12345));
    EXPECT_EQ(z.Text, QStringLiteral("Žluťoučký kůň"));
    EXPECT_EQ(z.Kratky, QStringLiteral("abc"));
    EXPECT_EQ(z.Pevny.str(), QStringLiteral("xy"));
    EXPECT_EQ(z.Zakazka, 1000);
    EXPECT_EQ(z.Den, QDate(2024, 2, 29));
    EXPECT_TRUE(z.DenTextem.isEmpty());
    EXPECT_TRUE(z.Priznak);
    EXPECT_EQ(z.Cesta, QStringLiteral("/data/"));
    EXPECT_TRUE(z.DlouhaCesta.isEmpty());
    EXPECT_EQ(z.Obdobi, 7);   // a field kept in memory only is not the list's

    // A list naming a column the table does not have cannot make its row.
    const ParamRow vzor = prazdnyRadek();
    ParamRow bezNavic;
    for (const QString& c : vzor.columns())
        if (c != QLatin1String("NAVIC")) bezNavic.addColumn(c, QVariant(), 15);
    EXPECT_THROW(ZkusebniRec::defaultRow(bezNavic), std::logic_error);
}

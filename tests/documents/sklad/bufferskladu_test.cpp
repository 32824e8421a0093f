// The stock window's buffers (head S091, lines S092) into the stock document
// model and back: the typed columns and every other column by name, the
// figures the model computed written into the head.
#include <gtest/gtest.h>
#include "documents/bufferskladu.h"
#include "platform/memtable/memtable.h"
#include "support/castky.h"

namespace bufferskladu_test {

using namespace doklad;
using testsupport::kc;

// Fills two in-memory tables as the stock window would, loads them into TDokladSkladu and writes
// the results back. Columns the model has members for travel as typed values, while others such as
// DP and SKLAD travel by name in ostatni. Loading makes the model compute its totals, which then
// go into the head record, and one changed line makes the same trip back. The column lists here
// must contain the names the test sets and reads.
const MemFieldSpec kHlava[] = {
    {"DP", MemFieldType::String, 2},        {"MENA", MemFieldType::String, 3},
    {"KURZ", MemFieldType::Currency, 0},    {"KODOZ", MemFieldType::String, 3},
    {"FORMAUHR", MemFieldType::String, 1},  {"KCND", MemFieldType::Currency, 0},
    {"KCBD1", MemFieldType::Currency, 0},   {"KCBD2", MemFieldType::Currency, 0},
    {"KCDPH1", MemFieldType::Currency, 0},  {"KCDPH2", MemFieldType::Currency, 0},
    {"FAKTCELK", MemFieldType::Currency, 0}, {"KCCELC", MemFieldType::Currency, 0},
    {"KC_CEL", MemFieldType::Currency, 0},  {"KC_ZAOK", MemFieldType::Currency, 0},
};

const MemFieldSpec kRadky[] = {
    {"RADEK", MemFieldType::Integer, 0},    {"SKLAD", MemFieldType::Integer, 0},
    {"CISLO", MemFieldType::String, 20},    {"NAZEV", MemFieldType::String, 40},
    {"MJ", MemFieldType::String, 5},        {"TYPDPH", MemFieldType::String, 3},
    {"TYPD", MemFieldType::String, 1},      {"DRUH", MemFieldType::String, 1},
    {"MNOZ", MemFieldType::Currency, 0},    {"CENA", MemFieldType::Currency, 0},
    {"PCENA", MemFieldType::Currency, 0},   {"PCENAD", MemFieldType::Currency, 0},
    {"SAZBADPH", MemFieldType::Currency, 0},
};

TEST(BufferSkladu, TheWindowsBuffersGoIntoTheModelAndItsFiguresBack)
{
    MemTable S091, S092;
    // Columns are defined before Open and records appended after it; each record is filled between
    // Append and Post.
    S091.addFields(kHlava);
    S091.Open();
    S092.addFields(kRadky);
    S092.Open();
    S091.Append();
    S091.FieldByName(QStringLiteral("DP")).setAsString(QStringLiteral("51"));
    S091.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    S091.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kc("1"));
    S091.FieldByName(QStringLiteral("FORMAUHR")).setAsString(QStringLiteral("H"));
    S091.Post();
    // The two lines use different VAT classes, so their sums land in separate head columns: class
    // 2 at 21 % in KCBD2 and KCDPH2, class 1 at 12 % in KCBD1 and KCDPH1.
    const struct {
        int sklad;
        const char* cislo, *typDPH, *typD, *mnoz, *pcena, *sazba;
    } radky[] = {{1, "A", "210", "2", "3", "100.10", "21"}, {7, "B", "215", "1", "7", "12.34", "12"}};
    int n = 0;
    for (const auto& r : radky) {
        S092.Append();
        S092.FieldByName(QStringLiteral("RADEK")).setAsInteger(++n);
        S092.FieldByName(QStringLiteral("SKLAD")).setAsInteger(r.sklad);
        S092.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(r.cislo));
        S092.FieldByName(QStringLiteral("MJ")).setAsString(QStringLiteral("ks"));
        S092.FieldByName(QStringLiteral("TYPDPH")).setAsString(QLatin1String(r.typDPH));
        S092.FieldByName(QStringLiteral("TYPD")).setAsString(QLatin1String(r.typD));
        S092.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc(r.mnoz));
        S092.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc(r.pcena));
        S092.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(kc(r.sazba));
        S092.Post();
    }

    PodminkyPohybu p;
    p.typ = QStringLiteral("PR");
    p.typDPH = QStringLiteral("000");
    p.danDokl = QStringLiteral("1");
    // In the same order as the classes, so typD 1 means 12 and typD 2 means 21, matching the rates
    // written into the lines.
    p.sazby = {kc("12"), kc("21"), kc("10")};
    NastaveniSkladu nast;
    nast.rezimy = {2, 2, 2};
    TDokladSkladu d(p, nast);
    QString zprava;
    // Stops with the returned message if loading fails, since the following checks read lines that
    // would not exist.
    ASSERT_TRUE(ModelSkladuZBufferu(d, S091, S092, zprava)) << zprava.toStdString();
    ASSERT_EQ(d.pocetRadku(), 2);
    EXPECT_EQ(d.radek(1).cislo, QStringLiteral("B"));
    EXPECT_EQ(d.radek(1).mnoz, kc("7"));
    // SKLAD has no typed member in the line, so it must survive in ostatni under its column name.
    // The value 7 differs from the first line's 1, which would reveal a mix-up of records.
    EXPECT_EQ(d.radek(1).ostatni.value(QStringLiteral("SKLAD")).toInt(), 7);
    EXPECT_EQ(d.hlava().formaUhr, QStringLiteral("H"));
    EXPECT_EQ(d.hlava().ostatni.value(QStringLiteral("DP")).toString(), QStringLiteral("51"));
    // 300.30 + 63.06 and 86.38 + 10.37: 460.11, paid in cash → 460.
    EXPECT_EQ(d.hlava().soucty.faktCelk, kc("460"));

    // Only the figures are written; DP is checked afterwards to show that other head columns keep
    // their values. The record is posted before it is read.
    SouctySkladuDoBufferu({d.hlava().soucty, d.hlava().kcCelC, {}}, S091);
    S091.Post();
    // 3 × 100.10 = 300.30 with VAT 63.063, so 63.06; 7 × 12.34 = 86.38 with VAT 10.3656, so 10.37.
    EXPECT_EQ(S091.CastkaPole(QStringLiteral("KCBD2")), kc("300.30"));
    EXPECT_EQ(S091.CastkaPole(QStringLiteral("KCDPH2")), kc("63.06"));
    EXPECT_EQ(S091.CastkaPole(QStringLiteral("KCBD1")), kc("86.38"));
    EXPECT_EQ(S091.CastkaPole(QStringLiteral("KCDPH1")), kc("10.37"));
    EXPECT_EQ(S091.CastkaPole(QStringLiteral("FAKTCELK")), kc("460"));
    EXPECT_EQ(S091.CastkaPole(QStringLiteral("KCCELC")), kc("460"));
    // KC_CEL keeps the sum before cash rounding and KC_ZAOK the difference, so 460.11 - 0.11 gives
    // the 460 in FAKTCELK.
    EXPECT_EQ(S091.CastkaPole(QStringLiteral("KC_CEL")), kc("460.11"));
    EXPECT_EQ(S091.CastkaPole(QStringLiteral("KC_ZAOK")), kc("-0.11"));
    EXPECT_EQ(S091.TextPole(QStringLiteral("DP")), QStringLiteral("51"));

    // A line back into the buffer: its typed columns and its warehouse by name.
    RadekSkladu r = d.radek(1);
    // Changes a copy, so the new quantity can reach the buffer only through RadekSkladuDoBufferu.
    r.mnoz = kc("8");
    S092.setRecNo(2);
    S092.Edit();
    RadekSkladuDoBufferu(r, S092);
    S092.Post();
    // Reading the record again proves the round trip: the quantity is the new 8, while the VAT
    // type and the warehouse are unchanged.
    const RadekSkladu zpet = RadekSkladuZBufferu(S092, 1);
    EXPECT_EQ(zpet.mnoz, kc("8"));
    EXPECT_EQ(zpet.typDPH, QStringLiteral("215"));
    EXPECT_EQ(zpet.ostatni.value(QStringLiteral("SKLAD")).toInt(), 7);
}

} // namespace bufferskladu_test

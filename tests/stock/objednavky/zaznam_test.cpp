// The edit tables of a customer order and the load of a written order into
// them, for a correction and for a copy.
#include <gtest/gtest.h>
#include <QSet>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/zaznamobjednavky.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;
using namespace stock::objednavky;

namespace zaznam_test {

// Looks the database up through DataModule1 at each call, so no reference outlives the program
// object a test starts.
db::Database& data() { return DataModule1->pFIBDBData; }

// Lists a table's columns by their stored position, which lets the tests compare them index by
// index with the memory tables. Firebird keeps unquoted names in upper case, so the table name has
// to be passed that way.
QStringList sloupce(const char* tabulka)
{
    return testsupport::orezaneRadky(data(), QStringLiteral("select RDB$FIELD_NAME from RDB$RELATION_FIELDS "
                                                            "where RDB$RELATION_NAME = :P1 order by RDB$FIELD_POSITION"),
                                     {QLatin1String(tabulka)});
}

// Gives the names in definition order, upper-cased so that they match the system catalogue. It
// reads definitions only, so the table need not be open.
QStringList pole(const MemTable& t)
{
    QStringList r;
    for (int i = 0; i < t.fieldCount(); ++i) r << t.fieldDef(i).name.toUpper();
    return r;
}

// Member order matters: the program is built before the tables and destroyed after them, and the
// constructor body runs once both exist.
struct Definice {
    UzivatelskyProgram p;
    PametObjednavky m;
    Definice()
    {
        db::Transaction t(data());
        t.start();
        DefinujPametObjednavky(t, m);
        // The definitions live in memory, so they stay usable in m after the transaction is rolled
        // back.
        t.rollback();
    }
};

// The head and the lines take every live column and the entry's own fields,
// of the types the entry edits them as; the copy line keeps the lines' fields.
TEST(ZaznamObjednavky, TheEditTablesHaveEveryColumnAndWorkingField)
{
    Definice d;
    const QStringList hlava = pole(d.m.S241), radky = pole(d.m.S242);
    // The database columns must come first and in database order. With n columns in S041, mid(0,
    // n) is that part and mid(n) below is the entry's own tail, which must be exactly the four
    // names listed.
    EXPECT_EQ(hlava.mid(0, sloupce("S041").size()), sloupce("S041"));
    EXPECT_EQ(hlava.mid(sloupce("S041").size()), (QStringList{"NAZEVOZ", "NAZEVFUHR", "UZIVATEL", "TERMINCAS"}));
    // Only the leading database columns are compared here; working fields of the lines are looked
    // up by name in the cases below.
    EXPECT_EQ(radky.mid(0, sloupce("S042").size()), sloupce("S042"));
    EXPECT_EQ(pole(d.m.S242F4), radky);
    EXPECT_EQ(pole(d.m.DatP1), (QStringList{"EVIDCIS", "RADEK", "SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "MNOZOBJ", "MNOZDOD",
                                            "MNOZPOZ", "CELKOBJ", "ZUSTSKUT"}));
    const struct {
        const MemTable* t;
        const char* pole;
        MemFieldType typ;
        // Compared for String fields only; the 0 given with other types is never checked.
        int delka;
    } pripady[] = {
        {&d.m.S241, "NAZEVOZ", MemFieldType::String, 30},   {&d.m.S241, "NAZEVFUHR", MemFieldType::String, 20},
        {&d.m.S241, "UZIVATEL", MemFieldType::String, 30},  {&d.m.S241, "TERMINCAS", MemFieldType::Time, 0},
        {&d.m.S241, "NAZEVDO", MemFieldType::String, 40},   {&d.m.S241, "EVIDCIS", MemFieldType::LargeInt, 0},
        {&d.m.S242, "MNOZ", MemFieldType::Currency, 0},     {&d.m.S242, "PORIZNAK", MemFieldType::Currency, 0},
        {&d.m.S242, "MPCENA", MemFieldType::Currency, 0},   {&d.m.S242, "MPCENAD", MemFieldType::Currency, 0},
        {&d.m.S242, "DCENA", MemFieldType::Currency, 0},    {&d.m.S242, "VYKON", MemFieldType::String, 4},
        {&d.m.S242, "ZMENA", MemFieldType::String, 1},      {&d.m.S242, "TERMINCAS", MemFieldType::Time, 0},
        {&d.m.S242, "CENA", MemFieldType::Currency, 0},     {&d.m.S242, "MCENA", MemFieldType::Currency, 0},
        {&d.m.S242, "MPRUMCENA", MemFieldType::Currency, 0}, {&d.m.S242, "PCENAP1", MemFieldType::Currency, 0},
        {&d.m.S242, "PUVPCENA", MemFieldType::Currency, 0}, {&d.m.S242, "PUVCENAD", MemFieldType::Currency, 0},
        {&d.m.S242, "VAHA", MemFieldType::Currency, 0},     {&d.m.S242, "OBJEM", MemFieldType::Currency, 0},
        {&d.m.S242, "CENACELK", MemFieldType::Currency, 0}, {&d.m.S242, "SK", MemFieldType::String, 2},
        {&d.m.S242, "CARKOD", MemFieldType::String, 15},    {&d.m.S242, "DRUH", MemFieldType::String, 1},
        {&d.m.S242, "TYP1", MemFieldType::String, 1},       {&d.m.S242, "TYP2", MemFieldType::String, 1},
        {&d.m.S242, "TYPDPH", MemFieldType::String, 3},     {&d.m.S242, "KATSLEV", MemFieldType::String, 3},
        {&d.m.S242, "STAT1", MemFieldType::String, 3},      {&d.m.S242, "INFO8", MemFieldType::String, 40},
        {&d.m.S242, "EVIDMJ", MemFieldType::String, 3},     {&d.m.S242, "VYB", MemFieldType::String, 1},
        {&d.m.S242, "PCENA", MemFieldType::Currency, 0},    {&d.m.S242, "ID", MemFieldType::LargeInt, 0},
        {&d.m.DatP1, "EVIDCIS", MemFieldType::LargeInt, 0}, {&d.m.DatP1, "POPIS", MemFieldType::String, 100},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.pole);
        const int i = c.t->fieldIndex(QLatin1String(c.pole));
        // Stops the test on a missing field, because a negative index must not reach fieldDef.
        ASSERT_GE(i, 0);
        EXPECT_EQ(c.t->fieldDef(i).type, c.typ);
        if (c.typ == MemFieldType::String) EXPECT_EQ(c.t->fieldDef(i).size, c.delka);
    }
    EXPECT_TRUE(d.m.S242.fieldDef(d.m.S242.fieldIndex(QStringLiteral("CENACELK"))).readOnly);
    // Defining the tables must not open them; that is left to the load.
    for (const MemTable* t : {&d.m.S241, &d.m.S242, &d.m.S242F4, &d.m.DatP1}) EXPECT_FALSE(t->isActive());
}

// A written order of two lines: its item with prices, a line delivered in
// part, reserved with a time.
void zapisObjednavku()
{
    // The item's selling prices, 80 and 96.8, differ on purpose from the 100 and 121 of the order
    // line, so the expected rows show that the line's own prices win. Its CENA of 40 comes back as
    // MCENA.
    testsupport::proved(data(), QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, SK, DRUH, TYP1, KATSLEV, STAT1, VAHA, OBJEM, CENA, "
                                               "PCENA, PCENAD, INFO8, TYPDPH) values ('A1', 'Šroub', 'ks', 'S1', '1', '2', 'K1', 'ST', "
                                               "2, 3, 40, 80, 96.8, 'Spojovací materiál', '410')"));
    // The null MENA is expected back as CZK, and the time part of DATREZER, 10:15:00, as the
    // head's TERMINCAS.
    testsupport::proved(data(), QStringLiteral("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DATREZER, TERMIN, DATVYRIZ, DATPOTVRZ, "
                                               "DATVLIST, MENA, CU) values (2024000005, 1, '2024-03-05', 'O''NEIL', "
                                               "'2024-03-06 10:15:00', '2024-03-08', '2024-03-09', '2024-03-07', '2024-03-07 08:00:00', "
                                               "null, 3)"));
    testsupport::proved(data(), QStringLiteral("insert into S042 (EVIDCIS, RADEK, POS, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD, MNOZREZ, "
                                               "PCENA, PCENAD, PCENAP, PCENAPD, ZNAK, SARZE, TERMINB, DATREZ) values "
                                               "(2024000005, 1, 0, 1, 'A1', 'Šroub', 5, 2, 5, 100, 121, 110, 133.1, 'X', 'AB', "
                                               "'2024-03-08', '2024-03-08 11:45:00')"));
    // No S010 row exists for this item, yet the line must still load, with the item's fields
    // blank. Its PCENAP of 0 gives DCENA 0 but an empty MPCENA.
    testsupport::proved(data(), QStringLiteral("insert into S042 (EVIDCIS, RADEK, POS, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD, PCENA, PCENAD, "
                                               "PCENAP) values (2024000005, 2, 3, 1, 'NEZNAMA', 'Text', 1, 0, 10, 12.1, 0)"));
}

QString text(const MemTable& t, const char* p) { return t.FieldByName(QLatin1String(p)).AsString(); }

// What a correction and a copy load, field by field; the prices as the
// entry shows them under either price setting.
TEST(ZaznamObjednavky, AWrittenOrderLoadsBackWithTheEntrysMappings)
{
    Definice d;
    zapisObjednavku();
    const int16_t puvodni = TS001.ObjPPCena;
    // Puts the global price setting back at scope exit, also when a failed ASSERT returns early,
    // so later tests don't inherit a case's value.
    struct Obnova {
        int16_t v;
        ~Obnova() { TS001.ObjPPCena = v; }
    } obnova{puvodni};
    const struct {
        const char* nazev;
        bool kopie;
        int16_t objPPCena;
        QStringList hlava;   // EVIDCIS|DATUM|NAZEVDO|TERMINCAS|DATREZER|DATVYRIZ|MENA|CU
        QStringList radky;   // ID?|RADEK|POS|MNOZ|PORIZNAK|MNOZDOD|MNOZREZ|PCENA|DCENA|MPCENA|MPCENAD|ZMENA|VYKON|TERMINB|MCENA|SK|INFO8|EVIDMJ|TYPDPH|VYB
    } pripady[] = {
        {"a correction, prices without VAT", false, 0,
         {"2024000005|05.03.2024|O'NEIL|10:15:00|1|1|CZK|3"},
         {"1|1||5|2|2|5|100|110|110|133.1|X|AB|08.03.2024|40|S1|Spojovací materiál|ks|410|N",
          "1|2|3|1|0|0|0|10|0|||||||||||N"}},
        {"a correction, prices with VAT", false, 1,
         {"2024000005|05.03.2024|O'NEIL|10:15:00|1|1|CZK|3"},
         {"1|1||5|2|2|5|121|133.1|110|133.1|X|AB|08.03.2024|40|S1|Spojovací materiál|ks|410|N",
          "1|2|3|1|0|0|0|12.1|0|||||||||||N"}},
        {"a copy", true, 0,
         {"|05.03.2024|O'NEIL||0|0|CZK|3"},
         {"0|1||5|0|0|0|100|110|110|133.1|X|AB||40|S1|Spojovací materiál|ks|410|N",
          "0|2|3|1|0|0|0|10|0|||||||||||N"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TS001.ObjPPCena = c.objPPCena;
        db::Transaction t(data());
        t.start();
        // All cases load into the same tables, so the record count of 1 below also proves that a
        // load replaces the previous one instead of adding to it.
        ASSERT_TRUE(NactiObjednavku(t, 2024000005, d.m, c.kopie));
        t.rollback();
        const MemTable& h = d.m.S241;
        ASSERT_EQ(h.RecordCount(), 1);
        // DATREZER and DATVYRIZ are reduced to 1 for set and 0 for null, since only their presence
        // is compared.
        const QStringList hlava{text(h, "EVIDCIS"), text(h, "DATUM"), text(h, "NAZEVDO"), text(h, "TERMINCAS"),
                                QString::number(!h.FieldByName(QStringLiteral("DATREZER")).isNull()),
                                QString::number(!h.FieldByName(QStringLiteral("DATVYRIZ")).isNull()), text(h, "MENA"),
                                text(h, "CU")};
        EXPECT_EQ(QStringList{hlava.join('|')}, c.hlava);
        // These dates are all filled in the written order, so a correction must keep them and a
        // copy must clear them; hence null is expected exactly when kopie is true.
        for (const char* prazdne : {"TERMIN", "DATPOTVRZ", "DATVLIST"})
            EXPECT_EQ(h.FieldByName(QLatin1String(prazdne)).isNull(), c.kopie) << prazdne;
        MemTable& r = d.m.S242;
        QStringList radky;
        for (r.First(); !r.Eof(); r.Next()) {
            // The ID is generated, so only its presence is compared: 1 in a correction, 0 in a
            // copy.
            QStringList s{QString::number(!r.FieldByName(QStringLiteral("ID")).isNull())};
            for (const char* p : {"RADEK", "POS", "MNOZ", "PORIZNAK", "MNOZDOD", "MNOZREZ", "PCENA", "DCENA", "MPCENA", "MPCENAD",
                                  "ZMENA", "VYKON", "TERMINB", "MCENA", "SK", "INFO8", "EVIDMJ", "TYPDPH", "VYB"})
                s << text(r, p);
            radky << s.join('|');
        }
        EXPECT_EQ(radky, c.radky);
        // The copy line is defined with the lines' fields but must stay empty after a load.
        EXPECT_EQ(d.m.S242F4.RecordCount(), 0);
    }
    // the line's reservation time is the internal orders' own
    const int16_t vnitro = TS001.ObjPVnitro;
    // With 9 the line's TERMINCAS is taken from its own DATREZ.
    TS001.ObjPVnitro = 9;
    {
        db::Transaction t(data());
        t.start();
        ASSERT_TRUE(NactiObjednavku(t, 2024000005, d.m));
        t.rollback();
    }
    TS001.ObjPVnitro = vnitro;
    d.m.S242.First();
    EXPECT_EQ(text(d.m.S242, "TERMINCAS"), "11:45:00");
}

// An order that is not there loads nothing and leaves the tables as they were.
TEST(ZaznamObjednavky, AMissingOrderLoadsNothing)
{
    Definice d;
    db::Transaction t(data());
    t.start();
    // This test writes no order, so number 42 cannot be found. The tables are defined but were
    // never opened, and the failed load must leave them closed.
    EXPECT_FALSE(NactiObjednavku(t, 42, d.m));
    t.rollback();
    EXPECT_FALSE(d.m.S241.isActive());
}

} // namespace zaznam_test

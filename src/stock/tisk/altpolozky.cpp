/*
 * Reads each requested item and its alternatives from the database and flattens them into one
 * in-memory table, the item's own columns repeated on every row. One query finds the item, a
 * second its alternatives; both are constructed once and run again for each number in the caller's
 * order. An unknown number ends the run at once, so the table is complete only when the returned
 * text is empty.
 */
#include "stock/tisk/altpolozky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace stock {

namespace {

const MemFieldSpec kPole[] = {
    {"CISLO", MemFieldType::String, 15},   {"NAZEV", MemFieldType::String, 50},  {"POPIS", MemFieldType::String, 100},
    {"MJ", MemFieldType::String, 3},       {"POLOZKA", MemFieldType::String, 15}, {"ANAZEV", MemFieldType::String, 50},
    {"APOPIS", MemFieldType::String, 100}, {"AMJ", MemFieldType::String, 3},      {"TYP", MemFieldType::String, 1},
    {"KOEF", MemFieldType::Currency, 0},   {"SKLAD", MemFieldType::SmallInt, 0},
};

} // namespace

QString NactiAlternativniPolozky(db::Transaction& tr, const QStringList& cisla, MemTable& radky)
{
    radky.clearFields();
    radky.addFields(kPole);
    radky.fieldDef(radky.fieldIndex(QStringLiteral("KOEF"))).displayFormat = QStringLiteral("#,##0.0000");
    radky.Open();
    db::Query polozka(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ from S010 where (CISLO = :CISLO)"));
    // The outer join keeps an alternative whose POLOZKA has no record in S010; its name,
    // description and unit are then null.
    db::Query alt(tr, QStringLiteral("select S012.POLOZKA, S010.NAZEV, S010.POPIS, S010.MJ, S012.TYP, S012.KOEF, S012.SKLAD"
                                     " from S012 left outer join S010 on (S010.CISLO = S012.POLOZKA)"
                                     " where (S012.CISLO = :CISLO) order by S012.ID"));
    for (const QString& c : cisla) {
        polozka.ParamByName(QStringLiteral("CISLO")).setString(c);
        polozka.ExecQuery();
        // Rows already posted for earlier numbers stay in the table here, and its cursor is not
        // moved to the start.
        if (polozka.Eof()) return c;
        // Opens a new row and copies the item into it; the code that calls it must Post. The item
        // query has to stay on its record until the last alternative is read.
        const auto hlava = [&] {
            radky.Append();
            for (const char* f : {"CISLO", "NAZEV", "POPIS", "MJ"})
                radky.FieldByName(QLatin1String(f)).setAsString(polozka.FieldByName(QLatin1String(f)).AsString());
        };
        alt.ParamByName(QStringLiteral("CISLO")).setString(c);
        alt.ExecQuery();
        bool nejaka = false;
        for (; !alt.Eof(); alt.Next()) {
            nejaka = true;
            hlava();
            radky.FieldByName(QStringLiteral("POLOZKA")).setAsString(alt.FieldByName(QStringLiteral("POLOZKA")).AsString());
            radky.FieldByName(QStringLiteral("ANAZEV")).setAsString(alt.FieldByName(QStringLiteral("NAZEV")).AsString());
            radky.FieldByName(QStringLiteral("APOPIS")).setAsString(alt.FieldByName(QStringLiteral("POPIS")).AsString());
            radky.FieldByName(QStringLiteral("AMJ")).setAsString(alt.FieldByName(QStringLiteral("MJ")).AsString());
            radky.FieldByName(QStringLiteral("TYP")).setAsString(alt.FieldByName(QStringLiteral("TYP")).AsString());
            radky.FieldByName(QStringLiteral("KOEF")).setAsCurrency(alt.FieldByName(QStringLiteral("KOEF")).AsCurrency());
            // SKLAD stays null when the database has none, so it remains distinct from a stored 0.
            if (!alt.FieldByName(QStringLiteral("SKLAD")).isNull())
                radky.FieldByName(QStringLiteral("SKLAD")).setAsInteger(alt.FieldByName(QStringLiteral("SKLAD")).AsInteger());
            radky.Post();
        }
        if (!nejaka) {
            hlava();
            radky.Post();
        }
    }
    radky.First();
    return {};
}

} // namespace stock

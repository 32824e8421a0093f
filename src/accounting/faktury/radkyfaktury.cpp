/*
 * Lays out the two edit buffers of an issued invoice and gives a new line its starting values. The
 * head buffer takes its columns from the definition of H023 and then adds the derived ones, while
 * the line buffer is built solely from the list below. Both definitions close the buffer and clear
 * its fields first, so they can be repeated. Line defaults are written by column name, and a
 * column the buffer lacks is passed over.
 */
#include "accounting/faktury/radkyfaktury.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace fv {

namespace {

using T = MemFieldType;

// Derived totals and look-up names of the head editor.
const MemFieldSpec kOdvozeneHlavy[] = {
    {"KCCEL1", T::Currency, 0},   {"KCCEL2", T::Currency, 0},   {"KCCEL3", T::Currency, 0},
    {"KCBD", T::Currency, 0},     {"KCDPH", T::Currency, 0},    {"KCDCEL", T::Currency, 0},
    {"KCOSVOB", T::Currency, 0},  {"KCBDCEL", T::Currency, 0},  {"KCCEL", T::Currency, 0},
    {"KCZAOK", T::Currency, 0},   {"CISLOUCTU", T::String, 40}, {"SMER", T::String, 4},
    {"NAZEVFUHR", T::String, 15}, {"NAZEVOZ", T::String, 30},   {"NAZEVSTRED", T::String, 30},
    {"NAZEVZAK", T::String, 80},
};

// The line fields of the editor, in their order.
const MemFieldSpec kRadky[] = {
    {"RADEK", T::SmallInt, 0},    {"SKLAD", T::SmallInt, 0},    {"CISLO", T::String, 15},
    {"NAZEV", T::String, 15},     {"POPIS", T::String, 300},    {"MJ", T::String, 3},
    {"SK", T::String, 2},         {"CARKOD", T::String, 15},    {"STRED", T::String, 4},
    {"ANAL", T::String, 4},       {"VYKON", T::String, 4},      {"ZAKAZKA", T::LargeInt, 0},
    {"ODP", T::String, 6},        {"POZNAMKA2", T::String, 50}, {"POZNAMKA3", T::String, 50},
    {"MNOZ", T::Currency, 0},     {"CENA", T::Currency, 0},     {"KC", T::Currency, 0},
    {"PCENA", T::Currency, 0},    {"PCENAD", T::Currency, 0},   {"DCENA", T::Currency, 0},
    {"PCENAP1", T::Currency, 0},  {"PUVPCENA", T::Currency, 0}, {"PUVPCENAD", T::Currency, 0},
    {"PORIZNAK", T::Currency, 0}, {"PORIZNAKC", T::Currency, 0}, {"PROC", T::Currency, 0},
    {"SAZBADPH", T::Currency, 0}, {"MNOZREZ", T::Currency, 0},  {"VAHA", T::Currency, 0},
    {"OBJEM", T::Currency, 0},    {"DRUH", T::String, 1},       {"TYP1", T::String, 1},
    {"TYP2", T::String, 1},       {"TYPD", T::String, 1},       {"TYPDPH", T::String, 3},
    {"KATSLEV", T::String, 3},    {"BS", T::String, 1},         {"BU", T::String, 1},
    {"ZMENA", T::String, 1},      {"VYB", T::String, 1},        {"TEXT", T::String, 3000},
    {"TERMINB", T::Date, 0},      {"KCBD", T::Currency, 0},     {"UCET", T::String, 6},
    {"DP", T::String, 2},         {"PCENAP", T::Currency, 0},   {"PCENAPD", T::Currency, 0},
    {"TISKPARAM", T::String, 10}, {"STAT1", T::String, 3},      {"MPCENA", T::Currency, 0},
    {"MPCENAD", T::Currency, 0},  {"KODPP", T::SmallInt, 0},    {"KCDPH", T::Currency, 0},
    {"VYPKOEF", T::SmallInt, 0},
    // What the trade document frame reads of any line buffer besides.
    {"JK", T::String, 15},        {"MCENA", T::Currency, 0},    {"MPRUMCENA", T::Currency, 0},
    {"KOEFMJ", T::Currency, 0},   {"SKRYTA", T::SmallInt, 0},
};

} // namespace

// On false the buffer is left closed and without the derived columns, so it must not be opened as
// a head.
bool DefinujU223(MemTable& u223)
{
    u223.Close();
    u223.clearFields();
    if (!NaplnFieldDefs(u223, QStringLiteral("H023"))) return false;
    // A column H023 already has keeps the type and size of the table; only the names it lacks are
    // added.
    for (const MemFieldSpec& p : kOdvozeneHlavy)
        if (!u223.hasField(QLatin1String(p.name))) u223.addField(QLatin1String(p.name), p.type, p.size);
    return true;
}

void DefinujU224(MemTable& u224)
{
    u224.Close();
    u224.clearFields();
    u224.addFields(kRadky);
}


namespace {
namespace rv {

// A missing column is skipped silently, so a misspelt name here shows up only as a default that
// never arrives.
void zapis(MemTable& t, const char* pole, const QVariant& hodnota)
{
    if (const int i = t.fieldIndex(QLatin1String(pole)); i >= 0) t.field(i).setValue(hodnota);
}

void zapisKc(MemTable& t, const char* pole, Currency c) { zapis(t, pole, QVariant::fromValue(c)); }

} // namespace rv
} // namespace

// Expects the row to be in Insert or Edit already; RadkyFaktury::PoVlozeni calls it right after
// the insert.
void NovyRadek(MemTable& u224, int& rad2, const ParametryRadku& p)
{
    // Raised before it is written: with `rad2` at 4 the line gets RADEK 5 and `rad2` stays 5.
    // PredZapisem relies on this equality to recognise a dropped new line and give its number
    // back.
    ++rad2;
    rv::zapis(u224, "RADEK", rad2);
    rv::zapis(u224, "SKLAD", 0);
    for (const char* pole : {"BS", "BU", "VYB"}) rv::zapis(u224, pole, QStringLiteral("N"));
    // Zero counts as not typed in NecoNapsano. A non-zero default in MNOZ, PCENA, PCENAD, KCBD or
    // KCDPH would make an untouched line raise the message about a missing description when it is
    // dropped.
    for (const char* pole : {"MNOZ", "PROC", "CENA", "PCENA", "PCENAD", "KCBD", "KCDPH", "PCENAP", "PCENAPD"})
        rv::zapisKc(u224, pole, Currency());
    rv::zapis(u224, "VYPKOEF", 0);
    // For a VAT payer TYPDPH is not set here.
    if (!p.platceDPH) rv::zapis(u224, "TYPDPH", QStringLiteral("009"));
    // Ten characters, the full declared width of TISKPARAM.
    rv::zapis(u224, "TISKPARAM", QStringLiteral("0000000000"));
}

} // namespace fv

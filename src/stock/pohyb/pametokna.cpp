/*
 * Sets up the memory tables a stock-movement window works on and sorts its modes. DefinujPametOkna
 * runs the composer's own definition first, because the copy of the line fields in S092F4 is taken
 * from the finished S092; the tables with fixed fields follow from the lists above it. ZapisRezimu
 * and RezimOpravy are independent tests of a mode number and touch no table.
 */
#include "stock/pohyb/pametokna.h"
#include "documents/obchod/eet.h"
#include "stock/pohyb/stavpohybu.h"

namespace stock::pohyb {

namespace {

using T = MemFieldType;

// The third value is the length of a text field; types with a size of their own carry 0.
constexpr MemFieldSpec kProdavajici[] = {
    {"CU", T::SmallInt, 0}, {"JMENO", T::String, 40}, {"AKTIVNI", T::String, 1},
    {"POCET", T::SmallInt, 0}, {"CASTKA", T::Currency, 0},
};

// SKLAD and CISLO must keep these names, since the index set in DefinujPametOkna refers to them.
constexpr MemFieldSpec kEvidenceMnozstvi[] = {
    {"SKLAD", T::SmallInt, 0}, {"CISLO", T::String, 30}, {"MNOZPUV", T::Currency, 0},
    {"MNOZDOK", T::Currency, 0}, {"MNOZREZ", T::Currency, 0},
};

constexpr MemFieldSpec kRadkyObjednavky[] = {
    {"CISLO", T::String, 30},    {"NAZEV", T::String, 30},     {"POPIS", T::String, 100},
    {"MJ", T::String, 3},        {"MNOZPOZ", T::Currency, 0},  {"MNOZVYD", T::Currency, 0},
    {"MNOZ", T::Currency, 0},    {"POZNAMKA2", T::String, 50}, {"PALETY", T::Integer, 0},
};

// The scratch list of items; the second scratch table takes the same fields,
// so that either can hold a list of items for a printout or an import.
constexpr MemFieldSpec kSeznamPolozek[] = {
    {"SKLAD", T::SmallInt, 0},    {"CISLO", T::String, 30},     {"NAZEV", T::String, 30},
    {"POPIS", T::String, 100},    {"MJ", T::String, 3},         {"MNOZ", T::Currency, 0},
    {"ZUSTSKUT", T::Currency, 0}, {"CENA", T::Currency, 0},     {"CENACM", T::Currency, 0},
    {"MENA", T::String, 3},       {"KURZ", T::Currency, 0},     {"DOKLAD", T::LargeInt, 0},
    {"DATUM", T::DateTime, 0},    {"NAZEVDO", T::String, 40},   {"FAKTURA", T::LargeInt, 0},
    {"DODLIST", T::String, 20},   {"CISLOOBJ", T::String, 30},  {"PCENA", T::Currency, 0},
    {"MPCENA", T::Currency, 0},   {"EVIDCIS", T::LargeInt, 0},  {"MNOZOBJ", T::Currency, 0},
    {"MNOZDOD", T::Currency, 0},  {"POZNAMKA2", T::String, 50}, {"TERMIN", T::Date, 0},
    {"ZPUSODBERU", T::String, 20}, {"ZAKAZKA", T::LargeInt, 0}, {"DRUH", T::String, 1},
    {"SK", T::String, 2},         {"TYPD", T::String, 1},       {"CARKOD", T::String, 20},
    {"CARKOD1", T::String, 20},
};

constexpr MemFieldSpec kMeny[] = {
    {"MENA", T::String, 3}, {"KURZ", T::Currency, 0}, {"KURZ2", T::Currency, 0},
};

// Clears before adding, so the table ends with exactly the fields of `pole`, whatever it held
// before.
void pevne(MemTable& t, std::span<const MemFieldSpec> pole)
{
    t.clearFields();
    t.addFields(pole);
    t.Open();
}

} // namespace

void DefinujPametOkna(db::Transaction& tr, PametOkna& p)
{
    doklady::DefinujPametDokladu(tr, p);
    // The line above the current one keeps exactly the lines' fields.
    p.S092F4.clearFields();
    p.S092F4.loadDefinition(p.S092.saveDefinition());
    p.S092F4.Open();
    pevne(p.S094, kProdavajici);
    pevne(p.S095, kEvidenceMnozstvi);
    p.S095.setIndexFieldNames(QStringLiteral("SKLAD;CISLO"));
    pevne(p.S097, kRadkyObjednavky);
    pevne(p.S098, kSeznamPolozek);
    pevne(p.S099, kSeznamPolozek);
    pevne(p.HS03, kMeny);
    p.RP01.setIndexFieldNames(QStringLiteral("TYP;CENA"));
    // The sale record of the EET registration: its one empty row, posted.
    p.U161.Close();
    // Posts only a row that NovyZaznamEET reports as made and left in insert; otherwise the table
    // stays as that call left it.
    if (NovyZaznamEET(p.U161) && p.U161.state() == MemTable::State::Insert) p.U161.Post();
}

// True for every value except RezimOprava, unknown ones included.
bool ZapisRezimu(int druhZap)
{
    return druhZap != RezimOprava;
}

// Not the opposite of ZapisRezimu: RezimFakturaceObjednavky, for one, is true in both. A mode
// missing from the list counts as false, so a new one has to be added here by hand.
bool RezimOpravy(int druhZap)
{
    switch (druhZap) {
    case RezimOprava:
    case RezimFakturaceObjednavky:
    case RezimSpotreba:
    case RezimPrevodkaReklamace:
    case RezimNavratkaReklamace:
    case RezimOpravnyDD:
    case RezimFakturaceZakazky:
        return true;
    default:
        return false;
    }
}

} // namespace stock::pohyb

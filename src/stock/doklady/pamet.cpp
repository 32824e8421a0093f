#include "stock/doklady/pamet.h"
#include "platform/db/query.h"
#include "shared/records/fields.h"

namespace stock::doklady {

namespace {

using T = MemFieldType;

// The window's fields of the head after the columns of S021.
constexpr MemFieldSpec kPoleHlavy[] = {
    {"SKLAD", T::SmallInt, 0},     {"PSKL", T::SmallInt, 0},      {"STRED", T::String, 4},
    {"ANAL", T::String, 4},        {"VYKON", T::String, 4},       {"ZAKAZKA", T::LargeInt, 0},
    {"ZNAK", T::String, 3},        {"KC_CEL1", T::Currency, 0},   {"KC_CEL2", T::Currency, 0},
    {"KC_CEL3", T::Currency, 0},   {"KC_BD", T::Currency, 0},     {"KC_DPH", T::Currency, 0},
    {"KC_DCEL", T::Currency, 0},   {"KC_OSVOB", T::Currency, 0},  {"KC_BDCEL", T::Currency, 0},
    {"KC_CEL", T::Currency, 0},    {"KC_ZAOK", T::Currency, 0},   {"UCETUC", T::String, 6},
    {"ZAUCT", T::String, 1},       {"KC_H021", T::Currency, 0},   {"DATSPLAT2", T::Date, 0},
    {"FAKTCELK2", T::Currency, 0}, {"SKONPROC", T::Currency, 0},  {"KCBD", T::Currency, 0},
    {"KCDPH", T::Currency, 0},     {"VIES_DIC", T::String, 15},   {"VIES_DATUM", T::String, 20},
    {"VIES_IDENT", T::String, 20}, {"VIES_NAZEV", T::String, 50}, {"VIES_PLATCE", T::String, 3},
    {"POPIS", T::String, 40},      {"MJ", T::String, 3},          {"MNOZ", T::Currency, 0},
    {"SAZBA", T::Currency, 0},     {"POCETPNEU", T::Currency, 0}, {"TYPVY", T::String, 3},
    {"KCSKUT", T::Currency, 0},    {"DATPRE", T::DateTime, 0},    {"PROVZAK", T::Memo, 0},
    {"TECHNIK", T::String, 30},    {"SPECSYM", T::LargeInt, 0},   {"EMAIL", T::String, 50},
    {"POLCELK", T::Currency, 0},   {"CISPOL1", T::String, 30},    {"TELU_TEL1", T::String, 20},
    {"TELU_NAZEV", T::String, 40}, {"TELU_MISTO", T::String, 40}, {"TELU_ICO", T::String, 10},
    {"KCCESTSLUZ", T::Currency, 0}, {"KCZBOZ1", T::Currency, 0},  {"KCZBOZ2", T::Currency, 0},
    {"KCZBOZ3", T::Currency, 0},   {"KCURCENOCZ", T::Currency, 0}, {"KCCERPZUCT", T::Currency, 0},
    {"EET_KC9", T::Currency, 0},   {"KCPLATBA", T::Currency, 0},  {"KOMISNAKUP", T::Currency, 0},
    {"BAZARNAKUP", T::Currency, 0}, {"DOKLADPRON", T::LargeInt, 0},
    {"KNIHAFA", T::SmallInt, 0},   // the invoice book of a sale, kept with the head until the write
};

// The window's fields of a line after the columns of S022.
constexpr MemFieldSpec kPoleRadku[] = {
    {"TYP1", T::String, 1},         {"TYP2", T::String, 1},        {"TYPD", T::String, 1},
    {"STAT1", T::String, 3},        {"CARKOD", T::String, 15},     {"POZNAMKA3", T::String, 50},
    {"POLOHA", T::String, 10},      {"DCENA", T::Currency, 0},     {"PUVPCENA", T::Currency, 0},
    {"PUVPCENAD", T::Currency, 0},  {"PORIZNAKC", T::Currency, 0}, {"MCENA", T::Currency, 0},
    {"MPOSLPRUMC", T::Currency, 0}, {"MPRUMCENA", T::Currency, 0}, {"MPCENA", T::Currency, 0},
    {"MPCENAD", T::Currency, 0},    {"MZUST", T::Currency, 0},     {"MKZUST", T::Currency, 0},
    {"MPNZUST", T::Currency, 0},    {"CENACELK", T::Currency, 0},  {"PROC2", T::Currency, 0},
    {"PROCPC1", T::Currency, 0},    {"S010PCENA1", T::Currency, 0}, {"S010CENA", T::Currency, 0},
    {"PUVRAD", T::Integer, 0},      {"AKCNICENA", T::Currency, 0}, {"SLEVAX", T::Integer, 0},
    {"MNOZDOD", T::Currency, 0},    {"ZNACKA", T::Integer, 0},     {"DATZARDOV", T::DateTime, 0},
    {"S010MJ", T::String, 3},   // the item's own unit
    {"KOEFMJ", T::Currency, 0},     {"PCENABAL", T::Currency, 0},  {"UCETPOL", T::String, 6},
    {"ZAPISP", T::Integer, 0},      {"NULDC", T::Integer, 0},      {"ZAMEKCENY", T::Integer, 0},
    {"POS", T::Integer, 0},         {"EVIDX", T::Integer, 0},      {"ZMNOZ", T::Currency, 0},
    {"ZMJ", T::String, 3},          {"KOEFZMJ", T::Currency, 0},   {"CARKOD1", T::String, 15},
};

constexpr MemFieldSpec kPoleNakladu[] = {
    {"CISLO", T::String, 30}, {"NAZEV", T::String, 30}, {"POPIS", T::String, 100}, {"CENA", T::Currency, 0},
    {"TYPD", T::String, 1},   {"TYPDPH", T::String, 3}, {"SAZBADPH", T::Currency, 0},
};

constexpr MemFieldSpec kPoleEvidCisel[] = {
    {"RADEVCIS", T::SmallInt, 0}, {"EVCISLO", T::String, 30}, {"ZARLIST", T::String, 20},
    {"DATZAR", T::Date, 0},       {"MNOZ", T::Currency, 0},
};

constexpr MemFieldSpec kPolePoplatku[] = {
    {"TYP", T::String, 1}, {"CISRP", T::String, 30}, {"MNOZ", T::Currency, 0}, {"CENA", T::Currency, 0},
};

void pevne(MemTable& t, std::span<const MemFieldSpec> pole)
{
    t.clearFields();
    t.addFields(pole);
    t.Open();
}

} // namespace

void DefinujPametDokladu(db::Transaction& tr, PametDokladu& p)
{
    DefinujPodleTabulky(tr, p.S091, "S021", kPoleHlavy);
    DefinujPodleTabulky(tr, p.S092, "S022", kPoleRadku);
    p.S091.Open();
    p.S092.Open();
    pevne(p.S093, kPoleNakladu);
    pevne(p.S096, kPoleEvidCisel);
    pevne(p.RP01, kPolePoplatku);
}

} // namespace stock::doklady

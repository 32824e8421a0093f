#include "accounting/faktury/radkyfaktury.h"
#include <array>
#include <cstdlib>
#include <vector>
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include "documents/obchod/dphradku.h"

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

bool DefinujU223(MemTable& u223)
{
    u223.Close();
    u223.clearFields();
    if (!NaplnFieldDefs(u223, QStringLiteral("H023"))) return false;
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

// Amounts beyond this (in ten-thousandths: a hundred trillion) are refused
// before any sum or product of them could wrap around.
constexpr __int128 kMez = __int128(1000000000000000000LL);

Currency castkaHodnoty(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    if (v.typeId() == QMetaType::QString) return Currency::parse(v.toString()).value_or(Currency());
    return Currency::fromDouble(v.toDouble());
}

Currency castka(const MemTable& t, const char* pole)
{
    return t.CastkaPole(QLatin1String(pole));
}

QString text(const MemTable& t, const char* pole)
{
    return t.TextPole(QLatin1String(pole));
}

void zapis(MemTable& t, const char* pole, const QVariant& hodnota)
{
    const QString jmeno = QLatin1String(pole);
    if (t.hasField(jmeno)) t.FieldByName(jmeno).setValue(hodnota);
}

void zapisKc(MemTable& t, const char* pole, Currency c) { zapis(t, pole, QVariant::fromValue(c)); }

// The head is changed in place while it is being edited; a browsing head is
// edited and stored again.
class UpravaHlavy {
public:
    explicit UpravaHlavy(MemTable& t) : t_(t)
    {
        if (t_.state() == MemTable::State::Browse) {
            if (t_.IsEmpty()) t_.Append();
            else t_.Edit();
            ulozit_ = true;
        }
    }
    ~UpravaHlavy()
    {
        if (ulozit_) t_.Post();
    }
    UpravaHlavy(const UpravaHlavy&) = delete;
    UpravaHlavy& operator=(const UpravaHlavy&) = delete;

private:
    MemTable& t_;
    bool ulozit_ = false;
};

int64_t delRound(__int128 a, __int128 b)
{
    __int128 q = a / b, r = a % b;
    if (r < 0) r = -r;
    const __int128 bb = b < 0 ? -b : b;
    if (2 * r >= bb) q += ((a < 0) != (b < 0)) ? -1 : 1;
    return int64_t(q);
}

__int128 abs128(__int128 x) { return x < 0 ? -x : x; }

// Where the band table puts a line's base: the head column and the regime
// code the type sets.
struct Pasmo {
    const char* zaklad;
    const char* vyvoz;
};

Pasmo pasmoTypu(int typ)
{
    switch (typ) {
    case 210: case 211: case 213: case 445: return {"KCBD2", nullptr};
    case 240: return {"KCBD2", "01"};
    case 710: return {"KCBD2", "71"};
    case 910: return {"KCBD2", "91"};
    case 215: case 216: case 219: case 444: return {"KCBD1", nullptr};
    case 245: return {"KCBD1", "01"};
    case 715: return {"KCBD1", "71"};
    case 915: return {"KCBD1", "91"};
    case 218: return {"KCBD3", nullptr};
    case 410: return {"KCBD11", nullptr};
    case 415: return {"KCBD12", "05"};
    case 420: case 425: return {"KCBD12", "02"};
    case 435: return {"KCBD12", "06"};
    case 440: return {"KCBD12", "04"};
    case 450: return {"KCBD12", "03"};
    case 790: return {"KCBD12", "79"};
    case 430: return {"KCBD13", nullptr};
    case 530: return {"KCBD10", nullptr};
    case 815: return {"KCBD14", nullptr};
    case 830: return {"KCBD14", "10"};
    case 833: return {"KCBD14", "12"};
    case 835: return {"KCBD14", "11"};
    case 838: return {"KCBD14", "13"};
    default: return {"KCND", nullptr};
    }
}

const char* const kZakladyHlavy[] = {"KCND", "KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCBD1", "KCBD2", "KCBD3"};

int typJakoCislo(const QString& typDPH)
{
    bool ok = false;
    const int typ = typDPH.trimmed().toInt(&ok);
    return ok && typ >= 0 && typ < 1000 ? typ : 9;
}

// The rounding of a total: the decimal power and whether 0.49 goes in first.
struct Zaokrouhleni {
    int8_t rad = -2;
    bool nahoru = false;
};

Zaokrouhleni zaokrouhleniCelku(int rezim, bool cizi)
{
    // A foreign-currency total is kept to hundredths; the 0.49 of mode 9 only
    // makes sense before rounding to whole units, so it is not added there.
    if (cizi) return {};
    if (rezim == 9) return {0, true};
    if (rezim == 0) return {0, false};
    if (rezim == 1 || rezim == 5) return {-1, false};
    return {};
}

} // namespace rv
} // namespace

void NovyRadek(MemTable& u224, int& rad2, const ParametryRadku& p)
{
    ++rad2;
    rv::zapis(u224, "RADEK", rad2);
    rv::zapis(u224, "SKLAD", 0);
    for (const char* pole : {"BS", "BU", "VYB"}) rv::zapis(u224, pole, QStringLiteral("N"));
    for (const char* pole : {"MNOZ", "PROC", "CENA", "PCENA", "PCENAD", "KCBD", "KCDPH", "PCENAP", "PCENAPD"})
        rv::zapisKc(u224, pole, Currency());
    rv::zapis(u224, "VYPKOEF", 0);
    if (!p.platceDPH) rv::zapis(u224, "TYPDPH", QStringLiteral("009"));
    rv::zapis(u224, "TISKPARAM", QStringLiteral("0000000000"));
}

Dokonceni DoplnRadek(MemTable& u224, const ParametryRadku& p, const std::function<void(MemTable&)>& sazbaRadku,
                     QString& zprava)
{
    if (rv::text(u224, "POPIS").trimmed().isEmpty()) return Dokonceni::Zahodit;
    std::optional<Currency> zaklad;
    if (!p.zapisCelk) {
        zaklad = obchod::ZakladRadku(rv::castka(u224, "MNOZ"), rv::castka(u224, "PCENA"), rv::text(u224, "MJ"));
        if (!zaklad) {
            zprava = textVelkyZaklad;
            return Dokonceni::Odmitnout;
        }
    } else if (rv::abs128(rv::castka(u224, "KCBD").raw()) >= rv::kMez) {
        zprava = textVelkyZaklad;
        return Dokonceni::Odmitnout;
    }
    if (u224.FieldByName(QStringLiteral("PUVPCENA")).isNull() || rv::castka(u224, "PUVPCENA").isZero())
        rv::zapisKc(u224, "PUVPCENA", rv::castka(u224, "PCENA"));
    if (rv::text(u224, "UCET").trimmed().isEmpty()) rv::zapis(u224, "UCET", QStringLiteral("000000"));
    if (zaklad) rv::zapisKc(u224, "KCBD", *zaklad);
    if (sazbaRadku) sazbaRadku(u224);
    const Currency sazba = rv::castka(u224, "SAZBADPH");
    if (rv::castka(u224, "KCDPH").isZero() && sazba > Currency() && u224.FieldByName(QStringLiteral("VYPKOEF")).AsInteger() == 0)
        rv::zapisKc(u224, "KCDPH", obchod::DPHZakladu(rv::castka(u224, "KCBD"), sazba));
    return Dokonceni::Hotovo;
}

bool RozdelDPHRadku(MemTable& u224, QString& zprava)
{
    const Currency mnoz = rv::castka(u224, "MNOZ");
    if (mnoz.isZero()) {
        zprava = textNuloveMnozstvi;
        return false;
    }
    const QString mj = rv::text(u224, "MJ");
    const auto brutto = obchod::ZakladRadku(mnoz, rv::castka(u224, "PCENA"), mj);
    if (!brutto) {
        zprava = textVelkyZaklad;
        return false;
    }
    const Currency sazba = rv::castka(u224, "SAZBADPH");
    const Currency delitel = sazba + Currency::fromInt(100);
    const Currency dph = delitel.isZero() ? Currency() : Zaokrouhli(-2, *brutto * sazba / delitel);
    const Currency zaklad = *brutto - dph;
    const Currency d = Currency::fromInt(mj.trimmed() == QLatin1String("%") ? 100 : 1);
    rv::zapisKc(u224, "KCBD", zaklad);
    rv::zapisKc(u224, "PCENA", Zaokrouhli(-2, d * zaklad / mnoz));
    rv::zapisKc(u224, "KCDPH", dph);
    rv::zapis(u224, "VYPKOEF", 0);
    return true;
}

std::optional<Currency> CelkemKc(Currency faktCelk, Currency kurz, Currency koefKurzu)
{
    if (kurz.isZero()) kurz = Currency::fromInt(1);
    if (koefKurzu.isZero()) koefKurzu = Currency::fromInt(1);
    // Exactly: total × rate / units, rounded once, to hellers.
    const __int128 citatel = __int128(faktCelk.raw()) * kurz.raw();
    const __int128 jmenovatel = __int128(koefKurzu.raw()) * 100;
    const __int128 q = citatel / jmenovatel;
    if (rv::abs128(q) >= rv::kMez / 100) return std::nullopt;
    return Currency::fromRaw(rv::delRound(citatel, jmenovatel) * 100);
}

bool PrepoctiPasma(MemTable& u223, const MemTable& u224, const ParametryRadku& p, bool& fakturaceDL, QString& zprava)
{
    // Bases summed by VAT type; the band VAT follows from the type sums.
    std::array<__int128, 1000> podleTypu{};
    QString vyvoz;
    bool dl = false;
    const int fTyp = u224.fieldIndex(QStringLiteral("TYPDPH")), fZaklad = u224.fieldIndex(QStringLiteral("KCBD"));
    const int fCislo = u224.fieldIndex(QStringLiteral("CISLO")), fPozn = u224.fieldIndex(QStringLiteral("POZNAMKA2"));
    __int128 absSoucet = 0;
    const int n = u224.isActive() ? u224.RecordCount() : 0;
    for (int r = 0; r < n; ++r) {
        const int typ = rv::typJakoCislo(fTyp >= 0 ? u224.valueAt(r, fTyp).toString() : QString());
        const int64_t z = fZaklad >= 0 ? rv::castkaHodnoty(u224.valueAt(r, fZaklad)).raw() : 0;
        podleTypu[size_t(typ)] += z;
        absSoucet += rv::abs128(z);
        if (const char* kod = rv::pasmoTypu(typ).vyvoz) vyvoz = QLatin1String(kod);
        if (fCislo >= 0 && fPozn >= 0 && u224.valueAt(r, fCislo).toString().startsWith(QLatin1String("DL")) &&
            u224.valueAt(r, fPozn).toString().startsWith(QLatin1String("##")))
            dl = true;
    }
    if (absSoucet >= rv::kMez / 4) {
        zprava = textVelkySoucet;
        return false;
    }
    auto typ = [&](std::initializer_list<int> typy) {
        __int128 s = 0;
        for (int t : typy) s += podleTypu[size_t(t)];
        return Currency::fromRaw(int64_t(s));
    };
    auto dan = [](Currency zaklad, Currency sazba) { return Zaokrouhli(-2, zaklad * sazba / Currency::fromInt(100)); };
    const Currency dph1 = rv::castka(u223, "DPH1"), dph2 = rv::castka(u223, "DPH2"), dph3 = rv::castka(u223, "DPH3");
    const Currency c10 = Currency::fromInt(10), c14 = Currency::fromInt(14), c19 = Currency::fromInt(19),
                   c20 = Currency::fromInt(20);
    const Currency kcdph1 = dan(typ({215, 245, 444, 915}), dph1) + dan(typ({216}), c14) + dan(typ({219}), c10) +
                            dan(typ({715}), c10);
    const Currency kcdph2 = dan(typ({210, 240, 445, 910}), dph2) + dan(typ({213}), c19) + dan(typ({211}), c20) +
                            dan(typ({710}), c20);
    const Currency kcdph3 = dan(typ({218}), dph3);

    std::vector<std::pair<const char*, Currency>> zaklady;
    Currency soucet = kcdph1 + kcdph2 + kcdph3;
    for (const char* pole : rv::kZakladyHlavy) zaklady.emplace_back(pole, Currency());
    for (int t = 0; t < 1000; ++t) {
        if (podleTypu[size_t(t)] == 0) continue;
        const char* cil = rv::pasmoTypu(t).zaklad;
        for (auto& [pole, c] : zaklady)
            if (qstrcmp(pole, cil) == 0) c += Currency::fromRaw(int64_t(podleTypu[size_t(t)]));
        soucet += Currency::fromRaw(int64_t(podleTypu[size_t(t)]));
    }

    Currency kurz = rv::castka(u223, "KURZ");
    if (kurz.isZero()) kurz = Currency::fromInt(1);
    const bool cizi = kurz != Currency::fromInt(1);
    const rv::Zaokrouhleni z = rv::zaokrouhleniCelku(cizi ? p.zaokrouhleniCM : p.zaokrouhleni, cizi);
    if (z.nahoru) soucet += Currency::fromRaw(4900);
    const Currency faktCelk = Zaokrouhli(z.rad, soucet);
    const std::optional<Currency> kcCelc = CelkemKc(faktCelk, kurz, rv::castka(u223, "KOEFKURZU"));
    if (!kcCelc) {
        zprava = textVelkySoucet;
        return false;
    }

    rv::UpravaHlavy uprava(u223);
    rv::zapis(u223, "VYVOZ_TYP", vyvoz);
    for (const auto& [pole, c] : zaklady) rv::zapisKc(u223, pole, c);
    rv::zapisKc(u223, "KCDPH1", kcdph1);
    rv::zapisKc(u223, "KCDPH2", kcdph2);
    rv::zapisKc(u223, "KCDPH3", kcdph3);
    rv::zapisKc(u223, "FAKTCELK", faktCelk);
    rv::zapisKc(u223, "KCCELC", *kcCelc);
    SectiHlavicku(u223);
    fakturaceDL = dl;
    return true;
}

void SectiHlavicku(MemTable& u223)
{
    auto c = [&](const char* pole) { return rv::castka(u223, pole); };
    rv::UpravaHlavy uprava(u223);
    rv::zapisKc(u223, "KCCEL1", c("KCBD1") + c("KCDPH1"));
    rv::zapisKc(u223, "KCCEL2", c("KCBD2") + c("KCDPH2"));
    rv::zapisKc(u223, "KCCEL3", c("KCBD3") + c("KCDPH3"));
    const Currency kcbd = c("KCBD1") + c("KCBD2") + c("KCBD3");
    const Currency kcdph = c("KCDPH1") + c("KCDPH2") + c("KCDPH3");
    const Currency osvob = c("KCBD10") + c("KCBD11") + c("KCBD12") + c("KCBD13") + c("KCBD14");
    const Currency kccel = kcbd + osvob + kcdph + c("KCND");
    rv::zapisKc(u223, "KCBD", kcbd);
    rv::zapisKc(u223, "KCDPH", kcdph);
    rv::zapisKc(u223, "KCDCEL", kcbd + kcdph);
    rv::zapisKc(u223, "KCOSVOB", osvob);
    rv::zapisKc(u223, "KCBDCEL", kcbd + osvob);
    rv::zapisKc(u223, "KCCEL", kccel);
    rv::zapisKc(u223, "KCZAOK", c("FAKTCELK") - kccel);
}

void VyplnZaokrouhleni(MemTable& u224, const MemTable& u223, Currency a, const ParametryRadku& p)
{
    Currency sazba;
    QString typ = QStringLiteral("009");
    if (!rv::castka(u223, "KCDPH2").isZero()) sazba = p.dph2, typ = QStringLiteral("210");
    else if (!rv::castka(u223, "KCDPH1").isZero()) sazba = p.dph1, typ = QStringLiteral("215");
    else if (!rv::castka(u223, "KCDPH3").isZero()) sazba = p.dph3, typ = QStringLiteral("218");
    const Currency dph = Zaokrouhli(-2, a * sazba / (sazba + Currency::fromInt(100)));
    const Currency zaklad = a - dph;
    rv::zapis(u224, "DRUH", QStringLiteral("9"));
    rv::zapis(u224, "CISLO", QStringLiteral("ZAOK"));
    rv::zapis(u224, "NAZEV", QString());
    rv::zapis(u224, "POPIS", QStringLiteral("zaokrouhlení"));
    rv::zapis(u224, "MJ", QStringLiteral("ks"));
    rv::zapis(u224, "TYPDPH", typ);
    rv::zapisKc(u224, "SAZBADPH", sazba);
    rv::zapisKc(u224, "MNOZ", Currency::fromInt(1));
    rv::zapisKc(u224, "PCENA", zaklad);
    rv::zapisKc(u224, "PCENAD", a);
    rv::zapisKc(u224, "KCBD", zaklad);
    rv::zapis(u224, "STRED", p.stredZaok);
    rv::zapis(u224, "ANAL", p.analZaok);
    rv::zapis(u224, "VYKON", p.vykonZaok);
    rv::zapis(u224, "ZAKAZKA", qlonglong(p.zakZaok));
    rv::zapis(u224, "UCET", p.ucetZaok);
    rv::zapis(u224, "DP", QStringLiteral("60"));
    rv::zapis(u224, "TISKPARAM", QStringLiteral("0000000000"));
}

void RozpustZbytekZaokrouhleni(MemTable& u223)
{
    const Currency zbytek = rv::castka(u223, "KCZAOK");
    if (zbytek.isZero()) return;
    {
        rv::UpravaHlavy uprava(u223);
        const char* cil = "KCND";
        for (const char* pole : {"KCDPH2", "KCDPH1", "KCDPH3"})
            if (!rv::castka(u223, pole).isZero()) {
                cil = pole;
                break;
            }
        rv::zapisKc(u223, cil, rv::castka(u223, cil) + zbytek);
    }
    SectiHlavicku(u223);
}

} // namespace fv

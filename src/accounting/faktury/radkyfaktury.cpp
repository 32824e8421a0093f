#include "accounting/faktury/radkyfaktury.h"
#include <vector>
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "accounting/faktury/modelfaktury.h"
#include "documents/doklad.h"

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
    // The base is checked before anything of the line changes, the rate is
    // the frame's (it reads the line's type), then the model's completion.
    doklad::RadekDokladu r = RadekZBufferu(u224);
    const doklad::NastaveniDokladu n = NastaveniModelu(p);
    {
        doklad::RadekDokladu zkouska = r;
        if (doklad::DoplnRadek(zkouska, n, zprava) == doklad::Dokonceni::Odmitnout) return Dokonceni::Odmitnout;
    }
    if (sazbaRadku) {
        sazbaRadku(u224);
        r.sazbaDPH = rv::castka(u224, "SAZBADPH");
    }
    doklad::DoplnRadek(r, n, zprava);
    if (u224.FieldByName(QStringLiteral("PUVPCENA")).isNull() || rv::castka(u224, "PUVPCENA").isZero())
        rv::zapisKc(u224, "PUVPCENA", rv::castka(u224, "PCENA"));
    if (rv::text(u224, "UCET").trimmed().isEmpty()) rv::zapis(u224, "UCET", QStringLiteral("000000"));
    rv::zapisKc(u224, "KCBD", r.kcbd);
    rv::zapisKc(u224, "KCDPH", r.kcdph);
    return Dokonceni::Hotovo;
}

bool RozdelDPHRadku(MemTable& u224, QString& zprava)
{
    const Currency mnoz = rv::castka(u224, "MNOZ");
    if (mnoz.isZero()) {
        zprava = textNuloveMnozstvi;
        return false;
    }
    const auto s = doklad::RozdelDPHRadku(mnoz, rv::castka(u224, "PCENA"), rv::text(u224, "MJ"), rv::castka(u224, "SAZBADPH"));
    if (!s) {
        zprava = textVelkyZaklad;
        return false;
    }
    rv::zapisKc(u224, "KCBD", s->kcbd);
    rv::zapisKc(u224, "PCENA", s->pcena);
    rv::zapisKc(u224, "KCDPH", s->kcdph);
    rv::zapis(u224, "VYPKOEF", 0);
    return true;
}

std::optional<Currency> CelkemKc(Currency faktCelk, Currency kurz, Currency koefKurzu)
{
    return doklad::CelkemKc(faktCelk, kurz, koefKurzu);
}

bool PrepoctiPasma(MemTable& u223, const MemTable& u224, const ParametryRadku& p, bool& fakturaceDL, QString& zprava)
{
    // What the bands read of the lines, without moving the line cursor.
    std::vector<doklad::RadekDokladu> radky;
    const int fTyp = u224.fieldIndex(QStringLiteral("TYPDPH")), fZaklad = u224.fieldIndex(QStringLiteral("KCBD"));
    const int fCislo = u224.fieldIndex(QStringLiteral("CISLO")), fPozn = u224.fieldIndex(QStringLiteral("POZNAMKA2"));
    const int n = u224.isActive() ? u224.RecordCount() : 0;
    radky.resize(size_t(n));
    for (int r = 0; r < n; ++r) {
        doklad::RadekDokladu& d = radky[size_t(r)];
        if (fTyp >= 0) d.typDPH = u224.valueAt(r, fTyp).toString();
        if (fZaklad >= 0) {
            const QVariant v = u224.valueAt(r, fZaklad);
            if (v.metaType() == QMetaType::fromType<Currency>()) d.kcbd = v.value<Currency>();
            else if (v.isValid() && !v.isNull()) d.kcbd = Currency::fromDouble(v.toDouble());
        }
        if (fCislo >= 0) d.cislo = u224.valueAt(r, fCislo).toString();
        if (fPozn >= 0) d.poznamka2 = u224.valueAt(r, fPozn).toString();
    }
    doklad::HlavaDokladu h;
    h.kurz = rv::castka(u223, "KURZ");
    h.koefKurzu = rv::castka(u223, "KOEFKURZU");
    h.sazby = {rv::castka(u223, "DPH1"), rv::castka(u223, "DPH2"), rv::castka(u223, "DPH3")};
    h.soucty = CtiSoucty(u223);
    bool dl = false;
    if (!doklad::PrepoctiHlavu(h, radky, NastaveniModelu(p), dl, zprava)) return false;
    ZapisSoucty(u223, h.soucty);
    {
        // ZapisSoucty left the row stored or in its edit; the two columns follow the same way.
        const bool prochazi = u223.state() == MemTable::State::Browse;
        if (prochazi) u223.Edit();
        rv::zapis(u223, "VYVOZ_TYP", h.vyvozTyp);
        rv::zapisKc(u223, "KCCELC", h.kcCelc);
        if (prochazi) u223.Post();
    }
    fakturaceDL = dl;
    return true;
}

void SectiHlavicku(MemTable& u223)
{
    doklad::SouctyHlavy s = CtiSoucty(u223);
    doklad::SectiHlavicku(s);
    ZapisSoucty(u223, s);
}

void VyplnZaokrouhleni(MemTable& u224, const MemTable& u223, Currency a, const ParametryRadku& p)
{
    doklad::HlavaDokladu h;
    h.soucty = CtiSoucty(u223);
    const doklad::RadekDokladu r =
        doklad::RadekZaokrouhleni(h, a, NastaveniModelu(p), u224.FieldByName(QStringLiteral("RADEK")).AsInteger());
    RadekDoBufferu(r, u224);
}

void RozpustZbytekZaokrouhleni(MemTable& u223)
{
    doklad::SouctyHlavy s = CtiSoucty(u223);
    if (s.kczaok.isZero()) return;
    doklad::RozpustZbytekZaokrouhleni(s);
    ZapisSoucty(u223, s);
}

} // namespace fv

#include "documents/bufferdokladu.h"
#include <functional>
#include "platform/memtable/memtable.h"

namespace doklad {

namespace {

// The band and total columns of the head and where they live in the totals.
struct PoleSouctu {
    const char* jmeno;
    Currency SouctyHlavy::*clen;
};
const PoleSouctu kSoucty[] = {
    {"KCBD1", &SouctyHlavy::kcbd1},     {"KCBD2", &SouctyHlavy::kcbd2},     {"KCBD3", &SouctyHlavy::kcbd3},
    {"KCBD10", &SouctyHlavy::kcbd10},   {"KCBD11", &SouctyHlavy::kcbd11},   {"KCBD12", &SouctyHlavy::kcbd12},
    {"KCBD13", &SouctyHlavy::kcbd13},   {"KCBD14", &SouctyHlavy::kcbd14},   {"KCND", &SouctyHlavy::kcnd},
    {"KCDPH1", &SouctyHlavy::kcdph1},   {"KCDPH2", &SouctyHlavy::kcdph2},   {"KCDPH3", &SouctyHlavy::kcdph3},
    {"FAKTCELK", &SouctyHlavy::faktCelk},
    {"KCCEL1", &SouctyHlavy::kccel1},   {"KCCEL2", &SouctyHlavy::kccel2},   {"KCCEL3", &SouctyHlavy::kccel3},
    {"KCBD", &SouctyHlavy::kcbd},       {"KCDPH", &SouctyHlavy::kcdph},     {"KCDCEL", &SouctyHlavy::kcdcel},
    {"KCOSVOB", &SouctyHlavy::kcosvob}, {"KCBDCEL", &SouctyHlavy::kcbdcel}, {"KCCEL", &SouctyHlavy::kccel},
    {"KCZAOK", &SouctyHlavy::kczaok},
};

// A row read by column name.
using Cteni = std::function<QVariant(const QString&)>;

Cteni aktualni(const MemTable& t)
{
    return [&t](const QString& jmeno) {
        const int i = t.fieldIndex(jmeno);
        return i >= 0 ? t.field(i).AsVariant() : QVariant();
    };
}

// Every column of the current row (`r` < 0) or of row `r` under its name in
// upper case: the buffer's own list of names beside the row's values.
SloupceDokladu vsechnaPole(const MemTable& t, int r) { return SloupceDokladu(t.sharedFieldsByUpperName(), t.rowValues(r)); }

// Whether two buffers' lists of names are the same: one list, or buffers of
// one definition (the same names at the same places).
bool stejnaJmena(const SloupceDokladu::Jmena* a, const SloupceDokladu::Jmena* b)
{
    if (a == b) return true;
    if (!a || !b || a->size() != b->size()) return false;
    for (size_t i = 0; i < a->size(); ++i)
        if ((*a)[i].second != (*b)[i].second || (*a)[i].first != (*b)[i].first) return false;
    return true;
}

// Every column of `o` into the table's row (in Edit or Insert) under its
// name, in the order of the names; columns the table lacks are left out.
// Columns read from a buffer with the table's names are set by their index;
// the names added beside them are none of the table's.
void zapisVsechna(const SloupceDokladu& o, MemTable& t)
{
    const auto jmena = t.sharedFieldsByUpperName();
    if (o.jmenaRadku() && stejnaJmena(o.jmenaRadku(), jmena.get())) {
        // Held here: a handler of a field may replace what `o` belongs to.
        const SloupceDokladu drzene = o;
        const std::vector<QVariant>& v = *drzene.hodnotyRadku();
        for (const auto& [jmeno, i] : *jmena) t.field(i).setValue(v[size_t(i)]);
        return;
    }
    // Both in the order of their names: the table's names are walked beside
    // them; a name written otherwise than in upper case is looked up.
    const SloupceDokladu::Jmena& cil = *jmena;
    size_t j = 0;
    for (auto it = o.cbegin(); it != o.cend(); ++it) {
        const QString& jmeno = it.key();
        while (j < cil.size() && cil[j].first < jmeno) ++j;
        const int i = j < cil.size() && cil[j].first == jmeno ? cil[j].second : jmeno.isUpper() ? -1 : t.fieldIndex(jmeno);
        if (i >= 0) t.field(i).setValue(it.value());
    }
}

Cteni radkem(const MemTable& t, int r)
{
    return [&t, r](const QString& jmeno) {
        const int i = t.fieldIndex(jmeno);
        return i >= 0 ? t.valueAt(r, i) : QVariant();
    };
}

Currency castka(const QVariant& v) { return CastkaZBufferu(v); }

void zapis(MemTable& t, const char* pole, const QVariant& v)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    if (i >= 0) t.field(i).setValue(v);
}
void zapisKc(MemTable& t, const char* pole, Currency c) { zapis(t, pole, QVariant::fromValue(c)); }

// A typed value into the row unless the row's value as read (in `puvodni`)
// says the same: an empty column the model read as zero stays empty.
void zapisZmenu(MemTable& t, const char* pole, const QString& v, const SloupceDokladu& puvodni)
{
    const auto it = puvodni.constFind(QLatin1String(pole));
    if (it != puvodni.cend() && it->toString() == v) return;
    zapis(t, pole, v);
}
void zapisZmenu(MemTable& t, const char* pole, int v, const SloupceDokladu& puvodni)
{
    const auto it = puvodni.constFind(QLatin1String(pole));
    if (it != puvodni.cend() && it->toInt() == v) return;
    zapis(t, pole, v);
}
void zapisZmenu(MemTable& t, const char* pole, Currency v, const SloupceDokladu& puvodni)
{
    const auto it = puvodni.constFind(QLatin1String(pole));
    if (it != puvodni.cend() && castka(*it) == v) return;
    zapisKc(t, pole, v);
}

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

SouctyHlavy souctyZ(const Cteni& c)
{
    SouctyHlavy s;
    for (const PoleSouctu& p : kSoucty) s.*p.clen = castka(c(QLatin1String(p.jmeno)));
    return s;
}

HlavaDokladu hlavaZ(const MemTable& t)
{
    const Cteni c = aktualni(t);
    HlavaDokladu h;
    h.mena = c(QStringLiteral("MENA")).toString();
    h.kurz = castka(c(QStringLiteral("KURZ")));
    h.koefKurzu = castka(c(QStringLiteral("KOEFKURZU")));
    h.sazby = {castka(c(QStringLiteral("DPH1"))), castka(c(QStringLiteral("DPH2"))), castka(c(QStringLiteral("DPH3")))};
    h.vyvozTyp = c(QStringLiteral("VYVOZ_TYP")).toString();
    h.kcCelc = castka(c(QStringLiteral("KCCELC")));
    h.soucty = souctyZ(c);
    h.ostatni = vsechnaPole(t, -1);
    return h;
}

RadekDokladu radekZ(const MemTable& t, int radek, const QString& sloupecCeny, bool sOstatnimi = true)
{
    const Cteni c = radek < 0 ? aktualni(t) : radkem(t, radek);
    RadekDokladu r;
    r.radek = c(QStringLiteral("RADEK")).toInt();
    r.cislo = c(QStringLiteral("CISLO")).toString();
    r.popis = c(QStringLiteral("POPIS")).toString();
    r.mj = c(QStringLiteral("MJ")).toString();
    r.typDPH = c(QStringLiteral("TYPDPH")).toString();
    r.druh = c(QStringLiteral("DRUH")).toString();
    r.poznamka2 = c(QStringLiteral("POZNAMKA2")).toString();
    r.mnoz = castka(c(QStringLiteral("MNOZ")));
    r.pcena = castka(c(sloupecCeny));
    r.pcenad = castka(c(QStringLiteral("PCENAD")));
    r.kcbd = castka(c(QStringLiteral("KCBD")));
    r.kcdph = castka(c(QStringLiteral("KCDPH")));
    r.sazbaDPH = castka(c(QStringLiteral("SAZBADPH")));
    r.vypKoef = c(QStringLiteral("VYPKOEF")).toInt();
    if (sOstatnimi) r.ostatni = vsechnaPole(t, radek);
    return r;
}

} // namespace

Currency CastkaZBufferu(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    if (v.typeId() == QMetaType::QString) return Currency::parse(v.toString()).value_or(Currency());
    return Currency::fromDouble(v.toDouble());
}

// The column of a line's unit price: a recapitulation line of a received
// invoice keeps it as CENA and has no PCENA.
QString SloupecCenyRadku(const MemTable& tRadku)
{
    return !tRadku.hasField(QStringLiteral("PCENA")) && tRadku.hasField(QStringLiteral("CENA")) ? QStringLiteral("CENA")
                                                                                                  : QStringLiteral("PCENA");
}

SouctyHlavy CtiSoucty(const MemTable& tHlavy) { return souctyZ(aktualni(tHlavy)); }

// Whether the head's row holds these totals already, each as an amount: a
// line posted that changed no total (most of them change a few) leaves the
// head unedited, as writing the same values again would.
bool maSoucty(const MemTable& tHlavy, const SouctyHlavy& s)
{
    // A head being inserted counts the values written as its change.
    if (!tHlavy.isActive() || tHlavy.IsEmpty() || tHlavy.state() == MemTable::State::Insert) return false;
    for (const PoleSouctu& p : kSoucty) {
        const int i = tHlavy.fieldIndex(QLatin1String(p.jmeno));
        if (i < 0) continue;
        const MemField f = tHlavy.field(i);
        if (f.type() != MemFieldType::Currency || f.isNull() || f.AsCurrency() != s.*p.clen) return false;
    }
    return true;
}

void ZapisSoucty(MemTable& tHlavy, const SouctyHlavy& s)
{
    if (maSoucty(tHlavy, s)) return;
    UpravaHlavy uprava(tHlavy);
    // A head being inserted takes every total (each counts as its change);
    // an edited one only those that differ, the others hold them already (a
// column with handlers of its own hears of every value, as before).
    const bool vklada = tHlavy.state() == MemTable::State::Insert;
    for (const PoleSouctu& p : kSoucty) {
        const int i = tHlavy.fieldIndex(QLatin1String(p.jmeno));
        if (i < 0) continue;
        const MemField f = tHlavy.field(i);
        const MemFieldDef& d = f.def();
        if (!vklada && !d.OnValidate && !d.OnChange && d.type == MemFieldType::Currency && !f.isNull()
            && f.AsCurrency() == s.*p.clen)
            continue;
        f.setValue(QVariant::fromValue(s.*p.clen));
    }
}

HlavaDokladu HlavaZBufferu(const MemTable& tHlavy) { return hlavaZ(tHlavy); }

void HlavaDoBufferu(const HlavaDokladu& h, MemTable& tHlavy)
{
    UpravaHlavy uprava(tHlavy);
    zapisVsechna(h.ostatni, tHlavy);
    const SloupceDokladu& o = h.ostatni;
    zapisZmenu(tHlavy, "MENA", h.mena, o);
    zapisZmenu(tHlavy, "KURZ", h.kurz, o);
    zapisZmenu(tHlavy, "KOEFKURZU", h.koefKurzu, o);
    zapisZmenu(tHlavy, "DPH1", h.sazby.dph1, o);
    zapisZmenu(tHlavy, "DPH2", h.sazby.dph2, o);
    zapisZmenu(tHlavy, "DPH3", h.sazby.dph3, o);
    zapisZmenu(tHlavy, "VYVOZ_TYP", h.vyvozTyp, o);
    zapisZmenu(tHlavy, "KCCELC", h.kcCelc, o);
    for (const PoleSouctu& p : kSoucty) zapisZmenu(tHlavy, p.jmeno, h.soucty.*p.clen, o);
}

RadekDokladu RadekZBufferu(const MemTable& tRadku) { return radekZ(tRadku, -1, SloupecCenyRadku(tRadku)); }

RadekDokladu RadekZBufferu(const MemTable& tRadku, int r, bool sOstatnimi)
{
    return radekZ(tRadku, r, SloupecCenyRadku(tRadku), sOstatnimi);
}

std::vector<RadekDokladu> RadkyZBufferu(const MemTable& tRadku)
{
    std::vector<RadekDokladu> radky;
    const int n = tRadku.isActive() ? tRadku.RecordCount() : 0;
    const QString cena = SloupecCenyRadku(tRadku);
    radky.reserve(size_t(n));
    for (int r = 0; r < n; ++r) radky.push_back(radekZ(tRadku, r, cena));
    return radky;
}

void RadekDoBufferu(const RadekDokladu& r, MemTable& tRadku)
{
    zapisVsechna(r.ostatni, tRadku);
    const SloupceDokladu& o = r.ostatni;
    zapisZmenu(tRadku, "RADEK", r.radek, o);
    zapisZmenu(tRadku, "CISLO", r.cislo, o);
    zapisZmenu(tRadku, "POPIS", r.popis, o);
    zapisZmenu(tRadku, "MJ", r.mj, o);
    zapisZmenu(tRadku, "TYPDPH", r.typDPH, o);
    zapisZmenu(tRadku, "DRUH", r.druh, o);
    zapisZmenu(tRadku, "POZNAMKA2", r.poznamka2, o);
    zapisZmenu(tRadku, "MNOZ", r.mnoz, o);
    if (SloupecCenyRadku(tRadku) == QLatin1String("CENA")) zapisZmenu(tRadku, "CENA", r.pcena, o);
    else zapisZmenu(tRadku, "PCENA", r.pcena, o);
    zapisZmenu(tRadku, "PCENAD", r.pcenad, o);
    zapisZmenu(tRadku, "KCBD", r.kcbd, o);
    zapisZmenu(tRadku, "KCDPH", r.kcdph, o);
    zapisZmenu(tRadku, "SAZBADPH", r.sazbaDPH, o);
    zapisZmenu(tRadku, "VYPKOEF", r.vypKoef, o);
}

void RadkyDoBufferu(const std::vector<RadekDokladu>& radky, MemTable& tRadku)
{
    // The buffer's handlers (defaults of a new line, completion, the band
    // recomputation) belong to typing; the model's lines are complete already.
    const MemTable::Event vlozeni = tRadku.AfterInsert, novy = tRadku.OnNewRecord, pred = tRadku.BeforePost,
                          po = tRadku.AfterPost, smazani = tRadku.AfterDelete, posun = tRadku.AfterScroll,
                          uprava = tRadku.BeforeEdit;
    tRadku.AfterInsert = nullptr;
    tRadku.OnNewRecord = nullptr;
    tRadku.BeforePost = nullptr;
    tRadku.AfterPost = nullptr;
    tRadku.AfterDelete = nullptr;
    tRadku.AfterScroll = nullptr;
    tRadku.BeforeEdit = nullptr;
    const int pozice = tRadku.RecNo();
    tRadku.DisableControls();
    if (tRadku.state() != MemTable::State::Browse) tRadku.Cancel();
    tRadku.EmptyTable();
    for (const RadekDokladu& r : radky) {
        tRadku.Append();
        RadekDoBufferu(r, tRadku);
        tRadku.Post();
    }
    if (pozice > 0 && pozice <= tRadku.RecordCount()) tRadku.setRecNo(pozice);
    tRadku.EnableControls();
    tRadku.AfterInsert = vlozeni;
    tRadku.OnNewRecord = novy;
    tRadku.BeforePost = pred;
    tRadku.AfterPost = po;
    tRadku.AfterDelete = smazani;
    tRadku.AfterScroll = posun;
    tRadku.BeforeEdit = uprava;
}

void ModelZBufferu(TDoklad& d, const MemTable& tHlavy, const MemTable& tRadku)
{
    d.Nacti(HlavaZBufferu(tHlavy), RadkyZBufferu(tRadku), false);
}

void BufferyZModelu(const TDoklad& d, MemTable& tHlavy, MemTable& tRadku)
{
    HlavaDoBufferu(d.hlava(), tHlavy);
    RadkyDoBufferu(d.radky(), tRadku);
}

} // namespace doklad

#include "documents/bufferdokladu.h"
#include <functional>
#include <iterator>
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
static_assert(std::size(kSoucty) == SloupceHlavy::kPocetSouctu);

// A row read by column name: the current row (`radek` < 0) or a shown row.
// The names are the code's own texts, found by where they lie (the table's
// hints), without making a text of each.
struct Cteni {
    const MemTable& t;
    int radek = -1;
    QVariant operator()(QLatin1String jmeno) const
    {
        const int i = t.fieldIndex(jmeno);
        if (i < 0) return {};
        return radek < 0 ? t.field(i).AsVariant() : t.valueAt(radek, i);
    }
};

Cteni aktualni(const MemTable& t) { return {t, -1}; }


// Whether two buffers' lists of names are the same: one list, or buffers of
// one definition (the same names at the same places).
bool stejnaJmena(const SloupceDokladu::Jmena* a, const SloupceDokladu::Jmena* b)
{
    if (a == b) return true;
    if (!a || !b || a->size() != b->size()) return false;
    for (size_t i = 0; i < a->size(); ++i)
        if ((*a)[i].second != (*b)[i].second ||
            ((*a)[i].first.constData() != (*b)[i].first.constData() && (*a)[i].first != (*b)[i].first))
            return false;
    return true;
}

using JmenaTabulky = std::shared_ptr<const SloupceDokladu::Jmena>;

// Whether `o` was read from a row of a buffer with the table's names.
bool zRadkuTabulky(const SloupceDokladu& o, const JmenaTabulky& jmena)
{
    return o.jmenaRadku() && stejnaJmena(o.jmenaRadku(), jmena.get());
}

// Where the columns of rows read from a buffer of other names (`zdroj`) go in
// the table, found once for all such rows as the walk by names finds them:
// for each of the rows' names in their order the table's column and the
// index of the row's value, and for each of the table's columns the index of
// the value of its name (-1: none).
struct Prevod {
    const SloupceDokladu::Jmena* zdroj = nullptr;
    std::vector<std::pair<int, int>> pary;
    std::vector<int> hodnotaSloupce;
    Prevod(const SloupceDokladu::Jmena& z, const JmenaTabulky& jmena, const MemTable& t)
        : zdroj(&z), hodnotaSloupce(size_t(t.fieldCount()), -1)
    {
        const SloupceDokladu::Jmena& cil = *jmena;
        size_t j = 0;
        for (const auto& [jmeno, k] : z) {
            while (j < cil.size() && cil[j].first < jmeno) ++j;
            const int i = j < cil.size() && cil[j].first == jmeno ? cil[j].second : jmeno.isUpper() ? -1 : t.fieldIndex(jmeno);
            if (i < 0) continue;
            pary.emplace_back(i, k);
            if (hodnotaSloupce[size_t(i)] < 0) hodnotaSloupce[size_t(i)] = k;
        }
    }
    // Whether the columns of `o` go by it: read from a row of those names, with none added beside.
    bool plati(const SloupceDokladu& o) const { return o.jmenaRadku() == zdroj && o.pridane().isEmpty(); }
};

// A Currency field's value as an amount, or nothing when it holds none
// (empty, or a value of another type, which the field's own reading converts).
std::optional<Currency> castkaPole(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Currency>()) return *static_cast<const Currency*>(v.constData());
    return std::nullopt;
}

// Whether the Currency field `i` holds `c` (a field of another type, or
// empty, does not), as reading the field itself tells.
bool poleDrziCastku(const MemTable& t, int i, Currency c)
{
    const MemField f = t.field(i);
    if (f.type() != MemFieldType::Currency) return false;
    if (const std::optional<Currency> v = castkaPole(f.AsVariant())) return *v == c;
    return !f.isNull() && f.AsCurrency() == c;
}

// Every column of `o` into the table's row (in Edit or Insert) under its
// name, in the order of the names; columns the table lacks are left out.
// Columns read from a buffer with the table's names (`jmena`, `zRadku`) are
// set by their index; the names added beside them are none of the table's.
// With `jenZmeny` a column of such a row that holds its value already and
// has no handlers is not set again (the row as it stood before the first
// handler ran tells it); the row counts as changed all the same.
void zapisVsechna(const SloupceDokladu& o, MemTable& t, const JmenaTabulky& jmena, bool zRadku, bool jenZmeny = false,
                  const Prevod* prevod = nullptr)
{
    if (!zRadku && prevod) {
        // Held here: a handler of a field may replace what `o` belongs to.
        const SloupceDokladu drzene = o;
        const std::vector<QVariant>& v = *drzene.hodnotyRadku();
        for (const auto& [i, k] : prevod->pary) t.field(i).setValue(v[size_t(k)]);
        return;
    }
    if (zRadku) {
        // Held here: a handler of a field may replace what `o` belongs to.
        const SloupceDokladu drzene = o;
        const std::vector<QVariant>& v = *drzene.hodnotyRadku();
        if (!jenZmeny) {
            for (const auto& [jmeno, i] : *jmena) t.field(i).setValue(v[size_t(i)]);
            return;
        }
        const std::vector<QVariant> ted = t.rowValues(-1);
        bool platne = true;   // `ted` is still the row: no handler has run
        int vynechany = -1;
        bool nastaveno = false;
        const MemTable& ct = t;   // the definitions only read: the table's visible fields stay counted
        for (const auto& [jmeno, i] : *jmena) {
            const MemFieldDef& d = ct.fieldDef(i);
            const bool obsluhy = d.OnValidate || d.OnChange;
            if (platne && !obsluhy && MemTable::holdsValue(ted[size_t(i)], v[size_t(i)])) {
                if (vynechany < 0) vynechany = i;
                continue;
            }
            if (obsluhy) platne = false;
            t.field(i).setValue(v[size_t(i)]);
            nastaveno = true;
        }
        // Setting a value it holds marks the record changed, as every column set did.
        if (!nastaveno && vynechany >= 0) t.field(vynechany).setValue(v[size_t(vynechany)]);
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


Currency castka(const QVariant& v) { return CastkaZBufferu(v); }

// The column of a line's unit price: a recapitulation line of a received
// invoice keeps it as CENA and has no PCENA.
QLatin1String sloupecCeny(const MemTable& tRadku)
{
    return !tRadku.hasField(QLatin1String("PCENA")) && tRadku.hasField(QLatin1String("CENA")) ? QLatin1String("CENA")
                                                                                              : QLatin1String("PCENA");
}


// Typed values into the row, each unless the row's value as read (in
// `puvodni`) says the same: an empty column the model read as zero stays
// empty. Read from a row of the table's own names, that value is the one at
// the column's index; otherwise it is looked up by name.
class ZapisZmen {
public:
    // `zRadku`: `puvodni` was read from a row of the table's names (zRadkuTabulky).
    // `prevod`: `puvodni` was read from a row of other names, which go by it.
    ZapisZmen(MemTable& t, const SloupceDokladu& puvodni, bool zRadku, const Prevod* prevod = nullptr)
        : t_(t), o_(puvodni), zRadku_(zRadku), prevod_(prevod)
    {
    }
    // Each of a column named, or of a column found already (`i`, -1: none).
    template <class V>
    void operator()(const char* pole, const V& v) const
    {
        zapis(t_.fieldIndex(QLatin1String(pole)), pole, v);
    }
    template <class V>
    void operator()(int i, const char* pole, const V& v) const
    {
        zapis(i, pole, v);
    }

private:
    void zapis(int i, const char* pole, const QString& v) const
    {
        const QVariant* p = najdi(i, pole);
        if (i >= 0 && !(p && p->toString() == v)) t_.field(i).setValue(v);
    }
    void zapis(int i, const char* pole, int v) const
    {
        const QVariant* p = najdi(i, pole);
        if (i >= 0 && !(p && p->toInt() == v)) t_.field(i).setValue(v);
    }
    void zapis(int i, const char* pole, Currency v) const
    {
        const QVariant* p = najdi(i, pole);
        if (i >= 0 && !(p && castka(*p) == v)) t_.field(i).setValue(QVariant::fromValue(v));
    }
    // The value read for the table's column `i` named `pole` (null: none).
    const QVariant* najdi(int i, const char* pole) const
    {
        if (i < 0) return nullptr;
        if (zRadku_) return &(*o_.hodnotyRadku())[size_t(i)];
        if (prevod_) {
            const int k = prevod_->hodnotaSloupce[size_t(i)];
            return k >= 0 ? &(*o_.hodnotyRadku())[size_t(k)] : nullptr;
        }
        const auto it = o_.constFind(QString(QLatin1String(pole)));
        return it != o_.cend() ? &*it : nullptr;
    }
    MemTable& t_;
    const SloupceDokladu& o_;
    const bool zRadku_;
    const Prevod* prevod_;
};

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

// A head's currency, rate and VAT rates, `hodnota` giving the value of a column (-1: none).
template <class Hodnota>
HlavaDokladu kurzASazby(const SloupceHlavy& c, const Hodnota& hodnota)
{
    HlavaDokladu h;
    h.mena = hodnota(c.mena).toString();
    h.kurz = castka(hodnota(c.kurz));
    h.koefKurzu = castka(hodnota(c.koefKurzu));
    h.sazby = {castka(hodnota(c.dph1)), castka(hodnota(c.dph2)), castka(hodnota(c.dph3))};
    return h;
}

HlavaDokladu hlavaZ(const MemTable& t, const SloupceHlavy& c, bool sSoucty = true)
{
    // The row's values are taken once; the typed ones are read from them.
    std::vector<QVariant> v = t.rowValues(-1);
    const QVariant prazdna;
    const auto hodnota = [&v, &prazdna](int i) -> const QVariant& { return i < 0 ? prazdna : v[size_t(i)]; };
    HlavaDokladu h = kurzASazby(c, hodnota);
    if (sSoucty) {
        h.vyvozTyp = hodnota(c.vyvozTyp).toString();
        h.kcCelc = castka(hodnota(c.kcCelc));
        for (size_t k = 0; k < std::size(kSoucty); ++k) h.soucty.*kSoucty[k].clen = castka(hodnota(c.soucty[k]));
    }
    h.ostatni = SloupceDokladu(c.jmena, std::move(v));
    return h;
}

template <class S>
const S& sloupceZ(const MemTable& t, std::optional<S>& c)
{
    // The table gives the very same list of names until its fields change.
    JmenaTabulky jmena = t.sharedFieldsByUpperName();
    if (!c || c->jmena != jmena) c.emplace(t, std::move(jmena));
    return *c;
}

// The typed values of a line, `c` giving the value of a column (-1: none).
template <class Hodnota>
void typovane(RadekDokladu& r, const SloupceRadku& s, const Hodnota& c)
{
    r.radek = c(s.radek).toInt();
    r.cislo = c(s.cislo).toString();
    r.popis = c(s.popis).toString();
    r.mj = c(s.mj).toString();
    r.typDPH = c(s.typDPH).toString();
    r.druh = c(s.druh).toString();
    r.poznamka2 = c(s.poznamka2).toString();
    r.mnoz = castka(c(s.mnoz));
    r.pcena = castka(c(s.cena));
    r.pcenad = castka(c(s.pcenad));
    r.kcbd = castka(c(s.kcbd));
    r.kcdph = castka(c(s.kcdph));
    r.sazbaDPH = castka(c(s.sazbaDPH));
    r.vypKoef = c(s.vypKoef).toInt();
}

RadekDokladu radekZ(const MemTable& t, int radek, const SloupceRadku& s, bool sOstatnimi = true)
{
    RadekDokladu r;
    if (sOstatnimi) {
        // The row's values are taken once; the typed ones are read from them.
        std::vector<QVariant> hodnoty = t.rowValues(radek);
        const QVariant prazdna;
        typovane(r, s, [&hodnoty, &prazdna](int i) -> const QVariant& { return i < 0 ? prazdna : hodnoty[size_t(i)]; });
        r.ostatni = SloupceDokladu(s.jmena, std::move(hodnoty));
        return r;
    }
    typovane(r, s, [&t, radek](int i) -> QVariant {
        if (i < 0) return {};
        return radek < 0 ? t.field(i).AsVariant() : t.valueAt(radek, i);
    });
    return r;
}

} // namespace

Currency CastkaZBufferu(const QVariant& v)
{
    // An amount, as a buffer mostly holds it, first.
    if (const std::optional<Currency> c = castkaPole(v)) return *c;
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QString) return Currency::parse(v.toString()).value_or(Currency());
    return Currency::fromDouble(v.toDouble());
}

QString SloupecCenyRadku(const MemTable& tRadku) { return sloupecCeny(tRadku); }

SouctyHlavy CtiSoucty(const MemTable& tHlavy) { return souctyZ(aktualni(tHlavy)); }

// Whether the head's row holds these totals already, each as an amount: a
// line posted that changed no total (most of them change a few) leaves the
// head unedited, as writing the same values again would.
bool MaSoucty(const MemTable& tHlavy, const SouctyHlavy& s)
{
    return MaSoucty(tHlavy, s, SloupceHlavy(tHlavy));
}

bool MaSoucty(const MemTable& tHlavy, const SouctyHlavy& s, const SloupceHlavy& c)
{
    // A head being inserted counts the values written as its change.
    if (!tHlavy.isActive() || tHlavy.IsEmpty() || tHlavy.state() == MemTable::State::Insert) return false;
    for (size_t k = 0; k < std::size(kSoucty); ++k) {
        const int i = c.soucty[k];
        if (i >= 0 && !poleDrziCastku(tHlavy, i, s.*kSoucty[k].clen)) return false;
    }
    return true;
}

void ZapisSoucty(MemTable& tHlavy, const SouctyHlavy& s)
{
    ZapisSoucty(tHlavy, s, SloupceHlavy(tHlavy));
}

void ZapisSoucty(MemTable& tHlavy, const SouctyHlavy& s, const SloupceHlavy& c)
{
    if (MaSoucty(tHlavy, s, c)) return;
    // The head's row is told once, with every total in it.
    const MemTable::HeldRowNotices drzeno(tHlavy);
    UpravaHlavy uprava(tHlavy);
    // A head being inserted takes every total (each counts as its change);
    // an edited one only those that differ, the others hold them already (a
// column with handlers of its own hears of every value, as before).
    const bool vklada = tHlavy.state() == MemTable::State::Insert;
    for (size_t k = 0; k < std::size(kSoucty); ++k) {
        const PoleSouctu& p = kSoucty[k];
        const int i = c.soucty[k];
        if (i < 0) continue;
        const MemField f = tHlavy.field(i);
        const MemFieldDef& d = f.def();
        if (!vklada && !d.OnValidate && !d.OnChange && poleDrziCastku(tHlavy, i, s.*p.clen)) continue;
        f.setValue(QVariant::fromValue(s.*p.clen));
    }
}

SloupceHlavy::SloupceHlavy(const MemTable& t, std::shared_ptr<const SloupceDokladu::Jmena> j)
    : jmena(std::move(j)), mena(t.fieldIndex(QLatin1String("MENA"))), kurz(t.fieldIndex(QLatin1String("KURZ"))),
      koefKurzu(t.fieldIndex(QLatin1String("KOEFKURZU"))), dph1(t.fieldIndex(QLatin1String("DPH1"))),
      dph2(t.fieldIndex(QLatin1String("DPH2"))), dph3(t.fieldIndex(QLatin1String("DPH3"))),
      vyvozTyp(t.fieldIndex(QLatin1String("VYVOZ_TYP"))), kcCelc(t.fieldIndex(QLatin1String("KCCELC")))
{
    for (size_t k = 0; k < std::size(kSoucty); ++k) soucty[k] = t.fieldIndex(QLatin1String(kSoucty[k].jmeno));
}

SloupceRadku::SloupceRadku(const MemTable& t, std::shared_ptr<const SloupceDokladu::Jmena> j)
    : jmena(std::move(j)), radek(t.fieldIndex(QLatin1String("RADEK"))), cislo(t.fieldIndex(QLatin1String("CISLO"))),
      popis(t.fieldIndex(QLatin1String("POPIS"))), mj(t.fieldIndex(QLatin1String("MJ"))),
      typDPH(t.fieldIndex(QLatin1String("TYPDPH"))), druh(t.fieldIndex(QLatin1String("DRUH"))),
      poznamka2(t.fieldIndex(QLatin1String("POZNAMKA2"))), mnoz(t.fieldIndex(QLatin1String("MNOZ"))),
      cena(t.fieldIndex(sloupecCeny(t))), pcenad(t.fieldIndex(QLatin1String("PCENAD"))),
      kcbd(t.fieldIndex(QLatin1String("KCBD"))), kcdph(t.fieldIndex(QLatin1String("KCDPH"))),
      sazbaDPH(t.fieldIndex(QLatin1String("SAZBADPH"))), vypKoef(t.fieldIndex(QLatin1String("VYPKOEF"))),
      jmenoCeny(sloupecCeny(t).data())
{
}

SloupceHlavy::SloupceHlavy(const MemTable& t) : SloupceHlavy(t, t.sharedFieldsByUpperName()) {}

SloupceRadku::SloupceRadku(const MemTable& t) : SloupceRadku(t, t.sharedFieldsByUpperName()) {}

const SloupceHlavy& SloupceZ(const MemTable& tHlavy, std::optional<SloupceHlavy>& c) { return sloupceZ(tHlavy, c); }
const SloupceRadku& SloupceZ(const MemTable& tRadku, std::optional<SloupceRadku>& c) { return sloupceZ(tRadku, c); }

HlavaDokladu HlavaZBufferu(const MemTable& tHlavy)
{
    return hlavaZ(tHlavy, SloupceHlavy(tHlavy));
}

HlavaDokladu VlastniHlavaZBufferu(const MemTable& tHlavy)
{
    return hlavaZ(tHlavy, SloupceHlavy(tHlavy), false);
}

HlavaDokladu KurzASazbyZBufferu(const MemTable& tHlavy, const SloupceHlavy& c)
{
    return kurzASazby(c, [&tHlavy](int i) { return i < 0 ? QVariant() : tHlavy.field(i).AsVariant(); });
}

HlavaDokladu HlavaZBufferu(const MemTable& tHlavy, const SloupceHlavy& c) { return hlavaZ(tHlavy, c); }

HlavaDokladu VlastniHlavaZBufferu(const MemTable& tHlavy, const SloupceHlavy& c) { return hlavaZ(tHlavy, c, false); }

void HlavaDoBufferu(const HlavaDokladu& h, MemTable& tHlavy)
{
    // The head's row is told once, with every column in it.
    const MemTable::HeldRowNotices drzeno(tHlavy);
    UpravaHlavy uprava(tHlavy);
    const JmenaTabulky jmena = tHlavy.sharedFieldsByUpperName();
    const bool zRadku = zRadkuTabulky(h.ostatni, jmena);
    zapisVsechna(h.ostatni, tHlavy, jmena, zRadku);
    const ZapisZmen zapis(tHlavy, h.ostatni, zRadku);
    zapis("MENA", h.mena);
    zapis("KURZ", h.kurz);
    zapis("KOEFKURZU", h.koefKurzu);
    zapis("DPH1", h.sazby.dph1);
    zapis("DPH2", h.sazby.dph2);
    zapis("DPH3", h.sazby.dph3);
    zapis("VYVOZ_TYP", h.vyvozTyp);
    zapis("KCCELC", h.kcCelc);
    for (const PoleSouctu& p : kSoucty) zapis(p.jmeno, h.soucty.*p.clen);
}

RadekDokladu RadekZBufferu(const MemTable& tRadku)
{
    return radekZ(tRadku, -1, SloupceRadku(tRadku));
}

RadekDokladu RadekZBufferu(const MemTable& tRadku, const SloupceRadku& c) { return radekZ(tRadku, -1, c); }

RadekDokladu RadekZBufferu(const MemTable& tRadku, int r, bool sOstatnimi)
{
    return radekZ(tRadku, r, SloupceRadku(tRadku), sOstatnimi);
}

std::vector<RadekDokladu> RadkyZBufferu(const MemTable& tRadku, bool sOstatnimi)
{
    return RadkyZBufferu(tRadku, sOstatnimi, SloupceRadku(tRadku));
}

std::vector<RadekDokladu> RadkyZBufferu(const MemTable& tRadku, bool sOstatnimi, const SloupceRadku& c)
{
    std::vector<RadekDokladu> radky;
    const int n = tRadku.isActive() ? tRadku.RecordCount() : 0;
    radky.reserve(size_t(n));
    for (int r = 0; r < n; ++r) radky.push_back(radekZ(tRadku, r, c, sOstatnimi));
    return radky;
}

namespace {

// A line into the buffer's row, `zRadku` telling whether its columns were
// read from a row of the buffer's names.
// `jenZmeny`: the columns that hold their values already are not set again (zapisVsechna).
// `prevod`: the line's columns go by it (read from a buffer of other names).
void radekDo(const RadekDokladu& r, MemTable& tRadku, const SloupceRadku& s, bool zRadku, bool jenZmeny,
             const Prevod* prevod = nullptr)
{
    // The line's row is told once, with every column in it.
    const MemTable::HeldRowNotices drzeno(tRadku);
    zapisVsechna(r.ostatni, tRadku, s.jmena, zRadku, jenZmeny, prevod);
    const ZapisZmen zapis(tRadku, r.ostatni, zRadku, prevod);
    zapis(s.radek, "RADEK", r.radek);
    zapis(s.cislo, "CISLO", r.cislo);
    zapis(s.popis, "POPIS", r.popis);
    zapis(s.mj, "MJ", r.mj);
    zapis(s.typDPH, "TYPDPH", r.typDPH);
    zapis(s.druh, "DRUH", r.druh);
    zapis(s.poznamka2, "POZNAMKA2", r.poznamka2);
    zapis(s.mnoz, "MNOZ", r.mnoz);
    zapis(s.cena, s.jmenoCeny, r.pcena);
    zapis(s.pcenad, "PCENAD", r.pcenad);
    zapis(s.kcbd, "KCBD", r.kcbd);
    zapis(s.kcdph, "KCDPH", r.kcdph);
    zapis(s.sazbaDPH, "SAZBADPH", r.sazbaDPH);
    zapis(s.vypKoef, "VYPKOEF", r.vypKoef);
}

} // namespace

void RadekDoBufferu(const RadekDokladu& r, MemTable& tRadku)
{
    RadekDoBufferu(r, tRadku, SloupceRadku(tRadku));
}

void RadekDoBufferu(const RadekDokladu& r, MemTable& tRadku, const SloupceRadku& c)
{
    radekDo(r, tRadku, c, zRadkuTabulky(r.ostatni, c.jmena), true);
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
    // The lines of one buffer share its names: they are compared with the buffer's once.
    const SloupceRadku sloupce(tRadku);
    const SloupceDokladu::Jmena* porovnana = nullptr;
    bool zRadku = false;
    // Lines read from a buffer of other names (the window's into the
    // writer's): where their columns go is found once for all of them.
    std::optional<Prevod> prevod;
    for (const RadekDokladu& r : radky) {
        if (!r.ostatni.jmenaRadku() || r.ostatni.jmenaRadku() != porovnana) {
            porovnana = r.ostatni.jmenaRadku();
            zRadku = zRadkuTabulky(r.ostatni, sloupce.jmena);
            if (!zRadku && porovnana && (!prevod || prevod->zdroj != porovnana))
                prevod.emplace(*porovnana, sloupce.jmena, tRadku);
        }
        tRadku.Append();
        radekDo(r, tRadku, sloupce, zRadku, false, !zRadku && prevod && prevod->plati(r.ostatni) ? &*prevod : nullptr);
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

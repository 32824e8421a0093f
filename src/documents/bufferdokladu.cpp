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

using JmenaTabulky = std::shared_ptr<const SloupceDokladu::Jmena>;

// Whether `o` was read from a row of a buffer with the table's names.
bool zRadkuTabulky(const SloupceDokladu& o, const JmenaTabulky& jmena)
{
    return o.jmenaRadku() && stejnaJmena(o.jmenaRadku(), jmena.get());
}

// Every column of `o` into the table's row (in Edit or Insert) under its
// name, in the order of the names; columns the table lacks are left out.
// Columns read from a buffer with the table's names (`jmena`, `zRadku`) are
// set by their index; the names added beside them are none of the table's.
void zapisVsechna(const SloupceDokladu& o, MemTable& t, const JmenaTabulky& jmena, bool zRadku)
{
    if (zRadku) {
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

Cteni radkem(const MemTable& t, int r) { return {t, r}; }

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
    ZapisZmen(MemTable& t, const SloupceDokladu& puvodni, bool zRadku) : t_(t), o_(puvodni), zRadku_(zRadku) {}
    void operator()(const char* pole, const QString& v) const
    {
        const auto [i, p] = najdi(pole);
        if (i >= 0 && !(p && p->toString() == v)) t_.field(i).setValue(v);
    }
    void operator()(const char* pole, int v) const
    {
        const auto [i, p] = najdi(pole);
        if (i >= 0 && !(p && p->toInt() == v)) t_.field(i).setValue(v);
    }
    void operator()(const char* pole, Currency v) const
    {
        const auto [i, p] = najdi(pole);
        if (i >= 0 && !(p && castka(*p) == v)) t_.field(i).setValue(QVariant::fromValue(v));
    }

private:
    // The table's column (-1: none, nothing is written) and the value read for it (null: none).
    std::pair<int, const QVariant*> najdi(const char* pole) const
    {
        const QLatin1String jmeno(pole);
        const int i = t_.fieldIndex(jmeno);
        if (i < 0) return {-1, nullptr};
        if (zRadku_) return {i, &(*o_.hodnotyRadku())[size_t(i)]};
        const auto it = o_.constFind(QString(jmeno));
        return {i, it != o_.cend() ? &*it : nullptr};
    }
    MemTable& t_;
    const SloupceDokladu& o_;
    const bool zRadku_;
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

HlavaDokladu hlavaZ(const MemTable& t, bool sSoucty = true)
{
    const Cteni c = aktualni(t);
    HlavaDokladu h;
    h.mena = c(QLatin1String("MENA")).toString();
    h.kurz = castka(c(QLatin1String("KURZ")));
    h.koefKurzu = castka(c(QLatin1String("KOEFKURZU")));
    h.sazby = {castka(c(QLatin1String("DPH1"))), castka(c(QLatin1String("DPH2"))), castka(c(QLatin1String("DPH3")))};
    if (sSoucty) {
        h.vyvozTyp = c(QLatin1String("VYVOZ_TYP")).toString();
        h.kcCelc = castka(c(QLatin1String("KCCELC")));
        h.soucty = souctyZ(c);
    }
    h.ostatni = vsechnaPole(t, -1);
    return h;
}

// The columns of a line's typed values in a line buffer (-1 where it has
// none), found once for all the rows read.
struct SloupceRadku {
    int radek, cislo, popis, mj, typDPH, druh, poznamka2, mnoz, cena, pcenad, kcbd, kcdph, sazbaDPH, vypKoef;
    explicit SloupceRadku(const MemTable& t)
        : radek(t.fieldIndex(QLatin1String("RADEK"))), cislo(t.fieldIndex(QLatin1String("CISLO"))),
          popis(t.fieldIndex(QLatin1String("POPIS"))), mj(t.fieldIndex(QLatin1String("MJ"))),
          typDPH(t.fieldIndex(QLatin1String("TYPDPH"))), druh(t.fieldIndex(QLatin1String("DRUH"))),
          poznamka2(t.fieldIndex(QLatin1String("POZNAMKA2"))), mnoz(t.fieldIndex(QLatin1String("MNOZ"))),
          cena(t.fieldIndex(sloupecCeny(t))), pcenad(t.fieldIndex(QLatin1String("PCENAD"))),
          kcbd(t.fieldIndex(QLatin1String("KCBD"))), kcdph(t.fieldIndex(QLatin1String("KCDPH"))),
          sazbaDPH(t.fieldIndex(QLatin1String("SAZBADPH"))), vypKoef(t.fieldIndex(QLatin1String("VYPKOEF")))
    {
    }
};

RadekDokladu radekZ(const MemTable& t, int radek, const SloupceRadku& s, bool sOstatnimi = true)
{
    const auto c = [&t, radek](int i) -> QVariant {
        if (i < 0) return {};
        return radek < 0 ? t.field(i).AsVariant() : t.valueAt(radek, i);
    };
    RadekDokladu r;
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

QString SloupecCenyRadku(const MemTable& tRadku) { return sloupecCeny(tRadku); }

SouctyHlavy CtiSoucty(const MemTable& tHlavy) { return souctyZ(aktualni(tHlavy)); }

// Whether the head's row holds these totals already, each as an amount: a
// line posted that changed no total (most of them change a few) leaves the
// head unedited, as writing the same values again would.
bool MaSoucty(const MemTable& tHlavy, const SouctyHlavy& s)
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
    if (MaSoucty(tHlavy, s)) return;
    // The head's row is told once, with every total in it.
    const MemTable::HeldRowNotices drzeno(tHlavy);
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

HlavaDokladu VlastniHlavaZBufferu(const MemTable& tHlavy) { return hlavaZ(tHlavy, false); }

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

RadekDokladu RadekZBufferu(const MemTable& tRadku) { return radekZ(tRadku, -1, SloupceRadku(tRadku)); }

RadekDokladu RadekZBufferu(const MemTable& tRadku, int r, bool sOstatnimi)
{
    return radekZ(tRadku, r, SloupceRadku(tRadku), sOstatnimi);
}

std::vector<RadekDokladu> RadkyZBufferu(const MemTable& tRadku, bool sOstatnimi)
{
    std::vector<RadekDokladu> radky;
    const int n = tRadku.isActive() ? tRadku.RecordCount() : 0;
    const SloupceRadku sloupce(tRadku);
    radky.reserve(size_t(n));
    for (int r = 0; r < n; ++r) radky.push_back(radekZ(tRadku, r, sloupce, sOstatnimi));
    return radky;
}

namespace {

// A line into the buffer's row, `zRadku` telling whether its columns were
// read from a row of the buffer's names.
void radekDo(const RadekDokladu& r, MemTable& tRadku, const JmenaTabulky& jmena, bool zRadku)
{
    // The line's row is told once, with every column in it.
    const MemTable::HeldRowNotices drzeno(tRadku);
    zapisVsechna(r.ostatni, tRadku, jmena, zRadku);
    const ZapisZmen zapis(tRadku, r.ostatni, zRadku);
    zapis("RADEK", r.radek);
    zapis("CISLO", r.cislo);
    zapis("POPIS", r.popis);
    zapis("MJ", r.mj);
    zapis("TYPDPH", r.typDPH);
    zapis("DRUH", r.druh);
    zapis("POZNAMKA2", r.poznamka2);
    zapis("MNOZ", r.mnoz);
    zapis(sloupecCeny(tRadku).data(), r.pcena);
    zapis("PCENAD", r.pcenad);
    zapis("KCBD", r.kcbd);
    zapis("KCDPH", r.kcdph);
    zapis("SAZBADPH", r.sazbaDPH);
    zapis("VYPKOEF", r.vypKoef);
}

} // namespace

void RadekDoBufferu(const RadekDokladu& r, MemTable& tRadku)
{
    const JmenaTabulky jmena = tRadku.sharedFieldsByUpperName();
    radekDo(r, tRadku, jmena, zRadkuTabulky(r.ostatni, jmena));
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
    const JmenaTabulky jmena = tRadku.sharedFieldsByUpperName();
    const SloupceDokladu::Jmena* porovnana = nullptr;
    bool zRadku = false;
    for (const RadekDokladu& r : radky) {
        if (!r.ostatni.jmenaRadku() || r.ostatni.jmenaRadku() != porovnana) {
            porovnana = r.ostatni.jmenaRadku();
            zRadku = zRadkuTabulky(r.ostatni, jmena);
        }
        tRadku.Append();
        radekDo(r, tRadku, jmena, zRadku);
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

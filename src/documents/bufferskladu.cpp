/*
 * Moves a stock document between the rows of its two edit buffers and the typed structs. Reading
 * starts at ModelSkladuZBufferu, which builds one head from the current row of S091 and one line
 * from each row of S092, then hands both to the model's Nacti. Columns outside the two name lists
 * go along in `ostatni`. Writing goes column by column and skips those the buffer lacks. Only
 * SouctySkladuDoBufferu puts its row into edit; the other writers rely on the caller for that, and
 * none of them posts the row.
 */
#include "documents/bufferskladu.h"
#include "documents/bufferdokladu.h"
#include "platform/memtable/memtable.h"

namespace doklad {

namespace {

// A missing column is passed over without a sign to the caller, so one list of writes serves
// buffers with different fields.
void zapisBS(MemTable& t, const char* pole, const QVariant& v)
{
    const QString jmeno = QLatin1String(pole);
    if (t.hasField(jmeno)) t.FieldByName(jmeno).setValue(v);
}
void zapisKcBS(MemTable& t, const char* pole, Currency c) { zapisBS(t, pole, QVariant::fromValue(c)); }

// The columns of a line the model types.
const char* const kRadekBS[] = {"RADEK", "CISLO", "NAZEV", "POPIS", "MJ", "TYPDPH", "TYPD", "DRUH", "MNOZ",
                              "CENA", "PCENA", "PCENAD", "PORIZNAK", "SAZBADPH"};
// The head's columns the model types.
const char* const kHlavaBS[] = {"MENA", "KURZ", "KODOZ", "FORMAUHR", "KCCELC", "KCND", "KCBD1", "KCBD2", "KCBD3",
                              "KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCDPH1", "KCDPH2", "KCDPH3", "FAKTCELK"};

// Decides what stays out of `ostatni`. A line column that is typed but absent from its list would
// travel twice, and RadekSkladuDoBufferu, which writes `ostatni` last, would put the old value
// over the changed typed one.
bool typovanyBS(const QString& jmeno, const char* const* seznam, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (jmeno == QLatin1String(seznam[i])) return true;
    return false;
}

} // namespace

SouctyHlavy SouctySkladuZBufferu(const MemTable& S091)
{
    // The head's bands as the invoice's buffers read them; the derived totals
    // follow from them (the stock head keeps them under other names).
    SouctyHlavy s = CtiSoucty(S091);
    SectiHlavicku(s);
    return s;
}

// An inactive or empty buffer gives a default head. A missing column reads as a null variant and
// ends as an empty text or 0, the same as an empty one.
HlavaSkladu HlavaSkladuZBufferu(const MemTable& S091)
{
    HlavaSkladu h;
    if (!S091.isActive() || S091.IsEmpty()) return h;
    const auto v = [&S091](const char* n) {
        const QString j = QLatin1String(n);
        return S091.hasField(j) ? S091.FieldByName(j).AsVariant() : QVariant();
    };
    h.mena = v("MENA").toString().trimmed();
    const Currency kurz = CastkaZBufferu(v("KURZ"));
    // A rate that is missing, empty or 0 becomes 1, so the head read here never carries a zero
    // rate.
    h.kurz = kurz.isZero() ? Currency::fromInt(1) : kurz;
    h.kodOZ = v("KODOZ").toString().trimmed().toInt();
    h.formaUhr = v("FORMAUHR").toString().trimmed();
    h.kcCelC = CastkaZBufferu(v("KCCELC"));
    h.soucty = SouctySkladuZBufferu(S091);
    // KC_CEL1 to KC_ZAOK are not in kHlavaBS: where the buffer has them they land in `ostatni` as
    // stored, while h.soucty has its derived totals computed from the bands.
    for (int i = 0; i < S091.fieldCount(); ++i) {
        const QString jmeno = S091.fieldDef(i).name;
        if (!typovanyBS(jmeno, kHlavaBS, std::size(kHlavaBS))) h.ostatni.insert(jmeno, S091.FieldByName(jmeno).AsVariant());
    }
    return h;
}

// `r` is not checked here and has to lie between 0 and RecordCount() - 1, as the loop in
// RadkySkladuZBufferu keeps it.
RadekSkladu RadekSkladuZBufferu(const MemTable& S092, int r)
{
    RadekSkladu x;
    const auto v = [&S092, r](const char* n) {
        const int i = S092.fieldIndex(QLatin1String(n));
        return i >= 0 ? S092.valueAt(r, i) : QVariant();
    };
    x.radek = v("RADEK").toInt();
    x.cislo = v("CISLO").toString();
    x.nazev = v("NAZEV").toString();
    x.popis = v("POPIS").toString();
    x.mj = v("MJ").toString();
    // These two codes lose their padding spaces; the other texts of the line keep theirs.
    x.typDPH = v("TYPDPH").toString().trimmed();
    x.typD = v("TYPD").toString().trimmed();
    x.druh = v("DRUH").toString();
    x.mnoz = CastkaZBufferu(v("MNOZ"));
    x.cena = CastkaZBufferu(v("CENA"));
    x.pcena = CastkaZBufferu(v("PCENA"));
    x.pcenad = CastkaZBufferu(v("PCENAD"));
    x.porizNak = CastkaZBufferu(v("PORIZNAK"));
    x.sazbaDPH = CastkaZBufferu(v("SAZBADPH"));
    for (int i = 0; i < S092.fieldCount(); ++i) {
        const QString jmeno = S092.fieldDef(i).name;
        if (!typovanyBS(jmeno, kRadekBS, std::size(kRadekBS))) x.ostatni.insert(jmeno, S092.valueAt(r, i));
    }
    return x;
}

std::vector<RadekSkladu> RadkySkladuZBufferu(const MemTable& S092)
{
    std::vector<RadekSkladu> radky;
    if (!S092.isActive()) return radky;
    const int n = S092.RecordCount();
    radky.reserve(size_t(n));
    for (int r = 0; r < n; ++r) radky.push_back(RadekSkladuZBufferu(S092, r));
    return radky;
}

void SouctySkladuDoBufferu(const SouctySkladu& s, MemTable& S091)
{
    if (!S091.isActive() || S091.IsEmpty()) return;
    // A row already in Edit or Insert goes on as it is. The row stays in edit afterwards, so
    // storing it is left to the caller.
    if (S091.state() == MemTable::State::Browse) S091.Edit();
    const SouctyHlavy& h = s.hlava;
    zapisKcBS(S091, "KCND", h.kcnd);
    zapisKcBS(S091, "KCBD10", h.kcbd10);
    zapisKcBS(S091, "KCBD11", h.kcbd11);
    zapisKcBS(S091, "KCBD12", h.kcbd12);
    zapisKcBS(S091, "KCBD13", h.kcbd13);
    zapisKcBS(S091, "KCBD14", h.kcbd14);
    zapisKcBS(S091, "KCBD1", h.kcbd1);
    zapisKcBS(S091, "KCBD2", h.kcbd2);
    zapisKcBS(S091, "KCBD3", h.kcbd3);
    zapisKcBS(S091, "KCDPH1", h.kcdph1);
    zapisKcBS(S091, "KCDPH2", h.kcdph2);
    zapisKcBS(S091, "KCDPH3", h.kcdph3);
    zapisKcBS(S091, "FAKTCELK", h.faktCelk);
    zapisKcBS(S091, "KCCELC", s.kcCelC);
    // Needs the row in edit, which the step above has seen to; a caller that uses it directly has
    // to do so itself.
    SouctyFakturySkladuDoBufferu(h, S091);
}

void SouctyFakturySkladuDoBufferu(const SouctyHlavy& h, MemTable& S091)
{
    zapisKcBS(S091, "KC_CEL1", h.kccel1);
    zapisKcBS(S091, "KC_CEL2", h.kccel2);
    zapisKcBS(S091, "KC_CEL3", h.kccel3);
    zapisKcBS(S091, "KC_BD", h.kcbd);
    zapisKcBS(S091, "KC_DPH", h.kcdph);
    zapisKcBS(S091, "KC_DCEL", h.kcdcel);
    zapisKcBS(S091, "KC_OSVOB", h.kcosvob);
    zapisKcBS(S091, "KC_BDCEL", h.kcbdcel);
    zapisKcBS(S091, "KC_CEL", h.kccel);
    zapisKcBS(S091, "KC_ZAOK", h.kczaok);
}

void RadekSkladuDoBufferu(const RadekSkladu& r, MemTable& S092)
{
    zapisBS(S092, "RADEK", r.radek);
    zapisBS(S092, "CISLO", r.cislo);
    zapisBS(S092, "NAZEV", r.nazev);
    zapisBS(S092, "POPIS", r.popis);
    zapisBS(S092, "MJ", r.mj);
    zapisBS(S092, "TYPDPH", r.typDPH);
    zapisBS(S092, "TYPD", r.typD);
    zapisBS(S092, "DRUH", r.druh);
    zapisKcBS(S092, "MNOZ", r.mnoz);
    zapisKcBS(S092, "CENA", r.cena);
    zapisKcBS(S092, "PCENA", r.pcena);
    zapisKcBS(S092, "PCENAD", r.pcenad);
    zapisKcBS(S092, "PORIZNAK", r.porizNak);
    zapisKcBS(S092, "SAZBADPH", r.sazbaDPH);
    // The untyped columns may come from a buffer with other fields, so each is looked up before it
    // is set.
    for (auto it = r.ostatni.cbegin(); it != r.ostatni.cend(); ++it)
        if (S092.hasField(it.key())) S092.FieldByName(it.key()).setValue(it.value());
}

// Inactive buffers arrive as a default head and no lines; whether that is accepted is for Nacti to
// decide.
bool ModelSkladuZBufferu(TDokladSkladu& d, const MemTable& S091, const MemTable& S092, QString& zprava)
{
    return d.Nacti(HlavaSkladuZBufferu(S091), RadkySkladuZBufferu(S092), zprava);
}

} // namespace doklad

/*
 * Copies the invoice head and lines between the two memory tables and the document model. Reading
 * goes through a function that maps a column name to a value, so one builder serves both the
 * current row and a row given by number. The model keeps the raw values of all columns beside its
 * typed fields. Writing puts the raw values back first and then the typed fields that differ from
 * them, so columns that were empty and not changed stay empty.
 */
#include "accounting/faktury/modelfaktury.h"
#include <functional>
#include "accounting/faktury/radkyfaktury.h"
#include "platform/memtable/memtable.h"

namespace fv {

namespace {

using doklad::HlavaDokladu;
using doklad::RadekDokladu;
using doklad::SouctyHlavy;

// The band and total columns of the head and where they live in the totals.
struct PoleSouctu {
    const char* jmeno;
    Currency SouctyHlavy::*clen;
};
// Reading, writing and comparing the totals all loop over this table, so a new total column needs
// just one more entry here.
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

// Holds a reference to the table, so the returned function must not outlive it. A missing column
// reads as an invalid value, which the builders turn into zero or empty text.
Cteni aktualni(const MemTable& t)
{
    return [&t](const QString& jmeno) {
        return t.hasField(jmeno) ? t.FieldByName(jmeno).AsVariant() : QVariant();
    };
}

// Passes the row number straight to the table instead of moving to that row, so a reader can walk
// the lines with the table const. Rows count from 0 here.
Cteni radkem(const MemTable& t, int r)
{
    return [&t, r](const QString& jmeno) {
        const int i = t.fieldIndex(jmeno);
        return i >= 0 ? t.valueAt(r, i) : QVariant();
    };
}

// Missing, null and unparsable values become zero. A Currency is returned as it is, and text is
// parsed directly, so neither takes the detour through a double.
Currency castka(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>();
    if (v.typeId() == QMetaType::QString) return Currency::parse(v.toString()).value_or(Currency());
    return Currency::fromDouble(v.toDouble());
}

// Skips a column the table does not have, so tables with fewer columns can share the same code.
// The caller must have the row open for editing.
void zapis(MemTable& t, const char* pole, const QVariant& v)
{
    const QString jmeno = QLatin1String(pole);
    if (t.hasField(jmeno)) t.FieldByName(jmeno).setValue(v);
}
void zapisKc(MemTable& t, const char* pole, Currency c) { zapis(t, pole, QVariant::fromValue(c)); }

// A typed value into the row unless the row's value as read (in `puvodni`)
// says the same: an empty column the model read as zero stays empty.
void zapisZmenu(MemTable& t, const char* pole, const QString& v, const QVariantMap& puvodni)
{
    // The builders store the keys in upper case, so the column names passed here must be upper
    // case too; otherwise the original is not found and the value is written each time.
    const auto it = puvodni.constFind(QLatin1String(pole));
    if (it != puvodni.cend() && it->toString() == v) return;
    zapis(t, pole, v);
}
void zapisZmenu(MemTable& t, const char* pole, int v, const QVariantMap& puvodni)
{
    // An empty column converts to 0, so a model value of 0 leaves it empty, while 5 is written.
    const auto it = puvodni.constFind(QLatin1String(pole));
    if (it != puvodni.cend() && it->toInt() == v) return;
    zapis(t, pole, v);
}
void zapisZmenu(MemTable& t, const char* pole, Currency v, const QVariantMap& puvodni)
{
    // Compares as amounts, not as stored variants: an empty KURZ equals a model rate of 0 and
    // stays empty, while a rate of 25 differs and is written.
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
            // An empty table has no row to edit, so the head row is created here.
            if (t_.IsEmpty()) t_.Append();
            else t_.Edit();
            // Set only when this object opened the edit. A head the caller already had open stays
            // open, and the caller decides whether to post or cancel it.
            ulozit_ = true;
        }
    }
    ~UpravaHlavy()
    {
        // Runs at the end of the writing function, after its last column, so the guard has to be
        // declared before the first write.
        if (ulozit_) t_.Post();
    }
    // A copy would post the same head a second time.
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

HlavaDokladu hlavaZ(const Cteni& c, const QStringList& pole)
{
    HlavaDokladu h;
    h.mena = c(QStringLiteral("MENA")).toString();
    h.kurz = castka(c(QStringLiteral("KURZ")));
    h.koefKurzu = castka(c(QStringLiteral("KOEFKURZU")));
    h.sazby = {castka(c(QStringLiteral("DPH1"))), castka(c(QStringLiteral("DPH2"))), castka(c(QStringLiteral("DPH3")))};
    h.vyvozTyp = c(QStringLiteral("VYVOZ_TYP")).toString();
    h.kcCelc = castka(c(QStringLiteral("KCCELC")));
    h.soucty = souctyZ(c);
    // Takes every column, the typed ones too: these raw values are what the write compares the
    // typed fields with later.
    for (const QString& j : pole) h.ostatni.insert(j.toUpper(), c(j));
    return h;
}

RadekDokladu radekZ(const Cteni& c, const QStringList& pole)
{
    RadekDokladu r;
    r.radek = c(QStringLiteral("RADEK")).toInt();
    r.cislo = c(QStringLiteral("CISLO")).toString();
    r.popis = c(QStringLiteral("POPIS")).toString();
    r.mj = c(QStringLiteral("MJ")).toString();
    r.typDPH = c(QStringLiteral("TYPDPH")).toString();
    r.druh = c(QStringLiteral("DRUH")).toString();
    r.poznamka2 = c(QStringLiteral("POZNAMKA2")).toString();
    r.mnoz = castka(c(QStringLiteral("MNOZ")));
    r.pcena = castka(c(QStringLiteral("PCENA")));
    r.pcenad = castka(c(QStringLiteral("PCENAD")));
    r.kcbd = castka(c(QStringLiteral("KCBD")));
    r.kcdph = castka(c(QStringLiteral("KCDPH")));
    r.sazbaDPH = castka(c(QStringLiteral("SAZBADPH")));
    r.vypKoef = c(QStringLiteral("VYPKOEF")).toInt();
    // As for the head, the untouched values of all columns go along with the typed ones.
    for (const QString& j : pole) r.ostatni.insert(j.toUpper(), c(j));
    return r;
}

} // namespace

SouctyHlavy CtiSoucty(const MemTable& u223) { return souctyZ(aktualni(u223)); }

// Writes every total unconditionally, so an empty column becomes 0 here, unlike in the write of
// the whole head.
void ZapisSoucty(MemTable& u223, const SouctyHlavy& s)
{
    UpravaHlavy uprava(u223);
    for (const PoleSouctu& p : kSoucty) zapisKc(u223, p.jmeno, s.*p.clen);
}

HlavaDokladu HlavaZBufferu(const MemTable& u223) { return hlavaZ(aktualni(u223), u223.fieldNames()); }

void HlavaDoBufferu(const HlavaDokladu& h, MemTable& u223)
{
    UpravaHlavy uprava(u223);
    // The raw values have to go first. With a raw KURZ of 24 and a model rate of 25, this loop
    // writes 24 and the typed write below replaces it with 25; in the opposite order the old rate
    // would win.
    for (auto it = h.ostatni.cbegin(); it != h.ostatni.cend(); ++it)
        if (u223.hasField(it.key())) u223.FieldByName(it.key()).setValue(it.value());
    const QVariantMap& o = h.ostatni;
    zapisZmenu(u223, "MENA", h.mena, o);
    zapisZmenu(u223, "KURZ", h.kurz, o);
    zapisZmenu(u223, "KOEFKURZU", h.koefKurzu, o);
    zapisZmenu(u223, "DPH1", h.sazby.dph1, o);
    zapisZmenu(u223, "DPH2", h.sazby.dph2, o);
    zapisZmenu(u223, "DPH3", h.sazby.dph3, o);
    zapisZmenu(u223, "VYVOZ_TYP", h.vyvozTyp, o);
    zapisZmenu(u223, "KCCELC", h.kcCelc, o);
    for (const PoleSouctu& p : kSoucty) zapisZmenu(u223, p.jmeno, h.soucty.*p.clen, o);
}

RadekDokladu RadekZBufferu(const MemTable& u224) { return radekZ(aktualni(u224), u224.fieldNames()); }

// Reads any line by its number from 0, whatever line the table stands on.
RadekDokladu RadekZBufferu(const MemTable& u224, int r) { return radekZ(radkem(u224, r), u224.fieldNames()); }

std::vector<RadekDokladu> RadkyZBufferu(const MemTable& u224)
{
    std::vector<RadekDokladu> radky;
    // An inactive table gives an empty list instead of an error.
    const int n = u224.isActive() ? u224.RecordCount() : 0;
    const QStringList pole = u224.fieldNames();
    radky.reserve(size_t(n));
    for (int r = 0; r < n; ++r) radky.push_back(radekZ(radkem(u224, r), pole));
    return radky;
}

// Neither opens nor posts the row: the caller appends or edits before the call and posts after it.
// The raw values come before the typed ones for the same reason as in the head.
void RadekDoBufferu(const RadekDokladu& r, MemTable& u224)
{
    for (auto it = r.ostatni.cbegin(); it != r.ostatni.cend(); ++it)
        if (u224.hasField(it.key())) u224.FieldByName(it.key()).setValue(it.value());
    const QVariantMap& o = r.ostatni;
    zapisZmenu(u224, "RADEK", r.radek, o);
    zapisZmenu(u224, "CISLO", r.cislo, o);
    zapisZmenu(u224, "POPIS", r.popis, o);
    zapisZmenu(u224, "MJ", r.mj, o);
    zapisZmenu(u224, "TYPDPH", r.typDPH, o);
    zapisZmenu(u224, "DRUH", r.druh, o);
    zapisZmenu(u224, "POZNAMKA2", r.poznamka2, o);
    zapisZmenu(u224, "MNOZ", r.mnoz, o);
    zapisZmenu(u224, "PCENA", r.pcena, o);
    zapisZmenu(u224, "PCENAD", r.pcenad, o);
    zapisZmenu(u224, "KCBD", r.kcbd, o);
    zapisZmenu(u224, "KCDPH", r.kcdph, o);
    zapisZmenu(u224, "SAZBADPH", r.sazbaDPH, o);
    zapisZmenu(u224, "VYPKOEF", r.vypKoef, o);
}

void RadkyDoBufferu(const std::vector<RadekDokladu>& radky, MemTable& u224)
{
    // The buffer's handlers (defaults of a new line, completion, the band
    // recomputation) belong to typing; the model's lines are complete already.
    const MemTable::Event vlozeni = u224.AfterInsert, novy = u224.OnNewRecord, pred = u224.BeforePost,
                          po = u224.AfterPost, smazani = u224.AfterDelete, posun = u224.AfterScroll,
                          uprava = u224.BeforeEdit;
    // The copies above are put back at the end, so a return added in between would leave the table
    // without its handlers.
    u224.AfterInsert = nullptr;
    u224.OnNewRecord = nullptr;
    u224.BeforePost = nullptr;
    u224.AfterPost = nullptr;
    u224.AfterDelete = nullptr;
    u224.AfterScroll = nullptr;
    u224.BeforeEdit = nullptr;
    // Record numbers count from 1, unlike the row index used for reading.
    const int pozice = u224.RecNo();
    u224.DisableControls();
    // An edit in progress is dropped, not posted, because the model's lines replace the whole
    // content. Whatever was typed and has not reached the model is lost.
    if (u224.state() != MemTable::State::Browse) u224.Cancel();
    u224.EmptyTable();
    for (const RadekDokladu& r : radky) {
        u224.Append();
        RadekDoBufferu(r, u224);
        u224.Post();
    }
    if (pozice > 0 && pozice <= u224.RecordCount()) u224.setRecNo(pozice);
    // Comes after the position is restored and before the handlers return.
    u224.EnableControls();
    u224.AfterInsert = vlozeni;
    u224.OnNewRecord = novy;
    u224.BeforePost = pred;
    u224.AfterPost = po;
    u224.AfterDelete = smazani;
    u224.AfterScroll = posun;
    u224.BeforeEdit = uprava;
}

void ModelZBufferu(doklad::TDoklad& d, const MemTable& u223, const MemTable& u224)
{
    d.Nacti(HlavaZBufferu(u223), RadkyZBufferu(u224), false);
}

// The lines table is emptied and filled again, while the head row is updated in place and stays in
// edit if the caller had it so.
void BufferyZModelu(const doklad::TDoklad& d, MemTable& u223, MemTable& u224)
{
    HlavaDoBufferu(d.hlava(), u223);
    RadkyDoBufferu(d.radky(), u224);
}

} // namespace fv

#pragma once
// A trade document's edit buffers (the head buffer and the line buffer a
// window keeps for its grids and controls) and the typed document model,
// each into the other: every document window shows and edits its buffers,
// the computations and the write work on the model. Columns the model does
// not type travel by name, so a buffer of any document keeps its own columns.
#include <memory>
#include <optional>
#include <vector>
#include "documents/doklad.h"

class MemTable;

namespace doklad {

// The columns of a head buffer the model types, found once for the fields the
// buffer has (-1 where it has none): a post reads and writes the same few
// columns of a head of a hundred, so they are not looked up by name each
// time. `jmena` is the buffer's list of names they were found for.
struct SloupceHlavy {
    static constexpr int kPocetSouctu = 23;   // the band and total columns (SouctyHlavy)
    std::shared_ptr<const SloupceDokladu::Jmena> jmena;
    int mena, kurz, koefKurzu, dph1, dph2, dph3, vyvozTyp, kcCelc;
    int soucty[kPocetSouctu];
    SloupceHlavy(const MemTable& t, std::shared_ptr<const SloupceDokladu::Jmena> jmena);
    // For the buffer's fields as they stand now.
    explicit SloupceHlavy(const MemTable& t);
};

// The columns of a line's typed values in a line buffer, the same way.
struct SloupceRadku {
    std::shared_ptr<const SloupceDokladu::Jmena> jmena;
    int radek, cislo, popis, mj, typDPH, druh, poznamka2, mnoz, cena, pcenad, kcbd, kcdph, sazbaDPH, vypKoef;
    const char* jmenoCeny;   // PCENA, or CENA in a received invoice's recapitulation
    SloupceRadku(const MemTable& t, std::shared_ptr<const SloupceDokladu::Jmena> jmena);
    // For the buffer's fields as they stand now.
    explicit SloupceRadku(const MemTable& t);
};

// The columns of the buffer as its fields stand now: those kept in `c` while
// the buffer has the fields they were found for, else found again into `c`
// (fields defined again, renamed, added or reordered).
const SloupceHlavy& SloupceZ(const MemTable& tHlavy, std::optional<SloupceHlavy>& c);
const SloupceRadku& SloupceZ(const MemTable& tRadku, std::optional<SloupceRadku>& c);

// An amount as a buffer holds it (an amount, a text or a number); 0 when empty.
Currency CastkaZBufferu(const QVariant& v);

// The bands and totals of the head's current row, and back (the band columns
// and the derived totals; the row is edited in place or edited and stored, a
// stored row that holds these totals already is left as it is).
SouctyHlavy CtiSoucty(const MemTable& tHlavy);
void ZapisSoucty(MemTable& tHlavy, const SouctyHlavy& s);
void ZapisSoucty(MemTable& tHlavy, const SouctyHlavy& s, const SloupceHlavy& c);
// Whether the head's stored or edited row holds these totals already, each as
// an amount (ZapisSoucty would change nothing); never so for a head being inserted.
bool MaSoucty(const MemTable& tHlavy, const SouctyHlavy& s);
bool MaSoucty(const MemTable& tHlavy, const SouctyHlavy& s, const SloupceHlavy& c);

// The head's current row as a typed head; every other column by name.
HlavaDokladu HlavaZBufferu(const MemTable& tHlavy);
// The head's own values as TDoklad::PrevezmiHlavu takes them (currency, rate,
// units, rates, every column by name): HlavaZBufferu without reading the
// typed bands, totals, regime code and CZK total, which the model keeps its own of.
HlavaDokladu VlastniHlavaZBufferu(const MemTable& tHlavy);
// Only the head's currency, rate, units and rates (TDoklad::PrevezmiKurzASazby):
// the other columns are not read.
HlavaDokladu KurzASazbyZBufferu(const MemTable& tHlavy, const SloupceHlavy& c);
// Both with the head's columns found already.
HlavaDokladu HlavaZBufferu(const MemTable& tHlavy, const SloupceHlavy& c);
HlavaDokladu VlastniHlavaZBufferu(const MemTable& tHlavy, const SloupceHlavy& c);
// The typed head into the head's current row (every column the buffer has).
void HlavaDoBufferu(const HlavaDokladu& h, MemTable& tHlavy);

// The column a line buffer keeps the unit price in (CENA in a received
// invoice's recapitulation, else PCENA).
QString SloupecCenyRadku(const MemTable& tRadku);

// The line buffer's current row, or row `r` (0-based) without moving its cursor;
// without `sOstatnimi` the columns the model does not type are left out (a
// comparison of the typed values only need not read them).
RadekDokladu RadekZBufferu(const MemTable& tRadku);
RadekDokladu RadekZBufferu(const MemTable& tRadku, int r, bool sOstatnimi = true);
// Every row of the line buffer (the columns found once for all of them).
std::vector<RadekDokladu> RadkyZBufferu(const MemTable& tRadku, bool sOstatnimi = true);
// The same with the line's columns found already.
RadekDokladu RadekZBufferu(const MemTable& tRadku, const SloupceRadku& c);
std::vector<RadekDokladu> RadkyZBufferu(const MemTable& tRadku, bool sOstatnimi, const SloupceRadku& c);
// A typed line into the line buffer's current row (in Edit or Insert). A
// column that holds its value already and has no handlers is not set again
// (setting it would change nothing but mark the row changed, which the write
// still does).
void RadekDoBufferu(const RadekDokladu& r, MemTable& tRadku);
void RadekDoBufferu(const RadekDokladu& r, MemTable& tRadku, const SloupceRadku& c);
// The lines of the buffer replaced by the model's, without its events.
void RadkyDoBufferu(const std::vector<RadekDokladu>& radky, MemTable& tRadku);

// The model loaded from the buffers as they stand (no recomputation: the
// head's bands are what the window shows).
void ModelZBufferu(TDoklad& d, const MemTable& tHlavy, const MemTable& tRadku);
// The buffers refreshed from the model (after a write completed them).
void BufferyZModelu(const TDoklad& d, MemTable& tHlavy, MemTable& tRadku);

} // namespace doklad

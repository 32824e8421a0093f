#pragma once
// Goods reservations: choosing a customer's reservation of an item (and
// invoicing its order at once), filling a customer's reservations into a new
// document, and carrying a reservation over to an item's linked items.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include "platform/currency.h"
#include "documents/ts003.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Transaction; }

namespace stock {

// Modal results: a reservation chosen to be sold; the lowest mode of a
// document window that takes a chosen reservation over itself.
inline constexpr int kRezervaceKProdeji = 28;
inline constexpr int kRezimDokladu = 21;

// The item whose reservations the reservation dialog shows.
struct PolozkaRezervace {
    int Sklad = 0;
    QString Cislo, Nazev, Popis, MJ;
};
// The reservation row current in the dialog when it closes, as its columns read.
struct RadekRezervace {
    QString Poznamka2, EVIDCIS, ID;
    Currency MnozRez;
};

// What the reservation dialog of an item ("Rezervace zboží") is given.
struct ZadaniRezervaceZbozi {
    TS003Rec S003;              // the partner record
    PolozkaRezervace polozka;
    QString nazevJmeno;         // the partner's name
    bool btnF8enable = false;   // the sale button is on
};
// What the dialog gives back when it closes.
struct VolbaRezervaceZbozi {
    int eb = 2;                 // its modal result (2: cancelled)
    TS003Rec S003;              // the partner record as the dialog left it (it may change the partner)
    RadekRezervace rezervace;   // the reservation row current when it closed
};

// What a customer's reservations window ("Rezervace") gives back.
struct VybraneRezervace {
    bool potvrzeno = false;            // the window was shown and confirmed with OK
    std::vector<int64_t> id;           // the reservations ticked, in the window's order
    // Adds reservation `id` as a line of the document's lines `Dat`.
    std::function<void(int64_t id, MemTable& Dat)> naplnPol;
};

// The correction window of stock documents as far as a reservation's
// invoicing needs it: its work mode and the document it works on.
struct OpravaDokladu {
    int DruhZap = 0;
    QString OprDoklad;
};

// The windows of reservations, filled by the subsystems that build them: each
// slot shows its window modally and gives what the user chose, so that the
// services below only read the choice. A slot left empty makes its service
// tell the caller's answerer that the window is not available yet and go on
// as if the user had cancelled it.
struct OknaRezervaci {
    std::function<VolbaRezervaceZbozi(const ZadaniRezervaceZbozi&)> rezervaceZbozi;
    // The partner's reservations but `vynechID`; nothing is shown (and
    // nothing confirmed) when the partner has none.
    std::function<VybraneRezervace(const TS003Rec& S003, int64_t vynechID)> rezervace;
    // The open correction window of stock documents, none when it is not open.
    std::function<std::optional<OpravaDokladu>()> otevrenaOprava;
    // Opens the correction window in its order-invoicing mode for the order
    // `evidC` and reservation `idRez` and registers it as "Fakturace objednávky".
    std::function<void(int64_t evidC, int64_t idRez)> fakturaceObjednavky;
};
OknaRezervaci& oknaRezervaci();

// Shows the reservations of an item. `eb` gives the caller's mode (above 0:
// selling is offered) and takes the dialog's result. The dialog's partner
// record comes back into `S003`; a reservation chosen to be sold comes in
// `S003.NazDO`, `EvidC`, `IDrez` and `MnozR`, and, unless the caller is a
// document window, its order is invoiced at once. What the user must be told
// (a window not available yet, a correction to finish first) goes to `dotazy`.
void RezervaceZbozi(int& eb, int sklad, const QString& cislo, const QString& nazev, const QString& popis,
                    const QString& mj, const QString& nazevDO, TS003Rec& S003, TDotazyUkonu& dotazy);

// Shows the reservations of the partner of `S003` (but `idRez`) and adds the
// ticked ones as lines of `Dat`. Nothing for a document without a partner.
// A window not available yet is told to `dotazy`.
void UkazRezervaci(const TS003Rec& S003, bool vynechId, MemTable& Dat, int64_t idRez, TDotazyUkonu& dotazy);

// Carries a reservation of `aMnoz` of item `aCis` in warehouse `aSkl` to the
// cards of its linked items (S012 types "6" × coefficient and "7" ÷
// coefficient); `aTyp` 2 takes it away. Works in the caller's transaction,
// which it never ends; database errors pass to the caller.
void RezervaceAltPol(int aTyp, int aSkl, const QString& aCis, Currency aMnoz, db::Transaction& aTrans);

} // namespace stock

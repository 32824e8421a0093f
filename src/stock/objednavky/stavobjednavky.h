#pragma once
// The state of written orders changed without their entry, without widgets:
// the road of the invoicing command, cancellation, manual settlement, the
// mark "prepared for issue", the confirmation date and the stock-in term, the
// read and waiting-for-payment marks, and the hand correction of delivered
// quantities. Each change is one piece of work for the book's runner
// (TFormH90::ProvedUkon) and leaves its line in the order history S072.
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

namespace stock::objednavky {

// ---- the invoicing command
enum class CestaFakturace {
    Nepripravena,    // internal orders must be released for issue first
    PodleTerminu,    // delivery notes of one term
    OknoDokladu,     // the stock window in its order-invoicing mode
};
// `objPVnitro` 9 wants a release date (`uvolnena`); the last digit 2 of
// `objPZpusFakt` makes delivery notes by term.
CestaFakturace CestaF8(int objPVnitro, int objPZpusFakt, bool uvolnena);

// The term typed for delivery notes: "," read as "."; a text that is no date
// gives the day before `datum0101` (the caller then does nothing).
QDate TerminDodacichListu(const QString& text, const QDate& datum0101);

// A date typed in "d.m.yyyy" (a partly typed one completed from `dnes`);
// nothing for a text that is no date (31.2. included).
std::optional<QDate> CtiDatum(const QString& text, const QDate& dnes);

// ---- cancellation, settlement, marks
// Cancels the orders: no date and no reservation, the partner's name marked
// "*STORNO* ", the lines' reservations cleared, the history row. An order
// already cancelled (no date) is passed over, so that its name is not marked
// twice. `vnitro`: internal orders free the material lines of their
// production orders. `zruseno` gets the orders cancelled now.
TUkonKnihy UkonStorna(const QList<int64_t>& cisla, int cu, bool vnitro, std::shared_ptr<int> zruseno = {});
// Settles the order on `datum`; every line keeps reserved what it still lacks.
TUkonKnihy UkonVyrizeni(int64_t evidCis, const QDate& datum, int cu);
// Marks the order prepared for issue now.
TUkonKnihy UkonPripravena(int64_t evidCis, int cu);
// The confirmation date (`druh` 1, column DATPOTVRZ, mark code 9) or the
// stock-in term (2, TERMIN, code 8) of the orders: `datum` or cleared when
// none; `akuzativ` the words of the history ("datum potvrzení"); `stavDatumu`
// also sets the order's mark code.
TUkonKnihy UkonDatumu(int druh, const QList<int64_t>& cisla, const std::optional<QDate>& datum, const QString& akuzativ,
                      const QString& genitiv, bool stavDatumu, int cu);
// The read mark (code 0) or the waiting-for-payment mark (7) of the orders.
TUkonKnihy UkonStavu(int kod, const QList<int64_t>& cisla, const QString& mnozne, const QString& jednotne, int cu);

// The words of the date kinds and the mark codes.
QString AkuzativDatumu(int druh, const QString& textPotvrzeni);
QString GenitivDatumu(int druh, const QString& textPotvrzeni);

// ---- delivered quantities
struct DodanyRadek {
    int radek = 0;
    Currency mnozObj, mnozDod;
};
// Whether the order is delivered in full: every line has what it ordered.
bool DodanoCele(const QList<DodanyRadek>& radky);
// Writes the delivered quantities of the lines; an unsettled order delivered
// in full is settled now, a settled one that no longer is reopens. `zprava`
// gets the text the user is told (empty: none).
TUkonKnihy UkonDodanehoMnozstvi(int64_t evidCis, const QList<DodanyRadek>& radky, bool vyrizena,
                                std::shared_ptr<QString> zprava);

// The order numbers of the book's marks (texts of numbers; others are left out).
QList<int64_t> CislaObjednavek(const QStringList& klice);

}   // namespace stock::objednavky

#pragma once
// The marking views of the orders received, without widgets: the newly
// received orders (mark codes 2 and 3) and the open orders by their term, the
// state note of an order with its texts, and the date a user types for a term.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

struct TUkonKnihy;
namespace db { class Transaction; }

namespace stock::objednavky {

// The orders whose mark says they were newly received.
QList<int64_t> NovePrijateObjednavky(db::Transaction& tr);
// Their mark turned to "received and shown" (4), as one piece of work.
TUkonKnihy UkonVynulovaniNovych();

// Which open orders the term view takes: all, the unconfirmed or the confirmed ones.
enum class DruhTerminu { Vsechny = 0, Nepotvrzene = 1, Potvrzene = 2 };
struct VyberTerminu {
    QList<int64_t> cisla;
    QStringList firmy;   // the customers, each once
};
// The dated, unsettled orders due on `termin` or before, of the kind asked;
// with `jenSPoznamkou` only those whose customer's address row has a note.
VyberTerminu ObjednavkyPodleTerminu(db::Transaction& tr, const QDate& termin, DruhTerminu druh, bool jenSPoznamkou);
// The term typed ("15,3,2024" reads as 15.3.2024); a text that is no date gives `vychozi`.
QDate DatumTerminu(const QString& text, const QDate& vychozi);

// The texts offered for the state note of an order (SC12 of kind 'P', in their order).
QStringList TextyStavuObjednavky(db::Transaction& tr);
// The state note written into the order (what its column holds) and its history row, as one piece of work.
TUkonKnihy UkonStavuObjednavky(int64_t evidCis, const QString& text, int cu);
inline const QString textZapsanStav = QStringLiteral("Zapsán stav objednávky - ");

} // namespace stock::objednavky

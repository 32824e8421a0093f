#pragma once
// The counter-document a movement type names (SC02 DP2), written at once
// after its document was committed: a production receipt or a transfer to
// warehouse 4 of the items whose counter type it is, or the consumption of
// the components of the produced items. Each in a piece of work of its own;
// a counter-document that fails leaves the written document as it is and
// waits in the document log to be offered again.
#include <QList>
#include <QString>
#include <cstdint>
#include "platform/currency.h"

namespace db { class Database; }

namespace stock::pohyb {

struct VysledekProtidokladu {
    enum class Stav { Zapsan, Nic, Selhal };
    Stav stav = Stav::Nic;
    int64_t doklad = 0;   // the counter-document (the issuing half of a transfer)
    QString zprava;       // what the user is told (empty: nothing)
};

// Writes the counter-document of type `dp2` to the written document
// `doklad`: by the counter type's class, "VY" and "PV" the items of that
// counter type, "SP" the components of the produced items. Nothing for
// another class or when no line qualifies. A failure is logged and recorded
// as waiting.
VysledekProtidokladu ZapisProtidoklad(db::Database& data, const QString& dp2, int64_t doklad);

// The counter-documents waiting since a failure, oldest first.
struct CekajiciProtidoklad {
    int64_t doklad = 0;
    QString dp2;
};
QList<CekajiciProtidoklad> CekajiciProtidoklady(db::Database& data);

// The document kind of a counter-document's lines by its class: 1 for a
// receipt ("NA", "VY", "PP"), 3 for a transfer issue, 2 otherwise.
int DruhDpProtidokladu(const QString& typ);
// The receiving type of a transfer counter-document: the type less 40, 41 for
// a type that is no number.
QString DpPrijmuProtidokladu(const QString& dp2);
// The job of a generated line from the item number: characters 4 to 10 as a
// number (200 when they are none); "150…" gives 200, "860…" 190.
int64_t ZakazkaProtidokladu(const QString& cislo);
// The consumed quantity of a component: the product quantity times the
// coefficient for types "6" and "8", divided by it for "7" and "9"; a
// coefficient of 0 counts as 1.
Currency MnozstviSlozky(Currency mnozVyrobku, const QString& typ, Currency koef);

} // namespace stock::pohyb

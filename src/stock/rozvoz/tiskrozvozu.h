#pragma once
// The dispatch book's printouts on the stock print frame: the dispatch list
// of a carrier's parcels (TSKPPL01, of cash-on-delivery parcels TSKPPL02,
// the short form TSKPPL01Z of both without the
// parcels' lines), the item summary of one write (TSKROZ41) and the route
// sheet of a delivery route (TSKROZ51). They only read; what cannot be
// printed is told through the frame's answerer.
//
// Parameter lines from 12 on: 12 the title, 13 the carrier (the route's
// number), 14 the closing or write stamp (the route's date), 15 the number
// of parcels of a list (the route, driver and vehicle in 15 to 17).
//
// Given a file, a printout is laid out without showing and stored as that
// PDF file (output mode 44); otherwise it goes to the output `zpus`.
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace stock {

class RamecTisku;

namespace baliky {

// The dispatch list of kind `druh` ("B" parcels, "D" cash on delivery) of
// carrier `zpusDopr`: the parcels closed at `uzavreno`, or the open ones
// when it is not valid; of this site only (`uzel` 2: IDs above 20 000 000).
// A closing's list again without a carrier: every parcel of that closing.
void TiskSeznamu(RamecTisku& r, const QString& druh, const QString& zpusDopr, const QDateTime& uzavreno, int uzel,
                 bool zkraceny, int zpus, const QString& soubor = {});
// The dispatch list of one write's batch ("Zpracované dávky"): the parcels
// of kind `druh` of `zpusDopr` with codes `kodOd` … `kodDo`, written at `zapsano`.
void TiskSeznamuDavky(RamecTisku& r, const QString& druh, const QString& zpusDopr, const QString& kodOd, const QString& kodDo,
                      const QDateTime& zapsano, int uzel, bool zkraceny, int zpus);
// The items of the parcels of carrier `zpusDopr` written at `datum`, each
// item and serial number once with its summed quantity.
void TiskSouhrnuRozvozu(RamecTisku& r, const QString& zpusDopr, const QDateTime& datum, int zpus);
// The route sheet of route `rozvoz`: its stops R × 1000 + 1 … 999 in order.
void TiskListuRozvozu(RamecTisku& r, int64_t rozvoz, int zpus, const QString& soubor = {});

} // namespace baliky
} // namespace stock

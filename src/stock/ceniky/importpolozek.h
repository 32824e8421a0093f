#pragma once
// "Import položek" of the price-list import, without widgets: the lines of
// the read price list (Cen1) prepared into the work table Cen3 as new items
// with their prices (the numbers the item master holds already marked as
// found), and the new ones written as items with their stock cards, all of
// them one piece of work. Quantities of the list are not put onto the cards:
// stock comes in only by a receipt document.
#include <QString>
#include <memory>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"
#include "stock/ceniky/pripravaceniku.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::ceniky {

// The columns of Cen3 (defined once, the table opened and emptied).
void DefinujCen3(MemTable& cen3);

// The rate of the lines: none, the basic or the reduced rate, or a column.
enum TVolbaSazby { SazbaNulova = 0, SazbaZakladni = 1, SazbaSnizena = 2, SazbaZeSloupce = 3 };

struct TPripravaPolozek {
    bool nacteno = false;
    QString odRadku;
    // Columns of Cen1 counted from 0; -1 when "-" (or "0" for the prices).
    int sloupecCisla = -1, sloupecNazvu = -1, sloupecPopisu = -1, sloupecMJ = -1, sloupecEAN = -1;
    // "automat": the numbers go on from the firm's highest number of digits
    bool automat = false;
    bool pevnyNazev = false, pevnaMJ = false;
    QString nazevPol, mj;
    int sloupecCena = -1, sloupecPCena = -1, sloupecPCenaD = -1, sloupecMnoz = -1;
    int sazba = SazbaZakladni, sloupecSazby = -1;
    int sklad = 1;
    int maxCislo = 15, maxNazev = 15, maxPopis = 40;
    Currency dph1, dph2, dph3;          // the firm's rates
};

// Refuses (no file, too few lines, a number, name or description source
// missing, a rate the firm does not have) before anything changes; otherwise
// fills `cen3` afresh. ZAPIS is "A" for a new number, "N" for one the item
// master holds (compared in upper case).
TVysledekPripravy PripravPolozky(db::Transaction& tr, MemTable& cen1, const TPripravaPolozek& p, MemTable& cen3);

struct TRadekImportu {
    QString cislo, nazev, popis, mj, carKod, druh, typ1, typ2, typC, typD, sk;
    Currency cena, pcena, pcenad, mnoz;
    int sklad = 1;
};
// The lines of `cen3` whose "Zápis" is exactly "A".
std::vector<TRadekImportu> RadkyImportu(MemTable& cen3);
// The written lines marked "Z", so that a second write passes them by.
void OznacZapsaneRadky(MemTable& cen3);

struct TVysledekImportu {
    int polozek = 0;     // items inserted
    int karet = 0;       // cards created
    int sMnozstvim = 0;  // lines carrying a quantity, left for a receipt
};
TUkonKnihy UkonImportuPolozek(const std::vector<TRadekImportu>& radky, std::shared_ptr<TVysledekImportu> vysledek);
// What the user is told after the write.
QString ZpravaImportu(const TVysledekImportu& v);

} // namespace stock::ceniky

#pragma once
// "Připrav data" of the price-list import: every data line of the read price
// list (Cen1) matched to an item of the item master and put, with the price
// taken from it, into the work table Cen2 that the user reviews, edits and
// then hands on ("Převzít") or writes. Reads only, in the transaction given;
// shows nothing.
#include <QDate>
#include <QString>
#include "platform/currency.h"
#include <functional>

class MemTable;
namespace db { class Transaction; }

namespace stock::ceniky {

// The update targets of "Aktualizovat cenu", in the list's order.
enum TCilAktualizace {
    CilCena = 0, CilPCena = 1, CilPCenaD = 2, CilPCena1 = 3, CilPCena5 = 7, CilCena3 = 8, CilCena2 = 9,
    CilStitekEU = 10, CilCarKod = 11, CilJK = 12, CilVaha = 13, CilPopis = 14, CilEprel = 15
};
// The links of "Vazba na údaj", in the list's order.
enum TVazbaKodu {
    VazbaCislo = 0, VazbaCastCisla = 1, VazbaJK = 2, VazbaKatalog = 3, VazbaEAN = 4, VazbaVariantyEAN = 5, VazbaVariantyJK = 6
};

// An amount of a price list's cell: without "Kč" and blanks, "." read as
// the decimal comma; 0 when it is still no number.
Currency CenaZTextuCeniku(QString t);
// The text of column `k` (0 = A1) of the current row of Cen1; empty for -1.
QString TextSloupceCeniku(const MemTable& cen1, int k);

// The target's name: the column it writes, passed to the prints.
QString CilovySloupec(int cil);

struct TPripravaCeniku {
    // Columns of Cen1 counted from 0 (A1 is 0); -1 when none is chosen.
    int sloupecKodu = -1, sloupecCeny = -1, sloupecText1 = -1, sloupecText2 = -1;
    int sloupceEU[4] = {-1, -1, -1, -1};
    int vazba = VazbaCislo;
    int cil = CilCena;
    int podleStavu = 0;   // 0 all, 1 with zero stock only, 2 with stock only
    QString predcisli, stat1, koeficient, odRadku;
    QString pocetZnaku;
    bool zaokrouhlit = false;
    int cisDod = 0;
    bool nacteno = false;   // a file was read into Cen1
    int sloupecMnoz = -1;   // the quantity column of the comparison
    int dk1 = 0;            // the code's length of the last preparation (0: none yet)
};

struct TVysledekPripravy {
    QString zprava;   // the refusal, empty when prepared
    int radku = 0;    // rows of Cen2
    int nalezeno = 0; // of them matched to an item
};

// The columns of Cen2 (defined once, the table opened and emptied).
void DefinujCen2(MemTable& cen2);
// Refuses before anything changes (no file, too few lines, a supplier
// missing where the link or the target needs one); otherwise fills `cen2`
// afresh. `prubeh` is called every 10 lines.
TVysledekPripravy PripravDataCeniku(db::Transaction& tr, MemTable& cen1, const TPripravaCeniku& p, MemTable& cen2,
                                    const std::function<void(int, int)>& prubeh = {});

// The purchases of an item in a period (receipts of the item, newest first).
struct NakupyObdobi {
    QDate datum;                                     // the newest
    Currency posledni, prumer, minimum, maximum, mnozstvi;
    int pocet = 0;
};
NakupyObdobi NakupyPolozky(db::Transaction& tr, const QString& cislo, const QDate& od, const QDate& do_);
// 2 when the price-list price is below the last or the average purchase, else 1.
int DobraCena(Currency cena2, const NakupyObdobi& n);

// "Porovnání cen": every price-list line with a code into `cen2`, a matched
// item's purchases of the period beside it and the mark of a good price
// (POROVCEN 0 no item, 1 not better, 2 better). Refuses (no file, too few
// lines, no first date) before anything changes; an empty second date is today.
TVysledekPripravy PorovnejCeny(db::Transaction& tr, MemTable& cen1, const TPripravaCeniku& p, const QDate& od, const QDate& do_,
                               MemTable& cen2);

} // namespace stock::ceniky

#pragma once
// The prints of the consignment book, each through the stock print frame:
// the contract (TKOMIS01), the payout voucher of a payout (TKOMIS02, "P"
// for the receipt printer), the goods in the shop (TKOMIS11) and the sales
// overview (TKOMIS21) of what the dialog asked for. The firm header comes
// from the frame (parameter lines 1 to 11); each print's own lines follow.
#include <QDate>
#include <QString>
#include <cstdint>

namespace stock { class RamecTisku; }

namespace stock::komise {

void TiskSmlouvy(RamecTisku& r, int64_t doklad, int zpus);
// The payout `dokVypl`; `paragon` prints the receipt variant "TKOMIS02P".
void TiskVyplaty(RamecTisku& r, int64_t dokVypl, int zpus, bool paragon);
void TiskZboziNaProdejne(RamecTisku& r, int zpus);

// What the sales overview is chosen by: the sale dates, the contract's date
// and number (0 or an empty date: any), the consignor's name and the
// goods' number range and description containing the texts, and the order
// (0 by the date of sale, 1 by the consignor, 2 by the description).
struct VyberPrehledu {
    QDate datum1, datum2, datSplat1, datSplat2;
    int64_t doklad1 = 0, doklad2 = 0;
    QString jmeno, cislo1, cislo2, popis;
    int poradi = 0;
};
void TiskPrehleduProdeje(RamecTisku& r, const VyberPrehledu& v, int zpus);

} // namespace stock::komise

#pragma once
// A received invoice made from a stock receipt: what the receipt's head hands
// to the received-invoice book, and what comes back into the head once the
// invoice is written. The accounting module fills the start in when it
// registers its books; the stock window calls it once per receipt whose
// movement type writes received invoices.
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;

namespace stock::pohyb {

// The receipt's head as the invoice reads it (S091).
struct HlavaPrijemkyFP {
    QDate datum;
    QString nazevDO;
    QString puvDoklad;               // the supplier's document number as typed
    std::optional<int64_t> varSym;
    QDate datDPH;
    QString mena;
    Currency polCelk;                // the amount of the invoice line
    QString cisPol1;                 // the item of that line
    QDate datSplat, datSplat2;       // due date, and the due date of the early-payment discount
    Currency skonProc;               // the discount in per cent
    Currency faktCelk;               // the invoice total
};
HlavaPrijemkyFP CtiHlavuPrijemky(const MemTable& s091);

// What the written invoice gives back to the receipt.
struct FakturaPrijemky {
    QString puvDoklad;
    int64_t faktura = 0;
    QString varSym;
    Currency kcBD;                   // the invoice without VAT
};
// Writes it into the receipt's head (PUVDOKLAD, FAKTURA, DODLIST, VARSYM, KC_H021).
void ZapisFakturuDoPrijemky(MemTable& s091, const FakturaPrijemky& f);

using NavratPrijemky = std::function<void(const FakturaPrijemky&)>;
using StartFakturyPrijemky = std::function<bool(const HlavaPrijemkyFP&, const NavratPrijemky&, TDotazyUkonu&)>;
StartFakturyPrijemky& ZapisFakturyPrijemky();

} // namespace stock::pohyb

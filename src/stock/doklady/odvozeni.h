#pragma once
// The values of a stock document's rows that follow from its movement type,
// terms and settings alone: pure routines, so that each rule is tested on its
// own table of cases and the composer only applies them.
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include "platform/currency.h"

namespace stock::doklady {

// Kind of the document stored on every line: 0 opening stock, 1 receipt,
// 2 issue, 4 issue list, 5 stocktaking.
int DruhDp(const QString& typ, const QString& danDokl);
// The kind of one line: a line of an issue (2) marked at position 8 of its
// print switches gives 3.
int DruhDpRadku(int druhDokladu, const QString& tiskParam);
// The kind of the receiving line of a transfer: 7 when export confirmation is
// on and node 2 transfers into store 4, else 1.
int DruhDpPrijmu(bool potvrzeniVyvozu, int uzel, int cilovySklad);

// Export kind of the head by the VAT type of the terms.
QString VyvozTyp(const QString& typDph, bool faktPar92, Currency kcZboz1, Currency kcZboz2, Currency kcZboz3);

// Value of a line: price times quantity, a hundredth of it for the unit "%",
// rounded to hundredths.
Currency KcRadku(Currency cena, Currency mnoz, const QString& mj);

// Whether a line is valued when written ('A') or waits for its valuation ('N').
QString BzRadku(const QString& typ, int zapisPohybu, const QString& typCenyP);

// Total of the head in CZK.
Currency KcCelC(Currency faktCelk, Currency kurz, bool uhradaKc, const QString& typ, int zaFaCelKC);

// User written into the head: the seller, the issuing person or the logged-in user.
int CuDokladu(int kodProd, int kodVydal, int ppKodProd, const QString& typ, int cuUzivatele);

// Invoice state of the head: '1' a sale on a delivery note waiting for its
// invoice, '3' a parcel, '9' a receipt whose costs are spread later, else '0'.
QString BfDokladu(const QString& typ, const QString& danDokl, bool balik, const QString& cenRozDp2, bool potvrzeniVyvozu);

// Movement type of the receiving half of a transfer: the issuing type less 40,
// "81" when the type is not a number.
QString DpPrijmu(const QString& dp);

// Where a line's cost centre, analytics or performance code comes from, by the
// movement type's setting (a number, 1 when not one): 1 the head, 2 the line,
// 3 the line's store, 4 the line too where `ctyriJeRadek`; anything else none.
QVariant UdajRadku(const QString& nastaveni, bool ctyriJeRadek, const QVariant& hlava, const QVariant& radek,
                   const QVariant& sklad);

// The sale prices before discount written on a line (without, with VAT).
struct CenyPred {
    Currency pcena, pcenad, mpcena, mpcenad, pcenap, pcenapd;
};
std::pair<Currency, Currency> PCenaP(const CenyPred& c, int zobrSlevaDC, const QString& dealer);

// The change mark of a receipt line: "N" an item created during the entry,
// "!" a changed sale price of an item on stock, "*" of one not on stock.
QString ZmenaRadku(const QString& typ, const QString& cislo, const QString& novePol, Currency mpcenad,
                   Currency pcenad, Currency mzust, const QString& zmenaRadku);

// VAT rate of a fee item by its VAT class.
Currency SazbaPodleTypD(const QString& typD, Currency dph1, Currency dph2, Currency dph3);

// The figures of a fee line: `mnoz` pieces at `poplatek` per piece of a fee
// item of VAT class `typD` under the document's rates. The written row and
// the window's line take them from here, so both carry the same amounts.
struct CenyPoplatku {
    Currency sazba;   // VAT rate of the item's class
    Currency kc;      // fee x pieces, to hundredths
    Currency sDani;   // fee per piece with VAT, to hundredths
};
std::optional<CenyPoplatku> SpoctiCenyPoplatku(Currency mnoz, Currency poplatek, const QString& typD, Currency dph1,
                                               Currency dph2, Currency dph3);

} // namespace stock::doklady

#pragma once
// The sums of a received invoice: its lines are the supplier's VAT
// recapitulation (a base and its VAT by VAT type), and the head keeps them by
// rate class in CZK, the total in the invoice's own currency and the CZK total
// as the sum of the converted amounts. Plain functions on typed values.
#include <QString>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace doklad {

// Where a line of a received invoice counts, by the rate class of its VAT
// type (column S_1 of the VAT-type list) and the type's code.
enum class TridaFP { Snizena, Zakladni, Druha, Zaklad0, Mimo };
// The types whose VAT the recipient declares itself (320 to 379: acquisitions
// and services from other member states, imports declared by the payer, new
// vehicles, domestic reverse charge, the other supplies of 37x) are the base
// KCBD0 whatever their class (their VAT is the recipient's own, not owed to the
// supplier); else 1, 5, 6, 7 reduced; 2, 4, 8 basic; 3 second reduced; any
// other class outside VAT (KCND).
bool DanPriznavaPrijemce(int typ);
TridaFP TridaRadkuFP(int trida, int typ);

// What the sums read of one line.
struct RadekFP {
    int trida = 0;        // S_1 of its VAT type
    QString typDPH;       // the type's code
    Currency kcbd, kcdph;
};

// The head's amounts of a received invoice.
struct SouctyFP {
    Currency kcnd, kcbd0, kcbd1, kcbd2, kcbd3, kcdph1, kcdph2, kcdph3;
    Currency faktCelk;    // the lines' sum in the invoice's currency
    Currency kcCelc;      // the sum of the converted amounts
    bool par92 = false;   // a line of the types 360 to 369
    // derived
    Currency kccel1, kccel2, kccel3, kcbd, kcdph, kcdcel, kcbdcel, kccel, kczaok;
};

// The head's amounts from all lines: each class's sum converted by the
// invoice's rate (KURZ over KOEFKURZU, a 0 counting as 1) once, to hellers,
// halves away from zero; the total unconverted; then the derived totals.
// Nothing when a sum leaves an amount's range.
std::optional<SouctyFP> SpoctiFakturuPrijatou(const std::vector<RadekFP>& radky, Currency kurz, Currency koefKurzu);

// The derived totals of the head from its amounts (also after amounts were typed).
void SectiFakturuPrijatou(SouctyFP& s);

} // namespace doklad

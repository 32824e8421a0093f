#pragma once
// VAT of trade-document lines: the rate a VAT type gives on a document, the
// VAT amount of a line base, the line base from quantity and unit price, and
// the VAT types with a reverse charge. Plain computations, without widgets,
// shared by the line entry of the trade document frame and the invoice books.
#include <QString>
#include <optional>
#include "platform/currency.h"
#include "documents/ts003.h"

class MemTable;

namespace obchod {

// The rate of a VAT-rate class of the VAT-type list (S_1): 1 reduced, 2 basic,
// 3 second reduced (the document's rates), 4 19 %, 5 9 %, 6 10 %, 7 14 %,
// 8 20 %, anything else 0 %.
Currency SazbaTridyDPH(int trida, const TS003Rec& s003);

// The rate of VAT type `typDPH` whose class text is `trida` (empty or no number
// when the type is not in the list): the class's rate, then the fixed rates of
// the types that carry their own ("910", "420" basic; "915", "425" reduced;
// "710", "720" 20 %; "715", "725" 10 %).
Currency SazbaTypuDPH(const QString& typDPH, const QString& trida, const TS003Rec& s003);

// The class of a VAT type as the cached list HC06 gives it ("" when the type
// or the list is missing).
QString TridaTypuDPH(const QString& typDPH);

// The VAT of a line's base at a rate: doklad::DPHZakladu, the one rule.
Currency DPHZakladu(Currency zaklad, Currency sazba);

// An entered VAT that differs from the VAT computed from the base by more
// than ten hellers.
bool DPHSeLisi(Currency zadaneDPH, Currency zaklad, Currency sazba);
inline const QString textLisiciSeDPH = QStringLiteral("Vypočtené DPH se liší od zadaného více než o 0,10");

// The base of a line: quantity × unit price, per hundred for the unit "%",
// rounded to hellers; nothing when the product is too large for an amount.
std::optional<Currency> ZakladRadku(Currency mnoz, Currency cena, const QString& mj);

// Unit price from a line base and its quantity (the base itself for no
// quantity), rounded to `desetinna` decimals.
Currency CenaZeZakladu(Currency zaklad, Currency mnoz, int desetinna);

// VAT types that show the reverse-charge code column: 360 up to 369, 420,
// 425, 790.
bool TypPrenesenePovinnosti(const QString& typDPH);
// VAT types whose line keeps its reverse-charge code: 420, 425, 360 up to 369.
bool TypSKodemPP(const QString& typDPH);
// VAT types for which the reverse-charge code is checked against the
// commodity-code list HC09.
bool TypProSeznamKoduPP(const QString& typDPH);

// Output VAT type of an issued-invoice line by the item's VAT class, used
// when the item has no VAT type of its own.
QString TypDPHVystupuPodleTridy(int trida);
// The VAT class of a received-invoice line by the item's input VAT type;
// `trida` when the type says nothing of the class.
int TridaVstupuPodleTypu(const QString& typDPH, int trida);

} // namespace obchod

#pragma once
// Single-entry books: a cash line that pays an invoice is split by the
// invoice's own lines, one line per combination of posting kind, centre,
// analytics, output and order, the payment's amount and VAT divided in
// the proportion of their base amounts. The service reads the invoice and
// works the split out; the window puts the lines into its line table.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

struct SkupinaDp {
    QString dp, stred, anal, vykon, popis;
    int64_t zakazka = 0;
    Currency kcbd;   // the group's base amount
};

// The invoice as the split reads it: its partner and its lines grouped,
// those with VAT, the zero-rated ones and all together (for a non-payer).
struct FakturaDp {
    QString nazev;
    Currency s1, s0;   // the base amounts with and without VAT
    std::vector<SkupinaDp> sDph, bezDph, vse;
};
// `prijata`: a received invoice (H021/H022), else an issued one (H023/H024).
FakturaDp NactiFakturuDp(db::Transaction& t, bool prijata, int64_t faktura);

struct ParametryDp {
    int zaokRoz = 2;          // decimals of the split amounts (0 when outside 0..2)
    bool rozuctDph = true;    // the VAT in proportion; otherwise all on the first line
    int poznUhrF = 0;         // 2: the lines' text the group's, 3: and the partner's name
    bool platce = true;       // a VAT payer
    bool vydana = false;      // an issued invoice: its posting kinds 51..59 become "11"
};

struct RadekDp {
    SkupinaDp skupina;
    QString dp;                     // the posting kind written
    Currency castka, dph;
    std::optional<QString> text;    // the line's new text, when the parameters give one
};
// The lines that replace payment `castka` with VAT `dph`; none when the
// invoice's first group has no posting kind.
std::vector<RadekDp> RozdelUhraduDp(Currency castka, Currency dph, const FakturaDp& f, const ParametryDp& p);

class MemTable;
// The payment line `ds1` (a cash document's line table "U026", positioned on
// the line, normally being edited) replaced by the split of invoice `cisFa`
// of type `typFa` ("FP" received, otherwise issued): the first line in place,
// the others inserted after it as copies of the payment line. Lines already
// split (ROZUCTDP 1) are not split again. False when a line could not be
// stored: the lines added are taken out again and the payment line is as it
// was. The cash journal splits its lines through RozdelUhraduDp itself.
bool ZauctujDp(MemTable& ds1, const QString& typFa, const QString& cisFa);

#pragma once
// The data work on one item that both the items book and the item entry
// dialog do: the checks before an item is written, the tyre checks and the
// fields they derive, the write of the item row and of its barcode variants.
// No widgets: questions and refusals go through the message functions.
#include <QString>

class MemTable;
namespace db { class Transaction; }

namespace stock {

// The tyre panel's boxes and the EU label fields of the item editor, which
// the write takes into Info7, Info9, InfoB, InfoL, InfoM and Info8.
struct ZnakyPneu {
    bool xl = false, ms = false, pmsf = false, snih = false, led = false;
    QString trida1, trida2, hluk, hlukDB;   // fuel, wet grip, noise class, noise dB
    QString alcar;                          // the wheel catalogue code
};

// Number, accounting group (SC01), unit (HC05), kind: the first refusal is
// shown ("… Položku nelze zapsat !") and false returned.
bool KontrolaPolozky(const MemTable& polozka);
// Under the tyre-trade option: the duplicate barcode and size questions, AKCE,
// the pattern's picture name, the URL warning, the tyre flags, Info8 and the
// 90 % average-price question. False when a question is not answered Yes.
// Does nothing (true) without the option.
bool KontrolaPneu(db::Transaction& tr, MemTable& polozka, const ZnakyPneu& znaky);
// The item row as a bound insert (nova) or update by CISLO naming its columns.
void ZapisPolozku(db::Transaction& tr, const MemTable& polozka, bool nova);
// Replaces the item's S112 rows by the rows of `s112` in their order
// (Cislo = the item, Por = 1, 2, 3 …).
void ZapisVarianty(db::Transaction& tr, const QString& cislo, MemTable& s112);

}   // namespace stock

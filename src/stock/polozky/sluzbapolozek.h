#pragma once
// The data work on one item that both the items book and the item entry
// dialog do: the checks before an item is written, the tyre checks and the
// fields they derive, the write of the item row and of its barcode variants;
// and what the entry dialog writes with a new item: its stock card, the sync
// of its cards and its copy in the next year's database.
// No widgets: a refusal is returned for the caller to show, questions go
// through the caller's answerer (a window passes TDotazyOknem).
#include <QString>
#include <functional>
#include "platform/currency.h"

class TDotazyUkonu;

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

// Number, accounting group (SC01), unit (HC05), kind: the message of the
// first refusal ("… Položku nelze zapsat !"), empty when the item may be
// written. A number longer than the column holds or with lower-case letters
// is refused as well.
[[nodiscard]] QString KontrolaPolozky(const MemTable& polozka);
// Under the tyre-trade option: the duplicate barcode and size questions, AKCE,
// the pattern's picture name, the URL warning, the tyre flags, Info8 and the
// 90 % average-price question. The questions are warnings whose default is
// No, asked through `dotazy`, as is the URL notice. False when a question is
// not answered Yes. Does nothing (true) without the option.
bool KontrolaPneu(db::Transaction& tr, MemTable& polozka, const ZnakyPneu& znaky, TDotazyUkonu& dotazy);
// The item row as a bound insert (nova) or update by CISLO naming its columns.
// An update that finds no row raises: nothing was written.
void ZapisPolozku(db::Transaction& tr, const MemTable& polozka, bool nova);
// Replaces the item's S112 rows by the rows of `s112` in their order
// (Cislo = the item, Por = 1, 2, 3 …).
void ZapisVarianty(db::Transaction& tr, const QString& cislo, MemTable& s112);

// Replaces the item's alternative items (S012) by the rows of `p012` that
// name their item; a pending row goes with them.
void ZapisAlternativni(db::Transaction& tr, const QString& cislo, MemTable& p012);

// ---- what the entry dialog writes with an item

// The values of an item that its stock cards repeat.
struct KartaPolozky {
    QString cislo, nazev, popis, mj, sk;
    Currency cena, pcena, pcenad;
};
KartaPolozky KartaZPolozky(const MemTable& polozka);
// The stored item's values over `karta` (a null price keeps the one given);
// false when the item is not stored.
bool NactiKartuPolozky(db::Transaction& tr, const QString& cislo, KartaPolozky& karta);
// Inserts the item's card in the warehouse with the values cards repeat.
void VlozKartu(db::Transaction& tr, const KartaPolozky& karta, int sklad);
// The item has a card in the warehouse.
bool MaKartu(db::Transaction& tr, int sklad, const QString& cislo);
// Where the new card of an item of group `sk` goes when `sklad` is asked for:
// the group's warehouse list (SC01.Sklady) empty → `sklad`, one warehouse
// number → that one, anything else (several) → 0, no card.
int SkladNoveKarty(db::Transaction& tr, const QString& sk, int sklad);
// The stock card of the item in the warehouse chosen by SkladNoveKarty when it
// has none there (nothing for `sklad` 0), then every card of the item takes
// its name, description, unit and, when TS001.Sync is above 0, its selling
// prices. Gives the warehouse of the card inserted, 0 when none was.
int ZalozKartu(db::Transaction& tr, const KartaPolozky& karta, int sklad);
// The item in the next year's database (`dalsi`, a transaction there): when
// that year does not know the number, the row is inserted with every column
// both years have. True when it was inserted.
bool ZapisPolDalsiRok(db::Transaction& dalsi, const MemTable& polozka);

// The change-request queue of an outside system: set by the module that
// keeps the queue; unset, a written item is not queued.
using ZapisHP21Fn = std::function<void(db::Transaction& tr, const QString& cislo, const QString& text)>;
void NastavZapisHP21(ZapisHP21Fn fn);
// Queues the item in `tr` under Volby.ZmenyPolozekDoHP21 through the hook.
void ZapisHP21(db::Transaction& tr, const QString& cislo, const QString& text);

}   // namespace stock

#pragma once
// The companion items of an item (S012) that a posted line brings with it:
// which of them, in what quantity, with which print marks. No widgets.
#include <optional>
#include <vector>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::pohyb {

struct DoprovodnaPolozka {
    QString polozka;           // the companion's item number
    QString typ;               // "1".."9": how its quantity follows the master line
    int sklad = 0;             // its warehouse, 0 the line's own
    Currency koef;             // 0 counts as 1
    int zpusZaok = 0;          // 1 down, 2 up, 3 ask when there is a fraction
    int nasobek = 0;           // above 1: the quantity times that
    bool existuje = true;      // the item is still in the item list
};

// The types of a comma list of quoted type characters ("'1','2'").
QStringList TypyDoprovodnych(const QString& seznam);

// The companions of `cislo` of the types `typy`, in the order they were entered.
std::vector<DoprovodnaPolozka> NactiDoprovodnePolozky(db::Transaction& tr, const QString& cislo, const QStringList& typy);

// The quantity before the rounding: the master's quantity times or divided
// by the coefficient by the type; none for a type that makes no line.
std::optional<Currency> MnozstviDoprovodne(const DoprovodnaPolozka& d, Currency mnozPredlohy);
// Down and up to whole units (4.5 of "down" is 4, of "up" 5).
Currency DoluNaCele(Currency q);
Currency NahoruNaCele(Currency q);
// The quantity rounded by the companion's rule (the question of rule 3 is
// the caller's, `volba` its answer when there was a fraction) and times its multiple.
Currency ZaokrouhleneMnozstvi(const DoprovodnaPolozka& d, Currency q, std::optional<Currency> volba = std::nullopt);
// Types "3" and "4" are confirmed by the user one by one.
bool PoDotazu(const DoprovodnaPolozka& d);

// The print marks: the master line (position 9 "1", position 1 the setting
// `tiskAltP00` when 1..9) and a companion (position 9 "9", and for types 1
// to 4 with `tiskAltP12` 1..9 position 1 "0", position 2 that digit).
QString TiskParamPredlohy(const QString& tiskParam, int tiskAltP00);
QString TiskParamDoprovodne(const QString& tiskParam, const QString& typ, int tiskAltP12);
// The master line already brought its companions.
bool DoprovodneUzPridany(const QString& tiskParam);

} // namespace stock::pohyb

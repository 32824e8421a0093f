#pragma once
// The advance and payout lists of a payroll month: the rows each variant
// prints, read in the transaction given. No widgets here.
#include <QString>
#include <array>
#include "payroll/tiskmezd.h"
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace TiskListiny {

// The variants of the advance list, in the order the print dialog offers them.
enum class Zalohy { Stale = 0, Mimoradne = 1, Prehled = 2 };
// The variants of the payout list, in the order the print dialog offers them.
enum class Vyplaty { Hotove = 0, HotoveSVycetkou = 1, NaUcet = 2, PrehledSMincovkou = 3 };

// The captions of the variants (the dialog's choice) and the report each prints.
QStringList VolbyZaloh();
QStringList VolbyVyplat();
QString SestavaZaloh(Zalohy z);
QString SestavaVyplat(Vyplaty v);

// A centre range: only the first given = that centre; none = every centre;
// the second alone does not filter.
struct Strediska {
    QString od, po;
};

// The denominations a cash payout is counted in, largest first (crowns).
inline constexpr std::array<int, 12> Platidla = {5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};
// The columns of the counts in the payout rows, in the order of Platidla.
QString SloupecPlatidla(int hodnota);

// The payout rounded to whole crowns (halves away from zero) and the count of
// each denomination, the largest first; nothing for a payout of zero or less.
struct Vycetka {
    Currency castka;
    std::array<int, 12> kusy{};
};
Vycetka RozpocitejPlatidla(Currency doplatek);

// The advance list of month `obdobi`: standing advances of the period
// (employee's centre and payout place) or the wage records with an
// extraordinary advance (with a regular one too for the overview).
void NactiZalohy(db::Transaction& t, int obdobi, Zalohy druh, const Strediska& s, bool podleJmena, MemTable& radky);

// The payout list of month `obdobi`: cash payouts, payouts to accounts, or every
// wage record of the month; the employee selection and the centre range of the
// wage record applied. Each row carries JMENPRAC, VYPLATA (the payout in whole
// crowns) and the count of each denomination (SloupecPlatidla).
void NactiVyplaty(db::Transaction& t, int obdobi, Vyplaty druh, const TiskMezd::VyberPracovniku& vyber,
                  const Strediska& s, bool podleJmena, MemTable& radky);

}   // namespace TiskListiny

#pragma once
// "Tvorba cen" of the items and of the stock cards, without widgets: each
// ticked price level becomes another price of the same row times a
// coefficient, with VAT added or taken off by the item's VAT kind, rounded by
// limits that depend on the size of the price; all rows of a run are one
// piece of work. The settings of each dialog are kept in a small file of the
// work folder.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>
#include "books/sluzbaknihy.h"
#include "documents/pravidladph.h"
#include "platform/currency.h"

namespace stock::ceniky {

// One price level of a dialog: its code ("C0" ...), whether it is
// recomputed, its base code and its coefficient as typed.
struct TUrovenTvorby {
    QString kod;
    bool pocitat = false;
    QString zaklad;
    QString koeficient;
};

// The dialog's record: the levels in their order and the rounding limits
// (whole units above za0, tenths above za1, hundredths above za2).
struct TNastaveniTvorby {
    std::vector<TUrovenTvorby> urovne;
    QString za0, za1, za2;
    TUrovenTvorby* uroven(const QString& kod);
};

// The levels of the item dialog (C0 C1 … C5 C8 CP CQ) or of the card dialog
// (CA C9), every base "C0", no coefficient, limits 500, 50 and 5.
TNastaveniTvorby NoveNastaveniTvorby(bool karty);
// The record of `soubor` over the new one; the new one when the file is
// missing or unreadable. The ticks are never kept: every opening clears them.
TNastaveniTvorby NactiNastaveniTvorby(const QString& soubor, bool karty);
// The record as the file keeps it ("KOD=value" lines).
QByteArray TextNastaveniTvorby(const TNastaveniTvorby& n);
// The file names in the work folder.
QString SouborTvorbyCen(const QString& slozka, bool karty);

// A level ready to compute: the column it writes, its parameter, the column
// of its base and whether that base (and the level itself) is a price with VAT.
struct TUrovenVypoctu {
    QString kod, sloupec, parametr, zaklad;
    bool zakladHruby = false, hruba = false;
    Currency koeficient;
};

// A run of the dialog.
struct TZadaniTvorby {
    bool karty = false;
    std::vector<TUrovenVypoctu> urovne;
    doklad::StupneCen meze;
    Currency dph1, dph2, dph3;     // today's rates: reduced, basic, second reduced
    bool vsechny = false;          // "Všechny položky", else the marks
    QStringList oznacene;          // item numbers, or cards as warehouse "++" item
    bool doPolozek = false;        // the card dialog writes the item too (stock parameter Sync above 1)
};

// The run of the settings, or the message why there is none: a level whose
// coefficient is empty or whose base is "CN" is left out; a coefficient or a
// limit that is no positive number is refused, as is a run with no level left.
std::optional<TZadaniTvorby> ZadaniTvorby(const TNastaveniTvorby& n, bool karty, QString& chyba);

// The level's new price from its base, nothing when it leaves the range of a price.
std::optional<Currency> CenaUrovne(const TUrovenVypoctu& u, Currency zaklad, Currency sazba, const doklad::StupneCen& meze);

// The rows of the run written; `pocet` gets how many.
TUkonKnihy UkonTvorbyCen(const TZadaniTvorby& z, std::shared_ptr<int> pocet);

} // namespace stock::ceniky

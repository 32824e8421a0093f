#pragma once
// A stock document a partner firm sent us, taken into the receipt being
// entered, without widgets. The partner's export leaves three saved tables
// with one name after "SD1_" (its head), "SD2_" (its lines) and "SD3_" (its
// item of every line). Reading them takes from the head the invoice, the
// delivery note and the order, from the lines the goods lines (kinds below 5)
// with the partner's selling price as our purchase price, and from the items
// file what makes an item we do not have yet. Nothing is written here: the
// items and cards missing are written with the receipt, in its own piece of
// work (ZalozPolozkyPF), and only the columns named below, checked, are
// taken from the partner — never its accounts, suppliers or pictures.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace db { class Transaction; }

namespace stock::pohyb {

// A line of the partner's document as our receipt takes it: the columns of
// our lines that the partner's line fills (upper-case names).
struct RadekPF {
    QString cislo;
    QVariantMap pole;
};

// An item the receiving firm lacks, as its S010 row will be made, and its card.
struct PolozkaPF {
    QString cislo;
    QVariantMap pole;       // S010 columns (upper case) and their values
};

struct DokladPF {
    QString hlava, radky, polozky;   // the files read (radky, polozky: empty when not there)
    QVariant faktura, dodList, cisloObj;
    std::vector<RadekPF> radkyDokladu;
    // Items of the lines not in S010 when the files were read; the write
    // makes those still missing then.
    std::vector<PolozkaPF> novePolozky;
};

// The sibling of head file `hlava` for part `cast` (2 lines, 3 items): every
// "SD1_" in its name replaced, whatever the letter case; empty when the name
// holds none.
QString SouborCastiPF(const QString& hlava, int cast);

// Reads the partner's document from head file `hlava`. `znamePolozky` says
// whether item `cislo` is in S010 already. False, with `chyba` the message
// and `d` not to be used, for a file that is not the partner's document: not
// a saved table, larger than the exchange allows, without the fields it must
// have, lines of another document, a number or quantity no document holds, an
// item number that no item can have.
bool NactiDokladPF(const QString& hlava, const std::function<bool(const QString& cislo)>& znamaPolozka, DokladPF& d,
                   QString& chyba);

// Whether the items are in S010 (for NactiDokladPF's question), read in `tr`.
bool ExistujePolozka(db::Transaction& tr, const QString& cislo);

// Inside the receipt's write: the items of `polozky` not in S010 and their
// cards in warehouse `sklad` not in S011, each row bound by its columns.
// Returns the numbers of the items made.
QStringList ZalozPolozkyPF(db::Transaction& tr, const std::vector<PolozkaPF>& polozky, int sklad);

} // namespace stock::pohyb

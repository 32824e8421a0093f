#pragma once
// The turnover rate of the stock: per item, the balance of its cards, the
// receipts, issues, purchases and sales of a period and the sales as a
// percentage of the balance; the items whose rate lies in a band. No widgets.
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock {

struct VolbyObratkovosti {
    QDate datum1, datum2;   // "Datum vyhodnocení"
    QString sklad1, sklad2, cislo1, cislo2, nazev, stat1, stat2, stat3;
    QString typDP1 = QStringLiteral("NA");   // movement types counted as purchases
    QString typDP2 = QStringLiteral("PR");   // and as sales
    std::optional<Currency> obratPmin, obratPmax, zustMin;   // empty: not given
    int trideni = 0;          // "Čísel položek", "Názvu a popisu"
    bool jenOznacene = false;   // "Vybrat jen označené karty"
};

// The whole days of the period (its absolute length when it ends before it starts).
int DnyObratkovosti(const VolbyObratkovosti& v);
// The refusal of the choices: empty when they evaluate something.
QString KontrolaObratkovosti(const VolbyObratkovosti& v);
// The rows of the evaluation into `cil` (made afresh), one per item, in the
// order chosen; `oznacene` are the book's marked cards (warehouse "++" item),
// read when only the marked cards are asked for.
void NaplnObratkovost(db::Transaction& tr, const VolbyObratkovosti& v, const QSet<QString>& oznacene, MemTable& cil);
// The item numbers of the rows.
QStringList PolozkyObratkovosti(MemTable& t);
// The report's parameters after the template name and the firm.
QStringList ParametryObratkovosti(const VolbyObratkovosti& v);

}   // namespace stock

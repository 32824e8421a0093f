// The material that production preparation packed for one production
// number and no issue has taken over yet, read for a stock document: the
// package line of item "TP1" and one line per item of the package.
#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::pohyb {

// The item that stands for a package on the document, and the person
// number that marks its line as the package itself.
inline constexpr const char* PolozkaBalicku = "TP1";
inline constexpr int OdpBalicku = 999804;

struct RadekBalicku {
    // The item's columns by name, for the same-named fields of the line.
    QList<QPair<QString, QVariant>> sloupce;
    QString cislo;
    QString mj;
    QString typD;
    Currency mnoz;          // in the line's unit (hundreds already divided)
    qlonglong zakazka = 0;
};

// The production number of an item number typed as "K" + the number
// ("K 12", "k12"); none when the text is an ordinary item number.
std::optional<int> CisloBalicku(const QString& zadano);

// How many rows of the package are still open.
int OtevreneRadkyBalicku(db::Transaction& tr, int vyrCislo);

// The item "TP1" of the package line by its columns (empty when the firm
// has no such item).
QList<QPair<QString, QVariant>> PolozkaBalickuSloupce(db::Transaction& tr);

// The package's open rows summed by item, in item order.
std::vector<RadekBalicku> NactiBalicekVyroby(db::Transaction& tr, int vyrCislo);

// A quantity packed in hundreds (unit "KSC") in pieces.
Currency MnozstviBalicku(Currency mnoz, const QString& mj);

// The reference of the package's lines: "K " + the number.
QString OdkazBalicku(int vyrCislo);

} // namespace stock::pohyb

#pragma once
// The price list of items: one row an item of the range typed, in the names
// language and with the prices of a price code, without excise tax when
// asked; read without widgets in the transaction given.
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>
#include <optional>

class MemTable;
namespace db { class Transaction; }

namespace stock {

struct ZadaniCeniku {
    QString cislo1, cislo2;     // item number from / to, each optional
    QString nazev;              // "*text" contains, "text*" starts with, else equals
    QString stat1, stat2, stat3;   // handed to the template only
    QString kodCen;             // price code; its first two characters are the names language
    QString mena;               // the price code's currency, for the template
    int trideni = 1;            // 0 by number, 1 by name and description, 2 by description
    bool jenOznacene = false;
    bool bezSpotrebniDane = false;
    QStringList znacky;         // the marked items
    QString jazyk;              // the names language (the workstation's when no code is typed)
};

// Why the entries cannot be taken, or empty.
QString KontrolaCeniku(const ZadaniCeniku& z);

// The kinds of price list of the items book's print list (system database):
// the templates "TPOLCEN1" to "TPOLCEN8" with their descriptions, by name.
QList<QPair<QString, QString>> DruhyCeniku(db::Transaction& trSys);

// The currency of price code `kod` (SC13), or nothing when the code is unknown.
std::optional<QString> MenaCeniku(db::Transaction& tr, const QString& kod);

// The rows of the price list into `radky` (redefined). The excise rates are
// those of the stock parameters (spirits, wine).
void NactiCenik(db::Transaction& tr, const ZadaniCeniku& z, MemTable& radky);

// The report parameters after the template's name, in their order.
QStringList ParametryCeniku(const ZadaniCeniku& z);

} // namespace stock

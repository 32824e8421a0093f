#pragma once
#include "stock/sluzby/sklady.h"
#include "stock/polozky/sluzbapolozek.h"
// The items book's work on many items at once, without widgets: stock cards
// made for items in a warehouse, the bulk update of chosen item columns, the
// items of a supplier, the warehouse lists typed or set by a user, and the
// sums of the item state window.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "platform/currency.h"

namespace db { class Transaction; }
class MemTable;

namespace stock {

// ---- stock cards from items

// The values of an item row a new card takes.
// The warehouses an accounting group allows (SC01.Sklady): none given (empty)
// allows every warehouse. Each number of the list counts, blanks around it
// ignored; a part that is no number allows nothing.
QList<int> SkladySkupiny(db::Transaction& tr, const QString& sk);
// The card of the item in the warehouse: made when the item has none there and
// its group allows the warehouse; shown again when it is hidden. True when a
// card was made or shown again (the run counts it); an existing visible card,
// or a warehouse the group does not allow, gives false.
bool VytvorKartu(db::Transaction& tr, const KartaPolozky& polozka, int sklad);

// ---- warehouse lists

// " and (<sloupec> in (:SKLAD0,:SKLAD1,...))", empty for an empty list; the
// values go in through NastavSklady.
QString PodminkaSkladu(const QString& sloupec, const QList<int>& sklady);
class SkladyParametry {
public:
    explicit SkladyParametry(const QList<int>& s) : s_(s) {}
    template <class Q>
    void nastav(Q& q) const
    {
        for (int i = 0; i < s_.size(); ++i) q.ParamByName(QStringLiteral("SKLAD%1").arg(i)).setInteger(s_[i]);
    }

private:
    QList<int> s_;
};

// ---- the bulk update of items

struct HodnotaSloupce {
    QString sloupec;   // a column of S010 (checked against the catalogue)
    QString text;      // as typed; empty sets the column empty (NULL for numbers and dates)
};
// Checks every value against its column of S010 (kind, length, digits);
// false with a message naming the field's caption (`popisky`, by column) for
// the first that the column cannot hold, or a column S010 lacks.
bool KontrolaHodnot(db::Transaction& tr, const QList<HodnotaSloupce>& hodnoty,
                    const std::function<QString(const QString&)>& popisek, QString& chyba);
// "update S010 set ..." of the values, limited by `podminka` (a condition over
// S010's own columns made by the book, e.g. its marks) or every item when
// empty. Under the tyre trade a note with "AKCE" sets Anal 'AKCE'; a photo
// name sets ZpusobFoto '3'. Gives the rows updated.
int AktualizujPolozky(db::Transaction& tr, const QList<HodnotaSloupce>& hodnoty, const QString& podminka,
                      bool obchodPneu);

// ---- alternative items

// Writes the rows of `radky` (columns POLOZKA, TYP, KOEF, SKLAD, ZPUSZAOK,
// NASOBEK, CISPOLS; rows without their item are skipped) to every item of
// `cisla`, deleting each item's own rows first when `smazat`.
void ZapisS012(db::Transaction& tr, MemTable& radky, const QStringList& cisla, bool smazat);

// ---- items of a supplier

QStringList PolozkyDodavatele(db::Transaction& tr, int cisDod);

// ---- the item state window's sums

struct StavPolozkySoucty {
    QString nazev, popis, mj;
    Currency celkZust, celkObjV, celkObjP, celkDisp;
    Currency celkPrir, celkUbyt;
    int pocDokPrir = 0, pocDokUbyt = 0;
};
// Balance, open supplier and customer orders (tables the firm lacks count 0)
// and the receipts and issues of the last `dnu` days, limited to `sklady`
// when not empty.
StavPolozkySoucty SouctyStavu(db::Transaction& tr, const QString& cislo, const QList<int>& sklady, int dnu);
// The turnover part alone (after the days were changed).
void ObratyStavu(db::Transaction& tr, const QString& cislo, const QList<int>& sklady, int dnu, StavPolozkySoucty& s);
// The stored number of days as the window takes it: 1 to 1000, else 30.
int DnyObratu(const QString& ulozeno);

}   // namespace stock

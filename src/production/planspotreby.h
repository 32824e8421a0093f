#pragma once
// The consumption plan of the production orders without widgets: for every
// stock item the material the open production orders and the production
// preparation's products (V804) need within a horizon of working days, set
// against the stock card, the open supplier orders and the recent actual
// consumption; the orders needing one item; the orders per day and product
// family. Everything is read, nothing is written: the plan lives in memory.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace planspotreby {

// The highest number of days a user may ask for: beyond it the orders' dates mean nothing.
inline constexpr int NejvicDnu = 999;

// The calendar days from `dnes` to the day after the `pracovnich`-th working
// day (Monday to Friday), today counted when it is one; 0 for 0.
int Horizont(const QDate& dnes, int pracovnich);

// A number of days as typed: digits only, 0 to NejvicDnu; nothing otherwise.
std::optional<int> CtiDny(const QString& text);

// A row of the plan, one per item.
struct RadekPlanu {
    QString cislo, nazev, popis, mj, skup;
    Currency cena, stavSkladu, planV, planTPV, spotreba, objednano, rozdil;
};

// A day of the production plan: all orders, those of each product family (in
// the order of the settings' codes) and those of other products.
struct DenVyroby {
    QDate datum;
    int celk = 0, osta = 0;
    std::vector<int> rodiny;
};

// What the computation takes: today, the horizon in calendar days, the days of
// actual consumption, the store of the cards, the lowest job whose consumption
// counts, the product families' codes.
struct ZadaniPlanu {
    QDate dnes;
    int horizont = 0;
    int dnySpotreby = 10;
    int sklad = 1;
    int64_t zakazkaSpotreby = 900;
    QStringList rodiny;
};

struct VysledekPlanu {
    std::vector<RadekPlanu> plan;       // in item-number order
    std::vector<DenVyroby> vyroba;      // in date order
    QDate spotrebaOd, spotrebaDo;       // the actual consumption's period (invalid: no consumption)
    QStringList nezarazene;             // the items whose row could not be kept, with why
};

// Told the stage of the computation ("Výpočet …") and, every 40 rows read, a step.
struct PrubehPlanu {
    std::function<void(const QString&)> stav;
    std::function<void()> krok;
};

// The whole plan in `tr` (read only; the caller starts and ends it).
VysledekPlanu VypoctiPlan(db::Transaction& tr, const ZadaniPlanu& z, const PrubehPlanu& prubeh = {});

// An order needing the item: its open quantity of the item's lines.
struct PrikazPolozky {
    QString cisloVP, nazev, popis, stav;
    int64_t zakazka = 0;
    QDate termin, datZarDov, datumUkon;
    Currency pozadavek;
};
// The orders due within the horizon with open lines of the item (group 9
// never, group 3 only of orders not completed), by order number.
std::vector<PrikazPolozky> PrikazyPolozky(db::Transaction& tr, const QString& cislo, const QDate& dnes, int horizont);

// The product family of a product's name: the index of the code equal to the
// name without its blanks, or -1.
int RodinaVyrobku(const QString& nazev, const QStringList& rodiny);

} // namespace planspotreby

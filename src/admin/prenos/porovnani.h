#pragma once
// The comparisons of a node with another: the item master, the stock cards
// of one warehouse and the stock document lines of one warehouse in one
// month. The other side is a second attachment to the other node's firm
// database or, without one, the control copies SK10, SK11 and SK22 of the
// local database. Nothing is written by a comparison; the differing items
// are queued for every node afterwards (OpravaRozdilu) as one piece of work.
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

namespace db { class Transaction; }

enum class TDruhPorovnani { Polozky = 1, Sklad = 2, Doklady = 3 };

// The compared values, in this order.
enum THodnotaPorovnani { HZust, HKZust, HPNZust, HNVydej, HNPrijem, HMnozRez, HCena, HPCena, HPCenaD, HPrumCena1, PocetHodnot };

struct TRadekPorovnani {
    int xx = 0;    // differences found; before comparing 21 (read locally) or 31 (only at the other side)
    int sklad = 0;
    QString cislo, nazev, popis, mj;
    qint64 doklad = 0;
    int radek = 0;
    QString dp, id1;
    QDate datum;
    std::array<Currency, PocetHodnot> mistni{}, jinde{};
    std::array<Currency, 5> rozdil{};    // local minus other, HZust .. HNPrijem
    std::array<bool, PocetHodnot> x{};   // the value differs
};

struct TVysledekPorovnani {
    TDruhPorovnani druh = TDruhPorovnani::Polozky;
    std::vector<TRadekPorovnani> radky;  // by key
    int rozdilnych = 0;
    std::array<Currency, 5> celkem{};    // the differences' totals
    QStringList protokol;
};

class TPorovnaniUzlu {
public:
    // `jinde` the other node's database; null: the local control copies.
    static TVysledekPorovnani Porovnej(TDruhPorovnani druh, db::Transaction& mistni, db::Transaction* jinde, int sklad,
                                       const QDate& od = {}, const QDate& doDne = {});
    // The month of a document comparison typed as "yyyymm": its first day and
    // the first day of the next; nothing for a text that is no month.
    static std::optional<std::pair<QDate, QDate>> Mesic(const QString& odpoved);
    // The four filter texts of "Zobrazit rozdíly" for a comparison.
    static QStringList Filtry(TDruhPorovnani druh);
    // Whether the row shows under filter `polozka` (0 to 3).
    static bool Zobrazit(TDruhPorovnani druh, int polozka, const TRadekPorovnani& r);
    // The items `cisla` queued for every node (HP01 'U' S010), as one piece of work.
    static TUkonKnihy OpravaRozdilu(const QStringList& cisla);
};

#pragma once
// "Výpočet rabatů položky" without widgets: what an item on a warehouse cost
// (its last purchase, its average purchase price) and what it sells for, and
// the ladder of prices that a range of discounts from the sale price or of
// mark-ups over the average purchase price gives. It writes nothing.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::ceniky {

struct THlavaRabatu {
    int sklad = 0;
    QString cislo, nazev, popis, mj, nazevDO;
    QDateTime datumNak;                      // invalid without a purchase
    std::optional<Currency> cena, cenaPN, porizCena;   // of the last purchase (the card's price until one is found)
    Currency prumCena, prumCenaD, sazbaDPH, pcena, pcenad;
    std::optional<Currency> rabat;           // none while the average price is 0
    Currency zakPCena, zakPCenaD, zakSleva;
    bool karta = false;                      // a card was found
};

// What the header is computed from besides the database.
struct TVstupHlavyRabatu {
    int sklad = 0;
    QString cislo;
    Currency zakPCena, zakPCenaD, zakSleva;
    Currency dph1, dph2, dph3;               // the firm's rates
    int zapisCenNA = 0;                      // the stock parameter: 3 leaves out receipts of price kind '1'
};
THlavaRabatu PrectiHlavuRabatu(db::Transaction& tr, const TVstupHlavyRabatu& v);

// The ladder's settings as typed.
struct TNastaveniRabatu {
    Currency minR = Currency::fromInt(2), maxR = Currency::fromInt(20), krok = Currency::fromRaw(5000);
    int zaok = 2;
    Currency kurz = Currency::fromInt(25);
};
// The settings from their stored texts, each its default when it is no number
// (a rate of 0 too; a step below 0,1 is used as 0,1 when computing).
TNastaveniRabatu NastaveniRabatu(const QString& minR, const QString& maxR, const QString& krok, const QString& zaok,
                                 const QString& kurz);

struct TRadekRabatu {
    std::optional<Currency> rabat;           // mark-up over the average purchase price, none when that is 0
    Currency pcenaB, pcenaD, marze;
    std::optional<Currency> sleva;           // discount from the sale price, none when that is 0
    Currency pcenaBCM, pcenaDCM;
};
// Discounts from maxR down to minR.
std::vector<TRadekRabatu> ZebricekSlev(const THlavaRabatu& h, const TNastaveniRabatu& n);
// Mark-ups from minR up to maxR.
std::vector<TRadekRabatu> ZebricekRabatu(const THlavaRabatu& h, const TNastaveniRabatu& n);

} // namespace stock::ceniky

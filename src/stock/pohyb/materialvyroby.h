// The production reported for one day that no receipt has taken over yet,
// read for a production receipt: each production row one line with what it
// still lacks.
#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::pohyb {

struct RadekVyroby {
    // The row's and the item's columns by name, for the same-named fields.
    QList<QPair<QString, QVariant>> sloupce;
    QString cislo;
    Currency mnoz;          // what the row still lacks (MNOZ − MNOZPREV)
    Currency prumCS;        // the production's average cost
    QVariant zakazka;       // the row's job, null when it has none
    QString evCislo;
    QString typ2;           // "3": the item keeps evidence numbers
    // The unit value the write will give the row: the material issued for its
    // job shared among the job's rows of the day; none without a job or material.
    std::optional<Currency> cenaMaterialu;
};

// What a production row still lacks; none (zero) when it is taken over
// whole or when the row is empty.
Currency ZbyvaVyroby(Currency mnoz, Currency mnozPrev);

// The day's rows of warehouse `sklad` (and of none) still lacking a
// receipt; in entry order when `poradiRadku`.
std::vector<RadekVyroby> NactiVyrobuDne(db::Transaction& tr, const QDate& den, int sklad, bool poradiRadku);

} // namespace stock::pohyb

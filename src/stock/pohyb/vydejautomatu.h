// The goods that employees took from the vending machines and no issue has
// taken over yet, read for the issue desk: each withdrawal one line of the
// issue, with the item's own columns and the employee's name.
#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace stock::pohyb {

struct VydejAutomatu {
    // The row's and the item's columns by name, for the same-named fields of
    // the line; the values below are the line's own.
    QList<QPair<QString, QVariant>> sloupce;
    int64_t id = 0;
    QString cislo;
    Currency mnoz;      // the withdrawn quantity in the item's sale unit
    Currency mnozRez;   // as the machine counted it
    QDate datum;
    int cisOsoby = 0;
    QString karta;
    QString osoba;      // "Příjmení Jméno", empty when the employee is unknown
};

// The open withdrawals, oldest first.
std::vector<VydejAutomatu> NactiVydejeAutomatu(db::Transaction& tr);

// The machine's quantity in the sale unit: a coefficient of 0 counts as 1.
Currency MnozstviAutomatu(Currency mnozstvi, Currency koefSD);

} // namespace stock::pohyb

#pragma once
// The customer discounts' data work of the stock code-list window, without
// widgets: the deletion of every discount of one customer.
#include <QString>
#include "books/provadecukonu.h"

// Deletes every discount row (SC07) of the customer named `nazev`, in the
// given transactions; commits nothing.
void VymazSlevyOdberatele(TTransakceKnihy& t, const QString& nazev);

// The same as one piece of work of the firm's data database, through the
// piece-of-work runner: committed when it succeeds; on a failure rolled back,
// recorded, and the outcome carries the message for the window to show.
TVysledekUkonu VymazSlevyOdberatele(const QString& nazev);

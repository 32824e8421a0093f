#pragma once
// The customer discounts' data work of the stock code-list window, without
// widgets: the deletion of every discount of one customer.
#include <QString>

struct TTransakceKnihy;

// Deletes every discount row (SC07) of the customer named `nazev`, in the
// given transactions; commits nothing.
void VymazSlevyOdberatele(TTransakceKnihy& t, const QString& nazev);

// The same as one piece of work in the firm's data database: committed when
// it succeeds, rolled back and thrown on a database failure.
void VymazSlevyOdberatele(const QString& nazev);

#pragma once
// A free-text line of the sales desk: the cashier types what is sold (a
// service, a repair) as the line's name, with its price and VAT rate, and no
// item of the firm's items. The line is sold as the firm's free-text item,
// which takes no stock; the line keeps its own name, price and rate.
#include <QString>
#include "platform/currency.h"
#include "stock/pohyb/menuradku.h"

class MemTable;

namespace stock::pohyb {

// The item number of the free-text item, made when the firm lacks it.
QString PolozkaVolnyText();

// Whether the current line is a free-text one: no item number, and a name or
// a description typed.
bool JeVolnyTextRadku(const MemTable& r);

// The current line (being inserted or edited) made a free-text line: the
// free-text item, a kind that takes no stock, the group of goods, a piece as
// its unit, a quantity of one when none was typed, and the basic rate
// `zakladni` unless a rate was chosen for it.
void DoplnVolnyTextRadku(MemTable& r, const DphZPasma& zakladni);

// The free-text item in the firm's items, made as a piece of work of its own
// when the firm has none. Throws the runner's report when it failed.
void ZajistiPolozkuVolnyText();

} // namespace stock::pohyb

#pragma once
// The repricing of products from a price sheet without widgets: column A the
// production order (the product's item), B the old price, C the new one, from
// row 2 to the first empty A (at most row 1001); each order's price and log
// and its product's selling prices changed in one piece of work.
#include <QString>
#include <QStringList>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace sesit { struct ListSesitu; }
namespace db { class Transaction; }
class MemTable;

namespace preceneni {

struct RadekPreceneni {
    QString cisloVP;
    Currency cenaPuv, cenaNov;
    QString text;   // "OK" or why not
};

// The sheet's rows; a price that is negative names its row in `chyba` and gives none.
std::vector<RadekPreceneni> RadkyListu(const sesit::ListSesitu& list, QString& chyba);
// Reprices the orders of the rows (each row's text set); `pocet` the products repriced. With none
// the work is refused without a record, the texts kept.
TVysledekUkonu Preceneni(TProvadecUkonu& provadec, std::vector<RadekPreceneni>& radky, Currency dph2, int cu, int& pocet);
// The protocol's rows for its print.
void NaplnProtokol(const std::vector<RadekPreceneni>& radky, MemTable& t);

// "Kontrola výdeje materiálu": per order and item of `prikazy` what the
// consumption documents issued on the order (from 30 days before its lines'
// earliest date to 30 days after the latest) against the issued quantities
// of its lines for the order's quantity (wages left out): CISLOVP, CISLO, NAZEV, MNOZDOKL, MNOZRADKY, ROZDIL.
void KontrolaVydeje(db::Transaction& tr, const QStringList& prikazy, MemTable& t);

} // namespace preceneni

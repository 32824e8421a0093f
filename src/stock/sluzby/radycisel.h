#pragma once
// The continuity of a book's document numbers over the stock year: the
// unbroken runs of the numbers written, first and last of each run, for the
// continuity report of the invoice and stock-document books.
#include <QDate>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class MemTable;
namespace db { class Transaction; }

namespace stock {

// The runs of `cisla` taken in the order given: a number that does not follow
// the one before starts a new run (a repeated number too: 5, 6, 6, 7 gives
// 5-6 and 6-7); no number gives the one run 0-0.
std::vector<std::pair<int64_t, int64_t>> UsekyCisel(const std::vector<int64_t>& cisla);

// The runs of column `sloupec` of table `tabulka` over the period `od`..`do`
// (the invoice books H021 and H023 by the issue or the VAT date, any other
// table by its date) into `t`, redefined with the text fields C1 and C2.
// A table or column name that is no plain name is refused (std::invalid_argument).
void KontrolaCisRad(db::Transaction& tr, const QString& tabulka, const QString& sloupec, const QDate& od, const QDate& do_,
                    MemTable& t);

} // namespace stock

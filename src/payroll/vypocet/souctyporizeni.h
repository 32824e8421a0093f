#pragma once
// The wage entry of an employee's month summed into the wage record by the
// content code of each item's wage type. Every summed field is replaced,
// also by 0 when no item adds to it.
namespace db { class Transaction; }
struct ZaznamMzdy;

// Sums the items of `cPrac` in the entry period `obdobiP` into `z`; money to
// tenths for `zaok` 1, hundredths for 2, else whole crowns (halves away from
// zero). Without an item of free days (code 11) the record's free days are
// the month's weekend days `volnychDnu`. Throws db::DbError.
void VypocetMzdyM140(db::Transaction& tr, int cPrac, int obdobiP, int zaok, int volnychDnu, ZaznamMzdy& z);

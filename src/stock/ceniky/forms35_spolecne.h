#pragma once
// What the files of the price-lists window share: the firm's database and the
// values of the current row of the window's in-memory tables.
#include <QString>

class MemTable;
class MemTableModel;
namespace db { class Database; }

namespace s35 {

db::Database& databaze();
// The field of the current row as text, or as a whole number; empty or 0
// when the table is closed, empty, or has no such field.
QString text(const MemTable& t, const char* pole);
int cislo(const MemTable& t, const char* pole);
// The grid of `t` (one of the window's tables S122, S123, S125L, S126, S127,
// S128, S129) shows its columns under their Czech titles, in the order of
// the titles; the keys the user never reads (ID, the document's or the
// definition's number on its lines) are not shown, and the line number is
// not typed. Called again after a
// list is read anew, as the read defines its columns afresh.
void popisMrizky(MemTableModel& m, MemTable& t);

} // namespace s35

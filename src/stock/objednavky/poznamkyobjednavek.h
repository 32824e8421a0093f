#pragma once
// The internal note of a written order (S041.PoznamkaI), without widgets:
// read, and written as one piece of work for the book's runner.
#include <QString>
#include <cstdint>

struct TUkonKnihy;
namespace db { class Transaction; }

namespace stock::objednavky {

QString InterniPoznamka(db::Transaction& tr, int64_t evidCis);
// The note written whole (the column's 250 characters at most).
TUkonKnihy UkonInterniPoznamky(int64_t evidCis, const QString& text);

} // namespace stock::objednavky

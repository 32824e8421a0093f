#pragma once
// One write of the online transfer program as a piece of work of the runner:
// its own transaction on one database, committed whole or rolled back, no
// change-log row (the program's protocol keeps its failures).
#include <functional>
#include <QString>
#include "books/provadecukonu.h"

namespace db { class Database; class Transaction; }

TVysledekUkonu ProvedPraciPrenosu(db::Database& d, const QString& tabulka, const std::function<void(db::Transaction&)>& prace);

#pragma once
// The reminder of tasks due at the start (TFormH02::KontrolaUkolu): the module
// that keeps the tasks counts the logged-in user's tasks due by the day after
// tomorrow, in the given query (and its transaction); 0 when the firm database
// has none. A database error goes to the caller, which logs it.
#include <QString>
#include <functional>

namespace db { class Query; }

void RegistrujPocetUkolu(std::function<int(db::Query& q, const QString& uzivatel)> pocet);

#pragma once
// SQL of the firm's administrator run against the firm's data: a text that
// begins with SELECT is a query whose rows are shown (in a read-only
// transaction, so that it can change nothing), anything else a script of
// statements run as one piece of work on the program's own connection (its
// own database account, not the server administrator's) and recorded
// with its text in the change log. A failing statement undoes the whole
// script and is named with its line. No widgets, no commits.
#include <QString>
#include <QStringList>
#include <vector>
#include "books/provadecukonu.h"

namespace db { class Transaction; }

namespace uzivatelskript {

// Whether the text is a query: its first six characters are SELECT in any case.
bool JeDotaz(const QString& text);

struct Vysledek {
    QStringList sloupce;
    std::vector<QStringList> radky;
    bool oriznuto = false;   // more rows than shown
};
// The query's rows as texts (at most `nejvic`); throws db::DbError.
Vysledek Dotaz(db::Transaction& t, const QString& text, int nejvic = 10000);

// The script as one piece of work; statements that would end its
// transaction (COMMIT, ROLLBACK) or that only the command-line tool knows
// refuse it before anything runs.
TUkonKnihy Ukon(const QString& text);

QString TextHotovo();
QString TextChyby();

} // namespace uzivatelskript

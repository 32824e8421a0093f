#pragma once
// The texts of the statements the server prepares, kept on request: the start
// benchmark has its bare counterpart prepare the same ones as the program's
// start. The same for the statements run.
#include <QByteArray>
#include <QString>
#include <vector>

namespace db {

struct PreparedText {
    QString database;   // as Database::databaseName() gives it
    QByteArray text;
};

// With `on`, the text of every statement the server prepares from now on is
// kept with the database it was prepared in; off forgets them.
void recordPrepared(bool on);
// The texts kept, in the order prepared.
std::vector<PreparedText> preparedTexts();

// With `on`, the text of every statement run from now on by the calling
// thread (a book's background reader left out) is kept with its database,
// once per run; off forgets them. The invoice benchmark lists with it what
// the window runs per document, to have the raw side run the same.
void recordExecuted(bool on);
// The runs kept, in their order.
std::vector<PreparedText> executedTexts();

class Database;
struct UsedText {
    const Database* database;
    QByteArray text;
};
// With `on`, the text of every statement a query of the calling thread
// prepares, or takes prepared, from now on is kept once with its database, in
// the order first used; off forgets them. The start writes down with it what
// it used, for the next start to have them prepared ahead.
void recordUsed(bool on);
std::vector<UsedText> usedTexts();

} // namespace db

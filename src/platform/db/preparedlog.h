#pragma once
// The texts of the statements the server prepares, kept on request: the start
// benchmark has its bare counterpart prepare the same ones as the program's
// start.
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

} // namespace db

#pragma once
#include <stdexcept>
#include <QString>

namespace db {

// A database failure: the server's SQL code, its first Firebird error code and
// the formatted message. Every routine of the layer throws it, never a raw
// Firebird exception.
class DbError : public std::runtime_error {
public:
    DbError(const QString& text, int sqlCode = 0, long fbCode = 0, const QString& sql = {});

    int sqlCode() const { return sqlCode_; }
    long fbCode() const { return fbCode_; }
    const QString& text() const { return text_; }
    const QString& sql() const { return sql_; }

    // -902 / 335544344: the server's I/O error for a database file that is not there.
    bool isMissingFile() const { return sqlCode_ == -902 && fbCode_ == 335544344L; }
    // The attachment is gone: network failure, server stopped, database shut down.
    bool isConnectionLost() const
    {
        return fbCode_ == 335544721L || fbCode_ == 335544726L || fbCode_ == 335544727L || fbCode_ == 335544741L
               || fbCode_ == 335544648L || fbCode_ == 335544856L || fbCode_ == 335544528L;
    }
    bool isLockConflict() const { return sqlCode_ == -913 || fbCode_ == 335544345L || fbCode_ == 335544336L; }

private:
    int sqlCode_;
    long fbCode_;
    QString text_;
    QString sql_;
};

// Sees every database error the layer raises, just before it is thrown
// (the program writes each into its log). One observer; null removes it.
using ErrorObserver = void (*)(const DbError&);
void setErrorObserver(ErrorObserver observer);

} // namespace db

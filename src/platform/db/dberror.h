#pragma once
#include <stdexcept>
#include <vector>
#include <QString>

namespace db {

// A database failure: the server's SQL code, its first Firebird error code and
// the formatted message. Every routine of the layer throws it, never a raw
// Firebird exception.
class DbError : public std::runtime_error {
public:
    DbError(const QString& text, int sqlCode = 0, long fbCode = 0, const QString& sql = {});
    // Every Firebird error code of the status, in order, and the operating
    // system's error number it carried (0 when none).
    DbError(const QString& text, int sqlCode, std::vector<long> fbCodes, int osError, const QString& sql = {});

    int sqlCode() const { return sqlCode_; }
    long fbCode() const { return fbCode_; }
    const QString& text() const { return text_; }
    const QString& sql() const { return sql_; }

    const std::vector<long>& fbCodes() const { return codes_; }
    bool hasCode(long code) const;
    int osError() const { return osError_; }
    // The operation an input-output error names ("open", "read", "lock" ...).
    const QString& ioOperation() const { return ioOperation_; }
    void setIoOperation(const QString& op) { ioOperation_ = op; }

    // The server's input-output error (-902 / 335544344) says the file is not
    // there: the open failed with "No such file or directory". A lock
    // conflict, a permission or a read error is an input-output error too, and
    // none of them means the file is missing.
    bool isMissingFile() const;
    // The file is there but is not a whole database: not a database at all,
    // shorter than its header says, or a page that cannot be read.
    bool isDamagedFile() const;
    // Another program holds the database in a mode that excludes this one.
    bool isOpenElsewhere() const { return hasCode(335545107L); }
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
    std::vector<long> codes_;
    int osError_ = 0;
    QString ioOperation_;
};

// Sees every database error the layer raises, just before it is thrown
// (the program writes each into its log). One observer; null removes it.
using ErrorObserver = void (*)(const DbError&);
void setErrorObserver(ErrorObserver observer);

} // namespace db

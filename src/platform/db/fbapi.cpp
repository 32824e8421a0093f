#include "platform/db/fbapi.h"
#include "platform/db/embedded.h"
#include <ibase.h>
#include <atomic>
#include <cerrno>

namespace db {

DbError::DbError(const QString& text, int sqlCode, long fbCode, const QString& sql)
    : std::runtime_error(text.toStdString()), sqlCode_(sqlCode), fbCode_(fbCode), text_(text), sql_(sql)
{
    if (fbCode) codes_.push_back(fbCode);
}

DbError::DbError(const QString& text, int sqlCode, std::vector<long> fbCodes, int osError, const QString& sql)
    : std::runtime_error(text.toStdString()), sqlCode_(sqlCode), fbCode_(fbCodes.empty() ? 0 : fbCodes.front()),
      text_(text), sql_(sql), codes_(std::move(fbCodes)), osError_(osError)
{
}

bool DbError::hasCode(long code) const
{
    for (long c : codes_)
        if (c == code) return true;
    return false;
}

bool DbError::isMissingFile() const
{
    // isc_io_error with isc_io_open_err and ENOENT from the operating system
    return fbCode_ == isc_io_error && hasCode(isc_io_open_err) && osError_ == ENOENT;
}

bool DbError::isDamagedFile() const
{
    if (hasCode(isc_bad_db_format) || hasCode(isc_bad_checksum) || hasCode(isc_bug_check) || hasCode(isc_db_corrupt))
        return true;
    // an input-output error while reading (the file ends before its pages do,
    // or a page cannot be read); a read refused for want of rights is not damage
    return fbCode_ == isc_io_error && ioOperation_ == QLatin1String("read") && osError_ != EACCES;
}

namespace {
std::atomic<ErrorObserver> g_observer{nullptr};
}

void setErrorObserver(ErrorObserver observer) { g_observer = observer; }

namespace fb {

namespace {
std::atomic<bool> g_started{false};
}

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

// Every attachment, new database and service goes through here: the engine
// reads its configuration and lock folder with the first of them, so the
// set-up of the embedded engine counts as too late only from then on.
Firebird::IProvider* provider()
{
    static Firebird::IProvider* p = [] {
        g_started = true;
        return master()->getDispatcher();
    }();
    return p;
}

Status::Status() : Firebird::ThrowStatusWrapper(master()->getStatus()) {}
Status::~Status() { dispose(); }

DbError toDbError(const Firebird::FbException& e, const QString& sql)
{
    const intptr_t* v = e.getStatus()->getErrors();
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, e.getStatus());
    std::vector<long> codes;
    int osError = 0;
    QString operation;
    for (int i = 0; v && v[i] != isc_arg_end; i += v[i] == isc_arg_cstring ? 3 : 2) {
        if (v[i] == isc_arg_gds) {
            codes.push_back(long(v[i + 1]));
            // the input-output error names its operation in the next argument
            if (v[i + 1] == isc_io_error && operation.isEmpty() && v[i + 2] == isc_arg_string)
                operation = QString::fromUtf8(reinterpret_cast<const char*>(v[i + 3]));
        } else if (v[i] == isc_arg_unix) {
            osError = int(v[i + 1]);
        } else if (v[i] == isc_arg_interpreted && osError == 0) {
            // A server reports its operating system's error as the text the
            // system gives for it: the errors the program tells apart are
            // known by their text.
            const QByteArray text(reinterpret_cast<const char*>(v[i + 1]));
            if (text == "No such file or directory") osError = ENOENT;
            else if (text == "Permission denied") osError = EACCES;
            else if (text == "Not a directory") osError = ENOTDIR;
        }
    }
    int sqlCode = int(isc_sqlcode(const_cast<ISC_STATUS*>(reinterpret_cast<const ISC_STATUS*>(v))));
    DbError err(QString::fromUtf8(buf), sqlCode, std::move(codes), osError, sql);
    err.setIoOperation(operation);
    if (ErrorObserver o = g_observer.load()) o(err);
    return err;
}

void raise(const Firebird::FbException& e, const QString& sql)
{
    throw toDbError(e, sql);
}

} // namespace fb

bool engineStarted() { return fb::g_started; }

} // namespace db

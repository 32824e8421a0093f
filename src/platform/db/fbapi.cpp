#include "platform/db/fbapi.h"
#include <ibase.h>
#include <atomic>

namespace db {

DbError::DbError(const QString& text, int sqlCode, long fbCode, const QString& sql)
    : std::runtime_error(text.toStdString()), sqlCode_(sqlCode), fbCode_(fbCode), text_(text), sql_(sql)
{
}

namespace {
std::atomic<ErrorObserver> g_observer{nullptr};
}

void setErrorObserver(ErrorObserver observer) { g_observer = observer; }

namespace fb {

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

Firebird::IProvider* provider()
{
    static Firebird::IProvider* p = master()->getDispatcher();
    return p;
}

Status::Status() : Firebird::ThrowStatusWrapper(master()->getStatus()) {}
Status::~Status() { dispose(); }

DbError toDbError(const Firebird::FbException& e, const QString& sql)
{
    const intptr_t* v = e.getStatus()->getErrors();
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, e.getStatus());
    long gds = 0;
    if (v && v[0] == isc_arg_gds) gds = long(v[1]);
    int sqlCode = int(isc_sqlcode(const_cast<ISC_STATUS*>(reinterpret_cast<const ISC_STATUS*>(v))));
    DbError err(QString::fromUtf8(buf), sqlCode, gds, sql);
    if (ErrorObserver o = g_observer.load()) o(err);
    return err;
}

void raise(const Firebird::FbException& e, const QString& sql)
{
    throw toDbError(e, sql);
}

} // namespace fb
} // namespace db

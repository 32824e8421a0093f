/*
 * Registers a list of event names as one request on the attachment and passes every later count to
 * the listener's own thread. The request object is itself the callback: each delivery computes the
 * counts, posts them through the Qt event queue and queues the request again. The first delivery
 * only sets the baseline, and registering waits for it. One mutex guards the request's state
 * between the server's thread and the caller.
 */
#include "platform/db/events.h"
#include "platform/db/database.h"
#include "platform/db/fbapi.h"
#include <ibase.h>
#include <QMetaObject>
#include <QPointer>
#include <mutex>
#include <condition_variable>
#include <chrono>
#include <vector>

using namespace Firebird;

namespace db {

// One registration of up to 15 names (the server's limit per request).
// The callback re-queues itself after every delivery until cancelled.
struct EventListener::Impl : public IEventCallbackImpl<EventListener::Impl, ThrowStatusWrapper> {
    QPointer<EventListener> owner;
    IAttachment* att = nullptr;
    IEvents* events = nullptr;
    std::vector<QByteArray> names;
    unsigned char* evBuf = nullptr;
    unsigned char* resBuf = nullptr;
    ISC_LONG len = 0;
    bool first = true;
    bool cancelled = false;
    // Taken by the callback, by cancel() and by registration. It is not a plain std::mutex, so the
    // condition variable has to be the _any kind.
    std::recursive_mutex mtx;
    std::condition_variable_any zalozeno;   // the first call (the baseline) has come
    std::weak_ptr<Impl> self;

    ~Impl()
    {
        if (evBuf) isc_free(reinterpret_cast<ISC_SCHAR*>(evBuf));
        if (resBuf) isc_free(reinterpret_cast<ISC_SCHAR*>(resBuf));
    }

    // isc_event_block allocates both buffers, which the destructor gives back with isc_free. Slots
    // without a name stay null.
    void build()
    {
        const char* n[15] = {};
        for (size_t i = 0; i < names.size() && i < 15; ++i) n[i] = names[i].constData();
        len = isc_event_block(&evBuf, &resBuf, static_cast<ISC_USHORT>(names.size()),
                              n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], n[10], n[11], n[12], n[13], n[14]);
    }

    // A request delivers once, so the used handle is released and a new one is queued from the
    // counts now in evBuf.
    void queue()
    {
        fb::Status st;
        if (events) { events->release(); events = nullptr; }
        events = att->queEvents(&st, this, unsigned(len), evBuf);
    }

    // IEventCallback
    void addRef() override {}
    // Reference counting is switched off: the shared_ptr in the listener owns this object.
    int release() override { return 1; }
    void eventCallbackFunction(unsigned length, const ISC_UCHAR* data) override
    {
        std::lock_guard<std::recursive_mutex> lock(mtx);
        if (cancelled) return;
        if (data && length) std::memcpy(resBuf, data, std::min<unsigned>(length, unsigned(len)));
        ISC_ULONG counts[15] = {};
        // Gives the difference between the two buffers and copies the new counts into evBuf, so
        // the next request counts on from here.
        isc_event_counts(counts, static_cast<short>(len), evBuf, resBuf);
        if (first) {
            first = false;   // the first call only sets the baseline counts
            zalozeno.notify_all();
        } else {
            for (size_t i = 0; i < names.size() && i < 15; ++i) {
                if (counts[i] == 0) continue;
                QString name = QString::fromUtf8(names[i]);
                int c = int(counts[i]);
                QPointer<EventListener> o = owner;
                if (o) QMetaObject::invokeMethod(o, [o, name, c] { if (o) o->deliver(name, c); }, Qt::QueuedConnection);
            }
        }
        // No exception may escape into the server's thread. A failed re-queue ends the
        // registration, and registered() then returns false.
        try { queue(); } catch (const DbError&) { cancelled = true; } catch (const FbException&) { cancelled = true; }
    }

    // The flag is set under the lock before the request is cancelled, so a callback that comes
    // afterwards returns without queueing again.
    void cancel()
    {
        std::lock_guard<std::recursive_mutex> lock(mtx);
        cancelled = true;
        if (events) {
            fb::Status st;
            try { events->cancel(&st); } catch (const FbException&) { events->release(); }
            events = nullptr;
        }
    }
};

EventListener::EventListener(Database& db, QObject* parent) : QObject(parent), db_(db) {}

EventListener::~EventListener() { unregisterAll(); }

bool EventListener::registered() const { return d_ && !d_->cancelled; }

void EventListener::unregisterAll()
{
    if (!d_) return;
    d_->cancel();
    d_.reset();
}

// A request cannot be extended, so the old one is cancelled and a new one takes the whole list:
// adding B after A queues A and B together.
void EventListener::registerEvent(const QString& name)
{
    if (names_.contains(name)) return;
    unregisterAll();
    names_ << name;
    if (!db_.connected()) throw DbError(QStringLiteral("Databáze není připojena"), -902);
    auto impl = std::make_shared<Impl>();
    impl->owner = this;
    impl->att = db_.handle();
    for (const QString& n : names_) impl->names.push_back(n.toUtf8());
    impl->build();
    try {
        // Held from before the request is queued, so the answer cannot slip in ahead of the wait;
        // waiting releases it. After two seconds without an answer the registration is kept all
        // the same.
        std::unique_lock<std::recursive_mutex> lock(impl->mtx);
        impl->queue();
        // The server answers a new registration at once with its current
        // counts. Waiting for that answer here means an event posted after
        // this call returns is never taken for the baseline.
        impl->zalozeno.wait_for(lock, std::chrono::seconds(2), [&] { return !impl->first; });
    } catch (const FbException& e) {
        fb::raise(e);
    }
    d_ = impl;
}

void EventListener::deliver(const QString& name, int count) { emit eventFired(name, count); }

} // namespace db

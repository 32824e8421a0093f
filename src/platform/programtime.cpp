#include "platform/programtime.h"
#include <atomic>

namespace programtime {

namespace {
// How far the program's clock stands from the machine's, in milliseconds.
std::atomic<qint64> posunMs{0};
std::atomic<bool> nastaveno{false};
std::atomic<uint64_t> generace{0};

qint64 strojMs() { return QDateTime::currentMSecsSinceEpoch(); }
} // namespace

qint64 msecsSinceEpoch() { return strojMs() + posunMs.load(std::memory_order_relaxed); }
qint64 secsSinceEpoch() { return msecsSinceEpoch() / 1000; }
std::time_t unixTime() { return static_cast<std::time_t>(secsSinceEpoch()); }

QDateTime now()
{
    if (!nastaveno.load(std::memory_order_relaxed)) return QDateTime::currentDateTime();
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch());
}

QDateTime nowUtc() { return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch(), Qt::UTC); }
QDate today() { return now().date(); }
QTime timeOfDay() { return now().time(); }

void setNow(const QDateTime& moment)
{
    if (!moment.isValid()) {
        useMachineClock();
        return;
    }
    posunMs.store(moment.toMSecsSinceEpoch() - strojMs(), std::memory_order_relaxed);
    nastaveno.store(true, std::memory_order_relaxed);
    generace.fetch_add(1, std::memory_order_release);
}

qint64 offsetMs() { return isSet() ? posunMs.load(std::memory_order_relaxed) : 0; }

void setOffsetMs(qint64 ms)
{
    posunMs.store(ms, std::memory_order_relaxed);
    nastaveno.store(true, std::memory_order_relaxed);
    generace.fetch_add(1, std::memory_order_release);
}

void useMachineClock()
{
    nastaveno.store(false, std::memory_order_relaxed);
    posunMs.store(0, std::memory_order_relaxed);
    generace.fetch_add(1, std::memory_order_release);
}

bool isSet() { return nastaveno.load(std::memory_order_relaxed); }
uint64_t generation() { return generace.load(std::memory_order_acquire); }

} // namespace programtime

#pragma once
// The program's one clock: every "now" and "today" of the program comes from
// here (the entry date of the start, the default dates of documents, the
// current year and period, stamps of the logs and histories). The program runs
// on the machine's clock. A test sets a moment of its own, from which the clock
// runs on at the machine's pace, so that what the program takes for today does
// not depend on the day the test runs. Durations and timeouts are measured
// with QElapsedTimer or a steady clock, never with this one.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>
#include <ctime>

namespace programtime {

QDateTime now();            // local time
QDateTime nowUtc();
QDate today();
QTime timeOfDay();
qint64 msecsSinceEpoch();
qint64 secsSinceEpoch();
std::time_t unixTime();

// Sets the clock so that it now shows `moment` and runs on from it; safe from
// any thread. An invalid moment gives the machine's clock back.
void setNow(const QDateTime& moment);
// How far the clock stands from the machine's, and setting that distance
// (a test hands its clock on to the programs it starts, and takes back a
// moment it set for a while).
qint64 offsetMs();
void setOffsetMs(qint64 ms);
// The machine's clock again.
void useMachineClock();
// Whether the clock shows a moment of its own rather than the machine's.
bool isSet();
// Counts the settings of the clock: what keeps a copy of its offset (the
// database's sessions, for the stamps of its triggers) sees when to renew it.
uint64_t generation();

} // namespace programtime

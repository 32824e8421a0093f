#pragma once
// The tests' clock. Every test program sets the program's clock at its start
// (support/testmain.cpp): to the moment KORVAN_TEST_DNES names ("2027-01-04" or
// "2027-01-04T09:00:00"), else to the suite's own day below; from there it runs
// on at the machine's pace. The programs a test starts run on the same clock
// (KORVAN_TEST_POSUN_MS hands it on). So no test depends on the day it runs,
// and the suite can be run as if in another year.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace testsupport {

// The suite's day when KORVAN_TEST_DNES names none: a mid-December working day,
// at ten in the morning, far from a change of day, month or year.
QDateTime vychoziOkamzikTestu();
// Sets the program's clock for the test program as said above.
void nastavHodinyTestu();
// Sets it to `okamzik` for the whole test program and the programs it starts.
void nastavHodinyTestu(const QDateTime& okamzik);

// Holds the program's clock at a moment of the test's own for its scope
// (from which it runs on) and gives the clock as it was back at its end.
class PevnyCas {
public:
    explicit PevnyCas(const QDateTime& okamzik);
    explicit PevnyCas(const QDate& den, const QTime& cas = QTime(10, 0));
    ~PevnyCas();
    PevnyCas(const PevnyCas&) = delete;
    PevnyCas& operator=(const PevnyCas&) = delete;
private:
    qint64 predchozi_;
};

} // namespace testsupport

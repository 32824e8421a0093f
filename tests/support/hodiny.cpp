#include "support/hodiny.h"
#include <QByteArray>
#include <QtGlobal>
#include "platform/programtime.h"

namespace testsupport {

QDateTime vychoziOkamzikTestu()
{
    const QString dany = qEnvironmentVariable("KORVAN_TEST_DNES").trimmed();
    if (!dany.isEmpty()) {
        QDateTime m = QDateTime::fromString(dany, Qt::ISODate);
        if (!m.isValid()) {
            const QDate d = QDate::fromString(dany, Qt::ISODate);
            if (d.isValid()) m = QDateTime(d, QTime(10, 0));
        }
        if (m.isValid()) return m;
        qFatal("KORVAN_TEST_DNES=%s is no date (yyyy-MM-dd or yyyy-MM-ddThh:mm:ss)", qPrintable(dany));
    }
    return QDateTime(QDate(2026, 12, 15), QTime(10, 0));
}

void nastavHodinyTestu()
{
    // A program a test started takes its parent's clock as it stands, so that
    // the two agree to the millisecond.
    bool ok = false;
    const qint64 posun = qEnvironmentVariable("KORVAN_TEST_POSUN_MS").toLongLong(&ok);
    if (ok) {
        programtime::setOffsetMs(posun);
        return;
    }
    nastavHodinyTestu(vychoziOkamzikTestu());
}

void nastavHodinyTestu(const QDateTime& okamzik)
{
    programtime::setNow(okamzik);
    qputenv("KORVAN_TEST_POSUN_MS", QByteArray::number(programtime::offsetMs()));
}

PevnyCas::PevnyCas(const QDateTime& okamzik) : predchozi_(programtime::offsetMs())
{
    programtime::setNow(okamzik);
}

PevnyCas::PevnyCas(const QDate& den, const QTime& cas) : PevnyCas(QDateTime(den, cas)) {}

PevnyCas::~PevnyCas() { programtime::setOffsetMs(predchozi_); }

} // namespace testsupport

#pragma once
// This test program run once more as a separate process, limited to one test
// that plays the other program (another workstation, a writer killed
// mid-write): started with its environment, read line by line on its
// standard output, killed when the object ends while it still runs.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace testsupport {

class ProcesTestu {
public:
    ProcesTestu(const QString& test, const QProcessEnvironment& prostredi)
    {
        p.setProcessEnvironment(prostredi);
        p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test, "--gtest_brief=1"});
        p.waitForStarted(30000);
    }
    ~ProcesTestu()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(60000);
        }
    }
    ProcesTestu(const ProcesTestu&) = delete;
    ProcesTestu& operator=(const ProcesTestu&) = delete;

    // Waits until the program prints `znacka` (false when it ended first).
    bool cekej(const char* znacka)
    {
        while (!vystup.contains(znacka) && p.state() == QProcess::Running)
            if (p.waitForReadyRead(300000)) vystup += p.readAllStandardOutput();
            else break;
        vystup += p.readAllStandardOutput();
        return vystup.contains(znacka);
    }

    QProcess p;
    QByteArray vystup;   // everything it printed so far
};

} // namespace testsupport

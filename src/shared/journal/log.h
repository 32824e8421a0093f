#pragma once
// The application log: held in memory, its new lines added to the end of
// "log.txt" in the work folder at every 201st added line and at the end (so
// that programs sharing the work folder keep each other's lines); the
// previous log is kept as "log.zal" at each start.
#include <QString>
#include <QStringList>

// Opens the log in `workDir`: loads an existing log.txt, copies it to log.zal.
// Throws std::runtime_error when a file cannot be read or written.
void OtevriLog(const QString& workDir);
// Appends one line.
void ZapisLog(const QString& text);
// Appends the end line, writes the file and closes the log.
void UzavriLog();
bool LogOtevren();
// The lines held now (for tests and the log viewer).
QStringList LogRadky();
// The current date and time as log lines show them ("5.3.2024 14:07:31"; midnight shows the date alone).
QString CasLogu(const QDateTime& t);
QString CasLogu();

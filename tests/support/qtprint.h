#pragma once
// Readable Qt texts in test failure messages.
#include <ostream>
#include <QString>
#include <QStringList>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& s, std::ostream* os) { *os << s.join("|").toStdString(); }

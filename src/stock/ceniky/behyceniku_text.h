#pragma once
// What the files of the definition runs share: messages written as UTF-8
// literals, and a delimited line cut into its fields.
#include <QString>
#include <QStringList>

namespace stock::ceniky::behy {

inline QString S(const char* t) { return QString::fromUtf8(t); }
// The fields of a delimited line by the shared splitter, until nothing is left.
QStringList poleRadku(QString radek);

} // namespace stock::ceniky::behy

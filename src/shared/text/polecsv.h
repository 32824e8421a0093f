#pragma once
// A field of an RFC 4180 file: quoted when it holds the separator, a quote or a
// line break (or always with `vzdy`), its quotes doubled.
#include <QString>

QString PoleCsv(const QString& hodnota, QChar oddelovac, bool vzdy = false);

#pragma once
// The per-user settings store in place of the registry: keys such as
// "\Software\Korvantis\Login" map to groups of a QSettings store of the
// organisation "Korvantis". Tests point it at a folder of their own.
#include <QString>
#include <QVariant>

namespace settings {

// Redirects the store into `folder` (an INI-format file there); empty = the user's default store.
void setLocation(const QString& folder);
QString location();

// Key paths are written as in the registry ("\Software\Korvantis\Login").
QVariant read(const QString& keyPath, const QString& name, const QVariant& def = {});
void write(const QString& keyPath, const QString& name, const QVariant& value);
bool contains(const QString& keyPath, const QString& name);
void remove(const QString& keyPath, const QString& name);
void sync();

} // namespace settings

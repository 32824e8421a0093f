#pragma once
// How the embedded engine of this process shares database files with other
// programs. Left alone, it opens a database for this process only, and a
// second program on the same data is refused. Set up before the first
// database call, it runs in a mode where several processes share a database,
// each keeping its locks in one folder that every program on that data uses.
#include <QString>

namespace db {

// Points the embedded engine at the configuration in `configDir` (a
// firebird.conf choosing the shared mode, beside links to the engine's own
// files) and at the lock folder `lockDir`, which is created when missing with
// the rights of the folder that holds it. A FIREBIRD or FIREBIRD_LOCK already
// set in the environment is kept. After the first database call of the process
// nothing can change any more and only the lock folder is checked.
// Returns why the lock folder cannot be used, or an empty text.
QString setupEmbeddedEngine(const QString& configDir, const QString& lockDir);

// The lock folder in use (from the environment or the set-up); empty when the
// engine keeps its default.
QString embeddedLockDir();

// Why a lock folder cannot serve this program (it must be a folder this user
// may read, write and enter, with every file in it readable and writable), or
// an empty text.
QString checkLockDir(const QString& lockDir);

// True once the process made its first database call.
bool engineStarted();

} // namespace db

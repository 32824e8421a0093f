#pragma once
// Making files appear whole or not at all: a copy is written under a free
// temporary name beside its target, flushed to the disk, and only then given
// its name. Nothing here ever writes over a file that holds something.
#include <QByteArray>
#include <QString>

namespace safefile {

// A free name beside `path` for a temporary copy of it (same folder, same
// separator, "/" or "\"), unique to this process.
QString siblingTempName(const QString& path);

// Flushes a file's contents, or a folder's entries, to the disk.
bool sync(const QString& path);

// Gives the finished file `tmp` the name `target` when no file of that name
// exists, or when the one there is empty (it then keeps that file's rights).
// On failure `tmp` is left as it is and `error` says why.
bool publishNoReplace(const QString& tmp, const QString& target, QString* error = nullptr);

// Gives `tmp` the name `target` in one step, replacing whatever is there.
bool publishReplace(const QString& tmp, const QString& target, QString* error = nullptr);

// Writes `bytes` as the file `target`, replacing what is there, through a
// temporary name: the file is whole or as it was; `error` says why not.
bool writeReplace(const QByteArray& bytes, const QString& target, QString* error = nullptr);

// Copies `source` to `target` through a temporary name; false, with nothing
// left behind, when `target` exists already or the copy fails.
bool copyNoReplace(const QString& source, const QString& target, QString* error = nullptr);

} // namespace safefile

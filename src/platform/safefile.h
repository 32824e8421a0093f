#pragma once
// Making files appear whole or not at all: a copy is written under a free
// temporary name beside its target, flushed to the disk, and only then given
// its name. Nothing here ever writes over a file that holds something.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace safefile {

// A free name beside `path` for a temporary copy of it (same folder, same
// separator, "/" or "\"), unique to this process.
QString siblingTempName(const QString& path);

// Removes from `folder` the temporary copies (as siblingTempName names them,
// ".<name>.<pid>-<suffix>.tmp" or ".<name>.<pid>.tmp") whose process no longer
// runs on this computer: what a copy or a restore killed midway left behind.
// A copy whose process still runs, whose process cannot be told (a process of
// another user counts as running) or that another program holds locked stays.
// The paths removed.
QStringList removeAbandonedTemps(const QString& folder);

// Whether the temporary copy `tmp` (named as siblingTempName names them) was
// left by a process that certainly no longer runs on this computer.
bool tempAbandoned(const QString& tmp);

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
// NaDisk::Necekat leaves out waiting for the disk: for a file whose loss in a
// crash costs nothing, readers still find it whole or as it was.
enum class NaDisk { Cekat, Necekat };
bool writeReplace(const QByteArray& bytes, const QString& target, QString* error = nullptr,
                  NaDisk naDisk = NaDisk::Cekat);

// Copies `source` to `target` through a temporary name; false, with nothing
// left behind, when `target` exists already or the copy fails.
bool copyNoReplace(const QString& source, const QString& target, QString* error = nullptr);

// A file rewritten again and again (a working copy saved with every document):
// each write goes into a spare file beside it that this object keeps, and the
// two names are then swapped in one step. Readers and a killed program find
// the file whole, with the new contents or the previous ones, and no file is
// created or removed per write, which is what costs on a journaling file
// system. Where the system cannot swap names, each write goes through
// writeReplace without waiting for the disk. The spare goes with the object;
// one a killed program left behind is removed when the next spare is made.
class SwapWriter {
public:
    explicit SwapWriter(QString target);
    ~SwapWriter();
    SwapWriter(const SwapWriter&) = delete;
    SwapWriter& operator=(const SwapWriter&) = delete;
    const QString& target() const { return target_; }
    bool write(const QByteArray& bytes, QString* error = nullptr);

private:
    bool intoSpare(const QByteArray& bytes, QString* error);
    void dropSpare();
    QString target_;
    QByteArray spare_;   // its name, encoded; empty while there is none
    bool noSwap_ = false;
};

} // namespace safefile

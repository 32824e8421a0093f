#pragma once
// Small self-contained services: digests and folders.
#include <QString>
#include <functional>

// SHA-1 of the text taken one byte a character (below 128 as is, anything else
// as '?'), 40 upper-case hexadecimal digits. Passwords are stored this way.
QString VratSHA1(const QString& text);
// SHA-1 of a file's bytes; throws std::runtime_error for a missing file.
QString VratSHA1Souboru(const QString& fileName);
// A new GUID in the registry form: braces around five groups of 8, 4, 4, 4 and
// 12 upper-case hexadecimal digits joined by hyphens (38 characters); empty
// when the system cannot make one.
QString VratGUID();
// True when the folder exists or could be created with all its parents.
bool VytvorSlozku(const QString& path);
// Copies a template database to `cil` aside first (under a name of this
// program's own) and gives it its name only when whole, so that a broken copy
// never stands as the database; never writes over a database that exists
// (another program may have made it meanwhile). The copy is readable by the
// owner only.
bool KopirujVzorDatabaze(const QString& vzor, const QString& cil);

// The lock of a data folder, held while databases are made in it: two
// programs starting at once make each database once, the second waiting for
// the first (up to two minutes). A lock left by a program that died is taken over.
class QLockFile;
class ZamekDat {
public:
    explicit ZamekDat(const QString& slozkaDat);
    ~ZamekDat();
    ZamekDat(const ZamekDat&) = delete;
    ZamekDat& operator=(const ZamekDat&) = delete;
    bool drzen() const;
private:
    QLockFile* lock_ = nullptr;
};
// What a write does when another program wrote the same row at the same moment.
enum class PriDuplicite {
    Hotovo,   // the other program's row stands; this write is done
    Znovu     // run the write once more (it then finds that row)
};
// Runs `zapis`, a transaction of its own, again while it collides with a write
// of another program that is not committed yet (a lock conflict), up to
// `pokusu` tries 50 ms apart; a key violation is handled as `priDuplicite` says.
// Any other error, or the last collision, is passed on.
void ZapisPriSouberu(const std::function<void()>& zapis, PriDuplicite priDuplicite, int pokusu);

// Lets the window system repaint between the steps of a long routine
// (user input waits until the routine has finished).
void Prekresli();

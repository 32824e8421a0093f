#pragma once
// The program's one zip component (libzip): packing files into an archive and
// extracting an archive into a folder. Backups, upgrades, zipped statements,
// invoice imports and carrier files use it through the one instance DataModule2.
//
// Extraction is all or nothing: every entry is checked first (an absolute
// name, one that climbs out with ".." or a link entry refuses the whole archive; names are
// reduced to their base name, folders inside the archive are not made unless
// asked for), each
// file is written to a temporary file in the target folder and checked against
// its stored checksum, and only when all are complete do they take their names.
// A damaged or truncated archive leaves the target folder as it was.
#include <QString>
#include <QStringList>

class QProgressBar;

class TDataModule2 {
public:
    TDataModule2();
    ~TDataModule2();
    TDataModule2(const TDataModule2&) = delete;
    TDataModule2& operator=(const TDataModule2&) = delete;

    // A progress bar of the calling window for a long operation, or none.
    QProgressBar* ProgressBarZip1 = nullptr;
    // The full paths of the files written by the extractions since the caller emptied it.
    QStringList SeznamZM1;
    // The next extraction overwrites existing files (otherwise they are kept and not listed).
    void AddOptionZM1();

    // Adds the files to the archive (made when missing), each under its base
    // name, replacing an entry of the same name. Already compressed kinds
    // (zip, jpg, png, gz, 7z, rar …) are stored without compressing.
    bool Pridej(const QString& archiv, const QStringList& soubory);
    // Extracts the entries whose base names match one of the masks ("*.txt";
    // none: every entry) into the folder.
    bool Rozbal(const QString& archiv, const QString& slozka, const QStringList& masky = {});
    // The names inside an archive; empty with `chyba` set when it cannot be read.
    QStringList Obsah(const QString& archiv);

    // The extractions keep the folders inside the archive (made under the
    // target, each checked to stay inside it) instead of reducing names to
    // their base names; a program's entry stays a program.
    bool ZachovatSlozky = false;

    // The most bytes an extraction may write in all (0: no limit). An archive
    // whose entries say more, or give more than they say, refuses as a whole.
    qint64 MaxRozbaleno = 0;

    // The message of the last failure (Czech, for the user).
    QString chyba;

private:
    void progres(double podil);
    // One extraction's archive, entries and files written so far (zip.cpp).
    struct Rozbaleni;
    bool zkontrolujPolozky(Rozbaleni& r);
    bool rozbalPolozky(Rozbaleni& r);
    bool pojmenujSoubory(Rozbaleni& r);
    bool prepsat_ = false;
};

// Its one instance of the program (DataModule2) is declared in shared/context/globaly.h.

// Whether a file of this name is stored without compressing.
bool JeKomprimovany(const QString& jmeno);
// The base name of an archive or remote entry, or empty when the name is
// absolute, climbs out of its folder ("..") or names a folder.
QString BezpecneJmeno(const QString& jmeno);

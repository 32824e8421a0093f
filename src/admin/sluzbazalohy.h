#pragma once
// The backup and restore of the firm's database or of the system database,
// without widgets: the settings kept in the user's settings store per program
// folder, the names of the backup generations and of the safety backups, the
// backup itself (made by the database server's backup service into its work
// folder, then copied or packed into the backup folder through a temporary
// name, with its description file beside it), the list of backups of a folder,
// and the restore (a safety backup of the current data first, then the
// start-up's own checked restore, which puts the restored copy in the
// database's place only when it is whole and nobody else uses the database).
// Nothing here shows a message: each step reports through the caller's
// progress callback and returns its outcome.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zaloha {

// How the generations of backups are numbered.
enum class Cislovani { Poradi = 0, DenVTydnu = 1, DenVMesici = 2 };

struct Nastaveni {
    QString slozkaZalohy;    // BackupFileName: the user's backup folder, without a trailing separator
    QString pracovniSlozka;  // BackupWorkDir: the server's work folder as the server sees it
    QString sdilenaSlozka;   // BackupShareDir: the same folder as this computer sees it (or an http address)
    Cislovani cislovani = Cislovani::Poradi;
    int pocetGeneraci = 3;
    bool zip = true;
    bool zapisLog = false;
};

// The settings key of a program folder: "BackUp_" + the folder upper-cased,
// without ":", every "\" and "/" replaced by "_".
QString KlicZalohy(const QString& slozkaProgramu);
// The data key of a firm's year: "d" + the firm number of two digits at least
// (with "u" + the user for a firm number of 0 or less) + "_" + the year.
QString KlicDat(int firma, int uzivatel, const QString& rok);

// The settings under the key; on first use (no backup folder yet) the
// defaults are written at once. `prvniPouziti` says so.
Nastaveni NactiNastaveni(const QString& klic, const QString& slozkaProgramu, bool* prvniPouziti = nullptr);
void UlozNastaveni(const QString& klic, const Nastaveni& n);
// The administrator's password kept for the backups (sealed), and its save.
QString NactiHeslo(const QString& klic);
void UlozHeslo(const QString& klic, const QString& heslo);

// The running generation of a data set ("d01_2024" or "sys"), 1 when none is
// kept yet (and then written); the next one, back to 1 past `pocet`.
int Generace(const QString& klic, const QString& klicDat);
void DalsiGenerace(const QString& klic, const QString& klicDat, int pocet);

// The backup file of a data set: <folder>/<data key>/kopie<N>.zip or .fbk.
QString SouborZalohy(const Nastaveni& n, const QString& klicDat, bool zip, int generace, const QDate& den);
// The safety backup before a restore: <folder>/<data key>/bk<yyyymmdd>_<n>.zip, the first n free.
QString SouborPojistky(const Nastaveni& n, const QString& klicDat, const QDate& den);
// A server folder with one separator at its end: "/" for a folder beginning
// with "/" or "http", "\" otherwise.
QString SlozkaServeru(const QString& slozka);
// Whether the share folder is an http(s) address.
bool JeAdresa(const QString& slozka);

// Why a backup folder cannot be used (empty, longer than the system's paths,
// not there, not a folder); empty when it can.
QString ChybaSlozky(const QString& slozka);

// One backup or restore.
struct Ukol {
    QString server;        // empty: the embedded engine
    QString databaze;      // the database's path as the server sees it
    QString soubor;        // the backup file
    QString popisDat;      // "Firma s.r.o. - 2024" or "společná data"
    QString firma;         // first line of the description file ("Společná data" for the common data)
    QString obdobi;        // second line ("----" for the common data)
    QString uzivatel;      // fifth line
    QString heslo;         // the administrator's password for the server's service
    bool zip = true;
};
using Prubeh = std::function<void(const QString& text)>;

struct Vysledek {
    bool hotovo = false;
    QString zprava;   // for the user: why it failed
    QString chyba;    // the technical text of the failure
    explicit operator bool() const { return hotovo; }
};

// The backup: the server writes the database into its work folder; the file
// is copied or packed into a temporary name beside `soubor` and given its
// name only when whole, and the description file follows the same way. A
// failure leaves the backup folder as it was (an older file of the same name
// stays).
Vysledek Zalohuj(const Nastaveni& n, const Ukol& u, const Prubeh& prubeh);
// The restore of `u.soubor` over the database: the backup is put into the
// server's work folder (unpacked when zipped: a damaged archive stops here),
// restored under a name of its own, checked, and put in the database's place
// only when whole and no other attachment uses the database. The caller has
// made the safety backup and closed the windows; the program's own
// connections are closed for the restore and opened again afterwards.
Vysledek Obnov(const Nastaveni& n, const Ukol& u, const Prubeh& prubeh);

// One backup of a folder's list.
struct Polozka {
    int id = 0;
    QString firma, obdobi, nazev, datum, jmeno, soubor;
    qint64 delka = 0;
};
// The backups "kopie*.zip" (or "*.fbk") of the folder with their description
// files, in the order of their names. A backup without its description file
// ends the list: the ones before it are listed and `chyba` names it.
struct SeznamZalohSlozky {
    std::vector<Polozka> polozky;
    QString chyba;
};
SeznamZalohSlozky SeznamZaloh(const QString& slozka, bool zip);

} // namespace zaloha

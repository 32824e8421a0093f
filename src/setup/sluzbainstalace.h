#pragma once
// The setup program's work without widgets: the database server prepared
// (the administrator's password, the program's and the transfer's accounts,
// the data folders), the program installed from its archive with its INI
// file, settings and launchers, the fonts, and the parameter file. Each job
// checks what it was given before it changes anything; the window only
// shows the progress and the messages.
#include <QString>
#include <QStringList>
#include <functional>

class QProgressBar;
class TDotazyUkonu;

namespace instalace {

// The server page's fields as typed.
struct ParametryServeru {
    QString server;              // name or address of the database server ("127.0.0.1/3050" with a port)
    QString heslo;               // the administrator's password (the new one when it is to be changed)
    QString puvodniHeslo;        // the password the server has now (a fresh server's when empty)
    bool spojeni = true;         // the server is checked first
    bool zmenitHeslo = false;
    bool merval = true;
    bool prenos = false;
    bool data = true;            // the data folder with sys, d00 and d01
    bool podslozky = false;      // the firm subfolders d01 ... by `pocet`
    QString slozkaDat;
    QString pocet = QStringLiteral("1");
};

// What a job did: the progress lines, whether a step failed, the messages
// for the user in order (the last is the closing one).
struct Vysledek {
    QStringList radky;
    bool chyba = false;
    bool provedeno = false;      // false: refused before anything changed (or answered No)
    QStringList zpravy;
};

// The program page's fields as typed.
struct ParametryAplikace {
    QString cil;                 // the program's target folder
    QString heslo;               // the server administrator's password kept for the backups
    QString server;
    QString dbPath;
    QString cisloPC = QStringLiteral("1");
    bool plocha = true;          // a launcher on the desktop
    bool nabidka = false;        // a launcher in the applications menu
    QString slozkaInstalace;     // the setup program's folder (the archive is "korvan/korvan.zip" there)
    // Where the launchers and the fonts go (the user's folders when empty).
    QString slozkaPlochy, slozkaNabidky, slozkaFontu;
};

// The most firm subfolders d01 ... d99, and the most a count may say.
constexpr int kMaxPodslozek = 99;
constexpr int kMaxZadanychPodslozek = 999;
constexpr int kMaxDelkaCesty = 1000;

// Empty when the server job may start, else the message.
QString KontrolaServeru(const ParametryServeru& p);
// The server job; `prubeh` is told each line as it grows.
Vysledek InstalujServer(const ParametryServeru& p, const std::function<void(const QStringList&)>& prubeh = {});

// Empty when the program job may start, else the message.
QString KontrolaAplikace(const ParametryAplikace& p);
// The program job: an existing target folder is asked about through `dotazy`
// (No changes nothing); the archive is extracted into a temporary folder
// beside the target with the INI file and takes the target's place only when
// whole (a refused archive leaves no file). `krok` is told each step.
Vysledek InstalujAplikaci(const ParametryAplikace& p, TDotazyUkonu& dotazy, QProgressBar* progres = nullptr,
                          const std::function<void(const QString&)>& krok = {});
// The program folder's engine folder (firebird/, as the archive brings its
// configuration and character sets) linked to this machine's Firebird 3
// engine, its plugins, libraries and messages. The warning when the folder
// wants an engine the machine lacks, else empty.
QString PripojStroj(const QString& slozka);
// The Arial Narrow fonts of the setup folder into the fonts folder, unless
// it has them; the message when they were copied, else empty.
QString InstalujFonty(const QString& slozkaInstalace, const QString& slozkaFontu = {});

// The 13 lines of korvan.ini.
QStringList RadkyIni(const ParametryAplikace& p);
// The parameter file: the target, server, database folder and computer
// number (the password is never written). False when it cannot be written.
bool UlozParametry(const QString& soubor, const ParametryAplikace& p);
// Its values read back by name into `p` (a name missing gives an empty field).
bool NactiParametry(const QString& soubor, ParametryAplikace& p);

} // namespace instalace

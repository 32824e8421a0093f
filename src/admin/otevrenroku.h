#pragma once
// The opening of the firm's next accounting year, without widgets: the next
// year's database is made from a working backup of the current one and its
// year-bound tables of every module are reset, so that the new year starts
// from the old year's master data and balances; the old year's database stays
// as the archive of its year.
//
// The run finishes or leaves both years as they were:
//  - the working backup comes first; a failed backup stops before anything
//    changes;
//  - the firm's database must not be used by any other attachment, and only
//    one program opens the year at a time (a lock file beside the firm's
//    databases);
//  - the new database is restored under a temporary name, reset in ONE piece
//    of work (a step on a table the database lacks is passed over and logged,
//    any other failing step fails the whole run), and given its name only
//    after that work committed; a run killed midway leaves a temporary file
//    that the next run removes, never a half-opened year;
//  - an existing database of the next year is replaced only when the user
//    says so;
//  - the firm's current year in the system database follows, and only then
//    the old year loses the stock documents of the new year (they live on in
//    the new year's database);
//  - each step from the start on is recorded (U092) in the transaction of
//    its work: the start in the old year (and so in its copy), the reset in
//    the new year, the archive's removal in the old year, the end in the new
//    year. A run killed before the firm's year moved is taken back by the
//    next start (the firm stays in its year, a new database of this run is
//    removed); one killed after it is finished by the next start.
// The run never shows anything: it asks through the caller's answerer and
// reports each step through the caller's progress callback.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLockFile;
class TDotazyUkonu;
namespace db { class Database; }

namespace otevrenroku {

struct Zadani {
    int firma = 0;
    int rok = 0;                 // the firm's current (old) year
    QString server;              // empty: the embedded engine
    QString databaze;            // the firm's current database as the server sees it
    QString novaDatabaze;        // the next year's database (d01/data2025.fdb)
    QString zaloha;              // the working backup file of this computer ("kopie1.fbk")
    QString slozkaVzoru;         // the program's "updatedb" folder with the payroll code lists of the years
    QString slozkaZamku;         // where the lock file of the opening lies (the firm's database folder)
    QDate datum3112;             // the last day of the old stock year
    int vlastniPripojeni = 1;    // the caller's own attachments to the firm's database, which may stay
    db::Database* systemova = nullptr;   // where the firm's year is kept (none: the program's system database)
};

struct Vysledek {
    bool hotovo = false;
    QString zprava;              // for the user: why it stopped (empty when done)
    QString chyba;               // the technical text of the failure
    QStringList vynechano;       // the steps passed over for a table the database lacks
    // The opening's lock, held by the caller until it has opened the new year:
    // its start then takes nothing of this run for an interrupted opening.
    std::shared_ptr<QLockFile> zamek;
    explicit operator bool() const { return hotovo; }
};

using Prubeh = std::function<void(const QString& radek)>;

// The next year (rok + 1) opened as described above. `dotazy` is asked
// whether an existing database of the next year may be replaced (default no).
Vysledek OtevriDalsiRok(const Zadani& z, TDotazyUkonu& dotazy, const Prubeh& prubeh = {});

// What an opening a program ended midway left, seen at a start of the firm's
// current year `z.rok` in its database `d` (`z.server` and `z.slozkaZamku`
// as the opening has them): finished when the firm already works in the new
// year, taken back when it stopped before; nothing while another program
// holds the opening's lock. The texts for the user, one per opening.
QStringList DokonciPrerusenaOtevreni(db::Database& d, const Zadani& z);

// The firm's VAT rates that the opening into `rok` sets with the year
// ("DPH1", "DPH2", "DPH3" with their rates; none for most years).
std::vector<std::pair<QString, int>> SazbyDphOtevreni(int rok);

} // namespace otevrenroku

#pragma once
// Importing bank statement files into the statement book, without widgets.
//
// The window picks the account and the files (its picker and file dialog);
// everything after that is here: the account's import settings, zipped
// statements unpacked into a private temporary folder, each statement file
// read in its code page and imported in a transaction of its own through the
// piece-of-work runner, the file deleted only after a statement of it was
// committed (a file that gave none stays, with a message when it held none at
// all), a zip deleted once one of its statements came in, and the closing
// message.
//
// Every message of the run is handed to TDotazyImportu::Oznameni when it
// arises (the window shows it at once, a test keeps it) and is also kept in
// order in the result. Questions (a missing statement number, a missing
// rate) go through TDotazyImportu::Zadani.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; class Transaction; }

namespace bv {

// The import kinds of a bank account (HC03.ZPUSSI).
enum ZpusobImportu : int {
    ZpusobGPC = 1,         // fixed records "074"/"075"/"078"/"079"
    ZpusobGPCKlient = 2,   // the same, the account also found by the client number
    Zpusob0305 = 3,        // fixed records "03"/"05"
    ZpusobGPC3 = 4,        // "074"… with a three-digit statement number
};

// Whether the kind is one the book reads (1-6, 18-21, 28, 29, 31): a file
// of an account of any other kind is refused with its message, nothing
// written, the file kept.
bool ZpusobZnamy(int zpusob);

// The import settings of one bank account (HC03).
struct NastaveniUctu {
    int kod = 0;
    QString cisloUctu;    // trimmed
    QString smer;         // bank code
    QString nazevUctu;    // trimmed
    QString mena;         // trimmed, upper-cased
    QString adresI;       // folder the file dialog starts in
    QString jmensI;
    QString pripsI;       // file extension without the dot
    int zpusob = 0;       // import kind, 0 when not a number
    int posunVypis = 0;   // added to every statement number read from a file
};

// Reads the account's settings in `tr`; false when the account is missing.
bool NactiNastaveniUctu(db::Transaction& tr, int kniha, NastaveniUctu& n);

// What the window's file dialog shows for the account: its title, its
// filters (Qt's ";;"-separated form, statement files first, then zips, then
// all files), and the filter to preselect ("ZIP" remembered under
// "BVYPISEXT1" of this account: the zip filter, else the first).
QString TitulekDialogu(const NastaveniUctu& n);
QStringList FiltrySouboru(const NastaveniUctu& n);
QString VybranyFiltr(const NastaveniUctu& n, const QString& posledniPripona);

// The remembered file type of an account ("BVYPISEXT1", kept under the
// account's code for all users): read and store.
QString PosledniPripona(int kniha);
void UlozPosledniPriponu(int kniha, const QString& pripona);

// The questions and notices of a run. The default input answers as a
// cancelled input box.
class TDotazyImportu : public TDotazyUkonu {
public:
    // An input box: `hodnota` comes in with the proposal and goes out with
    // the entry; false when cancelled.
    virtual bool Zadani(const QString& titulek, const QString& vyzva, QString& hodnota);
};

// Answers as TDotazyBezObsluhy does and gives scripted entries in order
// (none left: cancelled); every text it was given is kept.
class TDotazyImportuBezObsluhy : public TDotazyImportu {
public:
    bool Otazka(const QString& text, bool vychozi) override;
    void Oznameni(const QString& text) override;
    bool Zadani(const QString& titulek, const QString& vyzva, QString& hodnota) override;
    QStringList zadani;   // the entries to give, taken from the front
    QStringList texty;    // every notice, question and input-box title
};

// The settings the run reads, as they stand when it starts.
struct ParametryImportu {
    int cu = 0;                 // the logged-in user (H043.CU)
    int baFVParUhr = 0;         // TU001.BaFVParUhr: 9 changes the order of the issued-invoice lookups
    QString kliceSeznamu;       // keys of the list's current row, for a failure's change-log row
    // The rate of a currency on a day (0 when unknown); empty: none known,
    // the input box asks.
    std::function<Currency(const QDate&, const QString&)> kurz;
    // Per-installation options, off by default.
    bool nulujOpakovanyVS = false;
    struct Kontokorent { bool zapnuto = false; int kniha = 0; QString protiucet, banka; } kontokorent;
    // Shows "Výpis: n" between files (the window's progress panel).
    std::function<void(const QString&)> prubeh;
    // Runs inside each file's transaction just before its commit (tests stop
    // a process there to see that nothing of the file stays).
    std::function<void(const QString& soubor)> predPotvrzenim;
};

// The settings as the running program has them: the logged-in user, the
// firm's BaFVParUhr, the day's rates through the accounting form (FormU01).
ParametryImportu ParametryProgramu();

// How one statement file ended.
struct VysledekSouboru {
    enum class Stav {
        Nacten,      // committed and deleted
        Vracen,      // no statement written (no number, refused kind, none found): rolled back, kept
        Chyba,       // an error: rolled back, logged, kept
    };
    QString soubor;         // the statement file (inside the private folder for a zip's entry)
    QString zdroj;          // the chosen file it came from (the zip, or the file itself)
    Stav stav = Stav::Vracen;
    int vypisu = 0;         // statements read from it
    QStringList zpravy;     // the messages of this file, in order
};

struct VysledekImportu {
    std::vector<VysledekSouboru> soubory;
    QStringList zpravy;     // every message of the run in order, the closing one last
    int pocetVypisu = 0;    // statements read in the run
    int kniha = 0;          // the last statement read, to position the list on
    int64_t vypis = 0;
    QString pripona;        // the value to store under "BVYPISEXT1" for the chosen account (empty: none)
};

// Imports the chosen files of account `kniha` into the firm database `data`.
// Each statement file is its own transaction through the runner (change-log
// error row "TFormU15.btnImportClick", message "Nelze načíst výpis z účtu " +
// name). The closing message is given last. "BVYPISEXT1" is stored here too.
VysledekImportu ImportujSoubory(db::Database& data, int kniha, const QStringList& soubory, TDotazyImportu& dotazy,
                                const ParametryImportu& p);

// The most a zip of statements may unpack to: the largest statement a bank
// sends is a few MB, anything far beyond is no zip of statements.
inline constexpr qint64 MaxRozbalenychVypisu = 64LL * 1024 * 1024;

// The largest statement file read: a month of a busy account is a few MB, a
// file far beyond it is no statement and would only hold the import up.
inline constexpr qint64 MaxVelikostVypisu = 20LL * 1024 * 1024;

// The statement files of one chosen file: the file alone, or the entries of a
// zip unpacked into `slozka` (a private folder the caller owns). A zip that
// cannot be read, holds an entry named with "..", an absolute path or a
// drive, or unpacks to more than MaxRozbalenychVypisu refuses as a whole:
// false with `chyba` set and nothing unpacked.
bool RozbalVypisy(const QString& soubor, const QString& slozka, QStringList& vypisy, bool& jeZip, QString& chyba);

} // namespace bv

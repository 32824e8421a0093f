#pragma once
// A book's data work without widgets, and the one piece of it that the book
// base runs: load by keys into a plain record, check, save, delete and cancel
// live in a service of the book's module; the window only shows and edits.
//
// A service works in the transactions it is given (this year's update
// transaction and, where the book mirrors into the next year's database, that
// year's transaction) and never commits or rolls back: the base starts them,
// writes the change-log row, calls the work and commits both years together
// (TFormH90::ProvedUkon). A failure is raised as an exception; TChybaKnihy
// carries the message the user is to see.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace db { class Query; class Transaction; }

// The transactions one piece of data work runs in, both started.
struct TTransakceKnihy {
    db::Transaction& rok;                 // this year's update transaction
    db::Transaction* dalsiRok = nullptr;  // the next year's, when the work mirrors there now

    // Runs a statement prepared in `rok` and, when the work mirrors, the same
    // statement with the same parameters in the next year's transaction.
    void Proved(db::Query& q) const;
    // The same statement, already run in `rok`, with its parameters in the
    // next year's transaction when the work mirrors (a writer that runs its
    // statement itself).
    void Zrcadli(db::Query& q) const;
};

// A failed piece of data work with the message the user is shown.
class TChybaKnihy : public std::runtime_error {
public:
    TChybaKnihy(const QString& zprava, const QString& duvod);
    QString zprava;
};

class TSluzbaKnihy {
public:
    virtual ~TSluzbaKnihy() = default;
    // Whether the work goes to the next year's database as well now. The base
    // of a book that mirrors asks it before every write, delete and cancel.
    virtual bool ZrcadliDalsiRok() const { return false; }
    // An archive year `rok` (a later year of the firm exists) with the next
    // year's database connected.
    static bool DalsiRokOtevren(int rok);
};

// The rows of one table under one key as they were when a record was read
// for a correction (PrectiStavRadku, books/provadecukonu.h): every column of
// every row, so that the write can tell that another workstation changed or
// deleted them in between (OverStavRadku) instead of writing an older copy
// over that change.
struct TStavRadku {
    QString tabulka;            // the table (a code of our own, never typed by a user)
    QStringList klice;          // the key columns that select the rows
    QVariantList hodnotyKlicu;  // their values
    QString kliceDeniku;        // the keys as the change log names the record
    QString tabulkaDeniku;      // the table the change log names it by (a head's for its lines)
    QStringList radky;          // each row's columns as exact text, sorted
    QDateTime precteno;         // the database's time of the read
    bool prazdny() const { return tabulka.isEmpty(); }
};

// One write, delete or cancel as the base runs it (TFormH90::ProvedUkon).
struct TUkonKnihy {
    // The service's work in the given transactions.
    std::function<void(TTransakceKnihy&)> prace;
    // The change-log row of the work: its change text (none when empty: the
    // work writes its own), description and list of changes, and its keys.
    // `klicePoPraci`, when set, gives the keys after the work (a new document
    // gets its number in it) and the row follows the work.
    QString zmena, popis, seznam, klice;
    std::function<QString()> klicePoPraci;
    // The work mirrors into the next year's database.
    bool dalsiRok = false;
    // The report of a failure: the routine named in the change-log error row,
    // its table (the book's when empty) and keys (the book's remembered keys
    // when not given), and the message when the work names none.
    QString rutina, tabulkaChyby;
    std::function<QString()> kliceChyby;
    QString zprava = QStringLiteral("Zápis změn se nepovedl !");
    // The rows the work corrects as they were read: each attempt checks first,
    // in its own transaction and with the rows locked, that they are still
    // so, and is refused otherwise. None for a new record.
    std::vector<TStavRadku> hlidaneRadky;
};

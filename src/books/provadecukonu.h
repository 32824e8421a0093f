#pragma once
// The one piece-of-work runner: every write, delete and cancel of a book, a
// service, a dialog or a frame runs through it, without widgets.
//
// It starts the transactions of this year and, where the work mirrors, of the
// next year afresh, writes the change-log row, runs the work, and commits both
// years together through the two-phase commit (each prepare carries the
// description naming both databases); one year alone commits plainly. On any
// failure both years are rolled back, the change-log error row and the log
// line are written, and the outcome carries the message for the caller to
// show. The runner itself never shows anything.
//
// A piece of work that another workstation may hold up (a locked series of
// numbers) is repeated: up to `pokusy.pocet` attempts, each in transactions of
// both years started afresh, a failed attempt rolled back on both before the
// next; a refusal ends the attempts at once. Only the last failure is
// recorded; the change-log row names the attempt that did the work.
//
// Questions the work must ask the user go through TDotazyUkonu, which the
// caller gives: a window answers them with message boxes, a test or a
// headless run with its own answers.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include "books/sluzbaknihy.h"

namespace db { class Database; class Transaction; }

// What the work may ask the user while it runs. A caller without a user (a
// headless run) answers every question with its default.
class TDotazyUkonu {
public:
    virtual ~TDotazyUkonu() = default;
    // A yes/no question; `vychozi` is the answer Enter gives.
    virtual bool Otazka(const QString& text, bool vychozi) = 0;
    // A notice the user reads before the work goes on.
    virtual void Oznameni(const QString& text) = 0;
};

// Answers every question with its default and keeps every text it was given
// (headless runs and tests read them).
class TDotazyBezObsluhy : public TDotazyUkonu {
public:
    bool Otazka(const QString& text, bool vychozi) override;
    void Oznameni(const QString& text) override;
    QStringList texty;
};

// The outcome of one piece of work.
struct TVysledekUkonu {
    enum class Stav { Hotovo, Odmitnuto, Selhalo };
    Stav stav = Stav::Hotovo;
    int pokus = 1;    // the attempt that ended the work
    QString zprava;   // the user's message of a refusal or failure
    QString chyba;    // the technical report of a failure (also in the log)
    bool zmenenoJinde = false;   // refused: the record was changed or deleted elsewhere since it was read
    bool zapsanoPresto = false;  // failed, yet the work committed its write itself against the rules: it is in the database
    bool hotovo() const { return stav == Stav::Hotovo; }
    explicit operator bool() const { return hotovo(); }
};

// A refusal raised by the work: the rules forbid it, nothing is wrong with
// the database. The runner rolls back and returns Odmitnuto with the message
// (the change-log error row and the log line are written as for a failure,
// unless `zaznamenat` is false: the work found nothing to write and what it
// reserved on the way goes back with the rollback).
class TOdmitnutiUkonu : public TChybaKnihy {
public:
    explicit TOdmitnutiUkonu(const QString& zprava, bool zaznamenat_ = true)
        : TChybaKnihy(zprava, zprava), zaznamenat(zaznamenat_) {}
    bool zaznamenat = true;
};

// The refusal of a correction whose record another workstation changed or
// deleted since it was read: the first change stands, the user reloads.
class TZmenaJinde : public TOdmitnutiUkonu {
public:
    using TOdmitnutiUkonu::TOdmitnutiUkonu;
};

// The rows of `tabulka` whose `klice` columns hold `hodnoty`, read now in `t`
// (started here when it is not): what a correction of them is checked
// against. `kliceDeniku` is the record's keys as its change-log rows name it
// (the values joined by "," when empty), `tabulkaDeniku` the table of those
// rows (`tabulka` when empty; a document's head for its lines). Throws db::DbError.
TStavRadku PrectiStavRadku(db::Transaction& t, const QString& tabulka, const QStringList& klice,
                           const QVariantList& hodnoty, const QString& kliceDeniku = {},
                           const QString& tabulkaDeniku = {});
// The same rows read again as they are stored now, in a read of its own in
// `d`: a window that wrote them in one piece of work goes on from there in the
// next. Throws db::DbError.
void ObnovStavRadku(db::Database& d, TStavRadku& stav);
// Inside the write's transaction `t`: reads the rows again, locked against any
// other writer until `t` ends, and compares every column exactly (a null only
// equals a null). Rows changed or deleted since the read, or held by another
// workstation's unfinished write, raise TZmenaJinde with the message naming
// the user and the workstation of the latest change-log row of the record.
// An empty state (a new record) passes.
void OverStavRadku(db::Transaction& t, const TStavRadku& stav);
// The message of a refused correction (OverStavRadku): `smazano` the rows are
// gone; `cu`, `pracoviste` and the user's name from the change log (below 0,
// empty: not known).
QString TextZmenyJinde(bool smazano, int cu, int pracoviste, const QDateTime& kdy, const QString& uzivatel = {});

// How the runner repeats a piece of work (one attempt unless told).
struct TPokusyUkonu {
    int pocet = 1;
    // Before each attempt, outside any transaction, with its number (from 1):
    // what the caller shows or keeps before the work (the progress, a backup
    // before the first).
    std::function<void(int pokus)> predPokusem;
    // The description of the change-log row of the attempt that did the work
    // (the work's `popis` when not set).
    std::function<QString(int pokus)> popis;
    // After an attempt that was refused or failed, both years already rolled
    // back: what the attempt changed outside the databases goes back here
    // (numbers it put into a window's memory).
    std::function<void(int pokus, const TVysledekUkonu&)> poNezdaru;
    // The record of the last failure instead of the change-log error row and
    // the log line (a work whose failure row has words of its own).
    std::function<void(const TVysledekUkonu&)> zaznamChyby;
};

class TProvadecUkonu {
public:
    // `rok` is this year's update transaction; `dalsiRok` the next year's,
    // used when a piece of work mirrors (TUkonKnihy::dalsiRok).
    explicit TProvadecUkonu(db::Transaction& rok, db::Transaction* dalsiRok = nullptr);

    // Runs one piece of work, in as many attempts as `pokusy` allows.
    // `tabulka` names its change-log rows; `klice` are the keys of the error
    // row unless the work names others (TUkonKnihy::tabulkaChyby, kliceChyby).
    TVysledekUkonu Proved(const TUkonKnihy& ukon, const QString& tabulka, const QString& klice = {});

    TPokusyUkonu pokusy;

    // Runs after the work and its change-log row, in the same transactions.
    std::function<void(TTransakceKnihy&)> poPraci;
    // The work commits this year's transaction itself (books that write
    // through ZapisData and commit on their own); the runner checks it did.
    bool pracePotvrzujeSama = false;
    // Further transactions the work writes through: none may stay pending
    // after the work, and on failure they are rolled back with it.
    std::vector<db::Transaction*> dalsiTransakce;

private:
    // One attempt: done, or refused or failed with both years rolled back.
    TVysledekUkonu pokus(const TUkonKnihy& ukon, const QString& tabulka, int cislo);
    void zaznamenej(const TUkonKnihy& ukon, const QString& tabulka, const QString& klice, TVysledekUkonu& v) const;
    // How the work broke the rules of the write, when it did.
    QString porusenaPravidla(qint64 cisloTransakce) const;
    void vratDalsiTransakce() noexcept;
    db::Transaction& rok_;
    db::Transaction* dalsiRok_;
    bool zaznamenat_ = true;   // the attempt's end is to be recorded
};

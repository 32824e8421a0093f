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
// Questions the work must ask the user go through TDotazyUkonu, which the
// caller gives: a window answers them with message boxes, a test or a
// headless run with its own answers.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include "books/sluzbaknihy.h"

namespace db { class Transaction; }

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
    QString zprava;   // the user's message of a refusal or failure
    QString chyba;    // the technical report of a failure (also in the log)
    bool hotovo() const { return stav == Stav::Hotovo; }
    explicit operator bool() const { return hotovo(); }
};

// A refusal raised by the work: the rules forbid it, nothing is wrong with
// the database. The runner rolls back and returns Odmitnuto with the message
// (the change-log error row and the log line are written as for a failure).
class TOdmitnutiUkonu : public TChybaKnihy {
public:
    explicit TOdmitnutiUkonu(const QString& zprava) : TChybaKnihy(zprava, zprava) {}
};

class TProvadecUkonu {
public:
    // `rok` is this year's update transaction; `dalsiRok` the next year's,
    // used when a piece of work mirrors (TUkonKnihy::dalsiRok).
    explicit TProvadecUkonu(db::Transaction& rok, db::Transaction* dalsiRok = nullptr);

    // Runs one piece of work. `tabulka` names its change-log rows; `klice` are
    // the keys of the error row unless the work names others
    // (TUkonKnihy::tabulkaChyby, kliceChyby).
    TVysledekUkonu Proved(const TUkonKnihy& ukon, const QString& tabulka, const QString& klice = {});

    // Runs after the work and its change-log row, in the same transactions.
    std::function<void(TTransakceKnihy&)> poPraci;
    // The work commits this year's transaction itself (books that write
    // through ZapisData and commit on their own); the runner checks it did.
    bool pracePotvrzujeSama = false;
    // Further transactions the work writes through: none may stay pending
    // after the work, and on failure they are rolled back with it.
    std::vector<db::Transaction*> dalsiTransakce;

private:
    // How the work broke the rules of the write, when it did.
    QString porusenaPravidla(qint64 cisloTransakce) const;
    void vratDalsiTransakce() noexcept;
    db::Transaction& rok_;
    db::Transaction* dalsiRok_;
};

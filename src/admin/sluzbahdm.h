#pragma once
// The column access of one user to one table (H009 of the open firm) and the
// user's access cards (H010), without widgets. A user and table have either
// an allowed list (right 1) or a refused list (right 2); a write replaces the
// pair's rows. Every write checks the administrator's right itself and runs
// through the piece-of-work runner; the dialogs TFormHDM and TFormHDZ only
// show and edit.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include "books/provadecukonu.h"

namespace db { class Database; }

// The columns of a table split into those not chosen and those chosen for the
// user, and the right of the chosen ones as stored (0 when none is stored).
struct TPravaUdaju {
    QStringList dostupne, vybrane;
    int pravo = 0;
};

// A card assigned to a user.
struct TKartaUzivatele {
    QString karta2;
    QDateTime datZapis;
};

class TSluzbaPravUdaju {
public:
    TSluzbaPravUdaju(db::Database& sys, db::Database& data) : sys_(sys), data_(data) {}

    static constexpr int kPovolit = 1, kZakazat = 2;
    static constexpr int kDelkaKarty = 20;

    // The lists for user `cu` and table `tabulka`; stored columns the table no
    // longer has are left out of both.
    TPravaUdaju NaplnListBoxy(int cu, const QString& tabulka) const;
    // Replaces the pair's rows by `vybrane` with right `pravo` (1 or 2).
    TVysledekUkonu ZapisOpravneni(int cu, const QString& tabulka, const QStringList& vybrane, int pravo) const;

    // The cards of user `cu`.
    QList<TKartaUzivatele> NaplnKarty(int cu) const;
    // Assigns `karta` to user `cu`; a card any user or employee holds already is refused.
    TVysledekUkonu ZapisKarty(int cu, const QString& karta) const;
    // A card's code as a reader on the Czech keyboard layout typed it, as the digits it means.
    static QString KodKarty(const QString& napsano);

private:
    QStringList sloupce(const QString& tabulka) const;
    db::Database& sys_;   // the users, whose administrator alone writes
    db::Database& data_;
};

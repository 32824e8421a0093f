#pragma once
// The data work of the users (H011 of the system database) without widgets:
// the list, the number of a new user, the checks of what was typed, the write
// with its password and the delete. Every write and delete checks the
// administrator's right itself, not only the menu; the window TFormH07 only
// shows and edits.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include "books/provadecukonu.h"

namespace db { class Database; }

// One user as the window edits it (no password: that is never read back).
struct TUzivatel {
    int cu = -1;
    QString uzivatel, telefon, email, stupen, roleu, seznamDP;
    int kod = 1, kodProd = 0, ukazCeny = 0, prodCeny = 0, logoutTime = 0;
    // The stamp with signature for printed documents: nothing when kept as
    // stored, an empty array when removed.
    std::optional<QByteArray> razitko;
};

// The right to manage users, which every write, delete and print of the
// users and their rights checks itself, not only the menu: the logged-in user
// is an administrator (level 0, never by his name) and his stored row still
// says so, so a level another administrator lowered meanwhile counts at once.
// While no administrator is stored (an installation being set up, before its
// first login) the first users may be entered. Otherwise throws
// TOdmitnutiUkonu with "Nemáte oprávnění pro správu uživatelů !".
void OverSpravceUzivatelu(db::Database& sys);

// A newly typed password with its check field.
struct TNoveHeslo {
    QString heslo, kontrola;
};

class TSluzbaUzivatelu {
public:
    // `sys` holds the users, `data` the open firm's copy and rights.
    TSluzbaUzivatelu(db::Database& sys, db::Database& data) : sys_(sys), data_(data) {}

    static constexpr int kDelkaJmena = 30;

    // Every user ordered by name. A database failure goes to the caller.
    QList<TUzivatel> Seznam() const;
    // The number of a new user from the generator of the users, above every
    // user there is; a number once given is not given again.
    int NoveCislo() const;

    // The checks of a user before it is written: empty when it passes,
    // otherwise the message. `puvodniJmeno` is the name when the edit began;
    // `heslo` is given for a new user and after the password was unlocked.
    // `jmenoObsazeno` tells whether another user has the name.
    static QString Kontrola(const TUzivatel& u, bool novy, const std::optional<TNoveHeslo>& heslo,
                            bool jmenoObsazeno);

    // The stamp picture of file `soubor` as it is stored: a JPEG file
    // becomes a bitmap, a bitmap stays as it is. A file that is no picture
    // gives false and the message in `zprava`.
    static bool NactiRazitko(const QString& soubor, QByteArray& obsah, QString& zprava);
    // The stamp file the prints keep for user `cu` in the work folder.
    static QString SouborRazitka(const QString& workDir, int cu);

    // Writes the user through the runner: a new row or the row of its number.
    // The password is stored only as its digest, the correction password
    // `hesloOprav` likewise when it was typed (empty: kept). The checks run
    // again inside the write.
    TVysledekUkonu ZapisUzivatele(const TUzivatel& u, bool novy, const std::optional<TNoveHeslo>& heslo,
                                  const QString& hesloOprav = {}) const;
    // Deletes the user and, in the same piece of work, its firm access in the
    // system database and its rights, conditions, column access and cards in
    // the open firm; the last administrator stays.
    TVysledekUkonu Zrus(int cu, const QString& jmeno) const;

private:
    db::Database& sys_;
    db::Database& data_;
};

#pragma once
// The password rule of the whole system. What is typed is trimmed and
// upper-cased as the login does, then digested by SHA-1 (40 hexadecimal
// digits); an empty password stays empty (the user has none).
//
// The users' passwords (H011.HESLO and HESLOF9) are stored as a salted, slow
// hash of that digest, PBKDF2-HMAC-SHA256: "p" + the work in ten thousands of
// iterations + "$" + salt + "$" + hash (both in base64), 40 characters at
// most, so two users of one password store different values and a stolen
// table gives no digest to try words against quickly. The hash is of
// the digest, not of the text, so the stored login key (a digest) still logs
// its user in. A plain SHA-1 digest stored by an older version still answers
// and is replaced by the salted form at that user's next successful login.
// The payroll password (M001.HESLOM) stays a SHA-1 digest (its column is
// narrow). Values still in clear text from older data become digests once,
// when their database is opened.
#include <QString>

namespace db { class Database; class Transaction; }

// A stored password form: 40 hexadecimal digits (an older SHA-1 digest) or
// the salted hash.
bool JeOtiskHesla(const QString& ulozene);
// An older plain SHA-1 digest (40 hexadecimal digits), which a successful
// login replaces by the salted hash.
bool JeStaryOtisk(const QString& ulozene);
// The salted hash form.
bool JeSoleneHeslo(const QString& ulozene);

// The SHA-1 digest of a typed password; empty for an empty password.
QString OtiskHesla(const QString& napsane);

// The salted hash a typed password is stored as (a new salt each time);
// empty for an empty password.
QString SoleneHeslo(const QString& napsane);
// The salted hash of a SHA-1 digest of a password (an older stored value or
// the stored login key); empty for an empty digest.
QString SoleneHesloZOtisku(const QString& otisk);

// True when the typed password answers to the stored form (either); a stored
// empty password, or a clear text, matches nothing.
bool HesloSouhlasi(const QString& napsane, const QString& ulozene);
// The same for the SHA-1 digest of a password (the stored login key).
bool OtiskSouhlasi(const QString& otisk, const QString& ulozene);

// The user `cu` logged in by the digest `otisk` while his row still held the
// older plain digest `stare`: his HESLO becomes the salted hash, unless the
// row was changed meanwhile. A failure is logged and the old value stays
// (it still answers). True when the row was rewritten.
bool ObnovHesloUzivatele(db::Database& sys, int cu, const QString& otisk, const QString& stare);

// Turns every value of `sloupec` in `tabulka` that is not empty and not yet a
// digest into the digest of the value; the names are our own constants, never
// input. Writes one log line naming the table, the column and the count when
// anything was turned; a failure is logged (the table's reader reports it to
// the user) and the values stay.
// Returns how many distinct values were turned. `solene`: into the salted hash
// (a column wide enough for it) instead of the plain digest.
int PrevedHeslaNaOtisky(db::Database& d, const QString& tabulka, const QString& sloupec, bool solene = false);

// Whether `PrevedHeslaNaOtisky` has anything to turn, read in the caller's
// running transaction `tr`; a failure is logged as there: false. A load that
// reads the table anyway asks this in its own transaction and calls
// `PrevedHeslaNaOtisky` only when there is something to turn, instead of a
// transaction of the turning's own at every load.
bool MaHeslaKPrevodu(db::Transaction& tr, const QString& tabulka, const QString& sloupec);

// The correction passwords of the system database's users, at its opening.
void PrevedHeslaOprav(db::Database& sys);

// Stores the digest of a newly typed password (empty text: no password) in
// `sloupec` of `tabulka`: in the row whose `klic` is `hodnotaKlice`, or in
// every row when `klic` is empty; the names are our own constants, never
// input. Gives the digest stored.
// `solene`: the salted hash instead of the plain digest.
QString UlozOtiskHesla(db::Database& d, const QString& tabulka, const QString& sloupec, const QString& napsane,
                       const QString& klic = {}, int hodnotaKlice = 0, bool solene = false);

// Stores the salted hash of a newly typed correction password of user `cu` in
// the system database (empty text: no password). The user administration
// window saves a user's "Heslo pro opravy" through this.
void UlozHesloOprav(db::Database& sys, int cu, const QString& napsane);

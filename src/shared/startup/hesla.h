#pragma once
// Passwords kept as SHA-1 digests besides the login's: the correction password
// of a user (H011.HESLOF9) and the payroll password (M001.HESLOM). What is
// typed is trimmed and upper-cased as the login does, then digested; an empty
// password stays empty (the user has none). Values still in clear text from
// older data become digests once, when their database is opened.
#include <QString>

namespace db { class Database; class Transaction; }

// 40 hexadecimal digits: a value already turned into its digest.
bool JeOtiskHesla(const QString& ulozene);

// The digest a typed password is stored as; empty for an empty password.
QString OtiskHesla(const QString& napsane);

// True when the typed password's digest is the stored one; a stored empty
// password matches nothing.
bool HesloSouhlasi(const QString& napsane, const QString& ulozene);

// Turns every value of `sloupec` in `tabulka` that is not empty and not yet a
// digest into the digest of the value; the names are our own constants, never
// input. Writes one log line naming the table, the column and the count when
// anything was turned; a failure is logged (the table's reader reports it to
// the user) and the values stay.
// Returns how many distinct values were turned.
int PrevedHeslaNaOtisky(db::Database& d, const QString& tabulka, const QString& sloupec);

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
QString UlozOtiskHesla(db::Database& d, const QString& tabulka, const QString& sloupec, const QString& napsane,
                       const QString& klic = {}, int hodnotaKlice = 0);

// Stores the digest of a newly typed correction password of user `cu` in the
// system database (empty text: no password). The user administration window
// saves a user's "Heslo pro opravy" through this.
void UlozHesloOprav(db::Database& sys, int cu, const QString& napsane);

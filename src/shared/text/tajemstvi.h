#pragma once
// Passwords and accounts the program needs before anyone logs in. Each is a
// setting of the installation (settings store, group "Secrets") whose default
// is the value the program has always used; none is ever logged or shown.
#include <QString>

class QVariant;

QString UcetProgramu();            // the program's own database account
QString HesloUctuProgramu();       // its password
QString VychoziHesloSYSDBA();      // server administrator password when neither INI nor registry has one
                                   // (also the password a fresh server comes with)
QString UcetPrenosu();             // the account received transfer data is written under
QString HesloUctuPrenosu();        // its password
QString PocatecniHesloSpravce();   // initial password of the first administrator

// Passwords kept in files and rows (mail, FTP, PDF, web services, the copy of
// the server administrator's password in the settings store).
//
// The text of a stored password: sealed (this user's or the installation's
// key) or, written before sealing, in clear. One that does not open gives an
// empty text, a log line and a message that names `kde` (where it is kept)
// and the reason, never the stored text.
QString OtevriHeslo(const QString& ulozene, const QString& kde);
// The administrator's password copy of the settings store ("SYSDBApassword"):
// sealed, or scrambled as older installations kept it.
QString CtiHesloZRegistru(const QVariant& ulozene, const QString& kde);
// Its stored form: sealed under this user's key.
QString HesloDoRegistru(const QString& heslo);

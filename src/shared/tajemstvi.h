#pragma once
// Passwords and accounts the program needs before anyone logs in. Each is a
// setting of the installation (settings store, group "Secrets") whose default
// is the value the program has always used; none is ever logged or shown.
#include <QString>

QString UcetProgramu();            // the program's own database account
QString HesloUctuProgramu();       // its password
QString VychoziHesloSYSDBA();      // server administrator password when neither INI nor registry has one
QString PocatecniHesloSpravce();   // initial password of the first administrator
QString KnihovnyFtpUzivatel();     // account of the library download server
QString KnihovnyFtpHeslo();

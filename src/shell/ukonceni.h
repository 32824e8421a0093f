#pragma once
// The end of the program that the system asks for: SIGTERM, SIGHUP, SIGINT and the
// end of the desktop session reach the main window's UkonciZeSystemu on the
// user-interface thread (the signal handler only writes one byte into a pipe).
class TFormH01;

// Installs the handlers for that window; a second call moves them to another window.
void InstalujUkonceniZeSystemu(TFormH01* okno);
// Restores the default handlers (the window is going).
void OdinstalujUkonceniZeSystemu();
// Shuts the database engine down, once, after the program block has closed
// its connections: the last step of the program before it returns.
void UkonciDatabazovyStroj();

#pragma once
// The end of the program that the system asks for: SIGTERM, SIGHUP, SIGINT and the
// end of the desktop session reach the main window's UkonciZeSystemu on the
// user-interface thread (the signal handler only writes one byte into a pipe).
class TFormH01;

// The first step of the program, before any other thread exists: blocks those
// three signals in this thread, so that every thread made later (the toolkit's,
// the database engine's) inherits the block and none is ever cut short by one;
// a thread of our own takes them with sigwait and hands them on as the handler
// does. Taken by a handler in whichever thread the system chose, such a
// signal left the database engine spinning in the detach of the last
// connection at the end of the program.
void ZablokujSignalyKonce();

// Installs the handlers for that window; a second call moves them to another window.
void InstalujUkonceniZeSystemu(TFormH01* okno);
// Restores the default handlers (the window is going).
void OdinstalujUkonceniZeSystemu();
// Shuts the database engine down, once, after the program block has closed
// its connections: the last step of the program before it returns.
void UkonciDatabazovyStroj();

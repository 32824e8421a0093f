#pragma once
// The start's databases attached ahead: on threads of their own, while the
// main window is built and the start goes on, so that opening them later
// takes the attachment over instead of waiting for it. Each comes with the
// statements the last start on this computer used in it already prepared.
#include <QChar>
#include <QString>

// The firm database the last start on this computer opened and, with
// `systemova`, the system database, of the embedded engine only (a server's
// login may still have to be set up by the start). The program asks for both
// as it begins; the start asks again for the firm's, which an earlier request
// leaves under way. `slozkaDatabazi` is the database folder with its
// trailing separator `oddelovac`; `pracovniSlozka` the work folder that holds
// the last start's list of statements. The engine is set up before this is
// called. A database that is missing is left to the start, which makes it; one
// that cannot be attached is attached by the start again, which tells why.
void PripojDatabazePredem(const QString& server, const QString& slozkaDatabazi, QChar oddelovac,
                          const QString& pracovniSlozka, bool systemova);

// From now on the statements the start uses are written down (on this thread);
// ZapamatujPrikazyStartu ends the writing down and keeps those of the system
// and the firm database in the work folder for the next start.
void ZacniPrikazyStartu();
void ZapamatujPrikazyStartu(const QString& pracovniSlozka);
// Ends the writing down without keeping anything (a start that did not finish).
void ZapomenPrikazyStartu();

#pragma once
// The start-up over a Firebird server: the form of the server's name, the
// program's own account and its right to create databases, and what keeps the
// program from a database there, said in the user's words with the one
// command that mends it on the server.
#include <QString>

namespace serverdb {

// Why a server name of the settings ("host" or "host/port") cannot be used;
// empty when it can.
QString ChybaNazvu(const QString& server);

// The server's address for a message: "host" means the standard port 3050.
QString PopisServeru(const QString& server);

// The command that, run on the server, makes the database folder with its
// subfolders (with `firma` above 1 that firm's folder too), the program's
// account and its right to create databases.
QString PrikazNastaveni(const QString& slozkaDat, int firma = 0);

// Gives the program's account the right to create databases (a restore made
// by the account needs it): logged in as the server's administrator, with a
// database of its own made for the moment in `slozkaDat` and dropped again.
// Empty when done, otherwise the server's reason.
QString PovolZakladani(const QString& server, const QString& hesloSpravce, const QString& slozkaDat,
                       const QString& ucet);

// What keeps the program from the database `cesta` on `server`, once its
// open (and the restore of its template) failed: the database (`nazev`,
// e.g. "systémovou databázi"), what is wrong, where it belongs and the
// command that mends it. `chybaObnovy` is what the failed open or restore
// said. The server is asked once more to tell the causes apart; empty when
// the database opens now (another program made it in the meantime).
QString PricinaNaServeru(const QString& server, const QString& cesta, const QString& slozkaDat,
                         const QString& chybaObnovy);

} // namespace serverdb

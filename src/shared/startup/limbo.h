#pragma once
// Transactions left in limbo by a writer that ended between the two phases of
// a commit into two years' firm databases are finished at the start.
#include <QString>
#include <QStringList>

namespace db { class Database; }

// What one start-up check did.
struct VysledekLimba {
    int potvrzeno = 0;   // transactions committed
    int vraceno = 0;     // transactions rolled back
    int ponechano = 0;   // left alone: no description of ours, or the other database out of reach
};

// Finds the transactions in limbo of the firm's databases (the one opened and
// those of the year before and after, where they exist) and finishes each
// consistently with the other database its description names: both are
// committed where one side was committed, both rolled back otherwise. Each
// one finished writes a line to the log and a row to the change log.
VysledekLimba DokonciTransakceVLimbu(db::Database& data, const QString& uzivatel, const QString& heslo);

// The connection strings of the firm's databases of the years around the one
// of `cesta` (named "…dataRRRR.fdb"): the given one first.
QStringList DatabazeSousednichRoku(const QString& server, const QString& cesta);

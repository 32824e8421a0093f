#pragma once
// Issued invoices sent to a trading partner's EDI platform as its XML
// messages INVOIC (and, in one delivery mode, DESADV for the delivery note),
// without widgets. Each invoice's partner definition (S125, type 9) says
// where they go (a folder, an FTP server, a folder with both messages), how
// they are named and whether they are test messages. The invoices are marked
// as sent (ZNAK 'EDI', a history line) in one piece of work; the files are
// written under temporary names during it and take their names only after
// the commit, so a failed run leaves neither marks nor files; an FTP upload
// follows the commit, and its failure leaves the invoices marked and says so.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace db { class Database; }

namespace edocs {

struct FirmaEdi {
    QString nazev, ulice, misto, psc, ico, dic, zapisOR;
    int cu = 0;
};

// The upload of one local file into a remote folder: (host, user, password,
// folder, file) -> true when it went.
using NahraniFtp = std::function<bool(const QString&, const QString&, const QString&, const QString&, const QString&)>;

struct VysledekEdi {
    bool hotovo = false;
    int pocet = 0;        // invoices marked
    QString soubor;       // the last INVOIC file (with its folder in the folder modes)
    QString zprava;       // the user's message
};

// The messages' "#" pattern needs "#FAKTURA#": without it every invoice of a
// run would overwrite the one before.
bool VzorJmenaPlatny(const QString& vzor);

VysledekEdi ExportujEdiXml(db::Database& data, const std::vector<int64_t>& faktury, const FirmaEdi& firma,
                           const QDateTime& ted, const NahraniFtp& ftp);

} // namespace edocs

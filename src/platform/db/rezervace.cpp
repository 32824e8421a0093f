/*
 * Packs every table into one transaction parameter buffer, so a single start takes all the locks
 * or fails as a whole, and the destructor's commit gives them up.
 */
#include "platform/db/rezervace.h"
#include <ibase.h>
#include <QByteArray>
#include "platform/db/database.h"
#include "platform/db/fbapi.h"

namespace db {

RezervaceTabulek::RezervaceTabulek(Database& d, const QStringList& tabulky)
{
    if (!d.connected()) throw DbError(QStringLiteral("Databáze není připojena"), -902);
    QByteArray tpb;
    // Without nowait the constructor would block until a conflicting writer ended.
    for (char c : {char(isc_tpb_version3), char(isc_tpb_read), char(isc_tpb_nowait), char(isc_tpb_read_committed),
                   char(isc_tpb_rec_version)})
        tpb.append(c);
    // The length byte must precede the name: "abc" goes in as 3, then ABC.
    for (const QString& t : tabulky) {
        const QByteArray n = t.toUpper().toLatin1();
        tpb.append(char(isc_tpb_lock_read));
        tpb.append(char(n.size()));
        tpb.append(n);
        tpb.append(char(isc_tpb_protected));
    }
    try {
        fb::Status st;
        tra_ = d.handle()->startTransaction(&st, unsigned(tpb.size()), reinterpret_cast<const unsigned char*>(tpb.constData()));
    } catch (const Firebird::FbException& e) {
        fb::raise(e);
    }
}

RezervaceTabulek::~RezervaceTabulek()
{
    if (!tra_) return;
    try {
        fb::Status st;
        tra_->commit(&st);
    } catch (const Firebird::FbException&) {
        // A successful commit already consumes the interface; after a failed one it is still held.
        tra_->release();
    }
}

}  // namespace db

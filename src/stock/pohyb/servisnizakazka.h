#pragma once
// The service job a new sale, issue or consumption of a service item opens:
// its head (V021) and its line (V022), numbered from the workstation's book
// of service jobs, written inside the document's own write transaction so
// that the job and the document are committed or rolled back together.
#include <QString>
#include <cstdint>
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"

namespace db { class Transaction; }

namespace stock::pohyb {

// Whether a line of item type `typ1` opens a service job: only when a new
// document (not a correction) of movement class PR, SP or SM is written.
bool OteviraServisniZakazku(int druhZap, const QString& typDokladu, const QString& typ1);

// The book of service jobs the write numbers from (the workstation's).
int KnihaServisnichZakazek();

// Whether the book `kniha` of service jobs gives a number (without reserving one).
bool MaRaduServisnichZakazek(db::Transaction& tr, int kniha);

// Writes the job of the current line of `p.S092`, which went into the
// document as its line `radek`: reserves the next number of the book's
// series (passing over numbers a job already holds), inserts the job head
// from the document head and the job line from the document line. Database
// errors go to the caller, which rolls the whole document back. Gives the
// job's number.
int64_t ZapisServisniZakazku(db::Transaction& tr, const PametOkna& p, int kniha, int radek);

// What the user is told of a job made.
QString ZpravaServisniZakazky(int64_t zakazka);

} // namespace stock::pohyb

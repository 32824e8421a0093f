#pragma once
// The stock of a year that already has a successor year: the cards whose
// balances changed (queued by the database in S081) are carried into the next
// year's database as its opening state.
namespace db { class Transaction; }

namespace stock {

// Works off the S081 queue of the current firm database, reading in `aktualni`
// and writing the next year through DataModule1's next-year query in the
// transaction the caller opened there. Exceptions pass to the caller, which
// rolls back both years.
void ZapisDalsiRokZust(db::Transaction& aktualni);

} // namespace stock

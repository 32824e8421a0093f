#pragma once
// The stock of a year that already has a successor year: the cards whose
// balances changed (queued by the database in S081) are carried into the next
// year's database as its opening state. And the stock of the second firm of
// the installation, copied into SK11 to be shown beside the firm's own.
namespace db { class Transaction; }

namespace stock {

// Works off the S081 queue of the current firm database, reading in `aktualni`
// and writing the next year in `dalsiRok`: the transaction the runner
// started for the work there, never one started here. Exceptions pass to the caller, which
// rolls back both years. Only the queue rows read here are marked processed:
// a card queued meanwhile by another writer waits for the next run.
void ZapisDalsiRokZust(db::Transaction& aktualni, db::Transaction& dalsiRok);

// Replaces SK11 of the firm database with the cards of the second firm (its
// actual quantity, value and acquisition cost), connecting that firm's
// database when it is not connected. `firma2` is true when SK11 was filled; on
// any failure it stays false, SK11 keeps what it had and the failure is
// recorded (change-log row, application log). Shows nothing: gives the
// user's message (empty when all went well) for the caller to show.
[[nodiscard]] QString NaplnStav2F(bool& firma2);

} // namespace stock

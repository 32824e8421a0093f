#pragma once
// The site's own settings in its firm database: which site it is, the number
// blocks of its generators and the series of its stock control states.
#include <QString>
#include "books/sluzbaknihy.h"
namespace db { class Transaction; }

// The first block of numbers of a site: site × 10 000 000 + 1 000 000.
constexpr int kNejvyssiUzel = 214;   // the last site whose block fits a signed 32-bit value
long long ZacatekBlokuUzlu(int uzel);

// The local site of the firm database (the H014 row marked 'A'); 0 when none is.
int MistniUzelDB(db::Transaction& tr);

// Sets every generator <table>_ID of the firm database to the site's first
// block number. Throws for a site outside 0..214. Returns how many were set.
int NastavGeneratoryUzlu(db::Transaction& tr, int uzel);

// The series XD / 91 of the stock control states, made for the site when the
// database has none; true when it was made now.
bool ZalozRaduKontrolnihoStavu(db::Transaction& tr, int uzel);

// The generators' setting as a piece of work for the runner: the local site
// read from the database, its block set (the window of the firm-network
// settings hands it to the runner).
TUkonKnihy UkonGeneratoruUzlu();

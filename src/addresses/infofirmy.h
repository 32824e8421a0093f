#pragma once
// The page "INFO" of the address book, without widgets: what the firm owes
// (unpaid received invoices) and is owed (unpaid issued invoices), with their
// totals, and its latest purchase and sale of the stock documents with the
// sums of the last 30 days and of the year. Reads only.
#include <QString>

class MemTable;
namespace db { class Database; }

namespace infofirmy {

// Defines the four tables: DatA40 the header (one row), DatA41 and DatA42 the
// unpaid received and issued invoices, DatA43 the rows "NÁKUP" and "PRODEJ".
void DefinujTabulky(MemTable& A40, MemTable& A41, MemTable& A42, MemTable& A43);

// Fills them for the firm `nazev` (its place `misto`), the year sums for
// `rok`. The totals are the sums of the rows read. Throws db::DbError.
void Napln(db::Database& data, const QString& nazev, const QString& misto, int rok, MemTable& A40, MemTable& A41,
           MemTable& A42, MemTable& A43);

} // namespace infofirmy

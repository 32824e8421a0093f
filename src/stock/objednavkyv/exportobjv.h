#pragma once
// An order issued as a file for its supplier's own system, without widgets:
// a CSV file (semicolons, RFC 4180 quoting, Windows-1250, CR LF) whose first
// column is the item number the order prints for the supplier, and a
// workbook of item codes and quantities. Each file is whole or not there.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace db { class Transaction; }

namespace stock::objednavkyv {

// The CSV text of order `evidCis`. Throws db::DbError.
QByteArray CsvObjednavkyV(db::Transaction& tr, int64_t evidCis);
// Writes it as `soubor`; false with the reason in `chyba` (nothing written then).
bool ZapisCsvObjednavkyV(int64_t evidCis, const QString& soubor, QString* chyba);

// The workbook of order `evidCis`: sheet "Objednavka_<n>", A1 "kod", B1 "ks",
// then per line the item's JK and the quantity ordered. false with the
// reason in `chyba` (nothing written then).
bool ZapisXlsObjednavkyV(int64_t evidCis, const QString& soubor, QString* chyba);

// The file name offered for order `evidCis`: "Objednavka_<n>" with the extension.
QString NazevSouboruObjednavkyV(int64_t evidCis, const QString& pripona);

} // namespace stock::objednavkyv

#pragma once
// The data work of the stock-movement window's buttons and keys, without
// widgets: the partner's credit figures and branches, the postal address of
// the address book, the receipts of an item, the currencies to choose from
// and the numbers a new document will get. Every value goes into SQL bound;
// each read runs in a transaction of its own that is rolled back.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class MemTable;
struct TS003Rec;

namespace stock::pohyb {

// The partner's credit limits from the address book and its unpaid invoices
// (all, overdue, in CZK and in currency: the currency sums over invoices
// whose rate is not 1) and the delivery notes not invoiced yet, into the
// terms record. A partner without a name gets zeros.
void NactiUverPartnera(TS003Rec& s);

// The number of branches (contacts numbered above 99) of the firm named so.
int PocetPobocek(const QString& nazev);

// The postal address of the address-book firm named so: name 1 and 2,
// street, place, post code and country; none when there is no such firm.
std::optional<QStringList> PostovniAdresaFirmy(const QString& nazev);

// The receipts of item `cislo` (valid lines of movement class `typDp`,
// newest first, with their document's partner, invoice, delivery note,
// currency and rate) into the list `s099`, emptied first; a row in a foreign
// currency gets its price in that currency. Returns the number of rows.
int NaplnPrijemkyPolozky(MemTable& s099, const QString& cislo, const QString& typDp);

// The select of the currencies the user may choose for a document: those
// with a positive rate, by their code.
QString DotazMenSKurzem();

// The number that series `typ` of book `kniha` gives next, not reserved;
// 0 when the series gives none.
int64_t NahledCisla(const QString& typ, int kniha);

} // namespace stock::pohyb

#pragma once
// The invoicing of a job order through a stock document, without widgets:
// the fill of a new document from the job (its customer and its goods lines,
// or for a tyre-storage job one line priced by the days of storage), the
// check that the job is still open, and the job's settlement recorded by the
// document's write in the same transaction.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::pohyb {

struct KontextZapisu;

// What the fill needs of the window's document.
struct ZadaniFakturaceZakazky {
    int64_t zakazka = 0;
    int typZak = 0;               // 3 tyre storage
    QDate datum;                  // the document's date
    bool cenaSDph = false;        // the document's price type includes VAT
    Currency dph1, dph2, dph3;    // the rates in force
};

// The number of whole days of a tyre storage from the intake to the
// document's date; an intake after that date counts the other way.
int DnyUskladneni(const QDate& prijato, const QDate& datum);

// Fills the document's head `hlava` (in edit, the job and "ZAK <n>" as its
// order, the customer in upper case for the tax numbers, the job's
// description) and appends the lines to `radky`: the job's lines of kinds 1
// to 3 numbered 1, 2, ... with their own prices and the rate of their VAT
// kind, or the storage line of a tyre-storage job. A line the table refuses
// (or the storage line without its item) is left out and named in
// `odmitnute`. Returns false when the job does not exist.
bool NaplnZakazku(db::Transaction& tr, const ZadaniFakturaceZakazky& z, MemTable& hlava, MemTable& radky,
                  QStringList* odmitnute = nullptr);

// Holds the job against a second settlement until the write's commit; false
// when it is settled already (or does not exist).
bool DrzOtevrenouZakazku(db::Transaction& tr, int64_t zakazka);

// Whether the document being written invoices a job: the job mode, or a
// correction of a sale that took a job from the job book.
bool FakturujeZakazku(int druhZap, int64_t cisFaZak);

// The refusal of a settled job.
QString ZpravaUzavreneZakazky(int64_t zakazka);

// The settlement of the invoiced job after the document's rows: the head
// gets its way of settlement (TYPVY "F" for an invoice, "H" for a cash
// receipt), the date and the actual price; the job is stamped with the
// document's invoice and statement and gets its settlement line.
void ZapisVyuctovaniZakazky(KontextZapisu& k);

} // namespace stock::pohyb

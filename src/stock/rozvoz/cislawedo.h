#pragma once
// The parcel codes of WE|DO: the carrier's own program gives them. The work
// parcels of the workstation go to it as one line per invoice in a text file
// (STITKY2.TXT), its answer comes back as key=value lines (STITKY3.TXT), and
// the codes and sort codes it gave replace the work parcels' temporary codes
// before the write. No widgets: what went wrong comes back as lines of text.
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace db { class Transaction; }

namespace stock::baliky {

// The program's input for the work parcels of `pracoviste`: "1", then one line
// per invoice of 22 fields, each closed by ";", without diacritics. Every line
// takes a new number of the generator INTM_ID as its reference.
QStringList VstupWedo(db::Transaction& tr, int pracoviste);

// One code of the program's answer: the invoice, its order within the
// invoice (from 1), the parcel code and the sort code.
struct KodWedo {
    int64_t faktura = 0;
    int radek = 0;
    QString ckod, sortCode;
    bool operator==(const KodWedo&) const = default;
};
// The codes of the answer's lines: REFERENCE_NUMBER starts an invoice (with
// the first SORTING_CODE from there on), each BARCODE is its next parcel's
// code, made of the barcode's characters 5–12, 14–16 and 4.
QList<KodWedo> KodyWedo(const QStringList& radky);

// What giving the codes did.
struct PrideleniWedo {
    QSet<int64_t> faktury;   // the invoices that got codes
    QStringList chyby;       // "<invoice> - na faktuře je chyba - nebyly přiděleny štítky !"
};
// Gives the work parcels of each invoice, in the order of their temporary
// codes, the invoice's codes in their order; an invoice short of codes is
// named once among the errors and its other parcels keep their codes.
PrideleniWedo ZapisKodyWedo(db::Transaction& tr, int pracoviste, const QList<KodWedo>& kody);

// The whole exchange in the folder `slozka`: the input written (windows-1250,
// CR LF) with an empty answer beside it, the program `program` started with
// the input's path and waited for, the answer read and its codes written.
// A program that is missing, does not start, ends with an exit code other
// than 0 or leaves no answer of this run gives no code: every invoice is
// among the errors. `spust` runs the program and gives its exit code (by
// default the shared routine that waits for it).
PrideleniWedo PridelCislaWedo(db::Transaction& tr, int pracoviste, const QString& slozka, const QString& program,
                              const std::function<int(const QString&, const QStringList&)>& spust = {});

// The message the user gets when some invoice got no codes; empty when all did.
QString ZpravaWedo(const PrideleniWedo& p);

} // namespace stock::baliky

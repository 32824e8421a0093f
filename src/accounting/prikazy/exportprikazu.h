#pragma once
// The export of payment orders to the file of the firm's bank, without
// widgets: the account's row says the layout (souborybanky.h), the orders are
// selected by the mode, their adjusted lines (H058) taken where they have
// them and their basic ones (H056) otherwise, and in one piece of work the
// file is written under a temporary name, the orders marked sent (BP 'A'),
// the account's file counter of the day kept and the export's row of H059
// written. The file gets its name only after the commit, then the row goes:
// a program ended between the two leaves the row, and the next start of its
// workstation names the file or takes the marks back, so that the file and
// its marks are there together or neither; a file of the same name is not
// replaced without asking.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include "accounting/prikazy/souborybanky.h"
#include "books/provadecukonu.h"

namespace db { class Database; class Transaction; }

namespace prikazy {

enum class RezimExportu {
    Neodeslane = 1,   // every order of the account not sent yet
    Oznacene = 2,     // the orders of the account among the numbers given
    Jeden = 3,        // the one order given
};

struct ZadaniExportu {
    int kod = 0;                  // the account (HC03.KOD)
    QList<int64_t> cisla;         // the orders for Oznacene and Jeden
    RezimExportu rezim = RezimExportu::Neodeslane;
    bool zahranicni = false;      // "Typ příkazu": the account's layout for foreign orders
    souborybanky::Firma firma;
    QDate dnes;                   // the workstation's day of the export
    // Called with the file written under its temporary name before the marks
    // are committed, and after they are, before the file takes its name
    // (where a test ends the program).
    std::function<void()> predPotvrzenim, poPotvrzeni;
};

struct VysledekExportu {
    bool zapsano = false;         // the file is there and the orders are marked
    bool bezUctu = false;         // no such account: nothing happened, nothing to say
    QString soubor;               // the file written
    QString zprava;               // what the user is told at the end
    TVysledekUkonu ukon;          // the outcome of the piece of work
};

// Runs the export as one piece of work on `rok` (the book's update
// transaction); questions go to `dotazy`. Messages are the caller's to show.
VysledekExportu ExportujPrikazy(db::Transaction& rok, const ZadaniExportu& z, TDotazyUkonu& dotazy);

// The exports a program ended before their files had their names: each of
// this workstation (or of any, an hour after it began) finished — the file
// named — or undone — its marks taken back when its file is lost; then the
// temporary files of killed exports removed from the accounts' folders. What
// the user is told, one text per export.
QStringList DokonciPreruseneExporty(db::Database& d);

// The firm and the user of the login context as the files name them.
souborybanky::Firma FirmaZKontextu();

} // namespace prikazy

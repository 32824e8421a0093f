#pragma once
// The export of payment orders to the file of the firm's bank, without
// widgets: the account's row says the layout (souborybanky.h), the orders are
// selected by the mode, their adjusted lines (H058) taken where they have
// them and their basic ones (H056) otherwise, and in one piece of work the
// file is written, the orders marked sent (BP 'A') and the account's file
// counter of the day kept. The file gets its name only after the commit, so
// that neither a half-written file nor a file without its marks is left; a
// file of the same name is not replaced without asking.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "accounting/prikazy/souborybanky.h"
#include "books/provadecukonu.h"

namespace db { class Transaction; }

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

// The firm and the user of the login context as the files name them.
souborybanky::Firma FirmaZKontextu();

} // namespace prikazy

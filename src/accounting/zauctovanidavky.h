#pragma once
// Posting invoices of either invoice book into the general journal in one
// run: each invoice not posted yet loses its journal rows, gets the rows of
// its prescription (VAT by band, bases or lines, reverse charge, rounding),
// is marked posted and gets a history line and a line of the posting
// history H079. No widget: questions go to the caller's answerer, the whole
// run is one piece of work of the runner (nothing of it stays when it fails).
#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; }

// The run as the dialog asks for it.
struct ZadaniDavkyZauct {
    bool vydane = true;             // issued (H023) or received (H021) invoices
    bool oznacene = false;          // the list below, otherwise the range
    QList<int64_t> faktury;         // the marked invoices, in the order to post
    int64_t od = 0, po = 0;         // the range of invoice numbers, both included
    QDate datum;                    // posting date where the firm posts on a given date
    int32_t obdobi = 0;             // posting period yyyymm where the firm posts in a given period
    QString ucetNV;                 // replaces the accounts of the taxable and exempt bases when given
    QString stred, anal;            // replace the invoice's cost centre and analytic code when given
};

// The book's posting settings (the accounting parameters of one book and the
// firm's year), taken from the firm's records by ZTU001; tests and the
// benchmark may set them.
struct NastaveniDavkyZauct {
    int datUct = 2, obdUct = 2;     // 1 by issue date, 2 by VAT date, else given
    int zpusZauc = 0;               // 0 totals, 1 lines, 11 items, 12 stock groups
    int textZ = 1;                  // row text: 1 partner, 2 line text, 3 both, else number + partner
    QString ucetBD, ucetBD0, ucetND;
    QString ucetZaok, stredZaok, analZaok, vykonZaok;
    int64_t zakZaok = 0;
    int zpus311 = 0;                // 1: the invoice account is its book's
    QString ucetFaktury;            // FVUcet / FPUcet
    bool strediskaZRadku = false;   // FVStred / FPStred "2"
    bool zakazkyZRadku = false;     // FVZak "2" (issued)
    QString ucetBDVychozi;          // FVUcetBD: the rest of methods 11 and 12
    QDate datum0101, datum3112;
    int cu = 0;
    static NastaveniDavkyZauct ZTU001(bool vydane);
};

struct VysledekDavkyZauct {
    TVysledekUkonu ukon;            // refused with "Nebyla nalezena …" when nothing was selected
    int zauctovano = 0;
    int vynechano = 0;              // dated before the year's first day
    QList<int64_t> faktury;         // the invoices taken (skipped ones included)
    // What the dialog says after the run, in order.
    QStringList Zpravy() const;
};

// The message of an empty selection.
QString TextNicKZauctovani();

// The run in its own piece of work; in an archive year with the next year's
// database connected the invoice updates and history lines are mirrored there.
VysledekDavkyZauct ZauctujDavkuFaktur(db::Database& d, const ZadaniDavkyZauct& z, const NastaveniDavkyZauct& n);

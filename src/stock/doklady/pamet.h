#pragma once
// The edited stock document as the composer receives it: the head and line
// tables (the columns of S021 and S022, then the window's own fields), the
// acquisition costs, the serial numbers, the fee totals, and the window's
// private fields that decide the rows.
#include <QString>
#include <cstdint>
#include <vector>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"

namespace db { class Transaction; }

namespace stock::doklady {

struct PametDokladu {
    MemTable S091{QStringLiteral("S091")};   // head, one row
    MemTable S092{QStringLiteral("S092")};   // lines in entry order
    MemTable S093{QStringLiteral("S093")};   // acquisition-cost items of a receipt
    MemTable S096{QStringLiteral("S096")};   // serial numbers, tied to a line by RADEVCIS
    MemTable RP01{QStringLiteral("RP01")};   // fee totals, filled while the lines are written
};

// Defines the five tables (the head and line tables after the live columns of
// S021 and S022 in `tr`) and opens them empty.
void DefinujPametDokladu(db::Transaction& tr, PametDokladu& p);

// The window's private fields the rows depend on.
struct OknoDokladu {
    bool zapis = true;           // a new document (not a correction)
    bool novyDoklad = true;      // entered anew (neither a correction nor an order's fill)
    QString puvTypDp;            // the type of a corrected document as it was
    bool fakturaceZakazky = false;    // the document invoices a job order
    bool uhradaKc = false;       // settled in CZK
    bool pprodej = false;        // cash sale at the desk
    bool balik = false;          // goes as a parcel
    bool tiskDD = false;         // printed as a tax document
    bool faktPar92 = false;      // reverse-charge invoice
    bool predchoziDanDokl4 = false;   // the previous version was an issue list
    bool checkBoxRecPri = false; // fee summary rows asked for
    bool potvrzeniVyvozu = false;     // export confirmation option
    bool precislovaniPrevodu = false; // transfer renumbering option
    bool bezPrenosuCeny = false; // the cards take no purchase price from this document
    QString zmena1;              // change text for the document log
    Currency zalohaDL;           // cash advance of a sale on a delivery note
    int kodProd = 0;             // seller
    int kodVydal = 0;            // issuing person
    int kodPrijal = 0;           // receiving person
    QString jmenoPrijal;
    QString novePol;             // ",ITEM,ITEM," created during the entry
    int64_t CisReklam = 0;       // complaint number
    QString Memo1, Memo2;        // the two note texts
    int64_t DokladPP = 0;        // number of the receiving half of a transfer
    QString nazevSkladu;         // name of the source store shown in the head
    QString VL;                  // pallets to add to the order
    bool kcZRadku = false;       // the lines carry their values as computed (the closing of an inventory)
    bool vydejDoMinusu = true;   // an issue the card does not cover may wait for its value; else it is refused
    int64_t vydejProdeje = 0;    // the sale whose kit material this document issues
    bool vyrobaDne = false;      // the lines were filled from the day's production: no more than it lacks
    std::vector<int64_t> planDne; // the day's plan rows whose material the lines are: taken over, or refused
    int64_t fakturovanaZakazka = 0;   // the job this document invoices: its own lines are not its items again
};

} // namespace stock::doklady

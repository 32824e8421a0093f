#pragma once
// The cash desk's dialogs that the closing and the printouts open: the
// closing dialog "Pokladní uzávěrka" and the coin-count dialog "Zadání
// mincovky". Each slot holds the desk's own window; tests put scripted
// dialogs in.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "books/provadecukonu.h"

namespace stock {

// The denominations of a coin count in CZK, largest first: P5000 ... P1.
inline constexpr int NominalyMincovky[12] = {5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};

// The count table of the dialogs: the columns of S018 (ID2, TYP, MENA, the
// counts P5000 ... P1), the amounts K5000 ... K1 and their total KCELK, and
// ZAPIS (1 once the cashier confirmed the count). Given one row, ZAPIS 0.
void DefinujMincovku(MemTable& t);
// Recomputes the current row's amounts Kn = Pn × n and KCELK.
void PrepocitejMincovku(MemTable& t);
// What is wrong with the current row's counts (a count that is not a whole
// number, a negative one, or more pieces than a till holds); empty when none.
QString ChybaMincovky(const MemTable& t);

// The closing dialog's record: what the caller gives and what it returns.
struct DialogUzaverky {
    // in
    int typUzav = 1;          // 1 offers the X report and its preview/print choice
    int64_t vypisUz = 0;      // the statement being closed
    QString titulek;          // the caption
    // the figures, shown and (Odvod, DatumUz) edited
    int CU = -1;              // the cashier who logged in (-1 none)
    QString Uzivatel;
    int Kod = 0, KodProd = 0;
    int Pocet = 0;
    QDateTime DatumUz;
    Currency Trzba, Karty, Zust1, Odvod, Zust2;
    int RadioGroup1 = 0;      // X report: 0 preview, 1 print
    MemTable S018{QStringLiteral("S018")};   // the count table (DefinujMincovku)
};

// What the closing dialog returns: 21 the X report, 22 the closing, anything else cancel.
using OknoUzaverky = std::function<int(DialogUzaverky&)>;
// The coin-count dialog over the caller's count table: 1 confirmed ("Zapsat"), 2 cancelled.
using OknoMincovky = std::function<int(MemTable& p018)>;

// Each slot holds the desk's own dialog (TFormSEH, TFormSEV) until another is
// put in; an empty one puts that dialog back.
void NastavOknoUzaverky(OknoUzaverky okno);
void NastavOknoMincovky(OknoMincovky okno);
int UkazOknoUzaverky(DialogUzaverky& d, TDotazyUkonu& dotazy);
int UkazOknoMincovky(MemTable& p018);

} // namespace stock

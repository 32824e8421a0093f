#pragma once
// The edits of the stock settings dialog, declared once: on which tab and in
// which group each stands, its caption, the row (S001 of the firm or S002 of
// this workstation) and the column it edits, and the kind of value it takes.
// The dialog builds its tabs, groups, labels and edits from this table alone;
// adding an edit is adding its line.
#include <QString>
#include <cstdint>
#include <span>
#include "shared/records/polenastaveni.h"

namespace db { class Database; }

// The stock table's own behaviour of an edit, beside what every settings window gives.
enum PriznakSkladu : uint16_t {
    Pneu = PrvniPriznakTabulky,   // tyre-trade coefficient, margin or postage: shown only under that installation option
    Skryte = Pneu << 1,           // kept in the row, never shown
    Koeficient = Pneu << 2,       // a change makes the save recompute the statistical groups' coefficients
};

// The tabs in their order.
std::span<const char* const> ZalozkyNastaveniSkladu();
// Every edit in tab, group and screen order.
std::span<const PoleNastaveni> PoleNastaveniSkladu();

// A row of the book tab: the edit of the book code and the book type of the
// number series whose next number is shown beside it ("SD", "FV" …; "PP" the
// cash book, whose current receipt number is shown instead).
struct KnihaNastaveni {
    const char* sloupec;   // S002 column of the book code
    const char* typ;
};
std::span<const KnihaNastaveni> KnihyNastaveniSkladu();
// The number a new document of the book `kniha` of type `typ` would get, read
// without reserving it; for the cash book (PP) the number of its next receipt.
// Throws what the database throws.
int64_t DalsiCisloKnihyNastaveni(db::Database& data, const QString& typ, int kniha);

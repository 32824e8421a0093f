#pragma once
// The edits of the stock settings dialog, declared once: on which tab and in
// which group each stands, its caption, the row (S001 of the firm or S002 of
// this workstation) and the column it edits, and the kind of value it takes.
// The dialog builds its tabs, groups, labels and edits from this table alone;
// adding an edit is adding its line.
#include <QString>
#include <cstdint>
#include <span>

namespace db { class Database; }

// What an edit takes; it chooses the key filter, the check before saving and
// the value written into the row.
enum class DruhPole : uint8_t {
    Male,       // SMALLINT: whole numbers -32768 to 32767
    Cele,       // INTEGER
    Velke,      // BIGINT
    Desetinne,  // NUMERIC(18,4): an amount with up to four decimals
    Datum,      // DATE
    Text,       // VARCHAR / CHAR
    Velka,      // a text entered in capitals (currency and language codes, A/N flags)
    Memo,       // a text of several lines (BLOB SUB_TYPE TEXT)
};

// Behaviour an edit has beyond its kind.
enum PriznakPole : uint8_t {
    Zamcene = 1,    // read-only until Ctrl+F9 unlocks it; locked again when left
    Pneu = 2,       // tyre-trade coefficient, margin or postage: shown only under that installation option
    Skryte = 4,     // kept in the row, never shown
    Koeficient = 8, // a change makes the save recompute the statistical groups' coefficients
};

struct PoleNastaveni {
    const char* zalozka;      // tab caption
    const char* skupina;      // group caption within the tab
    const char* popis;        // label beside the edit
    char tabulka;             // '1' S001 (the firm), '2' S002 (this workstation)
    const char* sloupec;      // column, upper case
    DruhPole druh;
    const char* jmeno = nullptr;   // object name of the edit when the dialog's behaviour refers to it
    uint8_t priznaky = 0;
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

#pragma once
// The one writer of the general journal H052. Every posting of the program
// goes in here, from accounting, the stock, the desk, payroll and assets
// alike, and keeps the rules of the journal: the source codes (ZDROJ) with
// the numbering of their documents (DOKLAD), the rows of one document
// numbered from 1 (or by the numbers a posting keeps for its rows), a GUID
// for every row, the posting history H079 with one row per written
// document, and "delete only your own rows": a writer removes exactly the
// rows of its own source and document (or of its own source and period)
// before it writes them anew, never rows of another source or document.
// No widgets, no commits: the caller's transaction, the caller's piece of work.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }
struct TTransakceKnihy;

// A source code as the journal keeps it: exactly two letters or digits.
bool PlatnyZdroj(const QString& zdroj);
// A new row identity: a GUID text without braces, 36 characters.
QString NovyGuidRadku();

// The columns of a row a posting stores as NULL when the row leaves them
// empty (an empty text, a zero number): each posting keeps the form its rows
// have always had, so that its readers and the payment and open-item
// triggers meet the same rows. A row without a GUID whose GUID column is
// here keeps none; otherwise it is given a new one.
namespace nullradku {
inline constexpr uint32_t Cislo = 1u << 0, Dp = 1u << 1, UcetM = 1u << 2, UcetD = 1u << 3, StredM = 1u << 4,
                          AnalM = 1u << 5, VykonM = 1u << 6, StredD = 1u << 7, AnalD = 1u << 8, VykonD = 1u << 9,
                          FakturaM = 1u << 10, FakturaD = 1u << 11, ZakazkaM = 1u << 12, ZakazkaD = 1u << 13,
                          Mena = 1u << 14, MenaPlatby = 1u << 15, Guid = 1u << 16;
inline constexpr uint32_t Klice = StredM | AnalM | VykonM | StredD | AnalD | VykonD;   // both sides' keys
inline constexpr uint32_t Faktury = FakturaM | FakturaD;
inline constexpr uint32_t Zakazky = ZakazkaM | ZakazkaD;
// The journal window's rows and the writers that came after it.
inline constexpr uint32_t Vychozi = Cislo | Dp | MenaPlatby;
}   // namespace nullradku

// ---- one journal row and one document

struct RadekDeniku {
    QString cislo;        // posting template (bank lines)
    QString dp;           // posting kind (UC21)
    QString ucetM, ucetD;
    QString poznamka;
    int64_t fakturaM = 0, fakturaD = 0;
    QString stredM, analM, vykonM, stredD, analD, vykonD;
    int64_t zakazkaM = 0, zakazkaD = 0;
    Currency kc, cm;
    QString mena;
    Currency kurz = Currency::fromInt(1), koefKurzu = Currency::fromInt(1);
    std::optional<int64_t> varSym;
    QDate datPlatby;                      // null when invalid
    std::optional<Currency> cmPlatby;
    QString menaPlatby;
    std::optional<int> radekH044;
    QString guid;                         // filled with a new one when empty
    // The row's own date and period, where the lines of one document carry
    // dates of their own (the small-asset register); null: the document's.
    QDate datum;
    int32_t obdobi = 0;
    // The row's number where the posting keeps its own (the year-end
    // vouchers, a corrected statement line); 0: the next after the row before.
    int radek = 0;
    // The columns stored as NULL when empty (nullradku).
    uint32_t prazdneNull = nullradku::Vychozi;
};

struct DokladDeniku {
    QString zdroj;
    int64_t doklad = 0;
    QDate datum;
    int32_t obdobi = 0;
    int16_t cu = 0;
    std::vector<RadekDeniku> radky;
    // The posting-history text of a writer that names its postings itself
    // (the asset register's "Zápis zaúčtování IM"); empty: TextHistorieDokladu.
    QString textHistorie;
    // The history row's amount where the posting gives one (the invoice's
    // total, the cash document's); none: the sum of the rows' KC.
    std::optional<Currency> kcHistorie;
    // Rows of the document's number met at a new document's write are its
    // own left over, and replaced (the journal window's documents); false:
    // the write fails as the database refuses it, for a posting whose numbers
    // another of its documents may hold (the stock's documents by period).
    bool nahraditZbyle = true;
};

// The history text of a written document: "zápis dokladu (3)" or "oprava dokladu (3)".
QString TextHistorieDokladu(bool oprava, int pocetRadku);

// Writes a whole document in the caller's transaction (which the caller
// commits): with `oprava` deletes the rows of exactly this source and number
// first, inserts the rows numbered 1, 2, 3 ... (or by their own numbers)
// with the document's source, number, date and period, gives a row without a
// GUID a new one (written back into `d`), and adds the history row to H079
// with the sum of the rows' KC. A source that is no valid code or a number
// below 1 throws std::invalid_argument before anything is written; database
// errors go to the caller.
void ZapisDokladDeniku(db::Transaction& t, DokladDeniku& d, bool oprava);

// Deletes the rows of one document (its source and number only); the number of rows deleted.
int VymazDokladDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad);
// The same in this year and, when the work mirrors, in the next year's
// database (a document deleted from a book that keeps both years).
int VymazDokladDeniku(const TTransakceKnihy& t, const QString& zdroj, int64_t doklad);
// One row of one document (a corrected line written anew under its number);
// whether it was there.
bool VymazRadekDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad, int radek);

// The documents of one source a posting replaces as a whole: those of a
// period (the stock's monthly posting), or of a range of periods and numbers
// (the year-end vouchers).
struct VyberDokladuDeniku {
    QString zdroj;
    int32_t obdobiOd = 0, obdobiDo = 0;
    std::optional<std::pair<int64_t, int64_t>> doklady;   // DOKLAD between, when given
};
// Deletes the rows the choice names; the number of rows deleted.
int VymazDokladyDeniku(db::Transaction& t, const VyberDokladuDeniku& v);

// Names `novy` instead of `stary` in the texts of one document's rows that
// name `stary` (a corrected partner's name); nothing when the names agree.
void PrejmenujVDokladuDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad, const QString& stary,
                             const QString& novy);

// Every row of account `stary` moved to account `novy` on the side that names
// it (the chart renumbered: the rows of an account that already exists merge
// into it); the number of sides moved. Numbers, GUIDs and history stay.
int PrecislujUcetDeniku(db::Transaction& t, const QString& stary, const QString& novy);

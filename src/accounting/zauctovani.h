#pragma once
// The general journal H052 and the rules every writer of journal rows keeps:
// the source codes (ZDROJ) with the numbering of their documents (DOKLAD),
// the rows of one document numbered from 1, the row GUID, the posting history
// H079, and "delete only your own rows": a writer removes exactly the rows of
// its own source and document number before it writes them anew, never rows
// of another source or document.
//
// Also the placing of a working-document line of the journal window on the
// debit and credit sides of a journal row, by the document's source.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }
class MemTable;

// ---- document types of the journal window and their sources

// 21 "U1" general document 1, 22 "U2", 23 "U3", 24 "BV" bank statement,
// 25 "PP"/"PV" cash document, 26 "FP" received and 27 "FV" issued invoice.
inline constexpr int TypObecny1 = 21, TypObecny2 = 22, TypObecny3 = 23, TypBanka = 24, TypPokladna = 25,
                     TypFakturaP = 26, TypFakturaV = 27;

// The entry type a document of this source is shown and corrected as: every
// source the window does not enter itself counts as a two-sided "U2" document.
int TypDokladuZdroje(const QString& zdroj);
// The source code a new document of the type gets ("PP" for cash; the sign
// decides between "PP" and "PV").
QString ZdrojTypu(int typ);
// The tab of the journal window's detail page that shows the type (27 shares
// the invoice tab of 26).
int ZalozkaTypu(int typ);
// A source code as the journal keeps it: exactly two letters or digits.
bool PlatnyZdroj(const QString& zdroj);

// Document numbers of the sources the journal window posts for other books:
// statement `vypis` of bank account `kodUctu` (HC03.KOD), and cash document
// `cislo` of cash book `kniha` (H015.KOD).
int64_t DokladVypisu(int kodUctu, int vypis);
int64_t DokladPokladny(int kniha, int64_t cislo);

// A new row identity: a GUID text without braces, 36 characters.
QString NovyGuidRadku();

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
};

// The history text of a written document: "zápis dokladu (3)" or "oprava dokladu (3)".
QString TextHistorieDokladu(bool oprava, int pocetRadku);

// Writes a whole document in the caller's transaction (which the caller
// commits): deletes the rows of exactly this source and number, inserts the
// rows numbered 1, 2, 3 ... with the document's source, number, date and
// period, gives a row without a GUID a new one (written back into `d`), and
// adds the history row to H079 with the sum of the rows' KC. A source that is
// no valid code or a number below 1 throws std::invalid_argument before
// anything is written; database errors go to the caller.
void ZapisDokladDeniku(db::Transaction& t, DokladDeniku& d, bool oprava);
// Deletes the rows of one document (its source and number only); the number of rows deleted.
int VymazDokladDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad);
// Names `novy` instead of `stary` in the texts of one document's rows that
// name `stary` (a corrected partner's name); nothing when the names agree.
void PrejmenujVDokladuDeniku(db::Transaction& t, const QString& zdroj, int64_t doklad, const QString& stary,
                             const QString& novy);

// ---- working-document lines on the two sides of a journal row

// The other side of a line that is not two-sided: the header's account with
// its keys (general document 1, invoices), or the bank or cash account.
struct StranaDokladu {
    QString ucet;
    int64_t faktura = 0;
    QString stred, anal, vykon;
    int64_t zakazka = 0;
};

// What decides the sides besides the line itself.
struct ZpusobZauctovani {
    int typ = TypObecny2;
    bool polMD = true;        // general document 1: the lines are on the debit side
    QChar znak = u'P';        // cash: "P" receipt, "V" expense
    QString pu;               // payment class of the line's kind (bank lines)
    QString pomUcet;          // the auxiliary account of general document 3
};

// The journal row of the working line on which `U052` stands (fields UCETM,
// UCETD, FAKTURAM ... KC, KCMD, KCDAL, CM, MENA, KURZ, VARSYM ... GUID), with
// the other side `hlavicka`: two-sided lines as they are; general document 1
// and invoices against the header with DP "01" (lines on the debit side) or
// "02"; general document 3 against the auxiliary account with the net of KCMD
// and KCDAL; bank lines by the payment class (classes "6"-"9" put the bank
// account on the debit side, any other class on the credit side) and cash by
// the sign, the bank or cash side carrying the line's own keys.
RadekDeniku RadekZPolozky(const MemTable& U052, const ZpusobZauctovani& z, const StranaDokladu& hlavicka);

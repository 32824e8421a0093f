#pragma once
// The document types and sources of the journal window, and the placing of
// a working-document line of the window on the debit and credit sides of a
// journal row, by the document's source. The journal document and its one
// writer are documents/denik/zapisdeniku.h.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "documents/denik/zapisdeniku.h"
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
// Document numbers of the sources the journal window posts for other books:
// statement `vypis` of bank account `kodUctu` (HC03.KOD), and cash document
// `cislo` of cash book `kniha` (H015.KOD).
int64_t DokladVypisu(int kodUctu, int vypis);
int64_t DokladPokladny(int kniha, int64_t cislo);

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

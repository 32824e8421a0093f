#pragma once
// "Zápis úhrad": the invoice payments a bank statement makes, without
// widgets. Every line of the statement pays either the invoices of its advice
// lines (H045) or, without advice lines, the invoice it was paired with:
// received invoices get a row of H071 and a history row of H072, issued ones
// H073 and H074; the invoices' paid amounts follow through the database's
// payment triggers. The statement gets the mark of its written payments
// (H043.DATUMUHR), which is its own and not the ledger's posting date
// (DATUMUC). A statement the ledger has posted paid its invoices through
// the journal and is refused like a paid one.
//
// Advice lines: an "FV" line pays its issued invoice with UHRADA as it
// stands (a credit note's negative amount too); an "FP" line pays its
// received invoice, a positive UHRADA with the sign of the statement line (a
// payment sent makes a positive payment); a line of no kind goes by the sign,
// negative a received invoice, positive an issued one; "AA" lines pay
// nothing. CM carries the currency amount of a line in a foreign currency.
//
// Everything runs in the runner's transactions, both years at once in an
// archive year (the payments and histories of the invoices the next year
// holds are repeated there, the others stay in the statement's year; the
// mark stays with the statement's year).
#include <QString>
#include <cstdint>
#include "platform/currency.h"

struct TTransakceKnihy;
struct TVysledekUkonu;
class TProvadecUkonu;
namespace db { class Transaction; }

namespace uhrady {

struct ParametryUhrad {
    int cu = 0;                    // the logged-in user
    QString ico;                   // the firm's company ID (TH002.ICO)
};

// What one write did.
struct SouhrnUhrad {
    int h071 = 0;                  // payments of received invoices
    int h073 = 0;                  // payments of issued invoices
};

// The messages of the command.
inline QString TextZapsano() { return QStringLiteral("Byl proveden zápis úhrad !"); }
inline QString TextJizZapsano() { return QStringLiteral("Z aktuálního výpisu již byl zápis úhrad proveden !"); }
inline QString TextChyby() { return QStringLiteral("Během zápisu úhrad došlo k chybě !"); }
inline QString TextOtazky() { return QStringLiteral("Opravdu zapsat úhrady faktur ?"); }

// The statement's document number in other tables: account × 10000 + number.
inline int64_t DokladVypisu(int kniha, int64_t vypis) { return int64_t(kniha) * 10000 + vypis; }

// The history text of one payment: "Zápis úhrady z knihy BV <doc>/<line> - <amount> Kč",
// with " (avízo)" for a payment of an advice line.
QString TextHistorie(int kniha, int64_t vypis, int radek, Currency castka, bool avizo);

// Whether the statement's payments were written already (the command's check
// before its question).
bool UhradyZapsany(db::Transaction& tr, int kniha, int64_t vypis);

// The write in the caller's transactions: takes the statement's mark first
// (refusing with TextJizZapsano() through TOdmitnutiUkonu when it is set, so
// that a second workstation cannot pay twice either), then the payments.
SouhrnUhrad ZapisUhrady(TTransakceKnihy& t, int kniha, int64_t vypis, const ParametryUhrad& p);

// "Zápis úhrad" through the runner: one piece of work (both years when
// `dalsiRok`), the change-log error row of "TFormU15.btnZapisUhradClick"
// with the key account × 10000 + number and TextChyby() on a failure; a
// refusal carries TextJizZapsano(). The caller shows TextZapsano() on success
// and refreshes its list.
TVysledekUkonu ZapisUhradyZVypisu(TProvadecUkonu& provadec, int kniha, int64_t vypis, const ParametryUhrad& p,
                                  bool dalsiRok, SouhrnUhrad* souhrn = nullptr);

} // namespace uhrady

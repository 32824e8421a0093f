#pragma once
// Writing a received invoice from its edit buffers, without widgets: the
// number of a new invoice reserved in its series inside the write, the
// defaults and rates of the head, a supplier typed in by hand into the
// address book, the schedule (H047) and approvers (H046), the head (H021),
// the job-order cost rows (V022), the lines (H022) renumbered 1..n, the
// history row (H072) and the supplier's bank account (H032).
//
// Everything runs in the transactions the book's runner gives (this year's
// and, in an archive year with the next year open, the next year's, where
// every statement is repeated); nothing here commits. A write that must not
// go on throws TChybaKnihy with the user's message.
#include <QString>
#include <cstdint>
#include "accounting/fakturyp/sluzbafp.h"

class MemTable;
struct TTransakceKnihy;

namespace fp {

// What the window's entry says about the invoice being written.
struct StavZapisu {
    bool nova = true;         // a new invoice (else a correction of the loaded one)
    bool zapisPS = false;     // an opening balance: the number is typed, the invoice counts as posted
    bool zapisAdr = false;    // the supplier typed in by hand joins the address book
    bool zapisUcet = false;   // the bank account typed in by hand joins the supplier's accounts
    bool khRadek = false;     // "Zahrnout do B2"
    bool khPomer = false;     // "Použít poměr"
    QString soubor;           // the name of a document attached during entry
    QString historie;         // the history text of a new invoice written by an import, when not the entry's own
    bool hlavaZRadku = false; // the head's amounts were just made of its lines by the document model: no second check
};

// The firm's settings the write reads, as they stand when it starts.
struct ParametryZapisu {
    int kniha = 1;            // the series of a new invoice when the head names none
    bool zapisMnoz = false;   // lines keep their quantities (else "Kč", 1 and the base as price)
    QString stred;            // job-order costs: "1" by the head's amounts, "2" by line, else none
    int cu = 0;               // the logged-in user
    bool platceDPH = true;    // the firm is a VAT payer: its invoices carry VAT periods
};

struct VysledekZapisu {
    int64_t faktura = 0;
};

// Message of a number 0 for a new invoice.
inline const QString textCisloNula = QStringLiteral("Nelze zapsat fakturu s číslem faktury = 0 !\rOpravte zadání !");
// Message of a VAT payer's invoice with VAT but without the date of its taxable supply.
inline const QString textBezDataDPH =
    QStringLiteral("Nebylo zadáno datum uskutečnění zdanitelného plnění (DUZP) !\rFakturu s DPH nelze zapsat !");
// Message of a series that has no number left.
inline const QString textRadaVycerpana = QStringLiteral("Číselná řada faktur přijatých je vyčerpána !\rFaktura nebyla zapsána.");

// Writes the invoice of `u221` (one row) with the lines of `u222` and the
// schedule and approvers of `h047` and `h046` (either may be null). The head
// buffer is completed as written (number, defaults, rates, supplier number).
// A head whose amounts are not the sums of its lines is refused, and so is a
// VAT payer's invoice with VAT but without a VAT date. A payer's invoice with
// a VAT date never goes without its VAT and control-statement periods: an
// empty one takes the period of that date.
VysledekZapisu ZapisFakturu(TTransakceKnihy& t, MemTable& u221, MemTable& u222, MemTable* h047, MemTable* h046,
                            const TridySazeb& tridy, const StavZapisu& s, const ParametryZapisu& p);

// The history text of the write.
QString TextHistorie(const StavZapisu& s);

} // namespace fp

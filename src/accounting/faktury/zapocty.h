#pragma once
// Offsets of receivables against payables ("zápočty") without widgets: the
// open invoices of both books due by a date in one currency gathered per
// partner, the proposal that nets both sides of a partner to the smaller
// total, and the write that pays every invoice taking part with the amount it
// offsets (a payment row of source "ZA", the offset's number as its document),
// marks it (ZNAK 'ZAP'), gives it a history line and posts the offset into
// the journal (source "ZA", the same number): the payables debited, the
// receivables credited, each with its invoice as the pairing symbol.
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; }

namespace fv {

// One open invoice on either side of an offset. `zdroj` "FP" received, "FV"
// issued. Amounts of a credit note are shown negated (positive on its side).
struct RadekZapoctu {
    QString zdroj;
    int64_t faktura = 0;
    QString nazev, ico, dic, formaUhr, mena, znak, varsym;
    QDate datVyst, datSplat, datZapl, datPP;
    Currency faktCelk, kcCelc, kcZapl, cmZapl, kcPP;
    Currency kcNezapl;     // open amount
    Currency castkaZap;    // amount offset
    bool vyber = false;    // taking part
    // The invoice's amounts as the calculation read them (a credit note's
    // not negated): the write offsets only an invoice that still has them.
    struct Precteno {
        Currency kcCelkem;  // KCCELC + KRCM
        Currency kcZapl, cmZapl, kcPP;
    } precteno;
};

// One partner: the open payables and receivables taking part.
struct FirmaZapoctu {
    QString nazev, nazev1, nazev2, ulice, misto, psc, ico, dic;
    Currency zav, poh;
    bool vyrovnat = true;  // its amounts are not balanced yet
};

struct ZadaniZapoctu {
    QDate datSplat;        // "Do data splatnosti:"
    QString mena = QStringLiteral("CZK");   // "Započíst jen měnu:"
    bool parovatIco = false;               // "Párovat podle IČ"
};

struct VypocetZapoctu {
    QString menaZap;       // the chosen currency, upper case
    QString klicZap;       // "NAZEV" or "ICO": the pairing column
    std::vector<FirmaZapoctu> firmy;
    std::vector<RadekZapoctu> zavazky, pohledavky;

    // The pairing value of a row or a firm.
    QString klic(const RadekZapoctu& r) const { return klicZap == QLatin1String("ICO") ? r.ico : r.nazev; }
    QString klic(const FirmaZapoctu& f) const { return klicZap == QLatin1String("ICO") ? f.ico : f.nazev; }
    // The firms with both sides (ZAV > 0 and POH > 0), in name order.
    std::vector<int> firmyKZapoctu() const;
    // The rows of one side belonging to firm `i`, in list order.
    std::vector<RadekZapoctu*> radkyFirmy(std::vector<RadekZapoctu>& strana, int i);
};

// A currency code meaning Czech crowns ("CZK", "KC", "KČ").
bool JeMenaCZK(const QString& mena);

// The calculation: payables from the received invoices and the credit notes
// of the issued ones, receivables from the issued invoices and the credit
// notes of the received ones, each row taking its whole open amount, the
// firms with their sides summed. Reads without locking.
VypocetZapoctu SpocitejZapocet(db::Database& d, const ZadaniZapoctu& z);

// Distributes up to `limit` over the rows taken in, in their order: each
// offsets its whole open amount while the limit allows, the rest of the
// limit, or nothing (then it is taken out).
void RozdelCastku(const std::vector<RadekZapoctu*>& radky, Currency limit);

// Balances a firm when forced or while it is not balanced: the larger side is
// distributed up to the smaller side's total.
void VyrovnejZapocet(FirmaZapoctu& firma, const std::vector<RadekZapoctu*>& zavazky,
                     const std::vector<RadekZapoctu*>& pohledavky, bool vynutit);

// Kind 0 takes the row out, 1 takes it in with its whole open amount, 2 toggles.
void OznacRadekZapoctu(RadekZapoctu& r, int druh);

// An amount the user typed for a row, rounded once to hellers (halves away
// from zero); 0 for a text that is no number.
Currency CastkaZapoctu(const QString& text);

// The history line of an offset of `castka` in `mena` on `datZap`.
QString TextZapoctu(Currency castka, const QString& mena, const QDate& datZap);

struct ZadaniZapisuZapoctu {
    int druh = 1;          // 1 "Zápis do faktur", 2 before printing the offset document
    QString menaZap;
    QString klicZap = QStringLiteral("NAZEV");   // the pairing column: one partner by it
    QDate datZap;
    int cu = 0;
    bool dalsiRok = false; // an archive year: the next year's database as well
    std::vector<RadekZapoctu> radky;   // the current firm's rows of both sides
};

// What the offset document of the current firm prints: the firm, its rows
// of both sides as the page holds them, the currency and the offset date.
// `vypocteno` false when nothing was computed or no firm is current.
struct DokladZapoctu {
    bool vypocteno = false;
    FirmaZapoctu firma;
    std::vector<RadekZapoctu> zavazky, pohledavky;
    QString menaZap;
    QDate datZap;
    // The last write asked for was refused or failed: the rows may no
    // longer be the invoices as they are, and no proposal prints from them.
    bool zapisNeproveden = false;
};

// The question before the write of kind `druh`; Enter answers it Yes.
QString OtazkaZapoctu(int druh);

// The source code of an offset's payment rows (H071/H073.ZDROJ); their
// document is the offset's number, one per write, counted on from the last.
inline QString ZdrojZapoctu() { return QStringLiteral("ZA"); }

// Why the rows cannot be written as one offset, or nothing: no amount to
// offset, rows of more than one partner (by the pairing column), an amount
// below zero or above the invoice's open amount, or sides that do not offset
// the same total.
QString ChybaZapoctu(const ZadaniZapisuZapoctu& z);

// Writes the offset: refuses without the right of corrections (F9) on both
// invoice tables and with the message of ChybaZapoctu, asks its question,
// then for every row with an amount writes its payment (H071 received, H073
// issued: the amount on the offset date, towards the invoice's open amount,
// so a credit note's is negative; the database's triggers carry it into the
// invoice's paid amounts), the mark and the history line, through the
// piece-of-work runner in one transaction (both years in an archive year,
// the payment only where the next year holds the invoice), and posts the
// offset through the journal's writer: one row per payable and receivable
// paired, an exchange difference of a foreign offset on its own row. Each invoice is
// locked and must still hold the amounts the calculation read: one paid,
// corrected or deleted meanwhile (another workstation, or this offset
// written already) refuses the whole offset with a message naming it, and
// nothing is written. A "No" gives Odmitnuto without a message.
TVysledekUkonu ZapisZapocet(db::Database& d, const ZadaniZapisuZapoctu& z, TDotazyUkonu& dotazy);

// The marks (ZNAK) the invoices of `radky` hold now, read back after the
// write so that the page and the offset document show what was written.
void NactiZnaky(db::Database& d, std::vector<RadekZapoctu*>& radky);

// The e-mail address of the firm `nazev` in the address book, or empty when
// it has none or cannot be read (the offset proposal is then mailed to an
// address the user types).
QString AdresaEmailPartnera(db::Database& data, const QString& nazev);

} // namespace fv

#pragma once
// A document of the cash journal of a single-entry firm: its head (type,
// account or book, number, date, period, control balance, opening balance)
// and its lines (receipt or expense, posting kind, the invoice it pays, the
// amounts), and the rules every such document obeys wherever it is made: the
// balances of the head, a line's amounts from its currency, the exchange
// difference of a foreign-currency payment, the texts a bank document leaves
// on the invoices it pays. The cash journal window edits it; its service
// loads, checks and writes it.
#include <QChar>
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace penez {

// Document types: a bank statement, another accounting document, a cash receipt, a cash expense.
inline constexpr QChar TypBanka = u'B';
inline constexpr QChar TypOstatni = u'O';
inline constexpr QChar TypPrijem = u'P';
inline constexpr QChar TypVydej = u'V';

inline constexpr QChar ZnakPrijem = u'P';
inline constexpr QChar ZnakVydej = u'V';

struct Radek {
    QChar znak = ZnakPrijem;
    QString dp;                       // posting kind (UC11)
    QString poznamka;                 // up to 50 characters on screen, 40 stored
    QString kniha;                    // "FP" a received invoice, "FV" an issued one
    std::optional<int64_t> varSym;
    std::optional<int64_t> faktura;
    QString stred, anal, vykon;
    int64_t zakazka = 0;
    Currency castka, dph;
    QString mena = QStringLiteral("CZK");
    Currency kurz = Currency::fromInt(1), koefKurzu = Currency::fromInt(1);
    Currency cm;
    QDate datum;
    QChar zap = u'N';
    QString guid;
    // Only on the screen: the open amount of the invoice before this line paid
    // it, the exchange difference, the amount once computed from the currency.
    Currency kcNezapl, kRozdil;
    bool prepocet = false;
    bool rozuctDp = false;
    bool novyRadek = false;
    bool platiFakturu() const { return faktura.value_or(0) > 0; }
};

struct Hlava {
    QChar typ = TypBanka;
    int kod = 0;
    QString nazevUctu;
    int64_t vypis = 0;        // the document's number; H042.DOKLAD
    int obdobi = 0;           // yyyymm
    QDate datum;
    QString mena = QStringLiteral("CZK");
    Currency kurz = Currency::fromInt(1);
    Currency kontrStav, kontrStavCM;   // the control final balance typed by the user
    Currency ps, psCM;                 // the opening balance before this document
    // Link key of a bank document to its statement: account × 10000 + number.
    int64_t klicVypisu() const { return typ == TypBanka ? int64_t(kod) * 10000 + vypis : vypis; }
    bool ciziMena() const { return mena != QLatin1String("CZK"); }
};

struct Soucty {
    Currency cr, db, ks, rozdil;
    Currency crCM, dbCM, ksCM, rozdilCM;
};

struct Doklad {
    Hlava hlava;
    std::vector<Radek> radky;
};

// The head's balances over the lines: receipts, expenses, the final balance
// and what is left against the control balance, in CZK and in the currency.
Soucty SpoctiSoucty(const Hlava& h, const std::vector<Radek>& radky);

// The currency code as the journal keeps it: trimmed, upper case, "CZK" for none.
QString KodMeny(const QString& mena);

// A line's CZK amount from its currency amount and rate, to hundredths.
Currency CastkaZMeny(Currency cm, Currency kurz);
// Leaving the currency amount or the rate of a foreign-currency line: the
// exchange difference against the invoice's open amount, and the CZK amount
// computed once (again only when `vynutit`, the Shift key).
void PrepoctiZMeny(Radek& r, bool vynutit);
// The exchange difference a line's payment leaves: the CZK amount against
// the invoice's open amount when they differ, else the difference kept.
Currency KurzovyRozdil(const Radek& r);
// The line booking that difference after `r`; nothing when it is zero.
std::optional<Radek> RadekKurzovehoRozdilu(const Radek& r);

// The amount typed into a line: nothing when it is no amount the journal
// takes (letters, more than hundredths, beyond the column).
std::optional<Currency> CastkaZTextu(const QString& text);

// The texts a bank document leaves with the invoices its lines pay.
QString TextZapisuUhrady(bool oprava, int64_t vypis, int radek, Currency castka);
QString TextVymazuUhrady(int64_t vypis, int radek, Currency castka);

// The line's text as written (its first 40 characters).
QString PoznamkaKZapisu(const QString& poznamka);

} // namespace penez

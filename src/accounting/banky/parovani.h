#pragma once
// Pairing a bank statement line with the invoice it pays, by the line's
// variable symbol: received invoices (H021) for money paid, issued invoices
// (H023) for money received, with a code that says what was found and
// whether the open amount equals the payment.
//
// Every line is paired from its own values only: nothing found for one line
// is carried over to the next.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include "platform/currency.h"

namespace db { class Query; class Transaction; }

namespace bv {

// Pairing codes (H044.TYP).
inline constexpr const char* TypNesparovano = "0";
inline constexpr const char* TypPrijataShodna = "1";
inline constexpr const char* TypVydanaShodna = "2";
inline constexpr const char* TypPrijataJina = "3";
inline constexpr const char* TypVydanaJina = "4";

// How much of an invoice (a row of H021 or H023) is open in CZK, as SQL over
// the row: its total with the rounding less what was paid. Pairing and the
// payment writer count an invoice open by this one rule.
inline QString SqlNezaplacenoKc()
{
    return QStringLiteral("(coalesce(KCCELC, 0) + coalesce(KRCM, 0) - coalesce(KCZAPL, 0))");
}

// What pairing reads of a line and what it sets.
struct ParovanyRadek {
    Currency obrat;                  // in CZK: + received, − paid
    Currency obratCM;                // in the account's currency, 0 for a home-currency line
    int64_t varsym = 0;
    // set by pairing
    QString typ;
    std::optional<int64_t> faktura;
    QString nazevPuctu;              // replaced by the supplier's name when a received invoice is found
};

// The three invoice lookups prepared once in a file's transaction.
class TParovani {
public:
    // `baFVParUhr` 9: issued invoices are looked up by number before the
    // variable symbol.
    TParovani(db::Transaction& tr, int baFVParUhr);
    ~TParovani();
    TParovani(const TParovani&) = delete;
    TParovani& operator=(const TParovani&) = delete;

    void ParujRadekVypisu(ParovanyRadek& r);

private:
    bool hledejPrijate(ParovanyRadek& r, Currency castka, bool menou);
    bool hledejVydane(db::Query& q, ParovanyRadek& r, Currency castka, bool menou, bool uhrazene);
    std::unique_ptr<db::Query> prijate_, vydaneCislem_, vydaneVS_;
    int baFVParUhr_ = 0;
};

} // namespace bv

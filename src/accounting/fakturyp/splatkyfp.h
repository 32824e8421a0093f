#pragma once
// The due dates of a received invoice other than its one due date (buffer
// H047): alternative due dates with their amounts, or an instalment schedule
// whose rows split the loan repayment into principal and interest beside the
// insurance. Without widgets: the window edits, these rules fill and split.
#include <QDate>
#include <QString>
#include <optional>
#include "platform/currency.h"

class MemTable;

namespace fp {

// What "Vytvořit splátky" makes a schedule of.
struct ZadaniSplatek {
    Currency castka;      // one instalment
    QString mena;
    QDate prvni;          // the first due date
    int pocet = 0;        // at most MaxSplatek rows; none for 0 or less
    QString text;
    Currency pojistne;    // the insurance within each instalment
};
inline constexpr int MaxSplatek = 120;

// The count typed into "Počet splátek": a whole number (negative counts give
// no rows); nothing for text that is no number.
std::optional<int> PocetSplatek(const QString& text);

// Replaces the rows of `h047` (with SPLATKAUVERU) by the schedule: equal
// instalments a calendar month apart, a day the month lacks becoming its
// last day. The number of rows made.
int VytvorSplatky(MemTable& h047, const ZadaniSplatek& z);

// The defaults of a row added by hand: its type (1 alternative due date, 2
// instalment), the invoice's currency, and for an instalment the inputs'.
void VychoziSplatky(MemTable& h047, int typ, const QString& menaFaktury, const ZadaniSplatek& z);

// The repayment kept while principal or interest is edited in the current
// row: the other one is what remains of it.
enum class UpravenoPole { Jina, Jistina, Uroky };
void RozdelSplatku(MemTable& h047, UpravenoPole pole);

// The sums of the rows for the status bar.
struct SouctySplatek {
    Currency castka, jistina, uroky, pojistne;
};
SouctySplatek SectiSplatky(const MemTable& h047);

// The early-payment row of an invoice from a stock receipt: type 1 at
// `datum`, the invoice total less `procento` per cent (to hellers, halves
// away from zero), "Sleva za včasnou úhradu".
void PridejSlevuZaUhradu(MemTable& h047, const QDate& datum, Currency faktCelk, Currency procento, const QString& mena);

} // namespace fp

#pragma once
// A payment order as a document: its head (the firm's account, number, dates,
// currency, total) and its lines (what is paid to whom), and the rules every
// order obeys wherever it is made: the amount still due on an invoice, the
// line a bank can take, the total, the lines summed by recipient, the texts
// an order leaves on the invoices it pays, and the checks of what a user types
// into an order. The payment-order book edits it; payroll hands its payment
// lines to the book through the hand-over below.
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace prikaz {

// What a line pays: a received invoice, a refund on an issued invoice, a
// standing payment, a payroll item. A line typed by hand is "Z" without an invoice.
inline constexpr QChar KnihaPrijate = u'Z';
inline constexpr QChar KnihaVydane = u'P';
inline constexpr QChar KnihaStala = u'S';
inline constexpr QChar KnihaMzdy = u'M';

// One line of an order (H056), also one line summed by recipient (H058).
struct Radek {
    int64_t faktura = 0;   // the invoice paid (by kniha); 0 none
    QChar kniha = KnihaPrijate;
    QString text;
    QString cisloUctu, smer, iban, bic;
    QString varSym, kSym, specSym;
    std::optional<Currency> castka;   // nothing until an amount is given
    int typ = 0;                      // 1 an alternative due date, 2 an instalment of the invoice's schedule
    QDate datSplat;                   // the schedule row paid (typ 1, 2), else the invoice's due date
    QString priNazev, kodZeme, banNazev, banUlice, banMisto, platTitul, zuctPopl;
    std::array<QString, 4> ucelPlat;
};

struct Hlava {
    int kod = 0;          // the firm's bank account (HC03)
    int64_t cislo = 0;    // the number within that account
    QDate datVyst, datSplat;
    QString mena;
    Currency celkem;
    QString bp = QStringLiteral("N");
    bool zahranicni = false;
};

struct Prikaz {
    Hlava hlava;
    std::vector<Radek> radky;
    std::vector<Radek> upravene;   // summed by recipient; empty when not summed
};

// The widths the columns of a line hold; longer texts are cut to them.
inline constexpr int DelkaTextu = 40;

// The order key as every message and history text names it: "1/7".
QString KlicText(int kod, int64_t cislo);

// A line the bank can take: it has an amount, and an account number or an IBAN.
bool RadekPlatny(const Radek& r);
// A line nothing was typed into: no amount, no invoice, no account, no text.
bool RadekPrazdny(const Radek& r);
// The exact sum of the lines' amounts.
Currency Celkem(const std::vector<Radek>& radky);
// The invoices the order's lines pay, by number (never by a part of a number:
// invoice 12 is not in an order holding 2012).
QSet<int64_t> FakturyVPrikazu(const std::vector<Radek>& radky);

// An invoice's amounts that decide what is still to be paid.
struct StavFaktury {
    Currency celkemKc;    // the total in CZK including the rate difference (KCCELC + KRCM)
    Currency celkemCm;    // the total in its currency (FAKTCELK)
    Currency zaplacenoKc, zaplacenoCm;   // KCZAPL, CMZAPL
    Currency vPrikazech;  // already put into payment orders (KCPP, in the orders' currency)
};
// What is still to be put into an order in CZK (`korunovy`) or in the
// invoice's currency: the total less the larger of what was paid and what is
// in orders already (counting both would pay twice what one of them covers);
// never below 0.
Currency ZbyvaUhradit(const StavFaktury& f, bool korunovy);
// What a refund on an issued invoice pays back: what was paid beyond the total.
Currency Preplatek(const StavFaktury& f, bool korunovy);

// The lines summed by recipient: one row per name and account (letter case
// ignored), in the order of their first line, the amounts added exactly and
// every line's variable symbol listed with "," in the first purpose line that
// has room (the fourth only while below 41 characters); a symbol without room
// is left out, its amount is still summed.
std::vector<Radek> SectiPlatby(const std::vector<Radek>& radky);

// The history texts an order leaves on a received invoice (H072) and an
// issued one (H074); `oprava` a correction, otherwise a new order.
QString TextZapisuPrijate(bool oprava, const QString& klic, Currency castka, const QDate& splatnost, int typ,
                          const QDate& datSplatRadku);
QString TextZapisuVydane(bool oprava, const QString& klic, Currency castka, const QDate& splatnost);
QString TextVyrazeni(const QString& klic);
QString TextStorna(const QString& klic, Currency castka, const QDate& splatnost);

// The checks of what a user types into an order; each gives the message, or
// nothing when the text can be taken.
// An amount: a number with at most two decimals below 10^12 (the bank files' width).
std::optional<QString> ChybaCastky(const QString& text);
std::optional<Currency> CastkaZTextu(const QString& text);
// A variable or specific symbol: at most 10 digits.
std::optional<QString> ChybaSymbolu(const QString& text, const QString& nazev);
// A date "d.M.yyyy" (a part typed completed from today) that exists.
std::optional<QDate> DatumZTextu(const QString& text);
// The whole order before its write: the head's account, dates and lines and
// every line's amount and symbols; the first fault's message.
std::optional<QString> ChybaPrikazu(const Prikaz& p);

// A number list handed in as text ("12,2012"): every item a whole number,
// nothing else; nothing for a list with anything else in it.
std::optional<QList<int64_t>> SeznamCisel(const QString& text);

// ---------------------------------------------------------------- the hand-over
// The payment-order book, where it is: opens itself (or comes to the front)
// and starts an order of payroll lines on account `kodUctu` (0: its default),
// false when it could not be opened. The accounting module registers it.
void RegistrujKnihuPrikazu(std::function<bool(int kodUctu)> prikazZMezd);
bool PrikazZMezd(int kodUctu);
// The payroll payment window, where it is: shown modally, it gives the lines
// the user chose to hand over and whether they are foreign payments; nothing
// when the user closed it without handing over. The payroll module registers it.
struct RadkyZMezd {
    std::vector<Radek> radky;
    bool zahranicni = false;
};
void RegistrujRadkyZMezd(std::function<std::optional<RadkyZMezd>()> okno);
std::optional<RadkyZMezd> VyberRadkyZMezd();

} // namespace prikaz

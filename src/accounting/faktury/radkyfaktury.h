#pragma once
// The issued invoice in its edit buffers, without widgets: the head buffer
// U223 (the columns of H023 and the derived totals), the line buffer U224,
// and what happens to the head when its lines change (defaults of a new
// line, completing a line, the VAT bands and totals recomputed from all
// lines, the VAT split of a price that includes VAT, the rounding line).
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include "platform/currency.h"
#include "documents/doklad.h"

class MemTable;

namespace fv {

// Defines (and leaves closed) the head buffer: H023's columns plus the
// derived totals and look-up names the editor shows.
bool DefinujU223(MemTable& u223);
// Defines (and leaves closed) the line buffer with the editor's line fields.
void DefinujU224(MemTable& u224);

// What the line computation reads of the firm's settings. The window fills it
// from the accounting, stock and login parameters; tests vary it freely.
struct ParametryRadku {
    bool platceDPH = true;        // the firm is a VAT payer
    bool zapisCelk = false;       // line bases are typed, not computed from quantity and price
    int zaokrouhleni = 0;         // rounding mode of a CZK total (0 whole, 1/5 tenths, 9 up, else hundredths)
    int zaokrouhleniCM = 2;       // rounding mode of a foreign-currency total
    int desetinnychMnoz = 2;      // decimals of quantities
    int desetinnychCena = 2;      // decimals of unit prices
    Currency dph1, dph2, dph3;    // the firm's reduced, basic and second reduced rates
    // Codes the rounding line is posted with.
    QString stredZaok, analZaok, vykonZaok, ucetZaok = QStringLiteral("648000");
    int64_t zakZaok = 0;
};

// The texts of the document model's refusals: a line whose quantity times
// price is too large, lines whose sum is too large, the VAT split of a line
// without quantity.
inline const QString& textVelkyZaklad = doklad::textVelkyZaklad;
inline const QString& textVelkySoucet = doklad::textVelkySoucet;
inline const QString& textNuloveMnozstvi = doklad::textNuloveMnozstvi;

// ---- one line (U224 in Edit or Insert)
// Defaults of a new line; `rad2` is the last line number handed out and grows by one.
void NovyRadek(MemTable& u224, int& rad2, const ParametryRadku& p);

enum class Dokonceni {
    Hotovo,      // the line is complete and may be stored
    Zahodit,     // no text: the line is to be dropped without a word
    Odmitnout,   // the line cannot be stored as it is (the message says why)
};
// Completes the line before it is stored: the first price, the default
// account, the base from quantity and price, the rate (by `sazbaRadku`,
// which fills SAZBADPH from the line's VAT type) and the line VAT unless the
// user typed one. Nothing changes when the line is to be dropped or refused.
Dokonceni DoplnRadek(MemTable& u224, const ParametryRadku& p, const std::function<void(MemTable&)>& sazbaRadku,
                     QString& zprava);

// "Přepočet DPH": quantity × price of the line in edit taken as an amount
// including VAT and split into the base and the VAT at the line's rate.
// False (nothing changed, `zprava` says why) for a line without quantity.
bool RozdelDPHRadku(MemTable& u224, QString& zprava);

// ---- the head from all lines
// The VAT bands, bases, regime code, total and CZK total of the head from
// every line of `u224`, then the derived totals. `fakturaceDL` tells whether
// invoiced delivery notes are among the lines. False when the sums do not fit
// an amount: the head stays as it was and `zprava` says why.
bool PrepoctiPasma(MemTable& u223, const MemTable& u224, const ParametryRadku& p, bool& fakturaceDL,
                   QString& zprava);
// The derived totals of the head (band totals, VAT, bases, total, rounding).
void SectiHlavicku(MemTable& u223);
// The CZK total from the invoice total and the exchange rate (a rate or unit
// count of 0 counts as 1), to hellers; nothing when it is too large for an amount.
std::optional<Currency> CelkemKc(Currency faktCelk, Currency kurz, Currency koefKurzu);

// ---- the rounding line
// Fills the appended line (U224 in Insert) as the rounding line of amount `a`
// including VAT, in the band of the head's basic, reduced or second reduced VAT.
void VyplnZaokrouhleni(MemTable& u224, const MemTable& u223, Currency a, const ParametryRadku& p);
// What rounding is left in KCZAOK after the rounding line goes into the first
// band with VAT (else outside VAT); the derived totals follow.
void RozpustZbytekZaokrouhleni(MemTable& u223);

// ---- the line buffer's events, bound to the service
// The handlers of U224 that the invoice window binds: what it supplies (the
// rate of a line, whether the invoice is being entered, the display refresh,
// messages) it hands in as callbacks, so the handlers run without widgets.
class RadkyFaktury {
public:
    RadkyFaktury(MemTable& u223, MemTable& u224, MemTable* u224F4, int& rad2, bool& fakturaceDL);

    ParametryRadku param;
    std::function<void(MemTable&)> sazbaRadku;       // fills SAZBADPH of the line in edit
    std::function<bool()> porizeni;                  // an invoice is being entered or corrected
    std::function<void()> poPrepoctu;                // the head changed: show it
    std::function<void(const QString&)> hlaseni;     // shows a message to the user

    // Binds U224's insert, post, delete, edit and scroll events to the handlers below.
    void Navaz();
    void PoVlozeni();          // defaults of a new line
    // Completes the line, drops or refuses it (aborts the post); entry or correction only.
    void PredZapisem();
    // The band recomputation of the head over all lines (entry or correction
    // only, not while U224's controls are disabled). False when it did not run
    // or the sums did not fit.
    bool Prepocti();
    void PredUpravou();        // the line being left into U224F4
    void PoPosunu();           // while browsing, the current line into U224F4
    // "Přepočet DPH (F5)" on the current line (a new one when there are none).
    bool PrepoctiDPH();
    // Appends the rounding line of amount `a` and settles what rounding remains.
    void PridejZaokrouhleni(Currency a);

private:
    MemTable& u223_;
    MemTable& u224_;
    MemTable* u224F4_;
    int& rad2_;
    bool& fakturaceDL_;
    bool vPrepoctu_ = false;
    void ukaz(const QString& text);
};

} // namespace fv

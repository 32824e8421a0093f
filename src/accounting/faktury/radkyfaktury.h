#pragma once
// The issued invoice in its edit buffers, without widgets: the head buffer
// U223 (the columns of H023 and the derived totals) and the line buffer U224
// as the grid's display and edit buffers of one document model. The line
// buffer's events hand each posted or deleted line to the model; the model
// completes it, recomputes the bands and totals and signals, and the head's
// band and total columns are refreshed from it.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include "platform/currency.h"
#include "documents/bufferdokladu.h"
#include "documents/doklad.h"
#include <memory>

class MemTable;

namespace fv {

// Defines (and leaves closed) the head buffer: H023's columns plus the
// derived totals and look-up names the editor shows.
bool DefinujU223(MemTable& u223);
// Defines (and leaves closed) the line buffer with the editor's line fields.
void DefinujU224(MemTable& u224);

// What the line computation reads of the firm's settings: the document
// model's settings. The window fills them from the accounting, stock and login
// parameters; tests vary them freely.
using ParametryRadku = doklad::NastaveniDokladu;

// The texts of the document model's refusals: a line whose quantity times
// price is too large, lines whose sum is too large, the VAT split of a line
// without quantity.
inline const QString& textVelkyZaklad = doklad::textVelkyZaklad;
inline const QString& textVelkySoucet = doklad::textVelkySoucet;
inline const QString& textNuloveMnozstvi = doklad::textNuloveMnozstvi;
// Said when a line the user typed into is dropped for want of a description.
inline const QString textRadekBezPopisu = QStringLiteral("Řádek bez popisu nebyl zapsán !");

// ---- one line (U224 in Edit or Insert)
// Defaults of a new line; `rad2` is the last line number handed out and grows by one.
void NovyRadek(MemTable& u224, int& rad2, const ParametryRadku& p);

// ---- the line buffer's events, bound to the document model
// The handlers of U224 that the invoice window binds: what it supplies (the
// rate of a line, whether the invoice is being entered, the display refresh,
// messages) it hands in as callbacks, so the handlers run without widgets.
class RadkyFaktury {
public:
    RadkyFaktury(MemTable& u223, MemTable& u224, MemTable* u224F4, int& rad2, bool& fakturaceDL);
    ~RadkyFaktury();
    RadkyFaktury(const RadkyFaktury&) = delete;
    RadkyFaktury& operator=(const RadkyFaktury&) = delete;

    ParametryRadku param;
    std::function<void(MemTable&)> sazbaRadku;       // fills SAZBADPH of the line in edit
    std::function<bool()> porizeni;                  // an invoice is being entered or corrected
    std::function<void()> poPrepoctu;                // the head changed: show it
    std::function<void(const QString&)> hlaseni;     // shows a message to the user

    // The invoice being entered or corrected. Its signal refreshes the head
    // buffer's band and total columns, then `poPrepoctu`.
    doklad::TDoklad& model() { return *model_; }

    // Binds U224's insert, post, delete, edit and scroll events to the handlers below.
    void Navaz();
    void PoVlozeni();          // defaults of a new line
    // The line goes to the model, which completes it (or refuses it: the post
    // is aborted with the message) and recomputes the head; entry or
    // correction only. While U224's controls are disabled the line is only
    // completed: whoever disabled them brings the model up to date after.
    void PredZapisem();
    // After a post: the model brought up to date with the buffers when lines
    // changed beside it (loaded, copied, repriced with the events off); the
    // bands are recomputed then, once. Entry or correction only, not while
    // U224's controls are disabled. False when it did not run or the sums did
    // not fit.
    bool Prepocti();
    // After a delete: the deleted line leaves the model.
    void PoSmazani();
    // The line being typed counted in the head's totals as it stands now (a
    // cell of its amounts was left), before it is posted; a line without text
    // is not counted, it would be dropped.
    void UkazRozepsany();
    // After a line's edit was cancelled (or dropped): the totals without what
    // UkazRozepsany counted of it.
    void PoZruseni();
    void PredUpravou();        // the line being left into U224F4
    void PoPosunu();           // while browsing, the current line into U224F4
    // "Přepočet DPH (F5)" on the current line (a new one when there are none).
    bool PrepoctiDPH();
    // Appends the rounding line of amount `a` and settles what rounding remains.
    void PridejZaokrouhleni(Currency a);
    // The model loaded from the buffers as they stand (the stored bands, the
    // totals derived from them): an invoice shown, an entry started, a failed
    // write put back.
    void NactiZBufferu();
    // Band values typed into the head: the model takes them and derives the totals.
    void PasmaZHlavy();
    // Before a write: the head's own values taken over, the lines checked
    // column by column against the buffer and read again only when they differ.
    void SrovnejProZapis();

private:
    MemTable& u223_;
    MemTable& u224_;
    MemTable* u224F4_;
    int& rad2_;
    bool& fakturaceDL_;
    bool vPrepoctu_ = false;
    bool zModelu_ = false;     // the model's line is being written into the buffer
    bool mimoModel_ = false;   // a line went into the buffer beside the model: read them again
    bool rozepsany_ = false;   // the head shows totals with the line being typed, not yet posted
    std::unique_ptr<doklad::TDoklad> model_;
    // The columns of the head and of the lines, found again when the
    // buffer's fields change; while a post runs (which reads the head and the
    // lines and writes both several times) they are checked once.
    mutable std::optional<doklad::SloupceHlavy> sloupceHlavy_;
    mutable std::optional<doklad::SloupceRadku> sloupceRadku_;
    mutable bool overenaHlava_ = false, overeneRadky_ = false;
    int vPostu_ = 0;
    class Post;
    const doklad::SloupceHlavy& sloupceHlavy() const;
    const doklad::SloupceRadku& sloupceRadku() const;
    void ukaz(const QString& text);
    void ukazHlavu();
    void zapisHlavu(const doklad::HlavaDokladu& h);
    void nastaveni();
    int indexRadku(int radek) const;
    bool shodne(bool uplne) const;
    void radekZModelu(int i);
};

} // namespace fv

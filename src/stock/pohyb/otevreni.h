#pragma once
#include <QStringList>
#include <cstdint>
// The openers of the stock-movement window. Each of its three classes has at
// most one window open (the registry of open windows, seznamoken.h):
//   - the main menu's "Pohyb zásob" (mnuPohybZas) opens TFormS21 in mode 1, or
//     brings the open one to the front;
//   - "Pokladní prodej" (mnuPoklProd) the same with TFormS22, the cash sale;
//   - the existing-document modes (2 correction, 10 corrective tax document)
//     open TFormS24, which refuses while another of its modes is in progress;
//     the copies (21, 22) go into TFormS21.
// A window opened for a new document that got no number of the "SD" series
// is released instead of being listed.
#include <QString>
#include <cstdint>
#include <vector>
#include "platform/currency.h"

class TFormS21;
class TFormS22;
class TDotazyUkonu;

namespace stock::pohyb {

// The main menu's "Pohyb zásob"; nullptr when the window could not start.
TFormS21* OtevriPohybZasob();
// The main menu's "Pokladní prodej"; nullptr when the window could not start.
TFormS22* OtevriPokladniProdej();
// The window-list name of the cash sale: "V Ý D E J N A" for the issue desk
// (the user's cash-sale movement type "63"), else "Pokladní prodej".
QString NazevPokladnihoProdeje();

// A mode on a written document `oprDoklad`: 2 correction and 10 corrective tax
// document in TFormS24; 21 and 22 copies (same / opposite sign) in TFormS21.
// While TFormS24 works in a mode the user is told which one must be finished
// first and nothing opens; an open TFormS21 is told "Pohyb zásob je již
// spuštěn !" and starts the copy in place. Returns the window, or nullptr.
TFormS21* OtevriDoklad(int druhZap, int64_t oprDoklad);

// The invoicing of received orders (mode 4) in TFormS24: the order `evidC`
// (and reservation `idRez`), or the orders of `seznObj`, fill a new document.
// While TFormS24 works in another mode the user is told and nothing opens.
TFormS21* OtevriFakturaciObjednavky(int64_t evidC, int64_t idRez, const QStringList& seznObj);

// The received-order book's invoicing: with no correction window open, as
// OtevriFakturaciObjednavky. An open correction of a sale is offered the
// order (asked through `dotazy`, the caller's answerer): on Yes it takes
// today's date, loses its lines and is filled from the order. Any other open
// mode is told through `dotazy` and nothing opens. Returns the window, or nullptr.
TFormS21* FakturujObjednavkuZKnihy(int64_t evidC, const QStringList& seznObj, TDotazyUkonu& dotazy);

// The invoicing of job `zakazka` of kind `typZak` (mode 11) in TFormS24,
// listed as "Fakturace zakázky": with no correction window open one starts
// filled from the job, laid out as the cash sale when `pokladni`; an open one
// is told through `dotazy` what it must finish first and nothing opens.
// Returns the window, or nullptr.
TFormS21* OtevriFakturaciZakazky(int64_t zakazka, int typZak, bool pokladni, TDotazyUkonu& dotazy);

// The job book's invoicing through a stock document: with no correction
// window open, as OtevriFakturaciZakazky. An open correction of a sale is
// offered the job (asked through `dotazy`): on Yes it takes the job, today's
// date and the job's lines in place of its own, and its write settles the
// job. Any other open mode is told what to finish. Returns the window, or nullptr.
TFormS21* FakturujZakazkuZKnihy(int64_t zakazka, int typZak, bool pokladni, TDotazyUkonu& dotazy);

// The complaints book's note of a pre-sale complaint's goods in TFormS24,
// listed as "Převodka reklamace": the transfer (mode 7) from the first
// line's warehouse into the complaints warehouse `skladRekl`, the return
// (mode 8) the other way, or the correction (mode 2) of its note
// `oprDoklad`; filled with the claimed goods, written by the user. Its write
// stores the note's number into the complaint. While the window works in a
// mode that must be finished, `dotazy` is told which, and nothing opens.
struct PolozkaPrevodky {
    int sklad = 0;
    QString cislo;
    Currency mnoz;
};
struct ZadaniPrevodkyReklamace {
    int64_t reklamace = 0;
    bool navratka = false;
    int64_t oprDoklad = 0;
    int skladRekl = 0;
    std::vector<PolozkaPrevodky> radky;
};
TFormS21* OtevriPrevodkuReklamace(const ZadaniPrevodkyReklamace& z, TDotazyUkonu& dotazy);

// Registers the menu commands and fills the stock services' slot of the open
// correction window. Called by the stock module's registration.
void RegistrujOknaPohybu();

} // namespace stock::pohyb

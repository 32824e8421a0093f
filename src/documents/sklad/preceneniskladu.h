#pragma once
// The prices of a stock document's lines changed all at once, as the
// repricing dialog asks: by a coefficient, a percentage, an amount spread
// over the lines by their value, a rate, a discount, without VAT, at another
// VAT rate or regime, back to the prices first taken, a markup over purchase
// prices, an amount on one line; or the goods a total-discount line is a
// percentage of. No widgets, no database: the lines come in, the new prices
// go out, the caller stores them.
#include <functional>
#include <optional>
#include <vector>
#include <QString>
#include "platform/currency.h"

namespace doklad {

// The dialog's choices, as its buttons close it.
namespace volbaceny {
inline constexpr int Koeficient = 21, Procenta = 22, Castka = 23, Kurz = 24, CiziMena = 25, Sleva = 26,
                     BezDPH = 27, Snizena = 28, Paragraf92a = 29, DodaniEU = 31, Vyvoz = 32, SluzbyEU = 33,
                     OstatniOsvob = 34, MimoDPH = 35, OSS = 36, ZrusOsvob = 39, PuvodniCeny = 41,
                     CelkovaSleva = 51, Zaokrouhlit = 52, PrirazkaPrumer = 56, PrirazkaPosledni = 57,
                     DruhaSnizena = 68, JednaPolozka = 93, Prevracene = 94;
}

struct RadekPreceneni {
    Currency mnoz;
    Currency cena;            // the price repriced: the sale price, or the purchase price of a receipt
    bool procenta = false;    // the unit "%": the line is worth a hundredth
    QString typ1;             // "3" a service, whose price an amount leaves alone
    QString druh;             // item kind: goods below "3"
    bool vybrany = true;      // marked, or every line when not only the marked ones
    QString typD;             // VAT class: "1" reduced, "2" standard, "8" second reduced
    Currency sazba;           // the line's VAT rate in per cent
    Currency prumCena;        // average purchase price (markup 56)
    Currency nakupniCena;     // last purchase price (markup 57)
    Currency puvodniCena;     // the price the line was taken in at (41)
};

struct VolbaPreceneni {
    int vysledek = 0;
    Currency v;               // the number typed for the choice
    bool cenySDPH = false;    // the document's prices include VAT
    bool nakupni = false;     // a receipt or production: purchase prices, a rate multiplies
    bool prevracene = false;  // the rate is taken the other way round (1/x)
    int jednaPolozka = -1;    // the current line, for an amount on one line
    Currency dph1, dph2, dph3;   // the document's reduced, standard and second reduced rates
    QString typDPHDokladu;    // the document's VAT regime after a regime choice
    bool doRezimu = false;    // a rate conversion that came with a regime choice retypes the lines too
    // How a new price is stored (the document's decimals); none keeps it exact.
    std::function<Currency(Currency)> zaokrouhli;
};

struct ZmenaRadku {
    std::optional<Currency> cena;   // the new unrounded price, none when the line keeps its own
    std::optional<QString> typD, typDPH;
    std::optional<Currency> sazba;
    std::optional<Currency> proc;   // the discount per cent of a discount of every line
};

struct VysledekPreceneni {
    std::vector<ZmenaRadku> radky;
    Currency zbozi;           // the goods a total-discount line is a percentage of
};

// Whether the choice reprices the lines.
bool MeniRadkyDokladu(int vysledek);

// The number typed for the choice, checked: a coefficient or rate must be
// above 0, an amount any number but 0, a discount or percentage between
// 0 and 100. Gives the message for the user, empty when the number is fine
// (or the choice takes none).
QString ChybaVolby(int vysledek, const QString& text, Currency& hodnota);

// Every line's change, each new price rounded by the choice's rounding but
// that of the line taking the rest of a spread amount: the document then
// grows by the amount exactly. That line is the last one the amount is
// spread over (a service keeps its price and takes no rest); a document of
// services alone gives the whole amount to its last line.
VysledekPreceneni PrecenRadky(const std::vector<RadekPreceneni>& radky, const VolbaPreceneni& volba);

} // namespace doklad

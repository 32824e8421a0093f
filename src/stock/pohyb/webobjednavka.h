#pragma once
// Filling a stock document from a web order, without widgets: the shop's
// customer data as its order transfer writes them into the order's internal
// memo, the VAT regime of the sale, the customer's open orders of one delivery
// place, their lines at the web prices with the shop's discount, and the
// discount sentences of the document text. The window
// (forms21_webobjednavka.cpp) puts the values into its memory tables and runs
// its head checks on them; nothing here writes to the database.
#include <QString>
#include <QStringList>
#include <QList>
#include <cstdint>
#include "platform/currency.h"

class MemTable;
namespace db { class Transaction; }

namespace stock::pohyb {

// The order number of one free reservation line.
inline constexpr int64_t kVolnaRezervace = 9999999999LL;

// The memo's lines, each trimmed of blanks and control characters, padded
// with empty lines to `pocet`.
QStringList RadkyWebPoznamky(const QString& poznamkaI, int pocet);

// What the memo says of the customer.
struct WebZakaznik {
    QStringList r;            // the memo's lines (20)
    QString zeme;             // the customer's country ("CZ" for none, "ČR", "CR")
    QString zemeObchodu;      // the shop's country
    QString dic;              // the VAT number, upper-cased
    bool bezDph = false;      // a sale without VAT asked for
};
WebZakaznik CtiWebZakaznika(const QString& poznamkaI);

// The installation's settings of the web-order fill (INI keys WebSklad,
// WebSkladNahradni, WebPolozkaKartou, read at start-up; out-of-range values
// keep the defaults): the warehouse whose shortage moves a line to the
// replacement warehouse, and the deduction item of an order paid by card.
struct NastaveniWebObjednavek {
    int sklad = 1;
    int skladNahradni = 2;
    QString polozkaKartou = QStringLiteral("991");
};
NastaveniWebObjednavek& NastaveniWeb();
// Takes the INI values over, each only when valid (a warehouse 1-999 other
// than the other one, an item number of 1-20 characters).
void NastavWeb(const QString& sklad, const QString& skladNahradni, const QString& polozkaKartou);

// The memo the shop writes has about 15 short lines of text; one of more
// lines or characters, or with control characters, is not the shop's.
inline constexpr int kMaxRadkuWebPoznamky = 40;
inline constexpr int kMaxZnakuWebPoznamky = 4000;
// Why a memo cannot be taken (empty when it can): too long, binary, or a
// discount per cent (lines 8 and 9) outside 0 to below 100.
QString ChybaWebPoznamky(const QString& poznamkaI);

// Whether a VAT-free sale may be asked for at all: only a customer of
// another EU country than CZ whose VAT number begins with that country's
// code (EL for Greece).
bool PozadavekBezDphPripustny(const WebZakaznik& z);

// The VAT regime: "410" without VAT (movement type 54) only when asked for,
// admissible and the VAT number valid in VIES (`viesPlatny`); else "910"
// the one-stop shop (55) for a customer of another country than CZ whose
// order's highest rate is not the domestic base rate of the document date
// (`zakladniSazba`), else "000" (51). An inadmissible request is refused
// (`zamitnuto`), one VIES did not confirm is `neovereno`; both are then
// treated as not asked for.
struct RezimWeb {
    QString typDph, dp;
    bool zamitnuto = false;
    bool neovereno = false;
};
RezimWeb RezimWebObjednavky(const WebZakaznik& z, Currency sazbaObjednavky, Currency zakladniSazba, bool viesPlatny);

// The seller, the currency and the country name of the shop's customer.
struct ProdejceWeb {
    int kodOZ = 0;
    QString mena, zeme;   // zeme empty: unchanged
};
ProdejceWeb ProdejceWebObjednavky(const QString& zeme, const QString& zemeObchodu);

// A web price less the shop's discount per cent, in whole units.
Currency CenaSeSlevouWeb(Currency cena, Currency procento);
// The discount the total less `procento` per cent contains, in whole units.
Currency CastkaSlevyWeb(Currency celkem, Currency procento);
// The sentences of the document text for the discount contained in the prices
// (`procento`, `castka`) and the discount given (`procentoRadku`, `castkaRadku`).
QString VetaObsazeneSlevy(const QString& mena, bool velkoobchod, Currency procento, Currency castka);
QString VetaPoskytnuteSlevy(const QString& mena, Currency procento, Currency castka);

// The source of the fill: the order (its highest line rate as SAZBADPH) or
// the one free reservation line `idRez` with its firm's delivery address.
void NactiZdrojWeb(db::Transaction& tr, int64_t cisFaObj, int64_t idRez, MemTable& t);
// The customer's firm by its name (a reservation) or its company number (an
// order; only a whole number above 0 is looked up). Fills `t` (one row, or empty).
void NajdiFirmuWeb(db::Transaction& tr, bool podleNazvu, const QString& hodnota, MemTable& t);
// The open orders of the customer (and the order itself), ascending.
QList<int64_t> ObjednavkyWebZakaznika(db::Transaction& tr, const QString& nazevDO, int64_t evidCis);
// An order's lines (of a reservation only the line `idRez`) by their number.
void NactiRadkyWeb(db::Transaction& tr, int64_t evidCis, int64_t idRez, MemTable& t);
// The item's values a line takes (kind, VAT band, list prices, ...).
void NactiPolozkuWeb(db::Transaction& tr, const QString& cislo, MemTable& t);
// An item's own texts and groups (number, name, description, unit, group,
// kind, VAT band); empty when there is no such item.
void NactiPolozkuSrazkyWeb(db::Transaction& tr, const QString& cislo, MemTable& t);

} // namespace stock::pohyb

#pragma once
// The year-end revaluation of open foreign-currency receivables, without
// widgets: for each open issued invoice of one currency the difference
// between its open amount at the year-end rate and at the rate it was
// carried at (last year's year-end rate, else its own), kept per year,
// invoice and currency (H078), posted on the last day of the year under the
// source "KV" (a gain to 663000, a loss to 563000 against the invoice's
// account) and written into the invoice's history. The year-end rates are
// where next year's revaluation starts.
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Database; }

namespace fv {

// The tables, journal source and accounts of one book's revaluation: the
// receivables of the issued book gain when their difference is positive, the
// payables of the received book lose.
struct KnihaPreceneni {
    const char* hlavy;        // the invoice heads
    const char* uhrady;       // their payments
    const char* preceneni;    // the revaluation kept per year, invoice and currency
    const char* historie;     // the invoices' history
    const char* zdroj;        // the journal source of the differences
    const char* ucet;         // the invoice's account when it names none
    bool zavazky;             // payables: a positive difference is a loss
    const char* rutina;       // the change log's routine of the write
};
inline constexpr KnihaPreceneni PreceneniFV{"H023", "H073", "H078", "H074", "KV", "311000", false, "TFormU13.btnZapisKRClick"};
inline constexpr KnihaPreceneni PreceneniFP{"H021", "H071", "H077", "H072", "KP", "321000", true, "TFormU12.btnZapisKRClick"};

struct RadekPreceneni {
    int rok = 0;
    int64_t faktura = 0;
    QString mena, nazev;
    Currency faktCelk, cmNezapl, kurz1, kurz2, kcRozdil;
    Currency koefKurzu = Currency::fromInt(1);   // units the invoice's rates are quoted for
    int cu = 0;
};

// The page's input checked: the currency (upper case) and the rate typed.
// Empty when they serve (`kurz` then holds the rate), else the message.
QString ChybaZadaniPreceneni(const QString& mena, const QString& kurzText, Currency& kurz);

// The CZK difference of an open amount between two rates: each CZK value
// rounded to hellers on its own, the rates taken per `koef` units.
Currency RozdilPreceneni(Currency cmNezapl, Currency kurz1, Currency kurz2, Currency koef);

// The revaluation of year `rok` as it is saved, for one currency or (empty) all.
std::vector<RadekPreceneni> NactiPreceneni(db::Database& d, const KnihaPreceneni& k, int rok, const QString& mena);
inline std::vector<RadekPreceneni> NactiPreceneni(db::Database& d, int rok, const QString& mena)
{
    return NactiPreceneni(d, PreceneniFV, rok, mena);
}

// The open invoices of `mena` revalued at `kurz` for year `rok`.
std::vector<RadekPreceneni> SpocitejPreceneni(db::Database& d, const KnihaPreceneni& k, int rok, const QString& mena,
                                              Currency kurz);
inline std::vector<RadekPreceneni> SpocitejPreceneni(db::Database& d, int rok, const QString& mena, Currency kurz)
{
    return SpocitejPreceneni(d, PreceneniFV, rok, mena, kurz);
}

// The invoice's history line of a posted difference.
QString TextHistoriePreceneni(Currency kcRozdil, const QDate& datum);

struct ZadaniZapisuPreceneni {
    KnihaPreceneni kniha = PreceneniFV;
    int rok = 0;
    QString mena;
    QDate datum3112;       // the last day of the year: the journal date
    QString stred;         // the cost centre of both sides
    int cu = 0;
    bool dalsiRok = false; // an archive year: the next year's database as well (not the journal)
    std::vector<RadekPreceneni> radky;
};

// Writes the revaluation: refused without the rights to write and correct
// invoices and the journal; asks first; replaces the year's rows of the
// currency with the journal rows of the set it replaces, writes each
// invoice's journal row and history line, in one piece of work. A "No" gives
// Odmitnuto without a message.
TVysledekUkonu ZapisPreceneni(db::Database& d, const ZadaniZapisuPreceneni& z, TDotazyUkonu& dotazy);

} // namespace fv

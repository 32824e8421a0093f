#pragma once
// The data work of the trade frame and its rate dialog, without widgets: the
// rows the head and line exits look up, the statements the value picker lists
// by, the number a new document would get, the complaint's lines of an
// internal order and the barcode a line gives its item. Plain values in,
// plain values or rows out, in the transaction given; the frame shows.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <type_traits>
#include <vector>
#include "platform/currency.h"
#include "platform/db/database.h"

class MemTable;
struct TVysledekUkonu;

namespace obchod::ramec {

// Runs `prace(tr)` in a read-only transaction of its own on `data` that ends
// with it; what `prace` returns comes back.
template <class Prace>
auto VeCteni(db::Database& data, Prace&& prace)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    if constexpr (std::is_void_v<decltype(prace(tr))>) {
        prace(tr);
        tr.commit();
    } else {
        auto v = prace(tr);
        tr.commit();
        return v;
    }
}

// The rows the exits read by one key.
enum class Zaznam {
    Stredisko,          // HC51 by centre
    Vykon,              // HC53 by performance
    Zakazka,            // V021 by job order
    Firma,              // H031 by firm number
    FormaUhrady,        // HC07 by payment form
    ObchodniZastupce,   // SC08 by code (its name)
    UctyFirmy,          // H032 by firm number, the latest first
};
// The rows of `co` with key `klic` into `cil`; false when there are none.
bool NactiZaznam(db::Transaction& tr, Zaznam co, const QVariant& klic, MemTable& cil);
bool NactiZaznam(db::Database& data, Zaznam co, const QVariant& klic, MemTable& cil);

// Whether a code list (one of our own table names) exists in the firm
// database and holds a row: a list the firm does not keep checks nothing.
bool MaRadky(db::Transaction& tr, const QString& tabulka);
bool MaRadky(db::Database& data, const QString& tabulka);

// Whether the centre keeps the analytics, or the performance.
bool AnalytikaStrediska(db::Database& data, const QString& stred, const QString& anal);
bool VykonStrediska(db::Database& data, const QString& stred, const QString& vykon);

// The statements the value picker lists by; their bound value is named in
// the picker's call (STRED, CISLO).
enum class Vyber {
    AnalytikyStrediska,   // HC52 of :STRED
    VykonyStrediska,      // HC54 of :STRED with the performance's name
    UctyFirmy,            // H032 of :CISLO
    KontaktyDodani,       // H033 of :CISLO with the postcode (a delivery address)
    KontaktyFirmy,        // H033 of :CISLO
};
QString DotazVyberu(Vyber v);
// The posting kinds of sign V (`znakV`) or P.
QString DotazDruhuPohybu(bool znakV);
// The warehouses of a list of warehouse numbers (our own digits and commas).
QString DotazSkladu(const QString& seznam);
// The VAT types a document of VAT kind `druhDPH` may take (P sales, U
// purchases, anything else every type); `osvobozeny` adds the exempt types
// to sales.
QString DotazTypuDPH(const QString& druhDPH, bool osvobozeny);

// The currency codes, sorted.
QStringList Meny(db::Transaction& tr);
// The countries with a standard VAT rate, by country code.
struct SazbyZeme {
    QString kodZeme;
    Currency zakladni, snizena;
};
std::vector<SazbyZeme> SazbyZemi(db::Transaction& tr);
// The rate of the currency with code `kod` (its first three letters, in
// capitals); none when the currency or its rate is missing.
std::optional<Currency> KurzMeny(db::Transaction& tr, const QString& kod);

// The item number whose customs code (`celniKod`) or designation equals
// `hodnota`; empty without a hit.
QString CisloKartyPodle(db::Transaction& tr, bool celniKod, const QString& hodnota);

// The number a new document of series `kod` of book type `typK` would get:
// only shown, nothing is reserved (the work is rolled back). A received
// invoice's number is checked against the numbers its book holds.
int64_t NahledCislaDokladu(db::Database& data, const QString& typK, int kod, bool prijataFaktura);

// The lines of complaint `reklamace` appended to `radky` (an internal order's
// lines: the complaint's quantity goes to MNOZ, the item's card fills the
// rest); a line the buffer refuses is left out. Nothing without the
// complaints' table.
void NactiPolozkyReklamace(db::Transaction& tr, int64_t reklamace, MemTable& radky);

// The barcode `kod` written to item `cislo` through the piece-of-work
// runner; a code longer than the column fails with its message and nothing
// is written. The failure is recorded as the frame's.
TVysledekUkonu ZapisCarovyKod(db::Database& data, const QString& cislo, const QString& kod);
inline constexpr int kDelkaCarKodu = 15;   // S010.CARKOD
inline const QString kZpravaCarKodu = QStringLiteral("Čárový kód se nepodařilo zapsat !");

} // namespace obchod::ramec

#pragma once
// The print work of the issued-invoice book that needs no window: which job a
// chosen template starts, the document language an invoice is printed in and
// the rows of the exchange-rate revaluation list. The book's print hook
// (formu13_tisk.cpp) asks here and shows the questions itself.
#include <QString>
#include <QStringList>
#include <cstdint>

class MemTable;
namespace db { class Transaction; }

namespace fv {

// What the book's print does with the template the user chose.
enum class TiskKnihyFV {
    Kniha,            // no own job: the book prints the template over its list
    Faktura,          // "TKNPOH01": the invoices themselves
    Pohledavky,       // "TKNPOH1…": the receivables prints and exports
    InventuraDopisy,  // "TKNPOH35": receivables inventory letters
    Preceneni,        // "TKNPOH41": the exchange-rate revaluation list
    KontrolaRad,      // "TKNPOH92": the number-series check
    Upominky,         // "TUPOMIN1": reminder letters
    PruvodniSeznam,   // "TSKPPL11": the parcel dispatch list
    NavrhZapoctu,     // "TZAP…": the offset proposal
    PokladniDoklad,   // "TSKPOKD2…": the cash receipt of the invoice's payment
};
TiskKnihyFV VariantaTisku(const QString& nazevSestavy);
// Its name in the log ("Faktura", "Pohledávky" …).
QString PopisVarianty(TiskKnihyFV v);

// The language an invoice prints in, decided without the dialog.
struct VolbaJazyka {
    bool zeptat = false;      // the user picks from `nabidka`
    QString vysledek;         // without asking: "" default template with no question, "?" default template
    QStringList nabidka;      // "CZ", "EN" and the customer's language when it is neither
    QString predvybrany;      // the item the chooser starts on
};
// `vychozi`: the installation keeps every invoice in the default language.
// `kodZeme` and `jazykDok` as read (untrimmed, possibly empty).
VolbaJazyka NabidkaJazyka(bool vychozi, const QString& kodZeme, const QString& jazykDok);
// The language from the chooser's answer: "CZ" or a cancelled chooser print
// the default template ("?"), any other code its variant.
QString JazykZVolby(const QString& zvoleny, bool zruseno);

// The invoice's country code (H023.KODZEME) and its customer's document
// language (H031.JAZYKDOK, by the customer's name), untrimmed; both empty when
// the invoice is not there.
struct ZemeAJazyk { QString kodZeme, jazykDok; };
ZemeAJazyk NactiZemiAJazyk(db::Transaction& tr, int64_t faktura);

// The rows of the exchange-rate revaluation list of year `rok` (H078 with the
// invoice's partner, amounts and dates), by invoice, into `cil`.
void NaplnPreceneni(db::Transaction& tr, MemTable& cil, int rok);

} // namespace fv

#pragma once
// Reading the advice file ("avízo") of a payment gateway, a carrier or the
// tyre maker into the advice lines of one statement line, without widgets.
// A sender that pays many invoices in one bank payment lists the single
// payments in a file of its own layout: the layouts are a table (delimited
// fields, a fixed-width postal file, the GoPay XML report), each payment
// becomes one advice line with the invoice it pays looked up in the
// firm's invoices, and the total is checked against the statement line.
//
// The window chooses the source and the file, hands the statement line over
// and puts the lines it gets back into its advice grid; questions (the
// total mismatch, the rate of GLS PL) go through the caller's answerer.
// Nothing here writes to the database: the statement line's rate and
// currency amount that GLS PL needs come back to be written by the caller.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>
#include "accounting/banky/avizo.h"
#include "platform/currency.h"

namespace db { class Transaction; }
namespace bv { class TDotazyImportu; }

namespace avizo {

// ---- the sources

// The sources offered for the choice: the carriers the firm's shipping
// methods name (HC12, hidden ones left out) in the dispatch module's order,
// then the gateways; under the installation option AvizaMichelin only the
// tyre maker instead of the gateways. With the installation's GLS depot label
// (`depoGLS`, empty when the installation has none) the carrier GLS CZ is
// offered under that label.
QStringList ZdrojeAviza(db::Transaction& tr, bool michelin, const QString& depoGLS = QString());
// The source an offered item stands for: the depot label is GLS CZ.
QString ZdrojPolozky(const QString& polozka, const QString& depoGLS);

// What kind of file a source delivers, for the file dialog.
enum class DruhSouboru { Csv, Xml, Sbd };
DruhSouboru DruhSouboruZdroje(const QString& zdroj);
// The file dialog's filter (Qt's ";;" form) and title of a source.
QString FiltrSouboruAviza(const QString& zdroj);
QString TitulekSouboruAviza(const QString& zdroj);
// Whether the import reads the files of a source.
bool ZdrojCteny(const QString& zdroj);
// The name under which the last folder of a source is remembered.
QString KlicSlozkyAviza(const QString& zdroj);

// ---- reading the fields

// The n-th ";"-separated field (from 1) of a line; a field that starts with a
// double quote loses every double quote. A line with fewer fields gives its
// last field (empty when it ends with ";").
QString VratPoleAviza(const QString& radek, int n);
// A field as a whole number; 0 for anything that is not one.
int64_t CisloAviza(const QString& text);
// A field as an amount: blanks removed (unless `bezMezer` is false), decimal
// comma or point; 0 for anything that is not an amount.
Currency CastkaAviza(const QString& text, bool bezMezer = true);

// ---- the import

// The statement line the advice splits.
struct RadekVypisuAviza {
    Currency obrat;                // CZK
    Currency obratCM;              // in the line's currency
    Currency kurz;                 // the line's rate; 0 or 1 the home currency
    QString mena;                  // the line's currency
    QDate datum;
};

struct VysledekAviza {
    // False: the file was refused (`chyba` says why) or the user ended the
    // import; no line is built and the advice lines stay as they were.
    bool prijato = false;
    QString chyba;
    std::vector<RadekAviza> radky;
    // What the user should know about the lines built: payments that name
    // no invoice, a rest of a payment or a batch fee no line carries.
    QStringList upozorneni;
    Currency celkem;               // the file's total as compared
    Currency castkaRadku;          // the statement line's amount it was compared with
    // The statement line's rate and currency amount to be written (GLS PL).
    std::optional<Currency> novyKurz;
    std::optional<Currency> noveObratCM;
};

// The largest advice file read (larger ones are refused unread) and the
// largest amount a payment of an advice may carry.
inline constexpr int64_t kMaxVelikostAviza = int64_t(8) * 1024 * 1024;
Currency MaxCastkaAviza();

// Reads advice file `soubor` of source `zdroj` for statement line `r`. The
// invoices are looked up in `tr`. The file itself is never changed.
VysledekAviza NactiAvizo(db::Transaction& tr, const QString& zdroj, const QString& soubor, const RadekVypisuAviza& r,
                         bv::TDotazyImportu& dotazy);
// The same over the file's bytes (`xml`: the text is UTF-8, as a file named
// .xml is read; otherwise Windows-1250 unless a byte-order mark says UTF-8).
VysledekAviza NactiAvizo(db::Transaction& tr, const QString& zdroj, const QByteArray& obsah, bool xml,
                         const RadekVypisuAviza& r, bv::TDotazyImportu& dotazy);

// An amount as the messages of the import show it ("1 234,50").
QString CastkaAvizaTextem(Currency c);
// The question of a total that differs from the statement line, as the user reads it.
QString TextNesouhlasuAviza(Currency celkem, Currency castkaRadku);

} // namespace avizo

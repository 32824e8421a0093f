#pragma once
// The month's supplementary pension contributions of one pension company as
// the semicolon-separated text its portal imports: a header line with the
// firm, the total and the number of detail lines, then a "U" line for the
// employee's own contribution and a "Z" line for the employer's, each only
// when above zero. Windows-1250, CR LF line ends. No widgets, no messages:
// failures come back as text for the caller to show.
#include <QString>
#include <QStringList>
#include "platform/currency.h"

namespace db {
class Transaction;
}

namespace souborcsob {

// The installation's setting with the employer's code at the pension company
// (header field 8), and the code used while none is stored.
inline constexpr const char* KodParametru = "CSOBKOD";
inline constexpr const char* VychoziKodZamestnavatele = "0000";
// The setting that remembers the folder and name of the last file written.
inline constexpr const char* ParametrCesty = "CSOB";

// The firm as the header names it.
struct Firma {
    QString ico;
    QString nazev;
};

struct Obsah {
    QStringList radky;       // header first, without line ends
    int pocetRadku = 0;      // detail lines
    Currency celkem;         // sum of the amounts of the detail lines
};

// The employer's code from the installation's setting (the default when none
// is stored). Needs the system database; its errors go to the caller.
QString KodZamestnavatele();

// "CSOB_" + yyyymm + ".TXT".
QString VychoziNazev(int obdobi);
// The path offered for the month: the default name in the folder of the last
// file written (setting ParametrCesty), the name alone when none is
// remembered. Remembering a written path is the caller's step, after Zapis.
QString NavrhovanaCesta(int obdobi);

// The lines for period `obdobi` (yyyymm) of the employees whose pension
// company is `pojistovna` (a code of the insurers' list), read in `tr`.
Obsah Sestav(db::Transaction& tr, int obdobi, const QString& pojistovna, const Firma& firma, const QString& kodZamestnavatele);

// Writes the lines to `cesta` (an existing file is replaced) whole or not at
// all; empty on success, otherwise the reason for the caller to show.
QString Zapis(const QString& cesta, const Obsah& obsah);

} // namespace souborcsob

#pragma once
// Postings handed to the journal by other programs in a bridge file of
// fixed-position lines, one journal row per line, the lines of a document
// together. The file is taken whole or not at all: a line of another year,
// of a closed period, of a length, letter, date, account or amount that is
// not right, or a document whose lines are not together, refuses the file
// with the line named, and nothing is written. Each document read replaces
// the journal rows of its source and number (written through the one journal
// writer, rows numbered 1 … n, a GUID each, the history row). No widgets, no
// commits.
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include "documents/denik/zapisdeniku.h"

namespace db { class Transaction; }

namespace importh061 {

// The length of a line: the last field (the amount) ends at position 151.
inline constexpr int DelkaRadku = 151;

struct Kontext {
    int rok = 0;                      // the accounting year open
    int32_t otevrene = 0;             // the first period not closed
    int16_t cu = 0;                   // the user
    // whether an account is in the chart of accounts
    std::function<bool(const QString&)> ucetExistuje;
};

struct Vysledek {
    std::vector<DokladDeniku> doklady;
    QString chyba;                    // empty: the file may be written
    bool ok() const { return chyba.isEmpty(); }
};

// The file's text (a byte-order mark selects its encoding, otherwise the
// Windows code page of Czech) as lines, the blank last ones dropped.
QStringList Radky(const QByteArray& obsah);

// The documents of the lines, or why the file is refused.
Vysledek Nacti(const QStringList& radky, const Kontext& k);

// The documents written into `t`, each replacing its earlier rows.
void Zapis(db::Transaction& t, std::vector<DokladDeniku>& doklady);

// The chart-of-accounts test of `t`.
std::function<bool(const QString&)> UctyOsnovy(db::Transaction& t);

// The file moved into the folder "imported" beside it once its postings are
// written (a name taken there gets a number); false when it cannot be.
bool Odloz(const QString& soubor);

} // namespace importh061

#pragma once
// The central bank's daily exchange-rate text: where it is fetched from and
// the reading of its lines (the fetch is the shared web GET).
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include "platform/currency.h"

namespace kurzy {

// The address of the daily rate text without its query: the setting
// "KurzyCNB" of the group "\Software\Korvantis\Ucetnictvi" when present,
// else the central bank's public address.
QString AdresaKurzu();
// The address with the query of the rates' date ("?date=dd.mm.yyyy").
QString AdresaKurzu(const QDate& datum);

struct Kurz {
    QString kod;      // the currency code as the bank writes it (trimmed)
    Currency kurz;    // for the bank's quoted amount; 0 when the text is no number
    bool platny;      // the rate text was a number
};

struct DenniKurzy {
    QDate datum;             // the date the first line names
    QList<Kurz> kurzy;
};

// Reads the daily text: line 1 the date "DD.MM.YYYY" and the bank's sequence
// number, line 2 the column heads "země|měna|množství|kód|kurz", then one line
// per currency with five fields separated by "|". A text whose first line
// holds no date, whose heads differ or that has no currency line, or a
// currency line without five fields, is refused: nullopt and `chyba` says why.
std::optional<DenniKurzy> PrectiKurzy(const QByteArray& text, QString* chyba = nullptr);

// The height in pixels of the main window's panel of the day's rates holding
// `radku` rates: 20 for each rate and 20 for its title row (the rates' date),
// and 3 for the frame.
int VyskaPaneluKurzu(int radku);

} // namespace kurzy

#pragma once
// The range edits of the journal's analysis pages: what leaving a period edit
// says and sets. No widget.
#include <QStringList>

namespace filtryrozboru {

struct KontrolaObdobi {
    QStringList zpravy;   // in the order shown; empty when the period is right
    int hodnota = 0;      // the period the edit keeps
};

// A period typed as yyyymm, checked for the accounting year `rok`: another
// year falls back to the open period `obdobi` (the first bound, `prvni`) or to
// January; a month below 1 to January, above 90 to period 90. The checks run
// each on the typed value, so one entry can give two messages.
KontrolaObdobi ZkontrolujObdobi(const QString& text, bool prvni, int rok, int obdobi);

}  // namespace filtryrozboru

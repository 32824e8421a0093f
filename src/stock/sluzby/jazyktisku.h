#pragma once
// The language a stock paper (a document, an order) is printed in: what to
// offer for a partner, and what the user's pick means.
#include <QString>

namespace stock {

// `ptat` false means Czech without asking; else `varianty` ("CZ,EN" and the
// proposal when it is another) with `navrh` preselected: the partner's
// document language, else its country.
struct NabidkaJazyka {
    bool ptat = false;
    QString varianty;
    QString navrh;
};
NabidkaJazyka NabidkaJazykaPartnera(const QString& kodZeme, const QString& jazykDok);

// The print language of the user's pick: "?" (the template's own, Czech) for
// "CZ", for nothing and for a cancelled choice, else the chosen code.
QString JazykZVolby(const QString& volba, bool zruseno);

} // namespace stock

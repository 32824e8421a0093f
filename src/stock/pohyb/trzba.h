#pragma once
// The sales desk's sale type and payment, without widgets: what a chosen sale
// type puts into the document's head, the figures of the payment dialog, and
// the paid amount stored in the written document.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include "platform/currency.h"

namespace db { class Database; }

namespace stock::pohyb {

// The head of a sale of the chosen type (0 cash, 1 card, 2 delivery note,
// 3 invoice) by the workstation's desk settings.
struct HlavaTypuProdeje {
    QString dp;                       // the movement type
    int knihaFa = 0;                  // the book of the tax document, 0 none
    std::optional<QString> formaUhr;  // the payment form; nothing: the head's stays
    // What the desk tells: a missing movement type, a missing book. Each
    // message blocks the write until a valid type is chosen.
    QStringList hlaseni;
    bool povolitZapis() const { return hlaseni.isEmpty(); }
};
// `danDokl` gives the kind of tax document (SC02 DANDOKL) of a movement type.
HlavaTypuProdeje HlavaProdeje(int typ, const std::function<QString(const QString& dp)>& danDokl);
// The kind of tax document of a movement type as the code list has it (empty
// when the type is not there).
QString DanDoklDruhu(db::Database& data, const QString& dp);

// The figures of the payment dialog.
struct Trzba {
    Currency trzbaKc;       // due in CZK
    Currency zaplaceno;     // paid in CZK, typed
    Currency vratitKc;      // change in CZK
    Currency kurz;          // rate of the chosen currency
    Currency trzbaCM;       // due in the currency
    Currency zaplacenoCM;   // paid in the currency, typed (follows the CZK amount until typed)
    Currency vratitCM;      // change in the currency
};
// The currency columns for the chosen currency's rate (a rate that is not
// positive counts as 1): the amount due in it to hundredths, halves away
// from zero, and the change from the amount paid in that currency.
void PrepoctiMenu(Trzba& t, Currency kurz2);
// The cashier typed the CZK amount: the CZK change, and the currency amount
// paid follows it (the typed number read as that currency).
void ZadanoKc(Trzba& t);
// The cashier typed the amount paid in the currency.
void ZadanoCM(Trzba& t);
// "Konec" may close the dialog: the payment may be left out, or it covers
// the amount due.
bool KonecPovolen(const Trzba& t, int zadaniTrzby);
// The cash handed over does not cover the amount due.
bool NizkaHotovost(const Trzba& t);
// An amount the cashier typed ("," or "." as the decimal point, spaces
// allowed); nothing for anything else or a negative amount.
std::optional<Currency> CastkaPlatby(const QString& text);

// Stores the paid amount in the written document `doklad` in a piece of work
// of its own. Empty when done, else the message to show (the failure logged).
QString ZapisPlaceno(db::Database& data, int64_t doklad, Currency zaplaceno);

} // namespace stock::pohyb

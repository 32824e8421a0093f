#pragma once
// Next year's received orders of regular customers, without widgets: every
// received order of the firms named due in a range is copied with its lines
// into a new order due twelve months later, numbered from the book's series,
// its lines priced at the items' current selling prices and the VAT rates
// given, with a line in the order log.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

namespace db { class Database; class Transaction; }
struct TTransakceKnihy;

namespace objednavkydalsirok {

struct Zadani {
    QDate termin1, termin2;   // due dates of the template orders
    int kniha = 0;            // the book of received orders written to
    Currency dph1, dph2;      // the reduced and the basic rate
};

// The refusal of entries that cannot be worked (a range reversed or not
// given, no book); empty when they are fine.
QString ChybaZadani(const Zadani& z);
// The due date of the copy: twelve months later, the month's last day where
// the day does not exist then (29.02.2024 gives 28.02.2025).
QDate NovyTermin(const QDate& termin);

// The templates that would give a new order (no order of the firm due on the
// new date yet).
// The next number of the received orders' series of book `kniha`, not reserved (0: none).
qint64 AktualniCislo(db::Database& data, int kniha);
int PocetNovych(db::Transaction& tr, const QStringList& nazvy, const Zadani& z);
// Writes the new orders; their numbers in order. A series that gives no number
// stops the work (TChybaKnihy), so that nothing is written.
QList<qint64> Vytvor(TTransakceKnihy& t, const QStringList& nazvy, const Zadani& z, int cu, const QDate& dnes);

}   // namespace objednavkydalsirok

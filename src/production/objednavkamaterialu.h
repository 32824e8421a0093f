#pragma once
// The material orders of production orders, without widgets: the open,
// not yet ordered material lines of the chosen groups ordered from the
// groups' suppliers as received-order documents (head, lines, order log),
// the lines marked ordered and the production orders' log written. Each part
// of a split order is one piece of work of its own.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/currency.h"

namespace db { class Transaction; }

namespace objmat {

// Whether a choice of the order dialog orders ("A"–"I", "K", "V"); "1" never does.
bool ObjednavaVolba(QChar volba);
// The groups a choice orders: "V" all of "ABCDEFGHIK", else the choice itself.
QString SkupinyObjednavky(QChar volba);

// The store of material checked against its code list: the message, empty when it exists.
QString KontrolaSkladu(db::Transaction& tr, int sklMat);

// The day before and after `d` that is Monday to Friday.
QDate PredchoziPracovniDen(const QDate& d);
QDate DalsiPracovniDen(const QDate& d);

// One part of an order: its number (0 none), whether it is a part of a split
// order (the items' sixth info field chooses the lines) and its term.
struct CastObjednavky {
    int cast = 0;
    bool rozdelit = false;
    QDateTime termin;
};
// The parts a choice writes for the term: group "A" split into six or three
// by the time of day, group "B" into three or one, the others one.
std::vector<CastObjednavky> CastiObjednavky(QChar volba, const QDateTime& termin, bool rozdelit);

// Whether an item's info digits put its line into a part (`info6`, `info9`
// the item's sixth and ninth info fields).
bool RadekDoCasti(QChar skupina, bool rozdelit, int cast, const QString& info6, const QString& info9);

// The dialog's rules of the term at `ted`: the message and the corrected
// date and time, or an empty message when the term stands. `cas` is "hh:mm".
struct KontrolaTerminu {
    QString zprava;
    bool naDatum = false;   // the message concerns the date (else the time)
    QDate datum;
    QString cas;
};
KontrolaTerminu ZkontrolujTermin(const QDate& datum, const QString& cas, const QDateTime& ted);

struct ObjednavkaMaterialu {
    QChar volba;            // "A"–"I", "K" or "V"
    QStringList prikazy;    // the production orders
    CastObjednavky cast;
    bool vydejRano = false; // the term is before nine o'clock
    int kniha = 1;          // the book of the "OP" numbers
    int cu = 0, uzel = 0;
    Currency dph1, dph2;
    bool dalsiRok = false;
};

// The order of one part as one piece of work. `cislo` receives the last order
// number handled (-1 when nothing was found), `nova` the numbers of the new
// orders. Nothing to order refuses it without a log row with
// "Nebyl nalezen žádný materiál pro objednání !", nothing written.
TUkonKnihy UkonObjednavky(std::shared_ptr<const ObjednavkaMaterialu> o, std::shared_ptr<int64_t> cislo,
                          std::shared_ptr<QStringList> nova);

} // namespace objmat

#pragma once
// The delivered quantities of an order issued corrected by hand, without
// widgets: the lines' MNOZDOD written, and the order settled when every line
// is delivered (its settlement date the moment given) or reopened when a
// settled order is no longer, in one piece of work. Messages go to the answerer.
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include "platform/currency.h"
#include "platform/programtime.h"

class TDotazyUkonu;

namespace stock::objednavkyv {

struct DodanoRadku {
    int radek = 0;
    QString cislo, nazev, mj;
    Currency mnozObj, mnozDod;
};

// The order's lines in their order.
QList<DodanoRadku> NactiDodanoV(int64_t evidCis);

// Writes the delivered quantities of `radky` (by line number); a negative
// quantity is refused with a message. False when nothing was written.
bool ZapisMnozDodV(int64_t evidCis, const QList<DodanoRadku>& radky, TDotazyUkonu& dotazy,
                   const QDateTime& ted = programtime::now());

} // namespace stock::objednavkyv

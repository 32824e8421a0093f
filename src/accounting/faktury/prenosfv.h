#pragma once
// Marking issued invoices, or their payments, for the transfer between the
// sites of the firm's network: each row is touched once so that its update
// triggers queue it; no value changes but the invoice's transfer flag.
#include <QList>
#include <cstdint>

struct TUkonKnihy;

namespace fv {

// The piece of work that marks `faktury` (BP 'N'), or with `uhrady` touches
// every payment of them, each number bound.
TUkonKnihy UkonPrenosu(const QList<int64_t>& faktury, bool uhrady);

} // namespace fv

#include <QDate>
#include <QString>

namespace db { class Transaction; }

namespace fv {

// The cash-desk payment of an invoice as a late EET send finds it: the
// receipt, its day, card or cash and the amount; `zprava` says why it cannot
// be sent (empty with `doklad` 0: EET is not used, nothing to say).
struct UhradaProEET {
    int64_t doklad = 0;
    QDate datum;
    bool kartou = false;
    QString castka;
    QString zprava;
};
UhradaProEET NajdiUhraduProEET(db::Transaction& tr, int64_t faktura, const QDate& eetOd);
// The question before the send; the warning line when the payment is not of `dnes`.
QString OtazkaUhradyEET(const UhradaProEET& u, const QDate& dnes);

} // namespace fv

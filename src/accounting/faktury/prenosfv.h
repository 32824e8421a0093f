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

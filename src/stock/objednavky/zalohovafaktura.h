#pragma once
// The advance invoice of an order, without widgets: whether one may be made,
// the warning of an earlier one, and the invoice's head and lines from the
// order (no VAT on its lines; the VAT the order will bear as one line more).
#include <QDate>
#include <QString>
#include <cstdint>
#include <QList>
#include <QVariantMap>
#include <functional>
#include "platform/currency.h"

namespace db { class Transaction; }
class TDotazyUkonu;

namespace stock::objednavky {

// The invoice as the issued-invoice book is to start it.
struct ZalohaObjednavky {
    int64_t evidCis = 0;          // the order the invoice belongs to
    QVariantMap hlava;            // head columns (names of the issued invoices, upper case)
    QList<QVariantMap> radky;     // lines, in order
};

// The issued-invoice book's start of an advance invoice: the book opened,
// a new invoice begun and filled (refusals told through the answerer). The
// accounting module fills it in when it registers its books.
using StartZalohy = std::function<void(const ZalohaObjednavky&, TDotazyUkonu&)>;
StartZalohy& VystaveniZalohy();

// Why no advance invoice is made (the order cancelled or settled), or empty.
QString OdmitnutiZalohy(bool stornovana, bool vyrizena);
// The warning of an advance invoice made before (ZPUSPLATBY "ZAFA <n>"), or empty.
QString VarovaniZalohy(const QString& zpusPlatby);

struct ParametryZalohy {
    int knihaZF = 0;              // the book of advance invoices
    bool bezAlternativ = false;   // alternative items are left out
    Currency dph1, dph2, dph3;    // the firm's rates of bands 1, 2 and 8
    QDate dnes;                   // the due date counts from it
};

// The invoice of order `evidCis`; nothing (no head, no lines) when the list
// of payment forms is empty or the order is not there. Throws db::DbError.
ZalohaObjednavky NaplnZalFa(db::Transaction& tr, int64_t evidCis, const ParametryZalohy& p);

}   // namespace stock::objednavky

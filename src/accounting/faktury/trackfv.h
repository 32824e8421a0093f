#pragma once
// The two semicolon files a Track & Trace reporting system reads: the sale
// documents with their invoices of an issue-date range and the payments of
// issued invoices of a payment-date range. Without widgets; only reads the
// database.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace fv {

// The header lines, as the receiver's layout spells them.
QString HlavickaFakturTT();
QString HlavickaUhradTT();

// One row of the grid and the file: its values in the file's order.
using RadekTT = QStringList;
inline constexpr int kSloupcuFakturTT = 24;
inline constexpr int kSloupcuUhradTT = 16;
inline constexpr int kEOBuyerTT = 8;   // the buyer's identifier among an invoice row's values

// The sale documents (type 'PR') issued from `od` to `do_`, by invoice number.
// `eo` is the firm's economic-operator identifier.
QList<RadekTT> VyberFakturTT(db::Transaction& tr, const QDate& od, const QDate& do_, const QString& eo);
// The payments of issued invoices made from `od` to `do_`, by invoice number.
QList<RadekTT> VyberUhradTT(db::Transaction& tr, const QDate& od, const QDate& do_, const QString& eo);

// The invoice file: UTF-8 with a byte-order mark, CR LF; only rows whose buyer
// identifier begins with the four characters of `predpona`.
QByteArray SouborFakturTT(const QList<RadekTT>& radky, const QString& predpona);
// The payment file: Windows-1250 without a byte-order mark, CR LF.
QByteArray SouborUhradTT(const QList<RadekTT>& radky);

// An amount as the receiver reads it: no thousands separator, no trailing
// zeros, a decimal comma (1250.50 → "1250,5", 300 → "300").
QString CastkaTT(Currency c);

} // namespace fv

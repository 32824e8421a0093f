#pragma once
// The OSS overview ("Přehled OSS"), without widgets: the issued invoices of
// distance sales to consumers in other member states (export kind "91") of
// a range of VAT periods, one row per invoice and VAT band in the invoice's
// currency, in CZK and in EUR, and their sums per country, currency and
// rate; and the correction of an invoice's country code, written through
// the piece-of-work runner with its change-log row.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include "platform/currency.h"

class MemTable;
struct TVysledekUkonu;
namespace db { class Database; class Transaction; }

namespace dph {

// The document list (U081) and the summary (U082).
void DefinujTabulkyOSS(MemTable& u081, MemTable& u082);

// The country code of an invoice: its code, else its country's name as the
// code of that member state ("Německo" → "DE"); a name of no member state
// stays the whole name, upper-cased.
QString KodZemeOSS(const QString& kodZeme, const QString& zeme);

struct VolbyOSS {
    int obdobi1 = 0, obdobi2 = 0;
    // The EUR rate of a day (a currency other than EUR is converted by it);
    // 0 when none is known.
    std::function<Currency(const QDate&)> kurzEUR;
};

// The rows of the range into the two tables (emptied here). The countries
// found, in the order found. An invoice in a currency other than EUR whose
// day has no EUR rate keeps its EUR amounts at 0 and is named in
// `bezKurzu`.
QStringList VypocetOSS(db::Transaction& tr, const VolbyOSS& v, MemTable& u081, MemTable& u082,
                       QStringList* bezKurzu = nullptr);

// The code a user typed for the correction: two letters, upper-cased; empty
// when it is none.
QString PlatnyKodZeme(const QString& text);

// Writes `novy` as the country code of the invoice (and of its stock
// document when `doklad` is above 0), the change-log row naming the old and
// the new code.
TVysledekUkonu OpravKodZeme(db::Database& d, int64_t faktura, int64_t doklad, const QString& stary,
                            const QString& novy);

} // namespace dph

#pragma once
// Corrective received invoices for a supplier's financial bonus, without
// widgets: the unpaid remainder of each marked received invoice becomes a
// corrective invoice at the basic VAT rate (its base and VAT split by the
// documents' rule), posted to the journal (VAT 343021, cost 504400) and set
// off against its source invoice in one internal offset document "BV" of the
// offset account 99, all in the caller's transactions. Nothing here commits
// or shows a message.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace db { class Transaction; }

namespace bonusyfp {

// One prepared corrective invoice: every column of H021 by its upper-case
// name (amounts as Currency), as the source invoice had them with the
// corrective invoice's own values.
using Priprava = QVariantMap;

// The refusal of a source invoice in a foreign currency: its remainder in
// crowns would be the invoice's total in that currency taken for crowns.
QString TextCiziMeny(qint64 faktura, const QString& mena);

// Prepares the corrective invoices of the source invoices `faktury` in the
// series `kniha` dated `datum`; `nahled` is the number shown for the first
// (the write takes fresh numbers). Throws TOdmitnutiUkonu for an invoice in a
// foreign currency or one that does not exist, database errors otherwise.
std::vector<Priprava> Priprav(db::Transaction& tr, const QList<qint64>& faktury, int kniha, const QDate& datum,
                              qint64 nahled);

// What the write did: the numbers of the corrective invoices and the offset document.
struct Zapis {
    QList<qint64> faktury;
    qint64 zapocet = 0;
};
// Writes the prepared invoices into `tr` (and the heads, lines and history
// into `dalsiRok` when given): numbers reserved from the series "FP" `kniha`,
// each with its line, history, two journal rows and two offset rows. Throws
// TOdmitnutiUkonu when the series gives no number, database errors otherwise.
Zapis ZapisBonusy(db::Transaction& tr, db::Transaction* dalsiRok, const std::vector<Priprava>& radky, int kniha, int cu);

} // namespace bonusyfp

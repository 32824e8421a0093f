/*
 * Prices an item by reading the discounts of both dealer levels from SC07 into a cache on first
 * use and then working from memory. The cache belongs to the object, so later changes in SC07 show
 * only in a new one.
 */
#include "stock/sluzby/cenydealeru.h"
#include <QSet>
#include <exception>
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/journal/log.h"
#include "shared/text/rounding.h"

namespace stock {

const QHash<QString, std::pair<Currency, Currency>>& CenyDealeru::slevy() const
{
    if (nacteno_ || !DataModule1) return slevy_;
    // Set before the read, so a failed query is not repeated for each price in a list. Without a
    // data module it stays unset and the next call tries again.
    nacteno_ = true;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        db::Query q(tr, QStringLiteral("select DEALER, KATSLEV, SLEVA from SC07 where (DEALER in ('V', 'M')) order by ID"));
        QSet<QString> videne;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString d = q.FieldByName(QStringLiteral("DEALER")).AsString().trimmed();
            const QString k = q.FieldByName(QStringLiteral("KATSLEV")).AsString().trimmed();
            // Rows come in ID order and the first one wins, so later duplicates must not overwrite
            // it.
            if (videne.contains(d + QLatin1Char('|') + k)) continue;
            videne.insert(d + QLatin1Char('|') + k);
            auto& s = slevy_[k];
            (d == QLatin1String("V") ? s.first : s.second) = q.FieldByName(QStringLiteral("SLEVA")).AsCurrency();
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    return slevy_;
}

Currency CenyDealeru::Cena(bool velko, Currency pcenad, const QString& katSlev) const
{
    // An unknown category yields a pair of zeros, hence no discount.
    const auto [sv, sm] = slevy().value(katSlev.trimmed());
    const Currency sto = Currency::fromInt(100);
    const Currency vo = Zaokrouhli(-2, pcenad * (sto - sv) / sto);
    const Currency mo = Zaokrouhli(-2, pcenad * (sto - sm) / sto);
    // The wholesale price sets the rounding for retail too: 120.50 less 20 is 96.40 wholesale, so
    // an undiscounted retail price stays 120.50.
    return Zaokrouhli(vo >= sto ? 0 : -2, velko ? vo : mo);
}

} // namespace stock

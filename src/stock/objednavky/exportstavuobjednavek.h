#pragma once
// The state of a partner's orders as the partner's order software reads it:
// an XML file, UTF-8 with a byte-order mark, one element per line indented by
// two spaces a level, `orders` holding per order its `code` (the partner's
// order number) and `status`. The partner's orders are those whose customer
// order number starts with the partner's prefix. Without widgets.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace db { class Transaction; }

namespace stock::objednavky {

struct StavObjednavkyPartnera {
    QString cisloObj;
    QString stav;
};

// "Přijatá" for an open order with its date, "Vyřízená" for a settled one of
// which something was delivered, "Zrušená" otherwise (an open one without a
// date, a settled one of which nothing was delivered).
QString StavObjednavkyPartnerovi(const QDate& datum, const QDate& datVyriz, int pocetDodanychRadku);

// Every order of the prefix, open or closed, in order-number order.
QList<StavObjednavkyPartnera> NactiStavyObjednavek(db::Transaction& tr, const QString& prefix);

// The file's bytes.
QByteArray XmlStavuObjednavek(const QList<StavObjednavkyPartnera>& stavy);

// The name offered: "status_" + prefix + "_yyyymmdd-hhnn.xml".
QString JmenoSouboruStavu(const QString& prefix, const QDateTime& cas);

// Writes the file whole or leaves what was there; false with `chyba`.
bool UlozStavyObjednavek(const QByteArray& xml, const QString& soubor, QString* chyba = nullptr);

} // namespace stock::objednavky

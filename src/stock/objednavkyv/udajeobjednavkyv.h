#pragma once
// The delivery data of an order issued (delivery date and time, transport,
// the date the advice was sent), without widgets: read for the dialog that
// edits them, written through the one runner with only the values the user
// changed, each with its history row. What the user must be told goes to the
// answerer.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class TDotazyUkonu;

namespace stock::objednavkyv {

struct UdajeObjednavkyV {
    int64_t evidCis = 0;
    QString nazevDO;
    QDate datDodani;
    QString casDodani;
    QString zpusDopr;
    QDate datAviza;
};

// Which of the four values the user changed (ticked).
struct ZmenyUdajuV {
    bool datDodani = false, casDodani = false, zpusDopr = false, datAviza = false;
    bool zadna() const { return !datDodani && !casDodani && !zpusDopr && !datAviza; }
};

// The order's stored values; none when there is no such order.
std::optional<UdajeObjednavkyV> NactiUdajeObjednavkyV(int64_t evidCis);

// The statement that writes the ticked values (the order is marked unsent).
QString PrikazUdajuObjednavkyV(const ZmenyUdajuV& z);
// The history texts of the ticked values, in the dialog's order.
QStringList HistorieUdajuObjednavkyV(const UdajeObjednavkyV& u, const ZmenyUdajuV& z);

// Writes the ticked values of `u` into its order with their history rows in
// one piece of work; nothing ticked writes nothing. False when nothing was
// written (a failure was told).
bool ZapisUdajeObjednavkyV(const UdajeObjednavkyV& u, const ZmenyUdajuV& z, TDotazyUkonu& dotazy);

inline const QString textChybaUdajuObjednavkyV = QStringLiteral("Při aktualizaci údajů objednávky došlo k chybě !");

} // namespace stock::objednavkyv

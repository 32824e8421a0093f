#include "stock/pohyb/volnyradek.h"

#include "platform/memtable/memtable.h"
#include "stock/pohyb/pomocnapolozka.h"

namespace stock::pohyb {

namespace {

// The group of goods a new firm has (the default group of a new item).
const QString kSkupinaVolnyText = QStringLiteral("30");
// An item sold with its quantity and never kept on stock, as the rounding
// item is (an invoicing item of kind 8 would be written without quantity).
const QString kDruhVolnyText = QStringLiteral("9");

QString textPoleVR(const MemTable& r, const char* pole) { return r.TextPole(QLatin1String(pole)).trimmed(); }

} // namespace

QString PolozkaVolnyText() { return QStringLiteral("TEXT"); }

bool JeVolnyTextRadku(const MemTable& r)
{
    if (!r.isActive()) return false;
    return textPoleVR(r, "CISLO").isEmpty() && (!textPoleVR(r, "NAZEV").isEmpty() || !textPoleVR(r, "POPIS").isEmpty());
}

void DoplnVolnyTextRadku(MemTable& r, const DphZPasma& zakladni)
{
    auto nastav = [&r](const char* pole, const QString& v) {
        if (r.hasField(QLatin1String(pole))) r.FieldByName(QLatin1String(pole)).setAsString(v);
    };
    nastav("CISLO", PolozkaVolnyText());
    nastav("DRUH", kDruhVolnyText);
    nastav("SK", kSkupinaVolnyText);
    if (textPoleVR(r, "MJ").isEmpty()) nastav("MJ", QStringLiteral("ks"));
    if (r.CastkaPole(QStringLiteral("MNOZ")).isZero()) r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
    // A rate chosen from the line's menu stays; none chosen is the basic one.
    if (textPoleVR(r, "TYPD").isEmpty()) {
        nastav("TYPD", zakladni.typD);
        nastav("TYPDPH", zakladni.typDPH);
        r.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(zakladni.sazba);
    }
}

void ZajistiPolozkuVolnyText()
{
    ZajistiPomocnouPolozku({PolozkaVolnyText(), QStringLiteral("Volný text"), QString(), kSkupinaVolnyText, kDruhVolnyText,
                            QStringLiteral("000000")},
                           QStringLiteral("ZajistiPolozkuVolnyText"));
}

} // namespace stock::pohyb

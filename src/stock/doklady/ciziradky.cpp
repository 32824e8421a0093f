#include "stock/doklady/ciziradky.h"

namespace stock::doklady {

ChybiZapis::ChybiZapis(const QString& tabulka, const QString& co)
    : std::runtime_error((QStringLiteral("Doklad nelze zapsat: ") + co + QStringLiteral(" (tabulka ") + tabulka
                          + QStringLiteral(") zatím program nezapisuje."))
                             .toStdString()),
      tabulka_(tabulka),
      text_(QString::fromStdString(what()))
{
}

void ZapisNajemniSmlouvy() { throw ChybiZapis(QStringLiteral("S027, S028"), QStringLiteral("nájemní smlouvu")); }
void ZapisVyrobnihoPrijmu() { throw ChybiZapis(QStringLiteral("V038"), QStringLiteral("příjem z výroby")); }
void ZapisPolozkyZakazky() { throw ChybiZapis(QStringLiteral("V022"), QStringLiteral("položku zakázky")); }
void ZapisDrobnehoMajetku() { throw ChybiZapis(QStringLiteral("D041"), QStringLiteral("drobný majetek")); }
void ZapisFrontyFaktur() { throw ChybiZapis(QStringLiteral("H083"), QStringLiteral("odeslání faktury e-mailem")); }
void ZapisVydejeAutomatu() { throw ChybiZapis(QStringLiteral("V806"), QStringLiteral("výdej z automatu")); }
void ZapisPaletObjednavky() { throw ChybiZapis(QStringLiteral("S042"), QStringLiteral("palety objednávky")); }
void ZapisFrontyZmen() { throw ChybiZapis(QStringLiteral("HP21"), QStringLiteral("změnu pro vzdálený sklad")); }
void ZapisHistorieObjednavky(bool odberatelska)
{
    throw ChybiZapis(odberatelska ? QStringLiteral("S072") : QStringLiteral("S074"),
                     QStringLiteral("historii objednávky"));
}
void ZapisHistorieVyrobnihoPrikazu()
{
    throw ChybiZapis(QStringLiteral("V049"), QStringLiteral("historii výrobního příkazu"));
}

} // namespace stock::doklady

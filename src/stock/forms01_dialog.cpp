// The settings dialog "Sklady - nastavení parametrů".
#include "stock/forms01.h"
#include "platform/ui.h"

void TFormS01::EditS002() { ui::ShowMessage(QStringLiteral("Nastavení parametrů skladu zatím není k dispozici.")); }

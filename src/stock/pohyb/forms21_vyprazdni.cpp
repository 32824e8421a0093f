// The stock-movement window: emptying the document once it is written,
// cancelled or the window closes, and emptying the head's address groups.
#include <initializer_list>
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/pokladnizapisy.h"

namespace {

// Empties the head's fields (the head row put into edit when it is browsed).
void vymazPoleHlavy(MemTable& h, std::initializer_list<const char*> pole)
{
    if (!h.isActive() || h.IsEmpty()) return;
    if (h.state() == MemTable::State::Browse) h.Edit();
    for (const char* p : pole) h.FieldByName(QLatin1String(p)).setAsString(QString());
}

} // namespace

void TFormS21::VyprazdniDoklad()
{
    stock::pohyb::VyprazdniPametDokladu(pamet, stav);
    // A partner's document belongs to the document it was taken into.
    stav.zapisDokladu.polozkyPF.clear();
    stav.zapisDokladu.souboryPF.clear();
    stav.zapisDokladu.seznamVyrobku = {};
    ZobrazHlavu();
    AktualizujProdavajiciho(true);
}

void TFormS21::VymazAdresuFirmy(bool zeme)
{
    vymazPoleHlavy(pamet.S091, {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC"});
    if (zeme) vymazPoleHlavy(pamet.S091, {"ZEME", "KODZEME"});
    vymazPoleHlavy(pamet.S091, {"ICO", "DIC"});
    ZobrazHlavu();
}

void TFormS21::VymazPostAdresu()
{
    vymazPoleHlavy(pamet.S091, {"ADRNAZEV1", "ADRNAZEV2", "ADRULICE", "ADRMISTO", "ADRPSC", "ADRZEME"});
    ZobrazHlavu();
}

void TFormS21::VymazDodAdresu()
{
    vymazPoleHlavy(pamet.S091, {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"});
    ZobrazHlavu();
}

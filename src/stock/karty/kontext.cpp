#include "stock/karty/kontext.h"
#include <stdexcept>

namespace stock {

void nastavKontext(db::Transaction&, const ZmenovaPoznamka&, bool)
{
    throw std::logic_error("stock::nastavKontext: not built yet");
}

void zrusKontext(db::Transaction&)
{
    throw std::logic_error("stock::zrusKontext: not built yet");
}

void obejdiKarty(db::Transaction&, bool)
{
    throw std::logic_error("stock::obejdiKarty: not built yet");
}

} // namespace stock

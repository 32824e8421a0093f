#include "stock/karty/nahradnicena.h"
#include "documents/oceneniskladu.h"

namespace stock {

Currency NahradniCenaKarty(const CenyKarty& k, bool sPrirazkou, Currency procPrir)
{
    // The card's average to ten-thousandths, else the valuation rule's fallback prices.
    const std::optional<Currency> prumer = doklad::PrumernaCena({k.zust, k.kzust, {}, {}}, rounding::HalfAway);
    if (prumer && !prumer->isZero()) return *prumer;
    return doklad::NahradniCena({k.cena, k.cenaPolozky, k.poslPrumC, k.pcena, procPrir, sPrirazkou});
}

} // namespace stock

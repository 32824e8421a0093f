#include "stock/karty/nahradnicena.h"
#include "documents/pravidladph.h"

namespace stock {

Currency NahradniCenaKarty(const CenyKarty& k, bool sPrirazkou, Currency procPrir)
{
    const Currency nula;
    if (k.zust != nula) {
        const Currency prumer = k.kzust / k.zust;
        if (prumer != nula) return prumer;
    }
    for (const Currency c : {k.cena, k.cenaPolozky, k.poslPrumC})
        if (c != nula) return c;
    if (!sPrirazkou || k.pcena == nula) return nula;
    // A markup of -100 % or less leaves nothing to divide by: the selling price stands.
    const Currency prirazka = procPrir <= Currency::fromInt(-100) ? nula : procPrir;
    // The price less its markup is the quotient a price less its VAT is,
    // PCENA × 100 / (100 + markup): the document rule's, rounded once to
    // hundredths from the exact quotient. A price no amount holds is none.
    return doklad::CenaBezDane(k.pcena, prirazka, doklad::NaDesetinna(2)).value_or(nula);
}

} // namespace stock

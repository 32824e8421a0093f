#include "documents/zapisfaktury.h"

namespace doklad {

ZapisovacFaktury& ZapisVydaneFaktury()
{
    // empty until the invoicing module sets it
    static ZapisovacFaktury z;
    return z;
}

ZapisovacPokladny& ZapisPokladnihoDokladu()
{
    // empty until the cash book's module sets it
    static ZapisovacPokladny z;
    return z;
}

} // namespace doklad

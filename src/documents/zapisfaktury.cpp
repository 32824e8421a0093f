#include "documents/zapisfaktury.h"

namespace doklad {

ZapisovacFaktury& ZapisVydaneFaktury()
{
    // empty until the invoicing module sets it
    static ZapisovacFaktury z;
    return z;
}

} // namespace doklad

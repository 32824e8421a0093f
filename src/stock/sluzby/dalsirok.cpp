#include "stock/sluzby/dalsirok.h"
#include <stdexcept>

namespace stock {

void ZapisDalsiRokZust(db::Transaction&)
{
    throw std::logic_error("Převod stavu karet do dalšího roku zatím není k dispozici.");
}

} // namespace stock

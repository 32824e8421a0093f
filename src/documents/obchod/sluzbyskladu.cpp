#include "documents/obchod/sluzbyskladu.h"
#include "shared/context/globaly.h"

// The price levels whose prices include VAT: the trade frame's lines read
// them, the stock service form sets them when it loads its parameters.
QString TypyCenSDPH;

namespace obchod {
namespace {

TSluzbySkladu& registrovane()
{
    static TSluzbySkladu s;
    return s;
}

}   // namespace

void RegistrujSluzbySkladu(TSluzbySkladu sluzby)
{
    registrovane() = std::move(sluzby);
}

const TSluzbySkladu& SluzbySkladu()
{
    return registrovane();
}

} // namespace obchod

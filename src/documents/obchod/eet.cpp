#include "documents/obchod/eet.h"

#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace {

OdesilacEET& odesilac()
{
    static OdesilacEET o;
    return o;
}

} // namespace

void NastavOdesilacEET(OdesilacEET o) { odesilac() = std::move(o); }

bool OdesilacEETNastaven()
{
    const OdesilacEET& o = odesilac();
    return o.naplnParam || o.odeslat || o.zapisU161;
}

bool NovyZaznamEET(MemTable& zaznam)
{
    if (!NaplnFieldDefsCDS(zaznam, QStringLiteral("U161"))) return false;
    zaznam.addField(QStringLiteral("EET_PLATCERT"), MemFieldType::DateTime);
    zaznam.Open();
    zaznam.Append();
    return true;
}

void NaplnParamEET(MemTable& zaznam)
{
    if (odesilac().naplnParam) odesilac().naplnParam(zaznam);
}

void OdeslatTrzbuEET(MemTable& zaznam, bool ukazZpravy)
{
    if (odesilac().odeslat) odesilac().odeslat(zaznam, ukazZpravy);
}

void ZapisU161(MemTable& zaznam, int64_t idFronty)
{
    if (odesilac().zapisU161) odesilac().zapisU161(zaznam, idFronty);
}

#include "documents/obchod/eet.h"

#include "platform/currency.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace {

OdesilacEET& odesilac()
{
    static OdesilacEET o;
    return o;
}

} // namespace

QString TextZruseniEET()
{
    return QStringLiteral("Evidence tržeb (EET) byla zrušena zákonem od 1. 1. 2023 (zákon č. 112/2016 Sb., o evidenci "
                          "tržeb, byl zrušen). V účetním roce 2023 a dalších se tržby neevidují a EET nelze zapnout.");
}

bool EvidovatTrzbu(const QDate& den, const QDate& od, int rezim)
{
    if (!den.isValid() || EETZrusena(den)) return false;
    return (od.isValid() && den >= od) || rezim >= 2;
}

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

Currency DilEET(Currency castka, Currency zaplaceno, Currency celek)
{
    if (celek == Currency()) return castka;
    return Currency::mulDiv(castka, zaplaceno.raw(), celek.raw());
}

#include "stock/pohyb/prevodkafakturace.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "stock/doklady/odvozeni.h"

namespace stock::pohyb {

// The builders' own helpers (a named namespace: the build joins files).
namespace prevodkafakt_p {

void nastav(MemTable& t, const char* pole, const QVariant& h)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    if (i < 0) return;
    if (h.isNull()) t.field(i).Clear();
    else t.field(i).setValue(h);
}

Currency castka(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

} // namespace prevodkafakt_p

namespace pf = prevodkafakt_p;

void NactiRadkyPrevodky(db::Transaction& tr, int64_t doklad, MemTable& t)
{
    db::Query q(tr, QStringLiteral("select A.*, B.Typ1, B.Typ2, B.TypD, B.TypDPH, B.Stat1, B.Stat2, B.Stat3, B.Vaha, B.Objem, B.KatSlev, C.Faktura"
                                   "  from S022 A left join S010 B on B.Cislo = A.Cislo"
                                   "  left join S021 C on C.Doklad = A.Doklad"
                                   " where (A.Doklad = :Doklad) and (A.Druh in ('1','2','3'))"
                                   " order by A.Radek"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

QString PoznamkaPrevodkyFakturace(int64_t doklad)
{
    return QStringLiteral("Převodka k fakturaci objednávky (doklad ") + QString::number(doklad) + QStringLiteral(")");
}

void NaplnRadekPrevodky(MemTable& r, const MemTable& z, int sklad, bool cenaSDph)
{
    for (int i = 0; i < r.fieldCount(); ++i) {
        const int j = z.fieldIndex(r.fieldDef(i).name);
        if (j < 0) continue;
        if (z.field(j).isNull()) r.field(i).Clear();
        else r.field(i).setValue(z.field(j).AsVariant());
    }
    pf::nastav(r, "SKLAD", sklad);
    pf::nastav(r, "CISLOOBJ", QVariant());
    if (cenaSDph) pf::nastav(r, "PCENA", QVariant::fromValue(pf::castka(z, "PCENAD")));
    pf::nastav(r, "MPCENA", QVariant::fromValue(pf::castka(z, "PCENAP")));
    pf::nastav(r, "MPCENAD", QVariant::fromValue(pf::castka(z, "PCENAPD")));
}

RadekPolozkyPoplatku NactiPolozkuPoplatku(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    RadekPolozkyPoplatku p;
    p.cislo = cislo.trimmed();
    if (q.Eof()) return p;
    p.nalezena = true;
    QString* cile[] = {&p.cislo, &p.nazev, &p.popis, &p.mj, &p.druh, &p.sk, &p.typD};
    for (int i = 0; i < 7; ++i) *cile[i] = q.field(i).AsString().trimmed();
    return p;
}

void NaplnRadekPoplatku(MemTable& r, const RadekPolozkyPoplatku& p, int radek, int sklad, Currency mnoz, Currency poplatek,
                        Currency dph1, Currency dph2, Currency dph3, bool cenaSDph)
{
    for (const char* f : {"RADEVCIS", "RECPRI", "AUTPRI", "CISLOOBJ", "RADEKOBJ", "PORIZNAK", "PROC"}) pf::nastav(r, f, 0);
    pf::nastav(r, "VARSYMOBJ", QString());
    pf::nastav(r, "TISKPARAM", QStringLiteral("0000000000"));
    const doklady::CenyPoplatku c =
        doklady::SpoctiCenyPoplatku(mnoz, poplatek, p.typD, dph1, dph2, dph3).value_or(doklady::CenyPoplatku{});
    const Currency sazba = c.sazba;
    const Currency sDani = c.sDani;
    pf::nastav(r, "RADEK", radek);
    pf::nastav(r, "SKLAD", sklad);
    pf::nastav(r, "CISLO", p.cislo);
    pf::nastav(r, "NAZEV", p.nazev);
    pf::nastav(r, "POPIS", p.popis);
    pf::nastav(r, "MJ", p.mj);
    pf::nastav(r, "MNOZ", QVariant::fromValue(mnoz));
    pf::nastav(r, "CENA", QVariant::fromValue(poplatek));
    pf::nastav(r, "KC", QVariant::fromValue(c.kc));
    pf::nastav(r, "PCENA", QVariant::fromValue(cenaSDph ? sDani : poplatek));
    pf::nastav(r, "PCENAP", QVariant::fromValue(poplatek));
    pf::nastav(r, "PCENAPD", QVariant::fromValue(sDani));
    pf::nastav(r, "SAZBADPH", QVariant::fromValue(sazba));
    pf::nastav(r, "DRUH", p.druh);
    pf::nastav(r, "SK", p.sk);
    pf::nastav(r, "TYPD", p.typD);
}

} // namespace stock::pohyb

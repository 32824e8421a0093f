#include "accounting/eet/prehledeet.h"

#include "platform/currency.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"

namespace eetreg {

namespace {

bool dano(const QString& s) { return !s.trimmed().isEmpty(); }

// A range: equal to the first bound alone, between both when the second is given.
QString rozsah(const char* sloupec, const QString& od, const QString& po)
{
    const QString s = QLatin1String(sloupec);
    if (!dano(od)) return {};
    if (!dano(po)) return QStringLiteral("\n   and ") + s + QStringLiteral(" = :") + s + QLatin1Char('1');
    return QStringLiteral("\n   and ") + s + QStringLiteral(" >= :") + s + QStringLiteral("1 and ") + s + QStringLiteral(" <= :") + s +
           QLatin1Char('2');
}

} // namespace

QString SqlPrehledu(const VstupPrehledu& v)
{
    QString sql = v.soucty ? QStringLiteral("select cast(DatZapis as date) as Datum, count(*) as Pocet, sum(KcCelk) as KcCelk")
                           : QStringLiteral("select A.*");
    sql += QStringLiteral("\n  from U161 A\n where DatZapis >= :Datum1 and cast(DatZapis as date) <= :Datum2");
    sql += rozsah("Doklad", v.doklad1, v.doklad2);
    sql += rozsah("Faktura", v.faktura1, v.faktura2);
    sql += rozsah("KcCelk", v.kc1, v.kc2);
    if (dano(v.zdroj))
        sql += v.zdroj.contains(QLatin1Char(',')) ? QStringLiteral("\n   and (cast(:Zdroj as varchar(100)) containing Zdroj)")
                                                 : QStringLiteral("\n   and (Zdroj = :Zdroj)");
    if (dano(v.provoz)) sql += QStringLiteral("\n   and EET_IDprov = :IDprov");
    if (dano(v.pokladna)) sql += QStringLiteral("\n   and upper(EET_IDpokl collate PXW_CSY) = :IDpokl");
    if (v.soucty) return sql + QStringLiteral("\n group by 1");
    static const char* const poradi[] = {" order by DatZapis,Zdroj,Doklad", " order by Zdroj,Doklad,DatZapis",
                                         " order by Faktura,DatZapis", " order by KcCelk,DatZapis"};
    return sql + QLatin1Char('\n') + QLatin1String(poradi[v.trideni >= 0 && v.trideni < 4 ? v.trideni : 0]);
}

void NavazPrehled(db::Query& q, const VstupPrehledu& v)
{
    q.ParamByName(QStringLiteral("Datum1")).setDate(v.datum1);
    q.ParamByName(QStringLiteral("Datum2")).setDate(v.datum2);
    auto cislo = [&q](const char* p, const QString& s) {
        if (dano(s)) q.ParamByName(QLatin1String(p)).setInt64(s.trimmed().toLongLong());
    };
    auto castka = [&q](const char* p, const QString& s) {
        if (dano(s)) q.ParamByName(QLatin1String(p)).setCurrency(Currency::parse(s.trimmed()).value_or(Currency()));
    };
    cislo("Doklad1", v.doklad1);
    if (dano(v.doklad1)) cislo("Doklad2", v.doklad2);
    cislo("Faktura1", v.faktura1);
    if (dano(v.faktura1)) cislo("Faktura2", v.faktura2);
    castka("KcCelk1", v.kc1);
    if (dano(v.kc1)) castka("KcCelk2", v.kc2);
    if (dano(v.zdroj)) q.ParamByName(QStringLiteral("Zdroj")).setString(v.zdroj.trimmed().toUpper());
    if (dano(v.provoz)) q.ParamByName(QStringLiteral("IDprov")).setInteger(v.provoz.trimmed().toInt());
    if (dano(v.pokladna)) q.ParamByName(QStringLiteral("IDpokl")).setString(v.pokladna.trimmed().toUpper());
}

QStringList ParametryPrehledu(const QString& sablona, const VstupPrehledu& v)
{
    return {sablona.left(7) + (v.soucty ? QLatin1Char('2') : QLatin1Char('1')),
            TH002.Nazev.str().trimmed(),
            TH002.Ulice.str().trimmed(),
            TH002.Misto.str().trimmed(),
            TH002.PSC.str().trimmed(),
            TH002.ICO.str().trimmed(),
            TH002.DIC.str().trimmed(),
            v.datum1.toString(QStringLiteral("dd.MM.yyyy")),
            v.datum2.toString(QStringLiteral("dd.MM.yyyy")),
            v.doklad1, v.doklad2, v.faktura1, v.faktura2, v.kc1, v.kc2, v.zdroj, v.provoz, v.pokladna};
}

} // namespace eetreg

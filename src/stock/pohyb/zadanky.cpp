#include "stock/pohyb/zadanky.h"
#include <algorithm>
#include <QStringList>
#include "platform/db/query.h"

namespace stock::pohyb {

QString DpZadanky(const HlavaZadanky& h)
{
    if (h.vydejniMisto) return QStringLiteral("81");
    const QString z = h.zkratka.trimmed();
    if (z == u"D") return QStringLiteral("71");
    if (z == u"I") return QStringLiteral("70");
    if (z == u"R" && h.firDp.trimmed() != u"64") return QStringLiteral("64");
    if (z == u"N") return QStringLiteral("66");
    if (z == u"P") return QStringLiteral("65");
    if (h.popisVP.trimmed().toUpper().startsWith(QStringLiteral("PBM"))) return QStringLiteral("58");
    if (h.zakazka > 140 && h.zakazka != 200 && h.jednaObjednavka) return QStringLiteral("63");
    return QString();
}

QString DpRadkuZadanky(const QString& katSlev, const QString& firDp, const QString& popisVP, bool proZakazku)
{
    const QString vp = popisVP.trimmed().toUpper();
    if (vp.startsWith(QStringLiteral("EQB")) || vp.startsWith(QStringLiteral("ETBU"))) return QStringLiteral("58");
    if (proZakazku) return QStringLiteral("60");
    const QString k = katSlev.trimmed();
    if (firDp.trimmed() == u"64") return k == u"65" || k == u"66" ? k : QStringLiteral("64");
    return k.isEmpty() ? QStringLiteral("60") : k;
}

TypyZadanky TypyRadkuZadanky(db::Transaction& tr, const QList<int64_t>& cisla, const QString& firDp, bool proZakazku)
{
    // the production descriptions (V046) are not read here: none begins "EQB" or "ETBU"
    db::Query q(tr, QStringLiteral("select B.Cislo, C.KatSlev from S042 B left join S010 C on C.Cislo = B.Cislo"
                                   " where B.EVIDCIS = :EVIDCIS"
                                   "   and (((coalesce(C.PokrObj,0) <> 1) and (B.MnozObj > 0) and (B.MnozObj > B.MnozDod)) or"
                                   "        ((coalesce(C.PokrObj,0) <> 1) and (B.MnozObj < 0) and (B.MnozObj < B.MnozDod)) or"
                                   "        ((coalesce(C.PokrObj,0) = 1) and (B.MnozDod = 0)))"));
    QStringList typy;
    for (int64_t c : cisla) {
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(c);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            typy << DpRadkuZadanky(q.field(1).isNull() ? QString() : q.field(1).AsString(), firDp, QString(), proZakazku);
        q.Close();
    }
    std::sort(typy.begin(), typy.end());
    TypyZadanky t;
    for (const QString& x : typy) {
        if (t.prvni.isEmpty()) t.prvni = x;
        else if (x != t.prvni) {
            t.druhy = x;
            break;
        }
    }
    return t;
}

bool JeNavratka(const QString& zpusOdberu) { return zpusOdberu.trimmed().startsWith(QLatin1Char('N')); }

SkladyZadanky SkladyProZadanku(const QString& dp, int firSklad, bool navratka, const QString& typ1)
{
    SkladyZadanky s;
    s.firSklad = firSklad;
    if (dp.trimmed() != u"81") {
        s.sklad = 1;
        s.zakazka = 901;
        return s;
    }
    if (s.firSklad == 0) s.firSklad = 4;
    const bool material = typ1.trimmed() == u"3";
    if (navratka && material) {
        s.sklad = 10;
        s.firSklad = 10;
        s.pSkl = 7;
    } else if (navratka) {
        s.sklad = s.firSklad;
        s.pSkl = 1;
    } else if (material) {
        s.sklad = 7;
        s.pSkl = 10;
    } else {
        s.sklad = 1;
        s.pSkl = s.firSklad;
    }
    return s;
}

Currency MnozstviZadanky(Currency mnoz, PolozkaVydeje& v, bool obecna, bool pokrObj)
{
    Currency m = mnoz;
    if (m.isZero()) return v.mnozVyd;
    if ((obecna || pokrObj) && v.mnozVyd != v.mnozPoz) {
        m = v.mnozVyd;
    } else {
        const Currency zbyva = v.mnozVyd - v.mnoz;
        const Currency abs = m < Currency() ? -m : m;
        if (abs > zbyva) m = m < Currency() ? -zbyva : zbyva;
    }
    v.mnoz += m;
    return m;
}

Currency MnozstviNavratky(Currency mnoz) { return mnoz < Currency() ? mnoz : -mnoz; }

bool VyrobniVydejZapnut() { return false; }

} // namespace stock::pohyb

#include "stock/pohyb/vyberobjednavek.h"
#include <algorithm>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::pohyb {

// The order choice's own helpers (a named namespace: the build joins files).
namespace vyberobj_p {

bool ma(const MemTable& t, const char* pole) { return t.fieldIndex(QLatin1String(pole)) >= 0; }

QString text(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

Currency castka(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }

void nastav(MemTable& t, const char* pole, const QVariant& hodnota) { t.NastavPole(QLatin1String(pole), hodnota); }

void nastavCastku(MemTable& t, const char* pole, Currency c) { nastav(t, pole, QVariant::fromValue(c)); }

// Copies the column of the order into the head, the same name unless `z` names another.
void kopiruj(MemTable& h, const char* pole, const MemTable& obj, const char* z = nullptr)
{
    if (!ma(obj, z ? z : pole)) return;
    nastav(h, pole, text(obj, z ? z : pole));
}

} // namespace vyberobj_p

namespace vo = vyberobj_p;

TabulkyObjednavek TabulkyVyberuObjednavek(const QString& typ)
{
    if (typ.trimmed() == u"NA") return {QStringLiteral("S043"), QStringLiteral("S044"), true};
    return {QStringLiteral("S041"), QStringLiteral("S042"), false};
}

void NactiOtevreneObjednavky(db::Transaction& tr, const TabulkyObjednavek& tab, const QString& nazevDO, MemTable& t)
{
    const QString nazev = nazevDO.trimmed().toUpper();
    QString sql = QStringLiteral("select B.AdrNazev1, B.AdrNazev2, B.AdrUlice, B.AdrMisto, B.AdrPSC, B.AdrZeme,"
                                 "       A.*"
                                 "  from ")
                  + tab.hlava
                  + QStringLiteral(" A left join H031 B on B.Nazev = A.NazevDO"
                                   " where (not(A.DATUM is null)) and (A.DATVYRIZ is null)");
    if (!nazev.isEmpty()) sql += QStringLiteral("   and (upper(A.NazevDO collate PXW_CSY) = :NAZEVDO)");
    sql += QStringLiteral(" order by A.EVIDCIS");
    db::Query q(tr, sql);
    if (!nazev.isEmpty()) q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazev);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

void NactiRadkyObjednavky(db::Transaction& tr, const TabulkyObjednavek& tab, int64_t evidcis, int objPTridPol,
                          MemTable& t)
{
    QString sql = QStringLiteral("select B.ID, B.RADEK, B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.MNOZOBJ, B.MJ, B.MNOZDOD,"
                                 " B.TERMINB, B.POZNAMKA2,");
    if (tab.dodavatelske) {
        sql += QStringLiteral(" B.CENA from ") + tab.radky + QStringLiteral(" B where EVIDCIS = :EVIDCIS order by Radek");
    } else {
        sql += QStringLiteral(" B.MNOZREZ, B.PCENA, B.PCENAD, B.PROC, B.PCenaP, B.PCenaPD, B.TypAltPol, B.POZNAMKA3,"
                              " C.Poloha, D.Druh, D.Info1"
                              "  from ")
               + tab.radky
               + QStringLiteral(" B"
                                "       left join S011 C on C.Cislo = B.Cislo and C.Sklad = B.Sklad"
                                "       left join S010 D on D.Cislo = B.Cislo"
                                " where EVIDCIS = :EVIDCIS"
                                "   and ((coalesce(B.TypAltPol,'') = '') or (B.TypAltPol in ('#','1','2','8','9')))");
        switch (objPTridPol) {
        case 1: sql += QStringLiteral(" order by B.CISLO, B.RADEK"); break;
        case 2: sql += QStringLiteral(" order by B.NAZEV, B.POPIS, B.RADEK"); break;
        case 3: sql += QStringLiteral(" order by D.Druh, C.Poloha, B.Cislo, B.NAZEV, B.POPIS, B.RADEK"); break;
        default: sql += QStringLiteral(" order by B.EVIDCIS, B.RADEK"); break;
        }
    }
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(evidcis);
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

bool ProjdeFiltremObjednavek(const QString& nazevDO, const QString& filtr)
{
    const QString f = filtr.trimmed().toUpper();
    return f.isEmpty() || nazevDO.trimmed().toUpper().contains(f);
}

QString KlicObjednavky(int64_t evidcis) { return QString::number(evidcis).left(20); }

void PrepniOznaceniObjednavky(QStringList& seznObj, int64_t evidcis)
{
    const QString k = KlicObjednavky(evidcis);
    if (!seznObj.removeAll(k)) seznObj.append(k);
    std::sort(seznObj.begin(), seznObj.end());
}

bool NaplnHlavuZObjednavky(MemTable& h, const MemTable& o, const QString& typ, const QString& danDokl, bool prvni)
{
    if (h.state() == MemTable::State::Browse) h.Edit();
    const QString nazevDO = vo::text(o, "NAZEVDO");
    if (vo::text(h, "NAZEVDO").isEmpty()) vo::nastav(h, "NAZEVDO", nazevDO);
    if (vo::text(h, "NAZEV1").isEmpty() || vo::text(h, "MISTO").isEmpty()) {
        const QString nazev1 = vo::text(o, "NAZEV1").isEmpty() ? nazevDO : vo::text(o, "NAZEV1");
        vo::nastav(h, "NAZEV1", nazev1);
        vo::nastav(h, "ADRNAZEV1", nazev1);
        for (const char* p : {"NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"}) {
            vo::kopiruj(h, p, o);
            vo::kopiruj(h, (QByteArray("ADR") + p).constData(), o, p);
        }
    }
    for (const char* p : {"ICO", "DIC"})
        if (vo::text(h, p).isEmpty()) vo::kopiruj(h, p, o);
    for (const char* p : {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME", "CISLOOBJ", "EMAIL"})
        vo::kopiruj(h, p, o);
    if (typ != u"PR") return false;
    if (prvni) vo::kopiruj(h, "ZPUSDOPR", o);
    const QString kodOZ = vo::text(o, "KODOZ");
    if (kodOZ.toLongLong() > 0) vo::nastav(h, "KODOZ", kodOZ.toLongLong());
    if (danDokl != u"2" && !vo::text(o, "FORMAUHR").isEmpty()) {
        vo::nastav(h, "FORMAUHR", vo::text(o, "FORMAUHR"));
        return true;
    }
    return false;
}

PoplatekRadku NaplnRadekZObjednavky(MemTable& r, const MemTable& b, const MemTable& o, const VolbyRadkuObjednavky& v)
{
    if (r.state() == MemTable::State::Browse) r.Edit();
    PoplatekRadku p;
    vo::nastav(r, "SKLAD", vo::text(b, "SKLAD").toInt());
    const Currency otevreno = vo::castka(b, "MNOZOBJ") - vo::castka(b, "MNOZDOD");
    vo::nastavCastku(r, "MNOZ", otevreno < Currency() ? Currency() : otevreno);
    if (v.textyRadku)
        for (const char* f : {"NAZEV", "POPIS"}) vo::nastav(r, f, vo::text(b, f));
    if (v.nakup) {
        vo::nastavCastku(r, "CENA", vo::castka(b, "CENA"));
    } else {
        for (const char* f : {"NAZEV", "POPIS"}) vo::nastav(r, f, vo::text(b, f));
        const Currency proc = vo::castka(b, "PROC");
        vo::nastavCastku(r, "PROC", proc);
        const Currency pcena = vo::castka(b, v.cenaSDph ? "PCENAD" : "PCENA");
        vo::nastavCastku(r, "PCENA", pcena);
        vo::nastavCastku(r, "DCENA", proc.isZero() ? pcena : vo::castka(b, v.cenaSDph ? "PCENAPD" : "PCENAP"));
        if (v.ukazCenaJedn == 1) {
            vo::nastavCastku(r, "MPCENA", vo::castka(b, "PCENAP"));
            vo::nastavCastku(r, "MPCENAD", vo::castka(b, "PCENAPD"));
        }
        vo::nastav(r, "ZMENA", QStringLiteral("Z"));
        vo::nastavCastku(r, "MNOZREZ", vo::castka(b, "MNOZREZ"));
        vo::nastav(r, "POZNAMKA3", vo::text(b, "POZNAMKA3"));
        QString tisk = vo::text(r, "TISKPARAM");
        if (tisk.size() < 10) tisk = QStringLiteral("0000000000");
        if (vo::text(b, "TYPALTPOL") == u"#") tisk[8] = QLatin1Char('1');
        vo::nastav(r, "TISKPARAM", tisk);
        if (v.objPTridPol == 3) vo::nastav(r, "POLOHA", vo::text(b, "POLOHA"));
        const QString info = vo::text(b, "INFO1").toUpper();
        p.doprava = info == u"DOPRAVA";
        p.platba = info == u"PLATBA";
    }
    if (vo::text(r, "TYP2") != u"4" && !v.bezPoznamek) vo::nastav(r, "POZNAMKA2", vo::text(b, "POZNAMKA2"));
    vo::nastav(r, "CISLOOBJ", vo::text(o, "EVIDCIS"));
    vo::nastav(r, "RADEKOBJ", vo::text(b, "ID").toLongLong());
    vo::nastav(r, "VARSYMOBJ", vo::text(o, "CISLOOBJ"));
    return p;
}

} // namespace stock::pohyb

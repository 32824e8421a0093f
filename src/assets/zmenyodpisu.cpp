// Depreciation changes by hand and the deletion of a card.
#include "assets/zmenyodpisu.h"
#include <algorithm>
#include "assets/sluzbai11.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/rounding.h"

namespace {

QString txtZm(const char* t) { return QString::fromUtf8(t); }

void podleKartyZm(db::Transaction& t, const char* sql, qint64 invCis)
{
    db::Query q(t, QString::fromLatin1(sql));
    q.ParamByName(QStringLiteral("INVCIS")).setInt64(invCis);
    q.ExecQuery();
}

// The last period a changed plan may reach.
constexpr int kPosledniObdobi = 219912;

} // namespace

namespace zmenyodpisu {

StavUOdpisu NactiStav(db::Transaction& t, qint64 invCis, int obdobi)
{
    StavUOdpisu s;
    s.invCis = invCis;
    s.obdobi1 = obdobi;
    db::Query q(t, QStringLiteral("select A.Nazev, A.DobaUOdp, A.PorizCena,\n"
                                  "  (select count(*) from I023 where (InvCis = A.InvCis) and (Obdobi < :OBDOBI)) as Pocet,\n"
                                  "  (select coalesce(sum(Uplatneno),0) from I023 where (InvCis = A.InvCis) and (Obdobi < :OBDOBI)) as Uplatneno,\n"
                                  "  (select Odpisy from I023 where (InvCis = A.InvCis) and (Obdobi = :OBDOBI)) as Odpisy\n"
                                  "  from I020 A where (A.InvCis = :INVCIS)"));
    q.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
    q.ParamByName(QStringLiteral("INVCIS")).setInt64(invCis);
    q.ExecQuery();
    if (q.Eof()) throw TChybaKnihy(txtZm("Inventární číslo %1 neexistuje !").arg(invCis), QString());
    s.nazev = q.field(0).AsString().trimmed();
    s.dobaC = q.field(1).AsInteger();
    s.dobaU = q.field(3).AsInteger();
    s.zustCena = q.field(2).AsCurrency() - q.field(4).AsCurrency();
    s.odpisy = q.field(5).AsCurrency();
    return s;
}

std::optional<Currency> NavrhOdpisu(Currency zustCena, int mesicu)
{
    if (mesicu <= 0) return std::nullopt;
    // the amount plus 0.49 rounded to whole crowns: up, unless within 0.01 of a crown
    return Zaokrouhli(0, zustCena / Currency::fromInt(mesicu) + Currency::fromRaw(4900));
}

int ZapisZmenuUOdpisu(db::Transaction& t, const StavUOdpisu& s, int obdobiReg, const ObdobiData& obdobiUc)
{
    if (const QString z = TSluzbaMajetku::ChybaDobyOdpisovani(QStringLiteral("DOBAUODP"), s.dobaC); !z.isEmpty())
        throw TChybaKnihy(z, QString());
    const Currency mesicne = Zaokrouhli(0, s.odpisy);
    if (mesicne.isZero() || mesicne < Currency())
        throw TChybaKnihy(txtZm("Zadané odpisy jsou nulové - změnu nelze provést !"), QString());
    const int od = s.obdobi1;
    const int doObd = s.obdobi2 < od ? kPosledniObdobi : s.obdobi2;
    {
        db::Query d(t, QStringLiteral("delete from I023 where (InvCis = :INVCIS) and (Obdobi between :OD and :DO)"));
        d.ParamByName(QStringLiteral("INVCIS")).setInt64(s.invCis);
        d.ParamByName(QStringLiteral("OD")).setInteger(od);
        d.ParamByName(QStringLiteral("DO")).setInteger(doObd);
        d.ExecQuery();
    }
    db::Query ins(t, QStringLiteral("insert into I023 (InvCis, Obdobi, Odpisy, Uplatneno, ObdobiUc)\n"
                                    "  values (:INVCIS, :OBDOBI, :ODPISY, :UPLATNENO, :OBDOBIUC)"));
    Currency zbyva = s.zustCena;
    QDate datum(od / 100, od % 100, 1);
    int obdobi = od;
    int radku = 0;
    while (obdobi <= doObd && zbyva > Currency()) {
        const Currency castka = mesicne < zbyva ? mesicne : zbyva;
        const bool uplatneno = obdobi < obdobiReg;
        ins.ParamByName(QStringLiteral("INVCIS")).setInt64(s.invCis);
        ins.ParamByName(QStringLiteral("OBDOBI")).setInteger(obdobi);
        ins.ParamByName(QStringLiteral("ODPISY")).setCurrency(castka);
        ins.ParamByName(QStringLiteral("UPLATNENO")).setCurrency(uplatneno ? castka : Currency());
        ins.ParamByName(QStringLiteral("OBDOBIUC")).setInteger(uplatneno ? obdobi : 0);
        ins.ExecQuery();
        ++radku;
        zbyva -= castka;
        datum = datum.addMonths(1);
        obdobi = obdobiUc(datum);
    }
    db::Query u(t, QStringLiteral("update I020 set DobaUOdp = :DOBA where (InvCis = :INVCIS)"));
    u.ParamByName(QStringLiteral("DOBA")).setInteger(s.dobaC);
    u.ParamByName(QStringLiteral("INVCIS")).setInt64(s.invCis);
    u.ExecQuery();
    return radku;
}

int PrerusDOdpisy(db::Transaction& t, const std::vector<qint64>& karty, int rok)
{
    db::Query stav(t, QStringLiteral("select A.DatVyr,\n"
                                     "  (select Odpisy from I021 where (InvCis = A.InvCis) and (Rok = :ROK)) as Odpisy,\n"
                                     "  (select count(*) from I021 where (InvCis = A.InvCis) and (Rok >= :ROK)) as Pocet\n"
                                     "  from I020 A where (A.InvCis = :INVCIS)"));
    // later years first: the key (InvCis, Rok) stays unique while they move on
    db::Query posun(t, QStringLiteral("select Rok from I021 where (InvCis = :INVCIS) and (Rok > :ROK) order by Rok desc"));
    db::Query posunRok(t, QStringLiteral("update I021 set\n  Rok = Rok + 1\n where (InvCis = :INVCIS) and (Rok = :ROK)"));
    db::Query kopie(t, QStringLiteral("insert into I021 (InvCis,Rok,OdpRok,Odpisy,Uplatneno,KCTZ,KCCV,OpravkyDKor)\n"
                                      "  select InvCis,Rok+1,OdpRok,Odpisy,0,0,0,0 from I021 where (InvCis = :INVCIS) and (Rok = :ROK)"));
    db::Query rokNula(t, QStringLiteral("update I021 set Uplatneno = 0 where (InvCis = :INVCIS) and (Rok = :ROK)"));
    db::Query karta(t, QStringLiteral("update I020 set RocDOdpis = 0, RDOdpis = 0 where (InvCis = :INVCIS)"));
    int prerusenych = 0;
    for (const qint64 inv : karty) {
        stav.ParamByName(QStringLiteral("ROK")).setInteger(rok);
        stav.ParamByName(QStringLiteral("INVCIS")).setInt64(inv);
        stav.ExecQuery();
        const bool ma = !stav.Eof() && stav.field(0).isNull() && stav.field(1).AsCurrency() > Currency() && stav.field(2).AsInteger() > 0;
        stav.Close();
        if (!ma) continue;
        std::vector<int> roky;
        posun.ParamByName(QStringLiteral("INVCIS")).setInt64(inv);
        posun.ParamByName(QStringLiteral("ROK")).setInteger(rok);
        for (posun.ExecQuery(); !posun.Eof(); posun.Next()) roky.push_back(posun.field(0).AsInteger());
        posun.Close();
        for (const int r : roky) {
            posunRok.ParamByName(QStringLiteral("INVCIS")).setInt64(inv);
            posunRok.ParamByName(QStringLiteral("ROK")).setInteger(r);
            posunRok.ExecQuery();
        }
        for (db::Query* q : {&kopie, &rokNula}) {
            q->ParamByName(QStringLiteral("INVCIS")).setInt64(inv);
            q->ParamByName(QStringLiteral("ROK")).setInteger(rok);
            q->ExecQuery();
        }
        karta.ParamByName(QStringLiteral("INVCIS")).setInt64(inv);
        karta.ExecQuery();
        ++prerusenych;
    }
    return prerusenych;
}

void VymazKartu(db::Transaction& t, qint64 invCis)
{
    {
        // The journal keeps the card's inventory number on both sides of its asset rows.
        db::Query q(t, QStringLiteral("select count(*) from H052 where (Zdroj = 'IM') and (FakturaM = :INVCIS)"));
        q.ParamByName(QStringLiteral("INVCIS")).setInt64(invCis);
        q.ExecQuery();
        if (q.field(0).AsInteger() > 0)
            throw TChybaKnihy(txtZm("Karta IM %1 má zaúčtované doklady v účetním deníku, nelze ji vymazat !").arg(invCis), QString());
    }
    podleKartyZm(t, "delete from I020 where (InvCis = :INVCIS)", invCis);
    podleKartyZm(t, "delete from I021 where (InvCis = :INVCIS)", invCis);
    podleKartyZm(t, "delete from I023 where (InvCis = :INVCIS)", invCis);
    podleKartyZm(t, "delete from I024 where (InvCis = :INVCIS)", invCis);
}

bool PrerusOdpisyRoku(DanovyPlan& plan, int rok, int rokRegistru)
{
    auto it = std::find_if(plan.roky.begin(), plan.roky.end(), [rok](const RadekDPlanu& r) { return r.rok == rok; });
    if (it == plan.roky.end()) return false;
    RadekDPlanu kopie = *it;
    it->kcTZ = it->kcCV = it->opravkyDKor = Currency();
    for (auto r = it; r != plan.roky.end(); ++r) {
        ++r->rok;
        if (r->rok > rokRegistru) r->uplatneno = Currency();
    }
    kopie.zustCena = kopie.zustCena + kopie.odpisy;
    kopie.uplatneno = Currency();
    plan.roky.insert(it, kopie);
    return true;
}

void PrepoctiStavDOdpisu(DanovyPlan& plan, Currency vstupCenaD, int rok, Currency& opravkyDPS, Currency& rocDOdpis,
                         Currency& rDOdpis)
{
    Currency hodnota = vstupCenaD;
    opravkyDPS = rocDOdpis = rDOdpis = Currency();
    int odpRok = 0;
    for (RadekDPlanu& r : plan.roky) {
        if (!r.uplatneno.isZero()) r.odpRok = ++odpRok;
        hodnota = hodnota - r.uplatneno + r.kcTZ - r.kcCV;
        r.zustCena = hodnota;
        if (r.rok < rok) opravkyDPS += r.uplatneno;
        if (r.rok == rok) {
            rocDOdpis = r.odpisy;
            rDOdpis = r.uplatneno;
        }
    }
    plan.opravkyDPS = opravkyDPS;
    plan.rocDOdpis = rocDOdpis;
}

} // namespace zmenyodpisu

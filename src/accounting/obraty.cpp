#include "accounting/obraty.h"
#include <map>
#include <tuple>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/text/rounding.h"

namespace obraty {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString naSest(QString u)
{
    u = u.trimmed();
    if (!u.isEmpty() && u.size() < 6) u = u.leftJustified(6, QLatin1Char('0'));
    return u;
}

// The dimension conditions of one side ("M", "D" or "" for H053), in their order.
QString podminky(const Filtr& f, const QString& s, bool sFakturou)
{
    QString w;
    const auto text = [&](const QString& a, const QString& b, const char* sloupec, const char* par) {
        if (a.trimmed().isEmpty()) return;
        const QString c = S(sloupec) + s;
        if (!b.trimmed().isEmpty())
            w += S(" AND (") + c + S(" >= :") + S(par) + S("1) AND (") + c + S(" <= :") + S(par) + S("2)");
        else
            w += S(" AND (") + c + S(" = :") + S(par) + S("1)");
    };
    text(f.stred1, f.stred2, "STRED", "STRED");
    text(f.anal1, f.anal2, "ANAL", "ANAL");
    text(f.vykon1, f.vykon2, "VYKON", "VYKON");
    const auto cislo = [&](int64_t a, int64_t b, const char* sloupec, const char* par) {
        if (a <= 0) return;
        const QString c = S(sloupec) + s;
        if (b != 0) w += S(" AND (") + c + S(" >= :") + S(par) + S("1) AND (") + c + S(" <= :") + S(par) + S("2)");
        else w += S(" AND (") + c + S(" = :") + S(par) + S("1)");
    };
    cislo(f.zakazka1, f.zakazka2, "ZAKAZKA", "ZAKAZKA");
    if (sFakturou) cislo(f.faktura1, f.faktura2, "FAKTURA", "FAKTURA");
    return w;
}

void nastav(db::Query& q, const Filtr& f)
{
    const auto p = [&](const char* n, const QVariant& v) {
        if (!q.hasParam(QLatin1String(n))) return;
        if (v.typeId() == QMetaType::LongLong) q.ParamByName(QLatin1String(n)).setInt64(v.toLongLong());
        else q.ParamByName(QLatin1String(n)).setString(v.toString());
    };
    p("UCET1", f.ucet1), p("UCET2", f.ucet2);
    p("STRED1", f.stred1), p("STRED2", f.stred2), p("ANAL1", f.anal1), p("ANAL2", f.anal2);
    p("VYKON1", f.vykon1), p("VYKON2", f.vykon2);
    p("ZAKAZKA1", qlonglong(f.zakazka1)), p("ZAKAZKA2", qlonglong(f.zakazka2));
    p("FAKTURA1", qlonglong(f.faktura1)), p("FAKTURA2", qlonglong(f.faktura2));
}

Filtr upraven(Filtr f)
{
    f.ucet1 = naSest(f.ucet1);
    f.ucet2 = f.ucet2.trimmed().isEmpty() ? f.ucet1 : naSest(f.ucet2);
    return f;
}

}  // namespace

QString ChybaUctu(const QString& ucet1, const QString& ucet2)
{
    for (const QString& u : {ucet1.trimmed(), ucet2.trimmed()}) {
        if (u.size() > 6) return S("Chybně zadaný účet - účet má nejvýše 6 číslic !");
        for (QChar c : u)
            if (!c.isDigit()) return S("Chybně zadaný účet - účet tvoří číslice !");
    }
    return {};
}

std::vector<Mesic> Vypocti(db::Transaction& t, Filtr f, int rokParametru, int rokFirmy)
{
    f = upraven(f);
    if (!t.active()) t.start();
    db::Query m(t, S("select max(Obdobi) as maxObdobi from H052 where Obdobi < :Obdobi9x"));
    m.ParamByName(QStringLiteral("Obdobi9x")).setInteger(rokParametru * 100 + 90);
    m.ExecQuery();
    const int mesicu = std::max(12, m.Eof() || m.field(0).isNull() ? 0 : m.field(0).AsInteger() % 100);
    m.Close();
    std::vector<Mesic> v(static_cast<size_t>(mesicu));
    std::map<int, size_t> podleObdobi;
    for (int i = 0; i < mesicu; ++i) {
        v[size_t(i)].obdobi = rokFirmy * 100 + i + 1;
        podleObdobi[v[size_t(i)].obdobi] = size_t(i);
    }
    db::Query ps(t, S("SELECT SUM(PSMD) as PSMD, SUM(PSDAL) as PSDAL FROM H053 WHERE (UCET >= :UCET1) AND (UCET <= :UCET2)") +
                        podminky(f, QString(), false));
    nastav(ps, f);
    ps.ExecQuery();
    Currency pd = ps.Eof() ? Currency() : ps.field(0).AsCurrency(), pc = ps.Eof() ? Currency() : ps.field(1).AsCurrency();
    ps.Close();
    db::Query o(t, S("SELECT OBDOBI, SUM(KC) as OBRATMD, SUM(0.00) as OBRATDAL FROM H052"
                     " WHERE (UCETM >= :UCET1) AND (UCETM <= :UCET2)") + podminky(f, S("M"), true) +
                   S(" GROUP BY 1 UNION ALL SELECT OBDOBI, SUM(0.00) as OBRATMD, SUM(KC) as OBRATDAL FROM H052"
                     " WHERE (UCETD >= :UCET1) AND (UCETD <= :UCET2)") + podminky(f, S("D"), true) + S(" GROUP BY 1"));
    nastav(o, f);
    for (o.ExecQuery(); !o.Eof(); o.Next()) {
        const auto it = podleObdobi.find(o.field(0).AsInteger());
        if (it == podleObdobi.end()) continue;
        v[it->second].obratMD += o.field(1).AsCurrency();
        v[it->second].obratDAL += o.field(2).AsCurrency();
    }
    for (Mesic& r : v) {
        r.psMD = pd, r.psDAL = pc;
        const Currency b = pd - pc + r.obratMD - r.obratDAL;
        if (b > Currency()) r.zustMD = b, r.zustDAL = {};
        else r.zustMD = {}, r.zustDAL = -b;
        pd = r.zustMD, pc = r.zustDAL;
    }
    return v;
}

QString DotazRadku(const Filtr& f0)
{
    const Filtr f = upraven(f0);
    QString sql = S("SELECT * FROM H052 WHERE (OBDOBI = :OBDOBI)"
                    " AND (((UCETM >= :UCET1) AND (UCETM <= :UCET2)) OR ((UCETD >= :UCET1) AND (UCETD <= :UCET2)))");
    // Each dimension is matched on either side, whichever side the account matched on.
    const auto text = [&](const QString& a, const QString& b, const char* c) {
        if (a.trimmed().isEmpty()) return;
        const QString m = S(c) + S("M"), d = S(c) + S("D"), p = S(c);
        if (!b.trimmed().isEmpty())
            sql += S(" AND (((") + m + S(" >= :") + p + S("1) AND (") + m + S(" <= :") + p + S("2)) OR ((") + d + S(" >= :") + p +
                   S("1) AND (") + d + S(" <= :") + p + S("2)))");
        else
            sql += S(" AND ((") + m + S(" = :") + p + S("1) OR (") + d + S(" = :") + p + S("1))");
    };
    text(f.stred1, f.stred2, "STRED");
    text(f.anal1, f.anal2, "ANAL");
    text(f.vykon1, f.vykon2, "VYKON");
    const auto cislo = [&](int64_t a, int64_t b, const char* c) {
        if (a <= 0) return;
        text(QString::number(a), b != 0 ? QString::number(b) : QString(), c);
    };
    cislo(f.zakazka1, f.zakazka2, "ZAKAZKA");
    cislo(f.faktura1, f.faktura2, "FAKTURA");
    return sql + S(" ORDER BY ZDROJ,DOKLAD,RADEK");
}

void NastavParametryRadku(db::Query& q, const Filtr& f) { nastav(q, upraven(f)); }

// ---------------------------------------------------------------- opening balances

std::vector<RadekPS> NactiPocatecniStav(db::Transaction& t)
{
    if (!t.active()) t.start();
    db::Query q(t, S("SELECT UCET,STRED,ANAL,VYKON,ZAKAZKA,PSMD,PSDAL FROM H053 ORDER BY UCET,STRED,ANAL,VYKON,ZAKAZKA"));
    std::vector<RadekPS> v;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                     q.field(3).AsString().trimmed(), q.field(4).isNull() ? 0 : q.field(4).AsInt64(), q.field(5).AsCurrency(),
                     q.field(6).AsCurrency()});
    return v;
}

SouctyPS Soucty(const std::vector<RadekPS>& r)
{
    SouctyPS s;
    for (const RadekPS& x : r) s.md += x.psMD, s.dal += x.psDAL;
    return s;
}

TVysledekUkonu ZapisPocatecniStav(db::Database& d, const std::vector<RadekPS>& radky)
{
    TUkonKnihy u;
    u.zmena = S("Oprava");
    u.popis = S("Počáteční stav účtů");
    u.klice = S("H053");
    u.rutina = S("TFormU11.ZapisPocatecniStav");
    u.prace = [&](TTransakceKnihy& t) {
        for (const RadekPS& r : radky)
            if (!r.ucet.isEmpty() && (!ChybaUctu(r.ucet, {}).isEmpty() || r.ucet.size() != 6))
                throw TOdmitnutiUkonu(S("Chybně zadaný účet ") + r.ucet + S(" - účet tvoří šest číslic !"), false);
        db::Query del(t.rok, S("delete from H053"));
        del.ExecQuery();
        db::Query ins(t.rok, S("insert into H053 (UCET,STRED,ANAL,VYKON,ZAKAZKA,PSMD,PSDAL) values (:UCET,:STRED,:ANAL,:VYKON,:ZAKAZKA,:PSMD,:PSDAL)"));
        for (const RadekPS& r : radky) {
            if (r.ucet.isEmpty() || r.ucet == QLatin1String("000000")) continue;
            ins.ParamByName(QStringLiteral("UCET")).setString(r.ucet);
            for (const auto& [p, v] : {std::pair{"STRED", r.stred}, std::pair{"ANAL", r.anal}, std::pair{"VYKON", r.vykon}}) {
                if (v.isEmpty()) ins.ParamByName(QLatin1String(p)).setNull();
                else ins.ParamByName(QLatin1String(p)).setString(v);
            }
            ins.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(r.zakazka);
            ins.ParamByName(QStringLiteral("PSMD")).setCurrency(r.psMD);
            ins.ParamByName(QStringLiteral("PSDAL")).setCurrency(r.psDAL);
            ins.ExecQuery();
        }
    };
    db::Transaction t(d);
    TProvadecUkonu p(t);
    return p.Proved(u, S("H053"), u.klice);
}

// ---------------------------------------------------------------- budgets

std::vector<Rozpocet> Rozpocty(db::Transaction& t)
{
    if (!t.active()) t.start();
    db::Query q(t, S("select CisR, Rok, Nazev from U171 order by CisR"));
    std::vector<Rozpocet> v;
    for (q.ExecQuery(); !q.Eof(); q.Next()) v.push_back({q.field(0).AsInteger(), q.field(1).AsInteger(), q.field(2).AsString().trimmed()});
    return v;
}

TVysledekUkonu NovyRozpocet(db::Database& d, int rok, const QString& nazev, int& cisR)
{
    TUkonKnihy u;
    u.zmena = S("Nový záznam");
    u.popis = S("Nový rozpočet");
    u.rutina = S("TFormU11.NovyRozpocet");
    u.klicePoPraci = [&cisR] { return QString::number(cisR); };
    u.prace = [&](TTransakceKnihy& t) {
        cisR = NoveCisloRozpoctu(t.rok, rok);
        db::Query q(t.rok, S("insert into U171 (CisR,Rok,Nazev,Ucet1,Ucet2) values (:CisR,:Rok,:Nazev,'500000','598999')"));
        q.ParamByName(QStringLiteral("CisR")).setInteger(cisR);
        q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
        q.ParamByName(QStringLiteral("Nazev")).setString(nazev.left(80));
        q.ExecQuery();
    };
    db::Transaction t(d);
    TProvadecUkonu p(t);
    return p.Proved(u, S("U171"));
}

std::vector<RadekRozpoctu> RadkyRozpoctu(db::Transaction& t, int cisR)
{
    if (!t.active()) t.start();
    db::Query q(t, S("select Ucet,Stred,Anal,Vykon,Zakazka,RozpocetS,RozpocetU from U172 where CisR = :CisR order by Ucet,Stred,Anal,Vykon,Zakazka"));
    q.ParamByName(QStringLiteral("CisR")).setInteger(cisR);
    std::vector<RadekRozpoctu> v;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed(),
                     q.field(3).AsString().trimmed(), q.field(4).isNull() ? 0 : q.field(4).AsInt64(), q.field(5).AsCurrency(),
                     q.field(6).AsCurrency()});
    return v;
}

int NoveCisloRozpoctu(db::Transaction& t, int rok)
{
    if (!t.active()) t.start();
    db::Query q(t, S("select max(CisR) from U171 where CisR >= :Od and CisR <= :Do"));
    q.ParamByName(QStringLiteral("Od")).setInteger(rok * 1000 + 1);
    q.ParamByName(QStringLiteral("Do")).setInteger(rok * 1000 + 999);
    q.ExecQuery();
    const int max = q.Eof() || q.field(0).isNull() ? 0 : q.field(0).AsInteger();
    return max > 0 ? max + 1 : rok * 1000 + 1;
}

QString ChybaTvorby(const ZadaniTvorby& z, double& koef)
{
    for (int o : {z.obdobi1, z.obdobi2})
        if (o % 100 < 1 || o % 100 > 12 || o / 100 < 1900 || o / 100 > 2999)
            return S("Chybně zadané období pro tvorbu rozpočtu - měsíc 1 až 12 !");
    if (z.obdobi1 / 100 != z.obdobi2 / 100 || z.obdobi1 > z.obdobi2)
        return S("Období pro tvorbu rozpočtu musí být z jednoho roku a první nesmí být za druhým !");
    bool ok = false;
    QString k = z.koef.trimmed();
    k.replace(QLatin1Char(','), QLatin1Char('.'));
    koef = k.toDouble(&ok);
    if (!ok || koef < 0 || koef > 1000) return S("Chybně zadaný koeficient - zadejte číslo !");
    if (z.cisR <= 0) return S("Není vybrán rozpočet !");
    return {};
}

Currency CastkaRozpoctu(Currency kc, bool md) { return md ? kc : -kc; }

TVysledekUkonu VytvorRozpocet(db::Database& d, db::Database& archiv, const ZadaniTvorby& z, double koef)
{
    // The postings are read before the work: from the archive year's own database.
    std::map<std::tuple<QString, QString, QString, QString, int64_t>, Currency> skupiny;
    {
        db::Transaction a(archiv, db::Transaction::ReadOnly);
        a.start();
        for (const bool md : {true, false}) {
            const QString s = md ? S("M") : S("D");
            db::Query q(a, S("select Ucet") + s + S(", Stred") + s + S(", Anal") + s + S(", Vykon") + s + S(", Zakazka") + s +
                               S(", sum(Kc) from H052 where Obdobi >= :Obdobi1 and Obdobi <= :Obdobi2 and Ucet") + s +
                               S(" >= '500000' and Ucet") + s + S(" < '598999' group by 1,2,3,4,5"));
            q.ParamByName(QStringLiteral("Obdobi1")).setInteger(z.obdobi1);
            q.ParamByName(QStringLiteral("Obdobi2")).setInteger(z.obdobi2);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                auto klic = std::make_tuple(q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(),
                                            q.field(2).AsString().trimmed(), q.field(3).AsString().trimmed(),
                                            q.field(4).isNull() ? int64_t(0) : q.field(4).AsInt64());
                // A cost's credit (a correction, a return) lowers the cost.
                skupiny[klic] += CastkaRozpoctu(q.field(5).AsCurrency(), md);
            }
        }
    }
    TUkonKnihy u;
    u.zmena = S("TFormU11.btnTvorbaRozpoctuClick");
    u.popis = S("Tvorba rozpočtu ") + QString::number(z.cisR);
    u.klice = QString::number(z.cisR);
    u.rutina = S("TFormU11.btnTvorbaRozpoctuClick");
    u.tabulkaChyby = S("U172");
    u.zprava = S("Při tvorbě a zápisu rozpočtu došlo k chybě !");
    const Currency k = Currency::fromDouble(koef);
    u.prace = [&](TTransakceKnihy& t) {
        db::Query del(t.rok, S("delete from U172 where CisR = :CisR"));
        del.ParamByName(QStringLiteral("CisR")).setInteger(z.cisR);
        del.ExecQuery();
        db::Query ins(t.rok, S("insert into U172 (CisR,Ucet,Stred,Anal,Vykon,Zakazka,RozpocetS,RozpocetU)"
                               " values (:CisR,:Ucet,:Stred,:Anal,:Vykon,:Zakazka,:RozpocetS,0)"));
        for (const auto& [klic, kc] : skupiny) {
            const auto& [ucet, stred, anal, vykon, zak] = klic;
            ins.ParamByName(QStringLiteral("CisR")).setInteger(z.cisR);
            const auto text = [&](const char* p, const QString& v) {
                if (v.isEmpty()) ins.ParamByName(QLatin1String(p)).setNull();
                else ins.ParamByName(QLatin1String(p)).setString(v);
            };
            text("Ucet", ucet), text("Stred", stred), text("Anal", anal), text("Vykon", vykon);
            if (zak) ins.ParamByName(QStringLiteral("Zakazka")).setInt64(zak);
            else ins.ParamByName(QStringLiteral("Zakazka")).setNull();
            ins.ParamByName(QStringLiteral("RozpocetS")).setCurrency(Zaokrouhli(0, kc * k));
            ins.ExecQuery();
        }
    };
    db::Transaction t(d);
    TProvadecUkonu p(t);
    return p.Proved(u, S("U172"), u.klice);
}

// ---------------------------------------------------------------- payments

Currency KcBezDph(Currency kc, Currency kcCelk, Currency kcDph)
{
    // The share is applied whole, not as a rounded ratio: 6 050 of 12 100 with
    // 2 100 VAT is 5 000.00 exactly.
    if (kcDph.isZero() || kcCelk.isZero() || (kcCelk - kcDph) / kcCelk <= Currency()) return Zaokrouhli(2, kc);
    return Zaokrouhli(2, (kc * (kcCelk - kcDph)) / kcCelk);
}

}  // namespace obraty

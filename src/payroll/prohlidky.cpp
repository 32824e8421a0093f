#include "payroll/prohlidky.h"
#include <QStringList>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace Prohlidky {

namespace {

QString Tph(const char* t) { return QString::fromUtf8(t); }

// The highest age a condition may name.
constexpr int kNejvyssiVekAkce = 150;

void datumParamAkce(db::Query& q, const char* jmeno, const QDate& d)
{
    if (d.isValid())
        q.ParamByName(QLatin1String(jmeno)).setDate(d);
    else
        q.ParamByName(QLatin1String(jmeno)).setNull();
}

void textParamAkce(db::Query& q, const char* jmeno, const QString& s)
{
    if (s.isEmpty())
        q.ParamByName(QLatin1String(jmeno)).setNull();
    else
        q.ParamByName(QLatin1String(jmeno)).setString(s);
}

QString textAkce(const db::Query& q, const char* sloupec) { return q.FieldByName(QLatin1String(sloupec)).AsString().trimmed(); }
QDate datumAkce(const db::Query& q, const char* sloupec)
{
    const db::Field f = q.FieldByName(QLatin1String(sloupec));
    return f.isNull() ? QDate() : f.AsDate();
}

Ucastnik ucastnikAkceZDotazu(const db::Query& q)
{
    Ucastnik u;
    u.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
    u.cisOsoby = q.FieldByName(QStringLiteral("CISOSOBY")).isNull() ? 0 : q.FieldByName(QStringLiteral("CISOSOBY")).AsInteger();
    u.prijmeni = textAkce(q, "PRIJMENI");
    u.jmeno = textAkce(q, "JMENO");
    u.datNar = datumAkce(q, "DATNAR");
    u.datNast = datumAkce(q, "DATNAST");
    u.stred = textAkce(q, "STRED");
    u.anal = textAkce(q, "ANAL");
    u.trida = textAkce(q, "TRIDA");
    u.tridaISP = textAkce(q, "TRIDAISP");
    return u;
}

// The cost centres of a list "10,12" without blanks and empty items.
QStringList strediskaAkce(const QString& seznam)
{
    QStringList s;
    for (const QString& x : seznam.split(QLatin1Char(','))) if (!x.trimmed().isEmpty()) s << x.trimmed();
    return s;
}

// The query of the employees the conditions may pick, its parameters bound.
void dotazOsobAkce(db::Query& q, const Akce& a, const QList<int>& oznacene)
{
    QString sql = QStringLiteral("select CPracov, CisOsoby, Prijmeni, Jmeno, DatNar, DatNast, Stred, Anal, Trida, TridaISP\n  from M020\n");
    const QString s1 = a.stred1.trimmed(), s2 = a.stred2.trimmed();
    const QStringList seznam = strediskaAkce(s1);
    if (!oznacene.isEmpty()) {
        // the marked employees' numbers are integers read from the list, never text
        QStringList cisla;
        for (int c : oznacene) cisla << QString::number(c);
        sql += QStringLiteral(" where CPracov in (") + cisla.join(QLatin1Char(',')) + QStringLiteral(")\n");
    } else {
        sql += QStringLiteral(" where DatUkon is null\n");
        if (a.datNar1.isValid()) sql += QStringLiteral("   and DatNar >= :DatNar1\n");
        if (a.datNar2.isValid()) sql += QStringLiteral("   and DatNar <= :DatNar2\n");
        if (s1.contains(QLatin1Char(','))) {
            QStringList p;
            for (int i = 0; i < seznam.size(); ++i) p << QStringLiteral(":Stred_%1").arg(i);
            if (!p.isEmpty()) sql += QStringLiteral("   and Stred in (") + p.join(QLatin1Char(',')) + QStringLiteral(")\n");
        } else if (!s1.isEmpty()) {
            sql += s2.isEmpty() ? QStringLiteral("   and Stred = :Stred1\n") : QStringLiteral("   and Stred >= :Stred1 and Stred <= :Stred2\n");
        }
    }
    sql += QStringLiteral(" order by Prijmeni, Jmeno");
    q.setSql(sql);
    if (!oznacene.isEmpty()) return;
    if (a.datNar1.isValid()) q.ParamByName(QStringLiteral("DatNar1")).setDate(a.datNar1);
    if (a.datNar2.isValid()) q.ParamByName(QStringLiteral("DatNar2")).setDate(a.datNar2);
    if (s1.contains(QLatin1Char(','))) {
        for (int i = 0; i < seznam.size(); ++i) q.ParamByName(QStringLiteral("Stred_%1").arg(i)).setString(seznam[i]);
    } else if (!s1.isEmpty()) {
        q.ParamByName(QStringLiteral("Stred1")).setString(s1);
        if (!s2.isEmpty()) q.ParamByName(QStringLiteral("Stred2")).setString(s2);
    }
}

}   // namespace

std::vector<Polozka> DruhyAkci(db::Transaction& t)
{
    std::vector<Polozka> p;
    db::Query q(t, QStringLiteral("select *\n  from MC14\n order by Druh"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString kod = textAkce(q, "DRUH").toUpper();
        p.push_back({kod, kod + QStringLiteral(" - ") + textAkce(q, "NAZEV")});
    }
    return p;
}

std::vector<Polozka> Zarazeni(db::Transaction& t)
{
    std::vector<Polozka> p;
    db::Query q(t, QStringLiteral("select *\n  from MC12\n order by Cislo"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString kod = textAkce(q, "CISLO").toUpper();
        p.push_back({kod, kod + QStringLiteral(" - ") + textAkce(q, "TEXT")});
    }
    return p;
}

int64_t DalsiCisloAkce(db::Transaction& t, int rok)
{
    db::Query q(t, QStringLiteral("select max(CisloAkce) as CisloAkce, count(*) as Pocet\n  from M131\n"
                                  " where CisloAkce >= :CisloAkce1 and CisloAkce <= :CisloAkce2"));
    q.ParamByName(QStringLiteral("CisloAkce1")).setInteger(int64_t(rok) * 1000);
    q.ParamByName(QStringLiteral("CisloAkce2")).setInteger(int64_t(rok) * 1000 + 999);
    q.ExecQuery();
    if (q.Eof() || q.FieldByName(QStringLiteral("POCET")).AsInteger() == 0) return int64_t(rok) * 1000 + 1;
    const int64_t dalsi = q.FieldByName(QStringLiteral("CISLOAKCE")).AsInt64() + 1;
    // the numbers of the next year are not the year's to take
    return dalsi > int64_t(rok) * 1000 + 999 ? 0 : dalsi;
}

Akce NactiAkci(db::Transaction& t, int64_t cisloAkce)
{
    Akce a;
    db::Query q(t, QStringLiteral("select *\n  from M131\n where CisloAkce = :CisloAkce"));
    q.ParamByName(QStringLiteral("CisloAkce")).setInteger(cisloAkce);
    q.ExecQuery();
    if (q.Eof()) return a;
    a.cisloAkce = q.FieldByName(QStringLiteral("CISLOAKCE")).AsInt64();
    a.druh = textAkce(q, "DRUH");
    a.nazev = textAkce(q, "NAZEV");
    a.datum = datumAkce(q, "DATUM");
    a.rozsah = textAkce(q, "ROZSAH");
    a.misto = textAkce(q, "MISTO");
    a.provede = textAkce(q, "PROVEDE");
    a.poznamka = q.FieldByName(QStringLiteral("POZNAMKA")).AsString();
    a.datNar1 = datumAkce(q, "DATNAR1");
    a.datNar2 = datumAkce(q, "DATNAR2");
    a.vek1 = q.FieldByName(QStringLiteral("VEK1")).AsInteger();
    a.vek2 = q.FieldByName(QStringLiteral("VEK2")).AsInteger();
    a.datPosl1 = datumAkce(q, "DATPOSL1");
    a.datPosl2 = datumAkce(q, "DATPOSL2");
    a.stred1 = textAkce(q, "STRED1");
    a.stred2 = textAkce(q, "STRED2");
    a.tridaISP = textAkce(q, "TRIDAISP");
    a.vyberOzn = q.FieldByName(QStringLiteral("VYBEROZN")).AsInteger();
    db::Query u(t, QStringLiteral("select *\n  from M132\n where CisloAkce = :CisloAkce\n order by Prijmeni, Jmeno"));
    u.ParamByName(QStringLiteral("CisloAkce")).setInteger(cisloAkce);
    for (u.ExecQuery(); !u.Eof(); u.Next()) {
        Ucastnik x = ucastnikAkceZDotazu(u);
        x.datumP = datumAkce(u, "DATUMP");
        x.ucast = textAkce(u, "UCAST");
        x.poznamka2 = textAkce(u, "POZNAMKA2");
        a.ucastnici.push_back(x);
    }
    return a;
}

int Vek(const QDate& narozen, const QDate& den)
{
    if (!narozen.isValid() || !den.isValid()) return 0;
    int vek = den.year() - narozen.year();
    // one born on 29 February comes of age on 1 March in a common year
    if (den.month() < narozen.month() || (den.month() == narozen.month() && den.day() < narozen.day())) --vek;
    return vek;
}

QString Kontrola(const Akce& a)
{
    if (!a.datum.isValid()) return Tph("Chybně zadané datum akce !");
    if (a.vek1 < 0 || a.vek2 < 0 || a.vek1 > kNejvyssiVekAkce || a.vek2 > kNejvyssiVekAkce) return Tph("Chybně zadaný věk osoby !");
    if (a.vek1 > 0 && a.vek2 > 0 && a.vek1 > a.vek2) return Tph("Věk osoby od je vyšší než věk do !");
    if (a.datNar1.isValid() && a.datNar2.isValid() && a.datNar1 > a.datNar2) return Tph("Datum narození od je pozdější než datum do !");
    if (a.datPosl1.isValid() && a.datPosl2.isValid() && a.datPosl1 > a.datPosl2)
        return Tph("Datum poslední účasti od je pozdější než datum do !");
    if (!a.stred1.contains(QLatin1Char(',')) && !a.stred1.trimmed().isEmpty() && !a.stred2.trimmed().isEmpty()
        && a.stred1.trimmed() > a.stred2.trimmed())
        return Tph("Středisko od je vyšší než středisko do !");
    return {};
}

std::vector<Ucastnik> VyberOsoby(db::Transaction& t, const Akce& a, const QList<int>& oznacene, const QString& trida)
{
    std::vector<Ucastnik> vybrani;
    db::Query osoby(t);
    dotazOsobAkce(osoby, a, oznacene);
    // the last earlier action of the kind; the action itself does not count
    db::Query posledni(t, QStringLiteral("select max(A.Datum) as DatPosl\n  from M132 B join M131 A on A.CisloAkce = B.CisloAkce\n"
                                         " where B.CPracov = :CPracov\n   and A.Druh = :Druh\n   and A.CisloAkce <> :CisloAkce"));
    for (osoby.ExecQuery(); !osoby.Eof(); osoby.Next()) {
        Ucastnik u = ucastnikAkceZDotazu(osoby);
        posledni.ParamByName(QStringLiteral("CPracov")).setInteger(u.cPracov);
        textParamAkce(posledni, "Druh", a.druh);
        posledni.ParamByName(QStringLiteral("CisloAkce")).setInteger(a.cisloAkce);
        posledni.ExecQuery();
        const QDate naposled = posledni.Eof() ? QDate() : datumAkce(posledni, "DATPOSL");
        posledni.Close();
        const int vek = Vek(u.datNar, a.datum);
        if (a.vek1 > 0 && (!u.datNar.isValid() || vek < a.vek1)) continue;
        if (a.vek2 > 0 && (!u.datNar.isValid() || vek > a.vek2)) continue;
        const QDate last = naposled.isValid() ? naposled : u.datNast;
        if (a.datPosl1.isValid() && (!last.isValid() || a.datPosl1 > last)) continue;
        if (a.datPosl2.isValid() && (!last.isValid() || a.datPosl2 < last)) continue;
        if (!trida.trimmed().isEmpty() && u.tridaISP.trimmed() != trida.trimmed()) continue;
        u.datumP = last;
        vybrani.push_back(u);
    }
    return vybrani;
}

TUkonKnihy UkonZapisu(std::shared_ptr<const Akce> zapisovana, bool nova, int rok, std::shared_ptr<int64_t> zapsano)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM17.ZapisData");
    u.tabulkaChyby = QStringLiteral("M131");
    u.zprava = Tph("Při zápisu došlo k chybě !");
    *zapsano = 0;
    const QString klic = QString::number(zapisovana->cisloAkce);
    u.kliceChyby = [zapsano, klic] { return *zapsano > 0 ? QString::number(*zapsano) : klic; };
    u.prace = [zapisovana, nova, rok, zapsano](TTransakceKnihy& t) {
        const Akce& akce = *zapisovana;
        int64_t& cislo = *zapsano;
        if (const QString chyba = Kontrola(akce); !chyba.isEmpty()) throw TOdmitnutiUkonu(chyba, false);
        const int64_t n = nova ? DalsiCisloAkce(t.rok, rok) : akce.cisloAkce;
        if (n <= 0) throw TOdmitnutiUkonu(Tph("V roce %1 je již zapsáno 999 akcí !").arg(rok), false);
        cislo = n;
        // a new action never replaces one another workstation has just written
        // under the same number: its insert fails on the key and nothing is lost
        if (!nova) {
            for (const char* tab : {"M131", "M132"}) {
                db::Query d(t.rok, QStringLiteral("delete from %1\n where CisloAkce = :CisloAkce").arg(QLatin1String(tab)));
                d.ParamByName(QStringLiteral("CisloAkce")).setInteger(n);
                d.ExecQuery();
            }
        }
        db::Query q(t.rok, QStringLiteral(
            "insert into M131 (CisloAkce,Druh,Nazev,Datum,Rozsah,Misto,Provede,Poznamka,DatNar1,DatNar2,Vek1,Vek2,DatPosl1,DatPosl2,"
            "Stred1,Stred2,TridaISP,VyberOzn)\n  values (:CisloAkce,:Druh,:Nazev,:Datum,:Rozsah,:Misto,:Provede,:Poznamka,:DatNar1,"
            ":DatNar2,:Vek1,:Vek2,:DatPosl1,:DatPosl2,:Stred1,:Stred2,:TridaISP,:VyberOzn)"));
        q.ParamByName(QStringLiteral("CisloAkce")).setInteger(n);
        textParamAkce(q, "Druh", akce.druh);
        textParamAkce(q, "Nazev", akce.nazev);
        datumParamAkce(q, "Datum", akce.datum);
        textParamAkce(q, "Rozsah", akce.rozsah);
        textParamAkce(q, "Misto", akce.misto);
        textParamAkce(q, "Provede", akce.provede);
        textParamAkce(q, "Poznamka", akce.poznamka);
        datumParamAkce(q, "DatNar1", akce.datNar1);
        datumParamAkce(q, "DatNar2", akce.datNar2);
        q.ParamByName(QStringLiteral("Vek1")).setInteger(akce.vek1);
        q.ParamByName(QStringLiteral("Vek2")).setInteger(akce.vek2);
        datumParamAkce(q, "DatPosl1", akce.datPosl1);
        datumParamAkce(q, "DatPosl2", akce.datPosl2);
        textParamAkce(q, "Stred1", akce.stred1);
        textParamAkce(q, "Stred2", akce.stred2);
        textParamAkce(q, "TridaISP", akce.tridaISP);
        q.ParamByName(QStringLiteral("VyberOzn")).setInteger(akce.vyberOzn);
        q.ExecQuery();
        db::Query r(t.rok, QStringLiteral(
            "insert into M132 (CisloAkce,CPracov,CisOsoby,Prijmeni,Jmeno,DatNar,DatNast,Stred,Anal,Trida,TridaISP,DatumP,Ucast,Poznamka2)\n"
            "  values (:CisloAkce,:CPracov,:CisOsoby,:Prijmeni,:Jmeno,:DatNar,:DatNast,:Stred,:Anal,:Trida,:TridaISP,:DatumP,:Ucast,:Poznamka2)"));
        for (const Ucastnik& x : akce.ucastnici) {
            r.ParamByName(QStringLiteral("CisloAkce")).setInteger(n);
            r.ParamByName(QStringLiteral("CPracov")).setInteger(x.cPracov);
            r.ParamByName(QStringLiteral("CisOsoby")).setInteger(x.cisOsoby > 0 ? x.cisOsoby : x.cPracov);
            textParamAkce(r, "Prijmeni", x.prijmeni);
            textParamAkce(r, "Jmeno", x.jmeno);
            datumParamAkce(r, "DatNar", x.datNar);
            datumParamAkce(r, "DatNast", x.datNast);
            textParamAkce(r, "Stred", x.stred);
            textParamAkce(r, "Anal", x.anal);
            textParamAkce(r, "Trida", x.trida);
            textParamAkce(r, "TridaISP", x.tridaISP);
            datumParamAkce(r, "DatumP", x.datumP);
            textParamAkce(r, "Ucast", x.ucast);
            textParamAkce(r, "Poznamka2", x.poznamka2);
            r.ExecQuery();
        }
    };
    u.klicePoPraci = [zapsano] { return QString::number(*zapsano); };
    return u;
}

TVysledekUkonu Zapis(db::Database& data, const Akce& akce, bool nova, int rok, int64_t& cislo)
{
    auto zapsano = std::make_shared<int64_t>(0);
    const TUkonKnihy u = UkonZapisu(std::make_shared<const Akce>(akce), nova, rok, zapsano);
    db::Transaction tr(data);
    TProvadecUkonu provadec(tr);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("M131"), QString::number(akce.cisloAkce));
    cislo = *zapsano;
    return v;
}

void NactiTisk(db::Transaction& t, int64_t cisloAkce, MemTable& radky)
{
    db::Query q(t, QStringLiteral(
        "select A.CisloAkce, A.Druh, A.Nazev, A.Datum, A.Rozsah, A.Misto, A.Provede, A.Poznamka,\n"
        "       A.DatNar1, A.DatNar2, A.Vek1, A.Vek2, A.DatPosl1, A.DatPosl2, A.Stred1, A.Stred2, A.TridaISP as TridaISP1, A.VyberOzn,\n"
        "       B.CPracov, B.CisOsoby, B.Prijmeni, B.Jmeno,(trim(B.Prijmeni) || ' ' || trim(B.Jmeno)) as JmenoPrac,\n"
        "       B.DatNar, B.Stred, B.Anal, B.DatNast, B.TridaISP,\n"
        "       B.DatumP, B.Ucast, B.Poznamka2\n"
        "  from M132 B join M131 A on A.CisloAkce = B.CisloAkce\n"
        " where B.CisloAkce = :CisloAkce\n"
        " order by B.Prijmeni, B.Jmeno"));
    q.ParamByName(QStringLiteral("CisloAkce")).setInteger(cisloAkce);
    q.ExecQuery();
    radky.Close();
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
}

}   // namespace Prohlidky

#include "stock/doklady/plneniobjednavek.h"
#include <QDateTime>
#include <QVariant>
#include <functional>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "stock/doklady/ciziradky.h"
#include "platform/programtime.h"

namespace stock::doklady {

// The fulfilment's own helpers (a named namespace: the build joins files).
namespace plneni_p {

QString text(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 ? QString() : t.field(i).AsString().trimmed();
}

int64_t cislo(const MemTable& t, const char* pole)
{
    bool ok = false;
    const qlonglong n = text(t, pole).toLongLong(&ok);
    return ok ? n : 0;
}

Currency castka(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    return i < 0 || t.field(i).isNull() ? Currency() : t.field(i).AsCurrency();
}

Currency castkaDotazu(const db::Query& q, int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); }

// The tables of one side: order heads and their lines.
struct Strana {
    QString hlava, radky;
    bool odberatelska = false;
};

Strana strana(bool odberatelska)
{
    return odberatelska ? Strana{QStringLiteral("S041"), QStringLiteral("S042"), true}
                        : Strana{QStringLiteral("S043"), QStringLiteral("S044"), false};
}

QString klicRadku(const QString& tabulka, int64_t obj, const QString& sloupec, int64_t radek)
{
    return tabulka + QLatin1Char(':') + QString::number(obj) + QLatin1Char(':') + sloupec + QString::number(radek);
}

// One order line the document delivers, with the lines' quantities summed.
struct Dodavka {
    QString tabulka;
    int64_t obj = 0;
    QString sloupec;   // "ID", or "RADEK" for the supplier-order line of a transfer
    int64_t radek = 0;
    Currency mnoz;
    QString klic() const { return klicRadku(tabulka, obj, sloupec, radek); }
};

struct Sber {
    QList<Dodavka> dodavky;
    QList<int64_t> obj;     // orders met on the lines, in the order met
    QList<int64_t> objPP;   // supplier orders a transfer issue delivers
};

void pridej(QList<int64_t>& seznam, int64_t obj)
{
    if (!seznam.contains(obj)) seznam.append(obj);
}

void pridejDodavku(Sber& s, const Dodavka& d)
{
    for (Dodavka& x : s.dodavky)
        if (x.klic() == d.klic()) {
            x.mnoz += d.mnoz;
            return;
        }
    s.dodavky.append(d);
}

bool dodavaRadek(const MemTable& r, const DokladPlneni& d)
{
    return d.danDokl != u"4" && text(r, "ZMENA") != u"V";
}

bool jeSleva(const MemTable& r, const NastaveniPlneni& n)
{
    return !n.polSlevaCelk.trimmed().isEmpty() && text(r, "CISLO") == n.polSlevaCelk.trimmed();
}

// The quantity a line delivers on its order line.
Currency mnozstviRadku(const MemTable& r, const NastaveniPlneni& n)
{
    Currency m = castka(r, "MNOZDOD").isZero() ? castka(r, "MNOZ") : castka(r, "MNOZDOD");
    if (n.objPVnitro == 9 && text(r, "VYKON") == u"7777") m = -m;
    return m;
}

Sber seber(MemTable& S092, const DokladPlneni& d, const NastaveniPlneni& n)
{
    Sber s;
    const Strana st = strana(JeOdberatelska(d.druhDp));
    for (S092.First(); !S092.Eof(); S092.Next()) {
        const int64_t obj = cislo(S092, "CISLOOBJ");
        const int64_t radek = cislo(S092, "RADEKOBJ");
        if (obj <= 0 || radek == 0) continue;
        if (d.danDokl == u"4") {
            pridej(s.obj, obj);
            continue;
        }
        if (!dodavaRadek(S092, d)) continue;
        // A transfer line taken from a supplier order names that order's line
        // by its number: no customer-order line is meant, and one whose ID
        // happened to be that number would be delivered wrongly.
        const int64_t objPP = cislo(S092, "VARSYMOBJ");
        if (d.typ == u"PV" && objPP > 0) {
            pridejDodavku(s, {QStringLiteral("S044"), objPP, QStringLiteral("RADEK"), radek, castka(S092, "MNOZ")});
            pridej(s.objPP, objPP);
            continue;
        }
        if (!jeSleva(S092, n)) pridejDodavku(s, {st.radky, obj, QStringLiteral("ID"), radek, mnozstviRadku(S092, n)});
        pridej(s.obj, obj);
    }
    return s;
}

// What the corrected document delivered, by order line: the correction
// takes it back before the new quantities go in (as the document's removal
// does, from the stored lines' quantities).
QHash<QString, Currency> vracene(db::Transaction& tr, const DokladPlneni& d)
{
    QHash<QString, Currency> v;
    if (!d.oprava || d.opravovany <= 0) return v;
    if (d.typ != u"NA" && d.typ != u"PR" && d.typ != u"SP" && d.typ != u"PV") return v;
    {
        db::Query q(tr, QStringLiteral("select SC02.DANDOKL from S021 left join SC02 on SC02.DP = S021.DP"
                                       " where S021.DOKLAD = :DOKLAD"));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.opravovany);
        q.ExecQuery();
        if (!q.Eof() && q.field(0).AsString().trimmed() == u"4") return v;
    }
    const QString tabulka = d.typ == u"NA" ? QStringLiteral("S044") : QStringLiteral("S042");
    db::Query q(tr, QStringLiteral("select CISLOOBJ, RADEKOBJ, MNOZ from S022 where DOKLAD = :DOKLAD"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d.opravovany);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int64_t obj = q.field(0).isNull() ? 0 : q.field(0).AsInt64();
        if (obj <= 0) continue;
        v[klicRadku(tabulka, obj, QStringLiteral("ID"), q.field(1).AsInt64())] += castkaDotazu(q, 2);
    }
    return v;
}

// The open lines of an order as the completion counts them.
struct StavObjednavky {
    int pocet = 0;
    int pocetNulDod = 0;
    QDate datVyriz;
};

// The completion count's conditions on the order lines.
QString podminkyOtevrenych(const Strana& st, const DokladPlneni& d, bool uplne)
{
    QString sql = QStringLiteral("   and (((coalesce(C.PokrObj,0) <> 1) and (B.MnozObj > 0) and (B.MnozObj > B.MnozDod)) or"
                                 "        ((coalesce(C.PokrObj,0) <> 1) and (B.MnozObj < 0) and (B.MnozObj < B.MnozDod)) or");
    sql += d.typ == u"NA" ? QStringLiteral("        ((B.MnozObj > 0) and (B.MnozObj > B.MnozDod)))")
                          : QStringLiteral("        ((coalesce(C.PokrObj,0) = 1) and (B.MNOZDOD = 0)))");
    if (!uplne) return sql;
    sql += QStringLiteral("   and (B.Cislo <> :SLEVA)   and (C.Druh in ('1','2','3'))");
    // the alternative kinds are kept on customer-order lines only
    if (st.odberatelska && d.druhDp > 1)
        sql += QStringLiteral("   and ((coalesce(B.TypAltPol,'') = '') or (B.TypAltPol in ('#','1','2','8','9')))");
    return sql;
}

StavObjednavky stavObjednavky(db::Transaction& tr, const Strana& st, int64_t obj, const DokladPlneni& d,
                              const NastaveniPlneni& n, bool uplne = true)
{
    db::Query q(tr, QStringLiteral("select count(*) as Pocet, max(A.DatVyriz) as DatVyriz,"
                                   "       sum(case when B.MnozDod = 0 then 1 else 0 end) as PocetNulDod"
                                   "  from ")
                        + st.radky + QStringLiteral(" B left join S010 C on C.Cislo = B.Cislo"
                                                    "                  left join ")
                        + st.hlava + QStringLiteral(" A on A.EvidCis = B.EvidCis where (B.EVIDCIS = :EVIDCIS)")
                        + podminkyOtevrenych(st, d, uplne));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
    if (uplne) q.ParamByName(QStringLiteral("SLEVA")).setString(n.polSlevaCelk.trimmed());
    q.ExecQuery();
    StavObjednavky s;
    s.pocet = q.field(0).AsInteger();
    if (!q.field(1).isNull()) s.datVyriz = q.field(1).AsDate();
    s.pocetNulDod = q.field(2).isNull() ? 0 : q.field(2).AsInteger();
    return s;
}

// The same count worked out before the attempts from the lines as they are
// now, with the document's quantities in place of the corrected one's.
StavObjednavky stavPoDodani(db::Transaction& tr, const Strana& st, int64_t obj, const DokladPlneni& d,
                            const NastaveniPlneni& n, const QHash<QString, Currency>& zmeny)
{
    const bool alt = st.odberatelska && d.druhDp > 1;
    db::Query q(tr, QStringLiteral("select B.ID, B.MnozObj, B.MnozDod, coalesce(C.PokrObj,0), C.Druh, B.Cislo, A.DatVyriz")
                        + (st.odberatelska ? QStringLiteral(", coalesce(B.TypAltPol,'')") : QString())
                        + QStringLiteral("  from ") + st.radky
                        + QStringLiteral(" B left join S010 C on C.Cislo = B.Cislo left join ") + st.hlava
                        + QStringLiteral(" A on A.EvidCis = B.EvidCis where B.EVIDCIS = :EVIDCIS"));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
    StavObjednavky s;
    const Currency nula;
    const Currency jedna = Currency::fromInt(1);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        if (q.field(1).isNull() || q.field(4).isNull() || q.field(5).isNull()) continue;
        const Currency obj_ = q.field(1).AsCurrency();
        const Currency dod = castkaDotazu(q, 2) + zmeny.value(klicRadku(st.radky, obj, QStringLiteral("ID"), q.field(0).AsInt64()));
        const bool pokr = castkaDotazu(q, 3) == jedna;
        bool otevreny = (!pokr && obj_ > nula && obj_ > dod) || (!pokr && obj_ < nula && obj_ < dod);
        otevreny = otevreny || (d.typ == u"NA" ? (obj_ > nula && obj_ > dod) : (pokr && dod.isZero()));
        const QString druh = q.field(4).AsString().trimmed();
        if (!otevreny || q.field(5).AsString().trimmed() == n.polSlevaCelk.trimmed()) continue;
        if (druh != u"1" && druh != u"2" && druh != u"3") continue;
        if (alt) {
            const QString a = q.field(7).AsString().trimmed();
            if (!(a.isEmpty() || a == u"#" || a == u"1" || a == u"2" || a == u"8" || a == u"9")) continue;
        }
        ++s.pocet;
        if (dod.isZero()) ++s.pocetNulDod;
        if (!q.field(6).isNull() && (!s.datVyriz.isValid() || q.field(6).AsDate() > s.datVyriz)) s.datVyriz = q.field(6).AsDate();
    }
    return s;
}

int neuplneDodanePP(db::Transaction& tr, int64_t obj, const QHash<QString, Currency>& zmeny)
{
    db::Query q(tr, QStringLiteral("select RADEK, MNOZOBJ, MNOZDOD from S044 where EVIDCIS = :EVIDCIS"));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
    int n = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const Currency dod = castkaDotazu(q, 2) + zmeny.value(klicRadku(QStringLiteral("S044"), obj, QStringLiteral("RADEK"),
                                                                        q.field(0).AsInt64()));
        if (dod < castkaDotazu(q, 1)) ++n;
    }
    return n;
}

QString klicOtazky(const char* druh, const QString& tabulka, int64_t obj)
{
    return QLatin1String(druh) + QLatin1Char(':') + tabulka + QLatin1Char(':') + QString::number(obj);
}

QString textNepokryta(int64_t obj)
{
    return QStringLiteral("Objednávka ") + QString::number(obj) + QStringLiteral(" nebyla zcela pokryta !\r")
           + QStringLiteral("Označit objednávku jako vyřízenou ?");
}

QString textZmenena(int64_t obj)
{
    return QStringLiteral("Objednávka ") + QString::number(obj)
           + QStringLiteral(" se mezitím změnila na jiné stanici - doklad nelze zapsat !\rNačtěte objednávku znovu.");
}

// An update of this year, repeated in the next year's database.
void provedObaRoky(db::Transaction& tr, db::Transaction* dalsi, const QString& sql,
                   const std::function<void(db::Query&)>& vazba)
{
    db::Query q(tr, sql);
    vazba(q);
    q.ExecQuery();
    if (!dalsi) return;
    db::Query d(*dalsi, sql);
    vazba(d);
    d.ExecQuery();
}

void nastavVyrizeni(db::Transaction& tr, db::Transaction* dalsi, const QString& hlava, int64_t obj, const QVariant& datum)
{
    provedObaRoky(tr, dalsi, QStringLiteral("update ") + hlava + QStringLiteral(" set  DATVYRIZ = :DATUM where (EVIDCIS = :EVIDCIS)"),
                  [&](db::Query& q) {
                      if (datum.isNull()) q.ParamByName(QStringLiteral("DATUM")).setNull();
                      else q.ParamByName(QStringLiteral("DATUM")).setDate(datum.toDate());
                      q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
                  });
}

// The delivered quantity of an order line from `precteno` to `precteno` + `mnoz`:
// no row changes when another workstation moved it meanwhile.
bool dodej(db::Transaction& tr, db::Transaction* dalsi, const QString& tabulka, int64_t obj, const QString& sloupec,
           int64_t radek, Currency precteno, Currency mnoz)
{
    db::Query q(tr, QStringLiteral("update ") + tabulka + QStringLiteral(" set MNOZDOD = :NOVE where (EVIDCIS = :EVIDCIS) and (")
                        + sloupec + QStringLiteral(" = :RADEK) and (coalesce(MNOZDOD,0) = :PRECTENO)"));
    q.ParamByName(QStringLiteral("NOVE")).setCurrency(precteno + mnoz);
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
    q.ParamByName(QStringLiteral("RADEK")).setInt64(radek);
    q.ParamByName(QStringLiteral("PRECTENO")).setCurrency(precteno);
    q.ExecQuery();
    if (q.RowsAffected() != 1) return false;
    if (dalsi) {
        db::Query d(*dalsi, QStringLiteral("update ") + tabulka + QStringLiteral(" set MNOZDOD = MNOZDOD + :MNOZ where (EVIDCIS = :EVIDCIS) and (")
                                + sloupec + QStringLiteral(" = :RADEK)"));
        d.ParamByName(QStringLiteral("MNOZ")).setCurrency(mnoz);
        d.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
        d.ParamByName(QStringLiteral("RADEK")).setInt64(radek);
        d.ExecQuery();
    }
    return true;
}

// A receipt of a partial order ('D') fills the partner's open requests
// ('R') of the same item, line after line, by the quantity received.
void rozdelNaPozadavky(db::Transaction& tr, db::Transaction* dalsi, const QString& nazevDO, const QString& polozka,
                       Currency mnoz, QList<int64_t>& seznRObj)
{
    struct Radek {
        int64_t id, obj;
        Currency dod, pozadovano;
    };
    QList<Radek> radky;
    {
        db::Query q(tr, QStringLiteral("select B.ID, B.EvidCis, B.MnozDod, (B.MnozObj - B.MnozDod) as MnozPoz"
                                       "  from S044 B join S043 A on A.EvidCis = B.EvidCis"
                                       " where NazevDO = :NazevDO"
                                       "   and A.DatVyriz is null"
                                       "   and (A.DruhObj = 'R')"
                                       "   and B.Cislo = :Cislo"
                                       "   and (B.MnozObj - B.MnozDod) > 0"
                                       " order by A.EvidCis, B.Radek"));
        q.ParamByName(QStringLiteral("NazevDO")).setString(nazevDO);
        q.ParamByName(QStringLiteral("Cislo")).setString(polozka);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            radky.append({q.field(0).AsInt64(), q.field(1).AsInt64(), castkaDotazu(q, 2), castkaDotazu(q, 3)});
    }
    Currency zbyva = mnoz;
    for (const Radek& r : radky) {
        if (zbyva <= Currency()) break;
        const Currency cast = zbyva < r.pozadovano ? zbyva : r.pozadovano;
        if (cast <= Currency()) continue;
        if (!dodej(tr, dalsi, QStringLiteral("S044"), r.obj, QStringLiteral("ID"), r.id, r.dod, cast))
            throw TZmenaJinde(textZmenena(r.obj), false);
        zbyva -= cast;
        pridej(seznRObj, r.obj);
    }
}

QString textHistorie(const QString& predpona, const MemTable& S091)
{
    return predpona + text(S091, "DOKLAD") + QStringLiteral(" materiálu (zboží) podle objednávky ze dne ")
           + format::dateToStr(S091.FieldByName(QStringLiteral("DATUM")).AsDate()) + QStringLiteral(", Dp = ")
           + text(S091, "DP");
}

QString nedodaneRadky(db::Transaction& tr, int64_t obj)
{
    db::Query q(tr, QStringLiteral("select B.Radek, B.Cislo, B.Nazev, B.MJ, B.MnozObj, B.MnozDod, (B.MnozObj - B.MnozDod) as Mnoz"
                                   "  from S044 B where (B.EvidCis = :EVIDCIS) and (B.MnozObj > B.MnozDod) order by B.Radek"));
    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
    QString t = QStringLiteral("Seznam nedodaných položek objednávky ") + QString::number(obj);
    for (q.ExecQuery(); !q.Eof(); q.Next())
        t += QLatin1Char('\n') + q.field(0).AsString().trimmed() + QLatin1Char(' ') + q.field(1).AsString().trimmed()
             + QLatin1Char(' ') + q.field(2).AsString().trimmed() + QStringLiteral(": ")
             + format::currToStr(castkaDotazu(q, 6)) + QLatin1Char(' ') + q.field(3).AsString().trimmed();
    return t;
}

QString pripravPlneni(db::Transaction& tr, const MemTable& S091c, const MemTable& S092c, const DokladPlneni& d,
                      const NastaveniPlneni& n, PlanPlneni& plan)
{
    Q_UNUSED(S091c);
    plan = PlanPlneni{};
    plan.pripraven = true;
    MemTable& S092 = const_cast<MemTable&>(S092c);
    if (!S092.isActive()) return QString();
    const Sber s = seber(S092, d, n);
    const QHash<QString, Currency> vraceno = vracene(tr, d);
    // what each order line will hold after the write, relative to now
    QHash<QString, Currency> zmeny;
    for (auto i = vraceno.cbegin(); i != vraceno.cend(); ++i) zmeny[i.key()] -= i.value();
    for (const Dodavka& x : s.dodavky) {
        db::Query q(tr, QStringLiteral("select MNOZDOD from ") + x.tabulka + QStringLiteral(" where (EVIDCIS = :EVIDCIS) and (")
                            + x.sloupec + QStringLiteral(" = :RADEK)"));
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(x.obj);
        q.ParamByName(QStringLiteral("RADEK")).setInt64(x.radek);
        q.ExecQuery();
        if (q.Eof())
            return QStringLiteral("Řádek ") + QString::number(x.radek) + QStringLiteral(" objednávky ") + QString::number(x.obj)
                   + QStringLiteral(" už neexistuje - doklad nelze zapsat !");
        plan.precteno[x.klic()] = castkaDotazu(q, 0) - vraceno.value(x.klic());
        zmeny[x.klic()] += x.mnoz;
    }
    if (d.danDokl == u"4") return QString();
    const Strana st = strana(JeOdberatelska(d.druhDp));
    const bool spinac = (st.odberatelska ? n.objPVyriz : n.objVVyriz) > 0;
    for (int64_t obj : s.obj) {
        if (obj == kObjednavkaRezervaci) continue;
        const StavObjednavky o = stavPoDodani(tr, st, obj, d, n, zmeny);
        if (d.oprava && o.pocet > 0 && o.datVyriz.isValid())
            plan.otazky.append({klicOtazky("oprava", st.hlava, obj),
                                QStringLiteral("Objednávka ") + QString::number(obj)
                                    + QStringLiteral(" se opravou mění na nepokrytou !\r")
                                    + QStringLiteral("Označit objednávku jako NEVYŘÍZENOU ?")});
        else if (o.pocet > 0 && spinac && o.pocetNulDod == 0)
            plan.otazky.append({klicOtazky("pokryti", st.hlava, obj), textNepokryta(obj)});
    }
    for (int64_t obj : s.objPP)
        if (n.objPVyriz > 0 && neuplneDodanePP(tr, obj, zmeny) > 0)
            plan.otazky.append({klicOtazky("prevod", QStringLiteral("S043"), obj), textNepokryta(obj)});
    return QString();
}

VysledekPlneni zapisPlneni(db::Transaction& tr, db::Transaction* dalsi, const MemTable& S091, const MemTable& S092c,
                           const DokladPlneni& d, const NastaveniPlneni& n, const PlanPlneni& plan, int cu)
{
    VysledekPlneni v;
    MemTable& S092 = const_cast<MemTable&>(S092c);
    if (!S092.isActive()) return v;
    const Sber s = seber(S092, d, n);
    if (s.obj.isEmpty() && s.dodavky.isEmpty()) return v;
    const Strana st = strana(JeOdberatelska(d.druhDp));
    const QString nazevDO = text(S091, "NAZEVDO");
    const QDate datum = S091.FieldByName(QStringLiteral("DATUM")).AsDate();
    auto odpoved = [&](const char* druh, const QString& tabulka, int64_t obj) {
        const QString k = klicOtazky(druh, tabulka, obj);
        if (!plan.odpovedi.contains(k)) throw TZmenaJinde(textZmenena(obj), false);
        return plan.odpovedi.value(k);
    };

    // the delivered quantities, each from the state read before the attempts
    for (const Dodavka& x : s.dodavky) {
        if (!plan.precteno.contains(x.klic()) || !dodej(tr, dalsi, x.tabulka, x.obj, x.sloupec, x.radek, plan.precteno.value(x.klic()), x.mnoz))
            throw TZmenaJinde(textZmenena(x.obj), false);
    }
    QList<int64_t> seznRObj;
    if (!st.odberatelska && n.objVVyriz == 333 && d.danDokl != u"4") {
        for (S092.First(); !S092.Eof(); S092.Next()) {
            const int64_t obj = cislo(S092, "CISLOOBJ");
            if (obj <= 0 || cislo(S092, "RADEKOBJ") == 0 || !dodavaRadek(S092, d) || jeSleva(S092, n)) continue;
            db::Query q(tr, QStringLiteral("select DRUHOBJ from S043 where EVIDCIS = :EVIDCIS"));
            q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
            q.ExecQuery();
            if (q.Eof() || q.field(0).AsString().trimmed() != u"D") continue;
            q.Close();
            rozdelNaPozadavky(tr, dalsi, nazevDO, text(S092, "CISLO"), mnozstviRadku(S092, n), seznRObj);
        }
    }

    db::Query log(tr, QStringLiteral("insert into ") + (st.odberatelska ? QStringLiteral("S072") : QStringLiteral("S074"))
                          + QStringLiteral(" (EvidCis,Text,CU) values (:EvidCis,:Text,:CU)"));
    auto zaloguj = [&](int64_t obj, const QString& t) {
        log.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
        log.ParamByName(QStringLiteral("Text")).setString(t.left(250));
        log.ParamByName(QStringLiteral("CU")).setInteger(cu);
        log.ExecQuery();
    };
    const bool spinac = (st.odberatelska ? n.objPVyriz : n.objVVyriz) > 0;
    for (int64_t obj : s.obj) {
        if (obj == kObjednavkaRezervaci) continue;
        QString predpona = st.odberatelska ? QStringLiteral("Výdejka ") : QStringLiteral("Příjemka ");
        if (d.danDokl == u"4") {
            // an issue list completes nothing: the order only learns it is being picked
            db::Query q(tr, QStringLiteral("update ") + st.hlava
                                + QStringLiteral(" set  DATVLIST = :DatVlist,  DOKVLIST = :DokVList where (EVIDCIS = :EVIDCIS)"));
            q.ParamByName(QStringLiteral("DatVlist")).setDateTime(programtime::now());
            q.ParamByName(QStringLiteral("DokVList")).setInt64(cislo(S091, "DOKLAD"));
            q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
            q.ExecQuery();
            predpona = QStringLiteral("Výdejní list ");
        } else {
            const StavObjednavky o = stavObjednavky(tr, st, obj, d, n);
            if (d.oprava && o.pocet > 0 && o.datVyriz.isValid()) {
                if (odpoved("oprava", st.hlava, obj)) nastavVyrizeni(tr, dalsi, st.hlava, obj, QVariant());
            } else {
                bool vyrizena = o.pocet == 0;
                bool uplne = vyrizena;
                if (!vyrizena && spinac && o.pocetNulDod == 0) vyrizena = odpoved("pokryti", st.hlava, obj);
                if (vyrizena && !d.paletyCekaji) {
                    nastavVyrizeni(tr, dalsi, st.hlava, obj, datum);
                    if (st.odberatelska) {
                        db::Query q(tr, QStringLiteral("select count(*) from S042 where (EVIDCIS = :EVIDCIS)"
                                                       "   and not ((coalesce(TypAltPol,'') = '') or (TypAltPol in ('#','1','2','8','9')))"));
                        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
                        q.ExecQuery();
                        if (q.field(0).AsInteger() > 0) uplne = false;
                        q.Close();
                        if (!uplne) {
                            db::Query u(tr, QStringLiteral("update S042 set  CU = CU + 0 where (EVIDCIS = :EVIDCIS)"));
                            u.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
                            u.ExecQuery();
                        }
                    }
                } else {
                    db::Query q(tr, QStringLiteral("update ") + st.hlava + QStringLiteral(" set  BP = 'N' where (EVIDCIS = :EVIDCIS)"));
                    q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
                    q.ExecQuery();
                }
                if (!st.odberatelska && !vyrizena && n.objVVyriz == 2) v.nedodane.append(nedodaneRadky(tr, obj));
            }
        }
        zaloguj(obj, textHistorie(predpona, S091));
    }
    // requests filled by the distribution: completed without a question
    for (int64_t obj : seznRObj) {
        DokladPlneni prijem = d;
        prijem.typ = QStringLiteral("NA");
        if (stavObjednavky(tr, strana(false), obj, prijem, n, false).pocet != 0) continue;
        nastavVyrizeni(tr, dalsi, QStringLiteral("S043"), obj, datum);
        db::Query q(tr, QStringLiteral("insert into S074 (EvidCis,Text,CU) values (:EvidCis,:Text,:CU)"));
        q.ParamByName(QStringLiteral("EvidCis")).setInt64(obj);
        q.ParamByName(QStringLiteral("Text")).setString(textHistorie(QStringLiteral("Příjemka "), S091).left(250));
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ExecQuery();
    }
    // supplier orders a transfer delivered
    for (int64_t obj : s.objPP) {
        db::Query q(tr, QStringLiteral("SELECT COUNT(*) AS POCET FROM S044 WHERE (EVIDCIS = :EVIDCIS) AND (MNOZDOD < MNOZOBJ)"));
        q.ParamByName(QStringLiteral("EVIDCIS")).setInt64(obj);
        q.ExecQuery();
        const int pocet = q.field(0).AsInteger();
        q.Close();
        if (pocet == 0 || (n.objPVyriz > 0 && odpoved("prevod", QStringLiteral("S043"), obj)))
            nastavVyrizeni(tr, dalsi, QStringLiteral("S043"), obj, datum);
    }
    return v;
}

} // namespace plneni_p

bool JeOdberatelska(int druhDp) { return druhDp == 2 || druhDp == 4; }

QString PripravPlneni(db::Transaction& tr, const MemTable& S091, const MemTable& S092, const DokladPlneni& d,
                      const NastaveniPlneni& n, PlanPlneni& plan)
{
    return plneni_p::pripravPlneni(tr, S091, S092, d, n, plan);
}

VysledekPlneni ZapisPlneni(db::Transaction& tr, db::Transaction* dalsi, const MemTable& S091, const MemTable& S092,
                           const DokladPlneni& d, const NastaveniPlneni& n, const PlanPlneni& plan, int cu)
{
    return plneni_p::zapisPlneni(tr, dalsi, S091, S092, d, n, plan, cu);
}

} // namespace stock::doklady

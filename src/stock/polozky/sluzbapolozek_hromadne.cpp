#include "stock/polozky/sluzbapolozek_hromadne.h"
#include "stock/sluzby/sklady.h"
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <limits>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/ts002.h"
#include "platform/programtime.h"

namespace stock {

// ============================================================================ stock cards from items

QList<int> SkladySkupiny(db::Transaction& tr, const QString& sk)
{
    db::Query q(tr, QStringLiteral("select Sklady from SC01 where SK = :SK"));
    q.ParamByName(QStringLiteral("SK")).setString(sk);
    q.ExecQuery();
    const QString text = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    if (text.isEmpty()) return {};
    const auto s = SeznamSkladu(text);
    // A list that names no warehouse of ours allows none: -1 is no warehouse.
    return s && !s->isEmpty() ? *s : QList<int>{-1};
}

bool VytvorKartu(db::Transaction& tr, const KartaPolozky& p, int sklad)
{
    db::Query q(tr, QStringLiteral("select count(*) as POCET, max(SKRYTA) as SKRYTA"
                                   "  from S011"
                                   " where (CISLO = :CISLO) and (SKLAD = :SKLAD)"));
    q.ParamByName(QStringLiteral("CISLO")).setString(p.cislo);
    q.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    const int pocet = q.field(0).AsInteger();
    const bool skryta = q.field(1).AsString().trimmed() == QLatin1String("A");
    q.Close();
    if (pocet == 0) {
        const QList<int> povolene = SkladySkupiny(tr, p.sk);
        if (!povolene.isEmpty() && !povolene.contains(sklad)) return false;
        VlozKartu(tr, p, sklad);
        return true;
    }
    if (!skryta) return false;
    db::Query u(tr, QStringLiteral("update S011 set SKRYTA = 'N' where (Sklad = :Sklad) and (Cislo = :Cislo)"));
    u.ParamByName(QStringLiteral("Sklad")).setInteger(sklad);
    u.ParamByName(QStringLiteral("Cislo")).setString(p.cislo);
    u.ExecQuery();
    return true;
}

// ============================================================================ warehouse lists

QString PodminkaSkladu(const QString& sloupec, const QList<int>& sklady)
{
    if (sklady.isEmpty()) return {};
    QStringList p;
    for (int i = 0; i < sklady.size(); ++i) p << QStringLiteral(":SKLAD%1").arg(i);
    return QStringLiteral("   and (") + sloupec + QStringLiteral(" in (") + p.join(QLatin1Char(',')) + QStringLiteral("))");
}

// ============================================================================ the bulk update

namespace {

struct SphSloupec {
    int typ = 0, delka = 0, scale = 0, presnost = 0, podtyp = 0;
};

QHash<QString, SphSloupec> sphSloupceS010(db::Transaction& tr)
{
    QHash<QString, SphSloupec> h;
    db::Query q(tr, QStringLiteral("select trim(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, coalesce(F.RDB$CHARACTER_LENGTH, 0),"
                                   " coalesce(F.RDB$FIELD_SCALE, 0), coalesce(F.RDB$FIELD_PRECISION, 0),"
                                   " coalesce(F.RDB$FIELD_SUB_TYPE, 0)"
                                   "  from RDB$RELATION_FIELDS R join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"
                                   " where R.RDB$RELATION_NAME = 'S010' and F.RDB$COMPUTED_BLR is null"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        h.insert(q.field(0).AsString().trimmed().toUpper(),
                 {q.field(1).AsInteger(), q.field(2).AsInteger(), q.field(3).AsInteger(), q.field(4).AsInteger(),
                  q.field(5).AsInteger()});
    return h;
}

QString sphCislo(const QString& t)
{
    QString s = t.trimmed();
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0xA0));
    return s;
}

// The value as the column takes it, or an invalid variant when it cannot hold it.
std::optional<QVariant> sphHodnota(const SphSloupec& c, const QString& text)
{
    const QString t = text.trimmed();
    const bool cele = c.typ == 7 || c.typ == 8 || c.typ == 16;
    if (t.isEmpty() && c.typ != 14 && c.typ != 37 && c.typ != 261) return QVariant();
    if ((c.typ == 14 || c.typ == 37)) {
        if (c.delka > 0 && text.size() > c.delka) return std::nullopt;
        return QVariant(text);
    }
    if (c.typ == 261) return QVariant(text);
    if (cele && c.scale == 0) {
        bool ok = false;
        const qlonglong n = sphCislo(t).toLongLong(&ok);
        if (!ok) return std::nullopt;
        const qlonglong max = c.typ == 7 ? 32767 : c.typ == 8 ? 2147483647LL : std::numeric_limits<qlonglong>::max();
        if (n > max || n < -max - 1) return std::nullopt;
        return QVariant(n);
    }
    if (cele) {   // NUMERIC/DECIMAL: digits before the point limited by the precision
        const auto v = Currency::parse(sphCislo(t));
        if (!v) return std::nullopt;
        const int mist = -c.scale;
        if (mist < 4 && v->raw() % [&] { int64_t m = 1; for (int i = mist; i < 4; ++i) m *= 10; return m; }() != 0)
            return std::nullopt;
        const int pred = (c.presnost > 0 ? c.presnost : 18) - mist;
        int64_t mez = 1;
        for (int i = 0; i < pred && i < 14; ++i) mez *= 10;
        const int64_t cela = (v->raw() < 0 ? -v->raw() : v->raw()) / Currency::Scale;
        if (cela >= mez) return std::nullopt;
        return QVariant::fromValue(*v);
    }
    if (c.typ == 10 || c.typ == 27) {
        bool ok = false;
        const double d = sphCislo(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) return std::nullopt;
        return QVariant(d);
    }
    if (c.typ == 12 || c.typ == 35) {
        const QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
        if (!d.isValid()) return std::nullopt;
        return QVariant(d);
    }
    return QVariant(text);
}

}   // namespace

bool KontrolaHodnot(db::Transaction& tr, const QList<HodnotaSloupce>& hodnoty,
                    const std::function<QString(const QString&)>& popisek, QString& chyba)
{
    const auto sloupce = sphSloupceS010(tr);
    for (const HodnotaSloupce& h : hodnoty) {
        const QString s = h.sloupec.toUpper();
        const auto it = sloupce.constFind(s);
        const QString nazev = popisek ? popisek(s) : s;
        if (it == sloupce.cend()) {
            chyba = QStringLiteral("Údaj \"") + nazev + QStringLiteral("\" položky nelze aktualizovat !");
            return false;
        }
        if (!sphHodnota(*it, h.text)) {
            chyba = QStringLiteral("Hodnotu \"") + h.text + QStringLiteral("\" nelze zapsat do údaje \"") + nazev
                    + QStringLiteral("\" !\rAktualizace nebyla provedena.");
            return false;
        }
    }
    return true;
}

int AktualizujPolozky(db::Transaction& tr, const QList<HodnotaSloupce>& hodnoty, const QString& podminka, bool obchodPneu)
{
    if (hodnoty.isEmpty()) return 0;
    const auto sloupce = sphSloupceS010(tr);
    QString sql = QStringLiteral("update S010 set");
    QList<QVariant> vazby;
    bool prvni = true;
    for (const HodnotaSloupce& h : hodnoty) {
        const QString s = h.sloupec.toUpper();
        const auto it = sloupce.constFind(s);
        if (it == sloupce.cend()) throw db::DbError(QStringLiteral("S010 nemá sloupec ") + s);
        const auto v = sphHodnota(*it, h.text);
        if (!v) throw db::DbError(QStringLiteral("Hodnota \"") + h.text + QStringLiteral("\" se nevejde do sloupce ") + s);
        sql += (prvni ? QStringLiteral("\n  ") : QStringLiteral("\n ,")) + s + QStringLiteral(" = :") + s;
        prvni = false;
        vazby << *v;
        if (s == QLatin1String("POZNAMKA1") && obchodPneu && h.text.toUpper().contains(QLatin1String("AKCE")))
            sql += QStringLiteral("\n ,Anal = 'AKCE'");
        if (s == QLatin1String("NAZEVFOTO")) sql += QStringLiteral("\n ,ZpusobFoto = '3'");
    }
    if (!podminka.isEmpty()) sql += QStringLiteral("\n where (") + podminka + QLatin1Char(')');
    db::Query q(tr, sql);
    for (int i = 0; i < hodnoty.size(); ++i) q.ParamByName(hodnoty[i].sloupec.toUpper()).setValue(vazby[i]);
    q.ExecQuery();
    return q.RowsAffected();
}

// ============================================================================ alternative items

void ZapisS012(db::Transaction& tr, MemTable& radky, const QStringList& cisla, bool smazat)
{
    db::Query del(tr, QStringLiteral("DELETE FROM S012 WHERE (CISLO = :CISLO)"));
    db::Query ins(tr, QStringLiteral("INSERT INTO S012 (CISLO,POLOZKA,TYP,KOEF,SKLAD,ZpusZaok,Nasobek,CisPolS)"
                                     "  VALUES (:CISLO,:POLOZKA,:TYP,:KOEF,:SKLAD,:ZpusZaok,:Nasobek,:CisPolS)"));
    for (const QString& cislo : cisla) {
        if (smazat) {
            del.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            del.ExecQuery();
        }
        for (int r = 1; r <= radky.RecordCount(); ++r) {
            radky.setRecNo(r);
            if (radky.FieldByName(QStringLiteral("POLOZKA")).AsString().trimmed().isEmpty()) continue;
            ins.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            for (const char* s : {"POLOZKA", "TYP", "KOEF", "SKLAD", "ZPUSZAOK", "NASOBEK", "CISPOLS"}) {
                const QString n = QLatin1String(s);
                const MemField f = radky.FieldByName(n);
                if (f.isNull()) ins.ParamByName(n).setNull();
                else if (f.type() == MemFieldType::Currency) ins.ParamByName(n).setCurrency(f.AsCurrency());
                else if (f.type() == MemFieldType::SmallInt || f.type() == MemFieldType::Integer) ins.ParamByName(n).setInteger(f.AsInteger());
                else ins.ParamByName(n).setString(f.AsString());
            }
            ins.ExecQuery();
        }
    }
}

// ============================================================================ items of a supplier

QStringList PolozkyDodavatele(db::Transaction& tr, int cisDod)
{
    QStringList s;
    db::Query q(tr, QStringLiteral("select A.Cislo"
                                   "  from S010 A"
                                   " where A.CisDod = :CisDod"));
    q.ParamByName(QStringLiteral("CisDod")).setInteger(cisDod);
    for (q.ExecQuery(); !q.Eof(); q.Next()) s << q.field(0).AsString();
    return s;
}

// ============================================================================ the item state sums

namespace {

Currency sphSoucet(db::Transaction& tr, const QString& sql, const QString& cislo, const QList<int>& sklady)
{
    db::Query q(tr, sql);
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
    SkladyParametry(sklady).nastav(q);
    q.ExecQuery();
    return q.Eof() || q.field(0).isNull() ? Currency() : q.field(0).AsCurrency();
}

}   // namespace

StavPolozkySoucty SouctyStavu(db::Transaction& tr, const QString& cislo, const QList<int>& sklady, int dnu)
{
    StavPolozkySoucty s;
    {
        db::Query q(tr, QStringLiteral("select NAZEV,POPIS,MJ from S010 where CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ExecQuery();
        if (!q.Eof()) {
            s.nazev = q.field(0).AsString();
            s.popis = q.field(1).AsString();
            s.mj = q.field(2).AsString();
        }
    }
    s.celkZust = sphSoucet(tr, QStringLiteral("select sum(ZUSTSKUT) as CELKZUST from S011 where CISLO = :CISLO")
                                   + PodminkaSkladu(QStringLiteral("SKLAD"), sklady),
                           cislo, sklady);
    if (db::tableExists(tr, QStringLiteral("S044")) && db::tableExists(tr, QStringLiteral("S043")))
        s.celkObjV = sphSoucet(tr, QStringLiteral("select sum(S044.MNOZOBJ-S044.MNOZDOD) as CELKOBJV"
                                                  "  from S044 left join S043"
                                                  "    on (S043.EVIDCIS = S044.EVIDCIS)"
                                                  " where (S044.CISLO = :CISLO) and (S044.MNOZOBJ > S044.MNOZDOD)"
                                                  "   and (S043.DATVYRIZ is NULL) and (NOT(S043.DATUM is NULL))")
                                       + PodminkaSkladu(QStringLiteral("S044.SKLAD"), sklady),
                               cislo, sklady);
    if (db::tableExists(tr, QStringLiteral("S042")) && db::tableExists(tr, QStringLiteral("S041")))
        s.celkObjP = sphSoucet(tr, QStringLiteral("SELECT SUM(S042.MNOZOBJ-S042.MNOZDOD) AS CELKOBJP"
                                                  "  FROM S042 LEFT JOIN S041"
                                                  "    ON (S041.EVIDCIS = S042.EVIDCIS)"
                                                  " WHERE (S042.CISLO = :CISLO) AND (S042.MNOZOBJ > S042.MNOZDOD)"
                                                  "   AND (S041.DATVYRIZ IS NULL) AND (NOT(S041.DATUM IS NULL))")
                                       + PodminkaSkladu(QStringLiteral("S042.SKLAD"), sklady),
                               cislo, sklady);
    s.celkDisp = s.celkZust + s.celkObjV - s.celkObjP;
    ObratyStavu(tr, cislo, sklady, dnu, s);
    return s;
}

void ObratyStavu(db::Transaction& tr, const QString& cislo, const QList<int>& sklady, int dnu, StavPolozkySoucty& s)
{
    const auto obrat = [&](const QString& typy, Currency& mnoz, int& pocet) {
        db::Query q(tr, QStringLiteral("select sum(S022.MNOZ), count(*) from S022"
                                       " where (S022.CISLO = :CISLO) and (S022.BS = 'N')"
                                       "   and (S022.DATUM > :OD) and (S022.TYPDP in (")
                            + typy + QStringLiteral("))") + PodminkaSkladu(QStringLiteral("S022.SKLAD"), sklady));
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo);
        q.ParamByName(QStringLiteral("OD")).setDate(programtime::today().addDays(-dnu));
        SkladyParametry(sklady).nastav(q);
        q.ExecQuery();
        mnoz = q.field(0).isNull() ? Currency() : q.field(0).AsCurrency();
        pocet = q.field(1).AsInteger();
    };
    obrat(QStringLiteral("'NA','VY'"), s.celkPrir, s.pocDokPrir);
    obrat(QStringLiteral("'PR','SP'"), s.celkUbyt, s.pocDokUbyt);
}

int DnyObratu(const QString& ulozeno)
{
    bool ok = false;
    const int n = ulozeno.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 1000 ? n : 30;
}

}   // namespace stock

#include "stock/pokladna/denik.h"
#include <QStringList>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts002.h"

namespace stock::denik {

namespace {

// The statement's rows are read together with what closes or posts it.
template <class F>
void cti(F&& f)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    try {
        db::Query q(tr);
        f(q);
        tr.rollbackQuietly();
    } catch (...) {
        tr.rollbackQuietly();
        throw;
    }
}

RadekDeniku radek(const db::Query& q)
{
    RadekDeniku r;
    r.id = q.FieldByName(QStringLiteral("ID")).AsInt64();
    r.vypis = q.FieldByName(QStringLiteral("VYPIS")).AsInt64();
    r.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    r.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
    r.typ = q.FieldByName(QStringLiteral("TYP")).AsString().trimmed().toUpper();
    r.poznamka = q.FieldByName(QStringLiteral("POZNAMKA")).AsString();
    r.datum = q.FieldByName(QStringLiteral("DATUM")).AsDateTime();
    r.datumUz = q.FieldByName(QStringLiteral("DATUMUZ")).AsDateTime();
    r.pocStav = q.FieldByName(QStringLiteral("POCSTAV")).AsCurrency();
    r.trzby = q.FieldByName(QStringLiteral("TRZBY")).AsCurrency();
    r.trzbyK = q.FieldByName(QStringLiteral("TRZBYK")).AsCurrency();
    r.ostPrijmy = q.FieldByName(QStringLiteral("OSTPRIJMY")).AsCurrency();
    r.ostVydaje = q.FieldByName(QStringLiteral("OSTVYDAJE")).AsCurrency();
    r.odvodTrzeb = q.FieldByName(QStringLiteral("ODVODTRZEB")).AsCurrency();
    return r;
}

bool zauctovan(db::Query& q, int64_t vypis)
{
    q.Close();
    q.setSql(QStringLiteral("select count(*) from H026 where (VARSYM = :VYPIS) and (TYPFAKT = 'PD')"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ExecQuery();
    const bool ano = q.field(0).AsInt64() > 0;
    q.Close();
    return ano;
}

} // namespace

const QStringList& TypyRadku()
{
    static const QStringList t{QStringLiteral("PH - počáteční hotovost"), QStringLiteral("OP - ostatní příjmy"),
                               QStringLiteral("OV - ostatní výdaje"), QStringLiteral("OT - odvod tržeb")};
    return t;
}

int IndexTypu(const QString& typ)
{
    const QString t = typ.trimmed().toUpper();
    if (t == QLatin1String("PS")) return 0;
    for (int i = 0; i < TypyRadku().size(); ++i)
        if (TypyRadku()[i].left(2) == t) return i;
    return -1;
}

Currency CastkaRadku(const RadekDeniku& r, bool sProdejem)
{
    if (r.typ == QLatin1String("PH") || r.typ == QLatin1String("PS")) return r.pocStav;
    if (r.typ == QLatin1String("OP")) return r.ostPrijmy;
    if (r.typ == QLatin1String("OV")) return r.ostVydaje;
    if (r.typ == QLatin1String("OT")) return r.odvodTrzeb;
    if (sProdejem && r.typ == QLatin1String("PR")) return r.trzby + r.trzbyK;
    return Currency();
}

std::vector<RadekDeniku> RadkyVypisu(int64_t vypis)
{
    std::vector<RadekDeniku> v;
    cti([&](db::Query& q) {
        q.setSql(QStringLiteral("select A.* from S017 A where (A.VYPIS = :VYPIS) and (A.TYP <> 'PR') order by A.DATUM, A.ID"));
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) v.push_back(radek(q));
    });
    return v;
}

std::vector<ProdejVypisu> ProdejeVypisu(int64_t vypis)
{
    std::vector<ProdejVypisu> v;
    cti([&](db::Query& q) {
        q.setSql(QStringLiteral(
            "select A.DOKLAD, A.FAKTURA, A.DP, A.NAZEVDO, A.FAKTCELK, B.DATUM as DATPROD"
            "  from S021 A left join S017 B on B.DOKLAD = A.DOKLAD and B.VYPIS = A.VYPIS"
            " where (A.VYPIS = :VYPIS) and (B.TYP = 'PR')"
            " order by B.DATUM"));
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            ProdejVypisu p;
            p.doklad = q.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
            p.faktura = q.FieldByName(QStringLiteral("FAKTURA")).AsInt64();
            p.dp = q.FieldByName(QStringLiteral("DP")).AsString().trimmed();
            p.nazev = q.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
            p.kcCelk = q.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
            p.datProd = q.FieldByName(QStringLiteral("DATPROD")).AsDateTime();
            v.push_back(p);
        }
    });
    return v;
}

bool VypisZauctovan(int64_t vypis)
{
    bool ano = false;
    cti([&](db::Query& q) { ano = zauctovan(q, vypis); });
    return ano;
}

int64_t AktualniVypis()
{
    int64_t c = 0;
    cti([&](db::Query& q) { c = DalsiCislo(QStringLiteral("PD"), TS002.KnihaSPok, false, q); });
    return c;
}

void OpravRadek(TTransakceKnihy& t, const OpravaRadku& o)
{
    QString typ = o.typ.left(2).toUpper();
    if (typ == QLatin1String("PS")) typ = QStringLiteral("PH");
    if (IndexTypu(typ) < 0) throw TOdmitnutiUkonu(QStringLiteral("Chybně zadaný typ položky !"), false);
    if (o.castka < Currency()) throw TOdmitnutiUkonu(QStringLiteral("Chybně zadaná částka !"), false);
    if (!o.datum.isValid()) throw TOdmitnutiUkonu(QStringLiteral("Chybně zadané datum !"), false);
    db::Query q(t.rok);
    q.setSql(QStringLiteral("select VYPIS, FAKTURA from S017 where (ID = :ID)"));
    q.ParamByName(QStringLiteral("ID")).setInt64(o.id);
    q.ExecQuery();
    if (q.Eof()) throw TOdmitnutiUkonu(QStringLiteral("Položka pokladního deníku již neexistuje !"), false);
    const int64_t vypis = q.field(0).AsInt64(), faktura = q.field(1).AsInt64();
    q.Close();
    const Currency nula;
    q.setSql(QStringLiteral(
        "update S017 set VYPIS = :VYPIS, TYP = :TYP, DATUM = :DATUM, POZNAMKA = :POZNAMKA, FAKTURA = :FAKTURA,"
        " POCSTAV = :POCSTAV, OSTPRIJMY = :OSTPRIJMY, OSTVYDAJE = :OSTVYDAJE, ODVODTRZEB = :ODVODTRZEB,"
        " KNIHA = :KNIHA, UZEL = :UZEL, CU = :CU where (ID = :ID)"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ParamByName(QStringLiteral("TYP")).setString(typ);
    q.ParamByName(QStringLiteral("DATUM")).setDateTime(o.datum);
    q.ParamByName(QStringLiteral("POZNAMKA")).setString(o.poznamka.left(50));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("POCSTAV")).setCurrency(typ == QLatin1String("PH") ? o.castka : nula);
    q.ParamByName(QStringLiteral("OSTPRIJMY")).setCurrency(typ == QLatin1String("OP") ? o.castka : nula);
    q.ParamByName(QStringLiteral("OSTVYDAJE")).setCurrency(typ == QLatin1String("OV") ? o.castka : nula);
    q.ParamByName(QStringLiteral("ODVODTRZEB")).setCurrency(typ == QLatin1String("OT") ? o.castka : nula);
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(o.kniha);
    q.ParamByName(QStringLiteral("UZEL")).setInteger(o.uzel);
    q.ParamByName(QStringLiteral("CU")).setInteger(o.cu);
    q.ParamByName(QStringLiteral("ID")).setInt64(o.id);
    q.ExecQuery();
}

void ZrusRadek(TTransakceKnihy& t, int64_t id)
{
    db::Query q(t.rok);
    q.setSql(QStringLiteral("select VYPIS from S017 where (ID = :ID)"));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
    if (q.Eof()) throw TOdmitnutiUkonu(QStringLiteral("Položka pokladního deníku již neexistuje !"), false);
    const int64_t vypis = q.field(0).AsInt64();
    q.Close();
    // A closed statement was counted and carried into the next one; a posted
    // one is in the accounting: a row taken out of either breaks the balance.
    q.setSql(QStringLiteral("select count(*) from S017 where (VYPIS = :VYPIS) and (DATUMUZ is not null)"));
    q.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
    q.ExecQuery();
    const bool uzavren = q.field(0).AsInt64() > 0;
    q.Close();
    if (uzavren) throw TOdmitnutiUkonu(QStringLiteral("Výpis č.%1 je již uzavřen, položku nelze zrušit !").arg(vypis), false);
    if (zauctovan(q, vypis))
        throw TOdmitnutiUkonu(QStringLiteral("Výpis č.%1 již byl zapsán do účetnictví !").arg(vypis), false);
    q.setSql(QStringLiteral("delete from S017 where (ID = :ID)"));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
}

int PrenesVypisy(TTransakceKnihy& t, const std::vector<int64_t>& vypisy)
{
    db::Query q(t.rok);
    q.setSql(QStringLiteral("update S017 set CU = CU + :P1 where (VYPIS = :VYPIS)"));
    int pocet = 0;
    for (const int64_t v : vypisy) {
        q.ParamByName(QStringLiteral("P1")).setInteger(0);
        q.ParamByName(QStringLiteral("VYPIS")).setInt64(v);
        q.ExecQuery();
        pocet += q.RowsAffected();
        q.Close();
    }
    return pocet;
}

} // namespace stock::denik

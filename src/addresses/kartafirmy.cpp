#include "addresses/kartafirmy.h"
#include <QDate>
#include "documents/ts003.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace kartafirmy {

Salda VypocNezapl(db::Database& data, const QString& nazev, const QDate& dnes)
{
    Salda s;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    {
        db::Query q(tr, QStringLiteral("select sum(KcCelC + KRCM - KcZapl) as KcNezapl,\n"
                                       "       sum(case when (DatSplat < :Dnes) then KcCelC + KRCM - KcZapl else 0 end) as KcPoSplat,\n"
                                       "       sum(case when (Kurz <> 1) then FaktCelk - CMZapl else 0 end) as CMNezapl,\n"
                                       "       sum(case when (Kurz <> 1) and (DatSplat < :Dnes) then FaktCelk - CMZapl else 0 end) as CMPoSplat\n"
                                       "  from H023\n"
                                       " where (Nazev = :Nazev)\n"
                                       "   and (DatVyst > '01.01.1990')\n"
                                       "   and (not (FormaUhr in ('D','H','I')))"));
        q.ParamByName(QStringLiteral("Dnes")).setDate(dnes);
        q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
        q.ExecQuery();
        s.KcNezapl = q.field(0).AsCurrency();
        s.KcPoSplat = q.field(1).AsCurrency();
        s.CMNezapl = q.field(2).AsCurrency();
        s.CMPoSplat = q.field(3).AsCurrency();
    }
    {
        db::Query q(tr, QStringLiteral("select sum(KcCelC) as KcDodListy, sum(case when Kurz <> 1 then FaktCelk else 0 end) as CMDodListy\n"
                                       "  from S021\n"
                                       " where (NazevDO = :Nazev) and (TypDP = 'PR') and (BF = '1') and (BS = 'N')"));
        q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
        q.ExecQuery();
        s.KcDodListy = q.field(0).AsCurrency();
        s.CMDodListy = q.field(1).AsCurrency();
    }
    tr.rollback();
    return s;
}

void ZapisSalda(const Salda& s, TS003Rec& s003)
{
    s003.KcNezapl = s.KcNezapl;
    s003.KcPoSplat = s.KcPoSplat;
    s003.CMNezapl = s.CMNezapl;
    s003.CMPoSplat = s.CMPoSplat;
    s003.KcDodListy = s.KcDodListy;
    s003.CMDodListy = s.CMDodListy;
}

QList<Pobocka> Pobocky(db::Database& data, const QString& nazev)
{
    QList<Pobocka> r;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select K.* from H033 K join H031 A on A.Cislo = K.Cislo\n"
                                   " where (A.Nazev = :Nazev) and (K.CKP > 99)\n"
                                   " order by K.CKP"));
    q.ParamByName(QStringLiteral("Nazev")).setString(nazev);
    q.ExecQuery();
    auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString().trimmed(); };
    while (!q.Eof()) {
        r << Pobocka{q.FieldByName(QStringLiteral("CKP")).AsInteger(), t("JMENO"), t("NAZEV2"), t("ULICE"), t("MISTO"), t("PSC"),
                     t("ZEME"), t("EMAIL"), t("TELEFON"), t("TELEFON2")};
        q.Next();
    }
    tr.rollback();
    return r;
}

void AdresaDodani(const Pobocka& p, TS003Rec& s003)
{
    s003.DodNazev1 = p.jmeno;
    s003.DodNazev2 = p.nazev2;
    s003.DodUlice = p.ulice;
    s003.DodMisto = p.misto;
    s003.DodPSC = p.psc;
    s003.DodZeme = p.zeme;
    s003.MailAdr = p.email;
    s003.Telefon = p.telefon.isEmpty() ? p.telefon2 : p.telefon;
}

QVariantMap Firma(db::Database& data, const QString& nazev)
{
    QVariantMap r;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("select * from H031 where (NAZEV = :NAZEV)"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(nazev);
    q.ExecQuery();
    if (!q.Eof())
        for (int i = 0; i < q.fieldCount(); ++i) r.insert(q.fieldName(i).toUpper(), q.field(i).AsVariant());
    return r;
}

QList<Ucet> Ucty(db::Database& data, int cislo)
{
    QList<Ucet> r;
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("SELECT * FROM H032 WHERE (CISLO = :CISLO) order by Radek"));
    q.ParamByName(QStringLiteral("CISLO")).setInteger(cislo);
    q.ExecQuery();
    auto t = [&q](const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); };
    for (; !q.Eof(); q.Next()) r.append({t("CISLOUCTU"), t("SMER"), t("SIDLOBANKY"), t("IBAN"), t("BIC"), t("MENA")});
    return r;
}

QList<VariantaDotazu> VariantyDotazu(db::Database& sys)
{
    QList<VariantaDotazu> r;
    db::Transaction tr(sys, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral("SELECT * FROM HCQ2 WHERE (TABULKA = :TABULKA and PORADI > 0) ORDER BY PORADI"));
    q.ParamByName(QStringLiteral("TABULKA")).setString(QStringLiteral("H031"));
    q.ExecQuery();
    auto t = [&q](const char* p) { return q.FieldByName(QLatin1String(p)).AsString().trimmed(); };
    // the card has room for 20 tabs; further rows are left out
    for (; !q.Eof() && r.size() < 20; q.Next())
        r.append({t("POPIS"), t("TABLENAME").left(10), t("VARIANTA").left(1).toUpper(), t("DOTAZ")});
    return r;
}

namespace {
int tabPodleNazvu(const QList<VariantaDotazu>& v, const QString& nazev, int jinak)
{
    for (int i = 0; i < v.size(); ++i)
        if (v[i].popis.toUpper() == nazev) return i + 1;
    return jinak;
}
}   // namespace

int TabPoznamek(const QList<VariantaDotazu>& v) { return tabPodleNazvu(v, QString::fromUtf8("POZNÁMKY"), 3); }
int TabNeuhrazenych(const QList<VariantaDotazu>& v) { return tabPodleNazvu(v, QString::fromUtf8("NEUHRAZENÉ FAKTURY"), 4); }

void SpustVariantu(db::Database& data, const QString& dotaz, const QVariantMap& firma, MemTable& vysledek)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, dotaz);
    for (const QString& p : q.paramNames()) {
        const QVariant v = firma.value(p.toUpper());
        if (v.isValid() && !v.isNull()) q.ParamByName(p).setValue(v);
        else q.ParamByName(p).setNull();
    }
    q.ExecQuery();
    vysledek.Close();
    vysledek.clearFields();
    NaplnZDotazu(vysledek, q);
    tr.rollback();
}

bool JsouObaly(db::Database& data)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    return db::tableExists(tr, QStringLiteral("S051"));
}

void SaldoObalu(db::Database& data, const QString& nazev, MemTable& vysledek)
{
    db::Transaction tr(data, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, QStringLiteral(
                        "select A.NazevDO, A.Cislo, max(B.Nazev) as Nazev, max(B.Popis) as Popis, max(B.PCena) as PCena, max(B.PCenaD) as PCenaD,\n"
                        "       sum(case when DruhDp = 1 then Prijal else 0 end) as NPrijal,\n"
                        "       sum(case when DruhDp = 1 then Vratil else 0 end) as NVratil,\n"
                        "       sum(case when DruhDp = 1 then 0 else Prijal end) as PPrijal,\n"
                        "       sum(case when DruhDp = 1 then 0 else Vratil end) as PVratil,\n"
                        "       sum(case when DruhDp = 1 then Vratil - Prijal else Prijal - Vratil end) as Saldo\n"
                        "  from S051 A left join S010 B on B.Cislo = A.Cislo\n"
                        " where NazevDO = :NazevDO\n"
                        " group by 1,2"));
    q.ParamByName(QStringLiteral("NAZEVDO")).setString(nazev);
    q.ExecQuery();
    vysledek.Close();
    vysledek.clearFields();
    NaplnZDotazu(vysledek, q);
    NastavFormatyPoli(vysledek);
}

}   // namespace kartafirmy

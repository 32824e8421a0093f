#include "addresses/kartafirmy.h"
#include <QDate>
#include "documents/ts003.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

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

}   // namespace kartafirmy

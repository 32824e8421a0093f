// What writing and cancelling a journal document share (see uhradydeniku.h).
#include <QDir>
#include <QFile>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "documents/denik/zapisdeniku.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

#include "accounting/uhradydeniku.h"

namespace denik {

QString castkaZapisu12(Currency c)
{
    return format::formatN(c, 12);
}

Currency zapisKc(const MemTable& t, const char* pole)
{
    return t.CastkaPole(QLatin1String(pole));
}

QString zapisText(const MemTable& t, const char* pole)
{
    return t.TextPole(QLatin1String(pole)).trimmed();
}

int64_t zapisCislo(const MemTable& t, const char* pole)
{
    const int i = t.fieldIndex(QLatin1String(pole));
    if (i < 0 || t.field(i).isNull()) return 0;
    bool ok = false;
    const qlonglong v = t.field(i).AsString().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The payment class of a posting kind (UC21.PU); `vychozi` when the list does
// not know the kind or gives it no class.
QString tridaUhrady(const QString& dp, const QString& vychozi)
{
    if (VratPocetCis(QStringLiteral("UC21")) <= 0) return vychozi;
    uint8_t stav = 0;
    QString h;
    VratHodnotuCis(QStringLiteral("UC21"), dp, QString(), QStringLiteral("PU"), stav, h);
    h = h.trimmed();
    return stav == 0 && !h.isEmpty() ? h : vychozi;
}

TabulkyUhrady tabulkyTridy(const QString& pu)
{
    const QChar c = pu.isEmpty() ? u'0' : pu.at(0);
    if (c == u'1' || c == u'2') return {"H071", "H072", true};
    if (c == u'6' || c == u'7') return {"H073", "H074", false};
    return {};
}

// Undoes the marks that writing the document set in its source book (the
// cash book only where it is installed), in the cancellation's transaction:
// the posting date of a bank statement, which may then be posted again, or a cash
// document, the posted mark and account of an invoice, and the next statement
// number of the bank account when this statement was the last one written.
void zrusZnackyZdroje(db::Transaction& t, const QString& z, int64_t d)
{
    if (z == QLatin1String("BV")) {
        const int64_t kod = d / 10000, vypis = d % 10000;
        db::Query v(t, QStringLiteral("update HC03 set VYPIS = :VYPIS where (KOD = :KOD) and (VYPIS = :DALSI)"));
        v.ParamByName(QStringLiteral("VYPIS")).setInt64(vypis);
        v.ParamByName(QStringLiteral("KOD")).setInt64(kod);
        v.ParamByName(QStringLiteral("DALSI")).setInt64(vypis + 1);
        v.ExecQuery();
        {
            db::Query q(t, QStringLiteral("update H043 set DATUMUC = null where (KNIHA = :KNIHA) and (DOKLADUC = :DOKLADUC)"));
            q.ParamByName(QStringLiteral("KNIHA")).setInt64(kod);
            q.ParamByName(QStringLiteral("DOKLADUC")).setInt64(d);
            q.ExecQuery();
        }
    } else if ((z == QLatin1String("PP") || z == QLatin1String("PV")) && db::tableExists(t, "H025")) {
        db::Query q(t, QStringLiteral("update H025 set DATUMUC = null where (KNIHA = :KNIHA) and (ZNAK = :ZNAK) and (DOKLAD = :DOKLAD)"));
        q.ParamByName(QStringLiteral("KNIHA")).setInt64(d / 1000000);
        q.ParamByName(QStringLiteral("ZNAK")).setString(z.mid(1, 1));
        q.ParamByName(QStringLiteral("DOKLAD")).setInt64(d % 1000000);
        q.ExecQuery();
    } else if (z == QLatin1String("FP") || z == QLatin1String("FV")) {
        const char* tab = z == QLatin1String("FP") ? "H021" : "H023";
        db::Query q(t, QStringLiteral("update %1 set ZAUCT = 'N', UCETUC = null where FAKTURA = :FAKTURA").arg(QLatin1String(tab)));
        q.ParamByName(QStringLiteral("FAKTURA")).setInt64(d);
        q.ExecQuery();
    }
}

void vlozHistoriiFaktury(db::Transaction& t, const char* tabulka, int64_t faktura, const QString& text, bool dalsiRok)
{
    vlozHistoriiFaktury(t, tabulka, faktura, text, dalsiRok, TH002.CU);
}

void vlozHistoriiFaktury(db::Transaction& t, const char* tabulka, int64_t faktura, const QString& text, bool dalsiRok,
                         int cu)
{
    db::Query q(t, QStringLiteral("INSERT INTO %1 (FAKTURA,TEXT,CU)\n  VALUES (:FAKTURA,:TEXT,:CU)").arg(QLatin1String(tabulka)));
    q.ParamByName(QStringLiteral("FAKTURA")).setInt64(faktura);
    q.ParamByName(QStringLiteral("TEXT")).setString(text.left(80));
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    if (dalsiRok) DataModule1->ProvedVDalsimRoce(q);
}

// Removes the next year's payment record of one journal row: by its GUID, or,
// for an older row without one, by invoice, statement, row and payment date.
void vymazUhraduDalsiRok(db::Transaction& t, const char* platby, int64_t faktura, const QString& guid, int64_t doklad, int radek,
                         const QDate& datPlatby)
{
    if (!guid.isEmpty()) {
        db::Query q(t, QStringLiteral("delete from %1 where GUID = :GUID").arg(QLatin1String(platby)));
        q.ParamByName(QStringLiteral("GUID")).setString(guid);
        q.ExecQuery();
        return;
    }
    db::Query q(t, QStringLiteral("delete from %1 where (Faktura = :Faktura) and (Zdroj = :Zdroj) and (Doklad = :Doklad) "
                                  "and (Radek = :Radek)   and (Datum = :Datum)")
                       .arg(QLatin1String(platby)));
    q.ParamByName(QStringLiteral("Faktura")).setInt64(faktura);
    q.ParamByName(QStringLiteral("Zdroj")).setString(QStringLiteral("BV"));
    q.ParamByName(QStringLiteral("Doklad")).setInt64(doklad);
    q.ParamByName(QStringLiteral("Radek")).setInteger(radek);
    if (datPlatby.isValid()) q.ParamByName(QStringLiteral("Datum")).setDate(datPlatby);
    else q.ParamByName(QStringLiteral("Datum")).setNull();
    q.ExecQuery();
}

// The next year's opening balance of bank account `kod`: the account's
// opening balance of the posted year plus its incoming less its outgoing
// statement rows (as committed), in CZK and in its currency.
void prenesZustatekUctu(db::Transaction& firma, db::Transaction& t, int64_t kod)
{
    Currency kc, cm;
    {
        // Read in the writing transaction, so that the document just written counts.
        db::Transaction& t = firma;
        db::Query p(t, QStringLiteral("select POCSTAV, POCSTAV_CM from HC03 where KOD = :KOD"));
        p.ParamByName(QStringLiteral("KOD")).setInt64(kod);
        p.ExecQuery();
        if (p.Eof()) return;
        if (!p.field(0).isNull()) kc = p.field(0).AsCurrency();
        if (!p.field(1).isNull()) cm = p.field(1).AsCurrency();
        db::Query q(t, QStringLiteral("select DP, KC, CM from H052 where (ZDROJ = 'BV') and (DOKLAD >= :OD) and (DOKLAD < :DO)"));
        q.ParamByName(QStringLiteral("OD")).setInt64(kod * 10000);
        q.ParamByName(QStringLiteral("DO")).setInt64((kod + 1) * 10000);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString pu = tridaUhrady(q.field(0).AsString().trimmed(), QStringLiteral("0"));
            const bool prijem = pu.at(0) >= u'6' && pu.at(0) <= u'9';
            const Currency k = q.field(1).isNull() ? Currency() : q.field(1).AsCurrency();
            const Currency c = q.field(2).isNull() ? Currency() : q.field(2).AsCurrency();
            kc = prijem ? kc + k : kc - k;
            cm = prijem ? cm + c : cm - c;
        }
    }
    db::Query u(t, QStringLiteral("update HC03 set\n  PocStav = :PocStav,\n  PocStav_CM = :PocStav_CM\n where Kod = :Kod"));
    u.ParamByName(QStringLiteral("PocStav")).setCurrency(kc);
    u.ParamByName(QStringLiteral("PocStav_CM")).setCurrency(cm);
    u.ParamByName(QStringLiteral("Kod")).setInt64(kod);
    u.ExecQuery();
}

}   // namespace denik

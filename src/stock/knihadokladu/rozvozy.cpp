/*
 * Proposes, writes and reads delivery routes. NovyRozvoz and PrevezmiDoklady prepare a Rozvoz in
 * memory, ZapisRozvoz stores it, and the Nacti functions read it back. ZapisRozvoz works in the
 * caller's transaction, which the caller has to commit, while functions without a transaction
 * parameter open a company read through VCteniFirmy. The number shown in a new route is only a
 * proposal: ZapisRozvoz takes its own, so callers must go on with the number it returns.
 */
#include "stock/knihadokladu/rozvozy.h"
#include "shared/context/cteni.h"
#include <stdexcept>
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"

namespace stock::rozvozy {

namespace {

// Shared by the proposal and the write, so that both draw on the same number series.
const QString kRada = QStringLiteral("RB");

// The documents' numbers as bound parameters :D0, :D1 … of an IN list.
QString parametryDokladu(int pocet)
{
    // A count of 3 gives ":D0,:D1,:D2". A count of 0 gives an empty text, which is no valid IN
    // list, so PrevezmiDoklady handles that case itself.
    QStringList p;
    for (int i = 0; i < pocet; ++i) p << QStringLiteral(":D%1").arg(i);
    return p.join(QLatin1Char(','));
}

} // namespace

int64_t NavrhCislaRozvozu(db::Transaction& tr, int kniha)
{
    db::Query q(tr);
    return DalsiCislo(kRada, kniha, false, q);
}

Rozvoz NovyRozvoz()
{
    Rozvoz r;
    // The book has to be set before the number is asked for, because the callback below reads
    // r.kniha.
    r.kniha = 1;
    r.rozvoz = VCteniFirmy([&](db::Transaction& tr) { return NavrhCislaRozvozu(tr, r.kniha); });
    r.datum = programtime::today();
    r.cu = TH002.CU;
    r.uzivatel = TH002.Uzivatel.str().trimmed();
    return r;
}

QString NazevTrasy(db::Transaction& tr, int64_t trasa, bool* nalezena)
{
    db::Query q(tr, QStringLiteral("select NAZEV from HC11 where TRASA = :TRASA"));
    q.ParamByName(QStringLiteral("TRASA")).setInt64(trasa);
    q.ExecQuery();
    // The flag tells an unknown code from a route whose name is blank; both return an empty text.
    if (nalezena) *nalezena = !q.Eof();
    const QString n = q.Eof() ? QString() : q.field(0).AsString().trimmed();
    q.Close();
    return n;
}

QString NazevTrasy(int64_t trasa, bool* nalezena)
{
    return VCteniFirmy([&](db::Transaction& tr) { return NazevTrasy(tr, trasa, nalezena); });
}

bool NactiDopravce(int cisD, QString& jmeno, QString& spz)
{
    return VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select JMENO, SPZ from SC10 where CISD = :CISD"));
        q.ParamByName(QStringLiteral("CISD")).setInteger(cisD);
        q.ExecQuery();
        // For an unknown carrier `jmeno` and `spz` keep what the caller had in them.
        if (q.Eof()) return false;
        jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
        spz = q.FieldByName(QStringLiteral("SPZ")).AsString().trimmed();
        q.Close();
        return true;
    });
}

void PrevezmiDoklady(db::Transaction& tr, const QList<int64_t>& doklady, Rozvoz& r, MemTable& prevzate)
{
    db::Query q(tr);
    // Only generated parameter names enter the statement; the document numbers are bound one by
    // one below, in the same numbering from D0.
    q.setSql(QStringLiteral("select * from S021 where (DOKLAD in (") + parametryDokladu(int(doklady.size()))
             + QStringLiteral(")) order by DOKLAD"));
    // Without documents the condition is false for every row, so the query stays valid and still
    // has the columns of S021. The binding loop then has nothing to bind.
    if (doklady.isEmpty()) q.setSql(QStringLiteral("select * from S021 where (1 = 0)"));
    for (int i = 0; i < doklady.size(); ++i) q.ParamByName(QStringLiteral("D%1").arg(i)).setInt64(doklady[i]);
    q.ExecQuery();
    NaplnZDotazu(prevzate, q);
    for (prevzate.First(); !prevzate.Eof(); prevzate.Next()) {
        // Tested before each row, so a code the route already has is kept, and the search ends
        // once one is found. Documents with codes 0, 7 and 9 give the route code 7.
        if (r.trasa != 0) break;
        const int64_t t = prevzate.FieldByName(QStringLiteral("TRASA")).AsInt64();
        if (t == 0) continue;
        r.trasa = t;
        r.nazevTrasy = NazevTrasy(tr, t);
    }
    prevzate.First();
}

void PrevezmiDoklady(const QList<int64_t>& doklady, Rozvoz& r, MemTable& prevzate)
{
    VCteniFirmy([&](db::Transaction& tr) {
        PrevezmiDoklady(tr, doklady, r, prevzate);
        // The callback has to return a value for VCteniFirmy; this one is dropped.
        return 0;
    });
}

// The order is number, route row, documents. r.rozvoz is not used, and of the fields shown only
// for display, nazevTrasy and uzivatel, nothing is stored.
ZapisRozvozu ZapisRozvoz(db::Transaction& tr, const Rozvoz& r, const QList<int64_t>& doklady)
{
    ZapisRozvozu v;
    db::Query q(tr);
    // A number a route already holds is passed over: a route is never replaced.
    v.rozvoz = DalsiNepouziteCislo(kRada, r.kniha, q, QStringLiteral("S052"), QStringLiteral("ROZVOZ"));
    // Thrown before the insert, so no route row or document has been touched yet.
    if (v.rozvoz <= 0)
        throw TChybaKnihy(QStringLiteral("Číselná řada rozvozů (RB) knihy ") + QString::number(r.kniha)
                              + QStringLiteral(" nedává další číslo !"),
                          QStringLiteral("series RB gives no number"));
    q.setSql(QStringLiteral("INSERT INTO S052 (KNIHA, ROZVOZ, DATUM, TRASA, CISD, JMENO, SPZ, POZNAMKA, CU)"
                            "  VALUES (:KNIHA, :ROZVOZ, :DATUM, :TRASA, :CISD, :JMENO, :SPZ, :POZNAMKA, :CU)"));
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(r.kniha);
    q.ParamByName(QStringLiteral("ROZVOZ")).setInt64(v.rozvoz);
    // A route without a valid date is stored with NULL.
    if (r.datum.isValid()) q.ParamByName(QStringLiteral("DATUM")).setDate(r.datum);
    else q.ParamByName(QStringLiteral("DATUM")).setNull();
    q.ParamByName(QStringLiteral("TRASA")).setInt64(r.trasa);
    q.ParamByName(QStringLiteral("CISD")).setInteger(r.cisD);
    // Name, plate and note are cut to 30, 10 and 80 characters, so a route read back can hold
    // shorter texts than `r`.
    q.ParamByName(QStringLiteral("JMENO")).setString(r.jmeno.left(30));
    q.ParamByName(QStringLiteral("SPZ")).setString(r.spz.left(10));
    q.ParamByName(QStringLiteral("POZNAMKA")).setString(r.poznamka.left(80));
    q.ParamByName(QStringLiteral("CU")).setInteger(r.cu);
    q.ExecQuery();
    // A document stays where a correction holds it (its lock row, or a route
    // that is no written route: the block of the correcting user); one per
    // statement, so that each is told apart.
    db::Query u(tr, QStringLiteral("UPDATE S021 SET"
                                   "  BH     = 'A',"
                                   "  ROZVOZ = :ROZVOZ"
                                   " WHERE (DOKLAD = :DOKLAD)"
                                   "   and ((coalesce(ROZVOZ, 0) = 0)"
                                   "     or exists (select 1 from S052 where S052.ROZVOZ = S021.ROZVOZ))"
                                   "   and not exists (select 1 from S021Z where S021Z.DOKLAD = S021.DOKLAD)"));
    for (int64_t d : doklady) {
        u.ParamByName(QStringLiteral("ROZVOZ")).setInt64(v.rozvoz);
        u.ParamByName(QStringLiteral("DOKLAD")).setInt64(d);
        // No affected row means that the conditions refused the document or that no such number
        // exists; both end in `vynechane`. A document listed twice passes again, since its route
        // is by then the row inserted above, and appears twice in `zapsane`.
        u.ExecQuery();
        (u.RowsAffected() > 0 ? v.zapsane : v.vynechane) << d;
    }
    return v;
}

void NactiSeznamRozvozu(MemTable& seznam)
{
    VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select * from S052 order by DATUM desc, ROZVOZ desc"));
        q.ExecQuery();
        NaplnZDotazu(seznam, q);
        return 0;
    });
}

void NactiDokladyRozvozu(int64_t rozvoz, MemTable& doklady)
{
    VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr, QStringLiteral("select DOKLAD,DATUM,DP,NAZEVDO,ULICE,MISTO,FAKTURA,DODLIST,OBJEDNAVKA,KCCELC,KODOZ,TRASA,"
                                       "DODNAZEV1,DODULICE,DODMISTO,DODPSC from S021"
                                       " where ROZVOZ = :ROZVOZ"
                                       " order by DOKLAD"));
        q.ParamByName(QStringLiteral("ROZVOZ")).setInt64(rozvoz);
        q.ExecQuery();
        NaplnZDotazu(doklady, q);
        return 0;
    });
}

Rozvoz NactiRozvoz(int64_t rozvoz)
{
    return VCteniFirmy([&](db::Transaction& tr) {
        Rozvoz r;
        db::Query q(tr, QStringLiteral("select * from S052 where ROZVOZ = :ROZVOZ"));
        q.ParamByName(QStringLiteral("ROZVOZ")).setInt64(rozvoz);
        q.ExecQuery();
        // An unknown number returns a default Rozvoz; its `rozvoz` of 0 is how the caller can
        // tell.
        if (q.Eof()) return r;
        r.kniha = q.FieldByName(QStringLiteral("KNIHA")).AsInteger();
        r.rozvoz = q.FieldByName(QStringLiteral("ROZVOZ")).AsInt64();
        r.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        r.trasa = q.FieldByName(QStringLiteral("TRASA")).AsInt64();
        r.cisD = q.FieldByName(QStringLiteral("CISD")).AsInteger();
        r.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
        r.spz = q.FieldByName(QStringLiteral("SPZ")).AsString().trimmed();
        r.poznamka = q.FieldByName(QStringLiteral("POZNAMKA")).AsString().trimmed();
        r.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
        q.Close();
        r.nazevTrasy = NazevTrasy(tr, r.trasa);
        // The user's name comes through FormH02 and stays empty when that object does not exist.
        if (FormH02) r.uzivatel = FormH02->VratUdajUzivatele(r.cu, 1).trimmed();
        return r;
    });
}

} // namespace stock::rozvozy

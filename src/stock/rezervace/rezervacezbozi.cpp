#include "stock/rezervace/rezervacezbozi.h"
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/records/fields.h"

namespace stock::rezervace {

// The reservations' own helpers (a named namespace: the build joins files).
namespace rezervace_p {

Currency castka(const db::Query& q, int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); }

// Runs `prace` as one piece of work on the firm's database; the user's
// message `zprava` when it fails.
QString proved(const QString& rutina, const QString& zprava, const std::function<void(db::Transaction&)>& prace)
{
    TUkonKnihy u;
    u.rutina = rutina;
    u.zprava = zprava;
    u.prace = [&](TTransakceKnihy& t) { prace(t.rok); };
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(tr);
    const TVysledekUkonu v = provadec.Proved(u, QStringLiteral("S042"));
    return v ? QString() : (v.zprava.isEmpty() ? zprava : v.zprava);
}

} // namespace rezervace_p

namespace rp = rezervace_p;

void NactiRezervacePolozky(db::Transaction& tr, const QString& cislo, MemTable& t)
{
    db::Query q(tr, QStringLiteral(
                        "select B.ID, B.EVIDCIS, B.RADEK, B.SKLAD, B.CISLO,"
                        "       case when B.EVIDCIS = 9999999999 then B.POZNAMKA2 else A.NAZEVDO end as ZAKAZNIK,"
                        "       case when B.EVIDCIS = 9999999999 then B.DATREZ else A.DATREZER end as DATUMREZ,"
                        "       B.MNOZOBJ, B.MNOZDOD, (B.MNOZOBJ - B.MNOZDOD) as MNOZREZ, B.PCENA, B.PCENAD, B.POZNAMKA2,"
                        "       B.POZNAMKA3, B.TEXT, B.ZAKAZKA, B.MJ, C.MJ as EVIDMJ, C.VAHA, C.KOEFMJ, B.CU"
                        "  from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS"
                        "              left join S010 C on C.CISLO = B.CISLO"
                        " where B.CISLO = :CISLO and A.DATVYRIZ is null and A.DATUM is not null"
                        "   and ((B.MNOZOBJ > B.MNOZDOD) or (B.MNOZOBJ = 0 and B.EVIDCIS = 9999999999))"
                        " order by B.SKLAD, 7"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    NaplnZDotazu(t, q);
}

SouctyRezervaci SpoctiRezervace(db::Transaction& tr, const QString& cislo)
{
    SouctyRezervaci s;
    {
        db::Query q(tr, QStringLiteral("select B.SKLAD, sum(B.MNOZOBJ - B.MNOZDOD)"
                                       "  from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS"
                                       " where B.CISLO = :CISLO and A.DATVYRIZ is null and A.DATUM is not null"
                                       "   and B.MNOZOBJ > B.MNOZDOD"
                                       " group by B.SKLAD"));
        q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const Currency m = rp::castka(q, 1);
            const int sklad = q.field(0).AsInteger();
            if (sklad == 1) s.rez1 += m;
            if (sklad == 4) s.rez4 += m;
            s.rezC += m;
        }
    }
    db::Query q(tr, QStringLiteral("select sum(ZUSTSKUT) from S011 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    q.ExecQuery();
    s.stav = rp::castka(q, 0) - s.rezC;
    return s;
}

QString ZapisRezervaci(const Rezervace& r, TDotazyUkonu&)
{
    return rp::proved(QStringLiteral("TFormSD3.btnZapsatClick"), QStringLiteral("Zápis rezervace se nepovedl"), [&](db::Transaction& tr) {
        {
            db::Query q(tr, QStringLiteral("select count(*) from S041 where EVIDCIS = 9999999999"));
            q.ExecQuery();
            const bool hlava = q.field(0).AsInteger() > 0;
            q.Close();
            if (!hlava) {
                db::Query i(tr, QStringLiteral("insert into S041 (EVIDCIS, NAZEVDO, DATUM, DATREZER, CU)"
                                               " values (9999999999, :NAZEVDO, :DATUM, :DATUM, :CU)"));
                i.ParamByName(QStringLiteral("NAZEVDO")).setString(QStringLiteral("Rezervace zboží"));
                i.ParamByName(QStringLiteral("DATUM")).setDate(QDate::currentDate());
                i.ParamByName(QStringLiteral("CU")).setInteger(r.cu);
                i.ExecQuery();
            }
        }
        // the item's prices less the customer's discount of its category
        Currency pcena, pcenaD, sazba, sleva;
        QString typD;
        {
            db::Query q(tr, QStringLiteral("select C.PCENA, C.PCENAD, C.TYPD, C.KATSLEV,"
                                           "       (select first 1 S.SLEVA from SC07 S join H031 H on H.DEALER = S.DEALER"
                                           "         where H.NAZEV = :ZAKAZNIK and S.KATSLEV = C.KATSLEV)"
                                           "  from S010 C where C.CISLO = :CISLO"));
            q.ParamByName(QStringLiteral("ZAKAZNIK")).setString(r.zakaznik);
            q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            q.ExecQuery();
            if (!q.Eof()) {
                pcena = rp::castka(q, 0);
                pcenaD = rp::castka(q, 1);
                typD = q.field(2).AsString().trimmed();
                sleva = rp::castka(q, 4);
            }
        }
        pcena = doklad::CenaPoSleve(pcena, sleva).value_or(pcena);
        pcenaD = doklad::CenaPoSleve(pcenaD, sleva).value_or(pcenaD);
        db::Query q(tr, r.id == 0
                            ? QStringLiteral("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZREZ, MNOZDOD,"
                                             " PCENA, PCENAD, TYPD, DATREZ, POZNAMKA2, POZNAMKA3, ZAKAZKA, TEXT, CU)"
                                             " values (9999999999, (select coalesce(max(RADEK), 0) + 1 from S042 where EVIDCIS = 9999999999),"
                                             " :SKLAD, :CISLO, :NAZEV, :POPIS, :MJ, :MNOZ, :MNOZ, 0,"
                                             " :PCENA, :PCENAD, :TYPD, :DATREZ, :POZNAMKA2, :POZNAMKA3, :ZAKAZKA, :TEXT, :CU)")
                            : QStringLiteral("update S042 set SKLAD = :SKLAD, MNOZOBJ = :MNOZ, MNOZREZ = :MNOZ, PCENA = :PCENA,"
                                             " PCENAD = :PCENAD, DATREZ = :DATREZ, POZNAMKA2 = :POZNAMKA2, POZNAMKA3 = :POZNAMKA3,"
                                             " ZAKAZKA = :ZAKAZKA, TEXT = :TEXT, CU = :CU where ID = :ID"));
        q.ParamByName(QStringLiteral("SKLAD")).setInteger(r.sklad);
        q.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
        q.ParamByName(QStringLiteral("PCENA")).setCurrency(pcena);
        q.ParamByName(QStringLiteral("PCENAD")).setCurrency(pcenaD);
        q.ParamByName(QStringLiteral("DATREZ")).setDateTime(r.datRez.isValid() ? r.datRez : QDateTime::currentDateTime());
        q.ParamByName(QStringLiteral("POZNAMKA2")).setString(r.zakaznik.left(50));
        q.ParamByName(QStringLiteral("POZNAMKA3")).setString(r.poznamka3);
        if (r.zakazka > 0) q.ParamByName(QStringLiteral("ZAKAZKA")).setInt64(r.zakazka);
        else q.ParamByName(QStringLiteral("ZAKAZKA")).setNull();
        q.ParamByName(QStringLiteral("TEXT")).setString(r.text);
        q.ParamByName(QStringLiteral("CU")).setInteger(r.cu);
        if (r.id == 0) {
            q.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            q.ParamByName(QStringLiteral("NAZEV")).setString(r.nazev);
            q.ParamByName(QStringLiteral("POPIS")).setString(r.popis);
            q.ParamByName(QStringLiteral("MJ")).setString(r.mj);
            q.ParamByName(QStringLiteral("TYPD")).setString(typD);
        } else {
            q.ParamByName(QStringLiteral("ID")).setInt64(r.id);
        }
        q.ExecQuery();
        if (r.id != 0 && q.RowsAffected() != 1)
            throw TZmenaJinde(QStringLiteral("Rezervaci mezitím někdo zrušil !"), false);
        (void)sazba;
    });
}

QString ZrusRezervaci(int64_t id, int64_t evidcis, TDotazyUkonu&)
{
    return rp::proved(QStringLiteral("TFormSD3.btnZrusitClick"), QStringLiteral("Nelze zrušit rezervaci"), [&](db::Transaction& tr) {
        // An order's line stays the customer's order: only its reservation goes.
        db::Query q(tr, evidcis == kVolneRezervace ? QStringLiteral("update S042 set MNOZOBJ = 0 where ID = :ID")
                                                   : QStringLiteral("update S042 set MNOZREZ = 0, DATREZ = null where ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).setInt64(id);
        q.ExecQuery();
    });
}

bool KartaPokryje(Currency zust, Currency mnozRezKarty, Currency mnozRezRadku, Currency mnozPoz)
{
    return zust - (mnozRezKarty - mnozRezRadku) >= mnozPoz;
}

void NactiRezervaceZakaznika(db::Transaction& tr, const QString& zakaznik, int64_t vynechId, MemTable& t)
{
    db::Query q(tr, QStringLiteral(
                        "select B.*, (B.MNOZOBJ - B.MNOZDOD) as MNOZPOZ, D.ZUST, D.ZUSTSKUT, D.MNOZREZ as S011MNOZREZ, 0 as OZNACIT"
                        "  from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS"
                        "              join S011 D on D.CISLO = B.CISLO and D.SKLAD = B.SKLAD"
                        " where ((B.EVIDCIS = 9999999999 and upper(B.POZNAMKA2 collate PXW_CSY) = :ZAKAZNIK)"
                        "     or (B.EVIDCIS <> 9999999999 and upper(A.NAZEVDO collate PXW_CSY) = :ZAKAZNIK))"
                        "   and A.DATVYRIZ is null and B.MNOZOBJ > B.MNOZDOD and B.ID <> :VYNECH"
                        " order by B.NAZEV, B.POPIS"));
    q.ParamByName(QStringLiteral("ZAKAZNIK")).setString(zakaznik.trimmed().toUpper());
    q.ParamByName(QStringLiteral("VYNECH")).setInt64(vynechId);
    q.ExecQuery();
    NaplnZDotazu(t, q);
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        const bool kryje = KartaPokryje(t.CastkaPole(QStringLiteral("ZUST")), t.CastkaPole(QStringLiteral("S011MNOZREZ")),
                                        t.CastkaPole(QStringLiteral("MNOZREZ")), t.CastkaPole(QStringLiteral("MNOZPOZ")));
        t.FieldByName(QStringLiteral("OZNACIT")).setAsInteger(kryje ? 1 : 0);
        t.Post();
    }
    t.First();
}

void NaplnRadekRezervace(db::Transaction& tr, int64_t id, MemTable& Dat, const TS003Rec& s003, Currency dph1,
                         Currency dph2, Currency dph3, bool cenaSDph)
{
    db::Query q(tr, QStringLiteral(
                        "select B.SKLAD, B.CISLO, (B.MNOZOBJ - B.MNOZDOD) as MNOZ, B.EVIDCIS as CISLOOBJ, B.ID as RADEKOBJ,"
                        "       C.NAZEV, C.POPIS, C.MJ, C.CENA, C.PCENA, C.PCENAD, C.SK, C.DRUH, C.TYP1, C.TYP2, C.TYPD, C.KATSLEV,"
                        "       C.STAT1, C.VAHA, C.OBJEM, D.ZUST as MZUST, D.CENA as MCENA,"
                        "       case when D.ZUST <> 0 then (D.KZUST + D.PNZUST) / D.ZUST else D.POSLPRUMC end as MPRUMCENA,"
                        "       D.PCENA as MPCENA, D.PCENAD as MPCENAD, D.KZUST as MKZUST, D.PNZUST as MPNZUST"
                        "  from S042 B left join S010 C on C.CISLO = B.CISLO"
                        "              left join S011 D on D.CISLO = B.CISLO and D.SKLAD = B.SKLAD"
                        " where B.ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).setInt64(id);
    q.ExecQuery();
    if (q.Eof()) return;
    if (Dat.state() == MemTable::State::Edit || Dat.state() == MemTable::State::Insert) {
        try {
            Dat.Post();
        } catch (const std::exception&) {
        }
    }
    Dat.Append();
    KopirujZDotazu(Dat, q);
    const QString typD = q.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
    const Currency sazba = typD == u"1" ? dph1 : typD == u"2" ? dph2 : typD == u"3" ? dph3 : Currency();
    if (Dat.fieldIndex(QStringLiteral("SAZBADPH")) >= 0) Dat.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(sazba);
    if (s003.Typ.str().trimmed() == u"PR" && Dat.fieldIndex(QStringLiteral("PCENA")) >= 0) {
        const Currency zaklad = rp::castka(q, q.fieldIndex(cenaSDph ? QStringLiteral("PCENAD") : QStringLiteral("PCENA")));
        Dat.FieldByName(QStringLiteral("PCENA")).setAsCurrency(zaklad);
        if (Dat.fieldIndex(QStringLiteral("PROC")) >= 0) Dat.FieldByName(QStringLiteral("PROC")).setAsCurrency(Currency());
    }
    try {
        if (!Dat.Post()) Dat.Cancel();
    } catch (const std::exception&) {
        if (Dat.state() != MemTable::State::Browse) Dat.Cancel();
    }
}

} // namespace stock::rezervace

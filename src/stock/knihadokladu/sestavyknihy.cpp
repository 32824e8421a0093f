#include "stock/knihadokladu/sestavyknihy.h"
#include <functional>
#include <QLocale>
#include <QMap>
#include <QVariant>
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"
#include "stock/sluzby/sesit.h"

namespace stock::sestavyknihy {

namespace {

QString P(const char* s) { return QString::fromUtf8(s); }

// A text upper-cased by the rules of the firm's language, so that "č" meets "Č".
QString velka(const QString& s) { return QLocale(QLocale::Czech).toUpper(s.trimmed()); }

// The rows of an executed statement with the stock display formats: amounts
// and quantities that have none of their own show two decimals and thousands.
void formaty(MemTable& cil)
{
    NastavFormatyPoli(cil);
    for (int i = 0; i < cil.fieldCount(); ++i) {
        MemFieldDef& d = cil.fieldDef(i);
        if (d.type == MemFieldType::Currency && d.displayFormat.isEmpty()) d.displayFormat = P("#,##0.00");
    }
}

void napln(MemTable& cil, db::Query& q)
{
    NaplnZDotazu(cil, q);
    formaty(cil);
}

} // namespace

void NactiCenyPrijemky(db::Transaction& tr, int64_t doklad, int trideni, MemTable& cil)
{
    QString sql = P("select S022.Doklad, S022.Datum, S022.Radek, S022.Sklad, S022.Cislo, S022.Nazev, S022.Popis, S022.Mnoz,"
                    " S022.MJ, S022.Cena, S022.PCena, S022.PCenaD, S022.SazbaDPH, S011.ZustSkut, S022.Zmena, S022.Poznamka2,"
                    " S021.NazevDO, S021.Faktura, S021.DodList, S021.Dp, S011.Poloha, S010.JK, S010.Oznaceni, S010.CarKod"
                    "  from S022 left join S021 on S021.Doklad = S022.Doklad"
                    "  left join S010 on S010.Cislo = S022.Cislo"
                    "  left join S011 on S011.Sklad = S022.Sklad and S011.Cislo = S022.Cislo"
                    " where (S022.DOKLAD = :DOKLAD) and (S022.Druh < '4')");
    switch (trideni) {
    case 2: sql += P(" order by S022.Cislo"); break;
    case 3: sql += P(" order by S022.Nazev, S022.Popis"); break;
    case 4: sql += P(" order by S011.Poloha, S022.Nazev, S022.Popis"); break;
    default: sql += P(" order by S022.Doklad, S022.Radek"); break;
    }
    db::Query q(tr, sql);
    q.ParamByName(P("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    napln(cil, q);
}

int SkladRezervaciUzlu(bool rezervaceUzlu, int uzel)
{
    if (!rezervaceUzlu) return 0;
    return uzel == 1 ? 1 : 4;
}

bool NactiRezervacePrijemky(db::Transaction& tr, int64_t doklad, int sklad, MemTable& cil)
{
    // Open lines: free reservations (kept under the order 9999999999 with their
    // own date) or lines of dated orders not yet settled.
    const QString otevrena = P("((A.EvidCis = 9999999999) or ((B.DatVyriz is null) and (B.Datum is not null)))");
    QString sql =
        P("select A.Sklad, A.Cislo, A.Nazev, A.Popis, A.MJ, A.MnozObj, A.MnozDod, (A.MnozObj - A.MnozDod) as MnozPoz,"
          " cast(case when A.EvidCis = 9999999999 then A.DatRez else B.DatRezer end as Date) as DatRez,"
          " A.Poznamka2, A.Poznamka3, A.Text, B.Telefon, C.MnozRez, C.ZustSkut,"
          " (select sum(Mnoz) from S022 where Doklad = :DOKLAD and Cislo = A.Cislo) as Mnoz,"
          " (select Doklad from S021 where Doklad = :DOKLAD) as Doklad,"
          " (select Datum from S021 where Doklad = :DOKLAD) as Datum,"
          " (select NazevDO from S021 where Doklad = :DOKLAD) as NazevDod"
          "  from S042 A left join S041 B on (B.EvidCis = A.EvidCis)"
          "  left join S011 C on (C.Sklad = A.Sklad) and (C.Cislo = A.Cislo)"
          " where (A.MnozObj > A.MnozDod)"
          "   and ")
        + otevrena
        + P("   and (A.Cislo in (select distinct Cislo from S022 where Doklad = :DOKLAD))"
            "   and ((A.MnozObj - A.MnozDod) <= C.ZustSkut)"
            "   and ((select sum(X.MnozObj - X.MnozDod) from S042 X left join S041 Y on Y.EvidCis = X.EvidCis"
            "          where X.Cislo = A.Cislo and X.Sklad = A.Sklad and X.MnozObj > X.MnozDod"
            "            and ((X.EvidCis = 9999999999) or ((Y.DatVyriz is null) and (Y.Datum is not null)))) >"
            "        (C.ZustSkut - (select sum(Mnoz) from S022 where Doklad = :DOKLAD and Cislo = A.Cislo)))");
    if (sklad > 0) sql += P(" and A.Sklad = :SKLAD");
    sql += P(" order by A.Nazev, A.Popis");
    db::Query q(tr, sql);
    q.ParamByName(P("DOKLAD")).setInt64(doklad);
    if (sklad > 0) q.ParamByName(P("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    napln(cil, q);
    return cil.RecordCount() > 0;
}

void NactiLikvidaci(db::Transaction& tr, int64_t doklad, MemTable& cil)
{
    db::Query q(tr, P("select B.Sklad, B.Cislo, B.Nazev, B.Popis, B.MJ, B.Mnoz, B.Cena, B.PCena, B.PCenaD, B.Kc, B.PorizNak,"
                      " B.Doklad, B.Poznamka2, A.Datum, A.NazevDO, U.Uzivatel"
                      "  from S022 B left join S021 A on A.Doklad = B.Doklad"
                      "  left join H011 U on U.CU = A.CU"
                      " where B.Doklad = :DOKLAD"
                      " order by B.Nazev, B.Popis"));
    q.ParamByName(P("DOKLAD")).setInt64(doklad);
    q.ExecQuery();
    napln(cil, q);
}

QString KomiseLikvidace(const QString& clen1, const QString& clen2, const QString& clen3)
{
    QString s = clen1;
    for (const QString& c : {clen2, clen3})
        if (!c.trimmed().isEmpty()) s += P(", ") + c;
    return s;
}

bool NactiNevyfakturovaneDL(db::Transaction& tr, bool souhrn, const QString& nazev, MemTable& cil)
{
    QString sql = souhrn ? P("select NazevDO, min(Datum) as Datum1, max(Datum) as Datum2, count(*) as Pocet,"
                             " sum(KcCelC) as KcCelC, max(Misto) as Misto"
                             "  from S021")
                         : P("select NazevDO, Datum, Doklad, Dp, DodList, KcCelC, Misto"
                             "  from S021");
    sql += P(" where (BF = '1') and (BS = 'N')");
    const bool jedenPartner = !nazev.trimmed().isEmpty();
    if (jedenPartner) sql += P(" and (upper(NazevDO collate PXW_CSY) = :NAZEVDO)");
    sql += souhrn ? P(" group by 1 order by 1") : P(" order by 1, 2, 3");
    db::Query q(tr, sql);
    if (jedenPartner) q.ParamByName(P("NAZEVDO")).setString(velka(nazev));
    q.ExecQuery();
    napln(cil, q);
    return cil.RecordCount() > 0;
}

QDate KonecObdobi(int obdobi)
{
    const QDate prvni(obdobi / 100, obdobi % 100, 1);
    return prvni.isValid() ? prvni.addMonths(1).addDays(-1) : QDate();
}

bool NactiVydejeDoMinusu(db::Transaction& tr, bool radky, const QDate& od, const QDate& do_, MemTable& cil)
{
    const QString kde = P(" WHERE (S022.BZ = 'N') AND (S022.KC = 0) AND (S022.PORIZNAK = 0) AND (S022.BS <> 'A')"
                          "   and (S022.DruhDp > 1) and (S022.Datum >= :DATUM1) and (S022.Datum <= :DATUM2)");
    const QString sql =
        radky ? P("SELECT S021.DOKLAD, S021.DP, S021.DATUM, S021.NAZEVDO, S021.FAKTURA, S021.DODLIST,"
                  " S022.SKLAD, S022.CISLO, S022.NAZEV, S022.POPIS, S022.MJ, S022.MNOZ, S022.CENA, S022.KC, S022.PORIZNAK"
                  "  from S022 left join S021 ON S021.DOKLAD = S022.DOKLAD")
                    + kde + P(" ORDER BY S022.SKLAD, S022.CISLO, S021.DATUM")
              : P("select S022.SKLAD, S022.CISLO, S022.NAZEV, S022.POPIS, S022.MJ, sum(S022.MNOZ) as MnozCelk"
                  "  FROM S022")
                    + kde + P(" group by S022.SKLAD, S022.CISLO, S022.NAZEV, S022.POPIS, S022.MJ");
    db::Query q(tr, sql);
    q.ParamByName(P("DATUM1")).setDate(od);
    q.ParamByName(P("DATUM2")).setDate(do_);
    q.ExecQuery();
    napln(cil, q);
    return cil.RecordCount() > 0;
}

bool LihovinyZaSkupinu(const QString& sablona)
{
    return sablona.size() < 8 || sablona.at(7) < QLatin1Char('5');
}

bool NactiLihoviny(db::Transaction& tr, const QList<int64_t>& doklady, bool zaSkupinu, MemTable& cil)
{
    const QString obchNazev = P("case when substring(B.Cislo from 1 for 1) = 'V' then B.Popis else B.Nazev end");
    db::Query skupiny(tr, P("select B.Doklad as EvidCis, C.Stat1, ") + obchNazev
                              + P(" as ObchNazev, B.Poznamka2, C.Objem as PCena,"
                                  " sum(B.Mnoz) as Mnoz,"
                                  // an item without its volume has no percentage to show, and the print goes on
                                  " max(case when C.Objem <> 0 then cast(C.KoefSD / C.Objem * 100 as numeric(10,2)) else 0 end)"
                                  " as Proc,"
                                  " max(A.Datum) as Datum,"
                                  " max(C.Objem) as Objem, max(C.KoefMJ) as KoefMJ, max(C.KoefSD) as KoefSD,"
                                  " max(D.Nazev) as NazevStat1"
                                  "  from S022 B left join S021 A on A.Doklad = B.Doklad"
                                  "  left join S010 C on C.Cislo = B.Cislo"
                                  "  left join SC09 D on D.Kod = C.Stat1 and (D.Druh = '1')"
                                  " where (B.DOKLAD = :DOKLAD) and C.KoefSD > 0 and (coalesce(C.Stat2, 'A') <> 'VIN')"
                                  " group by 1, 2, 3, 4, 5"));
    // A group without a statistical group or note is still a group of its own:
    // the totals meet it through "is not distinct from".
    QString soucty = P("select sum(B.Mnoz) as SumMnoz, sum(cast(B.Mnoz * C.KoefSD as numeric(15,3))) as MnozLih"
                       "  from S022 B left join S010 C on C.Cislo = B.Cislo"
                       " where (B.Doklad = :EVIDCIS) and (C.KoefSD > 0) and (coalesce(C.Stat2, 'A') <> 'VIN')");
    if (zaSkupinu)
        soucty += P(" and (C.Stat1 is not distinct from :STAT1) and (") + obchNazev
                  + P(" is not distinct from :OBCHNAZEV) and (B.Poznamka2 is not distinct from :POZNAMKA2)");
    db::Query qs(tr, soucty);

    MemTable skup;
    bool poprve = true;
    for (int64_t d : doklady) {
        skupiny.ParamByName(P("DOKLAD")).setInt64(d);
        skupiny.ExecQuery();
        NaplnZDotazu(skup, skupiny);
        if (poprve) {
            KopirujFieldDefs(cil, skup);
            cil.addField(P("SUMMNOZ"), MemFieldType::Currency);
            cil.addField(P("MNOZLIH"), MemFieldType::Currency);
            formaty(cil);
            // Litres of alcohol are declared to the millilitre.
            cil.fieldDef(cil.fieldIndex(P("MNOZLIH"))).displayFormat = P("#,##0.000");
            cil.Open();
            poprve = false;
        }
        for (skup.First(); !skup.Eof(); skup.Next()) {
            cil.Append();
            for (int i = 0; i < skup.fieldCount(); ++i) cil.field(i).setValue(skup.field(i).AsVariant());
            qs.ParamByName(P("EVIDCIS")).setInt64(d);
            if (zaSkupinu) {
                for (const char* pole : {"STAT1", "OBCHNAZEV", "POZNAMKA2"}) {
                    const MemField f = skup.FieldByName(P(pole));
                    if (f.isNull()) qs.ParamByName(P(pole)).setNull();
                    else qs.ParamByName(P(pole)).setString(f.AsString());
                }
            }
            qs.ExecQuery();
            if (!qs.Eof()) {
                cil.FieldByName(P("SUMMNOZ")).setAsCurrency(qs.FieldByName(P("SUMMNOZ")).AsCurrency());
                cil.FieldByName(P("MNOZLIH")).setAsCurrency(qs.FieldByName(P("MNOZLIH")).AsCurrency());
            }
            qs.Close();
            cil.Post();
        }
    }
    if (poprve) return false;
    cil.First();
    return cil.RecordCount() > 0;
}

// ---- overviews

QString SablonaPrehledu(const VyberPrehledu& v)
{
    if (v.druh == DruhPrehledu::PohybPolozek)
        return P("TSKPPOH") + QString::number(qBound(0, v.ceny, 2) + 1) + (v.jenSoucty ? P("S") : QString());
    if (v.druh == DruhPrehledu::Nakupy) {
        switch (v.trideni) {
        case 4: return P("TSKPDOK3D");
        case 5: return P("TSKPDOK3DS");
        case 6: return P("TSKPDOK3NS");
        default: return P("TSKPDOK3");
        }
    }
    if (v.druh == DruhPrehledu::Obaly) {
        if (v.trideni == 0) return v.vyhodnoceni == 1 ? P("TSKPDOK6") : P("TSKPDOK6S");
        return P("TSKOBAL") + QString::number(2 * qBound(0, v.vyhodnoceni, 1) + qBound(1, v.trideni, 2));
    }
    if (v.druh == DruhPrehledu::SpotrebniDan) return P("TSKSDAN") + QString::number(qBound(0, v.trideni, 6) + 1);
    if (v.druh == DruhPrehledu::SpotrebaZakazky || v.druh == DruhPrehledu::SpotrebaStredisek) {
        const bool zakazky = v.druh == DruhPrehledu::SpotrebaZakazky;
        return P(zakazky ? "TSKPDOK4" : "TSKPDOK5") + (v.souctyPolozek ? P("S") : QString())
               + (zakazky && v.trideni == 5 ? P("A") : QString()) + (v.prodejniCeny ? P("P") : QString());
    }
    if (v.druh == DruhPrehledu::Intrastat)
        return P("TSKINTR") + QString::number(qBound(0, v.vyhodnoceni, 2) + 1)
               + (v.pneuDod ? (v.trideni == 2 ? P("A2") : P("A")) : QString());
    if (v.druh == DruhPrehledu::PohybMj) return v.jenCelkem ? P("TSKPMJ02") : P("TSKPMJ01");
    if (v.druh == DruhPrehledu::Prevodky) return P("TSKPPRE") + QString::number(qBound(1, v.trideni, 4));
    if (v.druh == DruhPrehledu::SouctyDp) return v.podleSk ? P("TSKPDOK2S") : P("TSKPDOK2");
    return P("TSKPDOK1");
}

namespace {

// The conditions every overview shares, in their order, with their values.
struct Podminky {
    QString sql;
    QList<std::pair<QString, QVariant>> hodnoty;
    void pridej(const QString& s) { sql += P(" and ") + s; }
    void hodnota(const char* n, const QVariant& v) { hodnoty.append({P(n), v}); }
};

void otevri(db::Query& q, const Podminky& p)
{
    for (const auto& [n, h] : p.hodnoty) q.ParamByName(n).setValue(h);
    q.ExecQuery();
}

// A text range: `od` alone selects that value, with `do_` from and to.
void rozsah(Podminky& p, const QString& sloupec, const QString& od, const QString& do_, const char* n1, const char* n2)
{
    if (!od.trimmed().isEmpty()) {
        p.pridej(sloupec + (do_.trimmed().isEmpty() ? P(" = :") : P(" >= :")) + P(n1));
        p.hodnota(n1, od.trimmed());
    }
    if (!do_.trimmed().isEmpty()) {
        p.pridej(sloupec + P(" <= :") + P(n2));
        p.hodnota(n2, do_.trimmed());
    }
}

void rozsahCisel(Podminky& p, const QString& sloupec, qint64 od, qint64 do_, const char* n1, const char* n2)
{
    if (od >= 1) {
        p.pridej(sloupec + (do_ != 0 ? P(" >= :") : P(" = :")) + P(n1));
        p.hodnota(n1, od);
    }
    if (do_ >= 1) {
        p.pridej(sloupec + P(" <= :") + P(n2));
        p.hodnota(n2, do_);
    }
}

// The conditions of the movement type, warehouse, item, kind, partner and document.
void spolecne(Podminky& p, const VyberPrehledu& v);
// The movement type alone: one, a range, or a comma list.
void druhyPohybu(Podminky& p, const VyberPrehledu& v);

// A text with the partner's wildcards: "*x" contains, "x*" starts, else equal, any case of letters.
void hvezdicky(Podminky& p, const QString& sloupec, const QString& text, const char* n)
{
    const QString t = velka(text);
    if (t.isEmpty()) return;
    const QString s = P("upper(") + sloupec + P(" collate PXW_CSY)");
    if (t.startsWith(QLatin1Char('*'))) {
        p.pridej(s + P(" containing :") + P(n));
        p.hodnota(n, t.mid(1));
    } else if (t.endsWith(QLatin1Char('*'))) {
        p.pridej(s + P(" starting with :") + P(n));
        p.hodnota(n, t.left(t.size() - 1));
    } else {
        p.pridej(s + P(" = :") + P(n));
        p.hodnota(n, t);
    }
}

Podminky podminky(const VyberPrehledu& v)
{
    Podminky p;
    p.sql = P(" where (S022.DATUM >= :DATUM1) and (S022.DATUM <= :DATUM2) and (S022.BS = 'N')");
    p.hodnota("DATUM1", v.datum1);
    p.hodnota("DATUM2", v.datum2);
    if (v.druh == DruhPrehledu::PohybPolozek) {
        p.pridej(P("(S022.DRUHDP > 0) and (S022.DRUHDP < 4)"));
        p.pridej(P("not ((S022.DRUH = '9') and (S022.MNOZ * S022.PCENA < 0))"));
        if (v.bezFakturacnich) p.pridej(P("(S022.DRUH < '4')"));
        if (v.bezPrevodek) p.pridej(P("(coalesce(S022.TYPDP, '') not in ('PP', 'PV'))"));
    } else {
        // A negative invoice-only line of no VAT (or not printed with it) is a
        // settlement of the invoice, not a movement.
        p.pridej(P("not ((S022.DRUH = '9') and (S022.MNOZ * S022.PCENA < 0) and (S022.MJ <> '%')"
                   " and ((S022.SAZBADPH = 0) or (substring(coalesce(S022.TISKPARAM, '0000') from 4 for 1) = 'A')))"));
        // The purchase of services is of the invoice-only lines.
        if (v.druh == DruhPrehledu::Nakupy && v.trideni == 6) p.pridej(P("(S022.DRUH = '9')"));
        if (v.bezFakturacnich) p.pridej(P("not ((S022.DRUH > '3') and (S022.MJ <> '%'))"));
    }
    spolecne(p, v);
    // The administrator's condition of the book, after the selections.
    if (!v.podminkaKnihy.isEmpty()) p.pridej(P("(") + v.podminkaKnihy + P(")"));
    if (v.druh == DruhPrehledu::Obaly) {
        if (v.trideni >= 1) p.pridej(P("(S010.TYP1 = '3')"));
        else p.pridej(P("exists (select 1 from S029 where S029.CISLO = S022.CISLO)"));
    }
    if (v.druh == DruhPrehledu::SpotrebniDan) {
        p.pridej(v.trideni == 3 ? P("(S010.KOEFMJ <> 0)") : P("(S010.KOEFSD <> 0)"));
        if (v.trideni == 5) p.pridej(P("(S010.STAT2 = 'LIH')"));
    }
    if (v.druh == DruhPrehledu::Intrastat) {
        if (v.vyvoz && v.vyhodnoceni >= 1) {
            // A head without its country is a domestic one.
            p.pridej(P("(coalesce(S021.ZEME, '') <> '') and upper(coalesce(S021.ZEME, 'CZ') collate PXW_CSY)"
                       " not in (:ZEMECZ1, :ZEMECZ2, :ZEMECZ3)"));
            p.hodnota("ZEMECZ1", P("CZ"));
            p.hodnota("ZEMECZ2", P("ČR"));
            p.hodnota("ZEMECZ3", P("ČESKÁ REPUBLIKA"));
        }
        if (v.pneuDod) {
            p.pridej(P("S010.STAT1 in ('4L','4S','4U','4Z','AS','CL','CU','CZ','M','NN','NNX','NV','NVX','NVZ','NXX','NZ',"
                       "'NZN','NZX','OL','OU','OZ')"));
            if (v.vyhodnoceni == 0) p.pridej(P("upper(H031.STAV collate PXW_CSY) = 'IMP'"));
        }
        if (v.trideni == 2) p.pridej(P("SC09.SKUPODP is not null"));
    }
    return p;
}

void druhyPohybu(Podminky& p, const VyberPrehledu& v)
{
    const QString dp1 = v.dp1.trimmed();
    if (!dp1.isEmpty()) {
        if (dp1.contains(QLatin1Char(','))) {
            QStringList mista;
            int i = 0;
            for (const QString& d : dp1.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString n = P("DPS%1").arg(i++);
                mista << P(":") + n;
                p.hodnoty.append({n, d.trimmed()});
            }
            p.pridej(P("S022.DP in (") + mista.join(P(", ")) + P(")"));
        } else {
            rozsah(p, P("S022.DP"), dp1, v.dp2, "DP1", "DP2");
        }
    }
}

void spolecne(Podminky& p, const VyberPrehledu& v)
{
    druhyPohybu(p, v);
    rozsahCisel(p, P("S022.SKLAD"), v.sklad1, v.sklad2, "SKLAD1", "SKLAD2");
    rozsah(p, P("S022.CISLO"), v.cislo1, v.cislo2, "CISLO1", "CISLO2");
    if (!v.nazev.trimmed().isEmpty()) {
        p.pridej(P("upper(S022.NAZEV collate PXW_CSY) starting with :NAZEV"));
        p.hodnota("NAZEV", velka(v.nazev));
    }
    rozsahCisel(p, P("S022.ZAKAZKA"), v.zakazka1, v.zakazka2, "ZAKAZKA1", "ZAKAZKA2");
    rozsah(p, P("S022.STRED"), v.stred1, v.stred2, "STRED1", "STRED2");
    rozsah(p, P("S022.SK"), v.sk1, v.sk2, "SK1", "SK2");
    if (!v.typDp.trimmed().isEmpty()) {
        p.pridej(P("S022.TYPDP = :TYPDP"));
        p.hodnota("TYPDP", v.typDp.trimmed().toUpper());
    }
    if (!v.zeme.trimmed().isEmpty()) {
        p.pridej(P("upper(S021.ZEME collate PXW_CSY) = :ZEME"));
        p.hodnota("ZEME", velka(v.zeme));
    }
    hvezdicky(p, P("S021.NAZEVDO"), v.nazevDO, "NAZEVDO");
    if (!v.zkratka.trimmed().isEmpty()) {
        // The Intrastat overview reads the partner's state (import, export),
        // the purchases under the installation's option its relation.
        const QString sloupec = v.druh == DruhPrehledu::Intrastat                      ? P("STAV")
                                : v.vztahAVarSymbol && (v.druh == DruhPrehledu::Nakupy
                                                        || (v.druh == DruhPrehledu::PohybPolozek && v.ceny == 2))
                                    ? P("VZTAH")
                                                                                       : P("ZKRATKA");
        // The tyres by supplier have the partner (or the supplier) joined already.
        if (v.druh == DruhPrehledu::Intrastat && v.pneuDod)
            p.pridej(P("upper(H031.STAV collate PXW_CSY) = :ZKRATKA"));
        else
            p.pridej(P("exists (select 1 from H031 where H031.NAZEV = S021.NAZEVDO and upper(H031.") + sloupec
                     + P(" collate PXW_CSY) = :ZKRATKA)"));
        p.hodnota("ZKRATKA", velka(v.zkratka));
    }
    rozsahCisel(p, P("S021.KODOZ"), v.kodOz1, v.kodOz2, "KODOZ1", "KODOZ2");
    rozsahCisel(p, P("S021.DOKLAD"), v.doklad1, v.doklad2, "DOKLAD1", "DOKLAD2");
    if (v.vztahAVarSymbol && v.druh == DruhPrehledu::SpotrebaZakazky && !v.objednavka.trimmed().isEmpty()) {
        p.pridej(P("upper(S022.VARSYMOBJ collate PXW_CSY) = :OBJEDNAVKA"));
        p.hodnota("OBJEDNAVKA", velka(v.objednavka));
    } else {
        hvezdicky(p, P("S021.OBJEDNAVKA"), v.objednavka, "OBJEDNAVKA");
    }
    for (int s = 0; s < 3; ++s) {
        const QStringList kody = v.stat[s].split(QLatin1Char(','), Qt::SkipEmptyParts);
        QStringList mista;
        for (int i = 0; i < kody.size(); ++i) {
            const QString n = P("STAT%1_%2").arg(s + 1).arg(i);
            mista << P(":") + n;
            p.hodnoty.append({n, kody[i].trimmed()});
        }
        if (!mista.isEmpty())
            p.pridej(P("S022.CISLO in (select CISLO from S010 where STAT%1 in (").arg(s + 1) + mista.join(P(", ")) + P("))"));
    }
    if (!v.karty.isEmpty()) {
        // Bound in lists of a few hundred: the server takes no longer list.
        QStringList seznamy;
        for (qsizetype od = 0; od < v.karty.size() && od < MaxOznacenychKaret; od += 500) {
            QStringList mista;
            for (qsizetype i = od; i < qMin(od + 500, v.karty.size()) && i < MaxOznacenychKaret; ++i) {
                const QString n = P("KARTA%1").arg(i);
                mista << P(":") + n;
                p.hodnoty.append({n, v.karty[i]});
            }
            seznamy << P("S022.CISLO in (") + mista.join(P(", ")) + P(")");
        }
        p.pridej(P("(") + seznamy.join(P(" or ")) + P(")"));
    }
}

} // namespace

namespace {

// A condition walked word by word outside its texts and quoted names (doubled
// quotes inside them kept); each word is what `slovo` makes of it, given where
// it stands, everything else is copied.
QString PrepisSlova(const QString& t, const std::function<QString(const QString&, qsizetype, qsizetype)>& slovo)
{
    QString r;
    const auto slovni = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    for (qsizetype i = 0; i < t.size();) {
        const QChar c = t[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < t.size()) {
                if (t[j] == c) {
                    if (j + 1 < t.size() && t[j + 1] == c) j += 2;
                    else break;
                } else {
                    ++j;
                }
            }
            r += t.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (slovni(c)) {
            qsizetype j = i;
            while (j < t.size() && slovni(t[j])) ++j;
            r += slovo(t, i, j);
            i = j;
            continue;
        }
        r += c;
        ++i;
    }
    return r;
}

} // namespace

QString PodminkaKnihyNaRadky(const QString& podminka)
{
    const QString t = podminka.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char('#'))) return {};
    return PrepisSlova(t, [](const QString& t, qsizetype i, qsizetype j) {
        const QString slovo = t.mid(i, j - i);
        const bool kvalifikovane = i > 0 && t[i - 1] == QLatin1Char('.');
        return !kvalifikovane && slovo.compare(P("DP"), Qt::CaseInsensitive) == 0 ? P("S022.DP") : slovo;
    });
}

QString PodminkaKnihyProdeje(const QString& podminka)
{
    return PrepisSlova(PodminkaKnihyNaRadky(podminka), [](const QString& t, qsizetype i, qsizetype j) {
        const QString slovo = t.mid(i, j - i);
        const bool tabulka = j < t.size() && t[j] == QLatin1Char('.') && (i == 0 || t[i - 1] != QLatin1Char('.'));
        // The overview names its heads H and its lines R, the archive's as well.
        if (tabulka && slovo.compare(P("S021"), Qt::CaseInsensitive) == 0) return P("H");
        if (tabulka && slovo.compare(P("S022"), Qt::CaseInsensitive) == 0) return P("R");
        return slovo;
    });
}

QString ChybaVyberu(db::Transaction& tr, const VyberPrehledu& v)
{
    if (!v.datum1.isValid() || !v.datum2.isValid() || v.datum1 < QDate(1980, 1, 1) || v.datum2 > QDate(2099, 12, 31))
        return P("Zadané období není platné !");
    if (v.datum1 > v.datum2) return P("Datum od je pozdější než datum do !");
    QStringList druhy;
    const QString dp1 = v.dp1.trimmed();
    if (dp1.contains(QLatin1Char(','))) druhy = dp1.split(QLatin1Char(','));
    else if (!dp1.isEmpty()) druhy << dp1 << v.dp2.trimmed();
    db::Query q(tr, P("select count(*) from SC02 where DP = :DP"));
    for (int i = 0; i < druhy.size(); ++i) {
        const QString d = druhy[i].trimmed();
        if (d.isEmpty() && !(i == 1 && !dp1.contains(QLatin1Char(','))))
            return P("Chybně zadaný druh pohybu: ") + dp1 + P(" !");
        if (d.isEmpty()) continue;
        q.ParamByName(P("DP")).setString(d);
        q.ExecQuery();
        const bool je = q.field(0).AsInteger() > 0;
        q.Close();
        if (!je) return P("Druh pohybu ") + d + P(" není v číselníku !");
    }
    return {};
}

QStringList NezarazeneIntrastat(db::Transaction& tr, const VyberPrehledu& v)
{
    Podminky p;
    if (v.datum2 > v.datum1) {
        p.sql = P("select distinct B.CISLO from S022 B join S021 A on A.DOKLAD = B.DOKLAD join S010 C on C.CISLO = B.CISLO"
                  " where (B.DRUH < '4') and (A.DATUM >= :DATUM1) and (A.DATUM <= :DATUM2)"
                  " and (B.DATUM >= :DATUM1) and (B.DATUM <= :DATUM2) and ((C.BALMJ is null) or (C.BALMJ = ''))");
        p.hodnota("DATUM1", v.datum1);
        p.hodnota("DATUM2", v.datum2);
        if (!v.dp1.trimmed().isEmpty()) {
            // One type when the range has no end.
            const QString dp2 = v.dp2.trimmed().isEmpty() ? v.dp1.trimmed() : v.dp2.trimmed();
            p.pridej(P("(A.DP >= :DP1) and (A.DP <= :DP2) and (B.DP >= :DP1) and (B.DP <= :DP2)"));
            p.hodnota("DP1", v.dp1.trimmed());
            p.hodnota("DP2", dp2);
        }
        if (!v.typDp.trimmed().isEmpty()) {
            p.pridej(P("(B.TYPDP = :TYPDP)"));
            p.hodnota("TYPDP", v.typDp.trimmed().toUpper());
        }
        if (!v.nazevDO.trimmed().isEmpty()) {
            p.pridej(P("(A.NAZEVDO = :NAZEVDO)"));
            p.hodnota("NAZEVDO", v.nazevDO.trimmed());
        }
        if (v.kodOz1 >= 0 && v.kodOz2 > 0) {
            p.pridej(P("(A.KODOZ >= :KODOZ1) and (A.KODOZ <= :KODOZ2)"));
            p.hodnota("KODOZ1", v.kodOz1);
            p.hodnota("KODOZ2", v.kodOz2);
        }
        if (v.doklad1 >= 0 && v.doklad2 > 0) {
            p.pridej(P("(A.DOKLAD >= :DOKLAD1) and (B.DOKLAD >= :DOKLAD1) and (A.DOKLAD <= :DOKLAD2) and (B.DOKLAD <= :DOKLAD2)"));
            p.hodnota("DOKLAD1", qint64(v.doklad1));
            p.hodnota("DOKLAD2", qint64(v.doklad2));
        }
        p.sql += P(" order by 1");
    } else {
        p.sql = P("select CISLO from S010 where (DRUH < '4') and ((BALMJ is null) or (BALMJ = '')) order by CISLO");
    }
    db::Query q(tr, p.sql);
    otevri(q, p);
    QStringList cisla;
    for (; !q.Eof(); q.Next()) cisla << q.field(0).AsString();
    return cisla;
}

QStringList CislaOznacenychKaret(const QStringList& klice, bool& zkraceno)
{
    zkraceno = klice.size() > MaxOznacenychKaret;
    QStringList cisla;
    for (qsizetype i = 0; i < klice.size() && i < MaxOznacenychKaret; ++i) {
        const qsizetype j = klice[i].indexOf(P("++"));
        cisla << (j < 0 ? klice[i] : klice[i].mid(j + 2));
    }
    return cisla;
}

namespace {

// The item movements: the amounts of a line in crowns, a percentage line's price per hundred.
QString pohybPolozek(const VyberPrehledu& v, QString& konec)
{
    const QString d = v.podleTypu ? P("S022.TYPDP") : P("S022.DP");
    const QString u = P("(case when S022.MJ = '%' then 100 else 1 end)");
    const QString pkc = P("cast(S022.MNOZ * cast(S022.PCENA * S021.KURZ / ") + u + P(" as numeric(18,4)) as numeric(18,2))");
    const QString pkcd = P("cast(S022.MNOZ * cast(S022.PCENAD * S021.KURZ / ") + u + P(" as numeric(18,4)) as numeric(18,2))");
    const QString z = P("  from S022 join S021 on S021.DOKLAD = S022.DOKLAD");
    if (v.jenSoucty) {
        konec = v.podleNazvu ? P(" group by 2, 3, 1, 4 order by 2, 3, 1, 4") : P(" group by 1, 2, 3, 4 order by 1, 2, 3, 4");
        return P("select S022.CISLO, S022.NAZEV, S022.POPIS, ") + d
               + P(" as DP, max(S022.MJ) as MJ, max(S022.TYPDP) as TYPDP, max(S022.DRUHDP) as DRUHDP,"
                   " sum(S022.MNOZ) as MNOZ, sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,"
                   " sum(S022.KC + S022.PORIZNAK) as KCPORIZ, sum(")
               + pkc + P(") as PKC, sum(") + pkcd + P(") as PKCD") + z;
    }
    konec = v.podleNazvu ? P(" order by S022.NAZEV, S022.POPIS, S022.CISLO, 4, S022.DATUM")
                         : P(" order by S022.CISLO, S022.NAZEV, S022.POPIS, 4, S022.DATUM");
    return P("select S022.CISLO, S022.NAZEV, S022.POPIS, ") + d
           + P(" as DP, S022.DATUM, S022.MJ, S022.TYPDP, S022.DRUHDP, S022.SKLAD, S022.MNOZ, S022.CENA, S022.KC,"
               " S022.PORIZNAK, S022.KC + S022.PORIZNAK as KCPORIZ,"
               " cast(S022.PCENA * S021.KURZ as numeric(15,4)) as PCENAKC, ")
           + pkc + P(" as PKC, cast(S022.PCENAD * S021.KURZ as numeric(15,4)) as PCENADKC, ") + pkcd
           + P(" as PKCD, S022.DOKLAD, S021.FAKTURA, S021.DODLIST, S021.OBJEDNAVKA, S021.KCCELC, S021.MENA, S021.KURZ") + z;
}

// The consumption on jobs (`zakazky`) or cost centres: the lines with their
// job's and centre's names, or their sums per job, centre, type and item.
QString spotreba(const VyberPrehledu& v, bool zakazky, QString& konec)
{
    const QString z = P("  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
                        "  left join S010 on S010.CISLO = S022.CISLO"
                        "  left join V021 on V021.ZAKAZKA = S022.ZAKAZKA"
                        "  left join HC51 on HC51.STRED = S022.STRED"
                        "  left join H011 on H011.CU = S021.CU");
    const QString pkc = P("cast(S022.MNOZ * S022.PCENA as numeric(18,2))");
    const int s = qBound(0, v.trideni, 5);
    if (v.souctyPolozek) {
        // The item's name is of the sums; the head's order is of no sum, so
        // both sorts keep the job before the item.
        switch (s) {
        case 3: konec = P(" group by 1, 2, 3, 4 order by 1, 5, 6, 4"); break;
        case 4: konec = zakazky ? P(" group by 1, 2, 3, 4 order by 1, 2, 4") : P(" group by 1, 2, 3, 4 order by 2, 1, 4"); break;
        default: konec = P(" group by 1, 2, 3, 4 order by 1, 4"); break;
        }
        return P("select S022.ZAKAZKA, S022.STRED, S022.DP, S022.CISLO, max(S022.NAZEV) as NAZEV, max(S022.POPIS) as POPIS,"
                 " max(S022.MJ) as MJ, sum(S022.MNOZ) as MNOZ, sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,"
                 " max(S022.PCENA) as PCENA,"
                 " case when sum(S022.MNOZ) = 0 then max(S022.CENA)"
                 " else cast(sum(S022.KC + S022.PORIZNAK) / sum(S022.MNOZ) as numeric(15,4)) end as CENA,"
                 " sum(S022.KC + S022.PORIZNAK) as KCPORIZ, sum(")
               + pkc
               + P(") as PKC, max(V021.NAZEV) as NAZEVDOZAK, max(V021.NAZEVZAK) as NAZEVZAK, max(HC51.NAZEV) as NAZEVSTRED,"
                   " max(S021.CU) as CU, max(H011.UZIVATEL) as UZIVATEL")
               + z;
    }
    switch (s) {
    case 1: konec = P(" order by S022.ZAKAZKA, S022.DATUM, S022.DOKLAD, S022.RADEK"); break;
    case 2: konec = P(" order by S022.ZAKAZKA, S022.CISLO, S022.DOKLAD"); break;
    case 3: konec = P(" order by S022.ZAKAZKA, S022.NAZEV, S022.POPIS, S022.DOKLAD"); break;
    case 4:
        konec = zakazky ? P(" order by S022.ZAKAZKA, S022.STRED, S022.DOKLAD") : P(" order by S022.STRED, S022.ZAKAZKA, S022.DOKLAD");
        break;
    case 5:
        konec = zakazky ? P(" order by S021.OBJEDNAVKA, S022.DOKLAD, S022.RADEK") : P(" order by S022.ZAKAZKA, S022.DOKLAD, S022.RADEK");
        break;
    default: konec = P(" order by S022.ZAKAZKA, S022.DOKLAD, S022.RADEK"); break;
    }
    return P("select S021.DOKLAD, S021.DP, S021.DATUM, S021.NAZEVDO, S021.FAKTURA, S021.DODLIST, S021.OBJEDNAVKA,"
             " S022.RADEK, S022.CISLO, S022.NAZEV, S022.POPIS, S022.MJ, S022.MNOZ, S022.KC, S022.PORIZNAK, S022.PCENA,"
             " S022.STRED, S022.ZAKAZKA, S022.KC + S022.PORIZNAK as KCPORIZ, ")
           + pkc
           + P(" as PKC, V021.NAZEV as NAZEVDOZAK, V021.NAZEVZAK, HC51.NAZEV as NAZEVSTRED, S021.CU, H011.UZIVATEL") + z;
}

// The packaging movement: the lines of the items with packaging contents
// (their packaging columns placeholders the rework fills), or the lines of
// the packaging items with their receipts and issues.
QString obaly(const VyberPrehledu& v, QString& konec)
{
    const QString z = P("  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
                        "  left join S010 on S010.CISLO = S022.CISLO");
    if (v.trideni == 0) {
        konec = P(" order by S022.DOKLAD, S022.RADEK");
        return P("select S021.DOKLAD, S021.DP, S021.DATUM, S021.NAZEVDO, S021.FAKTURA, S021.DODLIST,"
                 " S022.CISLO, S022.NAZEV, S022.POPIS, S022.MNOZ, S022.MJ,"
                 " cast(S022.CISLO as varchar(15)) as CISLONL, cast(S022.NAZEV as varchar(60)) as NAZEVNL,"
                 " cast(S022.POPIS as varchar(60)) as POPISNL, S022.MNOZ as OBSAH, S022.MNOZ as MNOZNL, S022.MJ as MJNL")
               + z;
    }
    konec = v.trideni == 2 ? P(" order by S021.NAZEVDO, S022.CISLO, S021.DATUM, S022.DOKLAD")
                           : P(" order by S022.CISLO, S021.NAZEVDO, S021.DATUM, S022.DOKLAD");
    return P("select S022.DOKLAD, S022.RADEK, S022.DP, S022.DATUM, S022.SKLAD, S022.CISLO, S022.NAZEV, S022.POPIS, S022.MJ,"
             " S022.MNOZ, S022.CENA, S022.KC, S022.PORIZNAK, S022.PCENA, S022.PCENAD, S022.DRUHDP,"
             " case when S022.DRUHDP = 1 and S022.MNOZ > 0 then S022.MNOZ else 0 end as NAKUP,"
             " case when S022.DRUHDP = 1 and S022.MNOZ < 0 then S022.MNOZ else 0 end as NAKUPV,"
             " case when S022.DRUHDP > 1 and S022.MNOZ > 0 then S022.MNOZ else 0 end as PRODEJ,"
             " case when S022.DRUHDP > 1 and S022.MNOZ < 0 then S022.MNOZ else 0 end as PRODEJV,"
             " case when S022.DRUHDP > 1 then S022.MNOZ else -S022.MNOZ end as SALDO,"
             " S021.NAZEVDO, S021.FAKTURA, S021.DODLIST, S021.OBJEDNAVKA, S021.ULICE, S021.MISTO, S021.CISLOOBJ")
           + z;
}

// The excise duty: the litres of alcohol of the spirits and the litres of
// wine per item, or per document and item.
QString spotrebniDan(const VyberPrehledu& v, QString& konec)
{
    konec = P(" group by 1, 2");
    const auto litry = [](const char* skupina) {
        return P("sum(case when S010.STAT2 = '") + P(skupina)
               + P("' then cast(S022.MNOZ * S010.KOEFSD as numeric(15,4)) else 0 end)");
    };
    return P("select ") + (v.trideni == 1 ? P("S022.DOKLAD") : P("cast(1 as bigint) as DOKLAD"))
           + P(", S022.CISLO, max(S010.STAT2) as STAT2, max(S022.NAZEV) as NAZEV, max(S022.POPIS) as POPIS,"
               " max(S022.MJ) as MJ, sum(S022.MNOZ) as MNOZ, max(S010.KOEFSD) as KOEFSD, max(S010.OBJEM) as OBJEM,"
               " max(S010.KOEFMJ) as KOEFMJ, ")
           + litry("LIH") + P(" as MNOZLIH, ") + litry("VIN")
           + P(" as MNOZVIN  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
               "  left join S010 on S010.CISLO = S022.CISLO");
}

// The lines by Intrastat groups: the group (or the head's country, or the
// tyres' partner) with the quantities, weights and the values in crowns, in
// the documents' currency and at the customs rate.
QString intrastat(const VyberPrehledu& v, QString& konec)
{
    const int s = qBound(0, v.trideni, 3);
    const QString odpad = P("case when SC09.SKUPODP = '3' and S010.INFO3 < '17.5' then cast('2' as varchar(10))"
                            " else SC09.SKUPODP end");
    QStringList vpredu;   // the leading columns, the rows' groups
    QStringList jmena;    // their names
    const auto sloupec = [&](const QString& vyraz, const char* jmeno) {
        vpredu << vyraz + P(" as ") + P(jmeno);
        jmena << P(jmeno);
    };
    QString nazevIS;
    if (v.dleZeme) {
        sloupec(P("S021.ZEME"), "NAZEVDOD");
    } else if (v.pneuDod) {
        sloupec(P("case when S022.TYPDP = 'NA' then S021.NAZEVDO else H031.NAZEV end"), "NAZEVDOD");
        if (s == 2) sloupec(odpad, "SKUPODP");
    } else {
        if (s == 1) {
            sloupec(P("S021.ZEME"), "ZEME");
            sloupec(P("S021.DIC"), "DIC");
        }
        if (s == 2) {
            sloupec(odpad, "SKUPODP");
            nazevIS = P("max(") + odpad + P(") as NAZEVIS");
        } else if (s == 3) {
            sloupec(P("S010.STAT1"), "SKUPINA");
            nazevIS = P("max(SC09.NAZEV) as NAZEVIS");
        } else if (v.pneuIntrastat) {
            sloupec(P("S010.BALMJ"), "SKUPINA");
            nazevIS = P("max(HC05.NAZEVMJ) as NAZEVIS");
        } else {
            sloupec(P("S010.STAT3"), "SKUPINA");
            nazevIS = P("max(SC09.NAZEV) as NAZEVIS");
        }
        jmena << P("NAZEVIS");
    }
    QStringList skup;
    for (int i = 1; i <= vpredu.size(); ++i) skup << QString::number(i);
    konec = P(" group by ") + skup.join(P(", ")) + P(" order by ") + skup.join(P(", "));
    // Every form of the overview has the same columns, those it does not
    // group by empty, so that one template prints them all.
    QStringList prazdne;
    for (const auto& [pole, delka] : {std::pair{"ZEME", 32}, {"DIC", 15}, {"NAZEVDOD", 40}, {"SKUPINA", 5}, {"SKUPODP", 10},
                                      {"NAZEVIS", 30}})
        if (!jmena.contains(P(pole))) prazdne << P("cast(null as varchar(%1)) as ").arg(delka) + P(pole);
    // The customs rate is a bound value; without one the crowns stand.
    const QString r = P("(case when cast(:KURZCS as numeric(18,4)) > 0 then cast(:KURZCS as numeric(18,4)) else 1 end)");
    const QString kc = P("(S022.KC + S022.PORIZNAK)");
    QString sql = P("select ") + vpredu.join(P(", ")) + (nazevIS.isEmpty() ? QString() : P(", ") + nazevIS)
                  + (prazdne.isEmpty() ? QString() : P(", ") + prazdne.join(P(", ")))
                  + P(", sum(S022.MNOZ) as MNOZ, sum(") + kc + P(") as KCCELK,"
                                                          " sum(cast(S022.MNOZ * S010.VAHA as numeric(18,2))) as CELKVAHA");
    if (v.typDp.trimmed().toUpper() == QLatin1String("PR"))
        sql += P(", sum(cast(S022.MNOZ * S022.PCENA * S021.KURZ as numeric(18,2))) as PKC,"
                 " sum(cast(S022.MNOZ * S022.PCENAD * S021.KURZ as numeric(18,2))) as PKCD,"
                 " sum(cast(S022.MNOZ * S022.PCENA as numeric(18,2))) as PRODCM,"
                 " sum(cast(cast(S022.MNOZ * S022.PCENA * S021.KURZ as numeric(18,2)) / ")
               + r + P(" as numeric(18,2))) as PRODCM_CS");
    else
        sql += P(", cast(0 as numeric(18,2)) as PKC, cast(0 as numeric(18,2)) as PKCD, cast(0 as numeric(18,2)) as PRODCM,"
                 " cast(0 as numeric(18,2)) as PRODCM_CS");
    // A head without its rate has no value in its currency rather than a failed print.
    sql += P(", sum(cast(") + kc + P(" / nullif(S021.KURZ, 0) as numeric(18,2))) as NAKUPCM, sum(cast(") + kc + P(" / ") + r
           + P(" as numeric(18,2))) as NAKUPCM_CS");
    sql += P("  from S022 join S021 on S021.DOKLAD = S022.DOKLAD  join S010 on S010.CISLO = S022.CISLO");
    if (v.pneuIntrastat)
        sql += P("  join HC05 on HC05.MJ = S010.BALMJ  join SC09 on SC09.KOD = S010.STAT1 and SC09.DRUH = '1'");
    else
        sql += P("  join SC09 on SC09.KOD = S010.STAT3 and SC09.DRUH = '3'");
    if (v.pneuDod)
        sql += v.vyhodnoceni == 1 ? P("  left join H031 on H031.CISLO = S010.CISDOD")
                                  : P("  left join H031 on H031.NAZEV = S021.NAZEVDO");
    return sql;
}

// The sales of the items without a packaging unit per item, at selling prices in crowns.
QString rozdilyIntrastat(QString& konec)
{
    konec = P(" group by S022.CISLO order by S022.CISLO");
    return P("select S022.CISLO, max(S022.NAZEV) as NAZEV, max(S022.POPIS) as POPIS,"
             " sum(cast(S022.MNOZ * S022.PCENA * S021.KURZ as numeric(15,2))) as KC"
             "  from S022 join S021 on S021.DOKLAD = S022.DOKLAD  join S010 on S010.CISLO = S022.CISLO");
}

// One row per packaging item of each line's contents, its quantity the
// contents times the line's.
void rozvedObaly(db::Transaction& tr, MemTable& radky, MemTable& cil)
{
    cil.Close();
    KopirujFieldDefs(cil, radky);
    formaty(cil);
    cil.Open();
    db::Query q(tr, P("select S029.CISLONL, S010.NAZEV as NAZEVNL, S010.POPIS as POPISNL, S010.MJ as MJNL, S029.OBSAH"
                      "  from S029 left join S010 on S010.CISLO = S029.CISLONL"
                      " where S029.CISLO = :CISLO order by S029.CISLONL"));
    for (radky.First(); !radky.Eof(); radky.Next()) {
        q.ParamByName(P("CISLO")).setString(radky.FieldByName(P("CISLO")).AsString());
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            cil.Append();
            KopirujVetu(cil, radky);
            for (const char* pole : {"CISLONL", "NAZEVNL", "POPISNL", "MJNL"})
                cil.FieldByName(P(pole)).setAsString(q.FieldByName(P(pole)).AsString());
            const Currency obsah = q.FieldByName(P("OBSAH")).AsCurrency();
            cil.FieldByName(P("OBSAH")).setAsCurrency(obsah);
            cil.FieldByName(P("MNOZNL")).setAsCurrency(obsah * radky.FieldByName(P("MNOZ")).AsCurrency());
            cil.Post();
        }
        q.Close();
    }
    cil.setIndexFieldNames(P("CISLONL;DP;FAKTURA"));
    cil.First();
}

// The duty of each row, its package class and, for the bottling losses, the
// running loss of its excise group.
void vypoctiDan(db::Transaction& tr, const VyberPrehledu& v, MemTable& radky, MemTable& cil)
{
    cil.Close();
    KopirujFieldDefs(cil, radky);
    for (const char* pole : {"KCSDL", "KCSDV", "KCSD"}) cil.addField(P(pole), MemFieldType::Currency);
    cil.addField(P("NAZEVDO"), MemFieldType::String, 40);
    cil.addField(P("FAKTURA"), MemFieldType::LargeInt);
    cil.addField(P("DATUM"), MemFieldType::Date);
    cil.addField(P("DP"), MemFieldType::String, 2);
    cil.addField(P("BALENI"), MemFieldType::Integer);
    cil.addField(P("TEXTBAL"), MemFieldType::String, 40);
    cil.addField(P("ZTRATA"), MemFieldType::Currency);
    cil.addField(P("ZTRATASUM1"), MemFieldType::Currency);
    formaty(cil);
    cil.Open();
    db::Query hlava(tr, P("select NAZEVDO, FAKTURA, DATUM, DP from S021 where DOKLAD = :DOKLAD"));
    for (radky.First(); !radky.Eof(); radky.Next()) {
        cil.Append();
        KopirujVetu(cil, radky);
        const Currency sdl = SpotrebniDanCastka(radky.FieldByName(P("MNOZLIH")).AsCurrency(), v.sazbaSdl);
        const Currency sdv = SpotrebniDanCastka(radky.FieldByName(P("MNOZVIN")).AsCurrency(), v.sazbaSdv);
        cil.FieldByName(P("KCSDL")).setAsCurrency(sdl);
        cil.FieldByName(P("KCSDV")).setAsCurrency(sdv);
        cil.FieldByName(P("KCSD")).setAsCurrency(sdl + sdv);
        const TridaBaleni t = TridaBaleniObjemu(radky.FieldByName(P("OBJEM")).AsCurrency());
        cil.FieldByName(P("BALENI")).setAsInteger(t.baleni);
        cil.FieldByName(P("TEXTBAL")).setAsString(t.text);
        cil.FieldByName(P("ZTRATA")).setAsCurrency(t.ztrata);
        if (v.trideni == 1) {
            hlava.ParamByName(P("DOKLAD")).setInt64(radky.FieldByName(P("DOKLAD")).AsInt64());
            hlava.ExecQuery();
            if (!hlava.Eof())
                for (const char* pole : {"NAZEVDO", "FAKTURA", "DATUM", "DP"})
                    cil.FieldByName(P(pole)).setValue(hlava.FieldByName(P(pole)).AsVariant());
            hlava.Close();
        }
        cil.Post();
    }
    cil.setIndexFieldNames(v.trideni == 1 ? P("FAKTURA") : v.trideni == 4 ? P("STAT2;BALENI") : P("CISLO"));
    if (v.trideni == 4) {
        // Each class's loss is of its summed litres; the last row of a group
        // carries the group's whole loss.
        Currency hotove, litry, ztrata;
        QString skupina;
        int trida = -1;
        bool prvni = true;
        for (cil.First(); !cil.Eof(); cil.Next()) {
            const QString s = cil.FieldByName(P("STAT2")).AsString();
            const int b = cil.FieldByName(P("BALENI")).AsInteger();
            if (prvni || s != skupina) {
                hotove = litry = ztrata = Currency();
                trida = b;
            } else if (b != trida) {
                hotove += ztrata;
                litry = ztrata = Currency();
                trida = b;
            }
            prvni = false;
            skupina = s;
            litry += Zaokrouhli(-2, cil.FieldByName(P("KOEFSD")).AsCurrency() * cil.FieldByName(P("MNOZ")).AsCurrency());
            ztrata = Zaokrouhli(-2, cil.FieldByName(P("ZTRATA")).AsCurrency() * litry / Currency::fromInt(100));
            cil.Edit();
            cil.FieldByName(P("ZTRATASUM1")).setAsCurrency(hotove + ztrata);
            cil.Post();
        }
    }
    cil.First();
}

} // namespace

TridaBaleni TridaBaleniObjemu(Currency objem)
{
    if (objem < *Currency::parse(P("0.1"))) return {1, *Currency::parse(P("0.6")), P("Balení menší než 0.1 litru")};
    if (objem <= *Currency::parse(P("0.35"))) return {2, *Currency::parse(P("0.45")), P("Balení od 0.1 do 0.35 litru")};
    return {3, *Currency::parse(P("0.35")), P("Balení větší než 0.35 litru")};
}

Currency SpotrebniDanCastka(Currency mnozstvi, Currency sazba) { return Zaokrouhli(-2, mnozstvi * sazba); }

void NactiPrehledDokladu(db::Transaction& tr, const VyberPrehledu& v, MemTable& cil)
{
    const QString spojeni = P("  from S022 left join S021 on S021.DOKLAD = S022.DOKLAD"
                              "  left join S010 on S010.CISLO = S022.CISLO");
    QString sql;
    QString konec;
    if (v.csv && v.druh != DruhPrehledu::PohybPolozek && v.druh != DruhPrehledu::Intrastat) {
        // The export of the document overviews is of the lines themselves;
        // the Intrastat file is of the groups.
        sql = P("select S021.DOKLAD, S021.DATUM, S021.DP, S021.NAZEVDO, S021.FAKTURA, S021.MENA, S021.KURZ,"
                " S022.CISLO, S022.NAZEV, S022.POPIS, S022.MNOZ, S022.CENA, S022.MJ,"
                " case when S021.KURZ <> 0 then cast(S022.CENA / S021.KURZ as numeric(18,4)) else S022.CENA end as CENACM,"
                " S022.KC + S022.PORIZNAK as KC, S022.SK, S022.DRUH, S022.STRED, S022.ZAKAZKA, S021.DATDPH")
              + spojeni;
        konec = P(" order by S022.DOKLAD, S022.RADEK");
    } else if (v.druh == DruhPrehledu::PohybPolozek) {
        sql = pohybPolozek(v, konec);
    } else if (v.druh == DruhPrehledu::SpotrebaZakazky || v.druh == DruhPrehledu::SpotrebaStredisek) {
        sql = spotreba(v, v.druh == DruhPrehledu::SpotrebaZakazky, konec);
    } else if (v.druh == DruhPrehledu::Obaly) {
        sql = obaly(v, konec);
    } else if (v.druh == DruhPrehledu::SpotrebniDan) {
        sql = spotrebniDan(v, konec);
    } else if (v.druh == DruhPrehledu::Intrastat && v.vyhodnoceni == 2) {
        // A statement of its own: the period, the movement types and the items
        // without a packaging unit.
        sql = rozdilyIntrastat(konec);
        Podminky p;
        p.sql = P(" where (S022.DATUM >= :DATUM1) and (S022.DATUM <= :DATUM2) and (S010.BALMJ is null)");
        p.hodnota("DATUM1", v.datum1);
        p.hodnota("DATUM2", v.datum2);
        if (!v.dp1.trimmed().isEmpty()) druhyPohybu(p, v);
        db::Query dotaz(tr, sql + p.sql + konec);
        for (const auto& [n, h] : p.hodnoty) dotaz.ParamByName(n).setValue(h);
        dotaz.ExecQuery();
        napln(cil, dotaz);
        return;
    } else if (v.druh == DruhPrehledu::Intrastat) {
        sql = intrastat(v, konec);
    } else if (v.druh == DruhPrehledu::Nakupy) {
        // The rate and currency of the received invoice, else of the document.
        const QString kurz = P("max(coalesce(H021.KURZ, S021.KURZ, 1))");
        const bool sluzby = v.trideni == 6;
        sql = P("select S022.DOKLAD, S022.DP, max(S021.DATUM) as DATUM, max(S021.NAZEVDO) as NAZEVDO,"
                " max(S021.FAKTURA) as FAKTURA, max(S021.DODLIST) as DODLIST, max(S021.OBJEDNAVKA) as OBJEDNAVKA,"
                " max(S021.CISLOOBJ) as CISLOOBJ, max(coalesce(H021.MENA, S021.MENA, 'CZK')) as MENA, ")
              + kurz + P(" as KURZ, ")
              + (sluzby ? P("sum(cast(S022.MNOZ * S022.CENA as numeric(15,2))) as KC, cast(0 as numeric(18,4)) as PORIZNAK, ")
                        : P("sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK, "))
              + (v.trideni == 5 ? P("max(H031.POZNAMKA) as SORTIMENT, ") : QString())
              + P("case when ") + kurz + P(" in (0, 1) then 0 else cast(sum(S022.KC + S022.PORIZNAK) / ") + kurz
              + P(" as numeric(15,2)) end as CM") + spojeni + P("  left join H021 on H021.FAKTURA = S021.FAKTURA")
              + (v.trideni == 5 ? P("  left join H031 on H031.NAZEV = S021.NAZEVDO") : QString());
        const char* poradi[] = {" order by 2, 1", " order by 2, 3", " order by 2, 5", " order by 2, 6",
                                " order by 4, 1", " order by 4, 7", ""};
        konec = P(" group by S022.DP, S022.DOKLAD") + P(poradi[qBound(0, v.trideni, 6)]);
    } else if (v.druh == DruhPrehledu::PohybMj) {
        // One warehouse's items apart, all warehouses' together.
        QString sql2 = v.sklad1 != 0 ? P("select S022.SKLAD, ") : P("select cast('' as varchar(5)) as SKLAD, ");
        sql2 += P("S022.CISLO, max(S022.NAZEV) as NAZEV, max(S022.POPIS) as POPIS, max(S022.MJ) as MJ,"
                  " sum(S022.MNOZ) as MNOZROK");
        for (int m = 1; m <= 12; ++m)
            sql2 += P(", sum(case when extract(month from S022.DATUM) = %1 then S022.MNOZ else 0 end) as MNOZ%2")
                        .arg(m)
                        .arg(m, 2, 10, QLatin1Char('0'));
        sql = sql2 + spojeni;
        konec = v.sklad1 != 0 ? P(" group by 1, 2") : P(" group by 2");
        konec += v.trideni == 1 ? P(" order by 1, 3, 4") : P(" order by 1, 2");
    } else if (v.druh == DruhPrehledu::Prevodky) {
        // The receiving warehouse is the first three characters of the line's analytics.
        sql = P("select S022.DOKLAD, max(S022.DP) as DP, max(S021.DATUM) as DATUM, max(S021.KODOZ) as KODOZ,"
                " max(S022.SKLAD) as SKLAD, max(substring(S022.ANAL from 1 for 3)) as PSKL, max(S021.NAZEVDO) as NAZEVDO,"
                " max(S021.FAKTURA) as FAKTURA, max(S021.DODLIST) as DODLIST, max(SC04.NAZEV) as NAZEVSKLADU,"
                " max(SC08.NAZEV) as NAZEVOZ, sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,"
                " sum(cast(S022.MNOZ * S022.PCENA as numeric(15,2))) as PKC,"
                " sum(cast(S022.MNOZ * S022.PCENAD as numeric(15,2))) as PKCD")
              + spojeni + P("  left join SC04 on SC04.SKLAD = S022.SKLAD  left join SC08 on SC08.KOD = S021.KODOZ");
        const char* poradi[] = {" order by 1", " order by 3, 1", " order by 4, 1", " order by 5, 1", " order by 6, 1"};
        konec = P(" group by 1") + P(poradi[qBound(0, v.trideni, 4)]);
    } else if (v.druh == DruhPrehledu::SouctyDp) {
        // Lines priced as a percentage carry their price per hundred.
        const QString q = P("(case when substring(coalesce(S022.TISKPARAM, '0000') from 4 for 1) = 'A' then 0 else S022.MNOZ end)");
        const QString u = P("(case when S022.MJ = '%' then 100 else 1 end)");
        const QString cenaD = P("(case when coalesce(S021.KCBD11, 0) + coalesce(S021.KCBD12, 0) + coalesce(S021.KCBD13, 0) = 0"
                                " then S022.PCENAD else S022.PCENA end)");
        sql = P("select ") + (v.podleSk ? P("S022.SK, ") : QString())
              + P("S022.TYPDP, S022.DP, max(SC02.NAZEV) as NAZEVDP, sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,")
              + P(" sum(cast(") + q + P(" * cast(S022.PCENA * S021.KURZ / ") + u + P(" as numeric(18,4)) as numeric(18,2))) as PKC,")
              + P(" sum(cast(") + q + P(" * cast(") + cenaD + P(" * S021.KURZ / ") + u
              + P(" as numeric(18,4)) as numeric(18,2))) as PKCD") + spojeni + P("  left join SC02 on SC02.DP = S021.DP");
        konec = v.podleSk ? P(" group by 1, 2, 3 order by 1, 2, 3") : P(" group by 1, 2 order by 1, 2");
    } else {
        sql = P("select S022.DOKLAD, S022.DP, max(SC02.NAZEV) as NAZEVDP, max(S021.TYPDP) as TYPDP, max(S021.DATUM) as DATUM,"
                " max(S021.NAZEVDO) as NAZEVDO, max(S021.FAKTURA) as FAKTURA, max(S021.DODLIST) as DODLIST,"
                " max(cast(S021.FAKTCELK * S021.KURZ as numeric(18,2))) as KCCELC,"
                " sum(S022.KC) as KC, sum(S022.PORIZNAK) as PORIZNAK,"
                " sum(cast(S022.MNOZ * S022.PCENA as numeric(18,2))) as PKC,"
                " sum(cast(S022.MNOZ * S022.PCENAD as numeric(18,2))) as PKCD")
              + spojeni + P("  left join SC02 on SC02.DP = S021.DP");
        konec = P(" group by S022.DP, S022.DOKLAD order by 2, 1");
    }
    Podminky p = podminky(v);
    if (v.druh == DruhPrehledu::Intrastat) p.hodnota("KURZCS", QVariant::fromValue(v.kurzCS));
    db::Query dotaz(tr, sql + p.sql + konec);
    for (const auto& [n, h] : p.hodnoty) dotaz.ParamByName(n).setValue(h);
    dotaz.ExecQuery();
    const bool rozvest = !v.csv && ((v.druh == DruhPrehledu::Obaly && v.trideni == 0) || v.druh == DruhPrehledu::SpotrebniDan);
    if (!rozvest) {
        napln(cil, dotaz);
        return;
    }
    MemTable radky;
    napln(radky, dotaz);
    if (v.druh == DruhPrehledu::Obaly) rozvedObaly(tr, radky, cil);
    else vypoctiDan(tr, v, radky, cil);
}

QStringList ParametryPrehledu(const VyberPrehledu& v)
{
    auto cislo = [](qint64 c) { return c ? QString::number(c) : QString(); };
    if (v.druh == DruhPrehledu::PohybPolozek)
        return {v.datum1.toString(P("dd.MM.yyyy")), v.datum2.toString(P("dd.MM.yyyy")), v.dp1, v.dp2, cislo(v.sklad1),
                cislo(v.sklad2), v.cislo1, v.cislo2, v.nazev, QString(), QString(), QString(), QString(), QString(), QString(),
                v.nazevDO, QString()};
    QStringList p{v.datum1.toString(P("dd.MM.yyyy")), v.datum2.toString(P("dd.MM.yyyy")), v.dp1, v.dp2, cislo(v.sklad1), cislo(v.sklad2),
                  cislo(v.zakazka1), cislo(v.zakazka2), v.stred1, v.stred2, v.sk1, v.sk2, v.cislo1, v.cislo2, v.nazev, v.nazevDO,
                  v.zkratka, v.kurzCSText};
    if (v.druh == DruhPrehledu::SpotrebniDan)
        p << format::formatN(v.sazbaSdl, 4, 2).trimmed() + P(" Kč/l") << format::formatN(v.sazbaSdv, 4, 2).trimmed() + P(" Kč/l");
    return p;
}

void SouhrnDodavatelu(MemTable& nakupy, MemTable& cil)
{
    cil.Close();
    cil.clearFields();
    cil.addField(P("NAZEVDO"), MemFieldType::String, 40);
    cil.addField(P("KC"), MemFieldType::Currency);
    cil.addField(P("CM"), MemFieldType::Currency);
    cil.addField(P("MENA"), MemFieldType::String, 3);
    cil.addField(P("SORTIMENT"), MemFieldType::String, 100);
    formaty(cil);
    cil.Open();
    const bool sortiment = nakupy.fieldIndex(P("SORTIMENT")) >= 0;
    const bool cm = nakupy.fieldIndex(P("CM")) >= 0;
    QMap<std::pair<QString, QString>, int> radky;   // supplier and currency: the row in `cil`
    int n = 0;
    for (nakupy.First(); !nakupy.Eof(); nakupy.Next()) {
        const QString nazev = nakupy.FieldByName(P("NAZEVDO")).AsString();
        const QString mena = nakupy.FieldByName(P("MENA")).AsString();
        const Currency kc = nakupy.FieldByName(P("KC")).AsCurrency() + nakupy.FieldByName(P("PORIZNAK")).AsCurrency();
        const Currency cizi = cm ? nakupy.FieldByName(P("CM")).AsCurrency() : Currency();
        const auto klic = std::make_pair(nazev, mena);
        if (const auto i = radky.constFind(klic); i != radky.constEnd()) {
            cil.setRecNo(*i);
            cil.Edit();
            cil.FieldByName(P("KC")).setAsCurrency(cil.FieldByName(P("KC")).AsCurrency() + kc);
            cil.FieldByName(P("CM")).setAsCurrency(cil.FieldByName(P("CM")).AsCurrency() + cizi);
            cil.Post();
            continue;
        }
        cil.Append();
        cil.FieldByName(P("NAZEVDO")).setAsString(nazev);
        cil.FieldByName(P("KC")).setAsCurrency(kc);
        cil.FieldByName(P("CM")).setAsCurrency(cizi);
        cil.FieldByName(P("MENA")).setAsString(mena);
        if (sortiment) cil.FieldByName(P("SORTIMENT")).setAsString(nakupy.FieldByName(P("SORTIMENT")).AsString());
        cil.Post();
        radky.insert(klic, ++n);
    }
    cil.setIndexFieldNames(P("NAZEVDO;MENA"));
    cil.First();
}

bool UlozPrehledNakupuXLS(const QString& soubor, MemTable& nakupy, QString* chyba)
{
    MemTable soucty;
    SouhrnDodavatelu(nakupy, soucty);
    stock::TSesit s(soubor);
    if (!s.otevren()) {
        if (chyba) *chyba = P("sešit nelze vytvořit");
        return false;
    }
    stock::NaplnList1(s, s.PridejList(P("Překlad 1")), soucty);
    return s.Uloz(chyba);
}

// ---- marked documents, current stock

void ZapisOznaceneDoklady(db::Transaction& tr, const QStringList& klice)
{
    db::Query smaz(tr, P("delete from H007 where SPOJENI = current_connection"));
    smaz.ExecQuery();
    db::Query vloz(tr, P("insert into H007 (DOKLAD, CISLO, SPOJENI) values (:DOKLAD, :CISLO, current_connection)"));
    for (const QString& k : klice) {
        bool cislo = false;
        const qint64 d = k.trimmed().toLongLong(&cislo);
        if (cislo) vloz.ParamByName(P("DOKLAD")).setInt64(d);
        else vloz.ParamByName(P("DOKLAD")).setNull();
        vloz.ParamByName(P("CISLO")).setString(k.trimmed().left(30));
        vloz.ExecQuery();
    }
}

void DoplnStavAObjednavky(db::Transaction& tr, MemTable& prodej, const VyberDoplneni& v)
{
    prodej.DisableControls();
    struct Konec {
        MemTable& t;
        ~Konec()
        {
            t.setFiltered(false);
            t.First();
            t.EnableControls();
        }
    } konec{prodej};
    Podminky p;
    p.sql = P("select A.CISLO, A.NAZEV, A.POPIS, A.MJ, A.STAT1, A.STAT2, A.STAT3, A.JK, A.ANAL,"
              " coalesce((select sum(K.ZUSTSKUT - K.MNOZREZ) from S011 K where K.CISLO = A.CISLO), 0) as ZUSTSKUT,"
              " A.CENA, A.PCENA, A.PCENAD,"
              " coalesce((select sum(L.MNOZOBJ - L.MNOZDOD) from S044 L join S043 H on H.EVIDCIS = L.EVIDCIS"
              "   where L.CISLO = A.CISLO and L.MNOZOBJ > L.MNOZDOD and H.DATVYRIZ is null), 0) as MNOZOBJV"
              "  from S010 A where (coalesce(A.KOEFMJ, 0) >= 0)");
    rozsah(p, P("A.CISLO"), v.cislo1, v.cislo1.trimmed().isEmpty() ? QString() : v.cislo2, "CISLO1", "CISLO2");
    if (v.cislo1.trimmed().isEmpty() && !v.cislo2.trimmed().isEmpty()) {
        p.pridej(P("A.CISLO <= :CISLO2"));
        p.hodnota("CISLO2", v.cislo2.trimmed());
    }
    if (!v.nazev.trimmed().isEmpty()) {
        p.pridej(P("upper(A.NAZEV collate PXW_CSY) starting with :NAZEV"));
        p.hodnota("NAZEV", velka(v.nazev));
    }
    for (int s = 0; s < 3; ++s) {
        QStringList mista;
        for (int i = 0; i < v.stat[s].size(); ++i) {
            const QString n = P("STAT%1_%2").arg(s + 1).arg(i);
            mista << P(":") + n;
            p.hodnoty.append({n, v.stat[s][i].trimmed()});
        }
        if (!mista.isEmpty())
            p.pridej(P("(A.STAT%1 in (").arg(s + 1) + mista.join(P(", ")) + P(")) and (coalesce(A.STAT%1, '') <> '')").arg(s + 1));
    }
    p.sql += P(" order by A.CISLO");
    db::Query q(tr, p.sql);
    otevri(q, p);
    const bool pridavat = v.limit == 0 || v.limit == 999999;
    const auto nastav = [&prodej](const char* pole, const QVariant& h) {
        if (prodej.hasField(P(pole))) prodej.FieldByName(P(pole)).setValue(h);
    };
    prodej.setFiltered(false);
    prodej.setIndexFieldNames(P("CISLO"));
    for (; !q.Eof(); q.Next()) {
        const QString cislo = q.FieldByName(P("CISLO")).AsString();
        try {
            if (prodej.Locate(P("CISLO"), cislo)) {
                prodej.Edit();
                for (const char* pole : {"CENA", "PCENA", "PCENAD", "ZUSTSKUT", "MNOZOBJV", "JK"})
                    nastav(pole, q.FieldByName(P(pole)).AsVariant());
                prodej.Post();
            } else if (pridavat) {
                prodej.Append();
                for (int i = 0; i < q.fieldCount(); ++i) {
                    const auto f = q.field(i);
                    if (!f.isNull()) nastav(f.name().toUtf8().constData(), f.AsVariant());
                }
                nastav("AKCE", q.FieldByName(P("ANAL")).AsString().left(1));
                prodej.Post();
            }
        } catch (const MemTableError&) {
            // A row the table cannot take is left out; the others go on.
            prodej.Cancel();
        }
    }
    // Each name's whole sold quantity.
    db::Query prodane(tr, P("select NAZEV, sum(MNOZ) from S395 where TYPDP = 'PR' group by NAZEV"));
    prodane.ExecQuery();
    QMap<QString, Currency> mnozstvi;
    for (; !prodane.Eof(); prodane.Next()) mnozstvi.insert(prodane.field(0).AsString(), prodane.field(1).AsCurrency());
    if (prodej.hasField(P("MNOZCELK")) && prodej.hasField(P("NAZEV")))
        for (prodej.First(); !prodej.Eof(); prodej.Next()) {
            const auto i = mnozstvi.constFind(prodej.FieldByName(P("NAZEV")).AsString());
            if (i == mnozstvi.constEnd()) continue;
            prodej.Edit();
            prodej.FieldByName(P("MNOZCELK")).setAsCurrency(*i);
            prodej.Post();
        }
    // Each purchased item's average purchase price; a purchase that sums to no
    // quantity keeps the item's own price.
    db::Query nakupy(tr, P("select CISLO, sum(KC + PORIZNAK), sum(MNOZ) from S395 where TYPDP = 'NA' group by CISLO"));
    nakupy.ExecQuery();
    for (; !nakupy.Eof(); nakupy.Next()) {
        const Currency m = nakupy.field(2).AsCurrency();
        if (!(m > Currency()) || !prodej.hasField(P("CENA"))) continue;
        if (!prodej.Locate(P("CISLO"), nakupy.field(0).AsString())) continue;
        prodej.Edit();
        prodej.FieldByName(P("CENA")).setAsCurrency(nakupy.field(1).AsCurrency() / m);
        prodej.Post();
    }
}

// ---- corrections

QDate ZacatekHistorie() { return QDate(2014, 1, 1); }

int CisloUzivatele(db::Transaction& tr, const QString& jmeno)
{
    db::Query q(tr, P("select CU from H011 where upper(UZIVATEL collate PXW_CSY) = :JMENO"));
    q.ParamByName(P("JMENO")).setString(velka(jmeno));
    q.ExecQuery();
    return q.Eof() ? -1 : int(q.FieldByName(P("CU")).AsInt64());
}

namespace {

// The document conditions both forms share.
void podminkyOprav(Podminky& p, const VyberOprav& v)
{
    if (!v.dp1.trimmed().isEmpty()) rozsah(p, P("S021.DP"), v.dp1, v.dp2, "DP1", "DP2");
    if (!v.nazevDO.trimmed().isEmpty()) {
        p.pridej(P("upper(S021.NAZEVDO collate PXW_CSY) starting with :NAZEVDO"));
        p.hodnota("NAZEVDO", velka(v.nazevDO));
    }
}

// The rows of `zdroj` appended to `cil` (its fields made from the first rows read).
void pripoj(MemTable& cil, MemTable& zdroj)
{
    if (cil.fieldCount() == 0) {
        KopirujFieldDefs(cil, zdroj);
        formaty(cil);
        cil.Open();
    }
    for (zdroj.First(); !zdroj.Eof(); zdroj.Next()) {
        cil.Append();
        KopirujVetu(cil, zdroj);
        cil.Post();
    }
}

} // namespace

bool NactiOpravy(db::Transaction& tr, const VyberOprav& v, MemTable& cil)
{
    cil.Close();
    cil.clearFields();
    // The change log covers what the documents' own history does not: the
    // years before it, or every year when asked for.
    const QDate hranice = ZacatekHistorie();
    struct Usek {
        bool denik;
        QDate od, do_;
    };
    QList<Usek> useky;
    if (v.druh == 2) {
        useky.append({true, v.datum1, v.datum2});
    } else {
        if (v.datum1 < hranice) useky.append({true, v.datum1, qMin(v.datum2, hranice.addDays(-1))});
        if (v.datum2 >= hranice) useky.append({false, qMax(v.datum1, hranice), v.datum2});
    }
    for (const Usek& u : useky) {
        if (u.od > u.do_) continue;
        Podminky p;
        p.hodnota("DATUM1", u.od);
        p.hodnota("DATUM2", u.do_);
        QString sql;
        if (u.denik) {
            sql = P("select H005.DAT_ZAPIS as DATZAPIS, H005.KLICE, H005.ZMENA as TEXT1, H005.LANCISLO, H005.CU, H011.UZIVATEL,"
                    " cast('Oprava skladového dokladu ' || S021.DOKLAD as varchar(60)) as TEXT,"
                    " S021.DOKLAD, S021.DATUM, S021.DP, S021.NAZEVDO, S021.FAKTCELK, S021.FAKTURA, S021.DODLIST,"
                    " S021.OBJEDNAVKA, S021.ICO"
                    "  from H005 join S021 on cast(S021.DOKLAD as varchar(20)) = trim(H005.KLICE)"
                    "  left join H011 on H011.CU = H005.CU"
                    " where (H005.TABULKA = 'S021') and (H005.ZMENA starting with 'Oprava')"
                    "   and (S021.DATUM >= :DATUM1) and (S021.DATUM <= :DATUM2)");
            p.sql = sql;
            if (v.cu >= 0) {
                p.pridej(P("H005.CU = :CU"));
                p.hodnota("CU", v.cu);
            }
        } else {
            sql = P("select S071.*, H011.UZIVATEL, S021.FAKTURA, S021.DODLIST, S021.OBJEDNAVKA, S021.ICO"
                    "  from S071 join S021 on S021.DOKLAD = S071.DOKLAD"
                    "  left join H011 on H011.CU = S071.CU"
                    " where (S021.DATUM >= :DATUM1) and (S021.DATUM <= :DATUM2)"
                    "   and ((select count(*) from S071 X where X.DOKLAD = S071.DOKLAD) > 1)");
            p.sql = sql;
            // A correction of the period (or of the user) among the document's history.
            QString oprava;
            if (v.opravy1.isValid() && v.opravy2.isValid()) {
                oprava += P(" and (Z.DATZAPIS >= :OPRAVY1) and (Z.DATZAPIS < :OPRAVY2)");
                p.hodnota("OPRAVY1", v.opravy1);
                p.hodnota("OPRAVY2", v.opravy2.addDays(1));
            }
            if (v.cu >= 0) {
                oprava += P(" and (Z.CU = :CU)");
                p.hodnota("CU", v.cu);
            }
            if (!oprava.isEmpty())
                p.pridej(P("exists (select 1 from S071 Z where (Z.DOKLAD = S071.DOKLAD)"
                           " and (upper(Z.TEXT collate PXW_CSY) containing 'OPRAVA')")
                         + oprava + P(")"));
        }
        podminkyOprav(p, v);
        const QString zapis = u.denik ? P("H005.DAT_ZAPIS") : P("S071.DATZAPIS");
        p.sql += v.podleFirmy ? P(" order by S021.NAZEVDO, S021.DOKLAD, ") + zapis : P(" order by S021.DOKLAD, ") + zapis;
        db::Query q(tr, p.sql);
        otevri(q, p);
        MemTable cast;
        NaplnZDotazu(cast, q);
        pripoj(cil, cast);
    }
    if (cil.fieldCount() == 0) return false;
    cil.First();
    return cil.RecordCount() > 0;
}

QString SablonaOprav(const VyberOprav& v) { return P("TSKLOPR") + QString::number(qBound(0, v.druh, 2) + 1); }

QStringList ParametryOprav(const VyberOprav& v)
{
    auto den = [](const QDate& d) { return d.isValid() ? d.toString(P("dd.MM.yyyy")) : QString(); };
    return {den(v.datum1), den(v.datum2), den(v.opravy1), den(v.opravy2), v.dp1, v.dp2, v.nazevDO, v.uzivatel};
}

// ---- sales

QString SablonaProdeje(const VyberProdeje& v)
{
    const QString z = P("TSKPPRO");
    switch (v.vyhodnoceni) {
    case 1: return v.polozky ? z + P("22") : v.volba ? z + P("21") : z + P("2");
    case 2: return v.volba ? z + P("31") : z + P("3");
    case 3: return v.volba ? z + P("9") : z + P("4");
    case 4: return z + P("5");
    case 5: return z + P("6") + (v.trideni == 3 ? P("E") : v.volba ? P("A") : QString());
    case 6: return z + P("7") + QString::number(qBound(0, v.trideni, 2) + 1);
    case 7: return z + P("8");
    default: return z + P("1");
    }
}

namespace {

// The tables of one selection: the current documents or the archive.
struct TabulkyProdeje {
    const char* hlavy;
    const char* radky;
};
constexpr TabulkyProdeje kBezne{"S021", "S022"};
constexpr TabulkyProdeje kArchiv{"SA21", "SA22"};

// The value expressions of the lines; the head is H, the line R, the item A.
struct VyrazyProdeje {
    QString d = P("(case when R.MJ = '%' then 100 else 1 end)");
    QString zaloha = P("(substring(coalesce(R.TISKPARAM, '0000') from 4 for 1) = 'A')");
    QString cenaD = P("(case when coalesce(H.KCBD11, 0) + coalesce(H.KCBD12, 0) + coalesce(H.KCBD13, 0) = 0"
                      " then R.PCENAD else R.PCENA end)");
    QString hodnota(const QString& cena) const
    {
        return P("cast(R.MNOZ * cast(") + cena + P(" * H.KURZ / ") + d + P(" as numeric(18,4)) as numeric(18,2))");
    }
    QString pkc() const { return P("(case when ") + zaloha + P(" then 0 else ") + hodnota(P("R.PCENA")) + P(" end)"); }
    QString pkcd() const { return P("(case when ") + zaloha + P(" then 0 else ") + hodnota(cenaD) + P(" end)"); }
    QString odecet(const QString& cena) const
    {
        return P("(case when ") + zaloha + P(" then ") + hodnota(cena) + P(" else 0 end)");
    }
    QString poriz(bool bezCenyFN) const
    {
        return bezCenyFN ? P("R.PORIZNAK") : P("(R.PORIZNAK + cast(coalesce(A.CENAFN, 0) * R.MNOZ as numeric(18,2)))");
    }
};

QString spojeniProdeje(const TabulkyProdeje& t)
{
    return P(" from ") + P(t.radky) + P(" R join ") + P(t.hlavy) + P(" H on H.DOKLAD = R.DOKLAD"
                                                                  " left join S010 A on A.CISLO = R.CISLO"
                                                                  " left join SC02 on SC02.DP = R.DP");
}

// A comma list of codes as bound values.
QString seznamKodu(Podminky& p, const QStringList& kody, const QString& jmeno)
{
    QStringList mista;
    for (int i = 0; i < kody.size(); ++i) {
        const QString n = jmeno + P("_%1").arg(i);
        mista << P(":") + n;
        p.hodnoty.append({n, velka(kody[i])});
    }
    return mista.join(P(", "));
}

Podminky podminkyProdeje(const VyberProdeje& v, const VyrazyProdeje& x)
{
    Podminky p;
    p.sql = P(" where (H.DATUM >= :DATUM1) and (H.DATUM <= :DATUM2) and (R.BS = 'N')");
    p.hodnota("DATUM1", v.datum1);
    p.hodnota("DATUM2", v.datum2);
    if (v.vyhodnoceni != 2)
        p.pridej(P("not ((R.DRUH = '9') and (R.MNOZ * R.PCENA < 0) and (R.MJ <> '%')"
                   " and ((R.SAZBADPH = 0) or ")
                 + x.zaloha + P("))"));
    if (v.bezFakturacnich) p.pridej(P("not ((R.DRUH > '3') and (R.MJ <> '%'))"));
    if (v.bezObalu) p.pridej(P("(coalesce(A.TYP1, '') <> '3')"));
    if (v.oznaceneDoklady)
        p.pridej(P("exists (select 1 from H007 Z where Z.SPOJENI = current_connection and Z.DOKLAD = H.DOKLAD)"));
    if (v.vyhodnoceni == 5 && v.volba) p.pridej(P("(coalesce(A.KOEFMJ, 0) >= 0)"));
    // The lines of the accounting groups that are payments are no sales.
    p.pridej(P("not exists (select 1 from SC01 SKP where SKP.SK = R.SK and SKP.PLATBY = 1)"));
    // Purchases count only for the assortment and the orders without a movement type.
    if ((v.vyhodnoceni == 5 || v.vyhodnoceni == 7) && v.dp1.trimmed().isEmpty()) p.pridej(P("(H.TYPDP in ('NA', 'PR'))"));
    else p.pridej(P("(H.TYPDP = 'PR')"));
    // Sales on invoice are paid otherwise than in cash; cash sales are the
    // cash documents and the invoices paid in cash.
    if (v.druhProdeje == 0) p.pridej(P("(SC02.DANDOKL = '1') and (coalesce(H.FORMAUHR, '') <> 'H')"));
    else if (v.druhProdeje == 1) p.pridej(P("((SC02.DANDOKL = '2') or ((SC02.DANDOKL = '1') and (H.FORMAUHR = 'H')))"));
    const QString partner = velka(v.nazevDO);
    if (!partner.isEmpty()) {
        if (partner.size() > 1 && partner.startsWith(QLatin1Char('*'))) {
            p.pridej(P("upper(H.NAZEVDO collate PXW_CSY) containing :NAZEVDO"));
            p.hodnota("NAZEVDO", partner.mid(1));
        } else if (partner.size() > 1 && partner.endsWith(QLatin1Char('*'))) {
            p.pridej(P("upper(H.NAZEVDO collate PXW_CSY) starting with :NAZEVDO"));
            p.hodnota("NAZEVDO", partner.left(partner.size() - 1));
        } else {
            p.pridej(P("upper(H.NAZEVDO collate PXW_CSY) = :NAZEVDO"));
            p.hodnota("NAZEVDO", partner);
        }
    }
    if (v.datDph1.isValid()) {
        p.pridej(P("H.DATDPH >= :DATDPH1"));
        p.hodnota("DATDPH1", v.datDph1);
    }
    if (v.datDph2.isValid()) {
        p.pridej(P("H.DATDPH <= :DATDPH2"));
        p.hodnota("DATDPH2", v.datDph2);
    }
    rozsah(p, P("H.DP"), v.dp1, v.dp1.trimmed().isEmpty() ? QString() : v.dp2, "DP1", "DP2");
    rozsah(p, P("R.STRED"), v.stred1, v.stred2, "STRED1", "STRED2");
    if (!v.zeme.trimmed().isEmpty()) {
        p.pridej(P("upper(H.ZEME collate PXW_CSY) = :ZEME"));
        p.hodnota("ZEME", velka(v.zeme));
    }
    rozsahCisel(p, P("H.KODOZ"), v.kodOZ1, v.kodOZ2, "KODOZ1", "KODOZ2");
    rozsahCisel(p, P("R.SKLAD"), v.sklad1, v.sklad2, "SKLAD1", "SKLAD2");
    rozsah(p, P("R.CISLO"), v.cislo1, v.cislo1.trimmed().isEmpty() ? QString() : v.cislo2, "CISLO1", "CISLO2");
    if (!v.nazev.trimmed().isEmpty()) {
        p.pridej(P("upper(R.NAZEV collate PXW_CSY) starting with :NAZEV"));
        p.hodnota("NAZEV", velka(v.nazev));
    }
    for (int s = 0; s < 3; ++s) {
        if (v.stat[s].isEmpty()) continue;
        const QString c = P("A.STAT%1").arg(s + 1);
        p.pridej(P("(") + c + P(" in (") + seznamKodu(p, v.stat[s], P("STAT%1").arg(s + 1)) + P(")) and (coalesce(") + c
                 + P(", '') <> '')"));
    }
    rozsah(p, P("R.SK"), v.sk1, v.sk1.trimmed().isEmpty() ? QString() : v.sk2, "SK1", "SK2");
    if (!v.zkratka.trimmed().isEmpty()) {
        p.pridej(P("exists (select 1 from H031 F where F.NAZEV = H.NAZEVDO and upper(F.ZKRATKA collate PXW_CSY) = :ZKRATKA)"));
        p.hodnota("ZKRATKA", velka(v.zkratka));
    }
    if (!v.nazevDod.trimmed().isEmpty()) {
        if (!v.datSplat1.isValid()) {
            if (v.cisloDod > 0) {
                p.pridej(P("(A.CISDOD = :CISLODOD)"));
                p.hodnota("CISLODOD", v.cisloDod);
            } else {
                p.pridej(P("(A.CISDOD = (select first 1 F.CISLO from H031 F where F.NAZEV = :NAZEVDOD))"));
                p.hodnota("NAZEVDOD", v.nazevDod.trimmed());
            }
        } else {
            p.pridej(P("exists (select 1 from S022 N join S021 NH on NH.DOKLAD = N.DOKLAD where N.CISLO = R.CISLO"
                       " and N.TYPDP = 'NA' and N.BS = 'N' and NH.NAZEVDO = :NAZEVDOD and NH.DATUM >= :DATSPLAT1)"));
            p.hodnota("NAZEVDOD", v.nazevDod.trimmed());
            p.hodnota("DATSPLAT1", v.datSplat1);
        }
    }
    // The administrator's condition of the book, after the selections.
    if (!v.podminkaKnihy.isEmpty()) p.pridej(P("(") + v.podminkaKnihy + P(")"));
    if (v.jenOznaceneFirmy) {
        // Bound names, a few hundred to a list, so that no list grows past what the server takes.
        QStringList seznamy;
        for (qsizetype i = 0; i < v.oznaceneFirmy.size(); i += 500)
            seznamy << P("(upper(H.NAZEVDO collate PXW_CSY) in (")
                           + seznamKodu(p, v.oznaceneFirmy.mid(i, 500), P("FIRMA%1").arg(i / 500)) + P("))");
        p.pridej(seznamy.isEmpty() ? P("(1 = 0)") : P("(") + seznamy.join(P(" or ")) + P(")"));
    }
    return p;
}

// The document's total and VAT recap in crowns; a VAT payer's total is its taxed part.
QString soucetDokladu(bool platceDph, const char* agregace)
{
    const QString a = P(agregace);
    const QString celkem = platceDph ? P("H.KCCELC - cast(coalesce(H.KCND, 0) * H.KURZ as numeric(18,2))") : P("H.KCCELC");
    auto krat = [&](const char* c) { return a + P("(coalesce(H.") + P(c) + P(", 0) * H.KURZ) as ") + P(c); };
    return a + P("(") + celkem + P(") as KCCELC, ") + krat("KCND") + P(", ") + a
         + P("((coalesce(H.KCBD10, 0) + coalesce(H.KCBD11, 0) + coalesce(H.KCBD12, 0) + coalesce(H.KCBD13, 0)"
             " + coalesce(H.KCBD14, 0)) * H.KURZ) as KCBD0, ")
         + krat("KCBD1") + P(", ") + krat("KCBD2") + P(", ") + krat("KCBD3") + P(", ") + krat("KCDPH1") + P(", ")
         + krat("KCDPH2") + P(", ") + krat("KCDPH3");
}

// Runs the statement of both the current and, when asked, the archived
// documents: `vnitrni` builds it over one set of tables.
template <typename F>
void vObouTabulkach(db::Transaction& tr, const VyberProdeje& v, const Podminky& p, F vnitrni)
{
    for (const TabulkyProdeje* t : {&kBezne, &kArchiv}) {
        if (t != &kBezne && !v.archiv) break;
        db::Query q(tr, vnitrni(*t));
        for (const auto& [n, h] : p.hodnoty) q.ParamByName(n).setValue(h);
        q.ExecQuery();
    }
}

} // namespace

void NactiPrehledProdeje(db::Transaction& tr, const VyberProdeje& v, MemTable& cil)
{
    const VyrazyProdeje x;
    const Podminky p = podminkyProdeje(v, x);
    const QString poriz = x.poriz(false);
    const QString tiskCP = v.cenyPorizeni ? P("'A'") : P("'N'");
    QString sql;

    if (v.vyhodnoceni >= 5) {
        // Summed in the work rows of this transaction, then read back grouped.
        db::Query(tr, P("delete from S395")).ExecQuery();
        QString sloupce;
        QString vyber;
        QString skupiny;
        if (v.vyhodnoceni == 7) {
            const QString obj = v.trideni == 2 ? P("H.CISLOOBJ") : P("H.OBJEDNAVKA");
            sloupce = P("OBJEDNAVKA, NAZEVDO, KC, PORIZNAK, PKC");
            vyber = P("select ") + obj + P(", max(case when R.TYPDP = 'PR' then H.NAZEVDO else ' ' end),"
                                           " sum(case when R.TYPDP = 'NA' and R.DRUH <> '9' then R.KC + ")
                  + poriz + P(" else 0 end), sum(case when R.TYPDP = 'NA' and R.DRUH = '9' then cast(R.CENA * R.MNOZ as numeric(18,2)) else 0 end),"
                              " sum(case when R.TYPDP = 'PR' then (case when H.KURZ = 1 then cast(R.MNOZ * R.PCENA / ")
                  + x.d + P(" as numeric(18,2)) else ") + x.pkc() + P(" end) else 0 end)");
            skupiny = P(" group by 1");
        } else {
            const QString soucty = P("sum(R.MNOZ), sum(R.KC), sum(") + poriz + P("), sum(R.KC + ") + poriz
                                 + P("), max(R.PCENA), sum(") + x.pkc() + P("), max(R.PCENAD), sum(") + x.pkcd() + P(")");
            if (v.vyhodnoceni == 6) {
                const QString klic = P("A.STAT%1").arg(qBound(0, v.trideni, 2) + 1);
                sloupce = P("STAT%1, MNOZ, KC, PORIZNAK, KCCELC, PCENA, PKC, PCENAD, PKCD, DEALER, ANAL").arg(qBound(0, v.trideni, 2) + 1);
                vyber = P("select ") + klic + P(", ") + soucty + P(", ") + tiskCP + P(", max(A.ANAL)");
                skupiny = P(" group by 1");
            } else {
                sloupce = P("TYPDP, CISLO, NAZEV, POPIS, MJ, STAT1, MNOZ, KC, PORIZNAK, KCCELC, PCENA, PKC, PCENAD, PKCD,"
                            " PCENAP, PCENAPD, DEALER, ANAL");
                vyber = P("select R.TYPDP, R.CISLO, max(R.NAZEV), max(R.POPIS), max(R.MJ), max(A.STAT1), ") + soucty
                      + P(", avg(R.PCENA), avg(R.PCENAD), ") + tiskCP + P(", max(A.ANAL)");
                skupiny = P(" group by 1, 2");
            }
        }
        vObouTabulkach(tr, v, p, [&](const TabulkyProdeje& t) {
            return P("insert into S395 (") + sloupce + P(") ") + vyber + spojeniProdeje(t) + p.sql + skupiny;
        });
        if (v.vyhodnoceni == 7) {
            sql = P("select OBJEDNAVKA, max(NAZEVDO) as NAZEVDO, sum(KC) as NAKUPZBOZI, sum(PORIZNAK) as NAKUPSLUZEB,"
                    " sum(PKC) as PKC from S395 group by OBJEDNAVKA")
                + (v.trideni == 1 ? P(" order by 2, 1") : P(" order by 1"));
        } else {
            const QString souctyS = P("sum(S.MNOZ) as MNOZ, sum(S.KC) as KC, sum(S.PORIZNAK) as PORIZNAK, sum(S.KCCELC) as KCCELK,"
                                      " max(S.PCENA) as PCENA, sum(S.PKC) as PKC, max(S.PCENAD) as PCENAD, sum(S.PKCD) as PKCD,"
                                      " max(S.DEALER) as TISKCP, max(S.ANAL) as ANAL");
            if (v.vyhodnoceni == 6) {
                const QString k = P("S.STAT%1").arg(qBound(0, v.trideni, 2) + 1);
                sql = P("select ") + k + P(" as STAT, ") + souctyS
                    + P(", max(G.NAZEV) as NAZEVSTAT%1 from S395 S left join SC09 G on G.DRUH = '%1' and G.KOD = ")
                          .arg(qBound(0, v.trideni, 2) + 1)
                    + k + P(" group by 1 order by 1");
            } else {
                const char* poradi[] = {" order by 1", " order by 2, 3", " order by 6 desc, 2, 3", " order by 19, 1"};
                sql = P("select S.CISLO, max(S.NAZEV) as NAZEV, max(S.POPIS) as POPIS, max(S.MJ) as MJ, max(S.STAT1) as STAT1, ")
                    + souctyS
                    + P(", avg(S.PCENAP) as PCENAP, avg(S.PCENAPD) as PCENAPD, max(G.NAZEV) as NAZEVSTAT1, max(I.CARKOD) as CARKOD"
                        " from S395 S left join SC09 G on G.DRUH = '1' and G.KOD = S.STAT1"
                        " left join S010 I on I.CISLO = S.CISLO"
                        " where S.TYPDP = 'PR' group by S.CISLO")
                    + P(poradi[qBound(0, v.trideni, 3)]);
            }
        }
        db::Query q(tr, sql);
        q.ExecQuery();
        if (v.vyhodnoceni == 7) {
            napln(cil, q);
            return;
        }
        // The item and group rows with the fields of the current stock; the
        // print takes the first rows only when it is by sold quantity.
        cil.Close();
        KopirujFieldDefs(cil, q);
        for (const char* c : {"CENA", "ZUSTSKUT", "MNOZOBJV", "MNOZCELK"}) cil.addField(P(c), MemFieldType::Currency);
        cil.addField(P("JK"), MemFieldType::String, 30);
        cil.addField(P("AKCE"), MemFieldType::String, 1);
        cil.Open();
        const int limit = v.vyhodnoceni == 5 && v.trideni == 2 && v.pocet > 0 ? v.pocet : 999999;
        for (int n = 0; !q.Eof() && n < limit; q.Next(), ++n) {
            try {
                cil.Append();
                KopirujVetu(cil, q);
                for (const char* c : {"CENA", "ZUSTSKUT", "MNOZOBJV", "MNOZCELK"}) cil.FieldByName(P(c)).setAsCurrency(Currency());
                cil.FieldByName(P("AKCE")).setAsString(q.FieldByName(P("ANAL")).AsString().left(1));
                cil.Post();
            } catch (const MemTableError&) {
                // A row the table cannot take is left out; the others go on.
                cil.Cancel();
            }
        }
        formaty(cil);
        cil.First();
        return;
    }

    QString vnejsi;   // the regrouping of both sets of tables
    QString skupiny;
    QString poradi;
    const bool jenSoucty3 = v.vyhodnoceni == 3 && v.volba;
    if (v.vyhodnoceni == 4) {
        const QString oz = v.volba ? P("H.KODOZ") : P("max(H.KODOZ)");
        sql = P("select H.NAZEVDO, H.MENA, ") + oz + P(" as KODOZ, max(H.MISTO) as MISTO, sum(cast(R.PCENA * R.MNOZ / ") + x.d
            + P(" as numeric(18,2))) as CELKBD, sum(cast(") + x.cenaD + P(" * R.MNOZ / ") + x.d
            + P(" as numeric(18,2))) as CELKSD, sum(") + x.pkc() + P(") as CELKKCBD, sum(") + x.pkcd() + P(") as CELKKCSD");
        skupiny = v.volba ? P(" group by 1, 2, 3") : P(" group by 1, 2");
        vnejsi = P("select X.NAZEVDO, X.MENA, X.KODOZ, max(SC08.NAZEV) as NAZEVOZ, max(X.MISTO) as MISTO,"
                   " sum(X.CELKBD) as CELKBD, sum(X.CELKSD) as CELKSD, sum(X.CELKKCBD) as CELKKCBD, sum(X.CELKKCSD) as CELKKCSD"
                   " from (%1) X left join SC08 on SC08.KOD = X.KODOZ group by 1, 2, 3");
        poradi = v.trideni == 5 ? P(" order by 8 desc") : v.trideni == 6 ? P(" order by 3, 1") : P(" order by 1, 2");
    } else if (jenSoucty3) {
        // The heads only, one row each, summed per sales rep and customer.
        sql = P("select H.DOKLAD, max(H.KODOZ) as KODOZ, max(H.NAZEVDO) as NAZEVDO, max(H.MISTO) as MISTO, ")
            + soucetDokladu(v.platceDph, "max");
        skupiny = P(" group by 1");
        vnejsi = P("select X.KODOZ, X.NAZEVDO, max(SC08.NAZEV) as NAZEVOZ, max(X.MISTO) as MISTO, sum(X.KCCELC) as KCCELC,"
                   " sum(X.KCND) as KCND, sum(X.KCBD0) as KCBD0, sum(X.KCBD1) as KCBD1, sum(X.KCBD2) as KCBD2,"
                   " sum(X.KCBD3) as KCBD3, sum(X.KCDPH1) as KCDPH1, sum(X.KCDPH2) as KCDPH2, sum(X.KCDPH3) as KCDPH3"
                   " from (%1) X left join SC08 on SC08.KOD = X.KODOZ group by 1, 2");
        poradi = P(" order by 1, 2");
    } else if (v.vyhodnoceni == 1 && v.polozky) {
        sql = P("select H.DOKLAD, H.KODOZ, H.NAZEVDO, H.MISTO, ") + soucetDokladu(v.platceDph, "")
            + P(", R.KC, ") + poriz + P(" as PORIZNAK, ") + x.pkc() + P(" as PKC, ") + x.pkcd() + P(" as PKCD, ")
            + x.odecet(P("R.PCENA")) + P(" as ODECETZAL, ") + x.odecet(x.cenaD)
            + P(" as ODECETZALD, R.DP, R.TYPDP, H.DATUM, H.DATDPH, H.FAKTURA, H.DODLIST, R.STRED,"
                " cast(R.MNOZ * R.VAHA as numeric(18,2)) as VAHACELK, R.SKLAD, R.CISLO, R.NAZEV, R.POPIS, R.MJ, R.MNOZ, R.CENA,"
                " cast(R.PCENA * H.KURZ as numeric(18,4)) as PCENA, cast(R.PCENAD * H.KURZ as numeric(18,4)) as PCENAD");
        vnejsi = P("select * from (%1) X");
        poradi = P(" order by 1, 29");
    } else {
        sql = P("select H.DOKLAD, max(H.KODOZ) as KODOZ, max(H.NAZEVDO) as NAZEVDO, max(H.MISTO) as MISTO, ")
            + soucetDokladu(v.platceDph, "max") + P(", sum(R.KC) as KC, sum(") + poriz + P(") as PORIZNAK, sum(") + x.pkc()
            + P(") as PKC, sum(") + x.pkcd() + P(") as PKCD, sum(") + x.odecet(P("R.PCENA")) + P(") as ODECETZAL, sum(")
            + x.odecet(x.cenaD)
            + P(") as ODECETZALD, max(H.DP) as DP, max(H.TYPDP) as TYPDP, max(H.DATUM) as DATUM, max(H.DATDPH) as DATDPH,"
                " max(H.FAKTURA) as FAKTURA, max(H.DODLIST) as DODLIST, max(R.STRED) as STRED,"
                " sum(cast(R.MNOZ * R.VAHA as numeric(18,2))) as VAHACELK");
        skupiny = P(" group by 1");
        if (v.vyhodnoceni == 1 && v.volba) {
            // Totals only: one row per customer.
            vnejsi = P("select X.NAZEVDO, sum(X.KCCELC) as KCCELC, sum(X.KCND) as KCND, sum(X.KCBD0) as KCBD0,"
                       " sum(X.KCBD1) as KCBD1, sum(X.KCBD2) as KCBD2, sum(X.KCBD3) as KCBD3, sum(X.KCDPH1) as KCDPH1,"
                       " sum(X.KCDPH2) as KCDPH2, sum(X.KCDPH3) as KCDPH3, sum(X.KC) as KC, sum(X.PORIZNAK) as PORIZNAK,"
                       " sum(X.PKC) as PKC, sum(X.PKCD) as PKCD, sum(X.ODECETZAL) as ODECETZAL, sum(X.ODECETZALD) as ODECETZALD,"
                       " sum(X.VAHACELK) as VAHACELK from (%1) X group by 1");
            poradi = P(" order by 1");
        } else {
            vnejsi = P("select X.DOKLAD, X.KODOZ, SC08.NAZEV as NAZEVOZ, X.NAZEVDO, X.MISTO, X.KCCELC, X.KCND, X.KCBD0, X.KCBD1,"
                       " X.KCBD2, X.KCBD3, X.KCDPH1, X.KCDPH2, X.KCDPH3, X.KC, X.PORIZNAK, X.PKC, X.PKCD, X.ODECETZAL,"
                       " X.ODECETZALD, X.DP, D.NAZEV as NAZEVDP, D.DANDOKL, X.TYPDP, X.DATUM, X.DATDPH, X.FAKTURA, X.DODLIST,"
                       " X.STRED, X.VAHACELK from (%1) X left join SC08 on SC08.KOD = X.KODOZ left join SC02 D on D.DP = X.DP");
            // By invoice, document, date, VAT date, customer, total with VAT (largest first), sales rep.
            const char* razeni[] = {"27", "1", "25, 27", "26, 27", "4, 27", "18 desc", "2, 27"};
            const QString r = P(razeni[qBound(0, v.trideni, 6)]);
            poradi = v.vyhodnoceni == 2 ? QString() : v.vyhodnoceni == 3 ? P(" order by 2, ") + r : P(" order by ") + r;
        }
    }
    const auto vnitrni = [&](const TabulkyProdeje& t) {
        if (jenSoucty3)
            return sql + P(" from ") + P(t.hlavy) + P(" H join ") + P(t.radky) + P(" R on R.DOKLAD = H.DOKLAD"
                                                                                    " left join S010 A on A.CISLO = R.CISLO"
                                                                                    " left join SC02 on SC02.DP = H.DP")
                 + p.sql + skupiny;
        return sql + spojeniProdeje(t) + p.sql + skupiny;
    };
    QString cely = vnitrni(kBezne);
    if (v.archiv) cely += P(" union all ") + vnitrni(kArchiv);
    db::Query q(tr, vnejsi.arg(cely) + poradi);
    otevri(q, p);
    napln(cil, q);
}

QStringList ParametryProdeje(const VyberProdeje& v, int zpusPrir)
{
    auto den = [](const QDate& d) { return d.isValid() ? d.toString(P("dd.MM.yyyy")) : QString(); };
    auto cislo = [](int c) { return c ? QString::number(c) : QString(); };
    const char* druhy[] = {"na fakturu", "za hotové", "celkem"};
    return {P(druhy[qBound(0, v.druhProdeje, 2)]), den(v.datum1), den(v.datum2), den(v.datDph1), den(v.datDph2), v.dp1, v.dp2,
            v.stred1, v.stred2, cislo(v.kodOZ1), cislo(v.kodOZ2), cislo(v.sklad1), cislo(v.sklad2), v.cislo1, v.cislo2, v.nazev,
            v.nazevDO, v.stat[0].join(QLatin1Char(',')), v.stat[1].join(QLatin1Char(',')), v.stat[2].join(QLatin1Char(',')),
            QString::number(zpusPrir)};
}

} // namespace stock::sestavyknihy

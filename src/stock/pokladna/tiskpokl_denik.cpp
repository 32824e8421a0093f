// The cash journal of statements (wide) and the X/Z report (narrow): the
// statements' heads, their journal rows and sales as the line detail and the
// sales or VAT sums as the second detail, on the stock service form's frame.
#include <QVariant>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/pokladna/tiskpokl_p.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

// The statements' range and the closing day (none: no date limit).
struct RozsahVypisu {
    int64_t cis1 = 0, cis2 = 0;
    QDate datUz;
    bool sDatem() const { return datUz.isValid(); }
    void navaz(db::Query& q) const
    {
        if (q.hasParam(QStringLiteral("VYPIS1"))) q.ParamByName(QStringLiteral("VYPIS1")).setInt64(cis1);
        if (q.hasParam(QStringLiteral("VYPIS2"))) q.ParamByName(QStringLiteral("VYPIS2")).setInt64(cis2);
        if (q.hasParam(QStringLiteral("DATUZ"))) q.ParamByName(QStringLiteral("DATUZ")).setDate(datUz);
    }
};

// Reads a statement into a frame table, its values bound.
void nacti(RamecTisku& r, MemTable& t, const QString& sql, const RozsahVypisu& v,
           const QString& mincovka = QString())
{
    db::Query q(r.pFIBTransaction(), sql);
    v.navaz(q);
    if (q.hasParam(QStringLiteral("MINCOVKA"))) q.ParamByName(QStringLiteral("MINCOVKA")).setString(mincovka);
    if (q.hasParam(QStringLiteral("PREFIX"))) q.ParamByName(QStringLiteral("PREFIX")).setString(TS001.PrefixPH.str().trimmed());
    q.ExecQuery();
    t.Close();
    NaplnZDotazu(t, q);
}

// The coin-count text of the heads: only when the firm prints it.
QString mincovkaHlavy(int64_t cis1, int64_t cis2, const QString& mincovka1)
{
    if (TS001.PPMincovka != 1) return {};
    if (!mincovka1.isEmpty()) return mincovka1;
    QString m;
    NaplnMincovku(m, cis1, cis2, QStringLiteral("OT"));
    return m;
}

QString predmet(const QString& uvod, int64_t cis1, int64_t cis2)
{
    QString t = uvod + QString::number(cis1);
    if (cis2 != cis1) t += QStringLiteral(" - ") + QString::number(cis2);
    return t;
}

// A head's one value: the statement's coin-count text added to the grouped sums.
QString sHlavou(const QString& seskupeni)
{
    return QStringLiteral("select X.*, cast(:MINCOVKA as varchar(1000)) as Mincovka from (") + seskupeni +
           QStringLiteral(") X order by 1");
}

const QString kZaokrouhleni = QStringLiteral(
    "       KcCelC - case when Kurz = 1 then (KcND + KcBD10 + KcBD11 + KcBD12 + KcBD13 + KcBD14 + KcBD1 + KcBD2 + KcBD3 +"
    " KcDPH1 + KcDPH2 + KcDPH3) else (cast(KCND * Kurz as numeric(18,2)) + cast(KCBD10 * Kurz as numeric(18,2)) +"
    " cast(KCBD11 * Kurz as numeric(18,2)) + cast(KCBD12 * Kurz as numeric(18,2)) + cast(KCBD13 * Kurz as numeric(18,2)) +"
    " cast(KCBD14 * Kurz as numeric(18,2)) + cast(KCBD1 * Kurz as numeric(18,2)) + cast(KCBD2 * Kurz as numeric(18,2)) +"
    " cast(KCBD3 * Kurz as numeric(18,2)) + cast(KCDPH1 * Kurz as numeric(18,2)) + cast(KCDPH2 * Kurz as numeric(18,2)) +"
    " cast(KCDPH3 * Kurz as numeric(18,2))) end as KcZaok,");

const QString kKomis = QStringLiteral(
    "(select sum(cast(Mnoz * Cena as numeric(15,2))) from S022 where Doklad = S021.Doklad and (substring(TypDPH from 1 for 2) = '49'))");

// The sales group of the "K" journal: card/cash, ordinary/tax receipts, or both.
QString sloupecKarta()
{
    const QString danovy = QStringLiteral(
        "(DIC <> '') and ((KcCelC >= 10000) or (KcCelC <= -10000)) and (KcND <> KcCelC)");
    if (TS001.TiskPoklDD != 1) return QStringLiteral("select (case when KodOZ = 901 then 1 else 0 end) as Karta,");
    if (TS001.TiskPoklKa != 1) return QStringLiteral("select (case when ") + danovy + QStringLiteral(" then 22 else 21 end) as Karta,");
    return QStringLiteral("select ((case when ") + danovy +
           QStringLiteral(" then 10 else 0 end) + (case when KodOZ = 901 then 1 else 0 end)) as Karta,");
}

bool naplnDenik(RamecTisku& r, const RozsahVypisu& v, const QString& m)
{
    const QString datum = v.sDatem() ? QStringLiteral(" and (cast(Datum as Date) <= :DATUZ)") : QString();
    nacti(r, r.pFIBDataSet1,
          sHlavou(QStringLiteral(
                      "select Vypis, max(DatumUz) as DatumUz, sum(PocStav) as PocStav, sum(Trzby) as Trzby,"
                      " sum(OstPrijmy) as OstPrijmy, sum(OstVydaje) as OstVydaje, sum(OdvodTrzeb) as OdvodTrzeb,"
                      " sum(PocStav + Trzby + OstPrijmy - OstVydaje - OdvodTrzeb) as Zustatek,"
                      " max(A.Kniha) as Kniha, max(A.Uzel) as Uzel, max(H014.Nazev) as Nazev,"
                      " sum(TrzbyK) as TrzbyK, sum(KomisNakup) as KomisNakup, sum(BazarNakup) as BazarNakup"
                      " from S017 A left join H014 on H014.Uzel = A.Uzel"
                      " where (Vypis >= :VYPIS1) and (Vypis <= :VYPIS2)") +
                  datum + QStringLiteral(" group by Vypis")),
          v, m);
    if (r.pFIBDataSet1.IsEmpty()) return false;
    nacti(r, r.pFIBDataSet2,
          QStringLiteral("select * from S017 where (Vypis >= :VYPIS1) and (Vypis <= :VYPIS2) and (Typ <> 'PR')"
                         " and (Typ <> 'OT') order by Vypis, Faktura"),
          v);
    const bool skupiny = TS001.TiskPoklDD == 1 || TS001.TiskPoklKa == 1;
    nacti(r, r.pFIBDataSet3,
          sloupecKarta() +
              QStringLiteral(" (cast(:PREFIX as varchar(4)) || FAKTURA) as Faktura, DOKLAD, VYPIS, DATUM, NAZEVDO, DIC, KCND,"
                             " KCBD10, KCBD11, KCBD12, KCBD13, KCBD14, KCBD1, KCBD2, KCBD3, KCDPH1, KCDPH2, KCDPH3, FAKTCELK,"
                             " KCCELC, KURZ, CU, DPH1, DPH2, DPH3, KODOZ,") +
              kZaokrouhleni + QStringLiteral(" ") + kKomis + QStringLiteral(" as KomisNakup, DatZapis,"
              " (select first 1 EET_FIK from U161 where Zdroj = 'PH' and Doklad = S021.Doklad order by ID desc) as EET_FIK"
              " from S021 where (VYPIS >= :VYPIS1) and (VYPIS <= :VYPIS2) and (BS = 'N')") +
              datum + (skupiny ? QStringLiteral(" order by VYPIS, 1, 2") : QStringLiteral(" order by VYPIS, 2")),
          v);
    // the sales by store and VAT rate (for consignment goods only the margin)
    nacti(r, r.DatTisk3,
          QStringLiteral("select S021.VYPIS, S022.Sk, S022.SazbaDPH, sum(cast(S022.MNOZ * (S022.PCENA - case when"
                         " substring(TypDPH from 1 for 2) = '49' then Cena else 0 end) / case when MJ = '%' then 100 else 1 end"
                         " as Numeric(18,2))) as PKC, sum(case when substring(TypDPH from 1 for 2) = '49' then"
                         " cast(Mnoz * Cena as numeric(15,2)) else 0 end) as KomisNakup,"
                         " (select NAZEV from SC01 where SC01.Sk = S022.Sk) as NazevSK"
                         " from S022 join S021 on S021.Doklad = S022.Doklad"
                         " where (S021.VYPIS >= :VYPIS1) and (S021.VYPIS <= :VYPIS2) and (S022.BS = 'N')") +
              (v.sDatem() ? QStringLiteral(" and (cast(S022.Datum as Date) <= :DATUZ)") : QString()) +
              QStringLiteral(" group by 1, 2, 3"),
          v);
    r.vazbaDetailu1 = QStringLiteral("VYPIS");
    r.vazbaDetailu2 = QStringLiteral("VYPIS");
    return true;
}

bool naplnZVypis(RamecTisku& r, const RozsahVypisu& v, const QString& m)
{
    const QString datum = v.sDatem() ? QStringLiteral(" and (cast(Datum as Date) <= :DATUZ)") : QString();
    const QString slevy = QStringLiteral(
        "(select sum(cast((PCENAPD - PCENAD) * MNOZ as NUMERIC(15,2))) from S022 join S021 on S021.DOKLAD = S022.DOKLAD"
        " where (S021.VYPIS = A.VYPIS) and (S022.BS = 'N') and (S022.PCENAPD <> 0)");
    nacti(r, r.pFIBDataSet1,
          sHlavou(QStringLiteral(
                      "select VYPIS, coalesce(max(DATUMUZ), cast(CURRENT_DATE as timestamp)) as DatumUz,"
                      " case when max(DATUMUZ) is null then 'X' else 'Z' end as ZX,"
                      " (select count(1) from S017 B where B.VYPIS = A.VYPIS and TYP = 'PR') as Pocet,"
                      " sum(case when (TYP = 'PR') and (TRZBY > 0) then TRZBY else 0 end) as TrzbyCelkem,"
                      " (select sum(KCCELC) from S021 where (S021.VYPIS = A.VYPIS) and (KODOZ = '901') and (BS = 'N')) as PLATKARTY,"
                      " sum(case when (TYP = 'PR') and (TRZBY < 0) then -TRZBY else 0 end) as VraceneZbozi, ") +
                  slevy + QStringLiteral(") as PoskytnuteSlevy, ") + slevy +
                  QStringLiteral(" and (S022.Proc > 0)) as PoskytnuteSlevyProc,"
                                 " sum(POCSTAV) as PocStav, sum(OSTPRIJMY) as OstPrijmy, sum(OSTVYDAJE) as OstVydaje,"
                                 " sum(ODVODTRZEB) as OdvodTrzeb,"
                                 " sum(POCSTAV + TRZBY + OSTPRIJMY - OSTVYDAJE - ODVODTRZEB) as Zustatek,"
                                 " sum(TrzbyK) as TrzbyK, sum(KomisNakup) as KomisNakup"
                                 " from S017 A where (VYPIS >= :VYPIS1) and (VYPIS <= :VYPIS2)") +
                  datum + QStringLiteral(" group by 1")),
          v, m);
    if (r.pFIBDataSet1.IsEmpty()) return false;
    // other income and expense
    nacti(r, r.pFIBDataSet2,
          QStringLiteral("select VYPIS, TYP, DATUM, DOKLAD, FAKTURA, POZNAMKA,"
                         " (POCSTAV + OSTPRIJMY + OSTVYDAJE + ODVODTRZEB) as CASTKA from S017"
                         " where (VYPIS >= :VYPIS1) and (VYPIS <= :VYPIS2) and (TYP in ('PS','OP','OV','OT')) order by ID"),
          v);
    // the sums for the VAT recapitulation, by card and cash when the firm tells them apart
    const QString text = TS001.TiskPoklKa > 0
        ? QStringLiteral("case when KodOZ = 901 then 'Celkem platební karty:' else 'Celkem platby za hotové:' end as TextSouctu, ")
        : QStringLiteral("cast('Celková tržba:' as varchar(40)) as TextSouctu, ");
    QString sazby;
    for (int i = 1; i <= 3; ++i)
        sazby += QStringLiteral(" cast(max(DPH%1) as NUMERIC(2,0)) as DPH%1, sum(KCBD%1) as KCBD%1, sum(KCDPH%1) as KCDPH%1,"
                                " sum(KCBD%1+KCDPH%1) as KCCEL%1,").arg(i);
    nacti(r, r.pFIBDataSet3,
          QStringLiteral("select ") + text +
              QStringLiteral("VYPIS, sum(KCND) as KCND, sum(KCBD10+KCBD11+KCBD12+KCBD13+KCBD14) as KCBD0,") + sazby +
              QStringLiteral(" sum(KCCELC - (KCND + KCBD10 + KCBD11 + KCBD12 + KCBD13 + KCBD14 + KCBD1 + KCBD2 + KCBD3 + KCDPH1"
                             " + KCDPH2 + KCDPH3)) as KCZAOK, sum(KCCELC) as KCCELC,"
                             " sum(case when KODOZ = '901' then KCCELC else 0 end) as TRZBAKARTY, sum(") +
              kKomis + QStringLiteral(") as KomisNakup from S021 where (VYPIS >= :VYPIS1) AND (VYPIS <= :VYPIS2) AND (BS='N')") +
              datum + (TS001.TiskPoklKa == 2 ? QStringLiteral(" and (coalesce(KodOZ,0) <> 901)") : QString()) +
              QStringLiteral(" group by 1, 2"),
          v);
    // the takings by user
    nacti(r, r.DatTisk3,
          QStringLiteral("select VYPIS, CU as Klic, sum(KcCelC) as TRZBY, (select Uzivatel from H011 where CU = S021.CU) as NazevKlice"
                         " from S021 where (S021.VYPIS >= :VYPIS1) and (S021.VYPIS <= :VYPIS2) and (S021.BS = 'N')") +
              (v.sDatem() ? QStringLiteral(" and (cast(S021.Datum as Date) <= :DATUZ)") : QString()) +
              QStringLiteral(" group by 1, 2"),
          v);
    r.vazbaDetailu1 = QStringLiteral("VYPIS");
    r.vazbaDetailu2 = QStringLiteral("VYPIS");
    return true;
}

} // namespace

void TiskPoklDenik(int64_t cis1, int64_t cis2, int zpus, const QString& mincovka1, const QDate& datUz)
{
    RamecTisku& r = pokladna::Ramec();
    const RozsahVypisu v{cis1, cis2, datUz};
    const QString m = mincovkaHlavy(cis1, cis2, mincovka1);
    PrubehTisku p;
    p.popis = QStringLiteral("Pokladní deník - denní uzávěrka");
    p.nazevSestavy = QStringLiteral("TSKPOKD1");
    if (TS001.TiskPoklDD == 1 || TS001.TiskPoklKa == 1) p.nazevSestavy += QLatin1Char('K');
    p.vlastniHlavicka = true;
    p.parametry = QStringList{TH002.Nazev.str(), pokladna::TextSazby(TH002.DPH1), pokladna::TextSazby(TH002.DPH2),
                              pokladna::TextSazby(TH002.DPH3)};
    p.polePartnera.clear();
    p.prazdnyText = QStringLiteral("Výpis číslo ") + QString::number(cis1) + QStringLiteral(" nenalezen !");
    p.predmet = predmet(QStringLiteral("Pokladni denik: "), cis1, cis2);
    p.zpus = zpus;
    // a printout of the desk takes the catalogue's copies, never those another printout left
    p.pocet = 0;
    p.naplnData = [&] { return naplnDenik(r, v, m); };
    r.Tiskni(p);
}

void TiskZVypis(int64_t cis1, int64_t cis2, int zpus, const QString& mincovka1, const QDate& datUz)
{
    RamecTisku& r = pokladna::Ramec();
    const RozsahVypisu v{cis1, cis2, datUz};
    const QString m = mincovkaHlavy(cis1, cis2, mincovka1);
    PrubehTisku p;
    p.popis = QStringLiteral("Pokladní deník - Z výpis");
    p.nazevSestavy = QStringLiteral("TSKZVYP1");
    p.vlastniHlavicka = true;
    p.parametry = QStringList{TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(),
                              TH002.ICO.str(), TH002.DIC.str(), TH002.Provoz.str(), pokladna::TextSazby(TH002.DPH1),
                              pokladna::TextSazby(TH002.DPH2), pokladna::TextSazby(TH002.DPH3)};
    p.polePartnera.clear();
    p.prazdnyText = QStringLiteral("Výpis číslo ") + QString::number(cis1) + QStringLiteral(" nenalezen !");
    p.predmet = predmet(QStringLiteral("Z výpis: "), cis1, cis2);
    p.zpus = zpus;
    p.pocet = 0;
    p.naplnData = [&] { return naplnZVypis(r, v, m); };
    r.Tiskni(p);
}

} // namespace stock

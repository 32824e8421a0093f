// The cash receipt and expense documents: a range of journal rows (one row
// with its coin count), the receipt of an invoice's payment, and the expense
// document of a refunded sale.
#include <QVariant>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "stock/pokladna/tiskpokl.h"
#include "stock/pokladna/tiskpokl_p.h"
#include "stock/tisk/ramec.h"

namespace stock {

namespace {

// The columns every variant ends with: the coin count, the latest EET
// registration of the cash document and the EET mode.
QString eetSloupce(const QString& doklad)
{
    // `doklad` is an SQL expression such as A.Faktura, not a value, so each subselect is tied to
    // the row of the outer query. The five of them share the same condition and order and thus
    // read the same registration.
    QString s;
    for (const char* pole : {"EET_FIK", "EET_BKP", "EET_PKP", "EET_IDprov", "EET_IDpokl"})
        s += QStringLiteral(" (select first 1 %1 from U161 where Zdroj = 'PD' and Doklad = %2 order by ID desc) as %1,")
                 .arg(QLatin1String(pole), doklad);
    // The text ends without a comma, so "from" can follow directly, and what stands before it must
    // end with one. All three queries include it, which is why naplnPV binds MINCOVKA and REZIM
    // without asking whether they exist.
    return s + QStringLiteral(" cast(:MINCOVKA as varchar(1000)) as Mincovka, cast(:REZIM as varchar(30)) as EET_Rezim");
}

// With one of the columns filled and the others 0 the sum is that amount: an expense of 250 gives
// 250, with no change of sign.
const QString kJednaCastka = QStringLiteral(
    "(A.POCSTAV + A.TRZBY + A.OSTPRIJMY + coalesce(A.OstKartou,0) + A.OSTVYDAJE + A.ODVODTRZEB)");

// A stored Prijato wins. Without it the row's OstPrijmy is taken when the rate is 1 or null, and
// the foreign amount CastkaCM at any other rate.
const QString kPrijato = QStringLiteral(
    "coalesce(A.Prijato, case when coalesce(A.Kurz,1) = 1 then A.OstPrijmy else A.CastkaCM end) as Prijato");

// The expense document of the refund of sale `cis1`; its foreign amount is
// the refund's own, so that its words read the amount paid back.
QString sqlVraceni()
{
    // The amounts change sign, so a row with KcCelC -500 prints as 500. The type is the constant
    // 'OV', because the row comes from S021 and not from the journal.
    return QStringLiteral(
               "select A.VYPIS as Vypis, cast('OV' as varchar(2)) as Typ, A.DATUM as Datum, A.FAKTURA as Faktura,"
               " (cast(:POZNAMKA as varchar(60)) || coalesce(A.Nazev1, '')) as Poznamka, -A.KcCelC as Kc,"
               " A.FAKTURA as Doklad, -A.FaktCelk as FaktCelk, coalesce(A.Mena, 'CZK') as Mena, A.Kurz as Kurz,"
               " -A.FaktCelk as CastkaCM, A.DatZapis as DatZapis,") +
           eetSloupce(QStringLiteral("A.Faktura")) + QStringLiteral(" from S021 A where A.FAKTURA = :FAKTURA1");
}

QString sqlUhrady()
{
    // This date is only the fallback for an invoice whose payment has no date in the journal:
    // today or the date of issue, as the option says.
    const QString datum = Volby.UhradaFakturyDnes ? QStringLiteral("current_date") : QStringLiteral("F.DatVyst");
    // The condition on A.Typ belongs to the join. In the where clause it would drop an invoice
    // without a journal payment, which now prints with the fallback values. An invoice with
    // several payments gives one row for each.
    return QStringLiteral(
               "select A.VYPIS as Vypis, coalesce(A.TYP, 'OP') as Typ, coalesce(cast(A.Datum as date), ") +
           datum +
           QStringLiteral(") as Datum, coalesce(A.Faktura, F.Faktura) as Faktura,"
                          " coalesce(A.Poznamka, cast(:POZNAMKA as varchar(60)) || coalesce(F.Nazev1, '')) as Poznamka,"
                          " F.KcCelC as Kc, F.Faktura as Doklad, F.FaktCelk as FaktCelk, coalesce(F.Mena, 'CZK') as Mena,"
                          " F.Kurz as Kurz, ('PD-' || A.Faktura) as EvCisDok,"
                          " (case when coalesce(F.Nazev1, '') = '' then F.Nazev else F.Nazev1 end) as Prijemce,"
                          " (F.Ulice || ', ' || F.Misto || ', ' || F.PSC) as Adresa,"
                          " coalesce(A.CastkaCM,0) as CastkaCM, coalesce(A.Mena,'CZK') as MenaUhr,"
                          " coalesce(A.Kurz,1) as KurzUhr, coalesce(A.KoefKurzu,1) as KoefKurzuUhr, ") +
           kPrijato + QStringLiteral(", A.Datum as DatZapis,") + eetSloupce(QStringLiteral("A.Faktura")) +
           QStringLiteral(" from H023 F left join S017 A on A.Doklad = F.Faktura and (A.Typ in ('OP','OK'))"
                          " where F.FAKTURA = :FAKTURA1 order by A.Faktura");
}

QString sqlRadku()
{
    // Only for these types is A.Doklad read as an invoice number whose customer is printed; for
    // other rows the recipient and address stay empty even if the join finds something.
    const QString platba = QStringLiteral("(A.Typ in ('OP','OK'))");
    // Kc prefers a nonzero Prijato to the summed amount. FaktCelk is the summed amount at rate
    // null, 0 or 1 and CastkaCM otherwise: rate 25 and CastkaCM 40 give 40. Rows of type 'PR'
    // inside the range are left out.
    return QStringLiteral("select A.VYPIS as Vypis, A.TYP as Typ, cast(A.DATUM as date) as Datum, A.FAKTURA as Faktura,"
                          " A.POZNAMKA as Poznamka,"
                          " case when coalesce(A.Prijato, 0) <> 0 then A.Prijato else ") +
           kJednaCastka + QStringLiteral(" end as Kc, A.DOKLAD as Doklad,"
                                         " case when coalesce(A.Kurz, 1) in (0, 1) then ") +
           kJednaCastka +
           QStringLiteral(" else A.CastkaCM end as FaktCelk, coalesce(A.Mena, 'CZK') as Mena, coalesce(A.Kurz, 1) as Kurz,"
                          " ('PD-' || A.Faktura) as EvCisDok,"
                          " case when ") + platba +
           QStringLiteral(" then (case when coalesce(F.Nazev1, '') = '' then F.Nazev else F.Nazev1 end) else '' end as Prijemce,"
                          " case when ") + platba +
           QStringLiteral(" then (F.Ulice || ', ' || F.Misto || ', ' || F.PSC) else '' end as Adresa,"
                          " coalesce(A.CastkaCM,0) as CastkaCM, coalesce(A.KoefKurzu,1) as KoefKurzu, ") +
           kPrijato + QStringLiteral(", A.Datum as DatZapis,") + eetSloupce(QStringLiteral("A.Faktura")) +
           QStringLiteral(" from S017 A left join H023 F on F.Faktura = A.Doklad"
                          " where (A.FAKTURA >= :FAKTURA1) and (A.FAKTURA <= :FAKTURA2) and (A.Typ <> 'PR') order by A.FAKTURA");
}

QString nazevPV(int64_t cis1, int64_t cis2)
{
    // This setting outranks the choice by range. Otherwise 100 with 100, 0 or -1 uses TSKPOKD2,
    // and 100 with 105 uses TSKPOKD3.
    if (TS001.TiskPVdok == 1) return QStringLiteral("TSKPOKD9");
    return cis1 == cis2 || cis2 <= 0 ? QStringLiteral("TSKPOKD2") : QStringLiteral("TSKPOKD3");
}

bool naplnPV(RamecTisku& r, int64_t cis1, int64_t cis2, const QString& m)
{
    QString sql, poznamka;
    // cis2 doubles as a switch: -1 is the refund of sale cis1, 0 the payment of invoice cis1, and
    // other values the end of a range of journal rows. TiskPVdoklad and nazevPV read it the same
    // way.
    if (cis2 == -1) {
        sql = sqlVraceni();
        poznamka = QStringLiteral("Vrácení platby ") + QString::number(cis1) + QStringLiteral(" - ");
    } else if (cis2 == 0) {
        sql = sqlUhrady();
        poznamka = QStringLiteral("Úhrada faktury ") + QString::number(cis1) + QStringLiteral(" - ");
    } else {
        sql = sqlRadku();
    }
    db::Query q(r.pFIBTransaction(), sql);
    q.ParamByName(QStringLiteral("FAKTURA1")).setInt64(cis1);
    // Only the query for journal rows has an upper bound, and only the other two have a prepared
    // note, so both are bound on condition.
    if (q.hasParam(QStringLiteral("FAKTURA2"))) q.ParamByName(QStringLiteral("FAKTURA2")).setInt64(cis2);
    if (q.hasParam(QStringLiteral("POZNAMKA"))) q.ParamByName(QStringLiteral("POZNAMKA")).setString(poznamka);
    q.ParamByName(QStringLiteral("MINCOVKA")).setString(m);
    q.ParamByName(QStringLiteral("REZIM"))
        .setString(TU002.EET_Rezim == 1 ? QStringLiteral("Zjednodušený režim") : QStringLiteral("Běžný režim"));
    q.ExecQuery();
    MemTable& h = r.pFIBDataSet1;
    h.Close();
    NaplnZDotazu(h, q);
    // only the heads print: the line detail stays empty
    r.pFIBDataSet2.Close();
    r.vazbaDetailu1.clear();
    // Checked after the detail is closed, so an empty result leaves no old line rows behind
    // either.
    if (h.IsEmpty()) return false;
    h.First();
    // The identifiers are taken from the first head row, also when a range prints several
    // documents.
    const QString prov = h.FieldByName(QStringLiteral("EET_IDPROV")).AsString().trimmed();
    const bool zHlavy = !prov.isEmpty();
    // Numbers 11 and 12 follow the ten entries that TiskPVdoklad puts into the list. One test on
    // EET_IDPROV decides for both, so the pair is never mixed from the registration and the
    // current settings.
    r.nastavParametr(11, zHlavy ? prov : TU002.EET_IDprov);
    r.nastavParametr(12, zHlavy ? h.FieldByName(QStringLiteral("EET_IDPOKL")).AsString().trimmed() : TU002.EET_IDpokl);
    return true;
}

} // namespace

void TiskPVdoklad(int64_t cis1, int64_t cis2, int zpus)
{
    RamecTisku& r = pokladna::Ramec();
    QString m;
    // A coin count is made only for a single journal row; in the other cases m stays empty but is
    // still bound. It must be ready before Tiskni, because the lambda below reads it by reference.
    if (cis1 == cis2) NaplnMincovku(m, cis1, cis2, QString());
    PrubehTisku p;
    p.popis = QStringLiteral("Pokladní deník - PV doklad");
    p.nazevSestavy = nazevPV(cis1, cis2);
    p.vlastniHlavicka = true;
    p.parametry = QStringList{TH002.Nazev.str(), TH002.Jmeno.str(), TH002.Ulice.str(), TH002.Misto.str(),
                              TH002.PSC.str(), TH002.ICO.str(), TH002.DIC.str(), TH002.ZapisOR1.str(),
                              TH002.Telefon1.str(), QStringLiteral("Slovy")};
    p.polePartnera.clear();
    p.prazdnyText = QStringLiteral("Doklady v zadaném rozsahu nenalezeny !");
    // The same three cases as in naplnPV; a single journal row shows one number, a range both.
    if (cis2 == -1) {
        p.predmet = QStringLiteral("Výdajový doklad: ") + QString::number(cis1);
    } else if (cis2 == 0) {
        p.predmet = QStringLiteral("Příjmový doklad: ") + QString::number(cis1);
    } else {
        p.predmet = QStringLiteral("Příjmový - výdajový doklad: ") + QString::number(cis1);
        if (cis2 != cis1) p.predmet += QStringLiteral(" - ") + QString::number(cis2);
    }
    // The output way 22 is replaced by 31 only under the setting that makes nazevPV choose
    // TSKPOKD9; every other combination passes unchanged.
    p.zpus = TS001.TiskPVdok == 1 && zpus == 22 ? 31 : zpus;
    // the copies the previous printout of the form left never carry over
    p.pocet = 0;
    p.naplnData = [&] { return naplnPV(r, cis1, cis2, m); };
    r.Tiskni(p);
}

} // namespace stock

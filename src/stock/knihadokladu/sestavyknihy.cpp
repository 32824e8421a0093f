/*
 * Collects the data of the stock reports into memory tables. Most readers follow one path: build
 * the statement from fixed pieces, bind the user's values, run it in the caller's transaction and
 * pass the rows to napln. NactiLihoviny and NactiOpravy instead assemble their table from several
 * queries, and DoplnStavAObjednavky completes a table that is already filled. Where a reader
 * returns bool, false means that there is nothing to print.
 */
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
#include "stock/knihadokladu/sestavyknihy_p.h"

namespace stock::sestavyknihy {

using namespace detail;

// The left joins keep a line whose item or stock card is missing, with those columns null. Lines
// of Druh '4' and above are left out.
void NactiCenyPrijemky(db::Transaction& tr, int64_t doklad, int trideni, MemTable& cil)
{
    QString sql = P("select S022.Doklad, S022.Datum, S022.Radek, S022.Sklad, S022.Cislo, S022.Nazev, S022.Popis, S022.Mnoz,"
                    " S022.MJ, S022.Cena, S022.PCena, S022.PCenaD, S022.SazbaDPH, S011.ZustSkut, S022.Zmena, S022.Poznamka2,"
                    " S021.NazevDO, S021.Faktura, S021.DodList, S021.Dp, S011.Poloha, S010.JK, S010.Oznaceni, S010.CarKod"
                    "  from S022 left join S021 on S021.Doklad = S022.Doklad"
                    "  left join S010 on S010.Cislo = S022.Cislo"
                    "  left join S011 on S011.Sklad = S022.Sklad and S011.Cislo = S022.Cislo"
                    " where (S022.DOKLAD = :DOKLAD) and (S022.Druh < '4')");
    // The sort number only picks a fixed text and never enters the statement; an unknown value
    // falls back to the order of the document's lines.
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

// The result is meant as the `sklad` of NactiRezervacePrijemky, where 0 sets no warehouse
// condition. With the switch on, node 1 gives warehouse 1 and every other node gives 4.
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
    // A line is listed when its own outstanding quantity fits into the stock and all open lines of
    // the item together exceed the stock less the receipt. With 10 in stock, 6 of them from this
    // receipt, open lines of 5 and 3 are both listed, since 8 > 4; a single line of 4 is not,
    // since 4 > 4 fails. Each line is tested alone, so the listed ones may together need more than
    // the stock. An item without a stock card drops out, because its comparisons are null.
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
    // Bound under the same test that put :SKLAD into the statement; the two must stay together.
    if (sklad > 0) q.ParamByName(P("SKLAD")).setInteger(sklad);
    q.ExecQuery();
    napln(cil, q);
    return cil.RecordCount() > 0;
}

void NactiLikvidaci(db::Transaction& tr, int64_t doklad, MemTable& cil)
{
    // The user shown is the one in the document's CU. Unlike in NactiCenyPrijemky, lines are not
    // limited by Druh.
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
    // Blank second and third members are skipped with their comma: "A", "" and "C" give "A, C".
    for (const QString& c : {clen2, clen3})
        if (!c.trimmed().isEmpty()) s += P(", ") + c;
    return s;
}

bool NactiNevyfakturovaneDL(db::Transaction& tr, bool souhrn, const QString& nazev, MemTable& cil)
{
    // The summary has one row per partner name. The town is not grouped by, so max picks one when
    // a partner's documents name several.
    QString sql = souhrn ? P("select NazevDO, min(Datum) as Datum1, max(Datum) as Datum2, count(*) as Pocet,"
                             " sum(KcCelC) as KcCelC, max(Misto) as Misto"
                             "  from S021")
                         : P("select NazevDO, Datum, Doklad, Dp, DodList, KcCelC, Misto"
                             "  from S021");
    sql += P(" where (BF = '1') and (BS = 'N')");
    const bool jedenPartner = !nazev.trimmed().isEmpty();
    // The whole name has to match, regardless of case; this is no search by its beginning.
    if (jedenPartner) sql += P(" and (upper(NazevDO collate PXW_CSY) = :NAZEVDO)");
    // The numbers are column positions, so changing the order of the selected columns changes the
    // grouping and the sorting.
    sql += souhrn ? P(" group by 1 order by 1") : P(" order by 1, 2, 3");
    db::Query q(tr, sql);
    if (jedenPartner) q.ParamByName(P("NAZEVDO")).setString(velka(nazev));
    q.ExecQuery();
    napln(cil, q);
    return cil.RecordCount() > 0;
}

QDate KonecObdobi(int obdobi)
{
    // The period is year times 100 plus month: 202402 gives 1 February 2024, then a month forward
    // and a day back, 29 February. A period such as 202413 has no valid first day and returns a
    // null date.
    const QDate prvni(obdobi / 100, obdobi % 100, 1);
    return prvni.isValid() ? prvni.addMonths(1).addDays(-1) : QDate();
}

bool NactiVydejeDoMinusu(db::Transaction& tr, bool radky, const QDate& od, const QDate& do_, MemTable& cil)
{
    // Both forms share this condition, so the summary adds up exactly the lines the detailed list
    // shows. Both end dates are included.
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
    // The template's eighth character decides: below '5' the totals are per group, otherwise per
    // document. A shorter name counts as per group, and the length has to be tested first because
    // at(7) needs eight characters.
    return sablona.size() < 8 || sablona.at(7) < QLatin1Char('5');
}

// For each document one query finds the groups and a second one adds the totals to each of them.
// With `zaSkupinu` false the second query covers the whole document, so every group row of that
// document repeats the same totals.
bool NactiLihoviny(db::Transaction& tr, const QList<int64_t>& doklady, bool zaSkupinu, MemTable& cil)
{
    // Items whose number starts with 'V' carry their trade name in Popis. The same expression
    // serves both queries; if they differed, the totals would miss their groups.
    const QString obchNazev = P("case when substring(B.Cislo from 1 for 1) = 'V' then B.Popis else B.Nazev end");
    // The percentage is KoefSD over Objem: 0.28 in a volume of 0.7 gives 40. Items without a
    // positive KoefSD and those of group 'VIN' are left out here and in the totals alike.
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
    // Built once and run again for each group with new parameters.
    db::Query qs(tr, soucty);

    MemTable skup;
    bool poprve = true;
    for (int64_t d : doklady) {
        skupiny.ParamByName(P("DOKLAD")).setInt64(d);
        skupiny.ExecQuery();
        NaplnZDotazu(skup, skupiny);
        // The fields come from the first document's result, even when it has no rows. The two
        // totals are added behind them and before Open.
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
            // Copying by position works because `cil` starts with the fields of `skup` in the same
            // order; new fields have to go behind them.
            for (int i = 0; i < skup.fieldCount(); ++i) cil.field(i).setValue(skup.field(i).AsVariant());
            qs.ParamByName(P("EVIDCIS")).setInt64(d);
            if (zaSkupinu) {
                // The parameters are named like the group's fields. A null is bound as null, as an
                // empty text would not find the group of null values.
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
    // No document was given, so `cil` was never opened and must not be moved in.
    if (poprve) return false;
    cil.First();
    return cil.RecordCount() > 0;
}

// ---- marked documents, current stock

void ZapisOznaceneDoklady(db::Transaction& tr, const QStringList& klice)
{
    // Marks belong to the database connection: only its own earlier ones are deleted, and other
    // users' marks stay. A report that uses them therefore has to run on the same connection.
    db::Query smaz(tr, P("delete from H007 where SPOJENI = current_connection"));
    smaz.ExecQuery();
    db::Query vloz(tr, P("insert into H007 (DOKLAD, CISLO, SPOJENI) values (:DOKLAD, :CISLO, current_connection)"));
    for (const QString& k : klice) {
        // A key that is a whole number fills both columns: "1234" gives DOKLAD 1234 and CISLO
        // "1234". Any other, such as "A-12", leaves DOKLAD null and is kept only as text, cut to
        // 30 characters.
        bool cislo = false;
        const qint64 d = k.trimmed().toLongLong(&cislo);
        if (cislo) vloz.ParamByName(P("DOKLAD")).setInt64(d);
        else vloz.ParamByName(P("DOKLAD")).setNull();
        vloz.ParamByName(P("CISLO")).setString(k.trimmed().left(30));
        vloz.ExecQuery();
    }
}

// Three passes over `prodej`: item data from S010, then sold quantities, then average purchase
// prices. The last has to come after the first, because both write CENA and the average is to win.
// The last two read S395 without the conditions of `v`.
void DoplnStavAObjednavky(db::Transaction& tr, MemTable& prodej, const VyberDoplneni& v)
{
    prodej.DisableControls();
    // The destructor also runs when a query throws, so the table's controls never stay disabled.
    // It drops the filter and returns to the first row, but the index on CISLO set below remains.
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
    // Without a first number, rozsah gets no upper one either; the branch below then adds the
    // range open at its lower end and binds CISLO2 itself.
    rozsah(p, P("A.CISLO"), v.cislo1, v.cislo1.trimmed().isEmpty() ? QString() : v.cislo2, "CISLO1", "CISLO2");
    if (v.cislo1.trimmed().isEmpty() && !v.cislo2.trimmed().isEmpty()) {
        p.pridej(P("A.CISLO <= :CISLO2"));
        p.hodnota("CISLO2", v.cislo2.trimmed());
    }
    if (!v.nazev.trimmed().isEmpty()) {
        p.pridej(P("upper(A.NAZEV collate PXW_CSY) starting with :NAZEV"));
        p.hodnota("NAZEV", velka(v.nazev));
    }
    // Values of one statistical group are alternatives, while the three groups must all hold. Two
    // values for the first give "A.STAT1 in (:STAT1_0, :STAT1_1)"; an empty list sets no
    // condition.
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
    // With any other limit only the items already in the table are refreshed and none are added.
    const bool pridavat = v.limit == 0 || v.limit == 999999;
    // Fields the table does not have are passed over, so tables of different layouts can be
    // completed.
    const auto nastav = [&prodej](const char* pole, const QVariant& h) {
        if (prodej.hasField(P(pole))) prodej.FieldByName(P(pole)).setValue(h);
    };
    // Set before the loop, which looks up every item by its number in the whole table.
    prodej.setFiltered(false);
    prodej.setIndexFieldNames(P("CISLO"));
    for (; !q.Eof(); q.Next()) {
        const QString cislo = q.FieldByName(P("CISLO")).AsString();
        try {
            if (prodej.Locate(P("CISLO"), cislo)) {
                prodej.Edit();
                // In an existing row only prices, stock, orders and JK are renewed; its name,
                // groups and quantities stay.
                for (const char* pole : {"CENA", "PCENA", "PCENAD", "ZUSTSKUT", "MNOZOBJV", "JK"})
                    nastav(pole, q.FieldByName(P(pole)).AsVariant());
                prodej.Post();
            } else if (pridavat) {
                prodej.Append();
                for (int i = 0; i < q.fieldCount(); ++i) {
                    const auto f = q.field(i);
                    // Nulls are not copied, so the new row keeps its initial value there.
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
    // Matched by the exact name, not by item number, so items sharing a name all get the same sum.
    // Rows without a sale keep their value.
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
        // The test also guards the division below. A cost of 900 with 100 of acquisition costs
        // over 50 pieces gives a price of 20.
        if (!(m > Currency()) || !prodej.hasField(P("CENA"))) continue;
        if (!prodej.Locate(P("CISLO"), nakupy.field(0).AsString())) continue;
        prodej.Edit();
        prodej.FieldByName(P("CENA")).setAsCurrency(nakupy.field(1).AsCurrency() / m);
        prodej.Post();
    }
}

// ---- corrections

QDate ZacatekHistorie() { return QDate(2014, 1, 1); }

// Returns -1 for an unknown name. NactiOpravy takes a `cu` below 0 as no user condition, so a
// caller has to check for -1 before passing it on if an unknown name must not select everyone.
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
    // The upper document type counts only together with the lower one; alone it sets no condition.
    if (!v.dp1.trimmed().isEmpty()) rozsah(p, P("S021.DP"), v.dp1, v.dp2, "DP1", "DP2");
    if (!v.nazevDO.trimmed().isEmpty()) {
        p.pridej(P("upper(S021.NAZEVDO collate PXW_CSY) starting with :NAZEVDO"));
        p.hodnota("NAZEVDO", velka(v.nazevDO));
    }
}

// The rows of `zdroj` appended to `cil` (its fields made from the first rows read).
void pripoj(MemTable& cil, MemTable& zdroj)
{
    // The first part read fixes the columns, even when it has no rows; columns only a later part
    // has get no field in `cil`.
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

// The period is cut into parts, each read from the change log H005 or the document history S071,
// and appended to `cil` in turn. Sorting applies within a part, so the log's rows all stand before
// those of the history.
bool NactiOpravy(db::Transaction& tr, const VyberOprav& v, MemTable& cil)
{
    cil.Close();
    // An empty field list is the sign by which pripoj and the end of this method know that no part
    // has been read yet.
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
        // The parts meet without overlap. From 1 December 2013 to 28 February 2014 the log covers
        // December and the history starts on 1 January 2014.
        if (v.datum1 < hranice) useky.append({true, v.datum1, qMin(v.datum2, hranice.addDays(-1))});
        if (v.datum2 >= hranice) useky.append({false, qMax(v.datum1, hranice), v.datum2});
    }
    for (const Usek& u : useky) {
        // A reversed period is skipped; if no part remains, the method returns false with no
        // fields in `cil`.
        if (u.od > u.do_) continue;
        Podminky p;
        p.hodnota("DATUM1", u.od);
        p.hodnota("DATUM2", u.do_);
        QString sql;
        if (u.denik) {
            // The log keeps the document number as text, so the join compares texts. The
            // correction dates opravy1 and opravy2 are not applied in this branch.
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
            // A document with a single history row has had no later write and is left out. For the
            // others all rows are listed, so that the states can be compared.
            sql = P("select S071.*, H011.UZIVATEL, S021.FAKTURA, S021.DODLIST, S021.OBJEDNAVKA, S021.ICO"
                    "  from S071 join S021 on S021.DOKLAD = S071.DOKLAD"
                    "  left join H011 on H011.CU = S071.CU"
                    " where (S021.DATUM >= :DATUM1) and (S021.DATUM <= :DATUM2)"
                    "   and ((select count(*) from S071 X where X.DOKLAD = S071.DOKLAD) > 1)");
            p.sql = sql;
            // A correction of the period (or of the user) among the document's history.
            QString oprava;
            // Both dates are needed; one alone is ignored. The upper bound is the next day,
            // exclusive, because DATZAPIS can carry a time: with 31 March as the end, an entry of
            // 15:40 that day still counts.
            if (v.opravy1.isValid() && v.opravy2.isValid()) {
                oprava += P(" and (Z.DATZAPIS >= :OPRAVY1) and (Z.DATZAPIS < :OPRAVY2)");
                p.hodnota("OPRAVY1", v.opravy1);
                p.hodnota("OPRAVY2", v.opravy2.addDays(1));
            }
            if (v.cu >= 0) {
                oprava += P(" and (Z.CU = :CU)");
                p.hodnota("CU", v.cu);
            }
            // Period and user have to hold for the same history row, one whose text contains
            // 'OPRAVA'. Without either condition the test is not added.
            if (!oprava.isEmpty())
                p.pridej(P("exists (select 1 from S071 Z where (Z.DOKLAD = S071.DOKLAD)"
                           " and (upper(Z.TEXT collate PXW_CSY) containing 'OPRAVA')")
                         + oprava + P(")"));
        }
        // Has to come before the ORDER BY is appended, since these are still conditions of the
        // WHERE clause.
        podminkyOprav(p, v);
        const QString zapis = u.denik ? P("H005.DAT_ZAPIS") : P("S071.DATZAPIS");
        p.sql += v.podleFirmy ? P(" order by S021.NAZEVDO, S021.DOKLAD, ") + zapis : P(" order by S021.DOKLAD, ") + zapis;
        db::Query q(tr, p.sql);
        otevri(q, p);
        MemTable cast;
        NaplnZDotazu(cast, q);
        pripoj(cil, cast);
    }
    // Without any part read the table was never opened, so First must not be reached.
    if (cil.fieldCount() == 0) return false;
    cil.First();
    return cil.RecordCount() > 0;
}

// The kind is held between 0 and 2, so the name ends in 1 to 3: kind 0 gives TSKLOPR1, and both 2
// and 5 give TSKLOPR3.
QString SablonaOprav(const VyberOprav& v) { return P("TSKLOPR") + QString::number(qBound(0, v.druh, 2) + 1); }

QStringList ParametryOprav(const VyberOprav& v)
{
    // An invalid date becomes an empty text instead of being left out, so the eight values keep
    // their positions.
    auto den = [](const QDate& d) { return d.isValid() ? d.toString(P("dd.MM.yyyy")) : QString(); };
    return {den(v.datum1), den(v.datum2), den(v.opravy1), den(v.opravy2), v.dp1, v.dp2, v.nazevDO, v.uzivatel};
}
} // namespace stock::sestavyknihy

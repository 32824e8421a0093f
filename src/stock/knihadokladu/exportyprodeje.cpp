/*
 * Loads sale lines from S022, joined to their heads in S021, into a table the caller supplies, in
 * three shapes, and turns such a table into the bytes of a text file. Each loader redefines the
 * table's fields, opens it, adds its own conditions to a common period filter, binds the values by
 * name, runs the query and leaves the table on its first row. The order statistics run a further
 * query per order number and keep its result for later lines. The writer goes by the field
 * definitions alone, so their order and names decide the columns.
 */
#include "stock/knihadokladu/exportyprodeje.h"
#include <QLocale>
#include <algorithm>
#include <QStringList>
#include <QVariant>
#include <vector>
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/rounding.h"

namespace stock::exportyprodeje {

namespace {

QString P(const char* s) { return QString::fromUtf8(s); }

// Prepares a typed text for comparison with upper(... collate PXW_CSY) in SQL: outer blanks go and
// the Czech locale sets the case, so " kč " becomes "KČ".
QString velka(const QString& s) { return QLocale(QLocale::Czech).toUpper(s.trimmed()); }

// The sale line's value in crowns: the line's amount in its currency, then at the document's rate.
const char* kProdejKc = "cast(cast(R.MNOZ * R.PCENA as numeric(18,2)) * H.KURZ as numeric(18,2))";

// A condition and the values for its placeholders, which must grow together: whoever adds ":X"
// through pridej also adds X through hodnota. pridej puts " and " in front, so sql must already
// begin with a where clause, which obdobi provides.
struct Parametry {
    QString sql;
    QList<std::pair<QString, QVariant>> hodnoty;
    void pridej(const QString& s) { sql += P(" and ") + s; }
    void hodnota(const char* n, const QVariant& v) { hodnoty.append({P(n), v}); }
    void nastav(db::Query& q) const
    {
        for (const auto& [n, h] : hodnoty) q.ParamByName(n).setValue(h);
    }
};

Parametry obdobi(const VyberExportu& v)
{
    Parametry p;
    p.sql = P(" where (R.DATUM >= :DATUM1) and (R.DATUM <= :DATUM2) and (R.TYPDP = 'PR') and (R.BS = 'N')");
    p.hodnota("DATUM1", v.datum1);
    p.hodnota("DATUM2", v.datum2);
    return p;
}

// A number as the general format writes it: no thousands, the decimal comma, no trailing zeros.
QString obecne(Currency c)
{
    // Four decimals are written first and then cut: 1234.5 goes from "1234,5000" to "1234,5", and
    // 12 from "12,0000" through "12," to "12".
    QString t = c.toString(4, QLatin1Char(','));
    // Zeros are cut only behind a comma; otherwise a whole number such as 100 would lose its own.
    if (t.contains(QLatin1Char(','))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char(','))) t.chop(1);
    }
    return t == u"-0" ? P("0") : t;
}

} // namespace

QString NazevExportuVyrobci() { return P("PRODEJVYROBCI"); }

void NactiProdejVyrobci(db::Transaction& tr, const VyberExportu& v, const QString& ucetDistributora, MemTable& cil)
{
    // The order here is the column order of the file. Resseler_Branch_ID, Customer_Address2,
    // Customer_Address3, Reseller_Org_ID and Reseller_Account_Nbr get no value in the loop below
    // but keep their places in the row.
    static const MemFieldSpec pole[] = {
        {"Customer_ID", MemFieldType::String, 10},          {"Customer_Name", MemFieldType::String, 40},
        {"Part_Number", MemFieldType::String, 20},          {"Quantity", MemFieldType::Currency, 0},
        {"Resseler_Branch_ID", MemFieldType::Integer, 0},   {"Customer_City", MemFieldType::String, 30},
        {"Customer_State", MemFieldType::String, 30},       {"Customer_PostalCode", MemFieldType::String, 10},
        {"Invoice_Number", MemFieldType::LargeInt, 0},      {"Invoice_Date", MemFieldType::Date, 0},
        {"Unit_Cost", MemFieldType::Currency, 0},           {"Unit_Price", MemFieldType::Currency, 0},
        {"Customer_Order_Number", MemFieldType::String, 20}, {"Ship_Date", MemFieldType::Date, 0},
        {"Ship_Number", MemFieldType::String, 20},          {"Customer_Address1", MemFieldType::String, 40},
        {"Customer_Address2", MemFieldType::String, 40},    {"Customer_Address3", MemFieldType::String, 40},
        {"Currency_Code", MemFieldType::String, 3},         {"Unit_of_Measure", MemFieldType::String, 10},
        {"ISO_Country_Code", MemFieldType::String, 2},      {"Reseller_Org_ID", MemFieldType::String, 10},
        {"Reseller_Account_Nbr", MemFieldType::String, 30}, {"Distributor_Account_Number", MemFieldType::String, 10},
    };
    cil.clearFields();
    cil.addFields(pole);
    cil.Open();
    Parametry p = obdobi(v);
    p.pridej(P("(R.DRUH in ('1', '2'))"));
    // Each range takes its lower bound alone when the upper one is not given.
    if (v.sklad1 > 0) {
        // The warehouses are small numbers: a larger bound is the largest one.
        p.pridej(P("(R.SKLAD >= :SKLAD1) and (R.SKLAD <= :SKLAD2)"));
        // Warehouses 5 and 0 give 5 to 5, 5 and 9 give 5 to 9, and 40000 is bound as 32767.
        // Without a lower bound the condition is not added at all.
        p.hodnota("SKLAD1", qMin(v.sklad1, 32767));
        p.hodnota("SKLAD2", qMin(v.sklad2 > 0 ? v.sklad2 : v.sklad1, 32767));
    }
    if (!v.dp1.trimmed().isEmpty()) {
        p.pridej(P("(R.DP >= :DP1) and (R.DP <= :DP2)"));
        p.hodnota("DP1", v.dp1.trimmed());
        p.hodnota("DP2", v.dp2.trimmed().isEmpty() ? v.dp1.trimmed() : v.dp2.trimmed());
    }
    // The company number and the country code are looked up by name. first 1 keeps each subselect
    // to a single value when a name occurs more than once, where a plain one would fail; a name
    // without a match gives null.
    db::Query q(tr, P("select R.CISLO, R.MNOZ, R.MJ, R.PCENA, R.CENA, R.VARSYMOBJ, H.NAZEVDO, H.ULICE, H.MISTO, H.PSC,"
                      " H.ZEME, H.MENA, H.FAKTURA, H.DODLIST, H.DATUM, H.DATDPH,"
                      " (select first 1 F.CISLO from H031 F where F.NAZEV = H.NAZEVDO) as FIRMA,"
                      " (select first 1 Z.KODZEME from HS09 Z where Z.ZEME = H.ZEME) as KODZEME"
                      " from S022 R join S021 H on H.DOKLAD = R.DOKLAD")
                        + p.sql + P(" order by R.DATUM, R.DOKLAD, R.RADEK"));
    p.nastav(q);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        auto t = [&](const char* n) { return q.FieldByName(P(n)).AsString().trimmed(); };
        cil.Append();
        auto dej = [&](const char* n, const QVariant& h) { cil.FieldByName(P(n)).setValue(h); };
        dej("Part_Number", t("CISLO"));
        dej("Quantity", QVariant::fromValue(q.FieldByName(P("MNOZ")).AsCurrency()));
        dej("Unit_of_Measure", t("MJ"));
        dej("Unit_Price", QVariant::fromValue(q.FieldByName(P("PCENA")).AsCurrency()));
        dej("Unit_Cost", QVariant::fromValue(q.FieldByName(P("CENA")).AsCurrency()));
        dej("Customer_Name", t("NAZEVDO"));
        dej("Customer_Address1", t("ULICE"));
        dej("Customer_City", t("MISTO"));
        dej("Customer_PostalCode", t("PSC"));
        dej("Customer_State", t("ZEME"));
        const QString kod = t("KODZEME");
        dej("ISO_Country_Code", kod.isEmpty() ? P("CZ") : kod);
        const QString mena = t("MENA");
        dej("Currency_Code", velka(mena) == u"KČ" ? P("CZK") : mena);
        if (!q.FieldByName(P("FAKTURA")).isNull()) dej("Invoice_Number", QVariant(qlonglong(q.FieldByName(P("FAKTURA")).AsInt64())));
        dej("Ship_Number", t("DODLIST"));
        if (!q.FieldByName(P("DATUM")).isNull()) dej("Invoice_Date", q.FieldByName(P("DATUM")).AsDate());
        if (!q.FieldByName(P("DATDPH")).isNull()) dej("Ship_Date", q.FieldByName(P("DATDPH")).AsDate());
        if (!q.FieldByName(P("FIRMA")).isNull()) dej("Customer_ID", t("FIRMA"));
        dej("Customer_Order_Number", t("VARSYMOBJ"));
        if (!ucetDistributora.isEmpty()) dej("Distributor_Account_Number", ucetDistributora);
        // A row the table refuses is left out, the others still go.
        try {
            // The table can refuse a row by returning false or by throwing MemTableError. Both
            // ways end in Cancel, so no half-filled row is left for the next Append; another kind
            // of exception still ends the load.
            if (!cil.Post()) cil.Cancel();
        } catch (const MemTableError&) {
            cil.Cancel();
        }
    }
    cil.First();
}

namespace {

// What the order's lines give: its transport, its sales and its latest receipt.
struct Zakazka {
    Currency doprava, prodej;
    QDate prijem;
};

// Sums up a whole order in one row. The query is bound by the order number and not by the export's
// period, so a line is later measured against all sales of its order. The columns are read by
// position, so the select must keep their order.
Zakazka nactiZakazku(db::Transaction& tr, const QString& cisloObj)
{
    Zakazka z;
    // The transport counts its unit prices as the purchases write them.
    db::Query q(tr, P("select"
                      " sum(case when R.TYPDP = 'NA' and upper(R.NAZEV collate PXW_CSY) = 'DOPRAVA' then R.CENA else 0 end),"
                      " sum(case when R.TYPDP = 'PR' and upper(R.NAZEV collate PXW_CSY) <> 'DOPRAVA'"
                      "   then cast(H.KURZ * R.PCENA * R.MNOZ as numeric(18,2)) else 0 end),"
                      " max(case when R.TYPDP = 'NA' and upper(R.NAZEV collate PXW_CSY) <> 'DOPRAVA' then R.DATUM end)"
                      " from S022 R join S021 H on H.DOKLAD = R.DOKLAD"
                      " where H.CISLOOBJ = :CISLOOBJ and R.BS = 'N' and upper(R.NAZEV collate PXW_CSY) <> 'PALETA'"));
    q.ParamByName(P("CISLOOBJ")).setString(cisloObj);
    q.ExecQuery();
    if (!q.Eof()) {
        z.doprava = q.field(0).AsCurrency();
        z.prodej = q.field(1).AsCurrency();
        if (!q.field(2).isNull()) z.prijem = q.field(2).AsDate();
    }
    return z;
}

} // namespace

void NactiStatistikuZakazek(db::Transaction& tr, const VyberExportu& v, MemTable& cil)
{
    static const MemFieldSpec pole[] = {
        {"Datum", MemFieldType::Date, 0},      {"Rok", MemFieldType::SmallInt, 0},      {"Mesic", MemFieldType::SmallInt, 0},
        {"Tyden", MemFieldType::SmallInt, 0},  {"CisloObj", MemFieldType::String, 20}, {"NazevPol", MemFieldType::String, 30},
        {"PopisPol", MemFieldType::String, 100}, {"Odberatel", MemFieldType::String, 40},
        {"MistoDod", MemFieldType::String, 40}, {"ProdejKc", MemFieldType::Currency, 0},
        {"NakupKc", MemFieldType::Currency, 0}, {"DopravaKc", MemFieldType::Currency, 0},
        {"OstatniKc", MemFieldType::Currency, 0}, {"MarzeKc", MemFieldType::Currency, 0},
        {"MarzeProc", MemFieldType::Currency, 0}, {"DatObjDod", MemFieldType::Date, 0},
        {"DatPrijem", MemFieldType::Date, 0},  {"DatDodani", MemFieldType::Date, 0},   {"DatFaktur", MemFieldType::Date, 0},
    };
    cil.clearFields();
    cil.addFields(pole);
    cil.Open();
    Parametry p = obdobi(v);
    // FAKTURA > 0 also drops heads whose invoice number is null, because a comparison with null is
    // not true in SQL.
    p.pridej(P("(H.FAKTURA > 0) and (upper(R.NAZEV collate PXW_CSY) <> 'PALETA')"));
    // DATOBJ is the latest date among the S043 orders that carry the same order number and contain
    // the line's own item in S044. The coalesce calls keep the purchase cost from turning null
    // when one part is missing: 80 and null give 80.
    db::Query q(tr, P("select R.DATUM, R.NAZEV, R.POPIS, H.NAZEVDO, H.MISTO, H.DODMISTO, H.CISLOOBJ, ") + P(kProdejKc)
                        + P(" as PRODEJKC, coalesce(R.KC, 0) + coalesce(R.PORIZNAK, 0) as NAKUPKC,"
                            " (select max(O.DATUM) from S043 O where O.CISLOOBJ = H.CISLOOBJ"
                            "   and exists (select 1 from S044 L where L.EVIDCIS = O.EVIDCIS and L.CISLO = R.CISLO)) as DATOBJ,"
                            " (select first 1 F.DATVYST from H023 F where F.FAKTURA = H.FAKTURA) as DATFAKT"
                            " from S022 R join S021 H on H.DOKLAD = R.DOKLAD")
                        + p.sql + P(" order by R.DATUM, R.DOKLAD, R.RADEK"));
    p.nastav(q);
    q.ExecQuery();
    // Totals by order number: an order is queried at its first line, and its further lines take
    // the stored values.
    QMap<QString, Zakazka> zakazky;
    for (; !q.Eof(); q.Next()) {
        auto t = [&](const char* n) { return q.FieldByName(P(n)).AsString().trimmed(); };
        auto datum = [&](const char* n) { return q.FieldByName(P(n)).isNull() ? QDate() : q.FieldByName(P(n)).AsDate(); };
        const QDate d = datum("DATUM");
        const Currency prodej = q.FieldByName(P("PRODEJKC")).AsCurrency();
        const Currency nakup = q.FieldByName(P("NAKUPKC")).AsCurrency();
        const QString cisloObj = t("CISLOOBJ");
        Currency doprava;
        QDate prijem;
        // With a transport of 500, order sales of 2000 and a line of 600 the share is 500 * 600 /
        // 2000 = 150. Both raw values carry the same scale, which cancels out. A line without an
        // order number gets no transport and no receipt date.
        if (!cisloObj.isEmpty()) {
            auto i = zakazky.find(cisloObj);
            if (i == zakazky.end()) i = zakazky.insert(cisloObj, nactiZakazku(tr, cisloObj));
            // The line's share of the order's sales; all of it when the order sold nothing.
            doprava = i->prodej.isZero() ? i->doprava : Currency::mulDiv(i->doprava, prodej.raw(), i->prodej.raw());
            // Rounded before the margin is computed, so that the margin agrees with the transport
            // written in the row.
            doprava = Zaokrouhli(-2, doprava);
            prijem = i->prijem;
        }
        const Currency marze = prodej - (nakup + doprava);
        // With a sale of 600, a cost of 400 and a transport of 150 the margin is 50 and the result
        // 50 * 100 / 600, about 8.33. The factor Scale offsets the scale in the raw sale. A zero
        // sale gives 0 instead of a division by zero.
        const Currency proc =
            prodej.isZero() ? Currency() : Zaokrouhli(-2, Currency::mulDiv(marze, 100 * Currency::Scale, prodej.raw()));
        cil.Append();
        auto dej = [&](const char* n, const QVariant& h) {
            // An empty QDate inside a QVariant is still a valid variant, so it needs its own test;
            // such a date leaves the field unset.
            if (h.isValid() && !(h.typeId() == QMetaType::QDate && !h.toDate().isValid())) cil.FieldByName(P(n)).setValue(h);
        };
        auto kc = [](Currency c) { return QVariant::fromValue(c); };
        dej("Datum", d);
        if (d.isValid()) {
            dej("Rok", d.year());
            dej("Mesic", d.month());
            // weekNumber counts ISO weeks, so the week may belong to another year than Rok: 1
            // January 2021 gives 2021, month 1 and week 53.
            dej("Tyden", d.weekNumber());
        }
        dej("CisloObj", cisloObj);
        dej("NazevPol", t("NAZEV"));
        dej("PopisPol", t("POPIS"));
        dej("Odberatel", t("NAZEVDO"));
        dej("MistoDod", t("DODMISTO").isEmpty() ? t("MISTO") : t("DODMISTO"));
        dej("ProdejKc", kc(prodej));
        dej("NakupKc", kc(nakup));
        dej("DopravaKc", kc(doprava));
        dej("OstatniKc", kc(Currency()));
        dej("MarzeKc", kc(marze));
        dej("MarzeProc", kc(proc));
        dej("DatObjDod", datum("DATOBJ"));
        dej("DatPrijem", prijem);
        dej("DatDodani", d);
        dej("DatFaktur", datum("DATFAKT"));
        cil.Post();
    }
    cil.First();
}

// The database adds up the sales per company ID and month, and the loop folds the months into
// quarters. The month is taken without its year, so January 2023 and January 2024 in one period
// both go into Prodej1.
void NactiProdejOdberatelu(db::Transaction& tr, const VyberExportu& v, MemTable& cil)
{
    static const MemFieldSpec pole[] = {
        {"ICO", MemFieldType::String, 10},       {"NazevDO", MemFieldType::String, 40}, {"Prodej1", MemFieldType::Currency, 0},
        {"Prodej2", MemFieldType::Currency, 0},  {"Prodej3", MemFieldType::Currency, 0}, {"Prodej4", MemFieldType::Currency, 0},
        {"ProdejC", MemFieldType::Currency, 0},
    };
    cil.clearFields();
    cil.addFields(pole);
    cil.Open();
    Parametry p = obdobi(v);
    if (!v.nazev.trimmed().isEmpty()) {
        p.pridej(P("(upper(R.NAZEV collate PXW_CSY) = :NAZEV)"));
        p.hodnota("NAZEV", velka(v.nazev));
    }
    // Leaves out a line whose DRUH sorts above '3' unless its unit is '%': '5' with "ks" goes, '5'
    // with "%" stays, and '2' stays with either.
    if (v.bezFakturacnich) p.pridej(P("not ((R.DRUH > '3') and (R.MJ <> '%'))"));
    db::Query q(tr, P("select ICO, MESIC, max(NAZEVDO), sum(PRODEJKC) from (select coalesce(trim(H.ICO), '') as ICO,"
                      " extract(month from R.DATUM) as MESIC, H.NAZEVDO, ")
                        + P(kProdejKc) + P(" as PRODEJKC from S022 R join S021 H on H.DOKLAD = R.DOKLAD") + p.sql
                        + P(") group by ICO, MESIC order by ICO, MESIC"));
    p.nastav(q);
    q.ExecQuery();
    struct Odberatel {
        QString ico, nazev;
        Currency ctvrtleti[4], celkem;
    };
    // The customers keep the order of their first group, which also supplies the name; later
    // months do not change it.
    std::vector<Odberatel> odberatele;
    for (; !q.Eof(); q.Next()) {
        const QString ico = q.field(0).AsString().trimmed();
        auto i = std::find_if(odberatele.begin(), odberatele.end(), [&](const Odberatel& o) { return o.ico == ico; });
        if (i == odberatele.end()) {
            odberatele.push_back({ico, q.field(2).AsString().trimmed(), {}, {}});
            // push_back may move the elements and invalidate the iterator, so i is set anew.
            i = odberatele.end() - 1;
        }
        // The bounds keep the quarter index between 0 and 3: months 1 to 3 give 0, month 4 gives 1
        // and month 12 gives 3.
        const int mesic = qBound(1, q.field(1).AsInteger(), 12);
        const Currency kc = q.field(3).AsCurrency();
        i->ctvrtleti[(mesic - 1) / 3] += kc;
        i->celkem += kc;
    }
    for (const Odberatel& o : odberatele) {
        cil.Append();
        cil.FieldByName(P("ICO")).setAsString(o.ico);
        cil.FieldByName(P("NazevDO")).setAsString(o.nazev);
        for (int k = 0; k < 4; ++k) cil.FieldByName(P("Prodej%1").arg(k + 1)).setAsCurrency(o.ctvrtleti[k]);
        cil.FieldByName(P("ProdejC")).setAsCurrency(o.celkem);
        cil.Post();
    }
    cil.First();
}

QByteArray SouborExportu(const MemTable& t)
{
    QString text;
    for (int i = 0; i < t.fieldCount(); ++i) text += t.fieldDef(i).name + QLatin1Char(';');
    text += P("\r\n");
    for (int r = 0; r < t.RecordCount(); ++r) {
        for (int i = 0; i < t.fieldCount(); ++i) {
            const QVariant h = t.valueAt(r, i);
            // A missing value skips only its text, not the separator, so later columns keep their
            // places: A, nothing and 2.5 give "A;;2,5;".
            if (h.isValid() && !h.isNull()) {
                switch (t.fieldDef(i).type) {
                case MemFieldType::Currency: text += obecne(h.value<Currency>()); break;
                case MemFieldType::Date: text += h.toDate().toString(P("dd.MM.yyyy")); break;
                default: text += h.toString(); break;
                }
            }
            text += QLatin1Char(';');
        }
        text += P("\r\n");
    }
    return codepage::encode(text, codepage::CP1250);
}

} // namespace stock::exportyprodeje

/*
 * Builds and runs one SELECT that either ranks firms by turnover in a period or breaks down the
 * trade with a single firm. CtiKriteria turns the typed texts into Kriteria, Dotaz picks the
 * statement by the evaluation chosen, and Vyhodnot binds its parameters and copies the rows into
 * the result table. The statement text and the binding both depend on firemni and on the currency,
 * so they have to be changed together. Some conditions are applied to the rows only after the
 * database has returned them.
 */
#include "addresses/obchodnivztah.h"

#include <algorithm>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace obchodnivztah {

namespace {

// Text that fits neither mask gives an invalid date, which CtiKriteria reports to the user.
QDate datum(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* maska : {"d.M.yyyy", "d.M.yy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(maska));
        if (d.isValid()) return d.year() < 100 ? d.addYears(2000) : d;
    }
    return {};
}

// A currency counts as the crown whatever way it is written.
QString menaFaktury(const QString& nazev)
{
    // an invoice without a currency is one in crowns
    const QString sloupec = QStringLiteral("coalesce(") + nazev + QStringLiteral(", '')");
    // Used as a grouped column, this puts 'Kč', 'kc', an empty currency and a null one into a
    // single 'CZK' group. Other currencies come out as they are written.
    return QStringLiteral("case when (upper(") + sloupec + QStringLiteral(" collate PXW_CSY) in ('KČ','KC','CZK')) or (") +
           sloupec + QStringLiteral(" = '') then 'CZK' else ") + sloupec + QStringLiteral(" end");
}

// Each line is rounded before the sum. The price without tax keeps 4 decimals until it is
// multiplied, the one with tax only 2: for 3 pieces at 1.2345 and rate 1, the first gives 3.7035,
// so 3.70, the second 3 * 1.23 = 3.69. A unit of '%' divides the price by 100, so 10 units at 500
// make 50.
const char* const kPKc =
    "sum(cast(B.MNOZ * cast(B.PCENA * A.KURZ / case when B.MJ = '%' then 100 else 1 end as numeric(18,4)) as numeric(18,2))) as PKc,"
    " sum(cast(B.MNOZ * cast(B.PCENAD * A.KURZ / case when B.MJ = '%' then 100 else 1 end as numeric(18,2)) as numeric(18,2))) as PKcD";
// The line's value with its acquisition costs (which a line may lack).
const char* const kKc = "sum(B.Kc + coalesce(B.PorizNak, 0)) as Kc";

QString dotazFirem(const Kriteria& k)
{
    const bool odberatele = k.vyhodnotit == Vyhodnotit::Odberatele;
    // The choice of stock documents counts for customers only; for suppliers it is ignored and
    // their invoices are read.
    const bool sklad = odberatele && k.podleSkladu;
    const bool mena = !k.Mena.trimmed().isEmpty();
    QString s = QStringLiteral("select");
    // The limit is applied by the database after sorting, so it keeps the largest amounts.
    // Vyhodnot drops rows later, so the result may hold fewer than this number.
    if (k.Pocet >= 1) s += QStringLiteral(" first ") + QString::number(k.Pocet);
    if (sklad) {
        // The order of the first four columns matters: the grouping and sorting at the end refer
        // to them by position.
        s += QStringLiteral(" NazevDO, ") + menaFaktury(QStringLiteral("Mena")) +
             QStringLiteral(" as Mena, sum(KcCelC) as CastkaKc, sum(FaktCelk) as Castka,"
                            " max(Misto) as Misto, max(ICO) as ICO, max(DIC) as DIC,"
                            " count(1) as PocetDok, min(Datum) as MinDatum, max(Datum) as MaxDatum"
                            "  from S021 where (Datum >= :Datum1) and (Datum <= :Datum2)"
                            "   and (TypDP = 'PR') and (BS = 'N')");
        if (mena) s += QStringLiteral(" and (") + menaFaktury(QStringLiteral("Mena")) + QStringLiteral(" = :MENA)");
    } else {
        // an invoice without its rounding counts without it
        s += QStringLiteral(" F.Nazev as NazevDO, ") + menaFaktury(QStringLiteral("F.Mena")) +
             QStringLiteral(" as Mena, sum(F.KcCelC + coalesce(F.KRCM, 0)) as CastkaKc, sum(F.FaktCelk) as Castka,"
                            " max(F.Misto) as Misto, max(F.ICO) as ICO, max(F.DIC) as DIC,"
                            " count(1) as PocetDok, min(F.DatVyst) as MinDatum, max(F.DatVyst) as MaxDatum from ") +
             (odberatele ? QStringLiteral("H023") : QStringLiteral("H021")) +
             QStringLiteral(" F where (F.DatVyst >= :Datum1) and (F.DatVyst <= :Datum2)");
        if (mena) s += QStringLiteral(" and (") + menaFaktury(QStringLiteral("F.Mena")) + QStringLiteral(" = :MENA)");
    }
    // Positions 1 and 2 are the firm and the currency, so a firm trading in two currencies gives
    // two rows. Position 4 is the amount in the document's currency, comparable only when one
    // currency was chosen; otherwise the sort goes by position 3, the amount in crowns.
    s += QStringLiteral(" group by 1, 2 order by ") + (mena ? QStringLiteral("4") : QStringLiteral("3")) +
         QStringLiteral(" desc");
    return s;
}

QString dotazPolozek(const Kriteria& k)
{
    const bool nakup = k.vyhodnotit == Vyhodnotit::Nakup;
    const QString pkc = QString::fromLatin1(kPKc);
    const QString kc = QString::fromLatin1(kKc);
    const QString cenyP = QStringLiteral("avg(B.PCena) as PCena, min(B.PCena) as PCenaMin, max(B.PCena) as PCenaMax,"
                                         " avg(B.PCenaD) as PCenaD, min(B.PCenaD) as PCenaDMin, max(B.PCenaD) as PCenaDMax");
    // These columns are not grouped by, so each needs an aggregate. Within one document max simply
    // returns the value its lines share.
    const QString hlava = QStringLiteral("max(B.Dp) as Dp, max(B.TypDP) as TypDP, max(A.NazevDO) as NazevDO,"
                                         " max(A.Faktura) as Faktura, max(A.DodList) as DodList,"
                                         " max(A.Objednavka) as Objednavka, max(A.CisloObj) as CisloObj");
    const QString polozka = QStringLiteral("max(B.Sklad) as Sklad, max(B.Cislo) as Cislo, max(B.Nazev) as Nazev,"
                                           " max(B.Popis) as Popis, max(B.MJ) as MJ");
    const QString statistika = QStringLiteral("count(distinct A.Doklad) as PocetDok, min(B.Datum) as MinDatum,"
                                              " max(B.Datum) as MaxDatum");
    // The grouping goes by position, so the first three columns of a list must be the ones without
    // an aggregate. A column put in front of them would change the grouping or make the statement
    // invalid.
    QString seznam, skupina = QStringLiteral(" group by 1,2,3");
    switch (k.rozpis) {
    case Rozpis::PolozkyCelkem:
        // The price is the value divided by the quantity, not the mean of the line prices: 10
        // pieces for 100 and 30 pieces for 600 give 700 / 40 = 17.5, where the plain average of 10
        // and 20 is 15. When the quantities sum to zero, the highest line price stands in to avoid
        // a division by zero.
        seznam = QStringLiteral("B.Cislo, B.Nazev, B.Popis, max(B.MJ) as MJ, max(A.NazevDO) as NazevDO,"
                                " sum(B.Mnoz) as Mnoz, ") + kc +
                 QStringLiteral(", case when sum(B.Mnoz) <> 0 then cast(sum(B.Kc + coalesce(B.PorizNak, 0)) / sum(B.Mnoz)"
                                " as numeric(15,4)) else max(B.Cena) end as Cena, ") +
                 (nakup ? QStringLiteral("avg(B.Cena) as CenaPrum2, min(B.Cena) as CenaMin, max(B.Cena) as CenaMax")
                        : cenyP) +
                 QStringLiteral(", ") + pkc + QStringLiteral(", ") + statistika;
        break;
    case Rozpis::PolozkyDetailne:
        // Date, document and line number identify the row here, so the sums and averages normally
        // cover a single stock line.
        seznam = QStringLiteral("B.Datum, B.Doklad, B.Radek, ") + hlava + QStringLiteral(", ") + polozka +
                 QStringLiteral(", sum(B.Mnoz) as Mnoz, ") + kc + QStringLiteral(", ") +
                 (nakup ? QStringLiteral("avg(B.Cena) as Cena, min(B.Cena) as CenaMin, max(B.Cena) as CenaMax")
                        : QStringLiteral("max(B.Cena) as Cena, ") + cenyP) +
                 QStringLiteral(", ") + pkc + QStringLiteral(", ") + statistika;
        break;
    case Rozpis::PoDokladech:
        // The line's date is part of the group, so a document whose lines carry different dates
        // takes several rows. Item and purchase price columns are added for purchases only.
        seznam = QStringLiteral("A.Obdobi, B.Datum, B.Doklad, ") + hlava +
                 (nakup ? QStringLiteral(", ") + polozka : QString()) + QStringLiteral(", sum(B.Mnoz) as Mnoz, ") + kc +
                 (nakup ? QStringLiteral(", avg(B.Cena) as Cena, min(B.Cena) as CenaMin, max(B.Cena) as CenaMax")
                        : QString()) +
                 QStringLiteral(", ") + pkc;
        break;
    case Rozpis::PoObdobich:
        seznam = QStringLiteral("A.Obdobi, max(A.NazevDO) as NazevDO, sum(B.Mnoz) as Mnoz, ") + kc +
                 QStringLiteral(", ") + pkc + QStringLiteral(", count(distinct A.Doklad) as PocetDok");
        // Only the period is a plain column here, so the default grouping by three positions would
        // hit the aggregates.
        skupina = QStringLiteral(" group by 1");
        break;
    }
    // The condition on A.NazevDO also removes lines without a document header, so the left join in
    // effect works as an inner one. Druh is compared as text, not as a number.
    return QStringLiteral("select ") + seznam +
           QStringLiteral(" from S022 B left join S021 A on A.Doklad = B.Doklad"
                          " where (B.Datum >= :Datum1) and (B.Datum <= :Datum2)"
                          "   and (B.TypDP = '") +
           (nakup ? QStringLiteral("NA") : QStringLiteral("PR")) +
           QStringLiteral("') and (B.BS = 'N')   and (B.Druh < '4')   and (A.NazevDO = :NazevDO)") + skupina;
}

// One layout serves the firm lists and all the item breakdowns, so the table need not be redefined
// when the evaluation changes. A statement's column that is to be shown needs an entry here, and
// one in DefinujVysledek for its caption.
const MemFieldSpec kVysledek[] = {
    {"NazevDO", MemFieldType::String, 40},   {"CastkaKc", MemFieldType::Currency, 0},
    {"Castka", MemFieldType::Currency, 0},   {"Mena", MemFieldType::String, 3},
    {"Misto", MemFieldType::String, 40},     {"ICO", MemFieldType::String, 10},
    {"DIC", MemFieldType::String, 15},       {"PocetDok", MemFieldType::Integer, 0},
    {"MinDatum", MemFieldType::DateTime, 0}, {"MaxDatum", MemFieldType::DateTime, 0},
    {"Datum", MemFieldType::Date, 0},        {"Obdobi", MemFieldType::Integer, 0},
    {"Doklad", MemFieldType::LargeInt, 0},   {"Radek", MemFieldType::Integer, 0},
    {"DP", MemFieldType::String, 2},         {"Faktura", MemFieldType::LargeInt, 0},
    {"DodList", MemFieldType::String, 20},   {"Objednavka", MemFieldType::String, 20},
    {"CisloObj", MemFieldType::String, 20},  {"Sklad", MemFieldType::Integer, 0},
    {"Cislo", MemFieldType::String, 15},     {"Nazev", MemFieldType::String, 30},
    {"Popis", MemFieldType::String, 100},    {"MJ", MemFieldType::String, 3},
    {"Mnoz", MemFieldType::Currency, 0},     {"Cena", MemFieldType::Currency, 0},
    {"Kc", MemFieldType::Currency, 0},       {"PCena", MemFieldType::Currency, 0},
    {"PCenaD", MemFieldType::Currency, 0},   {"PKc", MemFieldType::Currency, 0},
    {"PKcD", MemFieldType::Currency, 0},     {"CenaMin", MemFieldType::Currency, 0},
    {"PCenaMin", MemFieldType::Currency, 0}, {"PCenaDMin", MemFieldType::Currency, 0},
    {"CenaMax", MemFieldType::Currency, 0},  {"PCenaMax", MemFieldType::Currency, 0},
    {"PCenaDMax", MemFieldType::Currency, 0},
};

// True for the modes that list firms, false for those that examine the one firm in NazevDO. Dotaz
// and Vyhodnot must both decide by this, or the parameters would not match the statement.
bool firemni(const Kriteria& k) { return k.vyhodnotit == Vyhodnotit::Dodavatele || k.vyhodnotit == Vyhodnotit::Odberatele; }

} // namespace

// The criteria are filled in step by step, so after a false return k may already hold some of the
// new values; it is complete only after true.
bool CtiKriteria(const QString& datum1, const QString& datum2, const QString& castka, const QString& mena,
                 const QString& pocet, Kriteria& k, QString& zprava)
{
    zprava.clear();
    k.Datum1 = datum(datum1);
    k.Datum2 = datum(datum2);
    if (!k.Datum1.isValid() || !k.Datum2.isValid()) {
        // The message quotes the first date that failed: the second is shown only when the first
        // one is valid.
        zprava = QString::fromUtf8("Chybně zadané období vyhodnocení: ") + (k.Datum1.isValid() ? datum2 : datum1).trimmed() +
                 QStringLiteral(" !");
        return false;
    }
    if (k.Datum2 < k.Datum1) {
        zprava = QString::fromUtf8("Konec období vyhodnocení je před jeho začátkem !");
        return false;
    }
    QString c = castka.trimmed();
    // Ordinary and non-breaking spaces serve as thousands separators, so "12 500,50" is parsed as
    // "12500,50".
    c.remove(QLatin1Char(' '));
    c.remove(QChar(0xA0));
    // An empty field means zero, which Vyhodnot takes as no minimum.
    if (c.isEmpty()) k.Castka = Currency();
    else if (const auto v = Currency::parse(c); v && *v >= Currency()) k.Castka = *v;
    else {
        zprava = QString::fromUtf8("Minimální částka musí být nezáporné číslo: ") + castka.trimmed() + QStringLiteral(" !");
        return false;
    }
    const QString p = pocet.trimmed();
    // Stays true for an empty text, which skips the conversion and means no limit. "2.5" fails to
    // convert, and "-1" converts but is refused as negative.
    bool ok = true;
    k.Pocet = p.isEmpty() ? 0 : p.toInt(&ok);
    if (!ok || k.Pocet < 0) {
        zprava = QString::fromUtf8("Maximální počet musí být celé nezáporné číslo: ") + p + QStringLiteral(" !");
        return false;
    }
    k.Mena = mena.trimmed();
    return true;
}

QString Dotaz(const Kriteria& k) { return firemni(k) ? dotazFirem(k) : dotazPolozek(k); }

void DefinujVysledek(MemTable& t)
{
    // What the user reads over the grid's columns.
    static const std::pair<const char*, const char*> titulky[] = {
        {"NazevDO", "Firma"},        {"CastkaKc", "Částka Kč"},     {"Castka", "Částka"},
        {"Mena", "Měna"},            {"Misto", "Místo"},            {"ICO", "IČ"},
        {"DIC", "DIČ"},              {"PocetDok", "Počet dokladů"}, {"MinDatum", "První doklad"},
        {"MaxDatum", "Poslední doklad"}, {"Datum", "Datum"},        {"Obdobi", "Období"},
        {"Doklad", "Doklad"},        {"Radek", "Řádek"},            {"DP", "Druh"},
        {"Faktura", "Faktura"},      {"DodList", "Dodací list"},    {"Objednavka", "Objednávka"},
        {"CisloObj", "Číslo objednávky"}, {"Sklad", "Sklad"},       {"Cislo", "Číslo položky"},
        {"Nazev", "Název"},          {"Popis", "Popis"},            {"MJ", "MJ"},
        {"Mnoz", "Množství"},        {"Cena", "Nák. cena"},         {"Kc", "Kč"},
        {"PCena", "Prod. cena"},     {"PCenaD", "Prod. cena s DPH"}, {"PKc", "Prodej Kč"},
        {"PKcD", "Prodej Kč s DPH"}, {"CenaMin", "Nák. cena min."}, {"PCenaMin", "Prod. cena min."},
        {"PCenaDMin", "Prod. cena s DPH min."}, {"CenaMax", "Nák. cena max."}, {"PCenaMax", "Prod. cena max."},
        {"PCenaDMax", "Prod. cena s DPH max."}};
    // The table is closed and its old fields removed first, so a repeated call starts from an
    // empty definition instead of adding the fields twice.
    t.Close();
    t.clearFields();
    t.addFields(kVysledek);
    // A caption whose field is not in the table is skipped.
    for (const auto& [jmeno, titulek] : titulky)
        if (const int i = t.fieldIndex(QLatin1String(jmeno)); i >= 0) t.fieldDef(i).displayLabel = QString::fromUtf8(titulek);
    NastavFormatyPoli(t);
    t.Open();
}

void Vyhodnot(db::Database& data, const Kriteria& k, const QStringList& oznacene, MemTable& DatA51)
{
    // The fields are defined on the first run only; later runs keep them and just empty the rows.
    if (DatA51.fieldCount() == 0) DefinujVysledek(DatA51);
    // The previous run's sorting is removed before filling, so the rows are appended in the order
    // of the statement. A list of firms without a limit stays in that order.
    DatA51.setIndexFieldNames(QString());
    DatA51.EmptyTable();
    db::Transaction tr(data);
    db::TransactionGuard g(tr);
    db::Query q(tr, Dotaz(k));
    q.ParamByName(QStringLiteral("Datum1")).setDate(k.Datum1);
    q.ParamByName(QStringLiteral("Datum2")).setDate(k.Datum2);
    const bool firmy = firemni(k);
    // MENA appears in the statement only when firms are listed and a currency was chosen, and
    // NazevDO only in the item modes; hence the conditions around both bindings.
    if (firmy && !k.Mena.trimmed().isEmpty()) q.ParamByName(QStringLiteral("MENA")).setString(k.Mena.trimmed().toUpper());
    if (!firmy) q.ParamByName(QStringLiteral("NazevDO")).setString(k.NazevDO);
    // The minimum is measured in the chosen currency, or in crowns when there is none.
    const QString sloupecCastky = k.Mena.trimmed().isEmpty() ? QStringLiteral("CASTKAKC") : QStringLiteral("CASTKA");
    QStringList vynechat;
    // Names are trimmed and put in upper case on both sides of the comparison. The check reads
    // NAZEVDO in every mode, so each statement has to return that column.
    if (k.vynechatOznacene)
        for (const QString& n : oznacene) vynechat << n.trimmed().toUpper();
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        if (firmy && k.Castka != Currency() && q.FieldByName(sloupecCastky).AsCurrency() <= k.Castka) continue;
        if (!vynechat.isEmpty() && vynechat.contains(q.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed().toUpper()))
            continue;
        try {
            DatA51.Append();
            KopirujZDotazu(DatA51, q);
            if (!DatA51.Post()) DatA51.Cancel();
        } catch (const std::exception&) {
            // a row that cannot be posted is left out
            DatA51.Cancel();
        }
    }
    q.Close();
    // The transaction only read data, so the commit merely ends it.
    g.commit();
    // The archive of earlier years (SA21, SA22) is not kept by this program: no second pass.
    if (firmy && k.Pocet >= 1) DatA51.setIndexFieldNames(QStringLiteral("CastkaKc DESC"));
    else if (!firmy) {
        // Indexed by the value of Rozpis, so the entries must keep the order of that enumeration:
        // PoDokladech is 2 and sorts by "Obdobi;Datum;Doklad".
        static const char* const poradi[] = {"Nazev;Popis", "Datum;Doklad;Radek", "Obdobi;Datum;Doklad", "Obdobi"};
        DatA51.setIndexFieldNames(QString::fromLatin1(poradi[int(k.rozpis)]));
    }
    DatA51.First();
}

QStringList FirmyVysledku(MemTable& DatA51)
{
    QStringList r;
    // Walks the table's own cursor and then returns it to the first row, so the caller's position
    // is lost. A firm with several rows, for example one per currency, is listed as many times.
    for (DatA51.First(); !DatA51.Eof(); DatA51.Next()) r << DatA51.FieldByName(QStringLiteral("NazevDO")).AsString();
    DatA51.First();
    return r;
}

} // namespace obchodnivztah

// The overviews of the orders issued: statements, report names and rows.
#include "stock/objednavkyv/prehledyobjednavekv.h"
#include <QLocale>
#include <functional>
#include <stdexcept>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::objednavkyv {

namespace {

QString P(const char* s) { return QString::fromUtf8(s); }

// A text upper-cased by the rules of the firm's language, so that "č" meets "Č".
QString velka(const QString& s) { return QLocale(QLocale::Czech).toUpper(s.trimmed()); }

// A date not filled in becomes an empty text, so it still occupies its place among the report
// parameters.
QString den(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// A number the user typed: read whole, else refused with its name.
QVariant cislo(const QString& text, const char* co, QString& chyba)
{
    // Only the first error is kept, so the user sees the first field that failed. The 0 returned
    // for an unreadable number is never used in a query, because the finished statement is thrown
    // away once an error is set. The 64-bit read is needed for order numbers above the range of
    // int.
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok && chyba.isEmpty()) chyba = P("Chybně zadané ") + P(co) + P(": ") + text.trimmed();
    return QVariant(v);
}

// The selected columns and tables of each overview.
const char* const kRadkyL1 = "select A.EVIDCIS, A.NAZEVDO, A.DATUM, A.TERMIN, A.ZPUSODBERU,";
// The reserved quantity is summed in a subselect, so it adds no rows to the overview; it is null
// when the item has no card in that warehouse.
const char* const kMnozRez = "       (select sum(MnozRez) from S011 where Cislo = B.Cislo and Sklad = B.Sklad) as MnozRez,";
// The aliases are a contract with the conditions added later: A is the order, B its line and C the
// item's card.
const char* const kZdrojRadku = "  from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS";
const char* const kZdrojPolozky = "         left join S010 C on C.Cislo = B.Cislo";
const char* const kHlavaE1 = "select A.EVIDCIS, A.NAZEVDO, A.DATUM, A.DatVyriz, A.TERMIN, A.DatPotvrz, A.ZPUSODBERU,";
const char* const kMisto = "       A.Misto,";
const char* const kRadekT3 =
    "       B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZOBJ, B.MNOZDOD, B.Cena, B.CenaCM, C.Cena as S010Cena,";
const char* const kKodyT5 = "       C.JK, C.CarKod as EAN";

// Gives the select and from parts, to which the caller adds the conditions and then razeni.
// Statistika and Vyhodnoceni read S043 alone and have no alias B, which the conditions and the
// list of marked orders must respect.
QStringList vyber(DruhPrehleduV d)
{
    switch (d) {
    case DruhPrehleduV::Objednavky:
        return {P(kRadkyL1),
                P("       B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZOBJ, B.MNOZDOD, C.JK, A.DatPotvrz,"),
                P("       B.Cena, B.CenaCM, A.Mena, B.Poznamka2,"),
                P(kMnozRez),
                P("       C.CarKod as EAN"),
                P(kZdrojRadku),
                P("              left join S010 C on C.Cislo = B.Cislo")};
    case DruhPrehleduV::Statistika:
        // Days are summed only over settled orders: one issued on the 2nd and settled on the 12th
        // adds 10, an open one adds 0. The two counts of settled and open orders together make the
        // total.
        return {P("select A.NAZEVDO, count(*) as PocetCelk,"),
                P("       sum(case when A.DatVyriz is null then 0 else 1 end) as PocetVyriz,"),
                P("       sum(case when A.DatVyriz is null then 1 else 0 end) as PocetNevyr,"),
                P("       sum(case when A.DatVyriz is null then 0 else A.DatVyriz - A.Datum end) as PocetDnuVyr,"),
                P("       max(Datum) as PoslDatVyst, max(DatVyriz) as PoslDatVyriz"),
                P("  from S043 A")};
    case DruhPrehleduV::Vyhodnoceni:
        // PoTerminu is positive for a late order: a term on the 10th and settlement on the 13th
        // give 3. An open order is measured against today, so its value grows daily, and
        // settlement before the term gives a negative number.
        return {P(kHlavaE1),
                P(kMisto),
                P("       case when A.DatVyriz is null then 0 else A.DatVyriz - A.Datum end as PocetDnuVyr,"),
                // The term is a moment; the days after it count from its day.
                P("       case when A.DatVyriz is null then current_date else A.DatVyriz end - cast(A.Termin as date) as PoTerminu"),
                P("  from S043 A")};
    case DruhPrehleduV::DodavkyTermin:
        // An order without a confirmed date shows the day of its term in DatPotvrz, so this column
        // can differ from the one stored in S043.
        return {P("select A.EVIDCIS, A.NAZEVDO, A.DATUM, A.DatVyriz, A.TERMIN, coalesce(A.DatPotvrz, cast(A.Termin as date)) as DatPotvrz,"),
                P("       A.ZPUSODBERU, A.Misto,"),
                P(kRadekT3),
                P(kMnozRez),
                P(kKodyT5),
                P(kZdrojRadku),
                P(kZdrojPolozky)};
    case DruhPrehleduV::Dodavatele:
    case DruhPrehleduV::DodavatelePolozky:
        // Both supplier overviews share one select and differ only in sorting and report. The left
        // joins keep lines whose item has no card.
        return {P(kHlavaE1),
                P(kMisto),
                P(kRadekT3),
                P("       D.Zust, D.MnozRez, A.CisloObj, A.ZpusDopr,"),
                P(kKodyT5),
                P(kZdrojRadku),
                P(kZdrojPolozky),
                P("         left join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad")};
    }
    return {};
}

// Closes the statement and must match the columns of vyber for the same overview. A sort number
// without its own branch falls to the last return of the case.
QStringList razeni(DruhPrehleduV d, int s)
{
    switch (d) {
    case DruhPrehleduV::Objednavky:
    case DruhPrehleduV::Dodavatele:
        if (s == 1) return {P(" order by A.NazevDO, A.EvidCis, B.Radek")};
        if (s == 2) return {P(" order by A.Termin, A.EvidCis, B.Radek")};
        return {P(" order by A.EvidCis, B.Radek")};
    case DruhPrehleduV::Statistika:
        // Statistika needs grouping instead of sorting, and it fits here because it also follows
        // the where clause. Position 1 is the supplier's name.
        return {P(" group by 1")};
    case DruhPrehleduV::Vyhodnoceni:
        if (s == 1) return {P(" order by A.NazevDO, A.EvidCis")};
        if (s == 2) return {P(" order by A.Termin, A.NazevDO, A.EvidCis")};
        return {P(" order by A.EvidCis")};
    case DruhPrehleduV::DodavkyTermin:
        // The positions count the columns selected for this overview: 6 is DatPotvrz with the term
        // filled in, 2 the supplier and 11 the description. A column inserted before them in vyber
        // would silently change the sorting.
        if (s == 1) return {P(" order by 6, 2, 11")};
        return {P(" order by A.Termin,A.EvidCis,B.Popis")};
    case DruhPrehleduV::DodavatelePolozky:
        if (s == 1) return {P(" order by A.NazevDO, B.Cislo, A.EvidCis, B.Radek")};
        if (s == 2) return {P(" order by A.Termin, A.EvidCis, B.Radek")};
        return {P(" order by A.EvidCis, B.Radek")};
    }
    return {};
}

DruhPrehleduV druh(const ZadaniPrehleduV& z)
{
    // The cast relies on the enumeration running from 0 to 5 in the order of the dialog's choices;
    // a number outside it gives the plain list of orders.
    return z.tisk >= 0 && z.tisk <= 5 ? DruhPrehleduV(z.tisk) : DruhPrehleduV::Objednavky;
}

} // namespace

// Text and values grow side by side: every placeholder added to the statement needs a value of the
// same name. Typed values are always bound and never pasted into the text.
DotazPrehleduV DotazPrehleduObjednavekV(const ZadaniPrehleduV& z, QString* chybaVen)
{
    const DruhPrehleduV d = druh(z);
    // Only this overview filters single lines. The others test whether the order has a matching
    // line, so those that list lines show all lines of such an order, not just the matching one.
    const bool naRadcich = d == DruhPrehleduV::Objednavky;
    QString chyba;
    DotazPrehleduV q;
    q.radky = vyber(d);
    auto pridej = [&](const char* radek) { q.radky << P(radek); };
    auto hodnota = [&](const char* jmeno, const QVariant& v) { q.parametry.append({P(jmeno), v}); };

    // Both bounds are always in the statement. A date left out is bound as null, and since a
    // comparison with null is never true, no row then passes.
    pridej(" where (A.Datum >= :Datum1) and (A.Datum <= :Datum2)");
    pridej("   and (A.EvidCis < 9990000000)");
    hodnota("Datum1", z.datum1.isValid() ? QVariant(z.datum1) : QVariant());
    hodnota("Datum2", z.datum2.isValid() ? QVariant(z.datum2) : QVariant());
    if (z.nevyrizene) {
        pridej("   and (A.DATVYRIZ is null)");
        if (d == DruhPrehleduV::Objednavky || d == DruhPrehleduV::DodavkyTermin || d == DruhPrehleduV::Dodavatele)
            pridej("   and (B.MNOZOBJ > B.MNOZDOD)");
    }
    if (z.vyrizene) pridej("   and (A.DATVYRIZ is not null)");

    // A value alone, or a range of two.
    auto rozsah = [&](const QString& od, const QString& do_, const char* rovno, const char* odRadek, const char* doRadek,
                      const char* p1, const char* p2, const std::function<QVariant(const QString&)>& cti) {
        // The upper value alone sets no condition. A lower value alone means equality: book "3"
        // with no second value gives A.Kniha = 3.
        if (od.trimmed().isEmpty()) return;
        if (do_.trimmed().isEmpty()) {
            pridej(rovno);
            hodnota(p1, cti(od));
        } else {
            pridej(odRadek);
            // A null doRadek means the line before it already carries both bounds; both values are
            // still bound.
            if (doRadek) pridej(doRadek);
            hodnota(p1, cti(od));
            hodnota(p2, cti(do_));
        }
    };
    auto cele = [&](const char* co) { return [&chyba, co](const QString& t) { return cislo(t, co, chyba); }; };
    const auto text = [](const QString& t) { return QVariant(t.trimmed()); };

    rozsah(z.kniha1, z.kniha2, "   and (A.Kniha = :Kniha1)", "   and (A.Kniha >= :Kniha1)", "   and (A.Kniha <= :Kniha2)",
           "Kniha1", "Kniha2", cele("číslo knihy"));
    rozsah(z.doklad1, z.doklad2, "   and (A.EvidCis = :Doklad1)", "   and (A.EvidCis >= :Doklad1)",
           "   and (A.EvidCis <= :Doklad2)", "Doklad1", "Doklad2", cele("číslo objednávky"));
    if (!z.nazevDO.trimmed().isEmpty()) {
        // The column is upper-cased under the Czech collation and the typed text by velka, so both
        // sides must stay in upper case for the prefix to match.
        pridej("   and (upper(A.NazevDO collate PXW_CSY) starting :NazevDO)");
        hodnota("NazevDO", velka(z.nazevDO));
    }
    if (naRadcich) {
        rozsah(z.sklad1, z.sklad2, "   and (B.Sklad = :Sklad1)", "   and (B.Sklad >= :Sklad1)", "   and (B.Sklad <= :Sklad2)",
               "Sklad1", "Sklad2", cele("číslo skladu"));
        rozsah(z.cislo1, z.cislo2, "   and (B.Cislo = :Cislo1)", "   and (B.Cislo >= :Cislo1)", "   and (B.Cislo <= :Cislo2)",
               "Cislo1", "Cislo2", text);
        if (!z.nazev.trimmed().isEmpty()) {
            pridej("   and (upper(B.Nazev collate PXW_CSY) starting :Nazev)");
            hodnota("Nazev", velka(z.nazev));
        }
        // The description typed is looked for in the line's description.
        if (!z.popis.trimmed().isEmpty()) {
            pridej("   and (upper(B.Popis collate PXW_CSY) containing :Popis)");
            hodnota("Popis", velka(z.popis));
        }
    } else {
        // Both bounds sit in one subselect so that one and the same line has to meet them. Split
        // in two, an order with lines in warehouses 1 and 9 would pass for the range 3 to 5, as 9
        // is above 3 and 1 below 5. The inner B hides the outer one.
        rozsah(z.sklad1, z.sklad2, "   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and B.Sklad = :Sklad1) > 0",
               "   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and B.Sklad >= :Sklad1 and B.Sklad <= :Sklad2) > 0",
               nullptr, "Sklad1", "Sklad2", cele("číslo skladu"));
        rozsah(z.cislo1, z.cislo2, "   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and B.Cislo = :Cislo1) > 0",
               "   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and B.Cislo >= :Cislo1 and B.Cislo <= :Cislo2) > 0",
               nullptr, "Cislo1", "Cislo2", text);
        // Each filter has its own subselect, so the name may match on one line of the order and
        // the item number on another.
        if (!z.nazev.trimmed().isEmpty()) {
            pridej("   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and (upper(B.Nazev collate PXW_CSY) starting :Nazev)) > 0");
            hodnota("Nazev", velka(z.nazev));
        }
        if (!z.popis.trimmed().isEmpty()) {
            pridej("   and (select count(*) from S044 B where B.EvidCis = A.EvidCis and (upper(B.Popis collate PXW_CSY) containing :Popis)) > 0");
            hodnota("Popis", velka(z.popis));
        }
    }
    // As with the other ranges, the second term counts only when the first is given.
    if (z.termin1.isValid()) {
        if (!z.termin2.isValid()) {
            pridej("   and (A.Termin = :Termin1)");
            hodnota("Termin1", z.termin1);
        } else {
            pridej("   and (A.Termin >= :Termin1)");
            pridej("   and (A.Termin <= :Termin2)");
            hodnota("Termin1", z.termin1);
            hodnota("Termin2", z.termin2);
        }
    }
    if (!z.oznacene.isEmpty()) {
        // The two overviews without lines have no B, so the column stands unqualified there. The
        // marked orders must still satisfy all conditions above.
        pridej(d == DruhPrehleduV::Statistika || d == DruhPrehleduV::Vyhodnoceni ? "  and EVIDCIS in (" : "  and B.EVIDCIS in (");
        for (int i = 0; i < z.oznacene.size(); ++i) {
            // Each number gets its own parameter: two marked orders give ":Ozn1" and ",:Ozn2"
            // between the brackets.
            const QString jmeno = QStringLiteral("Ozn") + QString::number(i + 1);
            q.radky << (i ? QStringLiteral(",:") : QStringLiteral(":")) + jmeno;
            q.parametry.append({jmeno, QVariant(qlonglong(z.oznacene[i]))});
        }
        pridej(")");
    }
    q.radky << razeni(d, z.trideni);
    // Errors are judged once all fields are read. The caller then gets an empty query, and without
    // chybaVen that is the only sign of the failure.
    if (!chyba.isEmpty()) {
        if (chybaVen) *chybaVen = chyba;
        return {};
    }
    return q;
}

QString SestavaPrehleduV(const ZadaniPrehleduV& z)
{
    // The price switch changes the report only for Objednavky and Dodavatele, the totals switch
    // only for DodavkyTermin; elsewhere they have no effect.
    switch (druh(z)) {
    case DruhPrehleduV::Objednavky: return z.ceny ? P("TVYOBJ02C") : P("TVYOBJ02");
    case DruhPrehleduV::Statistika: return P("TVYOBJ03");
    case DruhPrehleduV::Vyhodnoceni: return P("TVYOBJ04");
    case DruhPrehleduV::DodavkyTermin: return z.jenSoucty ? P("TVYOBJ05S") : P("TVYOBJ05");
    case DruhPrehleduV::Dodavatele: return z.ceny ? P("TVYOBJ06C") : P("TVYOBJ06");
    case DruhPrehleduV::DodavatelePolozky: return P("TVYOBJ07");
    }
    return P("TVYOBJ02");
}

QStringList ParametryPrehleduV(const ZadaniPrehleduV& z)
{
    // The list always has fifteen entries in this order, with an empty text for a filter not used,
    // so a position keeps its meaning. The texts are shown as typed, only trimmed, not upper-cased
    // as in the query.
    return {den(z.datum1), den(z.datum2), z.kniha1.trimmed(), z.kniha2.trimmed(), z.doklad1.trimmed(),
            z.doklad2.trimmed(), z.nazevDO.trimmed(), z.sklad1.trimmed(), z.sklad2.trimmed(), z.cislo1.trimmed(),
            z.cislo2.trimmed(), z.nazev.trimmed(), z.popis.trimmed(), den(z.termin1), den(z.termin2)};
}

bool NactiPrehledObjednavekV(db::Transaction& tr, const ZadaniPrehleduV& z, MemTable& cil)
{
    QString chyba;
    const DotazPrehleduV d = DotazPrehleduObjednavekV(z, &chyba);
    // A mistyped number stops the work before the database or `cil` is touched, so the rows shown
    // so far stay.
    if (!chyba.isEmpty()) throw std::invalid_argument(chyba.toStdString());
    db::Query q(tr, d.sql());
    for (const auto& [jmeno, v] : d.parametry) {
        if (v.isNull()) q.ParamByName(jmeno).setNull();
        else q.ParamByName(jmeno).setValue(v);
    }
    // The statement runs before the table is closed, so an error in it also leaves the previous
    // rows in place.
    q.ExecQuery();
    cil.Close();
    NaplnZDotazu(cil, q);
    NastavFormatyPoli(cil);
    // Runs after NastavFormatyPoli and fills only empty formats, so a currency field that already
    // has its own format keeps it.
    for (int i = 0; i < cil.fieldCount(); ++i) {
        MemFieldDef& f = cil.fieldDef(i);
        if (f.type == MemFieldType::Currency && f.displayFormat.isEmpty()) f.displayFormat = P("#,##0.00");
    }
    // False means the query succeeded but found nothing; failures leave as exceptions.
    return cil.RecordCount() > 0;
}

} // namespace stock::objednavkyv

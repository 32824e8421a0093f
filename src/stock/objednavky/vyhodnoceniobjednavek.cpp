// The evaluations of the orders received: statements, report names, rows.
#include "stock/objednavky/vyhodnoceniobjednavek.h"
#include <QLocale>
#include <stdexcept>
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace stock::objednavky {

namespace {

// Builds and runs the four evaluations of received orders: open lines, what to order, orders by
// sales representative, and sales with their cost. DotazVyhodnoceni_ lets one builder per
// evaluation gather statement lines and named parameters in a Stavba, with shared helpers adding
// the filters the user filled in. NactiVyhodnoceni binds the parameters and loads the rows into a
// MemTable; sales take their own path, where a second query finds the cost of each row. A wrongly
// typed number is noted while building and stops the evaluation before any statement runs. The
// builders group and sort by column position, so their select lists must keep their order.
QString P(const char* s) { return QString::fromUtf8(s); }

// Upper-cased by the firm's language, so that "č" meets "Č".
QString velka(const QString& s) { return QLocale(QLocale::Czech).toUpper(s.trimmed()); }

// An invalid date means that the bound was not given and prints as nothing.
QString den(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// The statement under construction. Each `:Name` written by radek needs a hodnota of the same name
// and the other way round, because navaz later looks up every collected parameter in the finished
// statement.
struct Stavba {
    DotazVyhodnoceni q;
    QString chyba;
    void radek(const char* r) { q.radky << P(r); }
    void hodnota(const char* jmeno, const QVariant& v) { q.parametry.append({P(jmeno), v}); }
    // A whole number the user typed, else the first wrong one is told.
    QVariant cele(const QString& text, const char* co)
    {
        // A wrong text does not stop the building: the value becomes 0 and the message is kept,
        // and DotazVyhodnoceni_ then discards the whole statement. Only the first message
        // survives, so the user is told of one wrong field at a time.
        bool ok = false;
        const qlonglong v = text.trimmed().toLongLong(&ok);
        if (!ok && chyba.isEmpty()) chyba = P("Chybně zadané ") + P(co) + P(": ") + text.trimmed();
        return QVariant(v);
    }
};

// The filter every evaluation shares, in its order. The sales evaluation's
// lines are stock lines: they have no term of their own, their order is CisloObj.
void spolecnyFiltr(Stavba& s, const ZadaniVyhodnoceni& z, bool prodej)
{
    // Each condition begins with "and", so the caller must have opened its "where" already. An
    // empty field adds neither condition nor parameter. Both sides are upper-cased: the column by
    // the database, the text by velka.
    if (!z.nazevDO.trimmed().isEmpty()) {
        s.radek("and (upper(A.NazevDO collate PXW_CSY) containing :NazevDO)");
        s.hodnota("NazevDO", velka(z.nazevDO));
    }
    // The first code alone asks for that one representative, both ask for the range between them.
    // The second code without the first does not filter.
    if (!z.kodOZ1.trimmed().isEmpty()) {
        if (!z.kodOZ2.trimmed().isEmpty()) {
            s.radek("and (A.KodOZ >= :KodOZ1) and (A.KodOZ <= :KodOZ2)");
            s.hodnota("KodOZ2", s.cele(z.kodOZ2, "číslo obchodního zástupce"));
        } else {
            s.radek("and (A.KodOZ = :KodOZ1)");
        }
        s.hodnota("KodOZ1", s.cele(z.kodOZ1, "číslo obchodního zástupce"));
    }
    if (z.datum1.isValid()) {
        s.radek("and (A.Datum >= :Datum1)");
        s.hodnota("Datum1", z.datum1);
    }
    if (z.datum2.isValid()) {
        s.radek("and (A.Datum <= :Datum2)");
        s.hodnota("Datum2", z.datum2);
    }
    // The line's own term decides; the head's only when the line has none.
    // Stock lines have no term: the sales evaluation leaves the range out.
    const char* termin = "case when B.TerminB is null then cast(A.Termin as date) else B.TerminB end";
    // The sales statement must skip this: its B is the stock line table S022, while the term
    // expression reads B.TerminB of an order line.
    if (z.termin1.isValid() && !prodej) {
        s.q.radky << P("and (") + P(termin) + P(" >= :Termin1)");
        s.hodnota("Termin1", z.termin1);
    }
    if (z.termin2.isValid() && !prodej) {
        s.q.radky << P("and (") + P(termin) + P(" <= :Termin2)");
        s.hodnota("Termin2", z.termin2);
    }
    // Here either bound works alone, unlike the representative's codes: "A10" only in the first
    // field means exactly A10, A10 and A20 mean the range with both ends, and A20 only in the
    // second means everything up to A20.
    if (!z.cislo1.trimmed().isEmpty()) {
        s.radek(z.cislo2.trimmed().isEmpty() ? "and (B.Cislo = :Cislo1)" : "and (B.Cislo >= :Cislo1)");
        s.hodnota("Cislo1", z.cislo1.trimmed());
    }
    if (!z.cislo2.trimmed().isEmpty()) {
        s.radek("and (B.Cislo <= :Cislo2)");
        s.hodnota("Cislo2", z.cislo2.trimmed());
    }
    // The name has to begin with the text, whereas the description below may contain it anywhere.
    if (!z.nazev.trimmed().isEmpty()) {
        s.radek("and (upper(B.Nazev collate PXW_CSY) starting :Nazev)");
        s.hodnota("Nazev", velka(z.nazev));
    }
    if (!z.popis.trimmed().isEmpty()) {
        s.radek("and (upper(B.Popis collate PXW_CSY) containing :Popis)");
        s.hodnota("Popis", velka(z.popis));
    }
}

// Only the marked orders.
void filtrOznacenych(Stavba& s, const ZadaniVyhodnoceni& z, bool prodej)
{
    // With no order marked the filter is left out and the evaluation covers all orders, not none.
    if (!z.oznacene.isEmpty()) {
        QStringList jmena;
        for (int i = 0; i < z.oznacene.size(); ++i) {
            // One parameter per order: marked orders 15 and 22 give "and (B.EvidCis in
            // (:Ozn1,:Ozn2))" with Ozn1 = 15 and Ozn2 = 22.
            const QString j = QStringLiteral("Ozn%1").arg(i + 1);
            jmena << QLatin1Char(':') + j;
            // The sales lines carry the order's number as the customer's order key.
            s.q.parametry.append({j, QVariant(qlonglong(z.oznacene[i]))});
        }
        s.q.radky << (prodej ? P("and (B.CisloObj in (") : P("and (B.EvidCis in (")) + jmena.join(QLatin1Char(',')) + P("))");
    }
}

// Adds the condition in the user's own words. The text goes into the statement as it stands, so it
// has to be a valid SQL condition over the aliases of the calling builder; the brackets keep an
// "or" inside it from loosening the other filters. A text starting with "#" is left out.
void podminkaUzivatele(Stavba& s, const ZadaniVyhodnoceni& z)
{
    const QString u = z.podminkaUzivatele.trimmed();
    if (!u.isEmpty() && !u.startsWith(QLatin1Char('#'))) s.q.radky << P("and (") + u + P(")");
}

// Works like the representative's codes: the first warehouse alone means equality, both mean a
// range, and without the first there is no filter.
void rozsahSkladu(Stavba& s, const ZadaniVyhodnoceni& z)
{
    if (z.sklad1.trimmed().isEmpty()) return;
    if (z.sklad2.trimmed().isEmpty()) {
        s.radek("and (B.Sklad = :Sklad1)");
    } else {
        s.radek("and (B.Sklad >= :Sklad1) and (B.Sklad <= :Sklad2)");
        s.hodnota("Sklad2", s.cele(z.sklad2, "číslo skladu"));
    }
    s.hodnota("Sklad1", s.cele(z.sklad1, "číslo skladu"));
}

// The lines not yet delivered in full, summed by item and warehouse within two leading columns
// that depend on `volba`. All other columns are aggregates, so for example the price shown is the
// highest one among the summed lines.
void nevyrizene(Stavba& s, const ZadaniVyhodnoceni& z)
{
    // These two columns fill positions 1 and 2 of the grouping. With `volba` 2 they are null,
    // which merges all customers into one row per item and warehouse; with 3 the second is the
    // order number, giving rows per order; otherwise rows are per customer and representative.
    const char* vedouci = z.volba == 2 ? "null as NazevDO, null as KodOZ" : z.volba == 3 ? "A.NazevDO, A.EvidCis" : "A.NazevDO, A.KodOZ";
    s.q.radky << P("select ") + P(vedouci) +
                     P(", B.Sklad, B.Cislo, max(B.Nazev) as Nazev, max(B.Popis) as Popis, max(B.MJ) as MJ,");
    s.radek("max(D.Poloha) as Poloha,");
    s.radek("sum(B.MnozObj) as MnozObj, sum(B.MnozDod) as MnozDod, sum(B.MnozObj - B.MnozDod) as MnozPoz,");
    s.radek("max(B.PCena) as PCena, max(B.PCenaD) as PCenaD, max(A.Datum) as Datum,");
    s.radek("max(C.Nazev) as NazevOZ,");
    s.radek("(select sum(ZustSkut) from S011 where Sklad = B.Sklad and Cislo = B.Cislo) as Stav,");
    s.radek("max(E.PCena) as S010PCena, max(E.PCenaD) as S010PCenaD, max(E.PCena1) as PCena1, max(E.PCena2) as PCena2,"
            " max(E.PCena3) as PCena3, max(E.PCena4) as PCena4, max(E.PCena5) as PCena5,");
    s.radek("max(E.JK) as JK, max(E.Oznaceni) as Oznaceni, max(E.CarKod) as CarKod,");
    s.radek("max(A.CisloObj) as CisloObj, max(A.Termin) as Termin,");
    s.radek("max(A.ZpusOdberu) as ZpusOdberu");
    // Starts with its own comma because the select list above ends without one. It stands last, so
    // the positions used for sorting do not move.
    if (z.stav2) s.radek(",(select sum(Mnoz) from SK11 where Cislo = B.Cislo) as Stav2");
    s.radek("from S042 B join S041 A on A.EvidCis = B.EvidCis");
    s.radek("left join SC08 C on C.Kod = A.KodOZ");
    s.radek("left join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad");
    s.radek("left join S010 E on E.Cislo = B.Cislo");
    // Opens the "where" that all the later "and" lines attach to.
    s.radek("where (A.Datum is not null)");
    if (!z.vcetneVyrizenych) s.radek("and (A.DatVyriz is null)");
    // Tested line by line before summing, so a line delivered above its order does not reduce what
    // is missing on another.
    s.radek("and (B.MnozObj > B.MnozDod)");
    spolecnyFiltr(s, z, false);
    filtrOznacenych(s, z, false);
    podminkaUzivatele(s, z);
    s.radek("group by 1,2,3,4");
    // The numbers are positions in the select list: 3 warehouse, 4 item number, 5 name, 6
    // description, 8 Poloha. With `volba` 1 and `trideni` 2 the result is "order by 2,1,8,4,5,6":
    // representative, customer, then Poloha within them.
    const char* prvni = z.volba == 1 ? "2,1," : "1,2,";
    const char* dalsi = z.trideni == 1 ? "3,5,6,4" : z.trideni == 2 ? "8,4,5,6" : "3,4,5,6";
    s.q.radky << P("order by ") + P(prvni) + P(dalsi);
}

// What the open lines ask for, per item and warehouse. With `volba` 1 it is split by order, and
// the stock comparison then applies to each order separately; with 2 rows are sorted by supplier
// and listed whether or not the stock covers them.
void coObjednat(Stavba& s, const ZadaniVyhodnoceni& z)
{
    const bool podrobne = z.volba == 1, dodavatele = z.volba == 2;
    // The constant 1 takes the place of the order number, so that both variants have the same
    // column positions and share "group by 1,2,3" and the sort below.
    s.q.radky << P("select ") + P(podrobne ? "A.EvidCis, " : "(1) as A1, ") +
                     P("B.Sklad, B.Cislo, max(B.Nazev) as Nazev, max(B.Popis) as Popis, max(B.MJ) as MJ,");
    s.radek("max(F.Nazev) as NazevDod,");
    s.radek("sum(B.MnozObj) as MnozObj, sum(B.MnozDod) as MnozDod, sum(B.MnozObj - B.MnozDod) as Mnoz,");
    s.radek("max(B.PCena) as PCena, max(B.PCenaD) as PCenaD, max(A.Datum) as Datum, max(A.NazevDO) as NazevDO,");
    s.radek("max(C.Nazev) as NazevOZ,");
    // An item without a stock card in the warehouse counts as having zero stock; a null here would
    // make the "having" comparison fail and drop the row. With 7 pieces open, a stock of 6 lists
    // the item and a stock of 7 does not. Mnoz shows the whole 7, not the 1 that is missing.
    s.radek("coalesce((select ZustSkut from S011 where Sklad = B.Sklad and Cislo = B.Cislo),0) as ZustSkut");
    s.radek("from S042 B join S041 A on A.EvidCis = B.EvidCis");
    s.radek("left join SC08 C on C.Kod = A.KodOZ");
    s.radek("left join S010 E on E.Cislo = B.Cislo");
    // The supplier comes through the item's card; the left joins keep items with no card or no
    // supplier, unless a supplier name is asked for below.
    s.radek("left join H031 F on F.Cislo = E.CisDod");
    s.radek("where (A.Datum is not null) and (A.DatVyriz is null)");
    s.radek("and (B.MnozObj > B.MnozDod)");
    spolecnyFiltr(s, z, false);
    rozsahSkladu(s, z);
    filtrOznacenych(s, z, false);
    if (!z.nazevDod.trimmed().isEmpty()) {
        s.radek("and (upper(F.Nazev collate PXW_CSY) containing :NazevDod)");
        s.hodnota("NazevDod", velka(z.nazevDod));
    }
    s.radek("group by 1,2,3");
    // Only what the open lines ask beyond the card's actual stock.
    if (!dodavatele)
        s.radek("having sum(B.MnozObj - B.MnozDod) > coalesce((select ZustSkut from S011 where Sklad = B.Sklad and Cislo = B.Cislo),0)");
    // Position 7 is the supplier's name, which has to lead when the list is sorted by supplier.
    s.q.radky << P("order by ") + P(dodavatele ? "7," : "") + P(z.trideni == 1 ? "2,4,5,3,1" : "2,3,4,5,1");
}

// One row per order with its value without VAT, settled orders included, since DatVyriz is not
// tested here.
void podleOZ(Stavba& s, const ZadaniVyhodnoceni& z)
{
    s.radek("select A.KodOZ, A.NazevDO, A.EvidCis, max(A.Datum) as Datum, max(A.ICO) as ICO,");
    s.radek("max(A.DodNazev1) as DodNazev1, max(A.DodNazev2) as DodNazev2, max(A.DodUlice) as DodUlice,"
            " max(A.DodMisto) as DodMisto, max(A.DodPSC) as DodPSC,");
    // Each line is rounded to two decimals before summing, so the total equals the sum of rounded
    // lines: two lines of 3 × 0.332 give 1.00 + 1.00 = 2.00, not 1.99.
    s.radek("sum(cast(B.MnozObj * B.PCena as numeric(15,2))) as KcBD,");
    s.radek("max(C.Nazev) as NazevOZ,");
    // A customer is new when entered in the address book within the range;
    // without both dates none is.
    if (z.datum1.isValid() && z.datum2.isValid())
        s.radek("max(case when (cast(D.DatumZap as date) >= :NDatum1) and (cast(D.DatumZap as date) <= :NDatum2) then 1 else 0 end) as PocetN");
    else
        s.radek("0 as PocetN");
    s.radek("from S042 B join S041 A on A.EvidCis = B.EvidCis");
    s.radek("left join SC08 C on C.Kod = A.KodOZ");
    s.radek("left join H031 D on D.Nazev = A.NazevDO");
    s.radek("where (A.Datum is not null)");
    // Must repeat the condition of the PocetN column above, as only then does the statement
    // contain :NDatum1 and :NDatum2. They have names of their own beside the Datum1 and Datum2 of
    // the shared filter.
    if (z.datum1.isValid() && z.datum2.isValid()) {
        s.hodnota("NDatum1", z.datum1);
        s.hodnota("NDatum2", z.datum2);
    }
    spolecnyFiltr(s, z, false);
    filtrOznacenych(s, z, false);
    podminkaUzivatele(s, z);
    s.radek("group by 1,2,3");
}

// Sums sales from the stock documents S021 and S022, not from the orders. Documents without an
// order number are left out, because that number is the key by which nactiProdej finds the cost.
void prodej(Stavba& s, const ZadaniVyhodnoceni& z)
{
    s.radek("select A.NazevDO, A.CisloObj, A.Objednavka, max(A.Datum) as Datum,");
    s.radek("sum(cast(B.Mnoz * B.PCena as numeric(15,2))) as KcProdej");
    s.radek("from S022 B join S021 A on A.Doklad = B.Doklad");
    s.radek("where (A.Datum is not null)");
    s.radek("and (A.CisloObj is not null)");
    s.radek("and (A.CisloObj <> '')");
    s.radek("and (B.TypDP = 'PR') and (B.BS = 'N')");
    spolecnyFiltr(s, z, true);
    filtrOznacenych(s, z, true);
    s.radek("group by 1,2,3");
    s.radek(z.trideni == 1 ? "order by 1,2" : "order by 2");
}

// Binds by name, so the order in which the builders collected the parameters does not matter.
void navaz(db::Query& q, const DotazVyhodnoceni& d)
{
    for (const auto& [jmeno, v] : d.parametry) {
        if (v.isNull()) q.ParamByName(jmeno).setNull();
        else q.ParamByName(jmeno).setValue(v);
    }
}

// Amounts and quantities as a Czech reader expects them: two decimals.
void formatyCastek(MemTable& t)
{
    // Formats set by NastavFormatyPoli take precedence; only currency fields still without one get
    // the two decimals.
    NastavFormatyPoli(t);
    for (int i = 0; i < t.fieldCount(); ++i) {
        MemFieldDef& f = t.fieldDef(i);
        if (f.type == MemFieldType::Currency && f.displayFormat.isEmpty()) f.displayFormat = P("#,##0.00");
    }
}

// A fixed layout, because the cost and margin columns do not come from the sales statement and
// have to exist before rows are appended. The text lengths 20 and 10 are those to which
// nactiProdej cuts its values.
const MemFieldSpec kPoleProdeje[] = {
    {"NazevDO", MemFieldType::String, 40},    {"CisloObj", MemFieldType::String, 20},
    {"Objednavka", MemFieldType::String, 10}, {"Doklad", MemFieldType::LargeInt, 0},
    {"Datum", MemFieldType::Date, 0},     {"Dp", MemFieldType::String, 2},
    {"KcNakup", MemFieldType::Currency, 0},   {"KcProdej", MemFieldType::Currency, 0},
    {"KcNakupD", MemFieldType::Currency, 0},  {"KcPrirZ", MemFieldType::Currency, 0},
    {"KcPrirC", MemFieldType::Currency, 0},   {"ProcPrirZ", MemFieldType::Currency, 0},
    {"ProcPrirC", MemFieldType::Currency, 0}, {"DokNakup", MemFieldType::String, 10},
    {"DokNakupD", MemFieldType::String, 10},
};

// The sales rows, each with the receipts of its order number as its cost.
bool nactiProdej(db::Transaction& tr, const DotazVyhodnoceni& d, bool zProdejni, MemTable& cil)
{
    // The layout is rebuilt while the table is closed, and the formats are set before it is opened
    // again.
    cil.Close();
    cil.clearFields();
    cil.addFields(kPoleProdeje);
    formatyCastek(cil);
    cil.Open();
    db::Query q(tr, d.sql());
    navaz(q, d);
    // Prepared once and run again for each sales row with that row's order number.
    db::Query n(tr, DotazNakupuProdeje());
    auto text = [](const db::Query& x, const char* f) { return x.FieldByName(P(f)).AsString().trimmed(); };
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        n.ParamByName(QStringLiteral("CisloObj")).setString(text(q, "CISLOOBJ"));
        n.ExecQuery();
        const Currency prodej = q.FieldByName(QStringLiteral("KCPRODEJ")).AsCurrency();
        const Currency nakup = n.Eof() ? Currency() : n.FieldByName(QStringLiteral("KCNAKUP")).AsCurrency();
        const Currency nakupD = n.Eof() ? Currency() : n.FieldByName(QStringLiteral("KCNAKUPD")).AsCurrency();
        // The margins are computed here from the amounts of both queries, since neither statement
        // alone knows them.
        const PrirazkaProdeje p = SpoctiPrirazku(prodej, nakup, nakupD, zProdejni);
        cil.Append();
        cil.FieldByName(QStringLiteral("NazevDO")).setAsString(text(q, "NAZEVDO"));
        cil.FieldByName(QStringLiteral("CisloObj")).setAsString(text(q, "CISLOOBJ").left(20));
        cil.FieldByName(QStringLiteral("Objednavka")).setAsString(text(q, "OBJEDNAVKA").left(10));
        // A missing date leaves the field empty instead of storing a date value.
        if (!q.FieldByName(QStringLiteral("DATUM")).isNull())
            cil.FieldByName(QStringLiteral("Datum")).setValue(q.FieldByName(QStringLiteral("DATUM")).AsDate());
        cil.FieldByName(QStringLiteral("KcProdej")).setAsCurrency(prodej);
        cil.FieldByName(QStringLiteral("KcNakup")).setAsCurrency(nakup);
        cil.FieldByName(QStringLiteral("KcNakupD")).setAsCurrency(nakupD);
        cil.FieldByName(QStringLiteral("KcPrirZ")).setAsCurrency(p.prirZ);
        cil.FieldByName(QStringLiteral("KcPrirC")).setAsCurrency(p.prirC);
        cil.FieldByName(QStringLiteral("ProcPrirZ")).setAsCurrency(p.procZ);
        cil.FieldByName(QStringLiteral("ProcPrirC")).setAsCurrency(p.procC);
        if (!n.Eof()) {
            cil.FieldByName(QStringLiteral("DokNakup")).setAsString(text(n, "DOKNAKUP"));
            cil.FieldByName(QStringLiteral("DokNakupD")).setAsString(text(n, "DOKNAKUPD"));
        }
        cil.Post();
        // Closed at the end of each pass, so that the next row can set a new order number and run
        // the query again.
        n.Close();
    }
    return cil.RecordCount() > 0;
}

} // namespace

// Chooses the builder and returns the finished statement with its parameters. After a wrong number
// it returns an empty query and writes the message to `chyba`; a caller passing null there gets
// only the empty query.
DotazVyhodnoceni DotazVyhodnoceni_(Vyhodnoceni v, const ZadaniVyhodnoceni& z, QString* chyba)
{
    Stavba s;
    switch (v) {
    case Vyhodnoceni::Nevyrizene: nevyrizene(s, z); break;
    case Vyhodnoceni::CoObjednat: coObjednat(s, z); break;
    case Vyhodnoceni::PodleOZ: podleOZ(s, z); break;
    case Vyhodnoceni::Prodej: prodej(s, z); break;
    }
    if (!s.chyba.isEmpty()) {
        if (chyba) *chyba = s.chyba;
        return {};
    }
    return s.q;
}

// The cost of one order number, split by Druh: kind '9' goes to the columns ending in D,
// everything else to the first pair. Receipts of 100 and of 20 with kind '9' give KcNakup 100 and
// KcNakupD 20. For the document numbers the highest of each group is returned, 0 standing for
// none.
QString DotazNakupuProdeje()
{
    return P("select max(case when B.Druh = '9' then 0 else B.Doklad end) as DokNakup,\n"
             "max(case when B.Druh = '9' then B.Doklad else 0 end) as DokNakupD,\n"
             "sum(case when B.Druh = '9' then 0 else cast(B.Mnoz * B.Cena as numeric(15,2)) end) as KcNakup,\n"
             "sum(case when B.Druh = '9' then cast(B.Mnoz * B.Cena as numeric(15,2)) else 0 end) as KcNakupD\n"
             "from S022 B join S021 A on A.Doklad = B.Doklad\n"
             "where A.CisloObj = :CisloObj\n"
             "and (B.TypDp = 'NA') and (B.BS = 'N')");
}

// The report must match the rows the builders make for the same `volba` and `trideni`, so a new
// variant there needs a choice here as well.
QString SestavaVyhodnoceni(Vyhodnoceni v, const ZadaniVyhodnoceni& z)
{
    switch (v) {
    case Vyhodnoceni::Nevyrizene:
        // Rows per order take precedence over the sorting: `volba` 3 with `trideni` 2 still gives
        // TPROBJ41G.
        return z.volba == 3 ? P("TPROBJ41G") : z.trideni == 2 ? P("TPROBJ41P") : P("TPROBJ41");
    // The variant is held within 0 to 2 before 1 is added, so 1 gives TPROBJ32 and a stray 5 gives
    // TPROBJ33; the sales report below does the same within 0 to 1.
    case Vyhodnoceni::CoObjednat: return P("TPROBJ3") + QString::number(qBound(0, z.volba, 2) + 1);
    case Vyhodnoceni::PodleOZ: return P("TPROBJ51");
    case Vyhodnoceni::Prodej: return P("TPROBJ6") + QString::number(qBound(0, z.volba, 1) + 1);
    }
    return {};
}

// The list is positional: seven entries in a fixed order, with an empty text for whatever the user
// left out.
QStringList ParametryVyhodnoceni(const ZadaniVyhodnoceni& z)
{
    return {den(z.datum1), den(z.datum2), z.nazevDO.trimmed(), z.kodOZ1.trimmed(), z.kodOZ2.trimmed(),
            den(z.termin1), den(z.termin2)};
}

// The first margin counts only the basic cost, the second also the additional one. A sale of 150
// with costs 100 and 20 gives prirZ 50 and prirC 30; the percentages are computed from 100 and
// from 120. `zProdejni` is passed on to ProcentoZisku for both.
PrirazkaProdeje SpoctiPrirazku(Currency prodej, Currency nakup, Currency nakupD, bool zProdejni)
{
    PrirazkaProdeje p;
    p.prirZ = prodej - nakup;
    p.prirC = p.prirZ - nakupD;
    p.procZ = doklad::ProcentoZisku(prodej, nakup, zProdejni);
    p.procC = doklad::ProcentoZisku(prodej, nakup + nakupD, zProdejni);
    return p;
}

// Loads the evaluation into `cil` and returns whether it has any rows. A wrongly typed number
// throws std::invalid_argument with the message in UTF-8, before `cil` is touched.
bool NactiVyhodnoceni(db::Transaction& tr, Vyhodnoceni v, const ZadaniVyhodnoceni& z, MemTable& cil)
{
    QString chyba;
    const DotazVyhodnoceni d = DotazVyhodnoceni_(v, z, &chyba);
    if (!chyba.isEmpty()) throw std::invalid_argument(chyba.toStdString());
    if (v == Vyhodnoceni::Prodej) return nactiProdej(tr, d, z.marzeZProdejni, cil);
    db::Query q(tr, d.sql());
    navaz(q, d);
    // Run before `cil` is closed, so a statement the database refuses leaves the earlier rows in
    // place.
    q.ExecQuery();
    cil.Close();
    NaplnZDotazu(cil, q);
    // Comes after the filling, because the formats are set on the fields the table has by then.
    formatyCastek(cil);
    return cil.RecordCount() > 0;
}

} // namespace stock::objednavky

// The labels and the shortage list of the orders received.
#include "stock/objednavky/stitkyobjednavek.h"
#include <QSet>
#include <algorithm>
#include "books/sluzbaknihy.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include "shared/text/texts.h"

namespace stock::objednavky {

namespace {

// Prepares the printed and mailed output about received orders: address labels in a memory table,
// dispatch slips as raw EPL or ZPL printer data, and the list of short items with the mail that
// goes with it. For the slips, RadkyPruvodky supplies the rows and DataPruvodek checks the total
// before turning them into bytes. For the shortages, NactiNedostatky fills the table and collects
// item groups, which AdresyNedostatku then turns into recipients. The reading functions use the
// caller's transaction; only the work built by UkonStitku writes to the database.
QString stP(const char* s) { return QString::fromUtf8(s); }

// Null, empty and blank values all come back as an empty string, so callers need a single
// isEmpty() test.
QString stText(const db::Query& q, const char* f)
{
    const auto x = q.FieldByName(stP(f));
    return x.isNull() ? QString() : x.AsString().trimmed();
}

// `delka` must not exceed the length the field is given in kPoleStitku; the text is cut here,
// before it reaches the table.
void stNastav(MemTable& t, const char* pole, const QString& v, int delka)
{
    t.FieldByName(stP(pole)).setAsString(v.left(delka));
}

// The fixed part of a label. Names and lengths must agree with what stHlava writes; the item
// columns are added behind them by stDefinuj.
const MemFieldSpec kPoleStitku[] = {
    {"CisObj", MemFieldType::LargeInt, 0}, {"CisAdr", MemFieldType::Integer, 0}, {"Termin", MemFieldType::String, 5},
    {"Nazev1", MemFieldType::String, 50},  {"Nazev2", MemFieldType::String, 50}, {"Ulice", MemFieldType::String, 40},
    {"Misto", MemFieldType::String, 40},   {"PSC", MemFieldType::String, 10},    {"Telefon", MemFieldType::String, 20},
    {"Telefon1", MemFieldType::String, 20},
};
// Governs both the columns stDefinuj creates and the rows NaplnAdresniStitky fills, so the two
// cannot drift apart.
constexpr int kPolozekStitku = 9;

// Gives the caller's table the label layout whatever fields it had before: the ten fixed fields,
// then P1Cis, P1Poc up to P9Cis, P9Poc. The fields are changed while the table is closed.
void stDefinuj(MemTable& t)
{
    t.Close();
    t.clearFields();
    t.addFields(kPoleStitku);
    for (int n = 1; n <= kPolozekStitku; ++n) {
        t.addField(QStringLiteral("P%1Cis").arg(n), MemFieldType::String, 15);
        t.addField(QStringLiteral("P%1Poc").arg(n), MemFieldType::String, 10);
    }
    t.Open();
}

// The head of the label from the order's first line row.
void stHlava(MemTable& t, const db::Query& q)
{
    t.FieldByName(stP("CisObj")).setValue(QVariant(qlonglong(q.FieldByName(stP("EVIDCIS")).AsInt64())));
    if (!q.FieldByName(stP("CISODB")).isNull()) t.FieldByName(stP("CisAdr")).setValue(q.FieldByName(stP("CISODB")).AsInteger());
    if (!q.FieldByName(stP("TERMIN")).isNull())
        stNastav(t, "Termin", q.FieldByName(stP("TERMIN")).AsDateTime().date().toString(QStringLiteral("dd/MM")), 5);
    // The first delivery name decides for the whole address. Once it is filled, all the address
    // fields come from the DOD columns, even the empty ones, so the two addresses are never mixed
    // on one label.
    const bool dodaci = !stText(q, "DODNAZEV1").isEmpty();
    stNastav(t, "Nazev1", stText(q, dodaci ? "DODNAZEV1" : "NAZEV1"), 50);
    stNastav(t, "Nazev2", stText(q, dodaci ? "DODNAZEV2" : "NAZEV2"), 50);
    stNastav(t, "Ulice", stText(q, dodaci ? "DODULICE" : "ULICE"), 40);
    stNastav(t, "Misto", stText(q, dodaci ? "DODMISTO" : "MISTO"), 40);
    stNastav(t, "PSC", PscStitku(stText(q, dodaci ? "DODPSC" : "PSC")), 10);
    stNastav(t, "Telefon", stText(q, "TELEFON"), 20);
    stNastav(t, "Telefon1", stText(q, "TELEFON1"), 20);
}

// A quantity as "%10.2n" prints it, without its leading blanks.
QString stMnoz(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c).trimmed(); }

// A quote inside the data would end the EPL string early: 5" becomes 5\". Used for values that
// stEpl then wraps in quotes.
QString stUvoz(QString s) { return s.replace(QLatin1Char('"'), QLatin1String("\\\"")); }

// Adds the quotes but escapes nothing, so free text has to pass through stUvoz first.
QString stEpl(const char* prikaz, const QString& data) { return stP(prikaz) + QLatin1Char('"') + data + QLatin1Char('"'); }

// A ZPL field in hex escapes: "^", "~" and the escape character "_" itself
// become their codes, so no data starts a command or ends the field.
QString stZpl(const char* pred, const QString& data)
{
    QString r;
    for (QChar c : data) {
        if (c == QLatin1Char('^')) r += QLatin1String("_5E");
        else if (c == QLatin1Char('~')) r += QLatin1String("_7E");
        else if (c == QLatin1Char('_')) r += QLatin1String("_5F");
        else r += c;
    }
    // ^FH has to stand before ^FD, as it switches on the reading of the hex codes for the field
    // that follows.
    return stP(pred) + QStringLiteral("^FH^FD") + r + QStringLiteral("^FS");
}

QString stCisloObj(const QString& objednavka)
{
    // The loop after this stops at one character, so "000123" gives "123" and "000" still gives
    // "0".
    QString s = objednavka.trimmed();
    while (s.size() > 1 && s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
    return s;
}

// Keeps the first occurrence and the order of the list; a repeated order would otherwise get a
// second history row or be listed twice among the shortages.
QList<int64_t> stJednou(const QList<int64_t>& cisla)
{
    QList<int64_t> r;
    for (int64_t c : cisla)
        if (!r.contains(c)) r << c;
    return r;
}

} // namespace

// Only a code of exactly five characters without its spaces is regrouped: "11000" and "1 1000"
// both give "110 00". Any other length, such as a foreign code, is returned trimmed with its inner
// spaces kept.
QString PscStitku(const QString& psc)
{
    QString s = psc;
    s.remove(QLatin1Char(' '));
    if (s.size() != 5) return psc.trimmed();
    return s.left(3) + QLatin1Char(' ') + s.mid(3, 2);
}

// Makes one record for each entry of `cisla`, so a number listed twice yields two labels. The
// query returns one row per order line; the head is taken from the first row and the items are
// spread over numbered columns.
void NaplnAdresniStitky(db::Transaction& tr, const QList<int64_t>& cisla, MemTable& cil)
{
    stDefinuj(cil);
    // The partner is found by name, and several partners may share one. The subquery picks the
    // lowest number, so the join cannot multiply the order's lines and fill the item columns with
    // repeats.
    db::Query q(tr, stP("select A.*, B.Cislo, B.MnozObj, C.Cislo as CisOdb, C.Telefon1\n"
                      "  from S042 B left join S041 A on A.EvidCis = B.EvidCis\n"
                      "              left join H031 C on C.Cislo = (select first 1 X.Cislo from H031 X"
                      " where X.Nazev = A.NazevDO order by X.Cislo)\n"
                      " where B.EvidCis = :EvidCis\n"
                      " order by B.Radek"));
    for (int64_t c : cisla) {
        q.ParamByName(stP("EvidCis")).setInt64(c);
        q.ExecQuery();
        cil.Append();
        // Set before the rows are read: an order without lines never reaches stHlava but still
        // gets a record with its number.
        cil.FieldByName(stP("CisObj")).setValue(QVariant(qlonglong(c)));
        for (int n = 1; !q.Eof(); q.Next(), ++n) {
            if (n == 1) stHlava(cil, q);
            // Lines from the tenth on are left off the label; the loop still advances through them
            // to the end of the result.
            if (n > kPolozekStitku) continue;
            cil.FieldByName(QStringLiteral("P%1Cis").arg(n)).setAsString(stText(q, "CISLO").left(15));
            cil.FieldByName(QStringLiteral("P%1Poc").arg(n))
                .setAsString(format::formatCurrency(QStringLiteral("0.##"), q.FieldByName(stP("MNOZOBJ")).AsCurrency()).left(10));
        }
        cil.Post();
        q.Close();
    }
}

// Describes the work of recording a label print. Each order gets a history row; its confirmation
// date and TiskExp are changed only when `priznak` is set.
TUkonKnihy UkonStitku(const QList<int64_t>& cisla, bool priznak, int cu)
{
    TUkonKnihy u;
    u.rutina = stP("TFormS31.TiskAdrStitku1");
    u.zprava = stP("Zápis příznaku tisk štítků se nepovedl !");
    // The lambda is called on the spot, so capturing by reference is fine here, unlike in `prace`,
    // which runs later and copies its values.
    u.klice = [&] {
        QStringList k;
        for (int64_t c : cisla) k << QString::number(c);
        return k.join(QLatin1Char(','));
    }();
    const QList<int64_t> orders = stJednou(cisla);
    u.prace = [orders, priznak, cu](TTransakceKnihy& t) {
        db::Query z(t.rok, stP("update S041 set\n  DatPotvrz = current_date,\n  TiskExp = 'A'\n where EvidCis = :EvidCis"));
        db::Query h(t.rok, stP("insert into S072 (EvidCis,Text,CU)\n  values (:EvidCis,:Text,:CU)"));
        for (int64_t c : orders) {
            if (priznak) {
                z.ParamByName(stP("EvidCis")).setInt64(c);
                z.ExecQuery();
                z.Close();
            }
            h.ParamByName(stP("EvidCis")).setInt64(c);
            h.ParamByName(stP("Text")).setString(stP("Tisk adresních štítků"));
            h.ParamByName(stP("CU")).setInteger(cu);
            h.ExecQuery();
            h.Close();
        }
    };
    return u;
}

QList<RadekPruvodky> RadkyPruvodky(db::Transaction& tr, int64_t evidCis)
{
    db::Query q(tr, stP("select Cislo, Popis, Poznamka2, MnozObj, MnozDod from S042 where EvidCis = :EvidCis order by Radek"));
    q.ParamByName(stP("EvidCis")).setInt64(evidCis);
    QList<RadekPruvodky> r;
    // The open quantity is what goes: a line delivered in full starts with no label.
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        // A null quantity counts as zero in the subtraction.
        const auto mnoz = [&](const char* p) { return q.FieldByName(stP(p)).isNull() ? Currency() : q.FieldByName(stP(p)).AsCurrency(); };
        // Ordered 10 and delivered 4 leaves 6 and one label; ordered 10 and delivered 12 is raised
        // from -2 to 0 and gets none. `pocet` counts labels, not pieces.
        const Currency zbyva = std::max(mnoz("MNOZOBJ") - mnoz("MNOZDOD"), Currency());
        r.append({stText(q, "CISLO"), stText(q, "POPIS"), stText(q, "POZNAMKA2"), zbyva, zbyva > Currency() ? 1 : 0});
    }
    return r;
}

// Gives one slip as a list of commands without line ends, which DataPruvodek adds. The empty first
// entry thus becomes a bare line end that separates N, which clears the image buffer, from
// anything sent before. The closing P command carries the number of copies.
QStringList PruvodkaEPL(const QString& objednavka, const QString& cisloObj, const RadekPruvodky& r)
{
    // Quotes are escaped after the conversion, so a quote that the conversion might produce is
    // covered too.
    const auto prosty = [](const QString& s) { return stUvoz(OdstranDiakritiku(s)); };
    return {QString(),
            stP("N"),
            stEpl("A64,20,0,3,2,2,N,", stP("EXPEDICNI PRUVODKA")),
            stEpl("A600,20,0,3,1,2,N,", stCisloObj(objednavka)),
            stEpl("A64,100,0,3,1,2,N,", stP("Cislo pol:")),
            stEpl("A240,100,0,2,2,2,N,", prosty(r.cislo)),
            stEpl("A64,160,0,3,1,2,N,", stP("Polozka:")),
            stEpl("A240,160,0,4,1,2,N,", prosty(r.popis)),
            stEpl("A64,220,0,3,1,2,N,", stP("Pozadavek:")),
            stEpl("A240,220,0,2,2,2,N,", stMnoz(r.mnoz)),
            stEpl("A480,220,0,3,1,2,N,", stP("Pocet ks:")),
            stEpl("A64,280,0,3,1,2,N,", stP("Znak:")),
            stEpl("A240,280,0,2,2,2,N,", prosty(r.znak)),
            stEpl("A64,340,0,3,1,2,N,", stP("Objednávka:")),
            stEpl("A240,340,0,2,2,2,N,", stUvoz(cisloObj.trimmed())),
            stP("P1,") + QString::number(r.pocet)};
}

// The ZPL counterpart of PruvodkaEPL: one format between ^XA and ^XZ, with the copies in ^PQ.
// Captions are constants and carry their own ^FD and ^FS, while values from the order go through
// stZpl. Accented letters stay as they are here, so the encoding in DataPruvodek matters.
QStringList PruvodkaZPL(const QString& objednavka, const QString& cisloObj, const RadekPruvodky& r)
{
    return {stP("^XA"),
            stP("^CI31"),
            stP("^FO64,40^A0N,40^FDEXPEDIČNÍ PRUVODKA^FS"),
            stZpl("^FO600,40^A0N,40", stCisloObj(objednavka)),
            stP("^FO64,120^A0N,30^FDČíslo položky:^FS"),
            stZpl("^FO240,120^A0N,35", r.cislo),
            stP("^FO64,180^A0N,30^FDPoložka:^FS"),
            stZpl("^FO240,180^A0N,35", r.popis),
            stP("^FO64,240^A0N,30^FDPožadavek:^FS"),
            stZpl("^FO240,240^A0N,40", stMnoz(r.mnoz)),
            stP("^FO480,240^A0N,30^FDPočet ks:^FS"),
            stP("^FO64,300^A0N,30^FDZnak:^FS"),
            stZpl("^FO240,300^A0N,35", r.znak),
            stP("^FO64,360^A0N,30^FDObjednávka:^FS"),
            stZpl("^FO240,360^A0N,40", cisloObj.trimmed()),
            stP("^PQ") + QString::number(r.pocet),
            stP("^XZ")};
}

// Either the whole batch is produced or nothing. An empty result has two meanings: with `chyba`
// filled the limit was exceeded, with `chyba` empty there was no label to print.
QByteArray DataPruvodek(const QString& objednavka, const QString& cisloObj, const QList<RadekPruvodky>& radky, bool zpl,
                        QString& chyba)
{
    chyba.clear();
    int celkem = 0;
    for (const RadekPruvodky& r : radky) {
        // A single count above the limit is not added, which keeps a huge number from overflowing
        // the sum. The total then stands just over the limit and cannot fall back, since later
        // rows only add or set it again. Counts of 2, 0 and -1 add up to 2.
        if (r.pocet > MaxPruvodek) celkem = MaxPruvodek + 1;
        else if (r.pocet > 0) celkem += r.pocet;
    }
    if (celkem > MaxPruvodek) {
        chyba = stP("Najednou lze vytisknout nejvýše ") + QString::number(MaxPruvodek) +
                stP(" expedičních průvodek, nic nebylo vytištěno.");
        return {};
    }
    QStringList radkyDat;
    for (const RadekPruvodky& r : radky) {
        if (r.pocet <= 0) continue;
        radkyDat << (zpl ? PruvodkaZPL(objednavka, cisloObj, r) : PruvodkaEPL(objednavka, cisloObj, r));
    }
    QByteArray data;
    // Each command is encoded as CP1250 and ended with CR LF, the last one included.
    for (const QString& s : radkyDat) data += codepage::encode(s, QByteArrayLiteral("CP1250")) + "\r\n";
    return data;
}

// Replaces the contents of `datP1` but only adds to `skupiny`, so a caller wanting just this run's
// groups must pass an empty list.
void NactiNedostatky(db::Transaction& tr, const QList<int64_t>& cisla, MemTable& datP1, QStringList& skupiny)
{
    db::Query q(tr, stP("select B.EvidCis, B.Radek, B.Sklad, B.Cislo, B.Nazev, B.Popis, B.MJ, B.MnozObj, B.MnozDod,"
                      " (B.MnozObj - B.MnozDod) as MnozPoz,\n"
                      "       D.ZustSkut, D.MnozRez as CelkObj, C.Stat3\n"
                      "  from S042 B left join S041 A on A.EvidCis = B.EvidCis\n"
                      "              left join S010 C on C.Cislo = B.Cislo\n"
                      "              left join S011 D on D.Cislo = B.Cislo and D.Sklad = B.Sklad\n"
                      " where B.EvidCis = :EvidCis\n"
                      " order by B.Radek"));
    datP1.EmptyTable();
    for (int i = 0; i < datP1.fieldCount(); ++i) {
        MemFieldDef& f = datP1.fieldDef(i);
        // A format set by the caller is kept; only currency fields without one get the default.
        if (f.type == MemFieldType::Currency && f.displayFormat.isEmpty()) f.displayFormat = stP("#,##0.00");
    }
    for (int64_t c : stJednou(cisla)) {
        q.ParamByName(stP("EvidCis")).setInt64(c);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            // The stock row is joined by item and warehouse and may not exist, in which case
            // nothing is on hand.
            const Currency zust = q.FieldByName(stP("ZUSTSKUT")).isNull() ? Currency() : q.FieldByName(stP("ZUSTSKUT")).AsCurrency();
            // Compares the stock in the line's warehouse with the quantity still to deliver.
            // Ordered 10 and delivered 4 leaves 6: a stock of 5 lists the line, a stock of 6 does
            // not.
            if (!(zust < q.FieldByName(stP("MNOZPOZ")).AsCurrency())) continue;
            datP1.Append();
            KopirujZDotazu(datP1, q);
            // A row that cannot be posted is dropped and the run goes on; its group is still
            // collected below.
            if (!datP1.Post()) datP1.Cancel();
            // Upper case makes spellings that differ only in case one group, and AdresyNedostatku
            // searches for the code in this form.
            const QString skupina = stText(q, "STAT3").toUpper();
            if (!skupina.isEmpty() && !skupiny.contains(skupina)) skupiny << skupina;
        }
        q.Close();
    }
}

// A group's Nazev serves as a prefix: every user whose name starts with it is a recipient. No
// groups, or none with an address, gives an empty string.
QString AdresyNedostatku(db::Transaction& tr, const QStringList& skupiny)
{
    // A group's empty prefix would start every user's name: it names nobody.
    db::Query q(tr, stP("select C.Nazev, U.Uzivatel, U.Email\n"
                      "  from SC09 C left join H011 U on U.Uzivatel starting C.Nazev\n"
                      " where C.Druh = '3'\n"
                      "   and C.Kod = :Kod\n"
                      "   and trim(coalesce(C.Nazev, '')) <> ''\n"
                      " order by U.Uzivatel"));
    QStringList adresy;
    for (const QString& s : skupiny) {
        q.ParamByName(stP("Kod")).setString(s);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString a = stText(q, "EMAIL");
            // The left join returns a row with a null address when no user matches, hence the
            // empty test. Addresses differing only in case are taken once, in the spelling met
            // first.
            if (!a.isEmpty() && !adresy.contains(a, Qt::CaseInsensitive)) adresy << a;
        }
        q.Close();
    }
    return adresy.join(QStringLiteral("; "));
}

// `podpis` holds the signature line by line; each line gets its own break after the fixed
// sentence. An empty list leaves just that sentence.
QString TeloMailuNedostatku(const QStringList& podpis)
{
    QString p;
    for (const QString& r : podpis) p += r + stP("<BR>");
    return stP("<HTML>\r<HEAD>\r</HEAD>\r<BODY>\r") + stP("V priloze naleznete seznam nedostatkového pozadovaneho materiálu.") +
           stP("<BR><BR>") + stP("\r") + stP("\r") + p + stP("</BODY>") + stP("</HTML>");
}

} // namespace stock::objednavky

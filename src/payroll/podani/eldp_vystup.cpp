// The RELDP file: every sheet of a document in the ELDP 2009 layout, every
// attribute written (the schema requires them all), empty where the sheet
// has no value; a sheet whose number the schema would refuse is named.
#include <QRegularExpression>
#include <utility>
#include <vector>
#include "payroll/podani/eldp.h"
#include "payroll/podani/zapisovac.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace eldp {

namespace {

using Atributy = std::vector<std::pair<const char*, QString>>;

// A missing column and a null value both give an empty string, so the attribute is still written
// and no caller has to ask whether the table has the column. Other values are trimmed, which the
// length checks in cislice rely on.
QString hodnota(const MemTable& t, const QString& pole)
{
    if (!t.hasField(pole)) return {};
    const MemField f = t.FieldByName(pole);
    return f.isNull() ? QString() : f.AsString().trimmed();
}
QString hodnota(const MemTable& t, const char* pole) { return hodnota(t, QLatin1String(pole)); }

// Dates go out in the ISO order of year, month and day, 2024-03-05 for the fifth of March; a
// missing column or a null date becomes an empty attribute.
QString datumXml(const MemTable& t, const QString& pole)
{
    if (!t.hasField(pole)) return {};
    const MemField f = t.FieldByName(pole);
    return f.isNull() ? QString() : f.AsDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// A whole number as the schema's integers take it; an empty count is 0.
QString cele(const MemTable& t, const QString& pole)
{
    // Unlike hodnota, a missing or null value must not come out empty here, because the attributes
    // din, inc and sinc are written as numbers.
    if (!t.hasField(pole) || t.FieldByName(pole).isNull()) return QStringLiteral("0");
    return t.FieldByName(pole).AsCurrency().rounded(rounding::Crowns).toString(0);
}
// Used for the deducted and excluded day counts (dex, dar, sdex, sdar), where a zero is left
// blank. The comparison is with the text "0", so it belongs behind cele, which yields exactly that
// for a missing value.
QString bezNuly(const QString& v) { return v == QLatin1String("0") ? QString() : v; }

// Each pair brings its own leading space, so the result can follow a tag name directly. Values are
// escaped by podani::Unik; the names are written as they stand and must be valid XML names.
QString atributy(const Atributy& a)
{
    QString r;
    for (const auto& [n, v] : a) r += QLatin1Char(' ') + QLatin1String(n) + QStringLiteral("=\"") + podani::Unik(v) + QLatin1Char('"');
    return r;
}
// The caller decides through `konec` what becomes of the tag: ">" opens an element that needs its
// own end tag later, " />" closes it at once, and an empty text leaves the tag unfinished for
// pokracovani.
QString prvek(int odsazeni, const char* nazev, const Atributy& a, const char* konec)
{
    return QString(odsazeni, QLatin1Char(' ')) + QLatin1Char('<') + QLatin1String(nazev) + atributy(a) + QLatin1String(konec);
}
// A continuation of the tag above on a line of its own.
QString pokracovani(const Atributy& a, const char* konec) { return QString(5, QLatin1Char(' ')) + atributy(a) + QLatin1String(konec); }

// Both limits are inclusive, and an empty string fails because the pattern asks for at least one
// digit. Plain 0-9 is spelled out so that digits of other scripts do not pass.
bool cislice(const QString& s, int od, int po)
{
    static const QRegularExpression jen(QStringLiteral("^[0-9]+$"));
    return s.size() >= od && s.size() <= po && jen.match(s).hasMatch();
}

// Collects all faults of the current row, not just the first. The birth number must be stored
// without its slash: "800101/1234" has 11 characters and is named, "8001011234" passes.
QStringList chybyListu(const MemTable& t)
{
    QStringList c;
    if (!cislice(hodnota(t, "BNO"), 9, 10)) c << QStringLiteral("rodné číslo ") + hodnota(t, "BNO");
    if (!cislice(hodnota(t, "DEP"), 1, 3)) c << QStringLiteral("kód OSSZ");
    if (!cislice(hodnota(t, "TYP"), 1, 2)) c << QStringLiteral("typ ELDP");
    if (!cislice(hodnota(t, "VARSYM"), 1, 10)) c << QStringLiteral("variabilní symbol zaměstnavatele");
    if (!cislice(hodnota(t, "YER"), 4, 4)) c << QStringLiteral("rok");
    return c;
}

// The row letter is the suffix of the column names: for 'a' the code is read from CODA, the start
// from FROA and the months from M1A to M13A. A row with an empty or zero number is left out of the
// file completely.
void radekPojisteni(QStringList& r, const MemTable& t, QChar k)
{
    const auto p = [&](const char* c) { return QLatin1String(c) + k.toUpper(); };
    const QString cislo = hodnota(t, p("ROW"));
    if (cislo.isEmpty() || cislo == QLatin1String("0")) return;
    r << prvek(6, "t1",
               {{"row", cislo}, {"cod", hodnota(t, p("COD"))}, {"sre", hodnota(t, p("MR"))}, {"fro", datumXml(t, p("FRO"))},
                {"to", datumXml(t, p("TO"))}, {"din", cele(t, p("DIN"))}},
               "");
    // The names are kept as bare pointers in Atributy, so they come from a static table; a pointer
    // into a text built inside the loop would be dead by the time the attributes are written.
    Atributy mesice;
    static const char* const kM[] = {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10", "m11", "m12", "m13"};
    for (int m = 1; m <= 13; ++m) mesice.push_back({kM[m - 1], hodnota(t, QStringLiteral("M%1").arg(m) + k.toUpper())});
    r << pokracovani(mesice, "");
    // This piece closes the t1 tag begun two pieces earlier. The three pieces form one element
    // over three lines, so nothing may be appended to `r` between them.
    r << pokracovani({{"inc", cele(t, p("INC"))}, {"dex", bezNuly(cele(t, p("DEX")))}, {"dar", bezNuly(cele(t, p("DAR")))}}, " />");
}

// Writes the row the table stands on and does not move it. The start and end tags of eldp09,
// client and items are balanced by hand here, so an element added in between has to keep that
// nesting.
void list(QStringList& r, const MemTable& t, int n, const QString& urad)
{
    r << prvek(2, "eldp09",
               {{"sqnr", QString::number(n)}, {"yer", hodnota(t, "YER")}, {"typ", hodnota(t, "TYP")}, {"dre", datumXml(t, "DRE")},
                {"tco", QString()}, {"dep", hodnota(t, "DEP")}, {"nam", urad}},
               " >");
    r << prvek(4, "client", {{"bno", hodnota(t, "BNO")}}, ">");
    r << prvek(6, "name", {{"sur", hodnota(t, "SUR")}, {"fir", hodnota(t, "FIR")}, {"tit", hodnota(t, "TIT")}}, " />");
    r << prvek(6, "adr",
               {{"cit", hodnota(t, "CIT")}, {"str", hodnota(t, "STR")}, {"num", hodnota(t, "NUM")}, {"pos", hodnota(t, "POS")},
                {"pnu", hodnota(t, "PNU")}, {"cnt", hodnota(t, "CNT")}},
               " />");
    r << prvek(6, "birth", {{"dat", datumXml(t, "DAT")}, {"nam", hodnota(t, "NAM")}, {"cit", hodnota(t, "CIT1")}}, " />");
    r << QStringLiteral("    </client>");
    // A sheet without a row count is filed as having one row. The totals are taken from the sheet
    // as stored and are not summed again from the rows a, b and c below.
    r << prvek(4, "items",
               {{"coun", hodnota(t, "COUN").isEmpty() ? QStringLiteral("1") : hodnota(t, "COUN")},
                {"sdex", bezNuly(cele(t, QStringLiteral("SDEX")))}, {"sinc", cele(t, QStringLiteral("SINC"))},
                {"sdar", bezNuly(cele(t, QStringLiteral("SDAR")))}},
               ">");
    for (QChar k : {QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c')}) radekPojisteni(r, t, k);
    r << QStringLiteral("    </items>");
    r << prvek(4, "comp",
               {{"nam", hodnota(t, "NAM1")}, {"id", hodnota(t, "ID")}, {"vs", hodnota(t, "VARSYM")}, {"cre", datumXml(t, "CRE")},
                {"fro", datumXml(t, "FRO1")}},
               " />");
    r << QStringLiteral("  </eldp09>");
}

} // namespace

// A sheet with faults is named in `chyby` and still written, so the bytes alone do not tell
// whether the file is acceptable; the caller has to look at `chyby` too.
Soubor VystupRadku(const MemTable& radky, const QString& nazevUradu)
{
    Soubor s;
    QStringList r;
    r << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    r << QStringLiteral("<RELDP version=\"2009.1\" xmlns=\"") + QLatin1String(kJmennyProstor) + QStringLiteral("\">");
    // Walking the table moves its cursor, which a const table does not allow. The rows themselves
    // are only read, and the position the caller had is put back after the loop.
    MemTable& t = const_cast<MemTable&>(radky);
    const int puvodni = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) {
        const QStringList c = chybyListu(t);
        if (!c.isEmpty())
            s.chyby << hodnota(t, "CPRACOV") + QLatin1Char(' ') + hodnota(t, "SUR") + QLatin1Char(' ') + hodnota(t, "FIR") +
                           QStringLiteral(": ") + c.join(QStringLiteral(", "));
        // The raised count doubles as the sequence number, so sheets are numbered from 1 in table
        // order and the last number equals `pocet`.
        list(r, t, ++s.pocet, nazevUradu);
    }
    if (puvodni > 0) t.setRecNo(puvodni);
    r << QStringLiteral("</RELDP>");
    if (s.pocet == 0) s.chyby << QStringLiteral("Doklad nemá žádné řádky ELDP !");
    // The lines are joined with CR LF, the last one ended as well, and encoded as UTF-8 to agree
    // with the XML declaration in the first line. A document without sheets still gives the empty
    // RELDP frame beside its message.
    s.bajty = (r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    return s;
}

// A single employee takes precedence over the range. With `cpracov` 0, the limits 10 and 20 select
// those employees with both ends included, while 10 and 10 set no limit and the whole document is
// taken.
Soubor Vystup(db::Transaction& tr, qint64 doklad, int cpracov, int od, int po, const QString& nazevUradu)
{
    QString sql = QStringLiteral("select * from M024 where Doklad = :Doklad");
    const bool rozsah = cpracov <= 0 && po > od;
    if (cpracov > 0) sql += QStringLiteral(" and CPracov = :CPracov");
    if (rozsah) sql += QStringLiteral(" and CPracov >= :CPracov1 and CPracov <= :CPracov2");
    sql += QStringLiteral(" order by SUR, FIR, CPRACOV");
    db::Query q(tr, sql);
    // Each parameter is bound under the same condition that put it into the statement above; the
    // two sets of conditions have to change together.
    q.ParamByName(QStringLiteral("Doklad")).setInteger(doklad);
    if (cpracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(cpracov);
    if (rozsah) {
        q.ParamByName(QStringLiteral("CPracov1")).setInteger(od);
        q.ParamByName(QStringLiteral("CPracov2")).setInteger(po);
    }
    q.ExecQuery();
    MemTable t(QStringLiteral("M024"));
    NaplnZDotazu(t, q);
    return VystupRadku(t, nazevUradu);
}

} // namespace eldp

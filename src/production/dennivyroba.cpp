// The daily production report: a day's lines read and written.
#include "production/dennivyroba.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "production/kusovnik.h"
#include "shared/text/rounding.h"
#include <QMap>
#include <algorithm>
#include <tuple>

namespace dennivyroba {

namespace {

QString txtDV(const char* t) { return QString::fromUtf8(t); }

// The rows a day's entry owns: not those a stock document keyed by its own lines.
const char kVlastni[] = " (DATUM = :DATUM) and (DOKLAD is null)";

// Stores an empty text as null, so a column has one form of "nothing" instead of two.
void textNeboNull(db::Query& q, const char* p, const QString& s)
{
    if (s.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(s);
}

// Zero and negative numbers mean "no document" or "no order" and are stored as null.
void cisloNeboNull(db::Query& q, const char* p, int64_t n)
{
    if (n > 0) q.ParamByName(QLatin1String(p)).setInteger(n);
    else q.ParamByName(QLatin1String(p)).setNull();
}

} // namespace

// Reads the lines a day owns, in their stored order. The join to S010 is a left one, so a line
// whose item is no longer there still loads, with a volume of 0.
Den NactiDen(db::Transaction& tr, const QDate& datum)
{
    Den d;
    d.datum = datum;
    db::Query q(tr, QStringLiteral("select A.ID, A.SKLAD, A.CISLO, A.NAZEV, A.POPIS, A.MJ, A.MNOZ, A.MNOZPREV, A.PRUMCS, A.ZAKAZKA,"
                                   " A.DOKLADMAT, A.DOKLADVYR, A.ZPUSOBSM, A.EVCISLO, A.VYRPOSTUP, A.RADEK, B.OBJEM from V038 A"
                                   " left join S010 B on B.CISLO = A.CISLO where (A.DATUM = :DATUM) and (A.DOKLAD is null)"
                                   " order by A.RADEK, A.ID"));
    q.ParamByName(QStringLiteral("DATUM")).setDate(datum);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        RadekDne r;
        // A null amount counts as zero.
        auto kc = [&](int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); };
        r.id = q.field(0).AsInt64();
        r.sklad = q.field(1).AsInteger();
        r.cislo = q.field(2).AsString().trimmed();
        r.nazev = q.field(3).AsString().trimmed();
        r.popis = q.field(4).AsString().trimmed();
        r.mj = q.field(5).AsString().trimmed();
        r.mnoz = kc(6);
        r.mnozPrev = kc(7);
        r.prumCS = kc(8);
        r.zakazka = q.field(9).AsInt64();
        r.dokladMat = q.field(10).AsInt64();
        r.dokladVyr = q.field(11).AsInt64();
        r.zpusobSM = q.field(12).isNull() ? 0 : q.field(12).AsInteger();
        r.evCislo = q.field(13).AsString().trimmed();
        r.vyrPostup = q.field(14).AsString().trimmed();
        // Lines are numbered anew from 1 without gaps: stored numbers 2, 5 and 9 become 1, 2 and
        // 3.
        r.radek = int(d.radky.size()) + 1;
        r.objem1 = q.field(16).isNull() ? 0 : Objem1(q.field(16).AsCurrency());
        // The day takes the material document from its lines; where they differ, the last line
        // with a number above 0 decides.
        if (r.dokladMat > 0) d.dokladMat = r.dokladMat;
        d.radky.push_back(r);
    }
    return d;
}

// Looks up one item by its exact number, trimmed and in capitals, and returns a line prefilled
// from it; quantity, store and order keep their defaults for the caller to fill. An unknown number
// gives nullopt.
std::optional<RadekDne> Polozka(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select CISLO, NAZEV, POPIS, MJ, CENA, OBJEM from S010 where CISLO = :CISLO"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed().toUpper());
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    RadekDne r;
    r.cislo = q.field(0).AsString().trimmed();
    r.nazev = q.field(1).AsString().trimmed();
    r.popis = q.field(2).AsString().trimmed();
    r.mj = q.field(3).AsString().trimmed();
    r.prumCS = q.field(4).isNull() ? Currency() : q.field(4).AsCurrency();
    r.objem1 = q.field(5).isNull() ? 0 : Objem1(q.field(5).AsCurrency());
    return r;
}

// Builds the query and the value for its parameter :S. "*šroub" searches anywhere in the column,
// "šroub" only at its start; in POPIS the search is always anywhere, with or without the star.
HledaniPolozky DotazPolozky(const QString& sloupec, const QString& text)
{
    QString t = text.trimmed().toUpper();
    const bool uvnitr = t.startsWith(QLatin1Char('*')) || sloupec == u"POPIS";
    if (t.startsWith(QLatin1Char('*'))) t = t.mid(1).trimmed();
    // The column name becomes part of the SQL text, so only the two known names are let through
    // and everything else searches by CISLO. The text typed by the user travels as a parameter.
    const QString s = sloupec == u"NAZEV" || sloupec == u"POPIS" ? sloupec : QStringLiteral("CISLO");
    return {QStringLiteral("SELECT CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD,TYPD,DRUH,INFO9,CENA FROM S010 WHERE (UPPER(") + s
                + QStringLiteral(" COLLATE PXW_CSY)") + (uvnitr ? QStringLiteral(" CONTAINING ") : QStringLiteral(" STARTING "))
                + QStringLiteral(":S)"),
            t};
}

QStringList PostupyPolozky(db::Transaction& tr, const QString& cislo)
{
    db::Query q(tr, QStringLiteral("select distinct VYRPOSTUP from V023 where (POLVYS = :CISLO) and (VYRPOSTUP is not null)"
                                   " and (VYRPOSTUP <> '') order by VYRPOSTUP"));
    q.ParamByName(QStringLiteral("CISLO")).setString(cislo.trimmed());
    QStringList p;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const QString v = q.field(0).AsString().trimmed();
        // The database tells " P1" and "P1" apart, but after trimming they are the same, so
        // duplicates are dropped once more here. The order of the query stays.
        if (!v.isEmpty() && !p.contains(v)) p << v;
    }
    return p;
}

// 1.5 gives 1500 and 0.25 gives 250. A value with a digit beyond the third decimal gives 0, the
// same as an item without a volume.
int64_t Objem1(Currency objem)
{
    // the volume in thousandths as a whole number; a finer fraction does not sort
    return objem.raw() % (Currency::Scale / 1000) == 0 ? objem.raw() / (Currency::Scale / 1000) : 0;
}

// Only the order of the vector changes, the `radek` numbers do not. A later call with
// `podleObjemu` false therefore brings back the original order.
void SeradRadky(std::vector<RadekDne>& radky, bool podleObjemu)
{
    if (podleObjemu)
        std::stable_sort(radky.begin(), radky.end(), [](const RadekDne& a, const RadekDne& b) {
            // The volume is compared as a number within one name, so 500 comes before 1500; the
            // line number settles equal pairs.
            return std::tuple(a.nazev, a.objem1, a.radek) < std::tuple(b.nazev, b.objem1, b.radek);
        });
    else
        std::stable_sort(radky.begin(), radky.end(), [](const RadekDne& a, const RadekDne& b) { return a.radek < b.radek; });
}

// Turns typed text into a quantity: "1 250,5" is read as 1250.5 and an empty text as zero. `mnoz`
// is written only on success; with a message returned it keeps its former value.
QString KontrolaMnozstvi(const QString& text, Currency& mnoz)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) {
        mnoz = Currency();
        return {};
    }
    const std::optional<Currency> c = Currency::parse(t);
    if (!c) return txtDV("„%1“ není množství !").arg(text.trimmed());
    // Both bounds are exclusive: 999999999999 passes, 1000000000000 and its negative do not.
    if (*c >= Currency::fromInt(1000000000000LL) || *c <= Currency::fromInt(-1000000000000LL))
        return txtDV("Množství %1 je příliš velké !").arg(text.trimmed());
    mnoz = *c;
    return {};
}

namespace {

// The open lines of the orders, each at most what is still to be made of it.
void nactiRadkyObjednavek(db::Transaction& tr, const PlneniDne& p, Den& den)
{
    // Received orders have their heads in S041 and lines in S042, the other kind in S043 and S044.
    // The names come from these constants, so joining them into the SQL brings in no outside text.
    const QString hlavy = p.prijate ? QStringLiteral("S041") : QStringLiteral("S043");
    const QString radky = p.prijate ? QStringLiteral("S042") : QStringLiteral("S044");
    db::Query q(tr, QStringLiteral("select B.EVIDCIS, B.RADEK, B.SKLAD, B.CISLO, B.NAZEV, B.POPIS, B.MJ, B.MNOZOBJ, B.MNOZDOD,"
                                   " C.CENA, C.OBJEM from ") + radky + QStringLiteral(" B join ") + hlavy
                        + QStringLiteral(" A on A.EVIDCIS = B.EVIDCIS left join S010 C on C.CISLO = B.CISLO"
                                         " where (B.EVIDCIS = :EVIDCIS) and (B.MNOZOBJ > B.MNOZDOD) and (A.DATVYRIZ is null)"
                                         " order by B.EVIDCIS, B.RADEK"));
    // Adds up what has been reported for the item and order on all days, including rows that
    // belong to a stock document.
    db::Query vyrobeno(tr, QStringLiteral("select sum(MNOZ) from V038 where (CISLO = :CISLO) and (ZAKAZKA = :ZAKAZKA)"));
    QStringList klice = p.klice;
    // Compared as numbers, so order 9 comes before 10. The sequence matters beyond looks:
    // NaplnZObjednavek gives out the stock line by line, so lower order numbers are served first.
    std::sort(klice.begin(), klice.end(), [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    for (const QString& k : klice) {
        bool ok = false;
        const qlonglong evid = k.trimmed().toLongLong(&ok);
        // A key that is not a whole number is passed over without a message.
        if (!ok) continue;
        q.ParamByName(QStringLiteral("EVIDCIS")).setInteger(evid);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            auto kc = [&](int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); };
            const QString cislo = q.field(3).AsString().trimmed();
            vyrobeno.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            vyrobeno.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(evid);
            vyrobeno.ExecQuery();
            // A sum over no rows still returns one row holding null, which means nothing has been
            // made yet.
            const Currency uz = vyrobeno.field(0).isNull() ? Currency() : vyrobeno.field(0).AsCurrency();
            vyrobeno.Close();
            // The smaller of what is undelivered and what is unmade. With 100 ordered, 30
            // delivered and 50 made it is min(70, 50) = 50; with all 100 made nothing is left and
            // the line is skipped.
            Currency mnoz = kc(7) - kc(8);
            if (kc(7) - uz < mnoz) mnoz = kc(7) - uz;
            if (mnoz <= Currency()) continue;
            RadekDne r;
            // An order line without a store goes to store 1.
            r.sklad = q.field(2).isNull() ? 1 : q.field(2).AsInteger();
            r.cislo = cislo;
            r.nazev = q.field(4).AsString().trimmed();
            r.popis = q.field(5).AsString().trimmed();
            r.mj = q.field(6).AsString().trimmed();
            r.mnoz = mnoz;
            r.prumCS = kc(9);
            r.objem1 = q.field(10).isNull() ? 0 : Objem1(q.field(10).AsCurrency());
            r.zakazka = evid;
            den.radky.push_back(r);
        }
        q.Close();
    }
}

} // namespace

// Adds the open order lines to the day, then cuts each line of the day, including those already in
// `den`, to what the stock of its components allows. Lines are served in sequence, and each one
// kept lowers the balances seen by the next. The lines come back sorted and renumbered; the result
// lists each cut and the shortages behind it.
std::vector<Redukce> NaplnZObjednavek(db::Transaction& tr, const PlneniDne& p, Den& den)
{
    nactiRadkyObjednavek(tr, p, den);

    // what the stock allows, component by component, shared among the lines
    std::vector<Redukce> redukce;
    // Balances are read from the database once per store and item and then lowered only in memory,
    // so nothing is booked here.
    QMap<QString, Currency> zustatky;   // store|item
    QMap<int, bool> nekontrolovane;     // stores marked 9999
    auto nekontrolovany = [&](int sklad) {
        if (!nekontrolovane.contains(sklad)) {
            db::Query s(tr, QStringLiteral("select VYKON from SC04 where SKLAD = :SKLAD"));
            s.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
            s.ExecQuery();
            // The answer is remembered per store. A store missing from SC04 counts as unmarked, so
            // its stock is checked.
            nekontrolovane.insert(sklad, !s.Eof() && s.field(0).AsString().trimmed() == QLatin1String("9999"));
        }
        return nekontrolovane.value(sklad);
    };
    // Returns a reference, so the caller can lower the remembered balance directly. An item
    // without a row in S011, or with null there, has a balance of zero and so stops the product
    // that needs it.
    auto zustatek = [&](int sklad, const QString& cislo) -> Currency& {
        const QString k = QString::number(sklad) + QLatin1Char('|') + cislo;
        if (!zustatky.contains(k)) {
            db::Query s(tr, QStringLiteral("select ZUSTSKUT from S011 where SKLAD = :SKLAD and CISLO = :CISLO"));
            s.ParamByName(QStringLiteral("SKLAD")).setInteger(sklad);
            s.ParamByName(QStringLiteral("CISLO")).setString(cislo);
            s.ExecQuery();
            zustatky.insert(k, s.Eof() || s.field(0).isNull() ? Currency() : s.field(0).AsCurrency());
        }
        return zustatky[k];
    };
    TDataVyroby data(tr);
    std::vector<RadekDne> zustava;
    // The position before the final sort. Redukce carries this number, so it need not equal the
    // `radek` the line ends up with.
    int poradi = 0;
    for (RadekDne& r : den.radky) {
        ++poradi;
        // Lines without a positive quantity stay in the day unchecked; the divisions below can
        // rely on a quantity above zero.
        if (r.mnoz <= Currency()) {
            zustava.push_back(r);
            continue;
        }
        struct Slozka { int sklad; QString cislo, nazev, popis, mj; Currency mnoz; };
        std::vector<Slozka> slozky;
        TRozpisKusovniku rozpis;
        rozpis.NaplnKusovnikPor(data, r.cislo, r.nazev, r.popis, r.vyrPostup, r.mnoz, 1, 1, !r.vyrPostup.isEmpty());
        for (const RadekRozpisu& x : rozpis.V072) {
            // material, operations and wages alike; a store marked 9999 leaves its rows unchecked
            if (x.Typ_PN.isEmpty() || x.Typ_PN > QLatin1String("3") || x.Cislo.trimmed() == r.cislo) continue;
            // The component's own store is used only when both the setting and the row name one;
            // in other cases it is the material store.
            const int sklad = p.skladKusov < 1 || x.Sklad < 1 ? p.sklMat : x.Sklad;
            slozky.push_back({sklad, x.Cislo.trimmed(), x.Nazev, x.Popis, x.MJ, x.Mnoz});
        }
        // a product without a bill of materials is checked against its own stock
        if (slozky.empty()) slozky.push_back({p.sklMat, r.cislo, r.nazev, r.popis, r.mj, r.mnoz});
        Currency maxMat = r.mnoz;
        // Starts at 1 because that number belongs to the product's own row; the short components
        // get 2, 3 and so on.
        int radekRedukce = 1;
        for (const Slozka& s : slozky) {
            if (s.mnoz <= Currency() || nekontrolovany(s.sklad)) continue;
            // A copy, as a negative balance is treated as zero for this calculation without
            // changing the remembered one.
            Currency ma = zustatek(s.sklad, s.cislo);
            if (ma < Currency()) ma = Currency();
            // `s.mnoz` is the need for the whole line. For 10 pieces needing 40 of a component
            // with 25 in stock it is 25 / 40 * 10 = 6.25 pieces.
            const Currency muze = Zaokrouhli(-2, ma / s.mnoz * r.mnoz);
            if (r.mnoz > muze) {
                // The scarcest component sets the limit, yet each component that falls short is
                // reported, with the balance left over by the lines before it.
                if (muze < maxMat) maxMat = muze;
                redukce.push_back({poradi, ++radekRedukce, s.cislo, s.nazev, s.popis, s.mj, s.mnoz, ma, s.sklad, r.zakazka});
            }
        }
        // For the unit "MJ" the quantity is to be whole. Taking off 0.49 before rounding pulls it
        // down: 6.25 becomes 5.76 and then 6. This applies even when no component is short, so a
        // fractional wish can be cut here too.
        if (r.mj.trimmed().toUpper() == QLatin1String("MJ")) maxMat = Zaokrouhli(0, maxMat - *Currency::parse(QStringLiteral("0.49")));
        const Currency pred = r.mnoz;
        if (r.mnoz > maxMat) {
            // Records the wish and the permitted quantity before the line is overwritten; in this
            // row the balance column holds what may be made.
            redukce.push_back({poradi, 1, r.cislo, r.nazev, r.popis, r.mj, r.mnoz, maxMat, r.sklad, r.zakazka});
            r.mnoz = maxMat;
        }
        // A line cut to nothing leaves the day, but its rows in the list of reductions remain, so
        // the user can see why.
        if (r.mnoz <= Currency()) continue;
        for (const Slozka& s : slozky) {
            if (s.mnoz <= Currency() || nekontrolovany(s.sklad)) continue;
            Currency& z = zustatek(s.sklad, s.cislo);
            // Takes off the share really used. With 10 pieces cut to 6 and a need of 40 it is 40 *
            // (6 / 10) = 24, so a balance of 25 falls to 1 for the following lines.
            z = z - Zaokrouhli(-4, s.mnoz * (r.mnoz / pred));
        }
        zustava.push_back(r);
    }
    // Done only after the stock has been shared out, since sorting earlier would change who is
    // served first. Lines equal in name and description keep their order.
    std::stable_sort(zustava.begin(), zustava.end(), [](const RadekDne& a, const RadekDne& b) {
        return std::pair(a.nazev, a.popis) < std::pair(b.nazev, b.popis);
    });
    den.radky = zustava;
    int n = 0;
    for (RadekDne& r : den.radky) r.radek = ++n;
    // Puts the product's row (1) before its components, although it was added after them.
    std::sort(redukce.begin(), redukce.end(),
              [](const Redukce& a, const Redukce& b) { return std::pair(a.poradi, a.radek) < std::pair(b.poradi, b.radek); });
    return redukce;
}

QString TitulekRedukci(const QStringList& klice) { return txtDV("Seznam redukovaných položek objednávky ") + klice.join(QLatin1Char(',')); }

// Rebuilds the table's fields and writes one row per reduction, then returns to the first row. The
// line's position goes into DOKLAD and the order number into EVIDCIS.
void SeznamRedukci(const std::vector<Redukce>& r, MemTable& tab)
{
    static const MemFieldSpec pole[] = {
        {"DOKLAD", MemFieldType::Integer, 0}, {"RADEK", MemFieldType::Integer, 0}, {"SKLAD", MemFieldType::Integer, 0},
        {"CISLO", MemFieldType::String, 15},  {"NAZEV", MemFieldType::String, 40}, {"POPIS", MemFieldType::String, 40},
        {"MJ", MemFieldType::String, 3},      {"MNOZ", MemFieldType::Currency, 0}, {"ZUSTSKUT", MemFieldType::Currency, 0},
        {"EVIDCIS", MemFieldType::LargeInt, 0}};
    tab.Close();
    tab.clearFields();
    tab.addFields(pole);
    tab.Open();
    for (const Redukce& x : r) {
        tab.Append();
        tab.NastavPole(QStringLiteral("DOKLAD"), x.poradi);
        tab.NastavPole(QStringLiteral("RADEK"), x.radek);
        tab.NastavPole(QStringLiteral("SKLAD"), x.sklad);
        tab.NastavPole(QStringLiteral("CISLO"), x.cislo);
        tab.NastavPole(QStringLiteral("NAZEV"), x.nazev);
        tab.NastavPole(QStringLiteral("POPIS"), x.popis);
        tab.NastavPole(QStringLiteral("MJ"), x.mj);
        tab.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(x.mnoz));
        tab.NastavPole(QStringLiteral("ZUSTSKUT"), QVariant::fromValue(x.zustSkut));
        // Lines that come from no order leave the field unset instead of showing 0.
        if (x.zakazka > 0) tab.NastavPole(QStringLiteral("EVIDCIS"), qlonglong(x.zakazka));
        tab.Post();
    }
    tab.First();
}

// The same list as plain text under its title, with lines parted by a carriage return. Only the
// product's row shows its position; component rows are indented by spaces instead.
QString TextRedukci(const std::vector<Redukce>& r, const QStringList& klice)
{
    QStringList t{TitulekRedukci(klice)};
    for (const Redukce& x : r)
        t << txtDV("%1  %2 %3  požadováno %4 %5, skutečný zůstatek %6")
                 .arg(x.radek == 1 ? QString::number(x.poradi) + QLatin1Char('.') : QStringLiteral("   "), x.cislo, x.nazev,
                      x.mnoz.toString(2, QLatin1Char(',')), x.mj, x.zustSkut.toString(2, QLatin1Char(',')));
    return t.join(QLatin1Char('\r'));
}

namespace {

// Accepts a sign and surrounding spaces, but not an empty text; callers test for that first.
bool celeCislo(const QString& t)
{
    bool ok = false;
    t.trimmed().toLongLong(&ok);
    return ok;
}

// One set of columns serves both NactiTisk and NactiMaterialDne, and each fills only those it has
// values for. Date, order, quantities and document are text because they arrive formatted, with an
// empty text standing for null.
void poleTisku(MemTable& tab)
{
    static const MemFieldSpec pole[] = {
        {"DATUM", MemFieldType::String, 10},    {"RADEK", MemFieldType::Integer, 0}, {"ZAKAZKA", MemFieldType::String, 20},
        {"SKLAD", MemFieldType::Integer, 0},    {"CISLO", MemFieldType::String, 15}, {"NAZEV", MemFieldType::String, 40},
        {"POPIS", MemFieldType::String, 40},    {"MJ", MemFieldType::String, 3},     {"MNOZ", MemFieldType::String, 20},
        {"MNOZPREV", MemFieldType::String, 20}, {"DOKLADVYR", MemFieldType::String, 20}, {"SKUP", MemFieldType::String, 1}};
    tab.Close();
    tab.clearFields();
    tab.addFields(pole);
    tab.Open();
}

// Drops trailing zeros and then the comma: "12,5000" becomes "12,5" and "100,0000" becomes "100".
// Once the comma is gone the loop stops, so the zeros of 100 stay.
QString textMnoz(Currency c)
{
    QString t = c.toString(4, QLatin1Char(','));
    while (t.contains(QLatin1Char(',')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char(',')))) t.chop(1);
    return t;
}

} // namespace

// Meant to run before NactiTisk, which converts the order and store bounds to numbers without
// checking them. A period of one day is valid, empty bounds are allowed, and the item numbers are
// not tested because they are compared as text.
QString KontrolaPrehledu(const PrehledDne& p)
{
    if (!p.datum1.isValid() || !p.datum2.isValid()) return txtDV("Chybně zadané období !");
    if (p.datum2 < p.datum1) return txtDV("Konec období je před jeho začátkem !");
    for (const QString* c : {&p.zakazka1, &p.zakazka2, &p.sklad1, &p.sklad2})
        if (!c->trimmed().isEmpty() && !celeCislo(*c)) return txtDV("„%1“ není číslo !").arg(c->trimmed());
    return {};
}

// Fills the table for one of three reports: 1 is a single day, 2 the lines of any day with
// MNOZPREV below MNOZ, 3 a period with filters. Parameters of the period are set only for 3, so
// `druh` has to be one of these. Unlike NactiDen, rows belonging to a stock document are included.
void NactiTisk(db::Transaction& tr, int druh, const QDate& den, const PrehledDne& p, MemTable& tab)
{
    poleTisku(tab);
    QString sql = QStringLiteral("select DATUM, RADEK, ZAKAZKA, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, MNOZPREV, DOKLADVYR from V038");
    // One table of filters drives both the SQL text and the setting of parameters, so the two
    // cannot drift apart. It points into `p`, which has to live through the call.
    struct Rozsah { const char* sloupec; const QString *od, *po; bool cislem; };
    std::vector<Rozsah> rozsahy;
    if (druh == 1) sql += QStringLiteral(" where (DATUM = :DATUM) order by CISLO");
    else if (druh == 2) sql += QStringLiteral(" where (MNOZPREV < MNOZ) order by DATUM, CISLO");
    else {
        sql += QStringLiteral(" where (DATUM between :DATUM1 and :DATUM2)");
        rozsahy = {{"ZAKAZKA", &p.zakazka1, &p.zakazka2, true}, {"SKLAD", &p.sklad1, &p.sklad2, true},
                   {"CISLO", &p.cislo1, &p.cislo2, false}};
        for (const Rozsah& r : rozsahy) {
            // The lower bound decides whether the filter exists: an upper bound alone is ignored.
            // The loop that sets the parameters must skip by the same test, or it would name a
            // parameter the query does not have.
            if (r.od->trimmed().isEmpty()) continue;
            const QString s = QLatin1String(r.sloupec);
            // A lower bound alone means equality. For SKLAD with 1 and 5 the text is "SKLAD
            // between :SKLAD_1 and :SKLAD_2".
            sql += r.po->trimmed().isEmpty() ? QStringLiteral(" and (%1 = :%1_1)").arg(s)
                                             : QStringLiteral(" and (%1 between :%1_1 and :%1_2)").arg(s);
        }
        if (!p.nazev.trimmed().isEmpty()) sql += QStringLiteral(" and (upper(NAZEV collate PXW_CSY) starting :NAZEV)");
        // The item number or the date leads the order; the store and then the name or number
        // settle the rest.
        sql += QStringLiteral(" order by ") + (p.poPolozkach ? QStringLiteral("CISLO, DATUM") : QStringLiteral("DATUM"))
               + (p.podleNazvu ? QStringLiteral(", SKLAD, NAZEV, POPIS") : QStringLiteral(", SKLAD, CISLO"));
    }
    db::Query q(tr, sql);
    if (druh == 1) q.ParamByName(QStringLiteral("DATUM")).setDate(den);
    if (druh == 3) {
        q.ParamByName(QStringLiteral("DATUM1")).setDate(p.datum1);
        q.ParamByName(QStringLiteral("DATUM2")).setDate(p.datum2);
        for (const Rozsah& r : rozsahy) {
            if (r.od->trimmed().isEmpty()) continue;
            const QString s = QLatin1String(r.sloupec);
            auto nastav = [&](const QString& param, const QString& hodnota) {
                if (r.cislem) q.ParamByName(param).setInteger(hodnota.trimmed().toLongLong());
                else q.ParamByName(param).setString(hodnota.trimmed());
            };
            nastav(s + QStringLiteral("_1"), *r.od);
            if (!r.po->trimmed().isEmpty()) nastav(s + QStringLiteral("_2"), *r.po);
        }
        // The column is compared in capitals, so the value has to be turned to capitals as well.
        if (!p.nazev.trimmed().isEmpty()) q.ParamByName(QStringLiteral("NAZEV")).setString(p.nazev.trimmed().toUpper());
    }
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        auto kc = [&](int i) { return q.field(i).isNull() ? Currency() : q.field(i).AsCurrency(); };
        tab.Append();
        tab.NastavPole(QStringLiteral("DATUM"), q.field(0).AsDate().toString(QStringLiteral("dd.MM.yyyy")));
        tab.NastavPole(QStringLiteral("RADEK"), q.field(1).AsInteger());
        tab.NastavPole(QStringLiteral("ZAKAZKA"), q.field(2).isNull() ? QString() : QString::number(q.field(2).AsInt64()));
        tab.NastavPole(QStringLiteral("SKLAD"), q.field(3).AsInteger());
        for (int i = 4; i <= 7; ++i) tab.NastavPole(QLatin1String(i == 4 ? "CISLO" : i == 5 ? "NAZEV" : i == 6 ? "POPIS" : "MJ"), q.field(i).AsString().trimmed());
        tab.NastavPole(QStringLiteral("MNOZ"), textMnoz(kc(8)));
        tab.NastavPole(QStringLiteral("MNOZPREV"), textMnoz(kc(9)));
        tab.NastavPole(QStringLiteral("DOKLADVYR"), q.field(10).isNull() ? QString() : QString::number(q.field(10).AsInt64()));
        tab.Post();
    }
    tab.First();
}

// Lists the material for all that was reported on the day: the day's lines serve as the rows of a
// made-up bill of materials, which NaplnKusovnik then breaks down. `cely` chooses between 10 and 1
// for its fourth argument.
void NactiMaterialDne(db::Transaction& tr, const QDate& den, bool cely, MemTable& tab)
{
    poleTisku(tab);
    TRozpisKusovniku r;
    {
        db::Query q(tr, QStringLiteral("select A.CISLO, A.NAZEV, A.POPIS, A.MJ, A.MNOZ, B.TYP1 from V038 A"
                                       " left join S010 B on B.CISLO = A.CISLO where A.DATUM = :DATUM"));
        q.ParamByName(QStringLiteral("DATUM")).setDate(den);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            RadekRozpisu x;
            // Marks the product as a row of type "1", the same type that is kept when the result
            // is written out.
            x.Typ_PN = QStringLiteral("1");
            x.Cislo = q.field(0).AsString().trimmed();
            x.Nazev = q.field(1).AsString().trimmed();
            x.Popis = q.field(2).AsString().trimmed();
            x.MJ = q.field(3).AsString().trimmed();
            x.Mnoz = q.field(4).isNull() ? Currency() : q.field(4).AsCurrency();
            x.Typ1 = q.field(5).AsString().trimmed();
            r.V072.push_back(x);
        }
    }
    // With nothing reported the table stays open and empty.
    if (r.V072.empty()) return;
    TDataVyroby data(tr);
    r.NaplnKusovnik(data, QStringLiteral("#"), Currency::fromInt(1), cely ? 10 : 1, 1);
    std::vector<RadekRozpisu> v = r.V072;
    std::stable_sort(v.begin(), v.end(), [](const RadekRozpisu& a, const RadekRozpisu& b) {
        return std::pair(a.Nazev, a.Popis) < std::pair(b.Nazev, b.Popis);
    });
    for (const RadekRozpisu& x : v) {
        // Rows of other types are left out of this list; only type "1" is printed.
        if (x.Typ_PN != QLatin1String("1")) continue;
        tab.Append();
        tab.NastavPole(QStringLiteral("CISLO"), x.Cislo);
        tab.NastavPole(QStringLiteral("NAZEV"), x.Nazev);
        tab.NastavPole(QStringLiteral("POPIS"), x.Popis);
        tab.NastavPole(QStringLiteral("MJ"), x.MJ);
        tab.NastavPole(QStringLiteral("MNOZ"), textMnoz(x.Mnoz));
        tab.NastavPole(QStringLiteral("SKUP"), x.Skup);
        tab.Post();
    }
    tab.First();
}

// Only describes the write; the deletes and inserts happen when the caller runs `prace` with a
// transaction. The lambda shares ownership of `z`, so the day's data live as long as the operation
// does.
TUkonKnihy UkonZapisuDne(std::shared_ptr<const ZapisDne> z)
{
    TUkonKnihy u;
    u.dalsiRok = z->dalsiRok;
    u.zprava = txtDV("Při zápisu denního hlášení výroby došlo k chybě");
    u.rutina = QStringLiteral("TFormV14.ZapisData");
    u.tabulkaChyby = QStringLiteral("V038");
    u.prace = [z](TTransakceKnihy& t) {
        const Den& d = z->den;
        // The day is replaced as a whole: its own rows are deleted and the current lines inserted
        // in the same transaction. Rows with DOKLAD filled are spared by the condition, and saving
        // a day without lines just clears it.
        db::Query smaz(t.rok, QStringLiteral("delete from V038 where") + QLatin1String(kVlastni));
        smaz.ParamByName(QStringLiteral("DATUM")).setDate(d.datum);
        t.Proved(smaz);
        db::Query v(t.rok, QStringLiteral(
            "insert into V038 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, MNOZPREV, PRUMCS, PCENA, ZAKAZKA,"
            " VYDLIST, DOKLADMAT, DOKLADVYR, ZPUSOBSM, EVCISLO, VYRPOSTUP) values (null, :RADEK, :DATUM, :SKLAD, :CISLO, :NAZEV,"
            " :POPIS, :MJ, :MNOZ, :MNOZPREV, :PRUMCS, 0, :ZAKAZKA, null, :DOKLADMAT, :DOKLADVYR, :ZPUSOBSM, :EVCISLO, :VYRPOSTUP)"));
        int radek = 0;
        for (const RadekDne& r : d.radky) {
            // Rows without an item number are skipped before the counter moves, so the stored
            // numbers have no gaps: of three lines with a blank second one, 1 and 2 are written.
            if (r.cislo.trimmed().isEmpty()) continue;
            v.ParamByName(QStringLiteral("RADEK")).setInteger(++radek);
            v.ParamByName(QStringLiteral("DATUM")).setDate(d.datum);
            v.ParamByName(QStringLiteral("SKLAD")).setInteger(r.sklad);
            v.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
            textNeboNull(v, "NAZEV", r.nazev.left(15));
            textNeboNull(v, "POPIS", r.popis.left(40));
            textNeboNull(v, "MJ", r.mj.left(3));
            v.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
            v.ParamByName(QStringLiteral("MNOZPREV")).setCurrency(r.mnozPrev);
            v.ParamByName(QStringLiteral("PRUMCS")).setCurrency(r.prumCS);
            // With `zakazky` on, a line without an order is stored with its number as it is, even
            // 0; otherwise 0 becomes null.
            if (z->zakazky) v.ParamByName(QStringLiteral("ZAKAZKA")).setInteger(r.zakazka);
            else cisloNeboNull(v, "ZAKAZKA", r.zakazka);
            cisloNeboNull(v, "DOKLADMAT", r.dokladMat);
            cisloNeboNull(v, "DOKLADVYR", r.dokladVyr);
            if (r.zpusobSM > 0) v.ParamByName(QStringLiteral("ZPUSOBSM")).setInteger(r.zpusobSM);
            else v.ParamByName(QStringLiteral("ZPUSOBSM")).setNull();
            textNeboNull(v, "EVCISLO", r.evCislo.left(30));
            textNeboNull(v, "VYRPOSTUP", r.vyrPostup.left(20));
            t.Proved(v);
            // the order line learns what the day reports of it
            if (z->zObjednavekPrijatych && r.zakazka > 0) {
                // The values are set, not added, so saving the same day again leaves the same
                // result. The order line is found by order and item number.
                db::Query o(t.rok, QStringLiteral("update S042 set MNOZVYR = :MNOZ, DATVYR = :DATUM"
                                                  " where (EVIDCIS = :EVIDCIS) and (CISLO = :CISLO)"));
                o.ParamByName(QStringLiteral("MNOZ")).setCurrency(r.mnoz);
                o.ParamByName(QStringLiteral("DATUM")).setDate(d.datum);
                o.ParamByName(QStringLiteral("EVIDCIS")).setInteger(r.zakazka);
                o.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
                t.Proved(o);
            }
        }
    };
    return u;
}

} // namespace dennivyroba

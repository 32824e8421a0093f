/*
 * Computes a price list of tyres from the database, sorts it and hands it over for display and
 * printing. SpoctiCenik finds the items with enough free stock in the chosen warehouses and builds
 * their rows, taking thresholds and warehouse ranges from one process-wide settings object that
 * NastavNabidku replaces. Sorting and filling the print table both reach a row's values by print
 * field name through one lookup, so a new field has to be added there to take part in either.
 * NaplnTiskCeniku writes the rows in the order they have, so sorting comes before it.
 */
#include "stock/nabidka/cenikpneu.h"
#include <algorithm>
#include <QCollator>
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/text/rounding.h"
#include "stock/sluzby/ceny.h"

namespace stock::nabidka {

namespace cenikpneu_p {

// A null column reads as zero, so the sums and price tests below need no null check of their own.
Currency castkaC(const db::Query& q, const char* pole)
{
    const db::Field f = q.FieldByName(QLatin1String(pole));
    return f.isNull() ? Currency() : f.AsCurrency();
}

QString textC(const db::Query& q, const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString(); }

// The description filters of the reinforced and the run-flat tyres; the XL
// box wins when both are ticked.
bool projdeFiltrem(const ZadaniCeniku& z, const QString& popis)
{
    // Upper-casing makes the match independent of how the description is typed. The marks are
    // found anywhere in the text, so "205/55 R16 rft" passes the run-flat filter.
    const QString p = popis.toUpper();
    if (z.zesilene) return p.contains(QLatin1String("XL"));
    if (z.dojezdove) {
        for (const char* s : {"RFT", "SSR", "ROF", "ZP", "ZPS"})
            if (p.contains(QLatin1String(s))) return true;
        return false;
    }
    return true;
}

// Turns the item's tax code into a rate held in TH002; a code other than 1 or 2 gives zero.
Currency sazbaC(const QString& typD)
{
    if (typD.trimmed() == QLatin1String("1")) return Currency::fromDouble(TH002.DPH1);
    if (typD.trimmed() == QLatin1String("2")) return Currency::fromDouble(TH002.DPH2);
    return {};
}

} // namespace cenikpneu_p

namespace cp = cenikpneu_p;

// Each pair works in both directions: OL gives 4L and 4L gives OL. The empty result for other
// categories makes SpoctiCenik query a single category.
QString DruhaKategorie(const QString& stat1)
{
    static const char* const pary[][2] = {{"OL", "4L"}, {"OZ", "4Z"}, {"OU", "4U"}};
    const QString s = stat1.trimmed();
    for (const auto& p : pary) {
        if (s == QLatin1String(p[0])) return QLatin1String(p[1]);
        if (s == QLatin1String(p[1])) return QLatin1String(p[0]);
    }
    return {};
}

// Codes are compared whole, so NZ does not cover NZN and each has its own entry. A blank category
// counts as one with a price.
bool KategorieBezCeny(const QString& stat1)
{
    const QString s = stat1.trimmed();
    if (s.isEmpty()) return false;
    for (const char* k : {"AS", "M", "NN", "NV", "NVZ", "NZ", "NZN"})
        if (s == QLatin1String(k)) return true;
    return false;
}

// The function-local static exists with its defaults from the first use, even before NastavNabidku
// has run. Callers get a reference to the shared object, not a copy.
NastaveniNabidky& NastaveniNabidkyPneu()
{
    static NastaveniNabidky n;
    return n;
}

void NastavNabidku(const QString& minKs, const QString& minZustatky, const QString& hlavni, const QString& pobocka)
{
    // Work starts from fresh defaults and the shared settings are replaced as a whole at the end,
    // so a rejected text falls back to the default, not to a value from an earlier call.
    NastaveniNabidky n;
    const auto kusy = [](const QString& t, int& v) {
        bool ok = false;
        const int k = t.trimmed().toInt(&ok);
        // Text such as "0", "1000" or "4 ks" leaves the value as it was.
        if (ok && k >= 1 && k <= 999) v = k;
    };
    kusy(minKs, n.minKs);
    kusy(minZustatky, n.minZustatky);
    // The lower threshold must not exceed the full one. With a full count of 3 and remainders of 5
    // it becomes min(2, 3) = 2; with a full count of 1 and remainders of 2 it becomes min(2, 1) =
    // 1.
    if (n.minZustatky > n.minKs) n.minZustatky = std::min(NastaveniNabidky{}.minZustatky, n.minKs);
    const auto rozsah = [](const QString& t, int& od, int& po) {
        const QStringList c = t.trimmed().split(QLatin1Char('-'));
        if (c.size() != 2) return;
        bool ok1 = false, ok2 = false;
        const int a = c[0].trimmed().toInt(&ok1), b = c[1].trimmed().toInt(&ok2);
        // Both ends are taken over together or not at all: "4-5" gives 4 and 5, while "5-4" or
        // "4-x" leaves the default range whole.
        if (ok1 && ok2 && a >= 1 && a <= b && b <= 999) {
            od = a;
            po = b;
        }
    };
    rozsah(hlavni, n.hlavniOd, n.hlavniDo);
    rozsah(pobocka, n.pobockaOd, n.pobockaDo);
    NastaveniNabidkyPneu() = n;
}

Currency MnozstviZTextu(const QString& text)
{
    QString t = text.trimmed();
    // Either decimal mark may be typed: "1.5" is parsed as "1,5".
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    const std::optional<Currency> m = Currency::parse(t);
    return m ? *m : Currency();
}

namespace cenikpneu_p {

// The rest of a line of the price list from the item: its texts, its prices for the dealer level
// (in the chosen currency), its classes; `malo`: less than the minimum stock at the workstation's node.
void doplnRadekCeniku(const db::Query& q, const ZadaniCeniku& z, const QString& dealer, const QString& popis, bool malo,
                      RadekCeniku& r)
{
    // The size comes from the request, since the query selects only items whose NAZEV equals it.
    r.nazev = z.nazev;
    r.popis = popis;
    r.mj = cp::textC(q, "MJ");
    r.stat1 = cp::textC(q, "STAT1");
    r.stav4ks = malo ? QStringLiteral("*") : QString();
    r.pcena = cp::castkaC(q, "PCENA");
    r.pcenaD = cp::castkaC(q, "PCENAD");
    stock::PolozkaXCena px;
    px.CISLO = r.cislo;
    px.STAT1 = r.stat1;
    px.KATSLEV = r.katSlev;
    px.PCENA = r.pcena;
    px.PCENAD = r.pcenaD;
    Currency slevaX;
    // The customer's price is worked out while pcenaD still holds PCENAD. Only afterwards may
    // PCENA3 replace it, so PCENA3 affects the printed price and the discount but not the input of
    // xCena.
    r.pcenaX = Zaokrouhli(0, stock::xCena(true, dealer, slevaX, px));
    const Currency pcena3 = cp::castkaC(q, "PCENA3");
    if (pcena3 > Currency()) r.pcenaD = pcena3;
    // The discount is cut to whole per cent by dividing the raw fixed-point values: 1742 against
    // 2000 gives 12.9 and is stored as 12. A price with VAT of zero gives zero and avoids the
    // division.
    r.sleva = r.pcenaD > Currency()
                  ? Currency::fromInt(((Currency::fromInt(1) - r.pcenaX / r.pcenaD) * Currency::fromInt(100)).raw()
                                      / Currency::fromInt(1).raw())
                  : Currency();
    // Conversion follows the discount, so the rounding of converted prices cannot shift the
    // percentage. The test also keeps a zero rate out of the divisions.
    if (z.kurz > Currency() && z.kurz != Currency::fromInt(1)) {
        r.pcena = Zaokrouhli(-2, r.pcena / z.kurz);
        r.pcenaD = Zaokrouhli(-2, r.pcenaD / z.kurz);
        r.pcenaX = Zaokrouhli(-2, r.pcenaX / z.kurz);
    }
    // Counting down from 999999 lets an ascending sort put the largest stock first: 12 pieces give
    // 999987, 4 pieces give 999995. Fractions of a piece are dropped.
    r.mnozX = 999999 - int(r.mnoz.raw() / Currency::fromInt(1).raw());
    r.poznamka1 = cp::textC(q, "POZNAMKA1").toUpper().contains(QLatin1String("AKCE")) ? QStringLiteral("A") : QString();
    // The label classes sit at fixed positions: "CB271" gives C, B, 2 and 71. A shorter text
    // leaves the classes beyond its end empty, because mid() past the end returns an empty string.
    const QString info8 = cp::textC(q, "INFO8");
    r.tridaUP = info8.mid(0, 1);
    r.tridaPR = info8.mid(1, 1);
    r.tridaUH = info8.mid(2, 1);
    r.tridaDB = info8.mid(3, 2);
    r.dot = cp::textC(q, "DOT");
}

} // namespace cenikpneu_p

// Runs one grouped query for the candidate items and two small ones per item, all in the same
// read-only transaction. Database exceptions pass through to the caller; only a wrongly typed
// discount is reported through chyba.
Cenik SpoctiCenik(const ZadaniCeniku& z)
{
    Cenik c;
    QString dealer;
    if (z.vyberCen == 0) dealer = QStringLiteral("M");
    if (z.vyberCen == 1) dealer = QStringLiteral("V");
    // The discount text is checked only when that price choice is active, and before the database
    // is touched, so the result carries the message and no rows.
    if (z.vyberCen == 3 && !Currency::parse(QString(z.sleva).trimmed().replace(QLatin1Char('.'), QLatin1Char(',')))) {
        c.chyba = QStringLiteral("Chybně zadaná sleva !");
        return c;
    }
    const NastaveniNabidky& nast = NastaveniNabidkyPneu();
    const Currency minStav = Currency::fromInt(z.zustatky2 ? nast.minZustatky : nast.minKs);
    // a workstation of a single-site firm has no node of its own: it is the main site's
    const int uzel = TH002.Uzel > 0 ? TH002.Uzel : 1;
    // The full range 1 to 999 matches the limits NastavNabidku accepts, so a configured local
    // range always lies within it.
    int sklad1 = 1, sklad2 = 999;
    if (z.vyberSkl != 1) {
        sklad1 = uzel == 1 ? nast.hlavniOd : nast.pobockaOd;
        sklad2 = uzel == 1 ? nast.hlavniDo : nast.pobockaDo;
    }
    // Declared before the queries, the transaction is destroyed after them, as they depend on it.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    {
        db::Query q(tr, QStringLiteral("select STAT1 from S010 where CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("CISLO")).setString(z.cislo.trimmed());
        q.ExecQuery();
        if (!q.Eof()) c.kategorie = q.field(0).AsString().trimmed();
    }
    if (z.osobniSuv) c.kategorie2 = DruhaKategorie(c.kategorie);
    // The parameter STAT1A exists only in the second form of the condition, which is why it is
    // bound further down under the same test.
    const QString podminkaKat = c.kategorie2.isEmpty()
                                    ? QStringLiteral("   and (S010.STAT1 = :STAT1)")
                                    : QStringLiteral("   and ((S010.STAT1 = :STAT1) or (S010.STAT1 = :STAT1A))");
    // Grouping adds up an item's cards over the warehouses; max() merely picks a value for the
    // columns outside the grouping. The threshold applies to the free total, stock less
    // reservations: 3 and 3 pieces with 1 reserved make 5 and pass a minimum of 4, though neither
    // warehouse has 4.
    db::Query q(tr, QStringLiteral("select S011.CISLO, max(S011.POPIS) as POPIS, max(S011.MJ) as MJ,"
                                   " max(S010.INFO8) as INFO8, max(S010.KATSLEV) as KATSLEV, max(S010.TYPD) as TYPD,"
                                   " max(S010.CENA) as CENA, max(S010.PCENA) as PCENA, max(S010.PCENAD) as PCENAD,"
                                   " max(S010.PCENA3) as PCENA3, max(S010.INFOJ) as DOT,"
                                   " max(S010.POZNAMKA1) as POZNAMKA1, max(S010.STAT1) as STAT1,"
                                   " sum(S011.ZUST) as ZUST, sum(S011.MNOZREZ) as MNOZREZ"
                                   "  from S011 join S010 on S010.CISLO = S011.CISLO"
                                   " where (S011.SKLAD >= :SKLAD1) and (S011.SKLAD <= :SKLAD2)"
                                   "   and (S011.NAZEV = :NAZEV)")
                        + podminkaKat
                        + QStringLiteral(" group by S011.CISLO"
                                         " having (sum(coalesce(S011.ZUST, 0)) - sum(coalesce(S011.MNOZREZ, 0))) >= :MINSTAV"));
    q.ParamByName(QStringLiteral("SKLAD1")).setInteger(sklad1);
    q.ParamByName(QStringLiteral("SKLAD2")).setInteger(sklad2);
    q.ParamByName(QStringLiteral("NAZEV")).setString(z.nazev);
    q.ParamByName(QStringLiteral("STAT1")).setString(c.kategorie);
    if (!c.kategorie2.isEmpty()) q.ParamByName(QStringLiteral("STAT1A")).setString(c.kategorie2);
    q.ParamByName(QStringLiteral("MINSTAV")).setCurrency(minStav);
    q.ExecQuery();
    // the discount of the category for the dealer level; items without one are left out
    db::Query sleva(tr, QStringLiteral("select first 1 SLEVA from SC07 where KATSLEV = :KATSLEV and DEALER = :DEALER"
                                       " and coalesce(NAZEVDO, '') = '' and coalesce(CISLO, '') = ''"));
    // A warehouse without a row in SC04 is counted to node 1 by the coalesce, in line with the
    // main site being node 1.
    db::Query karty(tr, QStringLiteral("select S011.SKLAD, S011.ZUST, S011.MNOZREZ, S011.KZUST, S011.PNZUST,"
                                       " S011.POSLPRUMC, S011.CENA, coalesce(SC04.UZEL, 1) as UZEL"
                                       "  from S011 left join SC04 on SC04.SKLAD = S011.SKLAD"
                                       " where S011.CISLO = :CISLO and S011.SKLAD >= :SKLAD1 and S011.SKLAD <= :SKLAD2"));
    for (; !q.Eof(); q.Next()) {
        const QString popis = cp::textC(q, "POPIS");
        if (!cp::projdeFiltrem(z, popis)) continue;
        RadekCeniku r;
        r.cislo = cp::textC(q, "CISLO").trimmed();
        r.katSlev = cp::textC(q, "KATSLEV");
        // Both inner queries are prepared once and reused, so each is closed before it gets the
        // next item's parameters.
        sleva.Close();
        sleva.ParamByName(QStringLiteral("KATSLEV")).setString(r.katSlev);
        sleva.ParamByName(QStringLiteral("DEALER")).setString(dealer);
        sleva.ExecQuery();
        if (sleva.Eof()) continue;
        r.sleva = cp::castkaC(sleva, "SLEVA");
        r.sazbaDph = cp::sazbaC(cp::textC(q, "TYPD"));
        Currency mistni;
        karty.Close();
        karty.ParamByName(QStringLiteral("CISLO")).setString(r.cislo);
        karty.ParamByName(QStringLiteral("SKLAD1")).setInteger(sklad1);
        karty.ParamByName(QStringLiteral("SKLAD2")).setInteger(sklad2);
        karty.ExecQuery();
        for (; !karty.Eof(); karty.Next()) {
            const Currency zust = cp::castkaC(karty, "ZUST");
            const Currency volne = zust - cp::castkaC(karty, "MNOZREZ");
            // Two totals are kept: the free stock over the whole warehouse range, which the list
            // shows, and the part at this workstation's node, which decides the star.
            r.mnoz += volne;
            if (karty.FieldByName(QStringLiteral("UZEL")).AsInteger() == uzel) mistni += volne;
            // Only the card of warehouse 1 sets the purchase price. It is the stock value divided
            // by the pieces: (9000 + 600) / 8 = 1200. With zero stock the last average POSLPRUMC
            // is used instead of dividing, and if the result is zero, the card's CENA.
            if (karty.FieldByName(QStringLiteral("SKLAD")).AsInteger() == 1) {
                Currency n = zust.isZero() ? cp::castkaC(karty, "POSLPRUMC")
                                           : (cp::castkaC(karty, "KZUST") + cp::castkaC(karty, "PNZUST")) / zust;
                if (n.isZero()) n = cp::castkaC(karty, "CENA");
                r.cena = n;
            }
        }
        // The star uses the same minimum as the selection. With a minimum of 4, an item with 6
        // free pieces of which 2 are local is listed and starred.
        cp::doplnRadekCeniku(q, z, dealer, popis, mistni < minStav, r);
        c.radky.push_back(r);
    }
    // This order must agree with the keys "MNOZX;POPIS" that the dialog sets after each
    // calculation, as it marks the titles from them.
    std::stable_sort(c.radky.begin(), c.radky.end(), [](const RadekCeniku& a, const RadekCeniku& b) {
        return a.mnozX != b.mnozX ? a.mnozX < b.mnozX : a.popis.compare(b.popis, Qt::CaseInsensitive) < 0;
    });
    return c;
}

namespace cenikpneu_p {

// A row's value of a print field: a number, or a text.
struct HodnotaC {
    // Tells which of the two values counts: c when true, t when false.
    bool cislo = false;
    Currency c;
    QString t;
};

// Names are matched exactly in upper case, so callers normalise them first. An unknown name yields
// an empty text for every row, which makes such a sort key without effect.
HodnotaC hodnotaC(const RadekCeniku& r, const QString& pole)
{
    const auto kc = [](Currency v) { return HodnotaC{true, v, {}}; };
    const auto tx = [](const QString& v) { return HodnotaC{false, {}, v}; };
    if (pole == u"CISLO") return tx(r.cislo);
    if (pole == u"NAZEV") return tx(r.nazev);
    if (pole == u"POPIS") return tx(r.popis);
    if (pole == u"MJ") return tx(r.mj);
    if (pole == u"STAT1") return tx(r.stat1);
    if (pole == u"KATSLEV") return tx(r.katSlev);
    if (pole == u"MNOZ") return kc(r.mnoz);
    if (pole == u"CENA") return kc(r.cena);
    if (pole == u"PCENA") return kc(r.pcena);
    if (pole == u"PCENAD") return kc(r.pcenaD);
    if (pole == u"SAZBADPH") return kc(r.sazbaDph);
    if (pole == u"SLEVA") return kc(r.sleva);
    if (pole == u"PCENAX") return kc(r.pcenaX);
    if (pole == u"STAV4KS") return tx(r.stav4ks);
    if (pole == u"POZNAMKA1") return tx(r.poznamka1);
    if (pole == u"MNOZX") return kc(Currency::fromInt(r.mnozX));
    if (pole == u"TRIDAUP") return tx(r.tridaUP);
    if (pole == u"TRIDAPR") return tx(r.tridaPR);
    if (pole == u"TRIDAUH") return tx(r.tridaUH);
    if (pole == u"TRIDADB") return tx(r.tridaDB);
    if (pole == u"DOT") return tx(r.dot);
    return {};
}

} // namespace cenikpneu_p

// With "MNOZX;POPIS" and the field "cena", joining gives "MNOZX;POPIS;CENA" and not joining gives
// "CENA". A field already among the keys keeps its place, and an empty field returns the keys
// untouched.
QString KlicTrideni(const QString& klice, const QString& pole, bool pridat)
{
    const QString p = pole.trimmed().toUpper();
    if (p.isEmpty()) return klice;
    QStringList k = klice.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& x : k) x = x.trimmed().toUpper();
    if (!pridat) return p;
    if (!k.contains(p)) k << p;
    return k.join(QLatin1Char(';'));
}

void SeradCenik(Cenik& c, const QString& klice)
{
    QStringList k = klice.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& x : k) x = x.trimmed().toUpper();
    if (k.isEmpty()) return;
    // Czech collation puts accented letters and "ch" where a Czech reader expects them, which a
    // comparison by character codes would not.
    QCollator kol(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    kol.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(c.radky.begin(), c.radky.end(), [&](const RadekCeniku& a, const RadekCeniku& b) {
        for (const QString& pole : k) {
            const cp::HodnotaC x = cp::hodnotaC(a, pole), y = cp::hodnotaC(b, pole);
            // Looking at the kind of x alone is enough, because a given field has the same kind in
            // every row.
            const int r = x.cislo ? (x.c < y.c ? -1 : y.c < x.c ? 1 : 0) : kol.compare(x.t, y.t);
            if (r != 0) return r < 0;
        }
        // Rows equal in all keys must compare as not less, both for a valid ordering and for the
        // stable sort to keep them in place.
        return false;
    });
}

void NaplnTiskCeniku(const Cenik& c, MemTable& t)
{
    using T = MemFieldType;
    // This one table drives both the field definitions and the copying of the rows, so the two
    // cannot drift apart.
    const struct {
        const char* pole;
        T typ;
        int delka;
    } pole[] = {{"SKLAD", T::Integer, 0},    {"CISLO", T::String, 30},   {"NAZEV", T::String, 30},   {"POPIS", T::String, 100},
                {"MJ", T::String, 3},        {"STAT1", T::String, 3},    {"KATSLEV", T::String, 3},  {"MNOZ", T::Currency, 0},
                {"CENA", T::Currency, 0},    {"PCENA", T::Currency, 0},  {"PCENAD", T::Currency, 0}, {"SAZBADPH", T::Currency, 0},
                {"SLEVA", T::Currency, 0},   {"PCENAX", T::Currency, 0}, {"STAV4KS", T::String, 1},  {"POZNAMKA1", T::String, 20},
                {"POZNAMKA2", T::String, 20}, {"MNOZX", T::Integer, 0},  {"TRIDAUP", T::String, 1},  {"TRIDAPR", T::String, 1},
                {"TRIDAUH", T::String, 1},   {"TRIDADB", T::String, 2},  {"DOT", T::String, 40}};
    // the fields once; a table that has them keeps them (and its grid's columns)
    if (!t.hasField(QStringLiteral("DOT"))) {
        // DOT, the last field defined, stands for the whole set: a table that lacks it is rebuilt
        // from nothing.
        t.clearFields();
        static const std::pair<const char*, const char*> titulky[] = {
            {"CISLO", "Číslo"},     {"POPIS", "Popis"},     {"MNOZ", "Množství"},     {"STAV4KS", "<"},       {"CENA", "Nák. cena"},
            {"PCENA", "Cena"},      {"PCENAD", "Cena s DPH"}, {"PCENAX", "Cena zák."}, {"SLEVA", "Sleva %"},  {"SAZBADPH", "DPH %"},
            {"TRIDAUP", "Sp."},     {"TRIDAPR", "Př."},     {"TRIDAUH", "Hl."},       {"TRIDADB", "Hluk dB"},      {"DOT", "DOT"},
            {"POZNAMKA1", "Akce"},  {"NAZEV", "Rozměr"}};
        for (const auto& p : pole) {
            const int i = t.addField(QLatin1String(p.pole), p.typ, p.delka);
            if (p.typ == T::Currency) t.fieldDef(i).displayFormat = QStringLiteral("#,##0.00");
            for (const auto& [f, titulek] : titulky)
                if (qstrcmp(f, p.pole) == 0) t.fieldDef(i).displayLabel = QString::fromUtf8(titulek);
        }
        // Runs after the loop because it replaces the two-decimal format given there to every
        // currency field.
        for (const char* p : {"MNOZ", "SLEVA", "SAZBADPH"}) t.fieldDef(t.fieldIndex(QLatin1String(p))).displayFormat = QStringLiteral("#,##0");
    }
    if (!t.isActive()) t.Open();
    // Old rows are removed first, so repeated calls replace the list instead of extending it.
    t.EmptyTable();
    for (const RadekCeniku& r : c.radky) {
        t.Append();
        for (const auto& p : pole) {
            const QString n = QLatin1String(p.pole);
            // These two fields have no counterpart in RadekCeniku and are left unset.
            if (n == u"SKLAD" || n == u"POZNAMKA2") continue;
            const cp::HodnotaC h = cp::hodnotaC(r, n);
            // The field type is tested before the value's kind: MNOZX arrives as a number in
            // Currency but its field is an integer.
            if (p.typ == T::Integer) t.FieldByName(n).setAsInteger(int(h.c.toDouble()));
            else if (h.cislo) t.FieldByName(n).setAsCurrency(h.c);
            else t.FieldByName(n).setAsString(h.t);
        }
        t.Post();
    }
    t.First();
}

QStringList ParametryTiskuCeniku(int vyberCen, const QString& kategorie, const QString& mena, const QString& kurz)
{
    // The template reads these by position, so an empty value still has to occupy its place.
    return {QLatin1String(kSestavaCeniku), TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.Misto.str().trimmed(),
            TH002.PSC.str().trimmed(), TH002.ICO.str().trimmed(), TH002.DIC.str().trimmed(), TH002.Telefon1.str().trimmed(),
            TH002.Telefon2.str().trimmed(), TH002.Telefax.str().trimmed(), TH002.Uzivatel.str().trimmed(), QString::number(vyberCen),
            KategorieBezCeny(kategorie) ? QStringLiteral("N") : QStringLiteral("A"), mena.trimmed(), kurz.trimmed()};
}

} // namespace stock::nabidka

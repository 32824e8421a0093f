/*
 * Sums the wage lines of production orders in two ways, writes either result to a workbook and
 * keeps a record of outputs. PrehledPoPrikazech looks its set up through Sestavy, and its Prehled
 * goes to UlozSesit. MzdyPolozek groups without a set, and its rows go to UlozSesitPolozek, which
 * needs the same `souhrn` for a fitting title. DrivejsiVystupy reads back the V048 records that
 * ZapisV048 inserts, so a question about earlier outputs has to be asked before the new record is
 * written.
 */
#include "production/prehledmezd.h"
#include <QHash>
#include <QRegularExpression>
#include "documents/pravidladph.h"
#include "platform/db/query.h"
#include "platform/programtime.h"
#include "platform/sesitzapis.h"
#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace prehledmezd {

namespace {
QString txtM(const char* t) { return QString::fromUtf8(t); }
} // namespace

// A run of commas and white space counts as one separator: "101, 102 ,,103" gives three items.
// Repeated items stay in the list, and PrehledPoPrikazech deals with them.
QStringList PolozkySeznamu(const QString& seznam)
{
    QStringList p;
    for (const QString& s : seznam.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
        p << s.left(15);
    return p;
}

QString DotazSestav() { return QStringLiteral("select SESTAVA,POPIS from VC09 order by SESTAVA"); }

std::vector<Sestava> Sestavy(db::Transaction& tr)
{
    std::vector<Sestava> v;
    db::Query q(tr, QStringLiteral("select SESTAVA, POPIS, SEZNAM from VC09 order by SESTAVA"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        v.push_back({q.field(0).AsInteger(), q.field(1).AsString().trimmed(), PolozkySeznamu(q.field(2).AsString())});
    return v;
}

std::optional<Prehled> PrehledPoPrikazech(db::Transaction& tr, const QStringList& prikazy, int sestava)
{
    Prehled p;
    bool nalezena = false;
    for (const Sestava& s : Sestavy(tr))
        if (s.cislo == sestava) {
            p.sestava = s;
            nalezena = true;
        }
    // An unknown set and a set without items give the same empty result, so the caller cannot tell
    // which it was.
    if (!nalezena || p.sestava.polozky.isEmpty()) return std::nullopt;
    const int sloupcu = std::min<int>(SloupcuPolozek, int(p.sestava.polozky.size()));
    {
        db::Query d(tr, QStringLiteral("select POPIS from VC05 where CISLO = :CISLO"));
        for (int i = 0; i < sloupcu; ++i) {
            d.ParamByName(QStringLiteral("CISLO")).setString(p.sestava.polozky[i]);
            d.ExecQuery();
            // An item not found in VC05 still adds an empty text, because `popisy` is matched to
            // the columns by position.
            p.popisy << (d.Eof() ? QString() : d.field(0).AsString().trimmed());
            d.Close();
        }
    }
    QHash<QString, int> sloupec;
    // Maps all items of the set, also those past the shown columns, since they count in the total.
    // For a repeated item the first position wins: in 101, 102, 101 the wages of 101 go to the
    // first column and the third stays zero, so nothing is counted twice.
    for (int i = 0; i < p.sestava.polozky.size(); ++i)
        if (!sloupec.contains(p.sestava.polozky[i])) sloupec.insert(p.sestava.polozky[i], i);
    // Group is not tested here, unlike in MzdyPolozek: a line counts when its item is in VC05 and
    // in the set.
    db::Query q(tr, QStringLiteral("select B.CISLO, B.MNOZ, C.CENA, A.ZAKAZKA from V047 B"
                                   " join VC05 C on C.CISLO = B.CISLO join V046 A on A.CISLOVP = B.CISLOVP"
                                   " where B.CISLOVP = :CISLOVP order by B.RADEK"));
    for (const QString& vp : prikazy) {
        RadekPrehledu r;
        r.cisloVP = vp;
        r.mnoz.assign(size_t(sloupcu), Currency());
        r.kc.assign(size_t(sloupcu), Currency());
        q.ParamByName(QStringLiteral("CISLOVP")).setString(vp);
        // Stays false when no line belongs to the set; such an order gets no row at all rather
        // than a row of zeros.
        bool ma = false;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            r.zakazka = q.field(3).AsInt64();
            const int i = sloupec.value(q.field(0).AsString().trimmed(), -1);
            if (i < 0) continue;
            ma = true;
            // each line is taken to hundredths (its quantity) and to hellers (its amount) before it is summed
            const Currency mn = doklad::ZakladRadku(q.field(1).AsCurrency(), Currency::fromInt(1), QString()).value_or(Currency());
            // The amount comes from the full quantity, not from the rounded `mn`: 1.234 at a price
            // of 100 gives 123.40, though the quantity is summed as 1.23. An amount that cannot be
            // computed counts as zero.
            const Currency kc = doklad::ZakladRadku(q.field(1).AsCurrency(), q.field(2).AsCurrency(), QString()).value_or(Currency());
            r.kcelk = r.kcelk + kc;
            // Items past the last shown column have entered the total above but have no cell, so
            // `kcelk` can exceed the sum of the visible amounts.
            if (i < sloupcu) {
                r.mnoz[size_t(i)] = r.mnoz[size_t(i)] + mn;
                r.kc[size_t(i)] = r.kc[size_t(i)] + kc;
            }
        }
        q.Close();
        if (ma) p.radky.push_back(r);
    }
    return p;
}

// The sums live in one map across all orders, so lines of the same item from several orders meet
// in one row when grouped by job or in total. An order listed twice in `prikazy` is added twice.
std::vector<RadekPolozky> MzdyPolozek(db::Transaction& tr, const QStringList& prikazy, int souhrn)
{
    db::Query q(tr, QStringLiteral("select B.CISLO, B.MNOZ, C.CENA, C.NAZEV, C.POPIS, A.ZAKAZKA from V047 B"
                                   " join VC05 C on C.CISLO = B.CISLO join V046 A on A.CISLOVP = B.CISLOVP"
                                   " where B.CISLOVP = :CISLOVP and B.SKUP = '9' and B.CISLO <> '' order by B.RADEK"));
    // an item number is no number at all where the wage items have letters: the sums are kept by the number's text
    auto klicCisla = [](const QString& c) {
        // Makes the sort key of an item: 9 comes before 10, and a number with letters, such as
        // "A1", gets the largest value and so follows the numeric ones. The text stays in the key,
        // so "07" and "7" remain separate items.
        bool ok = false;
        const qlonglong n = c.toLongLong(&ok);
        return std::pair{ok ? n : std::numeric_limits<qlonglong>::max(), c};
    };
    std::map<std::tuple<QString, qlonglong, QString>, RadekPolozky> soucty;
    for (const QString& vp : prikazy) {
        q.ParamByName(QStringLiteral("CISLOVP")).setString(vp);
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const QString cislo = q.field(0).AsString().trimmed();
            // Any `souhrn` other than 1 and 2 gives the total; TitulekSouhrnu chooses its title by
            // the same rule.
            const QString polozka = souhrn == 1 ? vp : souhrn == 2 ? QString::number(q.field(5).AsInt64()) : QStringLiteral("*");
            const auto [n, t] = klicCisla(cislo);
            RadekPolozky& r = soucty[{polozka, n, t}];
            // An empty `cislo` marks an entry the map has just created, as the query leaves out
            // lines without an item. Name and description are therefore taken from the first line
            // met.
            if (r.cislo.isEmpty()) r = {polozka, cislo, q.field(3).AsString().trimmed(), q.field(4).AsString().trimmed(), {}, {}};
            // The quantity is summed with all its decimals, unlike in PrehledPoPrikazech; only the
            // amount is rounded line by line.
            r.mnoz = r.mnoz + q.field(1).AsCurrency();
            r.kc = r.kc + doklad::ZakladRadku(q.field(1).AsCurrency(), q.field(2).AsCurrency(), QString()).value_or(Currency());
        }
        q.Close();
    }
    std::vector<RadekPolozky> v;
    v.reserve(soucty.size());
    for (auto& [k, r] : soucty) v.push_back(std::move(r));
    // The map compares jobs as text and puts "10" before "9". The sort has to be stable, so that
    // the items within one job keep the order the map gave them.
    if (souhrn == 2)   // jobs by their number's value
        std::stable_sort(v.begin(), v.end(), [](const RadekPolozky& a, const RadekPolozky& b) {
            return a.polozka.toLongLong() < b.polozka.toLongLong();
        });
    return v;
}

QString TitulekSouhrnu(int souhrn)
{
    return souhrn == 1 ? txtM("Výr.číslo") : souhrn == 2 ? txtM("Zakázka") : txtM("Celkem");
}

bool UlozSesitPolozek(const std::vector<RadekPolozky>& radky, int souhrn, const QString& soubor, QString* chyba)
{
    sesit::ZapisSesitu s(soubor);
    const QStringList titulky{TitulekSouhrnu(souhrn), txtM("Položka"), txtM("Název"), txtM("Popis položky"),
                              txtM("Množství celkem"), txtM("Celkem Kč")};
    // the grid's widths in pixels, an eighth of them in characters
    const int sirky[] = {70, 60, 90, 200, 80, 90};
    const sesit::Pismo hlava{false, true, sesit::Cervena}, modra{false, false, sesit::Modra};
    s.vyskaRadku(1, 17);
    // The loop runs over the titles but indexes `sirky` as well, so a new title needs its width
    // too. A width of 70 pixels becomes 8.75 characters.
    for (int c = 0; c < int(titulky.size()); ++c) {
        s.sirkaSloupce(c + 1, sirky[c] / 8.0);
        s.text(1, c + 1, titulky[c], hlava);
    }
    int r = 2;
    for (const RadekPolozky& x : radky) {
        s.text(r, 1, x.polozka, modra);
        s.text(r, 2, x.cislo, modra);
        s.text(r, 3, x.nazev, modra);
        s.text(r, 4, x.popis, modra);
        // Quantity and amount go in as numbers, not formatted text, so the workbook can calculate
        // with them.
        s.cislo(r, 5, x.mnoz.toDouble(), modra);
        s.cislo(r, 6, x.kc.toDouble(), modra);
        ++r;
    }
    return s.uloz(chyba);
}

// The texts follow the order of `prikazy`, and by date within each order. An empty list means that
// no output of this kind is recorded for these orders and this set.
QStringList DrivejsiVystupy(db::Transaction& tr, const QStringList& prikazy, int sestava, const QString& druh)
{
    QStringList v;
    // The left join keeps a record whose user is no longer in H011; its text then ends without a
    // name.
    db::Query q(tr, QStringLiteral("select A.CISLOVP, A.DATUM, H011.UZIVATEL from V048 A left join H011 on H011.CU = A.CU"
                                   " where A.CISLOVP = :CISLOVP and A.SESTAVA = :SESTAVA and A.DRUH = :DRUH order by A.DATUM"));
    for (const QString& vp : prikazy) {
        q.ParamByName(QStringLiteral("CISLOVP")).setString(vp);
        q.ParamByName(QStringLiteral("SESTAVA")).setInteger(sestava);
        q.ParamByName(QStringLiteral("DRUH")).setString(druh);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            v << q.field(0).AsString().trimmed() + QStringLiteral("  ") +
                     q.field(1).AsDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QStringLiteral("  ") +
                     q.field(2).AsString().trimmed();
        q.Close();
    }
    return v;
}

// All orders are recorded in one piece of work on one transaction. The joined order numbers serve
// as its key text, cut to 100 characters; the cut does not affect which orders are inserted.
TVysledekUkonu ZapisV048(TProvadecUkonu& provadec, const QStringList& prikazy, int sestava, const QString& druh, int cu)
{
    TUkonKnihy u;
    u.popis = txtM("Výrobní příkazy");
    u.klice = prikazy.join(QLatin1Char(',')).left(100);
    u.rutina = QStringLiteral("TFormV13.ZapisV048");
    u.zprava = txtM("Záznam o zpracování mezd z knihy VP se nepodařilo zapsat !");
    u.prace = [&](TTransakceKnihy& t) {
        db::Query q(t.rok, QStringLiteral("INSERT INTO V048 (CISLOVP,SESTAVA,DRUH,DATUM,CU) VALUES (:CISLOVP,:SESTAVA,:DRUH,:DATUM,:CU)"));
        for (const QString& vp : prikazy) {
            q.ParamByName(QStringLiteral("CISLOVP")).setString(vp);
            q.ParamByName(QStringLiteral("SESTAVA")).setInteger(sestava);
            q.ParamByName(QStringLiteral("DRUH")).setString(druh);
            // The time is read anew for each order, so records of one output may differ slightly
            // in DATUM and cannot be grouped by an equal time.
            q.ParamByName(QStringLiteral("DATUM")).setDateTime(programtime::now());
            q.ParamByName(QStringLiteral("CU")).setInteger(cu);
            q.ExecQuery();
        }
    };
    return provadec.Proved(u, QStringLiteral("V046"), prikazy.join(QLatin1Char(',')).left(100));
}

QString JmenoSouboru(const QString& popis)
{
    QString j = popis.trimmed();
    // Forbidden characters go before the dots are handled, because removing one can bring two dots
    // together: "./." becomes "..", then ".", then nothing. "Mzdy: 1/2" becomes "Mzdy 12".
    j.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")));
    j.replace(QStringLiteral(".."), QStringLiteral("."));
    while (j.startsWith(QLatin1Char('.'))) j.remove(0, 1);
    // A description with nothing usable left still gives a file name, and a long one is cut to 60
    // characters.
    return j.isEmpty() ? QStringLiteral("mzdy") : j.left(60);
}

bool UlozSesit(const Prehled& p, const QString& soubor, QString* chyba)
{
    using sesit::Pismo;
    sesit::ZapisSesitu s(soubor);
    const Pismo modra{true, true, sesit::Modra}, cerna{false, true, sesit::Cerna}, cervena{true, true, sesit::Cervena};
    s.sirkaSloupce(1, 10);
    s.sirkaSloupce(2, 8);
    s.sirkaSloupce(3, 11);
    s.vyskaRadku(1, 17);
    s.vyskaRadku(2, 17);
    s.text(1, 1, txtM("Výrobní"), modra);
    s.text(2, 1, txtM("číslo"), modra);
    s.text(1, 2, txtM("Zakázka"), cerna);
    s.text(1, 3, txtM("Celkem Kč"), cervena);
    // Item `i` takes columns 2i+4 and 2i+5, after the three fixed ones: the first item has 4 and
    // 5, the thirtieth 62 and 63.
    for (int i = 0; i < int(p.popisy.size()); ++i) {
        s.text(1, 2 * i + 4, p.popisy[i], cerna);
        s.text(2, 2 * i + 4, txtM("Množství"), Pismo{false, true, sesit::Modra});
        s.text(2, 2 * i + 5, txtM("Kč"), Pismo{false, true, sesit::Cervena});
        s.sirkaSloupce(2 * i + 4, 8);
        s.sirkaSloupce(2 * i + 5, 10);
    }
    // Two heading rows come first, so the orders start at row 3.
    int r = 3;
    for (const RadekPrehledu& x : p.radky) {
        s.text(r, 1, x.cisloVP);
        s.text(r, 2, QString::number(x.zakazka));
        s.cislo(r, 3, x.kcelk.toDouble());
        // This loop follows `mnoz` while the headings follow `popisy`. PrehledPoPrikazech gives
        // both the same length, which keeps the numbers under their titles.
        for (int i = 0; i < int(x.mnoz.size()); ++i) {
            s.cislo(r, 2 * i + 4, x.mnoz[size_t(i)].toDouble());
            s.cislo(r, 2 * i + 5, x.kc[size_t(i)].toDouble());
        }
        ++r;
    }
    return s.uloz(chyba);
}

} // namespace prehledmezd

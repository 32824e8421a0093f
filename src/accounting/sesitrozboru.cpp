/*
 * Builds the cost and revenue analysis as sheets whose totals are formulas, each stored with its
 * value. RadkyU053 copies the balance table into rows, and NaplnList or NaplnList2 passes over
 * them once, closing class and group blocks as the parameters ask. A List holds the current row
 * number and the values already written; a Pruchod holds where the open blocks begin and which
 * rows carry totals. Blocks are found by comparing neighbouring rows, so the input must come
 * sorted by group and class, and the last block is closed after the loop.
 */
#include "accounting/sesitrozboru.h"
#include <QStringList>
#include <map>
#include "platform/memtable/memtable.h"
#include "platform/sesitzapis.h"

namespace rozborxls {

namespace {

QString txtRx(const char* s) { return QString::fromUtf8(s); }

const sesit::Pismo Tucne{true, false, sesit::Cerna};
const sesit::Pismo Obycejne{false, false, sesit::Cerna};

// The values of columns D and E of one written row: turnover of the period and since the start of
// the year, or crowns and euros on the EUR sheet.
struct Hodnoty {
    Currency d, e;
};

// The sheet being filled: the row counter and the values of the rows
// written, which the formulas' results are summed from.
class List {
public:
    List(sesit::ZapisSesitu& z, const Parametry& p) : z_(z), p_(p) {}
    // Callers move r themselves; none of the methods below does, so several calls fill one row.
    int r = 0;
    std::map<int, Hodnoty> hodnoty;

    void text(int sl, const QString& t, bool tucne = false) { z_.text(r, sl, t, tucne ? Tucne : Obycejne); }
    void cislo(int sl, Currency v, const sesit::Pismo& p = Obycejne) { z_.cislo(r, sl, v.toDouble(), p); }
    // German labels need exactly DE, while jazyk() holds for any language set and adds the
    // account's second name in column 3.
    bool de() const { return p_.jazyk == QLatin1String("DE"); }
    bool jazyk() const { return !p_.jazyk.isEmpty(); }
    void data(const Radek& x)
    {
        text(1, x.ucet.rightJustified(6, QLatin1Char('0')));
        text(2, x.nazev);
        if (jazyk()) text(3, x.nazevCJ);
        z_.cislo(r, 4, x.obratObd.toDouble(), Obycejne);
        z_.cislo(r, 5, x.obrat.toDouble(), Obycejne);
        // Without this entry the totals' stored values would miss the row, though their formulas
        // would count it.
        hodnoty[r] = {x.obratObd, x.obrat};
    }
    // D and E of row r: the sum of the rows `radky` with their signs.
    void soucet(const std::vector<std::pair<int, int>>& radky, bool rozsah)
    {
        // The pairs mean two things. With `rozsah` the first pair alone is used, as the first and
        // last row; otherwise each pair is a row and its sign.
        Hodnoty h;
        QStringList odkazy;
        if (rozsah && !radky.empty()) {
            const int a = radky[0].first, b = radky[0].second;
            // Rows without an entry, such as headings and blanks, add nothing, just as SUM passes
            // over them. A total row inside the range would be counted, in the value and in the
            // formula alike.
            for (auto i = hodnoty.lower_bound(a); i != hodnoty.end() && i->first <= b; ++i) h.d += i->second.d, h.e += i->second.e;
            for (const char* s : {"D", "E"}) odkazy << QStringLiteral("%1%2:%1%3").arg(QLatin1String(s)).arg(a).arg(b);
        } else {
            for (const auto& [radek, znamenko] : radky) {
                const Hodnoty v = hodnoty.count(radek) ? hodnoty[radek] : Hodnoty{};
                h.d += znamenko < 0 ? -v.d : v.d;
                h.e += znamenko < 0 ? -v.e : v.e;
            }
        }
        for (int sl = 0; sl < 2; ++sl) {
            QString f;
            if (rozsah) {
                // An empty list gives =0, since SUM needs at least one argument.
                f = radky.empty() ? QStringLiteral("=0") : QStringLiteral("=SUM(") + odkazy[sl] + QLatin1Char(')');
            } else {
                QStringList c;
                for (const auto& [radek, znamenko] : radky)
                    c << (znamenko < 0 ? QStringLiteral("-") : QString()) + QLatin1Char(sl ? 'E' : 'D') + QString::number(radek);
                // Rows {10, 1} and {7, -1} give =SUM(D10,-D7) in column D; with 500 and 300 there,
                // the stored value is 200.
                f = c.isEmpty() ? QStringLiteral("=0") : QStringLiteral("=SUM(") + c.join(QLatin1Char(',')) + QLatin1Char(')');
            }
            z_.vzorec(r, 4 + sl, f, (sl ? h.e : h.d).toDouble(), Tucne);
        }
        // Total rows are recorded too, so that later totals can be summed from them.
        hodnoty[r] = h;
    }
    void soucetRadek(const QString& popis, const QString& popisDE, const std::vector<std::pair<int, int>>& radky, bool rozsah)
    {
        text(2, popis, true);
        if (de() && !popisDE.isEmpty()) text(3, popisDE, true);
        soucet(radky, rozsah);
    }

private:
    sesit::ZapisSesitu& z_;
    const Parametry& p_;
};

std::vector<std::pair<int, int>> seznam(const std::vector<int>& radky)
{
    std::vector<std::pair<int, int>> r;
    for (int x : radky) r.push_back({x, 1});
    return r;
}

// Leaves l.r on the row above the first data row: 3 for Czech, 5 for German with its second title
// and second row of heads, 2 for another language, which gets the title and a blank row.
void hlavicky(List& l, const Parametry& p)
{
    const int sl = p.jazyk.isEmpty() ? 2 : 3;
    l.r = 1;
    l.text(sl, txtRx("Rozbory hospodaření za období %1-%2").arg(p.obd1).arg(p.obd2), true);
    if (l.de()) {
        l.r = 2;
        l.text(sl, txtRx("Wirtschaftsanalysen für den Zeitraum %1-%2").arg(p.obd1).arg(p.obd2), true);
    }
    ++l.r;
    const QString obd = QString::number(p.obd2);
    if (p.jazyk.isEmpty()) {
        ++l.r;
        const QStringList h = {txtRx("Účet"), txtRx("Název účtu"), txtRx("Název účtu "), txtRx("Za období ") + obd, txtRx("Od počátku roku")};
        for (int i = 0; i < h.size(); ++i) l.text(i + 1, h[i], true);
    } else if (l.de()) {
        ++l.r;
        const QStringList h1 = {txtRx("Účet"), txtRx("Nákladové středisko"), txtRx("Kostenstellen"), txtRx("Za období ") + obd,
                                txtRx("Od počátku roku")};
        for (int i = 0; i < h1.size(); ++i) l.text(i + 1, h1[i], true);
        ++l.r;
        const QStringList h2 = {txtRx("Konto"), txtRx("Název účtu"), txtRx("Kontenname"), txtRx("für Zeitraum ") + obd,
                                txtRx("Umsatz vom Jahresbeginn")};
        for (int i = 0; i < h2.size(); ++i) l.text(i + 1, h2[i], true);
    }
}

// One account's names and the rows it was written to, gathered during the pass so that the closing
// section can add them up across groups.
struct Souhrn {
    QString nazev, nazevCJ;
    std::vector<int> radky;
};

// The pass's counters (the class and group blocks, the total rows).
struct Pruchod {
    // First row of the open class block, first row of the open group block, and the row of the
    // last cost total still waiting for its result (0 for none).
    int s = 0, g = 0, h = 0;
    // The # stands for no block opened yet. It is also the group value when there is no grouping,
    // so no group change is seen then.
    QString predTrida = QStringLiteral("#"), predSkup = QStringLiteral("#");
    std::vector<int> naklady, vynosy;
    // The map keeps the accounts in key order, which becomes the order of the account totals.
    std::map<QString, Souhrn> ucty;
};

// Expects l.r on the block's last data row. With Czech heads, costs in rows 4 to 6 and revenues in
// 8 and 9, the cost total goes to row 7 as =SUM(D4:D6), the revenue total to row 10 and the result
// to row 11 as =SUM(D10,-D7).
void tridaCelkem(List& l, Pruchod& x)
{
    const int e = l.r;
    ++l.r;
    const bool naklady = x.predTrida == QLatin1String("5"), vynosy = x.predTrida == QLatin1String("6");
    if (naklady) x.h = l.r;
    l.soucetRadek(naklady ? txtRx("Náklady celkem") : txtRx("Výnosy celkem"), naklady ? txtRx("Gesamtkosten") : txtRx("Gesamterträge"),
                  {{x.s, e}}, true);
    (vynosy ? x.vynosy : x.naklady).push_back(l.r);
    if (vynosy) {
        ++l.r;
        std::vector<std::pair<int, int>> v{{l.r - 1, 1}};
        if (x.h != 0) v.push_back({x.h, -1});
        l.soucetRadek(txtRx("Výsledek hospodaření"), txtRx("Wirtschaftsergebnis"), v, false);
        // Cleared so that the same cost total is not subtracted a second time.
        x.h = 0;
    }
}

// Like tridaCelkem, but over the rows since x.g. The total's row joins the cost or the revenue
// list by the class given; the firm's total is later built from the cost list.
void skupinaCelkem(List& l, Pruchod& x, const QString& popis, const QString& trida)
{
    const int k = l.r;
    ++l.r;
    l.soucetRadek(popis, txtRx("Gesamtkosten"), {{x.g, k}}, true);
    (trida == QLatin1String("6") ? x.vynosy : x.naklady).push_back(l.r);
}

} // namespace

std::vector<Radek> RadkyU053(const MemTable& u053)
{
    std::vector<Radek> r;
    // Walking the table moves its cursor, hence the cast; the caller's table ends up on its first
    // row, wherever it stood before.
    MemTable& t = const_cast<MemTable&>(u053);
    for (t.First(); !t.Eof(); t.Next()) {
        auto s = [&](const char* pole) { return t.hasField(QLatin1String(pole)) ? t.TextPole(QLatin1String(pole)).trimmed() : QString(); };
        Radek x{s("Ucet"), s("NazevUctu"), s("NazevUctuCJ"), s("Trida"), s("Stred"), s("NazevStred"), s("Zakazka"), s("NazevZak"),
                t.CastkaPole(QStringLiteral("ObratObd")), t.CastkaPole(QStringLiteral("Obrat"))};
        // Account 501000 without a class falls into class 5.
        if (x.trida.isEmpty()) x.trida = x.ucet.left(1);
        r.push_back(x);
    }
    t.First();
    return r;
}

void NaplnList(sesit::ZapisSesitu& z, const std::vector<Radek>& radky, const Parametry& p)
{
    List l(z, p);
    hlavicky(l, p);
    const double sirky[] = {6, 30, p.jazyk.isEmpty() ? 0.0 : 40.0, 20, 20};
    for (int i = 0; i < 5; ++i) z.sirkaSloupce(i + 1, sirky[i]);
    for (int i = 1; i <= l.r; ++i) z.vyskaRadku(i, 17);
    Pruchod x;
    x.s = x.g = l.r + 1;
    const QString slovo = p.typ == 1 ? txtRx("středisko") : p.typ == 2 ? txtRx("zakázku") : QString();
    QString posledniTrida;
    for (const Radek& d : radky) {
        const QString skup = p.typ == 1 ? d.stred : p.typ == 2 ? d.zakazka : QStringLiteral("#");
        // The class is closed on a group change too, or its total would run on across the next
        // group's rows.
        if (p.typR == 6 && (d.trida != x.predTrida || skup != x.predSkup)) {
            if (x.predTrida != QLatin1String("#")) tridaCelkem(l, x);
            x.predTrida = d.trida;
            x.s = l.r + 1;
        }
        if (p.typ > 0 && skup != x.predSkup) {
            if (p.typR == 5 && x.predSkup != QLatin1String("#")) {
                skupinaCelkem(l, x, txtRx("Celkem za ") + slovo + QLatin1Char(' ') + x.predSkup, d.trida);
                x.predTrida = QStringLiteral("#");
            }
            x.predSkup = skup;
            l.r += 2;
            if (p.typ == 1) {
                l.text(2, d.stred + QStringLiteral(" - ") + d.nazevStred, true);
                if (l.de() && p.nazevStrediskaDE) l.text(3, d.stred + QStringLiteral(" - ") + p.nazevStrediskaDE(d.stred), true);
            } else if (p.typ == 2) {
                l.text(2, d.zakazka + QStringLiteral(" - ") + d.nazevZak, true);
            }
            // Set again because the start noted above lies before the blank row and the heading.
            x.g = x.s = l.r + 1;
        }
        ++l.r;
        l.data(d);
        // The same account in several groups shares one entry, so its rows pile up, say 5 and 12
        // for =SUM(D5,D12).
        Souhrn& u = x.ucty[d.ucet];
        u.nazev = d.nazev;
        u.nazevCJ = d.nazevCJ;
        u.radky.push_back(l.r);
        posledniTrida = d.trida;
    }
    if (p.typR == 6 || (p.typR == 5 && p.typ == 0)) {
        // With costs only and no grouping the loop never sets the class, so 5 is put in to get the
        // cost label.
        if (x.predTrida == QLatin1String("#")) x.predTrida = p.typR == 5 ? QStringLiteral("5") : posledniTrida;
        tridaCelkem(l, x);
    }
    // The loop closes a group only when the next one starts, which leaves the last group for here.
    if (p.typ > 0 && p.typR == 5) skupinaCelkem(l, x, txtRx("Celkem za ") + slovo, posledniTrida);
    ++l.r;
    if (p.typ > 0 && p.typR == 5) {
        ++l.r;
        // Adds the group totals, not the data rows: totals in rows 9 and 15 give =SUM(D9,D15).
        l.soucetRadek(txtRx("Celkem za podnik"), txtRx("Gesamtkosten für ganze firma"), seznam(x.naklady), false);
    }
    if (p.typ > 0 && p.ucet1 != 500000 && p.ucet1 != 601000) {
        l.r += 2;
        l.text(2, txtRx("Účty celkem:"), true);
        if (l.de()) l.text(3, txtRx("Konto:"), true);
        for (const auto& [ucet, u] : x.ucty) {
            ++l.r;
            l.text(1, ucet);
            l.text(2, u.nazev);
            if (l.de()) l.text(3, u.nazevCJ);
            l.soucet(seznam(u.radky), false);
        }
    }
}

namespace {

const sesit::Pismo CerveneRx{false, false, sesit::Cervena};

// The heads of a sheet of the comprehensive analysis: the EUR sheet has no
// title, its rate in E1 and heads of its own.
void hlavicky2(List& l, sesit::ZapisSesitu& z, const Parametry& p)
{
    if (p.typ != 8) {
        hlavicky(l, p);
        if (l.de() && p.typR == 5) l.text(6, txtRx("Kst."), true);
        return;
    }
    l.r = 1;
    if (!l.de()) {
        ++l.r;
        const QStringList h = {txtRx("Účet"), txtRx("Název účtu"), txtRx("Název účtu "), txtRx("Za období ") + QString::number(p.obd2),
                               txtRx("Od počátku roku")};
        for (int i = 0; i < h.size(); ++i) l.text(i + 1, h[i], true);
        return;
    }
    // The euro cells hold numbers computed in dataEUR, not formulas on this cell, so changing E1
    // in the spreadsheet leaves them as they are.
    z.cislo(1, 5, p.kurzEUR.toDouble(), Tucne);
    ++l.r;
    const QStringList h = {txtRx("Konto"), txtRx("Konto CZ"), txtRx("Konto DE"), txtRx("CZK"), txtRx("EUR"), txtRx("Kst"),
                           txtRx("Bezeichnung Kst")};
    for (int i = 0; i < h.size(); ++i) l.text(i + 1, h[i], true);
}

// The heading of a centre's or an order's block.
void hlavickaSkupiny(List& l, const Parametry& p, const Radek& d)
{
    if (p.typ == 1) {
        l.text(2, d.stred + QStringLiteral(" - ") + d.nazevStred, true);
        if (l.de() && p.nazevStrediskaDE) l.text(3, d.stred + QStringLiteral(" - ") + p.nazevStrediskaDE(d.stred), true);
    } else if (p.typ == 2) {
        l.text(2, d.zakazka + QStringLiteral(" - ") + d.nazevZak, true);
    }
}

// A data row of the EUR sheet: costs negative and red, the euros at four
// decimals rounded to hellers half away from zero.
void dataEUR(List& l, const Parametry& p, const Radek& d)
{
    // The sign goes by the account's first digit, not by trida. At 25 crowns per euro a cost of
    // 1000 becomes -1000 and -40.
    const bool naklad = d.ucet.startsWith(QLatin1Char('5'));
    const Currency kc = naklad ? -d.obratObd : d.obratObd;
    Currency eur;
    // Without a positive rate the euros stay at zero and no division takes place.
    if (p.kurzEUR > Currency())
        eur = Currency::mulDiv(kc, Currency::Scale, p.kurzEUR.raw(), rounding::HalfAway).rounded(rounding::Hellers);
    const sesit::Pismo& pismo = naklad ? CerveneRx : Obycejne;
    l.text(1, d.ucet.rightJustified(6, QLatin1Char('0')));
    l.text(2, d.nazev);
    if (l.jazyk()) l.text(3, d.nazevCJ);
    l.cislo(4, kc, pismo);
    l.cislo(5, eur, pismo);
    l.text(6, d.stred);
    if (p.nazevStrediskaDE) l.text(7, p.nazevStrediskaDE(d.stred));
    // Stored with the sign shown in the cells, so that a total's value agrees with its formula.
    l.hodnoty[l.r] = {kc, eur};
}

// The group's value of a row: the centre (the EUR and the plain cost sheets
// are by centre too), the order, or none.
QString skupinaRx(const Parametry& p, const Radek& d)
{
    if (p.typ == 1 || p.typ == 8 || p.typ == 9) return d.stred;
    if (p.typ == 2) return d.zakazka;
    return QStringLiteral("#");
}

// After the pass: the last class's total and the result over every class
// total, the last group's total, the firm's total and the accounts' totals.
void zaverList2(List& l, Pruchod& x, const Parametry& p, const QString& slovo, const QString& posledniTrida)
{
    // The last class is not closed through tridaCelkem, because the result here spans all the
    // totals gathered rather than the latest pair.
    if (p.typR == 6 && x.predTrida != QLatin1String("#")) {
        const int e = l.r;
        ++l.r;
        const bool naklady = x.predTrida == QLatin1String("5");
        l.soucetRadek(naklady ? txtRx("Náklady celkem") : txtRx("Výnosy celkem"),
                      naklady ? txtRx("Gesamtkosten") : txtRx("Gesamterträge"), {{x.s, e}}, true);
        (naklady ? x.naklady : x.vynosy).push_back(l.r);
        ++l.r;
        std::vector<std::pair<int, int>> v;
        // A cost total in row 9 and a revenue total in row 14 give =SUM(-D9,D14).
        for (int n : x.naklady) v.push_back({n, -1});
        for (int n : x.vynosy) v.push_back({n, 1});
        l.soucetRadek(txtRx("Výsledek hospodaření"), txtRx("Wirtschaftsergebnis"), v, false);
    }
    if (p.typ > 0) {
        const QString popis = p.typ == 8 ? QString() : p.typ == 9 ? txtRx("Celkem za ") : txtRx("Celkem za ") + slovo;
        skupinaCelkem(l, x, popis, posledniTrida);
    }
    ++l.r;
    if (p.typR == 5 && p.typ < 8) {
        ++l.r;
        l.soucetRadek(txtRx("Celkem za podnik"), txtRx("Gesamtkosten für ganze firma"), seznam(x.naklady), false);
    }
    if (p.typ > 0 && p.ucet1 > 500000) {
        l.r += 2;
        l.text(2, txtRx("Účty celkem:"), true);
        if (l.de()) l.text(3, txtRx("Konto:"), true);
        for (const auto& [ucet, u] : x.ucty) {
            ++l.r;
            l.text(3, ucet);
            l.soucet(seznam(u.radky), false);
        }
    }
}

} // namespace

// The same kind of pass as NaplnList, but groups by centre or order get their total for costs and
// revenues alike, and typ 8 and 9 treat the whole list as one group.
void NaplnList2(sesit::ZapisSesitu& z, const std::vector<Radek>& radky, const Parametry& p)
{
    List l(z, p);
    hlavicky2(l, z, p);
    const double sirky[] = {6, 30, p.jazyk.isEmpty() ? 0.0 : 40.0, 20, 20, 6, 30};
    for (int i = 0; i < (p.typ == 8 ? 7 : 6); ++i) z.sirkaSloupce(i + 1, sirky[i]);
    for (int i = 1; i <= l.r; ++i) z.vyskaRadku(i, 17);
    Pruchod x;
    x.s = x.g = l.r + 1;
    const QString slovo = p.typ == 1 ? txtRx("středisko") : p.typ == 2 ? txtRx("zakázku") : QString();
    QString posledniTrida;
    bool prvni = true;
    for (const Radek& d : radky) {
        const QString skup = skupinaRx(p, d);
        if (p.typR == 6 && d.trida != x.predTrida) {
            if (x.predTrida != QLatin1String("#")) tridaCelkem(l, x);
            x.predTrida = d.trida;
            l.r += 2;
            hlavickaSkupiny(l, p, d);
            if (p.typ == 0) l.text(2, QString(), true);
            x.s = l.r + 1;
        }
        // For typ 8 and 9 the group start is set once, at the first row, and changes of centre are
        // passed over; the single total comes from zaverList2.
        if (p.typ >= 8 && prvni) {
            x.g = l.r + 1;
        } else if (p.typ > 0 && p.typ < 8 && skup != x.predSkup) {
            if (x.predSkup != QLatin1String("#"))
                skupinaCelkem(l, x, txtRx("Celkem za ") + slovo + QLatin1Char(' ') + x.predSkup, d.trida);
            l.r += 2;
            hlavickaSkupiny(l, p, d);
            x.g = l.r + 1;
            x.predTrida = QStringLiteral("#");
        }
        x.predSkup = skup;
        prvni = false;
        ++l.r;
        if (p.typ == 8) {
            dataEUR(l, p, d);
        } else {
            l.data(d);
            if (p.typR == 5) l.text(6, d.stred);
        }
        Souhrn& u = x.ucty[d.ucet];
        u.nazev = d.nazev;
        u.nazevCJ = d.nazevCJ;
        u.radky.push_back(l.r);
        posledniTrida = d.trida;
    }
    zaverList2(l, x, p, slovo, posledniTrida);
}

// Row 1 is kept for the heads, so an empty list leaves a sheet with the heads alone.
void NaplnStrediska(sesit::ZapisSesitu& z, const std::vector<Stredisko>& strediska)
{
    const double sirky[] = {10, 40, 40};
    for (int i = 0; i < 3; ++i) z.sirkaSloupce(i + 1, sirky[i]);
    const char* const hlavy[] = {"Středisko", "Název střediska", "KST DE"};
    for (int i = 0; i < 3; ++i) z.text(1, i + 1, txtRx(hlavy[i]), Tucne);
    int r = 1;
    for (const Stredisko& s : strediska) {
        ++r;
        z.text(r, 1, s.stred);
        z.text(r, 2, s.nazev);
        z.text(r, 3, s.nazevDE);
    }
}

QStringList ListyKomplexu()
{
    return {txtRx("Rozbor za podnik"), txtRx("Náklady za střediska"), txtRx("Náklady bez mezisoučtů"), txtRx("Náklady EUR"),
            txtRx("Střediska")};
}

} // namespace rozborxls

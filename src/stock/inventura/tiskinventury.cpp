/*
 * Sorts, filters and searches inventory lines held in memory, and turns them into the two memory
 * tables a printed report reads. No database is touched and the functions share no state, so each
 * result depends on its arguments alone. For a print, PripravTiskInventury drops the lines the
 * template and the options exclude, orders the rest with SeradRadky, fills a one-row head table
 * and a detail table, and then describes the job. The check for a missing difference calculation
 * is separate and has to be called by whoever prints.
 */
#include "stock/inventura/tiskinventury.h"
#include <QDate>
#include <algorithm>
#include "platform/memtable/memtable.h"
#include "shared/printing/tisk.h"

namespace stock::inventura {

namespace {

// Both sides are upper-cased first, so names differing only in case compare equal and the next key
// decides.
int porovnej(const QString& a, const QString& b) { return QString::localeAwareCompare(a.toUpper(), b.toUpper()); }

// Each order as its keys compared one after another.
bool pred(const RadekInventury& a, const RadekInventury& b, int trideni)
{
    // Settings 11 to 14 fold onto 1 to 4: 13 becomes 3, name then item number. A value such as 15
    // becomes 5 and ends in the default, the item number.
    const int t = trideni > 10 ? trideni - 10 : trideni;
    const auto klice = [&](std::initializer_list<int> k) {
        // The first key that differs decides. For t = 4, two lines of equal price go on to the
        // name, and with equal names to the description.
        for (int c : k) {
            int v = 0;
            switch (c) {
            case 0: v = a.Cislo < b.Cislo ? -1 : (b.Cislo < a.Cislo ? 1 : 0); break;
            case 1: v = porovnej(a.Nazev, b.Nazev); break;
            case 2: v = porovnej(a.Popis, b.Popis); break;
            case 3: v = a.PCenaD < b.PCenaD ? -1 : (b.PCenaD < a.PCenaD ? 1 : 0); break;
            }
            if (v != 0) return v < 0;
        }
        // Lines equal in every key must give false in both directions, because std::stable_sort
        // requires a strict ordering.
        return false;
    };
    switch (t) {
    case 1: return klice({1, 2});
    case 2: return klice({2});
    case 3: return klice({1, 0});
    case 4: return klice({3, 1, 2});
    default: return klice({0});
    }
}

} // namespace

void SeradRadky(std::vector<RadekInventury>& radky, int trideni)
{
    // Lines with equal keys keep the order they came in, which matters for order 2, where only the
    // description is compared.
    std::stable_sort(radky.begin(), radky.end(),
                     [trideni](const RadekInventury& a, const RadekInventury& b) { return pred(a, b, trideni); });
}

const QStringList& NazvyZobrazeni()
{
    static const QStringList n = {QStringLiteral("Všechny"), QStringLiteral("Nenulové"), QStringLiteral("Vyhledané"),
                                  QStringLiteral("Jen rozdíly"), QStringLiteral("Zadané"), QStringLiteral("Nezadané")};
    return n;
}

bool VZobrazeni(const RadekInventury& r, Zobrazeni z, const QSet<QString>& nalezene)
{
    const Currency nula;
    switch (z) {
    case Zobrazeni::Vsechny: return true;
    // A line counted as 0 whose card balance is 5 still belongs here; it drops out only when both
    // figures are zero.
    case Zobrazeni::Nenulove: return r.Stav != nula || r.Zust != nula;
    case Zobrazeni::Vyhledane: return nalezene.contains(r.Cislo);
    case Zobrazeni::JenRozdily: return r.Zust != r.Stav;
    case Zobrazeni::Zadane: return r.zadano();
    case Zobrazeni::Nezadane: return !r.zadano();
    }
    return true;
}

int NajdiRadek(const std::vector<RadekInventury>& radky, Hledani podle, const QString& text, bool sDPH, int od)
{
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty()) return -1;
    // The typed price is brought to the form of the formatted one: "1 250,5" becomes "1250.5",
    // which is a prefix of "1250.50".
    QString cena = t;
    cena.remove(QLatin1Char(' '));
    cena.replace(QLatin1Char(','), QLatin1Char('.'));
    // A negative `od` starts at the first line, and one past the end finds nothing. Passing the
    // last hit plus one continues the search.
    for (int i = std::max(0, od); i < int(radky.size()); ++i) {
        const RadekInventury& r = radky[size_t(i)];
        bool ano = false;
        switch (podle) {
        case Hledani::Cislo: ano = r.Cislo.toUpper().startsWith(t); break;
        case Hledani::Nazev: ano = r.Nazev.toUpper().startsWith(t); break;
        case Hledani::Popis: ano = r.Popis.toUpper().contains(t); break;
        // the price as far as it is typed: "12" and "12,5" find 12,50
        case Hledani::Cena: ano = (sDPH ? r.PCenaD : r.PCena).toString(2).startsWith(cena); break;
        }
        if (ano) return i;
    }
    return -1;
}

bool ChybiVypocetRozdilu(const std::vector<RadekInventury>& radky)
{
    // One line is enough: its balance differs from ZustSkut while its difference is still zero.
    return std::any_of(radky.begin(), radky.end(),
                       [](const RadekInventury& r) { return r.Stav != r.ZustSkut && r.Mnoz == Currency(); });
}

QString ZpravaChybiVypocet()
{
    return QStringLiteral("Dosud nebyl proveden výpočet rozdílů inventury !\rVe výsledku inventurního protokolu nejsou\r"
                          "zohledněny zadané skutečné stavy !");
}

bool PripravTiskInventury(const HlavaInventury& h, std::vector<RadekInventury> radky, const QString& sablona,
                          const VolbyTiskuInventury& v, int trideni, const QString& firma, const QString& uzivatel,
                          MemTable& hlava, MemTable& t, TiskovaUloha& uloha)
{
    const QString s = sablona.trimmed().toUpper();
    // The template is checked before anything is changed, so on false both tables and the job are
    // as the caller left them.
    if (s != u"TSKINV01" && s != u"TSKINV02" && s != u"TSKINV03") return false;
    const Currency nula;
    const auto tisknout = [&](const RadekInventury& r) {
        // The protocol ignores the print options and takes a line as soon as one of these five
        // amounts is not zero.
        if (s == u"TSKINV03")
            return r.Stav != nula || r.KZust != nula || r.PNZust != nula || r.Kc != nula || r.PorizNak != nula;
        // TSKINV01 looks at the count alone, TSKINV02 at count and balance. A line with count 0
        // and balance 5 is therefore left off the first and printed on the second, unless zero
        // lines are asked for.
        if (!v.nulove && (s == u"TSKINV01" ? r.Zust == nula : r.Zust == nula && r.Stav == nula)) return false;
        // The options narrow one another: with both set, a line must differ from its balance and
        // also never have been counted.
        if (v.jenRozdily && r.Zust == r.Stav) return false;
        if (v.nezadane && r.zadano()) return false;
        return true;
    };
    // `radky` is a copy, so removing and sorting here leaves the caller's lines alone.
    radky.erase(std::remove_if(radky.begin(), radky.end(), [&](const RadekInventury& r) { return !tisknout(r); }),
                radky.end());
    SeradRadky(radky, trideni);
    // the head: the report's one row; the lines: its detail
    hlava.Close();
    hlava.clearFields();
    hlava.addField(QStringLiteral("CISLOINV"), MemFieldType::LargeInt, 0);
    hlava.addField(QStringLiteral("DATUM"), MemFieldType::String, 10);
    hlava.addField(QStringLiteral("SKLAD"), MemFieldType::Integer, 0);
    hlava.addField(QStringLiteral("NAZEVSKLADU"), MemFieldType::String, 30);
    hlava.Open();
    hlava.Append();
    hlava.FieldByName(QStringLiteral("CISLOINV")).setAsInteger(h.CisloInv);
    // The date travels as text, and an invalid one prints as an empty string.
    hlava.FieldByName(QStringLiteral("DATUM")).setAsString(h.Datum.isValid() ? h.Datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    hlava.FieldByName(QStringLiteral("SKLAD")).setAsInteger(h.Sklad);
    hlava.FieldByName(QStringLiteral("NAZEVSKLADU")).setAsString(h.NazevSkladu);
    hlava.Post();
    hlava.First();
    t.Close();
    t.clearFields();
    const auto pole = [&t](const char* n, MemFieldType typ, int delka, const char* format) {
        const int i = t.addField(QLatin1String(n), typ, delka);
        if (format) t.fieldDef(i).displayFormat = QLatin1String(format);
    };
    pole("CISLO", MemFieldType::String, 30, nullptr);
    pole("NAZEV", MemFieldType::String, 30, nullptr);
    pole("POPIS", MemFieldType::String, 100, nullptr);
    pole("MJ", MemFieldType::String, 3, nullptr);
    for (const char* n : {"ZUST", "STAV", "MNOZ"}) pole(n, MemFieldType::Currency, 0, "#,##0.000");
    for (const char* n : {"PCENA", "PCENAD", "KC", "PORIZNAK"}) pole(n, MemFieldType::Currency, 0, "#,##0.00");
    t.Open();
    for (const RadekInventury& r : radky) {
        t.Append();
        t.FieldByName(QStringLiteral("CISLO")).setAsString(r.Cislo);
        t.FieldByName(QStringLiteral("NAZEV")).setAsString(r.Nazev);
        t.FieldByName(QStringLiteral("POPIS")).setAsString(r.Popis);
        t.FieldByName(QStringLiteral("MJ")).setAsString(r.MJ);
        const std::pair<const char*, Currency> castky[] = {{"ZUST", r.Zust},   {"STAV", r.Stav},     {"MNOZ", r.Mnoz},
                                                          {"PCENA", r.PCena}, {"PCENAD", r.PCenaD}, {"KC", r.Kc},
                                                          {"PORIZNAK", r.PorizNak}};
        // Each name in `castky` must be one of the columns defined above; a new amount has to be
        // added in both places.
        for (const auto& [n, c] : castky) t.FieldByName(QLatin1String(n)).setAsCurrency(c);
        t.Post();
    }
    t.First();
    uloha.nazev = s;
    // the parameter lines: 0 the report, 1 the firm, 2 the title, 3 the inventory, 12 who made the list
    QStringList p(13);
    p[0] = s;
    p[1] = firma;
    p[2] = QStringLiteral("Inventurní seznam");
    p[3] = QStringLiteral("Inventura číslo: %1").arg(h.CisloInv);
    p[12] = uzivatel;
    uloha.parametry = p;
    // The job keeps only a pointer to `hlava`, so that table must outlive the printing. The detail
    // table `t` is not attached here and stays the caller's to pass on.
    uloha.radky = &hlava;
    uloha.jedenZaznam = true;
    return true;
}

} // namespace stock::inventura

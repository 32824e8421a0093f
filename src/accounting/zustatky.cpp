/*
 * Builds a balance table per account, optionally split by STRED, ZAKAZKA or VYKON, from the
 * opening balances in H053 and the journal H052. VypocetU053 drives it: small builders compose the
 * SQL, navazRozsahy binds the ranges, nacti reads each result into Vysledek rows, and Pocitadlo
 * sums them in a map keyed by group and account until zapis writes the map to the memory table. Up
 * to five earlier years come from separate databases and go into their own columns of the same
 * rows. The kind `typ` must mean the same in the select list, the GROUP BY, the map key and the
 * table index. The functions at the end read code lists on their own.
 */
#include "accounting/zustatky.h"
#include <array>
#include <QHash>
#include <map>
#include <optional>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"

namespace zustatkyu053 {

// The string widths are limits that zapis relies on: it refuses rows whose keys are longer and
// cuts the names to fit. A width changed here has to be changed there too. The numbered columns
// run from 1 to 5, matching the arrays of five in Radek and the bound on pocetRoku.
const MemFieldSpec kPoleU053[] = {
    {"Typ", MemFieldType::String, 1},        {"Trida", MemFieldType::String, 1},
    {"SU", MemFieldType::String, 3},         {"Ucet", MemFieldType::String, 6},
    {"Stred", MemFieldType::String, 4},      {"Anal", MemFieldType::String, 4},
    {"Vykon", MemFieldType::String, 4},      {"Zakazka", MemFieldType::String, 10},
    {"PSMD", MemFieldType::Currency, 0},     {"PSDAL", MemFieldType::Currency, 0},
    {"PSOBDMD", MemFieldType::Currency, 0},  {"PSOBDDAL", MemFieldType::Currency, 0},
    {"ObratMD", MemFieldType::Currency, 0},  {"ObratDAL", MemFieldType::Currency, 0},
    {"ObratObdMD", MemFieldType::Currency, 0}, {"ObratObdDAL", MemFieldType::Currency, 0},
    {"Obrat", MemFieldType::Currency, 0},    {"ObratObd", MemFieldType::Currency, 0},
    {"ZustMD", MemFieldType::Currency, 0},   {"ZustDAL", MemFieldType::Currency, 0},
    {"NazevUctu", MemFieldType::String, 80}, {"NazevStred", MemFieldType::String, 30},
    {"NazevZak", MemFieldType::String, 30},  {"NazevVyk", MemFieldType::String, 30},
    {"NazevUctuCJ", MemFieldType::String, 80}, {"HospCinnost", MemFieldType::SmallInt, 0},
    {"Zust1MD", MemFieldType::Currency, 0},  {"Zust1DAL", MemFieldType::Currency, 0},
    {"Zust2MD", MemFieldType::Currency, 0},  {"Zust2DAL", MemFieldType::Currency, 0},
    {"Zust3MD", MemFieldType::Currency, 0},  {"Zust3DAL", MemFieldType::Currency, 0},
    {"Zust4MD", MemFieldType::Currency, 0},  {"Zust4DAL", MemFieldType::Currency, 0},
    {"Zust5MD", MemFieldType::Currency, 0},  {"Zust5DAL", MemFieldType::Currency, 0},
    {"Obrat1", MemFieldType::Currency, 0},   {"Obrat2", MemFieldType::Currency, 0},
    {"Obrat3", MemFieldType::Currency, 0},   {"Obrat4", MemFieldType::Currency, 0},
    {"Obrat5", MemFieldType::Currency, 0},
    {"CMPSMD", MemFieldType::Currency, 0},   {"CMPSDAL", MemFieldType::Currency, 0},
    {"CMPSMena", MemFieldType::String, 3},
};

// The key columns in the order every statement selects them; the one the
// kind groups on stands plain, the others as their largest value.
const char* const kKlice[] = {"UCET", "STRED", "ANAL", "VYKON", "ZAKAZKA"};
// Gives the zero-based place in kKlice of the column the kind groups on; a kind other than 1 to 3
// groups on the account alone.
int klicSkupiny(int typ) { return typ == 1 ? 1 : typ == 2 ? 4 : typ == 3 ? 3 : 0; }
// The numbers are one-based positions in the select list, so they are klicSkupiny plus one: kind 2
// has index 4 and groups by 5. The account in position 1 is part of every grouping. Reordering
// kKlice would silently group on the wrong column.
QString seskupeni(int typ)
{
    switch (typ) {
    case 1: return QStringLiteral("  GROUP BY 2,1");
    case 2: return QStringLiteral("  GROUP BY 5,1");
    case 3: return QStringLiteral("  GROUP BY 4,1");
    default: return QStringLiteral("  GROUP BY 1");
    }
}

// The key columns on the source's own columns: `pripona` "M"/"D" for a journal
// side, empty for the opening balances; `alias` "A." for the archive's joins.
QString klicoveSloupce(int typ, const QString& alias, const QString& pripona)
{
    // For kind 1 and the side "M" this gives "SELECT UCETM AS UCET, STREDM AS STRED, MAX(ANALM) AS
    // ANAL, MAX(VYKONM) AS VYKON, MAX(ZAKAZKAM) AS ZAKAZKA,". A key under MAX is merely one of the
    // values in the group.
    QStringList s;
    const int g = klicSkupiny(typ);
    for (int i = 0; i < 5; ++i) {
        const QString sloupec = alias + QLatin1String(kKlice[i]) + pripona;
        s << (i == g || i == 0 ? sloupec + QStringLiteral(" AS ") + QLatin1String(kKlice[i])
                     : QStringLiteral("MAX(%1) AS %2").arg(sloupec, QLatin1String(kKlice[i])));
    }
    // The text ends in a comma, so the caller has to go on with at least one aggregate column.
    return QStringLiteral("SELECT ") + s.join(QStringLiteral(", ")) + QStringLiteral(",");
}

// The account range and the optional ranges, on the source's columns.
QString rozsahy(const ParametryU053& p, const QString& alias, const QString& pripona)
{
    // Starts with the condition itself, so the text before it must end in "where" or "and". The
    // account range is present whatever the parameters, hence a statement never ends in a bare
    // "where".
    QString w = QStringLiteral(" (%1UCET%2 >= :UCET1) and (%1UCET%2 <= :UCET2)").arg(alias, pripona);
    // The lower bound alone decides whether a range is applied: with stred1 empty, stred2 is
    // ignored. The parameters are named after the bare column, without alias or side, so one
    // binding routine serves every statement.
    const auto rozsah = [&](bool dan, const char* sloupec, const char* par) {
        if (!dan) return;
        const QString s = alias + QLatin1String(sloupec) + pripona, n = QStringLiteral(":") + QLatin1String(par);
        w += QStringLiteral(" and (") + s + QStringLiteral(" >= ") + n + QStringLiteral("1) and (") + s + QStringLiteral(" <= ") + n +
             QStringLiteral("2)");
    };
    rozsah(!p.stred1.isEmpty(), "STRED", "STRED");
    rozsah(!p.anal1.isEmpty(), "ANAL", "ANAL");
    rozsah(!p.vykon1.isEmpty(), "VYKON", "VYKON");
    // Zero is a usable bound here; a negative zakazka1 means no range.
    rozsah(p.zakazka1 >= 0, "ZAKAZKA", "ZAKAZKA");
    return w;
}

// Binds exactly the parameters that rozsahy wrote, so the tests in both must stay the same;
// otherwise a parameter is left unbound or one is set that the statement does not have.
void navazRozsahy(db::Query& q, const ParametryU053& p)
{
    // Accounts are compared as text, so the number is padded to six digits: 21100 becomes
    // "021100". Without the zeros it would sort after "100000".
    q.ParamByName("UCET1").setString(QString::number(p.ucet1).rightJustified(6, QLatin1Char('0')));
    q.ParamByName("UCET2").setString(QString::number(p.ucet2).rightJustified(6, QLatin1Char('0')));
    const auto par = [&](const char* jmeno, const QString& od, const QString& po) {
        if (od.isEmpty()) return;
        q.ParamByName(QLatin1String(jmeno) + QLatin1Char('1')).setString(od);
        q.ParamByName(QLatin1String(jmeno) + QLatin1Char('2')).setString(po);
    };
    par("STRED", p.stred1, p.stred2);
    par("ANAL", p.anal1, p.anal2);
    par("VYKON", p.vykon1, p.vykon2);
    if (p.zakazka1 >= 0) {
        q.ParamByName("ZAKAZKA1").setInt64(p.zakazka1);
        q.ParamByName("ZAKAZKA2").setInt64(p.zakazka2);
    }
}

// The comparison is strict: when the range starts on the first day of the year, no earlier day is
// left to sum as turnover before the range.
bool datovyZacatekPlati(const ParametryU053& p, const KontextU053& k)
{
    return p.dleData && p.datum1.isValid() && p.datum1 > k.datum0101;
}

// One result row of any of the statements: its keys and the amounts it has.
struct Vysledek {
    QString ucet, stred, anal, vykon, zakazka, typUctu, cmpsMena;
    Currency psmd, psdal, psobdmd, psobddal, obratmd, obratdal, obratobdmd, obratobddal, cmpsmd, cmpsdal;
};

// Runs the statement and reads all of it into memory. The five keys are taken by position, in the
// order klicoveSloupce selects them, and the amounts by name, which lets one reader serve
// statements with different amount columns.
std::vector<Vysledek> nacti(db::Query& q)
{
    std::vector<Vysledek> v;
    q.ExecQuery();   // the columns are known once the statement is prepared
    const auto idx = [&](const char* n) { return q.fieldIndex(QLatin1String(n)); };
    const int iPSMD = idx("PSMD"), iPSDAL = idx("PSDAL"), iPSOBDMD = idx("PSOBDMD"), iPSOBDDAL = idx("PSOBDDAL"),
              iOMD = idx("OBRATMD"), iODAL = idx("OBRATDAL"), iOOMD = idx("OBRATOBDMD"), iOODAL = idx("OBRATOBDDAL"),
              iCMD = idx("CMPSMD"), iCDAL = idx("CMPSDAL"), iMena = idx("CMPSMENA"), iTyp = idx("TYPUCTU");
    // An amount the statement does not select has a negative index and reads as zero, so pricti
    // can add all the amounts of any row without knowing which statement it came from.
    const auto castka = [&](int i) { return i < 0 ? Currency() : q.field(i).AsCurrency(); };
    for (; !q.Eof(); q.Next()) {
        Vysledek r;
        r.ucet = q.field(0).AsString().trimmed();
        r.stred = q.field(1).AsString().trimmed();
        r.anal = q.field(2).AsString().trimmed();
        r.vykon = q.field(3).AsString().trimmed();
        // A null becomes an empty text while a stored zero becomes "0", so the two stay separate
        // keys for kind 2. The plain number format is also the one the V021 names are keyed by.
        r.zakazka = q.field(4).isNull() ? QString() : QString::number(q.field(4).AsInt64());
        r.psmd = castka(iPSMD);
        r.psdal = castka(iPSDAL);
        r.psobdmd = castka(iPSOBDMD);
        r.psobddal = castka(iPSOBDDAL);
        r.obratmd = castka(iOMD);
        r.obratdal = castka(iODAL);
        r.obratobdmd = castka(iOOMD);
        r.obratobddal = castka(iOODAL);
        r.cmpsmd = castka(iCMD);
        r.cmpsdal = castka(iCDAL);
        if (iMena >= 0) r.cmpsMena = q.field(iMena).AsString().trimmed();
        if (iTyp >= 0) r.typUctu = q.field(iTyp).AsString().trimmed();
        v.push_back(std::move(r));
    }
    q.Close();
    return v;
}

// A row of the balance table while it is being summed.
struct Radek {
    QString typ, ucet, stred, anal, vykon, zakazka, cmpsMena;
    QString nazevUctu, nazevUctuCJ, nazevStred, nazevZak, nazevVyk;
    std::optional<int> hospCinnost;
    Currency psmd, psdal, psobdmd, psobddal, obratmd, obratdal, obratobdmd, obratobddal, cmpsmd, cmpsdal;
    // Empty until an account of type 1 to 4 or a row found only in an archive sets it; zapis then
    // leaves the field unwritten instead of storing a zero.
    std::optional<Currency> obrat, obratObd;
    // Slot 0 is the year before the open one and slot 4 the fifth year back.
    std::array<Currency, 5> zustMD{}, zustDAL{}, obratK{};
};

// The code lists the names come from, read once per computation.
struct Ciselniky {
    QHash<QString, QPair<QString, QString>> hc01;   // account: type, name
    QHash<QString, QPair<QString, int>> hc51;       // centre: name, activity flag
    QHash<QString, QString> hc53, v021;
    QHash<QString, QStringList> uc32;               // account: summary account, name, foreign name

    void nacti(db::Transaction& t, const QString& jazyk)
    {
        // The table name is taken as the last word of the statement, so a statement passed here
        // must end with it and can have no WHERE or ORDER BY. A table that does not exist leaves
        // its list empty, and the lookups then give empty names.
        const auto projdi = [&](const QString& sql, const std::function<void(db::Query&)>& f) {
            if (!db::tableExists(t, sql.section(QLatin1Char(' '), -1))) return;
            db::Query q(t, sql);
            for (q.ExecQuery(); !q.Eof(); q.Next()) f(q);
            q.Close();
        };
        projdi(QStringLiteral("select UCET, TYP, NAZEVUCTU from HC01"), [&](db::Query& q) {
            hc01.insert(q.field(0).AsString().trimmed(), {q.field(1).AsString().trimmed(), q.field(2).AsString()});
        });
        projdi(QStringLiteral("select STRED, NAZEV, HOSPCINNOST from HC51"), [&](db::Query& q) {
            hc51.insert(q.field(0).AsString().trimmed(), {q.field(1).AsString(), q.field(2).AsInteger()});
        });
        projdi(QStringLiteral("select VYKON, NAZEV from HC53"),
               [&](db::Query& q) { hc53.insert(q.field(0).AsString().trimmed(), q.field(1).AsString()); });
        projdi(QStringLiteral("select ZAKAZKA, NAZEV from V021"),
               [&](db::Query& q) { v021.insert(QString::number(q.field(0).AsInt64()), q.field(1).AsString()); });
        // UC32 is read apart from the others because its statement ends in a condition, which
        // projdi could not take the table name from.
        if (jazyk.isEmpty() || !db::tableExists(t, QStringLiteral("UC32"))) return;
        db::Query q(t, QStringLiteral("select UCET, UCETSUM, NAZEVUCTU, NAZEVUCTUCJ from UC32 where JAZYK = :JAZYK"));
        q.ParamByName("JAZYK").setString(jazyk);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            uc32.insert(q.field(0).AsString().trimmed(),
                        {q.field(1).AsString().trimmed(), q.field(2).AsString(), q.field(3).AsString()});
        q.Close();
    }
};

class Pocitadlo {
public:
    // The parameters, the context and the code lists are kept by reference and must outlive this
    // object; in VypocetU053 they do, being declared before it or passed in by the caller.
    Pocitadlo(const ParametryU053& p, const KontextU053& k, bool nahrazovat, const QString& jazyk, const Ciselniky& c)
        : p_(p), k_(k), nahrazovat_(nahrazovat), jazyk_(jazyk), c_(c) {}

    // Rows of the open year: the account may give way to its summary account.
    void pricti(const std::vector<Vysledek>& vysledky)
    {
        for (const Vysledek& r : vysledky) {
            QString ucet = r.ucet;
            if (!jazyk_.isEmpty() && nahrazovat_) {
                // An account missing from UC32 gives an empty list and value(0) an empty text, so
                // it stays as it is. Several accounts with the same summary account add up in one
                // row.
                const QString sum = c_.uc32.value(r.ucet).value(0);
                if (!sum.isEmpty()) ucet = sum;
            }
            Radek& t = najdi(ucet, r, nullptr);
            // The type belongs to the account the row stands on, after any replacement, and
            // decides the sign of the turnover below.
            t.typ = c_.hc01.value(ucet).first;
            t.psmd += r.psmd;
            t.psdal += r.psdal;
            t.psobdmd += r.psobdmd;
            t.psobddal += r.psobddal;
            t.obratmd += r.obratmd;
            t.obratdal += r.obratdal;
            t.obratobdmd += r.obratobdmd;
            t.obratobddal += r.obratobddal;
            t.cmpsmd += r.cmpsmd;
            t.cmpsdal += r.cmpsdal;
            // Types 1 and 3 count debit minus credit, types 2 and 4 the reverse. Debit 100 and
            // credit 30 give 70 for type 1 and -70 for type 2. The two sides arrive in separate
            // calls, so the first call leaves 100 and the second brings it to 70.
            if (t.typ == QLatin1String("1") || t.typ == QLatin1String("3")) {
                t.obrat = t.obrat.value_or(Currency()) + r.obratmd - r.obratdal;
                t.obratObd = t.obratObd.value_or(Currency()) + r.obratobdmd - r.obratobddal;
            } else if (t.typ == QLatin1String("2") || t.typ == QLatin1String("4")) {
                t.obrat = t.obrat.value_or(Currency()) + r.obratdal - r.obratmd;
                t.obratObd = t.obratObd.value_or(Currency()) + r.obratobddal - r.obratobdmd;
            }
            // Passes the account as read, not the replacement, because the UC32 names are looked
            // up by it; of several accounts merged into one row, the last names it.
            pojmenuj(t, r.ucet, r);
            if (k_.typOrg > QLatin1String("1") && p_.typ == 1) t.hospCinnost = c_.hc51.value(r.stred).second;
        }
    }

    // Rows of the `k`-th earlier year (1 … 5): always on the journal's account.
    void prictiArchiv(const std::vector<Vysledek>& vysledky, int k)
    {
        // Called three times for a year, with the opening balances, the debit turnovers and the
        // credit turnovers; each call adds to the same slot.
        for (const Vysledek& r : vysledky) {
            bool novy = false;
            Radek& t = najdi(r.ucet, r, &novy);
            // Only an account without a row so far takes its type from the archive; an existing
            // row keeps the type it already has. The turnovers are set to zero so that their
            // fields are written for such a row as well.
            if (novy) {
                t.typ = r.typUctu;
                t.obrat = Currency();
                t.obratObd = Currency();
                pojmenuj(t, r.ucet, r);
            }
            // The amounts a statement lacks are zero, so the one formula fits all three calls: a
            // credit turnover of 20 gives -20. A positive net goes to the debit column, any other
            // with its sign turned to the credit column.
            const Currency net = r.psmd - r.psdal + r.obratmd - r.obratdal;
            if (net > Currency()) t.zustMD[size_t(k - 1)] += net;
            else t.zustDAL[size_t(k - 1)] += -net;
            // Types 2 and 4 count credit as positive: an opening credit of 200 gives net -200 and
            // adds 200 to obratK. The figure thus takes in the opening balance as well as the
            // turnovers.
            const bool pasivni = t.typ == QLatin1String("2") || t.typ == QLatin1String("4");
            t.obratK[size_t(k - 1)] += pasivni ? -net : net;
            t.cmpsmd = t.cmpsdal = Currency();
            t.cmpsMena.clear();
        }
    }

    // Writes the rows into the table; a row whose key does not fit is named in `nezapsane`.
    void zapis(MemTable& t, QStringList& nezapsane) const
    {
        for (const auto& [klic, r] : radky_) {
            (void)klic;
            // Keys are refused rather than cut, since a shortened key could look like that of
            // another row. The limits are the widths in kPoleU053. The names further down only
            // describe, so they are cut.
            if (r.zakazka.size() > 10 || r.ucet.size() > 6 || r.stred.size() > 4 || r.anal.size() > 4 || r.vykon.size() > 4) {
                nezapsane << QStringLiteral("%1 %2 %3 %4 %5").arg(r.ucet, r.stred, r.anal, r.vykon, r.zakazka).simplified();
                continue;
            }
            t.Append();
            const auto text = [&](const char* pole, const QString& v) { t.FieldByName(QLatin1String(pole)).setAsString(v); };
            const auto castka = [&](const QString& pole, Currency v) { t.FieldByName(pole).setAsCurrency(v); };
            text("Typ", r.typ.left(1));
            // The class and the summary account are the first one and the first three characters:
            // "211100" gives "2" and "211".
            text("Trida", r.ucet.left(1));
            text("SU", r.ucet.left(3));
            text("Ucet", r.ucet);
            text("Stred", r.stred);
            text("Anal", r.anal);
            text("Vykon", r.vykon);
            text("Zakazka", r.zakazka);
            castka(QStringLiteral("PSMD"), r.psmd);
            castka(QStringLiteral("PSDAL"), r.psdal);
            castka(QStringLiteral("PSOBDMD"), r.psobdmd);
            castka(QStringLiteral("PSOBDDAL"), r.psobddal);
            castka(QStringLiteral("ObratMD"), r.obratmd);
            castka(QStringLiteral("ObratDAL"), r.obratdal);
            castka(QStringLiteral("ObratObdMD"), r.obratobdmd);
            castka(QStringLiteral("ObratObdDAL"), r.obratobddal);
            if (r.obrat) castka(QStringLiteral("Obrat"), *r.obrat);
            if (r.obratObd) castka(QStringLiteral("ObratObd"), *r.obratObd);
            // The balance of the open year: the turnovers before the range are not in it.
            const Currency zust = r.psmd - r.psdal + r.obratmd - r.obratdal;
            // One of the two columns is always zero. An opening debit of 100 with turnovers of 50
            // debit and 200 credit gives -50, written as 0 in ZustMD and 50 in ZustDAL.
            castka(QStringLiteral("ZustMD"), zust > Currency() ? zust : Currency());
            castka(QStringLiteral("ZustDAL"), zust > Currency() ? Currency() : -zust);
            text("NazevUctu", r.nazevUctu.left(80));
            text("NazevUctuCJ", r.nazevUctuCJ.left(80));
            text("NazevStred", r.nazevStred.left(30));
            text("NazevZak", r.nazevZak.left(30));
            text("NazevVyk", r.nazevVyk.left(30));
            if (r.hospCinnost) t.FieldByName(QStringLiteral("HospCinnost")).setAsInteger(*r.hospCinnost);
            for (int i = 0; i < 5; ++i) {
                castka(QStringLiteral("Zust%1MD").arg(i + 1), r.zustMD[size_t(i)]);
                castka(QStringLiteral("Zust%1DAL").arg(i + 1), r.zustDAL[size_t(i)]);
                castka(QStringLiteral("Obrat%1").arg(i + 1), r.obratK[size_t(i)]);
            }
            castka(QStringLiteral("CMPSMD"), r.cmpsmd);
            castka(QStringLiteral("CMPSDAL"), r.cmpsdal);
            text("CMPSMena", r.cmpsMena.left(3));
            t.Post();
        }
    }

private:
    // The row of the kind's key; a new one starts at zero. The analytic keys
    // follow the last result row merged.
    Radek& najdi(const QString& ucet, const Vysledek& r, bool* novy)
    {
        // The first half of the map key is the value the kind groups on, or empty for a plain
        // account list; rows from different statements and years meet in one row through it.
        const QString skupina = p_.typ == 1 ? r.stred : p_.typ == 2 ? r.zakazka : p_.typ == 3 ? r.vykon : QString();
        auto [it, vlozen] = radky_.try_emplace({skupina, ucet});
        Radek& t = it->second;
        if (vlozen) {
            t.ucet = ucet;
            // The currency is taken only when the row is created. The opening balances are read
            // first, so an account that has one brings its currency along, while the turnover
            // statements select none.
            t.cmpsMena = r.cmpsMena;
        }
        if (novy) *novy = vlozen;
        t.stred = r.stred;
        t.anal = r.anal;
        t.vykon = r.vykon;
        t.zakazka = r.zakazka;
        return t;
    }

    void pojmenuj(Radek& t, const QString& ucetDeniku, const Vysledek& r) const
    {
        // With a language set, both names come from UC32 and stay empty when the account is not in
        // it; there is no fallback to HC01.
        if (!jazyk_.isEmpty()) {
            const QStringList u = c_.uc32.value(ucetDeniku);
            t.nazevUctu = u.value(1);
            t.nazevUctuCJ = u.value(2);
        } else {
            t.nazevUctu = c_.hc01.value(t.ucet).second;
        }
        // A name changes only when the row read has that key, so a later row with an empty key
        // keeps the name found earlier.
        if (!r.stred.isEmpty()) t.nazevStred = c_.hc51.value(r.stred).first;
        if (!r.vykon.isEmpty()) t.nazevVyk = c_.hc53.value(r.vykon);
        if (!r.zakazka.isEmpty()) t.nazevZak = c_.v021.value(r.zakazka);
    }

    const ParametryU053& p_;
    const KontextU053& k_;
    bool nahrazovat_;
    QString jazyk_;
    const Ciselniky& c_;
    std::map<std::pair<QString, QString>, Radek> radky_;
};

// The left join keeps accounts that are no longer in the archive's chart, with an empty type. The
// alias is needed because both tables have a UCET column, and MAX because the type is not among
// the grouped columns.
QString sqlArchivuStavu(const ParametryU053& p)
{
    return klicoveSloupce(p.typ, QStringLiteral("A."), {})
         + QStringLiteral(" SUM(A.PSMD) AS PSMD, SUM(A.PSDAL) AS PSDAL, SUM(A.CMPSMD) AS CMPSMD, SUM(A.CMPSDAL) AS CMPSDAL,"
                          " MAX(A.CMPSMENA) AS CMPSMENA, MAX(C.TYP) AS TYPUCTU"
                          "  from H053 A left join HC01 C on C.UCET = A.UCET where")
         + rozsahy(p, QStringLiteral("A."), {}) + seskupeni(p.typ);
}

// Sums one side of the journal, whose key columns carry the side as a suffix, so the join goes
// through UCETM or UCETD. Both period bounds are inclusive.
QString sqlArchivuObratu(const ParametryU053& p, QChar strana)
{
    const QString s(strana);
    return klicoveSloupce(p.typ, QStringLiteral("A."), s)
         + QStringLiteral(" SUM(A.KC) AS %1, MAX(C.TYP) AS TYPUCTU  from H052 A left join HC01 C on C.UCET = A.UCET%2"
                          " where (A.OBDOBI >= :OBDOBI1) and (A.OBDOBI <= :OBDOBI2) and")
               .arg(strana == QLatin1Char('M') ? QStringLiteral("OBRATMD") : QStringLiteral("OBRATDAL"), s)
         + rozsahy(p, QStringLiteral("A."), s) + seskupeni(p.typ);
}

} // namespace zustatkyu053

// The old columns are cleared first, so the definition can be repeated on a table already in use.
void DefinujU053(MemTable& t)
{
    t.clearFields();
    t.addFields(zustatkyu053::kPoleU053);
}

QString SqlPocatecnichStavu(const ParametryU053& p)
{
    using namespace zustatkyu053;
    return klicoveSloupce(p.typ, {}, {})
         + QStringLiteral(" SUM(PSMD) AS PSMD, SUM(PSDAL) AS PSDAL, SUM(CMPSMD) AS CMPSMD, SUM(CMPSDAL) AS CMPSDAL,"
                          " MAX(CMPSMENA) AS CMPSMENA FROM H053 where")
         + rozsahy(p, {}, {}) + seskupeni(p.typ);
}

// Each form needs its own parameters bound besides the ranges: OBDOBI2, DATUM1 and DATUM2 before a
// date start, OBDOBI1 alone before a period start, and both periods within the range, with both
// dates when a date start is asked for.
QString SqlObratu(const ParametryU053& p, bool predObdobim, bool datovyZacatek, QChar strana)
{
    using namespace zustatkyu053;
    const QString s(strana);
    const bool md = strana == QLatin1Char('M');
    QString sql = klicoveSloupce(p.typ, {}, s);
    if (predObdobim) {
        sql += md ? QStringLiteral(" SUM(KC) AS PSOBDMD FROM H052") : QStringLiteral(" SUM(KC) AS PSOBDDAL FROM H052");
        // With a date start the rows dated before it count here, also those of
        // the range's own periods (which the range's date bound leaves out).
        sql += datovyZacatek ? QStringLiteral(" where (OBDOBI <= :OBDOBI2) and (DATUM >= :DATUM1) and (DATUM <= :DATUM2) and")
                             : QStringLiteral(" where (OBDOBI < :OBDOBI1) and");
    } else {
        // The second sum is the share of the last period only: for 202401 to 202403 it counts the
        // rows of 202403, while the first sum covers all three months.
        sql += QStringLiteral(" SUM(KC) AS %1, sum(case when OBDOBI = :OBDOBI2 then KC else 0 end) AS %2 FROM H052"
                              " where (OBDOBI >= :OBDOBI1) and (OBDOBI <= :OBDOBI2) and")
                   .arg(md ? QStringLiteral("OBRATMD") : QStringLiteral("OBRATDAL"),
                        md ? QStringLiteral("OBRATOBDMD") : QStringLiteral("OBRATOBDDAL"));
        if (datovyZacatek) sql += QStringLiteral(" (DATUM >= :DATUM1) and (DATUM <= :DATUM2) and");
    }
    return sql + rozsahy(p, {}, s) + seskupeni(p.typ);
}

VysledekU053 VypocetU053(MemTable& P053, const ParametryU053& vstup, db::Transaction& tisk, const KontextU053& k)
{
    using namespace zustatkyu053;
    VysledekU053 v;
    ParametryU053 p = vstup;
    // The bound protects the arrays of five that rokK indexes; a negative count means no earlier
    // years.
    p.pocetRoku = qBound(0, p.pocetRoku, 5);
    const auto prubeh = [&](const QString& text) {
        if (k.prubeh) k.prubeh(text);
    };
    // A transaction started here is left open for the caller to end.
    if (!tisk.active()) tisk.start();
    bool nahrazovat = true;
    QString jazyk = p.jazyk.trimmed();
    // A leading "#" keeps the names in that language but turns off the replacement by summary
    // accounts: "#DE" reads the UC32 rows of "DE" and leaves each account on its own row.
    if (jazyk.startsWith(QLatin1Char('#'))) {
        nahrazovat = false;
        jazyk.remove(0, 1);
    }
    // The table may have served another print: its columns are set afresh.
    P053.Close();
    DefinujU053(P053);
    P053.DisableControls();
    // The destructor switches the controls back on however the function is left, also when a
    // statement throws.
    struct Povol {
        MemTable& t;
        ~Povol() { t.EnableControls(); }
    } povol{P053};
    P053.Close();
    P053.Open();
    P053.EmptyTable();
    P053.setIndexFieldNames(p.typ == 1 ? QStringLiteral("Stred;Ucet")
                            : p.typ == 2 ? QStringLiteral("Zakazka;Ucet")
                            : p.typ == 3 ? QStringLiteral("Vykon;Ucet")
                                         : QStringLiteral("Ucet"));

    Ciselniky c;
    c.nacti(tisk, jazyk);
    Pocitadlo pocitadlo(p, k, nahrazovat, jazyk, c);

    prubeh(QStringLiteral("Výpočet počátečních stavů ..."));
    {
        db::Query q(tisk, SqlPocatecnichStavu(p));
        navazRozsahy(q, p);
        pocitadlo.pricti(nacti(q));
    }

    // Turnovers of the year before the range: from its second month on, or
    // before a date start later than the year's first day.
    const bool datum = datovyZacatekPlati(p, k);
    // Periods are year times 100 plus month, so 202401 % 100 is 1 and nothing precedes the range.
    // For 202403 the earlier periods are summed.
    if (p.obdobi1 % 100 >= 2 || datum) {
        for (QChar strana : {QLatin1Char('M'), QLatin1Char('D')}) {
            db::Query q(tisk, SqlObratu(p, true, datum, strana));
            navazRozsahy(q, p);
            if (datum) {
                q.ParamByName("OBDOBI2").setInteger(p.obdobi2);
                // With a start on 15 March these dates run from 1 January to 14 March, and the
                // range below begins on the 15th, so no row is counted in both.
                q.ParamByName("DATUM1").setDate(k.datum0101);
                q.ParamByName("DATUM2").setDate(p.datum1.addDays(-1));
            } else {
                q.ParamByName("OBDOBI1").setInteger(p.obdobi1);
            }
            pocitadlo.pricti(nacti(q));
        }
    }

    prubeh(QStringLiteral("Výpočet obratů ..."));
    for (QChar strana : {QLatin1Char('M'), QLatin1Char('D')}) {
        // Takes dleData itself and not `datum`: with a range from the first day of the year
        // nothing comes before it, yet the end date must still limit the rows.
        db::Query q(tisk, SqlObratu(p, false, p.dleData, strana));
        navazRozsahy(q, p);
        q.ParamByName("OBDOBI1").setInteger(p.obdobi1);
        q.ParamByName("OBDOBI2").setInteger(p.obdobi2);
        if (p.dleData) {
            q.ParamByName("DATUM1").setDate(p.datum1);
            q.ParamByName("DATUM2").setDate(p.datum2);
        }
        pocitadlo.pricti(nacti(q));
    }

    for (int rokK = 1; rokK <= p.pocetRoku; ++rokK) {
        const int rok = k.rok - rokK;
        db::Database* archiv = k.otevriRok ? k.otevriRok(rok) : nullptr;
        // A year that cannot be opened is reported in vynechaneRoky and the others go on. The
        // opener is called with 0 after this year too, provided there is one.
        if (!archiv || !archiv->connected()) {
            v.vynechaneRoky << rok;
            if (k.otevriRok) k.otevriRok(0);
            continue;
        }
        // Taking off 100 for each year back moves the year and keeps the month: 202403 two years
        // back is 202203.
        int obd1 = p.obdobi1 - 100 * rokK, obd2 = p.obdobi2 - 100 * rokK;
        // Unless the same periods are asked for, the bounds become the periods of the first and
        // the last day of the open year, moved back in the same way.
        if (!p.stejne && k.obdobiData) {
            obd1 = k.obdobiData(k.datum0101) - 100 * rokK;
            obd2 = k.obdobiData(k.datum3112) - 100 * rokK;
        }
        // A year is merged only whole: a damaged database leaves nothing of it.
        try {
            db::Transaction t(*archiv);
            t.start();
            prubeh(QStringLiteral("Výpočet poč.stavů z archivu ") + QString::number(rok));
            // The three results are held here until all the reads have succeeded; merging each at
            // once would leave part of a year in the sums if a later read failed.
            std::vector<zustatkyu053::Vysledek> stavy, obratyM, obratyD;
            {
                db::Query q(t, sqlArchivuStavu(p));
                navazRozsahy(q, p);
                stavy = nacti(q);
            }
            prubeh(QStringLiteral("Výpočet obratů z archivu ") + QString::number(rok));
            for (QChar strana : {QLatin1Char('M'), QLatin1Char('D')}) {
                db::Query q(t, sqlArchivuObratu(p, strana));
                navazRozsahy(q, p);
                q.ParamByName("OBDOBI1").setInteger(obd1);
                q.ParamByName("OBDOBI2").setInteger(obd2);
                (strana == QLatin1Char('M') ? obratyM : obratyD) = nacti(q);
            }
            t.rollback();
            pocitadlo.prictiArchiv(stavy, rokK);
            pocitadlo.prictiArchiv(obratyM, rokK);
            pocitadlo.prictiArchiv(obratyD, rokK);
            v.obdobiA[size_t(rokK - 1)] = QString::number(obd1) + QStringLiteral(" - ") + QString::number(obd2);
        } catch (const db::DbError&) {
            v.vynechaneRoky << rok;
        }
        // Reached after a failure as well, since the error is caught above. The transaction has
        // ended with its block by then, so it no longer uses the archive database.
        k.otevriRok(0);
    }

    pocitadlo.zapis(P053, v.nezapsane);
    P053.First();
    return v;
}

// Any failure, a missing table included, gives false just as an empty table does, so the caller
// cannot tell them apart.
bool KodovnikMaRadky(db::Database& db, const QString& tabulka)
{
    static const QStringList zname = {QStringLiteral("HC51"), QStringLiteral("HC52"), QStringLiteral("HC53"), QStringLiteral("V021")};
    if (!zname.contains(tabulka)) return false;
    try {
        db::Transaction t(db, db::Transaction::ReadOnly);
        t.start();
        // One of the four names above: no outside text reaches the statement.
        db::Query q(t, QStringLiteral("select first 1 1 from ") + tabulka);
        q.ExecQuery();
        // The statement asks for one constant row at most, so the test does not read through the
        // table.
        return !q.Eof();
    } catch (const std::exception&) {
        return false;
    }
}

// Gives code, name and NAZEVDE in order of the code, all trimmed. A database error passes to the
// caller, unlike in KodovnikMaRadky.
std::vector<std::array<QString, 3>> StrediskaHC51(db::Database& db)
{
    std::vector<std::array<QString, 3>> r;
    db::Transaction t(db, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select STRED, NAZEV, NAZEVDE from HC51 order by STRED"));
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.push_back({q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed(), q.field(2).AsString().trimmed()});
    return r;
}

// A centre with a blank NAZEVDE is still in the result, with an empty text; only a code absent
// from HC51 is missing.
QHash<QString, QString> NazvyStredisekDE(db::Database& db)
{
    QHash<QString, QString> nazvy;
    db::Transaction t(db, db::Transaction::ReadOnly);
    db::Query q(t, QStringLiteral("select STRED, NAZEVDE from HC51"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) nazvy.insert(q.field(0).AsString().trimmed(), q.field(1).AsString().trimmed());
    return nazvy;
}

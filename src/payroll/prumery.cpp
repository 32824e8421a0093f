/*
 * Computes each employee's average hourly earnings over a range of months and writes the results
 * to the employee records. Spocitej groups the work lines by employee, adds the average and bonus
 * corrections stored in M020, and has Prumer merge the months into one row. Those rows go
 * unchanged to NaplnTabulku for display or to Aktualizuj for storing, so what is shown and what is
 * stored come from the same computation. PrumeryPrescasu is a separate path that derives the
 * overtime rate from the monthly wage and needs no computed rows. Both writers hand a piece of
 * work to TProvadecUkonu in a transaction of their own.
 */
#include "payroll/prumery.h"
#include <QStringList>
#include <algorithm>
#include <map>
#include "books/provadecukonu.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/text/rounding.h"

namespace Prumery {

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

// The lines summed over the months of the range; the others are those of the first month.
constexpr int kSoucty[] = {1, 2, 4, 7, 8, 9, 10, 11, 39, 61};

// Multiplying by Scale and dividing by the raw value of b cancels the scaling, so the result is
// again a normal amount: 91200 over 480 hours gives 190. A zero divisor yields 0, which is how an
// employee without hours ends up with average 0 instead of a failed division.
Currency vydel(Currency a, Currency b)
{
    if (b == Currency()) return {};
    return Currency::mulDiv(a, Currency::Scale, b.raw(), rounding::Hellers);
}

// What Spocitej needs from an employee record: the average now in force, for comparison, and the
// corrections of all four quarters, from which Korekce picks one.
struct Ulozeny {
    Currency prumPP;
    KorekcePremii korekce;
};

// The employees' stored averages and their quarters' bonus corrections.
std::map<int, Ulozeny> ulozenePrumery(db::Transaction& t)
{
    std::map<int, Ulozeny> m;
    // The whole of M020 is read once rather than queried per employee. Records of people without
    // work lines stay in the map unused.
    db::Query q(t, QStringLiteral("select CPracov, P01, P02, P03, P04, O01, O02, O03, O04, PrumPP\n  from M020"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        Ulozeny& u = m[q.FieldByName(QStringLiteral("CPRACOV")).AsInteger()];
        u.prumPP = q.FieldByName(QStringLiteral("PRUMPP")).AsCurrency();
        // Array index i holds quarter i + 1, so P03 and O03 land in element 2, the same index that
        // Korekce works out from the month.
        for (int i = 0; i < 4; ++i) {
            u.korekce.pricist[size_t(i)] = q.FieldByName(QStringLiteral("P0%1").arg(i + 1)).AsCurrency();
            u.korekce.odecist[size_t(i)] = q.FieldByName(QStringLiteral("O0%1").arg(i + 1)).AsCurrency();
        }
    }
    return m;
}

}   // namespace

// Month 1 is the one case that steps back a year: for month 1 of 2024 the result is months 10 to
// 12 of 2023, so obdobi1 is 202310 and obdobi2 is 202312. Months 2, 5, 8 and 11, and any value
// outside 1 to 12, fall to the whole year.
Rozsah VychoziRozsah(int mes, int rok)
{
    switch (mes) {
    case 1: return {10, 12, rok - 1};
    case 12: return {10, 12, rok};
    case 3: case 4: return {1, 3, rok};
    case 6: case 7: return {4, 6, rok};
    case 9: case 10: return {7, 9, rok};
    default: return {1, 12, rok};
    }
}

// Empty or non-numeric text fails the conversion and is refused like a month out of range. The
// same month twice is accepted, but a second month before the first is not, so a range cannot run
// over the new year.
QString KontrolaRozsahu(const QString& mes1, const QString& mes2)
{
    bool ok1 = false, ok2 = false;
    const int m1 = mes1.trimmed().toInt(&ok1), m2 = mes2.trimmed().toInt(&ok2);
    if (ok1 && ok2 && m1 >= 1 && m1 <= 12 && m2 >= 1 && m2 <= 12 && m2 >= m1) return {};
    return Tx("Chybně zadané období - měsíc (1-12): ") + mes1.trimmed() + QStringLiteral(" - ") + mes2.trimmed() + QStringLiteral(" !");
}

// Gathers the global options into one value, so that Prumer depends on its arguments alone.
Nastaveni NastaveniParametru()
{
    Nastaveni n;
    n.sazby = MzdoveListy::SazbyParametru();
    n.druhaSada = Volby.DruhaSadaSazeb;
    // The order matters: position i here must describe the user item that the work line keeps in
    // uz[i], so Uz1Pr comes first.
    const QString* pr[] = {&TM001.Uz1Pr, &TM001.Uz2Pr, &TM001.Uz3Pr, &TM001.Uz4Pr, &TM001.Uz5Pr,
                           &TM001.Uz6Pr, &TM001.Uz7Pr, &TM001.Uz8Pr, &TM001.Uz9Pr, &TM001.Uz10Pr};
    // Only an exact "N" after trimming takes the item out of the base. A blank or any other text
    // leaves it in.
    for (size_t i = 0; i < 10; ++i) n.uzMimoPrumer[i] = pr[i]->trimmed() == QLatin1String("N");
    n.podleJmena = TM002.Trideni == 1;
    return n;
}

Currency Korekce(const KorekcePremii& k, int mesic1)
{
    // Besides months inside a quarter this turns away values outside 1 to 12, which keeps the
    // index below within 0 to 3. Month 7 gives (7 - 1) / 3 = 2, hence P03 less O03. The result may
    // be negative.
    if (mesic1 < 1 || mesic1 > 12 || (mesic1 - 1) % 3 != 0) return {};
    const size_t q = size_t((mesic1 - 1) / 3);
    return k.pricist[q] - k.odecist[q];
}

// The pointers must be valid, and the earliest month must come first, because everything that is
// not summed is taken from the front element. An empty list gives a default row with employee
// number 0.
RadekPrumeru Prumer(const std::vector<const MzdoveListy::RadekPrace*>& mesice, Currency prumPP1, const Nastaveni& n,
                    Currency r53)
{
    RadekPrumeru r;
    if (mesice.empty()) return r;
    // A copy, so that summing does not change the caller's work lines.
    MzdoveListy::RadekPrace s = *mesice.front();
    for (size_t i = 1; i < mesice.size(); ++i) {
        for (int radek : kSoucty) s.r[size_t(radek)] += mesice[i]->r[size_t(radek)];
        for (size_t u = 0; u < 10; ++u) s.uz[u] += mesice[i]->uz[u];
    }
    r.cPracov = s.cPracov;
    r.jmenPrac = s.jmenPrac;
    r.uvazek = s.uvazek;
    r.r1 = s.r[1];
    r.r11 = s.r[11];
    r.r10 = n.druhaSada ? s.r[10] - s.r[11] : s.r[10];
    r.r61 = s.r[61];
    r.r53 = r53;
    r.zakladPP = r.r61 + r.r53;
    // Excluded user items leave the base after the correction was added. Earnings of 90000, a
    // correction of 3000 and an excluded item of 1800 make 91200.
    for (size_t u = 0; u < 10; ++u)
        if (n.uzMimoPrumer[u]) r.zakladPP -= s.uz[u];
    r.odpracHod = r.r10 + r.r11;
    r.prumPP = vydel(r.zakladPP, r.odpracHod);
    r.prumPP1 = prumPP1;
    r.prumRoz = r.prumPP - r.prumPP1;
    // The daily figure starts from the hourly average already rounded by vydel, not from the exact
    // quotient: 8 hours at 190 make 1520.
    r.prumPPden = Zaokrouhli(-2, r.uvazek * r.prumPP);
    return r;
}

std::vector<RadekPrumeru> Spocitej(db::Transaction& t, int obdobi1, int obdobi2, const Nastaveni& n)
{
    const std::vector<MzdoveListy::RadekPrace> prace = MzdoveListy::NactiPraci(t, obdobi1, obdobi2, 0, n.sazby);
    // The groups point into prace, which must therefore stay alive and unchanged until the loop
    // ends. The map's key order also makes the result ascend by employee number.
    std::map<int, std::vector<const MzdoveListy::RadekPrace*>> podle;
    for (const MzdoveListy::RadekPrace& r : prace) podle[r.cPracov].push_back(&r);
    const std::map<int, Ulozeny> ulozene = ulozenePrumery(t);
    std::vector<RadekPrumeru> out;
    for (auto& [c, mesice] : podle) {
        // the first month of the range is the one the merge keeps
        std::sort(mesice.begin(), mesice.end(), [](const auto* a, const auto* b) { return a->obdobi < b->obdobi; });
        // An employee with work lines but no M020 record is still reported, with a stored average
        // of 0 and no correction, so the difference equals the whole new average.
        const auto u = ulozene.find(c);
        if (u == ulozene.end()) out.push_back(Prumer(mesice, Currency(), n));
        else out.push_back(Prumer(mesice, u->second.prumPP, n, Korekce(u->second.korekce, obdobi1 % 100)));
    }
    // The stable sort keeps employees of the same name in number order.
    if (n.podleJmena)
        std::stable_sort(out.begin(), out.end(), [](const RadekPrumeru& a, const RadekPrumeru& b) { return a.jmenPrac < b.jmenPrac; });
    return out;
}

void NaplnTabulku(const std::vector<RadekPrumeru>& radky, MemTable& t)
{
    // The table is closed and its fields are dropped first, so it can be filled repeatedly. The
    // fields have to be defined before Open, and the names used for the rows below must match this
    // list.
    t.Close();
    t.clearFields();
    const struct { const char* pole; MemFieldType typ; const char* titulek; } pole[] = {
        {"CPRACOV", MemFieldType::Integer, "Číslo"},        {"JMENPRAC", MemFieldType::String, "Pracovník"},
        {"UVAZEK", MemFieldType::Currency, "Úvazek"},       {"R1", MemFieldType::Currency, "Odprac. dny"},
        {"R10", MemFieldType::Currency, "Odprac. hod."},    {"R11", MemFieldType::Currency, "Přesčas hod."},
        {"R53", MemFieldType::Currency, "Korekce prémií"},  {"R61", MemFieldType::Currency, "Hrubý výdělek"},
        {"ZAKLADPP", MemFieldType::Currency, "Základ"},     {"ODPRACHOD", MemFieldType::Currency, "Hodin celkem"},
        {"PRUMPP", MemFieldType::Currency, "Průměr Kč/hod"}, {"PRUMPP1", MemFieldType::Currency, "Dosavadní průměr"},
        {"PRUMROZ", MemFieldType::Currency, "Rozdíl"},      {"PRUMPPDEN", MemFieldType::Currency, "Průměr Kč/den"},
    };
    for (const auto& p : pole) {
        const int i = t.addField(QLatin1String(p.pole), p.typ, p.typ == MemFieldType::String ? 40 : 0);
        t.fieldDef(i).displayLabel = Tx(p.titulek);
    }
    t.Open();
    for (const RadekPrumeru& r : radky) {
        t.Append();
        t.FieldByName(QStringLiteral("CPRACOV")).setAsInteger(r.cPracov);
        t.FieldByName(QStringLiteral("JMENPRAC")).setAsString(r.jmenPrac);
        const std::pair<const char*, Currency> castky[] = {
            {"UVAZEK", r.uvazek},       {"R1", r.r1},         {"R10", r.r10},         {"R11", r.r11},
            {"R53", r.r53},             {"R61", r.r61},       {"ZAKLADPP", r.zakladPP}, {"ODPRACHOD", r.odpracHod},
            {"PRUMPP", r.prumPP},       {"PRUMPP1", r.prumPP1}, {"PRUMROZ", r.prumRoz}, {"PRUMPPDEN", r.prumPPden}};
        for (const auto& [n, c] : castky) t.FieldByName(QLatin1String(n)).setAsCurrency(c);
        t.Post();
    }
    NastavFormatyPoli(t);
    t.First();
}

TVysledekUkonu Aktualizuj(db::Database& data, const std::vector<RadekPrumeru>& radky, int obdobi1, int obdobi2, bool hodSazba, int cu)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormMD5.AktualizacePrumeru");
    u.tabulkaChyby = QStringLiteral("M020");
    const QString klic = QString::number(obdobi1);
    u.kliceChyby = [klic] { return klic; };
    u.zprava = Tx("Při aktualizaci průměrů došlo k chybě !");
    // The work captures the arguments by reference, so it may run only while this call lasts, as
    // it does through Proved below.
    u.prace = [&](TTransakceKnihy& t) {
        db::Query zam(t.rok, hodSazba ? QStringLiteral("update M020 set HodSazba = :PrumPP, Priplatky = :PrumPP, PrumPP = :PrumPP\n"
                                                       " where CPracov = :CPracov")
                                      : QStringLiteral("update M020 set Priplatky = :PrumPP, PrumPP = :PrumPP\n where CPracov = :CPracov"));
        db::Query hist(t.rok, QStringLiteral(
            "insert into M028 (CPracov, JmenPrac, Obdobi1, Obdobi2, R1, R10, R11, R53, R61, ZakladPP, OdpracHod, PrumPP, PrumPP1,"
            " PrumRoz, PrumPPden, Odprac_Hod, DatZapis, CU)\n"
            "  values (:CPracov, :JmenPrac, :Obdobi1, :Obdobi2, :R1, :R10, :R11, :R53, :R61, :ZakladPP, :OdpracHod, :PrumPP, :PrumPP1,"
            " :PrumRoz, :PrumPPden, :OdpracHod, :DatZapis, :CU)"));
        // Taken once, so all history rows of one run carry the same time and can be recognised as
        // belonging together.
        const QDateTime ted = programtime::now();
        for (const RadekPrumeru& r : radky) {
            // The days are the sum over the range, and the limit is strict: 20 days leave the
            // record alone, 21 update it. An average of 0 or less never overwrites a stored one.
            // The history insert below is outside this condition and also records the employees
            // skipped here.
            if (r.r1 > Currency::fromInt(20) && r.prumPP > Currency()) {
                zam.ParamByName(QStringLiteral("PrumPP")).setCurrency(r.prumPP);
                zam.ParamByName(QStringLiteral("CPracov")).setInteger(r.cPracov);
                zam.ExecQuery();
            }
            const std::pair<const char*, Currency> castky[] = {
                {"R1", r.r1},         {"R10", r.r10},         {"R11", r.r11},         {"R53", r.r53},
                {"R61", r.r61},       {"ZakladPP", r.zakladPP}, {"OdpracHod", r.odpracHod}, {"PrumPP", r.prumPP},
                {"PrumPP1", r.prumPP1}, {"PrumRoz", r.prumRoz}, {"PrumPPden", r.prumPPden}};
            for (const auto& [n, c] : castky) hist.ParamByName(QLatin1String(n)).setCurrency(c);
            hist.ParamByName(QStringLiteral("CPracov")).setInteger(r.cPracov);
            hist.ParamByName(QStringLiteral("JmenPrac")).setString(r.jmenPrac);
            hist.ParamByName(QStringLiteral("Obdobi1")).setInteger(obdobi1);
            hist.ParamByName(QStringLiteral("Obdobi2")).setInteger(obdobi2);
            hist.ParamByName(QStringLiteral("DatZapis")).setDateTime(ted);
            hist.ParamByName(QStringLiteral("CU")).setInteger(cu);
            hist.ExecQuery();
        }
        // Runs even when there are no rows, and marks every row of M001.
        db::Query b(t.rok, QStringLiteral("update M001 set PrumB = 1"));
        b.ExecQuery();
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("M028"), klic);
}

TVysledekUkonu PrumeryPrescasu(db::Database& data, Currency dnuMesice, int obdobi1)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormMD5.VypocetPrumPrescas");
    u.tabulkaChyby = QStringLiteral("M020");
    const QString klic = QString::number(obdobi1);
    u.kliceChyby = [klic] { return klic; };
    u.zprava = Tx("Při aktualizaci průměrů došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        // Guards the division by the days below. The check sits inside the work so that the
        // refusal reaches the runner as an exception.
        if (dnuMesice <= Currency()) throw TOdmitnutiUkonu(Tx("Kalendář mzdového měsíce nemá pracovní dny !"));
        // Employees whose MesMzda is 0 or null do not come back, so their HodSazbPres stays as it
        // was.
        db::Query q(t.rok, QStringLiteral("select CPracov, Osobni, MimPripl, MesMzda, Uvazek\n  from M020\n where MesMzda <> 0"));
        db::Query z(t.rok, QStringLiteral("update M020 set HodSazbPres = :Sazba where CPracov = :CPracov"));
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            const int c = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
            const Currency uvazek = q.FieldByName(QStringLiteral("UVAZEK")).AsCurrency();
            // Stops at the first such employee, though earlier ones may already be updated in this
            // transaction.
            if (uvazek <= Currency())
                throw TOdmitnutiUkonu(Tx("Pracovník %1 nemá zadaný úvazek - průměr pro přesčas nelze vypočítat !").arg(c));
            const Currency mzda = q.FieldByName(QStringLiteral("OSOBNI")).AsCurrency() + q.FieldByName(QStringLiteral("MIMPRIPL")).AsCurrency() +
                                  q.FieldByName(QStringLiteral("MESMZDA")).AsCurrency();
            // Monthly pay per working day, then per hour of the day: (2000 + 0 + 38000) / 20 days
            // / 8 hours = 250.
            z.ParamByName(QStringLiteral("Sazba")).setCurrency(mzda / dnuMesice / uvazek);
            z.ParamByName(QStringLiteral("CPracov")).setInteger(c);
            z.ExecQuery();
        }
        q.Close();
    };
    db::Transaction rok(data);
    TProvadecUkonu provadec(rok);
    return provadec.Proved(u, QStringLiteral("M020"), klic);
}

}   // namespace Prumery

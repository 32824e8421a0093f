/*
 * Builds the yearly tax settlements from the payroll ledger, stores them in M051 and reads them
 * back for editing, printing and the form. ZLedgeru adds the ledger lines up into settlements and
 * has Prepocti complete them, while Nacti returns a stored settlement with its amounts as saved.
 * The column list of SloupceCastek drives the reading, the insert and the form data alike, which
 * keeps them in step. Writing and deleting do not run here: UkonZapisu and UkonVymazu return a
 * piece of work that the caller has to execute.
 */
#include "payroll/rocnivyuctovanisluzba.h"
#include <map>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/tiskmezd.h"
#include "payroll/vypocet/danmzdy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace RocniVyuctovaniDane {

namespace {

using RVD = mzdy::RocniVyuctovani;

// The text columns of M051, in the case the form's data name them.
const char* const textyM051[] = {"Prijmeni", "Jmeno", "RodCis", "Ulice", "CP", "Mesto", "PSC", "STAV"};

QString Trvd(const char* t) { return QString::fromUtf8(t); }

// Shared by the ledger query and the read of M051, so both have to return these column names. ZSD
// is left out because ZLedgeru alone takes it, from M020.
void zVety(Vyuctovani& v, const db::Query& q)
{
    v.cPracov = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
    v.prijmeni = q.FieldByName(QStringLiteral("PRIJMENI")).AsString();
    v.jmeno = q.FieldByName(QStringLiteral("JMENO")).AsString();
    v.rodCis = q.FieldByName(QStringLiteral("RODCIS")).AsString();
    v.ulice = q.FieldByName(QStringLiteral("ULICE")).AsString();
    v.cp = q.FieldByName(QStringLiteral("CP")).AsString();
    v.mesto = q.FieldByName(QStringLiteral("MESTO")).AsString();
    v.psc = q.FieldByName(QStringLiteral("PSC")).AsString();
}

}   // namespace

// A pair added here is at once read, inserted and passed to the form, so the column must exist in
// M051. The names serve as column, parameter and form key. The list is built on the first call and
// lives until the program ends, so the reference may be kept.
const std::vector<SloupecCastky>& SloupceCastek()
{
    static const std::vector<SloupecCastky> s = {
        {"Zaklad1", &RVD::zaklad1},       {"Zaklad2", &RVD::zaklad2},       {"Zaklad3", &RVD::zaklad3},     {"Zaklad", &RVD::zaklad},
        {"Pojistne1", &RVD::pojistne1},   {"Pojistne2", &RVD::pojistne2},   {"Pojistne", &RVD::pojistne},   {"DZD", &RVD::dzd},
        {"Dary", &RVD::dary},             {"Uroky", &RVD::uroky},           {"Penzijni", &RVD::penzijni},   {"Zivotni", &RVD::zivotni},
        {"Odbory", &RVD::odbory},         {"Zkousky", &RVD::zkousky},       {"NezdCelk", &RVD::nezdCelk},   {"SnizZakl", &RVD::snizZakl},
        {"Dan", &RVD::dan},               {"SlevaExek", &RVD::slevaExek},   {"SlevaPopl", &RVD::slevaPopl}, {"SlevaManz", &RVD::slevaManz},
        {"SlevaInvC", &RVD::slevaInvC},   {"SlevaInvP", &RVD::slevaInvP},   {"SlevaZTPP", &RVD::slevaZTPP}, {"SlevaStud", &RVD::slevaStud},
        {"SlevaSkol", &RVD::slevaSkol},   {"SlevaCelk", &RVD::slevaCelk},   {"DanPoSl", &RVD::danPoSl},     {"Zaloha1", &RVD::zaloha1},
        {"Zaloha2", &RVD::zaloha2},       {"Zaloha", &RVD::zaloha},         {"Preplatek", &RVD::preplatek}, {"DZNarok", &RVD::dzNarok},
        {"DZSleva", &RVD::dzSleva},       {"DZBonus", &RVD::dzBonus},       {"ZuctDanPo", &RVD::zuctDanPo}, {"ZuctRozdil", &RVD::zuctRozdil},
        {"VyplBonus", &RVD::vyplBonus},   {"RozdBonus", &RVD::rozdBonus},   {"DoplZuct", &RVD::doplZuct},   {"PrepNaDani", &RVD::prepNaDani},
        {"DoplBonusu", &RVD::doplBonusu},
    };
    return s;
}

// The calculation itself knows no database: it asks for the year's tax through the callback, which
// reads in `t`, so the transaction must be active during the call. The results overwrite those in
// v.r.
void Prepocti(db::Transaction& t, Vyuctovani& v)
{
    mzdy::PrepocetVyuctovani(v.r, [&t](Currency zaklad, int rok) { return VypZalDanR(t, zaklad, rok); });
}

// The condition and its parameter depend on the same test of cPracov; binding the parameter
// without the condition would address a name the statement does not contain.
int PocetUlozenych(db::Transaction& t, int rok, int cPracov)
{
    db::Query q(t, QStringLiteral("select count(*) from M051 where ZdanObd = :Rok") +
                       (cPracov > 0 ? QStringLiteral(" and CPracov = :CPracov") : QString()));
    q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
    if (cPracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("COUNT")).AsInteger();
}

// The query returns one row per employee and ledger line, and the loop folds those rows into one
// settlement each. Nothing in the select restricts the year: `rok` only chooses the rules, so the
// ledger rows under `cu` must already be those of that year.
std::vector<Vyuctovani> ZLedgeru(db::Transaction& t, int cu, int rok, int cPracov, const QDate& dnes)
{
    // Each month goes through coalesce because a single null would make the whole sum null. The
    // personal columns are the same in all rows of a group, and max merely makes them legal beside
    // the group by. The left join keeps ledger rows whose employee has no M020 record.
    QString sql = QStringLiteral(
        "select A.CPracov, A.Radek, sum(coalesce(A.M1,0) + coalesce(A.M2,0) + coalesce(A.M3,0) + coalesce(A.M4,0) + coalesce(A.M5,0)"
        " + coalesce(A.M6,0) + coalesce(A.M7,0) + coalesce(A.M8,0) + coalesce(A.M9,0) + coalesce(A.M10,0) + coalesce(A.M11,0)"
        " + coalesce(A.M12,0)) as M0,\n"
        "  max(B.Jmeno) as Jmeno, max(B.Prijmeni) as Prijmeni, max(B.RodCis) as RodCis, max(B.Ulice) as Ulice, max(B.CP) as CP,\n"
        "  max(B.Mesto) as Mesto, max(B.PSC) as PSC, max(B.ZSD) as ZSD\n"
        "  from M078 A left join M020 B on B.CPracov = A.CPracov\n"
        " where A.CU = :CU\n");
    if (cPracov > 0) sql += QStringLiteral("   and A.CPracov = :CPracov\n");
    sql += QStringLiteral(" group by A.CPracov, A.Radek\n order by A.CPracov, A.Radek");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    if (cPracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    std::map<int, Vyuctovani> radky;
    for (; !q.Eof(); q.Next()) {
        const int c = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        auto [it, novy] = radky.try_emplace(c);
        Vyuctovani& v = it->second;
        // Personal data and the settlement's date and year are set from the employee's first line
        // only; the later lines just add amounts.
        if (novy) {
            zVety(v, q);
            v.zsd = q.FieldByName(QStringLiteral("ZSD")).AsString().trimmed();
            v.datum = dnes;
            v.r.zdanObd = rok;
        }
        const Currency m0 = q.FieldByName(QStringLiteral("M0")).AsCurrency();
        switch (q.FieldByName(QStringLiteral("RADEK")).AsInteger()) {
        case 59:
        case 73:
            v.r.zaklad1 += m0;
            // before 2021 the base was the super-gross wage: the insurance the ledger adds in line 26
            if (rok < 2021) v.r.pojistne1 -= m0;
            break;
        case 26: if (rok < 2021) v.r.pojistne1 += m0; break;
        case 31: if (rok < 2005) v.r.slevaManz += m0; break;
        case 71: v.r.dzNarok += m0; break;
        case 27: v.r.zaloha1 += m0; break;
        case 29: v.r.vyplBonus += m0; break;
        default: break;
        }
        // the spouse credit is typed by hand since 2005
        if (rok >= 2005) v.r.slevaManz = Currency();
    }
    std::vector<Vyuctovani> vysledek;
    for (auto& [c, v] : radky) {
        // The credit is an input of the recomputation, so it has to be set before Prepocti.
        // Anything but "A" leaves it at its initial value.
        if (v.zsd == QLatin1String("A")) v.r.slevaPopl = mzdy::ZakladniSlevaRocni(rok);
        Prepocti(t, v);
        // The settlement is moved out of the map, which is not read again. The map's order makes
        // the result ascend by employee number.
        vysledek.push_back(std::move(v));
    }
    return vysledek;
}

// Nothing is recomputed here, so a settlement whose amounts were edited comes back as it was
// saved. The zsd member stays empty, since it is not read from M051.
std::optional<Vyuctovani> Nacti(db::Transaction& t, int rok, int cPracov)
{
    db::Query q(t, QStringLiteral("select * from M051 where ZdanObd = :Rok and CPracov = :CPracov"));
    q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
    q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    if (q.Eof()) return std::nullopt;
    Vyuctovani v;
    zVety(v, q);
    v.r.zdanObd = rok;
    v.datum = q.FieldByName(QStringLiteral("DATUM")).AsDate();
    v.stav = q.FieldByName(QStringLiteral("STAV")).AsString().trimmed();
    // An empty state counts as "A", the same default vloz writes, so reading and saving agree.
    if (v.stav.isEmpty()) v.stav = QStringLiteral("A");
    for (const SloupecCastky& s : SloupceCastek()) v.r.*s.clen = q.FieldByName(QString::fromLatin1(s.sloupec).toUpper()).AsCurrency();
    return v;
}

namespace {

// Fills every parameter of the statement made by sqlVlozeni and runs it. The query is reused from
// row to row, so each value must be set each time, or the previous employee's would be stored
// again.
void vloz(db::Query& q, const Vyuctovani& v)
{
    q.ParamByName(QStringLiteral("CPracov")).setInteger(v.cPracov);
    q.ParamByName(QStringLiteral("ZdanObd")).setInteger(v.r.zdanObd);
    // The order must follow textyM051, because the loop below pairs the two by position. A new
    // text column needs an entry in both.
    const QString t[] = {v.prijmeni, v.jmeno, v.rodCis, v.ulice, v.cp, v.mesto, v.psc, v.stav.isEmpty() ? QStringLiteral("A") : v.stav};
    for (size_t i = 0; i < std::size(textyM051); ++i) q.ParamByName(QLatin1String(textyM051[i])).setString(t[i].trimmed());
    // A missing date is stored as null.
    if (v.datum.isValid()) q.ParamByName(QStringLiteral("Datum")).setDate(v.datum);
    else q.ParamByName(QStringLiteral("Datum")).setNull();
    for (const SloupecCastky& s : SloupceCastek()) q.ParamByName(QLatin1String(s.sloupec)).setCurrency(v.r.*s.clen);
    q.ExecQuery();
}

// Each column name also serves as its parameter name, for example Datum and :Datum, so columns and
// values cannot get out of order. It draws on the same two lists as vloz, plus the three names set
// there by hand.
QString sqlVlozeni()
{
    QStringList sloupce{QStringLiteral("CPracov"), QStringLiteral("ZdanObd"), QStringLiteral("Datum")};
    for (const char* s : textyM051) sloupce << QLatin1String(s);
    for (const SloupecCastky& s : SloupceCastek()) sloupce << QLatin1String(s.sloupec);
    QStringList par;
    for (const QString& s : sloupce) par << QLatin1Char(':') + s;
    return QStringLiteral("insert into M051 (") + sloupce.join(QStringLiteral(", ")) + QStringLiteral(")\n  values (") +
           par.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}   // namespace

// The work owns its values, the settlements included, so it can run after the caller's variables
// are gone. With empty `radky` it only deletes.
TUkonKnihy UkonZapisu(int rok, int cPracov, std::vector<Vyuctovani> radky)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM22.ZapisM051");
    u.tabulkaChyby = QStringLiteral("M051");
    u.kliceChyby = [cPracov] { return QString::number(cPracov); };
    u.klice = QStringLiteral("%1, %2").arg(rok).arg(cPracov);
    u.zmena = QStringLiteral("TFormM22.ZapisM051");
    u.popis = Trvd("Zápis ročního vyúčtování daně");
    u.zprava = Trvd("Při zápisu ročního vyúčtování daně došlo k chybě !");
    u.prace = [rok, cPracov, radky = std::move(radky)](TTransakceKnihy& t) {
        // only the employee's row of the year goes (all of the year's after a computation of everyone)
        db::Query d(t.rok, QStringLiteral("delete from M051 where ZdanObd = :Rok") +
                               (cPracov > 0 ? QStringLiteral(" and CPracov = :CPracov") : QString()));
        d.ParamByName(QStringLiteral("Rok")).setInteger(rok);
        if (cPracov > 0) d.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
        d.ExecQuery();
        // Prepared after the delete has run, so the new rows take the place of the old ones
        // instead of standing beside them.
        db::Query q(t.rok, sqlVlozeni());
        for (const Vyuctovani& v : radky) {
            // A row of another year or employee lies outside what the delete removed, and
            // inserting it could duplicate a stored settlement. Since the delete and perhaps some
            // inserts have already run, the refusal must not be followed by a commit.
            if (v.r.zdanObd != rok || (cPracov > 0 && v.cPracov != cPracov))
                throw TOdmitnutiUkonu(Trvd("Vyúčtování pracovníka %1 nepatří do zápisu roku %2 !").arg(v.cPracov).arg(rok));
            vloz(q, v);
        }
    };
    return u;
}

TUkonKnihy UkonVymazu(int rok, std::vector<int> pracovnici)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormM22.TestZrusit");
    u.tabulkaChyby = QStringLiteral("M051");
    // Has to be read before the vector is moved into the work below. The error report thus names
    // the last employee of the list, whichever delete failed, and 0 for an empty list.
    const int posledni = pracovnici.empty() ? 0 : pracovnici.back();
    u.kliceChyby = [posledni] { return QString::number(posledni); };
    u.zmena = QStringLiteral("TFormM22.TestZrusit");
    u.popis = Trvd("Výmaz ročního vyúčtování daně");
    u.klice = QString::number(rok);
    u.zprava = Trvd("Při výmazu ročního vyúčtování daně došlo k chybě !");
    u.prace = [rok, pracovnici = std::move(pracovnici)](TTransakceKnihy& t) {
        db::Query d(t.rok, QStringLiteral("delete from M051 where ZdanObd = :Rok and CPracov = :CPracov"));
        // An employee without a settlement in the year simply matches no row, and an empty list
        // deletes nothing.
        for (int c : pracovnici) {
            d.ParamByName(QStringLiteral("Rok")).setInteger(rok);
            d.ParamByName(QStringLiteral("CPracov")).setInteger(c);
            d.ExecQuery();
        }
    };
    return u;
}

// The marked employees need two steps under the same test: the condition is added to the text
// before the query is created, and its values are bound afterwards. An empty list means no
// restriction, not an empty print.
void NactiTisk(db::Transaction& t, int rok, const std::vector<int>& oznaceni, bool podleJmena, MemTable& radky)
{
    QString sql = QStringLiteral(
        "select A.*, (A.Prijmeni || ' ' || A.Jmeno) as JmenPrac, B.Titul\n"
        "  from M051 A left join M020 B on B.CPracov = A.CPracov\n"
        " where A.ZdanObd = :Rok\n");
    if (!oznaceni.empty()) sql += TiskMezd::PodminkaOznacenych(oznaceni, QStringLiteral("A.CPracov"));
    // The employee number settles the order of people with the same name, so that repeated prints
    // come out alike.
    sql += podleJmena ? QStringLiteral(" order by A.Prijmeni, A.Jmeno, A.CPracov") : QStringLiteral(" order by A.CPracov");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
    if (!oznaceni.empty()) TiskMezd::VazOznacene(q, oznaceni);
    q.ExecQuery();
    // The fields must exist before their formats can be set, and First then leaves the table at
    // its beginning for the print.
    NaplnZDotazu(radky, q);
    NastavFormatyPoli(radky);
    radky.First();
}

QString VerzeFormulare(int rok)
{
    // The subtraction holds for this span only: 2017 gives 22. All years from 2021 on share one
    // edition, so a new edition needs a new branch here.
    if (rok >= 2014 && rok <= 2019) return QString::number(rok - 1995);
    if (rok >= 2021) return QStringLiteral("26");
    return QStringLiteral("25");
}

// The typed employee is added with "or", so a person who has already left, with DatUkon filled in,
// can still be picked. The number is written into the text, so the caller has no parameter to
// bind.
QString DotazPracovniku(int cislo)
{
    QString sql = QStringLiteral("select CPracov,Prijmeni,Jmeno,RodCis,DatNast,Ulice,CP,Mesto,PSC from M020 where (DatUkon is null)");
    if (cislo > 0) sql += QStringLiteral(" or (CPracov = %1)").arg(cislo);
    return sql + QStringLiteral(" order by Prijmeni,Jmeno,CPracov");
}

// Gives the stored values as they are, without the default state that Nacti fills in. The map keys
// keep the mixed case of the column lists, while the fields are looked up in capitals: key RodCis
// comes from field RODCIS.
QList<QVariantMap> RadkyFormulare(db::Transaction& t, int rok, int cPracov)
{
    db::Query q(t, QStringLiteral("select A.*, B.DatNar\n  from M051 A left join M020 B on B.CPracov = A.CPracov\n"
                                  " where A.ZdanObd = :Rok\n") +
                       (cPracov > 0 ? QStringLiteral("   and A.CPracov = :CPracov\n") : QString()) +
                       QStringLiteral(" order by A.CPracov"));
    q.ParamByName(QStringLiteral("Rok")).setInteger(rok);
    if (cPracov > 0) q.ParamByName(QStringLiteral("CPracov")).setInteger(cPracov);
    q.ExecQuery();
    QList<QVariantMap> radky;
    for (; !q.Eof(); q.Next()) {
        QVariantMap m;
        for (const char* s : textyM051) m[QLatin1String(s)] = q.FieldByName(QString::fromLatin1(s).toUpper()).AsString();
        // The amount is kept in the variant as a Currency, not turned into a number or text, so
        // the reader has to take it out as that type.
        for (const SloupecCastky& s : SloupceCastek())
            m[QLatin1String(s.sloupec)] = QVariant::fromValue(q.FieldByName(QString::fromLatin1(s.sloupec).toUpper()).AsCurrency());
        // These three are in neither column list and are therefore added by hand. DatNar comes
        // from M020 through the left join, the other two from M051.
        m[QStringLiteral("CPracov")] = q.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        m[QStringLiteral("Datum")] = q.FieldByName(QStringLiteral("DATUM")).AsDate();
        m[QStringLiteral("DatNar")] = q.FieldByName(QStringLiteral("DATNAR")).AsDate();
        radky << m;
    }
    return radky;
}

}   // namespace RocniVyuctovaniDane

/*
 * Renumbers accounts in bulk across the chart HC01, the journal and the two account columns of
 * SC03, with a ready mapping for the 2016 change of the 58, 61, 62 and 68 groups. Priprav2016
 * proposes old and new pairs from the chart, OznacDuplicity flags those whose target is already
 * taken, and Ukon wraps the chosen pairs into a book operation. When that operation runs, it reads
 * the backup script, calls ZapisZmeny, hands the script over and then resets the statement rows,
 * all in the transaction it is given. The order matters because some new numbers are old numbers
 * of other pairs.
 */
#include "accounting/zmenauctu.h"
#include <QMap>
#include <QStringList>
#include <QSet>
#include <algorithm>
#include "documents/denik/zapisdeniku.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace zmenauctu {

namespace {

// Czech texts go through UTF-8; the QLatin1String used for table and parameter names would garble
// the accented letters.
QString txtZu(const char* s) { return QString::fromUtf8(s); }

// The statement rows of the 2016 layout by the account's first three digits:
// "key=row" pairs of one group of accounts.
const char* const kZuAktiva =
    "012=5 013=7 014=8 015=9 019=10 021=17 022=18 025=21 026=22 029=23 031=16 032=23 041=13 "
    "042=26 043=35 051=12 052=25 053=36 061=28 062=30 063=32 065=32 066=29 067=31 068=33 "
    "069=35 097=19 111=39 112=39 119=39 121=40 122=40 123=42 124=44 131=43 132=43 139=43 "
    "151=45 152=45 153=45 211=72 213=72 251=70 253=70 254=69 256=70 257=70 259=70 261=72 "
    "311=58 313=58 314=65 315=58 335=67 351=59 352=60 353=2 354=62 355=62 358=62 371=67 374=67 "
    "375=67 376=67 378=67 381=75 382=76 385=77 388=66";
const char* const kZuKorekce =
    "072=5 073=7 074=8 075=9 079=10 081=17 082=18 085=21 086=22 089=23 091=10 092=23 093=13 "
    "094=13 095=36 096=35 098=19 191=39 192=40 193=40 194=42 195=44 196=43 197=45 198=45 "
    "199=45 291=70 391=58";
const char* const kZuPasiva =
    "231=127 232=127 241=126 249=135 252=82 255=126 321=129 322=130 324=128 325=129 331=136 "
    "333=136 346=138 347=138 361=131 362=132 364=134 365=134 366=134 367=134 368=134 372=140 "
    "377=140 379=140 383=142 384=143 389=139 411=81 412=85 413=87 414=88 416=91 417=90 418=89 "
    "419=83 421=93 423=94 426=98 427=94 428=96 429=97 431=96 432=100 451=105 453=104 459=106 "
    "461=112 471=116 472=117 473=111 474=122 475=113 478=115 479=122 491=81";
const char* const kZuNaklady =
    "501=5 502=5 503=5 504=4 511=6 512=6 513=6 518=6 521=10 522=10 523=10 524=12 525=12 526=12 "
    "527=13 528=13 531=27 532=27 538=27 541=25 542=26 543=29 544=29 545=29 546=29 547=29 "
    "548=29 549=29 551=16 552=28 554=28 555=28 557=16 558=19 559=19 561=47 562=45 563=47 "
    "564=47 565=47 566=47 567=47 568=47 569=47 574=42 579=42 581=7 582=7 583=7 584=7 585=8 "
    "586=8 587=8 588=8 591=51 592=52 595=51 596=54 597=29 598=47 599=51";
const char* const kZuVynosy =
    "601=1 602=1 604=2 641=21 642=22 644=23 646=23 648=23 649=23 661=46 662=41 663=46 664=46 "
    "665=41 666=46 667=46 668=46 669=46 697=23 698=46";

// Splits on spaces, then on the equals sign, so "012=5" becomes key "012" with row 5. Keys stay
// text, which keeps the leading zero that Vazby2016 looks up.
QMap<QString, int> tabulkaZu(const char* pary)
{
    QMap<QString, int> m;
    for (const QString& p : QString::fromLatin1(pary).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        m.insert(p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1, 1).toInt());
    return m;
}

// The accounts shown in assets or liabilities by their balance: assets row, liabilities row.
const QMap<QString, std::pair<int, int>>& podleZustatku()
{
    static const QMap<QString, std::pair<int, int>> m = {
        {QStringLiteral("221"), {73, 127}}, {QStringLiteral("336"), {63, 137}}, {QStringLiteral("341"), {64, 138}},
        {QStringLiteral("342"), {64, 138}}, {QStringLiteral("343"), {64, 138}}, {QStringLiteral("344"), {64, 138}},
        {QStringLiteral("345"), {64, 138}}, {QStringLiteral("373"), {67, 140}}, {QStringLiteral("398"), {62, 134}},
        {QStringLiteral("481"), {51, 118}}};
    return m;
}

// A quoted SQL list placed inside "in (...)". The check in ZbyvaZmena2016 and the delete in
// ZapisZmeny share it, so what counts as left over is exactly what gets deleted.
const char* const kZuOdstranene = "'610000','620000','680000'";

// Zero stands for "no row" and is stored as NULL. NastavVykazy2016 reuses one statement for the
// whole chart, so the parameter has to be set in both cases or the previous account's value would
// carry over.
void nullNeboCislo(db::Query& q, const char* p, int v)
{
    if (v == 0) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setInteger(v);
}

void nullNeboText(db::Query& q, const char* p, const QString& v)
{
    if (v.isEmpty()) q.ParamByName(QLatin1String(p)).setNull();
    else q.ParamByName(QLatin1String(p)).setString(v);
}

// Writes one field as an SQL literal for the backup script. Integer types go in bare, everything
// else as quoted text with apostrophes doubled, so O'K becomes 'O''K'. NULL is tested first to
// keep it distinct from an empty text.
QString literalZu(const db::Query& q, int i)
{
    if (q.field(i).isNull()) return QStringLiteral("NULL");
    using T = db::Query::Type;
    const T typ = q.fieldType(i);
    if (typ == T::SmallInt || typ == T::Integer || typ == T::BigInt) return QString::number(q.field(i).AsInt64());
    QString s = q.field(i).AsString();
    return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

bool existujeZu(db::Transaction& t, const QString& ucet)
{
    db::Query q(t, QStringLiteral("select count(*) from HC01 where UCET = :UCET"));
    q.ParamByName(QStringLiteral("UCET")).setString(ucet.trimmed());
    q.ExecQuery();
    return q.field(0).AsInteger() > 0;
}

int pocetZu(db::Transaction& t, const QString& sql)
{
    db::Query q(t, sql);
    q.ExecQuery();
    return q.Eof() ? 0 : q.field(0).AsInteger();
}

} // namespace

// Gives the 2016 number of an old account, or an empty text when the account is not six characters
// long or its group does not change. A prefix that is not a number converts to 0 and so matches no
// group.
QString Novy2016(const QString& ucet)
{
    const QString u = ucet.trimmed();
    if (u.size() != 6) return {};
    const int g = u.left(3).toInt();
    QString prefix, tail;
    // 582 has to be tested before the 581 to 589 range that contains it: 582100 becomes 549100,
    // not a 5489 number.
    if (g == 582) {
        prefix = QStringLiteral("549");
        tail = u.mid(3, 3);
    } else if (g >= 581 && g <= 589) {
        // The third digit of the old group moves into the tail to keep the groups apart: 581100
        // gives "5489" + "11" = 548911. The last two digits are dropped, so accounts differing
        // only there share a target.
        prefix = QStringLiteral("5489");
        tail = u.mid(2, 2);
    } else if (g >= 611 && g <= 614) {
        // 611 to 614 map onto 581 to 584, and 621 to 624 below onto 585 to 588, keeping the last
        // three digits: 612100 becomes 582100. These targets are numbers the old 58 accounts must
        // vacate first.
        prefix = QString::number(581 + g - 611);
        tail = u.mid(3, 3);
    } else if (g >= 621 && g <= 624) {
        prefix = QString::number(585 + g - 621);
        tail = u.mid(3, 3);
    } else if (g >= 681 && g <= 689) {
        prefix = QStringLiteral("6489");
        tail = u.mid(2, 2);
    }
    if (prefix.isEmpty() || tail.isEmpty()) return {};
    return prefix + tail;
}

bool ZbyvaZmena2016(db::Transaction& t)
{
    return pocetZu(t, QStringLiteral("select count(*) from HC01 where UCET in (") + QLatin1String(kZuOdstranene)
                          + QLatin1Char(')')) > 0;
}

// An empty journal passes whatever the chart holds; otherwise none of the removed accounts may
// remain in it.
bool KontrolaVyk2016(db::Transaction& t)
{
    if (pocetZu(t, QStringLiteral("select count(*) from H052")) == 0) return true;
    return !ZbyvaZmena2016(t);
}

// An empty result means either that the account is missing or that its name is blank.
QString NazevUctu(db::Transaction& t, const QString& ucet)
{
    db::Query q(t, QStringLiteral("select NAZEVUCTU from HC01 where UCET = :UCET"));
    q.ParamByName(QStringLiteral("UCET")).setString(ucet.trimmed());
    q.ExecQuery();
    return q.Eof() ? QString() : q.field(0).AsString().trimmed();
}

std::vector<Par> Priprav2016(db::Transaction& t)
{
    // The whole chart is loaded first so that a target's name can be looked up without another
    // query. A target not in the chart gets an empty name.
    QMap<QString, QString> osnova;
    db::Query v(t, QStringLiteral("select UCET, NAZEVUCTU from HC01 order by UCET"));
    for (v.ExecQuery(); !v.Eof(); v.Next()) osnova.insert(v.field(0).AsString().trimmed(), v.field(1).AsString().trimmed());
    std::vector<Par> r;
    for (auto it = osnova.cbegin(); it != osnova.cend(); ++it) {
        const QString g = it.key().left(3);
        const bool skupina = (g >= QLatin1String("581") && g <= QLatin1String("589"))
                             || (g >= QLatin1String("681") && g <= QLatin1String("689"))
                             || (g >= QLatin1String("611") && g <= QLatin1String("614"))
                             || (g >= QLatin1String("621") && g <= QLatin1String("624"));
        // The group accounts 580000, 610000, 620000 and 680000 fall outside these ranges;
        // ZapisZmeny renames or deletes them itself.
        if (!skupina || it.key().size() != 6) continue;
        Par p;
        p.stary = it.key();
        p.nazevStary = it.value();
        p.novy = Novy2016(p.stary);
        p.nazevNovy = osnova.value(p.novy);
        r.push_back(p);
    }
    return r;
}

// Sets the flag on each pair, clearing an earlier result, and returns how many are flagged. Both
// accounts must exist in the chart at the time of the call.
int OznacDuplicity(db::Transaction& t, std::vector<Par>& pary)
{
    QSet<QString> stare;
    for (const Par& p : pary) stare.insert(p.stary.trimmed());
    int n = 0;
    for (Par& p : pary) {
        // A target that is itself an old number in the list is no duplicate, because its own pair
        // moves it away. With 611100 to 581100 and 581100 to 548911 both listed, 581100 is not
        // flagged.
        p.dupl = !p.novy.trimmed().isEmpty() && !stare.contains(p.novy.trimmed()) && existujeZu(t, p.stary) && existujeZu(t, p.novy);
        if (p.dupl) ++n;
    }
    return n;
}

// Only the length is tested, not that the characters are digits. Pairs that fail, such as one with
// an empty new number, are skipped by the period check, the write and the description.
bool Platny(const Par& p) { return p.stary.trimmed().size() == 6 && p.novy.trimmed().size() == 6; }

// Builds a script that empties the chart and inserts it again row by row. Columns are named in
// each INSERT, so the script does not depend on their order in the table. Even an empty chart
// yields a non-empty text, which Ukon relies on.
QString ZalohaOsnovy(db::Transaction& t)
{
    db::Query q(t, QStringLiteral("select * from HC01 order by UCET"));
    q.ExecQuery();
    QStringList sloupce;
    for (int i = 0; i < q.fieldCount(); ++i) sloupce << q.field(i).name();
    QString s = QStringLiteral("DELETE FROM HC01;\n");
    const QString hlava = QStringLiteral("INSERT INTO HC01 (") + sloupce.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (");
    for (; !q.Eof(); q.Next()) {
        QStringList h;
        for (int i = 0; i < sloupce.size(); ++i) h << literalZu(q, i);
        s += hlava + h.join(QStringLiteral(", ")) + QStringLiteral(");\n");
    }
    return s + QStringLiteral("COMMIT;\n");
}

// Derives the statement rows from the first three digits alone. For example, 311 gets roak 58, ros
// "1" and ropak "2", while 501 gets ropa 99 from the result branch and vy 5 with vyp "2" from the
// cost table. The blocks run in sequence and a later one overwrites the fields it sets, so their
// order is part of the result.
Vazby Vazby2016(const QString& ucet)
{
    static const QMap<QString, int> aktiva = tabulkaZu(kZuAktiva), korekce = tabulkaZu(kZuKorekce),
                                     pasiva = tabulkaZu(kZuPasiva), naklady = tabulkaZu(kZuNaklady),
                                     vynosy = tabulkaZu(kZuVynosy);
    const QString k = ucet.trimmed().left(3);
    Vazby v;
    if (aktiva.contains(k)) { v.roak = aktiva.value(k); v.ros = QStringLiteral("1"); v.ropak = QStringLiteral("2"); }
    if (korekce.contains(k)) { v.roak = korekce.value(k); v.ros = QStringLiteral("2"); v.ropak = QStringLiteral("1"); }
    // These accounts carry both an assets and a liabilities row, such as 73 and 127 for 221; codes
    // "5" and "6" replace the "1" and "2" of the one-sided tables.
    if (podleZustatku().contains(k)) {
        const auto [a, p] = podleZustatku().value(k);
        v.ros = QStringLiteral("1");
        v.roak = a;
        v.ropak = QStringLiteral("5");
        v.ropa = p;
        v.roppa = QStringLiteral("6");
    }
    if (pasiva.contains(k)) { v.ropa = pasiva.value(k); v.ros = QStringLiteral("1"); v.roppa = QStringLiteral("1"); }
    if (k.startsWith(QLatin1Char('5')) || k.startsWith(QLatin1Char('6'))) {
        // the period's result
        v.ropa = 99;
        v.ros = QStringLiteral("1");
        v.roppa = QStringLiteral("1");
    }
    if (naklady.contains(k)) { v.vy = naklady.value(k); v.vyp = QStringLiteral("2"); }
    if (vynosy.contains(k)) { v.vy = vynosy.value(k); v.vyp = QStringLiteral("1"); }
    return v;
}

namespace {

// A journal row of an old account in a closed period is not moved: the
// statements and returns of that period were made from it.
void kontrolaObdobiZu(db::Transaction& t, const std::vector<Par>& pary, int32_t otevrene)
{
    db::Query q(t, QStringLiteral("select min(OBDOBI) from H052 where OBDOBI < :OTEVRENE and (UCETM = :UCET or UCETD = :UCET)"));
    for (const Par& p : pary) {
        if (!Platny(p)) continue;
        q.ParamByName(QStringLiteral("OTEVRENE")).setInteger(otevrene);
        q.ParamByName(QStringLiteral("UCET")).setString(p.stary.trimmed());
        q.ExecQuery();
        // An aggregate returns a row even when nothing matches, so NULL is what says the account
        // has no entries before the open period.
        if (!q.Eof() && !q.field(0).isNull())
            throw TOdmitnutiUkonu(txtZu("Účet ") + p.stary.trimmed() + txtZu(" má zápisy v uzavřeném období ")
                                  + q.field(0).AsString() + txtZu(" - změna účtů není povolena !"));
        // Closed so that the same prepared statement can run again for the next pair.
        q.Close();
    }
}

// Table and column names cannot be bound as parameters, so they are put into the text; callers
// pass fixed names only. The account numbers are bound.
void precislujTabulkuZu(db::Transaction& t, const char* tabulka, const char* sloupec, const Par& p)
{
    db::Query u(t, QStringLiteral("update %1 set %2 = :NOVY where %2 = :STARY").arg(QLatin1String(tabulka), QLatin1String(sloupec)));
    u.ParamByName(QStringLiteral("NOVY")).setString(p.novy.trimmed());
    u.ParamByName(QStringLiteral("STARY")).setString(p.stary.trimmed());
    u.ExecQuery();
}

} // namespace

void ZapisZmeny(db::Transaction& t, std::vector<Par> pary, const Tabulky& tab, bool zmena2016, int32_t otevrene)
{
    // Ascending order vacates a number before another account takes it: 581100 moves to 548911
    // before 611100 moves to 581100. In the reverse order the two accounts would merge. The list
    // is taken by value because it is sorted here.
    std::sort(pary.begin(), pary.end(), [](const Par& a, const Par& b) { return a.stary.trimmed() < b.stary.trimmed(); });
    // Runs before the first write, so a refusal is thrown with nothing changed yet.
    if (tab.denik) kontrolaObdobiZu(t, pary, otevrene);
    if (tab.osnova && zmena2016) {
        db::Query d(t, QStringLiteral("delete from HC01 where UCET in (") + QLatin1String(kZuOdstranene) + QLatin1Char(')'));
        d.ExecQuery();
        db::Query n(t, QStringLiteral("update HC01 set NAZEVUCTU = :NAZEV where UCET = '580000'"));
        n.ParamByName(QStringLiteral("NAZEV")).setString(txtZu("Změny stavu zásob vlastní činnosti a aktivace"));
        n.ExecQuery();
    }
    for (const Par& p : pary) {
        if (!Platny(p) || p.stary.trimmed() == p.novy.trimmed()) continue;
        // an account already in the chart is never overwritten: the old one then stays
        if (tab.osnova && !existujeZu(t, p.novy)) precislujTabulkuZu(t, "HC01", "UCET", p);
        // Runs even when the chart row stayed because the target already existed; the old
        // account's entries are then handed over to the existing one.
        if (tab.denik) PrecislujUcetDeniku(t, p.stary, p.novy);
        if (tab.zasoby) {
            precislujTabulkuZu(t, "SC03", "UCETMD", p);
            precislujTabulkuZu(t, "SC03", "UCETDAL", p);
        }
    }
}

// Overwrites all seven columns for every account in the chart. An account found in no table loses
// whatever was set before.
void NastavVykazy2016(db::Transaction& t)
{
    QStringList ucty;
    db::Query v(t, QStringLiteral("select UCET from HC01 order by UCET"));
    for (v.ExecQuery(); !v.Eof(); v.Next()) ucty << v.field(0).AsString();
    // The numbers are collected and the query closed before updating, so the updates do not run
    // against a cursor open on the same table.
    v.Close();
    db::Query u(t, QStringLiteral("update HC01 set ROAK = :ROAK, ROPAK = :ROPAK, ROS = :ROS, ROPA = :ROPA,"
                                  " ROPPA = :ROPPA, VY = :VY, VYP = :VYP where UCET = :UCET"));
    for (const QString& ucet : ucty) {
        const Vazby z = Vazby2016(ucet);
        nullNeboCislo(u, "ROAK", z.roak);
        nullNeboText(u, "ROPAK", z.ropak);
        nullNeboText(u, "ROS", z.ros);
        nullNeboCislo(u, "ROPA", z.ropa);
        nullNeboText(u, "ROPPA", z.roppa);
        nullNeboCislo(u, "VY", z.vy);
        nullNeboText(u, "VYP", z.vyp);
        // The number is passed as it was read, untrimmed, so that it matches the stored key;
        // Vazby2016 trims its own copy.
        u.ParamByName(QStringLiteral("UCET")).setString(ucet);
        u.ExecQuery();
    }
}

TUkonKnihy Ukon(const std::vector<Par>& pary, const Tabulky& tab, bool zmena2016, int32_t otevrene,
                const std::function<void(const QString&)>& zaloha)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormUDM.ZapisZmeny");
    QStringList seznam;
    // The description lists only valid pairs, as in "611100>581100", and the count in the title is
    // taken from the same list.
    for (const Par& p : pary)
        if (Platny(p)) seznam << p.stary.trimmed() + QStringLiteral(">") + p.novy.trimmed();
    u.popis = txtZu("Hromadná změna účtů (") + QString::number(seznam.size()) + QLatin1Char(')');
    u.seznam = seznam.join(QLatin1Char(','));
    u.rutina = QStringLiteral("TFormUDM.ZapisZmeny");
    u.tabulkaChyby = QStringLiteral("H052");
    u.kliceChyby = [] { return QString(); };
    u.zprava = txtZu("Zápis změn se nepovedl !");
    // Everything is captured by value because the work runs after this function has returned and
    // its arguments may be gone.
    u.prace = [pary, tab, zmena2016, otevrene, zaloha](TTransakceKnihy& t) {
        // the chart as it was read before the change, kept once the change is
        // known to be allowed; a backup that cannot be kept refuses the change
        const QString puvodni = tab.osnova && zaloha ? ZalohaOsnovy(t.rok) : QString();
        ZapisZmeny(t.rok, pary, tab, zmena2016, otevrene);
        // An empty text means no backup was wanted: either the chart is not being changed or no
        // receiver was given.
        if (!puvodni.isEmpty()) zaloha(puvodni);
        // Comes after the renumbering because the rows are derived from the account numbers:
        // 611100 must already be 581100 to get row 7.
        if (tab.vykazy) NastavVykazy2016(t.rok);
    };
    return u;
}

QString TextHotovo() { return txtZu("Změna účtů byla provedena !"); }

} // namespace zmenauctu

// The data of the register's asset lists.
#include "assets/tiskim.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"
#include <QVariant>
#include <utility>
#include <QHash>
#include <memory>
#include "platform/currency.h"

namespace {

// The Czech literals hold UTF-8 bytes outside ASCII, so text with diacritics has to come through
// here; QLatin1String or fromLatin1 would garble it.
QString txtTi(const char* t) { return QString::fromUtf8(t); }

// A year of the tax plan as the card prints it.
struct RadekDPlanuTisk {
    // Stays 0 for a year that only the accounting plan has; oddilyKarty prints 0 as an empty text.
    int odpRok = 0;
    Currency odpisy, uplatneno;
};

} // namespace

// Only the first row of I001 is read. Without a row the list comes back empty rather than with
// three blanks; ParametrySeznamuIM copes with that because it reads the names through value().
QStringList KomiseIM(db::Transaction& t)
{
    db::Query q(t, QStringLiteral("select IK_JMENO1, IK_JMENO2, IK_JMENO3 from I001"));
    q.ExecQuery();
    if (q.Eof()) return {};
    return {q.field(0).AsString(), q.field(1).AsString(), q.field(2).AsString()};
}

// Periods are numbers of the form year * 100 + month. With the register at 202405, 202403 is
// accepted, while 202406 (later), 202312 (another year) and 202400 (no month) each set a message
// and give back 202405. The message is cleared first, so an empty `zprava` means the period was
// taken as entered.
int PlatneObdobiSeznamu(int obdobi, const StavRegistruIM& r, QString& zprava)
{
    zprava.clear();
    if (obdobi == r.obdobi()) return obdobi;
    if (obdobi > r.obdobi()) {
        zprava = txtTi("Chybně zadané období archivu IM");
        return r.obdobi();
    }
    if (obdobi / 100 != r.rok || obdobi % 100 < 1) {
        zprava = txtTi("Chybně zadané období archivu IM - mimo aktuální rok");
        return r.obdobi();
    }
    return obdobi;
}

// Builds one select from the dialog's choices, in step with the list of values to bind: the SQL
// text takes only column names, table names and parameter names from fixed literals, and what the
// user entered goes in as parameters. The result replaces nothing in `v`; the rows land in
// `radky`.
void NactiSeznamIM(db::Transaction& t, const VolbySeznamuIM& v, const StavRegistruIM& r, MemTable& radky)
{
    // The chosen column becomes Sum1, the first column of the select, so it serves both as the
    // grouping value and as the first sort key. The index is clamped to 0..5 below, so a `trideni`
    // out of range takes the nearest end.
    static const char* const poradi[] = {"A.InvCis", "A.Druh", "A.OdpSkup", "A.Stred", "A.OdpMisto", "A.Nazev"};
    const bool archiv = v.obdobi != r.obdobi();
    // Each part of the accumulated depreciation is wrapped in coalesce because one null would make
    // the whole sum null. The accounting residual subtracts it only for methods '1' and '2': price
    // 100000 with parts 20000, null and 5000 leaves 75000, but under another method it stays
    // 100000. The tax residual subtracts in every case. OdpisURok takes RocUOdpis while the card
    // has no DatVyr, and RUOdpis afterwards.
    QString sql = QStringLiteral("select %1 as Sum1, A.InvCis, A.Nazev, A.DatZaraz, A.EvCislo, A.Druh, A.Stred, A.Anal, A.Vykon, A.OdpMisto, A.OdpSkup,\n"
                                 "  A.PorizCena,\n"
                                 "  (coalesce(A.OpravkyUPS,0) + coalesce(A.OpravkyUKor,0) + coalesce(A.RUOdpis,0)) as OpravkyU,\n"
                                 "  A.PorizCena - iif(A.ZpusUOdp in ('1','2'), coalesce(A.OpravkyUPS,0) + coalesce(A.OpravkyUKor,0) + coalesce(A.RUOdpis,0), 0) as ZustCenaU,\n"
                                 "  A.RUOdpis,\n"
                                 "  iif(A.DatVyr is null, A.RocUOdpis, A.RUOdpis) as OdpisURok,\n"
                                 "  A.ZpusUOdp, A.PorizCenaD,\n"
                                 "  (coalesce(A.OpravkyDPS,0) + coalesce(A.OpravkyDKor,0) + coalesce(A.RDOdpis,0)) as OpravkyD,\n"
                                 "  A.PorizCenaD - (coalesce(A.OpravkyDPS,0) + coalesce(A.OpravkyDKor,0) + coalesce(A.RDOdpis,0)) as ZustCenaD,\n"
                                 "  A.RDOdpis, A.ZpusDOdp, A.DatVyr, A.ZpusVyr, A.Dodavatel, A.Poznamka, B.Nazev as NazevStred\n"
                                 "  from %2 A\n  left join HC51 B on B.Stred = A.Stred")
                      .arg(QLatin1String(poradi[qBound(0, v.trideni, 5)]), archiv ? QStringLiteral("IA20") : QStringLiteral("I020"));
    QStringList podminky;
    if (archiv) podminky << QStringLiteral("(A.ObdobiA = :OBDOBIA) and (A.ZnakA = 1)");
    // An empty selection means no restriction here, unlike in NactiKartyIM. Each card gets its own
    // parameter, K0, K1 and so on, and the binding loop below must count over the same vector.
    if (!v.oznacene.empty()) {
        QStringList par;
        for (size_t i = 0; i < v.oznacene.size(); ++i) par << QStringLiteral(":K%1").arg(i);
        podminky << QStringLiteral("(A.InvCis in (%1))").arg(par.join(QLatin1Char(',')));
    }
    if (v.pohled == VolbySeznamuIM::Inventarni) podminky << QStringLiteral("(A.DatVyr is null)");
    // the ranges, each end bound by itself
    struct Rozsah { const char* sloupec; const char* par; QVariant od, po; };
    const auto text = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); };
    // Text that does not parse as a whole number counts as an end not given, the same as empty
    // text.
    const auto cislo = [](const QString& t) { bool ok = false; const qint64 n = t.trimmed().toLongLong(&ok); return ok ? QVariant(n) : QVariant(); };
    const auto datum = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    const std::vector<Rozsah> rozsahy = {
        {"A.InvCis", "INV", cislo(v.invCis1), cislo(v.invCis2)},       {"A.Druh", "DRUH", text(v.druh1), text(v.druh2)},
        {"A.OdpSkup", "SKUP", text(v.odpSkup1), text(v.odpSkup2)},      {"A.DatZaraz", "ZARAZ", datum(v.datum1), datum(v.datum2)},
        {"A.Stred", "STRED", text(v.stred1), text(v.stred2)},           {"A.Anal", "ANAL", text(v.anal1), text(v.anal2)},
        {"A.Vykon", "VYKON", text(v.vykon1), text(v.vykon2)},           {"A.OdpMisto", "ODPM", cislo(v.odpMisto1), cislo(v.odpMisto2)},
        {"A.DatVyr", "VYR", datum(v.datSplat1), datum(v.datSplat2)}};
    std::vector<std::pair<QString, QVariant>> hodnoty;
    // The loop variable hides the register state `r`, so `archiv` has to be worked out before this
    // point. The condition and its value are added together, which keeps every named parameter
    // matched by a value: stred1 "100" with an empty stred2 gives only "(A.Stred >= :STREDOD)" and
    // the pair STREDOD, "100".
    for (const Rozsah& r : rozsahy) {
        if (r.od.isValid()) {
            podminky << QStringLiteral("(%1 >= :%2OD)").arg(QLatin1String(r.sloupec), QLatin1String(r.par));
            hodnoty.emplace_back(QLatin1String(r.par) + QStringLiteral("OD"), r.od);
        }
        if (r.po.isValid()) {
            podminky << QStringLiteral("(%1 <= :%2DO)").arg(QLatin1String(r.sloupec), QLatin1String(r.par));
            hodnoty.emplace_back(QLatin1String(r.par) + QStringLiteral("DO"), r.po);
        }
    }
    for (int i = 0; i < podminky.size(); ++i) sql += (i == 0 ? QStringLiteral("\n where ") : QStringLiteral("\n   and ")) + podminky[i];
    // Sorts by position: Sum1, then InvCis. Putting another column before these two in the select
    // would change the order of the print and break up its groups.
    sql += QStringLiteral("\n order by 1,2");
    db::Query q(t, sql);
    if (archiv) {
        // the state at the end of a month is the snapshot taken as the next one began
        const int dalsi = v.obdobi + 1;
        q.ParamByName(QStringLiteral("OBDOBIA")).setInteger(dalsi);
    }
    for (size_t i = 0; i < v.oznacene.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setInt64(v.oznacene[i]);
    for (const auto& [nazev, hodnota] : hodnoty) q.ParamByName(nazev).setValue(hodnota);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

// Later choices override earlier ones: the user's template holds only for the ungrouped ordinary
// view, grouping replaces it, and the inventory or note view replaces both. Totals only has an
// effect together with grouping, so jenSoucty with the note view still gives TIMPREH1.
QString SablonaSeznamuIM(const VolbySeznamuIM& v, const QString& zvolena)
{
    QString s = zvolena;
    // The range test relies on the grouping values lying next to each other in the enum, from
    // PodleDruhu to PodleOdpMist.
    const bool skupiny = v.trideni >= VolbySeznamuIM::PodleDruhu && v.trideni <= VolbySeznamuIM::PodleOdpMist;
    if (v.jenSoucty && skupiny) s = QStringLiteral("TIMSEZ13");
    else if (skupiny) s = QStringLiteral("TIMSEZ12");
    if (v.pohled == VolbySeznamuIM::Inventarni) s = v.komise ? QStringLiteral("TIMINV21") : QStringLiteral("TIMINV11");
    else if (v.pohled == VolbySeznamuIM::SPoznamkou) s = QStringLiteral("TIMPREH1");
    return s;
}

// The texts are identified by position alone, so every path must add the same number: one for the
// period, three column captions, sixteen range ends, three grouping captions and three committee
// names, 26 in all. A missing value goes in as an empty string, never left out.
QStringList ParametrySeznamuIM(const VolbySeznamuIM& v, const StavRegistruIM& r, const QStringList& komise)
{
    QStringList p;
    const int mes = v.obdobi % 100;
    if (v.pohled == VolbySeznamuIM::Inventarni) {
        // The month is clamped to 1..12 to keep the date valid. The last day is found by going a
        // month on and a day back, which handles month lengths and leap years: 202402 gives
        // 29.02.2024.
        const QDate prvni(v.obdobi / 100, qBound(1, mes, 12), 1);
        p << prvni.addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy"));
    } else {
        p << QStringLiteral("%1 / %2").arg(r.rok).arg(mes);
    }
    // the month the depreciation columns stand at
    int mm = mes;
    // In the current period, as long as `uplatneno` is false, the columns still stand at the
    // previous month: month 5 prints "04". In January there is no earlier month in the year, so
    // "01" stays.
    if (v.obdobi == r.obdobi() && !r.uplatneno && r.mes > 1) mm = r.mes - 1;
    const QString m = QStringLiteral("%1").arg(mm, 2, 10, QLatin1Char('0'));
    p << txtTi("Odpis k ") + m << txtTi("Oprávky k ") + m << txtTi("Zůst.cena k ") + m;
    const auto d = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    p << v.invCis1 << v.invCis2 << v.druh1 << v.druh2 << v.odpSkup1 << v.odpSkup2 << d(v.datum1) << d(v.datum2) << v.stred1 << v.stred2
      << v.anal1 << v.anal2 << v.vykon1 << v.vykon2 << d(v.datSplat1) << d(v.datSplat2);
    switch (v.trideni) {
    case VolbySeznamuIM::PodleDruhu: p << txtTi("Účetní") << txtTi("druh") << txtTi("účetní druh"); break;
    case VolbySeznamuIM::PodleSkupin: p << txtTi("Odpisová") << txtTi("skupina") << txtTi("odpisovou skupinu"); break;
    case VolbySeznamuIM::PodleStredisek: p << QString() << txtTi("Středisko") << txtTi("středisko"); break;
    case VolbySeznamuIM::PodleOdpMist: p << txtTi("Odpovědn.") << txtTi("místo") << txtTi("odpovědn.místo"); break;
    // Three empty texts hold the places of the captions, so the committee names keep their
    // positions without grouping too.
    default: p << QString() << QString() << QString();
    }
    // value() returns an empty string past the end, so a committee list shorter than three names
    // is fine.
    for (int i = 0; i < 3; ++i) p << (v.komise ? komise.value(i) : QString());
    return p;
}

void NactiDokladIM(db::Transaction& t, qint64 doklad, qint64 invCis, MemTable& radky)
{
    // For movements 30 to 33 ZustCenaU carries the new entry price, in line with the third caption
    // of ParametryDokladuIM. There PorizCena is the amount of the change, and for 30 to 32
    // OpravkyU is the original price: original 60000 and change 10000 give 50000 for 30, and 70000
    // for 31 or 32. Movement 33 starts from the card's VstupCenaU instead. Other movements get
    // price less depreciation. The left joins keep a line whose card, kind or centre is not found.
    QString sql = QStringLiteral(
        "select B.*, A.RDOdpis, A.RUOdpis, A.Historie,\n"
        "  case when B.Dp = '30' then B.OpravkyU - B.PorizCena\n"
        "       when B.Dp in ('31','32') then B.OpravkyU + B.PorizCena\n"
        "       when B.Dp = '33' then A.VstupCenaU - B.PorizCena\n"
        "       else B.PorizCena - coalesce(B.OpravkyU,0) end as ZustCenaU,\n"
        "  B.PorizCena - A.VstupCenaU as ZmenaVstupCenyU,\n"
        "  C.Nazev as NazevDruhu, D.NazevPohybu, S.Nazev as NazevStred\n"
        "  from I042 B\n  left join I020 A on A.InvCis = B.InvCis\n  left join IC01 C on C.Druh = B.Druh\n"
        "  left join IC02 D on D.DP = B.DP\n  left join HC51 S on S.Stred = B.Stred\n where (B.Doklad = :DOKLAD)");
    // Zero or less means the whole document. The parameter INVCIS exists only under this
    // condition, so the binding below repeats the same test.
    if (invCis > 0) sql += QStringLiteral("\n   and (B.InvCis = :INVCIS)");
    sql += QStringLiteral("\n order by B.Radek");
    db::Query q(t, sql);
    q.ParamByName(QStringLiteral("DOKLAD")).setInt64(doklad);
    if (invCis > 0) q.ParamByName(QStringLiteral("INVCIS")).setInt64(invCis);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

// Returns five texts in fixed places: the title, three captions of the amounts and the
// depreciation plan as one text. A movement outside the listed ranges, such as 45, gets an empty
// title and the default captions.
QStringList ParametryDokladuIM(db::Transaction& t, int dp, qint64 invCis)
{
    QStringList p;
    if (dp >= 1 && dp <= 29) p << txtTi("Protokol o zařazení investičního majetku do evidence");
    else if (dp >= 30 && dp <= 39) p << txtTi("Protokol o změně vstupní ceny investičního majetku");
    else if (dp >= 50 && dp <= 69) p << txtTi("Protokol o vyřazení investičního majetku z evidence");
    else p << QString();
    const QString puvodni = txtTi("Pův.vstupní cena"), nova = txtTi("Nová vstupní cena");
    switch (dp) {
    case 30: p << txtTi("Dobropis") << puvodni << nova; break;
    case 31: p << txtTi("Vrubopis") << puvodni << nova; break;
    case 32: p << txtTi("Techn.zhodnocení") << puvodni << nova; break;
    case 33: p << txtTi("Část.vyřazení") << txtTi("Korekce oprávek") << nova; break;
    default: p << txtTi("Vstupní cena") << txtTi("Účetní oprávky") << txtTi("Účetní zůst.cena");
    }
    // The plan is printed only for movements below 30 and a single known card; otherwise an empty
    // text keeps the fifth place.
    if (dp >= 30 || invCis <= 0) {
        p << QString();
        return p;
    }
    // the years of the tax plan first, then those only the accounting plan has
    QList<int> roky;
    QHash<int, Currency> danove, ucetni;
    db::Query d(t, QStringLiteral("select Rok, Odpisy from I021 where (InvCis = :INVCIS) order by Rok"));
    d.ParamByName(QStringLiteral("INVCIS")).setInt64(invCis);
    for (d.ExecQuery(); !d.Eof(); d.Next()) {
        roky << d.field(0).AsInteger();
        danove.insert(d.field(0).AsInteger(), d.field(1).AsCurrency());
    }
    // The integer division cuts the month off the period, so rows 202401 to 202412 add up to one
    // sum for 2024.
    db::Query u(t, QStringLiteral("select cast(Obdobi / 100 as integer), sum(Odpisy) from I023 where (InvCis = :INVCIS) group by 1 order by 1"));
    u.ParamByName(QStringLiteral("INVCIS")).setInt64(invCis);
    for (u.ExecQuery(); !u.Eof(); u.Next()) {
        const int r = u.field(0).AsInteger();
        if (!roky.contains(r)) roky << r;
        ucetni.insert(r, u.field(1).AsCurrency());
    }
    QStringList radky;
    // Both amounts are padded on the left to 15 characters, so the columns line up only in a
    // fixed-width font. A year found in one plan only prints a default Currency for the other.
    for (int r : roky)
        radky << QStringLiteral("%1%2%3").arg(r).arg(danove.value(r).toString(2, QLatin1Char(',')), 15).arg(ucetni.value(r).toString(2, QLatin1Char(',')), 15);
    p << radky.join(QStringLiteral("\r\n"));
    return p;
}

// The limits on recording dates apply only to the kind Zmeny; those on period, movement, kind and
// centre apply to every kind. An empty or zero end adds no condition.
void NactiZmenyIM(db::Transaction& t, const VolbyZmenIM& v, MemTable& radky)
{
    QString sql = QStringLiteral("select B.Doklad, B.Dp, B.DatZapis, B.Obdobi, B.Druh, B.InvCis, B.Nazev, B.DatZaraz, B.EvCislo,\n"
                                 "  B.PorizCena, B.OpravkyU, B.Odpisy, B.Stred, B.Anal, B.Vykon, B.OdpMisto, B.OdpSkup, A.DatVyr,\n"
                                 "  S.Nazev as NazevStred\n"
                                 "  from I042 B\n  left join I020 A on A.InvCis = B.InvCis\n  left join HC51 S on S.Stred = B.Stred");
    QStringList podm;
    if (v.druh == VolbyZmenIM::Zmeny) {
        if (v.datum1.isValid()) podm << QStringLiteral("(B.DatZapis >= :DATUM1)");
        if (v.datum2.isValid()) podm << QStringLiteral("(B.DatZapis <= :DATUM2)");
    }
    if (v.obdobi1 > 0) podm << QStringLiteral("(B.Obdobi >= :OBDOBI1)");
    if (v.obdobi2 > 0) podm << QStringLiteral("(B.Obdobi <= :OBDOBI2)");
    if (!v.dp1.isEmpty()) podm << QStringLiteral("(B.DP >= :DP1)");
    if (!v.dp2.isEmpty()) podm << QStringLiteral("(B.DP <= :DP2)");
    if (!v.druh1.isEmpty()) podm << QStringLiteral("(B.Druh >= :DRUH1)");
    if (!v.druh2.isEmpty()) podm << QStringLiteral("(B.Druh <= :DRUH2)");
    if (!v.stred1.isEmpty()) podm << QStringLiteral("(B.Stred >= :STRED1)");
    if (!v.stred2.isEmpty()) podm << QStringLiteral("(B.Stred <= :STRED2)");
    for (int i = 0; i < podm.size(); ++i) sql += (i == 0 ? QStringLiteral("\n where ") : QStringLiteral("\n   and ")) + podm[i];
    static const char* const poradi[] = {"B.InvCis", "B.Druh, B.InvCis", "B.OdpSkup, B.InvCis", "B.Stred, B.InvCis"};
    // For Zmeny the positions mean Obdobi, Dp, Doklad and InvCis, so reordering the select list
    // would change the sorting. The other kinds sort by the group column first, with InvCis inside
    // the group.
    sql += v.druh == VolbyZmenIM::Zmeny ? QStringLiteral("\n order by 4,2,1,6")
                                        : QStringLiteral("\n order by ") + QLatin1String(poradi[qBound(0, v.trideni, 3)]);
    db::Query q(t, sql);
    // Whether a value is bound is decided by asking the finished SQL for the parameter, so the
    // tests from above need not be repeated. A new condition needs its parameter bound here as
    // well.
    if (q.hasParam(QStringLiteral("DATUM1"))) q.ParamByName(QStringLiteral("DATUM1")).setDate(v.datum1);
    if (q.hasParam(QStringLiteral("DATUM2"))) q.ParamByName(QStringLiteral("DATUM2")).setDate(v.datum2);
    if (q.hasParam(QStringLiteral("OBDOBI1"))) q.ParamByName(QStringLiteral("OBDOBI1")).setInteger(v.obdobi1);
    if (q.hasParam(QStringLiteral("OBDOBI2"))) q.ParamByName(QStringLiteral("OBDOBI2")).setInteger(v.obdobi2);
    // The entries hold references to the strings in `v`, which outlives this local table.
    const struct { const char* n; const QString& h; } texty[] = {{"DP1", v.dp1}, {"DP2", v.dp2}, {"DRUH1", v.druh1},
                                                                 {"DRUH2", v.druh2}, {"STRED1", v.stred1}, {"STRED2", v.stred2}};
    for (const auto& x : texty)
        if (q.hasParam(QLatin1String(x.n))) q.ParamByName(QLatin1String(x.n)).setString(x.h);
    q.ExecQuery();
    NaplnZDotazu(radky, q);
}

QString SablonaZmenIM(const VolbyZmenIM& v)
{
    // The name is built from the numeric values of the enum, so renumbering it would pick other
    // templates. For a kind other than Zmeny the last digit is trideni + 1: trideni 2, which
    // NactiZmenyIM sorts by OdpSkup, ends the name in 3.
    return QStringLiteral("TIMDOK%1%2").arg(v.druh + 2).arg(v.druh == VolbyZmenIM::Zmeny ? 1 : v.trideni + 1);
}

// Eleven texts in fixed places: the register's period, then the two ends of each of five ranges.
// An end not given stays as an empty text, so those after it do not move.
QStringList ParametryZmenIM(const VolbyZmenIM& v, const StavRegistruIM& r)
{
    const auto d = [](const QDate& x) { return x.isValid() ? x.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    const auto o = [](int x) { return x > 0 ? QString::number(x) : QString(); };
    return {QStringLiteral("%1 / %2").arg(r.rok).arg(r.mes), d(v.datum1), d(v.datum2), o(v.obdobi1), o(v.obdobi2), v.dp1, v.dp2,
            v.druh1, v.druh2, v.stred1, v.stred2};
}

// Falls back to the current period without a message, and unlike PlatneObdobiSeznamu lets earlier
// years through. For a register in 2024 the accepted range is 195001 to 202499.
int PlatneObdobiKarty(int obdobi, const StavRegistruIM& r)
{
    if (obdobi < 195001 || obdobi > r.rok * 100 + 99) return r.obdobi();
    return obdobi;
}

namespace {

// Expects a trimmed code. An empty or unlisted one reads as not depreciated, so a new method needs
// its own line here.
QString zpusobDOdpisu(const QString& z)
{
    if (z == QLatin1String("R")) return txtTi("Rovnoměrný");
    if (z == QLatin1String("Z")) return txtTi("Zrychlený");
    if (z == QLatin1String("M")) return txtTi("Mimořádný");
    if (z == QLatin1String("N")) return txtTi("Nehmotný");
    return txtTi("Neodpisuje se");
}

QString zpusobUOdpisu(const QString& z)
{
    if (z == QLatin1String("1")) return txtTi("Odpisový plán");
    if (z == QLatin1String("2")) return txtTi("Podle daňových");
    return txtTi("Neodpisuje se");
}

QString kc(Currency c) { return c.toString(2, QLatin1Char(',')); }

// One line of a section of the card print: the section and its column captions, the six texts.
struct RadekKarty {
    // 1 for the plan, 2 for the movements; 0 only in the blank line that NactiKartyIM adds for a
    // card with neither.
    int poradi = 0;
    QString oddil;
    // Parallel lists: entry i of the captions belongs to entry i of the texts, and they end up in
    // the columns H and S numbered i + 1.
    QStringList hlavy, texty;
};

// The plan and movement lines of one card as at the end of the period: from
// the register, or from the snapshot (ObdobiA, mark 1) of an earlier month.
std::vector<RadekKarty> oddilyKarty(db::Transaction& t, qint64 invCis, bool archiv, int obdobiA)
{
    // Swaps the first two characters for "IA", so "I021" becomes "IA21". It works only for names
    // whose second character may be dropped. The parameter hides the transaction `t` inside the
    // lambda.
    const auto tab = [archiv](const char* t) { return archiv ? QStringLiteral("IA") + QLatin1String(t + 2) : QString::fromLatin1(t); };
    const QString snimek = archiv ? QStringLiteral(" and (ObdobiA = :OBDOBIA) and (ZnakA = 1)") : QString();
    // Binds INVCIS in every query and OBDOBIA in every archive query, so any SQL passed in must
    // contain them. The query is returned by pointer so that its open cursor outlives the lambda.
    const auto dotaz = [&](const QString& sql) {
        auto q = std::make_unique<db::Query>(t, sql);
        q->ParamByName(QStringLiteral("INVCIS")).setInt64(invCis);
        if (archiv) q->ParamByName(QStringLiteral("OBDOBIA")).setInteger(obdobiA);
        q->ExecQuery();
        return q;
    };
    // the tax plan's years first, then those only the accounting plan has
    QList<int> roky;
    QHash<int, RadekDPlanuTisk> danove;
    {
        auto q = dotaz(QStringLiteral("select Rok, OdpRok, Odpisy, Uplatneno from %1 where (InvCis = :INVCIS)%2 order by Rok")
                           .arg(tab("I021"), snimek));
        for (; !q->Eof(); q->Next()) {
            const int r = q->field(0).AsInteger();
            roky << r;
            danove.insert(r, {q->field(1).AsInteger(), q->field(2).AsCurrency(), q->field(3).AsCurrency()});
        }
    }
    QHash<int, Currency> ucetni;
    {
        auto q = dotaz(QStringLiteral("select cast(Obdobi / 100 as integer), sum(Odpisy) from %1 where (InvCis = :INVCIS)%2 group by 1 order by 1")
                           .arg(tab("I023"), snimek));
        for (; !q->Eof(); q->Next()) {
            const int r = q->field(0).AsInteger();
            // A year already taken from the tax plan must not be added again, or it would print
            // twice.
            if (!roky.contains(r)) roky << r;
            ucetni.insert(r, q->field(1).AsCurrency());
        }
    }
    std::vector<RadekKarty> out;
    // the amounts stand in the last three columns, as those of the movements
    const QStringList hlavyPlanu = {txtTi("Rok"), txtTi("Rok odp."), QString(), txtTi("Daňový odpis"), txtTi("Uplatněno"),
                                    txtTi("Účetní odpis")};
    for (int r : roky) {
        // A year without a tax plan gives a default record here, so it still prints a line, with
        // an empty "Rok odp.".
        const RadekDPlanuTisk d = danove.value(r);
        out.push_back({1, txtTi("Odpisový plán"), hlavyPlanu,
                       {QString::number(r), d.odpRok > 0 ? QString::number(d.odpRok) : QString(), QString(), kc(d.odpisy),
                        kc(d.uplatneno), kc(ucetni.value(r))}});
    }
    const QStringList hlavyPohybu = {txtTi("Doklad"), txtTi("Období"), txtTi("Pohyb"), txtTi("Datum"), txtTi("Cena / změna"),
                                     txtTi("Odpisy")};
    // The snapshot condition is written out again with the prefix B, because this query joins a
    // second table under an alias.
    auto q = dotaz(QStringLiteral("select B.Doklad, B.Obdobi, B.Dp, D.NazevPohybu, B.DatZapis, B.PorizCena, B.Odpisy\n"
                                  "  from %1 B left join IC02 D on D.DP = B.DP\n where (B.InvCis = :INVCIS)%2\n order by B.Obdobi, B.Doklad, B.Radek")
                       .arg(tab("I042"), archiv ? QStringLiteral(" and (B.ObdobiA = :OBDOBIA) and (B.ZnakA = 1)") : QString()));
    for (; !q->Eof(); q->Next()) {
        const QDate datum = q->field(4).AsDate();
        out.push_back({2, txtTi("Pohyby"), hlavyPohybu,
                       {QString::number(q->field(0).AsInt64()), QString::number(q->field(1).AsInteger()),
                        q->field(2).AsString().trimmed() + QLatin1Char(' ') + q->field(3).AsString().trimmed(),
                        datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                        q->field(5).isNull() ? QString() : kc(q->field(5).AsCurrency()),
                        q->field(6).isNull() ? QString() : kc(q->field(6).AsCurrency())}});
    }
    return out;
}

} // namespace

// Works in two passes: the cards are first read whole into `karta`, then each is spread over as
// many rows of `radky` as oddilyKarty returns lines. That function runs three queries per card in
// the same transaction.
void NactiKartyIM(db::Transaction& t, const std::vector<qint64>& karty, int obdobi, const StavRegistruIM& r, MemTable& radky)
{
    const bool archiv = obdobi != r.obdobi();
    QStringList par;
    for (size_t i = 0; i < karty.size(); ++i) par << QStringLiteral(":K%1").arg(i);
    // An empty list of cards puts "null" into the brackets: "in ()" is not valid SQL, while "in
    // (null)" matches no row, so no card prints.
    QString sql = QStringLiteral("select A.*, (coalesce(A.OpravkyUPS,0) + coalesce(A.RUOdpis,0)) as OpravkyU,\n"
                                 "  A.PorizCena - (coalesce(A.OpravkyUPS,0) + coalesce(A.RUOdpis,0)) as ZustCenaU,\n"
                                 "  A.PorizCena - A.VstupCenaU as ZvCenaU, C.Nazev as NazevDruh, D.NazevPohybu, S.Nazev as NazevStred\n"
                                 "  from %1 A\n  left join IC01 C on C.Druh = A.Druh\n  left join IC02 D on D.DP = A.DPZapis\n"
                                 "  left join HC51 S on S.Stred = A.Stred\n where (A.InvCis in (%2))")
                      .arg(archiv ? QStringLiteral("IA20") : QStringLiteral("I020"), par.isEmpty() ? QStringLiteral("null") : par.join(QLatin1Char(',')));
    if (archiv) sql += QStringLiteral("\n   and (A.ObdobiA = :OBDOBIA) and (A.ZnakA = 1)");
    sql += QStringLiteral("\n order by A.InvCis");
    db::Query q(t, sql);
    for (size_t i = 0; i < karty.size(); ++i) q.ParamByName(QStringLiteral("K%1").arg(i)).setInt64(karty[i]);
    // Must be the same snapshot number that oddilyKarty gets below, or a card's head and its lines
    // would show different states.
    if (archiv) q.ParamByName(QStringLiteral("OBDOBIA")).setInteger(obdobi + 1);
    q.ExecQuery();
    MemTable karta;
    NaplnZDotazu(karta, q);

    // One row per line of the print: the card's columns repeated (its head
    // prints once per card), the section with its column captions, the texts.
    radky.Close();
    radky.clearFields();
    for (int i = 0; i < karta.fieldCount(); ++i) radky.addField(karta.fieldDef(i).name, karta.fieldDef(i).type, karta.fieldDef(i).size);
    radky.addField(QStringLiteral("ZPUSDODPTEXT"), MemFieldType::String);
    radky.addField(QStringLiteral("ZPUSUODPTEXT"), MemFieldType::String);
    radky.addField(QStringLiteral("PORADI"), MemFieldType::Integer);
    radky.addField(QStringLiteral("ODDIL"), MemFieldType::String);
    for (int i = 1; i <= 6; ++i) {
        radky.addField(QStringLiteral("H%1").arg(i), MemFieldType::String);
        radky.addField(QStringLiteral("S%1").arg(i), MemFieldType::String);
    }
    radky.Open();
    for (karta.First(); !karta.Eof(); karta.Next()) {
        std::vector<RadekKarty> oddily = oddilyKarty(t, karta.FieldByName(QStringLiteral("INVCIS")).AsInt64(), archiv, obdobi + 1);
        // A card without plan and movements gets one blank line, since without any row its head
        // would not print at all.
        if (oddily.empty()) oddily.push_back({});
        for (const RadekKarty& o : oddily) {
            radky.Append();
            for (int i = 0; i < karta.fieldCount(); ++i) radky.field(i).setValue(karta.field(i).AsVariant());
            radky.FieldByName(QStringLiteral("ZPUSDODPTEXT")).setAsString(zpusobDOdpisu(karta.FieldByName(QStringLiteral("ZPUSDODP")).AsString().trimmed()));
            radky.FieldByName(QStringLiteral("ZPUSUODPTEXT")).setAsString(zpusobUOdpisu(karta.FieldByName(QStringLiteral("ZPUSUODP")).AsString().trimmed()));
            radky.FieldByName(QStringLiteral("PORADI")).setAsInteger(o.poradi);
            radky.FieldByName(QStringLiteral("ODDIL")).setAsString(o.oddil);
            for (int i = 1; i <= 6; ++i) {
                // The blank line has empty lists; value() turns each missing entry into an empty
                // string where at() would fail.
                radky.FieldByName(QStringLiteral("H%1").arg(i)).setAsString(o.hlavy.value(i - 1));
                radky.FieldByName(QStringLiteral("S%1").arg(i)).setAsString(o.texty.value(i - 1));
            }
            radky.Post();
        }
    }
    // Appending leaves the table at its last row, so it is set back to the first for whoever reads
    // it next.
    radky.First();
}

// The stock statistics: the texts and parameters of the three queries built
// from a definition, and what they give on a fresh firm's lines — the sums
// by item, the mark-up of a line without a purchase value, the "%" unit, the
// archive joined without losing equal lines or splitting a group, the
// numbering of the definitions and the checks of what a user types.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/statistika/statistika.h"
#include "stock/statistika/vystupystatistiky.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace statistika_test {

using namespace stock::statistika;
using testsupport::UzivatelskyProgram;
using cesta::proved;
using cesta::radky;
using cesta::u;

// Starts from NovaDefinice(2026), so whatever a case does not name keeps that year's defaults,
// such as DATUM2 at 31.12.2026. The name is put in before the pairs, so a case can replace it, and
// insert overwrites a default under the same key. Dates and the switches are set on the result by
// the caller, since the pairs carry texts only.
Definice definice(std::initializer_list<std::pair<const char*, QString>> pole, QStringList sum = {}, QStringList sort = {})
{
    Definice d = NovaDefinice(2026);
    d.pole.insert(u("ZADANI"), u("Test"));
    for (const auto& [k, v] : pole) d.pole.insert(QLatin1String(k), v);
    d.sumarizace = sum;
    d.trideni = sort;
    return d;
}

// Only the texts and parameters of the built queries are looked at here; no database is opened.
TEST(StatistikaDotazy, TheGroupingGivesItsGroupByAndTheValuesStayParameters)
{
    const ZakladDotazu z = SestavZaklad({}, false);
    // One fragment the statement must hold and one it must not, with popis naming the case in a
    // failure.
    struct Pripad {
        const char* popis;
        Definice d;
        const char* obsahuje;
        const char* neobsahuje;
    };
    Definice rokCel = definice({});
    rokCel.rokCel = true;
    Definice rokMes = definice({}, {u("201")});
    rokMes.rokMes = true;
    // The forbidden text mostly ends in a comma because "GROUP BY 1" alone is also found in "GROUP
    // BY 1,2". Requiring "GROUP BY 1" and forbidding "GROUP BY 1," thus proves exactly one
    // grouping column. The single upper bound must likewise not drag in the parameter of the lower
    // one.
    const Pripad pripady[] = {
        {"no grouping", definice({}), "sum(MNOZ) as MNOZCELK", "GROUP BY"},
        {"years", rokCel, "  GROUP BY 1", "GROUP BY 1,"},
        {"months and a warehouse", rokMes, "GROUP BY 1,2,3", "GROUP BY 1,2,3,"},
        {"upper order bound alone", definice({{"CISOBJ2", u("OBJ9")}}), "(OBJEDNAVKA <= :CISOBJ2)", ":CISOBJ1"},
        {"item by name", definice({}, {u("202")}), "coalesce(POPIS, '')) from S010 where CISLO = A.CISLO", "GROUP BY 1,"},
    };
    for (const Pripad& p : pripady) {
        const Dotaz q = DotazSouhrnu(p.d, z, QString());
        EXPECT_TRUE(q.sql.contains(QLatin1String(p.obsahuje))) << p.popis << "\n" << q.sql.toStdString();
        EXPECT_FALSE(q.sql.contains(QLatin1String(p.neobsahuje))) << p.popis << "\n" << q.sql.toStdString();
    }
    // Lists, names with quotes and user numbers are parameters, never text of the statement.
    const Definice d = definice({{"STAT1", u("ab, cd")}, {"SEZNAMCU", u("1,2,")}, {"NAZEVDO", u("O'Neil")}, {"STAT2", u("x")}});
    // A list becomes one numbered parameter per entry: "ab, cd" is split at the comma, trimmed and
    // raised to upper case, giving STAT1_1 = AB and STAT1_2 = CD. The trailing comma of "1,2,"
    // adds no third, empty entry, which the closing bracket in the check for SEZNAMCU proves.
    const Dotaz q = DotazSouhrnu(d, z, QString());
    EXPECT_TRUE(q.sql.contains(u("STAT1 IN (:STAT1_1, :STAT1_2)"))) << q.sql.toStdString();
    EXPECT_EQ(q.parametr(u("STAT1_1")).toString(), u("AB"));
    EXPECT_EQ(q.parametr(u("STAT1_2")).toString(), u("CD"));
    EXPECT_TRUE(q.sql.contains(u("CU IN (:SEZNAMCU_1, :SEZNAMCU_2)")));
    EXPECT_EQ(q.parametr(u("SEZNAMCU_2")).toLongLong(), 2);
    EXPECT_EQ(q.parametr(u("NAZEVDO")).toString(), u("O'NEIL"));
    EXPECT_EQ(q.parametr(u("STAT2")).toString(), u("X"));
    EXPECT_FALSE(q.sql.contains(u("NEIL")) || q.sql.contains(u("'AB'")));
    // The ordering by the date is its place in the lines' columns; grouping by
    // the movement kind keeps the movement-type range in the row's detail.
    const Definice s = definice({{"DP1", u("10")}, {"TYPDP", u("PR")}}, {u("104")}, {u("102")});
    // The detail takes the values of the chosen summary row as parameters prefixed G_, so they
    // cannot collide with the definition's own. The row's TYPDP stands in for the definition's
    // TYPDP condition, which must be gone, while the bound on DP still narrows the lines.
    const Dotaz det = DotazDetailu(s, z, {{u("TYPDP"), u("PR")}});
    EXPECT_TRUE(det.sql.endsWith(u("  ORDER BY 5"))) << det.sql.toStdString();
    EXPECT_TRUE(det.sql.contains(u("(DP >= :DP1)")));
    EXPECT_FALSE(det.sql.contains(u("(TYPDP = :TYPDP)")));
    EXPECT_EQ(det.parametr(u("G_TYPDP")).toString(), u("PR"));
}

TEST(StatistikaDotazy, WhatAUserTypesIsCheckedBeforeAnythingRuns)
{
    // Each case lays one field over a definition that is otherwise valid, so the verdict belongs
    // to that field alone. A period needs six digits and a real month, an amount may have a space
    // between thousands and a decimal comma, and a well-formed number can still be too large.
    const struct {
        const char* pole;
        const char* hodnota;
        bool dobre;
    } pripady[] = {
        {"OBDOBI1", "202613", false}, {"OBDOBI1", "2026-1", false}, {"OBDOBI2", "202612", true},
        {"MNOZ1", "ab", false},       {"MNOZ2", "1 000,5", true},   {"PCENA1", "10000000000000", false},
        {"DOKLAD1", "12x", false},    {"SEZNAMCU", "1,2;drop", false}, {"NAZEVDO", "Novák", true},
    };
    for (const auto& c : pripady) {
        const Definice d = definice({{c.pole, u(c.hodnota)}});
        EXPECT_EQ(ChybaDefinice(d).isEmpty(), c.dobre) << c.pole << " " << c.hodnota << " " << ChybaDefinice(d).toStdString();
    }
    QStringList dvacet;
    // Twenty grouping codes at once are too many. VsechnyKody must hold at least twenty entries
    // for this loop to stay in range.
    for (int i = 0; i < 20; ++i) dvacet << VsechnyKody()[i];
    EXPECT_FALSE(ChybaDefinice(definice({}, dvacet)).isEmpty());
    Definice bezNazvu = definice({});
    // Takes out the name that definice put in, leaving the missing name as the one error, so the
    // exact message can be compared.
    bezNazvu.pole.remove(u("ZADANI"));
    EXPECT_EQ(ChybaDefinice(bezNazvu), u("Není zadán název zadání !"));
}

// gtest builds a new fixture for each test, so each one has its own UzivatelskyProgram, held until
// the test ends because the helpers work on its database.
class StatistikaFirmy : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> program = std::make_unique<UzivatelskyProgram>();

    // Writes one sale line into the current or the archive table, with the item number serving as
    // its name too. The amounts go into the statement unquoted, so they must be written as SQL
    // numbers with a decimal point.
    static void radek(const char* tab, int doklad, int r, const char* datum, const char* cislo, const char* mj, const char* mnoz,
                      const char* kc, const char* pcena, const char* druh = "1")
    {
        // The last seven values go in by a single arg call, which fills %4 to %10 in one pass; the
        // unit "%" is therefore never scanned as a place marker. %10 is the tenth marker, not %1
        // followed by a zero, and %9 is used twice to derive PCENAD.
        proved(u("insert into %1 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, KC, PCENA, PCENAD)"
                 " values (%2, %3, '%4', '52', 'VY', 2, 'A', 'N', 1, '%5', '%5', '%6', '%10', %7, 0, %8, %9, %9 * 1.21)")
                   .arg(QLatin1String(tab)).arg(doklad).arg(r).arg(QLatin1String(datum), QLatin1String(cislo), QLatin1String(mj),
                        QLatin1String(mnoz), QLatin1String(kc), QLatin1String(pcena), QLatin1String(druh)));
    }
    // The period stands on the head and not on the lines, so lines tested against OBDOBI1 need a
    // head with the same DOKLAD in the matching table. Rate and coefficient are 1, which leaves
    // the amounts as they are.
    static void hlava(const char* tab, int doklad, const char* obdobi)
    {
        proved(u("insert into %1 (DOKLAD, DP, OBDOBI, NAZEVDO, KURZ, KOEFKURZU, CU) values (%2, '52', '%3', 'Novák', 1, 1, 1)")
                   .arg(QLatin1String(tab)).arg(doklad).arg(QLatin1String(obdobi)));
    }
    // Builds and runs the summary in its own read-only transaction and turns the result into
    // texts, so a test can change d and simply run it again.
    QStringList spust(const Definice& d, const QStringList& pole)
    {
        MemTable t;
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        Spust(tr, DotazSouhrnu(d, SestavZaklad({}, false), QString()), t);
        return radkyTabulky(t, pole);
    }
    // Joins the asked fields of each row by "|" and sorts the rows, so the expectations do not
    // depend on the order the query returns. Each field asked for must exist in the result, as its
    // index is used unchecked.
    static QStringList radkyTabulky(const MemTable& t, const QStringList& pole)
    {
        QStringList r;
        for (int i = 0; i < t.RecordCount(); ++i) {
            QStringList x;
            for (const QString& p : pole) x << memtable::toText(t.valueAt(i, t.fieldIndex(p)), t.fieldDef(t.fieldIndex(p)).type);
            r << x.join(u("|"));
        }
        r.sort();
        return r;
    }
};

TEST_F(StatistikaFirmy, TheSummaryByItemSumsItsLinesAndTheArchiveAddsToTheSameGroup)
{
    for (const char* c : {"A", "B", "P"}) proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH) values ('%1', 'Zboží', '%1', 'ks', '30', '1')").arg(u(c)));
    hlava("S021", 1, "202611");
    hlava("S021", 2, "202612");
    radek("S022", 1, 1, "2026-11-10", "A", "ks", "2", "100", "80");
    radek("S022", 2, 1, "2026-12-01", "A", "ks", "3", "150", "80");
    radek("S022", 2, 2, "2026-12-01", "B", "ks", "1", "0", "50");        // nothing paid for it: mark-up 100
    radek("S022", 2, 3, "2026-12-01", "P", "%", "10", "0", "200");       // a surcharge in per cent of 200
    radek("S022", 2, 4, "2026-12-01", "A", "ks", "1", "1", "1", "4");    // an invoice line
    // last year's archive: the same item, and two equal lines
    hlava("SA21", 1, "202512");
    radek("SA22", 1, 1, "2025-12-05", "A", "ks", "1", "50", "70");
    radek("SA22", 1, 2, "2025-12-05", "A", "ks", "1", "50", "70");

    // The range reaches back over the archived December 2025 from the start. The first run must
    // still leave those lines out, which shows that the archiv switch, not the dates, brings them
    // in.
    Definice d = definice({{"OBDOBI1", u("202501")}}, {u("202")});
    d.pole.insert(u("DATUM1"), QDate(2025, 1, 1));
    // Item A has 2 + 3 pieces bought for 100 + 150 and sold at 80, so 5 × 80 = 400, the margin is
    // 400 - 250 = 150 and the mark-up 150 / 250 = 60 %. P is 10 % of 200, that is 20, though its
    // quantity still counts as 10.
    EXPECT_EQ(spust(d, {u("CISLO"), u("MNOZCELK"), u("KCCELK"), u("PKC"), u("MARZE"), u("PRIRPROC")}),
              (QStringList{u("A|5|250|400|150|60"), u("B|1|0|50|50|100"), u("P|10|0|20|20|100")}));
    d.archiv = true;
    // Both equal archive lines count: A gains 2 pieces, 100 of purchase value and 2 × 70 = 140 of
    // sales, giving 7, 350 and 540. Were equal lines merged it would be 6, 300 and 470, and an
    // ungrouped join would show A twice.
    EXPECT_EQ(spust(d, {u("CISLO"), u("MNOZCELK"), u("KCCELK"), u("PKC")}),
              (QStringList{u("A|7|350|540"), u("B|1|0|50"), u("P|10|0|20")}));
    // by years: one row a year
    d.rokCel = true;
    // With no other grouping left, the quantities of all items fall into their year: 2 + 3 + 1 +
    // 10 = 16 for 2026, pieces and per cent alike.
    d.sumarizace.clear();
    EXPECT_EQ(spust(d, {u("ROK"), u("MNOZCELK")}), (QStringList{u("2025|2"), u("2026|16")}));
    // the invoice line comes back when the exclusion is off
    d.bezFP = false;
    // The excluded line of DRUH 4 has a quantity of 1, so only 2026 rises, from 16 to 17.
    EXPECT_EQ(spust(d, {u("ROK"), u("MNOZCELK")}), (QStringList{u("2025|2"), u("2026|17")}));
}

TEST_F(StatistikaFirmy, DefinitionsAreNumberedByTensBelow9000AndWrittenWhole)
{
    // Takes the definition by value and returns it after the write, as the caller reads the new id
    // from it. The commit comes first because later reads use transactions of their own.
    auto zapis = [](Definice d) {
        db::Transaction t(DataModule1->pFIBDBData);
        ZapisDefinici(t, d, 1);
        t.commit();
        return d;
    };
    auto navrh = [] {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        return NavrhPoradi(t);
    };
    EXPECT_EQ(navrh(), 1010);
    Definice d = definice({{"PORADI", u("1010")}, {"STAT1", u("A,B")}, {"MNOZ1", u("2,5")}}, {u("202"), u("101")}, {u("102")});
    d.archiv = true;
    const Definice prvni = zapis(d);
    EXPECT_GT(prvni.id, 0);
    zapis(definice({{"PORADI", u("1025")}}));
    zapis(definice({{"PORADI", u("9500")}}));
    // The highest number below 9000 is 1025 and the next ten above it is 1030; the 9500 is passed
    // over, or the proposal would land beyond it.
    EXPECT_EQ(navrh(), 1030);
    db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    const std::vector<Definice> v = NactiDefinice(t);
    // Stops the test before v[0] is touched if the count is wrong. The definition numbered 1010 is
    // expected first.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].id, prvni.id);
    EXPECT_EQ(v[0].sumarizace, (QStringList{u("202"), u("101")}));
    EXPECT_EQ(v[0].trideni, QStringList{u("102")});
    // Only archiv was set by the test; bezFP and bezVO are defaults of a new definition and must
    // survive the write and the read.
    EXPECT_TRUE(v[0].archiv && v[0].bezFP && v[0].bezVO && !v[0].rokCel);
    EXPECT_EQ(v[0].text(u("STAT1")), u("A,B"));
    // The decimal comma typed by the user comes back as a point with four decimal places.
    EXPECT_EQ(v[0].text(u("MNOZ1")), u("2.5000"));
    EXPECT_EQ(v[0].hodnota(u("DATUM2")).toDate(), QDate(2026, 12, 31));
    // The codes are stored one to a line in the order of grouping, 202 before 101, not sorted by
    // number.
    EXPECT_EQ(radky(u("select SEZNAMSUM from S061 where ID = %1").arg(prvni.id)), QStringList{u("202\r\n101")});
}

TEST(StatistikaVystupy, TheFileNameTheTemplateAndTheChartFollowTheResult)
{
    // The name ends at the first dot and the extension begins after the last, so the middle part
    // "2026" belongs to neither.
    const JmenoVysledku j = RozdelJmeno(u("/tmp/vysl.2026.csv"), 2);
    EXPECT_EQ(j.jmeno, u("vysl"));
    EXPECT_EQ(j.pripona, u("csv"));
    EXPECT_EQ(RozdelJmeno(u("/tmp/vysl"), 2).pripona, u("txt"));
    // The standard template is exchanged according to the grouping fields and their order:
    // warehouse then item gives 14, item then warehouse 12. The flag appends V, but a template of
    // another name is returned untouched, even with the flag on.
    EXPECT_EQ(SablonaSouhrnu(u("TSKSTA11"), {u("SKLAD")}, false), u("TSKSTA11"));
    EXPECT_EQ(SablonaSouhrnu(u("TSKSTA11"), {u("SKLAD")}, true), u("TSKSTA11V"));
    EXPECT_EQ(SablonaSouhrnu(u("TSKSTA11"), {u("CISLO")}, true), u("TSKSTA13V"));
    EXPECT_EQ(SablonaSouhrnu(u("TSKSTA11"), {u("SKLAD"), u("CISLO")}, false), u("TSKSTA14"));
    EXPECT_EQ(SablonaSouhrnu(u("TSKSTA11"), {u("CISLO"), u("SKLAD")}, false), u("TSKSTA12"));
    EXPECT_EQ(SablonaSouhrnu(u("JINA"), {u("CISLO")}, true), u("JINA"));
    // Twelve years compared with a grouping: every year has its series, none dropped.
    MemTable s;
    s.addField(u("ROK"), MemFieldType::Integer);
    s.addField(u("SKLAD"), MemFieldType::Integer);
    s.addField(u("PKC"), MemFieldType::Currency);
    s.Open();
    // Each row's amount equals its year, so a bar's value tells which year it was drawn from.
    for (int rok = 2015; rok <= 2026; ++rok) {
        s.Append();
        s.FieldByName(u("ROK")).setAsInteger(rok);
        s.FieldByName(u("SKLAD")).setAsInteger(1);
        s.FieldByName(u("PKC")).setAsString(QString::number(rok));
        s.Post();
    }
    Definice d = definice({{"DATUM1", QString()}}, {u("201")});
    d.pole.insert(u("DATUM1"), QDate(2015, 1, 1));
    d.pole.insert(u("DATUM2"), QDate(2026, 12, 31));
    d.rokCel = true;
    const PlanGrafu p = SestavGraf(d, s, u("Prod.cena bez DPH"));
    EXPECT_EQ(p.pocetRad, 12);
    // The bars are indexed up to 11 below, so a wrong count has to stop the test here.
    ASSERT_EQ(p.sloupce.size(), 12u);
    EXPECT_EQ(p.sloupce.back().rada, 11);
    EXPECT_EQ(p.sloupce.back().hodnota, 2026.0);
    // The twelfth series has a colour of its own and does not fall back to the red of the first.
    EXPECT_EQ(p.sloupce[11].barva, QColor(0, 0, 0x80));
    EXPECT_EQ(p.sloupce[0].barva, QColor(0xFF, 0, 0));
}

}   // namespace statistika_test

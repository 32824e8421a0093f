// The computation of the VAT return on a firm database from the template:
// each source by its VAT types, the conversion of foreign-currency documents,
// the recomputed tax of self-assessed supplies, the export kinds of issued
// invoices, the rules of 2011 against 2010 and of the years up to 2008, and a
// document that cannot be converted.
#include <gtest/gtest.h>
#include "accounting/dph/vypocetdph.h"
#include "dokladydph.h"
#include "shared/firmatest.h"
#include "support/castky.h"

namespace {

using testsupport::kc;
using namespace dphtest;

// The reduced rate stands first and the basic one second: below, 200 at the first gives 24 and 300
// at the second gives 63.
const dph::SazbyObdobi sazby2024{kc("12"), kc("21"), kc("12")};

// Fixture over the firm's database. Tests insert documents with the helpers of dphtest, let
// radky() compute and round the lines of a period and compare them; those that need a failure or
// the unrounded sums call TVypocetPriznani themselves.
class VypocetDPHTest : public firmatest::FirmaTest {
protected:
    db::Database& d() { return dm.pFIBDBData; }
    // The return's lines as the window moves them: each sum rounded once.
    dph::Radky radky(int od, int po, int rok, const dph::SazbyObdobi& s = sazby2024)
    {
        // A new calculator for each call, so nothing carries over from one computed period to the
        // next.
        dph::TVypocetPriznani v(d());
        const dph::VysledekPriznani vys = v.VypocetPriznani2009(od, po, rok, s);
        // EXPECT and not ASSERT, since gtest's fatal checks return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(vys.ok) << vys.chyba.toStdString();
        dph::Radky u;
        // The sums in vys.soucty still carry hellers; rounding to whole crowns happens in this
        // step.
        dph::ZapisRadkyPriznani(vys.soucty, u, rok);
        return u;
    }
    // A line that is missing gives the default value, so comparing with Currency() accepts an
    // absent line as well as a zero.
    static Currency r(const dph::Radky& u, const char* pole) { return u.value(QString::fromLatin1(pole)); }
};

TEST_F(VypocetDPHTest, ObdobiBezDokladuDavaNuly)
{
    // The invoice lies one month before the period asked for, so any amount that turns up comes
    // from a wrong period filter.
    zapisPrijatou(d(), {.faktura = 1, .obdobi = 202404, .radky = {{"310", kc("1000"), kc("210")}}});
    const dph::Radky u = radky(202405, 202405, 2024);
    for (const QString& p : dph::PocitaneRadky()) EXPECT_EQ(u.value(p), Currency()) << p.toStdString();
}

TEST_F(VypocetDPHTest, PrijateFakturyPodleTypu)
{
    zapisPrijatou(d(), {.faktura = 1,
                        .radky = {{"322", kc("1000"), kc("0")},      // acquisition at the fixed 20 %
                                  {"310", kc("500"), kc("105")},     // from payers, basic
                                  {"311", kc("100"), kc("21")},      // the same, reduced claim
                                  {"326", kc("200"), kc("1")},       // acquisition, reduced rate, reduced claim
                                  {"362", kc("300"), kc("0")},       // reverse charge, output only
                                  {"600", kc("0"), kc("77")},        // refund
                                  {"810", kc("40"), kc("0")},
                                  {"ABC", kc("99999"), kc("999")},   // no type: ignored
                                  {"395", kc("50"), kc("10")},
                                  {"399", kc("60"), kc("7")}}});
    // 100 EUR at 25.125 make 2512.50 CZK, chosen to end on a half crown so that the moment of
    // rounding shows.
    zapisPrijatou(d(), {.faktura = 2, .kurz = kc("25.125"), .radky = {{"310", kc("100"), kc("0")}}});
    const dph::Radky u = radky(202405, 202405, 2024);
    EXPECT_EQ(r(u, "R330Z"), kc("1000"));
    // 1000 × 20 %, although the rates passed in hold 21; the same 200 is claimed here and owed in
    // R220D.
    EXPECT_EQ(r(u, "R330D"), kc("200"));
    EXPECT_EQ(r(u, "R220Z"), kc("1000"));
    EXPECT_EQ(r(u, "R220D"), kc("200"));
    EXPECT_EQ(r(u, "R310Z"), kc("3113"));   // 500 + 100 + 2 512.50 rounded once
    EXPECT_EQ(r(u, "R310D"), kc("105"));
    EXPECT_EQ(r(u, "R310DK"), kc("21"));
    EXPECT_EQ(r(u, "R335Z"), kc("200"));
    // The invoice carries a tax of 1, which is not used: a self-assessed supply has its tax worked
    // out from the base.
    EXPECT_EQ(r(u, "R335DK"), kc("24"));    // 200 × 12 %
    EXPECT_EQ(r(u, "R225Z"), kc("200"));
    EXPECT_EQ(r(u, "R225D"), kc("24"));
    EXPECT_EQ(r(u, "R260Z"), kc("300"));
    // 300 × 21 %. The document itself holds a zero tax.
    EXPECT_EQ(r(u, "R260D"), kc("63"));
    EXPECT_EQ(r(u, "R600D"), kc("77"));
    EXPECT_EQ(r(u, "R810Z"), kc("40"));
    // 50 of type 395 and 60 of type 399; their taxes stay apart below, 10 as the full claim and 7
    // as the reduced one.
    EXPECT_EQ(r(u, "R320Z"), kc("110"));    // from 2011 the import types 395 to 399 are one line
    EXPECT_EQ(r(u, "R320D"), kc("10"));
    EXPECT_EQ(r(u, "R320DK"), kc("7"));
    EXPECT_EQ(r(u, "R325Z"), Currency());

    // A foreign-currency line alone: 2 512.50 shows as 2 513.
    const dph::Radky eur = [&] {
        // The sums are taken before rounding, so that subtracting the 600 of the two crown lines
        // leaves exactly 2512.50.
        dph::TVypocetPriznani v(d());
        const auto vys = v.VypocetPriznani2009(202405, 202405, 2024, sazby2024);
        dph::Radky s{{QStringLiteral("R310Z"), vys.soucty.value(QStringLiteral("R310Z")) - kc("600")}};
        dph::Radky out;
        dph::ZapisRadkyPriznani(s, out, 2024);
        return out;
    }();
    EXPECT_EQ(r(eur, "R310Z"), kc("2513"));

    // Before 2011 the import types 395 and 396 have their own reduced line; 398 and 399 none.
    const dph::Radky u2010 = radky(202405, 202405, 2010);
    // The documents and the period are the same as above; the year passed in, not the period,
    // selects the rules.
    EXPECT_EQ(r(u2010, "R325Z"), kc("50"));
    EXPECT_EQ(r(u2010, "R325D"), kc("10"));
    EXPECT_EQ(r(u2010, "R320Z"), Currency());
    EXPECT_EQ(r(u2010, "R260Z"), Currency());   // 362 is not read before 2011
}

TEST_F(VypocetDPHTest, VystaveneFakturyPodleDruhuVyvozu)
{
    zapisVystavenou(d(), {.faktura = 1, .vyvozTyp = QStringLiteral("00"), .kcbd1 = kc("100"), .kcbd2 = kc("1000"),
                          .kcbd3 = kc("10"), .kcdph1 = kc("12"), .kcdph2 = kc("210"), .kcdph3 = kc("1.2"),
                          .kcbd10 = kc("7"), .kcbd11 = kc("11"), .kcbd13 = kc("13"), .kcbd14 = kc("14")});
    // The amounts of kind 91 belong to R435Z, 100 + 1000, and its tax of 210 must not reach R210D.
    zapisVystavenou(d(), {.faktura = 2, .vyvozTyp = QStringLiteral("91"), .kcbd1 = kc("100"), .kcbd2 = kc("1000"),
                          .kcdph2 = kc("210")});
    zapisVystavenou(d(), {.faktura = 3, .vyvozTyp = QStringLiteral("75"), .kcbd2 = kc("50000")});   // not read
    zapisVystavenou(d(), {.faktura = 4, .vyvozTyp = QStringLiteral("2"), .kcbd12 = kc("400")});
    // An irrecoverable receivable: its 1000 raises R210Z, and 1000 × 21 % = 210 is what R830Z
    // shows.
    zapisVystavenou(d(), {.faktura = 5, .vyvozTyp = QStringLiteral("10"), .kcbd14 = kc("1000")});
    // Converted per document and rounded to hellers: 100.01 × 25.125 = 2512.75125 gives 2512.75,
    // and 21 × 25.125 = 527.625 gives 527.63.
    zapisVystavenou(d(), {.faktura = 6, .kurz = kc("25.125"), .kcbd2 = kc("100.01"), .kcdph2 = kc("21")});
    const dph::Radky u = radky(202405, 202405, 2024);
    // 1000 + 1000 (irrecoverable receivable) + 2 512.75 (100.01 EUR to hellers)
    EXPECT_EQ(r(u, "R210Z"), kc("4513"));
    EXPECT_EQ(r(u, "R210D"), kc("738"));    // 210 + 527.63
    // 100 of the first base and 10 of the third share one line, as do their taxes of 12 and 1.20.
    EXPECT_EQ(r(u, "R215Z"), kc("110"));
    EXPECT_EQ(r(u, "R215D"), kc("13"));     // 13.20
    EXPECT_EQ(r(u, "R435Z"), kc("1100"));   // the one-stop-shop sale only
    EXPECT_EQ(r(u, "R410Z"), kc("11"));
    EXPECT_EQ(r(u, "R430Z"), kc("13"));
    EXPECT_EQ(r(u, "R530Z"), kc("7"));
    // Invoice 1 alone. The 1000 that invoice 5 holds in the same column goes elsewhere because of
    // its kind.
    EXPECT_EQ(r(u, "R815Z"), kc("14"));
    EXPECT_EQ(r(u, "R420Z"), kc("400"));
    EXPECT_EQ(r(u, "R830Z"), kc("210"));
}

TEST_F(VypocetDPHTest, PokladnaAObecneDoklady)
{
    // A cash book in a foreign currency: the lines are in CZK already.
    zapisPokladni(d(), {.doklad = 1, .kurz = kc("25"), .radky = {{"210", kc("1000"), kc("210")},
                                                                 {"322", kc("1000"), kc("0")},
                                                                 {"321", kc("100"), kc("0")},
                                                                 {"830", kc("100"), kc("0")}}});
    zapisObecny(d(), 1, 1, 202405, {"215", kc("500"), kc("60")});
    zapisObecny(d(), 1, 2, 202405, {"450", kc("70"), kc("0")});
    zapisObecny(d(), 1, 3, 202405, {"838", kc("1000"), kc("0")});
    // Outside the single month computed first; it adds its 1 to R215Z once the range reaches June,
    // 1500 becoming 1501.
    zapisObecny(d(), 2, 1, 202406, {"215", kc("1"), kc("1")});
    const dph::Radky u = radky(202405, 202405, 2024);
    // 1000 of type 210 and the 100 of type 830, whose tax appears in R830Z instead of R210D.
    EXPECT_EQ(r(u, "R210Z"), kc("1100"));
    EXPECT_EQ(r(u, "R210D"), kc("210"));
    // The 100 comes from type 321, whose tax of 21 is worked out from the base and lands in the
    // reduced claim.
    EXPECT_EQ(r(u, "R330Z"), kc("100"));    // 322 is no cash type
    EXPECT_EQ(r(u, "R330DK"), kc("21"));
    EXPECT_EQ(r(u, "R220Z"), kc("100"));
    // 100 × 21 % for type 830, and for type 838 the difference between the rates, 1000 × (21 − 12)
    // %.
    EXPECT_EQ(r(u, "R830Z"), kc("111"));    // 21 + 90
    // 500 of type 215 and the base of type 838; that type adds nothing to the tax below, which
    // stays at 60.
    EXPECT_EQ(r(u, "R215Z"), kc("1500"));
    EXPECT_EQ(r(u, "R215D"), kc("60"));
    EXPECT_EQ(r(u, "R425Z"), kc("70"));
    // The whole quarter range reads the next month too.
    EXPECT_EQ(r(radky(202405, 202406, 2024), "R215Z"), kc("1501"));
}

TEST_F(VypocetDPHTest, NulovyKoeficientKurzuZastaviVypocet)
{
    // A sound invoice beside the faulty one: a single document that cannot be converted fails the
    // whole computation.
    zapisPrijatou(d(), {.faktura = 1, .radky = {{"310", kc("100"), kc("21")}}});
    zapisPrijatou(d(), {.faktura = 4711, .kurz = kc("25"), .koef = kc("0"), .radky = {{"310", kc("100"), kc("21")}}});
    dph::TVypocetPriznani v(d());
    dph::VysledekPriznani vys = v.VypocetPriznani2009(202405, 202405, 2024, sazby2024);
    EXPECT_FALSE(vys.ok);
    // The message has to name the document, or the user could not find the one to correct.
    EXPECT_TRUE(vys.chyba.contains(QStringLiteral("4711"))) << vys.chyba.toStdString();
    // Line and head of 4711 both go, so the next failure can come from the issued invoice alone.
    proved(QStringLiteral("DELETE FROM H022 WHERE FAKTURA = 4711"));
    proved(QStringLiteral("DELETE FROM H021 WHERE FAKTURA = 4711"));
    // No foreign rate is given here; the zero coefficient by itself is enough to stop the run.
    zapisVystavenou(d(), {.faktura = 815, .koef = kc("0"), .kcbd2 = kc("1")});
    vys = v.VypocetPriznani2009(202405, 202405, 2024, sazby2024);
    EXPECT_FALSE(vys.ok);
    EXPECT_TRUE(vys.chyba.contains(QStringLiteral("815"))) << vys.chyba.toStdString();
}

TEST_F(VypocetDPHTest, PriznaniDo2008)
{
    const dph::SazbyObdobi s2008{kc("9"), kc("19"), kc("0")};
    // Taxes at the rates of that time: 1000 × 19 % = 190 for 320, 100 × 19 % = 19 for 342 and 100
    // × 9 % = 9 for 366.
    zapisPrijatou(d(), {.faktura = 1, .obdobi = 200805,
                        .radky = {{"320", kc("1000"), kc("0")}, {"342", kc("100"), kc("0")}, {"366", kc("100"), kc("0")}}});
    zapisVystavenou(d(), {.faktura = 1, .obdobi = 200805, .vyvozTyp = QStringLiteral("1"), .kcbd1 = kc("100"),
                          .kcbd2 = kc("200"), .kcdph1 = kc("9"), .kcdph2 = kc("38"), .kcbd14 = kc("5")});
    zapisObecny(d(), 1, 1, 200805, {"230", kc("300"), kc("57")});
    zapisObecny(d(), 1, 2, 200807, {"230", kc("1"), kc("1")});
    dph::TVypocetPriznani v(d());
    // The years up to 2008 have their own method, which takes the period as text and no year.
    const dph::VysledekPriznani vys = v.VypocetPriznani(QStringLiteral("200805"), s2008);
    ASSERT_TRUE(vys.ok);
    dph::Radky u;
    dph::ZapisRadkyPriznani(vys.soucty, u, 2008);
    EXPECT_EQ(r(u, "R320Z"), kc("1000"));
    EXPECT_EQ(r(u, "R320D"), kc("190"));
    EXPECT_EQ(r(u, "R220D"), kc("190"));
    EXPECT_EQ(r(u, "R340D"), kc("19"));
    EXPECT_EQ(r(u, "R260Z"), kc("100"));
    EXPECT_EQ(r(u, "R365DK"), kc("9"));
    EXPECT_EQ(r(u, "R255D"), kc("9"));
    // Kind 1 moves the base of 200 here, while its tax of 38 is expected in R210D.
    EXPECT_EQ(r(u, "R240Z"), kc("200"));
    EXPECT_EQ(r(u, "R245D"), kc("9"));
    EXPECT_EQ(r(u, "R210D"), kc("38"));
    EXPECT_EQ(r(u, "R815Z"), kc("5"));
    EXPECT_EQ(r(u, "R230Z"), kc("300"));
    // "99" is the whole year.
    const dph::VysledekPriznani rok = v.VypocetPriznani(QStringLiteral("200899"), s2008);
    // 300 of May and 1 of July, the row that the single month above left out. Read straight from
    // the sums, without rounding.
    EXPECT_EQ(rok.soucty.value(QStringLiteral("R230Z")), kc("301"));
}

TEST_F(VypocetDPHTest, UpgradePridaTabulkuObecnychDokladu)
{
    const auto popis = [](db::Database& db) { return firmatest::popisTabulek(db, QStringLiteral("= 'H027'")); };
    // Taken from the untouched template, before the table is dropped, as the shape the upgrade has
    // to arrive at.
    const QStringList ocekavane = popis(d());
    // An empty description would equal another empty one, and the comparison would then prove
    // nothing.
    ASSERT_FALSE(ocekavane.join(QString()).isEmpty());
    // Two starting states, one with H027 dropped and one left as it is; both are expected to end
    // with the same description, so the upgrade may neither miss the table nor alter an existing
    // one.
    overUpgradZ533({{"bez H027", {QStringLiteral("DROP TABLE H027")}}, {"s H027", {}}}, popis, ocekavane);
}

} // namespace

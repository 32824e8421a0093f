// The VAT records of purchases and sales on a real firm database: a
// self-assessed domestic reverse charge owes its VAT on the sales side; an
// issued invoice at the basic and the second reduced rate names both types;
// a converted invoice's VAT makes its converted gross exactly; general
// documents by their type; the flags of a VAT that fits no rate; then the
// document sums and the search by VAT type over them.
#include <gtest/gtest.h>
#include "accounting/dph/zaznamydph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"

namespace zaznamy_test {

// Writes rows straight into the firm's book tables, runs the VAT record calculation over them and
// compares the resulting rows as text. A scenario inserts with proved(), calls spocti() to fill
// the memory tables nakupy and prodeje, then renders them through radky(). Both tables belong to
// the fixture, and a second spocti() in one scenario leaves just the rows of its own run. Document
// sums and the search by type read those filled tables, not the database, so spocti() has to come
// before them.
class ZaznamyDPH : public firmatest::FirmaTest {
protected:
    MemTable nakupy{QStringLiteral("U071")}, prodeje{QStringLiteral("U072")};
    // One month, May 2024, with both ends of the period equal. The rates go by band: the first is
    // checked against KCBD1, the second against KCBD2 and the third belongs to KcBD3, so swapping
    // 12 and 21 would change both the VAT and the flags.
    dph::VolbyZaznamu volby()
    {
        dph::VolbyZaznamu v;
        v.obdobi1 = v.obdobi2 = 202405;
        v.sazby = {Currency::fromInt(12), Currency::fromInt(21), Currency::fromInt(12)};
        return v;
    }
    void proved(const char* sql) { testsupport::proved(dm.pFIBDBData, QString::fromUtf8(sql)); }
    void spocti(const dph::VolbyZaznamu& v)
    {
        // The calculation gets a read-only transaction, so its results can go only to the two
        // memory tables. They stay readable after the transaction object goes out of scope.
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        dph::VypocetZaznamu(tr, v, nakupy, prodeje);
    }
    // The record's source, book, document, type, second type and the given columns.
    static QStringList radky(MemTable& t, std::initializer_list<const char*> pole)
    {
        // The loop leaves the table's cursor behind the last row, which is why the scenarios call
        // First() before they read a single field. An empty second type prints as nothing between
        // two bars, a stored zero as 0: compare 362|| with 210|0|.
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList s{t.TextPole(QStringLiteral("ZNAK")), t.TextPole(QStringLiteral("KNIHA")), t.TextPole(QStringLiteral("DOKLAD")),
                          t.TextPole(QStringLiteral("TYPDPH")), t.TextPole(QStringLiteral("TypDPH2"))};
            // The extra columns are read as amounts and printed with two decimals, so text columns
            // have to be read by TextPole() instead. With no columns given, the row is just its
            // five keys.
            for (const char* p : pole) s << t.CastkaPole(QLatin1String(p)).toString(2);
            r << s.join(u'|');
        }
        return r;
    }
};

TEST_F(ZaznamyDPH, ADomesticReverseChargeOwesItsVatOnTheSalesSide)
{
    proved("insert into H021 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KURZ, KOEFKURZU, KCCELC, FAKTCELK) "
           "values (11, 1, '2024-05-10', '2024-05-10', 202405, 'Stavby s.r.o.', 1, 1, 1000, 1000)");
    // The line carries a base of 1000 and no VAT. The purchase row keeps 0.00, while the sales row
    // gets type 262 and 1000 x 21 % = 210.00.
    proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH, SAZBADPH, POPIS) values (11, 1, '362', 1000, 0, 21, 'Zednické práce')");
    // a line of a type of no band gives no purchase row
    proved("insert into H021 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, KURZ, KOEFKURZU) values (12, 1, '2024-05-10', '2024-05-10', 202405, 1, 1)");
    // Base and VAT are both non-zero here, so it is the type 313 that keeps invoice 12 out of the
    // lists, not an empty amount.
    proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH) values (12, 1, '313', 500, 50)");
    spocti(volby());
    EXPECT_EQ(radky(nakupy, {"KCBD2", "KCDPH2", "KCCEL"}), (QStringList{"FP|1|11|362||1000.00|0.00|1000.00"}));
    EXPECT_EQ(radky(prodeje, {"KCBD2", "KCDPH2"}), (QStringList{"FP|1|11|262||1000.00|210.00"}));
    prodeje.First();
    // The header has no text of its own in this scenario; the sales row takes the description of
    // the purchase line.
    EXPECT_EQ(prodeje.TextPole(QStringLiteral("TEXT")), QString::fromUtf8("Zednické práce"));
    // 210 on 1000 is exactly 21 %, the rate of the second band, so the flag of a different rate
    // stays N.
    EXPECT_EQ(prodeje.TextPole(QStringLiteral("JinaSazba2")), QStringLiteral("N"));
}

TEST_F(ZaznamyDPH, AnIssuedInvoiceAtTwoRatesNamesBothTypesAndAConvertedOneMakesItsGross)
{
    proved("insert into H023 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KURZ, KOEFKURZU, KCBD2, KCDPH2, KCBD3, KCDPH3, KCCELC) "
           "values (21, 1, '2024-05-10', '2024-05-10', 202405, 'Odběratel', 1, 1, 1000, 210, 100, 12, 1322)");
    proved("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD, POPIS) values (21, 1, '210', 1000, 'Montáž')");
    // The amounts come from the header and the types from the lines. Type 218 belongs to the third
    // band, yet its 100 and 12 are expected in KCBD1 and KCDPH1 as well as in KcBD3 and KcDPH3, so
    // adding up both pairs of columns would count them twice.
    proved("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD, POPIS) values (21, 2, '218', 100, 'Kniha')");
    // 33.33 + 7.00 EUR at 25.000: base 833.25, gross 1 008.25, so VAT 175.00
    proved("insert into H023 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, MENA, KURZ, KOEFKURZU, KCBD2, KCDPH2, FAKTCELK, KCCELC) "
           "values (22, 1, '2024-05-10', '2024-05-10', 202405, 'Kunde', 'EUR', 25, 1, 33.33, 7.00, 40.33, 1008.25)");
    proved("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD, POPIS) values (22, 1, '210', 33.33, 'Service')");
    spocti(volby());
    EXPECT_EQ(radky(prodeje, {"KCBD2", "KCDPH2", "KCBD1", "KCDPH1", "KcBD3", "KcDPH3", "KCCEL"}),
              (QStringList{"FV|1|21|210|218|1000.00|210.00|100.00|12.00|100.00|12.00|1322.00",
                           "FV|1|22|210|0|833.25|175.00|0.00|0.00|0.00|0.00|1008.25"}));
    // in the currency: the invoices in EUR alone, as they are
    dph::VolbyZaznamu v = volby();
    // Currency mode needs a currency code. The check returns the message to show, and an empty
    // string once the options are complete.
    v.ciziMena = true;
    EXPECT_EQ(dph::KontrolaVolebZaznamu(v), QString::fromUtf8("Není zadána měna pro výpočet !"));
    v.mena = QStringLiteral("EUR");
    EXPECT_EQ(dph::KontrolaVolebZaznamu(v), QString());
    spocti(v);
    // Invoice 21 has no currency and drops out. The total is now FAKTCELK, 40.33, where the run in
    // crowns took KCCELC, 1008.25.
    EXPECT_EQ(radky(prodeje, {"KCBD2", "KCDPH2", "KCCEL"}), (QStringList{"FV|1|22|210|0|33.33|7.00|40.33"}));
}

TEST_F(ZaznamyDPH, GeneralDocumentsGoByTheirTypeAndAVatThatFitsNoRateIsFlagged)
{
    // The line states 12 %, but its VAT of 100 on 1000 makes 10 %. The amounts are kept as entered
    // and only the flag tells of the difference.
    proved("insert into H027 (DOKLAD, RADEK, TYPDPH, SAZBADPH, DATDPH, OBDOBIDPH, TEXT, KCBD, KCDPH, KCCELK) values (5, 1, '215', 12, '2024-05-10', 202405, 'Oprava', 1000, 100, 1100)");
    proved("insert into H027 (DOKLAD, RADEK, TYPDPH, SAZBADPH, DATDPH, OBDOBIDPH, TEXT, KCBD, KCDPH, KCCELK) values (5, 2, '210', 21, '2024-05-10', 202405, 'Oprava', 100, 21, 121)");
    // Types 400 and 150 give no row on either side, so document 6 is missing from both expected
    // lists.
    proved("insert into H027 (DOKLAD, RADEK, TYPDPH, SAZBADPH, DATDPH, OBDOBIDPH, KCBD, KCDPH) values (6, 1, '400', 0, '2024-05-10', 202405, 50, 0)");
    proved("insert into H027 (DOKLAD, RADEK, TYPDPH, SAZBADPH, DATDPH, OBDOBIDPH, KCBD, KCDPH) values (6, 2, '150', 0, '2024-05-10', 202405, 50, 0)");
    proved("insert into H027 (DOKLAD, RADEK, TYPDPH, SAZBADPH, DATDPH, OBDOBIDPH, KCBD, KCDPH) values (7, 1, '310', 21, '2024-05-10', 202405, 200, 42)");
    spocti(volby());
    // Here a general document still has one row per line, with that line's own total. Types 215
    // and 210 go to sales under OP, type 310 to purchases under OV, although the three rows lie in
    // the same table.
    EXPECT_EQ(radky(prodeje, {"KCBD1", "KCDPH1", "KCBD2", "KCDPH2", "KCCEL"}),
              (QStringList{"OP|111|5|215||1000.00|100.00|0.00|0.00|1100.00", "OP|111|5|210||0.00|0.00|100.00|21.00|121.00"}));
    EXPECT_EQ(radky(nakupy, {"KCBD2", "KCDPH2"}), (QStringList{"OV|111|7|310||200.00|42.00"}));
    prodeje.First();
    EXPECT_EQ(prodeje.TextPole(QStringLiteral("NAZEV")), QString());
    EXPECT_EQ(prodeje.TextPole(QStringLiteral("JinaSazba1")), QStringLiteral("A")) << "10 % where the reduced rate is 12 %";
    prodeje.Next();
    // The second line, 21 on 100, fits its band, so the flag is set for the row and not for the
    // document.
    EXPECT_EQ(prodeje.TextPole(QStringLiteral("JinaSazba2")), QStringLiteral("N"));
    nakupy.First();
    EXPECT_EQ(nakupy.TextPole(QStringLiteral("KraticiKoef")), QStringLiteral("0"));

    // one sum row per document: the general document's total the sum of its lines
    MemTable soucty(QStringLiteral("U172"));
    // The sum row keeps the type of the first line, 215, and leaves the second type empty although
    // the other line is a 210. The total is 1100 + 121 = 1221.
    dph::SectiZaznamy(prodeje, soucty);
    EXPECT_EQ(radky(soucty, {"KCBD1", "KCBD2", "KCCEL"}), (QStringList{"OP|111|5|215||1000.00|100.00|1221.00"}));
}

TEST_F(ZaznamyDPH, AnInvoiceOfThreeLinesSumsToOneRowAndTheSearchFindsByEitherType)
{
    proved("insert into H021 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KURZ, KOEFKURZU, KCCELC) "
           "values (31, 2, '2024-05-10', '2024-05-10', 202405, 'Dodavatel', 1, 1, 1585)");
    proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH) values (31, 1, '310', 500, 105)");
    proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH) values (31, 2, '310', 300, 63)");
    proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH) values (31, 3, '315', 500, 60)");
    proved("insert into H023 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, KURZ, KOEFKURZU, KCBD2, KCDPH2, KCBD1, KCDPH1, KCCELC) "
           "values (41, 1, '2024-05-10', '2024-05-10', 202405, 1, 1, 100, 21, 100, 12, 233)");
    proved("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD) values (41, 1, '210', 100)");
    proved("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD) values (41, 2, '215', 100)");
    proved("insert into H027 (DOKLAD, RADEK, TYPDPH, SAZBADPH, DATDPH, OBDOBIDPH, KCBD, KCDPH) values (8, 1, '215', 12, '2024-05-10', 202405, 10, 1.2)");
    spocti(volby());
    // Before the summing an invoice has one row per line, here three, and the sum below has to
    // bring them down to one.
    ASSERT_EQ(nakupy.RecordCount(), 3);
    MemTable soucty(QStringLiteral("U171"));
    dph::SectiZaznamy(nakupy, soucty);
    // The second band adds 500 + 300 = 800 and 105 + 63 = 168, the first holds the 315 line alone.
    // The total 1585.00 is the header's KCCELC taken once, not three times.
    EXPECT_EQ(radky(soucty, {"KCBD2", "KCDPH2", "KCBD1", "KCDPH1", "KCCEL"}), (QStringList{"FP|2|31|310||800.00|168.00|500.00|60.00|1585.00"}));

    dph::RozsahTypu r;
    EXPECT_EQ(dph::CtiRozsahTypu(QStringLiteral("ab"), QString(), r), QString::fromUtf8("Chybně zadaný rozsah typu DPH"));
    // An empty upper bound means the single type 215, not an open range.
    ASSERT_EQ(dph::CtiRozsahTypu(QStringLiteral("215"), QString(), r), QString());
    MemTable nalezene(QStringLiteral("U073"));
    // The return value is the number of rows found in both tables together. Invoice 41 has 210 as
    // its first type and is found by its second; document 8 is found by its first.
    EXPECT_EQ(dph::HledejPodleTypu(nakupy, prodeje, r, nalezene), 2);
    EXPECT_EQ(radky(nalezene, {}), (QStringList{"FV|1|41|210|215", "OP|111|8|215|"}));
    // The reader accepts 310 to 300 without an error and does not swap the bounds. Swapped, the
    // range would catch the two purchase rows of type 310.
    ASSERT_EQ(dph::CtiRozsahTypu(QStringLiteral("310"), QStringLiteral("300"), r), QString());
    EXPECT_EQ(dph::HledejPodleTypu(nakupy, prodeje, r, nalezene), 0) << "a range whose to is below its from";
    EXPECT_EQ(dph::TextNenalezeno(), QString::fromUtf8("Podle zadání nebyl nalezen žádný doklad !"));
}

TEST_F(ZaznamyDPH, TheLayoutUpTo2008PlacesByThatLawsListsAndKeepsNoFlags)
{
    dph::VolbyZaznamu v = volby();
    v.obdobi1 = v.obdobi2 = 200805;
    // The older layout is chosen by this flag, not by the period alone. It works with the rates 9
    // and 19, and the third is left at its default.
    v.stary = true;
    v.sazby = {Currency::fromInt(9), Currency::fromInt(19), Currency()};
    proved("insert into H021 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KURZ, KOEFKURZU, KCCELC, TEXTFA) "
           "values (51, 1, '2008-05-10', '2008-05-10', 200805, 'Dodavatel EU', 1, 1, 1000, 'Hlava')");
    proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH, POPIS) values (51, 1, '320', 1000, 0, 'Zboží z EU')");
    // Type 362 gave a row on both sides in the current layout; here it gives none.
    proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH, POPIS) values (51, 2, '362', 500, 0, 'Mimo seznamy')");
    proved("insert into H023 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, KURZ, KOEFKURZU, KCBD2, KCDPH2, KCBD1, KCDPH1, KCCELC) "
           "values (52, 1, '2008-05-10', '2008-05-10', 200805, 1, 1, 100, 19, 100, 9, 228)");
    proved("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD) values (52, 1, '210', 100)");
    proved("insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, DATDPH, OBDOBIDPH, CASTKA) values (1, 'P', 9, '2008-05-10', '2008-05-10', 200805, 700)");
    // The export line is no band amount: its 700 is expected in KCBD12a, with zeros in the first
    // and second band.
    proved("insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPDPH, SAZBADPH, KCBD, KCDPH, POPIS) values (1, 'P', 9, 1, '425', 0, 700, 0, 'Vývoz')");
    spocti(v);
    // Type 320 has no VAT on the line, but 1000 x 19 % = 190.00 is expected on the purchase side
    // and again on the sales side as type 220.
    EXPECT_EQ(radky(nakupy, {"KCBD2", "KCDPH2", "KCCEL"}), (QStringList{"FP|1|51|320||1000.00|190.00|1000.00"}));
    EXPECT_EQ(radky(prodeje, {"KCBD2", "KCDPH2", "KCBD1", "KCDPH1", "KCBD12a"}),
              (QStringList{"FP|1|51|220||1000.00|190.00|0.00|0.00|0.00", "FV|1|52|210||100.00|19.00|100.00|9.00|0.00",
                           "PP|1|9|425||0.00|0.00|0.00|0.00|700.00"}));
    nakupy.First();
    EXPECT_EQ(nakupy.TextPole(QStringLiteral("TEXT")), QString::fromUtf8("Zboží z EU")) << "the line's text";
    // The fields must be null, not N or 0. They are asked by isNull() because radky() prints a
    // null and an empty text alike.
    for (MemTable* t : {&nakupy, &prodeje})
        for (t->First(); !t->Eof(); t->Next())
            for (const char* p : {"JinaSazba1", "JinaSazba2", "TypDPH2", "KcBD3", "KraticiKoef"})
                EXPECT_TRUE(t->FieldByName(QLatin1String(p)).isNull()) << p;
}

} // namespace zaznamy_test

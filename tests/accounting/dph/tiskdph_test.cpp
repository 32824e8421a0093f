// The VAT window's prints without the window: the report list of a year's
// layout, the description of the return's form, the report of the open tab,
// the page of the EU summary report typed; and on a real firm database the
// VAT per cost centre and the centres' documents from the records of a month.
#include <gtest/gtest.h>
#include "accounting/dph/tiskdph.h"
#include "accounting/dph/zaznamydph.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"

namespace tiskdph_test {
namespace {

// Fills the array from the front and returns the number of used entries through pocet; the entries
// behind them stay value-initialised. The caller must pass no more names than TPoleTisku holds,
// because the index is taken straight from the count.
TPoleTisku seznamTisku(std::initializer_list<const char*> nazvy, int& pocet)
{
    TPoleTisku p{};
    pocet = 0;
    for (const char* n : nazvy) {
        p[size_t(pocet)].NAZEV = QLatin1String(n);
        // The count moves on only here, after NAZEV was set, so both fields land in the same
        // entry.
        p[size_t(pocet++)].POPIS = QStringLiteral("Sestava ") + QLatin1String(n);
    }
    return p;
}

// Reads only the first pocet entries and trims the names, so padding of the fixed field cannot
// spoil a comparison.
QStringList nazvyTisku(const TPoleTisku& p, int pocet)
{
    QStringList r;
    for (int i = 0; i < pocet; ++i) r << p[size_t(i)].NAZEV.str().trimmed();
    return r;
}

TEST(TiskDPH, TheListKeepsTheReturnReportsOfTheYearsLayoutOnly)
{
    int n = 0;
    const TPoleTisku syrove = seznamTisku({"TDPHPR01", "TDPHPR05", "TDPHPR06", "TDPHPR07", "TDPHPR09", "TDPHZP11", "TDPHSH41", "TDPHOSS1"}, n);
    // Only names starting with TDPHPR depend on the year: 2009 keeps both 05 and 06, the other
    // years one each. The remaining three pass in every case, and the list comparison also holds
    // the filter to the input order.
    const std::pair<int, QStringList> pripady[] = {
        {2008, {"TDPHPR01", "TDPHZP11", "TDPHSH41", "TDPHOSS1"}},
        {2009, {"TDPHPR05", "TDPHPR06", "TDPHZP11", "TDPHSH41", "TDPHOSS1"}},
        {2010, {"TDPHPR07", "TDPHZP11", "TDPHSH41", "TDPHOSS1"}},
        {2016, {"TDPHPR09", "TDPHZP11", "TDPHSH41", "TDPHOSS1"}},
    };
    for (const auto& [rok, ocekavane] : pripady) {
        TPoleTisku p;
        int m = 0;
        dph::FiltrujSestavyDPH(syrove, n, rok, p, m);
        EXPECT_EQ(nazvyTisku(p, m), ocekavane) << rok;
    }
}

// A form number given as the third argument replaces "602XML 17" by "PDF" and that number. With an
// empty number the year decides: 2014 turns 17 into 18, while 2012 leaves the text untouched.
TEST(TiskDPH, TheReturnsEntryNamesTheFormOfItsYear)
{
    const QString popis = QStringLiteral("Přiznání k DPH - formulář 602XML 17");
    EXPECT_EQ(dph::PopisFormulare(popis, 2020, QStringLiteral("20")), QStringLiteral("Přiznání k DPH - formulář PDF 20"));
    EXPECT_EQ(dph::PopisFormulare(popis, 2026, QStringLiteral("22")), QStringLiteral("Přiznání k DPH - formulář PDF 22"));
    EXPECT_EQ(dph::PopisFormulare(popis, 2014, QString()), QStringLiteral("Přiznání k DPH - formulář 602XML 18"));
    EXPECT_EQ(dph::PopisFormulare(popis, 2012, QString()), popis);
}

TEST(TiskDPH, TheOpenTabChoosesItsReportAndThePageTypedIsChecked)
{
    int n = 0;
    const TPoleTisku p = seznamTisku({"TDPHPR09", "TDPHZP11", "TDPHZP21", "TDPHZP31", "TDPHSH41", "TDPHKZ51", "TDPHZP61", "TDPHP921",
                                      "TDPHP922", "TDPHKH11", "TDPHKH21", "TDPHOSS1"},
                                     n);
    // Each triple is the outer tab, its inner tab and the expected index in p. The order of tabs
    // is not the order of the list: tab 2 picks entry 5 (TDPHKZ51) and tab 3 picks entry 4
    // (TDPHSH41).
    const std::tuple<int, int, int> pripady[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {2, 0, 5},
                                                 {3, 0, 4}, {4, 0, 7}, {4, 1, 8}, {5, 0, 9}, {6, 0, 11}};
    for (const auto& [zalozka, vnitrni, index] : pripady)
        EXPECT_EQ(dph::PredvybranaSestava(p, n, {zalozka, vnitrni}), index) << zalozka << "/" << vnitrni;
    // a page that is no number is the first; beyond the count or below 1 none
    const std::tuple<const char*, int, int> strany[] = {{"1", 3, 1}, {"3", 3, 3}, {"4", 3, 0}, {"0", 3, 0}, {"ab", 3, 1}, {" 2 ", 3, 2}};
    // The result 0 stands for no page, so it must stay distinct from the fallback 1 that "ab"
    // gets. Spaces around the number do not matter: " 2 " gives 2.
    for (const auto& [text, pocet, strana] : strany) EXPECT_EQ(dph::StranaHlaseni(QLatin1String(text), pocet), strana) << text;
    EXPECT_EQ(dph::SestavaStranyHlaseni(3), QStringLiteral("TDPHSH41"));
    // The last digit of the report does not follow the argument: 3 gives TDPHSH41 and 2 gives
    // TDPHSH42.
    EXPECT_EQ(dph::SestavaStranyHlaseni(2), QStringLiteral("TDPHSH42"));
    // The parameters are positional, so their order matters; rates become text with two decimals
    // and a percent sign, periods plain digits.
    EXPECT_EQ(dph::ZakladParametruDPH(QStringLiteral("X"), QStringLiteral("F"), QStringLiteral("CZ1"), 21, 12, 202611, 202612),
              (QStringList{"X", "F", "CZ1", "21.00%", "12.00%", "202611", "202612"}));
}

// Writes three purchases and one sale into the firm database and computes the record tables from
// them, so both tests start from the same records.
class TiskStredisek : public firmatest::FirmaTest {
protected:
    MemTable nakupy{QStringLiteral("U071")}, prodeje{QStringLiteral("U072")};
    void proved(const char* sql) { testsupport::proved(dm.pFIBDBData, QString::fromUtf8(sql)); }
    void SetUp() override
    {
        firmatest::FirmaTest::SetUp();
        // purchases: centre A at the basic rate and at the second reduced rate, centre "b" in lower case
        proved("insert into H021 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KURZ, KOEFKURZU) "
               "values (11, 1, '2024-05-10', '2024-05-10', 202405, 'Dodavatel', 1, 1)");
        proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH, STRED) values (11, 1, '310', 1000, 210, 'A')");
        proved("insert into H021 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KURZ, KOEFKURZU) "
               "values (12, 1, '2024-05-11', '2024-05-11', 202405, 'Knihy', 1, 1)");
        proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH, STRED) values (12, 1, '318', 100, 12, 'A')");
        proved("insert into H021 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KURZ, KOEFKURZU) "
               "values (13, 1, '2024-05-12', '2024-05-12', 202405, 'Servis', 1, 1)");
        // The lower-case centre matters to both tests: the summary shows it as "B", the document
        // list keeps "b" as written.
        proved("insert into H022 (FAKTURA, RADEK, TYPDPH, KCBD, KCDPH, STRED) values (13, 1, '310', 500, 105, 'b')");
        // a sale of centre A at the basic rate
        proved("insert into H023 (FAKTURA, KNIHA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KURZ, KOEFKURZU, KCBD2, KCDPH2, KCCELC) "
               "values (21, 1, '2024-05-10', '2024-05-10', 202405, 'Odběratel', 1, 1, 2000, 420, 2420)");
        // The row carries no tax amount; the 420 of this sale stands in KCDPH2 of its header.
        proved("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD, STRED) values (21, 1, '210', 2000, 'A')");
        dph::VolbyZaznamu v;
        // Both bounds are the same month, the OBDOBIDPH of every document above.
        v.obdobi1 = v.obdobi2 = 202405;
        // The first and the third rate are both 12, so the tax of document 12 could match twice.
        // Centre A would then show 234 of purchase tax instead of 222.
        v.sazby = {Currency::fromInt(12), Currency::fromInt(21), Currency::fromInt(12)};
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        dph::VypocetZaznamu(tr, v, nakupy, prodeje, {});
    }
    // Turns each row into its fields joined by "|", amounts with two decimals and the rest
    // trimmed. It walks the table's own cursor and leaves it at the end.
    static QStringList radky(MemTable& t, std::initializer_list<const char*> pole)
    {
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList s;
            for (const char* p : pole) {
                const MemField f = t.FieldByName(QLatin1String(p));
                s << (f.type() == MemFieldType::Currency ? f.AsCurrency().toString(2) : f.AsString().trimmed());
            }
            r << s.join(u'|');
        }
        return r;
    }
};

// The difference of sales and purchase tax goes to one column and the other stays zero: A has 420
// - 222 = 198 in KcOdvod, B has 105 in KcOdpocet.
TEST_F(TiskStredisek, EachCentreGetsItsVatOnceAndWhatItLeavesToPayOrClaim)
{
    MemTable u078(QStringLiteral("U078"));
    dph::VypocetPrehleduStredisek(nakupy, prodeje, u078, [](const QString& s) { return QStringLiteral("Středisko ") + s; });
    // A: sales 420 against purchases 210 + 12 (the second reduced rate counted once); B: only purchases
    EXPECT_EQ(radky(u078, {"Stred", "NazevStred", "KcDPHNakup", "KcDPHProdej", "KcOdvod", "KcOdpocet"}),
              (QStringList{"A|Středisko A|222.00|420.00|198.00|0.00", "B|Středisko B|105.00|0.00|0.00|105.00"}));
    // the record tables are back on their first row
    EXPECT_EQ(nakupy.RecNo(), 1);
    EXPECT_EQ(prodeje.RecNo(), 1);
}

TEST_F(TiskStredisek, TheDocumentsOfARangeWithTheirKindAndOnlyTheSalesKindsOfTheList)
{
    // a sale of kind "OV" (another supply received) in the sales records is not listed
    prodeje.Append();
    // Centre A lies within the first two ranges below, so document 99 can be missing from their
    // results only because of its kind.
    prodeje.FieldByName(QStringLiteral("ZNAK")).setAsString(QStringLiteral("OV"));
    prodeje.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(99);
    prodeje.FieldByName(QStringLiteral("STRED")).setAsString(QStringLiteral("A"));
    prodeje.Post();
    const auto jmeno = [](const QString&) { return QString(); };
    // Two empty bounds take every centre, while "A" with an empty upper bound takes A alone. "B"
    // to "Z" finds "b", so case is ignored. Document 12 shows 0.00 because its tax is not at the
    // basic rate, the one KCDPH2 holds.
    const std::tuple<const char*, const char*, QStringList> pripady[] = {
        {"", "", {"A|FP|11|Nákup na fakturu|N|210.00", "A|FP|12|Nákup na fakturu|N|0.00", "A|FV|21|Prodej na fakturu|P|420.00",
                  "b|FP|13|Nákup na fakturu|N|105.00"}},
        {"A", "", {"A|FP|11|Nákup na fakturu|N|210.00", "A|FP|12|Nákup na fakturu|N|0.00", "A|FV|21|Prodej na fakturu|P|420.00"}},
        {"B", "Z", {"b|FP|13|Nákup na fakturu|N|105.00"}},
    };
    for (const auto& [od, do_, ocekavane] : pripady) {
        // A new table for each range keeps the rows of the previous one out of the comparison.
        MemTable u079(QStringLiteral("U079"));
        int kroku = 0;
        dph::VypocetDokladuStredisek(nakupy, prodeje, QLatin1String(od), QLatin1String(do_), u079, jmeno, [&] { ++kroku; });
        EXPECT_EQ(radky(u079, {"STRED", "ZNAK", "DOKLAD", "ZnakText", "TypDok", "KCDPH2"}), ocekavane) << od << "-" << do_;
        // The callback runs once per record of both tables, listed or not, so even the range with
        // a single document reports the full count.
        EXPECT_EQ(kroku, nakupy.RecordCount() + prodeje.RecordCount());
    }
}

} // namespace
} // namespace tiskdph_test

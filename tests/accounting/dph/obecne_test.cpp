// General VAT documents without the window: the arithmetic of a line (the VAT
// of a base, the split of a gross amount before and after the VAT coefficient
// was abolished), the rates of the VAT classes, the texts a user types, and
// the write on a real firm database: a renumbered document moves whole, a
// VAT type the code list lacks is refused, and in an archive year the
// document goes into both years or into neither.
#include <gtest/gtest.h>
#include "accounting/dph/obecnedoklady.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace obecne_test {

using obecnedph::Radek;

// The parse result is dereferenced unchecked, so pass only literals that Currency::parse accepts.
Currency kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// Sets the base, rate and date only. The VAT and the gross keep their defaults until a Prepocti
// function or the test fills them. The default date lies after the coefficient's end.
Radek radek(const char* zaklad, const char* sazba, QDate datum = QDate(2026, 12, 15))
{
    Radek r;
    r.kcbd = kc(zaklad);
    r.sazba = kc(sazba);
    r.datDPH = datum;
    return r;
}

TEST(ObecneDokladyDPH, TheVatOfALineFollowsItsBaseAndATypedVatIsKeptWithAWarning)
{
    Radek r = radek("1000", "21");
    obecnedph::PrepoctiZeZakladu(r);
    EXPECT_EQ(r.kcdph, kc("210"));
    EXPECT_EQ(r.kccelk, kc("1210"));
    // a VAT typed that differs by a crown or more warns and stays
    r.kcdph = kc("212");
    // True is the warning. The base of 1000 gives 210, so a typed 212 is 2 off. The gross is
    // rebuilt from the typed VAT, 1000 + 212, not from the computed one.
    EXPECT_TRUE(obecnedph::PrepoctiZDPH(r));
    EXPECT_EQ(r.kcdph, kc("212"));
    EXPECT_EQ(r.kccelk, kc("1212"));
    r.kcdph = kc("210.60");
    // 210.60 is only 0.60 off, so there is no warning, yet the gross still follows the typed VAT.
    EXPECT_FALSE(obecnedph::PrepoctiZDPH(r));
    EXPECT_EQ(r.kccelk, kc("1210.60"));
    r.kccelk = kc("1212");
    // The gross is compared with base plus VAT, here 1000 + 210.60 = 1210.60. 1212 is 1.40 off and
    // reported, while 1211.50 below is 0.90 off and passes.
    EXPECT_TRUE(obecnedph::RozdilCelku(r));
    r.kccelk = kc("1211.50");
    EXPECT_FALSE(obecnedph::RozdilCelku(r));
    // a base of half a heller's VAT rounds away from zero
    Radek p = radek("0.50", "21");
    // 0.50 × 21 % is 0.105, exactly between two hellers. Cutting off or rounding half to even
    // would both give 0.10.
    obecnedph::PrepoctiZeZakladu(p);
    EXPECT_EQ(p.kcdph, kc("0.11"));
}

TEST(ObecneDokladyDPH, AGrossAmountIsSplitByTheCoefficientOnlyForSuppliesBeforeApril2019)
{
    // The flag matters only for a date before 1 April 2019, so the rows for 31 March and 1 April
    // hold both sides of that boundary.
    struct Pripad {
        bool koeficient;
        QDate datum;
        const char *zaklad, *dph;
    } const pripady[] = {
        {false, QDate(2026, 12, 15), "100", "21"},
        {true, QDate(2026, 12, 15), "100", "21"},     // the coefficient abolished: as F5
        {true, QDate(2019, 4, 1), "100", "21"},
        {true, QDate(2019, 3, 31), "99.99", "21.01"},  // 0.1736 × 121
        {false, QDate(2019, 3, 31), "100", "21"},
    };
    for (const Pripad& c : pripady) {
        Radek r = radek("121", "21", c.datum);
        // Without the coefficient the base is 121 / 1.21 = 100. With it the VAT comes first, 121 ×
        // 0.1736 = 21.0056, rounded to 21.01, and the base is the rest, 99.99.
        obecnedph::PrepoctiZCelku(r, c.koeficient);
        EXPECT_EQ(r.kcbd, kc(c.zaklad)) << c.datum.toString().toStdString() << c.koeficient;
        EXPECT_EQ(r.kcdph, kc(c.dph)) << c.datum.toString().toStdString() << c.koeficient;
        // The gross is the amount given, so either split has to leave it as it was and add up to
        // it.
        EXPECT_EQ(r.kccelk, kc("121"));
    }
}

TEST(ObecneDokladyDPH, EachRateClassGivesItsRateAndTheFormerTenPerCentFollowsTheDate)
{
    // Classes 4, 5, 7 and 8 expect 19, 9, 14 and 20, none of which is among the firm's rates, so
    // they can't come from here. Class 6 gives 10 up to the end of 2023 and 12 from 2024 or
    // without a date. Class 0 and an empty class give zero.
    const obecnedph::SazbyFirmy firma{kc("12"), kc("21"), kc("12")};
    struct Pripad {
        const char* trida;
        QDate datum;
        const char* sazba;
    } const pripady[] = {
        {"1", QDate(2026, 12, 15), "12"}, {"2", QDate(2026, 12, 15), "21"}, {"3", QDate(2026, 12, 15), "12"},
        {"4", QDate(2026, 12, 15), "19"}, {"5", QDate(2026, 12, 15), "9"},  {"7", QDate(2026, 12, 15), "14"},
        {"8", QDate(2026, 12, 15), "20"}, {"6", QDate(2023, 12, 31), "10"}, {"6", QDate(2024, 1, 1), "12"},
        {"6", QDate(), "12"},             {"0", QDate(2026, 12, 15), "0"},  {"", QDate(2026, 12, 15), "0"},
    };
    for (const Pripad& c : pripady)
        EXPECT_EQ(obecnedph::SazbaTridy(QString::fromLatin1(c.trida), c.datum, firma), kc(c.sazba))
            << c.trida << " " << c.datum.toString().toStdString();
}

TEST(ObecneDokladyDPH, TypedTextsThatAreNoValueAreSaidAndLeaveTheValue)
{
    Currency c = kc("5");
    // The Cti functions return the message for the user, and an empty text means the input was
    // accepted. The second argument may change only then, so the 5 has to survive both refusals.
    EXPECT_FALSE(obecnedph::CtiCastku(QStringLiteral("ab"), c).isEmpty());
    EXPECT_FALSE(obecnedph::CtiCastku(QStringLiteral("10000000000000"), c).isEmpty());
    EXPECT_EQ(c, kc("5"));
    // A space between thousands and a decimal comma are accepted.
    EXPECT_TRUE(obecnedph::CtiCastku(QString::fromUtf8("1 210,50"), c).isEmpty());
    EXPECT_EQ(c, kc("1210.50"));
    // An empty text is no error: it sets the amount to zero.
    EXPECT_TRUE(obecnedph::CtiCastku(QString(), c).isEmpty());
    EXPECT_EQ(c, Currency());
    Currency s = kc("21");
    // A rate below 0 or above 100 is refused like a text that is no number, and the 21 stays.
    for (const char* t : {"ab", "101", "-1"}) EXPECT_FALSE(obecnedph::CtiSazbu(QString::fromLatin1(t), s).isEmpty()) << t;
    EXPECT_EQ(s, kc("21"));
    int o = 202612;
    // With u'M' the last two digits are a month, so 202613 is refused, as are texts without a full
    // year and month.
    for (const char* t : {"202613", "abc", "2026", "0"}) EXPECT_FALSE(obecnedph::CtiObdobi(QString::fromLatin1(t), u'M', o).isEmpty()) << t;
    EXPECT_EQ(o, 202612);
    // The same digits are read by the kind of payer: 202605 would do as a month but is no quarter.
    EXPECT_FALSE(obecnedph::CtiObdobi(QStringLiteral("202605"), u'Q', o).isEmpty()) << "a quarter is 1 to 4";
    EXPECT_TRUE(obecnedph::CtiObdobi(QStringLiteral("202604"), u'Q', o).isEmpty());
    EXPECT_EQ(o, 202604);
    EXPECT_TRUE(obecnedph::CtiObdobi(QString(), u'N', o).isEmpty()) << "a firm that pays no VAT has no period";
    EXPECT_EQ(o, 0);
}

class ObecneDokladyZapis : public firmatest::FirmaTest {
protected:
    // Stays null unless a test calls pripojDalsiRok. It has to outlive the connection of d2() to
    // its file.
    std::unique_ptr<testsupport::TempDatabase> dalsi;
    db::Database& d2() { return dm.DBDalsiRok; }

    // The row's class '2' is what TridaTypu later returns for 210. The matching clause updates a
    // 210 row that is already there instead of adding a second one.
    void SetUp() override
    {
        FirmaTest::SetUp();
        // the VAT types the documents name, as the first start's code list holds them
        testsupport::proved(dm.pFIBDBData, "update or insert into HC06 (TYPDPH, POPIS, S_1) values ('210', 'Základní sazba', '2') matching (TYPDPH)");
    }
    void pripojDalsiRok()
    {
        dalsi = std::make_unique<testsupport::TempDatabase>("DATA.FDB", "dalsi.fdb");
        d2().connect({}, dalsi->path(), testsupport::dbUser(), testsupport::dbPassword());
        // the next year refuses to commit a document whose text says so
        testsupport::proved(d2(), "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
        // The trigger fires at commit, not at the insert, so the next year takes the lines and
        // fails only at the last step, when the first year has been written too. It looks at the
        // whole table, so every commit is refused while such a row is there.
        testsupport::proved(d2(), "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                                  "IF (EXISTS (SELECT 1 FROM H027 WHERE TEXT = 'ODMITNOUT')) THEN EXCEPTION E_ODMITNUTO; END");
    }
    void TearDown() override
    {
        // Tests with a single year never connect d2(), hence the check. The disconnect comes
        // before dalsi is released, so the database is not dropped under an open connection.
        if (d2().connected()) d2().disconnect();
        FirmaTest::TearDown();
        dalsi.reset();
    }
    // Writes a document with one line of 1000 + 210 for each text. A puvodni of 0 means a new
    // document, the same number as cislo a rewrite in place, and another number a renumbering. The
    // result is returned unasserted so that tests can expect a refusal.
    TVysledekUkonu zapis(int64_t cislo, int64_t puvodni, std::initializer_list<const char*> texty, bool dalsiRok = false)
    {
        auto z = std::make_shared<obecnedph::Zapis>();
        z->doklad.cislo = cislo;
        z->doklad.khRadek = 1;
        z->puvodni = puvodni;
        z->dalsiRok = dalsiRok;
        for (const char* t : texty) {
            Radek r = radek("1000", "21");
            r.typDPH = QStringLiteral("210");
            r.obdobiDPH = 202612;
            r.obdobiKH = 202612;
            r.text = QString::fromLatin1(t);
            obecnedph::PrepoctiZeZakladu(r);
            z->doklad.radky.push_back(r);
        }
        // The write has to skip this line: two texts give two rows in H027, not three.
        z->doklad.radky.push_back(Radek{});   // the empty line the entry leaves at the end
        db::Transaction rok(dm.pFIBDBData);
        // The second transaction is handed over only for an archive year; otherwise the operation
        // runs on the firm's database alone.
        TProvadecUkonu provadec(rok, dalsiRok ? &dm.TransDalsiRok : nullptr);
        TUkonKnihy u = obecnedph::UkonZapisu(z);
        u.zmena = QStringLiteral("Nová položka");
        return provadec.Proved(u, QStringLiteral("H027"), QString::number(cislo));
    }
    static QStringList doklady(db::Database& d)
    {
        // Each row is joined by bars in the order of the select. In "5|1|210|1000|210|1210|A|1"
        // the first 210 is the VAT type and the second the VAT amount.
        return testsupport::radky(d, "select DOKLAD, RADEK, TYPDPH, KCBD, KCDPH, KCCELK, TEXT, KHRADEK from H027 order by DOKLAD, RADEK");
    }
};

TEST_F(ObecneDokladyZapis, ARenumberedDocumentMovesWholeAndItsCancelTakesEveryLine)
{
    ASSERT_TRUE(zapis(5, 0, {"A", "B"}).hotovo());
    EXPECT_EQ(doklady(dm.pFIBDBData), (QStringList{"5|1|210|1000|210|1210|A|1", "5|2|210|1000|210|1210|B|1"}));
    const TVysledekUkonu v = zapis(7, 5, {"C"});
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_EQ(doklady(dm.pFIBDBData), (QStringList{"7|1|210|1000|210|1210|C|1"})) << "nothing stays under 5";
    // a new document under a number another one has is refused by the key, nothing changes
    EXPECT_FALSE(zapis(7, 0, {"D"}).hotovo());
    EXPECT_EQ(doklady(dm.pFIBDBData), (QStringList{"7|1|210|1000|210|1210|C|1"}));
    db::Transaction rok(dm.pFIBDBData);
    TProvadecUkonu provadec(rok);
    ASSERT_TRUE(provadec.Proved(obecnedph::UkonZruseni(7, false), QStringLiteral("H027"), QStringLiteral("7")).hotovo());
    EXPECT_TRUE(doklady(dm.pFIBDBData).isEmpty());
}

TEST_F(ObecneDokladyZapis, ADocumentWithoutNumberLinesOrAKnownVatTypeIsRefused)
{
    // The check looks up VAT types in the code list, so it needs a started transaction, but
    // read-only is enough.
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    obecnedph::Doklad d;
    EXPECT_FALSE(obecnedph::KontrolaDokladu(tr, d).isEmpty()) << "no number";
    d.cislo = 1;
    // A line left empty doesn't count, so the document is still refused as having none.
    d.radky.push_back(Radek{});
    EXPECT_FALSE(obecnedph::KontrolaDokladu(tr, d).isEmpty()) << "no line";
    Radek r = radek("1000", "21");
    r.typDPH = QStringLiteral("999");
    d.radky.push_back(r);
    EXPECT_EQ(obecnedph::KontrolaDokladu(tr, d), QString::fromUtf8("Typ DPH \"999\" není v číselníku typů DPH !"));
    d.radky.back().typDPH = QStringLiteral("210");
    EXPECT_EQ(obecnedph::KontrolaDokladu(tr, d), QString());
    // The class comes from the row SetUp wrote. An unknown type gives no value at all, which
    // differs from a type with an empty class.
    EXPECT_EQ(obecnedph::TridaTypu(tr, QStringLiteral("210")).value_or(QString()), QStringLiteral("2"));
    EXPECT_FALSE(obecnedph::TridaTypu(tr, QStringLiteral("999")));
}

TEST_F(ObecneDokladyZapis, InAnArchiveYearTheDocumentGoesIntoBothYearsOrIntoNeither)
{
    pripojDalsiRok();
    ASSERT_TRUE(zapis(5, 0, {"A"}, true).hotovo());
    const QStringList oba{"5|1|210|1000|210|1210|A|1"};
    EXPECT_EQ(doklady(dm.pFIBDBData), oba);
    EXPECT_EQ(doklady(d2()), oba);
    // Rewrites document 5 in place with the text the trigger refuses. Line A must still be in both
    // years afterwards, so the removal of the old lines has to be undone as well as the new
    // insert.
    const TVysledekUkonu chyba = zapis(5, 5, {"ODMITNOUT"}, true);
    EXPECT_FALSE(chyba.hotovo());
    EXPECT_EQ(chyba.zprava, QString::fromUtf8("POZOR !!! Doklad se nepodařilo zapsat !"));
    EXPECT_EQ(doklady(dm.pFIBDBData), oba);
    EXPECT_EQ(doklady(d2()), oba);
    // the failure is in the change log under the document's number
    EXPECT_FALSE(testsupport::radky(dm.pFIBDBData, "select KLICE, POPISZMENY from H005 where TABULKA = 'H027' and ZMENA = 'TFormU16.ZapisData'").isEmpty());
}

} // namespace obecne_test

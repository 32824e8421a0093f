// Splitting a statement line into advice lines on a fresh firm: the invoice
// lists of the advice mode, an invoice taken into a line by the rates and
// currencies of the statement and the invoice, the running remainder and its
// warning before the write, and the stored advice lines.
#include <gtest/gtest.h>
#include <QDate>
#include <memory>
#include "accounting/banky/avizo.h"
#include "books/dotazyoknem.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::hodnota;
using testsupport::orezaneRadky;

namespace avizo_test {

Currency kc(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// A received EUR payment of 1 000.00 at 25.00 on a EUR statement.
avizo::RadekVypisu prijemEur()
{
    avizo::RadekVypisu r;
    r.kniha = 1;
    r.vypis = 5;
    r.radek = 1;
    r.datum = QDate(2024, 3, 15);
    r.obrat = kc("25000");
    r.obratCM = kc("1000");
    r.kurz = kc("25");
    r.mena = QStringLiteral("EUR");
    r.nazevPuctu = QStringLiteral("Beta GmbH");
    r.menaHlavy = QStringLiteral("EUR");
    r.kurzHlavy = kc("25");
    return r;
}

avizo::RadekAviza radek(const char* typ, int64_t faktura, const char* obratCM)
{
    avizo::RadekAviza r;
    r.typFakt = QString::fromLatin1(typ);
    r.faktura = faktura;
    r.obratCM = kc(obratCM);
    return r;
}

class AvizoTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::UzivatelskyProgram> program;

    void SetUp() override { program = std::make_unique<testsupport::UzivatelskyProgram>(); }
    void TearDown() override { program.reset(); }
    static db::Database& data() { return DataModule1->pFIBDBData; }

    // An invoice of `tabulka` ("H021" received, "H023" issued).
    static void faktura(const char* tabulka, int64_t cislo, const char* nazev, const char* mena, const char* kurz,
                        const char* faktCelk, const char* kcCelc, const char* kcZapl = "0", int64_t varsym = 0)
    {
        testsupport::vloz(data(), tabulka,
                          {{"FAKTURA", qlonglong(cislo)}, {"KNIHA", 1}, {"NAZEV", nazev}, {"MENA", mena},
                           {"KURZ", kurz}, {"FAKTCELK", faktCelk}, {"KCCELC", kcCelc}, {"KCZAPL", kcZapl},
                           {"VARSYM", qlonglong(varsym ? varsym : cislo)}, {"UCETUC", "311000"},
                           {"DATVYST", QDate(2024, 3, 1)}, {"DATSPLAT", QDate(2024, 3, 31)}});
    }
    static avizo::FakturaAviza najdi(const QString& typ, int64_t cislo)
    {
        db::Transaction t(data());
        t.start();
        const auto v = avizo::HledejFakturu(t, typ, avizo::Hledani::Cislo, cislo);
        EXPECT_EQ(v.size(), 1u) << cislo;
        return v.empty() ? avizo::FakturaAviza{} : v.front();
    }
    static TVysledekUkonu zapis(const avizo::TAvizo& a)
    {
        db::Transaction rok(data());
        TProvadecUkonu provadec(rok);
        return provadec.Proved(avizo::UkonZapisuAviza(a), QStringLiteral("H043"), QStringLiteral("1++5"));
    }
};

// The advice of a EUR payment: an EUR invoice with 600.00 open takes 600.00
// at the line's rate, leaves 400.00 to split and asks before the write; a
// CZK invoice on the same line is offered the whole line to reduce.
TEST_F(AvizoTest, AnInvoiceTakenIntoTheAdviceOfACurrencyPayment)
{
    faktura("H023", 2024001, "Beta GmbH", "EUR", "24", "600", "14400");
    faktura("H023", 2024002, "Gama s.r.o.", "CZK", "1", "5000", "5000");
    avizo::TAvizo a;
    a.Zacni(prijemEur(), {});
    EXPECT_EQ(a.typFa(), "FV");

    // The list of a currency line holds only open foreign-currency invoices.
    db::Transaction t(data());
    t.start();
    const auto seznam = avizo::FakturyProRadek(t, a.radekVypisu());
    ASSERT_EQ(seznam.size(), 1u);
    EXPECT_EQ(seznam[0].faktura, 2024001);
    EXPECT_EQ(seznam[0].cmNezapl, kc("600"));
    EXPECT_EQ(seznam[0].kcNezapl, kc("14400"));

    int i = -1;
    EXPECT_EQ(a.PrevezmiFakturu(-1, seznam[0], &i), avizo::TAvizo::Dalsi::NovyRadek);
    ASSERT_EQ(i, 0);
    const avizo::RadekAviza& r = a.radky()[0];
    EXPECT_EQ(r.typFakt, "FV");
    EXPECT_EQ(r.faktura, 2024001);
    EXPECT_EQ(r.varsym, 2024001);
    EXPECT_EQ(r.obratCM, kc("600"));
    EXPECT_EQ(r.obrat, kc("15000"));
    EXPECT_EQ(r.uhrada, kc("14400"));
    EXPECT_EQ(r.kurzRozdil, kc("600"));
    EXPECT_EQ(r.cmPlatby, kc("600"));
    EXPECT_EQ(r.menaPlatby, "EUR");
    EXPECT_EQ(r.ucet, "311000");
    EXPECT_EQ(a.ZbyvaCM(), kc("400"));

    // Writing with 400.00 left warns; No (the default) keeps the entry open.
    TDotazyBezObsluhy bezObsluhy;
    EXPECT_FALSE(a.KontrolaPredZap(bezObsluhy));
    EXPECT_EQ(bezObsluhy.texty, QStringList({"POZOR !! Chybně rozúčtované avízo !\rOpravdu chcete avízo zapsat ?"}));

    // The CZK invoice looked up by its number: the whole line to reduce.
    EXPECT_EQ(a.PrevezmiFakturu(-1, najdi("FV", 2024002), &i), avizo::TAvizo::Dalsi::ObratCM);
    EXPECT_EQ(a.radky()[size_t(i)].obratCM, kc("1000"));
    EXPECT_EQ(a.radky()[size_t(i)].obrat, kc("25000"));
    EXPECT_EQ(a.ZbyvaCM(), kc("-600"));
    // Reduced to what is left, the advice balances and writes without a question.
    avizo::RadekAviza czk = a.radky()[size_t(i)];
    czk.obratCM = kc("400");
    ASSERT_TRUE(a.Uloz(i, czk));
    EXPECT_EQ(a.ZbyvaCM(), Currency());
    TDotazyBezObsluhy znovu;
    EXPECT_TRUE(a.KontrolaPredZap(znovu));
    EXPECT_TRUE(znovu.texty.isEmpty());
}

// The remainder follows the sign rule: on a receipt "FP" and "AA" lines count
// against the "FV" lines, on a payment the "FV" lines do; a currency line
// answered Yes writes anyway; a home-currency line never asks.
TEST_F(AvizoTest, TheRemainderCountsEachKindWithTheSignOfTheLine)
{
    struct Pripad {
        const char* nazev;
        const char* obratCM;                         // the statement line's
        std::vector<std::pair<const char*, const char*>> radky;   // kind, OBRATCM
        const char* sumCM;
        const char* zbyva;
    };
    const Pripad pripady[] = {
        {"receipt, FV and balancing AA", "1000", {{"FV", "1200"}, {"AA", "200"}}, "1000", "0"},
        {"receipt, FV and a refund FP", "1000", {{"FV", "700"}, {"FP", "100"}}, "600", "400"},
        {"payment, FP less a credit note FV", "-500", {{"FP", "600"}, {"FV", "100"}}, "500", "0"},
        {"payment, AA counts positive", "-500", {{"FP", "300"}, {"AA", "50"}}, "350", "150"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        avizo::RadekVypisu rv = prijemEur();
        rv.obratCM = kc(p.obratCM);
        avizo::TAvizo a;
        a.Zacni(rv, {});
        int64_t f = 1;
        for (const auto& [typ, castka] : p.radky) ASSERT_GE(a.Pridej(radek(typ, f++, castka)), 0);
        EXPECT_EQ(a.sumCM(), kc(p.sumCM));
        EXPECT_EQ(a.ZbyvaCM(), kc(p.zbyva));
    }

    // Deleting the balancing line returns the sum to the FV line alone; an
    // edited line counts once, with its new amount.
    avizo::TAvizo a;
    a.Zacni(prijemEur(), {radek("FV", 1, "1200"), radek("AA", 2, "200")});
    EXPECT_EQ(a.sumCM(), kc("1000"));
    a.Smaz(1);
    EXPECT_EQ(a.sumCM(), kc("1200"));
    ASSERT_TRUE(a.Uloz(0, radek("FV", 1, "900")));
    EXPECT_EQ(a.sumCM(), kc("900"));

    // Yes writes with a remainder left.
    ui::Responder odpovedi;
    odpovedi.answer(ui::Yes);
    TDotazyOknem okno;
    EXPECT_TRUE(a.KontrolaPredZap(okno));
    EXPECT_TRUE(odpovedi.saw(QStringLiteral("POZOR !! Chybně rozúčtované avízo !\rOpravdu chcete avízo zapsat ?")));

    // A home-currency line has no currency remainder to warn about.
    avizo::RadekVypisu czk = prijemEur();
    czk.obratCM = Currency();
    czk.kurz = czk.kurzHlavy = Currency();
    czk.mena = czk.menaHlavy = QStringLiteral("CZK");
    a.Zacni(czk, {radek("FV", 1, "300")});
    TDotazyBezObsluhy bezObsluhy;
    EXPECT_TRUE(a.KontrolaPredZap(bezObsluhy));
    EXPECT_TRUE(bezObsluhy.texty.isEmpty());
}

// New lines take the kind of the line's sign; a line without an invoice
// disappears at its post (an edited one keeps what it had); a line without
// the payment's amount takes its own in the line's currency; a line in the
// home rate on a foreign statement is computed at the statement's rate.
TEST_F(AvizoTest, LinesArePostedByTheRulesOfTheAdvice)
{
    avizo::TAvizo a;
    avizo::RadekVypisu platba = prijemEur();
    platba.obratCM = kc("-1000");
    platba.obrat = kc("-25000");
    platba.kurz = Currency();
    a.Zacni(platba, {});
    EXPECT_EQ(a.typFa(), "FP");
    EXPECT_EQ(a.kurzRadku(), kc("25"));
    EXPECT_EQ(a.NovyRadek().typFakt, "FP");

    avizo::RadekAviza bez = a.NovyRadek();
    bez.obratCM = kc("100");
    EXPECT_EQ(a.Pridej(bez), -1);
    EXPECT_TRUE(a.radky().empty());

    ASSERT_EQ(a.Pridej(radek("FP", 77, "300")), 0);
    EXPECT_EQ(a.radky()[0].cmPlatby, kc("300"));
    EXPECT_EQ(a.radky()[0].menaPlatby, "EUR");
    avizo::RadekAviza prazdny = a.radky()[0];
    prazdny.faktura.reset();
    prazdny.obratCM = kc("999");
    EXPECT_FALSE(a.Uloz(0, prazdny));
    EXPECT_EQ(a.radky()[0].faktura, 77);
    EXPECT_EQ(a.radky()[0].obratCM, kc("300"));

    // On a received invoice the exchange difference runs the other way.
    faktura("H021", 500100, "Delta AG", "EUR", "24", "300", "7200");
    a.PrevezmiFakturu(0, najdi("FP", 500100));
    EXPECT_EQ(a.radky().size(), 1u);
    EXPECT_EQ(a.radky()[0].obrat, kc("7500"));
    EXPECT_EQ(a.radky()[0].kurzRozdil, kc("-300"));
}

// The lists: a lookup by number or by symbol in the table of the kind, the
// open invoices in name order, the position on the typed number or the
// nearest partner name, and an order taken only from the list's columns.
TEST_F(AvizoTest, TheInvoiceListsOfTheAdviceMode)
{
    faktura("H021", 500001, "Alfa s.r.o.", "CZK", "1", "1210", "1210", "0", 7001);
    faktura("H021", 500002, "Omega a.s.", "CZK", "1", "500", "500", "500", 7002);   // paid
    faktura("H021", 500003, "Kappa s.r.o.", "CZK", "1", "800", "800", "100", 7001);
    faktura("H023", 2024005, "Alfa s.r.o.", "CZK", "1", "300", "300");
    db::Transaction t(data());
    t.start();

    auto v = avizo::HledejFakturu(t, QStringLiteral("FP"), avizo::Hledani::VarSym, 7001);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].faktura, 500001);
    EXPECT_EQ(v[1].kcNezapl, kc("700"));
    EXPECT_TRUE(avizo::HledejFakturu(t, QStringLiteral("FV"), avizo::Hledani::Cislo, 500001).empty());

    avizo::RadekVypisu platba = prijemEur();
    platba.obrat = kc("-800");
    platba.obratCM = Currency();
    v = avizo::FakturyProRadek(t, platba);
    QStringList nazvy;
    for (const auto& f : v) nazvy << f.nazev;
    EXPECT_EQ(nazvy, QStringList({"Alfa s.r.o.", "Kappa s.r.o."}));
    EXPECT_EQ(avizo::PoziceVSeznamu(v, 500003, QStringLiteral("Alfa")), 1);
    EXPECT_EQ(avizo::PoziceVSeznamu(v, 1, QStringLiteral("Beta")), 1);
    EXPECT_EQ(avizo::PoziceVSeznamu(v, 1, QStringLiteral("Zeta")), 1);
    EXPECT_EQ(avizo::PoziceVSeznamu({}, 1, QStringLiteral("Zeta")), -1);
    // The issued invoices show their number as the symbol.
    avizo::RadekVypisu prijem = platba;
    prijem.obrat = kc("300");
    v = avizo::FakturyProRadek(t, prijem);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].varsym, 2024005);

    // Sorting by a click; Shift adds a column; a name that is no column of
    // the list leaves the order as it was and cannot reach the statement.
    EXPECT_EQ(avizo::RazeniPoKliku("NAZEV,FAKTURA", "H021", "datsplat", false), "H021.DATSPLAT");
    EXPECT_EQ(avizo::RazeniPoKliku("H021.DATSPLAT", "H021", "NAZEV", true), "H021.DATSPLAT,H021.NAZEV");
    EXPECT_EQ(avizo::RazeniPoKliku("H021.DATSPLAT", "H021", "DATSPLAT", true), "H021.DATSPLAT");
    EXPECT_EQ(avizo::RazeniPoKliku("H021.DATSPLAT", "H021", "KCNEZAPL", true), "H021.DATSPLAT,KCNEZAPL");
    EXPECT_EQ(avizo::RazeniPoKliku("NAZEV", "H021", "NAZEV; DELETE FROM H021", false), "NAZEV");
    v = avizo::OtevreneFaktury(t, QStringLiteral("FP"), false, QStringLiteral("KCNEZAPL,H021.FAKTURA"));
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].faktura, 500003);
    v = avizo::OtevreneFaktury(t, QStringLiteral("FP"), false, QStringLiteral("1; DELETE FROM H021"));
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].faktura, 500001);
    EXPECT_EQ(hodnota(data(), "select count(*) from H021"), "3");
}

// The write of one line's advice: the stored lines replaced, POR 1..n in the
// list's order after a deletion, an empty account as "000000"; read back as
// written; the window's in-memory table carries the same lines.
TEST_F(AvizoTest, TheAdviceLinesOfALineAreReplacedAndNumberedAtTheWrite)
{
    testsupport::vloz(data(), "H045", {{"KNIHA", 1}, {"VYPIS", 5}, {"RADEK", 1}, {"POR", 1}, {"TYPFAKT", "FV"},
                                       {"FAKTURA", 9}, {"OBRATCM", "5"}});
    testsupport::vloz(data(), "H045", {{"KNIHA", 1}, {"VYPIS", 5}, {"RADEK", 2}, {"POR", 1}, {"TYPFAKT", "FV"},
                                       {"FAKTURA", 8}, {"OBRATCM", "5"}});
    avizo::TAvizo a;
    {
        db::Transaction t(data());
        t.start();
        a.Zacni(prijemEur(), avizo::NactiAvizoRadku(t, 1, 5, 1));
    }
    ASSERT_EQ(a.radky().size(), 1u);
    EXPECT_EQ(a.sumCM(), kc("5"));
    a.Smaz(0);
    for (int i = 1; i <= 4; ++i) a.Pridej(radek("FV", 100 + i, "250"));
    a.Smaz(1);
    avizo::RadekAviza s = a.radky()[2];
    s.ucet = QStringLiteral("311100");
    s.datumPlatby = QDate(2024, 3, 10);
    a.Uloz(2, s);
    const TVysledekUkonu r = zapis(a);
    ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString();
    EXPECT_EQ(orezaneRadky(data(), "select POR, FAKTURA, OBRATCM, UCET, CMPLATBY, MENAPLATBY, DATUMPLATBY from H045 "
                                   "where KNIHA = 1 and VYPIS = 5 and RADEK = 1 order by POR"),
              QStringList({"1|101|250|000000|250|EUR|", "2|103|250|000000|250|EUR|",
                           "3|104|250|311100|250|EUR|10.03.2024"}));
    // The other line's advice is untouched.
    EXPECT_EQ(hodnota(data(), "select FAKTURA from H045 where KNIHA = 1 and VYPIS = 5 and RADEK = 2"), "8");

    db::Transaction t(data());
    t.start();
    const auto zpet = avizo::NactiAvizoRadku(t, 1, 5, 1);
    ASSERT_EQ(zpet.size(), 3u);
    EXPECT_EQ(zpet[2].por, 3);
    EXPECT_EQ(zpet[2].datumPlatby, QDate(2024, 3, 10));

    MemTable m(QStringLiteral("H045"));
    m.addField(QStringLiteral("POR"), MemFieldType::Integer);
    m.addField(QStringLiteral("TYPFAKT"), MemFieldType::String, 2);
    m.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
    m.addField(QStringLiteral("OBRATCM"), MemFieldType::Currency);
    m.addField(QStringLiteral("CMPLATBY"), MemFieldType::Currency);
    m.addField(QStringLiteral("DATUMPLATBY"), MemFieldType::Date);
    avizo::DoMemTable(zpet, m);
    EXPECT_EQ(m.RecordCount(), 3);
    const auto zTabulky = avizo::ZMemTable(m);
    ASSERT_EQ(zTabulky.size(), 3u);
    EXPECT_EQ(zTabulky[1].faktura, 103);
    EXPECT_EQ(zTabulky[2].datumPlatby, QDate(2024, 3, 10));
    EXPECT_EQ(zTabulky[0].obratCM, kc("250"));
    EXPECT_FALSE(zTabulky[0].datumPlatby.isValid());

    // A write the database refuses keeps the stored advice as it was and
    // reports the book's message.
    testsupport::proved(data(), "CREATE EXCEPTION E_AVIZO 'odmítnuto'");
    testsupport::proved(data(), "CREATE TRIGGER T_AVIZO FOR H045 BEFORE INSERT AS BEGIN "
                                "IF (NEW.POR = 2) THEN EXCEPTION E_AVIZO; END");
    avizo::TAvizo b;
    b.Zacni(prijemEur(), {radek("FV", 201, "1"), radek("FV", 202, "1")});
    const TVysledekUkonu chyba = zapis(b);
    EXPECT_EQ(chyba.stav, TVysledekUkonu::Stav::Selhalo);
    EXPECT_EQ(chyba.zprava, QStringLiteral("Nelze zapsat změny !"));
    EXPECT_EQ(orezaneRadky(data(), "select FAKTURA from H045 where KNIHA = 1 and VYPIS = 5 and RADEK = 1 order by POR"),
              QStringList({"101", "103", "104"}));
}

// The line as the advice starts from it: the statement line with the
// account's currency and the statement's rate; "+" pressed on three invoices
// of the list takes them into three lines in list order.
TEST_F(AvizoTest, ALineReadFromTheStatementTakesConsecutiveInvoices)
{
    testsupport::vloz(data(), "HC03", {{"KOD", 3}, {"NAZEVUCTU", "Účet EUR"}, {"MENA", "EUR"}});
    testsupport::vloz(data(), "H043", {{"KNIHA", 3}, {"VYPIS", 7}, {"DATUM", QDate(2024, 3, 15)}, {"KURZ", "25"}});
    testsupport::vloz(data(), "H044", {{"KNIHA", 3}, {"VYPIS", 7}, {"RADEK", 2}, {"DATUM", QDate(2024, 3, 15)},
                                       {"OBRAT", "25000"}, {"OBRATCM", "1000"}, {"KURZ", "0"}, {"MENA", "EUR"},
                                       {"NAZEVPUCTU", "Beta GmbH"}, {"VARSYM", 77}});
    for (int i = 1; i <= 3; ++i) faktura("H023", 2024100 + i, "Beta GmbH", "EUR", "25", "100", "2500");
    db::Transaction t(data());
    t.start();
    EXPECT_FALSE(avizo::NactiRadekVypisu(t, 3, 7, 1).has_value());
    const auto r = avizo::NactiRadekVypisu(t, 3, 7, 2);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->menaHlavy, "EUR");
    EXPECT_EQ(r->kurzHlavy, kc("25"));
    EXPECT_EQ(r->obratCM, kc("1000"));
    EXPECT_EQ(r->varsym, 77);
    EXPECT_FALSE(r->faktura.has_value());

    avizo::TAvizo a;
    a.Zacni(*r, {});
    EXPECT_EQ(a.kurzRadku(), kc("25"));   // the statement's rate for a line without its own
    const auto seznam = avizo::FakturyProRadek(t, a.radekVypisu());
    ASSERT_EQ(seznam.size(), 3u);
    for (const auto& f : seznam) EXPECT_EQ(a.PrevezmiFakturu(-1, f), avizo::TAvizo::Dalsi::NovyRadek);
    QStringList radky;
    for (const auto& l : a.radky()) radky << QString::number(*l.faktura) + "|" + l.obrat.toString(2);
    EXPECT_EQ(radky, QStringList({"2024101|2500.00", "2024102|2500.00", "2024103|2500.00"}));
    EXPECT_EQ(a.ZbyvaCM(), kc("700"));
}

} // namespace avizo_test

// The evaluations of the cash journal over documents written by the journal's
// own write in a firm database made from the template: the journal's lines,
// pages, columns and states, the analysis by posting kind and the statement
// of income and expenses.
#include "accounting/penezni/sluzbapd.h"
#include "accounting/penezni/vypoctypd.h"
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace {

QString uV(const char* s) { return QString::fromUtf8(s); }
Currency kV(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

class VypoctyPD : public firmatest::FirmaTest {
protected:
    void SetUp() override
    {
        FirmaTest::SetUp();
        proved("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, VYPIS, POCSTAV) values (1, 'Běžný účet', '2000145399', '0800', 'CZK', 1, 20000)");
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, POCSTAV) values ('PP', 1, 'Pokladna', 1000)");
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, POCSTAV) values ('PP', 2, 'Pokladna 2', 2000)");
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, POCSTAV) values ('FV', 1, 'Faktury', 9000)");
    }
    struct R {
        char znak;
        const char* dp;
        const char* castka;
        const char* dph = "0";
        const char* stred = "";
        int64_t faktura = 0;
        int64_t zakazka = 0;
    };
    // A bank document of account 1 numbered `vypis`, dated `den`, of lines `radky`.
    void banka(int64_t vypis, const QDate& den, const std::vector<R>& radky)
    {
        penez::Doklad d;
        d.hlava.typ = penez::TypBanka;
        d.hlava.kod = 1;
        d.hlava.vypis = vypis;
        d.hlava.datum = den;
        d.hlava.obdobi = den.year() * 100 + den.month();
        for (const R& x : radky) {
            penez::Radek r;
            r.znak = QLatin1Char(x.znak);
            r.dp = QString::fromLatin1(x.dp);
            r.castka = kV(x.castka);
            r.dph = kV(x.dph);
            r.stred = QString::fromLatin1(x.stred);
            if (x.faktura) {
                r.faktura = x.faktura;
                r.kniha = r.znak == penez::ZnakVydej ? uV("FP") : uV("FV");
            }
            r.datum = den;
            r.zakazka = x.zakazka;
            d.radky.push_back(r);
        }
        db::Transaction t(dm.pFIBDBData);
        TProvadecUkonu provadec(t);
        penezd::VysledekZapisu v;
        const TUkonKnihy ukon = penezd::UkonZapisu(d, true, 3, false, v);
        const TVysledekUkonu x = provadec.Proved(ukon, uV("H042"), ukon.klice);
        ASSERT_NE(x.stav, TVysledekUkonu::Stav::Selhalo) << (x.zprava + uV(" | ") + x.chyba).toStdString();
    }
    penezd::StavyPD denik(const penezd::RozsahPD& r, MemTable& t)
    {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return penezd::VypoctiPenezniDenik(tr, r, t);
    }
    static QString pole(MemTable& t, const char* n) { return t.FieldByName(QLatin1String(n)).AsString(); }
};

TEST_F(VypoctyPD, AnEmptyPeriodIsTheOpeningLineAlone)
{
    MemTable t(QStringLiteral("DatA31"));
    const penezd::StavyPD s = denik(penezd::VychoziRozsah(2026, 202603), t);
    ASSERT_EQ(t.RecordCount(), 1);
    t.First();
    EXPECT_EQ(pole(t, "POZNAMKA"), uV("** Počáteční stavy **"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("RADEKPD")).AsInteger(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("STRANKA")).AsInteger(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("PRIJMYH")).AsCurrency(), kV("3000"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("PRIJMYB")).AsCurrency(), kV("20000"));
    EXPECT_EQ(s.zustH, kV("3000"));
    EXPECT_EQ(s.zustB, kV("20000"));
    EXPECT_EQ(s.zustP, Currency());
}

// Line 40 closes page 1, line 41 opens page 2; one taxable bank row of the
// kind of column 3 fills the bank, taxable, VAT and analytic columns at once.
TEST_F(VypoctyPD, LinesArePagedByFortyAndOneRowFillsEveryColumnItBelongsTo)
{
    std::vector<R> radky;
    radky.push_back({'P', "13", "1210", "210"});
    for (int i = 0; i < 39; ++i) radky.push_back({'V', "55", "10"});
    banka(1, QDate(2026, 3, 10), radky);
    MemTable t(QStringLiteral("DatA31"));
    const penezd::StavyPD s = denik(penezd::VychoziRozsah(2026, 202603), t);
    ASSERT_EQ(t.RecordCount(), 41);
    t.First();
    t.Next();
    EXPECT_EQ(pole(t, "DOKLAD1"), uV("B01"));
    for (const auto& [n, c] : {std::pair{"PRIJMYB", "1210"}, {"PRIJMYC", "1000"}, {"PRIJMYD", "210"}, {"CASTKA03", "1000"},
                               {"PRIJMYH", "0"}, {"VYDAJEB", "0"}, {"CASTKA12", "0"}})
        EXPECT_EQ(t.FieldByName(QLatin1String(n)).AsCurrency(), kV(c)) << n;
    std::vector<std::pair<int, int>> strany;
    for (t.First(); !t.Eof(); t.Next())
        strany.emplace_back(t.FieldByName(QStringLiteral("RADEKPD")).AsInteger(), t.FieldByName(QStringLiteral("STRANKA")).AsInteger());
    EXPECT_EQ(strany[39], std::make_pair(40, 1));
    EXPECT_EQ(strany[40], std::make_pair(41, 2));
    EXPECT_EQ(s.zustB, kV("20820"));
    EXPECT_EQ(s.zustC, kV("610"));
    EXPECT_EQ(s.zustH, kV("3000"));
}

// A journal from March continues the year: January's movements join the
// opening states; the centre typed alone selects exactly that centre; a
// transit kind books the other way on the transit columns.
TEST_F(VypoctyPD, AJournalFromMarchOpensWithTheMovementsBeforeIt)
{
    banka(1, QDate(2026, 1, 15), {{'P', "13", "500"}, {'V', "63", "100"}});
    banka(2, QDate(2026, 3, 5), {{'P', "13", "70", "0", "S1"}, {'P', "13", "30", "0", "S10"}, {'V', "31", "40", "0", "S1"}});
    MemTable t(QStringLiteral("DatA31"));
    penezd::RozsahPD r = penezd::VychoziRozsah(2026, 202603);
    r.obdobi1 = 202603;
    r.datum1 = QDate(2026, 3, 1);
    penezd::StavyPD s = denik(r, t);
    EXPECT_EQ(s.pocStavB, kV("20400"));
    EXPECT_EQ(s.zustB, kV("20460"));
    ASSERT_EQ(t.RecordCount(), 4);
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("PRIJMYB")).AsCurrency(), kV("20400"));
    t.Last();
    EXPECT_EQ(t.FieldByName(QStringLiteral("PRIJMYP")).AsCurrency(), kV("40"));
    EXPECT_EQ(s.zustP, kV("40"));
    r.stred1 = QStringLiteral("S1");
    s = denik(r, t);
    EXPECT_EQ(t.RecordCount(), 3) << "S10 is not S1";
    EXPECT_EQ(s.zustB, kV("20430"));
}

TEST_F(VypoctyPD, TheStatementTakesTheTaxableKindsByTheirRowsAndAddsTheUsersRows)
{
    banka(1, QDate(2026, 3, 10), {{'P', "11", "10000"}, {'V', "51", "4000"}, {'V', "61", "900"}, {'P', "21", "5000"}});
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    penezd::VykazPV v = penezd::VypoctiVykazPV(tr, penezd::VychoziRozsah(2026, 202612));
    EXPECT_EQ(v[11], kV("10000"));
    EXPECT_EQ(v[16], kV("10000"));
    EXPECT_EQ(v[21], kV("4000"));
    EXPECT_EQ(v[31], kV("4000"));
    EXPECT_EQ(v[32], kV("6000"));
    EXPECT_EQ(v[39], kV("10000"));
    v[27] = kV("1000");
    penezd::SectiVykazPV(v);
    EXPECT_EQ(v[39], kV("11000"));
    EXPECT_EQ(v[31], kV("4000"));
    EXPECT_EQ(v[32], kV("6000"));

    // The analysis: the non-taxable kinds count in the totals only.
    MemTable druhy(QStringLiteral("DatA41")), prehled(QStringLiteral("DatA42"));
    const penezd::RozborPD a = penezd::VypoctiRozbor(tr, penezd::VychoziRozsah(2026, 202603), druhy, prehled);
    EXPECT_EQ(druhy.RecordCount(), 4);
    EXPECT_EQ(a.celkPRok, kV("15000"));
    EXPECT_EQ(a.celkVRok, kV("4900"));
    EXPECT_EQ(a.vyslPRok, kV("10000"));
    EXPECT_EQ(a.vyslVRok, kV("4000"));
    EXPECT_EQ(a.vyslRok, kV("6000"));
    EXPECT_EQ(a.vyslMes, kV("6000"));
    EXPECT_EQ(a.nezdPrijmy, kV("5000"));
    EXPECT_EQ(a.nezdVydaje, kV("900"));
    QStringList skupiny;
    for (prehled.First(); !prehled.Eof(); prehled.Next()) skupiny << pole(prehled, "TYP") + pole(prehled, "DP");
    EXPECT_EQ(skupiny, (QStringList{uV("1"), uV("111"), uV("151"), uV("2"), uV("221"), uV("261"), uV("3")}));
}

// The control against the received invoices: an invoice of 12 100 paid by
// two lines of 6 050 with their VAT agrees and is left out; one paid by
// 12 000 differs and is listed; an invoice no line pays is not there at all.
TEST_F(VypoctyPD, TheControlListsTheInvoicesTheJournalPaysOtherwise)
{
    for (int64_t f : {260001, 260002, 260003})
        testsupport::vloz(dm.pFIBDBData, "H021",
                          {{"FAKTURA", qlonglong(f)}, {"KNIHA", 1}, {"NAZEV", uV("Beta s.r.o.")}, {"VARSYM", qlonglong(f)},
                           {"KCCELC", 12100}, {"FAKTCELK", 12100}, {"KCDPH1", 2100}, {"KRCM", 0}, {"KCZAPL", 0},
                           {"MENA", uV("CZK")}, {"KURZ", 1}, {"DATVYST", QDate(2026, 3, 1)}});
    banka(1, QDate(2026, 3, 10),
          {{'V', "51", "6050", "1050", "", 260001}, {'V', "51", "6050", "1050", "", 260001}, {'V', "51", "12000", "2100", "", 260002}});
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    MemTable t(QStringLiteral("DatA91"));
    penezd::NactiKontroluFaktur(tr, true, QDate(2026, 1, 1), t);
    QStringList r;
    for (t.First(); !t.Eof(); t.Next())
        r << pole(t, "FAKTURA") + QLatin1Char('|') + t.FieldByName(QStringLiteral("CASTKA")).AsCurrency().toString(2) + QLatin1Char('|')
                 + t.FieldByName(QStringLiteral("KCCELC")).AsCurrency().toString(2) + QLatin1Char('|') + pole(t, "NAZEVDO");
    EXPECT_EQ(r, QStringList{uV("260002|12000.00|12100.00|Beta s.r.o.")});
    // The issued invoices' control sees none of the expense lines.
    penezd::NactiKontroluFaktur(tr, false, QDate(2026, 1, 1), t);
    EXPECT_TRUE(t.IsEmpty());
}

// An issued invoice in euros at 25 with 210 EUR of VAT: the journal's VAT is
// compared with 5 250 CZK.
TEST_F(VypoctyPD, TheControlTakesAForeignInvoicesVatAtItsRate)
{
    testsupport::vloz(dm.pFIBDBData, "H023",
                      {{"FAKTURA", qlonglong(270001)}, {"KNIHA", 1}, {"NAZEV", uV("Gamma GmbH")}, {"VARSYM", qlonglong(270001)},
                       {"KCCELC", 30250}, {"FAKTCELK", 1210}, {"KCDPH1", 210}, {"KCZAPL", 0}, {"MENA", uV("EUR")}, {"KURZ", 25},
                       {"DATVYST", QDate(2026, 3, 1)}});
    banka(1, QDate(2026, 3, 10), {{'P', "11", "30250", "5250", "", 270001}});
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    MemTable t(QStringLiteral("DatA91"));
    penezd::NactiKontroluFaktur(tr, false, QDate(2026, 1, 1), t);
    EXPECT_TRUE(t.IsEmpty()) << "5 250 CZK of VAT agree";
    proved("update H042 set DPH = 5000");
    penezd::NactiKontroluFaktur(tr, false, QDate(2026, 1, 1), t);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("KCDPH")).AsCurrency(), kV("5250"));
}

// The listing's ranges: a document range 120 to none is 120 alone, 0 to none
// every document, none to 120 no condition; a posting kind without its end
// is that kind; a job-order range without its end is that job order.
TEST_F(VypoctyPD, TheListingsRangesWithoutTheirEnds)
{
    banka(119, QDate(2026, 3, 10), {{'P', "13", "1", "0", "", 0, 7}});
    banka(120, QDate(2026, 3, 10), {{'P', "13", "2", "0", "", 0, 7}, {'V', "51", "3", "0", "", 0, 8}});
    banka(121, QDate(2026, 3, 10), {{'V', "51", "4"}});
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const auto vypis = [&](const std::function<void(penezd::VyberVypisu&)>& nastav) {
        penezd::VyberVypisu v;
        v.obdobi1 = 202601;
        v.obdobi2 = 202612;
        v.datum1 = QDate(2026, 1, 1);
        v.datum2 = QDate(2026, 12, 31);
        nastav(v);
        MemTable t(QStringLiteral("DatTisk"));
        penezd::NactiVypisDokladu(tr, v, t);
        QStringList r;
        for (t.First(); !t.Eof(); t.Next()) r << pole(t, "DOKLAD") + QLatin1Char('/') + pole(t, "RADEK");
        r.sort();
        return r;
    };
    EXPECT_EQ(vypis([](auto& v) { v.doklad1 = 120; }), (QStringList{uV("120/1"), uV("120/2")}));
    EXPECT_EQ(vypis([](auto& v) { v.doklad1 = 0; }).size(), 4);
    EXPECT_EQ(vypis([](auto& v) { v.doklad2 = 120; }).size(), 4);
    EXPECT_EQ(vypis([](auto& v) { v.dp1 = uV("51"); }), (QStringList{uV("120/2"), uV("121/1")}));
    EXPECT_EQ(vypis([](auto& v) { v.zakazka1 = 7; }), (QStringList{uV("119/1"), uV("120/1")}));
    EXPECT_EQ(vypis([](auto& v) { v.zakazka1 = 7; v.zakazka2 = 8; }).size(), 3);
    EXPECT_EQ(vypis([](auto& v) {
                  v.jenOznacene = true;
                  v.oznacene = {uV("B++1++121"), uV("B++1++119")};
              }),
              (QStringList{uV("119/1"), uV("121/1")}));
    // The statement takes a job order alone the same way.
    penezd::RozsahPD r = penezd::VychoziRozsah(2026, 202612);
    r.zakazka1 = 7;
    const penezd::VykazPV vy = penezd::VypoctiVykazPV(tr, r);
    EXPECT_EQ(vy[13], kV("3"));
}

} // namespace

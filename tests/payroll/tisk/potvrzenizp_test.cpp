// The certificate of taxable income from a real firm database: an employee
// taxed by advances in January to June and by withholding in July to
// December gets each half on its certificate with the year's taxes; the
// forms of the tax years; the form data with amounts as the reader takes
// them, one file per employee.
#include "payroll/mzdovelisty.h"
#include "payroll/potvrzenizp.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"

namespace {

QString Uzp(const char* t) { return QString::fromUtf8(t); }

// Gives each test employee 7 with a wage record for every month of 2024. SetUp fills the database
// and spocti turns those records into one certificate, so changing an amount in SetUp shifts the
// expected sums in the tests below.
struct PotvrzeniZdanitelnych : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }
    void SetUp() override
    {
        FirmaTest::SetUp();
        testsupport::vloz(data(), "M020", {{"CPRACOV", 7}, {"PRIJMENI", Uzp("Černá")}, {"JMENO", "Eva"}, {"TITUL", "Ing."},
                                           {"RODCIS", "8556120001"}, {"ULICE", Uzp("Dlouhá")}, {"CP", "12"}, {"MESTO", "Brno"},
                                           {"PSC", "60200"}, {"DATNAST", QDate(2020, 1, 1)}, {"DRPRACPOM", "101"}, {"STUDENTD", "A"}});
        // A period is the year times 100 plus the month, so 202400 + m runs from 202401 to 202412.
        // Months 1 to 6 carry an advance of 4500 and a credit of 2570, months 7 to 12 a
        // withholding tax of 1350; both taxes are 15 % of their base.
        for (int m = 1; m <= 12; ++m) {
            const bool zaloha = m <= 6;
            // The surname X differs from the one in M020, so a form that took the name from the
            // wage record would show it. ZIVZAM is set in December alone, which makes 500 the sum
            // for the year.
            testsupport::vloz(data(), "M030", {{"CPRACOV", 7}, {"OBDOBI", 202400 + m}, {"PRIJMENI", "X"}, {"DRPRACPOM", "101"},
                                               {"HRMZDA", zaloha ? 30000 : 9000}, {"ZAKLADDANE", zaloha ? 30000 : 9000},
                                               {"ZALOHADAN", zaloha ? 4500 : 0}, {"SLEVADAN", zaloha ? 2570 : 0},
                                               {"SRAZDAN", zaloha ? 0 : 1350}, {"ODPRACDNY", 21}, {"ZIVZAM", m == 12 ? 500 : 0}});
        }
    }
    // PostavListy has to run first: it fills prubehy, from which Spocti gets the entry of employee
    // 7. Both calls are given the same 3 and the same twelve months of 2024.
    PotvrzeniZP::Potvrzeni spocti(int varianta)
    {
        MzdoveListy::Prubehy prubehy;
        const TVysledekUkonu v = MzdoveListy::PostavListy(data(), 202401, 202412, 7, 3, {}, &prubehy);
        // The ASSERT macros need a function returning void, so a failure here is recorded with its
        // message and the calculation goes on.
        EXPECT_TRUE(v) << v.zprava.toStdString();
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        return PotvrzeniZP::Spocti(tr, 3, 7, 0, {1, 12, 2024}, varianta, prubehy[7]);
    }
};

}   // namespace

TEST_F(PotvrzeniZdanitelnych, TheAdvanceAndTheWithholdingMonthsGoToTheirOwnCertificate)
{
    const PotvrzeniZP::Potvrzeni z = spocti(PotvrzeniZP::Zalohova);
    // The base comes from the advance months alone: 6 * 30000 = 180000. The taxes below cover the
    // whole year instead, so this certificate also shows the 6 * 1350 = 8100 withheld from July
    // on.
    EXPECT_EQ(z.r1, Currency::fromInt(6 * 30000));
    EXPECT_EQ(z.r2, z.r1);
    EXPECT_EQ(z.r6, Currency());                              // no insurance in the base since 2021
    // Each advance counts after its credit: 4500 - 2570 = 1930, six times 11580. The credits
    // themselves add up to 15420 in r6a.
    EXPECT_EQ(z.r9, Currency::fromInt(6 * (4500 - 2570)));   // the year's advances
    EXPECT_EQ(z.r6a, Currency::fromInt(6 * 2570));
    EXPECT_EQ(z.r3, Currency::fromInt(6 * 1350));             // the year's withholding tax
    // The 500 was recorded in December, a withholding month, and still counts on the advance
    // certificate.
    EXPECT_EQ(z.r53, Currency::fromInt(500));
    EXPECT_EQ(z.r8, z.r2);
    EXPECT_EQ(z.r12, z.r9);
    EXPECT_TRUE(z.zalohy);
    EXPECT_TRUE(z.srazkova);
    // prubeh1 separates the months by spaces and covers all twelve; prubeh4 uses commas and holds
    // the withholding months.
    EXPECT_EQ(z.prubeh1, QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"));
    EXPECT_EQ(z.prubeh4, QStringLiteral("7,8,9,10,11,12"));

    const PotvrzeniZP::Potvrzeni s = spocti(PotvrzeniZP::Srazkova);
    // The same records give the other variant a base of 6 * 9000 = 54000, while r3 and r9 stay the
    // year's totals and equal those of the advance certificate.
    EXPECT_EQ(s.r1, Currency::fromInt(6 * 9000));
    EXPECT_EQ(s.r3, Currency::fromInt(6 * 1350));
    EXPECT_EQ(s.r9, z.r9);

    // a line 12 the clerk typed stays as typed
    PotvrzeniZP::Potvrzeni opraveny = z;
    opraveny.r12 = Currency::fromInt(1);
    // With true, Dopocti leaves r12 alone; with false, it sets it again. The second call starts
    // from the typed 1, so getting 11580 back shows that the value was replaced.
    PotvrzeniZP::Dopocti(opraveny, true);
    EXPECT_EQ(opraveny.r12, Currency::fromInt(1));
    PotvrzeniZP::Dopocti(opraveny, false);
    EXPECT_EQ(opraveny.r12, z.r9);
}

TEST_F(PotvrzeniZdanitelnych, TheFormDataOfTheYearsFormOneFileEach)
{
    PotvrzeniZP::Potvrzeni p = spocti(PotvrzeniZP::Zalohova);
    // The wage records give whole amounts, so a fraction is set by hand to show how the form
    // writes a decimal.
    p.r4 = Currency::fromDouble(1234.5);
    PotvrzeniZP::Zamestnanec z;
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        z = PotvrzeniZP::NactiZamestnance(tr, 7, 202412, 202601);
        // An unknown employee number throws instead of returning an empty employee.
        EXPECT_THROW(PotvrzeniZP::NactiZamestnance(tr, 99, 202412, 202601), std::runtime_error);
    }
    // The ampersand in the firm's name is there for the XML output, where it must come out escaped
    // or the file would not be well formed.
    PotvrzeniZP::Firma f{Uzp("Firma & syn"), Uzp("Krátká 1"), "11000", "Praha", "CZ12345678", "777", "Novák"};
    const auto pole = PotvrzeniZP::Pole(p, z, f, QDate(2025, 2, 10));
    // Pole gives pairs of field name and value. A field that is not among them yields a marker
    // text, so it can be told from a field with an empty value.
    auto hodnota = [&](const char* n) {
        for (const auto& [k, v] : pole)
            if (k == QLatin1String(n)) return v;
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(hodnota("Jmeno"), Uzp("Černá Eva, Ing."));
    EXPECT_EQ(hodnota("RC"), QStringLiteral("855612/0001"));
    EXPECT_EQ(hodnota("Adresa"), Uzp("Dlouhá 12,  Brno"));
    EXPECT_EQ(hodnota("Obdobi1"), QString(QStringLiteral("1") + QChar(0xF7) + QStringLiteral("12")));
    EXPECT_EQ(hodnota("R1"), QStringLiteral("180000"));
    EXPECT_EQ(hodnota("R4"), QStringLiteral("1234.5"));   // a point whatever the locale
    // R15 of the form is filled from r53, so the numbers of the form's fields do not follow the
    // names of the members.
    EXPECT_EQ(hodnota("R15"), QStringLiteral("500"));
    EXPECT_EQ(hodnota("R18aa"), QStringLiteral("01.01.2024-31.12.2024"));
    EXPECT_EQ(hodnota("DIC"), QStringLiteral("C  Z   1   2   3    4   5   6    7   8      "));   // the boxes of the form
    EXPECT_EQ(hodnota("Datum"), QStringLiteral("10.02.2025"));
    const QByteArray x = PotvrzeniZP::Xfdf(p, z, f, QDate(2025, 2, 10));
    EXPECT_TRUE(x.contains("href=\"M5460_32.pdf\"")) << x.constData();
    EXPECT_TRUE(x.contains("Firma &amp; syn")) << x.constData();
    EXPECT_EQ(PotvrzeniZP::JmenoSouboru(p, QStringLiteral("XFD")), QStringLiteral("M5460_2024_7.XFD"));

    struct Pripad {
        int rok, varianta;
        const char* formular;
    };
    // Each variant numbers its forms separately: the year 2023 gives 31 for variant 0 and 10 for
    // variant 1.
    for (const Pripad& c : {Pripad{2023, 0, "M5460_31.pdf"}, Pripad{2023, 1, "M5460A_10.pdf"}, Pripad{2014, 0, "M5460_22.pdf"},
                            Pripad{2022, 1, "M5460A_9.pdf"}, Pripad{2025, 0, "M5460_33.pdf"}, Pripad{2026, 1, "M5460A_13.pdf"}})
        EXPECT_EQ(PotvrzeniZP::Formular(c.rok, c.varianta), QLatin1String(c.formular)) << c.rok << " " << c.varianta;

    const PotvrzeniZP::Potvrzeni s = spocti(PotvrzeniZP::Srazkova);
    const QByteArray xs = PotvrzeniZP::Xfdf(s, z, f, QDate(2025, 2, 10));
    // On the withholding form R4 carries the tax withheld, 6 * 1350 = 8100, whereas on the advance
    // form above the same field name took r4.
    EXPECT_TRUE(xs.contains("<field name=\"R4\"><value>8100</value></field>")) << xs.constData();
    EXPECT_TRUE(xs.contains("<field name=\"Obdobi1\"><value>7,8,9,10,11,12</value></field>")) << xs.constData();
    EXPECT_EQ(PotvrzeniZP::JmenoSouboru(s, QStringLiteral("XFD")), QStringLiteral("M5460A_2024_7.XFD"));
}

TEST(PotvrzeniZdanitelnychNavrh, TheMonthsTheVariantAndTheRefusedPeriods)
{
    // In February the whole previous year is proposed; in May the proposal ends with the current
    // month.
    EXPECT_EQ(PotvrzeniZP::NavrhObdobi(2026, 2).rok, 2025);
    EXPECT_EQ(PotvrzeniZP::NavrhObdobi(2026, 2).mes2, 12);
    EXPECT_EQ(PotvrzeniZP::NavrhObdobi(2026, 5).mes2, 5);
    // 701 and 798 are withheld while their neighbours 700 and 799 are not, which pins both edges
    // of the range.
    for (int druh : {710, 701, 798}) EXPECT_EQ(PotvrzeniZP::NavrhVarianty(druh), PotvrzeniZP::Srazkova) << druh;
    for (int druh : {700, 799, 101}) EXPECT_EQ(PotvrzeniZP::NavrhVarianty(druh), PotvrzeniZP::Zalohova) << druh;
    // KontrolaObdobi returns the reason for refusing, so an empty text means the period is
    // accepted.
    EXPECT_TRUE(PotvrzeniZP::KontrolaObdobi({1, 12, 2024}).isEmpty());
    EXPECT_FALSE(PotvrzeniZP::KontrolaObdobi({1, 13, 2024}).isEmpty());
    EXPECT_FALSE(PotvrzeniZP::KontrolaObdobi({5, 4, 2024}).isEmpty());
}

// The ledger card's marital status by the code and the sex of the birth
// number: a widow and a widower are named, not taken for an unknown code.
TEST(MzdovyListStav, TheMaritalStatusOfTheCard)
{
    struct Pripad {
        const char* stav;
        const char* rodCis;
        const char* text;
    };
    // A woman's birth number has 50 added to the month: 855612 holds month 56, that is June, and
    // 800101 is a man's. Code 5 therefore gives two different words, and an empty code falls back
    // to the last text.
    for (const Pripad& p : {Pripad{"5", "8556120001", "Vdova"}, Pripad{"5", "8001010006", "Vdovec"}, Pripad{"1", "8556120001", "Svobodná"},
                            Pripad{"2", "8001010006", "Ženatý"}, Pripad{"4", "8556120001", "Rozvedená"}, Pripad{"", "8001010006", "nevím"}})
        EXPECT_EQ(MzdoveListy::TextStavu(QLatin1String(p.stav), QLatin1String(p.rodCis)), Uzp(p.text)) << p.stav << " " << p.rodCis;
}

TEST_F(PotvrzeniZdanitelnych, TheLedgerCardNamesAWidow)
{
    // SetUp leaves STAV unset, so it is written before the ledger cards are built and read; the
    // sex comes from the birth number in M020.
    testsupport::proved(data(), QStringLiteral("update M020 set STAV = '5' where CPRACOV = 7"));
    ASSERT_TRUE(MzdoveListy::PostavListy(data(), 202401, 202412, 7, 3, {}));
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    MemTable pracovnici(QStringLiteral("DatTisk")), radky(QStringLiteral("DatTisk1"));
    MzdoveListy::NactiKarty(tr, 3, TiskMezd::VyberPracovniku{}, false, pracovnici, radky);
    ASSERT_EQ(pracovnici.RecordCount(), 1);
    EXPECT_EQ(pracovnici.FieldByName(QStringLiteral("STAVTEXT")).AsString(), QStringLiteral("Vdova"));
}

// A child claimed as the second child to June and as the first from July is
// one child of the certificate with both periods.
TEST_F(PotvrzeniZdanitelnych, AChildClaimedInTwoOrdersIsOneChildWithBothPeriods)
{
    testsupport::vloz(data(), "M021", {{"CPRACOV", 7}, {"PORADI", 2}, {"JMENO", "Petr"}, {"RC", "1501010000"},
                                       {"UPLATNUJEOD", QDate(2023, 5, 1)}, {"UPLATNUJEDO", QDate(2024, 6, 30)}});
    // The same birth number ties this record to the one above. UPLATNUJEDO is left out, which
    // makes the claim open-ended.
    testsupport::vloz(data(), "M021", {{"CPRACOV", 7}, {"PORADI", 1}, {"JMENO", "Petr"}, {"RC", "1501010000"},
                                       {"UPLATNUJEOD", QDate(2024, 7, 1)}, {"ZTP", "A"}});
    const PotvrzeniZP::Potvrzeni p = spocti(PotvrzeniZP::Zalohova);
    ASSERT_EQ(p.deti.size(), 1u);
    // The index of od and doDne is the order of the claim less one: PORADI 2 is at 1 and PORADI 1
    // at 0.
    EXPECT_EQ(p.deti[0].od[1], QDate(2024, 1, 1));   // cut to the year
    EXPECT_EQ(p.deti[0].doDne[1], QDate(2024, 6, 30));
    EXPECT_EQ(p.deti[0].od[0], QDate(2024, 7, 1));
    EXPECT_EQ(p.deti[0].doDne[0], QDate(2024, 12, 31));   // an open claim to the year's end
    PotvrzeniZP::Zamestnanec z;
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        z = PotvrzeniZP::NactiZamestnance(tr, 7, 202412, 202601);
    }
    QStringList deti;
    for (const auto& [k, v] : PotvrzeniZP::Pole(p, z, {}, QDate(2025, 2, 10)))
        if (k.startsWith(QLatin1String("R16"))) deti << k + QLatin1Char('=') + v;
    // R16ac holds the period claimed as first child and R16ad the one as second. R16af repeats the
    // first, the claim recorded with ZTP.
    EXPECT_EQ(deti, (QStringList{"R16aa=Petr", "R16ab=150101/0000", "R16ac=01.07-31.12", "R16ad=01.01-30.06", "R16af=01.07-31.12"}));
    // the form of 2014: the name without the title, the child in two fields
    PotvrzeniZP::Potvrzeni p14 = p;
    // Changing rok alone switches the layout of the form; the child's dates stay in 2024, as the
    // expected text shows.
    p14.rok = 2014;
    z.titul = QStringLiteral("Ing.");
    QStringList deti14;
    QString jmeno14;
    for (const auto& [k, v] : PotvrzeniZP::Pole(p14, z, {}, QDate(2015, 2, 10))) {
        if (k.startsWith(QLatin1String("R16"))) deti14 << k + QLatin1Char('=') + v;
        if (k == QLatin1String("Jmeno")) jmeno14 = v;
    }
    EXPECT_EQ(deti14, (QStringList{"R16aa=01.07.2024-31.12.2024", "R16ab=Petr - 1501010000"}));
    EXPECT_EQ(jmeno14, Uzp("Černá Eva"));
}

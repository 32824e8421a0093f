// The payment lines one month of payroll pays out, read from a real firm
// database made from the template: wage records written as the wage
// calculation leaves them, the payroll parameters of the firm.
#include "payroll/formm01.h"
#include "payroll/prikazzmezd.h"
#include "payroll/tm001.h"
#include "shared/firmatest.h"
#include "support/castky.h"

namespace {

using prikazmezd::RadekPrikazu;
using prikazmezd::TPrikazZMezd;

Currency Kc(const char* text) { return testsupport::kc(text); }
QString T(const char* t) { return QString::fromUtf8(t); }

struct PrikazZMezd : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
        TFormM01 f;
        ASSERT_TRUE(f.NactiParametry());
        mesic(1, 2026);
        proved(QStringLiteral(
            "update M001 set SZD2 = 21.5, SZZ2 = 1.2, PrikJmeno = 0, DPTyp = '0', Promile = 4.2,"
            " CUctu1 = ' 19-2000000000 ', Smer1 = '0710', VS1 = '1234567890', KS1 = '0558',"
            " CUctu5 = '29-2000000000', Smer5 = '0710', VS5 = '55', KS5 = '0558',"
            " CUctu3 = '77-1111111', Smer3 = '0710', VS3 = '333', KS3 = '1148',"
            " CUctu4 = '77-2222222', Smer4 = '0710', VS4 = '444', KS4 = '1148',"
            " CUctu6 = '123456789', Smer6 = '0300', VS6 = '666', KS6 = '3558'"));
    }

    void mesic(int mes, int rok)
    {
        proved(QStringLiteral("update M001 set Mes = :M, Rok = :R"), [&](db::Query& q) {
            q.ParamByName(QStringLiteral("M")).setInteger(mes);
            q.ParamByName(QStringLiteral("R")).setInteger(rok);
        });
    }

    void pracovnik(int cislo, const char* prijmeni, const char* jmeno)
    {
        proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, DrPracPom, TypVypl) values (:C, :P, :J, '101', '1')"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("C")).setInteger(cislo);
                   q.ParamByName(QStringLiteral("P")).setString(T(prijmeni));
                   q.ParamByName(QStringLiteral("J")).setString(T(jmeno));
               });
    }

    // A wage record of the month with the columns named in `sloupce` ("ZPS = 30000, HZS = 'A'").
    void mzda(int cislo, int obdobi, const QString& sloupce)
    {
        proved(QStringLiteral("insert into M030 (CPracov, Obdobi, DrPracPom) values (:C, :O, 101)"), [&](db::Query& q) {
            q.ParamByName(QStringLiteral("C")).setInteger(cislo);
            q.ParamByName(QStringLiteral("O")).setInteger(obdobi);
        });
        if (sloupce.isEmpty()) return;
        proved(QStringLiteral("update M030 set ") + sloupce + QStringLiteral(" where CPracov = :C and Obdobi = :O"),
               [&](db::Query& q) {
                   q.ParamByName(QStringLiteral("C")).setInteger(cislo);
                   q.ParamByName(QStringLiteral("O")).setInteger(obdobi);
               });
    }

    TPrikazZMezd prikaz(Currency priplatekHZS = Kc("2"))
    {
        TPrikazZMezd p(dm.pFIBDBData, priplatekHZS);
        p.NactiObdobi();
        return p;
    }
};

} // namespace

// The employer's rate is the sickness rate of the law (2.1 from July 2019)
// with the pension and employment rates of the parameters: 24.8 %. The
// employee's premium is taken as recorded, the employer's part is counted
// from the bases: the discount of 5 % and the surcharge of the rescue
// services each rounded up from a hundredth, an agreement of kind 191 left out.
TEST_F(PrikazZMezd, SocialInsuranceOfTheMonthAndThePensionSavings)
{
    pracovnik(1, "Nováková", "Jana");
    pracovnik(2, "Svoboda", "Petr");
    pracovnik(3, "Dvořák", "Jan");
    mzda(1, 202601, QStringLiteral("ZPS = 30001, PojSoc = 2130, SlevaSP = 'A', HZS = 'N'"));
    mzda(2, 202601, QStringLiteral("ZPS = 20000, PojSoc = 1420, HZS = 'A', SrDuchSpor = -300"));
    mzda(3, 202601, QStringLiteral("ZPS = 10000, PojSoc = 710, DrPracPom = 191"));
    mzda(1, 202512, QStringLiteral("ZPS = 99999, PojSoc = 9999"));

    TPrikazZMezd p = prikaz();
    EXPECT_EQ(p.sazbaFirmy(), Kc("24.8"));
    p.NaplnSocialniPojisteni();
    const auto& r = p.radky();
    ASSERT_EQ(r.size(), 2u);
    // 3 550 − R(1 500.05) + R(7 440.248) + R(20 000 × 26.8 %) = 3 550 − 1 501 + 7 441 + 5 360
    EXPECT_EQ(r[0].Faktura, QStringLiteral("1010202601"));
    EXPECT_EQ(r[0].Castka, Kc("14850"));
    EXPECT_EQ(r[0].Typ, 4);
    EXPECT_EQ(r[0].Radek, 1);
    EXPECT_EQ(r[0].Kniha, QStringLiteral("M"));
    EXPECT_EQ(r[0].CisloUctu, QStringLiteral("19-2000000000"));
    EXPECT_EQ(r[0].VarSym, QStringLiteral("1234567890"));
    EXPECT_EQ(r[0].Text, T("Sociální pojištění za: 1/2026"));
    // a negative sum of the savings is a line of its own all the same
    EXPECT_EQ(r[1].Faktura, QStringLiteral("1010202601"));
    EXPECT_EQ(r[1].Castka, Kc("-300"));
    EXPECT_EQ(r[1].Radek, 2);
    EXPECT_EQ(r[1].CisloUctu, QStringLiteral("29-2000000000"));
    EXPECT_EQ(r[1].Text, T("Důchodové spoření za: 1/2026"));
}

// One line per insurer of the month's records: the employee's and the
// employer's premium together; the insurer's specific symbol only when it is
// a number a bank takes.
TEST_F(PrikazZMezd, HealthInsuranceOneLinePerInsurer)
{
    proved(QStringLiteral("update MC03 set BankSpojeni = ' 1011-7925201 ', Smer = '0710', SpecSym = '12345' where ZdravPoj = '111'"));
    proved(QStringLiteral("update MC03 set BankSpojeni = '2011-8888', Smer = '0710', SpecSym = '12a' where ZdravPoj = '205'"));
    pracovnik(1, "Nováková", "Jana");
    pracovnik(2, "Svoboda", "Petr");
    pracovnik(3, "Dvořák", "Jan");
    pracovnik(4, "Král", "Adam");
    mzda(1, 202601, QStringLiteral("ZdravPoj = '111', PojZdrPrac = 1350, PojZdrFirma = 2700"));
    mzda(2, 202601, QStringLiteral("ZdravPoj = '111', PojZdrPrac = 900, PojZdrFirma = 1800"));
    mzda(3, 202601, QStringLiteral("ZdravPoj = '205', PojZdrPrac = 450, PojZdrFirma = 900"));
    mzda(4, 202601, QStringLiteral("ZdravPoj = '205', PojZdrPrac = 450, PojZdrFirma = 900, DrPracPom = 191"));

    TPrikazZMezd p = prikaz();
    p.NaplnZdravotniPojisteni();
    const auto& r = p.radky();
    ASSERT_EQ(r.size(), 2u);
    struct Ocekavany {
        const char* faktura;
        const char* castka;
        const char* ucet;
        const char* specSym;
        const char* text;
    };
    const Ocekavany ocekavane[] = {
        {"1031112601", "6750", "1011-7925201", "12345", "Zdr.poj.(111-Všeobecná zdravo)za 1/2026"},
        {"1032052601", "1350", "2011-8888", "", "Zdr.poj.(205-Česká průmyslová)za 1/2026"},
    };
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].Typ, 6);
        EXPECT_EQ(r[i].Radek, int(i) + 1);
        EXPECT_EQ(r[i].Faktura, QLatin1String(ocekavane[i].faktura));
        EXPECT_EQ(r[i].Castka, Kc(ocekavane[i].castka));
        EXPECT_EQ(r[i].CisloUctu, QLatin1String(ocekavane[i].ucet));
        EXPECT_EQ(r[i].SpecSym, QLatin1String(ocekavane[i].specSym));
        EXPECT_EQ(r[i].Text, T(ocekavane[i].text));
    }
}

// The premium of a quarter: base × rate per mille, rounded to whole crowns
// once, halves away from zero, and never below the minimum of 100.
TEST(ZakonnePojisteni, AmountOfTheQuarter)
{
    struct Pripad {
        const char* zaklad;
        const char* promile;
        const char* castka;
    };
    const Pripad pripady[] = {
        {"10000", "4.2", "100"},      // 42 is below the minimum
        {"100000", "4.2", "420"},
        {"100100", "5", "501"},       // 500.5
        {"100099.98", "5", "500"},    // 500.4999
        {"23809.53", "4.2", "100"},   // 100.000026
        {"0", "4.2", "100"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zaklad);
        EXPECT_EQ(prikazmezd::CastkaZakonnehoPojisteni(Kc(p.zaklad), Kc(p.promile)), Kc(p.castka));
    }
}

TEST(ZakonnePojisteni, DefaultQuarterOfTheMonth)
{
    const std::pair<int, int> pripady[] = {{1, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}, {11, 3}, {12, 4}, {13, 4}};
    for (const auto& [mes, ctvrtleti] : pripady) EXPECT_EQ(prikazmezd::VychoziCtvrtleti(mes), ctvrtleti) << mes;
}

// The quarter and the year come from what the user typed: only plain whole
// numbers are taken, a number written with a group separator or decimals is
// refused rather than read as something else.
TEST(ZakonnePojisteni, TypedNumbersAreWholeNumbersOnly)
{
    const std::pair<const char*, std::optional<int>> pripady[] = {
        {"2026", 2026}, {" 1 ", 1}, {"-1", -1}, {"1 000", std::nullopt}, {"1,0", std::nullopt}, {"1.0", std::nullopt},
        {"", std::nullopt}, {"2026; delete from M030", std::nullopt}, {"9999999999", std::nullopt},
    };
    for (const auto& [text, cislo] : pripady) EXPECT_EQ(prikazmezd::CeleCislo(QLatin1String(text)), cislo) << text;
}

// The base of the quarter's records: the gross wage with the other taxable
// payments of an employment, the assessment base of other kinds, agreements
// of kind 900 and up and kinds above 599 without a base left out.
TEST_F(PrikazZMezd, StatutoryInsuranceOfAQuarter)
{
    mesic(5, 2026);
    pracovnik(1, "Nováková", "Jana");
    pracovnik(2, "Svoboda", "Petr");
    mzda(1, 202601, QStringLiteral("HrMzda = 30000"));
    mzda(1, 202602, QStringLiteral("HrMzda = 25000, OstP1 = 3000, OstP2 = 2000"));
    mzda(1, 202603, QStringLiteral("HrMzda = 30000, ZPS = 1"));
    mzda(2, 202601, QStringLiteral("DrPracPom = 700, ZPS = 10000, HrMzda = 99999"));
    mzda(2, 202602, QStringLiteral("DrPracPom = 700, ZPS = 0, HrMzda = 99999"));
    mzda(2, 202603, QStringLiteral("DrPracPom = 900, ZPS = 50000, HrMzda = 50000"));
    mzda(2, 202604, QStringLiteral("HrMzda = 10000"));

    struct Pripad {
        const char* nazev;
        const char* ctvrtleti;
        const char* rok;
        const char* zprava;
        const char* faktura;
        const char* castka;
    };
    const Pripad pripady[] = {
        {"first quarter, base 100 000", "1", "2026", "", "1050012026", "420"},
        {"second quarter, base 10 000 gives the minimum", "2", "2026", "", "1050022026", "100"},
        {"the year before has no records", "3", "2025", "V zadaném čtvrtletí nejsou podklady pro výpočet !", "", ""},
        {"no fifth quarter", "5", "2026", "Chybně zadané čtvrtletí !", "", ""},
        {"a quarter with decimals", "1,0", "2026", "Chybně zadané čtvrtletí !", "", ""},
        {"two years back", "1", "2024", "Chybně zadaný rok !", "", ""},
        {"a year in groups", "1", "2 026", "Chybně zadaný rok !", "", ""},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TPrikazZMezd p = prikaz();
        EXPECT_EQ(p.ctvrtleti(), 1);
        EXPECT_EQ(p.NaplnZakonnePojisteni(QLatin1String(c.ctvrtleti), QLatin1String(c.rok)), T(c.zprava));
        if (*c.faktura == 0) {
            EXPECT_TRUE(p.radky().empty());
            continue;
        }
        ASSERT_EQ(p.radky().size(), 1u);
        const RadekPrikazu& r = p.radky()[0];
        EXPECT_EQ(r.Typ, 9);
        EXPECT_EQ(r.Faktura, QLatin1String(c.faktura));
        EXPECT_EQ(r.Castka, Kc(c.castka));
        EXPECT_EQ(r.CisloUctu, QStringLiteral("123456789"));
        EXPECT_EQ(r.SpecSym, QStringLiteral("0"));
        EXPECT_EQ(r.Text, QStringLiteral("Zákonné poj.za %1/%2").arg(QLatin1String(c.ctvrtleti), QLatin1String(c.rok)));
    }
}

// The advance tax of the month and the withholding tax each a line of its
// own; with taxes paid by the code list nothing at all.
TEST_F(PrikazZMezd, IncomeTaxLinesOrNoneWhenPaidByTheCodeList)
{
    pracovnik(1, "Nováková", "Jana");
    pracovnik(2, "Svoboda", "Petr");
    mzda(1, 202601, QStringLiteral("ZalohaDan = 4500, KorDP = 100, VyrDan = 50, SlevaDan = 2570, SolDan = 20"));
    mzda(2, 202601, QStringLiteral("ZalohaDan = 0, SrazDan = 1500"));

    struct Pripad {
        const char* dpTyp;
        const char* zprava;
        std::vector<std::pair<const char*, const char*>> radky;   // reference, amount
    };
    const Pripad pripady[] = {
        {"0", "", {{"1020202601", "2100"}, {"1021202601", "1500"}}},
        {"1", "", {}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.dpTyp);
        proved(QStringLiteral("update M001 set DPTyp = :T"),
               [&](db::Query& q) { q.ParamByName(QStringLiteral("T")).setString(QLatin1String(c.dpTyp)); });
        TPrikazZMezd p = prikaz();
        EXPECT_EQ(p.NaplnDan(), T(c.zprava));
        ASSERT_EQ(p.radky().size(), c.radky.size());
        for (size_t i = 0; i < c.radky.size(); ++i) {
            EXPECT_EQ(p.radky()[i].Typ, 5);
            EXPECT_EQ(p.radky()[i].Faktura, QLatin1String(c.radky[i].first));
            EXPECT_EQ(p.radky()[i].Castka, Kc(c.radky[i].second));
        }
    }
    const QStringList texty = {T("Daň z příjmu za: 1/2026"), T("Daň z příjmu (srážková) za: 1/2026")};
    proved(QStringLiteral("update M001 set DPTyp = '0'"));
    TPrikazZMezd p = prikaz();
    p.NaplnDan();
    ASSERT_EQ(p.radky().size(), 2u);
    EXPECT_EQ(p.radky()[0].Text, texty[0]);
    EXPECT_EQ(p.radky()[0].CisloUctu, QStringLiteral("77-1111111"));
    EXPECT_EQ(p.radky()[1].Text, texty[1]);
    EXPECT_EQ(p.radky()[1].CisloUctu, QStringLiteral("77-2222222"));

    // no advance tax: said so, the withholding tax still paid
    proved(QStringLiteral("update M030 set ZalohaDan = 0, SolDan = 0, KorDP = 0, VyrDan = 0 where CPracov = 1"));
    TPrikazZMezd bez = prikaz();
    EXPECT_EQ(bez.NaplnDan(), T("Daň z příjmu je záporná nebo nulová !"));
    ASSERT_EQ(bez.radky().size(), 1u);
    EXPECT_EQ(bez.radky()[0].Faktura, QStringLiteral("1021202601"));
}

// The groups paid to the employees and their creditors: advances to an
// account, top-ups at home or abroad, deductions by slot with the month's
// bank data where they differ, and the employee's name when asked for.
TEST_F(PrikazZMezd, AdvancesTopUpsAndDeductionsOfTheEmployees)
{
    EXPECT_TRUE(prikazmezd::BezZamestnancu(dm.pFIBDBData));
    proved(QStringLiteral("update M001 set PrikJmeno = 1"));
    pracovnik(1, "Nováková-Procházková", "Jana");
    pracovnik(2, "Svoboda", "Petr");
    proved(QStringLiteral("update M020 set BaCislo = ' 123-456 ', BaSmer = '0100', VarSym = '11', KonSym = '0138',"
                          " SrazkaPrisp = 2 where CPracov = 1"));
    proved(QStringLiteral("update M020 set TypVypl = '2', IBAN = 'SK3112000000198742637541', BIC = 'SUBASKBX',"
                          " BanNazev = 'Banka' where CPracov = 2"));
    proved(QStringLiteral("insert into M052 (Obdobi, CPracov, StZal) values (202601, 1, 5000)"));
    proved(QStringLiteral("insert into M052 (Obdobi, CPracov, StZal) values (202601, 2, 3000)"));
    proved(QStringLiteral("update or insert into MC07 (Typ, Nazev) values ('01', 'Výživné') matching (Typ)"));
    proved(QStringLiteral("update or insert into MC07 (Typ, Nazev) values ('02', 'Penzijní') matching (Typ)"));
    proved(QStringLiteral("insert into M025 (CPracov, Por, BaCislo, BaSmer, VarSym, KS) values (1, 1, '999', '0800', '71', '0558')"));
    proved(QStringLiteral("insert into M025 (CPracov, Por, BaCislo, BaSmer, VarSym, KS) values (1, 2, '888', '0800', '72', '0558')"));
    mzda(1, 202601, QStringLiteral("DoplSpor = 'A', Doplatek = 20000, PrispZam = 500,"
                                   " Sr1 = 'A', DruhSraz1 = '01', Srazka1 = 2000, Sr1BaCislo = '999',"
                                   " Sr2 = 'A', DruhSraz2 = '02', Srazka2 = 300, Sr2BaCislo = ' 777 ', Sr2BaSmer = '0300',"
                                   " Sr2VarSym = '5', Sr2KS = '0008', Sr2SpecS = '9'"));
    mzda(2, 202601, QStringLiteral("DoplSpor = 'A', Doplatek = 15000, Sr1 = 'A', DruhSraz1 = '01', Srazka1 = 0"));

    EXPECT_FALSE(prikazmezd::BezZamestnancu(dm.pFIBDBData));
    TPrikazZMezd p = prikaz();
    const prikazmezd::Pocty n = p.NactiPocty();
    EXPECT_EQ(n.zalohy, 1);
    EXPECT_EQ(n.doplatky, 2);
    EXPECT_EQ(n.srazky, 2);
    p.NaplnZalohy();
    p.NaplnDoplatky(false);
    p.NaplnSrazky();
    const auto& r = p.radky();
    struct Ocekavany {
        int radek, typ;
        const char* castka;
        const char* ucet;
        const char* smer;
        const char* text;
    };
    const Ocekavany ocekavane[] = {
        {1, 3, "5000", "123-456", "0100", "1 Nováková-Procházková-záloha"},
        {2, 1, "20000", "123-456", "0100", "1 Nováková-Procházková-doplatek"},
        {3, 2, "2000", "999", "0800", "1 Nováková-Procházková-sr.Výživné"},
        // the slot's deduction with the pension contribution it carries, paid where the month says
        // the slot numbers on from the lines made: the gap of the empty deduction is not carried over
        {4, 2, "800", "777", "0300", "1 Nováková-Procházková-sr.Penzijní"},
    };
    ASSERT_EQ(r.size(), std::size(ocekavane));
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].Radek, ocekavane[i].radek);
        EXPECT_EQ(r[i].Typ, ocekavane[i].typ);
        EXPECT_EQ(r[i].Faktura, QStringLiteral("1"));
        EXPECT_EQ(r[i].Castka, Kc(ocekavane[i].castka));
        EXPECT_EQ(r[i].CisloUctu, QLatin1String(ocekavane[i].ucet));
        EXPECT_EQ(r[i].Smer, QLatin1String(ocekavane[i].smer));
        EXPECT_EQ(r[i].Text, T(ocekavane[i].text));
    }
    EXPECT_EQ(r[3].VarSym, QStringLiteral("5"));
    EXPECT_EQ(r[3].SpecSym, QStringLiteral("9"));

    // abroad: only the employee with an IBAN, paid to it
    p.NaplnDoplatky(true);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[4].Radek, 5);
    EXPECT_EQ(r[4].Faktura, QStringLiteral("2"));
    EXPECT_EQ(r[4].Castka, Kc("15000"));
    EXPECT_EQ(r[4].CisloUctu, QStringLiteral("SK3112000000198742637541"));
    EXPECT_EQ(r[4].Smer, QString());
    EXPECT_EQ(r[4].KodZeme, QStringLiteral("SK"));
    EXPECT_EQ(r[4].PlatTitul, QStringLiteral("410"));
    EXPECT_EQ(r[4].ZuctPopl, QStringLiteral("0"));
    EXPECT_EQ(r[4].PriNazev, QStringLiteral("Petr Svoboda"));
    EXPECT_EQ(r[4].UcelPlat1, T("2 Svoboda Petr-doplatek"));
}

// The supplementary pension and life insurance of each company: the
// employer's contribution with the deduction slot that carries the employee's part.
TEST_F(PrikazZMezd, PensionAndLifeInsurancePerCompany)
{
    proved(QStringLiteral("insert into MC03 (ZdravPoj, Nazev, BankSpojeni, Smer) values ('P1 ', 'Penzijní společnost Alfa', '500', '0100')"));
    proved(QStringLiteral("insert into MC03 (ZdravPoj, Nazev, BankSpojeni, Smer) values ('Z1', 'Životní pojišťovna Beta', '600', '0100')"));
    pracovnik(1, "Nováková", "Jana");
    pracovnik(2, "Svoboda", "Petr");
    proved(QStringLiteral("update M020 set PrispPoj = 'P1 ', SrazkaPrisp = 3, ZivPoj = 'Z1', SrazkaZiv = 4"));
    mzda(1, 202601, QStringLiteral("PrispZam = 1000, Srazka3 = 200, ZivZam = 700, Srazka4 = 100"));
    mzda(2, 202601, QStringLiteral("PrispZam = 500, ZivZam = 0"));

    TPrikazZMezd p = prikaz();
    p.NaplnPripojisteni();
    const auto& r = p.radky();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Typ, 7);
    EXPECT_EQ(r[0].Faktura, QStringLiteral("104P12601"));
    EXPECT_EQ(r[0].Castka, Kc("1700"));
    EXPECT_EQ(r[0].Text, T("Penz.poj.(P1-Penzijní společ)za 1/2026"));
    EXPECT_EQ(r[1].Typ, 8);
    EXPECT_EQ(r[1].Faktura, QStringLiteral("105Z12601"));
    EXPECT_EQ(r[1].Castka, Kc("800"));
    EXPECT_EQ(r[1].Text, T("Živ.přip.(Z1-Životní pojišťo)za 1/2026"));
}

// Before 2023 the employer's part is counted from the whole base less the
// discounted part at the full rate, the isolation allowance taken off the
// premium; the sickness rate of the employer was 2.3 % before July 2019.
TEST_F(PrikazZMezd, SocialInsuranceBefore2023)
{
    pracovnik(1, "Nováková", "Jana");
    pracovnik(2, "Svoboda", "Petr");
    struct Pripad {
        int mes, rok;
        const char* sazba;
        const char* castka;
        const char* faktura;
    };
    const Pripad pripady[] = {
        // 1 420 + 710 − 100 + R((30 000 − 5 000) × 25 / 100)
        {6, 2019, "25", "8280", "1010201906"},
        // 1 420 + 710 − 100 + R(25 000 × 24.8 / 100)
        {7, 2019, "24.8", "8230", "1010201907"},
        // 2 130 − 100 + R(25 000.05 × 24.8 / 100): 6 200.0124 is up from a hundredth, 6 201
        {12, 2022, "24.8", "8231", "1010202212"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.faktura);
        const int obdobi = c.rok * 100 + c.mes;
        const bool haler = c.rok == 2022;
        mzda(1, obdobi, haler ? QStringLiteral("ZPS = 30000.05, PojSoc = 2130, Izol = 100, SlevaSpAc = 5000")
                              : QStringLiteral("ZPS = 20000, PojSoc = 1420, Izol = 100, SlevaSpAc = 5000"));
        if (!haler) mzda(2, obdobi, QStringLiteral("ZPS = 10000, PojSoc = 710"));
        mesic(c.mes, c.rok);
        TPrikazZMezd p = prikaz();
        EXPECT_EQ(p.sazbaFirmy(), Kc(c.sazba));
        p.NaplnSocialniPojisteni();
        ASSERT_EQ(p.radky().size(), 1u);
        EXPECT_EQ(p.radky()[0].Faktura, QLatin1String(c.faktura));
        EXPECT_EQ(p.radky()[0].Castka, Kc(c.castka));
        EXPECT_EQ(p.radky()[0].Text, QStringLiteral("Sociální pojištění za: %1/%2").arg(c.mes).arg(c.rok));
    }
}

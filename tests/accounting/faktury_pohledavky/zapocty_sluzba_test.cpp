// The offsets of receivables against payables without the window: which open
// invoices of both books take part and with what amounts, the balancing of a
// partner, and the write that marks the invoices and gives them history lines.
#include <gtest/gtest.h>
#include <functional>
#include "support/fakturytest.h"
#include "accounting/faktury/zapocty.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "shared/startup/formh02.h"
#include "support/instalace.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace zapoctytest {

using namespace fakturytest;
using testsupport::radky;

struct ZapoctyTest : FakturyTest {
    db::Database& firma() { return data(); }
    const QDate dnes = programtime::today();
    // A received invoice of `kc` CZK from `nazev`, due in `dny` days.
    void prijata(qint64 cislo, const QString& nazev, const char* kc, int dny, const char* ico = "11111111",
                 const char* kcPP = "0")
    {
        testsupport::proved(data(),
                            "insert into H021 (FAKTURA, NAZEV, ICO, DATVYST, DATSPLAT, MENA, KURZ, FAKTCELK, KCCELC, KCPP) "
                            "values (:P1, :P2, :P3, :P4, :P5, 'CZK', 1, :P6, :P6, :P7)",
                            {cislo, nazev, ico, dnes.addDays(-30), dnes.addDays(dny), QString(kc), QString(kcPP)});
    }
    void vydana(qint64 cislo, const QString& nazev, const char* kc, int dny, const char* ico = "11111111")
    {
        vlozFakturu({cislo, {{"NAZEV", nazev}, {"ICO", QString(ico)}, {"DATVYST", dnes.addDays(-30)},
                             {"DATSPLAT", dnes.addDays(dny)}, {"FAKTCELK", QString(kc)}, {"KCBD2", QString(kc)},
                             {"KCDPH2", 0}, {"KCCELC", QString(kc)}}});
    }
    static QStringList castky(const std::vector<fv::RadekZapoctu>& strana)
    {
        QStringList out;
        for (const fv::RadekZapoctu& r : strana)
            out << QStringLiteral("%1 %2 %3 %4").arg(r.zdroj).arg(r.faktura).arg(r.castkaZap.toString(0)).arg(r.vyber ? "A" : "-");
        return out;
    }
};

// Payables 10 000 against receivables 25 000: the receivables are reduced,
// earliest due first, until they total 10 000; one left with 0 is taken out.
TEST_F(ZapoctyTest, TheLargerSideIsReducedEarliestDueFirstToTheSmallerOne)
{
    prijata(240001, "Beta s.r.o.", "6000", 5);
    prijata(240002, "Beta s.r.o.", "4000", 1);
    vydana(1001, "Beta s.r.o.", "12000", 4);
    vydana(1002, "Beta s.r.o.", "8000", 2);
    vydana(1003, "Beta s.r.o.", "5000", 6);
    vydana(1004, "Beta s.r.o.", "9000", 60);   // due after the date: not taken
    fv::VypocetZapoctu v = fv::SpocitejZapocet(data(), {dnes.addDays(30), "czk", false});
    EXPECT_EQ(v.menaZap, "CZK");
    ASSERT_EQ(v.firmy.size(), 1u);
    EXPECT_EQ(v.firmy[0].zav, Currency::fromInt(10000));
    EXPECT_EQ(v.firmy[0].poh, Currency::fromInt(25000));
    ASSERT_EQ(v.firmyKZapoctu(), std::vector<int>{0});
    fv::VyrovnejZapocet(v.firmy[0], v.radkyFirmy(v.zavazky, 0), v.radkyFirmy(v.pohledavky, 0), false);
    EXPECT_EQ(castky(v.zavazky), (QStringList{"FP 240002 4000 A", "FP 240001 6000 A"}));
    EXPECT_EQ(castky(v.pohledavky), (QStringList{"FV 1002 8000 A", "FV 1001 2000 A", "FV 1003 0 -"}));
    EXPECT_FALSE(v.firmy[0].vyrovnat);

    // balanced once: a second balancing without force changes nothing the user set
    fv::OznacRadekZapoctu(v.pohledavky[2], 1);
    fv::VyrovnejZapocet(v.firmy[0], v.radkyFirmy(v.zavazky, 0), v.radkyFirmy(v.pohledavky, 0), false);
    EXPECT_EQ(castky(v.pohledavky).last(), "FV 1003 5000 A");
    fv::VyrovnejZapocet(v.firmy[0], v.radkyFirmy(v.zavazky, 0), v.radkyFirmy(v.pohledavky, 0), true);
    EXPECT_EQ(castky(v.pohledavky), (QStringList{"FV 1002 8000 A", "FV 1001 2000 A", "FV 1003 0 -"}));
}

// Which rows each side gets and with what open amount.
TEST_F(ZapoctyTest, OpenAmountsOfBothBooksAndTheirSides)
{
    struct Pripad {
        const char* co;
        std::function<void(ZapoctyTest&)> vloz;
        QStringList zavazky, pohledavky;
    };
    const std::vector<Pripad> pripady = {
        {"a received invoice of 5 000 with 3 000 in a payment order offers 2 000",
         [](ZapoctyTest& t) { t.prijata(240010, "Gama", "5000", 1, "22222222", "3000"); }, {"FP 240010 2000 A"}, {}},
        {"a credit note of an issued invoice is a payable with a positive amount",
         [](ZapoctyTest& t) { t.vydana(1010, "Gama", "-1500", 1); }, {"FV 1010 1500 A"}, {}},
        {"a credit note of a received invoice is a receivable",
         [](ZapoctyTest& t) { t.prijata(240011, "Gama", "-700", 1); }, {}, {"FP 240011 700 A"}},
        {"a paid invoice is not listed",
         [](ZapoctyTest& t) {
             t.prijata(240012, "Gama", "900", 1);
             testsupport::proved(t.firma(), "insert into H071 (FAKTURA, DATUM, KC) values (240012, current_date, 900)");
         },
         {}, {}},
        {"another currency is not listed",
         [](ZapoctyTest& t) {
             t.prijata(240013, "Gama", "900", 1);
             testsupport::proved(t.firma(), "update H021 set MENA = 'EUR' where FAKTURA = 240013");
         },
         {}, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        testsupport::proved(data(), "delete from H021");
        testsupport::proved(data(), "delete from H023");
        p.vloz(*this);
        const fv::VypocetZapoctu v = fv::SpocitejZapocet(data(), {dnes.addDays(30), "CZK", false});
        EXPECT_EQ(castky(v.zavazky), p.zavazky);
        EXPECT_EQ(castky(v.pohledavky), p.pohledavky);
    }
}

// Pairing by name joins two firms of the same name with different company
// numbers; pairing by company number keeps them apart.
TEST_F(ZapoctyTest, PairingByNameOrByCompanyNumber)
{
    prijata(240020, "Delta", "1000", 1, "33333333");
    vydana(1020, "Delta", "800", 1, "44444444");
    EXPECT_EQ(fv::SpocitejZapocet(data(), {dnes.addDays(30), "CZK", false}).firmyKZapoctu().size(), 1u);
    const fv::VypocetZapoctu v = fv::SpocitejZapocet(data(), {dnes.addDays(30), "CZK", true});
    EXPECT_EQ(v.firmy.size(), 2u);
    EXPECT_TRUE(v.firmyKZapoctu().empty());
}

// "Zápis do faktur" pays every invoice with an amount (a payment row of the
// offset on its side, its paid amounts following), marks it and gives it a
// history line. Written again from the same calculation it is refused and
// pays nothing twice; a new calculation offers only what is left. Without
// the right of corrections on either book nothing is written; a "No" writes
// nothing; the question's default is Yes.
TEST_F(ZapoctyTest, TheWritePaysMarksAndWritesTheHistoryOnce)
{
    prijata(240030, "Epsilon", "10000", 1);
    vydana(1030, "Epsilon", "8000", 1);
    vydana(1031, "Epsilon", "17000", 2);
    vydana(1032, "Epsilon", "3000", 3);
    fv::VypocetZapoctu v = fv::SpocitejZapocet(data(), {dnes.addDays(30), "CZK", false});
    fv::VyrovnejZapocet(v.firmy[0], v.radkyFirmy(v.zavazky, 0), v.radkyFirmy(v.pohledavky, 0), false);
    fv::ZadaniZapisuZapoctu z;
    z.menaZap = v.menaZap;
    z.datZap = QDate(2024, 3, 15);
    z.cu = 7;
    z.radky = v.zavazky;
    z.radky.insert(z.radky.end(), v.pohledavky.begin(), v.pohledavky.end());
    const auto stav = [this] {
        return radky(data(), "select 'FP', FAKTURA, coalesce(ZNAK, '-'), cast(KCZAPL as numeric(18,2)), DATZAPL from H021 "
                             "union all select 'FV', FAKTURA, coalesce(ZNAK, '-'), cast(KCZAPL as numeric(18,2)), DATZAPL "
                             "from H023 order by 1, 2");
    };
    const auto platby = [this] {
        return radky(data(), "select 'FP', FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, cast(KC as numeric(18,2)), MENA, CU, TEXT "
                             "from H071 union all "
                             "select 'FV', FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, cast(KC as numeric(18,2)), MENA, CU, TEXT "
                             "from H073 order by 1, 2");
    };
    const QStringList nic = {"FP|240030|-|0|", "FV|1030|-|0|", "FV|1031|-|0|", "FV|1032|-|0|"};

    struct Odpovedi : TDotazyUkonu {
        bool ano = true;
        QStringList otazky;
        std::vector<bool> vychozi;
        bool Otazka(const QString& text, bool v) override
        {
            otazky << text;
            vychozi.push_back(v);
            return ano;
        }
        void Oznameni(const QString&) override {}
    } odpovedi;

    // without the right of corrections on either book
    for (const char* tab : {"H023", "H021"}) {
        SCOPED_TRACE(tab);
        testsupport::proved(program->instalace().sysDb(),
                            "update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, :P1, 'F9', 'N') "
                            "matching (CU, TABULKA, KOD)",
                            {QString(tab)});
        FormH02->pripravDotazy();
        FormH02->NactiVzorPrav();
        const TVysledekUkonu r = fv::ZapisZapocet(data(), z, odpovedi);
        EXPECT_EQ(r.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(r.zprava, "Nemáte oprávnění pro opravy !");
        EXPECT_EQ(stav(), nic);
        testsupport::proved(program->instalace().sysDb(), "update H012 set PRAVO = 'A' where KOD = 'F9' and PRAVO = 'N'");
        FormH02->pripravDotazy();
        FormH02->NactiVzorPrav();
    }
    EXPECT_TRUE(odpovedi.otazky.isEmpty());

    odpovedi.ano = false;
    EXPECT_EQ(fv::ZapisZapocet(data(), z, odpovedi).stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(odpovedi.otazky, QStringList{"Opravdu zapsat zápočet do faktur ?"});
    EXPECT_EQ(odpovedi.vychozi, std::vector<bool>{true});
    EXPECT_EQ(stav(), nic);
    EXPECT_EQ(platby(), QStringList{});

    odpovedi.ano = true;
    const TVysledekUkonu r = fv::ZapisZapocet(data(), z, odpovedi);
    ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString() << r.zprava.toStdString();
    EXPECT_EQ(stav(), (QStringList{"FP|240030|ZAP|10000|15.03.2024", "FV|1030|ZAP|8000|15.03.2024",
                                   "FV|1031|ZAP|2000|15.03.2024", "FV|1032|-|0|"}));
    const QString t = "|Zápočet č. 1 ke dni 15.03.2024 - Epsilon";
    EXPECT_EQ(platby(), (QStringList{"FP|240030|ZA|1|1|15.03.2024|10000|CZK|7" + t, "FV|1030|ZA|1|2|15.03.2024|8000|CZK|7" + t,
                                     "FV|1031|ZA|1|3|15.03.2024|2000|CZK|7" + t}));
    const QString radek = "Proveden zápočet na částku " + format::formatN(Currency::fromInt(10000), 12) + "CZK ke dni 15.03.2024";
    EXPECT_EQ(radky(data(), "select FAKTURA, TEXT, CU from H072"), QStringList{"240030|" + radek + "|7"});
    EXPECT_EQ(radky(data(), "select FAKTURA, TEXT from H074 where FAKTURA = 1031"),
              QStringList{"1031|Proveden zápočet na částku " + format::formatN(Currency::fromInt(2000), 12)
                          + "CZK ke dni 15.03.2024"});
    EXPECT_EQ(radky(data(), "select count(*) from H074 where FAKTURA = 1032"), QStringList{"0"});

    // The same rows again: the invoices are paid now, nothing is paid twice.
    const QStringList poZapisu = stav(), platbyPoZapisu = platby();
    const TVysledekUkonu znovu = fv::ZapisZapocet(data(), z, odpovedi);
    EXPECT_EQ(znovu.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(znovu.zprava.startsWith("Faktura přijatá 240030 byla mezitím změněna")) << znovu.zprava.toStdString();
    EXPECT_EQ(stav(), poZapisu);
    EXPECT_EQ(platby(), platbyPoZapisu);

    // A new calculation: the payable is settled, the receivables offer what is open.
    const fv::VypocetZapoctu dalsi = fv::SpocitejZapocet(data(), {dnes.addDays(30), "CZK", false});
    EXPECT_EQ(castky(dalsi.zavazky), QStringList{});
    EXPECT_EQ(castky(dalsi.pohledavky), (QStringList{"FV 1031 15000 A", "FV 1032 3000 A"}));
    EXPECT_TRUE(dalsi.firmyKZapoctu().empty());

    z.druh = 2;
    odpovedi.otazky.clear();
    odpovedi.ano = false;
    const fv::VypocetZapoctu treti = [&] {
        prijata(240031, "Epsilon", "1000", 1);
        fv::VypocetZapoctu w = fv::SpocitejZapocet(data(), {dnes.addDays(30), "CZK", false});
        fv::VyrovnejZapocet(w.firmy[0], w.radkyFirmy(w.zavazky, 0), w.radkyFirmy(w.pohledavky, 0), false);
        return w;
    }();
    z.radky = treti.zavazky;
    z.radky.insert(z.radky.end(), treti.pohledavky.begin(), treti.pohledavky.end());
    fv::ZapisZapocet(data(), z, odpovedi);
    EXPECT_EQ(odpovedi.otazky, QStringList{"Zapsat zápočet do faktur ?"});
}

// What cannot be one offset is refused with a message before the question,
// and nothing is written: no amount, invoices of two partners (by the pairing
// column), an amount below zero or above the open amount, sides that do not
// offset the same total.
TEST_F(ZapoctyTest, WhatIsNoOffsetIsRefusedBeforeTheQuestion)
{
    prijata(240040, "Zeta", "1000", 1, "55555555");
    vydana(1040, "Zeta", "1000", 1, "55555555");
    prijata(240041, "Eta", "500", 1, "66666666");
    vydana(1041, "Eta", "500", 1, "66666666");
    const fv::VypocetZapoctu v = fv::SpocitejZapocet(data(), {dnes.addDays(30), "CZK", false});
    const auto radek = [&v](qint64 faktura) {
        for (const auto* strana : {&v.zavazky, &v.pohledavky})
            for (const fv::RadekZapoctu& r : *strana)
                if (r.faktura == faktura) return r;
        ADD_FAILURE() << faktura;
        return fv::RadekZapoctu{};
    };
    const auto s = [&radek](qint64 faktura, const char* castka) {
        fv::RadekZapoctu r = radek(faktura);
        r.castkaZap = *Currency::parse(QLatin1String(castka));
        return r;
    };
    const struct {
        const char* co;
        std::vector<fv::RadekZapoctu> radky;
        const char* klic;
        const char* zprava;
    } pripady[] = {
        {"an offset of 0,00", {s(240040, "0"), s(1040, "0")}, "NAZEV", "Částka zápočtu je 0,00, není co zapsat !"},
        {"no rows", {}, "NAZEV", "Částka zápočtu je 0,00, není co zapsat !"},
        {"two partners", {s(240040, "500"), s(1041, "500")}, "NAZEV",
         "Zápočet lze zapsat jen mezi fakturami jedné firmy !\rFaktura přijatá 240040: Zeta, faktura vydaná 1041: Eta"},
        {"two partners by company number", {s(240040, "500"), s(1041, "500")}, "ICO",
         "Zápočet lze zapsat jen mezi fakturami jedné firmy !\rFaktura přijatá 240040: Zeta, faktura vydaná 1041: Eta"},
        {"an amount below zero", {s(240040, "-100"), s(1040, "-100")}, "NAZEV",
         "Částka zápočtu faktury přijaté 240040 nesmí být záporná !"},
        {"an amount above the open one", {s(240040, "1000"), s(1040, "1000,01")}, "NAZEV",
         "Částka zápočtu faktury vydané 1040 (1\u00a0000,01) je vyšší než její nezaplacená částka (1\u00a0000,00) !"},
        {"one side only", {s(1040, "1000")}, "NAZEV",
         "Závazky a pohledávky zápočtu se neshodují (závazky 0,00, pohledávky 1\u00a0000,00) !"},
        {"sides of different totals", {s(240040, "1000"), s(1040, "900")}, "NAZEV",
         "Závazky a pohledávky zápočtu se neshodují (závazky 1\u00a0000,00, pohledávky 900,00) !"},
    };
    struct : TDotazyUkonu {
        QStringList otazky;
        bool Otazka(const QString& t, bool) override { otazky << t; return true; }
        void Oznameni(const QString&) override {}
    } ano;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        fv::ZadaniZapisuZapoctu z;
        z.menaZap = "CZK";
        z.klicZap = QLatin1String(p.klic);
        z.datZap = dnes;
        z.radky = p.radky;
        const TVysledekUkonu r = fv::ZapisZapocet(data(), z, ano);
        EXPECT_EQ(r.stav, TVysledekUkonu::Stav::Odmitnuto);
        EXPECT_EQ(r.zprava, QString::fromUtf8(p.zprava));
        EXPECT_TRUE(ano.otazky.isEmpty());
        EXPECT_EQ(radky(data(), "select (select count(*) from H071) + (select count(*) from H073) + "
                                "(select count(*) from H072) + (select count(*) from H074) from RDB$DATABASE"),
                  QStringList{"0"});
        EXPECT_EQ(radky(data(), "select count(*) from H023 where ZNAK = 'ZAP'"), QStringList{"0"});
        EXPECT_EQ(radky(data(), "select count(*) from H052"), QStringList{"0"});
    }
}

// A partial offset and a credit note: an issued invoice of 86,00 against a
// received one of 1 210,00 pays the first fully and 86,00 of the second,
// 1 124,00 left open; a credit note of an issued invoice offset against an
// invoice pays it with a negative amount, towards its own total.
TEST_F(ZapoctyTest, APartialOffsetAndACreditNote)
{
    prijata(240050, "Théta", "1210", 1);
    vydana(1050, "Théta", "86", 1);
    vydana(1051, "Iota", "-300", 1);
    vydana(1052, "Iota", "500", 1);
    fv::VypocetZapoctu v = fv::SpocitejZapocet(data(), {dnes.addDays(30), "CZK", false});
    struct : TDotazyUkonu {
        bool Otazka(const QString&, bool) override { return true; }
        void Oznameni(const QString&) override {}
    } ano;
    for (int f : v.firmyKZapoctu()) {
        const std::vector<fv::RadekZapoctu*> zav = v.radkyFirmy(v.zavazky, f), poh = v.radkyFirmy(v.pohledavky, f);
        fv::VyrovnejZapocet(v.firmy[size_t(f)], zav, poh, false);
        fv::ZadaniZapisuZapoctu z;
        z.menaZap = v.menaZap;
        z.datZap = dnes;
        for (const auto* strana : {&zav, &poh})
            for (const fv::RadekZapoctu* r : *strana) z.radky.push_back(*r);
        const TVysledekUkonu r = fv::ZapisZapocet(data(), z, ano);
        ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << r.chyba.toStdString();
    }
    EXPECT_EQ(radky(data(), "select 'FP', FAKTURA, cast(KCCELC as numeric(18,2)), cast(KCZAPL as numeric(18,2)) from H021 "
                            "union all select 'FV', FAKTURA, cast(KCCELC as numeric(18,2)), cast(KCZAPL as numeric(18,2)) "
                            "from H023 order by 1, 2"),
              (QStringList{"FP|240050|1210|86", "FV|1050|86|86", "FV|1051|-300|-300", "FV|1052|500|300"}));
    // Two offsets, two numbers.
    EXPECT_EQ(radky(data(), "select distinct DOKLAD from H073 order by 1"), (QStringList{"1", "2"}));
    // Each in the journal under its number: the credit note debited against
    // the invoice it offsets, the payable against the receivable.
    EXPECT_EQ(radky(data(), "select DOKLAD, RADEK, UCETM, FAKTURAM, UCETD, FAKTURAD, cast(KC as numeric(18,2)) "
                            "from H052 where ZDROJ = 'ZA' order by DOKLAD, RADEK"),
              (QStringList{"1|1|311000|1051|311000|1052|300", "2|1|321000|240050|311000|1050|86"}));
    const fv::VypocetZapoctu zbytek = fv::SpocitejZapocet(data(), {dnes.addDays(30), "CZK", false});
    EXPECT_EQ(castky(zbytek.zavazky), QStringList{"FP 240050 1124 A"});
    EXPECT_EQ(castky(zbytek.pohledavky), QStringList{"FV 1052 200 A"});
}

// An offset in a foreign currency pays each invoice the currency amount and
// its crowns at the invoice's own rate.
TEST_F(ZapoctyTest, AForeignCurrencyOffsetPaysAtEachInvoicesRate)
{
    testsupport::proved(data(),
                        "insert into H021 (FAKTURA, NAZEV, ICO, DATVYST, DATSPLAT, MENA, KURZ, KOEFKURZU, FAKTCELK, KCCELC, KCPP) "
                        "values (240060, 'Kappa', '77777777', :P1, :P2, 'EUR', 25, 1, 100, 2500, 0)",
                        {dnes.addDays(-30), dnes.addDays(1)});
    vlozFakturu({1060, {{"NAZEV", "Kappa"}, {"ICO", "77777777"}, {"DATVYST", dnes.addDays(-30)}, {"DATSPLAT", dnes.addDays(1)},
                        {"MENA", "EUR"}, {"KURZ", "24.5"}, {"KOEFKURZU", 1}, {"FAKTCELK", 40}, {"KCBD2", 980},
                        {"KCDPH2", 0}, {"KCCELC", 980}}});
    fv::VypocetZapoctu v = fv::SpocitejZapocet(data(), {dnes.addDays(30), "EUR", false});
    ASSERT_EQ(v.firmyKZapoctu(), std::vector<int>{0});
    const std::vector<fv::RadekZapoctu*> zav = v.radkyFirmy(v.zavazky, 0), poh = v.radkyFirmy(v.pohledavky, 0);
    fv::VyrovnejZapocet(v.firmy[0], zav, poh, false);
    fv::ZadaniZapisuZapoctu z;
    z.menaZap = v.menaZap;
    z.datZap = dnes;
    for (const auto* strana : {&zav, &poh})
        for (const fv::RadekZapoctu* r : *strana) z.radky.push_back(*r);
    struct : TDotazyUkonu {
        bool Otazka(const QString&, bool) override { return true; }
        void Oznameni(const QString&) override {}
    } ano;
    const TVysledekUkonu r = fv::ZapisZapocet(data(), z, ano);
    ASSERT_TRUE(r.hotovo()) << r.zprava.toStdString() << r.chyba.toStdString();
    EXPECT_EQ(radky(data(), "select 'FP', cast(KC as numeric(18,2)), cast(CM as numeric(18,2)), MENA, cast(KURZ as numeric(18,2)) "
                            "from H071 union all "
                            "select 'FV', cast(KC as numeric(18,2)), cast(CM as numeric(18,2)), MENA, cast(KURZ as numeric(18,2)) "
                            "from H073 order by 1"),
              (QStringList{"FP|1000|40|EUR|25", "FV|980|40|EUR|24.5"}));
    EXPECT_EQ(radky(data(), "select cast(KCZAPL as numeric(18,2)), cast(CMZAPL as numeric(18,2)) from H021"),
              QStringList{"1000|40"});
    // In the journal each side at its own rate: the payable's 1 000,00 settles
    // the receivable's 980,00, the 20,00 between them an exchange gain.
    EXPECT_EQ(radky(data(), "select RADEK, UCETM, FAKTURAM, UCETD, FAKTURAD, cast(KC as numeric(18,2)), "
                            "cast(CM as numeric(18,2)), coalesce(nullif(MENA, ''), '-') from H052 where ZDROJ = 'ZA' order by RADEK"),
              (QStringList{"1|321000|240060|311000|1060|980|40|EUR", "2|321000|240060|663000|0|20|0|-"}));
    const fv::VypocetZapoctu zbytek = fv::SpocitejZapocet(data(), {dnes.addDays(30), "EUR", false});
    EXPECT_EQ(castky(zbytek.zavazky), QStringList{"FP 240060 60 A"});
    EXPECT_EQ(castky(zbytek.pohledavky), QStringList{});
}

} // namespace zapoctytest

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

namespace zapoctytest {

using namespace fakturytest;
using testsupport::radky;

struct ZapoctyTest : FakturyTest {
    db::Database& firma() { return data(); }
    const QDate dnes = QDate::currentDate();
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

// "Zápis do faktur" marks every invoice with an amount and gives it a history
// line; twice, twice the lines. Without the right of corrections on either
// book nothing is written; a "No" writes nothing.
TEST_F(ZapoctyTest, TheWriteMarksTheInvoicesAndWritesTheirHistory)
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
    const auto znaky = [this] {
        return radky(data(), "select 'FP', FAKTURA, coalesce(ZNAK, '-') from H021 union all "
                             "select 'FV', FAKTURA, coalesce(ZNAK, '-') from H023 order by 1, 2");
    };
    const QStringList nic = {"FP|240030|-", "FV|1030|-", "FV|1031|-", "FV|1032|-"};

    struct Odpovedi : TDotazyUkonu {
        bool ano = true;
        QStringList otazky;
        bool Otazka(const QString& text, bool) override { otazky << text; return ano; }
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
        EXPECT_EQ(znaky(), nic);
        testsupport::proved(program->instalace().sysDb(), "update H012 set PRAVO = 'A' where KOD = 'F9' and PRAVO = 'N'");
        FormH02->pripravDotazy();
        FormH02->NactiVzorPrav();
    }
    EXPECT_TRUE(odpovedi.otazky.isEmpty());

    odpovedi.ano = false;
    EXPECT_EQ(fv::ZapisZapocet(data(), z, odpovedi).stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(odpovedi.otazky, QStringList{"Opravdu zapsat zápočet do faktur ?"});
    EXPECT_EQ(znaky(), nic);

    odpovedi.ano = true;
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        const TVysledekUkonu r = fv::ZapisZapocet(data(), z, odpovedi);
        ASSERT_TRUE(r.hotovo()) << r.chyba.toStdString();
        EXPECT_EQ(znaky(), (QStringList{"FP|240030|ZAP", "FV|1030|ZAP", "FV|1031|ZAP", "FV|1032|-"}));
        const QString radek = "Proveden zápočet na částku " + format::formatN(Currency::fromInt(10000), 12) + "CZK ke dni 15.3.2024";
        EXPECT_EQ(radky(data(), "select FAKTURA, TEXT, CU from H072"), QStringList(beh, "240030|" + radek + "|7"));
        EXPECT_EQ(radky(data(), "select FAKTURA, TEXT from H074 where FAKTURA = 1031"),
                  QStringList(beh, "1031|Proveden zápočet na částku " + format::formatN(Currency::fromInt(2000), 12)
                                       + "CZK ke dni 15.3.2024"));
        EXPECT_EQ(radky(data(), "select count(*) from H074 where FAKTURA = 1032"), QStringList{"0"});
    }
    z.druh = 2;
    odpovedi.otazky.clear();
    odpovedi.ano = false;
    fv::ZapisZapocet(data(), z, odpovedi);
    EXPECT_EQ(odpovedi.otazky, QStringList{"Zapsat zápočet do faktur ?"});
}

} // namespace zapoctytest

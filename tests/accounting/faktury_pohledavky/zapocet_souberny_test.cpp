// The offset write against another workstation that changes an invoice of
// the offset between the calculation and the write, on its own connection:
// paid, its payment order changed, its amount corrected, deleted. The whole
// offset is refused with a message naming the invoice, and neither side is
// marked or given a history line.
#include <gtest/gtest.h>
#include "support/fakturytest.h"
#include "accounting/faktury/zapocty.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace zapocetsouberny {

using testsupport::radky;

// All four firms share one ICO, so the test tells them apart by name and expects exactly two rows
// for each.
struct ZapocetSoubeznyTest : fakturytest::FakturyTest {
    const QDate dnes = programtime::today();
    void prijata(qint64 cislo, const QString& nazev, const char* kc)
    {
        // :P5 fills both the invoice total and the crown total, which agree because the rate is 1.
        // KCPP starts at 0, so the payment order case really changes it.
        testsupport::proved(data(),
                            "insert into H021 (FAKTURA, NAZEV, ICO, DATVYST, DATSPLAT, MENA, KURZ, FAKTCELK, KCCELC, KCPP) "
                            "values (:P1, :P2, '11111111', :P3, :P4, 'CZK', 1, :P5, :P5, 0)",
                            {cislo, nazev, dnes.addDays(-10), dnes.addDays(5), QString(kc)});
    }
    void vydana(qint64 cislo, const QString& nazev, const char* kc)
    {
        vlozFakturu({cislo, {{"NAZEV", nazev}, {"ICO", "11111111"}, {"DATVYST", dnes.addDays(-10)},
                             {"DATSPLAT", dnes.addDays(5)}, {"FAKTCELK", QString(kc)}, {"KCBD2", QString(kc)},
                             {"KCDPH2", 0}, {"KCCELC", QString(kc)}}});
    }
};

TEST_F(ZapocetSoubeznyTest, AnInvoiceChangedOnAnotherWorkstationRefusesTheWholeOffset)
{
    const struct {
        const char* co;
        const char* firma;
        qint64 faktura;     // the invoice the other workstation changes
        const char* zmena;  // its statement, :P1 the invoice
        const char* zprava; // how the message begins
    } pripady[] = {
        {"a received invoice paid", "Alfa", 240001,
         "insert into H071 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA, KURZ, KOEFKURZU, CU) "
         "values (:P1, 'BV', 1, 1, current_date, 400, 0, 'CZK', 1, 1, 0)",
         "Faktura přijatá 240001 byla mezitím změněna na jiné stanici (uživatel správce) !\rUhrazeno nyní 400,00 Kč"},
        {"a received invoice put into a payment order", "Beta", 240002, "update H021 set KCPP = 1000 where FAKTURA = :P1",
         "Faktura přijatá 240002 byla mezitím změněna na jiné stanici !\rUhrazeno nyní 0,00 Kč"},
        {"an issued invoice corrected", "Gama", 1003, "update H023 set KCCELC = 1400, FAKTCELK = 1400 where FAKTURA = :P1",
         "Faktura vydaná 1003 byla mezitím změněna na jiné stanici !"},
        {"an issued invoice deleted", "Delta", 1004, "delete from H023 where FAKTURA = :P1",
         "Faktura vydaná 1004 mezitím zmizela z knihy faktur !"},
    };
    // The index ties each case to its pair of invoices: i = 2 gives Gama 240003 and 1003, the
    // number its case changes. A new case needs the next numbers in sequence and a higher loop
    // limit.
    for (int i = 0; i < 4; ++i) {
        prijata(240001 + i, QString::fromUtf8(pripady[i].firma), "1000");
        vydana(1001 + i, QString::fromUtf8(pripady[i].firma), "1500");
    }
    // Every question is answered Yes, so a refusal cannot come from the user declining.
    struct : TDotazyUkonu {
        bool Otazka(const QString&, bool) override { return true; }
        void Oznameni(const QString&) override {}
    } ano;
    db::Database jina;
    jina.connect({}, data().path(), testsupport::dbUser(), testsupport::dbPassword());
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        // Computed anew for each case, before its change, so the rows hold the old state. Invoices
        // due in 5 days fall within the 30-day limit.
        fv::VypocetZapoctu v = fv::SpocitejZapocet(data(), {dnes.addDays(30), QStringLiteral("CZK"), false});
        int f = -1;
        for (size_t i = 0; i < v.firmy.size(); ++i)
            if (v.firmy[i].nazev == QString::fromUtf8(p.firma)) f = int(i);
        ASSERT_GE(f, 0);
        // These are pointers to rows, so v must outlive them, and the rows are copied into z only
        // after balancing.
        const std::vector<fv::RadekZapoctu*> zav = v.radkyFirmy(v.zavazky, f), poh = v.radkyFirmy(v.pohledavky, f);
        fv::VyrovnejZapocet(v.firmy[size_t(f)], zav, poh, true);
        fv::ZadaniZapisuZapoctu z;
        z.menaZap = v.menaZap;
        z.datZap = dnes;
        for (const auto* strana : {&zav, &poh})
            for (const fv::RadekZapoctu* r : *strana) z.radky.push_back(*r);
        ASSERT_EQ(z.radky.size(), 2u);

        // The change has to fall between calculation and write; made earlier, the calculation
        // would already read the new values and there would be no conflict.
        testsupport::proved(jina, p.zmena, {p.faktura});
        const TVysledekUkonu r = fv::ZapisZapocet(data(), z, ano);
        EXPECT_EQ(r.stav, TVysledekUkonu::Stav::Odmitnuto) << r.chyba.toStdString();
        // Only the start and the end of the message are compared. In the first case the 400,00 Kč
        // comes from the payment of 400 just inserted into H071; the payment order leaves the paid
        // amount at 0,00.
        EXPECT_TRUE(r.zprava.startsWith(QString::fromUtf8(p.zprava))) << r.zprava.toStdString();
        EXPECT_TRUE(r.zprava.endsWith(QStringLiteral("\rZápočet nebyl zapsán, proveďte nový výpočet."))) << r.zprava.toStdString();
        // The counts cover whole tables, so they also catch a mark on the unchanged invoice of the
        // pair or one left by an earlier case. For Delta, whose issued invoice is gone, this line
        // checks the received one.
        EXPECT_EQ(radky(data(), "select count(*) from H021 where ZNAK = 'ZAP'"), QStringList{"0"});
        EXPECT_EQ(radky(data(), "select count(*) from H023 where ZNAK = 'ZAP'"), QStringList{"0"});
        // RDB$DATABASE has a single row, so both history counts come back as one sum.
        EXPECT_EQ(radky(data(), "select (select count(*) from H072) + (select count(*) from H074) from RDB$DATABASE"),
                  QStringList{"0"});
    }
    jina.disconnect();
}

} // namespace zapocetsouberny

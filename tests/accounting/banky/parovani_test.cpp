// Pairing a statement line with the invoice its variable symbol names, on a
// firm database from the templates holding a few received and issued
// invoices: the code, the invoice number and the name the line gets.
#include <gtest/gtest.h>
#include "accounting/banky/parovani.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/castky.h"
#include "support/instalace.h"
#include "support/prostredi.h"

namespace parovani_test {

using testsupport::kc;
using testsupport::proved;

class Parovani : public testsupport::ZkusebniInstalaceTest {
protected:
    void SetUp() override
    {
        ZkusebniInstalaceTest::SetUp();
        const char* prijate[] = {
            // two open invoices of one symbol, only the second of 1 210.00
            "insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (1001, 'První', 555, 900, 0, 0, 0, 0)",
            "insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (1002, 'Druhý', 555, 1210, 0, 0, 0, 0)",
            // a credit note of a supplier: open −300.00
            "insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (1003, 'Dobropis', 556, -300, 0, 0, 0, 0)",
            // paid in full: not found
            "insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (1004, 'Zaplacená', 557, 100, 100, 0, 0, 0)",
            // the rounding counts as the payment step counts it: 999.60 + 0.40 paid 999.60 is open 0.40,
            // 1000.40 − 0.40 paid 1000.00 is paid
            "insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (1005, 'Haléře', 558, 999.6, 999.6, 0.4, 0, 0)",
            "insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (1006, 'Zaokrouhlená', 559, 1000.4, 1000, -0.4, 0, 0)",
        };
        const char* vydane[] = {
            // found by its number only
            "insert into H023 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (2001, 'Odběratel A', 0, 500, 0, 0, 0, 0)",
            // by the variable symbol, another number
            "insert into H023 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (2002, 'Odběratel B', 2001, 700, 0, 0, 0, 0)",
            // a EUR invoice of 200.00
            "insert into H023 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (2003, 'Zahraniční', 2003, 5000, 0, 0, 200, 0)",
            // paid
            "insert into H023 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (2004, 'Zaplatil', 2004, 400, 400, 0, 0, 0)",
            // an issued credit note: open −150.00
            "insert into H023 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (2005, 'Vratka', 2005, -150, 0, 0, 0, 0)",
            // rounding counts into the open amount: 99.60 + 0.40
            "insert into H023 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, KRCM, FAKTCELK, CMZAPL) values (2006, 'Zaokrouhlení', 2006, 99.6, 0, 0.4, 0, 0)",
        };
        for (const char* s : prijate) proved(datDb(), QString::fromUtf8(s));
        for (const char* s : vydane) proved(datDb(), QString::fromUtf8(s));
    }
};

TEST_F(Parovani, TheLineGetsTheCodeAndTheInvoiceOfItsSymbol)
{
    struct Pripad {
        const char* popis;
        const char* obrat;
        const char* obratCM;
        qint64 vs;
        int baFVParUhr;
        const char* typ;
        qint64 faktura;   // 0: none
        const char* nazev;
    } pripady[] = {
        {"platba přijaté faktury, druhá téhož symbolu shodná", "-1210", "0", 555, 0, "1", 1002, "Druhý"},
        {"platba přijaté faktury jiné částky: první nalezená", "-1000", "0", 555, 0, "3", 1001, "První"},
        {"příjem vratky dodavatele", "300", "0", 556, 0, "1", 1003, "Dobropis"},
        {"zaplacená přijatá faktura se nehledá", "-100", "0", 557, 0, "0", 0, "Banka"},
        {"příjem vydané faktury podle čísla", "500", "0", 2001, 9, "2", 2001, "Banka"},
        {"příjem podle symbolu má přednost před číslem", "700", "0", 2001, 0, "2", 2002, "Banka"},
        {"parametr 9: číslo má přednost před symbolem", "700", "0", 2001, 9, "4", 2001, "Banka"},
        {"cizoměnový řádek se srovnává v měně", "5025", "200", 2003, 0, "2", 2003, "Banka"},
        {"řádek se stejnou částkou v obou polích se srovnává v Kč", "5000", "5000", 2003, 0, "2", 2003, "Banka"},
        {"zaplacená vydaná faktura", "400", "0", 2004, 0, "4", 2004, "Banka"},
        {"vrácení vydaného dobropisu", "-150", "0", 2005, 0, "2", 2005, "Banka"},
        {"zaokrouhlení se počítá do zbytku", "100", "0", 2006, 0, "2", 2006, "Banka"},
        {"přijatá faktura otevřená jen zaokrouhlením", "-0.4", "0", 558, 0, "1", 1005, "Haléře"},
        {"přijatá faktura zaplacená se zaokrouhlením se nehledá", "-1000", "0", 559, 0, "0", 0, "Banka"},
        {"nulová částka se nepáruje", "0", "0", 2001, 0, "0", 0, "Banka"},
        {"bez symbolu", "-10", "0", 0, 0, "0", 0, "Banka"},
    };
    db::Transaction tr(datDb());
    db::TransactionGuard g(tr);
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        bv::TParovani par(tr, c.baFVParUhr);
        bv::ParovanyRadek r;
        r.obrat = kc(c.obrat);
        r.obratCM = kc(c.obratCM);
        r.varsym = c.vs;
        r.nazevPuctu = QStringLiteral("Banka");
        // What an earlier line found must not survive into this one.
        r.typ = QStringLiteral("1");
        r.faktura = 4242;
        par.ParujRadekVypisu(r);
        EXPECT_EQ(r.typ, QString::fromLatin1(c.typ));
        if (c.faktura) EXPECT_EQ(r.faktura.value_or(-1), c.faktura);
        else EXPECT_FALSE(r.faktura.has_value());
        EXPECT_EQ(r.nazevPuctu, QString::fromUtf8(c.nazev));
    }
}

} // namespace parovani_test

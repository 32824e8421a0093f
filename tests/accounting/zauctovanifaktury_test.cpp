// The counter-lines of an invoice posted into the journal, over invoices
// written into a firm database from the template: each posting mode of the
// issued-invoice book, the export VAT types, reverse charge, the rounding
// line and its dropped account, a foreign-currency invoice and a received one.
#include <gtest/gtest.h>
#include <QStringList>
#include <functional>
#include "accounting/zauctovanifaktury.h"
#include "shared/records/tu001.h"
#include "support/castky.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

namespace {

using testsupport::kc;
using testsupport::proved;

// SetUp writes the VAT types, a chart of accounts, three items and seven invoices that both tests
// work from, so changing an amount here moves the expected lines of several cases. Invoices 1 to 5
// and 7 are issued ones, 6 is received.
struct ZauctovaniFakturTest : testsupport::PripojenaInstalace {
    void SetUp() override
    {
        // The base fixture goes first, because datDb() is called right after it and everything
        // below is written through that connection.
        PripojenaInstalace::SetUp();
        db::Database& d = datDb();
        // The firm's VAT types: the basic and reduced output types, an export
        // type, two reverse-charge types with their counter suffix, a received type.
        proved(d, "delete from HC06");
        // Each string is a finished SQL value list with its own quotes, which lets NULL stand
        // unquoted. The third value is the suffix of the reverse-charge counter account: '921' on
        // type 320 leads to 343921. Types 915 and 218 are absent, so the export case has to fall
        // back to 343015 and 343010.
        for (const char* r : {"'210', '343021', NULL", "'215', '343015', NULL", "'910', '343091', NULL",
                              "'362', '343021', '999'", "'320', '343021', '921'", "'367', '343015', '915'",
                              "'310', '343021', NULL"})
            proved(d, QStringLiteral("insert into HC06 (TYPDPH, UCETDPH, R2) values (%1)").arg(QLatin1String(r)));
        proved(d, "delete from HC01");
        // 000000 must stay out of this chart, since item C1 and the second line of invoice 2 use
        // it to mean that there is no account.
        for (const char* u : {"602000", "604000", "648000", "343021", "343015", "311000", "501000", "324000"})
            proved(d, QStringLiteral("insert into HC01 (UCET, NAZEVUCTU) values ('%1', 'účet')").arg(QLatin1String(u)));
        proved(d, "insert into S010 (CISLO, NAZEV, POPIS, UCETPOL) values ('A1', 'Služba', 'Služba A', '602000')");
        proved(d, "insert into S010 (CISLO, NAZEV, POPIS, UCETPOL) values ('B1', 'Zboží', 'Zboží B', '604000')");
        proved(d, "insert into S010 (CISLO, NAZEV, POPIS, UCETPOL) values ('C1', 'Bez účtu', 'Bez účtu', '000000')");

        // 1: 30,00 at 21 % (item A1) and 12,50 at 12 % (item B1), VAT 6,30 and 1,50, total 50,30 to pay 50,00.
        faktura(1, "KCBD2, KCDPH2, KCBD1, KCDPH1, FAKTCELK, KCCELC", "30, 6.30, 12.50, 1.50, 50, 50");
        // The line bases add up to the header's, 30 + 12.50 = 42.50. The mode 11 case on this
        // invoice expects no sales line because nothing of that base is left over.
        radek(1, 1, "A1", "210", "21", "30", "602000", "Služba A");
        radek(1, 2, "B1", "215", "12", "12.50", "604000", "Zboží B");
        // 2: as 1, but the second item has no account in the chart.
        faktura(2, "KCBD2, KCDPH2, KCBD1, KCDPH1, FAKTCELK, KCCELC", "30, 6.30, 12.50, 1.50, 50, 50");
        radek(2, 1, "A1", "210", "21", "30", "602000", "Služba A");
        // Only 30 of the 42.50 base has a usable account here, so mode 11 must post the remaining
        // 12.50 as a separate sales line on 602000.
        radek(2, 2, "C1", "215", "12", "12.50", "000000", "Bez účtu");
        // 3: export "91" with VAT at all three rates.
        faktura(3, "VYVOZ_TYP, KCBD2, KCDPH2, KCBD1, KCDPH1, KCBD3, KCDPH3, FAKTCELK, KCCELC",
                "'91', 30, 6.30, 12.50, 1.50, 10, 1, 61.30, 61.30");
        // 4: reverse charge: a "362" line (only the counter line) and a "320" line (both).
        faktura(4, "KCND, FAKTCELK, KCCELC", "300, 300, 300");
        radek(4, 1, "", "362", "0", "100", "602000", "Stavební práce");
        radek(4, 2, "", "320", "0", "200", "604000", "Dodání zboží");
        // 7: reverse charge "367" at the reduced rate: only the counter line.
        faktura(7, "KCND, FAKTCELK, KCCELC", "100, 100, 100");
        // The tax is 12 % of 100, expected as -12.00 on 343915, with no matching line on the
        // type's own account 343015.
        radek(7, 1, "", "367", "0", "100", "602000", "Odpad");
        // 5: 100 EUR at 21 % with 21 EUR VAT, rate 25 per unit.
        faktura(5, "MENA, KURZ, KOEFKURZU, KCBD2, KCDPH2, FAKTCELK, KCCELC", "'EUR', 25, 1, 100, 21, 121, 3025");
        // The base is in euros like the header's bases, while KCCELC is in crowns: 121 x 25 =
        // 3025. The journal lines are expected in crowns, 100 x 25 = 2500.00 and 21 x 25 = 525.00.
        radek(5, 1, "A1", "210", "21", "100", "602000", "Služba A");
        // A received invoice: 100,00 of material at 21 %.
        proved(d, "insert into H021 (FAKTURA, KNIHA, NAZEV, DATVYST, DATDPH, KCBD2, KCDPH2, KCCELC, FAKTCELK)"
                  " values (6, 1, 'Dodavatel a.s.', '2024-03-10', '2024-03-10', 100, 21, 121, 121)");
        proved(d, "insert into H022 (ID, FAKTURA, RADEK, TYPDPH, SAZBADPH, KCBD, UCET, POPIS)"
                  " values (1, 6, 1, '310', 21, 100, '501000', 'Materiál')");
    }

    // Inserts an issued invoice with a fixed book, partner, date and symbol; the caller adds the
    // rest as two parallel lists. Both are pasted into the SQL as they are, so they must match in
    // order and count, and text values need their own quotes, as in "'EUR', 25, 1".
    void faktura(int cislo, const char* sloupce, const char* hodnoty)
    {
        proved(datDb(), QStringLiteral("insert into H023 (FAKTURA, KNIHA, NAZEV, DATVYST, DATDPH, SPECSYM, %1)"
                                       " values (%2, 1, 'Odběratel s.r.o.', '2024-03-10', '2024-03-10', '77', %3)")
                            .arg(QLatin1String(sloupce))
                            .arg(cislo)
                            .arg(QLatin1String(hodnoty)));
    }
    // Inserts one line of an issued invoice through bound parameters. The item number and text are
    // read as UTF-8 because the texts contain Czech letters; amounts and rates travel as decimal
    // text and never pass through a double.
    void radek(int faktura, int radek, const char* cislo, const char* typ, const char* sazba, const char* kcbd,
               const char* ucet, const char* popis)
    {
        proved(datDb(), "insert into H024 (FAKTURA, RADEK, CISLO, TYPDPH, SAZBADPH, KCBD, UCET, POPIS)"
                        " values (:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8)",
               {faktura, radek, QString::fromUtf8(cislo), QLatin1String(typ), QString::fromLatin1(sazba),
                QString::fromLatin1(kcbd), QLatin1String(ucet), QString::fromUtf8(popis)});
    }
};

// Each line as "account|text|amount|invoice reference".
QStringList zauctuj(bool vydana, int64_t cislo, const ParametryZauctovaniFaktur& p, const char* kcHlavicky)
{
    const std::optional<FakturaKZauctovani> f = NactiFakturuKZauctovani(vydana, cislo);
    // A missing invoice turns into a visible mismatch in the comparison instead of the dereference
    // of an empty optional below.
    if (!f) return {QStringLiteral("no invoice")};
    HlavickaZauctovani h;
    h.kc = kc(kcHlavicky);
    // The partner's name in the expected texts comes from this note, not from the invoice. That is
    // why the received invoice, stored under "Dodavatel a.s.", is still expected with "Odběratel
    // s.r.o.".
    h.poznamka = QStringLiteral("Odběratel s.r.o.");
    h.obdobi = 202403;
    QStringList s;
    // The lines keep the order in which they were computed, so the comparison checks the sequence
    // as well as the content.
    for (const PolozkaZauctovani& r : ZauctujFakturu(*f, NactiCiselnikyZauctovani(*f), p, h).radky)
        s << r.ucetM + QLatin1Char('|') + r.poznamka + QLatin1Char('|') + r.kc.toString(2) + QLatin1Char('|')
                 + QString::number(r.fakturaM);
    return s;
}

// Parameters of an issued-invoice book, varied by posting mode and text choice. By totals the
// whole 42.50 lands on 602000 from here; by items 12.50 lands on 604000, which then comes from the
// item's line.
ParametryZauctovaniFaktur vydane(int zpusob, int text)
{
    ParametryZauctovaniFaktur p;
    p.zpusob = zpusob;
    p.textMod = text;
    p.ucetBD = QStringLiteral("602000");
    p.ucetBD0 = QStringLiteral("604000");
    p.ucetND = QStringLiteral("324000");
    p.ucetZaok = QStringLiteral("648000");
    return p;
}

struct Pripad {
    const char* nazev;
    bool vydana;
    int64_t faktura;
    // A function rather than a value, so that a case can take the usual parameters and change one
    // of them before they are used.
    std::function<ParametryZauctovaniFaktur()> parametry;
    // The header amount in crowns, also for the euro invoice, where it is 3025 and not 121.
    const char* kcHlavicky;
    QStringList ocekavane;
};

TEST_F(ZauctovaniFakturTest, ProtiradkyPodleZpusobuKnihy)
{
    // VAT lines are expected with this text under each text choice; the choice shows in the other
    // lines.
    const QString dph = QStringLiteral("DPH - Odběratel s.r.o.");
    // The rounding line shows the text choice best: 1 gives "Odběratel s.r.o. zaokrouhlení", 2
    // just "zaokrouhlení", 3 puts a dash between the two, and 4 starts with "1 ". The 343015 line
    // for the reduced rate is expected with invoice reference 0, unlike the lines after it.
    const std::vector<Pripad> pripady = {
        {"by totals, rounding by partner name", true, 1, [] { return vydane(0, 1); }, "50",
         {"343015|" + dph + "|1.50|0", "343021|" + dph + "|6.30|1", "602000|Odběratel s.r.o.|42.50|1",
          "648000|Odběratel s.r.o. zaokrouhlení|-0.30|1"}},
        {"by totals, rounding account 000000 drops the line", true, 1,
         [] {
             auto p = vydane(0, 2);
             // The three remaining lines add up to 50.30 against a header of 50: the -0.30 is left
             // out and not moved to another account.
             p.ucetZaok = QStringLiteral("000000");
             return p;
         },
         "50", {"343015|" + dph + "|1.50|0", "343021|" + dph + "|6.30|1", "602000|Odběratel s.r.o.|42.50|1"}},
        {"by items, item texts", true, 1, [] { return vydane(1, 2); }, "50",
         {"343015|" + dph + "|1.50|0", "343021|" + dph + "|6.30|1", "602000|Služba A|30.00|1", "604000|Zboží B|12.50|1",
          "648000|zaokrouhlení|-0.30|1"}},
        {"by items, items cover the base: no sales line", true, 1, [] { return vydane(11, 3); }, "50",
         {"343015|" + dph + "|1.50|0", "343021|" + dph + "|6.30|1", "602000|Odběratel s.r.o. - Služba A|30.00|1",
          "604000|Odběratel s.r.o. - Zboží B|12.50|1", "648000|Odběratel s.r.o. - zaokrouhlení|-0.30|1"}},
        {"by items, the rest of an item without account as sales", true, 2, [] { return vydane(11, 1); }, "50",
         {"343015|" + dph + "|1.50|0", "343021|" + dph + "|6.30|2", "602000|Odběratel s.r.o.|30.00|2",
          "602000|tržba - Odběratel s.r.o.|12.50|2", "648000|Odběratel s.r.o. zaokrouhlení|-0.30|2"}},
        {"by VAT class", true, 1, [] { return vydane(2, 4); }, "50",
         {"343015|" + dph + "|1.50|0", "343021|" + dph + "|6.30|1", "602000|tržba - Odběratel s.r.o.|42.50|1",
          "648000|1 Odběratel s.r.o. zaokrouhlení|-0.30|1"}},
        {"export 91: types 915 (default), 910 and 218 (default)", true, 3, [] { return vydane(0, 1); }, "61.30",
         {"343015|" + dph + "|1.50|0", "343091|" + dph + "|6.30|3", "343010|" + dph + "|1.00|3",
          "602000|Odběratel s.r.o.|52.50|3"}},
        {"by lines with reverse charge 362 and 320", true, 4, [] { return vydane(5, 1); }, "300",
         {"343999|" + dph + "|-21.00|4", "602000|Odběratel s.r.o.|100.00|4", "343021|" + dph + "|42.00|4",
          "343921|" + dph + "|-42.00|4", "604000|Odběratel s.r.o.|200.00|4"}},
        {"by lines with reverse charge 367 at the reduced rate", true, 7, [] { return vydane(5, 1); }, "100",
         {"343915|" + dph + "|-12.00|7", "602000|Odběratel s.r.o.|100.00|7"}},
        {"foreign currency at the unit rate", true, 5, [] { return vydane(0, 1); }, "3025",
         {"343021|" + dph + "|525.00|5", "602000|Odběratel s.r.o.|2500.00|5"}},
        {"foreign currency by items", true, 5, [] { return vydane(1, 1); }, "3025",
         {"343021|" + dph + "|525.00|5", "602000|Odběratel s.r.o.|2500.00|5"}},
        {"received invoice by lines", false, 6,
         [] {
             ParametryZauctovaniFaktur p;
             // This account must not show up in the result: 100 + 21 equals the 121 to pay, and a
             // zero rounding gives no line.
             p.ucetZaok = QStringLiteral("548000");
             return p;
         },
         "121", {"343021|" + dph + "|21.00|6", "501000|Odběratel s.r.o.|100.00|6"}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Joining the lines into one std::string makes a failure print both lists in readable
        // form.
        EXPECT_EQ(zauctuj(c.vydana, c.faktura, c.parametry(), c.kcHlavicky).join(QLatin1Char('\n')).toStdString(),
                  c.ocekavane.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(ZauctovaniFakturTest, UcetHlavickyAChybejiciFaktura)
{
    EXPECT_FALSE(NactiFakturuKZauctovani(true, 999).has_value());
    const std::optional<FakturaKZauctovani> f = NactiFakturuKZauctovani(true, 1);
    // Stops the test here if loading failed, because the checks below dereference f.
    ASSERT_TRUE(f);
    // The amount to pay less bases and VAT: 50 - (30 + 6.30 + 12.50 + 1.50) = -0.30.
    EXPECT_EQ(f->KcZaok(), kc("-0.30"));
    EXPECT_EQ(f->radky.size(), 2u);
    // Neither the partner, the invoice nor a book gives an account: the posting kind's or the parameter's.
    proved(datDb(), "delete from H015 where TYPKNIHY = 'FV'");
    proved(datDb(), "update UC21 set UCET = NULL where DP = '02'");
    // With the other sources emptied, this parameter is the last one left to supply an account.
    TU001.FVUcet = "311900";
    EXPECT_EQ(UcetHlavickyFaktury(*f).toStdString(), "311900");
    // TU001 is global, so it is put back to its defaults; otherwise 311900 would remain set for
    // the next check and for later tests.
    TU001 = TU001Rec{};
    proved(datDb(), "update H023 set UCETUC = '315000' where FAKTURA = 1");
    // The invoice is loaded again because f was read before the update and still holds the old
    // account. The invoice's own account is taken first.
    EXPECT_EQ(UcetHlavickyFaktury(*NactiFakturuKZauctovani(true, 1)).toStdString(), "315000");
    EXPECT_EQ(PocetRadkuFakturyVDeniku(true, 1), 0);
}

}   // namespace

// The working lines an imported bank statement gets in the journal: each case
// a statement of its own over the same open invoices, with the lines as
// "kind|account|amount|invoice|text".
#include "deniktest.h"
#include "accounting/zauctovanivypisu.h"

namespace zauctovanivypisu_test {

// Amounts come out without a sign: withdrawals of -20000 and -5000 appear as 25000.00, and the
// kind in front tells how they are posted.
QStringList popis(const VysledekVypisu& v)
{
    QStringList s;
    for (const RadekVypisuZauct& r : v.radky)
        s << r.dp + QLatin1Char('|') + r.ucetM + QLatin1Char('|') + r.kc.toString(2) + QLatin1Char('|') + QString::number(r.fakturaM)
                 + QLatin1Char('|') + r.poznamka;
    return s;
}

}   // namespace zauctovanivypisu_test

// The cases run one after another in the same database over the same invoices. Computing a
// statement does not settle an invoice, so 240001 can be paid again in case after case.
TEST_F(DenikTest, AStatementPairsItsLinesRoundsPaymentsAndSumsWages)
{
    using zauctovanivypisu_test::popis;
    proved(firma(), "insert into HC03 (KOD, NAZEVUCTU, UCET, MENA, VYPIS) values (2, 'Běžný účet', '221000', 'CZK', 1)");
    // Issued invoices: 1 000.00 in CZK, 100.00 EUR for 2 500.00; a received one with symbol 777.
    proved(firma(), "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK) values (240001, 1, 'Delta s.r.o.', 1000, 1000)");
    // The invoice stands at 25 crowns per euro. Paying the 100 euros at 25.5 brings 2550, a gain
    // of 50, and at 24.5 brings 2450, a loss of 50; the invoice itself is settled at 2500 both
    // times.
    proved(firma(), "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK) values (240003, 1, 'Euro GmbH', 2500, 100)");
    proved(firma(), "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK) values (500, 1, 'Banka a.s.', 777, 90, 90)");
    // The customer of the first invoice with its contract and bank account; one of its invoices already paid.
    proved(firma(), "insert into H031 (CISLO, NAZEV, SMLOUVA, VARSYM) values (10, 'Delta s.r.o.', '4455', '6677')");
    // This account leads to the customer when a payment has no symbol. The inserts give the
    // customer and its invoices just the name in common, so it must be spelled the same in both.
    proved(firma(), "insert into H032 (CISLO, RADEK, CISLOUCTU, SMER) values (10, 1, '1234567', '0300')");
    // Paid in full, so a further payment with its symbol has to move to 240001, the customer's
    // open invoice.
    proved(firma(), "insert into H023 (FAKTURA, KNIHA, NAZEV, KCCELC, FAKTCELK, KCZAPL) values (240009, 1, 'Delta s.r.o.', 500, 500, 500)");

    struct Pripad {
        const char* nazev;
        // Each string is the tail of an SQL value list, after the book and statement number, so
        // the order of the values must follow the columns exactly.
        std::vector<const char*> radky;   // H044: RADEK, VALUTA, OBRAT, OBRATCM, KURZ, MENA, VARSYM, KSYM, NAZEVPUCTU, CISLOPUCTU, SMERP
        std::vector<const char*> avizo;   // H045: RADEK, POR, TYPFAKT, FAKTURA, UHRADA, UCET
        QStringList ocekavane;
        // Zero means that the case does not check it.
        int jak = 0;        // how the first line's invoice was found
        int parUhr = 0;     // BaFVParUhr
    };
    // The position in this list gives the statement number, and the checks after the loop ask for
    // 20001, 20002 and 20003 by number. Add new cases at the end, or those checks will look at a
    // different statement.
    const std::vector<Pripad> pripady = {
        {"an overpayment below the tolerance settles the invoice and rounds the rest",
         {"1, '2024-03-05', 1003, 0, 0, 'CZK', 240001, null, 'Delta', null, null"},
         {},
         {"02|311000|1000.00|240001|240001 Delta s.r.o.", "04|648000|3.00|240001|zaokr.úhrady FV 240001"}},
        {"an overpayment of exactly the tolerance stays a difference",
         {"1, '2024-03-05', 1005, 0, 0, 'CZK', 240001, null, 'Delta', null, null"},
         {},
         {"02|311000|1005.00|240001|240001 Delta s.r.o."}},
        {"a euro payment of the open currency amount: a gain",
         {"1, '2024-03-05', 2550, 100, 25.5, 'EUR', 240003, null, 'Euro', null, null"},
         {},
         {"02|311000|2500.00|240003|240003 Euro GmbH", "04|663000|50.00|0|kurzový rozdíl"}},
        {"a euro payment of the open currency amount: a loss",
         {"1, '2024-03-05', 2450, 100, 24.5, 'EUR', 240003, null, 'Euro', null, null"},
         {},
         {"02|311000|2500.00|240003|240003 Euro GmbH", "03|563000|50.00|0|kurzový rozdíl"}},
        {"two wage payments in January: one line of December",
         {"1, '2024-01-10', -20000, 0, 0, 'CZK', null, '0138', 'Mzda 1', null, null", "2, '2024-01-10', -5000, 0, 0, 'CZK', null, '0138', 'Mzda 2', null, null"},
         {},
         {"03|331000|25000.00|202312|Doplatek mezd 202312"}},
        {"bank charges go to 568000 even when an invoice carries the symbol",
         {"1, '2024-03-05', -90, 0, 0, 'CZK', 777, null, 'NEDOKUMENTOVANE POPLATKY', null, null"},
         {},
         {"03|568000|90.00|500|Poplatky Banka a.s."}},
        {"a line with advice posts only its advice lines",
         {"1, '2024-03-05', 1300, 0, 0, 'CZK', 240001, null, 'Delta', null, null"},
         {"1, 1, 'FV', 240001, 1000, '311000'", "1, 2, null, null, 300, '602000'"},
         {"02|311000|1000.00|240001|Delta", "03|602000|300.00|0|Delta"}},
        {"a second payment of a paid invoice goes to the customer's open one",
         {"1, '2024-03-05', 1000, 0, 0, 'CZK', 240009, null, 'Delta', null, null"},
         {},
         {"02|311000|1000.00|240001|240001 Delta s.r.o."},
         31,
         1},
        {"the customer's contract as the symbol",
         {"1, '2024-03-05', 1000, 0, 0, 'CZK', 4455, null, 'Delta', null, null"},
         {},
         {"02|311000|1000.00|240001|240001 Delta s.r.o."},
         22},
        {"no symbol: the firm that owns the counter account",
         {"1, '2024-03-05', 1000, 0, 0, 'CZK', null, null, 'Delta', '1234567', '0300'"},
         {},
         {"02|311000|1000.00|240001|240001 Delta s.r.o."},
         41},
    };
    ParametryVypisu p;
    // The tolerance is exclusive: an overpayment of 3 is split off as rounding, while one of
    // exactly 5 stays on the invoice's line as a difference.
    p.baPohPrepl = kc("5");
    // The constant symbol that marks wage payments. Both payments of January 2024 are summed into
    // one line for the month before, 202312.
    p.baMzdyKSym = QStringLiteral("0138");
    p.baMzdyUcet = QStringLiteral("331000");
    int vypis = 0;
    for (const Pripad& c : pripady) {
        ++vypis;
        // DATUMUC is not filled in, which leaves the statement unposted; the document number 20000
        // + vypis is what ZauctujVypis is asked for.
        proved(firma(), QStringLiteral("insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, %1, %2, '2024-03-31', 0, 0)")
                            .arg(vypis).arg(20000 + vypis));
        for (const char* r : c.radky)
            proved(firma(), QStringLiteral("insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, OBRATCM, KURZ, MENA, VARSYM, KSYM, NAZEVPUCTU, CISLOPUCTU, SMERP)"
                                           " values (2, %1, %2)").arg(vypis).arg(QString::fromUtf8(r)));
        // Advice lines replace the statement line they belong to: 1300 is posted as 1000 on the
        // invoice and 300 on 602000, with no third line for the total.
        for (const char* a : c.avizo)
            proved(firma(), QStringLiteral("insert into H045 (ID, KNIHA, VYPIS, RADEK, POR, TYPFAKT, FAKTURA, UHRADA, UCET)"
                                           " values (gen_id(H045_ID, 1), 2, %1, %2)").arg(vypis).arg(QString::fromUtf8(a)));
        // Set again for each case, because p is shared and the value of one case would otherwise
        // carry over to the next and to the checks after the loop.
        p.baFVParUhr = c.parUhr;
        const VysledekVypisu v = ZauctujVypis(2, 20000 + vypis, p);
        EXPECT_TRUE(v.nalezen) << c.nazev;
        EXPECT_EQ(popis(v), c.ocekavane) << c.nazev;
        // An empty result has already failed the comparison above; the guard keeps front() from
        // being called on it.
        if (c.jak && !v.radky.empty()) EXPECT_EQ(v.radky.front().podleSmlouvy, c.jak) << c.nazev;
    }
    // The difference of the exact-tolerance case is kept on its line.
    {
        // Computed anew from the second case: 1005 was paid on an invoice with 1000 open, so the
        // difference is 5.00. It is still found, since computing it in the loop did not mark it as
        // posted.
        const VysledekVypisu v = ZauctujVypis(2, 20002, p);
        ASSERT_EQ(v.radky.size(), 1u);
        EXPECT_EQ(v.radky[0].kcRozdil.toString(2).toStdString(), "5.00");
        EXPECT_EQ(v.radky[0].kcNezapl.toString(2).toStdString(), "1000.00");
        // 11 stands for an invoice found directly by its number as the symbol; the cases above
        // expect 22, 31 and 41 for the indirect ways.
        EXPECT_EQ(v.radky[0].podleSmlouvy, 11);
        EXPECT_EQ(v.radky[0].pu.toStdString(), "6");
    }
    // The euro payment whose difference the run posted does not offer it again;
    // a line without a difference still may.
    EXPECT_EQ(ZauctujVypis(2, 20003, p).radky.at(0).zapisKR, 1);
    EXPECT_EQ(ZauctujVypis(2, 20002, p).radky.at(0).zapisKR, 0);
    // A posted statement gives nothing.
    proved(firma(), "update H043 set DATUMUC = '2024-04-01' where VYPIS = 1");
    // The same call found this statement in the loop, so the posting date alone makes the
    // difference here.
    EXPECT_FALSE(ZauctujVypis(2, 20001, p).nalezen);
    EXPECT_TRUE(ZauctujVypis(2, 20001, p).radky.empty());
}

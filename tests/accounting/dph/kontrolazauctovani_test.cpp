// The VAT documents of a period by source and the check of their posting on
// a real firm database: an empty period finds no error; a received invoice
// whose VAT went to another analytic is listed with no journal VAT, a
// posting without an invoice with no document VAT; an issued invoice in a
// currency compares its converted total less its converted base; a quarterly
// payer's quarter compares the journal's three months; a cash line of a rate
// class outside both columns counts in neither; a row the check table refuses
// is counted and said instead of vanishing from the check.
#include <gtest/gtest.h>
#include "accounting/dph/kontrolazauctovani.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"

namespace kontrolazauctovani_test {

using dph::ZdrojDokladu;

// Each test writes documents with proved() and journal rows with zauctuj(), runs zkontroluj() and
// reads the differences back through radkyU075(). The check leaves its rows in u075, which lives
// as long as the test, so a handler set on it acts on the rows the check posts.
class KontrolaZauctovani : public firmatest::FirmaTest {
protected:
    MemTable u075{QStringLiteral("U075")};
    void SetUp() override
    {
        // The base class goes first, because the statements below already run on the firm
        // database.
        FirmaTest::SetUp();
        // S_1 is the rate class that picks the column: 2 goes to the basic rate's KCDPH2, 1 to the
        // reduced rate's KCDPH1, while 3 and 0 belong to neither. The statement updates a code
        // that already exists, so a type present in the template raises no duplicate key.
        for (const char* t : {"('310', 'Přijaté - základní', '2')", "('315', 'Přijaté - snížená', '1')",
                              "('210', 'Uskutečněné - základní', '2')", "('215', 'Uskutečněné - snížená', '1')",
                              "('313', 'Jiná třída', '3')", "('009', 'Mimo DPH', '0')"})
            proved(QStringLiteral("update or insert into HC06 (TYPDPH, POPIS, S_1) values %1 matching (TYPDPH)").arg(QString::fromUtf8(t)));
    }
    void proved(const QString& sql) { testsupport::proved(dm.pFIBDBData, sql); }
    // A journal row of the source on the accounts given.
    void zauctuj(const char* zdroj, int64_t doklad, int obdobi, const char* ucetM, const char* ucetD, const char* kc)
    {
        // The counter is static and runs on across the tests of the process, so no two rows share
        // a RADEK or GUID. The marker %3 stands twice in the text and both places take the same
        // number: row 4 gets the GUID g-4.
        static int radek = 0;
        proved(QStringLiteral("insert into H052 (ZDROJ, DOKLAD, RADEK, OBDOBI, UCETM, UCETD, KC, GUID) values "
                              "('%1', %2, %3, %4, '%5', '%6', %7, 'g-%3')")
                   .arg(QString::fromLatin1(zdroj)).arg(doklad).arg(++radek).arg(obdobi)
                   .arg(QString::fromLatin1(ucetM), QString::fromLatin1(ucetD), QString::fromLatin1(kc)));
    }
    dph::VysledekKontroly zkontroluj(ZdrojDokladu z, int obdobi, QChar platce = u'M')
    {
        // Each check starts its own transaction, so a second run within a test sees the journal
        // rows added since the first.
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // 15 and 21 are the endings of the 343 accounts compared: 343015 counts as reduced-rate
        // VAT and 343021 as basic-rate VAT.
        return dph::ZkontrolujZauctovani(tr, z, obdobi, platce, QStringLiteral("15"), QStringLiteral("21"), u075);
    }
    QStringList radkyU075()
    {
        QStringList r;
        // Each line reads document, basic VAT of the document, basic VAT of the journal, then the
        // same pair for the reduced rate. The loop leaves u075 behind its last row.
        for (u075.First(); !u075.Eof(); u075.Next())
            r << QStringLiteral("%1|%2|%3|%4|%5").arg(u075.FieldByName(QStringLiteral("DOKLAD")).AsInt64())
                     .arg(u075.CastkaPole(QStringLiteral("KCDPH2")).toString(2), u075.CastkaPole(QStringLiteral("KCDPH2UC")).toString(2),
                          u075.CastkaPole(QStringLiteral("KCDPH1")).toString(2), u075.CastkaPole(QStringLiteral("KCDPH1UC")).toString(2));
        return r;
    }
};

TEST_F(KontrolaZauctovani, AnEmptyPeriodFindsNoError)
{
    for (ZdrojDokladu z : {ZdrojDokladu::FP, ZdrojDokladu::FV, ZdrojDokladu::PP, ZdrojDokladu::PV}) {
        const dph::VysledekKontroly v = zkontroluj(z, 202405);
        EXPECT_EQ(v.text(), QString::fromUtf8("Nebyla nalezena žádná chyba !"));
        EXPECT_EQ(v.zkontrolovano, 0);
        EXPECT_EQ(u075.RecordCount(), 0);
    }
    EXPECT_EQ(dph::NazevKontroly(ZdrojDokladu::PV), QString::fromUtf8("Pokladna - výdajové doklady"));
}

TEST_F(KontrolaZauctovani, AReceivedInvoiceOnAnotherAnalyticAndAPostingWithoutInvoiceAreListed)
{
    proved("insert into H021 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KCDPH2, KCDPH1) values (1, '2024-05-10', '2024-05-10', 202405, 'Dodavatel A', 210, 0)");
    proved("insert into H021 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KCDPH2, KCDPH1) values (2, '2024-05-11', '2024-05-11', 202405, 'Dodavatel B', 21, 15)");
    // An amount on 343099 is left out of both columns, so invoice 1 shows 210.00 against a journal
    // VAT of 0.00.
    zauctuj("FP", 1, 202405, "343099", "321000", "210");   // another analytic: not the basic rate's
    zauctuj("FP", 2, 202405, "343021", "321000", "21");
    zauctuj("FP", 2, 202405, "343015", "321000", "15");    // in agreement: not listed
    zauctuj("FP", 9, 202405, "343021", "321000", "42");    // no invoice 9 in the period
    zauctuj("FP", 9, 202406, "343021", "321000", "1000");  // another month: not compared
    zauctuj("FV", 1, 202405, "311000", "343021", "500");   // another source: not compared
    const dph::VysledekKontroly v = zkontroluj(ZdrojDokladu::FP, 202405);
    EXPECT_EQ(v.text(), QString::fromUtf8("Byly nalezeny chyby ( 2 )  !!!"));
    // Documents are counted from both sides: 1 and 2 come from the invoices and 9 from the journal
    // alone. Invoice 2 agrees, which leaves two errors out of three.
    EXPECT_EQ(v.zkontrolovano, 3);
    EXPECT_EQ(v.titulek, QString::fromUtf8("Faktury přijaté"));
    EXPECT_EQ(radkyU075(), (QStringList{"1|210.00|0.00|0.00|0.00", "9|0.00|42.00|0.00|0.00"}));
    // the list shows the period's invoices as stored
    MemTable dat(QStringLiteral("DatDok"));
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    dph::NactiDokladyDPH(tr, ZdrojDokladu::FP, 202405, dat);
    ASSERT_EQ(dat.RecordCount(), 2);
    // The name is read without a call of First(), so the loader has to leave the table on its
    // first row.
    EXPECT_EQ(dat.TextPole(QStringLiteral("NAZEV")), QStringLiteral("Dodavatel A"));
}

TEST_F(KontrolaZauctovani, AnIssuedInvoiceInACurrencyComparesItsConvertedTotalLessItsConvertedBase)
{
    // 33.33 + 7.00 EUR at 25.015: base 833.75 and total 1 008.85 in CZK, so VAT 175.10,
    // where the VAT converted alone would be 175.11
    proved("insert into H023 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KURZ, KOEFKURZU, KCBD2, KCDPH2, KCBD1, KCDPH1) "
           "values (7, '2024-05-10', '2024-05-10', 202405, 'Odběratel', 25.015, 1, 33.33, 7.00, 0, 0)");
    // VAT on issued invoices is posted to the credit side, so 343021 stands in UCETD here, while
    // the received invoices have it in UCETM.
    zauctuj("FV", 7, 202405, "311000", "343021", "175.11");
    const dph::VysledekKontroly v = zkontroluj(ZdrojDokladu::FV, 202405);
    EXPECT_EQ(radkyU075(), (QStringList{"7|175.10|175.11|0.00|0.00"}));
    EXPECT_EQ(v.chyb, 1);
    // The rows of one document are summed before comparing: 175.11 - 0.01 = 175.10, which equals
    // the document's VAT.
    zauctuj("FV", 7, 202405, "311000", "343021", "-0.01");
    EXPECT_EQ(zkontroluj(ZdrojDokladu::FV, 202405).chyb, 0) << "posted as the converted total less the converted base";
}

TEST_F(KontrolaZauctovani, AQuarterComparesTheJournalOfItsThreeMonths)
{
    // For payer Q the period 202403 is the third quarter, so its journal months run from (3 - 1) *
    // 3 + 1 = 7 to 9.
    EXPECT_EQ(dph::ObdobiDenikuDPH(202403, u'Q').od, 202407);
    EXPECT_EQ(dph::ObdobiDenikuDPH(202403, u'Q').do_, 202409);
    EXPECT_EQ(dph::ObdobiDenikuDPH(202405, u'M').do_, 202405);
    // The invoice carries the quarter in OBDOBIDPH, while the journal rows below carry months. 60
    // + 40 matches its 100; taking in October's 5 would give 105 and list the invoice.
    proved("insert into H021 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KCDPH2, KCDPH1) values (3, '2024-08-10', '2024-08-10', 202403, 'Dodavatel', 100, 0)");
    zauctuj("FP", 3, 202407, "343021", "321000", "60");
    zauctuj("FP", 3, 202409, "343021", "321000", "40");
    zauctuj("FP", 3, 202410, "343021", "321000", "5");   // the next quarter
    const dph::VysledekKontroly v = zkontroluj(ZdrojDokladu::FP, 202403, u'Q');
    EXPECT_EQ(v.chyb, 0) << radkyU075().join(u' ').toStdString();
    EXPECT_EQ(v.zkontrolovano, 1);
}

TEST_F(KontrolaZauctovani, ACashLineOfAnotherRateClassCountsInNeitherColumn)
{
    proved("insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, DATDPH, OBDOBIDPH, POPIS, CASTKA) values (2, 'V', 5, '2024-05-10', '2024-05-10', 202405, 'Nákup', 1000)");
    proved("insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPDPH, KCBD, KCDPH) values (2, 'V', 5, 1, '310', 100, 21)");
    // If this line of class 3 were counted as basic, the base would be 600 and the VAT 120 instead
    // of the 100 and 21 expected below.
    proved("insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPDPH, KCBD, KCDPH) values (2, 'V', 5, 2, '313', 500, 99)");
    proved("insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, TYPDPH, KCBD, KCDPH) values (2, 'V', 5, 3, '315', 100, 12)");
    // The journal joins book and document into one number: book 2 and document 5 give 2 * 1000000
    // + 5 = 2000005.
    zauctuj("PV", 2000005, 202405, "343021", "211000", "21");
    zauctuj("PV", 2000005, 202405, "343015", "211000", "12");
    const dph::VysledekKontroly v = zkontroluj(ZdrojDokladu::PV, 202405);
    EXPECT_EQ(v.chyb, 0) << radkyU075().join(u' ').toStdString();
    EXPECT_EQ(v.zkontrolovano, 1);
    EXPECT_EQ(zkontroluj(ZdrojDokladu::PP, 202405).zkontrolovano, 0) << "receipts only";
    MemTable dat(QStringLiteral("DatDok"));
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    dph::NactiDokladyDPH(tr, ZdrojDokladu::PV, 202405, dat);
    // The three lines of the document are gathered into one row, with a base and a VAT for each
    // rate class.
    ASSERT_EQ(dat.RecordCount(), 1);
    EXPECT_EQ(dat.CastkaPole(QStringLiteral("KCBD2")), Currency::fromInt(100));
    EXPECT_EQ(dat.CastkaPole(QStringLiteral("KCDPH2")), Currency::fromInt(21));
    EXPECT_EQ(dat.CastkaPole(QStringLiteral("KCBD1")), Currency::fromInt(100));
    EXPECT_EQ(dat.CastkaPole(QStringLiteral("KCDPH1")), Currency::fromInt(12));
}

TEST_F(KontrolaZauctovani, ARowTheTableRefusesIsCountedAndSaid)
{
    proved("insert into H021 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, KCDPH2, KCDPH1) values (1, '2024-05-10', '2024-05-10', 202405, 'Dodavatel A', 210, 0)");
    zauctuj("FP", 9, 202405, "343021", "321000", "42");
    // The exception leaves Post only for document 9, and the check must catch it and go on, so
    // that document 1 is still listed.
    u075.BeforePost = [](MemTable& t) {
        if (t.FieldByName(QStringLiteral("DOKLAD")).AsInt64() == 9) throw MemTableError(QStringLiteral("plno"));
    };
    const dph::VysledekKontroly v = zkontroluj(ZdrojDokladu::FP, 202405);
    EXPECT_EQ(v.nezapsano, 1);
    // The refused row is not among the errors: the same data would otherwise give two, one for
    // each document.
    EXPECT_EQ(v.chyb, 1);
    EXPECT_EQ(radkyU075(), (QStringList{"1|210.00|0.00|0.00|0.00"}));
    EXPECT_EQ(v.textNezapsanych(), QString::fromUtf8("POZOR ! Kontrola není úplná - nepodařilo se porovnat dokladů: 1 !"));
    // The handler stays on the table until it is removed; with it in place the next run would
    // refuse document 9 again and the warning would not be empty.
    u075.BeforePost = {};
    EXPECT_EQ(zkontroluj(ZdrojDokladu::FP, 202405).textNezapsanych(), QString());
}

} // namespace kontrolazauctovani_test

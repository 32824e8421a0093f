// "Výpočet režií zakázek" from the journal's action menu as a bookkeeper runs
// it: the month typed, each job order's wage costs of the month times the
// firm's coefficient written as one journal document of the month with its
// history line, a second run replacing the first, and a month mistyped or
// closed refused with nothing written.
#include <gtest/gtest.h>
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QtTest/QTest>
#include <QTableView>
#include <QPushButton>
#include <QLineEdit>
#include "accounting/formu11.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace uzivatel_rezie_zakazek_test {

using testsupport::UzivatelskyProgram;

// Accented Czech literals here are UTF-8, so expected texts and SQL pass through this one
// conversion.
QString u(const char* t) { return QString::fromUtf8(t); }

// Each test gets a running program and a journal it fills itself. SetUp starts the program, then
// adjusts the global settings record; the tests feed wage rows through mesic() or by typing, drive
// the calculation through spust() and read the result back from H052 and H079 by SQL.
class RezieZakazekTest : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> p;
    // Copy of the global record. The tests change its fields at will, so the whole record is put
    // back and not single fields.
    TU001Rec tu001;
    int rok = 0;
    int radek = 0;

    void SetUp() override
    {
        // The program must run before anything else here: the copy of TU001 and the database used
        // below are taken from it.
        p = std::make_unique<UzivatelskyProgram>();
        tu001 = TU001;
        rok = TU001.Rok;
        // the firm charges overheads of orders 1-999 in the journal, 1.5 times the wages
        TU001.MRezieZpus = 2;
        TU001.MRezieZakV1 = 1;
        TU001.MRezieZakV2 = 999;
        TU001.Mes = 1;
        TU001.Obdobi = rok * 100 + 1;
        // Unlike the settings above, the coefficient goes into the database table and not into the
        // record in memory.
        testsupport::proved(data(), u("update U001 set KOEFREZ1 = 1.5"));
    }
    void TearDown() override
    {
        // The program is closed first, while its settings still hold; restoring the record last
        // means that nothing done on closing can overwrite it.
        p.reset();
        TU001 = tu001;
    }
    db::Database& data() { return DataModule1->pFIBDBData; }
    // One posting row. All rows share document number 1, so the growing radek keeps them apart.
    // The month gives both the date and the period: mesic 3 means the 20th of March and period rok
    // * 100 + 3. The amount travels as text, which keeps 3333.33 exact.
    void zapis(const char* zdroj, const char* md, const char* dal, qint64 zak, const char* stred, const char* kc, int mesic = 3)
    {
        testsupport::proved(data(), u("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA,"
                                      " ZAKAZKAM, STREDM, KC, CU) values (:P1, 1, :P2, :P3, :P4, '01', :P5, :P6, 'Mzdy',"
                                      " :P7, :P8, :P9, 1)"),
                            {u(zdroj), ++radek, QDate(rok, mesic, 20), rok * 100 + mesic, u(md), u(dal), zak, u(stred),
                             QString::fromLatin1(kc)});
    }
    // Only the first three rows may count for March: order 1 has 12000 + 8000 = 20000, times 1.5
    // is 30000; order 2 has 3333.33, times 1.5 is 4999.995, expected as 5000. Each of the other
    // rows breaks one condition, so taking it in would change an amount or add a line.
    void mesic()
    {
        zapis("MZ", "521000", "331000", 1, "02", "12000");
        zapis("MZ", "524000", "336000", 1, "05", "8000");
        zapis("MZ", "521000", "331000", 2, "01", "3333.33");
        zapis("MZ", "521000", "331000", 2, "01", "4000", 4);   // another month
        zapis("SD", "501000", "112000", 1, "01", "999");       // no wage cost
        zapis("MZ", "521000", "331000", 5000, "01", "700");    // no ordinary order
    }
    // The journal from its menu, F8's item chosen, the month typed.
    void spust(const QString& mesic)
    {
        // Emptied on each run, so a message found afterwards comes from this run and not from an
        // earlier one.
        p->odpovedi().clear();
        // A second call in the same test goes on in the journal already open.
        if (!p->okno<TFormU11>()) ASSERT_TRUE(p->menu({u("Účetnictví"), u("Účetní deník")}));
        TFormU11* k = p->okno<TFormU11>();
        ASSERT_TRUE(k);
        // The signal is sent by hand because the menu is never popped up; the items' enabled state
        // is checked only after it.
        emit k->MenuF8->aboutToShow();
        ASSERT_TRUE(k->mnuVypocetRezie->isEnabled());
        EXPECT_TRUE(k->mnuZmenaUctu->isEnabled());
        EXPECT_TRUE(k->mnuUzivSkript->isEnabled());
        // The script has to be ready before the item is triggered: the dialog is modal, so
        // trigger() does not return until something has answered it.
        testsupport::ModalniSkript m;
        m.pak([&](QWidget* d) {
            auto* i = qobject_cast<QInputDialog*>(d);
            ASSERT_TRUE(i) << d->metaObject()->className();
            EXPECT_EQ(i->windowTitle(), u("Výpočet režií zakázek"));
            EXPECT_EQ(i->labelText(), u("Zadej období (měsíc):"));
            EXPECT_EQ(i->textValue(), QString::number(TU001.Mes));   // the current month proposed
            // Replaces the proposed month entirely, so an empty string really leaves the field
            // empty.
            i->setTextValue(mesic);
            i->accept();
        });
        k->mnuVypocetRezie->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    // All messages shown since the last clearing, printed when a check fails.
    std::string vse() const { return p->odpovedi().texts().join('\n').toStdString(); }
};

TEST_F(RezieZakazekTest, EachOrdersWagesTimesTheCoefficientInOneDocumentOfTheMonth)
{
    mesic();
    const int obdobi = rok * 100 + 3;
    // Both passes expect the same two lines. Had the second run added to the first, there would be
    // four.
    for (int beh = 0; beh < 2; ++beh) {
        spust(QStringLiteral("3"));
        EXPECT_TRUE(p->odpovedi().saw(u("Byl zapsán doklad výpočtu režií zakázek !"))) << vse();
        // a second run replaces the first
        EXPECT_EQ(radky(u("select DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, STREDM, STREDD, ZAKAZKAM, KC, POZNAMKA"
                          " from H052 where ZDROJ = 'R1' order by RADEK")),
                  QStringList({u("%1|1|01.03.%2|%1|03|599521|699521|05|01|1|30000|Automatický výpočet režií zakázky").arg(obdobi).arg(rok),
                               u("%1|2|01.03.%2|%1|03|599521|699521|01|01|2|5000|Automatický výpočet režií zakázky").arg(obdobi).arg(rok)}))
            << vse();
        // Two lines, two different GUIDs: the lines do not share one.
        EXPECT_EQ(testsupport::pocet(data(), u("select count(distinct GUID) from H052 where ZDROJ = 'R1'")), 2);
        // The newest history line carries the document's total, 30000 + 5000 = 35000. Only the
        // latest is compared, so the check holds for both passes.
        EXPECT_EQ(radky(u("select DOKLAD, KC from H079 where ZDROJ = 'R1' order by ID desc rows 1")),
                  QStringList({u("%1|35000").arg(obdobi)}));
    }
    // the list stands on the document
    TFormU11* k = p->okno<TFormU11>();
    ASSERT_TRUE(k && k->pFIBDataSet1->Active());
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed(), u("R1"));
    // The six rows from mesic() survive both runs; replacing touches only the R1 document.
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052 where ZDROJ <> 'R1'")), 6);
}

TEST_F(RezieZakazekTest, AMonthMistypedOrClosedWritesNothingAndAMonthWithoutWagesNoDocument)
{
    mesic();
    // Outside 1 to 12 on both sides, then text that is no number, then nothing at all.
    for (const char* m : {"0", "-1", "13", "24", "x", ""}) {
        spust(QString::fromLatin1(m));
        EXPECT_TRUE(p->odpovedi().saw(u("Chybně zadané období !"))) << m << vse();
    }
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052 where ZDROJ = 'R1'")), 0);
    // a month before the open period is closed
    TU001.Mes = 4;
    // With April as the open period, March is a valid month but a closed one, so a different
    // message is expected than for a mistyped month.
    TU001.Obdobi = rok * 100 + 4;
    spust(QStringLiteral("3"));
    EXPECT_TRUE(p->odpovedi().saw(u("Období %1 je uzavřeno - výpočet režií není povolen !").arg(rok * 100 + 3))) << vse();
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052 where ZDROJ = 'R1'")), 0);
    // May has no wages: success, and no row, no history line
    TU001.Mes = 1;
    // The open period is still April, so May is allowed; mesic() put rows only into March and
    // April.
    spust(QStringLiteral("5"));
    EXPECT_TRUE(p->odpovedi().saw(u("Byl zapsán doklad výpočtu režií zakázek !"))) << vse();
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H052 where ZDROJ = 'R1'")), 0);
    // Also covers the refused runs above, as nothing has been deleted in between.
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H079 where ZDROJ = 'R1'")), 0);
}

TEST_F(RezieZakazekTest, TheItemIsOffForAFirmThatDoesNotChargeOverheadsInTheJournal)
{
    // spust() is not used here, since it requires the item to be enabled.
    TU001.MRezieZpus = 1;
    ASSERT_TRUE(p->menu({u("Účetnictví"), u("Účetní deník")}));
    TFormU11* k = p->okno<TFormU11>();
    ASSERT_TRUE(k);
    emit k->MenuF8->aboutToShow();
    EXPECT_FALSE(k->mnuVypocetRezie->isEnabled());
}

// From a fresh first start the month's wages are typed into the journal as a
// bookkeeper posts them, each line with its job order (the firm keeps job
// orders on its postings), and the overheads of March are computed from them
// and listed.
TEST_F(RezieZakazekTest, TheWagesTypedIntoTheJournalGiveTheOverheadsOfTheirOrders)
{
    TU001.UctZak = 2;
    ASSERT_TRUE(p->menu({u("Účetnictví"), u("Účetní deník")}));
    TFormU11* k = p->okno<TFormU11>();
    ASSERT_TRUE(k);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* d) { QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnU1")), Qt::LeftButton); });
        QTest::keyClick(k, Qt::Key_F2);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // A failed ASSERT inside the lambda leaves only the lambda; the test itself goes on.
    const auto pole = [&](const char* jmeno, const QString& text) {
        auto* e = k->findChild<QLineEdit*>(QLatin1String(jmeno));
        ASSERT_TRUE(e) << jmeno;
        testsupport::prepis(e, text);
    };
    pole("DBEdit1_DATUM", QStringLiteral("20.03.%1").arg(rok));
    pole("DBEdit1_OBDOBI", QString::number(rok * 100 + 3));
    pole("DBEdit1_UCETD", QStringLiteral("331000"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    // The document's total, 12000 + 8000 + 3333.33, goes into the field that Tab reached.
    UzivatelskyProgram::pis(QStringLiteral("23333,33"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    auto* mrizka = k->findChild<QTableView*>(QStringLiteral("DBGridU052_1"));
    ASSERT_TRUE(mrizka);
    UzivatelskyProgram::klikni(mrizka->viewport(), QPoint(5, 5));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    const auto sloupec = [&] { return mrizka->model()->headerData(mrizka->currentIndex().column(), Qt::Horizontal).toString(); };
    struct Mzda { const char* ucet; const char* kc; const char* zakazka; };
    const Mzda mzdy[] = {{"521000", "12000", "1"}, {"524000", "8000", "1"}, {"521000", "3333,33", "2"}};
    for (size_t i = 0; i < 3; ++i) {
        UzivatelskyProgram::pis(QLatin1String(mzdy[i].ucet));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::pis(u("Mzdy března"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        // The third amount is not typed. The row must still be stored with 3333.33, which is what
        // remains of the total: 23333.33 - 12000 - 8000.
        if (i < 2) UzivatelskyProgram::pis(QLatin1String(mzdy[i].kc));
        // on to the job order
        for (int t = 0; t < 8 && sloupec() != u("Zakázka"); ++t) {
            // The column is found by its title and not by a fixed number of Tabs; the limit of
            // eight keeps a missing column from looping forever, and the check after the loop
            // reports it.
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            UzivatelskyProgram::zpracujUdalosti();
        }
        ASSERT_EQ(sloupec(), u("Zakázka")) << i;
        UzivatelskyProgram::pis(QLatin1String(mzdy[i].zakazka));
        // Down moves on to a new line, so it is left out after the last wage.
        if (i < 2) UzivatelskyProgram::klavesa(Qt::Key_Down);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // Finds a button by its caption without the shortcut mark. Hidden buttons are skipped, and
    // null comes back when none fits.
    const auto tlacitko = [&](const char* text) {
        for (QPushButton* b : k->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == u(text)) return b;
        // The cast gives both returns the same type, which the lambda's deduced return type needs.
        return static_cast<QPushButton*>(nullptr);
    };
    ASSERT_TRUE(tlacitko("Zapsat"));
    UzivatelskyProgram::klikni(tlacitko("Zapsat"));
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(radky(u("select UCETM, UCETD, ZAKAZKAM, KC from H052 order by RADEK")),
              QStringList({u("521000|331000|1|12000"), u("524000|331000|1|8000"), u("521000|331000|2|3333.33")}))
        << vse();
    // After a write the entry may stay open for the next document; it is cancelled, if offered,
    // before the calculation is started.
    if (QPushButton* b = tlacitko("Zrušit zápis")) UzivatelskyProgram::klikni(b);
    UzivatelskyProgram::zpracujUdalosti();
    spust(QStringLiteral("3"));
    EXPECT_TRUE(p->odpovedi().saw(u("Byl zapsán doklad výpočtu režií zakázek !"))) << vse();
    // The same amounts as from the rows inserted by SQL in the first test.
    EXPECT_EQ(radky(u("select ZAKAZKAM, KC from H052 where ZDROJ = 'R1' order by RADEK")), QStringList({u("1|30000"), u("2|5000")}));
    // the journal lists the overheads' document
    ASSERT_TRUE(k->pFIBDataSet1->Active());
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed(), u("R1"));
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed(), QString::number(rok * 100 + 3));
}

} // namespace uzivatel_rezie_zakazek_test

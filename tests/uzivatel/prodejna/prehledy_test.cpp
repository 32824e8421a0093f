// The overviews of "Sklady → Pokladní deník" from a fresh start: the
// statements by days (opening cash and three days of takings, each day
// starting with the balance the day before ended with), and the statements'
// sales totals, each chosen in the print list, its dialog filled, and the
// preview saved as a PDF.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "stock/pohyb/formsdm.h"
#include "stock/pokladna/forms23.h"
#include "stock/pokladna/tiskpokl.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "support/tiskovyseznam.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace prodejna_prehledy_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Statement 7 of three days: opened with 1 000, takings of 100, 200 and 300.
void tridny(const QDate& d1)
{
    // The two-argument arg() fills %1 and %2 in one pass, and the later calls then take the lowest
    // number left, so poc, trzby and the node must follow in just this order.
    const auto radek = [](const char* typ, const QDate& d, int poc, int trzby) {
        proved(u("insert into S017 (VYPIS, TYP, DATUM, POCSTAV, TRZBY, KNIHA, UZEL, CU)"
                 " values (7, '%1', '%2 10:00:00', %3, %4, 1, %5, 1)")
                   .arg(QLatin1String(typ), d.toString(Qt::ISODate))
                   .arg(poc)
                   .arg(trzby)
                   .arg(TH002.Uzel));
    };
    // Only the first day stores an opening amount, in the PS row's POCSTAV. The PR rows carry
    // takings with POCSTAV 0, so the openings of the second and third day can only come from
    // adding up the days before.
    radek("PS", d1, 1000, 0);
    radek("PR", d1, 0, 100);
    radek("PR", d1.addDays(1), 0, 200);
    radek("PR", d1.addDays(2), 0, 300);
}

// Asks stock::DnyPokladny directly, with no window or PDF, so the balances are still checked where
// the printing tests are skipped for want of pdftotext.
TEST(UzivatelPrehledyDeniku, EachDayStartsWithTheBalanceTheDayBeforeEndedWith)
{
    UzivatelskyProgram p;
    // The days count back from the program's own date: the three of them end three days before
    // today, so none lies in the future whenever the test runs.
    const QDate d1 = programtime::today().addDays(-5);
    tridny(d1);
    std::vector<stock::DenPokladny> dny = stock::DnyPokladny(d1, d1.addDays(2), 0, 0);
    // ASSERT, not EXPECT: the loop below indexes dny up to 2 and must not run on a shorter vector.
    ASSERT_EQ(dny.size(), 3u);
    // 1000 + 100 = 1100, 1100 + 200 = 1300, 1300 + 300 = 1600. From the second day on, pocatek[i]
    // equals konec[i - 1].
    const int64_t konec[] = {1100, 1300, 1600}, pocatek[] = {1000, 1100, 1300};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dny[size_t(i)].konStav, Currency::fromInt(konec[i])) << i;
        EXPECT_EQ(dny[size_t(i)].pocStav, Currency::fromInt(pocatek[i])) << i;
    }
    // Both ends of the range count: the same date as start and end still gives that one day.
    EXPECT_EQ(stock::DnyPokladny(d1.addDays(1), d1.addDays(1), 0, 0).size(), 1u) << "one day alone";
    EXPECT_TRUE(stock::DnyPokladny(d1, d1.addDays(2), 8, 0).empty()) << "another statement's days";
}

TEST(UzivatelPrehledyDeniku, TheOverviewByDaysPrintsTheBalancesOfTheDays)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    const QDate d1 = programtime::today().addDays(-5);
    tridny(d1);
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní deník")}));
    auto* k = p.okno<TFormS23>();
    ASSERT_TRUE(k);
    QTemporaryDir vystup;
    {
        // The steps are queued before the click on btnF6, because the windows it opens are worked
        // while that click is still being handled. Each pak() answers the next window in turn: the
        // print list, the dialog, the preview. An ASSERT inside a step leaves only that step's
        // lambda, not the test, so the check for the PDF further down is what stops the test after
        // a step has failed.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TSKPOKD5")));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDM*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // Button 1 is the totals by date, the only kind that offers the daily totals of
            // CheckBox2. The visibility is asserted before the box is ticked because setChecked()
            // would tick a hidden box just as well.
            d->RadioGroup1->findChildren<QRadioButton*>().value(1)->click();
            zpracuj();
            ASSERT_TRUE(d->CheckBox2->isVisible());
            d->CheckBox2->setChecked(true);
            // Both dates are set outright, so the result does not depend on the range the dialog
            // opens with.
            d->DBEdit1->setText(d1.toString(QStringLiteral("dd.MM.yyyy")));
            d->DBEdit2->setText(d1.addDays(2).toString(QStringLiteral("dd.MM.yyyy")));
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("dny")));
        // Any window beyond the three expected ones, such as an error message, fails the test with
        // its class name.
        s.jinak([](QWidget* w) { ADD_FAILURE() << "unexpected " << w->metaObject()->className(); });
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("dny.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    // The amounts are looked for with a plain space between the thousands, so no-break spaces are
    // replaced in a copy of the text first. Finding an amount shows only that it is printed
    // somewhere; which day it belongs to is checked on DnyPokladny above.
    const QString text = testsupport::textPdf(pdf);
    // the day's closing balances, each the next day's opening
    for (const char* c : {"1 100,00", "1 300,00", "1 600,00", "1 000,00"})
        EXPECT_TRUE(QString(text).replace(QChar(0x00A0), QLatin1Char(' ')).contains(u(c))) << c << "\n" << text.toStdString();
    // The heading tells that the layout by days was printed and not the one by statement.
    EXPECT_TRUE(text.contains(u("Přehled pokladních výpisů po dnech"))) << text.toStdString();
}

// The overview by statement: a closed statement's sales, cash and card
// apart, each sale counted once; an open statement is not in it.
TEST(UzivatelPrehledyDeniku, TheOverviewByStatementSumsTheSalesOfTheClosedStatements)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    const QDate d = programtime::today().addDays(-2);
    // statement 7 closed, with a cash sale of 121 and a card sale of 242; statement 8 open with a sale of 999
    for (const auto& [vypis, uz] : {std::pair{7, true}, std::pair{8, false}})
        proved(u("insert into S017 (VYPIS, TYP, DATUM, DATUMUZ, POCSTAV, KNIHA, UZEL, CU) values (%1, 'PH', '%2 08:00:00', %3, 0, 1, %4, 1)")
                   .arg(vypis)
                   .arg(d.toString(Qt::ISODate), uz ? u("'") + d.toString(Qt::ISODate) + u(" 18:00:00'") : u("null"))
                   .arg(TH002.Uzel));
    // KODOZ 0 marks the cash sale and 901 the card sale. The sale of the open statement has
    // amounts that no sum of the other two gives, so 999,00 or 826,00 in the print could only come
    // from it.
    const struct {
        int doklad, vypis, kodoz, celk, zaklad, dph;
    } prodeje[] = {{1, 7, 0, 121, 100, 21}, {2, 7, 901, 242, 200, 42}, {3, 8, 0, 999, 826, 173}};
    // %5 stands twice, and one arg() call fills both places: FAKTCELK and KCCELC get the same
    // total. The base and the VAT follow in KCBD2 and KCDPH2, for the first sale 100 + 21 = 121.
    for (const auto& r : prodeje)
        proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, VYPIS, KODOZ, FAKTCELK, KCCELC, KCBD2, KCDPH2, BS, MENA, KURZ)"
                 " values (%1, '56', 'PR', '%2', %3, %4, %5, %5, %6, %7, 'N', 'CZK', 1)")
                   .arg(r.doklad)
                   .arg(d.toString(Qt::ISODate))
                   .arg(r.vypis)
                   .arg(r.kodoz)
                   .arg(r.celk)
                   .arg(r.zaklad)
                   .arg(r.dph));
    // Each sale has one line of quantity 1 priced at its base without VAT, so the lines add up to
    // the same 300 as the sales' bases. The breakdown by stock group needs these lines with their
    // SK.
    for (const auto& r : prodeje)
        proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, SKLAD, CISLO, SK, MJ, MNOZ, CENA, PCENA, SAZBADPH, BS)"
                 " values (%1, 1, '%2', '56', 1, 'X', '30', 'ks', 1, 0, %3, 21, 'N')")
                   .arg(r.doklad)
                   .arg(d.toString(Qt::ISODate))
                   .arg(r.zaklad));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní deník")}));
    auto* k = p.okno<TFormS23>();
    ASSERT_TRUE(k);
    for (const bool rozuctovani : {false, true}) {
    SCOPED_TRACE(rozuctovani ? "with the sales by group" : "totals only");
    // A new folder for each pass, so that a PDF left by the first pass cannot be taken for the
    // second one's.
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TSKPOKD5")));
        s.pak([&](QWidget* w) {
            auto* dlg = qobject_cast<TFormSDM*>(w);
            ASSERT_TRUE(dlg) << w->metaObject()->className();
            // Set in both passes, because the dialog opens with this box ticked. The kind of
            // totals is left alone, which means totals by statement.
            dlg->CheckBox3->setChecked(rozuctovani);
            QTest::mouseClick(dlg->btnTisk, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("vypisy")));
        s.jinak([](QWidget* w) { ADD_FAILURE() << "unexpected " << w->metaObject()->className(); });
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("vypisy.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf).replace(QChar(0x00A0), QLatin1Char(' '));
    // With VAT 121 + 242 = 363, without it 100 + 200 = 300, and the VAT 21 + 42 = 63. If joining
    // the lines counted the sales twice, the total would be 726.
    for (const char* c : {"363,00", "121,00", "242,00", "300,00", "63,00"})
        EXPECT_TRUE(text.contains(u(c))) << c << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("999,00"))) << "the open statement is not counted";
    // the sales of the closed statement by stock group: the goods' 300,00 without VAT
    EXPECT_EQ(text.contains(u("Zboží")), rozuctovani) << text.toStdString();
    // Checked in both passes: the open statement's base must not slip in through the breakdown by
    // group either.
    EXPECT_FALSE(text.contains(u("826,00"))) << text.toStdString();
    }
}

// The list limited to this node's statements ("Jen místní", a fresh desk's
// choice): both overviews hold only the statements the list shows, another
// node's closed statement with its sale of 555 is in neither; with "Všechny"
// it is in both.
TEST(UzivatelPrehledyDeniku, TheOverviewsHoldOnlyTheStatementsOfTheFilteredList)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    const QDate d = programtime::today().addDays(-2);
    const QString den = d.toString(Qt::ISODate);
    const int cizi = TH002.Uzel + 1;
    // The amounts differ so that the printed text alone tells which statement got in.
    const struct {
        int vypis, uzel, castka;
    } vypisy[] = {{7, TH002.Uzel, 121}, {9, cizi, 555}};
    for (const auto& v : vypisy) {
        // Both statements are closed. An open one would be missing from the overview by statement
        // anyway, and its absence would say nothing about the node.
        proved(u("insert into S017 (VYPIS, TYP, DATUM, DATUMUZ, POCSTAV, KNIHA, UZEL, CU)"
                 " values (%1, 'PH', '%2 08:00:00', '%2 18:00:00', 0, 1, %3, 1)")
                   .arg(v.vypis)
                   .arg(den)
                   .arg(v.uzel));
        // The same amount is stored twice over because the overviews read different tables: the
        // one by days takes the takings from the PR rows here, the one by statement takes the
        // sales from S021.
        proved(u("insert into S017 (VYPIS, TYP, DATUM, TRZBY, KNIHA, UZEL, CU) values (%1, 'PR', '%2 10:00:00', %3, 1, %4, 1)")
                   .arg(v.vypis)
                   .arg(den)
                   .arg(v.castka)
                   .arg(v.uzel));
        // %1 serves as both DOKLAD and VYPIS. The sale is given no node of its own; only its
        // statement number ties it to one.
        proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, VYPIS, KODOZ, FAKTCELK, KCCELC, KCND, BS, MENA, KURZ)"
                 " values (%1, '56', 'PR', '%2', %1, 0, %3, %3, %3, 'N', 'CZK', 1)")
                   .arg(v.vypis)
                   .arg(den)
                   .arg(v.castka));
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní deník")}));
    auto* k = p.okno<TFormS23>();
    ASSERT_TRUE(k);
    // a fresh desk shows its own statements; "Všechny" shows the other node's too
    ASSERT_TRUE(k->rbUzel[1]->isChecked());
    for (const auto& [volba, poDnech] : {std::pair{1, false}, std::pair{1, true}, std::pair{0, false}, std::pair{0, true}}) {
        SCOPED_TRACE(std::string(volba == 1 ? "this node's, " : "all, ") + (poDnech ? "by days" : "by statement"));
        k->rbUzel[volba]->click();
        zpracuj();
        // S017 holds four rows, a PH and a PR for each statement, but the list counts statements:
        // one for this node, two for all. Without this check a filter that did not take effect
        // would only show up later in the PDF.
        ASSERT_EQ(k->pFIBDataSet1->RecordCount(), volba == 1 ? 1 : 2);
        QTemporaryDir vystup;
        {
            testsupport::ModalniSkript s;
            s.pak(testsupport::nahledSestavy(u("TSKPOKD5")));
            s.pak([&](QWidget* w) {
                auto* dlg = qobject_cast<TFormSDM*>(w);
                ASSERT_TRUE(dlg) << w->metaObject()->className();
                // Nothing is clicked for the overview by statement, so those passes rely on the
                // dialog opening with that choice.
                if (poDnech) {
                    dlg->RadioGroup1->findChildren<QRadioButton*>().value(1)->click();
                    zpracuj();
                    dlg->CheckBox2->setChecked(true);
                }
                dlg->DBEdit1->setText(d.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
                dlg->DBEdit2->setText(d.addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
                QTest::mouseClick(dlg->btnTisk, Qt::LeftButton);
            });
            s.pak(ulozNahled(vystup.path(), QStringLiteral("prehled")));
            s.jinak([](QWidget* w) { ADD_FAILURE() << "unexpected " << w->metaObject()->className(); });
            klikni(k->btnF6);
            zpracuj();
        }
        const QString pdf = vystup.filePath(QStringLiteral("prehled.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf).replace(QChar(0x00A0), QLatin1Char(' '));
        // 121,00 must be there in all four passes. This shows that the overview is not simply
        // empty when 555,00 is missing from it.
        EXPECT_TRUE(text.contains(u("121,00"))) << text.toStdString();
        EXPECT_EQ(text.contains(u("555,00")), volba == 0) << text.toStdString();
    }
}

// The user's own condition of the book reaches the overviews' queries with
// its KNIHA and UZEL naming the statements' table; texts and other columns
// stay as they are, a switched-off one gives none.
TEST(UzivatelPrehledyDeniku, TheUserConditionNamesTheStatementsColumns)
{
    // Names match whole and in any letter case, and keep their spelling: Kniha becomes S017.Kniha,
    // while KnihaX stays. The prefix A. is replaced by the given table, B. is left alone, and text
    // in quotes is not touched. A leading # switches the condition off, which gives an empty
    // string, as blanks do.
    const struct {
        const char *podminka, *tabulka, *vysledek;
    } pripady[] = {
        {"(Kniha = 1)", "S017", "(S017.Kniha = 1)"},
        {"(A.UZEL = 3) and (Typ = 'PR')", "S017", "(S017.UZEL = 3) and (Typ = 'PR')"},
        {"uzel in (1,2) or Poznamka = 'Uzel A.Kniha'", "C", "C.uzel in (1,2) or Poznamka = 'Uzel A.Kniha'"},
        {"(B.Uzel = 1) and (KnihaX = 2)", "A", "(B.Uzel = 1) and (KnihaX = 2)"},
        {"#(Kniha = 1)", "S017", ""},
        {"   ", "S017", ""},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(stock::PodminkaDenikuPro(QString::fromUtf8(c.podminka), QString::fromUtf8(c.tabulka)).toStdString(),
                  std::string(c.vysledek))
            << c.podminka;
}

} // namespace prodejna_prehledy_test

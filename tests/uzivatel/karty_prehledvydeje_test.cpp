// "Přehled výdeje" of "Sklady → Skladové karty" as a user works it from a
// fresh first start: the entries of the first use, the issues by item and by
// item and worker, the lines of the row under the cursor, the marked cards'
// items alone, a date range backwards refused, the entries kept for the next
// time, and the print read back from the preview's PDF.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "stock/karty/forms12.h"
#include "stock/karty/formsgg.h"
#include "shared/dialogs/formtd1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace karty_prehledvydeje_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Dates are built in TS001.Rok, the year whose first and last day the dialog offers as its range
// at first, so the documents fall inside it whatever the calendar year of the run. den(3, 10)
// gives the 10th of March as "yyyy-03-10", the form put into the SQL literals.
QString den(int mesic, int d) { return QDate(TS001.Rok, mesic, d).toString(QStringLiteral("yyyy-MM-dd")); }

// Items KLA and HREB with their cards; consumption issues of KLA by workers 7
// and 8 and of HREB by 7, a receipt of KLA and an issue of another type that
// the overview leaves out.
void vydeje()
{
    // The string holds three quoted values, so the one %1 below fills CISLO, NAZEV and POPIS at
    // once. The item in S010 and its card in S011 thus get the same texts.
    for (const char* p : {"'KLA', 'Kladivo', 'ocelové'", "'HREB', 'Hřebíky', 'stavební'"}) {
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH) values (%1, 'ks', '1')").arg(u(p)));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ) values (1, %1, 'ks', 100)").arg(u(p)));
    }
    // CPRACOV (1, 2) and CISOSOBY (7, 8) differ on purpose of the check: the issue lines carry 7
    // or 8 in ODP, so a name looked up by the wrong number would not match the expected rows.
    proved(u("insert into M020 (CPRACOV, CISOSOBY, PRIJMENI, JMENO) values (1, 7, 'Dvořák', 'Jan')"));
    proved(u("insert into M020 (CPRACOV, CISOSOBY, PRIJMENI, JMENO) values (2, 8, 'Malá', 'Eva')"));
    // One document with a single line. mnoz is text because it goes into the SQL as it stands,
    // unquoted; odp is the worker's CISOSOBY; mesic sets the month, the day being the 10th
    // throughout.
    struct Radek {
        int doklad;
        const char *dp, *typdp, *cislo, *nazev, *mnoz;
        int odp, mesic;
    };
    // The quantities make a wrong filter show in the sums. KLA within types 60 to 69 is 2 + 3 + 4
    // = 9; counting document 6 of type 70 would give 10, counting the receipt 18.
    const Radek radky[] = {
        {1, "60", "SP", "KLA", "Kladivo", "2", 7, 3},   {2, "61", "SP", "KLA", "Kladivo", "3", 8, 4},
        {3, "60", "SP", "HREB", "Hřebíky", "5", 7, 5},  {4, "60", "SP", "KLA", "Kladivo", "4", 7, 6},
        {5, "10", "NA", "KLA", "Kladivo", "9", 7, 6},   {6, "70", "SP", "KLA", "Kladivo", "1", 7, 6},
    };
    for (const Radek& r : radky) {
        // QString::arg fills the lowest placeholder left: the number takes %1, then the three
        // strings take %2 to %4 in one call. %4 stands twice, so DATUM and DATZAPIS share the day.
        proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, DATZAPIS) values (%1, '%2', '%3', '%4', '%4 10:00')")
                   .arg(r.doklad)
                   .arg(u(r.dp), u(r.typdp), den(r.mesic, 10)));
        // The order of the arg calls matters: %1 is the document, the six strings fill %2 to %7
        // and ODP comes last as %8. The numbers need calls of their own, since the form with
        // several arguments takes strings only.
        proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA, KC, ODP)"
                 " values (%1, 1, '%2', '%3', '%4', 2, 'A', 'N', 1, '%5', '%6', 'ks', %7, 0, 0, %8)")
                   .arg(r.doklad)
                   .arg(den(r.mesic, 10), u(r.dp), u(r.typdp), u(r.cislo), u(r.nazev), u(r.mnoz))
                   .arg(r.odp));
    }
}

// Gives one text per row, the named columns joined by "|". It reads the model without a null test,
// so call it only after a search has given the grid one.
QStringList obsah(QTableView* g, std::initializer_list<const char*> pole)
{
    QStringList r;
    for (int i = 0; i < g->model()->rowCount(); ++i) {
        QStringList b;
        for (const char* p : pole) b << textBunky(g, i, p);
        r << b.join(u("|"));
    }
    // Sorting makes the result independent of the grid's own order, so the expected lists must be
    // in text order too, where "10|7" would stand before "2|8".
    r.sort();
    return r;
}

// One dialog is kept open through the whole test, and each search starts from the entries the
// earlier ones left, so moving a step changes the sums expected after it.
TEST(UzivatelPrehledVydeje, TheIssuesByItemAndWorkerAndTheLinesUnderTheCursor)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    vydeje();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnPrehledy->isEnabled());
    // Declared outside the script's block because the PDF is read after the dialogs have closed;
    // the directory is deleted with this object.
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        // The step is queued before the click on btnPrehledy that opens the dialog. An ASSERT in
        // it leaves only the lambda, not the test, so the checks after the block still run.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSGG*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Přehledy výdeje materiálu"));
            // the first use: the stock year, the consumption types 60 to 69, no warehouse, no marks
            EXPECT_EQ(d->Edit[TFormSGG::Datum1]->text(), TS001.Datum0101.toString(u("dd.MM.yyyy")));
            EXPECT_EQ(d->Edit[TFormSGG::Datum2]->text(), TS001.Datum3112.toString(u("dd.MM.yyyy")));
            EXPECT_EQ(d->Edit[TFormSGG::Dp1]->text(), u("60"));
            EXPECT_EQ(d->Edit[TFormSGG::Dp2]->text(), u("69"));
            EXPECT_TRUE(d->Edit[TFormSGG::Sklad1]->text().isEmpty());
            EXPECT_FALSE(d->CheckBoxOznacene->isEnabled());

            // a range backwards: said, nothing searched
            d->Edit[TFormSGG::Datum1]->setText(QDate(TS001.Rok, 12, 31).toString(u("dd.MM.yyyy")));
            d->Edit[TFormSGG::Datum2]->setText(QDate(TS001.Rok, 1, 1).toString(u("dd.MM.yyyy")));
            QTest::mouseClick(d->btnVyhledat, Qt::LeftButton);
            EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Datum od je pozdější než datum do !")});
            // The grid has no model until a search succeeds, so a null one proves that the refused
            // range never reached it.
            EXPECT_EQ(d->DBGridA21->model(), nullptr);
            d->Edit[TFormSGG::Datum1]->setText(TS001.Datum0101.toString(u("dd.MM.yyyy")));
            d->Edit[TFormSGG::Datum2]->setText(TS001.Datum3112.toString(u("dd.MM.yyyy")));
            // Drops the refusal just checked, so that the next search can be required to say
            // nothing at all.
            p.odpovedi().clear();

            QTest::mouseClick(d->btnVyhledat, Qt::LeftButton);
            EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
            EXPECT_EQ(obsah(d->DBGridA21, {"CISLO", "MNOZ"}), (QStringList{u("HREB|5,00"), u("KLA|9,00")}));
            // The 9 pieces of KLA split into 2 + 4 = 6 for worker 7 (documents 1 and 4) and 3 for
            // worker 8 (document 2).
            EXPECT_EQ(obsah(d->DBGridA22, {"CISLO", "ODP", "MNOZ", "JMENPRAC"}),
                      (QStringList{u("HREB|7|5,00|Dvořák  Jan"), u("KLA|7|6,00|Dvořák  Jan"), u("KLA|8|3,00|Malá  Eva")}));
            // by item: every line of the item under the cursor
            for (int i = 0; i < d->DBGridA21->model()->rowCount(); ++i)
                if (textBunky(d->DBGridA21, i, "CISLO") == u("KLA")) d->DBGridA21->setCurrentIndex(d->DBGridA21->model()->index(i, 0));
            EXPECT_EQ(obsah(d->DBGridA23, {"DOKLAD", "ODP"}), (QStringList{u("1|7"), u("2|8"), u("4|7")}));
            // by worker: the lines of the item and the worker under the cursor only
            d->PageControl1->setCurrentIndex(1);
            // Both columns have to match: KLA has a row for each of two workers, and worker 7 also
            // has a row for HREB.
            for (int i = 0; i < d->DBGridA22->model()->rowCount(); ++i)
                if (textBunky(d->DBGridA22, i, "CISLO") == u("KLA") && textBunky(d->DBGridA22, i, "ODP") == u("7"))
                    d->DBGridA22->setCurrentIndex(d->DBGridA22->model()->index(i, 0));
            // Document 2 drops out here, being worker 8's, though it was listed for the same item
            // on the first page.
            EXPECT_EQ(obsah(d->DBGridA23, {"DOKLAD", "ODP"}), (QStringList{u("1|7"), u("4|7")}));
            // the worker's number narrows the summaries; a warehouse of letters is refused
            d->Edit[TFormSGG::CisOsoby]->setText(u("8"));
            QTest::mouseClick(d->btnVyhledat, Qt::LeftButton);
            EXPECT_EQ(obsah(d->DBGridA21, {"CISLO", "MNOZ"}), QStringList{u("KLA|3,00")});
            d->Edit[TFormSGG::CisOsoby]->clear();
            d->Edit[TFormSGG::Sklad1]->setText(u("jedna"));
            QTest::mouseClick(d->btnVyhledat, Qt::LeftButton);
            // The answers were last cleared before the first valid search, so this single text
            // also shows that the searches since then were silent.
            EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaný sklad !")});
            // The worker's number is already cleared, so a search that had run would give both
            // items; the 3,00 can only be the earlier result.
            EXPECT_EQ(obsah(d->DBGridA21, {"CISLO", "MNOZ"}), QStringList{u("KLA|3,00")}) << "the last search stays";
            d->Edit[TFormSGG::Sklad1]->setText(u("1"));
            d->Edit[TFormSGG::Dp2]->setText(u("60"));
            QTest::mouseClick(d->btnVyhledat, Qt::LeftButton);
            // With the types cut to 60 alone, document 61 and its 3 pieces go: KLA is 2 + 4 = 6.
            // These entries are the ones the print and the kept settings are checked against.
            EXPECT_EQ(obsah(d->DBGridA21, {"CISLO", "MNOZ"}), (QStringList{u("HREB|5,00"), u("KLA|6,00")}));

            // the print choice: left with "Konec", nothing printed (no preview follows)
            {
                // A second script, because the print choice opens while the outer step is still
                // running inside the first dialog.
                testsupport::ModalniSkript t;
                t.pak([](QWidget* w) {
                    auto* v = qobject_cast<TFormTD1*>(w);
                    ASSERT_TRUE(v) << w->metaObject()->className();
                    QTest::mouseClick(v->btnKonec, Qt::LeftButton);
                });
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
            }
            // the print by item through the preview of the print choice, which offers the printer too
            {
                testsupport::ModalniSkript t;
                t.pak([](QWidget* w) {
                    auto* v = qobject_cast<TFormTD1*>(w);
                    ASSERT_TRUE(v) << w->metaObject()->className();
                    EXPECT_EQ(v->windowTitle(), u("Přehledy výdeje materiálu"));
                    ASSERT_EQ(v->ListBox1->count(), 1);
                    EXPECT_EQ(v->ListBox1->item(0)->text().trimmed(), u("Podle položek"));
                    EXPECT_EQ(v->f6param[0].NAZEV.str().trimmed(), u("TSKPVYD1"));
                    EXPECT_TRUE(v->btnPrint->isVisible());
                    QTest::mouseClick(v->btnPreview, Qt::LeftButton);
                });
                // Queued second, as the preview comes up only after the click in the step before.
                // It leaves vydej.pdf in the temporary directory.
                t.pak(ulozNahled(vystup.path(), QStringLiteral("vydej")));
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
            }
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        klikni(k->btnPrehledy);
    }
    const QString pdf = vystup.filePath(QStringLiteral("vydej.pdf"));
    // Stops the test here if a step above broke off before the preview was saved.
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // No-break spaces from the PDF become plain ones, or the title of several words would not be
    // found.
    const QString text = testsupport::textPdf(pdf).replace(QChar(0xa0), QLatin1Char(' '));
    for (const QString& co : {u("Přehled výdeje materiálu podle položek"), u("KLA"), u("Kladivo"), u("HREB"), u("6,00"), u("5,00")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // the entries kept for the next time
    EXPECT_EQ(VratParam(TH002.CU, u("PREHV_DP2")), u("60"));
    // Neither value is a first-use entry (69 and an empty warehouse), so a match means that the
    // typed ones were stored.
    EXPECT_EQ(VratParam(TH002.CU, u("PREHV_SKLAD1")), u("1"));
}

TEST(UzivatelPrehledVydeje, TheMarkedCardsItemsAloneInTheSummariesAndTheLines)
{
    UzivatelskyProgram p;
    vydeje();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    // Without the focus on the grid, the Space sent below would not reach it.
    k->DBGrid1->setFocus();
    int radek = -1;
    // The item number is looked for in the first two columns. If no row has it, radek stays -1 and
    // the assertion stops the test before an invalid index is used.
    for (int i = 0; i < k->DBGrid1->model()->rowCount(); ++i)
        if (k->DBGrid1->model()->index(i, 1).data().toString().trimmed() == u("HREB")
            || k->DBGrid1->model()->index(i, 0).data().toString().trimmed() == u("HREB"))
            radek = i;
    ASSERT_GE(radek, 0);
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(radek, 0));
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(k->f5key.size(), 1);
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSGG*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->CheckBoxOznacene->isEnabled());
            // Marks switch the box on by themselves; in the test above, without marks, it was
            // disabled.
            EXPECT_TRUE(d->CheckBoxOznacene->isChecked());
            // The dialog gets item numbers alone, while the key of a marked card also carries its
            // warehouse, as in "1++PIL".
            EXPECT_EQ(d->znacky, QStringList{u("HREB")});
            QTest::mouseClick(d->btnVyhledat, Qt::LeftButton);
            EXPECT_EQ(obsah(d->DBGridA21, {"CISLO", "MNOZ"}), QStringList{u("HREB|5,00")});
            // No row was chosen by hand: the search itself puts the cursor on the only item, and
            // its one line is document 3.
            EXPECT_EQ(obsah(d->DBGridA23, {"DOKLAD"}), QStringList{u("3")});
            d->CheckBoxOznacene->setChecked(false);
            QTest::mouseClick(d->btnVyhledat, Qt::LeftButton);
            // With the box off the same search brings KLA back beside HREB, so the marks narrow
            // the result only while it is checked.
            EXPECT_EQ(d->DBGridA21->model()->rowCount(), 2);
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        klikni(k->btnPrehledy);
    }
}

} // namespace karty_prehledvydeje_test

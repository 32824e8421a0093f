// "Mzdové výměry" as the payroll clerk works it on a fresh installation: the
// employee written in "Mzdy → Personalistika", the window opened from the
// book, a new assessment of the payroll month typed with its rate split, the
// wrong entries refused, the assessment written into the employee's wage and
// the history, and deleted again.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "payroll/cislamezd.h"
#include "payroll/formm11.h"
#include "payroll/dialogvymery.h"
#include "payroll/formmdf.h"
#include "payroll/pracovnicitest.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include <QTemporaryDir>
#include <QRadioButton>

using testsupport::UzivatelskyProgram;

namespace {

// Exercises the wage assessment window from entry to print by clicking through the real forms,
// then checks the tables behind them. Modal windows are handled by a ModalniSkript: its steps are
// queued first, and the click that opens the window comes after, so the code in the lambdas runs
// during that later click. Messages and questions go through program.odpovedi(), which is cleared
// before a step whose texts are compared. M161 holds the assessments, M020 the employee's wage and
// M071 the history texts.
QString Tvu(const char* t) { return QString::fromUtf8(t); }
QStringList radkyV(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }
// Formats an expected amount with the program's own function, so the checks do not fix the look of
// a number by hand.
QString kc(int c) { return TextCastkyMezd(Currency::fromInt(c), 2); }

}   // namespace

TEST(UzivatelVymery, AnAssessmentOfThePayrollMonthSetsTheRateAndIsDeletedAgain)
{
    UzivatelskyProgram program;
    pracovnicitest::Pracovnik novy;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, novy));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    f->DBGrid1->setFocus();
    // The window works for the employee of the current row, so a row must be current before the
    // button is clicked.
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->btnVymery->isEnabled());

    testsupport::ModalniSkript s;
    // An ASSERT that fails in here leaves only this lambda; the test body after the click still
    // runs.
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormMDF*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->DBGrid1->rowCount(), 0);
        // Saving is possible only once an entry has been opened with btnNovy.
        EXPECT_FALSE(d->btnZapsat->isEnabled());
        // wrong entries: a split of 120/30, a rate that is no number, a date that is none
        const struct { const char* pole; const char* text; const char* zprava; } chyby[] = {
            {"PROCTAR1", "120", "Hodnota v % základní a pohyblivé složky musí dát dohromady 100 % (základní složka nad 0) !"},
            {"HODTARIF", "ab", "Chybně zadaná hodnota \"ab\" - Hodinová sazba !"},
            {"DATVYST", "31.2.", "Chybně zadané datum vystavení !"},
        };
        // Each wrong value is typed into a new entry of its own, so one refusal cannot hide
        // another.
        for (const auto& c : chyby) {
            SCOPED_TRACE(c.pole);
            QTest::mouseClick(d->btnNovy, Qt::LeftButton);
            ASSERT_TRUE(d->bF2);
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Pole(QLatin1String(c.pole)), QLatin1String(c.text)));
            // Emptied just before saving, so that the text found below comes from this attempt.
            program.odpovedi().clear();
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            EXPECT_TRUE(program.odpovedi().texts().contains(Tvu(c.zprava))) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(d->bF2);   // the entry stays open to be mended
            // The same button has two uses: with an entry open it drops the entry, and otherwise
            // it deletes the selected assessment. The Yes is queued beforehand for the question it
            // asks.
            program.odpovedi().answer(ui::Yes);
            QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
            EXPECT_FALSE(d->bF2);
        }
        // None of the three refused entries may have left a row behind.
        EXPECT_EQ(radkyV(QStringLiteral("select count(*) from M161")), QStringList{QStringLiteral("0")});

        // a new assessment of the payroll month: an hourly rate split 70/30
        QTest::mouseClick(d->btnNovy, Qt::LeftButton);
        EXPECT_EQ(d->Pole(QStringLiteral("OBDOBI"))->text(), QStringLiteral("202601"));
        EXPECT_EQ(d->Pole(QStringLiteral("DATVYST"))->text(), QStringLiteral("15.12.2026"));
        // The split of 70 to 30 is proposed by the new entry itself; the test types only the rate.
        EXPECT_EQ(d->Pole(QStringLiteral("PROCTAR1"))->text(), kc(70));
        EXPECT_EQ(d->Pole(QStringLiteral("PROCTAR2"))->text(), kc(30));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Pole(QStringLiteral("HODTARIF")), QStringLiteral("155")));
        // The parts are whole numbers that must add up to the rate: 70 % of 155 is 108.5 and
        // becomes 109, which leaves 46. Rounding the other half, 46.5, up as well would make 156.
        EXPECT_EQ(d->Pole(QStringLiteral("HODTARIF1"))->text(), kc(109));
        EXPECT_EQ(d->Pole(QStringLiteral("HODTARIF2"))->text(), kc(46));
        program.odpovedi().clear();
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(d->bF2);
        EXPECT_EQ(d->DBGrid1->rowCount(), 1);
        EXPECT_EQ(radkyV(QStringLiteral("select Obdobi, HodTarif1, HodTarif2, HodTarif, ProcTar1, ProcTar2 from M161")),
                  QStringList{QStringLiteral("202601|109|46|155|70|30")});
        // The basic part becomes the hourly rate and the variable part the personal supplement, so
        // the wage in M020 carries the split and not the 155.
        EXPECT_EQ(radkyV(QStringLiteral("select HodSazba, Osobni1 from M020")), QStringList{QStringLiteral("109|46")});

        // deleted again: the list is empty, the wage stays
        d->DBGrid1->setCurrentCell(0, 0);
        program.odpovedi().answer(ui::Yes);
        QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        EXPECT_EQ(d->DBGrid1->rowCount(), 0);
        // With the last assessment gone, the fields must not go on showing its values.
        EXPECT_TRUE(d->Pole(QStringLiteral("HODTARIF"))->text().isEmpty());
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    QTest::mouseClick(f->btnVymery, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(radkyV(QStringLiteral("select count(*) from M161")), QStringList{QStringLiteral("0")});
    // Deleting an assessment does not restore the earlier wage: 109 and 46 remain in M020.
    EXPECT_EQ(radkyV(QStringLiteral("select HodSazba, Osobni1 from M020")), QStringList{QStringLiteral("109|46")});
    // Sorted by text, so the deletion comes before the entry although it happened later. The two
    // rows also show that the refused entries left no trace in the history.
    EXPECT_EQ(radkyV(QStringLiteral("select Obdobi, Text from M071 where Text containing 'výměr' order by Text")),
              (QStringList{Tvu("202601|Výmaz výměru na období 202601"),
                           Tvu("202601|Zápis výměru na období 202601 - základ: 109, osobní: 46, aktualizace mzdy pracovníka")}));
}

// The overview of the assessments printed from the book's print list; without
// the right to correct the employee records the window does not open.
TEST(UzivatelVymery, TheOverviewPrintsTheAssessmentsAndTheWindowNeedsTheRightToCorrect)
{
    // The assessment is first made through the window, as a clerk would do it, so the printed
    // figures come from the program's own split of the rate.
    UzivatelskyProgram program;
    pracovnicitest::Pracovnik novy;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, novy));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    f->DBGrid1->setFocus();
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::zpracujUdalosti();
    {
        // The block ends this script before the next one is set up; each opening of a dialog below
        // has its own.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormMDF*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::mouseClick(d->btnNovy, Qt::LeftButton);
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Pole(QStringLiteral("HODTARIF")), QStringLiteral("155")));
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        QTest::mouseClick(f->btnVymery, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_EQ(radkyV(QStringLiteral("select count(*) from M161")), QStringList{QStringLiteral("1")});

    // "Přehled mzdových výměrů" from the print list: first a period that is none, then the copy of the assessment
    QTemporaryDir vystup;
    // Prints once from the book's list. The steps are queued in the order the windows appear: the
    // choice of the report, its dialog, the preview. `druh` is the position in
    // Vymery::DruhyPrehledu(), where 0 keeps the preselected kind, and `pdf` names the saved
    // output.
    const auto tisk = [&](const QString& obdobi2, int druh, const QString& pdf) {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZMVYM1")));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TDialogVymery*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), Tvu("Přehled mzdových výměrů"));
            // The dialog starts with the payroll month at both ends and the employee of the
            // current row.
            EXPECT_EQ(d->Obdobi1->text(), QStringLiteral("202601"));
            EXPECT_EQ(d->Obdobi2->text(), QStringLiteral("202601"));
            EXPECT_EQ(d->CPracov1->text(), QStringLiteral("1"));
            if (druh > 0) {
                for (QRadioButton* r : d->RadioGroup1->findChildren<QRadioButton*>())
                    // on its circle: a wide button takes a click on its text only
                    if (r->text() == Vymery::DruhyPrehledu()[druh]) QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
                // the overview by period takes everyone
                if (druh == 2) EXPECT_TRUE(d->CPracov1->text().isEmpty());
            }
            ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Obdobi2, obdobi2));
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        // An empty name means that no preview is expected, so no step is queued for one.
        if (!pdf.isEmpty()) s.pak(cesta::ulozNahled(vystup.path(), pdf));
        QTest::mouseClick(f->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    };
    // Month 13 is no period, so the dialog must answer with a message and not a preview.
    ASSERT_NO_FATAL_FAILURE(tisk(QStringLiteral("202613"), 0, QString()));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tvu("Chybně zadané období (rrrrmm): 202601 - 202613 !")});
    program.odpovedi().clear();
    // The range January to December 2026 includes the single assessment of 202601.
    ASSERT_NO_FATAL_FAILURE(tisk(QStringLiteral("202612"), 0, QStringLiteral("opis")));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // Non-breaking spaces in the text taken from the PDF become ordinary ones; otherwise phrases
    // with a space, such as the name, might not match.
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("opis.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Mzdový výměr", "Nováková Jana", "202601", "Základní složka", "109,00", "46,00", "155,00"})
        EXPECT_TRUE(text.contains(Tvu(t))) << t << "\n" << text.toStdString();
    ASSERT_NO_FATAL_FAILURE(tisk(QStringLiteral("202612"), 2, QStringLiteral("obdobi")));
    const QString obdobi = testsupport::textPdf(vystup.filePath(QStringLiteral("obdobi.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"Mzdové výměry za období", "Nováková Jana", "155,00"})
        EXPECT_TRUE(obdobi.contains(Tvu(t))) << t << "\n" << obdobi.toStdString();

    // the right to correct the employee records taken away: a message, no window
    testsupport::proved(program.instalace().sysDb(),
                        QStringLiteral("update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, 'M020', 'F9', 'N') "
                                       "matching (CU, TABULKA, KOD)"));
    // The right was changed straight in the system database, so FormH02 has to read the rights
    // again before the click can be refused.
    FormH02->pripravDotazy();
    FormH02->NactiVzorPrav();
    program.odpovedi().clear();
    {
        testsupport::ModalniSkript s;   // no dialog may open
        QTest::mouseClick(f->btnVymery, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The comparison is exact: this one message and nothing else. The button belongs to the book
    // opened at the start, so the right is checked at the click and not just when the book opens.
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tvu("Nemáte oprávnění pro opravy !")});
}

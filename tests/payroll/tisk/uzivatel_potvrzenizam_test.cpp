// "Mzdy → Personalistika", F6, "Potvrzení o zaměstnání" as a user works it
// on a fresh installation: the employee written, two absences following day
// after day typed in "Mzdy → Absence", then the course of sickness printed
// as one period and the confirmation of the employment with its length on
// the day it is printed; the PDF text read back.
#include <gtest/gtest.h>
#include <QInputDialog>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/nemoctest.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "shared/context/datamodule1.h"
#include "support/hodiny.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tpzu(const char* t) { return QString::fromUtf8(t); }

// F6 in the personnel book, the confirmation with variant `volba`, its preview saved as `jmeno`.pdf.
void potvrzeniPzu(TFormM11* okno, int volba, const QString& slozka, const QString& jmeno, bool srazky)
{
    // The queue must match the windows one for one: print list, report dialog, the question about
    // deductions if it is expected, and the preview. A window too many or too few would hand a
    // step the wrong widget, which the casts below report by class name.
    testsupport::ModalniSkript s;
    s.pak(testsupport::nahledSestavy(QStringLiteral("TMZPZAM1")));
    s.pak([volba](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), Tpzu("Potvrzení o zaměstnání"));
        // the payroll's January proposes the last quarter of the year before
        EXPECT_EQ(d->Mes1->text(), QStringLiteral("10"));
        // With the payroll at 202601 the proposal is months 10 to 12 of 2025, so both the months
        // and the year step back.
        EXPECT_EQ(d->Mes2->text(), QStringLiteral("12"));
        EXPECT_EQ(d->Rok->text(), QString::number(TM001.Rok - 1));
        EXPECT_EQ(d->CPracov1->text(), QStringLiteral("1"));
        auto* prumer = d->findChild<QRadioButton*>(QStringLiteral("Volba1"));
        ASSERT_TRUE(prumer);
        // The choice of the average must be available whichever variant is about to be picked.
        EXPECT_TRUE(prumer->isEnabled());
        auto* b = d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(volba));
        ASSERT_TRUE(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    // The question about the last deductions is expected only when the caller says so; in this
    // test it comes with variant 0 and not with variant 2.
    if (srazky)
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->labelText(), Tpzu("Srážky byly naposledy sraženy: "));
            // The month typed here has to turn up in the printed confirmation, where the test
            // looks for it.
            d->setTextValue(QStringLiteral("2026/01"));
            d->accept();
        });
    s.pak(cesta::ulozNahled(slozka, jmeno));
    QTest::mouseClick(okno->btnF6, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

}   // namespace

TEST(PotvrzeniOZamestnani, TheCourseOfSicknessAndTheLengthOfTheEmploymentArePrinted)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);
    pracovnicitest::Pracovnik p;
    // The start date fixes the length of employment that is checked at the end of the test.
    p.dalsi = {{"DATNAST", QStringLiteral("15.03.2015")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    program.odpovedi().clear();

    TFormM14* absence = nullptr;
    // The second absence begins on 10 January, the day after the first one ends. Together they run
    // from 5 to 14 January, which is 10 days counting both ends.
    ASSERT_NO_FATAL_FAILURE(nemoctest::zapisAbsence(program, 1,
                                                    {{QStringLiteral("05.01.2026"), QStringLiteral("09.01.2026")},
                                                     {QStringLiteral("10.01.2026"), QStringLiteral("14.01.2026")}},
                                                    absence));
    absence->close();
    UzivatelskyProgram::zpracujUdalosti();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* okno = program.okno<TFormM11>();
    ASSERT_TRUE(okno);
    QTemporaryDir vystup;
    ASSERT_NO_FATAL_FAILURE(potvrzeniPzu(okno, 2, vystup.path(), QStringLiteral("nemoci"), false));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString nemoci = testsupport::textPdf(vystup.filePath(QStringLiteral("nemoci.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"průběh nemoci", "Nováková Jana", "05.01.2026", "14.01.2026", "10"})
        EXPECT_TRUE(nemoci.contains(Tpzu(t))) << t << "\n" << nemoci.toStdString();
    // The end of the first absence would be printed only if the two were kept apart, so its
    // absence from the text proves the merging.
    EXPECT_FALSE(nemoci.contains(QStringLiteral("09.01.2026"))) << "one period, not two";

    // the average net earnings of the last quarter: he has no wage in it, so none is kept
    {
        // No step for the preview is queued, because this choice is expected to end with a message
        // instead of a printout.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZPZAM1")));
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Volba1")), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        QTest::mouseClick(okno->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The months are left as the dialog proposes them, so the message names October to December
    // 2025, while the payroll itself stands in January 2026.
    EXPECT_TRUE(program.odpovedi().texts().join(QLatin1Char('|')).contains(Tpzu("nemá v období 202510 - 202512 žádnou mzdu")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // The coalesce turns an empty field into 0, so the check holds whether the average is null or
    // zero.
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select coalesce(ONZ_PRUMCM, 0) from M020 where CPRACOV = 1")).toDouble(), 0.0);
    program.odpovedi().clear();

    // printed on 30 June: eleven years and the 108 days from 15 March
    {
        // The clock is held at 30 June 2026 only within this block, so the printed length does not
        // depend on the day the test runs. From 15 March 2015 to 15 March 2026 is eleven years;
        // then 17 days of March, 30 of April, 31 of May and 30 of June make 108, with both end
        // days counted.
        testsupport::PevnyCas den(QDate(2026, 6, 30));
        ASSERT_NO_FATAL_FAILURE(potvrzeniPzu(okno, 0, vystup.path(), QStringLiteral("zapoctovy"), true));
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    const QString listek = testsupport::textPdf(vystup.filePath(QStringLiteral("zapoctovy.pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* t : {"zápočtový list", "Nováková Jana", "15.03.2015", "11", "108", "roků", "dnů", "důchodového pojištění", "2026/01",
                          "Vzdělání"})
        EXPECT_TRUE(listek.contains(Tpzu(t))) << t << "\n" << listek.toStdString();
}

// The average net earnings of January 2026 after the month's wage: a range of
// months the wrong way round is refused and keeps nothing; the right one asks
// for the correction, keeps the average in the employee's record and prints it.
TEST(PotvrzeniOZamestnani, TheAverageNetEarningsAreKeptForTheRegistrationNotices)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    pracovnicitest::Pracovnik p;
    // January's wage is needed here, since the average is taken from computed wages; the test
    // above showed that a period without one is refused.
    p.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tpzu("Výpočet mezd")}));
    TFormM12* mzdy = program.okno<TFormM12>();
    ASSERT_TRUE(mzdy);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, mzdy, 0));
    mzdy->close();
    UzivatelskyProgram::zpracujUdalosti();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* okno = program.okno<TFormM11>();
    ASSERT_TRUE(okno);
    // The flag dale says whether the range is expected to be accepted. If so, the correction
    // question and the preview are queued too and the text of the PDF is returned; if not, the
    // script ends with the dialog and the result is an empty string.
    auto prumer = [&](const char* mes1, const char* mes2, bool dale) {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TMZPZAM1")));
        s.pak([=](QWidget* w) {
            auto* d = qobject_cast<TFormMD2*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::mouseClick(d->findChild<QRadioButton*>(QStringLiteral("Volba1")), Qt::LeftButton);
            // All three fields are overwritten, because the dialog would otherwise keep its
            // proposal from the year before. The old text is selected first so that the typing
            // replaces it.
            for (auto [pole, text] : {std::pair{d->Mes1, mes1}, std::pair{d->Mes2, mes2}, std::pair{d->Rok, "2026"}}) {
                pole->selectAll();
                QTest::keyClicks(pole, QString::fromLatin1(text));
            }
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        if (dale) {
            s.pak([](QWidget* w) {
                auto* d = qobject_cast<QInputDialog*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                EXPECT_EQ(d->labelText(), Tpzu("Korekce hrubé mzdy (+/-)"));
                // The correction is accepted at its default of 0, so the average rests on the
                // computed wage alone.
                EXPECT_EQ(d->textValue(), QStringLiteral("0"));
                d->accept();
            });
        }
        // The folder lives only as long as this call, so the PDF is read before returning and each
        // call starts with an empty folder.
        QTemporaryDir vystup;
        if (dale) s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("prumer")));
        QTest::mouseClick(okno->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
        return dale ? testsupport::textPdf(vystup.filePath(QStringLiteral("prumer.pdf"))).replace(QChar(0xA0), QLatin1Char(' ')) : QString();
    };
    auto ulozeno = [] {
        return testsupport::hodnota(DataModule1->pFIBDBData, QStringLiteral("select coalesce(ONZ_PRUMCM, 0) from M020 where CPRACOV = 1")).toDouble();
    };
    // February to January is the wrong way round. The zero checked afterwards shows that the
    // refusal came before anything was stored.
    prumer("2", "1", false);
    EXPECT_TRUE(program.odpovedi().texts().join(QLatin1Char('|')).contains(Tpzu("Zadejte měsíce od - do")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ulozeno(), 0.0);
    program.odpovedi().clear();

    const QString text = prumer("1", "1", true);
    // The whole list is compared, so the notice about the stored average must be the only message.
    // The carriage return inside it is part of the text.
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tpzu(" Průměrná čistá měsíční mzda se uložila\r do personalistiky - použije se pro ONZ")});
    const double cista = ulozeno();
    // a full month's 30 000 gross, less about a fifth
    EXPECT_GT(cista, 20000.0);
    // The bounds are wide on purpose: a fifth off 30 000 leaves about 24 000, and small changes in
    // the deductions should not break the test.
    EXPECT_LT(cista, 30000.0);
    QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
    // The stored value is formatted in the Czech way, with a decimal comma and grouped thousands,
    // so 24000.5 would read 24 000,50. This ties the printed amount to the one kept in the
    // database; the spaces are made plain on both sides.
    const QString castka = cz.toString(cista, 'f', 2).replace(QChar(0xA0), QLatin1Char(' '));
    for (const QString& t : {Tpzu("Průměrná čistá měsíční mzda"), Tpzu("Nováková Jana"), castka})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
}

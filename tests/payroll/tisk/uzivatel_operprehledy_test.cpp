// "Mzdy → Výpočet mezd", F6 "Operativní přehledy" as a user works it on a
// fresh installation: two employees and their January wages computed, the
// holiday overview of the year in hours, then with the days too, and the
// incomes of the month, each read back from the PDF; the holiday's own box
// appears with its overview only.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm12.h"
#include "payroll/formmd2.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString opT(const char* t) { return QString::fromUtf8(t); }

testsupport::ModalniSkript::Krok opDialog(int volba, bool veDnech)
{
    // The values are captured by copy because the step runs only later, when the dialog opens, and
    // by then the parameters of opDialog are gone.
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormMD2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), opT("Operativní přehledy"));
        // The box must be hidden before a choice is made, so that the check after the click proves
        // that the choice itself showed it.
        EXPECT_FALSE(d->CheckBoxMail->isVisible());
        auto* b = d->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(volba));
        ASSERT_TRUE(b);
        // The click goes near the left edge, on the button's mark, as the middle of a wide button
        // may lie outside its short caption.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        // Choice 4 is the holiday overview; for the incomes, choice 0, the box has to stay hidden.
        EXPECT_EQ(d->CheckBoxMail->isVisible(), volba == 4);
        if (veDnech) {
            EXPECT_EQ(d->CheckBoxMail->text(), opT("Tisk přehled dovolené i ve dnech"));
            QTest::mouseClick(d->CheckBoxMail, Qt::LeftButton, {}, QPoint(6, d->CheckBoxMail->height() / 2));
            EXPECT_TRUE(d->CheckBoxMail->isChecked());
        }
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    };
}

}   // namespace

TEST(UzivatelOperPrehledy, TheHolidayInHoursAndTheIncomesArePrinted)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    TFormM12* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, f));
    ASSERT_GT(TM001.Rok, 2020);
    QTemporaryDir slozka;
    // The first two entries use the same choice and differ only in the days box, which changes the
    // title. Each entry has a file name of its own, so a PDF left by an earlier pass cannot
    // satisfy a later one.
    const struct { int volba; bool veDnech; const char* soubor; const char* titulek; } tisky[] = {
        {4, false, "dovolena", "Přehled čerpání dovolené v hodinách"},
        {4, true, "dovolenadny", "Přehled čerpání dovolené v hodinách i ve dnech"},
        {0, false, "prijmy", "Přehled příjmů"},
    };
    for (const auto& t : tisky) {
        SCOPED_TRACE(t.soubor);
        {
            // The steps are queued in the order in which the windows appear: print list, report
            // dialog, preview. They must be ready before F6 is clicked, because the modal windows
            // opened by it are answered by the script.
            testsupport::ModalniSkript s;
            s.pak(testsupport::nahledSestavy(QStringLiteral("TMZOPP11")));
            s.pak(opDialog(t.volba, t.veDnech));
            s.pak(cesta::ulozNahled(slozka.path(), QLatin1String(t.soubor)));
            f->DBGrid1->setFocus();
            QTest::mouseClick(f->btnF6, Qt::LeftButton);
            UzivatelskyProgram::zpracujUdalosti();
        }
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        // Non-breaking spaces become plain ones so that the titles typed here with ordinary spaces
        // can be found.
        const QString pdf = testsupport::textPdf(slozka.filePath(QLatin1String(t.soubor) + QStringLiteral(".pdf"))).replace(QChar(0xA0), QLatin1Char(' '));
        // The title of the first entry is also the beginning of the second one's, so it is the
        // second entry that tells the two printouts apart.
        for (const QString& text : {opT(t.titulek), opT("Nováková"), opT("Dvořák"), QString::number(TM001.Rok)})
            EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << "\n" << pdf.toStdString();
        // The gross wage is looked for in the incomes only; the holiday overviews are not checked
        // for it.
        if (t.volba == 0) EXPECT_TRUE(pdf.contains(opT("Hrubá mzda"))) << pdf.toStdString();
    }
}

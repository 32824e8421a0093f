// "Mzdy → Výpočet mezd", F8 "Výstup souboru PDSHL1 - hlášení na důch.
// spoření" as a user works it on a fresh installation: the payroll month
// proposed and refused (the scheme ended with 2015), a month of 13 refused,
// then a corrective report of May 2015 saved where the user chooses and its
// folder remembered for the workstation.
#include <gtest/gtest.h>
#include <QAction>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include "payroll/formm12.h"
#include "payroll/podani/pdshl1.h"
#include "payroll/tm001.h"
#include "platform/codepage.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

// Triggers the wage window's PDSHL1 action with two periods that must be refused and one that must
// be accepted, then reads the written file back. The period dialog is worked by the pdObdobi step
// of a ModalniSkript, while the yes/no question and the file name are answered through
// program.odpovedi(), filled before the action is triggered.
QString pdT(const char* t) { return QString::fromUtf8(t); }

// `navrh` is the period the dialog must propose, `text` the one typed over it, both as year and
// month in six digits.
testsupport::ModalniSkript::Krok pdObdobi(const QString& navrh, const QString& text)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), pdT("Výstup souboru PDSHL1"));
        EXPECT_EQ(d->textValue(), navrh);
        auto* e = d->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    };
}

}   // namespace

TEST(UzivatelPDSHL1, AMonthOfTheSchemeIsSavedAndLaterOnesRefused)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), pdT("Výpočet mezd")}));
    TFormM12* f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->mnuF8PDSHL1->isEnabled());
    // Taken from the program, so the test is not tied to one month; it must only lie after 2015
    // for the first refusal to come.
    const QString mesic = QString::number(TM001.ObdobiMzdy);
    const struct { const char* text; const char* zprava; } spatne[] = {
        {"", "Důchodové spoření trvalo od 1.1.2013 do 31.12.2015 (zrušeno zákonem č. 376/2015 Sb.) - za období %1 se hlášení PDSHL1 nepodává !"},
        {"201513", "Chybně zadané období (201513) !"},
    };
    for (const auto& s : spatne) {
        SCOPED_TRACE(s.text);
        program.odpovedi().clear();
        {
            testsupport::ModalniSkript m;
            // An empty text in the table stands for the proposed month itself. 201513 lies in a
            // year of the scheme, so it gets the message of a wrong period, not that of the ended
            // scheme.
            m.pak(pdObdobi(mesic, *s.text ? QLatin1String(s.text) : mesic));
            f->mnuF8PDSHL1->trigger();
            UzivatelskyProgram::zpracujUdalosti();
        }
        EXPECT_EQ(program.odpovedi().texts(), QStringList{pdT(s.zprava).arg(mesic)});
    }
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("PDSHL1_201505.XML"));
    program.odpovedi().clear();
    // Yes answers the question about a corrective report, which shows in the file as hlas_typ "O".
    program.odpovedi().answer(ui::Yes);
    program.odpovedi().answerFile(cesta);
    {
        testsupport::ModalniSkript m;
        m.pak(pdObdobi(mesic, QStringLiteral("201505")));
        f->mnuF8PDSHL1->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QStringList z = program.odpovedi().texts();
    // Must stop here on another count, as z[0] and z[2] are indexed below; the middle text is not
    // compared.
    ASSERT_EQ(z.size(), 3) << z.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(z[0], pdT("Provést opravné hlášení ?"));
    EXPECT_EQ(z[2], pdT("Byl zapsán soubor ") + cesta + pdT("\rpokračujte ve zpracování na adisspr.mfcr.cz"));
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QString text = codepage::decode(soubor.readAll(), codepage::CP1250);
    // 201505 is split into rok 2015 and mesic 5, without a leading nought. The test enters no
    // employees: the total is expected empty, not 0, and no VetaC is written.
    for (const char* r : {"\r\nhlas_typ=\"O\"\r\n", "\r\nrok=\"2015\"\r\n", "\r\nmesic=\"5\"\r\n", "\r\nkc_pojzaklcelk=\"\"\r\n", "<VetaP\r\n"})
        EXPECT_TRUE(text.contains(QLatin1String(r))) << r << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("<VetaC")));
    // The path is remembered under the workstation's number, TH002.LanCisloPC.
    EXPECT_EQ(VratParam(TH002.LanCisloPC, QLatin1String(pdshl1::ParametrCesty)), cesta);
}

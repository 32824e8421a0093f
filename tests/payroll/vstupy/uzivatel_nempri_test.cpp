// "Mzdy → Absence", F6 on a sickness as a user works it on a fresh
// installation: the employee written in "Mzdy → Personalistika", her January
// wage computed, a February sickness of two absences typed, then the second
// one chosen in the list and the attachment to the sickness-benefit claim
// asked for: the dialog proposes the chain's first day and the decisive
// period, the file is saved where the user chooses, the portal page opened;
// a period that is no month is refused with nothing written.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "books/seznamknihy.h"
#include "payroll/formm12.h"
#include "payroll/formm14.h"
#include "payroll/formmdc.h"
#include "payroll/podani/portal.h"
#include "payroll/nemoctest.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/codepage.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/parametry.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tnp(const char* t) { return QString::fromUtf8(t); }
QStringList radkyNp(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

struct OknoNempri : ::testing::Test {
    UzivatelskyProgram program;
    QStringList stranky;
    void SetUp() override
    {
        program.odpovedi().clear();
        podani::NastavOtviraniStranek([this](const QUrl& u) {
            stranky << u.toString();
            return true;
        });
    }
    void TearDown() override { podani::NastavOtviraniStranek({}); }
};

}   // namespace

TEST_F(OknoNempri, TheAttachmentOfAFebruarySicknessIsSavedForThePortal)
{
    ASSERT_EQ(TM001.ObdobiMzdy, 202601);
    pracovnicitest::Pracovnik p;
    p.dalsi = {{"DANPROH", QStringLiteral("A")}, {"DATNAST", QStringLiteral("01.01.2026")}};
    p.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}, {"ZDRAVPOJ", QStringLiteral("111")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p));
    program.odpovedi().clear();

    // ---- January's wage
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), Tnp("Výpočet mezd")}));
    TFormM12* mzdy = program.okno<TFormM12>();
    ASSERT_TRUE(mzdy);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(program, mzdy, 0));
    const QString prijem = radkyNp(QStringLiteral("select cast(HRMZDA + coalesce(OSTP1, 0) + coalesce(OSTP2, 0) as integer) from M030")).value(0);
    ASSERT_FALSE(prijem.isEmpty());
    mzdy->close();
    UzivatelskyProgram::zpracujUdalosti();
    program.odpovedi().clear();

    // ---- a February sickness of two absences, one following the other
    TFormM14* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(nemoctest::zapisAbsence(program, 1,
                                                    {{QStringLiteral("02.02.2026"), QStringLiteral("06.02.2026"), QStringLiteral("E"), QStringLiteral("EA1234567")},
                                                     {QStringLiteral("07.02.2026"), QStringLiteral("13.02.2026"), QStringLiteral("E"), QStringLiteral("EA1234567")}},
                                                    f));
    EXPECT_TRUE(f->btnF6->isEnabled());
    ASSERT_EQ(radkyNp(QStringLiteral("select OBDOBI, NEMOCOD, NEMOCDO from M061 order by NEMOCOD")),
              (QStringList{QStringLiteral("202602|02.02.2026|06.02.2026"), QStringLiteral("202602|07.02.2026|13.02.2026")}));
    ASSERT_NO_FATAL_FAILURE(nemoctest::vyberAbsenci(f, QStringLiteral("07.02.2026")));

    // ---- F6: the attachment, its dialog as proposed, saved where the user chooses
    QTemporaryDir cil;
    const QString soubor = cil.filePath(QStringLiteral("NEMPRI-unor.XML"));
    QString navrzeno;
    nemoctest::priloha(f, QStringLiteral("TMZABSP1"), [](TFormMDC* d) {
        EXPECT_EQ(d->DBEdit1->text(), QStringLiteral("02.02.2026"));   // the chain's first day
        EXPECT_EQ(d->DBEdit2->text(), QStringLiteral("13.02.2026"));
        // the twelve months before February, from her start in January
        EXPECT_EQ(d->Obdobi1->text(), QStringLiteral("202601"));
        EXPECT_EQ(d->Obdobi2->text(), QStringLiteral("202601"));
        EXPECT_EQ(d->CPracov1->text(), QStringLiteral("1"));
        EXPECT_EQ(d->JmenPrac->text(), Tnp("Nováková Jana"));
    }, soubor, &navrzeno);
    EXPECT_EQ(navrzeno, QStringLiteral("NEMPRI-2020.XML"));
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{Tnp("Byl zapsán soubor ") + soubor + QStringLiteral("\r") + Tnp("Pokračujte ve zpracování souboru na portále ČSSZ")});
    ASSERT_EQ(stranky.size(), 1);
    EXPECT_TRUE(stranky.value(0).endsWith(QStringLiteral("/web/portal/tiskopisy-nempri-2020"))) << stranky.value(0).toStdString();
    EXPECT_EQ(VratParam(0, QStringLiteral("NEMPRI2020")), soubor);
    QFile x(soubor);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString obsah = codepage::decode(x.readAll(), "CP1250");
    for (const QString& t : {QStringLiteral("<NEMPRI xmlns=\"http://schemas.cssz.cz/nem/NEMPRI20\" version=\"2020.0\" partialAccept=\"A\">"),
                             QStringLiteral("    <cisloPotvrzeni>EA1234567</cisloPotvrzeni>"),
                             QStringLiteral("    <druhDavky>NEM</druhDavky>"), Tnp("    <prijmeni>Nováková</prijmeni>"),
                             QStringLiteral("    <rodneCislo>8556120001</rodneCislo>"),
                             QStringLiteral("    <rozhodneObdobiOd>2026-01-01</rozhodneObdobiOd>"),
                             QStringLiteral("    <rozhodneObdobiDo>2026-01-31</rozhodneObdobiDo>"),
                             QStringLiteral("        <kalendarniMesic>1</kalendarniMesic>"),
                             QStringLiteral("        <zapocitatelnyPrijem>%1</zapocitatelnyPrijem>").arg(prijem),
                             QStringLiteral("    <zapocitatelnyPrijemCelkem>%1</zapocitatelnyPrijemCelkem>").arg(prijem)})
        EXPECT_TRUE(obsah.contains(t)) << t.toStdString() << "\n" << obsah.toStdString();
    EXPECT_EQ(obsah.count(QStringLiteral("<polozka>")), 1);

    // ---- a period that is no month: a message, nothing written, the path kept as it was
    QFile::remove(soubor);
    program.odpovedi().clear();
    stranky.clear();
    nemoctest::priloha(f, QStringLiteral("TMZABSP1"), [](TFormMDC* d) {
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Obdobi2, QStringLiteral("202613")));
    });
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Tnp("Období přílohy zadejte jako rok a měsíc (RRRRMM) !")});
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_TRUE(stranky.isEmpty());
    EXPECT_EQ(VratParam(0, QStringLiteral("NEMPRI2020")), soubor);
}

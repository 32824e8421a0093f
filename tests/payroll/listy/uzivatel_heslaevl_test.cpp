// The payslip passwords as the payroll clerk makes them on a fresh
// installation: F8 of "Mzdy → Personalistika" for the list row's employee,
// then for both marked employees; the one who has a password keeps it, the
// new ones are long random texts stored sealed and shown once.
#include <gtest/gtest.h>
#include <QAction>
#include <QTableView>
#include <QTest>
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/heslaevl.h"
#include "payroll/pracovnicitest.h"
#include "platform/secrets.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Thu(const char* t) { return QString::fromUtf8(t); }
QString ulozene(int c)
{
    return testsupport::radky(DataModule1->pFIBDBData, QStringLiteral("select coalesce(EVLheslo, '') from M020 where CPracov = %1").arg(c)).value(0);
}

}   // namespace

TEST(HeslaEVL, NewPasswordsAreLongAndDiffer)
{
    EXPECT_EQ(HeslaEVL::DelkaHesla(4), 12);
    EXPECT_EQ(HeslaEVL::DelkaHesla(16), 16);
    QSet<QString> videna;
    for (int i = 0; i < 200; ++i) {
        const QString h = HeslaEVL::NoveHeslo(12);
        ASSERT_EQ(h.size(), 12);
        for (const QChar ch : h) EXPECT_TRUE(ch.isLetterOrNumber() && ch.unicode() < 128) << h.toStdString();
        videna.insert(h);
    }
    EXPECT_EQ(videna.size(), 200);
}

TEST(UzivatelHeslaEVL, AnExistingPasswordIsKeptAndNewOnesAreSealed)
{
    UzivatelskyProgram program;
    const auto [p1, p2] = pracovnicitest::dvaPracovnici();
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->mnuF8_89->isEnabled());
    f->PageControl1->setCurrentIndex(0);
    f->activateWindow();
    f->DBGrid1->setFocus();
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::zpracujUdalosti();
    const int prvni = f->pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt();

    // the list row's employee; No first: nothing is written
    f->mnuF8_89->trigger();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{Thu("Vytvořit a zapsat hesla pracovníkovi č. %1 ?").arg(prvni)});
    EXPECT_TRUE(ulozene(prvni).isEmpty());
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    f->mnuF8_89->trigger();
    const QString jeho = ulozene(prvni);
    ASSERT_TRUE(secrets::isSealed(jeho)) << jeho.toStdString();
    const QString heslo = secrets::open(jeho);
    EXPECT_GE(heslo.size(), 12);
    ASSERT_EQ(program.odpovedi().texts().size(), 2);
    EXPECT_TRUE(program.odpovedi().texts().at(1).startsWith(Thu("U vybraných pracovníků bylo vytvořeno heslo\rpro šifrování elektronických výplatních pásek.")));
    EXPECT_TRUE(program.odpovedi().texts().at(1).contains(heslo));

    // both marked: the first keeps his, the other gets one of his own
    for (int r = 0; r < 2; ++r) {
        f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(r, 0));
        UzivatelskyProgram::zpracujUdalosti();
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_EQ(f->f5key.size(), 2);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    f->mnuF8_89->trigger();
    EXPECT_EQ(program.odpovedi().texts().value(0), Thu("Vytvořit a zapsat hesla označeným (2) pracovníkům ?"));
    EXPECT_EQ(ulozene(prvni), jeho);
    const int druhy = prvni == 1 ? 2 : 1;
    const QString druheho = secrets::open(ulozene(druhy));
    EXPECT_GE(druheho.size(), 12);
    EXPECT_NE(druheho, heslo);
    EXPECT_FALSE(program.odpovedi().texts().value(1).contains(heslo));
}

// "Průměry" as the payroll clerk works it on a fresh installation: two
// employees and their January computed, the dialog opened from "Mzdy →
// Výpočet mezd" and from the personnel book, a wrong range refused, the
// averages of January computed (with the first quarter's bonus typed in the
// employee's card) and taken over into the employee records.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "payroll/formmd5.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString Tpu(const char* t) { return QString::fromUtf8(t); }
QStringList radkyP(const QString& sql) { return testsupport::radky(DataModule1->pFIBDBData, sql); }

}   // namespace

TEST(UzivatelPrumery, TheAveragesOfJanuaryAreComputedAndTakenOver)
{
    UzivatelskyProgram program;
    auto [p1, p2] = pracovnicitest::dvaPracovnici();
    // a bonus of the last year that the first quarter's average takes in
    p1.mzda << pracovnicitest::Pole{"P01", QStringLiteral("1000")};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p1));
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(program, p2));
    program.odpovedi().clear();
    TFormM12* m12 = nullptr;
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejDveMzdy(program, m12));
    ASSERT_EQ(radkyP(QStringLiteral("select count(*) from M030 where Obdobi = 202601")), QStringList{QStringLiteral("2")});
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update M001 set PrumB = 0"));

    ASSERT_TRUE(m12->btnPrumery->isEnabled());
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormMD5*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // January proposes the last quarter of the year before
        EXPECT_EQ(d->Mes1->text(), QStringLiteral("10"));
        EXPECT_EQ(d->Mes2->text(), QStringLiteral("12"));
        EXPECT_EQ(d->Rok->text(), QStringLiteral("2025"));
        EXPECT_FALSE(d->btnZapis->isEnabled());
        EXPECT_FALSE(d->btnTisk->isEnabled());
        // a range backwards is refused
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes1, QStringLiteral("7")));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes2, QStringLiteral("6")));
        QTest::mouseClick(d->btnVypocet, Qt::LeftButton);
        EXPECT_EQ(program.odpovedi().texts(), QStringList{Tpu("Chybně zadané období - měsíc (1-12): 7 - 6 !")});
        EXPECT_EQ(d->M076.RecordCount(), 0);
        program.odpovedi().clear();
        // January 2026
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes1, QStringLiteral("1")));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Mes2, QStringLiteral("1")));
        ASSERT_NO_FATAL_FAILURE(pracovnicitest::napis(d->Rok, QStringLiteral("2026")));
        QTest::mouseClick(d->btnVypocet, Qt::LeftButton);
        ASSERT_EQ(d->M076.RecordCount(), 2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(d->Grid->model()->rowCount(), 2);
        EXPECT_TRUE(d->btnZapis->isEnabled());
        EXPECT_TRUE(d->btnTisk->isEnabled());
        program.odpovedi().answer(ui::Yes);
        QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        EXPECT_EQ(program.odpovedi().texts(), (QStringList{Tpu("Opravdu provést aktualizaci průměrů ?"),
                                                           Tpu("Průměry za období 1-1/2026 jsou aktualizovány !")}));
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    QTest::mouseClick(m12->btnPrumery, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();

    // the history holds each employee; the record takes the average where more than 20 days were worked
    const QStringList historie = radkyP(QStringLiteral(
        "select H.CPracov, H.Obdobi1, H.Obdobi2, cast(H.R1 as integer), H.PrumPP,"
        " iif(H.R1 > 20, iif(Z.PrumPP = H.PrumPP, 'ok', 'chyba'), iif(coalesce(Z.PrumPP, 0) = 0, 'ok', 'chyba'))"
        " from M028 H join M020 Z on Z.CPracov = H.CPracov order by H.CPracov"));
    ASSERT_EQ(historie.size(), 2);
    for (const QString& h : historie) {
        EXPECT_TRUE(h.startsWith(h.section(QLatin1Char('|'), 0, 0) + QStringLiteral("|202601|202601|"))) << h.toStdString();
        EXPECT_NE(h.section(QLatin1Char('|'), 4, 4), QStringLiteral("0")) << h.toStdString();
        EXPECT_EQ(h.section(QLatin1Char('|'), 5, 5), QStringLiteral("ok")) << h.toStdString();
    }
    EXPECT_EQ(radkyP(QStringLiteral("select CPracov, cast(R53 as integer), cast(ZakladPP - R61 as integer) from M028 order by CPracov")),
              (QStringList{QStringLiteral("1|1000|1000"), QStringLiteral("2|0|0")}));
    EXPECT_EQ(TM001.PrumB, 1);
    EXPECT_EQ(radkyP(QStringLiteral("select PrumB from M001")), QStringList{QStringLiteral("1")});

    // the personnel book opens the same dialog
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->btnPrumery->isEnabled());
    bool otevreno = false;
    testsupport::ModalniSkript s2;
    s2.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormMD5*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        otevreno = true;
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    QTest::mouseClick(f->btnPrumery, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(otevreno);
}

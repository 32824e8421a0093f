// The statements in thousands of a fresh firm, as a bookkeeper gets them: a
// sale of 2 499,95 paid into the bank typed into "Účetnictví → Účetní deník",
// the statements computed on its page "Účetní výkazy" with "Zaokrouhlit na
// tisíce". Each amount is rounded once from the exact crowns, halves away from
// zero: 2 499,95 is 2 thousand; five hellers more make 2 500,00 and 3 thousand.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/vykazy/doklady.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace tisicetest {

using testsupport::UzivatelskyProgram;

std::string bezMezer(QString s) { return s.replace(QChar(0x00A0), QLatin1Char(' ')).toStdString(); }

// The three amount columns of a statement row as shown.
std::string castkyRadku(QTableWidget* g, int radek)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == QString::number(radek)) {
            QStringList s;
            for (int c = 3; c <= 5; ++c) s << g->item(r, c)->text();
            return bezMezer(s.join(QLatin1String(" | ")));
        }
    return "missing";
}

// The whole year's statements computed by "Výpočet" with "Zaokrouhlit na tisíce" ticked.
void spoctiVTisicich(QTabWidget* stranky, TStrankaVykazu* s)
{
    stranky->setCurrentWidget(s);
    UzivatelskyProgram::zpracujUdalosti();
    vykazytest::napisObdobiRoku(s, programtime::today().year());
    if (s->CheckBoxA92->isChecked()) QTest::mouseClick(s->CheckBoxA92, Qt::LeftButton);
    if (!s->CheckBoxA91->isChecked()) QTest::mouseClick(s->CheckBoxA91, Qt::LeftButton);
    QTest::mouseClick(s->btnVypocetVyk, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

}  // namespace tisicetest

TEST(UzivatelVykazyVTisicich, AnAmountIsRoundedOnceFromTheExactCrowns)
{
    using namespace tisicetest;
    UzivatelskyProgram program;
    TFormU11* okno = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazytest::otevriDenik(program, okno));
    auto* stranky = okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* s = okno->findChild<TStrankaVykazu*>();
    ASSERT_TRUE(stranky && s);

    // 2 499,95 of services paid straight into the bank.
    ASSERT_NO_FATAL_FAILURE(vykazytest::zapisObecnyDoklad(okno, QStringLiteral("602000"), QStringLiteral("2499,95"),
                                                          {{QStringLiteral("221000"), QStringLiteral("Tržba na účet"), {}}}));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData,
                                        "select UCETM, UCETD, cast(KC as numeric(18,2)) from H052 order by DOKLAD, RADEK"),
              (QStringList{"221000|602000|2499.95"}));
    spoctiVTisicich(stranky, s);
    ASSERT_TRUE(s->CheckBoxA91->isChecked());
    EXPECT_EQ(bezMezer(s->EditAktiva->text()), "2,00");
    EXPECT_EQ(bezMezer(s->EditPasiva->text()), "2,00");
    EXPECT_EQ(bezMezer(s->EditHVVysledovka->text()), "2,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 1), "2,00 | 0,00 | 2,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 73), "2,00 | 0,00 | 2,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 99), "2,00 | 0,00 | 0,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA92, 1), "2,00 | 0,00 | 0,00");
    // In crowns the same rows keep their hellers.
    QTest::mouseClick(s->CheckBoxA91, Qt::LeftButton);
    EXPECT_EQ(castkyRadku(s->CRDBGridA92, 1), "2 499,95 | 0,00 | 0,00");
    EXPECT_EQ(bezMezer(s->EditAktiva->text()), "2 499,95");

    // Five hellers more: 2 500,00 is the half, rounded up.
    stranky->setCurrentIndex(0);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_NO_FATAL_FAILURE(vykazytest::zapisObecnyDoklad(okno, QStringLiteral("602000"), QStringLiteral("0,05"),
                                                          {{QStringLiteral("221000"), QStringLiteral("Tržba na účet"), {}}}));
    spoctiVTisicich(stranky, s);
    EXPECT_EQ(bezMezer(s->EditAktiva->text()), "3,00");
    EXPECT_EQ(bezMezer(s->EditPasiva->text()), "3,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA91, 73), "3,00 | 0,00 | 3,00");
    EXPECT_EQ(castkyRadku(s->CRDBGridA92, 1), "3,00 | 0,00 | 0,00");
}

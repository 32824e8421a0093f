// "Mzdy → Absence" as a user works it on a fresh installation with one
// employee: a sickness typed into the line grid, a line without its last day
// refused with the line selected, then written; the screen and the firm's rows.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "payroll/formm14.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString T14(const char* t) { return QString::fromUtf8(t); }

// The cell chosen by a click, the text typed into its editor, Return commits it.
void bunka14(TFormM14* f, int r, const char* sloupec, const QString& text)
{
    QTableWidget* g = f->GridA22;
    const int c = f->sloupec(QLatin1String(sloupec));
    ASSERT_GE(c, 0) << sloupec;
    g->scrollToItem(g->item(r, c));
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, c)).center());
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

QString text14(TFormM14* f, int r, const char* sloupec)
{
    const QTableWidgetItem* it = f->GridA22->item(r, f->sloupec(QLatin1String(sloupec)));
    return it ? it->text() : QString();
}

}   // namespace

TEST(Absence, ASicknessIsTypedRefusedWithoutItsLastDayAndWritten)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    // the one employee of the firm and the payroll month July 2019
    testsupport::proved(d, T14("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, PRUMPP, DATNAST)"
                               " values (1, 'Nováková', 'Jana', '101', 8, 200, '2018-01-01')"));
    TM001.Rok = 2019;
    TM001.Mes = 7;
    TM001.ObdobiMzdy = 201907;
    program.odpovedi().clear();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Absence")}));
    TFormM14* f = program.okno<TFormM14>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->btnF6->isEnabled());   // the prints come with their dialogs
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->EditObdobi->text(), QStringLiteral("201907"));
    testsupport::prepis(f->EditCPracov, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->EditPrijmeni->text(), T14("Nováková"));
    EXPECT_TRUE(f->EditCPracov->isReadOnly());
    ASSERT_EQ(f->GridA22->rowCount(), 1);

    bunka14(f, 0, "DRUH", QStringLiteral("e"));
    bunka14(f, 0, "NEMOCOD", QStringLiteral("2.7.2019"));
    bunka14(f, 0, "NEMOCDO", QStringLiteral("10.7.2019"));
    EXPECT_EQ(text14(f, 0, "SAZBA"), QStringLiteral("60,00"));
    EXPECT_EQ(text14(f, 0, "DNUKAL"), QStringLiteral("9"));
    EXPECT_EQ(text14(f, 0, "DNUNEMOC"), QStringLiteral("7"));
    EXPECT_EQ(text14(f, 0, "HOD"), QStringLiteral("56,00"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    // letters in the hours: a message, the line as it was
    bunka14(f, 0, "HOD", QStringLiteral("abc"));
    EXPECT_TRUE(program.odpovedi().saw(T14("Chybně zadaná hodnota !")));
    EXPECT_EQ(text14(f, 0, "HOD"), QStringLiteral("56,00"));

    // a second line without its last day is refused with the line selected
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_EQ(f->GridA22->rowCount(), 2);
    bunka14(f, 1, "DRUH", QStringLiteral("X"));
    bunka14(f, 1, "NEMOCOD", QStringLiteral("22.7.2019"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T14("Chybí datum absence do !")});
    EXPECT_EQ(f->GridA22->currentRow(), 1);
    EXPECT_EQ(f->GridA22->currentColumn(), f->sloupec(QStringLiteral("NEMOCDO")));
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select count(*) from M061")), QStringList{QStringLiteral("0")});

    bunka14(f, 1, "NEMOCDO", QStringLiteral("23.7.2019"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select CPRACOV, OBDOBI, DRUH, NEMOCOD, NEMOCDO, SAZBA, DNUKAL,"
                                                   " DNUNEMOC, HOD from M061 order by NEMOCOD")),
              (QStringList{QStringLiteral("1|201907|E|2.7.2019|10.7.2019|60|9|7|56"),
                           QStringLiteral("1|201907|X|22.7.2019|23.7.2019|0|2|2|0")}));
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select CPRACOV, OBDOBI, TEXT from M071 where TEXT like '%absence%'")),
              QStringList{T14("1|201907|Zápis absence pracovníka Nováková Jana za období 7/2019")});

    // The next entry starts at once. The same employee again, the answer No:
    // his lines of July stay, and only a following month is accepted.
    ASSERT_EQ(f->GridA22->rowCount(), 0);
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    testsupport::prepis(f->EditCPracov, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->GridA23->rowCount(), 2);
    ASSERT_EQ(f->GridA22->rowCount(), 1);
    bunka14(f, 0, "DRUH", QStringLiteral("E"));
    bunka14(f, 0, "NEMOCOD", QStringLiteral("30.7.2019"));
    bunka14(f, 0, "NEMOCDO", QStringLiteral("31.7.2019"));
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(),
              (QStringList{T14("Opravit nebo doplnit absence za aktuální období ?\r(NE umožní zadat absence pro následující období)"),
                           T14("Můžete zapisovat absence pouze pro následující období !"),
                           T14("Můžete zapisovat absence pouze pro následující období !"),
                           T14("Nemůžete zapisovat absenci do aktuálního období !")}));
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select count(*) from M061")), QStringList{QStringLiteral("2")});

    bunka14(f, 0, "NEMOCOD", QStringLiteral("5.8.2019"));
    bunka14(f, 0, "NEMOCDO", QStringLiteral("6.8.2019"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select OBDOBI, DRUH, NEMOCOD, SAZBA, HOD from M061 where OBDOBI = 201908")),
              QStringList{QStringLiteral("201908|E|5.8.2019|60|16")});
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select count(*) from M061 where OBDOBI = 201907")), QStringList{QStringLiteral("2")});
}

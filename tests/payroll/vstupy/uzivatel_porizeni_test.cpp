// "Mzdy → Pořízení mezd" as a user works it on a fresh installation with one
// employee and one wage type: the wage entry switched on in the payroll
// settings, an item typed into the line grid with its amount computed, a line
// without its wage type refused, then written; the screen and the firm's rows.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "payroll/formm13.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

QString T13(const char* t) { return QString::fromUtf8(t); }

void bunka13(TFormM13* f, int r, const char* sloupec, const QString& text)
{
    QTableWidget* g = f->GridA13;
    const int c = f->sloupec(QLatin1String(sloupec));
    ASSERT_GE(c, 0) << sloupec;
    g->scrollToItem(g->item(r, c));
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, c)).center());
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

// The cell's text without the thousands separators.
QString text13(TFormM13* f, int r, const char* sloupec)
{
    const QTableWidgetItem* it = f->GridA13->item(r, f->sloupec(QLatin1String(sloupec)));
    QString t = it ? it->text() : QString();
    for (QChar c : {QChar(0x00A0), QChar(0x202F), QChar(u' ')}) t.remove(c);
    return t;
}

}   // namespace

TEST(PorizeniMezd, AMonthlyWageIsTypedRefusedWithoutItsTypeAndWritten)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    // A fresh installation keeps the wage entry off.
    QAction* prikaz = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!prikaz) prikaz = w->findChild<QAction*>(QStringLiteral("mnuPorizeniMezd"));
    ASSERT_TRUE(prikaz);
    EXPECT_FALSE(prikaz->isEnabled());
    // the one employee and the one wage type (a monthly rate spread over the
    // working days) inserted by SQL; the entry period July 2019, the wage entry on
    testsupport::proved(d, T13("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, MESMZDA, DATNAST)"
                               " values (1, 'Nováková', 'Jana', '101', 8, 30000, '2018-01-01')"));
    testsupport::proved(d, T13("insert into MC04 (DRUHMZD, NAZDRMZ, ZPUSVYP, PRIZPREBSAZ, KOEF)"
                               " values ('100', 'Měsíční mzda', '4', '1', 100)"));
    testsupport::proved(d, T13("update M001 set VYPVYK = 'A'"));
    TM001.VypVyk = QStringLiteral("A");
    TM002.RokP = 2019;
    TM002.MesP = 7;
    TM002.ObdobiP = 201907;
    FormH02->NastavPravaMenu();
    program.odpovedi().clear();

    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), T13("Pořízení mezd")}));
    TFormM13* f = program.okno<TFormM13>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->btnF6->isEnabled());   // the prints come with their dialogs
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->EditObdobi->text(), QStringLiteral("201907"));
    EXPECT_EQ(f->LabelKalendar->text(), T13("Prac.dnů 23   Volných 8   Celkem 31"));
    testsupport::prepis(f->EditCPracov, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(f->EditPrijmeni->text(), T13("Nováková"));
    ASSERT_EQ(f->GridA13->rowCount(), 1);

    // the monthly rate comes from the employee; 10 of the 23 days give its share
    bunka13(f, 0, "DRUHMZD", QStringLiteral("100"));
    EXPECT_EQ(text13(f, 0, "SAZBAMZD"), QStringLiteral("30000,0000"));
    bunka13(f, 0, "DNYVP", QStringLiteral("10"));
    EXPECT_EQ(text13(f, 0, "KCMZDY"), QStringLiteral("13043,48"));
    // letters in the days: a message, the line as it was
    bunka13(f, 0, "DNYVP", QStringLiteral("abc"));
    EXPECT_TRUE(program.odpovedi().saw(T13("Chybně zadaná hodnota !")));
    EXPECT_EQ(text13(f, 0, "DNYVP"), QStringLiteral("10,00"));

    // a second line with days but no wage type is refused with the line selected
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    ASSERT_EQ(f->GridA13->rowCount(), 2);
    bunka13(f, 1, "HODVP", QStringLiteral("8"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(program.odpovedi().texts(), QStringList{T13("Chybí druh mzdy !")});
    EXPECT_EQ(f->GridA13->currentRow(), 1);
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select count(*) from M140")), QStringList{QStringLiteral("0")});

    bunka13(f, 1, "DRUHMZD", QStringLiteral("100"));
    bunka13(f, 1, "DNYVP", QStringLiteral("2"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select DOKLAD, OBDOBI, CPRACOV, DRUHMZD, SAZBAMZD, DNYVP, HODVP, KCMZDY"
                                                   " from M140 order by ID")),
              (QStringList{QStringLiteral("1|201907|1|100|30000|10|0|13043.48"),
                           QStringLiteral("1|201907|1|100|30000|2|8|2608.7")}));
    EXPECT_EQ(testsupport::radky(d, QStringLiteral("select CPRACOV, OBDOBI, TEXT from M071 where TEXT like '%mzdy%'")),
              QStringList{T13("1|201907|Zápis pořízení mzdy pracovníka Nováková Jana za období 7/2019")});
}

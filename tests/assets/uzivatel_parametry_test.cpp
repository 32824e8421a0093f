// The asset parameter window "Majetek → Nastavení parametrů" and the asset
// code-list window "Číselníky → Majetek" as a user works them on a fresh
// installation: opened from their menu commands, keys and clicks into their
// real widgets, then the screen and the rows of the firm database.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "assets/formi01.h"
#include "assets/formi01_parametry.h"
#include "assets/formic1.h"
#include "assets/ti001.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

const QStringList Menu = {QStringLiteral("Majetek"), QStringLiteral("Nastavení parametrů")};

db::Database& firma() { return DataModule1->pFIBDBData; }
QString hodnota(const QString& sql) { return testsupport::hodnota(firma(), sql).trimmed(); }
QString celyRadek(const QString& sql) { return testsupport::radky(firma(), sql).join(QLatin1Char('\n')); }

TNastaveniMajetku* dialog(QWidget* w)
{
    auto* d = qobject_cast<TNastaveniMajetku*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

QLineEdit* edit(TNastaveniMajetku* d, char tabulka, const char* sloupec)
{
    auto* e = qobject_cast<QLineEdit*>(d->editSloupce(tabulka, QLatin1String(sloupec)));
    EXPECT_NE(e, nullptr) << sloupec;
    return e;
}

void zalozka(TNastaveniMajetku* d, const QString& nazev)
{
    QTabBar* bar = d->PageControl1->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == nazev) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    ASSERT_EQ(d->PageControl1->tabText(d->PageControl1->currentIndex()), nazev);
}

void prepis(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, text);
}

} // namespace

// The fresh firm's asset parameters: month 1 of the firm's year, books 1 and 2,
// straight-line and own plan. The user chooses the accelerated method ("x" is
// not taken), names the committee's chairman and the small assets' list, saves;
// the rows and the records hold it.
TEST(ParametryMajetku, TheFirstParametersAreEditedAndSaved)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    const QString rok = TH002.Rok.str();
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniMajetku* d = dialog(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Majetek - nastavení parametrů"));
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        EXPECT_EQ(edit(d, '1', "MES")->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, '1', "ROK")->text(), rok);
        EXPECT_TRUE(edit(d, '1', "MES")->isReadOnly());
        EXPECT_TRUE(edit(d, '1', "ROK")->isReadOnly());
        EXPECT_EQ(edit(d, '1', "KNIHADOK")->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, '1', "KNIHAINV")->text(), QStringLiteral("2"));
        EXPECT_EQ(edit(d, '1', "ZPUSDODP")->text(), QStringLiteral("R"));
        EXPECT_EQ(edit(d, '1', "ZPUSUODP")->text(), QStringLiteral("1"));
        QLineEdit* zpus = edit(d, '1', "ZPUSDODP");
        prepis(zpus, QStringLiteral("x"));
        EXPECT_EQ(zpus->text(), QString());   // the x is not taken
        QTest::keyClicks(zpus, QStringLiteral("z"));
        EXPECT_EQ(zpus->text(), QStringLiteral("Z"));
        prepis(edit(d, '1', "IK_JMENO1"), QStringLiteral("Jan Novotny"));
        zalozka(d, QStringLiteral("Drobný majetek"));
        prepis(edit(d, '2', "SEZNAM"), QStringLiteral("3"));
        EXPECT_TRUE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hodnota(QStringLiteral("select MES || '|' || ROK || '|' || ZPUSDODP || '|' || ZPUSUODP || '|' || IK_JMENO1 from I001")),
              QStringLiteral("1|") + rok + QStringLiteral("|Z|1|Jan Novotny"));
    EXPECT_EQ(hodnota(QStringLiteral("select SEZNAM from D001")), QStringLiteral("3"));
    EXPECT_EQ(TI001.ZpusDOdp, QStringLiteral("Z"));
    EXPECT_EQ(TD001.SEZNAM, QStringLiteral("3"));
}

// Month 16 and a book of letters are refused with a message each; a failed
// write (refused by the database) is told, not swallowed; the rows stay as
// they were.
TEST(ParametryMajetku, BadInputAndAFailedWriteAreToldAndTheRowsStay)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    // The row as the window opened shows it: the module's first window writes
    // the row of a new firm.
    QString i001;
    program.odpovedi().answer(ui::No);   // "Uložit změny v nastavení ?"
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniMajetku* d = dialog(w);
        ASSERT_TRUE(d);
        i001 = celyRadek(QStringLiteral("select * from I001"));
        ASSERT_FALSE(i001.isEmpty());
        QLineEdit* mes = edit(d, '1', "MES");
        UzivatelskyProgram::klikni(mes);
        QTest::keyClick(mes, Qt::Key_F9, Qt::ControlModifier);
        EXPECT_FALSE(mes->isReadOnly());
        QTest::keyClick(mes, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(mes, QStringLiteral("16"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Měsíc 16 v poli „Období zpracování - měsíc“ musí být 1 až 15 !")))
            << program.odpovedi().texts().join('|').toStdString();
        QTest::keyClick(mes, Qt::Key_F9, Qt::ControlModifier);
        QTest::keyClick(mes, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(mes, QStringLiteral("1"));

        program.odpovedi().clear();
        prepis(edit(d, '1', "KNIHADOK"), QStringLiteral("1x"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join('|').toStdString();
        prepis(edit(d, '1', "KNIHADOK"), QStringLiteral("3"));

        // a trigger refuses the change: the write of both rows fails and says so
        program.odpovedi().clear();
        testsupport::proved(firma(), QStringLiteral("create exception E_ZAMCENO 'zamceno'"));
        testsupport::proved(firma(), QStringLiteral("create trigger T_ZAMCENO for I001 before update as begin exception E_ZAMCENO; end"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Nastavení modulu majetku se nepodařilo uložit !")))
            << program.odpovedi().texts().join('|').toStdString();
        EXPECT_TRUE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    ASSERT_FALSE(i001.isEmpty());
    EXPECT_EQ(celyRadek(QStringLiteral("select * from I001")), i001);
}

// "Číselníky → Majetek" opens on the accounting kinds; each asset list opens
// from its button with the template's rows, the small-asset lists empty.
TEST(OknoCiselnikuMajetku, EachListOpensFromItsButton)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Číselníky"), QStringLiteral("Majetek")}));
    auto* okno = program.okno<TFormIC1>();
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->Tabulka, QStringLiteral("IC01"));
    EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), 11);
    struct Seznam {
        const char* tlacitko;
        const char* tabulka;
        int radku;
    };
    // IC04 and IC05 show the tab of the latest law: 6 groups of 2008, 7 classification items
    for (const Seznam& s : {Seznam{"btn12", "IC02", 15}, Seznam{"btn13", "IC03", 163}, Seznam{"btn14", "IC04", 6},
                            Seznam{"btn15", "IC05", 7}}) {
        SCOPED_TRACE(s.tabulka);
        auto* b = okno->findChild<QPushButton*>(QLatin1String(s.tlacitko));
        ASSERT_TRUE(b && b->isEnabled());
        program.klikni(b);
        EXPECT_EQ(okno->Tabulka, QLatin1String(s.tabulka));
        EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), s.radku);
    }
    // the small-asset kinds and lists of a fresh installation: two kinds and the default list "1"
    for (const Seznam& s : {Seznam{"btn21", "DC01", 2}, Seznam{"btn22", "DC02", 1}}) {
        SCOPED_TRACE(s.tabulka);
        auto* b = okno->findChild<QPushButton*>(QLatin1String(s.tlacitko));
        ASSERT_TRUE(b && b->isEnabled());
        program.klikni(b);
        EXPECT_EQ(okno->Tabulka, QLatin1String(s.tabulka));
        EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), s.radku);
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
}

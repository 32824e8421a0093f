// The payroll parameter window "Mzdy → Nastavení parametrů" and the payroll
// code-list window "Číselníky → Mzdy" as a user works them on a fresh
// installation: opened from their menu commands, keys and clicks into their
// real widgets, then the screen and the rows of the firm database.
#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "payroll/formm01.h"
#include "payroll/formm01_parametry.h"
#include "payroll/formmc1.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using testsupport::zalozka;
using testsupport::prepis;

namespace {

const QStringList Menu = {QStringLiteral("Mzdy"), QStringLiteral("Nastavení parametrů")};

db::Database& firma() { return DataModule1->pFIBDBData; }
QString hodnota(const QString& sql) { return testsupport::hodnota(firma(), sql).trimmed(); }
QString celyRadek(const QString& sql) { return testsupport::radky(firma(), sql).join(QLatin1Char('\n')); }

TNastaveniMezd* dialog(QWidget* w)
{
    auto* d = qobject_cast<TNastaveniMezd*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

QLineEdit* edit(TNastaveniMezd* d, char tabulka, const char* sloupec)
{
    auto* e = qobject_cast<QLineEdit*>(d->editSloupce(tabulka, QLatin1String(sloupec)));
    EXPECT_NE(e, nullptr) << sloupec;
    return e;
}

QStringList titulky(const QTableView* g)
{
    QStringList t;
    for (int i = 0; i < g->model()->columnCount(); ++i) t << g->model()->headerData(i, Qt::Horizontal).toString();
    return t;
}

} // namespace

// A firm whose street is "Dlouhá 12" gets its payroll parameters at the
// first opening of the window: period 1 of the firm's year, the insurance
// rates of the law and the street split into street and number. The user
// types an account and a yes/no ("x" is not taken), saves, and after a
// restart the program holds them.
TEST(ParametryMezd, TheFirstParametersOfAFirmAreEditedSavedAndStandAfterARestart)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();   // what the first start told
    TH002.Ulice = QStringLiteral("Dlouhá 12");
    testsupport::proved(firma(), QStringLiteral("delete from M001"));
    const QString rok = TH002.Rok.str();
    QSignalSpy zmeneno(FormM01, &TFormM01::ParametryZmeneny);
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniMezd* d = dialog(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("MZDY 1/") + rok + QStringLiteral(" - nastavení parametrů"));
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        EXPECT_FALSE(d->btnZrusit->isEnabled());
        EXPECT_EQ(edit(d, '1', "MES")->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, '1', "ROK")->text(), rok);
        EXPECT_TRUE(edit(d, '1', "MES")->isReadOnly());
        EXPECT_TRUE(edit(d, '1', "ROK")->isReadOnly());

        zalozka(d->PageControl1, QStringLiteral("Sociální pojištění"));
        EXPECT_EQ(edit(d, '1', "ZP1")->text(), QStringLiteral("4,5"));
        EXPECT_EQ(edit(d, '1', "ZP2")->text(), QStringLiteral("9"));
        EXPECT_EQ(edit(d, '1', "SZD2")->text(), QStringLiteral("21,5"));
        EXPECT_EQ(edit(d, '1', "STR")->text(), QStringLiteral("Dlouhá"));
        EXPECT_EQ(edit(d, '1', "NUM")->text(), QStringLiteral("12"));
        // employee 4.5 + 0.6 + 6.5, firm 9 + 2.1 + 21.5 + 1.2
        EXPECT_EQ(d->lblCelkem[0]->text().trimmed(), QStringLiteral("11,60"));
        EXPECT_EQ(d->lblCelkem[2]->text().trimmed(), QStringLiteral("33,80"));
        EXPECT_EQ(d->lblCelkem[3]->text().trimmed(), QStringLiteral("45,40"));
        // the totals follow what is typed
        prepis(edit(d, '1', "ZP1"), QStringLiteral("5"));
        EXPECT_EQ(d->lblCelkem[0]->text().trimmed(), QStringLiteral("12,10"));
        prepis(edit(d, '1', "ZP1"), QStringLiteral("4,5"));
        EXPECT_TRUE(d->btnUlozit->isEnabled());

        zalozka(d->PageControl1, QStringLiteral("Výpočet mezd"));
        QLineEdit* uz5 = edit(d, '1', "UZ5PR");
        EXPECT_EQ(uz5->text(), QStringLiteral("A"));
        prepis(uz5, QStringLiteral("x"));
        EXPECT_EQ(uz5->text(), QString());   // the x is not taken
        QTest::keyClicks(uz5, QStringLiteral("n"));
        EXPECT_EQ(uz5->text(), QStringLiteral("N"));

        zalozka(d->PageControl1, QStringLiteral("Účtování"));
        prepis(edit(d, '1', "UCETPRAC"), QStringLiteral("331100"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(zmeneno.count(), 1);
    EXPECT_EQ(hodnota(QStringLiteral("select MES || '|' || ROK || '|' || STR || '|' || NUM || '|' || UCETPRAC || '|' || UZ5PR "
                                     "|| '|' || cast(ZP1 * 10 as integer) || '|' || cast(SZD2 * 10 as integer) from M001")),
              QStringLiteral("1|") + rok + QStringLiteral("|Dlouhá|12|331100|N|45|215"));

    // a restart: the records empty, the start-up's load
    TM001 = TM001Rec{};
    FormM01->DatM001.clear();
    FormM01->DatM002.clear();
    ASSERT_TRUE(FormM01->NactiParametry());
    EXPECT_EQ(TM001.UcetPrac, QStringLiteral("331100"));
    EXPECT_EQ(TM001.Uz5Pr, QStringLiteral("N"));
    skript.pak([&](QWidget* w) {
        TNastaveniMezd* d = dialog(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(edit(d, '1', "UCETPRAC")->text(), QStringLiteral("331100"));
        EXPECT_EQ(edit(d, '1', "UZ5PR")->text(), QStringLiteral("N"));
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
}

// Month 13, a name of 200 characters and a rate with a letter are refused
// with a message each; the row of M001 stays as it was.
TEST(ParametryMezd, BadInputIsRefusedAndTheRowStays)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    // the payroll's first use makes its row, as the window's opening would
    ASSERT_GT(TM001.Rok, 0);
    const QString m001 = celyRadek(QStringLiteral("select * from M001"));
    ASSERT_FALSE(m001.isEmpty());
    program.odpovedi().answer(ui::No);   // "Uložit změny v nastavení ?"
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniMezd* d = dialog(w);
        ASSERT_TRUE(d);
        // the month opens to Ctrl+F9
        QLineEdit* mes = edit(d, '1', "MES");
        UzivatelskyProgram::klikni(mes);
        QTest::keyClick(mes, Qt::Key_F9, Qt::ControlModifier);
        EXPECT_FALSE(mes->isReadOnly());
        QTest::keyClick(mes, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(mes, QStringLiteral("13"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Měsíc 13 v poli „Období zpracování - měsíc“ musí být 1 až 12 !")))
            << program.odpovedi().texts().join('|').toStdString();
        EXPECT_EQ(UzivatelskyProgram::fokus(), mes);
        // left for the save, the month locked again: Ctrl+F9 once more
        EXPECT_TRUE(mes->isReadOnly());
        QTest::keyClick(mes, Qt::Key_F9, Qt::ControlModifier);
        QTest::keyClick(mes, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(mes, QStringLiteral("1"));

        zalozka(d->PageControl1, QStringLiteral("Sociální pojištění"));
        program.odpovedi().clear();
        prepis(edit(d, '1', "NAM"), QString(200, QLatin1Char('N')));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join('|').toStdString();
        EXPECT_EQ(UzivatelskyProgram::fokus(), edit(d, '1', "NAM")) << program.odpovedi().texts().join('|').toStdString();
        prepis(edit(d, '1', "NAM"), QStringLiteral("Firma"));

        // a letter in a rate stops the save
        prepis(edit(d, '1', "ZP1"), QStringLiteral("4,5x"));
        program.odpovedi().clear();
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join('|').toStdString();
        EXPECT_EQ(UzivatelskyProgram::fokus(), edit(d, '1', "ZP1"));
        EXPECT_TRUE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Uložit změny v nastavení ?")));
    EXPECT_EQ(celyRadek(QStringLiteral("select * from M001")), m001);

    // a calendar without the month and without the year's template: told at the opening
    const QString rok = TH002.Rok.str();
    const QString vzor = program.instalace().programDir() + QStringLiteral("updatedb/MC01") + rok + QStringLiteral(".sql");
    ASSERT_TRUE(QFile::exists(vzor));
    ASSERT_TRUE(QFile::rename(vzor, vzor + QStringLiteral(".bak")));
    testsupport::proved(firma(), QStringLiteral("delete from MC01"));
    program.odpovedi().clear();
    skript.pak([&](QWidget* w) {
        TNastaveniMezd* d = dialog(w);
        ASSERT_TRUE(d);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList{QStringLiteral("V kalendáři mezd chybí měsíc 1/") + rok + QStringLiteral(" a vzor kalendáře roku ") + rok
                          + QStringLiteral(" nebyl nalezen !\rDoplňte kalendář v číselnících mezd.")});
    EXPECT_EQ(celyRadek(QStringLiteral("select * from M001")), m001);
    EXPECT_EQ(TM001.DnuMes, 0);
    QFile::rename(vzor + QStringLiteral(".bak"), vzor);
}

// "Číselníky → Mzdy" opens the payroll lists on the calendar of the year;
// each button shows its list; a kind of employment typed in is saved and
// the payroll form's copy of the list holds it.
TEST(OknoCiselnikuMezd, EachListOpensFromItsButtonAndATypedRowIsSaved)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Číselníky"), QStringLiteral("Mzdy")}));
    auto* okno = program.okno<TFormMC1>();
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Číselníky - mzdy"));
    program.klikni(okno->btn11);
    EXPECT_EQ(okno->Tabulka, QStringLiteral("MC01"));
    EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), 12);
    EXPECT_EQ(titulky(okno->CRDBGrid1), (QStringList{"Měsíc", "Dnů", "Pracovních dnů", "Svátků", "Volných dnů"}));
    // the fresh firm's calendar is its year's: January has 31 days
    EXPECT_EQ(okno->CRDBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("31"));
    EXPECT_TRUE(okno->btnImport->isEnabled());
    const char* const tlacitka[] = {"Kalendář svátků", "Pojišťovny", "Mzdové složky", "Skupiny PPV", "Druhy PPV",
                                    "Srážky ze mzdy", "Odchody z PP", "Účty na daň z příjmu", "Číselník prací",
                                    "Druhy zařazení", "Skupiny, třídy zařazení", "Druhy akcí", "Sazby daně z příjmu",
                                    "Názvy řádků mzd.listů", "Číselník OKEČ", "Druhy absence", "Zákonné hodnoty"};
    for (const char* t : tlacitka) {
        SCOPED_TRACE(t);
        QPushButton* b = nullptr;
        for (QPushButton* x : okno->findChildren<QPushButton*>())
            if (x->text() == QString::fromUtf8(t)) b = x;
        ASSERT_TRUE(b && b->isVisible());
        program.klikni(b);
        EXPECT_TRUE(okno->DatCis.isActive());
    }
    EXPECT_EQ(okno->Tabulka, QStringLiteral("MS05"));
    EXPECT_EQ(titulky(okno->CRDBGrid1), (QStringList{"Hodnota", "Od období", "Do období", "Částka"}));
    EXPECT_GT(okno->CRDBGrid1->model()->rowCount(), 200);
    // the district offices the payroll settings' code is checked against
    for (QPushButton* x : okno->findChildren<QPushButton*>())
        if (x->text() == QStringLiteral("Okresní správy SZ")) program.klikni(x);
    EXPECT_EQ(okno->Tabulka, QStringLiteral("MS13"));
    EXPECT_EQ(titulky(okno->CRDBGrid1), (QStringList{"Kód", "Okresní správa"}));
    EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), 89);
    EXPECT_EQ(okno->CRDBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("110"));
    EXPECT_EQ(okno->CRDBGrid1->model()->index(0, 1).data().toString(), QStringLiteral("Praha 10"));
    EXPECT_TRUE(program.odpovedi().messages().empty()) << program.odpovedi().texts().join('\n').toStdString();

    // a group of employment relations typed in and saved
    for (QPushButton* x : okno->findChildren<QPushButton*>())
        if (x->text() == QStringLiteral("Skupiny PPV")) program.klikni(x);
    const int skupin = okno->CRDBGrid1->model()->rowCount();
    program.klikni(okno->CRDBGrid1);
    program.klavesa(Qt::Key_F9);
    program.klavesa(Qt::Key_Insert);
    program.pis(QStringLiteral("7"));
    program.klavesa(Qt::Key_Return);
    program.pis(QStringLiteral("Brigádníci"));
    program.klavesa(Qt::Key_Return);
    program.klikni(okno->btnUloz);
    EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), skupin + 1);
    EXPECT_EQ(hodnota(QStringLiteral("select NAZEV from MC05 where SKUPINA = '7'")), QStringLiteral("Brigádníci"));
    EXPECT_TRUE(program.odpovedi().messages().empty()) << program.odpovedi().texts().join('\n').toStdString();
    EXPECT_EQ(VratPocetCis(QStringLiteral("MC05")), skupin + 1);
}

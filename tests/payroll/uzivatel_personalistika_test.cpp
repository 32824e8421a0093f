// "Mzdy → Personalistika" as a user works it on a fresh installation: a new
// employee typed into the real widgets with two children and two deductions,
// refused without a gender, then written; the screen and the firm's rows.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "books/formc01.h"
#include "books/seznamknihy.h"
#include "payroll/formm11.h"
#include "payroll/formmd1.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "platform/memtable/memtable.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

namespace {

db::Database& firmaM11() { return DataModule1->pFIBDBData; }
QStringList radkyM11(const QString& sql) { return testsupport::radky(firmaM11(), sql); }

QLineEdit* editM11(TFormM11* f, const char* sloupec)
{
    auto* e = qobject_cast<QLineEdit*>(f->Pole(QLatin1String(sloupec)));
    EXPECT_NE(e, nullptr) << sloupec;
    return e;
}

// Into the edit by a click, the text typed key by key, then Tab out of it.
void napisM11(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
}

void zalozkaM11(QTabWidget* t, const QString& nazev)
{
    QTabBar* bar = t->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == nazev) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    ASSERT_EQ(t->tabText(t->currentIndex()), nazev);
}

// "Děti" or "Srážky" opens its dialog: the rows typed into the grid, each
// cell ended by Enter (an empty one skipped by it), then "Uložit" or "Neukládat".
void dialogM11(QPushButton* tlacitko, const std::vector<QStringList>& radky, bool ulozit = true,
               const std::vector<testsupport::ModalniSkript::Krok>& vyberyVDialogu = {})
{
    testsupport::ModalniSkript skript;
    skript.pak([&radky, ulozit](QWidget* w) {
        auto* d = qobject_cast<TFormMD1*>(w);
        ASSERT_TRUE(d);
        QTableWidget* g = d->CRDBGrid1;
        // The grid stands on the first row; Enter walks past the stored rows to a new one.
        g->setFocus();
        const int ulozenych = g->item(0, 0)->text().isEmpty() && g->rowCount() == 1 ? 0 : g->rowCount();
        for (int r = 0; r < ulozenych; ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                if (g->item(r, c)->flags() & Qt::ItemIsEditable) UzivatelskyProgram::klavesa(Qt::Key_Return);
        for (const QStringList& radek : radky) {
            for (int c = 0; c < g->columnCount(); ++c) {
                if (!(g->item(g->currentRow(), c)->flags() & Qt::ItemIsEditable)) continue;
                if (c < radek.size() && !radek[c].isEmpty()) UzivatelskyProgram::pis(radek[c]);
                UzivatelskyProgram::klavesa(Qt::Key_Return);
            }
        }
        UzivatelskyProgram::klikni(ulozit ? d->btnUlozit : d->btnNeukladat);
    });
    for (const auto& k : vyberyVDialogu) skript.pak(k);
    UzivatelskyProgram::klikni(tlacitko);
}

} // namespace

TEST(Personalistika, ANewEmployeeIsTypedRefusedWithoutGenderAndWrittenWithChildrenAndDeductions)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(editM11(f, "CPRACOV")->text(), QStringLiteral("1"));
    EXPECT_FALSE(editM11(f, "CPRACOV")->isReadOnly());
    // the photograph and the averages dialog are offered
    EXPECT_TRUE(f->btnFoto->isEnabled());
    EXPECT_TRUE(f->btnPrumery->isEnabled());
    EXPECT_TRUE(f->btnDeti->isEnabled());
    EXPECT_TRUE(f->btnSrazky->isEnabled());

    napisM11(editM11(f, "PRIJMENI"), QStringLiteral("nováková"));   // the first letter becomes a capital
    EXPECT_EQ(editM11(f, "PRIJMENI")->text(), QStringLiteral("Nováková"));
    EXPECT_EQ(editM11(f, "RODNEJMENO")->text(), QStringLiteral("Nováková"));
    napisM11(editM11(f, "JMENO"), QStringLiteral("Jana"));
    napisM11(editM11(f, "DATNAST"), QStringLiteral("31.01.2024"));
    EXPECT_EQ(editM11(f, "DATZKUSDO")->text(), QStringLiteral("29.04.2024"));

    // No gender yet: the message, nothing written, the entry stays open.
    UzivatelskyProgram::klikni(f->btnZapsat);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Není zadáno pohlaví pracovníka - doplňte !")});
    EXPECT_TRUE(radkyM11("select CPRACOV from M020").isEmpty());
    EXPECT_TRUE(f->bF2);
    program.odpovedi().clear();

    // The birth number gives the date of birth and the gender.
    napisM11(editM11(f, "RODCIS"), QStringLiteral("8556120001"));
    EXPECT_EQ(editM11(f, "DATNAR")->text(), QStringLiteral("12.06.1985"));
    EXPECT_EQ(qobject_cast<QComboBox*>(f->Pole("POHLAVI"))->currentData().toString(), QStringLiteral("Ž"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();

    zalozkaM11(f->PageControlZ, QStringLiteral("Mzda"));
    napisM11(editM11(f, "MESMZDA"), QStringLiteral("32000"));
    dialogM11(f->btnDeti, {{QStringLiteral("1"), QStringLiteral("Petr")}, {QStringLiteral("2"), QStringLiteral("Eva"), {}, {}, QStringLiteral("a")}});
    dialogM11(f->btnSrazky, {{QStringLiteral("03"), QStringLiteral("1500")}, {QStringLiteral("01"), QStringLiteral("500")}});
    EXPECT_EQ(f->GridDeti->rowCount(), 2);
    EXPECT_EQ(f->GridSrazky->rowCount(), 2);
    // The second child holds the card: twice the second child's credit.
    EXPECT_EQ(f->GridDeti->item(1, 5)->text(), QLocale(QLocale::Czech).toString(2 * TM001.SlevaDite2Mes.toDouble(), 'f', 0));
    EXPECT_EQ(f->LabelSrazky->text(), QStringLiteral("2, celkem ") + QLocale(QLocale::Czech).toString(2000.0, 'f', 0) + QStringLiteral(" Kč"));

    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(f->bF2);
    // The screen: browsing on the written employee.
    EXPECT_EQ(f->LabelPracovnik->text(), QStringLiteral("Nováková Jana"));
    EXPECT_EQ(editM11(f, "CPRACOV")->text(), QStringLiteral("1"));
    EXPECT_TRUE(editM11(f, "PRIJMENI")->isReadOnly());
    EXPECT_EQ(f->GridDeti->rowCount(), 2);

    // The rows.
    EXPECT_EQ(radkyM11("select CPRACOV, PRIJMENI, JMENO, RODCIS, DATNAR, POHLAVI, DATNAST, DATZKUSDO, "
                       "cast(MESMZDA as integer) from M020").join('/').toStdString(),
              QStringLiteral("1|Nováková|Jana|8556120001|12.06.1985|Ž|31.01.2024|29.04.2024|32000").toStdString());
    EXPECT_EQ(radkyM11("select PORADI, JMENO, ZTP from M021 where CPRACOV = 1 order by PORADI"),
              QStringList({QStringLiteral("1|Petr|N"), QStringLiteral("2|Eva|A")}));
    EXPECT_EQ(radkyM11("select POR, DRUHSRAZ, cast(MESSPLAT as integer) from M025 where CPRACOV = 1 order by POR"),
              QStringList({QStringLiteral("1|03|1500"), QStringLiteral("2|01|500")}));
    EXPECT_EQ(radkyM11("select CPRACOV, OBDOBI, TEXT from M071"),
              QStringList{QStringLiteral("1|%1|Zápis pracovníka Nováková Jana, změna dětí, změna srážek").arg(TM001.ObdobiMzdy)});
}

// A second employee: the used number is named and the next one offered; a
// wage with letters and a 31st of February are refused with a message and
// nothing is written; the first employee, without wages, is deleted.
TEST(Personalistika, AUsedNumberBadInputAndTheDeleteOfAnEmployee)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    napisM11(editM11(f, "PRIJMENI"), QStringLiteral("Malý"));
    napisM11(editM11(f, "JMENO"), QStringLiteral("Jan"));
    napisM11(editM11(f, "RODCIS"), QStringLiteral("8506120006"));   // not divisible by 11: told, date and gender taken
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Chyba v rodném čísle (modulo 11) - znovu a lépe")});
    EXPECT_EQ(editM11(f, "DATNAR")->text(), QStringLiteral("12.06.1985"));
    napisM11(editM11(f, "RODCIS"), QStringLiteral("8506120007"));
    napisM11(editM11(f, "DRPRACPOM"), QStringLiteral("110"));   // the kind's name from the payroll list
    EXPECT_EQ(f->LabelDrPracPom->text(), QStringLiteral("Pracovní poměr - vedlejší"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    ASSERT_EQ(radkyM11("select CPRACOV from M020"), QStringList{QStringLiteral("1")});

    UzivatelskyProgram::klikni(f->btnNova);
    EXPECT_EQ(editM11(f, "CPRACOV")->text(), QStringLiteral("2"));
    napisM11(editM11(f, "CPRACOV"), QStringLiteral("1"));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("POZOR !!! Číslo pracovníka je již přiřazeno:\nMalý Jan - NELZE")});
    EXPECT_EQ(editM11(f, "CPRACOV")->text(), QStringLiteral("2"));
    program.odpovedi().clear();
    napisM11(editM11(f, "PRIJMENI"), QStringLiteral("Dlouhý"));
    napisM11(editM11(f, "JMENO"), QStringLiteral("Petr"));
    napisM11(editM11(f, "RODCIS"), QStringLiteral("530101001"));
    zalozkaM11(f->PageControlZ, QStringLiteral("Mzda"));
    napisM11(editM11(f, "MESMZDA"), QStringLiteral("30OOO"));
    UzivatelskyProgram::klikni(f->btnZapsat);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("V poli „Měsíční mzda“ musí být částka !")});
    napisM11(editM11(f, "MESMZDA"), QStringLiteral("30000"));
    zalozkaM11(f->PageControlZ, QStringLiteral("Zaměstnanec"));
    napisM11(editM11(f, "DATNAST"), QStringLiteral("31.02.2024"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("V poli „Datum nástupu“ není platné datum: 31.02.2024")});
    EXPECT_TRUE(f->bF2);
    EXPECT_EQ(radkyM11("select CPRACOV from M020"), QStringList{QStringLiteral("1")});
    // Cancelled: nothing of it stays.
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(f->bF2);
    EXPECT_EQ(radkyM11("select count(*) from M020"), QStringList{QStringLiteral("1")});

    // The delete asks and deletes; the history keeps the entry and the delete.
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    f->pFIBDataSet1->First();
    UzivatelskyProgram::klikni(f->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    const QStringList zpravy = program.odpovedi().texts();
    ASSERT_EQ(zpravy.size(), 2) << zpravy.join('|').toStdString();
    EXPECT_EQ(zpravy[0], QStringLiteral("Opravdu zrušit pracovníka č. 1 - Malý Jan ?"));
    EXPECT_EQ(zpravy[1], QStringLiteral("Pracovník č. 1 - Malý Jan byl zrušen !"));
    EXPECT_EQ(radkyM11("select count(*) from M020"), QStringList{QStringLiteral("0")});
    EXPECT_EQ(radkyM11("select TEXT from M071 order by DATUM, TEXT"),
              QStringList({QStringLiteral("Zápis pracovníka Malý Jan"), QStringLiteral("Výmaz pracovníka Malý Jan")}));
}

// A user refused the right to personal data ("OS" of the book) gets the list
// only, whatever his user code: the record is not shown and the keys of a new
// record, a correction and a delete are refused in their handlers.
TEST(Personalistika, WithoutTheRightToPersonalDataOnlyTheListIsShown)
{
    UzivatelskyProgram program;
    testsupport::proved(firmaM11(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, POHLAVI) values (7, 'Tichá', 'Eva', 'Ž')"));
    testsupport::proved(DataModule1->pFIBDBSys,
                        QStringLiteral("update H012 set PRAVO = 'N' where CU = 0 and TABULKA = 'M020' and KOD = 'OS'"));
    program.instalace().h02().NactiVzorPrav();
    program.instalace().h02().NactiPravaUziv();
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->vzhled_M020, 1);
    EXPECT_FALSE(f->btnNova->isEnabled());
    EXPECT_FALSE(f->btnOpravit->isEnabled());
    EXPECT_TRUE(editM11(f, "PRIJMENI")->text().isEmpty());   // the record is never read
    f->btnNovaClick();
    f->btnOpravitClick();
    f->btnZrusitClick();
    EXPECT_EQ(program.odpovedi().texts(), QStringList(3, QStringLiteral("Nemáte oprávnění k osobním údajům pracovníků !")));
    EXPECT_FALSE(f->bF2);
    EXPECT_EQ(radkyM11("select count(*) from M020"), QStringList{QStringLiteral("1")});
}

// While browsing, the record on the pages follows the list's row, with the
// holiday totals and the children of the employee shown.
TEST(Personalistika, TheRecordFollowsTheList)
{
    UzivatelskyProgram program;
    testsupport::proved(firmaM11(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, TITUL, DOVNAROK, DOVCERP) "
                                                   "values (1, 'Tichá', 'Eva', 'Ing.', 20, 3)"));
    testsupport::proved(firmaM11(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO) values (2, 'Hlučný', 'Adam')"));
    testsupport::proved(firmaM11(), QStringLiteral("insert into M021 (CPRACOV, PORADI, JMENO) values (2, 1, 'Bára')"));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    f->pFIBDataSet1->First();
    // The list and the record side by side, no list and detail tabs.
    EXPECT_TRUE(f->DBGrid1->isVisible());
    EXPECT_TRUE(f->PageControlZ->isVisible());
    EXPECT_FALSE(f->PageControl1->tabBar()->isVisible());
    EXPECT_LT(f->DBGrid1->mapTo(f, QPoint()).x(), f->PageControlZ->mapTo(f, QPoint()).x());
    EXPECT_EQ(f->LabelPracovnik->text(), QStringLiteral("Tichá Eva, Ing."));
    EXPECT_EQ(f->LabelDovZbyva->text(), QStringLiteral("17,00 dnů / 0,00 hod"));
    EXPECT_EQ(f->GridDeti->rowCount(), 0);
    f->pFIBDataSet1->setCurrent(1);
    EXPECT_EQ(editM11(f, "PRIJMENI")->text(), QStringLiteral("Hlučný"));
    EXPECT_EQ(f->GridDeti->rowCount(), 1);
    // A new record is typed beside the list.
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(f->DBGrid1->isVisible());
    EXPECT_EQ(UzivatelskyProgram::fokus(), editM11(f, "CPRACOV"));
}

// Shift+F2 on an employee: a new number with his names, codes and children,
// the dates of the relation empty; written as a relation of its own.
TEST(Personalistika, ShiftF2CopiesTheEmployee)
{
    UzivatelskyProgram program;
    testsupport::proved(firmaM11(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, POHLAVI, DATNAST, DATUKON, "
                                                   "MESMZDA, ZDRAVPOJ) values (4, 'Tichá', 'Eva', 'Ž', '2020-01-01', "
                                                   "'2023-12-31', 25000, '111')"));
    testsupport::proved(firmaM11(), QStringLiteral("insert into M021 (CPRACOV, PORADI, JMENO, ZTP) values (4, 1, 'Bára', 'N')"));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    f->rbVsichni->click();
    f->pFIBDataSet1->First();
    ASSERT_EQ(editM11(f, "PRIJMENI")->text(), QStringLiteral("Tichá"));
    UzivatelskyProgram::klikni(f->DBGrid1);
    UzivatelskyProgram::klavesa(Qt::Key_F2, Qt::ShiftModifier);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2);
    EXPECT_EQ(editM11(f, "CPRACOV")->text(), QStringLiteral("5"));
    EXPECT_EQ(editM11(f, "PRIJMENI")->text(), QStringLiteral("Tichá"));
    EXPECT_TRUE(editM11(f, "DATNAST")->text().isEmpty());
    EXPECT_TRUE(editM11(f, "DATUKON")->text().isEmpty());
    EXPECT_EQ(f->GridDeti->rowCount(), 1);
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyM11("select CPRACOV, PRIJMENI, DATNAST, DATUKON, cast(MESMZDA as integer), ZDRAVPOJ from M020 order by 1"),
              QStringList({QStringLiteral("4|Tichá|01.01.2020|31.12.2023|25000|111"), QStringLiteral("5|Tichá|||25000|111")}));
    EXPECT_EQ(radkyM11("select CPRACOV, JMENO from M021 order by 1"), QStringList({QStringLiteral("4|Bára"), QStringLiteral("5|Bára")}));
}

// The related employees for the tax are looked up and confirmed; a pension
// drawn needs its date; a relation of no fixed term drops its end date.
TEST(Personalistika, RelatedEmployeesPensionDateAndFixedTerm)
{
    UzivatelskyProgram program;
    testsupport::proved(firmaM11(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, POHLAVI) values (3, 'Tichá', 'Eva', 'Ž')"));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    EXPECT_EQ(editM11(f, "CPRACOV")->text(), QStringLiteral("4"));
    zalozkaM11(f->PageControlZ, QStringLiteral("Mzda"));
    program.odpovedi().clear();
    napisM11(editM11(f, "CPRACOVX"), QStringLiteral("9"));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("První přiřazený pracovník pro daň NEEXISTUJE !\nZNOVU ")});
    program.odpovedi().clear();
    program.odpovedi().answer(ui::No);
    napisM11(editM11(f, "CPRACOVX"), QStringLiteral("3"));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("První přiřazený pracovník pro daň:\nTichá Eva - souhlasí ?")});
    EXPECT_TRUE(editM11(f, "CPRACOVX")->text().isEmpty());
    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);
    napisM11(editM11(f, "CPRACOVX"), QStringLiteral("3"));
    EXPECT_EQ(editM11(f, "CPRACOVX")->text(), QStringLiteral("3"));

    zalozkaM11(f->PageControlZ, QStringLiteral("Další údaje"));
    auto* duchod = qobject_cast<QComboBox*>(f->Pole("DUCHOD"));
    ASSERT_TRUE(duchod);
    duchod->setCurrentIndex(duchod->findData(QStringLiteral("1")));
    program.odpovedi().clear();
    napisM11(editM11(f, "DUCHODOD"), QString());
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Důchodce - DATUM OD musí být vyplněn !")});
    EXPECT_EQ(UzivatelskyProgram::fokus(), editM11(f, "DUCHODOD"));
}

// Another workstation writes an employee under the proposed number while this
// one types: the write names the holder, offers the next number and keeps
// what was typed; the second press writes it.
TEST(Personalistika, ANumberTakenMeanwhileIsReplacedAndTheEntryKept)
{
    UzivatelskyProgram program;
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    ASSERT_EQ(editM11(f, "CPRACOV")->text(), QStringLiteral("1"));
    napisM11(editM11(f, "PRIJMENI"), QStringLiteral("Rychlá"));
    napisM11(editM11(f, "JMENO"), QStringLiteral("Ema"));
    napisM11(editM11(f, "RODCIS"), QStringLiteral("8556120001"));
    testsupport::proved(firmaM11(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, POHLAVI) values (1, 'Jiná', 'Stanice', 'Ž')"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("POZOR !!! Číslo pracovníka je již přiřazeno:\nJiná Stanice - NELZE")});
    EXPECT_TRUE(f->bF2);
    EXPECT_EQ(editM11(f, "CPRACOV")->text(), QStringLiteral("2"));
    EXPECT_EQ(editM11(f, "PRIJMENI")->text(), QStringLiteral("Rychlá"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyM11("select CPRACOV, PRIJMENI from M020 order by 1"),
              QStringList({QStringLiteral("1|Jiná"), QStringLiteral("2|Rychlá")}));
}

// Persons numbered from a series: a new employee is proposed the series' next
// number, keeps it, and the series and the persons follow the write.
TEST(Personalistika, ANewEmployeeTakesThePersonNumberOfTheSeries)
{
    UzivatelskyProgram program;
    testsupport::proved(firmaM11(), QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO) "
                                                   "values ('MD', 2, 'Osoby', 1, 999, 41)"));
    const int predtim = TM001.KnihaCisOsob;
    TM001.KnihaCisOsob = 2;
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    const QString osoba = editM11(f, "CISOSOBY")->text();
    EXPECT_GT(osoba.toInt(), 0);
    napisM11(editM11(f, "PRIJMENI"), QStringLiteral("Nová"));
    napisM11(editM11(f, "JMENO"), QStringLiteral("Osoba"));
    napisM11(editM11(f, "RODCIS"), QStringLiteral("8556120001"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    TM001.KnihaCisOsob = predtim;
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyM11("select CISOSOBY from M020"), QStringList{osoba});
    EXPECT_EQ(radkyM11("select CISOSOBY, PRIJMENI from M010"), QStringList{osoba + QStringLiteral("|Nová")});
    EXPECT_EQ(radkyM11("select count(*) from H016 where TYP = 'MD' and KOD = 2 and CISDOK = " + osoba), QStringList{"1"});
}

namespace {

// The picker's step: the codes it offers, then down its list to `kod` and Enter.
testsupport::ModalniSkript::Krok vyberM11(const char* klic, const QString& kod, QStringList* nabidnuto = nullptr)
{
    return [klic, kod, nabidnuto](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01);
        MemTable& s = c01->pFIBDataSetC;
        const int i = s.fieldIndex(QLatin1String(klic));
        ASSERT_GE(i, 0) << klic;
        int radek = -1;
        for (int r = 0; r < s.RecordCount(); ++r) {
            const QString k = s.valueAt(r, i).toString().trimmed();
            if (nabidnuto) *nabidnuto << k;
            if (k == kod) radek = r;
        }
        ASSERT_GE(radek, 0) << kod.toStdString();
        QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 0; r < radek; ++r) QTest::keyClick(c01->DBGridC, Qt::Key_Down);
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
}

} // namespace

// The codes of a new employee on a fresh installation, picked as a user picks
// them: the gender left empty drops its list down and a choice writes it; the
// kind of employment "7" is none, its list opens and the agreement to perform
// work presets the kind of activity; the health insurer left empty opens the
// insurers; a payment to an account picks the bank and the constant symbol.
// The rows keep the codes.
TEST(Personalistika, CodesArePickedFromTheirLists)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    napisM11(editM11(f, "PRIJMENI"), QStringLiteral("Horák"));
    napisM11(editM11(f, "JMENO"), QStringLiteral("Karel"));

    // The date of birth, then Tab through the empty gender: its list drops down.
    napisM11(editM11(f, "DATNAR"), QStringLiteral("01.02.1990"));
    auto* pohlavi = qobject_cast<QComboBox*>(f->Pole("POHLAVI"));
    ASSERT_TRUE(pohlavi);
    ASSERT_EQ(UzivatelskyProgram::fokus(), pohlavi);
    EXPECT_EQ(pohlavi->currentIndex(), -1);
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(pohlavi->view()->isVisible());
    EXPECT_EQ(pohlavi->currentIndex(), -1);   // nothing written until chosen
    QTest::keyClick(pohlavi->view(), Qt::Key_Down);
    QTest::keyClick(pohlavi->view(), Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(pohlavi->currentData().toString(), QStringLiteral("Ž"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), editM11(f, "ULICE"));

    // A kind of employment that is none: the list, the agreement to perform work.
    {
        testsupport::ModalniSkript skript;
        skript.pak(vyberM11("PPVDR", QStringLiteral("708")));
        napisM11(editM11(f, "DRPRACPOM"), QStringLiteral("7"));
    }
    EXPECT_EQ(editM11(f, "DRPRACPOM")->text(), QStringLiteral("708"));
    EXPECT_EQ(f->LabelDrPracPom->text(), QStringLiteral("Dohoda o provedení práce"));
    auto* druhVD = qobject_cast<QComboBox*>(f->Pole("DRUHVD"));
    ASSERT_TRUE(druhVD);
    EXPECT_EQ(druhVD->currentText(), QStringLiteral("T Dohoda o provedení práce"));

    // Paid to an account: the choice moves to the account, the bank is picked.
    auto* typVypl = qobject_cast<QComboBox*>(f->Pole("TYPVYPL"));
    typVypl->setFocus();
    QTest::keyClick(typVypl, Qt::Key_Down);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(typVypl->currentData().toString(), QStringLiteral("1"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), editM11(f, "BACISLO"));
    napisM11(editM11(f, "BACISLO"), QStringLiteral("123456789"));
    {
        testsupport::ModalniSkript skript;
        skript.pak(vyberM11("KOD", QStringLiteral("0800")));
        napisM11(editM11(f, "BASMER"), QStringLiteral("08"));
    }
    EXPECT_EQ(editM11(f, "BASMER")->text(), QStringLiteral("0800"));
    napisM11(editM11(f, "VARSYM"), QStringLiteral("1990"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    // A constant symbol that is none: the symbols a fresh installation brings, the one for services picked.
    QStringList symboly;
    {
        testsupport::ModalniSkript skript;
        skript.pak(vyberM11("KSYM", QStringLiteral("0308"), &symboly));
        napisM11(editM11(f, "KONSYM"), QStringLiteral("03"));
    }
    EXPECT_TRUE(symboly.contains(QStringLiteral("0008")) && symboly.contains(QStringLiteral("0558"))) << symboly.join(',').toStdString();
    EXPECT_EQ(editM11(f, "KONSYM")->text(), QStringLiteral("0308"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();

    // The health insurer left empty: the insurers of the template, one picked.
    zalozkaM11(f->PageControlZ, QStringLiteral("Mzda"));
    QStringList pojistovny;
    {
        testsupport::ModalniSkript skript;
        skript.pak(vyberM11("ZDRAVPOJ", QStringLiteral("211"), &pojistovny));
        napisM11(editM11(f, "ZDRAVPOJ"), QString());
    }
    EXPECT_EQ(pojistovny, (QStringList{"111", "201", "205", "207", "209", "211", "213"}));
    EXPECT_EQ(editM11(f, "ZDRAVPOJ")->text(), QStringLiteral("211"));
    EXPECT_EQ(f->LabelZdravPoj->text(), QStringLiteral("Zdravotní pojišťovna ministerstva vnitra České republiky"));

    // Left empty again and the list left without a choice: the insurer stays.
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            QTest::keyClick(c01->DBGridC, Qt::Key_Escape);
        });
        napisM11(editM11(f, "ZDRAVPOJ"), QString());
    }
    EXPECT_EQ(editM11(f, "ZDRAVPOJ")->text(), QStringLiteral("211"));

    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(f->bF2);
    EXPECT_EQ(radkyM11("select PRIJMENI, POHLAVI, DRPRACPOM, DRUHVD, TYPVYPL, BACISLO, BASMER, KONSYM, ZDRAVPOJ from M020"),
              QStringList{QStringLiteral("Horák|Ž|708|T|1|123456789|0800|0308|211")});
}

// The town picks its post code from the municipalities starting with the
// text; a post code typed later with the town filled leaves the town; the
// cost centre left empty opens the centres once the list has some; the kind
// of employment back below 600 turns an agreement's activity into employment.
TEST(Personalistika, TownPostCodeCostCentreAndTheActivityPreset)
{
    UzivatelskyProgram program;
    for (const char* r : {"('11000', 'Praha 1', 'PHA')", "('12000', 'Praha 2', 'PHA')", "('60200', 'Brno', 'BM')"})
        testsupport::proved(firmaM11(), QStringLiteral("insert into HS06 (PSC, MISTO, OKRES) values %1").arg(QLatin1String(r)));
    testsupport::proved(firmaM11(), QStringLiteral("insert into HC51 (STRED, NAZEV) values ('01', 'Správa')"));
    testsupport::proved(firmaM11(), QStringLiteral("insert into HC51 (STRED, NAZEV) values ('02', 'Výroba')"));
    ObnovCis(QStringLiteral("HC51"));
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();

    QStringList obce;
    {
        testsupport::ModalniSkript skript;
        skript.pak(vyberM11("MISTO", QStringLiteral("Praha 2"), &obce));
        napisM11(editM11(f, "MESTO"), QStringLiteral("pra"));
    }
    EXPECT_EQ(obce, (QStringList{"Praha 1", "Praha 2"}));
    EXPECT_EQ(editM11(f, "MESTO")->text(), QStringLiteral("Praha 2"));
    EXPECT_EQ(editM11(f, "PSC")->text(), QStringLiteral("12000"));
    {
        testsupport::ModalniSkript skript;
        skript.pak(vyberM11("PSC", QStringLiteral("11000")));
        napisM11(editM11(f, "PSC"), QStringLiteral("1"));
    }
    EXPECT_EQ(editM11(f, "PSC")->text(), QStringLiteral("11000"));
    EXPECT_EQ(editM11(f, "MESTO")->text(), QStringLiteral("Praha 2"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();

    // The post code's Tab stands on the country: leaving it looks the code up
    // in the countries, where a fresh installation finds its home country.
    {
        testsupport::ModalniSkript skript;
        skript.pak(vyberM11("STRED", QStringLiteral("02")));
        napisM11(editM11(f, "STRED"), QString());
    }
    EXPECT_EQ(editM11(f, "STRED")->text(), QStringLiteral("02"));
    EXPECT_EQ(f->LabelStred->text(), QStringLiteral("Výroba"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(editM11(f, "STAT")->text(), QStringLiteral("CZ"));

    // 601 is an agreement on work activity, 101 an employment again.
    auto* druhVD = qobject_cast<QComboBox*>(f->Pole("DRUHVD"));
    ASSERT_TRUE(druhVD);
    napisM11(editM11(f, "DRPRACPOM"), QStringLiteral("601"));
    EXPECT_EQ(f->LabelDrPracPom->text(), QStringLiteral("Dohoda o pracovní činnosti"));
    EXPECT_EQ(druhVD->currentData().toString(), QStringLiteral("A"));
    napisM11(editM11(f, "DRPRACPOM"), QStringLiteral("101"));
    EXPECT_EQ(f->LabelDrPracPom->text(), QStringLiteral("Pracovní poměr"));
    EXPECT_EQ(druhVD->currentData().toString(), QStringLiteral("1"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
}

// A new employee by F2 on a fresh installation: the country left empty opens
// the countries the installation brings, a choice fills it; a code that is no
// country opens them again and Slovakia, reached by the arrow keys, is written.
TEST(Personalistika, TheCountryIsPickedFromTheCountriesOfAFreshInstallation)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->DBGrid1);
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2);
    EXPECT_EQ(editM11(f, "STAT")->text(), QStringLiteral("CZ"));
    napisM11(editM11(f, "PRIJMENI"), QStringLiteral("Kováčová"));
    napisM11(editM11(f, "JMENO"), QStringLiteral("Jana"));
    napisM11(editM11(f, "RODCIS"), QStringLiteral("8556120001"));

    QStringList zeme;
    {
        testsupport::ModalniSkript skript;
        skript.pak(vyberM11("KODZEME", QStringLiteral("DE"), &zeme));
        napisM11(editM11(f, "STAT"), QString());
    }
    for (const char* k : {"CZ", "SK", "DE", "AT", "PL", "UA"}) EXPECT_TRUE(zeme.contains(QLatin1String(k))) << k;
    EXPECT_EQ(zeme.size(), QSet<QString>(zeme.begin(), zeme.end()).size()) << "each country once";
    EXPECT_EQ(editM11(f, "STAT")->text(), QStringLiteral("DE"));
    {
        testsupport::ModalniSkript skript;
        skript.pak(vyberM11("KODZEME", QStringLiteral("SK")));
        napisM11(editM11(f, "STAT"), QStringLiteral("XY"));
    }
    EXPECT_EQ(editM11(f, "STAT")->text(), QStringLiteral("SK"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();

    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(f->bF2);
    EXPECT_EQ(radkyM11("select CPRACOV, PRIJMENI, JMENO, POHLAVI, STAT from M020"),
              QStringList{QStringLiteral("1|Kováčová|Jana|Ž|SK")});
}

// A correction: the children typed and not saved are dropped, the stored
// child stays; a deduction type that is none opens the types, a negative
// amount is told in the dialog and refused by the write; saved deductions
// are written with the record.
TEST(Personalistika, TheChildrenAndDeductionsDialogKeepsOrDropsWhatWasTyped)
{
    UzivatelskyProgram program;
    testsupport::proved(firmaM11(), QStringLiteral("insert into M020 (CPRACOV, PRIJMENI, JMENO, POHLAVI, DATNAST) "
                                                   "values (4, 'Tichá', 'Eva', 'Ž', '2020-01-01')"));
    testsupport::proved(firmaM11(), QStringLiteral("insert into M021 (CPRACOV, PORADI, JMENO, ZTP) values (4, 1, 'Bára', 'N')"));
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    f->pFIBDataSet1->First();
    EXPECT_FALSE(f->btnDeti->isEnabled());   // browsing: nothing to edit
    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9);
    zalozkaM11(f->PageControlZ, QStringLiteral("Mzda"));

    dialogM11(f->btnDeti, {{QStringLiteral("2"), QStringLiteral("Cyril")}}, false);
    ASSERT_EQ(f->GridDeti->rowCount(), 1);
    EXPECT_EQ(f->GridDeti->item(0, 1)->text(), QStringLiteral("Bára"));
    EXPECT_FALSE(f->zmenaM021);
    EXPECT_EQ(UzivatelskyProgram::fokus(), f->Pole("STUDENTD"));

    program.odpovedi().clear();
    QStringList druhy;
    dialogM11(f->btnSrazky, {{QStringLiteral("07"), QStringLiteral("-100")}}, true, {vyberM11("TYP", QStringLiteral("03"), &druhy)});
    EXPECT_EQ(druhy, (QStringList{"01", "02", "03", "04"}));
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Srážka - částka nesmí být záporná !")});
    ASSERT_EQ(f->GridSrazky->rowCount(), 1);
    EXPECT_EQ(f->GridSrazky->item(0, 0)->text(), QStringLiteral("03"));
    EXPECT_TRUE(f->zmenaM025);
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Měsíční splátka srážky nesmí být záporná !")});
    EXPECT_TRUE(radkyM11("select POR from M025").isEmpty());

    // The amount mended in the dialog: written with the record.
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormMD1*>(w);
        ASSERT_TRUE(d);
        QTableWidget* g = d->CRDBGrid1;
        g->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Return);   // past the type to the amount
        UzivatelskyProgram::pis(QStringLiteral("250"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::klikni(d->btnUlozit);
    });
    UzivatelskyProgram::klikni(f->btnSrazky);
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(f->bF9);
    EXPECT_EQ(radkyM11("select POR, DRUHSRAZ, cast(MESSPLAT as integer) from M025 where CPRACOV = 4"),
              QStringList{QStringLiteral("1|03|250")});
    EXPECT_EQ(radkyM11("select PORADI, JMENO from M021 where CPRACOV = 4"), QStringList{QStringLiteral("1|Bára")});
    EXPECT_EQ(radkyM11("select TEXT from M071"), QStringList{QStringLiteral("Oprava pracovníka Tichá Eva, změna srážek")});
}

// The employee's pension contract number on the page "Mzda": shown from the
// stored record, typed during a correction, written with the card and shown
// again when the list comes back to the employee.
TEST(Personalistika, ThePensionContractNumberIsTypedWrittenAndReadBack)
{
    UzivatelskyProgram program;
    testsupport::vloz(firmaM11(), "M020", {{"CPRACOV", 4}, {"PRIJMENI", QStringLiteral("Tichá")}, {"JMENO", QStringLiteral("Eva")},
                                           {"POHLAVI", QStringLiteral("Ž")}, {"DATNAST", QDate(2020, 1, 1)},
                                           {"PRISPPOJ", QStringLiteral("CSOB")}, {"CSMLOUVY", QStringLiteral("PP-1000")}});
    testsupport::vloz(firmaM11(), "M020", {{"CPRACOV", 5}, {"PRIJMENI", QStringLiteral("Hlučný")}, {"JMENO", QStringLiteral("Adam")},
                                           {"POHLAVI", QStringLiteral("M")}, {"DATNAST", QDate(2020, 1, 1)}});
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    f->pFIBDataSet1->First();
    ASSERT_EQ(editM11(f, "PRIJMENI")->text(), QStringLiteral("Tichá"));
    QLineEdit* smlouva = editM11(f, "CSMLOUVY");
    ASSERT_TRUE(smlouva);
    EXPECT_EQ(smlouva->text(), QStringLiteral("PP-1000"));
    EXPECT_TRUE(smlouva->isReadOnly());

    UzivatelskyProgram::klikni(f->btnOpravit);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF9);
    zalozkaM11(f->PageControlZ, QStringLiteral("Mzda"));
    EXPECT_TRUE(smlouva->isVisible());
    auto* formular = smlouva->parentWidget()->findChild<QFormLayout*>();
    ASSERT_TRUE(formular);
    auto* popisek = qobject_cast<QLabel*>(formular->labelForField(smlouva));
    ASSERT_TRUE(popisek);
    EXPECT_EQ(popisek->text(), QStringLiteral("Číslo smlouvy PP"));
    napisM11(smlouva, QStringLiteral("2201-0047"));
    program.odpovedi().clear();
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
    EXPECT_FALSE(f->bF9);
    EXPECT_EQ(radkyM11("select CPRACOV, PRISPPOJ, CSMLOUVY from M020 order by 1"),
              QStringList({QStringLiteral("4|CSOB|2201-0047"), QStringLiteral("5||")}));

    // away to the other employee, whose card has none, and back
    f->pFIBDataSet1->setCurrent(1);
    EXPECT_EQ(editM11(f, "PRIJMENI")->text(), QStringLiteral("Hlučný"));
    EXPECT_TRUE(smlouva->text().isEmpty());
    f->pFIBDataSet1->First();
    EXPECT_EQ(smlouva->text(), QStringLiteral("2201-0047"));
}

// A birth number that does not hold is not written on its message alone:
// "Zapsat" asks, "Ne" keeps the entry open with nothing written, "Ano"
// writes it. Nine-digit numbers of those born before 1954 and the numbers
// whose check digit 0 stands for a remainder of 10 hold and ask nothing.
TEST(Personalistika, ABirthNumberThatDoesNotHoldIsWrittenOnlyWhenTheUserSaysSo)
{
    const struct {
        const char* rc;
        bool otazka;
    } pripady[] = {
        {"8506120006", true},    // not divisible by 11
        {"0572150008", true},    // born 2005, not divisible by 11
        {"530101001", false},    // nine digits, born 1953
        {"7803120040", false},   // the first nine leave 10, check digit 0
        {"8556120001", false},
    };
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    int zapsano = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.rc);
        const QString rc = QLatin1String(p.rc);
        UzivatelskyProgram::klikni(f->btnNova);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_TRUE(f->bF2);
        napisM11(editM11(f, "PRIJMENI"), QStringLiteral("Malý"));
        napisM11(editM11(f, "JMENO"), QStringLiteral("Jan"));
        program.odpovedi().clear();
        // the number typed last, its message told as the field is left; then "Zapsat"
        napisM11(editM11(f, "RODCIS"), rc);
        UzivatelskyProgram::klikni(f->btnZapsat);
        UzivatelskyProgram::zpracujUdalosti();
        const QString otazka = QStringLiteral("Rodné číslo %1 nesouhlasí:\rChyba v rodném čísle (modulo 11) - znovu a lépe\r"
                                              "Zapsat pracovníka přesto ?").arg(rc);
        if (p.otazka) {
            // the question, answered "Ne": nothing written, the entry open on the birth number
            EXPECT_TRUE(program.odpovedi().saw(otazka)) << program.odpovedi().texts().join('|').toStdString();
            EXPECT_TRUE(f->bF2);
            EXPECT_EQ(radkyM11(QStringLiteral("select count(*) from M020 where RODCIS = '%1'").arg(rc)), QStringList{"0"});
            EXPECT_EQ(UzivatelskyProgram::fokus(), f->Pole(QStringLiteral("RODCIS")));
            // "Ano" writes it
            program.odpovedi().clear();
            program.odpovedi().answer(ui::Yes);
            UzivatelskyProgram::klikni(f->btnZapsat);
            UzivatelskyProgram::zpracujUdalosti();
            EXPECT_TRUE(program.odpovedi().saw(otazka)) << program.odpovedi().texts().join('|').toStdString();
        } else {
            EXPECT_FALSE(program.odpovedi().texts().join('|').contains(QStringLiteral("nesouhlasí")))
                << program.odpovedi().texts().join('|').toStdString();
        }
        EXPECT_FALSE(f->bF2);
        ++zapsano;
        EXPECT_EQ(radkyM11(QStringLiteral("select count(*) from M020 where RODCIS = '%1'").arg(rc)), QStringList{"1"});
        EXPECT_EQ(radkyM11(QStringLiteral("select count(*) from M020")), QStringList{QString::number(zapsano)});
    }
}

// The personnel book opened from the menu takes F2 at once: a new employee,
// not the menu bar.
TEST(Personalistika, F2RightAfterOpeningStartsANewEmployee)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(UzivatelskyProgram::fokus());
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(f->bF2);
    EXPECT_EQ(editM11(f, "CPRACOV")->text(), QStringLiteral("1"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), f->Pole(QStringLiteral("CPRACOV")));
}

// An absurd number typed where an amount or a whole number belongs is out of
// range, not "no amount".
TEST(Personalistika, AnAbsurdNumberIsOutOfRange)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    napisM11(editM11(f, "PRIJMENI"), QStringLiteral("Malý"));
    napisM11(editM11(f, "JMENO"), QStringLiteral("Jan"));
    napisM11(editM11(f, "RODCIS"), QStringLiteral("8506120007"));
    zalozkaM11(f->PageControlZ, QStringLiteral("Mzda"));
    const struct { const char* sloupec; const char* text; const char* zprava; } pripady[] = {
        {"MESMZDA", "1000000000000000", "Částka 1000000000000000 v poli „Měsíční mzda“ je mimo povolený rozsah !"},
        {"CPRACOVX", "1000000000000000", "Číslo 1000000000000000 v poli „Daň pro více pracovníků 1“ je mimo povolený rozsah !"},
        {"MESMZDA", "30OOO", "V poli „Měsíční mzda“ musí být částka !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.sloupec);
        napisM11(editM11(f, p.sloupec), QLatin1String(p.text));
        program.odpovedi().clear();
        UzivatelskyProgram::klikni(f->btnZapsat);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_TRUE(program.odpovedi().saw(QString::fromUtf8(p.zprava))) << program.odpovedi().texts().join('|').toStdString();
        EXPECT_EQ(radkyM11("select count(*) from M020"), QStringList{"0"});
        napisM11(editM11(f, p.sloupec), QString());
    }
}

// The production parameter window "Výroba → Nastavení parametrů" and the
// production code lists "Číselníky → Výroba" as a user works them on a fresh
// installation: opened from their menu commands, keys and clicks into their
// real widgets, then the screen and the rows of the firm database.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "production/formv01_parametry.h"
#include "production/formvc1.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

const QStringList Menu = {QStringLiteral("Výroba"), QStringLiteral("Nastavení parametrů")};

db::Database& firma() { return DataModule1->pFIBDBData; }
QString hodnota(const QString& sql) { return testsupport::hodnota(firma(), sql).trimmed(); }
QString celyRadek(const QString& sql) { return testsupport::radky(firma(), sql).join(QLatin1Char('\n')); }

TNastaveniVyroby* dialog(QWidget* w)
{
    auto* d = qobject_cast<TNastaveniVyroby*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

QLineEdit* edit(TNastaveniVyroby* d, const char* sloupec)
{
    auto* e = qobject_cast<QLineEdit*>(d->editSloupce('1', QLatin1String(sloupec)));
    EXPECT_NE(e, nullptr) << sloupec;
    return e;
}

void zalozka(TNastaveniVyroby* d, const QString& nazev)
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

// The fresh firm's production parameters are the defaults; the user sets the
// hourly rate, prices with VAT and the costing's rounding to hellers (an "x"
// is not taken), saves; the row and the record hold it.
TEST(ParametryVyroby, TheFirstParametersAreEditedAndSaved)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniVyroby* d = dialog(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Výroba - nastavení parametrů"));
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        EXPECT_FALSE(d->btnZrusit->isEnabled());
        EXPECT_TRUE(d->btnZavrit->isEnabled());
        EXPECT_EQ(edit(d, "ZAK_KNIHA")->text(), QStringLiteral("1"));
        EXPECT_EQ(edit(d, "ZAK_CISPOLV1")->text(), QStringLiteral("ZAKV1"));
        EXPECT_EQ(edit(d, "PLANSPDNY")->text(), QStringLiteral("40"));
        EXPECT_EQ(edit(d, "DP")->text(), QStringLiteral("61"));
        EXPECT_EQ(edit(d, "ZAOKR")->text(), QStringLiteral("1"));
        prepis(edit(d, "ZAK_SAZBA"), QStringLiteral("450,5"));
        prepis(edit(d, "ZAK_SAZBASP"), QStringLiteral("2,5"));
        prepis(edit(d, "ZAK_PCENY"), QStringLiteral("1"));
        zalozka(d, QStringLiteral("Kusovník"));
        QLineEdit* zaokr = edit(d, "ZAOKR");
        prepis(zaokr, QStringLiteral("x"));
        EXPECT_EQ(zaokr->text(), QString());   // the x is not taken
        QTest::keyClicks(zaokr, QStringLiteral("2"));
        EXPECT_EQ(zaokr->text(), QStringLiteral("2"));
        zalozka(d, QStringLiteral("Výrobní příkazy"));
        prepis(edit(d, "PLANSPDNY"), QStringLiteral("30"));
        EXPECT_TRUE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_FALSE(d->btnUlozit->isEnabled());
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(hodnota(QStringLiteral("select ZAK_KNIHA || '|' || ZAK_SAZBA || '|' || ZAK_SAZBASP || '|' || ZAK_PCENY"
                                     " || '|' || ZAOKR || '|' || PLANSPDNY from V001")),
              QStringLiteral("1|450.5000|2.5000|1|2|30"));
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from V001")), QStringLiteral("1"));
    EXPECT_EQ(TV001.Zaokr, 2);
    EXPECT_EQ(TV001.Zak_PCeny, 1);
    EXPECT_EQ(TV001.Zak_Sazba, *Currency::parse(QStringLiteral("450.5")));
    // the change is in the change log
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from H005 where TABULKA = 'V001'")), QStringLiteral("1"));
}

// A rate of letters, a negative rate and a book of 20 digits are refused with a message each;
// closing with changes asks, No leaves the row as it was.
TEST(ParametryVyroby, BadInputIsToldAndTheRowStays)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    // The row as the window opened shows it: the module's first window writes
    // the row of a new firm.
    QString v001;
    program.odpovedi().answer(ui::No);   // "Uložit změny v nastavení ?"
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TNastaveniVyroby* d = dialog(w);
        ASSERT_TRUE(d);
        v001 = celyRadek(QStringLiteral("select * from V001"));
        ASSERT_FALSE(v001.isEmpty());
        for (const char* spatne : {"abc", "-5", "1e6"}) {
            program.odpovedi().clear();
            prepis(edit(d, "ZAK_SAZBA"), QString::fromLatin1(spatne));
            QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
            EXPECT_EQ(program.odpovedi().texts().size(), 1) << spatne;
            EXPECT_TRUE(d->btnUlozit->isEnabled()) << spatne;
        }
        prepis(edit(d, "ZAK_SAZBA"), QStringLiteral("0"));
        program.odpovedi().clear();
        prepis(edit(d, "ZAK_KNIHA"), QStringLiteral("12345678901234567890"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        EXPECT_EQ(program.odpovedi().texts().size(), 1) << program.odpovedi().texts().join('|').toStdString();
        program.odpovedi().clear();
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Uložit změny v nastavení ?")))
            << program.odpovedi().texts().join('|').toStdString();
    });
    ASSERT_TRUE(program.menu(Menu));
    ASSERT_FALSE(v001.isEmpty());
    EXPECT_EQ(celyRadek(QStringLiteral("select * from V001")), v001);
}

// "Číselníky → Výroba" opens on the energy tariffs; each list opens from its button, the costing
// items with the template's 99 rows and formula 1; a tariff typed in is written.
TEST(OknoCiselnikuVyroby, EachListOpensFromItsButtonAndATariffIsWritten)
{
    UzivatelskyProgram program;
    program.odpovedi().clear();
    ASSERT_TRUE(program.menu({QStringLiteral("Číselníky"), QStringLiteral("Výroba")}));
    auto* okno = program.okno<TFormVC1>();
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Číselníky - výroba"));
    EXPECT_EQ(okno->Tabulka, QStringLiteral("VC07"));
    EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), 0);
    struct Seznam {
        const char* tlacitko;
        const char* tabulka;
        int radku;
    };
    for (const Seznam& s : {Seznam{"btn12", "VC01", 0}, Seznam{"btn13", "VC06", 0}, Seznam{"btn14", "VC05", 0},
                            Seznam{"btn15", "VC08", 0}, Seznam{"btn16", "VC02", 99}, Seznam{"btn17", "VC03", 1},
                            Seznam{"btn18", "VC04", 3}, Seznam{"btn19", "VC09", 0}, Seznam{"btn20", "VC10", 0},
                            Seznam{"btn21", "V024", 0}}) {
        SCOPED_TRACE(s.tabulka);
        auto* b = okno->findChild<QPushButton*>(QLatin1String(s.tlacitko));
        ASSERT_TRUE(b && b->isEnabled());
        program.klikni(b);
        EXPECT_EQ(okno->Tabulka, QLatin1String(s.tabulka));
        EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), s.radku);
    }
    program.klikni(okno->btn11);
    ASSERT_EQ(okno->Tabulka, QStringLiteral("VC07"));
    QTest::keyClick(okno->CRDBGrid1, Qt::Key_F9);
    ASSERT_TRUE(okno->RezimOprav());
    QTest::keyClick(okno->CRDBGrid1, Qt::Key_Insert);
    ASSERT_EQ(okno->DatCis.state(), MemTable::State::Insert);
    for (const auto& [sloupec, text] : {std::pair{"TE", "E1"}, std::pair{"NAZEV", "Elektřina"}, std::pair{"CENA", "5,25"}}) {
        const int col = okno->model->columnOf(QLatin1String(sloupec));
        ASSERT_GE(col, 0) << sloupec;
        const QModelIndex i = okno->model->index(okno->CRDBGrid1->currentIndex().row(), col);
        okno->CRDBGrid1->setCurrentIndex(i);
        ASSERT_TRUE(okno->model->setData(i, QString::fromUtf8(text))) << sloupec;
    }
    program.klikni(okno->btnUloz);
    EXPECT_FALSE(okno->RezimOprav());
    EXPECT_EQ(hodnota(QStringLiteral("select TE || '|' || NAZEV || '|' || CENA from VC07")), QStringLiteral("E1|Elektřina|5.2500"));
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join('|').toStdString();
}

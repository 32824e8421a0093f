// The pages "Plán výdeje" and "Rozbor cen" of "Výroba → Výrobní příkazy" as a
// user works them on a fresh firm: a table's bill with the boards at step 31
// and the lacquer at step 32, two purchases of boards, the order; the stage
// typed and computed, the plan's components printed; the material's prices
// computed and the purchases of the boards printed, each PDF read back; the
// plan put into its workbook, read back.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "uzivatel/skladcesta.h"
#include "production/sesitpython.h"
#include <QCheckBox>
#include <QLineEdit>

using namespace skladcesta;
using testsupport::ModalniSkript;

namespace {

void stranaV(TFormV13* k, QWidget* tab)
{
    QTabBar* t = k->PageControl1->tabBar();
    const int i = k->PageControl1->indexOf(tab);
    ASSERT_GE(i, 0);
    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(i).center());
    zpracuj();
    ASSERT_EQ(k->PageControl1->currentWidget(), tab);
}

// "Výroba → Kusovník": the bill of `vyrobek` typed with the step of each line, "Zapsat".
void kusovnikKroku(UzivatelskyProgram& p, const char* vyrobek,
                   std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> radkyKusovniku)
{
    enum { kCislo = 1, kMnoz = 5, kPoradi = 8, kSkup = 9 };
    ASSERT_TRUE(p.menu({u("Výroba"), u("Kusovník")}));
    auto* k = p.okno<TFormV12>();
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    QAbstractItemModel* m = k->DBGrid1->model();
    bool nalezen = false;
    for (int r = 0; r < m->rowCount() && !nalezen; ++r) {
        k->DBGrid1->setCurrentIndex(m->index(r, 0));
        zpracuj();
        nalezen = k->pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed() == QLatin1String(vyrobek);
    }
    ASSERT_TRUE(nalezen) << vyrobek;
    k->DBGrid1->setFocus();
    zpracuj();
    klikni(k->btnOpravit);
    ASSERT_TRUE(k->bF9);
    for (const auto& [cislo, mnoz, skup, poradi] : radkyKusovniku) {
        const int r = k->GridRadky->rowCount() - 1;
        bunkaTabulky(k->GridRadky, r, kCislo, u(cislo));
        bunkaTabulky(k->GridRadky, r, kMnoz, u(mnoz));
        bunkaTabulky(k->GridRadky, r, kSkup, u(skup));
        bunkaTabulky(k->GridRadky, r, kPoradi, u(poradi));
    }
    klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << zpravy(p).toStdString();
    klikni(k->btnZavrit);
}

// The step typed into the stage list.
void etapa(TFormV13* k, const char* text)
{
    k->ComboEtapa->setFocus();
    zpracuj();
    QTest::keyClick(k->ComboEtapa->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(k->ComboEtapa->lineEdit(), u(text));
    zpracuj();
    ASSERT_EQ(k->ComboEtapa->currentText(), u(text));
}

// F6 `sestava`, its preview saved: the PDF's text. Without `nahled` the print is expected to stop before its preview.
QString tiskV(TFormV13* k, const char* sestava, bool nahled = true)
{
    QTemporaryDir vystup;
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u(sestava)));
        if (nahled) s.pak(cesta::ulozNahled(vystup.path(), u("tisk")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(u("tisk.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xA0), QLatin1Char(' ')).simplified() : QString();
}

QStringList radkyPlanuV(QTableWidget* g)
{
    QStringList v;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList b;
        for (int c = 0; c < g->columnCount(); ++c) b << (g->item(r, c) ? g->item(r, c)->text() : QString());
        v << b.join('|');
    }
    return v;
}

} // namespace

TEST(UzivatelPlanVydeje, TheStageIsPlannedAndTheMaterialsPricesAnalysed)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "PRKNO", "Prkno smrk");
    novaPolozka(p, o, "LAK", "Lak");
    novaPolozka(p, o, "STUL", "Stůl");
    ASSERT_GT(novyDoklad(p, o, "10", {{"prkno", "40", "312,5"}}), 0) << zpravy(p).toStdString();
    ASSERT_GT(novyDoklad(p, o, "10", {{"prkno", "10", "330"}}), 0) << zpravy(p).toStdString();
    klikni(o->btnZavrit);
    ASSERT_NO_FATAL_FAILURE(kusovnikKroku(p, "STUL", {{"PRKNO", "3", "A", "31"}, {"LAK", "0,5", "B", "32"}}));
    const QString zak = zakazka(p, "Novák Jan", "Stoly do jídelny");
    TFormV13* k = vyrobniPrikaz(p, {{"CISLOVP", u("STUL")}, {"ZAKAZKA", zak}, {"MNOZSTVI", u("2")}, {"MENA", u("CZK")},
                                    {"KURZ", u("1")}, {"CENA", u("3500")}});
    ASSERT_TRUE(k);

    // no plan yet: its workbook is refused
    p.odpovedi().clear();
    klikni(k->btnExcel51);
    EXPECT_TRUE(p.odpovedi().saw(u("Není proveden výpočet !"))) << zpravy(p).toStdString();

    // the plan's print before the page was computed: step 31 computed for it, the page shown
    const QString plan31 = tiskV(k, "TVPRIK23");
    EXPECT_EQ(k->PageControl1->currentWidget(), k->TabPlanVydeje);
    EXPECT_TRUE(plan31.contains(u("PRKNO"))) << plan31.toStdString();
    EXPECT_FALSE(plan31.contains(u("LAK"))) << plan31.toStdString();
    EXPECT_EQ(radkyPlanuV(k->GridPlanVydeje), (QStringList{u("STUL|3,000"), u("CELKEM|3,000")}));

    // the issue plan of step 31, typed as the firm has no list of steps yet: the boards, not the lacquer
    ASSERT_NO_FATAL_FAILURE(stranaV(k, k->TabPlanVydeje));
    EXPECT_EQ(k->ComboEtapa->count(), 0);
    etapa(k, "31");
    klikni(k->btnVypPlanV1);
    EXPECT_EQ(radkyPlanuV(k->GridPlanVydeje), (QStringList{u("STUL|3,000"), u("CELKEM|3,000")})) << zpravy(p).toStdString();
    ASSERT_EQ(k->GridPlanVydeje->columnCount(), 2);
    EXPECT_EQ(k->GridPlanVydeje->horizontalHeaderItem(1)->text(), u("PPRK Prkno smrk\n"));
    EXPECT_EQ(VratParam(TH002.CU, u("V046PLANSM")), u("31"));
    const QString plan = tiskV(k, "TVPRIK23");
    for (const char* t : {"Plán výdeje materiálu", "PRKNO", "Prkno smrk", "3,000", "STUL"})
        EXPECT_TRUE(plan.contains(u(t))) << t << " in " << plan.toStdString();
    EXPECT_FALSE(plan.contains(u("LAK"))) << plan.toStdString();
    // the plan into its workbook, saved with "Uložit do XLS" in the folder and under the name of "Přehled mezd"
    QTemporaryDir slozka;
    ASSERT_NO_FATAL_FAILURE(stranaV(k, k->TabMzdy));
    klikni(k->CheckUlozitXls);
    ASSERT_TRUE(k->CheckUlozitXls->isChecked());
    napis(k->EditSlozkaMezd, slozka.path(), Qt::Key_Tab);
    napis(k->EditSouborMezd, u("Plán 31"), Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(stranaV(k, k->TabPlanVydeje));
    klikni(k->btnExcel51);
    const QString sesit = slozka.filePath(u("Plán 31.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(sesit)) << zpravy(p).toStdString();
    const QStringList bunky = bunkySesitu(sesit, true);
    for (const char* b : {"A1=Výr.číslo", "B1=PPRK", "B2=Prkno smrk", "A4=STUL", "B4=3", "A5=CELKEM", "B5=3",
                          "A1:font=11FF000000", "B1:font=01FF000000", "A4:font=10FF0000FF", "B4:font=00FF0000FF",
                          "A5:font=10FFFF0000", "B5:font=10FFFF0000"})
        EXPECT_TRUE(bunky.contains(u(b))) << b << " in " << bunky.join(u(" ")).toStdString();
    EXPECT_FALSE(bunky.contains(u("A6=CELKEM"))) << bunky.join(u(" ")).toStdString();
    // a folder that cannot be made keeps the plan from any half file
    QFile prekazka(slozka.filePath(u("soubor")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    ASSERT_NO_FATAL_FAILURE(stranaV(k, k->TabMzdy));
    napis(k->EditSlozkaMezd, slozka.filePath(u("soubor/plan")), Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(stranaV(k, k->TabPlanVydeje));
    p.odpovedi().clear();
    klikni(k->btnExcel51);
    EXPECT_TRUE(p.odpovedi().saw(u("Složku ") + slozka.filePath(u("soubor/plan")) + u(" nelze založit !"))) << zpravy(p).toStdString();
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u("Plán 31.xlsx"), u("soubor")}));

    // a step with no work: the order and the sums, no component; its print says so
    etapa(k, "40");
    klikni(k->btnVypPlanV1);
    EXPECT_EQ(radkyPlanuV(k->GridPlanVydeje), (QStringList{u("STUL"), u("CELKEM")}));
    p.odpovedi().clear();
    EXPECT_TRUE(tiskV(k, "TVPRIK23", false).isEmpty());
    EXPECT_TRUE(p.odpovedi().saw(u("Tabulka pro tisk je po výpočtu prázdná !"))) << zpravy(p).toStdString();

    // the prices of the order's material: the boards' purchases newest first
    ASSERT_NO_FATAL_FAILURE(stranaV(k, k->TabRozborCen));
    klikni(k->btnA61);
    ASSERT_EQ(k->GridCeny->rowCount(), 2) << zpravy(p).toStdString();
    EXPECT_EQ(k->GridCeny->item(0, 0)->text(), u("LAK"));
    k->GridCeny->setCurrentCell(1, 0);
    zpracuj();
    ASSERT_EQ(k->GridNakupy->rowCount(), 2);
    EXPECT_EQ(k->GridNakupy->item(0, 5)->text(), u("330,00"));
    EXPECT_EQ(k->GridNakupy->item(1, 5)->text(), u("312,50"));
    const QString ceny = tiskV(k, "TVPRIK32");
    for (const char* t : {"Nákupní ceny položky", "PRKNO", "Prkno smrk", "330,00", "312,50", "40,000"})
        EXPECT_TRUE(ceny.contains(u(t))) << t << " in " << ceny.toStdString();
}

// "Sklady → Statistika skladu" as its user works it on a fresh first start:
// two items received and sold in two months through "Pohyb zásob", a new
// definition typed (its name, the grouping by item ticked), written, F8, the
// summary by item read off the grid, the detail of its row, the result
// saved as three CSV files; and what a user mistypes on the way.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include "books/seznamknihy.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "stock/statistika/forms51.h"
#include "stock/statistika/grafstatistiky.h"
#include "shared/dialogs/formtd1.h"
#include "support/fakturytest.h"
#include "support/hodiny.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/skladcesta.h"

namespace uzivatel_statistiky_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

TFormS51* otevri(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Statistika skladu")}));
    zpracuj();
    return p.okno<TFormS51>();
}

void napisPole(QLineEdit* e, const QString& text)
{
    e->setFocus();
    zpracuj();
    e->selectAll();
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    else UzivatelskyProgram::pis(text);
    QTest::keyClick(e, Qt::Key_Tab);
    zpracuj();
}

QStringList mrizka(QTableWidget* g, const QStringList& sloupce)
{
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) {
        QStringList x;
        for (const QString& s : sloupce)
            for (int c = 0; c < g->columnCount(); ++c)
                if (g->horizontalHeaderItem(c)->data(Qt::UserRole).toString() == s) x << g->item(i, c)->text();
        r << x.join(u("|"));
    }
    return r;
}

TEST(UzivatelStatistikySkladu, TwoItemsSoldInTwoMonthsAreSummedByItem)
{
    UzivatelskyProgram p;
    const int rok = programtime::today().year();
    {
        TFormS21* o = skladcesta::pohybZasob(p);
        ASSERT_TRUE(o);
        skladcesta::novaPolozka(p, o, "KOLO", "Kolo", {{"PCENA", "1000"}});
        skladcesta::novaPolozka(p, o, "ZVONEK", "Zvonek", {{"PCENA", "100"}});
        ASSERT_GT(skladcesta::novyDoklad(p, o, "10", {{"kolo", "5", "600"}, {"zvonek", "10", "40"}}), 0) << zpravy(p).toStdString();
        {
            testsupport::PevnyCas listopad(QDate(rok, 11, 20));
            ASSERT_GT(skladcesta::novyDoklad(p, o, "52", {{"kolo", "1"}, {"zvonek", "2"}}), 0) << zpravy(p).toStdString();
        }
        ASSERT_GT(skladcesta::novyDoklad(p, o, "52", {{"kolo", "2"}}), 0) << zpravy(p).toStdString();
    }
    const QStringList prodeje = radky(u("select CISLO, sum(MNOZ), sum(KC), sum(MNOZ * PCENA) from S022 where DP = '52' group by CISLO order by CISLO"));
    ASSERT_EQ(prodeje.size(), 2) << prodeje.join(u(" / ")).toStdString();

    TFormS51* s = otevri(p);
    ASSERT_TRUE(s);
    p.odpovedi().clear();
    s->DBGrid3->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(s->bF2);
    EXPECT_EQ(s->EditPoradi->text(), u("1010"));
    EXPECT_EQ(s->pole.value(u("OBDOBI1"))->text(), QString::number(rok) + u("01"));
    EXPECT_TRUE(s->CheckBoxBezFP->isChecked() && s->CheckBoxBezVO->isChecked() && !s->CheckBoxArchiv->isChecked());
    // without a name nothing is written and the definition stays in entry
    klikni(s->btnUloz);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není zadán název zadání !")});
    EXPECT_TRUE(s->bF2);
    p.odpovedi().clear();
    napisPole(s->EditZadani, u("Prodej po položkách"));
    // the sales only: the movement type of the delivery notes
    napisPole(s->pole.value(u("DP1")), u("52"));
    napisPole(s->pole.value(u("DP2")), u("52"));
    napisPole(s->pole.value(u("MNOZ1")), u("ab"));
    {
        QCheckBox* b = s->sum.value(u("202"));
        s->findChild<QScrollArea*>()->ensureWidgetVisible(b);
        zpracuj();
        UzivatelskyProgram::klikni(b, QPoint(8, b->height() / 2));
        zpracuj();
    }
    EXPECT_EQ(s->sum.value(u("202"))->text(), u("1"));
    klikni(s->btnUloz);
    EXPECT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_EQ(radky(u("select count(*) from S061")), QStringList{u("0")});
    p.odpovedi().clear();
    napisPole(s->pole.value(u("MNOZ1")), QString());
    klikni(s->btnUloz);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select PORADI, ZADANI, SEZNAMSUM, BEZFP, DP1, DP2 from S061")), QStringList{u("1010|Prodej po položkách|202|A|52|52")});

    QTest::mouseClick(s->PageControl1->tabBar(), Qt::LeftButton, {}, s->PageControl1->tabBar()->tabRect(0).center());
    zpracuj();
    s->DBGrid3->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(s->PageControl1->currentIndex(), 2);
    // Kolo 3 sold at 1 000,00 for 3 × 600,00; Zvonek 2 at 100,00 for 2 × 40,00.
    EXPECT_EQ(mrizka(s->DBGrid1, {u("CISLO"), u("MNOZCELK"), u("KCCELK"), u("PKC"), u("MARZE")}),
              (QStringList{u("KOLO|3,00|1\u00a0800,00|3\u00a0000,00|1\u00a0200,00"), u("ZVONEK|2,00|80,00|200,00|120,00")}));
    EXPECT_EQ(s->DBGrid2->rowCount(), 2);   // the two lines of Kolo
    s->DBGrid1->setCurrentCell(1, 0);
    zpracuj();
    EXPECT_EQ(s->DBGrid2->rowCount(), 1);

    // F6: the summary by item prints with the item template, read back from its PDF
    fakturytest::NahledyPdf nahledy(false);
    {
        testsupport::ModalniSkript m;
        m.pak([](QWidget* w) {
            auto* dlg = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(dlg);
            EXPECT_EQ(dlg->windowTitle(), u("Statistika - tisk výsledků"));
            dlg->ListBox1->setCurrentRow(0);
            dlg->btnPreview->click();
        });
        s->DBGrid1->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_F6);
        zpracuj();
    }
    ASSERT_EQ(nahledy.pdf.size(), 1) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(nahledy.pdf.first()).replace(QChar(0xA0), QLatin1Char(' '));
    for (const char* c : {"Statistika skladu - souhrn", "Prodej po položkách", "Číslo položky", "KOLO", "Kolo", "ZVONEK",
                          "3 000,00", "1 200,00", "3 200,00"})
        EXPECT_TRUE(text.contains(u(c))) << c << " in\n" << text.toStdString();

    // saved as CSV: three files side by side
    QTemporaryDir dir;
    ui::Responder& o = p.odpovedi();
    o.answerFile(QDir(dir.path()).filePath(u("prodej.csv")));
    klikni(s->btnVysl);
    EXPECT_EQ(o.texts().value(o.texts().size() - 1), u("Výsledky byly uloženy do souboru !"));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(u("prodej%1.csv").arg(i)))) << i;
    QFile f(QDir(dir.path()).filePath(u("prodej1.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("CISLO;NAZEVX;MNOZCELK;"));
}

// The boxes, the period before this year, the print before a computation,
// an unwritable folder, the workbook and the chart, on a definition of
// sales by warehouse compared by years.
TEST(UzivatelStatistikySkladu, TheBoxesTheArchiveTheWorkbookAndTheChart)
{
    UzivatelskyProgram p;
    {
        TFormS21* o = skladcesta::pohybZasob(p);
        ASSERT_TRUE(o);
        skladcesta::novaPolozka(p, o, "KOLO", "Kolo", {{"PCENA", "1000"}});
        ASSERT_GT(skladcesta::novyDoklad(p, o, "10", {{"kolo", "5", "600"}}), 0) << zpravy(p).toStdString();
        ASSERT_GT(skladcesta::novyDoklad(p, o, "52", {{"kolo", "2"}}), 0) << zpravy(p).toStdString();
    }
    TFormS51* s = otevri(p);
    ASSERT_TRUE(s);
    p.odpovedi().clear();
    // nothing computed yet: the print says so
    {
        testsupport::ModalniSkript m;
        m.pak([](QWidget* w) {
            auto* dlg = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(dlg);
            dlg->ListBox1->setCurrentRow(0);
            dlg->btnPreview->click();
        });
        klikni(s->btnTisk);
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyl proveden výpočet !")});
    p.odpovedi().clear();
    klikni(s->btnNove);
    ASSERT_TRUE(s->bF2);
    // the boxes number the list in the order ticked and renumber when one goes
    auto zaskrtni = [&](const char* kod) {
        QCheckBox* b = s->sum.value(u(kod));
        s->findChild<QScrollArea*>()->ensureWidgetVisible(b);
        zpracuj();
        // on its square, as a user ticks it
        UzivatelskyProgram::klikni(b, QPoint(8, b->height() / 2));
        zpracuj();
    };
    zaskrtni("201");
    zaskrtni("101");
    zaskrtni("202");
    EXPECT_EQ(QStringList({s->sum.value(u("201"))->text(), s->sum.value(u("101"))->text(), s->sum.value(u("202"))->text()}),
              (QStringList{u("1"), u("2"), u("3")}))
        << s->sum.value(u("202"))->isChecked() << s->sum.value(u("202"))->isVisible();
    zaskrtni("101");
    zaskrtni("202");
    EXPECT_EQ(QStringList({s->sum.value(u("201"))->text(), s->sum.value(u("101"))->text(), s->sum.value(u("202"))->text()}),
              (QStringList{u("1"), QString(), QString()}));
    // a period of an earlier year searches the archive from its first day
    const int rok = programtime::today().year();
    napisPole(s->pole.value(u("OBDOBI1")), QString::number(rok - 3) + u("01"));
    EXPECT_TRUE(s->CheckBoxArchiv->isChecked());
    EXPECT_EQ(s->pole.value(u("DATUM1"))->text(), QDate(rok - 3, 1, 1).toString(u("dd.MM.yyyy")));
    // the two year comparisons exclude each other
    klikni(s->CheckBoxRokMes);
    klikni(s->CheckBoxRokCel);
    EXPECT_TRUE(s->CheckBoxRokCel->isChecked() && !s->CheckBoxRokMes->isChecked());
    napisPole(s->pole.value(u("DP1")), u("52"));
    napisPole(s->pole.value(u("DP2")), u("52"));
    napisPole(s->EditZadani, u("Prodej po skladech"));
    klikni(s->btnUloz);
    ASSERT_FALSE(s->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select SEZNAMSUM, ARCHIV, ROKCEL, ROKMES from S061")), QStringList{u("201|A|A|N")});
    klikni(s->btnVypocet);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(mrizka(s->DBGrid1, {u("ROK"), u("SKLAD"), u("MNOZCELK"), u("NAZEVX")}),
              QStringList{QString::number(rok) + u("|1|2,00|") + radky(u("select NAZEV from SC04 where SKLAD = 1")).value(0)});

    // a folder that cannot be written (a file stands in its place): a message and no file
    QTemporaryDir dir;
    const QString zamcena = QDir(dir.path()).filePath(u("zamcena"));
    {
        QFile z(zamcena);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    }
    p.odpovedi().clear();
    p.odpovedi().answerFile(QDir(zamcena).filePath(u("vysl.txt")));
    klikni(s->btnVysl);
    EXPECT_NE(p.odpovedi().texts().value(p.odpovedi().texts().size() - 1), u("Výsledky byly uloženy do souboru !"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{u("zamcena")});

    // a workbook: the row's lines yes, all lines no: three named sheets, the last one empty
    p.odpovedi().clear();
    p.odpovedi().answerFile(QDir(dir.path()).filePath(u("vysl.xlsx")));
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    klikni(s->btnVysl);
    EXPECT_EQ(p.odpovedi().texts().value(p.odpovedi().texts().size() - 1), u("Výsledky byly uloženy do souboru !"));
    QProcess py;
    // read as any spreadsheet reads it: the sheets' names and their rows
    py.start(u("python3"), {u("-c"), u("import zipfile,re,sys; z=zipfile.ZipFile(sys.argv[1]);"
                                       " n=re.findall(r'<sheet name=\"([^\"]+)\"', z.read('xl/workbook.xml').decode());"
                                       " r=[z.read('xl/worksheets/sheet%d.xml' % i).decode().count('<row ') for i in (1, 2, 3)];"
                                       " print(n, *r)"),
                            QDir(dir.path()).filePath(u("vysl.xlsx"))});
    ASSERT_TRUE(py.waitForFinished(30000));
    const QString listy = QString::fromUtf8(py.readAllStandardOutput()).trimmed();
    EXPECT_EQ(listy, u("['Souhrn', 'Detail', 'Komplet'] 2 2 0")) << listy.toStdString() << py.readAllStandardError().toStdString();

    // the chart: the page "Grafy" draws the year's bar, and its page reads back
    s->PageControl1->setCurrentIndex(3);
    zpracuj();
    ASSERT_EQ(s->Graf1->pocetSloupcu(), 1);
    EXPECT_EQ(s->Graf1->plan().titulek, u("Prodej po skladech - Prod.cena bez DPH"));
    const QString pdf = QDir(dir.path()).filePath(u("graf.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(s->Graf1->StrankaPdf());
    f.close();
    const QString text = testsupport::textPdf(pdf).replace(QChar(0xA0), QLatin1Char(' '));
    EXPECT_TRUE(text.contains(u("Prodej po skladech - Prod.cena bez DPH"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("2 000"))) << text.toStdString();
}

}   // namespace uzivatel_statistiky_test

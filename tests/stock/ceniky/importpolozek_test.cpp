// "Import položek" of "Sklady → Položky → Import ceníku" as a user works it:
// a supplier's list read, its columns picked for the number, the name, the
// description, the price with VAT and the quantity, the fixed unit typed;
// "Připrav data" shows the number the firm holds under "Nalezené"; "Zápis
// položek" answered yes writes the new item with its price without VAT at the
// basic rate and its empty card, tells that the quantity is left for a
// receipt, and a second write writes nothing again. The rate picked is the
// one used; a rate the firm lacks and a missing description are refused.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "stock/ceniky/formse3.h"
#include "stock/polozky/forms11.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace ceniky_importpolozek_test {

using namespace cesta;

QString seznam(const MemTable& t)
{
    QStringList v;
    MemTable& m = const_cast<MemTable&>(t);
    for (m.First(); !m.Eof(); m.Next()) v << m.TextPole(u("CISLO")).trimmed() + u("|") + m.TextPole(u("ZAPIS")).trimmed();
    m.First();
    return v.join(u(","));
}

// A view of the page chosen by a click on its round button's mark.
void pohled(TFormSE3* dlg, const char* jmeno)
{
    auto* b = dlg->findChild<QRadioButton*>(QLatin1String(jmeno));
    ASSERT_TRUE(b) << jmeno;
    UzivatelskyProgram::klikni(b, QPoint(6, b->height() / 2));
    ASSERT_TRUE(b->isChecked()) << jmeno;
}

// The import window from the items book's action, `krok` worked in it.
void importCeniku(UzivatelskyProgram& p, const QString& soubor, const std::function<void(TFormSE3*)>& krok)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* polozky = p.okno<TFormS11>();
    ASSERT_TRUE(polozky);
    auto* akce = polozky->findChild<QAction*>(u("mnuImpCenik"));
    ASSERT_TRUE(akce && akce->isEnabled());
    bool videno = false;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSE3*>(w);
        ASSERT_TRUE(d);
        videno = true;
        p.odpovedi().answerFile(soubor);
        QTest::mouseClick(d->btnImport, Qt::LeftButton);
        d->PageControl1->setCurrentWidget(d->TabSheet3);
        zpracuj();
        krok(d);
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    akce->trigger();
    zpracuj();
    ASSERT_TRUE(videno);
}

TEST(CenikyImportPolozek, NewItemsWrittenOnceAtTheirPriceWithoutVatTheFoundOnesLeft)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH) values "
             "('STARA', 'Stará', 'ks', '2', 1, 2, 2.42, '30', '1')"));
    QTemporaryDir d;
    const QString soubor = d.filePath(u("polozky.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(u("Kód;Název;Popis;Cena s DPH;Množství\r\nnova;Nová;Popis nové;121 Kč;5\r\n"
                                   "stara;Stará;Jiný popis;242;3\r\n"),
                                 "windows-1250"));
    }
    QStringList texty;
    ASSERT_NO_FATAL_FAILURE(importCeniku(p, soubor, [&](TFormSE3* dlg) {
        EXPECT_FALSE(dlg->btnImportPol->isEnabled());
        dlg->cbZak1->setCurrentIndex(2);   // A1
        dlg->cbZak2->setCurrentIndex(3);   // A2
        // no description: refused, nothing prepared
        dlg->cbZak3->setCurrentIndex(0);
        p.odpovedi().clear();
        klikni(dlg->btnPripravPol);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není vybrán způsob naplnění popisu položky !")});
        EXPECT_FALSE(dlg->btnImportPol->isEnabled());
        dlg->cbZak3->setCurrentIndex(3);   // A3
        dlg->cbZak4->setCurrentIndex(1);   // "pevná MJ"
        testsupport::prepis(dlg->EditMJ, u("ks"));
        dlg->cbCen3->setCurrentIndex(4);   // A4, the price with VAT
        dlg->cbCen4->setCurrentIndex(1);   // the basic rate
        dlg->cbCen5->setCurrentIndex(5);   // A5, the quantity
        p.odpovedi().clear();
        klikni(dlg->btnPripravPol);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        ASSERT_EQ(dlg->Cen3.RecordCount(), 2);
        EXPECT_EQ(seznam(dlg->Cen3), u("NOVA|A,STARA|N"));
        // "Nalezené": the number the firm holds
        ASSERT_NO_FATAL_FAILURE(pohled(dlg, "RadioPohled33"));
        EXPECT_EQ(dlg->DBGridCen3->model()->rowCount(), 1);
        EXPECT_EQ(seznam(dlg->Cen3), u("STARA|N"));
        ASSERT_NO_FATAL_FAILURE(pohled(dlg, "RadioPohled31"));
        EXPECT_EQ(dlg->DBGridCen3->model()->rowCount(), 2);
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(dlg->btnImportPol);
        p.odpovedi().answer(ui::Yes);
        klikni(dlg->btnImportPol);
        texty = p.odpovedi().texts();
    }));
    EXPECT_EQ(texty, (QStringList{u("Opravdu zapsat nové položky ?"),
                                  u("Byly zapsány nové položky (1) !\nMnožství ceníku (1 položek) se na skladové karty nezapisují,"
                                    " naskladněte je příjemkou."),
                                  u("Opravdu zapsat nové položky ?"), u("Byly zapsány nové položky (0) !")}));
    EXPECT_EQ(radky(u("select CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD from S010 order by CISLO")),
              (QStringList{u("NOVA|Nová|Popis nové|ks|2|0|100|121"), u("STARA|Stará||ks|2|1|2|2.42")}));
    EXPECT_EQ(radky(u("select SKLAD, CISLO, MNOZ, KMNOZ from S011")), QStringList{u("1|NOVA|0|0")});
}

TEST(CenikyImportPolozek, TheRatePickedIsTheOneUsedAndARateTheFirmLacksIsRefused)
{
    UzivatelskyProgram p;
    QTemporaryDir d;
    const QString soubor = d.filePath(u("sazby.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(u("Kód;Popis;Cena;Sazba\r\nA;Chléb;100;12\r\nB;Víno;100;21\r\n"), "windows-1250"));
    }
    ASSERT_NO_FATAL_FAILURE(importCeniku(p, soubor, [&](TFormSE3* dlg) {
        dlg->cbZak1->setCurrentIndex(2);   // A1
        dlg->cbZak2->setCurrentIndex(1);   // "pevný název"
        testsupport::prepis(dlg->EditNazevPol, u("Zbozi"));
        dlg->cbZak3->setCurrentIndex(2);   // A2
        dlg->cbCen2->setCurrentIndex(3);   // A3, the price without VAT
        dlg->cbCen4->setCurrentIndex(2);   // the reduced rate
        klikni(dlg->btnPripravPol);
        dlg->Cen3.First();
        EXPECT_EQ(dlg->Cen3.TextPole(u("TYPD")).trimmed(), u("1"));
        EXPECT_EQ(dlg->Cen3.CastkaPole(u("PCENAD")), Currency::fromInt(112));
        dlg->cbCen4->setCurrentIndex(3 + 3);   // the column A4
        klikni(dlg->btnPripravPol);
        dlg->Cen3.Last();
        EXPECT_EQ(dlg->Cen3.TextPole(u("TYPD")).trimmed(), u("2"));
        EXPECT_EQ(dlg->Cen3.CastkaPole(u("PCENAD")), Currency::fromInt(121));
        EXPECT_EQ(dlg->Cen3.TextPole(u("NAZEV")).trimmed(), u("Zbozi"));
        dlg->cbCen4->setCurrentIndex(3 + 2);   // the column A3: 100 % is no rate of the firm
        p.odpovedi().clear();
        klikni(dlg->btnPripravPol);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Sazba DPH 100,00 položky A není sazbou firmy !")});
        EXPECT_EQ(dlg->Cen3.RecordCount(), 0);
        EXPECT_FALSE(dlg->btnImportPol->isEnabled());
    }));
    EXPECT_EQ(radky(u("select count(*) from S010")), QStringList{u("0")});
}

// "automat" of the number: the new items numbered on from the firm's highest
// number made of digits, its leading zeros kept; a line without a
// description is passed by; the numbers written as prepared.
TEST(CenikyImportPolozek, AutomaticNumbersGoOnFromTheHighestNumberOfDigits)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD) values ('000129', 'Staré', 'ks', '2')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD) values ('99', 'Kratší', 'ks', '2')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD) values ('X999999', 'Písmena', 'ks', '2')"));
    QTemporaryDir d;
    const QString soubor = d.filePath(u("automat.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(u("Popis;Cena\r\nŠroub M6;10\r\n;5\r\nMatice M6;2\r\n"), "windows-1250"));
    }
    ASSERT_NO_FATAL_FAILURE(importCeniku(p, soubor, [&](TFormSE3* dlg) {
        dlg->cbZak1->setCurrentIndex(1);   // "automat"
        dlg->cbZak2->setCurrentIndex(1);   // "pevný název"
        testsupport::prepis(dlg->EditNazevPol, u("Spoj"));
        dlg->cbZak3->setCurrentIndex(1);   // A1
        dlg->cbCen2->setCurrentIndex(2);   // A2, the price without VAT
        p.odpovedi().clear();
        klikni(dlg->btnPripravPol);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        EXPECT_EQ(seznam(dlg->Cen3), u("000130|A,000131|A"));
        p.odpovedi().fallback = ui::Yes;
        klikni(dlg->btnImportPol);
    }));
    EXPECT_EQ(radky(u("select CISLO, POPIS, PCENA from S010 where NAZEV = 'Spoj' order by CISLO")),
              (QStringList{u("000130|Šroub M6|10"), u("000131|Matice M6|2")}))
        << zpravy(p).toStdString();
}

} // namespace ceniky_importpolozek_test


// "Import položek objednávky" of the price-list import: a supplier's order
// list read, its code columns picked; "Připrav data" matches a code found
// only by the second code column to the item, keeps a code no item has as a
// line of its own in pieces, and the views show the found and the unknown.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "stock/ceniky/formse3.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace ceniky_radkyobjednavky_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QStringList radkyObj(MemTable& t)
{
    QStringList v;
    for (t.First(); !t.Eof(); t.Next())
        v << QStringList{t.TextPole(u("CISLO")).trimmed(), t.TextPole(u("NAZEV")).trimmed(), t.TextPole(u("MJ")).trimmed(),
                         t.CastkaPole(u("CENA")).toString(2, QLatin1Char(',')), t.CastkaPole(u("MNOZ")).toString(0),
                         t.TextPole(u("ZAPIS")).trimmed()}
                 .join(u("|"));
    t.First();
    return v;
}

TEST(CenikyRadkyObjednavky, CodesMatchedByAnyOfThreeColumnsTheUnknownKeptInPieces)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH) values "
             "('KOLO', 'Kolo', 'ks', '2', 50, 100, 121, '30', '1')"));
    QTemporaryDir d;
    const QString soubor = d.filePath(u("objednavka.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(u("Kód;Číslo;Název;Množství;Cena\r\nX-1;kolo;Kolo dodavatele;3;45,50 Kč\r\n"
                                   "Y-2;;Neznámé;2;10\r\n;;Prázdný;1;1\r\n"),
                                 "windows-1250"));
    }
    TFormSE3 dlg;
    dlg.show();
    zpracuj();
    p.odpovedi().answerFile(soubor);
    QTest::mouseClick(dlg.btnImport, Qt::LeftButton);
    zpracuj();
    dlg.PageControl1->setCurrentWidget(dlg.TabSheet4);
    zpracuj();
    p.odpovedi().clear();
    // No code column chosen: refused.
    dlg.cbO411->setCurrentIndex(-1);
    klikni(dlg.btnPripravPol2);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není vybrán sloupec kódu položky !")});
    dlg.cbO411->setCurrentIndex(0);   // A1
    dlg.cbO412->setCurrentIndex(0);   // "Číslo položky"
    dlg.cbO2Kod->setCurrentIndex(2);  // A2
    dlg.cbO421->setCurrentIndex(4);   // A4, the quantity
    dlg.cbO422->setCurrentIndex(3);   // A3, the name of an unknown code
    dlg.cbO424->setCurrentIndex(5);   // A5, the purchase price
    p.odpovedi().clear();
    klikni(dlg.btnPripravPol2);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radkyObj(dlg.Cen3), (QStringList{u("KOLO|Kolo|ks|45,50|3|A"), u("Y-2|Neznámé|ks|10,00|2|N")}));
    auto* nezname = dlg.findChild<QRadioButton*>(u("RadioPohled43"));
    ASSERT_TRUE(nezname);
    UzivatelskyProgram::klikni(nezname, QPoint(6, nezname->height() / 2));
    zpracuj();
    EXPECT_EQ(dlg.Cen3.RecordCount(), 1);
    // "Načíst položky" closes with OK and hands every line over, whatever the view.
    ASSERT_TRUE(dlg.btnNactiPolozky->isEnabled());
    klikni(dlg.btnNactiPolozky);
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    EXPECT_EQ(dlg.Cen3.RecordCount(), 2);
    EXPECT_EQ(dlg.KurzObjednavky(), Currency::fromInt(1));
    EXPECT_TRUE(dlg.JeSloupecMnozstvi());
}

} // namespace ceniky_radkyobjednavky_test

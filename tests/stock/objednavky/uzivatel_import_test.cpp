// "Načíst objednávky …" of "Sklady → Přijaté objednávky" (the action menu) on a
// fresh first start: the partner's order file chosen in the file dialog
// becomes received orders, told by their count, marked in the list; the same
// file again adds none; a file that is no XML is refused by name. The
// e-shop's download is not offered without the installation's e-shop; the
// state export is.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include <QFileInfo>
#include "stock/objednavky/forms31.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_import_test {

using namespace cesta;

QString fixture(const char* jmeno) { return QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/objednavky/import/") + QLatin1String(jmeno); }

// An installation that trades with the partner (its option on for a test,
// set after the program's start has read the installation's options).
struct VolbaPartnera {
    const bool puvodni = Volby.ObjPartnerXml;
    VolbaPartnera() { Volby.ObjPartnerXml = true; }
    ~VolbaPartnera() { Volby.ObjPartnerXml = puvodni; }
};

TEST(UzivatelImportObjednavek, ThePartnersCommandsBelongToTheInstallationsTradingWithIt)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k && k->mnuF8A12 && k->mnuF8A13 && k->mnuF8A10);
    EXPECT_FALSE(k->mnuF8A12->isVisible());
    EXPECT_FALSE(k->mnuF8A13->isVisible());
    EXPECT_TRUE(k->mnuF8A10->isVisible()) << "Shoptet's export is every installation's";
}

TEST(UzivatelImportObjednavek, ThePartnersFileBecomesMarkedOrders)
{
    UzivatelskyProgram p;
    VolbaPartnera volba;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    // the e-shop's download is offered only to an installation with its own e-shop
    ASSERT_TRUE(k->mnuF8A4 && k->MenuF8->actions().contains(k->mnuF8A4));
    EXPECT_FALSE(k->mnuF8A4->isVisible());
    ASSERT_TRUE(k->mnuF8A13 && k->MenuF8->actions().contains(k->mnuF8A13));
    EXPECT_TRUE(k->mnuF8A13->isVisible() && k->mnuF8A13->isEnabled());
    EXPECT_TRUE(k->mnuF8A13->text().startsWith(u("Export stavu ")) && k->mnuF8A13->text().endsWith(u(" objednávek")));
    ASSERT_TRUE(k->mnuF8A12 && k->MenuF8->actions().contains(k->mnuF8A12));
    ASSERT_TRUE(k->mnuF8A12->isEnabled());
    EXPECT_TRUE(k->mnuF8A12->text().startsWith(u("Načíst objednávky ")));
    ASSERT_TRUE(k->mnuF8A10 && k->mnuF8A10->isEnabled());
    EXPECT_EQ(k->mnuF8A10->text(), u("Načíst objednávky SHOPTET"));

    p.odpovedi().clear();
    p.odpovedi().answerFile(fixture("partner5.xml"));
    k->DBGrid1->setFocus();
    k->mnuF8A12->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly načteny objednávky (2)"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLOOBJ, KNIHA, NAZEVDO from S041 order by CISLOOBJ")),
              (QStringList{u("P-501|1|Alfa s.r.o."), u("P-502|1|Gama s.r.o.")}));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, u("select count(*) from S042 where ZNAK = 'W'")), u("3"));
    EXPECT_EQ(k->f5key.size(), 2);
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 2);

    // the same file again: nothing new
    p.odpovedi().clear();
    p.odpovedi().answerFile(fixture("partner5.xml"));
    k->mnuF8A12->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly načteny objednávky (0)"))) << zpravy(p).toStdString();
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, u("select count(*) from S041")), u("2"));

    // a file that is no XML: refused by its name, nothing written
    QTemporaryDir tmp;
    const QString spatny = tmp.filePath(u("objednavky.xml"));
    {
        QFile f(spatny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("tohle není XML");
    }
    p.odpovedi().clear();
    p.odpovedi().answerFile(spatny);
    k->mnuF8A12->trigger();
    zpracuj();
    EXPECT_TRUE(zpravy(p).contains(u("objednavky.xml"))) << zpravy(p).toStdString();
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, u("select count(*) from S041")), u("2"));
    EXPECT_EQ(testsupport::hodnota(DataModule1->pFIBDBData, u("select count(*) from S072")), u("2"));
}

// "Načíst objednávky SHOPTET": the export chosen in the file dialog becomes
// one order of three lines, told by its count; its folder is offered next time.
TEST(UzivatelImportObjednavek, TheShoptetExportBecomesAnOrder)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k && k->mnuF8A10 && k->MenuF8->actions().contains(k->mnuF8A10));
    p.odpovedi().clear();
    p.odpovedi().answerFile(fixture("shoptet.csv"));
    k->mnuF8A10->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly načteny shoptet objednávky (1) !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select r.RADEK, r.CISLO, r.MNOZOBJ, r.MNOZDOD from S042 r join S041 h on h.EVIDCIS = r.EVIDCIS "
                      "where h.CISLOOBJ = '2024001' order by r.RADEK")),
              (QStringList{u("1|A1|3|0"), u("2|ZZ-7|2|0"), u("3|SHIPPING12|1|1")}));
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(VratParam(TH002.CU, u("OBJST_DIR1")), QFileInfo(fixture("shoptet.csv")).absolutePath());
}

} // namespace objednavky_uzivatel_import_test

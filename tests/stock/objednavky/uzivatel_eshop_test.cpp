// "Načíst objednávky" + the e-shop's name and "Export stavu … objednávek" of
// "Sklady → Přijaté objednávky" (the action menu) on a fresh first start: the
// administrator gives the connection to the e-shop on 127.0.0.1 (asked for it
// at the first download), which answers its new orders; they become received
// orders, told by their count and marked in the list; a second download adds
// none; an e-shop that cannot be reached is told without the password and
// writes nothing. The state export saves the partner's orders with their
// states into the file chosen.
#include <gtest/gtest.h>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTableView>
#include <QTemporaryDir>
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/printing/soubory.h"
#include "shared/records/parametry.h"
#include "stock/objednavky/eshopserver.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/importobjednavek_web.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_eshop_test {

using namespace cesta;

const QString kSklad = QStringLiteral("\\Software\\Korvantis\\Sklad");

QByteArray fixture(const char* jmeno)
{
    return testsupport::obsahSouboru(QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/objednavky/import/") + QLatin1String(jmeno));
}

class UzivatelEshop : public netservers::SAutoritou<> {
protected:
    void TearDown() override
    {
        Volby.ObjImportEshop1 = false;
        Volby.ObjPartnerXml = false;
        SAutoritou::TearDown();
    }
    // The order book opened from its menu in an installation with its own e-shop
    // that trades with the partner too.
    TFormS31* kniha(UzivatelskyProgram& p)
    {
        Volby.ObjImportEshop1 = true;
        Volby.ObjPartnerXml = true;
        settings::write(kSklad, u("ObjNazevEshopu"), u("Obchod.cz"));
        if (!p.menu({u("Sklady"), u("Přijaté objednávky")})) return nullptr;
        return p.okno<TFormS31>();
    }
    static void spust(UzivatelskyProgram& p, QAction* a, ui::Answer odpoved)
    {
        p.odpovedi().clear();
        p.odpovedi().answer(odpoved);
        p.okno<TFormS31>()->DBGrid1->setFocus();
        a->trigger();
        zpracuj();
    }
    static QString pocet(const char* sql) { return testsupport::hodnota(DataModule1->pFIBDBData, u(sql)); }
};

// The administrator's connection dialog: the host and the password typed,
// then OK; a host that is no host name is told and the dialog stays.
testsupport::ModalniSkript::Krok spojeni(const QString& host, const QString& heslo, const QString& spatnyHost = {})
{
    return [=](QWidget* d) {
        auto* h = d->findChild<QLineEdit*>(u("EditHostEshopu"));
        auto* s = d->findChild<QLineEdit*>(u("EditHesloEshopu"));
        auto* b = d->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(h && s && b);
        EXPECT_EQ(s->echoMode(), QLineEdit::Password);
        if (!spatnyHost.isEmpty()) {
            h->selectAll();
            testsupport::pis(h, spatnyHost);
            QTest::mouseClick(b->button(QDialogButtonBox::Ok), Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
        }
        h->selectAll();
        testsupport::pis(h, host);
        testsupport::pis(s, heslo);
        QTest::mouseClick(b->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
}

TEST_F(UzivatelEshop, TheEshopsNewOrdersBecomeMarkedOrders)
{
    eshopserver::Eshop eshop(*certs);
    eshop.objednavky(fixture("eshop4.xml"));
    UzivatelskyProgram p;
    auto* k = kniha(p);
    ASSERT_TRUE(k && k->mnuF8A4 && k->MenuF8->actions().contains(k->mnuF8A4));
    EXPECT_TRUE(k->mnuF8A4->isVisible() && k->mnuF8A4->isEnabled());
    EXPECT_EQ(k->mnuF8A4->text(), u("Načíst objednávky Obchod.cz"));

    // asked first: No fetches nothing
    spust(p, k->mnuF8A4, ui::No);
    EXPECT_TRUE(p.odpovedi().saw(u("Provést načtení nových objednávek ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(eshop.pocetPozadavku(), 0);

    // no connection yet: the administrator is asked for it first
    {
        testsupport::ModalniSkript skript;
        skript.pak(spojeni(eshop.host(), u("Tajné-42"), u("obchod cz")));
        spust(p, k->mnuF8A4, ui::Yes);
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Adresa e-shopu (obchod cz) není platná !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly načteny objednávky (2)"))) << zpravy(p).toStdString();
    const QString ulozene = VratParam(VlastnikInstalace, u("OBJ_ESHOP_HESLO"));
    EXPECT_TRUE(ulozene.startsWith(u("encd:")) && !ulozene.contains(u("Tajn"))) << ulozene.toStdString();
    EXPECT_EQ(eshop.pozadavek(1), u("/service/is/get_orders.php?heslo=Tajn%C3%A9-42"));
    EXPECT_EQ(radky(u("select CISLOOBJ, NAZEVDO from S041 order by CISLOOBJ")),
              (QStringList{u("W-1001|Dvořák a syn s.r.o."), u("W-1002|Petr Malý, Krátká 1, Olomouc")}));
    EXPECT_EQ(pocet("select count(*) from S042 where ZNAK <> 'W'"), u("0"));
    EXPECT_EQ(pocet("select count(*) from S072 where TEXT = 'zápis objednávky - načteno z eshopu'"), u("2"));
    // both marked, the list standing on the first
    EXPECT_EQ(k->f5key.size(), 2);
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(k->pFIBDataSet1->FieldValue(u("CISLOOBJ")).toString(), u("W-1001"));
    const QDir prace(VratPracovniSlozku());
    EXPECT_EQ(testsupport::obsahSouboru(prace.filePath(u("orders2.txt"))), fixture("eshop4.xml"));
    EXPECT_TRUE(QString::fromUtf8(testsupport::obsahSouboru(prace.filePath(u("orders3.txt")))).contains(u("ID=W-1002")));

    // the same orders again: none new, none marked
    spust(p, k->mnuF8A4, ui::Yes);
    EXPECT_TRUE(p.odpovedi().saw(u("Byly načteny objednávky (0)"))) << zpravy(p).toStdString();
    EXPECT_EQ(pocet("select count(*) from S041"), u("2"));
    EXPECT_TRUE(k->f5key.isEmpty());
}

TEST_F(UzivatelEshop, AnEshopOutOfReachIsToldWithoutThePassword)
{
    UzivatelskyProgram p;
    stock::objednavky::UlozSpojeniEshopu(u("obchod.cz"), u("Tajné-42"));
    auto* k = kniha(p);
    ASSERT_TRUE(k && k->mnuF8A4);
    // the host changed through "Spojení na e-shop …", the password left empty: the stored one stays
    auto* zmena = k->MenuF8->findChild<QAction*>(u("mnuF8A4Spojeni"));
    ASSERT_TRUE(zmena && zmena->isVisible());
    {
        testsupport::ModalniSkript skript;
        skript.pak(spojeni(u("127.0.0.1:1"), QString()));
        zmena->trigger();
        zpracuj();
    }
    EXPECT_EQ(stock::objednavky::NactiSpojeniEshopu().host, u("127.0.0.1:1"));
    EXPECT_EQ(stock::objednavky::NactiSpojeniEshopu().heslo, u("Tajné-42"));
    // a user who is not the administrator is told so and gets no dialog
    {
        const auto kod = TH002.Kod;
        TH002.Kod = 7;
        testsupport::ModalniSkript bezDialogu;
        p.odpovedi().clear();
        zmena->trigger();
        zpracuj();
        TH002.Kod = kod;
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Spojení na e-shop nastavuje správce."))) << zpravy(p).toStdString();
    QFile::remove(QDir(VratPracovniSlozku()).filePath(u("orders2.txt")));
    spust(p, k->mnuF8A4, ui::Yes);
    EXPECT_TRUE(zpravy(p).contains(u("Nepodařilo se načíst data z webové služby !\r"
                                     "https://127.0.0.1:1/service/is/get_orders.php?heslo=*****\r")))
        << zpravy(p).toStdString();
    EXPECT_FALSE(zpravy(p).contains(u("Tajn"))) << zpravy(p).toStdString();
    EXPECT_EQ(pocet("select count(*) from S041"), u("0"));
    EXPECT_FALSE(QFile::exists(QDir(VratPracovniSlozku()).filePath(u("orders2.txt"))));
}

// "Export stavu … objednávek": the partner's orders (by the prefix of their
// order numbers) with their states, in the file the user names.
TEST_F(UzivatelEshop, TheStateExportSavesThePartnersOrders)
{
    eshopserver::Eshop eshop(*certs);
    eshop.objednavky(fixture("eshop4.xml"));
    UzivatelskyProgram p;
    stock::objednavky::UlozSpojeniEshopu(eshop.host(), u("Tajné-42"));
    settings::write(kSklad, u("ObjPrefixPartnera"), u("W-10"));
    auto* k = kniha(p);
    ASSERT_TRUE(k && k->mnuF8A13);
    spust(p, k->mnuF8A4, ui::Yes);
    ASSERT_TRUE(p.odpovedi().saw(u("Byly načteny objednávky (2)"))) << zpravy(p).toStdString();
    testsupport::proved(DataModule1->pFIBDBData, u("update S041 set DATVYRIZ = DATUM where CISLOOBJ = 'W-1002'"));

    QTemporaryDir dir;
    const QString soubor = dir.filePath(u("status_W-10_20261215-1000.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    k->mnuF8A13->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Stav objednávek (2) byl uložen do souboru ") + soubor)) << zpravy(p).toStdString();
    EXPECT_EQ(testsupport::obsahSouboru(soubor),
              QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<orders>\r\n"
                         "  <order>\r\n    <code>W-1001</code>\r\n    <status>P\xC5\x99ijat\xC3\xA1</status>\r\n  </order>\r\n"
                         "  <order>\r\n    <code>W-1002</code>\r\n    <status>Zru\xC5\xA1""en\xC3\xA1</status>\r\n  </order>\r\n"
                         "</orders>\r\n"));
}

} // namespace objednavky_uzivatel_eshop_test

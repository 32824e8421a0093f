// "Sklady → Přijaté objednávky" on a fresh first start: "Načíst objednávky
// EDI" fetches the partner's messages from its FTP server as the supplier
// data definition made in "Sklady → Ceníky dodavatelů" says, writes the
// partner's order marked in the list and moves its file into "zprac"; the
// foreign buyer's message stays; a second run finds no order. "Vnitrop.obj."
// takes over the order another site issued to a warehouse of this one.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/netservers.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/ceniky/forms35.h"
#include "shared/records/ts001.h"
#include "stock/nastaveni/dialogs01.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_edi_test {

using namespace cesta;

// Builds one ORDERS message in which only the document number and the buyer's GLN vary. The date,
// the article, the quantity 2 and the net price 100.5 are fixed, and the row expected after the
// import is derived from them, so a change here must be followed there. Both arguments go through
// QLatin1String, so they must stay plain Latin-1 text.
QByteArray zprava(const char* cislo, const char* gln)
{
    return u("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ORDERS><DOC_HEADER><DOC_TYPE>220</DOC_TYPE><DOC_NUMBER>%1</DOC_NUMBER>"
             "<DOC_DATE_OF_ISSUE>2026-12-14</DOC_DATE_OF_ISSUE><PARTY><PARTY_QUALIFIER>BY</PARTY_QUALIFIER>"
             "<PARTY_EAN>%2</PARTY_EAN><PARTY_NAME>Řetězec Jih a.s.</PARTY_NAME></PARTY></DOC_HEADER><LINE_ITEMS>"
             "<ITEM><ITEM_NUMBER>10</ITEM_NUMBER><ARTICLE_ID_SUPPLIER>KOLO-1</ARTICLE_ID_SUPPLIER><QUANTITY>2</QUANTITY>"
             "<NET_PRICE>100.5</NET_PRICE></ITEM></LINE_ITEMS></ORDERS>")
        .arg(QLatin1String(cislo), QLatin1String(gln))
        .toUtf8();
}

// The base class supplies certs, whose certificate and key the FTP server below is started with.
class UzivatelEdi : public netservers::SAutoritou<> {};

TEST_F(UzivatelEdi, ThePartnersMessageFromItsServerBecomesAMarkedOrder)
{
    // The user and password given here must match what is typed into the definition form further
    // down.
    netservers::Server ftp(QStringLiteral("ftp"), {"--cert", certs->cert(), "--key", certs->key(), "--user", "jih",
                                                   "--password", "Heslo-7"});
    // QFile::open creates no directories, so the folder has to exist before the messages are
    // written.
    QDir().mkpath(ftp.file(u("edi")));
    // The two messages differ only in number and GLN. Only the GLN ending 0013 is put into the
    // address book below, so the one ending 0099 belongs to no known partner.
    for (const auto& [jmeno, obsah] : {std::pair{"edi/o5001.xml", zprava("J-5001", "8594000000013")},
                                       std::pair{"edi/o5002.xml", zprava("J-5002", "8594000000099")}}) {
        QFile f(ftp.file(QLatin1String(jmeno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    // Declared before the program, so it is destroyed after it and the folder outlives every
    // window that uses it.
    QTemporaryDir slozka;
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Jih a.s.", "Dlouhá 1", "Brno", "60200", "12345679", "CZ12345679"}));
    // the address book keeps the partners' GLNs that their EDI messages name
    proved(u("update H031 set EANODBERATEL = '8594000000013' where NAZEV = 'Jih a.s.'"));

    ASSERT_TRUE(p.menu({u("Sklady"), u("Ceníky dodavatelů")}));
    zpracuj();
    auto* d = p.okno<TFormS35>();
    ASSERT_TRUE(d);
    d->PageControl1->setCurrentIndex(TFormS35::StrankaNastaveni);
    zpracuj();
    d->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    // F2 pressed on the grid must have set bF2 before anything is typed; otherwise the test stops
    // here instead of failing later on an unsaved definition.
    ASSERT_TRUE(d->bF2);
    ASSERT_NO_FATAL_FAILURE(napis(d->DBEditDodavatel, u("Jih a.s."), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(d->DBEditNazevCeniku, u("Objednávky Jih"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(d->DBEditZpus, u("1"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(d->DBEditPrip, u("xml"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(d->DBEditSlozka, slozka.path(), Qt::Key_Tab));
    d->ComboBoxTypDef->setFocus();
    // Ten steps down select the entry that is saved as TYP 10. The text check that follows catches
    // a reordered list before a wrong type is stored.
    for (int i = 0; i < 10; ++i) QTest::keyClick(d->ComboBoxTypDef, Qt::Key_Down);
    ASSERT_EQ(d->ComboBoxTypDef->currentText(), u("Import objednávek"));
    d->ComboBoxZdrojDef->setFocus();
    QTest::keyClick(d->ComboBoxZdrojDef, Qt::Key_Down);
    ASSERT_EQ(d->ComboBoxZdrojDef->currentText(), u("FTP"));
    // The mask fits every message of this test, the foreign buyer's too, so that one is fetched
    // and must be told apart by its content.
    ASSERT_NO_FATAL_FAILURE(napis(d->DBEditSoubor, u("o*"), Qt::Key_Tab));
    // The port is known only once the server runs, so the host field has to accept the host:port
    // form.
    ASSERT_NO_FATAL_FAILURE(napis(d->DBEditFTPHost, u("127.0.0.1:%1").arg(ftp.port()), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(d->DBEditFTPUser, u("jih"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(d->EditFTPPass, u("Heslo-7"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(d->DBEditFTPDir, u("edi"), Qt::Key_Tab));
    klikni(d->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // TYP 10 comes from the ten key presses, ZDROJ 1 from the single one and ZPUS 1 from the typed
    // value.
    ASSERT_EQ(radky(u("select NAZEVDO, TYP, ZDROJ, ZPUS from S125")), QStringList{u("Jih a.s.|10|1|1")});
    p.odpovedi().clear();

    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k && k->mnuF8A9 && k->MenuF8->actions().contains(k->mnuF8A9));
    EXPECT_EQ(k->mnuF8A9->text(), u("Načíst objednávky EDI"));
    ASSERT_TRUE(k->mnuF8A9->isEnabled());
    k->DBGrid1->setFocus();
    k->mnuF8A9->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly načteny objednávky z EDI (1) !"))) << zpravy(p).toStdString();
    // NAZEVDO is the address book name found through the GLN, while NAZEV1 keeps the name written
    // in the message. RADEK is 1 although the message numbers its item 10. PCENAD is 100.5 × 1.21
    // = 121.605, rounded to 121.61.
    EXPECT_EQ(radky(u("select h.CISLOOBJ, h.NAZEVDO, h.NAZEV1, h.DATUM, r.RADEK, r.CISLO, r.MNOZOBJ, r.PCENA, r.PCENAD, r.ZNAK, "
                      "r.SARZE from S041 h join S042 r on r.EVIDCIS = h.EVIDCIS")),
              QStringList{u("J-5001|Jih a.s.|Řetězec Jih a.s.|14.12.2026|1|KOLO-1|2|100.5|121.61|W|**")});
    EXPECT_EQ(k->f5key.size(), 1);
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 1);
    // QDir::Files leaves out subfolders, so zprac itself does not show up in this list.
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{u("o5002.xml")});
    EXPECT_EQ(QDir(slozka.filePath(u("zprac"))).entryList(QDir::Files), QStringList{u("o5001.xml")});
    EXPECT_EQ(radky(u("select ZPRACSOUBOR from S125")), QStringList{u("o5001.xml")});
    // The password was typed into the form and used for the login, yet the journal must not carry
    // it.
    const QString log = LogRadky().join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(u("Heslo-7"))) << log.toStdString();

    // the next run: the order is not written twice, the foreign message stays
    p.odpovedi().clear();
    k->mnuF8A9->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Načtená EDI zpráva neobsahovala žádnou objednávku !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S041")), QStringList{u("1")});
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{u("o5002.xml")});

    // a new order beside a file that is no XML: the run stops naming that file, nothing written or moved
    for (const auto& [jmeno, obsah] : {std::pair{"edi/o5003.xml", zprava("J-5003", "8594000000013")},
                                       std::pair{"edi/o5004.xml", QByteArray("<ORDERS><DOC_HEADER>")}}) {
        // The files are added while the server is running, so the next run has to list the folder
        // afresh.
        QFile f(ftp.file(QLatin1String(jmeno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    p.odpovedi().clear();
    k->mnuF8A9->trigger();
    zpracuj();
    EXPECT_TRUE(zpravy(p).contains(u("o5004.xml"))) << zpravy(p).toStdString();
    // J-5003 is valid and its file sorts before the broken one, yet the count stays 1: one
    // unreadable file holds back the whole batch.
    EXPECT_EQ(radky(u("select count(*) from S041")), QStringList{u("1")});
    EXPECT_EQ(QDir(slozka.filePath(u("zprac"))).entryList(QDir::Files), QStringList{u("o5001.xml")});
    // The valid message remains in the working folder, not in zprac, so it is not counted as
    // processed.
    EXPECT_TRUE(QDir(slozka.path()).entryList(QDir::Files).contains(u("o5003.xml")));
}

// "Vnitrop.obj.": the supplier order another site issued to this site's
// warehouse (brought by the transfer between sites) becomes a received order
// of that warehouse, its number written back; a second click finds none.
TEST(UzivatelVnitro, TheOrderIssuedToALocalWarehouseIsTakenOverOnce)
{
    UzivatelskyProgram p;
    // Warehouse 40 carries this site's UZEL and 41 a different one; that difference makes 40 the
    // receiver and 41 the issuer.
    proved(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (40, 'Sklad Jih', %1)").arg(TH002.Uzel));
    proved(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (41, 'Sklad Sever', %1)").arg(TH002.Uzel + 1));
    // The name is in capitals here but reads Sklad Jih in SC04, so the warehouse must be matched
    // regardless of case.
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DODNAZEV1, DODMISTO) "
             "values (7001, 1, '14.12.2026', 'SKLAD JIH', 'Pobočka Sever', 'Liberec')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, POPIS, MJ, MNOZOBJ) values (7001, 1, 41, 'KOLO-1', 'Kolo', 'ks', 5)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k && k->btnVnitropObj);
    ASSERT_TRUE(k->btnVnitropObj->isEnabled());
    p.odpovedi().clear();
    klikni(k->btnVnitropObj);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly zpracovány vnitropodnikové objednávky (1) !"))) << zpravy(p).toStdString();
    // CISLOOBJ is the EVIDCIS of the source order, 7001. The line's warehouse 41 turns into the
    // customer name Sklad Sever, and the new line gets the receiving warehouse 40. Nothing is
    // delivered yet, so MNOZDOD is 0.
    EXPECT_EQ(radky(u("select h.CISLOOBJ, h.NAZEVDO, h.NAZEV1, h.MISTO, r.SKLAD, r.CISLO, r.MNOZOBJ, r.MNOZDOD "
                      "from S041 h join S042 r on r.EVIDCIS = h.EVIDCIS")),
              QStringList{u("7001|Sklad Sever|Pobočka Sever|Liberec|40|KOLO-1|5|0")});
    // S043.CISLOOBJ holds the new order's EVIDCIS as text, hence the cast in the join.
    EXPECT_EQ(radky(u("select count(*) from S043 o join S041 h on cast(h.EVIDCIS as varchar(20)) = o.CISLOOBJ")),
              QStringList{u("1")});
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 1);

    p.odpovedi().clear();
    klikni(k->btnVnitropObj);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Nebyly nalezeny žádné nové vnitropodnikové objednávky !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S041")), QStringList{u("1")});
}

// With "Vnitropodnikové objednávky" 1 in "Sklady → Nastavení parametrů" the
// book takes them over whenever it is shown, telling the count; shown with
// none waiting it says nothing.
TEST(UzivatelVnitro, WithTheParameterTheBookTakesThemOverWhenShown)
{
    UzivatelskyProgram p;
    testsupport::ModalniSkript s;
    // The step is queued before the menu is used, because the modal dialog runs inside that call
    // and returns only once it is closed.
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniSkladu*>(w);
        ASSERT_TRUE(d);
        testsupport::zalozka(d->PageControl1, u("Objednávky"));
        auto* e = d->findChild<QLineEdit*>(u("DBEdit_S001_OBJPVNITRO"));
        ASSERT_TRUE(e);
        testsupport::prepis(e, u("1"));
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    p.odpovedi().answer(ui::No);
    ASSERT_TRUE(p.menu({u("Sklady"), u("Nastavení parametrů")}));
    // The saved value must already be in TS001 without a restart, as the book is opened in the
    // same session.
    ASSERT_EQ(TS001.ObjPVnitro, 1);
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    // No supplier order exists yet, so this first showing covers the silent case; the rows are
    // inserted only afterwards.
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    proved(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (40, 'Sklad Jih', %1)").arg(TH002.Uzel));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (7002, 1, '14.12.2026', 'Sklad Jih')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MJ, MNOZOBJ) values (7002, 1, 40, 'KOLO-1', 'ks', 2)"));
    // The book is already open, so it is hidden and shown again to repeat the takeover without any
    // button.
    k->hide();
    k->show();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly zpracovány vnitropodnikové objednávky (1) !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLOOBJ from S041")), QStringList{u("7002")});
}

} // namespace objednavky_uzivatel_edi_test

// The routes and the prints of the book of stock documents as its user works
// them: two marked documents taken over into a new route on the page
// "Rozvozy", written with the route code one of them has; and a document
// printed from the book's print list into the preview and a PDF whose text is
// read back. The documents are written as the stock-movement window writes
// them (the document composer), into a fresh firm.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include "books/seznamknihy.h"
#include "platform/net.h"
#include "platform/netservers.h"
#include "platform/secrets.h"
#include "platform/zip.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/context/globaly.h"
#include "shared/records/ts002.h"
#include "stock/doklady/pamet.h"
#include "stock/forms01.h"
#include "stock/tisk/ramec.h"
#include "stock/doklady/sestavovac.h"
#include "stock/knihadokladu/forms13.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace skladdoklady_tisk_test {

using namespace cesta;
using knihadokladu::kniha;
using knihadokladu::naDoklad;

Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// A sale of one line on route code `trasa`, written as the movement window writes it.
void zapisDoklad(int64_t doklad, int64_t trasa, const char* dp = "10", const char* typ = "NA", const char* danDokl = "0",
                 const QString& partner = QStringLiteral("Železářství Novák"))
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    stock::doklady::PametDokladu p;
    stock::doklady::DefinujPametDokladu(tr, p);
    p.S091.Append();
    p.S091.FieldByName("DOKLAD").setAsInteger(doklad);
    p.S091.FieldByName("DP").setAsString(QLatin1String(dp));
    p.S091.FieldByName("DATUM").setAsDate(programtime::today());
    p.S091.FieldByName("NAZEVDO").setAsString(partner);
    p.S091.FieldByName("FAKTCELK").setAsCurrency(K("121"));
    p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
    p.S091.FieldByName("MENA").setAsString("CZK");
    p.S091.FieldByName("SKLAD").setAsInteger(1);
    p.S091.FieldByName("TRASA").setAsInteger(trasa);
    p.S091.Post();
    p.S092.Append();
    p.S092.FieldByName("SKLAD").setAsInteger(1);
    p.S092.FieldByName("CISLO").setAsString("SROUB");
    p.S092.FieldByName("NAZEV").setAsString(u("Šroub"));
    p.S092.FieldByName("MJ").setAsString("ks");
    p.S092.FieldByName("DRUH").setAsString("1");
    p.S092.FieldByName("MNOZ").setAsCurrency(K("1"));
    p.S092.FieldByName("CENA").setAsCurrency(K("100"));
    p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
    p.S092.Post();
    TS003Rec s003;
    s003.Typ = QLatin1String(typ);
    s003.DanDokl = QLatin1String(danDokl);
    stock::doklady::OknoDokladu okno;
    okno.zmena1 = u("Zápis");
    stock::doklady::SestavovacDokladu(tr, p, s003, okno).Zapis();
    tr.commit();
}

// Two marked documents of route codes 0 and 5 become a new route of code 5
// with the next number of the "RB" series, reserved, and both documents on it.
TEST(UzivatelSkladDokladyTisk, TwoMarkedDocumentsBecomeARoute)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    proved(u("insert into HC11 (TRASA, NAZEV) values (5, 'Brno - jih')"));   // as the route code list writes it
    zapisDoklad(240001, 0);
    zapisDoklad(240002, 5);
    ASSERT_EQ(radky(u("select TYPKNIHY from H015 where TYPKNIHY = 'RB' and KOD = 1")), QStringList{u("RB")})
        << "a fresh firm numbers its routes";
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    k->OznacVetu();
    naDoklad(k, 240002);
    k->OznacVetu();
    ASSERT_EQ(k->f5key.size(), 2);

    k->PageControl1->setCurrentWidget(k->TabRozvozy);
    zpracuj();
    ASSERT_TRUE(k->naStranceRozvozu());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnNova);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Převzít označené doklady (2) ?")});
    ASSERT_TRUE(k->porizeniRozvozu);
    const QString navrh = k->editRozvoz->text();
    EXPECT_FALSE(navrh.isEmpty());
    EXPECT_EQ(k->editTrasa->text(), QStringLiteral("5"));
    EXPECT_EQ(k->editNazevTrasy->text(), u("Brno - jih"));
    EXPECT_EQ(k->gridDokladyRozvozu->model()->rowCount(), 2);
    napis(k->editJmeno, u("Jan Dvořák"));
    napis(k->editPoznamka, u("Ráno 'brzy'"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_FALSE(k->porizeniRozvozu);
    EXPECT_EQ(radky(u("select ROZVOZ, TRASA, JMENO, POZNAMKA from S052")),
              QStringList{navrh + u("|5|Jan Dvořák|Ráno 'brzy'")});
    EXPECT_EQ(radky(u("select DOKLAD, ROZVOZ, BH from S021 order by DOKLAD")),
              (QStringList{u("240001|") + navrh + u("|A"), u("240002|") + navrh + u("|A")}));
    EXPECT_EQ(radky(u("select count(*) from H016 where TYP = 'RB' and CISDOK = ") + navrh), QStringList{u("1")});
    // Back in browsing, the new route is the current one with its documents.
    EXPECT_EQ(k->editRozvoz->text(), navrh);
    EXPECT_EQ(k->gridDokladyRozvozu->model()->rowCount(), 2);
}

// F6 on a document: its receipt or issue printed into the preview, saved as a
// PDF that names the document with its lines' prices and its total.
TEST(UzivatelSkladDokladyTisk, ADocumentIsPrintedFromTheBooksPrintList)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    QTemporaryDir vystup;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    zapisDoklad(240001, 0);
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->ListBox1->currentRow(), 0) << "a receipt preselects the stock document";
            int i = 0;
            for (; i < d->ListBox1->count(); ++i)
                if (d->f6param[size_t(i)].NAZEV.str().trimmed().toUpper() == QLatin1String("TSKLDOK1")) break;
            ASSERT_LT(i, d->ListBox1->count()) << "no TSKLDOK1 among the reports of S021";
            d->ListBox1->setCurrentRow(i);
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("doklad")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("doklad.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("240001"), u("Šroub")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // the line's price and amount, and the document's total
    const QString prosty = QString(text).remove(QChar(0xa0)).remove(QLatin1Char(' '));
    for (const QString& co : {u("Cena"), u("Celkem:")}) EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_GE(prosty.count(u("100,00")), 3) << "price, amount and total in\n" << text.toStdString();
}

// Two marked invoices printed with the point-of-sale template on a workstation
// whose receipt printer is of kind 11: the print to the printer goes to the
// receipt printer, one document at a time, one copy each.
TEST(UzivatelSkladDokladyTisk, MarkedInvoicesGoToTheReceiptPrinterOneCopyEach)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    zapisDoklad(240001, 0, "51", "PR", "1");
    zapisDoklad(240002, 0, "51", "PR", "1");
    const int16_t typProdPP = TS002.TypProdPP;
    TS002.TypProdPP = 11;
    struct Paragon {
        QString doklad;
        int kopie;
    };
    std::vector<Paragon> paragony;
    auto& ramec = FormS01->Ramec();
    const auto puvodni = ramec.TiskParagon;
    ramec.TiskParagon = [&](stock::RamecTisku& r) {
        const QString d = r.DataSourceQ1 && r.DataSourceQ1->isActive()
                              ? r.DataSourceQ1->FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed()
                              : QString();
        paragony.push_back({d, r.Sestava.kopie});
    };
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    k->OznacVetu();
    naDoklad(k, 240002);
    k->OznacVetu();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->ListBox1->currentRow(), 1) << "an invoice preselects the tax document";
            int i = 0;
            for (; i < d->ListBox1->count(); ++i)
                if (d->f6param[size_t(i)].NAZEV.str().trimmed().toUpper() == QLatin1String("TSKLPAR1")) break;
            ASSERT_LT(i, d->ListBox1->count());
            d->ListBox1->setCurrentRow(i);
            d->SpinEditKopie->setValue(3);
            // This machine has no printer; the workstation has its receipt printer.
            d->btnPrint->setEnabled(true);
            QTest::mouseClick(d->btnPrint, Qt::LeftButton);
        });
        klikni(k->btnF6);
        zpracuj();
    }
    ramec.TiskParagon = puvodni;
    TS002.TypProdPP = typProdPP;
    EXPECT_EQ(p.odpovedi().texts().value(0), u("Vytisknout označené (2) daňové doklady ?")) << zpravy(p).toStdString();
    ASSERT_EQ(paragony.size(), 2u) << zpravy(p).toStdString();
    EXPECT_EQ(paragony[0].doklad, QStringLiteral("240001"));
    EXPECT_EQ(paragony[1].doklad, QStringLiteral("240002"));
    for (const Paragon& x : paragony) EXPECT_EQ(x.kopie, 1);
    EXPECT_EQ(radky(u("select TISKPROD from S021 order by DOKLAD")), (QStringList{u("N"), u("N")}));

    // The current document alone on the receipt printer: printed, so marked printed for the seller.
    QApplication::setActiveWindow(k->window());
    for (const int64_t d : {240001, 240002}) {
        naDoklad(k, d);
        k->OznacVetu();   // unmarked
    }
    ASSERT_TRUE(k->f5key.isEmpty());
    naDoklad(k, 240001);
    ASSERT_EQ(k->klic1v(), u("240001"));
    TS002.TypProdPP = 11;
    paragony.clear();
    ramec.TiskParagon = [&](stock::RamecTisku& r) {
        paragony.push_back({r.DataSourceQ1 && r.DataSourceQ1->isActive()
                                ? r.DataSourceQ1->FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed()
                                : QString(),
                            r.Sestava.kopie});
    };
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            int i = 0;
            for (; i < d->ListBox1->count(); ++i)
                if (d->f6param[size_t(i)].NAZEV.str().trimmed().toUpper() == QLatin1String("TSKLPAR1")) break;
            ASSERT_LT(i, d->ListBox1->count());
            d->ListBox1->setCurrentRow(i);
            d->btnPrint->setEnabled(true);
            QTest::mouseClick(d->btnPrint, Qt::LeftButton);
        });
        QApplication::setActiveWindow(k->window());
        klikni(k->btnF6);
        zpracuj();
    }
    ramec.TiskParagon = puvodni;
    TS002.TypProdPP = typProdPP;
    ASSERT_EQ(paragony.size(), 1u) << zpravy(p).toStdString();
    EXPECT_EQ(paragony[0].doklad, QStringLiteral("240001"));
    EXPECT_EQ(radky(u("select DOKLAD, TISKPROD, BH from S021 order by DOKLAD")),
              (QStringList{u("240001|A|A"), u("240002|N|N")})) << zpravy(p).toStdString();
}

// An invoice of a partner whose documents go in German offers "CZ", "EN"
// and "DE" with DE preselected, and prints in the language picked.
TEST(UzivatelSkladDokladyTisk, AnInvoiceOffersItsPartnersLanguage)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    proved(u("insert into H031 (NAZEV, NAZEV1, JAZYKDOK) values ('Müller GmbH', 'Müller GmbH', 'DE')"));   // as the address book writes it
    zapisDoklad(240001, 0, "51", "PR", "1", u("Müller GmbH"));
    std::vector<int> predano;
    auto& ramec = FormS01->Ramec();
    const auto puvodni = ramec.Predej;
    ramec.Predej = [&](TiskovaUloha&, int zpus) { predano.push_back(zpus); };
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    p.odpovedi().clear();
    QStringList nabidka;
    QString predvolba;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TSKLFAK1")));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormTD3*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (int i = 0; i < d->ListBox1->count(); ++i) nabidka << d->ListBox1->item(i)->text();
            if (d->ListBox1->currentItem()) predvolba = d->ListBox1->currentItem()->text();
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        klikni(k->btnF6);
        zpracuj();
    }
    ramec.Predej = puvodni;
    EXPECT_EQ(nabidka, (QStringList{u("CZ"), u("EN"), u("DE")}));
    EXPECT_EQ(predvolba, u("DE"));
    EXPECT_EQ(predano, std::vector<int>{21}) << zpravy(p).toStdString();
}

// Ctrl+F8 "Zápis faktur na FTP" over two marked invoices: the question, the
// invoices zipped onto the firm's FTPS server into the folder of their date,
// each PDF naming its document, both queued for the outside programs; with
// the server gone the failure is said and nothing more is queued.
TEST(UzivatelSkladDokladyTisk, TheMarkedInvoicesGoToTheFtpServerAndOnlyTheUploadedAreQueued)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    netservers::Certificates certs;
    net::setCaFile(certs.ca());
    net::setTimeouts(10, 10);
    netservers::Server ftp(QStringLiteral("ftp"),
                           {"--cert", certs.cert(), "--key", certs.key(), "--user", "jan", "--password", "Tajne-42"});
    QDir().mkpath(ftp.file(u("faktury")));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    zapisDoklad(240001, 0, "51", "PR", "1");
    zapisDoklad(240002, 0, "51", "PR", "1");
    // their invoice numbers, as the movement window gives them from the invoice book
    proved(u("update S021 set FAKTURA = DOKLAD - 238000 + 2024000000"));
    // the firm's upload server as its INI names it, the password in the secrets store
    TH002.FTP1_host = QStringLiteral("127.0.0.1:%1").arg(ftp.port());
    TH002.FTP1_user = u("jan");
    TH002.FTP1_dire = u("faktury");
    secrets::setValue(u("FTP1_pasw"), u("Tajne-42"));
    struct Uklid {
        ~Uklid()
        {
            TH002.FTP1_host = QString();
            secrets::remove(QStringLiteral("FTP1_pasw"));
            net::setCaFile(QString());
        }
    } uklid;

    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240001);
    k->OznacVetu();
    naDoklad(k, 240002);
    k->OznacVetu();
    const auto akce = [&](const char* jmeno) {
        QApplication::setActiveWindow(k->window());   // back from the message of the run before
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        ASSERT_TRUE(k->MenuF8->isVisible());
        QAction* a = k->MenuF8->findChild<QAction*>(QString::fromLatin1(jmeno));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled()) << jmeno;
        k->MenuF8->close();
        a->trigger();
        zpracuj();
    };
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(akce("mnuCF8_7"));
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Zapsat vybrané (2) faktury na FTP ?"), u("Faktury (2) byly zapsány na FTP !")}));
    EXPECT_EQ(radky(u("select TABULKA, TYPZM, IDKOD1 from HP11 order by ID")),
              (QStringList{u("H023|I|240001"), u("H023|I|240002")}));
    const QDir den(ftp.file(u("faktury/") + programtime::today().toString(u("yyyy-MM-dd"))));
    const QStringList zipy = den.entryList({u("*.zip")}, QDir::Files, QDir::Name);
    ASSERT_EQ(zipy.size(), 2) << zipy.join(',').toStdString() << zpravy(p).toStdString();
    QStringList texty;
    for (const QString& z : zipy) {
        QTemporaryDir rozbaleno;
        TDataModule2 zip;
        ASSERT_TRUE(zip.Rozbal(den.filePath(z), rozbaleno.path())) << zip.chyba.toStdString();
        const QStringList pdf = QDir(rozbaleno.path()).entryList({u("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdf.size(), 1);
        texty << testsupport::textPdf(QDir(rozbaleno.path()).filePath(pdf.first()));
    }
    for (const QString& faktura : {u("2024002001"), u("2024002002")})
        EXPECT_EQ(texty.filter(faktura).size(), 1) << faktura.toStdString() << " in\n" << texty.join(u("\n---\n")).toStdString();

    // The server gone: the current document only, its failure said, nothing queued.
    TH002.FTP1_host = u("127.0.0.1:1");
    k->OznacVetu();   // 240002 unmarked
    naDoklad(k, 240001);
    k->OznacVetu();
    ASSERT_EQ(k->f5key.size(), 0);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(akce("mnuCF8_7"));
    ASSERT_EQ(p.odpovedi().texts().size(), 2) << zpravy(p).toStdString();
    EXPECT_EQ(p.odpovedi().texts()[0], u("Zapsat vybrané (1) faktury na FTP ?"));
    EXPECT_TRUE(p.odpovedi().texts()[1].contains(u("se nepodařilo odeslat na FTP server 127.0.0.1:1"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from HP11")), QStringList{u("2")});
}

// Ctrl+F8 "Poslat fakturu mailem" on a receipt is refused; on a sale its
// tax document goes out quietly and the count is told.
TEST(UzivatelSkladDokladyTisk, OnlyASaleIsMailedFromTheActionMenu)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
    zapisDoklad(240001, 0);
    zapisDoklad(240002, 0, "51", "PR", "1");
    proved(u("update S021 set FAKTURA = 2024002002 where DOKLAD = 240002"));
    std::vector<int> predano;
    auto& ramec = FormS01->Ramec();
    const auto puvodni = ramec.Predej;
    ramec.Predej = [&](TiskovaUloha&, int zpus) { predano.push_back(zpus); };
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    const auto akce = [&](int64_t doklad) {
        naDoklad(k, doklad);
        QApplication::setActiveWindow(k->window());
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        ASSERT_TRUE(k->MenuF8->isVisible());
        QAction* a = k->MenuF8->findChild<QAction*>(u("mnuCF8_12"));
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
        k->MenuF8->close();
        a->trigger();
        zpracuj();
    };
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(akce(240001));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Doklad musí být prodejní doklad !")});
    EXPECT_TRUE(predano.empty());
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(akce(240002));
    ramec.Predej = puvodni;
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Vybrané faktury (1) byly odeslány mailem !")}) << zpravy(p).toStdString();
    EXPECT_EQ(predano, std::vector<int>{42});
}

}   // namespace skladdoklady_tisk_test

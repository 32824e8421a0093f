// "Zapsat doklad" as a user works it: the cash sale typed at the desk and
// written with Ctrl+Enter, a transfer between two warehouses written with the
// button, and a transfer into its own warehouse refused with the document
// left in the window; the receipt printed again with F6, marked printed
// only once it went to paper.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/pohyb/forms21.h"
#include "stock/tisk/ramec.h"
#include <QInputDialog>
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_zapis_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the user wrote earlier through the items book, the cards and the
// warehouse code list: the item 50.00 with 21 % VAT on stock in warehouses 1
// and 3.
void zbozi()
{
    proved(u("insert into SC04 (SKLAD, NAZEV) values (3, 'Prodejna')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 41.322, 50)"));
    for (int sklad : {1, 3})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " values (%1, 'SROUB', 'ŠROUB M6', 'ks', 50, 350, 7, 41.322, 50)")
                   .arg(sklad));
}

// The item typed into the picker, taken with Enter, its quantity typed into the line.
void radek(TFormS21* o, const QString& mnoz)
{
    radkypohybu::vezmiPolozku(o, u("sroub"), mnoz);
}

TEST(UzivatelPohybZapis, ACashSaleTypedAtTheDeskIsWrittenWithItsCashRowAndANewDocumentFollows)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    radek(o, QStringLiteral("2"));
    p.odpovedi().clear();
    // The receipt is not printed: the desk asks and the user says no.
    TS002.PPDotazTisk = 1;
    p.odpovedi().answer(ui::No);
    // The firm rounds sales automatically (as a fresh firm does): 2 × 50.00
    // with VAT splits into 82.64 and 17.36 and leaves nothing to round.
    ASSERT_GE(TS001.ZaokAut, 1);
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();

    EXPECT_EQ(radky(u("select TYPDP, BF, POL from S021")), QStringList{u("PR|0|1")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S022")), QStringList{u("41.322|50")});
    const QStringList s071 = radky(u("select TEXT from S071"));
    ASSERT_EQ(s071.size(), 1);
    EXPECT_TRUE(s071[0].endsWith(u(" - pokladní prodej"))) << s071[0].toStdString();
    EXPECT_EQ(radky(u("select TRZBY from S017 where TYP = 'PR'")), QStringList{u("100")});
    EXPECT_EQ(radky(u("select TYP from H016 order by TYP")), (QStringList{u("PH"), u("SD")}));
    EXPECT_EQ(radky(u("select POPISZMENY from H005 where TABULKA = 'S021'")), QStringList{u("1. pokus")});
    // The next document is empty and ready.
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
    EXPECT_TRUE(o->btnZapsat->isEnabled());
}

// F6 at the desk after a sale: "Tisk daňového dokladu" proposes the receipt
// just written; its preview closed leaves it unprinted, a number that names
// nothing is said, and on the receipt printer it is marked printed once.
TEST(UzivatelPohybZapis, F6PrintsTheLastReceiptAgainAndMarksItPrintedOnPaper)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    radek(o, QStringLiteral("2"));
    TS002.PPDotazTisk = 1;
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);   // no print at the write
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QStringList prodej = radky(u("select DOKLAD, FAKTURA, TISKPROD from S021"));
    ASSERT_EQ(prodej.size(), 1) << zpravy(p).toStdString();
    const QString doklad = prodej[0].section(QLatin1Char('|'), 0, 0);
    const QString faktura = prodej[0].section(QLatin1Char('|'), 1, 1);
    ASSERT_EQ(prodej[0].section(QLatin1Char('|'), 2), u("N"));

    const int16_t typProdPP = TS002.TypProdPP;
    const auto f6 = [&](const QString& cislo, std::vector<testsupport::ModalniSkript::Krok> dalsi) {
        QString navrh, titulek;
        testsupport::ModalniSkript s;
        s.pak([&, cislo](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            titulek = d->windowTitle();
            navrh = d->textValue();
            d->setTextValue(cislo);
            d->accept();
        });
        for (auto& k : dalsi) s.pak(std::move(k));
        // the key into the document's lines, where the desk's cursor stands after a write
        QTest::keyClick(o->DBGrid1, Qt::Key_F6);
        zpracuj();
        EXPECT_EQ(titulek, u("Tisk daňového dokladu"));
        return navrh;
    };

    // the preview, closed without printing
    TS002.TypProdPP = 1;
    p.odpovedi().clear();
    EXPECT_EQ(f6(faktura, {zavriNahled()}), faktura);
    EXPECT_EQ(radky(u("select TISKPROD from S021")), QStringList{u("N")}) << zpravy(p).toStdString();

    // letters and a number of no receipt
    for (const QString& spatne : {u("abc"), u("99999999999999999999"), u("7777777")}) {
        p.odpovedi().clear();
        f6(spatne, {});
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Doklad podle zadání nebyl nalezen !")}) << spatne.toStdString();
    }

    // the receipt printer: printed on paper, marked once; the customer typed
    // into the head since goes onto the receipt when the user says so
    auto* firma = o->findChild<QLineEdit*>(QStringLiteral("DBEdit5"));
    ASSERT_TRUE(firma);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { w->close(); });   // no firm of that name to pick
        napis(firma, u("Jan Novák"), Qt::Key_Tab);
    }
    TS002.TypProdPP = 11;
    stock::RamecTisku& ramec = FormS01->Ramec();
    const auto puvodni = ramec.TiskParagon;
    QStringList vytistene;
    ramec.TiskParagon = [&](stock::RamecTisku& r) {
        vytistene << (r.DataSourceQ1 && r.DataSourceQ1->isActive()
                          ? r.DataSourceQ1->FieldByName(QStringLiteral("DOKLAD")).AsString().trimmed()
                          : QString());
    };
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    f6(faktura, {});
    ramec.TiskParagon = puvodni;
    EXPECT_TRUE(p.odpovedi().saw(u("Zapsat zadanou adresu do paragonu ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select NAZEVDO from S021")), QStringList{u("Jan Novák")});
    EXPECT_TRUE(firma->text().trimmed().isEmpty()) << firma->text().toStdString();
    TS002.TypProdPP = typProdPP;
    EXPECT_EQ(vytistene, QStringList{doklad}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select TISKPROD, BH, BP from S021")), QStringList{u("A|A|N")});
}

TEST(UzivatelPohybZapis, ASaleRoundedToWholeCrownsGetsItsRoundingLineInAFreshFirm)
{
    UzivatelskyProgram p;
    zbozi();
    proved(u("update S010 set PCENA = 82.314, PCENAD = 99.6"));
    proved(u("update S011 set PCENA = 82.314, PCENAD = 99.6"));
    // The firm rounds its cash sales to whole crowns, automatically.
    TS001.ZaProdH = 0;
    ASSERT_GE(TS001.ZaokAut, 1);
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* o = p.okno<TFormS22>();
    ASSERT_TRUE(o);
    radek(o, QStringLiteral("1"));
    p.odpovedi().clear();
    TS002.PPDotazTisk = 1;
    p.odpovedi().answer(ui::No);
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();

    // The rounding item is made with the group the firm's code list has, and
    // its line of 0.40 with VAT in the basic band is written with the sale.
    EXPECT_EQ(radky(u("select TYPDP, POL, FAKTCELK from S021")), QStringList{u("PR|2|100")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, SK, MNOZ, PCENA, PCENAD, TYPDPH from S022 order by RADEK")),
              (QStringList{u("SROUB|30|1|82.314|99.6|210"), u("ZAOK|01|1|0.33|0.4|210")}));
    EXPECT_EQ(radky(u("select SK from S010 where CISLO = 'ZAOK'")), QStringList{u("01")});
    EXPECT_EQ(radky(u("select TRZBY from S017 where TYP = 'PR'")), QStringList{u("100")});
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
}

TEST(UzivatelPohybZapis, ATransferIsWrittenAsItsIssueAndItsReceiptAndIntoItsOwnWarehouseIsRefused)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("81"));
    zpracuj();
    ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PV")) << zpravy(p).toStdString();
    napis(o->pole.value(QStringLiteral("PSKL")), QStringLiteral("1"));
    radek(o, QStringLiteral("3"));
    p.odpovedi().clear();

    // Into the warehouse it comes from: refused, nothing written, the document stays.
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Převodka na stejný sklad nemá smysl - doklad nelze zapsat !")});
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from H016")), QStringList{u("0")});
    EXPECT_EQ(o->pamet.S092.RecordCount(), 1);

    // Into warehouse 3.
    napis(o->pole.value(QStringLiteral("PSKL")), QStringLiteral("3"));
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_EQ(radky(u("select DP, TYPDP from S021 order by DOKLAD")), (QStringList{u("81|PV"), u("41|PP")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
    // The next document starts on the movement type just written, which the
    // user keeps from now on, not on the firm's first type.
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("DP")).trimmed(), QStringLiteral("81"));
    EXPECT_EQ(o->pole.value(QStringLiteral("DP"))->text().trimmed(), QStringLiteral("81"));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys, u("select TEXT from H006 where CU = ") + QString::number(TH002.CU)
                                                                     + u(" and KOD = 'S021F2DP'")),
              QStringList{u("81")});
}

TEST(UzivatelPohybZapis, TenFailedAttemptsAreToldAndTheDocumentStaysInTheWindow)
{
    UzivatelskyProgram p;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    radek(o, QStringLiteral("2"));
    // Another workstation holds the series of stock documents all along.
    db::Database jina;
    jina.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    {
        db::Transaction t(jina);
        t.start();
        db::Query q(t, QStringLiteral("update H015 set KOD = KOD where TYPKNIHY = 'SD'"));
        q.ExecQuery();
        NastavCekaniNaCislo(20);
        p.odpovedi().clear();
        klikni(o->btnZapsat);
        zpracuj();
        NastavCekaniNaCislo(10000);
        t.rollback();
    }
    jina.disconnect();
    const QStringList texty = p.odpovedi().texts();
    ASSERT_GE(texty.size(), 2) << zpravy(p).toStdString();
    // The failure, then the last attempt's error (the series check of the
    // later attempts tells its own failures before).
    EXPECT_EQ(texty[texty.size() - 2], u("Doklad se nepodařilo zapsat !")) << zpravy(p).toStdString();
    EXPECT_TRUE(texty.last().contains(u("concurrent"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from H016")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select POPISZMENY from H005 where TABULKA = 'S021'")), QStringList{u("Doklad se nepodařilo zapsat !")});
    // Still there, and written once the lock is gone.
    EXPECT_EQ(o->pamet.S092.RecordCount(), 1);
    EXPECT_TRUE(o->btnZapsat->isEnabled());
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
}

} // namespace pohyb_zapis_test

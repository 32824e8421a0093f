// What a user of "Sklady → Přijaté objednávky" meets when an order is
// invoiced with "Fakturace (F8)": the items that are not in stock are left
// out and listed in a grid that prints, the items ordered at a price other
// than the list's are listed under the installation's option, an order in a
// foreign currency takes the rate of the currency list, and a customer of
// issue lists is warned of the list written already.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhdi.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/forms31.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_fakturace_test {

using namespace cesta;

// The customer, two items in warehouse 1 (screws 50 in stock, nuts 2) and
// the customer's order 202600001 of 3 screws at 9 (the list says 10) and 5 nuts.
void udaje(const char* mena = "CZK", const char* dpFirmy = "")
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, DP) values "
             "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900', '25596641', '%1')")
               .arg(QLatin1String(dpFirmy)));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
             "('SROUB', 'Šroub M6', 'pozink', 'ks', '2', 5, 10, 12.1, '30', '1', '1')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
             "('MATICE', 'Matice M6', 'nerez', 'ks', '2', 2, 4, 4.84, '30', '1', '1')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values "
             "(1, 'SROUB', 'Šroub M6', 'ks', 50, 250, 5, 10, 12.1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values "
             "(1, 'MATICE', 'Matice M6', 'ks', 2, 4, 2, 4, 4.84)"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, ICO, CISLOOBJ, MENA)"
             " values (202600001, 1, current_date, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', '25596641', '4455', '%1')")
               .arg(QLatin1String(mena)));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, TYPD)"
             " values (202600001, 1, 1, 'SROUB', 'Šroub M6', 'pozink', 'ks', 3, 0, 9, 10.89, '2')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, TYPD)"
             " values (202600001, 2, 1, 'MATICE', 'Matice M6', 'nerez', 'ks', 5, 0, 4, 4.84, '2')"));
}

// The book from its menu command on the order, then "Fakturace (F8)".
TFormS24* fakturuj(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    if (!k) return nullptr;
    EXPECT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QStringLiteral("202600001")}));
    k->DBGrid1->setFocus();
    klikni(k->btnF8);
    zpracuj();
    return p.okno<TFormS24>();
}

// The rows of a list window's grid as it shows them: its columns' titles,
// then each row's texts.
QStringList mrizka(QTableView* g)
{
    QStringList s;
    QAbstractItemModel* m = g->model();
    if (!m) return s;
    QStringList titulky;
    for (int c = 0; c < m->columnCount(); ++c) titulky << m->headerData(c, Qt::Horizontal).toString();
    s << titulky.join(QLatin1Char('|'));
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList b;
        for (int c = 0; c < m->columnCount(); ++c) b << m->index(r, c).data().toString().trimmed();
        s << b.join(QLatin1Char('|'));
    }
    return s;
}

TEST(UzivatelFakturaceObjednavek, TheItemsNotInStockAndThoseOfAnotherPriceAreListedInGridsThatPrint)
{
    UzivatelskyProgram p;
    udaje();
    struct Volba {
        ~Volba() { Volby.RozdilneCeny = false; }
    } volba;
    Volby.RozdilneCeny = true;
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    QTemporaryDir vystup;
    const bool pdf = testsupport::maProgram(u("pdftotext"));
    QStringList chybi, ceny;
    QString titulekChybi, titulekCeny;
    TFormS24* o = nullptr;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            titulekChybi = d->windowTitle();
            EXPECT_EQ(d->PageControl1->currentWidget(), d->DBGrid1);
            EXPECT_TRUE(d->btnOK->isHidden());
            chybi = mrizka(d->DBGrid1);
            EXPECT_FALSE(d->btnTisk->isHidden());
            if (pdf) {
                testsupport::ModalniSkript tisk;
                tisk.pak([](QWidget* t) {
                    auto* td = qobject_cast<TFormTD1*>(t);
                    ASSERT_TRUE(td) << t->metaObject()->className();
                    ASSERT_EQ(td->ListBox1->count(), 1);
                    EXPECT_EQ(td->ListBox1->item(0)->text(), u("Seznam položek, které nejsou skladem"));
                    td->ListBox1->setCurrentRow(0);
                    QTest::mouseClick(td->btnPreview, Qt::LeftButton);
                });
                tisk.pak(ulozNahled(vystup.path(), u("neskladem")));
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
                zpracuj();
            }
            QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            titulekCeny = d->windowTitle();
            ceny = mrizka(d->DBGrid1);
            d->btnKonec->click();
        });
        o = fakturuj(p);
    }
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    EXPECT_EQ(titulekChybi, u("Seznam položek, které nejsou skladem"));
    EXPECT_EQ(chybi, (QStringList{u("Sklad|Číslo položky|Název|Popis|MJ|Požadováno|Skladem|Objednávka"),
                                  u("1|MATICE|Matice M6|nerez|ks|5,00|2,00|202600001")}))
        << chybi.join(u("\n")).toStdString();
    EXPECT_EQ(titulekCeny, u("Seznam položek s rozdílnou prodejní cenou"));
    EXPECT_EQ(ceny, (QStringList{u("Sklad|Číslo položky|Název|Popis|MJ|Množství|Prodejní cena|Ceníková cena|Objednávka"),
                                 u("1|SROUB|Šroub M6|pozink|ks|3,00|9,00|10,00|202600001")}))
        << ceny.join(u("\n")).toStdString();
    // The lists are messages no more; the document has the screws only.
    EXPECT_FALSE(zpravy(p).contains(u("nejsou skladem"))) << zpravy(p).toStdString();
    MemTable& r = o->pamet.S092;
    ASSERT_EQ(r.RecordCount(), 1);
    r.First();
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), u("SROUB"));
    if (pdf) {
        const QString soubor = vystup.filePath(u("neskladem.pdf"));
        ASSERT_TRUE(QFileInfo::exists(soubor)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(soubor);
        for (const char* co : {"Co je třeba objednat", "MATICE", "Matice M6", "202600001", "Skladem"})
            EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
    }
    klikni(o->btnZrusit);
    zpracuj();
}

// Without the installation's option nothing lists the prices; with every
// item in stock nothing lists the stock.
TEST(UzivatelFakturaceObjednavek, WithoutTheOptionAndWithTheStockNoListIsShown)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("update S011 set MNOZ = 20, KMNOZ = 40 where CISLO = 'MATICE'"));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    QStringList okna;
    TFormS24* o = nullptr;
    {
        testsupport::ModalniSkript s;
        s.jinak([&](QWidget* w) {
            okna << w->windowTitle();
            w->close();
        });
        o = fakturuj(p);
    }
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    EXPECT_TRUE(okna.isEmpty()) << okna.join(u(", ")).toStdString();
    EXPECT_EQ(o->pamet.S092.RecordCount(), 2);
    klikni(o->btnZrusit);
    zpracuj();
}

// An order in euros: the invoice takes the rate the currency list gives
// (24,50), as when the user types the currency into the head.
TEST(UzivatelFakturaceObjednavek, AnOrderInAForeignCurrencyTakesTheRateOfTheCurrencyList)
{
    UzivatelskyProgram p;
    udaje("EUR");
    proved(u("update S011 set MNOZ = 20, KMNOZ = 40 where CISLO = 'MATICE'"));
    // the euro as the currency list's window writes it
    proved(u("insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'Euro', 24.5, 1)"));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    TFormS24* o = fakturuj(p);
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("MENA")).trimmed(), u("EUR"));
    EXPECT_EQ(h.FieldByName(QStringLiteral("KURZ")).AsCurrency(), *Currency::parse(u("24.5"))) << zpravy(p).toStdString();
    klikni(o->btnZrusit);
    zpracuj();
}

// A customer whose own movement type is the issue list (59): invoicing the
// order warns of the issue list written to the customer already.
TEST(UzivatelFakturaceObjednavek, ACustomerOfIssueListsIsWarnedOfTheListWrittenAlready)
{
    UzivatelskyProgram p;
    udaje("CZK", "59");
    proved(u("update S011 set MNOZ = 20, KMNOZ = 40 where CISLO = 'MATICE'"));
    // an issue list of the customer, as the stock window wrote it
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, KNIHA, NAZEVDO, BS) values "
             "(2026000017, '59', 'PR', current_date, 1, 'Delta s.r.o.', 'N')"));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    TFormS24* o = fakturuj(p);
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("DP")).trimmed(), u("59"));
    EXPECT_EQ(p.odpovedi().texts().count(u("Na odběratele Delta s.r.o.\rjiž byl vystaven výdejní list č.2026000017 !")), 1)
        << zpravy(p).toStdString();
    klikni(o->btnZrusit);
    zpracuj();
}

} // namespace objednavky_uzivatel_fakturace_test

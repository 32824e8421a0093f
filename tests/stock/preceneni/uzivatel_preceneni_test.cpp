// "Sklady → Kniha přecenění" as a user works it on a fresh installation: two
// items received into warehouse 1, F2, the kind C0, "Vytvořit položky", a new
// price typed, the write, F8: the item's price and its pair with VAT change
// and the document is active; a second F8 is refused; Shift+F2 writes the
// end document that leads the price back; a renumbering document gets its
// numbers from "Očíslovat položky"; the bad input a user meets writes nothing.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/preceneni/forms46.h"
#include "stock/pronajem/najem.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/skladcesta.h"

namespace uzivatel_preceneni_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void bunka(TFormS46* f, int r, int c, const QString& text)
{
    QTableWidget* g = f->CRDBGridA21;
    g->setFocus();
    g->setCurrentCell(r, c);
    zpracuj();
    // typing into the current cell types over what it held
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

TFormS46* kniha(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Kniha přecenění")})) return nullptr;
    return p.okno<TFormS46>();
}

TEST(UzivatelPreceneni, ARepricingIsChosenWrittenProcessedOnceAndEnded)
{
    UzivatelskyProgram p;
    TH002.DPH2 = 21;
    TFormS21* o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    skladcesta::novaPolozka(p, o, "HREB", "Hřebík");
    skladcesta::novaPolozka(p, o, "SROUB", "Šroub");
    ASSERT_GT(skladcesta::novyDoklad(p, o, "10", {{"hreb", "100", "2"}, {"sroub", "50", "3"}}), 0) << zpravy(p).toStdString();
    const QString bylo = radky(u("select PCENA, PCENAD from S010 where CISLO = 'HREB'")).value(0);

    TFormS46* f = kniha(p);
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    ASSERT_TRUE(f->bF2);
    EXPECT_EQ(f->ComboTyp->currentText(), u("0  Prodejní ceny C0"));
    EXPECT_FALSE(f->EditDoklad->text().isEmpty());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnVytvorit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Budou vybrány všechny položky.\rOpravdu provést výběr ?")});
    ASSERT_EQ(f->CRDBGridA21->rowCount(), 2);
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS46::sCislo)->text(), u("HREB"));
    EXPECT_EQ(f->EditText->text(), u("0  Prodejní ceny C0"));
    // a price of letters, then one below zero: said, nothing written
    for (const char* spatne : {"abc", "-5"}) {
        bunka(f, 0, TFormS46::sCenaN, u(spatne));
        p.odpovedi().clear();
        klikni(f->btnZapsat);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná nová cena !")}) << spatne;
        EXPECT_TRUE(f->bF2);
    }
    EXPECT_EQ(radky(u("select count(*) from S131")), QStringList{u("0")});
    bunka(f, 0, TFormS46::sCenaN, u("100"));
    klikni(f->btnZapsat);
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    const QString d = radky(u("select DOKLAD from S131")).value(0);
    EXPECT_EQ(radky(u("select TYP, ZDROJ, STAV, POCET from S131")), QStringList{u("C0|1|1|2")});
    EXPECT_EQ(radky(u("select RADEK, CISLO, CENAN from S132 order by RADEK")).value(0), u("1|HREB|100"));

    // F8 processes it: the price, its pair with VAT, the state
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {d}));
    f->DBGrid1->setFocus();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu zpracovat doklad %1 ?").arg(d), u("Doklad %1 byl zpracován - OK !").arg(d)}));
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'HREB'")), QStringList{u("100|121")});
    EXPECT_EQ(radky(u("select STAV from S131")), QStringList{u("2")});
    // its print names the state as it is: active, not cancelled
    {
        QTemporaryDir vystup;
        {
            testsupport::ModalniSkript s;
            s.pak(testsupport::nahledSestavy(u("TSPREC01")));
            s.pak(ulozNahled(vystup.path(), QStringLiteral("doklad")));
            klikni(f->btnF6);
            zpracuj();
        }
        const QString pdf = vystup.filePath(QStringLiteral("doklad.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf);
        for (const QString& t : {u("Doklad přecenění %1").arg(d), u("aktivní"), u("HREB"), u("Ceny bez DPH"), u("100,00")})
            EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(u("stornováno")));
    }
    // again: refused, nothing asked
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {d}));
    p.odpovedi().clear();
    klikni(f->btnZprac);
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Doklad %1 již je zpracován a je aktivní !\rNení možné pokračovat ve zpracování !").arg(d)});
    // never deleted
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    klikni(f->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Doklad nelze zrušit !\rV kontextové nabídce můžete změnit stav dokladu !")))
        << zpravy(p).toStdString();
    p.odpovedi().fallback = ui::No;
    EXPECT_EQ(radky(u("select count(*) from S131")), QStringList{u("1")});

    // Shift+F2: the end document leads the price back; the ended one is processed
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {d}));
    f->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2, Qt::ShiftModifier);
    zpracuj();
    ASSERT_TRUE(f->bF2);
    EXPECT_EQ(f->EditText->text(), u("Konec - 0  Prodejní ceny C0"));
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS46::sCenaP)->text(), stock::najem::TextKc(Currency::fromInt(100)));
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS46::sCenaN)->text(),
              stock::najem::TextKc(*Currency::parse(bylo.section(QLatin1Char('|'), 0, 0))));
    klikni(f->btnZapsat);
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select STAV from S131 order by DOKLAD")), (QStringList{u("0"), u("3")}));
    const QString konec = radky(u("select max(DOKLAD) from S131")).value(0);
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {konec}));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnZprac);
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'HREB'")), QStringList{bylo});
    EXPECT_EQ(radky(u("select STAV from S131 order by DOKLAD")), (QStringList{u("0"), u("0")}));

    // the context menu follows the state: a processed document may be allowed again
    ASSERT_TRUE(f->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {d}));
    emit f->MenuF8->aboutToShow();
    EXPECT_TRUE(f->mnuF8_A1->isEnabled());
    EXPECT_FALSE(f->mnuF8_A2->isEnabled());
    EXPECT_FALSE(f->mnuF8_A4->isEnabled());
    f->mnuF8_A1->trigger();
    zpracuj();
    EXPECT_EQ(radky(u("select STAV from S131 where DOKLAD = %1").arg(d)), QStringList{u("1")});
}

TEST(UzivatelPreceneni, ARenumberingIsNumberedAutomatically)
{
    UzivatelskyProgram p;
    for (const char* c : {"A1", "A2", "A3"})
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD) values ('%1', 'Věc', 'Věc %1', 'ks', '01', '1', '2')").arg(u(c)));
    TFormS46* f = kniha(p);
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    f->ComboTyp->setCurrentIndex(f->ComboTyp->findText(u("P  Číslování položek")));
    ASSERT_EQ(f->ComboTyp->currentText(), u("P  Číslování položek"));
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnVytvorit);
    ASSERT_EQ(f->CRDBGridA21->rowCount(), 3);
    EXPECT_FALSE(f->CRDBGridA21->isColumnHidden(TFormS46::sCisloN));
    EXPECT_TRUE(f->CRDBGridA21->isColumnHidden(TFormS46::sCenaN));
    // a prefix the digits leave no room for: said, the numbers stay
    for (const auto& [prefix, znaku, cekane] :
         {std::tuple{"ABCDEFGHIJK", "5", "A1"}, std::tuple{"AB", "5", "AB00010"}}) {
        testsupport::prepis(f->EditPrefix, u(prefix));
        testsupport::prepis(f->EditZnaku, u(znaku));
        testsupport::prepis(f->EditPocatek, u("10"));
        testsupport::prepis(f->EditKrok, u("5"));
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnCislovat);
        EXPECT_EQ(f->CRDBGridA21->item(0, TFormS46::sCisloN)->text(), u(cekane)) << prefix;
    }
    EXPECT_EQ(f->CRDBGridA21->item(2, TFormS46::sCisloN)->text(), u("AB00020"));
    // a new number of 16 characters is refused
    bunka(f, 1, TFormS46::sCisloN, u("ABCDEFGHIJKLMNOP"));
    p.odpovedi().clear();
    klikni(f->btnZapsat);
    EXPECT_TRUE(f->bF2);
    EXPECT_EQ(radky(u("select count(*) from S131")), QStringList{u("0")});
    bunka(f, 1, TFormS46::sCisloN, u("AB00015"));
    klikni(f->btnZapsat);
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, CISLON from S132 order by RADEK")),
              (QStringList{u("A1|AB00010"), u("A2|AB00015"), u("A3|AB00020")}));
    EXPECT_EQ(radky(u("select TYP from S131")), QStringList{u("CP")});
}

// Typed lines: the item's number typed into a line is looked up once, the
// line filled with its name and price and a next line started; the new price
// typed and written. The window stays responsive (a look-up that set the
// cells' flags used to look every item up again, without end).
TEST(UzivatelPreceneni, ATypedLineFindsItsItemOnce)
{
    UzivatelskyProgram p;
    for (const char* c : {"HREB", "SROUB"})
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD) values ('%1', 'Věc %1', 'Popis %1', 'ks', '01', '1', '2', 10, 12.1)").arg(u(c)));
    TFormS46* f = kniha(p);
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    ASSERT_TRUE(f->bF2);
    klikni(f->CheckBox22);
    ASSERT_TRUE(f->CheckBox22->isChecked());
    ASSERT_EQ(f->CRDBGridA21->rowCount(), 1);
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;   // the number is the item's: no picker opens
        bunka(f, 0, TFormS46::sCislo, u("sroub"));
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_EQ(f->CRDBGridA21->rowCount(), 2);
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS46::sCislo)->text(), u("SROUB"));
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS46::sNazev)->text(), u("Věc SROUB"));
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS46::sCenaP)->text(), stock::najem::TextKc(Currency::fromInt(10)));
    EXPECT_EQ(f->CRDBGridA21->currentColumn(), int(TFormS46::sCenaN));
    bunka(f, 0, TFormS46::sCenaN, u("15"));
    klikni(f->btnZapsat);
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, CISLO, CENAP, CENAN from S132")), QStringList{u("1|SROUB|10|15")});
}

} // namespace uzivatel_preceneni_test

// "Účetnictví → Obecné doklady DPH" as a user works it from a fresh first
// start: a document typed after F2 (the rate from the VAT type, the VAT from
// the base, a gross amount split by F5 and F8), bad texts said and nothing
// taken, a VAT type the code list lacks refused at the write; the document
// corrected after F9 under a new number, a VAT typed over with its warning;
// the document cancelled from the list. Then in "Účetnictví → DPH" the tab
// "Doklady DPH" lists a document of the month, the posting check of an empty
// source finds no error, the records of "Záznamní povinnost" hold it among
// the sales and the search by VAT type finds it, and the month's return
// counts the document.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include "accounting/dph/formu16.h"
#include "accounting/dph/formu51.h"
#include <QLabel>
#include "books/seznamknihy.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace cesta;

namespace {

// A cell of the lines typed as a user types it: the cell chosen, the text typed, Enter.
void bunkaOD(TFormU16* k, int r, int c, const char* text)
{
    QTableWidget* g = k->GridRadky;
    g->setFocus();
    g->setCurrentCell(r, c);
    zpracuj();
    UzivatelskyProgram::pis(u(text));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

QString textOD(TFormU16* k, int r, int c)
{
    const QTableWidgetItem* i = k->GridRadky->item(r, c);
    return i ? i->text() : QString();
}

// The line's type, rate, base, VAT and total as the grid shows them.
QString radekOD(TFormU16* k, int r)
{
    QStringList s;
    for (int c : {TFormU16::sTyp, TFormU16::sSazba, TFormU16::sObdobiDPH, TFormU16::sZaklad, TFormU16::sDPH, TFormU16::sCelkem})
        s << textOD(k, r, c);
    return s.join(u("|"));
}

QStringList dokladyOD()
{
    return radky(u("select DOKLAD, RADEK, TYPDPH, SAZBADPH, OBDOBIDPH, OBDOBIKH, KCBD, KCDPH, KCCELK, TEXT, KHRADEK, KHPOMER"
                   " from H027 order by DOKLAD, RADEK"));
}

void naSeznam(UzivatelskyProgram&, TFormU16* k)
{
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
}

} // namespace

TEST(UzivatelObecneDokladyDPH, ADocumentIsTypedCorrectedUnderANewNumberAndCancelled)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Obecné doklady DPH")}));
    TFormU16* k = p.okno<TFormU16>();
    ASSERT_TRUE(k);
    naSeznam(p, k);
    EXPECT_FALSE(k->btnPrepocetDPH->isVisible());
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2) << zpravy(p).toStdString();
    EXPECT_TRUE(k->btnPrepocetDPH->isVisible());
    EXPECT_TRUE(k->btnKoeficientDPH->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), k->EditDoklad);
    UzivatelskyProgram::pis(u("5x"));
    EXPECT_EQ(k->EditDoklad->text(), u("5")) << "the number takes digits only";
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(QApplication::focusWidget(), k->GridRadky);
    klikni(k->CheckBoxKHradek);

    // line 1: the rate comes with the type, the VAT with the base
    bunkaOD(k, 0, TFormU16::sTyp, "210");
    EXPECT_EQ(k->GridRadky->currentColumn(), int(TFormU16::sSazba)) << "Enter goes on to the next column";
    EXPECT_EQ(textOD(k, 0, TFormU16::sDatum), u("15.12.2026"));
    bunkaOD(k, 0, TFormU16::sZaklad, "1000");
    EXPECT_EQ(radekOD(k, 0), u("210|21|202612|1 000,00|210,00|1 210,00"));
    bunkaOD(k, 0, TFormU16::sText, "Dovoz stroje");

    // bad texts: said, the line keeps its values
    p.odpovedi().clear();
    bunkaOD(k, 0, TFormU16::sSazba, "ab");
    bunkaOD(k, 0, TFormU16::sZaklad, "10000000000000");
    bunkaOD(k, 0, TFormU16::sObdobiDPH, "202613");
    EXPECT_EQ(p.odpovedi().messages().size(), 3u) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Chybně zadané období \"202613\" !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radekOD(k, 0), u("210|21|202612|1 000,00|210,00|1 210,00"));

    // line 2: a gross amount of 121 split by F5, then by F8 (as F5 for a supply of 2026)
    k->GridRadky->setCurrentCell(0, TFormU16::PocetSloupcu - 1);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(k->GridRadky->rowCount(), 2) << "Enter in the last column appends a line";
    EXPECT_EQ(k->GridRadky->currentRow(), 1);
    bunkaOD(k, 1, TFormU16::sTyp, "210");
    bunkaOD(k, 1, TFormU16::sZaklad, "121");
    UzivatelskyProgram::klavesa(Qt::Key_F5);
    zpracuj();
    EXPECT_EQ(radekOD(k, 1), u("210|21|202612|100,00|21,00|121,00"));
    EXPECT_EQ(k->GridRadky->currentColumn(), int(TFormU16::sDPH));
    bunkaOD(k, 1, TFormU16::sZaklad, "121");
    klikni(k->btnKoeficientDPH);
    EXPECT_EQ(radekOD(k, 1), u("210|21|202612|100,00|21,00|121,00"));

    // a VAT type the code list lacks: the picker offers the list, the write refuses it
    {
        ModalniSkript s;
        s.pak([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
        bunkaOD(k, 1, TFormU16::sTyp, "999");
    }
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    EXPECT_TRUE(k->bF2);
    EXPECT_TRUE(p.odpovedi().saw(u("Typ DPH \"999\" není v číselníku typů DPH !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(dokladyOD().isEmpty());
    bunkaOD(k, 1, TFormU16::sTyp, "210");
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(dokladyOD(), (QStringList{u("5|1|210|21|202612|202612|1000|210|1210|Dovoz stroje|1|0"),
                                        u("5|2|210|21|202612|202612|100|21|121||1|0")}));

    // the detail page while browsing shows the list row's document, read only
    naSeznam(p, k);
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    EXPECT_EQ(k->EditDoklad->text(), u("5"));
    EXPECT_TRUE(k->EditDoklad->isReadOnly());
    EXPECT_FALSE(k->CheckBoxKHpomer->isEnabled());
    ASSERT_EQ(k->GridRadky->rowCount(), 2);
    EXPECT_EQ(radekOD(k, 0), u("210|21|202612|1 000,00|210,00|1 210,00"));
    EXPECT_FALSE(k->btnPrepocetDPH->isVisible());

    // the correction: a new number, the VAT typed over keeps its warning
    naSeznam(p, k);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(k->EditDoklad->text(), u("5"));
    EXPECT_TRUE(k->CheckBoxKHradek->isChecked());
    EXPECT_EQ(radekOD(k, 1), u("210|21|202612|100,00|21,00|121,00"));
    napis(k->EditDoklad, u("7"));
    klikni(k->CheckBoxKHpomer);
    p.odpovedi().clear();
    bunkaOD(k, 0, TFormU16::sDPH, "212");
    EXPECT_TRUE(p.odpovedi().saw(u("POZOR ! Zadaná částka DPH se liší od vypočtené částky !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radekOD(k, 0), u("210|21|202612|1 000,00|212,00|1 212,00"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(dokladyOD(), (QStringList{u("7|1|210|21|202612|202612|1000|212|1212|Dovoz stroje|1|1"),
                                        u("7|2|210|21|202612|202612|100|21|121||1|1")}))
        << "nothing stays under 5";

    // the cancel from the list: asked, the whole document goes
    naSeznam(p, k);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zrušit obecný doklad DPH č.7 ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("OK - Doklad byl zrušen !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(dokladyOD().isEmpty());
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 0);
}

TEST(UzivatelObecneDokladyDPH, TheDocumentIsListedInTheVatWindowAndCountedInTheReturn)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Obecné doklady DPH")}));
    TFormU16* k = p.okno<TFormU16>();
    ASSERT_TRUE(k);
    naSeznam(p, k);
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    napis(k->EditDoklad, u("3"));
    bunkaOD(k, 0, TFormU16::sTyp, "210");
    bunkaOD(k, 0, TFormU16::sZaklad, "1000");
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    klikni(k->btnZavrit);

    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    auto* w = p.okno<TFormU51>();
    ASSERT_TRUE(w);
    UzivatelskyProgram::klikni(w->DBEdit1);
    napis(w->DBEdit1, u("202612"));
    ASSERT_TRUE(w->PageControl1->isTabEnabled(2));
    w->PageControl1->setCurrentIndex(2);
    zpracuj();
    EXPECT_EQ(w->EditK1->text(), QString());
    ASSERT_EQ(w->btnDoklady.size(), 5);
    klikni(w->btnDoklady[4]);
    ASSERT_EQ(w->DBGridDok->model()->rowCount(), 1);
    EXPECT_EQ(w->DatDok.FieldByName(u("DOKLAD")).AsInt64(), 3);
    EXPECT_EQ(w->DatDok.CastkaPole(u("KCBD2")), Currency::fromInt(1000));
    EXPECT_EQ(w->DatDok.CastkaPole(u("KCDPH2")), Currency::fromInt(210));
    EXPECT_EQ(w->StatusPanel0->text(), u("1/1"));
    EXPECT_FALSE(w->btnDoklady[4]->isEnabled()) << "the button pressed";
    EXPECT_TRUE(w->btnDoklady[0]->isEnabled());

    // the posting check of a source without documents or postings
    klikni(w->CheckBoxKontrola);
    for (QPushButton* b : w->btnDoklady) EXPECT_TRUE(b->isEnabled());
    klikni(w->btnDoklady[0]);
    EXPECT_EQ(w->EditK1->text(), u("Nebyla nalezena žádná chyba !"));
    EXPECT_EQ(w->EditK2->text(), u("0"));
    EXPECT_EQ(w->txtK1, u("Faktury přijaté"));
    EXPECT_EQ(w->DBGridDok->model()->rowCount(), 0);
    // the general documents are listed whatever the box says
    klikni(w->btnDoklady[4]);
    EXPECT_EQ(w->DBGridDok->model()->rowCount(), 1);
    klikni(w->CheckBoxKontrola);
    EXPECT_EQ(w->EditK1->text(), QString());
    EXPECT_EQ(w->EditK2->text(), QString());

    // the records of the month hold the document among the sales
    w->PageControl1->setCurrentIndex(1);
    zpracuj();
    klikni(w->btnVypocet);
    EXPECT_TRUE(w->vypPrehledu) << zpravy(p).toStdString();
    EXPECT_EQ(w->StatusPanel1->text(), u("Výpočet přehledu DPH proveden !"));
    EXPECT_EQ(w->U071.RecordCount(), 0);
    ASSERT_EQ(w->U072.RecordCount(), 1);
    w->U072.First();
    EXPECT_EQ(QStringList({w->U072.TextPole(u("ZNAK")), w->U072.TextPole(u("KNIHA")), w->U072.TextPole(u("DOKLAD")),
                           w->U072.TextPole(u("TYPDPH")), w->U072.CastkaPole(u("KCBD2")).toString(2),
                           w->U072.CastkaPole(u("KCDPH2")).toString(2), w->U072.CastkaPole(u("KCCEL")).toString(2)}),
              QStringList({u("OP"), u("111"), u("3"), u("210"), u("1000.00"), u("210.00"), u("1210.00")}));
    EXPECT_EQ(w->PageControl12->currentIndex(), 0);
    klikni(w->CheckBoxSumPro);
    EXPECT_EQ(w->CRDBGrid22->model()->rowCount(), 1) << "the document's sum";
    // the search by VAT type: a range that is none, one that finds the document, one that finds nothing
    w->PageControl12->setCurrentIndex(2);
    zpracuj();
    p.odpovedi().clear();
    napis(w->DBEdit3, u("ab"));
    klikni(w->btnVyhledatDoklady);
    EXPECT_TRUE(p.odpovedi().saw(u("Chybně zadaný rozsah typu DPH"))) << zpravy(p).toStdString();
    napis(w->DBEdit3, u("210"));
    klikni(w->btnVyhledatDoklady);
    EXPECT_EQ(w->CRDBGrid23->model()->rowCount(), 1) << zpravy(p).toStdString();
    napis(w->DBEdit3, u("300"));
    napis(w->DBEdit4, u("200"));
    p.odpovedi().clear();
    klikni(w->btnVyhledatDoklady);
    EXPECT_TRUE(p.odpovedi().saw(u("Podle zadání nebyl nalezen žádný doklad !"))) << zpravy(p).toStdString();
    EXPECT_EQ(w->CRDBGrid23->model()->rowCount(), 0);

    // the month's return counts the document
    w->PageControl1->setCurrentIndex(0);
    zpracuj();
    klikni(w->btnVypocet);
    EXPECT_EQ(w->U004.FieldByName(u("R210Z")).AsCurrency(), Currency::fromInt(1000)) << zpravy(p).toStdString();
    EXPECT_EQ(w->U004.FieldByName(u("R210D")).AsCurrency(), Currency::fromInt(210));
}

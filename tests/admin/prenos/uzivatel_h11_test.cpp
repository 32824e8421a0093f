// "Správce → Přenos dat" as the administrators of two nodes work it, each on
// a fresh installation: a receipt written at node 1 goes into a batch of stock
// documents for node 2 ("Výstup dat", "Vytvoř dávku", "Zapsat"), the batch
// files lie in the folder the nodes share, and node 2 takes the receipt with
// its lines and items ("Příjem dat", "Načti průvodky", "Zpracovat"). The
// nodes and their rules are what the administrator types in "Definice
// firemní sítě"; the batches' series is the one the first start made.
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include "admin/prenos/formh11.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "uzivatel/prenoscesta.h"
#include "uzivatel/skladcesta.h"

namespace {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace prenoscesta;

} // namespace

TEST(UzivatelPrenosDat, AReceiptOfNode1ReachesNode2ThroughTheBatchFilesOfTheSharedFolder)
{
    QTemporaryDir sdilena;
    const QString slozka = sdilena.path();
    int64_t prijemka = 0;
    QString cislo;
    {
        UzivatelskyProgram p;
        ASSERT_NO_FATAL_FAILURE(sitUzlu(p, 1, slozka));
        TFormS21* o = skladcesta::pohybZasob(p);
        ASSERT_TRUE(o);
        skladcesta::novaPolozka(p, o, "PRKNO", "Prkno smrk");
        prijemka = skladcesta::novyDoklad(p, o, "10", {{"prkno", "40", "312,5"}});
        ASSERT_GT(prijemka, 0) << zpravy(p).toStdString();
        klikni(o->btnZavrit);

        TFormH11* f = oknoPrenosu(p);
        ASSERT_TRUE(f);
        UzivatelskyProgram::klikni(f->DBGrid1->viewport());
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        ASSERT_TRUE(f->bF2);
        ASSERT_TRUE(f->ListBox1->currentItem());
        EXPECT_EQ(f->ListBox1->currentItem()->text(), u("Dávka skladových dokladů"));
        EXPECT_EQ(f->EditUzel->text(), u("2 - Pobočka"));
        // a single other node: Enter on the kind builds the batch
        EXPECT_EQ(UzivatelskyProgram::fokus(), f->ListBox1);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(f->EditPocet->text(), u("1"));
        const QString davka = radky(u("select AKTCISLO from H015 where TYPKNIHY = 'XD' and KOD = 1")).value(0);
        EXPECT_EQ(f->EditDavka->text(), davka);
        EXPECT_TRUE(f->MemoProtokol->toPlainText().endsWith(u("Vybráno 1 záznamů pro přenos !")));
        p.odpovedi().clear();
        klikni(f->btnZapsat);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Dávka SD%1 byla zapsána !").arg(davka)});
        EXPECT_FALSE(f->bF2);
        EXPECT_EQ(radky(u("select BP from S021 where DOKLAD = %1").arg(prijemka)), QStringList{u("A")});
        EXPECT_EQ(radky(u("select DRUH || DAVKA || '|' || PROUZEL from H081")), QStringList{u("SD%1|2").arg(davka)});
        cislo = davka;
        // the receipt marked in the stock document book goes once more, sent or not
        ASSERT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
        TFormH90* knihaDokladu = KnihaDokladuSkladu();
        ASSERT_TRUE(knihaDokladu);
        knihaDokladu->DBGrid1->setFocus();
        QTest::keyClick(knihaDokladu->DBGrid1, Qt::Key_Space);
        zpracuj();
        ASSERT_EQ(knihaDokladu->f5key, QStringList{QString::number(prijemka)});
        f = oknoPrenosu(p);
        ASSERT_TRUE(f);
        UzivatelskyProgram::klikni(f->DBGrid1->viewport());
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Přenést označené (1) doklady ?")});
        EXPECT_EQ(f->EditPocet->text(), u("1"));
        klikni(f->btnZrusit);
        EXPECT_FALSE(f->bF2);
        // the journal's filter: a sent batch is output, nothing was received
        f->RadioGroupH11A->button(2)->click();
        zpracuj();
        EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 0);
        f->RadioGroupH11A->button(1)->click();
        zpracuj();
        EXPECT_EQ(f->pFIBDataSet1->RecordCount(), 1);
    }
    QStringList soubory;
    for (const char* s : {"_H031.DAT", "_PROT.TXT", "_PRUV.DAT", "_S010.DAT", "_S021.DAT", "_S022.DAT", "_S023.DAT"})
        soubory << u("SD") + cislo + QLatin1String(s);
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files, QDir::Name), soubory);
    {
        UzivatelskyProgram p;
        ASSERT_NO_FATAL_FAILURE(sitUzlu(p, 2, slozka));
        TFormH11* f = oknoPrenosu(p);
        ASSERT_TRUE(f);
        UzivatelskyProgram::klikni(f->DBGrid1->viewport());
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        ASSERT_TRUE(f->bF9);
        EXPECT_EQ(f->btnVytvor->text(), u("Načti průvodky"));
        klikni(f->btnVytvor);
        ASSERT_EQ(f->GridData->rowCount(), 1);
        EXPECT_EQ(f->GridData->item(0, 0)->text(), cislo);
        EXPECT_TRUE(f->MemoProtokol->toPlainText().contains(u("Dávka skladových dokladů SD%1  pro uzel 2 - Pobočka").arg(cislo)))
            << f->MemoProtokol->toPlainText().toStdString();
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnZapsat);
        EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu chcete provést příjem dat ?"), u("Dávka SD-%1 byla zpracována !").arg(cislo)}))
            << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select DP || '|' || BP from S021 where DOKLAD = %1").arg(prijemka)), QStringList{u("10|A")});
        EXPECT_EQ(radky(u("select CISLO || '|' || cast(MNOZ as integer) from S022 where DOKLAD = %1").arg(prijemka)), QStringList{u("PRKNO|40")});
        EXPECT_EQ(radky(u("select NAZEV from S010 where CISLO = 'PRKNO'")), QStringList{u("Prkno smrk")});
        // the received line is on the branch's card at the value the sender gave it
        EXPECT_EQ(skladcesta::karta("PRKNO"), u("40|12500"));
        EXPECT_EQ(radky(u("select DRUH || DAVKA || '|' || PROUZEL from H081")), QStringList{u("SD%1|2").arg(cislo)});
        // the same batch once more is refused
        UzivatelskyProgram::klikni(f->DBGrid1->viewport());
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        klikni(f->btnVytvor);
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(f->btnZapsat);
        EXPECT_EQ(p.odpovedi().texts().value(1), u("Dávka SD-%1 již byla zpracována !").arg(cislo));
        EXPECT_EQ(radky(u("select count(*) from H081")), QStringList{u("1")});
    }
}

// The page "Porovnání skladu" at node 2 against its control copies (server
// "*"): an item the other node's copy lacks shows under the filter of the
// price it has, "Oprava rozdílů" queues it for every node; the month's lines
// the copies lack mark their document in the stock document book ("Označ
// rozdílné doklady"); "Nastav gen_ID" moves the node's generators into its block.
TEST(UzivatelPrenosDat, TheItemComparisonQueuesTheShownItemsAndTheGeneratorsTakeTheNodesBlock)
{
    QTemporaryDir sdilena;
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(sitUzlu(p, 2, sdilena.path()));
    TFormS21* o = skladcesta::pohybZasob(p);
    ASSERT_TRUE(o);
    skladcesta::novaPolozka(p, o, "PRKNO", "Prkno smrk");
    ASSERT_GT(skladcesta::novyDoklad(p, o, "10", {{"prkno", "40", "312,5"}}), 0) << zpravy(p).toStdString();
    klikni(o->btnZavrit);
    const QStringList ceny = radky(u("select PCENA, PCENAD, CENA, PRUMCENA1 from S010 where CISLO = 'PRKNO'")).value(0).split(u'|');
    int filtr = 0;
    while (filtr < ceny.size() && ceny[filtr].toDouble() == 0) ++filtr;
    ASSERT_LT(filtr, 4) << ceny.join(u' ').toStdString();

    TFormH11* f = oknoPrenosu(p);
    ASSERT_TRUE(f);
    f->PageControl1->setCurrentWidget(f->TabSheet3);
    zpracuj();
    napis(f->EditSklad, u("1"));
    EXPECT_FALSE(f->EditNazevSkladu->text().isEmpty());
    napis(f->EditServer, u("*"));
    klikni(f->btnKontrolaPolozek);
    EXPECT_TRUE(f->MemoPorovnani->toPlainText().contains(u("Nalezeno 1 rozdílů ve skladových položkách")))
        << f->MemoPorovnani->toPlainText().toStdString();
    f->filtr31[filtr]->click();
    zpracuj();
    ASSERT_EQ(f->GridPorovnani->rowCount(), 1);
    EXPECT_EQ(f->GridPorovnani->item(0, 2)->text(), u("PRKNO"));
    EXPECT_EQ(f->EditPocetR->text(), u("1"));
    // the row's prices side by side; the pair the copy lacks is red, the others black
    EXPECT_EQ(f->PageControl31->currentWidget(), f->TabCeny31);
    const int radekCeny[] = {1, 2, 0, 3};   // the filters' prices on the page: PCena, PCenaD, Cena, PrumCena1
    const QStringList cenyNaStrane{ceny[2], ceny[0], ceny[1], ceny[3]};
    for (int i = 0; i < 4; ++i) {
        const bool jina = cenyNaStrane[i].toDouble() != 0;
        EXPECT_EQ(f->ceny31[i][1]->text(), u("0,0000")) << i;
        EXPECT_EQ(f->ceny31[i][0]->palette().color(QPalette::Text), jina ? QColor(Qt::red) : QColor(Qt::black)) << i;
    }
    EXPECT_EQ(f->ceny31[radekCeny[filtr]][0]->palette().color(QPalette::Text), QColor(Qt::red));
    ASSERT_TRUE(f->btnOpravRoz->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnOpravRoz);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Přenést položky s rozdílem na vzdálené uzly ?"),
                                                u("Byly přeneseny položky s rozdílem (1)")}));
    EXPECT_EQ(radky(u("select DRUH || TABULKA || KLICE || HODNOTA1 from HP01 where DRUH = 'U'")), QStringList{u("US010CISLOPRKNO")});

    // the month's document lines the copies lack: marked in the stock document book
    const QString mesic = radky(u("select extract(year from DATUM) * 100 + extract(month from DATUM) from S021")).value(0);
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->labelText(), u("Zadej období"));
            d->setTextValue(mesic);
            d->accept();
        });
        klikni(f->btnKontrolaDokladu);
    }
    EXPECT_TRUE(f->MemoPorovnani->toPlainText().contains(u("Nalezeno 1 rozdílů ve skladových dokladech")))
        << f->MemoPorovnani->toPlainText().toStdString();
    EXPECT_FALSE(f->btnOpravRoz->isEnabled());
    // the line's values and its document on the detail page
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_EQ(f->PageControl31->currentWidget(), f->TabDetail31);
    EXPECT_EQ(f->popisDetailu31[0]->text(), u("Množství MJ"));
    EXPECT_EQ(f->detail31[0][0]->text(), u("40,0000"));
    EXPECT_EQ(f->detail31[0][1]->text(), u("0,0000"));
    EXPECT_EQ(f->detail31[0][2]->text(), u("40,0000"));
    EXPECT_EQ(f->detail31[1][3]->text(), u("12500,0000"));
    EXPECT_EQ(f->EditDokladRadek->text(), doklad + u(" / 1"));
    // a double click on the row opens its document in the stock document book
    {
        ASSERT_EQ(f->GridPorovnani->rowCount(), 1);
        const QRect bunka = f->GridPorovnani->visualItemRect(f->GridPorovnani->item(0, 2));
        QTest::mouseClick(f->GridPorovnani->viewport(), Qt::LeftButton, {}, bunka.center());
        QTest::mouseDClick(f->GridPorovnani->viewport(), Qt::LeftButton, {}, bunka.center());
        zpracuj();
        TFormH90* k = KnihaDokladuSkladu();
        ASSERT_TRUE(k);
        EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")), doklad);
        f = oknoPrenosu(p);
        ASSERT_TRUE(f);
    }
    ASSERT_TRUE(f->mnuRozdilneDoklady->isEnabled());
    f->mnuRozdilneDoklady->trigger();
    zpracuj();
    TFormH90* knihaDokladu = KnihaDokladuSkladu();
    ASSERT_TRUE(knihaDokladu);
    EXPECT_EQ(knihaDokladu->f5key, radky(u("select DOKLAD from S021")));
    f = oknoPrenosu(p);
    ASSERT_TRUE(f);

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnNastavGenX);
    EXPECT_EQ(p.odpovedi().texts().value(1), u("Bylo provedeno nastavení generátorů ID podle uzlu !")) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select gen_id(H081_ID, 0) from RDB$DATABASE")), QStringList{u("21000000")});
}

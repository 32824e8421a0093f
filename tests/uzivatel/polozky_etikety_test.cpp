// Labels of items as a user prints them from a fresh first start: items typed
// into "Sklady → Položky", marked, "Tisk etiket", the sheet's first free label
// and the counts typed in "Položky - tisk etiket", the template chosen and the
// preview read back as PDF; a new template made in the dialog; the labels of
// marked cards by their balance; and the second label layout's command
// stream as the printer's raw queue gets it.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/dalsipolozky.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "stock/tisk/formsds.h"
#include "support/cupsserver.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace polozky_etikety_test {

using testsupport::UzivatelskyProgram;
using Krok = testsupport::ModalniSkript::Krok;
using namespace cesta;

// Clicks into the edit of the column, replaces its text and leaves it with Tab.
void napisSloupec(TFrameSF1* f, const char* sloupec, const QString& text)
{
    // The editor keeps its edits in two lookups, so a column not found in the first is sought
    // among the prices. A name in neither stops the step before anything is typed.
    QLineEdit* e = f->pole(QLatin1String(sloupec));
    if (!e) e = f->poleCen(QLatin1String(sloupec));
    ASSERT_TRUE(e) << sloupec;
    // pis() and klavesa() are given no widget and type wherever the focus is, so the focus has to
    // have settled on this edit first.
    e->setFocus();
    zpracuj();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
}

// F2 in the items book: the new item typed into the editor and written.
void novaPolozka(TFormS11* k, const char* cislo, const char* nazev, const char* pcena)
{
    k->DBGrid1->setFocus();
    // The script has to exist before F2 is pressed: the editor is modal, and the key press returns
    // only after the script has closed it.
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS02*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        napisSloupec(d->FrameSF1, "CISLO", u(cislo));
        napisSloupec(d->FrameSF1, "NAZEV", u(nazev));
        napisSloupec(d->FrameSF1, "MJ", u("ks"));
        napisSloupec(d->FrameSF1, "PCENA", u(pcena));
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        // If the write was refused, the editor is still open; cancelling it ends the modal loop,
        // so the test goes on to fail at its check of S010 and does not hang.
        if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
    });
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
}

// The print dialog of the label templates: `sablona` chosen, the preview saved as PDF into `slozka`.
Krok nahledSablony(const QString& sablona, const QString& slozka)
{
    // The step runs long after this function has returned, so it captures its values by copy; a
    // reference to the parameters would dangle.
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Položky - tisk etiket"));
        // Rows of the list and entries of f6param share one index. When no name matches, i ends
        // equal to the count, and the assert below reports the missing template.
        int i = 0;
        for (; i < d->ListBox1->count(); ++i)
            if (d->f6param[size_t(i)].NAZEV.str().trimmed() == sablona) break;
        ASSERT_LT(i, d->ListBox1->count()) << "no " << sablona.toStdString() << " in the menu";
        d->ListBox1->setCurrentRow(i);
        QTest::mouseClick(d->btnPreview, Qt::LeftButton);
    };
}

// The count of the shown row `radek` typed into its cell.
void pocetRadku(TFormSDS* d, int radek, const QString& text)
{
    // Fails with a clear cause when the grid has no POCET column, before any typing is tried.
    const int sloupec = d->Model->columnOf(QStringLiteral("POCET"));
    ASSERT_GE(sloupec, 0);
    bunka(d->DBGrid1, radek, "POCET", text);
    (void)sloupec;
}

// Collects the item code of each row prepared for printing, one row per label, with an empty code
// for a skipped place. It moves the dataset's cursor to the end and needs the dialog still alive.
QStringList tiskoveRadky(TFormSDS* d)
{
    QStringList r;
    for (d->DatE2.First(); !d->DatE2.Eof(); d->DatE2.Next()) r << d->DatE2.FieldByName(QStringLiteral("CISLO")).AsString();
    return r;
}

TEST(UzivatelEtiketyPolozek, TypedAndMarkedItemsPrintOnASheetFromTheChosenLabel)
{
    // Skipped before the program starts, because the printed text can't be read back without this
    // tool.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(novaPolozka(k, "P21", "Šroub", "10"));
    ASSERT_NO_FATAL_FAILURE(novaPolozka(k, "P12", "Matice", "5"));
    // P21 was typed first, so the expected order comes from the query and not from the order of
    // entry.
    ASSERT_EQ(radky(u("select CISLO from S010 order by CISLO")), (QStringList{u("P12"), u("P21")}));

    // nothing marked: said, no dialog
    p.odpovedi().clear();
    ASSERT_TRUE(k->btnTiskEtiket->isEnabled());
    klikni(k->btnTiskEtiket);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nejsou označené žádné položky pro tisk etiket !")});

    k->DBGrid1->setFocus();
    // Only the first row is selected, yet two presses of Space mark both items: each press has to
    // move on to the next row. The two rows expected in the dialog depend on it.
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    for (int i = 0; i < 2; ++i) UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();

    QTemporaryDir vystup;
    p.odpovedi().clear();
    QStringList tisk;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDS*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Položky - tisk etiket"));
            EXPECT_FALSE(d->CheckBoxJeden->isVisible()) << "the items book does not offer one label per item";
            EXPECT_EQ(d->EditPozice->text(), u("1"));
            ASSERT_EQ(d->Model->rowCount(), 2);
            EXPECT_EQ(textBunky(d->DBGrid1, 0, "POCET"), u("1"));
            // the grid as the installation's layout "PETI" lays it out, the count alone typed
            QStringList sloupce;
            // Field names and headings are joined in column order, so a moved, renamed or missing
            // column all fail the one comparison.
            for (int c = 0; c < d->Model->columnCount(); ++c)
                sloupce << d->Model->fieldName(c) + QLatin1Char('|') + d->Model->headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(sloupce, (QStringList{u("POCET|Počet"), u("CISLO|Číslo"), u("NAZEV|Název"), u("POPIS|Popis"), u("MJ|MJ"),
                                            u("PCENA|Cena"), u("PCENAD|Cena s DPH"), u("CARKOD|Čárový kód"),
                                            u("OZNACENI|Označení")}));
            // Only column 0, the count, may be editable; the item data in the others is for
            // reading.
            for (int c = 0; c < d->Model->columnCount(); ++c)
                EXPECT_EQ(bool(d->Model->flags(d->Model->index(0, c)) & Qt::ItemIsEditable), c == 0) << d->Model->fieldName(c).toStdString();
            EXPECT_EQ(d->DBGrid1->currentIndex().column(), 0) << "the count under the cursor";

            // a start position off the sheet: said, nothing printed
            d->EditPozice->selectAll();
            testsupport::pis(d->EditPozice, u("0"));
            {
                // This inner script has no expected step, so a dialog that opens in spite of the
                // bad position is reported as a failure.
                testsupport::ModalniSkript zadny;
                zadny.jinak([](QWidget* x) { ADD_FAILURE() << "no print dialog: " << x->metaObject()->className(); });
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
            }
            EXPECT_EQ(p.odpovedi().texts(),
                      QStringList{u("Chybně zadaná počáteční pozice tisku \"0\" ! Zadejte celé číslo od 1 do 99.")});

            // letters in a count are not taken: the count stays
            ASSERT_NO_FATAL_FAILURE(pocetRadku(d, 0, u("abc")));
            // The old count 1 has to survive the letters, since the totals below build on it: 1
            // for this row and 3 for the next.
            EXPECT_EQ(textBunky(d->DBGrid1, 0, "POCET"), u("1"));
            d->EditPozice->selectAll();
            // Starting at position 2 leaves one place of the sheet empty, which shows as the empty
            // first row of the print data.
            testsupport::pis(d->EditPozice, u("2"));
            ASSERT_NO_FATAL_FAILURE(pocetRadku(d, 1, u("3")));
            {
                // The print click opens the template dialog and then the preview, so the steps are
                // queued in that order. The inner block ends this script before the outer step
                // goes on with the label dialog.
                testsupport::ModalniSkript tiskSkript;
                tiskSkript.pak(nahledSablony(u("TPOLST01"), vystup.path()));
                tiskSkript.pak(ulozNahled(vystup.path(), QStringLiteral("etikety")));
                QTest::mouseClick(d->btnTisk, Qt::LeftButton);
            }
            // Read before the dialog is closed, because the rows belong to its own dataset.
            tisk = tiskoveRadky(d);
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        klikni(k->btnTiskEtiket);
    }
    // one empty label, then the first item once and the second three times
    ASSERT_EQ(tisk.size(), 5) << tisk.join(u(",")).toStdString();
    EXPECT_EQ(tisk.at(0), QString());
    // The sum leaves open which item got three labels, as that depends on the order of the rows in
    // the dialog. With the empty place it makes 1 + 1 + 3 = 5.
    EXPECT_EQ(QStringList(tisk.mid(1)).join(u(",")).count(u("P21")) + QStringList(tisk.mid(1)).join(u(",")).count(u("P12")), 4);
    const QString pdf = vystup.filePath(QStringLiteral("etikety.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Šroub"), u("Matice"), u("P21"), u("P12")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    // Each label prints its item's name once, so the two names together appear four times,
    // matching the print data.
    EXPECT_EQ(text.count(u("Šroub")) + text.count(u("Matice")), 4) << text.toStdString();
}

TEST(UzivatelEtiketyPolozek, ANewTemplateIsMadeFromTheFirstAndTheHeadingsAreKept)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('KLA', 'Kladivo', 'ks', '1')"));
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDS*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // Without a name there is nothing to create, so the button starts disabled; the text
            // set below enables it.
            EXPECT_FALSE(d->btnNova->isEnabled());
            EXPECT_EQ(d->pocetMenu, 2);
            // an overlong name: refused, nothing written
            d->EditNova->setText(QString(300, QLatin1Char('x')));
            ASSERT_TRUE(d->btnNova->isEnabled());
            // The question comes before the length check, so even the refused name needs a Yes
            // ready. The messages at the end show the pair: the question with 300 letters, then
            // the limit of 60.
            p.odpovedi().answer(ui::Yes);
            QTest::mouseClick(d->btnNova, Qt::LeftButton);
            EXPECT_EQ(d->pocetMenu, 2);
            d->EditNova->clear();
            testsupport::pis(d->EditNova, u("Regálové cenovky"));
            p.odpovedi().answer(ui::Yes);
            QTest::mouseClick(d->btnNova, Qt::LeftButton);
            // The refused attempt left the menu at 2, so 3 here counts the valid name alone.
            EXPECT_EQ(d->pocetMenu, 3);
            EXPECT_TRUE(d->EditNova->text().isEmpty());
            // The new entry is the third in the menu, index 2, but is numbered 51 and not 3. The
            // name TPOLST51 and PORADI 51 below go together.
            EXPECT_EQ(d->menu[2].NAZEV.str(), u("TPOLST51"));
            d->PageControl1->setCurrentIndex(1);
            // Index 5 is the heading of PCENAD, as the stored parameter PETIPCENAD confirms. The
            // headings have no entry for the count: counted from CISLO as 0, PCENAD is 5.
            d->EditNadpis[5]->setFocus();
            d->EditNadpis[5]->selectAll();
            testsupport::pis(d->EditNadpis[5], u("Cena vč. DPH"));
            // Nothing is printed in this test, so the changed heading has to be stored without a
            // print for the checks of the parameters to pass.
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        klikni(k->btnTiskEtiket);
    }
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu vytvořit novou šablonu ?\r") + QString(300, QLatin1Char('x')),
                                                 u("Název šablony může mít nejvýše 60 znaků !"),
                                                 u("Opravdu vytvořit novou šablonu ?\rRegálové cenovky")}));
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                        u("select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'PETI' order by PORADI")),
              (QStringList{u("1|TPOLST01|Etikety položek"), u("2|TPOLST02|Etikety položek s nadpisy"),
                           u("51|TPOLST51|Regálové cenovky")}));
    // the new template is the first one's text, from its file while the catalogue has none of its own
    const QString nova = testsupport::hodnota(DataModule1->pFIBDBSys, u("select PREDLOHA from HS07 where NAZEVSESTAVY = 'TPOLST51'"));
    EXPECT_TRUE(nova.startsWith(u("I,0,\"Etikety položek\""))) << nova.toStdString();
    EXPECT_TRUE(nova.contains(u("T,2,PCENAD"))) << nova.toStdString();
    // The headings are kept under the owner of the installation, unlike settings read with
    // TH002.CU, which belong to the current user.
    EXPECT_EQ(VratParam(VlastnikInstalace, u("PETIPCENAD")), u("Cena vč. DPH"));
    EXPECT_EQ(VratParam(VlastnikInstalace, u("PETIJEDEN")), u("N"));
}

TEST(UzivatelEtiketyPolozek, TheMarkedCardsGiveAsManyLabelsAsTheirBalanceWhenAsked)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, CARKOD) values ('KLA', 'Kladivo', 'ks', '1', '8590000000015')"));
    // The balance 4 is what the label count is to follow; the count expected at the end has no
    // other source.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, PCENA) values (1, 'KLA', 'Kladivo', 'ks', 4, 150)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnTiskEtiket->isEnabled());
    k->DBGrid1->setFocus();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    // Makes sure one card is marked before the button is pressed, so a failure further on is not
    // about marking.
    ASSERT_EQ(k->f5key.size(), 1);
    p.odpovedi().clear();
    // The question about the balance is asked while the button's click is being handled, so its
    // answer must already be waiting.
    p.odpovedi().answer(ui::Yes);
    QStringList pocty;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDS*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // Read from the grid's cells, so the check covers what the user sees.
            for (int r = 0; r < d->Model->rowCount(); ++r)
                pocty << textBunky(d->DBGrid1, r, "CISLO") + u("=") + textBunky(d->DBGrid1, r, "POCET");
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        klikni(k->btnTiskEtiket);
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nastavit počet štítků podle zůstatku ?")});
    EXPECT_EQ(pocty, QStringList{u("KLA=4")});
}

// Switches the global option on for one test and off again in the destructor, which also runs when
// an ASSERT leaves the test early. Otherwise later tests in the same process would get the second
// layout. It sets false and does not restore an earlier value, so it must not be nested.
struct DruheEtikety {
    DruheEtikety() { Volby.EtiketyPrikazy = true; }
    ~DruheEtikety() { Volby.EtiketyPrikazy = false; }
};

// "Tisk etiket" under the second label layout: the barcode's stream to the
// port's raw queue, byte for byte; an item whose barcode is only zeros is
// said and sends nothing; a count of letters is said.
TEST(UzivatelEtiketyPolozek, TheSecondLayoutSendsTheBarcodeCommandsToThePortsQueue)
{
    // Declared before the program, so it is destroyed after it and the queue exists as long as
    // anything can print. spust() gives an empty text on success; any other text is the reason for
    // skipping.
    testsupport::CupsServer cups;
    const QString proc = cups.spust();
    if (!proc.isEmpty()) GTEST_SKIP() << proc.toStdString();
    ASSERT_EQ(cups.pridejFrontu(u("LPT1")), QString());
    UzivatelskyProgram p;
    DruheEtikety volba;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, CARKOD) values ('KLA', 'Kladivo', 'ks', '1', '8590000000015')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, CARKOD) values ('NUL', 'Nulový', 'ks', '1', '0000000000000')"));
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    // Works one label from the current row, with no marking, unlike the sheet dialog. Messages are
    // cleared at the start of each call, so the texts read after it belong to that call alone.
    const auto stitek = [&](int radek, const QString& pocet) {
        k->DBGrid1->setFocus();
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(radek, 0));
        zpracuj();
        p.odpovedi().clear();
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEA*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Tisk etiket"));
            EXPECT_TRUE(d->RadioCarKod->isChecked());
            EXPECT_EQ(d->EditPocet->text(), u("1"));
            // The edit already holds 1; without selecting it first, typing 2 would add to the old
            // text and not replace it.
            d->EditPocet->selectAll();
            testsupport::pis(d->EditPocet, pocet);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        klikni(k->btnTiskEtiket);
    };
    const QString kla = u("KLA"), nul = u("NUL");
    // Finds the row by its code in the first column, so the test does not depend on how the book
    // sorts; -1 means the item is not shown.
    const auto radekPolozky = [&](const QString& cislo) {
        for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r)
            if (k->DBGrid1->model()->index(r, 0).data().toString().trimmed() == cislo) return r;
        return -1;
    };
    ASSERT_GE(radekPolozky(kla), 0);
    stitek(radekPolozky(kla), u("2"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    QList<QByteArray> ulohy = cups.ulohy(u("LPT1"));
    ASSERT_EQ(ulohy.size(), 1);
    // The long line ends with the 13 digits of the barcode, and Q0002 is the count 2 filled up to
    // four digits. In C++ a \x escape takes all hex digits that follow; here each is followed by
    // K, L or Q and so ends where it should. A command starting with 0-9 or A-F would need the
    // literal split.
    EXPECT_EQ(ulohy.at(0), QByteArray("\x02K171\r\x02L\rD11\r1F52040000500208590000000015\rQ0002\rE\r\x02Q\r"));

    stitek(radekPolozky(nul), u("1"));
    // The barcode has the full 13 digits, so its length can't be the reason for the refusal; only
    // its zeros are.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Položka NUL nemá platný čárový kód !")});
    stitek(radekPolozky(kla), u("dvě"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaný počet etiket \"dvě\" ! Zadejte celé číslo od 1 do 9999.")});
    // A number this time, but above the limit of 9999, the largest the four digits after Q can
    // hold. Just one message is required, whatever its wording.
    stitek(radekPolozky(kla), u("1000000"));
    EXPECT_EQ(p.odpovedi().texts().size(), 1);
    // The queue still lists the first job, so 1 means that none of the three refused calls sent
    // anything.
    EXPECT_EQ(cups.ulohy(u("LPT1")).size(), 1) << "nothing more sent";
}

} // namespace polozky_etikety_test

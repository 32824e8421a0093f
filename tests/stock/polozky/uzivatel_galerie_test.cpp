// The photo gallery of an item, opened by "Galerie" of the item shown in
// "Sklady → Položky": its photos in their order, F2 adding one from a picture
// file, a description typed into the grid, "Zrušit změny" reading it again,
// "Zapsat změny" writing it back whole and numbered without gaps.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/polozky/formsej.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "stock/polozky/galeriefoto.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace polozky_uzivatel_galerie_test {

using cesta::klikni;
using cesta::proved;
using cesta::radky;
using cesta::zpracuj;
using cesta::zpravy;
// The literals are UTF-8 with Czech letters, which QLatin1String would garble; that one serves
// here only for plain field names.
inline QString t8(const char* t) { return QString::fromUtf8(t); }

// Keeps a copy of the global settings and puts it back on leaving the test, early ASSERT returns
// included. It must be created before the test changes TS001, or it would restore the changed
// values.
struct PuvodniTS001 {
    TS001Rec r = TS001;
    ~PuvodniTS001() { TS001 = r; }
};

// A camera with three photos at the positions 1, 3 and 7, kept as files.
void udaje()
{
    proved(t8("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, SK, DRUH, TYP1) values "
              "('FOT', 'Fotoaparát', 'digitální', 'ks', '2', '30', '1', '1')"));
    // The gaps in the positions are on purpose: a gallery written back becomes 1, 2, 3, while one
    // left alone still has 1, 3, 7. The rows hold a file name and no OBRAZEK.
    proved(t8("insert into S033 (CISLO, PORADI, POPIS, NAZEVFOTO, ZPUSOBFOTO) values ('FOT', 1, 'Zepředu', 'predni.jpg', 3)"));
    proved(t8("insert into S033 (CISLO, PORADI, POPIS, NAZEVFOTO, ZPUSOBFOTO) values ('FOT', 3, 'Z boku', 'bok.jpg', 3)"));
    proved(t8("insert into S033 (CISLO, PORADI, POPIS, NAZEVFOTO, ZPUSOBFOTO) values ('FOT', 7, 'Zezadu', 'zadni.jpg', 3)"));
}

// Types a text into cell `pole` of the gallery's current row and ends it by Enter.
void napis(TFormSEJ* d, const char* pole, const QString& text)
{
    // A misspelled field would give a column below zero and the clicks would miss the grid, so it
    // stops here with the name. Callers wrap the helper in ASSERT_NO_FATAL_FAILURE, as this ASSERT
    // ends only the helper.
    const int c = d->Model->columnOf(QLatin1String(pole));
    ASSERT_GE(c, 0) << pole;
    d->DBGrid1->setFocus();
    // With no current row the result is negative and the first row is taken instead.
    const QModelIndex i = d->Model->index(std::max(0, d->Galerie.shownCurrentRow()), c);
    d->DBGrid1->setCurrentIndex(i);
    zpracuj();
    // The rectangle is asked for only after the events are processed, since making the cell
    // current may scroll the grid and move it.
    const QPoint kde = d->DBGrid1->visualRect(i).center();
    QTest::mouseClick(d->DBGrid1->viewport(), Qt::LeftButton, {}, kde);
    QTest::mouseDClick(d->DBGrid1->viewport(), Qt::LeftButton, {}, kde);
    zpracuj();
    // The editor is known only by having the focus. When the gallery is not being edited, or the
    // cell takes no text, no line edit has it and the test ends here rather than typing elsewhere.
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(e) << "no cell editor";
    // Selects the old text so that the typed one replaces it instead of being added to it.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(text);
    QTest::keyClick(e, Qt::Key_Return);
    zpracuj();
}

// Reads a column as the grid shows it, top to bottom. It comes from the model and not from the
// database, so unsaved changes and new rows are seen too.
QStringList sloupec(TFormSEJ* d, const char* pole)
{
    QStringList v;
    const int c = d->Model->columnOf(QLatin1String(pole));
    for (int r = 0; r < d->Model->rowCount(); ++r) v << d->Model->index(r, c).data().toString();
    return v;
}

TEST(UzivatelGalerie, PhotosAreAddedFromAFileAndTheGalleryIsWrittenBackNumberedWithoutGaps)
{
    // Declared first and so destroyed last, after the program has gone, so the old settings return
    // only when nothing uses the changed ones.
    PuvodniTS001 puvodni;
    QTemporaryDir slozka, zdroj;
    UzivatelskyProgram p;
    udaje();
    // the firm keeps pictures as JPEG in the database
    TS001.ZpusobFoto = 2;
    TS001.SlozkaFoto = slozka.path();
    QImage obraz(40, 20, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    const QString png = zdroj.filePath(t8("objektiv.png"));
    ASSERT_TRUE(obraz.save(png, "PNG"));

    ASSERT_TRUE(p.menu({t8("Sklady"), t8("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    // Enter in the list opens the detail page, where the gallery button becomes visible.
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(k->PageControl1->currentIndex(), TFormS11::StrDetail);
    // The button is found by its caption, and only if it is visible within the window, so one of
    // the same caption on a page not shown is passed over.
    QPushButton* galerie = nullptr;
    for (QPushButton* b : k->FrameSF1->findChildren<QPushButton*>())
        if (b->text() == t8("Galerie") && b->isVisibleTo(k)) galerie = b;
    ASSERT_TRUE(galerie);
    ASSERT_TRUE(galerie->isEnabled()) << galerie->toolTip().toStdString();

    p.odpovedi().clear();
    // No answers are queued in this test, so both questions, the one on throwing changes away and
    // the one on writing them, get Yes from here.
    p.odpovedi().fallback = ui::Yes;
    // The script copies what it sees into these variables, because the window is closed by the
    // time they are compared. The flags start at the opposite of what is expected, so a script
    // that never ran fails the test.
    QString titulek;
    QStringList poradi, poZruseni, popisy;
    bool opravyVProhlizeni = false, zapisVProhlizeni = true, obrazek = false;
    QString nazevFoto;
    {
        testsupport::ModalniSkript s;
        // The gallery is modal and klikni() below returns only after it closes, so the steps have
        // to be handed over beforehand. An ASSERT inside leaves only this lambda, not the test.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEJ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            titulek = d->windowTitle();
            poradi = sloupec(d, "PORADI");
            opravyVProhlizeni = d->btnOpravy->isEnabled();
            zapisVProhlizeni = d->btnZapsat->isEnabled();
            // a description changed and thrown away
            QTest::keyClick(d->DBGrid1, Qt::Key_F9);
            zpracuj();
            // F9 starts the editing: bF9 goes up and the button that starts it goes off until the
            // changes are written or dropped.
            EXPECT_TRUE(d->bF9);
            EXPECT_FALSE(d->btnOpravy->isEnabled());
            // napis() types into the current row, so the row is chosen first.
            d->DBGrid1->setCurrentIndex(d->Model->index(0, 0));
            ASSERT_NO_FATAL_FAILURE(napis(d, "POPIS", t8("Pokus")));
            QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
            zpracuj();
            EXPECT_FALSE(d->bF9);
            // Read after the cancel, so "Pokus" still in the first row would mean the photos were
            // not read again.
            poZruseni = sloupec(d, "POPIS");
            // F2: a new row from a picture file, its description typed
            {
                // The file dialog is a second modal window opened from within the first, so it
                // needs its own script, set before F2 is pressed. The block ends that script
                // before the outer steps go on.
                testsupport::ModalniSkript soubor;
                soubor.pak(testsupport::vyberSoubor(png));
                QTest::keyClick(d->DBGrid1, Qt::Key_F2);
                zpracuj();
            }
            // F2 was pressed while only looking, after the cancel, so it must have started the
            // editing itself, and added one row to the three.
            ASSERT_TRUE(d->bF9);
            ASSERT_EQ(d->Model->rowCount(), 4);
            nazevFoto = d->EditNazevFoto->text();
            obrazek = !d->Image1->pixmap().isNull();
            ASSERT_NO_FATAL_FAILURE(napis(d, "POPIS", t8("Detail objektivu")));
            // Enter past the last column of the last row: a new row, left empty
            d->DBGrid1->setCurrentIndex(d->Model->index(3, d->Model->columnCount() - 1));
            // Leaves a fifth row with nothing in it, to see that the write drops it instead of
            // saving an empty photo.
            QTest::keyClick(d->DBGrid1, Qt::Key_Return);
            zpracuj();
            EXPECT_EQ(d->Model->rowCount(), 5);
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            zpracuj();
            EXPECT_FALSE(d->bF9);
            // After the write the grid itself has four rows, so the empty one is gone from the
            // window and not only from the database.
            popisy = sloupec(d, "POPIS");
            // Closes the gallery; without it klikni() would not return.
            QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
            zpracuj();
        });
        klikni(galerie);
        zpracuj();
    }
    // The title joins the code, the name and the description of the item.
    EXPECT_EQ(titulek, t8("Galerie položky FOT - Fotoaparát digitální"));
    EXPECT_EQ(poradi, (QStringList{t8("1"), t8("3"), t8("7")}));
    EXPECT_TRUE(opravyVProhlizeni);
    EXPECT_FALSE(zapisVProhlizeni);
    EXPECT_EQ(poZruseni, (QStringList{t8("Zepředu"), t8("Z boku"), t8("Zezadu")}));
    EXPECT_EQ(nazevFoto, t8("objektiv.png"));
    EXPECT_TRUE(obrazek);
    EXPECT_EQ(popisy, (QStringList{t8("Zepředu"), t8("Z boku"), t8("Zezadu"), t8("Detail objektivu")}));
    EXPECT_TRUE(p.odpovedi().saw(t8("Opravdu zrušit změny ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(t8("Opravdu zapsat změny ?"))) << zpravy(p).toStdString();
    // Positions 1, 3, 7 and the new row come out as 1 to 4. The older rows still have no picture,
    // so writing the gallery whole did not pull their files into the database.
    EXPECT_EQ(radky(t8("select PORADI, POPIS, NAZEVFOTO, ZPUSOBFOTO, iif(OBRAZEK is null, 'bez', 'obraz') from S033"
                       " where CISLO = 'FOT' order by PORADI")),
              (QStringList{t8("1|Zepředu|predni.jpg|3|bez"), t8("2|Z boku|bok.jpg|3|bez"), t8("3|Zezadu|zadni.jpg|3|bez"),
                           t8("4|Detail objektivu|objektiv.png|2|obraz")}));
}

// Changes are not lost on closing: the window asks, Cancel keeps it open,
// Yes writes them. A gallery another workstation wrote after this one was
// read stands: the write is refused and the gallery read again.
TEST(UzivatelGalerie, ClosingAsksAndAChangeElsewhereStands)
{
    UzivatelskyProgram p;
    udaje();
    ASSERT_TRUE(p.menu({t8("Sklady"), t8("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    QPushButton* galerie = nullptr;
    for (QPushButton* b : k->FrameSF1->findChildren<QPushButton*>())
        if (b->text() == t8("Galerie") && b->isVisibleTo(k)) galerie = b;
    ASSERT_TRUE(galerie);
    // Filled inside the script and compared once the window is gone; empty lists and false fail
    // the test if the script did not run.
    QStringList otazky, odmitnuti, poOdmitnuti;
    bool zustalo = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEJ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::keyClick(d->DBGrid1, Qt::Key_F9);
            zpracuj();
            d->DBGrid1->setCurrentIndex(d->Model->index(0, 0));
            ASSERT_NO_FATAL_FAILURE(napis(d, "POPIS", t8("Přední strana")));
            // meanwhile another workstation writes the gallery
            proved(t8("update S033 set POPIS = 'Jinde' where CISLO = 'FOT' and PORADI = 3"));
            // The F9 and typing above may have left texts, and odmitnuti is to hold just those of
            // the write: its question and the refusal.
            p.odpovedi().clear();
            p.odpovedi().answer(ui::Yes);
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            zpracuj();
            odmitnuti = p.odpovedi().texts();
            // The change elsewhere touched the third position's row and the typing the first, yet
            // the whole write is refused. So the gallery is guarded as a whole, not row by row.
            poOdmitnuti = sloupec(d, "POPIS");
            // again, then the window closed: Cancel keeps it, Yes writes
            QTest::keyClick(d->DBGrid1, Qt::Key_F9);
            zpracuj();
            d->DBGrid1->setCurrentIndex(d->Model->index(0, 0));
            // The refusal threw the typed text away with the rest, so it is typed again, this time
            // over the gallery that already holds "Jinde".
            ASSERT_NO_FATAL_FAILURE(napis(d, "POPIS", t8("Přední strana")));
            p.odpovedi().clear();
            // Only Cancel is queued for the first close; Yes is added after the window has been
            // seen still open. The texts are not cleared between, so otazky collects the question
            // of both closings.
            p.odpovedi().answer(ui::Cancel);
            d->close();
            zpracuj();
            zustalo = d->isVisible();
            p.odpovedi().answer(ui::Yes);
            d->close();
            zpracuj();
            otazky = p.odpovedi().texts();
        });
        klikni(galerie);
        zpracuj();
    }
    // One question and one refusal. Should the list be shorter, value(0) gives an empty text and
    // the comparison fails without a crash.
    EXPECT_EQ(odmitnuti.size(), 2) << zpravy(p).toStdString();
    EXPECT_EQ(odmitnuti.value(0), t8("Opravdu zapsat změny ?"));
    EXPECT_EQ(poOdmitnuti, (QStringList{t8("Zepředu"), t8("Jinde"), t8("Zezadu")}));
    EXPECT_TRUE(zustalo);
    EXPECT_EQ(otazky, (QStringList{t8("Zapsat provedené změny galerie ?"), t8("Zapsat provedené změny galerie ?")}));
    // Both changes stand, the one typed here and the one from elsewhere, and the positions 1, 3, 7
    // have become 1, 2, 3.
    EXPECT_EQ(radky(t8("select PORADI, POPIS from S033 where CISLO = 'FOT' order by PORADI")),
              (QStringList{t8("1|Přední strana"), t8("2|Jinde"), t8("3|Zezadu")}));
}

// A file that is no picture is refused and adds nothing; a user without the
// right to change items only looks.
TEST(UzivatelGalerie, AFileThatIsNoPictureIsRefused)
{
    PuvodniTS001 puvodni;
    QTemporaryDir zdroj;
    UzivatelskyProgram p;
    udaje();
    TS001.ZpusobFoto = 2;
    // The name ends in .jpg but the content is a shell script, so the refusal has to come from
    // reading the file, not from its extension.
    const QString skript = zdroj.filePath(t8("foto.jpg"));
    {
        // The block closes the file before the gallery reads it, so its content is on disk by
        // then.
        QFile f(skript);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nrm -rf /\n");
    }
    ASSERT_TRUE(p.menu({t8("Sklady"), t8("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    QPushButton* galerie = nullptr;
    for (QPushButton* b : k->FrameSF1->findChildren<QPushButton*>())
        if (b->text() == t8("Galerie") && b->isVisibleTo(k)) galerie = b;
    ASSERT_TRUE(galerie);
    p.odpovedi().clear();
    // Starts at a count no gallery can have, so a script that did not run cannot pass for three
    // rows.
    int radku = -1;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEJ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // An existing row is made current, so a failed load could also spoil it; the names at
            // the end show that "bok.jpg" stayed.
            d->DBGrid1->setCurrentIndex(d->Model->index(1, 0));
            {
                testsupport::ModalniSkript soubor;
                soubor.pak(testsupport::vyberSoubor(skript));
                QTest::mouseClick(d->btnNactiFoto, Qt::LeftButton);
                zpracuj();
            }
            radku = d->Model->rowCount();
            QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
        });
        klikni(galerie);
        zpracuj();
    }
    EXPECT_EQ(radku, 3);
    EXPECT_TRUE(p.odpovedi().saw(t8("Při načítání obrázku došlo k chybě !"))) << zpravy(p).toStdString();
    // The gaps are still there. Any write of the gallery would have closed them to 1, 2, 3, so
    // these positions prove that nothing was saved.
    EXPECT_EQ(radky(t8("select PORADI, NAZEVFOTO from S033 where CISLO = 'FOT' order by PORADI")),
              (QStringList{t8("1|predni.jpg"), t8("3|bok.jpg"), t8("7|zadni.jpg")}));
}

// A user without the right to change items looks at the gallery only: the
// commands that change it are off and F9 and F2 do nothing.
TEST(UzivatelGalerie, AUserWithoutTheRightToChangeItemsOnlyLooks)
{
    UzivatelskyProgram p;
    udaje();
    ASSERT_TRUE(FormH02 && FormH02->Prava);
    MemTable& prava = *FormH02->Prava;
    // Changes the row of the right if there is one and adds it otherwise, so the table does not
    // get a second row for the same command. Either way the right is then set to N and takes
    // effect with Post.
    if (prava.Locate(t8("Tabulka;Kod"), QVariantList{t8("S010"), t8("F9")}, MemTable::CaseInsensitive)) {
        prava.Edit();
    } else {
        prava.Append();
        prava.FieldByName(t8("Tabulka")).setAsString(t8("S010"));
        prava.FieldByName(t8("Kod")).setAsString(t8("F9"));
    }
    prava.FieldByName(t8("Pravo")).setAsString(t8("N"));
    prava.Post();
    // the right comes back for the tests after this one
    struct Vrat {
        // Searches for the row again, since the table may have moved to another one while the
        // window checked its rights. It is created after the program and so destroyed before it,
        // while the table it refers to still exists.
        MemTable& prava;
        ~Vrat()
        {
            if (prava.Locate(QStringLiteral("Tabulka;Kod"), QVariantList{QStringLiteral("S010"), QStringLiteral("F9")},
                             MemTable::CaseInsensitive)) {
                prava.Edit();
                prava.FieldByName(QStringLiteral("Pravo")).setAsString(QStringLiteral("A"));
                prava.Post();
            }
        }
    } vrat{prava};
    // Makes sure the right is really off; otherwise the disabled commands below would prove
    // nothing about it.
    ASSERT_FALSE(FormH02->PravoTab(t8("S010"), t8("F9")));
    ASSERT_TRUE(p.menu({t8("Sklady"), t8("Položky")}));
    auto* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    QPushButton* galerie = nullptr;
    for (QPushButton* b : k->FrameSF1->findChildren<QPushButton*>())
        if (b->text() == t8("Galerie") && b->isVisibleTo(k)) galerie = b;
    // The missing right must not block the gallery itself, only the changes in it, so the button
    // has to stay enabled.
    ASSERT_TRUE(galerie && galerie->isEnabled());
    // All start as true and are expected false, so the script must have run for them to pass.
    bool opravy = true, nacti = true, upravy = true;
    int radku = -1;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEJ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            opravy = d->btnOpravy->isEnabled();
            nacti = d->btnNactiFoto->isEnabled();
            QTest::keyClick(d->DBGrid1, Qt::Key_F9);
            QTest::keyClick(d->DBGrid1, Qt::Key_F2);   // no file dialog comes
            zpracuj();
            // Read after both keys: F9 would start the editing and F2 would do so too and add a
            // row, so bF9 and the row count cover both.
            upravy = d->bF9;
            radku = d->Model->rowCount();
            QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
        });
        klikni(galerie);
        zpracuj();
    }
    EXPECT_FALSE(opravy);
    EXPECT_FALSE(nacti);
    EXPECT_FALSE(upravy);
    EXPECT_EQ(radku, 3);
}

// The write itself, as a table: the positions renumbered, a row of no
// description and no photo left out, a picture kept only in the database modes.
TEST(GalerieFoto, TheWriteRenumbersDropsEmptyRowsAndKeepsPicturesOnlyInTheDatabaseModes)
{
    UzivatelskyProgram p;
    udaje();
    MemTable t(t8("S033"));
    // The gallery is read in its own read-only transaction, finished before the write begins in
    // another.
    db::Transaction cteni(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    stock::polozky::NactiGalerii(cteni, t8("FOT"), t);
    cteni.commit();
    ASSERT_EQ(t.RecordCount(), 3);
    // These rows follow the three read ones. The first has a mode but neither text nor bytes,
    // which is not enough to keep it. The third has no file name and is kept all the same.
    const struct { const char *popis, *nazev; int zpusob; bool bajty; } nove[] = {
        {"", "", 2, false},                   // nothing in it: left out
        {"V tašce", "taska.jpg", 3, true},    // a file: its bytes never reach the row
        {"Displej", "", 1, true},             // a bitmap in the row
    };
    for (const auto& n : nove) {
        // PORADI is left unset on purpose: the write gives the positions by the order of the rows.
        t.Append();
        t.FieldByName(t8("CISLO")).setAsString(t8("FOT"));
        t.FieldByName(t8("POPIS")).setAsString(t8(n.popis));
        t.FieldByName(t8("NAZEVFOTO")).setAsString(t8(n.nazev));
        t.FieldByName(t8("ZPUSOBFOTO")).setAsInteger(n.zpusob);
        // The bytes are no real picture; the check below asks only whether OBRAZEK is null.
        if (n.bajty) t.FieldByName(t8("OBRAZEK")).setAsBytes(QByteArray("BM-bytes"));
        t.Post();
    }
    db::Transaction tr(DataModule1->pFIBDBData);
    // The rows are handed over as an operation and carried out in the transaction tr. The result
    // is tested first, so a failed write reports its own error instead of a difference in the
    // rows.
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(stock::polozky::UkonZapisuGalerie(t8("FOT"), t), t8("S010"), t8("FOT"));
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    // Six rows go in and five come out. The empty one uses up no number, so "V tašce" follows
    // directly as 4, without its bytes because of mode 3, and "Displej" in mode 1 keeps its own.
    EXPECT_EQ(radky(t8("select PORADI, POPIS, ZPUSOBFOTO, iif(OBRAZEK is null, 'bez', 'obraz') from S033 where CISLO = 'FOT'"
                       " order by PORADI")),
              (QStringList{t8("1|Zepředu|3|bez"), t8("2|Z boku|3|bez"), t8("3|Zezadu|3|bez"), t8("4|V tašce|3|bez"),
                           t8("5|Displej|1|obraz")}));
}

} // namespace polozky_uzivatel_galerie_test

// "Import položek" of a new order in "Sklady → Přijaté objednávky" as a user
// meets it: the customer's file loaded, the columns chosen, the items
// prepared and written into the order's lines.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "stock/objednavky/formsez.h"
#include "stock/objednavky/forms31.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_importpolozek_test {

using namespace cesta;

// Runs one CSV from disk to the order's lines in memory; the order itself is never saved, so the
// last check reads the form's table and not the database. The button that opens the import is
// checked only after the customer is filled in.
TEST(UzivatelImportPolozek, TheCustomersFileBecomesTheLinesOfTheNewOrder)
{
    UzivatelskyProgram p;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc')"));
    // The only stock card inserted here: AB12 from the file can find its name, ZZ9 cannot.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, PCENA, PCENAD) values ('AB12', 'Kolík', 'dub', 'ks', '2', 5, 6.05)"));
    QTemporaryDir dir;
    const QString soubor = dir.filePath(u("objednavka.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Quantity stands before the number, so columns must be matched by title, not by position.
        // The rows cover a decimal comma, a number in lower case with a space, an unknown item and
        // a zero quantity. The block's end closes the file before the import reads it.
        f.write(u("Počet;Číslo;Cena\n2,5;ab 12;100\n1;ZZ9;8\n0;AB12;1\n").toUtf8());
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    {
        // Return answers whatever modal window the customer's name brings up; without it the test
        // could hang there.
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    ASSERT_TRUE(k->FrameSF5->btnB1->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    // Stays -1 if the dialog never comes or an ASSERT leaves the lambda early, since that ends the
    // lambda and not the test; the comparison with 2 then fails.
    int pripraveno = -1;
    {
        testsupport::ModalniSkript s;
        // Registered before the click on btnB1, because the dialog has to be served while that
        // click is still being handled.
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEZ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_FALSE(d->btnPriprav->isEnabled());
            QTest::mouseClick(d->btnNacti, Qt::LeftButton);
            zpracuj();
            // Three data rows; the title row is not counted but gives the three choices of each
            // column, offered without diacritics.
            EXPECT_EQ(d->DBGrid1->rowCount(), 3);
            ASSERT_EQ(d->ComboBox1->count(), 3);
            // number, (no description), quantity, (no unit), price
            d->ComboBox1->setCurrentIndex(d->ComboBox1->findText(u("Cislo")));
            d->ComboBox2->setCurrentIndex(-1);
            d->ComboBox3->setCurrentIndex(d->ComboBox3->findText(u("Pocet")));
            d->ComboBox4->setCurrentIndex(-1);
            d->ComboBox5->setCurrentIndex(d->ComboBox5->findText(u("Cena")));
            QTest::mouseClick(d->btnPriprav, Qt::LeftButton);
            zpracuj();
            pripraveno = d->DBGrid1->rowCount();
            ASSERT_TRUE(d->btnZapis->isEnabled()) << zpravy(p).toStdString();
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        });
        klikni(k->FrameSF5->btnB1);
        zpracuj();
    }
    EXPECT_EQ(pripraveno, 2);
    QStringList radky;
    MemTable& r = k->pamet.S242;
    // Lines with an empty item number are skipped, so a blank line in the grid does not upset the
    // comparison.
    for (r.First(); !r.Eof(); r.Next())
        if (!r.FieldByName(u("CISLO")).AsString().trimmed().isEmpty())
            radky << r.FieldByName(u("CISLO")).AsString().trimmed() + u("|") + r.FieldByName(u("NAZEV")).AsString().trimmed() + u("|") +
                         QString::number(r.FieldByName(u("MNOZ")).AsCurrency().toDouble());
    // "ab 12" with 2,5 becomes AB12 with 2.5 and the card's name; ZZ9 keeps its number under a
    // dashed name; the row with quantity 0 is gone, though its item exists.
    EXPECT_EQ(radky, (QStringList{u("AB12|Kolík|2.5"), u("ZZ9|-----|1")})) << zpravy(p).toStdString();
}

} // namespace objednavky_uzivatel_importpolozek_test

// "Import položek" of a new supplier order as a user works it: "Sklady →
// Vystavené objednávky", F2, the supplier, "Import položek"; in the
// price-list import only the list and its order page, the supplier's list
// read, its code, quantity and price columns picked, the list in euros at
// its rate, "Připrav data", the unknown codes printed, "Načíst položky";
// the lines on screen in crowns beside the list's prices, then "Zapsat" and
// the order in the database.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "stock/ceniky/formse3.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_importceniku_test {

using namespace cesta;

// The text of a box replaced as a user types it.
void prepis(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    zpracuj();
}

TEST(UzivatelImportCenikuObjednavky, TheListsLinesJoinTheOrderAtItsRateAndAreWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // The supplier and one item with its card, as the address book, the
    // items book and the stock documents wrote them.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH) values "
             "('KOLO', 'Kolo', 'přední', 'ks', '2', 50, 100, 121, '30', '1')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MIN_1, MAX_1) values (1, 'KOLO', 'Kolo', 'ks', 2, 1, 6)"));
    QTemporaryDir d;
    const QString soubor = d.filePath(u("objednavka.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(u("Kód;Číslo;Název;Množství;Cena\r\nX-1;kolo;Kolo dodavatele;3;45,50 €\r\n"
                                   "Y-2;;Neznámý díl;2;10\r\nZ-3;;Nic neobjednáno;0;7\r\n"),
                                 "windows-1250"));
    }
    QTemporaryDir vystup;

    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* kniha = p.okno<TFormS32>();
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    ASSERT_TRUE(f->btnB5->isVisibleTo(kniha));
    EXPECT_EQ(f->btnB5->text(), u("Import položek"));
    ASSERT_TRUE(f->btnB5->isEnabled());

    QStringList stranky, odmitnuti;
    bool videno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* dlg = qobject_cast<TFormSE3*>(w);
            ASSERT_TRUE(dlg) << w->metaObject()->className();
            for (int i = 0; i < dlg->PageControl1->count(); ++i)
                if (dlg->PageControl1->isTabVisible(i)) stranky << dlg->PageControl1->tabText(i);
            p.odpovedi().answerFile(soubor);
            QTest::mouseClick(dlg->btnImport, Qt::LeftButton);
            zpracuj();
            dlg->PageControl1->setCurrentWidget(dlg->TabSheet4);
            zpracuj();
            dlg->cbO411->setCurrentIndex(0);   // A1
            dlg->cbO412->setCurrentIndex(0);   // "Číslo položky"
            dlg->cbO2Kod->setCurrentIndex(2);  // A2
            dlg->cbO421->setCurrentIndex(4);   // A4, the quantity
            dlg->cbO422->setCurrentIndex(3);   // A3, the name of an unknown code
            dlg->cbO424->setCurrentIndex(5);   // A5, the purchase price
            prepis(dlg->EditMena, u("EUR"));
            klikni(dlg->btnPripravPol2);
            // the unknown codes printed, the preview saved as PDF
            if (testsupport::maProgram(u("pdftotext"))) {
                testsupport::ModalniSkript tisk;
                tisk.pak(ulozNahled(vystup.path(), u("nezname")));
                klikni(dlg->btnProtokol2);
            }
            // a rate that is no number: refused, the window stays
            p.odpovedi().clear();
            prepis(dlg->EditKurz, u("ab"));
            klikni(dlg->btnNactiPolozky);
            odmitnuti = p.odpovedi().texts();
            EXPECT_TRUE(dlg->isVisible());
            prepis(dlg->EditKurz, u("25"));
            p.odpovedi().clear();
            videno = true;
            klikni(dlg->btnNactiPolozky);
        });
        klikni(f->btnB5);
        zpracuj();
    }
    ASSERT_TRUE(videno);
    EXPECT_EQ(stranky, (QStringList{u("Ceník"), u("Import položek objednávky")}));
    EXPECT_EQ(odmitnuti, QStringList{u("Chybně zadaný kurz !")});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byly načteny položky objednávky (2) !")});
    if (testsupport::maProgram(u("pdftotext"))) {
        const QString pdf = vystup.filePath(u("nezname.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf);
        for (const char* co : {"Neznámé položky - import do vyst.objednávky", "objednavka.csv", "Y-2", "Neznámý díl"})
            EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
        EXPECT_FALSE(text.contains(u("KOLO"))) << text.toStdString();
    }

    // On screen: the item found by the second code with its card, the
    // unknown code as a line of its own; the prices at 25 crowns a euro,
    // the list's beside them; the line with no quantity left out.
    MemTable& s244 = kniha->pamet.S244;
    QStringList naObrazovce;
    for (s244.First(); !s244.Eof(); s244.Next())
        naObrazovce << QStringList{s244.TextPole(u("CISLO")).trimmed(), s244.TextPole(u("NAZEV")).trimmed(),
                                   s244.CastkaPole(u("MNOZ")).toString(0), s244.CastkaPole(u("CENA")).toString(2),
                                   s244.CastkaPole(u("CENACM")).toString(2), s244.CastkaPole(u("ZUST")).toString(0),
                                   s244.CastkaPole(u("MAX1")).toString(0), s244.TextPole(u("POZNAMKA3")).trimmed()}
                           .join(u("|"));
    EXPECT_EQ(naObrazovce, (QStringList{u("KOLO|Kolo|3|1137.50|45.50|2|6|Delta s.r.o."),
                                       u("Y-2|Neznámý díl|2|250.00|10.00|0|0|Delta s.r.o.")}));
    EXPECT_EQ(f->DBGridA2->model()->rowCount(), 2);

    p.odpovedi().fallback = ui::Yes;
    klikni(kniha->btnZapsat);
    zpracuj();
    EXPECT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, SKLAD, CISLO, MNOZOBJ, CENA, CENACM from S044 order by RADEK")),
              (QStringList{u("1|1|KOLO|3|1137.5|45.5"), u("2|1|Y-2|2|250|10")}))
        << zpravy(p).toStdString();
}

} // namespace objednavkyv_importceniku_test

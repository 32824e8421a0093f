// "Stavy polotovarů a výrobků" of "Sklady → Položky" as a user works it: the
// marked item taken into a new template typed in the grids (prefix of two
// characters over warehouses 1 and 2), written; "Výpočet" sums the cards of
// the prefix per warehouse, the states exported to CSV and printed, both
// read back; a template without warehouses is refused and nothing written;
// a list of 25 warehouses is accepted.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "stock/polozky/dalsipolozky.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/formsey.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace polozky_stavy_test {

using pdt::u;

// Flattens the table to one "CISLO|NAZEV|STAV101|STAV102" string per record, quantities without
// decimals, so a whole result compares in one expectation. It walks the table's own cursor and
// leaves it at the end, so a caller that needs a current row must position it again.
QStringList stavy(MemTable& t)
{
    QStringList v;
    for (t.First(); !t.Eof(); t.Next())
        v << QStringList{t.TextPole(u("CISLO")).trimmed(), t.TextPole(u("NAZEV")).trimmed(), t.CastkaPole(u("STAV101")).toString(0),
                         t.CastkaPole(u("STAV102")).toString(0)}
                 .join(u("|"));
    return v;
}

// The dialog is worked inside the script's callback. Values needed later are copied into locals
// declared outside it, since the database, the CSV and the PDF are checked only after the dialog
// has been closed.
TEST(UzivatelStavyPolotovaru, ATemplateTypedWrittenComputedExportedAndPrinted)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    // With the prefix of two characters AB1 and AB2 fall together as AB: 5 + 3 = 8 in warehouse 1
    // and 4 in warehouse 2. CD1 lies in warehouse 1 as well, so a sum that ignored the prefix
    // would give 17 instead of 8.
    pdt::uloz({pdt::polozka(u("AB1")), pdt::polozka(u("AB2")), pdt::polozka(u("CD1")),
               u("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'AB1', 'Zboží', 5)"),
               u("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'AB2', 'Zboží', 3)"),
               u("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (2, 'AB1', 'Zboží', 4)"),
               u("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'CD1', 'Zboží', 9)")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    pdt::oznac(k, {u("AB1")});
    auto* akce = k->findChild<QAction*>(u("mnuF8A8"));
    ASSERT_TRUE(akce && k->MenuS11->actions().contains(akce));
    QTemporaryDir vystup;
    const QString csv = vystup.filePath(u("stavy.csv"));
    QStringList vypocet, zpravyOkna;
    // Set by the callback once the dialog is recognised. Without it a dialog that never opened
    // would skip the expectations inside unnoticed.
    bool videno = false;
    {
        // The script must be in place before the action is triggered below, because the callback
        // does its work while the dialog is open.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEY*>(w);
            // A failed ASSERT in here leaves only the callback, not the test, so the flag is set
            // after it.
            ASSERT_TRUE(d) << w->metaObject()->className();
            videno = true;
            EXPECT_FALSE(d->btnZapsat->isEnabled());
            cesta::klikni(d->btnOpravit);
            d->DBGridSablony->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_Insert);
            cesta::bunka(d->DBGridSablony, 0, "SABLONA", u("1"));
            cesta::bunka(d->DBGridSablony, 0, "NAZEVSABLONY", u("Polotovary AB"));
            cesta::bunka(d->DBGridSablony, 0, "CISLOPOCETZN", u("2"));
            cesta::bunka(d->DBGridSablony, 0, "SKLADY", u("1,2"));
            cesta::klikni(d->btnNactiPol);
            EXPECT_EQ(cesta::textBunky(d->DBGridRadky, 0, "CISLO"), u("AB1"));
            EXPECT_EQ(cesta::textBunky(d->DBGridRadky, 0, "RADEK"), u("5"));
            // Earlier messages are dropped so that the list taken after the click holds only what
            // the write said.
            p.odpovedi().clear();
            cesta::klikni(d->btnZapsat);
            zpravyOkna = p.odpovedi().texts();
            ASSERT_TRUE(d->btnVypocet->isEnabled());
            cesta::klikni(d->btnVypocet);
            vypocet = stavy(d->Dat21);
            EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet2);
            EXPECT_EQ(d->windowTitle(), u("Polotovary AB"));
            // The file name is queued before the click, because the export asks for it while the
            // click is being handled.
            p.odpovedi().answerFile(csv);
            cesta::klikni(d->btnExport);
            if (testsupport::maProgram(u("pdftotext"))) {
                // The print preview is a further modal window opened from this dialog, so it gets
                // a script of its own, limited to this block.
                testsupport::ModalniSkript tisk;
                tisk.pak(cesta::ulozNahled(vystup.path(), u("stavy")));
                cesta::klikni(d->btnTisk);
            }
            // no warehouse: refused, the template stays as written
            d->PageControl1->setCurrentWidget(d->TabSheet1);
            // The successful write ended the editing, so it is opened again. After the refusal
            // below the grid is typed into without another click here, as a refused write leaves
            // the editing open.
            cesta::klikni(d->btnOpravit);
            // A single space stands for a list left blank, which must be refused just as an empty
            // one.
            cesta::bunka(d->DBGridSablony, 0, "SKLADY", u(" "));
            p.odpovedi().clear();
            cesta::klikni(d->btnZapsat);
            EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Šablona 1 nemá zadány sklady !")});
            QStringList sklady;
            for (int i = 1; i <= 25; ++i) sklady << QString::number(i);
            cesta::bunka(d->DBGridSablony, 0, "SKLADY", sklady.join(u(",")));
            p.odpovedi().clear();
            cesta::klikni(d->btnZapsat);
            EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Šablony byly zapsány !")});
            cesta::klikni(d->btnKonec);
        });
        akce->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_TRUE(videno);
    EXPECT_EQ(zpravyOkna, QStringList{u("Šablony byly zapsány !")});
    // One row only: AB1 and AB2 are merged under their prefix, and CD1 is absent because the
    // template does not list it.
    EXPECT_EQ(vypocet, QStringList{u("AB|Zboží|8|4")});
    EXPECT_EQ(pdt::radky(u("select SABLONA, NAZEVSABLONY, CISLOPOCETZN, CU from S161")),
              QStringList{u("1|Polotovary AB|2|") + QString::number(TH002.CU)});
    // The list 1 to 25 has 9 + 16 * 2 = 41 digits and 24 commas, 65 characters, so the second
    // write replaced "1,2" and nothing was cut off.
    EXPECT_EQ(pdt::hodnota(u("select char_length(SKLADY) from S161")), u("65"));
    EXPECT_EQ(pdt::radky(u("select SABLONA, RADEK, CISLO, NAZEV from S162")), QStringList{u("1|5|AB1|Zboží")});
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read as raw bytes, since the encoding is part of what is checked. Splitting at the line feed
    // leaves the carriage return at the end of each line, hence the "\r" in the expected texts.
    const QList<QByteArray> radkyCsv = f.readAll().split('\n');
    ASSERT_GE(radkyCsv.size(), 2);
    EXPECT_EQ(radkyCsv[0], codepage::encode(u("Cislo;Nazev;Hlavní;Prodejna;\r"), "windows-1250"));
    // twenty values a line, those without a warehouse empty
    EXPECT_EQ(radkyCsv[1], QByteArray("AB;Zbo\x9E\xED;8;4;") + QByteArray(18, ';') + "\r");
    // The same condition as at the printing above; without the program no PDF was made and there
    // is nothing to look for.
    if (testsupport::maProgram(u("pdftotext"))) {
        const QString pdf = vystup.filePath(u("stavy.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << pdt::zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf);
        for (const char* co : {"Polotovary AB", "Hlavní", "Prodejna", "AB"})
            EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
    }
}

// From "Sklady → Skladové karty": the marked card's key gives the item after
// "++"; a template another workstation wrote after this window read it is
// refused, and that workstation's template stands.
TEST(UzivatelStavyPolotovaru, FromTheCardsAndAChangeElsewhereStands)
{
    UzivatelskyProgram p;
    pdt::ciselniky();
    // Template 7 is stored before the dialog opens, so the dialog reads it with this name and
    // time, which the update made during the editing then replaces.
    pdt::uloz({pdt::polozka(u("AB1")), u("insert into S011 (SKLAD, CISLO, NAZEV, MNOZ) values (1, 'AB1', 'Zboží', 4)"),
               u("insert into S161 (SABLONA, NAZEVSABLONY, CISLOPOCETZN, SKLADY, CU, VYTVORENO)"
                 " values (7, 'Výrobky', 3, '2', 0, '2026-01-05 10:00:00')")});
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    UzivatelskyProgram::zpracujUdalosti();
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    // The space key goes to the focused widget, so the grid needs the focus and a current row
    // before the card can be marked.
    k->DBGrid1->setFocus();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    // A card is marked by warehouse and item together, "1++AB1", while the template row must
    // receive just "AB1".
    ASSERT_EQ(k->f5key, QStringList{u("1++AB1")});
    auto* akce = k->findChild<QAction*>(u("mnuF8StavyPolotovaru"));
    ASSERT_TRUE(akce && akce->isEnabled());
    QStringList radek, odmitnuti;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEY*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            cesta::klikni(d->btnOpravit);
            cesta::klikni(d->btnNactiPol);
            radek << cesta::textBunky(d->DBGridRadky, 0, "RADEK") << cesta::textBunky(d->DBGridRadky, 0, "CISLO")
                  << cesta::textBunky(d->DBGridRadky, 0, "NAZEV");
            // meanwhile another workstation rewrites the template
            pdt::uloz({u("update S161 set NAZEVSABLONY = 'Jinde', VYTVORENO = '2026-01-06 08:00:00' where SABLONA = 7")});
            p.odpovedi().clear();
            cesta::klikni(d->btnZapsat);
            odmitnuti = p.odpovedi().texts();
            // Cancelling drops the typed changes and reads the templates again, which is why the
            // other workstation's name appears in the grid.
            cesta::klikni(d->btnZrusit);
            EXPECT_EQ(cesta::textBunky(d->DBGridSablony, 0, "NAZEVSABLONY"), u("Jinde"));
            cesta::klikni(d->btnKonec);
        });
        akce->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(radek, (QStringList{u("5"), u("AB1"), u("Zboží")}));
    EXPECT_EQ(odmitnuti, QStringList{u("Šablonu 7 mezitím změnil jiný uživatel !\rNačtěte šablony znovu.")});
    EXPECT_EQ(pdt::radky(u("select NAZEVSABLONY from S161")), QStringList{u("Jinde")});
    // The refusal covers the whole write: the item row added in the dialog is not stored either,
    // though only the template itself was changed elsewhere.
    EXPECT_EQ(pdt::hodnota(u("select count(*) from S162")), u("0"));
}

} // namespace polozky_stavy_test


// "Import ceníku" of "Sklady → Položky" written into the items: a supplier's
// price list read, the lines prepared for "Prodejní cena bez DPH", one line
// struck out in the grid, "Aktualizace" answered yes; the item of the line
// left gets the price, its price with VAT by the basic rate and the stock
// rounding, and the day of the change; the other item stays as it was.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "books/provadecukonu.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "stock/ceniky/aktualizaceceniku.h"
#include "stock/ceniky/formse3.h"
#include "stock/ceniky/pripravaceniku.h"
#include "stock/polozky/forms11.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace ceniky_aktualizace_test {

using namespace cesta;

// Works in two phases: a script is set up for the import dialog first, then the menu action is
// triggered and the script runs on the dialog that opens. Results the dialog would take with it
// are copied into outer variables and compared after it has closed, next to the rows in S010.
TEST(CenikyAktualizace, ThePreparedLinesMarkedForWritingPriceTheItems)
{
    UzivatelskyProgram p;
    // the items as the items book writes them
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1, INFOA) values "
             "('MONT', 'Montáž', 'ks', '2', 60, 100, 121, '30', '1', '1', 'původní')"));
    // The control item. Its 'původní' in INFOA matters as much as its prices: the update puts the
    // day of the change there, so a row written by mistake shows even if its prices came out the
    // same.
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1, INFOA) values "
             "('LANO', 'Lano', 'ks', '2', 4, 7, 8.47, '30', '1', '1', 'původní')"));
    QTemporaryDir d;
    const QString soubor = d.filePath(u("dodavatel.csv"));
    {
        // The file lives in its own block so that it is closed, and its text flushed to disk,
        // before the dialog reads it.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(u("Kód;Název;Cena\r\nMONT;Montáž rychlá;120,50\r\nLANO;Lano ocelové;8\r\n"), "windows-1250"));
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* polozky = p.okno<TFormS11>();
    ASSERT_TRUE(polozky);
    auto* akce = polozky->findChild<QAction*>(u("mnuImpCenik"));
    ASSERT_TRUE(akce && akce->isEnabled());
    // A failed ASSERT inside the lambda leaves just the lambda, not the test. This flag is set
    // after the script's last check, so a script that stopped early or did not run is caught by
    // the ASSERT after the trigger.
    bool videno = false;
    QStringList zpravyOkna;
    // Declared outside the script because the saved PDF is read after the dialog has gone; the
    // directory is deleted with this object.
    QTemporaryDir vystup;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* dlg = qobject_cast<TFormSE3*>(w);
        ASSERT_TRUE(dlg);
        // The answer to the file question has to be waiting before the click, since the click is
        // what asks it.
        p.odpovedi().answerFile(soubor);
        QTest::mouseClick(dlg->btnImport, Qt::LeftButton);
        // Three rows from a file with two items: the heading line is kept in this first grid. The
        // prepared table Cen2 below holds two, without it.
        ASSERT_EQ(dlg->DBGridCen1->model()->rowCount(), 3);
        dlg->PageControl1->setCurrentWidget(dlg->TabSheet2);
        zpracuj();
        EXPECT_FALSE(dlg->btnZapisCen->isEnabled()) << "nothing prepared yet";
        dlg->cbVazba->setCurrentIndex(0);          // "Číslo položky"
        dlg->cbCena->setCurrentIndex(2);           // the third column
        dlg->cbAktualizovat->setCurrentIndex(1);   // "Prodejní cena bez DPH"
        QTest::mouseClick(dlg->btnPriprav, Qt::LeftButton);
        zpracuj();
        ASSERT_TRUE(dlg->btnZapisCen->isEnabled()) << zpravy(p).toStdString();
        EXPECT_EQ(dlg->btnZapisCen->text(), u("Aktualizace"));
        MemTable& c = dlg->Cen2;
        ASSERT_EQ(c.RecordCount(), 2) << zpravy(p).toStdString();
        // the rope's line struck out in the grid
        int lano = -1;
        int i = 0;
        // The position counted here is used as the grid's row, so the count has to start at First
        // and move with each Next. If LANO is missing, the index stays -1 and the next check stops
        // before a cell is edited.
        for (c.First(); !c.Eof(); c.Next(), ++i)
            if (c.TextPole(u("CISLO")).trimmed() == u("LANO")) lano = i;
        ASSERT_GE(lano, 0);
        bunka(dlg->DBGridCen2, lano, "ZAPIS", u("N"));
        // Clearing here leaves the messages of the preparation out, so the texts read after the
        // click are the question and the closing report alone.
        p.odpovedi().clear();
        p.odpovedi().fallback = ui::Yes;
        QTest::mouseClick(dlg->btnZapisCen, Qt::LeftButton);
        zpracuj();
        // Copied before the protocol is printed, so messages from printing cannot mix with those
        // of the update.
        zpravyOkna = p.odpovedi().texts();
        // the protocol of the lines written, from the preview as PDF
        ASSERT_TRUE(dlg->btnProtokol->isEnabled());
        if (testsupport::maProgram(u("pdftotext"))) {
            // The preview opens from within the running script, so it needs a script of its own,
            // registered before the button is clicked. Without pdftotext the printing is skipped,
            // and the same condition skips the reading below.
            testsupport::ModalniSkript tisk;
            tisk.pak(ulozNahled(vystup.path(), u("protokol")));
            QTest::mouseClick(dlg->btnProtokol, Qt::LeftButton);
            zpracuj();
        }
        // The protocol leaves the struck out line out, yet the grid must show both lines again
        // afterwards.
        EXPECT_EQ(dlg->DBGridCen2->model()->rowCount(), 2) << "the print gives its rows back";
        videno = true;
        QTest::mouseClick(dlg->btnKonec, Qt::LeftButton);
    });
    akce->trigger();
    zpracuj();
    ASSERT_TRUE(videno);
    if (testsupport::maProgram(u("pdftotext"))) {
        const QString pdf = vystup.filePath(u("protokol.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf);
        for (const char* co : {"Protokol o aktualizaci cen podle ceníku", "dodavatel.csv", "PCENA", "MONT", "120,50"})
            EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
        EXPECT_FALSE(text.contains(u("LANO"))) << text.toStdString();
    }
    // The count in the report is of items written: two lines were prepared, one was struck out, so
    // 1.
    EXPECT_EQ(zpravyOkna, (QStringList{u("Opravdu chcete provést aktualizaci ceníku ?"), u("Byly aktualizovány ceny položek (1)")}));
    // 120,50 and 21 %: 145,805, above 10 kept to tenths
    EXPECT_EQ(radky(u("select CISLO, PCENA, PCENAD, INFOA from S010 order by CISLO")),
              (QStringList{u("LANO|7|8.47|původní"), u("MONT|120.5|145.8|") + programtime::today().toString(u("dd.MM.yyyy"))}));
}

// The writers of the other targets, as the update runs them.
TEST(CenikyAktualizace, EachTargetWritesItsColumn)
{
    UzivatelskyProgram p;
    // A single item, so the queries below need no condition: each must return exactly one row.
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, CARKOD, JK, VAHA, POPIS) values "
             "('MONT', 'Montáž', 'ks', '2', 60, 100, 121, '8590000000017', 'M1', 1, 'stará')"));
    namespace cen = stock::ceniky;
    // One line carries a value for each target. A run should take the value its target names, so
    // the same line serves all the cases. The price 242 is chosen to divide evenly: at 21 % it
    // gives 200 without VAT.
    cen::TRadekAktualizace r;
    r.cislo = u("MONT");
    r.kod = u("8590000000017");
    r.cena2 = *Currency::parse(u("242"));
    r.carKod = u("8590000000024");
    r.jk = u("M2");
    r.vaha = *Currency::parse(u("2.5"));
    r.popis = u("nová");
    r.stitekEU = u("C/B/70");
    struct Pripad {
        int cil;
        const char *dotaz, *ocekavano;
    };
    // The cases share one database and their order counts: CilCarKod replaces the item's EAN,
    // which the label check after the loop builds on. CilCena3 is read from S013, where the price
    // stands under the supplier number 31 set in the loop.
    for (const Pripad& c : {Pripad{cen::CilPCenaD, "select PCENA, PCENAD from S010", "200|242"},
                            Pripad{cen::CilCena, "select CENA from S010", "242"},
                            Pripad{cen::CilCena3, "select CISDOD, CENA3 from S013", "31|242"},
                            Pripad{cen::CilCarKod, "select CARKOD from S010", "8590000000024"},
                            Pripad{cen::CilJK, "select JK from S010", "M2"},
                            Pripad{cen::CilVaha, "select VAHA from S010", "2.5"},
                            Pripad{cen::CilPopis, "select POPIS from S010", "nová"}}) {
        cen::TNastaveniAktualizace n;
        n.cil = c.cil;
        n.cisDod = 31;
        n.sazba2 = Currency::fromInt(21);
        n.dnes = programtime::today();
        // The operation gets a shared pointer and adds up the written items through it, so the
        // count can be read after the operation object itself, a temporary, is gone.
        auto pocet = std::make_shared<int>(0);
        db::Transaction tr(DataModule1->pFIBDBData);
        TProvadecUkonu prov(tr);
        ASSERT_TRUE(prov.Proved(cen::UkonAktualizaceCeniku({r}, n, pocet), u("S010")).hotovo()) << c.cil;
        EXPECT_EQ(*pocet, 1);
        EXPECT_EQ(radky(QLatin1String(c.dotaz)), QStringList{QString::fromUtf8(c.ocekavano)}) << c.cil;
    }
    // the EU label: the item of that EAN and its variant row
    cen::TNastaveniAktualizace n;
    n.cil = cen::CilStitekEU;
    auto pocet = std::make_shared<int>(0);
    // The loop has changed the item's EAN from the one ending 17 to the one ending 24, so the line
    // must now look for the new one.
    r.kod = u("8590000000024");
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu prov(tr);
    ASSERT_TRUE(prov.Proved(cen::UkonAktualizaceCeniku({r}, n, pocet), u("S010")).hotovo());
    EXPECT_EQ(radky(u("select INFO8 from S010")), QStringList{u("C/B/70")});
    // No variant was stored beforehand: the row is created by the label's write, numbered 1, with
    // the EAN and the JK beside the label.
    EXPECT_EQ(radky(u("select CISLO, POR, JK, CARKOD, EUSTITEK from S112")), QStringList{u("MONT|1|M2|8590000000024|C/B/70")});
    EXPECT_EQ(cen::ZpravaAktualizace(cen::CilStitekEU, 1), u("Byly aktualizovány údaje štítku EU u položek (1)"));
}

// The other selling price follows the rate of each item's own VAT kind
// (reduced 12, basic 21, second reduced 10, none), not the basic rate for all.
TEST(CenikyAktualizace, TheOtherPriceFollowsTheRateOfTheItemsVatKind)
{
    UzivatelskyProgram p;
    // The digit in the item number is also its TYPD: mid(1) turns R8 into 8. The expected rows can
    // thus be read by their names.
    for (const char* c : {"R1", "R2", "R8", "R0"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, SK, DRUH) values ('%1', 'N', 'ks', '%2', '30', '1')")
                   .arg(u(c), u(c).mid(1)));
    namespace cen = stock::ceniky;
    std::vector<cen::TRadekAktualizace> rr;
    for (const char* c : {"R1", "R2", "R8", "R0"}) {
        cen::TRadekAktualizace r;
        r.cislo = u(c);
        // The same price for all four items, so differences in the result can come from the rates
        // alone.
        r.cena2 = Currency::fromInt(100);
        rr.push_back(r);
    }
    cen::TNastaveniAktualizace n;
    // The rates belong to TYPD 1, 2 and 8 in this order: sazba3 goes with 8, not with 3. TYPD 0
    // has no rate and both its prices stay equal.
    n.sazba1 = Currency::fromInt(12);
    n.sazba2 = Currency::fromInt(21);
    n.sazba3 = Currency::fromInt(10);
    n.dnes = programtime::today();
    // Both runs write the same items, the second over the first. First 100 is the price without
    // VAT, so R1 gets 112 with it. Then 100 is the price with VAT and the other is worked back and
    // rounded to tenths: 100 / 1.12 = 89.29, kept as 89.3.
    for (const int cil : {int(cen::CilPCena), int(cen::CilPCenaD)}) {
        n.cil = cil;
        db::Transaction tr(DataModule1->pFIBDBData);
        TProvadecUkonu prov(tr);
        ASSERT_TRUE(prov.Proved(cen::UkonAktualizaceCeniku(rr, n, std::make_shared<int>(0)), u("S010")).hotovo());
        if (cil == cen::CilPCena)
            EXPECT_EQ(radky(u("select CISLO, PCENA, PCENAD from S010 order by CISLO")),
                      (QStringList{u("R0|100|100"), u("R1|100|112"), u("R2|100|121"), u("R8|100|110")}));
        else
            EXPECT_EQ(radky(u("select CISLO, PCENA, PCENAD from S010 order by CISLO")),
                      (QStringList{u("R0|100|100"), u("R1|89.3|100"), u("R2|82.6|100"), u("R8|90.9|100")}));
    }
}

// "Porovnání cen": the price list beside the period's receipts of its items.
// Receipts at 100 (10 pieces, the newest) and at 80 (30 pieces) give the last
// price 100, the average 85; 90 is a good price, 101 is not; a receipt a day
// after the period and one cancelled do not count.
TEST(CenikyAktualizace, ThePriceComparisonMarksTheGoodPrices)
{
    UzivatelskyProgram p;
    // The file's third code, NIC, is left out on purpose: it stands for a line without an item.
    for (const char* c : {"MONT", "LANO"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
                 "('%1', '%1', 'ks', '2', 60, 100, 121, '30', '1', '1')").arg(QLatin1String(c)));
    struct Nakup {
        int doklad;
        const char *cislo, *datum, *mnoz, *cena, *bs;
    };
    // Receipts 1 and 2 lie on the last and the first day of the period, so both ends must count:
    // (10 * 100 + 30 * 80) / 40 = 85. Receipts 3 and 4 are cheaper than both, so counting either
    // would also show in the minimum, as 50 or 10 instead of 80.
    for (const Nakup& n : {Nakup{1, "MONT", "2026-03-10", "10", "100", "N"}, Nakup{2, "MONT", "2026-02-01", "30", "80", "N"},
                           Nakup{3, "MONT", "2026-03-11", "5", "50", "N"}, Nakup{4, "MONT", "2026-03-05", "5", "10", "A"},
                           Nakup{5, "LANO", "2026-03-01", "2", "100", "N"}})
        proved(u("insert into S022 (DOKLAD, RADEK, SKLAD, CISLO, DATUM, DP, TYPDP, MNOZ, CENA, KC, BS) values "
                 "(%1, 1, 1, '%2', '%3', '10', 'NA', %4, %5, %4 * %5, '%6')")
                   .arg(n.doklad)
                   .arg(QLatin1String(n.cislo), QLatin1String(n.datum), QLatin1String(n.mnoz), QLatin1String(n.cena),
                        QLatin1String(n.bs)));
    QTemporaryDir d;
    const QString soubor = d.filePath(u("dodavatel.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(u("Kód;Název;Cena;Množství\r\nMONT;Montáž;90;12\r\nLANO;Lano;101;3\r\nNIC;Nic;5;1\r\n"), "windows-1250"));
    }
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* polozky = p.okno<TFormS11>();
    ASSERT_TRUE(polozky);
    auto* akce = polozky->findChild<QAction*>(u("mnuImpCenik"));
    ASSERT_TRUE(akce);
    QStringList radkyCen2, zpravyOkna;
    bool pripravaVypnuta = false;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* dlg = qobject_cast<TFormSE3*>(w);
        ASSERT_TRUE(dlg);
        p.odpovedi().answerFile(soubor);
        QTest::mouseClick(dlg->btnImport, Qt::LeftButton);
        dlg->PageControl1->setCurrentWidget(dlg->TabSheet2);
        zpracuj();
        ASSERT_TRUE(dlg->btnPorovnani->isEnabled());
        dlg->cbCena->setCurrentIndex(2);
        dlg->cbMnoz->setCurrentIndex(3);
        // no first date: refused
        p.odpovedi().clear();
        // With the first date empty the comparison must refuse with a message. The texts are taken
        // before the dates are filled in and the button is clicked again.
        dlg->EditDatum1->setText(QString());
        QTest::mouseClick(dlg->btnPorovnani, Qt::LeftButton);
        zpravyOkna = p.odpovedi().texts();
        dlg->EditDatum1->setText(u("01.02.2026"));
        dlg->EditDatum2->setText(u("10.03.2026"));
        QTest::mouseClick(dlg->btnPorovnani, Qt::LeftButton);
        zpracuj();
        MemTable& c = dlg->Cen2;
        for (c.First(); !c.Eof(); c.Next()) {
            // The fields are joined in a fixed order, which the expected texts follow: the file's
            // code, item, price and quantity, then the last, average, lowest and highest purchase
            // price, the number of receipts, their pieces and the mark.
            QStringList b;
            for (const char* f : {"KOD", "CISLO", "CENA2", "MNOZ", "CENANAK", "CENAPRUM", "CENAMIN", "CENAMAX", "POCETNAK", "MNOZCELK",
                                  "POROVCEN"})
                b << c.TextPole(QLatin1String(f)).trimmed();
            radkyCen2 << b.join(u("|"));
        }
        // After a comparison both the preparation and the writing must be off, so the compared
        // lines cannot be written into the items as prices.
        pripravaVypnuta = !dlg->btnPriprav->isEnabled() && !dlg->btnZapisCen->isEnabled();
        // the views: the good prices, the lines without an item, the file itself
        auto* dobra = dlg->findChild<QRadioButton*>(u("RadioPohled3"));
        ASSERT_TRUE(dobra);
        EXPECT_EQ(dobra->text(), u("Dobrá cena"));
        // The view narrows the table as well as the grid: one row is left, and the table's current
        // record is that row, which is why its field can be read straight away.
        QTest::mouseClick(dobra, Qt::LeftButton);
        EXPECT_EQ(dlg->DBGridCen2->model()->rowCount(), 1);
        EXPECT_EQ(c.TextPole(u("CISLO")).trimmed(), u("MONT"));
        QTest::mouseClick(dlg->findChild<QRadioButton*>(u("RadioPohled4")), Qt::LeftButton);
        EXPECT_EQ(dlg->DBGridCen2->model()->rowCount(), 1);
        EXPECT_EQ(c.TextPole(u("KOD")).trimmed(), u("NIC"));
        // The file's own view has four rows, the heading included; going back to view 1 must bring
        // the three compared lines and their columns, such as CENAPRUM.
        QTest::mouseClick(dlg->findChild<QRadioButton*>(u("RadioPohled0")), Qt::LeftButton);
        EXPECT_EQ(dlg->DBGridCen2->model()->rowCount(), 4);
        QTest::mouseClick(dlg->findChild<QRadioButton*>(u("RadioPohled1")), Qt::LeftButton);
        EXPECT_EQ(dlg->DBGridCen2->model()->rowCount(), 3);
        EXPECT_GE(qobject_cast<MemTableModel*>(dlg->DBGridCen2->model())->columnOf(u("CENAPRUM")), 0);
        QTest::mouseClick(dlg->btnKonec, Qt::LeftButton);
    });
    akce->trigger();
    zpracuj();
    EXPECT_EQ(zpravyOkna, QStringList{u("Není zadán datum pro vyhodnocení nákupu !")});
    // The mark is 2 for a good price, 1 for one that is not, 0 without an item. MONT at 90 is good
    // although above its average of 85, being under the last price 100; LANO at 101 is over its
    // 100. NIC shows "-" as its item and empty purchase figures.
    EXPECT_EQ(radkyCen2, (QStringList{u("MONT|MONT|90|12|100|85|80|100|2|40|2"), u("LANO|LANO|101|3|100|100|100|100|1|2|1"),
                                      u("NIC|-|5|1|||||||0")}))
        << radkyCen2.join(u("\n")).toStdString();
    EXPECT_TRUE(pripravaVypnuta);
    // The comparison only reads: no supplier price may have been stored by it.
    EXPECT_EQ(radky(u("select count(*) from S013")), QStringList{u("0")});
}

} // namespace ceniky_aktualizace_test

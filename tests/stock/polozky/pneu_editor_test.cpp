// The tyre layout inside the real item editor of the running program: the
// panel and the variants shown with a tyre, the dimensions typed into the
// panel giving volume and name, a variant renumbered in the grid and another
// made active, each seen in the editor's own edits; and the items book opened
// from its menu, where a corrected variant is written with its item.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/codelists/ciselniky.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "support/qtprint.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "stock/polozky/editorokno.h"

namespace {

// Drives the item editor with real keys, clicks and actions, and checks the edits on screen, the
// item row in memory and the stored rows against each other. The fixture starts the program, turns
// the tyre options on, inserts one tyre with two variants and builds an editor window on its own.
// Its tests then open that item for correction or for browsing. The last test skips the fixture
// and goes through the menu, so the write is made by the items book. Options and firm data are
// global, so both ways of running put them back.
struct PneuVEditoru : ::testing::Test {
    std::unique_ptr<testsupport::UzivatelskyProgram> program;
    std::unique_ptr<QWidget> okno;
    TFrameSF1* frame = nullptr;
    TS001Rec puvodniTS001;
    TH002Rec puvodniTH002;

    void SetUp() override
    {
        program = std::make_unique<testsupport::UzivatelskyProgram>();
        program->odpovedi().clear();
        // Copied once the program has started, so TearDown gives back the values that startup left
        // and not those of an earlier test.
        puvodniTS001 = TS001;
        puvodniTH002 = TH002;
        // the tyre layout is this firm's
        if (TH002.ICO.trimmed().isEmpty()) TH002.ICO = "12345678";
        Volby.ObchodPneu = true;
        // The tyre layout needs the option on and this number equal to the firm's own, and two
        // empty numbers do not count as a match. That is why an empty ICO is filled in first.
        Volby.PneuFirmaICO = TH002.ICO.trimmed();
        // Barcode 111 and JK J1 are repeated in variant 1 below, which makes that one the active
        // variant. INFO1 and INFO3 stay empty, so the width and rim can only come from typing.
        testsupport::proved(DataModule1->pFIBDBData, "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, STAT1, CARKOD, JK, INFO8, INFO2) "
                 "values ('MI11000001', 'X', 'Letní', 'ks', '30', '1', '2', 'OL', '111', 'J1', 'CB271', '60')");
        testsupport::proved(DataModule1->pFIBDBData, "insert into S112 (CISLO, POR, JK, CARKOD, EUSTITEK, EPREL) values ('MI11000001', 1, 'J1', '111', 'CB271', 'E1')");
        testsupport::proved(DataModule1->pFIBDBData, "insert into S112 (CISLO, POR, JK, CARKOD, EUSTITEK, EPREL, POZNAMKA) "
                 "values ('MI11000001', 2, 'J2', '222', 'AA168', 'E2', 'druhá')");
        frame = postavEditorVOkne(okno, 1000);
        program->zpracujUdalosti();
    }
    void TearDown() override
    {
        // The window goes first, while the program and the options it was built under still exist.
        // From here on frame must not be used.
        okno.reset();
        Volby.ObchodPneu = false;
        Volby.PneuFirmaICO.clear();
        TS001 = puvodniTS001;
        TH002 = puvodniTH002;
        program.reset();
    }
    void oprava(const QString& cislo)
    {
        {
            // The inner block ends the reading transaction before the correction starts, so it is
            // not held open through the editing.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            tr.start();
            ASSERT_TRUE(frame->Otevri(tr, cislo));
        }
        // The item is first shown for browsing, then switched to correction. The variants are
        // checked once Oprava has run, and the second DetailInit, now with true, comes last.
        frame->DetailInit(false, false);
        frame->Oprava();
        frame->KontrolaS112();
        frame->DetailInit(false, true);
        program->zpracujUdalosti();
    }
    // Edits are found by object name, "Pneu" plus the column in capitals, for example PneuINFO1.
    // The result is null when there is no such edit.
    QLineEdit* panel(const char* sloupec) const { return frame->findChild<QLineEdit*>(QStringLiteral("Pneu") + sloupec); }
    QTableView* grid() const { return frame->findChild<QTableView*>(QStringLiteral("DBGridS112")); }
    // Looks a column up by its header text, case included, so the tests do not depend on column
    // order. Gives -1 when no header matches.
    int sloupec(const char* nazev) const
    {
        for (int c = 0; c < grid()->model()->columnCount(); ++c)
            if (grid()->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String(nazev)) return c;
        return -1;
    }
    // Reads the item row held by the editor, not the database, so it also shows values not yet
    // written.
    QString polozka(const char* pole) const { return frame->Polozka().FieldByName(pole).AsString(); }
};

}   // namespace

TEST_F(PneuVEditoru, PanelAndVariantsInTheEditor)
{
    ASSERT_TRUE(frame->bPneu);
    oprava("MI11000001");
    QLineEdit* sirka = panel("INFO1");
    ASSERT_TRUE(sirka);
    EXPECT_TRUE(sirka->isVisible());
    EXPECT_EQ(panel("INFO2")->text(), "60");
    // INFO8 is CB271: C is the fuel class and the last two characters, 71, are the noise in dB,
    // which together read C71.
    EXPECT_EQ(panel("TRIDAUSPORYPALIVA")->text() + panel("UROVENHLUKUDB")->text(), "C71");
    ASSERT_EQ(grid()->model()->rowCount(), 2);
    EXPECT_TRUE(grid()->isVisible());
    // Row 0 is current because its barcode 111 is the item's.
    EXPECT_EQ(grid()->currentIndex().row(), 0);

    // dimensions typed into the panel: the width moves on by itself
    program->klikni(sirka);
    QTest::keyClick(sirka, Qt::Key_A, Qt::ControlModifier);
    program->pis("205");
    EXPECT_EQ(QApplication::focusWidget(), panel("INFO2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Typed in one go: 55 replaces the selected 60, the focus moves on after two digits, and 16
    // lands in INFO3. Without that move the name checked below could not come out as 205/55 R16.
    program->pis("5516");
    program->klavesa(Qt::Key_Tab);
    program->zpracujUdalosti();
    // The figure agrees with diameter squared times width: 16 * 25.4 + 2 * 205 * 0.55 = 631.9 mm,
    // and 0.6319 * 0.6319 * 0.205 = 0.0819 after rounding.
    EXPECT_EQ(polozka("OBJEM"), "0.0819");
    EXPECT_EQ(polozka("NAZEV"), "205/55 R16");
    EXPECT_EQ(frame->pole("NAZEV")->text(), "205/55 R16");

    // the active variant renumbered in the grid renumbers the item
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(0, sloupec("CARKOD")));
    program->klavesa(Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    program->pis("119");
    program->klavesa(Qt::Key_Return);
    // The grid takes the typed value only after the key, so events must run before the item's edit
    // is read.
    program->zpracujUdalosti();
    EXPECT_EQ(frame->pole("CARKOD")->text(), "119");

    // another variant made active in the correction: the item shows it, nothing written yet
    QAction* aktivni = grid()->findChild<QAction*>(QStringLiteral("mnuS112Aktivni"));
    ASSERT_TRUE(aktivni);
    grid()->setCurrentIndex(grid()->model()->index(1, 0));
    aktivni->trigger();
    program->zpracujUdalosti();
    EXPECT_EQ(frame->pole("CARKOD")->text(), "222");
    EXPECT_EQ(frame->pole("JK")->text(), "J2");
    // The variant's EUSTITEK, EPREL and POZNAMKA arrive in the item's INFO8, INFOK and POZNAMKA1.
    EXPECT_EQ(polozka("INFO8") + "|" + polozka("INFOK") + "|" + polozka("POZNAMKA1"), "AA168|E2|druhá");
    EXPECT_EQ(panel("TRIDAUSPORYPALIVA")->text() + panel("UROVENHLUKUDB")->text(), "A68");
    EXPECT_TRUE(program->odpovedi().texts().isEmpty()) << program->odpovedi().texts().join('\n').toStdString();
}

// Browsing, "Nastav aktivní" writes the item at once and the editor shows it again.
TEST_F(PneuVEditoru, ActiveVariantWrittenAtOnceWhileBrowsing)
{
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        ASSERT_TRUE(frame->Otevri(tr, "MI11000001"));
    }
    frame->DetailInit(false, false);
    program->zpracujUdalosti();
    ASSERT_EQ(grid()->model()->rowCount(), 2);
    QAction* aktivni = grid()->findChild<QAction*>(QStringLiteral("mnuS112Aktivni"));
    ASSERT_TRUE(aktivni);
    grid()->setCurrentIndex(grid()->model()->index(1, 0));
    aktivni->trigger();
    program->zpracujUdalosti();
    EXPECT_TRUE(program->odpovedi().texts().isEmpty()) << program->odpovedi().texts().join('\n').toStdString();
    // Started only after the action has run, so the query sees what was committed; a snapshot
    // taken earlier could miss it.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, "select CARKOD, JK, INFO8, INFOK, POZNAMKA1 from S010 where CISLO = 'MI11000001'");
    q.ExecQuery();
    QStringList radek;
    for (int i = 0; i < q.fieldCount(); ++i) radek << q.field(i).AsString().trimmed();
    EXPECT_EQ(radek.join('|'), "222|J2|AA168|E2|druhá");
    // Writing the variant must not leave the editor in a correction.
    EXPECT_FALSE(frame->Upravy());
    EXPECT_EQ(frame->pole("CARKOD")->text(), "222");
    ASSERT_EQ(grid()->model()->rowCount(), 2);
    EXPECT_EQ(grid()->currentIndex().row(), 1);
}

// Sklady → Položky, a tyre corrected with F9: the active variant renumbered in
// the grid; "Zapsat" writes the item's new barcode and the variants in order.
TEST(UzivatelPneu, VariantRenumberedInTheItemsBookIsWrittenWithTheItem)
{
    testsupport::UzivatelskyProgram p;
    // the options go back however the test ends
    struct Vrat {
        // Copied when vrat is declared, so vrat has to stand above the first change to TH002.
        // Being declared after p, it is also destroyed before it.
        TH002Rec puvodni = TH002;
        ~Vrat()
        {
            Volby.ObchodPneu = false;
            Volby.PneuFirmaICO.clear();
            TH002 = puvodni;
        }
    } vrat;
    if (TH002.ICO.trimmed().isEmpty()) TH002.ICO = "12345678";
    Volby.ObchodPneu = true;
    Volby.PneuFirmaICO = TH002.ICO.trimmed();
    testsupport::proved(DataModule1->pFIBDBData, "update or insert into SC01 (SK, NAZEV, SKLADY) values ('01', 'Pneu', '') matching (SK)");
    testsupport::proved(DataModule1->pFIBDBData, "update or insert into HC05 (MJ, NAZEVMJ) values ('ks', 'kusy') matching (MJ)");
    // Runs after both rows are written by SQL and before the book opens, so that the group 01 and
    // the unit ks used by the tyre are known to the program.
    for (const char* c : {"SC01", "HC05"}) ObnovCis(QLatin1String(c));
    testsupport::proved(DataModule1->pFIBDBData, "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, STAT1, CARKOD, JK) "
             "values ('MI11000001', 'X', 'Letní', 'ks', '01', '1', '2', 'OL', '111', 'J1')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into S112 (CISLO, POR, JK, CARKOD) values ('MI11000001', 1, 'J1', '111')");
    testsupport::proved(DataModule1->pFIBDBData, "insert into S112 (CISLO, POR, JK, CARKOD) values ('MI11000001', 2, 'J2', '222')");
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Sklady"), QStringLiteral("Položky")}));
    p.zpracujUdalosti();
    TFormS11* k = p.okno<TFormS11>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    // No row is picked first: the test relies on the inserted tyre being the current one. Enter
    // then opens its detail page.
    p.klavesa(Qt::Key_Return);
    ASSERT_EQ(k->PageControl1->currentIndex(), TFormS11::StrDetail);
    p.klavesa(Qt::Key_F9);
    ASSERT_TRUE(k->bF9);
    auto* grid = k->FrameSF1->findChild<QTableView*>(QStringLiteral("DBGridS112"));
    ASSERT_TRUE(grid && grid->isVisible());
    ASSERT_EQ(grid->model()->rowCount(), 2);
    int ck = -1;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (grid->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("CARKOD")) ck = c;
    ASSERT_GE(ck, 0);
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // grid itself.
    p.klikni(grid->viewport(), grid->visualRect(grid->model()->index(0, ck)).center());
    p.klavesa(Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    p.pis("119");
    p.klavesa(Qt::Key_Return);
    p.zpracujUdalosti();
    EXPECT_EQ(k->FrameSF1->pole("CARKOD")->text(), "119");
    p.klikni(k->btnZapsat);
    p.zpracujUdalosti();
    // bF9 drops only when the write went through; if it stays set, the messages shown by the
    // program are printed as the reason.
    EXPECT_FALSE(k->bF9) << p.odpovedi().texts().join(" | ").toStdString();
    QStringList radky;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The subquery repeats the item's barcode on each variant row, so one result proves both
        // writes. The first row reads 119 from S010, then POR 1, barcode 119 and J1 from S112.
        db::Query q(tr, "select (select CARKOD from S010 where CISLO = 'MI11000001'), POR, CARKOD, JK from S112 "
                        "where CISLO = 'MI11000001' order by POR");
        for (q.ExecQuery(); !q.Eof(); q.Next())
            radky << q.field(0).AsString() + "|" + q.field(1).AsString() + "|" + q.field(2).AsString() + "|" + q.field(3).AsString();
    }
    EXPECT_EQ(radky, (QStringList{"119|1|119|J1", "119|2|222|J2"}));
}

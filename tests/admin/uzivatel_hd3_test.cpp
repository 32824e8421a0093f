// The book definitions editor as a user works it from a fresh first start:
// "Správce → Nastavení knih", an F4 entry of the stock documents renamed, a
// page change refused during the edit, a workstation's own grid columns made
// from the common ones, a discarded edit, and the F4 list written out as an
// SQL script that isql runs into an empty database.
#include <gtest/gtest.h>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include "admin/formhd3.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace {

using testsupport::UzivatelskyProgram;

// Works the book definitions window with clicks and keys and checks the outcome both in its grids
// and by queries on the system database. The window tests run their steps inside nastaveniKnih,
// which opens the window from the menu and closes it after the step, so the stored rows are
// compared once it is gone. Within a step the order is fixed: choose the book, open the page,
// click a cell to make that list the current one, and only then start the edit. The last test
// leaves the window out and calls TSluzbaDefinic directly.
QString hd3(const char* t) { return QString::fromUtf8(t); }

// Gives one string per row with the columns joined by '|', which is why the tests take single
// columns out with section(). It reads through DataModule1, so a UzivatelskyProgram has to be
// running first.
QStringList sysHD3(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBSys, sql); }

// Runs krok on the open window. An ASSERT inside krok leaves krok alone and not the test, so
// callers wrap this call in ASSERT_NO_FATAL_FAILURE to stop there.
void nastaveniKnih(UzivatelskyProgram& p, const std::function<void(TFormHD3*)>& krok)
{
    // The script is filled before the menu is used, because the menu call opens the window and the
    // step has to be waiting for it by then.
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormHD3*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        krok(f);
        // A step may close the window itself; otherwise it is closed here so that the menu call
        // can return.
        if (f->isVisible()) cesta::klikni(f->btnKonec);
    });
    ASSERT_TRUE(p.menu({hd3("Správce"), hd3("Nastavení knih")}));
}

// The cell (r, column `sloupec`) of a grid clicked.
void bunkaHD3(QTableWidget* g, int r, int c)
{
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // grid. A row scrolled out of view has to be brought into view first, as naKnihuHD3 does.
    UzivatelskyProgram::klikni(g->viewport(), g->visualRect(g->model()->index(r, c)).center());
    UzivatelskyProgram::zpracujUdalosti();
}

// Finds a column by its header text, so the tests do not depend on the column order. A missing
// column is recorded as a failure and gives 0, a valid index, so the calling step goes on; ASSERT
// cannot be used in a function that returns a value.
int sloupecHD3(QTableWidget* g, const char* nazev)
{
    for (int c = 0; c < g->columnCount(); ++c)
        if (g->horizontalHeaderItem(c)->text() == QLatin1String(nazev)) return c;
    ADD_FAILURE() << "no column " << nazev;
    return 0;
}

// Clicks the book's row in the list of books; the lists on the other pages then show that book's
// rows. An unknown book is a recorded failure but does not stop the caller.
void naKnihuHD3(TFormHD3* f, const char* kniha)
{
    QTableWidget* g = f->grid[TFormHD3::Knihy];
    const int c = sloupecHD3(g, "TABULKA");
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, c)->text() == QLatin1String(kniha)) {
            // The click is aimed at a point on the screen, so the row has to be visible before its
            // rectangle is taken.
            g->scrollToItem(g->item(r, c));
            bunkaHD3(g, r, c);
            return;
        }
    ADD_FAILURE() << "no book " << kniha;
}

} // namespace

// Goes through three edits in one window: a description that is written, a number that is refused
// and a kind picked from a list. The comparison at the end shows that only the first of them
// changed the F4 rows.
TEST(NastaveniKnih, AnF4EntryIsRenamedAndThePageIsKeptWhileEditing)
{
    UzivatelskyProgram p;
    // Ordered by PORADI so that grid row i can be compared with predtim[i]; rows 0 and 1 are both
    // edited below.
    const QStringList predtim = sysHD3(QStringLiteral("select PORADI, NAZEV, POPIS from HCF4 where TABULKA = 'S021' order by PORADI"));
    ASSERT_GE(predtim.size(), 3);
    ASSERT_NO_FATAL_FAILURE(nastaveniKnih(p, [&](TFormHD3* f) {
        EXPECT_EQ(f->windowTitle(), hd3("Nastavení parametrů knih"));
        EXPECT_TRUE(f->btnOpravit->isEnabled());
        EXPECT_FALSE(f->btnZapsat->isEnabled());
        naKnihuHD3(f, "S021");
        testsupport::zalozka(f->PageControl1, hd3("Třídění - F4"));
        QTableWidget* g = f->grid[TFormHD3::F4];
        ASSERT_EQ(g->rowCount(), predtim.size());
        const int popis = sloupecHD3(g, "POPIS");
        bunkaHD3(g, 0, popis);
        // The click in the grid, not the page change alone, is what the test relies on to make F4
        // the list that btnOpravit opens.
        ASSERT_EQ(f->aktualni(), TFormHD3::F4);
        cesta::klikni(f->btnOpravit);
        ASSERT_TRUE(f->opravuje());
        EXPECT_FALSE(f->btnKonec->isEnabled());
        EXPECT_FALSE(f->grid[TFormHD3::Knihy]->isEnabled());
        // Another page while the edit is open: refused.
        QTabBar* zalozky = f->PageControl1->tabBar();
        // The tab is clicked through its rectangle as a user would do it, so the refusal is tested
        // on the same path; the index only has to be a page other than F4.
        UzivatelskyProgram::klikni(zalozky, zalozky->tabRect(5).center());
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(cesta::zpravy(p), hd3("Nejdříve dokončete opravu !"));
        EXPECT_EQ(f->PageControl1->tabText(f->PageControl1->currentIndex()), hd3("Třídění - F4"));
        // The refusal is cleared here because the write below is checked by there being no message
        // at all.
        p.odpovedi().clear();
        g->setFocus();
        g->setCurrentCell(0, popis);
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        // The apostrophe is deliberate: it would break a statement that put the text between
        // quotes without doubling it.
        UzivatelskyProgram::pis(hd3("Doklad O'Brien"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        cesta::klikni(f->btnZapsat);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
        EXPECT_FALSE(f->opravuje());
        EXPECT_TRUE(f->btnKonec->isEnabled());
        // Letters in a number column: the write is refused and named, the list read again as it is stored.
        const int poradi = sloupecHD3(g, "PORADI");
        bunkaHD3(g, 1, poradi);
        cesta::klikni(f->btnOpravit);
        g->setFocus();
        g->setCurrentCell(1, poradi);
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::pis(QStringLiteral("abc"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        cesta::klikni(f->btnZapsat);
        // The message counts rows from one, so grid row 1 is reported as "Řádek 2".
        EXPECT_EQ(cesta::zpravy(p), hd3("Řádek 2: údaj PORADI \"abc\" není celé číslo !"));
        EXPECT_FALSE(f->opravuje());
        // The first '|' field of predtim[1] is the PORADI stored before the edit, so "abc" must be
        // gone from the grid as well.
        EXPECT_EQ(g->item(1, poradi)->text(), predtim[1].section(QLatin1Char('|'), 0, 0));
        p.odpovedi().clear();
        // The F5 entries' kind is chosen from "1" to "5".
        testsupport::zalozka(f->PageControl1, hd3("Filtr - F5"));
        QTableWidget* g5 = f->grid[TFormHD3::F5];
        ASSERT_GT(g5->rowCount(), 0);
        ASSERT_EQ(g5->horizontalHeaderItem(2)->text(), QStringLiteral("TYP"));
        bunkaHD3(g5, 0, 2);
        cesta::klikni(f->btnOpravit);
        g5->setFocus();
        g5->setCurrentCell(0, 2);
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        // The editor of the TYP cell is a combo box, found by its object name; it exists only once
        // F2 has opened the cell.
        auto* druh = g5->findChild<QComboBox*>(QStringLiteral("cbDruhF5"));
        ASSERT_TRUE(druh);
        EXPECT_EQ(druh->count(), 5);
        druh->setCurrentIndex(druh->findText(QStringLiteral("4")));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        cesta::klikni(f->btnZapsat);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
        EXPECT_EQ(g5->item(0, 2)->text(), QStringLiteral("4"));
        testsupport::zalozka(f->PageControl1, hd3("Třídění - F4"));
        // After the write the page changes.
        testsupport::zalozka(f->PageControl1, hd3("Tisk - F6"));
        EXPECT_EQ(f->PageControl1->tabText(f->PageControl1->currentIndex()), hd3("Tisk - F6"));
    }));
    QStringList potom = predtim;
    // Keeps fields 0 and 1 (PORADI and NAZEV) and replaces the third: "1|A|old" becomes
    // "1|A|Doklad O'Brien". The other rows must be as they were, including the one whose number
    // was refused.
    potom[0] = potom[0].section(QLatin1Char('|'), 0, 1) + hd3("|Doklad O'Brien");
    EXPECT_EQ(sysHD3(QStringLiteral("select PORADI, NAZEV, POPIS from HCF4 where TABULKA = 'S021' order by PORADI")), potom);
}

// Workstation 3 starts with no columns of its own. Opening the edit fills its list from
// workstation 0, writing stores the copy, and a later edit that is discarded must change neither
// set.
TEST(NastaveniKnih, AWorkstationGetsItsOwnColumnsAndADiscardedEditLeavesNothing)
{
    UzivatelskyProgram p;
    // COLOR is left out of the query on purpose: it is changed for workstation 3 below, and the
    // two sets could not be compared as equal with it in. FIELDNAME in the order settles rows that
    // share a PORADI.
    const QString dotaz = QStringLiteral("select PORADI, FIELDNAME, TITLECAPTION, WIDTH from HCD1 where TABULKA = 'S021' and CISLOPC = %1 "
                                         "order by PORADI, FIELDNAME");
    const QStringList spolecne = sysHD3(dotaz.arg(0));
    ASSERT_FALSE(spolecne.isEmpty());
    ASSERT_TRUE(sysHD3(dotaz.arg(3)).isEmpty());
    QString pole;
    ASSERT_NO_FATAL_FAILURE(nastaveniKnih(p, [&](TFormHD3* f) {
        naKnihuHD3(f, "S021");
        testsupport::zalozka(f->PageControl1, hd3("Kniha - seznam"));
        QTableWidget* g = f->grid[TFormHD3::Seznam1];
        EXPECT_EQ(g->rowCount(), spolecne.size());
        testsupport::prepis(f->edCisloPC, QStringLiteral("3"));
        // With the number 3 typed in, the grid shows that workstation's own rows, and there are
        // none yet.
        EXPECT_EQ(g->rowCount(), 0);
        UzivatelskyProgram::klikni(g->viewport());
        ASSERT_EQ(f->aktualni(), TFormHD3::Seznam1);
        cesta::klikni(f->btnOpravit);
        ASSERT_TRUE(f->opravuje());
        // Starting the edit on the empty list is what brings the common rows in; nothing has been
        // typed so far.
        EXPECT_EQ(g->rowCount(), spolecne.size());
        // F8 on the colour column: the colour dialog's choice goes into the cell.
        const int barva = sloupecHD3(g, "COLOR");
        // Remembered for the query after the window has closed, which looks the coloured column up
        // by its name.
        pole = g->item(0, sloupecHD3(g, "FIELDNAME"))->text();
        g->setFocus();
        g->setCurrentCell(0, barva);
        {
            // The dialog is modal, so its script has to be ready before F8 is pressed; the block
            // ends its life before the steps that follow.
            testsupport::ModalniSkript s;
            s.pak([](QWidget* w) {
                auto* d = qobject_cast<QColorDialog*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                d->setCurrentColor(QColor(1, 2, 3));
                d->accept();
            });
            UzivatelskyProgram::klavesa(Qt::Key_F8);
        }
        // The colour is stored as one number with red in the lowest byte: 1 + 2 × 256 + 3 × 65536
        // = 197121.
        EXPECT_EQ(g->item(0, barva)->text(), QStringLiteral("197121"));
        cesta::klikni(f->btnZapsat);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();

        // A caption typed over, another row entered, then "Storno": nothing is written.
        const int titulek = sloupecHD3(g, "TITLECAPTION");
        bunkaHD3(g, 0, titulek);
        cesta::klikni(f->btnOpravit);
        g->setFocus();
        g->setCurrentCell(0, titulek);
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::pis(QStringLiteral("Zahodit"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        // Leaving the row before "Storno" checks that a change is discarded even when the cursor
        // has moved on from it. With a single row there is nowhere to move.
        if (g->rowCount() > 1) g->setCurrentCell(1, titulek);
        cesta::klikni(f->btnStorno);
        EXPECT_FALSE(f->opravuje());
        EXPECT_NE(g->item(0, titulek)->text(), QStringLiteral("Zahodit"));
    }));
    // Workstation 3 now holds the same columns as workstation 0, and workstation 0 is unchanged,
    // so the edit worked on a copy.
    EXPECT_EQ(sysHD3(dotaz.arg(3)), spolecne);
    EXPECT_EQ(sysHD3(dotaz.arg(0)), spolecne);
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                        QStringLiteral("select COLOR from HCD1 where TABULKA = 'S021' and CISLOPC = 3 and FIELDNAME = :P1"),
                                        {pole}),
              QStringList{QStringLiteral("197121")});
}

// First checks the text of one statement, then lets the window write a script and runs it through
// isql into a new database, where the rows must come out the same as in the source.
TEST(NastaveniKnih, TheScriptOfAListRebuildsItsRowsInAnEmptyDatabase)
{
    // The script's quoting, a null and an apostrophe.
    TSeznamDefinic s;
    s.tabulka = QStringLiteral("HCF4");
    s.sloupce = QStringList{"TABULKA", "PORADI", "NAZEV", "POPIS"};
    // PORADI is marked as a number, yet the expected statement still has it in quotes as '1'.
    s.cisla = {false, true, false, false};
    s.radky = {{QStringLiteral("X1"), QStringLiteral("1"), QVariant(), QStringLiteral("O'Brien")}};
    // This part comes before the look for isql, so the quoting is checked even on a machine where
    // the rest is skipped.
    EXPECT_EQ(TSluzbaDefinic::SqlSkript(s),
              QStringList{QStringLiteral("INSERT INTO HCF4 (TABULKA,PORADI,NAZEV,POPIS) VALUES ('X1','1',NULL,'O''Brien');")});

    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty()) GTEST_SKIP() << "isql-fb is not installed";
    UzivatelskyProgram p;
    QTemporaryDir dir;
    const QString skript = dir.filePath(QStringLiteral("f4.sql"));
    // In SQL, joining a null with || makes the whole result null, so coalesce puts a visible mark
    // in its place and a lost null shows up in the comparison.
    const QString radky = QStringLiteral("select TABULKA || '|' || PORADI || '|' || coalesce(NAZEV, '<null>') || '|' || "
                                         "coalesce(POPIS, '<null>') from HCF4 order by TABULKA, PORADI");
    QStringList puvodni;
    ASSERT_NO_FATAL_FAILURE(nastaveniKnih(p, [&](TFormHD3* f) {
        naKnihuHD3(f, "S021");
        testsupport::zalozka(f->PageControl1, hd3("Třídění - F4"));
        QTableWidget* g = f->grid[TFormHD3::F4];
        bunkaHD3(g, 0, 0);
        // A name with an apostrophe and an empty (null) name first.
        cesta::klikni(f->btnOpravit);
        const int popis = sloupecHD3(g, "POPIS");
        g->setFocus();
        g->setCurrentCell(1, popis);
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        UzivatelskyProgram::pis(hd3("Firma 'Alfa'"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        cesta::klikni(f->btnZapsat);
        ASSERT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
        // The file name is prepared before the click, because btnSQL asks for it at once.
        p.odpovedi().answerFile(skript);
        cesta::klikni(f->btnSQL);
    }));
    // Read after the window has closed, so it includes the edited name. It is limited to S021,
    // while the query run in the copy needs no such condition: the script brings in that book
    // only.
    puvodni = sysHD3(QStringLiteral("select TABULKA || '|' || PORADI || '|' || coalesce(NAZEV, '<null>') || '|' || "
                                    "coalesce(POPIS, '<null>') from HCF4 where TABULKA = 'S021' order by TABULKA, PORADI"));
    QFile f(skript);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList radkySkriptu = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line of the script stands for one row, so the counts have to agree.
    ASSERT_EQ(radkySkriptu.size(), puvodni.size());
    for (const QString& r : radkySkriptu) EXPECT_TRUE(r.startsWith(QStringLiteral("INSERT INTO HCF4 ("))) << r.toStdString();

    const QString kopie = dir.filePath(QStringLiteral("kopie.fdb"));
    QProcess proc;
    proc.start(isql, {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8")});
    ASSERT_TRUE(proc.waitForStarted());
    // The table is committed before the script is read in, so the inserts find it. Headings are
    // switched off so that the output holds just the rows.
    proc.write(QStringLiteral("create database '%1' user 'SYSDBA' default character set UTF8;\n"
                              "create table HCF4 (TABULKA varchar(10) not null, PORADI integer, NAZEV varchar(100), POPIS varchar(60));\n"
                              "commit;\ninput '%2';\ncommit;\nset heading off;\n%3;\nquit;\n")
                   .arg(kopie, skript, radky)
                   .toUtf8());
    // Closing the input tells isql that no more commands will follow.
    proc.closeWriteChannel();
    ASSERT_TRUE(proc.waitForFinished(60000));
    const QString vystup = QString::fromUtf8(proc.readAllStandardOutput());
    ASSERT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();
    QStringList obnovene;
    for (const QString& r : vystup.split(QLatin1Char('\n')))
        if (!r.trimmed().isEmpty()) obnovene << r.trimmed();
    EXPECT_EQ(obnovene, puvodni) << vystup.toStdString();
}

// Changes one column of one row and writes the list back through the service, to see that the
// longer texts in DOTAZ, PODMINKA and TRIDENI survive the round trip.
TEST(NastaveniKnih, ABookRowWithItsQueryTextIsWrittenBackWhole)
{
    UzivatelskyProgram p;
    const QString dotaz = QStringLiteral("select POPIS, DOTAZ, PODMINKA, TRIDENI from HCQ1 where TABULKA = 'S021'");
    const QStringList predtim = sysHD3(dotaz);
    ASSERT_EQ(predtim.size(), 1);
    TSluzbaDefinic sluzba(DataModule1->pFIBDBSys);
    TSeznamDefinic s = sluzba.Nacti(QStringLiteral("HCQ1"), {});
    const int tab = s.sloupec(QStringLiteral("TABULKA")), popis = s.sloupec(QStringLiteral("POPIS"));
    int radek = -1;
    for (int i = 0; i < s.radky.size(); ++i)
        if (s.radky[i][tab].toString() == QLatin1String("S021")) radek = i;
    ASSERT_GE(radek, 0);
    s.radky[radek][popis] = hd3("Skladové doklady – oprava");
    // The second argument says whether the administrator is asking; the same call with false is
    // refused below.
    const TVysledekUkonu v = sluzba.Zapis(s, true);
    ASSERT_TRUE(v) << v.zprava.toStdString() << v.chyba.toStdString();
    QStringList potom = predtim;
    // section with only a start keeps everything from field 1 to the end, so a '|' inside the
    // query text does no harm.
    potom[0] = hd3("Skladové doklady – oprava|") + predtim[0].section(QLatin1Char('|'), 1);
    EXPECT_EQ(sysHD3(dotaz), potom);
    // Anyone but the administrator is refused.
    s.radky[radek][popis] = QStringLiteral("Jiny");
    EXPECT_FALSE(sluzba.Zapis(s, false));
    // The refused write must leave the earlier correction in place.
    EXPECT_EQ(sysHD3(dotaz), potom);
}

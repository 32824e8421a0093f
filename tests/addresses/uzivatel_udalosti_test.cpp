// The address book's events page and list as a user works them on a fresh
// installation: a double click on an event shows its firm, a click on a
// column title sorts the events by it (Shift adds the column), and Shift+F6
// on the list prints the firm's issued invoice under the cursor of the tab
// of its invoices.
#include <gtest/gtest.h>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "addresses/formh32.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "support/fakturytest.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// Decodes the literal as UTF-8, so captions and SQL with Czech letters compare equal to the
// program's own texts.
QString uU(const char* t) { return QString::fromUtf8(t); }

// Runs the statements in the given order inside one transaction and commits after the last, so the
// window opened next reads either all the rows or none.
void ulozU(const QStringList& prikazy)
{
    // The database comes from the global DataModule1, so both tests call this only after
    // constructing UzivatelskyProgram.
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    for (const QString& sql : prikazy) {
        db::Query q(tr, sql);
        q.ExecQuery();
    }
    tr.commit();
}

// Opens the address book through the menu, as a user would. A failed menu step does not stop the
// test here, so callers assert the returned pointer before using it.
TFormH32* otevriU(UzivatelskyProgram& p)
{
    // Texts gathered before the window opens are dropped, so a later look at them covers this
    // window's messages only.
    p.odpovedi().clear();
    EXPECT_TRUE(p.menu({uU("Číselníky"), uU("Adresář firem")}));
    return p.okno<TFormH32>();
}

// Reads the events by row index from the data set, not from the grid, so the result is the order
// the last sort left.
QStringList textyUdalosti(TFormH32* k)
{
    QStringList r;
    for (int i = 0; i < k->DatH034.RecordCount(); ++i)
        r << k->DatH034.valueAt(i, k->DatH034.fieldIndex(QStringLiteral("TEXT"))).toString();
    return r;
}

// Sorts as a user does, by a mouse click on the column title. An assertion failing here leaves
// this helper only; the calling test runs on and its own checks fail.
void klikniTitulek(QTableView* g, const QString& pole, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    auto* model = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(model);
    const int c = model->columnOf(pole);
    ASSERT_GE(c, 0) << pole.toStdString();
    QHeaderView* h = g->horizontalHeader();
    // The click lands in the middle of the section: one starting at x 120 and 80 wide is hit at
    // 160. Near an edge the header would take the press as the start of a resize.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, m, QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
    UzivatelskyProgram::zpracujUdalosti();
}

} // namespace

TEST(UzivatelUdalostiAdresare, ADoubleClickShowsTheEventsFirmAndATitleSortsTheEvents)
{
    UzivatelskyProgram p;
    // Inserted as Cena, Akce, Balík, an order that none of the three expectations below shares, so
    // an unsorted list can't pass for a sorted one.
    ulozU({uU("insert into H031 (CISLO, NAZEV, MISTO) values (1, 'Alfa', 'Praha')"),
           uU("insert into H031 (CISLO, NAZEV, MISTO) values (2, 'Beta', 'Brno')"),
           uU("insert into H034 (ID, ID2, CISLO, CKP, DATUM, TEXT) values (1, 1, 1, 0, current_date - 2, 'Cena')"),
           uU("insert into H034 (ID, ID2, CISLO, CKP, DATUM, TEXT) values (2, 2, 2, 0, current_date - 1, 'Akce')"),
           uU("insert into H034 (ID, ID2, CISLO, CKP, DATUM, TEXT) values (3, 3, 1, 0, current_date, 'Balík')")});
    TFormH32* k = otevriU(p);
    ASSERT_TRUE(k);
    testsupport::zalozka(k->PageControl1, uU("Události"));
    ASSERT_EQ(k->DatH034.RecordCount(), 3);
    // latest first, as it opens
    EXPECT_EQ(textyUdalosti(k), (QStringList{uU("Balík"), uU("Akce"), uU("Cena")}));

    // a click on the title "Text": by the text; on the firm's with Shift: by the firm, then the text
    klikniTitulek(k->GridUdalosti, QStringLiteral("TEXT"));
    EXPECT_EQ(textyUdalosti(k), (QStringList{uU("Akce"), uU("Balík"), uU("Cena")}));
    klikniTitulek(k->GridUdalosti, QStringLiteral("NAZEV"));
    // Sorting by the firm alone leaves Alfa's two events tied. Shift keeps that key and adds the
    // text: Alfa/Balík, Alfa/Cena, Beta/Akce.
    klikniTitulek(k->GridUdalosti, QStringLiteral("TEXT"), Qt::ShiftModifier);
    EXPECT_EQ(textyUdalosti(k), (QStringList{uU("Balík"), uU("Cena"), uU("Akce")}));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();

    // a double click on Beta's event: Beta's firm shown
    auto* model = qobject_cast<MemTableModel*>(k->GridUdalosti->model());
    // Row 2 is the third row of the order just checked, Beta's only event. The assertion below
    // stops the test if the grid and the data set disagree.
    const QModelIndex beta = model->index(2, model->columnOf(QStringLiteral("TEXT")));
    ASSERT_EQ(beta.data().toString(), uU("Akce"));
    const QRect r = k->GridUdalosti->visualRect(beta);
    // visualRect gives viewport coordinates, so both clicks go to the viewport and not to the grid
    // itself.
    QTest::mouseClick(k->GridUdalosti->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(k->GridUdalosti->viewport(), Qt::LeftButton, {}, r.center());
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(k->PageControl1->currentIndex(), 1);
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("NAZEV")).trimmed(), uU("Beta"));
}

TEST(UzivatelUdalostiAdresare, ShiftF6OnTheListPrintsTheFirmsIssuedInvoiceUnderTheCursor)
{
    // Checked before the program starts, so a machine without the tool skips the test at once
    // instead of failing at the end.
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    // The amounts agree with each other: one unit at 100 plus 21 % tax of 21 makes the 121 of the
    // header.
    ulozU({uU("insert into H031 (CISLO, NAZEV, MISTO) values (1, 'Gama', 'Praha')"),
           uU("insert into H023 (FAKTURA, KNIHA, NAZEV, KCBD2, KCDPH2, FAKTCELK, KCCELC, DATVYST, DATDPH) "
              "values (260077, 1, 'Gama', 100, 21, 121, 121, current_date, current_date)"),
           uU("insert into H024 (FAKTURA, RADEK, POPIS, MNOZ, PCENA, KCBD, TYPDPH, SAZBADPH) "
              "values (260077, 1, 'Montáž', 1, 100, 100, '210', 21)")});
    TFormH32* k = otevriU(p);
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->TabControlH1);
    // The tab is found by its caption with the shortcut's ampersand removed, so its position may
    // change. If none matches, -1 stays and the assertion stops the test before it is used as an
    // index.
    int tab = -1;
    for (int i = 0; i < k->TabControlH1->count(); ++i)
        if (k->TabControlH1->tabText(i).remove(QLatin1Char('&')) == uU("Faktury vystavené")) tab = i;
    ASSERT_GE(tab, 0) << "the tab of the firm's issued invoices";
    k->TabControlH1->setCurrentIndex(tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->pFIBDataSet2 && k->pFIBDataSet2->Active());
    // The print takes the row under the cursor, so the cursor has to stand on the invoice before
    // the key is pressed.
    ASSERT_EQ(k->pFIBDataSet2->FieldText(QStringLiteral("FAKTURA")).trimmed(), uU("260077"));
    fakturytest::NahledyPdf nahledy(false);
    // The key press names no widget, so the list needs the focus first.
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F6, Qt::ShiftModifier);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(nahledy.pdf.size(), 1) << p.odpovedi().texts().join(" / ").toStdString();
    const QString text = testsupport::textPdf(nahledy.pdf.first());
    // The number is in the header row H023 and the description only in the line row H024, so the
    // two checks show that both tables reached the print.
    EXPECT_TRUE(text.contains(uU("260077"))) << text.toStdString();
    EXPECT_TRUE(text.contains(uU("Montáž"))) << text.toStdString();
}

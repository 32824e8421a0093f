// "Správce → Údržba databáze" on a fresh first start, worked as an
// administrator does: the tables of a group (the journal for a double-entry
// firm, the cash journal for a single-entry one), the related table's query,
// a code list's name corrected in the grid and written, a key column's edit
// and a typed statement refused, a table listed without keys only looked at,
// and "Reindex" on the page "Údržba", refused to a user without the right.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "admin/formh14.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"

namespace udrzba_okno_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

QStringList polozky(QComboBox* c)
{
    QStringList s;
    for (int i = 0; i < c->count(); ++i) s << c->itemText(i);
    return s;
}

int radekS(QTableWidget* g, int sloupec, const QString& text)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, sloupec) && g->item(r, sloupec)->text() == text) return r;
    return -1;
}

// The cell typed over as a user does: the cell chosen, the text, Enter.
void prepisBunku(QTableWidget* g, int r, int c, const QString& text)
{
    g->setFocus();
    g->setCurrentCell(r, c);
    QTest::keyClick(g, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != g);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    testsupport::pis(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

QStringList sql(const QString& s) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, s); }

TEST(UdrzbaDatabazeOkno, AnAdministratorCorrectsAListedTableAndRebuildsTheIndexes)
{
    UzivatelskyProgram p;
    ASSERT_TRUE(p.menu({u("Správce"), u("Údržba databáze")}));
    TFormH14* f = p.okno<TFormH14>();
    ASSERT_TRUE(f);
    EXPECT_EQ(polozky(f->cmbSkupina), (QStringList{u("Účetnictví"), u("Faktury"), u("Sklady"), u("Číselníky")}));
    const bool ju = TH002.JU;
    for (const bool jednoduche : {false, true}) {
        SCOPED_TRACE(jednoduche);
        TH002.JU = jednoduche;
        f->cmbSkupina->setCurrentIndex(1);
        f->cmbSkupina->setCurrentIndex(0);
        const QStringList t = polozky(f->cmbTabulka);
        EXPECT_EQ(t.contains(u("H052 - Účetní deník")), !jednoduche) << t.join(u'|').toStdString();
        EXPECT_EQ(t.contains(u("H042 - Peněžní deník")), jednoduche) << t.join(u'|').toStdString();
    }
    TH002.JU = ju;
    // an invoice with its lines: the related query follows the link column
    f->cmbSkupina->setCurrentIndex(1);
    EXPECT_EQ(f->cmbTabulka->currentText(), u("H023 - Faktury vystavené"));
    EXPECT_EQ(f->cmbTabulka2->currentText(), u("H024 - Řádky faktury"));
    EXPECT_EQ(f->Memo1->toPlainText(), u("select *\n  from H023"));
    EXPECT_EQ(f->Memo2->toPlainText(), u("select *\n  from H024\n where FAKTURA = :FAKTURA"));

    // a code list corrected in place and written
    f->cmbSkupina->setCurrentIndex(3);
    ASSERT_EQ(f->cmbTabulka->currentText(), u("SC02 - Druhy skladových pohybů"));
    EXPECT_EQ(polozky(f->cmbTabulka2), QStringList{u("-")});
    QTest::mouseClick(f->btnOtevri, Qt::LeftButton);
    ASSERT_GE(f->DBGrid1->rowCount(), 10);
    EXPECT_FALSE(f->btnUloz->isEnabled());
    const int dp = int(f->data1().sloupce.indexOf(u("DP"))), nazev = int(f->data1().sloupce.indexOf(u("NAZEV")));
    const int r = radekS(f->DBGrid1, dp, u("02"));
    ASSERT_GE(r, 0);
    prepisBunku(f->DBGrid1, r, nazev, u("Inventura skladů"));
    EXPECT_TRUE(f->btnUloz->isEnabled());
    EXPECT_FALSE(f->btnOtevri->isEnabled());
    QTest::mouseClick(f->btnUloz, Qt::LeftButton);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_EQ(sql(u("select NAZEV from SC02 where DP = '02'")), QStringList{u("Inventura skladů")});
    EXPECT_FALSE(f->btnUloz->isEnabled());

    // a key column is not corrected: the message, nothing written
    prepisBunku(f->DBGrid1, radekS(f->DBGrid1, dp, u("02")), dp, u("99"));
    QTest::mouseClick(f->btnUloz, Qt::LeftButton);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Klíčový údaj DP nelze opravit !")});
    EXPECT_TRUE(sql(u("select DP from SC02 where DP = '99'")).isEmpty());
    QTest::mouseClick(f->btnZrus, Qt::LeftButton);
    EXPECT_GE(radekS(f->DBGrid1, dp, u("02")), 0);
    p.odpovedi().clear();

    // a typed statement only reads; a typed select opens writable by the listed keys
    testsupport::prepis(f->Memo1, u("update SC02 set NAZEV = 'x'"));
    QTest::mouseClick(f->btnOtevri, Qt::LeftButton);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Dotaz smí být jen jeden příkaz select !")});
    EXPECT_EQ(sql(u("select count(*) from SC02 where NAZEV = 'x'")), QStringList{u("0")});
    p.odpovedi().clear();
    testsupport::prepis(f->Memo1, u("select * from SC02 where DP = '02'"));
    QTest::mouseClick(f->btnOtevri, Qt::LeftButton);
    EXPECT_EQ(f->DBGrid1->rowCount(), 1);
    EXPECT_EQ(f->data1().klice, QStringList{u("DP")});

    // listed without keys: only looked at
    f->cmbTabulka->setCurrentIndex(1);
    ASSERT_EQ(f->cmbTabulka->currentText(), u("UC01 - Členění tržeb (jen k nahlédnutí)"));
    QTest::mouseClick(f->btnOtevri, Qt::LeftButton);
    ASSERT_GE(f->DBGrid1->rowCount(), 3);
    EXPECT_FALSE(f->data1().zapisovatelne());
    EXPECT_FALSE(f->DBGrid1->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(f->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);

    // the indexes, by the administrator only
    testsupport::zalozka(f->PageControl1, u("Údržba"));
    const auto kod = TH002.Kod;
    TH002.Kod = 3;
    QTest::mouseClick(f->btnReindex, Qt::LeftButton);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Přeindexování databáze smí provést jen správce !")});
    TH002.Kod = 0;
    testsupport::proved(DataModule1->pFIBDBData, u("alter index %1 inactive").arg(TSluzbaUdrzby(DataModule1->pFIBDBData).IndexyKReindexu().value(0)));
    QTest::mouseClick(f->btnReindex, Qt::LeftButton);
    TH002.Kod = kod;
    const QString log = f->Memo3->toPlainText();
    EXPECT_TRUE(log.contains(u("otevření databáze"))) << log.toStdString();
    EXPECT_EQ(log.count(QString(78, u'-')), 2) << log.toStdString();
    EXPECT_TRUE(sql(u("select RDB$INDEX_NAME from RDB$INDICES where RDB$INDEX_INACTIVE = 1")).isEmpty());

    QTest::mouseClick(f->btnKonec, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(p.okno<TFormH14>());
}

} // namespace udrzba_okno_test

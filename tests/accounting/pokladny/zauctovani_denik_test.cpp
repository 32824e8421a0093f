// A new cash document offered for posting after "Zapsat" on a fresh
// installation: Yes opens the journal on its cash tab with the document's
// VAT line, the user completes the expense line and writes the journal
// document, which marks the cash document posted; No leaves it unposted.
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include "accounting/formu11.h"
#include "formu14_okno.h"
#include "shared/startup/formh02.h"
#include "support/modalni.h"

namespace formu14_test {

class ZauctovaniDoDeniku : public OknoPokladny {
protected:
    // A receipt of 1 000.00 at the basic rate written through the cash book.
    void zapisPrijem(ui::Answer odpoved)
    {
        nova();
        bunka(QStringLiteral("TYPDPH"), QStringLiteral("210"));
        bunka(QStringLiteral("KCBD"), QStringLiteral("1000"));
        p.odpovedi().clear();
        p.odpovedi().answer(odpoved);
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
    }
};

TEST_F(ZauctovaniDoDeniku, YesFillsTheCashTabAndTheWriteMarksTheDocumentPosted)
{
    zapisPrijem(ui::Yes);
    EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtovat pokladní doklad ?"))) << zpravy().toStdString();
    ASSERT_EQ(radky(u("select DOKLAD, CASTKA, DATUMUC from H025")), QStringList{u("1|1210|")});
    TFormU11* d = p.okno<TFormU11>();
    ASSERT_TRUE(d) << zpravy().toStdString();
    ASSERT_TRUE(d->bF2) << zpravy().toStdString();
    // On screen: the cash tab with the book, the number, the total and the document's line in the list.
    EXPECT_EQ(d->typDok, 25);
    EXPECT_EQ(d->PageControl2->currentIndex(), 4);
    EXPECT_EQ(d->editHlavicky(4, QStringLiteral("RADEK"))->text(), u("1"));
    EXPECT_EQ(d->editHlavicky(4, QStringLiteral("DOKLAD"))->text(), u("1"));
    EXPECT_EQ(d->editHlavicky(4, QStringLiteral("KC"))->text().remove(QChar(0xA0)).remove(QLatin1Char(' ')), u("1210,00"));
    ASSERT_TRUE(d->DBGrid52);
    EXPECT_EQ(d->DBGrid52->rowCount(), 1);
    // The VAT line, and an empty line for the rest since the document does not balance yet.
    ASSERT_EQ(d->DBGridU052[4]->model()->rowCount(), 2) << d->celkMD.toString(2).toStdString() << " " << d->celkDAL.toString(2).toStdString();
    QTableView* g = d->DBGridU052[4];
    auto* m = static_cast<MemTableModel*>(g->model());
    EXPECT_TRUE(m->index(0, m->columnOf(u("UCETM"))).data().toString().startsWith(u("343")));
    EXPECT_EQ(m->index(0, m->columnOf(u("KC"))).data().toString().remove(QChar(0xA0)).remove(QLatin1Char(' ')), u("210,00"));

    // The rest typed into the new line: the account, then the amount.
    napisProtiucet(g, 1, u("602000"), u("1000"));
    EXPECT_EQ(d->celkMD, d->celkDAL) << zpravy().toStdString();

    p.odpovedi().clear();
    QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_FALSE(d->bF2) << zpravy().toStdString();
    const QStringList h052 = radky(u("select UCETM, UCETD, KC from H052 where ZDROJ = 'PP' order by RADEK"));
    ASSERT_EQ(h052.size(), 2) << zpravy().toStdString();
    EXPECT_TRUE(h052.at(0).startsWith(u("211000|343"))) << h052.at(0).toStdString();
    EXPECT_EQ(h052.at(1), u("211000|602000|1000"));
    EXPECT_EQ(radky(u("select count(*) from H025 where DATUMUC is not null")), QStringList{u("1")});

    // The document's total changed since (corrected elsewhere to a base of 1 100.00): the
    // journal's correction offers to post it anew, and Yes puts its lines in again.
    testsupport::proved(DataModule1->pFIBDBData, "update H025 set CASTKA = 1331 where KNIHA = 1 and ZNAK = 'P' and DOKLAD = 1");
    if (d->bF2) {
        p.odpovedi().answer(ui::Yes);
        QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        zpracuj();
    }
    ASSERT_FALSE(d->bF2);
    // The cash book came back to the front: the journal again from the menu.
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Účetní deník")}));
    ASSERT_EQ(p.okno<TFormU11>(), d);
    d->PageControl1->setCurrentIndex(0);
    zpracuj();
    d->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(d->pFIBDataSet1->Locate(u("ZDROJ;DOKLAD"), {u("PP"), u("1000001")}));
    d->window()->activateWindow();
    zpracuj();
    testsupport::UzivatelskyProgram::klikni(d->DBGrid1->viewport());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(d->bF9) << zpravy().toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Došlo ke změně celkové částky pokladního dokladu !\rProvést nové zaúčtování všech položek ?")))
        << zpravy().toStdString();
    EXPECT_EQ(d->editHlavicky(4, QStringLiteral("KC"))->text().remove(QChar(0xA0)).remove(QLatin1Char(' ')), u("1331,00"));
    EXPECT_TRUE(d->editHlavicky(4, QStringLiteral("RADEK"))->isReadOnly());
    // The document's VAT line again, the typed expense line gone, a fresh line for the rest.
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_TRUE(m->index(0, m->columnOf(u("UCETM"))).data().toString().startsWith(u("343")));
    EXPECT_TRUE(m->index(1, m->columnOf(u("UCETM"))).data().toString().isEmpty());
}

TEST_F(ZauctovaniDoDeniku, NoLeavesTheDocumentUnpostedAndACorrectionIsNotOffered)
{
    zapisPrijem(ui::No);
    EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtovat pokladní doklad ?"))) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select count(*) from H025 where DATUMUC is null")), QStringList{u("1")});
    EXPECT_EQ(radky(u("select count(*) from H052")), QStringList{u("0")});
    // The document corrected (back to the list, F9, "Zapsat"): no offer this time.
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    ASSERT_FALSE(k->bF2);
    k->DBGrid1->setFocus();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy().toStdString();
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_FALSE(p.odpovedi().saw(u("Zaúčtovat pokladní doklad ?"))) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select count(*) from H025 where DATUMUC is null")), QStringList{u("1")});
}

// A document left unposted is posted later from the list: "Zaúčtovat" opens
// the journal's cash tab with it, as Yes after the write does.
TEST_F(ZauctovaniDoDeniku, ZauctovatPostsTheListsDocumentLater)
{
    zapisPrijem(ui::No);
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    ASSERT_FALSE(k->bF2);
    ASSERT_TRUE(k->btnZauctovat->isEnabled());
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZauctovat, Qt::LeftButton);
    zpracuj();
    TFormU11* d = p.okno<TFormU11>();
    ASSERT_TRUE(d) << zpravy().toStdString();
    ASSERT_TRUE(d->bF2) << zpravy().toStdString();
    EXPECT_EQ(d->typDok, 25);
    EXPECT_EQ(d->editHlavicky(4, QStringLiteral("DOKLAD"))->text(), u("1"));
    EXPECT_EQ(d->editHlavicky(4, QStringLiteral("KC"))->text().remove(QChar(0xA0)).remove(QLatin1Char(' ')), u("1210,00"));
}

// An expense asked for posting: the journal rows carry the expense's source
// "PV" and credit the cash account.
TEST_F(ZauctovaniDoDeniku, AnExpenseIsPostedUnderItsOwnSource)
{
    // The expense as the cash book leaves it: 100.00 at the basic rate.
    testsupport::proved(DataModule1->pFIBDBData, "insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, DATDPH, POPIS, CASTKA, CASTKADPH)"
                                                 " values (1, 'V', 1, current_date, current_date, 'Nákup', 121, 21)");
    testsupport::proved(DataModule1->pFIBDBData, "insert into H026 (ID, KNIHA, ZNAK, DOKLAD, RADEK, POPIS, TYPDPH, SAZBADPH, KCBD, KCDPH)"
                                                 " values (gen_id(H026_ID, 1), 1, 'V', 1, 1, 'Nákup', '210', 21, 100, 21)");
    ZauctujDoklad(u("PV"), 1000001);
    zpracuj();
    TFormU11* d = p.okno<TFormU11>();
    ASSERT_TRUE(d && d->bF2) << zpravy().toStdString();
    EXPECT_EQ(d->ComboBoxZnak->currentIndex(), 1);
    QTableView* g = d->DBGridU052[4];
    auto* m = static_cast<MemTableModel*>(g->model());
    ASSERT_EQ(m->rowCount(), 2);
    g->setFocus();
    g->setCurrentIndex(m->index(1, m->columnOf(u("UCETM"))));
    zpracuj();
    testsupport::UzivatelskyProgram::pis(u("501000"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    g->setCurrentIndex(m->index(1, m->columnOf(u("KC"))));
    zpracuj();
    testsupport::UzivatelskyProgram::pis(u("100"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    p.odpovedi().clear();
    QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
    zpracuj();
    const QStringList h052 = radky(u("select ZDROJ, DOKLAD, UCETM, UCETD, KC from H052 order by RADEK"));
    ASSERT_EQ(h052.size(), 2) << zpravy().toStdString();
    EXPECT_TRUE(h052.at(0).startsWith(u("PV|1000001|343"))) << h052.at(0).toStdString();
    EXPECT_TRUE(h052.at(0).endsWith(u("|211000|21"))) << h052.at(0).toStdString();
    EXPECT_EQ(h052.at(1), u("PV|1000001|501000|211000|100"));
    EXPECT_EQ(radky(u("select count(*) from H025 where ZNAK = 'V' and DATUMUC is not null")), QStringList{u("1")});
}

// The journal's own cash entry: F2, "Pokladní doklady", the book and sign,
// the number left: the book's unposted documents are listed and Enter takes one.
TEST_F(ZauctovaniDoDeniku, TheJournalsCashTabListsUnpostedDocumentsAndEnterTakesOne)
{
    zapisPrijem(ui::No);
    ASSERT_EQ(radky(u("select count(*) from H025 where DATUMUC is null")), QStringList{u("1")});
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Účetní deník")}));
    TFormU11* d = p.okno<TFormU11>();
    ASSERT_TRUE(d);
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* dlg) {
            auto* b = dlg->findChild<QPushButton*>(QStringLiteral("btnPP"));
            ASSERT_TRUE(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        d->DBGrid1->setFocus();
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    ASSERT_TRUE(d->bF2);
    ASSERT_EQ(d->typDok, 25);
    QLineEdit* kniha = d->editHlavicky(4, QStringLiteral("RADEK"));
    QLineEdit* cislo = d->editHlavicky(4, QStringLiteral("DOKLAD"));
    ASSERT_TRUE(kniha && cislo);
    auto napisDo = [&](QLineEdit* e, const QString& text) {
        testsupport::UzivatelskyProgram::klikni(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        testsupport::UzivatelskyProgram::pis(text);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Tab);
        zpracuj();
    };
    // The book, Tab to the sign: expenses first, the book has none.
    napisDo(kniha, u("1"));
    EXPECT_EQ(d->editHlavicky(4, QStringLiteral("UCETD"))->text(), u("211000"));
    ASSERT_EQ(QApplication::focusWidget(), d->ComboBoxZnak);
    p.odpovedi().clear();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Down);
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    ASSERT_EQ(QApplication::focusWidget(), cislo);
    testsupport::UzivatelskyProgram::pis(u("1"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Nebyl nalezen žádný nezaúčtovaný pokladní(V) doklad"))) << zpravy().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), d->ComboBoxZnak);
    // Receipts: the one written is listed, Enter takes it.
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Up);
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    ASSERT_EQ(d->DBGrid52->rowCount(), 1) << zpravy().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), d->DBGrid52);
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(d->editHlavicky(4, QStringLiteral("KC"))->text().remove(QChar(0xA0)).remove(QLatin1Char(' ')), u("1210,00"));
    EXPECT_TRUE(cislo->isReadOnly());
    EXPECT_FALSE(d->ComboBoxZnak->isEnabled());
    auto* m = static_cast<MemTableModel*>(d->DBGridU052[4]->model());
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_TRUE(m->index(0, m->columnOf(u("UCETM"))).data().toString().startsWith(u("343")));
    // The list now shows the document's line.
    EXPECT_EQ(d->DBGrid52->rowCount(), 1);
    EXPECT_EQ(d->DBGrid52->item(0, 1)->text(), u("210"));
    // its base and VAT as amounts are written: "1 000,00", "210,00"
    EXPECT_EQ(d->DBGrid52->item(0, 2)->text().replace(QChar(0xA0), QLatin1Char(' ')), u("1 000,00"));
    EXPECT_EQ(d->DBGrid52->item(0, 3)->text(), u("210,00"));
    // A supplier account on a receipt is pointed out as the account is left.
    QTableView* g = d->DBGridU052[4];
    g->setFocus();
    g->setCurrentIndex(m->index(1, m->columnOf(u("UCETM"))));
    zpracuj();
    p.odpovedi().clear();
    testsupport::UzivatelskyProgram::pis(u("321000"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("POZOR ! Účet 321 - příjmový doklad !"))) << zpravy().toStdString();
}

}   // namespace formu14_test

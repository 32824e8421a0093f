// Ctrl+Delete in the payments of the issued-invoice book, as the
// administrator of a first start works it.
#include <gtest/gtest.h>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest/QTest>
#include "accounting/faktury/formu13.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "shell/formh01.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

// The test deletes one of two payments through the keyboard and checks the dialogs, the payment
// rows, the log entry in H074 and the paid amount stored on the invoice.
TEST(UzivatelUhrady, CtrlDeleteInThePaymentsDeletesTheChosenPayment)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    // An invoice paid in two parts, as the bank postings leave it.
    testsupport::proved(d, "insert into H023 (FAKTURA, OBDOBI) values (240001, 202401)");
    // The two rows differ only in KC, so the amount alone tells them apart. Together they make the
    // 1000 that the last check starts from.
    for (const char* kc : {"600", "400"})
        testsupport::proved(d, "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA) values (240001, 'BV', 10001, 2, '2024-03-05', :P1, 0, 'CZK')",
                            {QLatin1String(kc)});
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Faktury vystavené")}));
    auto* kniha = program.h01().findChild<TFormU13*>();
    ASSERT_TRUE(kniha);
    // Drops whatever was recorded while the book opened, so that texts() below holds only the
    // dialogs of the deletion.
    program.odpovedi().clear();
    // The payments shown under the list.
    ASSERT_TRUE(kniha->TabControlH1);
    int tab = -1;
    // The tab is found by its caption, with the mnemonic ampersand stripped from a copy of the
    // text. Without a match tab stays -1 and the assertion below stops the test.
    for (int i = 0; i < kniha->TabControlH1->count(); ++i)
        if (kniha->TabControlH1->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Úhrady")) tab = i;
    ASSERT_GE(tab, 0);
    kniha->TabControlH1->setCurrentIndex(tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(kniha->DBGrid2 && kniha->pFIBDataSet2 && kniha->pFIBDataSet2->Active());
    // Fetched to the end first, so that the count is taken over the whole result.
    kniha->pFIBDataSet2->FetchAll();
    ASSERT_EQ(kniha->pFIBDataSet2->RecordCount(), 2);
    // The second payment chosen, then Ctrl+Delete and Yes.
    kniha->DBGrid2->setFocus();
    // Rows count from 0, so index 1 is the second payment; the count check above guarantees that
    // it exists.
    kniha->DBGrid2->setCurrentIndex(kniha->DBGrid2->model()->index(1, 0));
    UzivatelskyProgram::zpracujUdalosti();
    // Read before the deletion, while the row still exists. The test does not assume whether 600
    // or 400 stands second.
    const QString kc = kniha->pFIBDataSet2->FieldText(QStringLiteral("KC")).trimmed();
    // The answer has to be ready before the key press, because the question is asked while the key
    // is being handled.
    program.odpovedi().answer(ui::Yes);
    QTest::keyClick(kniha->DBGrid2, Qt::Key_Delete, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    // The first start logs in its administrator: the one who may delete.
    ASSERT_EQ(TH002.CU, 0);
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList({QStringLiteral("Opravdu chcete vymazat úhradu ?"), QStringLiteral("Úhrada byla vymazána !")}));
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H073"), 1);
    // BV 10001/2 is made of ZDROJ, DOKLAD and RADEK of the inserted row; whatever follows it in
    // the text is not compared.
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H074 where TEXT starting with 'Výmaz úhrady - doklad: BV 10001/2'"), 1);
    // The amount is cut at the decimal comma or point and freed of spaces before toInt. If 400,00
    // was deleted, 1000 - 400 leaves 600 expected.
    EXPECT_EQ(testsupport::hodnota(d, "select cast(KCZAPL as integer) from H023"),
              QString::number(1000 - kc.section(QLatin1Char(','), 0, 0).section(QLatin1Char('.'), 0, 0).remove(QLatin1Char(' ')).toInt()));
}

// The book's button corrects the current invoice's carried-over paid state
// from the previous year's database next to the firm's.
TEST(UzivatelUhrady, TheButtonCorrectsTheCarriedOverPaidStateFromThePreviousYear)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const int rok = TU001.Rok;
    QString cesta = TH002.DataDBName;
    cesta.replace(QStringLiteral("data") + TH002.Rok.str(), QStringLiteral("data") + QString::number(rok - 1));
    // replace() leaves the path as it was when the year's part is not found, and the copy would
    // then aim at the current database.
    ASSERT_NE(cesta, TH002.DataDBName);
    ASSERT_TRUE(QFile::copy(testsupport::templatePath(QStringLiteral("DATA.FDB")), cesta));
    // QFile::copy carries the permissions over, so a copy of a read-only template could not be
    // written to.
    QFile::setPermissions(cesta, QFile::ReadOwner | QFile::WriteOwner);
    const QString konecRoku = QStringLiteral("%1-12-15").arg(rok - 1);
    {
        // The block ends this connection before the program needs the same file.
        db::Database minuly;
        minuly.connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(minuly, "insert into H023 (FAKTURA) values (230005)");
        for (const char* kc : {"500", "200"})
            testsupport::proved(minuly, "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA) values (230005, 'BV', 1, 1, :P1, :P2, 0, 'CZK')",
                                {konecRoku, QLatin1String(kc)});
        minuly.disconnect();
    }
    testsupport::proved(d, "insert into H023 (FAKTURA) values (230005)");
    // This year holds only 500 of the 700 recorded in the previous year's database, which gives
    // the button a difference to correct.
    testsupport::proved(d, "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA) values (230005, 'BV', 1, 1, :P1, 500, 0, 'CZK')",
                        {konecRoku});
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Faktury vystavené")}));
    auto* kniha = program.h01().findChild<TFormU13*>();
    ASSERT_TRUE(kniha);
    program.odpovedi().clear();
    auto* tlacitko = kniha->findChild<QPushButton*>(QStringLiteral("btnOpravaPSuhrad"));
    ASSERT_TRUE(tlacitko);
    program.odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(tlacitko);
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList({QStringLiteral("Opravdu chcete provést opravu poč.stavu úhrad\rfaktury č. 230005 podle archivu ?"),
                           QStringLiteral("Byl opraven poč.stav úhrad vybraných faktur (1) !")}));
    // 700 is 500 + 200 from the previous year; 500 would mean nothing was corrected, 1200 that the
    // sums were added together.
    EXPECT_EQ(testsupport::hodnota(d, "select cast(KCZAPL as integer) from H023 where FAKTURA = 230005"), "700");
    EXPECT_EQ(testsupport::orezaneRadky(d, "select TEXT from H074 where FAKTURA = 230005"),
              QStringList{QStringLiteral("Oprava poč.stavu úhrad podle archivu - 700 CZK")});
}

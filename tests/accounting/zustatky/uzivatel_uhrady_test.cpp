// Ctrl+Delete in the payments of the issued-invoice book, as the
// administrator of a first start works it.
#include <gtest/gtest.h>
#include <QTabBar>
#include <QTableView>
#include <QtTest/QTest>
#include "accounting/faktury/formu13.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

using testsupport::UzivatelskyProgram;

TEST(UzivatelUhrady, CtrlDeleteInThePaymentsDeletesTheChosenPayment)
{
    UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    // An invoice paid in two parts, as the bank postings leave it.
    testsupport::proved(d, "insert into H023 (FAKTURA, OBDOBI) values (240001, 202401)");
    for (const char* kc : {"600", "400"})
        testsupport::proved(d, "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC, CM, MENA) values (240001, 'BV', 10001, 2, '2024-03-05', :P1, 0, 'CZK')",
                            {QLatin1String(kc)});
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Faktury vystavené")}));
    auto* kniha = program.h01().findChild<TFormU13*>();
    ASSERT_TRUE(kniha);
    program.odpovedi().clear();
    // The payments shown under the list.
    ASSERT_TRUE(kniha->TabControlH1);
    int tab = -1;
    for (int i = 0; i < kniha->TabControlH1->count(); ++i)
        if (kniha->TabControlH1->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Úhrady")) tab = i;
    ASSERT_GE(tab, 0);
    kniha->TabControlH1->setCurrentIndex(tab);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(kniha->DBGrid2 && kniha->pFIBDataSet2 && kniha->pFIBDataSet2->Active());
    kniha->pFIBDataSet2->FetchAll();
    ASSERT_EQ(kniha->pFIBDataSet2->RecordCount(), 2);
    // The second payment chosen, then Ctrl+Delete and Yes.
    kniha->DBGrid2->setFocus();
    kniha->DBGrid2->setCurrentIndex(kniha->DBGrid2->model()->index(1, 0));
    UzivatelskyProgram::zpracujUdalosti();
    const QString kc = kniha->pFIBDataSet2->FieldText(QStringLiteral("KC")).trimmed();
    program.odpovedi().answer(ui::Yes);
    QTest::keyClick(kniha->DBGrid2, Qt::Key_Delete, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    // The first start logs in its administrator: the one who may delete.
    ASSERT_EQ(TH002.CU, 0);
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList({QStringLiteral("Opravdu chcete vymazat úhradu ?"), QStringLiteral("Úhrada byla vymazána !")}));
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H073"), 1);
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H074 where TEXT starting with 'Výmaz úhrady - doklad: BV 10001/2'"), 1);
    EXPECT_EQ(testsupport::hodnota(d, "select cast(KCZAPL as integer) from H023"),
              QString::number(1000 - kc.section(QLatin1Char(','), 0, 0).section(QLatin1Char('.'), 0, 0).remove(QLatin1Char(' ')).toInt()));
}

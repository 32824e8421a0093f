// The cash book asks the journal to post a document that another workstation
// posted meanwhile: the journal says so and takes no other document instead.
#include <gtest/gtest.h>
#include "support/qtprint.h"
#include "accounting/formu11.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

TEST(UzivatelPozadavekPokladny, ADocumentPostedMeanwhileIsRefused)
{
    testsupport::UzivatelskyProgram program;
    db::Database& d = DataModule1->pFIBDBData;
    const QDate dnes = programtime::today();
    // Two receipts of the firm's cash book: number 5 posted already, number 6 not.
    testsupport::proved(d, "insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, POPIS, CASTKA, DATUMUC) values (1, 'P', 5, :P1, 'Tržba', 100, :P1)", {dnes});
    testsupport::proved(d, "insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, POPIS, CASTKA) values (1, 'P', 6, :P1, 'Tržba 2', 200)", {dnes});
    ASSERT_TRUE(program.menu({QStringLiteral("Účetnictví"), QStringLiteral("Účetní deník")}));
    TFormU11* k = program.okno<TFormU11>();
    ASSERT_TRUE(k);
    program.odpovedi().clear();
    k->ZapisDoklad1(QStringLiteral("PP"), 1000005);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Pokladní doklad P-5 je již zaúčtován !"))) << program.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(k->U052.IsEmpty());
    EXPECT_NE(k->U051.FieldByName(QStringLiteral("DOKLAD")).AsInt64(), 6);
    EXPECT_EQ(testsupport::pocet(d, "select count(*) from H052"), 0);
}

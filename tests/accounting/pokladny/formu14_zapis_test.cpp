// The write of a cash document from the window: a write that fails keeps
// the entry as the user typed it (no rounding line, no number taken) and
// reports the failure once; F4 takes a column over from the line above.
#include "accounting/pokladny/formu14_okno.h"
#include <QCheckBox>
#include <QPushButton>
#include <stdexcept>
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace formu14_test {

TEST_F(OknoPokladny, AFailedWriteKeepsTheEntryAsTypedAndWritesNothing)
{
    nova();
    ASSERT_TRUE(k->CheckBoxZaok->isChecked());
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("100,40"));
    k->poPraciUkonu = [](TTransakceKnihy&) { throw std::runtime_error("disk full"); };
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    k->poPraciUkonu = nullptr;
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Při zápisu došlo k chybě !")});
    EXPECT_TRUE(k->bF2);
    EXPECT_TRUE(k->btnZapsat->isEnabled());
    // The user's line only, its amount as typed; the number still a proposal.
    EXPECT_EQ(k->ModelU026->rowCount(), 1);
    EXPECT_EQ(hodnota(0, "KCBD"), QStringLiteral("100,40"));
    EXPECT_EQ(pole("CASTKA")->text(), QStringLiteral("100,40"));
    EXPECT_EQ(pole("DOKLAD")->text(), QStringLiteral("1"));
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from H026")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1")), QStringList{u("1")});
    EXPECT_EQ(radky(u("select count(*) from H005 where ZMENA = 'TFormU14.ZapisData' and POPISZMENY = :P1"),
                    {u("Při zápisu došlo k chybě !")}),
              QStringList{u("1")});
    // The same entry written again goes through, rounded to crowns; the new
    // document is offered for posting (the fresh firm's settings) and left unposted.
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Zaúčtovat pokladní doklad ?")}) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select DOKLAD, CASTKA from H025")), QStringList{u("1|100")});
    EXPECT_EQ(radky(u("select count(*) from H026")), QStringList{u("2")});
}

TEST_F(OknoPokladny, F4TakesTheColumnOverFromTheLineAbove)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("210"));
    bunka(QStringLiteral("POPIS"), u("Nájem"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("10"));
    naSloupec(QStringLiteral("KCBD"));
    // Enter from the last column to a new line, then F4 in its text.
    int posledni = k->ModelU026->columnCount() - 1;
    while (posledni > 0 && k->DBGrid21->isColumnHidden(posledni)) --posledni;
    k->DBGrid21->setCurrentIndex(k->ModelU026->index(0, posledni));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(k->ModelU026->rowCount(), 2);
    naSloupec(QStringLiteral("TYPDPH"));
    // the new line proposes the type without VAT: F4 asks before it writes over it
    EXPECT_EQ(hodnota(1, "TYPDPH"), QStringLiteral("009"));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F4);
    zpracuj();
    p.odpovedi().fallback = ui::No;
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Přepsat hodnotu \"009\" ?")});
    EXPECT_EQ(hodnota(1, "TYPDPH"), QStringLiteral("210"));
}

TEST_F(OknoPokladny, ACorrectionFromTheListRewritesTheDocumentUnderItsNumber)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("40"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    ASSERT_EQ(radky(u("select DOKLAD, CASTKA from H025")), QStringList{u("1|40")}) << zpravy().toStdString();
    // Back to the list, the written receipt corrected with F9.
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    ASSERT_FALSE(k->bF2);
    ASSERT_TRUE(k->pFIBDataSet1->Active());
    ASSERT_GE(k->pFIBDataSet1->current(), 0);
    k->DBGrid1->setFocus();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9);
    EXPECT_EQ(pole("DOKLAD")->text(), QStringLiteral("1"));
    EXPECT_TRUE(pole("KNIHA")->isReadOnly());
    ASSERT_EQ(k->ModelU026->rowCount(), 1);
    EXPECT_EQ(hodnota(0, "KCBD"), QStringLiteral("40,00"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("55"));
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(radky(u("select DOKLAD, CASTKA from H025")), QStringList{u("1|55")});
    EXPECT_EQ(radky(u("select RADEK, KCBD from H026")), QStringList{u("1|55")});
    EXPECT_EQ(radky(u("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1")), QStringList{u("2")});
}

TEST_F(OknoPokladny, CorrectingAReceiptInTheEetBookAsksFirst)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("70"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    ASSERT_FALSE(k->bF2);
    // The receipt's sale as the EET book keeps it.
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        db::Query q(tr, QStringLiteral("insert into U161 (ID, ZDROJ, DOKLAD, KCCELK) values (1, 'PP', 1000001, 70)"));
        q.ExecQuery();
        tr.commit();
    }
    const QString otazka = u("Doklad byl zapsán do EET !\rOpravu provádějte tak, aby nebyla ovlivněna EET !\r"
                             "Opravdu chcete opravit příjmový doklad ?");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    k->DBGrid1->setFocus();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{otazka});
    EXPECT_FALSE(k->bF9);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    k->DBGrid1->setFocus();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{otazka});
    EXPECT_TRUE(k->bF9);
}

} // namespace formu14_test


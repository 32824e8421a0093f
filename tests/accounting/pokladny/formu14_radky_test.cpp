// The lines of a cash document typed as a user types them: letters in an
// amount refuse it whole, F5 splits an amount that includes VAT (the VAT first,
// the base the rest, and the write keeps the split), Enter past the
// last column of the last line starts a new line, and the check before the
// write refuses a foreign-currency document without a rate and a receipt
// line of a purchase VAT type, keeping the entry and writing nothing.
#include "accounting/pokladny/formu14_okno.h"
#include <QCheckBox>
#include <QPushButton>
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace formu14_test {

TEST_F(OknoPokladny, LettersDoNotGetIntoAnAmountAndF5SplitsTheVat)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("210"));
    EXPECT_EQ(hodnota(0, "SAZBADPH"), QStringLiteral("21,00"));
    // Letters in an amount refuse the text whole; typed over, the amount is taken.
    p.odpovedi().clear();
    bunka(QStringLiteral("KCBD"), QStringLiteral("1a2b1c"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("'1a2b1c' není platné číslo !")});
    EXPECT_EQ(hodnota(0, "KCBD"), QString());
    p.odpovedi().clear();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_A, Qt::ControlModifier);
    testsupport::UzivatelskyProgram::pis(QStringLiteral("121"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(hodnota(0, "KCBD"), QStringLiteral("121,00"));
    EXPECT_EQ(hodnota(0, "KCDPH"), QStringLiteral("25,41"));
    naSloupec(QStringLiteral("KCBD"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F5);
    zpracuj();
    EXPECT_EQ(hodnota(0, "KCBD"), QStringLiteral("100,00"));
    EXPECT_EQ(hodnota(0, "KCDPH"), QStringLiteral("21,00"));
    EXPECT_EQ(pole("CASTKA")->text(), QStringLiteral("121,00"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
}

// 86,38 at 12 % split by F5 as every document splits it: the VAT 86,38 × 12 /
// 112 = 9,255 rounded once is 9,26 and the base the rest, 77,12 (the base
// first, 77,125 rounded, gave 77,13 and 9,25); the written lines keep it.
TEST_F(OknoPokladny, F5SplitsTheVatOffFirstAndTheWriteKeepsIt)
{
    nova();
    ASSERT_FALSE(HasFatalFailure());
    if (k->CheckBoxZaok->isChecked()) QTest::mouseClick(k->CheckBoxZaok, Qt::LeftButton);
    ASSERT_FALSE(k->CheckBoxZaok->isChecked());
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("215"));
    ASSERT_EQ(hodnota(0, "SAZBADPH"), QStringLiteral("12,00"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("86,38"));
    naSloupec(QStringLiteral("KCBD"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F5);
    zpracuj();
    EXPECT_EQ(hodnota(0, "KCBD"), QStringLiteral("77,12"));
    EXPECT_EQ(hodnota(0, "KCDPH"), QStringLiteral("9,26"));
    EXPECT_EQ(pole("CASTKA")->text(), QStringLiteral("86,38"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();

    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(radky(u("select CASTKA, CASTKADPH from H025")), QStringList{u("86.38|9.26")}) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select KCBD, KCDPH from H026")), QStringList{u("77.12|9.26")});
}

TEST_F(OknoPokladny, EnterPastTheLastLineStartsANewLine)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("5"));
    // Enter from the last shown column of the line.
    int posledni = k->ModelU026->columnCount() - 1;
    while (posledni > 0 && k->DBGrid21->isColumnHidden(posledni)) --posledni;
    k->DBGrid21->setCurrentIndex(k->ModelU026->index(0, posledni));
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(k->ModelU026->rowCount(), 2);
    EXPECT_EQ(k->DBGrid21->currentIndex().row(), 1);
    EXPECT_EQ(k->U026.RecordCount(), 1);   // the first line stored, the second being typed
}

TEST_F(OknoPokladny, AReceiptLineOfAPurchaseVatTypeIsRefusedWithTheLineSelected)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("10"));
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Down);
    k->U026.Append();
    // A purchase type is not offered on a receipt; the picker left, the typed type stays.
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("310"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("20"));
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().contains(u("Chybný typ DPH - doklad nelze zapsat !"))) << zpravy().toStdString();
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(k->DBGrid21->currentIndex().row(), 1);
    EXPECT_EQ(k->ModelU026->fieldName(k->DBGrid21->currentIndex().column()).toUpper(), QStringLiteral("TYPDPH"));
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 1")), QStringList{u("1")});
}

TEST_F(OknoPokladny, AForeignCurrencyDocumentWithoutARateIsRefusedAndNothingWritten)
{
    // The firm's second cash book keeps euros (the user's own book, not a code list).
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        db::Query q(tr, QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MENA, UCET, CISPD, CISVD) "
                                       "values ('PP', 2, :N, 'EUR', '211100', 1, 0)"));
        q.ParamByName(QStringLiteral("N")).setString(u("Pokladna EUR"));
        q.ExecQuery();
        tr.commit();
    }
    nova();
    napis(pole("KNIHA"), QStringLiteral("2"));
    EXPECT_EQ(pole("MENA")->text(), QStringLiteral("EUR"));
    EXPECT_FALSE(k->DBGrid21->isColumnHidden(k->ModelU026->columnOf(QStringLiteral("VALUTY"))));
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("30"));
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().contains(u("Valutová pokladna (EUR) - není zadán kurz !"))) << zpravy().toStdString();
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(pole("CASTKA")->text(), QStringLiteral("30,00"));
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select CISPD from H015 where TYPKNIHY = 'PP' and KOD = 2")), QStringList{u("1")});
}

} // namespace formu14_test

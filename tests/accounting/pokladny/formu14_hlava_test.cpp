// The head of a cash document typed as a user types it: the sign takes only
// P and V and numbers the document by its series, the book brings its name,
// currency and balance, Esc in the book field leaves an empty entry, and a
// text longer than its field is cut, not refused.
#include "accounting/pokladny/formu14_okno.h"
#include <QPushButton>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/programtime.h"

namespace formu14_test {

TEST_F(OknoPokladny, TheSignTakesOnlyPAndVAndNumbersByItsSeries)
{
    nova();
    k->ComboBox106->setFocus();
    zpracuj();
    for (Qt::Key klic : {Qt::Key_X, Qt::Key_1, Qt::Key_Space}) QTest::keyClick(k->ComboBox106, klic);
    EXPECT_EQ(k->ComboBox106->currentText(), QStringLiteral("P"));
    EXPECT_EQ(k->Label3->text(), u("Příjmový doklad"));
    k->ComboBox106->setFocus();
    QTest::keyClicks(k->ComboBox106, QStringLiteral("v"));
    zpracuj();
    EXPECT_EQ(k->ComboBox106->currentText(), QStringLiteral("V"));
    EXPECT_EQ(k->znak, QLatin1Char('V'));
    EXPECT_EQ(k->Label3->text(), u("Výdajový doklad"));
    // The first start's cash book counts receipts and expenditures apart, each from 1.
    EXPECT_EQ(pole("DOKLAD")->text(), QStringLiteral("1"));
    EXPECT_EQ(k->znakCisDok, QLatin1Char('V'));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
}

TEST_F(OknoPokladny, TheBookBringsItsNameAndBalanceAndEscLeavesAnEmptyEntry)
{
    nova();
    // A receipt of 250 Kč written, then the next entry shows the book's balance.
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("250"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    ASSERT_EQ(radky(u("select CASTKA from H025")), QStringList{u("250")}) << zpravy().toStdString();
    ASSERT_TRUE(k->bF2);
    napis(pole("KNIHA"), QStringLiteral("1"));
    EXPECT_EQ(QStringList{pole("NAZEVKNIHY")->text()}, radky(u("select NAZEVKNIHY from H015 where TYPKNIHY = 'PP' and KOD = 1")));
    EXPECT_EQ(pole("ZUSTATEK")->text(), QStringLiteral("250,00"));
    EXPECT_EQ(pole("DOKLAD")->text(), QStringLiteral("2"));
    // Esc in the book field of an entry without lines leaves it.
    pole("KNIHA")->setFocus();
    zpracuj();
    QTest::keyClick(pole("KNIHA"), Qt::Key_Escape);
    zpracuj();
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(radky(u("select count(*) from H025")), QStringList{u("1")});
}

TEST_F(OknoPokladny, ATextLongerThanItsFieldIsCutAndTheDocumentWritten)
{
    nova();
    napis(pole("POPIS"), QString(200, QLatin1Char('x')));
    napis(pole("NAZEVDO"), QString(200, QLatin1Char('y')));
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
    bunka(QStringLiteral("POPIS"), QString(200, QLatin1Char('z')));
    bunka(QStringLiteral("KCBD"), QStringLiteral("10"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(radky(u("select char_length(POPIS), char_length(NAZEVDO) from H025")), QStringList{u("40|40")})
        << zpravy().toStdString();
    EXPECT_EQ(radky(u("select char_length(POPIS) from H026")), QStringList{u("40")});
}

TEST_F(OknoPokladny, ASignChangedOverVatLinesAndADateOfAnotherYearWarnWithoutRefusing)
{
    nova();
    bunka(QStringLiteral("TYPDPH"), QStringLiteral("210"));
    bunka(QStringLiteral("KCBD"), QStringLiteral("100"));
    p.odpovedi().clear();
    k->ComboBox106->setFocus();
    zpracuj();
    QTest::keyClicks(k->ComboBox106, QStringLiteral("v"));
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Došlo ke změně typu pokladního dokladu (P-V) !\rZkontrolujte typ DPH na řádcích dokladu !")});
    EXPECT_EQ(k->znak, QLatin1Char('V'));
    // A date a year back: the warnings, and the date kept with its VAT date.
    const QDate loni = programtime::today().addYears(-1);
    p.odpovedi().clear();
    napis(pole("DATUM"), loni.toString(QStringLiteral("dd.MM.yyyy")));
    ASSERT_FALSE(p.odpovedi().texts().isEmpty());
    EXPECT_TRUE(p.odpovedi().texts().constFirst().startsWith(u("POZOR ! Chybně zadané datum - nesouhlasí rok (")))
        << zpravy().toStdString();
    EXPECT_EQ(pole("DATUM")->text(), loni.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(pole("DATDPH")->text(), loni.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(k->bF2);
}

TEST_F(OknoPokladny, ABookOfOneSeriesNumbersReceiptsAndExpendituresInOneSequence)
{
    // The user's book counts both signs in one series (its second counter emptied).
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        db::Query q(tr, QStringLiteral("update H015 set CISVD = 0 where TYPKNIHY = 'PP' and KOD = 1"));
        q.ExecQuery();
        tr.commit();
    }
    k->OpenDS1();
    // The list and its search know documents by book and number alone.
    EXPECT_EQ(k->Q1orderX, QStringLiteral("KNIHA,DOKLAD"));
    bool hledani = false;
    for (int i = 1; i <= k->f3pocet && i < 16; ++i)
        hledani = hledani || (k->f3param[i].Nazev.str() == QLatin1String("KNIHA;DOKLAD") && k->f3param[i].Popis.str() == QLatin1String("Kniha+Doklad"));
    EXPECT_TRUE(hledani);
    for (const char* znak : {"p", "v"}) {
        SCOPED_TRACE(znak);
        if (!k->bF2) nova();
        k->ComboBox106->setFocus();
        zpracuj();
        QTest::keyClicks(k->ComboBox106, QLatin1String(znak));
        zpracuj();
        bunka(QStringLiteral("TYPDPH"), QStringLiteral("009"));
        bunka(QStringLiteral("KCBD"), QStringLiteral("10"));
        QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
        zpracuj();
    }
    EXPECT_EQ(radky(u("select ZNAK, DOKLAD from H025 order by DOKLAD")), QStringList({u("P|1"), u("V|2")})) << zpravy().toStdString();
    EXPECT_EQ(radky(u("select CISPD, CISVD from H015 where TYPKNIHY = 'PP' and KOD = 1")), QStringList{u("3|0")});
}

} // namespace formu14_test


// The one-sheet workbook writer: what it writes reads back through the
// workbook reader, and a workbook that cannot be made whole leaves nothing of
// itself and an older file of its name as it was.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/sesitcteni.h"
#include "platform/sesitzapis.h"

TEST(ZapisSesitu, TextsAndNumbersReadBackInTheirCells)
{
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("Plán.xlsx"));
    {
        sesit::ZapisSesitu s(soubor);
        s.text(1, 1, QStringLiteral("Výr.číslo"), {true, true, sesit::Modra});
        s.text(1, 28, QStringLiteral("AB"));
        s.cislo(2, 1, 2.5);
        s.cislo(3, 2, -16);
        s.sirkaSloupce(1, 10);
        s.vyskaRadku(1, 17);
        QString chyba;
        ASSERT_TRUE(s.uloz(&chyba)) << chyba.toStdString();
    }
    const auto list = sesit::PrvniList(soubor);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->bunka(1, 1), QStringLiteral("Výr.číslo"));
    EXPECT_EQ(list->bunka(1, 28), QStringLiteral("AB"));
    EXPECT_EQ(list->bunka(2, 1), QStringLiteral("2.5"));
    EXPECT_EQ(list->bunka(3, 2), QStringLiteral("-16"));
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Plán.xlsx")});
}

TEST(ZapisSesitu, AWorkbookNotMadeWholeLeavesTheOlderFile)
{
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("mzdy.xlsx"));
    QFile stary(soubor);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("older");
    stary.close();
    // a cell outside any sheet spoils the workbook: nothing is published
    {
        sesit::ZapisSesitu s(soubor);
        s.text(1, 1, QStringLiteral("x"));
        s.cislo(0, 1, 1);
        QString chyba;
        EXPECT_FALSE(s.uloz(&chyba));
        EXPECT_EQ(chyba, QStringLiteral("Sešit %1 se nepodařilo uložit !").arg(soubor));
    }
    // never saved: nothing left behind either
    { sesit::ZapisSesitu s(soubor); s.text(1, 1, QStringLiteral("y")); }
    ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
    EXPECT_EQ(stary.readAll(), QByteArray("older"));
    stary.close();
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mzdy.xlsx")});
    // a folder that is not there
    sesit::ZapisSesitu s(d.filePath(QStringLiteral("neni/mzdy.xlsx")));
    QString chyba;
    EXPECT_FALSE(s.uloz(&chyba));
    EXPECT_EQ(chyba, QStringLiteral("Sešit %1 nelze založit !").arg(d.filePath(QStringLiteral("neni/mzdy.xlsx"))));
}

// "Uložit objednávky do souboru" and "Načíst objednávky ze souboru" of
// "Sklady → Přijaté objednávky" as a user meets them: the marked orders saved
// as a pair of files, read in again as new orders of the user's book, the
// files gone afterwards.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include "stock/objednavky/forms31.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_soubory_test {

using namespace cesta;

TEST(UzivatelSouboryObjednavek, TwoMarkedOrdersSavedAndReadInAsNewOrders)
{
    UzivatelskyProgram p;
    for (int c : {601, 602})
        proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, CISLOOBJ, MENA) values"
                 " (%1, 1, '2026-12-15', 'Delta s.r.o.', 'Delta s.r.o.', 'D-%1', 'CZK')")
                   .arg(c));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, PCENA, TYPD) values (601, 1, 1, 'SROUB', 'SROUB', 'ks', 3, 10, '2')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, PCENA, TYPD) values (602, 1, 1, 'KABEL', 'KABEL', 'm', 4, 10, '2')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->mnuF8A41 && k->mnuF8A42);
    // Nothing marked: told.
    p.odpovedi().clear();
    k->mnuF8A41->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Nejsou označeny žádné objednávky !"))) << zpravy(p).toStdString();
    k->DBGrid1->setFocus();
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        const QString c = k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed();
        if (c == u("601") || c == u("602")) {
            UzivatelskyProgram::klavesa(Qt::Key_Space);
            zpracuj();
        }
    }
    ASSERT_EQ(k->f5key.size(), 2);
    QTemporaryDir dir;
    // "Export do CSV" of the two: a header and a row per line.
    const QString csv = dir.filePath(u("objednavky.csv"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(csv);
    ASSERT_TRUE(k->mnuF8CSV);
    k->mnuF8CSV->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Export dat byl uložen do souboru:\r") + csv)) << zpravy(p).toStdString();
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().count("\r\n"), 3);
    }
    const QString soubor = dir.filePath(u("prenos.dat"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    k->mnuF8A41->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky byly zapsány do souboru\r") + soubor)) << zpravy(p).toStdString();
    ASSERT_TRUE(QFile::exists(soubor));
    ASSERT_TRUE(QFile::exists(dir.filePath(u("prenos_pol.dat"))));

    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    k->mnuF8A42->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky (2) byly načteny !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_FALSE(QFile::exists(dir.filePath(u("prenos_pol.dat"))));
    // the new orders carry the customer's numbers and their lines under new numbers
    EXPECT_EQ(radky(u("select A.CISLOOBJ, B.CISLO, B.MNOZOBJ from S041 A join S042 B on B.EVIDCIS = A.EVIDCIS"
                      " where A.EVIDCIS not in (601, 602) order by A.CISLOOBJ")),
              (QStringList{u("D-601|SROUB|3"), u("D-602|KABEL|4")}));
    // read once: the same pair cannot come in twice
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    k->mnuF8A42->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().join(u("|")).contains(u("nebyl nalezen"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S041")), QStringList{u("4")});
}

} // namespace objednavky_uzivatel_soubory_test

// Orders handed from one firm to another as a user does it from a fresh
// first start: the customer and the items entered, two orders typed into
// "Sklady → Přijaté objednávky", both marked and saved to the pair of data
// files, a second firm made and chosen, and the pair read into it as its
// own new orders; the pair gone, the first firm's orders as they were.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "shared/context/th002.h"
#include "stock/objednavky/porizeni.h"
#include "uzivatel/skladcesta.h"

namespace objednavky_uzivatel_vymena_test {

using namespace cesta;
using namespace porizeni;

QStringList objednavky()
{
    return radky(u("select A.NAZEVDO, B.CISLO, B.MNOZOBJ, B.PCENA from S041 A join S042 B on B.EVIDCIS = A.EVIDCIS"
                   " order by A.EVIDCIS, B.RADEK"));
}

TEST(UzivatelVymenaObjednavek, TwoOrdersTypedAndSavedAreReadIntoASecondFirmAsItsOwn)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Delta s.r.o.", "Krátká 3", "Olomouc", "77900", "25596641", "CZ25596641"}));
    {
        TFormS21* o = skladcesta::pohybZasob(p);
        ASSERT_TRUE(o);
        ASSERT_NO_FATAL_FAILURE(skladcesta::novaPolozka(p, o, "SROUB", "Šroub M8", {{"PCENA", "12"}}));
        ASSERT_NO_FATAL_FAILURE(skladcesta::novaPolozka(p, o, "MATICE", "Matice M8", {{"PCENA", "3"}}));
    }
    for (const auto& [polozka, mnoz] : {std::pair{"SROUB", "100"}, std::pair{"MATICE", "250"}}) {
        SCOPED_TRACE(polozka);
        TFormS31* k = nova(p);
        ASSERT_TRUE(k);
        zakaznik(k, "Delta s.r.o.");
        klikni(k->FrameSF5->DBGridA2->viewport());
        ASSERT_NO_FATAL_FAILURE(napisRadek(k, polozka, mnoz));
        p.odpovedi().clear();
        zapis(p, k);
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    }
    const QStringList prvni = objednavky();
    ASSERT_EQ(prvni, (QStringList{u("Delta s.r.o.|SROUB|100|12"), u("Delta s.r.o.|MATICE|250|3")}));
    const QStringList cislaPrvni = radky(u("select EVIDCIS from S041 order by EVIDCIS"));

    // Both marked in the list, saved to the pair.
    TFormS31* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    k->activateWindow();
    k->DBGrid1->setFocus();
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key, cislaPrvni);
    QTemporaryDir dir;
    const QString soubor = dir.filePath(u("objednavky.dat"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    k->mnuF8A41->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky byly zapsány do souboru\r") + soubor)) << zpravy(p).toStdString();
    ASSERT_TRUE(QFile::exists(dir.filePath(u("objednavky_pol.dat"))));

    // A second firm, made in "Správce → Firmy" and chosen.
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        klikni(f->btnNova);
        ASSERT_NO_FATAL_FAILURE(napisPoleFirmy(f, {{"NAZEV", "Pobočka Brno s.r.o."}, {"MISTO", "Brno"}}));
        klikni(f->btnUlozit);
    }));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* d) {
            auto* hledani = d->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            ASSERT_TRUE(hledani);
            testsupport::pis(hledani, QStringLiteral("Pobočka"));
            QTest::keyClick(hledani, Qt::Key_Return);
        });
        ASSERT_TRUE(p.menu({u("Správce"), u("Výběr firmy")}));
    }
    ASSERT_NE(TH002.CisloFirmy, 0) << zpravy(p).toStdString();
    ASSERT_EQ(radky(u("select count(*) from S041")), QStringList{u("0")});

    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    zpracuj();
    TFormS31* druha = p.okno<TFormS31>();
    ASSERT_TRUE(druha);
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    druha->mnuF8A42->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávky (2) byly načteny !"))) << zpravy(p).toStdString();
    EXPECT_EQ(objednavky(), prvni);
    // Numbered from the second firm's own series, the list showing them.
    EXPECT_EQ(radky(u("select count(distinct EVIDCIS) from S041")), QStringList{u("2")});
    // A third order typed there takes the number after them.
    EXPECT_EQ(QString::number(druha->PosledniCisloObjednavky()), radky(u("select max(EVIDCIS) from S041")).value(0));
    EXPECT_EQ(radky(u("select count(*) from S042 where ID is null")), QStringList{u("0")});
    EXPECT_EQ(druha->DBGrid1->model()->rowCount(), 2);
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_FALSE(QFile::exists(dir.filePath(u("objednavky_pol.dat"))));
}

} // namespace objednavky_uzivatel_vymena_test

// The page "Dezény" of "Sklady → Položky" under the tyre trade as a user
// works it: patterns entered with F2 get their picture names, a pattern of
// a name taken is refused, a correction is written, a pattern on an item is
// not deleted, the patterns without items are marked, and the items get
// the standard picture names; under the foreign price lists the pictures are
// copied with every copy checked and new gallery rows numbered from 1.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/polozky/dalsipolozky.h"
#include "stock/polozky/dezenypolozek.h"

using testsupport::UzivatelskyProgram;

namespace polozky_dezeny_test {

QString u(const char* t) { return QString::fromUtf8(t); }
void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }

struct Pneu {
    Pneu() { Volby.ObchodPneu = true; }
    ~Pneu() { Volby.ObchodPneu = false; }
};

void napis(QLineEdit* e, const QString& text)
{
    e->setFocus();
    zpracuj();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(text);
    QTest::keyClick(e, Qt::Key_Tab);
    zpracuj();
}

void naDezen(TFormS11* k, const QString& dezen)
{
    auto* m = k->DBGridS111->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == dezen) {
            k->DBGridS111->setFocus();
            k->DBGridS111->setCurrentIndex(m->index(r, 0));
            zpracuj();
            return;
        }
    FAIL() << "no pattern " << dezen.toStdString();
}

TEST(PolozkyDezeny, PatternsGetTheirPictureNamesAndOneOnAnItemStays)
{
    EXPECT_EQ(stock::polozky::NazevFotoDezenu(u("A/B+")), u("abplus.jpg"));
    EXPECT_EQ(stock::polozky::NazevFotoPolozky(u("185/65 R15")), u("18565r15.jpg"));
    UzivatelskyProgram p;
    Pneu pneu;   // the tyre trade of the installation, after the start has read its settings
    pdt::uloz({u("insert into S010 (CISLO, NAZEV, MJ, INFO4) values ('P1', 'Pneu', 'ks', '185/65 R15')"),
               u("insert into S010 (CISLO, NAZEV, MJ, INFO4, NAZEVFOTO) values ('P2', 'Pneu', 'ks', 'Ice', 'ice.jpg')")});
    TFormS11* k = pdt::otevri(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->PageControl1->isTabVisible(TFormS11::StrDezeny));
    QTabBar* b = k->PageControl1->tabBar();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(TFormS11::StrDezeny).center());
    zpracuj();
    ASSERT_TRUE(k->DBGridS111);
    EXPECT_TRUE(k->EditDezen->isReadOnly());

    // Two patterns entered with F2: the name gives the short and long names and the picture name.
    for (const char* d : {"A/B+", "185/65 R15"}) {
        k->DBGridS111->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
        ASSERT_TRUE(k->bF9) << d;
        ASSERT_FALSE(k->EditDezen->isReadOnly());
        napis(k->EditDezen, u(d));
        EXPECT_EQ(k->EditNazevD1->text(), u(d));
        pdt::klikni(k->btnZapsat);
        EXPECT_FALSE(k->bF9) << pdt::zpravy(p).toStdString();
    }
    EXPECT_EQ(pdt::radky(u("select DEZEN, NAZEVD1, NAZEVD2, NAZEVFOTO from S111 order by DEZEN")),
              (QStringList{u("185/65 R15|185/65 R15|185/65 R15|18565r15.jpg"), u("A/B+|A/B+|A/B+|abplus.jpg")}));

    // The name again in other letters: refused, nothing written.
    k->DBGridS111->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    napis(k->EditDezen, u("a/b+"));
    p.odpovedi().clear();
    pdt::klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().saw(u("Dezen s názvem \"a/b+\" již existuje !\rZadaný dezén nelze zapsat !"))) << pdt::zpravy(p).toStdString();
    pdt::klikni(k->btnZrusit);
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(pdt::hodnota(u("select count(*) from S111")), u("2"));

    // A correction of a pattern, its name kept: written.
    ASSERT_NO_FATAL_FAILURE(naDezen(k, u("A/B+")));
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9);
    napis(k->EditPopisD, u("Zimní dezén"));
    p.odpovedi().clear();
    pdt::klikni(k->btnZapsat);
    EXPECT_FALSE(k->bF9) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(u("select DEZEN, POPISD from S111 where DEZEN = 'A/B+'")), QStringList{u("A/B+|Zimní dezén")});

    // The pattern of item P1 is not deleted.
    ASSERT_NO_FATAL_FAILURE(naDezen(k, u("185/65 R15")));
    p.odpovedi().clear();
    pdt::klikni(k->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Vybraný dezén je zadán na (1) položkách !\rDezén není možné zrušit !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::hodnota(u("select count(*) from S111")), u("2"));

    // The patterns without items marked and shown alone.
    QAction* neaktivni = k->mnuA81->findChild<QAction*>(u("mnuA81_12"));
    ASSERT_TRUE(neaktivni);
    p.odpovedi().clear();
    neaktivni->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly nalezeny neaktivní dezény (1) - bez položek !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(k->seznamS111, QStringList{u("A/B+")});
    EXPECT_EQ(k->DBGridS111->model()->rowCount(), 1);

    // The items of a pattern without a picture get its standard name.
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(TFormS11::StrSeznam).center());
    zpracuj();
    ASSERT_TRUE(k->btnNazvyFoto->isVisible());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    pdt::klikni(k->btnNazvyFoto);
    EXPECT_TRUE(p.odpovedi().saw(u("Bylo aktualizováno 1 položek !"))) << pdt::zpravy(p).toStdString();
    EXPECT_EQ(pdt::radky(u("select CISLO, NAZEVFOTO, coalesce(ZPUSOBFOTO, 0) from S010 order by CISLO")),
              (QStringList{u("P1|18565r15.jpg|3"), u("P2|ice.jpg|0")}));
}

TEST(PolozkyDezeny, PicturesForTheForeignPriceListsAreCopiedEachCheckedAndNumberedFromOne)
{
    UzivatelskyProgram p;
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    QDir().mkpath(slozka.filePath(u("3")));
    for (const char* f : {"3/hlavni.jpg", "3/K1_b.jpg"}) {
        QFile s(slozka.filePath(u(f)));
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("jpg");
    }
    pdt::uloz({u("insert into S010 (CISLO, NAZEV, MJ, INFO8, POZNAMKA1, NAZEVFOTO) values ('K1', 'Pneu', 'ks', 'ECZ', 'Zimni pneu', 'hlavni.jpg')"),
               u("insert into S010 (CISLO, NAZEV, MJ, INFO8, NAZEVFOTO) values ('K2', 'Pneu', 'ks', 'X', 'hlavni.jpg')")});
    const auto proved = [](const TUkonKnihy& u) {
        db::Transaction tr(DataModule1->pFIBDBData);
        return TProvadecUkonu(tr).Proved(u, QStringLiteral("S010"));
    };
    // The target folder cannot be made (a file stands in its place): refused, nothing written.
    {
        QFile prekazka(slozka.filePath(u("2")));
        ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    }
    auto pocty = std::make_shared<QPair<int, int>>(0, 0);
    TVysledekUkonu v = proved(stock::polozky::UkonFoto2(slozka.path(), u("ab-"), pocty));
    EXPECT_FALSE(v.hotovo());
    EXPECT_TRUE(v.zprava.contains(u("se nepodařilo vytvořit"))) << v.zprava.toStdString();
    EXPECT_EQ(pdt::hodnota(u("select coalesce(NAZEVFOTO2, '-') from S010 where CISLO = 'K1'")), u("-"));
    QFile::remove(slozka.filePath(u("2")));

    v = proved(stock::polozky::UkonFoto2(slozka.path(), u("ab-"), pocty));
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString() << v.zprava.toStdString();
    EXPECT_EQ(*pocty, qMakePair(1, 2));
    EXPECT_EQ(pdt::hodnota(u("select NAZEVFOTO2 from S010 where CISLO = 'K1'")), u("ab-zimni-pneu-K1.jpg"));
    EXPECT_EQ(pdt::radky(u("select CISLO, PORADI, NAZEVFOTO2, ZPUSOBFOTO from S033")), QStringList{u("K1|1|ab-zimni-pneu-K1_b.jpg|3")});
    EXPECT_TRUE(QFile::exists(slozka.filePath(u("2/ab-zimni-pneu-K1.jpg"))));
    EXPECT_TRUE(QFile::exists(slozka.filePath(u("2/ab-zimni-pneu-K1_b.jpg"))));
    // Run again: the gallery keeps its one row.
    ASSERT_TRUE(proved(stock::polozky::UkonFoto2(slozka.path(), u("ab-"), pocty)).hotovo());
    EXPECT_EQ(pdt::hodnota(u("select count(*) from S033")), u("1"));
}

} // namespace polozky_dezeny_test

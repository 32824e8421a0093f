// "Uzávěrka nák." of the book of stock documents as its user runs it: a
// receipt typed and written in "Pohyb zásob" waits for the closing; the
// button asks, the cards of the receipt's group meet their average in one
// price-difference document and the receipt is taken. "Export dat pro GFK"
// of the action menu: the previous month proposed, the file saved where the
// user names it, a folder nobody may write into told.
#include <gtest/gtest.h>
#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>
#include "platform/codepage.h"
#include "stock/knihadokladu/dialogysestav.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/polozky/forms11.h"
#include "stock/pohyb/forms21.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace skladdoklady_uzaverka_test {

using namespace cesta;

QStringList radky(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

TEST(UzivatelSkladDokladyUzaverka, AWrittenReceiptIsClosedIntoTheAverageOfItsGroup)
{
    UzivatelskyProgram p;
    // The firm's stock parameters: receipts wait for the closing, the items
    // grouped by their statistical group 1, the differences of type 10.
    TS001.CenRozDp2 = QStringLiteral("10");
    TS001.CenRozNaz = QStringLiteral("STAT1");
    TS001.CenRozMin = Currency();
    struct Vrat {
        ~Vrat()
        {
            TS001.CenRozDp2 = QString();
            TS001.CenRozNaz = QString();
        }
    } vrat;
    for (const char* c : {"SROUB1", "SROUB2"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, STAT1) values ('%1', '%1', 'ks', '1', '30', '2', 100, 150, 'SRB')")
                   .arg(QLatin1String(c)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'SROUB1', 'SROUB1', 'ks', 10, 1000, 100)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'SROUB2', 'SROUB2', 'ks', 9, 1080, 120)"));

    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    zpracuj();
    radkypohybu::vezmiPolozku(o, u("sroub2"), QStringLiteral("1"));
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    const QStringList prijemka = radky(u("select DOKLAD, BF from S021"));
    ASSERT_EQ(prijemka.size(), 1) << zpravy(p).toStdString();
    ASSERT_TRUE(prijemka.first().endsWith(u("|9"))) << prijemka.first().toStdString();
    const QString cisloPrijemky = prijemka.first().section(QLatin1Char('|'), 0, 0);
    // Ten of each item now, at different values.
    const QStringList pred = radky(u("select ZUST, KZUST from S011 order by CISLO"));
    ASSERT_EQ(pred.size(), 2);
    ASSERT_NE(pred[0], pred[1]);
    const QString celkem = radky(u("select sum(KZUST) from S011")).value(0);

    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnUzavNak->isVisible());
    ASSERT_TRUE(k->btnUzavNak->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu provést přepočet průměrných cen ?"
    klikni(k->btnUzavNak);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu provést přepočet průměrných cen ?"),
                                                 u("Byla provedena uzávěrka nákupu !\nAktualizovány průměrné ceny položek (2)")}));
    EXPECT_EQ(radky(u("select BF, BH from S021 where DOKLAD = ") + cisloPrijemky), QStringList{u("0|A")});
    // Both at the group's average, together worth what they were.
    const QStringList po = radky(u("select ZUST, KZUST from S011 order by CISLO"));
    ASSERT_EQ(po.size(), 2);
    EXPECT_EQ(po[0], po[1]);
    EXPECT_EQ(radky(u("select sum(KZUST) from S011")).value(0), celkem);
    EXPECT_EQ(radky(u("select count(*), sum(R.KC) from S022 R join S021 H on H.DOKLAD = R.DOKLAD"
                      " where H.NAZEVDO = 'zaúčtování cenových rozdílů'")),
              QStringList{u("2|0")});

    // Nothing new: the closing says so and writes nothing.
    p.odpovedi().clear();
    klikni(k->btnUzavNak);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyl nalezen žádný doklad pro přepočet průměrných cen !")});
}

// The action menu's GfK export over last month's sale: the dialog proposes
// the month, the save dialog its file name; the file holds the item sold
// and the message its name and count; a file in a folder nobody may write
// into is told and nothing is written.
TEST(UzivatelSkladDokladyUzaverka, TheGfKFileOfLastMonth)
{
    UzivatelskyProgram p;
    const QDate dnes = programtime::today();
    const QDate minuly = dnes.addDays(-dnes.day());
    if (minuly.year() != dnes.year()) GTEST_SKIP() << "last month lies in the year before";
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, CARKOD, PCENAD) values ('SROUB', 'Šroub', 'ks', '1', '8590001', 12.1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'SROUB', 'Šroub', 'ks', 4)"));
    proved(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, BS, KURZ) values (240001, '52', 'PR', '%1', 'Novák', 'N', 1)")
               .arg(minuly.toString(Qt::ISODate)));
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA, KC,"
             " PORIZNAK, PCENA, PCENAD) values (240001, 1, '%1', '52', 'PR', 2, 'A', 'N', 1, 'SROUB', 'Šroub', 'ks', '1', 4, 5,"
             " 20, 0, 10, 12.1)")
               .arg(minuly.toString(Qt::ISODate)));
    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    QTemporaryDir slozka;
    const auto spust = [&](const QString& soubor) {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEB*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->Datum1->date(), QDate(minuly.year(), minuly.month(), 1));
            EXPECT_EQ(d->Datum2->date(), minuly);
            EXPECT_EQ(d->Sklad2->text(), u("999"));
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Výstup dat pro agenturu Gfk"));
            auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(jmeno);
            EXPECT_EQ(jmeno->text(), u("gfk_") + minuly.toString(u("yyyyMM")) + u(".csv"));
            jmeno->setFocus();
            jmeno->selectAll();
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        QAction* a = k->MenuF8->findChild<QAction*>(QStringLiteral("mnuCF8_9"));
        ASSERT_TRUE(a && a->isEnabled());
        k->MenuF8->close();
        p.odpovedi().clear();
        a->trigger();
        zpracuj();
    };
    const QString soubor = slozka.filePath(u("gfk.csv"));
    spust(soubor);
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Byl vytvořen výstup dat pro agenturu Gfk\nSoubor      : ") + soubor + u("\nPočet vět  : 1")});
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(codepage::decode(f.readAll(), codepage::CP1250),
              u("Cislo;Nazev;Popis;EAN;MJ;Stav;Nakup;Prodej;ProdCenaD\r\n\"SROUB\";\"Šroub\";\"\";\"8590001\";\"ks\";0,00;0,00;4,00;12,10;\r\n"));

    // A folder nobody may write into, not even the administrator.
    const QString chybi = u("/proc/gfk.csv");
    spust(chybi);
    ASSERT_EQ(p.odpovedi().texts().size(), 1);
    EXPECT_TRUE(p.odpovedi().texts().first().startsWith(u("Soubor ") + chybi + u(" nelze zapsat !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(QFile::exists(chybi));
}

// The closing by the items' average prices of an installation with that
// option: a receipt typed in "Pohyb zásob" waits for it; the button asks,
// writes the item's average over its stock, lists the line whose price is
// more than a fifth off it, shows the item marked in the item book and
// leaves its log in the work folder. Nothing new the next time: nothing
// written and no log.
TEST(UzivatelSkladDokladyUzaverka, TheAveragePriceClosingOfAWrittenReceipt)
{
    UzivatelskyProgram p;
    Volby.UzaverkaPrumCeny = true;
    struct Vrat {
        ~Vrat() { Volby.UzaverkaPrumCeny = false; }
    } vrat;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA) values ('NB', 'NB', 'ks', '1', '30', '2', 160, 200)"));
    // Ten at 100 in stock, the card's price for the receipt 160.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA) values (1, 'NB', 'NB', 'ks', 10, 1000, 160)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    zpracuj();
    radkypohybu::vezmiPolozku(o, u("nb"), QStringLiteral("10"));
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    const QStringList prijemka = radky(u("select DOKLAD, BF from S021"));
    ASSERT_EQ(prijemka.size(), 1) << zpravy(p).toStdString();
    ASSERT_TRUE(prijemka.first().endsWith(u("|9"))) << prijemka.first().toStdString();
    const QString cislo = prijemka.first().section(QLatin1Char('|'), 0, 0);
    const QStringList stav = radky(u("select sum(ZUST), sum(KZUST + PNZUST) from S011 where CISLO = 'NB'"));
    ASSERT_EQ(stav, QStringList{u("20|2600")}) << "the receipt of 10 at 160 on the card";
    const QString log = FormH02->programDir + TH002.WrkDirName.trimmed() + u("/uzav_nakupu_") + cislo + u(".txt");
    QFile::remove(log);

    TFormS13* k = knihadokladu::kniha(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnUzavNak->isVisible());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), u("Položky s rozdílem nákupní a průměrné ceny > 20%"));
            auto* g = w->findChild<QTableView*>(QStringLiteral("DBGrid1"));
            ASSERT_TRUE(g);
            ASSERT_EQ(g->model()->rowCount(), 1);
            QPushButton* tisk = w->findChild<QPushButton*>(QStringLiteral("btnTisk"));
            ASSERT_TRUE(tisk && tisk->isEnabled());
            {
                // The list printed into the preview, saved as a PDF.
                testsupport::ModalniSkript nahled;
                nahled.pak(ulozNahled(vystup.path(), QStringLiteral("rozdily")));
                QTest::mouseClick(tisk, Qt::LeftButton);
                zpracuj();
            }
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnKonec")), Qt::LeftButton);
        });
        klikni(k->btnUzavNak);
        zpracuj();
    }
    if (testsupport::maProgram(QStringLiteral("pdftotext"))) {
        const QString pdf = testsupport::textPdf(vystup.filePath(QStringLiteral("rozdily.pdf")));
        for (const QString& co : {u("Položky s rozdílem nákupní a průměrné ceny > 20%"), u("NB"), u("160,00"), u("130,00"),
                                  u("23,08"), cislo})
            EXPECT_TRUE(pdf.contains(co)) << co.toStdString() << " in\n" << pdf.toStdString();
    }
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu provést přepočet průměrných cen ?"),
                                                 u("Byly nalezeny položky (1) s rozdílem nákupní a průměrné ceny > 20%"),
                                                 u("Byla provedena uzávěrka nákupu !\nByly aktualizovány průměrné ceny položek (1)")}));
    EXPECT_EQ(radky(u("select PRUMCENA1 from S010 where CISLO = 'NB'")), QStringList{u("130")});
    EXPECT_EQ(radky(u("select BF, BH from S021")), QStringList{u("0|A")});
    auto* polozky = OtevreneOkno<TFormS11>();
    ASSERT_TRUE(polozky) << "the item book shows the items priced";
    EXPECT_EQ(polozky->f5key, QStringList{u("NB")});
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << log.toStdString();
    const QString text = QString::fromUtf8(f.readAll());
    for (const QString& krok : {u("start zpracování"), u("NB zapsána průměrná cena"), u("NB zapsán protokol změny > 20%"),
                                u("potvrzení zápisu do DB (commit)"), u("otevřena kniha položek"), u("konec zpracování")})
        EXPECT_TRUE(text.contains(u(" - ") + krok)) << krok.toStdString() << " in\n" << text.toStdString();
    f.close();
    QFile::remove(log);

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnUzavNak);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu provést přepočet průměrných cen ?"),
                                                 u("Byla provedena uzávěrka nákupu !\nNebyly nalezeny žádné nové nákupy !")}));
    EXPECT_FALSE(QFile::exists(log));
}

} // namespace skladdoklady_uzaverka_test

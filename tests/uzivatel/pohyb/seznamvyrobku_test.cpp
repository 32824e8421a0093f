// A sale in "Sklady → Pohyb zásob" filled from a product list for invoicing
// as a user works it: the lines grid's menu "Načíst seznam výrobků", the file
// chosen; each product one line of quantity 1 with the job and the order's
// symbol of its production order, the products not on stock listed, the rows
// rebuilt with the document's invoice and date. A list without the item
// column says so and fills nothing.
#include <gtest/gtest.h>
#include "shared/records/ts002.h"
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "shared/printing/soubory.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_seznamvyrobku_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the items book, the cards and the production orders hold.
void vyrobky()
{
    for (const char* c : {"K 12", "P123", "123"})
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                 " values ('%1', '%1', 'Výrobek', 'ks', '1', '30', '2', 1000, 2000, 2420)")
                   .arg(QLatin1String(c)));
    for (const auto& [c, mnoz] : {std::pair{"K 12", 5}, std::pair{"P123", 0}, std::pair{"123", 3}})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " values (1, '%1', '%1', 'ks', %2, 0, 1000, 2000, 2420)")
                   .arg(QLatin1String(c))
                   .arg(mnoz));
    proved(u("insert into V046 (CISLOVP, NAZEV, POPIS, ZAKAZKA) values ('K 12', 'K 12', 'Kontejner vevo 2024/15 modrý', 77)"));
    proved(u("insert into V046 (CISLOVP, NAZEV, POPIS, ZAKAZKA) values ('123', '123', 'Sestava BS 555 x', 78)"));
}

QString soubor(const QTemporaryDir& dir, const QByteArray& obsah)
{
    const QString cesta = dir.filePath(u("vyrobky.csv"));
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    return cesta;
}

// The right mouse button over the lines grid and "Načíst seznam výrobků" clicked.
void nactiSeznam(TFormS21* o)
{
    QTableView* g = o->DBGrid1;
    const QPoint kde(5, 5);
    QContextMenuEvent e(QContextMenuEvent::Mouse, kde, g->viewport()->mapToGlobal(kde));
    QApplication::sendEvent(g->viewport(), &e);
    zpracuj();
    QMenu* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!m) m = o->mnuS092;
    ASSERT_TRUE(m);
    QAction* a = nullptr;
    for (QAction* x : m->actions())
        if (x->text() == u("Načíst seznam výrobků")) a = x;
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->isEnabled());
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    zpracuj();
    if (m->isVisible()) {
        a->trigger();
        m->close();
        zpracuj();
    }
}

QStringList radkyOkna(TFormS21* o)
{
    QStringList s;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList v;
        for (const char* f : {"CISLO", "ZAKAZKA", "VARSYMOBJ", "POPIS"}) v << r.TextPole(QLatin1String(f)).trimmed();
        v << r.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(0);
        s << v.join(QLatin1Char('|'));
    }
    return s;
}

TEST(UzivatelPohybSeznamVyrobku, EachProductOfTheListBecomesOneLineAndTheRowsAreRebuilt)
{
    UzivatelskyProgram p;
    vyrobky();
    QTemporaryDir dir;
    const QString cesta = soubor(dir, QByteArray("Zakaznik;Faktura;Misto;Datum;KORVAN;Poznamka\r\n"
                                                 "Novak;0;Brno;01.01.2020;K 12;a\r\n"
                                                 "Novak;0;Brno,sever;01.01.2020;P 12 3;b\r\n"
                                                 "Novak;0;Brno;01.01.2020;P123;c\r\n"
                                                 "Dvorak;0;Zlin;01.01.2020;123;d\r\n"));
    // a workstation that may sell below zero: the product that is not in stock goes out waiting for its value
    TS002.VydejNul = true;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // a sale on invoice
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("51"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Novák"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(cesta);
    ASSERT_NO_FATAL_FAILURE(nactiSeznam(o));
    EXPECT_TRUE(p.odpovedi().saw(u("Načtení seznamu výrobků k fakturaci")));
    // "P 12 3" and "P123" are one product; "123" another; "K 12" keeps its blank
    EXPECT_EQ(radkyOkna(o), (QStringList{u("K 12|77|2024/15|obytný kontejner|1"), u("P123|0||příslušenství|1"),
                                         u("123|78|555|Výrobek|1")}))
        << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Seznam výrobků, které nejsou skladem:\rP123"))) << zpravy(p).toStdString();

    // written, the rows rebuilt with the invoice and its date go beside it
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    testsupport::ModalniSkript tisk;
    tisk.jinak([](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QStringList zapsany = radky(u("select FAKTURA, DATUM from S021"));
    ASSERT_EQ(zapsany.size(), 1) << zpravy(p).toStdString();
    const QString faktura = zapsany[0].section(QLatin1Char('|'), 0, 0);
    ASSERT_NE(faktura, u("0"));
    // the document's date as the program writes every date
    const QString datum = QDate::fromString(radky(u("select DATUM from S021")).value(0), u("dd.MM.yyyy")).toString(u("dd.MM.yyyy"));
    ASSERT_FALSE(datum.isEmpty());
    QFile f(QDir(VratPracovniSlozku()).filePath(u("seznamy/SV_") + faktura + u(".csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString() << " " << zpravy(p).toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringList({u("Zakaznik;Faktura;Misto;Datum"), u("Novak;%1;Brno;%2").arg(faktura, datum),
                           u("Novak;%1;Brno.sever;%2").arg(faktura, datum), u("Novak;%1;Brno;%2").arg(faktura, datum),
                           u("Dvorak;%1;Zlin;%2").arg(faktura, datum), QString()})
                  .join(u("\r\n")));
}

TEST(UzivatelPohybSeznamVyrobku, AListWithoutTheItemColumnFillsNothing)
{
    UzivatelskyProgram p;
    vyrobky();
    QTemporaryDir dir;
    const QString cesta = soubor(dir, QByteArray("Zakaznik;Faktura;Cislo\r\nNovak;0;K 12\r\n"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    p.odpovedi().clear();
    p.odpovedi().answerFile(cesta);
    ASSERT_NO_FATAL_FAILURE(nactiSeznam(o));
    EXPECT_TRUE(p.odpovedi().saw(u("Soubor ") + cesta + u(" nemá sloupec KORVAN s číslem položky !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(o->pamet.S092.IsEmpty() || o->pamet.S092.RecordCount() == 0);
    EXPECT_TRUE(o->stav.zapisDokladu.seznamVyrobku.radky.isEmpty());
}

} // namespace pohyb_seznamvyrobku_test

// The item picker of the stock-movement window as a user works it: a number,
// a name and a price typed into the search edits with Enter, the rows the
// picker grid shows and what the user is told; F5 through the sources to the
// text items, Ctrl+F4 to the next sort; a price that is no price.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_vyber_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The edit emptied by the keys and Enter pressed in it.
void vymaz(QLineEdit* e)
{
    ASSERT_TRUE(e);
    klikni(e);
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::klavesa(Qt::Key_Delete);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// The picker grid's rows as shown: "CISLO" or "CISLO@SKLAD".
QStringList mrizka(TFormS21* o)
{
    QStringList r;
    auto* m = static_cast<MemTableModel*>(o->DBGrid2->model());
    const int c = m->columnOf(QStringLiteral("CISLO"));
    const int s = m->columnOf(QStringLiteral("SKLAD"));
    for (int i = 0; i < m->rowCount(); ++i) {
        QString t = m->index(i, c).data().toString().trimmed();
        if (s >= 0) t += QLatin1Char('@') + m->index(i, s).data().toString().trimmed();
        r << t;
    }
    return r;
}

TEST(UzivatelPohybVyber, TheUserFindsItemsByNumberNameAndPriceThroughTheSourcesAndSorts)
{
    UzivatelskyProgram p;
    // What the user wrote through the warehouse list, the items and the cards.
    proved(u("insert into SC04 (SKLAD, NAZEV, UZEL) values (2, 'Prodejna', 1)"));
    for (const char* sql : {
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('ABC', 'Abeceda', '', 'ks', '1', '30', '2', 10, 12.1)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('MAT', 'MATICE', 'Zinek', 'ks', '1', '30', '2', 10.33, 12.5)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('POD', 'PODLOŽKA', 'Ocel', 'ks', '1', '30', '2', 12.5, 15.13)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('KLA', 'KLADIVO', '', 'ks', '1', '30', '2', 200, 242)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, PCENA, PCENAD) values ('ON1', 'O''NEIL', '', 'ks', '1', '30', '2', 1, 1.21)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD) values ('T1', 'Text', 'Záruka', 'ks', '7', '30', '2')",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD) values ('T2', 'Text', 'Doprava', 'ks', '7', '30', '2')",
             "insert into S011 (SKLAD, CISLO, MNOZ, KMNOZ, CENA) values (2, 'ABC', 5, 0, 5)",
             "insert into S011 (SKLAD, CISLO, MNOZ, KMNOZ, CENA) values (1, 'MAT', 5, 0, 5)",
             "insert into S011 (SKLAD, CISLO, MNOZ, KMNOZ, CENA) values (1, 'POD', 5, 0, 5)",
             "insert into S011 (SKLAD, CISLO, MNOZ, KMNOZ, CENA) values (1, 'ON1', 5, 0, 5)"})
        proved(u(sql));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    // The user's own settings: the cards of the warehouses of their list.
    TS001.VzdalSklad = 1;
    TS001.S011_Mistni = 2;
    TS002.SeznamSkladu2 = QStringLiteral("1,2");
    p.odpovedi().clear();

    // A number whose card is on another warehouse than the document's.
    napis(o->EditCislo, u("abc"));
    EXPECT_EQ(mrizka(o), QStringList{u("ABC@2")});
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Položka \"ABC\" na skladě 1 neexistuje,\rale byla nalezena na jiném skladě !")});
    EXPECT_EQ(QApplication::focusWidget(), o->EditPopis);

    // An empty number moves on to the name; a name with an apostrophe.
    vymaz(o->EditCislo);
    EXPECT_EQ(QApplication::focusWidget(), o->EditNazev);
    p.odpovedi().clear();
    napis(o->EditNazev, u("o'neil"));
    EXPECT_EQ(mrizka(o), QStringList{u("ON1@1")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // A name that only a stock item has: the items and the second message.
    napis(o->EditNazev, u("kladivo"));
    EXPECT_EQ(mrizka(o), QStringList{u("KLA")});
    EXPECT_TRUE(o->zdrojVyberu[1]->isChecked());
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Skladová karta \"KLADIVO\" na skladě 1 neexistuje,\rzobrazeny existující položky !")});

    // A price that is no price searches nothing and says nothing.
    p.odpovedi().clear();
    for (const char* spatna : {"12345678901234567890", "abc"}) {
        napis(o->EditCena, u(spatna));
        EXPECT_EQ(mrizka(o), QStringList{u("KLA")}) << spatna;
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // Back on the stock cards, a price with a decimal comma: with or without VAT, by name.
    o->zdrojVyberu[0]->click();
    vymaz(o->EditNazev);
    napis(o->EditCena, u("12,50"));
    EXPECT_EQ(mrizka(o), (QStringList{u("MAT@1"), u("POD@1")}));
    EXPECT_EQ(QApplication::focusWidget(), o->DBGrid2);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // Ctrl+F4: the next sort, by description, in the picker as it is.
    const int f4 = o->stav.vyber.f4;
    UzivatelskyProgram::klavesa(Qt::Key_F4, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(o->stav.vyber.f4, (f4 + 1) % 4);
    if (o->stav.vyber.f4 == 2) EXPECT_EQ(mrizka(o), (QStringList{u("POD@1"), u("MAT@1")}));
    EXPECT_EQ(o->stav.vyber.sortPolFName,
              (QStringList{u("CISLO"), u("NAZEV"), u("POPIS"), u("PCENAD")}).at(o->stav.vyber.f4));

    // F5 through the sources: each closes the picker; the text items show every one on the page "Text".
    UzivatelskyProgram::klavesa(Qt::Key_F5);
    zpracuj();
    EXPECT_TRUE(o->zdrojVyberu[1]->isChecked());
    EXPECT_TRUE(mrizka(o).isEmpty());
    UzivatelskyProgram::klavesa(Qt::Key_F5);
    UzivatelskyProgram::klavesa(Qt::Key_F5);
    zpracuj();
    EXPECT_TRUE(o->zdrojVyberu[3]->isChecked());
    EXPECT_EQ(o->PageControl1->currentIndex(), 5);
    EXPECT_EQ(o->PageControl1->tabText(5), u("Text"));
    EXPECT_TRUE(o->EditCena->text().isEmpty());
    QStringList texty = mrizka(o);
    texty.sort();
    EXPECT_EQ(texty, (QStringList{u("T1"), u("T2")}));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace pohyb_vyber_uzivatel_test

// The acquisition costs of a receipt in "Sklady → Pohyb zásob" of a program
// started for the first time: Esc from the lines goes to "Pořizovací
// náklady", a cost item's number typed there and Enter takes its
// description, price and VAT type and goes on to the price; a number that is
// no cost item opens the list of cost items; Esc goes on to the sale prices.
#include <gtest/gtest.h>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "books/formc01.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_naklady_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void polozky()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, TYPDPH, CENA, PCENA, PCENAD) values"
             " ('DOPRAVA', 'Doprava', 'Doprava zboží', 'ks', '8', '30', '2', '210', 150, 150, 181.5)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, TYPDPH, CENA, PCENA, PCENAD) values"
             " ('CLO', 'Clo', 'Clo', 'ks', '8', '30', '2', '000', 80, 80, 80)"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB', 'ks', '1', '30', '2', 7, 10, 12.1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB', 'ks', 5, 7, 10, 12.1)"));
}

QString sloupec(TFormS21* o)
{
    return o->ModelS093->fieldName(o->DBGridNaklady->currentIndex().column()).toUpper();
}

QStringList naklady(TFormS21* o)
{
    QStringList s;
    MemTable& n = o->pamet.S093;
    for (n.First(); !n.Eof(); n.Next())
        s << n.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + n.TextPole(QStringLiteral("POPIS")).trimmed() + u("|")
                 + QString::number(n.CastkaPole(QStringLiteral("CENA")).toDouble()) + u("|")
                 + n.TextPole(QStringLiteral("TYPDPH")).trimmed();
    return s;
}

TEST(UzivatelPohybNaklady, ACostItemTypedTakesItsDataAndAnUnknownOneIsPickedFromTheList)
{
    UzivatelskyProgram p;
    polozky();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("10"));
    ASSERT_EQ(o->stav.S003.Typ.str(), u("NA"));
    ASSERT_NO_FATAL_FAILURE(radkypohybu::vezmiPolozku(o, u("sroub"), u("2")));
    p.odpovedi().clear();
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    if (UzivatelskyProgram::fokus() != o->DBGridNaklady) UzivatelskyProgram::klavesa(Qt::Key_Escape);
    ASSERT_EQ(o->PageControl1->currentIndex(), 1);
    ASSERT_EQ(UzivatelskyProgram::fokus(), o->DBGridNaklady);

    UzivatelskyProgram::pis(u("DOPRAVA"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(sloupec(o), u("CENA"));
    // the price typed over, on to the last column and a new line
    UzivatelskyProgram::pis(u("250"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    MemTable& n = o->pamet.S093;
    const auto naNovemRadku = [&] {
        return o->DBGridNaklady->currentIndex().column() == 0 && n.state() == MemTable::State::Insert
               && n.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty();
    };
    for (int i = 0; i < 6 && !naNovemRadku(); ++i) {
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    ASSERT_TRUE(naNovemRadku()) << sloupec(o).toStdString();

    // A number no cost item has: the list, where the user picks "CLO".
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01) << w->metaObject()->className();
            c01->DBGridC->setFocus();
            ASSERT_TRUE(c01->pFIBDataSetC.Locate(QStringLiteral("CISLO"), u("CLO")));
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        UzivatelskyProgram::pis(u("XYZ"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    EXPECT_EQ(sloupec(o), u("CENA"));
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    zpracuj();
    EXPECT_EQ(o->PageControl1->currentIndex(), 2);
    EXPECT_EQ(UzivatelskyProgram::fokus(), o->DBGridCeny);
    EXPECT_EQ(naklady(o), (QStringList{u("DOPRAVA|Doprava zboží|250|210"), u("CLO|Clo|80|000")}))
        << zpravy(p).toStdString();
}

} // namespace pohyb_naklady_uzivatel_test

// "Vystavit obj." of the received orders as a user runs it: two marked
// orders of the same screws become one line of the summed open quantity in
// a new order issued to the screws' main supplier; answering No takes the
// current order alone, every line of it; a cancelled order is refused, and
// so is a new one while the orders issued are in the middle of an entry.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QTableView>
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavkyv/forms32.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_vystobj_test {

using namespace cesta;

// The rows are chosen so that one screw item is shared by two orders and has a supplier, while
// MATICE has no CISDOD. Order 203 is the one the tests use as cancelled.
void udajeVO()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, STAV) values "
             "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900', '12345678', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, CISDOD) values ('SROUB', 'Šroub', 'M6', 'ks', '2', 2, 31)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA) values ('MATICE', 'Matice', 'M6', 'ks', '2', 1)"));
    // The pair of item and supplier carries TYPOZN 'DIN 933', which must come back as the last
    // field of the SROUB line in radkyVO.
    proved(u("insert into S013 (CISLO, CISDOD, KATALOG, TYPOZN) values ('SROUB', 31, 'D-6', 'DIN 933')"));
    // Order 203 has the zero date 1899-12-30 and an empty CISLOOBJ. The second test expects it to
    // be refused as cancelled.
    const char* hlavy[] = {"201, 1, '2026-03-02', 'Alfa a.s.', 'OBJ-A'", "202, 1, '2026-03-03', 'Beta s.r.o.', 'OBJ-B'",
                           "203, 1, '1899-12-30', 'Gama', ''"};
    for (const char* h : hlavy)
        proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, CISLOOBJ) values (%1)").arg(u(h)));
    // The last two numbers are ordered and delivered. Open are 10 - 4 = 6 screws and 5 - 5 = 0
    // nuts in order 201, and 3 - 0 = 3 screws in order 202.
    const char* radky[] = {"201, 1, 1, 'SROUB', 'Šroub', 10, 4", "201, 2, 1, 'MATICE', 'Matice', 5, 5",
                           "202, 1, 1, 'SROUB', 'Šroub', 3, 0", "203, 1, 1, 'SROUB', 'Šroub', 1, 0"};
    for (const char* r : radky)
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (%1)").arg(u(r)));
}

// The menu check is not fatal and the window may be null, so callers assert the result before
// using it.
TFormS31* knihaVO(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    zpracuj();
    return p.okno<TFormS31>();
}

// Moves the grid's current row until the dataset behind it stands on the wanted order. The focus
// and the current row stay there on success, so a following Space marks that order. When nothing
// matches, the last row stays current and the result is false.
bool naObjednavkuVO(TFormS31* k, const char* cislo)
{
    k->DBGrid1->setFocus();
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == QLatin1String(cislo)) return true;
    }
    return false;
}

// Reads the lines as "warehouse|item|quantity|POZNAMKA3". The walk leaves the cursor of S244 past
// the last record.
QStringList radkyVO(TFormS32* v)
{
    QStringList r;
    MemTable& l = v->pamet.S244;
    for (l.First(); !l.Eof(); l.Next())
        r << QStringList{l.TextPole(u("SKLAD")), l.TextPole(u("CISLO")).trimmed(), l.CastkaPole(u("MNOZ")).toString(0),
                         l.TextPole(u("POZNAMKA3")).trimmed()}
                 .join(u("|"));
    return r;
}

TEST(UzivatelVystavitObjednavku, TheMarkedOrdersGiveOneLinePerItemForItsSupplier)
{
    UzivatelskyProgram p;
    udajeVO();
    TFormS31* k = knihaVO(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnVystObj->isEnabled());
    for (const char* c : {"201", "202"}) {
        ASSERT_TRUE(naObjednavkuVO(k, c));
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key.size(), 2);
    // The current order still matters with two marked: its CISLOOBJ, OBJ-B, is what the new header
    // gets below.
    ASSERT_TRUE(naObjednavkuVO(k, "202"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Naplnit z označených (2) objednávek ?"
    klikni(k->btnVystObj);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Naplnit z označených (2) objednávek ?"))) << zpravy(p).toStdString();
    auto* v = p.okno<TFormS32>();
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->bF2);
    // 6 open screws of order 201 and 3 of order 202 make one line of 9. The fully delivered MATICE
    // gives no line here, unlike when the current order is taken alone.
    EXPECT_EQ(radkyVO(v), QStringList{u("1|SROUB|9|DIN 933")});
    EXPECT_EQ(v->pamet.S243.TextPole(u("NAZEVDO")).trimmed(), u("Delta s.r.o."));
    EXPECT_EQ(v->pamet.S243.TextPole(u("ICO")).trimmed(), u("12345678"));
    EXPECT_EQ(v->pamet.S243.TextPole(u("CISLOOBJ")).trimmed(), u("OBJ-B"));

    // while that order is being entered, no other
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(k->btnVystObj);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Musíte dokončit zápis vystavené objednávky !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radkyVO(v).size(), 1);

    // written, the order issued holds the summed line
    p.odpovedi().fallback = ui::Yes;
    // The fallback Yes answers whatever writing asks, and bF2 dropping to false shows that the
    // entry was finished.
    klikni(v->btnZapsat);
    zpracuj();
    ASSERT_FALSE(v->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select A.NAZEVDO, B.CISLO, B.MNOZOBJ from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS")),
              QStringList{u("Delta s.r.o.|SROUB|9")});
}

TEST(UzivatelVystavitObjednavku, TheCurrentOrderAloneAndACancelledOne)
{
    UzivatelskyProgram p;
    udajeVO();
    TFormS31* k = knihaVO(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(naObjednavkuVO(k, "203"));
    p.odpovedi().clear();
    klikni(k->btnVystObj);
    zpracuj();
    // The whole list of messages is compared, so no other question may come before or after the
    // refusal.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Objednávka byla stornována !\rNelze vystavit objednávku !")});
    EXPECT_EQ(p.okno<TFormS32>(), nullptr);

    // Order 202 is marked but 201 is made current. If No still used the marks, the screws would
    // come out as 3 instead of the 6 open in order 201.
    ASSERT_TRUE(naObjednavkuVO(k, "202"));
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_TRUE(naObjednavkuVO(k, "201"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(k->btnVystObj);
    zpracuj();
    auto* v = p.okno<TFormS32>();
    ASSERT_TRUE(v && v->bF2) << zpravy(p).toStdString();
    // every line of the order, the delivered one too
    EXPECT_EQ(radkyVO(v), (QStringList{u("1|SROUB|6|DIN 933"), u("1|MATICE|0|")}));
    // The header follows the current order 201, not the marked 202.
    EXPECT_EQ(v->pamet.S243.TextPole(u("CISLOOBJ")).trimmed(), u("OBJ-A"));
}

} // namespace objednavky_vystobj_test

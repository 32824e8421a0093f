// A partial order made in the book of orders issued as its user makes it:
// Shift+F2 over a framework order of the list, "Vytvořit dílčí objednávku ?"
// answered Yes, the proposed quantity typed over in the lines grid,
// "Zapsat"; then the orders, the framework lines, the drawing rows and the
// histories.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QTableView>
#include <QTest>
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_dilci_okno_test {

using namespace cesta;

// The supplier, its item and two framework orders of it: A (older) with 10
// ordered and 4 delivered, B with 5; and an ordinary order that is no
// framework.
void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA) values ('SROUB', 'Šroub', 'ks', '2', 10)"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHOBJ) values (202600001, 1, '2026-01-10', 'Delta s.r.o.', 'R')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, CENA) values (202600001, 1, 1, 'SROUB', 'Šroub', 'ks', 10, 4, 10)"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHOBJ) values (202600002, 1, '2026-02-10', 'Delta s.r.o.', 'R')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, CENA) values (202600002, 1, 1, 'SROUB', 'Šroub', 'ks', 5, 0, 10)"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (202600003, 1, '2026-02-11', 'Delta s.r.o.')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, CENA) values (202600003, 1, 1, 'SROUB', 'Šroub', 'ks', 7, 0, 10)"));
}

// Shift+F2 over framework order A with Yes: a partial order proposing 11
// (10 + 5 - 4) of the item; 8 typed over and written: 6 drawn from A (which
// is used up and settled on the partial order's date) and 2 from B, two
// drawing rows, the list of frameworks on the line, a history row on both.
TEST(DilciObjednavkaVOkne, APartialOrderIsMadeFromAFrameworkOrderAndDrawsOnItOldestFirst)
{
    UzivatelskyProgram p;
    udaje();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QStringLiteral("202600001")}));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2, Qt::ShiftModifier);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Vytvořit dílčí objednávku ?")});
    EXPECT_EQ(k->ComboBoxDruhObj->currentText(), u("Dílčí"));
    EXPECT_EQ(k->pamet.S243.TextPole(QStringLiteral("CISLOOBJ")).trimmed(), u("202600001"));
    MemTable& r = k->pamet.S244;
    ASSERT_EQ(r.RecordCount(), 1);
    r.First();
    EXPECT_EQ(r.FieldByName(QStringLiteral("CISLO")).AsString().trimmed(), u("SROUB"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), Currency::fromInt(11));
    EXPECT_EQ(r.FieldByName(QStringLiteral("MNOZPOZ")).AsCurrency(), Currency::fromInt(11));

    // 8 typed over the proposed quantity.
    QTableView* g = k->FrameSF5->DBGridA2;
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    const int c = m->columnOf(QStringLiteral("MNOZ"));
    ASSERT_GE(c, 0);
    g->setFocus();
    g->setCurrentIndex(m->index(0, c));
    zpracuj();
    UzivatelskyProgram::pis(u("8"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(r.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), Currency::fromInt(8)) << zpravy(p).toStdString();

    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZapsat);
    zpracuj();
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    // Writing while the list stands on A cancels nothing and asks nothing of it.
    EXPECT_FALSE(p.odpovedi().saw(u("Opravdu chcete objednávku zrušit ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select NAZEVDO from S043 where EVIDCIS = 202600001")), QStringList{u("Delta s.r.o.")});
    const QStringList nova = radky(u("select EVIDCIS, DRUHOBJ, CISLOOBJ, cast(DATUM as varchar(10)) from S043 where DRUHOBJ = 'D'"));
    ASSERT_EQ(nova.size(), 1) << zpravy(p).toStdString();
    const QString cislo = nova.first().section(QLatin1Char('|'), 0, 0);
    const QString datum = nova.first().section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(nova.first().section(QLatin1Char('|'), 1, 2), u("D|202600001"));
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ, SEZNAMR from S044 where EVIDCIS = ") + cislo),
              QStringList{u("SROUB|8|202600001, 202600002")});
    EXPECT_EQ(radky(u("select EVIDCIS, MNOZDOD from S044 where EVIDCIS in (202600001, 202600002, 202600003) order by EVIDCIS")),
              (QStringList{u("202600001|10"), u("202600002|2"), u("202600003|0")}));
    EXPECT_EQ(radky(u("select ZPUSDOPR, MNOZPOT from S049 where EVIDCIS = ") + cislo + u(" order by ZPUSDOPR")),
              (QStringList{u("202600001|6"), u("202600002|2")}));
    EXPECT_EQ(radky(u("select coalesce(cast(DATVYRIZ as varchar(10)), '-') from S043 where EVIDCIS in (202600001, 202600002) order by EVIDCIS")),
              (QStringList{datum, u("-")}));
    const QString zapis = u("Zápis dílčí objednávky ") + cislo;
    const QDate d = QDate::fromString(datum, Qt::ISODate);
    EXPECT_EQ(radky(u("select TEXT from S074 where EVIDCIS = 202600001 order by ID")),
              (QStringList{zapis, u("Vyřízení rámcové objednávky ke dni ") + d.toString(QStringLiteral("dd.MM.yyyy"))}));
    EXPECT_EQ(radky(u("select TEXT from S074 where EVIDCIS = 202600002 order by ID")), QStringList{zapis});
}

// Shift+F2 over a framework order answered No copies it as it is; over an
// ordinary order nothing is asked.
TEST(DilciObjednavkaVOkne, ACopyStaysACopyWhenNoPartialOrderIsWanted)
{
    struct Pripad {
        const char* jmeno;
        const char* cislo;
        bool otazka;
        const char* druh;
    };
    const Pripad pripady[] = {
        {"framework answered No", "202600001", true, "Rámcová"},
        {"ordinary order", "202600003", false, "Běžná"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        UzivatelskyProgram p;
        udaje();
        TFormS32* k = otevriKnihuV(p);
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QLatin1String(c.cislo)}));
        p.odpovedi().clear();
        p.odpovedi().answer(ui::No);
        k->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F2, Qt::ShiftModifier);
        zpracuj();
        ASSERT_TRUE(k->bF2);
        EXPECT_EQ(p.odpovedi().texts(), c.otazka ? QStringList{u("Vytvořit dílčí objednávku ?")} : QStringList{});
        EXPECT_EQ(k->ComboBoxDruhObj->currentText(), u(c.druh));
        ASSERT_EQ(k->pamet.S244.RecordCount(), 1);
        k->pamet.S244.First();
        EXPECT_EQ(k->pamet.S244.FieldByName(QStringLiteral("MNOZ")).AsCurrency(),
                  Currency::fromInt(QLatin1String(c.cislo) == QLatin1String("202600001") ? 10 : 7));
    }
}

} // namespace objednavkyv_dilci_okno_test

// "Vymazat objednávku" of the action menu as a user runs it: a partial
// order deleted gives back what it drew from its framework order, which is
// open again, and takes its confirmations, documents' links and history
// with it; an order a receipt took a line of is refused and stays whole; a
// template is reported as one.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QTest>
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "stock/objednavkyv/forms32.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_vymazani_test {

using namespace cesta;

// Must run before the book is opened, so that its list already holds the orders when the test
// looks them up. Quantities, dates and links are written straight into the tables, so they have to
// agree with each other by hand.
void objednavkyVM()
{
    // framework order 20260001 used up by the partial order 20260002's draw of 4
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHOBJ, DATVYRIZ) values (20260001, 1, '2026-03-02', 'Delta s.r.o.', 'R', '2026-03-03')"));
    proved(u("insert into S044 (ID, EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (501, 20260001, 1, 1, 'SROUB', 'Šroub', 4, 4)"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHOBJ) values (20260002, 1, '2026-03-03', 'Delta s.r.o.', 'D')"));
    proved(u("insert into S044 (ID, EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (502, 20260002, 1, 1, 'SROUB', 'Šroub', 4, 0)"));
    proved(u("insert into S049 (EVIDCIS, RADEK, CISLO, MNOZPOT, ZPUSDOPR, S044_ID) values (20260002, 1, 'SROUB', 4, '20260001', 501)"));
    proved(u("insert into S049 (EVIDCIS, RADEK, CISLO, DATDODANI, MNOZPOT) values (20260002, 1, 'SROUB', '2026-03-10', 4)"));
    // Linked rows in S038 and S074 are needed here, since the later counts of zero would prove
    // nothing about tables that were empty from the start.
    proved(u("insert into S038 (EVIDCIS, DOKID, KOD) values (20260002, 7, 'Transportní list')"));
    proved(u("insert into S074 (EVIDCIS, TEXT, CU) values (20260002, 'Zápis objednávky', 0)"));
    // an order whose line a receipt took
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (20260003, 1, '2026-03-04', 'Omega a.s.')"));
    proved(u("insert into S044 (ID, EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (503, 20260003, 1, 1, 'MATICE', 'Matice', 5, 5)"));
    proved(u("insert into S021 (DOKLAD, TYPDP, DATUM) values (9001, 'NA', '2026-03-05')"));
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, MNOZ, CENA, CISLO, CISLOOBJ, RADEKOBJ) values (9001, 1, '2026-03-05', 5, 1, 'MATICE', 20260003, 1)"));
}

// The action menu's item as the user finds it (Ctrl+F8), its caption and whether it runs.
QString vymazVM(TFormS32* k)
{
    klikni(k->DBGrid1->viewport());
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    QAction* a = k->MenuF8->findChild<QAction*>(QStringLiteral("mnuF8A9"));
    k->MenuF8->close();
    zpracuj();
    // A missing or disabled item gives a null string and nothing is run, so a caller comparing the
    // caption fails there.
    if (!a || !a->isEnabled()) return {};
    // Copied before the run, because the caption names an order that the action is about to
    // delete.
    const QString text = a->text();
    a->trigger();
    zpracuj();
    return text;
}

TEST(UzivatelVymazaniV, APartialOrderGivesBackItsDrawAndAReceivedOneStays)
{
    UzivatelskyProgram p;
    objednavkyVM();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {u("20260002")}));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    EXPECT_EQ(vymazVM(k), u("Vymazat objednávku č. 20260002"));
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Opravdu chcete objednávku vymazat ?"), u("Objednávka 20260002 byla vymazána !")}));
    // The order's head, lines, allocations and confirmations, document links and history are all
    // keyed by EVIDCIS, so one query serves the five tables.
    for (const char* t : {"S043", "S044", "S049", "S038", "S074"})
        EXPECT_EQ(radky(u("select count(*) from %1 where EVIDCIS = 20260002").arg(QLatin1String(t))), QStringList{u("0")}) << t;
    // The draw of 4 is taken off the 4 delivered, which leaves 0 on the framework line.
    EXPECT_EQ(radky(u("select MNOZDOD from S044 where ID = 501")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S043 where EVIDCIS = 20260001 and DATVYRIZ is null")), QStringList{u("1")});

    ASSERT_TRUE(k->pFIBDataSet1->Locate(u("EVIDCIS"), {u("20260003")}));
    p.odpovedi().clear();
    vymazVM(k);
    // Index 0 is the confirming question, so the refusal comes second, after the user's answer.
    // With fewer texts value(1) yields an empty string and the comparison fails without reading
    // out of range.
    EXPECT_EQ(p.odpovedi().texts().value(1),
              u("Položku MATICE (řádek 1) objednávky 20260003 již převzal skladový doklad !\rObjednávku nelze vymazat !"))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S044 where EVIDCIS = 20260003")), QStringList{u("1")});
}

// Marked orders take precedence over the current row: caption, question and closing message all
// speak of the 2 marked ones. The template is left unmarked, so it must survive that first run and
// is then deleted alone as the current row.
TEST(UzivatelVymazaniV, TheMarkedOrdersAndATemplate)
{
    UzivatelskyProgram p;
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (20260011, 1, '2026-03-02', 'Delta s.r.o.')"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (20260012, 1, '2026-03-02', 'Delta s.r.o.')"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, STAV, DATVYRIZ) values (9990000003, 1, '2000-01-01', 'Delta s.r.o.', 'Šrouby', '2000-01-01')"));
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    // The marks are set directly in the list of keys that the form keeps, in place of marking the
    // rows by keyboard.
    k->f5key = QStringList{u("20260011"), u("20260012")};
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    EXPECT_EQ(vymazVM(k), u("Vymazat označené (2) objednávky"));
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Opravdu chcete označené objednávky (2) vymazat ?"),
                                                 u("Označené objednávky (2) byly vymazány !")}));
    // The marks have to go with the orders, otherwise the next run would still address the two
    // deleted numbers instead of the current row.
    EXPECT_TRUE(k->f5key.isEmpty());
    EXPECT_EQ(radky(u("select EVIDCIS from S043")), QStringList{u("9990000003")});
    if (k->pFIBDataSet1->Locate(u("EVIDCIS"), {u("9990000003")})) {
        p.odpovedi().clear();
        vymazVM(k);
        EXPECT_TRUE(p.odpovedi().saw(u("Šablona 9990000003 byla vymazána !"))) << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select count(*) from S043")), QStringList{u("0")});
    }
}

} // namespace objednavkyv_vymazani_test

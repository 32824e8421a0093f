// "Saldo obalů (SF7)" and the companion items of "Sklady → Pohyb zásob" in a
// program started for the first time: a sale lists the crates the customer
// still holds (took 10, returned 4), a sale under a consignment item lists
// only the consignment goods still in the shop, a production receipt shows
// the material its product needs summed per warehouse over the levels of
// its bill of materials; a line whose item has companions brings them in
// the quantity its type and rounding give, once, and a companion whose
// item is gone is named and left out.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "production/tv001.h"
#include "shared/dialogs/formhdi.h"
#include "stock/forms01.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "uzivatel/skladcesta.h"

namespace pohyb_saldoobalu_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace skladcesta;

QStringList vyber(TFormS21* o)
{
    QStringList s;
    MemTable& v = o->vyber;
    for (int i = 0; i < v.RecordCount(); ++i)
        s << v.valueAt(i, v.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed() + u("|")
                 + QString::number(v.valueAt(i, v.fieldIndex(QStringLiteral("ZUSTSKUT"))).value<Currency>().toDouble());
    return s;
}

void hlavaSale(UzivatelskyProgram& p, TFormS21* o, const char* partner)
{
    ASSERT_NO_FATAL_FAILURE(napis(o->pole.value(QStringLiteral("DP")), u("52")));
    MemTable& h = o->pamet.S091;
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.NastavPole(QStringLiteral("NAZEVDO"), u(partner));
    h.Post();
    p.odpovedi().clear();
}

TEST(UzivatelPohybSaldoObalu, ASaleListsThePackagingTheCustomerStillHolds)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "BEDNA", "Bedna", {{"TYP1", "3"}});
    // The packaging ledger as "Sklady → Vratné obaly" builds it from the sales.
    proved(u("insert into S051 (NAZEVDO, CISLO, DOKLAD, RADEK, DP, DRUHDP, SKLAD, PRIJAL, VRATIL) values"
             " ('HOSPODA', 'BEDNA', 1, 1, '52', 2, 1, 10, 0)"));
    proved(u("insert into S051 (NAZEVDO, CISLO, DOKLAD, RADEK, DP, DRUHDP, SKLAD, PRIJAL, VRATIL) values"
             " ('HOSPODA', 'BEDNA', 2, 1, '52', 2, 1, 0, 4)"));
    proved(u("insert into S051 (NAZEVDO, CISLO, DOKLAD, RADEK, DP, DRUHDP, SKLAD, PRIJAL, VRATIL) values"
             " ('PIVOVAR', 'BEDNA', 3, 1, '10', 1, 1, 5, 0)"));
    ASSERT_NO_FATAL_FAILURE(hlavaSale(p, o, "HOSPODA"));
    auto* tlacitko = o->findChild<QPushButton*>(QStringLiteral("btnSaldoObalu"));
    ASSERT_TRUE(tlacitko);
    EXPECT_TRUE(tlacitko->isEnabled());
    klikni(tlacitko);
    EXPECT_EQ(vyber(o), QStringList{u("BEDNA|6")}) << zpravy(p).toStdString();
    EXPECT_EQ(UzivatelskyProgram::fokus(), o->DBGrid2);
}

TEST(UzivatelPohybSaldoObalu, ASaleUnderAConsignmentItemListsOnlyTheConsignmentGoodsInTheShop)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "KOMIS", "Komisní zboží");
    ASSERT_TRUE(FormS01);
    FormS01->RadekS001.set("KOMISPOLV", QStringLiteral("KOMIS"));
    proved(u("insert into S141 (DOKLAD, JMENO) values (1, 'Novák')"));
    proved(u("insert into S141 (DOKLAD, JMENO, DATUKON) values (2, 'Dvořák', '2026-01-05')"));
    proved(u("insert into S142 (DOKLAD, RADEK, POPIS, MJ, MNOZ, CENA, PCENAD) values (1, 1, 'Kolo', 'ks', 1, 800, 1000)"));
    proved(u("insert into S142 (DOKLAD, RADEK, POPIS, MJ, MNOZ, CENA, PCENAD, DATPROD) values (1, 2, 'Helma', 'ks', 1, 300, 400, '2026-01-02')"));
    proved(u("insert into S142 (DOKLAD, RADEK, POPIS, MJ, MNOZ, CENA, PCENAD, DATVRAC) values (1, 3, 'Zámek', 'ks', 1, 100, 150, '2026-01-03')"));
    proved(u("insert into S142 (DOKLAD, RADEK, POPIS, MJ, MNOZ, CENA, PCENAD) values (2, 1, 'Pumpa', 'ks', 1, 50, 90)"));
    ASSERT_NO_FATAL_FAILURE(hlavaSale(p, o, "HOSPODA"));
    o->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F7, Qt::ShiftModifier);
    zpracuj();
    MemTable& v = o->vyber;
    ASSERT_EQ(v.RecordCount(), 1) << zpravy(p).toStdString();
    EXPECT_EQ(v.valueAt(0, v.fieldIndex(QStringLiteral("POPIS"))).toString().trimmed(), u("Kolo"));
    EXPECT_EQ(v.valueAt(0, v.fieldIndex(QStringLiteral("POZNAMKA1"))).toString().trimmed(), u("Novák"));
}

TEST(UzivatelPohybSaldoObalu, AProductionShowsItsProductsMaterialOneRowPerWarehouse)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "STUL", "Stůl");
    novaPolozka(p, o, "NOHA", "Noha", {{"TYP1", "2"}});
    novaPolozka(p, o, "PRKNO", "Prkno");
    ASSERT_NO_FATAL_FAILURE(kusovnik(p, "STUL", {{"PRKNO", "2", ""}, {"NOHA", "4", ""}}));
    ASSERT_NO_FATAL_FAILURE(kusovnik(p, "NOHA", {{"PRKNO", "0,5", ""}}));
    TV001.OdpisMat = QStringLiteral("1");
    o = pohybZasob(p);
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(napisDoklad(p, o, "20", {{"stul", "3"}}));
    ASSERT_GE(o->pamet.S092.RecordCount(), 1) << zpravy(p).toStdString();
    o->pamet.S092.First();
    // The document's job: every material row belongs to it.
    MemTable& h = o->pamet.S091;
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.NastavPole(QStringLiteral("ZAKAZKA"), u("7"));
    h.Post();
    ASSERT_EQ(h.TextPole(QStringLiteral("ZAKAZKA")).trimmed(), u("7"));
    QStringList material;
    QString titulek;
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormHD4*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        titulek = d->windowTitle();
        QAbstractItemModel* m = d->DBGrid1->model();
        auto* mm = qobject_cast<MemTableModel*>(m);
        ASSERT_TRUE(mm);
        for (int r = 0; r < m->rowCount(); ++r)
            material << m->index(r, mm->columnOf(QStringLiteral("CISLO"))).data().toString().trimmed() + u("|")
                            + m->index(r, mm->columnOf(QStringLiteral("SKLAD"))).data().toString().trimmed() + u("|")
                            + m->index(r, mm->columnOf(QStringLiteral("MNOZ"))).data().toString().trimmed() + u("|")
                            + mm->table()->valueAt(r, mm->table()->fieldIndex(QStringLiteral("ZAKAZKA"))).toString();
        d->reject();
    });
    o->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F7, Qt::ShiftModifier);
    zpracuj();
    // 3 tables: 6 boards and 12 legs, each leg half a board more: 12 boards in all.
    EXPECT_EQ(material.filter(u("PRKNO|")).size(), 1) << material.join(u("; ")).toStdString();
    EXPECT_TRUE(material.join(u(";")).contains(u("PRKNO|1|12|7"))) << material.join(u("; ")).toStdString();
    EXPECT_TRUE(titulek.startsWith(u("Materiál pro výrobu 3 ks položky Stůl"))) << titulek.toStdString();
}

TEST(UzivatelPohybSaldoObalu, ALineBringsItsCompanionsOnceInTheQuantityItsRoundingGives)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "LISTA", "Lišta");
    novaPolozka(p, o, "KOLIK", "Kolík");
    novaPolozka(p, o, "VRUT", "Vrut");
    // As the item card's page of companions writes them.
    proved(u("insert into S012 (CISLO, POLOZKA, TYP, KOEF, ZPUSZAOK, NASOBEK) values ('LISTA', 'KOLIK', '2', 3, 2, 0)"));
    proved(u("insert into S012 (CISLO, POLOZKA, TYP, KOEF, ZPUSZAOK, NASOBEK) values ('LISTA', 'VRUT', '1', 0, 0, 2)"));
    proved(u("insert into S012 (CISLO, POLOZKA, TYP, KOEF, ZPUSZAOK, NASOBEK) values ('LISTA', 'ZRUSENA', '1', 1, 0, 0)"));
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(napisDoklad(p, o, "10", {{"lista", "10", "100"}}));
    MemTable& r = o->pamet.S092;
    QStringList s;
    for (int i = 0; i < r.RecordCount(); ++i)
        s << r.valueAt(i, r.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed() + u("|")
                 + QString::number(r.valueAt(i, r.fieldIndex(QStringLiteral("MNOZ"))).value<Currency>().toDouble());
    // 10 / 3 up is 4; 10 × 1 (a coefficient 0 counts as 1) twice is 20.
    EXPECT_EQ(s, (QStringList{u("LISTA|10"), u("KOLIK|4"), u("VRUT|20")})) << zpravy(p).toStdString();
    EXPECT_TRUE(zpravy(p).contains(u("ZRUSENA"))) << zpravy(p).toStdString();

    // The master line posted again brings nothing more.
    r.First();
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGrid1, 0, "MNOZ", u("12")));
    r.First();
    if (r.state() != MemTable::State::Browse) r.Post();
    EXPECT_EQ(r.RecordCount(), 3);
}

} // namespace pohyb_saldoobalu_uzivatel_test

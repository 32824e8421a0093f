// "Naplnit" of a new supplier order as a user of an installation that orders
// by the replenishment proposal works it: "Sklady → Vystavené objednávky",
// F2, the supplier, "Naplnit", the item group typed into the proposal,
// "Výběr položek"; the proposed lines on screen, then "Zapsat" and the order
// in the database.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/formsd5.h"
#include "stock/objednavkyv/formsdo.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_naplnit_test {

using namespace cesta;

// The installation's option, for this test only.
struct NavrhZasobZapnut {
    NavrhZasobZapnut() { Volby.NavrhZasob = true; }
    ~NavrhZasobZapnut() { Volby.NavrhZasob = false; }
};

TEST(UzivatelNaplnitObjednavkuV, TheProposalFillsANewOrderWhichIsThenWritten)
{
    UzivatelskyProgram p;
    NavrhZasobZapnut volba;
    p.odpovedi().clear();
    // The supplier, the tyres, their cards and this month's sales, as the
    // address book, the items book and the stock documents wrote them.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, STAT1, TYPD, CENA) values ('AB001', 'PNEU 1', 'letní', 'ks', 'OL', '2', 900)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, STAT1, TYPD, CENA) values ('AB002', 'PNEU 2', 'zimní', 'ks', 'OZ', '2', 800)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, STAT1, TYPD, CENA) values ('CD001', 'PNEU 3', 'zimní', 'ks', 'OZ', '2', 700)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'AB001', 'PNEU 1', 'ks', 0)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'AB002', 'PNEU 2', 'ks', 1)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ) values (1, 'CD001', 'PNEU 3', 'ks', 1)"));
    const QDate dnes = programtime::today();
    proved(QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, OBDOBI) values (900001, '51', 'PR', '%1', '%2')")
               .arg(dnes.toString(Qt::ISODate), dnes.toString(QStringLiteral("yyyyMM"))));
    proved(QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, DP, SKLAD, CISLO, NAZEV, MNOZ, CENA)"
                          " values (900001, 1, '%1', '51', 1, 'AB001', 'PNEU 1', 6, 0)")
               .arg(dnes.toString(Qt::ISODate)));

    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* kniha = p.okno<TFormS32>();
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    // Outside an entry there is nothing to fill.
    EXPECT_FALSE(f->btnB1->isVisibleTo(kniha));
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    ASSERT_TRUE(f->btnB1->isVisibleTo(kniha));
    EXPECT_EQ(f->btnB1->text(), u("Naplnit    (Shift-F10)"));
    ASSERT_TRUE(f->btnB1->isEnabled());

    QString titulek, procento, od, po;
    bool pneu = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSD5*>(w);
            ASSERT_TRUE(d);
            titulek = d->windowTitle();
            procento = d->EditPROC->text();
            pneu = d->CheckBoxJenPneu->isChecked();
            EXPECT_EQ(d->dodavatel, u("Delta s.r.o."));
            // "AB" and Enter: the whole group of items it begins
            testsupport::napisAOdesli(d->EditCislo1, u("AB"));
            od = d->EditCislo1->text();
            po = d->EditCislo2->text();
            QTest::mouseClick(d->Button5, Qt::LeftButton);
        });
        // Shift+F10 from the lines grid, as the button says
        klikni(f->DBGridA2->viewport());
        UzivatelskyProgram::klavesa(Qt::Key_F10, Qt::ShiftModifier);
        zpracuj();
    }
    EXPECT_EQ(titulek, u("Naplní položky objednávky"));
    EXPECT_EQ(procento, u("100"));
    EXPECT_TRUE(pneu);
    EXPECT_EQ(od, u("AB00000000"));
    EXPECT_EQ(po, u("ABZZZZZZZZ"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // On screen: the two tyres of the group, the demand of six and the
    // limit of four less the one on stock.
    MemTable& s244 = kniha->pamet.S244;
    QStringList naObrazovce;
    for (s244.First(); !s244.Eof(); s244.Next())
        naObrazovce << s244.TextPole(QStringLiteral("CISLO")).trimmed() + "|"
                           + s244.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(0) + "|"
                           + s244.TextPole(QStringLiteral("POZNAMKA2"));
    EXPECT_EQ(naObrazovce.join(" / ").toStdString(), std::string("AB001|6|    0    0    0    6 / AB002|3|    1    0    0    0"));
    EXPECT_EQ(f->DBGridA2->model()->rowCount(), 2);
    EXPECT_EQ(TextPanelu(6), u("Vybráno 2 položek"));

    // "Výběr dodavatele": the first tyre takes its supplier's price of 812,50
    // in the supplier's data; "Zadání položek" switches back.
    proved(u("update S010 set CISDOD = 31 where CISLO = 'AB001'"));
    proved(u("insert into S013 (CISLO, CISDOD, CENA3) values ('AB001', 31, 812.5)"));
    ASSERT_TRUE(f->btnB2->isVisibleTo(kniha));
    EXPECT_EQ(f->btnB2->text(), u("Výběr dodavatele"));
    klikni(f->btnB2);
    EXPECT_EQ(f->btnB2->text(), u("Zadání položek"));
    s244.First();
    EXPECT_EQ(s244.TextPole(QStringLiteral("CISLO")).trimmed(), u("AB001"));
    EXPECT_EQ(s244.CastkaPole(QStringLiteral("CENACM")), Currency::fromDouble(812.5));
    klikni(f->btnB2);
    EXPECT_EQ(f->btnB2->text(), u("Výběr dodavatele"));

    p.odpovedi().fallback = ui::Yes;
    klikni(kniha->btnZapsat);
    zpracuj();
    EXPECT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select NAZEVDO from S043")), QStringList{u("Delta s.r.o.")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, SKLAD, CISLO, MNOZOBJ, CENA from S044 order by RADEK")),
              (QStringList{u("1|1|AB001|6|900"), u("2|1|AB002|3|800")}));
    // the percent is the user's setting for the next proposal
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys, u("select TEXT from H006 where KOD = 'VOBJPROC'")),
              QStringList{u("100")});
}

// A check box clicked as a user clicks it: on its box.
void zaskrtni(QCheckBox* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    zpracuj();
}

// Without the option "Naplnit" offers the proposal from customer demand and
// stock limits: "Tvorba objednávky", the item typed, "Doplnit položky na
// maximální stav", "Výběr položek"; one line of the order, the message, and
// after "Zapsat" the line in the database.
TEST(UzivatelNaplnitObjednavkuV, TheDemandOfCustomersFillsANewOrder)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, DRUH, CENA) values ('KOLO', 'Kolo', 'horské', 'ks', '2', '1', 900)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, DRUH, CENA) values ('RAM', 'Rám', 'ocel', 'ks', '2', '1', 500)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MIN_1, MAX_1, CENA) values (1, 'KOLO', 'Kolo', 'ks', 4, 2, 8, 850)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MIN_1, CENA) values (1, 'RAM', 'Rám', 'ks', 9, 0, 450)"));
    // A customer waits for ten wheels and two frames.
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (801, 1, '2026-03-01', 'Novák Jan')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (801, 1, 1, 'KOLO', 'Kolo', 'ks', 10, 0)"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (801, 2, 1, 'RAM', 'Rám', 'ks', 2, 0)"));

    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* kniha = p.okno<TFormS32>();
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    ASSERT_TRUE(f->btnB1->isVisibleTo(kniha));
    ASSERT_TRUE(f->btnB1->isEnabled());

    QString titulek;
    bool dodavatel = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDO*>(w);
            ASSERT_TRUE(d);
            titulek = d->windowTitle();
            // the order has its supplier: the supplier's items are preselected
            dodavatel = d->CheckBoxDodavatel->isChecked();
            zaskrtni(d->CheckBoxDodavatel);
            testsupport::pis(d->EditCislo1, u("ko"));
            zaskrtni(d->CheckBoxMaximum);
            klikni(d->btnTisk);
        });
        klikni(f->btnB1);
        zpracuj();
    }
    EXPECT_EQ(titulek, u("Tvorba objednávky"));
    EXPECT_TRUE(dodavatel);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Do objednávky byly zapsány položky (1) !")});
    // demand 10 less the 4 on stock, and the maximum of 8 on top
    MemTable& s244 = kniha->pamet.S244;
    ASSERT_EQ(s244.RecordCount(), 1);
    EXPECT_EQ(f->DBGridA2->model()->rowCount(), 1);
    s244.First();
    EXPECT_EQ(s244.TextPole(u("CISLO")).trimmed(), u("KOLO"));
    EXPECT_EQ(s244.FieldByName(u("MNOZ")).AsCurrency(), Currency::fromInt(14));

    // Nothing more to find for the frame: the other message, the line stays.
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDO*>(w);
            ASSERT_TRUE(d);
            // the entries of the last use are there again
            EXPECT_EQ(d->EditCislo1->text(), u("KO"));
            d->EditCislo1->clear();
            testsupport::pis(d->EditNazev, u("xyz"));
            klikni(d->btnTisk);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F10, Qt::ShiftModifier);
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Do objednávky byly zapsány položky (1) !")});

    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    klikni(kniha->btnZapsat);
    zpracuj();
    EXPECT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select SKLAD, CISLO, MNOZOBJ from S044")), QStringList{u("1|KOLO|14")}) << zpravy(p).toStdString();
}

} // namespace objednavkyv_naplnit_test

// Goods reservations as a user works them from a fresh first start in
// "Sklady → Pohyb zásob": Shift+F8 on an item of the picker opens "Rezervace
// zboží"; the first free reservation is typed and written with Ctrl+Enter,
// seen again with the reserved and free totals, and cancelled with Ctrl+Del.
// A customer's reservations ("Rezervace") come into a new sale's lines,
// the lines stock covers marked beforehand.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "stock/pohyb/forms21.h"
#include "stock/rezervace/formsd3.h"
#include "stock/rezervace/formsd9.h"
#include "stock/sluzby/rezervace.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_pohyb_rezervace_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void udaje()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('ZBOZI', 'Zboží', 'A', 'ks', '1', '30', '1', '2', 50, 100, 121)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('JINE', 'Jiné', 'B', 'ks', '1', '30', '1', '2', 10, 20, 24.2)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " select 1, CISLO, NAZEV, MJ, 10, 10 * CENA, CENA, PCENA, PCENAD from S010"));
}

TFormS21* okno(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return nullptr;
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    napis(o->EditCislo, u("zbozi"));
    p.odpovedi().clear();
    return o;
}

// Shift+F8 with the item in the picker, the dialog worked by `krok`.
void rezervace(TFormS21* o, const testsupport::ModalniSkript::Krok& krok)
{
    testsupport::ModalniSkript s;
    s.pak(krok);
    o->DBGrid2->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ShiftModifier);
    zpracuj();
}

TEST(UzivatelPohybRezervace, AFreeReservationIsWrittenSeenWithTheTotalsAndCancelled)
{
    UzivatelskyProgram p;
    udaje();
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->btnSF8->isEnabled());
    p.odpovedi().fallback = ui::Yes;
    rezervace(o, [](QWidget* w) {
        auto* d = qobject_cast<TFormSD3*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Rezervace zboží - ZBOZI Zboží A"));
        // no reservation yet: the entry of a new one is open
        EXPECT_TRUE(d->btnZapsat->isEnabled());
        EXPECT_FALSE(d->btnNova->isEnabled());
        QTest::keyClicks(d->EditMnoz, u("4"));
        testsupport::pis(d->EditZakaznik, u("Novák Jan"));
        QTest::keyClick(d->EditMnoz, Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zapsat rezervaci ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select EVIDCIS, NAZEVDO, iif(DATUM is null, 0, 1), iif(DATVYRIZ is null, 0, 1) from S041")),
              QStringList{u("9999999999|Rezervace zboží|1|0")});
    EXPECT_EQ(radky(u("select EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZREZ, MNOZDOD, PCENA, PCENAD, POZNAMKA2, TYPD from S042")),
              QStringList{u("9999999999|1|1|ZBOZI|4|4|0|100|121|Novák Jan|2")});

    p.odpovedi().clear();
    rezervace(o, [](QWidget* w) {
        auto* d = qobject_cast<TFormSD3*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(d->LabelCelkem->text(), u("Celkem: 4,00"));
        EXPECT_EQ(d->LabelVolnych->text(), u("Volných: 6,00"));
        EXPECT_EQ(d->EditZakaznik->text(), u("Novák Jan"));
        EXPECT_EQ(QApplication::focusWidget(), d->DBGrid1);
        QTest::keyClick(d->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        // cancelled, the free reservation stays in the list with nothing reserved
        EXPECT_EQ(d->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(d->LabelCelkem->text(), u("Celkem: 0,00"));
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zrušit rezervaci ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select MNOZOBJ, MNOZREZ from S042")), QStringList{u("0|4")});
    EXPECT_EQ(radky(u("select count(*) from S041")), QStringList{u("1")}) << "the head is made once";
}

// A reservation on a customer's order line cancelled: the order keeps its
// line, only the reservation goes (reserved quantity 0, no reservation date).
TEST(UzivatelPohybRezervace, CancellingAnOrderLinesReservationKeepsTheLine)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("insert into S041 (EVIDCIS, NAZEVDO, DATUM, DATREZER) values (5, 'Odběratel', current_date, current_date)"));
    proved(u("insert into S042 (ID, EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, MNOZREZ, DATREZ)"
             " values (77, 5, 1, 1, 'ZBOZI', 'Zboží', 'ks', 3, 0, 3, current_timestamp)"));
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    p.odpovedi().fallback = ui::Yes;
    rezervace(o, [](QWidget* w) {
        auto* d = qobject_cast<TFormSD3*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        ASSERT_EQ(d->DBGrid1->model()->rowCount(), 1);
        d->DBGrid1->setFocus();
        QTest::keyClick(d->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zrušit rezervaci ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select ID, EVIDCIS, MNOZOBJ, MNOZREZ, iif(DATREZ is null, 0, 1) from S042")),
              QStringList{u("77|5|3|0|0")});
}

// A new reservation the database refuses is told and its dialog ends as
// cancelled, not as a reservation made.
TEST(UzivatelPohybRezervace, ANewReservationNotWrittenClosesAsCancelled)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("create exception E_REZERVACE_TEST 'no reservations today'"));
    proved(u("create trigger S042_REZERVACE_TEST for S042 before insert as begin exception E_REZERVACE_TEST; end"));
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    p.odpovedi().fallback = ui::Yes;
    int vysledek = -1;
    rezervace(o, [&vysledek](QWidget* w) {
        auto* d = qobject_cast<TFormSD3*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        QObject::connect(d, &QDialog::finished, [&vysledek](int r) { vysledek = r; });
        QTest::keyClicks(d->EditMnoz, u("4"));
        testsupport::pis(d->EditZakaznik, u("Novák Jan"));
        QTest::keyClick(d->EditMnoz, Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Zápis rezervace se nepovedl"))) << zpravy(p).toStdString();
    EXPECT_EQ(vysledek, int(QDialog::Rejected));
    EXPECT_EQ(radky(u("select count(*) from S042")), QStringList{u("0")});
}

// With stock 10, card reservations 8 of which 3 are the line's, a line open
// for 5 is marked; one open for 6 is not. Marking toggles the line under the
// cursor; only marked lines come into the document, linked to their rows.
TEST(UzivatelPohybRezervace, ACustomersReservationsComeIntoTheSaleWhereStockCoversThem)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (9999999999, 1, '2026-03-01', 'Rezervace zboží')"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (401, 1, '2026-03-01', 'Novák Jan')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, MNOZREZ, POZNAMKA2)"
             " values (9999999999, 1, 1, 'ZBOZI', 'Zboží', 'ks', 5, 0, 3, 'Novák Jan')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, MNOZREZ)"
             " values (401, 1, 1, 'JINE', 'Jiné', 'ks', 6, 0, 3)"));
    proved(u("update S011 set MNOZREZ = 8"));
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    const QString idZbozi = radky(u("select ID from S042 where CISLO = 'ZBOZI'")).value(0);
    const QString idJine = radky(u("select ID from S042 where CISLO = 'JINE'")).value(0);
    TS003Rec s3 = o->stav.S003;
    s3.NazevDO = u("Novák Jan");
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Cancel();
    r.EmptyTable();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSD9*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->LabelZakaznik->text(), u("Novák Jan"));
            EXPECT_EQ(d->DBGrid1->model()->rowCount(), 2);
            EXPECT_EQ(d->Oznacene(), (QList<int64_t>{idZbozi.toLongLong()}));
            d->DBGrid1->setFocus();
            QTest::keyClick(d->DBGrid1, Qt::Key_Space);   // the first line (Jiné) marked
            QTest::keyClick(d->DBGrid1, Qt::Key_Down);
            QTest::keyClick(d->DBGrid1, Qt::Key_Space);   // the second (Zboží) unmarked
            EXPECT_EQ(d->Oznacene(), (QList<int64_t>{idJine.toLongLong()}));
            QTest::keyClick(d->DBGrid1, Qt::Key_Return, Qt::ControlModifier);
        });
        stock::UkazRezervaci(s3, true, r, 0, o->dotazy);
    }
    QStringList s;
    for (r.First(); !r.Eof(); r.Next())
        s << r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + r.TextPole(QStringLiteral("MNOZ")).trimmed() + u("|")
                 + r.TextPole(QStringLiteral("CISLOOBJ")).trimmed() + u("|") + r.TextPole(QStringLiteral("RADEKOBJ")).trimmed();
    EXPECT_EQ(s, QStringList{u("JINE|6|401|") + idJine}) << zpravy(p).toStdString();
}

// "Prodej (F8)" on an order's reservation: the window sells it on invoice to
// the order's customer, the line linked to the reserved order line.
TEST(UzivatelPohybRezervace, ASaleFromAReservationTakesItsCustomerAndLink)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, DATREZER, NAZEVDO) values (402, 1, '2026-03-01', '2026-03-01', 'Dvořák Petr')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD) values (402, 1, 1, 'ZBOZI', 'Zboží', 'ks', 3, 1)"));
    const QString id = radky(u("select ID from S042")).value(0);
    TFormS21* o = okno(p);
    ASSERT_TRUE(o);
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSD3*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->DBGrid1->model()->rowCount(), 1);
            EXPECT_TRUE(d->btnProdej->isEnabled());
            QTest::keyClick(d->DBGrid1, Qt::Key_F8);
        });
        s.jinak([](QWidget* w) {
            // whatever the customer's entry asks next is left as it is
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        o->DBGrid2->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ShiftModifier);
        zpracuj();
    }
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("DP")).trimmed(), u("51")) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Dvořák Petr"));
    EXPECT_EQ(o->stav.idRez, id.toLongLong());
}

// Where sales follow reservations, typing the customer into a new sale's head
// offers the customer's reservations: the marked line comes into the sale
// linked to its reservation row, and writing the sale delivers it.
TEST(UzivatelPohybRezervace, TypingTheCustomerOffersItsReservationsForTheSale)
{
    UzivatelskyProgram p;
    udaje();
    Volby.ProdejPLN = true;
    struct Vypni {
        ~Vypni() { Volby.ProdejPLN = false; }
    } vypni;
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, ULICE, PSC) values (31, 'Novák Jan', 'Jan Novák', 'Brno', 'Hlavní 1', '60200')"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (401, 1, '2026-03-01', 'Novák Jan')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, MNOZREZ, PCENA, PCENAD)"
             " values (401, 1, 1, 'ZBOZI', 'Zboží', 'ks', 2, 0, 2, 100, 121)"));
    const QString id = radky(u("select ID from S042")).value(0);
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("PR")) << zpravy(p).toStdString();
    int nabidnuto = 0;
    {
        testsupport::ModalniSkript s;
        s.jinak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSD9*>(w);
            if (!d) {
                // the firm's pick list, when there is one, takes the current firm
                QTest::keyClick(w, Qt::Key_Return);
                return;
            }
            ++nabidnuto;
            EXPECT_EQ(d->LabelZakaznik->text(), u("Novák Jan"));
            EXPECT_EQ(d->DBGrid1->model()->rowCount(), 1);
            // stock covers it: marked beforehand
            EXPECT_EQ(d->Oznacene(), (QList<int64_t>{id.toLongLong()}));
            d->DBGrid1->setFocus();
            QTest::keyClick(d->DBGrid1, Qt::Key_Return, Qt::ControlModifier);
        });
        napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Novák Jan"));
    }
    EXPECT_EQ(nabidnuto, 1) << zpravy(p).toStdString();
    MemTable& r = o->pamet.S092;
    QStringList s;
    for (r.First(); !r.Eof(); r.Next())
        if (!r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty())
            s << r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + r.TextPole(QStringLiteral("MNOZ")).trimmed() + u("|")
                     + r.TextPole(QStringLiteral("CISLOOBJ")).trimmed() + u("|") + r.TextPole(QStringLiteral("RADEKOBJ")).trimmed();
    EXPECT_EQ(s, QStringList{u("ZBOZI|2|401|") + id}) << zpravy(p).toStdString();
    EXPECT_EQ(o->DBGrid1->model()->rowCount(), r.RecordCount());
}

} // namespace uzivatel_pohyb_rezervace_test

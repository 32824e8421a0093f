// The frame's commands on the item under the cursor: reservations of the
// picker row or the line, "+" on the numeric pad taking a picker row as a
// line, the stock card transcript, and the item state of supplier orders
// following the picker.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include "documents/obchod/ramec_fixture.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/records/ts001.h"
#include "stock/karty/forms04.h"
#include "stock/karty/framesf2.h"
#include "stock/sluzby/rezervace.h"
#include "support/castky.h"
#include "support/modalni.h"

using namespace obchodtest;
using testsupport::kc;

namespace {

// The reservation dialog as the stock services will show it: here it only
// remembers what it was given.
struct ZaznamRezervace {
    int volani = 0;
    stock::PolozkaRezervace polozka;
    QString partner;
    bool prodej = false;
};

// The dialog as the stock services' slot shows it: remembered, then cancelled.
stock::VolbaRezervaceZbozi zaznamenej(ZaznamRezervace& z, const stock::ZadaniRezervaceZbozi& zadani)
{
    ++z.volani;
    z.polozka = zadani.polozka;
    z.partner = zadani.nazevJmeno;
    z.prodej = zadani.btnF8enable;
    stock::VolbaRezervaceZbozi v;
    v.eb = ui::Cancel;
    v.S003 = zadani.S003;
    return v;
}

struct PrikazyTest : RamecTest {
    ZaznamRezervace zaznam;
    void TearDown() override
    {
        stock::oknaRezervaci().rezervaceZbozi = {};
        RamecTest::TearDown();
    }
    // Searches the picker by a number prefix typed into the search bar.
    void hledejCislo(OknoDokladu& o, const QString& cislo)
    {
        testsupport::UzivatelskyProgram::klikni(o.frame->EditCislo);
        testsupport::pis(o.frame->EditCislo, cislo);
        QTest::keyClick(o.frame->EditCislo, Qt::Key_Return);
        zpracuj();
    }
};

} // namespace

TEST_F(PrikazyTest, ReservationsOfThePickerRowOrOfTheLine)
{
    OknoDokladu& o = otevri(QStringLiteral("S042"));
    // a slot without its window: the user is told
    stock::oknaRezervaci().rezervaceZbozi = {};
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(zpravy().size(), 1);
    EXPECT_TRUE(zpravy().value(0).contains(QStringLiteral("zatím není k dispozici"))) << zpravy().value(0).toStdString();
    stock::oknaRezervaci().rezervaceZbozi = [this](const stock::ZadaniRezervaceZbozi& z) { return zaznamenej(zaznam, z); };
    o.pridejRadek({{"SKLAD", 1}, {"CISLO", "B2"}, {"NAZEV", "Matice"}, {"MJ", "ks"}});
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA2->viewport(), QPoint(20, 10));
    QTest::keyClick(o.frame->DBGridA2, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(zaznam.volani, 1);
    EXPECT_EQ(zaznam.polozka.Cislo, QStringLiteral("B2"));
    EXPECT_EQ(zaznam.polozka.Sklad, 1);
    EXPECT_TRUE(zaznam.partner.isEmpty());
    EXPECT_TRUE(zaznam.prodej);
    EXPECT_TRUE(o.frame->DBGridA2->hasFocus());
    hledejCislo(o, QStringLiteral("A1"));
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA3->viewport(), QPoint(20, 10));
    QTest::keyClick(o.frame->DBGridA3, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(zaznam.volani, 2);
    EXPECT_EQ(zaznam.polozka.Cislo, QStringLiteral("A1"));
    EXPECT_EQ(zaznam.polozka.Nazev, QStringLiteral("Šroub"));
    EXPECT_TRUE(o.frame->DBGridA3->hasFocus());
}

TEST_F(PrikazyTest, PlusOnTheNumericPadTakesThePickerRowWithATypedQuantity)
{
    OknoDokladu& o = otevri(QStringLiteral("H024"));
    hledejCislo(o, QStringLiteral("A1"));
    ASSERT_TRUE(o.frame->DatPol && o.frame->DatPol->RecordCount() == 1);
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA3->viewport(), QPoint(20, 10));
    testsupport::ModalniSkript skript;
    skript.pak([](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Přidá položku do dokladu"));
        EXPECT_EQ(d->labelText(), QStringLiteral("Zadej množství"));
        d->setTextValue(QStringLiteral("3"));
        d->accept();
    });
    QTest::keyClick(o.frame->DBGridA3, Qt::Key_Plus, Qt::KeypadModifier);
    ASSERT_EQ(o.radky.RecordCount(), 1);
    EXPECT_EQ(o.radky.state(), MemTable::State::Browse);
    o.radky.First();
    EXPECT_EQ(o.radky.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("A1"));
    EXPECT_EQ(o.radky.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), kc("3"));
    // cancelled: no line
    testsupport::ModalniSkript zrusit;
    zrusit.pak([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    QTest::keyClick(o.frame->DBGridA3, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(o.radky.RecordCount(), 1);
}

TEST_F(PrikazyTest, SupplierOrderItemStateFollowsThePicker)
{
    TS001.ObjVStavPol = 1;
    testsupport::proved(data(), QStringLiteral("update S011 set MIN_1 = 150, MAX_1 = 300 where CISLO = 'A1'"));
    OknoDokladu& o = otevri(QStringLiteral("S044"));
    hledejCislo(o, QStringLiteral("A1"));
    ASSERT_TRUE(o.frame->DatPol && !o.frame->DatPol->IsEmpty());
    EXPECT_EQ(o.stav.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("A1"));
    EXPECT_EQ(o.stav.FieldByName(QStringLiteral("ZUST")).AsCurrency(), kc("100"));
    EXPECT_EQ(o.stav.FieldByName(QStringLiteral("MAX1")).AsCurrency(), kc("300"));
    EXPECT_EQ(o.stav.FieldByName(QStringLiteral("OBJX")).AsCurrency(), kc("50"));
    EXPECT_EQ(o.stav.state(), MemTable::State::Browse);
}

TEST_F(PrikazyTest, PickerCursorAndGridMoveTogether)
{
    OknoDokladu& o = otevri(QStringLiteral("S042"));
    testsupport::UzivatelskyProgram::klikni(o.frame->EditNazev);
    testsupport::pis(o.frame->EditNazev, QStringLiteral("*I"));
    QTest::keyClick(o.frame->EditNazev, Qt::Key_Return);
    zpracuj();
    ASSERT_TRUE(o.frame->DatPol && o.frame->DatPol->RecordCount() >= 2);
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA3->viewport(), QPoint(20, 10));
    const QString prvni = o.frame->DatPol->FieldByName(QStringLiteral("CISLO")).AsString();
    QTest::keyClick(o.frame->DBGridA3, Qt::Key_Down);
    EXPECT_EQ(o.frame->DatPol->RecNo(), 2);
    EXPECT_NE(o.frame->DatPol->FieldByName(QStringLiteral("CISLO")).AsString(), prvni);
    EXPECT_EQ(o.frame->HodnotaVyberu(QStringLiteral("CISLO")).toString(),
              o.frame->DatPol->FieldByName(QStringLiteral("CISLO")).AsString());
    o.frame->DatPol->First();
    EXPECT_EQ(o.frame->DBGridA3->currentIndex().row(), 0);
    // the stock card transcript comes with the stock card book: Shift+F6 answers nothing till then
    program->odpovedi().clear();
    QTest::keyClick(o.frame->DBGridA3, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join(" | ").toStdString();
}

// F8 on a line of the document shows the stock card of the line's item in its
// warehouse, with the card's movements, and Esc brings the user back to the lines.
TEST_F(PrikazyTest, F8OnALineShowsTheStockCardOfItsItem)
{
    OknoDokladu& o = otevri(QStringLiteral("H024"));
    o.pridejRadek({{"SKLAD", 1}, {"CISLO", "B2"}, {"NAZEV", "Matice"}, {"MJ", "ks"}});
    testsupport::UzivatelskyProgram::klikni(o.frame->DBGridA2->viewport(), QPoint(20, 10));
    bool ukazana = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS04*>(w);
            ASSERT_TRUE(d);
            ukazana = true;
            EXPECT_EQ(d->FrameSF2->Cislo(), QStringLiteral("B2"));
            EXPECT_EQ(d->FrameSF2->Sklad(), 1);
            EXPECT_EQ(d->FrameSF2->pole(QStringLiteral("NAZEV"))->text(), QStringLiteral("Matice"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        });
        QTest::keyClick(o.frame->DBGridA2, Qt::Key_F8);
        zpracuj();
    }
    EXPECT_TRUE(ukazana);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_TRUE(o.frame->DBGridA2->hasFocus());
}

// Orders issued from the stock cards as their users make them: in the tyre
// trade the card's supplier panel takes a quantity for an offer and Enter
// orders it, from "Skladová karta (SF8)" of a receipt in "Sklady → Pohyb
// zásob" and from the card page of "Sklady → Skladové karty"; the book of
// orders issued opens with a new order carrying the offer, which the user
// writes.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "stock/karty/forms04.h"
#include "stock/karty/forms12.h"
#include "stock/karty/framesf2.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_zkaret_test {

using namespace cesta;

// The tyre trade with its suppliers' offers: two suppliers of the item.
struct Pneu {
    Pneu()
    {
        Volby.ObchodPneu = true;
        sluzbyKartySF2().naplnDodCeny = [](const QString& cislo, MemTable& t) {
            const struct {
                const char* nazev;
                int cena;
            } nabidky[] = {{"Pneu Velkoobchod", 1500}, {"Gumárna Zlín", 1450}};
            for (const auto& n : nabidky) {
                t.Append();
                t.FieldByName("NAZEV").setAsString(u(n.nazev));
                t.FieldByName("NAZEVZ").setAsString(u(n.nazev));
                t.FieldByName("CENA").setAsCurrency(Currency::fromInt(n.cena));
                t.FieldByName("CENAKC").setAsCurrency(Currency::fromInt(n.cena));
                t.FieldByName("EAN").setAsString(QStringLiteral("8590000000028"));
                t.FieldByName("STAV").setAsInteger(4);
                t.FieldByName("JK").setAsString(cislo);
                t.Post();
            }
        };
    }
    ~Pneu()
    {
        sluzbyKartySF2().naplnDodCeny = {};
        Volby.ObchodPneu = false;
    }
};

// The item and its card.
void zbozi()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, STAV) values (31, 'Gumárna Zlín', 'Gumárna Zlín a.s.', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('PNEU1', 'Pneu zimní 205', 'R16 91H', 'ks', '1', '30', '2', 1400, 2000, 2420)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'PNEU1', 'Pneu zimní 205', 'ks', 4, 5600, 1400, 2000, 2420)"));
}

// In the card's supplier panel: 6 for the second offer, Enter orders it.
void objednej(QWidget* w)
{
    auto* d = qobject_cast<TFormS04*>(w);
    ASSERT_TRUE(d);
    TFrameSF2* f = d->FrameSF2;
    ASSERT_TRUE(f->poleMnoz(2)->isVisible());
    UzivatelskyProgram::klikni(f->poleMnoz(2));
    UzivatelskyProgram::pis(QStringLiteral("6"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
}

// The new order in the book: one line of the offer; the supplier typed into
// the head and the order written.
void zapisObjednavku(UzivatelskyProgram& p)
{
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->bF2) << zpravy(p).toStdString();
    MemTable& r = k->pamet.S244;
    ASSERT_EQ(r.RecordCount(), 1);
    r.First();
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), u("PNEU1"));
    EXPECT_EQ(r.TextPole(QStringLiteral("NAZEV")).trimmed(), u("Pneu zimní 205"));
    EXPECT_EQ(r.TextPole(QStringLiteral("POZNAMKA3")).trimmed(), u("Gumárna Zlín"));
    EXPECT_EQ(r.FieldByName(QStringLiteral("MNOZ")).AsCurrency(), Currency::fromInt(6));
    EXPECT_EQ(r.FieldByName(QStringLiteral("CENA")).AsCurrency(), Currency::fromInt(1450));
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u("Gumárna Zlín"), Qt::Key_Tab);
    }
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZapsat);
    zpracuj();
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select A.NAZEVDO, B.SKLAD, B.CISLO, B.NAZEV, B.MNOZOBJ, B.CENA, B.CARKOD, B.KATALOG"
                      " from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS")),
              QStringList{u("Gumárna Zlín|1|PNEU1|Pneu zimní 205|6|1450|8590000000028|Gumárna Zlín")});
}

TEST(ObjednavkaZKaret, FromTheCardOfAReceiptLine)
{
    UzivatelskyProgram p;
    // The installation's options are read at the start: the tyre trade after it.
    Pneu pneu;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("NA"));
    radkypohybu::vezmiPolozku(o, u("pneu1"), u("2"));
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(objednej);
        klikni(o->btnUkazKartu);
    }
    ASSERT_NO_FATAL_FAILURE(zapisObjednavku(p));
}

TEST(ObjednavkaZKaret, FromTheCardPageOfTheStockCards)
{
    UzivatelskyProgram p;
    // The installation's options are read at the start: the tyre trade after it.
    Pneu pneu;
    zbozi();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("CISLO"), {QStringLiteral("PNEU1")}));
    k->PageControl1->setCurrentIndex(TFormS12::StrDetail);
    zpracuj();
    TFrameSF2* f = k->FrameSF2;
    ASSERT_TRUE(f->poleMnoz(2)->isVisible());
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(f->poleMnoz(2));
    UzivatelskyProgram::pis(QStringLiteral("6"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(zapisObjednavku(p));
}

// The card page of an item on open orders issued: the tab of orders issued
// lists the open lines, the item's state counts what is still to come.
TEST(ObjednavkaZKaret, TheCardShowsTheItemsOpenOrdersIssued)
{
    UzivatelskyProgram p;
    zbozi();
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (202600001, 1, '2026-01-10', 'Gumárna Zlín')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD, CENA) values (202600001, 1, 1, 'PNEU1', 10, 4, 1450)"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DATVYRIZ) values (202600002, 1, '2026-01-11', 'Gumárna Zlín', '2026-01-20')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD, CENA) values (202600002, 1, 1, 'PNEU1', 7, 0, 1450)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("CISLO"), {QStringLiteral("PNEU1")}));
    k->PageControl1->setCurrentIndex(TFormS12::StrDetail);
    zpracuj();
    TFrameSF2* f = k->FrameSF2;
    f->PageControlSF21->setCurrentIndex(TFrameSF2::ZalObjV);
    zpracuj();
    EXPECT_EQ(f->PageControlSF21->tabText(TFrameSF2::ZalObjV), u("Vystavené objednávky"));
    EXPECT_EQ(f->DBGridObjV->model()->rowCount(), 1);
    MemTable& t = f->DatS44A;
    ASSERT_TRUE(t.isActive());
    QStringList v;
    for (t.First(); !t.Eof(); t.Next())
        v << t.TextPole(QStringLiteral("EVIDCIS")).trimmed() + "|" + t.FieldByName(QStringLiteral("MNOZPOZ")).AsCurrency().toString(0);
    EXPECT_EQ(v, QStringList{u("202600001|6")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace objednavkyv_zkaret_test

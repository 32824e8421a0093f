// What a user of "Sklady → Přijaté objednávky" met while typing an order:
// a quantity below nothing is refused on its line, a line ordering nothing
// keeps the order from being written, Ctrl+Del takes a line away, a second
// customer picked replaces the first, and the list shows the order written.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/forms31.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "stock/objednavky/porizeni.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_opravy_test {

using namespace cesta;
using namespace porizeni;

void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC) values (32, 'Beta a.s.', 'Beta a.s.', 'Dlouhá 8', 'Brno', '60200')"));
    for (const char* c : {"SROUB", "MATICE"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENAD, SK, DRUH, TYP1) values ('%1', '%1', 'ks', '2', 10, 12.1, '30', '1', '1')").arg(QLatin1String(c)));
}

TEST(UzivatelOpravyObjednavek, QuantitiesBelowAndAtNothingAreRefusedAndCtrlDelTakesALineAway)
{
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = nova(p);
    ASSERT_TRUE(k);
    zakaznik(k, "Delta s.r.o.");
    klikni(k->FrameSF5->DBGridA2->viewport());
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "3"));
    ASSERT_EQ(radkyPameti(k), QStringList{u("SROUB|3")});

    // Minus two: told on its line, which is not taken.
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "MATICE", "-2", &p));
    EXPECT_TRUE(p.odpovedi().saw(u("Množství nesmí být záporné !"))) << zpravy(p).toStdString();
    EXPECT_EQ(k->pamet.S242.state(), MemTable::State::Insert);
    EXPECT_EQ(radkyPameti(k), (QStringList{u("SROUB|3"), u("MATICE|-2")}));
    // Ctrl+Del gives the line up.
    k->FrameSF5->DBGridA2->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Delete, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(radkyPameti(k), QStringList{u("SROUB|3")});
    EXPECT_EQ(k->pamet.S242.state(), MemTable::State::Browse);

    // A line of nothing keeps the order from being written, naming the line.
    k->pamet.S242.Last();
    k->pamet.S242.Append();
    k->pamet.S242.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
    k->pamet.S242.FieldByName(QStringLiteral("CISLO")).setAsString(u("MATICE"));
    k->pamet.S242.FieldByName(QStringLiteral("NAZEV")).setAsString(u("MATICE"));
    k->pamet.S242.Post();
    ASSERT_EQ(radkyPameti(k), (QStringList{u("SROUB|3"), u("MATICE|0")}));
    p.odpovedi().clear();
    zapis(p, k);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Položka MATICE (řádek 2) nemá zadané množství !\rObjednávku nelze zapsat !")});
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(radky(u("select count(*) from S041")), QStringList{u("0")});

    // Ctrl+Del on that line takes it away; the order is written without it.
    QTableView* g = k->FrameSF5->DBGridA2;
    // The user clicks the line of MATICE.
    const QRect bunka = g->visualRect(g->model()->index(1, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bunka.center());
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Delete, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(radkyPameti(k), QStringList{u("SROUB|3")});
    p.odpovedi().clear();
    zapis(p, k);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ from S042")), QStringList{u("SROUB|3")});
    // The list shows the order written, and stands on it.
    const QString cislo = radky(u("select EVIDCIS from S041")).value(0);
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed(), cislo);
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("NAZEVDO")).trimmed(), u("Delta s.r.o."));

    // Corrected to another customer, the list shows the correction.
    k->activateWindow();
    zpracuj();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    zakaznik(k, "Beta a.s.");
    p.odpovedi().clear();
    zapis(p, k);
    ASSERT_FALSE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select NAZEVDO from S041")), QStringList{u("Beta a.s.")});
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed(), cislo);
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("NAZEVDO")).trimmed(), u("Beta a.s."));
    EXPECT_EQ(k->DBGrid1->model()->rowCount(), 1);
}

TEST(UzivatelOpravyObjednavek, ASecondCustomerPickedReplacesTheFirst)
{
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = nova(p);
    ASSERT_TRUE(k);
    zakaznik(k, "Delta s.r.o.", Qt::Key_Return);
    ASSERT_EQ(k->pamet.S241.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Delta s.r.o."));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC) values (33, 'Beta Brno', 'Beta Brno', 'Nová 1', 'Brno', '60200')"));
    zakaznik(k, "Beta", Qt::Key_Tab);
    MemTable& h = k->pamet.S241;
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Beta a.s."));
    EXPECT_EQ(h.TextPole(QStringLiteral("MISTO")).trimmed(), u("Brno"));
    EXPECT_EQ(h.TextPole(QStringLiteral("DODNAZEV1")).trimmed(), u("Beta a.s."));
    EXPECT_EQ(h.TextPole(QStringLiteral("DODMISTO")).trimmed(), u("Brno"));
    EXPECT_EQ(k->FrameSF5->DBEditA02->text().trimmed(), u("Beta a.s."));
    EXPECT_EQ(k->FrameSF5->DBEditA06->text().trimmed(), u("Beta a.s."));
    klikni(k->btnZrusit);
    zpracuj();
}

// "Fakturace (F8)" on an order whose customer gave it the number 4455: the
// invoice in the correction window is not paid under the customer's number;
// written, it is paid under its own.
TEST(UzivatelOpravyObjednavek, AnOrdersInvoiceIsPaidUnderItsOwnNumber)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'SROUB', 'SROUB', 'ks', 50, 250, 5, 10, 12.1)"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, CISLOOBJ, MENA)"
             " values (202600001, 1, current_date, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', '4455', 'CZK')"));
    proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, TYPD)"
             " values (202600001, 1, 1, 'SROUB', 'SROUB', 'ks', 2, 0, 10, 12.1, '2')"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QStringLiteral("202600001")}));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    k->DBGrid1->setFocus();
    klikni(k->btnF8);
    zpracuj();
    auto* o = p.okno<TFormS24>();
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    EXPECT_TRUE(o->pamet.S091.FieldByName(QStringLiteral("VARSYM")).isNull() || o->pamet.S091.FieldByName(QStringLiteral("VARSYM")).AsInt64() == 0)
        << o->pamet.S091.TextPole(QStringLiteral("VARSYM")).toStdString();
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { w->close(); });   // the prints after the write
        klikni(o->btnZapsat);
        zpracuj();
    }
    const QStringList f = radky(u("select FAKTURA, VARSYM from H023"));
    ASSERT_EQ(f.size(), 1) << zpravy(p).toStdString();
    EXPECT_EQ(f.first().section(QLatin1Char('|'), 1), f.first().section(QLatin1Char('|'), 0, 0));
    EXPECT_NE(f.first().section(QLatin1Char('|'), 1), u("4455"));
    // Back in the book from its menu command, the order invoiced shows
    // settled, as the firm's data has it.
    zpracuj();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    zpracuj();
    ASSERT_EQ(p.okno<TFormS31>(), k);
    ASSERT_TRUE(k->isVisible());
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed(), u("202600001"));
    EXPECT_FALSE(k->pFIBDataSet1->FieldText(QStringLiteral("DATVYRIZ")).trimmed().isEmpty())
        << radky(u("select DATVYRIZ from S041")).join(u(",")).toStdString();
}

// "Opravit" of a settled order asks first (Yes opens the correction, No
// leaves the list); the book of internal issues refuses it to a user of code
// 2; an order an issue list picked asks too, No being its default.
TEST(UzivatelOpravyObjednavek, ASettledOrderOrOnePickedIsCorrectedOnlyWhenTheUserSaysSo)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MENA, DATVYRIZ) values (901, 1, '2026-12-01', 'Delta s.r.o.', 'Delta s.r.o.', 'CZK', '2026-12-10')"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MENA, DATVLIST, DOKVLIST) values (902, 1, '2026-12-01', 'Delta s.r.o.', 'Delta s.r.o.', 'CZK', '2026-12-11 09:00', 55)"));
    for (int c : {901, 902})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, PCENA, TYPD) values (%1, 1, 1, 'SROUB', 'SROUB', 'ks', 2, 0, 10, '2')").arg(c));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    struct Nastaveni {
        int16_t vnitro = TS001.ObjPVnitro, kod = TH002.Kod;
        ~Nastaveni() { TS001.ObjPVnitro = vnitro; TH002.Kod = kod; }
    } n;
    struct Pripad {
        const char* cislo;
        int16_t vnitro, kod;
        ui::Answer odpoved;
        const char* zprava;
        bool oprava;
    };
    const Pripad pripady[] = {
        {"901", 0, 1, ui::No, "Objednávka již byla vyřízena 10.12.2026\rOpravdu chcete provést opravu objednávky ?", false},
        {"901", 0, 1, ui::Yes, "Objednávka již byla vyřízena 10.12.2026\rOpravdu chcete provést opravu objednávky ?", true},
        {"901", 9, 2, ui::Yes, "Objednávka již byla vyřízena 10.12.2026\rOprava vyřízené objednávky je zakázána !", false},
        {"901", 9, 1, ui::Yes, "Objednávka již byla vyřízena 10.12.2026\rOpravdu chcete provést opravu objednávky ?", true},
        {"902", 0, 2, ui::No, "Z objednávky byl vytvořen výdejní list 55\rOpravdu chcete provést opravu objednávky ?", false},
        {"902", 0, 2, ui::Yes, "Z objednávky byl vytvořen výdejní list 55\rOpravdu chcete provést opravu objednávky ?", true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.cislo) + " " + std::to_string(c.vnitro) + "/" + std::to_string(c.kod));
        TS001.ObjPVnitro = c.vnitro;
        TH002.Kod = c.kod;
        ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {u(c.cislo)}));
        k->DBGrid1->setFocus();
        p.odpovedi().clear();
        // A refusal asks nothing: no answer is left waiting for the next case.
        if (u(c.zprava).endsWith(u("?"))) p.odpovedi().answer(c.odpoved);
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        zpracuj();
        EXPECT_EQ(p.odpovedi().texts().value(0), u(c.zprava)) << zpravy(p).toStdString();
        EXPECT_EQ(k->bF9, c.oprava);
        EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed(), u(c.cislo));
        if (k->bF9) {
            klikni(k->btnZrusit);
            zpracuj();
        }
        ASSERT_FALSE(k->bF9);
    }
}

} // namespace objednavky_uzivatel_opravy_test

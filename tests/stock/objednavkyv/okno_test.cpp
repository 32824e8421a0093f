// The book of orders issued as a fresh firm's user opens it: "Sklady →
// Vystavené objednávky", the list of the firm's orders with the order frame
// on its detail page; and a written order shown in the frame with its lines.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "stock/objednavkyv/forms32.h"
#include "platform/ui.h"
#include "platform/memtable/memtablemodel.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_okno_test {

using namespace cesta;

// A fresh firm opens the book from its menu command without a message; the
// frame is the supplier order's; what comes with later work is there but
// cannot be started.
TEST(OknoObjednavekV, AFreshFirmOpensTheBookFromTheMenu)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    TFormS32* kniha = otevriKnihuV(p);
    ASSERT_TRUE(kniha);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(kniha->windowTitle(), u("Vystavené objednávky"));
    EXPECT_TRUE(kniha->pFIBDataSet1->Active());
    EXPECT_EQ(kniha->pFIBDataSet1->RecordCount(), 0);

    TFrameSF5* f = kniha->FrameSF5;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tabA2, QStringLiteral("S044"));
    EXPECT_EQ(f->TypK, QStringLiteral("OV"));
    EXPECT_EQ(f->btnB7->text(), u("Dodavatel-info (F7)"));
    ASSERT_TRUE(kniha->ComboBoxDruhObj);
    QStringList druhy;
    for (int i = 0; i < kniha->ComboBoxDruhObj->count(); ++i) druhy << kniha->ComboBoxDruhObj->itemText(i);
    EXPECT_EQ(druhy, (QStringList{u("Běžná"), u("Rámcová"), u("Dílčí")}));
    // the edit tables follow the firm database's order tables
    for (const char* pole : {"EVIDCIS", "NAZEVDO", "DRUHOBJ", "DRUHTISKU", "SKLAD"})
        EXPECT_TRUE(kniha->pamet.S243.hasField(QLatin1String(pole))) << pole;
    for (const char* pole : {"ID", "MNOZOBJ", "SEZNAMR", "MNOZ", "PORIZNAK", "POZNAMKA3", "MNOZPOZ", "SKRYTA"})
        EXPECT_TRUE(kniha->pamet.S244.hasField(QLatin1String(pole))) << pole;

    // the book filter names the user's book, when the workstation has one
    EXPECT_EQ(kniha->RadioGroupKnihaBox->isVisibleTo(kniha), TS002.KnihaVObj > 0);
    if (TS002.KnihaVObj > 0) {
        EXPECT_EQ(kniha->RadioGroupKniha->button(1)->text(), u("Knihu ") + QString::number(TS002.KnihaVObj));
    }

    // a new order can be started, an item's state shown (uzivatel_prikazy_test.cpp),
    // an order mailed (email_test.cpp), the deliveries followed and the
    // delivered quantities corrected (uzivatel_dodavky_test.cpp); the
    // commands of later work cannot
    for (QPushButton* b : {kniha->btnNova, kniha->btnStavPol, kniha->btnEmail, kniha->btnDodavky, kniha->btnMnozDod})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    for (QPushButton* b : {kniha->btnZapsat, kniha->btnSF8, kniha->btnSF9, kniha->btnDostupnost})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // the book prints (its prints: tisk_test.cpp); without an order the order
    // document prints nothing, nor does the base window in its place
    EXPECT_TRUE(kniha->btnF6->isEnabled());
    bool konec = false;
    kniha->PripravDataTisk(21, QStringLiteral("TVYOBJ01"), konec);
    EXPECT_TRUE(konec);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

// An order the firm has shows on the detail page with its head, its kind and
// its lines in line order.
TEST(OknoObjednavekV, TheDetailShowsTheOrderWithItsLines)
{
    UzivatelskyProgram p;
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHOBJ) values (202600001, 1, current_date, 'Alfa a.s.', 'R')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (202600001, 2, 1, 'MATICE', 'Matice', 5, 0)"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (202600001, 1, 1, 'SROUB', 'Šroub', 10, 4)"));
    TFormS32* kniha = otevriKnihuV(p);
    ASSERT_TRUE(kniha);
    ASSERT_EQ(kniha->pFIBDataSet1->RecordCount(), 1);
    kniha->PageControl1->setCurrentIndex(1);
    kniha->DetailSetFocus();
    zpracuj();
    EXPECT_EQ(kniha->pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Alfa a.s."));
    EXPECT_EQ(kniha->ComboBoxDruhObj->currentText(), u("Rámcová"));
    QStringList radky;
    MemTable& s244 = kniha->pamet.S244;
    for (s244.First(); !s244.Eof(); s244.Next())
        radky << s244.TextPole(QStringLiteral("CISLO")).trimmed() + "|" + s244.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(0)
                     + "|" + s244.FieldByName(QStringLiteral("PORIZNAK")).AsCurrency().toString(0);
    EXPECT_EQ(radky, (QStringList{"SROUB|10|4", "MATICE|5|0"}));
    EXPECT_EQ(kniha->FrameSF5->DBGridA2->model()->rowCount(), 2);
}

// "STORNO" on the list cancels the current order after the user's yes.
TEST(OknoObjednavekV, StornoCancelsTheCurrentOrder)
{
    UzivatelskyProgram p;
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (202600007, 1, current_date, 'Alfa a.s.')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ) values (202600007, 1, 1, 'SROUB', 10)"));
    TFormS32* kniha = otevriKnihuV(p);
    ASSERT_TRUE(kniha);
    ASSERT_EQ(kniha->pFIBDataSet1->RecordCount(), 1);
    EXPECT_EQ(kniha->btnZrusit->text(), u("STORNO"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu chcete objednávku zrušit ?"
    klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka 202600007 byla stornována !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select coalesce(cast(DATUM as varchar(10)), '-'), NAZEVDO from S043")),
              QStringList{u("-|*STORNO* Alfa a.s.")});
    EXPECT_EQ(radky(u("select TEXT from S074 where EVIDCIS = 202600007")), QStringList{u("STORNO objednávky")});
}

// The first order issued of a new firm, as its user enters it: "Nová (F2)",
// the supplier typed into the head, two items typed into the lines grid,
// "Zapsat"; then the order, its lines and its history.
TEST(OknoObjednavekV, TheFirstOrderIssuedIsTypedAndWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // The supplier and the items, as the address book and the items book write them.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, STAV) values "
             "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900', '25596641', 'DOD')"));
    for (const char* c : {"SROUB", "MATICE"})
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA) values (:P1, :P2, 'ks', '2', 10)"),
                            {QLatin1String(c), QLatin1String(c)});
    TFormS32* kniha = otevriKnihuV(p);
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    EXPECT_EQ(kniha->pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Delta s.r.o."));

    QTableView* g = f->DBGridA2;
    klikni(g->viewport());
    const auto sloupec = [g] {
        auto* m = qobject_cast<MemTableModel*>(g->model());
        return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
    };
    struct Radek { const char *cislo, *mnoz; };
    for (const Radek& r : {Radek{"SROUB", "3"}, Radek{"MATICE", "2"}}) {
        SCOPED_TRACE(r.cislo);
        const int pred = kniha->pamet.S244.RecordCount();
        if (sloupec() == QLatin1String("SKLAD")) {
            UzivatelskyProgram::pis(QStringLiteral("1"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        }
        ASSERT_EQ(sloupec(), QStringLiteral("CISLO"));
        UzivatelskyProgram::pis(u(r.cislo));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        for (int i = 0; i < 20 && sloupec() != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(sloupec(), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
        UzivatelskyProgram::pis(u(r.mnoz));
        QStringList cesta;
        for (int i = 0; i < 25 && kniha->pamet.S244.RecordCount() == pred; ++i) {
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            cesta << sloupec();
        }
        ASSERT_EQ(kniha->pamet.S244.RecordCount(), pred + 1) << cesta.join(' ').toStdString() << " " << zpravy(p).toStdString();
    }

    p.odpovedi().fallback = ui::Yes;
    klikni(kniha->btnZapsat);
    zpracuj();
    EXPECT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    const QStringList hlava = radky(u("select EVIDCIS, KNIHA, NAZEVDO, NAZEV1, MISTO, BP from S043"));
    ASSERT_EQ(hlava.size(), 1) << zpravy(p).toStdString();
    const QString cislo = hlava.first().section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(hlava.first().section(QLatin1Char('|'), 1),
              QStringLiteral("%1|Delta s.r.o.|Delta s.r.o.|Olomouc|N").arg(TS002.KnihaVObj));
    EXPECT_EQ(radky(u("select RADEK, CISLO, MNOZOBJ from S044 order by RADEK")), QStringList({u("1|SROUB|3"), u("2|MATICE|2")}));
    EXPECT_EQ(radky(u("select EVIDCIS, TEXT from S074")), QStringList{cislo + u("|Zápis objednávky")});
    EXPECT_EQ(radky(u("select CISDOK from H016 where TYP = 'OV'")), QStringList{cislo});
    EXPECT_EQ(kniha->klic1v(), cislo);
}

// Bad input: 31.2. as the date of issue, letters in the quantity and in the
// price are told and write nothing; the order of a supplier with an
// apostrophe is written once its line is right.
TEST(OknoObjednavekV, BadInputIsToldAndNothingIsWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, STAV) values (32, 'O''Neil', 'O''Neil s.r.o.', 'DOD')"));
    testsupport::proved(DataModule1->pFIBDBData, u("insert into S010 (CISLO, NAZEV, MJ, TYPD, CENA) values ('SROUB', 'SROUB', 'ks', '2', 10)"));
    TFormS32* kniha = otevriKnihuV(p);
    ASSERT_TRUE(kniha);
    TFrameSF5* f = kniha->FrameSF5;
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("O'Neil"), Qt::Key_Tab);
    }
    EXPECT_EQ(kniha->pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("O'Neil"));
    QLineEdit* datum = nullptr;
    for (QLineEdit* e : f->PanelA1->findChildren<QLineEdit*>())
        if (e->property("pole").toString().toUpper() == QLatin1String("DATUM")) datum = e;
    ASSERT_TRUE(datum);
    const QString den = kniha->pamet.S243.TextPole(QStringLiteral("DATUM"));
    p.odpovedi().clear();
    napis(datum, u("31.2."), Qt::Key_Tab);
    EXPECT_TRUE(p.odpovedi().saw(u("Chybné zadání datumu !"))) << zpravy(p).toStdString();
    EXPECT_EQ(kniha->pamet.S243.TextPole(QStringLiteral("DATUM")), den);

    QTableView* g = f->DBGridA2;
    klikni(g->viewport());
    const auto sloupec = [g] {
        auto* m = qobject_cast<MemTableModel*>(g->model());
        return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
    };
    if (sloupec() == QLatin1String("SKLAD")) {
        UzivatelskyProgram::pis(QStringLiteral("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    UzivatelskyProgram::pis(u("SROUB"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    for (int i = 0; i < 20 && sloupec() != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(), QStringLiteral("MNOZ"));
    p.odpovedi().fallback = ui::Yes;
    // letters in the quantity: told, and the line without a quantity is not written
    p.odpovedi().clear();
    UzivatelskyProgram::pis(u("abc"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_TRUE(p.odpovedi().saw(u("Hodnota \"abc\" ve sloupci Množství není platné číslo !"))) << zpravy(p).toStdString();
    klikni(kniha->btnZapsat);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Řádek 1 (SROUB): není zadáno množství !\rObjednávku nelze zapsat !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(kniha->bF2);
    EXPECT_EQ(radky(u("select count(*) from S043")), QStringList{"0"});
    EXPECT_EQ(radky(u("select count(*) from S044")), QStringList{"0"});
    EXPECT_EQ(radky(u("select count(*) from H016 where TYP = 'OV'")), QStringList{"0"});

    // letters in the price: told; the line keeps the price it had
    ASSERT_EQ(sloupec(), QStringLiteral("MNOZ"));
    g->setFocus();
    UzivatelskyProgram::pis(u("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    for (int i = 0; i < 20 && sloupec() != QLatin1String("CENA"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(), QStringLiteral("CENA"));
    const QString cena = kniha->pamet.S244.TextPole(QStringLiteral("CENA"));
    p.odpovedi().clear();
    UzivatelskyProgram::pis(u("1x"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_TRUE(p.odpovedi().saw(u("Hodnota \"1x\" ve sloupci Cena pořízení není platné číslo !"))) << zpravy(p).toStdString();
    EXPECT_EQ(kniha->pamet.S244.TextPole(QStringLiteral("CENA")), cena);

    // the order of the supplier with an apostrophe is written as typed
    p.odpovedi().clear();
    klikni(kniha->btnZapsat);
    zpracuj();
    EXPECT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select NAZEVDO, NAZEV1 from S043")), QStringList{u("O'Neil|O'Neil s.r.o.")});
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ from S044")), QStringList{u("SROUB|2")});
}

} // namespace objednavkyv_okno_test

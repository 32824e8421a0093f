// The entry of an order issued as its user makes it, around the lines: the
// lines kept in the book's work file while they are typed and offered again
// at the next new order, the seller's code asked at writing, and the stock
// cards the written items get.
#include <gtest/gtest.h>
#include <QFile>
#include <QInputDialog>
#include <QTableView>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_porizeni_okno_test {

using namespace cesta;

// The supplier and the items as the address book and the items book wrote
// them; SROUB has its card in warehouse 1, MATICE none.
void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD) values ('SROUB', 'Šroub', 'M6', 'ks', '2', 10, 15, 18.15)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD) values ('MATICE', 'Matice', 'M6', 'ks', '2', 4, 6, 7.26)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA) values (1, 'SROUB', 'Šroub', 'ks', 0, 10)"));
}

void nova(TFormS32* k)
{
    k->activateWindow();   // back from the preview of the order written
    zpracuj();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
}

void dodavatel(TFormS32* k)
{
    testsupport::ModalniSkript s;
    s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
    napis(k->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
}

// Lines typed into the lines grid: warehouse 1 when the grid asks, the item,
// Enter up to the quantity, the quantity, Enter until the line is posted and
// the grid stands on the next one.
struct Radek {
    const char *cislo, *mnoz;
};
void napisRadky(TFormS32* k, std::initializer_list<Radek> radky)
{
    QTableView* g = k->FrameSF5->DBGridA2;
    const auto sloupec = [g] {
        auto* m = qobject_cast<MemTableModel*>(g->model());
        return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
    };
    klikni(g->viewport());
    for (const Radek& r : radky) {
        SCOPED_TRACE(r.cislo);
        const int pred = k->pamet.S244.RecordCount();
        if (sloupec() == QLatin1String("SKLAD")) {
            UzivatelskyProgram::pis(QStringLiteral("1"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        }
        ASSERT_EQ(sloupec(), QStringLiteral("CISLO"));
        UzivatelskyProgram::pis(u(r.cislo));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        for (int i = 0; i < 20 && sloupec() != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(sloupec(), QStringLiteral("MNOZ"));
        UzivatelskyProgram::pis(u(r.mnoz));
        for (int i = 0; i < 25 && k->pamet.S244.RecordCount() == pred; ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(k->pamet.S244.RecordCount(), pred + 1);
    }
}

QStringList radkyPameti(TFormS32* k)
{
    QStringList v;
    MemTable& t = k->pamet.S244;
    for (t.First(); !t.Eof(); t.Next())
        v << t.TextPole(QStringLiteral("CISLO")).trimmed() + "|" + t.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(0);
    return v;
}

// The lines typed are in the work file at once; a new order given up takes
// the file with it. The file of an unfinished order is offered at the next
// new order: Abort deletes it, No keeps it and starts empty, Yes takes its
// lines, and the written order sets the file aside, so that the next new
// order asks nothing. The written items have their stock cards.
TEST(PorizeniObjednavkyVOkno, UnfinishedLinesAreKeptOfferedAndSetAsideOnceWritten)
{
    UzivatelskyProgram p;
    udaje();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    const QString soubor = k->autoSaveFName;
    ASSERT_FALSE(soubor.isEmpty());
    QFile::remove(soubor);
    const QString zaloha = soubor + u(".test");
    QFile::remove(zaloha);

    nova(k);
    ASSERT_TRUE(k->bF2);
    dodavatel(k);
    ASSERT_NO_FATAL_FAILURE(napisRadky(k, {{"SROUB", "3"}, {"MATICE", "2"}}));
    ASSERT_TRUE(QFile::exists(soubor));
    ASSERT_TRUE(QFile::copy(soubor, zaloha));
    p.odpovedi().clear();
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_FALSE(k->bF2);
    EXPECT_FALSE(QFile::exists(soubor));

    const QString otazka = u("Byl nalezen nedokončený doklad !\rNačíst položky dokladu ?");
    struct Pripad {
        const char* jmeno;
        ui::Answer odpoved;
        bool souborZustane;
        QStringList radky;
    };
    const Pripad pripady[] = {
        {"Abort deletes the file", ui::Cancel, false, {}},
        {"No keeps it", ui::No, true, {}},
        {"Yes loads its lines", ui::Yes, true, {u("SROUB|3"), u("MATICE|2")}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        if (!QFile::exists(soubor)) ASSERT_TRUE(QFile::copy(zaloha, soubor));
        p.odpovedi().clear();
        p.odpovedi().answer(c.odpoved);
        nova(k);
        ASSERT_TRUE(k->bF2);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{otazka});
        EXPECT_EQ(QFile::exists(soubor), c.souborZustane);
        EXPECT_EQ(radkyPameti(k), c.radky);
        if (c.odpoved == ui::Yes) break;
        // Given up with the file kept aside by the test.
        klikni(k->btnZrusit);
        zpracuj();
    }
    ASSERT_TRUE(k->bF2);
    dodavatel(k);
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { w->close(); });   // the preview of the order written
        klikni(k->btnZapsat);
        zpracuj();
    }
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ from S044 order by RADEK")), (QStringList{u("SROUB|3"), u("MATICE|2")}));
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_TRUE(QFile::exists(QFileInfo(soubor).path() + u("/") + QFileInfo(soubor).completeBaseName() + u(".bak")));
    // The item without a card got one from the item: nothing on stock, its
    // price as the last average price; the card there stays as it was.
    EXPECT_EQ(radky(u("select SKLAD, CISLO, NAZEV, POPIS, MJ, ZUST, CENA, POSLPRUMC, PCENA from S011 order by CISLO")),
              (QStringList{u("1|MATICE|Matice|M6|ks|0|4|4|6"), u("1|SROUB|Šroub||ks|0|10|0|0")}));

    p.odpovedi().clear();
    nova(k);
    EXPECT_TRUE(k->bF2);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    klikni(k->btnZrusit);
    QFile::remove(zaloha);
}

// Under the seller-code mode 1 the write asks for the code: a code of a user
// names that user as the order's writer; a code of nobody is told and writes
// nothing.
TEST(PorizeniObjednavkyVOkno, TheSellerCodeAskedAtWritingNamesTheWriter)
{
    UzivatelskyProgram p;
    udaje();
    testsupport::proved(DataModule1->pFIBDBSys, u("insert into H011 (CU, UZIVATEL, KODPROD) values (77, 'Novák', 17)"));
    const int16_t predtim = TS001.PPKodProd;
    struct Uklid {
        int16_t v;
        ~Uklid() { TS001.PPKodProd = v; }
    } uklid{predtim};
    TS001.PPKodProd = 1;
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    QFile::remove(k->autoSaveFName);
    nova(k);
    dodavatel(k);
    ASSERT_NO_FATAL_FAILURE(napisRadky(k, {{"SROUB", "3"}}));

    const auto kod = [](const char* odpoved) {
        return [odpoved](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->labelText(), u("Zadejte váš kód"));
            d->setTextValue(QLatin1String(odpoved));
            d->accept();
        };
    };
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(kod("99"));
        klikni(k->btnZapsat);
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Byl zadán neplatný kód prodávajícího !")});
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(radky(u("select count(*) from S043")), QStringList{u("0")});

    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.pak(kod("17"));
        s.jinak([](QWidget* w) { w->close(); });   // the preview of the order written
        klikni(k->btnZapsat);
        zpracuj();
    }
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CU from S043")), QStringList{u("77")});
    EXPECT_EQ(k->jmenoProd, u("Novák"));
}

} // namespace objednavkyv_porizeni_okno_test

// The lines of an order issued as a user adds them in "Sklady → Vystavené
// objednávky": a further line opened with Down, Insert, Ctrl+Insert, Tab
// from the last column or Enter past it; an item taken from the picker while
// the line already holds its item goes into a new line and leaves that one
// as it was; an item made with "Nová položka (SF2)" is ordered on a line of
// its own, the quantity and price typed next landing there; every line shows its total and the order its total, on the
// screen while it is typed and once it is written, and in its print.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "stock/objednavkyv/forms32.h"
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include "platform/codepage.h"
#include "stock/ceniky/formse3.h"
#include "shared/records/ts001.h"
#include "shared/context/th002.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_uzivatel_radky_test {

using namespace cesta;

// The supplier and the items as the address book, the items book and the
// stock cards wrote them.
void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, STAV) values "
             "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900', 'DOD')"));
    for (const char* c : {"SROUB', 'Šroub', 'M6', 10, 'ks'", "MATICE', 'Matice', 'M6', 4, 'kg'", "PODLOZKA', 'Podložka', 'M6', 1, 'ks'"})
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, CENA, MJ, TYPD) values ('%1, '2')").arg(u(c)));
    for (const char* c : {"SROUB", "MATICE", "PODLOZKA"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA) values (1, '%1', '%1', 'ks', 0, 1)").arg(u(c)));
}

QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
}

// The lines as the grid shows them: item, quantity, price and total.
QString hodnota(const QVariant& v)
{
    if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>().toString(2, QLatin1Char(','));
    return v.toString().trimmed();
}
QStringList radkyMrizky(TFormS32* k)
{
    QStringList v;
    const MemTable& t = k->pamet.S244;
    for (int r = 0; r < t.shownRowCount(); ++r) {
        QStringList p;
        for (const char* f : {"CISLO", "MNOZ", "CENA", "CENACELK"}) p << hodnota(t.shownValueAt(r, t.fieldIndex(QLatin1String(f))));
        v << p.join(QLatin1Char('|'));
    }
    return v;
}

TFormS32* novaObjednavka(UzivatelskyProgram& p)
{
    TFormS32* k = otevriKnihuV(p);
    if (!k) return nullptr;
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    EXPECT_TRUE(k->bF2);
    testsupport::ModalniSkript s;
    s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
    napis(k->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    klikni(k->FrameSF5->DBGridA2->viewport());
    return k;
}

// The item number typed into the line (the warehouse the line offers passed
// with Enter), the quantity and the price; the cursor stays on the line.
void napisRadek(TFormS32* k, const char* cislo, const char* mnoz, const char* cena)
{
    QTableView* g = k->FrameSF5->DBGridA2;
    if (sloupec(g) == QLatin1String("SKLAD")) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u(cislo));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ"));
    UzivatelskyProgram::pis(u(mnoz));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("CENA"));
    UzivatelskyProgram::pis(u(cena));
}

// The picker row of the item whose number begins with `zacatek`, found from
// the picker's number edit (the name and description the line left there
// cleared) and taken with Enter in the picker.
void vezmiZVyberu(TFormS32* k, const char* zacatek)
{
    TFrameSF5* f = k->FrameSF5;
    testsupport::prepis(f->EditNazev, QString());
    testsupport::prepis(f->EditPopis, QString());
    ASSERT_NO_FATAL_FAILURE(napis(f->EditCislo, u(zacatek), Qt::Key_Return));
    ASSERT_TRUE(f->DatPol && f->DatPol->isActive());
    ASSERT_EQ(f->DatPol->RecordCount(), 1);
    klikni(f->DBGridA3->viewport());
    f->DBGridA3->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// Three lines, the first closed with Down, the second taken from the picker
// onto a new line, the third from the picker while the second still holds
// its item: no line is overwritten and nothing is asked. Each line shows its
// total, the status bar the order's, and so does the written order, on the
// screen and in its print.
TEST(UzivatelRadkyObjednavkyV, ThreeLinesAreAddedWrittenAndPrintedWithTheirTotals)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    udaje();
    TFormS32* k = novaObjednavka(p);
    ASSERT_TRUE(k);
    TFrameSF5* f = k->FrameSF5;
    QTableView* g = f->DBGridA2;
    p.odpovedi().clear();

    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "3", "12"));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    EXPECT_EQ(radkyMrizky(k), (QStringList{u("SROUB|3,00|12,00|36,00"), u("||0,00|")}));
    EXPECT_EQ(k->pamet.S244.state(), MemTable::State::Insert);

    // The beginning of a number opens the picker; its row takes the new line.
    if (sloupec(g) == QLatin1String("SKLAD")) UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("MAT"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(QApplication::focusWidget(), f->DBGridA3);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ"));
    UzivatelskyProgram::pis(u("2,5"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("4"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(radkyMrizky(k), (QStringList{u("SROUB|3,00|12,00|36,00"), u("MATICE|2,50|4,00|10,00")}));

    // A third item picked while the line still holds MATICE: a line of its own.
    ASSERT_NO_FATAL_FAILURE(vezmiZVyberu(k, "POD"));
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ"));
    UzivatelskyProgram::pis(u("10"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("1,5"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radkyMrizky(k),
              (QStringList{u("SROUB|3,00|12,00|36,00"), u("MATICE|2,50|4,00|10,00"), u("PODLOZKA|10,00|1,50|15,00")}));
    EXPECT_EQ(f->StatusPanel(4)->text(), u("Celkem Kč"));
    EXPECT_EQ(f->StatusPanel(5)->text(), u("61,00"));

    // Written, the order is previewed as it prints: its lines' totals and its own.
    p.odpovedi().fallback = ui::Yes;
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("objednavka")));
        klikni(k->btnZapsat);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, CISLO, MNOZOBJ, CENA from S044 order by RADEK")),
              (QStringList{u("1|SROUB|3|12"), u("2|MATICE|2.5|4"), u("3|PODLOZKA|10|1.5")}));
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("objednavka.pdf")));
    for (const char* s : {"Šroub", "Matice", "Podložka", "36,00", "10,00", "15,00", "Celkem:", "61,00"})
        EXPECT_TRUE(text.contains(u(s))) << s << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf(u("15,00")), text.indexOf(u("Celkem:")));
    EXPECT_LT(text.indexOf(u("Celkem:")), text.indexOf(u("61,00")));

    // The written order shown on its detail page: the lines' totals and the order's.
    k->activateWindow();
    zpracuj();
    k->PageControl1->setCurrentIndex(1);
    k->DetailSetFocus();
    zpracuj();
    EXPECT_EQ(radkyMrizky(k),
              (QStringList{u("SROUB|3,00|12,00|36,00"), u("MATICE|2,50|4,00|10,00"), u("PODLOZKA|10,00|1,50|15,00")}));
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    EXPECT_GE(m->columnOf(QStringLiteral("CENACELK")), 0);
    EXPECT_EQ(f->StatusPanel(5)->text(), u("61,00"));
}

// Each key that opens a further line, on an order whose first line is typed:
// the line is kept as typed, the new one stands at the end, being entered.
TEST(UzivatelRadkyObjednavkyV, DownInsertTabAndEnterOpenAFurtherLine)
{
    struct Pripad {
        const char* jmeno;
        std::function<void(QTableView*)> klavesy;
    };
    const auto klavesa = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](QTableView*) {
            UzivatelskyProgram::klavesa(k, m);
            zpracuj();
        };
    };
    const Pripad pripady[] = {
        {"Down", klavesa(Qt::Key_Down)},
        {"Insert", klavesa(Qt::Key_Insert)},
        {"Ctrl+Insert", klavesa(Qt::Key_Insert, Qt::ControlModifier)},
        {"Tab from the last column",
         [](QTableView* g) {
             for (int i = 0; i < 20 && g->currentIndex().column() + 1 < g->model()->columnCount(); ++i) {
                 UzivatelskyProgram::klavesa(Qt::Key_Tab);
                 zpracuj();
             }
             UzivatelskyProgram::klavesa(Qt::Key_Tab);
             zpracuj();
         }},
        {"Enter past the last column",
         [](QTableView* g) {
             auto* m = qobject_cast<MemTableModel*>(g->model());
             const MemTable* t = m->table();
             for (int i = 0; i < 20 && t->shownRowCount() < 2; ++i) {
                 UzivatelskyProgram::klavesa(Qt::Key_Return);
                 zpracuj();
             }
         }},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        UzivatelskyProgram p;
        udaje();
        TFormS32* k = novaObjednavka(p);
        ASSERT_TRUE(k);
        QTableView* g = k->FrameSF5->DBGridA2;
        ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "3", "12"));
        c.klavesy(g);
        const QStringList r = radkyMrizky(k);
        ASSERT_EQ(r.size(), 2) << r.join(u(" / ")).toStdString();
        EXPECT_TRUE(r.contains(u("SROUB|3,00|12,00|36,00"))) << r.join(u(" / ")).toStdString();
        EXPECT_TRUE(r.contains(u("||0,00|"))) << r.join(u(" / ")).toStdString();
        EXPECT_EQ(k->pamet.S244.state(), MemTable::State::Insert);
        EXPECT_EQ(g->currentIndex().row(), k->pamet.S244.shownCurrentRow());
        EXPECT_TRUE(sloupec(g) == u("SKLAD") || sloupec(g) == u("CISLO")) << sloupec(g).toStdString();
        // The new line takes an item as the first one did.
        ASSERT_NO_FATAL_FAILURE(napisRadek(k, "MATICE", "2", "4"));
        UzivatelskyProgram::klavesa(Qt::Key_Down);
        zpracuj();
        EXPECT_TRUE(radkyMrizky(k).contains(u("MATICE|2,00|4,00|8,00"))) << radkyMrizky(k).join(u(" / ")).toStdString();
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        p.odpovedi().fallback = ui::Yes;
        klikni(k->btnZrusit);
    }
}

// An item made through "Nová položka (SF2)" of the order: the dialog's
// number, name, unit and rate class typed, "Zapsat".
void novaPolozka(TFrameSF5* f, const char* cislo, const char* nazev)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormS02*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        for (const auto& [sloupec, text] : {std::pair{"CISLO", cislo}, {"NAZEV", nazev}, {"MJ", "ks"}, {"TYPD", "2"}}) {
            QLineEdit* e = d->FrameSF1->pole(QLatin1String(sloupec));
            ASSERT_TRUE(e) << sloupec;
            e->setFocus();
            zpracuj();
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            UzivatelskyProgram::pis(u(text));
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            zpracuj();
        }
        QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
    });
    klikni(f->btnAF2);
    zpracuj();
}

// The first supplier order of a new firm, nothing written beforehand: the
// supplier from the address book, the three items made from the order with
// "Nová položka (SF2)", each ordered with the quantity and price typed next;
// written and printed with the lines' totals and the order's.
TEST(UzivatelRadkyObjednavkyV, TheFirstSupplierOrderOfANewFirmIsTypedWrittenAndPrinted)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Delta s.r.o.", "Krátká 3", "Olomouc", "77900", "25596641", "CZ25596641"}));
    TFormS32* k = novaObjednavka(p);
    ASSERT_TRUE(k);
    TFrameSF5* f = k->FrameSF5;
    QTableView* g = f->DBGridA2;
    ASSERT_EQ(k->pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Delta s.r.o."));
    struct Radek {
        const char *cislo, *nazev, *mnoz, *cena;
    };
    p.odpovedi().clear();
    for (const Radek& r : {Radek{"SROUB", "Šroub", "3", "12"}, Radek{"MATICE", "Matice", "4", "2,5"}, Radek{"PODLOZKA", "Podložka", "10", "1,5"}}) {
        SCOPED_TRACE(r.cislo);
        ASSERT_NO_FATAL_FAILURE(novaPolozka(f, r.cislo, r.nazev));
        ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
        UzivatelskyProgram::pis(u(r.mnoz));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(sloupec(g), QStringLiteral("CENA"));
        UzivatelskyProgram::pis(u(r.cena));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radkyMrizky(k), (QStringList{u("SROUB|3,00|12,00|36,00"), u("MATICE|4,00|2,50|10,00"), u("PODLOZKA|10,00|1,50|15,00")}));
    EXPECT_EQ(f->StatusPanel(5)->text(), u("61,00"));

    p.odpovedi().fallback = ui::Yes;
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("prvni")));
        klikni(k->btnZapsat);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select A.NAZEVDO, B.RADEK, B.CISLO, B.MNOZOBJ, B.CENA from S044 B join S043 A on A.EVIDCIS = B.EVIDCIS order by B.RADEK")),
              (QStringList{u("Delta s.r.o.|1|SROUB|3|12"), u("Delta s.r.o.|2|MATICE|4|2.5"), u("Delta s.r.o.|3|PODLOZKA|10|1.5")}));
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("prvni.pdf")));
    for (const char* s : {"Delta s.r.o.", "Šroub", "Matice", "Podložka", "36,00", "10,00", "15,00", "Celkem:", "61,00"})
        EXPECT_TRUE(text.contains(u(s))) << s << "\n" << text.toStdString();
}

// A quantity and a price whose product no amount holds: the user is told
// at the line, the line shows no total and the order's total leaves it out.
// Letters in the price are refused at the cell.
TEST(UzivatelRadkyObjednavkyV, AnAbsurdLineIsToldAndLeftOutOfTheTotal)
{
    UzivatelskyProgram p;
    udaje();
    TFormS32* k = novaObjednavka(p);
    ASSERT_TRUE(k);
    TFrameSF5* f = k->FrameSF5;
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "3", "12"));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "MATICE", "999999999", "abc"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_FALSE(p.odpovedi().texts().isEmpty());
    EXPECT_EQ(k->pamet.S244.CastkaPole(QStringLiteral("CENA")), Currency::fromInt(4)) << zpravy(p).toStdString();
    p.odpovedi().clear();
    QTest::keyClick(UzivatelskyProgram::fokus(), Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(u("999999999"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Množství krát cena je příliš velká částka !"))) << zpravy(p).toStdString();
    const QStringList r = radkyMrizky(k);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.at(0), u("SROUB|3,00|12,00|36,00"));
    EXPECT_TRUE(r.at(1).endsWith(u("|"))) << r.at(1).toStdString();
    EXPECT_EQ(f->StatusPanel(5)->text(), u("36,00"));
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZrusit);
}

// "Nová položka (SF2)" during the entry: the item dialog writes the item,
// and the item goes into a new line of the order, the cursor on its
// quantity, so that the quantity and the price typed next are the line's.
TEST(UzivatelRadkyObjednavkyV, AnItemMadeWithNewItemIsOrderedOnALineOfItsOwn)
{
    UzivatelskyProgram p;
    udaje();
    TFormS32* k = novaObjednavka(p);
    ASSERT_TRUE(k);
    TFrameSF5* f = k->FrameSF5;
    QTableView* g = f->DBGridA2;
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "3", "12"));
    p.odpovedi().clear();
    ASSERT_TRUE(f->btnAF2->isVisible() && f->btnAF2->isEnabled());
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (const auto& [sloupec, text] : {std::pair{"CISLO", "HREBIK"}, {"NAZEV", "Hřebík"}, {"MJ", "ks"}, {"TYPD", "2"}}) {
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(sloupec));
                ASSERT_TRUE(e) << sloupec;
                e->setFocus();
                zpracuj();
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                UzivatelskyProgram::pis(u(text));
                UzivatelskyProgram::klavesa(Qt::Key_Tab);
                zpracuj();
            }
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        klikni(f->btnAF2);
        zpracuj();
    }
    ASSERT_EQ(radky(u("select CISLO, NAZEV from S010 where CISLO = 'HREBIK'")), QStringList{u("HREBIK|Hřebík")})
        << zpravy(p).toStdString();
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
    UzivatelskyProgram::pis(u("5"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("CENA"));
    UzivatelskyProgram::pis(u("2"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(radkyMrizky(k), (QStringList{u("SROUB|3,00|12,00|36,00"), u("HREBIK|5,00|2,00|10,00")}));
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { w->close(); });   // the preview of the order written
        klikni(k->btnZapsat);
        zpracuj();
    }
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ, CENA from S044 order by RADEK")), (QStringList{u("SROUB|3|12"), u("HREBIK|5|2")}))
        << zpravy(p).toStdString();
}

// A firm that has its orders delivered to itself and a print kind beyond the
// list: a new order's delivery place is the firm's own and its print kind
// "2 - Běžné číslo položky"; the user picks "3 - JK", the order keeps it
// and its print shows the items' JK.
TEST(UzivatelRadkyObjednavkyV, ANewOrderIsDeliveredToTheFirmAndPrintsTheNumbersOfItsKind)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    udaje();
    proved(u("update S010 set JK = 'JK-' || CISLO"));
    // The stock parameters as the firm saved them.
    proved(u("update S001 set OBJVMISTODOD = 1, OBJVTISKPOL = 7"));
    TS001.ObjVMistoDod = 1;
    TS001.ObjVTiskPol = 7;
    TFormS32* k = novaObjednavka(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->ComboBoxDruhTisku);
    EXPECT_TRUE(k->ComboBoxDruhTisku->isEnabled());
    EXPECT_EQ(k->ComboBoxDruhTisku->currentText(), u("2 - Běžné číslo položky"));
    const MemTable& h = k->pamet.S243;
    EXPECT_EQ(h.TextPole(QStringLiteral("DODNAZEV1")).trimmed(), TH002.Nazev.str().trimmed());
    EXPECT_EQ(h.TextPole(QStringLiteral("DODMISTO")).trimmed(), TH002.Misto.str().trimmed());
    EXPECT_EQ(h.TextPole(QStringLiteral("DODPSC")).trimmed(), TH002.PSC.str().trimmed());
    EXPECT_TRUE(h.TextPole(QStringLiteral("DODZEME")).trimmed().isEmpty());
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "3", "12"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    k->ComboBoxDruhTisku->setFocus();
    QTest::keyClick(k->ComboBoxDruhTisku, Qt::Key_Down);
    EXPECT_EQ(k->ComboBoxDruhTisku->currentText(), u("3 - JK"));

    p.odpovedi().fallback = ui::Yes;
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("jk")));
        klikni(k->btnZapsat);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DRUHTISKU, DODNAZEV1, DODMISTO from S043")),
              QStringList{u("3|") + TH002.Nazev.str().trimmed() + u("|") + TH002.Misto.str().trimmed()});
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("jk.pdf")));
    EXPECT_TRUE(text.contains(u("JK-SROUB"))) << text.toStdString();
}

// "Import položek" of a new order: the supplier's list read and matched in
// "Import ceníku" (its order page), "Načíst položky"; a row without quantity
// is skipped as a quantity column was chosen, the lines take the book's
// warehouse, the supplier, the card's stock and the list's price at the
// list's rate; written, they are the order's lines.
TEST(UzivatelRadkyObjednavkyV, LinesAreTakenFromTheSuppliersPriceList)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("update S011 set MNOZ = 3, MIN_1 = 2, MAX_1 = 9 where CISLO = 'SROUB'"));
    QTemporaryDir d;
    const QString soubor = d.filePath(u("nabidka.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(u("Kód;Název;Množství;Cena\r\nSROUB;Šroub;20;2\r\nMATICE;Matice;;1\r\nPODLOZKA;Podložka;5;0,5\r\n"),
                                 "windows-1250"));
    }
    TFormS32* k = novaObjednavka(p);
    ASSERT_TRUE(k);
    zpracuj();
    ASSERT_TRUE(k->FrameSF5->btnB5->isEnabled());
    EXPECT_EQ(k->FrameSF5->btnB5->text(), u("Import položek"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    bool dalsiStrankySkryte = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* dlg = qobject_cast<TFormSE3*>(w);
            ASSERT_TRUE(dlg) << w->metaObject()->className();
            dalsiStrankySkryte = !dlg->PageControl1->isTabVisible(dlg->PageControl1->indexOf(dlg->TabSheet2))
                                 && !dlg->PageControl1->isTabVisible(dlg->PageControl1->indexOf(dlg->TabSheet3));
            QTest::mouseClick(dlg->btnImport, Qt::LeftButton);
            zpracuj();
            dlg->PageControl1->setCurrentWidget(dlg->TabSheet4);
            dlg->cbO411->setCurrentIndex(0);   // A1, the code
            dlg->cbO412->setCurrentIndex(0);   // "Číslo položky"
            dlg->cbO421->setCurrentIndex(3);   // A3, the quantity
            dlg->cbO424->setCurrentIndex(4);   // A4, the price
            testsupport::prepis(dlg->EditKurz, u("25"));
            klikni(dlg->btnPripravPol2);
            zpracuj();
            ASSERT_TRUE(dlg->btnNactiPolozky->isEnabled());
            klikni(dlg->btnNactiPolozky);
        });
        klikni(k->FrameSF5->btnB5);
        zpracuj();
    }
    EXPECT_TRUE(dalsiStrankySkryte);
    EXPECT_TRUE(p.odpovedi().saw(u("Byly načteny položky objednávky (2) !"))) << zpravy(p).toStdString();
    MemTable& l = k->pamet.S244;
    QStringList linky;
    for (l.First(); !l.Eof(); l.Next())
        linky << QStringList{l.TextPole(u("SKLAD")), l.TextPole(u("CISLO")).trimmed(), l.CastkaPole(u("MNOZ")).toString(0),
                             l.CastkaPole(u("CENA")).toString(2, QLatin1Char(',')), l.CastkaPole(u("CENACM")).toString(2, QLatin1Char(',')),
                             l.TextPole(u("POZNAMKA3")).trimmed(), l.CastkaPole(u("ZUST")).toString(0),
                             l.CastkaPole(u("MAX1")).toString(0)}
                     .join(u("|"));
    EXPECT_EQ(linky, (QStringList{u("1|SROUB|20|50,00|2,00|Delta s.r.o.|3|9"), u("1|PODLOZKA|5|12,50|0,50|Delta s.r.o.|0|0")}));
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZapsat);
    zpracuj();
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ, CENA from S044 order by RADEK")),
              (QStringList{u("SROUB|20|50"), u("PODLOZKA|5|12.5")}));
}

} // namespace objednavkyv_uzivatel_radky_test

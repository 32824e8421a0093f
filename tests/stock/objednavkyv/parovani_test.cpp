// "Vyhledat a pokrýt objednávku" of the receipt lines as the warehouse clerk
// works it: "Sklady → Pohyb zásob", a receipt from a supplier, a line of an
// item, the line menu's command, the order line chosen in the list with
// Enter; then the receipt line's order columns and the written document.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "books/formc01.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "stock/objednavkyv/formse6.h"
#include "stock/objednavkyv/parovaniv.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_parovani_test {

using namespace cesta;
namespace objv = stock::objednavkyv;

// The firms and items the user keeps, and the orders issued earlier: the
// supplier Delta and its sister firm Delta Morava (one short code), Omega
// with none; orders of every state over the item SROUB.
void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ZKRATKA, STAV) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'DELTA', 'DOD')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ZKRATKA, STAV) values (32, 'Delta Morava', 'Delta Morava', 'DELTA', 'DOD')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, STAV) values (33, 'Omega a.s.', 'Omega a.s.', 'DOD')"));
    for (const char* c : {"SROUB", "MATICE"}) {
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                              " values (:P1, :P1, 'Pozink', 'ks', '1', '30', '2', 7, 10, 12.1)"),
                            {QLatin1String(c)});
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                              " values (1, :P1, :P1, 'ks', 0, 0, 7, 10, 12.1)"),
                            {QLatin1String(c)});
    }
    struct Obj {
        int64_t cislo;
        const char* datum;     // null: cancelled
        const char* nazevDO;
        const char* druh;
        const char* datVyriz;
        const char* cislo1;
        int obj, dod;
    };
    const Obj obj[] = {
        {202600001, "2026-02-10", "Delta s.r.o.", nullptr, nullptr, "SROUB", 10, 4},   // open: offered
        {202600002, "2026-01-05", "Delta Morava", "D", nullptr, "SROUB", 5, 0},        // the sister's partial order: offered, older
        {202600003, "2026-01-01", "Delta s.r.o.", "R", nullptr, "SROUB", 20, 0},       // framework: never
        {202600004, "2026-01-02", "Delta s.r.o.", nullptr, "2026-02-01", "SROUB", 8, 0}, // settled
        {202600005, nullptr, "*STORNO* Delta s.r.o.", nullptr, nullptr, "SROUB", 8, 0},   // cancelled
        {202600006, "2026-01-03", "Omega a.s.", nullptr, nullptr, "SROUB", 8, 0},      // another supplier
        {202600007, "2026-01-04", "Delta s.r.o.", nullptr, nullptr, "SROUB", 3, 3},    // delivered in full
        {202600008, "2026-01-04", "Delta s.r.o.", nullptr, nullptr, "MATICE", 0, 0},   // nothing ordered
    };
    for (const Obj& o : obj) {
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DRUHOBJ, DATVYRIZ) values (:P1, 1, :P2, :P3, :P4, :P5)"),
                            {QVariant::fromValue<qint64>(o.cislo), o.datum ? QVariant(QLatin1String(o.datum)) : QVariant(),
                             u(o.nazevDO), o.druh ? QVariant(QLatin1String(o.druh)) : QVariant(),
                             o.datVyriz ? QVariant(QLatin1String(o.datVyriz)) : QVariant()});
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (:P1, 1, 1, :P2, :P2, :P3, :P4)"),
                            {QVariant::fromValue<qint64>(o.cislo), QLatin1String(o.cislo1), o.obj, o.dod});
    }
    // A second line of the open order: the list names the line.
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ, MNOZDOD) values (202600001, 2, 1, 'MATICE', 'MATICE', 0, 0)"));
}

// The right mouse button over the current line and the command clicked.
void prikazMenu(TFormS21* o, const QString& text)
{
    QTableView* g = o->DBGrid1;
    int c = 0;
    while (c < g->model()->columnCount() && g->isColumnHidden(c)) ++c;
    const QPoint kde = g->visualRect(g->model()->index(std::max(0, o->pamet.S092.shownCurrentRow()), c)).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, kde, g->viewport()->mapToGlobal(kde));
    QApplication::sendEvent(g->viewport(), &e);
    zpracuj();
    QMenu* m = o->mnuS092;
    ASSERT_TRUE(m);
    QAction* a = nullptr;
    for (QAction* x : m->actions())
        if (x->text() == text) a = x;
    ASSERT_TRUE(a) << text.toStdString();
    ASSERT_TRUE(a->isEnabled()) << text.toStdString();
    // The offscreen platform may not lay the menu out: the action as the click runs it.
    a->trigger();
    m->close();
    zpracuj();
}

QStringList seznam(const TFormSE6* d)
{
    QStringList r;
    const QAbstractItemModel* m = d->DBGrid1->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        const auto* mm = qobject_cast<const MemTableModel*>(m);
        r << m->data(m->index(i, mm->columnOf(QStringLiteral("EVIDCIS")))).toString() + "/"
                 + m->data(m->index(i, mm->columnOf(QStringLiteral("NAZEVDO")))).toString();
    }
    return r;
}

QString pole(TFormS21* o, const char* jmeno)
{
    const MemTable& t = o->pamet.S092;
    return t.shownValueAt(t.shownCurrentRow(), t.fieldIndex(QLatin1String(jmeno))).toString().trimmed();
}

// A receipt line of SROUB: the list offers the sister firm's partial order
// (older) and the supplier's own open order; Down and Enter choose the latter,
// and the line carries the order, the order line's ID and "order/line" under
// the column "Objednávka". A line of MATICE, which no open order line of the
// suppliers has, gets an empty list and stays unpaired after "Konec (Esc)".
TEST(ParovaniObjednavkyV, AReceiptLineIsPairedWithAnOpenOrderLineOfItsSupplier)
{
    UzivatelskyProgram p;
    udaje();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("NA"));
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Delta s.r.o."));
    }
    ASSERT_EQ(o->pamet.S091.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Delta s.r.o."));
    p.odpovedi().clear();
    radkypohybu::vezmiPolozku(o, u("sroub"), u("5"));
    ASSERT_EQ(pole(o, "CISLO"), u("SROUB")) << zpravy(p).toStdString();

    const int64_t idRadku = radky(u("select ID from S044 where EVIDCIS = 202600002")).value(0).toLongLong();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSE6*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Ruční spárování položky příjemky s objednávkou"));
            EXPECT_EQ(d->PanelHlavicka->text(), u("  SROUB - SROUB  Pozink  [ks]"));
            // The oldest first; the framework, settled, cancelled, delivered
            // and other suppliers' orders are not offered.
            EXPECT_EQ(seznam(d), (QStringList{u("202600002/Delta Morava"), u("202600001/Delta s.r.o.")}));
            EXPECT_EQ(QApplication::focusWidget(), d->DBGrid1);
            QTest::keyClick(d->DBGrid1, Qt::Key_Down);
            QTest::keyClick(d->DBGrid1, Qt::Key_Return);
        });
        prikazMenu(o, u("Vyhledat a pokrýt objednávku"));
    }
    EXPECT_EQ(pole(o, "CISLOOBJ"), u("202600001"));
    const int64_t idVybrane = radky(u("select ID from S044 where EVIDCIS = 202600001 and RADEK = 1")).value(0).toLongLong();
    EXPECT_NE(idVybrane, idRadku);
    EXPECT_EQ(pole(o, "RADEKOBJ"), QString::number(idVybrane));
    EXPECT_EQ(pole(o, "POZNAMKA2"), u("202600001/1"));
    const int sloupec = o->ModelS092->columnOf(QStringLiteral("POZNAMKA2"));
    ASSERT_GE(sloupec, 0);
    EXPECT_FALSE(o->DBGrid1->isColumnHidden(sloupec));
    EXPECT_EQ(o->ModelS092->headerData(sloupec, Qt::Horizontal).toString(), u("Objednávka"));
    o->pamet.S092.Post();

    // An item no open order line of the suppliers has: an empty list.
    radkypohybu::novyRadek(o);
    radkypohybu::vezmiPolozku(o, u("matice"), u("2"));
    ASSERT_EQ(pole(o, "CISLO"), u("MATICE")) << zpravy(p).toStdString();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSE6*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->DBGrid1->model()->rowCount(), 0);
            // Enter on the empty list covers nothing and keeps the dialog.
            QTest::keyClick(d->DBGrid1, Qt::Key_Return);
            EXPECT_EQ(d->result(), 0);
            klikni(d->btnKonec);
        });
        prikazMenu(o, u("Vyhledat a pokrýt objednávku"));
    }
    EXPECT_EQ(pole(o, "CISLOOBJ"), QString());
    EXPECT_EQ(pole(o, "POZNAMKA2"), QString());

    // The receipt with a paired line is written and delivers the order line
    // it names; the order, still open, logs the receipt.
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, CISLOOBJ, RADEKOBJ from S022 order by RADEK")),
              (QStringList{u("SROUB|5|202600001|") + QString::number(idVybrane), u("MATICE|2||")}))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select MNOZDOD from S044 where EVIDCIS = 202600001 and RADEK = 1")), QStringList{u("9")});
    EXPECT_EQ(radky(u("select DATVYRIZ from S043 where EVIDCIS = 202600001")), QStringList{u("")});
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_EQ(radky(u("select EVIDCIS, TEXT from S074")),
              QStringList{u("202600001|Příjemka ") + doklad + u(" materiálu (zboží) podle objednávky ze dne ")
                          + radky(u("select DATUM from S021")).value(0) + u(", Dp = 10")});
}

// The list for each supplier and item: the supplier's own open lines and its
// sister firms' (one short code); a supplier without a short code only its
// own; never a framework order's line.
TEST(ParovaniObjednavkyV, TheListTakesTheSupplierAndItsSisterFirmsOpenLinesOnly)
{
    UzivatelskyProgram p;
    udaje();
    struct Pripad {
        const char* nazevDO;
        const char* cislo;
        QStringList cisla;
    };
    const Pripad pripady[] = {
        {"Delta s.r.o.", "SROUB", {u("202600002"), u("202600001")}},
        {"Delta Morava", "SROUB", {u("202600002"), u("202600001")}},
        {"Omega a.s.", "SROUB", {u("202600006")}},
        {"Nikdo", "SROUB", {}},
        {"Delta s.r.o.", "MATICE", {}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.nazevDO) + " " + c.cislo);
        MemTable t{QStringLiteral("P044")};
        objv::NaplnP044(t, u(c.nazevDO), QLatin1String(c.cislo));
        QStringList cisla;
        for (t.First(); !t.Eof(); t.Next()) cisla << QString::number(t.FieldByName(QStringLiteral("EVIDCIS")).AsInt64());
        EXPECT_EQ(cisla, c.cisla);
    }
    // A framework order of the sister firm stays out too, while its partial order is in.
    proved(u("update S043 set DRUHOBJ = 'R' where EVIDCIS = 202600002"));
    MemTable t{QStringLiteral("P044")};
    objv::NaplnP044(t, u("Delta s.r.o."), QStringLiteral("SROUB"));
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("EVIDCIS")).AsInt64(), 202600001);
    EXPECT_EQ(t.FieldByName(QStringLiteral("MNOZOBJ")).AsCurrency(), Currency::fromInt(10));
    EXPECT_EQ(t.FieldByName(QStringLiteral("MNOZDOD")).AsCurrency(), Currency::fromInt(4));
}

} // namespace objednavkyv_parovani_test

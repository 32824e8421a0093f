// The line menu's fills that balance negative stock in "Sklady → Pohyb zásob"
// of a program started for the first time: the date asked for the issues
// made into minus, a line per card with what its issues need beyond the
// balance (on a sale the opposite sign), a line per card below zero, and the
// receipt written with those lines; a card whose item is gone is told.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace pohyb_vyrovnani_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// Items the firm keeps, their cards as earlier documents left them: posted
// balance (MNOZ) and unposted issues (NVYDEJ).
void karty(std::initializer_list<std::tuple<const char*, int, int>> k)
{
    for (const auto& [cislo, zust, nvydej] : k) {
        proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                 " values ('%1', '%1', 'ks', '1', '30', '2', 10, 20, 24.2)").arg(u(cislo)));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, NVYDEJ, CENA, PCENA, PCENAD)"
                 " values (1, '%1', '%1', 'ks', %2, %3, 10, 20, 24.2)").arg(u(cislo)).arg(zust).arg(nvydej));
    }
}

QMenu* otevriMenu(TFormS21* o)
{
    QTableView* g = o->DBGrid1;
    const QPoint kde(5, 5);
    QContextMenuEvent e(QContextMenuEvent::Mouse, kde, g->viewport()->mapToGlobal(kde));
    QApplication::sendEvent(g->viewport(), &e);
    zpracuj();
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return m ? m : (o->mnuS092 && o->mnuS092->isVisible() ? o->mnuS092 : nullptr);
}

// The menu opened over the lines and its command clicked.
void klikniVMenu(TFormS21* o, const QString& text)
{
    QMenu* m = otevriMenu(o);
    ASSERT_TRUE(m) << "no popup menu";
    QAction* a = nullptr;
    for (QAction* x : m->actions())
        if (x->text() == text) a = x;
    ASSERT_TRUE(a) << text.toStdString();
    ASSERT_TRUE(a->isEnabled()) << text.toStdString();
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    zpracuj();
    if (m->isVisible()) {
        // The offscreen platform may not lay the menu out: the action as the click would run it.
        a->trigger();
        m->close();
        zpracuj();
    }
}

// The lines as "item|quantity".
QStringList radkyDokladu(TFormS21* o)
{
    QStringList s;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next())
        s << r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|")
                 + QString::number(r.CastkaPole(QStringLiteral("MNOZ")).toDouble());
    return s;
}

const QString kVydej = u("Naplnit položky pro vyrovnání výdeje do mínusu");
const QString kZaporne = u("Naplnit položky pro vyrovnání záporných stavů");

// The date dialog answered with `datum` (empty: as offered) and OK, or cancelled.
testsupport::ModalniSkript::Krok datum(QString* nabidnuto, const QString& text = {}, bool ok = true)
{
    return [nabidnuto, text, ok](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Výdej do mínusu k datu"));
        EXPECT_EQ(d->labelText(), u("Zadej datum"));
        if (nabidnuto) *nabidnuto = d->textValue();
        auto* e = d->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        if (!text.isEmpty()) {
            e->selectAll();
            testsupport::pis(e, text);
        }
        if (ok) d->accept();
        else d->reject();
    };
}

TEST(UzivatelPohybVyrovnani, AReceiptTakesWhatTheIssuesNeedBeyondTheBalanceAndIsWritten)
{
    UzivatelskyProgram p;
    // 2 posted, 5 issued unposted: 3 are missing; 5 and 5: nothing missing.
    karty({{"SROUB", 2, 5}, {"MATICE", 5, 5}, {"KOLIK", 7, 0}});
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("10"));
    ASSERT_EQ(o->stav.S003.Typ.str(), u("NA"));
    p.odpovedi().clear();
    QString nabidnuto;
    {
        testsupport::ModalniSkript s;
        s.pak(datum(&nabidnuto));
        klikniVMenu(o, kVydej);
    }
    EXPECT_EQ(nabidnuto, programtime::today().toString(u("dd.MM.yyyy"))) << "the document's date offered";
    EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|3")});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    p.odpovedi().clear();
    klikni(o->btnZapsat);
    EXPECT_EQ(radky(u("select L.CISLO, L.MNOZ from S022 L join S021 H on H.DOKLAD = L.DOKLAD where H.TYPDP = 'NA'")),
              QStringList{u("SROUB|3")})
        << zpravy(p).toStdString();
}

TEST(UzivatelPohybVyrovnani, ASaleTakesTheOppositeSignAndACancelledDateMeansToday)
{
    UzivatelskyProgram p;
    karty({{"SROUB", 2, 5}, {"MATICE", 5, 5}});
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    ASSERT_EQ(o->stav.S003.Typ.str(), u("PR"));
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(datum(nullptr, {}, false));
        klikniVMenu(o, kVydej);
    }
    EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|-3")});
}

// To a past date only the issues up to it count, not those the card
// gathered since; a date before the stock year means today.
TEST(UzivatelPohybVyrovnani, ToAPastDateOnlyTheIssuesUpToItCountAndADateBeforeTheYearMeansToday)
{
    UzivatelskyProgram p;
    const QDate dnes = programtime::today();
    if (TS001.Datum0101 >= dnes) GTEST_SKIP() << "the stock year starts today";
    const QDate vcera = dnes.addDays(-1);
    karty({{"SROUB", 2, 0}});
    // Issues the balance did not cover, written unposted: 5 yesterday, 4 today.
    int radek = 0;
    for (const auto& [datum, mnoz] : {std::pair{vcera, 5}, {dnes, 4}})
        proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, DRUH, MNOZ, CENA, KC, PORIZNAK)"
                 " values (900, %1, '%2', '51', 'PR', 2, 'N', 'N', 1, 'SROUB', '1', %3, 0, 0, 0)")
                   .arg(++radek).arg(datum.toString(Qt::ISODate)).arg(mnoz));
    ASSERT_EQ(radky(u("select NVYDEJ from S011 where CISLO = 'SROUB'")), QStringList{u("9")}) << "the card counts both";
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("10"));
    {
        testsupport::ModalniSkript s;
        s.pak(datum(nullptr, vcera.toString(u("dd.MM.yyyy"))));
        klikniVMenu(o, kVydej);
    }
    EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|3")});
    o->pamet.S092.First();
    o->pamet.S092.Delete();
    {
        testsupport::ModalniSkript s;
        s.pak(datum(nullptr, TS001.Datum0101.addDays(-1).toString(u("dd.MM.yyyy"))));
        klikniVMenu(o, kVydej);
    }
    EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|7")}) << "today: the card's own unposted issues";
}

TEST(UzivatelPohybVyrovnani, ACardBelowZeroGetsItsBalanceBackAndAVanishedItemIsTold)
{
    UzivatelskyProgram p;
    karty({{"SROUB", -4, 0}, {"MATICE", 3, 0}, {"KOLIK", -1, 0}});
    // The item of one negative card was deleted since.
    proved(u("delete from S010 where CISLO = 'KOLIK'"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("10"));
    p.odpovedi().clear();
    klikniVMenu(o, kZaporne);
    EXPECT_EQ(radkyDokladu(o), QStringList{u("SROUB|4")});
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Položky, které nebylo možné naplnit do dokladu (1):\r1/KOLIK")});
    EXPECT_EQ(o->pamet.S092.state(), MemTable::State::Browse);
}

} // namespace pohyb_vyrovnani_uzivatel_test

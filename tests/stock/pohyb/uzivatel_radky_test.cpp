// The lines of "Sklady → Pohyb zásob" as a user types them: an issue the
// stock does not cover, and an item number typed into the line's own cell.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTableView>
#include "platform/memtable/memtablemodel.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_radky_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the user wrote earlier through the items book and the cards: the
// item SROUB with 10 pieces on stock in warehouse 1.
void zbozi()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 41.322, 50)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB M6', 'ks', 10, 70, 7, 41.322, 50)"));
}

// "Sklady → Pohyb zásob" with the movement type typed into the head.
TFormS21* okno(UzivatelskyProgram& p, const char* dp)
{
    zbozi();
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QLatin1String(dp));
    p.odpovedi().clear();
    return o;
}

// The cursor of the lines grid on the current line's cell of `pole`.
void doBunky(TFormS21* o, const char* pole)
{
    o->DBGrid1->setFocus();
    zpracuj();
    const int c = o->ModelS092->columnOf(QLatin1String(pole));
    ASSERT_GE(c, 0) << pole;
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(o->pamet.S092.shownCurrentRow(), c));
    zpracuj();
}

// The quantity of the last line holding an item (Enter at a line's end
// starts the next line, which holds none yet).
Currency mnozRadku(TFormS21* o)
{
    const MemTable& t = o->pamet.S092;
    const int c = t.fieldIndex(QStringLiteral("CISLO"));
    for (int i = t.shownRowCount() - 1; i >= 0; --i)
        if (!t.shownValueAt(i, c).toString().trimmed().isEmpty())
            return t.shownValueAt(i, t.fieldIndex(QStringLiteral("MNOZ"))).value<Currency>();
    return {};
}

// 99 999 issued with 10 on stock: a user who may not issue below zero is
// refused at the quantity and nothing of it is written; a user who may is
// warned, and the issue is written unposted (no value, the card's pending
// issue) with the card's stock left at 10.
TEST(UzivatelRadkyPohybu, AnIssueTheStockDoesNotCoverIsRefusedOrWrittenUnposted)
{
    struct Pripad {
        const char* jmeno;
        bool vydejNul;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"issues below zero not allowed", false, "Není povolen výdej do mínusu !"},
        {"issues below zero allowed", true, "POZOR ! Vydáváte více než je na skladě !"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        UzivatelskyProgram p;
        TFormS21* o = okno(p, "60");
        ASSERT_TRUE(o);
        ASSERT_EQ(o->stav.S003.Typ.str(), QStringLiteral("SP"));
        TS002.VydejNul = c.vydejNul;
        radkypohybu::vezmiPolozku(o, u("sroub"), u("99999"));
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(c.zprava)}) << zpravy(p).toStdString();
        if (!c.vydejNul) {
            EXPECT_NE(mnozRadku(o), Currency::fromInt(99999));
            EXPECT_EQ(radky(u("select count(*) from S022")), QStringList{u("0")});
            continue;
        }
        EXPECT_EQ(mnozRadku(o), Currency::fromInt(99999));
        p.odpovedi().clear();
        klikni(o->btnZapsat);
        zpracuj();
        EXPECT_EQ(radky(u("select TYPDP, MNOZ, BZ, KC from S022")), QStringList{u("SP|99999|N|0")})
            << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select ZUST, NVYDEJ, VYDEJ from S011 where SKLAD = 1 and CISLO = 'SROUB'")),
                  QStringList{u("10|99999|0")});
    }
}

// An issue the stock covers is posted at once with its value.
TEST(UzivatelRadkyPohybu, AnIssueTheStockCoversIsWrittenPosted)
{
    UzivatelskyProgram p;
    TFormS21* o = okno(p, "60");
    ASSERT_TRUE(o);
    radkypohybu::vezmiPolozku(o, u("sroub"), u("4"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    klikni(o->btnZapsat);
    zpracuj();
    EXPECT_EQ(radky(u("select MNOZ, BZ, KC from S022")), QStringList{u("4|A|28")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select ZUST, NVYDEJ from S011 where SKLAD = 1 and CISLO = 'SROUB'")), QStringList{u("6|0")});
}

// The item number typed into the line's "Číslo" cell: the whole number takes
// the item into the line and the cursor goes to the quantity; the beginning
// of a number opens the picker on the items it begins; a number no item
// begins like is told.
TEST(UzivatelRadkyPohybu, AnItemNumberTypedIntoTheLineTakesTheItemOrOpensThePicker)
{
    UzivatelskyProgram p;
    TFormS21* o = okno(p, "60");
    ASSERT_TRUE(o);
    MemTable& t = o->pamet.S092;

    ASSERT_NO_FATAL_FAILURE(doBunky(o, "CISLO"));
    UzivatelskyProgram::pis(u("sroub"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    const auto udaj = [&t](const char* pole) {
        return t.shownValueAt(t.shownCurrentRow(), t.fieldIndex(QLatin1String(pole))).toString().trimmed();
    };
    EXPECT_EQ(udaj("CISLO"), u("SROUB")) << zpravy(p).toStdString();
    EXPECT_EQ(udaj("NAZEV"), u("ŠROUB M6"));
    EXPECT_EQ(udaj("SKLAD"), u("1"));
    EXPECT_EQ(o->ModelS092->fieldName(o->DBGrid1->currentIndex().column()).toUpper(), u("MNOZ"));
    UzivatelskyProgram::pis(u("3"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(mnozRadku(o), Currency::fromInt(3));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // The beginning of a number: the picker, on its rows.
    radkypohybu::novyRadek(o);
    ASSERT_NO_FATAL_FAILURE(doBunky(o, "CISLO"));
    UzivatelskyProgram::pis(u("SRO"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(QApplication::focusWidget(), o->DBGrid2);
    ASSERT_EQ(o->vyber.RecordCount(), 1);
    EXPECT_EQ(o->vyber.TextPole(QStringLiteral("CISLO")).trimmed(), u("SROUB"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // Nothing begins so: the user is told.
    ASSERT_NO_FATAL_FAILURE(doBunky(o, "CISLO"));
    UzivatelskyProgram::pis(u("QX9"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Položka QX9 nebyla nalezena !")});
}

} // namespace pohyb_radky_uzivatel_test

// The correction of a written issue list as a user works it: the list written
// in "Sklady → Pohyb zásob", then F9 in "Sklady → Příjemky, výdejky" blocks it
// for the correction and opens it; its quantity changed and written with
// Ctrl+Enter, the same document carries the new quantity and the block is
// gone; a correction closed from its frame without writing gives up its lock
// as "Zavřít" does, the block staying for the list's write.
#include <gtest/gtest.h>
#include <QApplication>
#include "shared/context/th002.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace uzivatel_pohyb_oprava_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The issue list of 5 pieces written from the movement window; its number.
QString vydejniList(UzivatelskyProgram& p)
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'Šroub', 'M8', 'ks', '1', '30', '1', '2', 2, 4, 4.84)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " select 1, CISLO, NAZEV, MJ, 100, 200, CENA, PCENA, PCENAD from S010"));
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return {};
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("59"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Dílna"));
    radkypohybu::vezmiPolozku(o, u("sroub"), u("5"));
    if (o->pamet.S092.state() != MemTable::State::Browse) o->pamet.S092.Post();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    o->close();
    zpracuj();
    return radky(u("select DOKLAD from S021")).value(0);
}

// F9 on the book's document: the correction window with the document.
TFormS24* opravZKnihy(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
    auto* kniha = p.okno<TFormS13>();
    if (!kniha) return nullptr;
    kniha->activateWindow();
    kniha->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    return p.okno<TFormS24>();
}

TEST(UzivatelPohybOprava, F9CorrectsAnIssueListUnderItsBlockAndTheWriteReleasesIt)
{
    UzivatelskyProgram p;
    const QString doklad = vydejniList(p);
    ASSERT_FALSE(doklad.isEmpty()) << zpravy(p).toStdString();
    auto* o = opravZKnihy(p);
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    const QString blok = QString::number(TH002.CU + 1000);
    EXPECT_EQ(radky(u("select ROZVOZ from S021")), QStringList{blok});
    EXPECT_EQ(radky(u("select count(*) from S021Z")), QStringList{u("1")});
    ASSERT_EQ(o->pamet.S092.RecordCount(), 1);

    MemTable& r = o->pamet.S092;
    r.First();
    r.Edit();
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(3));
    ASSERT_TRUE(r.Post());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(radky(u("select DOKLAD, ROZVOZ from S021")), QStringList{doklad + u("|0")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DOKLAD, CISLO, MNOZ from S022")), QStringList{doklad + u("|SROUB|3")});
    if (auto* w = p.okno<TFormS24>()) w->close();
    zpracuj();
    EXPECT_EQ(radky(u("select count(*) from S021Z")), QStringList{u("0")});
}

// Another workstation changed the list while it was open for correction:
// the write is refused, the other's change stands.
TEST(UzivatelPohybOprava, AListChangedElsewhereMeanwhileIsNotWrittenOver)
{
    UzivatelskyProgram p;
    const QString doklad = vydejniList(p);
    ASSERT_FALSE(doklad.isEmpty()) << zpravy(p).toStdString();
    auto* o = opravZKnihy(p);
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    proved(u("update S022 set MNOZ = 7 where DOKLAD = %1").arg(doklad));
    MemTable& r = o->pamet.S092;
    r.First();
    r.Edit();
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(3));
    ASSERT_TRUE(r.Post());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    EXPECT_TRUE(zpravy(p).contains(u("Záznam byl mezitím změněn"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DOKLAD, MNOZ from S022")), QStringList{doklad + u("|7")});
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")});
}

TEST(UzivatelPohybOprava, ACorrectionClosedFromItsFrameReleasesItsLockAndKeepsTheBlockForItsWrite)
{
    UzivatelskyProgram p;
    const QString doklad = vydejniList(p);
    ASSERT_FALSE(doklad.isEmpty()) << zpravy(p).toStdString();
    auto* o = opravZKnihy(p);
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select ROZVOZ from S021")), QStringList{QString::number(TH002.CU + 1000)});
    p.odpovedi().answer(ui::Yes);   // leaving the unwritten correction
    o->close();
    zpracuj();
    EXPECT_EQ(radky(u("select ROZVOZ from S021")), QStringList{QString::number(TH002.CU + 1000)}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S021Z")), QStringList{u("0")});
}

} // namespace uzivatel_pohyb_oprava_test

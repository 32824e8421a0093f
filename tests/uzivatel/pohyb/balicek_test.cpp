// "K" + a production number typed as a line's item in "Sklady → Pohyb
// zásob", from a fresh start: the material that production preparation
// packed for that number (its rows written by its own system) becomes the
// issue's lines under one package line, and writing the issue takes the
// package over; a package already issued, or taken by another workstation
// while this one filled it, is refused.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/balicekvyroby.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_balicek_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the firm keeps: the package item, screws by the piece, washers
// packed by the hundred, cable by the metre, all on cards of warehouse 1.
void material()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('TP1', 'Balíček', 'Výroba', 'ks', '9', '30', '2', 0, 0, 0)"));
    for (const char* sql : {
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD) values ('SROUB', 'Šroub M6', 'Pozink', 'ks', '1', '30', '2', 2, 3, 3.63)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD) values ('PODLOZKA', 'Podložka 6', '', 'KSC', '1', '30', '1', 50, 70, 80.5)",
             "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD) values ('KABEL', 'Kabel CYKY', '', 'm', '1', '30', '2', 20, 30, 36.3)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'SROUB', 'Šroub M6', 'ks', 500, 1000, 2, 3, 3.63)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'PODLOZKA', 'Podložka 6', 'KSC', 10, 500, 50, 70, 80.5)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'KABEL', 'Kabel CYKY', 'm', 100, 2000, 20, 30, 36.3)"})
        proved(u(sql));
}

void baleni(int vyrCislo, const char* cislo, const char* mnoz, bool vydano = false)
{
    proved(QStringLiteral("insert into V804 (VYRCISLO, CISLOPOL, MNOZSTVI, DATVYROBY, DATZPRAC)"
                          " values (%1, '%2', %3, current_date, %4)")
               .arg(vyrCislo)
               .arg(QLatin1String(cislo), QLatin1String(mnoz),
                    vydano ? QStringLiteral("current_timestamp") : QStringLiteral("null")));
}

// The text typed into the item cell of a new line, ended by Enter.
void napisCislo(TFormS21* o, const QString& text)
{
    MemTable& r = o->pamet.S092;
    QTableView* grid = o->DBGrid1;
    const int c = o->ModelS092->columnOf(QStringLiteral("CISLO"));
    ASSERT_GE(c, 0);
    grid->setColumnHidden(c, false);
    grid->setFocus();
    zpracuj();
    // A new line below the last, as the empty document's first one.
    radkypohybu::novyRadek(o);
    if (r.state() == MemTable::State::Browse && r.IsEmpty()) r.Append();
    zpracuj();
    // A click into the line's item cell, then typing.
    const QModelIndex bunka = o->ModelS092->index(std::max(0, r.shownCurrentRow()), c);
    grid->scrollTo(bunka);
    UzivatelskyProgram::klikni(grid->viewport(), grid->visualRect(bunka).center());
    grid->setCurrentIndex(bunka);
    zpracuj();
    // Typing into the cell opens its editor with the first character.
    for (const QChar ch : text) testsupport::pis(QApplication::focusWidget() ? QApplication::focusWidget() : grid, QString(ch));
    zpracuj();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, Qt::Key_Return);
    zpracuj();
}

QStringList radkyDokladu(TFormS21* o)
{
    QStringList v;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList b;
        for (const char* pole : {"CISLO", "POPIS", "MNOZ", "SAZBADPH", "VARSYMOBJ", "ODP"})
            b << r.TextPole(QLatin1String(pole)).trimmed();
        v << b.join(QLatin1Char('|'));
    }
    return v;
}

TFormS21* vydejMaterialu(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), u("61"));
    p.odpovedi().clear();
    return o;
}

void zapis(UzivatelskyProgram& p, TFormS21* o)
{
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    p.odpovedi().answer(ui::No);    // no print
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
}

TEST(UzivatelPohybBalicek, KAndTheNumberFillsThePackagesMaterialAndTheWriteTakesItOver)
{
    UzivatelskyProgram p;
    material();
    baleni(12, "SROUB", "8");
    baleni(12, "SROUB", "4");          // two rows of one item: one line
    baleni(12, "PODLOZKA", "250");     // packed by the hundred: 2.5
    baleni(12, "KABEL", "3", true);    // issued before: left out
    baleni(13, "KABEL", "7");          // another package
    TFormS21* o = vydejMaterialu(p);
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(napisCislo(o, u("K 12")));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("TP1|balíček pro K 12|1|21|K 12|999804"),
                                            u("PODLOZKA||2.5|12|K 12|"),
                                            u("SROUB|Pozink|12|21|K 12|")}))
        << zpravy(p).toStdString();

    zapis(p, o);
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_EQ(radky(u("select CISLO, MNOZ from S022 order by CISLO")),
              (QStringList{u("PODLOZKA|2.5"), u("SROUB|12"), u("TP1|1")}));
    EXPECT_EQ(radky(u("select VYRCISLO, CISLOPOL, VYDEJKA, DATZPRAC is not null from V804 order by ID")),
              (QStringList{u("12|SROUB|") + doklad + u("|True"), u("12|SROUB|") + doklad + u("|True"),
                           u("12|PODLOZKA|") + doklad + u("|True"), u("12|KABEL||True"), u("13|KABEL||False")}));

    // Issued once: the number again is refused and the item cell emptied.
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(napisCislo(o, u("k12")));
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Balíček pro výrobní číslo 12 již byl vydán\rnebo dosud nebyl připraven !")})
        << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S092.TextPole(QStringLiteral("CISLO")).trimmed(), QString());
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")});
}

TEST(UzivatelPohybBalicek, APackageAnotherWorkstationTookWhileThisOneFilledRefusesTheWholeWrite)
{
    UzivatelskyProgram p;
    material();
    baleni(20, "SROUB", "5");
    TFormS21* o = vydejMaterialu(p);
    ASSERT_TRUE(o);
    ASSERT_NO_FATAL_FAILURE(napisCislo(o, u("K20")));
    ASSERT_EQ(o->pamet.S092.RecordCount(), 2) << zpravy(p).toStdString();
    // Meanwhile the other workstation's issue 999 took the package over.
    proved(u("update V804 set VYDEJKA = 999, DATZPRAC = current_timestamp where VYRCISLO = 20"));
    zapis(p, o);
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S022")), QStringList{u("0")});
    EXPECT_TRUE(zpravy(p).contains(u("Balíček pro výrobní číslo 20 už vydal jiný doklad !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select VYDEJKA from V804")), QStringList{u("999")});
}

// Item numbers that only begin with K stay items; "K" and digits is a package.
TEST(UzivatelPohybBalicek, OnlyKAndDigitsNameAPackage)
{
    struct Pripad {
        const char* zadano;
        int cislo;   // -1: an item number
    };
    for (const Pripad& c : {Pripad{"K12", 12}, Pripad{"k 7", 7}, Pripad{" K 0042 ", 42}, Pripad{"KABEL", -1},
                            Pripad{"K", -1}, Pripad{"K12A", -1}, Pripad{"K-5", -1}, Pripad{"K99999999999", -1},
                            Pripad{"12", -1}}) {
        const auto n = stock::pohyb::CisloBalicku(QString::fromUtf8(c.zadano));
        EXPECT_EQ(n ? *n : -1, c.cislo) << c.zadano;
    }
}

} // namespace pohyb_balicek_test

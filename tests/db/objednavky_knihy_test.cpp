// What the book of orders received needs of the system database: its list,
// detail variants, searches, orders, filters, the reports of its print
// dialog and the layouts of its list and lines grids, in a fresh system
// database and through the upgrade of an older one, which never overwrites
// what the installation has made. And what a fresh firm gives a new order:
// the number series of the user's order book.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/objednavky/porizeniobjednavky.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_knihy_test {

db::Database& data() { return DataModule1->pFIBDBData; }
db::Database& sys() { return DataModule1->pFIBDBSys; }

QSet<QString> mnozina(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }

QStringList poleRozvrhu(const char* varianta)
{
    return testsupport::orezaneRadky(sys(), QStringLiteral("select FIELDNAME from HCD2 where CISLOPC = 0 and TABULKA = 'S041' "
                                                           "and TABULKA2 = 'S042' and VARIANTA = :P1 order by PORADI"),
                                     {QLatin1String(varianta)});
}

QStringList poleEditTabulky(const MemTable& t)
{
    QStringList r;
    for (int i = 0; i < t.fieldCount(); ++i) r << t.fieldDef(i).name.toUpper();
    return r;
}

// The book's rows: the list, the searches, the reports and the grids, each
// naming columns the order tables and the edit tables have.
TEST(ObjednavkyKnihy, AFreshSystemDatabaseHasTheOrderBook)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const QSet<QString> hlava = knihytest::sloupceTabulky("S041");
    ASSERT_TRUE(hlava.contains(QStringLiteral("EVIDCIS")));

    // The list reads the heads by their number; what the book sorts,
    // searches and filters by are columns of the heads.
    const QStringList seznam = testsupport::orezaneRadky(
        sys(), QStringLiteral("select DOTAZ, TRIDENI, KLIC1A, POPIS from HCQ1 where TABULKA = 'S041'"));
    ASSERT_EQ(seznam, QStringList{QStringLiteral("select * from S041|EVIDCIS|EVIDCIS|Přijaté objednávky")});
    for (const char* t : {"HCF3", "HCF4"}) {
        const QStringList pole =
            testsupport::orezaneRadky(sys(), QStringLiteral("select NAZEV from %1 where TABULKA = 'S041'").arg(QLatin1String(t)));
        ASSERT_GE(pole.size(), 5) << t;
        for (const QString& p : pole)
            for (const QString& s : p.split(QLatin1Char(',')))
                EXPECT_TRUE(hlava.contains(s)) << t << " " << s.toStdString();
    }
    for (const QString& f : testsupport::orezaneRadky(sys(), QStringLiteral("select NAZEV from HCF5 where TABULKA = 'S041'")))
        if (!f.contains(QLatin1Char('#'))) EXPECT_TRUE(hlava.contains(f)) << f.toStdString();

    // Every detail variant is a statement the firm database runs.
    const QStringList varianty =
        testsupport::orezaneRadky(sys(), QStringLiteral("select DOTAZ from HCQ2 where TABULKA = 'S041' order by PORADI"));
    ASSERT_EQ(varianty.size(), 2);
    for (const QString& d : varianty) EXPECT_FALSE(knihytest::sloupceDotazu(data(), d).isEmpty()) << d.toStdString();

    // The twelve reports of the print dialog in their order, each with its title.
    const QStringList tisky = testsupport::orezaneRadky(
        sys(), QStringLiteral("select NAZEV from HCF6 where TABULKA = 'S041' order by PORADI"));
    EXPECT_EQ(tisky, (QStringList{"TPROBJ01", "TPROBJ02", "TPROBJ03", "TPROBJ11", "TPROBJ21", "TPROBJ31", "TPROBJ41",
                                  "TPROBJ51", "TPROBJ61", "TPROBJ71", "TPROBJ81", "TEXPRUV1"}));
    EXPECT_EQ(testsupport::pocet(sys(), QStringLiteral("select count(*) from HCF6 where TABULKA = 'S041' and "
                                                       "coalesce(trim(POPIS), '') = ''")),
              0);

    // The list's columns are columns of the heads.
    const QStringList seznamPole = testsupport::orezaneRadky(
        sys(), QStringLiteral("select FIELDNAME from HCD1 where CISLOPC = 0 and TABULKA = 'S041' order by PORADI"));
    ASSERT_GE(seznamPole.size(), 10);
    EXPECT_TRUE((mnozina(seznamPole) - hlava).isEmpty());

    // The lines: "A" and "K" while browsing (the open-line query adds the
    // quantity still to deliver and the card's stock), "B" during entry, of
    // fields of the lines' edit table.
    stock::objednavky::PametObjednavky pamet;
    stock::objednavky::PripravPamet(pamet);
    const QSet<QString> radky = mnozina(poleEditTabulky(pamet.S242));
    const QSet<QString> prohlizeni =
        knihytest::sloupceDotazu(data(), stock::objednavky::dotazOtevrenychRadku) + radky;
    for (const char* v : {"A", "K"}) {
        const QStringList r = poleRozvrhu(v);
        ASSERT_GE(r.size(), 10) << v;
        EXPECT_TRUE((mnozina(r) - prohlizeni).isEmpty()) << v;
        for (const char* p : {"CISLO", "NAZEV", "MNOZOBJ", "MNOZDOD"}) EXPECT_TRUE(r.contains(QLatin1String(p))) << v << p;
    }
    const QStringList zadani = poleRozvrhu("B");
    EXPECT_TRUE((mnozina(zadani) - radky).isEmpty())
        << QStringList((mnozina(zadani) - radky).values()).join(',').toStdString();
    for (const char* p : {"POS", "SKLAD", "CISLO", "MNOZ", "DCENA", "PROC", "PCENA", "PCENAD", "CENACELK", "POZNAMKA3", "VYKON", "MJ"})
        EXPECT_TRUE(zadani.contains(QLatin1String(p))) << p;
}

// The rows of the book as the template has them, without generated numbers.
QStringList definice() { return knihytest::definiceKnihy("S041", "S041"); }

// An older system database gets the book; what the installation has of its
// own stays; a second run changes nothing.
TEST(ObjednavkyKnihy, TheUpgradeGivesAnOlderSystemTheBookAndKeepsOwnRows)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('s', 571)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = definice();
    ASSERT_GE(vzor.size(), 80);
    knihytest::OverUpgradeKnihy(p, vzor, definice,
                                knihytest::MazaniDefinic("S041", {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF5", "HCF6", "HCD1", "HCD2"}), 571, {
        {"without the book", {}, {}},
        {"with the workstation's own entry layout",
         QStringLiteral("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH) "
                        "values (0, 'S041', 'S042', 'B', 10, 'NAZEV', 'Můj název', 300)"),
         QStringLiteral("^0\\|S041\\|S042\\|B\\|")},
        {"with a report of its own",
         QStringLiteral("insert into HCF6 (TABULKA, PORADI, NAZEV, POPIS) values ('S041', 1, 'MOJEOBJ', 'Moje objednávka')"),
         QStringLiteral("^S041\\|\\d+\\|T(PROBJ|EXPRUV)")},
    });
}

// A fresh firm numbers the user's first order from the series of its order
// book, and the list opens at the number before it.
TEST(ObjednavkyKnihy, AFreshFirmHasTheSeriesOfTheUsersOrderBook)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_GE(TS002.KnihaPObj, 1);
    db::Transaction t(data());
    t.start();
    db::Query q(t);
    const int64_t dalsi = DalsiCislo(QStringLiteral("OP"), TS002.KnihaPObj, false, q);
    t.rollback();
    EXPECT_GT(dalsi, 0);
    EXPECT_EQ(stock::objednavky::PosledniCisloObjednavky(), dalsi - 1);
    EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
}

} // namespace objednavky_knihy_test

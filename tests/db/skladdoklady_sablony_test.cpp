// What the book of stock documents needs of a fresh installation: its
// definitions in the system template (the list, the detail variants of the
// lines, serial numbers and history, the searches, orders and filters, the
// layouts of the list, the lines and the serial numbers), each naming columns
// the document tables have; the table of correction locks in the firm
// template; and the same for older databases through their upgrade scripts,
// which keep what the installation has of its own.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <algorithm>
#include <QSet>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"
#include "db/schema.h"

using testsupport::UzivatelskyProgram;

namespace skladdoklady_sablony_test {

db::Database& data() { return DataModule1->pFIBDBData; }
db::Database& sys() { return DataModule1->pFIBDBSys; }

QSet<QString> mnozina(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }

QStringList poleRozvrhu(const char* tabulka, const char* tabulka2)
{
    return testsupport::orezaneRadky(sys(), QStringLiteral("select FIELDNAME from HCD2 where CISLOPC = 0 and TABULKA = :P1 "
                                                           "and TABULKA2 = :P2 and VARIANTA = 'A' order by PORADI"),
                                     {QLatin1String(tabulka), QLatin1String(tabulka2)});
}

// The book's rows as the template has them, without generated numbers.
QStringList definice() { return knihytest::definiceKnihy("S021", "S022"); }

// The lock table with its whole definition and its key.
QStringList popisZamku()
{
    QStringList r;
    for (const schematest::Column& c : schematest::columnsOf(data(), QStringLiteral("S021Z")))
        r << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(c.name).arg(c.type).arg(c.length).arg(c.notNull).arg(c.collation, c.defaultText);
    r << testsupport::orezaneRadky(data(), QStringLiteral("select I.RDB$INDEX_NAME, S.RDB$FIELD_NAME, I.RDB$UNIQUE_FLAG "
                                                          "from RDB$INDICES I join RDB$INDEX_SEGMENTS S on "
                                                          "S.RDB$INDEX_NAME = I.RDB$INDEX_NAME where I.RDB$RELATION_NAME = 'S021Z' "
                                                          "order by 1, S.RDB$FIELD_POSITION"));
    return r;
}

// Every row of the book names columns of the document tables; every
// variant is a statement the firm database runs.
TEST(SkladDokladySablony, AFreshSystemDatabaseHasTheBookOfStockDocuments)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const QSet<QString> hlava = knihytest::sloupceTabulky("S021");
    const QSet<QString> radky = knihytest::sloupceTabulky("S022");
    const QSet<QString> evid = knihytest::sloupceTabulky("S023");
    ASSERT_TRUE(hlava.contains(QStringLiteral("DOKLAD")));

    EXPECT_EQ(testsupport::orezaneRadky(sys(), QStringLiteral("select TRIDENI, KLIC1A, POPIS from HCQ1 where TABULKA = 'S021'")),
              QStringList{QStringLiteral("DOKLAD|DOKLAD|Příjemky, výdejky")});
    // The book's statement gives every head column and the sum without VAT.
    const QString dotaz = testsupport::orezaneRadky(sys(), QStringLiteral("select DOTAZ from HCQ1 where TABULKA = 'S021'")).value(0);
    const QSet<QString> sloupceKnihy = knihytest::sloupceDotazu(data(), dotaz);
    EXPECT_TRUE((hlava - sloupceKnihy).isEmpty()) << dotaz.toStdString();
    EXPECT_TRUE(sloupceKnihy.contains(QStringLiteral("KCBEZDPH"))) << dotaz.toStdString();
    // The sort orders the book offers, in their order, each of head columns.
    EXPECT_EQ(testsupport::orezaneRadky(sys(), QStringLiteral("select POPIS from HCF4 where TABULKA = 'S021' order by PORADI")),
              (QStringList{"Doklad", QString::fromUtf8("Název firmy"), "Faktura", "Datum", "Druh pohybu",
                           QString::fromUtf8("Dodací list"), QString::fromUtf8("Celková cena")}));
    for (const char* t : {"HCF3", "HCF4"})
        for (const QString& f :
             testsupport::orezaneRadky(sys(), QStringLiteral("select NAZEV from %1 where TABULKA = 'S021'").arg(QLatin1String(t))))
            for (const QString& s : f.split(QLatin1Char(','))) EXPECT_TRUE(hlava.contains(s)) << t << " " << s.toStdString();
    for (const QString& f : testsupport::orezaneRadky(sys(), QStringLiteral("select NAZEV from HCF5 where TABULKA = 'S021'"))) {
        if (!f.contains(QLatin1Char('#'))) {
            EXPECT_TRUE(hlava.contains(f)) << f.toStdString();
            continue;
        }
        // a filter by a column of a sub-table: "table.key#column"
        const QString tab = f.section(QLatin1Char('.'), 0, 0);
        const QString sloupec = f.section(QLatin1Char('#'), 1);
        EXPECT_TRUE((tab == QLatin1String("S022") ? radky : evid).contains(sloupec)) << f.toStdString();
    }

    const QStringList varianty = testsupport::orezaneRadky(
        sys(), QStringLiteral("select POPIS, TABLENAME from HCQ2 where TABULKA = 'S021' order by PORADI"));
    EXPECT_EQ(varianty, (QStringList{QString::fromUtf8("Položky|S022"), QString::fromUtf8("Evidenční čísla|S023"),
                                     "Historie|S071"}));
    for (const QString& d : testsupport::orezaneRadky(sys(), QStringLiteral("select DOTAZ from HCQ2 where TABULKA = 'S021'")))
        EXPECT_FALSE(knihytest::sloupceDotazu(data(), d).isEmpty()) << d.toStdString();

    const QStringList seznam = testsupport::orezaneRadky(
        sys(), QStringLiteral("select FIELDNAME from HCD1 where CISLOPC = 0 and TABULKA = 'S021' order by PORADI"));
    ASSERT_GE(seznam.size(), 15);
    EXPECT_TRUE((mnozina(seznam) - sloupceKnihy).isEmpty());
    for (const char* c : {"DOKLAD", "DP", "DATUM", "NAZEVDO", "FAKTCELK", "BS"}) EXPECT_TRUE(seznam.contains(QLatin1String(c))) << c;
    const QStringList r = poleRozvrhu("S021", "S022");
    ASSERT_GE(r.size(), 10);
    EXPECT_TRUE((mnozina(r) - radky).isEmpty());
    const QStringList e = poleRozvrhu("S022", "S023");
    ASSERT_GE(e.size(), 4);
    EXPECT_TRUE((mnozina(e) - evid).isEmpty());
    EXPECT_TRUE(e.contains(QStringLiteral("EVCISLO")));
}

// An older system database gets the book; a layout of the installation's own
// stays; a second run changes nothing.
TEST(SkladDokladySablony, TheUpgradeGivesAnOlderSystemTheBookAndKeepsOwnRows)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('s', 572)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = definice();
    ASSERT_GE(vzor.size(), 60);
    knihytest::OverUpgradeKnihy(p, vzor, definice,
                                knihytest::MazaniDefinic("S021", {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF5", "HCF6", "HCD1"}) + QStringList{QStringLiteral("delete from HCD2 where TABULKA in ('S021', 'S022')")}, 572, {
        {"without the book", {}, {}},
        {"with the workstation's own list layout",
         QStringLiteral("insert into HCD1 (CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH) "
                        "values (0, 'S021', 10, 'DOKLAD', 'Můj doklad', 120)"),
         QStringLiteral("^0\\|S021\\|\\d+\\|")},
    });
}

// A firm of the previous version gets the lock table as the template has it;
// a second run leaves it and its rows alone.
TEST(SkladDokladySablony, TheUpgradeGivesAnOlderFirmTheCorrectionLocks)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('d', 543)) knihytest::kopirujSkript(p, s);
    const QStringList vzor = popisZamku();
    ASSERT_GE(vzor.size(), 5);
    EXPECT_TRUE(vzor.contains(QStringLiteral("PK_S021Z|DOKLAD|1")));
    testsupport::proved(data(), QStringLiteral("DROP TABLE S021Z"));
    ASSERT_TRUE(popisZamku().isEmpty());
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(data(), QStringLiteral("update HVER set VERZE = 543"));
        p.instalace().h02().UpgradeDatDB();
        EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(popisZamku(), vzor);
        if (beh == 1) testsupport::proved(data(), QStringLiteral("insert into S021Z (DOKLAD, CU, UZEL) values (7, 1, 1)"));
    }
    EXPECT_EQ(testsupport::orezaneRadky(data(), QStringLiteral("select DOKLAD, CU, UZEL from S021Z")), QStringList{"7|1|1"});
}

} // namespace skladdoklady_sablony_test

// An existing firm gets the statement rows and links a new firm has, as far as
// its statements are laid out as the template's: what is missing is added,
// nothing of the firm's own changes, and rows still exactly as the program first
// shipped them give way to the full rows with their prior-year values.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

using testsupport::proved;

namespace {

struct UpgradeVzoruVykazu : testsupport::PripojenaInstalace {
    const int predDat = 567;   // the firm version before the full statement rows and the chart's links

    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        ASSERT_TRUE(testsupport::kopirujSkriptyOd(inst.programDir() + QStringLiteral("updatedb/"), 'd', predDat));
        proved(datDb(), "delete from UC10");
        proved(datDb(), "delete from HC01");
    }
    void upgrade()
    {
        proved(datDb(), QStringLiteral("update HVER set VERZE = %1").arg(predDat));
        inst.h02().UpgradeDatDB();
        EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB);
    }
    // The accounting year as the accounting parameters keep it.
    void rokFirmy(int rok)
    {
        proved(datDb(), "delete from U001");
        proved(datDb(), "insert into U001 (MES, ROK) values (1, :P1)", {rok});
    }
    QStringList radky(const char* sql) { return testsupport::orezaneRadky(datDb(), QLatin1String(sql)); }
    QStringList vazby()
    {
        return radky("select UCET, ROAK, ROPAK, ROS, ROPA, ROPPA, VY, VYP from HC01 order by UCET");
    }
    void ucty()
    {
        // Two accounts without links, an analytic account without links, one with the firm's own link.
        proved(datDb(), "insert into HC01 (UCET, NAZEVUCTU, TYP) values ('221000', 'Banka', '5')");
        proved(datDb(), "insert into HC01 (UCET, NAZEVUCTU, TYP) values ('602000', 'Služby', '2')");
        proved(datDb(), "insert into HC01 (UCET, NAZEVUCTU, TYP) values ('604100', 'Zboží eshop', '2')");
        proved(datDb(), "insert into HC01 (UCET, NAZEVUCTU, TYP, ROAK, ROPAK, ROS) values ('311000', 'Odběratelé', '5', 57, '2', '1')");
    }
};

// The wording of the non-profit organisation's profit and loss rows as first shipped.
QString prvniVysledovka(int radek)
{
    static const char* const texty[] = {
        "Spotřebované nákupy a nakupované služby", "Změny stavu zásob vlastní činnosti a aktivace", "Osobní náklady",
        "Daně a poplatky", "Ostatní náklady", "Odpisy, prodaný majetek, tvorba a použití rezerv a opravných položek",
        "Poskytnuté příspěvky", "Daň z příjmů", "Náklady celkem", "Provozní dotace", "Přijaté příspěvky",
        "Tržby za vlastní výkony a za zboží", "Ostatní výnosy", "Tržby z prodeje majetku", "Výnosy celkem",
        "Výsledek hospodaření před zdaněním", "Výsledek hospodaření po zdanění"};
    return QString::fromUtf8(texty[radek - 1]);
}

}  // namespace

TEST_F(UpgradeVzoruVykazu, MissingRowsAndEmptyLinksAreFilledTheFirmsOwnStay)
{
    db::Database& d = datDb();
    rokFirmy(2024);
    // The profit and loss as first shipped, with last year's values on two rows.
    const char* prvni[] = {
        "Tržby z prodeje výrobků a služeb", "Tržby za prodej zboží", "Výkonová spotřeba", "Osobní náklady",
        "Úpravy hodnot v provozní oblasti", "Ostatní provozní výnosy", "Ostatní provozní náklady",
        "Provozní výsledek hospodaření", "Výnosové úroky a podobné výnosy", "Nákladové úroky a podobné náklady",
        "Finanční výsledek hospodaření", "Daň z příjmů", "Výsledek hospodaření za účetní období"};
    const char* znacky[] = {"I.", "II.", "A.", "D.", "E.", "III.", "F.", "*", "VI.", "J.", "*", "L.", "***"};
    for (int i = 0; i < 13; ++i)
        proved(d, "insert into UC10 (TYP, RADEK, TXT1, TXT2, ZK, MR1) values (2, :P1, :P2, :P3, 'A', :P4)",
               {i + 1, QString::fromUtf8(znacky[i]), QString::fromUtf8(prvni[i]), i == 12 ? 5000 : (i == 0 ? 100 : 0)});
    // Two balance-sheet rows where the template has them, with the firm's own steps and values.
    proved(d, "insert into UC10 (TYP, RADEK, TXT2, KROK1, MR1) values (1, 1, 'AKTIVA CELKEM', '5', 3)");
    proved(d, "insert into UC10 (TYP, RADEK, TXT1, TXT2, KROK1, MR1) values (1, 99, 'A.V.', "
              "'Výsledek hospodaření běžného účetního období (+/-)', '1', 7)");
    ucty();

    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        upgrade();
        EXPECT_EQ(radky("select TYP, count(*), max(RADEK) from UC10 group by TYP order by TYP"),
                  (QStringList{"1|143|143", "2|56|56"}));
        // The firm's rows as they were; the first shipped ones replaced, their values carried.
        EXPECT_EQ(radky("select RADEK, KROK1, cast(MR1 as integer) from UC10 where TYP = 1 and RADEK in (1, 78, 99) order by RADEK"),
                  (QStringList{"1|5|3", "78||0", "99|1|7"}));
        EXPECT_EQ(radky("select RADEK, TXT2, cast(MR1 as integer) from UC10 where TYP = 2 and MR1 <> 0 order by RADEK"),
                  (QStringList{"1|Tržby z prodeje výrobků a služeb|100", "55|Výsledek hospodaření za účetní období (+/-)|5000"}));
        EXPECT_EQ(radky("select TXT1, KROK4, KROK5 from UC10 where TYP = 2 and RADEK = 30"), QStringList{"*|49|55"});
        EXPECT_EQ(vazby(), (QStringList{"221000|73|5|1|127|6||", "311000|57|2|1||||", "602000|99|1|1|||1|1",
                                        "604100|99|1|1|||2|1"}));
    }
}

// The rows of the year: before 2016 the form of that time. Statements the
// firm arranged in its own way keep their rows, the other statement is not
// filled beside them, and the accounts keep empty links, as the template's row
// numbers would mean other rows there; the first shipped rows beside them stay.
TEST_F(UpgradeVzoruVykazu, TheFormOfTheYearAndAFirmsOwnArrangementLeftAlone)
{
    struct Pripad {
        int rok;
        const char* radek;                // the firm's balance-sheet row
        QStringList pocty, vazby;
    };
    const Pripad pripady[] = {
        {2015, "insert into UC10 (TYP, RADEK, TXT1, TXT2) values (11, 1, 'A.', 'Dlouhodobý majetek celkem')",
         {"11|133", "12|81"}, {"221000|77|5|1|124|6||", "311000|57|2|1||||", "602000|92|1|1|||45|1", "604100|92|1|1|||46|1"}},
        {2024, "insert into UC10 (TYP, RADEK, TXT2) values (11, 1, 'Náš majetek')",
         {"11|1", "12|17"}, {"221000|||||||", "311000|57|2|1||||", "602000|||||||", "604100|||||||"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.rok);
        proved(datDb(), "delete from UC10");
        proved(datDb(), "delete from HC01");
        rokFirmy(p.rok);
        proved(datDb(), QString::fromUtf8(p.radek));
        if (p.rok == 2024)   // the profit and loss as first shipped for this type
            for (int i = 1; i <= 17; ++i)
                proved(datDb(), "insert into UC10 (TYP, RADEK, TXT2) values (12, :P1, :P2)", {i, prvniVysledovka(i)});
        ucty();
        upgrade();
        EXPECT_EQ(radky("select TYP, count(*) from UC10 group by TYP order by TYP"), p.pocty);
        EXPECT_EQ(vazby(), p.vazby);
    }
    EXPECT_EQ(radky("select RADEK, TXT2 from UC10 where TYP = 11"), QStringList{"1|Náš majetek"});
    EXPECT_EQ(radky("select min(RADEK), max(RADEK) from UC10 where TYP = 12"), QStringList{"1|17"});
}

#include <gtest/gtest.h>
#include <QDir>
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/context/th002.h"
#include "shared/codelists/vzoryciselniku.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

// A firm database of 2024 with two VAT types of its own.
struct Vzory : ::testing::Test {
    Instalace ins;
    ui::Responder r;
    void SetUp() override
    {
        proved(ins.datDb(), {"delete from HC06", "delete from HC01",
                             "insert into HC06 (TYPDPH, POPIS, S_1) values ('900', 'Starý typ', '0')",
                             "insert into HC06 (TYPDPH, POPIS, S_1) values ('901', 'Druhý starý typ', '2')"});
        QDir().mkpath(ins.updatedb());
        QFile::remove(ins.updatedb() + "HC062015.sql");
    }
    QString hc06() { return ins.updatedb() + "HC062015.sql"; }
    QStringList typy() { return radky(ins.datDb(), "select TYPDPH, POPIS, S_1 from HC06 order by TYPDPH"); }
    const QStringList stare = {"900|Starý typ|0", "901|Druhý starý typ|2"};
};

bool obsahuje(const QStringList& texty, const QString& cast)
{
    for (const QString& t : texty)
        if (t.contains(cast)) return true;
    return false;
}

} // namespace

TEST_F(Vzory, TheFilesRowsReplaceTheListsRows)
{
    zapisSoubor(hc06(), "-- two types\n"
                        "INSERT INTO HC06 (TYPDPH, POPIS, S_1) VALUES ('100', 'Základní sazba', '2');\n"
                        "/* reduced */ insert into HC06 (TYPDPH, POPIS, S_1)\n"
                        "  values ('110', 'Snížená sazba', '1');\n");
    EXPECT_TRUE(ImportHC06());
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
    EXPECT_EQ(typy(), QStringList({"100|Základní sazba|2", "110|Snížená sazba|1"}));
}

// A faulty file changes nothing; the message names the file and the line.
TEST_F(Vzory, AFaultyFileLeavesTheOldRows)
{
    struct Pripad {
        const char* nazev;
        const char* obsah;
        int radek;
    };
    const Pripad pripady[] = {
        {"not an insert", "INSERT INTO HC06 (TYPDPH) VALUES ('100');\n\nDELETE FROM HC06 WHERE TYPDPH = '900';\n", 3},
        {"another table", "INSERT INTO HC06 (TYPDPH) VALUES ('100');\nINSERT INTO HC01 (UCET) VALUES ('211000');\n", 2},
        {"refused row", "INSERT INTO HC06 (TYPDPH) VALUES ('100');\n-- the same key again\n"
                        "INSERT INTO HC06 (TYPDPH) VALUES ('110');\nINSERT INTO HC06 (TYPDPH) VALUES ('100');\n", 4},
        {"too long a value", "INSERT INTO HC06 (TYPDPH) VALUES ('1000');\n", 1},
        {"unknown column", "INSERT INTO HC06 (TYPDPH) VALUES ('100');\nINSERT INTO HC06 (TYPDPH, NIC) VALUES ('110', 1);\n", 2},
        {"a parameter", "INSERT INTO HC06 (TYPDPH) VALUES (:TYP);\n", 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        r.clear();
        zapisSoubor(hc06(), QString::fromUtf8(p.obsah));
        EXPECT_FALSE(ImportHC06());
        EXPECT_EQ(typy(), stare);
        ASSERT_EQ(r.messages().size(), 1u) << r.texts().join('\n').toStdString();
        EXPECT_TRUE(r.texts()[0].startsWith("Chyba ve vzorovém souboru " + hc06() + ", řádek "
                                            + QString::number(p.radek) + ":\r"))
            << r.texts()[0].toStdString();
    }
}

TEST_F(Vzory, AMissingFileLeavesTheOldRowsAndTheLogNamesIt)
{
    const qsizetype od = LogRadky().size();
    EXPECT_FALSE(ImportHC06());
    EXPECT_EQ(typy(), stare);
    EXPECT_TRUE(r.messages().empty()) << "the VAT types have no message of their own";
    EXPECT_TRUE(obsahuje(LogRadky().mid(od), hc06())) << LogRadky().mid(od).join('\n').toStdString();
}

// The chart of accounts and the statement rows tell the user which type has no template.
TEST_F(Vzory, AMissingChartOfAccountsIsToldByOrganisationType)
{
    TH002.TypOrg = QStringLiteral("4");
    proved(ins.datDb(), {"insert into HC01 (UCET, NAZEVUCTU) values ('211000', 'Naše pokladna')"});
    const qsizetype od = LogRadky().size();
    EXPECT_FALSE(ImportHC01());
    EXPECT_FALSE(ImportUC10());
    EXPECT_EQ(r.texts(), QStringList({"Pro nastavený typ organizace \"4\"\rnebyla nalezena vzorová účtová osnova !",
                                      "Pro nastavený typ organizace \"4\"\rnebyl nalezen vzorový číselník výkazů !"}));
    EXPECT_TRUE(obsahuje(LogRadky().mid(od), ins.updatedb() + "HC01_vzor4.sql"));
    EXPECT_TRUE(obsahuje(LogRadky().mid(od), ins.updatedb() + "UC10_vzor4.sql"));
    EXPECT_EQ(hodnota(ins.datDb(), "select NAZEVUCTU from HC01"), "Naše pokladna");
}

TEST_F(Vzory, APayrollListTakesThePayrollYear)
{
    // The classes of the payroll (MC13) by the payroll year.
    proved(ins.datDb(), {"delete from MC13", "insert into MC13 (TRIDA, SKUPINA, TEXT) values ('9', '9', 'stará')"});
    zapisSoubor(ins.updatedb() + "MC132023.sql", "INSERT INTO MC13 (TRIDA, SKUPINA, TEXT) VALUES ('1', '1', 'od 2023');\n");
    zapisSoubor(ins.updatedb() + "MC132014.sql", "INSERT INTO MC13 (TRIDA, SKUPINA, TEXT) VALUES ('1', '1', 'do 2014');\n");
    RokMzdovehoObdobi = [] { return 2010; };
    EXPECT_TRUE(ImportMCXX("MC13"));
    EXPECT_EQ(hodnota(ins.datDb(), "select TEXT from MC13"), "do 2014");
    RokMzdovehoObdobi = [] { return 0; };   // not set: the firm year 2024
    EXPECT_TRUE(ImportMCXX("MC13"));
    EXPECT_EQ(hodnota(ins.datDb(), "select TEXT from MC13"), "od 2023");
    RokMzdovehoObdobi = nullptr;
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}

// A new firm database gets the shipped templates of its year: the chart of
// accounts and statement rows of its organisation type only with double-entry
// books, the VAT types always.
TEST(NovaDBVzory, ShippedTemplatesFillTheCodeLists)
{
    struct Pripad {
        const char* rok;
        const char* typOrg;
        bool ju;
        bool osnova;
        const char* dph210;      // rate class and account of the VAT type 210 (issued, basic rate)
        bool ucet343020;         // the 20 % account of the charts before 2016 and of type 3
        const char* vykazy;      // the statement types of the rows
    };
    const Pripad pripady[] = {
        {"2024", "1", false, true, "2|343021", false, "1 2"},
        {"2024", "1", true, false, "2|343021", false, ""},
        {"2014", "1", false, true, "2|343021", true, "1 2"},
        {"2012", "1", false, true, "2|343020", true, "1 2"},
        {"2011", "1", true, false, "2|343020", false, ""},
        {"2009", "1", false, true, "2|343019", true, "1 2"},
        {"2024", "2", false, true, "2|343021", false, "11 12"},
        {"2014", "2", false, true, "2|343021", true, "11 12"},
        {"2010", "3", false, true, "2|343020", true, "21 22"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.rok) + " type " + p.typOrg + (p.ju ? " single entry" : " double entry"));
        Instalace ins;
        ui::Responder r;
        TH002.Rok = QString::fromLatin1(p.rok);
        TH002.TypOrg = QString::fromLatin1(p.typOrg);
        TH002.JU = p.ju;
        proved(ins.datDb(), {"delete from HC01", "delete from HC06", "delete from UC10", "delete from H015"});
        ins.inst.h02().NastavNovouDB();
        EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
        EXPECT_EQ(pocet(ins.datDb(), "select count(*) from HC01") > 0, p.osnova);
        EXPECT_EQ(radky(ins.datDb(), "select distinct TYP from UC10 order by TYP").join(' '),
                  QString::fromLatin1(p.vykazy));
        if (p.osnova) {
            EXPECT_EQ(pocet(ins.datDb(), "select count(*) from HC01 where NAZEVUCTU = 'Pokladna'"), 1);
            EXPECT_EQ(hodnota(ins.datDb(), "select SALDO from HC01 where UCET = '311000'"), "1");
            EXPECT_EQ(pocet(ins.datDb(), "select count(*) from HC06 where UCETDPH not in (select UCET from HC01)"), 0)
                << "every VAT type posts to an account of the chart";
        }
        EXPECT_EQ(pocet(ins.datDb(), "select count(*) from HC01 where UCET = '343020'") == 1, p.ucet343020);
        EXPECT_EQ(hodnota(ins.datDb(), "select S_1 || '|' || UCETDPH from HC06 where TYPDPH = '210'"),
                  QString::fromLatin1(p.dph210));
        EXPECT_GT(pocet(ins.datDb(), "select count(*) from H015"), 0) << "the number series as before";
    }
}

// Every template the program ships loads into a firm database.
TEST_F(Vzory, EveryShippedTemplateLoads)
{
    const QStringList soubory = QDir(testsupport::templatePath("updatedb")).entryList(
        {"HC01*.sql", "UC10*.sql", "HC06*.sql", "MC*.sql"}, QDir::Files);
    ASSERT_FALSE(soubory.isEmpty());
    for (const QString& n : soubory) {
        SCOPED_TRACE(n.toStdString());
        const QString tab = n.left(4);
        EXPECT_TRUE(NactiVzorCiselniku(tab, testsupport::templatePath("updatedb/" + n)));
        EXPECT_GT(pocet(ins.datDb(), "select count(*) from " + tab), 0);
    }
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}

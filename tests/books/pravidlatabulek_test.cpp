// The rules a module registers for its tables drive the filter's selection
// query: the table a view's book selects from, a related condition of the
// table's own or the usual count with the table's column, and columns that
// are another table's. Nothing of this is known to the book base itself.
#include <gtest/gtest.h>
#include "books/definiceknihy.h"
#include "books/dotazf5.h"
#include "books/pravidlatabulek.h"

namespace {

struct PravidlaTabulekTest : ::testing::Test {
    void SetUp() override
    {
        RegistrujTabulku("KTV1", {.tabulkaDat = "KT01"});
        TPravidlaTabulky t;
        t.podminkaSouvisejici = [](const QString& F, const QString& C, const QString& kniha, const QString& p) {
            return C.toUpper() == "JMENO" ? "(vlastni " + F + " " + kniha + " " + p + ")" : QString();
        };
        t.sloupecSouvisejici = [](const QString& F) { return F.toUpper() == "CISLOX" ? QStringLiteral("Cislo") : QString(); };
        RegistrujTabulku("kt02", std::move(t));
        RegistrujTabulku("KT03", {.nahradySloupcu = {{"KoefX", "(select KoefX from KT01 where Cislo = KT03.Cislo)"}}});
    }
    void TearDown() override
    {
        for (const char* t : {"KTV1", "KT02", "KT03"}) ZrusTabulku(t);
    }
};

TEST_F(PravidlaTabulekTest, TheTablesRulesShapeTheSelectionQuery)
{
    const struct {
        const char* tabulka;
        const char* nazev;   // the condition's column
        const char* sql;
    } pripady[] = {
        {"KTV1", "NAZEV", "SELECT CISLO FROM KT01\n  WHERE (UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :P1)"},
        {"KT01", "KT02.CISLO#JMENO", "SELECT CISLO FROM KT01\n  WHERE (vlastni CISLO KT01 :P1)"},
        {"KT01", "KT02.CISLOX#POPIS",
         "SELECT CISLO FROM KT01\n  WHERE ((select count(*) from KT02 where Cislo = KT01.CISLOX and upper(POPIS collate "
         "PXW_CSY) containing :P1) > 0)"},
        {"KT01", "KT04.CISLO#POPIS",
         "SELECT CISLO FROM KT01\n  WHERE ((select count(*) from KT04 where CISLO = KT01.CISLO and upper(POPIS collate "
         "PXW_CSY) containing :P1) > 0)"},
        {"KT03", "KOEFX",
         "SELECT CISLO FROM KT03\n  WHERE (UPPER((select KoefX from KT01 where Cislo = KT03.Cislo) COLLATE PXW_CSY) "
         "CONTAINING :P1)"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.tabulka) + " " + p.nazev);
        TZadaniF5 z[2];
        z[1].Typ = 1;
        z[1].Nazev = QString::fromUtf8(p.nazev);
        z[1].Min = "abc";
        TVstupF5 v;
        v.tabulka = p.tabulka;
        v.klice = "CISLO";
        v.podminky = z;
        v.pocet = 1;
        const TDotazF5 d = SestavDotazF5(v);
        EXPECT_EQ(d.sql.toStdString(), p.sql);
        ASSERT_EQ(d.parametry.size(), 1u);
        EXPECT_EQ(d.parametry[0].second, "ABC");
    }
}

TEST_F(PravidlaTabulekTest, ATableWithoutRulesHasNone)
{
    EXPECT_EQ(TabulkaDat("KT09"), "KT09");
    EXPECT_EQ(TabulkaDat("ktv1"), "KT01");
    EXPECT_FALSE(PravidlaTabulky("KT09").mimoStrom);
    EXPECT_TRUE(PravidlaTabulky("KT09").odkazDokumentu.tDok.isEmpty());
    EXPECT_EQ(HledaniKodem("KTKOD"), nullptr);
}

}   // namespace

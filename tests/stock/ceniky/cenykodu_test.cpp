// The prices per price code as the service keeps them: a code the code list
// does not hold is refused with nothing written, a write replaces the code's
// stored prices of its kinds (an emptied price leaves none), an item number
// with an apostrophe is a bound value like any other, and the rate and the
// CSV file are read as typed.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/ceniky/cenykodu.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace ceniky_cenykodu_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
namespace cen = stock::ceniky;

TVysledekUkonu zapis(MemTable& t, const char* kod, const QStringList& druhy)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    TProvadecUkonu prov(tr);
    return prov.Proved(cen::UkonZapisuCenKodu(t, u(kod), druhy, 7), u("S039"));
}

TEST(CenikyCenyKodu, AWriteReplacesTheCodesPricesAndAnUnknownCodeIsRefused)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, PCENA, PCENA1, SK, DRUH) values ('O''K', 'Ok', 'ks', '2', 100, 80, '30', '1')"));
    proved(u("insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('EUR', 'C0', 1, 'EUR', 'Cena')"));
    proved(u("insert into SC13 (KODC, DRUH, TYPC, MENA, TEXT) values ('EUR', 'C1', 2, 'EUR', 'Dealer')"));
    proved(u("insert into S039 (CISLO, KODC, DRUH, CENA) values ('O''K', 'EUR', 'C1', 3)"));
    MemTable t;
    std::vector<cen::TDruhCenyKodu> druhy;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        EXPECT_EQ(cen::KodyCen(tr), QStringList{u("EUR")});
        druhy = cen::DruhyKodu(tr, u("EUR"));
        cen::DefinujCenyKodu(t, druhy);
        cen::NactiCenyKodu(tr, {u("O'K")}, u("EUR"), druhy, false, Currency::fromInt(1), t);
    }
    ASSERT_EQ(t.RecordCount(), 2);
    t.setRecNo(2);
    EXPECT_EQ(t.CastkaPole(u("C1")), Currency::fromInt(3));
    t.Edit();
    t.FieldByName(u("C0")).setAsCurrency(Currency::fromInt(4));
    t.FieldByName(u("C1")).Clear();
    t.Post();
    ASSERT_TRUE(zapis(t, "EUR", {u("C0"), u("C1")}).hotovo());
    EXPECT_EQ(radky(u("select CISLO, KODC, DRUH, CENA, CU from S039")), QStringList{u("O'K|EUR|C0|4|7")});
    // A code the list does not hold: refused, the stored prices stay.
    for (int r = 1; r <= t.RecordCount(); ++r) {
        t.setRecNo(r);
        t.Edit();
        t.FieldByName(u("KODC")).setAsString(u("USD"));
        t.Post();
    }
    const TVysledekUkonu v = zapis(t, "USD", {u("C0")});
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, u("Kód cen \"USD\" není v číselníku kódů cen !"));
    EXPECT_EQ(radky(u("select CISLO, KODC, DRUH, CENA from S039")), QStringList{u("O'K|EUR|C0|4")});
}

TEST(CenikyCenyKodu, TheRateAndTheFileAreReadAsTyped)
{
    struct Pripad {
        const char *text, *kurz;
    };
    for (const Pripad& p : {Pripad{"1 234,5", "1234.5"}, Pripad{"0.5", "0.5"}, Pripad{"ab", "1"}, Pripad{"0", "1"},
                            Pripad{"25", "25"}})
        EXPECT_EQ(cen::KurzZTextu(u(p.text)), *Currency::parse(u(p.kurz))) << p.text;
    MemTable t;
    cen::DefinujCenyKodu(t, {{u("C0"), u("Cena"), u("EUR"), 1}});
    EXPECT_EQ(cen::NactiCenyKoduZCSV(u("\"A\";\"B\"\r\n1;2\r\n"), t), u("Soubor neobsahuje ceny položek (sloupce KODC a CISLO) !"));
    EXPECT_EQ(cen::NactiCenyKoduZCSV(QString(), t), u("Soubor je prázdný !"));
    EXPECT_EQ(cen::NactiCenyKoduZCSV(u("\"KODC\";\"CISLO\";\"C0\";\"X\"\r\n\"EUR\";\"A\";12,50;9\r\n"), t), QString());
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.CastkaPole(u("C0")), Currency::fromDouble(12.5));
}

} // namespace ceniky_cenykodu_test

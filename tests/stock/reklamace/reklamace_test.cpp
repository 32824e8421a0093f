// The complaints' service on a fresh firm: the line picker's statement keeps
// the typed text and the column out of the SQL, the list's age colours, and
// the write: numbered from the series "RE", lines without a description
// dropped, a line the database refuses stops the whole complaint, a second
// hand-over refused.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "stock/reklamace/reklamace.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace reklamace_test {

using namespace stock::reklamace;
using testsupport::UzivatelskyProgram;
using cesta::radky;
using cesta::u;

TEST(VyberPolozkyReklamace, TheTextIsBoundAndOnlyTheItemColumnsPick)
{
    const struct {
        const char *sloupec, *text;
        bool vybira, obsahuje;
        const char* hledany;
    } pripady[] = {
        {"NAZEV", "*drát", true, true, "DRÁT"},       {"nazev", "dr", true, false, "DR"},
        {"POPIS", "dr", true, true, "DR"},            {"CISLO", "o'neil", true, false, "O'NEIL"},
        {"MJ", "ks", false, false, ""},               {"NAZEV) OR (1=1", "x", false, false, ""},
        {"EVCISLO", "*1", false, false, ""},
    };
    for (const auto& c : pripady) {
        const auto d = DotazPolozky(u(c.sloupec), u(c.text), 0, QString());
        ASSERT_EQ(d.has_value(), c.vybira) << c.sloupec;
        if (!d) continue;
        EXPECT_EQ(d->obsahuje, c.obsahuje) << c.sloupec << " " << c.text;
        EXPECT_EQ(d->parametry.value(u("HLEDANY")).toString(), u(c.hledany)) << c.text;
        // the text typed never reaches the statement
        EXPECT_FALSE(d->dotaz.contains(u(c.hledany))) << d->dotaz.toStdString();
        EXPECT_TRUE(d->dotaz.contains(c.obsahuje ? u("CONTAINING :HLEDANY") : u("STARTING :HLEDANY"))) << d->dotaz.toStdString();
    }
    // the line's warehouse bound, the local warehouses only as numbers
    const auto d = DotazPolozky(u("CISLO"), u("a"), 3, u("1, 2,3); delete from S010 --"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->parametry.value(u("SKLAD")).toInt(), 3);
    EXPECT_TRUE(d->dotaz.contains(u("AND (SKLAD = :SKLAD) AND (SKLAD IN (1,2))"))) << d->dotaz.toStdString();
    EXPECT_FALSE(d->dotaz.contains(u("delete")));
    EXPECT_TRUE(d->dotaz.endsWith(u(" order by Cislo")));
}

TEST(StariReklamace, AnUnsettledComplaintTurnsYellowAfter19DaysAndRedAfter24)
{
    const QDate dnes(2026, 12, 15);
    const struct {
        int dnu;
        QDateTime predano;
        Stari stari;
    } pripady[] = {
        {19, {}, Stari::Bezne},  {20, {}, Stari::Zlute},  {24, {}, Stari::Zlute},
        {25, {}, Stari::Cervene}, {60, QDateTime(QDate(2026, 12, 1), QTime(9, 0)), Stari::Bezne},
        // a hand-over date before 1900 is no hand-over
        {25, QDateTime(QDate(1899, 12, 30), QTime(0, 0)), Stari::Cervene},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(StariReklamace(QDateTime(dnes.addDays(-c.dnu), QTime(16, 0)), c.predano, dnes), c.stari) << c.dnu;
}

TVysledekUkonu proved(const TUkonKnihy& u)
{
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu p(rok);
    return p.Proved(u, QStringLiteral("S025"));
}

std::shared_ptr<ZapisReklamace> reklamace(std::initializer_list<const char*> popisy)
{
    auto z = std::make_shared<ZapisReklamace>();
    z->reklamace.hlava.datum = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    z->reklamace.hlava.typ = u("S");
    z->reklamace.hlava.nazev = u("O'NEIL");
    int n = 0;
    for (const char* p : popisy) {
        RadekReklamace r;
        r.sklad = 1;
        r.cislo = u("X%1").arg(++n);
        r.popis = u(p);
        z->reklamace.radky.push_back(r);
    }
    z->cu = 1;
    z->uzel = 1;
    return z;
}

TEST(ZapisReklamace, NumberedFromTheSeriesLinesWithoutDescriptionDroppedARefusedLineStopsAll)
{
    UzivatelskyProgram p;
    auto z = reklamace({"Vrtačka", "", "Pila"});
    ASSERT_TRUE(proved(UkonZapisu(z)));
    const int64_t prvni = z->reklamace.hlava.doklad;
    ASSERT_GT(prvni, 0);
    EXPECT_EQ(radky(u("select DOKLAD, TYP, NAZEV, UZEL, CU from S025")), QStringList{u("%1|S|O'NEIL|1|1").arg(prvni)});
    EXPECT_EQ(radky(u("select RADEK, CISLO, POPIS from S026 order by RADEK")), (QStringList{u("1|X1|Vrtačka"), u("2|X3|Pila")}));
    // the next one takes the next number
    auto z2 = reklamace({"Kabel"});
    ASSERT_TRUE(proved(UkonZapisu(z2)));
    EXPECT_EQ(z2->reklamace.hlava.doklad, prvni + 1);

    // a line the database refuses: the write fails naming it, nothing of the complaint is in
    cesta::proved(u("alter table S026 add constraint S026_TEST check (CISLO <> 'X2')"));
    auto z3 = reklamace({"Drát", "Kabel"});
    const TVysledekUkonu v = proved(UkonZapisu(z3));
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, u("Řádek 2 reklamace se nepodařilo zapsat !"));
    EXPECT_EQ(radky(u("select count(*) from S025")), QStringList{u("2")});
    EXPECT_EQ(radky(u("select count(*) from S026")), QStringList{u("3")});

    // the hand-over once; the second names the date
    const QDateTime kdy(QDate(2026, 12, 15), QTime(11, 30));
    ASSERT_TRUE(proved(UkonPredani(prvni, kdy)));
    const TVysledekUkonu znovu = proved(UkonPredani(prvni, kdy.addDays(1)));
    EXPECT_EQ(znovu.zprava, u("Reklamace již byla vyřízena 15.12.2026 11:30 !"));
    EXPECT_EQ(radky(u("select count(*) from S025 where DATPRED = '2026-12-15 11:30:00'")), QStringList{u("1")});
}

} // namespace reklamace_test

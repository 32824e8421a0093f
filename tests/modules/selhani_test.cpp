// A parameter table that cannot be read: every loader reports it, asks the
// program to end, leaves no row and keeps the record it had.
#include <functional>
#include "admin/formk01.h"
#include "admin/formr01.h"
#include "assets/formi01.h"
#include "assets/ti001.h"
#include "modtest.h"
#include "platform/db/query.h"
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "shared/formh02.h"
#include "shared/log.h"
#include "shared/th002.h"

namespace {

using modtest::FirmaTest;

// Adds the second database, since R001 is read through DBReal and not through the firm's
// connection. The base SetUp runs first and prepares the log and the global records.
struct RealityTest : FirmaTest {
    testsupport::TempDatabase real{QStringLiteral("REAL.FDB")};
    void SetUp() override
    {
        FirmaTest::SetUp();
        dm.DBReal.connect({}, real.path(), testsupport::dbUser(), testsupport::dbPassword());
    }
};

// One loader with what its failure should show. The two functions hide the different forms and
// record types, so one loop can run all the cases.
struct Pripad {
    const char* tabulka;
    bool reality;
    const char* zprava;
    // True reads the table again; false may be served from the row held since the last load.
    std::function<bool(bool)> nacti;   // the loader with its argument
    // Reads the global record at the moment of the call, so calls before and after a failed load
    // can be compared.
    std::function<int()> hodnota;      // a field of the record, to see it kept
    const char* odmitnuti = nullptr;   // a check that refuses the default row
};

using SelhaniTest = RealityTest;

} // namespace

// Each loader first succeeds and then meets a dropped table. The failure has to reach the user,
// the log and the change log, while the record in memory stays as it was.
TEST_F(SelhaniTest, UnreadableTableIsReportedAndEndsTheProgram)
{
    // The forms are captured by reference and shared by the two calls of a case, because the later
    // reload without reopening depends on the row the form still holds.
    TFormM01 m;
    TFormI01 i;
    TFormK01 k;
    TFormR01 r;
    const Pripad pripady[] = {
        {"M001", false, "Nelze otevřít tabulku nastavení modulu mezd (M001)", [&](bool o) { return m.NactiM001(o); },
         [] { return TM001.ObdobiMzdy; }},
        {"M002", false, "Nelze otevřít tabulku nastavení modulu mezd (M002)", [&](bool o) { return m.NactiM002(o); },
         [] { return int(TM002.ACD); }},
        {"I001", false, "Nelze otevřít tabulku nastavení modulu majetku (I001)",
         [&](bool o) { return i.NactiI001(o); }, [] { return TI001.Obdobi; }},
        {"D001", false, "Nelze otevřít tabulku nastavení modulu majetku (D001)",
         [&](bool o) { return i.NactiD001(o); }, [] { return TD001.Obdobi; }},
        {"K001", false, "Nelze otevřít tabulku nastavení modulu kancelář (K001)",
         [&](bool o) { return k.NactiK001(o); }, [] { return int(TK001.Zpusob); }},
        {"R001", true, "Nelze otevřít tabulku nastavení modulu realit (R001)", [&](bool o) { return r.NactiR001(o); },
         [] { return TR001.Obdobi; }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        db::Database& d = p.reality ? dm.DBReal : dm.pFIBDBData;
        ASSERT_TRUE(p.nacti(true));
        const int pred = p.hodnota();
        // A zero here would prove nothing later: a kept value could not be told from a record
        // reset to its defaults.
        ASSERT_NE(pred, 0);
        // Only the messages of the failing load may remain for the exact comparison below.
        odpovedi.clear();

        // The table name is put into the text because SQL parameters can stand for values only.
        proved(d, QStringLiteral("drop table %1").arg(QLatin1String(p.tabulka)));
        EXPECT_FALSE(p.nacti(true));
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_TRUE(AplikaceKonci());
        EXPECT_TRUE(LogRadky().join('\n').contains(QLatin1String(p.tabulka)));
        // the change-log row of the firm names the table, the routine and the message
        const QString tab = QString::fromLatin1(p.tabulka);
        const QString rutina = QStringLiteral("TForm") + (tab[0] == 'D' ? QChar('I') : tab[0]) + "01.Nacti" + tab;
        // The row is looked for in the firm database even for R001, whose own table is in the
        // other one.
        EXPECT_EQ(cislo(dm.pFIBDBData,
                        "select count(*) from H005 where TABULKA = :T and ZMENA = :Z and KLICE = ''"
                        " and POPISZMENY = :P and SEZNAMZMEN containing :T",
                        [&](db::Query& q) {
                            q.ParamByName("T").setString(tab);
                            q.ParamByName("Z").setString(rutina);
                            q.ParamByName("P").setString(QString::fromUtf8(p.zprava));
                        }),
                  1);
        EXPECT_EQ(p.hodnota(), pred);
        // the row held from the last load still serves a reload without reopening
        EXPECT_TRUE(p.nacti(false));
        EXPECT_EQ(p.hodnota(), pred);
        // The request to end is global; left standing, it would let the next case pass without its
        // loader asking for anything.
        ZrusPozadavekKonce();
        odpovedi.clear();
    }
}

// Here the table exists but is empty, and the loader's attempt to store a default row is refused.
// Unlike the test above, no load has succeeded before, so the record must still hold its initial
// zero.
TEST_F(SelhaniTest, RefusedDefaultRowLeavesTheTableEmpty)
{
    TFormM01 m;
    TFormI01 i;
    TFormK01 k;
    TFormR01 r;
    // An SQL check lets null through, so a refusal by "MES > 5" means that the default row carries
    // a real value of 5 or less.
    const Pripad pripady[] = {
        {"M001", false, "Nelze otevřít tabulku nastavení modulu mezd (M001)", [&](bool o) { return m.NactiM001(o); },
         [] { return TM001.Mes; }, "MES > 5"},
        {"I001", false, "Nelze otevřít tabulku nastavení modulu majetku (I001)",
         [&](bool o) { return i.NactiI001(o); }, [] { return int(TI001.Mes); }, "MES > 5"},
        {"D001", false, "Nelze otevřít tabulku nastavení modulu majetku (D001)",
         [&](bool o) { return i.NactiD001(o); }, [] { return int(TD001.MES); }, "MES > 5"},
        {"K001", false, "Nelze otevřít tabulku nastavení modulu kancelář (K001)",
         [&](bool o) { return k.NactiK001(o); }, [] { return int(TK001.KnihaDoP); }, "ZPUSOB > 5"},
        {"R001", true, "Nelze otevřít tabulku nastavení modulu realit (R001)", [&](bool o) { return r.NactiR001(o); },
         [] { return int(TR001.Mes); }, "MES > 5"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        db::Database& d = p.reality ? dm.DBReal : dm.pFIBDBData;
        // the database refuses a value of the default row
        proved(d, QStringLiteral("alter table %1 add constraint %1_TEST check (%2)")
                      .arg(QLatin1String(p.tabulka), QLatin1String(p.odmitnuti)));
        EXPECT_FALSE(p.nacti(true));
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)});
        // A count of zero shows that the refused insert left nothing behind.
        EXPECT_EQ(cislo(d, QStringLiteral("select count(*) from %1").arg(QLatin1String(p.tabulka))), 0);
        EXPECT_EQ(p.hodnota(), 0);
        ZrusPozadavekKonce();
        odpovedi.clear();
    }
    // the workstation row the same way
    proved("alter table M002 add constraint M002_TEST check (CU > 5)");
    EXPECT_FALSE(m.NactiM002(true));
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Nelze otevřít tabulku nastavení modulu mezd (M002)")});
    EXPECT_EQ(cislo("select count(*) from M002"), 0);
}

// Disconnecting makes the load fail before any table is reached, and the user gets the same
// message as for a missing table.
TEST_F(SelhaniTest, NoConnectionIsAFailureToo)
{
    dm.pFIBDBData.disconnect();
    TFormM01 m;
    EXPECT_FALSE(m.NactiM001(true));
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Nelze otevřít tabulku nastavení modulu mezd (M001)")});
    EXPECT_TRUE(AplikaceKonci());
}

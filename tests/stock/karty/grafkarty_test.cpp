// The card's movements by month for its chart: receipts and issues summed
// per month, pending lines included, a month without lines kept with the
// balance carried, other cards' and other warehouses' lines left out.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "stock/karty/grafkarty.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace grafkarty_test {

QString u(const char* t) { return QString::fromUtf8(t); }
void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

// Each call writes a line numbered RADEK 1, so a test tells its lines apart by DOKLAD alone. CISLO
// and MNOZ go in through one two-argument arg(), which fills %6 and %7 together, so a percent sign
// inside the number could not be taken for the next placeholder.
void radek(int doklad, const char* datum, int druh, const char* bz, int sklad, const char* cislo, const char* mnoz)
{
    proved(u("insert into S022 (DOKLAD, RADEK, DATUM, DP, TYPDP, DRUHDP, BZ, BS, SKLAD, CISLO, NAZEV, MJ, DRUH, MNOZ, CENA)"
             " values (%1, 1, '%2', '10', 'PR', %3, '%4', 'N', %5, '%6', 'N', 'ks', '1', %7, 10)")
               .arg(doklad).arg(u(datum)).arg(druh).arg(u(bz)).arg(sklad).arg(u(cislo), u(mnoz)));
}

TEST(GrafKarty, MonthsWithoutLinesKeepTheBalance)
{
    testsupport::UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, SK, DRUH) values ('A', 'N', 'ks', '30', '1')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ) values (1, 'A', 'N', 'ks')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ) values (2, 'A', 'N', 'ks')"));
    // January adds a valued receipt of 10 and a pending one of 2, giving 12.0 received.
    radek(1, "2026-01-05", 1, "A", 1, "A", "10");
    radek(2, "2026-01-20", 1, "N", 1, "A", "2");
    // Classes 2 and 3 both count as issues: 4.5 + 0.5 = 5.0 in April, which leaves 12 - 5 = 7.0.
    radek(3, "2026-04-02", 2, "A", 1, "A", "4.5");
    radek(4, "2026-04-03", 3, "A", 1, "A", "0.5");
    // February is empty in warehouse 1, so these 99 pieces would show up in its row if the
    // warehouse were ignored.
    radek(5, "2026-02-01", 1, "A", 2, "A", "99");
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    const auto m = stock::PohybyKartyPoMesicich(tr, 1, u("A"));
    QStringList r;
    for (const auto& x : m)
        r << QStringLiteral("%1/%2 %3 %4 %5").arg(x.mesic).arg(x.rok).arg(x.prijem.toString(1)).arg(x.vydej.toString(1)).arg(x.zustatek.toString(1));
    EXPECT_EQ(r, (QStringList{u("1/2026 12.0 0.0 12.0"), u("2/2026 0.0 0.0 12.0"), u("3/2026 0.0 0.0 12.0"), u("4/2026 0.0 5.0 7.0")}));
    // Warehouse 3 has neither a card nor lines of the item, and the result is then empty rather
    // than a row of zeros.
    EXPECT_TRUE(stock::PohybyKartyPoMesicich(tr, 3, u("A")).empty());
}

}   // namespace grafkarty_test

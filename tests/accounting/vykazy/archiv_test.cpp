// Last year's columns filled from the statements computed over last year's
// database with the rows and links of the open year.
#include <gtest/gtest.h>
#include "accounting/vykazyminule.h"
#include "accounting/zustatky.h"
#include "platform/db/database.h"
#include "support/fixtures.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"

namespace archivvykazu {

using testsupport::proved;

struct ArchivVykazu : testsupport::PripojenaInstalace {};

// The prior-year figure is computed from the archive database, while the rows and account links
// come from the open year's; the fill then writes only into the open year.
TEST_F(ArchivVykazu, FillFromLastYearsDatabaseMovesLastYearToTheYearBefore)
{
    db::Database& rok = datDb();
    // The final select has no filter, so rows left here would break its exact comparison.
    proved(rok, "delete from UC10");
    // MR1 differs in each row (111, 222, 333), so the values found later in MR2 show which row
    // each came from.
    proved(rok, "insert into UC10 (TYP, RADEK, VYP3, MR1) values (1, 1, 'A', 111)");
    proved(rok, "insert into UC10 (TYP, RADEK, KROK1, MR1) values (1, 2, '1', 222)");
    proved(rok, "insert into UC10 (TYP, RADEK, MR1) values (2, 1, 333)");
    proved(rok, "delete from HC01");
    proved(rok, "insert into HC01 (UCET, TYP, ROAK, ROPAK, ROS) values ('221000', '5', 2, '2', '1')");
    proved(rok, "insert into HC01 (UCET, TYP, VY, VYP) values ('602000', '2', 1, '1')");

    testsupport::TempDatabase loni(QStringLiteral("DATA.FDB"));
    auto archiv = loni.connect();
    proved(*archiv, "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC)"
                    " values ('U1', 1, 1, '2023-05-10', 202305, '221000', '602000', 4600)");
    // Period 202313 lies past December; the expected 5000 is reached only if it counts: 4600 +
    // 400.
    proved(*archiv, "insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, UCETM, UCETD, KC)"
                    " values ('U1', 2, 1, '2023-12-31', 202313, '221000', '602000', 400)");

    vykazy::Nastaveni n;
    n.rok = 2024;
    KontextU053 k;
    k.rok = 2023;
    k.datum0101 = QDate(2023, 1, 1);
    k.datum3112 = QDate(2023, 12, 31);
    k.typOrg = QStringLiteral("1");
    // May 2023 gives 2023 * 100 + 5 = 202305, the form OBDOBI is stored in.
    k.obdobiData = [](const QDate& d) { return d.year() * 100 + d.month(); };
    k.otevriRok = [](int) -> db::Database* { return nullptr; };
    k.prubeh = [](const QString&) {};
    vykazy::Vysledek v;
    {
        // Both read-only transactions end with this block, before the writing one starts; v
        // outlives them.
        db::Transaction t(rok, db::Transaction::ReadOnly);
        db::Transaction a(*archiv, db::Transaction::ReadOnly);
        v = vykazy::VypocetMinulehoRoku(t, a, n, k);
    }
    ASSERT_TRUE(v.spocteno) << v.zprava.toStdString();
    db::Transaction w(rok);
    TProvadecUkonu p(w);
    EXPECT_TRUE(vykazy::NaplnPodleArchivu(p, true, v));
    // In 1|1|5000|111|5, 111 is the former MR1 moved to MR2, and MT1 is 5000 in thousands.
    EXPECT_EQ(testsupport::orezaneRadky(rok, "select TYP, RADEK, cast(MR1 as integer), cast(MR2 as integer), cast(MT1 as integer)"
                                             " from UC10 order by TYP, RADEK"),
              (QStringList{"1|1|5000|111|5", "1|2|5000|222|5", "2|1|5000|333|5"}));
}

}  // namespace archivvykazu

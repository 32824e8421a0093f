// A firm database of the version before the online transfer gets its queue
// triggers, the rows of received batches, the mark of a change set aside and
// the transfer account's rights; a second run changes nothing.
#include <gtest/gtest.h>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

namespace prenos_upgrade_test {

db::Database& firma() { return DataModule1->pFIBDBData; }

TEST(PrenosUpgrade, AnOlderFirmGetsTheTransferQueueAndRights)
{
    testsupport::UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('d', 595)) knihytest::kopirujSkript(p, s);
    for (const char* t : {"S021", "H021", "H023", "H025", "S041", "S043", "S025", "S027", "S371", "H043", "H055", "H031", "S010", "S011"})
        testsupport::proved(firma(), QStringLiteral("DROP TRIGGER %1_AIUD30").arg(QLatin1String(t)));
    testsupport::proved(firma(), QStringLiteral("DROP TABLE HP07"));
    testsupport::proved(firma(), QStringLiteral("ALTER TABLE HP01 DROP KARANTENA"));
    testsupport::proved(firma(), QStringLiteral("REVOKE ALL ON S021 FROM PRENOS"));
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(firma(), QStringLiteral("update HVER set VERZE = 595"));
        p.instalace().h02().UpgradeDatDB();
        EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(testsupport::pocet(firma(), QStringLiteral("select count(*) from RDB$TRIGGERS where trim(RDB$TRIGGER_NAME) like '%AIUD30'")), 14);
        EXPECT_EQ(testsupport::pocet(firma(), QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'HP01' "
                                                             "and RDB$FIELD_NAME = 'KARANTENA'")),
                  1);
        EXPECT_EQ(testsupport::pocet(firma(), QStringLiteral("select count(*) from RDB$USER_PRIVILEGES where RDB$USER = 'PRENOS' "
                                                             "and RDB$RELATION_NAME = 'S021' and RDB$PRIVILEGE = 'I'")),
                  1);
        EXPECT_EQ(testsupport::pocet(firma(), QStringLiteral("select count(*) from RDB$USER_PRIVILEGES where RDB$USER = 'PRENOS' "
                                                             "and RDB$RELATION_NAME = 'H011' and RDB$PRIVILEGE = 'I'")),
                  0) << "the users stay out of the transfer account's reach";
        if (beh == 1) testsupport::proved(firma(), QStringLiteral("insert into HP07 (DAVKA, RADEK, STAV) values (1, 1, 'A')"));
        EXPECT_EQ(testsupport::pocet(firma(), QStringLiteral("select count(*) from HP07")), 1);
    }
}

} // namespace prenos_upgrade_test

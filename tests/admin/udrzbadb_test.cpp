// The rebuilding of the firm database's indexes on the database of a fresh
// first start: every index that no key owns is active afterwards, one a broken
// run left switched off included, each rebuilt in its own committed steps
// with a change-log row; without the administrator's right nothing happens.
#include <gtest/gtest.h>
#include "admin/udrzbadb.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"

namespace udrzba_db_test {

QString u(const char* t) { return QString::fromUtf8(t); }

QStringList neaktivni(db::Database& d)
{
    return testsupport::orezaneRadky(d, u("select RDB$INDEX_NAME from RDB$INDICES\n"
                                          " where RDB$INDEX_INACTIVE = 1 and RDB$RELATION_NAME not starting with 'RDB$'\n"
                                          " order by 1"));
}

TEST(UdrzbaDatabaze, EveryIndexNoKeyOwnsIsRebuiltAndLeftActive)
{
    testsupport::UzivatelskyProgram p;
    db::Database& data = DataModule1->pFIBDBData;
    TSluzbaUdrzby sluzba(data);
    const QStringList indexy = sluzba.IndexyKReindexu();
    ASSERT_GE(indexy.size(), 3);
    const QStringList klicove = testsupport::orezaneRadky(
        data, u("select RDB$INDEX_NAME from RDB$RELATION_CONSTRAINTS where RDB$INDEX_NAME is not null"));
    ASSERT_FALSE(klicove.isEmpty());
    for (const QString& k : klicove) EXPECT_FALSE(indexy.contains(k)) << k.toStdString();
    for (const QString& i : indexy) EXPECT_FALSE(i.startsWith(u("RDB$"))) << i.toStdString();

    // one a broken run left off
    testsupport::proved(data, u("alter index %1 inactive").arg(indexy[1]));
    ASSERT_EQ(neaktivni(data), QStringList{indexy[1]});
    const QStringList prvni = sluzba.IndexyKReindexu();
    EXPECT_EQ(prvni, indexy);

    // without the right: refused, nothing written
    const auto kod = TH002.Kod;
    TH002.Kod = 5;
    QStringList protokol;
    TVysledekUkonu v = sluzba.Reindex([&](const QString& r) { protokol << r; });
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(v.zprava, u("Přeindexování databáze smí provést jen správce !"));
    EXPECT_TRUE(protokol.isEmpty());
    EXPECT_EQ(neaktivni(data), QStringList{indexy[1]});

    TH002.Kod = 0;
    v = sluzba.Reindex([&](const QString& r) { protokol << r; });
    TH002.Kod = kod;
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << v.chyba.toStdString();
    EXPECT_TRUE(neaktivni(data).isEmpty()) << neaktivni(data).join(u',').toStdString();
    const QString cara(78, u'-');
    EXPECT_EQ(protokol, QStringList{cara} + indexy + QStringList{cara});
    // none went missing on the way
    EXPECT_EQ(sluzba.IndexyKReindexu(), indexy);
}

} // namespace udrzba_db_test

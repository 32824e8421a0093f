// The payroll password (M001.HESLOM) kept as its SHA-1 digest: a firm
// database of the previous version with a clear value gets the wider column
// and the digest when the payroll parameters are read, a typed password is
// accepted by its digest only.
#include <QDir>
#include <QFile>
#include "payroll/formm01.h"
#include "payroll/tm001.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "shared/context/th002.h"
#include "shared/text/sluzby.h"
#include "support/fixtures.h"

namespace {

struct HesloMezd : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TM001 = TM001Rec{};
        TM002 = TM002Rec{};
    }
    QString heslo() { return testsupport::hodnota(dm.pFIBDBData, QStringLiteral("select coalesce(HESLOM, '-') from M001")); }
    QString sirka()
    {
        return testsupport::hodnota(dm.pFIBDBData,
                                    QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r join RDB$FIELDS f "
                                                   "on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = "
                                                   "'M001' and r.RDB$FIELD_NAME = 'HESLOM'"));
    }
    int prevody() const
    {
        int n = 0;
        for (const QString& l : LogRadky()) n += l.contains(QStringLiteral("hesla M001.HESLOM převedena na otisk SHA-1: 1"));
        return n;
    }
};

} // namespace

TEST_F(HesloMezd, OldClearPasswordBecomesItsDigestAndOnlyTheRightOneIsAccepted)
{
    {
        TFormM01 f;
        ASSERT_TRUE(f.NactiM001(true));   // the firm's row of defaults
    }
    ASSERT_EQ(sirka(), "40");
    // the column as the previous version had it, a clear password in it
    proved(QStringLiteral("alter table M001 drop HESLOM"));
    proved(QStringLiteral("alter table M001 add HESLOM varchar(10) collate PXW_CSY"));
    proved(QStringLiteral("update M001 set HESLOM = ' Mzdy5q'"));
    proved(QStringLiteral("update HVER set VERZE = 533"));
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    QDir().mkpath(updatedb);
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 'd', 533));
    inst.h02().UpgradeDatDB();
    EXPECT_EQ(inst.h02().verzeDat, VerzeDatDB);
    EXPECT_EQ(sirka(), "40");
    EXPECT_EQ(heslo(), QStringLiteral(" Mzdy5q"));

    TFormM01 f;
    ASSERT_TRUE(f.NactiM001(true));
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_EQ(heslo(), VratSHA1(QStringLiteral("MZDY5Q")));
    EXPECT_EQ(TM001.HesloM, VratSHA1(QStringLiteral("MZDY5Q")));
    EXPECT_EQ(prevody(), 1);
    // read again: already a digest, nothing turned twice
    ASSERT_TRUE(f.NactiM001(true));
    EXPECT_EQ(heslo(), VratSHA1(QStringLiteral("MZDY5Q")));
    EXPECT_EQ(prevody(), 1);

    struct Pripad {
        const char* napsano;
        bool prijato;
    } pripady[] = {{"mzdy5q", true}, {" MZDY5Q ", true}, {"mzdy5", false}, {"", false}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(f.HesloMezdSouhlasi(QString::fromUtf8(p.napsano)), p.prijato) << p.napsano;
    EXPECT_FALSE(f.HesloMezdSouhlasi(TM001.HesloM)) << "the stored digest typed is no password";

    // a new password: its digest in the table, the loaded row and the record
    f.UlozHesloMezd(QStringLiteral("nové7"));
    EXPECT_EQ(heslo(), VratSHA1(QStringLiteral("NOVÉ7")));
    EXPECT_EQ(f.DatM001.text(QStringLiteral("HESLOM")), VratSHA1(QStringLiteral("NOVÉ7")));
    EXPECT_TRUE(f.HesloMezdSouhlasi(QStringLiteral("Nové7")));
    EXPECT_FALSE(f.HesloMezdSouhlasi(QStringLiteral("mzdy5q")));
    f.UlozHesloMezd(QString());
    EXPECT_EQ(heslo(), QStringLiteral("-"));
    EXPECT_FALSE(f.HesloMezdSouhlasi(QString()));
}

// The loading at a firm's opening reads both rows in one transaction: a clear
// password is turned there too, and the row and the record take the digest.
TEST_F(HesloMezd, OpeningTheFirmTurnsAClearPasswordAndTakesTheRowWithItsDigest)
{
    TFormM01 f;
    ASSERT_TRUE(f.NactiParametry());   // the firm's rows of defaults
    proved(QStringLiteral("update M001 set HESLOM = ' Mzdy5q'"));

    ASSERT_TRUE(f.NactiParametry());
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_EQ(heslo(), VratSHA1(QStringLiteral("MZDY5Q")));
    EXPECT_EQ(f.DatM001.text(QStringLiteral("HESLOM")), VratSHA1(QStringLiteral("MZDY5Q")));
    EXPECT_EQ(TM001.HesloM, VratSHA1(QStringLiteral("MZDY5Q")));
    EXPECT_EQ(prevody(), 1);
    // opened again: already a digest, nothing turned twice
    ASSERT_TRUE(f.NactiParametry());
    EXPECT_EQ(prevody(), 1);
    EXPECT_TRUE(f.HesloMezdSouhlasi(QStringLiteral("mzdy5q")));
}

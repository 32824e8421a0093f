// Office parameters (K001) and the SMTP server they lend to the login context.
#include "admin/formk01.h"
#include <QTemporaryDir>
#include "platform/secrets.h"
#include "platform/db/query.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"

namespace {
// Fixture on top of FirmaTest. TK001 is a global record that outlives a test, so it is reset
// before each one; otherwise values loaded by an earlier test could satisfy the checks.
struct KancelarTest : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TK001 = TK001Rec{};
    }
};
} // namespace

TEST_F(KancelarTest, EmptyTableGetsTheDefaultRowAndTheNextLoadReadsItBack)
{
    TFormK01 f;
    ASSERT_TRUE(f.NactiK001(true));
    EXPECT_TRUE(zpravy().isEmpty());
    // The first load itself writes the missing row. The same count after the second load shows
    // that an existing row is read and not added again.
    EXPECT_EQ(cislo("select count(*) from K001"), 1);
    EXPECT_EQ(TK001.KnihaDoP, 1);
    EXPECT_EQ(TK001.KnihaOdP, 1);
    EXPECT_EQ(TK001.KnihaPokl, 1);
    EXPECT_EQ(TK001.TiskSazby, 1);
    EXPECT_EQ(TK001.Zpusob, 2);
    EXPECT_EQ(TK001.DP_CestPrik, "59");
    EXPECT_EQ(TK001.ZaokrCest, 0);
    EXPECT_EQ(TK001.Misto, QStringLiteral("Žďár nad Sázavou"));
    EXPECT_TRUE(TK001.SMTP_host.isEmpty());
    EXPECT_TRUE(TH002.SMTP_host.isEmpty());

    // The new values differ from the defaults (2 becomes 3, 0 becomes 2), so the checks below can
    // pass only if the load really read the table.
    proved("update K001 set Zpusob = 3, ZaokrCest = 2, Misto = 'Jihlava'");
    ASSERT_TRUE(f.NactiK001(true));
    EXPECT_EQ(cislo("select count(*) from K001"), 1);
    EXPECT_EQ(TK001.Zpusob, 3);
    EXPECT_EQ(TK001.ZaokrCest, 2);
    EXPECT_EQ(TK001.Misto, "Jihlava");
}

TEST_F(KancelarTest, OfficeSmtpServerServesAWorkstationWithoutOne)
{
    const QString host = QStringLiteral("smtp.") + QString(45, QLatin1Char('h'));   // 50 characters
    const QString heslo = QStringLiteral("Tajné-heslo-kanceláře-2024");               // 26 characters
    // A host of blanks only counts as no host, just like an empty one.
    const struct { const char* vlastniHost; bool prevzato; } cases[] = {{"", true}, {"  ", true}, {"mail.firma.cz", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vlastniHost);
        TH002.SMTP_host = c.vlastniHost;
        TH002.SMTP_user = "vlastni";
        TH002.SMTP_pasw = "";
        TH002.SMTP_port = "25";
        TH002.SMTP_mail = "";
        TH002.SMTP_name = "";
        TFormK01 f;
        // This load creates the row; without it the update below would change nothing.
        ASSERT_TRUE(f.NactiK001(true));
        proved("update K001 set SMTP_host = :HOST, SMTP_user = 'kancelar', SMTP_pasw = :HESLO,"
               " SMTP_port = '465465', SMTP_mail = 'posta@firma.cz', SMTP_name = 'Kancelář'",
               [&](db::Query& q) {
                   q.ParamByName("HOST").setString(host);
                   q.ParamByName("HESLO").setString(heslo);
               });
        ASSERT_TRUE(f.NactiK001(true));
        // the record keeps its own widths
        EXPECT_EQ(TK001.SMTP_host, host.left(40));
        EXPECT_EQ(TK001.SMTP_pasw, heslo);
        EXPECT_EQ(TK001.SMTP_port, "465465");
        if (c.prevzato) {
            // The login context has widths of its own: the host arrives with all 50 characters
            // although TK001 keeps 40, the password is cut from 26 to 20 and the port from 465465
            // to 46546.
            EXPECT_EQ(TH002.SMTP_host.str(), host);
            EXPECT_EQ(TH002.SMTP_user.str(), "kancelar");
            EXPECT_EQ(TH002.SMTP_pasw.str(), heslo.left(20));
            EXPECT_EQ(TH002.SMTP_port.str(), "46546");
            EXPECT_EQ(TH002.SMTP_mail.str(), "posta@firma.cz");
            EXPECT_EQ(TH002.SMTP_name.str(), QStringLiteral("Kancelář"));
        } else {
            // A workstation with its own host keeps its user and port too, so the logins of two
            // servers are never mixed here.
            EXPECT_EQ(TH002.SMTP_host.str(), c.vlastniHost);
            EXPECT_EQ(TH002.SMTP_user.str(), "vlastni");
            EXPECT_EQ(TH002.SMTP_port.str(), "25");
        }
        // The next case starts from an empty table again.
        proved("delete from K001");
    }
}

TEST_F(KancelarTest, SealedOfficePasswordIsOpenedWithTheInstallationsKeyOrNamedWhenItCannotBe)
{
    QTemporaryDir data;
    const QString predchozi = secrets::sharedKeyFile();
    // The key file's path is a process-wide setting, so the former one is remembered and put back
    // at the end. It has to be set before sealShared below, which seals with the key in force.
    secrets::setSharedKeyFile(data.filePath("secrets.key"));
    const QString heslo = QStringLiteral("Tajné-heslo-kanceláře-40-znaků-dlouhé!!!");   // 40 characters
    TH002.SMTP_host = "";
    TFormK01 f;
    ASSERT_TRUE(f.NactiK001(true));
    proved("update K001 set SMTP_host = 'smtp.firma.cz', SMTP_pasw = :HESLO",
           [&](db::Query& q) { q.ParamByName("HESLO").setString(secrets::sealShared(heslo)); });
    ASSERT_TRUE(f.NactiK001(true));
    EXPECT_EQ(TK001.SMTP_pasw, heslo);
    EXPECT_EQ(TH002.SMTP_pasw.str(), heslo.left(20));
    EXPECT_TRUE(zpravy().isEmpty());
    // without the key file: a message, no password
    secrets::setSharedKeyFile(data.filePath("jinde/secrets.key"));
    // The previous load lent the office host to TH002. Left there, it would count as the
    // workstation's own, and the old password would stay in place.
    TH002.SMTP_host = "";
    // The load still succeeds when the password cannot be opened: only the password ends up empty,
    // and one message reports it.
    ASSERT_TRUE(f.NactiK001(true));
    EXPECT_EQ(TK001.SMTP_pasw, QString());
    EXPECT_EQ(TH002.SMTP_pasw.str(), QString());
    ASSERT_EQ(zpravy().size(), 1);
    EXPECT_TRUE(zpravy().first().startsWith(QStringLiteral("Heslo (SMTP_pasw v tabulce K001) nelze přečíst.\rSoubor klíče hesel ")))
        << zpravy().first().toStdString();
    secrets::setSharedKeyFile(predchozi);
}

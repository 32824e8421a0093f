// The secrets store: sealed values open again only with this user's key, the
// key file is the owner's alone, named secrets never stand in clear in the
// settings file, and texts for the log can be masked.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "platform/secrets.h"
#include "platform/settings.h"

namespace {

// A settings store (and so a key) of its own for one test.
class SecretsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString previous;
    void SetUp() override
    {
        previous = settings::location();
        settings::setLocation(dir.path());
    }
    void TearDown() override { settings::setLocation(previous); }
};

} // namespace

TEST_F(SecretsTest, SealedValuesOpenOnlyWithTheKey)
{
    const QString heslo = QStringLiteral("Žluťoučký kůň 123!");
    const QString sealed = secrets::seal(heslo);
    EXPECT_TRUE(secrets::isSealed(sealed));
    EXPECT_FALSE(sealed.contains(QLatin1String("123")));
    EXPECT_NE(secrets::seal(heslo), sealed);   // a fresh nonce every time
    bool ok = false;
    EXPECT_EQ(secrets::open(sealed, &ok), heslo);
    EXPECT_TRUE(ok);
    EXPECT_EQ(secrets::seal(QString()), QString());

    // a value from before sealing is taken as it stands
    EXPECT_EQ(secrets::open(QStringLiteral("stare heslo"), &ok), QStringLiteral("stare heslo"));
    EXPECT_TRUE(ok);

    // damaged, cut short or sealed under another user's key: nothing comes out
    QString damaged = sealed;
    // (a character inside the text: the last one before the padding carries bits the decoder drops)
    damaged[10] = damaged[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    for (const QString& bad : {damaged, sealed.left(12), QStringLiteral("enc1:"), QStringLiteral("enc1:***")}) {
        EXPECT_EQ(secrets::open(bad, &ok), QString());
        EXPECT_FALSE(ok) << bad.toStdString();
    }
    QTemporaryDir other;
    settings::setLocation(other.path());
    EXPECT_EQ(secrets::open(sealed, &ok), QString());
    EXPECT_FALSE(ok);
}

TEST_F(SecretsTest, TheKeyFileIsTheOwnersAlone)
{
    secrets::seal(QStringLiteral("x"));
    const QString key = secrets::keyFile();
    EXPECT_TRUE(key.startsWith(dir.path()));
    EXPECT_EQ(QFile(key).size(), 32);
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    EXPECT_EQ(QFile::permissions(key) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), owner);
    // made wider by someone: narrowed again at the next use, the key unchanged
    const QString sealed = secrets::seal(QStringLiteral("heslo"));
    QFile::setPermissions(key, owner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_EQ(secrets::open(sealed), QStringLiteral("heslo"));
    EXPECT_FALSE(QFile::permissions(key) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // an empty key file (a program killed while making it) is made anew
    QFile::remove(key);
    QFile empty(key);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(secrets::open(secrets::seal(QStringLiteral("znovu"))), QStringLiteral("znovu"));
    EXPECT_EQ(QFile(key).size(), 32);
}

TEST_F(SecretsTest, NamedSecretsAreStoredSealed)
{
    EXPECT_EQ(secrets::value(QStringLiteral("SmtpPassword"), QStringLiteral("vychozi")), QStringLiteral("vychozi"));
    secrets::setValue(QStringLiteral("SmtpPassword"), QStringLiteral("Tajne-Heslo-42"));
    EXPECT_EQ(secrets::value(QStringLiteral("SmtpPassword")), QStringLiteral("Tajne-Heslo-42"));
    QFile f(dir.filePath(QStringLiteral("registry.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    EXPECT_TRUE(stored.contains("SmtpPassword"));
    EXPECT_FALSE(stored.contains("Tajne-Heslo-42"));
    // a value typed in clear by hand is read as it stands
    settings::write(QStringLiteral("\\Software\\Korvantis\\Secrets"), QStringLiteral("Rucne"), QStringLiteral("abc"));
    EXPECT_EQ(secrets::value(QStringLiteral("Rucne")), QStringLiteral("abc"));
    secrets::remove(QStringLiteral("SmtpPassword"));
    EXPECT_EQ(secrets::value(QStringLiteral("SmtpPassword")), QString());
}

TEST(Secrets, MaskHidesEverySecretInAText)
{
    EXPECT_EQ(secrets::mask(QStringLiteral("ftp://jan:h3slo@server/h3slo"), {QStringLiteral("h3slo"), QString()}),
              QStringLiteral("ftp://jan:*****@server/*****"));
}

// The secrets store: sealed values open again only with this user's key, the
// key file is the owner's alone, named secrets never stand in clear in the
// settings file, and texts for the log can be masked. Passwords of database
// rows open on every workstation that has the installation's key file, and a
// key file that is missing, unreadable or damaged is named, never replaced.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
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

namespace {

// The installation's key file in a folder of its own ("beside the databases"),
// this user's settings store (and key) in another.
class InstallationKeyTest : public SecretsTest {
protected:
    QTemporaryDir data;
    QString previousKey;
    QString klic() const { return data.filePath(QStringLiteral("secrets.key")); }
    void SetUp() override
    {
        SecretsTest::SetUp();
        previousKey = secrets::sharedKeyFile();
        secrets::setSharedKeyFile(klic());
    }
    void TearDown() override
    {
        secrets::setSharedKeyFile(previousKey);
        SecretsTest::TearDown();
    }
};

} // namespace

TEST_F(InstallationKeyTest, RowPasswordsOpenOnEveryWorkstationWithTheInstallationsKey)
{
    const QString heslo = QStringLiteral("Účet-FTP-řádku-30-znaků-dlouhý");   // 30 characters
    EXPECT_FALSE(QFile::exists(klic()));
    const QString sealed = secrets::sealShared(heslo);
    EXPECT_TRUE(sealed.startsWith(QLatin1String(secrets::kSharedSealMark)));
    EXPECT_TRUE(secrets::isSealed(sealed));
    // no piece of the password shows (a bare "FTP" may come out of the random ciphertext by chance)
    EXPECT_FALSE(sealed.contains(heslo.left(8)));
    EXPECT_FALSE(sealed.contains(heslo.mid(9, 6)));
    EXPECT_LE(sealed.size(), 200) << "fits the widened columns";
    EXPECT_EQ(secrets::sealShared(QString()), QString());
    // made on first use, the owner's alone
    EXPECT_EQ(QFile(klic()).size(), 32);
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    EXPECT_EQ(QFile::permissions(klic()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), owner);
    EXPECT_EQ(secrets::sharedKeyProblem(), QString());
    bool ok = false;
    EXPECT_EQ(secrets::open(sealed, &ok), heslo);
    EXPECT_TRUE(ok);
    // the installation's key, not this user's: this user's key file was never made
    EXPECT_FALSE(QFile::exists(secrets::keyFile()));

    // another workstation: its own settings store, the same key file
    QTemporaryDir druha;
    settings::setLocation(druha.path());
    EXPECT_EQ(secrets::open(sealed, &ok), heslo);
    EXPECT_TRUE(ok);
    // a value sealed for this user does not open on another, one for the rows does
    const QString uzivatele = secrets::seal(heslo);
    settings::setLocation(dir.path());
    EXPECT_EQ(secrets::open(uzivatele, &ok), QString());
    EXPECT_FALSE(ok);
    // another installation (another key file) opens nothing
    QTemporaryDir jina;
    secrets::setSharedKeyFile(jina.filePath(QStringLiteral("secrets.key")));
    secrets::sealShared(QStringLiteral("x"));
    EXPECT_EQ(secrets::open(sealed, &ok), QString());
    EXPECT_FALSE(ok);
}

TEST_F(InstallationKeyTest, MissingUnreadableOrDamagedKeyFileIsNamedAndNothingIsSealedInClear)
{
    const QString sealed = secrets::sealShared(QStringLiteral("Tajne-42"));
    const QByteArray puvodni = [&] {
        QFile f(klic());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    struct Pripad {
        const char* nazev;
        std::function<void()> priprav;   // spoils the key file
        QString cesta;                   // the key file set
        QString zacatek;                 // the message begins so
        bool sealMakesIt;                // sealing makes a new key there
    };
    const QString jmeno = QStringLiteral("Soubor klíče hesel ") + klic();
    const QString slozkaNeni = data.filePath(QStringLiteral("neni/secrets.key"));
    std::vector<Pripad> pripady = {
        {"no key file set", [] {}, QString(), QStringLiteral("Není nastaven soubor klíče hesel"), false},
        {"missing", [&] { QFile::remove(klic()); }, klic(), jmeno + QStringLiteral(" nebyl nalezen"), true},
        {"killed while made (empty)", [&] { QFile f(klic()); f.open(QIODevice::WriteOnly | QIODevice::Truncate); },
         klic(), jmeno + QStringLiteral(" nebyl nalezen"), true},
        {"damaged (too short)", [&] { QFile f(klic()); f.open(QIODevice::WriteOnly | QIODevice::Truncate); f.write("kratky"); },
         klic(), jmeno + QStringLiteral(" je poškozen"), false},
        {"a folder in its place", [&] { QFile::remove(klic()); QDir().mkpath(klic()); }, klic(), jmeno, false},
        {"its folder missing", [] {}, slozkaNeni, QStringLiteral("Soubor klíče hesel ") + slozkaNeni, false},
    };
    if (geteuid() != 0)   // the owner (root) reads any file
        pripady.push_back({"unreadable", [&] { QFile::setPermissions(klic(), QFileDevice::WriteOwner); }, klic(),
                           jmeno + QStringLiteral(" nelze číst"), false});
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QDir(klic()).removeRecursively();
        QFile::remove(klic());
        {
            QFile f(klic());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(puvodni);
        }
        QFile::setPermissions(klic(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        p.priprav();
        secrets::setSharedKeyFile(p.cesta);
        // reading: nothing opens, the reason is named, no key is made
        bool ok = true;
        EXPECT_EQ(secrets::open(sealed, &ok), QString());
        EXPECT_FALSE(ok);
        EXPECT_TRUE(secrets::sharedKeyProblem().startsWith(p.zacatek)) << secrets::sharedKeyProblem().toStdString();
        if (!p.cesta.isEmpty()) EXPECT_NE(QFileInfo(p.cesta).size(), 32) << "reading never makes a key";
        // sealing: a new key where none is, otherwise an error that names the file
        if (p.sealMakesIt) {
            const QString nove = secrets::sealShared(QStringLiteral("Nove-heslo"));
            EXPECT_EQ(secrets::open(nove), QStringLiteral("Nove-heslo"));
            EXPECT_EQ(QFile(p.cesta).size(), 32);
        } else {
            try {
                const QString s = secrets::sealShared(QStringLiteral("Nove-heslo"));
                ADD_FAILURE() << "sealed without a usable key: " << s.toStdString();
            } catch (const secrets::KeyError& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(p.zacatek)) << e.what();
            }
            // an existing key file is never replaced
            if (QFileInfo(p.cesta).isFile()) EXPECT_NE(QFile(p.cesta).size(), 32);
        }
        QFile::setPermissions(klic(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

namespace {

// A group the folder of the test can be given: another group than this
// user's own when there is one this user may give (root: any), else its own.
gid_t skupinaSlozky()
{
    if (geteuid() == 0) return getegid() == 100 ? 101 : 100;
    gid_t skupiny[64];
    const int n = getgroups(64, skupiny);
    for (int i = 0; i < n; ++i)
        if (skupiny[i] != getegid()) return skupiny[i];
    return getegid();
}

struct PravaKlice {
    mode_t mode = 0;
    gid_t gid = 0;
};

PravaKlice prava(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return {mode_t(st.st_mode & 07777), st.st_gid};
}

} // namespace

// The installation's key in a data folder that a group shares (its group may
// write into it, or it is set-group-ID) is readable by that group, so that
// every user of the group opens the stored passwords; in a private folder, or
// one its group may only read, it is the owner's alone. Others never get a
// right: a key made now, and a key found with other rights, which the next
// use sets right (a 0600 key of a shared folder is widened, a wider one narrowed).
TEST_F(InstallationKeyTest, TheKeyIsReadByTheGroupOfASharedDataFolderAndNeverByOthers)
{
    const gid_t skupina = skupinaSlozky();
    const QByteArray slozka = QFile::encodeName(data.path());
    ASSERT_EQ(::chown(slozka.constData(), uid_t(-1), skupina), 0);
    struct Pripad {
        const char* nazev;
        mode_t slozky;      // the data folder's rights
        mode_t nalezeny;    // the rights of a key found there (0: none, it is made)
        mode_t cekane;      // the key's rights after its use
    };
    const Pripad pripady[] = {
        {"group may write, new key", 0770, 0, 0640},
        {"set-group-ID, new key", 02750, 0, 0640},
        {"everyone may write, new key", 01777, 0, 0640},
        {"private, new key", 0700, 0, 0600},
        {"group may read only, new key", 0755, 0, 0600},
        {"group may write, owner's key found", 0770, 0600, 0640},
        {"group may write, key for everyone found", 0770, 0666, 0640},
        {"private, group's key found", 0700, 0640, 0600},
        {"group may read only, key for everyone found", 0755, 0644, 0600},
    };
    QByteArray klicSoubor;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ASSERT_EQ(::chmod(slozka.constData(), p.slozky), 0);
        QFile::remove(klic());
        if (p.nalezeny) {
            ASSERT_FALSE(klicSoubor.isEmpty());
            QFile f(klic());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(klicSoubor);
            f.close();
            ASSERT_EQ(::chmod(QFile::encodeName(klic()).constData(), p.nalezeny), 0);
            EXPECT_EQ(secrets::sharedKeyProblem(), QString());
        } else {
            const QString sealed = secrets::sealShared(QStringLiteral("Heslo-skupiny"));
            EXPECT_EQ(secrets::open(sealed), QStringLiteral("Heslo-skupiny"));
            QFile f(klic());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            klicSoubor = f.readAll();
        }
        const PravaKlice k = prava(klic());
        EXPECT_EQ(k.mode, p.cekane) << std::oct << k.mode;
        EXPECT_EQ(k.mode & 07, 0u) << "others never read or write the key";
        if (p.cekane & S_IRGRP) EXPECT_EQ(k.gid, skupina) << "the group of the data folder";
    }
    ::chmod(slozka.constData(), 0700);
}

// The published PBKDF2-HMAC-SHA256 vectors (RFC 7914, section 11): the
// password hashes are the standard function, whatever computes it.
TEST(SecretsHash, Pbkdf2Sha256GivesThePublishedKeys)
{
    struct Vektor {
        const char *heslo, *sul;
        int iterace;
        const char* klic;
    } vektory[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };
    for (const Vektor& v : vektory) {
        SCOPED_TRACE(v.iterace);
        EXPECT_EQ(secrets::pbkdf2Sha256(v.heslo, v.sul, v.iterace, 64).toHex(), QByteArray(v.klic));
    }
    EXPECT_EQ(secrets::pbkdf2Sha256("passwd", "salt", 1, 20).toHex(), QByteArray("55ac046e56e3089fec1691c22544b605f9418521"));
    EXPECT_TRUE(secrets::pbkdf2Sha256("passwd", "salt", 0).isEmpty());
    EXPECT_TRUE(secrets::sameBytes("abc", "abc"));
    EXPECT_FALSE(secrets::sameBytes("abc", "abd"));
    EXPECT_FALSE(secrets::sameBytes("abc", "ab"));
    const QByteArray a = secrets::randomBytes(16), b = secrets::randomBytes(16);
    EXPECT_EQ(a.size(), 16);
    EXPECT_NE(a, b);
}

// The connection to the attendance program's database: its account and
// password are the installation's own (a setting and a sealed secret), never
// one built into the program; it is always encrypted; and neither the message
// nor the log of a failed connection shows the password.
#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include "payroll/dochazkasluzba.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "shared/journal/log.h"

namespace {

const QString kSkupina = QStringLiteral("\\Software\\Korvantis\\Dochazka");

struct PripojeniDochazky : ::testing::Test {
    QTemporaryDir dir;
    QString predtim;
    bool logOtevren = false;

    void SetUp() override
    {
        // a settings store (and so a key) and a log of this test alone
        predtim = settings::location();
        settings::setLocation(dir.path());
        if (!LogOtevren()) {
            OtevriLog(dir.path());
            logOtevren = true;
        }
    }
    void TearDown() override
    {
        if (logOtevren) UzavriLog();
        settings::setLocation(predtim);
    }

    void nastav(const QString& server, const QString& databaze, const QString& uzivatel, const QString& heslo)
    {
        settings::write(kSkupina, QStringLiteral("Server"), server);
        settings::write(kSkupina, QStringLiteral("Databaze"), databaze);
        settings::write(kSkupina, QStringLiteral("Uzivatel"), uzivatel);
        if (heslo.isEmpty()) {
            secrets::remove(QLatin1String(DochazkaSluzba::kHesloDochazky));
        } else {
            secrets::setValue(QLatin1String(DochazkaSluzba::kHesloDochazky), heslo);
        }
    }
};

}   // namespace

// The password is the installation's secret, stored sealed; a password whose
// ";" or "}" would end the value is kept whole; the connection is encrypted
// with the server's certificate checked.
TEST_F(PripojeniDochazky, TheConnectionTakesTheInstallationsSecretAndIsEncrypted)
{
    const struct { const char* heslo; const char* vRetezci; } pripady[] = {
        {"Dochazka-7731", "PWD={Dochazka-7731};"},
        {"a;UID=sa", "PWD={a;UID=sa};"},
        {"x}y;z", "PWD={x}}y;z};"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.heslo);
        nastav(QStringLiteral("sql.firma.cz"), QStringLiteral("BrasqDoch"), QStringLiteral("mzdy"), QLatin1String(p.heslo));
        // sealed in the store, never in clear
        const QString ulozene = settings::read(QStringLiteral("Secrets"), QLatin1String(DochazkaSluzba::kHesloDochazky)).toString();
        EXPECT_TRUE(secrets::isSealed(ulozene)) << ulozene.toStdString();
        const DochazkaSluzba::TPripojeniDochazky n = DochazkaSluzba::NastaveniDochazky();
        EXPECT_EQ(n.heslo, QLatin1String(p.heslo));
        EXPECT_TRUE(DochazkaSluzba::ChybiProPripojeni(n).isEmpty());
        const QString r = DochazkaSluzba::RetezecPripojeni(n);
        EXPECT_TRUE(r.contains(QLatin1String(p.vRetezci))) << r.toStdString();
        EXPECT_TRUE(r.contains(QStringLiteral("SERVER={sql.firma.cz};DATABASE={BrasqDoch};UID={mzdy};"))) << r.toStdString();
        EXPECT_TRUE(r.contains(QStringLiteral(";Encrypt=yes;TrustServerCertificate=no;"))) << r.toStdString();
    }
}

// Without the installation's account or password nothing is tried: there is
// no password of the program to fall back on.
TEST_F(PripojeniDochazky, WithoutTheInstallationsAccountNoConnectionIsTried)
{
    const struct { const char* pripad; const char* uzivatel; const char* heslo; const char* chybi; } pripady[] = {
        {"no password", "mzdy", "", "heslo"},
        {"no account", "", "Dochazka-7731", "uživatel"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        nastav(QStringLiteral("sql.firma.cz"), QStringLiteral("BrasqDoch"), QLatin1String(p.uzivatel), QLatin1String(p.heslo));
        QString chyba;
        EXPECT_FALSE(DochazkaSluzba::PripojDochazku(QStringLiteral("dochazka-test"), chyba));
        EXPECT_TRUE(chyba.startsWith(QString::fromUtf8("Nepodařilo se připojit k DB docházky "))) << chyba.toStdString();
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(p.chybi))) << chyba.toStdString();
        EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("dochazka-test")));
    }
}

// A connection that fails (no server or driver here) says why, in the
// message and the log, without the password.
TEST_F(PripojeniDochazky, AFailedConnectionNeverShowsThePassword)
{
    const QString heslo = QStringLiteral("Dochazka-7731");
    nastav(QStringLiteral("127.0.0.1,1"), QStringLiteral("BrasqDoch"), QStringLiteral("mzdy"), heslo);
    const qsizetype odRadku = LogRadky().size();
    QString chyba;
    EXPECT_FALSE(DochazkaSluzba::PripojDochazku(QStringLiteral("dochazka-test"), chyba));
    EXPECT_TRUE(chyba.startsWith(QString::fromUtf8("Nepodařilo se připojit k DB docházky \n"))) << chyba.toStdString();
    EXPECT_GT(chyba.size(), QString::fromUtf8("Nepodařilo se připojit k DB docházky \n").size());
    EXPECT_FALSE(chyba.contains(heslo));
    const QStringList log = LogRadky().mid(odRadku);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("127.0.0.1,1"))) << log.join('|').toStdString();
    for (const QString& r : log) EXPECT_FALSE(r.contains(heslo)) << r.toStdString();
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("dochazka-test")));
}

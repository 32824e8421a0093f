// Passwords of the workstation rows (H002): kept sealed under the
// installation's key, never in clear in the database file, opened into the
// login context on every workstation that has the key file, and a missing
// key file named in a message instead of a wrong or clear password.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include "platform/db/query.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/context/th002.h"
#include "sysdb_support.h"

using namespace sysdbtest;

namespace {

struct HeslaH002 : ::testing::Test {
    Instalace ins;
    ui::Responder r;
    QTemporaryDir data;                          // beside the databases: the installation's key
    QTemporaryDir pracoviste1, pracoviste2;      // the settings stores of two workstations
    QString predchoziUlozeni, predchoziKlic;
    const QString smtp = QStringLiteral("Pošta-Heslo-20-znak");   // 19 characters
    const QString ftp = QStringLiteral("FTP-heslo-třicet-znaků-přesně!");   // 30 characters

    void SetUp() override
    {
        predchoziUlozeni = settings::location();
        predchoziKlic = secrets::sharedKeyFile();
        settings::setLocation(pracoviste1.path());
        secrets::setSharedKeyFile(data.filePath(QStringLiteral("secrets.key")));
    }
    void TearDown() override
    {
        secrets::setSharedKeyFile(predchoziKlic);
        settings::setLocation(predchoziUlozeni);
    }
    // What a writer of the row does: the passwords sealed, the values bound.
    void zapis(int cu, const QString& smtpHeslo, const QString& ftpHeslo)
    {
        db::Transaction t(ins.sysDb());
        db::TransactionGuard g(t);
        db::Query q(t, QStringLiteral("insert into H002 (CU, SMTP_HOST, SMTP_PASW, FTP1_HOST, FTP1_PASW)\n"
                                      "  values (:CU, 'smtp.firma.cz', :SMTP_PASW, 'ftp.firma.cz', :FTP1_PASW)"));
        q.ParamByName(QStringLiteral("CU")).setInteger(cu);
        q.ParamByName(QStringLiteral("SMTP_PASW")).setString(smtpHeslo);
        q.ParamByName(QStringLiteral("FTP1_PASW")).setString(ftpHeslo);
        q.ExecQuery();
        g.commit();
    }
    void nacti(int cu)
    {
        TH002.SMTP_pasw = QString();
        TH002.FTP1_pasw = QString();
        ins.inst.h02().NactiH002(cu);
    }
    QByteArray souborDatabaze()
    {
        const QString cesta = ins.sysDb().path();
        ins.sysDb().disconnect();   // every page on disk
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray obsah = f.readAll();
        ins.sysDb().connect({}, cesta, testsupport::dbUser(), testsupport::dbPassword());
        return obsah;
    }
};

} // namespace

TEST_F(HeslaH002, SealedInTheFileReadOnEveryWorkstationWithTheKeyFile)
{
    const QString smtpUlozene = secrets::sealShared(smtp);
    const QString ftpUlozene = secrets::sealShared(ftp);
    zapis(0, smtpUlozene, ftpUlozene);

    // the row holds the sealed form only (looked for in the columns: the engine's
    // record compression may break a random text in the file at a run of equal
    // characters), and the file holds no piece of the passwords
    EXPECT_EQ(hodnota(ins.sysDb(), QStringLiteral("select SMTP_PASW from H002 where CU = 0")), smtpUlozene);
    EXPECT_EQ(hodnota(ins.sysDb(), QStringLiteral("select FTP1_PASW from H002 where CU = 0")), ftpUlozene);
    const QByteArray soubor = souborDatabaze();
    // (the columns are WIN1250: the plain-ASCII parts of the passwords stand for them)
    for (const QByteArray& kus : {QByteArray("Heslo-20-znak"), QByteArray("FTP-heslo-t")})
        EXPECT_FALSE(soubor.contains(kus)) << kus.constData();

    // this workstation
    nacti(0);
    EXPECT_EQ(TH002.SMTP_pasw.str(), smtp);
    EXPECT_EQ(TH002.FTP1_pasw.str(), ftp);
    EXPECT_EQ(TH002.SMTP_host.str(), "smtp.firma.cz");
    // another workstation: its own settings store (its own key of the user), the same database and key file
    settings::setLocation(pracoviste2.path());
    nacti(0);
    EXPECT_EQ(TH002.SMTP_pasw.str(), smtp);
    EXPECT_EQ(TH002.FTP1_pasw.str(), ftp);
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();

    // a value from before sealing is still read, cut to the context's width
    zapis(3, QStringLiteral("Stare-heslo-bez-pecete-22"), QStringLiteral("stare-ftp"));
    nacti(3);
    EXPECT_EQ(TH002.SMTP_pasw.str(), QStringLiteral("Stare-heslo-bez-pece"));
    EXPECT_EQ(TH002.FTP1_pasw.str(), QStringLiteral("stare-ftp"));
    // (and a clear value would be found in the file: the search above sees rows)
    EXPECT_TRUE(souborDatabaze().contains("Stare-heslo-bez-pecete-22"));
}

TEST_F(HeslaH002, WithoutTheKeyFileAMessageNamesItAndNoPasswordIsTaken)
{
    zapis(0, secrets::sealShared(smtp), secrets::sealShared(ftp));
    const QString klic = secrets::sharedKeyFile();
    ASSERT_TRUE(QFile::rename(klic, klic + QStringLiteral(".jinde")));
    // (the INI's passwords are not sent to the row's servers instead)
    TH002.SMTP_pasw = QStringLiteral("z-INI");
    TH002.FTP1_pasw = QStringLiteral("z-INI");
    ins.inst.h02().NactiH002(0);
    EXPECT_EQ(TH002.SMTP_pasw.str(), QString());
    EXPECT_EQ(TH002.FTP1_pasw.str(), QString());
    EXPECT_EQ(TH002.SMTP_host.str(), "smtp.firma.cz");
    const QString duvod = QStringLiteral("Soubor klíče hesel ") + klic + QStringLiteral(" nebyl nalezen, uložená hesla nelze přečíst.");
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("Heslo (SMTP_pasw v tabulce H002) nelze přečíst.\r") + duvod,
                                      QStringLiteral("Heslo (FTP1_pasw v tabulce H002) nelze přečíst.\r") + duvod}));
    EXPECT_FALSE(QFile::exists(klic)) << "reading makes no new key";
    for (const QString& t : r.texts()) EXPECT_FALSE(t.contains(QLatin1String(secrets::kSharedSealMark)));

    // the key file back: read again
    ASSERT_TRUE(QFile::rename(klic + QStringLiteral(".jinde"), klic));
    r.clear();
    nacti(0);
    EXPECT_EQ(TH002.SMTP_pasw.str(), smtp);
    EXPECT_TRUE(r.messages().empty());
}

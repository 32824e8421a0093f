/*
 * Checks how NactiNastaveni turns korvan.ini into the global TH002 and Volby and the returned
 * result. The tests write an INI into a temporary program folder, load it and compare values,
 * folders and messages, covering defaults, fallbacks to the settings store, sealed passwords and
 * failures. The settings store and the shared key file outlive a single load, so tests that change
 * them also tidy up after themselves. The last test checks that the scrambling of stored passwords
 * can be undone.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include "platform/secrets.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shell/nastaveni.h"
#include "support/soubory.h"
#include "shared/context/th002.h"

namespace {

struct IniTest : ::testing::Test {
    QTemporaryDir dir;
    // The trailing slash matters, because the tests append file and folder names directly.
    QString programDir() const { return dir.path() + QLatin1Char('/'); }

    // The suffix goes into the file name, so "2" writes korvan2.ini. A failed ASSERT here leaves
    // only this helper; the calling test is marked as failed but runs on.
    void writeIni(const QStringList& lines, const QString& suffix = {})
    {
        ASSERT_TRUE(testsupport::zapisIni(programDir(), lines, suffix));
    }

    // Both records are global, so values loaded by one test would otherwise pass for defaults in
    // the next.
    void SetUp() override { TH002 = TH002Rec(); Volby = InstallOptions(); }
};

} // namespace

TEST_F(IniTest, NewFileIsWrittenAnnouncedAndRead)
{
    ui::Responder r;
    VysledekNastaveni v = NactiNastaveni(programDir(), {});
    EXPECT_TRUE(v.iniVytvoren);
    QFile f(programDir() + "korvan.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // The whole list is compared, so the order of the keys and the absence of any further line are
    // part of the check.
    EXPECT_EQ(lines, (QStringList{"[DATABASE]", "ServerName=", "DBpathName=" + programDir() + "data/", "LanCisloPC=1",
                                  "CisloFirmy=1"}));
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].text, "Soubor parametrů aplikace korvan.ini nebyl nalezen !\r"
                                    "Byl vytvořen nový soubor parametrů:  " + programDir() + "korvan.ini");
    // embedded engine: the folder counts as local
    EXPECT_EQ(TH002.ServerPath, programDir() + "data/");
    EXPECT_EQ(TH002.CisloFirmy, 1);
    EXPECT_TRUE(QDir(programDir() + "work").exists());
    // The new file has no password line, yet the password is filled in.
    EXPECT_EQ(TH002.SysPasword.str(), "quillfern");
}

TEST_F(IniTest, KeyRules)
{
    // Each line tries one rule: key names ignore case and the first of two equal keys wins (db1),
    // a workstation number that is no number becomes 1, and an empty SysPasword gives way to the
    // other spelling, SysPassword.
    writeIni({"[DATABASE]", "servername=db1", "SERVERNAME=db2", "DBpathName=D:/data", "LanCisloPC=x",
              "SMTP_host=" + QString(60, 'h'), "SysPasword=", "SysPassword=tajne", "CisloFirmy=3",
              "PevneSazbyDPH=1", "TitulekAplikace=Moje firma"});
    ui::Responder r;
    VysledekNastaveni v = NactiNastaveni(programDir(), {});
    EXPECT_FALSE(v.iniVytvoren);
    EXPECT_TRUE(r.messages().empty());
    EXPECT_EQ(TH002.ServerName.str(), "db1");
    EXPECT_EQ(v.RozDir, QLatin1Char('/'));
    EXPECT_EQ(TH002.DBpathName, "D:/data/");
    EXPECT_EQ(TH002.ServerPath, "");   // a remote server: nothing is made locally
    EXPECT_EQ(TH002.LanCisloPC, 1);
    // The 60 characters are cut to the width of the field.
    EXPECT_EQ(TH002.SMTP_host.str().size(), 50);
    EXPECT_EQ(TH002.SysPasword.str(), "tajne");
    EXPECT_EQ(TH002.CisloFirmy, 3);
    EXPECT_TRUE(Volby.PevneSazbyDPH);
    EXPECT_FALSE(Volby.ZobrazitDochazku);
    EXPECT_EQ(v.appTitle, "Moje firma");
    // This key and the next are not in the INI, so their defaults apply.
    EXPECT_EQ(TH002.SMTP_charset.str(), "windows-1250");
    EXPECT_EQ(TH002.TelU_port, 6543);
}

TEST_F(IniTest, WorkstationNumberAndSeparator)
{
    struct Case { const char* pc; int expected; const char* path; const char* dbpath; const char* sep; };
    // Workstation numbers from 1 to 999 are accepted; 0 and 1000 fall back to 1. The separator is
    // taken from the path itself and appended only where it is missing.
    const Case cases[] = {
        {"0", 1, "D:\\data\\", "D:\\data\\", "\\"},
        {"1000", 1, "D:\\data", "D:\\data\\", "\\"},
        {"999", 999, "/srv/db", "/srv/db/", "/"},
        {"7", 7, "/srv/db/", "/srv/db/", "/"},
    };
    // SetUp does not run between the cases, so TH002 carries over from one to the next.
    for (const Case& c : cases) {
        writeIni({QString("LanCisloPC=") + c.pc, QString("DBpathName=") + c.path, "ServerName=LocalHost"});
        ui::Responder r;
        VysledekNastaveni v = NactiNastaveni(programDir(), {});
        EXPECT_EQ(TH002.LanCisloPC, c.expected) << c.pc;
        EXPECT_EQ(TH002.DBpathName, QString(c.dbpath));
        EXPECT_EQ(QString(v.RozDir), QString(c.sep));
        EXPECT_EQ(TH002.ServerPath, QString(c.dbpath)) << "loopback in any case counts as local";
    }
}

TEST_F(IniTest, SuffixSelectsFileAndWorkFolder)
{
    writeIni({"DBpathName=/x/"}, "2");
    ui::Responder r;
    VysledekNastaveni v = NactiNastaveni(programDir(), "2");
    EXPECT_EQ(v.iniFile, programDir() + "korvan2.ini");
    EXPECT_FALSE(v.iniVytvoren);
    EXPECT_EQ(v.workDir, programDir() + "work2");
    EXPECT_TRUE(QDir(programDir() + "work2").exists());
    EXPECT_EQ(ParametrPrikazoveRadky({"korvan", "2"}), "2");
    EXPECT_EQ(ParametrPrikazoveRadky({"korvan"}), "");
}

TEST_F(IniTest, FirmAndPasswordFromRegistryWhenIniIsSilent)
{
    // A firm number that cannot be read counts as not given, so the 4 from the settings store is
    // used.
    writeIni({"DBpathName=/x/", "CisloFirmy=abc"});
    settings::write("\\Software\\Korvantis\\Login", "CisloFirmy", 4);
    // The entry's key is derived from the program folder, which keeps installations apart. The
    // scrambled bytes are stored one per character through Latin-1, and the loader unscrambles
    // them.
    settings::write("\\Software\\Korvantis\\" + KlicZalohyHesla(programDir()), "SYSDBApassword",
                    QString::fromLatin1(TDataModule1::Zakoduj1("zRegistru")));
    ui::Responder r;
    NactiNastaveni(programDir(), {});
    EXPECT_EQ(TH002.CisloFirmy, 4);
    EXPECT_EQ(TH002.SysPasword.str(), "zRegistru");
    // The Login key does not depend on the program folder, so a firm number left here would reach
    // other tests.
    settings::remove("\\Software\\Korvantis\\Login", "CisloFirmy");
    EXPECT_EQ(KlicZalohyHesla("C:\\korvan\\"), "BackUp_C_KORVAN");
}

TEST_F(IniTest, SealedPasswordsAreOpenedAndTheInstallationsKeyLiesBesideTheDatabases)
{
    QTemporaryDir data;
    // The key file is a process-wide setting that every load may move; it is put back at the end.
    const QString predchozi = secrets::sharedKeyFile();
    const QString klic = data.filePath("secrets.key");
    ui::Responder r;
    // the key file: beside the databases, or the file the installation names
    for (const QString& slozka : {data.path(), data.path() + "/"}) {
        // The folder with and without a closing slash must lead to the same key file.
        writeIni({"DBpathName=" + slozka});
        NactiNastaveni(programDir(), {});
        EXPECT_EQ(secrets::sharedKeyFile(), klic);
    }
    writeIni({"DBpathName=" + data.path(), "SecretsKeyFile=/srv/klice/korvan.key"});
    NactiNastaveni(programDir(), {});
    EXPECT_EQ(secrets::sharedKeyFile(), "/srv/klice/korvan.key");

    // sealed under the installation's or this user's key, or from before in clear:
    // the login context gets the text, cut to its widths
    secrets::setSharedKeyFile(klic);
    // The shared values are sealed with the key beside the databases. This INI names no key file,
    // so the load arrives at that same key and can open them.
    writeIni({"DBpathName=" + data.path(), "SMTP_pasw=" + secrets::sealShared("Heslo-posty-delsi-nez-20"),
              "FTP1_pasw=" + secrets::seal("Heslo-FTP-1"), "FTP2_pasw=heslo-ftp-2-v-cistem",
              "TelU_pasw=" + secrets::seal("Ústředna"), "SysPasword=" + secrets::sealShared("Spravce-DB")});
    NactiNastaveni(programDir(), {});
    // The cut applies to the opened text: 24 characters become "Heslo-posty-delsi-ne".
    EXPECT_EQ(TH002.SMTP_pasw.str(), QString("Heslo-posty-delsi-nez-20").left(20));
    EXPECT_EQ(TH002.FTP1_pasw.str(), "Heslo-FTP-1");
    EXPECT_EQ(TH002.FTP2_pasw.str(), "heslo-ftp-2-v-cistem");
    EXPECT_EQ(TH002.TelU_pasw.str(), QStringLiteral("Ústředna"));
    EXPECT_EQ(TH002.SysPasword.str(), "Spravce-DB");
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();

    // the administrator's copy in the settings store, sealed
    writeIni({"DBpathName=" + data.path()});
    const QString zaloha = "\\Software\\Korvantis\\" + KlicZalohyHesla(programDir());
    // The same entry may hold a sealed password as well as the scrambled form used in the test
    // above.
    settings::write(zaloha, "SYSDBApassword", secrets::seal("zRegistruZapecetene"));
    NactiNastaveni(programDir(), {});
    EXPECT_EQ(TH002.SysPasword.str(), "zRegistruZapecetene");

    // the installation's key file gone: a message naming the key and the file, no password
    const QString zapecetene = secrets::sealShared("Heslo-posty");
    // The password was sealed before this load switches to jinde.key, a file that does not exist,
    // so it cannot be opened.
    writeIni({"DBpathName=" + data.path(), "SMTP_pasw=" + zapecetene, "SecretsKeyFile=" + data.filePath("jinde.key")});
    NactiNastaveni(programDir(), {});
    EXPECT_EQ(TH002.SMTP_pasw.str(), "");
    // The responder has collected since the start of the test, so this also proves that none of
    // the earlier loads reported anything.
    EXPECT_EQ(r.texts(), QStringList{"Heslo (SMTP_pasw v souboru " + programDir() + "korvan.ini) nelze přečíst.\r"
                                     "Soubor klíče hesel " + data.filePath("jinde.key")
                                     + " nebyl nalezen, uložená hesla nelze přečíst."});
    // Loading must not create the missing key file; a fresh key could not open passwords sealed
    // with the old one.
    EXPECT_FALSE(QFile::exists(data.filePath("jinde.key")));
    settings::remove(zaloha, "SYSDBApassword");
    secrets::setSharedKeyFile(predchozi);
}

TEST_F(IniTest, UnreadableIniAndUncreatableWorkFolder)
{
    // a plain file stands where the work folder's parent should be
    QFile blok(programDir() + "blok");
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    // The relative work folder is resolved against the program folder, and creating it fails
    // because blok is a file.
    writeIni({"DBpathName=/x/", "WrkDirName=blok/work"});
    ui::Responder r;
    VysledekNastaveni v = NactiNastaveni(programDir(), {});
    // This failure is reported by a message and a flag, and the load still returns, unlike the
    // unreadable INI below.
    EXPECT_FALSE(v.workDirOk);
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].text, "Nelze vytvořit složku " + programDir() + "blok/work !");
    // an INI that exists but cannot be read (here: a folder of that name) ends the start-up
    QFile::remove(programDir() + "korvan.ini");
    ASSERT_TRUE(QDir(programDir()).mkdir("korvan.ini"));
    // An existing but unreadable INI must not be treated as a missing one, which would be answered
    // by writing a new file.
    EXPECT_THROW(NactiNastaveni(programDir(), {}), std::runtime_error);
}

TEST(Scrambling, RoundTripsEveryText)
{
    // The last sample needs its explicit length 5, since it begins with a zero byte at which a
    // plain C string would end.
    for (const QByteArray& s : {QByteArray(), QByteArray("a"), QByteArray("quillfern"), QByteArray(300, '\xff'),
                                QByteArray("\x00\x01\x80zz", 5)}) {
        const QByteArray z = TDataModule1::Zakoduj1(s);
        EXPECT_EQ(z.size(), s.size());
        // An empty text has nothing to change, so only the others must differ from their scrambled
        // form.
        if (!s.isEmpty()) { EXPECT_NE(z, s); }
        EXPECT_EQ(TDataModule1::Dekoduj1(z), s);
    }
}

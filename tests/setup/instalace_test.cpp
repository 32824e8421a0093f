// The setup program as its user works it: the program installed from the
// setup folder's archive into fresh folders (the INI file line by line, the
// files, the password the backups read, the launcher, then the program's
// first start from that INI), an existing target answered No, an archive
// entry that climbs out, bad fields; the parameter file; the server job on
// the tests' own Firebird server.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include "admin/sluzbazalohy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "setup/form1.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/serverfb.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

QString ins(const char* t) { return QString::fromUtf8(t); }

// An archive made as the distribution makes it: entries by name, `spustitelne` with the owner's run right.
bool archiv(const QString& cesta, const QList<std::pair<QString, QByteArray>>& polozky, const QStringList& spustitelne = {},
            const QStringList& odkazy = {})
{
    QDir().mkpath(QFileInfo(cesta).path());
    QString skript = QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w')\n");
    int i = 0;
    QStringList args{QStringLiteral("-c"), QString(), cesta};
    for (const auto& [jmeno, obsah] : polozky) {
        skript += QStringLiteral("zi = zipfile.ZipInfo(sys.argv[%1])\n").arg(2 + 2 * i);
        if (spustitelne.contains(jmeno)) skript += QStringLiteral("zi.external_attr = 0o100755 << 16\nzi.create_system = 3\n");
        if (odkazy.contains(jmeno)) skript += QStringLiteral("zi.external_attr = 0o120777 << 16\nzi.create_system = 3\n");
        skript += QStringLiteral("z.writestr(zi, sys.argv[%1])\n").arg(3 + 2 * i);
        args << jmeno << QString::fromUtf8(obsah);
        ++i;
    }
    skript += QStringLiteral("z.close()\n");
    args[1] = skript;
    QProcess p;
    p.start(QStringLiteral("python3"), args);
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

QStringList radkySouboru(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<chybí>")};
    QStringList r = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

QStringList souboryPod(const QString& slozka)
{
    QStringList l;
    QDir d(slozka);
    for (const QString& f : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (QFileInfo(d.filePath(f)).isDir())
            for (const QString& g : souboryPod(d.filePath(f))) l << f + QLatin1Char('/') + g;
        else l << f;
    }
    return l;
}

// The setup folder of a distribution: the program archive and the fonts.
struct Distribuce {
    QTemporaryDir dir;
    QString slozka() const { return dir.path(); }
    Distribuce()
    {
        EXPECT_TRUE(archiv(dir.filePath(QStringLiteral("korvan/korvan.zip")),
                           {{QStringLiteral("korvan"), "#!/bin/sh\n"},
                            {QStringLiteral("updatedb/d001.isq"), "-- upgrade\n"},
                            {QStringLiteral("syst.fbk"), "sablona"}},
                           {QStringLiteral("korvan")}));
        QDir().mkpath(dir.filePath(QStringLiteral("fontyArialNarrow")));
        QFile f(dir.filePath(QStringLiteral("fontyArialNarrow/ArialN.TTF")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("font");
    }
};

// The window on the program page, its edits typed over.
void naStranceAplikace(TForm1& f, const QString& cil, const QString& server, const QString& db, const QString& pc,
                       const QString& heslo)
{
    f.show();
    UzivatelskyProgram::klikni(f.btnInstalaceQX);
    ASSERT_EQ(f.PageControl1->currentIndex(), 2);
    EXPECT_EQ(f.StatusPanel0->text(), ins("Instalace Korvantis"));
    testsupport::prepis(f.EditInstQXcil, cil);
    testsupport::prepis(f.EditInstQXsysHeslo, heslo);
    testsupport::prepis(f.EditInstQXserverName, server);
    testsupport::prepis(f.EditInstQXdbPathName, db);
    testsupport::prepis(f.EditInstQXcisloPC, pc);
}

} // namespace

TEST(InstalaceAplikace, FreshFoldersGetTheProgramItsIniThePasswordForTheBackupsAndALauncher)
{
    Distribuce dist;
    QTemporaryDir kam;
    const QString cil = kam.filePath(QStringLiteral("Korvan")), d = kam.filePath(QStringLiteral("data"));
    ui::Responder odp;
    odp.fallback = ui::No;
    TForm1 f(dist.slozka());
    // The distribution has no help texts: one message, the window opens all the same.
    ASSERT_EQ(odp.texts().size(), 1);
    EXPECT_TRUE(odp.texts().first().startsWith(ins("Nelze načíst text nápovědy:"))) << odp.texts().first().toStdString();
    odp.clear();
    f.slozkaPlochy = kam.filePath(QStringLiteral("plocha"));
    f.slozkaFontu = kam.filePath(QStringLiteral("fonty"));
    ASSERT_NO_FATAL_FAILURE(naStranceAplikace(f, cil, QStringLiteral("localhost"), d, QStringLiteral("3"), QStringLiteral("tajne-7")));
    UzivatelskyProgram::klikni(f.btnInstQXinstal);
    EXPECT_EQ(odp.texts(), QStringList({ins("Byly nainstalovány fonty Arial Narrow\rPo dokončení instalace proveďte restart !"),
                                        ins("Instalace aplikace Korvantis byla dokončena")}));
    EXPECT_EQ(radkySouboru(cil + QStringLiteral("/korvan.ini")),
              QStringList({"[DATABASE]", "ServerName=localhost", "DBpathName=" + d, "ServerPath=", "LanCisloPC=3", "CisloFirmy=1",
                           "", "[SMTP]", "SMTP_host=", "SMTP_user=", "SMTP_pasw=", "SMTP_mail=", "SMTP_name="}));
    EXPECT_EQ(souboryPod(cil), QStringList({"korvan", "korvan.ini", "syst.fbk", "updatedb/d001.isq"}));
    EXPECT_TRUE(QFileInfo(cil + QStringLiteral("/korvan")).isExecutable());
    EXPECT_FALSE(QFileInfo(cil + QStringLiteral("/syst.fbk")).isExecutable());
    // The backups read the password; the store holds it sealed.
    const QString klic = zaloha::KlicZalohy(cil + QLatin1Char('/'));
    EXPECT_EQ(zaloha::NactiHeslo(klic), QStringLiteral("tajne-7"));
    const QString ulozene = settings::read(QStringLiteral("\\Software\\Korvantis\\") + klic, QStringLiteral("SYSDBApassword")).toString();
    EXPECT_TRUE(secrets::isSealed(ulozene));
    EXPECT_FALSE(ulozene.contains(QStringLiteral("tajne-7")));
    EXPECT_EQ(settings::read(QStringLiteral("\\Software\\Korvantis\\Login"), QStringLiteral("CisloFirmy")).toString(), "1");
    const QStringList spoustec = radkySouboru(f.slozkaPlochy + QStringLiteral("/Korvantis.desktop"));
    EXPECT_TRUE(spoustec.contains(QStringLiteral("Exec=\"") + cil + QStringLiteral("/korvan\""))) << spoustec.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(f.slozkaFontu + QStringLiteral("/ArialN.TTF")));
    EXPECT_FALSE(QFile::exists(kam.filePath(QStringLiteral("nabidka"))));
}

TEST(InstalaceAplikace, TheProgramMakesItsFirstStartFromTheIniTheSetupWrote)
{
    Distribuce dist;
    UzivatelskyProgram p(UzivatelskyProgram::VlastniPrvniStart{}, [&](testsupport::ZkusebniInstalace& inst) {
        // Into the installation's program folder, which exists: asked, answered Yes.
        ui::Responder odp;
        odp.answer(ui::Yes);
        TForm1 f(dist.slozka());
        f.slozkaPlochy = inst.programDir() + QStringLiteral("plocha");
        f.slozkaFontu = inst.programDir() + QStringLiteral("fonty");
        // The embedded engine, as the tests' installations use it.
        naStranceAplikace(f, inst.programDir(), QString(), inst.dataDir(), QStringLiteral("2"), QStringLiteral("heslo-9"));
        UzivatelskyProgram::klikni(f.btnInstQXinstal);
        EXPECT_TRUE(odp.saw(ins("Cílová složka již existuje !\rPokračovat v instalaci ?")));
        EXPECT_TRUE(odp.saw(ins("Instalace aplikace Korvantis byla dokončena")));
    });
    // The start read the INI the setup wrote.
    EXPECT_EQ(TH002.LanCisloPC, 2);
    EXPECT_EQ(TH002.DBpathName.trimmed(), p.instalace().dataDir());
    EXPECT_TRUE(QFile::exists(p.instalace().dataDir()));
    EXPECT_TRUE(p.h01().isVisible());
}

TEST(InstalaceAplikace, AnExistingTargetAnsweredNoAClimbingEntryAMissingArchiveAndBadFieldsChangeNothing)
{
    Distribuce dist;
    QTemporaryDir kam;
    const QString cil = kam.filePath(QStringLiteral("Korvan"));
    QDir().mkpath(cil);
    QFile stary(cil + QStringLiteral("/stary.txt"));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    ui::Responder odp;
    TForm1 f(dist.slozka());
    f.slozkaPlochy = kam.filePath(QStringLiteral("plocha"));
    f.slozkaFontu = kam.filePath(QStringLiteral("fonty"));
    ASSERT_NO_FATAL_FAILURE(naStranceAplikace(f, cil, QStringLiteral("localhost"), QStringLiteral("/srv/korvan"), QStringLiteral("1"),
                                              QStringLiteral("heslo")));
    odp.clear();
    odp.answer(ui::No);
    UzivatelskyProgram::klikni(f.btnInstQXinstal);
    EXPECT_EQ(odp.texts(), QStringList{ins("Cílová složka již existuje !\rPokračovat v instalaci ?")});
    EXPECT_EQ(souboryPod(kam.path()), QStringList{"Korvan/stary.txt"});

    // An entry that climbs out of the target: the archive is refused whole.
    ASSERT_TRUE(archiv(dist.dir.filePath(QStringLiteral("korvan/korvan.zip")),
                       {{QStringLiteral("korvan"), "program"}, {QStringLiteral("../x"), "ven"}}));
    odp.clear();
    odp.answer(ui::Yes);
    UzivatelskyProgram::klikni(f.btnInstQXinstal);
    ASSERT_EQ(odp.texts().size(), 2);
    EXPECT_TRUE(odp.texts().last().contains(ins("nepřípustné jméno: ../x"))) << odp.texts().last().toStdString();
    EXPECT_EQ(souboryPod(kam.path()), QStringList{"Korvan/stary.txt"});

    // No archive: a failure, nothing made.
    QFile::remove(dist.dir.filePath(QStringLiteral("korvan/korvan.zip")));
    odp.clear();
    UzivatelskyProgram::klikni(f.btnInstQXinstal);
    EXPECT_EQ(odp.texts(), QStringList{ins("Nebyl nalezen soubor ") + dist.dir.filePath(QStringLiteral("korvan/korvan.zip")) + " !"});

    // Bad fields: a message each, nothing written.
    ASSERT_TRUE(archiv(dist.dir.filePath(QStringLiteral("korvan/korvan.zip")), {{QStringLiteral("korvan"), "program"}}));
    const QString novy = kam.filePath(QStringLiteral("Novy"));
    struct Pripad {
        QLineEdit* pole;
        QString text;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {f.EditInstQXcisloPC, QStringLiteral("tri"), "Číslo počítače musí být celé číslo v rozsahu 1 - 999 !"},
        {f.EditInstQXcisloPC, QStringLiteral("1000000"), "Číslo počítače musí být celé číslo v rozsahu 1 - 999 !"},
        {f.EditInstQXcil, novy + QLatin1Char('/') + QString(5000, QLatin1Char('a')), "cílová složka je příliš dlouhá !"},
        {f.EditInstQXsysHeslo, QStringLiteral("he'slo"), "Heslo superuživatele obsahuje nepřípustný znak (uvozovky) !"},
    };
    for (const Pripad& c : pripady) {
        testsupport::prepis(f.EditInstQXcil, novy);
        testsupport::prepis(f.EditInstQXcisloPC, QStringLiteral("1"));
        testsupport::prepis(f.EditInstQXsysHeslo, QStringLiteral("heslo"));
        c.pole->setText(c.text);
        odp.clear();
        UzivatelskyProgram::klikni(f.btnInstQXinstal);
        EXPECT_EQ(odp.texts(), QStringList{ins(c.zprava)}) << c.text.left(20).toStdString();
        EXPECT_FALSE(QFile::exists(novy));
    }
}

TEST(InstalaceAplikace, TheParameterFileRestoresTheFieldsWithoutThePassword)
{
    Distribuce dist;
    QTemporaryDir kam;
    const QString soubor = kam.filePath(QStringLiteral("qxparam.txt"));
    ui::Responder odp;
    TForm1 f(dist.slozka());
    ASSERT_NO_FATAL_FAILURE(naStranceAplikace(f, QStringLiteral("/opt/Korvan"), QStringLiteral("server1"), QStringLiteral("/srv/data"),
                                              QStringLiteral("4"), QStringLiteral("tajne-heslo")));
    odp.answerFile(soubor);
    UzivatelskyProgram::klikni(f.btnInstQXuloz);
    EXPECT_EQ(f.StatusPanel1->text(), ins("Uloženy parametry instalace Korvantis"));
    EXPECT_EQ(radkySouboru(soubor),
              QStringList({"InstalPath=/opt/Korvan", "ServerName=server1", "dbPathName=/srv/data", "CisloPC=4"}));
    for (QLineEdit* e : {f.EditInstQXcil, f.EditInstQXserverName, f.EditInstQXdbPathName, f.EditInstQXcisloPC})
        testsupport::prepis(e, QStringLiteral("x"));
    odp.answerFile(soubor);
    UzivatelskyProgram::klikni(f.btnInstQXnacti);
    EXPECT_EQ(f.StatusPanel1->text(), ins("Načteny parametry instalace Korvantis"));
    EXPECT_EQ(f.EditInstQXcil->text(), "/opt/Korvan");
    EXPECT_EQ(f.EditInstQXserverName->text(), "server1");
    EXPECT_EQ(f.EditInstQXdbPathName->text(), "/srv/data");
    EXPECT_EQ(f.EditInstQXcisloPC->text(), "4");
}

TEST(InstalaceServeru, TheServerGetsItsPasswordAccountsAndDataFolders)
{
    testsupport::ServerFirebirdu server(testsupport::ServerFirebirdu::Ucet::BezUctuProgramu);
    ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
    // The password the server has now is the installation's setting.
    secrets::setValue(QStringLiteral("SysdbaPassword"), server.sysdbaHeslo);
    QTemporaryDir kam;
    const QString d = kam.filePath(QStringLiteral("D"));
    QDir().mkpath(d + QStringLiteral("/d00"));
    ui::Responder odp;
    TForm1 f(kam.path());
    f.show();
    UzivatelskyProgram::klikni(f.btnInstalaceFB);
    ASSERT_EQ(f.PageControl1->currentIndex(), 1);
    testsupport::prepis(f.EditInstFBsysHeslo, QStringLiteral("nove-heslo"));
    EXPECT_TRUE(f.CheckBoxChangeSUpasw->isChecked());
    testsupport::prepis(f.EditInstFBsysHeslo2, QStringLiteral("nove-heslo"));
    testsupport::prepis(f.EditInstFBserverName, server.adresa);
    f.CheckBoxAddPrenos->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    ASSERT_TRUE(f.CheckBoxAddPrenos->isChecked());
    UzivatelskyProgram::klikni(f.btnInstFB_Next);
    testsupport::prepis(f.EditInstFBdata, d);
    testsupport::prepis(f.EditInstFBpocet, QStringLiteral("150"));
    EXPECT_TRUE(f.CheckBoxDxx->isChecked());
    odp.clear();
    odp.answer(ui::Yes);
    UzivatelskyProgram::klikni(f.btnInstFB_Next);
    EXPECT_EQ(odp.texts(), QStringList({ins("Spustit instalaci dle zadání"), ins("Instalace SQL serveru Firebird byla úspěšně dokončena !")}));
    const QStringList log = f.Memo1->toPlainText().split('\n');
    EXPECT_TRUE(log.contains(ins(" Vytvoření podsložky zkušebních dat ") + d + ins("/d00 ...  již existuje !"))) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains(ins(" Přidání uživatele MERVAL ...  OK !"))) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains(ins(" Přidání uživatele PRENOS ...  OK !"))) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains(ins(" Vytvořeny datové podsložky (98)")));
    // The new password opens the server; the two accounts log in.
    EXPECT_EQ(db::countUsers({server.adresa, QStringLiteral("SYSDBA"), QStringLiteral("nove-heslo")}, QStringLiteral("MERVAL")), 1);
    EXPECT_THROW(db::countUsers({server.adresa, QStringLiteral("SYSDBA"), server.sysdbaHeslo}, QStringLiteral("MERVAL")), std::exception);
    testsupport::TempDatabase tmp{QStringLiteral("DATA.FDB")};
    for (const auto& [ucet, heslo] : {std::pair{"MERVAL", "gLeVoS57"}, std::pair{"PRENOS", "tWaKiL38"}}) {
        db::Database spojeni;
        ASSERT_NO_THROW(spojeni.connect(server.adresa, tmp.path(), QLatin1String(ucet), QLatin1String(heslo))) << ucet;
        db::Transaction t(spojeni, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("select current_user from rdb$database"));
        q.ExecQuery();
        EXPECT_EQ(q.field(0).AsString().trimmed(), QLatin1String(ucet));
    }
    for (const char* s : {"", "/sys", "/d00", "/d01", "/d02", "/d99"}) EXPECT_TRUE(QFileInfo(d + QLatin1String(s)).isDir()) << s;
    EXPECT_FALSE(QFileInfo::exists(d + QStringLiteral("/d100")));
    EXPECT_EQ(f.EditInstQXserverName->text(), server.adresa);
    EXPECT_EQ(f.EditInstQXsysHeslo->text(), QStringLiteral("nove-heslo"));

    // Again: the accounts are there already and are refused; the job ends without "úspěšně".
    instalace::ParametryServeru p;
    p.server = server.adresa;
    p.heslo = QStringLiteral("nove-heslo");
    p.prenos = true;
    p.slozkaDat = d;
    const instalace::Vysledek v = instalace::InstalujServer(p);
    EXPECT_TRUE(v.radky.contains(ins(" Přidání uživatele MERVAL ...  CHYBA !"))) << v.radky.join('\n').toStdString();
    EXPECT_TRUE(v.radky.contains(ins(" Vytvoření základní datové složky ") + d + ins(" ...  již existuje !")));
    EXPECT_EQ(v.zpravy.last(), ins("Instalace SQL serveru Firebird byla dokončena !"));
    EXPECT_TRUE(v.zpravy.contains(ins("Během přidání uživatele PRENOS došlo k chybě !")));

    // Bad fields: a message, nothing done.
    QTemporaryDir jinam;
    struct Pripad {
        QString pocet, heslo, slozka;
    };
    const QString e = jinam.filePath(QStringLiteral("E"));
    for (const Pripad& c : {Pripad{"abc", "nove-heslo", e}, Pripad{"1000000", "nove-heslo", e}, Pripad{"2", "x'y", e},
                            Pripad{"2", "nove-heslo", e + QLatin1Char('/') + QString(5000, QLatin1Char('a'))}}) {
        instalace::ParametryServeru b = p;
        b.podslozky = true;
        b.pocet = c.pocet;
        b.heslo = c.heslo;
        b.zmenitHeslo = true;
        b.puvodniHeslo = QStringLiteral("nove-heslo");
        b.slozkaDat = c.slozka;
        const instalace::Vysledek r = instalace::InstalujServer(b);
        EXPECT_FALSE(r.provedeno) << c.pocet.toStdString();
        EXPECT_EQ(r.zpravy.size(), 1);
        EXPECT_TRUE(r.radky.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(e));
    }
    EXPECT_EQ(db::countUsers({server.adresa, QStringLiteral("SYSDBA"), QStringLiteral("nove-heslo")}, QStringLiteral("SYSDBA")), 1);
}

TEST(InstalaceServeru, APasswordThatDiffersFromItsRepetitionStartsNothing)
{
    QTemporaryDir kam;
    const QString d = kam.filePath(QStringLiteral("D"));
    ui::Responder odp;
    TForm1 f(kam.path());
    f.show();
    UzivatelskyProgram::klikni(f.btnInstalaceFB);
    testsupport::prepis(f.EditInstFBsysHeslo, QStringLiteral("nove-heslo"));
    testsupport::prepis(f.EditInstFBsysHeslo2, QStringLiteral("nove-hesl"));
    UzivatelskyProgram::klikni(f.btnInstFB_Next);
    testsupport::prepis(f.EditInstFBdata, d);
    odp.clear();
    odp.answer(ui::Yes);
    UzivatelskyProgram::klikni(f.btnInstFB_Next);
    EXPECT_EQ(odp.texts(), QStringList({ins("Spustit instalaci dle zadání"), ins("Heslo a jeho ověření se liší !")}));
    EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(d));
    // "< Zpět" walks back to the main page.
    UzivatelskyProgram::klikni(f.btnInstFB_Prev);
    UzivatelskyProgram::klikni(f.btnInstFB_Prev);
    UzivatelskyProgram::klikni(f.btnInstFB_Prev);
    EXPECT_EQ(f.PageControl1->currentIndex(), 0);
}

// A server that does not answer its administrator: the job stops there, no
// account is tried, no data folder made.
TEST(InstalaceServeru, AServerThatDoesNotAnswerGetsNoAccountsAndNoFolders)
{
    QTemporaryDir kam;
    instalace::ParametryServeru p;
    p.server = QStringLiteral("127.0.0.1/1");
    p.heslo = QStringLiteral("heslo-1");
    p.prenos = true;
    p.podslozky = true;
    p.pocet = QStringLiteral("3");
    p.slozkaDat = kam.filePath(QStringLiteral("D"));
    const instalace::Vysledek v = instalace::InstalujServer(p);
    EXPECT_TRUE(v.chyba);
    EXPECT_EQ(v.radky, QStringList{ins(" Spojení se SQL serverem Firebird 127.0.0.1/1 ...  CHYBA !")});
    EXPECT_EQ(v.zpravy, QStringList({ins("Se SQL serverem Firebird se nepodařilo spojit !"),
                                     ins("Instalace SQL serveru Firebird nebyla dokončena !")}));
    EXPECT_FALSE(QFileInfo::exists(p.slozkaDat)) << souboryPod(kam.path()).join(' ').toStdString();
}

// An archive refused part way (a link among its entries): into a fresh target
// nothing is made, into an existing one nothing is added; no temporary folder
// stays.
TEST(InstalaceAplikace, AnArchiveRefusedPartWayLeavesNoFileOfIt)
{
    Distribuce dist;
    ASSERT_TRUE(archiv(dist.dir.filePath(QStringLiteral("korvan/korvan.zip")),
                       {{QStringLiteral("korvan"), "#!/bin/sh\n"},
                        {QStringLiteral("updatedb/d001.isq"), "-- upgrade\n"},
                        {QStringLiteral("odkaz"), "/etc"},
                        {QStringLiteral("odkaz/passwd"), "x"}},
                       {QStringLiteral("korvan")}, {QStringLiteral("odkaz")}));
    QTemporaryDir kam;
    const QString cil = kam.filePath(QStringLiteral("Korvan"));
    ui::Responder odp;
    TForm1 f(dist.slozka());
    f.slozkaPlochy = kam.filePath(QStringLiteral("plocha"));
    f.slozkaFontu = kam.filePath(QStringLiteral("fonty"));
    ASSERT_NO_FATAL_FAILURE(naStranceAplikace(f, cil, QStringLiteral("localhost"), kam.filePath(QStringLiteral("data")),
                                              QStringLiteral("1"), QStringLiteral("heslo")));
    odp.clear();
    UzivatelskyProgram::klikni(f.btnInstQXinstal);
    ASSERT_FALSE(odp.texts().isEmpty());
    EXPECT_TRUE(odp.texts().last().startsWith(ins("Soubory programu nelze rozbalit !"))) << odp.texts().join('|').toStdString();
    EXPECT_TRUE(odp.texts().last().contains(ins("obsahuje odkaz: odkaz"))) << odp.texts().last().toStdString();
    EXPECT_EQ(souboryPod(kam.path()), QStringList{}) << souboryPod(kam.path()).join(' ').toStdString();

    // an existing target: answered Yes, it keeps what it had and gets nothing
    QDir().mkpath(cil);
    QFile stary(cil + QStringLiteral("/stary.txt"));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    odp.clear();
    odp.answer(ui::Yes);
    UzivatelskyProgram::klikni(f.btnInstQXinstal);
    EXPECT_TRUE(odp.texts().last().startsWith(ins("Soubory programu nelze rozbalit !"))) << odp.texts().join('|').toStdString();
    EXPECT_EQ(souboryPod(kam.path()), QStringList{"Korvan/stary.txt"});
}

// The medium the build makes: its help texts shown as text, not as their RTF
// markup; the program installed from it into a fresh folder with everything
// a program folder holds and its engine folder linked to this machine's
// engine. Nothing is started.
TEST(InstalaceAplikace, TheBuiltMediumInstallsIntoAFreshFolder)
{
    const QString medium = QDir(QStringLiteral(KORVAN_BIN_DIR "/../medium")).absolutePath();
    ASSERT_TRUE(QFileInfo::exists(medium + QStringLiteral("/korvan/korvan.zip"))) << medium.toStdString();
    ASSERT_TRUE(QFileInfo(medium + QStringLiteral("/qxinstal")).isExecutable());
    QTemporaryDir kam;
    const QString cil = kam.filePath(QStringLiteral("Korvan")), d = kam.filePath(QStringLiteral("data"));
    ui::Responder odp;
    TForm1 f(medium);
    EXPECT_TRUE(odp.texts().isEmpty()) << odp.texts().join('|').toStdString();   // both help texts read
    const QString uvod = f.RichEdit1->toPlainText(), fb = f.RichEdit21->toPlainText();
    EXPECT_TRUE(uvod.startsWith(ins("Vítejte v instalačním programu Korvantis\n"))) << uvod.toStdString();
    EXPECT_TRUE(fb.contains(ins("nezaloží žádné účty ani datové složky"))) << fb.toStdString();
    for (const QString& t : {uvod, fb}) {
        EXPECT_FALSE(t.contains(QLatin1String("\\rtf")) || t.contains(QLatin1String("\\par")) || t.contains(QLatin1Char('{')))
            << t.toStdString();
    }
    f.slozkaPlochy = kam.filePath(QStringLiteral("plocha"));
    f.slozkaFontu = kam.filePath(QStringLiteral("fonty"));
    ASSERT_NO_FATAL_FAILURE(naStranceAplikace(f, cil, QString(), d, QStringLiteral("1"), QStringLiteral("heslo-m")));
    odp.clear();
    UzivatelskyProgram::klikni(f.btnInstQXinstal);
    ASSERT_FALSE(odp.texts().isEmpty());
    EXPECT_EQ(odp.texts().last(), ins("Instalace aplikace Korvantis byla dokončena")) << odp.texts().join('|').toStdString();
    const QStringList soubory = souboryPod(cil);
    for (const char* s : {"korvan", "QxOnLine", "korvan.ini", "SYST.FDB", "DATA.FDB", "PRENOS.FDB", "REAL.FDB", "syst.fbk", "data.fbk",
                          "firebird/firebird.conf", "updatedb/README.txt", "tisksest/README.txt"})
        EXPECT_TRUE(soubory.contains(QLatin1String(s))) << s;
    EXPECT_FALSE(soubory.filter(QStringLiteral("firebird/intl/")).isEmpty());
    EXPECT_FALSE(soubory.filter(QStringLiteral("updatedb/d")).isEmpty());
    for (const char* s : {"korvan", "QxOnLine"}) EXPECT_TRUE(QFileInfo(cil + QLatin1Char('/') + QLatin1String(s)).isExecutable()) << s;
    // the engine folder reaches this machine's engine, as the build's does
    for (const char* s : {"plugins", "lib", "firebird.msg"}) {
        const QFileInfo i(cil + QStringLiteral("/firebird/") + QLatin1String(s));
        EXPECT_TRUE(i.isSymLink() && i.exists()) << s;
        EXPECT_EQ(i.symLinkTarget(), QFileInfo(QStringLiteral(KORVAN_BIN_DIR "/firebird/") + QLatin1String(s)).symLinkTarget()) << s;
    }
    EXPECT_EQ(radkySouboru(cil + QStringLiteral("/korvan.ini")).mid(0, 3),
              QStringList({"[DATABASE]", "ServerName=", "DBpathName=" + d}));
    // nothing but the target and the launcher
    EXPECT_EQ(QDir(kam.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Korvan", "plocha"}));
}

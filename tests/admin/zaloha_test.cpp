// "Správce → Záloha dat" on a fresh installation, worked as a user does: the
// backup folder set on the settings page, a backup of the firm's data, an
// invoice written afterwards, the restore of the backup (the invoice gone,
// the safety backup holding it), and what must leave the data and the backup
// folder untouched: a damaged backup, a folder that takes no file, a folder
// path that cannot be used, another attachment to the database.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "admin/formh08.h"
#include "admin/sluzbazalohy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/services.h"
#include "platform/settings.h"
#include "platform/zip.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/paramrow.h"
#include "shared/text/tajemstvi.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using testsupport::zalozka;
using testsupport::prepis;

namespace {

const QStringList Menu = {QStringLiteral("Správce"), QStringLiteral("Záloha dat")};

db::Database& firma() { return DataModule1->pFIBDBData; }
int faktur(db::Database& d) { return testsupport::pocet(d, QStringLiteral("select count(*) from H023")); }

TFormH08* okno(QWidget* w)
{
    auto* d = qobject_cast<TFormH08*>(w);
    EXPECT_NE(d, nullptr);
    return d;
}

// A click on the box of a check box or radio button.
void klikniNaVolbu(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// The backup folder typed on the settings page and saved; with `prac` the
// server's work folder too (the embedded engine's: the same from both sides).
void nastavSlozku(TFormH08* d, const QString& slozka, const QString& prac = {})
{
    zalozka(d->PageControl1, QStringLiteral("Nastavení"));
    prepis(d->EditSoub3, slozka);
    if (!prac.isEmpty()) {
        prepis(d->EditWorkDir, prac + QLatin1Char('/'));
        prepis(d->EditShareDir, prac);
    }
    QTest::mouseClick(d->btnUlozPar, Qt::LeftButton);
}

QString klicDat() { return zaloha::KlicDat(TH002.CisloFirmy, TH002.CU, TH002.Rok.str()); }

QStringList soubory(const QString& slozka)
{
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void faktura(int cislo)
{
    testsupport::vloz(firma(), "H023", {{"FAKTURA", cislo}, {"KNIHA", 1}, {"NAZEV", "Alfa s.r.o."}, {"KCCELC", 1210},
                                        {"FAKTCELK", 1210}});
}

// The invoices a zipped backup holds, read from a database restored out of it.
int fakturVZaloze(const QString& zip)
{
    QTemporaryDir tmp;
    TDataModule2 rozbal;
    rozbal.AddOptionZM1();
    EXPECT_TRUE(rozbal.Rozbal(zip, tmp.path())) << rozbal.chyba.toStdString();
    const QString db = tmp.filePath(QStringLiteral("kontrola.fdb"));
    db::restoreDatabase({QString(), UcetProgramu(), HesloUctuProgramu()}, tmp.filePath(QStringLiteral("kopie1.fbk")), db, false);
    db::Database d;
    d.connect(QString(), db, UcetProgramu(), HesloUctuProgramu());
    const int n = faktur(d);
    d.disconnect();
    return n;
}

} // namespace

// From a fresh first start: the backup folder set, the firm's data backed up
// with its description file, an invoice written, the backup restored: the
// invoice is gone and the safety backup made before the restore holds it.
TEST(ZalohaDat, ABackupRestoredTakesTheDataBackAndTheSafetyBackupKeepsTheNewer)
{
    UzivatelskyProgram program;
    QTemporaryDir zalohy;
    const int pred = faktur(firma());
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormH08* d = okno(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->EditFirma->text(), TH002.Nazev.str().trimmed());
        nastavSlozku(d, zalohy.path(), zalohy.filePath(QStringLiteral("prac")));
        zalozka(d->PageControl1, QStringLiteral("Zálohování dat"));
        EXPECT_TRUE(d->CheckBoxZip1->isChecked());
        EXPECT_EQ(d->EditSouborZal1->text(), zalohy.path() + QLatin1Char('/') + klicDat() + QStringLiteral("/kopie1.zip"));
        QTest::mouseClick(d->btnZaloha, Qt::LeftButton);
        // the next backup goes to the next generation
        EXPECT_EQ(d->EditSouborZal1->text(), zalohy.path() + QLatin1Char('/') + klicDat() + QStringLiteral("/kopie2.zip"));
        EXPECT_TRUE(d->Memo1->toPlainText().contains(QStringLiteral("Záloha dokončena")));
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Byla vytvořena záloha dat !"))) << program.odpovedi().texts().join('|').toStdString();
    const QString slozka = zalohy.filePath(klicDat());
    EXPECT_EQ(soubory(slozka), QStringList({"kopie1.TXT", "kopie1.zip"}));
    QFile popis(slozka + QStringLiteral("/kopie1.TXT"));
    ASSERT_TRUE(popis.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromUtf8(popis.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(radky.size(), 5);
    EXPECT_EQ(radky.at(0), TH002.Nazev.str().trimmed());
    EXPECT_EQ(radky.at(1), TH002.Rok.str().trimmed());
    EXPECT_EQ(radky.at(2), slozka + QStringLiteral("/kopie1.zip"));
    EXPECT_EQ(radky.at(4), TH002.Uzivatel.str().trimmed());

    faktura(2024001);
    ASSERT_EQ(faktur(firma()), pred + 1);

    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);   // "Opravdu chcete obnovit data ?"
    skript.pak([&](QWidget* w) {
        TFormH08* d = okno(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Obnova dat"));
        EXPECT_EQ(d->EditSouborZal2->text(), slozka);
        ASSERT_EQ(d->DBGrid2->rowCount(), 1);
        EXPECT_EQ(d->DBGrid2->item(0, 3)->text(), QStringLiteral("kopie1.zip"));
        EXPECT_EQ(d->DBGrid2->item(0, 1)->text(), TH002.Nazev.str().trimmed());
        ASSERT_TRUE(d->btnObnova->isEnabled());
        QTest::mouseClick(d->btnObnova, Qt::LeftButton);
        // In the running order the restore moves the generation on, as a backup does.
        zalozka(d->PageControl1, QStringLiteral("Zálohování dat"));
        EXPECT_EQ(d->EditSouborZal1->text(), zalohy.path() + QLatin1Char('/') + klicDat() + QStringLiteral("/kopie3.zip"));
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_EQ(program.odpovedi().texts(), QStringList({"K databázi nesmí být připojen žádný uživatel !!",
                                                       "Opravdu chcete obnovit data ?", "Byla provedena obnova dat !"}));
    ASSERT_TRUE(firma().connected());
    EXPECT_EQ(faktur(firma()), pred);
    const QString pojistka = slozka + QStringLiteral("/bk") + programtime::today().toString(QStringLiteral("yyyyMMdd"))
                             + QStringLiteral("_1.zip");
    ASSERT_TRUE(QFileInfo::exists(pojistka)) << soubory(slozka).join(' ').toStdString();
    EXPECT_EQ(fakturVZaloze(pojistka), pred + 1);
    // the restore is in the restored database's change log
    EXPECT_EQ(testsupport::pocet(firma(), QStringLiteral("select count(*) from H005 where ZMENA = 'obnova dat ze zálohy'")), 1);
}

namespace {

// The settings of the running program's key with the backup folder given.
zaloha::Nastaveni nastaveni(const QString& slozka)
{
    const QString klic = zaloha::KlicZalohy(QDir::toNativeSeparators(SlozkaProgramuZaloh()));
    zaloha::Nastaveni n = zaloha::NactiNastaveni(klic, SlozkaProgramuZaloh());
    n.slozkaZalohy = slozka;
    // the server's work folder of the test's own
    n.pracovniSlozka = slozka + QStringLiteral("/prac/");
    n.sdilenaSlozka = slozka + QStringLiteral("/prac");
    zaloha::UlozNastaveni(klic, n);
    // every test numbers its backups from the first generation
    for (const QString& k : {klicDat(), QStringLiteral("sys")})
        settings::remove(QStringLiteral("\\Software\\Korvantis\\") + klic, QStringLiteral("BackupGen_") + k);
    return n;
}

zaloha::Ukol ukolFirmy(const QString& soubor, bool zip)
{
    zaloha::Ukol u;
    u.databaze = TH002.DataDBName;
    u.soubor = soubor;
    u.popisDat = QStringLiteral("test");
    u.firma = TH002.Nazev.str().trimmed();
    u.obdobi = TH002.Rok.str().trimmed();
    u.zip = zip;
    return u;
}

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void zapis(const QString& soubor, const QByteArray& data)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// The restore page on the folder, the backup of that name chosen and restored.
void obnov(UzivatelskyProgram& program, const QString& slozka, const QString& nazev, bool zip)
{
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormH08* d = okno(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Obnova dat"));
        prepis(d->EditSouborZal2, slozka);
        if (d->CheckBoxZip2->isChecked() != zip) klikniNaVolbu(d->CheckBoxZip2);
        ASSERT_EQ(d->CheckBoxZip2->isChecked(), zip);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        d->NactiSeznamZaloh();
        int radek = -1;
        for (int r = 0; r < d->DBGrid2->rowCount(); ++r)
            if (d->DBGrid2->item(r, 3)->text() == nazev) radek = r;
        ASSERT_GE(radek, 0) << nazev.toStdString();
        QTest::mouseClick(d->DBGrid2->viewport(), Qt::LeftButton, {}, d->DBGrid2->visualItemRect(d->DBGrid2->item(radek, 1)).center());
        ASSERT_EQ(d->DBGrid2->currentRow(), radek);
        QTest::mouseClick(d->btnObnova, Qt::LeftButton);
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
}

bool videlZacatek(const ui::Responder& r, const QString& zacatek)
{
    for (const QString& t : r.texts())
        if (t.startsWith(zacatek)) return true;
    return false;
}

} // namespace

// A backup that is damaged (not an archive, an archive cut short, a backup
// file of garbage or cut short) is refused with a message; the database
// keeps the invoice written after it and stays open.
TEST(ZalohaDat, ADamagedBackupIsRefusedAndTheDatabaseIsUntouched)
{
    UzivatelskyProgram program;
    QTemporaryDir zalohy;
    const zaloha::Nastaveni n = nastaveni(zalohy.path());
    const QString slozka = zalohy.filePath(QStringLiteral("poskozene"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    ASSERT_TRUE(zaloha::Zalohuj(n, ukolFirmy(slozka + QStringLiteral("/kopie1.zip"), true), {}));
    ASSERT_TRUE(zaloha::Zalohuj(n, ukolFirmy(slozka + QStringLiteral("/kopie1.fbk"), false), {}));
    const QByteArray zip = obsah(slozka + QStringLiteral("/kopie1.zip")), fbk = obsah(slozka + QStringLiteral("/kopie1.fbk"));
    ASSERT_GT(zip.size(), 1000);
    ASSERT_GT(fbk.size(), 1000);
    faktura(2024002);
    const int pred = faktur(firma());
    struct Pripad {
        const char* nazev;
        QByteArray data;
        bool zip;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"kopie2.zip", QByteArray(4096, 'x'), true, "Zálohu "},
        {"kopie3.zip", zip.left(zip.size() / 2), true, "Zálohu "},
        {"kopie2.fbk", QByteArray(40960, 'y'), false, "Během obnovy dat došlo k chybě, data zůstala beze změny !"},
        {"kopie3.fbk", fbk.left(fbk.size() / 2), false, "Během obnovy dat došlo k chybě, data zůstala beze změny !"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString soubor = slozka + QLatin1Char('/') + QLatin1String(p.nazev);
        zapis(soubor, p.data);
        QFile::copy(slozka + QStringLiteral("/kopie1.TXT"), slozka + QLatin1Char('/') + QFileInfo(soubor).completeBaseName()
                                                               + QStringLiteral(".TXT"));
        program.odpovedi().clear();
        program.odpovedi().answer(ui::Yes);   // "Opravdu chcete obnovit data ?"
        obnov(program, slozka, QLatin1String(p.nazev), p.zip);
        EXPECT_TRUE(videlZacatek(program.odpovedi(), QString::fromUtf8(p.zprava)))
            << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(program.odpovedi().saw(QStringLiteral("Byla provedena obnova dat !")));
        ASSERT_TRUE(firma().connected());
        EXPECT_EQ(faktur(firma()), pred);
    }
}

// A backup whose description file is missing ends the restore list: the
// backups before it are listed, the user is told which one it is, and the
// ones after it are not offered.
TEST(ZalohaDat, ABackupWithoutItsDescriptionEndsTheRestoreListNamingIt)
{
    UzivatelskyProgram program;
    QTemporaryDir zalohy;
    const zaloha::Nastaveni n = nastaveni(zalohy.path());
    const QString slozka = zalohy.filePath(QStringLiteral("bezpopisu"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    ASSERT_TRUE(zaloha::Zalohuj(n, ukolFirmy(slozka + QStringLiteral("/kopie1.zip"), true), {}));
    ASSERT_TRUE(QFile::copy(slozka + QStringLiteral("/kopie1.zip"), slozka + QStringLiteral("/kopie2.zip")));
    ASSERT_TRUE(QFile::copy(slozka + QStringLiteral("/kopie1.zip"), slozka + QStringLiteral("/kopie3.zip")));
    ASSERT_TRUE(QFile::copy(slozka + QStringLiteral("/kopie1.TXT"), slozka + QStringLiteral("/kopie3.TXT")));
    program.odpovedi().clear();
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormH08* d = okno(w);
        ASSERT_TRUE(d);
        zalozka(d->PageControl1, QStringLiteral("Obnova dat"));
        prepis(d->EditSouborZal2, slozka);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        ASSERT_EQ(d->DBGrid2->rowCount(), 1);
        EXPECT_EQ(d->DBGrid2->item(0, 3)->text(), QStringLiteral("kopie1.zip"));
        EXPECT_EQ(d->DBGrid2->item(0, 1)->text(), TH002.Nazev.str().trimmed());
        EXPECT_TRUE(d->btnObnova->isEnabled());
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Nelze otevřít popis zálohy kopie2.zip (") + slozka
                                       + QStringLiteral("/kopie2.TXT) !")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    // The list offered nothing to restore beyond it, and nothing was restored.
    EXPECT_FALSE(program.odpovedi().saw(QStringLiteral("Byla provedena obnova dat !")));
}

// A restore while another attachment uses the database is refused: the
// database stays as it is, and the program's own connection comes back.
TEST(ZalohaDat, ARestoreWhileAnotherAttachmentUsesTheDatabaseIsRefused)
{
    UzivatelskyProgram program;
    QTemporaryDir zalohy;
    const zaloha::Nastaveni n = nastaveni(zalohy.path());
    const QString slozka = zalohy.filePath(QStringLiteral("jine"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    ASSERT_TRUE(zaloha::Zalohuj(n, ukolFirmy(slozka + QStringLiteral("/kopie1.zip"), true), {}));
    faktura(2024003);
    const int pred = faktur(firma());
    db::Database jine;
    jine.connect(QString(), TH002.DataDBName, UcetProgramu(), HesloUctuProgramu());
    program.odpovedi().answer(ui::Yes);
    obnov(program, slozka, QStringLiteral("kopie1.zip"), true);
    EXPECT_TRUE(videlZacatek(program.odpovedi(), QStringLiteral("Během obnovy dat došlo k chybě, data zůstala beze změny !")))
        << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(firma().connected());
    EXPECT_EQ(faktur(firma()), pred);
    EXPECT_EQ(faktur(jine), pred);
    jine.disconnect();
}

// A backup that cannot be written where it is to go says which folder and
// leaves what was there: a data-set folder that cannot be made, a server
// backup that fails over an older backup of the same name.
TEST(ZalohaDat, ABackupThatCannotBeWrittenNamesTheFolderAndLeavesItAsItWas)
{
    UzivatelskyProgram program;
    QTemporaryDir zalohy;
    zaloha::Nastaveni n = nastaveni(zalohy.path());

    // the data set's folder is taken by a file
    zapis(zalohy.filePath(klicDat()), "soubor");
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormH08* d = okno(w);
        ASSERT_TRUE(d);
        QTest::mouseClick(d->btnZaloha, Qt::LeftButton);
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList({QStringLiteral("Nelze vytvořit složku ") + zalohy.filePath(klicDat())
                           + QStringLiteral(" - tvorba zálohy přerušena !")}));
    EXPECT_EQ(obsah(zalohy.filePath(klicDat())), QByteArray("soubor"));
    QFile::remove(zalohy.filePath(klicDat()));

    // a folder of the system that takes no folder
    n.slozkaZalohy = QStringLiteral("/proc/self");
    zaloha::Vysledek v = zaloha::Zalohuj(n, ukolFirmy(QStringLiteral("/proc/self/d01/kopie1.zip"), true), {});
    EXPECT_FALSE(v);
    EXPECT_EQ(v.zprava, QStringLiteral("Nelze vytvořit složku /proc/self/d01 - tvorba zálohy přerušena !"));

    // the server's backup fails: the older backup and its description stay, nothing else is left
    n.slozkaZalohy = zalohy.path();
    const QString slozka = zalohy.filePath(QStringLiteral("starsi"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    ASSERT_TRUE(zaloha::Zalohuj(n, ukolFirmy(slozka + QStringLiteral("/kopie1.zip"), true), {}));
    const QByteArray zip = obsah(slozka + QStringLiteral("/kopie1.zip")), txt = obsah(slozka + QStringLiteral("/kopie1.TXT"));
    zaloha::Ukol spatny = ukolFirmy(slozka + QStringLiteral("/kopie1.zip"), true);
    spatny.databaze = zalohy.filePath(QStringLiteral("neni.fdb"));
    v = zaloha::Zalohuj(n, spatny, {});
    EXPECT_FALSE(v);
    EXPECT_EQ(v.zprava, QStringLiteral("Během vytváření zálohy dat došlo k chybě !"));
    EXPECT_EQ(soubory(slozka), QStringList({"kopie1.TXT", "kopie1.zip"}));
    EXPECT_EQ(obsah(slozka + QStringLiteral("/kopie1.zip")), zip);
    EXPECT_EQ(obsah(slozka + QStringLiteral("/kopie1.TXT")), txt);
}

// A backup folder that cannot be used is refused when the settings are
// saved, with a message; the stored folder stays.
TEST(ZalohaDat, ABackupFolderThatCannotBeUsedIsNotSaved)
{
    UzivatelskyProgram program;
    QTemporaryDir zalohy;
    nastaveni(zalohy.path());
    const QString dlouha = QStringLiteral("/") + QString(299, QLatin1Char('a'));
    const std::pair<QString, QString> pripady[] = {
        {dlouha, QStringLiteral("Cesta ke složce záloh je příliš dlouhá (300 znaků, nejvýše 200) !")},
        {zalohy.filePath(QStringLiteral("neni")), QStringLiteral("Složka záloh ") + zalohy.filePath(QStringLiteral("neni"))
                                                       + QStringLiteral(" neexistuje !")},
        {QStringLiteral("   "), QStringLiteral("Není zadána složka pro zálohy dat !")},
    };
    const QString klic = zaloha::KlicZalohy(QDir::toNativeSeparators(SlozkaProgramuZaloh()));
    for (const auto& [slozka, zprava] : pripady) {
        SCOPED_TRACE(zprava.toStdString());
        program.odpovedi().clear();
        ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            TFormH08* d = okno(w);
            ASSERT_TRUE(d);
            nastavSlozku(d, slozka);
            EXPECT_EQ(UzivatelskyProgram::fokus(), d->EditSoub3);
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        ASSERT_TRUE(program.menu(Menu));
        EXPECT_EQ(program.odpovedi().texts(), QStringList({zprava}));
        EXPECT_EQ(settings::read(QStringLiteral("\\Software\\Korvantis\\") + klic, QStringLiteral("BackupFileName")).toString(),
                  zalohy.path());
    }
}

// With "Běžné pořadí" and three generations the fourth backup goes to the
// first again; the common data go under "sys" with their own description.
TEST(ZalohaDat, GenerationsTurnOverAndTheCommonDataHaveTheirOwnFolder)
{
    UzivatelskyProgram program;
    QTemporaryDir zalohy;
    nastaveni(zalohy.path());
    QStringList nazvy;
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        TFormH08* d = okno(w);
        ASSERT_TRUE(d);
        for (int i = 0; i < 4; ++i) {
            nazvy << QFileInfo(d->EditSouborZal1->text()).fileName();
            QTest::mouseClick(d->btnZaloha, Qt::LeftButton);
        }
        klikniNaVolbu(d->RadioGroup1->button(1));
        EXPECT_EQ(d->EditSouborZal1->text(), zalohy.path() + QStringLiteral("/sys/kopie1.zip"));
        QTest::mouseClick(d->btnZaloha, Qt::LeftButton);
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu(Menu));
    EXPECT_EQ(nazvy, QStringList({"kopie1.zip", "kopie2.zip", "kopie3.zip", "kopie1.zip"}));
    EXPECT_EQ(soubory(zalohy.filePath(klicDat())),
              QStringList({"kopie1.TXT", "kopie1.zip", "kopie2.TXT", "kopie2.zip", "kopie3.TXT", "kopie3.zip"}));
    const QString sys = QString::fromUtf8(obsah(zalohy.path() + QStringLiteral("/sys/kopie1.TXT")));
    EXPECT_TRUE(sys.startsWith(QStringLiteral("Společná data\n----\n"))) << sys.toStdString();
    EXPECT_EQ(program.odpovedi().texts().count(QStringLiteral("Byla vytvořena záloha dat !")), 5);
}

// The names and keys of the backups, as the settings and the calendar give them.
TEST(ZalohaDat, NamesOfBackupsFoldersAndKeys)
{
    zaloha::Nastaveni n;
    n.slozkaZalohy = QStringLiteral("/zal");
    const QDate nedele(2024, 3, 17), patek(2024, 3, 15);
    n.cislovani = zaloha::Cislovani::DenVTydnu;
    EXPECT_EQ(zaloha::SouborZalohy(n, QStringLiteral("d01_2024"), true, 2, nedele), QStringLiteral("/zal/d01_2024/kopie7.zip"));
    n.cislovani = zaloha::Cislovani::DenVMesici;
    EXPECT_EQ(zaloha::SouborZalohy(n, QStringLiteral("sys"), false, 2, patek), QStringLiteral("/zal/sys/kopie15.fbk"));
    n.cislovani = zaloha::Cislovani::Poradi;
    EXPECT_EQ(zaloha::SouborZalohy(n, QStringLiteral("sys"), false, 2, patek), QStringLiteral("/zal/sys/kopie2.fbk"));
    const std::pair<const char*, const char*> slozky[] = {
        {"/data/zaloha", "/data/zaloha/"}, {"d:\\zaloha\\\\", "d:\\zaloha\\"}, {"http://srv/zal/", "http://srv/zal/"},
        {"HTTPS://srv/zal", "HTTPS://srv/zal/"}, {"Q:\\zaloha", "Q:\\zaloha\\"},
    };
    for (const auto& [s, v] : slozky) EXPECT_EQ(zaloha::SlozkaServeru(QString::fromLatin1(s)), QString::fromLatin1(v)) << s;
    EXPECT_EQ(zaloha::KlicZalohy(QStringLiteral("C:\\korvan\\")), QStringLiteral("BackUp_C_KORVAN_"));
    EXPECT_EQ(zaloha::KlicDat(1, 3, QStringLiteral("2024")), QStringLiteral("d01_2024"));
    EXPECT_EQ(zaloha::KlicDat(12, 3, QStringLiteral("2024")), QStringLiteral("d12_2024"));
    EXPECT_EQ(zaloha::KlicDat(0, 3, QStringLiteral("2024")), QStringLiteral("d00u3_2024"));
    // a second safety backup of the same day takes the next number
    QTemporaryDir tmp;
    n.slozkaZalohy = tmp.path();
    const QString prvni = zaloha::SouborPojistky(n, QStringLiteral("sys"), patek);
    EXPECT_EQ(prvni, tmp.path() + QStringLiteral("/sys/bk20240315_1.zip"));
    QDir().mkpath(tmp.filePath(QStringLiteral("sys")));
    zapis(prvni, "x");
    EXPECT_EQ(zaloha::SouborPojistky(n, QStringLiteral("sys"), patek), tmp.path() + QStringLiteral("/sys/bk20240315_2.zip"));
}

// Closing the program on a workstation that asks for it offers the backup;
// yes makes it without the window waiting for anything.
TEST(ZalohaDat, TheProgramsEndOffersTheBackupAndMakesIt)
{
    UzivatelskyProgram program;
    QTemporaryDir zalohy;
    nastaveni(zalohy.path());
    ZapisParam(TH002.LanCisloPC, QStringLiteral("ZALOHADAT1"), QStringLiteral("A"));
    program.odpovedi().answer(ui::Yes);
    EXPECT_TRUE(program.h01().FormCloseQuery());
    EXPECT_EQ(program.odpovedi().texts(),
              QStringList({QStringLiteral("Před ukončením programu je vhodné vytvořit zálohu dat !\rChcete nyní provést zálohování dat ?")}));
    EXPECT_EQ(soubory(zalohy.filePath(klicDat())), QStringList({"kopie1.TXT", "kopie1.zip"}));
}

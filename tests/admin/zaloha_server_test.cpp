// "Správce → Záloha dat" of a firm whose databases lie on a Firebird server,
// worked as a user does: the backup comes over the connection into the backup
// folder of this computer, an invoice is written afterwards, and the restore
// sends the backup back to the server: the invoice is gone. No folder is
// shared with the server.
#include <gtest/gtest.h>
#include <functional>
#include <QDir>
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
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/serverfb.h"
#include "support/soubory.h"
#include "support/uzivatel.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using testsupport::zalozka;

// Every name of this file lives in its namespace: the test program is built
// as one unit with the other tests of the folder.
namespace zaloha_server_test {

db::Database& firma() { return DataModule1->pFIBDBData; }
int faktur() { return testsupport::pocet(firma(), QStringLiteral("select count(*) from H023")); }

// "Správce → Záloha dat" opened by its menu command, `prace` done in the window, then "Konec".
void vOkne(UzivatelskyProgram& program, const std::function<void(TFormH08*)>& prace)
{
    ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormH08*>(w);
        ASSERT_TRUE(d);
        prace(d);
        QTest::mouseClick(d->btnKonec, Qt::LeftButton);
    });
    ASSERT_TRUE(program.menu({QStringLiteral("Správce"), QStringLiteral("Záloha dat")}));
}

TEST(ZalohaDatNaServeru, ABackupComesOverTheConnectionAndItsRestoreTakesTheDataBack)
{
    testsupport::ServerFirebirdu server;
    ASSERT_TRUE(server.chyba.isEmpty()) << server.chyba.toStdString();
    UzivatelskyProgram program;
    // The installation's databases from now on through the server, opened by
    // the start-up's own routines; the administrator's password is the server's.
    TH002.ServerName = server.adresa;
    TH002.SysPasword = server.sysdbaHeslo;
    DataModule1->pFIBDBData.disconnect();
    DataModule1->pFIBDBSys.disconnect();
    program.instalace().h02().H02_OpenSys();
    program.instalace().h02().NastavData(TH002.CisloFirmy, QString());
    ASSERT_TRUE(firma().connected()) << program.odpovedi().texts().join('|').toStdString();
    ASSERT_EQ(firma().server(), server.adresa);
    const int pred = faktur();

    QTemporaryDir zalohy;
    // The server's work folder of the settings is of no use here: a path
    // under a plain file, which neither side can write.
    QTemporaryDir jinde;
    ASSERT_TRUE(testsupport::zapisSoubor(jinde.filePath(QStringLiteral("soubor")), "x"));
    const QString nepouzitelna = jinde.filePath(QStringLiteral("soubor/prac"));
    const QString slozka = zalohy.filePath(zaloha::KlicDat(TH002.CisloFirmy, TH002.CU, TH002.Rok.str()));
    vOkne(program, [&](TFormH08* d) {
        zalozka(d->PageControl1, QStringLiteral("Nastavení"));
        for (const auto& [w, text] : {std::pair{d->EditSoub3, zalohy.path()}, std::pair{d->EditWorkDir, nepouzitelna + "/"},
                                      std::pair{d->EditShareDir, nepouzitelna}}) {
            UzivatelskyProgram::klikni(w);
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Backspace);
            QTest::keyClicks(w, text);
        }
        QTest::mouseClick(d->btnUlozPar, Qt::LeftButton);
        zalozka(d->PageControl1, QStringLiteral("Zálohování dat"));
        QTest::mouseClick(d->btnZaloha, Qt::LeftButton);
        EXPECT_TRUE(d->Memo1->toPlainText().contains(QStringLiteral("Záloha dokončena"))) << d->Memo1->toPlainText().toStdString();
    });
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Byla vytvořena záloha dat !"))) << program.odpovedi().texts().join('|').toStdString();
    ASSERT_TRUE(QFileInfo::exists(slozka + QStringLiteral("/kopie1.zip")))
        << QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden).join(' ').toStdString();
    // nothing of the backup's work stays behind
    EXPECT_EQ(QDir(zalohy.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{zaloha::KlicDat(TH002.CisloFirmy, TH002.CU, TH002.Rok.str())});

    testsupport::vloz(firma(), "H023", {{"FAKTURA", 2024001}, {"KNIHA", 1}, {"NAZEV", "Alfa s.r.o."}, {"KCCELC", 1210},
                                        {"FAKTCELK", 1210}});
    ASSERT_EQ(faktur(), pred + 1);

    program.odpovedi().clear();
    program.odpovedi().answer(ui::Yes);   // "Opravdu chcete obnovit data ?"
    vOkne(program, [&](TFormH08* d) {
        zalozka(d->PageControl1, QStringLiteral("Obnova dat"));
        ASSERT_EQ(d->DBGrid2->rowCount(), 1);
        EXPECT_EQ(d->DBGrid2->item(0, 3)->text(), QStringLiteral("kopie1.zip"));
        ASSERT_TRUE(d->btnObnova->isEnabled());
        QTest::mouseClick(d->btnObnova, Qt::LeftButton);
    });
    EXPECT_TRUE(program.odpovedi().saw(QStringLiteral("Byla provedena obnova dat !"))) << program.odpovedi().texts().join('|').toStdString();
    ASSERT_TRUE(firma().connected());
    EXPECT_EQ(firma().server(), server.adresa);
    EXPECT_EQ(faktur(), pred);
}

} // namespace zaloha_server_test
